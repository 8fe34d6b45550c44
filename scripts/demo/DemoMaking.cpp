#include "scripts/demo/DemoCodes.h"
#include "scripts/demo/DemoDataPrivate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vc::demo::detail {

void Filler::planInstitutions(std::vector<Institution>& out) {
    const int total = qMax(0, m_opt.workers);
    const int count = qBound(int(m_cat.regions.size()), int(std::lround(total / 110.0)), 999);
    std::vector<int> perRegion(m_cat.regions.size(), 0);
    std::map<std::pair<int, int>, int> kindCount; // (region, kind) -> made so far
    std::vector<double> weights;
    for (int i = 0; i < count; ++i) {
        const size_t r = size_t(i) % m_cat.regions.size();
        Region& reg = m_cat.regions[r];
        const int n = perRegion[r]++;
        const int kindIndex = kindOfInstitution(n);
        const Kind& kind = kinds()[size_t(kindIndex)];
        const int number = ++kindCount[{int(r), kindIndex}];

        Institution inst;
        inst.region = &reg;
        inst.kind = &kind;
        inst.nom = reg.nextInstitution++;
        // the group and territory of the region the institution's kind belongs to
        const auto placeIn = [&inst](int group, int territory, const QString& groupName, const QString& territoryName) {
            inst.group = group;
            inst.territory = territory;
            inst.groupName = groupName;
            inst.territoryName = territoryName;
        };
        switch (kind.group) {
        case GroupKind::Regional:
            placeIn(reg.groupRegional, reg.terCentreRegional, reg.groupRegionalName, reg.terCentreName);
            break;
        case GroupKind::City:
            placeIn(reg.groupCity, reg.terCentreCity, reg.groupCityName, reg.terCentreName);
            break;
        case GroupKind::District:
            placeIn(reg.groupDistrict, reg.terDistrict, reg.groupDistrictName, reg.terDistrictName);
            break;
        }
        if (kind.group == GroupKind::District) {
            inst.district = reg.townDistrict;
            inst.settlement = reg.townId;
            inst.settlementName = QStringLiteral("м. ") + reg.places.town;
        } else {
            inst.district = reg.centreDistrict;
            inst.settlement = reg.centreId;
            inst.settlementName = QStringLiteral("м. ") + reg.places.centre;
        }
        QString name = u(kind.name);
        const bool numbered = name.contains(QStringLiteral("%N"));
        name.replace(QStringLiteral("%R"), reg.name)
            .replace(QStringLiteral("%M"), adjectiveMasculine(reg.name))
            .replace(QStringLiteral("%C"), reg.places.centre)
            .replace(QStringLiteral("%T"), reg.places.townAdj)
            .replace(QStringLiteral("%W"), reg.places.town)
            .replace(QStringLiteral("%N"), QString::number(number));
        if (!numbered && number > 1)
            name += QStringLiteral(" № %1").arg(number);
        inst.name = name;
        inst.fullName = QStringLiteral("Комунальне некомерційне підприємство \"%1\"").arg(name);
        weights.push_back(kind.size * (0.7 + 0.6 * m_rnd.unit()));
        out.push_back(std::move(inst));
    }
    // workers by size, the remainder to the largest shares
    double sum = 0;
    for (double w : weights)
        sum += w;
    int given = 0;
    std::vector<std::pair<double, int>> rest;
    for (size_t i = 0; i < out.size(); ++i) {
        const double share = total * weights[i] / sum;
        out[i].workersWanted = int(share);
        given += out[i].workersWanted;
        rest.push_back({share - int(share), int(i)});
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; given < total; ++i, ++given)
        ++out[size_t(rest[i % rest.size()].second)].workersWanted;
}

void Filler::openSubdivisions(Institution& inst) {
    const Kind& kind = *inst.kind;
    const int wanted = qBound(2, (inst.workersWanted + 11) / 12, 60);
    std::map<QString, int> used;
    int villageTurn = 0;
    for (int i = 0; i < wanted; ++i) {
        const char* key;
        if (i < int(kind.profiles.size()))
            key = kind.profiles[size_t(i)];
        else { // more than the kind lists: again its clinical subdivisions, numbered
            const int clinical = int(kind.profiles.size()) - 2;
            key = kind.profiles[size_t(1 + (i - int(kind.profiles.size())) % qMax(1, clinical))];
        }
        const Profile& p = profile(key);
        Subdivision s;
        s.id = i + 1;
        s.profile = &p;
        s.name = u(p.name);
        if (p.villageSuffix && !inst.region->villages.empty()) {
            const auto& v = inst.region->villages[size_t(villageTurn++ % int(inst.region->villages.size()))];
            s.name += QStringLiteral(" с. ") + v.second;
        }
        const int n = ++used[s.name];
        if (n > 1)
            s.name += QStringLiteral(" № %1").arg(n);
        inst.subs.push_back(s);
    }
}

int Filler::specOfRow(const Subdivision& s, const PostInfo* post) const {
    if (post->specId)
        return post->specId;
    if (post->head && s.profile->speciality)
        return m_cat.speciality(u(s.profile->speciality));
    if (post->intern)
        return s.profile->internSpec ? m_cat.speciality(u(s.profile->internSpec)) : post->personalSpec;
    return 0;
}

int Filler::staffRow(Institution& inst, int sub, const PostInfo* post, int speciality) {
    const auto key = std::make_tuple(sub, post->code, speciality);
    const auto it = inst.staffIndex.find(key);
    if (it != inst.staffIndex.end())
        return it->second;
    StaffRow r;
    r.id = int(inst.staff.size()) + 1;
    r.sub = sub;
    r.post = post;
    r.speciality = speciality;
    int prioritet = 0;
    for (const StaffRow& other : inst.staff)
        if (other.sub == sub)
            prioritet = qMax(prioritet, other.prioritet);
    r.prioritet = prioritet + 1;
    inst.staff.push_back(r);
    inst.staffIndex[key] = int(inst.staff.size()) - 1;
    return int(inst.staff.size()) - 1;
}

