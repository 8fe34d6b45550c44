// Forms 6-ПВ and 5-ПН over a small institution made here: every figure of 6-ПВ equals the count
// worked out by hand from the form's instruction (the workers on 31 December, part-time by their
// main-job rates, ages 15-35, leaves on the report date, other regions, degrees, and the
// qualification upgrades of the year by place and staff category); the persons the rules cannot
// judge are in the protocol; a cancelled run is empty; a failing statement names its row.
// Form 5-ПН lists the workers hired in the period, the bounds bound, an open bound omitted.
// The report-definition manual explains a report's rows: a number once, the operators shown, the
// report's common select taken out of a row's statement.

#include "core/db/Query.h"
#include "core/db/StatementWatch.h"
#include "core/db/Transaction.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/SchemaTest.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestMain.h"
#include "core/tests/support/TestWaitWindow.h"
#include "reports/engine/Form20.h"
#include "reports/engine/Form5PN.h"
#include "reports/engine/Form6PV.h"
#include "reports/engine/ReportsManual.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace vc;
using namespace vc::stat;

namespace {

// A wait window whose cancel key the test presses.
// Always showing, under no caller's tag; cancelled when the test says.
class TStatFormsWait : public test::TestWaitWindow {
public:
    bool cancel = false;
    bool isShowing() const override { return true; }
    int tag() const override { return 0; }
    void setTag(int) override {}
    void show() override {}
    void close() override {}
    bool isCancel() const override { return cancel; }
};

} // namespace

class TstStatForms : public test::SchemaTest {
    Q_OBJECT

    // A worker of institution 1.1.1.1 (status 0 unless given) and his posts.
    void person(int id, const char* surname, const char* sex, const QDate& birth, const QDate& hired, int region = 1, int status = 0,
                int medType = 3)
    {
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
                            "imya, fio, tab_nom, sex, narodg_date, prin_date, dic_stan_zapisi_id, adres_dic_oblast_id, "
                            "dic_med_prac_id2, reg_kadr_rabota_id, ident_kod, pasport_ser, pasport_nom, prin_nakaz_nom) "
                            "values (1, 1, 1, 1, :id, :s, 'Ім', :s, :id, :sex, :b, :h, :st, :reg, :mt, 1, :ik, 'АБ', '123456', :no)"),
             {{"id", id}, {"s", QString::fromUtf8(surname)}, {"sex", QString::fromUtf8(sex)}, {"b", birth}, {"h", hired},
              {"st", status}, {"reg", region}, {"mt", medType}, {"ik", id == 2 ? QStringLiteral("-") : QStringLiteral("12345678%1").arg(id)},
              {"no", QStringLiteral("%1-к").arg(id)}});
    }
    void post(int worker, int id, int staffRow, double rate, const char* kSklad = "-", const char* current = "так")
    {
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, noviy, dic_tip_sumis_id, stavka, stan_zapisi, org_dic_oblast_id, org_gruppa, "
                            "org_territoriy, org_nom_ustan, reg_shtat_id, k_sklad, nazva_pos, nazva_podr) "
                            "values (1, 1, 1, 1, :w, :id, :cur, 0, :rate, '1', 1, 1, 1, 1, :s, :k, 'Посада', 'Відділ')"),
             {{"w", worker}, {"id", id}, {"cur", QString::fromUtf8(current)}, {"rate", rate}, {"s", staffRow}, {"k", QString::fromUtf8(kSklad)}});
    }
    void upgrade(int worker, int id, const QDate& end, int place, int kind)
    {
        exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_kval_id, prohod_date_from, prohod_date_to, dic_prohodg_id, dic_vid_pidg_id) "
                            "values (1, 1, 1, 1, :w, :id, :f, :t, :p, :k)"),
             {{"w", worker}, {"id", id}, {"f", end.addDays(-14)}, {"t", end}, {"p", place}, {"k", kind}});
    }
    void leave(int worker, int id, int kind, const QDate& from, const QDate& till)
    {
        exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_vidp_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to) values (1, 1, 1, 1, :w, :id, :k, :f, :t)"),
             {{"w", worker}, {"id", id}, {"k", kind}, {"f", from}, {"t", till}});
    }

    QVariantMap params(int year) const
    {
        return {{"dic_oblast_id", 1}, {"gruppa", 1}, {"territoriy", 1}, {"nom_ustan", 1}, {"rep_date", QDate(year, 12, 31)},
                {"rep_year", year}};
    }
    static QString condition()
    {
        return CardCondition({1, 1, 1, 1}) + QStringLiteral(" and (p.prin_date <= :rep_date)");
    }

