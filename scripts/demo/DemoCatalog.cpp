#include "scripts/demo/DemoCatalog.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"

#include <QSet>
#include <algorithm>

namespace vc::demo {

using db::Query;

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

template <typename F> void eachRow(db::Database& db, db::Transaction& tr, const QString& sql, F f) {
    Query q(db, tr);
    q.prepare(sql);
    q.execute();
    while (q.next())
        f(q);
}

QVariant scalar(db::Database& db, db::Transaction& tr, const QString& sql,
                const QList<QPair<QString, QVariant>>& params = {}) {
    Query q(db, tr);
    q.prepare(sql);
    for (const auto& p : params)
        q.setParam(p.first, p.second);
    return q.scalar();
}

double toNumber(const QVariant& v) {
    if (v.typeId() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

// Specialities the demo uses: the seeded ones by code, the others added under local codes.
struct SpecDef {
    const char* role;
    int seeded; // code of the seeded row, 0 when the demo adds it
    const char* name;
    int medPrac;
};

const SpecDef kSpecs[] = {
    {"therapy", 114, "терапія", 1},
    {"pediatrics", 84, "педіатрія", 1},
    {"obgyn", 4, "акушерство і гінекологія", 1},
    {"family", 47, "загальна практика - сімейна медицина", 1},
    {"nursing", 505, "сестринська справа", 2},
    {"pharmacy", 700, "фармація", 4},
    {"internTherapy", 181, "терапія (інтернатура)", 1},
    {"internObgyn", 180, "акушерство і гінекологія (інтернатура)", 1},
    {"surgery", 0, "хірургія", 1},
    {"neurology", 0, "неврологія", 1},
    {"cardiology", 0, "кардіологія", 1},
    {"ophthalmology", 0, "офтальмологія", 1},
    {"ent", 0, "отоларингологія", 1},
    {"dentistry", 0, "стоматологія", 1},
    {"labDiagnostics", 0, "клінічна лабораторна діагностика", 1},
    {"emergency", 0, "медицина невідкладних станів", 1},
    {"anesthesia", 0, "анестезіологія", 1},
    {"radiology", 0, "радіологія", 1},
    {"management", 0, "організація і управління охороною здоров'я", 1},
    {"generalMedicine", 0, "лікувальна справа", 2},
    {"midwifery", 0, "акушерська справа", 2},
    {"labMid", 0, "лабораторна діагностика", 2},
    {"dentalMid", 0, "стоматологія (середній медперсонал)", 2},
    {"pharmacyMid", 0, "фармація (фармацевти)", 5},
};

struct PostDef {
    const char* role;
    int seeded;
    const char* name;
    const char* speciality;         // speciality of the classifier row
    const char* personalSpec; // speciality of the holders when the row has none
    int tipPrac, medPrac;
    bool manager;
    char riven;
    const char* zkpptr;
    int grade;
    double female;
    int careerAge;
    bool head, unique, intern;
    Schooling schooling;
};

using S = Schooling;
const PostDef kPosts[] = {
    {"chief", 1, "головний лікар", "", "management", 1, 1, true, '1', "1210.1", 22, 0.35, 24, true, true,
     false, S::MedicalUniversity},
    {"deputy", 0, "заступник головного лікаря з медичної роботи", "", "management", 1, 1, true, '1', "1229.4",
     20, 0.45, 24, false, true, false, S::MedicalUniversity},
    {"headOfUnit", 301, "завідувач відділення - лікар", "", "", 1, 1, true, '1', "1229.4", 17, 0.45, 24, true,
     true, false, S::MedicalUniversity},
    {"therapist", 1118, "лікар-терапевт", "therapy", "", 20, 1, false, '1', "2221.2", 14, 0.7, 24, false,
     false, false, S::MedicalUniversity},
    {"surgeon", 0, "лікар-хірург", "surgery", "", 20, 1, false, '1', "2221.2", 14, 0.25, 24, false, false,
     false, S::MedicalUniversity},
    {"neurologist", 0, "лікар-невролог", "neurology", "", 20, 1, false, '1', "2221.2", 14, 0.7, 24, false,
     false, false, S::MedicalUniversity},
    {"cardiologist", 0, "лікар-кардіолог", "cardiology", "", 20, 1, false, '1', "2221.2", 14, 0.6, 24, false,
     false, false, S::MedicalUniversity},
    {"pediatrician", 0, "лікар-педіатр", "pediatrics", "", 20, 1, false, '1', "2221.2", 14, 0.85, 24, false,
     false, false, S::MedicalUniversity},
    {"obgyn", 0, "лікар-акушер-гінеколог", "obgyn", "", 20, 1, false, '1', "2221.2", 14, 0.75, 24, false,
     false, false, S::MedicalUniversity},
    {"familyDoctor", 0, "лікар загальної практики - сімейний лікар", "family", "", 20, 1, false, '1',
     "2221.2", 14, 0.75, 24, false, false, false, S::MedicalUniversity},
    {"ophthalmologist", 0, "лікар-офтальмолог", "ophthalmology", "", 20, 1, false, '1', "2221.2", 14, 0.75,
     24, false, false, false, S::MedicalUniversity},
    {"otolaryngologist", 0, "лікар-отоларинголог", "ent", "", 20, 1, false, '1', "2221.2", 14, 0.55, 24,
     false, false, false, S::MedicalUniversity},
    {"dentist", 0, "лікар-стоматолог", "dentistry", "", 20, 1, false, '1', "2222.2", 14, 0.6, 24, false,
     false, false, S::MedicalUniversity},
    {"labDoctor", 0, "лікар-лаборант", "labDiagnostics", "", 20, 1, false, '1', "2221.2", 13, 0.85, 24, false,
     false, false, S::MedicalUniversity},
    {"radiologist", 0, "лікар-рентгенолог", "radiology", "", 20, 1, false, '1', "2221.2", 14, 0.5, 24, false,
     false, false, S::MedicalUniversity},
    {"anesthesiologist", 0, "лікар-анестезіолог", "anesthesia", "", 20, 1, false, '1', "2221.2", 15, 0.35, 24,
     false, false, false, S::MedicalUniversity},
    {"emergencyDoctor", 0, "лікар з медицини невідкладних станів", "emergency", "", 20, 1, false, '1',
     "2221.2", 15, 0.4, 24, false, false, false, S::MedicalUniversity},
    {"admissionDoctor", 1075, "лікар приймального відділення", "", "therapy", 20, 1, false, '1', "2221.2", 14,
     0.55, 24, false, false, false, S::MedicalUniversity},
    {"intern", 1035, "лікар-інтерн", "", "", 20, 1, false, '1', "2221.2", 10, 0.65, 23, false, false, true,
     S::MedicalUniversity},
    {"chiefNurse", 2006, "головна медична сестра", "nursing", "", 21, 2, true, '2', "3231", 13, 0.98, 20,
     false, true, false, S::MedicalCollege},
    {"seniorNurse", 0, "сестра медична старша", "nursing", "", 21, 2, false, '2', "3231", 10, 0.98, 20, false,
     true, false, S::MedicalCollege},
    {"nurse", 2103, "сестра медична", "nursing", "", 21, 2, false, '2', "3231", 8, 0.96, 19, false, false,
     false, S::MedicalCollege},
    {"operatingNurse", 0, "сестра медична операційна", "nursing", "", 21, 2, false, '2', "3231", 9, 0.97, 19,
     false, false, false, S::MedicalCollege},
    {"familyNurse", 0, "сестра медична загальної практики - сімейної медицини", "nursing", "", 21, 2, false,
     '2', "3231", 9, 0.98, 19, false, false, false, S::MedicalCollege},
    {"midwife", 0, "акушерка", "", "midwifery", 21, 2, false, '2', "3222", 9, 1.0, 19, false, false, false,
     S::MedicalCollege},
    {"paramedic", 0, "фельдшер", "", "generalMedicine", 21, 2, false, '2', "3221", 9, 0.6, 19, false, false,
     false, S::MedicalCollege},
    {"labAssistant", 0, "лаборант", "", "labMid", 21, 2, false, '2', "3212", 8, 0.95, 19, false, false, false,
     S::MedicalCollege},
    {"dentalMid", 2100, "зубний лікар", "", "dentalMid", 21, 2, false, '2', "3225", 9, 0.7, 19, false, false,
     false, S::MedicalCollege},
    {"juniorNurse", 0, "молодша медична сестра", "", "", 50, 3, false, '3', "5132", 3, 0.9, 18, false, false,
     false, S::Vocational},
    {"housekeeper", 0, "сестра-господиня", "", "", 50, 3, false, '3', "5121", 4, 0.97, 18, false, true, false,
     S::Vocational},
    {"registrar", 0, "реєстратор медичний", "", "", 40, 6, false, '3', "4222", 4, 0.9, 18, false, false,
     false, S::Vocational},
    {"pharmacist", 0, "провізор", "pharmacy", "", 20, 4, false, '1', "2224.2", 12, 0.85, 22, false, false,
     false, S::PharmacyUniversity},
    {"pharmacistMid", 0, "фармацевт", "", "pharmacyMid", 21, 5, false, '2', "3228", 8, 0.9, 19, false, false,
     false, S::PharmacyCollege},
    {"pharmIntern", 4006, "провізор-інтерн", "", "pharmacy", 20, 4, false, '1', "2224.2", 9, 0.8, 22, false,
     false, true, S::PharmacyUniversity},
    {"chiefAccountant", 201, "головний бухгалтер", "", "", 1, 6, true, '1', "1231", 16, 0.85, 22, false, true,
     false, S::University},
    {"accountant", 0, "бухгалтер", "", "", 9, 6, false, '1', "2411.2", 10, 0.9, 21, false, false, false,
     S::University},
    {"economist", 0, "економіст", "", "", 9, 6, false, '1', "2441.2", 11, 0.8, 22, false, false, false,
     S::University},
    {"lawyer", 0, "юрисконсульт", "", "", 9, 6, false, '1', "2429", 11, 0.55, 22, false, true, false,
     S::University},
    {"hrHead", 0, "начальник відділу кадрів", "", "", 1, 6, true, '1', "1232", 13, 0.85, 22, false, true,
     false, S::University},
    {"hrInspector", 0, "інспектор з кадрів", "", "", 40, 6, false, '3', "3423", 7, 0.9, 19, false, false,
     false, S::Vocational},
    {"programmer", 0, "інженер-програміст", "", "", 11, 6, false, '1', "2132.2", 11, 0.2, 22, false, true,
     false, S::University},
    {"driver", 6017, "водій автотранспортних засобів", "", "", 70, 6, false, '3', "8322", 5, 0.03, 19, false,
     false, false, S::Vocational},
    {"ambulanceDriver", 6147, "водій санітарного автомобіля", "", "", 70, 6, false, '3', "8322", 6, 0.03, 19,
     false, false, false, S::Vocational},
    {"electrician", 0, "електромонтер з ремонту та обслуговування електроустаткування", "", "", 70, 6, false,
     '3', "7241", 5, 0.05, 18, false, false, false, S::Vocational},
    {"cook", 0, "кухар", "", "", 50, 6, false, '3', "5122", 4, 0.85, 18, false, false, false, S::Vocational},
    {"cleaner", 0, "прибиральник службових приміщень", "", "", 90, 6, false, '3', "9132", 1, 0.85, 18, false,
     false, false, S::Vocational},
    {"watchman", 0, "сторож", "", "", 90, 6, false, '3', "9152", 1, 0.2, 18, false, false, false,
     S::Vocational},
};

QString rivenText(char r) {
    switch (r) {
    case '1':
        return QStringLiteral("вища");
    case '2':
        return QStringLiteral("середня спеціальна");
    default:
        return QStringLiteral("-");
    }
}

// The next locally made code of a coded table: the installation prefix followed by four digits.
class LocalCodes {
public:
    LocalCodes(db::Database& db, db::Transaction& tr, int prefix) : m_db(db), m_tr(tr), m_prefix(prefix) {}
    // `where` narrows the table to one parent key (already bound by `params`).
    int next(const QString& table, const QString& column, const QString& where = {},
             const QList<QPair<QString, QVariant>>& params = {}) {
        const QString key = table + u'|' + where + u'|';
        QString k = key;
        for (const auto& p : params)
            k += p.second.toString() + u',';
        auto it = m_last.find(k);
        if (it == m_last.end()) {
            const qint64 lo = qint64(m_prefix) * 10000;
            QString sql =
                QStringLiteral("select max(%1) from %2 where %1 > :lo and %1 < :hi").arg(column, table);
            if (!where.isEmpty())
                sql += QStringLiteral(" and ") + where;
            QList<QPair<QString, QVariant>> all = params;
            all.append({QStringLiteral("lo"), lo});
            all.append({QStringLiteral("hi"), lo + 10000});
            const QVariant v = scalar(m_db, m_tr, sql, all);
            it = m_last.insert(k, v.isValid() ? v.toInt() : int(lo));
        }
        if (*it % 10000 == 9999)
            throw db::DbError(
                QStringLiteral("Вичерпано коди довідника %1 для префікса %2").arg(table).arg(m_prefix));
        return ++*it;
    }

private:
    db::Database& m_db;
    db::Transaction& m_tr;
    int m_prefix;
    QHash<QString, int> m_last;
};

// The next system code (below 10000) of a dictionary under one parent key.
int nextSystemCode(db::Database& db, db::Transaction& tr, const QString& table, const QString& column,
                   const QString& where, const QList<QPair<QString, QVariant>>& params) {
    const QVariant v = scalar(
        db, tr, QStringLiteral("select max(%1) from %2 where %1 < 10000 and %3").arg(column, table, where),
        params);
    return v.isValid() ? v.toInt() + 1 : 1;
}

QVariant codeByName(db::Database& db, db::Transaction& tr, const QString& table, const QString& column,
                    const QString& name, const QString& where = {},
                    const QList<QPair<QString, QVariant>>& params = {}) {
    QString sql = QStringLiteral("select first 1 %1 from %2 where nazva = :nazva").arg(column, table);
    if (!where.isEmpty())
        sql += QStringLiteral(" and ") + where;
    sql += QStringLiteral(" order by %1").arg(column);
    QList<QPair<QString, QVariant>> all = params;
    all.append({QStringLiteral("nazva"), name});
    return scalar(db, tr, sql, all);
}

} // namespace

const PostInfo& Catalog::post(const QString& role) const {
    const auto it = postIndex.constFind(role);
    if (it == postIndex.cend())
        throw std::logic_error("unknown post role: " + role.toStdString());
    return posts[size_t(*it)];
}

int Catalog::speciality(const QString& role) const {
    if (role.isEmpty())
        return 0;
    const auto it = specByRole.constFind(role);
    if (it == specByRole.cend())
        throw std::logic_error("unknown speciality role: " + role.toStdString());
    return *it;
}

QString Catalog::orderKindName(int group, int type, int kind) const {
    const auto it = orderKinds.find({group, type, kind});
    return it == orderKinds.end() ? QString() : it->second;
}

bool Catalog::hasOrderKind(int group, int type, int kind) const {
    return orderKinds.find({group, type, kind}) != orderKinds.end();
}

void loadCatalog(db::Database& db, db::Transaction& tr, Catalog& cat, const QDate& holidaysFrom,
                 const QDate& holidaysTo) {
    auto names = [&](const QString& table, QMap<int, QString>& out,
                     const QString& nameColumn = QStringLiteral("nazva")) {
        eachRow(db, tr, QStringLiteral("select %1_id, %2 from %1").arg(table, nameColumn),
                [&](Query& q) { out.insert(q.value(0).toInt(), q.value(1).toString()); });
    };
    names(QStringLiteral("dic_oblast"), cat.regionNames);
    names(QStringLiteral("dic_tip_sumis"), cat.tipSumisNames);
    eachRow(db, tr, QStringLiteral("select dic_tip_sumis_id, koef from dic_tip_sumis"),
            [&](Query& q) { cat.tipSumisKoef.insert(q.value(0).toInt(), toNumber(q.value(1))); });
    names(QStringLiteral("dic_med_prac"), cat.medPracNames);
    names(QStringLiteral("dic_tip_prac"), cat.tipPracNames);
    names(QStringLiteral("dic_spec"), cat.specNames);
    names(QStringLiteral("dic_kateg"), cat.katNames);
    eachRow(db, tr, QStringLiteral("select dic_tarif_id, oklad from dic_tarif"),
            [&](Query& q) { cat.tariff.insert(q.value(0).toInt(), qRound64(toNumber(q.value(1)) * 100)); });
    eachRow(db, tr, QStringLiteral("select dic_vidpustka_vid_id, dni, nazva, holiday from dic_vidpustka_vid"),
            [&](Query& q) {
                cat.vacationDays.insert(q.value(0).toInt(), q.value(1).toInt());
                cat.vacationNames.insert(q.value(0).toInt(), q.value(2).toString());
                if (q.value(3).toString().trimmed() == QStringLiteral("так"))
                    cat.vacationHolidays.insert(q.value(0).toInt());
            });
    eachRow(db, tr, QStringLiteral("select dic_gr_nakaz_id, skor from dic_gr_nakaz"), [&](Query& q) {
        cat.orderGroupAbbrev.insert(q.value(0).toInt(), q.value(1).toString().trimmed());
    });
    names(QStringLiteral("dic_a_organ"), cat.organNames);
    names(QStringLiteral("dic_vid_pidg"), cat.trainingNames);
    names(QStringLiteral("dic_prohodg"), cat.placeNames);
    names(QStringLiteral("dic_tip_zakladu"), cat.tipZakladuNames);
    names(QStringLiteral("dic_tip_ustan"), cat.tipUstanNames);
    names(QStringLiteral("dic_tip_podrazd"), cat.tipPodrazdNames);
    names(QStringLiteral("dic_tip_podrazd20"), cat.tipPodrazd20Names);
    names(QStringLiteral("dic_nach"), cat.nachNames);
    names(QStringLiteral("dic_tip_street"), cat.streetTypeNames);
    names(QStringLiteral("dic_subordinate"), cat.subordinateNames);
    names(QStringLiteral("dic_legal_form"), cat.legalFormNames);
    names(QStringLiteral("dic_pidstava"), cat.pidstavaNames);
    eachRow(db, tr, QStringLiteral("select dic_kzot_id, nazva, vidom_rob from dic_kzot"), [&](Query& q) {
        cat.kzotArticle.insert(q.value(0).toInt(), q.value(1).toString());
        cat.kzotEntry.insert(q.value(0).toInt(), q.value(2).toString());
    });
    eachRow(db, tr, QStringLiteral("select dic_rod_stan_id, nazva, sex from dic_rod_stan"), [&](Query& q) {
        const QString sex = q.value(2).toString().trimmed();
        if (sex == sexText(Sex::Male))
            cat.maritalMale.insert(q.value(0).toInt(), q.value(1).toString());
        else if (sex == sexText(Sex::Female))
            cat.maritalFemale.insert(q.value(0).toInt(), q.value(1).toString());
    });
    eachRow(db, tr, QStringLiteral("select dic_work_type_id from dic_work_type"),
            [&](Query& q) { cat.workTypes.insert(q.value(0).toInt()); });
    eachRow(db, tr, QStringLiteral("select dic_stan_zapisi_id from dic_stan_zapisi"),
            [&](Query& q) { cat.statuses.insert(q.value(0).toInt()); });
    auto ids = [&](const QString& table, QSet<int>& out) {
        eachRow(db, tr, QStringLiteral("select %1_id from %1").arg(table),
                [&](Query& q) { out.insert(q.value(0).toInt()); });
    };
    ids(QStringLiteral("dic_gitlo"), cat.gitlo);
    ids(QStringLiteral("dic_diplom"), cat.diplomas);
    ids(QStringLiteral("dic_riven_osvit"), cat.educationLevels);
    ids(QStringLiteral("dic_shkidl"), cat.shkidl);
    ids(QStringLiteral("dic_chlen_rod"), cat.familyKinds);
    ids(QStringLiteral("dic_invalidnist"), cat.invalidity);
    ids(QStringLiteral("dic_mova"), cat.languages);
    ids(QStringLiteral("dic_poch_zvan"), cat.awards);
    ids(QStringLiteral("dic_vchen_stup"), cat.scienceRanks);
    ids(QStringLiteral("dic_vid_nauk"), cat.sciences);
    ids(QStringLiteral("dic_akred"), cat.accreditors);

    // Public holidays: a day and month that repeat every year within the row's validity (both
    // bounds exclusive); only holidays before 24.02.2022 lengthen a vacation.
    const QDate holidaysEnd(2022, 2, 24);
    eachRow(db, tr, QStringLiteral("select svyata_date, die_from, die_to from dic_svyata"), [&](Query& q) {
        const QDate day = q.value(0).toDate();
        const QDate after = q.value(1).toDate(), before = q.value(2).toDate();
        if (!day.isValid())
            return;
        for (int y = holidaysFrom.year(); y <= holidaysTo.year(); ++y) {
            const QDate d(y, day.month(), day.day());
            if (!d.isValid() || d >= holidaysEnd || (after.isValid() && d <= after) ||
                (before.isValid() && d >= before))
                continue;
            cat.holidays.insert(d.toJulianDay());
        }
    });
    eachRow(
        db, tr,
        QStringLiteral("select dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, nazva from dic_tip_dogov"),
        [&](Query& q) {
            cat.orderKinds[{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()}] =
                q.value(3).toString();
        });
    QStringList shortNames;
    eachRow(db, tr,
            QStringLiteral(
                "select shortname from dic_experience_type where mark = 1 order by dic_experience_type_id"),
            [&](Query& q) { shortNames.append(q.value(0).toString().trimmed()); });
    cat.experienceShortNames = shortNames.join(QStringLiteral(", "));

    // The rows with fixed roles that the demo cannot do without.
    QStringList missing;
    auto need = [&](bool ok, const QString& what) {
        if (!ok)
            missing.append(what);
    };
    for (int s : {0, 1, 4, 6, 9})
        need(cat.statuses.contains(s), QStringLiteral("DIC_STAN_ZAPISI %1").arg(s));
    for (int k : {0, 1, 2, 3})
        need(cat.tipSumisKoef.contains(k), QStringLiteral("DIC_TIP_SUMIS %1").arg(k));
    for (int m = 1; m <= 6; ++m)
        need(cat.medPracNames.contains(m), QStringLiteral("DIC_MED_PRAC %1").arg(m));
    for (int k : {1, 2, 3, 4, 6})
        need(cat.katNames.contains(k), QStringLiteral("DIC_KATEG %1").arg(k));
    for (int v : {1, 50, 51})
        need(cat.vacationDays.contains(v), QStringLiteral("DIC_VIDPUSTKA_VID %1").arg(v));
    for (int g : {1, 2})
        need(cat.orderGroupAbbrev.contains(g), QStringLiteral("DIC_GR_NAKAZ %1").arg(g));
    need(!cat.tariff.isEmpty(), QStringLiteral("DIC_TARIF"));
    need(!cat.regionNames.isEmpty(), QStringLiteral("DIC_OBLAST"));
    if (!missing.isEmpty())
        throw db::DbError(
            QStringLiteral("У базі відсутні довідникові записи, потрібні для демонстраційних даних: %1")
                .arg(missing.join(QStringLiteral(", "))));
}

void extendCatalog(db::Database& db, BulkWriter& w, Catalog& cat, Random& rnd, int regionCount) {
    db::Transaction& tr = w.transaction();

    // Regions: those of the database that the demo has places for.
    std::vector<RegionPlaces> candidates;
    for (const RegionPlaces& r : knownRegions())
        if (cat.regionNames.contains(r.regionId))
            candidates.push_back(r);
    if (candidates.empty())
        throw db::DbError(
            QStringLiteral("У довіднику областей немає області, для якої є демонстраційні дані"));
    while (int(cat.regions.size()) < regionCount && !candidates.empty()) {
        const int i = rnd.range(0, int(candidates.size()) - 1);
        Region reg;
        reg.id = candidates[size_t(i)].regionId;
        reg.name = cat.regionNames.value(reg.id);
        reg.places = candidates[size_t(i)];
        candidates.erase(candidates.begin() + i);
        const QVariant maxNom =
            scalar(db, tr, QStringLiteral("select max(nom_ustan) from reg_ustan where dic_oblast_id = :r"),
                   {{QStringLiteral("r"), reg.id}});
        reg.nextInstitution = maxNom.isValid() ? maxNom.toInt() + 1 : 1;
        cat.regions.push_back(reg);
    }

    // The installation code prefix: kept when set, else that of the first demo institution.
    {
        Query q(db, tr);
        q.prepare(QStringLiteral("select pa_obl, pa_nom_u from prg_tuning where prg_tuning_id = 0"));
        q.execute();
        QVariant obl, nom;
        if (q.next()) {
            obl = q.value(0);
            nom = q.value(1);
        }
        q.close();
        if (!obl.isValid() || !nom.isValid()) {
            obl = cat.regions.front().id;
            nom = cat.regions.front().nextInstitution;
            Query up(db, tr);
            up.prepare(QStringLiteral("update or insert into prg_tuning (prg_tuning_id, pa_obl, pa_nom_u) "
                                      "values (0, :obl, :nom) matching (prg_tuning_id)"));
            up.setParam(QStringLiteral("obl"), obl);
            up.setParam(QStringLiteral("nom"), nom);
            up.execute();
        }
        QString o = QString::number(obl.toInt());
        if (o.size() == 1)
            o.prepend(u'9');
        cat.prefix = (o + QStringLiteral("%1").arg(nom.toInt() % 1000, 3, 10, QLatin1Char('0'))).toInt();
    }
    LocalCodes codes(db, tr, cat.prefix);

    // Specialities.
    TableInserter& specialities = w.table(QStringLiteral("DIC_SPEC"));
    for (const SpecDef& s : kSpecs) {
        int id = 0;
        if (s.seeded && cat.specNames.contains(s.seeded))
            id = s.seeded;
        else {
            const QVariant existing =
                codeByName(db, tr, QStringLiteral("dic_spec"), QStringLiteral("dic_spec_id"), u(s.name));
            if (existing.isValid())
                id = existing.toInt();
            else {
                id = codes.next(QStringLiteral("dic_spec"), QStringLiteral("dic_spec_id"));
                specialities.set("DIC_SPEC_ID", id)
                    .set("NAZVA", u(s.name))
                    .set("DIC_MED_PRAC_ID", s.medPrac)
                    .insert();
                cat.specNames.insert(id, u(s.name));
            }
        }
        cat.specByRole.insert(u(s.role), id);
    }

    // Posts.
    TableInserter& posts = w.table(QStringLiteral("DIC_DOLGNOST"));
    Query seeded(db, tr);
    seeded.prepare(QStringLiteral("select nazva, dic_spec_id, dic_tip_prac_id, dic_med_prac_id, k_sklad "
                                  "from dic_dolgnost where k4_prof = :code"));
    for (const PostDef& d : kPosts) {
        PostInfo p;
        p.role = u(d.role);
        p.name = u(d.name);
        p.specId = cat.speciality(u(d.speciality));
        p.personalSpec = cat.speciality(u(d.personalSpec));
        p.tipPrac = d.tipPrac;
        p.medPrac = d.medPrac;
        p.kSklad = d.manager ? QStringLiteral("керівник") : QStringLiteral("-");
        p.rivenBase = QLatin1Char(d.riven);
        p.grade = d.grade;
        p.female = d.female;
        p.careerAge = d.careerAge;
        p.head = d.head;
        p.unique = d.unique;
        p.intern = d.intern;
        p.schooling = d.schooling;
        bool found = false;
        if (d.seeded) {
            seeded.setParam(QStringLiteral("code"), d.seeded);
            seeded.execute();
            if (seeded.next()) { // the seeded row decides what it says
                found = true;
                p.code = d.seeded;
                p.name = seeded.value(0).toString();
                p.specId = seeded.value(1).toInt();
                if (seeded.value(2).isValid())
                    p.tipPrac = seeded.value(2).toInt();
                if (seeded.value(3).isValid())
                    p.medPrac = seeded.value(3).toInt();
                if (seeded.value(4).isValid())
                    p.kSklad = seeded.value(4).toString().trimmed();
            }
            seeded.close();
        }
        if (!found) {
            const QVariant existing =
                codeByName(db, tr, QStringLiteral("dic_dolgnost"), QStringLiteral("k4_prof"), p.name);
            if (existing.isValid()) {
                p.code = existing.toInt();
            } else {
                p.code = codes.next(QStringLiteral("dic_dolgnost"), QStringLiteral("k4_prof"));
                posts.set("K4_PROF", p.code)
                    .set("NAZVA", p.name)
                    .set("DIC_SPEC_ID", p.specId)
                    .set("DIC_TIP_PRAC_ID", p.tipPrac)
                    .set("DIC_MED_PRAC_ID", p.medPrac)
                    .set("ZKPPTR", u(d.zkpptr))
                    .set("DIC_TARIF_ID", cat.tariff.contains(p.grade) ? QVariant(p.grade) : QVariant())
                    .set("MED_NOT", p.medPrac <= 5 ? QStringLiteral("медична") : QStringLiteral("немедична"))
                    .set("RIVEN_BASE", rivenText(d.riven))
                    .set("K_SKLAD", p.kSklad)
                    .insert();
            }
        }
        if (!cat.tipPracNames.contains(p.tipPrac))
            p.tipPrac = 0;
        cat.postIndex.insert(p.role, int(cat.posts.size()));
        cat.posts.push_back(p);
    }

    // Districts, settlements, groups and territories of every region.
    TableInserter& districts = w.table(QStringLiteral("DIC_RAYON_USTAN"));
    TableInserter& settlements = w.table(QStringLiteral("DIC_NAS_PUNKT"));
    TableInserter& groups = w.table(QStringLiteral("DIC_GRUPPA"));
    TableInserter& territories = w.table(QStringLiteral("DIC_TERRITORIY"));
    for (Region& reg : cat.regions) {
        const QList<QPair<QString, QVariant>> inRegion = {{QStringLiteral("r"), reg.id}};
        auto district = [&](const QString& name, int kind) {
            const QVariant v =
                codeByName(db, tr, QStringLiteral("dic_rayon_ustan"), QStringLiteral("dic_rayon_ustan_id"),
                           name, QStringLiteral("dic_oblast_id = :r"), inRegion);
            if (v.isValid())
                return v.toInt();
            const int id = codes.next(QStringLiteral("dic_rayon_ustan"), QStringLiteral("dic_rayon_ustan_id"),
                                      QStringLiteral("dic_oblast_id = :r"), inRegion);
            districts.set("DIC_OBLAST_ID", reg.id)
                .set("DIC_RAYON_USTAN_ID", id)
                .set("NAZVA", name)
                .set("PRIZNAK", kind)
                .insert();
            return id;
        };
        auto settlement = [&](int districtId, const QString& name, bool town) {
            const QList<QPair<QString, QVariant>> inDistrict = {{QStringLiteral("r"), reg.id},
                                                                {QStringLiteral("d"), districtId}};
            const QString where = QStringLiteral("dic_oblast_id = :r and dic_rayon_ustan_id = :d");
            const QVariant v = codeByName(db, tr, QStringLiteral("dic_nas_punkt"),
                                          QStringLiteral("dic_nas_punkt_id"), name, where, inDistrict);
            if (v.isValid())
                return v.toInt();
            const int id = codes.next(QStringLiteral("dic_nas_punkt"), QStringLiteral("dic_nas_punkt_id"),
                                      where, inDistrict);
            settlements.set("DIC_OBLAST_ID", reg.id)
                .set("DIC_RAYON_USTAN_ID", districtId)
                .set("DIC_NAS_PUNKT_ID", id)
                .set("NAZVA", name)
                .set("PRIZNAK", town ? QStringLiteral("місто") : QStringLiteral("село"))
                .set("DIC_TIP_NAS_PUNKT_ID", town ? 1 : 2)
                .insert();
            return id;
        };
        reg.centreDistrict = district(QStringLiteral("м. ") + reg.places.centre, 1);
        reg.townDistrict = district(reg.places.district, 0);
        reg.centreId = settlement(reg.centreDistrict, reg.places.centre, true);
        reg.townId = settlement(reg.townDistrict, reg.places.town, true);
        QStringList villages = villageNames();
        for (int i = 0; i < 3 && !villages.isEmpty(); ++i) {
            const QString v = villages.takeAt(rnd.range(0, int(villages.size()) - 1));
            reg.villages.push_back({settlement(reg.townDistrict, v, false), v});
        }

        auto group = [&](const QString& name) {
            const QVariant v =
                codeByName(db, tr, QStringLiteral("dic_gruppa"), QStringLiteral("dic_gruppa_id"), name,
                           QStringLiteral("dic_oblast_id = :r"), inRegion);
            if (v.isValid())
                return v.toInt();
            const int id =
                nextSystemCode(db, tr, QStringLiteral("dic_gruppa"), QStringLiteral("dic_gruppa_id"),
                               QStringLiteral("dic_oblast_id = :r"), inRegion);
            groups.set("DIC_OBLAST_ID", reg.id).set("DIC_GRUPPA_ID", id).set("NAZVA", name).insert();
            return id;
        };
        auto territory = [&](int groupId, const QString& name) {
            const QList<QPair<QString, QVariant>> inGroup = {{QStringLiteral("r"), reg.id},
                                                             {QStringLiteral("g"), groupId}};
            const QString where = QStringLiteral("dic_oblast_id = :r and dic_gruppa_id = :g");
            const QVariant v = codeByName(db, tr, QStringLiteral("dic_territoriy"),
                                          QStringLiteral("dic_territoriy_id"), name, where, inGroup);
            if (v.isValid())
                return v.toInt();
            const int id = nextSystemCode(db, tr, QStringLiteral("dic_territoriy"),
                                          QStringLiteral("dic_territoriy_id"), where, inGroup);
            territories.set("DIC_OBLAST_ID", reg.id)
                .set("DIC_GRUPPA_ID", groupId)
                .set("DIC_TERRITORIY_ID", id)
                .set("NAZVA", name)
                .insert();
            return id;
        };
        reg.groupRegionalName = QStringLiteral("Обласні заклади");
        reg.groupCityName = QStringLiteral("Міські заклади");
        reg.groupDistrictName = QStringLiteral("Районні заклади");
        reg.groupRegional = group(reg.groupRegionalName);
        reg.groupCity = group(reg.groupCityName);
        reg.groupDistrict = group(reg.groupDistrictName);
        reg.terCentreName = QStringLiteral("м. ") + reg.places.centre;
        reg.terDistrictName = reg.places.district;
        reg.terCentreRegional = territory(reg.groupRegional, reg.terCentreName);
        reg.terCentreCity = territory(reg.groupCity, reg.terCentreName);
        reg.terDistrict = territory(reg.groupDistrict, reg.terDistrictName);
    }

    // Elected bodies and their posts (the seeded dictionaries have only "-"): the region's council
    // and the institution's trade-union committee, found by name or made under local codes.
    const auto organ = [&](const QString& name) {
        const QVariant v = codeByName(db, tr, QStringLiteral("dic_vibir_organ"), QStringLiteral("dic_vibir_organ_id"), name);
        if (v.isValid())
            return v.toInt();
        const int id = codes.next(QStringLiteral("dic_vibir_organ"), QStringLiteral("dic_vibir_organ_id"));
        w.table(QStringLiteral("DIC_VIBIR_ORGAN")).set("DIC_VIBIR_ORGAN_ID", id).set("NAZVA", name).insert();
        return id;
    };
    const auto electedPost = [&](const QString& name) {
        const QVariant v = codeByName(db, tr, QStringLiteral("dic_vibir_posada"), QStringLiteral("dic_vibir_posada_id"), name);
        if (v.isValid())
            return v.toInt();
        const int id = codes.next(QStringLiteral("dic_vibir_posada"), QStringLiteral("dic_vibir_posada_id"));
        w.table(QStringLiteral("DIC_VIBIR_POSADA")).set("DIC_VIBIR_POSADA_ID", id).set("NAZVA", name).insert();
        return id;
    };
    for (Region& reg : cat.regions)
        reg.council = organ(reg.name + QStringLiteral(" обласна рада"));
    cat.tradeUnion = organ(QStringLiteral("Профспілковий комітет первинної профспілкової організації закладу"));
    cat.deputy = electedPost(QStringLiteral("депутат"));
    cat.unionChair = electedPost(QStringLiteral("голова профспілкового комітету"));
    cat.unionMember = electedPost(QStringLiteral("член профспілкового комітету"));
}

} // namespace vc::demo
