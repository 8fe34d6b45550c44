// "Перевірка" of the main menu through the program's own start-up, as the demo database's
// user: the options window, a check-only run that changes nothing but lists what it would
// repair, the outcome message, the protocols exported to a spreadsheet and read back, a run
// with repairs that mends a staff row's counters, faults planted in the demo each reported
// once, a bad phone number listed by the phone check, and the institution register's own check.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StatementParams.h"
#include "app/tests/support/HeldRows.h"
#include "core/data/VellData.h"
#include "core/state/RegisterState.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/mainwindow/MainWindow.h"
#include "institutions/ustan/UstanRegister.h"
#include "verification/VerifyInstitution.h"
#include "verification/ui/VerifyPhoneWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QRegularExpression>
#include <QTest>

using namespace vc;

namespace {

// The stored key of a line of the repairs' tab (the record column shows the record's names).
QString changeKey(QTableWidget* changes, int row) { return changes->item(row, 2)->data(Qt::UserRole).toString(); }

QStringList column(QTableWidget* t, int c) {
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, c)->text();
    return out;
}

} // namespace

class TestVerifyE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    // "Перевірка" of the main window's menu
    QAction* verifyAction() { return m_program->MainForm().Action(QStringLiteral("AVerify")); }

    // The verification's options answered: "Тільки перевірка" ticked, then "OK".
    static void startCheckOnly(QWidget* w) {
        w->findChild<QCheckBox*>(QStringLiteral("CBCheckOnly"))->setChecked(true);
        w->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
    }

    void runWithRepairs() {
        m_program->ClearMessages();
        apptest::ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"),
                               [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("bOk"))->click(); }},
                              {QStringLiteral("TFVerifyReport"),
                               [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("bCancel"))->click(); }}});
        verifyAction()->trigger();
        QVERIFY(modals.seen().contains(QStringLiteral("TFVerifyRegisters")));
    }

    // "Перевірка" with repairs; true when its report showed, its list of changes then in `written`
    // (each the record's key and the column changed).
    bool runWithRepairsListing(QStringList& written) {
        m_program->ClearMessages();
        apptest::ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"),
                                        [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("bOk"))->click(); }},
                                       {QStringLiteral("TFVerifyReport"), [&](QWidget* w) {
                                            auto* changes = w->findChild<QTableWidget*>(QStringLiteral("ChangesGrid"));
                                            for (int r = 0; r < changes->rowCount(); ++r)
                                                written << changeKey(changes, r) + QLatin1Char(' ') + changes->item(r, 3)->text();
                                            w->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                                        }}});
        verifyAction()->trigger();
        return modals.seen().contains(QStringLiteral("TFVerifyReport"));
    }

    struct Outcome {
        QStringList personnel, staff, changes;
    };
    // A check-only run: the protocols' lines (institution, id or subdivision and row, text) and
    // the changes it would make.
    Outcome checkOnly() {
        Outcome out;
        m_program->ClearMessages();
        apptest::ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"),
                               startCheckOnly},
                              {QStringLiteral("TFVerifyReport"), [&](QWidget* w) {
                                   auto* personnel = w->findChild<QTableWidget*>(QStringLiteral("PersonnelGrid"));
                                   auto* staff = w->findChild<QTableWidget*>(QStringLiteral("StaffGrid"));
                                   auto* changes = w->findChild<QTableWidget*>(QStringLiteral("ChangesGrid"));
                                   for (int r = 0; r < personnel->rowCount(); ++r)
                                       out.personnel << personnel->item(r, 0)->text() + QLatin1Char('|') + personnel->item(r, 1)->text() +
                                                            QLatin1Char('|') + personnel->item(r, 5)->text();
                                   for (int r = 0; r < staff->rowCount(); ++r)
                                       out.staff << staff->item(r, 0)->text() + QLatin1Char('|') + staff->item(r, 1)->text() +
                                                        QLatin1Char('|') + staff->item(r, 2)->text() + QLatin1Char('|') +
                                                        staff->item(r, 3)->text() + QLatin1Char('|') + staff->item(r, 5)->text();
                                   for (int r = 0; r < changes->rowCount(); ++r)
                                       out.changes << changeKey(changes, r) + QLatin1Char(' ') + changes->item(r, 3)->text();
                                   w->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                               }}});
        verifyAction()->trigger();
        return out;
    }

    // A staff row's key (the institution's four, then reg_shtat_id, first in `k`) as the
    // parameters of kOfStaffRow.
    static QVariantMap staffRowKey(const QVariantList& k) {
        return {{QStringLiteral("r"), k[0]}, {QStringLiteral("g"), k[1]}, {QStringLiteral("t"), k[2]},
                {QStringLiteral("n"), k[3]}, {QStringLiteral("s"), k[4]}};
    }
    inline static const QString kOfStaffRow =
        QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n and reg_shtat_id = :s");
    // The rates of the staff row `key` stored as occupied.
    QString occupiedRates(const QVariantMap& key) {
        return apptest::Scalar(database(), QStringLiteral("select cast(stavka_zan as varchar(20)) from reg_shtat") + kOfStaffRow, key)
            .toString();
    }

