#pragma once
// "Настройка звіту": the one window in which the statutory forms and the lists take their
// conditions ("Умови звіту"), show their result ("Звіт", with "Роз'яснення звіту" that breaks the
// current line into the staff posts and persons behind it) and the remarks collected while
// computing ("Протокол"). The window never computes a report itself: the report's procedure
// does, called from "Сформувати" while the window stays open, so that building, viewing and
// printing again are one loop of the window.
//
// The institutions marked in the window's list are this user's own (kept in the program, never
// in the shared register), so two workstations running reports at once never see each other's
// marks, and a user who may only read the registers can run every report.

#include "core/keys/Keys.h"
#include "reports/engine/ReportDrillDown.h"
#include "reports/output/ListQuery.h"
#include "reports/output/ListTable.h"
#include "reports/output/ReportConditions.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <set>

namespace vc::reports {

class TZvitTuning;

// The grouping levels of the window, outermost first.
enum TTuningLevel { tlRegion, tlGroup, tlTerritory, tlInstitution, tlSubdivision, tlStaffType, tlPost, tlSpeciality };

// What a report tells the window before it is shown.
struct TReportProcedure {
    int reportId = -1;        // CurrentReportId: the print table's number, -1 for a list
    int subReportId = 0;      // reportId of the forms' variants (171003, 171004)
    QString caption;          // "Форма ..." for the statutory forms
    QString zvitTemplate;     // the statistics office's table code; empty: no export offered
    QString resultName;       // the result table's name (the help text and the breakdown read it)
    // the condition controls shown, by their names (the level boxes, "DateEdit1", "eYear", ...)
    QSet<QString> shown;
    bool hidedecode = false;
    bool isEmployeesAtPartialRates = false;
    bool viewDetail = false;
    bool printTableShown = false; // "Друк таблиці"
    bool categoriesTied = true;   // the first of the worker categories ties the other two
    // builds the result into the window (Result(), Protocol(), ConditionTxt); false when it
    // refused or failed (it has told the user)
    std::function<bool(TZvitTuning&)> compute;
    // prints a result that the print table does not know; false when nothing was printed
    std::function<bool(TZvitTuning&)> print;
    // the report's own breakdown of a result line; without one the registered breakdown of the
    // report's number is asked
    std::function<TExplainResult(TZvitTuning&, int row)> explain;
    // sets the report's own state of the controls once the window is made (a level always on)
    std::function<void(TZvitTuning&)> prepare;
    // what the report's definitions lack, shown above the conditions before it runs; empty: nothing
    QString notice;
};

// The template and rows of a statutory form printed from the window ("Друк звіту").
struct TFormPrintEntry {
    int reportId;
    const char* table;
    const char* templateName;
    int firstRow;
    int conditionRow;
    bool centre;
};
// The entry of a report's number; nullptr for a report the window does not print itself.
const TFormPrintEntry* FindFormPrintEntry(int reportId);
// The help text of a result table (by its name); empty for one without (F1 then opens the
// manual's page).
QString ReportHelpText(const QString& resultName);

// A font in a style code of a level's total rows: "З", "Ж", "К", "П", "ЖК", "ЖП", "КП", "ЖКП".
QFont StyledFont(QFont f, const QString& code);

// A style code of a level's total rows: "З", "Ж", "К", "П", "ЖК", "ЖП", "КП", "ЖКП".
class TFormSel_Font : public TFParent {
    Q_OBJECT
public:
    explicit TFormSel_Font(QWidget* parent = nullptr);
    // The chosen code; empty when the window was closed without a choice.
    QString Selected() const { return m_selected; }
    QTableWidget* Grid() const { return m_grid; }
    // Runs the picker; the chosen code, else empty.
    static QString Pick(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void choose();
    QTableWidget* m_grid;
    QString m_selected;
};

class TZvitTuning : public TFParent {
    Q_OBJECT
public:
    explicit TZvitTuning(const TReportProcedure& procedure, QWidget* parent = nullptr);
    ~TZvitTuning() override;

    // Shows the window for the report until it is closed; the conditions stay for the next
    // report of this program.
    static void ShowReport(const TReportProcedure& procedure, QWidget* parent = nullptr);

