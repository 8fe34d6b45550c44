#pragma once

#include "core/objects/Singleton.h"

#include <QMutex>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

namespace vc {

class IniFile;

// The program's typed settings, kept in KeyReg.ini in the work folder. The order is the one
// of the settings table (ordinals 0 to 90); other parts of the program name a setting by its
// member.
enum class TIniSetting : int {
    isDebugMode,
    isAllowCheat,
    isGbakPeriod,
    isDocPath,
    isGridColor,
    isRegKadrStartup,
    isAddMistoSelo,
    isMenuXPStyle,
    isTextOnToolBar,
    isNewTextOnToolBar,
    isGetSpecForAttest,
    isGetUstanSort,
    isCalculateAttestTerm,
    isShtatFilterOnFreeRates,
    isShtatFilterOnTipMedPrac,
    isAdjustmentBeforeEtalon,
    isAdjustmentAfterUpdate,
    isEtalonQueryBoxAfterUpdate,
    isAdjustmentAfterImport,
    isCanEditNakazRecords,
    isStartShowBaseDiscrepancy,
    isPrintApplication,
    isShowTab_REG_RODYNA,
    isShowTab_REG_KADR_KATEG,
    isShowTab_REG_KADR_OPL,
    isShowTab_REG_KADR_VIDP,
    isShowTab_REG_KADR_NEPRAC,
    isShowTab_REG_KADR_GOL,
    isShowTab_REG_KADR_DERG,
    isShowTab_REG_KADR_VIYSK,
    isShowTab_REG_KADR_LICENS,
    isShowTab_REG_KADR_NAGOROD,
    isShowTab_REG_KADR_VCHEN,
    isShowTab_REG_KADR_VIBIR,
    isShowTab_REG_KADR_MOVA,
    isShowTab_REG_KADR_PRIZV,
    isVerifyIdentNumber,
    isBackupDir,
    isExportDir,
    isLastBackupFileDir,
    isPrintGrouping,
    isDentalInstruction,
    isDbPath,
    isConsiderManualConfiguration,
    isConsiderEducationSpecInF17T1001,
    isWorkstationId,
    isEnableRemoteDepartment,
    vlRoundSalaryMethod,
    vlRoundBonusesMethod,
    vlSeniorityBonus3,
    vlSeniorityBonus10,
    vlSeniorityBonus20,
    vlCategoryBonusH,
    vlCategoryBonus1,
    vlCategoryBonus2,
    vlVacanciesCalculatingMethod,
    vlCategoryBonusHMainNurse,
    vlCategoryBonus1MainNurse,
    vlCategoryBonus2MainNurse,
    isVerifyPhone,
    vl4OthersVacanciesCalculatingMethod,
    isAutoShowHelp,
    vl4TempVacanciesCalculatingMethod,
    isArcWithPassword,
    dLastPaymentRecalc,
    vlDriverBonusEx3,
    vlDriverBonusEx10,
    vlDriverBonusEx20,
    bBySubdivision,
    bSubdivisionInfo,
    bPhonesShowType,
    bUseSettingWorkerHomePhone,
    bUseSettingWorkerPhone,
    bUseSettingStaffPhone,
    bSeparatePhones,
    bShowWorkerWithEmptyPhones,
    bByInstitution,
    bInstitutionInfo,
    isUstanRateVerify,
    vlLanguage,
    isExportWorker,
    isDbInAppDir,
    isEncrypt,
    isVacationByPost,
    isShowTab_REG_IMAGES,
    isFreeJoinRate,
    isAppMessages,
    isShowNotes,
    vlMinDoctorSalary,
    vlMinMidleSalary,
    vlMasterExport,
    // Secrets the program once carried in its code: the server administrator's password for
    // local administrative work and the key handed to the database-encryption kit (48
    // hexadecimal digits). Never logged, never put on a command line.
    isSysdbaPassword,
    isEncryptionKey,
    // The three-digit code the user types to confirm deleting an institution or a subdivision
    // (a confirmation against slips, not a protection: rights go through roles).
    vlDeleteCode,
    // The user name that, with the POWERADMIN role, opens the administrative menu entries.
    isAdminUserName,
    // The codes other users type to switch the settings window's protected switches.
    vlSystemCodesAccess,
    vlPrefixedCodesAccess,
    vlMasterExportAccess,
    vlRemoteDepartmentAccess,
};

inline constexpr int TIniSettingCount = 99;

// How a setting's text is read:
// - dtBoolean: true when the trimmed text is "1";
// - dtTrueBoolean: true when the trimmed text is "TRUE" in any letter case;
// - dtNotBoolean: true when the trimmed text is "0" (a yes/no list stores the position of the
//   chosen item, 0 being "так");
// - dtInteger: a 32-bit integer (decimal, "$1F" or "0x1F");
// - dtDouble: a number with the point as the decimal separator;
// - dtString: the text as the file gives it.
// A missing key reads as the default text by the same rule; an integer or number that does
// not convert reads as the default.
enum class TSettingType { dtBoolean, dtTrueBoolean, dtNotBoolean, dtInteger, dtDouble, dtString };

// One row of the settings table.
struct TSettingDef {
    TIniSetting setting;
    const char *name; // the member's name
    const char *file;
    const char *section;
    const char *key;
    const char *defaultText;
    TSettingType type;
};

// The settings table: every setting with its file, section, key, default text and type, in
// the order of TIniSetting.
const std::array<TSettingDef, TIniSettingCount> &settingTable();
const TSettingDef &settingDef(TIniSetting setting);

// The value of a setting of `type` whose key holds `text` (nullopt: the key is missing). False
// in *ok when neither the text nor the default converts; the result is then invalid.
QVariant parseSettingText(TSettingType type, const std::optional<QString> &text,
                          const QString &defaultText, bool *ok = nullptr);

// The text that stores `value` in a setting of `type`, chosen so that reading it back gives
// the same meaning: a Boolean is "1"/"0" for dtBoolean, "0"/"1" for dtNotBoolean (0 = yes) and
// "True"/"False" otherwise; an integer its digits; a number its text with the point; a date
// "dd.MM.yyyy"; a text itself; a null value the empty text.
QString settingTextFor(TSettingType type, const QVariant &value);

// The single typed access point to the settings, reached through TSettings::GetInstance().
// Each setting is read from its file the first time it is asked for and kept afterwards; a
// change is written through at once.
//
// Values: dtBoolean, dtTrueBoolean and dtNotBoolean settings are bool, dtInteger int,
// dtDouble double and dtString QString. A setting not read yet holds the integer 0.
//
// The members take the instance's lock; making and destroying the instance is for the main
// thread.
class TSettings : public TGetInstance<TSettings> {
public:
    // Only GetInstance() may construct: anything else raises SingletonAccessError
    // ("Доступ до класу TSettings можливий лише через GetInstance").
    TSettings();
    ~TSettings() override;
    // Destroys the single instance (when there is one); a later GetInstance makes a new one.
    static void Destroy() { FreeInstance(); }

