// The attestation sheet (its three templates) and the personal educational portfolio of a demo
// worker with posts, education, attestation and courses, stored as ODT and as DOCX and read back by
// the office tests' own readers: every marker filled, none left, the courses in the order of their
// dates. The contact text and the dialog's own rules (defaults, staff types 2 and 5 apart) as tables.
#include "core/tests/support/TestMain.h"
#include "personnel/tests/DemoDocumentFixture.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/register/AttestationSheet.h"
#include "personnel/register/ui/AttestationTuning.h"
#include "office/engine/Templates.h"
#include "office/tests/OfficeFixture.h"
#include "scripts/demo/DemoData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QToolButton>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

Q_DECLARE_METATYPE(TAttestationContacts)
Q_DECLARE_METATYPE(TContactTicks)

class TestAttestationSheet : public QObject, test::DemoDocumentFixture {
    Q_OBJECT

    void write(const QString& sql, const QVariantMap& extra = {}) { test::ExecuteCommitted(*db, sql, params(extra)); }
    test::StoredText print(int suite, bool portfolio, const TAttestationOptions& o, QString* storedFile = nullptr)
    {
        return storedBy(
            suite,
            [&] { return portfolio ? PrintPortfolio(*db, worker, o, suite) : PrintAttestationSheet(*db, worker, o, suite); },
            storedFile);
    }
    static QString everything(const test::StoredText& doc)
    {
        QString all = doc.plain;
        for (const auto& t : doc.tables)
            for (const auto& r : t)
                all += QLatin1Char('\n') + r.join(QLatin1Char('|'));
        return all;
    }
    static QString dmy(const QVariant& v) { return v.toDate().toString(QStringLiteral("dd.MM.yyyy")); }

private slots:
    void initTestCase()
    {
        openDemo();
        // A worker with a current post, a main education, an attestation and two courses or more.
        const auto found = rows(QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k where "
            "exists (select 1 from reg_kadr_rabota x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and "
            "x.stan_zapisi <> 2) and "
            "exists (select 1 from reg_kadr_obraz x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and "
            "x.reg_kadr_obraz_id = k.reg_kadr_obraz_id) and "
            "exists (select 1 from reg_kadr_attest x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id) and "
            "(select count(*) from reg_kadr_kval x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and "
            "x.prohod_date_from is not null) >= 2 order by k.reg_kadr_pd_id"));
        QVERIFY2(found.size() == 1, "the demo has no worker with a post, education, attestation and two courses");
        worker = {{found[0][0].toInt(), found[0][1].toInt(), found[0][2].toInt(), found[0][3].toInt()}, found[0][4].toInt()};
        // Contacts with an apostrophe, so they must reach the document whole.
        write(QStringLiteral("update reg_kadr_pd set tel_rab1 = '044-111-22-33', tel_rab2 = '-', tel = '0', "
                             "email = 'mar''yana@example.org' where dic_oblast_id = :r and gruppa = :g and "
                             "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"));
    }
    void cleanupTestCase() { closeDemo(); }

    void templates_data()
    {
        QTest::addColumn<int>("medType");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("name");
        QTest::newRow("doctor, standard") << 1 << true << "attestation.std.dot";
        QTest::newRow("doctor, own") << 1 << false << "attestation.dot";
        QTest::newRow("no staff type") << -1 << true << "attestation.std.dot";
        QTest::newRow("middle staff 2, standard") << 2 << true << "attestation_jmp.dot";
        QTest::newRow("middle staff 2, own") << 2 << false << "attestation_jmp.dot";
        QTest::newRow("pharmacist 5") << 5 << false << "attestation_jmp.dot";
        QTest::newRow("staff type 3") << 3 << false << "attestation.dot";
    }
    void templates()
    {
        QFETCH(int, medType);
        QFETCH(bool, standard);
        QFETCH(QString, name);
        QCOMPARE(AttestationTemplateName(medType, standard), name);
        // Every template the sheet may take is in the Dot folder.
        QVERIFY2(QFileInfo::exists(output::dotTemplate(name)), qPrintable(output::dotTemplate(name)));
    }

    void contactText_data()
    {
        QTest::addColumn<TAttestationContacts>("contacts");
        QTest::addColumn<TContactTicks>("ticks");
        QTest::addColumn<QString>("withPrefix");
        QTest::addColumn<QString>("without");
        const TAttestationContacts all{QStringLiteral("1-11"), QStringLiteral("2-22"), QStringLiteral("3-33"),
                                       QStringLiteral("050"), QStringLiteral("a@b.ua")};
        QTest::newRow("nothing ticked") << all << TContactTicks{} << QString() << QString();
        QTest::newRow("only e-mail") << all << TContactTicks{false, false, false, false, true}
                                     << "телефони: e-mail:a@b.ua" << "e-mail:a@b.ua";
        QTest::newRow("both work phones") << all << TContactTicks{true, true, false, false, false}
                                          << "телефони: роб. 1-11; 2-22" << "роб. 1-11; 2-22";
        QTest::newRow("work 2 alone") << all << TContactTicks{false, true, false, false, false} << "телефон роб. 2-22"
                                      << "роб. 2-22";
        QTest::newRow("every box") << all << TContactTicks{true, true, true, true, true}
                                   << "телефони: роб. 1-11; 2-22, моб. 050, дом. 3-33, e-mail:a@b.ua"
                                   << "роб. 1-11; 2-22, моб. 050, дом. 3-33, e-mail:a@b.ua";
        QTest::newRow("mobile and e-mail") << all << TContactTicks{false, false, true, false, true}
                                           << "телефон моб. 050, e-mail:a@b.ua" << "моб. 050, e-mail:a@b.ua";
    }
    void contactText()
    {
        QFETCH(TAttestationContacts, contacts);
        QFETCH(TContactTicks, ticks);
        QFETCH(QString, withPrefix);
        QFETCH(QString, without);
        QCOMPARE(BuildContactText(contacts, ticks, true), withPrefix);
        QCOMPARE(BuildContactText(contacts, ticks, false), without);
    }

    void defaultTicks_data()
    {
        QTest::addColumn<TAttestationContacts>("contacts");
        QTest::addColumn<QString>("ticked"); // work1, work2, mobile, home, email as 0/1
        QTest::newRow("none") << TAttestationContacts{} << "00000";
        QTest::newRow("work 1 first") << TAttestationContacts{"1", "2", "3", "4", "e"} << "10001";
        QTest::newRow("work 2 when no work 1") << TAttestationContacts{"", "2", "", "4", ""} << "01000";
        QTest::newRow("mobile before home") << TAttestationContacts{"", "", "3", "4", ""} << "00100";
        QTest::newRow("home alone") << TAttestationContacts{"", "", "3", "", ""} << "00010";
    }
    void defaultTicks()
    {
        QFETCH(TAttestationContacts, contacts);
        QFETCH(QString, ticked);
        const TContactTicks t = DefaultContactTicks(contacts);
        const QString got = QString::number(t.work1) + QString::number(t.work2) + QString::number(t.mobile) +
                            QString::number(t.home) + QString::number(t.email);
        QCOMPARE(got, ticked);
    }

    void smallRules()
    {
        QVERIFY(IsBlankContact(QStringLiteral(" - ")));
        QVERIFY(IsBlankContact(QStringLiteral("0")));
        QVERIFY(!IsBlankContact(QStringLiteral("050")));
        QCOMPARE(ExperienceOrBlank(QStringLiteral("років: 0  місяців: 0  днів: 0")),
                 QStringLiteral("днів: ____, місяців: ____, років: ____."));
        QCOMPARE(ExperienceOrBlank(QStringLiteral("років: 1  місяців: 0  днів: 0")),
                 QStringLiteral("років: 1  місяців: 0  днів: 0"));
        QCOMPARE(WithoutMiddleStaffNote(QStringLiteral("Курси (для середніх медпрацівників) (для середніх медпрацівників)")),
                 QStringLiteral("Курси (для середніх медпрацівників)"));
    }

    // The dialog's defaults, and the middle staff's without the choice of improvement.
    void dialogDefaults_data()
    {
        QTest::addColumn<int>("medType");
        QTest::addColumn<bool>("improvementShown");
        QTest::newRow("doctor") << 1 << true;
        QTest::newRow("no staff type") << 0 << true;
        QTest::newRow("middle staff") << 2 << false;
        QTest::newRow("pharmacist") << 5 << false;
    }
    void dialogDefaults()
    {
        QFETCH(int, medType);
        QFETCH(bool, improvementShown);
        write(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = :m where dic_oblast_id = :r and gruppa = :g and "
                             "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
              {{QStringLiteral("m"), medType == 0 ? QVariant() : QVariant(medType)}});
        TfAttestationTuning dialog(*db, worker);
        dialog.show();
        QCOMPARE(dialog.MedType(), medType == 0 ? -1 : medType);
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("rgImprovement"))->isVisible(), improvementShown);
        const TAttestationOptions o = dialog.Options();
        QCOMPARE(o.fontSize, 14);
        QVERIFY(o.bold && o.italic && o.stdTemplate && o.address);
        QCOMPARE(o.improvement, 0);
        QVERIFY(!o.date.isValid());
        // The posts not dismissed, the main one first; the speciality of the chosen post.
        const auto posts = rows(QStringLiteral("select nazva_pos_shtat from reg_kadr_rabota") + of("") +
                                QStringLiteral(" and stan_zapisi <> 2 order by noviy desc, reg_kadr_rabota_id"));
        QCOMPARE(o.post, posts[0][0].toString());
        const auto postSpeciality = rows(QStringLiteral("select nazva_spec from reg_kadr_rabota") + of("") +
                               QStringLiteral(" and nazva_pos_shtat = :p"), {{QStringLiteral("p"), o.post}});
        if (!postSpeciality.isEmpty() && !postSpeciality[0][0].toString().isEmpty())
            QCOMPARE(o.speciality, postSpeciality[0][0].toString());
        // The contacts: work 1 ticked, the blank work 2 and home disabled, the e-mail ticked.
        auto box = [&](const char* n) { return dialog.findChild<QCheckBox*>(QLatin1String(n)); };
        QVERIFY(box("cbPhoneWork1")->isChecked() && box("cbPhoneWork1")->isEnabled());
        QVERIFY(box("cbPhoneWork1")->text().endsWith(QStringLiteral(": 044-111-22-33")));
        QVERIFY(!box("cbPhoneWork2")->isEnabled() && !box("cbPhoneWork2")->isChecked());
        QVERIFY(!box("cbPhoneHome")->isEnabled());
        QVERIFY(box("cbEmail")->isChecked());
        QCOMPARE(box("cbEmail")->text(), QStringLiteral("E-mail: mar'yana@example.org"));
        // Chosen "за спеціальністю атестації" counts only outside the middle staff.
        if (improvementShown) {
            dialog.findChild<QGroupBox*>(QStringLiteral("rgImprovement"))->findChildren<QAbstractButton*>()[1]->click();
            QCOMPARE(dialog.Options().improvement, 1);
        }
        write(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = null where dic_oblast_id = :r and gruppa = :g and "
                             "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"));
    }

    // A worker without phones and e-mail: every box disabled, none ticked; the portfolio's
    // contact is the address alone and the sheet's address has no "; ".
    void noContacts()
    {
        const auto kept = rows(QStringLiteral("select tel_rab1, tel_rab2, tel, tel_mob, email from reg_kadr_pd") + of(""));
        const QString restore = QStringLiteral(
            "update reg_kadr_pd set tel_rab1 = :a, tel_rab2 = :b, tel = :c, tel_mob = :d, email = :e where dic_oblast_id = :r "
            "and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");
        write(restore, {{QStringLiteral("a"), QVariant()}, {QStringLiteral("b"), QStringLiteral(" ")},
                        {QStringLiteral("c"), QStringLiteral("-")}, {QStringLiteral("d"), QStringLiteral("0")},
                        {QStringLiteral("e"), QVariant()}});
        {
            TfAttestationTuning dialog(*db, worker);
            for (const char* n : {"cbPhoneWork1", "cbPhoneWork2", "cbPhoneMobile", "cbPhoneHome", "cbEmail"}) {
                auto* b = dialog.findChild<QCheckBox*>(QLatin1String(n));
                QVERIFY2(!b->isEnabled() && !b->isChecked(), n);
            }
            const TAttestationOptions o = dialog.Options();
            const QString sheet = everything(print(1, false, o));
            QVERIFY(sheet.contains(QStringLiteral("Домашня адреса, телефон: ")));
            QVERIFY(!sheet.contains(QStringLiteral("; телефон")));
            const QString portfolio = everything(print(1, true, o));
            QVERIFY(!portfolio.contains(QStringLiteral("роб. ")));
        }
        write(restore, {{QStringLiteral("a"), kept[0][0]}, {QStringLiteral("b"), kept[0][1]}, {QStringLiteral("c"), kept[0][2]},
                        {QStringLiteral("d"), kept[0][3]}, {QStringLiteral("e"), kept[0][4]}});
    }

    void sheetStoredAndReadBack_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<int>("medType");
        QTest::addColumn<bool>("standard");
        for (int suite : {1, 2}) {
            const char* s = suite == 1 ? "ODT" : "DOCX";
            QTest::newRow(qPrintable(QStringLiteral("%1, standard").arg(QLatin1String(s)))) << suite << 1 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, own, courses listed").arg(QLatin1String(s)))) << suite << 1 << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, middle staff").arg(QLatin1String(s)))) << suite << 2 << false;
        }
    }
    void sheetStoredAndReadBack()
    {
        QFETCH(int, suite);
        QFETCH(int, medType);
        QFETCH(bool, standard);
        write(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = :m where dic_oblast_id = :r and gruppa = :g and "
                             "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
              {{QStringLiteral("m"), medType}});
        TAttestationOptions o;
        o.post = QStringLiteral("лікар-терапевт");
        o.speciality = QStringLiteral("Терапія");
        o.organ = QStringLiteral("Комісія Кам'янець-Подільської лікарні");
        o.stdTemplate = standard;
        o.date = QDate(2024, 5, 20);
        o.ticks = {true, false, false, false, true};
        const test::StoredText doc = print(suite, false, o);
        write(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = null where dic_oblast_id = :r and gruppa = :g and "
                             "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"));
        const QString all = everything(doc);
        QVERIFY2(!all.isEmpty(), "nothing stored");
        static const QRegularExpression marker(QStringLiteral("<[a-z_0-9]+>"));
        QVERIFY2(!marker.match(all).hasMatch(), qPrintable(marker.match(all).captured()));
        QVERIFY(all.contains(medType == 2 ? QStringLiteral("молодшого спеціаліста") : QStringLiteral("з вищою освітою")));
        const auto person = rows(QStringLiteral("select prizvische, imya, pobatkovi, fio from reg_kadr_pd") + of(""));
        QVERIFY(all.contains(person[0][0].toString() + QLatin1Char(' ') + person[0][1].toString() + QLatin1Char(' ') +
                             person[0][2].toString()));
        QVERIFY(all.contains(o.organ));
        QVERIFY(all.contains(o.post));
        QVERIFY(all.contains(QStringLiteral("Дата заповнення: 20 травня 2024 р.")));
        QVERIFY(all.contains(QStringLiteral("; телефон роб. 044-111-22-33, e-mail:mar'yana@example.org")));
        const auto institute = rows(QStringLiteral(
                                        "select o.nazva_institut from reg_kadr_pd pd join reg_kadr_obraz o on "
                                        "(o.dic_oblast_id = pd.dic_oblast_id and o.gruppa = pd.gruppa and o.territoriy = "
                                        "pd.territoriy and o.nom_ustan = pd.nom_ustan and o.reg_kadr_pd_id = pd.reg_kadr_pd_id "
                                        "and o.reg_kadr_obraz_id = pd.reg_kadr_obraz_id)") + of("pd."));
        QVERIFY(all.contains(institute[0][0].toString()));
        QVERIFY(all.contains(QStringLiteral("років: ")) || all.contains(QStringLiteral("днів: ____")));
        if (!standard) {
            // Every course, in the order of its dates.
            const auto courses = rows(QStringLiteral("select prohod_date_from from reg_kadr_kval") + of("") +
                                      QStringLiteral(" order by prohod_date_from, reg_kadr_kval_id"));
            qsizetype at = 0;
            for (const auto& c : courses) {
                const qsizetype i = all.indexOf(dmy(c[0]), at);
                QVERIFY2(i >= 0, qPrintable(dmy(c[0])));
                at = i + 1;
            }
        }
    }

    void portfolioStoredAndReadBack_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<bool>("withYear");
        QTest::newRow("ODT, every course") << 1 << false;
        QTest::newRow("DOCX, every course") << 2 << false;
        QTest::newRow("ODT, one year") << 1 << true;
        QTest::newRow("DOCX, one year") << 2 << true;
    }
    void portfolioStoredAndReadBack()
    {
        QFETCH(int, suite);
        QFETCH(bool, withYear);
        const auto dates = rows(QStringLiteral("select prohod_date_from from reg_kadr_kval") + of("") +
                                QStringLiteral(" and prohod_date_from is not null order by prohod_date_from desc"));
        const int year = dates[0][0].toDate().year();
        TAttestationOptions o;
        o.post = QStringLiteral("сестра медична з фізіотерапії");
        o.ticks = {true, false, false, false, false};
        if (withYear)
            o.date = QDate(year, 12, 31);
        const test::StoredText doc = print(suite, true, o);
        const QString all = everything(doc);
        QVERIFY2(!all.isEmpty(), "nothing stored");
        static const QRegularExpression marker(QStringLiteral("<[a-z_0-9]+>"));
        QVERIFY2(!marker.match(all).hasMatch(), qPrintable(marker.match(all).captured()));
        QVERIFY(all.contains(withYear ? QString::number(year) + QStringLiteral(" рік") : QStringLiteral("____ рік")));
        const auto head = rows(QStringLiteral("select nam_gl_vrach from reg_ustan where dic_oblast_id = :r and gruppa = :g "
                                              "and territoriy = :t and nom_ustan = :u"));
        QVERIFY(all.contains(head[0][0].toString().trimmed()));
        QVERIFY(all.contains(QStringLiteral("роб. 044-111-22-33")));
        QVERIFY(!all.contains(QStringLiteral("телефон ")));
        // The course table: the heading, then the worker's courses in the order of their dates.
        QCOMPARE(doc.tables.size(), 2);
        QVariantMap p;
        QString sql = QStringLiteral("select prohod_date_from, prohod_date_to, points from reg_kadr_kval") + of("");
        if (withYear) {
            sql += QStringLiteral(" and prohod_date_from >= :a and prohod_date_from < :b");
            p = {{QStringLiteral("a"), QDate(year, 1, 1)}, {QStringLiteral("b"), QDate(year + 1, 1, 1)}};
        }
        const auto courses = rows(sql + QStringLiteral(" order by prohod_date_from, reg_kadr_kval_id"), p);
        QVERIFY(!courses.isEmpty());
        const auto& table = doc.tables[1];
        QCOMPARE(table.size(), qMax(2, int(courses.size()) + 1));
        for (int i = 0; i < courses.size(); ++i) {
            const QStringList& r = table[i + 1];
            QCOMPARE(r.value(0).trimmed(), QString::number(i + 1));
            QString dates = dmy(courses[i][0]);
            if (courses[i][1].toDate().isValid())
                dates += QStringLiteral(" - ") + dmy(courses[i][1]);
            QCOMPARE(r.value(4).trimmed(), dates);
            const QString points = courses[i][2].isValid() && courses[i][2].toInt() != 0 ? courses[i][2].toString() : QString();
            QCOMPARE(r.value(5).trimmed(), points);
            QVERIFY(r.value(1).contains(QStringLiteral(" за спеціальністю ")));
        }
    }

    // Nothing is printed for a worker that does not exist.
    void unknownWorker()
    {
        const TWorkerKey keep = worker;
        worker.Worker = 987654;
        QVERIFY(!PrintAttestationSheet(*db, worker, TAttestationOptions(), 1));
        QVERIFY(!PrintPortfolio(*db, worker, TAttestationOptions(), 1));
        worker = keep;
    }
};

VC_TEST_MAIN(TestAttestationSheet)
#include "tst_attestationsheet.moc"
