#pragma once
// "Оперативна інформація": the worker lists over the database's own procedures, for the report
// date and a period: the birthdays in the period, the temporarily absent workers whose leave ends
// in it, the temporarily employed workers whose term ends in it, the workers' children by age
// and relation, the new cards and changes of the period, the workers by age (pension,
// pre-pension or any bounds by age or birth date, for men and women apart), and the attestations
// and the qualification courses of the workers' specialities (of the main post, of every post,
// or of every post and record), for chosen specialities and kinds of training. The conditions page gives the
// institution, a subdivision, funding, staff types, worker statuses and the grouping; the query
// runs on an attachment of its own off the window's thread, and the wait window's "Скасувати"
// stops it. The result page numbers the workers under their subdivision and staff-type headings,
// sorts by a title click within the groups, opens a worker's card on a double click and prints
// the table or the list's template.

#include "reports/lists/ui/ReportConditions.h"
#include "reports/output/OperationalReport.h"
#include "shell/widgets/WidgetClasses.h"

#include <QVariantList>

#include <functional>
#include <optional>

namespace vc::lists {

class TfReportOperational : public TReportConditionsForm {
    Q_OBJECT
public:
    TfReportOperational(reports::TReportOperationalType kind, QWidget* parent = nullptr);
    // The kinds this window builds.
    static bool Supports(reports::TReportOperationalType kind);
    static void ShowReport(reports::TReportOperationalType kind, QWidget* parent);

    // "Сформувати": false when refused, cancelled or failed (told).
    bool Build();
    // The rows of the result as shown: the fields of Fields() in their order.
    const QList<QVariantList>& Rows() const { return m_rows; }
    static const QStringList& Fields();
    QTableWidget* Grid() const { return m_grid; }
    QTabWidget* Pages() const { return m_pages; }
    // Sorts the workers of each group by a column of the grid (a second click turns the order).
    void SortBy(int column);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* conditionsPage();
    QWidget* reportPage();
    // A check box of the report's options (m_options), ticked or not at first.
    QCheckBox* optionBox(const char* name, const QString& caption, bool on);
    QString statement() const;
    QVariantMap params() const;
    void fill(const QStringList& columns, const QList<QVariantList>& procedureRows);
    void showRows();
    void openWorker(int row);
    void printReport();
    void printTable();

    reports::TReportOperationalType m_kind;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_accounting = nullptr;
    QComboBox* m_medType = nullptr;
    QComboBox* m_status = nullptr;
    TDateEdit* m_periodFrom = nullptr;
    TDateEdit* m_periodTill = nullptr;
    QCheckBox* m_emptyOption = nullptr; // no leave record / no end of term
    // the children's relations and empty birth dates, or the change list's seven searches
    QList<QCheckBox*> m_options;
    QSpinBox* m_childAgeFrom = nullptr;
    QSpinBox* m_childAgeTill = nullptr;
    // the age list: pension, pre-pension or other age; for men [0] and women [1] the sex, the
    // bounds by age or by birth date
    struct TSexAge {
        QCheckBox* sex = nullptr;
        QCheckBox* byAge = nullptr;
        QSpinBox* ageFrom = nullptr;
        QSpinBox* ageTill = nullptr;
        QCheckBox* byBirth = nullptr;
        TDateEdit* birthFrom = nullptr;
        TDateEdit* birthTill = nullptr;
    };
    QComboBox* m_ageKind = nullptr;
    TSexAge m_sexAge[2];
    bool m_ageSync = false; // one group of bounds being written from the other
    QWidget* agePanel();
    void updateAgeControls(bool reset);
    void setAgeDefaults(bool reset);
    int yearsTo(const QDate& d) const;
    // the attestation and qualification lists: the specialities of the main post, of every post, or
    // of every post and record; each speciality apart; the period of the term or of the course;
    // the other posts without a record; the specialities and the kinds of training; the latest
    // course only; the interns shown or not
    QComboBox* m_hideIntern = nullptr;
    QList<QRadioButton*> m_bySpeciality;
    QCheckBox* m_difSpeciality = nullptr;
    QComboBox* m_limitDate = nullptr;
    QCheckBox* m_emptyRecord = nullptr;
    QCheckBox* m_showLast = nullptr;
    QLineEdit* m_specialities = nullptr;
    QLineEdit* m_trainingTypes = nullptr;
    bool recordsList() const;
    QWidget* recordsPanel();
    void updateRecordsControls();
    QLineEdit* namesEdit(const char* name, const char* resetName, std::function<std::optional<QStringList>(const QStringList&)> pick,
                         QWidget* row);
    QCheckBox* m_numberBySubdivision = nullptr;
    QCheckBox* m_groupBySubdivision = nullptr;
    QCheckBox* m_groupByMedType = nullptr;
    QPushButton* m_execute = nullptr;
    bool m_building = false;
    QTableWidget* m_grid = nullptr;
    QLabel* m_count = nullptr;
    QList<QVariantList> m_rows;
    int m_sortColumn = 0;
    bool m_ascending = true;
};

} // namespace vc::lists
