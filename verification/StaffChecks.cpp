// The staff schedule's part of the register check: the repairs of the schedule and of each row,
// the rate counters the posts give each row, and the checks of the rows.

#include "verification/RegisterVerificationPrivate.h"

#include "core/rules/StaffTypeRules.h"

#include <algorithm>
#include <utility>

namespace vc {

void TRegisterVerification::repairStaffSchedule(db::Transaction& tr) {
    const QVariantMap scope = scopeParams();
    // the flags of the rows of the staff-change statements set back
    for (const TVerifyRow& row :
         select(m_db, tr,
                QStringLiteral("select z.dic_oblast_id, z.gruppa, z.territoriy, z.nom_ustan, z.reg_shtat_zam_n_id, "
                               "z.reg_shtat_zam_id, z.trg from reg_shtat_zam z where z.trg <> '0'") +
                    scopeCondition(QStringLiteral("z.")) +
                    QStringLiteral(" order by z.dic_oblast_id, z.gruppa, z.territoriy, z.nom_ustan, z.reg_shtat_zam_n_id, "
                                   "z.reg_shtat_zam_id"),
                scope)) {
        const TInstitutionKey key = institutionOf(row);
        change(QStringLiteral("REG_SHTAT_ZAM"),
               TVerifyResult::MessageKey(key.Region, key.Group, key.Territory, key.Institution, integer(row, "REG_SHTAT_ZAM_N_ID"),
                                         integer(row, "REG_SHTAT_ZAM_ID")),
               QStringLiteral("TRG"), row.value(QStringLiteral("TRG")), QStringLiteral("0"));
        if (m_opt.checkOnly)
            continue;
        QVariantMap u = institutionParams(key);
        u.insert(QStringLiteral("z"), row.value(QStringLiteral("REG_SHTAT_ZAM_N_ID")));
        u.insert(QStringLiteral("id"), row.value(QStringLiteral("REG_SHTAT_ZAM_ID")));
        exec(m_db, tr,
             QStringLiteral("update reg_shtat_zam set trg = '0' where ") + keyCondition(QString()) +
                 QStringLiteral(" and reg_shtat_zam_n_id = :z and reg_shtat_zam_id = :id"),
             u);
    }
    // the grade ranges of other staff's rows that have none or one outside 1..25 (rows paid a
    // share of a head's salary keep theirs)
    for (const TVerifyRow& row :
         select(m_db, tr,
                QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_tarif_id, oklad_shtat_2, "
                               "oklad_shtat_1, oklad_shtat_v from reg_shtat where dic_med_prac_id = 6 and "
                               "((IS_PERCENT_CHIEF_SALAR1 <> 2) and (IS_PERCENT_CHIEF_SALAR1 <> 3))") +
                    GradeRangeRepairCondition() + scopeCondition(QString()) +
                    QStringLiteral(" order by dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id"),
                scope)) {
        const QVariant grade = row.value(QStringLiteral("DIC_TARIF_ID"));
        const QVariant from = grade, to = isNull(grade) ? QVariant() : QVariant(grade.toInt() + 2);
        const QString record = staffRecord(row);
        auto differs = [](const QVariant& stored, const QVariant& value) {
            return isNull(stored) != isNull(value) || (!isNull(value) && cents(num(stored)) != cents(num(value)));
        };
        if (differs(row.value(QStringLiteral("OKLAD_SHTAT_2")), from))
            change(QStringLiteral("REG_SHTAT"), record, QStringLiteral("OKLAD_SHTAT_2"), row.value(QStringLiteral("OKLAD_SHTAT_2")),
                   isNull(from) ? QVariant(QString()) : from);
        if (differs(row.value(QStringLiteral("OKLAD_SHTAT_1")), to))
            change(QStringLiteral("REG_SHTAT"), record, QStringLiteral("OKLAD_SHTAT_1"), row.value(QStringLiteral("OKLAD_SHTAT_1")),
                   isNull(to) ? QVariant(QString()) : to);
        if (!isNull(row.value(QStringLiteral("OKLAD_SHTAT_V"))))
            change(QStringLiteral("REG_SHTAT"), record, QStringLiteral("OKLAD_SHTAT_V"), row.value(QStringLiteral("OKLAD_SHTAT_V")),
                   QString());
        if (m_opt.checkOnly)
            continue;
        QVariantMap u = institutionParams(institutionOf(row));
        u.insert(QStringLiteral("s"), row.value(QStringLiteral("REG_SHTAT_ID")));
        exec(m_db, tr,
             QStringLiteral("update reg_shtat set oklad_shtat_2 = dic_tarif_id, oklad_shtat_1 = dic_tarif_id + 2, oklad_shtat_v = "
                            "null where ") +
                 keyCondition(QString()) + QStringLiteral(" and reg_shtat_id = :s"),
             u);
    }
}

