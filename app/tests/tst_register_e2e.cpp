// The personnel register through the program's own start-up on the demo database: opened from the
// main menu, its four views and detail tables against the database, typed texts bound, and the
// commands that change data (delete a card, bring a dismissed worker back, copy a card into
// another institution, garble surnames) checked in the database.
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/register/ui/PostSelectForm.h"
#include "personnel/ui/PersonnelWindows.h"
#include "reports/output/engine/OfficeService.h"
#include "reports/output/tests/OfficeFixture.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/widgets/SelectViewDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace vc;
using namespace vc::personnel;

namespace {

QList<QVariantList> rows(db::Database& d, const QString& sql, const QVariantMap& params = {})
{
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    tr.start();
    q.execute();
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row << q.value(i);
        out << row;
    }
    tr.commit();
    return out;
}

QVariantMap keyParams(const TWorkerKey& k)
{
    return {{QStringLiteral("r"), k.Institution.Region},    {QStringLiteral("g"), k.Institution.Group},
            {QStringLiteral("t"), k.Institution.Territory}, {QStringLiteral("u"), k.Institution.Institution},
            {QStringLiteral("w"), k.Worker}};
}
const QString kOfWorker = QStringLiteral(
    " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");

TWorkerKey keyOf(const QVariantList& r)
{
    return {{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()}, r[4].toInt()};
}

// Answers the modal windows that open while a command runs, each once, by object name.
class ModalHandlers {
public:
    explicit ModalHandlers(QHash<QString, std::function<void(QWidget*)>> handlers) : m_handlers(std::move(handlers))
    {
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

QStringList datasetColumn(db::DataSet& ds, const QString& field)
{
    QStringList out;
    const int f = ds.fieldIndex(field);
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, f).toString();
    return out;
}

} // namespace

