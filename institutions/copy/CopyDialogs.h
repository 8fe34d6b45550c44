#pragma once
// The two copy dialogs: "Копіювання: ЛПЗ -> Підрозділ" (a whole institution into a subdivision
// of another) and "Копіювання: Підрозділ -> ЛПЗ" (a subdivision with its subtree into another
// institution). Both show the protocol of the copied tables and the workers merged into cards
// that already existed.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "institutions/copy/InstitutionCopy.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc {

class TCopyDialog : public QDialog {
    Q_OBJECT
public:
    // toInstitution: the subdivision belongs to the old institution and is copied into the new one.
    TCopyDialog(db::Database& database, bool toInstitution, QWidget* parent = nullptr);

    // The choices (what the select buttons set).
    void SetOldInstitution(const TInstitutionKey& key);
    void SetNewInstitution(const TInstitutionKey& key);
    void SetSubdivision(int id);

    // "Копіювати": checks the choices (an error box names the first missing one) and copies.
    // Returns the run's result; nothing is copied when a check fails (Succeeded false, no protocol).
    TCopyResult Start();

    QTableWidget* Protocol() const { return m_protocol; }
    QTableWidget* MergedWorkers() const { return m_merged; }
    QCheckBox* NewCardBox() const { return m_newCards; }
    // Clearing of the old institution after a subdivision copy.
    QCheckBox* CBDelShtat() const { return m_delShtat; }
    QCheckBox* CBDelPD() const { return m_delPD; }

    // "Друк": the merged-worker grid when it has the focus and rows, else the protocol, to a
    // spreadsheet; "Відсутні дані для друку" when there is nothing.
    void Print();

private:
    void selectByFocus();
    void openMergedCard(int row);
    void fillInstitution(const TInstitutionKey& key, const QList<QLineEdit*>& edits);
    void selectOld();
    void selectNew();
    void selectSubdivision();

    db::Database& m_db;
    bool m_toInstitution;
    TInstitutionKey m_old{-1, -1, -1, -1}, m_new{-1, -1, -1, -1};
    int m_subdivision = -1;
    QString m_subdivisionCode;
    QList<QLineEdit*> m_oldEdits, m_newEdits;
    QLineEdit* m_subdivisionEdit = nullptr;
    QToolButton* m_selectOld = nullptr;
    QToolButton* m_selectNew = nullptr;
    QToolButton* m_selectSubdivision = nullptr;
    QList<TMergedWorker> m_mergedWorkers;
    QCheckBox* m_newCards = nullptr;
    QCheckBox* m_delShtat = nullptr;
    QCheckBox* m_delPD = nullptr;
    QPushButton* m_start = nullptr;
    QTableWidget* m_protocol = nullptr;
    QTableWidget* m_merged = nullptr;
};

// "Копіювання: ЛПЗ -> Підрозділ" and "Копіювання: Підрозділ -> ЛПЗ", shown modally.
void ShowInstitutionToSubdivisionCopy(QWidget* parent = nullptr);
void ShowSubdivisionToInstitutionCopy(QWidget* parent = nullptr);

} // namespace vc
