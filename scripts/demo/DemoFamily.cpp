// The family members of the demo workers (the card's "Склад сім'ї"): the spouse of a married
// worker, children born when the worker was of an age to have them, grandchildren of the older
// workers, parents of the younger ones. Surnames and patronymics follow the family: a child has its
// father's surname in its own form and the patronymic of his name, a worker's father has the name
// the worker's patronymic comes from. The chances come from a stream of their own, seeded by the
// worker's key and the demo's seed, so the rest of the demo stays as it was.
#include "core/rules/Dates.h"
#include "scripts/demo/DemoDataPrivate.h"
#include "scripts/demo/DemoRandom.h"

#include <algorithm>

namespace vc::demo::detail {

namespace {

const char* const kWorkplaces[] = {
    "АТ «Укрзалізниця»",
    "АТ «Укрпошта»",
    "АТ «Ощадбанк»",
    "ТОВ «Нова Пошта»",
    "ТОВ «Епіцентр К»",
    "ПрАТ «Київстар»",
    "ТОВ «Подільська агрофірма»",
    "КП «Міськводоканал»",
    "Головне управління ДПС в області",
    "Національна поліція України",
    "Збройні Сили України",
    "ДСНС України",
    "фізична особа-підприємець",
    "КЗ «Дитяча музична школа № 2»",
    "ТОВ «Сільпо-Фуд»",
    "ПП «Будсервіс»",
};

const char* const kUniversities[] = {
    "Київський національний університет імені Тараса Шевченка",
    "Національний університет «Львівська політехніка»",
    "Національний університет охорони здоров'я України імені П. Л. Шупика",
    "Харківський національний університет імені В. Н. Каразіна",
};

// A family member to be written.
struct Member {
    int kind = 0; // DIC_CHLEN_ROD
    PersonName name;
    QDate birth;
    QString place;
    int invalidity = 999; // DIC_INVALIDNIST: "не має"
};

} // namespace

void Filler::writeFamily(const Institution& inst, const Worker& w, const QString& marital) {
    if (!w.birth.isValid())
        return;
    Random r(0xFA3117u ^ std::uint32_t(inst.region->id * 1000003 + inst.nom * 7919 + w.id) ^
             std::uint32_t(m_opt.seed * 2654435761u));
    NameMaker names(r);
    const bool male = w.name.sex == Sex::Male;
    const int age = FullYearsBetween(m_today, w.birth);
    const bool married = marital.startsWith(QStringLiteral("одруж")) || marital.startsWith(QStringLiteral("заміж"));
    const bool wasMarried = married || marital.startsWith(QStringLiteral("розлуч")) || marital.startsWith(QStringLiteral("вдів")) ||
                            marital.startsWith(QStringLiteral("вдова"));
    const QString& town = inst.settlementName;
    const bool city = town.startsWith(QStringLiteral("м."));

    // where a member of this age works or studies
    const auto placeAt = [&](const QDate& birth, Sex sex) -> QString {
        const int years = FullYearsBetween(m_today, birth);
        if (years < 3)
            return QStringLiteral("-");
        if (years < 6)
            return city ? QStringLiteral("заклад дошкільної освіти № %1, %2").arg(r.range(1, 45)).arg(town)
                        : QStringLiteral("заклад дошкільної освіти «Сонечко», %1").arg(town);
        if (years < 17)
            return city ? QStringLiteral("ліцей № %1, %2").arg(r.range(1, 35)).arg(town)
                        : QStringLiteral("гімназія, %1").arg(town);
        if (years < 23 && r.chance(0.7)) {
            const int n = int(std::size(kUniversities));
            const int pick = r.range(0, n);
            const QString school = pick == n ? inst.region->places.university : u(kUniversities[pick]);
            return (sex == Sex::Male ? QStringLiteral("студент, ") : QStringLiteral("студентка, ")) + school;
        }
        if (years >= 60)
            return sex == Sex::Male ? QStringLiteral("пенсіонер") : QStringLiteral("пенсіонерка");
        if (r.chance(0.08))
            return QStringLiteral("тимчасово не працює");
        if (r.chance(0.1))
            return inst.name;
        return u(kWorkplaces[r.range(0, int(std::size(kWorkplaces)) - 1)]);
    };
    const auto invalidityAt = [&](const QDate& birth) {
        if (FullYearsBetween(m_today, birth) >= 60 && m_cat.invalidity.contains(1))
            return 1; // pensioner by age
        return r.chance(0.02) && m_cat.invalidity.contains(32) ? 32 : 999;
    };

    std::vector<Member> family;
    // the spouse
    PersonName spouse;
    bool hasSpouse = false;
    if (married && age >= 18) {
        Member m;
        const Sex sex = male ? Sex::Female : Sex::Male;
        m.kind = male ? 2 : 1;
        m.name = names.plain(sex);
        // most share the family's surname; some wives kept their own
        if (r.chance(0.88))
            m.name.surname = familySurname(w.name.surname, sex);
        // husbands are mostly a few years older than their wives
        const int years = male ? -r.range(-2, 6) : r.range(-2, 6);
        m.birth = w.birth.addYears(-years).addDays(r.range(-180, 180));
        if (FullYearsBetween(m_today, m.birth) < 18)
            m.birth = m_today.addYears(-18 - r.range(0, 3)).addDays(-r.range(0, 300));
        m.place = placeAt(m.birth, sex);
        m.invalidity = invalidityAt(m.birth);
        spouse = m.name;
        hasSpouse = true;
        family.push_back(m);
    }

    // the children: born to a mother of 20 to 38 or a father of 21 to 42, a year or more apart
    int children = 0;
    if (wasMarried && age >= 21)
        children = r.weighted({20, 35, 33, 10, 2});
    else if (!male && age >= 25 && r.chance(0.08))
        children = 1;
    const QString father = male ? w.name.name : (hasSpouse ? spouse.name : names.maleName());
    const QString fatherSurname = male ? w.name.surname : (hasSpouse ? spouse.surname : w.name.surname);
    int parentAge = male ? r.range(21, 30) : r.range(20, 28);
    const int lastAge = male ? 42 : 38;
    std::vector<Member> kids;
    for (int i = 0; i < children && parentAge <= lastAge; ++i) {
        Member m;
        const Sex sex = r.chance(0.5) ? Sex::Male : Sex::Female;
        m.kind = sex == Sex::Male ? 7 : 8;
        m.birth = w.birth.addYears(parentAge).addDays(r.range(0, 330));
        parentAge += r.range(1, 6);
        if (m.birth > m_today.addDays(-30))
            break;
        m.name.sex = sex;
        m.name.surname = familySurname(fatherSurname, sex);
        m.name.name = sex == Sex::Male ? names.maleName() : names.femaleName();
        m.name.patronymic = patronymicOf(father, sex);
        m.place = placeAt(m.birth, sex);
        m.invalidity = r.chance(0.015) && m_cat.invalidity.contains(31) ? 31 : 999;
        kids.push_back(m);
    }

    // grandchildren of the eldest child, once that child is 22 or more
    std::vector<Member> grandchildren;
    if (!kids.empty() && FullYearsBetween(m_today, kids.front().birth) >= 22 && r.chance(0.5)) {
        const Member& eldest = kids.front();
        QDate birth = eldest.birth.addYears(r.range(22, 30)).addDays(r.range(0, 300));
        const int count = r.range(1, 2);
        for (int i = 0; i < count && birth <= m_today.addDays(-30); ++i) {
            Member m;
            const Sex sex = r.chance(0.5) ? Sex::Male : Sex::Female;
            m.kind = sex == Sex::Male ? 9 : 10;
            m.birth = birth;
            m.name.sex = sex;
            // a son's children have his surname; a daughter's, her husband's
            const QString grandFather = eldest.name.sex == Sex::Male ? eldest.name.name : names.maleName();
            m.name.surname = eldest.name.sex == Sex::Male ? familySurname(eldest.name.surname, sex) : names.plain(sex).surname;
            m.name.name = sex == Sex::Male ? names.maleName() : names.femaleName();
            m.name.patronymic = patronymicOf(grandFather, sex);
            m.place = placeAt(m.birth, sex);
            grandchildren.push_back(m);
            birth = birth.addYears(r.range(2, 5)).addDays(r.range(0, 200));
        }
    }

    // the parents of the younger workers
    if (age <= 45) {
        const bool maidenName = !male && wasMarried;
        // a parent of this kind and sex, older than the worker by `from` to `to` years
        const auto parent = [&](int kind, Sex sex, int from, int to, const QString& firstName) {
            Member m;
            m.kind = kind;
            m.name = names.plain(sex);
            if (!firstName.isEmpty())
                m.name.name = firstName;
            if (!maidenName)
                m.name.surname = familySurname(w.name.surname, sex);
            m.birth = w.birth.addYears(-r.range(from, to)).addDays(r.range(-150, 150));
            m.place = placeAt(m.birth, sex);
            m.invalidity = invalidityAt(m.birth);
            family.push_back(m);
        };
        if (r.chance(0.55))
            parent(4, Sex::Female, 20, 34, QString());
        const QString fatherName = fatherOf(w.name.patronymic);
        if (!fatherName.isEmpty() && r.chance(0.4))
            parent(3, Sex::Male, 21, 38, fatherName);
    }
    family.insert(family.end(), kids.begin(), kids.end());
    family.insert(family.end(), grandchildren.begin(), grandchildren.end());

    TableInserter& t = m_w.table(QStringLiteral("REG_RODYNA"));
    int id = 0;
    for (const Member& m : family) {
        if (!m_cat.familyKinds.contains(m.kind))
            continue;
        setWorkerKey(t, inst, w);
        t.set("REG_RODYNA_ID", ++id)
            .set("DIC_CHLEN_ROD_ID", m.kind)
            .set("PRIZVISCHE", m.name.surname)
            .set("IMYA", m.name.name)
            .set("POBATKOVI", orNull(m.name.patronymic))
            .set("NARODG_DATE", m.birth)
            .set("MISCE_ROB", m.place)
            .set("DIC_INVALIDNIST_ID", m_cat.invalidity.contains(m.invalidity) ? QVariant(m.invalidity) : QVariant())
            .insert();
    }
}

} // namespace vc::demo::detail
