#pragma once
// The window "Звіт по стажу": the conditions of the length-of-service report in three modes, the
// built list, and its print.

#include "personnel/workhistory/ExperienceReport.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QAbstractTableModel>
#include <optional>

namespace vc::personnel {

// The built list as the grid shows it.
class TExperienceReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TExperienceReportModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    enum Column { NomPP, Name, TabNumber, Subdivision, PostName, ExperienceType, Years, Months, Days, ChangeDate,
                  ColumnCount };
    void setRows(std::vector<TExperienceReportRow> rows);
    const std::vector<TExperienceReportRow>& rows() const { return m_rows; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // By the order of building for the number column, else by the column's values.
    void sort(int column, Qt::SortOrder order) override;

private:
    std::vector<TExperienceReportRow> m_rows;
};

class TReportExperienciesForm : public TFParent {
    Q_OBJECT
public:
    // With no source the program's connection and default transaction are used.
    explicit TReportExperienciesForm(std::optional<TExperienceSource> source = {}, QWidget* parent = nullptr);
    ~TReportExperienciesForm() override;

    // Creates the window, shows it modally and frees it.
    static void ShowReport(QWidget* parent = nullptr);

    TExperienceReportModel* model() const { return m_model; }
    int reportVersion() const { return m_version; }

    // The three "Сформувати" buttons.
    void ExecuteButtonClick();
    void ExecuteSecondButtonClick();
    void ExecuteThirdButtonClick();
    void PrintReportActionExecute();
    // "Друк таблиці (F11)": the list as the grid shows it, to a spreadsheet.
    bool PrintTable();

    void SetInstitution(const TInstitutionKey& key);
    // The subdivision condition: the chosen subdivision with the subdivisions under it; only
    // for one institution. -1: all.
    QComboBox* SubdivisionBox() const { return m_subdivision; }
    int ChosenSubdivision() const;
    // The work-record book and service of the listed worker in the row (Enter, double click).
    bool OpenWorkHistory(int row);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TExperienceSource source() const;
    void build(int mode, const QStringList& years);
    int chosenKind();

    std::optional<TExperienceSource> m_source;
    TInstitutionKey m_institution{-1, -1, -1, -1};
    int m_version = 1;
    TExperienceReportModel* m_model = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit *m_region = nullptr, *m_group = nullptr, *m_territory = nullptr, *m_institutionName = nullptr;
    QComboBox *m_kind = nullptr, *m_medType = nullptr, *m_month = nullptr, *m_subdivision = nullptr;
    QSpinBox *m_minYears = nullptr, *m_year = nullptr;
    QCheckBox *m_groupSub = nullptr, *m_numberSub = nullptr, *m_groupMed = nullptr, *m_showSub = nullptr;
    TDateEdit *m_date = nullptr, *m_begin = nullptr, *m_end = nullptr;
    QLineEdit* m_years = nullptr;
    QLabel* m_count = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_printReport = nullptr;
};

} // namespace vc::personnel
