// Absences and military registration of the demo workers. Their chances come from a stream of
// their own, seeded by the worker's key, so the rest of the demo stays as it was.
#include "scripts/demo/DemoDataPrivate.h"
#include "scripts/demo/DemoRandom.h"

namespace vc::demo::detail {

namespace {
// Monday to Friday of the period (the demo leaves holidays aside).
int weekdays(const QDate& from, const QDate& to) {
    int n = 0;
    for (QDate d = from; d <= to; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            ++n;
    return n;
}
bool overlapsVacation(const Worker& w, const QDate& from, const QDate& to) {
    for (const Vacation& v : w.vacations)
        if (v.from.isValid() && v.to.isValid() && v.from <= to && from <= v.to)
            return true;
    return false;
}
} // namespace

void Filler::writeAbsencesAndMilitary(const Institution& inst, const Worker& w) {
    Random r(0xA85E17u ^ std::uint32_t(inst.region->id * 1000003 + inst.nom * 7919 + w.id));

    // up to two sick leaves and a business trip in the last two years of work here
    const QDate first = qMax(w.hire, m_today.addYears(-2));
    const QDate last = w.dismissal.isValid() && w.dismissal < m_today ? w.dismissal : m_today;
    if (first.isValid() && first.addDays(30) < last) {
        TableInserter& t = m_w.table(QStringLiteral("REG_KADR_NEPRAC"));
        int id = 0;
        QDate after = first;
        const int count = r.range(0, 3);
        for (int i = 0; i < count; ++i) {
            const int span = int(after.daysTo(last)) - 20;
            if (span <= 0)
                break;
            const QDate from = after.addDays(r.range(0, span));
            const bool trip = r.chance(0.3);
            const QDate to = from.addDays(trip ? r.range(1, 4) : r.range(3, 13));
            after = to.addDays(1);
            if (overlapsVacation(w, from, to))
                continue;
            setWorkerKey(t, inst, w);
            t.set("REG_KADR_NEPRAC_ID", ++id)
                .set("NEPRAC_DATE_FROM", from)
                .set("NEPRAC_DATE_TO", to)
                .set("NEPRAC_DNI", int(from.daysTo(to)) + 1)
                .set("WORK_DAYS", weekdays(from, to))
                .set("DIC_VIDSUTNIST_ID", trip ? 11 : 6)
                .set("LOCALITY", trip ? QVariant(QStringLiteral("м. Київ")) : QVariant())
                .set("DESTINATION", trip ? QVariant(QStringLiteral("Національний університет охорони здоров'я України")) : QVariant())
                .set("REASON", trip ? QVariant(QStringLiteral("участь у науково-практичній конференції")) : QVariant())
                .set("IS_PAID", trip ? QVariant(1) : QVariant())
                .set("DOCNUMBER", trip ? QVariant() : QVariant(QStringLiteral("АДЖ %1").arg(r.range(100000, 999999))))
                .insert();
        }
    }

    // men of military age are on the military register
    const int age = w.birth.isValid() ? w.birth.daysTo(m_today) / 365 : 0;
    if (w.name.sex != Sex::Male || age < 18 || age >= 60)
        return;
    const bool officer = w.role && w.role->medPrac == 1 && r.chance(0.6);
    // some of them have told the recruitment office of a new address (a stream of its own, so the
    // registration records stay as they were)
    Random n(0x7C0A6Eu ^ std::uint32_t(inst.region->id * 1000003 + inst.nom * 7919 + w.id));
    const bool notified = n.chance(0.2);
    const QDate noticeDate = m_today.addDays(-n.range(10, 300));
    const QString noticeNumber = QStringLiteral("%1/вк").arg(n.range(1, 180));
    TableInserter& v = m_w.table(QStringLiteral("REG_KADR_VIYSK"));
    setWorkerKey(v, inst, w);
    v.set("REG_KADR_VIYSK_ID", 1)
        .set("VIDNOSHENNYA", r.chance(0.2) ? 3 : 0)
        .set("DIC_RID_VIYSK_ID", officer ? 1 : 2)
        .set("DIC_SKLAD_ID", officer ? 2 : 3)
        .set("DIC_VIYSK_ZVAN_ID", officer ? r.range(10, 12) : r.range(2, 4))
        .set("DIC_GR_OBLIK_ID", 0)
        .set("DIC_PRIDATNIST_ID", officer ? 0 : r.range(1, 2))
        .set("KATEG_OBLIK", officer ? QStringLiteral("I") : QStringLiteral("II"))
        .set("VOS", QString::number(r.range(100000, 999999)))
        .set("POSV_SER", QStringLiteral("АА"))
        .set("POSV_NOM", QString::number(r.range(100000, 999999)))
        .set("PIDSTAVA", 0)
        .set("VIYSKOMAT_DIC_OBLAST_ID", inst.region->id)
        .set("DIC_VIYSKOMAT_ID", 1)
        .set("ADDRESS_VIYSKOMAT_DIC_OBLAST_ID", inst.region->id)
        .set("ADDRESS_DIC_VIYSKOMAT_ID", 1)
        .set("MP", QStringLiteral("-"))
        .set("POSTAN_NOM", QStringLiteral("0"))
        .set("DIC_ROZDIL_PUNKT_ID", 0)
        .set("BRON", QStringLiteral("0"))
        .set("RESERVATION", 0)
        .set("STATUS", QStringLiteral("Перебуває на обліку"))
        .set("MESSAGE_NUMBER", notified ? QVariant(noticeNumber) : QVariant())
        .set("MESSAGE_DATE", notified ? QVariant(noticeDate.startOfDay()) : QVariant())
        .insert();
    if (!notified)
        return;
    TableInserter& c = m_w.table(QStringLiteral("REG_KADR_VIYSK_CHANGE"));
    setWorkerKey(c, inst, w);
    c.set("REG_KADR_VIYSK_CHANGE_ID", 1)
        .set("MESSAGENUM", noticeNumber)
        .set("MESSAGEDATE", noticeDate)
        .set("CHANGEDATA", QStringLiteral("Змінено місце проживання: %1").arg(w.address.isEmpty() ? QStringLiteral("нова адреса в межах громади") : w.address))
        .set("CHANGEDOC", QStringLiteral("Заява працівника від %1").arg(noticeDate.addDays(-3).toString(QStringLiteral("dd.MM.yyyy"))))
        .insert();
}

} // namespace vc::demo::detail
