#pragma once
// "Очистка бази": the kinds of old records with how many rows each would delete, in the current
// institution or in all; the deletion after a backup and, when asked, the database maintenance.
#include "service/care/CleanUp.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc::care {

class TFormGarbageCollector : public QDialog {
    Q_OBJECT
public:
    explicit TFormGarbageCollector(QWidget* parent = nullptr);
    static void ShowInstance(QWidget* parent = nullptr);

    TCleanScope Scope() const;
    QList<TCleanKind> Kinds() const;
    void RefreshCounts();
    // Asks with the counts and the scope, then runs.
    void Run();

private:
    struct TKindRow {
        TCleanKind kind;
        QCheckBox* box;
        QLabel* count;
        int rows = 0;
    };
    QList<TKindRow> m_kinds;
    QRadioButton* m_current = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_byPeriod = nullptr;
    QRadioButton* m_byStatus = nullptr;
    QCheckBox* m_useFrom = nullptr;
    QDateEdit* m_from = nullptr;
    QCheckBox* m_useTill = nullptr;
    QDateEdit* m_till = nullptr;
    QCheckBox* m_arc = nullptr;
    QCheckBox* m_gbak = nullptr;
    TInstitutionKey m_institution;
};

} // namespace vc::care
