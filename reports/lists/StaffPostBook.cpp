#include "reports/lists/StaffPostBook.h"

#include "core/data/SqlText.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/Institution.h"
#include "core/rules/Lookups.h"
#include "core/rules/Money.h"
#include "core/rules/PayServices.h"
#include "core/rules/StaffTypeRules.h"
#include "office/engine/Templates.h"
#include "office/office/Excel.h"
#include "office/office/OfficeExport.h"
#include "office/office/OpenOffice.h"
#include "reports/output/ReportQuery.h"
#include "staff/ReplacementChains.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cmath>

namespace vc::lists {

namespace {

using staff::intValue;
using staff::isNullValue;
using staff::moneyValue;

// A chain of replacements is followed this deep at most; a worker met again ends it.
constexpr int kChainDepth = staff::ReplacementChainDepth;

struct BookSubdivision {
    int id = 0;
    QString prioritet, name;
    bool separate = false;
};

struct BookStaffRow {
    int id = 0;
    int subdivision = 0;
    QString name;
    db::Decimal all, free, occupied;
    int medType = 0, postCode = 0;
    db::Decimal salary, salary2, salary1, salaryV;
    db::Decimal forCategory(int c) const { return c == 2 ? salary2 : c == 3 ? salary1 : c == 4 ? salaryV : salary; }
};

struct BookPost {
    int id = 0;
    TWorkerKey worker;
    int staff = 0;
    QString state;
    int kind = 0;
    db::Decimal rate;
    int attestation = -1;
    TWorkerKey replaced;             // Worker 0: replaces nobody
    QString name, tabNom;
    int workerState = 0;
    double koef = 0;
    bool counted() const { return std::nearbyint(koef) != 0; }
    bool replaces() const
    {
        return replaced.Worker != 0 &&
               !(replaced.Worker == worker.Worker && replaced.Institution == worker.Institution);
    }
};

QString kindLabel(int kind)
{
    switch (kind) {
    case 0: return QString();
    case 1: return QCoreApplication::translate("vc::lists::StaffPostBook", " (звн.суміс.)");
    case 2: return QCoreApplication::translate("vc::lists::StaffPostBook", " (суміс.)");
    case 3: return QCoreApplication::translate("vc::lists::StaffPostBook", " (суміщення)");
    case 4: return QCoreApplication::translate("vc::lists::StaffPostBook", " (розш.зон.)");
    case 5: return QCoreApplication::translate("vc::lists::StaffPostBook", " (вик.обов.)");
    default: return QCoreApplication::translate("vc::lists::StaffPostBook", " (суміс.)");
    }
}

QString rateText(const db::Decimal& rate) { return QString::number(rate.toDouble()); }

class Builder {
public:
    Builder(db::Database& database, const TPostBookOptions& o)
        : m_db(database), m_o(o), m_tr(database, db::TransactionParams::readOnly()), m_cache(database)
    {
        m_tr.start();
        m_noCategory = GetCategoryShortName(6);
    }

    QList<TPostBookRow> run(const std::function<bool(int, int)>& progress);

private:
    db::Database& m_db;
    const TPostBookOptions& m_o;
    db::Transaction m_tr;
    staff::TStatementCache m_cache;    // the statements of the run, prepared once
    QString m_noCategory;              // the short name of category 6
    QHash<int, QList<BookPost>> m_posts;   // by staff row
    QList<BookSubdivision> m_all;          // every subdivision of the institution

