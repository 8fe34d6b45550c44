#pragma once
// "Універсальний звіт": 28 tabs of criteria over the institution, staff-schedule and personnel
// registers and a results tab. The ticks and values live in the criteria matrix while the user
// moves between tabs; a tab's frame of criterion controls exists only while its tab is shown.
// F12 runs the selection, F9 resets the conditions, F11 prints the result; saved definitions are
// kept by "Зберегти" and "Завантажити".
#include "reports/universal/Selection.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <QMap>
#include <QPointer>

namespace vc {
class TCheckFrame;
}

namespace vc::universal {

class TUnivers_Sel : public TFParent {
    Q_OBJECT
public:
    explicit TUnivers_Sel(QWidget* parent = nullptr);
    ~TUnivers_Sel() override;

    // The matrix of the subsystem (lives for the program run; reset when a window is created).
    static Matrix& SharedMatrix();

    QTabWidget* Pages() const { return m_pages; }
    QTableWidget* Grid() const { return m_grid; }
    QLabel* CountLabel() const { return m_count; }
    // Shows a data tab (2 to 29) or the results (1).
    void ShowTab(int tab);
    int CurrentTab() const;
    // The criterion control of the shown frame by its name ("CheckComboBox4_35"), else nullptr.
    TCheckFrame* Criterion(const QString& name) const;
    // The window's option boxes: "вибрати останній запис", "додавати "%" до умов", "вибирати
    // лише ті записи по яким занесено дані в закладках".
    QCheckBox* LastRecordBox() const { return m_checkLast; }
    QCheckBox* PercentBox() const { return m_checkPercent; }
    QCheckBox* OnlyWithDataBox() const { return m_checkData; }

    // F12: builds and runs the selection; false when nothing was run (nothing ticked, refused).
    bool RunSelection();
    // F9 after the question: clears every condition.
    void ResetConditions();
    // F11: the result into the office program.
    bool Print();
    // "Експорт": the institutions, staff rows, subdivisions and workers the selection reaches,
    // with every record of those workers, into an exchange file.
    bool Export();
    // "Зберегти": the definition under a name asked for (or given, for a caller that has one).
    bool SaveDefinition(const QString& name = {});
    // "Завантажити": a saved definition chosen in the list (or given), then run.
    bool LoadDefinition(int id = -1);
    // Double click or Enter on a result row: an institution row opens the institutions register
    // on that institution; a worker row the worker's personnel card, and after a change the
    // selection runs again, on the same worker.
    bool OpenRow();
    // Sorts the result in memory on the columns (0-based, the hidden keys counted), each in its
    // own direction; the sort stays while the selection runs again. A click on a column title
    // sorts on that column (again: the other way), Ctrl+click adds it to the sort columns.
    void SortResult(const QList<QPair<int, bool>>& columns);
    const QList<QPair<int, bool>>& ResultSort() const { return m_sort; }
    // The statement of the last run.
    const Selection& LastSelection() const { return m_selection; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildFrame(int tab);
    void frameToMatrix();
    void matrixToFrame();
    void freeFrame();
    // the typed dates and numbers of the live tab, and the ranges in order; false after a message
    bool validateRanges();
    void tabChanged(int index);
    void updateTabCaption(int tab);
    void fillList(TCheckFrame* frame, const CriterionRow& row);
    void fillFromQuery(QComboBox* combo, const QString& query);
    void pickStatus(const CriterionRow& row, TCheckFrame* frame);
    // The dictionary picker of a criterion control: its choice into the control's value.
    void pickFromDictionary(const QString& control);
    void pickSubdivisions(TCheckFrame* frame);
    void showResult(QList<QVariantList> rows, int columnCount);
    void fillGrid();
    void titleClicked(int column);
    SelectionLookups lookups();

    QTabWidget* m_pages = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_count = nullptr;
    QCheckBox* m_checkLast = nullptr;
    QCheckBox* m_checkPercent = nullptr;
    QCheckBox* m_checkData = nullptr;
    QMap<int, QWidget*> m_pageOf; // tab number -> page
    int m_frameTab = 0;
    QPointer<QWidget> m_frame;
    QMap<QString, TCheckFrame*> m_controls;
    QHash<QString, QStringList> m_lists; // the values of each list query, read once
    Selection m_selection;
    QList<QVariantList> m_rows; // the result, in the order shown
    int m_columnCount = 0;
    QList<QPair<int, bool>> m_sort; // the sort columns, ascending or not
    bool m_changing = false;
    int m_previousIndex = -1;
};

} // namespace vc::universal
