#pragma once
// The reports over a scope of institutions (a region, group, territory or one institution, or
// the whole database) on a date: the conditions page with the scope's names, "Вибрати (Ctrl+F1)"
// and "Скинути", "Станом на:", "Сформувати" (F2) and "Скасувати" (Esc); the result page with its
// grid (zeros blank, sorted by a title click) and the print into the report's template (F11).
// "Довідка про склад військовозобов'язаних" (TListOfMilitaryPersons) and the database formation
// report (TZvitDatabaseFormation) are two.

#include "reports/lists/DatabaseFormation.h"
#include "reports/lists/MilitaryPersons.h"
#include "reports/lists/ui/ReportConditions.h"
#include "shell/widgets/WidgetClasses.h"

#include <QVariantList>

namespace vc::lists {

class TScopeReportForm : public TReportConditionsForm {
    Q_OBJECT
public:
    // "Сформувати": false when refused (no date) or failed.
    bool Build();
    // "Друк звіту": the result into the template; false when nothing was made.
    bool PrintReport();
    const QList<QVariantList>& Rows() const { return m_rows; }
    TInstitutionScope Scope() const { return m_scope; }
    QTabWidget* Pages() const { return m_pages; }
    QTableWidget* Grid() const { return m_grid; }

protected:
    struct Column {
        const char* field;
        QString title;
    };
    TScopeReportForm(const QString& caption, const QString& resultCaption, QList<Column> columns,
                     QWidget* parent);
    // The result lines in the columns' order.
    virtual QList<QVariantList> Count(db::Database& database) = 0;
    // The template, its first data row and the line under the table (empty: none).
    virtual QString TemplateName() const = 0;
    virtual int FirstDataRow() const = 0;
    virtual QString Footer() { return {}; }
    // What F11 on the result page presses.
    virtual void PrintOnF11() { PrintReport(); }
    // Extra print buttons of a report, beside "Друк звіту".
    QHBoxLayout* m_resultBar = nullptr;

    void keyPressEvent(QKeyEvent* e) override;
    void showRows();
    QString m_names[4]; // region, group, territory, institution

private:
    void pickScope();
    void resetScope();
    void setScope(const TInstitutionScope& scope);
    void sortBy(int column);

    QList<Column> m_columns;
    TInstitutionScope m_scope;
    QLineEdit* m_nameEdits[4] = {};
    QTabWidget* m_pages = nullptr;
    QWidget* m_resultTab = nullptr;
    QTableWidget* m_grid = nullptr;
    QList<QVariantList> m_rows;
    int m_sortColumn = 0;
    bool m_ascending = true;
};

// "Довідка про склад військовозобов'язаних", printed into "military_persons.xlt" from row 13.
class TListOfMilitaryPersons : public TScopeReportForm {
    Q_OBJECT
public:
    explicit TListOfMilitaryPersons(QWidget* parent = nullptr);

protected:
    QList<QVariantList> Count(db::Database& database) override;
    QString TemplateName() const override { return QStringLiteral("military_persons.xlt"); }
    int FirstDataRow() const override { return 13; }
};

// The database formation report: printed into "suprovid.xlt" from row 12 with the head's
// signature under the table; "Друк таблиці" (F11) prints the grid alone.
class TZvitDatabaseFormation : public TScopeReportForm {
    Q_OBJECT
public:
    explicit TZvitDatabaseFormation(QWidget* parent = nullptr);
    // "Друк таблиці": the grid into a spreadsheet.
    bool PrintTable();

protected:
    QList<QVariantList> Count(db::Database& database) override;
    QString TemplateName() const override { return QStringLiteral("suprovid.xlt"); }
    int FirstDataRow() const override { return 12; }
    QString Footer() override;
    void PrintOnF11() override { PrintTable(); }
};

} // namespace vc::lists
