#include "reports/output/ReportConditions.h"
#include "reports/output/ReportQuery.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>

#include <stdexcept>

namespace vc::reports {

TSqlPart& TSqlPart::operator+=(const TSqlPart& other)
{
    sql += other.sql;
    for (auto it = other.params.cbegin(); it != other.params.cend(); ++it)
        params.insert(it.key(), it.value());
    return *this;
}

namespace {


QString names(const QString& list) { return QString(list).replace(QLatin1Char(';'), QStringLiteral("; ")); }

QVariantList namesOf(const QString& list)
{
    QStringList items;
    SplitSemicolonList(&items, list);
    QVariantList v;
    for (const QString& s : items)
        v << s;
    return v;
}

// the typed beginning of a name on `column`, bound: no wildcard in it
QString namePrefix(const QString& column, const QString& param)
{
    return QStringLiteral(" and (upper(%1 collate win1251_ua) starting with upper(cast(:%2 as varchar(4000) character set "
                          "win1251) collate win1251_ua)) ")
        .arg(column, param);
}

QString conditionText(const TConditionRecord& c, const TSubdivisionTypeName& typeName, bool staff)
{
    QString text = GetInstitutionTypeText(c);
    if (!c.medLevel.isEmpty())
        text += GetMedLevelText(c.medLevel);
    if (staff && !c.financing.isEmpty())
        text += GetFinancingText(c.financing);
    const QString lineBreak = QStringLiteral("\n");
    if (c.subdivisionType) {
        const QString name = typeName ? typeName(*c.subdivisionType) : QString();
        text += (text.isEmpty() ? QString() : lineBreak) + QCoreApplication::translate("vc::reports::ReportConditions", "Тип підрозділу: ") + name + QStringLiteral(". ");
    }
    if ((!c.subdivision && !c.subdivisionName.isEmpty()) || c.subdivision)
        text += (text.isEmpty() ? QString() : lineBreak) + QCoreApplication::translate("vc::reports::ReportConditions", "Підрозділ: ") + c.subdivisionName + QStringLiteral(". ");
    if (text.isEmpty())
        return text;
    return QLatin1Char('(') + text.left(text.size() - 2) + QLatin1Char(')');
}

QString idsOf(db::Database& database, db::Transaction& tr, const QString& list, const QString& sql)
{
    QStringList items;
    SplitSemicolonList(&items, list);
    QStringList out;
    for (const QString& name : items) {
        db::Query q(database, tr);
        q.prepare(sql);
        q.setParam(QStringLiteral("name"), name);
        q.execute();
        int v = 0;
        if (q.next() && q.value(0).isValid())
            v = q.value(0).toInt();
        q.close();
        out << QString::number(v);
    }
    return out.join(QLatin1Char(','));
}

// "p op :x" with "<>" also matching an empty column
QString compare(const QString& column, const QString& op, const QString& param)
{
    if (!IsConditionOperator(op))
        throw std::invalid_argument(
            (QCoreApplication::translate("vc::reports::ReportConditions", "Невідомий оператор умови: ") + op).toStdString());
    if (op == QLatin1String("<>"))
        return QStringLiteral("(%1<>:%2 or %1 is null)").arg(column, param);
    return QStringLiteral("%1%2:%3").arg(column, op, param);
}

TSqlPart rowCondition(const TRowDefinition& def, int codeFrom, int codeTo, const QString& alias, const TConditionRecord& c,
                      const QString& tag, const QString& post, const QString& speciality, const QString& staffType)
{
    TSqlPart r;
    if (codeFrom != -1) {
        const QString from = tag + QStringLiteral("_from"), to = tag + QStringLiteral("_to");
        r.params.insert(from, codeFrom);
        if (codeTo == -1) {
            r.sql += QStringLiteral("  and ") + compare(post, def.opFrom, from) + QStringLiteral(" \n");
        } else {
            r.params.insert(to, codeTo);
            const bool both = def.opFrom == QLatin1String("=") && def.opTo == QLatin1String("=");
            r.sql += QStringLiteral("  and (") + compare(post, def.opFrom, from) +
                     (both ? QStringLiteral(" or ") : QStringLiteral(" and ")) + compare(post, def.opTo, to) +
                     QStringLiteral(") \n");
        }
    }
    r += GetInstitutionCondition(c, c.onlyMarked, alias, tag + QStringLiteral("_inst"));
    if (!c.medLevel.isEmpty()) {
        r.sql += QStringLiteral("  and ustan.med_level=:%1_level\n").arg(tag);
        r.params.insert(tag + QStringLiteral("_level"), c.medLevel);
    }
    if (def.speciality) {
        const QString p = tag + QStringLiteral("_spec");
        r.sql += QStringLiteral("  and ") + compare(speciality, def.opSpeciality, p) + QStringLiteral(" \n");
        r.params.insert(p, *def.speciality);
    }
    if (def.staffType) {
        const QString p = tag + QStringLiteral("_medprac");
        r.sql += QStringLiteral("  and ") + compare(staffType, def.opStaffType, p) + QStringLiteral(" \n");
        r.params.insert(p, *def.staffType);
    }
    return r;
}

} // namespace

// ---- texts

QString GetInstitutionTypeText(const TConditionRecord& c)
{
    QString text;
    if (!c.institutionTypeNames.isEmpty())
        text += QCoreApplication::translate("vc::reports::ReportConditions", "Тип закладу (скор.): ") + names(c.institutionTypeNames) + QStringLiteral(". ");
    if (!c.institutionKindNames.isEmpty())
        text += QCoreApplication::translate("vc::reports::ReportConditions", "Тип закладу (повн.): ") + names(c.institutionKindNames) + QStringLiteral(". ");
    return text;
}

QString GetMedLevelText(const QString& value)
{
    return value.isEmpty() ? QString() : QCoreApplication::translate("vc::reports::ReportConditions", "Рівень надання мед. допомоги: ") + value + QStringLiteral(". ");
}

QString GetFinancingText(const QString& value)
{
    if (value.isEmpty())
        return {};
    return value.left(1).toUpper() + value.mid(1, 13) + QStringLiteral(". ");
}

QString GetMedStaffTypeText(const QString& name)
{
    return name.isEmpty() ? QString() : QCoreApplication::translate("vc::reports::ReportConditions", "Тип мед.персоналу: ") + name + QStringLiteral(". ");
}

QString GetSubdivisionText(const QString& name)
{
    return name.isEmpty() ? QString() : QCoreApplication::translate("vc::reports::ReportConditions", "Підрозділ: ") + name + QStringLiteral(". ");
}

TSubdivisionTypeName SubdivisionTypeNames(db::Database& database, db::Transaction& tr)
{
    return [&database, &tr](int id) {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select nazva from dic_tip_podrazd where dic_tip_podrazd_id = :id"));
        q.setParam(QStringLiteral("id"), id);
        q.execute();
        const QString name = q.next() ? q.value(0).toString().trimmed() : QString();
        q.close();
        return name;
    };
}

QString GetWorkerConditionText(const TConditionRecord& c, const TSubdivisionTypeName& typeName)
{
    return conditionText(c, typeName, false);
}

QString GetStaffConditionText(const TConditionRecord& c, const TSubdivisionTypeName& typeName)
{
    return conditionText(c, typeName, true);
}

// ---- names to identifiers

QString GetPostCodes(db::Database& database, db::Transaction& tr, const QString& names)
{
    return idsOf(database, tr, names, QStringLiteral("select first 1 k4_prof from dic_dolgnost where nazva = :name"));
}

QString GetSpecialityIds(db::Database& database, db::Transaction& tr, const QString& names)
{
    return idsOf(database, tr, names, QStringLiteral("select first 1 dic_spec_id from dic_spec where nazva = :name"));
}

QString GetTipZakladuIds(db::Database& database, db::Transaction& tr, const QString& names)
{
    return idsOf(database, tr, names,
                 QStringLiteral("select first 1 dic_tip_zakladu_id from dic_tip_zakladu where nazva = :name"));
}

QString GetTipUstanIds(db::Database& database, db::Transaction& tr, const QString& names)
{
    return idsOf(database, tr, names, QStringLiteral("select first 1 dic_tip_ustan_id from dic_tip_ustan where nazva = :name"));
}

// ---- statement pieces

TSqlPart MarkedInstitutionsCondition(const QList<TInstitutionKey>& marked, const QString& alias, const QString& tag)
{
    TSqlPart r;
    if (marked.isEmpty())
        return r;
    QStringList alternatives;
    for (int i = 0; i < marked.size(); ++i) {
        const TInstitutionKey& k = marked[i];
        const QString n = tag + QString::number(i);
        alternatives << QStringLiteral("(%1dic_oblast_id = :%2r and %1gruppa = :%2g and %1territoriy = :%2t and %1nom_ustan = :%2u)")
                            .arg(alias, n);
        r.params.insert(n + QLatin1Char('r'), k.Region);
        r.params.insert(n + QLatin1Char('g'), k.Group);
        r.params.insert(n + QLatin1Char('t'), k.Territory);
        r.params.insert(n + QLatin1Char('u'), k.Institution);
    }
    r.sql = QStringLiteral(" and (") + alternatives.join(QStringLiteral(" or ")) + QStringLiteral(") ");
    return r;
}


TSqlPart GetInstitutionCondition(const TConditionRecord& c, bool onlyMarked, const QString& alias, const QString& tag)
{
    TSqlPart r;
    auto part = [&](const std::optional<int>& v, const char* column) {
        if (!v)
            return;
        const QString p = tag + QLatin1Char('_') + QLatin1String(column);
        r.sql += QStringLiteral("  and %1.%2=:%3\n").arg(alias, QString::fromLatin1(column).toUpper(), p);
        r.params.insert(p, *v);
    };
    part(c.region, "dic_oblast_id");
    part(c.group, "gruppa");
    part(c.territory, "territoriy");
    if (!c.institutionTypeNames.isEmpty())
        r.sql +=
            QStringLiteral("  and ustan.dic_tip_ustan_id in (select t.dic_tip_ustan_id from dic_tip_ustan t where t.nazva in (") +
            BoundList(tag + QStringLiteral("_tu"), namesOf(c.institutionTypeNames), r.params) + QStringLiteral(")) \n");
    if (!c.institutionKindNames.isEmpty())
        r.sql += QStringLiteral(
                     "  and ustan.dic_tip_zakladu_id in (select t.dic_tip_zakladu_id from dic_tip_zakladu t where t.nazva in (") +
                 BoundList(tag + QStringLiteral("_tz"), namesOf(c.institutionKindNames), r.params) + QStringLiteral(")) \n");
    part(c.institution, "nom_ustan");
    if (onlyMarked) {
        // nothing marked: no institution
        if (c.marked.isEmpty())
            r.sql += QStringLiteral("  and 1=0\n");
        else
            r += MarkedInstitutionsCondition(c.marked, alias + QLatin1Char('.'), tag + QStringLiteral("_mk"));
    }
    return r;
}

TSqlPart GetSubdivisionListCondition(const QString& alias, const QString& list, const QString& tag)
{
    TSqlPart r;
    const QString plain = QString(list).remove(QLatin1Char('"'));
    QStringList items;
    SplitSemicolonList(&items, plain);
    QStringList parts;
    int n = 0;
    for (const QString& item : items) {
        if (item.trimmed().isEmpty())
            continue;
        QStringList fields = item.split(QLatin1Char(','));
        // "id,code,region,group,territory,institution": the subdivision of that institution only
        std::optional<TInstitutionKey> institution;
        if (fields.size() >= 6) {
            int key[4];
            bool numbers = true;
            for (int k = 0; k < 4 && numbers; ++k)
                key[k] = fields[fields.size() - 4 + k].trimmed().toInt(&numbers);
            if (numbers) {
                institution = TInstitutionKey{key[0], key[1], key[2], key[3]};
                fields.erase(fields.end() - 4, fields.end());
            }
        }
        const QString idText = fields.first().trimmed();
        const QString code = fields.size() < 2 ? QString() : QStringList(fields.mid(1)).join(QLatin1Char(',')).trimmed();
        const QString p = QStringLiteral("%1_p%2").arg(tag).arg(n), i = QStringLiteral("%1_i%2").arg(tag).arg(n);
        const QString k = QStringLiteral("%1_k%2").arg(tag).arg(n);
        ++n;
        bool ok = false;
        const int id = idText.toInt(&ok);
        QStringList alternatives;
        if (!code.isEmpty()) {
            alternatives << QStringLiteral("%1.prioritet starting with :%2").arg(alias, p);
            r.params.insert(p, code + QLatin1Char('.'));
        }
        if (ok) {
            alternatives << QStringLiteral("%1.dic_podrazd_id = :%2").arg(alias, i);
            r.params.insert(i, id);
        }
        if (alternatives.isEmpty())
            continue;
        QString part = QLatin1Char('(') + alternatives.join(QStringLiteral(" or ")) + QStringLiteral(") ");
        if (institution) {
            part = QStringLiteral("(%1.dic_oblast_id = :%2r and %1.gruppa = :%2g and %1.territoriy = :%2t and "
                                  "%1.nom_ustan = :%2u and ")
                       .arg(alias, k) +
                   part + QStringLiteral(") ");
            r.params.insert(k + QLatin1Char('r'), institution->Region);
            r.params.insert(k + QLatin1Char('g'), institution->Group);
            r.params.insert(k + QLatin1Char('t'), institution->Territory);
            r.params.insert(k + QLatin1Char('u'), institution->Institution);
        }
        parts << part;
    }
    if (parts.isEmpty())
        return {};
    r.sql = QStringLiteral(" and (") + parts.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return r;
}

QString SubdivisionListItem(const TSubdivisionKey& subdivision, const QString& code)
{
    const TInstitutionKey& k = subdivision.Institution;
    return QStringList{QString::number(subdivision.Subdivision), code.trimmed(), QString::number(k.Region),
                       QString::number(k.Group), QString::number(k.Territory), QString::number(k.Institution)}
        .join(QLatin1Char(','));
}

TSqlPart GetSubdivisionCondition(const TConditionRecord& c, const QString& alias, bool byType, bool byName, const QString& tag)
{
    TSqlPart r;
    if (byType && c.subdivisionType) {
        r.sql += QStringLiteral(" and %1.dic_tip_podrazd_id = :%2_type").arg(alias, tag);
        r.params.insert(tag + QStringLiteral("_type"), *c.subdivisionType);
    }
    if (!c.subdivisionList.trimmed().isEmpty()) {
        r += GetSubdivisionListCondition(alias, c.subdivisionList, tag);
    } else if (c.subdivision) {
        r.sql += QStringLiteral(" and %1.dic_podrazd_id = :%2_id").arg(alias, tag);
        r.params.insert(tag + QStringLiteral("_id"), *c.subdivision);
    } else if (byName && !c.subdivisionName.isEmpty()) {
        r.sql += namePrefix(alias + QStringLiteral(".nazva"), tag + QStringLiteral("_name"));
        r.params.insert(tag + QStringLiteral("_name"), c.subdivisionName);
    }
    return r;
}

TSqlPart GetWorkerSubdivisionCondition(const TConditionRecord& c, const QString& workerAlias, bool byType, bool byName,
                                       const QString& tag)
{
    const TSqlPart inner = GetSubdivisionCondition(c, QStringLiteral("podrazd"), byType, byName, tag);
    if (inner.isEmpty())
        return {};
    TSqlPart r;
    const QString& w = workerAlias;
    r.sql = QStringLiteral(
                " and exists(select reg_kadr_rabota_id from reg_kadr_rabota sbrabota left join reg_shtat shtat on "
                "(sbrabota.org_dic_oblast_id = shtat.dic_oblast_id and sbrabota.org_gruppa = shtat.gruppa and "
                "sbrabota.org_territoriy = shtat.territoriy and sbrabota.org_nom_ustan = shtat.nom_ustan and "
                "sbrabota.reg_shtat_id = shtat.reg_shtat_id) left join dic_podrazd podrazd on "
                "(podrazd.dic_oblast_id = shtat.dic_oblast_id and podrazd.gruppa = shtat.gruppa and "
                "podrazd.territoriy = shtat.territoriy and podrazd.nom_ustan = shtat.nom_ustan and "
                "podrazd.dic_podrazd_id = shtat.dic_podrazd_id) where sbrabota.dic_oblast_id = %1.dic_oblast_id and "
                "sbrabota.gruppa = %1.gruppa and sbrabota.territoriy = %1.territoriy and sbrabota.nom_ustan = %1.nom_ustan and "
                "sbrabota.reg_kadr_pd_id = %1.reg_kadr_pd_id and sbrabota.reg_kadr_rabota_id = %1.reg_kadr_rabota_id ")
                .arg(w) +
            inner.sql + QLatin1Char(')');
    r.params = inner.params;
    return r;
}

QString JoinSubdivisionSql(const QString& staffAlias, const QString& subdivisionAlias)
{
    const QString s = staffAlias.isEmpty() ? QStringLiteral("reg_shtat") : staffAlias;
    const QString d = subdivisionAlias.isEmpty() ? QStringLiteral("dic_podrazd") : subdivisionAlias;
    const QString table = d == QLatin1String("dic_podrazd") ? d : QStringLiteral("dic_podrazd ") + d;
    return QStringLiteral("left join %3 on (%1.dic_oblast_id = %2.dic_oblast_id and %1.gruppa = %2.gruppa and "
                          "%1.territoriy = %2.territoriy and %1.nom_ustan = %2.nom_ustan and "
                          "%1.dic_podrazd_id = %2.dic_podrazd_id)")
        .arg(s, d, table);
}

bool IsConditionOperator(const QString& op)
{
    static const QStringList ops{QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                 QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=")};
    return ops.contains(op);
}

TSqlPart GetRowStaffConditionFor(const TRowDefinition& def, int codeFrom, int codeTo, const QString& alias,
                                 const TConditionRecord& c, const QString& tag)
{
    return rowCondition(def, codeFrom, codeTo, alias, c, tag, QStringLiteral("shtat.K4_PROF_Z"),
                        QStringLiteral("shtat.dic_spec_id_z"), QStringLiteral("shtat.dic_med_prac_id"));
}

TSqlPart GetRowStaffCondition(const TRowDefinition& def, int codeFrom, int codeTo, const TConditionRecord& c, const QString& tag)
{
    return GetRowStaffConditionFor(def, codeFrom, codeTo, QStringLiteral("shtat"), c, tag);
}

TSqlPart GetRowWorkerCondition(const TRowDefinition& def, int codeFrom, int codeTo, const TConditionRecord& c, const QString& tag)
{
    return rowCondition(def, codeFrom, codeTo, QStringLiteral("pd"), c, tag, QStringLiteral("pd.K4_PROF"),
                        QStringLiteral("pd.dic_spec_id"), QStringLiteral("pd.dic_med_prac_id"));
}

TSqlPart BuildRowPersonsSql(const TRowDefinition& def, const QString& defaultSelect, const TConditionRecord& c)
{
    int codeFrom = -1, codeTo = -1;
    auto code = [](const QString& t) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        return ok ? v : -1;
    };
    codeFrom = code(def.codeFrom);
    codeTo = code(def.codeTo);
    TSqlPart r;
    r.sql = def.ownSelect.trimmed().isEmpty() ? defaultSelect : def.ownSelect;
    if (!r.sql.endsWith(QLatin1Char('\n')))
        r.sql += QLatin1Char('\n');
    if (!c.financing.isEmpty()) {
        r.sql += QStringLiteral(" and shtat.SHTAT_BUD_HOZ = :persons_financing ");
        r.params.insert(QStringLiteral("persons_financing"), c.financing);
    }
    r += GetRowStaffCondition(def, codeFrom, codeTo, c, QStringLiteral("persons"));
    r += GetSubdivisionCondition(c, QStringLiteral("podr"), true, true, QStringLiteral("persons_sub"));
    return r;
}

// ---- lists

QString SemicolonListToLines(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString out;
    for (const QString& item : text.split(QLatin1Char(';'))) {
        if (out.trimmed().isEmpty())
            out = item;
        else
            out += QStringLiteral("\r\n") + item;
    }
    return out;
}

void SplitSemicolonList(QStringList* list, const QString& text)
{
    if (!list || text.trimmed().isEmpty())
        return;
    QStringList items = text.split(QLatin1Char(';'));
    // "a;;b;" holds four items, the last one empty
    list->append(items);
}

} // namespace vc::reports
