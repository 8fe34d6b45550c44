// "Перевірка" of the main menu through the program's own start-up, as the demo database's
// user: the options window, a check-only run that changes nothing but lists what it would
// repair, the outcome message, the protocols exported to a spreadsheet and read back, and a
// run with repairs that mends a staff row's counters.
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace vc;

namespace {

// Answers the modal windows by their names as they come up.
class ModalHandlers {
public:
    explicit ModalHandlers(QHash<QString, std::function<void(QWidget*)>> handlers) : m_handlers(std::move(handlers)) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || m_done.contains(w) || !m_handlers.contains(w->objectName()))
                return;
            m_done.insert(w);
            m_seen << w->objectName();
            m_handlers.value(w->objectName())(w);
        });
        m_timer.start();
    }
    QStringList seen() const { return m_seen; }

private:
    QHash<QString, std::function<void(QWidget*)>> m_handlers;
    QSet<QWidget*> m_done;
    QStringList m_seen;
    QTimer m_timer;
};

QStringList column(QTableWidget* t, int c) {
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, c)->text();
    return out;
}

} // namespace

class TestVerifyE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    // "Перевірка" of the main window's menu
    QAction* verifyAction() { return m_program->MainForm().Action(QStringLiteral("AVerify")); }

    void runWithRepairs() {
        m_program->ClearMessages();
        ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"),
                               [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("bOk"))->click(); }},
                              {QStringLiteral("TFVerifyReport"),
                               [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("bCancel"))->click(); }}});
        verifyAction()->trigger();
        QVERIFY(modals.seen().contains(QStringLiteral("TFVerifyRegisters")));
    }

private slots:
    void initTestCase() {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        m_home = std::make_unique<apptest::TDemoHome>(60);
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
    void cleanupTestCase() {
        output::OfficeService::instance().shutdown();
        m_program.reset();
        m_home.reset();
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
        const QVariantMap key{{QStringLiteral("r"), k[0]}, {QStringLiteral("g"), k[1]}, {QStringLiteral("t"), k[2]},
                              {QStringLiteral("n"), k[3]}, {QStringLiteral("s"), k[4]}};
        const QString record = QStringLiteral("[%1,%2,%3,%4,%5]").arg(k[0].toInt()).arg(k[1].toInt()).arg(k[2].toInt()).arg(k[3].toInt()).arg(k[4].toInt());
        const QString where = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n "
                                             "and reg_shtat_id = :s");
        const QString right =
            apptest::Scalar(database(), QStringLiteral("select cast(stavka_zan as varchar(20)) from reg_shtat") + where, key)
                .toString();
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka_zan = stavka_zan - 0.5") + where, key);
        const QString wrong =
            apptest::Scalar(database(), QStringLiteral("select cast(stavka_zan as varchar(20)) from reg_shtat") + where, key)
                .toString();
        QAction* verify = verifyAction();
        QVERIFY(verify);
        QVERIFY(verify->isEnabled());

        QStringList personnelTexts, changedColumns;
        int staffLines = 0;
        {
            ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"),
                                   [](QWidget* w) {
                                       QVERIFY(!w->findChild<QRadioButton*>(QStringLiteral("RBCurUstan"))->isEnabled());
                                       QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("RBAllUstan"))->isChecked());
                                       QVERIFY(w->width() <= 1366 && w->height() <= 768);
                                       w->findChild<QCheckBox*>(QStringLiteral("CBCheckOnly"))->setChecked(true);
                                       w->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }},
                                  {QStringLiteral("TFVerifyReport"), [&](QWidget* w) {
                                       QVERIFY(w->width() <= 1366 && w->height() <= 768);
                                       auto* personnel = w->findChild<QTableWidget*>(QStringLiteral("PersonnelGrid"));
                                       auto* staff = w->findChild<QTableWidget*>(QStringLiteral("StaffGrid"));
                                       auto* changes = w->findChild<QTableWidget*>(QStringLiteral("ChangesGrid"));
                                       personnelTexts = column(personnel, 5);
                                       staffLines = staff->rowCount();
                                       for (int r = 0; r < changes->rowCount(); ++r)
                                           if (changes->item(r, 1)->text() == record)
                                               changedColumns << changes->item(r, 2)->text() + QLatin1Char('=') +
                                                                     changes->item(r, 3)->text() + QStringLiteral("->") +
                                                                     changes->item(r, 4)->text();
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
        QVERIFY2(changedColumns.front().startsWith(QStringLiteral("STAVKA_ZAN=")), qPrintable(changedColumns.front()));
        // nothing was written
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select cast(stavka_zan as varchar(20)) from reg_shtat") + where, key)
                     .toString(),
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
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select cast(stavka_zan as varchar(20)) from reg_shtat") + where, key)
                     .toString(),
                 right);
    }
};

QTEST_MAIN(TestVerifyE2E)
#include "tst_verify_e2e.moc"
