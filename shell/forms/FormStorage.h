#pragma once
// Stored window layouts: a window's size and place, the check states it names (tool bar on,
// filter panel on, "авто") and the column layout of its grids (order, widths, hidden columns)
// live in the layout file, in the section named after the window (the grids in "<window>\<grid>").
// They are read when the window is first shown and written when it is hidden.
#include "shell/widgets/WidgetClasses.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QObject;

namespace vc {

class IniFile;

class TFormStorage {
public:
    // The layout file: "jvVellumCare.ini" in the work folder, unless set otherwise.
    static QString LayoutFilePath();
    static void SetLayoutFilePath(const QString& path); // empty: the default

    explicit TFormStorage(QWidget* form);
    ~TFormStorage();

    // The key of a grid column in the file (its field name); the default key is the header text.
    using ColumnKey = std::function<QString(int logicalColumn)>;
    void AddGrid(QTableView* grid, ColumnKey key = {});
    // An action or a check box whose checked state is kept (under its objectName).
    void AddCheckable(QObject* object);
    // A value kept under a key of its own (for example "RxDBGrid2.Height"): `get` gives the text
    // to write, `set` takes the text read back.
    void AddValue(const QString& key, std::function<QString()> get, std::function<void(const QString&)> set);
    // Check states kept as "<objectName>.Checked" instead of the bare objectName.
    void SetCheckedSuffix(bool on) { m_checkedSuffix = on; }
    // The file of this window's layout; empty: LayoutFilePath().
    void SetFilePath(const QString& path) { m_filePath = path; }
    QString FilePath() const { return m_filePath.isEmpty() ? LayoutFilePath() : m_filePath; }
    // Whether the window's size and place are kept (true by default).
    void SetStorePlacement(bool on) { m_placement = on; }

    // The section of the window: its objectName.
    QString Section() const;
    void RestoreFormPlacement();
    void SaveFormPlacement();
    bool IsRestored() const { return m_restored; }
    // The restore found the user's size of the window.
    bool IsSizeRestored() const { return m_sizeRestored; }

private:
    void restoreGrid(IniFile& ini, QTableView* grid, const ColumnKey& key);
    void saveGrid(IniFile& ini, QTableView* grid, const ColumnKey& key);

    QPointer<QWidget> m_form;
    struct Grid {
        QPointer<QTableView> view;
        ColumnKey key;
    };
    QList<Grid> m_grids;
    QList<QPointer<QObject>> m_checkables;
    struct Value {
        QString key;
        std::function<QString()> get;
        std::function<void(const QString&)> set;
    };
    QList<Value> m_values;
    QString m_filePath;
    bool m_checkedSuffix = false;
    bool m_placement = true;
    bool m_restored = false;
    bool m_sizeRestored = false;
};

} // namespace vc
