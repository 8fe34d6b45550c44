// The personnel register through the program's own start-up on the demo database: opened from the
// main menu, its four views and detail tables against the database, typed texts bound, and the
// commands that change data (delete a card, bring a dismissed worker back, copy a card into
// another institution, garble surnames) checked in the database; the attestation sheet and the
// portfolio printed from the register.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "app/tests/support/ExchangeRows.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/OrderPickers.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/data/SqlText.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/ui/GridRoutines.h"
#include "core/state/RegisterState.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRegister.h"
#include "personnel/cardtabs/PaySummary.h"
#include "personnel/register/PaymentView.h"
#include "core/settings/ProgramTuning.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/card/ui/CardEditor.h"
#include "institutions/dictionaries/Settlements.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/register/ui/PostSelectForm.h"
#include "personnel/ui/PersonnelWindows.h"
#include "service/exchange/DbExport.h"
#include "orders/OrderItem.h"
#include "orders/ui/OrderEditors.h"
#include "shell/widgets/DateEdit.h"
#include "core/db/DataSetModel.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/framework/TableListForm.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "shell/widgets/WaitForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractProxyModel>
#include <QCollator>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <QSplitter>
#include <QTableWidget>
#include <QRadioButton>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QScopeGuard>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {

const QString kOfWorkerRegisterE2e = QStringLiteral(
    " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");

// A role that may look at workers but not change them.
class ViewOnlyRole : public ISecurityRole {
public:
    QString UserName() const override { return QStringLiteral("VIEWER"); }
    void SetUserName(const QString&) override {}
    bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const override
    {
        return area != TSecurityRoleAccess::raWorkers || action == TSecurityAccessAction::saView;
    }
};

// A role that sees workers only in the restricted view.
class RestrictedRole : public ISecurityRole {
public:
    QString UserName() const override { return QStringLiteral("RESTRICTED"); }
    void SetUserName(const QString&) override {}
    bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const override
    {
        return area != TSecurityRoleAccess::raWorkers || action == TSecurityAccessAction::saRestrictedView;
    }
};

// The register's command as its menu bar offers it.
// The register's command a user reaches through its menu or tool bar (null, the test failing,
// when none reaches it).
QAction* menuAction(QWidget* reg, const QString& name)
{
    QString why;
    QAction* a = apptest::ReachAction(reg, name, &why);
    if (!a)
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    return a;
}

// Runs the register's command a user reaches.
void trigger(QWidget* reg, const QString& name)
{
    if (QAction* a = menuAction(reg, name))
        a->trigger();
}

QStringList datasetColumn(db::DataSet& ds, const QString& field)
{
    QStringList out;
    const int f = ds.fieldIndex(field);
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, f).toString();
    return out;
}

} // namespace

// Counts the showings of the program's wait window while installed on the application.
// `onFirstShow` runs when it first shows.
struct WaitSpy : QObject {
    int shown = 0;
    std::function<void()> onFirstShow;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<vc::TWaitForm*>(o) && ++shown == 1 && onFirstShow)
            onFirstShow();
        return false;
    }
};

