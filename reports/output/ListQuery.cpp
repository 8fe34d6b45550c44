#include "reports/output/ListQuery.h"

#include "reports/output/ReportConditions.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>

namespace vc::reports {

namespace {

QVariantList variants(const QList<int>& values) {
    QVariantList out;
    for (int v : values)
        out << v;
    return out;
}

} // namespace

TListSql BuildStaffListSql(const TListConditions& c, bool withInterns)
{
    TListSql r;
    QString& sql = r.sql;
    QVariantMap& p = r.params;
    QString text;
    sql = QStringLiteral(
        "select obl1.sort_id, shtat.dic_oblast_id, shtat.gruppa, shtat.territoriy, shtat.nom_ustan, shtat.dic_podrazd_id, "
        "shtat.dic_med_prac_id, shtat.k4_prof, shtat.dic_spec_id, shtat.stavka, shtat.stavka_zan, shtat.stavka_svob, "
        "shtat.stavka_fiz, shtat.reg_shtat_id, shtat.stavka_zan_dek, shtat.stavka_zan_sum, shtat.stavka_fiz_20 "
        "from reg_shtat shtat inner join dic_oblast obl1 on (shtat.dic_oblast_id = obl1.dic_oblast_id) ");
    const bool bySubdivisionName = c.subdivision == -1 && c.subdivisionList.isEmpty() && !c.subdivisionName.trimmed().isEmpty();
    if (c.levels.institution || !c.medLevel.isEmpty())
        sql += QStringLiteral(
            "left join reg_ustan ustan on shtat.dic_oblast_id = ustan.dic_oblast_id and shtat.gruppa = ustan.gruppa "
            "and shtat.territoriy = ustan.territoriy and shtat.nom_ustan = ustan.nom_ustan ");
    if (c.levels.subdivision || bySubdivisionName || c.subdivision != -1 || !c.subdivisionList.isEmpty() ||
        c.subdivisionType != -1)
        sql += QStringLiteral(
            "left join dic_podrazd podrazd on shtat.dic_oblast_id = podrazd.dic_oblast_id and shtat.gruppa = podrazd.gruppa "
            "and shtat.territoriy = podrazd.territoriy and shtat.nom_ustan = podrazd.nom_ustan "
            "and shtat.dic_podrazd_id = podrazd.dic_podrazd_id ");
    if (c.levels.post || !c.posts.isEmpty())
        sql += QStringLiteral("left join dic_dolgnost dolgn on shtat.k4_prof = dolgn.k4_prof ");
    if (c.levels.speciality || !c.specialities.isEmpty())
        sql += QStringLiteral("left join dic_spec sp on shtat.dic_spec_id = sp.dic_spec_id ");
    if (withInterns)
        sql += QStringLiteral(
            "where (((coalesce(shtat.stavka, 0) + coalesce(shtat.stavka_zan, 0) + coalesce(shtat.stavka_svob, 0) + "
            "coalesce(shtat.stavka_fiz, 0) + coalesce(shtat.stavka_zan_dek, 0)) > 0) or exists (select irb.reg_kadr_rabota_id "
            "from reg_kadr_rabota irb where irb.intern_dic_oblast_id = shtat.dic_oblast_id and irb.intern_gruppa = shtat.gruppa "
            "and irb.intern_territoriy = shtat.territoriy and irb.intern_nom_ustan = shtat.nom_ustan "
            "and irb.intern_reg_shtat_id = shtat.reg_shtat_id)) ");
    else
        sql += QStringLiteral(
            "where (coalesce(shtat.stavka, 0) + coalesce(shtat.stavka_zan, 0) + coalesce(shtat.stavka_svob, 0) + "
            "coalesce(shtat.stavka_fiz, 0) + coalesce(shtat.stavka_zan_dek, 0)) > 0 ");
    // the chosen institutions: the parts of the key that are chosen
    sql += ChosenKeyCondition({c.region, c.group, c.territory, c.institution}, QStringLiteral("shtat."), p) + QLatin1Char(' ');
    {
        const TSqlPart marks = MarkedInstitutionsCondition(c.marked, QStringLiteral("shtat."));
        sql += marks.sql;
        p.insert(marks.params);
    }
    if (c.considerInternsShown && !c.considerInterns)
        sql += QStringLiteral("and shtat.k4_prof <> 1035 and shtat.k4_prof <> 4006 ");
    if (!c.posts.isEmpty()) {
        text += QCoreApplication::translate("vc::reports::ListQuery", "Посада: ") + c.postNames.join(QStringLiteral("; ")) + QStringLiteral(". ");
        sql += QStringLiteral("and shtat.k4_prof in (") + BoundList(QStringLiteral("post"), variants(c.posts), p) +
               QStringLiteral(") ");
    } else if (!c.specialities.isEmpty()) {
        text += QCoreApplication::translate("vc::reports::ListQuery", "Спеціальність: ") + c.specialityNames.join(QStringLiteral("; ")) + QStringLiteral(". ");
        sql += QStringLiteral("and shtat.dic_spec_id in (") +
               BoundList(QStringLiteral("speciality"), variants(c.specialities), p) + QStringLiteral(") ");
    }
    // the subdivision: a picked one with those below it, or the typed beginning of a name, and
    // its type (the shared pieces of the reports, every value bound)
    if (c.subdivision != -1 || bySubdivisionName)
        text += GetSubdivisionText(c.subdivisionName.trimmed());
    const TSqlPart subdivision = ListSubdivisionCondition(c, QStringLiteral("podrazd"));
    sql += subdivision.sql + QLatin1Char(' ');
    for (auto it = subdivision.params.cbegin(); it != subdivision.params.cend(); ++it)
        p.insert(it.key(), it.value());
    if (c.staffType != -1) {
        sql += QStringLiteral("and shtat.dic_med_prac_id = :staffType ");
        p.insert(QStringLiteral("staffType"), c.staffType);
    }
    if (c.workType != -1) {
        sql += QStringLiteral("and shtat.dic_tip_prac_id = :workType ");
        p.insert(QStringLiteral("workType"), c.workType);
    }
    if (!c.financing.trimmed().isEmpty()) {
        text += QCoreApplication::translate("vc::reports::ListQuery", "Фінансування: ") + c.financing.trimmed() + QStringLiteral(". ");
        sql += QStringLiteral("and shtat.shtat_bud_hoz = :financing ");
        p.insert(QStringLiteral("financing"), c.financing.trimmed());
    }
    if (!c.medLevel.trimmed().isEmpty()) {
        text += QCoreApplication::translate("vc::reports::ListQuery", "Рівень медичної допомоги: ") + c.medLevel.trimmed() + QStringLiteral(". ");
        sql += QStringLiteral("and ustan.med_level = :medLevel ");
        p.insert(QStringLiteral("medLevel"), c.medLevel.trimmed());
    }
    if (!text.isEmpty())
        r.conditionText = QLatin1Char('(') + text.left(text.size() - 2) + QLatin1Char(')');
    return r;
}

TSqlPart ListSubdivisionCondition(const TListConditions& c, const QString& alias, const QString& tag)
{
    TConditionRecord record;
    if (c.subdivision != -1) {
        record.subdivision = c.subdivision;
        const QString code = c.prioritet.trimmed();
        if (!c.subdivisionList.trimmed().isEmpty())
            record.subdivisionList = c.subdivisionList; // the subdivision with its institution
        else if (!code.isEmpty())
            record.subdivisionList = QString::number(c.subdivision) + QLatin1Char(',') + code;
    } else if (!c.subdivisionList.trimmed().isEmpty()) {
        record.subdivisionList = c.subdivisionList;
    } else if (!c.subdivisionName.trimmed().isEmpty()) {
        record.subdivisionName = c.subdivisionName.trimmed();
    }
    if (c.subdivisionType != -1)
        record.subdivisionType = c.subdivisionType;
    return GetSubdivisionCondition(record, alias, true, true, tag);
}

QString GetStaffOrderBy(const TListLevels& l)
{
    const QString start = QStringLiteral("order by");
    QString s = start;
    if (l.region)
        s += QStringLiteral(" sort_id desc, shtat.dic_oblast_id desc,");
    if (l.group)
        s += QStringLiteral(" sort_id desc, shtat.dic_oblast_id desc, shtat.GRUPPA desc,");
    if (l.territory)
        s += QStringLiteral(" sort_id desc, shtat.dic_oblast_id desc, shtat.GRUPPA desc, shtat.TERRITORIY desc,");
    if (l.institution)
        s += QStringLiteral(" sort_id desc, shtat.dic_oblast_id desc, shtat.GRUPPA desc, shtat.TERRITORIY desc, "
                            "shtat.NOM_USTAN desc,");
    if (l.subdivision)
        s += QStringLiteral(" sort_id desc, shtat.dic_oblast_id desc, podrazd.GRUPPA desc, podrazd.TERRITORIY desc, "
                            "podrazd.NOM_USTAN desc, podrazd.prioritet desc, podrazd.dic_podrazd_id desc,");
    if (l.staffType)
        s += QStringLiteral(" shtat.dic_med_prac_id desc,");
    if (l.post)
        s += QStringLiteral(" dolgn.nazva desc ");
    else if (l.speciality)
        s += QStringLiteral(" sp.nazva desc ");
    else if (s != start)
        s.chop(1); // the last ","
    return s == start ? QString() : s;
}

QString GetMedStaffTypeName(const TListConditions& c)
{
    if (c.staffType == -1)
        return QCoreApplication::translate("vc::reports::ListQuery", "всі типи");
    return c.staffTypeName;
}

QString GetMedStaffGroupName(const TListConditions& c, const QString& codes)
{
    if (c.staffType != -1)
        return c.staffTypeName;
    const QString list = codes.simplified();
    if (list == QLatin1String("2, 5"))
        return QCoreApplication::translate("vc::reports::ListQuery", "середній медперсонал, фармацевти");
    if (list == QLatin1String("6"))
        return QCoreApplication::translate("vc::reports::ListQuery", "інші");
    return QCoreApplication::translate("vc::reports::ListQuery", "лікарі, провізори");
}

QList<int> StaffTypeCodes(const QString& codes)
{
    QList<int> r;
    for (const QString& part : codes.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok)
            r << v;
    }
    return r;
}

} // namespace vc::reports
