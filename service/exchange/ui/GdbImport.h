#pragma once
// "Імпорт інформації": an exchange archive of another installation opened (with this exchange's
// password), its tables chosen, then imported (appended, or updated and appended) in one
// transaction, or compared with the database into a spreadsheet; the protocol, the rows the
// import could not take and the institutions met shown after.
#include "service/exchange/DbImport.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <memory>

namespace vc::db {
class Database;
} // namespace vc::db

namespace vc::service {

class TGdbImport : public TFParentEd {
    Q_OBJECT
public:
    explicit TGdbImport(db::Database& database, QWidget* parent = nullptr);
    ~TGdbImport() override;

    QTabWidget* pcMain = nullptr;
    QLineEdit* eInputFile = nullptr;
    QLineEdit* ePassword = nullptr;
    QCheckBox* cbNotInDb = nullptr;
    QCheckBox* cbNotInInputFile = nullptr;
    QCheckBox* cbDifferences = nullptr;
    QCheckBox* cbCaseSensitive = nullptr;
    QCheckBox* cbClearInstitution = nullptr;
    QCheckBox* cbEmptyTerritories = nullptr;
    QCheckBox* cbRecodeDictionaries = nullptr;
    QPushButton* sbExportProtocol = nullptr;
    QButtonGroup* rgImportMode = nullptr;
    QButtonGroup* rgViewMode = nullptr;
    QTableWidget* grdTable = nullptr;
    QCheckBox* cbSelectAll = nullptr;
    QPushButton* bOk = nullptr;
    QTableWidget* grdProtocol = nullptr;
    QTableWidget* grdIssues = nullptr;
    QTableWidget* grdInstitutions = nullptr;

    TDbImport& Engine() { return *m_engine; }
    // Opens the archive named in the edit; false (told) when it is refused.
    bool OpenArchive();
    // "Виконати": the import or the comparison; true when it was done.
    bool Run();
    // Several archives imported one after another (updated and appended, every table), each
    // told when it cannot be opened; the protocol gets each archive's heading and tables.
    bool ImportFiles(const QStringList& files);
    // "Друк" (F11): the institutions when their grid has the focus and rows, else the protocol,
    // to the spreadsheet.
    bool PrintProtocol();
    // Where the comparison's spreadsheet was written by the last run (empty: none).
    QString ComparisonFile() const { return m_comparisonFile; }

    // The archives the user chooses (one or several; none: cancelled).
    static std::function<QStringList(QWidget* parent, const QString& current)>& FileChooser();
    // Opens the comparison's spreadsheet (the desktop's program by default).
    static std::function<void(const QString& path)>& ShowSpreadsheet();

private:
    void showTables();
    void showProtocol();
    void modeChanged();
    bool execute(const QString& file);
    void tellSuccess(const QStringList& mismatches);

    db::Database& m_db;
    std::unique_ptr<TDbImport> m_engine;
    QString m_comparisonFile;
    bool m_filling = false;
};

} // namespace vc::service
