#pragma once
// "Штатний розпис до НСЗУ": the institution and, when wanted, one of its subdivisions; "Сформувати"
// computes the report for the national health service's positions and shows it in the window,
// which stays open for the next computation or "Друк таблиці".
#include "core/keys/Keys.h"
#include "webservices/NhsuStaffReport.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vc::db {
class Database;
}

namespace vc::webservices {

// The printout into the template "staff.xlt" by the suite chosen (1 Calc, 2 Excel; anything
// else prints nothing); false when nothing was shown.
bool PrintNSZUStaffSchedule(const TNhsuPrintSheet& sheet, int suite);

class TNhsuStaffReportForm : public QDialog {
    Q_OBJECT
public:
    TNhsuStaffReportForm(db::Database& database, const TInstitutionKey& institution, QWidget* parent = nullptr);
    // The report as its menu command runs it.
    static void ReportNSZUStaffSchedule();

    void SetInstitution(const TInstitutionKey& institution);
    void SetSubdivision(std::optional<int> subdivision);
    // Computes and shows the rows; false when the database refused (the user told).
    bool Compute();
    const QList<TNhsuReportRow>& Rows() const { return m_rows; }

private:
    void pickInstitution();
    void loadSubdivisions();
    void print();

    db::Database& m_db;
    TInstitutionKey m_institution;
    QList<TNhsuReportRow> m_rows;
    QLineEdit* m_institutionEdit;
    QComboBox* m_subdivision;
    QTableWidget* m_grid;
    QPushButton* m_print;
};

} // namespace vc::webservices