private slots:
    void initTestCase()
    {
        attachSchema();
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) "
                            "values (1, 1, 1, 1, 'Лікарня', 'Міська лікарня')"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, nazva) "
                            "values (1, 1, 1, 1, 1, '001', 'Відділ')"));
        for (int kind : {3, 5, 12, 20000})
            exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva) values (:k, 'Курси') matching (dic_vid_pidg_id)"),
                 {{"k", kind}});
        for (int place : {5, 7, 10, 62})
            exec(QStringLiteral("update or insert into dic_prohodg (dic_prohodg_id, nazva) values (:k, 'Місце') matching (dic_prohodg_id)"),
                 {{"k", place}});
        // posts: a head, a doctor, a clerk (code 4...), a worker (code 9...), one without a code
        const struct {
            int k4;
            const char* code;
        } posts[] = {{90001, "1210"}, {90002, "2221"}, {90003, "4110"}, {90004, "9120"}, {90005, nullptr}};
        for (const auto& p : posts) {
            exec(QStringLiteral("insert into dic_dolgnost (k4_prof, nazva, zkpptr) values (:k, :n, :c)"),
                 {{"k", p.k4}, {"n", QStringLiteral("Посада %1").arg(p.k4)}, {"c", p.code ? QVariant(QString::fromLatin1(p.code)) : QVariant()}});
            exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, k4_prof, "
                                "dic_tip_prac_id, dic_podrazd_id) values (1, 1, 1, 1, :id, :k, 1, 1)"),
                 {{"id", p.k4 - 90000}, {"k", p.k4}});
        }
        // A: 35 on 31.12.2012, two main-job posts of 0.5 and 0.25, lives in another region,
        // on maternity leave from 01.12.2012 without an end
        person(1, "Антоненко", "жіноча", QDate(1977, 12, 31), QDate(2005, 1, 10), 2);
        post(1, 1, 2, 0.5);
        post(1, 2, 2, 0.25);
        leave(1, 1, 50, QDate(2012, 12, 1), QDate());
        // B: 35, a head, a degree; two upgrades in 2012, the later one under a contract elsewhere
        person(2, "Бойко", "чоловіча", QDate(1977, 1, 1), QDate(2001, 3, 1));
        post(2, 1, 1, 1.0, "керівник");
        exec(QStringLiteral("insert into reg_kadr_vchen (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_vchen_id, tip_vchen) values (1, 1, 1, 1, 2, 1, 'ступінь')"));
        upgrade(2, 1, QDate(2012, 3, 1), 62, 5);
        upgrade(2, 2, QDate(2012, 10, 1), 10, 5);
        // C: 36, a doctor; maternity leave ended 30.12.2012, child-care leave till 2014; the
        // upgrade at the workplace counts, a later one of an excluded kind (3) does not
        person(3, "Василенко", "жіноча", QDate(1976, 1, 1), QDate(2003, 5, 5), 1, 0, 1);
        post(3, 1, 2, 1.0);
        leave(3, 1, 50, QDate(2012, 7, 1), QDate(2012, 12, 30));
        leave(3, 2, 51, QDate(2012, 6, 1), QDate(2014, 6, 1));
        upgrade(3, 1, QDate(2012, 5, 5), 62, 5);
        upgrade(3, 2, QDate(2012, 11, 11), 10, 3);
        // D: no birth date, a post without a classifier code, upgraded at the workplace
        person(4, "Гнатюк", "чоловіча", QDate(), QDate(2010, 1, 1));
        post(4, 1, 5, 1.0);
        upgrade(4, 1, QDate(2012, 8, 8), 62, 5);
        // E: hired after the report date; F: not working (status 1)
        person(5, "Дорош", "жіноча", QDate(1985, 1, 1), QDate(2013, 2, 1));
        post(5, 1, 3, 0.5);
        person(6, "Євтух", "жіноча", QDate(1985, 1, 1), QDate(2004, 1, 1), 1, 1);
        post(6, 1, 3, 0.5);
        // G: 22, a clerk; upgraded at the workplace in 2012 (and in 2011)
        person(7, "Жук", "чоловіча", QDate(1990, 6, 15), QDate(2011, 9, 1), 1, 0, 6);
        post(7, 1, 3, 1.0);
        upgrade(7, 1, QDate(2012, 2, 2), 62, 12);
        upgrade(7, 2, QDate(2011, 2, 2), 10, 12);
        // H: 32, a worker; the latest course is of a kind from 10000 (not counted), the one
        // before under a contract
        person(8, "Зінченко", "жіноча", QDate(1980, 1, 1), QDate(2002, 2, 2), 1, 0, 6);
        post(8, 1, 4, 1.0);
        upgrade(8, 1, QDate(2012, 12, 31), 5, 20000);
        upgrade(8, 2, QDate(2012, 7, 7), 7, 5);
    }
    void cleanupTestCase()
    {
        SetWaitWindow(nullptr);
        dropSchema();
    }

    // What each report kind of the window prints into and offers: the template and the cells its
    // data start at, whether the persons behind a figure are listed, whether the window prints
    // it into the template, and whether a run asks a date.
    void reportKindParameters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("dataField");
        QTest::addColumn<bool>("persons");
        QTest::addColumn<bool>("prints");
        QTest::addColumn<bool>("date");
        QTest::newRow("6-Б table 1") << int(form6b) << "f6b_t1.xlt" << 11 << 1 << 1 << true << true << false;
        QTest::newRow("6-Б table 2") << int(form6bt2) << "f6b_t2.xlt" << 10 << 2 << 2 << true << false << false;
        QTest::newRow("10-ПОІ") << int(form10poi) << "" << 0 << 0 << 0 << true << false << false;
        QTest::newRow("military registration") << int(formMilitaryRecord) << "fmilrecord.xlt" << 5 << 0 << 0 << false << true << false;
        QTest::newRow("doctors' requirements") << int(formQualReqDoc) << "qualreqdoc.xlt" << 5 << 0 << 0 << false << true << false;
        QTest::newRow("nurses' requirements") << int(formQualReqNurse) << "qualreqnurse.xlt" << 5 << 0 << 0 << false << true << false;
        QTest::newRow("workers at the year's end") << int(formWorkerByYear) << "yearwork.xlt" << 1 << 0 << 0 << false << true << false;
        QTest::newRow("attestations in force") << int(formAttestReport) << "attestdoc.xlt" << 5 << 0 << 0 << false << true << true;
    }
    void reportKindParameters()
    {
        QFETCH(int, kind);
        QFETCH(QString, templ);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, dataField);
        QFETCH(bool, persons);
        QFETCH(bool, prints);
        QFETCH(bool, date);
        TMemoryTable md;
        auto report = TCommonReport::GetReport(TReportType(kind), md);
        QVERIFY(report);
        QCOMPARE(report->TemplateName(), templ);
        QCOMPARE(report->GetFirstXltRow(), row);
        QCOMPARE(report->GetFirstXltCol(), column);
        QCOMPARE(report->FirstDataField(), dataField);
        QCOMPARE(report->HasDescription(), persons);
        QCOMPARE(report->CanPrint(), prints);
        QCOMPARE(report->NeedsDate(), date);
        QVERIFY(!report->NeedsYear());
    }

    void form6pvFigures()
    {
        TMemoryTable md;
        auto report = TCommonReport::GetReport(form6pv, md);
        QVERIFY(report && report->NeedsYear());
        report->SetCondition(condition());
        const QVariantMap p = params(2012);
        report->Execute(*m_db, &p);
        QCOMPARE(md.rowCount(), 22);
        // row code, category, all, women, worked out from the instruction over the people above
        const int expected[22][4] = {
            {12010, -1, 6, 3}, // A B C D G H working on 31.12 (E hired later, F not working)
            {12020, -1, 1, 1}, // A: 0.5 + 0.25 < 1
            {12030, -1, 4, 2}, // A 35, B 35, G 22, H 32 (C is 36, D unknown)
            {12140, -1, 1, 1}, // A (C's leave ended 30.12)
            {12150, -1, 1, 1}, // C
            {12160, -1, 1, 1}, // A
            {12170, -1, 1, 0}, // B
            {14010, 1, 5, 2},  {14010, 2, 1, 0}, {14010, 3, 1, 1}, {14010, 4, 1, 0}, {14010, 5, 1, 1},
            {14020, 1, 3, 1},  {14020, 2, 0, 0}, {14020, 3, 1, 1}, {14020, 4, 1, 0}, {14020, 5, 0, 0},
            {14030, 1, 2, 1},  {14030, 2, 1, 0}, {14030, 3, 0, 0}, {14030, 4, 0, 0}, {14030, 5, 1, 1}};
        for (int i = 0; i < 22; ++i) {
            const QString at = QStringLiteral("row %1 category %2").arg(expected[i][0]).arg(expected[i][1]);
            QVERIFY2(md.Value(i, "RowCode").toInt() == expected[i][0], qPrintable(at));
            QVERIFY2(md.Value(i, "ColCode").toInt() == expected[i][1], qPrintable(at));
            QVERIFY2(md.Value(i, "PersonnelCount").toInt() == expected[i][2],
                     qPrintable(at + QStringLiteral(": %1").arg(md.Value(i, "PersonnelCount").toInt())));
            QVERIFY2(md.Value(i, "WomanCount").toInt() == expected[i][3],
                     qPrintable(at + QStringLiteral(" women: %1").arg(md.Value(i, "WomanCount").toInt())));
        }
        QCOMPARE(md.Value(0, "description").toString(), QStringLiteral("1. Облікова кількість штатних працівників на кінець року, всього"));
        QCOMPARE(md.Value(21, "description").toString(),
                 QStringLiteral("6.2.5. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (кваліфіковані та інші робітники)"));
        // the persons behind a row are those counted: ages 15-35, and the part-timer
        const auto names = [&](int row) {
            QStringList n;
            const TPersonList l = report->GetDescription(*m_db, row, 3);
            for (const QVariantList& r : l.rows)
                n << r.value(l.fields.indexOf("FIO")).toString().trimmed();
            n.sort();
            return n;
        };
        QCOMPARE(names(2), (QStringList{"Антоненко", "Бойко", "Жук", "Зінченко"}));
        QCOMPARE(names(1), QStringList{"Антоненко"});
        QCOMPARE(names(12), (QStringList{"Василенко", "Гнатюк", "Жук"}));
        // D cannot be judged twice: no birth date, no classifier code; named, not counted
        const QStringList protocol = report->Protocol();
        QCOMPARE(protocol.size(), 2);
        for (const QString& line : protocol)
            QVERIFY2(line.startsWith(QStringLiteral("Гнатюк")), qPrintable(line));
    }

    // The cancel key stops the run between rows; the table is left empty.
    // Every statement a form runs for one institution reaches the register tables by their keys:
    // the engine's plan reads none of them whole (a condition written "x = :p or -1 = :p" for an
    // unset part made it scan the whole register for a single institution).
    // The statements of a form of institution 1.1.1.1 as its window runs them: a form of the
    // statistical window (`kind`), or Form 20's table 1100 (kind -1).
    QSet<QString> formStatements(int kind)
    {
        QSet<QString> texts;
        db::SetStatementWatcher([&](const db::Database&, const QString& sql, const QList<QVariant>&) { texts.insert(sql); });
        try {
            if (kind < 0) {
                form20::TForm20Report report(form20::TForm20Table::t1100);
                form20::TForm20Options options;
                options.conditions.region = 1;
                options.conditions.group = 1;
                options.conditions.territory = 1;
                options.conditions.institution = 1;
                report.Execute(*m_db, options);
            } else {
                TMemoryTable md;
                auto report = TCommonReport::GetReport(TReportType(kind), md);
                report->SetCondition(condition());
                report->SetJoin(QString::fromUtf8(kMainPostJoin));
                QVariantMap p = params(2012);
                p.insert("termin_date_to", QDate(2012, 12, 31));
                report->Execute(*m_db, &p);
            }
        } catch (...) {
            db::SetStatementWatcher({});
            throw;
        }
        db::SetStatementWatcher({});
        return texts;
    }

    void formsPlanByTheKey_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("6-ПВ") << int(form6pv);
        QTest::newRow("6-Б") << int(form6b);
        QTest::newRow("6-Б т.2") << int(form6bt2);
        QTest::newRow("10-ПОІ") << int(form10poi);
        QTest::newRow("військовий облік") << int(formMilitaryRecord);
        QTest::newRow("кваліфікація, лікарі") << int(formQualReqDoc);
        QTest::newRow("кваліфікація, сестри") << int(formQualReqNurse);
        QTest::newRow("за роками") << int(formWorkerByYear);
        QTest::newRow("атестація") << int(formAttestReport);
        QTest::newRow("Форма 20 т.1100") << -1;
    }
    void formsPlanByTheKey()
    {
        QFETCH(int, kind);
        const QSet<QString> texts = formStatements(kind);
        QVERIFY(!texts.isEmpty());
        int registerReads = 0;
        static const QRegularExpression tableAlias(
            QStringLiteral("\\b(reg_(?:kadr|shtat|ustan)\\w*)\\s+(?!(?:on|where|join|left|inner|right|full|order|group|union|having|rows)\\b)(?:as\\s+)?(\\w+)"),
            QRegularExpression::CaseInsensitiveOption);
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        for (const QString& sql : std::as_const(texts)) {
            db::Query q(*m_db, tr);
            q.setSql(sql);
            if (!q.isSelect())
                continue;
            const QString plan = q.plan().toUpper();
            for (auto m = tableAlias.globalMatch(sql); m.hasNext();) {
                const auto hit = m.next();
                if (!hit.captured(1).startsWith(QStringLiteral("reg_kadr_pd"), Qt::CaseInsensitive) &&
                    !hit.captured(1).startsWith(QStringLiteral("reg_kadr_rabota"), Qt::CaseInsensitive) &&
                    !hit.captured(1).startsWith(QStringLiteral("reg_shtat"), Qt::CaseInsensitive))
                    continue;
                ++registerReads;
                const QString alias = hit.captured(2).toUpper();
                QVERIFY2(!plan.contains(QRegularExpression(QStringLiteral("(^|[ (,])") + alias + QStringLiteral(" NATURAL"))),
                         qPrintable(hit.captured(1) + QStringLiteral(" ") + alias + QStringLiteral(" read whole: ") + plan +
                                    QStringLiteral("\n") + sql));
            }
        }
        QVERIFY(registerReads > 0);
    }

    // A form formed again prepares none of its statements anew: they stay prepared on the
    // connection (the engine's preparing of their joins was most of one institution's time).
    void formsFormedAgainKeepTheirStatements_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("6-Б т.2") << int(form6bt2);
        QTest::newRow("Форма 20 т.1100") << -1;
    }
    void formsFormedAgainKeepTheirStatements()
    {
        QFETCH(int, kind);
        m_db->freeKeptStatements();
        const QSet<QString> texts = formStatements(kind);
        QVERIFY(texts.size() > 1);
        QCOMPARE(m_db->keptStatementCount(), int(texts.size()));
        QCOMPARE(formStatements(kind), texts);
        QCOMPARE(m_db->keptStatementCount(), int(texts.size()));
    }

    void form6pvCancelled()
    {
        TStatFormsWait wait;
        wait.cancel = true;
        SetWaitWindow(&wait);
        TMemoryTable md;
        auto report = TCommonReport::GetReport(form6pv, md);
        report->SetCondition(condition());
        const QVariantMap p = params(2012);
        report->Execute(*m_db, &p);
        SetWaitWindow(nullptr);
        QCOMPARE(md.rowCount(), 0);
    }

    // A statement that fails names the row it stopped at.
    void form6pvFailingStatement()
    {
        TMemoryTable md;
        auto report = TCommonReport::GetReport(form6pv, md);
        report->SetCondition(condition() + QStringLiteral(" and p.no_such_column = 1"));
        const QVariantMap p = params(2012);
        try {
            report->Execute(*m_db, &p);
            QFAIL("no error");
        } catch (const TStatReportError& e) {
            QVERIFY2(e.Text().contains(QStringLiteral("1. Облікова кількість")), qPrintable(e.Text()));
        }
        QCOMPARE(md.rowCount(), 0);
    }

    void reportsManual()
    {
        exec(QStringLiteral("update or insert into dic_med_prac (dic_med_prac_id, nazva) values (1, 'лікарі') matching (dic_med_prac_id)"));
        const QString base = ReportBaseSelect(7);
        const struct {
            int kod, nom;
            const char* name;
            QVariant staff, staffOp, kodZ, uKodZ, prim;
        } rows[] = {
            {1, 100, "Лікарі, всього", 1, "=", "90002", "=", base + QStringLiteral("and pd.sex = 'жіноча'\r\n")},
            {2, 100, "Лікарі, всього", 1, "=", "90001", "<>", QVariant()},
            {3, 200, "Інші", QVariant(), QVariant(), "*", QVariant(), QVariant()},
        };
        for (const auto& r : rows)
            exec(QStringLiteral("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, dic_med_prac_id, u_dic_med_prac_id, kod_z, "
                                "u_kod_z, prim) values (7, :k, :n, :nm, :mp, :ump, :kz, :ukz, :prim)"),
                 {{"k", r.kod}, {"n", r.nom}, {"nm", QString::fromUtf8(r.name)}, {"mp", r.staff}, {"ump", r.staffOp},
                  {"kz", r.kodZ}, {"ukz", r.uKodZ}, {"prim", r.prim}});
        const QList<TManualRow> m = ReportsManualRows(*m_db, 7);
        QCOMPARE(m.size(), 3);
        // in the order of the post codes: 90001 first
        QCOMPARE(m[0].name, QStringLiteral("Лікарі, всього"));
        QCOMPARE(m[0].number, QStringLiteral("1"));
        QCOMPARE(m[0].staff, QStringLiteral("лікарі"));
        QCOMPARE(m[0].post, QStringLiteral("посада <> Посада 90001 (90001)"));
        QCOMPARE(m[0].condition, QString());
        // the same number: name, number and the unchanged staff type left out; "=" not shown
        QCOMPARE(m[1].name, QString());
        QCOMPARE(m[1].number, QString());
        QCOMPARE(m[1].staff, QString());
        QCOMPARE(m[1].post, QStringLiteral("Посада 90002 (90002)"));
        QCOMPARE(m[1].condition, QStringLiteral("and pd.sex = 'жіноча'"));
        QCOMPARE(m[2].number, QStringLiteral("2"));
        QCOMPARE(m[2].post, QStringLiteral(" (*)")); // a bound that names no post
        QVERIFY(ReportsManualRows(*m_db, 8).isEmpty());
    }

    void form5pnPeriod_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("till");
        QTest::addColumn<QString>("problem");
        QTest::newRow("ten days") << QDate(2012, 3, 1) << QDate(2012, 3, 11) << QString();
        QTest::newRow("eleven days") << QDate(2012, 3, 1) << QDate(2012, 3, 12) << QStringLiteral("Період звіту не може бути більше 10 днів");
        QTest::newRow("no start") << QDate() << QDate(2012, 3, 12) << QStringLiteral("Не заповнена дата початку періоду звіту");
        QTest::newRow("no end") << QDate(2012, 3, 1) << QDate() << QStringLiteral("Не заповнена дата кінця періоду звіту");
    }
    void form5pnPeriod()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, till);
        QFETCH(QString, problem);
        QCOMPARE(Form5PNPeriodProblem(from, till), problem);
    }

    // The hired workers of the period; an open start bound is left out, not a magic date.
    void form5pnRows()
    {
        const QVariantMap key{{"dic_oblast_id", 1}, {"gruppa", 1}, {"territoriy", 1}, {"nom_ustan", 1}};
        const QString cond = CardCondition({1, 1, 1, 1});
        const auto surnames = [&](const QDate& from, const QDate& till) {
            QStringList n;
            const TPersonList l = Form5PNRows(*m_db, cond, key, from, till);
            for (const QVariantList& r : l.rows)
                n << r.value(l.fields.indexOf("PRIZVISCHE")).toString().trimmed();
            return n;
        };
        QCOMPARE(surnames(QDate(2011, 9, 1), QDate(2011, 9, 10)), QStringList{"Жук"});
        QCOMPARE(surnames(QDate(2011, 9, 2), QDate(2011, 9, 11)), QStringList{});
        QCOMPARE(surnames(QDate(2013, 1, 25), QDate(2013, 2, 4)), QStringList{"Дорош"});
        // open start: everyone working hired up to 01.01.2002
        QCOMPARE(surnames(QDate(), QDate(2002, 2, 2)), (QStringList{"Бойко", "Зінченко"}));
        QCOMPARE(Form5PNIdentity("-", "АБ", "123456"), QStringLiteral("АБ 123456"));
        QCOMPARE(Form5PNIdentity("0", "АБ", "123456"), QStringLiteral("АБ 123456"));
        QCOMPARE(Form5PNIdentity("1234567890", "АБ", "123456"), QStringLiteral("1234567890"));
        QCOMPARE(Form5PNRegistrationPlace(26, "Київ", "Київ", 1, "Київ"), QStringLiteral("Київ"));
        QCOMPARE(Form5PNRegistrationPlace(12, "Київська", "Бучанський", 0, "Ірпінь"), QStringLiteral("Київська,Бучанський р-н, Ірпінь"));
        QCOMPARE(Form5PNRegistrationPlace(5, "Вінницька", "Вінниця", 1, "Вінниця"), QStringLiteral("Вінницька обл, Вінниця"));
        // a district whose name already says "район" is named once
        QCOMPARE(Form5PNRegistrationPlace(11, "Кіровоградська", "Олександрійський район", 0, "Олександрія"),
                 QStringLiteral("Кіровоградська обл, Олександрійський район, Олександрія"));
        QCOMPARE(Form5PNHiringOrder("12-к", QDate(2012, 3, 1)), QStringLiteral("№12-к від 01.03.2012"));
        QCOMPARE(Form5PNHiringOrder("12-к", QDate()), QStringLiteral("№12-к"));
        QCOMPARE(Form5PNHiringOrder("", QDate(2012, 3, 1)), QStringLiteral("01.03.2012"));
        QCOMPARE(Form5PNHiringOrder("", QDate()), QString());
    }
};

VC_TEST_GUILESS_MAIN(TstStatForms)
#include "tst_statforms.moc"
