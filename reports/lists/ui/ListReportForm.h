#pragma once
// The window of the internal lists ("Укомплектованість", "Розподіл по віку", the hiring and
// dismissal journals, the attestation, not-attested and qualification lists of a staff group,
// the vacant posts, the working pensioners, the employees at partial rates): the conditions of the list (the current institution, a subdivision picked
// or the beginning of subdivision names typed, the staff type, the financing source, the
// grouping levels, the dates), "Сформувати" that builds the list into the result tab "Звіт",
// and "Друк звіту" that prints it into its template. The journals print as soon as they are
// built.

#include "reports/lists/InternalLists.h"
#include "reports/lists/ui/ReportConditions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace vc::lists {

enum class TListKind {
    Staffing,
    AgeDistribution,
    HiringJournal,
    DismissalJournal,
    Attestation,
    NotAttested,
    Qualification,
    VacantPosts,
    WorkingPensioners,
    PartialRates
};

class TListReportForm : public TReportConditionsForm {
    Q_OBJECT
public:
    // `medTypeIds`: the staff group of the attestation, not-attested and qualification lists ("1, 4")
    TListReportForm(TListKind kind, const QString& caption, QWidget* parent = nullptr,
                    const QString& medTypeIds = QString());

    // the conditions as chosen in the window
    reports::TListConditions Conditions() const;
    // "Сформувати": false when the conditions refuse
    bool Build();
    // "Друк звіту": false when nothing was printed
    bool Print();

    const TReportTable& Table() const { return m_table; }
    const QString& ConditionText() const { return m_conditionText; }
    QTableWidget* Grid() const { return m_grid; }
    QTabWidget* Pages() const { return m_pages; }
    // the persons of the current line ("Роз'яснення звіту"; the partial-rates list only)
    QTableWidget* Persons() const { return m_persons; }

private:
    QWidget* conditionsPage();
    void fillGrid();
    void explainLine();
    void pickNames(bool posts);
    TListLayout layout() const;

    bool staffGroup() const;

    TListKind m_kind;
    QString m_medTypeIds;
    QTabWidget* m_pages;
    QLineEdit* m_subdivisionPrefix;
    QComboBox* m_staffType;
    QComboBox* m_financing;
    QCheckBox* m_levels[8];
    QCheckBox* m_emptyUnits[5];             // the show-empty boxes of region .. subdivision
    QComboBox* m_workType = nullptr;        // "Тип персоналу"
    QLineEdit* m_postNames = nullptr;       // dbePost: the chosen posts, "; " between
    QLineEdit* m_specialityNames = nullptr; // dbeSpec
    QStringList m_posts, m_specialities;    // their names as picked
    QList<std::pair<int, QString>> m_postCodes, m_specialityCodes; // with their codes, read once per pick
    QCheckBox* m_considerInterns = nullptr;
    QCheckBox* m_ignoreWithoutWorking = nullptr;
    QCheckBox* m_internDistribution = nullptr; // "Звіт з урахуванням розподілу інтернів"
    QCheckBox* m_internReport = nullptr;       // its marked subdivisions only
    QCheckBox* m_byPeople = nullptr;        // "По кількості лікарів"
    QCheckBox* m_otherPensioners = nullptr; // CheckBox21
    QCheckBox* m_categories[3] = {nullptr, nullptr, nullptr};
    TDateEdit* m_dateTo = nullptr;
    // the captions of the date fields, named in their messages
    QString m_dateCaption;
    QString m_dateToCaption;
    QTableWidget* m_grid;
    QLabel* m_empty;
    QCheckBox* m_explain = nullptr;
    QTableWidget* m_persons = nullptr;

    TReportTable m_table;      // this window's own result
    reports::TListConditions m_built;   // the conditions it was built with
    QString m_conditionText;
    QStringList m_withoutBirthDate;
    QString m_warning; // shown after the build
};

} // namespace vc::lists
