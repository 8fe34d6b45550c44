#pragma once
// The window "Експорт у формат терволку": a report's result into the dBase table of the regional
// statistics program (the export itself is ExportTervolk). The user gives the report year, the
// cut ("Розріз"), the levels written into the records (region, group, territory, institution and
// subdivision, each with its own code box "Перекодування" that replaces the id when ticked), the
// table version (with or without the subdivision column), the folder and whether the records are
// added to the file or replace it. The folder and the version are kept between runs.

#include "core/keys/Keys.h"
#include "reports/engine/TervolkExport.h"
#include "reports/output/ListTable.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::reports {

class TTervolkExportForm : public TFParent {
    Q_OBJECT
public:
    // The levels: region, group, territory, institution, subdivision.
    enum TLevel { Region, Group, Territory, Institution, Subdivision, LevelCount };

    // `code` is the form's table name ("F201100"); `at` the report's institution (parts of -1 or
    // 0 are not chosen) with its subdivision (-1: none); `grid` the result as shown.
    TTervolkExportForm(const QString& code, const TSubdivisionKey& at, QTableWidget* grid, QWidget* parent = nullptr);
    // The same for rows taken elsewhere: `levels` the levels written into the records (parts of -1
    // or 0 are not chosen), `subdivision` the one subdivision picked (-1: none), `rows` the result's
    // rows with `figureCount` figure columns.
    TTervolkExportForm(const QString& code, const TInstitutionKey& levels, const TSubdivisionKey& subdivision,
                       const QList<TTervolkRow>& rows, int figureCount, QWidget* parent = nullptr);

    // Opens the window modally for one export.
    static void ShowExport(const QString& code, const TSubdivisionKey& at, QTableWidget* grid, QWidget* parent);

    // "Зберегти": true when the file was written (the user told in every case).
    bool Export();

    // The rows of the grid as the export takes them: the second visible column is the row number,
    // the columns after it the figures.
    static QList<TTervolkRow> GridRows(QTableWidget* grid, int* figureCount);
    // The same over a result table: its visible fields in order, the second the row number.
    static QList<TTervolkRow> TableRows(const TReportTable& table, int* figureCount);

    QLineEdit* Year() const { return m_year; }
    QComboBox* Cuts() const { return m_cuts; }
    QLineEdit* CutNumber() const { return m_cutNumber; }
    QLineEdit* LevelId(int level) const { return m_ids[level]; }
    QLineEdit* LevelName(int level) const { return m_names[level]; }
    QCheckBox* Recode(int level) const { return m_recode[level]; }
    QLineEdit* Code(int level) const { return m_codes[level]; }
    QCheckBox* NewVersion() const { return m_newVersion; }
    QLineEdit* Folder() const { return m_folder; }
    QRadioButton* Overwrite() const { return m_overwrite; }
    QRadioButton* Append() const { return m_append; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fillCuts();
    void setLevels(const TInstitutionKey& key);
    void setSubdivision(int id, const QString& name);
    void chooseInstitution();
    void clearLevels();
    void chooseSubdivision();
    void versionChanged();
    void cutChosen(int index);
    void cutTyped(const QString& text);

    QString m_code;
    QList<TTervolkRow> m_rows;
    int m_figureCount = 0;
    TInstitutionKey m_institution;
    QLineEdit* m_year;
    QComboBox* m_cuts;
    QLineEdit* m_cutNumber;
    QLineEdit* m_ids[LevelCount];
    QLineEdit* m_names[LevelCount];
    QCheckBox* m_recode[LevelCount];
    QLineEdit* m_codes[LevelCount];
    QToolButton* m_pickSubdivision;
    QToolButton* m_clearSubdivision;
    QCheckBox* m_newVersion;
    QLineEdit* m_folder;
    QRadioButton* m_overwrite;
    QRadioButton* m_append;
    QPushButton* m_save;
};

} // namespace vc::reports