void TRegisterVerification::loadPostDictionaries(db::Transaction& tr) {
    // the dictionaries the post and staff checks quote
    m_posts.clear();
    m_specialities.clear();
    m_staffTypeNames.clear();
    for (const TVerifyRow& r :
         select(m_db, tr, QStringLiteral("select k4_prof, nazva, dic_spec_id, dic_med_prac_id, dic_tip_prac_id, med_not, riven_base from dic_dolgnost where k4_prof is not null"), {})) {
        const QString code = compared(r.value(QStringLiteral("K4_PROF")));
        if (!m_posts.contains(code))
            m_posts.insert(code, {r.value(QStringLiteral("NAZVA")), r.value(QStringLiteral("DIC_SPEC_ID")),
                                  r.value(QStringLiteral("DIC_MED_PRAC_ID")), r.value(QStringLiteral("DIC_TIP_PRAC_ID")),
                                  r.value(QStringLiteral("MED_NOT")), r.value(QStringLiteral("RIVEN_BASE"))});
    }
    for (const TVerifyRow& r : select(m_db, tr, QStringLiteral("select dic_spec_id, nazva, dic_med_prac_id from dic_spec"), {}))
        m_specialities.insert(integer(r, "DIC_SPEC_ID"), {r.value(QStringLiteral("NAZVA")), r.value(QStringLiteral("DIC_MED_PRAC_ID"))});
    for (const TVerifyRow& r : select(m_db, tr, QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac"), {}))
        m_staffTypeNames.insert(integer(r, "DIC_MED_PRAC_ID"), str(r, "NAZVA"));
}

void TRegisterVerification::checkStaff(db::Transaction& tr) {
    repairStaffSchedule(tr);
    // what the posts give each staff row, summed by the engine in one pass (after the workers'
    // repairs)
    m_staffSums.clear();
    {
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral(
                      "select r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
                      "coalesce(sum(case when r.stan_zapisi = '1' then r.stavka * t.koef else 0 end), 0) occupied, "
                      "coalesce(sum(case when r.stan_zapisi = '3' and r.za_osn = 'ні' then r.stavka * t.koef else 0 end), 0) "
                      "temp_free, "
                      "coalesce(sum(case when r.stan_zapisi = '1' and r.za_osn = 'так' then r.stavka * t.koef else 0 end), 0) "
                      "substitutes, "
                      "coalesce(sum(case when r.stan_zapisi = '1' and r.dic_tip_sumis_id <> 0 then r.stavka * t.koef else 0 "
                      "end), 0) combined, "
                      "coalesce(sum(case when r.stan_zapisi <> '2' and r.noviy = 'так' and r.dic_tip_sumis_id = 0 then 1 else "
                      "0 end), 0) persons, "
                      "coalesce(sum(case when r.dic_tip_sumis_id = 0 and r.noviy = 'так' and not (r.postiyno = 'тимчасово' "
                      "and r.za_osn = 'так') and r.stan_zapisi not in ('2', '4') then 1 else 0 end), 0) persons20 "
                      "from reg_kadr_rabota r join dic_tip_sumis t on t.dic_tip_sumis_id = r.dic_tip_sumis_id "
                      "where r.reg_shtat_id is not null") +
                  scopeCondition(QStringLiteral("r.org_")) +
                  QStringLiteral(" group by r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id"));
        q.setParams(scopeParams());
        q.execute();
        while (q.next()) {
            bool keyed = true;
            for (int i = 0; i < 5; ++i)
                keyed = keyed && !isNull(q.value(i));
            if (!keyed)
                continue;
            StaffSums sums;
            sums.occupied = cents(num(q.value(5)));
            sums.tempFree = cents(num(q.value(6)));
            sums.substitutes = cents(num(q.value(7)));
            sums.combined = cents(num(q.value(8)));
            sums.persons = q.value(9).toInt();
            sums.persons20 = q.value(10).toInt();
            m_staffSums.insert(TVerifyResult::RecordKey(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                                                        q.value(3).toInt(), q.value(4).toInt()),
                               sums);
        }
        q.close();
    }

    // the rows institution by institution (the duplicate names are found among them); rows of no
    // known subdivision are not checked but their names count
    const QSet<QString> columns = tableColumns(m_db, tr, QStringLiteral("REG_SHTAT"));
    const QString sql =
        QStringLiteral("select ") +
        columnList(QStringLiteral("s"),
                   columnNames("DIC_OBLAST_ID GRUPPA TERRITORIY NOM_USTAN REG_SHTAT_ID STAVKA K4_PROF_Z DIC_SPEC_ID_Z "
                               "DIC_MED_PRAC_ID NAZVA SHTAT_BUD_HOZ DIC_PODRAZD_ID STAVKA_ZAN STAVKA_SVOB STAVKA_ZAN_DEK "
                               "STAVKA_ZAN_SUM STAVKA_FIZ STAVKA_FIZ_20 PRIORITET DIC_SPEC_ID K4_PROF NOM_STR TRG "
                               "DIC_TIP_PRAC_ID RIVEN_BASE"),
                   m_staffRules, columns) +
        QStringLiteral(" from reg_shtat s where 1 = 1") + scopeCondition(QStringLiteral("s.")) +
        QStringLiteral(" order by s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.reg_shtat_id");
    // the names of the institutions and subdivisions, and the subdivisions' order
    m_institutionNames.clear();
    m_subdivisions.clear();
    for (const TVerifyRow& r : select(m_db, tr,
                                       QStringLiteral("select u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, u.povna_nazva "
                                                      "from reg_ustan u where 1 = 1") +
                                           scopeCondition(QStringLiteral("u.")),
                                       scopeParams()))
        m_institutionNames.insert(institutionOf(r), r.value(QStringLiteral("POVNA_NAZVA")));
    for (const TVerifyRow& r : select(m_db, tr,
                                       QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.dic_podrazd_id, "
                                                      "p.nazva, p.prioritet from dic_podrazd p where p.dic_podrazd_id is not null") +
                                           scopeCondition(QStringLiteral("p.")),
                                       scopeParams())) {
        const TInstitutionKey k = institutionOf(r);
        m_subdivisions.insert(TVerifyResult::RecordKey(k.Region, k.Group, k.Territory, k.Institution, integer(r, "DIC_PODRAZD_ID")),
                              {r.value(QStringLiteral("NAZVA")), r.value(QStringLiteral("PRIORITET"))});
    }
    byInstitution(
        m_db, tr, sql, scopeParams(),
        [&](TVerifyRow& row) {
            const TInstitutionKey institution = institutionOf(row);
            const auto name = m_institutionNames.constFind(institution);
            if (name == m_institutionNames.constEnd())
                return false;
            row.insert(QStringLiteral("VC_USTAN"), *name);
            const QVariant subdivision = row.value(QStringLiteral("DIC_PODRAZD_ID"));
            const auto sub = isNull(subdivision) ? m_subdivisions.constEnd()
                                                 : m_subdivisions.constFind(TVerifyResult::RecordKey(
                                                       institution.Region, institution.Group, institution.Territory,
                                                       institution.Institution, subdivision.toInt()));
            if (sub != m_subdivisions.constEnd()) {
                row.insert(QStringLiteral("VC_PODR"), sub->name);
                row.insert(QStringLiteral("VC_PODR_ID"), subdivision);
                row.insert(QStringLiteral("VC_PODR_ORDER"), sub->order);
            }
            const auto speciality = m_specialities.constFind(integer(row, "DIC_SPEC_ID"));
            if (!isNull(row.value(QStringLiteral("DIC_SPEC_ID"))) && speciality != m_specialities.constEnd())
                row.insert(QStringLiteral("VC_SPEC"), speciality->name);
            return true;
        },
        [&](QList<TVerifyRow>& batch) { checkStaffRows(tr, batch); });
    m_staffSums.clear();
}

