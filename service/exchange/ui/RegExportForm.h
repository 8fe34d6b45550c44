#pragma once
// "Настройка експорту реєстру": which register tables, and which of their columns, go into an
// export of the registers. The choice is the tick of the table and column dictionaries (with a
// default value per column, exported instead of a mandatory column left unticked); it is checked,
// saved as a template file, loaded again, and exported through the template register exporter.
// Key columns are not listed: they are ticked with their table and always exported.
#include "service/exchange/RegisterExport.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>

namespace vc::db {
class Database;
} // namespace vc::db

namespace vc::service {

class TGdbExportForm;

// One finding of the check.
struct TRegExportCheck {
    QString table;
    QString text;
    int type = 0; // 0 error, 1 warning
};

class TFormRegExport : public TFParentEd {
    Q_OBJECT
public:
    explicit TFormRegExport(db::Database& database, QWidget* parent = nullptr);
    ~TFormRegExport() override;

    QTableWidget* grdTables = nullptr;
    QTableWidget* grdFields = nullptr;
    QCheckBox* cbAllTables = nullptr;
    QCheckBox* cbAllFields = nullptr;
    QLabel* lTemplate = nullptr;

    // Space on the current table or column: its tick flipped (a column ticked ticks its table).
    void ToggleTable();
    void ToggleField();
    // "Очистка шаблону".
    void ClearTemplate();
    // The ticked tables and their columns checked.
    QList<TRegExportCheck> Check();
    // Writes the ticks as a template file; true when written.
    bool SaveTemplate(const QString& path);
    // Reads a template file into the ticks; true when it named a listed table.
    bool LoadTemplate(const QString& path);
    // Exports the ticked tables into the archive through the exporter window, not shown; true
    // when written. A ticked table the exporter does not offer is logged and left out.
    bool Export(const QString& path);
    // "Експортувати": the exporter window shown with the ticked tables checked; the user chooses
    // the institutions and the dictionary records and starts it.
    void ExportShown();

    // The file names the user chooses (tests replace them): save (template or archive) and open.
    static std::function<QString(QWidget*, const QString& title, const QString& filter)>& SaveChooser();
    static std::function<QString(QWidget*, const QString& title, const QString& filter)>& OpenChooser();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Field {
        int id = 0;
        QString name, title, defvalue;
        bool ticked = false, mandatory = false;
        int type = 0;
        QString effectiveDefault() const;
    };
    struct Table {
        int id = 0;
        QString name, title;
        bool ticked = false;
    };
    void reload(int tableId = -1, int fieldId = -1);
    void loadFields();
    QList<Field> fieldsOf(const Table& t);
    QStringList keyColumns(const QString& table);
    void setTableTick(const Table& t, bool on);
    void writeField(int tableId, const Field& f);
    void runSql(const QString& sql, const QVariantMap& params = {});
    void showReport(const QList<TRegExportCheck>& rows);
    void tickMandatory(bool currentOnly);
    int currentTable() const;
    QList<TRegExportTable> templateTables(bool forExport);
    bool prepareExporter(TGdbExportForm& exporter);

    db::Database& m_db;
    QList<Table> m_tables;
    QList<Field> m_fields;
    QString m_yearStart;
    bool m_shown = false;
    bool m_filling = false;
};

} // namespace vc::service
