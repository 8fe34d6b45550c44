#pragma once
// The order point as it reads in its order, and its edit part: the paragraph window (opened from
// the personnel windows to show the item that made a record, and from the record editors for
// editing), the worker picker "Персонал" it inserts names from, and the picker of the ending
// and basis texts.

#include "core/keys/Keys.h"
#include "orders/LinkedOrderItem.h"
#include "orders/PersonnelSelect.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDate>

namespace vc::orders {

// "Персонал <institution>": the workers of one institution on their main posts with a filter
// panel; OK when a worker was chosen (Worker, Fio, Posada, Pidrozdil set).
class TFormPersonnelSelect : public TFParent {
    Q_OBJECT
public:
    TFormPersonnelSelect(db::Database& db, const TInstitutionKey& institution, int presetWorker = 0, QWidget* parent = nullptr);

    // Rebuilds and reopens the list by the filter fields and the sort, staying on the worker.
    void Reload();
    // "Скасувати фільтр": every filter field emptied, the list reloaded.
    void ClearFilter();
    // A click on the title of column `column`: another column sorts descending and becomes the
    // sort column; the sort column reverses its direction.
    void SortByColumn(int column);
    // "Вибрати": true (the window closes with OK) when a row is current.
    bool Choose();
    bool LocateWorker(int worker);

    QTableWidget* Grid() const { return m_grid; }
    const QList<TPersonnelSelectRow>& Rows() const { return m_rows; }
    int SortColumn() const { return m_sortColumn; }
    bool Descending() const { return m_descending; }

    int Worker = 0;
    QString Fio, Posada, Pidrozdil;

private:
    void autoReload();

    db::Database& m_db;
    TInstitutionKey m_institution;
    QList<TPersonnelSelectRow> m_rows;
    int m_sortColumn = 1;
    bool m_descending = false;
    bool m_loading = false;
    bool m_widthsSet = false;
    QTableWidget* m_grid;
    TDateEdit* m_birthFrom;
    TDateEdit* m_birthTo;
    QLineEdit* m_lastName;
    QLineEdit* m_tabNom;
    QComboBox* m_sex;
    QComboBox* m_subdivision;
    QLineEdit* m_post;
    QCheckBox* m_auto;
};

// The paragraph window: "§ <paragraph> <kind>" and the item's text, ending and basis as they read
// in the order; in its edit part the ending (with its separating sign), the basis, the personal
// application and the names of workers are edited, and the record editors of the item's kind
// opened. "Зберегти" stores the texts (the item's text generated again).
class TFormNakaz_Kadr_Punkt : public TFParentEd {
    Q_OBJECT
public:
    TFormNakaz_Kadr_Punkt(TOrderItem& item, bool editable, QWidget* parent = nullptr);
    ~TFormNakaz_Kadr_Punkt() override;

    // A paragraph window is open: records its record editors make keep their order fields
    // locked, and their own "show order" buttons stay off.
    static bool AnyOpen();

    // The separating signs an ending may begin with.
    static const QStringList& Signs();
    // Splits a stored ending into its sign (" " when it begins with none) and the rest.
    static void SplitEnding(const QString& stored, QString* sign, QString* rest);
    // The stored ending of a sign and a text: the sign and a space before the text (nothing
    // before it without a sign).
    static QString JoinEnding(const QString& sign, const QString& text);

    // Rebuilds the read-only view.
    void ComposeView();
    // "Редагування >>" / "Перегляд <<".
    void SetEditMode(bool on);
    bool EditMode() const;
    // The worker chosen in the picker: its name and the phrases become available.
    bool LoadChosenWorker(int worker, const QString& post, const QString& subdivision);
    // "Додати" of the worker: the chosen phrase into the memo entered last.
    void AddWorkerPhrase();
    bool Save() override;

    QString ViewText() const;
    QPlainTextEdit* EndingMemo() const { return m_ending; }
    QPlainTextEdit* BasisMemo() const { return m_basis; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString head() const;
    QString sign() const;
    // Fills the edit part with the item as stored, keeping what the user changed since the last fill.
    void fillFromItem(bool keepChanged);
    void pickText(bool ending);
    void pickWorker();

    TOrderItem& m_item;
    bool m_editable;
    bool m_endingInsert = true;
    QStringList m_workersFio;
    QString m_workerFio, m_workerPost, m_workerSubdivision, m_workerFullName;
    QString m_endingText, m_basisText;
    // what the edit part showed of the item when it was filled
    int m_filledSign = 0;
    QString m_filledEnding, m_filledBasis;
    bool m_filledStd = false;
    QDate m_filledNotice;
    QPlainTextEdit* m_view;
    QPushButton* m_editItem;
    QWidget* m_editPanel;
    QWidget* m_okStrip;
    QComboBox* m_sign;
    QPlainTextEdit* m_ending;
    QPlainTextEdit* m_basis;
    QCheckBox* m_reasonStd;
    TDateEdit* m_noticeDate;
    QLabel* m_workerLabel;
    QComboBox* m_phrase;
    QPushButton* m_addPhrase;
};

} // namespace vc::orders
