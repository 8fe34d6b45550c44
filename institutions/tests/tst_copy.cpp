// Copying between institutions: the key map, the checks, an institution copied into a
// subdivision of another and that subdivision copied back into a third institution (every row
// of every copied table kept, keys mapped), merged workers, and a failed table leaving nothing.
#include "core/tests/support/TestMain.h"
#include "../../shell/tests/ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/objects/CommonDataUtil.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/tests/InstitutionSql.h"
#include "institutions/copy/CopyDialogs.h"
#include "core/state/RegisterNavigation.h"
#include "institutions/copy/InstitutionCopy.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/tests/RecordingSpreadsheet.h"
#include "institutions/tests/CopyTestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>

#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace vc;

Q_DECLARE_METATYPE(vc::TInstitutionKey)

namespace {

QStringList cardTableList() {
    return {"REG_KADR_ATTEST", "REG_KADR_DERG",  "REG_KADR_GOL",   "REG_KADR_KATEG",  "REG_KADR_KVAL",
            "REG_KADR_LICENS", "REG_KADR_MOVA",  "REG_KADR_NAGOROD", "REG_KADR_NEPRAC", "REG_KADR_OBRAZ",
            "REG_KADR_OPL",    "REG_KADR_PRIZV", "REG_KADR_RABOTA", "REG_KADR_TRUD",   "REG_KADR_VCHEN",
            "REG_KADR_VIBIR",  "REG_KADR_VIDP",  "REG_KADR_VIYSK", "REG_RODYNA"};
}

} // namespace

class TstCopy : public QObject, protected test::CopyTestDatabase {
    Q_OBJECT