void Filler::makeInstitution(Institution& inst) {
    openSubdivisions(inst);
    // Who works here: the heads first (a quarter of the places at most), then the others by
    // the subdivisions' weights.
    struct Seat {
        int sub;
        const PostInfo* role;
    };
    std::vector<Seat> seats;
    for (size_t s = 0; s < inst.subs.size(); ++s)
        if (inst.subs[s].profile->head)
            seats.push_back({int(s), &m_cat.post(u(inst.subs[s].profile->head))});
    for (size_t s = 0; s < inst.subs.size(); ++s)
        for (const RoleWeight& rw : inst.subs[s].profile->roles) {
            const PostInfo& p = m_cat.post(u(rw.role));
            if (p.unique)
                seats.push_back({int(s), &p});
        }
    const int seatCount = qMin(int(seats.size()), qMax(1, (inst.workersWanted + 3) / 4));
    std::vector<double> subWeights;
    for (const Subdivision& s : inst.subs) {
        double w = 0;
        for (const RoleWeight& rw : s.profile->roles)
            if (!m_cat.post(u(rw.role)).unique)
                w += rw.weight;
        subWeights.push_back(w);
    }
    for (int i = 0; i < inst.workersWanted; ++i) {
        Worker& w = inst.workers.emplace_back();
        w.id = i + 1;
        if (i < seatCount) {
            makeWorker(inst, w, seats[size_t(i)].sub, seats[size_t(i)].role, true);
            continue;
        }
        const int sub = m_rnd.weighted(subWeights);
        std::vector<double> rw;
        std::vector<const PostInfo*> roles;
        for (const RoleWeight& r : inst.subs[size_t(sub)].profile->roles) {
            const PostInfo& p = m_cat.post(u(r.role));
            if (!p.unique) {
                roles.push_back(&p);
                rw.push_back(r.weight);
            }
        }
        makeWorker(inst, w, sub, roles[size_t(m_rnd.weighted(rw))], false);
    }
    m_events.clear();
    for (Worker& w : inst.workers) {
        makePosts(inst, w);
        makeEducation(inst, w);
        makeAttestations(w);
        makeCourses(inst, w);
        makeVacations(w);
        makeBook(inst, w);
    }
    makeOrders(inst);
    addSecondExternalPost(inst);
}

// One external part-timer of the institution holds a second quarter rate of external part-time
// work, hired by the same order, that is not his main post: on his post's staff row of another
// subdivision, or on his own row when no other subdivision has one. Chosen and made without
// random draws, after everything else, so that the rest of the demo stays as it is (but for the
// rates that staff row plans).
void Filler::addSecondExternalPost(Institution& inst) {
    for (Worker& w : inst.workers) {
        if (w.status != 1 || w.posts.size() != 1)
            continue;
        const Post& main = w.posts[size_t(w.mainPost)];
        if (main.kind != 1 || main.state != u'1')
            continue;
        const StaffRow& own = inst.staff[size_t(main.staff)];
        int other = main.staff;
        for (size_t s = 0; s < inst.subs.size() && other == main.staff; ++s) {
            if (int(s) == own.sub)
                continue;
            const auto it = inst.staffIndex.find(std::make_tuple(int(s), own.post->code, own.speciality));
            if (it != inst.staffIndex.end())
                other = it->second;
        }
        Post p;
        p.id = main.id + 1;
        p.staff = other;
        p.kind = 1;
        p.rate = 25;
        p.on = main.on;
        p.hireKind[0] = main.hireKind[0];
        p.hireKind[1] = main.hireKind[1];
        p.hireKind[2] = main.hireKind[2];
        p.manualHireNo = main.hire.group ? main.hire.itemNumber : main.manualHireNo;
        p.manualHireDate = main.hire.group ? main.hire.date : main.manualHireDate;
        w.posts.push_back(p);
        return;
    }
}