private slots:
    void initTestCase() {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram(60));
    }

    // The checks and the message window as the demo's own user reaches them: an entry of the
    // main window's menu (or a tool-bar button), visible and enabled.
    void reachedThroughTheMenu_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Перевірка") << "AVerify";
        QTest::newRow("Перевірка телефонних номерів") << "actVerifyPhone";
        QTest::newRow("Повідомлення") << "acShowMessages";
    }
    void reachedThroughTheMenu() {
        QFETCH(QString, action);
        QString why;
        QVERIFY2(apptest::ReachAction(&m_program->MainForm(), action, &why), qPrintable(why));
    }

    // The clean demo: the repairs bring the posts' categories in line with the attestations of
    // their staff rows' specialities only. A post on a staff row of another speciality (or of
    // none) than the attestation it holds keeps that attestation and its category; the check-only
    // run lists exactly the changes the run with repairs then makes.
    void repairsKeepCategoriesOfOtherSpecialities() {
        // the current posts holding a valid attestation of another speciality than their staff
        // row's (or a staff row without one)
        const QString held = QStringLiteral(
            "select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, r.reg_kadr_rabota_id, "
            "r.dic_kateg_id, r.reg_kadr_attest_id from reg_kadr_rabota r join reg_shtat s on (s.dic_oblast_id = "
            "r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = "
            "r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) join reg_kadr_pd k on (k.dic_oblast_id = r.dic_oblast_id "
            "and k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = "
            "r.reg_kadr_pd_id) join reg_kadr_attest a on (a.dic_oblast_id = r.dic_oblast_id and a.gruppa = r.gruppa and "
            "a.territoriy = r.territoriy and a.nom_ustan = r.nom_ustan and a.reg_kadr_pd_id = r.reg_kadr_pd_id and "
            "a.reg_kadr_attest_id = r.reg_kadr_attest_id) where r.stan_zapisi <> '2' and k.dic_med_prac_id2 <> 2 and "
            "a.termin_date_to > current_date and a.dic_kateg_id = r.dic_kateg_id and (s.dic_spec_id is null or "
            "s.dic_spec_id <> a.dic_spec_id) and not exists (select 1 from reg_kadr_attest b where b.dic_oblast_id = "
            "r.dic_oblast_id and b.gruppa = r.gruppa and b.territoriy = r.territoriy and b.nom_ustan = r.nom_ustan and "
            "b.reg_kadr_pd_id = r.reg_kadr_pd_id and (b.dic_spec_id = s.dic_spec_id or (b.dic_spec_id is null and "
            "s.dic_spec_id is null))) order by 1, 2, 3, 4, 5, 6");
        auto lines = [&] {
            QStringList out;
            for (const QVariantList& r : apptest::Rows(database(), held)) {
                QStringList cells;
                for (const QVariant& v : r)
                    cells << v.toString();
                out << cells.join(QLatin1Char('|'));
            }
            return out;
        };
        const QStringList before = lines();
        QVERIFY2(!before.isEmpty(), "the demo has posts attested in another speciality than their staff rows'");
        const Outcome preview = checkOnly();
        QStringList written;
        QVERIFY(runWithRepairsListing(written));
        QStringList previewed = preview.changes;
        previewed.sort();
        written.sort();
        QCOMPARE(written, previewed);
        QCOMPARE(lines(), before);
    }

    // A dismissed post held on another institution's staff schedule, left marked as about to be
    // deleted and with its term at the zero date of old forms: the run with repairs sets the mark
    // back and deletes the post, and lists nothing more of it; the check-only run before it lists
    // for that post exactly those changes, not the term's repair of a post that will be gone.
    void checkOnlyListsWhatTheRunMakes() {
        runWithRepairs();
        const QList<QVariantList> posts = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id "
                                       "from reg_kadr_rabota where stan_zapisi = '1' order by 1, 2, 3, 4, 5 desc, 6 desc"));
        QCOMPARE(posts.size(), 1);
        const QVariantList& k = posts.front();
        const QList<QVariantList> rows = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id from reg_shtat "
                                       "where not (dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n) "
                                       "order by 1, 2, 3, 4, 5"),
            {{QStringLiteral("r"), k[0]}, {QStringLiteral("g"), k[1]}, {QStringLiteral("t"), k[2]}, {QStringLiteral("n"), k[3]}});
        QCOMPARE(rows.size(), 1);
        const QVariantList& o = rows.front();
        const QVariantMap key{{QStringLiteral("r"), k[0]}, {QStringLiteral("g"), k[1]}, {QStringLiteral("t"), k[2]},
                              {QStringLiteral("n"), k[3]}, {QStringLiteral("w"), k[4]}, {QStringLiteral("id"), k[5]}};
        QVariantMap p = key;
        p.insert({{QStringLiteral("or"), o[0]}, {QStringLiteral("og"), o[1]}, {QStringLiteral("ot"), o[2]},
                  {QStringLiteral("on"), o[3]}, {QStringLiteral("s"), o[4]}});
        const QString ofPost = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n "
                                              "and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :id");
        apptest::Exec(database(),
                      QStringLiteral("update reg_kadr_rabota set stan_zapisi = '2', priyiom_date_off = dateadd(1 day to priyiom_date_on), "
                                     "org_dic_oblast_id = :or, org_gruppa = :og, org_territoriy = :ot, org_nom_ustan = :on, "
                                     "reg_shtat_id = :s, trg = '2', temp_date = '1899-12-30'") + ofPost,
                      p);
        const QString record = QStringLiteral("[%1,%2,%3,%4,%5,%6]")
                                   .arg(k[0].toInt()).arg(k[1].toInt()).arg(k[2].toInt()).arg(k[3].toInt()).arg(k[4].toInt())
                                   .arg(k[5].toInt());
        const auto ofRecord = [&record](const QStringList& changes) {
            QStringList out;
            for (const QString& c : changes)
                if (c.startsWith(record + QLatin1Char(' ')))
                    out << c.mid(record.size() + 1);
            return out;
        };
        const QStringList previewed = ofRecord(checkOnly().changes);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_rabota") + ofPost, key).toInt(), 1);
        QStringList written;
        QVERIFY(runWithRepairsListing(written));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_rabota") + ofPost, key).toInt(), 0);
        // the mark set back and the post deleted, in the preview as in the run
        QCOMPARE(ofRecord(written), (QStringList{QStringLiteral("Позначка вилучення"), QStringLiteral("Посада")}));
        QCOMPARE(previewed, ofRecord(written));
    }

    // The tab of the repairs names a worker's record as the register shows him (institution,
    // name, tab number) and a dictionary reference by the dictionary's names: a working main
    // worker left with the status of a working mother on child-care leave is listed with
    // "працююча декретниця" turned into "основний працівник", never as codes 6 and 0.
    void repairsNameRecordsAndDictionaryValues() {
        runWithRepairs();
        const QList<QVariantList> found = apptest::Rows(
            database(), QStringLiteral("select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, "
                                       "k.prizvische, k.imya, k.pobatkovi, k.tab_nom, u.nazva from reg_kadr_pd k join reg_ustan u on "
                                       "(u.dic_oblast_id = k.dic_oblast_id and u.gruppa = k.gruppa and u.territoriy = k.territoriy "
                                       "and u.nom_ustan = k.nom_ustan) where k.dic_stan_zapisi_id = 0 and k.tab_nom is not null "
                                       "and k.pobatkovi is not null and exists (select 1 from reg_kadr_rabota r where "
                                       "r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = k.territoriy "
                                       "and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.stan_zapisi <> '2') "
                                       "order by 1, 2, 3, 4, 5"));
        QCOMPARE(found.size(), 1);
        const QVariantList& w = found.front();
        const QVariantMap key{{QStringLiteral("r"), w[0]}, {QStringLiteral("g"), w[1]}, {QStringLiteral("t"), w[2]},
                              {QStringLiteral("n"), w[3]}, {QStringLiteral("w"), w[4]}};
        const QString where = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n "
                                             "and reg_kadr_pd_id = :w");
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 6") + where, key);
        const QString record =
            QStringLiteral("[%1,%2,%3,%4,%5]").arg(w[0].toInt()).arg(w[1].toInt()).arg(w[2].toInt()).arg(w[3].toInt()).arg(w[4].toInt());
        QStringList lines;
        m_program->ClearMessages();
        {
            apptest::ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"),
                                   startCheckOnly},
                                  {QStringLiteral("TFVerifyReport"), [&](QWidget* w) {
                                       auto* changes = w->findChild<QTableWidget*>(QStringLiteral("ChangesGrid"));
                                       QCOMPARE(changes->horizontalHeaderItem(2)->text(), QStringLiteral("Запис"));
                                       for (int r = 0; r < changes->rowCount(); ++r) {
                                           // no line shows a stored key
                                           QVERIFY2(!changes->item(r, 2)->text().startsWith(QLatin1Char('[')),
                                                    qPrintable(changes->item(r, 2)->text()));
                                           if (changeKey(changes, r) != record)
                                               continue;
                                           QStringList cells;
                                           for (int c = 0; c < changes->columnCount(); ++c)
                                               cells << changes->item(r, c)->text();
                                           lines << cells.join(QLatin1Char('|'));
                                       }
                                       w->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                                   }}});
            verifyAction()->trigger();
            QVERIFY(modals.seen().contains(QStringLiteral("TFVerifyReport")));
        }
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 0") + where, key);
        const QString worker = w[5].toString().trimmed() + QLatin1Char(' ') + w[6].toString().trimmed() + QLatin1Char(' ') +
                               w[7].toString().trimmed() + QStringLiteral(", таб. № ") + w[8].toString().trimmed();
        QCOMPARE(lines, QStringList{w[9].toString().trimmed() + QStringLiteral("|Кадри|") + worker +
                                    QStringLiteral("|Статус працівника|працююча декретниця|основний працівник")});
    }

    void checkOnlyThenRepair() {
        QVERIFY(verifyAction());
        // the demo's derived values brought in line first
        runWithRepairs();
        // a staff row whose occupied rates are counted wrong
        const QList<QVariantList> found = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id from reg_shtat "
                                       "where stavka_zan >= 1 and stavka_zan <= stavka order by 1, 2, 3, 4, 5"));
        QCOMPARE(found.size(), 1);
        const QVariantList& k = found.front();
        const QVariantMap key = staffRowKey(k);
        const QString record = QStringLiteral("[%1,%2,%3,%4,%5]").arg(k[0].toInt()).arg(k[1].toInt()).arg(k[2].toInt()).arg(k[3].toInt()).arg(k[4].toInt());
        const QString right = occupiedRates(key);
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka_zan = stavka_zan - 0.5") + kOfStaffRow, key);
        const QString wrong = occupiedRates(key);
        QAction* verify = verifyAction();
        QVERIFY(verify);
        QVERIFY(verify->isEnabled());

        QStringList personnelTexts, changedColumns;
        QString staffRecordShown;
        int staffLines = 0;
        {
            apptest::ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"),
                                   [](QWidget* w) {
                                       QVERIFY(!w->findChild<QRadioButton*>(QStringLiteral("RBCurUstan"))->isEnabled());
                                       QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("RBAllUstan"))->isChecked());
                                       QVERIFY(w->width() <= 1366 && w->height() <= 768);
                                       startCheckOnly(w);
                                   }},
                                  {QStringLiteral("TFVerifyReport"), [&](QWidget* w) {
                                       QVERIFY(w->width() <= 1366 && w->height() <= 768);
                                       auto* personnel = w->findChild<QTableWidget*>(QStringLiteral("PersonnelGrid"));
                                       auto* staff = w->findChild<QTableWidget*>(QStringLiteral("StaffGrid"));
                                       auto* changes = w->findChild<QTableWidget*>(QStringLiteral("ChangesGrid"));
                                       personnelTexts = column(personnel, 5);
                                       // the message texts are read whole: their column is as wide as
                                       // its longest text needs, or half the view at the least
                                       for (QTableWidget* grid : {personnel, staff}) {
                                           int longest = 0;
                                           for (const QString& text : column(grid, 5))
                                               longest = std::max(longest, grid->fontMetrics().horizontalAdvance(text));
                                           QVERIFY2(grid->columnWidth(5) >= std::min(longest, grid->viewport()->width() / 2),
                                                    qPrintable(grid->objectName()));
                                       }
                                       staffLines = staff->rowCount();
                                       // the tab of the repairs names tables and fields in the user's
                                       // words, never the database's identifiers
                                       const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
                                       for (int r = 0; r < changes->rowCount(); ++r)
                                           for (const int c : {1, 3})
                                               QVERIFY2(!identifier.match(changes->item(r, c)->text()).hasMatch(),
                                                        qPrintable(changes->item(r, c)->text()));
                                       for (int r = 0; r < changes->rowCount(); ++r)
                                           if (changeKey(changes, r) == record) {
                                               changedColumns << changes->item(r, 1)->text() + QLatin1Char(':') +
                                                                     changes->item(r, 3)->text() + QLatin1Char('=') +
                                                                     changes->item(r, 4)->text() + QStringLiteral("->") +
                                                                     changes->item(r, 5)->text();
                                               staffRecordShown = changes->item(r, 0)->text() + QLatin1Char('|') +
                                                                  changes->item(r, 2)->text();
                                           }
                                       w->findChild<QPushButton*>(QStringLiteral("bExport"))->click();
                                       w->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                                   }}});
            verify->trigger();
            QCOMPARE(modals.seen(), (QStringList{QStringLiteral("TFVerifyRegisters"), QStringLiteral("TFVerifyReport")}));
        }
        bool told = false;
        for (const apptest::TShownMessage& m : m_program->Messages())
            told = told || m.text == QStringLiteral("Під час перевірки були знайдені помилки");
        QVERIFY(told);
        QVERIFY(!personnelTexts.isEmpty());
        QCOMPARE(changedColumns.size(), 1);
        QVERIFY2(changedColumns.front().startsWith(QStringLiteral("Штатний розпис:Зайнято ставок=")), qPrintable(changedColumns.front()));
        // the staff row as the schedule shows it: its institution, subdivision and post
        const QList<QVariantList> shown = apptest::Rows(
            database(), QStringLiteral("select u.nazva, d.nazva, s.nazva from reg_shtat s join reg_ustan u on (u.dic_oblast_id = "
                                       "s.dic_oblast_id and u.gruppa = s.gruppa and u.territoriy = s.territoriy and u.nom_ustan = "
                                       "s.nom_ustan) join dic_podrazd d on (d.dic_oblast_id = s.dic_oblast_id and d.gruppa = s.gruppa "
                                       "and d.territoriy = s.territoriy and d.nom_ustan = s.nom_ustan and d.dic_podrazd_id = "
                                       "s.dic_podrazd_id) where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and "
                                       "s.nom_ustan = :n and s.reg_shtat_id = :s"),
            key);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(staffRecordShown, shown[0][0].toString().trimmed() + QLatin1Char('|') + shown[0][1].toString().trimmed() +
                                       QStringLiteral(": ") + shown[0][2].toString().trimmed());
        // nothing was written
        QCOMPARE(occupiedRates(key),
                 wrong);
        // the last protocol exported is the staff schedule's when it has lines, else the personnel one
        const QString file = output::lastStoredDocument();
        QVERIFY(QFileInfo::exists(file));
        const test::StoredSheet sheet = QFileInfo(file).suffix() == u"ods" ? test::readOds(file) : test::readXlsx(file);
        if (staffLines > 0) {
            QCOMPARE(sheet.text(0, 0), QStringLiteral("Заклад"));
            QCOMPARE(sheet.text(3, 0), QStringLiteral("Назва посади в штатному розписі"));
        } else {
            QCOMPARE(sheet.text(1, 0), QStringLiteral("Код"));
            QCOMPARE(sheet.text(5, 1), personnelTexts.front());
        }

        // the same run with repairs writes the counter
        m_program->ClearMessages();
        runWithRepairs();
        QCOMPARE(occupiedRates(key),
                 right);
    }

    // A second workstation holds a staff row the repairs would mend (its own change not yet
    // committed): the run with repairs stops with its message, says nothing of a success, and
    // writes nothing; the other workstation's change is committed unhurt and the next run mends.
    void repairOfARowHeldElsewhere() {
        runWithRepairs();
        const QList<QVariantList> found = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id from reg_shtat "
                                       "where stavka_zan >= 1 and stavka_zan <= stavka order by 5 desc"));
        QCOMPARE(found.size(), 1);
        const QVariantList& k = found.front();
        const QVariantMap key = staffRowKey(k);
        const QString right = occupiedRates(key);
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka_zan = stavka_zan - 0.5") + kOfStaffRow, key);
        const QString wrong = occupiedRates(key);

        db::Database other(database().params());
        other.attach();
        {
            db::Transaction tr(other);
            tr.start();
            apptest::RunHeld(other, tr, QStringLiteral("update reg_shtat set k_sklad = :note") + kOfStaffRow,
                             apptest::WithParams(key, {{"note", QStringLiteral("Ґудзь Мар'яна")}}));
            m_program->ClearMessages();
            runWithRepairs();
            QStringList texts;
            for (const apptest::TShownMessage& m : m_program->Messages())
                texts << m.text;
            QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Перевірку перервано, жодних змін до бази даних не внесено.")});
            QVERIFY2(!texts.contains(QStringLiteral("Під час перевірки помилки не були знайдені")) &&
                         !texts.contains(QStringLiteral("Під час перевірки були знайдені помилки")),
                     qPrintable(texts.join(u'\n')));
            QCOMPARE(occupiedRates(key), wrong);
            tr.commit();
        }
        other.detach();
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select k_sklad from reg_shtat") + kOfStaffRow, key).toString(),
                 QStringLiteral("Ґудзь Мар'яна"));
        m_program->ClearMessages();
        runWithRepairs();
        QCOMPARE(occupiedRates(key), right);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select k_sklad from reg_shtat") + kOfStaffRow, key).toString(),
                 QStringLiteral("Ґудзь Мар'яна"));
    }

    // Faults planted in the demo: a worker without a required field, a staff row whose posts hold
    // more than its rates, an expired attestation, a staff row whose counters disagree. Each is
    // reported once with its text and nothing else changes in the protocols; the check-only run
    // writes nothing, the run with repairs mends the counter only.
    void plantedFaultsReportedOnce() {
        try { planted(); } catch (const std::exception& e) { QFAIL(e.what()); }
    }

    // "Перевірка телефонних номерів" of the main menu: a bad number planted on a working card is
    // listed once, with the card's name and the number, and the check-only run writes nothing.
    // A number with the trunk digit 8 whose area code is not the worker's region is listed and
    // exported as it was stored, while the run with corrections rewrites it without the 8 (the
    // area code's brackets kept).
    void badPhoneListedOnce() {
        auto lines = [&](bool checkOnly, bool region, QString* exported) {
            QStringList out;
            m_program->ClearMessages();
            apptest::ModalHandlers modals({{QStringLiteral("TFVerifyPhone"),
                                   [=](QWidget* w) {
                                       auto* form = qobject_cast<TFVerifyPhoneForm*>(w);
                                       QVERIFY(form);
                                       form->cbEmpty->setChecked(false);
                                       form->cbRegion->setChecked(region);
                                       form->cbCheckOnly->setChecked(checkOnly);
                                       w->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }},
                                  {QStringLiteral("TFVerifyPhoneResult"), [&](QWidget* w) {
                                       QVERIFY(w->width() <= 1366 && w->height() <= 768);
                                       auto* grid = w->findChild<QTableWidget*>(QStringLiteral("RxDBGrid1"));
                                       for (int r = 0; r < grid->rowCount(); ++r)
                                           out << grid->item(r, 2)->text() + QLatin1Char('|') + grid->item(r, 4)->text();
                                       if (exported) {
                                           const QString last = output::lastStoredDocument();
                                           w->findChild<QPushButton*>(QStringLiteral("bExport"))->click();
                                           if (output::lastStoredDocument() != last)
                                               *exported = output::lastStoredDocument();
                                       }
                                       w->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                                   }}});
            QAction* action = m_program->MainForm().Action(QStringLiteral("actVerifyPhone"));
            [&] { QVERIFY(action && action->isEnabled()); }();
            action->trigger();
            return out;
        };
        const QStringList before = lines(true, false, nullptr);
        const QList<QVariantList> found = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio from "
                                       "reg_kadr_pd where dic_stan_zapisi_id = 0 order by 1, 2, 3, 4, 5"));
        QCOMPARE(found.size(), 1);
        auto keyOf = [](const QVariantList& row) {
            return QVariantMap{{QStringLiteral("r"), row[0]}, {QStringLiteral("g"), row[1]}, {QStringLiteral("t"), row[2]},
                               {QStringLiteral("n"), row[3]}, {QStringLiteral("w"), row[4]}};
        };
        const QVariantMap key = keyOf(found[0]);
        const QString ofWorker = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n "
                                                "and reg_kadr_pd_id = :w");
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set tel = '12-аб'") + ofWorker, key);
        QStringList added = lines(true, false, nullptr);
        for (const QString& l : before)
            added.removeOne(l);
        QCOMPARE(added, QStringList{found[0][5].toString().trimmed() + QStringLiteral("|12-аб")});
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select tel from reg_kadr_pd") + ofWorker, key).toString(),
                 QStringLiteral("12-аб"));

        // a number with Kyiv's area code (44) on a worker living in another region, or the
        // Chernihiv code (46) on one living in Kyiv (region 26)
        const QList<QVariantList> other = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                                       "adres_dic_oblast_id from reg_kadr_pd where dic_stan_zapisi_id = 0 and "
                                       "adres_dic_oblast_id between 1 and 27 and fio <> :f order by 1, 2, 3, 4, 5"),
            {{QStringLiteral("f"), found[0][5]}});
        QCOMPARE(other.size(), 1);
        const QVariantMap second = keyOf(other[0]);
        const QString stored = other[0][6].toInt() == 26 ? QStringLiteral("8 (046) 123-45-67") : QStringLiteral("8 (044) 123-45-67");
        QVariantMap withNumber = second;
        withNumber.insert(QStringLiteral("tel"), stored);
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set tel = :tel") + ofWorker, withNumber);
        QString file;
        const QStringList listed = lines(false, true, &file);
        const QString line = other[0][5].toString().trimmed() + QLatin1Char('|') + stored;
        QCOMPARE(listed.count(line), 1);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select tel from reg_kadr_pd") + ofWorker, second).toString(),
                 stored.mid(2));
        QVERIFY(QFileInfo::exists(file));
        const test::StoredSheet sheet = QFileInfo(file).suffix() == u"ods" ? test::readOds(file) : test::readXlsx(file);
        QCOMPARE(sheet.text(4, 0), QStringLiteral("Телефон"));
        int rows = 0;
        for (int r = 1; r < sheet.rowCount(); ++r)
            if (sheet.text(2, r) + QLatin1Char('|') + sheet.text(4, r) == line) {
                ++rows;
                QVERIFY(!sheet.at(4, r).isNumber);
                QCOMPARE(sheet.text(5, r), QStringLiteral("Некоректний код області або моб. оператору"));
            }
        QCOMPARE(rows, 1);
        // a stored number of digits only keeps its leading zero in the sheet
        bool zeros = true;
        for (int r = 1; r < sheet.rowCount(); ++r)
            zeros = zeros && !sheet.at(4, r).isNumber;
        QVERIFY(zeros);
    }

    // "Перевірка" of the institution register opened from the main menu: the coded checks of the
    // institutions (the same as the register check's), an institution whose head is taken off the
    // staff schedule reported once more with code 145, its row coloured, the protocol exported
    // to a spreadsheet and read back; nothing written.
    void institutionRegisterCheck() {
        const QList<QVariantList> heads = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva from reg_ustan "
                                       "where nach_reg_shtat_id is not null and upper(trim(nach_fio)) = upper(trim(nam_gl_vrach)) "
                                       "order by 1, 2, 3, 4"));
        QCOMPARE(heads.size(), 1);
        const TInstitutionKey key{heads[0][0].toInt(), heads[0][1].toInt(), heads[0][2].toInt(), heads[0][3].toInt()};
        const QVariantMap of{{QStringLiteral("r"), heads[0][0]}, {QStringLiteral("g"), heads[0][1]},
                             {QStringLiteral("t"), heads[0][2]}, {QStringLiteral("n"), heads[0][3]}};
        const QString ofInstitution =
            QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n");
        struct Seen {
            QStringList messages; // "code kind text" of the planted institution
            int colour = -1;
            QStringList exported; // the protocol's lines of that institution as the spreadsheet has them
        };
        auto check = [&] {
            Seen seen;
            m_program->ClearMessages();
            if (!output::lastStoredDocument().isEmpty())
                QFile::remove(output::lastStoredDocument());
            [&] {
                QVERIFY(m_program->RunMenuCommand(QStringLiteral("N6z"), [&](QWidget* w) {
                    auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(w);
                    QVERIFY(reg);
                    QVERIFY(w->width() <= 1366 && w->height() <= 768);
                    QAction* verify = reg->Action(QStringLiteral("AVerify"));
                    QVERIFY(verify && verify->isEnabled());
                    verify->trigger();
                    for (const TVerifyMessage& m : reg->verify().Messages(key))
                        seen.messages << QStringLiteral("%1 %2 %3").arg(m.code).arg(m.kind == TVerifyKind::Error ? 'e' : 'w').arg(m.text);
                    seen.colour = reg->verify().ColorOf(key);
                }));
            }();
            const QString file = output::lastStoredDocument();
            if (!QFileInfo::exists(file))
                return seen;
            const test::StoredSheet sheet = QFileInfo(file).suffix() == u"ods" ? test::readOds(file) : test::readXlsx(file);
            auto number = [&](int col, int row) { return int(sheet.text(col, row).toDouble()); };
            for (int row = 1; row < sheet.rowCount(); ++row)
                if (number(0, row) == key.Region && number(1, row) == key.Group && number(2, row) == key.Territory &&
                    number(3, row) == key.Institution)
                    seen.exported << sheet.text(5, row) + QLatin1Char('|') + sheet.text(6, row);
            return seen;
        };
        const Seen before = check();
        QVERIFY(!before.messages.isEmpty()); // the demo's institutions have no accreditation
        QCOMPARE(before.exported.size(), before.messages.size());
        apptest::Exec(database(), QStringLiteral("update reg_ustan set nach_reg_shtat_id = null") + ofInstitution, of);
        const Seen after = check();
        QStringList added = after.messages;
        for (const QString& m : before.messages)
            added.removeOne(m);
        QCOMPARE(added, QStringList{QStringLiteral("145 w Не вказана посада керівника за штатним розписом")});
        QCOMPARE(after.messages.size(), before.messages.size() + 1);
        QVERIFY(after.colour > 0);
        QVERIFY2(after.exported.contains(QStringLiteral("Не вказана посада керівника за штатним розписом|Попередження")),
                 qPrintable(after.exported.join(QLatin1Char('\n'))));
        QCOMPARE(after.exported.size(), after.messages.size());
        // the check wrote nothing
        QVERIFY(apptest::Scalar(database(), QStringLiteral("select nach_reg_shtat_id from reg_ustan") + ofInstitution, of).isNull());
    }

    // The window's scopes from the main menu: the full personnel register and staff schedule (the
    // filtered ones belong to the register windows), the attestation date box, and the institution
    // the register of institutions left current, which can be checked alone. The institutions'
    // findings alone do not make the outcome message tell of errors.
    void scopesAndOutcome() {
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N6z"), [](QWidget*) {}));
        QVERIFY(!RegisterState::instance().CurrentInstitution.IsEmpty());
        m_program->ClearMessages();
        QStringList faults;
        apptest::ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"),
                               [&](QWidget* w) {
                                   auto radio = [w](const char* name) { return w->findChild<QRadioButton*>(QLatin1String(name)); };
                                   auto box = [w](const char* name) { return w->findChild<QCheckBox*>(QLatin1String(name)); };
                                   for (const char* name : {"RBFullEx", "RBShtat", "RBCurUstan"})
                                       if (!radio(name) || !radio(name)->isEnabled() || !radio(name)->isChecked())
                                           faults << QString::fromLatin1(name);
                                   for (const char* name : {"RBPersonnelFilter", "RBShtatFilter"})
                                       if (!radio(name) || radio(name)->isEnabled())
                                           faults << QString::fromLatin1(name);
                                   if (!box("CBAttestation") || !box("CBAttestation")->isChecked() ||
                                       box("CBAttestation")->text() != QStringLiteral("Перевіряти дату атестації"))
                                       faults << QStringLiteral("CBAttestation");
                                   // Tab walks the boxes in the order they stand, top to bottom
                                   const QStringList shown{"CBPersonnel", "RBFullEx", "RBPersonnelFilter", "CBFormDate",
                                                           "CBAttestation", "ShowDismissedCheck", "CBShtat", "RBShtat",
                                                           "RBShtatFilter", "CBUstan", "RBCurUstan", "RBAllUstan",
                                                           "CBWarning", "CBCheckOnly", "bOk", "bCancel"};
                                   QStringList chain;
                                   QWidget* first = box("CBPersonnel");
                                   for (QWidget* at = first; at && (chain.isEmpty() || at != first); at = at->nextInFocusChain())
                                       if (shown.contains(at->objectName()) && !chain.contains(at->objectName()))
                                           chain << at->objectName();
                                   if (chain != shown)
                                       faults << QStringLiteral("Tab order: ") + chain.join(u' ');
                                   box("CBPersonnel")->setChecked(false);
                                   box("CBShtat")->setChecked(false);
                                   box("CBUstan")->setChecked(true);
                                   box("CBCheckOnly")->setChecked(true);
                                   w->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                               }},
                              {QStringLiteral("TFVerifyReport"), [&](QWidget* w) {
                                   auto* institutions = w->findChild<QTableWidget*>(QStringLiteral("InstitutionGrid"));
                                   if (!institutions || institutions->rowCount() == 0)
                                       faults << QStringLiteral("no institution findings");
                                   w->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                               }}});
        verifyAction()->trigger();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u',')));
        QCOMPARE(modals.seen(), (QStringList{QStringLiteral("TFVerifyRegisters"), QStringLiteral("TFVerifyReport")}));
        QStringList told;
        for (const apptest::TShownMessage& m : m_program->Messages())
            told << m.text;
        QCOMPARE(told, QStringList{QStringLiteral("Під час перевірки помилки не були знайдені")});
    }