    // ---- what the procedure reads
    TConditionRecord Conditions() const;
    TListConditions ListConditions() const;
    QList<TInstitutionKey> Marked() const;
    bool LevelTicked(TTuningLevel level) const;
    bool EmptyUnitsShown(TTuningLevel level) const; // region .. subdivision
    QString LevelStyle(TTuningLevel level) const;   // the style letters of the level's button
    std::array<int, 6> LevelFonts() const;          // the print fonts of region .. staff type
    QDate Date1() const;
    QDate Date2() const;
    int Year() const;
    QString RowNumbers() const;                     // NOM_STR
    // the state of an option box by its name ("CheckBox17", "cbConsiderInterns", ...)
    bool Option(const QString& name) const;
    void SetOption(const QString& name, bool on);

    // ---- what the procedure fills
    TReportTable& Result() { return m_result; }
    TReportTable& Protocol() { return m_protocol; }
    QString ConditionTxt;

    // ---- the window's own commands (also reached by their buttons)
    bool Form();             // "Сформувати": checks, computes, shows the result
    bool PrintReport();      // "Друк звіту"
    bool PrintTable();       // "Друк таблиці"
    void ShowHelp();         // "Допомога"
    void Explain();          // "Роз'яснення звіту" of the current line
    void ExportTervolk();    // "Експорт у \"Терволк\""
    bool Formed() const { return m_formed; }
    // the window was used beyond looking (the explanation opened, a card opened from it or from
    // the protocol, a table exported): a tab change then keeps the explanation as it is
    bool InUse() const { return m_inUse; }
    // the explanation of the current line as the grids show it
    const TExplainResult& Explained() const { return m_explained; }
    // the institution named in a printed form's heading
    QString headingInstitution() const;

    // the conditions other than the institutions back to none (the posts, specialities,
    // subdivisions, types, financing, care level and rows), for a report that starts afresh
    void ResetConditions();
    // the level of the institutions counted (as from the institution picker: a region, group,
    // territory or institution)
    void SetInstitutionLevel(const TInstitutionKey& key);
    // the institution list ("Список закладів"): its rows and their marks
    QTableWidget* InstitutionList() const { return m_ustanGrid; }
    const QList<TInstitutionKey>& ListedInstitutions() const { return m_listed; }
    void ToggleInstitution(int row);
    void MarkAll(bool marked);
    // the subdivision list of the marked institutions ("Список підрозділів")
    QTableWidget* SubdivisionList() const { return m_podrGrid; }
    void ToggleSubdivision(int row);
    // a level style chosen (as from the style picker)
    void SetLevelStyle(TTuningLevel level, const QString& code);
    // A report that counts one financing source only ("бюджет" of Form 20 table 1100): the box
    // shows it, disabled, while this window stands; the user's own choice is kept for the
    // reports after it.
    void FixFinancing(const QString& source);
    // The result's field under the result grid's current cell; -1 for none.
    int CurrentResultField() const;