    TInstitutionKey A, B, C, D, E;

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(*m_db, sql, params); }

    // Puts remote-subdivision mode and the workstation number back as they were when the guard
    // goes out of scope.
    static auto keepWorkstationSettings() {
        TSettings* settings = TSettings::GetInstance();
        const bool wasRemote = settings->boolValue(TIniSetting::isEnableRemoteDepartment);
        const int wasWorkstation = settings->intValue(TIniSetting::isWorkstationId);
        return qScopeGuard([settings, wasRemote, wasWorkstation] {
            settings->SetValue(TIniSetting::isEnableRemoteDepartment, wasRemote);
            settings->SetValue(TIniSetting::isWorkstationId, wasWorkstation);
        });
    }
    QList<QVariantList> rows(const QString& sql, const QVariantMap& params) { return test::SelectRows(*m_db, sql, params); }
    void card(const TInstitutionKey& k, int id, const QString& surname, const QString& name, const QDate& born,
              QString ident = QString()) {
        if (ident.isEmpty())
            ident = "12345" + QString::number(id);
        exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, imya, "
             "pobatkovi, ident_kod, narodg_date) values (:r,:g,:t,:u,:id,:s,:n,:p,:ik,:bd)",
             kp(k, {{"id", id}, {"s", surname}, {"n", name}, {"p", "Іванівна"}, {"ik", ident},
                    {"bd", born}}));
    }
    // Two rows of every card table for the worker, each carrying a mark of its own (worker and
    // row); two posts on the given staff row (the second one the main post, with the second
    // attestation), pay components and vacations credited to each post.
    static QString markColumn(const QString& table) {
        static const QHash<QString, QString> columns{
            {"REG_KADR_ATTEST", "NAZVA_SPEC"},  {"REG_KADR_DERG", "RANG"},          {"REG_KADR_GOL", "RIVEN"},
            {"REG_KADR_KATEG", "POSV_NOM"},     {"REG_KADR_KVAL", "NAZVA_CIKL"},    {"REG_KADR_LICENS", "LICENS_NOM"},
            {"REG_KADR_MOVA", "MOVA_STUP"},     {"REG_KADR_NAGOROD", "PIDSTAVA_NOM"}, {"REG_KADR_NEPRAC", "REASON"},
            {"REG_KADR_OBRAZ", "NAZVA_INSTITUT"}, {"REG_KADR_OPL", "NAKAZ_NOM"},    {"REG_KADR_PRIZV", "PRIZV"},
            {"REG_KADR_RABOTA", "NEPOLNIY"},    {"REG_KADR_TRUD", "NAZVA_POS"},     {"REG_KADR_VCHEN", "DIPLOM_TEMA"},
            {"REG_KADR_VIBIR", "ORGAN_ADRES"},  {"REG_KADR_VIDP", "NAZVA_DOLGN"},   {"REG_KADR_VIYSK", "VIN"},
            {"REG_RODYNA", "MISCE_ROB"}};
        return columns.value(table);
    }
    static QVariant mark(const QString& table, int worker, int row) {
        if (table == "REG_KADR_DERG")
            return worker * 100 + row;
        return QString("М'%1-%2").arg(worker).arg(row);
    }
    void cardRows(const TInstitutionKey& k, int worker, int staffRow) {
        for (const QString& t : cardTableList()) {
            if (t == "REG_KADR_RABOTA")
                continue;
            for (int id : {3, 7})
                exec("insert into " + t + " (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, " + t +
                         "_id, " + markColumn(t) + ") values (:r,:g,:t,:u,:w,:id,:m)",
                     kp(k, {{"w", worker}, {"id", id}, {"m", mark(t, worker, id)}}));
        }
        for (int post : {4, 7}) {
            const int attest = post == 4 ? 3 : 7;
            exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                 "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                 "attest_dic_oblast_id, attest_gruppa, attest_territoriy, attest_nom_ustan, attest_reg_kadr_pd_id, "
                 "reg_kadr_attest_id, noviy, dic_tip_sumis_id, nepolniy) values (:r,:g,:t,:u,:w,:p,:r,:g,:t,:u,:s,:r,:g,"
                 ":t,:u,:w,:a,:n,:ts,:m)",
                 kp(k, {{"w", worker}, {"s", staffRow}, {"p", post}, {"a", attest}, {"n", post == 7 ? "так" : "ні"},
                        {"ts", post == 7 ? 0 : 2}, {"m", mark("REG_KADR_RABOTA", worker, post)}}));
        }
        // Pay component 3 and vacation 3 belong to post 4, the rows 7 to post 7.
        exec("update reg_kadr_opl set org_dic_oblast_id = dic_oblast_id, org_gruppa = gruppa, org_territoriy = "
             "territoriy, org_nom_ustan = nom_ustan, org_reg_kadr_pd_id = reg_kadr_pd_id, reg_kadr_rabota_id = "
             "iif(reg_kadr_opl_id = 3, 4, 7) where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u "
             "and reg_kadr_pd_id=:w",
             kp(k, {{"w", worker}}));
        exec("update reg_kadr_vidp set reg_kadr_rabota_id = iif(reg_kadr_vidp_id = 3, 4, 7), reg_key_rabota_id = "
             "iif(reg_kadr_vidp_id = 3, 4, 7) where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u "
             "and reg_kadr_pd_id=:w",
             kp(k, {{"w", worker}}));
        exec("update reg_kadr_pd set reg_kadr_obraz_id = 3, reg_kadr_rabota_id = 7, reg_kadr_attest_id = 7 where "
             "dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u and reg_kadr_pd_id=:w",
             kp(k, {{"w", worker}}));
    }
    // Every row of a card table of the institution as its card's surname and the row's own mark:
    // equal lists in two institutions mean every row arrived, on the right card.
    QStringList marks(const QString& table, const TInstitutionKey& k) {
        QStringList out;
        for (const auto& r : rows("select pd.prizvische, cast(a." + markColumn(table) + " as varchar(1000)) from " + table +
                                      " a join reg_kadr_pd pd on pd.dic_oblast_id=a.dic_oblast_id and pd.gruppa=a.gruppa "
                                      "and pd.territoriy=a.territoriy and pd.nom_ustan=a.nom_ustan and "
                                      "pd.reg_kadr_pd_id=a.reg_kadr_pd_id where a.dic_oblast_id=:r and a.gruppa=:g and "
                                      "a.territoriy=:t and a.nom_ustan=:u",
                                  kp(k)))
            out << r.at(0).toString() + "|" + r.at(1).toString();
        out.sort();
        return out;
    }
    // The links that follow a post or an attestation of the same card: the card's main post and
    // attestation, the post of every pay component and of every vacation, each resolved to the
    // mark of the row it reaches inside the institution ("-" when it reaches nothing).
    QStringList links(const TInstitutionKey& k) {
        QStringList out;
        const QString where = " where x.dic_oblast_id=:r and x.gruppa=:g and x.territoriy=:t and x.nom_ustan=:u";
        const QString post = " left join reg_kadr_rabota r on r.dic_oblast_id=%1dic_oblast_id and r.gruppa=%1gruppa "
                             "and r.territoriy=%1territoriy and r.nom_ustan=%1nom_ustan and r.reg_kadr_pd_id=%2 and "
                             "r.reg_kadr_rabota_id=x.%3 ";
        for (const auto& r : rows("select 'card', x.prizvische, r.nepolniy, a.nazva_spec from reg_kadr_pd x" +
                                      QString(post).arg("x.", "x.reg_kadr_pd_id", "reg_kadr_rabota_id") +
                                      "left join reg_kadr_attest a on a.dic_oblast_id=x.dic_oblast_id and "
                                      "a.gruppa=x.gruppa and a.territoriy=x.territoriy and a.nom_ustan=x.nom_ustan and "
                                      "a.reg_kadr_pd_id=x.reg_kadr_pd_id and a.reg_kadr_attest_id=x.reg_kadr_attest_id" +
                                      where,
                                  kp(k)) +
                                 rows("select 'pay', x.nakaz_nom, r.nepolniy, '' from reg_kadr_opl x" +
                                          QString(post).arg("x.org_", "x.org_reg_kadr_pd_id", "reg_kadr_rabota_id") + where,
                                      kp(k)) +
                                 rows("select 'vacation', x.nazva_dolgn, r.nepolniy, r2.nepolniy from reg_kadr_vidp x" +
                                          QString(post).arg("x.", "x.reg_kadr_pd_id", "reg_kadr_rabota_id") +
                                          QString(post).replace(" r ", " r2 ").replace("r.", "r2.").arg(
                                              "x.", "x.reg_kadr_pd_id", "reg_key_rabota_id") +
                                          where,
                                      kp(k)))
            out << QStringList{r.at(0).toString(), r.at(1).toString(), r.at(2).isNull() ? "-" : r.at(2).toString(),
                               r.at(3).toString()}
                       .join("|");
        out.sort();
        return out;
    }
    QStringList codes(const TInstitutionKey& k) {
        QStringList out;
        for (const auto& r : rows("select prioritet, nazva from dic_podrazd where dic_oblast_id=:r and gruppa=:g and "
                                  "territoriy=:t and nom_ustan=:u order by prioritet",
                                  kp(k)))
            out << r.at(0).toString() + " " + r.at(1).toString();
        return out;
    }
    // Every post of the institution: worker name, staff row name and subdivision name through the
    // keys the post holds; its links (attestation, main post, education) resolved.
    QStringList posts(const TInstitutionKey& k) {
        QStringList out;
        for (const auto& r : rows(
                 "select pd.prizvische, s.nazva, p.nazva, a.nazva_spec, iif(pd.reg_kadr_rabota_id = r.reg_kadr_rabota_id, 1, 0), "
                 "o.reg_kadr_obraz_id from reg_kadr_rabota r "
                 "join reg_kadr_pd pd on pd.dic_oblast_id=r.dic_oblast_id and pd.gruppa=r.gruppa and pd.territoriy=r.territoriy "
                 " and pd.nom_ustan=r.nom_ustan and pd.reg_kadr_pd_id=r.reg_kadr_pd_id "
                 "join reg_shtat s on s.dic_oblast_id=r.org_dic_oblast_id and s.gruppa=r.org_gruppa and "
                 " s.territoriy=r.org_territoriy and s.nom_ustan=r.org_nom_ustan and s.reg_shtat_id=r.reg_shtat_id "
                 "join dic_podrazd p on p.dic_oblast_id=s.dic_oblast_id and p.gruppa=s.gruppa and p.territoriy=s.territoriy "
                 " and p.nom_ustan=s.nom_ustan and p.dic_podrazd_id=s.dic_podrazd_id "
                 "join reg_kadr_attest a on a.dic_oblast_id=r.attest_dic_oblast_id and a.gruppa=r.attest_gruppa and "
                 " a.territoriy=r.attest_territoriy and a.nom_ustan=r.attest_nom_ustan and "
                 " a.reg_kadr_pd_id=r.attest_reg_kadr_pd_id and a.reg_kadr_attest_id=r.reg_kadr_attest_id "
                 "join reg_kadr_obraz o on o.dic_oblast_id=pd.dic_oblast_id and o.gruppa=pd.gruppa and "
                 " o.territoriy=pd.territoriy and o.nom_ustan=pd.nom_ustan and o.reg_kadr_pd_id=pd.reg_kadr_pd_id "
                 " and o.reg_kadr_obraz_id=pd.reg_kadr_obraz_id "
                 "where r.dic_oblast_id=:r and r.gruppa=:g and r.territoriy=:t and r.nom_ustan=:u order by 1",
                 kp(k)))
            out << QStringList{r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString(),
                               QString::number(r.at(4).toInt())}
                       .join("|");
        out.sort();
        return out;
    }
    void fillOld(const TInstitutionKey& k) {
        institution(k, "Стара лікарня");
        exec("insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, sert_nom, "
             "sert_date_from) values (:r,:g,:t,:u,1,'АК-1',:d)",
             kp(k, {{"d", QDate(2020, 5, 1)}}));
        subdivision(k, 1, "001", "Терапевтичне відділення");
        subdivision(k, 2, "001.001", "Кардіологія Кам'янець-Подільського");
        subdivision(k, 3, "002", "Хірургія");
        exec("insert into reg_podrazd_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
             "reg_podrazd_sert_id, sert_nom) values (:r,:g,:t,:u,2,1,'П-7')",
             kp(k));
        staff(k, 1, 2, "Лікар-кардіолог");
        staff(k, 2, 1, "Медична сестра");
        card(k, 1, "Мар'яненко", "Мар'яна", QDate(1980, 3, 4));
        card(k, 2, "Петренко", "Олена", QDate(1975, 1, 2));
        cardRows(k, 1, 1);
        cardRows(k, 2, 2);
    }

