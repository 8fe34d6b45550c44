#pragma once
// What the report windows of the lists share: the current institution with its subdivisions to
// choose from, the report date, the buttons "Сформувати", the print and "Закрити", and the checks
// before a report is built.

#include "core/keys/Keys.h"
#include "reports/lists/MilitaryPersons.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>

namespace vc {
class TWaitForm;
}

namespace vc::lists {

class TReportConditionsForm : public TFParent {
    Q_OBJECT
protected:
    // The institution is the current one (without one, the one last chosen on this workstation,
    // position.ini); its name and the working date are read.
    explicit TReportConditionsForm(QWidget* parent);

    // The institution's name with the institution register as its picker ("Вибрати (Ctrl+F1)",
    // also Ctrl+F1 on the button); a new institution empties the subdivision.
    QWidget* institutionPicker();
    void chooseInstitution();
    // "Скинути" beside the picker, for windows that report over several institutions: the
    // conditions then take every institution of the database (all key parts -1). Such a window
    // also takes a region, group or territory the register gives (the parts below it -1).
    QToolButton* wholeDatabaseButton();
    bool WholeDatabase() const
    {
        return m_institution.Region == -1 && m_institution.Group == -1 && m_institution.Territory == -1 && m_institution.Institution == -1;
    }
    // The conditions name every institution, or a region, group or territory of them.
    bool ScopeOfSeveral() const { return WholeDatabase() || (m_institution.Region > 0 && m_institution.Institution == -1); }
    // After the picker gave another institution (its name and subdivisions already read).
    virtual void institutionChanged() {}
    // The subdivisions of the institution by their codes, after an empty item holding `whole`
    // (m_subdivision).
    QComboBox* subdivisionCombo(const QVariant& whole);
    // A "..." button named `name` beside the box it picks for, `hint` its tool tip.
    static QToolButton* pickerButton(const char* name, const QString& hint);
    // The same list with the subdivision register as its picker ("Вибрати (Ctrl+F1)", also
    // Ctrl+F1 in the list) and "Скинути" back to the whole institution.
    QWidget* subdivisionPicker(const QVariant& whole);
    void pickSubdivision();
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The window's two tabs, filling it: "Умови звіту" holding `conditions` and "Звіт" holding
    // `report`, the latter enabled once a report is built.
    QTabWidget* reportTabs(QWidget* conditions, QWidget* report);
    // The same tabs ("PageControl1", `pages`) filling the window, and a page of conditions
    // ("TabSheet1", `page`) for the caller to fill and add; the page's layout.
    QVBoxLayout* conditionsPage(QTabWidget*& pages, QWidget*& page);
    // "Сформувати" (`buildName`), the print button and "Закрити", each running its command.
    QHBoxLayout* commandButtons(const char* buildName, QPushButton* print, std::function<void()> build,
                                std::function<void()> printIt);
    // The fields of a scope of institutions: rows 0 to 3 of `grid` the read-only names of the
    // region, group, territory and institution (captioned "Область", "Група", "Територія" and
    // `institutionCaption`, spanning `span` columns), row 4 "Вибрати (Ctrl+F1)" and "Скинути"
    // (answered for the window to connect). `showScopeNames` fills the names of a scope.
    struct TScopeButtons {
        QPushButton* pick = nullptr;
        QPushButton* reset = nullptr;
    };
    TScopeButtons scopeFields(QGridLayout* grid, QLineEdit* (&names)[4], const QString& institutionCaption, int span);
    void showScopeNames(const TInstitutionScope& scope, QLineEdit* const (&fields)[4], QString (&names)[4]);
    // A result page: a bar of "Друк" (tool tip "Друк (F11)", named `printName`, running
    // `printGrid`) and the page's own print buttons after it, the grid below filling the page.
    void resultPage(QWidget* page, const char* printName, std::function<void()> printGrid,
                    std::initializer_list<QPushButton*> prints, QTableWidget* grid);
    // The warnings "Необхідно вибрати установу!" (the institution picker then opens) and
    // "Необхідно вказати дату звіту!"; false after one.
    bool conditionsGiven();
    // A period of two date fields: both well-formed and the end, when given, not before the
    // start (the error of CheckDatesOrder, the focus on the start); false after a message.
    bool periodGiven(TDateEdit* from, const QString& fromCaption, TDateEdit* to, const QString& toCaption);
    // Runs a print into a document: a print that made nothing is told as "Помилка під час
    // експорту звіту" unless the office layer has told its failure already; a cancel is no
    // failure. True when the document was made.
    bool printTold(const std::function<bool()>& print);
    // Enter (no modifier) in a field that is not a button moves on to the next control, as in
    // every report window; true when it did (the event accepted).
    bool enterMovesOn(QKeyEvent* e);
    // Enter (no modifier) while `grid` has the focus opens its current row by `open`; true when it
    // did (the event accepted).
    bool enterOpensRow(QKeyEvent* e, QTableWidget* grid, const std::function<void(int)>& open);
    // Runs `work` under the wait window the caller has laid out and shown, its first bar following
    // the progress `work` reports (answered false once the user cancelled); the window is closed
    // after it, also when it throws.
    static void runWithProgress(TWaitForm* wait, const std::function<void(const std::function<bool(int, int)>&)>& work);

    TInstitutionKey m_institution;
    QString m_institutionName;
    TDateEdit* m_reportDate;
    QLabel* m_institutionLabel;       // the institution's full name
    QComboBox* m_subdivision = nullptr;
    QToolButton* m_pickInstitution = nullptr;
    QVariant m_whole;
    bool m_scopeAllowed = false;

private:
    void fillSubdivisions();
};

} // namespace vc::lists
