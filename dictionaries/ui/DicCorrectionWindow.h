#pragma once
// "Перекодування та корегування довідників": the correction of dictionaries, their recoding and
// the reference versions, on three pages. The services change the dictionaries of every user,
// so they run only with the administrator role, checked on the server; a user without it is
// asked for an administrator's credentials, which live only inside the second connection made
// with them (never in program-wide strings), and the connection is closed with the window.
#include "core/db/Forward.h"
#include "dictionaries/Correction.h"
#include "dictionaries/Recoding.h"
#include "dictionaries/ui/DicMarkList.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>
#include <memory>

namespace vc::dictionaries {

class TDicVersions;

class TFDicCor_Tuning : public TFParent {
    Q_OBJECT
public:
    // `db`: the connection to work on (the main one when null).
    explicit TFDicCor_Tuning(QWidget* parent = nullptr, db::Database* db = nullptr);
    ~TFDicCor_Tuning() override;

    // Opens the window from the menu: an administrator works at once. On the reference versions'
    // page SYSDBA works at once, a user of a local file on the file administrator's attachment,
    // and anyone else on a server is refused; on the other pages anyone else is asked
    // for an administrator's credentials first (refused or cancelled: the window does not open).
    // `page`: 0 correction, 1 recoding, 2 reference versions (kReferencePage).
    static constexpr int kReferencePage = 2;
    static void ShowWindow(QWidget* parent, int page = 0);
    QTabWidget* Pages() const { return m_tabs; }
    // The connection the services use (the user's, or the administrator's one).
    db::Database& Connection() const { return *m_db; }
    bool IsAdministrator() const { return m_admin; }

    // The pages' commands (the buttons call them; the tests drive them).
    // The dictionaries with their marks on the correction and on the recoding page.
    TDicMarkList* CorrectionList() const { return m_corList; }
    TDicMarkList* RecodeList() const { return m_recList; }
    QCheckBox* Option(const QString& name) const;
    QList<TCorrectionSheet> RunCorrection();
    // "Сформувати": the local records of every dictionary offered for correction, marked or
    // not; false when there were none (the user is told) or the output refused.
    bool RunLocalRecordsList();
    // The case options' radio buttons ("Автоматично", "По запиту у користувача").
    class QRadioButton* CaseAuto() const { return m_caseAuto; }
    class QRadioButton* CaseAsk() const { return m_caseAsk; }
    QLineEdit* OldCode(int i) const { return m_old[i]; }
    QLineEdit* NewCode(int i) const { return m_new[i]; }
    // The names of the picked records (masters first), shown beside the codes.
    QLineEdit* OldName() const { return m_oldName; }
    QLineEdit* NewName() const { return m_newName; }
    // Picks the old (or new) record of the current dictionary: in the dictionary's own list
    // window when it has one (one key column), else level by level (TRecodeRecordPicker).
    // `drive`, when given, runs on the window while it is shown modally (the tests choose
    // through it).
    bool PickRecord(bool oldSide, const std::function<void(QDialog*)>& drive = {});
    QLineEdit* RecodeFile() const { return m_recFile; }
    // The recoding protocol: kept in its file when the window closes ("Зберігати протокол
    // перекодування в файл"), added to the file ("Дописувати файл") or replacing it
    // ("Перезаписувати файл").
    QCheckBox* SaveProtocolBox() const { return m_saveProtocol; }
    QLineEdit* ProtocolFile() const { return m_protocolFile; }
    class QRadioButton* AppendProtocolButton() const { return m_appendProtocol; }
    class QRadioButton* OverwriteProtocolButton() const { return m_overwriteProtocol; }
    bool RunRecode();
    bool RunRecodeFromFile();
    // The reference-version page: the scripts with a tick each (column 0; the newer ones start
    // ticked), "Вибрані" runs the ticked scripts whatever their versions, "Всі" every script.
    QTableWidget* VersionGrid() const { return m_versions; }
    QCheckBox* VersionsSelectAll() const { return m_versionsAll; }
    QStringList ChosenVersions() const;
    bool RunVersions(bool all);

private:
    void buildCorrectionPage(QWidget* page);
    void buildRecodePage(QWidget* page);
    // The box " Список довідників, що потребують корегування " with its "Сформувати" button
    // (named `buttonName`), which runs RunLocalRecordsList.
    QWidget* localRecordsListBox(QWidget* parent, const char* buttonName);
    void buildVersionPage(QWidget* page);
    void fillLists();
    void recodeTableChanged();
    void updateCaseOptions();
    void fillVersions(TDicVersions* after = nullptr);
    void updateVersionsAll();
    TDicRecoder& recoder();

    db::Database* m_db;
    std::unique_ptr<db::Database> m_adminDb; // made with an administrator's credentials
    bool m_admin = false;
    QTabWidget* m_tabs;
    TDicMarkList* m_corList = nullptr;
    TDicMarkList* m_recList = nullptr;
    QList<QCheckBox*> m_options;
    class QRadioButton* m_caseAuto = nullptr;
    class QRadioButton* m_caseAsk = nullptr;
    QLineEdit* m_old[3] = {};
    QLineEdit* m_new[3] = {};
    QLineEdit* m_oldName = nullptr;
    QLineEdit* m_newName = nullptr;
    QStringList m_oldNames; // per key column, of the picked old record (while its codes stand)
    QStringList m_newNames;
    QList<qint64> m_oldPicked;
    QList<qint64> m_newPicked;
    QLineEdit* m_recFile = nullptr;
    QLineEdit* m_protocolFile = nullptr;
    class QRadioButton* m_appendProtocol = nullptr;
    class QRadioButton* m_overwriteProtocol = nullptr;
    QCheckBox* m_saveProtocol = nullptr;
    QCheckBox* m_overwriteNames = nullptr;
    QTableWidget* m_versions = nullptr;
    QCheckBox* m_versionsAll = nullptr;
    std::unique_ptr<TDicRecoder> m_recoder;
};

// Attaches to the database of `base` with the given credentials and the role POWERADMIN; the
// attachment, or null (with the reason) when it fails or the server does not grant the role.
std::unique_ptr<db::Database> AttachAsAdministrator(const db::Database& base, const QString& user,
                                                   const QString& password, QString* error);

} // namespace vc::dictionaries