void Filler::makeWorker(Institution& inst, Worker& w, int sub, const PostInfo* role, bool seat) {
    w.role = role;
    w.sub = sub;
    const Sex wanted = m_rnd.chance(role->female) ? Sex::Female : Sex::Male;
    w.name = m_names.make(m_names.sexFor(wanted));
    const bool female = w.name.sex == Sex::Female;

    // status
    w.status = 0;
    if (!seat && !role->intern) {
        const double r = m_rnd.unit();
        if (r < 0.05)
            w.status = 1;
        else if (r < 0.08)
            w.status = 4;
        else if (r < 0.09)
            w.status = 6;
        else if (r < 0.24)
            w.status = 9;
    }

    // age and career
    int age;
    if (role->intern)
        age = role->careerAge + m_rnd.range(0, 1);
    else if (role->head || role->unique)
        age = m_rnd.range(38, 63);
    else if (w.status == 4 || w.status == 6)
        age = m_rnd.range(qMax(22, role->careerAge + 2), 40);
    else
        age = m_rnd.range(role->careerAge + 1, w.status == 9 ? 72 : 66);
    if ((w.status == 4 || w.status == 6) && (!female || age > 42))
        w.status = 0;
    w.birth = m_today.addYears(-age).addDays(-m_rnd.range(0, 364));
    w.careerStart = QDate(w.birth.year() + role->careerAge, 8, 1).addDays(m_rnd.range(0, 60));
    if (w.careerStart < w.birth.addYears(role->careerAge))
        w.careerStart = w.birth.addYears(role->careerAge).addDays(m_rnd.range(1, 60));
    const QDate latest = m_today.addDays(-30);
    if (w.careerStart > latest)
        w.careerStart = latest;

    if (role->intern) {
        w.hire = w.careerStart.addDays(m_rnd.range(0, 20));
    } else if (w.status == 9) {
        QDate earliest = qMax(w.careerStart, m_historyStart.addYears(-8));
        const QDate last = m_today.addDays(-200);
        w.hire = m_rnd.date(qMin(earliest, last), last);
        w.dismissal = m_rnd.date(qMin(w.hire.addDays(90), m_today.addDays(-5)), m_today.addDays(-5));
    } else {
        QDate earliest = w.careerStart;
        if ((role->head || role->unique) && w.careerStart.addYears(5) < m_today.addYears(-1))
            earliest = w.careerStart.addYears(m_rnd.range(0, 5));
        // a worker away on child care now had worked here for a while before
        const QDate last = m_today.addDays(w.status == 4 || w.status == 6 ? -400 : -20);
        w.hire = m_rnd.date(qMin(earliest, last), last);
    }
    if (w.hire > m_today)
        w.hire = m_today;

    // the main post's staff row
    const int speciality = specOfRow(inst.subs[size_t(sub)], role);
    w.staff = staffRow(inst, sub, role, speciality);
    w.speciality = speciality ? speciality : role->personalSpec;
    w.tab = QString::number(w.id);

    // home: the institution's town, or a village near a district one
    w.settlementDistrict = inst.district;
    w.settlement = inst.settlement;
    QString place = inst.settlementName;
    if (inst.kind->group == GroupKind::District && !inst.region->villages.empty() && m_rnd.chance(0.35)) {
        const auto& v = inst.region->villages[size_t(m_rnd.range(0, int(inst.region->villages.size()) - 1))];
        w.settlementDistrict = inst.region->townDistrict;
        w.settlement = v.first;
        place = QStringLiteral("с. ") + v.second + QStringLiteral(", ") + inst.region->places.district;
    }
    const QString street = streetNames()[m_rnd.range(0, int(streetNames().size()) - 1)];
    w.address = QStringLiteral("%1, вул. %2, буд. %3").arg(place, street).arg(m_rnd.range(1, 120));
    if (place.startsWith(QStringLiteral("м. ")) && m_rnd.chance(0.6))
        w.address += QStringLiteral(", кв. %1").arg(m_rnd.range(1, 180));
    w.postal = inst.region->places.postalPrefix +
               QStringLiteral("%1").arg(m_rnd.range(0, 999), 3, 10, QLatin1Char('0'));
}

void Filler::makePosts(Institution& inst, Worker& w) {
    const PostInfo* role = w.role;
    const Subdivision& sub = inst.subs[size_t(w.sub)];
    const QDate end = w.status == 9 ? w.dismissal : QDate();

    // an earlier post in this institution: promotion of a head, transfer between subdivisions
    int earlierStaff = -1;
    QDate transfer;
    const bool away = w.status == 4 || w.status == 6; // on child-care leave: no moves meanwhile
    if (!role->intern && !away && w.hire.daysTo(end.isValid() ? end : m_today) > 3 * 365) {
        if (role->head && w.sub >= 0 && m_rnd.chance(0.6)) {
            for (const RoleWeight& r : sub.profile->roles) {
                const PostInfo& p = m_cat.post(u(r.role));
                if (!p.unique && p.medPrac == role->medPrac) {
                    earlierStaff = staffRow(inst, w.sub, &p, specOfRow(sub, &p));
                    break;
                }
            }
        } else if (!role->head && !role->unique && m_rnd.chance(0.15)) {
            std::vector<int> others;
            for (size_t s = 0; s < inst.subs.size(); ++s)
                if (int(s) != w.sub)
                    for (const RoleWeight& r : inst.subs[s].profile->roles)
                        if (std::strcmp(r.role, role->role.toUtf8().constData()) == 0)
                            others.push_back(int(s));
            if (!others.empty()) {
                const int s = others[size_t(m_rnd.range(0, int(others.size()) - 1))];
                earlierStaff = staffRow(inst, s, role, specOfRow(inst.subs[size_t(s)], role));
            }
        }
        if (earlierStaff >= 0) {
            const QDate last = (end.isValid() ? end : m_today).addDays(-60);
            transfer = m_rnd.date(w.hire.addYears(1), last);
            if (transfer <= w.hire.addDays(30))
                earlierStaff = -1;
        }
    }

    // room for every post the demo gives a worker: the order events point into this vector
    w.posts.reserve(4);
    int nextId = 1;
    if (earlierStaff >= 0) {
        Post p;
        p.id = nextId++;
        p.staff = earlierStaff;
        p.kind = 0;
        p.rate = 100;
        p.state = u'2';
        p.on = w.hire;
        p.off = transfer.addDays(-1);
        p.leaveKind[0] = 1;
        p.leaveKind[1] = 2;
        p.leaveKind[2] = 1;
        w.posts.push_back(p);
    }
    {
        Post p;
        p.id = nextId++;
        p.staff = w.staff;
        p.main = true;
        p.kind = w.status == 1 ? 1 : 0;
        if (p.kind == 1)
            p.rate = m_rnd.chance(0.6) ? 50 : 25;
        else if (!role->head && !role->unique && !role->intern)
            p.rate = m_rnd.chance(0.85) ? 100 : (m_rnd.chance(0.5) ? 75 : 50);
        p.on = earlierStaff >= 0 ? transfer : w.hire;
        p.transferredIn = earlierStaff >= 0;
        if (p.transferredIn) {
            p.hireKind[1] = 2;
        } else if (p.kind == 1 && m_cat.hasOrderKind(1, 1, 2)) {
            p.hireKind[2] = 2;
        } else if (role->intern && m_cat.hasOrderKind(1, 1, 3)) {
            p.hireKind[2] = 3;
            p.term = QStringLiteral("тимчасово");
            p.off = QDate();
        }
        if (w.status == 9) {
            p.state = u'2';
            p.off = w.dismissal;
            const int r = m_rnd.range(0, 9);
            p.leaveKind[0] = 1;
            p.leaveKind[1] = 3;
            p.leaveKind[2] = r < 7 ? 3 : (r < 9 ? 1 : 5);
            if (!m_cat.hasOrderKind(1, 3, p.leaveKind[2]))
                p.leaveKind[2] = 3;
        } else if (w.status == 4) {
            p.state = u'3';
        }
        w.mainPost = int(w.posts.size());
        w.posts.push_back(p);
    }
    // a second post: part-time in another row of the same post, or combining another post
    if (w.status == 0 && !role->intern && role->medPrac <= 5 && m_rnd.chance(0.11)) {
        const bool combining = m_rnd.chance(0.3);
        int staffIndex = -1;
        if (combining) {
            for (const RoleWeight& r : sub.profile->roles) {
                const PostInfo& p = m_cat.post(u(r.role));
                if (!p.unique && !p.head && p.role != role->role && p.medPrac == role->medPrac) {
                    staffIndex = staffRow(inst, w.sub, &p, specOfRow(sub, &p));
                    break;
                }
            }
        } else {
            for (size_t s = 0; s < inst.subs.size() && staffIndex < 0; ++s)
                if (int(s) != w.sub)
                    for (const RoleWeight& r : inst.subs[s].profile->roles)
                        if (m_cat.post(u(r.role)).role == role->role) {
                            staffIndex = staffRow(inst, int(s), role, specOfRow(inst.subs[s], role));
                            break;
                        }
            if (staffIndex < 0 && !role->head && !role->unique)
                staffIndex = w.staff;
        }
        if (staffIndex >= 0) {
            Post p;
            p.id = nextId++;
            p.staff = staffIndex;
            p.kind = combining ? 3 : 2;
            p.rate = m_rnd.chance(0.5) ? 25 : 50;
            p.on =
                m_rnd.date(qMax(w.posts[size_t(w.mainPost)].on, m_today.addYears(-6)), m_today.addDays(-10));
            if (m_cat.hasOrderKind(1, 1, 2))
                p.hireKind[2] = 2;
            w.posts.push_back(p);
        }
    }
}

