#pragma once
// The window of the statistical forms and lists (form 6-ПВ, form 6-Б tables 1 and 2, form 10-ПОІ, the
// personal military-registration list, the workers at the end of the year, the qualification-
// requirement lists of doctors and junior specialists, the list of attestations in force): the institution
// (the current one, another picked, or the whole database after "Скинути"), for the attestations
// the date they must end after ("Станом на:"), for form 6-ПВ the report year ("Звітний рік"),
// "Сформувати" (F2), the protocol of the persons the rules could not judge,
// the result grid, the persons behind the figure clicked ("Роз'яснення звіту") and the print
// into the report's template (F11).

#include "reports/engine/StatReport.h"
#include "shell/widgets/WidgetClasses.h"

#include "core/keys/Keys.h"

#include <QDialog>

#include <memory>

namespace vc::stat {
class TMilitaryListConditions;
class TReportConditionPanel;
}

namespace vc::stat {

class TStatReportForm : public QDialog {
    Q_OBJECT
public:
    TStatReportForm(TReportType kind, QWidget* parent = nullptr);
    ~TStatReportForm() override;

    // The window of the report kind of a main-menu item, shown modally.
    static void ShowReport(int kind, QWidget* parent);
    static bool Built(int kind);

    // "Сформувати": false when the report failed (the user told).
    bool Build();
    // The persons behind the figure at table row `row`, column `column`.
    void Describe(int row, int column);
    // "Друк звіту": false when nothing was printed.
    bool PrintReport();
    // "Друк таблиці (F11)": the persons' list when it has the focus, else the report's table,
    // their shown columns into a spreadsheet; false when nothing was printed.
    bool PrintTable();

    // The report year (the kinds counted as of 31 December).
    QSpinBox* YearBox() const { return m_year; }
    QPlainTextEdit* ProtocolView() const { return m_protocol; }
    TReportConditionPanel* Conditions() const { return m_conditions; }
    TMilitaryListConditions* MilitaryConditions() const { return m_military; }
    // The year proposed on opening: the working date's, or the year before in January.
    static int ProposedYear(const QDate& workingDate);

    TMemoryTable& Table() { return m_table; }
    TCommonReport& Report() { return *m_report; }
    const TPersonList& Persons() const { return m_persons; }
    QTableView* Grid() const { return m_grid; }
    QTableWidget* Detail() const { return m_detail; }
    // "Роз'яснення звіту": while ticked the persons behind the current figure are listed and
    // follow every move in the result.
    QCheckBox* DescriptionBox() const { return m_describe; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pickInstitution();
    void setInstitution(const TInstitutionKey& key);
    void showColumns();
    void describeCurrent();
    bool printTextForm();

    TInstitutionKey m_institution{-1, -1, -1, -1};
    QString m_institutionName;
    QString m_edrpou;
    TMemoryTable m_table;
    std::unique_ptr<TCommonReport> m_report;
    TPersonList m_persons;
    QLineEdit* m_name = nullptr;
    QTableView* m_grid = nullptr;
    QTableWidget* m_detail = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_printTable = nullptr;
    QCheckBox* m_describe = nullptr;
    QWidget* m_detailPane = nullptr;
    bool m_printing = false;
    QLabel* m_dateLabel = nullptr;
    TDateEdit* m_date = nullptr;
    QLabel* m_yearLabel = nullptr;
    QSpinBox* m_year = nullptr;
    QLabel* m_protocolLabel = nullptr;
    QPlainTextEdit* m_protocol = nullptr;
    TReportConditionPanel* m_conditions = nullptr;
    TMilitaryListConditions* m_military = nullptr;
    TReportType m_kind;
};

} // namespace vc::stat