private slots:
    void initTestCase() {
        QVERIFY(openDatabase(false));
        startCommonData();
        A = {m_region, 1, 1, 1};
        B = {m_region, 1, 1, 2};
        C = {m_region, 1, 1, 3};
        D = {m_region, 1, 1, 4};
        E = {m_region, 1, 1, 5};
        fillOld(A);
        institution(B, "Нова лікарня");
        subdivision(B, 10, "004", "Поліклініка");
        subdivision(B, 11, "004.001", "Кабінет 1");
        subdivision(B, 12, "004.002", "Кабінет 2");
        institution(C, "Третя лікарня");
    }
    void cleanupTestCase() { endCommonData(); }

    void keyList() {
        TOldNewKeyValueList l;
        l.Add(5, 10);
        l.Add(5, 11);
        QCOMPARE(l.Count(), 1);
        QCOMPARE(l.GetNew(5), 10);
        l.Add(7, 1, 3, 4);
        l.Add(7, 2, 9, 4);
        QCOMPARE(l.Count(), 3);
        QCOMPARE(l.GetNew(7, 9), 2);
        QCOMPARE(l.GetNew(7, 1), -1);
        QCOMPARE(l.GetListStr(0), QString("5, 7, 7"));
        QCOMPARE(l.GetListStr(1), QString("10, 1, 2"));
        QCOMPARE(l.GetListStr(2), QString());
        l.Remove(7, 3);
        QCOMPARE(l.Count(), 2);
        QCOMPARE(l.GetAll(), QString("5->10\r\n7->2\r\n"));
        QCOMPARE(TOldNewKeyValueList().GetListStr(0), QString());
    }

    void checks_data() {
        QTest::addColumn<TInstitutionKey>("oldKey");
        QTest::addColumn<TInstitutionKey>("newKey");
        QTest::addColumn<int>("subdivision");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("expected");
        const TInstitutionKey none{-1, -1, -1, -1}, x{1, 1, 1, 1}, y{1, 1, 1, 2};
        QTest::newRow("no old") << none << y << 1 << "001" << 1;
        QTest::newRow("no new") << x << none << 1 << "001" << 2;
        QTest::newRow("same") << x << x << 1 << "001" << 3;
        QTest::newRow("no subdivision") << x << y << -1 << "" << 4;
        QTest::newRow("no code") << x << y << 1 << "" << 5;
        QTest::newRow("fine") << x << y << 1 << "001" << 0;
    }
    void checks() {
        QFETCH(TInstitutionKey, oldKey);
        QFETCH(TInstitutionKey, newKey);
        QFETCH(int, subdivision);
        QFETCH(QString, code);
        QFETCH(int, expected);
        QCOMPARE(CheckCopyParams(oldKey, newKey, subdivision, code), expected);
        QCOMPARE(GetCopyCheckMessage(expected).isEmpty(), expected == 0);
    }

    void priorityHelpers() {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        QCOMPARE(NextChildPriority(*m_db, tr, B, "004"), QString("004.003"));
        QCOMPARE(NextChildPriority(*m_db, tr, B, "004.001"), QString("004.001.001"));
        QCOMPARE(NextPriorityAfterLast(*m_db, tr, A), QString("003"));
        QCOMPARE(NextPriorityAfterLast(*m_db, tr, B), QString("004.003"));
        QCOMPARE(NextPriorityAfterLast(*m_db, tr, C), QString());
        QCOMPARE(NextInstitutionRowId(tr, "REG_SHTAT", A), 3);
        QCOMPARE(NextInstitutionRowId(tr, "REG_SHTAT", C), 1);
        QCOMPARE(NextInstitutionRowId(tr, "REG_RODYNA", A, 2), 8);
        tr.commit();
        QCOMPARE(FindExistingWorker(*m_db, A, "123451", "Мар'яненко", "Мар'яна", "Іванівна", QDate(1980, 3, 4)), 1);
        QCOMPARE(FindExistingWorker(*m_db, A, "123451", "Мар'яненко", "Мар'яна", "Іванівна", QDate(1980, 3, 5)), -1);
    }

    // A new subdivision's identifier is max + 1 in its institution; in remote-subdivision mode it
    // keeps to the workstation's block (workstation 3: 200,001 to 299,999) and starts the block
    // when the block holds none yet.
    void subdivisionIdsKeepToTheWorkstationBlock() {
        const TInstitutionKey H{m_region, 1, 1, 12};
        institution(H, "Лікарня з віддаленими підрозділами");
        subdivision(H, 1, "001", "Терапія");
        subdivision(H, 7, "002", "Хірургія");
        TSettings* settings = TSettings::GetInstance();
        const auto restore = keepWorkstationSettings();
        auto next = [&](bool remote, const TInstitutionKey& of) {
            settings->SetValue(TIniSetting::isEnableRemoteDepartment, remote);
            settings->SetValue(TIniSetting::isWorkstationId, 3);
            db::Transaction tr(*m_db, db::TransactionParams::readOnly());
            const int id = podrazd::NextSubdivisionId(*m_db, tr, of);
            tr.commit();
            return id;
        };
        QCOMPARE(next(false, H), 8);
        QCOMPARE(next(true, H), 200001);
        subdivision(H, 200005, "003", "Поліклініка");
        QCOMPARE(next(true, H), 200006);
        QCOMPARE(next(false, H), 200006);
        // an institution's first subdivision: 1 outside remote mode, the block's first in it
        const TInstitutionKey empty{m_region, 1, 1, 13};
        institution(empty, "Лікарня без підрозділів");
        QCOMPARE(next(false, empty), 1);
        QCOMPARE(next(true, empty), 200001);
    }

    // Workstation 3 numbers in block 2: an empty table starts at 2 * 100,000 + 1 whether or not
    // remote-subdivision mode is on; only in that mode do the rows below the block not count.
    void tableIdsStartTheWorkstationBlock() {
        TSettings* settings = TSettings::GetInstance();
        const auto restore = keepWorkstationSettings();
        settings->SetValue(TIniSetting::isWorkstationId, 3);
        for (const bool remote : {false, true}) {
            settings->SetValue(TIniSetting::isEnableRemoteDepartment, remote);
            db::Transaction tr(*m_db, db::TransactionParams::readOnly());
            QCOMPARE(NextInstitutionRowId(tr, "REG_SHTAT", C), 200001);
            QCOMPARE(NextInstitutionRowId(tr, "REG_RODYNA", C, 2), 200001);
            QCOMPARE(NextInstitutionRowId(tr, "REG_SHTAT", A), remote ? 200001 : 3);
            QCOMPARE(NextInstitutionRowId(tr, "REG_RODYNA", A, 2), remote ? 200001 : 8);
            tr.commit();
        }
    }

    void roundTrip() {
        // The whole of A into subdivision 004 of B.
        TInstitutionCopier copier(*m_db);
        const TCopyResult there = copier.CopyInstitutionToSubdivision(A, B, 10, "004", true);
        QVERIFY(there.Succeeded);
        QCOMPARE(there.Protocol.size(), 24);
        for (const auto& line : there.Protocol) {
            QVERIFY2(!line.Err, qPrintable(line.Table));
            QCOMPARE(line.RCopied, line.RCount);
        }
        QCOMPARE(codes(B), (QStringList{"004 Поліклініка", "004.001 Кабінет 1", "004.002 Кабінет 2",
                                         "004.003 Терапевтичне відділення",
                                         "004.003.001 Кардіологія Кам'янець-Подільського", "004.004 Хірургія"}));
        // The institution's certificate became one of subdivision 004, beside the copied one.
        QCOMPARE(rows("select sert_nom from reg_podrazd_sert where dic_oblast_id=:r and gruppa=:g and territoriy=:t "
                      "and nom_ustan=:u and dic_podrazd_id=10",
                      kp(B))
                     .size(),
                 1);
        QCOMPARE(count("REG_PODRAZD_SERT", B), 2);
        // Each certificate hangs on the copy of its own subdivision.
        QStringList certificates;
        for (const auto& r : rows("select c.sert_nom, p.nazva from reg_podrazd_sert c join dic_podrazd p on "
                                  "p.dic_oblast_id=c.dic_oblast_id and p.gruppa=c.gruppa and p.territoriy=c.territoriy "
                                  "and p.nom_ustan=c.nom_ustan and p.dic_podrazd_id=c.dic_podrazd_id where "
                                  "c.dic_oblast_id=:r and c.gruppa=:g and c.territoriy=:t and c.nom_ustan=:u order by 1",
                                  kp(B)))
            certificates << r.at(0).toString() + " " + r.at(1).toString();
        QCOMPARE(certificates, (QStringList{"АК-1 Поліклініка", "П-7 Кардіологія Кам'янець-Подільського"}));
        QCOMPARE(count("REG_SHTAT", B), 2);
        QCOMPARE(count("REG_KADR_PD", B), 2);
        for (const QString& t : cardTableList()) {
            QVERIFY2(count(t, B) == count(t, A), qPrintable(t));
            QCOMPARE(marks(t, B), marks(t, A));
        }
        QCOMPARE(marks("REG_RODYNA", A).size(), 4);
        // Posts follow their staff rows, attestations, main post and education into B; pay
        // components and vacations follow their posts.
        QCOMPARE(posts(B), posts(A));
        QCOMPARE(posts(B).size(), 4);
        QCOMPARE(links(B), links(A));
        QVERIFY(!links(A).join(";").contains("|-|"));
        // Nothing left A.
        QCOMPARE(count("DIC_PODRAZD", A), 3);
        QCOMPARE(count("REG_KADR_PD", A), 2);

        // And back: the subtree 004.003 of B into the empty institution C.
        const TCopyResult back = copier.CopySubdivisionToInstitution(B, "004.003", C);
        QVERIFY(back.Succeeded);
        QCOMPARE(back.Protocol.size(), 22);
        QCOMPARE(codes(C), (QStringList{"001 Терапевтичне відділення", "001.001 Кардіологія Кам'янець-Подільського"}));
        QCOMPARE(count("REG_SHTAT", C), 2);
        QCOMPARE(count("REG_KADR_PD", C), 2);
        for (const QString& t : cardTableList()) {
            QVERIFY2(count(t, C) == count(t, A), qPrintable(t));
            QCOMPARE(marks(t, C), marks(t, A));
        }
        QCOMPARE(posts(C), posts(A));
        QCOMPARE(links(C), links(A));
        const auto names = rows("select prizvische, imya, ident_kod, narodg_date from reg_kadr_pd where dic_oblast_id=:r "
                                "and gruppa=:g and territoriy=:t and nom_ustan=:u order by prizvische",
                                kp(C));
        QCOMPARE(names, rows("select prizvische, imya, ident_kod, narodg_date from reg_kadr_pd where dic_oblast_id=:r "
                             "and gruppa=:g and territoriy=:t and nom_ustan=:u order by prizvische",
                             kp(A)));
    }

    void mergedWorker() {
        institution(D, "Лікарня з працівником");
        subdivision(D, 1, "001", "Відділ");
        card(D, 7, "Мар'яненко", "Мар'яна", QDate(1980, 3, 4), "123451");
        TInstitutionCopier copier(*m_db);
        const TCopyResult r = copier.CopyInstitutionToSubdivision(A, D, 1, "001", false);
        QVERIFY(r.Succeeded);
        QCOMPARE(r.Merged.size(), 1);
        QCOMPARE(r.Merged.first().WorkerId, 7);
        QCOMPARE(r.Merged.first().LName, QString("Мар'яненко"));
        QCOMPARE(count("REG_KADR_PD", D), 2);
        // The merged worker's rows went to the existing card.
        QCOMPARE(rows("select count(*) from reg_rodyna where dic_oblast_id=:r and gruppa=:g and territoriy=:t and "
                      "nom_ustan=:u and reg_kadr_pd_id=7",
                      kp(D))
                     .first()
                     .first()
                     .toInt(),
                 2);
        const auto& pdLine = r.Protocol.at(4);
        QCOMPARE(pdLine.Table, QString("REG_KADR_PD"));
        QCOMPARE(pdLine.RCopied, pdLine.RCount - 1);
        QVERIFY(pdLine.Err);
    }

    // The dialog refuses to start until both institutions and the subdivision are chosen, then
    // copies and shows the protocol.
    void dialogChecksAndRuns() {
        const TInstitutionKey F{m_region, 1, 1, 6};
        institution(F, "Лікарня для діалогу");
        subdivision(F, 1, "001", "Відділ");
        test::MessageRecorder messages;
        TCopyDialog dialog(*m_db, false);
        QVERIFY(!dialog.Start().Succeeded);
        QCOMPARE(messages.lastText(), QString("Вкажіть старий медичний заклад"));
        dialog.SetOldInstitution(A);
        dialog.SetNewInstitution(A);
        dialog.Start();
        QCOMPARE(messages.lastText(), QString("Старий і новий медичний заклад повинні бути різними"));
        dialog.SetNewInstitution(F);
        dialog.Start();
        QCOMPARE(messages.lastText(), QString("Вкажіть назву підрозділу"));
        dialog.SetSubdivision(1);
        messages.clear();
        QVERIFY(dialog.Start().Succeeded);
        QCOMPARE(messages.lastText(), QString("Копіювання завершено успішно"));
        QCOMPARE(dialog.Protocol()->rowCount(), 24);
        QCOMPARE(count("REG_KADR_PD", F), 2);
        // Choosing the new institution again forgets the subdivision.
        dialog.SetNewInstitution(F);
        dialog.Start();
        QCOMPARE(messages.lastText(), QString("Вкажіть назву підрозділу"));
    }

    // A worker with one post in the moved subdivision and the main post elsewhere: only the
    // moved post comes along; links to it follow it, links to the post left behind do not point
    // at whatever post of the new card happens to get the same number.
    void subtreeCopyLinksOnlyTheMovedPost() {
        const TInstitutionKey J{m_region, 1, 1, 8}, K{m_region, 1, 1, 9};
        institution(J, "Лікарня з двома посадами");
        institution(K, "Нова амбулаторія");
        subdivision(J, 1, "001", "Кардіологія");
        subdivision(J, 2, "002", "Хірургія");
        staff(J, 1, 1, "Лікар-кардіолог");
        staff(J, 2, 2, "Хірург");
        card(J, 5, "Кам'янська", "Олена", QDate(1970, 6, 7));
        // Post 1 (the main one) stays in Хірургія, post 3 moves with Кардіологія.
        for (const auto& [post, staff, main] : {std::tuple{1, 2, true}, std::tuple{3, 1, false}})
            exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                 "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                 "noviy, dic_tip_sumis_id, nepolniy) values (:r,:g,:t,:u,5,:p,:r,:g,:t,:u,:s,:n,:ts,:m)",
                 kp(J, {{"p", post}, {"s", staff}, {"n", main ? "так" : "ні"}, {"ts", main ? 0 : 2},
                        {"m", QString("посада %1").arg(post)}}));
        for (int post : {1, 3}) {
            exec("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                 "reg_kadr_vidp_id, reg_kadr_rabota_id, reg_key_rabota_id, nazva_dolgn) values (:r,:g,:t,:u,5,:p,:p,:p,:m)",
                 kp(J, {{"p", post}, {"m", QString("відпустка %1").arg(post)}}));
            exec("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_opl_id, "
                 "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, "
                 "nakaz_nom) values (:r,:g,:t,:u,5,:p,:r,:g,:t,:u,5,:p,:m)",
                 kp(J, {{"p", post}, {"m", QString("доплата %1").arg(post)}}));
        }
        exec("update reg_kadr_pd set reg_kadr_rabota_id = 1 where dic_oblast_id=:r and gruppa=:g and territoriy=:t and "
             "nom_ustan=:u and reg_kadr_pd_id=5",
             kp(J));

        TInstitutionCopier copier(*m_db);
        const TCopyResult r = copier.CopySubdivisionToInstitution(J, "001", K);
        QVERIFY(r.Succeeded);
        QCOMPARE(codes(K), QStringList{"001 Кардіологія"});
        QCOMPARE(count("REG_KADR_PD", K), 1);
        QCOMPARE(marks("REG_KADR_RABOTA", K), QStringList{"Кам'янська|посада 3"});
        // Both vacations and both pay components came with the card; each reaches the copied post
        // when it belonged to it. The card's main post and the vacation of the post left behind
        // reach nothing; that post's pay component still names it in the old institution.
        QCOMPARE(links(K), (QStringList{"card|Кам'янська|-|", "pay|доплата 1|посада 1|", "pay|доплата 3|посада 3|",
                                        "vacation|відпустка 1|-|", "vacation|відпустка 3|посада 3|посада 3"}));
        QCOMPARE(rows("select org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id from reg_kadr_opl where "
                      "dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u and nakaz_nom = 'доплата 1'",
                      kp(K)),
                 (QList<QVariantList>{{J.Institution, 5, 1}}));
    }

    // The two dialogs' controls: the institution edits only show names in the subdivision
    // dialog, whose select buttons carry no hints and whose actions have no keys; in the
    // institution dialog Ctrl+F1 picks for the edit that has the focus and F2 copies.
    void dialogControls_data() {
        QTest::addColumn<bool>("toInstitution");
        QTest::newRow("ЛПЗ -> Підрозділ") << false;
        QTest::newRow("Підрозділ -> ЛПЗ") << true;
    }
    void dialogControls() {
        QFETCH(bool, toInstitution);
        test::MessageRecorder messages;
        TCopyDialog dialog(*m_db, toInstitution);
        QCOMPARE(dialog.windowTitle(),
                 toInstitution ? QString("Копіювання: Підрозділ -> ЛПЗ") : QString("Копіювання: ЛПЗ -> Підрозділ"));
        for (const char* name : {"eRegionOld", "eGroupOld", "eTerritoryOld", "eInstitutionOld", "eRegionNew",
                                 "eGroupNew", "eTerritoryNew", "eInstitutionNew"}) {
            auto* edit = dialog.findChild<QLineEdit*>(name);
            QVERIFY2(edit, name);
            QCOMPARE(edit->isEnabled(), !toInstitution);
        }
        QVERIFY(dialog.findChild<QLineEdit*>("eSubdivision"));
        for (const char* name : {"SBOSelect", "SBNSelect", "SBPodrazdSelect"}) {
            auto* button = dialog.findChild<QToolButton*>(name);
            QVERIFY2(button, name);
            QCOMPARE(button->toolTip(), toInstitution ? QString() : QString("Вибрати (Ctrl+F1)"));
        }
        for (const char* name : {"BStart", "bCancel"})
            QVERIFY2(dialog.findChild<QPushButton*>(name), name);
        QVERIFY(dialog.findChild<QTableWidget*>("grdProtocol"));
        QVERIFY(dialog.findChild<QTableWidget*>("grdPersonnel"));
        QVERIFY(dialog.findChild<QWidget*>("pPersonnel"));
        QVERIFY(dialog.findChild<QSplitter*>("spltrGrids"));
        QCOMPARE(dialog.findChild<QCheckBox*>("CheckBox1")->isVisibleTo(&dialog), !toInstitution);
        QVERIFY(dialog.findChild<QCheckBox*>("CheckBox1")->isChecked());
        for (const char* name : {"CBDelShtat", "CBDelPD"}) {
            QCOMPARE(dialog.findChild<QCheckBox*>(name)->isVisibleTo(&dialog), toInstitution);
            QVERIFY(!dialog.findChild<QCheckBox*>(name)->isChecked());
        }
        QCOMPARE(dialog.findChild<QAction*>("actPrint")->text(), QString("Друк"));

        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.findChild<QLineEdit*>("eSubdivision")->setFocus();
        QTest::keyClick(&dialog, Qt::Key_F1, Qt::ControlModifier);
        QTest::keyClick(&dialog, Qt::Key_F2);
        if (toInstitution) {
            QVERIFY(messages.requests.isEmpty());
            // The subdivision belongs to the old institution.
            dialog.findChild<QToolButton*>("SBPodrazdSelect")->click();
            QCOMPARE(messages.lastText(), QString("Вкажіть старий медичний заклад"));
        } else {
            QCOMPARE(messages.requests.size(), 2);
            QCOMPARE(messages.requests.at(0).text, QString("Потрібно вказати новий медичний заклад"));
            QCOMPARE(messages.requests.at(1).text, QString("Вкажіть старий медичний заклад"));
        }
    }

    // "Друк" prints the merged-worker grid when it has the focus, else the protocol; a double
    // click on a merged worker opens the existing card.
    void dialogPrintAndMergedCard() {
        const TInstitutionKey G{m_region, 1, 1, 7};
        institution(G, "Лікарня з карткою");
        subdivision(G, 1, "001", "Відділ");
        card(G, 9, "Мар'яненко", "Мар'яна", QDate(1980, 3, 4), "123451");
        test::MessageRecorder messages;
        test::RecordingScope sheets;
        QList<TWorkerKey> opened;
        registerNavigationHooks().openWorkerCard = [&](const TWorkerKey& w) { opened << w; };
        TCopyDialog dialog(*m_db, false);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Print();
        QCOMPARE(messages.lastText(), QString("Відсутні дані для друку"));
        QCOMPARE(sheets->calls(), 0);

        dialog.SetOldInstitution(A);
        dialog.SetNewInstitution(G);
        dialog.SetSubdivision(1);
        dialog.NewCardBox()->setChecked(false);
        QVERIFY(dialog.Start().Succeeded);
        QVERIFY(messages.saw("Деякі картки працівників не було скопійовано"));
        QTableWidget* merged = dialog.MergedWorkers();
        QCOMPARE(merged->rowCount(), 1);
        merged->setFocus();
        dialog.Print();
        QCOMPARE(sheets->tableCalls.size(), 1);
        QCOMPARE(sheets->tableCalls.last().header.size(), 4);
        QCOMPARE(sheets->tableCalls.last().header.first().text, QString("Прізвище"));
        QCOMPARE(sheets->tableCalls.last().rows,
                 (TTextTable{{"Мар'яненко", "Мар'яна", "Іванівна", "04.03.1980"}}));
        dialog.Protocol()->setFocus();
        dialog.Print();
        QCOMPARE(sheets->tableCalls.last().rows.size(), 24);
        QCOMPARE(sheets->tableCalls.last().header.last().text, QString("Скопійовано"));

        const QPoint cell = merged->visualItemRect(merged->item(0, 1)).center();
        QTest::mouseClick(merged->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(merged->viewport(), Qt::LeftButton, {}, cell);
        registerNavigationHooks().openWorkerCard = {};
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), (TWorkerKey{G, 9}));
    }

    void failedTableLeavesNothing() {
        institution(E, "Лікарня, що відмовить");
        subdivision(E, 1, "001", "Відділ");
        // The database refuses family rows for E: the copy must leave E as it was.
        {
            db::Transaction tr(*m_db);
            tr.start();
            m_db->executeImmediate(tr, "create exception e_copy_refused 'refused'");
            tr.commit();
        }
        {
            db::Transaction tr(*m_db);
            tr.start();
            m_db->executeImmediate(tr, QString("create trigger tst_refuse for reg_rodyna before insert as begin "
                                               "if (new.nom_ustan = %1) then exception e_copy_refused; end")
                                           .arg(E.Institution));
            tr.commit();
        }
        TInstitutionCopier copier(*m_db);
        const TCopyResult r = copier.CopyInstitutionToSubdivision(A, E, 1, "001", true);
        QVERIFY(!r.Succeeded);
        QVERIFY(r.Protocol.last().Err);
        QCOMPARE(r.Protocol.last().Table, QString("REG_RODYNA"));
        // The rolled-back run shows nothing copied; only the failed table is marked.
        for (const auto& line : r.Protocol) {
            QCOMPARE(line.RCopied, 0);
            QCOMPARE(line.Err, line.Table == "REG_RODYNA");
        }
        QVERIFY(r.Protocol.at(1).RCount > 0);
        QCOMPARE(codes(E), QStringList{"001 Відділ"});
        QCOMPARE(count("REG_SHTAT", E), 0);
        QCOMPARE(count("REG_KADR_PD", E), 0);
        QCOMPARE(count("REG_PODRAZD_SERT", E), 0);
        QCOMPARE(count("REG_KADR_RABOTA", E), 0);
    }
};

VC_TEST_MAIN(TstCopy)
#include "tst_copy.moc"
