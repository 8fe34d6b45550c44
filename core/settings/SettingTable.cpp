#include "core/settings/Settings.h"

namespace vc {

namespace {

using S = TIniSetting;
using T = TSettingType;
constexpr const char *K = "KeyReg.ini";

// file, section, key, default text and type of every setting, in the order of TIniSetting
constexpr std::array<TSettingDef, TIniSettingCount> kSettings{{
    {S::isDebugMode, "isDebugMode", K, "TPrgTuning", "Debug_Mode", "0", T::dtBoolean},
    {S::isAllowCheat, "isAllowCheat", K, "TPrgTuning", "Allow_Cheat", "0", T::dtBoolean},
    {S::isGbakPeriod, "isGbakPeriod", K, "TPrgTuning", "GBAK_PERIOD_Text", "7", T::dtInteger},
    {S::isDocPath, "isDocPath", K, "TPrgTuning", "DOC_PATH_Text", "", T::dtString},
    {S::isGridColor, "isGridColor", K, "TPrgTuning", "ZEBRA_ItemIndex", "7", T::dtInteger},
    {S::isRegKadrStartup, "isRegKadrStartup", K, "TPrgTuning", "KADR_START_ItemIndex", "1", T::dtNotBoolean},
    {S::isAddMistoSelo, "isAddMistoSelo", K, "TPrgTuning", "MISTO_SELO_ItemIndex", "0", T::dtNotBoolean},
    {S::isMenuXPStyle, "isMenuXPStyle", K, "TPrgTuning", "isXP_ItemIndex", "0", T::dtNotBoolean},
    {S::isTextOnToolBar, "isTextOnToolBar", K, "TPrgTuning", "isText_ItemIndex", "0", T::dtNotBoolean},
    {S::isNewTextOnToolBar, "isNewTextOnToolBar", K, "TPrgTuning", "isNewText_ItemIndex", "0", T::dtNotBoolean},
    {S::isGetSpecForAttest, "isGetSpecForAttest", K, "TPrgTuning", "ZVIT_ATTEST_ItemIndex", "1", T::dtNotBoolean},
    {S::isGetUstanSort, "isGetUstanSort", K, "TPrgTuning", "RORDER_ItemIndex", "0", T::dtInteger},
    {S::isCalculateAttestTerm, "isCalculateAttestTerm", K, "TPrgTuning", "PER_TERMIN_DO_ItemIndex", "0", T::dtNotBoolean},
    {S::isShtatFilterOnFreeRates, "isShtatFilterOnFreeRates", K, "TPrgTuning", "AutoFilterFreeStavka_ItemIndex", "0", T::dtNotBoolean},
    {S::isShtatFilterOnTipMedPrac, "isShtatFilterOnTipMedPrac", K, "TPrgTuning", "AutoFilterMedPrac_ItemIndex", "0", T::dtNotBoolean},
    {S::isAdjustmentBeforeEtalon, "isAdjustmentBeforeEtalon", K, "TPrgTuning", "GBAK_BU_ItemIndex", "0", T::dtNotBoolean},
    {S::isAdjustmentAfterUpdate, "isAdjustmentAfterUpdate", K, "TPrgTuning", "GBAK_AU_ItemIndex", "0", T::dtNotBoolean},
    {S::isEtalonQueryBoxAfterUpdate, "isEtalonQueryBoxAfterUpdate", K, "TPrgTuning", "EtalonQueryBox_ItemIndex", "1", T::dtNotBoolean},
    {S::isAdjustmentAfterImport, "isAdjustmentAfterImport", K, "TPrgTuning", "GBack_AImport_ItemIndex", "0", T::dtNotBoolean},
    {S::isCanEditNakazRecords, "isCanEditNakazRecords", K, "TPrgTuning", "NAKAZ_EDIT_ItemIndex", "1", T::dtNotBoolean},
    {S::isStartShowBaseDiscrepancy, "isStartShowBaseDiscrepancy", K, "TPrgTuning", "SHW_COUNT_TRG_ItemIndex", "0", T::dtNotBoolean},
    {S::isPrintApplication, "isPrintApplication", K, "TPrgTuning", "CBPrintApplication_ItemIndex", "0", T::dtInteger},
    {S::isShowTab_REG_RODYNA, "isShowTab_REG_RODYNA", K, "TPrgTuning", "REG_RODYNA_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_KATEG, "isShowTab_REG_KADR_KATEG", K, "TPrgTuning", "REG_KADR_KATEG_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_OPL, "isShowTab_REG_KADR_OPL", K, "TPrgTuning", "REG_KADR_OPL_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_VIDP, "isShowTab_REG_KADR_VIDP", K, "TPrgTuning", "REG_KADR_VIDP_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_NEPRAC, "isShowTab_REG_KADR_NEPRAC", K, "TPrgTuning", "REG_KADR_NEPRAC_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_GOL, "isShowTab_REG_KADR_GOL", K, "TPrgTuning", "REG_KADR_GOL_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_DERG, "isShowTab_REG_KADR_DERG", K, "TPrgTuning", "REG_KADR_DERG_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_VIYSK, "isShowTab_REG_KADR_VIYSK", K, "TPrgTuning", "REG_KADR_VIYSK_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_LICENS, "isShowTab_REG_KADR_LICENS", K, "TPrgTuning", "REG_KADR_LICENS_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_NAGOROD, "isShowTab_REG_KADR_NAGOROD", K, "TPrgTuning", "REG_KADR_NAGOROD_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_VCHEN, "isShowTab_REG_KADR_VCHEN", K, "TPrgTuning", "REG_KADR_VCHEN_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_VIBIR, "isShowTab_REG_KADR_VIBIR", K, "TPrgTuning", "REG_KADR_VIBIR_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_MOVA, "isShowTab_REG_KADR_MOVA", K, "TPrgTuning", "REG_KADR_MOVA_Checked", "True", T::dtTrueBoolean},
    {S::isShowTab_REG_KADR_PRIZV, "isShowTab_REG_KADR_PRIZV", K, "TPrgTuning", "REG_KADR_PRIZV_Checked", "True", T::dtTrueBoolean},
    {S::isVerifyIdentNumber, "isVerifyIdentNumber", K, "TPrgTuning", "VER_IDENTNUM_ItemIndex", "0", T::dtNotBoolean},
    {S::isBackupDir, "isBackupDir", K, "TPrgTuning", "eArcDirNew_Text", "Archiv", T::dtString},
    {S::isExportDir, "isExportDir", K, "TPrgTuning", "eExportDirNew_Text", "Archiv", T::dtString},
    {S::isLastBackupFileDir, "isLastBackupFileDir", K, "TPrgTuning", "LastArcDir", "", T::dtString},
    {S::isPrintGrouping, "isPrintGrouping", K, "TPrgTuning", "PrintGrouping_ItemIndex", "0", T::dtNotBoolean},
    {S::isDentalInstruction, "isDentalInstruction", K, "TPrgTuning", "DentalInstruction_ItemIndex", "0", T::dtNotBoolean},
    {S::isDbPath, "isDbPath", K, "Connect_par", "database_name", "vellumcare.gdb", T::dtString},
    {S::isConsiderManualConfiguration, "isConsiderManualConfiguration", K, "TPrgTuning", "ConsiderManualConfiguration_ItemIndex", "1", T::dtNotBoolean},
    {S::isConsiderEducationSpecInF17T1001, "isConsiderEducationSpecInF17T1001", K, "TPrgTuning", "ConsiderEducationSpecInF17T1001_ItemIndex", "1", T::dtNotBoolean},
    {S::isWorkstationId, "isWorkstationId", K, "TPrgTuning", "eWorkstationId_Text", "1", T::dtInteger},
    {S::isEnableRemoteDepartment, "isEnableRemoteDepartment", K, "TPrgTuning", "cbEnableWorkastation_Checked", "False", T::dtTrueBoolean},
    {S::vlRoundSalaryMethod, "vlRoundSalaryMethod", K, "TPrgTuning", "cmbRoundSalaryMethod_ItemIndex", "0", T::dtInteger},
    {S::vlRoundBonusesMethod, "vlRoundBonusesMethod", K, "TPrgTuning", "cmbRoundBonusesMethod_ItemIndex", "0", T::dtInteger},
    {S::vlSeniorityBonus3, "vlSeniorityBonus3", K, "TPrgTuning", "eSeniorityBonus3_Text", "10", T::dtDouble},
    {S::vlSeniorityBonus10, "vlSeniorityBonus10", K, "TPrgTuning", "eSeniorityBonus10_Text", "20", T::dtDouble},
    {S::vlSeniorityBonus20, "vlSeniorityBonus20", K, "TPrgTuning", "eSeniorityBonus20_Text", "30", T::dtDouble},
    {S::vlCategoryBonusH, "vlCategoryBonusH", K, "TPrgTuning", "eCategoryBonusH_Text", "44.9", T::dtDouble},
    {S::vlCategoryBonus1, "vlCategoryBonus1", K, "TPrgTuning", "eCategoryBonus1_Text", "31.9", T::dtDouble},
    {S::vlCategoryBonus2, "vlCategoryBonus2", K, "TPrgTuning", "eCategoryBonus2_Text", "24.1", T::dtDouble},
    {S::vlVacanciesCalculatingMethod, "vlVacanciesCalculatingMethod", K, "TPrgTuning", "cmbVacanciesCalculatingMethod_ItemIndex", "0", T::dtInteger},
    {S::vlCategoryBonusHMainNurse, "vlCategoryBonusHMainNurse", K, "TPrgTuning", "eCategoryBonusHMainNurse_Text", "28.3", T::dtDouble},
    {S::vlCategoryBonus1MainNurse, "vlCategoryBonus1MainNurse", K, "TPrgTuning", "eCategoryBonus1MainNurse_Text", "18.4", T::dtDouble},
    {S::vlCategoryBonus2MainNurse, "vlCategoryBonus2MainNurse", K, "TPrgTuning", "eCategoryBonus2MainNurse_Text", "8.7", T::dtDouble},
    {S::isVerifyPhone, "isVerifyPhone", K, "TPrgTuning", "bVerifyPhone_ItemIndex", "1", T::dtNotBoolean},
    {S::vl4OthersVacanciesCalculatingMethod, "vl4OthersVacanciesCalculatingMethod", K, "TPrgTuning", "cmb4OthersVacanciesCalculatingMethod_ItemIndex", "0", T::dtInteger},
    {S::isAutoShowHelp, "isAutoShowHelp", K, "TPrgTuning", "AutoShowHelp", "True", T::dtTrueBoolean},
    {S::vl4TempVacanciesCalculatingMethod, "vl4TempVacanciesCalculatingMethod", K, "TPrgTuning", "cmb4TempVacanciesCalculatingMethod_ItemIndex", "0", T::dtInteger},
    {S::isArcWithPassword, "isArcWithPassword", K, "TPrgTuning", "bArcWithPassword_ItemIndex", "0", T::dtNotBoolean},
    {S::dLastPaymentRecalc, "dLastPaymentRecalc", K, "TPrgTuning", "dLastPaymentRecalc", "", T::dtString},
    {S::vlDriverBonusEx3, "vlDriverBonusEx3", K, "TPrgTuning", "eDriverBonus3_Text", "10", T::dtDouble},
    {S::vlDriverBonusEx10, "vlDriverBonusEx10", K, "TPrgTuning", "eDriverBonus10_Text", "20", T::dtDouble},
    {S::vlDriverBonusEx20, "vlDriverBonusEx20", K, "TPrgTuning", "eDriverBonus20_Text", "30", T::dtDouble},
    {S::bBySubdivision, "bBySubdivision", K, "PhoneSettings", "PhonesBySubdivision", "True", T::dtTrueBoolean},
    {S::bSubdivisionInfo, "bSubdivisionInfo", K, "PhoneSettings", "SubdivisionInfo", "True", T::dtTrueBoolean},
    {S::bPhonesShowType, "bPhonesShowType", K, "PhoneSettings", "PhonesShowType", "False", T::dtTrueBoolean},
    {S::bUseSettingWorkerHomePhone, "bUseSettingWorkerHomePhone", K, "PhoneSettings", "UseSettingWorkerHomePhone", "True", T::dtTrueBoolean},
    {S::bUseSettingWorkerPhone, "bUseSettingWorkerPhone", K, "PhoneSettings", "UseSettingWorkerPhone", "True", T::dtTrueBoolean},
    {S::bUseSettingStaffPhone, "bUseSettingStaffPhone", K, "PhoneSettings", "UseSettingStaffPhone", "True", T::dtTrueBoolean},
    {S::bSeparatePhones, "bSeparatePhones", K, "PhoneSettings", "SeparatePhones", "False", T::dtTrueBoolean},
    {S::bShowWorkerWithEmptyPhones, "bShowWorkerWithEmptyPhones", K, "PhoneSettings", "ShowWorkerWithEmptyPhones", "False", T::dtTrueBoolean},
    {S::bByInstitution, "bByInstitution", K, "PhoneSettings", "PhonesByInstitution", "True", T::dtTrueBoolean},
    {S::bInstitutionInfo, "bInstitutionInfo", K, "PhoneSettings", "InstitutionInfo", "True", T::dtTrueBoolean},
    {S::isUstanRateVerify, "isUstanRateVerify", K, "TPrgTuning", "UstanRateVerify_ItemIndex", "0", T::dtNotBoolean},
    {S::vlLanguage, "vlLanguage", K, "TPrgTuning", "cbLanguage_ItemIndex", "0", T::dtInteger},
    {S::isExportWorker, "isExportWorker", K, "TPrgTuning", "ExportWorker", "0", T::dtBoolean},
    {S::isDbInAppDir, "isDbInAppDir", K, "Connect_par", "isDbInAppDir", "False", T::dtTrueBoolean},
    {S::isEncrypt, "isEncrypt", K, "TPrgTuning", "cbEncodeDatabase_Checked", "False", T::dtTrueBoolean},
    {S::isVacationByPost, "isVacationByPost", K, "TPrgTuning", "VacationByPost_ItemIndex", "0", T::dtNotBoolean},
    {S::isShowTab_REG_IMAGES, "isShowTab_REG_IMAGES", K, "TPrgTuning", "REG_IMAGES_Checked", "True", T::dtTrueBoolean},
    {S::isFreeJoinRate, "isFreeJoinRate", K, "TPrgTuning", "cbFreeJoinRate_ItemIndex", "1", T::dtNotBoolean},
    {S::isAppMessages, "isAppMessages", K, "TPrgTuning", "AppMessages_ItemIndex", "1", T::dtNotBoolean},
    {S::isShowNotes, "isShowNotes", K, "TPrgTuning", "ShowNotes", "True", T::dtTrueBoolean},
    {S::vlMinDoctorSalary, "vlMinDoctorSalary", K, "TPrgTuning", "eMinDoctorSalary_Text", "20000", T::dtDouble},
    {S::vlMinMidleSalary, "vlMinMidleSalary", K, "TPrgTuning", "eMinMidleSalary_Text", "13000", T::dtDouble},
    {S::vlMasterExport, "vlMasterExport", K, "TPrgTuning", "MasterExport", "0", T::dtInteger},
    {S::isSysdbaPassword, "isSysdbaPassword", K, "Connect_par", "sysdba_password", "plumvoice", T::dtString},
    {S::isEncryptionKey, "isEncryptionKey", K, "Connect_par", "encryption_key",
     "56656C6C756D436172652E446243727970744B65792E3234", T::dtString},
    {S::vlDeleteCode, "vlDeleteCode", K, "TPrgTuning", "DeleteCode", "741", T::dtString},
    {S::isAdminUserName, "isAdminUserName", K, "Security", "AdminUserName", "QOLY_XEP", T::dtString},
    {S::vlSystemCodesAccess, "vlSystemCodesAccess", K, "TPrgTuning", "SystemCodesAccess", "7958", T::dtString},
    {S::vlPrefixedCodesAccess, "vlPrefixedCodesAccess", K, "TPrgTuning", "PrefixedCodesAccess", "9846", T::dtString},
    {S::vlMasterExportAccess, "vlMasterExportAccess", K, "TPrgTuning", "MasterExportAccess", "6859", T::dtString},
    {S::vlRemoteDepartmentAccess, "vlRemoteDepartmentAccess", K, "TPrgTuning", "RemoteDepartmentAccess", "9846",
     T::dtString},
}};

constexpr bool tableInOrder() {
    for (int i = 0; i < TIniSettingCount; ++i)
        if (static_cast<int>(kSettings[size_t(i)].setting) != i)
            return false;
    return true;
}
static_assert(tableInOrder(), "the settings table must follow the order of TIniSetting");

} // namespace

const std::array<TSettingDef, TIniSettingCount> &settingTable() { return kSettings; }

const TSettingDef &settingDef(TIniSetting setting) { return kSettings.at(size_t(setting)); }

} // namespace vc
