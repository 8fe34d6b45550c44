#include "core/objects/Institution.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/log/Log.h"
#include "core/objects/CommonDataUtil.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"
#include "core/keys/KeyParams.h"

#include <stdexcept>

namespace vc {

namespace {

const QString kRegion = QStringLiteral("dic_oblast_id");
const QString kGroup = QStringLiteral("gruppa");
const QString kTerritory = QStringLiteral("territoriy");
const QString kNumber = QStringLiteral("nom_ustan");

void bind(db::Query& q, const QVariantMap& params) {
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
}

// The terms of a key's condition: (column, value) in order, as the full or partial form has them.
QList<QPair<QString, int>> conditionTerms(const TInstitutionKey& k, bool partial) {
    QList<QPair<QString, int>> terms;
    if (!partial)
        return {{kRegion, k.Region}, {kGroup, k.Group}, {kTerritory, k.Territory}, {kNumber, k.Institution}};
    if (k.Region < 0)
        return terms;
    terms.append({kRegion, k.Region});
    if (k.Group < 0)
        return terms;
    terms.append({kGroup, k.Group});
    if (k.Territory < 0)
        return terms;
    terms.append({kTerritory, k.Territory});
    if (k.Institution >= 0)
        terms.append({kNumber, k.Institution});
    return terms;
}

// A position.ini value as StrToInt reads it; anything else is a conversion error.
int positionInt(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' не є цілим числом").arg(text).toStdString());
    return v;
}

// One value read in a read-only transaction of its own on the main connection; nullopt when
// there is no row.
std::optional<QVariant> oneValue(const QString& sql, const QVariantMap& params) {
    db::Database& database = requireMainConnection();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.setSql(sql);
    bind(q, params);
    q.execute();
    std::optional<QVariant> v;
    if (q.next())
        v = q.value(0);
    q.close();
    tr.commit();
    return v;
}

} // namespace

// TInstitution ------------------------------------------------------------------------------

TInstitution::TInstitution(TCustomObject* aparent) : TCustomObject(aparent) {}

bool TInstitution::GetKey(const db::DataSet* ads, TInstitutionKey* akey) {
    if (!TCustomObject::GetKey(ads, akey))
        return false;
    try {
        *akey = {ads->asInt(kRegion), ads->asInt(kGroup), ads->asInt(kTerritory), ads->asInt(kNumber)};
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TInstitution::Load(KeyRef akey, bool aextended, db::Transaction* atrans) {
    if (!TCustomObject::Load(akey, aextended, atrans))
        return false;
    const TInstitutionKey* given = akey.as<TInstitutionKey>();
    if (!given)
        return false;
    const TInstitutionKey key = *given;
    TCommonDataUtil::Borrowed q(atrans);
    q->setSql(
        QStringLiteral("select * from reg_ustan where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa "
                       "and territoriy = :territoriy and nom_ustan = :nom_ustan"));
    bind(*q, InstitutionColumnParams(key));
    q->execute();
    if (!q->next())
        return false;
    FState = TObjectState::soLoaded;
    FInstitution = key;
    FName = q->asString(QStringLiteral("nazva"));
    FFullName = q->asString(QStringLiteral("povna_nazva"));
    FRegionName = q->asString(QStringLiteral("nazva_obl"));
    FGroupName = q->asString(QStringLiteral("nazva_grp"));
    FTerritoryName = q->asString(QStringLiteral("nazva_ter"));
    FTypeNameShort = q->asString(QStringLiteral("nazva_tip_ustan"));
    FTypeNameFull = q->asString(QStringLiteral("nazva_tip_zakladu"));
    return true;
}

bool TInstitution::Load(const TInstitutionKey& akey, bool aextended, db::Transaction* atrans) {
    return Load(KeyRef(akey), aextended, atrans);
}

bool TInstitution::LoadData(db::DataSet* ads) {
    if (!TCustomObject::LoadData(ads))
        return false;
    try {
        if (!ads->isOpen())
            return false;
        TInstitutionKey key;
        if (!GetKey(ads, &key))
            return false;
        const QString name = ads->asString(QStringLiteral("nazva"));
        const QString fullName = ads->asString(QStringLiteral("povna_nazva"));
        const QString region = ads->asString(QStringLiteral("nazva_obl"));
        const QString group = ads->asString(QStringLiteral("nazva_grp"));
        const QString territory = ads->asString(QStringLiteral("nazva_ter"));
        FInstitution = key;
        FName = name;
        FFullName = fullName;
        FRegionName = region;
        FGroupName = group;
        FTerritoryName = territory;
        FState = TObjectState::soLoadData;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TInstitution::SetDataSet(db::DataSet* ads) {
    if (!TCustomObject::SetDataSet(ads))
        return false;
    try {
        const db::DataSetState st = ads->state();
        if (st != db::DataSetState::Edit && st != db::DataSetState::Insert) {
            if (!TInstitutionUtil::GetInstitution(ads, FInstitution))
                return false;
        }
        ads->setValue(kRegion, FInstitution.Region);
        ads->setValue(kGroup, FInstitution.Group);
        ads->setValue(kTerritory, FInstitution.Territory);
        ads->setValue(kNumber, FInstitution.Institution);
        if (ads->hasField(QStringLiteral("nazva")))
            ads->setValue(QStringLiteral("nazva"), FName);
        if (ads->hasField(QStringLiteral("povna_nazva")))
            ads->setValue(QStringLiteral("povna_nazva"), FFullName);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TInstitution::SQLCondition(const QString& aprefix, const QString& apostfix) const {
    return TInstitutionUtil::GetCondition(FInstitution, aprefix, apostfix, false);
}

void TInstitution::Assign(const TInstitution& a) {
    FInstitution = a.FInstitution;
    FName = a.FName;
    FFullName = a.FFullName;
    FRegionName = a.FRegionName;
    FGroupName = a.FGroupName;
    FTerritoryName = a.FTerritoryName;
}

QString TInstitution::Chief() const {
    const SqlCondition c = TInstitutionUtil::GetParamCondition(FInstitution, QStringLiteral("u."));
    const QString sql = QStringLiteral(
        "select p.fio from reg_ustan u left join reg_kadr_rabota r on (u.nach_dic_oblast_id = "
        "r.org_dic_oblast_id "
        "and u.nach_gruppa = r.org_gruppa and u.nach_territoriy = r.org_territoriy and u.nach_nom_ustan = "
        "r.org_nom_ustan and u.nach_reg_shtat_id = r.reg_shtat_id and r.stan_zapisi = 1 and   noviy = 'так') "
        "left join reg_kadr_pd p on (p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and "
        "p.territoriy = "
        "r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id) where ");
    return StrValue(GetValue(QStringLiteral("fio"), sql + c.text, c.params));
}

std::unique_ptr<TInstitution> TInstitution::GetInstitution(const TInstitutionKey& akey) {
    auto inst = std::make_unique<TInstitution>();
    inst->Load(akey);
    return inst;
}

std::unique_ptr<TInstitution> TInstitution::GetInstitution(int aregion, int agroup, int aterritory,
                                                           int ainstitution) {
    return GetInstitution(TInstitutionKey{aregion, agroup, aterritory, ainstitution});
}

TInstitutionKey TInstitution::GetInstitutionKey(const db::DataSet* ads) {
    TInstitutionKey key;
    if (!GetKey(ads, &key))
        return TInstitutionUtil::EmptyInstitutionKey();
    return key;
}

// TInstitutionUtil --------------------------------------------------------------------------

QString TInstitutionUtil::GetCondition(const TInstitutionKey& akey, const QString& aprefix,
                                       const QString& apostfix, bool aexistsvalue) {
    QStringList parts;
    for (const auto& [column, value] : conditionTerms(akey, aexistsvalue))
        parts << aprefix + column + apostfix + QStringLiteral(" = ") + QString::number(value);
    return parts.join(QStringLiteral(" and "));
}

SqlCondition TInstitutionUtil::GetParamCondition(const TInstitutionKey& akey, const QString& aprefix,
                                                 const QString& apostfix, bool aexistsvalue) {
    SqlCondition c;
    QStringList parts;
    for (const auto& [column, value] : conditionTerms(akey, aexistsvalue)) {
        parts << aprefix + column + apostfix + QStringLiteral(" = :") + column;
        c.params.insert(column, value);
    }
    c.text = parts.join(QStringLiteral(" and "));
    return c;
}

SqlCondition TInstitutionUtil::GetScopeCondition(const TInstitutionKey& akey, const QString& aprefix) {
    SqlCondition c;
    QStringList parts;
    for (const auto& [column, value] : conditionTerms(akey, false)) {
        if (value == -1)
            continue;
        parts << aprefix + column + QStringLiteral(" = :") + column;
        c.params.insert(column, value);
    }
    c.text = parts.isEmpty() ? QStringLiteral("1 = 1") : parts.join(QStringLiteral(" and "));
    return c;
}

bool TInstitutionUtil::SetKeyParams(db::Query& aquery, const TInstitutionKey& ainstitution) {
    const QVariantMap params = InstitutionColumnParams(ainstitution);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (!aquery.hasParam(it.key()))
            return false;
    bind(aquery, params);
    return true;
}

bool TInstitutionUtil::SetKeyParams(db::DataSet& ads, const TInstitutionKey& ainstitution) {
    QStringList names;
    db::rewriteNamedParams(ads.selectSql(), &names);
    const QVariantMap params = InstitutionColumnParams(ainstitution);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (!names.contains(it.key().toUpper()))
            return false;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        ads.setParam(it.key(), it.value());
    return true;
}

bool TInstitutionUtil::EmptyInstitution(const TInstitutionKey& k) {
    return k.IsEmpty();
}

bool TInstitutionUtil::SetKey(TInstitutionKey* apkey, const TInstitutionKey& akey) {
    if (apkey)
        *apkey = akey;
    return true;
}

namespace {

// The key in the current row of a data set or query; the parts not read stay 0.
template <class Row>
TInstitutionKey keyInRow(const Row& row) {
    TInstitutionKey key{0, 0, 0, 0};
    try {
        key.Region = row.asInt(kRegion);
        key.Group = row.asInt(kGroup);
        key.Territory = row.asInt(kTerritory);
        key.Institution = row.asInt(kNumber);
    } catch (const std::exception&) {
    }
    return key;
}

} // namespace

TInstitutionKey TInstitutionUtil::GetInstitutionKey(const db::DataSet* ads) {
    if (!ads || !ads->isOpen())
        return {0, 0, 0, 0};
    return keyInRow(*ads);
}

TInstitutionKey TInstitutionUtil::GetInstitutionKeyFromQuery(const db::Query* aquery) {
    if (!aquery || !aquery->isOpen() || aquery->eof() || aquery->row().isEmpty())
        return {0, 0, 0, 0};
    return keyInRow(*aquery);
}

bool TInstitutionUtil::GetInstitution(db::DataSet* ads, const TInstitutionKey& ainstitution) {
    if (!ads)
        return false;
    if (ads->isOpen())
        ads->close();
    ads->setSelectSql(QStringLiteral(
        "select u.*, o.nazva oblname, g.nazva groupname, t.nazva tername from reg_ustan u "
        "left join dic_oblast o on (o.dic_oblast_id = u.dic_oblast_id) "
        "left join dic_gruppa g on (g.dic_oblast_id = u.dic_oblast_id and g.dic_gruppa_id = u.gruppa) "
        "left join dic_territoriy t on (t.dic_oblast_id = u.dic_oblast_id and t.dic_gruppa_id = u.gruppa "
        "and t.dic_territoriy_id = u.territoriy) "
        "where u.dic_oblast_id = :dic_oblast_id and u.gruppa = :gruppa and u.territoriy = :territoriy "
        "and u.nom_ustan = :nom_ustan"));
    SetKeyParams(*ads, ainstitution);
    ads->open();
    return !ads->isEmpty();
}

bool TInstitutionUtil::GetInstitution(TInstitution* ainstitution, int aregion, int agroup, int aterritory,
                                      int ainstitutionnumber) {
    if (!ainstitution)
        return false;
    return ainstitution->Load(TInstitutionKey{aregion, agroup, aterritory, ainstitutionnumber});
}

std::unique_ptr<TInstitution> TInstitutionUtil::GetInstitution(int aregion, int agroup, int aterritory,
                                                               int ainstitutionnumber) {
    return TInstitution::GetInstitution(aregion, agroup, aterritory, ainstitutionnumber);
}

bool TInstitutionUtil::GetDefaultInstitution(TInstitution* ainstitution) {
    if (!ainstitution)
        return false;
    const TInstitutionKey current = RegisterState::instance().CurrentInstitution;
    if (current.Region >= 0)
        return ainstitution->Load(current);
    IniFile position(workFilePath(QStringLiteral("position.ini")));
    const QString section = QStringLiteral("LastUstan");
    const int group =
        positionInt(position.readString(section, QStringLiteral("grp_u"), QStringLiteral("-2")));
    const int territory =
        positionInt(position.readString(section, QStringLiteral("ter_u"), QStringLiteral("-2")));
    const int number =
        positionInt(position.readString(section, QStringLiteral("nom_u"), QStringLiteral("-2")));
    const int region =
        positionInt(position.readString(section, QStringLiteral("obl_u"), QStringLiteral("-2")));
    return ainstitution->Load(TInstitutionKey{region, group, territory, number});
}

std::unique_ptr<TInstitution> TInstitutionUtil::GetDefaultInstitution() {
    auto inst = std::make_unique<TInstitution>();
    GetDefaultInstitution(inst.get());
    return inst;
}

TInstitutionKey TInstitutionUtil::GetDefaultInstitutionKey() {
    try {
        IniFile position(workFilePath(QStringLiteral("position.ini")));
        const QString section = QStringLiteral("LastUstan");
        TInstitutionKey key;
        key.Territory =
            positionInt(position.readString(section, QStringLiteral("ter_u"), QStringLiteral("-1")));
        key.Institution =
            positionInt(position.readString(section, QStringLiteral("nom_u"), QStringLiteral("-1")));
        key.Group = positionInt(position.readString(section, QStringLiteral("grp_u"), QStringLiteral("-1")));
        key.Region = positionInt(position.readString(section, QStringLiteral("obl_u"), QStringLiteral("-1")));
        if (!EmptyInstitution(key)) {
            const SqlCondition c = GetParamCondition(key);
            const std::optional<QVariant> count =
                oneValue(QStringLiteral("select count(nom_ustan) countustan from reg_ustan where ") + c.text,
                         c.params);
            if (!count || count->toLongLong() == 0)
                return EmptyInstitutionKey();
        }
        return key;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("GetDefaultInstitutionKey: ") + QString::fromUtf8(e.what()));
        return EmptyInstitutionKey();
    }
}

bool TInstitutionUtil::Select(TInstitution* ainstitution) {
    RegisterState& state = RegisterState::instance();
    struct Reset {
        RegisterState& s;
        ~Reset() { s.SelectedRecordId = picker::NothingChosen; }
    } reset{state};
    if (!RunInstitutionPicker(nullptr))
        return false;
    return ainstitution && ainstitution->Load(state.CurrentInstitution);
}

bool TInstitutionUtil::Select(TInstitutionKey& akey) {
    RegisterState& state = RegisterState::instance();
    state.CurrentInstitution = akey;
    state.SelectedRecordId = picker::FromGivenKey;
    const TInstitutionKey position = akey;
    if (!RunInstitutionPicker(&position))
        return false;
    akey = state.CurrentInstitution;
    return true;
}

bool TInstitutionUtil::SelectLevel(TInstitutionKey& akey) {
    RegisterState& state = RegisterState::instance();
    state.PickedLevel = {-1, -1, -1, -1};
    TInstitutionKey chosen = akey;
    if (!Select(chosen))
        return false;
    akey = state.PickedLevel.Region >= 0 ? state.PickedLevel : chosen;
    return true;
}

QString TInstitutionUtil::GetHeadName(const TInstitutionKey& ainstitution, QString& apost) {
    QString result;
    const SqlCondition c = GetParamCondition(ainstitution);
    TCommonDataUtil::Borrowed q;
    q->setSql(
        QStringLiteral("select DIC_NACH.nazva, reg_ustan.NAM_GL_VRACH from reg_ustan left join DIC_NACH on "
                       "(reg_ustan.dic_nach_id = DIC_NACH.dic_nach_id) where ") +
        c.text);
    bind(*q, c.params);
    q->execute();
    if (q->next()) {
        apost = q->asString(QStringLiteral("nazva"));
        result = q->asString(QStringLiteral("NAM_GL_VRACH"));
        const qsizetype p = result.indexOf(QLatin1Char(' '));
        if (p >= 0) {
            const QString rest = result.mid(p + 1).trimmed();
            result = result.left(p) + QLatin1Char(' ') + rest.left(1) + QLatin1Char('.');
            for (QChar& ch : result)
                if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
                    ch = QChar(ch.unicode() - 'a' + 'A');
        }
    }
    return result;
}

TInstitutionKey TInstitutionUtil::GetSingleInstitutionKey(const TInstitutionKey& akey) {
    TInstitutionKey result = akey;
    const SqlCondition c = GetParamCondition(akey, QString(), QString(), true);
    const QString where = c.isEmpty() ? QString() : QStringLiteral(" where ") + c.text;
    const std::optional<QVariant> count =
        oneValue(QStringLiteral("select count(nom_ustan) from reg_ustan") + where, c.params);
    if (!count || count->toLongLong() != 1)
        return result;
    db::Database& database = requireMainConnection();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.setSql(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan") + where);
    bind(q, c.params);
    q.execute();
    if (q.next()) {
        auto fill = [&](int& part, int column) {
            if (part == -1)
                part = q.value(column).toInt();
        };
        fill(result.Region, 0);
        fill(result.Group, 1);
        fill(result.Territory, 2);
        fill(result.Institution, 3);
    }
    q.close();
    tr.commit();
    return result;
}

QString TInstitutionUtil::GetInstitutionName(const TInstitutionKey& ainstitution) {
    const SqlCondition c = GetParamCondition(ainstitution, QString(), QString(), true);
    if (c.isEmpty())
        return QString(); // no region: no institution to name
    const std::optional<QVariant> v =
        oneValue(QStringLiteral("select NAZVA from reg_ustan where ") + c.text, c.params);
    if (!v || v->typeId() != QMetaType::QString)
        return QString();
    return v->toString();
}

bool TInstitutionUtil::GetInstitutionEDRPOU(const TInstitutionKey& ainstitution, QString& edrpou) {
    const SqlCondition c = GetParamCondition(ainstitution, QString(), QString(), true);
    if (c.isEmpty())
        return false;
    const std::optional<QVariant> v =
        oneValue(QStringLiteral("select KOD_EDRPOU from reg_ustan where ") + c.text, c.params);
    if (!v || v->typeId() != QMetaType::QString)
        return false;
    edrpou = v->toString();
    return true;
}

} // namespace vc