namespace {

// The speciality and the qualification of a diploma by the role it was for.
struct Training {
    const char* role; // nullptr in the last row: every other role
    const char* speciality;
    const char* qualification;
};

const Training kMedicalUniversity[] = {
    {"pediatrician", "Педіатрія", "лікар"},
    {"dentist", "Стоматологія", "лікар-стоматолог"},
    {nullptr, "Лікувальна справа", "лікар"},
};
const Training kMedicalCollege[] = {
    {"midwife", "Акушерська справа", "акушерка"},
    {"paramedic", "Лікувальна справа", "фельдшер"},
    {"labAssistant", "Лабораторна діагностика", "лаборант"},
    {"dentalMid", "Стоматологія", "зубний лікар"},
    {nullptr, "Сестринська справа", "медична сестра"},
};
const Training kUniversity[] = {
    {"lawyer", "Право", "юрист"},
    {"programmer", "Комп'ютерні науки", "інженер-програміст"},
    {"hrHead", "Менеджмент", "менеджер"},
    {"economist", "Економіка", "економіст"},
    {nullptr, "Облік і оподаткування", "бухгалтер"},
};

// The diploma's speciality and qualification for `role` from a table of Training rows.
template <size_t N>
void train(Education& e, const QString& role, const Training (&rows)[N]) {
    const Training* t = rows;
    while (t->role && role != u(t->role))
        ++t;
    e.speciality = u(t->speciality);
    e.qualification = u(t->qualification);
}

} // namespace

void Filler::makeEducation(Institution& inst, Worker& w) {
    static const QStringList colleges = {
        u("Вінницький медичний фаховий коледж імені академіка Д. К. Заболотного"),
        u("Житомирський медичний інститут"),
        u("Львівський державний фаховий медичний коледж імені Андрея Крупинського"),
        u("Рівненська медична академія"),
        u("Черкаська медична академія"),
        u("Кам'янець-Подільський медичний фаховий коледж"),
        u("Полтавський базовий медичний фаховий коледж"),
        u("Чернівецький базовий медичний фаховий коледж"),
    };
    static const QStringList universities = {
        u("Київський національний економічний університет імені Вадима Гетьмана"),
        u("Київський національний університет імені Тараса Шевченка"),
        u("Національний університет \"Львівська політехніка\""),
        u("Харківський національний університет імені В. Н. Каразіна"),
        u("Вінницький національний технічний університет"),
        u("Західноукраїнський національний університет"),
    };
    static const QStringList series = {u("ВК"), u("ЛВ"), u("КА"), u("МК"),
                                       u("ХА"), u("ЗЛ"), u("АН"), u("ТЕ")};
    const PostInfo* role = w.role;
    Education e;
    e.id = 1;
    e.date = w.careerStart.addDays(-m_rnd.range(30, 60));
    e.series = series[m_rnd.range(0, int(series.size()) - 1)];
    e.number = digits(m_rnd, 8);
    e.study = m_rnd.chance(0.9) ? QStringLiteral("денний") : QStringLiteral("заочний");
    e.form = m_rnd.chance(0.7) ? QStringLiteral("державна") : QStringLiteral("контрактна");
    auto level = [&](int l) { return m_cat.educationLevels.contains(l) ? l : 0; };
    switch (role->schooling) {
    case Schooling::MedicalUniversity:
        e.level = level(1);
        e.school = m_rnd.chance(0.7) ? inst.region->places.university : m_rnd.pick(knownRegions()).university;
        train(e, role->role, kMedicalUniversity);
        e.medical = true;
        break;
    case Schooling::MedicalCollege:
        e.level = level(e.date.year() >= 2005 && m_rnd.chance(0.25) ? 2 : 3);
        e.school = colleges[m_rnd.range(0, int(colleges.size()) - 1)];
        train(e, role->role, kMedicalCollege);
        e.medical = true;
        break;
    case Schooling::PharmacyUniversity:
        e.level = level(1);
        e.school = QStringLiteral("Національний фармацевтичний університет");
        e.speciality = QStringLiteral("Фармація");
        e.qualification = QStringLiteral("провізор");
        e.medical = true;
        break;
    case Schooling::PharmacyCollege:
        e.level = level(3);
        e.school = QStringLiteral("Житомирський базовий фармацевтичний фаховий коледж");
        e.speciality = QStringLiteral("Фармація");
        e.qualification = QStringLiteral("фармацевт");
        e.medical = true;
        break;
    case Schooling::University:
        e.level = level(m_rnd.chance(0.75) ? 1 : 2);
        e.school = universities[m_rnd.range(0, int(universities.size()) - 1)];
        train(e, role->role, kUniversity);
        break;
    case Schooling::Vocational:
        if (m_rnd.chance(0.6)) {
            e.level = level(4);
            e.school = QStringLiteral("Вище професійне училище № %1 м. %2")
                           .arg(m_rnd.range(1, 30))
                           .arg(inst.region->places.centre);
            const QString r = role->role;
            e.qualification = r == u("driver") || r == u("ambulanceDriver")
                                  ? QStringLiteral("водій автотранспортних засобів категорій B, C")
                              : r == u("cook")        ? QStringLiteral("кухар")
                              : r == u("electrician") ? QStringLiteral("електромонтер")
                              : r == u("juniorNurse") || r == u("housekeeper")
                                  ? QStringLiteral("молодша медична сестра з догляду за хворими")
                                  : QStringLiteral("оператор комп'ютерного набору");
            e.speciality = e.qualification;
        } else {
            e.level = level(5);
            e.diploma = 3;
            e.school = QStringLiteral("Загальноосвітня школа I-III ступенів № %1 м. %2")
                           .arg(m_rnd.range(1, 35))
                           .arg(inst.region->places.centre);
            e.date = QDate(w.birth.year() + 17, 6, m_rnd.range(20, 30));
            e.speciality = QStringLiteral("-");
            e.qualification = QStringLiteral("-");
            e.study = QStringLiteral("-");
            e.form = QStringLiteral("-");
        }
        break;
    }
    if (e.diploma == 1 && m_rnd.chance(0.1) && m_cat.diplomas.contains(2)) {
        e.diploma = 2;
        e.honours = true;
    }
    if (!m_cat.diplomas.contains(e.diploma))
        e.diploma = 0;
    if (e.date > m_today)
        e.date = m_today;
    w.education.push_back(e);
}