    QCheckBox* LevelBox(TTuningLevel level) const { return m_levels[level]; }
    QTabWidget* Pages() const { return m_pages; }
    QTableWidget* ResultGrid() const { return m_resultGrid; }
    QTableWidget* PostsGrid() const { return m_postsGrid; }
    QTableWidget* PersonsGrid() const { return m_personsGrid; }
    QTableWidget* ProtocolGrid() const { return m_protocolGrid; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* conditionsPage();
    QWidget* resultPage();
    QWidget* protocolPage();
    void applyProcedure();
    void loadState();
    void saveState() const;
    // the level from the last institution of position.ini; true when it changed the level
    bool restoreLastInstitution();
    void chooseInstitutionLevel();
    void clearInstitutionLevel();
    void applyFilter();
    void fillInstitutionList();
    void fillSubdivisionList();
    void pickSubdivision();
    void clearSubdivisions();
    void pickNames(bool posts);
    void pickInstitutionTypes(bool full);
    void pickRows();
    void pickStyle(TTuningLevel level);
    void levelToggled(TTuningLevel level);
    void rowNumbersChanged();
    void updateSubdivisionText();
    QList<TInstitutionKey> subdivisionInstitutions() const; // of the picked subdivisions, once each
    // how a grid shows its cells: the result with its zeros empty, the explanation with the
    // staff posts' codes in words
    enum class TCells { Result, Plain, Explanation };
    // the order a title click gave a grid: the field clicked and its direction
    struct TTitleSort {
        QString field; // none: the rows as the report gave them
        bool descending = false;
    };
    void fillTable(QTableWidget* grid, const TReportTable& table, TCells cells);
    // a title click: sorted by the column's field, ascending first, reversed by each further
    // click of the same title
    void titleClicked(TReportTable& table, QTableWidget* grid, TTitleSort& sort, int column, TCells cells);
    // the rows in the grid's order again (after the table was filled anew); the current row
    // stays on its line
    void applySort(TReportTable& table, QTableWidget* grid, const TTitleSort& sort, TCells cells);
    // the fields an explanation grid sorts by for a clicked field, and the direction it gives
    QList<int> sortFields(const TReportTable& table, QTableWidget* grid, int field) const;
    bool effectiveDescending(const TReportTable& table, QTableWidget* grid, const TTitleSort& sort) const;
    bool openWorker(const TReportTable& table, int row); // true when the card was shown
    void openExplainedPerson(int row); // the personnel card, then the explanation again
    void openExplainedPost(int row);   // the staff schedule standing on the post
    void explainBoxChanged();          // "Роз'яснення звіту" ticked or not
    void showResult();
    void updateProtocolTab();

    TReportProcedure m_proc;
    // the condition rows the report shows (their fields), set once by applyProcedure
    QSet<const QWidget*> m_offered;
    // the user's financing while a report fixes its own (FixFinancing)
    std::optional<QString> m_financingKept;
    TReportTable m_result, m_protocol;
    TExplainResult m_explained;
    TTitleSort m_resultSort, m_protocolSort, m_postsSort, m_personsSort;
    // a double click (or Enter) on an explanation grid right after a click on its titles opens
    // nothing until a cell is clicked or the current row moved by the keys
    bool m_postsArmed = true, m_personsArmed = true;
    bool m_formed = false;
    bool m_inUse = false;

    // the condition row
    TInstitutionKey m_level{-1, -1, -1, -1};
    QString m_levelNames[4];
    QList<int> m_tipUstan, m_tipZakladu;   // the chosen institution types (short, full)
    QStringList m_tipUstanNames, m_tipZakladuNames;
    QList<TInstitutionKey> m_listed;       // the institution list's rows
    std::set<TInstitutionKey> m_marked;    // the user's own marks
    QList<TSubdivisionKey> m_subdivisions; // the picked subdivisions
    QList<TSubdivisionKey> m_podrRows;     // the subdivision list's rows (institution headings: -1)
    QStringList m_posts, m_specialities;
    QList<int> m_postCodes, m_specialityCodes;

    QTabWidget* m_pages;
    QLineEdit* m_levelEdits[4];
    QCheckBox* m_ustanGridBox;
    QTableWidget* m_ustanGrid;
    QCheckBox* m_markAll;
    QCheckBox* m_podrGridBox;
    QTableWidget* m_podrGrid;
    QLineEdit* m_podrEdit;
    QComboBox* m_medPrac;
    QComboBox* m_tipPrac;
    QComboBox* m_tipPodrazd;
    QComboBox* m_budHoz;
    QLineEdit* m_postEdit;
    QLineEdit* m_specEdit;
    QLineEdit* m_tipUstanEdit;
    QLineEdit* m_tipZakladuEdit;
    QLineEdit* m_rows;
    QComboBox* m_medLevel;
    TDateEdit* m_date1;
    TDateEdit* m_date2;
    QLabel* m_dateLabel;
    QSpinBox* m_year;
    QCheckBox* m_levels[8];
    QToolButton* m_styles[7]; // region .. staff type, post/speciality shared
    QCheckBox* m_empty[5];
    QTableWidget* m_resultGrid;
    QTableWidget* m_postsGrid;
    QTableWidget* m_personsGrid;
    QTableWidget* m_protocolGrid;
    QWidget* m_explainPanel;
    QLabel* m_explainNote;
    QCheckBox* m_explainBox;
    QPushButton* m_prnTable;
    QPushButton* m_tervolk;
};

} // namespace vc::reports
