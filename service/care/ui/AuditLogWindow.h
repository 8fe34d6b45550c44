#pragma once
// "Системний лог": the audit log of changed rows, filtered, printed and deleted by SYSDBA.
#include "service/care/AuditLog.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc::care {

class TfRegLog : public QDialog {
    Q_OBJECT
public:
    explicit TfRegLog(QWidget* parent = nullptr);
    // Opens the window for SYSDBA; anybody else is told that only SYSDBA may.
    static void fShow(QWidget* parent = nullptr);

    TAuditFilter Filter() const;
    void Filter(const TAuditFilter& filter); // sets the controls and filters
    void ApplyFilter();
    void CancelFilter();
    // Each asks first; the deletion is logged.
    void DeleteCurrent();
    void DeleteFiltered();
    int RowCount() const;

private:
    QComboBox* m_table = nullptr;
    QComboBox* m_operation = nullptr;
    QComboBox* m_user = nullptr;
    QCheckBox* m_useFrom = nullptr;
    QDateEdit* m_from = nullptr;
    QCheckBox* m_useTill = nullptr;
    QDateEdit* m_till = nullptr;
    QTableWidget* m_grid = nullptr;
    QList<TAuditRow> m_rows;
};

} // namespace vc::care
