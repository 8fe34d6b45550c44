#include "orders/PersonnelSelect.h"
#include "core/data/SqlDateRange.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "orders/OrderLinks.h"

namespace vc::orders {

QString LikePrefixPattern(const QString& typed) {
    QString p = typed;
    p.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return p + QLatin1Char('%');
}

namespace {

// "and (upper(<column>) like upper(:<name>) escape '\')" with the pattern of the typed text.
void addLike(QString& text, QVariantMap& p, const QString& column, const QString& name, const QString& typed) {
    if (typed.trimmed().isEmpty())
        return;
    text += QStringLiteral(" and (upper(%1 collate win1251_ua) like upper(cast(:%2 as varchar(1000)) collate win1251_ua) escape '\\')")
                .arg(column, name);
    p.insert(name, LikePrefixPattern(typed));
}

} // namespace

QList<TPersonnelSelectRow> LoadPersonnelForSelect(db::Database& db, const TInstitutionKey& institution,
                                                  const TPersonnelSelectFilter& filter, TPersonnelSort sort, bool descending) {
    QString text = QStringLiteral(
                       "select kadr.reg_kadr_pd_id, kadr.tab_nom, kadr.prizvische, kadr.imya, kadr.pobatkovi, kadr.sex, "
                       "kadr.narodg_date, rabota.nazva_pos_shtat, rabota.nazva_podr, kadr.fio from reg_kadr_pd kadr "
                       "left join reg_kadr_rabota rabota on (kadr.dic_oblast_id = rabota.dic_oblast_id and kadr.gruppa = "
                       "rabota.gruppa and kadr.territoriy = rabota.territoriy and kadr.nom_ustan = rabota.nom_ustan and "
                       "kadr.reg_kadr_pd_id = rabota.reg_kadr_pd_id and rabota.dic_tip_sumis_id = 0) where ") +
                   sql::InstitutionCondition(QStringLiteral("kadr."));
    QVariantMap p;
    sql::BindInstitution(p, institution);
    AddDateRange(text, p, QStringLiteral("kadr.narodg_date"), filter.BirthFrom, QStringLiteral("bfrom"), filter.BirthTo,
                 QStringLiteral("bto"));
    addLike(text, p, QStringLiteral("kadr.prizvische"), QStringLiteral("surname"), filter.LastName);
    addLike(text, p, QStringLiteral("kadr.tab_nom"), QStringLiteral("tabnom"), filter.TabNom);
    addLike(text, p, QStringLiteral("kadr.sex"), QStringLiteral("sex"), filter.Sex);
    addLike(text, p, QStringLiteral("rabota.nazva_podr"), QStringLiteral("podr"), filter.Subdivision);
    addLike(text, p, QStringLiteral("rabota.nazva_pos_shtat"), QStringLiteral("post"), filter.Post);
    static const char* const orderBy[] = {
        "substring('00000000000000000000' || coalesce(kadr.tab_nom, '') from character_length(coalesce(kadr.tab_nom, '')) + 1 for 20)",
        "kadr.prizvische", "kadr.imya", "kadr.pobatkovi", "kadr.sex", "kadr.narodg_date", "rabota.nazva_pos_shtat",
        "rabota.nazva_podr"};
    text += QStringLiteral(" order by ") + QLatin1String(orderBy[int(sort)]) +
            (descending ? QStringLiteral(" desc") : QString()) + QStringLiteral(", kadr.reg_kadr_pd_id");
    return sql::ReadRows<TPersonnelSelectRow>(db, text, p, [](const db::Query& q) {
        TPersonnelSelectRow r;
        r.Worker = q.value(0).toInt();
        r.TabNom = q.value(1).toString();
        r.LastName = q.value(2).toString();
        r.FirstName = q.value(3).toString();
        r.MiddleName = q.value(4).toString();
        r.Sex = q.value(5).toString();
        r.Birth = q.value(6).toDate();
        r.Post = q.value(7).toString();
        r.Subdivision = q.value(8).toString();
        r.Fio = q.value(9).toString();
        return r;
    });
}

QStringList LoadSubdivisionNames(db::Database& db, const TInstitutionKey& institution) {
    QVariantMap p;
    sql::BindInstitution(p, institution);
    return sql::ReadRows<QString>(db,
                                  QStringLiteral("select nazva from dic_podrazd where ") + sql::InstitutionCondition() +
                                      QStringLiteral(" order by nazva"),
                                  p, [](const db::Query& q) { return q.value(0).toString(); });
}

} // namespace vc::orders