private:
    void planted() {
        runWithRepairs();
        const Outcome before = checkOnly();
        auto diff = [](const QStringList& a, const QStringList& b) {
            QStringList out = a;
            for (const QString& x : b)
                out.removeOne(x);
            out.sort();
            return out;
        };
        // an expired attestation: a working doctor whose main post's speciality has a valid one
        const QList<QVariantList> doctors = apptest::Rows(
            database(),
            QStringLiteral(
                "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, u.povna_nazva, r.nazva_pos, "
                "s.dic_spec_id from reg_kadr_pd k join reg_ustan u on (u.dic_oblast_id = k.dic_oblast_id and u.gruppa = k.gruppa "
                "and u.territoriy = k.territoriy and u.nom_ustan = k.nom_ustan) join reg_kadr_rabota r on (r.dic_oblast_id = "
                "k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
                "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.noviy = 'так' and r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0 and "
                "r.org_nom_ustan = r.nom_ustan and r.org_territoriy = r.territoriy and r.org_gruppa = r.gruppa and "
                "r.org_dic_oblast_id = r.dic_oblast_id) join reg_shtat s on (s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = "
                "r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = "
                "r.reg_shtat_id) where k.dic_stan_zapisi_id = 0 and k.dic_med_prac_id2 = 1 and s.dic_spec_id > 0 and s.dic_spec_id "
                "not in (4, 54, 73, 114, 122) and s.k4_prof not in ('1035', '4006') and r.nazva_pos is not null and exists (select "
                "1 from reg_kadr_attest a where a.dic_oblast_id = k.dic_oblast_id and a.gruppa = k.gruppa and a.territoriy = "
                "k.territoriy and a.nom_ustan = k.nom_ustan and a.reg_kadr_pd_id = k.reg_kadr_pd_id and a.dic_spec_id = "
                "s.dic_spec_id and a.termin_date_to > current_date + 30) order by k.dic_oblast_id, k.gruppa, k.territoriy, "
                "k.nom_ustan, k.reg_kadr_pd_id"));
        QCOMPARE(doctors.size(), 1);
        const QVariantList& c = doctors.front();
        QVariantMap doctor{{QStringLiteral("r"), c[0]}, {QStringLiteral("g"), c[1]}, {QStringLiteral("t"), c[2]},
                           {QStringLiteral("n"), c[3]}, {QStringLiteral("w"), c[4]}, {QStringLiteral("s"), c[7]}};
        const QString ofWorker = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n "
                                                "and reg_kadr_pd_id = :w");
        apptest::Exec(database(),
                      QStringLiteral("update reg_kadr_attest set attest_nakaz_date = dateadd(-6 year to attest_nakaz_date), "
                                     "attest_date = dateadd(-6 year to attest_date), termin_date_to = dateadd(-6 year to "
                                     "termin_date_to)") +
                          ofWorker + QStringLiteral(" and dic_spec_id = :s"),
                      doctor);
        // (the courses of that speciality as much older)
        apptest::Exec(database(),
                      QStringLiteral("update reg_kadr_kval set prohod_date_from = dateadd(-6 year to prohod_date_from), "
                                     "prohod_date_to = dateadd(-6 year to prohod_date_to)") +
                          ofWorker + QStringLiteral(" and dic_spec_id = :s"),
                      doctor);
        // a worker without a required field ("Стать")
        const QList<QVariantList> workers = apptest::Rows(
            database(), QStringLiteral("select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, "
                                       "u.povna_nazva from reg_kadr_pd k join reg_ustan u on (u.dic_oblast_id = k.dic_oblast_id "
                                       "and u.gruppa = k.gruppa and u.territoriy = k.territoriy and u.nom_ustan = k.nom_ustan) "
                                       "where k.dic_stan_zapisi_id = 0 and k.sex is not null and not (k.dic_oblast_id = :r and "
                                       "k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :n and k.reg_kadr_pd_id = :w) "
                                       "order by k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id"),
            [&] {
                QVariantMap p = doctor;
                p.remove(QStringLiteral("s"));
                return p;
            }());
        QCOMPARE(workers.size(), 1);
        const QVariantList& a = workers.front();
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set sex = null") + ofWorker,
                      {{QStringLiteral("r"), a[0]}, {QStringLiteral("g"), a[1]}, {QStringLiteral("t"), a[2]},
                       {QStringLiteral("n"), a[3]}, {QStringLiteral("w"), a[4]}});
        // staff rows: one whose posts hold a quarter more than its rates, one whose counter is wrong
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral("select first 2 s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.reg_shtat_id, u.povna_nazva, "
                           "p.nazva, s.prioritet, s.nazva, cast(s.stavka_zan as varchar(20)) from reg_shtat s join reg_ustan u on "
                           "(u.dic_oblast_id = s.dic_oblast_id and u.gruppa = s.gruppa and u.territoriy = s.territoriy and "
                           "u.nom_ustan = s.nom_ustan) join dic_podrazd p on (p.dic_oblast_id = s.dic_oblast_id and p.gruppa = "
                           "s.gruppa and p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = "
                           "s.dic_podrazd_id) where s.stavka_zan >= 0.5 and s.stavka_zan <= s.stavka and mod(cast(s.stavka_zan * "
                           "100 as integer), 25) = 0 order by 1, 2, 3, 4, 5"));
        QCOMPARE(rows.size(), 2);
        const QVariantList& over = rows[0];
        const QVariantList& counted = rows[1];
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka = stavka_zan - 0.25, stavka_svob = 0") + kOfStaffRow,
                      staffRowKey(over));
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka_zan = stavka_zan - 0.5") + kOfStaffRow, staffRowKey(counted));
        const QString wrong =
            occupiedRates(staffRowKey(counted));

        const Outcome after = checkOnly();
        auto number = [](const QVariant& v) { return QString::number(v.toInt()); };
        QCOMPARE(diff(after.personnel, before.personnel),
                 diff(QStringList{a[5].toString().trimmed() + QLatin1Char('|') + number(a[4]) +
                                  QStringLiteral("|69. Заповнені не всі необхідні поля: Стать"),
                              c[5].toString().trimmed() + QLatin1Char('|') + number(c[4]) +
                                  QStringLiteral("|192. Відсутня діюча атестація за спеціальністю основної посади (") +
                                  c[6].toString().trimmed() + QLatin1Char(')')},
                      {}));
        QCOMPARE(diff(before.personnel, after.personnel), QStringList());
        QCOMPARE(diff(after.staff, before.staff),
                 QStringList{over[5].toString().trimmed() + QLatin1Char('|') + over[6].toString().trimmed() + QLatin1Char('|') +
                             over[7].toString().trimmed() + QLatin1Char('|') + over[8].toString().trimmed() +
                             QStringLiteral("|73. Кількість зайнятих ставок більше їх загальної кількості")});
        QCOMPARE(diff(before.staff, after.staff), QStringList());
        const QString countedRecord =
            QStringLiteral("[%1,%2,%3,%4,%5] ").arg(number(counted[0]), number(counted[1]), number(counted[2]), number(counted[3]), number(counted[4]));
        QCOMPARE(diff(after.changes, before.changes), QStringList{countedRecord + QStringLiteral("Зайнято ставок")});
        // the check-only run wrote nothing
        QCOMPARE(occupiedRates(staffRowKey(counted)),
                 wrong);
        // the run with repairs mends the counter and leaves the planted faults to the user
        runWithRepairs();
        QCOMPARE(occupiedRates(staffRowKey(counted)),
                 counted[9].toString());
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select cast(stavka_zan - stavka as varchar(20)) from reg_shtat") + kOfStaffRow,
                                 staffRowKey(over))
                     .toString(),
                 QStringLiteral("0.25"));
    }
};

VC_TEST_MAIN(TestVerifyE2E)
#include "tst_verify_e2e.moc"