void Filler::makeAttestations(Worker& w) {
    const PostInfo* role = w.role;
    const int med = role->medPrac;
    if (role->intern || (med != 1 && med != 2 && med != 4 && med != 5) || !w.speciality)
        return;
    const QDate end = w.dismissal.isValid() ? w.dismissal : m_today;
    std::vector<Attestation> all;
    // doctors and pharmacists become specialists after the internship; then the second, first
    // and highest categories every five years, and the highest confirmed after that
    QDate d = w.careerStart.addYears(2).addDays(m_rnd.range(-20, 40));
    int kateg = (med == 1 || med == 4) ? 1 : 0;
    if (kateg == 0) {
        d = w.careerStart.addYears(3).addDays(m_rnd.range(0, 500));
        kateg = 2;
    }
    while (d <= end) {
        Attestation a;
        a.kateg = kateg;
        a.decision = (all.empty() || all.back().kateg != kateg) ? QStringLiteral("присвоєна")
                                                                : QStringLiteral("підтверджена");
        a.speciality = w.speciality;
        a.organ = kateg >= 3 ? 2 : 3;
        if (!m_cat.organNames.contains(a.organ))
            a.organ = 0;
        a.date = d;
        a.orderDate = d.addDays(m_rnd.range(0, 14));
        if (a.orderDate > m_today)
            a.orderDate = m_today;
        a.term = a.orderDate.addYears(5).addDays(-1);
        a.certificate = QString::number(m_rnd.range(100, 9999));
        all.push_back(a);
        kateg = kateg < 2 ? 2 : qMin(4, kateg + 1);
        d = a.date.addYears(5).addDays(m_rnd.range(-60, 60));
    }
    // the history, and the one valid before it
    const QDate from = m_historyStart.addYears(-5);
    int id = 1;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].date < from && i + 1 < all.size() && all[i + 1].date < from)
            continue;
        all[i].id = id++;
        if (!inHistory(all[i].orderDate) || all[i].organ != 3 || all[i].date < w.hire)
            all[i].orderNo = QString::number(m_rnd.range(10, 900));
        w.attestations.push_back(all[i]);
    }
    if (!w.attestations.empty()) {
        w.currentKateg = w.attestations.back().kateg;
        w.currentAttest = w.attestations.back().id;
    }
}

