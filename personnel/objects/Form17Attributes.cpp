#include "personnel/objects/Form17Attributes.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "personnel/objects/WorkerSql.h"

#include <QCoreApplication>
#include <optional>

namespace vc::personnel {

TForm17Options TForm17Options::fromSettings() {
    TForm17Options o;
    o.specForAttest = TSettings::GetInstance()->boolValue(TIniSetting::isGetSpecForAttest);
    o.educationSpecInT1001 = TSettings::GetInstance()->boolValue(TIniSetting::isConsiderEducationSpecInF17T1001);
    return o;
}

namespace {

const QString kWorker = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w ");

QString mainPostSql(bool medicalEducation) {
    QString sql = QStringLiteral(
        "select first 1 rabota.dic_oblast_id, rabota.gruppa, rabota.territoriy, rabota.nom_ustan, rabota.reg_kadr_pd_id, "
        "rabota.PRIYIOM_DATE_ON, shtat.dic_spec_id, shtat.k4_prof, pd.dic_med_prac_id2, pd.reg_kadr_obraz_id, "
        "podr.research_institute from reg_kadr_rabota rabota inner join reg_shtat shtat on "
        "rabota.org_dic_oblast_id = shtat.dic_oblast_id and rabota.org_gruppa = shtat.gruppa and "
        "rabota.org_territoriy = shtat.territoriy and rabota.org_nom_ustan = shtat.nom_ustan and "
        "rabota.reg_shtat_id = shtat.reg_shtat_id inner join dic_podrazd podr on shtat.dic_oblast_id = podr.dic_oblast_id and "
        "shtat.gruppa = podr.gruppa and shtat.territoriy = podr.territoriy and shtat.nom_ustan = podr.nom_ustan and "
        "shtat.dic_podrazd_id = podr.dic_podrazd_id inner join reg_kadr_pd pd on rabota.dic_oblast_id = pd.dic_oblast_id and "
        "rabota.gruppa = pd.gruppa and rabota.territoriy = pd.territoriy and rabota.nom_ustan = pd.nom_ustan and "
        "rabota.reg_kadr_pd_id = pd.reg_kadr_pd_id ");
    if (medicalEducation)
        sql += QStringLiteral("inner join reg_kadr_obraz obraz on obraz.dic_oblast_id = pd.dic_oblast_id and "
                              "obraz.gruppa = pd.gruppa and obraz.territoriy = pd.territoriy and obraz.nom_ustan = pd.nom_ustan and "
                              "obraz.reg_kadr_pd_id = pd.reg_kadr_pd_id and obraz.reg_kadr_obraz_id = pd.reg_kadr_obraz_id and "
                              "obraz.med_not = 'медична' ");
    sql += QStringLiteral("where rabota.dic_oblast_id = :r and rabota.gruppa = :g and rabota.territoriy = :t and "
                          "rabota.nom_ustan = :n and rabota.reg_kadr_pd_id = :w and pd.dic_stan_zapisi_id in (0, 4, 6) ");
    return sql;
}

struct Row {
    QVariantList values;
    QVariant operator[](int i) const { return values.value(i); }
};

// Work of one computation: a read transaction and the worker key W.
class Lookups {
public:
    Lookups(db::Database& database, const TWorkerKey& w) : m_db(database), m_tr(database, db::TransactionParams::readOnly()), m_w(w) {
        m_tr.start();
    }
    ~Lookups() {
        if (m_tr.isActive())
            m_tr.commit();
    }
    std::optional<Row> first(const QString& sql, const QVariantMap& extra = {}) {
        db::Query q(m_db, m_tr);
        q.prepare(sql);
        const auto& i = m_w.Institution;
        if (q.hasParam(QStringLiteral("r"))) {
            q.setParam(QStringLiteral("r"), i.Region);
            q.setParam(QStringLiteral("g"), i.Group);
            q.setParam(QStringLiteral("t"), i.Territory);
            q.setParam(QStringLiteral("n"), i.Institution);
            q.setParam(QStringLiteral("w"), m_w.Worker);
        }
        BindNamed(q, extra);
        q.execute();
        if (!q.next())
            return std::nullopt;
        Row row;
        for (int c = 0; c < q.fieldCount(); ++c)
            row.values << q.value(c);
        q.close();
        return row;
    }

private:
    db::Database& m_db;
    db::Transaction m_tr;
    TWorkerKey m_w;
};

int intOr(const QVariant& v) { return v.isValid() ? v.toInt() : -1; }

const QString kAttest = QStringLiteral("select first 1 dic_spec_id, dic_kateg_id, TERMIN_DATE_TO from reg_kadr_attest where") + kWorker;
const QString kAttestOrder = QStringLiteral(" order by ATTEST_NAKAZ_DATE desc, TERMIN_DATE_TO desc");
const QString kKval = QStringLiteral("select first 1 kval.dic_spec_id from reg_kadr_kval kval, dic_vid_pidg pidg where "
                                     "kval.dic_oblast_id = :r and kval.gruppa = :g and kval.territoriy = :t and "
                                     "kval.nom_ustan = :n and kval.reg_kadr_pd_id = :w and kval.dic_vid_pidg_id = pidg.dic_vid_pidg_id ");
const QString kKvalBase = QStringLiteral(" and pidg.bazova = 'базовий' ");
const QString kKvalOrder = QStringLiteral(" order by kval.PROHOD_DATE_FROM desc");

bool validAt(const QVariant& terminTo, const QDate& date) {
    const QDate d = terminTo.typeId() == QMetaType::QDateTime ? terminTo.toDateTime().date() : terminTo.toDate();
    return d.isValid() && d >= date;
}

// Whole-day comparison of "date >= start + years", a 29 February start moving to 28 February.
bool servedYears(const QDate& date, const QVariant& start, int years) {
    const QDate s = start.typeId() == QMetaType::QDateTime ? start.toDateTime().date() : start.toDate();
    if (!s.isValid())
        return false;
    return date >= s.addYears(years);
}

struct Common {
    TForm17Attributes a;
    std::optional<Row> post;
    int s = 0, k = 0, medType = -1, education = 0;
    QDate accede;
};

// Runs the common start: audit suspended around the work; the main post read.
template <class F>
TForm17Attributes withAuditSuspended(db::Database& database, F&& work) {
    const bool audit = IsRegLogEnabled(database);
    if (audit)
        SetRegLogActive(database, false);
    try {
        TForm17Attributes a = work();
        if (audit)
            SetRegLogActive(database, true);
        return a;
    } catch (...) {
        if (audit)
            SetRegLogActive(database, true);
        throw;
    }
}

Common start(Lookups& l, bool table1000) {
    Common c;
    c.post = l.first(mainPostSql(table1000) + QStringLiteral(" and rabota.noviy = 'так' and rabota.stan_zapisi <> '2' "));
    if (!c.post)
        return c;
    const Row& p = *c.post;
    c.a.StaffType = intOr(p[8]);
    c.a.Research = intOr(p[10]);
    c.s = p[6].toInt();
    c.k = p[7].toInt();
    c.education = p[9].toInt();
    return c;
}

// Attestation / qualification of any speciality with the 181 on 1118 rule.
void specFromAny(TForm17Attributes& a, const QVariant& specId, int k) {
    a.Speciality = intOr(specId);
    if (a.Speciality == 181 && k == 1118) {
        a.Speciality = 114;
        a.PostCode = k;
    }
}

// A main post without a speciality: the speciality and category of a valid attestation, else
// the speciality of the basic qualification, else `noneNote`.
void specWithoutPostSpeciality(Lookups& l, TForm17Attributes& a, const QDate& date, const QString& noneNote) {
    if (auto at = l.first(kAttest + QStringLiteral("  and TERMIN_DATE_TO >= :d") + kAttestOrder, {{"d", date}})) {
        a.Speciality = intOr((*at)[0]);
        a.Category = intOr((*at)[1]);
        a.Note = QCoreApplication::translate("TFormReg_Kadr_PD",
                                             "В основній посаді не задана спеціальність, розрахунок "
                                             "спеціальності і категорії виконувався по атестації");
    } else if (auto kv = l.first(kKval + kKvalBase + kKvalOrder)) {
        a.Speciality = intOr((*kv)[0]);
        a.Note = QCoreApplication::translate("TFormReg_Kadr_PD",
                                             "В основній посаді не задана спеціальність, розрахунок "
                                             "спеціальності виконувався по кваліфікації");
    } else {
        a.Note = noneNote;
    }
}

} // namespace

TForm17Attributes FillZvit17_1000(db::Database& database, const TWorkerKey& worker, const QDate& date, const TForm17Options& o) {
    return withAuditSuspended(database, [&] {
        Lookups l(database, worker);
        Common c = start(l, true);
        TForm17Attributes& a = c.a;
        if (!c.post)
            return a;
        const int s = c.s, k = c.k;
        if (k == 1035 || k == 4006) {
            a.PostCode = k;
            a.Speciality = -1;
            return a;
        }
        const bool specConditions = !(a.StaffType == 2 && !o.specForAttest);
        const QVariantMap sp{{"s", s}};
        if (s != 0) {
            const QString attestSpec = specConditions ? QStringLiteral(" and dic_spec_id = :s") : QString();
            const QString kvalSpec = specConditions ? QStringLiteral(" and kval.dic_spec_id = :s") : QString();
            if (auto at = l.first(kAttest + attestSpec + kAttestOrder, specConditions ? sp : QVariantMap{})) {
                a.PostCode = k;
                a.Speciality = s;
                if (validAt((*at)[2], date))
                    a.Category = intOr((*at)[1]);
                return a;
            }
            if (l.first(kKval + kKvalBase + kvalSpec + kKvalOrder, specConditions ? sp : QVariantMap{})) {
                a.Speciality = s;
                a.PostCode = k;
                return a;
            }
            if (auto h = l.first(mainPostSql(true) + QStringLiteral(" and shtat.dic_spec_id = :s order by rabota.PRIYIOM_DATE_ON "), sp);
                h && servedYears(date, (*h)[5], 2)) {
                a.Speciality = s;
                a.PostCode = k;
                return a;
            }
            if (auto at = l.first(kAttest + kAttestOrder)) {
                a.Note = QCoreApplication::translate(
                    "TFormReg_Kadr_PD", "Розрахунок спеціальності і категорії виконувався по атестації");
                specFromAny(a, (*at)[0], k);
                if (validAt((*at)[2], date))
                    a.Category = intOr((*at)[1]);
                return a;
            }
            if (auto kv = l.first(kKval + kKvalBase + kKvalOrder)) {
                a.Note = QCoreApplication::translate("TFormReg_Kadr_PD",
                                                     "Розрахунок спеціальності виконувався по кваліфікації");
                specFromAny(a, (*kv)[0], k);
                return a;
            }
            a.Note = QCoreApplication::translate("TFormReg_Kadr_PD",
                                                 "Не вдалося розрахувати спеціальність, категорію та стаж "
                                                 "роботи по основній посаді, картка врахована в 98 рядку");
            a.Speciality = -1;
            a.Category = -1;
            a.PostCode = k;
            return a;
        }
        a.PostCode = k;
        specWithoutPostSpeciality(l, a, date,
                                  QCoreApplication::translate("TFormReg_Kadr_PD",
                                                              "Не вдалося розрахувати спеціальність та категорію по "
                                                              "атестації та кваліфікації, картка врахована в 98 рядку"));
        return a;
    });
}

namespace {

struct DiplomaRule {
    QList<int> codes;
    std::function<bool(int s, int k)> keeps;
    int post;
    int specId;
};

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

const QList<DiplomaRule>& diplomaRules() {
    static const QList<DiplomaRule> rules = {
        {{50, 51, 63, 64, 65}, [](int s, int) { return in(s, 413, 426) || s == 502 || s == 503; }, 2008, 502},
        {{53, 73, 74, 75}, [](int s, int) { return in(s, 406, 412) || in(s, 506, 508); }, 2032, 506},
        {{54, 61}, [](int s, int k) { return in(s, 432, 434) || s == 504 || s == 505 || s == 514 ||
                                             (k == 2103 && (s == 517 || s == 502 || s == 504)); }, 2043, 504},
        {{60}, [](int s, int) { return s == 400 || s == 401 || s == 501; }, 2001, 501},
        {{68}, [](int s, int) { return s == 428 || s == 429 || s == 513; }, 2046, 513},
        {{69}, [](int s, int) { return s == 428 || s == 429 || s == 513; }, 2035, 513},
        {{70}, [](int s, int) { return s == 403 || s == 512; }, 2041, 512},
    };
    return rules;
}

} // namespace

TForm17Attributes FillZvit17_1001(db::Database& database, const TWorkerKey& worker, const QDate& date, const TForm17Options& o) {
    return withAuditSuspended(database, [&] {
        Lookups l(database, worker);
        Common c = start(l, false);
        TForm17Attributes& a = c.a;
        if (!c.post)
            return a;
        const int s = c.s, k = c.k;
        const bool specConditions = !(a.StaffType == 2 && !o.specForAttest);
        const QVariantMap sp{{"s", s}};
        if (!o.educationSpecInT1001) {
            a.PostCode = k;
            a.Speciality = s;
            QVariantMap params{{"d", date}};
            if (specConditions)
                params.insert("s", s);
            if (auto at = l.first(kAttest + QStringLiteral("  and TERMIN_DATE_TO >= :d") +
                                      (specConditions ? QStringLiteral(" and dic_spec_id = :s") : QString()) + kAttestOrder,
                                  params))
                a.Category = intOr((*at)[1]);
            return a;
        }
        if (a.StaffType == 3) {
            a.PostCode = k;
            return a;
        }
        if (s == 0) {
            a.PostCode = k;
            specWithoutPostSpeciality(l, a, date,
                                      QCoreApplication::translate(
                                          "TFormReg_Kadr_PD", "Не вдалося розрахувати спеціальність та категорію по атестації та "
                                                              "кваліфікації, картка врахована в 12 рядку"));
            return a;
        }
        if (auto at = l.first(kAttest + QStringLiteral(" and dic_spec_id = :s") + kAttestOrder, sp)) {
            a.Speciality = s;
            a.PostCode = k;
            if (validAt((*at)[2], date))
                a.Category = intOr((*at)[1]);
            return a;
        }
        const bool kval = k == 2103
            ? l.first(kKval + QStringLiteral("  and (pidg.bazova = 'базовий'   or (kval.dic_spec_id = 505 and pidg.DIC_VID_PIDG_ID = 31))") +
                      kKvalOrder).has_value()
            : l.first(kKval + kKvalBase + (specConditions ? QStringLiteral(" and kval.dic_spec_id = :s") : QString()) + kKvalOrder,
                      specConditions ? sp : QVariantMap{}).has_value();
        if (kval) {
            a.Speciality = s;
            a.PostCode = k;
            return a;
        }
        if (auto h = l.first(mainPostSql(false) + QStringLiteral(" and shtat.dic_spec_id = :s order by rabota.PRIYIOM_DATE_ON "), sp);
            h && servedYears(date, (*h)[5], 3)) {
            a.Speciality = s;
            a.PostCode = k;
            return a;
        }
        if (auto d = l.first(QStringLiteral("select dic_kval_dipl_id from reg_kadr_obraz where") + kWorker +
                                 QStringLiteral(" and reg_kadr_obraz_id = :e and ((dic_kval_dipl_id >= 50 and dic_kval_dipl_id <= 54) "
                                                "or (dic_kval_dipl_id >= 60 and dic_kval_dipl_id <= 78)) "),
                             {{"e", c.education}})) {
            a.PostCode = k;
            a.Speciality = s;
            const int q = (*d)[0].toInt();
            for (const DiplomaRule& rule : diplomaRules()) {
                if (!rule.codes.contains(q) || rule.keeps(s, k))
                    continue;
                if (!(rule.post == 2008 && k == 2018))
                    a.PostCode = rule.post;
                a.Speciality = rule.specId;
                a.Note = QCoreApplication::translate(
                    "TFormReg_Kadr_PD",
                    "Розрахунок посади та спеціальності виконувався за кваліфікацією по диплому");
                break;
            }
            return a;
        }
        a.Note = QCoreApplication::translate(
            "TFormReg_Kadr_PD", "Відсутній стаж та основна освіта: розрахунок виконано за основною посадою");
        a.Speciality = s;
        a.PostCode = k;
        return a;
    });
}

TForm17Attributes ComputeForm17(const TWorkerKey& worker, const QDate& date, TForm17Table table) {
    db::Database& database = requireMainConnection();
    return table == TForm17Table::Table1000 ? FillZvit17_1000(database, worker, date) : FillZvit17_1001(database, worker, date);
}

} // namespace vc::personnel
