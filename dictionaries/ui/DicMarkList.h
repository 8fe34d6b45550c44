#pragma once
// The list of dictionaries with marks of the correction and the recoding pages. The marks are
// the database's: a column of DIC_TABLES (1 marked, NULL not), written and committed at each
// toggle, so that a mark survives a reopening of the list; opening the page clears them all.
// Space or a double click toggles the current row; the check box above the list marks every
// dictionary or none. Two columns: the narrow mark and "Назва таблиці", as wide as the grid
// but for 40 pixels.
#include "core/db/Forward.h"
#include "shell/widgets/WidgetClasses.h"

#include <QWidget>

namespace vc::dictionaries {

class TDicMarkList : public QWidget {
    Q_OBJECT
public:
    enum class TKind {
        Correction, // DIC_TABLES.ISSELECT1, the dictionaries offered for correction
        Recoding,   // DIC_TABLES.ISSELECT, the dictionaries offered for recoding
    };
    TDicMarkList(db::Database& db, TKind kind, QWidget* parent = nullptr);

    // Clears every mark (committed) and reads the list, the wait window showing meanwhile unless
    // it or the progress window already shows.
    void Open();
    // Reads the list again, staying on the current dictionary.
    void Reload();

    QTableWidget* Grid() const { return m_grid; }
    QCheckBox* SelectAll() const { return m_all; }
    int Count() const;
    // The table (upper case) of a row and of the current row; empty when none.
    QString TableAt(int row) const;
    QString CurrentTable() const;
    bool SetCurrentTable(const QString& table);
    bool IsMarked(int row) const;
    // The marked tables in list order.
    QStringList MarkedTables() const;
    // Whether the correction takes the case rules of the row's dictionary only when asked
    // (ISCASERECODE other than 1, shown on blue).
    bool IsCaseOnRequest(int row) const;

    // Toggles the mark of the current row; false when the list is empty.
    bool ToggleCurrent();
    // Marks every dictionary of DIC_TABLES (or none).
    void MarkAll(bool on);

signals:
    void currentTableChanged(const QString& table);
    void marksChanged(int marked);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QString markColumn() const;
    void write(const QString& sql, int id = 0, bool withValue = false, const QVariant& value = {});
    void fill(const QString& keepTable);
    void updateSelectAll();
    void layoutColumns();

    db::Database& m_db;
    TKind m_kind;
    QCheckBox* m_all;
    QTableWidget* m_grid;
};

} // namespace vc::dictionaries
