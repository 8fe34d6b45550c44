#pragma once
// "Експорт інформації": the full exchange export. What to export (whole registers and
// dictionaries, a hand-picked table list, or the registers of chosen institutions), the optional
// table groups, the personal data, the archive and its password for this exchange.
#include "core/keys/Keys.h"
#include "service/exchange/DbExport.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <memory>
#include <optional>

namespace vc::db {
class Database;
} // namespace vc::db

namespace vc::service {

class TFDbExport : public TFParentEd {
    Q_OBJECT
public:
    explicit TFDbExport(db::Database& database, QWidget* parent = nullptr);
    ~TFDbExport() override;

    QTabWidget* pcExportMode = nullptr;
    QCheckBox* cbDictionary = nullptr;
    QCheckBox* cbRegistry = nullptr;
    QListWidget* lvDictionary = nullptr;
    QListWidget* lvRegistry = nullptr;
    QCheckBox* cbInstittutionGrid = nullptr;
    QLabel* lCount = nullptr;
    QListWidget* grdInstitution = nullptr;
    QCheckBox* cbAllInstitution = nullptr;
    QLineEdit* eRegion = nullptr;
    QLineEdit* eGroup = nullptr;
    QLineEdit* eTerritory = nullptr;
    QLineEdit* eInstitution = nullptr;
    QLineEdit* eFilePath = nullptr;
    QLineEdit* ePassword = nullptr;
    QCheckBox* cbVacation = nullptr;
    QCheckBox* cbPersonnelPhoto = nullptr;
    QCheckBox* cbPersonnelInfo = nullptr;
    QCheckBox* cbPayment = nullptr;
    QCheckBox* cbOrder = nullptr;
    QCheckBox* cbMilitary = nullptr;
    QCheckBox* cbAdditionalDirectory = nullptr;
    QCheckBox* cbSchedule = nullptr;

    TDbExport& Engine() { return *m_engine; }
    // Runs the export as "Виконати" does; true when the archive was written.
    bool Run();

    // The level picked through the institution register (its selection mode by default): the
    // chosen region, group, territory and institution, -1 below the chosen node; false: cancelled.
    static std::function<bool(TInstitutionKey& key)>& LevelChooser();
    // The level picked with LevelChooser from the given one; nothing when cancelled or no region.
    static std::optional<TExportInstitution> ChooseLevel(const TExportInstitution& current);
    // The names of a level's region, group and territory and the institution's full name, as the
    // institution register shows them; empty below the level.
    struct TLevelNames {
        QString region, group, territory, institution;
    };
    static TLevelNames LevelNames(db::Database& database, const TExportInstitution& level);
    // "Вибрати" and "Скинути" of the level.
    bool SelectLevel();
    void ResetLevel();
    const TExportInstitution& Level() const { return m_level; }

    // The file chooser behind "..." (a save dialog by default).
    static std::function<QString(QWidget* parent, const QString& current)>& FileChooser();

private:
    void fillLists();
    void itemClicked(QListWidgetItem* item);
    void applyOptions();

    db::Database& m_db;
    std::unique_ptr<TDbExport> m_engine;
    bool m_filling = false;
    TExportInstitution m_level;
};

} // namespace vc::service