void Filler::makeCourses(Institution& inst, Worker& w) {
    const PostInfo* role = w.role;
    const int med = role->medPrac;
    const QDate end = w.dismissal.isValid() ? w.dismissal : m_today;
    const QDate from = m_historyStart.addYears(-5);
    auto training = [&](int id) { return m_cat.trainingNames.contains(id) ? id : 0; };
    auto add = [&](int kind, const QDate& start, int days, const QString& cycle) {
        if (start < from || start > end || start > m_today)
            return;
        Course c;
        c.id = int(w.courses.size()) + 1;
        c.speciality = w.speciality;
        c.training = training(kind);
        c.from = start;
        c.to = start.addDays(days - 1);
        c.cycle = cycle;
        const bool local = kind == 13 || m_rnd.chance(0.15);
        if (local && m_cat.placeNames.contains(62)) {
            c.place = 62;
        } else if (m_cat.placeNames.contains(99)) {
            c.place = 99;
            c.placeName = med == 2 || med == 5
                              ? u("Медичний фаховий коледж (відділення післядипломної освіти)")
                          : m_rnd.chance(0.5)
                              ? u("Національний університет охорони здоров'я України імені П. Л. Шупика")
                              : inst.region->places.university + u(" (факультет післядипломної освіти)");
        }
        c.certificate = QString::number(m_rnd.range(1000, 99999));
        c.points = kind == 17 ? m_rnd.range(10, 50) : 0;
        w.courses.push_back(c);
    };
    const QString specName = m_cat.specName(w.speciality);
    const QString topic = specName.isEmpty() ? QString() : QStringLiteral("Актуальні питання: ") + specName;
    if (med == 1 || med == 4) {
        if (role->intern || w.careerStart >= from)
            add(2, w.careerStart.addDays(m_rnd.range(0, 30)), role->intern ? 720 : 700, specName);
        for (const Attestation& a : w.attestations)
            if (a.kateg >= 2)
                add(10, a.date.addDays(-m_rnd.range(45, 120)), 30, specName);
        for (QDate d = w.careerStart.addYears(3); d <= end; d = d.addYears(m_rnd.range(2, 3))) {
            if (d.year() >= 2019)
                add(17, d.addDays(m_rnd.range(0, 200)), m_rnd.range(3, 10), topic);
            else
                add(11, d.addDays(m_rnd.range(0, 200)), 14, topic);
        }
    } else if (med == 2 || med == 5) {
        for (const Attestation& a : w.attestations)
            add(31, a.date.addDays(-m_rnd.range(45, 120)), 30, specName);
    } else if (med == 6 && m_rnd.chance(0.3)) {
        for (QDate d = w.careerStart.addYears(4); d <= end; d = d.addYears(5))
            add(51, d.addDays(m_rnd.range(0, 300)), 10,
                QStringLiteral("Підвищення кваліфікації за професією"));
    }
    std::sort(w.courses.begin(), w.courses.end(),
              [](const Course& a, const Course& b) { return a.from < b.from; });
    for (size_t i = 0; i < w.courses.size(); ++i)
        w.courses[i].id = int(i) + 1;
}

int Filler::vacationEnd(int kind, const QDate& from, int days, QDate* to) const {
    // calendar days; holidays inside a vacation of a kind they lengthen add a day each
    QDate end = from.addDays(days - 1);
    if (m_cat.vacationHolidays.contains(kind))
        for (QDate d = from; d <= end; d = d.addDays(1))
            if (m_cat.holidays.contains(d.toJulianDay()))
                end = end.addDays(1);
    *to = end;
    return days;
}

void Filler::makeVacations(Worker& w) {
    const int due = m_cat.vacationDays.value(1) > 0 ? m_cat.vacationDays.value(1) : 24;
    QDate stop = w.dismissal.isValid() ? w.dismissal : m_today;
    bool hardStop = w.dismissal.isValid(); // a vacation must end before it
    QDate leaveStart;
    if (w.status == 4 || w.status == 6) { // maternity, then child care until the child is three
        leaveStart = m_rnd.date(qMax(w.hire.addDays(120), m_today.addDays(w.status == 4 ? -900 : -1000)),
                                m_today.addDays(w.status == 4 ? -60 : -200));
        if (leaveStart > w.hire.addDays(60) && leaveStart <= m_today.addDays(-30)) {
            stop = leaveStart.addDays(-1);
            hardStop = true;
        } else
            leaveStart = QDate();
    }
    auto postAt = [&](const QDate& d) {
        for (size_t i = 0; i < w.posts.size(); ++i) {
            const Post& p = w.posts[i];
            if ((p.main || p.kind == 0) && p.on <= d && (!p.off.isValid() || d <= p.off))
                return int(i);
        }
        return w.mainPost;
    };
    int id = 1;
    for (QDate period = w.hire; period <= stop; period = period.addYears(1)) {
        const QDate periodTo = period.addYears(1).addDays(-1);
        if (periodTo < m_historyStart)
            continue;
        const bool split = m_rnd.chance(0.4);
        const int parts = split ? 2 : 1;
        int left = due;
        QDate start = m_rnd.date(period.addDays(150), period.addDays(300));
        for (int part = 0; part < parts; ++part) {
            const int days = parts == 1 ? due : (part == 0 ? 14 : due - 14);
            if (!inHistory(start) || start > stop)
                break;
            Vacation v;
            v.days = vacationEnd(1, start, days, &v.to);
            if (hardStop && v.to > stop)
                break;
            v.id = id++;
            v.kind = 1;
            v.post = postAt(start);
            v.periodFrom = period;
            v.periodTo = periodTo;
            v.from = start;
            v.due = due;
            left -= days;
            v.left = left;
            v.basis = m_rnd.chance(0.5) ? 8 : 1;
            v.allowance = part == 0 && m_rnd.chance(0.3);
            w.vacations.push_back(v);
            start = v.to.addDays(m_rnd.range(40, 120));
        }
    }
    if (leaveStart.isValid()) {
        Vacation m;
        m.id = id++;
        m.kind = 50;
        m.post = w.mainPost;
        m.from = leaveStart;
        m.due = m.days = m_cat.vacationDays.value(50) > 0 ? m_cat.vacationDays.value(50) : 126;
        m.to = leaveStart.addDays(m.days - 1);
        m.basis = 4;
        w.vacations.push_back(m);
        if (m.to < m_today) {
            Vacation c;
            c.id = id++;
            c.kind = 51;
            c.post = w.mainPost;
            c.from = m.to.addDays(1);
            c.to = leaveStart.addDays(70).addYears(3).addDays(-1); // until the child is three
            c.due = c.days = int(c.from.daysTo(c.to)) + 1;
            c.basis = 1;
            w.vacations.push_back(c);
        }
    }
}

int dismissalArticle(int kind) {
    switch (kind) {
    case 1:
        return 3; // agreement of the parties
    case 5:
        return 6; // transfer to another employer
    default:
        return 7; // the worker's own wish
    }
}

QString Filler::manualOrderNo(int group) {
    return orderNumberText(m_rnd.range(1, 180), m_cat.orderGroupAbbrev.value(group));
}

