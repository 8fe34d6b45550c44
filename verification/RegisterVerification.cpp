#include "verification/RegisterVerification.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "verification/WorkerVerifier.h"

#include <QCoreApplication>

#include <cmath>

namespace vc {

namespace {

QList<QVariantMap> readRows(db::Query& q) {
    QList<QVariantMap> rows;
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row.insert(q.field(i).name.toUpper(), q.value(i));
        rows.append(row);
    }
    q.close();
    return rows;
}

QList<QVariantMap> select(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    db::Query q(database, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        if (q.hasParam(it.key()))
            q.setParam(it.key(), it.value());
    q.execute();
    return readRows(q);
}

void exec(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    db::Query q(database, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        if (q.hasParam(it.key()))
            q.setParam(it.key(), it.value());
    q.execute();
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

double num(const QVariant& v) {
    if (isNull(v))
        return 0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

// Rounded to two decimals, half away from zero, as whole hundredths.
qint64 cents(double v) { return qint64(std::llround(v * 100.0)); }

QString rateText(double v) { return QString::number(double(cents(v)) / 100.0, 'g', 12); }

QString valueText(const QVariant& v) {
    if (isNull(v))
        return {};
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return rateText(v.value<db::Decimal>().toDouble());
    if (v.metaType().id() == QMetaType::Double)
        return rateText(v.toDouble());
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

QString str(const QVariantMap& row, const char* column) { return valueText(row.value(QLatin1String(column))); }
int integer(const QVariantMap& row, const char* column) { return row.value(QLatin1String(column)).toInt(); }
QDate date(const QVariantMap& row, const char* column) {
    const QVariant v = row.value(QLatin1String(column));
    return isNull(v) ? QDate() : (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate());
}

TInstitutionKey institutionOf(const QVariantMap& row) {
    return {integer(row, "DIC_OBLAST_ID"), integer(row, "GRUPPA"), integer(row, "TERRITORIY"), integer(row, "NOM_USTAN")};
}

QVariantMap institutionParams(const TInstitutionKey& k) {
    return {{QStringLiteral("r"), k.Region}, {QStringLiteral("g"), k.Group}, {QStringLiteral("t"), k.Territory},
            {QStringLiteral("n"), k.Institution}};
}

QString keyCondition(const QString& prefix) {
    return QStringLiteral("%1dic_oblast_id = :r and %1gruppa = :g and %1territoriy = :t and %1nom_ustan = :n").arg(prefix);
}

QString workerRecord(const QVariantMap& row) {
    return TVerifyResult::RecordKey(integer(row, "DIC_OBLAST_ID"), integer(row, "GRUPPA"), integer(row, "TERRITORIY"),
                                    integer(row, "NOM_USTAN"), integer(row, "REG_KADR_PD_ID"));
}

QString staffRecord(const QVariantMap& row) {
    return TVerifyResult::RecordKey(integer(row, "DIC_OBLAST_ID"), integer(row, "GRUPPA"), integer(row, "TERRITORIY"),
                                    integer(row, "NOM_USTAN"), integer(row, "REG_SHTAT_ID"));
}

// Whole calendar months added, the day clipped to the month's length.
QDate plusMonths(const QDate& d, int months) { return d.addMonths(months); }

bool isInternCode(const QVariant& k4) {
    const QString code = valueText(k4);
    return code == QLatin1String("1035") || code == QLatin1String("4006");
}

// Specialities of other staff counted with doctors.
bool isDoctorLikeSpec(int spec) { return spec == 800 || spec == 802 || (spec >= 805 && spec <= 812); }

// The specialities an attestation may carry for a post's speciality (the internship ones count).
QList<int> attestationSpecialities(int spec) {
    switch (spec) {
    case 4: return {4, 180};
    case 114: return {114, 181};
    case 73: return {73, 182};
    case 54: return {54, 183};
    case 122: return {122, 184};
    default: return {spec};
    }
}

} // namespace

TRegisterVerification::TRegisterVerification(db::Database& database) : m_db(database) {}

QString TRegisterVerification::scopeCondition(const QString& prefix) const {
    return m_opt.institution ? QStringLiteral(" and ") + keyCondition(prefix) : QString();
}

QVariantMap TRegisterVerification::scopeParams() const {
    return m_opt.institution ? institutionParams(*m_opt.institution) : QVariantMap();
}

bool TRegisterVerification::Failed() const {
    return PersonnelErrors.Failed() || StaffErrors.Failed() ||
           (m_opt.showWarnings && (PersonnelWarnings.Failed() || StaffWarnings.Failed()));
}

void TRegisterVerification::Run(const TRegisterVerifyOptions& options) {
    m_opt = options;
    PersonnelErrors.Clear();
    PersonnelWarnings.Clear();
    StaffErrors.Clear();
    StaffWarnings.Clear();
    m_lines.clear();
    m_changes.clear();
    m_badRules.clear();
    m_workers = m_staffRows = 0;
    db::Transaction tr(m_db);
    tr.start();
    try {
        if (!m_opt.workingDate.isValid()) {
            m_opt.workingDate = GetSystemDate(m_db);
            if (!m_opt.workingDate.isValid())
                m_opt.workingDate = QDate::currentDate();
        }
        m_workerRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_PD"));
        m_postRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_RABOTA"));
        m_staffRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_SHTAT"));
        m_educationRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_OBRAZ"));
        m_qualificationRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_KVAL"));
        if (m_opt.personnel) {
            noteBadRules(m_workerRules);
            noteBadRules(m_postRules);
            noteBadRules(m_educationRules);
            noteBadRules(m_qualificationRules);
            loadDictionaries(tr);
        }
        if (m_opt.staff)
            noteBadRules(m_staffRules);
        // the workers first: their repairs (statuses, posts) come before the rate counters
        if (m_opt.personnel)
            checkPersonnel(tr);
        if (m_opt.staff)
            checkStaff(tr);
        if (m_opt.checkOnly) {
            tr.rollback();
        } else {
            writeAudit(tr);
            tr.commit();
        }
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        m_changes.clear();
        throw;
    }
}

void TRegisterVerification::noteBadRules(const TCheckFieldList& rules) {
    for (const TCheckFields& rule : rules)
        if (!rule.Problem().isEmpty() && !m_badRules.contains(rule.ProblemMessage()))
            m_badRules.append(rule.ProblemMessage());
}

void TRegisterVerification::change(const QString& table, const QString& record, const QString& column,
                                   const QVariant& oldValue, const QVariant& newValue) {
    m_changes.append({table, record, column, valueText(oldValue),
                      newValue.metaType().id() == QMetaType::QString ? newValue.toString() : valueText(newValue)});
}

void TRegisterVerification::addWorker(const QVariantMap& card, int code, const QString& text, bool warning) {
    TVerifyResult& list = warning ? PersonnelWarnings : PersonnelErrors;
    list.Add(integer(card, "DIC_OBLAST_ID"), integer(card, "GRUPPA"), integer(card, "TERRITORIY"), integer(card, "NOM_USTAN"),
             integer(card, "REG_KADR_PD_ID"), code, text);
}

void TRegisterVerification::addStaff(const QVariantMap& row, int code, const QString& text, bool warning) {
    TVerifyResult& list = warning ? StaffWarnings : StaffErrors;
    list.Add(integer(row, "DIC_OBLAST_ID"), integer(row, "GRUPPA"), integer(row, "TERRITORIY"), integer(row, "NOM_USTAN"),
             integer(row, "REG_SHTAT_ID"), code, text);
}

// ---------------------------------------------------------------------------------- personnel

void TRegisterVerification::checkPersonnel(db::Transaction& tr) {
    const QString sql =
        QStringLiteral("select k.*, u.povna_nazva vc_ustan, u.dic_tip_zakladu_id vc_tip_zakladu, st.nazva2 vc_status, m.nazva_short vc_med from reg_kadr_pd k "
                       "join reg_ustan u on (u.dic_oblast_id = k.dic_oblast_id and u.gruppa = k.gruppa and u.territoriy = "
                       "k.territoriy and u.nom_ustan = k.nom_ustan) "
                       "left join dic_stan_zapisi st on st.dic_stan_zapisi_id = k.dic_stan_zapisi_id "
                       "left join dic_med_prac m on m.dic_med_prac_id = k.dic_med_prac_id2 where 1 = 1") +
        scopeCondition(QStringLiteral("k.")) +
        QStringLiteral(" order by k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id");
    // the repairs of each institution come before its workers are checked
    QList<TInstitutionKey> institutions;
    if (m_opt.institution)
        institutions.append(*m_opt.institution);
    else
        for (const QVariantMap& row : select(m_db, tr, QStringLiteral("select distinct dic_oblast_id, gruppa, territoriy, "
                                                                      "nom_ustan from reg_kadr_pd"), {}))
            institutions.append(institutionOf(row));
    for (const TInstitutionKey& key : institutions)
        repairInstitutionPosts(tr, key);

    const QList<QVariantMap> cards = select(m_db, tr, sql, scopeParams());
    for (const QVariantMap& card : cards) {
        ++m_workers;
        checkWorker(tr, card);
    }
    // the protocol, worker by worker
    for (const QVariantMap& card : cards) {
        if (!m_opt.showDismissed && integer(card, "DIC_STAN_ZAPISI_ID") == 9)
            continue;
        const QString key = workerRecord(card);
        auto lines = [&](const TVerifyResult& list, bool warning) {
            for (int code : list.CodesError(key)) {
                TVerifyProtocolLine l;
                l.reg = TVerifyProtocolLine::Personnel;
                l.institution = institutionOf(card);
                l.id = integer(card, "REG_KADR_PD_ID");
                l.institutionName = str(card, "VC_USTAN");
                l.number = str(card, "TAB_NOM");
                l.name = str(card, "FIO");
                l.status = str(card, "VC_STATUS");
                l.medType = str(card, "VC_MED");
                l.code = code;
                l.text = list.MessageLine(key, code);
                l.warning = warning;
                m_lines.append(l);
            }
        };
        lines(PersonnelErrors, false);
        if (m_opt.showWarnings)
            lines(PersonnelWarnings, true);
    }
}

void TRegisterVerification::repairInstitutionPosts(db::Transaction& tr, const TInstitutionKey& key) {
    const QVariantMap p = institutionParams(key);
    // dismissed posts of the institution's workers held on another institution's staff schedule
    const QString foreign = keyCondition(QStringLiteral("r.")) +
                            QStringLiteral(" and r.stan_zapisi = '2' and not (r.org_dic_oblast_id = r.dic_oblast_id and "
                                           "r.org_gruppa = r.gruppa and r.org_territoriy = r.territoriy and r.org_nom_ustan = "
                                           "r.nom_ustan)");
    const QList<QVariantMap> gone =
        select(m_db, tr, QStringLiteral("select r.* from reg_kadr_rabota r where ") + foreign, p);
    for (const QVariantMap& row : gone) {
        change(QStringLiteral("REG_KADR_RABOTA"),
               TVerifyResult::MessageKey(key.Region, key.Group, key.Territory, key.Institution, integer(row, "REG_KADR_PD_ID"),
                                         integer(row, "REG_KADR_RABOTA_ID")),
               QStringLiteral("NAZVA_POS"), row.value(QStringLiteral("NAZVA_POS")), QCoreApplication::translate("TRegisterVerification", "вилучено"));
        QVariantMap k = p;
        k.insert(QStringLiteral("w"), row.value(QStringLiteral("REG_KADR_PD_ID")));
        k.insert(QStringLiteral("id"), row.value(QStringLiteral("REG_KADR_RABOTA_ID")));
        exec(m_db, tr,
             QStringLiteral("delete from reg_kadr_rabota where ") + keyCondition(QString()) +
                 QStringLiteral(" and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :id"),
             k);
    }
    // posts without the worker's personnel number
    const QList<QVariantMap> noNumber = select(
        m_db, tr,
        QStringLiteral("select r.reg_kadr_pd_id, r.reg_kadr_rabota_id, k.tab_nom from reg_kadr_rabota r join reg_kadr_pd k on "
                       "(k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy = r.territoriy and "
                       "k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id) where ") +
            keyCondition(QStringLiteral("r.")) + QStringLiteral(" and r.tab_nom is null and k.tab_nom is not null"),
        p);
    for (const QVariantMap& row : noNumber) {
        change(QStringLiteral("REG_KADR_RABOTA"),
               TVerifyResult::MessageKey(key.Region, key.Group, key.Territory, key.Institution, integer(row, "REG_KADR_PD_ID"),
                                         integer(row, "REG_KADR_RABOTA_ID")),
               QStringLiteral("TAB_NOM"), QVariant(), row.value(QStringLiteral("TAB_NOM")));
        QVariantMap k = p;
        k.insert(QStringLiteral("w"), row.value(QStringLiteral("REG_KADR_PD_ID")));
        k.insert(QStringLiteral("id"), row.value(QStringLiteral("REG_KADR_RABOTA_ID")));
        k.insert(QStringLiteral("tab"), row.value(QStringLiteral("TAB_NOM")));
        exec(m_db, tr,
             QStringLiteral("update reg_kadr_rabota set tab_nom = :tab where ") + keyCondition(QString()) +
                 QStringLiteral(" and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :id"),
             k);
    }
}

void TRegisterVerification::checkWorker(db::Transaction& tr, const QVariantMap& card) {
    // required fields of the card
    QString errors, warnings;
    if (!VerifyCheckFields(m_workerRules, errors, warnings, card)) {
        if (!errors.isEmpty())
            addWorker(card, 69, QStringLiteral(": ") + errors, false);
        if (!warnings.isEmpty())
            addWorker(card, 69, QStringLiteral(": ") + warnings, true);
    }
    const int status = integer(card, "DIC_STAN_ZAPISI_ID");
    if (!date(card, "ZVILN_DATA").isNull() && status != 9)
        addWorker(card, 81, {}, true);
    const QDate hired = date(card, "PRIN_DATE"), form = date(card, "T2_DATE");
    if (m_opt.checkFormDate && hired.isValid() && form.isValid() && (hired > plusMonths(form, 1) || hired < plusMonths(form, -1)))
        addWorker(card, 140, {}, false);
    if (str(card, "PRIN_NAKAZ_NOM").isEmpty() || date(card, "PRIN_NAKAZ_DATA").isNull())
        addWorker(card, 142, {}, false);
    const QDate order = date(card, "PRIN_NAKAZ_DATA");
    if (order.isValid() && hired.isValid() && (order > plusMonths(hired, 1) || order < plusMonths(hired, -1)))
        addWorker(card, 143, {}, true);
    // numbers another working card of the institution has too
    QVariantMap p = institutionParams(institutionOf(card));
    p.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    const QString ident = str(card, "IDENT_KOD");
    if (status != 9 && !ident.isEmpty() && ident != QLatin1String("0")) {
        p.insert(QStringLiteral("v"), card.value(QStringLiteral("IDENT_KOD")));
        if (!select(m_db, tr,
                    QStringLiteral("select first 1 reg_kadr_pd_id from reg_kadr_pd where ") + keyCondition(QString()) +
                        QStringLiteral(" and reg_kadr_pd_id <> :w and ident_kod = :v and dic_stan_zapisi_id <> 9"),
                    p)
                 .isEmpty())
            addWorker(card, 138, {}, false);
    }
    if (!str(card, "TAB_NOM").isEmpty()) {
        p.insert(QStringLiteral("v"), card.value(QStringLiteral("TAB_NOM")));
        if (!select(m_db, tr,
                    QStringLiteral("select first 1 reg_kadr_pd_id from reg_kadr_pd where ") + keyCondition(QString()) +
                        QStringLiteral(" and reg_kadr_pd_id <> :w and tab_nom = :v and dic_stan_zapisi_id <> 9"),
                    p)
                 .isEmpty())
            addWorker(card, 169, {}, false);
    }
    correctWorkerStatus(tr, card);
    checkWorkerPosts(tr, card);
    checkWorkerAttestation(tr, card);
    WorkerFacts facts = workerFacts(tr, card);
    checkWorkerEducation(tr, card, facts);
    checkWorkerQualification(tr, card, facts);
}

void TRegisterVerification::correctWorkerStatus(db::Transaction& tr, const QVariantMap& card) {
    const TWorkerKey key{institutionOf(card), integer(card, "REG_KADR_PD_ID")};
    TNVerifyWorker verifier(m_db, tr);
    verifier.today = m_opt.workingDate;
    if (!verifier.Prepare(key))
        return;
    verifier.WorkerStatus();
    if (!verifier.CorrectStatus())
        return;
    const int before = integer(card, "DIC_STAN_ZAPISI_ID"), after = verifier.SetStatus();
    if (before == after)
        return;
    verifier.NeedCorrectStatus = true;
    verifier.NeedCorrectMainPost = false;
    verifier.Correct();
    change(QStringLiteral("REG_KADR_PD"), workerRecord(card), QStringLiteral("DIC_STAN_ZAPISI_ID"), before, after);
    switch (after) {
    case 9: addWorker(card, date(card, "ZVILN_DATA").isNull() ? 97 : 96, {}, true); break;
    case 6: addWorker(card, 98, {}, true); break;
    case 4: addWorker(card, 99, {}, true); break;
    case 8: addWorker(card, 101, {}, true); break;
    case 5: addWorker(card, 205, {}, true); break;
    case 1: addWorker(card, 22, {}, true); break;
    default: addWorker(card, 24, {}, true); break;
    }
}

void TRegisterVerification::checkWorkerPosts(db::Transaction& tr, const QVariantMap& card) {
    QVariantMap p = institutionParams(institutionOf(card));
    p.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    const QList<QVariantMap> posts =
        select(m_db, tr,
               QStringLiteral("select r.*, s.k4_prof vc_k4_prof from reg_kadr_rabota r left join reg_shtat s on "
                              "(s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = "
                              "r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) where ") +
                   keyCondition(QStringLiteral("r.")) +
                   QStringLiteral(" and r.reg_kadr_pd_id = :w and r.stan_zapisi <> '2' order by r.reg_kadr_rabota_id"),
               p);
    const int status = integer(card, "DIC_STAN_ZAPISI_ID");
    bool fieldsFailed = false, f80 = false, f141 = false, f132 = false, f133 = false, f134 = false, anyWorking = false;
    QString postErrors, postWarnings;
    double sums[4] = {0, 0, 0, 0};
    for (const QVariantMap& post : posts) {
        if (!fieldsFailed) {
            QString e, w;
            if (!VerifyCheckFields(m_postRules, e, w, post)) {
                fieldsFailed = true;
                postErrors = e;
                postWarnings = w;
            }
        }
        const int state = integer(post, "STAN_ZAPISI");
        if (state == 1 || state == 3)
            anyWorking = true;
        if (isNull(post.value(QStringLiteral("ORG_DIC_OBLAST_ID"))) || isNull(post.value(QStringLiteral("ORG_NOM_USTAN"))) ||
            isNull(post.value(QStringLiteral("REG_SHTAT_ID")))) {
            addWorker(card, 28, {}, false);
        } else {
            const double rate = num(post.value(QStringLiteral("STAVKA")));
            if (cents(rate) == 0 && !isInternCode(post.value(QStringLiteral("VC_K4_PROF"))))
                addWorker(card, 38, {}, false);
            if (str(post, "ZA_OSN") == QStringLiteral("так") && str(post, "POSTIYNO") != QStringLiteral("тимчасово"))
                addWorker(card, 82, {}, false);
            if (state == 1) {
                const int kind = qBound(0, integer(post, "DIC_TIP_SUMIS_ID"), 3);
                sums[kind] += rate;
            }
            const QDate on = date(post, "PRIYIOM_DATE_ON"), off = date(post, "PRIYIOM_DATE_OFF"), term = date(post, "TEMP_DATE");
            if (on.isValid() && off.isValid() && off <= on)
                f80 = true;
            if (on.isValid() && date(card, "PRIN_DATE").isValid() && on < date(card, "PRIN_DATE"))
                f141 = true;
            const QString kindOfTerm = str(post, "POSTIYNO");
            if (kindOfTerm == QStringLiteral("тимчасово") && term.isValid() && on.isValid() && term < on)
                f132 = true;
            if (kindOfTerm == QStringLiteral("контракт") && term.isValid() && on.isValid() && term < on)
                f133 = true;
            if (kindOfTerm == QStringLiteral("контракт") && integer(post, "DIC_TIP_SUMIS_ID") != 0)
                f134 = true;
        }
        if (!date(post, "PRIYIOM_DATE_OFF").isNull())
            addWorker(card, 89, {}, false);
    }
    if (f80)
        addWorker(card, 80, {}, false);
    if (f141)
        addWorker(card, 141, {}, false);
    if (f132)
        addWorker(card, 132, {}, false);
    if (f133)
        addWorker(card, 133, {}, false);
    if (f134)
        addWorker(card, 134, {}, false);
    if (cents(sums[0]) > 100)
        addWorker(card, 31, {}, false);
    if (cents(sums[1]) > 150)
        addWorker(card, 32, {}, false);
    if (cents(sums[2]) > 50)
        addWorker(card, 33, {}, false);
    if (cents(sums[3]) > 50)
        addWorker(card, 34, {}, false);
    if (fieldsFailed) {
        if (!postErrors.isEmpty())
            addWorker(card, 72, QStringLiteral(": ") + postErrors, false);
        if (!postWarnings.isEmpty())
            addWorker(card, 72, QStringLiteral(": ") + postWarnings, true);
    }
    const int now = integer(card, "DIC_STAN_ZAPISI_ID");
    if (status != 8 && status != 9 && now != 8 && now != 9 && !anyWorking && !posts.isEmpty())
        addWorker(card, 36, {}, false);
}

void TRegisterVerification::correctAttestationTerms(db::Transaction& tr, const QVariantMap& card) {
    QVariantMap p = institutionParams(institutionOf(card));
    p.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    const QList<QVariantMap> rows = select(
        m_db, tr,
        QStringLiteral("select a.reg_kadr_attest_id, a.dic_spec_id, a.kategoriya_tip, a.attest_nakaz_date, a.termin_date_to, "
                       "s.dic_med_prac_id vc_spec_type from reg_kadr_attest a left join dic_spec s on s.dic_spec_id = "
                       "a.dic_spec_id where ") +
            keyCondition(QStringLiteral("a.")) + QStringLiteral(" and a.reg_kadr_pd_id = :w order by a.reg_kadr_attest_id"),
        p);
    for (const QVariantMap& a : rows) {
        const int spec = integer(a, "DIC_SPEC_ID");
        const int rc = spec > 0 ? integer(a, "VC_SPEC_TYPE") : -1;
        const QString kind = str(a, "KATEGORIYA_TIP");
        const QDate order = date(a, "ATTEST_NAKAZ_DATE");
        if (!(rc == 1 || rc == 2 || rc == 4 || rc == 5 || (rc == 6 && isDoctorLikeSpec(spec))) || !order.isValid() ||
            (kind != QStringLiteral("присвоєна") && kind != QStringLiteral("підтверджена")))
            continue;
        // the term of an attestation ends the day before the fifth anniversary of its order
        const QDate term = order.addYears(5).addDays(-1);
        if (date(a, "TERMIN_DATE_TO") == term)
            continue;
        TSettings* settings = TSettings::GetInstance();
        if (!settings || !settings->boolValue(TIniSetting::isCalculateAttestTerm)) {
            addWorker(card, 44, {}, false);
            continue;
        }
        change(QStringLiteral("REG_KADR_ATTEST"),
               TVerifyResult::MessageKey(integer(card, "DIC_OBLAST_ID"), integer(card, "GRUPPA"), integer(card, "TERRITORIY"),
                                         integer(card, "NOM_USTAN"), integer(card, "REG_KADR_PD_ID"),
                                         integer(a, "REG_KADR_ATTEST_ID")),
               QStringLiteral("TERMIN_DATE_TO"), a.value(QStringLiteral("TERMIN_DATE_TO")), term);
        QVariantMap u = p;
        u.insert(QStringLiteral("id"), a.value(QStringLiteral("REG_KADR_ATTEST_ID")));
        u.insert(QStringLiteral("todate"), term);
        exec(m_db, tr,
             QStringLiteral("update reg_kadr_attest set termin_date_to = :todate where ") + keyCondition(QString()) +
                 QStringLiteral(" and reg_kadr_pd_id = :w and reg_kadr_attest_id = :id"),
             u);
    }
}

void TRegisterVerification::checkWorkerAttestation(db::Transaction& tr, const QVariantMap& card) {
    correctAttestationTerms(tr, card);
    const int type = integer(card, "DIC_MED_PRAC_ID2");
    const int status = integer(card, "DIC_STAN_ZAPISI_ID");
    if ((type != 1 && type != 4) || status == 8 || status == 9)
        return;
    QVariantMap p = institutionParams(institutionOf(card));
    p.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    // the main post and its staff position
    const QList<QVariantMap> main = select(
        m_db, tr,
        QStringLiteral("select first 1 r.nazva_pos, s.dic_spec_id, s.k4_prof from reg_kadr_rabota r join reg_shtat s on "
                       "(s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy "
                       "and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) where ") +
            keyCondition(QStringLiteral("r.")) +
            QStringLiteral(" and r.reg_kadr_pd_id = :w and r.noviy = 'так' and r.stan_zapisi <> '2' and r.dic_tip_sumis_id "
                           "in (0, 1) and r.org_dic_oblast_id = r.dic_oblast_id and r.org_gruppa = r.gruppa and "
                           "r.org_territoriy = r.territoriy and r.org_nom_ustan = r.nom_ustan order by r.stan_zapisi, "
                           "r.dic_tip_sumis_id"),
        p);
    if (!main.isEmpty() && isInternCode(main.front().value(QStringLiteral("K4_PROF"))))
        return; // interns are attested after the internship
    const QList<QVariantMap> attestations =
        select(m_db, tr,
               QStringLiteral("select dic_spec_id, termin_date_to from reg_kadr_attest where ") + keyCondition(QString()) +
                   QStringLiteral(" and reg_kadr_pd_id = :w"),
               p);
    if (attestations.isEmpty()) {
        addWorker(card, 186, {}, false);
        return;
    }
    if (main.isEmpty())
        return;
    const int spec = integer(main.front(), "DIC_SPEC_ID");
    if (spec <= 0)
        return;
    const QList<int> specs = attestationSpecialities(spec);
    const QString postName = str(main.front(), "NAZVA_POS");
    const QString suffix = postName.isEmpty() ? QString() : QStringLiteral(" (") + postName + QLatin1Char(')');
    const bool external = status == 1;
    bool any = false, valid = false;
    for (const QVariantMap& a : attestations) {
        if (!specs.contains(integer(a, "DIC_SPEC_ID")))
            continue;
        any = true;
        const QDate to = date(a, "TERMIN_DATE_TO");
        if (to.isValid() && to >= m_opt.workingDate)
            valid = true;
    }
    if (!any)
        addWorker(card, 191,
                  (external ? QCoreApplication::translate("TRegisterVerification", "Відсутня атестація за спеціальністю посади")
                            : QCoreApplication::translate("TRegisterVerification", "Відсутня атестація за спеціальністю основної посади")) +
                      suffix,
                  true);
    else if (!valid && status != 4 && status != 5 && status != 6)
        addWorker(card, 192,
                  (external ? QCoreApplication::translate("TRegisterVerification", "Відсутня діюча атестація за спеціальністю посади")
                            : QCoreApplication::translate("TRegisterVerification", "Відсутня діюча атестація за спеціальністю основної посади")) +
                      suffix,
                  true);
}

// ------------------------------------------------------------------ education and qualification

namespace {

// Whole years of 365.25 days between two dates, truncated.
int wholeYears(const QDate& from, const QDate& to) { return int(std::floor(double(from.daysTo(to)) / 365.25)); }

bool isDoctorType(int type) { return type == 1 || type == 4; }
bool isMedicalType(int type) { return type == 1 || type == 2 || type == 4 || type == 5; }

// Institution kinds whose workers the attestation and qualification rules of doctors leave out.
bool isListedInstitutionKind(int kind) { return QList<int>{208, 215, 217, 218, 219, 220}.contains(kind); }


// The qualifications a diploma speciality allows, by the base level of the education.
QString allowedQualifications(int base, int spec) {
    struct Row {
        int base;
        QList<int> specs;
        const char* allowed;
    };
    static const QList<Row> table = {
        {1, {1, 40}, "1, 2, 3"}, {1, {2}, "1, 4"},      {1, {3, 4, 11, 12}, "6"}, {1, {5}, "1"},       {1, {6}, "10"},
        {1, {7}, "11"},          {1, {8}, "12"},        {1, {9}, "13"},           {1, {10}, "14"},     {1, {41}, "5"},
        {1, {42}, "1, 8"},       {1, {43}, "7"},        {1, {44}, "9"},           {1, {45}, "15"},     {2, {40, 62}, "61, 54"},
        {2, {41}, "76, 77, 78"}, {2, {42}, "68, 69"},   {2, {43, 70}, "68"},      {2, {44, 73}, "71, 52"},
        {2, {45}, "74, 75, 53"}, {2, {60, 61}, "60"},   {2, {63}, "62"},          {2, {64, 65}, "63, 51, 50"},
        {2, {66}, "64"},         {2, {67}, "65"},       {2, {68}, "66"},          {2, {69}, "67"},     {2, {71, 72}, "70"},
        {2, {74}, "72, 73"},     {2, {75}, "74, 53"},   {2, {77}, "76"},          {2, {78}, "75"},     {2, {79}, "74"}};
    for (const Row& r : table)
        if (r.base == base && r.specs.contains(spec))
            return QString::fromLatin1(r.allowed);
    return {};
}

} // namespace

void TRegisterVerification::loadDictionaries(db::Transaction& tr) {
    m_typeNames.clear();
    m_diplomaSpecialities.clear();
    m_diplomaQualifications.clear();
    for (const QVariantMap& r : select(m_db, tr, QStringLiteral("select dic_med_prac_id id, nazva from dic_med_prac"), {}))
        m_typeNames.insert(integer(r, "ID"), str(r, "NAZVA"));
    for (const QVariantMap& r : select(m_db, tr, QStringLiteral("select dic_spec_dipl_id id, nazva from dic_spec_dipl"), {}))
        m_diplomaSpecialities.insert(integer(r, "ID"), str(r, "NAZVA"));
    for (const QVariantMap& r : select(m_db, tr, QStringLiteral("select dic_kval_dipl_id id, nazva from dic_kval_dipl"), {}))
        m_diplomaQualifications.insert(integer(r, "ID"), str(r, "NAZVA"));
    const char* fields[3] = {"NAZVA_INSTITUT", "DIPLOM_NOM", "DIPLOM_VID_DATE"};
    for (int i = 0; i < 3; ++i) {
        const QList<QVariantMap> r = select(
            m_db, tr,
            QStringLiteral("select first 1 f.nazva_rus from dic_fields f join dic_tables t on t.dic_tables_id = f.dic_tables_id "
                           "where upper(trim(t.nazva)) = 'REG_KADR_OBRAZ' and upper(trim(f.nazva)) = :f"),
            {{QStringLiteral("f"), QString::fromLatin1(fields[i])}});
        m_diplomaFieldNames[i] = r.isEmpty() || str(r.front(), "NAZVA_RUS").isEmpty() ? QString::fromLatin1(fields[i])
                                                                                      : str(r.front(), "NAZVA_RUS");
    }
}

TRegisterVerification::WorkerFacts TRegisterVerification::workerFacts(db::Transaction& tr, const QVariantMap& card) {
    WorkerFacts f;
    f.type = integer(card, "DIC_MED_PRAC_ID2");
    f.typeName = m_typeNames.value(f.type);
    f.listed = isListedInstitutionKind(integer(card, "VC_TIP_ZAKLADU"));
    QVariantMap p = institutionParams(institutionOf(card));
    p.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    int mainSpec = 0;
    for (const QVariantMap& post :
         select(m_db, tr,
                QStringLiteral("select r.noviy, s.k4_prof, s.dic_spec_id from reg_kadr_rabota r left join reg_shtat s on "
                               "(s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = "
                               "r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) where ") +
                    keyCondition(QStringLiteral("r.")) + QStringLiteral(" and r.reg_kadr_pd_id = :w and r.stan_zapisi <> '2'"),
                p)) {
        const bool main = str(post, "NOVIY") == QStringLiteral("так");
        const int spec = integer(post, "DIC_SPEC_ID");
        if (main && isInternCode(post.value(QStringLiteral("K4_PROF"))))
            f.intern = true;
        if (main && mainSpec == 0)
            mainSpec = spec;
        if (spec > 0 && !f.postSpecialities.contains(spec))
            f.postSpecialities.append(spec);
    }
    f.special6 = f.type == 6 && isDoctorLikeSpec(mainSpec) && !f.listed;
    return f;
}

void TRegisterVerification::checkWorkerEducation(db::Transaction& tr, const QVariantMap& card, WorkerFacts& facts) {
    QVariantMap p = institutionParams(institutionOf(card));
    p.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    const QList<QVariantMap> rows =
        select(m_db, tr,
               QStringLiteral("select o.*, ro.riven_base vc_riven_base from reg_kadr_obraz o left join dic_riven_osvit ro on "
                              "o.dic_riven_osvit_id = ro.dic_riven_osvit_id where ") +
                   keyCondition(QStringLiteral("o.")) + QStringLiteral(" and o.reg_kadr_pd_id = :w order by o.reg_kadr_obraz_id"),
               p);
    const int type = facts.type;
    const QString typeName = facts.typeName;
    const QDate birth = date(card, "NARODG_DATE");
    const int mainId = integer(card, "REG_KADR_OBRAZ_ID");
    bool fieldsFailed = false, d14 = false, d70 = false, d17 = false, d50 = false, dnull = false, levelWrong = false;
    bool missingAsError = false;
    QString fieldErrors, fieldWarnings, levelName;
    QStringList missing;
    for (const QVariantMap& o : rows) {
        if (!fieldsFailed) {
            QString e, w;
            if (!VerifyCheckFields(m_educationRules, e, w, o)) {
                fieldsFailed = true;
                fieldErrors = e;
                fieldWarnings = w;
            }
        }
        const QDate diploma = date(o, "DIPLOM_VID_DATE");
        if (isMedicalType(type)) {
            if (!diploma.isValid()) {
                dnull = true;
            } else if (birth.isValid()) {
                d14 = d14 || diploma < birth.addYears(14);
                d70 = d70 || diploma > birth.addYears(70);
                d17 = d17 || (integer(o, "DIC_RIVEN_OSVIT_ID") != 1 && diploma < birth.addYears(17));
                d50 = d50 || diploma > birth.addYears(50);
            }
        }
        if (mainId <= 0 || integer(o, "REG_KADR_OBRAZ_ID") != mainId)
            continue;
        facts.graduated = diploma;
        const bool medical = str(o, "MED_NOT") == QStringLiteral("медична");
        const QString baseText = str(o, "VC_RIVEN_BASE");
        const int base = baseText.isEmpty() ? -1 : baseText.toInt();
        if (medical && base != 1 && base != 2) {
            levelWrong = true;
            levelName = base == 3 ? QStringLiteral("-") : QString();
        }
        // the diploma's data
        const bool noNumber = str(o, "DIPLOM_NOM").isEmpty(), noDate = !diploma.isValid();
        if (medical && isMedicalType(type) && (base == 1 || base == 2)) {
            missingAsError = true;
            if (str(o, "NAZVA_INSTITUT").isEmpty())
                missing << m_diplomaFieldNames[0];
            if (noNumber)
                missing << m_diplomaFieldNames[1];
            if (noDate)
                missing << m_diplomaFieldNames[2];
        } else if (!medical && base == 1) {
            if (noNumber)
                missing << m_diplomaFieldNames[1];
            if (noDate)
                missing << m_diplomaFieldNames[2];
        }
        // the diploma's speciality
        // the dictionaries' row 0 is their "-": nothing chosen
        const int s = integer(o, "DIC_SPEC_DIPL_ID") <= 0 ? -1 : integer(o, "DIC_SPEC_DIPL_ID");
        const QString sName = m_diplomaSpecialities.value(s);
        if (s != -1) {
            const QString text = QCoreApplication::translate("TRegisterVerification",
                                                             "Значення поля \"Спеціальність по диплому\" - \"%1\" не відповідає "
                                                             "типу мед. персоналу працівника - \"%2\".")
                                     .arg(sName, typeName);
            if (isDoctorType(type) && (s < 1 || s > 59))
                addWorker(card, 112, text, false);
            else if ((type == 2 || type == 5) && (s < 40 || s > 99))
                addWorker(card, 112, text, true);
            else if (type == 3 || type == 6)
                addWorker(card, 112, text, false);
        }
        const QString sText = str(o, "NAZVA_SPEC_DIPL");
        if (medical && isMedicalType(type) && (s == -1 || sText.isEmpty() || sText == QStringLiteral("-")))
            addWorker(card, 114,
                      QCoreApplication::translate("TRegisterVerification", "Значення поля \"Спеціальність по диплому\" - \"%1\" для "
                                                                           "типу мед. персоналу - \"%2\" повинно вибиратись з довідника.")
                          .arg(sName, typeName),
                      true);
        else if ((type == 3 || type == 6) && s != -1)
            addWorker(card, 115,
                      QCoreApplication::translate("TRegisterVerification", "Значення поля \"Спеціальність по диплому\" - \"%1\" для "
                                                                           "типу мед. персоналу - \"%2\" повинно вводитись текстом.")
                          .arg(sName, typeName),
                      false);
        if (s > 10000)
            addWorker(card, 116,
                      QCoreApplication::translate("TRegisterVerification",
                                                  "Некоректне значення поля \"Спеціальність по диплому\" - \"%1\". З довідника повинні "
                                                  "вибиратись лише значення з системними (менше 10000) кодами.")
                          .arg(sName),
                      false);
        // the diploma's qualification
        const int q = integer(o, "DIC_KVAL_DIPL_ID") <= 0 ? -1 : integer(o, "DIC_KVAL_DIPL_ID");
        const QString qName = m_diplomaQualifications.value(q);
        if (q != -1) {
            const QString text = QCoreApplication::translate("TRegisterVerification",
                                                             "Значення поля \"Кваліфікація по диплому\" - \"%1\" не відповідає "
                                                             "типу мед. персоналу працівника - \"%2\".")
                                     .arg(qName, typeName);
            if (isDoctorType(type) && (q < 1 || q > 59))
                addWorker(card, 117, text, false);
            else if ((type == 2 || type == 5) && (q < 50 || q > 99))
                addWorker(card, 117, text, true);
            else if (type == 3 || type == 6)
                addWorker(card, 117, text, false);
        }
        const QString qText = str(o, "NAZVA_KVAL_DIPL");
        if (medical && isMedicalType(type) && (q == -1 || qText.isEmpty() || qText == QStringLiteral("-")))
            addWorker(card, 119,
                      QCoreApplication::translate("TRegisterVerification", "Значення поля \"Кваліфікація по диплому\" - \"%1\" для "
                                                                           "типу мед. персоналу - \"%2\" повинно вибиратись з довідника.")
                          .arg(qName, typeName),
                      true);
        else if ((type == 3 || type == 6) && q != -1)
            addWorker(card, 120,
                      QCoreApplication::translate("TRegisterVerification", "Значення поля \"Кваліфікація по диплому\" - \"%1\" для "
                                                                           "типу мед. персоналу - \"%2\" повинно вводитись текстом.")
                          .arg(qName, typeName),
                      false);
        if (q > 10000)
            addWorker(card, 121,
                      QCoreApplication::translate("TRegisterVerification",
                                                  "Некоректне значення поля \"Кваліфікація по диплому\" - \"%1\". З довідника повинні "
                                                  "вибиратись лише значення з системними (менше 10000) кодами.")
                          .arg(qName),
                      false);
        if (medical && isMedicalType(type) && isNull(o.value(QStringLiteral("DIC_INSTITUT_ID"))))
            addWorker(card, 181,
                      QCoreApplication::translate("TRegisterVerification", "Значення поля \"Навчальний заклад\" для типу мед. "
                                                                           "персоналу - \"%1\" повинно вибиратись з довідника.")
                          .arg(typeName),
                      true);
        // the qualification the speciality allows
        const QString allowed = allowedQualifications(base, s);
        if (!allowed.isEmpty()) {
            QStringList ids = allowed.split(QStringLiteral(", "));
            if (!ids.contains(QString::number(q))) {
                QStringList names;
                for (const QString& id : ids)
                    names << m_diplomaQualifications.value(id.toInt());
                addWorker(card, 122,
                          QCoreApplication::translate("TRegisterVerification",
                                                      "Значення поля \"Кваліфікація по диплому\" - \"%1\" не відповідає значенню "
                                                      "поля \"Спеціальність по диплому\" - \"%2\". Коректні значення: ")
                                  .arg(qName, sName) +
                              names.join(QStringLiteral("; ")) + QLatin1Char('.'),
                          true);
            }
        }
    }
    if (d17 && !dnull && !d14)
        addWorker(card, 77, {}, true);
    if (d50 && !dnull && !d70)
        addWorker(card, 78, {}, true);
    if (d14 && !dnull)
        addWorker(card, 103, {}, false);
    if (d70 && !dnull)
        addWorker(card, 104, {}, false);
    if (levelWrong)
        addWorker(card, 128, QStringLiteral("\"") + levelName + QStringLiteral("\""), false);
    if (!missing.isEmpty())
        addWorker(card, 106, missing.join(QStringLiteral(", ")), !missingAsError);
    if (fieldsFailed) {
        if (!fieldErrors.isEmpty())
            addWorker(card, 106, fieldErrors, false);
        if (!fieldWarnings.isEmpty())
            addWorker(card, 106, fieldWarnings, true);
    }
}

void TRegisterVerification::checkWorkerQualification(db::Transaction& tr, const QVariantMap& card, const WorkerFacts& facts) {
    QVariantMap p = institutionParams(institutionOf(card));
    p.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    const QList<QVariantMap> rows =
        select(m_db, tr,
               QStringLiteral("select k.*, s.dic_med_prac_id vc_med_prac_spec, p.dic_med_prac_id vc_med_prac_vid, p.bazova vc_bazova "
                              "from reg_kadr_kval k left join dic_spec s on (s.dic_spec_id = k.dic_spec_id) left join dic_vid_pidg p "
                              "on (k.dic_vid_pidg_id = p.dic_vid_pidg_id) where ") +
                   keyCondition(QStringLiteral("k.")) +
                   QStringLiteral(" and k.reg_kadr_pd_id = :w order by k.dic_spec_id, k.prohod_date_from desc"),
               p);
    const int type = facts.type;
    const int ownType = integer(card, "DIC_MED_PRAC_ID");
    const QDate today = m_opt.workingDate;
    const bool young = facts.graduated.isValid() && wholeYears(facts.graduated, today) < 10;
    if (rows.isEmpty() && (isDoctorType(type) || facts.special6))
        addWorker(card, 187, {}, false);
    QList<QVariantMap> attestations;
    if (!rows.isEmpty() && isDoctorType(type))
        attestations = select(m_db, tr,
                              QStringLiteral("select dic_spec_id, dic_kateg_id, attest_date from reg_kadr_attest where ") +
                                  keyCondition(QString()) + QStringLiteral(" and reg_kadr_pd_id = :w"),
                              p);
    auto attested = [&](int spec, const QList<int>& categories, const QDate& from, const QDate& to) {
        for (const QVariantMap& a : attestations) {
            const QDate on = date(a, "ATTEST_DATE");
            if (integer(a, "DIC_SPEC_ID") == spec && categories.contains(integer(a, "DIC_KATEG_ID")) && on.isValid() && on >= from &&
                on <= to)
                return true;
        }
        return false;
    };
    const int institutionKind = integer(card, "VC_TIP_ZAKLADU");
    bool fieldsFailed = false, f118 = false, f45 = false, f46 = false, f168 = false, f47 = false, f206 = false,
         internship = false;
    QString fieldErrors, fieldWarnings;
    for (const QVariantMap& k : rows) {
        if (!fieldsFailed) {
            QString e, w;
            if (!VerifyCheckFields(m_qualificationRules, e, w, k)) {
                fieldsFailed = true;
                fieldErrors = e;
                fieldWarnings = w;
            }
        }
        const bool specNull = isNull(k.value(QStringLiteral("DIC_SPEC_ID")));
        const int spec = integer(k, "DIC_SPEC_ID");
        const bool kindNull = isNull(k.value(QStringLiteral("DIC_VID_PIDG_ID")));
        const int kind = kindNull ? -1 : integer(k, "DIC_VID_PIDG_ID");
        const QString specText = str(k, "NAZVA_SPEC");
        const QDate from = date(k, "PROHOD_DATE_FROM"), to = date(k, "PROHOD_DATE_TO");
        if (((type == 3 || type == 6) || (isDoctorType(type) && kind == 17)) && specNull) {
            if (specText.isEmpty())
                f118 = true;
            else if (specText == QStringLiteral("-"))
                f45 = true;
        } else if (specNull) {
            f118 = true;
        } else if (spec == 0) {
            f45 = true;
        }
        if (!kindNull && kind == 0)
            f46 = true;
        if (kind != 2 && spec >= 180 && spec <= 184)
            addWorker(card, 148,
                      QCoreApplication::translate("TRegisterVerification",
                                                  "В закладці кваліфікація cпеціальність \"%1\"дозволено використовувати лише для "
                                                  "інтернатури.")
                          .arg(specText),
                      false);
        const bool basicKind = kind == 1 || kind == 2 || kind == 3;
        if (isDoctorType(ownType) && str(k, "VC_BAZOVA") == QStringLiteral("базовий") && !specNull && basicKind) {
            for (const QVariantMap& other : rows)
                if (integer(other, "REG_KADR_KVAL_ID") != integer(k, "REG_KADR_KVAL_ID") &&
                    !isNull(other.value(QStringLiteral("DIC_SPEC_ID"))) && integer(other, "DIC_SPEC_ID") == spec &&
                    QList<int>{1, 2, 3}.contains(integer(other, "DIC_VID_PIDG_ID"))) {
                    addWorker(card, 184,
                              QCoreApplication::translate("TRegisterVerification",
                                                          "У закладці \"Кваліфікація\" внесено два або більше записів з видом "
                                                          "підготовки: інтернатура, магістратура або спеціалізація за спеціальністю "
                                                          "\"%1\"")
                                  .arg(specText),
                              true);
                    break;
                }
        }
        const QVariant specType = k.value(QStringLiteral("VC_MED_PRAC_SPEC")), kindType = k.value(QStringLiteral("VC_MED_PRAC_VID"));
        if (!isNull(specType) && !isNull(kindType)) {
            const int st = specType.toInt(), kt = kindType.toInt();
            if ((isDoctorType(st) && !isDoctorType(kt)) || ((st == 2 || st == 5) && kt != 2 && kt != 5) ||
                (st == 6 && kt != 6 && !(isDoctorType(kt) && isDoctorLikeSpec(spec))))
                f168 = true;
        }
        if (!from.isValid() || !to.isValid())
            f47 = true;
        if (!specNull && integer(k, "VC_MED_PRAC_SPEC") != type && institutionKind != 208 && institutionKind != 209)
            addWorker(card, 123,
                      QCoreApplication::translate("TRegisterVerification", "Значення поля \"Спеціальність (кваліфікація)\" не "
                                                                           "відповідає типу мед. персоналу працівника - \"%1\".")
                          .arg(facts.typeName),
                      true);
        if (isDoctorType(type) && !facts.intern && basicKind && young && to.isValid() && to.daysTo(today) > 90 &&
            !attested(spec, {1}, to.addDays(-90), to.addDays(90)))
            addWorker(card, 185,
                      QCoreApplication::translate("TRegisterVerification",
                                                  "У закладці \"Атестація\" не внесено запис про присвоєння звання \"%1-спеціаліст\" по "
                                                  "спеціальності \"%2\" після закінчення інтернатури або спеціалізації, або дата "
                                                  "атестації відрізняється більш ніж на 90 днів від дати закінчення кваліфікації")
                          .arg(type == 4 ? QCoreApplication::translate("TRegisterVerification", "провізор")
                                         : QCoreApplication::translate("TRegisterVerification", "лікар"),
                               specText),
                      true);
        if (kind == 2 || kind == 3)
            internship = true;
        if (!facts.listed && !facts.intern && isDoctorType(type) && facts.postSpecialities.contains(spec) && kind == 10 &&
            to.isValid() && to >= today.addYears(-6) && to <= today.addYears(-1)) {
            bool later = false;
            for (const QVariantMap& other : rows)
                if (!isNull(other.value(QStringLiteral("DIC_SPEC_ID"))) && integer(other, "DIC_SPEC_ID") == spec &&
                    date(other, "PROHOD_DATE_TO").isValid() && date(other, "PROHOD_DATE_TO") > to)
                    later = true;
            if (!later && !attested(spec, {2, 3, 4}, from.isValid() ? from : to, to.addMonths(12)))
                addWorker(card, 190,
                          QCoreApplication::translate("TRegisterVerification",
                                                      "У закладці \"Атестація\" не внесено запис про присвоєння категорії за "
                                                      "спеціальністю \"%1\" на протязі одного року після закінчення ПАЦ")
                              .arg(specText),
                          true);
        }
        if (from.isValid() && from > today)
            f206 = true;
    }
    if (isDoctorType(ownType) && !internship && young)
        addWorker(card, 188, {}, false);
    if (f168)
        addWorker(card, 168, {}, false);
    if (f46)
        addWorker(card, 46, {}, false);
    if (f47)
        addWorker(card, 47, {}, false);
    if (f118)
        addWorker(card, 118, {}, false);
    if (f45)
        addWorker(card, 45, {}, false);
    if (f206)
        addWorker(card, 206, {}, true);
    if (fieldsFailed) {
        if (!fieldErrors.isEmpty())
            addWorker(card, 71, QStringLiteral(": ") + fieldErrors, false);
        if (!fieldWarnings.isEmpty())
            addWorker(card, 71, QStringLiteral(": ") + fieldWarnings, true);
    }
}

// -------------------------------------------------------------------------------------- staff

void TRegisterVerification::checkStaff(db::Transaction& tr) {
    const QString sql =
        QStringLiteral("select s.*, p.nazva vc_podr, u.povna_nazva vc_ustan, sp.nazva vc_spec from reg_shtat s "
                       "join reg_ustan u on (u.dic_oblast_id = s.dic_oblast_id and u.gruppa = s.gruppa and u.territoriy = "
                       "s.territoriy and u.nom_ustan = s.nom_ustan) "
                       "join dic_podrazd p on (p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa and p.territoriy = "
                       "s.territoriy and p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = s.dic_podrazd_id) "
                       "left join dic_spec sp on sp.dic_spec_id = s.dic_spec_id where 1 = 1") +
        scopeCondition(QStringLiteral("s.")) +
        QStringLiteral(" order by s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, p.prioritet, s.prioritet, s.reg_shtat_id");
    const QList<QVariantMap> rows = select(m_db, tr, sql, scopeParams());
    for (const QVariantMap& row : rows) {
        ++m_staffRows;
        QString errors, warnings;
        if (!VerifyCheckFields(m_staffRules, errors, warnings, row)) {
            if (!errors.isEmpty())
                addStaff(row, 69, QStringLiteral(": ") + errors, false);
            if (!warnings.isEmpty())
                addStaff(row, 69, QStringLiteral(": ") + warnings, true);
        }
        const qint64 rates = cents(num(row.value(QStringLiteral("STAVKA"))));
        if (rates % 25 != 0)
            addStaff(row, 126, {}, false);
        QVariantMap p = institutionParams(institutionOf(row));
        p.insert(QStringLiteral("s"), row.value(QStringLiteral("REG_SHTAT_ID")));
        const QVariantMap sums =
            select(m_db, tr,
                   QStringLiteral(
                       "select coalesce(sum(case when r.stan_zapisi = '1' then r.stavka * t.koef else 0 end), 0) occupied, "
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
                       "from reg_kadr_rabota r join dic_tip_sumis t on t.dic_tip_sumis_id = r.dic_tip_sumis_id where ") +
                       keyCondition(QStringLiteral("r.org_")) + QStringLiteral(" and r.reg_shtat_id = :s"),
                   p)
                .value(0);
        const qint64 occupied = cents(num(sums.value(QStringLiteral("OCCUPIED"))));
        const qint64 tempFree = cents(num(sums.value(QStringLiteral("TEMP_FREE"))));
        const qint64 substitutes = cents(num(sums.value(QStringLiteral("SUBSTITUTES"))));
        const qint64 combined = cents(num(sums.value(QStringLiteral("COMBINED"))));
        const int persons = sums.value(QStringLiteral("PERSONS")).toInt();
        const int persons20 = sums.value(QStringLiteral("PERSONS20")).toInt();
        if (occupied > rates)
            addStaff(row, 73, {}, false);
        else if (rates - occupied < tempFree - substitutes)
            addStaff(row, 74, {}, false);
        if (tempFree - substitutes < 0)
            addStaff(row, 75, {}, false);
        checkStaffSpeciality(tr, row);
        // the post and speciality the reports count the row under
        {
            const QVariant reportPost = row.value(QStringLiteral("K4_PROF_Z")), reportSpec = row.value(QStringLiteral("DIC_SPEC_ID_Z"));
            const QVariant type = row.value(QStringLiteral("DIC_MED_PRAC_ID"));
            auto typeOf = [&](const QString& sql, const QVariant& key) {
                const QList<QVariantMap> r = select(m_db, tr, sql, {{QStringLiteral("k"), key}});
                return r.isEmpty() ? QVariant() : r.front().value(QStringLiteral("DIC_MED_PRAC_ID"));
            };
            if (isNull(reportPost) || isNull(reportSpec)) {
                addStaff(row, 57, {}, false);
            } else {
                const QVariant postType =
                    typeOf(QStringLiteral("select first 1 dic_med_prac_id from dic_dolgnost where k4_prof = :k"), reportPost);
                if (!isNull(postType) && (isNull(type) || postType.toInt() != type.toInt()))
                    addStaff(row, 55, {}, false);
                const QVariant specType =
                    typeOf(QStringLiteral("select dic_med_prac_id from dic_spec where dic_spec_id = :k"), reportSpec);
                if (!isNull(specType) && (isNull(type) || specType.toInt() != type.toInt()))
                    addStaff(row, 56, {}, false);
            }
        }
        // duplicate names in one subdivision and schedule kind
        if (rates > 0) {
            QVariantMap d = p;
            d.insert(QStringLiteral("nazva"), row.value(QStringLiteral("NAZVA")));
            d.insert(QStringLiteral("bud"), row.value(QStringLiteral("SHTAT_BUD_HOZ")));
            d.insert(QStringLiteral("podr"), row.value(QStringLiteral("DIC_PODRAZD_ID")));
            if (!select(m_db, tr,
                        QStringLiteral("select first 1 reg_shtat_id from reg_shtat where ") + keyCondition(QString()) +
                            QStringLiteral(" and nazva = :nazva and shtat_bud_hoz is not distinct from :bud and "
                                           "dic_podrazd_id = :podr and reg_shtat_id <> :s and stavka > 0"),
                        d)
                     .isEmpty())
                addStaff(row, 170, {}, false);
        }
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
        if (!sets.isEmpty())
            exec(m_db, tr,
                 QStringLiteral("update reg_shtat set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                     keyCondition(QString()) + QStringLiteral(" and reg_shtat_id = :s"),
                 u);
        // the protocol lines of the row
        const QString key = staffRecord(row);
        auto lines = [&](const TVerifyResult& list, bool warning) {
            for (int code : list.CodesError(key)) {
                TVerifyProtocolLine l;
                l.reg = TVerifyProtocolLine::Staff;
                l.institution = institutionOf(row);
                l.id = integer(row, "REG_SHTAT_ID");
                l.institutionName = str(row, "VC_USTAN");
                l.number = str(row, "VC_PODR");
                l.status = str(row, "PRIORITET");
                l.name = str(row, "NAZVA");
                l.medType = str(row, "VC_SPEC");
                l.code = code;
                l.text = list.MessageLine(key, code);
                l.warning = warning;
                m_lines.append(l);
            }
        };
        lines(StaffErrors, false);
        if (m_opt.showWarnings)
            lines(StaffWarnings, true);
    }
}

void TRegisterVerification::checkStaffSpeciality(db::Transaction& tr, const QVariantMap& row) {
    const int spec = integer(row, "DIC_SPEC_ID");
    const int type = integer(row, "DIC_MED_PRAC_ID");
    const QVariant post = row.value(QStringLiteral("K4_PROF"));
    const bool intern = isInternCode(post);
    const QVariantMap dictionary =
        select(m_db, tr,
               QStringLiteral("select first 1 d.nazva post_name, d.dic_spec_id post_spec, ps.nazva post_spec_name, "
                              "s.nazva spec_name, s.dic_med_prac_id spec_type, sm.nazva spec_type_name, m.nazva type_name "
                              "from rdb$database left join dic_dolgnost d on d.k4_prof = :post left join dic_spec ps on "
                              "ps.dic_spec_id = d.dic_spec_id left join dic_spec s on s.dic_spec_id = :spec left join dic_med_prac "
                              "sm on sm.dic_med_prac_id = s.dic_med_prac_id left join dic_med_prac m on m.dic_med_prac_id = :type"),
               {{QStringLiteral("post"), post}, {QStringLiteral("spec"), spec}, {QStringLiteral("type"), type}})
            .value(0);
    auto text = [&](const char* c) { return str(dictionary, c); };
    if (!isNull(dictionary.value(QStringLiteral("SPEC_TYPE"))) && integer(dictionary, "SPEC_TYPE") != type &&
        !text("SPEC_NAME").isEmpty())
        addStaff(row, 53,
                 QCoreApplication::translate("TRegisterVerification",
                                             "Тип мед. персоналу \"%1\" встановлений для даної спеціальності в довіднику "
                                             "спеціальностей не відповідає типу мед. персоналу встановленому в даному рядку "
                                             "штатного розпису")
                     .arg(text("SPEC_TYPE_NAME")),
                 false);
    if (spec >= 180 && spec <= 184) {
        addStaff(row, 148,
                 QCoreApplication::translate("TRegisterVerification",
                                             "Cпеціальність \"%1\" дозволено використовувати лише в кваліфікації для "
                                             "інтернатури або в атестації для категорії \"лікар-спеціаліст\"")
                     .arg(text("SPEC_NAME")),
                 false);
    } else if (spec != 0 && intern && !text("POST_NAME").isEmpty()) {
        addStaff(row, 127,
                 QCoreApplication::translate("TRegisterVerification", "Для посади \"%1\" спеціальність задавати не потрібно")
                     .arg(text("POST_NAME")),
                 false);
    } else if (spec == 0 && (type == 1 || type == 2 || type == 4 || type == 5) && !intern) {
        if (!text("POST_NAME").isEmpty() && !text("TYPE_NAME").isEmpty())
            addStaff(row, 107,
                     QCoreApplication::translate("TRegisterVerification",
                                                 "Для посади \"%1\", тип медичного персоналу \"%2\" не задана спеціальність")
                         .arg(text("POST_NAME"), text("TYPE_NAME")),
                     false);
    } else if (integer(dictionary, "POST_SPEC") != 0 && integer(dictionary, "POST_SPEC") != spec &&
               !text("POST_SPEC_NAME").isEmpty()) {
        addStaff(row, 54,
                 QCoreApplication::translate("TRegisterVerification", "Спеціальність не відповідає посаді, вибраній з Класифікатора "),
                 false);
    }
    if (type == 2 && spec != 0 && (spec < 500 || spec > 599))
        addStaff(row, 131,
                 QCoreApplication::translate("TRegisterVerification", "Для типу медичного персоналу \"%1\" задана застаріла спеціальність")
                     .arg(text("TYPE_NAME")),
                 false);
}

// -------------------------------------------------------------------------------------- audit

void TRegisterVerification::writeAudit(db::Transaction& tr) {
    if (m_changes.isEmpty())
        return;
    const QVariant state = select(m_db, tr, QStringLiteral("select first 1 is_reg_log from prg_tuning2"), {})
                               .value(0)
                               .value(QStringLiteral("IS_REG_LOG"));
    if (state.toInt() != 1)
        return;
    QString scope;
    if (m_opt.institution)
        scope = QCoreApplication::translate("TRegisterVerification", "установа %1.%2.%3.%4")
                    .arg(m_opt.institution->Region)
                    .arg(m_opt.institution->Group)
                    .arg(m_opt.institution->Territory)
                    .arg(m_opt.institution->Institution);
    else
        scope = QCoreApplication::translate("TRegisterVerification", "всі установи");
    QStringList registers;
    if (m_opt.personnel)
        registers << QCoreApplication::translate("TRegisterVerification", "кадри");
    if (m_opt.staff)
        registers << QCoreApplication::translate("TRegisterVerification", "штатний розпис");
    QVariantMap p = m_opt.institution ? institutionParams(*m_opt.institution)
                                      : QVariantMap{{QStringLiteral("r"), QVariant()},
                                                    {QStringLiteral("g"), QVariant()},
                                                    {QStringLiteral("t"), QVariant()},
                                                    {QStringLiteral("n"), QVariant()}};
    p.insert(QStringLiteral("name"), QCoreApplication::translate("TRegisterVerification", "Перевірка реєстрів (%1; %2): змінено значень: %3")
                                         .arg(registers.join(QStringLiteral(", ")), scope)
                                         .arg(m_changes.size()));
    exec(m_db, tr,
         QStringLiteral("insert into reg_log (dic_oblast_id, gruppa, territoriy, nom_ustan, table_name, operation, name, "
                        "user_name, date_time) values (:r, :g, :t, :n, 'VERIFICATION', 1, :name, current_user, "
                        "current_timestamp)"),
         p);
}

QStringList PersonnelProtocolTitles() {
    return {QCoreApplication::translate("TRegisterVerification", "Заклад"), QCoreApplication::translate("TRegisterVerification", "Код"), QCoreApplication::translate("TRegisterVerification", "П.І.Б."), QCoreApplication::translate("TRegisterVerification", "Статус працівника"), QCoreApplication::translate("TRegisterVerification", "Тип мед. персоналу"), QCoreApplication::translate("TRegisterVerification", "Текст помилки"),
            QCoreApplication::translate("TRegisterVerification", "Примітка")};
}

QStringList StaffProtocolTitles() {
    return {QCoreApplication::translate("TRegisterVerification", "Заклад"), QCoreApplication::translate("TRegisterVerification", "Підрозділ"), QCoreApplication::translate("TRegisterVerification", "№ рядка"), QCoreApplication::translate("TRegisterVerification", "Назва посади в штатному розписі"), QCoreApplication::translate("TRegisterVerification", "Спец-ть шт. р."),
            QCoreApplication::translate("TRegisterVerification", "Текст помилки"), QCoreApplication::translate("TRegisterVerification", "Вид помилки")};
}

} // namespace vc
