#pragma once
// "Експорт інформації" by table: one check box per exportable table, grouped on pages; a checked
// table checks and locks the tables it refers to. The institution page restricts the registers to
// a region, group, territory or institution and chooses whether dictionary records with
// non-system codes (10000 and above, the ones an installation adds itself) go out. The register
// export by template drives this window: it checks the template's tables, hands over their
// columns' defaults and runs the export, with or without showing the window.
#include "core/keys/Keys.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/RegisterExport.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QMap>
#include <QSet>
#include <functional>

namespace vc::db {
class Database;
} // namespace vc::db

namespace vc::service {

class TGdbExportForm : public TFParentEd {
    Q_OBJECT
public:
    explicit TGdbExportForm(db::Database& database, QWidget* parent = nullptr);
    ~TGdbExportForm() override;

    QTabWidget* pcMain = nullptr;
    QWidget* tsInstitution = nullptr;
    QCheckBox* CheckBox1 = nullptr; // every dictionary
    QCheckBox* CheckBox2 = nullptr; // every register
    QCheckBox* CBExportPhoto = nullptr;
    QCheckBox* CBAllUstan = nullptr;
    QRadioButton* RBExportPrefix = nullptr;
    QRadioButton* RBNotExportPrefix = nullptr;
    QLineEdit* obl_nazva = nullptr;
    QLineEdit* grp_nazva = nullptr;
    QLineEdit* ter_nazva = nullptr;
    QLineEdit* ust_povna_nazva = nullptr;
    QPushButton* Button1 = nullptr; // "ОК" (F2)
    QPushButton* Button2 = nullptr;

    // The target archive; with showdialog off and a target given, neither the question nor the
    // save dialog is shown, nor the closing message box.
    QString expfile;
    bool showdialog = true;

    // The check box of a table (nullptr when the window offers none).
    QCheckBox* TableBox(const QString& table) const;
    // Checks a table's box as a click does (its masters checked and locked); false when the
    // window offers no box for it.
    bool CheckTable(const QString& table);
    // The columns of a checked table that go out as their defaults or empty.
    void SetTableTemplate(const TRegExportTable& table);

    // "ОК": writes the checked tables into the archive; true when written.
    bool Run();

    // The level picked through the institution register; "Скинути" clears it.
    bool SelectLevel();
    void ResetLevel();
    const TExportInstitution& Level() const { return m_level; }

    // The save dialog of the archive: false when cancelled, the chosen path in its argument.
    static std::function<bool(QString& path)>& FileChooser();

private:
    void boxClicked(const QString& table);
    void setGroup(const QStringList& tables, bool on);
    void readMetadata();
    QString primaryKeyCondition(const QString& table) const;

    db::Database& m_db;
    TTableReferences m_references;
    QMap<QString, QStringList> m_keys;   // table -> its integer primary-key columns
    QSet<QString> m_keyed;               // tables carrying the institution key
    QSet<QString> m_tables;              // tables of the database
    QSet<QString> m_visiting;
    QMap<QString, TRegExportTable> m_templates;
    TExportInstitution m_level;
};

} // namespace vc::service