    // The cached value, reading the setting from its file when it has not been read yet.
    QVariant GetValue(TIniSetting setting);
    // Writes the value's text (settingTextFor) to the setting's file at once and caches the
    // value that text reads back as; the setting is not read from the file again (until
    // ReAssign). False (and a log entry) when the file could not be written; the cache holds
    // the new value anyway.
    bool SetValue(TIniSetting setting, const QVariant &value);
    // SetValue with the empty text.
    bool ClearValue(TIniSetting setting);
    // Reads the setting from its file again.
    void ReAssign(TIniSetting setting);
    // True once the setting has been read from its file or set.
    bool IsAssigned(TIniSetting setting) const;

    // GetValue converted.
    bool boolValue(TIniSetting setting) { return GetValue(setting).toBool(); }
    int intValue(TIniSetting setting) { return GetValue(setting).toInt(); }
    double doubleValue(TIniSetting setting) { return GetValue(setting).toDouble(); }
    QString stringValue(TIniSetting setting) { return GetValue(setting).toString(); }

    // The full name of the setting's file (the work folder followed by the row's file name).
    static QString FilePath(TIniSetting setting);

private:
    bool readSetting(int index);
    IniFile &iniFile(const QString &path);

    mutable QMutex m_mutex;
    std::array<bool, TIniSettingCount> m_assigned{};
    std::array<QVariant, TIniSettingCount> m_values;
    std::unique_ptr<IniFile> m_ini; // the last file used (every row names KeyReg.ini)
};

// The block of new record identifiers this workstation may use: the setting isWorkstationId
// minus 1 when it is 2 or more, else 0.
int GetWorkstationRangeIndex();

} // namespace vc
