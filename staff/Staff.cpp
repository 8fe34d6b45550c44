#include "staff/Staff.h"

#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "staff/StaffSql.h"

#include <cmath>

namespace vc::staff {

namespace {

// rates are kept in hundredths; compared there
bool sameRate(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

} // namespace

TStaff::TStaff(TCustomObject* aparent) : TCustomObject(aparent)
{
    if (auto* institution = dynamic_cast<TInstitution*>(aparent)) {
        FStaff.Institution = institution->Institution();
        FInstitution = institution;
    }
}

TStaff::~TStaff() = default;

bool TStaff::GetKey(const db::DataSet* ads, TStaffKey* akey)
{
    if (!TCustomObject::GetKey(ads, KeyRef(akey)) || !ads->isOpen() || ads->isEmpty())
        return false;
    try {
        TStaffKey key;
        key.Institution = {ads->asInt(QStringLiteral("dic_oblast_id")), ads->asInt(QStringLiteral("gruppa")),
                           ads->asInt(QStringLiteral("territoriy")), ads->asInt(QStringLiteral("nom_ustan"))};
        key.Staff = ads->asInt(QStringLiteral("reg_shtat_id"));
        *akey = key;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TStaff::clearNames()
{
    FPostName.clear();
    FPodrName.clear();
    FSpecName.clear();
    FTypeName.clear();
    FMedName.clear();
}

bool TStaff::Load(KeyRef akey, bool aextended, db::Transaction* atrans)
{
    if (!TCustomObject::Load(akey, aextended, atrans))
        return false;
    const TStaffKey* key = akey.as<TStaffKey>();
    if (!key)
        return false;
    db::Transaction& tr = transactionOrDefault(atrans);
    db::Query q(tr.database(), tr);
    if (aextended)
        q.prepare(QStringLiteral(
                      "select shtat.dic_oblast_id, shtat.gruppa, shtat.territoriy, shtat.nom_ustan, shtat.reg_shtat_id, "
                      "shtat.nazva, sp.dic_spec_id, shkidl.dic_shkidl_id, shtat.k4_prof, shtat.stavka, "
                      "shtat.stavka_svob, shtat.stavka_zan_dek, shtat.dic_med_prac_id, shtat.k_sklad, "
                      "dolgn.nazva dolgn_nazva, podr.nazva podr_nazva, sp.nazva spec_nazva, prac.nazva prac_nazva, "
                      "med_prac.nazva med_prac_nazva from reg_shtat shtat left join dic_podrazd podr on "
                      "podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa and "
                      "podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan and "
                      "podr.dic_podrazd_id = shtat.dic_podrazd_id left join dic_dolgnost dolgn on "
                      "dolgn.k4_prof = shtat.k4_prof left join dic_shkidl shkidl on "
                      "shkidl.dic_shkidl_id = shtat.dic_shkidl_id left join dic_tip_prac prac on "
                      "prac.dic_tip_prac_id = shtat.dic_tip_prac_id left join dic_spec sp on "
                      "sp.dic_spec_id = shtat.dic_spec_id left join dic_med_prac med_prac on "
                      "med_prac.dic_med_prac_id = shtat.dic_med_prac_id where ") +
                  staffWhere(QStringLiteral("shtat.")));
    else
        q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, "
                                 "dic_spec_id, dic_shkidl_id, k4_prof, stavka, stavka_svob, stavka_zan_dek, "
                                 "dic_med_prac_id, k_sklad from reg_shtat where ") +
                  staffWhere());
    q.setParams(staffParams(*key));
    q.execute();
    if (!q.next()) {
        FStaff = {key->Institution, 0};
        return false;
    }
    FState = TObjectState::soLoaded;
    FStaff = *key;
    FStaffPostName = q.value(5).toString();
    FSpecid = intValue(q.value(6));
    FShkid = intValue(q.value(7));
    FJob = intValue(q.value(8));
    FWageRate = doubleValue(q.value(9));
    FFreeWageRate = doubleValue(q.value(10));
    FTempWageRate = doubleValue(q.value(11));
    FMedType = intValue(q.value(12));
    FKSklad = q.value(13).toString();
    if (aextended) {
        FPostName = q.value(14).toString();
        FPodrName = q.value(15).toString();
        FSpecName = q.value(16).toString();
        FTypeName = q.value(17).toString();
        FMedName = q.value(18).toString();
    }
    return true;
}

bool TStaff::LoadData(db::DataSet* ads)
{
    if (!TCustomObject::LoadData(ads) || !ads->isOpen() || ads->isEmpty())
        return false;
    try {
        TStaffKey key;
        if (!GetKey(ads, &key))
            return false;
        FStaff = key;
        FState = TObjectState::soLoadData;
        FStaffPostName = ads->asString(QStringLiteral("nazva"));
        FSpecid = ads->asInt(QStringLiteral("dic_spec_id"));
        FShkid = ads->asInt(QStringLiteral("dic_shkidl_id"));
        FJob = ads->asInt(QStringLiteral("k4_prof"));
        FWageRate = ads->asDouble(QStringLiteral("stavka"));
        FFreeWageRate = ads->asDouble(QStringLiteral("stavka_svob"));
        FTempWageRate = ads->asDouble(QStringLiteral("stavka_zan_dek"));
        FMedType = ads->asInt(QStringLiteral("dic_med_prac_id"));
        FKSklad = ads->asString(QStringLiteral("k_sklad"));
        clearNames();
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TStaff.LoadData: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

QString TStaff::SQLCondition(const QString& aprefix, const QString& apostfix) const
{
    const auto term = [&](const char* column, int value) {
        return aprefix + QLatin1String(column) + apostfix + QStringLiteral(" = ") + QString::number(value);
    };
    return QStringList{term("dic_oblast_id", FStaff.Institution.Region), term("gruppa", FStaff.Institution.Group),
                       term("territoriy", FStaff.Institution.Territory),
                       term("nom_ustan", FStaff.Institution.Institution), term("reg_shtat_id", FStaff.Staff)}
        .join(QStringLiteral(" and "));
}

void TStaff::Assign(const TStaff& a)
{
    FStaff = a.FStaff;
    FPostName = a.FPostName;
    FStaffPostName = a.FStaffPostName;
    FPodrName = a.FPodrName;
    FSpecName = a.FSpecName;
    FTypeName = a.FTypeName;
    FKSklad = a.FKSklad;
    FMedName = a.FMedName;
    FSpecid = a.FSpecid;
    FShkid = a.FShkid;
    FJob = a.FJob;
    FWageRate = a.FWageRate;
    FFreeWageRate = a.FFreeWageRate;
    FTempWageRate = a.FTempWageRate;
    FMedType = a.FMedType;
}

bool TStaff::Equal(const TStaff& a) const
{
    return FStaff == a.FStaff && FPostName == a.FPostName && FStaffPostName == a.FStaffPostName &&
           FPodrName == a.FPodrName && FSpecName == a.FSpecName && FTypeName == a.FTypeName &&
           FKSklad == a.FKSklad && FMedName == a.FMedName && FSpecid == a.FSpecid && FShkid == a.FShkid &&
           FJob == a.FJob && sameRate(FWageRate, a.FWageRate) && sameRate(FFreeWageRate, a.FFreeWageRate) &&
           sameRate(FTempWageRate, a.FTempWageRate) && FMedType == a.FMedType;
}

std::unique_ptr<TStaff> TStaff::GetStaff(const TStaffKey& akey)
{
    auto staff = std::make_unique<TStaff>();
    staff->Load(akey);
    return staff;
}

std::unique_ptr<TStaff> TStaff::GetStaff(int aregion, int agroup, int aterritory, int ainstitution, int astaff)
{
    return GetStaff(TStaffKey{{aregion, agroup, aterritory, ainstitution}, astaff});
}

bool TStaff::Reload(db::Transaction* atrans)
{
    const TStaffKey key = FStaff;
    return Load(key, true, atrans);
}

TInstitution& TStaff::Institution()
{
    if (!FInstitution) {
        FOwnInstitution = std::make_unique<TInstitution>(this);
        FOwnInstitution->Load(FStaff.Institution);
        FInstitution = FOwnInstitution.get();
    }
    return *FInstitution;
}

namespace {

// The institution's key into the four columns of `prefix` (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN).
void setInstitutionColumns(db::DataSet& ds, const QString& prefix, const TInstitutionKey& key)
{
    ds.setValue(prefix + QStringLiteral("DIC_OBLAST_ID"), key.Region);
    ds.setValue(prefix + QStringLiteral("GRUPPA"), key.Group);
    ds.setValue(prefix + QStringLiteral("TERRITORIY"), key.Territory);
    ds.setValue(prefix + QStringLiteral("NOM_USTAN"), key.Institution);
}

} // namespace

bool TStaff::editable(db::DataSet* ads) const
{
    if (!ads || !ads->isOpen())
        return false;
    if (ads->state() != db::DataSetState::Edit && ads->state() != db::DataSetState::Insert)
        ads->edit();
    return true;
}

bool TStaff::SetPostDataSet(db::DataSet* ads)
{
    try {
        if (!editable(ads))
            return false;
        setInstitutionColumns(*ads, QStringLiteral("ORG_"), FStaff.Institution);
        ads->setValue(QStringLiteral("NAZVA_ORG"), Institution().FullName());
        ads->setValue(QStringLiteral("REG_SHTAT_ID"), FStaff.Staff);
        ads->setValue(QStringLiteral("NAZVA_POS"), FPostName);
        ads->setValue(QStringLiteral("NAZVA_POS_SHTAT"), FStaffPostName);
        ads->setValue(QStringLiteral("NAZVA_PODR"), FPodrName);
        ads->setValue(QStringLiteral("NAZVA_TIP_PRAC"), FTypeName);
        ads->setValue(QStringLiteral("K_SKLAD"), FKSklad);
        ads->setValue(QStringLiteral("NAZVA_MED_PRAC"), FMedName);
        ads->setValue(QStringLiteral("NAZVA_SPEC"), FSpecName);
        ads->setValue(QStringLiteral("DIC_SHKIDL_ID"), FShkid);
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TStaff.SetPostDataSet: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TStaff::SetInternPostDataSet(db::DataSet* ads)
{
    try {
        if (!editable(ads))
            return false;
        setInstitutionColumns(*ads, QStringLiteral("INTERN_"), FStaff.Institution);
        ads->setValue(QStringLiteral("INTERN_REG_SHTAT_ID"), FStaff.Staff);
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TStaff.SetInternPostDataSet: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace vc::staff
