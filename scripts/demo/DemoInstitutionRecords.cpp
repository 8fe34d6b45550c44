// The records an institution keeps of itself and of its people's public duties: its accreditation
// certificates (the current one and the one before), its licences, the attestation certificates of
// its laboratory and X-ray subdivisions, and the elected bodies its workers sit on (the regional
// council, the trade-union committee). The chances come from a stream of their own, seeded by the
// institution's key and the demo's seed, so the rest of the demo stays as it was.
#include "scripts/demo/DemoDataPrivate.h"
#include "scripts/demo/DemoRandom.h"

#include <cstring>
#include <map>

namespace vc::demo::detail {

void Filler::writeInstitutionRecords(const Institution& inst) {
    Random r(0x1A5717u ^ std::uint32_t(inst.region->id * 1000003 + inst.nom * 7919) ^ std::uint32_t(m_opt.seed * 3266489917u));
    const GroupKind group = inst.kind->group;

    // accreditation: for three years, by the ministry's central commission for the regional
    // institutions and by the region's commission for the others
    {
        const int commission = group == GroupKind::Regional ? 1 : 2;
        const QString category = group == GroupKind::Regional ? QStringLiteral("вища")
                                 : group == GroupKind::City   ? (r.chance(0.5) ? QStringLiteral("вища") : QStringLiteral("перша"))
                                                              : (r.chance(0.7) ? QStringLiteral("перша") : QStringLiteral("друга"));
        const QDate current = m_today.addDays(-r.range(30, 900));
        TableInserter& t = m_w.table(QStringLiteral("REG_USTAN_SERT"));
        int id = 0;
        for (const QDate& from : {current.addYears(-3).addDays(-r.range(0, 40)), current}) {
            const QDate protocol = from.addDays(-r.range(7, 30));
            setKey(t, inst);
            t.set("REG_USTAN_SERT_ID", ++id)
                .set("SERT_DATE_FROM", from)
                .set("SERT_DATE_FROM1", from)
                .set("SERT_DATE_TO", from.addYears(3).addDays(-1))
                .set("SERT_NOM", QStringLiteral("%1/%2").arg(r.range(100, 9999)).arg(from.year()))
                .set("SERT_BLANK_SER", QStringLiteral("МЗ"))
                .set("SERT_BLANK_NOM", digits(r, 6))
                .set("DIC_AKRED_ID", m_cat.accreditors.contains(commission) ? QVariant(commission) : QVariant())
                .set("PROTOCOL_DATE", protocol)
                .set("PROTOCOL_NOM", QString::number(r.range(1, 60)))
                .set("KATEG", category)
                .insert();
        }
    }

    // licences: medical practice for good; the regional hospitals also the circulation of narcotic
    // drugs, for five years
    {
        TableInserter& t = m_w.table(QStringLiteral("REG_USTAN_LICENSE"));
        const QString ministry = QStringLiteral("Міністерство охорони здоров'я України");
        const QDate practice(r.range(2012, 2019), r.range(1, 12), r.range(1, 28));
        setKey(t, inst);
        t.set("REG_USTAN_LICENSE_ID", 1)
            .set("LICENSE_NUMBER", QStringLiteral("АЕ № %1").arg(digits(r, 6)))
            .set("ISSUED_BY", ministry)
            .set("ACTIVE_FROM_DATE", practice)
            .set("EXPIRY_DATE", QVariant())
            .set("WHAT_LICENSED", QStringLiteral("Медична практика"))
            .set("ORDER_NO", QString::number(r.range(100, 2500)))
            .set("ISSUED_DATE", practice)
            .insert();
        if (group == GroupKind::Regional) {
            const QDate drugs = m_today.addDays(-r.range(60, 1500));
            setKey(t, inst);
            t.set("REG_USTAN_LICENSE_ID", 2)
                .set("LICENSE_NUMBER", QStringLiteral("№ %1").arg(digits(r, 6)))
                .set("ISSUED_BY", QStringLiteral("Державна служба України з лікарських засобів та контролю за наркотиками"))
                .set("ACTIVE_FROM_DATE", drugs)
                .set("EXPIRY_DATE", drugs.addYears(5).addDays(-1))
                .set("WHAT_LICENSED", QStringLiteral("Обіг наркотичних засобів, психотропних речовин і прекурсорів"))
                .set("ORDER_NO", QString::number(r.range(10, 900)))
                .set("ISSUED_DATE", drugs)
                .insert();
        }
    }

    // attestation of the laboratories and X-ray rooms, for five years
    {
        TableInserter& t = m_w.table(QStringLiteral("REG_PODRAZD_SERT"));
        for (const Subdivision& s : inst.subs) {
            if (std::strcmp(s.profile->key, "lab") != 0 && std::strcmp(s.profile->key, "xray") != 0)
                continue;
            const QDate from = m_today.addDays(-r.range(30, 1700));
            setKey(t, inst);
            t.set("DIC_PODRAZD_ID", s.id)
                .set("REG_PODRAZD_SERT_ID", 1)
                .set("SERT_DATE_FROM", from)
                .set("SERT_DATE_TO", from.addYears(5).addDays(-1))
                .set("SERT_SER", QStringLiteral("ПТ"))
                .set("SERT_NOM", QStringLiteral("%1/%2").arg(r.range(10, 999), 4, 10, QLatin1Char('0')).arg(from.year() % 100, 2, 10, QLatin1Char('0')))
                .set("AKRED_NAZVA", QStringLiteral("ДП «%1стандартметрологія»").arg(inst.region->places.centre))
                .insert();
        }
    }

    // elected bodies: a few doctors on the regional council elected in the local elections of
    // 2020, the trade-union committee chosen at the last conference
    {
        TableInserter& t = m_w.table(QStringLiteral("REG_KADR_VIBIR"));
        std::map<int, int> ids; // worker -> last id
        const auto seat = [&](const Worker& w, int organ, int post, const QString& address, const QDate& from) {
            if (organ <= 0 || post <= 0 || !from.isValid() || from < w.hire || from > m_today)
                return;
            setWorkerKey(t, inst, w);
            t.set("REG_KADR_VIBIR_ID", ++ids[w.id])
                .set("DIC_VIBIR_ORGAN_ID", organ)
                .set("ORGAN_ADRES", address)
                .set("DIC_VIBIR_POSADA_ID", post)
                .set("VIBIR_DATE_FROM", from)
                .set("VIBIR_DATE_TO", QVariant())
                .insert();
        };
        const QDate councilElected(2020, 11, r.range(10, 27));
        const QDate conference = m_today.addYears(-r.range(0, 4)).addDays(-r.range(10, 300));
        const QString council = QStringLiteral("м. ") + inst.region->places.centre;
        bool chair = false;
        int members = r.range(3, 6);
        for (const Worker& w : inst.workers) {
            if (w.status == 9 || !w.birth.isValid() || !w.role)
                continue;
            const int age = int(w.birth.daysTo(m_today) / 365);
            if (w.role->medPrac == 1 && age >= 35 && r.chance(0.02))
                seat(w, inst.region->council, m_cat.deputy, council, councilElected);
            if (age >= 25 && conference >= w.hire && members > 0 && r.chance(0.12)) {
                const bool first = !chair && age >= 35;
                seat(w, m_cat.tradeUnion, first ? m_cat.unionChair : m_cat.unionMember, inst.settlementName, conference);
                chair = chair || first;
                --members;
            }
        }
    }
}

} // namespace vc::demo::detail