    std::optional<QVariant> scalar(const QString& sql, const QVariantMap& params)
    {
        return staff::scalarValue(m_tr, sql, params);
    }
    void load();
    QString separateOwner(const BookSubdivision& s) const;
    void category(TPostBookRow& row, const BookStaffRow& staff, const BookPost& p, int& c);
    QString decree(const TWorkerKey& w, QString& from, QString& to);
    QString replacedNames(const BookPost& p);
    void addReplaced(QList<TPostBookRow>& out, const TPostBookRow& base, const BookStaffRow& staff, const BookPost& by,
                     QSet<int>& seen, int depth);
};

void Builder::load()
{
    db::Query q(m_db, m_tr);
    reports::RunSelect(q,
                       QStringLiteral("select dic_podrazd_id, prioritet, nazva, separate from dic_podrazd where ") +
                           staff::institutionWhere(),
                       staff::institutionParams(m_o.institution));
    while (q.next())
        m_all.append({intValue(q.value(0)), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                      !isNullValue(q.value(3)) && intValue(q.value(3)) == 1});
    q.close();
    // every post of the institution's staff rows that is not given up, with its worker
    reports::RunSelect(
        q,
        QStringLiteral("select r.reg_kadr_rabota_id, r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                       "r.reg_shtat_id, r.stan_zapisi, r.dic_tip_sumis_id, r.stavka, r.reg_kadr_attest_id, r.v_dic_oblast_id, "
                       "r.v_gruppa, r.v_territoriy, r.v_nom_ustan, r.reg_kadr_pd_id_v, k.prizvische, k.imya, k.pobatkovi, "
                       "k.tab_nom, k.dic_stan_zapisi_id, s.koef from reg_kadr_rabota r join reg_kadr_pd k on "
                       "k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy = r.territoriy and "
                       "k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id left join dic_tip_sumis s on "
                       "s.dic_tip_sumis_id = r.dic_tip_sumis_id where r.org_dic_oblast_id = :dic_oblast_id and "
                       "r.org_gruppa = :gruppa and r.org_territoriy = :territoriy and r.org_nom_ustan = :nom_ustan and "
                       "r.stan_zapisi <> '2'"),
        staff::institutionParams(m_o.institution));
    while (q.next()) {
        BookPost p;
        p.id = intValue(q.value(0));
        p.worker = {{intValue(q.value(1)), intValue(q.value(2)), intValue(q.value(3)), intValue(q.value(4))},
                    intValue(q.value(5))};
        p.staff = intValue(q.value(6));
        p.state = q.value(7).toString().trimmed();
        p.kind = isNullValue(q.value(8)) ? 0 : intValue(q.value(8));
        p.rate = moneyValue(q.value(9));
        p.attestation = isNullValue(q.value(10)) ? -1 : intValue(q.value(10));
        if (!isNullValue(q.value(15)))
            p.replaced = {{intValue(q.value(11)), intValue(q.value(12)), intValue(q.value(13)), intValue(q.value(14))},
                          intValue(q.value(15))};
        QStringList parts;
        for (int i : {16, 17, 18})
            if (const QString t = q.value(i).toString().trimmed(); !t.isEmpty())
                parts << t;
        p.name = parts.join(QLatin1Char(' '));
        p.tabNom = q.value(19).toString().trimmed();
        p.workerState = isNullValue(q.value(20)) ? 0 : intValue(q.value(20));
        p.koef = isNullValue(q.value(21)) ? 0.0 : staff::doubleValue(q.value(21));
        m_posts[p.staff].append(p);
    }
}

QString Builder::separateOwner(const BookSubdivision& s) const
{
    // the nearest subdivision above it that stands apart
    const BookSubdivision* owner = nullptr;
    for (const BookSubdivision& o : m_all)
        if (o.separate && o.id != s.id && s.prioritet.startsWith(o.prioritet + QLatin1Char('.')) &&
            (!owner || o.prioritet.size() > owner->prioritet.size()))
            owner = &o;
    return owner ? owner->name : QString();
}

void Builder::category(TPostBookRow& row, const BookStaffRow& staff, const BookPost& p, int& c)
{
    c = 6;
    if (staff.medType == 3 || (staff.medType == 6 && !IsDoctorLikePost(staff.postCode)))
        return;
    QVariantMap w = staff::workerParams(p.worker);
    int a = p.attestation;
    // a prolonged category: the attestation that assigned it
    if (a != -1) {
        QVariantMap at = w;
        at.insert(QStringLiteral("id"), a);
        std::unique_ptr<db::Query> own;
        db::Query& q = staff::preparedQuery(m_tr, QStringLiteral("select dic_spec_id, kategoriya_tip from reg_kadr_attest where ") +
                                                      staff::workerWhere() + QStringLiteral(" and reg_kadr_attest_id = :id"),
                                            own);
        q.setParams(at);
        q.execute();
        if (q.next() && q.value(1).toString().trimmed() == QStringLiteral("подовжена")) {
            QVariantMap sameSpeciality = w;
            sameSpeciality.insert(QStringLiteral("speciality"), q.value(0));
            if (const auto v = scalar(QStringLiteral("select reg_kadr_attest_id from reg_kadr_attest where ") +
                                          staff::workerWhere() +
                                          QStringLiteral(" and dic_spec_id = :speciality and kategoriya_tip <> 'подовжена' "
                                                         "order by attest_nakaz_date desc, termin_date_to desc"),
                                      sameSpeciality))
                a = intValue(*v);
        }
    }
    c = -1;
    row.category = m_noCategory;
    QVariantMap at = w;
    at.insert(QStringLiteral("id"), a);
    std::unique_ptr<db::Query> own;
    db::Query& q = staff::preparedQuery(m_tr, QStringLiteral("select attest.dic_kateg_id, kateg.skor_nazva, attest.nazva_spec, attest.attest_nakaz_date, "
                             "attest.termin_date_to, attest.dic_spec_id from reg_kadr_attest attest join dic_kateg kateg on "
                             "kateg.dic_kateg_id = attest.dic_kateg_id where ") +
              staff::workerWhere(QStringLiteral("attest.")) +
              QStringLiteral(" and attest.reg_kadr_attest_id = :id order by attest.attest_nakaz_date desc, attest.termin_date_to desc"),
              own);
    q.setParams(at);
    q.execute();
    if (!q.next())
        return;
    if (!isNullValue(q.value(4))) {
        // it holds while an attestation in its speciality reaches the date
        QVariantMap sameSpeciality = w;
        sameSpeciality.insert(QStringLiteral("speciality"), q.value(5));
        sameSpeciality.insert(QStringLiteral("edate"), m_o.date);
        if (isNullValue(q.value(5)) ||
            !scalar(QStringLiteral("select reg_kadr_attest_id from reg_kadr_attest where ") + staff::workerWhere() +
                        QStringLiteral(" and dic_spec_id = :speciality and termin_date_to >= :edate"),
                    sameSpeciality))
            return;
    }
    c = intValue(q.value(0));
    row.category = c == 1 && GetWorkerStaffType(p.worker) == 4 ? QStringLiteral("провізор-спец.") : q.value(1).toString().trimmed();
    row.speciality = q.value(2).toString().trimmed();
    if (!isNullValue(q.value(3)))
        row.categoryDate = q.value(3).toDate();
}

QString Builder::decree(const TWorkerKey& w, QString& from, QString& to)
{
    QVariantMap params = staff::workerParams(w);
    params.insert(QStringLiteral("wdate"), m_o.workingDate.isValid() ? m_o.workingDate : m_o.date);
    std::unique_ptr<db::Query> own;
    db::Query& q = staff::preparedQuery(
        m_tr,
        QStringLiteral("select vidp_date_from, vidp_date_to from reg_kadr_vidp where ") + staff::workerWhere() +
            QStringLiteral(" and dic_vidpustka_vid_id in (50, 51, 74) and (vidp_date_to is null or vidp_date_to >= :wdate) "
                           "order by vidp_date_from"),
        own);
    q.setParams(params);
    q.execute();
    if (!q.next())
        return QString();
    from = isNullValue(q.value(0)) ? QString() : q.value(0).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    to = isNullValue(q.value(1)) ? QString() : q.value(1).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return QStringLiteral("found");
}

QString Builder::replacedNames(const BookPost& p)
{
    const TInstitutionKey& i = p.worker.Institution;
    return staff::GetReplacedWorkerNames(p.worker.Worker, i.Region, i.Group, i.Territory, i.Institution, p.id, 0,
                                         kChainDepth, QString(), &m_tr);
}

void Builder::addReplaced(QList<TPostBookRow>& out, const TPostBookRow& base, const BookStaffRow& staff, const BookPost& by,
                          QSet<int>& seen, int depth)
{
    if (depth >= kChainDepth)
        return;
    // the replaced worker's temporarily given up post on the same staff row
    const BookPost* post = nullptr;
    for (const BookPost& p : m_posts.value(staff.id))
        if (p.state == QLatin1String("3") && p.worker.Worker == by.replaced.Worker &&
            p.worker.Institution == by.replaced.Institution) {
            post = &p;
            break;
        }
    if (!post || !post->counted() || seen.contains(post->id))
        return;
    seen.insert(post->id);
    TPostBookRow row = base;
    row.kind = TPostBookRow::Worker;
    row.rate = db::Decimal(0, 2);
    row.salary = db::Decimal(0, 2);
    row.worker = post->worker.Worker;
    row.tabNom = post->tabNom;
    row.name = post->name + QLatin1Char(' ');
    row.note.clear();
    row.stage.clear();
    row.category.clear();
    row.speciality.clear();
    row.categoryDate = QDate();
    QString from, to;
    const bool leave = !decree(post->worker, from, to).isEmpty();
    const bool replaces = post->replaces();
    const QString names = replaces ? replacedNames(*post) : QString();
    const QString away = QStringLiteral("тимч. на час відс. осн. прац.(") + names + QLatin1Char(')');
    const QString decreeText = QStringLiteral("декр. з ") + from + QStringLiteral(" по ") + to;
    const QString idle = QStringLiteral("тимч. непрац. ст. ") + rateText(post->rate);
    QString text;
    if (!m_o.notes) {
        text = replaces && leave ? QLatin1Char('(') + away + QStringLiteral(")(") + decreeText + QLatin1Char(')')
               : leave           ? QLatin1Char('(') + decreeText + QLatin1Char(')')
               : replaces        ? QLatin1Char('(') + away + QStringLiteral(") (") + idle + QLatin1Char(')')
                                 : QLatin1Char('(') + idle + QLatin1Char(')');
        row.name += text;
    } else {
        row.note = replaces && leave ? away + QStringLiteral(" (") + decreeText + QLatin1Char(')')
                   : leave           ? decreeText
                   : replaces        ? away + QStringLiteral(" (") + idle + QLatin1Char(')')
                                     : idle;
    }
    int c = 0;
    category(row, staff, *post, c);
    out.append(row);
    if (replaces)
        addReplaced(out, base, staff, *post, seen, depth + 1);
}

QList<TPostBookRow> Builder::run(const std::function<bool(int, int)>& progress)
{
    load();
    // the subdivisions of the book, in the order shown
    QList<BookSubdivision> subs;
    for (const BookSubdivision& s : m_all)
        if (m_o.subdivision == -1 || s.id == m_o.subdivision || s.prioritet.startsWith(m_o.prioritet + QLatin1Char('.')))
            subs.append(s);
    std::sort(subs.begin(), subs.end(), [](const BookSubdivision& a, const BookSubdivision& b) {
        return a.prioritet != b.prioritet ? a.prioritet < b.prioritet : a.id < b.id;
    });
    QHash<int, QList<BookStaffRow>> staffRows;
    {
        QVariantMap params = staff::institutionParams(m_o.institution);
        QString sql = QStringLiteral("select shtat.reg_shtat_id, shtat.dic_podrazd_id, shtat.nazva, shtat.stavka, "
                                     "shtat.stavka_svob, shtat.stavka_zan, shtat.dic_med_prac_id, shtat.k4_prof, "
                                     "shtat.oklad_shtat, shtat.oklad_shtat_2, shtat.oklad_shtat_1, shtat.oklad_shtat_v "
                                     "from reg_shtat shtat join dic_tip_prac prac on prac.dic_tip_prac_id = shtat.dic_tip_prac_id "
                                     "where ") +
                      staff::institutionWhere(QStringLiteral("shtat.")) + QStringLiteral(" and shtat.stavka > 0");
        reports::AddTextCondition(sql, params, QStringLiteral(" and shtat.shtat_bud_hoz = :financing"),
                                  QStringLiteral("financing"), m_o.financing);
        sql += QStringLiteral(" order by shtat.prioritet, shtat.nazva");
        db::Query q(m_db, m_tr);
        reports::RunSelect(q, sql, params);
        while (q.next()) {
            BookStaffRow r;
            r.id = intValue(q.value(0));
            r.subdivision = intValue(q.value(1));
            r.name = q.value(2).toString().trimmed();
            r.all = moneyValue(q.value(3));
            r.free = moneyValue(q.value(4));
            r.occupied = moneyValue(q.value(5));
            r.medType = isNullValue(q.value(6)) ? 0 : intValue(q.value(6));
            r.postCode = isNullValue(q.value(7)) ? 0 : intValue(q.value(7));
            r.salary = moneyValue(q.value(8));
            r.salary2 = moneyValue(q.value(9));
            r.salary1 = moneyValue(q.value(10));
            r.salaryV = moneyValue(q.value(11));
            staffRows[r.subdivision].append(r);
        }
    }
    const QString institutionName = TInstitutionUtil::GetInstitutionName(m_o.institution).trimmed();

    struct Totals {
        db::Decimal all{0, 2}, free{0, 2}, counted{0, 2}, salary{0, 2}, occupied{0, 2};
        void add(const Totals& t)
        {
            all = DecimalAdd(all, t.all);
            free = DecimalAdd(free, t.free);
            counted = DecimalAdd(counted, t.counted);
            salary = DecimalAdd(salary, t.salary);
            occupied = DecimalAdd(occupied, t.occupied);
        }
        // a summary row of the book: its rates, free rates, counted rates, salaries and occupied rates
        void into(TPostBookRow& row) const {
            row.all = all;
            row.free = free;
            row.rate = counted;
            row.salary = salary;
            row.occupied = occupied;
        }
    };
    // the rows of each subdivision (shown order) with its own totals
    QList<QList<TPostBookRow>> blocks(subs.size());
    QList<Totals> own(subs.size());
    for (int si = 0; si < subs.size(); ++si) {
        if (progress && !progress(si, int(subs.size())))
            return {};
        const BookSubdivision& s = subs[si];
        TPostBookRow base;
        base.subdivisionName = s.name;
        base.separateName = separateOwner(s);
        if (!base.separateName.isEmpty()) {
            const int at = base.subdivisionName.indexOf(base.separateName);
            if (at >= 0)
                base.subdivisionName = base.subdivisionName.remove(at, base.separateName.size()).trimmed();
        } else {
            base.separateName = institutionName;
        }
        Totals& t = own[si];
        for (const BookStaffRow& r : staffRows.value(s.id)) {
            t.all = DecimalAdd(t.all, r.all);
            t.free = DecimalAdd(t.free, r.free);
            t.occupied = DecimalAdd(t.occupied, r.occupied);
            TPostBookRow staffBase = base;
            staffBase.kind = TPostBookRow::StaffRow;
            staffBase.buildNumber = r.id;
            staffBase.post = r.name;
            staffBase.all = r.all;
            staffBase.free = r.free;
            staffBase.occupied = r.occupied;
            QList<TPostBookRow> rows;
            if (m_o.names) {
                QList<BookPost> posts = m_posts.value(r.id);
                // main and part-time posts: the occupied ones first, then the absent, by name;
                // a worker replaced on this staff row shows only after his substitute
                QList<const BookPost*> main, other;
                for (const BookPost& p : posts) {
                    if (!p.counted())
                        continue;
                    if (p.kind == 0 || p.kind == 1 || p.kind == 2) {
                        bool shownBySubstitute = false;
                        for (const BookPost& by : posts)
                            if (by.state != QLatin1String("2") && by.state != QLatin1String("4") && by.replaces() &&
                                by.replaced.Worker == p.worker.Worker && by.replaced.Institution == p.worker.Institution) {
                                shownBySubstitute = true;
                                break;
                            }
                        if (!shownBySubstitute)
                            main << &p;
                    } else if (p.state == QLatin1String("1")) {
                        other << &p;
                    }
                }
                std::stable_sort(main.begin(), main.end(), [](const BookPost* a, const BookPost* b) {
                    return a->state != b->state ? a->state < b->state : a->name < b->name;
                });
                std::stable_sort(other.begin(), other.end(), [](const BookPost* a, const BookPost* b) { return a->name < b->name; });
                main << other;
                for (const BookPost* pp : main) {
                    const BookPost& p = *pp;
                    const bool isMain = p.kind == 0 || p.kind == 1 || p.kind == 2;
                    const bool active = p.state == QLatin1String("1");
                    TPostBookRow row = staffBase;
                    row.kind = TPostBookRow::Worker;
                    row.worker = p.worker.Worker;
                    row.tabNom = p.tabNom;
                    const QString label = kindLabel(p.kind);
                    if (!m_o.notes) {
                        row.name = p.name + label + (isMain ? QStringLiteral(" ") : QString());
                    } else {
                        row.name = p.name;
                        row.note = label.trimmed().remove(QLatin1Char('(')).remove(QLatin1Char(')')) +
                                   (isMain ? QStringLiteral(" ") : QString());
                    }
                    auto append = [&](const QString& toName, const QString& toNote, bool trim) {
                        if (!m_o.notes)
                            row.name += toName;
                        else
                            row.note = trim ? (row.note + toNote).trimmed() : row.note + toNote;
                    };
                    const QString names = p.replaces() ? replacedNames(p) : QString();
                    const QString away = QStringLiteral("тимч. на час відс. осн. прац.(") + names;
                    if (m_o.stage) {
                        if (const auto e = GetExperience(p.worker, 1, m_o.date))
                            row.stage = QStringLiteral("років: %1  місяців: %2  днів: %3").arg(e->years).arg(e->months).arg(e->days);
                    }
                    int c = 0;
                    if (active) {
                        row.rate = p.rate;
                        t.counted = DecimalAdd(t.counted, RoundDecimal(DecimalMul(p.rate, db::Decimal(qint64(std::nearbyint(p.koef)), 0)), 2));
                        if (isMain && p.workerState == 6) {
                            if (!m_o.notes)
                                row.name += QStringLiteral(" (прац.декр.) ");
                            else
                                row.note = QStringLiteral("прац.декр.");
                        }
                        if (p.replaces()) {
                            if (isMain)
                                append(QStringLiteral("(") + away + QStringLiteral("))"), away + QLatin1Char(')'), true);
                            else
                                append(QStringLiteral(" (") + away + QStringLiteral("))"), QLatin1Char(' ') + away + QLatin1Char(')'), true);
                        }
                        category(row, r, p, c);
                        db::Decimal salary = r.forCategory(c);
                        if (isMain && m_o.calculate) {
                            const int inc = c == 2 ? 1 : c == 3 ? 2 : c == 4 ? 3 : 0;
                            salary = staff::TPaymentUtil::GetStaffSalary({m_o.institution, r.id}, m_o.date, inc, false, true,
                                                                         false, &m_tr);
                        }
                        row.salary = RoundDecimal(DecimalMul(salary, p.rate), 2).rescaled(2);
                        t.salary = DecimalAdd(t.salary, row.salary);
                    } else {
                        row.rate = db::Decimal(0, 2);
                        QString from, to;
                        const bool leave = !decree(p.worker, from, to).isEmpty();
                        const QString decreeText = QStringLiteral("декр. з ") + from + QStringLiteral(" по ") + to;
                        const QString idle = QStringLiteral("тимч. непрац. ст. ") + rateText(p.rate);
                        if (leave && !p.replaces())
                            append(QLatin1Char('(') + decreeText + QLatin1Char(')'), decreeText, true);
                        else if (leave)
                            append(QLatin1Char('(') + away + QStringLiteral(")) (") + decreeText + QLatin1Char(')'),
                                   away + QStringLiteral(") (") + decreeText + QLatin1Char(')'), true);
                        else if (!p.replaces())
                            append(QLatin1Char('(') + idle + QLatin1Char(')'), QLatin1Char(' ') + idle, true);
                        else
                            append(QLatin1Char('(') + away + QStringLiteral(")) (") + idle + QLatin1Char(')'),
                                   away + QStringLiteral(") (") + idle + QLatin1Char(')'), true);
                        category(row, r, p, c);
                    }
                    rows.append(row);
                    if (p.replaces()) {
                        QSet<int> seen{p.id};
                        addReplaced(rows, staffBase, r, p, seen, 0);
                    }
                }
            }
            if (rows.isEmpty())
                rows.append(staffBase);
            blocks[si] << rows;
        }
    }

    // headings: a subdivision gets one when it or a subdivision after it has rows
    QList<bool> heading(subs.size(), false);
    bool any = false;
    for (int si = int(subs.size()) - 1; si >= 0; --si) {
        any = any || !blocks[si].isEmpty();
        heading[si] = any && !m_o.allNames;
    }
    Totals grand;
    for (const Totals& t : own)
        grand.add(t);

    // the shown rows
    QList<TPostBookRow> shown;
    const bool onlyWithRates = !m_o.financing.trimmed().isEmpty();
    int counter = 0;
    int built = 0;
    auto numbered = [&](TPostBookRow& row) {
        row.number = ++counter;
        row.prioritet = PriorityToStorage(QString::number(row.number));
    };
    if (m_o.subdivision == -1) {
        TPostBookRow inst;
        inst.kind = TPostBookRow::Institution;
        const QString text = QStringLiteral("  ЛПЗ: ") + m_o.institutionName;
        if (m_o.allNames)
            inst.separateName = text;
        else
            inst.post = text;
        grand.into(inst);
        if (!(onlyWithRates && inst.all.units <= 0)) {
            inst.buildNumber = ++built;
            if (m_o.allNames)
                numbered(inst);
            shown << inst;
        }
    }
    for (int si = 0; si < subs.size(); ++si) {
        if (heading[si]) {
            Totals t = own[si];
            for (int sj = 0; sj < subs.size(); ++sj)
                if (subs[sj].prioritet.startsWith(subs[si].prioritet + QLatin1Char('.')))
                    t.add(own[sj]);
            TPostBookRow h;
            h.kind = TPostBookRow::Heading;
            h.prioritet = subs[si].prioritet;
            h.post = QStringLiteral("    Пiдpоздiл: ") + subs[si].name;
            t.into(h);
            if (!(onlyWithRates && h.all.units <= 0)) {
                h.buildNumber = ++built;
                if (m_o.numberBySubdivision)
                    counter = 0;
                shown << h;
            }
        }
        int previousStaff = -1;
        db::Decimal vacancy(0, 2);
        auto flushVacancy = [&] {
            if (!m_o.allNames || vacancy.units <= 0 || shown.isEmpty())
                return;
            const TPostBookRow& last = shown.last();
            TPostBookRow v;
            v.kind = TPostBookRow::Vacancy;
            v.number = counter;
            v.prioritet = PriorityToStorage(QString::number(counter));
            v.post = last.post;
            v.subdivisionName = last.subdivisionName;
            v.separateName = last.separateName;
            v.name = QCoreApplication::translate("vc::lists::StaffPostBook", "Вакансія");
            v.rate = vacancy;
            v.buildNumber = ++built;
            shown << v;
            vacancy = db::Decimal(0, 2);
        };
        for (const TPostBookRow& work : blocks[si]) {
            TPostBookRow row = work;
            row.buildNumber = ++built;
            const bool first = work.buildNumber != previousStaff;
            if (first) {
                flushVacancy();
                previousStaff = work.buildNumber;
                row.buildNumber = built;
                numbered(row);
                if (m_o.allNames) {
                    vacancy = work.free;
                    if (row.occupied.units == 0 && work.name.isEmpty()) {
                        row.kind = TPostBookRow::Vacancy;
                        row.rate = vacancy;
                        row.name = QCoreApplication::translate("vc::lists::StaffPostBook", "Вакансія");
                        vacancy = db::Decimal(0, 2);
                    }
                }
            } else if (m_o.allNames) {
                numbered(row);
            } else {
                row.number = 0;
                row.prioritet.clear();
                row.post.clear();
                row.all = row.free = row.occupied = db::Decimal(0, 2);
            }
            if (!m_o.allNames) {
                row.subdivisionName.clear();
                row.separateName.clear();
            }
            shown << row;
        }
        flushVacancy();
    }
    for (int i = 0; i < shown.size(); ++i)
        shown[i].buildNumber = i + 1;
    return shown;
}

// The printed value of a cell: texts as they are (a very long one cut), numbers with zeros left
// empty, dates as dates, the row numbers in display form.
QVariant printed(const TPostBookRow& row, const QString& field)
{
    const QVariant v = PostBookValue(row, field);
    if (field == QLatin1String("prioritet"))
        return PriorityToDisplay(v.toString());
    if (v.typeId() == QMetaType::Double)
        return v.toDouble() == 0.0 ? QVariant(QString()) : v;
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().isValid() ? v : QVariant(QString());
    QString text = v.toString();
    if (text.size() >= 912)
        text = text.left(908) + QStringLiteral("...");
    return text;
}

template <class Doc>
bool printInto(Doc& doc, const QList<TPostBookRow>& rows, const TPostBookOptions& o, const QList<TPostBookColumn>& columns)
{
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(PostBookTemplate(o))))
        return false;
    constexpr int first = 7; // the eighth row
    bool ok = doc.InsertIntoCell(1, 0, o.institutionName);
    ok = doc.InsertIntoCell(1, 1, o.financing) && ok;
    const int n = int(columns.size());
    VariantArray2D data(int(rows.size()), n);
    QList<int> money;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < rows.size(); ++r)
            data.set(r, c, printed(rows[r], columns[c].field));
        if (PostBookValue(TPostBookRow(), columns[c].field).typeId() == QMetaType::Double)
            money << c;
    }
    if (!rows.isEmpty()) {
        QVariant v = toVariant(data);
        ok = doc.FillRange(0, first, v) && ok;
        const int last = first + int(rows.size()) - 1;
        TOpenOfficeCF wrap(true);
        doc.FormatRange(0, first, n - 1, last, wrap);
        doc.SetBorder(0, first, n - 1, last, TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom << obsInsideHorizontal << obsInsideVertical);
        for (int c : money)
            doc.SetNumberFormat(c, first, c, last, QStringLiteral("0.00"));
        TOpenOfficeCF bold(TOpenFS{} << ofsBold);
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].Bold())
                doc.FormatRange(0, first + r, n - 1, first + r, bold);
    }
    return doc.DocumentVisible() && ok;
}

} // namespace

