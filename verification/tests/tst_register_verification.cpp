// One run of the register check over a small demo database with faults planted by the test: each
// fault is reported once with its code and text and nothing else for the planted workers; the
// check-only run changes nothing; the repairs are written with their old and new values listed
// and the run's own audit entry; a run broken mid-way leaves the database as it was; a run for
// one institution neither reads nor writes another's rows.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/tests/support/TestDatabase.h"
#include "verification/tests/DemoCopy.h"
#include "scripts/demo/DemoData.h"
#include "verification/ApplicationMessages.h"
#include "verification/RegisterVerification.h"
#include "verification/VerifyChangeNames.h"
#include "verification/VerifyExecution.h"
#include "verification/PostVerifier.h"
#include "verification/VerifyPayment.h"
#include "verification/VerifyPhone.h"
#include "verification/VerifyRow.h"
#include "verification/WorkerVerifier.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace vc;

namespace {

const QDate kToday(2024, 6, 3);

// A rate as its text ("1", "0.5").
QString rate(const QVariant& v) {
    const double d = v.metaType() == QMetaType::fromType<db::Decimal>() ? v.value<db::Decimal>().toDouble() : v.toDouble();
    return QString::number(d, 'g', 12);
}




QVariantMap keyParams(const TInstitutionKey& k, int id) {
    return {{QStringLiteral("r"), k.Region}, {QStringLiteral("g"), k.Group}, {QStringLiteral("t"), k.Territory},
            {QStringLiteral("n"), k.Institution}, {QStringLiteral("id"), id}};
}

const QString kWhere = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n");
// A worker's card (:id) of the institution, and one of his posts (:p).
const QString kOfCard = kWhere + QStringLiteral(" and reg_kadr_pd_id = :id");
const QString kOfPost = kOfCard + QStringLiteral(" and reg_kadr_rabota_id = :p");

// The key of the worker's post `post`, as kOfPost names it.
QVariantMap postParams(const TInstitutionKey& k, int worker, const QVariant& post) {
    QVariantMap p = keyParams(k, worker);
    p.insert(QStringLiteral("p"), post);
    return p;
}

// What the run wrote: statuses, counters and post rows, as one text to compare.
QString snapshot(db::Database& d) {
    QString s;
    for (const auto& r : test::SelectRows(d, QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                                "dic_stan_zapisi_id from reg_kadr_pd order by 1, 2, 3, 4, 5")))
        s += r.value(4).toString() + QLatin1Char(':') + r.value(5).toString() + QLatin1Char(';');
    for (const auto& r : test::SelectRows(d, QStringLiteral("select reg_shtat_id, stavka_zan, stavka_svob, stavka_zan_dek, stavka_zan_sum, "
                                                "stavka_fiz, stavka_fiz_20 from reg_shtat order by dic_oblast_id, gruppa, "
                                                "territoriy, nom_ustan, reg_shtat_id")))
        for (const QVariant& v : r)
            s += rate(v) + QLatin1Char(',');
    s += test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_rabota")).toString();
    s += QLatin1Char('/') + test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_rabota where tab_nom is null")).toString();
    return s;
}

} // namespace

class TestRegisterVerification : public QObject, test::DemoCopyFixture {
    Q_OBJECT

    // `verifyIdentNumber`: whether the identification number is tested (the settings when not given).
    TRegisterVerification run(bool checkOnly, std::optional<TInstitutionKey> only = std::nullopt,
                              std::optional<bool> verifyIdentNumber = std::nullopt) {
        TRegisterVerifyOptions o = test::VerifyOptions(kToday, checkOnly, only);
        o.verifyIdentNumber = verifyIdentNumber;
        return test::RunWith(*d, o);
    }

    static QList<TVerifyProtocolLine> linesOf(const TRegisterVerification& v, TVerifyProtocolLine::Register reg,
                                              const TInstitutionKey& k, int id) {
        QList<TVerifyProtocolLine> out;
        for (const TVerifyProtocolLine& l : v.Protocol())
            if (l.reg == reg && l.id == id && l.institution.Region == k.Region && l.institution.Group == k.Group &&
                l.institution.Territory == k.Territory && l.institution.Institution == k.Institution)
                out.append(l);
        return out;
    }

    // The codes the run gave the worker's card, each as "code:e" (an error) or "code:w" (a warning).
    static QStringList codesOf(const TRegisterVerification& v, const TInstitutionKey& k, int worker) {
        QStringList out;
        for (const TVerifyProtocolLine& l : linesOf(v, TVerifyProtocolLine::Personnel, k, worker))
            out << QStringLiteral("%1:%2").arg(l.code).arg(l.warning ? QLatin1Char('w') : QLatin1Char('e'));
        return out;
    }

    // The worker's protocol lines, each as "code text".
    static QStringList textsOf(const TRegisterVerification& v, const TInstitutionKey& k, int worker) {
        QStringList out;
        for (const TVerifyProtocolLine& l : linesOf(v, TVerifyProtocolLine::Personnel, k, worker))
            out << QString::number(l.code) + QLatin1Char(' ') + l.text;
        return out;
    }

    // The changes a run lists for one record of `table`, each as "COLUMN:old->new".
    static QStringList changesOf(const TRegisterVerification& v, const QString& table, const QString& record) {
        QStringList out;
        for (const TVerifyChange& c : v.Changes())
            if (c.table == table && c.record == record)
                out << c.column + QLatin1Char(':') + c.oldValue + QStringLiteral("->") + c.newValue;
        return out;
    }

    // Marks the post keyed by `post` (:r :g :t :n :id :p) deleted, on the first staff row of
    // `other`, with `more` set too.
    void deletePostOfOther(const QVariantMap& post, const TInstitutionKey& other, const QString& more) {
        QVariantMap p = post;
        p.insert(QStringLiteral("or"), other.Region);
        p.insert(QStringLiteral("og"), other.Group);
        p.insert(QStringLiteral("ot"), other.Territory);
        p.insert(QStringLiteral("on"), other.Institution);
        p.insert(QStringLiteral("s"),
                 test::SelectValue(*d, QStringLiteral("select min(reg_shtat_id) from reg_shtat") + kWhere, keyParams(other, 0)));
        test::ExecuteCommitted(
            *d,
            QStringLiteral("update reg_kadr_rabota set stan_zapisi = '2', priyiom_date_off = dateadd(1 day to "
                           "priyiom_date_on), org_dic_oblast_id = :or, org_gruppa = :og, org_territoriy = :ot, "
                           "org_nom_ustan = :on, reg_shtat_id = :s, trg = '2'") +
                more + kOfPost,
            p);
    }

    // A fault planted and taken out again: what `observe` sees in the run of `home` after `plant`
    // and did not see before (each as many times as it is more); `restore` puts the records back
    // before anything is compared.
    struct Planted {
        TRegisterVerification after;
        QStringList added;
    };
    template <typename Observe>
    Planted plantFault(const TInstitutionKey& home, Observe observe, const std::function<void()>& plant,
                       const std::function<void()>& restore) {
        const QStringList before = observe(run(true, home));
        plant();
        TRegisterVerification after = run(true, home);
        QStringList added = observe(after);
        restore();
        for (const QString& c : before)
            added.removeOne(c);
        return {std::move(after), added};
    }

    // plantFault on one row of `table`, the one `of` selects with `key`: `setup` planted, the
    // columns `restore` sets put back from `back`; the codes the worker's lines gain.
    Planted plantInRow(const TInstitutionKey& home, int worker, const QString& table, const QString& setup, const QString& of,
                       const QVariantMap& key, const QString& restore, const QVariantMap& back) {
        const QString update = QStringLiteral("update ") + table + QStringLiteral(" set ");
        return plantFault(
            home, [&](const TRegisterVerification& v) { return codesOf(v, home, worker); },
            [&] { test::ExecuteCommitted(*d, update + setup + of, key); },
            [&] { test::ExecuteCommitted(*d, update + restore + of, back); });
    }

