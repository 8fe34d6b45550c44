// The rights on workers through the program: a user denied both views of the workers' register
// opens no worker's card, no posts window and no new card from any window (the staff register's
// workers grid, the table every other window opens workers through); a user allowed only the
// restricted view gets the card with the personal data hidden and nothing to store.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/objects/ApplicationInstance.h"
#include "core/state/RegisterState.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/mainwindow/MainWindow.h"
#include "staff/ui/FormReg_Shtat.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>

using namespace vc;

namespace {

db::Database& database() { return requireVellData().pFIBDatabase(); }

} // namespace

class TstWorkerRightsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    TStaffKey m_row;     // a staff row of the demo with a worker on it
    TWorkerKey m_worker; // that worker
    QString m_taxNumber;

    // The denied areas of the logged-on user (the demo's administrator) as the user editor stores
    // them, read again by the program as at its log-on.
    void deny(const QList<int>& actions) {
        const QVariantMap user{{QStringLiteral("u"), apptest::TDemoHome::User()}};
        apptest::Exec(database(), QStringLiteral("delete from usr$access where username = :u"), user);
        for (int action : actions) {
            QVariantMap p = user;
            p.insert(QStringLiteral("a"), action);
            apptest::Exec(database(), QStringLiteral("insert into usr$access (username, accessid, accessaction, accesscondition) "
                                                     "values (:u, 1, :a, '0')"),
                          p);
        }
        TApplicationInstance::Instance().UserRole().SetUserName(apptest::TDemoHome::User());
    }

    // Opens the worker's card from the staff register's workers grid (the register opened from
    // the main menu); `card` runs on every window that opens, answers whether one did.
    bool cardFromStaffRegister(const std::function<void(QWidget*)>& card) {
        bool opened = false;
        bool ran = false;
        RegisterState::instance().CurrentInstitution = m_row.Institution;
        const bool reached = m_program->RunMenuCommand(QStringLiteral("N14z"), [&](QWidget* w) {
            auto* reg = qobject_cast<staff::TFormReg_Shtat*>(w);
            QVERIFY(reg);
            QVERIFY(reg->LocateRow(m_row));
            if (!reg->Action(QStringLiteral("N_12z"))->isChecked())
                reg->Action(QStringLiteral("N_12z"))->trigger(); // the workers of the row shown
            reg->SelectShtatKadrs();
            db::DataSet& workers = reg->WorkerDataSet();
            QVERIFY(workers.isOpen());
            QVERIFY(workers.locate(QStringLiteral("REG_KADR_PD_ID"), m_worker.Worker));
            ran = true;
            opened = apptest::WithWindows([reg] { reg->Action(QStringLiteral("OpenShtatKadrCard"))->trigger(); },
                                          {[&](QWidget* window) { card(window); }});
        });
        if (!reached || !ran)
            qWarning("the staff register was not reached: %s", qPrintable(m_program->LastFailure()));
        return opened;
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        const auto rows = apptest::Rows(
            database(), QStringLiteral("select first 1 r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_shtat_id, "
                                       "r.reg_kadr_pd_id, pd.ident_kod from reg_kadr_rabota r join reg_kadr_pd pd on "
                                       "(pd.dic_oblast_id = r.dic_oblast_id and pd.gruppa = r.gruppa and pd.territoriy = "
                                       "r.territoriy and pd.nom_ustan = r.nom_ustan and pd.reg_kadr_pd_id = r.reg_kadr_pd_id) "
                                       "where r.stan_zapisi = '1' and r.reg_shtat_id is not null and pd.ident_kod is not null "
                                       "order by 1, 2, 3, 4, 5"));
        QVERIFY(!rows.isEmpty());
        const TInstitutionKey inst{rows[0][0].toInt(), rows[0][1].toInt(), rows[0][2].toInt(), rows[0][3].toInt()};
        m_row = {inst, rows[0][4].toInt()};
        m_worker = {inst, rows[0][5].toInt()};
        m_taxNumber = rows[0][6].toString().trimmed();
        QVERIFY(!m_taxNumber.isEmpty());
    }
    void cleanupTestCase() {
        if (m_program)
            deny({});
        m_program.reset();
        m_home.reset();
    }

    // Both views denied: the card of the staff register's worker does not open; the user is
    // told; the table every other window opens workers through refuses each of its windows.
    void bothViewsDeniedOpenNothing() {
        deny({0, 3});
        QVERIFY(!TApplicationInstance::Instance().UserRole().Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView));
        m_program->ClearMessages();
        QString shown;
        QVERIFY(!cardFromStaffRegister([&](QWidget* w) { shown = w->objectName(); }));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        QVERIFY(m_program->Errors().contains(personnel::NoRightsMessage()));

        // the reports' drill-downs, 5-ПН, the universal report, the schedules and the messages
        // open the card through this table
        m_program->ClearMessages();
        QVERIFY(!apptest::WithWindows([&] { QVERIFY(!personnel::openCard(m_worker)); }, {[&](QWidget*) {}}));
        QVERIFY(!apptest::WithWindows([&] { QVERIFY(!personnel::openPosts(m_worker)); }, {[&](QWidget*) {}}));
        QVERIFY(!apptest::WithWindows([&] { QCOMPARE(personnel::newCard(m_worker.Institution).Worker, 0); }, {[&](QWidget*) {}}));
        QCOMPARE(int(m_program->Errors().count(personnel::NoRightsMessage())), 3);
    }

    // Only the restricted view allowed: the card opens with the personal data hidden, the pages
    // of the passport, pay and posts only, and nothing to store.
    void restrictedViewShowsWhatItAllows() {
        deny({0});
        m_program->ClearMessages();
        bool checked = false;
        QVERIFY(cardFromStaffRegister([&](QWidget* w) {
            auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            QVERIFY(card->RestrictedView());
            QWidget* passport = card->Page(QStringLiteral("REG_KADR_PD"));
            QVERIFY(passport);
            QVERIFY(QTest::qWaitForWindowExposed(card));
            int masked = 0;
            for (const char* name : {"IDENT_KOD", "PASPORT_NOM", "NARODG_DATE", "PASPORT_VID_DATE", "TEL", "TEL_MOB", "ADRES", "PROP_IND", "ADRES_IND"}) {
                auto* e = passport->findChild<QLineEdit*>(QLatin1String(name));
                if (!e)
                    continue;
                ++masked;
                QCOMPARE(e->text(), QStringLiteral("Доступ обмежено"));
                QVERIFY(!e->isEnabled());
                // read whole from its start: the dates' narrow edits showed "туп обмежено"
                QVERIFY2(e->inputMask().isEmpty(), name);
                QVERIFY2(e->alignment() & Qt::AlignLeft, name);
                QCOMPARE(e->cursorPosition(), 0);
                QStyleOptionFrame frame;
                frame.initFrom(e);
                frame.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, e);
                const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &frame, e)
                                           .marginsRemoved(e->textMargins());
                QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) <= contents.width(),
                         qPrintable(QStringLiteral("%1: %2 of %3").arg(QLatin1String(name)).arg(e->fontMetrics().horizontalAdvance(e->text())).arg(contents.width())));
                // a date's calendar button would lie over the words (on a desktop with an icon theme
                // it takes the edit's right end): it is not there for a hidden date
                if (auto* calendar = e->findChild<QAction*>(QStringLiteral("CalendarAction")))
                    QVERIFY2(!calendar->isVisible(), name);
            }
            QVERIFY(masked >= 5);
            // every field only shows: nothing can be typed, chosen or ticked
            for (QLineEdit* e : passport->findChildren<QLineEdit*>())
                if (!qobject_cast<QComboBox*>(e->parentWidget()))
                    QVERIFY2(e->isReadOnly() || !e->isEnabled(), qPrintable(e->objectName()));
            for (QComboBox* c : passport->findChildren<QComboBox*>())
                QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
            for (QAbstractButton* b : passport->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() != QStringLiteral("Скасувати") && b->text() != QStringLiteral("Перегляд"))
                    QVERIFY2(!b->isEnabled(), qPrintable(b->objectName() + u' ' + b->text()));
            for (const char* name : {"PRIZVISCHE", "IMYA", "POBATKOVI"}) {
                auto* e = passport->findChild<QLineEdit*>(QLatin1String(name));
                QVERIFY2(e && e->isVisible() && e->isEnabled() && e->isReadOnly(), name);
                const QString shown = e->text();
                QVERIFY(!shown.isEmpty());
                e->setFocus();
                QTest::keyClicks(e, QStringLiteral("x"));
                QTest::keyClick(e, Qt::Key_Backspace);
                QCOMPARE(e->text(), shown);
            }
            for (QLineEdit* e : card->findChildren<QLineEdit*>())
                QVERIFY2(!e->text().contains(m_taxNumber), qPrintable(e->objectName()));
            for (QPushButton* b : card->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Зберегти"))
                    QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            auto* pages = card->findChild<QTabWidget*>();
            QVERIFY(pages);
            QStringList visible;
            for (int i = 0; i < pages->count(); ++i)
                if (pages->isTabVisible(i))
                    visible << pages->widget(i)->objectName();
            visible.sort();
            QCOMPARE(visible, (QStringList{"REG_KADR_OPL", "REG_KADR_PD", "REG_KADR_RABOTA"}));
            checked = true;
        }));
        QVERIFY(checked);
        QVERIFY(!m_program->Errors().contains(personnel::NoRightsMessage()));
    }
};

VC_TEST_MAIN(TstWorkerRightsE2E)
#include "tst_workerrights_e2e.moc"