class TstRegisterE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT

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
        reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
        reg->ChooseInstitutions(-1); // the tree's top: every institution
        reg->KadrFilter();
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram(120));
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
            for (const auto& r : apptest::Rows(database(), QStringLiteral("select fio from reg_kadr_pd k where") + ofInst +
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
                trigger(reg, QLatin1String(v.action));
                QCOMPARE(reg->RegistryView(), v.view);
                QCOMPARE(datasetColumn(reg->ActiveDataSet(), QStringLiteral("FIO")), names);
                QVERIFY(reg->Action(QLatin1String(v.action))->isChecked());
            }
            // by post: one row per occupied post
            trigger(reg, QStringLiteral("SetByPostsViewAction"));
            QStringList posts;
            for (const auto& r : apptest::Rows(database(),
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
            // "Вид працевлашт-ня": "основне місце роботи" is employment type 0
            auto* employment = reg->findChild<QComboBox*>(QStringLiteral("SumisTypeBox"));
            employment->setCurrentIndex(1);
            reg->KadrFilter();
            const int mainPosts = apptest::Rows(database(),
                                       QStringLiteral("select count(*) from reg_kadr_pd k join reg_kadr_rabota r on "
                                                      "r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
                                                      "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
                                                      "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.stan_zapisi = '1' and "
                                                      "r.dic_tip_sumis_id = 0 where") + ofInst,
                                       inst)[0][0].toInt();
            QVERIFY(mainPosts > 0);
            QCOMPARE(reg->ActiveDataSet().recordCount(), mainPosts);
            employment->setCurrentIndex(0);
            trigger(reg, QStringLiteral("N462z"));
            // Climbing the tree from the institution to its region in the full view goes to the
            // short view, which lists the region's workers.
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvFull);
            reg->ChooseInstitutions(scope.region);
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvShort);
            QCOMPARE(reg->ActiveDataSet().recordCount(),
                     apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_stan_zapisi_id = 0 and "
                                                     "dic_oblast_id = :r"),
                          {{QStringLiteral("r"), scope.region}})[0][0].toInt());
            // down again to the institution: the short view stays
            reg->ChooseInstitutions(scope.region, scope.group, scope.territory, scope.institution);
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvShort);
            QCOMPARE(reg->ActiveDataSet().recordCount(), int(names.size()));
            trigger(reg, QStringLiteral("N462z"));
            // the window fits the smallest screen the program supports
            QVERIFY(reg->minimumSizeHint().width() <= 1366);
            QVERIFY(reg->minimumSizeHint().height() <= 768);
        });
    }

    // The view chosen last comes back at the next opening.
    void viewKeptBetweenOpenings()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) { trigger(reg, QStringLiteral("N462_z")); });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvShort);
            QVERIFY(reg->Action(QStringLiteral("N462_z"))->isChecked());
            trigger(reg, QStringLiteral("N462z"));
        });
        withRegister([&](TFormReg_Kadr_PD* reg) { QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvFull); });
    }

    // Other windows open the register on a worker of any status through the windows' table.
    void openedOnAWorker()
    {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd where "
            "dic_stan_zapisi_id = 9 order by nom_ustan desc, reg_kadr_pd_id desc"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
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
            QStringList faults;
            apptest::ModalHandlers modals({{QStringLiteral("TFP2Tuning"), [&faults](QWidget* win) {
                                       QTest::qWait(50); // laid out and placed
                                       faults = test::WindowFitFaults(win);
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            // the card takes seconds to make: the wait window shows meanwhile and is gone after
            WaitSpy waitSpy;
            qApp->installEventFilter(&waitSpy);
            trigger(reg, QStringLiteral("FormaP2"));
            qApp->removeEventFilter(&waitSpy);
            QVERIFY(waitSpy.shown > 0);
            QVERIFY(!TWaitForm::Existing() || !TWaitForm::Existing()->isVisible());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n'))); // the options fit a laptop screen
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

    // "Форма П-1. Наказ про прийняття" and "Форма П-4. Наказ про звільнення" of "Документи": the
    // standard forms of the current worker (DOCX by default) read back against the blanks
    // approved by the order of the State Statistics Committee of 05.12.2008 No 489: the heading
    // lines, the document number and date table, the worker's name and tab number, the dates
    // written as the blank writes them ("05" березня 2024).
    void hiringAndDismissalFormsFromTheRegister_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("postState"); // the main post the form is of
        QTest::newRow("П-1") << "actAccedeOrder" << "Форма П-1. Наказ про прийняття" << "П-1" << "<> '2'";
        QTest::newRow("П-4") << "actDiscardOrder" << "Форма П-4. Наказ про звільнення" << "П-4" << "= '2'";
    }
    void hiringAndDismissalFormsFromTheRegister()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, postState);
        const bool hiring = form == QStringLiteral("П-1");
        // a worker with a main post of that state, its order number and dates
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.prizvische, k.imya, "
            "k.pobatkovi, k.tab_nom, k.prin_nakaz_nom, k.prin_date, k.zviln_nakaz_nom, k.zviln_data, r.nazva_podr "
            "from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
            "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id) "
            "where r.noviy = 'так' and r.stan_zapisi ") + postState + QStringLiteral(
            " and k.prin_date is not null and (k.zviln_data is not null or r.stan_zapisi <> '2') and ") +
            (hiring ? QStringLiteral("k.prin_nakaz_nom") : QStringLiteral("k.zviln_nakaz_nom")) + QStringLiteral(" > '' order by 5"));
        QCOMPARE(found.size(), 1);
        const QVariantList& v = found[0];
        const TWorkerKey w = apptest::WorkerKeyOf(v);
        const QString last = output::lastStoredDocument();
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            QAction* a = menuAction(reg, command);
            QVERIFY(a);
            QCOMPARE(a->text(), caption);
            // in "Документи", between form P-2 and form P-3
            QMenu* documents = nullptr;
            for (QAction* m : reg->findChild<QMenuBar*>()->actions())
                if (m->menu() && m->menu()->actions().contains(a))
                    documents = m->menu();
            QVERIFY(documents);
            QCOMPARE(QString(documents->title()).remove(QLatin1Char('&')), QStringLiteral("Документи"));
            // the form takes seconds to fill: the wait window shows while it is made (before it
            // is stored, not only while the stored file opens) and is gone after
            WaitSpy waitSpy;
            bool storedAtShow = true;
            waitSpy.onFirstShow = [&] { storedAtShow = output::lastStoredDocument() != last; };
            qApp->installEventFilter(&waitSpy);
            a->trigger();
            qApp->removeEventFilter(&waitSpy);
            QVERIFY(waitSpy.shown > 0);
            QVERIFY(!storedAtShow);
            QVERIFY(!TWaitForm::Existing() || !TWaitForm::Existing()->isVisible());
        });
        const QString stored = output::lastStoredDocument();
        QVERIFY(stored != last);
        QVERIFY2(stored.endsWith(QLatin1String(".docx")), qPrintable(stored));
        const test::StoredText doc = test::readDocx(stored);
        // the blank's lines, in its order
        const QStringList lines{QStringLiteral("Код за ДКУД"), QStringLiteral("Типова форма № ") + form,
                                QStringLiteral("ЗАТВЕРДЖЕНО"), QStringLiteral("наказом Держкомстату України"),
                                QStringLiteral("від 05.12.2008 р. № 489"), QStringLiteral("(найменування підприємства, установи, організації)"),
                                QStringLiteral("Ідентифікаційний код ЄДРПОУ"), QStringLiteral("НАКАЗ (РОЗПОРЯДЖЕННЯ)"),
                                hiring ? QStringLiteral("про прийняття на роботу")
                                       : QStringLiteral("про припинення трудового договору (контракту)"),
                                hiring ? QStringLiteral("Прийняти на роботу з") : QStringLiteral("Звільнити"),
                                QStringLiteral("(назва структурного підрозділу)"),
                                QStringLiteral("(назва професії (посади), кваліфікація)"),
                                QStringLiteral("Керівник підприємства (установи, організації)"),
                                QStringLiteral("З наказом (розпорядженням) ознайомлений")};
        qsizetype at = 0;
        for (const QString& line : lines) {
            const qsizetype found = doc.plain.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(line + QStringLiteral(" / ") + doc.plain));
            at = found + line.size();
        }
        // the number and date of the order, then the worker's name and tab number, as tables
        static const char* const months[] = {"січня", "лютого", "березня", "квітня", "травня", "червня",
                                             "липня", "серпня", "вересня", "жовтня", "листопада", "грудня"};
        const auto dateText = [](const QDate& d, bool padded) {
            QString month = QString::fromUtf8(months[d.month() - 1]);
            if (padded)
                month = month.leftJustified(9);
            return QStringLiteral("\"%1\" %2 %3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(month).arg(d.year());
        };
        QVERIFY(doc.tables.size() >= 2);
        QCOMPARE(doc.tables[0].value(0), (QStringList{QStringLiteral("Номер документа"), QStringLiteral("Дата складання")}));
        QCOMPARE(doc.tables[0].value(1).value(0).trimmed(), (hiring ? v[9] : v[11]).toString().trimmed());
        QCOMPARE(doc.tables[1].value(0), (QStringList{QStringLiteral("Прізвище, ім'я, по батькові"), QStringLiteral("Табельний номер")}));
        const QString name = v[5].toString().trimmed() + QLatin1Char(' ') + v[6].toString().trimmed() + QLatin1Char(' ') +
                             v[7].toString().trimmed();
        QCOMPARE(doc.tables[1].value(1).value(0).trimmed(), name);
        QCOMPARE(doc.tables[1].value(1).value(1).trimmed(), v[8].toString().trimmed());
        const QString dated = hiring ? QStringLiteral("Прийняти на роботу з ") + dateText(v[10].toDate(), true)
                                     : QStringLiteral("Звільнити ") + dateText(v[12].toDate(), false);
        QVERIFY2(doc.plain.contains(dated), qPrintable(dated + QStringLiteral(" / ") + doc.plain));
        QVERIFY2(doc.plain.contains(v[13].toString().trimmed()), "the subdivision of the main post");
        QVERIFY2(!doc.plain.contains(QLatin1String("<1")) && !doc.plain.contains(QLatin1String("<PRIZ")), qPrintable(doc.plain));
        // the institution's code on the line the blank keeps for it
        const QString code = apptest::Scalar(database(), QStringLiteral("select kod_edrpou from reg_ustan where dic_oblast_id = :r "
                                                                        "and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                             apptest::InstitutionKeyParams(w.Institution))
                                 .toString()
                                 .trimmed();
        QCOMPARE(code.size(), 8);
        QVERIFY2(doc.plain.contains(QStringLiteral("Ідентифікаційний код ЄДРПОУ ") + code), qPrintable(doc.plain));
        QVERIFY(!doc.plain.contains(QLatin1String("<28>")));
    }

    // "Атестаційний листок" from the register: the dialog of the current worker prints its
    // portfolio and its attestation sheet (DOCX by default) and stays open until closed.
    void attestationSheetFromTheRegister()
    {
        QStringList stored;
        QString surname, title;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
            reg->ActiveDataSet().setCurrentRow(0);
            surname = reg->ActiveDataSet().value(QStringLiteral("PRIZVISCHE")).toString().trimmed();
            apptest::ModalHandlers modals({{QStringLiteral("TfAttestationTuning"), [&](QWidget* win) {
                                       title = win->windowTitle();
                                       QString last = output::lastStoredDocument();
                                       win->findChild<QPushButton*>(QStringLiteral("bPortfolio"))->click();
                                       stored << (output::lastStoredDocument() != last ? output::lastStoredDocument() : QString());
                                       last = output::lastStoredDocument();
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                       stored << (output::lastStoredDocument() != last ? output::lastStoredDocument() : QString());
                                       QVERIFY(win->isVisible());
                                       win->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                                   }}});
            QAction* command = menuAction(reg, QStringLiteral("AttestationList"));
            QVERIFY(command);
            QCOMPARE(command->text(), QStringLiteral("Атестаційний листок"));
            command->trigger();
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TfAttestationTuning")});
        });
        QVERIFY2(title.startsWith(QStringLiteral("Атестаційний лист. ")) && title.contains(surname), qPrintable(title));
        QCOMPARE(stored.size(), 2);
        for (const QString& file : stored) {
            QVERIFY2(file.endsWith(QLatin1String(".docx")), qPrintable(file));
            const test::StoredText doc = test::readDocx(file);
            QString everything = doc.plain;
            for (const auto& t : doc.tables)
                for (const auto& r : t)
                    everything += QLatin1Char('\n') + r.join(QLatin1Char('|'));
            QVERIFY(everything.contains(surname));
            QVERIFY2(!everything.contains(QLatin1String("<worker_")), qPrintable(everything));
        }
        QVERIFY(test::readDocx(stored[0]).plain.contains(QStringLiteral("ОСОБИСТЕ ОСВІТНЄ ПОРТФОЛІО")));
        QVERIFY(test::readDocx(stored[1]).plain.contains(QStringLiteral("АТЕСТАЦІЙНИЙ ЛИСТ")));
    }

    // The detail tables show the current worker's rows as the database holds them, in order.
    void detailTables()
    {
        // the worker with the most kinds of records
        const auto best = apptest::Rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k order by "
            "(select count(*) from reg_kadr_vidp x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id) desc, "
            "(select count(*) from reg_kadr_kval x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id) desc, 5"));
        QCOMPARE(best.size(), 1);
        const TWorkerKey w = apptest::WorkerKeyOf(best[0]);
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
                for (const auto& r : apptest::Rows(database(),
                                          QStringLiteral("select %1 from %2").arg(QLatin1String(d.id), QLatin1String(d.table)) +
                                              kOfWorkerRegisterE2e + QStringLiteral(" order by ") + QLatin1String(d.order),
                                          apptest::WorkerKeyParams(w)))
                    want << r[0].toString();
                QCOMPARE(datasetColumn(reg->DetailDataSet(), QLatin1String(d.id)), want);
                nonEmpty += want.isEmpty() ? 0 : 1;
                QCOMPARE(reg->DetailGrid()->model()->rowCount(), int(want.size()));
            }
            QVERIFY2(nonEmpty >= 5, "the demo worker should have most kinds of records");
            // dismissed posts are drawn pink among all posts
            reg->ShowDetail(TWorkerDetail::AllPosts);
            const QStringList states = datasetColumn(reg->DetailDataSet(), QStringLiteral("STAN_ZAPISI"));
            for (int r = 0; r < states.size(); ++r) {
                const QVariant bg = reg->DetailGrid()->model()->data(reg->DetailGrid()->model()->index(r, 0), Qt::BackgroundRole);
                QCOMPARE(bg.value<QColor>() == QColor(0xFF, 0xD2, 0xD2), states[r].trimmed() == QLatin1String("2"));
            }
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
        const int before = apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_pd"))[0][0].toInt();
        m_program->ClearMessages();
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            auto* surname = reg->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            for (const char* view : {"N462z", "N462_z", "SetPaymentViewAction", "SetByPostsViewAction"}) {
                trigger(reg, QLatin1String(view));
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
            trigger(reg, QStringLiteral("N462z"));
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
        });
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_pd"))[0][0].toInt(), before);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // A filter value no stored text can equal (longer than the column) finds nothing quietly: no
    // error box, the window stays usable and the next run works.
    void filterRunAfterAnError()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->DialogFilter().birthDayFrom = 1;
            reg->DialogFilter().regionName = QString(2000, QLatin1Char('x'));
            m_program->ClearMessages();
            reg->KadrFilter();
            QCOMPARE(reg->ActiveDataSet().recordCount(), 0);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            reg->DialogFilter() = TWorkerListFilter();
            reg->KadrFilter();
            QVERIFY(reg->ActiveDataSet().isOpen());
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
        });
    }

    // "Вилучити": the card and its records leave the database.
    void deleteCard()
    {
        const auto victim = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd where "
            "dic_stan_zapisi_id = 0 order by reg_kadr_pd_id desc"));
        const TWorkerKey w = apptest::WorkerKeyOf(victim[0]);
        const QString fio = apptest::Rows(database(), QStringLiteral("select fio from reg_kadr_pd") + kOfWorkerRegisterE2e,
                                          apptest::WorkerKeyParams(w))[0][0].toString().trimmed();
        QList<MessageRequest> asked;
        m_program->SetAnswerer([&asked](const MessageRequest& r) {
            asked << r;
            return int(mrYes);
        });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            const int before = reg->ActiveDataSet().recordCount();
            trigger(reg, QStringLiteral("DeleteZ"));
            QCOMPARE(reg->ActiveDataSet().recordCount(), before - 1);
            QVERIFY(!reg->LocateWorker(w));
        });
        m_program->SetAnswerer({});
        // the warning names the card, and "Ні" stands ready
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, QStringLiteral("Ви намагаєтесь вилучити особову картку: ") + fio + QStringLiteral("\n") +
                                    QStringLiteral("Ви дійсно бажаєте вилучити цю особову картку?"));
        QCOMPARE(asked[0].kind, TMsgDlgType::mtWarning);
        QCOMPARE(asked[0].defaultButton, TMsgDlgBtn::mbNo);
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_pd") + kOfWorkerRegisterE2e, apptest::WorkerKeyParams(w))[0][0].toInt(), 0);
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_obraz") + kOfWorkerRegisterE2e, apptest::WorkerKeyParams(w))[0][0].toInt(), 0);
    }

    // Each view's grid, chosen from "Вид", titles its columns as the register always has.
    void columnTitlesOfEachView_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("розширений") << QStringLiteral("N462z")
                                    << QStringList{"Таб.№", "Освіта (баз.рівень)", "Посада в шт.розкл.(основна)",
                                                   "Спеціальність осн.", "Тип мед.перс.", "Категорія до:", "Статус"};
        QTest::newRow("скорочений") << QStringLiteral("N462_z") << QStringList{"Домашній тел.", "Статус", "Тип мед.перс."};
        QTest::newRow("з оплатою праці") << QStringLiteral("SetPaymentViewAction") << QStringList{"Термін прац.", "Статус"};
        QTest::newRow("за посадою") << QStringLiteral("SetByPostsViewAction")
                                    << QStringList{"Дата прийому", "Дата звільнення", "Статус посади"};
    }
    void columnTitlesOfEachView()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, titles);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            trigger(reg, view);
            QAbstractItemModel* model = reg->CurrentGrid()->model();
            QStringList shown;
            for (int c = 0; c < model->columnCount(); ++c)
                shown << model->headerData(c, Qt::Horizontal).toString();
            for (const QString& t : titles)
                QVERIFY2(shown.contains(t), qPrintable(t + QStringLiteral(" not in ") + shown.join(u'|')));
            trigger(reg, QStringLiteral("N462z"));
        });
    }

    // "Операції з тимч.відс." on a worker who is not away: a word, and no window.
    void absentOperationsOnlyForTheAbsent()
    {
        const auto present = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd where "
            "dic_stan_zapisi_id = 0 order by reg_kadr_pd_id"));
        const TWorkerKey w = apptest::WorkerKeyOf(present[0]);
        QStringList opened;
        QTimer closer;
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened << d->objectName();
                d->reject();
            }
        });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            m_program->ClearMessages();
            closer.start();
            trigger(reg, QStringLiteral("N157z"));
            closer.stop();
        });
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(u',')));
        QCOMPARE(m_program->Messages().size(), 1);
        QCOMPARE(m_program->Messages()[0].kind, TMsgDlgType::mtInformation);
        QCOMPARE(m_program->Messages()[0].text,
                 QStringLiteral("Операція виконується тільки для тимчасово відсутніх\nпрацівників (декретна відпустка, тощо)"));
    }

    // "Сервіс" of the register: no two entries read the same; the pay commands for the current
    // worker and for every worker of the list say whom they act on.
    void serviceMenuEntriesDistinct()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            auto* bar = reg->findChild<QMenuBar*>();
            QVERIFY(bar);
            QMenu* service = nullptr;
            for (QAction* a : bar->actions())
                if (a->menu() && a->text().remove(QLatin1Char('&')) == QStringLiteral("Сервіс"))
                    service = a->menu();
            QVERIFY(service);
            QStringList texts, pay;
            for (QAction* a : service->actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                const QString text = a->text().remove(QLatin1Char('&'));
                QVERIFY2(!texts.contains(text), qPrintable(text));
                texts << text;
                if (text.contains(QStringLiteral("оплати праці")) && !a->menu())
                    pay << text;
            }
            QCOMPARE(pay, (QStringList{QStringLiteral("Додати записи з оплати праці поточному працівнику"),
                                       QStringLiteral("Закінчити дію оплати праці поточному працівнику"),
                                       QStringLiteral("Додати записи з оплати праці всім працівникам списку"),
                                       QStringLiteral("Закінчити дію оплати праці всім працівникам списку")}));
        });
    }

    // "Вид" / "Показувати в основному вікні": each status lists the workers of that status;
    // "... в додатковому вікні" shows the detail table chosen, the panel switched on.
    void statusAndDetailFromTheViewMenu()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            const TWorkerListScope scope = reg->CurrentScope();
            const QVariantMap inst{{QStringLiteral("r"), scope.region},
                                   {QStringLiteral("g"), scope.group},
                                   {QStringLiteral("t"), scope.territory},
                                   {QStringLiteral("u"), scope.institution}};
            const QString ofInst = QStringLiteral(
                "select count(*) from reg_kadr_pd k where k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t "
                "and k.nom_ustan = :u");
            // "всі кадри": every status the status box offers (0, 1, 4, 5, 6, 8, 9)
            const int all = apptest::Rows(database(), ofInst + QStringLiteral(" and k.dic_stan_zapisi_id in (0, 1, 4, 5, 6, 8, 9)"),
                                          inst)[0][0].toInt();
            const int main = apptest::Rows(database(), ofInst + QStringLiteral(" and k.dic_stan_zapisi_id = 0"), inst)[0][0].toInt();
            QVERIFY(main > 0);
            trigger(reg, QStringLiteral("N166z")); // "всі кадри", the status box's first item
            auto* statusBox = reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
            QVERIFY(statusBox);
            QCOMPARE(statusBox->currentIndex(), 0);
            QVERIFY(reg->ActiveDataSet().recordCount() <= all);
            QVERIFY(reg->ActiveDataSet().recordCount() >= main);
            QVERIFY(reg->Action(QStringLiteral("N166z"))->isChecked());
            QVERIFY(!reg->Action(QStringLiteral("N160z"))->isChecked());
            trigger(reg, QStringLiteral("N160z")); // "основні працівники"
            QCOMPARE(reg->ActiveDataSet().recordCount(), main);
            const QStringList statuses = datasetColumn(reg->ActiveDataSet(), QStringLiteral("DIC_STAN_ZAPISI_ID"));
            QCOMPARE(QSet<QString>(statuses.cbegin(), statuses.cend()), QSet<QString>{QStringLiteral("0")});
            QVERIFY(reg->Action(QStringLiteral("N160z"))->isChecked());
            // with the panel's "авто" off the command still shows the workers it names
            auto* autoBox = reg->findChild<QCheckBox*>(QStringLiteral("CheckBoxAuto"));
            QVERIFY(autoBox);
            const bool autoWas = autoBox->isChecked();
            autoBox->setChecked(false);
            const int dismissed = apptest::Rows(database(), ofInst + QStringLiteral(" and k.dic_stan_zapisi_id = 9"), inst)[0][0].toInt();
            QVERIFY(dismissed > 0);
            trigger(reg, QStringLiteral("N165z")); // "звільнені працівники"
            QCOMPARE(reg->ActiveDataSet().recordCount(), dismissed);
            trigger(reg, QStringLiteral("N160z"));
            QCOMPARE(reg->ActiveDataSet().recordCount(), main);
            autoBox->setChecked(autoWas);
            // the detail panel off, then the vacations from the menu
            auto* detailOn = reg->findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
            auto* detailBox = reg->findChild<QComboBox*>(QStringLiteral("ComboBox4"));
            QVERIFY(detailOn && detailBox);
            detailOn->setChecked(false);
            const int vacations = detailBox->findText(QStringLiteral("Відпустки"));
            QVERIFY(vacations >= 0);
            trigger(reg, QStringLiteral("DetailViewAction%1").arg(vacations));
            QCOMPARE(detailBox->currentIndex(), vacations);
            QVERIFY(detailOn->isChecked());
            QCOMPARE(menuAction(reg, QStringLiteral("DetailViewAction%1").arg(vacations))->text(), QStringLiteral("Відпустки"));
        });
    }

    // "Вид" / "Показувати старі назви населених пунктів": the card shows the settlement of the
    // registration with its former name in brackets, and without it once unticked.
    void oldPlaceNamesInTheCard()
    {
        const auto resident = apptest::Rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.prop_dic_oblast_id, "
            "k.prop_dic_rayon_ustan_id, k.prop_dic_nas_punkt_id from reg_kadr_pd k join dic_nas_punkt n on "
            "n.dic_oblast_id = k.prop_dic_oblast_id and n.dic_rayon_ustan_id = k.prop_dic_rayon_ustan_id and "
            "n.dic_nas_punkt_id = k.prop_dic_nas_punkt_id where k.dic_stan_zapisi_id = 0 order by k.reg_kadr_pd_id"));
        QVERIFY(!resident.isEmpty());
        const TWorkerKey w = apptest::WorkerKeyOf(resident[0]);
        const QVariantMap settlement{{QStringLiteral("o"), resident[0][5]}, {QStringLiteral("d"), resident[0][6]},
                                     {QStringLiteral("s"), resident[0][7]}};
        QVariantMap place = settlement;
        place.insert(QStringLiteral("old"), QStringLiteral("Кирилівка"));
        const auto before = apptest::Rows(database(), QStringLiteral("select nazva_old from dic_nas_punkt where "
                                                                    "dic_oblast_id = :o and dic_rayon_ustan_id = :d and dic_nas_punkt_id = :s"),
                                          settlement);
        // the settlement was renamed: its former name is in the dictionary
        apptest::Exec(database(), QStringLiteral("update dic_nas_punkt set nazva_old = :old where dic_oblast_id = :o and "
                                                "dic_rayon_ustan_id = :d and dic_nas_punkt_id = :s"),
                      place);
        const auto restore = qScopeGuard([&] {
            QVariantMap back = place;
            back.insert(QStringLiteral("old"), before[0][0]);
            apptest::Exec(database(), QStringLiteral("update dic_nas_punkt set nazva_old = :old where dic_oblast_id = :o and "
                                                    "dic_rayon_ustan_id = :d and dic_nas_punkt_id = :s"),
                          back);
        });
        const auto settlementShown = [&](TFormReg_Kadr_PD* reg) {
            QString shown;
            apptest::ModalHandlers modals({{QStringLiteral("TFormReg_Kadr_PDEd"), [&shown](QWidget* win) {
                                       QTest::qWait(50);
                                       for (auto* e : win->findChildren<QLineEdit*>(QStringLiteral("PROP_DIC_NAS_PUNKT_ID")))
                                           if (!e->text().isEmpty())
                                               shown = e->text();
                                       qobject_cast<QDialog*>(win)->reject();
                                   }}});
            trigger(reg, QStringLiteral("EditZ"));
            return shown;
        };
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            QAction* oldNames = menuAction(reg, QStringLiteral("actShowPlaceOldName"));
            QVERIFY(oldNames && oldNames->isCheckable());
            if (oldNames->isChecked())
                oldNames->trigger();
            const QString plain = settlementShown(reg);
            QVERIFY(!plain.isEmpty());
            QVERIFY2(!plain.contains(QStringLiteral("Кирилівка")), qPrintable(plain));
            oldNames->trigger();
            QVERIFY(oldNames->isChecked());
            QVERIFY(reg->LocateWorker(w));
            QCOMPARE(settlementShown(reg), plain + QStringLiteral(" (Кирилівка)"));
            oldNames->trigger(); // as the next tests expect it
        });
    }

    // "Новий" (F7) of the register: the card saved as a candidate stays in sight in the main
    // workers' view the register opens on, and the register stands on it.
    void newCardStaysInSight()
    {
        const QString surname = QStringLiteral("Кам'янчук");
        bool saved = false;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            const int before = reg->ActiveDataSet().recordCount();
            apptest::ModalHandlers modals({{QStringLiteral("TFormReg_Kadr_PDEd"), [&](QWidget* w) {
                auto* card = static_cast<TFormReg_Kadr_PDEd*>(w);
                QWidget* page = card->Page(QStringLiteral("REG_KADR_PD"));
                QVERIFY(page);
                const auto type = [page](const char* name, const QString& text) {
                    auto* e = page->findChild<QLineEdit*>(QString::fromLatin1(name));
                    QVERIFY2(e, name);
                    e->setFocus();
                    e->selectAll();
                    e->insert(text);
                    QMetaObject::invokeMethod(e, "editingFinished");
                };
                type("PRIZVISCHE", surname);
                type("IMYA", QStringLiteral("Мар'яна"));
                type("POBATKOVI", QStringLiteral("Ігорівна"));
                auto* sex = page->findChild<QComboBox*>(QStringLiteral("SEX"));
                QVERIFY(sex);
                sex->setCurrentIndex(sex->findText(QStringLiteral("жіноча")));
                emit sex->activated(sex->currentIndex());
                type("NARODG_DATE", QStringLiteral("14.02.1990"));
                auto* staffType = page->findChild<QComboBox*>(QStringLiteral("DIC_MED_PRAC_ID2"));
                QVERIFY(staffType);
                staffType->setCurrentIndex(staffType->findText(QStringLiteral("молодший медперсонал")));
                emit staffType->activated(staffType->currentIndex());
                type("IDENT_KOD", QStringLiteral("0"));
                // the registration's settlement, the first one the dictionary lists
                auto* pick = page->findChild<QPushButton*>(QStringLiteral("PROP_PICK"));
                QVERIFY(pick);
                QVERIFY(apptest::WithNextWindow([pick] { pick->click(); }, [](QWidget* d) {
                    auto* places = qobject_cast<TFormDic_Nas_Punkt*>(d);
                    QVERIFY(places);
                    QTableView* grid = places->RxDBGrid1();
                    int row = 0;
                    while (row < grid->model()->rowCount() && grid->model()->index(row, 4).data().toString().isEmpty())
                        ++row;
                    QVERIFY(row < grid->model()->rowCount());
                    grid->scrollTo(grid->model()->index(row, 5));
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 5)).center());
                    QVERIFY(apptest::TriggerAction(places, QStringLiteral("SelectZ")));
                }));
                QTest::keyClick(card, Qt::Key_F2);
                saved = !card->isVisible();
                if (!saved)
                    qobject_cast<QDialog*>(card)->done(QDialog::Rejected);
            }}});
            QVERIFY(reg->isVisible());
            apptest::PressKey(reg, Qt::Key_F7);
            QTRY_VERIFY(modals.seen().contains(QStringLiteral("TFormReg_Kadr_PDEd")));
            QVERIFY2(saved, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            db::DataSet& list = reg->ActiveDataSet();
            QCOMPARE(list.recordCount(), before + 1);
            QVERIFY2(list.asString(QStringLiteral("FIO")).startsWith(surname), qPrintable(list.asString(QStringLiteral("FIO"))));
            // the grid shows the row it stands on
            auto* grid = reg->findChild<QTableView*>(QStringLiteral("RxDBGrid1"));
            QVERIFY(grid);
            QCOMPARE(grid->currentIndex().row(), list.currentRow());
        });
        const auto stored = apptest::Rows(database(), QStringLiteral(
            "select dic_stan_zapisi_id from reg_kadr_pd where prizvische = :p"), {{QStringLiteral("p"), surname}});
        QCOMPARE(stored.size(), 1);
        QVERIFY(stored[0][0].toInt() != 0);
    }

    // "Змінити статус прац. – «Звільнений»": the ticked main posts become temporarily vacated and
    // the worker temporarily absent; other posts stay as they were.
    void dismissedWorkerBroughtBack()
    {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k where "
            "k.dic_stan_zapisi_id = 9 and exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and "
            "r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
            "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.dic_tip_sumis_id = 0) order by 5"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        const auto mainPosts = apptest::Rows(database(), QStringLiteral("select reg_kadr_rabota_id from reg_kadr_rabota") + kOfWorkerRegisterE2e +
                                                    QStringLiteral(" and dic_tip_sumis_id = 0 order by priyiom_date_on, 1"),
                                    apptest::WorkerKeyParams(w));
        const QString otherBefore = apptest::Rows(database(), QStringLiteral("select list(stan_zapisi) from reg_kadr_rabota") + kOfWorkerRegisterE2e +
                                                         QStringLiteral(" and dic_tip_sumis_id <> 0"),
                                         apptest::WorkerKeyParams(w))[0][0].toString();
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            QAction* a = menuAction(reg, QStringLiteral("WorkerStatusChangeAction"));
            QVERIFY(a->isEnabled());
            apptest::ModalHandlers modals({{QStringLiteral("TPostSelectForm"), [](QWidget* win) {
                                       auto* picker = qobject_cast<TPostSelectForm*>(win);
                                       picker->SetTicked(0, true); // one ticked post is the choice
                                       picker->Select();
                                   }}});
            a->trigger();
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TPostSelectForm")});
            QVERIFY(reg->LocateWorker(w)); // still listed under its new status
        });
        const auto states = apptest::Rows(database(), QStringLiteral("select reg_kadr_rabota_id, stan_zapisi, priyiom_date_off from "
                                                            "reg_kadr_rabota") + kOfWorkerRegisterE2e +
                                                 QStringLiteral(" and dic_tip_sumis_id = 0 order by priyiom_date_on, 1"),
                                 apptest::WorkerKeyParams(w));
        QCOMPARE(states[0][1].toString().trimmed(), QStringLiteral("3"));
        QVERIFY(!states[0][2].isValid());
        for (int i = 1; i < states.size(); ++i)
            QVERIFY(states[i][1].toString().trimmed() != QLatin1String("3") || mainPosts.size() == 1);
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd") + kOfWorkerRegisterE2e, apptest::WorkerKeyParams(w))[0][0].toInt(), 4);
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select list(stan_zapisi) from reg_kadr_rabota") + kOfWorkerRegisterE2e +
                                      QStringLiteral(" and dic_tip_sumis_id <> 0"),
                      apptest::WorkerKeyParams(w))[0][0].toString(),
                 otherBefore);
    }

    // The commands that change data ask the user's role themselves: a user who may only look at
    // workers is refused, whichever way the command is reached, and nothing changes.
    void commandsCheckTheRole()
    {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd where "
            "dic_stan_zapisi_id = 9 order by reg_kadr_pd_id"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        const QString before = apptest::Rows(database(), QStringLiteral("select count(*) || '/' || (select count(*) from reg_kadr_rabota "
                                                               "where stan_zapisi = '3') from reg_kadr_pd"))[0][0].toString();
        ViewOnlyRole viewer;
        auto previous = currentRoleProvider();
        currentRoleProvider() = [&viewer]() -> const ISecurityRole* { return &viewer; };
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        m_program->ClearMessages();
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            apptest::ModalHandlers modals({{QStringLiteral("TPostSelectForm"), [](QWidget* win) { qobject_cast<QDialog*>(win)->accept(); }},
                                  {QStringLiteral("FCopyPersonnelCardTuning"), [](QWidget* win) { qobject_cast<QDialog*>(win)->accept(); }}});
            reg->DeleteCard();
            reg->ChangeDismissedStatus();
            reg->CopyCardToInstitution();
            reg->CopyCard();
            reg->InstitutionCommand(3);
            QVERIFY(modals.seen().isEmpty()); // refused before any dialog
        });
        currentRoleProvider() = previous;
        m_program->SetAnswerer({});
        int refusals = 0;
        for (const auto& m : m_program->Messages())
            refusals += m.text == NoRightsMessage() ? 1 : 0;
        QCOMPARE(refusals, 5);
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select count(*) || '/' || (select count(*) from reg_kadr_rabota where "
                                                 "stan_zapisi = '3') from reg_kadr_pd"))[0][0].toString(),
                 before);
    }

    // "Посади" opens the posts window of the register's current worker.
    void postsWindowFromTheRegister()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
            QAction* posts = menuAction(reg, QStringLiteral("PostsZ"));
            QVERIFY(posts->isEnabled());
            apptest::ModalHandlers modals({{QStringLiteral("TPostsForm"), [](QWidget* win) { qobject_cast<QDialog*>(win)->reject(); }}});
            posts->trigger();
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TPostsForm")});
        });
    }

    // "Звільнити з роботи" from the register: the worker's dialog, then the worker dismissed in
    // the database and still listed under the new status.
    void workerDismissed()
    {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k where "
            "k.dic_stan_zapisi_id = 0 and exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id "
            "and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
            "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.stan_zapisi = '1') order by k.reg_kadr_pd_id"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->ChooseInstitutions(w.Institution.Region, w.Institution.Group, w.Institution.Territory,
                                    w.Institution.Institution);
            QVERIFY(reg->LocateWorker(w)); // a main worker, listed by default
            apptest::ModalHandlers modals({{QStringLiteral("FormZviln_Dek"), [](QWidget* win) {
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            QVERIFY(reg->Action(QStringLiteral("N143z"))->isEnabled());
            trigger(reg, QStringLiteral("N143z"));
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("FormZviln_Dek")});
            QVERIFY(reg->LocateWorker(w));
            QCOMPARE(reg->ActiveDataSet().value(QStringLiteral("DIC_STAN_ZAPISI_ID")).toInt(), 9);
        });
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd") + kOfWorkerRegisterE2e, apptest::WorkerKeyParams(w))[0][0].toInt(), 9);
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_rabota") + kOfWorkerRegisterE2e +
                                      QStringLiteral(" and stan_zapisi <> '2'"),
                      apptest::WorkerKeyParams(w))[0][0].toInt(),
                 0);
    }

    // "Звільнити з роботи" of a temporarily absent worker for whom another worker stands in: the
    // question names the substitute and what becomes of the post (default No: nothing changes);
    // going on dismisses the worker and makes the substitute's post permanent.
    void absentWorkerDismissalAsksAboutSubstitutes()
    {
        const auto inst = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_kadr_pd where dic_stan_zapisi_id = 0 "
            "order by reg_kadr_pd_id desc"));
        QCOMPARE(inst.size(), 1);
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 2 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.fio from reg_kadr_pd k "
            "where k.dic_stan_zapisi_id = 0 and k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and "
            "k.nom_ustan = :u and exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id "
            "and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
            "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.stan_zapisi = '1') order by k.reg_kadr_pd_id desc"),
            {{QStringLiteral("r"), inst[0][0]}, {QStringLiteral("g"), inst[0][1]}, {QStringLiteral("t"), inst[0][2]},
             {QStringLiteral("u"), inst[0][3]}});
        QCOMPARE(found.size(), 2);
        const TWorkerKey absent = apptest::WorkerKeyOf(found[0]), sub = apptest::WorkerKeyOf(found[1]);
        QVERIFY(absent.Institution == sub.Institution);
        const QString subName = found[1][5].toString().trimmed();
        QVariantMap p = apptest::WorkerKeyParams(absent);
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 4") + kOfWorkerRegisterE2e, p);
        apptest::Exec(database(), QStringLiteral("update reg_kadr_rabota set stan_zapisi = '3'") + kOfWorkerRegisterE2e +
                                      QStringLiteral(" and stan_zapisi = '1'"), p);
        QVariantMap s = apptest::WorkerKeyParams(sub);
        s.insert(QStringLiteral("v"), absent.Worker);
        apptest::Exec(database(), QStringLiteral("update reg_kadr_rabota set za_osn = 'так', postiyno = 'тимчасово', "
                                                 "reg_kadr_pd_id_v = :v, v_dic_oblast_id = dic_oblast_id, v_gruppa = gruppa, "
                                                 "v_territoriy = territoriy, v_nom_ustan = nom_ustan") + kOfWorkerRegisterE2e +
                                      QStringLiteral(" and stan_zapisi = '1'"), s);
        const auto substitutePosts = [&] {
            return apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_rabota") + kOfWorkerRegisterE2e +
                                                 QStringLiteral(" and za_osn = 'так' and stan_zapisi = '1'"),
                                 apptest::WorkerKeyParams(sub))[0][0].toInt();
        };
        QVERIFY(substitutePosts() > 0);
        for (const bool goOn : {false, true}) {
            m_program->ClearMessages();
            m_program->SetAnswerer([goOn](const MessageRequest& r) {
                return r.text.startsWith(QStringLiteral("При звільнені працівника")) ? (goOn ? mrYes : mrNo) : mrOk;
            });
            withRegister([&](TFormReg_Kadr_PD* reg) {
                everyStatusEveryInstitution(reg);
                QVERIFY(reg->LocateWorker(absent));
                apptest::ModalHandlers modals({{QStringLiteral("FormZviln_Dek"), [](QWidget* win) {
                                           win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                       }}});
                trigger(reg, QStringLiteral("N143z"));
                QCOMPARE(modals.seen().size(), goOn ? 1 : 0);
            });
            m_program->SetAnswerer({});
            QString asked;
            for (const apptest::TShownMessage& m : m_program->Messages())
                if (m.text.startsWith(QStringLiteral("При звільнені працівника")))
                    asked = m.text;
            QVERIFY2(asked.contains(QStringLiteral("працівнику ") + subName + QStringLiteral(" буде встановлено постійний термін "
                                                                                             "працевлаштування")),
                     qPrintable(asked));
            QVERIFY(asked.endsWith(QStringLiteral("Продовжити?")));
            const int status = apptest::Rows(database(), QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd") + kOfWorkerRegisterE2e,
                                             apptest::WorkerKeyParams(absent))[0][0].toInt();
            QCOMPARE(status, goOn ? 9 : 4);
            QCOMPARE(substitutePosts() > 0, !goOn);
        }
    }

    // "Копіювання ОК в інший мед. заклад": each institution chosen is confirmed by name; "Так"
    // copies into it (a candidate card with the chosen tabs, without posts) and says so, "Ні"
    // offers the list again, "Скасувати" copies nothing.
    void cardCopiedIntoAnotherInstitution_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("copied");
        QTest::newRow("yes") << QList<int>{int(mrYes)} << true;
        QTest::newRow("no, then yes") << QList<int>{int(mrNo), int(mrYes)} << true;
        QTest::newRow("cancel") << QList<int>{int(mrCancel)} << false;
    }
    void cardCopiedIntoAnotherInstitution()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, copied);
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio from reg_kadr_pd where "
            "dic_stan_zapisi_id = 0 order by reg_kadr_pd_id"));
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        const QString fio = found[0][5].toString();
        const auto countIn = [&](const QString& where) {
            return apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_pd where fio = :f and ") + where,
                        {{QStringLiteral("f"), fio}})[0][0].toInt();
        };
        const int elsewhereBefore = countIn(QStringLiteral("dic_stan_zapisi_id = 8"));
        QStringList targets;
        QVariantList lastKey;
        QStringList asked;
        m_program->ClearMessages();
        m_program->SetAnswerer([&](const MessageRequest& r) {
            if (!r.text.startsWith(QStringLiteral("Ви дійсно бажаєте скопіювати дані в")))
                return int(mrOk);
            asked << r.text;
            return answers.value(asked.size() - 1, int(mrCancel));
        });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            apptest::ModalHandlers modals({{QStringLiteral("FCopyPersonnelCardTuning"), [](QWidget* win) {
                                       qobject_cast<QDialog*>(win)->accept();
                                   }},
                                  {QStringLiteral("TargetInstitutionDialog"), [&targets, &lastKey](QWidget* win) {
                                       auto* list = win->findChild<QListWidget*>(QStringLiteral("InstitutionList"));
                                       // a second offer of the list: another institution
                                       if (!targets.isEmpty() && list->count() > 1)
                                           list->setCurrentRow((list->currentRow() + 1) % list->count());
                                       targets << list->currentItem()->text();
                                       lastKey = list->currentItem()->data(Qt::UserRole).toList();
                                       qobject_cast<QDialog*>(win)->accept();
                                   }}});
            trigger(reg, QStringLiteral("N_35z"));
            QCOMPARE(modals.seen().size(), 1 + answers.size());
        });
        m_program->SetAnswerer({});
        QCOMPARE(targets.size(), answers.size());
        QCOMPARE(asked.size(), answers.size());
        for (int i = 0; i < asked.size(); ++i)
            QCOMPARE(asked[i], QStringLiteral("Ви дійсно бажаєте скопіювати дані в ") + targets[i]);
        bool said = false;
        for (const apptest::TShownMessage& m : m_program->Messages())
            said = said || m.text == QStringLiteral("Копіювання даних успішно завершене!");
        QCOMPARE(said, copied);
        QCOMPARE(countIn(QStringLiteral("dic_stan_zapisi_id = 8")), elsewhereBefore + (copied ? 1 : 0));
        if (!copied)
            return;
        const auto copy = apptest::Rows(database(), QStringLiteral(
            "select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k "
            "where k.fio = :f and k.dic_stan_zapisi_id = 8 order by k.reg_kadr_pd_id"), {{QStringLiteral("f"), fio}});
        const TWorkerKey c = apptest::WorkerKeyOf(copy.last());
        QVERIFY(c.Institution != w.Institution);
        // the institution confirmed last
        QCOMPARE(lastKey.size(), 4);
        QCOMPARE(c.Institution, (TInstitutionKey{lastKey[0].toInt(), lastKey[1].toInt(), lastKey[2].toInt(), lastKey[3].toInt()}));
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select count(*) from reg_kadr_rabota") + kOfWorkerRegisterE2e, apptest::WorkerKeyParams(c))[0][0].toInt(), 0);
    }

    // "Копія" from the register's toolbar: a candidate card in the worker's own institution with the
    // chosen tabs' records (education and posts here), and the copy's card opened.
    void cardCopiedInItsInstitution()
    {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.fio from reg_kadr_pd k "
            "where k.dic_stan_zapisi_id = 0 and exists (select 1 from reg_kadr_obraz o where o.dic_oblast_id = k.dic_oblast_id "
            "and o.gruppa = k.gruppa and o.territoriy = k.territoriy and o.nom_ustan = k.nom_ustan and "
            "o.reg_kadr_pd_id = k.reg_kadr_pd_id) order by k.reg_kadr_pd_id desc"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        const QString fio = found[0][5].toString();
        const auto countOf = [&](const char* table, const TWorkerKey& k) {
            return apptest::Rows(database(), QStringLiteral("select count(*) from %1").arg(QLatin1String(table)) + kOfWorkerRegisterE2e, apptest::WorkerKeyParams(k))[0][0].toInt();
        };
        const int maxBefore = apptest::Rows(database(), QStringLiteral("select max(reg_kadr_pd_id) from reg_kadr_pd where dic_oblast_id = :r "
                                                              "and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                   apptest::InstitutionKeyParams(w.Institution))[0][0]
                                  .toInt();
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            QAction* copy = nullptr;
            for (QAction* a : reg->findChild<QToolBar*>(QStringLiteral("ActionToolBar1"))->actions())
                if (a->objectName() == QLatin1String("CopyZ"))
                    copy = a;
            QVERIFY(copy && copy->isEnabled());
            apptest::ModalHandlers modals({{QStringLiteral("FCopyPersonnelCardTuning"), [](QWidget* win) {
                                       win->findChild<QCheckBox*>(QStringLiteral("cbPost"))->setChecked(true);
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }},
                                  {QStringLiteral("TFormReg_Kadr_PDEd"), [](QWidget* win) { qobject_cast<QDialog*>(win)->reject(); }}});
            copy->trigger();
            QCOMPARE(modals.seen(), (QStringList{QStringLiteral("FCopyPersonnelCardTuning"), QStringLiteral("TFormReg_Kadr_PDEd")}));
            // the copy is listed and current
            QCOMPARE(reg->ActiveDataSet().value(QStringLiteral("REG_KADR_PD_ID")).toInt(), maxBefore + 1);
        });
        const TWorkerKey c{w.Institution, maxBefore + 1};
        const auto copied = apptest::Rows(database(), QStringLiteral("select fio, dic_stan_zapisi_id from reg_kadr_pd") + kOfWorkerRegisterE2e, apptest::WorkerKeyParams(c));
        QCOMPARE(copied.size(), 1);
        QCOMPARE(copied[0][0].toString(), fio);
        QCOMPARE(copied[0][1].toInt(), 8);
        QCOMPARE(countOf("reg_kadr_obraz", c), countOf("reg_kadr_obraz", w));
        QCOMPARE(countOf("reg_kadr_rabota", c), countOf("reg_kadr_rabota", w));
        QCOMPARE(countOf("reg_kadr_vidp", c), 0); // not chosen
    }

    // A click on a column's title sorts the list in memory (a second click turns it round); the
    // current worker stays current.
    void sortedByTitle_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("surname and initials") << "FIO";
        QTest::newRow("birth date") << "NARODG_DATE";
    }
    void sortedByTitle()
    {
        QFETCH(QString, field);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            trigger(reg, QStringLiteral("N462_z"));
            everyStatusEveryInstitution(reg);
            db::DataSet& ds = reg->ActiveDataSet();
            QVERIFY(ds.recordCount() > 3);
            ds.setCurrentRow(2);
            TWorkerKey current;
            QVERIFY(reg->CurrentWorker(&current));
            auto* proxy = qobject_cast<QAbstractProxyModel*>(reg->CurrentGrid()->model());
            auto* model = qobject_cast<db::DataSetModel*>(proxy ? proxy->sourceModel() : reg->CurrentGrid()->model());
            const int column = model->columnOfField(field);
            QVERIFY(column >= 0);
            QHeaderView* header = reg->CurrentGrid()->horizontalHeader();
            const QCollator collator(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
            for (const bool ascending : {true, false}) {
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
                const int f = ds.fieldIndex(field);
                for (int r = 1; r < ds.recordCount(); ++r) {
                    const QVariant a = ds.valueAt(r - 1, f), b = ds.valueAt(r, f);
                    if (!a.isValid() || !b.isValid()) {
                        QVERIFY2(ascending ? !a.isValid() <= !b.isValid() : true, qPrintable(field));
                        continue;
                    }
                    const int order = a.typeId() == QMetaType::QString ? collator.compare(a.toString(), b.toString())
                                                                       : (a.toDate() < b.toDate() ? -1 : a.toDate() > b.toDate());
                    QVERIFY2(ascending ? order <= 0 : order >= 0, qPrintable(a.toString() + QLatin1String(" / ") + b.toString()));
                }
                TWorkerKey now;
                QVERIFY(reg->CurrentWorker(&now));
                QCOMPARE(now.Worker, current.Worker);
                QCOMPARE(now.Institution, current.Institution);
            }
            trigger(reg, QStringLiteral("N462z"));
        });
    }

    // "Експорт списку" from the register's "Документи" menu: the listed workers, their records
    // and the orders behind them written to the file chosen; orders are joined on their whole key,
    // so no order of another institution comes with them.
    void listExported()
    {
        const QString path = QDir(m_home->path()).filePath(QStringLiteral("експорт Кам'янця.7z"));
        QSet<QString> listed;
        TInstitutionKey institution;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0);
            const TWorkerKey first = apptest::WorkerKeyOf(apptest::Rows(database(), QStringLiteral(
                "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k "
                "where exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa "
                "and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id and "
                "r.reg_nakaz_id is not null) order by k.reg_kadr_pd_id"))[0]);
            institution = first.Institution;
            reg->ChooseInstitutions(institution.Region, institution.Group, institution.Territory, institution.Institution);
            reg->SetRegistryView(TWorkerRegistryView::wvPosts);
            db::DataSet& ds = reg->ActiveDataSet();
            QVERIFY(ds.recordCount() > 0);
            QAction* command = menuAction(reg, QStringLiteral("N14_z"));
            QVERIFY(command && command->isEnabled());
            apptest::ModalHandlers modals({{QStringLiteral("TFDbExportConfirmation"), [&path](QWidget* win) {
                                       win->findChild<QLineEdit*>(QStringLiteral("eFilePath"))->setText(path);
                                       win->findChild<QLineEdit*>(QStringLiteral("ePassword"))->setText(QStringLiteral("обмін-1"));
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            command->trigger();
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFDbExportConfirmation")});
            // the posts view went back to the full view, whose workers are exported
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvFull);
            for (int r = 0; r < ds.recordCount(); ++r)
                listed << QStringLiteral("%1/%2").arg(ds.valueAt(r, ds.fieldIndex(QStringLiteral("NOM_USTAN"))).toInt())
                              .arg(ds.valueAt(r, ds.fieldIndex(QStringLiteral("REG_KADR_PD_ID"))).toInt());
        });
        QString error;
        const auto byName = apptest::ExchangeRowsByTable(path, QStringLiteral("обмін-1"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<QString> exported;
        for (const QVariantMap& r : byName.value(QStringLiteral("REG_KADR_PD")))
            exported << r.value(QStringLiteral("NOM_USTAN")).toString() + QLatin1Char('/') + r.value(QStringLiteral("REG_KADR_PD_ID")).toString();
        QCOMPARE(exported, listed);
        // the education of exactly those workers
        QVariantMap inst = apptest::InstitutionKeyParams(institution);
        QSet<QString> education;
        for (const auto& r : apptest::Rows(database(), QStringLiteral("select reg_kadr_pd_id, reg_kadr_obraz_id from reg_kadr_obraz where "
                                                             "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                  inst))
            if (listed.contains(QStringLiteral("%1/%2").arg(institution.Institution).arg(r[0].toInt())))
                education << r[0].toString() + QLatin1Char('/') + r[1].toString();
        QSet<QString> exportedEducation;
        for (const QVariantMap& r : byName.value(QStringLiteral("REG_KADR_OBRAZ")))
            exportedEducation << r.value(QStringLiteral("REG_KADR_PD_ID")).toString() + QLatin1Char('/') +
                                     r.value(QStringLiteral("REG_KADR_OBRAZ_ID")).toString();
        QCOMPARE(exportedEducation, education);
        // orders: those of the listed workers' institution only
        const QList<QVariantMap> orders = byName.value(QStringLiteral("REG_NAKAZ"));
        QVERIFY(!orders.isEmpty());
        for (const QVariantMap& o : orders)
            QCOMPARE(o.value(QStringLiteral("NOM_USTAN")).toInt(), institution.Institution);
        // an independent reading: the orders each listed worker's records name by group and number
        QStringList links;
        for (const char* t : {"reg_kadr_rabota", "reg_kadr_vidp", "reg_kadr_attest", "reg_kadr_prizv", "reg_kadr_trud"})
            links << QStringLiteral("select reg_kadr_pd_id, dic_gr_nakaz_id, reg_nakaz_id from %1 where dic_oblast_id = :r and "
                                    "gruppa = :g and territoriy = :t and nom_ustan = :u and reg_nakaz_id is not null")
                         .arg(QLatin1String(t));
        links << QStringLiteral("select reg_kadr_pd_id, dic_gr_nakaz_id0, reg_nakaz_id0 from reg_kadr_rabota where "
                                "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_nakaz_id0 is not null");
        QSet<QString> named;
        for (const auto& r : apptest::Rows(database(), links.join(QStringLiteral(" union ")), inst))
            if (listed.contains(QStringLiteral("%1/%2").arg(institution.Institution).arg(r[0].toInt())))
                named << r[1].toString() + QLatin1Char('/') + r[2].toString();
        QSet<QString> stored;
        for (const auto& r : apptest::Rows(database(), QStringLiteral("select dic_gr_nakaz_id, reg_nakaz_id from reg_nakaz where "
                                                             "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                  inst))
            stored << r[0].toString() + QLatin1Char('/') + r[1].toString();
        named.intersect(stored);
        QSet<QString> exportedOrders;
        for (const QVariantMap& o : orders)
            exportedOrders << o.value(QStringLiteral("DIC_GR_NAKAZ_ID")).toString() + QLatin1Char('/') +
                                  o.value(QStringLiteral("REG_NAKAZ_ID")).toString();
        QCOMPARE(exportedOrders, named);
    }

    // "Медичний заклад" of the register's "Правка": the tree's institution edited, copied and the
    // copy deleted through the institution register's editor and deletion, the tree following.
    void institutionCommands()
    {
        const auto count = [&] { return apptest::Rows(database(), QStringLiteral("select count(*) from reg_ustan"))[0][0].toInt(); };
        const int before = count();
        const QString name = QStringLiteral("Лікарня Кам'янця-Подільського");
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        test::AnswerTextBoxes([] { return std::optional<QString>(ustan::DeletionCode()); });
        TInstitutionKey edited, copied;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            const TInstitutionKey at = RegisterState::instance().CurrentInstitution;
            reg->ChooseInstitutions(at.Region, at.Group, at.Territory, at.Institution);
            edited = at;
            const auto saveAndClose = [&name](QWidget* win) {
                if (auto* nazva = win->findChild<QLineEdit*>(QStringLiteral("NAZVA")))
                    nazva->setText(name);
                win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                qobject_cast<QDialog*>(win)->reject();
            };
            {
                apptest::ModalHandlers modals({{QStringLiteral("TFormReg_UstanEd"), saveAndClose}});
                menuAction(reg, QStringLiteral("AInstittution_Edit"))->trigger();
                QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFormReg_UstanEd")});
            }
            QCOMPARE(reg->findChild<QTreeWidget*>(QStringLiteral("TreeView1"))->currentItem()->text(0), name);
            {
                apptest::ModalHandlers modals({{QStringLiteral("TFormReg_UstanEd"), [](QWidget* win) {
                                           win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                           qobject_cast<QDialog*>(win)->reject();
                                       }}});
                menuAction(reg, QStringLiteral("AInstittution_Copy"))->trigger();
                QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFormReg_UstanEd")});
            }
            const TWorkerListScope scope = reg->CurrentScope();
            copied = {scope.region, scope.group, scope.territory, scope.institution};
            QVERIFY(copied.Institution >= 0 && copied != edited); // the tree stands on the copy
            QCOMPARE(reg->ActiveDataSet().recordCount(), 0);       // which has no workers
            // the institution table is read again and stands on it too
            QCOMPARE(ustan::RowKey(reg->InstitutionDataSet()), copied);
            QCOMPARE(reg->InstitutionDataSet().recordCount(), before + 1);
        });
        QCOMPARE(count(), before + 1);
        const QVariantMap key = apptest::InstitutionKeyParams(copied);
        const QString ofInstitution = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select nazva from reg_ustan") + ofInstitution, key)[0][0].toString().trimmed(), name);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->ChooseInstitutions(copied.Region, copied.Group, copied.Territory, copied.Institution);
            menuAction(reg, QStringLiteral("AInstitution_Del"))->trigger();
            const TWorkerListScope scope = reg->CurrentScope();
            QVERIFY(scope.institution != copied.Institution || scope.territory != copied.Territory);
        });
        m_program->SetAnswerer({});
        test::AnswerTextBoxes({});
        QCOMPARE(count(), before);
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select count(*) from reg_ustan") + ofInstitution, key)[0][0].toInt(), 0);
    }

    // "Відображати підрозділи": the chosen institution's subdivisions under the tree; a double click
    // lists the workers of that subdivision.
    void subdivisionPanel()
    {
        const auto biggest = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_kadr_pd group by 1, 2, 3, 4 order by count(*) desc"));
        const TInstitutionKey at{biggest[0][0].toInt(), biggest[0][1].toInt(), biggest[0][2].toInt(), biggest[0][3].toInt()};
        int shownHeight = 0;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->ChooseInstitutions(at.Region, at.Group, at.Territory, at.Institution);
            QAction* show = menuAction(reg, QStringLiteral("acViewSubdivisions"));
            QVERIFY(show);
            if (show->isChecked())
                show->trigger();
            show->trigger();
            QVERIFY(reg->SubdivisionGrid()->isVisible());
            db::DataSet& ds = reg->SubdivisionDataSet();
            const QVariantMap key = apptest::InstitutionKeyParams(at);
            const auto expected = apptest::Rows(database(), QStringLiteral(
                "select nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                "order by prioritet, dic_podrazd_id"), key);
            QStringList names;
            for (const auto& r : expected)
                names << r[0].toString();
            QCOMPARE(datasetColumn(ds, QStringLiteral("NAZVA")), names);
            // the codes in their display form
            QAbstractItemModel* shown = reg->SubdivisionGrid()->model();
            for (int r = 0; r < ds.recordCount(); ++r)
                QCOMPARE(shown->index(r, 0).data().toString(),
                         PriorityToDisplay(ds.valueAt(r, ds.fieldIndex(QStringLiteral("PRIORITET"))).toString().trimmed()));
            // the subdivision with the most main workers
            const auto busiest = apptest::Rows(database(), QStringLiteral(
                "select first 1 r.nazva_podr from reg_kadr_rabota r join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id and "
                "k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and "
                "k.reg_kadr_rabota_id = r.reg_kadr_rabota_id and k.reg_kadr_pd_id = r.reg_kadr_pd_id where r.dic_oblast_id = :r "
                "and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u group by r.nazva_podr order by count(*) desc"), key);
            QCOMPARE(busiest.size(), 1);
            const int row = names.indexOf(busiest[0][0].toString().trimmed());
            QVERIFY(row >= 0);
            QTableView* grid = reg->SubdivisionGrid();
            emit grid->doubleClicked(grid->model()->index(row, 1));
            QCOMPARE(reg->findChild<QComboBox*>(QStringLiteral("ComboBox3"))->currentText(), names[row]);
            db::DataSet& list = reg->ActiveDataSet();
            QVERIFY(list.recordCount() > 0);
            for (const QString& podr : datasetColumn(list, QStringLiteral("RABOTA_NAZVA_PODR")))
                QVERIFY2(podr.toUpper().startsWith(names[row].trimmed().toUpper()), qPrintable(podr));
            reg->CancelKadrFilter();
            // the panel's height is kept for the next opening
            auto* left = qobject_cast<QSplitter*>(reg->SubdivisionGrid()->parentWidget());
            const int total = left->sizes().value(0) + left->sizes().value(1);
            left->setSizes({total - total / 3, total / 3});
            shownHeight = reg->SubdivisionGrid()->height();
        });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QVERIFY(reg->SubdivisionGrid()->isVisible()); // still on
            // as it was left (the splitter may give or take the pixel of its rounding)
            QVERIFY2(qAbs(reg->SubdivisionGrid()->height() - shownHeight) <= 2,
                     qPrintable(QStringLiteral("%1 / %2").arg(reg->SubdivisionGrid()->height()).arg(shownHeight)));
            QAction* show = menuAction(reg, QStringLiteral("acViewSubdivisions"));
            show->trigger();
            QVERIFY(!reg->SubdivisionGrid()->isVisible());
        });
        withRegister([&](TFormReg_Kadr_PD* reg) { QVERIFY(!reg->SubdivisionGrid()->isVisible()); });
    }

    // "Медичні заклади:  дерево" / "список": the table lists the tree's institutions in the tree's
    // order; choosing a row lists that institution's workers; the mode comes back at the next
    // opening; "Медичні заклади" hides and shows the whole panel.
    // "Поновлювати кадри автоматично" (menu "Вид"): on, a move in the tree refilters the list;
    // off, the list stays until "Фiльтр" (F12).
    void autoRefreshFromTheViewMenu()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QAction* autoRefresh = menuAction(reg, QStringLiteral("N_34z"));
            QVERIFY(autoRefresh);
            QVERIFY(autoRefresh->isCheckable() && autoRefresh->isChecked());
            QTreeWidget* tree = reg->InstitutionTree();
            QList<QTreeWidgetItem*> leaves;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->data(0, Qt::UserRole + 1).toInt() == 3)
                    leaves << *it;
            QVERIFY(leaves.size() >= 2);
            auto click = [&](QTreeWidgetItem* item) {
                tree->scrollToItem(item);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
                QCOMPARE(tree->currentItem(), item);
            };
            auto listed = [&] { return datasetColumn(reg->ActiveDataSet(), QStringLiteral("REG_KADR_PD_ID")).join(u','); };
            click(leaves[0]);
            const QString first = listed();
            click(leaves[1]);
            const QString second = listed();
            QVERIFY(first != second); // followed the tree
            autoRefresh->trigger();
            const auto restore = qScopeGuard([&] { autoRefresh->setChecked(true); }); // as the next tests expect it
            QVERIFY(!reg->AutoRefresh());
            click(leaves[0]);
            QCOMPARE(listed(), second); // waits
            trigger(reg, QStringLiteral("FilterZ"));
            QCOMPARE(listed(), first);
        });
    }

    void institutionTable()
    {
        const auto busiest = apptest::Rows(database(), QStringLiteral(
            "select first 2 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_kadr_pd where dic_stan_zapisi_id = 0 "
            "group by 1, 2, 3, 4 order by count(*) desc, 1, 2, 3, 4"));
        QVERIFY(!busiest.isEmpty());
        auto keyOfRow = [](db::DataSet& ds, int r) {
            QVariantList k;
            for (const char* f : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
                k << ds.valueAt(r, ds.fieldIndex(QLatin1String(f))).toInt();
            return k;
        };
        auto scopeKey = [](TFormReg_Kadr_PD* reg) {
            const TWorkerListScope s = reg->CurrentScope();
            return QVariantList{s.region, s.group, s.territory, s.institution};
        };
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QAction* tree = menuAction(reg, QStringLiteral("TreeUstanZ"));
            QAction* table = menuAction(reg, QStringLiteral("TableUstanZ"));
            QVERIFY(tree && table);
            QVERIFY(tree->isChecked() && !table->isChecked());
            QVERIFY(reg->InstitutionTree()->isVisible());
            QVERIFY(!reg->InstitutionGrid()->isVisible());
            // the institutions of the tree's leaves, top to bottom
            QList<QVariantList> leaves;
            for (QTreeWidgetItemIterator it(reg->InstitutionTree()); *it; ++it)
                if ((*it)->data(0, Qt::UserRole + 1).toInt() == 3) {
                    QVariantList k;
                    for (const QVariant& v : (*it)->data(0, Qt::UserRole).toList())
                        k << v.toInt();
                    leaves << k;
                }
            QList<QVariantList> all;
            for (const auto& r : apptest::Rows(database(), QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan")))
                all << QVariantList{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
            QVERIFY(all.size() > 1);
            const QVariantList before = scopeKey(reg);

            table->trigger();
            QVERIFY(reg->IsInstitutionTableMode());
            QVERIFY(table->isChecked() && !tree->isChecked());
            QVERIFY(reg->InstitutionGrid()->isVisible());
            QVERIFY(!reg->InstitutionTree()->isVisible());
            db::DataSet& ds = reg->InstitutionDataSet();
            QList<QVariantList> listed;
            for (int r = 0; r < ds.recordCount(); ++r)
                listed << keyOfRow(ds, r);
            QCOMPARE(listed, leaves);
            auto sortedKeys = [](QList<QVariantList> keys) {
                std::sort(keys.begin(), keys.end(), [](const QVariantList& a, const QVariantList& b) {
                    for (int i = 0; i < 4; ++i)
                        if (a[i].toInt() != b[i].toInt())
                            return a[i].toInt() < b[i].toInt();
                    return false;
                });
                return keys;
            };
            QCOMPARE(sortedKeys(listed), sortedKeys(all));
            // the table opens on the institution the tree had
            QCOMPARE(keyOfRow(ds, ds.currentRow()), before);
            QCOMPARE(scopeKey(reg), before);

            // the main workers of an institution, sorted
            auto workersOf = [&](const QVariantList& key) {
                QStringList ids;
                for (const auto& r : apptest::Rows(database(), QStringLiteral(
                         "select reg_kadr_pd_id from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
                         "territoriy = :t and nom_ustan = :u and dic_stan_zapisi_id = 0"),
                                          {{QStringLiteral("r"), key[0]}, {QStringLiteral("g"), key[1]},
                                           {QStringLiteral("t"), key[2]}, {QStringLiteral("u"), key[3]}}))
                    ids << r[0].toString();
                ids.sort();
                return ids;
            };
            auto listedWorkers = [&] {
                QStringList ids = datasetColumn(reg->ActiveDataSet(), QStringLiteral("REG_KADR_PD_ID"));
                ids.sort();
                return ids;
            };
            // a row chosen in the table lists its institution's main workers
            QAbstractItemModel* shown = reg->InstitutionGrid()->model();
            for (const auto& b : busiest) {
                const QVariantList key{b[0].toInt(), b[1].toInt(), b[2].toInt(), b[3].toInt()};
                const int row = listed.indexOf(key);
                QVERIFY(row >= 0);
                reg->InstitutionGrid()->setCurrentIndex(shown->index(row, 0));
                QCOMPARE(ds.currentRow(), row);
                QCOMPARE(scopeKey(reg), key);
                QVERIFY(!workersOf(key).isEmpty());
                QCOMPARE(listedWorkers(), workersOf(key));
                QVERIFY(reg->windowTitle().contains(
                    ds.valueAt(row, ds.fieldIndex(QStringLiteral("POVNA_NAZVA"))).toString()));
            }
            // the institution lines of "Фільтр-умови" narrow the table; its first row is chosen
            const int first = listed.indexOf(QVariantList{busiest[0][0].toInt(), busiest[0][1].toInt(),
                                                          busiest[0][2].toInt(), busiest[0][3].toInt()});
            const QString fullName = ds.valueAt(first, ds.fieldIndex(QStringLiteral("POVNA_NAZVA"))).toString();
            const QString typed = fullName.left(std::max<qsizetype>(3, fullName.size() - 2)).toLower();
            QList<QVariantList> matching;
            for (const auto& r : apptest::Rows(database(), QStringLiteral(
                     "select dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva from reg_ustan")))
                if (r[4].toString().startsWith(typed, Qt::CaseInsensitive))
                    matching << QVariantList{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
            QVERIFY(!matching.isEmpty() && matching.size() < all.size());
            {
                apptest::ModalHandlers modals({{QStringLiteral("TFFilter"), [&typed](QWidget* win) {
                                           win->findChild<QLineEdit*>(QStringLiteral("Edit6"))->setText(typed);
                                           win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                       }}});
                menuAction(reg, QStringLiteral("FilterUmZ"))->trigger();
                QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFFilter")});
            }
            QList<QVariantList> narrowed;
            for (int r = 0; r < ds.recordCount(); ++r)
                narrowed << keyOfRow(ds, r);
            QCOMPARE(sortedKeys(narrowed), sortedKeys(matching));
            QCOMPARE(scopeKey(reg), keyOfRow(ds, ds.currentRow()));
            QCOMPARE(listedWorkers(), workersOf(scopeKey(reg)));
            // and the busiest institution, chosen in the narrowed table, lists its workers
            const int busiestRow = narrowed.indexOf(listed[first]);
            QVERIFY(busiestRow >= 0);
            reg->InstitutionGrid()->setCurrentIndex(shown->index(busiestRow, 0));
            QCOMPARE(scopeKey(reg), listed[first]);
            QVERIFY(!listedWorkers().isEmpty());
            QCOMPARE(listedWorkers(), workersOf(listed[first]));
            // the tree still holds every institution
            int treeLeaves = 0;
            for (QTreeWidgetItemIterator it(reg->InstitutionTree()); *it; ++it)
                treeLeaves += (*it)->data(0, Qt::UserRole + 1).toInt() == 3;
            QCOMPARE(treeLeaves, int(all.size()));
            trigger(reg, QStringLiteral("CancelFilterZ"));
            QCOMPARE(ds.recordCount(), int(all.size()));
            // the window still fits the smallest screen
            QVERIFY(reg->minimumSizeHint().width() <= 1366);
            QVERIFY(reg->minimumSizeHint().height() <= 768);
        });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            // still the table, on the institution the list shows
            QVERIFY(reg->IsInstitutionTableMode());
            QVERIFY(menuAction(reg, QStringLiteral("TableUstanZ"))->isChecked());
            QVERIFY(reg->InstitutionGrid()->isVisible());
            db::DataSet& ds = reg->InstitutionDataSet();
            QCOMPARE(keyOfRow(ds, ds.currentRow()), scopeKey(reg));
            // back to the tree: the same institution stays chosen
            const QVariantList key = scopeKey(reg);
            menuAction(reg, QStringLiteral("TreeUstanZ"))->trigger();
            QVERIFY(!reg->IsInstitutionTableMode());
            QVERIFY(reg->InstitutionTree()->isVisible());
            QCOMPARE(scopeKey(reg), key);
            // "Медичні заклади" hides the panel and shows it again
            QAction* panel = menuAction(reg, QStringLiteral("UstanZ"));
            QVERIFY(panel && panel->isChecked());
            panel->trigger();
            QVERIFY(!reg->InstitutionTree()->isVisible());
            QVERIFY(!reg->Action(QStringLiteral("N_35z"))->isVisible());
            QCOMPARE(scopeKey(reg), key);
        });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QVERIFY(!reg->IsInstitutionTableMode());
            QVERIFY(!reg->InstitutionTree()->isVisible()); // the panel stays hidden
            QAction* panel = menuAction(reg, QStringLiteral("UstanZ"));
            QVERIFY(!panel->isChecked());
            panel->trigger();
            QVERIFY(reg->InstitutionTree()->isVisible());
            QVERIFY(reg->Action(QStringLiteral("N_35z"))->isVisible());
        });
    }

    // Under the lists: "закладів всього: " counts every institution the user sees, whatever the
    // tree stands on; "Перев." runs the register's check ("Перевірка").
    void countersAndCheckButton()
    {
        const int total = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_ustan")).toInt();
        QVERIFY(total > 1);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            const auto first = apptest::Rows(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, "
                                                                        "nom_ustan from reg_ustan order by 1, 2, 3, 4"));
            reg->ChooseInstitutions(first[0][0].toInt(), first[0][1].toInt(), first[0][2].toInt(), first[0][3].toInt());
            auto* all = reg->findChild<QLabel*>(QStringLiteral("StaticText2"));
            QVERIFY(all);
            QVERIFY(all->isVisible());
            QCOMPARE(all->text(), QStringLiteral("закладів всього: %1").arg(total));
            QCOMPARE(reg->findChild<QLabel*>(QStringLiteral("StaticText1"))->text(),
                     QStringLiteral("в таблиці: 1"));
            reg->ChooseInstitutions(-1);
            QCOMPARE(all->text(), QStringLiteral("закладів всього: %1").arg(total));

            auto* check = reg->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
            QVERIFY(check);
            QCOMPARE(check->text(), QStringLiteral("Перев."));
            QVERIFY(check->isVisible() && check->isEnabled());
            apptest::ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"), [](QWidget* win) {
                                       QVERIFY(win->findChild<QCheckBox*>(QStringLiteral("CBPersonnel"))->isChecked());
                                       qobject_cast<QDialog*>(win)->reject();
                                   }}});
            QTest::mouseClick(check, Qt::LeftButton);
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFVerifyRegisters")});
        });
    }

    // The counters under the list: "кадрів:" the rows the list holds (a row per post in the posts
    // view), "в таблиці:" the institutions of the selection in the tree (one institution, or every
    // institution at the tree's top).
    void countersFollowTheTable()
    {
        // the institution of a worker on two posts held
        const auto two = apptest::Rows(database(), QStringLiteral(
            "select first 1 r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, k.prizvische from reg_kadr_rabota r "
            "join reg_kadr_pd k on (k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy = "
            "r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id) where r.stan_zapisi = '1' "
            "group by r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, k.prizvische "
            "having count(*) > 1 order by 1, 2, 3, 4, 5"));
        QCOMPARE(two.size(), 1);
        const QString letters = two[0][4].toString().trimmed().left(2);
        const QVariantMap p{{QStringLiteral("r"), two[0][0]}, {QStringLiteral("g"), two[0][1]}, {QStringLiteral("t"), two[0][2]},
                            {QStringLiteral("u"), two[0][3]}, {QStringLiteral("p"), letters}};
        const QString workers = QStringLiteral(
            " from reg_kadr_pd k where k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u");
        const QString named = QStringLiteral(" and upper(k.prizvische) starting with upper(:p)");
        const QString posts = QStringLiteral(
            " from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
            "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id) where "
            "k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u and r.stan_zapisi = '1'");
        const auto count = [&](const QString& sql) {
            QVariantMap bound = p;
            if (!sql.contains(QLatin1String(":p")))
                bound.remove(QStringLiteral("p"));
            return apptest::Scalar(database(), sql, bound).toInt();
        };
        const int all = count(QStringLiteral("select count(*)") + workers);
        const int byName = count(QStringLiteral("select count(*)") + workers + named);
        const int postRows = count(QStringLiteral("select count(*)") + posts + named);
        const int postWorkers = count(QStringLiteral("select count(distinct k.reg_kadr_pd_id)") + posts + named);
        const int institutions = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_ustan")).toInt();
        QVERIFY(all > byName && byName > 0);
        QVERIFY(postRows > postWorkers && postWorkers > 0);
        QVERIFY(institutions > 1);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            const TWorkerRegistryView was = reg->RegistryView();
            auto* rows = reg->findChild<QLabel*>(QStringLiteral("StaticText1"));
            auto* people = reg->findChild<QLabel*>(QStringLiteral("StaticText15"));
            QVERIFY(rows && people);
            trigger(reg, QStringLiteral("N462_z"));
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // every status
            reg->ChooseInstitutions(two[0][0].toInt(), two[0][1].toInt(), two[0][2].toInt(), two[0][3].toInt());
            reg->KadrFilter();
            QCOMPARE(rows->text(), QStringLiteral("в таблиці: 1"));
            QCOMPARE(people->text(), QStringLiteral("кадрів: %1").arg(all));
            reg->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(letters);
            reg->KadrFilter();
            QCOMPARE(rows->text(), QStringLiteral("в таблиці: 1"));
            QCOMPARE(people->text(), QStringLiteral("кадрів: %1").arg(byName));
            trigger(reg, QStringLiteral("SetByPostsViewAction"));
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvPosts);
            QCOMPARE(rows->text(), QStringLiteral("в таблиці: 1"));
            QCOMPARE(people->text(), QStringLiteral("кадрів: %1").arg(postRows));
            trigger(reg, QStringLiteral("CancelFilterZ"));
            reg->ChooseInstitutions(-1); // the tree's top
            reg->KadrFilter();
            QCOMPARE(rows->text(), QStringLiteral("в таблиці: %1").arg(institutions));
            trigger(reg, QLatin1String(was == TWorkerRegistryView::wvShort     ? "N462_z"
                                       : was == TWorkerRegistryView::wvPayment ? "SetPaymentViewAction"
                                       : was == TWorkerRegistryView::wvFull    ? "N462z"
                                                                               : "SetByPostsViewAction"));
        });
    }

    // "Перевірка" from the register's toolbar runs the coded check of the register (the main menu's
    // window, the personnel register ticked, the register's institution offered): a card with a
    // wrong identification code is in its protocol with the code's text, and its row is coloured as
    // the warning the code is; "Перевірка особової картки" from its menu checks the one card.
    void verificationFromTheRegister()
    {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio from reg_kadr_pd where "
            "dic_stan_zapisi_id = 0 order by reg_kadr_pd_id"));
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        const QString fio = found[0][5].toString().trimmed();
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set ident_kod = :c") + kOfWorkerRegisterE2e,
                      [&] { QVariantMap p = apptest::WorkerKeyParams(w); p.insert(QStringLiteral("c"), QStringLiteral("12345")); return p; }());
        const QString wrongCode = QStringLiteral("Ідентифікаційний код має складатися з 10 цифр");
        const auto protocolOf = [](QWidget* win) {
            QStringList lines;
            auto* grid = win->findChild<QTableWidget*>(QStringLiteral("RxDBGrid1"));
            for (int r = 0; r < grid->rowCount(); ++r)
                lines << grid->item(r, 2)->text() + QLatin1Char('|') + grid->item(r, 5)->text();
            qobject_cast<QDialog*>(win)->reject();
            return lines;
        };
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->ChooseInstitutions(w.Institution.Region, w.Institution.Group, w.Institution.Territory, w.Institution.Institution);
            QVERIFY(reg->LocateWorker(w));
            QAction* verify = nullptr;
            for (QAction* a : reg->findChild<QToolBar*>(QStringLiteral("ActionToolBar1"))->actions())
                if (a->objectName() == QLatin1String("N15_z"))
                    verify = a;
            QVERIFY(verify);
            QStringList lines;
            {
                apptest::ModalHandlers modals({{QStringLiteral("TFVerifyRegisters"), [](QWidget* win) {
                                           QVERIFY(win->findChild<QCheckBox*>(QStringLiteral("CBPersonnel"))->isChecked());
                                           QVERIFY(!win->findChild<QCheckBox*>(QStringLiteral("CBShtat"))->isChecked());
                                           QVERIFY(win->findChild<QRadioButton*>(QStringLiteral("RBCurUstan"))->isEnabled());
                                           QVERIFY(win->findChild<QRadioButton*>(QStringLiteral("RBCurUstan"))->isChecked());
                                           win->findChild<QCheckBox*>(QStringLiteral("CBCheckOnly"))->setChecked(true);
                                           win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                       }},
                                      {QStringLiteral("TFVerifyReport"), [&](QWidget* win) {
                                           auto* grid = win->findChild<QTableWidget*>(QStringLiteral("PersonnelGrid"));
                                           for (int r = 0; r < grid->rowCount(); ++r)
                                               lines << grid->item(r, 2)->text() + QLatin1Char('|') + grid->item(r, 5)->text();
                                           qobject_cast<QDialog*>(win)->reject();
                                       }}});
                verify->trigger();
                QCOMPARE(modals.seen(), (QStringList{QStringLiteral("TFVerifyRegisters"), QStringLiteral("TFVerifyReport")}));
            }
            QVERIFY2(lines.contains(fio + QStringLiteral("|136. Ідентифікаційний номер не відповідає даті народження. "
                                                         "Необхідно перевірити правильність внесення ідентифікаційного "
                                                         "номеру та дати народження працівника")),
                     qPrintable(lines.join(QLatin1Char('\n'))));
            QVERIFY(reg->LocateWorker(w));
            QAbstractItemModel* model = reg->CurrentGrid()->model();
            // (a warning of the coded check: the warnings' colour)
            QCOMPARE(model->index(reg->ActiveDataSet().currentRow(), 0).data(Qt::BackgroundRole).value<QColor>(),
                     QColor(0xFF, 0xA5, 0xFF));
            // the one card: only its own messages
            reg->SetRegistryView(TWorkerRegistryView::wvShort);
            QVERIFY(reg->LocateWorker(w));
            {
                apptest::ModalHandlers modals({{QStringLiteral("TFVerifyProtocol"), [&](QWidget* win) { lines = protocolOf(win); }}});
                menuAction(reg, QStringLiteral("ACheckOnePD_z"))->trigger();
                QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFVerifyProtocol")});
            }
            QVERIFY(lines.contains(fio + QLatin1Char('|') + wrongCode));
            for (const QString& l : lines)
                QVERIFY2(l.startsWith(fio + QLatin1Char('|')), qPrintable(l));
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvShort);
            reg->SetRegistryView(TWorkerRegistryView::wvFull);
        });
    }

    // Picking workers for an order item: Enter on a worker saves the item with the worker's name
    // and closes the window; for several workers of one order the window stays and each pick is
    // saved; the registers, documents and service menus are hidden while picking.
    void pickingForAnOrderItem_data()
    {
        QTest::addColumn<bool>("several");
        QTest::newRow("one worker") << false;
        QTest::newRow("several workers") << true;
    }
    void pickingForAnOrderItem()
    {
        QFETCH(bool, several);
        orders::TWorkerListItem item;
        QList<TWorkerKey> picked;
        QStringList names;
        bool hiddenMenus = false;
        QTimer::singleShot(0, [&] {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(QApplication::activeModalWidget());
            QVERIFY(reg);
            QVERIFY(reg->IsPickMode());
            int shownMenus = 0;
            for (QAction* a : reg->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1"))->actions())
                shownMenus += a->menu() && a->isVisible() ? 1 : 0;
            hiddenMenus = shownMenus == reg->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1"))->actions().size() - 4;
            everyStatusEveryInstitution(reg);
            db::DataSet& ds = reg->ActiveDataSet();
            for (int r = 0; r < (several ? 2 : 1); ++r) {
                ds.setCurrentRow(r + 1);
                TWorkerKey w;
                QVERIFY(reg->CurrentWorker(&w));
                picked << w;
                names << ds.value(QStringLiteral("FIO")).toString().trimmed();
                reg->CurrentGrid()->setFocus();
                QTest::keyClick(reg->CurrentGrid(), Qt::Key_Return);
            }
            if (reg->isVisible())
                reg->reject();
        });
        QVERIFY(PickWorkersForOrderItem(item, several, false, &m_program->MainForm()));
        QVERIFY(hiddenMenus);
        QCOMPARE(item.Saved().size(), picked.size());
        for (int i = 0; i < picked.size(); ++i) {
            QCOMPARE(item.Saved()[i].worker, picked[i]);
            QCOMPARE(item.Saved()[i].text, names[i]);
        }
    }

    // The view with pay from the "Вид" menu: each row's pay from the card's pay summary, the totals
    // of the rows shown, and the page's salary bound narrowing the rows and the totals.
    void paymentView()
    {
        auto previous = PaySummaryFunction();
        // a summary that differs by worker: salary 3000 + id, an increase for even ids
        PaySummaryFunction() = [](db::Database&, const TWorkerKey& w, const QDate&) {
            TPaySummary s;
            s.salary = db::Decimal((3000 + w.Worker) * 100, 2);
            s.increase = db::Decimal(w.Worker % 2 == 0 ? 15050 : 0, 2);
            s.grade = 10 + w.Worker % 3;
            s.category = QStringLiteral("друга");
            return std::optional<TPaySummary>(s);
        };
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            menuAction(reg, QStringLiteral("SetPaymentViewAction"))->trigger();
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvPayment);
            db::DataSet& ds = reg->ActiveDataSet();
            QVERIFY(ds.recordCount() > 2);
            const auto expectedRate = [](int id) { return double(3000 + id) + (id % 2 == 0 ? 150.5 : 0.0); };
            double month = 0;
            for (int r = 0; r < ds.recordCount(); ++r) {
                const int id = ds.valueAt(r, ds.fieldIndex(QStringLiteral("REG_KADR_PD_ID"))).toInt();
                QCOMPARE(ds.valueAt(r, ds.fieldIndex(QStringLiteral("SALARY"))).value<db::Decimal>().toDouble(), double(3000 + id));
                QCOMPARE(ds.valueAt(r, ds.fieldIndex(QStringLiteral("RATE"))).value<db::Decimal>().toDouble(), expectedRate(id));
                QCOMPARE(ds.valueAt(r, ds.fieldIndex(QStringLiteral("WAGEFUND"))).value<db::Decimal>().toDouble(),
                         expectedRate(id) * 12);
                QCOMPARE(ds.valueAt(r, ds.fieldIndex(QStringLiteral("INCREASE"))).isValid(), id % 2 == 0);
                month += expectedRate(id);
            }
            QCOMPARE(reg->findChild<QLabel*>(QStringLiteral("StaticText4"))->text().toDouble(), month);
            // the grid shows the pay in hryvnias and kopecks
            auto* proxy = qobject_cast<QAbstractProxyModel*>(reg->CurrentGrid()->model());
            auto* model = qobject_cast<db::DataSetModel*>(proxy->sourceModel());
            const int rateColumn = model->columnOfField(QStringLiteral("RATE"));
            QVERIFY(rateColumn >= 0);
            QVERIFY(model->index(0, rateColumn).data().toString().contains(QLatin1Char('.')));
            // salary from 3000 + the middle worker's id
            QList<int> ids;
            for (int r = 0; r < ds.recordCount(); ++r)
                ids << ds.valueAt(r, ds.fieldIndex(QStringLiteral("REG_KADR_PD_ID"))).toInt();
            std::sort(ids.begin(), ids.end());
            const int bound = 3000 + ids[ids.size() / 2];
            reg->findChild<QCheckBox*>(QStringLiteral("CheckBoxAuto"))->setChecked(true);
            QTest::keyClicks(reg->findChild<QLineEdit*>(QStringLiteral("Edit12")), QString::number(bound) + QStringLiteral("x"));
            QCOMPARE(reg->findChild<QLineEdit*>(QStringLiteral("Edit12"))->text(), QString::number(bound)); // digits only
            double narrowed = 0;
            int expectedRows = 0;
            for (int id : ids)
                if (3000 + id >= bound) {
                    ++expectedRows;
                    narrowed += expectedRate(id);
                }
            QCOMPARE(ds.recordCount(), expectedRows);
            QCOMPARE(reg->findChild<QLabel*>(QStringLiteral("StaticText4"))->text().toDouble(), narrowed);
            reg->CancelKadrFilter();
            reg->findChild<QCheckBox*>(QStringLiteral("CheckBoxAuto"))->setChecked(false);
            QCOMPARE(ds.recordCount() > expectedRows, true);
            menuAction(reg, QStringLiteral("N462z"))->trigger();
        });
        PaySummaryFunction() = previous;
    }

    // A user who sees workers only in the restricted view exports no list: refused before the
    // export's dialog, no file written.
    void exportRefusedToARestrictedUser()
    {
        RestrictedRole restricted;
        auto previous = currentRoleProvider();
        currentRoleProvider() = [&restricted]() -> const ISecurityRole* { return &restricted; };
        m_program->ClearMessages();
        withRegister([&](TFormReg_Kadr_PD* reg) {
            apptest::ModalHandlers modals({{QStringLiteral("TFDbExportConfirmation"), [](QWidget* win) { qobject_cast<QDialog*>(win)->accept(); }}});
            menuAction(reg, QStringLiteral("N14_z"))->trigger();
            QVERIFY(modals.seen().isEmpty());
            // no view of the list shows birth dates or phones, nor filters on them
            for (const char* view : {"N462z", "N462_z", "SetPaymentViewAction", "SetByPostsViewAction"}) {
                trigger(reg, QLatin1String(view));
                QAbstractItemModel* model = reg->CurrentGrid()->model();
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QString title = model->headerData(c, Qt::Horizontal).toString();
                    QVERIFY2(title != QStringLiteral("Дата народж.") && title != QStringLiteral("Телефон") &&
                                 title != QStringLiteral("Домашній тел.") &&
                                 title != QStringLiteral("Мобільний"),
                             qPrintable(QLatin1String(view) + QStringLiteral(": ") + title));
                }
            }
            trigger(reg, QStringLiteral("N462z"));
            QVERIFY(!reg->findChild<QLineEdit*>(QStringLiteral("Edit2"))->isEnabled());
            QVERIFY(!reg->findChild<QWidget*>(QStringLiteral("DateEdit1"))->isEnabled());
        });
        currentRoleProvider() = previous;
        int refusals = 0;
        for (const auto& m : m_program->Messages())
            refusals += m.text == NoRightsMessage() ? 1 : 0;
        QCOMPARE(refusals, 1);
    }

    // The view with pay as the program sums it up: each row's monthly total and wage fund are the
    // card's pay summary of that worker at the working date; the month's total is their sum.
    void paymentViewFromTheCardSummary()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            const TInstitutionKey at = RegisterState::instance().CurrentInstitution;
            reg->ChooseInstitutions(at.Region, at.Group, at.Territory, at.Institution);
            menuAction(reg, QStringLiteral("SetPaymentViewAction"))->trigger();
            db::DataSet& ds = reg->ActiveDataSet();
            QVERIFY(ds.recordCount() > 0);
            const QDate date = GetSystemDate(database());
            db::Decimal month(0, 2);
            int paid = 0;
            for (int r = 0; r < ds.recordCount(); ++r) {
                const TWorkerKey w = apptest::WorkerKeyOf({ds.valueAt(r, ds.fieldIndex(QStringLiteral("DIC_OBLAST_ID"))),
                                            ds.valueAt(r, ds.fieldIndex(QStringLiteral("GRUPPA"))),
                                            ds.valueAt(r, ds.fieldIndex(QStringLiteral("TERRITORIY"))),
                                            ds.valueAt(r, ds.fieldIndex(QStringLiteral("NOM_USTAN"))),
                                            ds.valueAt(r, ds.fieldIndex(QStringLiteral("REG_KADR_PD_ID")))});
                const cardtabs::TPaySummary s = cardtabs::ReCalcSummary(database(), w, QString(), nullptr, date);
                const QVariant rate = ds.valueAt(r, ds.fieldIndex(QStringLiteral("RATE")));
                if (s.Total().units <= 0) {
                    QVERIFY(!rate.isValid());
                    continue;
                }
                ++paid;
                QCOMPARE(rate.value<db::Decimal>(), s.Total());
                QCOMPARE(ds.valueAt(r, ds.fieldIndex(QStringLiteral("WAGEFUND"))).value<db::Decimal>(), s.WageFund());
                month = db::Decimal(month.units + s.Total().rescaled(2).units, 2);
            }
            QVERIFY(paid > 0); // the demo's workers have pay
            QCOMPARE(reg->findChild<QLabel*>(QStringLiteral("StaticText4"))->text(), TotalText(month));
            menuAction(reg, QStringLiteral("N462z"))->trigger();
        });
    }

    // "Зіпсувати прізвища" needs a fresh backup first: the demo's user is neither the database's
    // owner nor SYSDBA, so the engine refuses the backup and no surname changes (the backup and
    // the change themselves are tested on the data side, where the user may back up).
    // F11 sends the focused grid to the office program: the worker list, or the institutions'
    // table when it has the focus; "Друк" stands in "Документи" and on the tool bar.
    void printKeyExportsTheFocusedGrid()
    {
        QList<QPair<db::DataSet*, QTableView*>> exported;
        const GridExportHandler previous = SetGridExportHandler([&](const TGridExportRequest& r) {
            exported.append({r.dataSet, r.grid});
            return true;
        });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            QString why;
            QVERIFY2(apptest::ReachCommand(reg, {QStringLiteral("Документи"), QStringLiteral("Друк")}, &why), qPrintable(why));
            QVERIFY2(apptest::ReachCommand(reg, {QStringLiteral("Друк")}, &why), qPrintable(why));
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
            reg->CurrentGrid()->setFocus();
            apptest::PressKey(reg, Qt::Key_F11);
            QCOMPARE(exported.size(), 1);
            QCOMPARE(exported[0].first, &reg->ActiveDataSet());
            QCOMPARE(exported[0].second, reg->CurrentGrid());
            trigger(reg, QStringLiteral("TableUstanZ"));
            QTRY_VERIFY(reg->InstitutionGrid()->isVisible());
            reg->InstitutionGrid()->setFocus();
            apptest::PressKey(reg, Qt::Key_F11);
            QCOMPARE(exported.size(), 2);
            QCOMPARE(exported[1].second, reg->InstitutionGrid());
            QVERIFY(exported[1].first && exported[1].first->recordCount() > 0);
            trigger(reg, QStringLiteral("TreeUstanZ"));
        });
        SetGridExportHandler(previous);
    }

    // The register opens where the user left it: the institution, the worker and the detail page
    // (position.ini and the layout file), also after the program starts again.
    void openedWhereTheUserLeftIt()
    {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select dic_oblast_id, gruppa, territoriy, nom_ustan, max(reg_kadr_pd_id) from reg_kadr_pd where dic_stan_zapisi_id = 0 "
            "group by 1, 2, 3, 4 order by 4 desc"));
        QVERIFY(!found.isEmpty());
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        int page = -1;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->ChooseInstitutions(w.Institution.Region, w.Institution.Group, w.Institution.Territory, w.Institution.Institution);
            QVERIFY(reg->LocateWorker(w));
            auto* detail = reg->findChild<QComboBox*>(QStringLiteral("ComboBox4"));
            page = detail->count() - 1;
            detail->setCurrentIndex(page);
        });
        const IniFile position(workFilePath(QStringLiteral("position.ini")));
        QCOMPARE(position.readString(QStringLiteral("LastUstan"), QStringLiteral("nom_u"), QString()),
                 QString::number(w.Institution.Institution));
        QCOMPARE(position.readString(QStringLiteral("LastUstan"), QStringLiteral("reg_kadr_pd_id"), QString()),
                 QString::number(w.Worker));
        withRegister([&](TFormReg_Kadr_PD* reg) {
            const TWorkerListScope scope = reg->CurrentScope();
            QCOMPARE(scope.institution, w.Institution.Institution);
            QCOMPARE(scope.region, w.Institution.Region);
            TWorkerKey current;
            QVERIFY(reg->CurrentWorker(&current));
            QCOMPARE(current, w);
            QCOMPARE(reg->findChild<QComboBox*>(QStringLiteral("ComboBox4"))->currentIndex(), page);
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox4"))->setCurrentIndex(0); // as the other cases expect
        });
    }

    // The filter panel beside the list on the laptop screen: every caption shows whole (it is
    // given at least the width its text asks for) and every date field is at least as wide as it
    // asks to be, in the personnel views and in the payment view; the panel lies inside the window.
    void filterPanelShowsCaptionsAndDatesWhole()
    {
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->resize(std::min(reg->width(), 1366), std::min(reg->height(), 768));
            QApplication::processEvents();
            auto* panel = reg->findChild<QWidget*>(QStringLiteral("Panel6"));
            QVERIFY(panel);
            QVERIFY(panel->isVisible());
            int dates = 0;
            const auto check = [&](const char* view) {
                QApplication::processEvents();
                QStringList faults;
                int labels = 0;
                dates = 0;
                for (QLabel* label : panel->findChildren<QLabel*>()) {
                    if (!label->isVisibleTo(reg) || label->text().isEmpty())
                        continue;
                    ++labels;
                    if (label->width() < label->sizeHint().width())
                        faults << label->text();
                }
                for (TDateEdit* date : panel->findChildren<TDateEdit*>()) {
                    if (!date->isVisibleTo(reg))
                        continue;
                    ++dates;
                    // as wide as it asks, or as the widest date lets it be
                    if (date->width() < std::min(date->sizeHint().width(), date->maximumWidth()))
                        faults << date->objectName();
                }
                QVERIFY2(faults.isEmpty(), qPrintable(QString::fromLatin1(view) + QStringLiteral(": ") + faults.join(u", ")));
                QVERIFY(labels > 0);
                QVERIFY(reg->rect().contains(QRect(panel->mapTo(reg, QPoint(0, 0)), panel->size())));
            };
            const TWorkerRegistryView was = reg->RegistryView();
            trigger(reg, QStringLiteral("N462z"));
            check("Повний список");
            QCOMPARE(dates, 4);
            // the captions that were cut are among those checked
            QStringList captions;
            for (QLabel* label : panel->findChildren<QLabel*>())
                captions << label->text();
            QVERIFY(captions.contains(QStringLiteral("Статус працівника")));
            QVERIFY(captions.contains(QStringLiteral("Домашній телефон")));
            trigger(reg, QStringLiteral("SetPaymentViewAction"));
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvPayment);
            check("Оплата");
            trigger(reg, QLatin1String(was == TWorkerRegistryView::wvShort     ? "N462_z"
                                       : was == TWorkerRegistryView::wvPayment ? "SetPaymentViewAction"
                                       : was == TWorkerRegistryView::wvFull    ? "N462z"
                                                                               : "SetByPostsViewAction"));
        });
    }

    // "Фільтр-умови": the last day of the birth-day range takes the first day when it is empty or
    // before it; a proper range stays.
    void filterDialogDayRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty last day") << "5" << "" << "5";
        QTest::newRow("last day before the first") << "20" << "10" << "20";
        QTest::newRow("a proper range") << "3" << "12" << "12";
    }
    void filterDialogDayRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, kept);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            apptest::ModalHandlers modals({{QStringLiteral("TFFilter"), [&](QWidget* win) {
                                       win->findChild<QLineEdit*>(QStringLiteral("Edit10"))->setText(from);
                                       win->findChild<QLineEdit*>(QStringLiteral("Edit11"))->setText(to);
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            trigger(reg, QStringLiteral("FilterUmZ"));
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFFilter")});
            QCOMPARE(reg->DialogFilter().birthDayFrom, from.toInt());
            QCOMPARE(reg->DialogFilter().birthDayTo, kept.toInt());
            trigger(reg, QStringLiteral("CancelFilterZ"));
            reg->DialogFilter().birthDayFrom = reg->DialogFilter().birthDayTo = 0;
        });
    }

    // "Фільтр-умови" holds the post conditions of the panel too ("Посада в штат.розк.",
    // "Спеціальн. основна", "Категорія до:"): it opens with the panel's values, and what is typed
    // there goes back into the panel and narrows the list.
    void filterDialogPostGroup()
    {
        // a staff post name of a main post in the demo, its first letters typed
        const QString name = apptest::Scalar(database(), QStringLiteral(
            "select first 1 r.nazva_pos_shtat from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id "
            "and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
            "k.reg_kadr_pd_id and r.reg_kadr_rabota_id = k.reg_kadr_rabota_id) where r.nazva_pos_shtat is not null "
            "group by r.nazva_pos_shtat order by count(*) desc")).toString().trimmed();
        QVERIFY(name.size() > 4);
        const QString typed = name.left(5);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            // every institution (the short view), then the full view with its post column
            everyStatusEveryInstitution(reg);
            trigger(reg, QStringLiteral("N462z"));
            QCOMPARE(reg->RegistryView(), TWorkerRegistryView::wvFull);
            const int all = reg->ActiveDataSet().recordCount();
            reg->findChild<TDateEdit*>(QStringLiteral("DateEdit3"))->setDate(QDate(2001, 2, 3));
            QStringList labels;
            apptest::ModalHandlers modals({{QStringLiteral("TFFilter"), [&](QWidget* win) {
                                       for (QLabel* l : win->findChildren<QLabel*>())
                                           labels << l->text();
                                       // the panel's values come in
                                       QCOMPARE(win->findChild<TDateEdit*>(QStringLiteral("DateEdit3"))->date(), QDate(2001, 2, 3));
                                       win->findChild<TDateEdit*>(QStringLiteral("DateEdit3"))->clearDate();
                                       win->findChild<QLineEdit*>(QStringLiteral("Edit8"))->setText(typed);
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            trigger(reg, QStringLiteral("FilterUmZ"));
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFFilter")});
            for (const QString& caption : {QStringLiteral("Посада в штат.розк."), QStringLiteral("Спеціальн. основна"),
                                           QStringLiteral("Категорія до:            з")})
                QVERIFY2(labels.contains(caption), qPrintable(labels.join(u'|')));
            // back in the panel, and the list narrowed to the main posts of that name
            QCOMPARE(reg->findChild<QLineEdit*>(QStringLiteral("Edit8"))->text(), typed);
            QVERIFY(!reg->findChild<TDateEdit*>(QStringLiteral("DateEdit3"))->date().isValid());
            const QStringList posts = datasetColumn(reg->ActiveDataSet(), QStringLiteral("RABOTA_NAZVA_POS_SHTAT"));
            QVERIFY(!posts.isEmpty());
            QVERIFY(posts.size() < all);
            for (const QString& p : posts)
                QVERIFY2(p.trimmed().startsWith(typed, Qt::CaseInsensitive), qPrintable(p));
            trigger(reg, QStringLiteral("CancelFilterZ"));
            QVERIFY(reg->findChild<QLineEdit*>(QStringLiteral("Edit8"))->text().isEmpty());
        });
    }

    // "Фільтр-умови" holds every condition of the panel: the panel's values come in; what is typed
    // there goes back and narrows the list; a region offers its own groups and keeps the
    // territories shut until a group is chosen; "Скасувати фільтр" (F9) empties every condition,
    // puts the status on the list's first item and leaves the detail panel's choice; "Скасувати"
    // changes nothing in the panel.
    void filterDialogHoldsThePanelsConditions()
    {
        const auto region = apptest::Rows(database(), QStringLiteral(
            "select first 1 o.nazva, o.dic_oblast_id from dic_oblast o where exists (select 1 from dic_gruppa g where "
            "g.dic_oblast_id = o.dic_oblast_id) and exists (select 1 from dic_gruppa g where g.dic_oblast_id <> "
            "o.dic_oblast_id) order by o.nazva"));
        QCOMPARE(region.size(), 1);
        QStringList groups;
        for (const auto& r : apptest::Rows(database(), QStringLiteral("select nazva from dic_gruppa where dic_oblast_id = :o "
                                                                     "order by nazva"),
                                           {{QStringLiteral("o"), region[0][1]}}))
            groups << r[0].toString().trimmed();
        // a tab number of the demo, its first characters typed
        const QString tab = apptest::Scalar(database(), QStringLiteral(
            "select first 1 trim(tab_nom) from reg_kadr_pd where tab_nom is not null and char_length(trim(tab_nom)) > 1 "
            "and sex = 'жіноча' order by reg_kadr_pd_id")).toString();
        QVERIFY(!tab.isEmpty());
        const QString typed = tab.left(tab.size() - 1);
        const int expected = apptest::Scalar(database(), QStringLiteral(
            "select count(*) from reg_kadr_pd where upper(tab_nom) starting with upper(:t) and upper(sex) starting with "
            "upper(:s)"), {{QStringLiteral("t"), typed}, {QStringLiteral("s"), QStringLiteral("жіноча")}}).toInt();
        QVERIFY(expected > 0);
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            trigger(reg, QStringLiteral("N462z")); // the full view: a row per worker
            auto* sex = reg->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
            sex->setCurrentIndex(sex->findText(QStringLiteral("жіноча")));
            auto* detailOn = reg->findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
            auto* detail = reg->findChild<QComboBox*>(QStringLiteral("ComboBox4"));
            const bool detailWas = detailOn->isChecked();
            const int detailItem = detail->currentIndex();
            QStringList faults;
            // cancelled: the panel stays as it was
            apptest::ModalHandlers cancelled({{QStringLiteral("TFFilter"), [&](QWidget* win) {
                                          auto* sexThere = win->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
                                          if (!sexThere || sexThere->currentText() != QStringLiteral("жіноча"))
                                              faults << QStringLiteral("the panel's sex did not come in");
                                          if (auto* tabThere = win->findChild<QLineEdit*>(QStringLiteral("Edit4")))
                                              tabThere->setText(QStringLiteral("ніщо"));
                                          else
                                              faults << QStringLiteral("no \"Табельний №\"");
                                          win->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                                      }}});
            trigger(reg, QStringLiteral("FilterUmZ"));
            QCOMPARE(cancelled.seen(), QStringList{QStringLiteral("TFFilter")});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
            QVERIFY(reg->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text().isEmpty());
            cancelled.stop(); // the dialog made again next is the next handlers' to answer

            apptest::ModalHandlers saved({{QStringLiteral("TFFilter"), [&](QWidget* win) {
                                      for (const char* name : {"Edit4", "Edit1", "DateEdit1", "DateEdit2", "ComboBox1", "Edit2",
                                                               "ComboBox2", "CheckBox2", "ComboBox4", "ComboBox15", "Edit10",
                                                               "Edit11", "ComboBox10", "ComboBox11", "Edit7", "Edit8", "Edit9",
                                                               "ComboBox14", "ComboBox12", "DateEdit3", "DateEdit4", "ComboBox3",
                                                               "ComboBox16", "ComboBox13", "ComboBox5", "ComboBox6", "ComboBox7",
                                                               "Edit5", "Edit6", "ComboBox9", "ComboBox8"})
                                          if (!win->findChild<QWidget*>(QLatin1String(name)))
                                              faults << QLatin1String(name);
                                      if (!faults.isEmpty()) {
                                          qobject_cast<QDialog*>(win)->reject();
                                          return;
                                      }
                                      auto* regionBox = win->findChild<QComboBox*>(QStringLiteral("ComboBox5"));
                                      auto* groupBox = win->findChild<QComboBox*>(QStringLiteral("ComboBox6"));
                                      auto* territoryBox = win->findChild<QComboBox*>(QStringLiteral("ComboBox7"));
                                      if (groupBox->isEnabled() || territoryBox->isEnabled())
                                          faults << QStringLiteral("groups or territories open without a region");
                                      regionBox->setCurrentIndex(regionBox->findText(region[0][0].toString().trimmed()));
                                      QStringList offered;
                                      for (int i = 1; i < groupBox->count(); ++i)
                                          offered << groupBox->itemText(i);
                                      if (!groupBox->isEnabled() || offered != groups || territoryBox->isEnabled())
                                          faults << QStringLiteral("groups offered: ") + offered.join(u'|');
                                      regionBox->setCurrentIndex(0);
                                      if (groupBox->isEnabled())
                                          faults << QStringLiteral("groups open after the region was emptied");
                                      win->findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(typed);
                                      win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                  }}});
            trigger(reg, QStringLiteral("FilterUmZ"));
            QCOMPARE(saved.seen(), QStringList{QStringLiteral("TFFilter")});
            saved.stop(); // the dialog made again next is the next handlers' to answer
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
            QCOMPARE(reg->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(), typed);
            QCOMPARE(sex->currentText(), QStringLiteral("жіноча"));
            QCOMPARE(reg->ActiveDataSet().recordCount(), expected);

            apptest::ModalHandlers cleared({{QStringLiteral("TFFilter"), [&](QWidget* win) {
                                        win->findChild<QLineEdit*>(QStringLiteral("Edit9"))->setText(QStringLiteral("лік"));
                                        win->findChild<QPushButton*>(QStringLiteral("SpeedButton8"))->click();
                                        for (const char* name : {"Edit4", "Edit9", "Edit1"})
                                            if (!win->findChild<QLineEdit*>(QLatin1String(name))->text().isEmpty())
                                                faults << QLatin1String(name);
                                        if (win->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex() != 0 ||
                                            win->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->currentIndex() != 0)
                                            faults << QStringLiteral("sex or status not on the first item");
                                        if (win->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->isChecked() != detailWas ||
                                            (detailWas && win->findChild<QComboBox*>(QStringLiteral("ComboBox4"))->currentIndex() !=
                                                              detailItem))
                                            faults << QStringLiteral("the detail panel's choice changed");
                                        win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                    }}});
            trigger(reg, QStringLiteral("FilterUmZ"));
            QCOMPARE(cleared.seen(), QStringList{QStringLiteral("TFFilter")});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
            QVERIFY(reg->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text().isEmpty());
            QCOMPARE(sex->currentIndex(), 0);
            QCOMPARE(detailOn->isChecked(), detailWas);
            QCOMPARE(reg->ActiveDataSet().recordCount(),
                     apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd")).toInt());
            trigger(reg, QStringLiteral("CancelFilterZ"));
        });
    }

    // "Фільтр-умови" with a region and a group chosen and saved: the register goes to an
    // institution of that group (the tree's node and the workers listed are that institution's),
    // and the institution is the program's current one. Chosen and cancelled, the register stays
    // where it was, while the region chosen stays the current institution's region (its group
    // none).
    void filterDialogRegionMovesTheInstitution()
    {
        // an institution to start on, and a group of another region holding institutions
        const auto start = apptest::Rows(database(), QStringLiteral(
            "select first 1 u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, o.nazva from reg_ustan u join dic_oblast o "
            "on o.dic_oblast_id = u.dic_oblast_id order by u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan"));
        QCOMPARE(start.size(), 1);
        const TInstitutionKey from{start[0][0].toInt(), start[0][1].toInt(), start[0][2].toInt(), start[0][3].toInt()};
        const auto other = apptest::Rows(database(), QStringLiteral(
            "select first 1 o.dic_oblast_id, o.nazva, g.dic_gruppa_id, g.nazva from reg_ustan u join dic_oblast o on "
            "o.dic_oblast_id = u.dic_oblast_id join dic_gruppa g on g.dic_oblast_id = u.dic_oblast_id and g.dic_gruppa_id = "
            "u.gruppa where u.dic_oblast_id <> :r order by o.dic_oblast_id, g.dic_gruppa_id"),
            {{QStringLiteral("r"), from.Region}});
        QCOMPARE(other.size(), 1);
        const int region = other[0][0].toInt(), group = other[0][2].toInt();
        const QString regionName = other[0][1].toString().trimmed(), groupName = other[0][3].toString().trimmed();
        const QString fromRegionName = start[0][4].toString().trimmed();
        const auto workersOf = [this](const QVariantList& key) {
            return apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_oblast_id = :r and "
                                                              "gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                   {{QStringLiteral("r"), key[0]}, {QStringLiteral("g"), key[1]}, {QStringLiteral("t"), key[2]},
                                    {QStringLiteral("u"), key[3]}})
                .toInt();
        };
        // a drop-down list chosen as on the keyboard: up to its top, then down to the text
        const auto choose = [](QComboBox* box, const QString& text) {
            box->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < box->count() && box->currentIndex() > 0; ++i)
                QTest::keyClick(box, Qt::Key_Up);
            for (int i = 0; i < box->count() && box->currentText() != text; ++i)
                QTest::keyClick(box, Qt::Key_Down);
            return box->currentText() == text;
        };
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            auto* tree = reg->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
            QVERIFY(tree);
            const QVariantList fromKey{from.Region, from.Group, from.Territory, from.Institution};
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->data(0, Qt::UserRole).toList() == fromKey)
                    tree->setCurrentItem(*it);
            QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toList(), fromKey);
            trigger(reg, QStringLiteral("N462z")); // the full view: a row per worker
            QCOMPARE(reg->ActiveDataSet().recordCount(), workersOf(fromKey));

            QStringList faults;
            apptest::ModalHandlers saved({{QStringLiteral("TFFilter"), [&](QWidget* win) {
                                      auto* regionBox = win->findChild<QComboBox*>(QStringLiteral("ComboBox5"));
                                      auto* groupBox = win->findChild<QComboBox*>(QStringLiteral("ComboBox6"));
                                      if (!choose(regionBox, regionName))
                                          faults << QStringLiteral("no region ") + regionName;
                                      else if (!choose(groupBox, groupName))
                                          faults << QStringLiteral("no group ") + groupName;
                                      win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                  }}});
            trigger(reg, QStringLiteral("FilterUmZ"));
            QCOMPARE(saved.seen(), QStringList{QStringLiteral("TFFilter")});
            saved.stop(); // the dialog made again next is the next handlers' to answer
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
            // an institution of the chosen group, its workers listed
            const QVariantList shown = tree->currentItem()->data(0, Qt::UserRole).toList();
            QCOMPARE(shown.size(), 4);
            QCOMPARE(shown[0].toInt(), region);
            QCOMPARE(shown[1].toInt(), group);
            QVERIFY2(shown[3].toInt() >= 0, qPrintable(tree->currentItem()->text(0)));
            QVERIFY(workersOf(shown) > 0);
            QCOMPARE(reg->ActiveDataSet().recordCount(), workersOf(shown));
            const TInstitutionKey shownKey{shown[0].toInt(), shown[1].toInt(), shown[2].toInt(), shown[3].toInt()};
            QCOMPARE(RegisterState::instance().CurrentInstitution, shownKey);

            // cancelled: the register stays; the region chosen is the current one's, without a group
            apptest::ModalHandlers cancelled({{QStringLiteral("TFFilter"), [&](QWidget* win) {
                                          if (!choose(win->findChild<QComboBox*>(QStringLiteral("ComboBox5")), fromRegionName))
                                              faults << QStringLiteral("no region ") + fromRegionName;
                                          win->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                                      }}});
            trigger(reg, QStringLiteral("FilterUmZ"));
            QCOMPARE(cancelled.seen(), QStringList{QStringLiteral("TFFilter")});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
            QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toList(), shown);
            QCOMPARE(reg->ActiveDataSet().recordCount(), workersOf(shown));
            QCOMPARE(RegisterState::instance().CurrentInstitution.Region, from.Region);
            QCOMPARE(RegisterState::instance().CurrentInstitution.Group, -1);
            trigger(reg, QStringLiteral("CancelFilterZ"));
        });
    }

    // The pickers of "Фільтр-умови": Ctrl+F1 in "Посада в штат.розк." opens the posts dictionary
    // on the typed name and puts the chosen post there (back in the panel it narrows the list);
    // the "..." of "Спеціальн. основна" and of "Тип закл. (повний)" put the chosen speciality and
    // institution type; the status and staff-type pickers stand beside their lists.
    void filterDialogPickers()
    {
        const QString post = apptest::Scalar(database(), QStringLiteral(
            "select first 1 r.nazva_pos_shtat from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id "
            "and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
            "k.reg_kadr_pd_id and r.reg_kadr_rabota_id = k.reg_kadr_rabota_id) join dic_dolgnost d on d.nazva = "
            "r.nazva_pos_shtat group by r.nazva_pos_shtat order by count(*) desc")).toString().trimmed();
        QVERIFY(!post.isEmpty());
        QString picked, speciality, type;
        QStringList faults;
        const auto pickCurrent = [&](QWidget* w, QString* name) {
            auto* list = qobject_cast<TTableListForm*>(w);
            if (!list) {
                faults << QStringLiteral("not a dictionary list: ") + w->objectName();
                return;
            }
            QTRY_VERIFY(list->d_s().isOpen() && list->d_s().recordCount() > 0);
            *name = list->d_s().value(QStringLiteral("NAZVA")).toString().trimmed();
            QString why;
            if (!apptest::TriggerAction(list, QStringLiteral("SelectZ"), &why))
                faults << why;
        };
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            trigger(reg, QStringLiteral("N462z"));
            apptest::ModalHandlers modals({{QStringLiteral("TFFilter"), [&](QWidget* win) {
                                       for (const char* name : {"SpeedButton1", "SpeedButton17", "SpeedButton16",
                                                                "SpeedButtonViewStatus", "SpeedButtonViewMedPrac"}) {
                                           auto* b = win->findChild<QToolButton*>(QLatin1String(name));
                                           if (!b || !b->isVisible() || !b->isEnabled() ||
                                               b->toolTip() != QStringLiteral("Вибрати (Ctrl+F1)"))
                                               faults << QLatin1String(name);
                                       }
                                       if (!faults.isEmpty()) {
                                           qobject_cast<QDialog*>(win)->reject();
                                           return;
                                       }
                                       auto* postEdit = win->findChild<QLineEdit*>(QStringLiteral("Edit8"));
                                       postEdit->setText(post);
                                       postEdit->setFocus();
                                       if (!apptest::WithNextWindow(
                                               [postEdit] { QTest::keyClick(postEdit, Qt::Key_F1, Qt::ControlModifier); },
                                               [&](QWidget* w) { pickCurrent(w, &picked); }))
                                           faults << QStringLiteral("no posts dictionary");
                                       if (postEdit->text() != picked)
                                           faults << QStringLiteral("post: ") + postEdit->text();
                                       auto* specEdit = win->findChild<QLineEdit*>(QStringLiteral("Edit9"));
                                       if (!apptest::WithNextWindow(
                                               [win] { win->findChild<QToolButton*>(QStringLiteral("SpeedButton17"))->click(); },
                                               [&](QWidget* w) { pickCurrent(w, &speciality); }))
                                           faults << QStringLiteral("no speciality dictionary");
                                       if (speciality.isEmpty() || specEdit->text() != speciality)
                                           faults << QStringLiteral("speciality: ") + specEdit->text();
                                       specEdit->clear();
                                       auto* typeBox = win->findChild<QComboBox*>(QStringLiteral("ComboBox9"));
                                       if (!apptest::WithNextWindow(
                                               [win] { win->findChild<QToolButton*>(QStringLiteral("SpeedButton16"))->click(); },
                                               [&](QWidget* w) { pickCurrent(w, &type); }))
                                           faults << QStringLiteral("no institution types");
                                       if (type.isEmpty() || typeBox->currentText() != type)
                                           faults << QStringLiteral("type: ") + typeBox->currentText();
                                       typeBox->setCurrentIndex(0);
                                       typeBox->setEditText(QString());
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            trigger(reg, QStringLiteral("FilterUmZ"));
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("TFFilter")});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
            QVERIFY(!picked.isEmpty());
            QCOMPARE(reg->findChild<QLineEdit*>(QStringLiteral("Edit8"))->text(), picked);
            const int expected = apptest::Scalar(database(), QStringLiteral(
                "select count(*) from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa = "
                "k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id "
                "and r.reg_kadr_rabota_id = k.reg_kadr_rabota_id) where upper(r.nazva_pos_shtat) starting with upper(:p)"),
                {{QStringLiteral("p"), picked}}).toInt();
            QCOMPARE(reg->ActiveDataSet().recordCount(), expected);
            trigger(reg, QStringLiteral("CancelFilterZ"));

            // the panel's own pickers: the same dictionaries beside its fields
            for (const char* name : {"SpeedButton24", "SpeedButton17", "SpeedButtonViewStatus", "SpeedButtonViewMedPrac"}) {
                auto* b = reg->findChild<QToolButton*>(QLatin1String(name));
                QVERIFY2(b && b->isVisible() && b->isEnabled(), name);
            }
            auto* panelSpec = reg->findChild<QLineEdit*>(QStringLiteral("Edit9"));
            panelSpec->setFocus();
            QString chosen;
            QVERIFY(apptest::WithNextWindow([panelSpec] { QTest::keyClick(panelSpec, Qt::Key_F1, Qt::ControlModifier); },
                                            [&](QWidget* w) { pickCurrent(w, &chosen); }));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
            QVERIFY(!chosen.isEmpty());
            QCOMPARE(panelSpec->text(), chosen);
            trigger(reg, QStringLiteral("CancelFilterZ"));

            // "вибрати ..." of the status menu: the status picker on the panel's status; main
            // workers and candidates chosen list those two statuses
            everyStatusEveryInstitution(reg);
            QVERIFY(apptest::WithNextWindow([reg] { trigger(reg, QStringLiteral("N168z")); }, [&](QWidget* w) {
                QCOMPARE(w->objectName(), QStringLiteral("FormSelectViewStatus"));
                auto* all = w->findChild<QCheckBox*>(QStringLiteral("CheckStatus10"));
                QVERIFY(all && all->isChecked());
                all->click();
                w->findChild<QCheckBox*>(QStringLiteral("CheckStatus0"))->click();
                w->findChild<QCheckBox*>(QStringLiteral("CheckStatus8"))->click();
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Button_Ok")), Qt::LeftButton);
            }));
            QCOMPARE(reg->ActiveDataSet().recordCount(),
                     apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_stan_zapisi_id "
                                                                "in (0, 8)")).toInt());
            everyStatusEveryInstitution(reg);
        });
    }

    void garblingRefusedWithoutABackup()
    {
        QStringList questions;
        m_program->SetAnswerer([&](const MessageRequest& r) {
            questions << r.text;
            return int(mrYes);
        });
        m_program->ClearMessages();
        const auto before = apptest::Rows(database(), QStringLiteral("select list(prizvische, '|') from (select prizvische from "
                                                            "reg_kadr_pd order by 1)"))[0][0];
        // the backup cannot be written: a file stands where the archive folder should be
        const QString archive = archiveFolder();
        const QString kept = archive + QStringLiteral(".kept");
        QDir().rename(archive, kept);
        {
            QFile blocker(archive);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const auto restoreArchive = qScopeGuard([&] {
            QFile::remove(archive);
            QDir().rename(kept, archive);
        });
        withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("кам'"));
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->ActiveDataSet().recordCount() > 0);
            QVERIFY(reg->Action(QStringLiteral("N_z"))->isEnabled());
            trigger(reg, QStringLiteral("N_z"));
        });
        m_program->SetAnswerer({});
        QCOMPARE(questions.size(), 2); // the first question, then the refusal
        QVERIFY2(questions[1].contains(QStringLiteral("Резервну копію бази даних не створено")), qPrintable(questions[1]));
        QCOMPARE(apptest::Rows(database(), QStringLiteral("select list(prizvische, '|') from (select prizvische from reg_kadr_pd "
                                                 "order by 1)"))[0][0],
                 before);
    }

    // "Звільнити з роботи" with the order typed by hand: the dialog's "Вид наказа" picks the
    // kind (Ctrl+F1 in its edit opens the kind picker), "Створити" stays disabled, and the post
    // left carries the kind with the typed number and date.
    void dismissalWithTheOrderKind()
    {
        // a working worker with one post not left
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k "
            "where k.dic_stan_zapisi_id = 0 and (select count(*) from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id "
            "and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
            "k.reg_kadr_pd_id and r.stan_zapisi <> '2') = 1 order by 5 desc, 4 desc"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        QString kindShown;
        QStringList pickerSeen;
        bool createEnabled = true;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            apptest::ModalHandlers modals({{QStringLiteral("FormZviln_Dek"), [&](QWidget* win) {
                                       auto* kind = win->findChild<QLineEdit*>(QStringLiteral("Edit__REG_KADR_RABOTA__DIC_TIP_DOGOV_ID0"));
                                       QVERIFY(kind && kind->isReadOnly());
                                       createEnabled = win->findChild<QPushButton*>(QStringLiteral("OrderButton"))->isEnabled();
                                       // the key works in the focused field of the active dialog, as the user
                                       // presses it; a loaded machine may activate the dialog late
                                       QVERIFY(QTest::qWaitForWindowActive(win));
                                       kind->setFocus();
                                       QTRY_VERIFY(kind->hasFocus());
                                       apptest::ModalHandlers picker(
                                           {{QStringLiteral("DicOrderItemsForm"), apptest::ChooseOrderItemKind(1, 3, 1)}});
                                       QTest::keyClick(kind, Qt::Key_F1, Qt::ControlModifier);
                                       pickerSeen = picker.seen();
                                       kindShown = kind->text();
                                       win->findChild<TDateEdit*>(QStringLiteral("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF"))
                                           ->setDate(QDate(2033, 7, 1));
                                       win->findChild<QLineEdit*>(QStringLiteral("Edit__REG_KADR_RABOTA__NAKAZ_NOM0"))->setText(QStringLiteral("77-к"));
                                       win->findChild<TDateEdit*>(QStringLiteral("DateEdit__REG_KADR_RABOTA__NAKAZ_DATA0"))
                                           ->setDate(QDate(2033, 6, 30));
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            trigger(reg, QStringLiteral("N143z"));
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("FormZviln_Dek")});
        });
        QVERIFY(!createEnabled);
        QCOMPARE(pickerSeen, QStringList{QStringLiteral("DicOrderItemsForm")});
        QCOMPARE(kindShown, QStringLiteral("Звільнення за угодою сторін"));
        QVariantMap p = apptest::WorkerKeyParams(w);
        const auto posts = apptest::Rows(database(), QStringLiteral(
            "select stan_zapisi, priyiom_date_off, nakaz_nom0, nakaz_data0, dic_gr_nakaz_id0, dic_gr_pitan_id0, dic_tip_dogov_id0, "
            "reg_nakaz_id0 from reg_kadr_rabota") + kOfWorkerRegisterE2e + QStringLiteral(" and priyiom_date_off = '2033-07-01'"), p);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts[0][0].toString().trimmed(), QStringLiteral("2"));
        QCOMPARE(posts[0][2].toString(), QStringLiteral("77-к"));
        QCOMPARE(posts[0][3].toDate(), QDate(2033, 6, 30));
        QCOMPARE(posts[0][4].toInt(), 1);
        QCOMPARE(posts[0][5].toInt(), 3);
        QCOMPARE(posts[0][6].toInt(), 1);
        QVERIFY(posts[0][7].isNull()); // typed by hand: no item of the register
    }

    // "Запис в труд. кн." of the dismissal dialog: the entry the user writes (and writes again)
    // is the one the dismissal stores, with the dismissal's date; a dialog cancelled after the
    // entry was written leaves neither the entry nor the dismissal.
    void dismissalStoresTheBookEntryAsWritten()
    {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k "
            "where k.dic_stan_zapisi_id = 0 and (select count(*) from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id "
            "and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
            "k.reg_kadr_pd_id and r.stan_zapisi <> '2' and r.noviy = 'так') = 1 order by 5, 4"));
        QCOMPARE(found.size(), 1);
        const TWorkerKey w = apptest::WorkerKeyOf(found[0]);
        const QVariantMap p = apptest::WorkerKeyParams(w);
        const auto entries = [&] {
            return apptest::Rows(database(), QStringLiteral("select trud_date_from, nazva_vidom_rob, nazva_kzot, nakaz_nom, nakaz_date "
                                                            "from reg_kadr_trud") + kOfWorkerRegisterE2e +
                                                 QStringLiteral(" order by reg_kadr_trud_id"), p);
        };
        const auto status = [&] {
            return apptest::Rows(database(), QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd") + kOfWorkerRegisterE2e, p)
                .value(0).value(0).toInt();
        };
        const int before = entries().size();
        const QString first = QStringLiteral("Звільнено з посади за власним бажанням");
        const QString second = QStringLiteral("Звільнено у зв'язку з переїздом до м. Кам'янець-Подільський");
        const QString article = QStringLiteral("ст. 38 КЗпП України");
        // writes the entry in the editor the button opens: `text` typed over what it shows
        const auto writeEntry = [&](QWidget* dialog, const QString& text, QString* shown, QDate* date, QString* number) {
            auto* book = dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
            QVERIFY(book && book->isVisible());
            QCOMPARE(book->text(), QStringLiteral("Запис в труд. кн."));
            apptest::ModalHandlers editor({{QStringLiteral("TFormReg_Kadr_TrudEd"), [&](QWidget* ed) {
                                       auto* body = ed->findChild<QPlainTextEdit*>(QStringLiteral("NAZVA_VIDOM_ROB"));
                                       QVERIFY(body);
                                       *shown = body->toPlainText();
                                       if (date)
                                           *date = ed->findChild<TDateEdit*>(QStringLiteral("TRUD_DATE_FROM"))->date();
                                       if (number)
                                           *number = ed->findChild<QLineEdit*>(QStringLiteral("NAKAZ_NOM"))->text();
                                       body->setPlainText(text);
                                       ed->findChild<QLineEdit*>(QStringLiteral("NAZVA_KZOT"))->setText(article);
                                       ed->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            book->click();
            QCOMPARE(editor.seen(), QStringList{QStringLiteral("TFormReg_Kadr_TrudEd")});
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), text);
        };
        const auto fillDialog = [](QWidget* win, const QDate& date) {
            win->findChild<TDateEdit*>(QStringLiteral("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF"))->setDate(date);
            win->findChild<QLineEdit*>(QStringLiteral("Edit__REG_KADR_RABOTA__NAKAZ_NOM0"))->setText(QStringLiteral("78-к"));
            win->findChild<TDateEdit*>(QStringLiteral("DateEdit__REG_KADR_RABOTA__NAKAZ_DATA0"))->setDate(QDate(2033, 7, 30));
        };
        QString defaultText, shownAgain, entryNumber;
        QDate entryDate;
        withRegister([&](TFormReg_Kadr_PD* reg) {
            everyStatusEveryInstitution(reg);
            QVERIFY(reg->LocateWorker(w));
            // written, then the dialog cancelled
            {
                QString ignored;
                apptest::ModalHandlers modals({{QStringLiteral("FormZviln_Dek"), [&](QWidget* win) {
                                           fillDialog(win, QDate(2033, 8, 1));
                                           writeEntry(win, first, &ignored, nullptr, nullptr);
                                           win->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
                                       }}});
                trigger(reg, QStringLiteral("N143z"));
                QCOMPARE(modals.seen(), QStringList{QStringLiteral("FormZviln_Dek")});
            }
            QCOMPARE(entries().size(), before);
            QCOMPARE(status(), 0);
            // written, written again, the dismissal date moved a day, then OK
            apptest::ModalHandlers modals({{QStringLiteral("FormZviln_Dek"), [&](QWidget* win) {
                                       fillDialog(win, QDate(2033, 8, 1));
                                       writeEntry(win, first, &defaultText, &entryDate, &entryNumber);
                                       writeEntry(win, second, &shownAgain, nullptr, nullptr);
                                       win->findChild<TDateEdit*>(QStringLiteral("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF"))
                                           ->setDate(QDate(2033, 8, 2));
                                       win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                   }}});
            trigger(reg, QStringLiteral("N143z"));
            QCOMPARE(modals.seen(), QStringList{QStringLiteral("FormZviln_Dek")});
        });
        // the first entry is made from the post with the dialog's date and order
        QVERIFY(!defaultText.trimmed().isEmpty());
        QCOMPARE(entryDate, QDate(2033, 8, 1));
        QCOMPARE(entryNumber, QStringLiteral("78-к"));
        QCOMPARE(shownAgain, first);
        QCOMPARE(status(), 9);
        const auto after = entries();
        QCOMPARE(after.size(), before + 1);
        const QVariantList& stored = after.last();
        QCOMPARE(stored[0].toDate(), QDate(2033, 8, 2));
        QCOMPARE(stored[1].toString(), second);
        QCOMPARE(stored[2].toString().trimmed(), article);
        QCOMPARE(stored[3].toString(), QStringLiteral("78-к"));
        QCOMPARE(stored[4].toDate(), QDate(2033, 7, 30));
    }
};

VC_TEST_RUNNER(TstRegisterE2E, test::RunOnLaptopScreen)
#include "tst_register_e2e.moc"