void TRegisterVerification::checkStaffRows(db::Transaction& tr, QList<TVerifyRow>& all) {
    // in the schedule's order: by subdivision, then by the rows' own order
    std::stable_sort(all.begin(), all.end(), [](const TVerifyRow& a, const TVerifyRow& b) {
        const int byPlace = compareOrder(a.value(QStringLiteral("VC_PODR_ORDER")), b.value(QStringLiteral("VC_PODR_ORDER")));
        if (byPlace != 0)
            return byPlace < 0;
        const int byRow = compareOrder(a.value(QStringLiteral("PRIORITET")), b.value(QStringLiteral("PRIORITET")));
        if (byRow != 0)
            return byRow < 0;
        return integer(a, "REG_SHTAT_ID") < integer(b, "REG_SHTAT_ID");
    });
    // rows with rates by name, kind of schedule and subdivision
    auto nameKey = [](const TVerifyRow& row) {
        const QVariant bud = row.value(QStringLiteral("SHTAT_BUD_HOZ"));
        return compared(row.value(QStringLiteral("NAZVA"))) + QChar(0x1f) + (isNull(bud) ? QString(QChar(0x01)) : compared(bud)) +
               QChar(0x1f) + compared(row.value(QStringLiteral("DIC_PODRAZD_ID")));
    };
    QHash<QString, int> withRates;
    for (const TVerifyRow& row : all)
        if (!isNull(row.value(QStringLiteral("NAZVA"))) && !isNull(row.value(QStringLiteral("DIC_PODRAZD_ID"))) &&
            num(row.value(QStringLiteral("STAVKA"))) > 0)
            ++withRates[nameKey(row)];
    for (TVerifyRow& row : all) {
        if (isNull(row.value(QStringLiteral("VC_PODR_ID"))))
            continue;
        ++m_staffRows;
        repairStaffRow(tr, row);
        reportRuleFindings(row, 69, ruleFailure(m_staffRules, row), QStringLiteral(": "), true);
        const qint64 rates = cents(num(row.value(QStringLiteral("STAVKA"))));
        const QVariantMap p = institutionParams(institutionOf(row));
        const StaffSums sums = m_staffSums.value(staffRecord(row));
        const qint64 occupied = sums.occupied, tempFree = sums.tempFree, substitutes = sums.substitutes,
                     combined = sums.combined;
        const int persons = sums.persons, persons20 = sums.persons20;
        // the row's rates, speciality, post and name by the rows of the field checks, with what
        // they compare them to
        addStaffFacts(row);
        row.insert(QStringLiteral("VC_OCCUPIED"), double(occupied) / 100.0);
        row.insert(QStringLiteral("VC_FREE"), double(rates - occupied) / 100.0);
        row.insert(QStringLiteral("VC_TEMP_FREE"), double(tempFree - substitutes) / 100.0);
        row.insert(QStringLiteral("VC_SAME_NAME"),
                   rates > 0 && !isNull(row.value(QStringLiteral("NAZVA"))) ? withRates.value(nameKey(row)) : 0);
        const QVariant type = row.value(QStringLiteral("DIC_MED_PRAC_ID"));
        FieldSubject subject;
        subject.type = isNull(type) ? -1 : type.toInt();
        subject.typeName = m_staffTypeNames.value(subject.type);
        applyFieldChecks(row, FieldRecord::Staff, row, subject);
        // the counters the posts give
        struct Counter {
            const char* column;
            QVariant value;
        };
        QList<Counter> counters;
        auto rate = [](qint64 c) { return QVariant::fromValue(db::Decimal(c, 2)); };
        if (occupied <= rates)
            counters = {{"STAVKA_ZAN", rate(qMax<qint64>(occupied, 0))},
                        {"STAVKA_SVOB", rate(rates - qMax<qint64>(occupied, 0))},
                        {"STAVKA_ZAN_DEK", rate(qMax<qint64>(tempFree - substitutes, 0))},
                        {"STAVKA_ZAN_SUM", rate(qMax<qint64>(combined, 0))}};
        counters.append({"STAVKA_FIZ", qMax(persons, 0)});
        counters.append({"STAVKA_FIZ_20", qMax(persons20, 0)});
        QStringList sets;
        QVariantMap u = p;
        u.insert(QStringLiteral("s"), row.value(QStringLiteral("REG_SHTAT_ID")));
        for (const Counter& c : counters) {
            const QVariant stored = row.value(QLatin1String(c.column));
            const bool differs = c.value.metaType() == QMetaType::fromType<db::Decimal>()
                                     ? isNull(stored) || cents(num(stored)) != c.value.value<db::Decimal>().units
                                     : isNull(stored) || stored.toInt() != c.value.toInt();
            if (!differs)
                continue;
            change(QStringLiteral("REG_SHTAT"), staffRecord(row), QLatin1String(c.column), stored, c.value);
            const QString param = QString::fromLatin1(c.column).toLower();
            sets << QStringLiteral("%1 = :%2").arg(QLatin1String(c.column), param);
            u.insert(param, c.value);
        }
        if (!sets.isEmpty() && !m_opt.checkOnly)
            exec(m_db, tr,
                 QStringLiteral("update reg_shtat set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                     keyCondition(QString()) + QStringLiteral(" and reg_shtat_id = :s"),
                 u);
        // the protocol lines of the row
        const QString key = staffRecord(row);
        const TVerifyProtocolLine record =
            protocolRecord(TVerifyProtocolLine::Staff, row, "REG_SHTAT_ID", "VC_PODR", "NAZVA", "PRIORITET", "VC_SPEC");
        appendProtocol(record, key, StaffErrors, StaffWarnings, m_opt.showWarnings);
    }
}

void TRegisterVerification::repairStaffRow(db::Transaction& tr, TVerifyRow& row) {
    // the row's number and flag of the old schedule forms cleared, and the kind of work, type
    // of medical staff and level of education its post has in the post dictionary
    QList<QPair<QString, QVariant>> values;
    if (!isNull(row.value(QStringLiteral("NOM_STR"))))
        values.append({QStringLiteral("NOM_STR"), QVariant()});
    const QVariant trg = row.value(QStringLiteral("TRG"));
    if (!isNull(trg) && compared(trg) != QLatin1String("0"))
        values.append({QStringLiteral("TRG"), QStringLiteral("0")});
    const QVariant post = row.value(QStringLiteral("K4_PROF"));
    if (!isNull(post) && m_posts.contains(compared(post))) {
        const PostEntry& d = m_posts[compared(post)];
        const QVariant kind = row.value(QStringLiteral("DIC_TIP_PRAC_ID"));
        if (!isNull(d.kind) && d.kind.toInt() != 0 && (isNull(kind) || kind.toInt() != d.kind.toInt()))
            values.append({QStringLiteral("DIC_TIP_PRAC_ID"), d.kind.toInt()});
        const QVariant type = row.value(QStringLiteral("DIC_MED_PRAC_ID"));
        if (!isNull(d.type) && (isNull(type) || type.toInt() != d.type.toInt())) {
            values.append({QStringLiteral("DIC_MED_PRAC_ID"), d.type.toInt()});
            const int t = d.type.toInt();
            const QString base = t == 1 || t == 4 ? QStringLiteral("1") : (t == 2 || t == 5 ? QStringLiteral("2") : QString());
            if (!base.isEmpty() && compared(row.value(QStringLiteral("RIVEN_BASE"))) != base)
                values.append({QStringLiteral("RIVEN_BASE"), base});
        }
    }
    if (values.isEmpty())
        return;
    QVariantMap u = institutionParams(institutionOf(row));
    u.insert(QStringLiteral("s"), row.value(QStringLiteral("REG_SHTAT_ID")));
    QStringList sets;
    for (const auto& [column, value] : values) {
        change(QStringLiteral("REG_SHTAT"), staffRecord(row), column, row.value(column),
               isNull(value) ? QVariant(QString()) : value);
        sets << QStringLiteral("%1 = :%2").arg(column, column.toLower());
        u.insert(column.toLower(), value);
        row.insert(column, value); // the checks below see the repaired row
    }
    if (!m_opt.checkOnly)
        exec(m_db, tr,
             QStringLiteral("update reg_shtat set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                 keyCondition(QString()) + QStringLiteral(" and reg_shtat_id = :s"),
             u);
}

void TRegisterVerification::addStaffFacts(TVerifyRow& row) const {
    // the post the row's classifier code names: its name, its speciality and that one's name,
    // and whether it is an intern's post
    const QVariant post = row.value(QStringLiteral("K4_PROF"));
    row.insert(QStringLiteral("VC_INTERN"), isInternCode(post) ? 1 : 0);
    if (!isNull(post) && m_posts.contains(compared(post))) {
        const PostEntry& d = m_posts[compared(post)];
        row.insert(QStringLiteral("VC_POST_NAME"), d.name);
        row.insert(QStringLiteral("VC_POST_SPEC"), d.speciality);
        if (!isNull(d.speciality) && m_specialities.contains(d.speciality.toInt()))
            row.insert(QStringLiteral("VC_POST_SPEC_NAME"), m_specialities[d.speciality.toInt()].name);
    }
    // the staff type the speciality dictionary gives the row's speciality, when it names it
    const auto speciality = m_specialities.constFind(integer(row, "DIC_SPEC_ID"));
    if (speciality != m_specialities.constEnd() && !valueText(speciality->name).isEmpty()) {
        row.insert(QStringLiteral("VC_SPEC_TYPE"), speciality->type);
        if (!isNull(speciality->type))
            row.insert(QStringLiteral("VC_SPEC_TYPE_NAME"), m_staffTypeNames.value(speciality->type.toInt()));
    }
    const auto typeName = m_staffTypeNames.constFind(integer(row, "DIC_MED_PRAC_ID"));
    if (typeName != m_staffTypeNames.constEnd())
        row.insert(QStringLiteral("VC_TYPE_NAME"), *typeName);
    // the type of the post and of the speciality the reports count the row under
    const QVariant reportPost = row.value(QStringLiteral("K4_PROF_Z")), reportSpec = row.value(QStringLiteral("DIC_SPEC_ID_Z"));
    if (!isNull(reportPost))
        row.insert(QStringLiteral("VC_POST_Z_TYPE"), m_posts.value(compared(reportPost)).type);
    if (!isNull(reportSpec))
        row.insert(QStringLiteral("VC_SPEC_Z_TYPE"), m_specialities.value(reportSpec.toInt()).type);
}

} // namespace vc
