// What else the card keeps of a demo worker: categories and pensions (pensioners by age, a few
// people with a disability, combatants, people affected by the Chornobyl disaster), awards and
// honorary titles of long-serving staff, foreign languages, scientific degrees and titles of some
// doctors and pharmacists, and the region's chief specialists among the heads of departments.
// The chances come from a stream of their own, seeded by the worker's key and the demo's seed, so
// the rest of the demo stays as it was.
#include "core/rules/Dates.h"
#include "scripts/demo/DemoDataPrivate.h"
#include "scripts/demo/DemoRandom.h"

namespace vc::demo::detail {

namespace {

const char* const kThesisTopics[] = {
    "Оптимізація лікування хворих на ішемічну хворобу серця з супутнім цукровим діабетом 2 типу",
    "Діагностика та хірургічне лікування ускладнених форм жовчнокам'яної хвороби",
    "Особливості перебігу негоспітальної пневмонії у дітей раннього віку",
    "Профілактика післяопераційних ускладнень у хворих похилого віку",
    "Клініко-патогенетичне обґрунтування реабілітації хворих після ішемічного інсульту",
    "Прогнозування та профілактика акушерських кровотеч",
};

const char* const kPharmacyTopics[] = {
    "Розробка складу та технології м'якої лікарської форми з рослинною сировиною",
    "Маркетингові дослідження ринку протизапальних лікарських засобів",
};

} // namespace

void Filler::writeDistinctions(const Institution& inst, const Worker& w) {
    if (!w.birth.isValid())
        return;
    Random r(0xD157C7u ^ std::uint32_t(inst.region->id * 1000003 + inst.nom * 7919 + w.id) ^
             std::uint32_t(m_opt.seed * 2246822519u));
    const int age = FullYearsBetween(m_today, w.birth);
    const bool male = w.name.sex == Sex::Male;
    const int med = w.role ? w.role->medPrac : 6;
    const bool doctor = med == 1, pharmacist = med == 4;
    const QDate career = w.careerStart.isValid() ? w.careerStart : w.hire;
    const int serviceYears = career.isValid() ? FullYearsBetween(m_today, career) : 0;
    // nothing dated after the reference date
    const auto upToToday = [&](const QDate& d) { return d > m_today ? m_today : d; };

    // categories and pensions
    {
        struct Row {
            int kind;
            QDate from, to;
            QString series, number;
        };
        std::vector<Row> rows;
        if (age >= 60)
            rows.push_back({1, upToToday(w.birth.addYears(60).addDays(r.range(0, 45))), {}, {}, {}});
        if (age >= 30 && r.chance(0.015)) {
            const QDate from = m_today.addYears(-r.range(1, 8)).addDays(-r.range(0, 300));
            // re-examined every two years, or for good
            const QDate to = r.chance(0.5) ? QDate() : m_today.addYears(1).addDays(r.range(0, 300));
            rows.push_back({32, from, to, QStringLiteral("12 ААБ"), digits(r, 6)});
        }
        if (male && age >= 23 && age < 60 && r.chance(0.05)) {
            static const char* const series[] = {"АБ", "АА", "ЮА", "АГ"};
            QDate from(r.range(2015, 2024), r.range(1, 12), r.range(1, 28));
            if (from < w.birth.addYears(19))
                from = w.birth.addYears(19).addDays(r.range(0, 200));
            if (from <= m_today)
                rows.push_back({40, from, {}, u(series[r.range(0, 3)]), digits(r, 6)});
        }
        if (w.birth.year() <= 1968 && r.chance(0.03))
            rows.push_back({50, QDate(r.range(1990, 1996), r.range(1, 12), r.range(1, 28)), {}, QStringLiteral("Б"),
                            digits(r, 6)});
        TableInserter& t = m_w.table(QStringLiteral("REG_KADR_KATEG"));
        int id = 0;
        for (const Row& row : rows) {
            if (!m_cat.invalidity.contains(row.kind))
                continue;
            setWorkerKey(t, inst, w);
            t.set("REG_KADR_KATEG_ID", ++id)
                .set("DIC_INVALIDNIST_ID", row.kind)
                .set("INVAL_DATE_FROM", row.from)
                .set("INVAL_DATE_TO", orNull(row.to))
                .set("POSV_SER", orNull(row.series))
                .set("POSV_NOM", orNull(row.number))
                .insert();
        }
    }

    // awards: a diploma of the ministry after fifteen years, an honorary title after twenty-five
    {
        TableInserter& t = m_w.table(QStringLiteral("REG_KADR_NAGOROD"));
        int id = 0;
        const auto award = [&](int kind, const QDate& date, const QString& basis) {
            if (!m_cat.awards.contains(kind) || !date.isValid() || date > m_today)
                return;
            setWorkerKey(t, inst, w);
            t.set("REG_KADR_NAGOROD_ID", ++id)
                .set("DIC_POCH_ZVAN_ID", kind)
                .set("NAGOROD_DATE_FROM", date)
                .set("PIDSTAVA_NOM", basis)
                .insert();
        };
        if (med <= 5 && serviceYears >= 15 && r.chance(0.1)) {
            const QDate date = career.addYears(r.range(12, qMax(12, serviceYears))).addDays(r.range(0, 300));
            award(4, date, QStringLiteral("Наказ МОЗ України від %1 № %2").arg(dmy(date)).arg(r.range(100, 2500)));
        }
        if (med <= 5 && serviceYears >= 25 && r.chance(0.04)) {
            const QDate date = career.addYears(r.range(22, qMax(22, serviceYears))).addDays(r.range(0, 300));
            award(doctor ? 1 : 2, date,
                  QStringLiteral("Указ Президента України від %1 № %2/%3").arg(dmy(date)).arg(r.range(50, 900)).arg(date.year()));
        }
    }

    // foreign languages: more of the staff with a higher education know one
    {
        const bool higher = w.role && w.role->rivenBase == u'1';
        struct Language {
            int id;
            double chance;
            std::vector<const char*> levels;
        };
        const std::vector<Language> languages =
            higher ? std::vector<Language>{{2, 0.55, {"A2", "B1", "B1", "B2", "C1"}},
                                           {3, 0.08, {"A1", "A2", "із словником"}},
                                           {5, 0.06, {"вільно", "B1"}}}
                   : std::vector<Language>{{2, 0.2, {"A1", "A2", "B1"}}, {5, 0.03, {"із словником"}}};
        TableInserter& t = m_w.table(QStringLiteral("REG_KADR_MOVA"));
        int id = 0;
        for (const Language& l : languages) {
            if (!r.chance(l.chance) || !m_cat.languages.contains(l.id))
                continue;
            setWorkerKey(t, inst, w);
            t.set("REG_KADR_MOVA_ID", ++id)
                .set("DIC_MOVA_ID", l.id)
                .set("MOVA_STUP", u(l.levels[size_t(r.range(0, int(l.levels.size()) - 1))]))
                .insert();
        }
    }

    // scientific degrees and titles: a candidate's degree some years into the career, a docent's
    // title some years after it
    if (career.isValid() && ((doctor && age >= 33 && r.chance(0.06)) || (pharmacist && age >= 33 && r.chance(0.03)))) {
        TableInserter& t = m_w.table(QStringLiteral("REG_KADR_VCHEN"));
        const int science = doctor ? 1 : 2;
        const QDate degree = upToToday(career.addYears(r.range(5, qMax(5, qMin(15, serviceYears)))).addDays(r.range(0, 300)));
        const QString topic = doctor ? u(kThesisTopics[r.range(0, int(std::size(kThesisTopics)) - 1)])
                                     : u(kPharmacyTopics[r.range(0, int(std::size(kPharmacyTopics)) - 1)]);
        int id = 0;
        const auto rank = [&](int kind, const QString& rowKind, const QString& series, const QDate& date, bool withScience,
                              const QString& theme) {
            if (!m_cat.scienceRanks.contains(kind))
                return;
            setWorkerKey(t, inst, w);
            t.set("REG_KADR_VCHEN_ID", ++id)
                .set("TIP_VCHEN", rowKind)
                .set("DIC_VCHEN_STUP_ID", kind)
                .set("DIC_VID_NAUK_ID", withScience && m_cat.sciences.contains(science) ? QVariant(science) : QVariant())
                .set("DIPLOM_SER", series)
                .set("DIPLOM_NOM", digits(r, 6))
                .set("DIPLOM_VID_DATE", date)
                .set("DIPLOM_TEMA", orNull(theme))
                .set("STATUS", QStringLiteral("діючий"))
                .insert();
        };
        rank(1, QStringLiteral("ступінь"), QStringLiteral("ДК"), degree, true, topic);
        const QDate title = degree.addYears(r.range(3, 8)).addDays(r.range(0, 200));
        if (age >= 45 && title <= m_today && r.chance(0.4))
            rank(11, QStringLiteral("звання"), QStringLiteral("12ДЦ"), title, false, QString());
    }

    // chief specialists of the region, the city or the district among the heads of departments
    if (doctor && w.role->head && w.status != 9 && w.speciality > 0 && m_cat.specNames.contains(w.speciality) &&
        r.chance(0.25)) {
        const GroupKind group = inst.kind->group;
        const QString level = group == GroupKind::Regional ? QStringLiteral("обласний")
                              : group == GroupKind::City   ? QStringLiteral("міський")
                                                           : QStringLiteral("районний");
        const QDate from = upToToday(qMax(w.hire, m_today.addYears(-6)).addDays(r.range(30, 700)));
        TableInserter& t = m_w.table(QStringLiteral("REG_KADR_GOL"));
        setWorkerKey(t, inst, w);
        t.set("REG_KADR_GOL_ID", 1)
            .set("DIC_SPEC_ID", w.speciality)
            .set("RIVEN", level)
            .set("GOL_DATE_FROM", from)
            .set("GOL_DATE_TO", from.addYears(5).addDays(-1))
            .insert();
    }
}

} // namespace vc::demo::detail