void Filler::makeBook(Institution& inst, Worker& w) {
    const Post& main = w.posts[size_t(w.mainPost)];
    if (main.kind != 0)
        return; // the work-record book of an external part-timer is kept at the main job
    static const QStringList employers = {
        u("Міська лікарня № %N м. %C"), u("Центр первинної медико-санітарної допомоги м. %C"),
        u("Районна лікарня № %N"),      u("Приватне підприємство \"Медичний центр № %N\""),
        u("Санаторій \"Дніпро-%N\""),
    };
    const QString entryHire = m_cat.kzotEntry.value(1, QStringLiteral("Прийнято на посаду"));
    const QString entryMove = m_cat.kzotEntry.value(2, QStringLiteral("Переведено на посаду"));
    const QString ownWish =
        m_cat.kzotEntry.value(7, QStringLiteral("Звільнено за власним бажанням, ст. 38 КЗпП України"));
    const QString ownWishArticle = m_cat.kzotArticle.value(7, QStringLiteral("ст. 38 КЗпП України"));

    // earlier jobs fill the years between the first job and the hire here
    const qint64 gap = w.careerStart.daysTo(w.hire);
    if (gap > 365 && !w.role->intern) {
        const int jobs = gap > 8 * 365 ? 2 : 1;
        QDate start = w.careerStart;
        for (int j = 0; j < jobs; ++j) {
            const QDate stop =
                j + 1 == jobs ? w.hire.addDays(-m_rnd.range(1, 20)) : start.addDays(gap / jobs);
            if (stop <= start)
                break;
            QString employer = employers[m_rnd.range(0, int(employers.size()) - 1)];
            employer.replace(QStringLiteral("%N"), QString::number(m_rnd.range(1, 9)))
                .replace(QStringLiteral("%C"), m_rnd.pick(knownRegions()).centre);
            BookEntry in;
            in.from = start;
            in.to = stop;
            in.kind[1] = 5;
            in.kind[2] = 1;
            in.entry = entryHire;
            in.article = m_cat.kzotArticle.value(1);
            in.subdivision = employer;
            in.post = w.role->name;
            in.orderNo = QString::number(m_rnd.range(1, 300)) + QStringLiteral("-к");
            in.orderDate = start;
            w.book.push_back(in);
            BookEntry out;
            out.from = stop;
            out.kind[1] = 9;
            out.kind[2] = 6;
            out.entry = ownWish;
            out.article = ownWishArticle;
            out.subdivision = employer;
            out.post = w.role->name;
            out.orderNo = QString::number(m_rnd.range(1, 300)) + QStringLiteral("-к");
            out.orderDate = stop;
            w.book.push_back(out);
            w.serviceDays += int(start.daysTo(stop)) + 1;
            w.previousJob = employer;
            w.previousPost = w.role->name;
            w.previousEnd = stop;
            start = stop.addDays(m_rnd.range(1, 30));
        }
    }
    // here: the hire, a transfer, a dismissal
    for (const Post& p : w.posts) {
        if (p.kind != 0)
            continue;
        const StaffRow& row = inst.staff[size_t(p.staff)];
        BookEntry e;
        e.from = p.on;
        e.to = p.off;
        e.kind[0] = p.hireKind[0];
        e.kind[1] = p.hireKind[1];
        e.kind[2] = p.hireKind[2];
        e.entry = p.transferredIn ? entryMove : entryHire;
        e.article = m_cat.kzotArticle.value(p.transferredIn ? 2 : 1);
        e.subdivision = inst.subs[size_t(row.sub)].name;
        e.post = row.post->name;
        e.link = &p.hire;
        e.orderNo = p.manualHireNo;
        e.orderDate = p.manualHireDate;
        w.book.push_back(e);
        if (p.state == u'2' && p.leaveKind[1] == 3) {
            BookEntry out;
            out.from = p.off;
            out.kind[0] = 1;
            out.kind[1] = 3;
            out.kind[2] = p.leaveKind[2];
            const int article = dismissalArticle(p.leaveKind[2]);
            out.entry = m_cat.kzotEntry.value(article, ownWish);
            out.article = m_cat.kzotArticle.value(article, ownWishArticle);
            out.subdivision = e.subdivision;
            out.post = e.post;
            out.link = &p.leave;
            out.orderNo = p.manualLeaveNo;
            out.orderDate = p.manualLeaveDate;
            w.book.push_back(out);
        }
    }
}

