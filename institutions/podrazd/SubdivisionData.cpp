#include "institutions/podrazd/SubdivisionData.h"

#include "core/data/SqlText.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/keys/KeyParams.h"
#include "core/keys/SelectionLists.h"
#include "core/settings/Settings.h"
#include "institutions/ustan/UstanData.h"
#include "shell/startup/StartUp.h"

namespace vc::podrazd {

QString SubdivisionBaseSql() {
    return QStringLiteral(
        "select case podr.BUD_HOZ when '0' then 'бюджет' when '1' then 'госпрозрахунок' else '' end BUD_HOZ1, \r"
        "       case podr.ST_POL when '0' then 'стаціонар' when '1' then 'поліклініка' when '2' then '-' "
        "when '3' then 'відділ проф.дезинфекції (для СЕС)' else '' end ST_POL1, \r"
        "       case podr.INTERNREPORT when '0' then 'ні' when '1' then 'так' else '' end INTERNREPORT1, \r"
        "       podr.*, tip.nazva as tip_nazva, ustan.povna_nazva povna_nazva_ustan, \r"
        "       rps.sert_date_from, rps.sert_date_to, (coalesce('сер.' || rps.SERT_SER || ' ', '') || '№' || "
        "rps.SERT_NOM) svidoctvo, rps.AKRED_NAZVA, 0 as isselect \r"
        "from dic_podrazd podr \r"
        "inner join reg_ustan ustan on \r"
        "      podr.dic_oblast_id=ustan.dic_oblast_id and \r"
        "      podr.gruppa=ustan.gruppa and \r"
        "      podr.territoriy=ustan.territoriy and \r"
        "      podr.nom_ustan=ustan.nom_ustan \r"
        "left join dic_tip_podrazd tip on \r"
        "     podr.dic_tip_podrazd_id=tip.dic_tip_podrazd_id \r"
        "left join reg_podrazd_sert rps on \r"
        "podr.dic_oblast_id = rps.dic_oblast_id and \r"
        "podr.gruppa = rps.gruppa and \r"
        "podr.territoriy = rps.territoriy and \r"
        "podr.nom_ustan = rps.nom_ustan and \r"
        "podr.dic_podrazd_id = rps.dic_podrazd_id \r"
        "and rps.reg_podrazd_sert_id = ( \r"
        "select first 1 rps2.REG_PODRAZD_SERT_ID \r"
        "from reg_podrazd_sert rps2 \r"
        "where \r"
        "rps2.dic_oblast_id = rps.dic_oblast_id and \r"
        "rps2.gruppa = rps.gruppa and \r"
        "rps2.territoriy = rps.territoriy and \r"
        "rps2.nom_ustan = rps.nom_ustan and \r"
        "rps2.dic_podrazd_id = rps.dic_podrazd_id \r"
        "order by rps2.sert_date_from desc) \r"
        "where 0=0\r");
}

QString SubdivisionOrderBy(bool institutionsShown) {
    return institutionsShown ? QStringLiteral("order by podr.prioritet, podr.dic_podrazd_id")
                             : QStringLiteral("order by ustan.povna_nazva, podr.prioritet, podr.dic_podrazd_id");
}

namespace {

void addLike(TSubdivisionConditions& c, const QString& expr, const QString& param, const QString& value) {
    c.sql += QStringLiteral("  and (upper(%1 COLLATE WIN1251_UA) like upper(cast(:%2 as varchar(1000)) COLLATE "
                            "WIN1251_UA))\r")
                 .arg(expr, param);
    c.params.insert(param, value);
}

} // namespace

TSubdivisionConditions SubdivisionFilterConditions(const TSubdivisionFilter& f) {
    TSubdivisionConditions c;
    const struct {
        const QString& text;
        const char* expr;
        const char* param;
    } texts[] = {
        {f.type, "tip.nazva", "f_type"},
        {f.name, "podr.nazva", "f_name"},
        {f.institution, "ustan.povna_nazva", "f_institution"},
        {f.certNumber, "(coalesce(rps.SERT_SER, '') || rps.SERT_NOM)", "f_cert_number"},
        {f.body, "rps.AKRED_NAZVA", "f_body"},
    };
    for (const auto& t : texts)
        if (!t.text.trimmed().isEmpty())
            addLike(c, QLatin1String(t.expr), QLatin1String(t.param), t.text + QLatin1Char('%'));
    if (!f.code.trimmed().isEmpty())
        addLike(c, QStringLiteral("podr.prioritet"), QStringLiteral("f_code"),
                PriorityToStorage(f.code.trimmed()) + QLatin1Char('%'));
    if (f.financing == 1 || f.financing == 2)
        addLike(c, QStringLiteral("podr.bud_hoz"), QStringLiteral("f_financing"),
                f.financing == 1 ? QStringLiteral("0%") : QStringLiteral("1%"));
    static const char* const kinds[] = {nullptr, "0%", "1%", "3%", "2%"};
    if (f.kind >= 1 && f.kind <= 4)
        addLike(c, QStringLiteral("podr.st_pol"), QStringLiteral("f_kind"), QLatin1String(kinds[f.kind]));
    if (f.certFrom.isValid() && f.certTo.isValid()) {
        c.sql += QStringLiteral("  and (rps.SERT_DATE_FROM between :f_cert_from and :f_cert_to)\r");
        c.params.insert(QStringLiteral("f_cert_from"), f.certFrom);
        c.params.insert(QStringLiteral("f_cert_to"), f.certTo);
    }
    return c;
}

void AddInstitutionCondition(TSubdivisionConditions& c, const TInstitutionKey& key, const QString& prefix) {
    c.sql += QStringLiteral("  and podr.dic_oblast_id = :%1r and podr.gruppa = :%1g and podr.territoriy = :%1t and "
                            "podr.nom_ustan = :%1u\r")
                 .arg(prefix);
    c.params.insert(prefix + QLatin1Char('r'), key.Region);
    c.params.insert(prefix + QLatin1Char('g'), key.Group);
    c.params.insert(prefix + QLatin1Char('t'), key.Territory);
    c.params.insert(prefix + QLatin1Char('u'), key.Institution);
}

void ApplySubdivisionQuery(db::DataSet& ds, const TSubdivisionConditions& c, bool institutionsShown) {
    ds.setSelectSql(SubdivisionBaseSql() + c.sql + SubdivisionOrderBy(institutionsShown));
    ds.clearParams();
    for (auto it = c.params.begin(); it != c.params.end(); ++it)
        ds.setParam(it.key(), it.value());
    ds.setUpdateTable(QStringLiteral("DIC_PODRAZD"),
                      {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                       QStringLiteral("NOM_USTAN"), QStringLiteral("DIC_PODRAZD_ID")});
    ds.setUpdateChangedFieldsOnly(true);
}

void ApplyInstitutionQuery(db::DataSet& ds, const TInstitutionKey* only) {
    ustan::TConditions c;
    if (only) {
        c.sql = QStringLiteral("  and ustan.dic_oblast_id = :k_r  and ustan.gruppa = :k_g  and ustan.territoriy = :k_t "
                               " and ustan.nom_ustan = :k_u\r");
        c.params = {{QStringLiteral("k_r"), only->Region},
                    {QStringLiteral("k_g"), only->Group},
                    {QStringLiteral("k_t"), only->Territory},
                    {QStringLiteral("k_u"), only->Institution}};
    }
    ustan::ApplyRegisterQuery(ds, c, ustan::RegisterOrderBy());
}

namespace {

QString cell(const db::DataSet& ds, int row, const char* field) {
    const int r = row < 0 ? ds.currentRow() : row;
    const int f = ds.fieldIndex(QLatin1String(field));
    if (r < 0 || f < 0)
        return {};
    const QVariant v = ds.valueAt(r, f);
    return v.isValid() ? v.toString() : QString();
}

} // namespace

QString PrioritetText(const db::DataSet& ds, int row) {
    return cell(ds, row, "DIC_PODRAZD_ID") + QLatin1Char(',') + cell(ds, row, "PRIORITET");
}

QString TervolkText(const db::DataSet& ds, int row) {
    return cell(ds, row, "DIC_PODRAZD_ID") + QLatin1Char(',') + cell(ds, row, "TERVOLK_PODRAZD_ID");
}

TSubdivisionKey RowSubdivisionKey(const db::DataSet& ds, int row) {
    return {{cell(ds, row, "DIC_OBLAST_ID").toInt(), cell(ds, row, "GRUPPA").toInt(), cell(ds, row, "TERRITORIY").toInt(),
             cell(ds, row, "NOM_USTAN").toInt()},
            cell(ds, row, "DIC_PODRAZD_ID").toInt()};
}

bool IsRowTicked(const TSubdivisionTicks& t, const db::DataSet& ds, int row) {
    if (t.keys)
        return t.keys->IndexOf(RowSubdivisionKey(ds, row)) >= 0;
    return t.prioritet && t.prioritet->contains(PrioritetText(ds, row));
}

void ToggleRow(TSubdivisionTicks& t, const db::DataSet& ds, int row, int force) {
    const bool selected = IsRowTicked(t, ds, row);
    const struct {
        QStringList* list;
        QString text;
    } lists[] = {{t.names, cell(ds, row, "NAZVA")}, {t.prioritet, PrioritetText(ds, row)}, {t.tervolk, TervolkText(ds, row)}};
    for (const auto& l : lists) {
        if (!l.list)
            continue;
        const bool present = l.list->contains(l.text);
        if (!present && force != 0)
            l.list->append(l.text);
        else if (present && selected && force != 1)
            l.list->removeAll(l.text);
    }
    if (t.keys) {
        const TSubdivisionKey key = RowSubdivisionKey(ds, row);
        if (!selected && force != 0)
            t.keys->Add(key);
        else if (selected && force != 1)
            t.keys->Remove(key);
    }
}

namespace {

const QString kWhere = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u ");

} // namespace

// A new subdivision's identifier: the institution's largest plus one; in remote-subdivision mode
// the largest within this workstation's block of 100,000, the block's first when it has none.
// Without that mode an institution's first subdivision is 1, whatever the workstation.
int NextSubdivisionId(db::Database& database, db::Transaction& tr, const TInstitutionKey& key) {
    QString sql = QStringLiteral("select max(dic_podrazd_id) from dic_podrazd") + kWhere;
    const bool remote = TSettings::GetInstance()->boolValue(TIniSetting::isEnableRemoteDepartment);
    const int block = GetWorkstationRangeIndex();
    if (remote)
        sql += QStringLiteral(" and dic_podrazd_id > :low and dic_podrazd_id < :high");
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(sql);
    BindInstitutionKey(q, key);
    if (remote) {
        q.setParam(QStringLiteral("low"), block * 100000);
        q.setParam(QStringLiteral("high"), (block + 1) * 100000);
    }
    const QVariant max = q.scalar();
    return max.isValid() && !max.isNull() ? max.toInt() + 1 : (remote ? block : 0) * 100000 + 1;
}

bool HasStaffRows(db::Database& database, const TSubdivisionKey& key) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 1 reg_shtat_id from reg_shtat") + kWhere + QStringLiteral(" and dic_podrazd_id = :id"));
    BindInstitutionKey(q, key.Institution);
    q.setParam(QStringLiteral("id"), key.Subdivision);
    q.execute();
    const bool found = q.next();
    q.close();
    tr.commit();
    return found;
}

bool IsCodeUsed(db::Database& database, const TInstitutionKey& key, const QString& code,
                std::optional<int> exceptId) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 1 dic_podrazd_id from dic_podrazd") + kWhere +
              QStringLiteral(" and prioritet = :code") +
              (exceptId ? QStringLiteral(" and dic_podrazd_id <> :id") : QString()));
    BindInstitutionKey(q, key);
    q.setParam(QStringLiteral("code"), code);
    if (exceptId)
        q.setParam(QStringLiteral("id"), *exceptId);
    q.execute();
    const bool found = q.next();
    q.close();
    tr.commit();
    return found;
}

TInstitutionKey ReadLastInstitution() {
    TInstitutionKey k;
    return vc::ReadLastInstitution(k) ? k : TInstitutionKey{0, 0, 0, 0};
}

void WriteLastInstitution(const TInstitutionKey& k) { vc::WriteLastInstitution(k); }

} // namespace vc::podrazd