class TstRegisterE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    // Runs `body` on the register opened from the main menu.
    void withRegister(const std::function<void(TFormReg_Kadr_PD*)>& body)
    {
        bool ran = false;
        QAction* menu = m_program->MainForm().Action(QStringLiteral("N18z"));
        QVERIFY(menu);
        QVERIFY(menu->isEnabled());
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            QVERIFY(reg->ActiveDataSet().isOpen());
            ran = true;
            body(reg);
        }), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY(ran);
    }
    static void everyStatusEveryInstitution(TFormReg_Kadr_PD* reg)
    {
        reg->findChild<QComboBox*>(QStringLiteral("UstanCombo"))->setCurrentIndex(0);
        reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
        reg->KadrFilter();
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        m_home = std::make_unique<apptest::TDemoHome>(120);
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        output::OfficeService::instance().shutdown();
        m_program.reset();
        m_home.reset();
    }

    // The register from the main menu lists the current institution's main workers; each view
    // lists what the database holds.
    void viewsFromTheMenu()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            const TWorkerListScope scope = reg->CurrentScope();
            QVERIFY(scope.institution >= 0);
            const QVariantMap inst{{QStringLiteral("r"), scope.region},
                                   {QStringLiteral("g"), scope.group},
                                   {QStringLiteral("t"), scope.territory},
                                   {QStringLiteral("u"), scope.institution}};
            const QString ofInst = QStringLiteral(
                " k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u and "
                "k.dic_stan_zapisi_id = 0");
            QStringList names;
            for (const auto& r : rows(database(), QStringLiteral("select fio from reg_kadr_pd k where") + ofInst +
                                                      QStringLiteral(" order by prizvische, imya, pobatkovi, narodg_date"),
                                      inst))
                names << r[0].toString();
            QVERIFY(!names.isEmpty());
            const struct {
                const char* action;
                TWorkerRegistryView view;
            } views[] = {{"N462_z", TWorkerRegistryView::wvShort},
                         {"SetPaymentViewAction", TWorkerRegistryView::wvPayment},
                         {"N462z", TWorkerRegistryView::wvFull}};
            for (const auto& v : views) {
                reg->Action(QLatin1String(v.action))->trigger();
                QCOMPARE(reg->RegistryView(), v.view);
                QCOMPARE(datasetColumn(reg->ActiveDataSet(), QStringLiteral("FIO")), names);
                QVERIFY(reg->Action(QLatin1String(v.action))->isChecked());
            }
            // by post: one row per occupied post
            reg->Action(QStringLiteral("SetByPostsViewAction"))->trigger();
            QStringList posts;
            for (const auto& r : rows(database(),
                                      QStringLiteral("select r.reg_kadr_rabota_id from reg_kadr_pd k join reg_kadr_rabota r on "
                                                     "r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
                                                     "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
                                                     "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.stan_zapisi = '1' where") +
                                          ofInst,
                                      inst))
                posts << r[0].toString();
            QStringList listed = datasetColumn(reg->ActiveDataSet(), QStringLiteral("RABOTA_REG_KADR_RABOTA_ID"));
            posts.sort();
            listed.sort();
            QCOMPARE(listed, posts);
            reg->Action(QStringLiteral("N462z"))->trigger();
            // the window fits the smallest screen the program supports
            QVERIFY(reg->minimumSizeHint().width() <= 1366);
            QVERIFY(reg->minimumSizeHint().height() <= 768);
        });
    }

    // The view chosen last comes back at the next opening.
    void viewKeptBetweenOpenings()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) { reg->Action(QStringLiteral("N462_z"))->trigger(); });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvShort);
            QVERIFY(reg->Action(QStringLiteral("N462_z"))->isChecked());
            reg->Action(QStringLiteral("N462z"))->trigger();
        });
        withRegister([&](TFormReg_Kadr_PD* reg) { QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvFull); });
    }

    // Other windows open the register on a worker of any status through the windows' table.
    void openedOnAWorker()
    {
        const auto found = rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd where "
            "dic_stan_zapisi_id = 9 order by nom_ustan desc, reg_kadr_pd_id desc"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = keyOf(found[0]);
        TWorkerKey shown;
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(openRegister(w)); }, [&](QWidget* win) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(win);
            QVERIFY(reg);
            QVERIFY(reg->CurrentWorker(&shown));
        }));
        QVERIFY(shown == w);
    }

    // "Форма П-2" from the register: the options dialog, then the card of the current worker
    // stored (the Microsoft side by default: DOCX) and read back; the register stays on the worker.
    void personalCardFromTheRegister()
    {
        QString stored;
        QString surname;
        TWorkerKey before, after;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QVERIFY(reg->ActiveDataSet().recordCount() > 1);
            reg->ActiveDataSet().setCurrentRow(1);
            QVERIFY(reg->CurrentWorker(&before));
            surname = reg->ActiveDataSet().value(QStringLiteral("PRIZVISCHE")).toString().trimmed();
            const QString last = output::lastStoredDocument();
            ModalHandlers modals({{QStringLiteral("TFP2Tuning"), [](QWidget* win) {
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            reg->Action(QStringLiteral("FormaP2"))->trigger();
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFP2Tuning")});
            stored = output::lastStoredDocument();
            QVERIFY(stored != last);
            QVERIFY(reg->CurrentWorker(&after));
        });
        QVERIFY(before == after);
        QVERIFY2(stored.endsWith(QLatin1String(".docx")), qPrintable(stored));
        const test::StoredText doc = test::readDocx(stored);
        QVERIFY(doc.plain.contains(surname));
        QCOMPARE(doc.tables.size(), 8);
        QVERIFY(!doc.plain.contains(QLatin1String("<reg_kadr_pd.")));
    }

    // The detail tables show the current worker's rows as the database holds them, in order.
    void detailTables()
    {
        // the worker with the most kinds of records
        const auto best = rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k order by "
            "(select count(*) from reg_kadr_vidp x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id) desc, "
            "(select count(*) from reg_kadr_kval x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id) desc, 5"));
        QCOMPARE(best.size(), 1);
        const TWorkerKey w = keyOf(best[0]);
        const struct {
            TWorkerDetail kind;
            const char* table;
            const char* id;
            const char* order;
        } details[] = {
            {TWorkerDetail::AllPosts, "reg_kadr_rabota", "REG_KADR_RABOTA_ID", "priyiom_date_on, reg_kadr_rabota_id"},
            {TWorkerDetail::Vacations, "reg_kadr_vidp", "REG_KADR_VIDP_ID", "period_date_from, reg_kadr_vidp_id"},
            {TWorkerDetail::Education, "reg_kadr_obraz", "REG_KADR_OBRAZ_ID", "diplom_vid_date, reg_kadr_obraz_id"},
            {TWorkerDetail::Attestation, "reg_kadr_attest", "REG_KADR_ATTEST_ID", "attest_date, reg_kadr_attest_id"},
            {TWorkerDetail::Courses, "reg_kadr_kval", "REG_KADR_KVAL_ID", "prohod_date_from, reg_kadr_kval_id"},
            {TWorkerDetail::WorkHistory, "reg_kadr_trud", "REG_KADR_TRUD_ID", "trud_date_from, number, reg_kadr_trud_id"},
            {TWorkerDetail::Pay, "reg_kadr_opl", "REG_KADR_OPL_ID", "reg_kadr_rabota_id, opl_from, reg_kadr_opl_id"},
        };
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            int nonEmpty = 0;
            for (const auto& d : details) {
                reg->ShowDetail(d.kind);
                QStringList want;
                for (const auto& r : rows(database(),
                                          QStringLiteral("select %1 from %2").arg(QLatin1String(d.id), QLatin1String(d.table)) +
                                              kOfWorker + QStringLiteral(" order by ") + QLatin1String(d.order),
                                          keyParams(w)))
                    want << r[0].toString();
                QCOMPARE(datasetColumn(reg->DetailDataSet(), QLatin1String(d.id)), want);
                nonEmpty += want.isEmpty() ? 0 : 1;
                QCOMPARE(reg->DetailGrid()->model()->rowCount(), int(want.size()));
            }
            QVERIFY2(nonEmpty >= 5, "the demo worker should have most kinds of records");
            // live posts leave the dismissed ones out
            reg->ShowDetail(TWorkerDetail::LivePosts);
            for (const QString& s : datasetColumn(reg->DetailDataSet(), QStringLiteral("STAN_ZAPISI")))
                QVERIFY(s.trimmed() != QLatin1String("2"));
        });
    }

    // Typed texts are bound: an apostrophe finds its surname, an injected statement is a surname
    // that nobody has.
    void typedTextsAreBound()
    {
        const int before = rows(database(), QStringLiteral("select count(*) from reg_kadr_pd"))[0][0].toInt();
        m_program->ClearMessages();
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            auto* surname = reg->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            for (const char* view : {"N462z", "N462_z", "SetPaymentViewAction", "SetByPostsViewAction"}) {
                reg->Action(QLatin1String(view))->trigger();
                surname->setText(QStringLiteral("кам'"));
                reg->KadrFilter();
                QVERIFY(!reg->IsFiltering());
                const QStringList found = datasetColumn(reg->ActiveDataSet(), QStringLiteral("PRIZVISCHE"));
                QVERIFY2(found.contains(QStringLiteral("Кам'янська")), view);
                surname->setText(QStringLiteral("'; delete from reg_kadr_pd; --"));
                reg->KadrFilter();
                QCOMPARE(reg->ActiveDataSet().recordCount(), 0);
            }
            reg->CancelKadrFilter();
            reg->Action(QStringLiteral("N462z"))->trigger();
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
        });
        QCOMPARE(rows(database(), QStringLiteral("select count(*) from reg_kadr_pd"))[0][0].toInt(), before);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // A database error in a filter run leaves the window usable: the next run works.
    void filterRunAfterAnError()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->DialogFilter().birthDayFrom = 1;
            // a value the engine refuses: a text where the day number goes
            reg->DialogFilter().regionName = QString(2000, QLatin1Char('x'));
            m_program->ClearMessages();
            bool refused = false;
            try {
                reg->KadrFilter();
            } catch (const std::exception&) {
                refused = true;
            }
            QVERIFY(refused);
            QVERIFY(!reg->IsFiltering());
            reg->DialogFilter() = TWorkerListFilter();
            reg->KadrFilter();
            QVERIFY(reg->ActiveDataSet().isOpen());
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
        });
    }

    // "Вилучити": the card and its records leave the database.
    void deleteCard()
    {
        const auto victim = rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd where "
            "dic_stan_zapisi_id = 0 order by reg_kadr_pd_id desc"));
        const TWorkerKey w = keyOf(victim[0]);
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            const int before = reg->ActiveDataSet().recordCount();
            reg->Action(QStringLiteral("DeleteZ"))->trigger();
            QCOMPARE(reg->ActiveDataSet().recordCount(), before - 1);
            QVERIFY(!reg->LocateWorker(w));
        });
        m_program->SetAnswerer({});
        QCOMPARE(rows(database(), QStringLiteral("select count(*) from reg_kadr_pd") + kOfWorker, keyParams(w))[0][0].toInt(), 0);
        QCOMPARE(rows(database(), QStringLiteral("select count(*) from reg_kadr_obraz") + kOfWorker, keyParams(w))[0][0].toInt(), 0);
    }

    // "Змінити статус прац. – «Звільнений»": the ticked main posts become temporarily vacated and
    // the worker temporarily absent; other posts stay as they were.
    void dismissedWorkerBroughtBack()
    {
        const auto found = rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k where "
            "k.dic_stan_zapisi_id = 9 and exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and "
            "r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
            "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.dic_tip_sumis_id = 0) order by 5"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = keyOf(found[0]);
        const auto mainPosts = rows(database(), QStringLiteral("select reg_kadr_rabota_id from reg_kadr_rabota") + kOfWorker +
                                                    QStringLiteral(" and dic_tip_sumis_id = 0 order by priyiom_date_on, 1"),
                                    keyParams(w));
        const QString otherBefore = rows(database(), QStringLiteral("select list(stan_zapisi) from reg_kadr_rabota") + kOfWorker +
                                                         QStringLiteral(" and dic_tip_sumis_id <> 0"),
                                         keyParams(w))[0][0].toString();
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            QAction* a = reg->Action(QStringLiteral("WorkerStatusChangeAction"));
            QVERIFY(a->isEnabled());
            ModalHandlers modals({{QStringLiteral("TPostSelectForm"), [](QWidget* win) {
                                       auto* picker = qobject_cast<TPostSelectForm*>(win);
                                       picker->SetTicked(0, true); // one ticked post is the choice
                                       picker->Select();
                                   }}});
            a->trigger();
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TPostSelectForm")});
            QVERIFY(reg->LocateWorker(w)); // still listed under its new status
        });
        const auto states = rows(database(), QStringLiteral("select reg_kadr_rabota_id, stan_zapisi, priyiom_date_off from "
                                                            "reg_kadr_rabota") + kOfWorker +
                                                 QStringLiteral(" and dic_tip_sumis_id = 0 order by priyiom_date_on, 1"),
                                 keyParams(w));
        QCOMPARE(states[0][1].toString().trimmed(), QStringLiteral("3"));
        QVERIFY(!states[0][2].isValid());
        for (int i = 1; i < states.size(); ++i)
            QVERIFY(states[i][1].toString().trimmed() != QLatin1String("3") || mainPosts.size() == 1);
        QCOMPARE(rows(database(), QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd") + kOfWorker, keyParams(w))[0][0].toInt(), 4);
        QCOMPARE(rows(database(), QStringLiteral("select list(stan_zapisi) from reg_kadr_rabota") + kOfWorker +
                                      QStringLiteral(" and dic_tip_sumis_id <> 0"),
                      keyParams(w))[0][0].toString(),
                 otherBefore);
    }

    // "Копіювання ОК в інший мед. заклад": a candidate card in the chosen institution with the
    // chosen tabs, without posts.
    void cardCopiedIntoAnotherInstitution()
    {
        const auto found = rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio from reg_kadr_pd where "
            "dic_stan_zapisi_id = 0 order by reg_kadr_pd_id"));
        const TWorkerKey w = keyOf(found[0]);
        const QString fio = found[0][5].toString();
        const auto countIn = [&](const QString& where) {
            return rows(database(), QStringLiteral("select count(*) from reg_kadr_pd where fio = :f and ") + where,
                        {{QStringLiteral("f"), fio}})[0][0].toInt();
        };
        const int elsewhereBefore = countIn(QStringLiteral("dic_stan_zapisi_id = 8"));
        QString target;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            ModalHandlers modals({{QStringLiteral("FCopyPersonnelCardTuning"), [](QWidget* win) {
                                       qobject_cast<QDialog*>(win)->accept();
                                   }},
                                  {QStringLiteral("TargetInstitutionDialog"), [&target](QWidget* win) {
                                       auto* list = win->findChild<QListWidget*>(QStringLiteral("InstitutionList"));
                                       target = list->currentItem()->text();
                                       qobject_cast<QDialog*>(win)->accept();
                                   }}});
            reg->Action(QStringLiteral("N_35z"))->trigger();
            QCOMPARE(modals.seen().size(), 2);
        });
        QVERIFY(!target.isEmpty());
        QCOMPARE(countIn(QStringLiteral("dic_stan_zapisi_id = 8")), elsewhereBefore + 1);
        const auto copy = rows(database(), QStringLiteral(
            "select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k where "
            "k.fio = :f and k.dic_stan_zapisi_id = 8"), {{QStringLiteral("f"), fio}});
        const TWorkerKey c = keyOf(copy.last());
        QVERIFY(c.Institution != w.Institution);
        QCOMPARE(rows(database(), QStringLiteral("select count(*) from reg_kadr_rabota") + kOfWorker, keyParams(c))[0][0].toInt(), 0);
    }

    // "Зіпсувати прізвища" needs a fresh backup first: the demo's user is neither the database's
    // owner nor SYSDBA, so the engine refuses the backup and no surname changes (the backup and
    // the change themselves are tested on the data side, where the user may back up).
    void garblingRefusedWithoutABackup()
    {
        QStringList questions;
        m_program->SetAnswerer([&](const MessageRequest& r) {
            questions << r.text;
            return int(mrYes);
        });
        m_program->ClearMessages();
        const auto before = rows(database(), QStringLiteral("select list(prizvische, '|') from (select prizvische from "
                                                            "reg_kadr_pd order by 1)"))[0][0];
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("кам'"));
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
            QVERIFY(reg->Action(QStringLiteral("N_z"))->isEnabled());
            reg->Action(QStringLiteral("N_z"))->trigger();
        });
        m_program->SetAnswerer({});
        QCOMPARE(questions.size(), 2); // the first question, then the refusal
        QVERIFY2(questions[1].contains(QStringLiteral("Резервну копію бази даних не створено")), qPrintable(questions[1]));
        QCOMPARE(rows(database(), QStringLiteral("select list(prizvische, '|') from (select prizvische from reg_kadr_pd "
                                                 "order by 1)"))[0][0],
                 before);
    }
};

QTEST_MAIN(TstRegisterE2E)
#include "tst_register_e2e.moc"