void Filler::makeOrders(Institution& inst) {
    int seq = 0;
    auto event = [&](const QDate& date, int g, int t, int k, int basis, const QString& text,
                     std::vector<OrderLink*> links) {
        if (!m_cat.hasOrderKind(g, t, k))
            k = 0;
        OrderEvent e;
        e.date = date;
        e.period = g == 2 ? QDate(date.year(), date.month(), 1) : date.addDays(1 - date.dayOfWeek());
        e.group = g;
        e.type = t;
        e.kind = k;
        e.basis = m_cat.pidstavaNames.contains(basis) ? basis : 0;
        e.application = basis == 1 ? date.addDays(-m_rnd.range(0, 4)) : QDate();
        e.text = text;
        e.links = std::move(links);
        e.seq = seq++;
        m_events.push_back(std::move(e));
    };
    for (Worker& w : inst.workers) {
        const QString who = w.name.full();
        const bool female = w.name.sex == Sex::Female;
        auto postText = [&](const Post& p) {
            const StaffRow& row = inst.staff[size_t(p.staff)];
            return QStringLiteral("%1 (%2)").arg(row.post->name, inst.subs[size_t(row.sub)].name);
        };
        for (size_t i = 0; i < w.posts.size(); ++i) {
            Post& p = w.posts[i];
            const QDate hireOrder = p.on.addDays(-m_rnd.range(0, 3));
            if (inHistory(p.on) && hireOrder >= m_historyStart) {
                if (p.transferredIn) {
                    Post& old = w.posts[i - 1];
                    event(hireOrder, 1, 2, 1, 1,
                          QStringLiteral("%1, %2, %3 з %4 на посаду «%5» %6.")
                              .arg(who, postText(old), female ? u("переведена") : u("переведений"), dmy(p.on),
                                   postText(p), onRate(p.rate)),
                          {&p.hire, &old.leave});
                } else {
                    event(hireOrder, p.hireKind[0], p.hireKind[1], p.hireKind[2], 1,
                          QStringLiteral("%1, %2, %3 на роботу з %4 %5%6.")
                              .arg(who, postText(p), female ? u("прийнята") : u("прийнятий"), dmy(p.on),
                                   onRate(p.rate),
                                   p.kind == 0
                                       ? QString()
                                       : QStringLiteral(" (%1)").arg(m_cat.tipSumisNames.value(p.kind))),
                          {&p.hire});
                }
            } else {
                p.manualHireNo = manualOrderNo(1);
                p.manualHireDate = hireOrder;
                if (p.transferredIn) {
                    w.posts[i - 1].manualLeaveNo = p.manualHireNo;
                    w.posts[i - 1].manualLeaveDate = hireOrder;
                }
            }
            if (p.state == u'2' && p.leaveKind[1] == 3) {
                const QDate leaveOrder = p.off.addDays(-m_rnd.range(0, 3));
                std::vector<OrderLink*> links = {&p.leave};
                if (inHistory(p.off) && leaveOrder >= m_historyStart)
                    event(leaveOrder, 1, 3, p.leaveKind[2], 1,
                          QStringLiteral("%1, %2, %3 %4, %5.")
                              .arg(who, postText(p), female ? u("звільнена") : u("звільнений"), dmy(p.off),
                                   m_cat.kzotArticle.value(dismissalArticle(p.leaveKind[2]))),
                          links);
                else {
                    p.manualLeaveNo = manualOrderNo(1);
                    p.manualLeaveDate = leaveOrder;
                }
            }
        }
        for (Attestation& a : w.attestations)
            if (a.orderNo.isEmpty())
                event(a.orderDate, 1, 7, 1, 5,
                      QStringLiteral("%1: кваліфікаційна категорія «%2» (%3) за спеціальністю «%4» до %5.")
                          .arg(who, m_cat.katNames.value(a.kateg), a.decision, m_cat.specName(a.speciality),
                               dmy(a.term)),
                      {&a.link});
        for (Course& c : w.courses)
            if (c.place != 62 && inHistory(c.from) && c.from >= w.hire)
                event(c.from.addDays(-m_rnd.range(3, 14)), 1, 8, 1, 2,
                      QStringLiteral("%1 %2 на %3 «%4» з %5 по %6.")
                          .arg(who, female ? u("направлена") : u("направлений"),
                               m_cat.trainingNames.value(c.training), c.cycle, dmy(c.from), dmy(c.to)),
                      {&c.link});
        for (Vacation& v : w.vacations) {
            const int kind = v.kind == 1 ? 1 : (v.kind == 50 ? 4 : 5);
            const QDate date = v.from.addDays(-m_rnd.range(3, 10));
            if (!inHistory(v.from) || date < m_historyStart || GrantedByStaffOrder(w.id, v))
                continue;
            QString text =
                QStringLiteral("%1, %2: %3")
                    .arg(who, postText(w.posts[size_t(v.post)]), m_cat.vacationNames.value(v.kind).toLower());
            if (v.kind == 1)
                text +=
                    QStringLiteral(" за період роботи з %1 по %2").arg(dmy(v.periodFrom), dmy(v.periodTo));
            text += QStringLiteral(" з %1 по %2 (%3 к. дн.).").arg(dmy(v.from), dmy(v.to)).arg(v.days);
            event(date, 2, 1, kind, v.basis, text, {&v.link});
        }
    }
    // (the attestation terms are counted from the dates of their orders once these are known)
    // One order per group and period, dated by its earliest item; paragraphs by order type,
    // items in the order they came.
    std::stable_sort(m_events.begin(), m_events.end(), [](const OrderEvent& a, const OrderEvent& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.period != b.period)
            return a.period < b.period;
        if (a.type != b.type)
            return a.type < b.type;
        return a.seq < b.seq;
    });
    std::map<int, int> lastId;                  // group -> REG_NAKAZ_ID
    std::map<std::pair<int, int>, int> perYear; // (group, year) -> last number
    size_t i = 0;
    while (i < m_events.size()) {
        const int g = m_events[i].group;
        const QDate period = m_events[i].period;
        size_t end = i;
        QDate date = m_events[i].date;
        for (; end < m_events.size() && m_events[end].group == g && m_events[end].period == period; ++end)
            date = qMin(date, m_events[end].date);
        const int id = ++lastId[g];
        const int number = ++perYear[{g, date.year()}];
        const QString orderNo = orderNumberText(number, m_cat.orderGroupAbbrev.value(g));
        int paragraph = 0, item = 0, type = -1;
        for (; i < end; ++i) {
            OrderEvent& e = m_events[i];
            if (e.type != type) {
                type = e.type;
                ++paragraph;
                item = 0;
            }
            ++item;
            for (OrderLink* l : e.links) {
                l->group = g;
                l->nakaz = id;
                l->paragraph = paragraph;
                l->item = item;
                l->number = number;
                l->orderNumber = orderNo;
                l->itemNumber = orderNo + QStringLiteral(", п.%1.%2").arg(paragraph).arg(item);
                l->date = date;
            }
        }
    }
    for (Worker& w : inst.workers)
        for (Attestation& a : w.attestations)
            if (a.link.group) {
                a.orderDate = a.link.date;
                a.date = qMin(a.date, a.orderDate);
                a.term = a.orderDate.addYears(5).addDays(-1);
            }
}

} // namespace vc::demo::detail
