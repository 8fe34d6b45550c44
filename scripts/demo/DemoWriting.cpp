#include "scripts/demo/DemoCodes.h"
#include "scripts/demo/DemoDataPrivate.h"

#include <QDateTime>
#include <QUuid>

#include <map>

namespace vc::demo::detail {

using db::Decimal;

void Filler::setKey(TableInserter& t, const Institution& inst) const {
    t.set("DIC_OBLAST_ID", inst.region->id)
        .set("GRUPPA", inst.group)
        .set("TERRITORIY", inst.territory)
        .set("NOM_USTAN", inst.nom);
}

void Filler::setWorkerKey(TableInserter& t, const Institution& inst, const Worker& w) const {
    setKey(t, inst);
    t.set("REG_KADR_PD_ID", w.id);
}

void Filler::setLink(TableInserter& t, const OrderLink& l, const char* group, const char* nakaz,
                     const char* par, const char* item) const {
    const bool has = l.group > 0;
    if (group)
        t.set(group, has ? QVariant(l.group) : QVariant());
    t.set(nakaz, has ? QVariant(l.nakaz) : QVariant())
        .set(par, has ? QVariant(l.paragraph) : QVariant())
        .set(item, has ? QVariant(l.item) : QVariant());
}

void Filler::writeInstitution(Institution& inst) {
    m_staffOrderNo = 0;
    const Region& reg = *inst.region;
    const Kind& kind = *inst.kind;
    // the head: the holder of the institution's head post
    const Worker* chief = nullptr;
    int chiefStaff = 0;
    const Worker* hrHead = nullptr;
    for (const Worker& w : inst.workers) {
        if (w.status == 9)
            continue;
        if (!chief && w.role->role == u("chief")) {
            chief = &w;
            chiefStaff = inst.staff[size_t(w.staff)].id;
        }
        if (!hrHead && w.role->role == u("hrHead"))
            hrHead = &w;
    }
    const int code = 1000000 + inst.region->id * 10000 + inst.nom;
    const QString street = streetNames()[m_rnd.range(0, int(streetNames().size()) - 1)];
    const QString building = QString::number(m_rnd.range(1, 150));
    const QString phone = QStringLiteral("0%1%2").arg(m_rnd.range(31, 69)).arg(digits(m_rnd, 7));
    const QString zip =
        reg.places.postalPrefix + QStringLiteral("%1").arg(m_rnd.range(0, 999), 3, 10, QLatin1Char('0'));

    TableInserter& t = m_w.table(QStringLiteral("REG_USTAN"));
    setKey(t, inst);
    t.set("NAZVA", inst.name)
        .set("POVNA_NAZVA", inst.fullName)
        .set("PUBLIC_NAME", inst.name)
        .set("NAZVA_OBL", reg.name)
        .set("NAZVA_GRP", inst.groupName)
        .set("NAZVA_TER", inst.territoryName)
        .set("NAZVA_RAYON_USTAN", inst.district == reg.townDistrict
                                      ? reg.places.district
                                      : QStringLiteral("м. ") + reg.places.centre)
        .set("NAZVA_TIP_USTAN", m_cat.tipUstanNames.value(kind.tipUstan))
        .set("NAZVA_TIP_ZAKLADU", m_cat.tipZakladuNames.value(kind.tipZakladu))
        .set("DIC_TIP_ZAKLADU_ID",
             m_cat.tipZakladuNames.contains(kind.tipZakladu) ? QVariant(kind.tipZakladu) : QVariant())
        .set("DIC_TIP_USTAN_ID",
             m_cat.tipUstanNames.contains(kind.tipUstan) ? QVariant(kind.tipUstan) : QVariant())
        .set("KOD_EDRPOU", organisationCode(code))
        .set("NAM_GL_VRACH", chief ? chief->name.full() : QVariant())
        .set("TEL_GL_VRACH", phone)
        .set("DIC_NACH_ID", m_cat.nachNames.contains(kind.head) ? QVariant(kind.head) : QVariant())
        .set("NACH_DIC_OBLAST_ID", chief ? QVariant(reg.id) : QVariant())
        .set("NACH_GRUPPA", chief ? QVariant(inst.group) : QVariant())
        .set("NACH_TERRITORIY", chief ? QVariant(inst.territory) : QVariant())
        .set("NACH_NOM_USTAN", chief ? QVariant(inst.nom) : QVariant())
        .set("NACH_REG_SHTAT_ID", chief ? QVariant(chiefStaff) : QVariant())
        .set("NACH_FIO", chief ? chief->name.full() : QVariant())
        .set("NAM_NACH_KADR", hrHead ? hrHead->name.full() : QVariant())
        .set("E_MAIL", QStringLiteral("info%1@health-demo.ua").arg(code))
        .set("DIC_SUBORDINATE_ID", m_cat.subordinateNames.contains(1) ? QVariant(1) : QVariant())
        .set("F20", yesNo(true))
        .set("NDI", yesNo(false))
        .set("RURALDISTRICT", 0)
        .set("ZIP_CODE", zip)
        .set("DIC_OBLAST_NAS_ID", reg.id)
        .set("DIC_RAYON_USTAN_ID", inst.district)
        .set("DIC_NAS_PUNKT_ID", inst.settlement)
        .set("DIC_TIP_STREET_ID", m_cat.streetTypeNames.contains(1) ? QVariant(1) : QVariant())
        .set("ADRES", street)
        .set("BUILDING", building)
        .set("ADDRESS_EQUALS", 1)
        .set("LEGAL_FORM",
             m_cat.legalFormNames.contains(kind.legalForm) ? QVariant(kind.legalForm) : QVariant())
        .insert();

    // The head's salary of the head-salary dictionary: the grid salary of the head's row, from
    // the start of the year, when the institution has its head.
    if (chief) {
        const int topGrade = m_cat.tariff.isEmpty() ? 1 : m_cat.tariff.lastKey();
        int grade = 1;
        for (const StaffRow& r : inst.staff)
            if (r.id == chiefStaff)
                grade = r.post->grade;
        TableInserter& head = m_w.table(QStringLiteral("DIC_HEAD_SALARY"));
        setKey(head, inst);
        head.set("DIC_HEAD_SALARY_ID", code)
            .set("BEGINDATE", QDate(m_today.year(), 1, 1))
            .set("SALARY", money(m_cat.tariff.value(qBound(1, grade, topGrade))))
            .set("NOTES", QStringLiteral("Наказ про встановлення окладу керівника"))
            .insert();
    }

    TableInserter& subs = m_w.table(QStringLiteral("DIC_PODRAZD"));
    for (const Subdivision& s : inst.subs) {
        const Profile& p = *s.profile;
        setKey(subs, inst);
        subs.set("DIC_PODRAZD_ID", s.id)
            .set("NAZVA", s.name)
            .set("PRIORITET", QStringLiteral("%1").arg(s.id, 3, 10, QLatin1Char('0')))
            .set("SEPARATE", 0)
            .set("ST_POL", u(p.stPol))
            .set("BUD_HOZ", QStringLiteral("0"))
            .set("DIC_TIP_PODRAZD_ID",
                 m_cat.tipPodrazdNames.contains(p.tipPodrazd) ? QVariant(p.tipPodrazd) : QVariant())
            .set("DIC_TIP_PODRAZD20_ID",
                 m_cat.tipPodrazd20Names.contains(p.tipPodrazd20) ? QVariant(p.tipPodrazd20) : QVariant())
            .set("F20", yesNo(p.tipPodrazd != 6))
            .set("INTERNREPORT", 0)
            .set("PAYMENT", 1)
            .set("ADDPAYMENT", p.nightWork ? 1 : 0)
            .set("ADDRESS_EQUAL_USTAN", 1)
            .insert();
    }

    // staff rows with what occupies them
    struct Occupancy {
        qint64 occupied = 0, combined = 0, away = 0, byStandIns = 0;
        int persons = 0, permanent = 0;
    };
    std::vector<Occupancy> occ(inst.staff.size());
    for (const Worker& w : inst.workers)
        for (const Post& p : w.posts) {
            if (p.state == u'2')
                continue;
            Occupancy& o = occ[size_t(p.staff)];
            const qint64 weighted = qRound64(p.rate * m_cat.tipSumisKoef.value(p.kind, 1.0));
            if (p.state == u'1') {
                o.occupied += weighted;
                if (p.kind != 0)
                    o.combined += weighted;
                if (p.main && p.kind == 0)
                    ++o.persons;
            } else if (p.state == u'3') {
                o.away += weighted;
            }
            if (p.main && p.kind == 0 && p.term == QStringLiteral("постійно"))
                ++o.permanent;
        }
    const int topGrade = m_cat.tariff.isEmpty() ? 1 : m_cat.tariff.lastKey();
    auto salary = [&](int grade) { return money(m_cat.tariff.value(qBound(1, grade, topGrade))); };
    const int extraDays = m_cat.vacationDays.value(11) > 0 ? m_cat.vacationDays.value(11) : 7;
    TableInserter& staff = m_w.table(QStringLiteral("REG_SHTAT"));
    for (size_t i = 0; i < inst.staff.size(); ++i) {
        const StaffRow& r = inst.staff[i];
        const PostInfo& post = *r.post;
        const Occupancy& o = occ[i];
        // planned rates: what is held, rounded up to a quarter, and sometimes a vacancy
        qint64 planned = ((o.occupied + o.away + 24) / 25) * 25;
        const double vacancy = m_rnd.unit();
        if (planned == 0)
            planned = 100;
        else if (!post.head && !post.unique)
            planned += vacancy < 0.6 ? 0 : (vacancy < 0.8 ? 25 : (vacancy < 0.9 ? 50 : 100));
        const bool categories = post.medPrac != 3 && post.medPrac != 6 && !post.intern;
        const bool medical = post.medPrac <= 5;
        setKey(staff, inst);
        staff.set("REG_SHTAT_ID", r.id)
            .set("DIC_PODRAZD_ID", inst.subs[size_t(r.sub)].id)
            .set("PRIORITET", r.prioritet)
            .set("NAZVA", post.name)
            .set("K4_PROF", post.code)
            .set("DIC_SPEC_ID", r.speciality)
            .set("DIC_TIP_PRAC_ID", post.tipPrac)
            .set("DIC_MED_PRAC_ID", post.medPrac)
            .set("DIC_SHKIDL_ID", m_cat.shkidl.contains(0) ? QVariant(0) : QVariant())
            .set("K_SKLAD", post.kSklad)
            .set("SHTAT_BUD_HOZ", QStringLiteral("бюджет"))
            .set("RIVEN_BASE", QString(post.rivenBase))
            .set("STAVKA", rateValue(int(planned)))
            .set("STAVKA_ZAN", rateValue(int(o.occupied)))
            .set("STAVKA_SVOB", rateValue(int(planned - o.occupied)))
            .set("STAVKA_ZAN_SUM", rateValue(int(o.combined)))
            .set("STAVKA_ZAN_DEK", rateValue(int(o.away - o.byStandIns)))
            .set("STAVKA_FIZ", o.persons)
            .set("STAVKA_FIZ_20", o.permanent)
            .set("IS_KATEG", yesNo(categories))
            .set("DIC_TARIF_ID", m_cat.tariff.contains(post.grade) ? QVariant(post.grade) : QVariant())
            .set("IS_PERCENT_CHIEF_SALAR1", 0)
            .set("OKLAD_SHTAT", salary(post.grade))
            .set("OKLAD_SHTAT_2", categories ? salary(post.grade + 1) : QVariant())
            .set("OKLAD_SHTAT_1", categories ? salary(post.grade + 2) : QVariant())
            .set("OKLAD_SHTAT_V", categories ? salary(post.grade + 3) : QVariant())
            .set("VIDP_OSN_DNI", m_cat.vacationDays.value(1, 24))
            .set("DIC_VIDPUSTKA_VID_ID1",
                 medical && m_cat.vacationDays.contains(11) ? QVariant(11) : QVariant())
            .set("VIDP_DOD_DNI1",
                 medical && m_cat.vacationDays.contains(11) ? QVariant(extraDays) : QVariant())
            .set("K4_PROF_Z", 0)
            .set("DIC_SPEC_ID_Z", 0)
            .set("PRINTPHONE", 0)
            .set("TRG", QStringLiteral("0"))
            .insert();
    }
    // pay rows of the staff rows: heading a department (kind 105) by the row's own percentage
    TableInserter& staffPays = m_w.table(QStringLiteral("REG_SHTAT_OPL"));
    for (const StaffRow& r : inst.staff) {
        const int percent = headOfDepartmentPercent(r);
        if (percent == 0)
            continue;
        setKey(staffPays, inst);
        staffPays.set("REG_SHTAT_ID", r.id)
            .set("REG_SHTAT_OPL_ID", 1)
            .set("DIC_OPL_ID", 105)
            .set("PROCENT", double(percent))
            .set("SUMMA", money(percentOf(m_cat.tariff.value(qBound(1, r.post->grade, topGrade)), percent)))
            .set("OPL_FROM", QDate(m_today.year(), 1, 1))
            .set("SALARY_LIST", 1)
            .insert();
    }
    // two change statements of the staff schedule: the new year's changes and a reorganisation,
    // each adding rates to some rows and removing them from others (picked by position, so the
    // random streams of the rest stay as they are)
    if (inst.staff.size() >= 4) {
        TableInserter& statements = m_w.table(QStringLiteral("REG_SHTAT_ZAM_N"));
        TableInserter& changes = m_w.table(QStringLiteral("REG_SHTAT_ZAM"));
        const struct {
            QDate date;
            const char* note;
            int rates[3]; // hundredths of a rate for the rows picked below
        } kStatements[] = {{QDate(m_today.year(), 1, 15), "Зміни штатного розпису з початку року", {50, -25, 100}},
                           {QDate(m_today.year(), 3, 1), "Зміни у зв'язку з реорганізацією відділень", {-50, 25, 75}}};
        const size_t n = inst.staff.size();
        const size_t picks[3] = {0, n / 2, n - 1};
        for (int s = 0; s < 2; ++s) {
            setKey(statements, inst);
            statements.set("REG_SHTAT_ZAM_N_ID", s + 1)
                .set("DOKUM_NOM", s + 1)
                .set("DOKUM_DATE_ON", kStatements[s].date)
                .set("PRIMITKA", QString::fromUtf8(kStatements[s].note))
                .insert();
            for (int k = 0; k < 3; ++k) {
                setKey(changes, inst);
                changes.set("REG_SHTAT_ZAM_N_ID", s + 1)
                    .set("REG_SHTAT_ZAM_ID", k + 1)
                    .set("REG_SHTAT_ID", inst.staff[picks[(k + s) % 3]].id)
                    .set("SHTAT_DIC_OBLAST_ID", inst.region->id)
                    .set("SHTAT_GRUPPA", inst.group)
                    .set("SHTAT_TERRITORIY", inst.territory)
                    .set("SHTAT_NOM_USTAN", inst.nom)
                    .set("STAVKA", rateValue(kStatements[s].rates[k]))
                    .set("ZAM_DATE_ON", kStatements[s].date)
                    .set("TRG", QStringLiteral("0"))
                    .insert();
            }
        }
    }
    for (Worker& w : inst.workers)
        writeWorker(inst, w);
    writeInstitutionRecords(inst);

    // the orders
    TableInserter& orders = m_w.table(QStringLiteral("REG_NAKAZ"));
    TableInserter& paragraphs = m_w.table(QStringLiteral("REG_NAKAZ_TXT"));
    TableInserter& items = m_w.table(QStringLiteral("REG_NAKAZ_TXT_P"));
    int lastGroup = -1, lastOrder = -1, lastParagraph = -1;
    for (const OrderEvent& e : m_events) {
        const OrderLink& l = *e.links.front();
        if (l.group != lastGroup || l.nakaz != lastOrder) {
            lastGroup = l.group;
            lastOrder = l.nakaz;
            lastParagraph = -1;
            setKey(orders, inst);
            orders.set("DIC_GR_NAKAZ_ID", l.group)
                .set("REG_NAKAZ_ID", l.nakaz)
                .set("NAKAZ_DATE", l.date)
                .set("NUMBER", l.number)
                .set("PIDPIS", QStringLiteral("1"))
                .insert();
        }
        if (l.paragraph != lastParagraph) {
            lastParagraph = l.paragraph;
            setKey(paragraphs, inst);
            paragraphs.set("DIC_GR_NAKAZ_ID", l.group)
                .set("REG_NAKAZ_ID", l.nakaz)
                .set("REG_NAKAZ_TXT_ID", l.paragraph)
                .set("DIC_GR_PITAN_ID", e.type)
                .insert();
        }
        setKey(items, inst);
        items.set("DIC_GR_NAKAZ_ID", l.group)
            .set("REG_NAKAZ_ID", l.nakaz)
            .set("REG_NAKAZ_TXT_ID", l.paragraph)
            .set("REG_NAKAZ_TXT_P_ID", l.item)
            .set("DIC_GR_PITAN_ID", e.type)
            .set("DIC_TIP_DOGOV_ID", e.kind)
            .set("TXT_PUNKT", e.text)
            .set("TXT_PIDSTAVA", e.basis ? QVariant(m_cat.pidstavaNames.value(e.basis)) : QVariant())
            .set("ZAYAVA_DATE", orNull(e.application))
            .set("DIC_PIDSTAVA_ID", e.basis ? QVariant(e.basis) : QVariant())
            .insert();
    }
    writeStudents(inst);
}

// A few students distributed to the institution or still waiting for a distribution, from their
// own random stream so that the rest of the demo stays as it was.
void Filler::writeStudents(const Institution& inst) {
    Random rnd(std::uint32_t(inst.region->id * 7919 + inst.nom * 104729 + 17));
    NameMaker names(rnd);
    std::vector<const PostInfo*> posts;
    for (const StaffRow& row : inst.staff)
        if (row.post && row.post->medPrac <= 2)
            posts.push_back(row.post);
    TableInserter& t = m_w.table(QStringLiteral("REG_INTERN"));
    const int count = rnd.range(3, 6);
    for (int i = 1; i <= count; ++i) {
        const Sex sex = rnd.chance(0.6) ? Sex::Female : Sex::Male;
        const PersonName n = names.make(sex);
        const int year = m_today.year() - rnd.range(0, 2);
        setKey(t, inst);
        t.set("REG_INTERN_ID", i)
            .set("PRIZVISCHE", n.full())
            .set("IMYA", n.name)
            .set("POBATKOVI", n.patronymic)
            .set("SEX", sexText(sex))
            .set("NARODG_DATE", QDate(year - 22 - rnd.range(0, 3), rnd.range(1, 12), rnd.range(1, 28)))
            .set("OUTYEAR", year)
            .set("K4_PROF", posts.empty() ? QVariant() : QVariant(posts[size_t(rnd.range(0, int(posts.size()) - 1))]->code))
            .set("IDCODE", QStringLiteral("%1").arg(rnd.range(100000000, 999999999)) + QString::number(rnd.range(0, 9)));
        // Most are distributed to the institution itself, some elsewhere by name, some not yet.
        const int kind = rnd.range(0, 9);
        const bool here = kind < 6, elsewhere = kind == 6;
        t.set("IN_DIC_OBLAST_ID", here ? QVariant(inst.region->id) : QVariant())
            .set("IN_GRUPPA", here ? QVariant(inst.group) : QVariant())
            .set("IN_TERRITORIY", here ? QVariant(inst.territory) : QVariant())
            .set("IN_NOM_USTAN", here ? QVariant(inst.nom) : QVariant())
            .set("IN_NAZVA", elsewhere ? QVariant(QStringLiteral("Кам'янець-Подільська міська лікарня")) : QVariant())
            .insert();
    }
}

// Heads of departments (post 301 of doctors) get 10, 20 or 25 % for heading it; 0 for other rows.
int Filler::headOfDepartmentPercent(const StaffRow& r) const {
    if (r.post->code != 301 || (r.post->medPrac != 1 && r.post->medPrac != 4))
        return 0;
    static const int percents[] = {10, 20, 25};
    return percents[r.id % 3];
}

qint64 Filler::percentOf(qint64 kopecks, int percent) {
    return (kopecks * percent + 50) / 100;
}

QString Filler::placeOfPost(const Institution& inst, const Post& p) const {
    return inst.subs[size_t(inst.staff[size_t(p.staff)].sub)].name;
}

// Each post carries the category of the worker's latest attestation when the post's speciality is
// the attested one (or the post has none); posts of staff who can have categories get the entry
// "no category" otherwise.
void Filler::assignCategories(Institution& inst, Worker& w) {
    for (Post& p : w.posts) {
        const StaffRow& row = inst.staff[size_t(p.staff)];
        p.kateg = 0;
        p.attest = 0;
        if (row.post->medPrac == 3 || row.post->medPrac == 6)
            continue;
        p.kateg = 6;
        if (w.currentAttest && (row.speciality == w.speciality || row.speciality == 0)) {
            p.kateg = w.currentKateg;
            p.attest = w.currentAttest;
        }
    }
}

void Filler::writeWorker(Institution& inst, Worker& w) {
    assignCategories(inst, w);
    const Post& main = w.posts[size_t(w.mainPost)];
    const Post& first = w.posts.front();
    const bool male = w.name.sex == Sex::Male;
    const PostInfo* role = w.role;
    const int med = role->medPrac;

    // documents: the last passport due (at 16, 25 and 45) is an ID card from 2016 on
    QDate issued = w.birth.addYears(16);
    for (int age : {25, 45})
        if (w.birth.addYears(age) <= m_today)
            issued = w.birth.addYears(age);
    issued = issued.addDays(m_rnd.range(5, 60));
    if (issued > m_today)
        issued = m_today;
    const bool idCard = issued.year() >= 2016;
    static const QStringList passportSeries = {u("АВ"), u("ВК"), u("КА"), u("МЕ"),
                                               u("НК"), u("СО"), u("ТТ"), u("ЕН")};
    const QString passSer =
        idCard ? QString() : passportSeries[m_rnd.range(0, int(passportSeries.size()) - 1)];
    const QString passNo = idCard ? digits(m_rnd, 9) : digits(m_rnd, 6);
    const QString record =
        idCard ? w.birth.toString(QStringLiteral("yyyyMMdd")) + u'-' + digits(m_rnd, 5) : QString();
    const QString issuer = idCard
                               ? digits(m_rnd, 4)
                               : QStringLiteral("%1 МВ УМВС України в %2 області")
                                     .arg(inst.region->places.centre, adjectiveLocative(inst.region->name));
    // family
    const QMap<int, QString>& marital = male ? m_cat.maritalMale : m_cat.maritalFemale;
    QVariant maritalId;
    if (!marital.isEmpty()) {
        const QList<int> keys = marital.keys();
        const int age = int(w.birth.daysTo(m_today) / 365);
        const int pick = age < 25 ? (m_rnd.chance(0.7) ? 1 : 0)
                                  : (m_rnd.chance(0.65) ? 0 : m_rnd.range(0, int(keys.size()) - 1));
        maritalId = keys[qMin(pick, int(keys.size()) - 1)];
    }
    static const char* const operators[] = {"50", "63", "66", "67", "68", "73",
                                            "93", "95", "96", "97", "98", "99"};
    const QString mobile = QStringLiteral("0") + u(operators[m_rnd.range(0, 11)]) + digits(m_rnd, 7);
    const int years = w.serviceDays / 365, months = (w.serviceDays % 365) / 30,
              days = (w.serviceDays % 365) % 30;
    const Post* dismissedFrom = w.status == 9 ? &main : nullptr;

    TableInserter& t = m_w.table(QStringLiteral("REG_KADR_PD"));
    setWorkerKey(t, inst, w);
    t.set("TAB_NOM", w.tab)
        .set("FIO", w.name.fio())
        .set("PRIZVISCHE", w.name.surname)
        .set("IMYA", w.name.name)
        .set("POBATKOVI", w.name.patronymic)
        .set("SEX", sexText(w.name.sex))
        .set("NARODG_DATE", w.birth)
        .set("NARODG_MISCE", birthPlace(m_rnd))
        .set("IDENT_KOD", personalTaxNumber(w.birth, male, m_rnd.range(0, 9999)))
        .set("DIC_STAN_ZAPISI_ID", w.status)
        .set("DIC_ROD_STAN_ID", maritalId)
        .set("GROMAD_UKR", yesNo(true))
        .set("DIC_MED_PRAC_ID", med)
        .set("DIC_MED_PRAC_ID2", med)
        .set("DIC_SPEC_ID", w.speciality)
        .set("DIC_SPEC_ID2", w.speciality)
        .set("DIC_KATEG_ID", idOrNull(main.kateg))
        .set("K4_PROF", role->code)
        .set("IS_AUTO", med <= 5 ? QStringLiteral("1") : QStringLiteral("0"))
        .set("REG_KADR_OBRAZ_ID", w.education.empty() ? QVariant() : QVariant(w.education.back().id))
        .set("REG_KADR_RABOTA_ID", main.id)
        .set("REG_KADR_ATTEST_ID", idOrNull(w.currentAttest))
        .set("PASPORT_SER", orNull(passSer))
        .set("PASPORT_NOM", passNo)
        .set("PASPORT_ZAP", orNull(record))
        .set("PASPORT_VID_DATE", issued)
        .set("PASPORT_VID_KIM", issuer)
        .set("VID_NA_PROG", yesNo(false))
        .set("PROPISKA", w.address)
        .set("PROP_IND", w.postal)
        .set("PROP_DIC_OBLAST_ID", inst.region->id)
        .set("PROP_DIC_RAYON_USTAN_ID", w.settlementDistrict)
        .set("PROP_DIC_NAS_PUNKT_ID", w.settlement)
        .set("ADRES", w.address)
        .set("ADRES_IND", w.postal)
        .set("ADRES_DIC_OBLAST_ID", inst.region->id)
        .set("ADRES_DIC_RAYON_USTAN_ID", w.settlementDistrict)
        .set("ADRES_DIC_NAS_PUNKT_ID", w.settlement)
        .set("GITLO", yesNo(false))
        .set("DIC_GITLO_ID", m_cat.gitlo.contains(1) ? QVariant(1) : QVariant())
        .set("TEL_MOB", mobile)
        .set("PRINTHOMEPHONE", 0)
        .set("PRINTWORKPHONE", 0)
        .set("T2_DATE", first.on)
        .set("PRIN_DATE", first.on)
        .set("PRIN_NAKAZ_NOM", first.hire.group ? first.hire.orderNumber : first.manualHireNo)
        .set("PRIN_NAKAZ_DATA", first.hire.group ? first.hire.date : first.manualHireDate)
        .set("ZVILN_DATA", dismissedFrom ? QVariant(w.dismissal) : QVariant())
        .set("ZVILN_NAKAZ_NOM", dismissedFrom
                                    ? QVariant(main.leave.group ? main.leave.orderNumber : main.manualLeaveNo)
                                    : QVariant())
        .set("ZVILN_NAKAZ_DATA",
             dismissedFrom ? QVariant(main.leave.group ? main.leave.date : main.manualLeaveDate) : QVariant())
        .set("TRUD_SER", main.kind == 0 ? QVariant(m_rnd.chance(0.5) ? u("БТ-I") : u("АС")) : QVariant())
        .set("TRUD_NOM", main.kind == 0 ? QVariant(digits(m_rnd, 7)) : QVariant())
        .set("TRUD_DATE",
             main.kind == 0 ? QVariant(w.book.empty() ? first.on : w.book.front().from) : QVariant())
        .set("STAG_YEAR", years)
        .set("STAG_MONTH", months)
        .set("STAG_DAY", days)
        .set("P2_LAST_JOB", orNull(w.previousJob))
        .set("P2_LAST_JOB_DISMISS_DATE", orNull(w.previousEnd))
        .set("P2_LAST_POST", orNull(w.previousPost))
        .set("P2_DISMISS_REASON", w.previousJob.isEmpty() ? QVariant() : QVariant(m_cat.kzotEntry.value(7)))
        .set("AFTEREDU", 0)
        .insert();
    writeExperience(inst, w, first.on, years, months, days);
    writeAbsencesAndMilitary(inst, w);
    writeFamily(inst, w, maritalId.isValid() ? marital.value(maritalId.toInt()) : QString());
    writeDistinctions(inst, w);

    TableInserter& edu = m_w.table(QStringLiteral("REG_KADR_OBRAZ"));
    for (const Education& e : w.education) {
        setWorkerKey(edu, inst, w);
        edu.set("REG_KADR_OBRAZ_ID", e.id)
            .set("DIC_DIPLOM_ID", e.diploma)
            .set("DIC_RIVEN_OSVIT_ID", e.level)
            .set("NAZVA_INSTITUT", e.school)
            .set("DIPLOM_SER", e.diploma == 3 ? QVariant() : QVariant(e.series))
            .set("DIPLOM_NOM", e.number)
            .set("DIPLOM_VID_DATE", e.date)
            .set("DIPLOM_VIDZNAKA", yesNo(e.honours))
            .set("VID_NAVCH", e.study)
            .set("FORM_NAVCH", e.form)
            .set("DIC_SPEC_DIPL_ID", 0)
            .set("NAZVA_SPEC_DIPL", e.speciality)
            .set("DIC_KVAL_DIPL_ID", 0)
            .set("NAZVA_KVAL_DIPL", e.qualification)
            .set("DIPLOM_LEGAL", QStringLiteral("-"))
            .set("RISH_NOM", QStringLiteral("0"))
            .set("MED_NOT", e.medical ? QStringLiteral("медична") : QStringLiteral("немедична"))
            .insert();
    }

    TableInserter& att = m_w.table(QStringLiteral("REG_KADR_ATTEST"));
    for (const Attestation& a : w.attestations) {
        setWorkerKey(att, inst, w);
        att.set("REG_KADR_ATTEST_ID", a.id)
            .set("DIC_KATEG_ID", a.kateg)
            .set("KATEGORIYA_TIP", a.decision)
            .set("DIC_SPEC_ID", a.speciality)
            .set("NAZVA_SPEC", m_cat.specName(a.speciality))
            .set("DIC_A_ORGAN_ID", idOrNull(a.organ))
            .set("A_ORGAN_TXT", orNull(m_cat.organNames.value(a.organ)))
            .set("ATTEST_NAKAZ_NOM", a.link.group ? a.link.itemNumber : a.orderNo)
            .set("ATTEST_NAKAZ_DATE", a.link.group ? a.link.date : a.orderDate)
            .set("ATTEST_DATE", a.date)
            .set("TERMIN_DATE_TO", a.term)
            .set("AUTO_HAND", QStringLiteral("1"));
        setLink(att, a.link, "DIC_GR_NAKAZ_ID", "REG_NAKAZ_ID", "REG_NAKAZ_TXT_ID", "REG_NAKAZ_TXT_P_ID");
        att.set("CERTIFICATE_NUM_A", a.certificate).insert();
    }

    TableInserter& kval = m_w.table(QStringLiteral("REG_KADR_KVAL"));
    for (const Course& c : w.courses) {
        setWorkerKey(kval, inst, w);
        kval.set("REG_KADR_KVAL_ID", c.id)
            .set("DIC_SPEC_ID", c.speciality)
            .set("NAZVA_SPEC", m_cat.specName(c.speciality))
            .set("NAZVA_CIKL", orNull(c.cycle))
            .set("DIC_PROHODG_ID", c.place)
            .set("NAZVA_PROHODG", orNull(c.placeName))
            .set("DIC_VID_PIDG_ID", c.training)
            .set("PROHOD_DATE_FROM", c.from)
            .set("PROHOD_DATE_TO", c.to)
            .set("CERTIFICATE_NUM_K", c.certificate)
            .set("POINTS", c.points ? QVariant(c.points) : QVariant());
        setLink(kval, c.link, "DIC_GR_NAKAZ_ID", "REG_NAKAZ_ID", "REG_NAKAZ_TXT_ID", "REG_NAKAZ_TXT_P_ID");
        kval.set("NAKAZ_NOM", c.link.group ? QVariant(c.link.itemNumber) : QVariant())
            .set("NAKAZ_DATA", c.link.group ? QVariant(c.link.date) : QVariant())
            .insert();
    }

    // posts: each carries the category of the latest attestation in its speciality
    TableInserter& posts = m_w.table(QStringLiteral("REG_KADR_RABOTA"));
    for (const Post& p : w.posts) {
        const StaffRow& row = inst.staff[size_t(p.staff)];
        const PostInfo& post = *row.post;
        const int kateg = p.kateg, attest = p.attest;
        const int workType = p.rate >= 100 ? 1 : (p.rate >= 75 ? 2 : (p.rate >= 50 ? 3 : 4));
        const QString speciality = m_cat.specName(row.speciality);
        setWorkerKey(posts, inst, w);
        posts.set("REG_KADR_RABOTA_ID", p.id)
            .set("NOVIY", yesNo(p.main))
            .set("DIC_TIP_SUMIS_ID", p.kind)
            .set("STAVKA", rateValue(p.rate))
            .set("STAN_ZAPISI", QString(p.state))
            .set("POSTIYNO", p.term)
            .set("ZA_OSN", yesNo(false))
            .set("PRIYIOM_DATE_ON", p.on)
            .set("PRIYIOM_DATE_OFF", orNull(p.off))
            .set("VIPROBUV", QStringLiteral("0"))
            .set("NEPOLNIY", QStringLiteral("-"))
            .set("ORG_DIC_OBLAST_ID", inst.region->id)
            .set("ORG_GRUPPA", inst.group)
            .set("ORG_TERRITORIY", inst.territory)
            .set("ORG_NOM_USTAN", inst.nom)
            .set("REG_SHTAT_ID", row.id)
            .set("NAZVA_ORG", inst.name)
            .set("NAZVA_PODR", placeOfPost(inst, p))
            .set("NAZVA_POS", post.name)
            .set("NAZVA_POS_SHTAT", post.name)
            .set("NAZVA_SPEC", row.speciality ? QVariant(speciality) : QVariant())
            .set("NAZVA_TIP_PRAC", m_cat.tipPracNames.value(post.tipPrac))
            .set("NAZVA_MED_PRAC", m_cat.medPracNames.value(post.medPrac))
            .set("K_SKLAD", post.kSklad)
            .set("DIC_KATEG_ID", idOrNull(kateg))
            .set("REG_KADR_ATTEST_ID", idOrNull(attest))
            .set("ATTEST_DIC_OBLAST_ID", attest ? QVariant(inst.region->id) : QVariant())
            .set("ATTEST_GRUPPA", attest ? QVariant(inst.group) : QVariant())
            .set("ATTEST_TERRITORIY", attest ? QVariant(inst.territory) : QVariant())
            .set("ATTEST_NOM_USTAN", attest ? QVariant(inst.nom) : QVariant())
            .set("ATTEST_REG_KADR_PD_ID", attest ? QVariant(w.id) : QVariant())
            .set("DIC_SHKIDL_ID", m_cat.shkidl.contains(0) ? QVariant(0) : QVariant())
            .set("DIC_WORK_TYPE_ID", m_cat.workTypes.contains(workType) ? QVariant(workType) : QVariant())
            .set("DIC_VIDPUSTKA_VID_ID", 1)
            .set("NAKAZ_NOM", p.hire.group ? p.hire.itemNumber : p.manualHireNo)
            .set("NAKAZ_DATA", p.hire.group ? p.hire.date : p.manualHireDate)
            .set("DIC_GR_NAKAZ_ID", p.hireKind[0])
            .set("DIC_GR_PITAN_ID", p.hireKind[1])
            .set("DIC_TIP_DOGOV_ID", p.hireKind[2]);
        setLink(posts, p.hire, nullptr, "REG_NAKAZ_ID", "REG_NAKAZ_TXT_ID", "REG_NAKAZ_TXT_P_ID");
        const bool left = p.state == u'2';
        const QString leaveNo = p.leave.group ? p.leave.itemNumber : p.manualLeaveNo;
        const QDate leaveDate = p.leave.group ? p.leave.date : p.manualLeaveDate;
        posts.set("NAKAZ_NOM0", left ? orNull(leaveNo) : QVariant())
            .set("NAKAZ_DATA0", left ? orNull(leaveDate) : QVariant())
            .set("DIC_GR_NAKAZ_ID0", left ? QVariant(p.leaveKind[0]) : QVariant())
            .set("DIC_GR_PITAN_ID0", left ? QVariant(p.leaveKind[1]) : QVariant())
            .set("DIC_TIP_DOGOV_ID0", left ? QVariant(p.leaveKind[2]) : QVariant());
        setLink(posts, p.leave, nullptr, "REG_NAKAZ_ID0", "REG_NAKAZ_TXT_ID0", "REG_NAKAZ_TXT_P_ID0");
        posts.set("ZVILN_DATA", left ? orNull(p.off) : QVariant())
            .set("ZVILN_NAKAZ_NOM", left ? orNull(leaveNo) : QVariant())
            .set("ZVILN_NAKAZ_DATA", left ? orNull(leaveDate) : QVariant())
            .set("TAB_NOM", w.tab)
            .set("IN_TRUD", yesNo(p.kind == 0))
            .set("IN_P2", yesNo(true))
            .set("TRG", QStringLiteral("1"))
            .set("AUTO_HAND", QStringLiteral("1"))
            .set("VIDP_OSN_DNI", m_cat.vacationDays.value(1, 24))
            .insert();
    }
    // pay rows of the posts held: doctors' length of service (320) and heading a department (105)
    TableInserter& pays = m_w.table(QStringLiteral("REG_KADR_OPL"));
    int payId = 0;
    const int topGrade = m_cat.tariff.isEmpty() ? 1 : m_cat.tariff.lastKey();
    for (const Post& p : w.posts) {
        if (p.state != u'1' || (p.kind != 0 && p.kind != 2))
            continue;
        const StaffRow& row = inst.staff[size_t(p.staff)];
        const PostInfo& post = *row.post;
        const qint64 salary = qint64(m_cat.tariff.value(qBound(1, post.grade, topGrade))) * p.rate / 100;
        const QDate from = qMax(p.on, QDate(m_today.year(), 1, 1));
        const auto pay = [&](int kind, int percent) {
            setWorkerKey(pays, inst, w);
            pays.set("REG_KADR_OPL_ID", ++payId)
                .set("ORG_DIC_OBLAST_ID", inst.region->id)
                .set("ORG_GRUPPA", inst.group)
                .set("ORG_TERRITORIY", inst.territory)
                .set("ORG_NOM_USTAN", inst.nom)
                .set("ORG_REG_KADR_PD_ID", w.id)
                .set("REG_KADR_RABOTA_ID", p.id)
                .set("DIC_OPL_ID", kind)
                .set("PROCENT", double(percent))
                .set("SUMMA", money(percentOf(salary, percent)))
                .set("OPL_FROM", from)
                .set("AUTO_HAND", QStringLiteral("1"))
                .insert();
        };
        const bool doctor = post.medPrac == 1 || post.medPrac == 4;
        if (doctor && post.code != 1035 && post.code != 4006) {
            const int years = int((w.serviceDays + p.on.daysTo(from)) / 365);
            const int percent = years >= 20 ? 30 : (years >= 10 ? 20 : (years >= 3 ? 10 : 0));
            if (percent > 0)
                pay(320, percent);
        }
        if (const int percent = headOfDepartmentPercent(row))
            pay(105, percent);
    }
    // a transfer: the post left and the post taken the next day
    TableInserter& transfers = m_w.table(QStringLiteral("POSTTRANSFER"));
    for (size_t i = 1; i < w.posts.size(); ++i)
        if (w.posts[i].transferredIn) {
            const Post& from = w.posts[i - 1];
            setWorkerKey(transfers, inst, w);
            transfers.set("REG_KADR_RABOTA_ID", from.id)
                .set("TRANSFER_RABOTA_ID", w.posts[i].id)
                .set("TRANSFERDATE", QDateTime(w.posts[i].on, QTime(0, 0)))
                .set("NAZVA_PODR", placeOfPost(inst, from))
                .set("NAZVA_POS", inst.staff[size_t(from.staff)].post->name)
                .insert();
        }

    // The vacations granted by a staff order carry its number and date, as the order's vacation
    // editor writes them.
    std::map<int, QString> staffNumbers;
    for (const Vacation& v : w.vacations)
        if (!v.link.group && GrantedByStaffOrder(w.id, v) && inHistory(v.from))
            staffNumbers[v.id] = QStringLiteral("%1-в").arg(++m_staffOrderNo);
    TableInserter& vac = m_w.table(QStringLiteral("REG_KADR_VIDP"));
    for (const Vacation& v : w.vacations) {
        const auto staff = staffNumbers.find(v.id);
        const Post& p = w.posts[size_t(v.post)];
        setWorkerKey(vac, inst, w);
        vac.set("REG_KADR_VIDP_ID", v.id)
            .set("REG_KADR_RABOTA_ID", p.id)
            .set("REG_KEY_RABOTA_ID", p.id)
            .set("NAZVA_PODR", placeOfPost(inst, p))
            .set("NAZVA_DOLGN", inst.staff[size_t(p.staff)].post->name)
            .set("DIC_VIDPUSTKA_VID_ID", v.kind)
            .set("PERIOD_DATE_FROM", orNull(v.periodFrom))
            .set("PERIOD_DATE_TO", orNull(v.periodTo))
            .set("VIDP_DATE_FROM", v.from)
            .set("VIDP_DATE_TO", v.to)
            .set("VIDP_KILK_DNIV", v.due)
            .set("VIKOR_DNI", v.days)
            .set("OSTAL_DNI", v.left)
            .set("VIKORISTAV", v.left > 0 ? QStringLiteral("використано частково") : QStringLiteral("надано"))
            .set("KOMP_DNI", 0)
            .set("SUBDAYS", 0)
            .set("ADDDAYS", 0)
            .set("NAKAZ_NOM", v.link.group ? QVariant(v.link.itemNumber)
                              : staff != staffNumbers.end() ? QVariant(staff->second) : QVariant())
            .set("NAKAZ_DATA", v.link.group ? QVariant(v.link.date)
                               : staff != staffNumbers.end() ? QVariant(v.from.addDays(-7)) : QVariant());
        setLink(vac, v.link, "DIC_GR_NAKAZ_ID", "REG_NAKAZ_ID", "REG_NAKAZ_TXT_ID", "REG_NAKAZ_TXT_P_ID");
        vac.set("AUTO_HAND", QStringLiteral("1"))
            .set("K4_PROF", inst.staff[size_t(p.staff)].post->code)
            .set("DIC_PIDSTAVA_ID", m_cat.pidstavaNames.contains(v.basis) ? QVariant(v.basis) : QVariant())
            .set("MATERIALHELP", v.allowance ? 1 : 0)
            .insert();
    }

    // The vacations granted by a staff order of the institution ("Реєстр наказів"): the order
    // with its link to the vacation.
    TableInserter& staffOrders = m_w.table(QStringLiteral("STAFFORDERS"));
    TableInserter& staffLinks = m_w.table(QStringLiteral("STAFFORDERDEPENDS"));
    static const QUuid space(QStringLiteral("{6f1c2a40-5d3e-4b7a-9c11-2e8f0a7d4b55}"));
    for (const Vacation& v : w.vacations) {
        const auto staff = staffNumbers.find(v.id);
        if (staff == staffNumbers.end())
            continue;
        const QString id = QUuid::createUuidV5(space, QStringLiteral("%1.%2.%3.%4.%5")
                                                          .arg(inst.region->id)
                                                          .arg(inst.nom)
                                                          .arg(w.id)
                                                          .arg(v.id)
                                                          .arg(m_opt.seed))
                               .toString(QUuid::WithoutBraces);
        const bool main = v.kind == 1;
        staffOrders.set("ID", id)
            .set("NAME", (main ? QStringLiteral("Щорічна основна відпустка ") : QStringLiteral("Відпустка ")) + w.name.fio())
            .set("TEMPLATEID", id)
            .set("NUMBER", staff->second)
            .set("ORDERDATE", v.from.addDays(-7))
            .insert();
        staffLinks.set("ORDERID", id)
            .set("TABLECODE", 2)
            .set("REGIONID", inst.region->id)
            .set("GROUPID", inst.group)
            .set("TERRITORYID", inst.territory)
            .set("INSTITUTIONID", inst.nom)
            .set("WORKERID", w.id)
            .set("DATAID", v.id)
            .insert();
    }

    TableInserter& book = m_w.table(QStringLiteral("REG_KADR_TRUD"));
    int number = 0;
    for (const BookEntry& e : w.book) {
        const bool linked = e.link && e.link->group;
        setWorkerKey(book, inst, w);
        book.set("REG_KADR_TRUD_ID", ++number)
            .set("TRUD_DATE_FROM", e.from)
            .set("DIC_GR_NAKAZ_ID", e.kind[0])
            .set("DIC_GR_PITAN_ID", e.kind[1])
            .set("DIC_TIP_DOGOV_ID", e.kind[2])
            .set("NAZVA_VIDOM_ROB", e.entry)
            .set("NAZVA_KZOT", orNull(e.article))
            .set("NAZVA_PODR", e.subdivision)
            .set("NAZVA_POS", e.post)
            .set("TRUD_DATE_TO", orNull(e.to))
            .set("NAKAZ_NOM", linked ? e.link->itemNumber : e.orderNo)
            .set("NAKAZ_DATE", linked ? e.link->date : e.orderDate);
        setLink(book, linked ? *e.link : OrderLink(), nullptr, "REG_NAKAZ_ID", "REG_NAKAZ_TXT_ID",
                "REG_NAKAZ_TXT_P_ID");
        book.set("IN_P2", yesNo(true))
            .set("EXPERIENCIES", orNull(m_cat.experienceShortNames))
            .set("IN_EXPERIENCE", 1)
            .set("NUMBER", number)
            .set("SUBSTRACT", QStringLiteral("0"))
            .insert();
    }

    // Some women changed their surname while working here (on marriage): the maiden name with the
    // order that recorded the change. Chosen from the worker's own id, so that the rest of the
    // demo stays as the random sequence makes it.
    static const char* const maidenNames[] = {"Кам'янська", "Дем'яненко", "Мар'янчук", "Ковальчук", "Олійник",
                                              "Бондаренко", "Лук'яненко", "Савчук"};
    const QDate changed = w.hire.isValid() ? w.hire.addYears(1 + w.id % 4).addDays(w.id % 90) : QDate();
    if (w.name.sex == Sex::Female && w.id % 6 == 0 && changed.isValid() && changed <= m_today &&
        (!w.dismissal.isValid() || changed < w.dismissal)) {
        QString maiden = QString::fromUtf8(maidenNames[(w.id / 6) % 8]);
        if (maiden == w.name.surname)
            maiden = QString::fromUtf8(maidenNames[(w.id / 6 + 1) % 8]);
        TableInserter& prizv = m_w.table(QStringLiteral("REG_KADR_PRIZV"));
        setWorkerKey(prizv, inst, w);
        prizv.set("REG_KADR_PRIZV_ID", 1)
            .set("PRIZV", maiden)
            .set("NAKAZ_NOM", QStringLiteral("%1-к").arg(10 + w.id % 80))
            .set("NAKAZ_DATE", changed)
            .insert();
    }
}

} // namespace vc::demo::detail