QList<TPostBookColumn> PostBookColumns(const TPostBookOptions& o)
{
    const bool names = o.names;
    const bool salary = names && o.salary;
    auto t = [](const char* s) { return QCoreApplication::translate("vc::lists::StaffPostBook", s); };
    QList<TPostBookColumn> c{
        {QStringLiteral("prioritet"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "№")), true},
        {QStringLiteral("NAZVA_POS"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Посада")), true},
        {QStringLiteral("POSAD_ALL"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Ставок всього")), !o.allNames},
        {QStringLiteral("STAVKA_SVOB"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Вільно")), !o.allNames},
        {QStringLiteral("STAVKA_ZAN"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Зайнято всього")), !names && !o.allNames},
        {QStringLiteral("STAVKA"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Зайнято")), names},
        {QStringLiteral("tab_nom"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "№ особ. карти")), names},
        {QStringLiteral("PIB"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "П.І.Б.")), names},
        {QStringLiteral("OKLAD_SHTAT"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Оклад")), salary},
        {QStringLiteral("KATEG_NAZVA"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Категорія")), names},
        {QStringLiteral("SPEC_NAZVA"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Спеціальність з атестації")), names},
        {QStringLiteral("ATTEST_NAKAZ_DATE"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Дата присвоєння категорії")), names},
        {QStringLiteral("STAGE"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Стаж роботи")), o.stage},
        {QStringLiteral("PODRAZD_NAZVA"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Відділеня")), o.allNames},
        {QStringLiteral("PODRAZD_SEP_NAZVA"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Відокремлений підрозділ")), o.allNames},
        {QStringLiteral("note"), t(QT_TRANSLATE_NOOP("vc::lists::StaffPostBook", "Примітка")), o.notes},
    };
    // every row named: the subdivision names second and third; notes right after the name
    if (o.allNames) {
        c.move(14, 1);
        c.move(14, 2);
    }
    if (o.notes) {
        int pib = 0;
        for (int i = 0; i < c.size(); ++i)
            if (c[i].field == QLatin1String("PIB"))
                pib = i;
        c.move(int(c.size()) - 1, pib + 1);
    }
    return c;
}

QVariant PostBookValue(const TPostBookRow& row, const QString& f)
{
    if (f == QLatin1String("NOM_PP")) return row.number;
    if (f == QLatin1String("NOM_ID")) return row.buildNumber;
    if (f == QLatin1String("prioritet")) return row.prioritet;
    if (f == QLatin1String("NAZVA_POS")) return row.post;
    if (f == QLatin1String("POSAD_ALL")) return row.all.toDouble();
    if (f == QLatin1String("STAVKA_SVOB")) return row.free.toDouble();
    if (f == QLatin1String("STAVKA_ZAN")) return row.occupied.toDouble();
    if (f == QLatin1String("STAVKA")) return row.rate.toDouble();
    if (f == QLatin1String("OKLAD_SHTAT")) return row.salary.toDouble();
    if (f == QLatin1String("tab_nom")) return row.tabNom;
    if (f == QLatin1String("PIB")) return row.name;
    if (f == QLatin1String("KATEG_NAZVA")) return row.category;
    if (f == QLatin1String("SPEC_NAZVA")) return row.speciality;
    if (f == QLatin1String("ATTEST_NAKAZ_DATE")) return row.categoryDate;
    if (f == QLatin1String("STAGE")) return row.stage;
    if (f == QLatin1String("PODRAZD_NAZVA")) return row.subdivisionName;
    if (f == QLatin1String("PODRAZD_SEP_NAZVA")) return row.separateName;
    if (f == QLatin1String("note")) return row.note;
    if (f == QLatin1String("REG_KADR_PD_ID")) return row.worker;
    return {};
}

QList<TPostBookRow> BuildStaffPostBook(db::Database& database, const TPostBookOptions& o,
                                       const std::function<bool(int, int)>& progress)
{
    Builder b(database, o);
    return b.run(progress);
}

QString PostBookTemplate(const TPostBookOptions& o)
{
    if (o.names && o.stage && QFileInfo::exists(output::dotTemplate(QStringLiteral("shtat_pos4.xlt"))))
        return QStringLiteral("shtat_pos4.xlt");
    if (o.names && o.salary)
        return QStringLiteral("shtat_pos1.xlt");
    return o.names ? QStringLiteral("shtat_pos2.xlt") : QStringLiteral("shtat_pos3.xlt");
}

bool PrintStaffPostBook(const QList<TPostBookRow>& rows, const TPostBookOptions& o, int suite)
{
    if (rows.isEmpty())
        return false;
    QList<TPostBookColumn> columns;
    for (const TPostBookColumn& c : PostBookColumns(o))
        if (c.visible)
            columns << c;
    if (suite == 2) {
        TExcel doc;
        return printInto(doc, rows, o, columns);
    }
    if (suite == 1) {
        TOpenOffice doc;
        return printInto(doc, rows, o, columns);
    }
    return false;
}

} // namespace vc::lists
