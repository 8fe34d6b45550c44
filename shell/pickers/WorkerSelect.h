#pragma once
// Window "Вибір працівника": finds a worker of one institution by personnel number, surname,
// birth date, sex, subdivision, post, staff type and record status, and picks one.
#include "core/keys/Keys.h"
#include "shell/filter/Filter.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>
#include <memory>

namespace vc {
class TTypingPause;

namespace db {
class DataSet;
class DataSetModel;
class Transaction;
} // namespace db

// The subdivision access of a schedule-only user (user administration): the condition on the
// subdivision columns with the given prefix ("shtat."), beginning with " and ", or empty for no
// restriction. Until the user administration registers its own, nothing is restricted.
using SubdivisionAccessCondition = std::function<QString(const QString& prefix)>;
SubdivisionAccessCondition SetSubdivisionAccessCondition(SubdivisionAccessCondition condition);

// Opens the personnel card of `worker` for editing (the personnel subsystem's card window, set at
// start-up); true when the card was shown and may have changed the worker (the picker then reads
// its list again), false when nothing was shown. Returns the opener set before. Without an opener
// the picker's "Особова картка" stays disabled.
using WorkerCardOpener = std::function<bool(const TWorkerKey& worker, QWidget* parent)>;
WorkerCardOpener SetWorkerCardOpener(WorkerCardOpener opener);
bool HasWorkerCardOpener();
// Opens the worker's card through the opener set; false when there is none or nothing was shown.
bool OpenWorkerCardThroughOpener(const TWorkerKey& worker, QWidget* parent);

class TWorkerSelectForm : public TFParent {
    Q_OBJECT
public:
    explicit TWorkerSelectForm(QWidget* parent = nullptr);
    ~TWorkerSelectForm() override;

    // Shows the picker modally with `akey` preset; on OK the chosen worker's key goes into
    // `akey` and the result is true; otherwise `akey` stays.
    static bool Select(TWorkerKey& akey);
    // Order entry: each worker picked is handed to `entry`, which stores him into the order item
    // (opening the record editors its kind names) and tells whether something was stored. The
    // picker is closed before `entry` runs, so that no record editor opens behind it; it is
    // shown again, on the same list, while nothing was stored, and with `multiWorkers` after
    // every stored worker for the next one (`nextWorker` runs first, e.g. to start a new item).
    // Closing the picker ends the entry. True when at least one worker was stored.
    struct TOrderEntry {
        std::function<bool(const TWorkerKey& worker)> entry;
        bool multiWorkers = false;
        std::function<void()> nextWorker;
        QString caption; // the picker's caption (empty: its own)
    };
    static bool SelectForOrderEntry(const TInstitutionKey& institution, const TOrderEntry& order, QWidget* parent = nullptr);

    // Public fields, set between creation and showing.
    TInstitutionKey Institution;   // the institution whose workers are listed
    bool InstitutionSet = false;   // false: derived on show (given worker, else the default)
    TWorkerKey Worker;             // after OK: the chosen worker
    bool WorkerSet = false;        // a worker was chosen (or preset)

    // The worker list and the controls (also for tests).
    db::DataSet& Workers() const { return *m_workers; }
    QTableView* Grid() const { return m_grid; }
    QComboBox* StatusBox() const { return m_statusBox; }
    QComboBox* TypeBox() const { return m_typeBox; }
    QComboBox* SexBox() const { return m_sexBox; }
    QComboBox* SubdivisionBox() const { return m_subdivisionBox; }
    QLineEdit* LastNameEdit() const { return m_lastName; }
    QLineEdit* TabNumEdit() const { return m_tabNum; }
    QCheckBox* AutoBox() const { return m_auto; }
    const TFilter& Filter() const { return m_filter; }

    // Opens (again) the list for Institution and relocates on Worker.
    void OpenList();
    // Applies the filter (F12, the filter button).
    void ApplyFilter();
    // Empties the filter controls (F9).
    void ClearFilter();
    // Applies a status dialog's choice (names text and condition) to StatusBox, a staff-type
    // dialog's to TypeBox: the names as the dictionary stores them, shown in the interface's
    // language.
    void ApplyStatusChoice(const QString& storedNames, const QString& condition);
    void ApplyTypeChoice(const QString& storedNames, const QString& condition);
    // Picks the current row: true when a worker was read (the window then closes with OK).
    bool SelectCurrent();
    // "Особова картка": opens the card of the worker of the current row; after a shown card the
    // list is read again, on the same worker. True when a card was shown.
    bool OpenWorkerCard();
    QAction* EditWorkerAction() const { return m_editWorker; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void controlChanged();
    void textChanged();
    void statusButton();
    void typeButton();
    QString institutionWhere(const QString& prefix) const;
    void fillBox(QComboBox* box, const QString& sql, bool bindInstitution);

    std::unique_ptr<db::Transaction> m_transaction;
    std::unique_ptr<db::DataSet> m_workers;
    db::DataSetModel* m_model = nullptr;
    TFilter m_filter;
    QString m_typeList;
    int m_suspended = 0;
    bool m_shown = false;

    QTableView* m_grid = nullptr;
    QLineEdit* m_tabNum = nullptr;
    QLineEdit* m_lastName = nullptr;
    TDateEdit* m_birthFrom = nullptr;
    TDateEdit* m_birthTo = nullptr;
    QComboBox* m_sexBox = nullptr;
    QComboBox* m_subdivisionBox = nullptr;
    QLineEdit* m_post = nullptr;
    QComboBox* m_typeBox = nullptr;
    QComboBox* m_statusBox = nullptr;
    QCheckBox* m_auto = nullptr;
    QAction* m_editWorker = nullptr;
    TTypingPause* m_pause = nullptr; // automatic filtering waits for a pause in typing
};

} // namespace vc