    // Plants `setup` in the first record of `table` whose worker (or staff row) has neither
    // `code` nor `absent` yet, runs the check, puts the record back: the code is reported with
    // the line's start, `absent` is not.
    void plantAndCheck(const QString& table, const QString& columns, const QString& setup, int code, const QString& line,
                       int absent, const QString& among) {
        const TInstitutionKey home = institutions.front();
        // the dictionaries' "-" rows and a kind of course whose speciality doctors type
        test::ExecuteCommitted(*d, QStringLiteral("merge into dic_spec d using (select 0 id from rdb$database) s on d.dic_spec_id = s.id "
                                                  "when not matched then insert (dic_spec_id, nazva) values (0, '-')"));
        test::ExecuteCommitted(*d, QStringLiteral("merge into dic_vid_pidg d using (select 0 id from rdb$database) s on d.dic_vid_pidg_id = "
                                                  "s.id when not matched then insert (dic_vid_pidg_id, nazva) values (0, '-')"));
        test::ExecuteCommitted(*d, QStringLiteral("merge into dic_vid_pidg d using (select 17 id from rdb$database) s on d.dic_vid_pidg_id = "
                                                  "s.id when not matched then insert (dic_vid_pidg_id, nazva) values (17, 'Інше')"));
        // the diploma speciality and qualifications the allowed pairs name
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_spec_dipl (dic_spec_dipl_id, nazva) values (5, 'Лікувальна справа') "
                                                  "matching (dic_spec_dipl_id)"));
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_kval_dipl (dic_kval_dipl_id, nazva) values (1, 'Лікар') "
                                                  "matching (dic_kval_dipl_id)"));
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_kval_dipl (dic_kval_dipl_id, nazva) values (2, 'Лікар-педіатр') "
                                                  "matching (dic_kval_dipl_id)"));
        QVERIFY(test::SelectValue(*d, QStringLiteral("select count(*) from dic_spec where dic_spec_id = 180")).toInt() == 1);
        QVERIFY(test::SelectValue(*d, QStringLiteral("select count(*) from reg_ustan") + kWhere +
                                          QStringLiteral(" and dic_tip_zakladu_id in (208, 209)"),
                                  keyParams(home, 0))
                    .toInt() == 0);
        // the records of the kind: a working doctor's course or attestation of his own staff
        // type, or a nurses' staff row in a subdivision (its protocol id, then its own key)
        QString candidates, key;
        TVerifyProtocolLine::Register reg = TVerifyProtocolLine::Personnel;
        const QString ofDoctor = QStringLiteral(
            " join reg_kadr_pd k on (k.dic_oblast_id = c.dic_oblast_id and k.gruppa = c.gruppa and k.territoriy = c.territoriy and "
            "k.nom_ustan = c.nom_ustan and k.reg_kadr_pd_id = c.reg_kadr_pd_id) join dic_spec s on s.dic_spec_id = c.dic_spec_id "
            "where c.dic_oblast_id = :r and c.gruppa = :g and c.territoriy = :t and c.nom_ustan = :n and k.dic_med_prac_id2 = 1 "
            "and k.dic_stan_zapisi_id = 0 and s.dic_med_prac_id = 1");
        if (table == QStringLiteral("reg_kadr_kval")) {
            candidates = QStringLiteral("select c.reg_kadr_pd_id, c.reg_kadr_kval_id from reg_kadr_kval c") + ofDoctor +
                         QStringLiteral(" and c.dic_vid_pidg_id is not null and c.prohod_date_from is not null and "
                                        "c.prohod_date_to is not null") + among + QStringLiteral(" order by 1, 2");
            key = QStringLiteral(" and reg_kadr_pd_id = :id and reg_kadr_kval_id = :rec");
        } else if (table == QStringLiteral("reg_kadr_obraz")) {
            // a working doctor's main education, all his diplomas dated
            candidates = QStringLiteral(
                "select c.reg_kadr_pd_id, c.reg_kadr_obraz_id from reg_kadr_obraz c join reg_kadr_pd k on (k.dic_oblast_id = "
                "c.dic_oblast_id and k.gruppa = c.gruppa and k.territoriy = c.territoriy and k.nom_ustan = c.nom_ustan and "
                "k.reg_kadr_pd_id = c.reg_kadr_pd_id) where c.dic_oblast_id = :r and c.gruppa = :g and c.territoriy = :t and "
                "c.nom_ustan = :n and k.dic_med_prac_id2 = 1 and k.dic_stan_zapisi_id = 0 and k.narodg_date is not null and "
                "c.reg_kadr_obraz_id = k.reg_kadr_obraz_id and not exists (select 1 from reg_kadr_obraz u where u.dic_oblast_id = "
                "c.dic_oblast_id and u.gruppa = c.gruppa and u.territoriy = c.territoriy and u.nom_ustan = c.nom_ustan and "
                "u.reg_kadr_pd_id = c.reg_kadr_pd_id and u.diplom_vid_date is null)") + among + QStringLiteral(" order by 1, 2");
            key = QStringLiteral(" and reg_kadr_pd_id = :id and reg_kadr_obraz_id = :rec");
        } else if (table == QStringLiteral("reg_kadr_attest")) {
            candidates = QStringLiteral("select c.reg_kadr_pd_id, c.reg_kadr_attest_id from reg_kadr_attest c") + ofDoctor +
                         QStringLiteral(" and c.dic_kateg_id in (2, 3, 4)") + among + QStringLiteral(" order by 1, 2");
            key = QStringLiteral(" and reg_kadr_pd_id = :id and reg_kadr_attest_id = :rec");
        } else {
            reg = TVerifyProtocolLine::Staff;
            candidates = QStringLiteral("select c.reg_shtat_id, c.reg_shtat_id from reg_shtat c where c.dic_oblast_id = :r and c.gruppa = "
                                        ":g and c.territoriy = :t and c.nom_ustan = :n and c.dic_med_prac_id = 2 and "
                                        "c.k4_prof_z is not null and c.dic_spec_id_z is not null and exists (select 1 from "
                                        "dic_podrazd p where p.dic_oblast_id = c.dic_oblast_id and p.gruppa = c.gruppa and "
                                        "p.territoriy = c.territoriy and p.nom_ustan = c.nom_ustan and p.dic_podrazd_id = "
                                        "c.dic_podrazd_id)") + among + QStringLiteral(" order by 1");
            key = QStringLiteral(" and reg_shtat_id = :id and reg_shtat_id = :rec");
        }
        auto codes = [&](const TRegisterVerification& v, int id) {
            QMultiMap<int, QString> out; // a code may be both an error and a warning
            for (const TVerifyProtocolLine& l : linesOf(v, reg, home, id))
                out.insert(l.code, (l.warning ? QStringLiteral("W ") : QStringLiteral("E ")) + l.text);
            return out;
        };
        // the first record whose worker (or row) has neither code yet
        const TRegisterVerification before = run(true, home);
        QVariantMap at;
        for (const auto& r : test::SelectRows(*d, candidates, keyParams(home, 0))) {
            const QMultiMap<int, QString> was = codes(before, r[0].toInt());
            if ((code == 0 || !was.contains(code)) && (absent == 0 || !was.contains(absent))) {
                at = keyParams(home, r[0].toInt());
                at.insert(QStringLiteral("rec"), r[1]);
                break;
            }
        }
        QVERIFY2(!at.isEmpty(), "the demo has such a record");
        const QStringList changed = columns.split(QStringLiteral(", "));
        const QVariantList old = test::SelectRows(*d, QStringLiteral("select ") + columns + QStringLiteral(" from ") + table + kWhere + key, at).value(0);
        QCOMPARE(old.size(), changed.size());
        test::ExecuteCommitted(*d, QStringLiteral("update ") + table + QStringLiteral(" set ") + setup + kWhere + key, at);
        const TRegisterVerification after = run(true, home);
        // the record as it was
        QVariantMap back = at;
        QStringList sets;
        for (qsizetype i = 0; i < changed.size(); ++i) {
            sets << QStringLiteral("%1 = :v%2").arg(changed[i]).arg(i);
            back.insert(QStringLiteral("v%1").arg(i), old[i]);
        }
        test::ExecuteCommitted(*d, QStringLiteral("update ") + table + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")) + kWhere + key, back);
        const QMultiMap<int, QString> now = codes(after, at.value(QStringLiteral("id")).toInt());
        const QString seen = QStringList(now.values()).join(QLatin1Char('\n'));
        if (code != 0) {
            QVERIFY2(now.contains(code), qPrintable(seen));
            const QStringList lines = now.values(code);
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(line); }),
                     qPrintable(lines.join(QLatin1Char('\n'))));
        }
        if (absent != 0)
            QVERIFY2(!now.contains(absent), qPrintable(seen));
    }

    // A junior worker of `home` on his main post (not an intern's) without attestations (and,
    // asked, without courses): his card's two staff types, his main diploma's record and date, his
    // main post's staff row with its speciality and post code, his institution's kind.
    struct JuniorWorker {
        int id = 0;
        QVariant ownType, type, education, graduated, staffRow, speciality, postCode, institutionKind;
    };
    std::optional<JuniorWorker> juniorWorker(const TInstitutionKey& home, bool withoutCourses) {
        const auto found = test::SelectRows(
            *d, QStringLiteral("select first 1 k.reg_kadr_pd_id, k.dic_med_prac_id, k.dic_med_prac_id2, o.reg_kadr_obraz_id, "
                               "o.diplom_vid_date, s.reg_shtat_id, s.dic_spec_id, s.k4_prof, u.dic_tip_zakladu_id from reg_kadr_pd k "
                               "join reg_ustan u on (u.dic_oblast_id = k.dic_oblast_id and u.gruppa = k.gruppa and u.territoriy = "
                               "k.territoriy and u.nom_ustan = k.nom_ustan) join reg_kadr_obraz o on (o.dic_oblast_id = "
                               "k.dic_oblast_id and o.gruppa = k.gruppa and o.territoriy = k.territoriy and o.nom_ustan = "
                               "k.nom_ustan and o.reg_kadr_pd_id = k.reg_kadr_pd_id and o.reg_kadr_obraz_id = "
                               "k.reg_kadr_obraz_id) join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa "
                               "= k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
                               "k.reg_kadr_pd_id and r.reg_kadr_rabota_id = k.reg_kadr_rabota_id) join reg_shtat s on "
                               "(s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = "
                               "r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) where "
                               "k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :n and "
                               "k.dic_stan_zapisi_id = 0 and k.dic_med_prac_id2 = 3 and r.stan_zapisi = '1' and r.noviy = 'так' "
                               "and r.dic_tip_sumis_id = 0 and s.k4_prof not in ('1035', '4006') and not exists (select 1 from "
                               "reg_kadr_attest a where a.dic_oblast_id = k.dic_oblast_id and a.gruppa = k.gruppa and "
                               "a.territoriy = k.territoriy and a.nom_ustan = k.nom_ustan and a.reg_kadr_pd_id = "
                               "k.reg_kadr_pd_id)") +
                   (withoutCourses ? QStringLiteral(" and not exists (select 1 from reg_kadr_kval c where c.dic_oblast_id = "
                                                    "k.dic_oblast_id and c.gruppa = k.gruppa and c.territoriy = k.territoriy and "
                                                    "c.nom_ustan = k.nom_ustan and c.reg_kadr_pd_id = k.reg_kadr_pd_id)")
                                   : QString()) +
                   QStringLiteral(" order by 1"),
            keyParams(home, 0));
        if (found.size() != 1)
            return std::nullopt;
        const QVariantList& f = found[0];
        return JuniorWorker{f[0].toInt(), f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
    }
    // Writes `w`'s staff types, diploma date, staff row's speciality and post code and
    // institution's kind.
    void setJuniorWorker(const TInstitutionKey& home, const JuniorWorker& w) {
        QVariantMap p = keyParams(home, w.id);
        p.insert(QStringLiteral("own"), w.ownType);
        p.insert(QStringLiteral("type"), w.type);
        p.insert(QStringLiteral("o"), w.education);
        p.insert(QStringLiteral("d"), w.graduated);
        p.insert(QStringLiteral("s"), w.staffRow);
        p.insert(QStringLiteral("speciality"), w.speciality);
        p.insert(QStringLiteral("code"), w.postCode);
        p.insert(QStringLiteral("kind"), w.institutionKind);
        test::ExecuteCommitted(
            *d, QStringLiteral("update reg_kadr_pd set dic_med_prac_id = :own, dic_med_prac_id2 = :type") + kOfCard, p);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_obraz set diplom_vid_date = :d") + kWhere +
                                       QStringLiteral(" and reg_kadr_pd_id = :id and reg_kadr_obraz_id = :o"), p);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_shtat set dic_spec_id = :speciality, k4_prof = :code") + kWhere +
                                       QStringLiteral(" and reg_shtat_id = :s"), p);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_ustan set dic_tip_zakladu_id = :kind") + kWhere, p);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        d = test::AttachDemoCopy(dir, test::TwoRegionDemo(60, kToday));
        QVERIFY(d);
        test::ExecuteCommitted(*d, QStringLiteral("update prg_tuning2 set is_reg_log = 1"));
        institutions = test::InstitutionsOf(*d);
        QVERIFY(institutions.size() >= 2);
        // a first run brings the demo's derived values in line; a second one finds nothing to repair
        run(false);
        const TRegisterVerification again = run(true);
        QVERIFY(again.Changes().isEmpty());
        QVERIFY(again.WorkersChecked() >= 50);
        QVERIFY(again.StaffRowsChecked() > 0);
        QVERIFY(again.BadRules().isEmpty());
    }

    void plantedFaults() {
        const TInstitutionKey home = institutions.front();
        const TRegisterVerification clean = run(true, home);
        // workers none of whose findings the planted faults would bring (the diploma and course
        // findings of the demo's workers stay as they are)
        auto quiet = [&](int worker) {
            for (const TVerifyProtocolLine& l : linesOf(clean, TVerifyProtocolLine::Personnel, home, worker))
                if (l.code == 69 || l.code == 191 || l.code == 192 || l.code == 186)
                    return false;
            return true;
        };
        // the lines of a record the clean run did not have
        auto fresh = [&](const TRegisterVerification& v, TVerifyProtocolLine::Register reg, int id) {
            QList<TVerifyProtocolLine> out;
            const QList<TVerifyProtocolLine> was = linesOf(clean, reg, home, id);
            for (const TVerifyProtocolLine& l : linesOf(v, reg, home, id))
                if (std::none_of(was.begin(), was.end(), [&](const TVerifyProtocolLine& w) { return w.code == l.code && w.text == l.text; }))
                    out.append(l);
            return out;
        };
        // a worker without a required field, and a doctor whose attestation for the main post ran out
        QList<int> candidates;
        for (const auto& r : test::SelectRows(*d, QStringLiteral("select reg_kadr_pd_id from reg_kadr_pd") + kWhere +
                                          QStringLiteral(" and dic_stan_zapisi_id = 0 order by reg_kadr_pd_id"),
                                  keyParams(home, 0)))
            if (quiet(r[0].toInt()))
                candidates.append(r[0].toInt());
        QVERIFY(candidates.size() >= 2);
        int doctor = -1;
        for (int w : candidates) {
            QVariantMap p = keyParams(home, w);
            p.insert(QStringLiteral("today"), kToday);
            if (test::SelectValue(*d, QStringLiteral("select dic_med_prac_id2 from reg_kadr_pd") + kOfCard, p).toInt() == 1 &&
                test::SelectValue(*d,
                                  QStringLiteral("select count(*) from reg_kadr_attest") + kWhere +
                                      QStringLiteral(" and reg_kadr_pd_id = :id and termin_date_to >= :today"),
                                  p)
                        .toInt() > 0) {
                doctor = w;
                break;
            }
        }
        QVERIFY2(doctor > 0, "the demo has a doctor with a valid attestation");
        const int noSex = candidates.front() == doctor ? candidates.at(1) : candidates.front();
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set sex = null") + kOfCard, keyParams(home, noSex));
        // (his attestations and courses all six years older: each attestation with its order and
        // term, each course as long before it as it was)
        test::ExecuteCommitted(
            *d,
            QStringLiteral("update reg_kadr_attest set attest_nakaz_date = dateadd(-6 year to attest_nakaz_date), "
                           "attest_date = dateadd(-6 year to attest_date), termin_date_to = dateadd(-6 year to "
                           "termin_date_to)") +
                kOfCard,
            keyParams(home, doctor));
        test::ExecuteCommitted(*d,
                               QStringLiteral("update reg_kadr_kval set prohod_date_from = dateadd(-6 year to prohod_date_from), "
                                              "prohod_date_to = dateadd(-6 year to prohod_date_to)") +
                                   kOfCard,
                               keyParams(home, doctor));
        // a staff row whose posts take more than its rates, and one whose counters disagree
        const auto staff = test::SelectRows(*d, QStringLiteral("select reg_shtat_id, stavka, stavka_zan from reg_shtat") + kWhere +
                                        QStringLiteral(" and stavka_zan >= 1 and stavka_zan = stavka order by reg_shtat_id"),
                                keyParams(home, 0));
        QVERIFY(staff.size() >= 2);
        const int over = staff[0][0].toInt(), counted = staff[1][0].toInt();
        QVERIFY(linesOf(clean, TVerifyProtocolLine::Staff, home, over).isEmpty());
        QVERIFY(linesOf(clean, TVerifyProtocolLine::Staff, home, counted).isEmpty());
        test::ExecuteCommitted(*d, QStringLiteral("update reg_shtat set stavka = stavka - 0.25") + kWhere + QStringLiteral(" and reg_shtat_id = :id"),
             keyParams(home, over));
        const QString rightZan = rate(staff[1][2]);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_shtat set stavka_zan = stavka_zan - 0.5") + kWhere +
                     QStringLiteral(" and reg_shtat_id = :id"),
             keyParams(home, counted));

        // check only: every fault once, nothing else new for the planted records, nothing written
        const QString before = snapshot(*d);
        const int logBefore = test::SelectValue(*d, QStringLiteral("select count(*) from reg_log")).toInt();
        const TRegisterVerification check = run(true, home);
        QCOMPARE(snapshot(*d), before);
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select count(*) from reg_log")).toInt(), logBefore);
        struct Expected {
            TVerifyProtocolLine::Register reg;
            int id;
            int code;
            QString text;
            bool warning;
        };
        const Expected expected[] = {
            {TVerifyProtocolLine::Personnel, noSex, 69, QStringLiteral("Заповнені не всі необхідні поля: Стать"), false},
            {TVerifyProtocolLine::Personnel, doctor, 192,
             QStringLiteral("Відсутня діюча атестація за спеціальністю основної посади"), true},
            {TVerifyProtocolLine::Staff, over, 73, QStringLiteral("Кількість зайнятих ставок більше їх загальної кількості"), false},
        };
        for (const Expected& e : expected) {
            const QList<TVerifyProtocolLine> found = fresh(check, e.reg, e.id);
            QStringList seen;
            for (const TVerifyProtocolLine& l : found)
                seen << QString::number(l.code) + QLatin1Char(' ') + l.text;
            QVERIFY2(found.size() == 1, qPrintable(seen.join(QLatin1Char('\n'))));
            QCOMPARE(found[0].code, e.code);
            QVERIFY2(found[0].text.startsWith(e.text), qPrintable(found[0].text));
            QCOMPARE(found[0].warning, e.warning);
        }
        QVERIFY(linesOf(check, TVerifyProtocolLine::Staff, home, counted).isEmpty());
        // the counter repair is listed with its old and new value, once
        QList<TVerifyChange> counterChanges;
        for (const TVerifyChange& c : check.Changes())
            if (c.table == QStringLiteral("REG_SHTAT") && c.record.endsWith(QStringLiteral(",%1]").arg(counted)))
                counterChanges.append(c);
        QCOMPARE(counterChanges.size(), 1);
        QCOMPARE(counterChanges[0].column, QStringLiteral("STAVKA_ZAN"));
        QCOMPARE(counterChanges[0].newValue, rate(staff[1][2]));
        QCOMPARE(counterChanges[0].oldValue, QString::number(rate(staff[1][2]).toDouble() - 0.5, 'g', 12));
        QVERIFY(check.Failed());

        // the run itself: the counters written, the audit entry its own, the log never suspended
        const QString auditOfRun = QStringLiteral("select count(*) from reg_log where table_name = 'VERIFICATION' and name "
                                                  "containing 'змінено значень: %1'")
                                       .arg(check.Changes().size());
        const int auditBefore = test::SelectValue(*d, auditOfRun).toInt();
        const TRegisterVerification done = run(false, home);
        QCOMPARE(done.Changes().size(), check.Changes().size());
        QCOMPARE(rate(test::SelectValue(*d, QStringLiteral("select stavka_zan from reg_shtat") + kWhere + QStringLiteral(" and reg_shtat_id = :id"),
                             keyParams(home, counted))),
                 rightZan);
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select is_reg_log from prg_tuning2")).toInt(), 1);
        QCOMPARE(test::SelectValue(*d, auditOfRun).toInt(), auditBefore + 1);
        QVERIFY(test::SelectValue(*d, QStringLiteral("select count(*) from reg_log where table_name = 'REG_SHTAT'")).toInt() > 0);
        // the faults the run cannot mend stay reported; the repaired row is quiet now
        const TRegisterVerification after = run(true, home);
        QVERIFY(after.Changes().isEmpty());
        QVERIFY(linesOf(after, TVerifyProtocolLine::Staff, home, counted).isEmpty());
        QCOMPARE(linesOf(after, TVerifyProtocolLine::Staff, home, over).size(), 1);
    }

    // A failure in the middle of the run (the staff counters refused by the database after a
    // worker's status was corrected) leaves everything as it was.
    void brokenRunChangesNothing() {
        const TInstitutionKey home = institutions.front();
        const int worker = test::SelectValue(*d, QStringLiteral("select first 1 k.reg_kadr_pd_id from reg_kadr_pd k") + kWhere +
                                          QStringLiteral(" and k.dic_stan_zapisi_id = 0 and exists (select 1 from reg_kadr_rabota r "
                                                         "where r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
                                                         "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
                                                         "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.stan_zapisi = '1')"),
                                  keyParams(home, 0))
                               .toInt();
        QVERIFY(worker > 0);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 8") + kOfCard,
                               keyParams(home, worker));
        test::ExecuteCommitted(*d, QStringLiteral("update reg_shtat set stavka_fiz = stavka_fiz + 3 where reg_shtat_id = (select min(reg_shtat_id) "
                                "from reg_shtat") + kWhere + QStringLiteral(")") +
                     QStringLiteral(" and dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n"),
             keyParams(home, 0));
        test::RefuseUpdates(*d, QStringLiteral("test"), QStringLiteral("reg_shtat"),
                            QStringLiteral("new.stavka_fiz is distinct from old.stavka_fiz"));
        const QString before = snapshot(*d);
        TRegisterVerification v(*d);
        QVERIFY(test::RunRaises(v, test::VerifyOptions(kToday, false, home)));
        QVERIFY(v.Changes().isEmpty());
        QCOMPARE(snapshot(*d), before);
        QCOMPARE(
            test::SelectValue(*d, QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd") + kOfCard, keyParams(home, worker))
                .toInt(),
            8);
        test::DropRefusal(*d, QStringLiteral("test"));
        // without the refusal the same run corrects the status and lists it
        const TRegisterVerification fixed = run(false, home);
        bool listed = false;
        for (const TVerifyChange& c : fixed.Changes())
            if (c.table == QStringLiteral("REG_KADR_PD") && c.column == QStringLiteral("DIC_STAN_ZAPISI_ID") &&
                c.record.endsWith(QStringLiteral(",%1]").arg(worker)) && c.oldValue == QStringLiteral("8") &&
                c.newValue != QStringLiteral("8"))
                listed = true;
        QVERIFY(listed);
    }

    // The diploma and course checks: each planted fault brings its code (and text) to the worker,
    // and nothing but what the fault explains changes in his lines.
    void educationAndQualification() {
        const TInstitutionKey home = institutions.front();
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_spec_dipl (dic_spec_dipl_id, nazva) values (70, 'Сестринська справа') "
                                "matching (dic_spec_dipl_id)"));
        auto codes = [&](const TRegisterVerification& v, int worker) {
            QMap<int, QString> out;
            for (const TVerifyProtocolLine& l : linesOf(v, TVerifyProtocolLine::Personnel, home, worker))
                out.insert(l.code, (l.warning ? QStringLiteral("W ") : QStringLiteral("E ")) + l.text);
            return out;
        };
        // workers of the type with a main education and courses, one for each case
        auto workersOfType = [&](int type) {
            QList<int> out;
            for (const auto& r : test::SelectRows(*d, QStringLiteral("select k.reg_kadr_pd_id from reg_kadr_pd k") + kWhere +
                                              QStringLiteral(" and k.dic_stan_zapisi_id = 0 and k.dic_med_prac_id2 = :id and "
                                                             "k.reg_kadr_obraz_id is not null and k.narodg_date is not null and "
                                                             "exists (select 1 from reg_kadr_kval c where c.dic_oblast_id = "
                                                             "k.dic_oblast_id and c.gruppa = k.gruppa and c.territoriy = "
                                                             "k.territoriy and c.nom_ustan = k.nom_ustan and c.reg_kadr_pd_id = "
                                                             "k.reg_kadr_pd_id) order by k.reg_kadr_pd_id"),
                                      keyParams(home, type)))
                out.append(r[0].toInt());
            return out;
        };
        const QList<int> doctors = workersOfType(1), nurses = workersOfType(2);
        QVERIFY2(doctors.size() >= 6 && nurses.size() >= 2, "the demo has doctors and nurses with diplomas and courses");
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_spec_dipl (dic_spec_dipl_id, nazva) values (5, 'Лікувальна справа') "
                                "matching (dic_spec_dipl_id)"));
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_kval_dipl (dic_kval_dipl_id, nazva) values (10001, 'Власна кваліфікація') "
                                "matching (dic_kval_dipl_id)"));
        const QString ofWorker = kOfCard;
        const QString mainEducation =
            ofWorker + QStringLiteral(" and reg_kadr_obraz_id = (select reg_kadr_obraz_id from reg_kadr_pd") + ofWorker +
            QStringLiteral(")");
        // two doctors start with a medical diploma whose school and speciality are chosen from the
        // dictionaries, so that the fault each case plants is the only one
        const int schoolChosen = doctors[4], specialityChosen = doctors[5];
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_institut (dic_institut_id, nazva) values (1, "
                                "'Національний медичний університет') matching (dic_institut_id)"));
        for (int worker : {schoolChosen, specialityChosen})
            test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_obraz set med_not = 'медична', dic_institut_id = 1, "
                                    "dic_spec_dipl_id = 5, nazva_spec_dipl = 'Лікувальна справа'") + mainEducation,
                                   keyParams(home, worker));
        struct Case {
            const char* name;
            int worker;
            QString plant;
            int code;
            QString text; // the line starts with it ("E " error, "W " warning)
        };
        const Case cases[] = {
            {"a doctor's diploma speciality of nurses", doctors[0],
             QStringLiteral("update reg_kadr_obraz set dic_spec_dipl_id = 70, med_not = 'медична'") + mainEducation, 112,
             QStringLiteral("E Значення поля \"Спеціальність по диплому\" - \"Сестринська справа\" не відповідає типу мед. "
                            "персоналу працівника - \"")},
            {"a nurse's diploma before fourteen", nurses[0],
             QStringLiteral("update reg_kadr_obraz set diplom_vid_date = (select dateadd(10 year to narodg_date) from "
                            "reg_kadr_pd") + ofWorker + QStringLiteral(")") + mainEducation,
             103, QStringLiteral("E В закладці освіта дата отримання диплома менша за дату народження + 14 років")},
            {"an internship speciality on a course that is not the internship", doctors[1],
             QStringLiteral("update reg_kadr_kval set dic_spec_id = 180, nazva_spec = 'Терапія (інтернатура)', dic_vid_pidg_id = 1") +
                 ofWorker,
             148, QStringLiteral("E В закладці кваліфікація cпеціальність \"Терапія (інтернатура)\"дозволено використовувати "
                                 "лише для інтернатури.")},
            {"a doctor without courses", doctors[2], QStringLiteral("delete from reg_kadr_kval") + ofWorker, 187,
             QStringLiteral("E Не заповнена закладка \"Кваліфікація\"")},
            // a nurse may hold a speciality of the doctors' range that is also hers: a warning
            {"a nurse's diploma speciality of doctors", nurses[1],
             QStringLiteral("update reg_kadr_obraz set dic_spec_dipl_id = 5, med_not = 'медична'") + mainEducation, 112,
             QStringLiteral("W Значення поля \"Спеціальність по диплому\" - \"Лікувальна справа\" не відповідає типу мед. "
                            "персоналу працівника - \"")},
            {"a doctor's diploma qualification of a user's own code", doctors[3],
             QStringLiteral("update reg_kadr_obraz set dic_kval_dipl_id = 10001") + mainEducation, 121,
             QStringLiteral("E Некоректне значення поля \"Кваліфікація по диплому\" - \"Власна кваліфікація\". З довідника "
                            "повинні вибиратись лише значення з системними (менше 10000) кодами.")},
            {"a doctor's medical school typed, not chosen", schoolChosen,
             QStringLiteral("update reg_kadr_obraz set dic_institut_id = null, med_not = 'медична'") + mainEducation, 181,
             QStringLiteral("W Значення поля \"Навчальний заклад\" для типу мед. персоналу - \"")},
            {"a doctor's medical diploma speciality not chosen", specialityChosen,
             QStringLiteral("update reg_kadr_obraz set dic_spec_dipl_id = null, med_not = 'медична'") + mainEducation, 114,
             QStringLiteral("W Значення поля \"Спеціальність по диплому\" - \"\" для типу мед. персоналу - \"")},
        };
        const TRegisterVerification before = run(true, home);
        for (const Case& c : cases)
            test::ExecuteCommitted(*d, c.plant, keyParams(home, c.worker));
        const TRegisterVerification after = run(true, home);
        for (const Case& c : cases) {
            const QMap<int, QString> was = codes(before, c.worker), now = codes(after, c.worker);
            QVERIFY2(!was.contains(c.code), c.name);
            QVERIFY2(now.value(c.code).startsWith(c.text), qPrintable(QString::fromLatin1(c.name) + ": " + now.value(c.code)));
        }
        // the diploma date before fourteen is not also a date before seventeen, nor any other finding
        QMap<int, QString> nurseNew = codes(after, nurses[0]);
        for (int code : codes(before, nurses[0]).keys())
            nurseNew.remove(code);
        QCOMPARE(nurseNew.keys(), QList<int>{103});
    }

    // The course checks that look beyond the record: two basic courses in one speciality (184),
    // the specialist title after an internship or a specialisation (185), no courses at all
    // (187), no internship (188), a category within a year after a pre-attestation cycle (190).
    // A junior worker without courses or attestations takes the case's staff types, diploma
    // date, main post and records; the working date is 03.06.2024.
    void courseChecksAcrossRecords_data() {
        // (the run gives the card's own type the other one's value where both are given)
        QTest::addColumn<int>("ownType");          // the card's own staff type (-1: none)
        QTest::addColumn<int>("type");             // the staff type the checks take (-1: none)
        QTest::addColumn<QDate>("graduated");      // the main diploma's date
        QTest::addColumn<int>("postSpeciality");   // the main post's speciality (0: P)
        QTest::addColumn<QString>("postCode");     // the main post's code (empty: as it is)
        QTest::addColumn<int>("institutionKind");  // the institution's kind (0: as it is)
        QTest::addColumn<QString>("courses");      // "kind speciality from to" each, ";" between; "-": no date
        QTest::addColumn<QString>("attestations"); // "speciality category date" each
        QTest::addColumn<QString>("expected");     // the codes of the five found, errors first: "188:e 185:w"
        QTest::addColumn<QString>("line");         // the text of the first one (empty: not compared)
        const QDate young(2021, 6, 2), old(2012, 6, 2); // three and twelve years before
        // an internship ended 100 days before the working date; its title due within 90 days
        const QString internship = QStringLiteral("2 P 2023-02-01 2024-02-24");
        const QString titled = QStringLiteral("P 1 2024-03-01");
        const QString titleMissing = QStringLiteral(
            "У закладці \"Атестація\" не внесено запис про присвоєння звання \"%1-спеціаліст\" по спеціальності \"Терапія\" "
            "після закінчення інтернатури або спеціалізації, або дата атестації відрізняється більш ніж на 90 днів від "
            "дати закінчення кваліфікації");
        // an earlier internship with its title, then a pre-attestation cycle ended in September 2022
        const QString cycle = QStringLiteral("2 P 2021-08-01 2022-06-30; 10 P 2022-09-01 2022-09-30");
        const QString cycleTitled = QStringLiteral("P 1 2022-07-10");
        const QString noCategory = QStringLiteral(
            "У закладці \"Атестація\" не внесено запис про присвоєння категорії за спеціальністю \"Терапія\" на протязі "
            "одного року після закінчення ПАЦ");

        QTest::newRow("a doctor without courses") << 1 << 1 << young << 0 << QString() << 0 << QString() << QString()
                                                  << QStringLiteral("187:e 188:e") << QStringLiteral("Не заповнена закладка \"Кваліфікація\"");
        QTest::newRow("a doctor without courses, graduated twelve years ago")
            << 1 << 1 << old << 0 << QString() << 0 << QString() << QString() << QStringLiteral("187:e") << QString();
        QTest::newRow("a doctor by the card's own type only, without courses")
            << 1 << -1 << young << 0 << QString() << 0 << QString() << QString() << QStringLiteral("188:e")
            << QStringLiteral("У закладці \"Кваліфікація\" не внесено навчання в інтернатурі");
        QTest::newRow("a doctor by the checks' type only, without courses")
            << -1 << 1 << young << 0 << QString() << 0 << QString() << QString() << QStringLiteral("187:e") << QString();
        QTest::newRow("other staff on a post counted with doctors, without courses")
            << 6 << 6 << young << 805 << QString() << 0 << QString() << QString() << QStringLiteral("187:e") << QString();
        QTest::newRow("other staff, without courses")
            << 6 << 6 << young << 0 << QString() << 0 << QString() << QString() << QString() << QString();
        QTest::newRow("other staff on a post counted with doctors in a listed institution")
            << 6 << 6 << young << 805 << QString() << 208 << QString() << QString() << QString() << QString();

        QTest::newRow("an internship without its title") << 1 << 1 << young << 0 << QString() << 0 << internship << QString()
                                                         << QStringLiteral("185:w") << titleMissing.arg(QStringLiteral("лікар"));
        QTest::newRow("a pharmacist's internship without its title")
            << 4 << 4 << young << 0 << QString() << 0 << internship << QString() << QStringLiteral("185:w")
            << titleMissing.arg(QStringLiteral("провізор"));
        QTest::newRow("a specialisation without its title") << 1 << 1 << young << 0 << QString() << 0
                                                            << QStringLiteral("1 P 2023-02-01 2024-02-24") << QString()
                                                            << QStringLiteral("188:e 185:w") << QString();
        QTest::newRow("an internship titled") << 1 << 1 << young << 0 << QString() << 0 << internship << titled << QString()
                                              << QString();
        QTest::newRow("an internship titled 90 days after") << 1 << 1 << young << 0 << QString() << 0 << internship
                                                            << QStringLiteral("P 1 2024-05-24") << QString() << QString();
        QTest::newRow("an internship titled 91 days after") << 1 << 1 << young << 0 << QString() << 0 << internship
                                                            << QStringLiteral("P 1 2024-05-25") << QStringLiteral("185:w")
                                                            << QString();
        QTest::newRow("an internship titled 90 days before its end") << 1 << 1 << young << 0 << QString() << 0 << internship
                                                                     << QStringLiteral("P 1 2023-11-26") << QString() << QString();
        QTest::newRow("an internship titled 91 days before its end") << 1 << 1 << young << 0 << QString() << 0 << internship
                                                                     << QStringLiteral("P 1 2023-11-25")
                                                                     << QStringLiteral("185:w") << QString();
        QTest::newRow("an internship titled in another speciality") << 1 << 1 << young << 0 << QString() << 0 << internship
                                                                    << QStringLiteral("Q 1 2024-03-01")
                                                                    << QStringLiteral("185:w") << QString();
        QTest::newRow("an internship followed by a category, not the title")
            << 1 << 1 << young << 0 << QString() << 0 << internship << QStringLiteral("P 2 2024-03-01") << QStringLiteral("185:w")
            << QString();
        QTest::newRow("an internship ended 90 days ago") << 1 << 1 << young << 0 << QString() << 0
                                                         << QStringLiteral("2 P 2023-02-01 2024-03-05") << QString() << QString()
                                                         << QString();
        QTest::newRow("an internship ended 91 days ago") << 1 << 1 << young << 0 << QString() << 0
                                                         << QStringLiteral("2 P 2023-02-01 2024-03-04") << QString()
                                                         << QStringLiteral("185:w") << QString();
        QTest::newRow("an intern's internship without its title")
            << 1 << 1 << young << 0 << QStringLiteral("1035") << 0 << internship << QString() << QString() << QString();
        QTest::newRow("an internship without its title, graduated twelve years ago")
            << 1 << 1 << old << 0 << QString() << 0 << internship << QString() << QString() << QString();
        QTest::newRow("a nurse with an internship without its title")
            << 2 << 2 << young << 0 << QString() << 0 << internship << QString() << QString() << QString();

        QTest::newRow("two basic courses in one speciality")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("1 P 2022-01-10 2022-06-30; ") + internship
            << QStringLiteral("P 1 2022-07-15; ") + titled << QStringLiteral("184:w")
            << QStringLiteral("У закладці \"Кваліфікація\" внесено два або більше записів з видом підготовки: інтернатура, "
                              "магістратура або спеціалізація за спеціальністю \"Терапія\"");
        QTest::newRow("basic courses in two specialities")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("1 Q 2022-01-10 2022-06-30; ") + internship
            << QStringLiteral("Q 1 2022-07-15; ") + titled << QString() << QString();
        QTest::newRow("an internship and a pre-attestation cycle in one speciality")
            << 1 << 1 << young << 0 << QString() << 0 << internship + QStringLiteral("; 10 P 2024-04-01 2024-04-20") << titled
            << QString() << QString();
        QTest::newRow("a master's course and an internship in one speciality")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("9 P 2022-01-10 2022-06-30; ") + internship << titled
            << QString() << QString();
        QTest::newRow("two basic courses in one speciality, not a doctor by the card's own type")
            << -1 << 1 << young << 0 << QString() << 0 << QStringLiteral("1 P 2022-01-10 2022-06-30; ") + internship
            << QStringLiteral("P 1 2022-07-15; ") + titled << QString() << QString();

        QTest::newRow("a cycle without a category") << 1 << 1 << young << 0 << QString() << 0 << cycle << cycleTitled
                                                    << QStringLiteral("190:w") << noCategory;
        QTest::newRow("a cycle, a category on the year's last day")
            << 1 << 1 << young << 0 << QString() << 0 << cycle << cycleTitled + QStringLiteral("; P 2 2023-09-30") << QString()
            << QString();
        QTest::newRow("a cycle, the highest category within the year")
            << 1 << 1 << young << 0 << QString() << 0 << cycle << cycleTitled + QStringLiteral("; P 4 2023-01-10") << QString()
            << QString();
        QTest::newRow("a cycle, a category a day after the year")
            << 1 << 1 << young << 0 << QString() << 0 << cycle << cycleTitled + QStringLiteral("; P 2 2023-10-01")
            << QStringLiteral("190:w") << QString();
        QTest::newRow("a cycle, a category before it began")
            << 1 << 1 << young << 0 << QString() << 0 << cycle << cycleTitled + QStringLiteral("; P 2 2022-08-31")
            << QStringLiteral("190:w") << QString();
        QTest::newRow("a cycle without its start, a category the day before its end")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("2 P 2021-08-01 2022-06-30; 10 P - 2022-09-30")
            << cycleTitled + QStringLiteral("; P 2 2022-09-29") << QStringLiteral("190:w") << QString();
        QTest::newRow("a cycle without its start, a category on its end")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("2 P 2021-08-01 2022-06-30; 10 P - 2022-09-30")
            << cycleTitled + QStringLiteral("; P 2 2022-09-30") << QString() << QString();
        QTest::newRow("a cycle followed by a later course") << 1 << 1 << young << 0 << QString() << 0
                                                            << cycle + QStringLiteral("; 11 P 2023-03-01 2023-03-20")
                                                            << cycleTitled << QString() << QString();
        QTest::newRow("a cycle in a speciality not of his posts")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("2 P 2021-08-01 2022-06-30; 10 Q 2022-09-01 2022-09-30")
            << cycleTitled << QString() << QString();
        QTest::newRow("a cycle ended a year ago to the day")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("2 P 2021-08-01 2022-06-30; 10 P 2023-05-04 2023-06-03")
            << cycleTitled << QStringLiteral("190:w") << QString();
        QTest::newRow("a cycle ended less than a year ago")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("2 P 2021-08-01 2022-06-30; 10 P 2023-05-05 2023-06-04")
            << cycleTitled << QString() << QString();
        // (the internship in another speciality: it ended after these cycles)
        QTest::newRow("a cycle ended six years ago to the day")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("2 Q 2021-08-01 2022-06-30; 10 P 2018-05-04 2018-06-03")
            << QStringLiteral("Q 1 2022-07-10") << QStringLiteral("190:w") << QString();
        QTest::newRow("a cycle ended more than six years ago")
            << 1 << 1 << young << 0 << QString() << 0 << QStringLiteral("2 Q 2021-08-01 2022-06-30; 10 P 2018-05-03 2018-06-02")
            << QStringLiteral("Q 1 2022-07-10") << QString() << QString();
        QTest::newRow("an intern's cycle without a category")
            << 1 << 1 << young << 0 << QStringLiteral("1035") << 0 << cycle << cycleTitled << QString() << QString();
        QTest::newRow("a cycle without a category in a listed institution")
            << 1 << 1 << young << 0 << QString() << 208 << cycle << cycleTitled << QString() << QString();
        QTest::newRow("a nurse with a cycle without a category")
            << 2 << 2 << young << 0 << QString() << 0 << cycle << cycleTitled << QString() << QString();
    }
    void courseChecksAcrossRecords() {
        QFETCH(int, ownType);
        QFETCH(int, type);
        QFETCH(QDate, graduated);
        QFETCH(int, postSpeciality);
        QFETCH(QString, postCode);
        QFETCH(int, institutionKind);
        QFETCH(QString, courses);
        QFETCH(QString, attestations);
        QFETCH(QString, expected);
        QFETCH(QString, line);
        const TInstitutionKey home = institutions.front();
        const std::optional<JuniorWorker> junior = juniorWorker(home, true);
        QVERIFY(junior);
        const int worker = junior->id;
        const QList<int> listedKinds{208, 215, 217, 218, 219, 220};
        QVERIFY(!listedKinds.contains(junior->institutionKind.toInt()));
        // two doctors' specialities, neither of internship nor counted with doctors
        const auto specialities = test::SelectRows(
            *d, QStringLiteral("select first 2 dic_spec_id from dic_spec where dic_med_prac_id = 1 and dic_spec_id > 0 and "
                               "dic_spec_id not between 180 and 184 and dic_spec_id not between 800 and 812 order by 1"));
        QCOMPARE(specialities.size(), 2);
        const QMap<QString, QPair<QVariant, QString>> speciality{
            {QStringLiteral("P"), {specialities[0][0], QStringLiteral("Терапія")}},
            {QStringLiteral("Q"), {specialities[1][0], QStringLiteral("Хірургія")}}};
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (805, "
                                                  "'психологія (медична)', 6) matching (dic_spec_id)"));
        auto restore = qScopeGuard([&] {
            const QVariantMap p = keyParams(home, worker);
            test::ExecuteCommitted(*d, QStringLiteral("delete from reg_kadr_kval") + kOfCard, p);
            test::ExecuteCommitted(*d, QStringLiteral("delete from reg_kadr_attest") + kOfCard, p);
            setJuniorWorker(home, *junior);
        });
        auto given = [](int v) { return v < 0 ? QVariant() : QVariant(v); };
        JuniorWorker planted = *junior;
        planted.ownType = given(ownType);
        planted.type = given(type);
        planted.graduated = graduated;
        planted.speciality = postSpeciality > 0 ? QVariant(postSpeciality) : speciality[QStringLiteral("P")].first;
        if (!postCode.isEmpty())
            planted.postCode = postCode;
        if (institutionKind > 0)
            planted.institutionKind = institutionKind;
        setJuniorWorker(home, planted);
        auto day = [](const QString& text) { return text == QLatin1String("-") ? QVariant() : QVariant(QDate::fromString(text, Qt::ISODate)); };
        int id = 990000;
        for (const QString& course : courses.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList f = course.simplified().split(QLatin1Char(' '));
            QCOMPARE(f.size(), 4);
            QVariantMap c = keyParams(home, worker);
            c.insert(QStringLiteral("rec"), ++id);
            c.insert(QStringLiteral("kind"), f[0].toInt());
            c.insert(QStringLiteral("speciality"), speciality.value(f[1]).first);
            c.insert(QStringLiteral("name"), speciality.value(f[1]).second);
            c.insert(QStringLiteral("from"), day(f[2]));
            c.insert(QStringLiteral("to"), day(f[3]));
            test::ExecuteCommitted(*d, QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                      "reg_kadr_pd_id, reg_kadr_kval_id, dic_vid_pidg_id, dic_spec_id, nazva_spec, "
                                                      "prohod_date_from, prohod_date_to) values (:r, :g, :t, :n, :id, :rec, :kind, "
                                                      ":speciality, :name, :from, :to)"),
                                   c);
        }
        for (const QString& attestation : attestations.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList f = attestation.simplified().split(QLatin1Char(' '));
            QCOMPARE(f.size(), 3);
            QVariantMap a = keyParams(home, worker);
            a.insert(QStringLiteral("rec"), ++id);
            a.insert(QStringLiteral("speciality"), speciality.value(f[0]).first);
            a.insert(QStringLiteral("name"), speciality.value(f[0]).second);
            a.insert(QStringLiteral("category"), f[1].toInt());
            a.insert(QStringLiteral("on"), day(f[2]));
            test::ExecuteCommitted(*d, QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                      "reg_kadr_pd_id, reg_kadr_attest_id, dic_spec_id, nazva_spec, dic_kateg_id, "
                                                      "kategoriya_tip, attest_date, attest_nakaz_date, termin_date_to) values (:r, :g, "
                                                      ":t, :n, :id, :rec, :speciality, :name, :category, 'присвоєна', :on, :on, "
                                                      "dateadd(-1 day to dateadd(5 year to cast(:on as date))))"),
                                   a);
        }
        const TRegisterVerification v = run(true, home);
        QStringList seen;
        QString firstLine;
        for (const TVerifyProtocolLine& l : linesOf(v, TVerifyProtocolLine::Personnel, home, worker))
            if (QList<int>{184, 185, 187, 188, 190}.contains(l.code)) {
                seen << QStringLiteral("%1:%2").arg(l.code).arg(l.warning ? QLatin1Char('w') : QLatin1Char('e'));
                if (seen.size() == 1)
                    firstLine = l.text;
            }
        QCOMPARE(seen.join(QLatin1Char(' ')), expected);
        if (!line.isEmpty())
            QCOMPARE(firstLine, line);
    }

    // An attestation whose term does not end the day before its order's fifth anniversary: the
    // run rewrites the term, lists it, and a check-only run writes nothing.
    void attestationTermRewritten() {
        const TInstitutionKey home = institutions.front();
        const auto found = test::SelectRows(*d, QStringLiteral("select first 1 a.reg_kadr_pd_id, a.reg_kadr_attest_id, a.termin_date_to from "
                                                   "reg_kadr_attest a join dic_spec s on s.dic_spec_id = a.dic_spec_id where "
                                                   "a.dic_oblast_id = :r and a.gruppa = :g and a.territoriy = :t and a.nom_ustan = :n "
                                                   "and s.dic_med_prac_id in (1, 2) and a.kategoriya_tip in ('присвоєна', "
                                                   "'підтверджена') and a.termin_date_to = dateadd(-1 day to dateadd(5 year to "
                                                   "a.attest_nakaz_date)) order by 1, 2"),
                                keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        QVariantMap key = keyParams(home, found[0][0].toInt());
        key.insert(QStringLiteral("a"), found[0][1]);
        const QString ofAttestation = kWhere + QStringLiteral(" and reg_kadr_pd_id = :id and reg_kadr_attest_id = :a");
        const QDate right = found[0][2].toDate();
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_attest set termin_date_to = dateadd(1 day to termin_date_to)") + ofAttestation, key);
        auto listed = [&](const TRegisterVerification& v) {
            QStringList out;
            for (const TVerifyChange& c : v.Changes())
                if (c.table == QStringLiteral("REG_KADR_ATTEST"))
                    out << c.record + QLatin1Char(' ') + c.column + QLatin1Char(' ') + c.oldValue + QStringLiteral("->") + c.newValue;
            return out;
        };
        const QString expected = TVerifyResult::MessageKey(home.Region, home.Group, home.Territory, home.Institution,
                                                           found[0][0].toInt(), found[0][1].toInt()) +
                                 QStringLiteral(" TERMIN_DATE_TO ") + right.addDays(1).toString(QStringLiteral("dd.MM.yyyy")) +
                                 QStringLiteral("->") + right.toString(QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(listed(run(true, home)), QStringList{expected});
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select termin_date_to from reg_kadr_attest") + ofAttestation, key).toDate(), right.addDays(1));
        QCOMPARE(listed(run(false, home)), QStringList{expected});
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select termin_date_to from reg_kadr_attest") + ofAttestation, key).toDate(), right);
        QVERIFY(listed(run(true, home)).isEmpty());
    }

    // The checks of an attestation record as the worker's codes, one planted fault each on a
    // doctor's attestation: each adds its code once and nothing else.
    void attestationRecordCodes_data() {
        QTest::addColumn<QString>("setup");    // what the case changes in the attestation
        QTest::addColumn<QString>("expected"); // the new codes, "code:e|w" in order
        QTest::newRow("no category") << QStringLiteral("dic_kateg_id = 0") << QStringLiteral("40:e 70:e");
        QTest::newRow("kind of decision not filled") << QStringLiteral("kategoriya_tip = '-'") << QStringLiteral("42:e");
        QTest::newRow("issuer typed as a dash") << QStringLiteral("a_organ_txt = '-'") << QStringLiteral("135:e");
        QTest::newRow("attested before birth") << QStringLiteral("attest_date = dateadd(-1 day to (select k.narodg_date from "
                                                                 "reg_kadr_pd k where k.dic_oblast_id = reg_kadr_attest.dic_oblast_id "
                                                                 "and k.gruppa = reg_kadr_attest.gruppa and k.territoriy = "
                                                                 "reg_kadr_attest.territoriy and k.nom_ustan = "
                                                                 "reg_kadr_attest.nom_ustan and k.reg_kadr_pd_id = "
                                                                 "reg_kadr_attest.reg_kadr_pd_id))")
                                               << QStringLiteral("165:e");
        QTest::newRow("a category the speciality's staff may not have") << QStringLiteral("dic_kateg_id = 5")
                                                                         << QStringLiteral("149:e");
        QTest::newRow("specialist title without its training")
            << QStringLiteral("dic_kateg_id = 1, kategoriya_tip = 'присвоєна'") << QStringLiteral("183:w");
    }
    void attestationRecordCodes() {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        const TInstitutionKey home = institutions.front();
        // a doctor's attestation that passes every check: a category, its term from its order,
        // the issuer from the dictionary, a speciality of doctors, no course in its speciality
        const auto found = test::SelectRows(
            *d, QStringLiteral("select first 1 a.reg_kadr_pd_id, a.reg_kadr_attest_id, a.dic_kateg_id, a.kategoriya_tip, "
                               "a.a_organ_txt, a.attest_date from reg_kadr_attest a join dic_spec s on s.dic_spec_id = "
                               "a.dic_spec_id join reg_kadr_pd k on (k.dic_oblast_id = a.dic_oblast_id and k.gruppa = a.gruppa "
                               "and k.territoriy = a.territoriy and k.nom_ustan = a.nom_ustan and k.reg_kadr_pd_id = "
                               "a.reg_kadr_pd_id) where a.dic_oblast_id = :r and a.gruppa = :g and a.territoriy = :t and "
                               "a.nom_ustan = :n and k.dic_med_prac_id2 = 1 and k.dic_stan_zapisi_id = 0 and k.narodg_date is "
                               "not null and s.dic_med_prac_id = 1 and a.dic_kateg_id in (2, 3, 4) and a.kategoriya_tip = "
                               "'підтверджена' and a.termin_date_to = dateadd(-1 day to dateadd(5 year to a.attest_nakaz_date)) "
                               "and a.dic_a_organ_id is not null and a.dic_a_organ_id <> 191 and a.a_organ_txt <> '-' and "
                               "a.attest_date > k.narodg_date and a.attest_date <= a.termin_date_to and not exists (select 1 "
                               "from reg_kadr_kval c where c.dic_oblast_id = a.dic_oblast_id and c.gruppa = a.gruppa and "
                               "c.territoriy = a.territoriy and c.nom_ustan = a.nom_ustan and c.reg_kadr_pd_id = "
                               "a.reg_kadr_pd_id and c.dic_spec_id = a.dic_spec_id) order by 1, 2"),
            keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        const int worker = found[0][0].toInt();
        QVariantMap key = keyParams(home, worker);
        key.insert(QStringLiteral("a"), found[0][1]);
        const QString ofAttestation = kWhere + QStringLiteral(" and reg_kadr_pd_id = :id and reg_kadr_attest_id = :a");
        // the record as it was
        QVariantMap back = key;
        back.insert(QStringLiteral("k"), found[0][2]);
        back.insert(QStringLiteral("tip"), found[0][3]);
        back.insert(QStringLiteral("o"), found[0][4]);
        back.insert(QStringLiteral("at"), found[0][5]);
        const Planted planted = plantInRow(home, worker, QStringLiteral("reg_kadr_attest"), setup, ofAttestation, key,
                                           QStringLiteral("dic_kateg_id = :k, kategoriya_tip = :tip, a_organ_txt = :o, "
                                                          "attest_date = :at"),
                                           back);
        const TRegisterVerification& after = planted.after;
        QCOMPARE(planted.added.join(QLatin1Char(' ')), expected);
        if (expected.startsWith(QStringLiteral("183"))) {
            for (const TVerifyProtocolLine& l : linesOf(after, TVerifyProtocolLine::Personnel, home, worker))
                if (l.code == 183)
                    QVERIFY2(l.text.contains(QStringLiteral("не внесено запис що відповідає атестації на звання \"лікар-спеціаліст\" "
                                                            "за спеціальністю \"")),
                             qPrintable(l.text));
            // the date of the attestation's order as dd.mm.yyyy, whatever the locale
            static const QRegularExpression dated(QStringLiteral(" від \\d\\d\\.\\d\\d\\.\\d{4}$"));
            for (const TVerifyProtocolLine& l : linesOf(after, TVerifyProtocolLine::Personnel, home, worker))
                if (l.code == 183)
                    QVERIFY2(dated.match(l.text).hasMatch(), qPrintable(l.text));
        }
    }

    // The checks of a worker's posts, one planted fault each on an occupied post: each adds its
    // code once and nothing else for the worker.
    void postFaults_data() {
        QTest::addColumn<QString>("setup");    // what the case changes in the post
        QTest::addColumn<QString>("expected"); // the new codes
        QTest::newRow("held for an absent worker not named")
            << QStringLiteral("za_osn = 'так', postiyno = 'тимчасово', reg_kadr_pd_id_v = null") << QStringLiteral("29:e");
        QTest::newRow("an order number without its date") << QStringLiteral("nakaz_nom0 = '17-к', nakaz_data0 = null")
                                                           << QStringLiteral("79:e");
        QTest::newRow("appointed months after the form P-2")
            << QStringLiteral("priyiom_date_on = dateadd(3 month to (select k.t2_date from reg_kadr_pd k where k.dic_oblast_id = "
                              "reg_kadr_rabota.dic_oblast_id and k.gruppa = reg_kadr_rabota.gruppa and k.territoriy = "
                              "reg_kadr_rabota.territoriy and k.nom_ustan = reg_kadr_rabota.nom_ustan and k.reg_kadr_pd_id = "
                              "reg_kadr_rabota.reg_kadr_pd_id))")
            << QStringLiteral("139:e");
        QTest::newRow("main post of another type of medical staff")
            << QStringLiteral("nazva_med_prac = (select first 1 m.nazva from dic_med_prac m where m.dic_med_prac_id between 1 "
                              "and 6 and m.dic_med_prac_id <> (select k.dic_med_prac_id2 from reg_kadr_pd k where "
                              "k.dic_oblast_id = reg_kadr_rabota.dic_oblast_id and k.gruppa = reg_kadr_rabota.gruppa and "
                              "k.territoriy = reg_kadr_rabota.territoriy and k.nom_ustan = reg_kadr_rabota.nom_ustan and "
                              "k.reg_kadr_pd_id = reg_kadr_rabota.reg_kadr_pd_id) order by m.dic_med_prac_id)")
            << QStringLiteral("129:e");
        // a post held for an absent worker of the institution who holds no temporarily free rate,
        // and for one who is dismissed
        const QString absent = QStringLiteral(
            "za_osn = 'так', postiyno = 'тимчасово', reg_kadr_pd_id_v = (select min(k.reg_kadr_pd_id) from reg_kadr_pd k "
            "where k.dic_oblast_id = reg_kadr_rabota.dic_oblast_id and k.gruppa = reg_kadr_rabota.gruppa and k.territoriy = "
            "reg_kadr_rabota.territoriy and k.nom_ustan = reg_kadr_rabota.nom_ustan and k.reg_kadr_pd_id <> "
            "reg_kadr_rabota.reg_kadr_pd_id and k.dic_stan_zapisi_id = %1 and not exists (select 1 from reg_kadr_rabota f "
            "where f.dic_oblast_id = k.dic_oblast_id and f.gruppa = k.gruppa and f.territoriy = k.territoriy and "
            "f.nom_ustan = k.nom_ustan and f.reg_kadr_pd_id = k.reg_kadr_pd_id and f.stan_zapisi = '3'))");
        QTest::newRow("a rate above the absent worker's free one") << absent.arg(0) << QStringLiteral("193:e");
        QTest::newRow("held for a dismissed worker") << absent.arg(9) << QStringLiteral("85:e 193:e");
        QTest::newRow("rates in a post of no known state") << QStringLiteral("stan_zapisi = '7'") << QStringLiteral("102:e 36:e");
        // the only post an internal combination: its rate above 0.5, and no post of the main place
        // of work or an external combination
        QTest::newRow("only an internal combination") << QStringLiteral("dic_tip_sumis_id = 2") << QStringLiteral("33:e 9:e");
    }
    void postFaults() {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        const TInstitutionKey home = institutions.front();
        // a working card's only post: permanent, on its own staff schedule, from the day of hire
        const auto found = test::SelectRows(
            *d, QStringLiteral("select first 1 r.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.za_osn, r.postiyno, r.reg_kadr_pd_id_v, "
                               "r.nakaz_nom0, r.nakaz_data0, r.priyiom_date_on, r.nazva_med_prac, k.tab_nom, k.fio from reg_kadr_rabota r join reg_kadr_pd k on "
                               "(k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy = r.territoriy and "
                               "k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id) where r.dic_oblast_id = :r "
                               "and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n and k.dic_stan_zapisi_id = 0 and "
                               "k.t2_date is not null and k.prin_date is not null and r.stan_zapisi = '1' and r.za_osn = 'ні' "
                               "and r.postiyno = 'постійно' and r.priyiom_date_on = k.prin_date and r.noviy = 'так' and r.dic_tip_sumis_id = 0 and "
                               "k.dic_med_prac_id2 between 1 and 6 and coalesce(k.dic_spec_id2, 0) not in (37, 77, 78, 102, 113, "
                               "124) and (select s.k4_prof from reg_shtat s where s.dic_oblast_id = r.org_dic_oblast_id and "
                               "s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                               "s.reg_shtat_id = r.reg_shtat_id) <> '2100' and "
                               "abs(datediff(day from k.t2_date to k.prin_date)) < 20 and (select count(*) from "
                               "reg_kadr_rabota o where o.dic_oblast_id = r.dic_oblast_id and o.gruppa = r.gruppa and "
                               "o.territoriy = r.territoriy and o.nom_ustan = r.nom_ustan and o.reg_kadr_pd_id = "
                               "r.reg_kadr_pd_id) = 1 order by 1"),
            keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        const int worker = found[0][0].toInt();
        const QVariantMap key = postParams(home, worker, found[0][1]);
        QVariantMap back = key;
        const char* columns[] = {"za", "post", "v", "nom0", "data0", "on", "med"};
        for (int i = 0; i < 7; ++i)
            back.insert(QLatin1String(columns[i]), found[0][2 + i]);
        const Planted planted =
            plantInRow(home, worker, QStringLiteral("reg_kadr_rabota"), setup, kOfPost, key,
                       QStringLiteral("za_osn = :za, postiyno = :post, reg_kadr_pd_id_v = :v, nakaz_nom0 = :nom0, "
                                      "nakaz_data0 = :data0, priyiom_date_on = :on, nazva_med_prac = :med, "
                                      "stan_zapisi = '1', dic_tip_sumis_id = 0"),
                       back);
        // the status finding 102 shows the worker it was made for
        for (const TVerifyProtocolLine& l : linesOf(planted.after, TVerifyProtocolLine::Personnel, home, worker))
            if (l.code == 102)
                QCOMPARE(l.text, QStringLiteral("В карточці працівника ") + found[0][9].toString().trimmed() + QStringLiteral(", ") +
                                     found[0][10].toString().trimmed() + QStringLiteral("\" присутні посади з невірним статусом."));
        QCOMPARE(planted.added.join(QLatin1Char(' ')), expected);
    }

    // A post held for an absent worker of another institution, one whose cards the whole run
    // reaches after the post's own: his status as his card has it decides; a run of the post's
    // institution alone does not look at him at all.
    void absentWorkerOfLaterInstitution_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("whole");  // the new codes of the whole run
        QTest::addColumn<QString>("alone");  // of the run of the post's institution
        QTest::newRow("dismissed") << 9 << QStringLiteral("85:e 193:e") << QString();
        QTest::newRow("working") << 0 << QStringLiteral("193:e") << QString();
    }
    void absentWorkerOfLaterInstitution() {
        QFETCH(int, status);
        QFETCH(QString, whole);
        QFETCH(QString, alone);
        const TInstitutionKey home = institutions.front(), later = institutions.back();
        QVERIFY(home < later);
        const auto found = test::SelectRows(
            *d, QStringLiteral("select first 1 r.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.za_osn, r.postiyno from reg_kadr_rabota r "
                               "join reg_kadr_pd k on (k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy "
                               "= r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id) where "
                               "r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n and "
                               "k.dic_stan_zapisi_id = 0 and r.stan_zapisi = '1' and r.za_osn = 'ні' and r.postiyno = 'постійно' "
                               "and r.reg_kadr_pd_id_v is null and r.v_nom_ustan is null order by 1, 2"),
            keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        const auto absent = test::SelectRows(*d,
                                 QStringLiteral("select first 1 k.reg_kadr_pd_id from reg_kadr_pd k") + kWhere +
                                     QStringLiteral(" and k.dic_stan_zapisi_id = :s and not exists (select 1 from reg_kadr_rabota f "
                                                    "where f.dic_oblast_id = k.dic_oblast_id and f.gruppa = k.gruppa and "
                                                    "f.territoriy = k.territoriy and f.nom_ustan = k.nom_ustan and f.reg_kadr_pd_id = "
                                                    "k.reg_kadr_pd_id and f.stan_zapisi = '3') order by 1"),
                                 [&] {
                                     QVariantMap p = keyParams(later, 0);
                                     p.insert(QStringLiteral("s"), status);
                                     return p;
                                 }());
        QCOMPARE(absent.size(), 1);
        const int worker = found[0][0].toInt();
        const QVariantMap key = postParams(home, worker, found[0][1]);
        auto codes = [&](const TRegisterVerification& v) { return codesOf(v, home, worker); };
        auto added = [&](QStringList now, const QStringList& before) {
            for (const QString& c : before)
                now.removeOne(c);
            return now.join(QLatin1Char(' '));
        };
        const QStringList wholeBefore = codes(run(true)), aloneBefore = codes(run(true, home));
        QVariantMap planted = key;
        planted.insert(QStringLiteral("vr"), later.Region);
        planted.insert(QStringLiteral("vg"), later.Group);
        planted.insert(QStringLiteral("vt"), later.Territory);
        planted.insert(QStringLiteral("vn"), later.Institution);
        planted.insert(QStringLiteral("v"), absent[0][0]);
        test::ExecuteCommitted(
            *d,
            QStringLiteral("update reg_kadr_rabota set za_osn = 'так', postiyno = 'тимчасово', v_dic_oblast_id = :vr, "
                           "v_gruppa = :vg, v_territoriy = :vt, v_nom_ustan = :vn, reg_kadr_pd_id_v = :v") +
                kOfPost,
            planted);
        const QString wholeAdded = added(codes(run(true)), wholeBefore);
        const QString aloneAdded = added(codes(run(true, home)), aloneBefore);
        QVariantMap back = key;
        back.insert(QStringLiteral("za"), found[0][2]);
        back.insert(QStringLiteral("post"), found[0][3]);
        test::ExecuteCommitted(
            *d,
            QStringLiteral("update reg_kadr_rabota set za_osn = :za, postiyno = :post, v_dic_oblast_id = null, v_gruppa = null, "
                           "v_territoriy = null, v_nom_ustan = null, reg_kadr_pd_id_v = null") +
                kOfPost,
            back);
        QCOMPARE(wholeAdded, whole);
        QCOMPARE(aloneAdded, alone);
    }

    // The identification number against the birth date (its first five digits count the days
    // from 31.12.1899, a day either way allowed) and the sex (its second-to-last digit).
    void identNumber_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<bool>("male");
        QTest::addColumn<int>("result");
        QTest::newRow("a man, both agree") << "2934100135" << QDate(1980, 5, 1) << true << 0;
        QTest::newRow("a woman, both agree") << "2934100143" << QDate(1980, 5, 1) << false << 0;
        QTest::newRow("a day later") << "2934200135" << QDate(1980, 5, 1) << true << 0;
        QTest::newRow("two days later") << "2934300135" << QDate(1980, 5, 1) << true << 1;
        QTest::newRow("the man's digit for a woman") << "2934100135" << QDate(1980, 5, 1) << false << 2;
        QTest::newRow("both wrong") << "1111100143" << QDate(1980, 5, 1) << true << 3;
        QTest::newRow("a letter first") << "A934100135" << QDate(1980, 5, 1) << true << 1;
        QTest::newRow("born on the first of January") << "1111100135" << QDate(1975, 1, 1) << true << 0;
        QTest::newRow("no number") << "0" << QDate(1980, 5, 1) << true << 0;
    }
    void identNumber() {
        QFETCH(QString, number);
        QFETCH(QDate, birthday);
        QFETCH(bool, male);
        QFETCH(int, result);
        QCOMPARE(TNVerifyWorker::VerifyIdentNumber(number, birthday, male), result);
    }

    // The run reports a planted identification number once with its code (a warning), and not
    // when the settings switch the test off.
    void identNumberInRun() {
        const TInstitutionKey home = institutions.front();
        const auto found = test::SelectRows(*d, QStringLiteral("select first 1 reg_kadr_pd_id, ident_kod, narodg_date, sex from reg_kadr_pd") +
                                        kWhere + QStringLiteral(" and dic_stan_zapisi_id = 0 and narodg_date is not null order by 1"),
                                keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        const int worker = found[0][0].toInt();
        const QDate birth = found[0][2].toDate();
        const bool male = found[0][3].toString().trimmed() == QStringLiteral("чоловіча");
        // a number that agrees with both, then one whose sex digit does not
        const QString agrees = QStringLiteral("%1").arg(QDate(1899, 12, 31).daysTo(birth), 5, 10, QLatin1Char('0'))
                                   .append(male ? QStringLiteral("00135") : QStringLiteral("00143"));
        const QString wrongSex = agrees.left(8) + (male ? QStringLiteral("43") : QStringLiteral("35"));
        auto codes = [&](const QString& number, std::optional<bool> on) {
            QVariantMap p = keyParams(home, worker);
            p.insert(QStringLiteral("k"), number);
            test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set ident_kod = :k") + kOfCard, p);
            QStringList out;
            for (const QString& c : codesOf(run(true, home, on), home, worker))
                if (c.startsWith(QStringLiteral("136:")) || c.startsWith(QStringLiteral("137:")))
                    out << c;
            return out.join(QLatin1Char(' '));
        };
        QCOMPARE(codes(agrees, true), QString());
        QCOMPARE(codes(wrongSex, true), QStringLiteral("137:w"));
        QCOMPARE(codes(wrongSex, false), QString());
        QVariantMap p = keyParams(home, worker);
        p.insert(QStringLiteral("k"), found[0][1]);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set ident_kod = :k") + kOfCard, p);
    }

    // The education the post dictionary asks for a worker's post: a kind and a base level he has
    // in none of his educations give 51 and 52 naming his education and the post, once each.
    void postEducationAgainstDictionary() {
        const TInstitutionKey home = institutions.front();
        auto hasEducation = [](const QString& condition) {
            return QStringLiteral(" and not exists (select 1 from reg_kadr_obraz o left join dic_riven_osvit ro on "
                                  "ro.dic_riven_osvit_id = o.dic_riven_osvit_id where o.dic_oblast_id = k.dic_oblast_id and "
                                  "o.gruppa = k.gruppa and o.territoriy = k.territoriy and o.nom_ustan = k.nom_ustan and "
                                  "o.reg_kadr_pd_id = k.reg_kadr_pd_id and %1)")
                .arg(condition);
        };
        const auto found = test::SelectRows(
            *d, QStringLiteral("select first 1 k.reg_kadr_pd_id, s.k4_prof, p.nazva, p.med_not, p.riven_base, o.med_not, "
                               "ro.riven_base from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id "
                               "and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
                               "r.reg_kadr_pd_id = k.reg_kadr_pd_id) join reg_shtat s on (s.dic_oblast_id = r.org_dic_oblast_id "
                               "and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = "
                               "r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) join dic_dolgnost p on p.k4_prof = "
                               "s.k4_prof join reg_kadr_obraz o on (o.dic_oblast_id = k.dic_oblast_id and o.gruppa = k.gruppa "
                               "and o.territoriy = k.territoriy and o.nom_ustan = k.nom_ustan and o.reg_kadr_pd_id = "
                               "k.reg_kadr_pd_id and o.reg_kadr_obraz_id = k.reg_kadr_obraz_id) join dic_riven_osvit ro on "
                               "ro.dic_riven_osvit_id = o.dic_riven_osvit_id where k.dic_oblast_id = :r and k.gruppa = :g and "
                               "k.territoriy = :t and k.nom_ustan = :n and k.dic_stan_zapisi_id = 0 and r.stan_zapisi = '1' "
                               "and r.noviy = 'так' and r.dic_tip_sumis_id = 0 and s.k4_prof <> '2100' and "
                               "coalesce(k.dic_spec_id2, 0) not in (37, 77, 78, 102, 113, 124)") +
                hasEducation(QStringLiteral("(o.med_not = 'медична' or ro.riven_base = '1')")) + QStringLiteral(" order by 1"),
            keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        const int worker = found[0][0].toInt();
        const QString level = found[0][6].toString().trimmed() == QLatin1String("2") ? QStringLiteral("середня спеціальна")
                                                                                       : QStringLiteral("-");
        auto lines = [&](const TRegisterVerification& v) { return textsOf(v, home, worker); };
        // the post asking for nothing, then for a medical higher education
        const QVariantMap post{{QStringLiteral("k"), found[0][1]}};
        test::ExecuteCommitted(*d, QStringLiteral("update dic_dolgnost set med_not = null, riven_base = '-' where k4_prof = :k"), post);
        const QStringList before = lines(run(true, home));
        test::ExecuteCommitted(*d, QStringLiteral("update dic_dolgnost set med_not = 'медична', riven_base = 'вища' where k4_prof = :k"), post);
        QStringList added = lines(run(true, home));
        // a post asking for no particular level asks for none
        test::ExecuteCommitted(*d, QStringLiteral("update dic_dolgnost set riven_base = '-' where k4_prof = :k"), post);
        QStringList kindOnly = lines(run(true, home));
        test::ExecuteCommitted(*d, QStringLiteral("update dic_dolgnost set med_not = :m, riven_base = :b where k4_prof = :k"),
             {{QStringLiteral("k"), found[0][1]}, {QStringLiteral("m"), found[0][3]}, {QStringLiteral("b"), found[0][4]}});
        for (const QString& l : before) {
            added.removeOne(l);
            kindOnly.removeOne(l);
        }
        const QString name = found[0][2].toString().trimmed();
        const QString kind = QStringLiteral("51 Вид освіти \"%1\" не відповідає посаді \"%2\"").arg(found[0][5].toString().trimmed(), name);
        QCOMPARE(added, (QStringList{kind, QStringLiteral("52 Базовий рівень освіти \"%1\" не відповідає посаді \"%2\"").arg(level, name)}));
        QCOMPARE(kindOnly, QStringList{kind});
    }

    // The sex against the gender the patronymic shows (a warning), and none for a card of no sex
    // (the required fields report that).
    void nameAndSex_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        // (the identification number's sex digit, made for the sex as it was, disagrees too)
        QTest::newRow("sex other than the patronymic's")
            << QStringLiteral("sex = iif(sex = 'чоловіча', 'жіноча', 'чоловіча')") << QStringLiteral("137:w 182:w");
        QTest::newRow("sex other than the first name's, undecided patronymic")
            << QStringLiteral("sex = iif(sex = 'чоловіча', 'жіноча', 'чоловіча'), pobatkovi = 'Ґ'") << QStringLiteral("137:w 182:w");
        QTest::newRow("undecided patronymic, first name agrees") << QStringLiteral("pobatkovi = 'Ґ'") << QString();
    }
    void nameAndSex() {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        const TInstitutionKey home = institutions.front();
        const auto found = test::SelectRows(*d, QStringLiteral("select first 1 reg_kadr_pd_id, sex, pobatkovi from reg_kadr_pd") + kWhere +
                                        QStringLiteral(" and dic_stan_zapisi_id = 0 and sex = 'жіноча' and pobatkovi like '%івна' "
                                                       "and imya like '%а' order by 1"),
                                keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        const int worker = found[0][0].toInt();
        QVariantMap back = keyParams(home, worker);
        back.insert(QStringLiteral("s"), found[0][1]);
        back.insert(QStringLiteral("p"), found[0][2]);
        const Planted planted = plantInRow(home, worker, QStringLiteral("reg_kadr_pd"), setup, kOfCard, keyParams(home, worker),
                                           QStringLiteral("sex = :s, pobatkovi = :p"), back);
        QCOMPARE(planted.added.join(QLatin1Char(' ')), expected);
    }

    // A worker without attestations: a doctor (or other staff on a post of a speciality counted
    // with doctors) is in error; middle medical staff are warned five years after the diploma (or
    // when it has no date); junior staff need none.
    void attestationMissing_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("years");      // the diploma that many years before the working date (-1: no date)
        QTest::addColumn<int>("speciality"); // the main post's staff row takes this speciality (0: as it is)
        QTest::addColumn<QString>("expected");
        QTest::newRow("nurse, diploma six years ago") << 2 << 6 << 0 << QStringLiteral("186:w");
        QTest::newRow("nurse, diploma three years ago") << 2 << 3 << 0 << QString();
        QTest::newRow("nurse, diploma without its date") << 2 << -1 << 0 << QStringLiteral("186:w");
        QTest::newRow("pharmacist, diploma five years ago") << 5 << 5 << 0 << QStringLiteral("186:w");
        QTest::newRow("doctor") << 1 << 1 << 0 << QStringLiteral("186:e");
        QTest::newRow("junior staff") << 3 << 10 << 0 << QString();
        QTest::newRow("other staff on a doctor-like speciality") << 6 << 10 << 805 << QStringLiteral("186:e");
        QTest::newRow("other staff") << 6 << 10 << 0 << QString();
    }
    void attestationMissing() {
        QFETCH(int, type);
        QFETCH(int, years);
        QFETCH(int, speciality);
        QFETCH(QString, expected);
        const TInstitutionKey home = institutions.front();
        // a junior nurse's card (no attestations) with his main education and his main post's staff row
        const std::optional<JuniorWorker> junior = juniorWorker(home, false);
        QVERIFY(junior);
        const int worker = junior->id;
        JuniorWorker planted = *junior;
        planted.type = type;
        planted.graduated = years < 0 ? QVariant() : QVariant(kToday.addYears(-years).addDays(-1));
        if (speciality > 0) {
            planted.speciality = speciality;
            test::ExecuteCommitted(*d, QStringLiteral("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (:speciality, "
                                    "'психологія (медична)', 6) matching (dic_spec_id)"),
                 {{QStringLiteral("speciality"), speciality}});
        }
        setJuniorWorker(home, planted);
        const TRegisterVerification v = run(true, home);
        setJuniorWorker(home, *junior);
        QStringList found186;
        for (const TVerifyProtocolLine& l : linesOf(v, TVerifyProtocolLine::Personnel, home, worker))
            if (l.code == 186 || l.code == 191 || l.code == 192)
                found186 << QStringLiteral("%1:%2").arg(l.code).arg(l.warning ? QLatin1Char('w') : QLatin1Char('e'));
        QCOMPARE(found186.join(QLatin1Char(' ')), expected);
    }

    // A post whose staff row's speciality is not the one the post dictionary gives its post: the
    // worker gets 49 naming both, once.
    void postAgainstDictionary() {
        const TInstitutionKey home = institutions.front();
        const auto found = test::SelectRows(
            *d, QStringLiteral("select first 1 r.reg_kadr_pd_id, s.k4_prof, p.dic_spec_id, r.nazva_spec, p.nazva, "
                               "(select min(c.dic_spec_id) from dic_spec c where c.dic_med_prac_id = s.dic_med_prac_id and "
                               "c.dic_spec_id <> s.dic_spec_id) from reg_kadr_rabota r join reg_shtat s on (s.dic_oblast_id = "
                               "r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and "
                               "s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) join dic_dolgnost p on "
                               "p.k4_prof = s.k4_prof where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and "
                               "r.nom_ustan = :n and r.stan_zapisi = '1' and p.dic_spec_id = s.dic_spec_id and p.dic_spec_id > 0 "
                               "and r.nazva_spec is not null order by 1"),
            keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        const int worker = found[0][0].toInt();
        QVERIFY(found[0][5].toInt() > 0);
        const QString setSpeciality = QStringLiteral("update dic_dolgnost set dic_spec_id = :s where k4_prof = :k");
        const Planted planted = plantFault(
            home, [&](const TRegisterVerification& v) { return textsOf(v, home, worker); },
            [&] { test::ExecuteCommitted(*d, setSpeciality, {{QStringLiteral("k"), found[0][1]}, {QStringLiteral("s"), found[0][5]}}); },
            [&] { test::ExecuteCommitted(*d, setSpeciality, {{QStringLiteral("k"), found[0][1]}, {QStringLiteral("s"), found[0][2]}}); });
        QCOMPARE(planted.added, QStringList{QStringLiteral("49 Спеціальність \"%1\" не відповідає посаді \"%2\"")
                                        .arg(found[0][3].toString().trimmed(), found[0][4].toString().trimmed())});
    }

    // A working post taken from another institution's staff schedule is reported once, naming
    // the post; nothing else is new for the worker.
    void postOfAnotherInstitution() {
        const TInstitutionKey home = institutions.front(), other = institutions.at(1);
        const auto post = test::SelectRows(*d, QStringLiteral("select first 1 reg_kadr_pd_id, reg_kadr_rabota_id, nazva_pos, reg_shtat_id from "
                                                  "reg_kadr_rabota") +
                                       kWhere + QStringLiteral(" and stan_zapisi = '1' and nazva_pos is not null and "
                                                               "dic_tip_sumis_id = 0 order by 1, 2"),
                               keyParams(home, 0));
        QCOMPARE(post.size(), 1);
        const int worker = post[0][0].toInt();
        const int otherRow = test::SelectValue(*d, QStringLiteral("select min(reg_shtat_id) from reg_shtat") + kWhere, keyParams(other, 0)).toInt();
        QVariantMap p = keyParams(home, worker);
        p.insert(QStringLiteral("p"), post[0][1]);
        p.insert(QStringLiteral("or"), other.Region);
        p.insert(QStringLiteral("og"), other.Group);
        p.insert(QStringLiteral("ot"), other.Territory);
        p.insert(QStringLiteral("on"), other.Institution);
        p.insert(QStringLiteral("s"), otherRow);
        const Planted planted = plantFault(
            home, [&](const TRegisterVerification& v) { return textsOf(v, home, worker); },
            [&] {
                test::ExecuteCommitted(*d,
                                       QStringLiteral("update reg_kadr_rabota set org_dic_oblast_id = :or, org_gruppa = :og, "
                                                      "org_territoriy = :ot, org_nom_ustan = :on, reg_shtat_id = :s") +
                                           kOfPost,
                                       p);
            },
            [&] {
                // the post as it was
                p.insert(QStringLiteral("s"), post[0][3]);
                test::ExecuteCommitted(
                    *d,
                    QStringLiteral("update reg_kadr_rabota set org_dic_oblast_id = dic_oblast_id, org_gruppa = "
                                   "gruppa, org_territoriy = territoriy, org_nom_ustan = nom_ustan, "
                                   "reg_shtat_id = :s") +
                        kOfPost,
                    p);
            });
        QCOMPARE(planted.added, QStringList{QStringLiteral("144 Посада \"") + post[0][2].toString().trimmed() +
                                    QStringLiteral("\" вибрана з іншої організації. Дану посаду потрібно вилучити")});
    }

    // The repairs of post categories, of the staff-change statements' flags and of the grade
    // ranges of other staff's rows, one planted fault each: a check-only run lists the old and
    // new value and writes nothing, the run writes the new value and lists it the same way, a
    // second run finds nothing left.
    void repairsListedAndWritten() {
        const TInstitutionKey home = institutions.front();
        const QVariantMap of = keyParams(home, 0);
        // a doctor's current post on a staff row of a speciality he has an attestation in
        const QString onPost =
            QStringLiteral(" from reg_kadr_rabota r join reg_shtat s on (s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = "
                           "r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                           "s.reg_shtat_id = r.reg_shtat_id) join reg_kadr_pd k on (k.dic_oblast_id = r.dic_oblast_id and "
                           "k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and "
                           "k.reg_kadr_pd_id = r.reg_kadr_pd_id) where r.dic_oblast_id = :r and r.gruppa = :g and "
                           "r.territoriy = :t and r.nom_ustan = :n and r.stan_zapisi = '1' and k.dic_med_prac_id2 = 1 and "
                           "r.reg_kadr_attest_id is not null and r.dic_kateg_id is not null and exists (select 1 from "
                           "reg_kadr_attest a where a.dic_oblast_id = r.dic_oblast_id and a.gruppa = r.gruppa and "
                           "a.territoriy = r.territoriy and a.nom_ustan = r.nom_ustan and a.reg_kadr_pd_id = r.reg_kadr_pd_id "
                           "and a.reg_kadr_attest_id = r.reg_kadr_attest_id and a.dic_spec_id = s.dic_spec_id)");
        const auto posts = test::SelectRows(*d, QStringLiteral("select r.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.dic_kateg_id, "
                                                   "r.reg_kadr_attest_id, s.dic_spec_id") +
                                        onPost + QStringLiteral(" order by r.reg_kadr_pd_id, r.reg_kadr_rabota_id"),
                                of);
        QVERIFY2(posts.size() >= 2, "the demo has doctors on posts of their attested speciality");
        // two posts of different workers
        int second = 1;
        while (second < posts.size() && posts[second][0] == posts[0][0])
            ++second;
        QVERIFY(second < posts.size());
        const QVariantList& catPost = posts[0];
        const QVariantList& linkPost = posts[second];
        const int wrongCategory = catPost[2].toInt() == 4 ? 3 : 4;
        // an attestation of another speciality the second post is wrongly bound to
        const int foreign =
            test::SelectValue(*d, QStringLiteral("select max(reg_kadr_attest_id) + 1 from reg_kadr_attest") + kOfCard,
                              keyParams(home, linkPost[0].toInt()))
                .toInt();
        // (a speciality none of the worker's staff rows has)
        const int foreignSpec =
            test::SelectValue(*d, QStringLiteral("select first 1 c.dic_spec_id from dic_spec c where c.dic_spec_id between 1 and 179 and not "
                                      "exists (select 1 from reg_kadr_rabota r join reg_shtat s on (s.dic_oblast_id = "
                                      "r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and "
                                      "s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) where r.dic_oblast_id = "
                                      ":r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n and r.reg_kadr_pd_id = :id "
                                      "and s.dic_spec_id = c.dic_spec_id) order by 1"),
                   keyParams(home, linkPost[0].toInt()))
                .toInt();
        QVERIFY(foreignSpec > 0);
        // a row of the staff-change statements flagged, and a row of other staff without its grade range
        const auto zam = test::SelectRows(*d, QStringLiteral("select first 1 reg_shtat_zam_n_id, reg_shtat_zam_id from reg_shtat_zam") + kWhere +
                                      QStringLiteral(" order by 1, 2"),
                              of);
        QCOMPARE(zam.size(), 1);
        const auto others = test::SelectRows(*d, QStringLiteral("select first 1 reg_shtat_id, dic_tarif_id from reg_shtat") + kWhere +
                                         QStringLiteral(" and dic_med_prac_id = 6 and dic_tarif_id between 1 and 20 and k4_prof "
                                                        "not in ('6006', '6039', '6166', '6291', '6292', '6293', '6074') order by 1"),
                                 of);
        QCOMPARE(others.size(), 1);
        const int grade = others[0][1].toInt();
        // a post whose term is the zero date, and a post of other staff linked to an attestation
        // that is gone (its worker has none)
        const auto zeroTerm = test::SelectRows(*d, QStringLiteral("select first 1 reg_kadr_pd_id, reg_kadr_rabota_id from reg_kadr_rabota") +
                                           kWhere + QStringLiteral(" and temp_date is null and stan_zapisi = '1' order by 1, 2"),
                                   of);
        QCOMPARE(zeroTerm.size(), 1);
        const auto lostLink = test::SelectRows(
            *d, QStringLiteral("select first 1 r.reg_kadr_pd_id, r.reg_kadr_rabota_id from reg_kadr_rabota r join reg_kadr_pd k on "
                               "(k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy = r.territoriy and "
                               "k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id) where r.dic_oblast_id = :r "
                               "and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n and k.dic_med_prac_id = 6 and "
                               "k.dic_med_prac_id2 = 6 and r.stan_zapisi = '1' and r.reg_kadr_attest_id is null and not exists "
                               "(select 1 from reg_kadr_attest a where a.dic_oblast_id = k.dic_oblast_id and a.gruppa = k.gruppa "
                               "and a.territoriy = k.territoriy and a.nom_ustan = k.nom_ustan and a.reg_kadr_pd_id = "
                               "k.reg_kadr_pd_id) order by 1, 2"),
            of);
        QCOMPARE(lostLink.size(), 1);

        // a working worker's card and his only current post, flagged main, of the main place of
        // work, on his institution's staff row of a speciality; the card names that post
        const QString oneMainPost =
            QStringLiteral(" from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa = "
                           "k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
                           "k.reg_kadr_pd_id) join reg_shtat s on (s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = "
                           "r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                           "s.reg_shtat_id = r.reg_shtat_id) where k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t "
                           "and k.nom_ustan = :n and k.dic_stan_zapisi_id = 0 and r.stan_zapisi = '1' and r.noviy = 'так' and "
                           "r.dic_tip_sumis_id = 0 and s.dic_spec_id > 0 and k.dic_spec_id2 = s.dic_spec_id and "
                           "k.reg_kadr_rabota_id = r.reg_kadr_rabota_id and k.dic_med_prac_id2 in (1, 2) and "
                           "k.dic_med_prac_id = k.dic_med_prac_id2 and r.org_nom_ustan = k.nom_ustan and (select count(*) "
                           "from reg_kadr_rabota o where o.dic_oblast_id = k.dic_oblast_id and o.gruppa = k.gruppa and "
                           "o.territoriy = k.territoriy and o.nom_ustan = k.nom_ustan and o.reg_kadr_pd_id = k.reg_kadr_pd_id "
                           "and o.stan_zapisi <> '2') = 1");
        const auto cards = test::SelectRows(*d, QStringLiteral("select k.reg_kadr_pd_id, r.reg_kadr_rabota_id, k.dic_med_prac_id2, "
                                                   "s.dic_spec_id") +
                                        oneMainPost + QStringLiteral(" order by 1"),
                                of);
        QVERIFY2(cards.size() >= 4, "the demo has workers with one main post");
        // a vacation with days left, and a post begun the day after another of its kind ended
        const auto vacation = test::SelectRows(
            *d, QStringLiteral("select first 1 v.reg_kadr_pd_id, v.reg_kadr_vidp_id, k.reg_kadr_rabota_id from reg_kadr_vidp v "
                               "join reg_kadr_pd k on (k.dic_oblast_id = v.dic_oblast_id and k.gruppa = v.gruppa and "
                               "k.territoriy = v.territoriy and k.nom_ustan = v.nom_ustan and k.reg_kadr_pd_id = "
                               "v.reg_kadr_pd_id) where v.dic_oblast_id = :r and v.gruppa = :g and v.territoriy = :t and "
                               "v.nom_ustan = :n and v.ostal_dni > 0 and k.reg_kadr_rabota_id is not null order by 1, 2"),
            of);
        QCOMPARE(vacation.size(), 1);
        const auto transfer = test::SelectRows(
            *d, QStringLiteral("select first 1 r.reg_kadr_pd_id, r.reg_kadr_rabota_id, rt.reg_kadr_rabota_id from reg_kadr_rabota r "
                               "join reg_kadr_rabota rt on (rt.dic_oblast_id = r.dic_oblast_id and rt.gruppa = r.gruppa and "
                               "rt.territoriy = r.territoriy and rt.nom_ustan = r.nom_ustan and rt.reg_kadr_pd_id = "
                               "r.reg_kadr_pd_id and rt.reg_kadr_rabota_id <> r.reg_kadr_rabota_id and rt.dic_tip_sumis_id = "
                               "r.dic_tip_sumis_id and dateadd(1 day to rt.priyiom_date_off) = r.priyiom_date_on) where "
                               "r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n order by 1, 2"),
            of);
        QCOMPARE(transfer.size(), 1);
        auto postKey = [&](const QVariantList& post) {
            return TVerifyResult::MessageKey(home.Region, home.Group, home.Territory, home.Institution, post[0].toInt(), post[1].toInt());
        };
        auto cardValue = [&](const QVariantList& card, const char* column) {
            return test::SelectValue(*d, QStringLiteral("select %1 from reg_kadr_pd").arg(QLatin1String(column)) + kOfCard,
                                     keyParams(home, card[0].toInt()))
                .toString();
        };
        auto setCard = [&](const QVariantList& card, const QString& set) {
            test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set ") + set + kOfCard,
                                   keyParams(home, card[0].toInt()));
        };
        auto workerKey = [&](const QVariantList& card) {
            return TVerifyResult::RecordKey(home.Region, home.Group, home.Territory, home.Institution, card[0].toInt());
        };
        // one record of a worker's table: the worker in row[0], the record's id (`column`) in row[1]
        auto ofRecord = [](const char* column) {
            return kWhere + QStringLiteral(" and reg_kadr_pd_id = :id and %1 = :p").arg(QLatin1String(column));
        };
        auto recordParams = [&](const QVariantList& row) {
            QVariantMap p = keyParams(home, row[0].toInt());
            p.insert(QStringLiteral("p"), row[1]);
            return p;
        };
        auto postValue = [&](const QVariantList& post, const char* column) {
            return test::SelectValue(*d, QStringLiteral("select %1 from reg_kadr_rabota").arg(QLatin1String(column)) +
                                             ofRecord("reg_kadr_rabota_id"),
                                     recordParams(post))
                .toString();
        };
        auto setPost = [&](const QVariantList& post, const QString& set, const QVariantMap& more = {}) {
            QVariantMap p = recordParams(post);
            p.insert(more);
            test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_rabota set ") + set + ofRecord("reg_kadr_rabota_id"), p);
        };
        QVariantMap zamKey = of;
        zamKey.insert(QStringLiteral("z"), zam[0][0]);
        zamKey.insert(QStringLiteral("id"), zam[0][1]);
        auto staffValue = [&](const char* column) {
            return rate(test::SelectValue(*d, QStringLiteral("select %1 from reg_shtat").arg(QLatin1String(column)) + kWhere +
                                       QStringLiteral(" and reg_shtat_id = :id"),
                               keyParams(home, others[0][0].toInt())));
        };
        struct Case {
            const char* what;
            QString table, record, column, oldValue, newValue;
            std::function<void()> plant;
            std::function<QString()> stored;
        };
        const Case cases[] = {
            {"a post's category other than its attestation's", QStringLiteral("REG_KADR_RABOTA"), postKey(catPost),
             QStringLiteral("DIC_KATEG_ID"), QString::number(wrongCategory), catPost[2].toString(),
             [&] {
                 setPost(catPost, QStringLiteral("dic_kateg_id = :k"), {{QStringLiteral("k"), wrongCategory}});
             },
             [&] { return postValue(catPost, "dic_kateg_id"); }},
            {"a post bound to an attestation of another speciality", QStringLiteral("REG_KADR_RABOTA"), postKey(linkPost),
             QStringLiteral("REG_KADR_ATTEST_ID"), QString::number(foreign), linkPost[3].toString(),
             [&] {
                 QVariantMap p = keyParams(home, linkPost[0].toInt());
                 p.insert(QStringLiteral("a"), foreign);
                 p.insert(QStringLiteral("s"), foreignSpec);
                 p.insert(QStringLiteral("p"), linkPost[1]);
                 p.insert(QStringLiteral("k"), linkPost[2]);
                 test::ExecuteCommitted(*d, QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                         "reg_kadr_pd_id, reg_kadr_attest_id, dic_kateg_id, kategoriya_tip, dic_spec_id, "
                                         "attest_nakaz_date, termin_date_to) values (:r, :g, :t, :n, :id, :a, :k, 'подовжена', "
                                         ":s, null, null)"),
                      p);
                 test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_rabota set reg_kadr_attest_id = :a") + kOfPost, p);
             },
             [&] { return postValue(linkPost, "reg_kadr_attest_id"); }},
            {"a flagged row of a staff-change statement", QStringLiteral("REG_SHTAT_ZAM"),
             TVerifyResult::MessageKey(home.Region, home.Group, home.Territory, home.Institution, zam[0][0].toInt(),
                                       zam[0][1].toInt()),
             QStringLiteral("TRG"), QStringLiteral("1"), QStringLiteral("0"),
             [&] {
                 test::ExecuteCommitted(*d, QStringLiteral("update reg_shtat_zam set trg = '1'") + kWhere +
                              QStringLiteral(" and reg_shtat_zam_n_id = :z and reg_shtat_zam_id = :id"),
                      zamKey);
             },
             [&] {
                 return test::SelectValue(*d, QStringLiteral("select trg from reg_shtat_zam") + kWhere +
                                       QStringLiteral(" and reg_shtat_zam_n_id = :z and reg_shtat_zam_id = :id"),
                               zamKey)
                     .toString();
             }},
            {"other staff's row without its grade range", QStringLiteral("REG_SHTAT"),
             TVerifyResult::RecordKey(home.Region, home.Group, home.Territory, home.Institution, others[0][0].toInt()),
             QStringLiteral("OKLAD_SHTAT_1"), QStringLiteral("0"), QString::number(grade + 2),
             [&] {
                 test::ExecuteCommitted(*d, QStringLiteral("update reg_shtat set oklad_shtat_2 = :k, oklad_shtat_1 = 0") + kWhere +
                              QStringLiteral(" and reg_shtat_id = :id"),
                      [&] {
                          QVariantMap p = keyParams(home, others[0][0].toInt());
                          p.insert(QStringLiteral("k"), grade);
                          return p;
                      }());
             },
             [&] { return staffValue("oklad_shtat_1"); }},
            {"a post's term at the zero date of old forms", QStringLiteral("REG_KADR_RABOTA"), postKey(zeroTerm[0]),
             QStringLiteral("TEMP_DATE"), QStringLiteral("30.12.1899"), QString(),
             [&] { setPost(zeroTerm[0], QStringLiteral("temp_date = '1899-12-30'")); },
             [&] {
                 const QString v = postValue(zeroTerm[0], "temp_date");
                 return v.isEmpty() ? v : QDate::fromString(v, Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
             }},
            {"other staff's post linked to an attestation that is gone", QStringLiteral("REG_KADR_RABOTA"), postKey(lostLink[0]),
             QStringLiteral("REG_KADR_ATTEST_ID"), QStringLiteral("999"), QString(),
             [&] {
                 setPost(lostLink[0], QStringLiteral("reg_kadr_attest_id = 999, dic_kateg_id = 3, attest_dic_oblast_id = dic_oblast_id, "
                                                     "attest_gruppa = gruppa, attest_territoriy = territoriy, attest_nom_ustan = "
                                                     "nom_ustan, attest_reg_kadr_pd_id = reg_kadr_pd_id"));
             },
             [&] { return postValue(lostLink[0], "reg_kadr_attest_id"); }},
            {"a post's link to its attestation emptied", QStringLiteral("REG_KADR_RABOTA"), postKey(catPost),
             QStringLiteral("REG_KADR_ATTEST_ID"), QString(), catPost[3].toString(),
             [&] { setPost(catPost, QStringLiteral("reg_kadr_attest_id = null")); },
             [&] { return postValue(catPost, "reg_kadr_attest_id"); }},
            {"a post's change mark left on 'about to be deleted'", QStringLiteral("REG_KADR_RABOTA"), postKey(zeroTerm[0]),
             QStringLiteral("TRG"), QStringLiteral("2"), QStringLiteral("0"),
             [&] { setPost(zeroTerm[0], QStringLiteral("trg = '2'")); }, [&] { return postValue(zeroTerm[0], "trg"); }},
            {"the only current post not flagged main", QStringLiteral("REG_KADR_RABOTA"), postKey(cards[0]),
             QStringLiteral("NOVIY"), QStringLiteral("ні"), QStringLiteral("так"),
             [&] { setPost(cards[0], QStringLiteral("noviy = 'ні'")); }, [&] { return postValue(cards[0], "noviy"); }},
            {"the card's type of medical staff for the forms other than the worker's", QStringLiteral("REG_KADR_PD"),
             workerKey(cards[1]), QStringLiteral("DIC_MED_PRAC_ID"),
             cards[1][2].toInt() == 1 ? QStringLiteral("2") : QStringLiteral("1"), cards[1][2].toString(),
             [&] {
                 setCard(cards[1], cards[1][2].toInt() == 1 ? QStringLiteral("dic_med_prac_id = 2")
                                                            : QStringLiteral("dic_med_prac_id = 1"));
             },
             [&] { return cardValue(cards[1], "dic_med_prac_id"); }},
            {"the card without the speciality of its main post", QStringLiteral("REG_KADR_PD"), workerKey(cards[2]),
             QStringLiteral("DIC_SPEC_ID2"), QString(), cards[2][3].toString(),
             [&] { setCard(cards[2], QStringLiteral("dic_spec_id2 = null")); },
             [&] { return cardValue(cards[2], "dic_spec_id2"); }},
            {"the card without its main post", QStringLiteral("REG_KADR_PD"), workerKey(cards[3]),
             QStringLiteral("REG_KADR_RABOTA_ID"), QString(), cards[3][1].toString(),
             [&] { setCard(cards[3], QStringLiteral("reg_kadr_rabota_id = null")); },
             [&] { return cardValue(cards[3], "reg_kadr_rabota_id"); }},
            {"a vacation with days left linked to no post", QStringLiteral("REG_KADR_VIDP"),
             TVerifyResult::MessageKey(home.Region, home.Group, home.Territory, home.Institution, vacation[0][0].toInt(),
                                       vacation[0][1].toInt()),
             QStringLiteral("REG_KADR_RABOTA_ID"), QString(), vacation[0][2].toString(),
             [&] {
                 test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_vidp set reg_kadr_rabota_id = null") + ofRecord("reg_kadr_vidp_id"),
                                        recordParams(vacation[0]));
             },
             [&] {
                 return test::SelectValue(*d, QStringLiteral("select reg_kadr_rabota_id from reg_kadr_vidp") + ofRecord("reg_kadr_vidp_id"),
                                          recordParams(vacation[0]))
                     .toString();
             }},
            {"a transfer between two posts not recorded", QStringLiteral("POSTTRANSFER"), postKey(transfer[0]),
             QStringLiteral("TRANSFER_RABOTA_ID"), QString(), transfer[0][2].toString(),
             [&] {
                 test::ExecuteCommitted(*d, QStringLiteral("delete from posttransfer") + ofRecord("reg_kadr_rabota_id"),
                                        recordParams(transfer[0]));
             },
             [&] {
                 return test::SelectValue(*d, QStringLiteral("select transfer_rabota_id from posttransfer") + ofRecord("reg_kadr_rabota_id"),
                                          recordParams(transfer[0]))
                     .toString();
             }},
        };
        auto listed = [](const TRegisterVerification& v, const Case& c) {
            QStringList out;
            for (const TVerifyChange& ch : v.Changes())
                if (ch.table == c.table && ch.record == c.record && ch.column == c.column)
                    out << ch.oldValue + QStringLiteral("->") + ch.newValue;
            return out;
        };
        for (const Case& c : cases) {
            c.plant();
            const QString expected = c.oldValue + QStringLiteral("->") + c.newValue;
            QVERIFY2(c.stored() == c.oldValue, c.what);
            const TRegisterVerification check = run(true, home);
            QVERIFY2(listed(check, c) == QStringList{expected}, qPrintable(QString::fromUtf8(c.what) + QStringLiteral(": ") +
                                                                             listed(check, c).join(QLatin1Char(';'))));
            QVERIFY2(c.stored() == c.oldValue, c.what); // nothing written
            const TRegisterVerification done = run(false, home);
            QVERIFY2(listed(done, c) == QStringList{expected}, c.what);
            QVERIFY2(c.stored() == c.newValue, qPrintable(QString::fromUtf8(c.what) + QStringLiteral(": ") + c.stored()));
            QVERIFY2(run(true, home).Changes().isEmpty(), c.what);
        }
        // the transfer names the subdivision and post left
        {
            QVariantMap p = keyParams(home, transfer[0][0].toInt());
            p.insert(QStringLiteral("p"), transfer[0][1]);
            p.insert(QStringLiteral("rt"), transfer[0][2]);
            const auto recorded =
                test::SelectRows(*d, QStringLiteral("select nazva_podr, nazva_pos from posttransfer") + kOfPost, p);
            const auto left = test::SelectRows(*d, QStringLiteral("select nazva_podr, nazva_pos_shtat from reg_kadr_rabota") + kWhere +
                                           QStringLiteral(" and reg_kadr_pd_id = :id and reg_kadr_rabota_id = :rt"),
                                   p);
            QCOMPARE(recorded.size(), 1);
            QVERIFY(!left[0][1].toString().isEmpty());
            QCOMPARE(recorded[0], left[0]);
        }
        // the rebound post keeps its category; the range begins at the grade
        QCOMPARE(postValue(linkPost, "dic_kateg_id"), linkPost[2].toString());
        QCOMPARE(staffValue("oklad_shtat_2"), QString::number(grade));
        QVariantMap p = keyParams(home, linkPost[0].toInt());
        p.insert(QStringLiteral("a"), foreign);
        test::ExecuteCommitted(*d, QStringLiteral("delete from reg_kadr_attest") + kWhere + QStringLiteral(" and reg_kadr_pd_id = :id and reg_kadr_attest_id = :a"), p);
        run(false, home);
    }

    // A run for one institution: another institution's wrong counter stays, its rows are not listed.
    // The institution register's coded checks: each planted fault reported once with its code,
    // nothing of another institution read in a run for one institution.
    void institutionChecks_data() {
        QTest::addColumn<QString>("setup");         // what the case changes in the institution's row
        QTest::addColumn<QString>("certificateTo"); // the certificate's end in years from the working date (empty: none)
        QTest::addColumn<QString>("expected");      // "code:e|w" in order
        QTest::newRow("clean") << QString() << QStringLiteral("1") << QString();
        QTest::newRow("accreditation ends on the working date") << QString() << QStringLiteral("0") << QStringLiteral("76:e");
        QTest::newRow("no accreditation") << QString() << QString() << QStringLiteral("76:e");
        QTest::newRow("type 13 needs no accreditation") << QStringLiteral("dic_tip_ustan_id = 13") << QString() << QString();
        QTest::newRow("station without its category")
            << QStringLiteral("dic_tip_zakladu_id = 225") << QStringLiteral("1") << QStringLiteral("130:e");
        QTest::newRow("head not on the schedule") << QStringLiteral("nach_reg_shtat_id = null") << QStringLiteral("1")
                                                  << QStringLiteral("145:w");
        QTest::newRow("head's post vacant") << QStringLiteral("nach_fio = null") << QStringLiteral("1")
                                            << QStringLiteral("146:w 147:w");
        QTest::newRow("another head entered") << QStringLiteral("nam_gl_vrach = 'Іваненко Петро'") << QStringLiteral("1")
                                              << QStringLiteral("147:w");
        QTest::newRow("doctors' rates differ") << QStringLiteral("stavka_med1 = stavka_med1 + 2, stavka = stavka + 2")
                                               << QStringLiteral("1") << QStringLiteral("202:w 196:w");
    }
    void institutionChecks() {
        QFETCH(QString, setup);
        QFETCH(QString, certificateTo);
        QFETCH(QString, expected);
        const TInstitutionKey home = institutions.front(), other = institutions.at(1);
        // a clean row: no accreditation needed by its kind's rules only, the head on the schedule
        // under his own name, the rates those of the staff schedule
        QString rates;
        const QString sum = QStringLiteral("coalesce((select sum(s.stavka) from reg_shtat s where s.dic_oblast_id = "
                                           "reg_ustan.dic_oblast_id and s.gruppa = reg_ustan.gruppa and s.territoriy = "
                                           "reg_ustan.territoriy and s.nom_ustan = reg_ustan.nom_ustan and s.stavka > 0%1), 0)");
        rates = QStringLiteral("stavka = ") + sum.arg(QString());
        for (int t = 1; t <= 6; ++t)
            rates += QStringLiteral(", stavka_med%1 = ").arg(t) + sum.arg(QStringLiteral(" and s.dic_med_prac_id = %1").arg(t));
        test::ExecuteCommitted(*d,
             QStringLiteral("update reg_ustan set dic_tip_ustan_id = 1, dic_tip_zakladu_id = 0, ses_kateg = null, "
                            "nach_dic_oblast_id = dic_oblast_id, nach_gruppa = gruppa, nach_territoriy = territoriy, "
                            "nach_nom_ustan = nom_ustan, nach_reg_shtat_id = 1, nach_fio = 'Кам''янська Мар''яна', "
                            "nam_gl_vrach = 'КАМ''ЯНСЬКА МАР''ЯНА ', ") +
                 rates + kWhere,
             keyParams(home, 0));
        if (!setup.isEmpty())
            test::ExecuteCommitted(*d, QStringLiteral("update reg_ustan set ") + setup + kWhere, keyParams(home, 0));
        test::ExecuteCommitted(*d, QStringLiteral("delete from reg_ustan_sert") + kWhere, keyParams(home, 0));
        if (!certificateTo.isEmpty()) {
            QVariantMap p = keyParams(home, 0);
            p.insert(QStringLiteral("to"), kToday.addYears(certificateTo.toInt()));
            test::ExecuteCommitted(*d, QStringLiteral("insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, "
                                    "sert_date_from, sert_date_to) values (:r, :g, :t, :n, 1, '2019-01-01', :to)"),
                 p);
        }
        TRegisterVerification v(*d);
        TRegisterVerifyOptions o = test::VerifyOptions(kToday, true, home);
        o.personnel = o.staff = false;
        o.institutions = true;
        v.Run(o);
        QCOMPARE(v.InstitutionsChecked(), 1);
        QStringList found;
        for (const TVerifyProtocolLine& l : v.Protocol()) {
            QCOMPARE(l.reg, TVerifyProtocolLine::Institution);
            QCOMPARE(l.institution, home);
            QVERIFY(!l.text.isEmpty());
            if (l.code != 69) // the demo's own required-field findings stay as they are
                found << QStringLiteral("%1:%2").arg(l.code).arg(l.warning ? QLatin1Char('w') : QLatin1Char('e'));
        }
        QCOMPARE(found.join(QLatin1Char(' ')), expected);
        QCOMPARE(v.InstitutionsFailed(), !v.Protocol().isEmpty());
        // every institution
        o.institution.reset();
        v.Run(o);
        QCOMPARE(v.InstitutionsChecked(), test::SelectValue(*d, QStringLiteral("select count(*) from reg_ustan")).toInt());
        const QList<TVerifyProtocolLine> all = v.Protocol();
        QVERIFY(std::any_of(all.begin(), all.end(), [&](const TVerifyProtocolLine& l) { return l.institution == other; }) ||
                !v.InstitutionsFailed());
    }
    void oneInstitutionOnly() {
        const TInstitutionKey home = institutions.front(), other = institutions.at(1);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_shtat set stavka_fiz = stavka_fiz + 3") + kWhere, keyParams(other, 0));
        const QString otherBefore = test::SelectRows(*d, QStringLiteral("select list(stavka_fiz) from reg_shtat") + kWhere,
                                         keyParams(other, 0)).value(0).value(0).toString();
        const TRegisterVerification v = run(false, home);
        for (const TVerifyProtocolLine& l : v.Protocol())
            QVERIFY(l.institution.Region == home.Region && l.institution.Institution == home.Institution &&
                    l.institution.Group == home.Group && l.institution.Territory == home.Territory);
        const QString prefix = QStringLiteral("[%1,%2,%3,%4,").arg(home.Region).arg(home.Group).arg(home.Territory).arg(home.Institution);
        for (const TVerifyChange& c : v.Changes())
            QVERIFY2(c.record.startsWith(prefix), qPrintable(c.record));
        QCOMPARE(test::SelectRows(*d, QStringLiteral("select list(stavka_fiz) from reg_shtat") + kWhere, keyParams(other, 0)).value(0).value(0).toString(),
                 otherBefore);
        const TRegisterVerification all = run(false);
        QVERIFY(!all.Changes().isEmpty());
    }
    void phoneRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("matches");
        QTest::newRow("Kyiv in Kyiv") << "(044) 123-45-67" << "0441234567" << true << 26 << true;
        QTest::newRow("Kyiv elsewhere") << "(044) 123-45-67" << "0441234567" << true << 13 << false;
        QTest::newRow("trunk eight") << "8-044-123-45-67" << "80441234567" << true << 26 << true;
        QTest::newRow("slash") << "044/1234567" << "" << false << 26 << false;
        QTest::newRow("mobile, no region") << "067 123 45 67" << "0671234567" << true << 0 << true;
        QTest::newRow("mobile at home") << "067 123 45 67" << "0671234567" << true << 26 << false;
        QTest::newRow("short") << "123-45" << "12345" << false << 26 << false;
    }
    void phoneRules() {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QCOMPARE(PhoneDigits(text), digits);
        QTEST(IsValidPhoneDigits(digits), "valid");
        QFETCH(int, region);
        QTEST(RegionCodeMatches(digits, region), "matches");
        QCOMPARE(RemoveLeadingEight(QStringLiteral("8-044-123-45-67"), QStringLiteral("80441234567")),
                 QStringLiteral("044-123-45-67"));
        QCOMPARE(RemoveLeadingEight(QStringLiteral("8(044)1234567"), QStringLiteral("80441234567")), QStringLiteral("(044)1234567"));
    }

    // The trunk 8 goes, the rest of the number stays as written; an area code in brackets keeps
    // both brackets whatever stands between the 8 and it.
    void leadingEight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("dashes") << "8-044-123-45-67" << "044-123-45-67";
        QTest::newRow("bracket next to the 8") << "8(044)1234567" << "(044)1234567";
        QTest::newRow("blank before the bracket") << "8 (044) 123-45-67" << "(044) 123-45-67";
        QTest::newRow("blanks") << "8 044 123 45 67" << "044 123 45 67";
        QTest::newRow("leading blank") << " 8(067)1234567" << " (067)1234567";
    }
    void leadingEight() {
        QFETCH(QString, text);
        QTEST(RemoveLeadingEight(text, PhoneDigits(text)), "result");
    }

    // A worker's bad home number is listed once; a number with the trunk 8 is rewritten (only
    // when not checking only) and listed with its old and new text; another institution's
    // numbers are neither listed nor rewritten by a run for one institution.
    void phones() {
        const TInstitutionKey home = institutions.front(), other = institutions.at(1);
        TPhoneCheckOptions o;
        o.empty = false;
        o.region = false;
        o.institution = home;
        TPhoneVerification clean(*d);
        clean.Run(o);
        const auto workers = test::SelectRows(*d, QStringLiteral("select reg_kadr_pd_id, fio from reg_kadr_pd") + kWhere +
                                          QStringLiteral(" order by reg_kadr_pd_id"),
                                  keyParams(home, 0));
        QVERIFY(workers.size() >= 2);
        const int bad = workers[0][0].toInt(), eight = workers[1][0].toInt();
        const QString badName = workers[0][1].toString().trimmed();
        test::ExecuteCommitted(
            *d,
            QStringLiteral("update reg_kadr_pd set tel = '044/1234567', tel_mob = null, tel_rab1 = null, tel_rab2 = null") +
                kOfCard,
            keyParams(home, bad));
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set tel_rab1 = '8(044)1234567'") + kOfCard,
                               keyParams(home, eight));
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set tel_rab1 = '8(032)1234567'") + kWhere, keyParams(other, 0));
        const QVariantMap eightKey = keyParams(home, eight);
        const QString phoneOf = QStringLiteral("select tel_rab1 from reg_kadr_pd") + kOfCard;

        o.checkOnly = true;
        TPhoneVerification check(*d);
        check.Run(o);
        int badLines = 0;
        for (const TPhoneCheckLine& l : check.Lines()) {
            QVERIFY2(!l.institution.isEmpty(), "a line names its institution");
            if (l.worker == badName) {
                ++badLines;
                QCOMPARE(l.kind, QStringLiteral("домашній"));
                QCOMPARE(l.phone, QStringLiteral("044/1234567"));
                QCOMPARE(l.error, QStringLiteral("Некоректний формат"));
            }
        }
        QCOMPARE(badLines, 1);
        QCOMPARE(check.Corrections().size(), 1);
        QCOMPARE(check.Corrections()[0].oldValue, QStringLiteral("8(044)1234567"));
        QCOMPARE(check.Corrections()[0].newValue, QStringLiteral("(044)1234567"));
        QCOMPARE(test::SelectValue(*d, phoneOf, eightKey).toString(), QStringLiteral("8(044)1234567"));

        o.checkOnly = false;
        TPhoneVerification fix(*d);
        fix.Run(o);
        QCOMPARE(test::SelectValue(*d, phoneOf, eightKey).toString(), QStringLiteral("(044)1234567"));
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select count(*) from reg_kadr_pd") + kWhere + QStringLiteral(" and tel_rab1 = '8(032)1234567'"),
                        keyParams(other, 0))
                     .toInt(),
                 test::SelectValue(*d, QStringLiteral("select count(*) from reg_kadr_pd") + kWhere, keyParams(other, 0)).toInt());
    }
    // A payment record before it is stored: a second open record of a kind on a post, the
    // percent and the sum, and the order questions (declined: the order's code; accepted: on).
    void payments() {
        const auto found = test::SelectRows(*d, QStringLiteral("select first 1 * from reg_kadr_opl where opl_to is null and dic_opl_id <> 102"));
        QVERIFY2(!found.isEmpty(), "the demo has a running payment");
        db::Transaction tr(*d);
        tr.start();
        db::Query q(*d, tr);
        q.prepare(QStringLiteral("select first 1 * from reg_kadr_opl where opl_to is null and dic_opl_id <> 102"));
        q.execute();
        QVERIFY(q.next());
        QVariantMap row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row.insert(q.field(i).name.toUpper(), q.value(i));
        q.close();
        QStringList asked;
        auto yes = [&](const QString& t) { asked << t; return true; };
        auto no = [&](const QString& t) { asked << t; return false; };
        QVariantMap copy = row;
        copy.insert(QStringLiteral("REG_KADR_OPL_ID"), QVariant());
        QCOMPARE(TVerifyPayment::Validate(*d, tr, copy, yes), 180);
        QCOMPARE(TVerifyPayment::ErrorMessage(180), QStringLiteral("Працівник вже має діючий запис по вибраному виду доплати для даної посади"));
        QVariantMap own = row; // the record itself is no duplicate
        own.insert(QStringLiteral("PROCENT"), 10);
        own.insert(QStringLiteral("SUMMA"), 100);
        own.insert(QStringLiteral("NAKAZ_NOM"), QStringLiteral("12-к"));
        own.insert(QStringLiteral("NAKAZ_DATA"), QVariant());
        own.insert(QStringLiteral("NAKAZ_NOM0"), QVariant());
        own.insert(QStringLiteral("NAKAZ_DATA0"), QVariant());
        own.insert(QStringLiteral("OPL_TO"), QVariant());
        QCOMPARE(TVerifyPayment::Validate(*d, tr, own, no), 173);
        QCOMPARE(asked, QStringList{QStringLiteral("Не заповнена дата наказу (призначення).\r\nПродовжити? ")});
        asked.clear();
        QCOMPARE(TVerifyPayment::Validate(*d, tr, own, yes), 0);
        QCOMPARE(asked.size(), 1);
        own.insert(QStringLiteral("NAKAZ_DATA"), kToday);
        own.insert(QStringLiteral("PROCENT"), QVariant());
        QCOMPARE(TVerifyPayment::Validate(*d, tr, own, no), 177);
        own.insert(QStringLiteral("PROCENT"), 0);
        own.insert(QStringLiteral("SUMMA"), QVariant());
        QCOMPARE(TVerifyPayment::Validate(*d, tr, own, no), 176);
        own.insert(QStringLiteral("SUMMA"), 0.4);
        QCOMPARE(TVerifyPayment::Validate(*d, tr, own, no), 178);
        own.insert(QStringLiteral("DIC_OPL_ID"), 102); // a kind that may go without a sum
        own.insert(QStringLiteral("REG_KADR_RABOTA_ID"), -1);
        own.insert(QStringLiteral("SUMMA"), QVariant());
        asked.clear();
        QCOMPARE(TVerifyPayment::Validate(*d, tr, own, no), 0);
        QVERIFY(asked.isEmpty());
        tr.rollback();
    }
    // A post before it is stored: the rates of the worker's posts of its kind, the free rates
    // of its staff position, the dates, and an ignored code.
    void postChecks() {
        const TInstitutionKey home = institutions.front();
        QVariantMap p = keyParams(home, 0);
        const auto main = test::SelectRows(*d, QStringLiteral("select first 1 r.reg_kadr_pd_id, r.reg_kadr_rabota_id from reg_kadr_rabota r "
                                                  "join reg_kadr_pd k on (k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa "
                                                  "and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id "
                                                  "= r.reg_kadr_pd_id) where r.dic_oblast_id = :r and r.gruppa = :g and "
                                                  "r.territoriy = :t and r.nom_ustan = :n and k.dic_stan_zapisi_id = 0 and "
                                                  "r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0 and r.stavka = 1 and "
                                                  "r.org_nom_ustan = r.nom_ustan and (select count(*) from reg_kadr_rabota o where "
                                                  "o.dic_oblast_id = r.dic_oblast_id and o.gruppa = r.gruppa and o.territoriy = "
                                                  "r.territoriy and o.nom_ustan = r.nom_ustan and o.reg_kadr_pd_id = r.reg_kadr_pd_id "
                                                  "and o.stan_zapisi <> '2') = 1"),
                               p);
        QVERIFY(!main.isEmpty());
        db::Transaction tr(*d);
        tr.start();
        db::Query q(*d, tr);
        q.prepare(QStringLiteral("select * from reg_kadr_rabota") + kWhere + QStringLiteral(" and reg_kadr_pd_id = :w and "
                                                                                            "reg_kadr_rabota_id = :id"));
        BindInstitutionKey(q, home, "r", "g", "t", "n");
        q.setParam(QStringLiteral("w"), main[0][0]);
        q.setParam(QStringLiteral("id"), main[0][1]);
        q.execute();
        QVERIFY(q.next());
        QVariantMap post;
        for (int i = 0; i < q.fieldCount(); ++i)
            post.insert(q.field(i).name.toUpper(), q.value(i));
        q.close();
        // the stored post itself passes
        QCOMPARE(VerifyPost(*d, tr, post, {}, TLevelValidation::lvNormal).code, 0);
        // a second main-place post of 0.25: over 1
        QVariantMap extra = post;
        extra.insert(QStringLiteral("REG_KADR_RABOTA_ID"), QVariant());
        extra.insert(QStringLiteral("NOVIY"), QStringLiteral("ні"));
        extra.insert(QStringLiteral("STAVKA"), 0.25);
        QCOMPARE(VerifyPost(*d, tr, extra, {}, TLevelValidation::lvNormal).code, 4);
        // an internal combination on a staff position without free rates
        extra.insert(QStringLiteral("DIC_TIP_SUMIS_ID"), 2);
        d->executeImmediate(tr, QStringLiteral("update reg_shtat set stavka_svob = 0, stavka_zan_dek = 0 where dic_oblast_id = %1 and "
                                               "gruppa = %2 and territoriy = %3 and nom_ustan = %4 and reg_shtat_id = %5")
                                    .arg(home.Region).arg(home.Group).arg(home.Territory).arg(home.Institution)
                                    .arg(post.value(QStringLiteral("REG_SHTAT_ID")).toInt()));
        const TPostVerifyResult none = VerifyPost(*d, tr, extra, {}, TLevelValidation::lvNormal);
        QCOMPARE(none.code, 87);
        QCOMPARE(none.message, QStringLiteral("Немає вільних 0.25 ставки для працевлаштування!"));
        QCOMPARE(VerifyPost(*d, tr, extra, {87}, TLevelValidation::lvNormal).code, 0);
        d->executeImmediate(tr, QStringLiteral("update reg_shtat set stavka_svob = 0.5 where dic_oblast_id = %1 and "
                                               "gruppa = %2 and territoriy = %3 and nom_ustan = %4 and reg_shtat_id = %5")
                                    .arg(home.Region).arg(home.Group).arg(home.Territory).arg(home.Institution)
                                    .arg(post.value(QStringLiteral("REG_SHTAT_ID")).toInt()));
        QCOMPARE(VerifyPost(*d, tr, extra, {}, TLevelValidation::lvNormal).code, 0);
        extra.insert(QStringLiteral("STAVKA"), 0.75);
        QCOMPARE(VerifyPost(*d, tr, extra, {}, TLevelValidation::lvNormal).code, 6);
        // a dismissed post needs its dismissal date, not before the accession
        QVariantMap closed = post;
        closed.insert(QStringLiteral("STAN_ZAPISI"), QStringLiteral("2"));
        closed.insert(QStringLiteral("PRIYIOM_DATE_OFF"), QVariant());
        QCOMPARE(VerifyPost(*d, tr, closed, {}, TLevelValidation::lvNormal).code, 67);
        closed.insert(QStringLiteral("PRIYIOM_DATE_OFF"), post.value(QStringLiteral("PRIYIOM_DATE_ON")).toDate().addDays(-1));
        QCOMPARE(VerifyPost(*d, tr, closed, {}, TLevelValidation::lvNormal).code, 68);
        QCOMPARE(GetVerifyErrorText(68), QStringLiteral("Дата звільнення не може бути меншою за дату прийому"));
        tr.rollback();
    }

    // The clean-up of dismissed posts held on another institution's staff schedule deletes the
    // post but never takes its pay records along, even when the post was left marked as about to
    // be deleted (the mark is set back first, and listed).
    void cleanUpKeepsPayRecords() {
        const TInstitutionKey home = institutions.front(), other = institutions.at(1);
        const QString payOf = QStringLiteral(
            " from reg_kadr_opl o where o.dic_oblast_id = :r and o.gruppa = :g and o.territoriy = :t and o.nom_ustan = :n and "
            "o.reg_kadr_pd_id = :id and o.org_dic_oblast_id = :r and o.org_gruppa = :g and o.org_territoriy = :t and "
            "o.org_nom_ustan = :n and o.org_reg_kadr_pd_id = :id and o.reg_kadr_rabota_id = :p");
        const auto post = test::SelectRows(*d, QStringLiteral("select first 1 r.reg_kadr_pd_id, r.reg_kadr_rabota_id from reg_kadr_rabota r "
                                                  "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and "
                                                  "r.nom_ustan = :n and exists (select 1") +
                                       QString(payOf).replace(QStringLiteral(":id"), QStringLiteral("r.reg_kadr_pd_id"))
                                           .replace(QStringLiteral(":p"), QStringLiteral("r.reg_kadr_rabota_id")) +
                                       QStringLiteral(") order by 1, 2"),
                               keyParams(home, 0));
        QCOMPARE(post.size(), 1);
        QVariantMap p = keyParams(home, post[0][0].toInt());
        p.insert(QStringLiteral("p"), post[0][1]);
        const int pay = test::SelectValue(*d, QStringLiteral("select count(*)") + payOf, p).toInt();
        QVERIFY(pay > 0);
        deletePostOfOther(p, other, QString());
        const TRegisterVerification done = run(false, home);
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select count(*) from reg_kadr_rabota") + kOfPost, p).toInt(), 0);
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select count(*)") + payOf, p).toInt(), pay);
        const QString record = TVerifyResult::MessageKey(home.Region, home.Group, home.Territory, home.Institution,
                                                         post[0][0].toInt(), post[0][1].toInt());
        const QStringList listed = changesOf(done, QStringLiteral("REG_KADR_RABOTA"), record);
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.front(), QStringLiteral("TRG:2->0"));
        QVERIFY2(listed.back().startsWith(QStringLiteral("NAZVA_POS:")) && listed.back().endsWith(QStringLiteral("->вилучено")),
                 qPrintable(listed.back()));
    }

    // A post of another institution's schedule that the clean-up deletes, with its term at the zero
    // date too: a run that writes deletes the post and lists no repair of it after the deletion,
    // and a check-only run lists the same changes and no other.
    void deletedPostNotRepairedAgain() {
        const TInstitutionKey home = institutions.front(), other = institutions.at(1);
        const auto post = test::SelectRows(*d, QStringLiteral("select first 1 r.reg_kadr_pd_id, r.reg_kadr_rabota_id from reg_kadr_rabota r "
                                                  "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and "
                                                  "r.nom_ustan = :n and r.stan_zapisi = '1' order by 1 desc, 2 desc"),
                               keyParams(home, 0));
        QCOMPARE(post.size(), 1);
        QVariantMap p = keyParams(home, post[0][0].toInt());
        p.insert(QStringLiteral("p"), post[0][1]);
        deletePostOfOther(p, other, QStringLiteral(", temp_date = '1899-12-30'"));
        const QString record = TVerifyResult::MessageKey(home.Region, home.Group, home.Territory, home.Institution,
                                                         post[0][0].toInt(), post[0][1].toInt());
        auto listed = [&](const TRegisterVerification& v) { return changesOf(v, QStringLiteral("REG_KADR_RABOTA"), record); };
        const QStringList previewed = listed(run(true, home));
        QCOMPARE(previewed.size(), 2);
        QCOMPARE(previewed[0], QStringLiteral("TRG:2->0"));
        QVERIFY2(previewed[1].startsWith(QStringLiteral("NAZVA_POS:")) && previewed[1].endsWith(QStringLiteral("->вилучено")),
                 qPrintable(previewed[1]));
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select count(*) from reg_kadr_rabota") + kOfPost, p).toInt(), 1);
        const QStringList written = listed(run(false, home));
        QCOMPARE(written, previewed);
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select count(*) from reg_kadr_rabota") + kOfPost, p).toInt(), 0);
    }

    // The rows of the field checks of courses, attestations and staff rows, one planted fault on
    // one record each: the record's worker (or the staff row) gets the code it did not have, with
    // its importance and text; a row that gives way to another is not reported beside it.
    void fieldRows_data() {
        QTest::addColumn<QString>("table");   // the record planted: a doctor's course or attestation, a nurses' staff row
        QTest::addColumn<QString>("columns"); // what the case changes (put back afterwards)
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");    // the line starts with it ("E " error, "W " warning)
        QTest::addColumn<int>("absent");      // a code the case must not bring (0: none)
        const QString kval = QStringLiteral("reg_kadr_kval"), attest = QStringLiteral("reg_kadr_attest"),
                      shtat = QStringLiteral("reg_shtat");
        const QString nurses = QStringLiteral("(select min(s.dic_spec_id) from dic_spec s where s.dic_med_prac_id = 2)");
        const QString doctors = QStringLiteral("(select min(s.dic_spec_id) from dic_spec s where s.dic_med_prac_id = 1)");
        QTest::newRow("course of the kind \"-\"") << kval << "dic_vid_pidg_id" << "dic_vid_pidg_id = 0" << 46 << "E " << 0;
        QTest::newRow("course without its end") << kval << "prohod_date_to" << "prohod_date_to = null" << 47 << "E " << 0;
        QTest::newRow("course without its start") << kval << "prohod_date_from" << "prohod_date_from = null" << 47 << "E " << 0;
        QTest::newRow("course without its speciality")
            << kval << "dic_spec_id, nazva_spec" << "dic_spec_id = null, nazva_spec = null" << 118 << "E " << 45;
        QTest::newRow("course of the speciality \"-\"") << kval << "dic_spec_id" << "dic_spec_id = 0" << 45 << "E " << 118;
        QTest::newRow("a doctor's typed course speciality \"-\"")
            << kval << "dic_spec_id, nazva_spec, dic_vid_pidg_id" << "dic_spec_id = null, nazva_spec = '-', dic_vid_pidg_id = 17"
            << 45 << "E " << 118;
        QTest::newRow("a doctor's typed course speciality") << kval << "dic_spec_id, nazva_spec, dic_vid_pidg_id"
                                                            << "dic_spec_id = null, nazva_spec = 'Терапія', dic_vid_pidg_id = 17"
                                                            << 0 << "" << 118;
        QTest::newRow("course begun after the working date")
            << kval << "prohod_date_from, prohod_date_to" << "prohod_date_from = '2024-07-01', prohod_date_to = '2024-09-30'" << 206
            << "W " << 0;
        QTest::newRow("a doctor's course in a speciality of nurses")
            << kval << "dic_spec_id" << QStringLiteral("dic_spec_id = ") + nurses << 123
            << QStringLiteral("W Значення поля \"Спеціальність (кваліфікація)\" не відповідає типу мед. персоналу працівника - \"")
            << 0;
        QTest::newRow("a doctor attested in a speciality of nurses")
            << attest << "dic_spec_id" << QStringLiteral("dic_spec_id = ") + nurses << 155
            << QStringLiteral("W В закладці атестація значення поля \"Спеціальність (атестація)\" не відповідає типу мед. "
                              "персоналу працівника - \"")
            << 0;
        QTest::newRow("an internship speciality with a category") << attest << "dic_spec_id" << "dic_spec_id = 180" << 156
                                                                  << QStringLiteral("E В закладці атестація спеціальність \"")
                                                                  << 0;
        QTest::newRow("nurses' row of an outdated speciality")
            << shtat << "dic_spec_id" << "dic_spec_id = (select min(s.dic_spec_id) from dic_spec s where s.dic_spec_id between 1 and 499)"
            << 131 << QStringLiteral("E Для типу медичного персоналу \"") << 0;
        QTest::newRow("no post for the reports") << shtat << "k4_prof_z" << "k4_prof_z = null" << 57 << "E " << 0;
        QTest::newRow("no speciality for the reports") << shtat << "dic_spec_id_z" << "dic_spec_id_z = null" << 57 << "E " << 0;
        QTest::newRow("a doctors' post for the reports")
            << shtat << "k4_prof_z"
            << "k4_prof_z = (select min(p.k4_prof) from dic_dolgnost p where p.dic_med_prac_id = 1 and p.k4_prof is not null)" << 55
            << "E " << 0;
        QTest::newRow("a doctors' speciality for the reports")
            << shtat << "dic_spec_id_z" << QStringLiteral("dic_spec_id_z = ") + doctors << 56 << "E " << 0;
        // without the report's speciality only that is reported, not the post's staff type
        QTest::newRow("a doctors' post, no speciality for the reports")
            << shtat << "k4_prof_z, dic_spec_id_z"
            << "k4_prof_z = (select min(p.k4_prof) from dic_dolgnost p where p.dic_med_prac_id = 1 and p.k4_prof is not null), "
               "dic_spec_id_z = null"
            << 57 << "E " << 55;
    }
    void fieldRows() {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QFETCH(QString, setup);
        QFETCH(int, code);
        QFETCH(QString, line);
        QFETCH(int, absent);
        plantAndCheck(table, columns, setup, code, line, absent, QString());
    }

    // The rows of the field checks of educations and of staff rows, one planted fault on one
    // record each (among the records `among` leaves): the birth-date chain of every diploma, the
    // main diploma's level, data and qualification, a staff row's rates, speciality, post and
    // name.
    void recordRows_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("absent");
        QTest::addColumn<QString>("among"); // more of the candidates' condition (c. the record)
        const QString obraz = QStringLiteral("reg_kadr_obraz"), shtat = QStringLiteral("reg_shtat");
        // the worker's birthday of so many years
        const QString birthday = QStringLiteral(
            "(select dateadd(%1 year to p.narodg_date) from reg_kadr_pd p where p.dic_oblast_id = reg_kadr_obraz.dic_oblast_id "
            "and p.gruppa = reg_kadr_obraz.gruppa and p.territoriy = reg_kadr_obraz.territoriy and p.nom_ustan = "
            "reg_kadr_obraz.nom_ustan and p.reg_kadr_pd_id = reg_kadr_obraz.reg_kadr_pd_id)");
        const QString dated = QStringLiteral("diplom_vid_date, dic_riven_osvit_id");
        QTest::newRow("a diploma before fourteen") << obraz << dated
                                                   << QStringLiteral("diplom_vid_date = %1, dic_riven_osvit_id = 3").arg(birthday.arg(10))
                                                   << 103 << QStringLiteral("E ") << 77 << QString();
        QTest::newRow("a diploma before seventeen") << obraz << dated
                                                    << QStringLiteral("diplom_vid_date = %1, dic_riven_osvit_id = 3").arg(birthday.arg(16))
                                                    << 77 << QStringLiteral("W ") << 103 << QString();
        QTest::newRow("a higher diploma before seventeen") << obraz << dated
                                                           << QStringLiteral("diplom_vid_date = %1, dic_riven_osvit_id = 1").arg(birthday.arg(16))
                                                           << 0 << QString() << 77 << QString();
        QTest::newRow("a diploma after fifty") << obraz << dated
                                               << QStringLiteral("diplom_vid_date = %1").arg(birthday.arg(55)) << 78
                                               << QStringLiteral("W ") << 104 << QString();
        QTest::newRow("a diploma after seventy") << obraz << dated
                                                 << QStringLiteral("diplom_vid_date = %1").arg(birthday.arg(71)) << 104
                                                 << QStringLiteral("E ") << 78 << QString();
        QTest::newRow("a medical diploma of a general level") << obraz << QStringLiteral("med_not, dic_riven_osvit_id")
                                                              << QStringLiteral("med_not = 'медична', dic_riven_osvit_id = 4") << 128
                                                              << QStringLiteral("E Вид освіти - \"медична\" не відповідає рівню освіти \"-\"") << 0 << QString();
        QTest::newRow("a medical diploma without its number and school")
            << obraz << QStringLiteral("med_not, dic_riven_osvit_id, diplom_nom, nazva_institut")
            << QStringLiteral("med_not = 'медична', dic_riven_osvit_id = 1, diplom_nom = null, nazva_institut = ' '") << 106
            << QStringLiteral("E В закладці освіта заповнені не всі необхідні поля: Навчальний заклад, Номер диплома") << 0 << QString();
        QTest::newRow("a higher diploma of another kind without its date")
            << obraz << QStringLiteral("med_not, dic_riven_osvit_id, diplom_vid_date") << QStringLiteral("med_not = 'немедична', dic_riven_osvit_id = 2, diplom_vid_date = null")
            << 106 << QStringLiteral("W В закладці освіта заповнені не всі необхідні поля: Дата видачі диплома") << 0 << QString();
        QTest::newRow("a qualification the speciality does not allow")
            << obraz << QStringLiteral("dic_riven_osvit_id, dic_spec_dipl_id, dic_kval_dipl_id")
            << QStringLiteral("dic_riven_osvit_id = 1, dic_spec_dipl_id = 5, dic_kval_dipl_id = 2") << 122
            << QStringLiteral("W Значення поля \"Кваліфікація по диплому\" - \"Лікар-педіатр\" не відповідає значенню поля "
                              "\"Спеціальність по диплому\" - \"Лікувальна справа\". Коректні значення: Лікар.")
            << 0 << QString();
        // courses
        const QString kval = QStringLiteral("reg_kadr_kval");
        QTest::newRow("a doctors' speciality on a course of middle medical staff")
            << kval << QStringLiteral("dic_vid_pidg_id") << QStringLiteral("dic_vid_pidg_id = 30") << 168 << QStringLiteral("E ")
            << 0 << QString();
        const QString sibling = QStringLiteral(
            "from reg_kadr_kval o where o.dic_oblast_id = %1.dic_oblast_id and o.gruppa = %1.gruppa and o.territoriy = "
            "%1.territoriy and o.nom_ustan = %1.nom_ustan and o.reg_kadr_pd_id = %1.reg_kadr_pd_id and o.reg_kadr_kval_id <> "
            "%1.reg_kadr_kval_id and o.dic_spec_id is not null and o.dic_vid_pidg_id in (1, 2, 3)");
        QTest::newRow("a second specialisation in one speciality")
            << kval << QStringLiteral("dic_vid_pidg_id, dic_spec_id, nazva_spec")
            << QStringLiteral("dic_vid_pidg_id = 1, nazva_spec = 'Терапія', dic_spec_id = (select first 1 o.dic_spec_id ") +
                   sibling.arg(QStringLiteral("reg_kadr_kval")) + QStringLiteral(" order by o.reg_kadr_kval_id)")
            << 184
            << QStringLiteral("W У закладці \"Кваліфікація\" внесено два або більше записів з видом підготовки: інтернатура, "
                              "магістратура або спеціалізація за спеціальністю \"Терапія\"")
            << 0 << QStringLiteral(" and k.dic_med_prac_id = 1 and exists (select 1 ") + sibling.arg(QStringLiteral("c")) + QStringLiteral(")");
        // staff rows
        const QString doctors = QStringLiteral("(select min(s.dic_spec_id) from dic_spec s where s.dic_med_prac_id = 1)");
        QTest::newRow("rates not in quarters") << shtat << QStringLiteral("stavka") << QStringLiteral("stavka = 1.3") << 126
                                               << QStringLiteral("E ") << 0 << QString();
        QTest::newRow("a speciality of doctors on a nurses' row")
            << shtat << QStringLiteral("dic_spec_id") << QStringLiteral("dic_spec_id = ") + doctors << 53
            << QStringLiteral("E Тип мед. персоналу \"") << 0 << QString();
        QTest::newRow("an internship speciality on a staff row")
            << shtat << QStringLiteral("dic_spec_id") << QStringLiteral("dic_spec_id = 180") << 148
            << QStringLiteral("E Cпеціальність \"") << 54 << QString();
        QTest::newRow("a speciality on an intern's row")
            << shtat << QStringLiteral("k4_prof") << QStringLiteral("k4_prof = '1035'") << 127
            << QStringLiteral("E Для посади \"лікар-інтерн\" спеціальність задавати не потрібно") << 54
            << QStringLiteral(" and c.dic_spec_id > 0");
        QTest::newRow("no speciality on a nurses' row")
            << shtat << QStringLiteral("dic_spec_id") << QStringLiteral("dic_spec_id = null") << 107
            << QStringLiteral("E Для посади \"") << 54 << QString();
        QTest::newRow("a speciality the post does not have")
            << shtat << QStringLiteral("dic_spec_id")
            << QStringLiteral("dic_spec_id = (select min(s.dic_spec_id) from dic_spec s where s.dic_med_prac_id = 2 and s.dic_spec_id <> "
                              "(select p.dic_spec_id from dic_dolgnost p where p.k4_prof = reg_shtat.k4_prof))")
            << 54 << QStringLiteral("E Спеціальність не відповідає посаді, вибраній з Класифікатора") << 0
            << QStringLiteral(" and exists (select 1 from dic_dolgnost p join dic_spec s on s.dic_spec_id = p.dic_spec_id where "
                              "p.k4_prof = c.k4_prof and p.dic_spec_id > 0)");
        QTest::newRow("a name another row with rates bears")
            << shtat << QStringLiteral("nazva")
            << QStringLiteral("nazva = (select first 1 o.nazva from reg_shtat o where o.dic_oblast_id = reg_shtat.dic_oblast_id and "
                              "o.gruppa = reg_shtat.gruppa and o.territoriy = reg_shtat.territoriy and o.nom_ustan = "
                              "reg_shtat.nom_ustan and o.dic_podrazd_id = reg_shtat.dic_podrazd_id and o.shtat_bud_hoz is not "
                              "distinct from reg_shtat.shtat_bud_hoz and o.reg_shtat_id <> reg_shtat.reg_shtat_id and o.stavka > 0 "
                              "and o.nazva is not null order by o.reg_shtat_id)")
            << 170 << QStringLiteral("E ") << 0
            << QStringLiteral(" and c.stavka > 0 and exists (select 1 from reg_shtat o where o.dic_oblast_id = c.dic_oblast_id and "
                              "o.gruppa = c.gruppa and o.territoriy = c.territoriy and o.nom_ustan = c.nom_ustan and "
                              "o.dic_podrazd_id = c.dic_podrazd_id and o.shtat_bud_hoz is not distinct from c.shtat_bud_hoz and "
                              "o.reg_shtat_id <> c.reg_shtat_id and o.stavka > 0 and o.nazva is not null)");
    }
    void recordRows() {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QFETCH(QString, setup);
        QFETCH(int, code);
        QFETCH(QString, line);
        QFETCH(int, absent);
        QFETCH(QString, among);
        plantAndCheck(table, columns, setup, code, line, absent, among);
    }

    // The rows the check reads answer by column name as maps of their columns would.
    void rowsAnswerByName() {
        const auto columns = QSharedPointer<const TVerifyColumns>::create(
            QStringList{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("FIO"), QStringLiteral("STAVKA"), QStringLiteral("FIO")});
        TVerifyRow row(columns, {QVariant(11), QVariant(QStringLiteral("Кам'янська")), QVariant(0.5),
                                 QVariant(QStringLiteral("Мар'яна"))});
        QVariantMap map{{QStringLiteral("DIC_OBLAST_ID"), 11}, {QStringLiteral("STAVKA"), 0.5},
                        {QStringLiteral("FIO"), QStringLiteral("Мар'яна")}};
        QCOMPARE(row.toMap(), map);
        QCOMPARE(row.value(QLatin1String("FIO")).toString(), QStringLiteral("Мар'яна")); // a name given twice: its last column
        QCOMPARE(row.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), 11);
        QVERIFY(!row.value(QLatin1String("fio")).isValid());
        QVERIFY(!row.value(QStringLiteral("TAB_NOM")).isValid());
        QVERIFY(!row.contains(QStringLiteral("TAB_NOM")));
        QVERIFY(!row.Find(QStringView(u"ФІО")));
        // a value set: into its column, or beside the columns under a new name
        row.insert(QStringLiteral("STAVKA"), 1.0);
        row.insert(QStringLiteral("VC_USTAN"), QStringLiteral("Лікарня"));
        row.insert(QStringLiteral("VC_USTAN"), QStringLiteral("Кам'янець-Подільська лікарня"));
        map.insert(QStringLiteral("STAVKA"), 1.0);
        map.insert(QStringLiteral("VC_USTAN"), QStringLiteral("Кам'янець-Подільська лікарня"));
        QCOMPARE(row.toMap(), map);
        QVERIFY(row.contains(QStringLiteral("VC_USTAN")));
        QCOMPARE(row.value(QLatin1String("VC_USTAN")).toString(), QStringLiteral("Кам'янець-Подільська лікарня"));
        // a copy keeps its own values
        TVerifyRow copy = row;
        copy.insert(QStringLiteral("STAVKA"), 0.25);
        QCOMPARE(row.value(QStringLiteral("STAVKA")).toDouble(), 1.0);
        QVERIFY(TVerifyRow().isEmpty());
        QVERIFY(!TVerifyRow().value(QLatin1String("FIO")).isValid());
    }

    // The verification run without a window (acVerifyExecute): the stored messages first, then
    // one message per finding of the personnel register, pointing at its worker with the worker's
    // name; nothing is written.
    void executionFillsTheMessageLists() {
        const TInstitutionKey home = institutions.back();
        const int worker = test::SelectValue(*d, QStringLiteral("select min(reg_kadr_pd_id) from reg_kadr_pd") + kWhere +
                                                     QStringLiteral(" and dic_stan_zapisi_id = 0"),
                                             keyParams(home, 0))
                               .toInt();
        QVERIFY(worker > 0);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set sex = null") + kOfCard, keyParams(home, worker));
        test::ExecuteCommitted(*d, QStringLiteral("insert into usr$messages (id0, id1, id2, id3, id4, idtype, messagetext, messagetype) "
                                                  "values (:r, :g, :t, :n, :id, 0, 'Збережене повідомлення', 1)"),
                               keyParams(home, worker));
        const QString fio =
            test::SelectValue(*d, QStringLiteral("select fio from reg_kadr_pd") + kOfCard, keyParams(home, worker))
                .toString()
                .trimmed();
        const QString before = snapshot(*d);
        const TRegisterVerification expected = run(true, home);
        const QList<TVerifyProtocolLine> lines = linesOf(expected, TVerifyProtocolLine::Personnel, home, worker);
        QVERIFY(!lines.isEmpty());

        TApplicationMessages& messages = TApplicationMessages::instance();
        messages.Clear();
        ExecuteVerification(*d, messages, kToday);
        QCOMPARE(snapshot(*d), before);
        const auto about = [&](const QList<TMessageDescription>& list) {
            QStringList out;
            for (const TMessageDescription& m : list)
                if (m.dataType == TMessageDataType::dtWorker && m.id == worker && m.institution.Region == home.Region &&
                    m.institution.Group == home.Group && m.institution.Territory == home.Territory &&
                    m.institution.Institution == home.Institution)
                    out << m.text;
            return out;
        };
        QStringList errors, warnings;
        for (const TVerifyProtocolLine& l : lines)
            (l.warning ? warnings : errors) << l.text;
        QCOMPARE(about(messages.Errors()), QStringList{QStringLiteral("Збережене повідомлення")} + errors);
        QCOMPARE(about(messages.Warnigs()), warnings);
        for (const TMessageDescription& m : messages.Errors())
            if (m.id == worker && m.institution.Region == home.Region && m.institution.Institution == home.Institution)
                QCOMPARE(m.name, fio);
        messages.Clear();
    }
    // A change of one of the worker's own records is named in the protocol of changes by the
    // worker and the record as the user knows them: the post with its subdivision, the vacation
    // by its dates, the attestation by its date and speciality; a record deleted since, as gone.
    void changedWorkerRecordsNamed_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns"); // the record's number, then what names it
        QTest::addColumn<QString>("format");  // the name from those columns (%1, %2)
        QTest::addColumn<QString>("gone");
        QTest::newRow("post") << "REG_KADR_RABOTA" << "reg_kadr_rabota_id, nazva_pos, nazva_podr" << "%1 (%2)"
                              << "посада, якої вже немає";
        QTest::newRow("vacation") << "REG_KADR_VIDP" << "reg_kadr_vidp_id, vidp_date_from, vidp_date_to"
                                  << "відпустка з %1 по %2" << "відпустка, якої вже немає";
        QTest::newRow("attestation") << "REG_KADR_ATTEST" << "reg_kadr_attest_id, attest_date, nazva_spec"
                                     << "атестація від %1, %2" << "атестація, якої вже немає";
    }
    void changedWorkerRecordsNamed() {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        QFETCH(QString, format);
        QFETCH(QString, gone);
        const TInstitutionKey home = institutions.front();
        const auto found = test::SelectRows(
            *d, QStringLiteral("select first 1 k.reg_kadr_pd_id, k.prizvische, k.imya, k.pobatkovi, k.tab_nom, x.%1 from %2 x "
                               "join reg_kadr_pd k on (k.dic_oblast_id = x.dic_oblast_id and k.gruppa = x.gruppa and "
                               "k.territoriy = x.territoriy and k.nom_ustan = x.nom_ustan and k.reg_kadr_pd_id = "
                               "x.reg_kadr_pd_id) where x.dic_oblast_id = :r and x.gruppa = :g and x.territoriy = :t and "
                               "x.nom_ustan = :n and k.tab_nom is not null and k.pobatkovi is not null order by 1")
                       .arg(QString(columns).replace(QStringLiteral(", "), QStringLiteral(", x.")), table),
            keyParams(home, 0));
        QCOMPARE(found.size(), 1);
        const QVariantList& r = found[0];
        const auto cell = [](const QVariant& v) {
            return v.metaType().id() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : v.toString().trimmed();
        };
        const QString worker = cell(r[1]) + QLatin1Char(' ') + cell(r[2]) + QLatin1Char(' ') + cell(r[3]) +
                               QStringLiteral(", таб. № ") + cell(r[4]);
        const QString of = QStringLiteral("[%1,%2,%3,%4,%5,")
                               .arg(home.Region)
                               .arg(home.Group)
                               .arg(home.Territory)
                               .arg(home.Institution)
                               .arg(r[0].toInt());
        TVerifyChangeNames names(*d);
        QCOMPARE(names.Describe({table, of + r[5].toString() + QLatin1Char(']'), QStringLiteral("NOTES"), {}, {}}).record,
                 worker + QStringLiteral(": ") + format.arg(cell(r[6]), cell(r[7])));
        QCOMPARE(names.Describe({table, of + QStringLiteral("999999]"), QStringLiteral("NOTES"), {}, {}}).record,
                 worker + QStringLiteral(": ") + gone);
    }
};

VC_TEST_GUILESS_MAIN(TestRegisterVerification)
#include "tst_register_verification.moc"
