// The subdivision register window: the two grids and their orders, the filters (typed values are
// parameters: apostrophes match, injections find nothing), the restriction to a passed
// institution, picking and its public fields, the ticks of the multiple pick, the access set-up,
// and the menu copy's register, command and manual entries.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "shell/widgets/HelpWindows.h"

#include <QTextBrowser>
#include "../../shell/tests/ShellTestSupport.h"

#include "core/data/VellData.h"
#include "shell/mainwindow/MainWindow.h"

#include <QDesktopServices>
#include <QUrl>
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/keys/SelectionLists.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "core/ui/SystemDialogs.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "institutions/podrazd/PodrazdMenu.h"
#include "institutions/podrazd/SubdivisionAccess.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/podrazd/SubdivisionTickModel.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/ShellHooks.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/startup/StartUp.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QTemporaryDir>
#include "shell/widgets/TypingPause.h"
#include "institutions/tests/InstitutionDatabase.h"
#include "institutions/tests/InstitutionSql.h"

#include <QTest>

using namespace vc;

// Takes the addresses the program hands to the desktop.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    Q_INVOKABLE void open(const QUrl& url) { urls << url; }
};

class TstPodrazdRegister : public QObject, protected test::InstitutionDatabase {
    Q_OBJECT

    int m_region = 0;

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecNamed(*m_db, sql, params); }
    TInstitutionKey key(int n) const { return {m_region, 1, 1, n}; }
    static QStringList shown(db::DataSet& ds, const char* field) {
        QStringList out;
        for (int r = 0; r < ds.recordCount(); ++r)
            out << ds.valueAt(r, ds.fieldIndex(QLatin1String(field))).toString();
        return out;
    }
    void showWindow(QWidget& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

private slots:
    void initTestCase() {
        QVERIFY(openDatabase());
        m_region = test::FirstRegion(*m_db);
        const QVariantMap k{{"r", m_region}};
        exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) "
             "values (:r, 1, 1, 1, 'Б', 'Бориспільська лікарня')", k);
        exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) "
             "values (:r, 1, 1, 2, 'А', 'Авдіївська лікарня')", k);
        const struct {
            int u, id;
            const char* code;
            const char* name;
            const char* stPol;
            const char* budHoz;
        } rows[] = {{1, 1, "001", "Терапія", "0", "0"},
                    {1, 2, "001.002", "Кабінет Мар'яни", "1", "0"},
                    {1, 3, "002", "Хірургія", "0", "1"},
                    {2, 1, "001", "Поліклініка", "1", "0"}};
        for (const auto& r : rows)
            exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                 "nazva, st_pol, bud_hoz, tervolk_podrazd_id) values (:r, 1, 1, :u, :id, :code, :n, :sp, :bh, :tv)",
                 {{"r", m_region}, {"u", r.u}, {"id", r.id}, {"code", r.code}, {"n", QString::fromUtf8(r.name)},
                  {"sp", r.stPol}, {"bh", r.budHoz}, {"tv", QString("T%1").arg(r.id)}});
        exec("insert into reg_podrazd_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
             "reg_podrazd_sert_id, sert_date_from, sert_date_to, sert_ser, sert_nom, akred_nazva) values "
             "(:r, 1, 1, 1, 3, 1, '2023-05-01', '2028-05-01', 'АБ', '17', 'Обласна комісія')", k);
        InstallShellHooks();
        RegisterState::instance().CurrentInstitution = key(1);
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        m_data.reset();
    }

    // Choosing an institution above lists its subdivisions in code order; the full list orders
    // by the institution's full name first.
    void twoGridsAndOrders() {
        TFormDic_Podrazd w(key(1));
        w.Tag = 0; // every institution listed
        showWindow(w);
        QAbstractItemModelTester tester(w.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(w.pFIBDataSet1().recordCount(), 2);
        QVERIFY(w.InstitutionsShown());
        QCOMPARE(shown(w.d_s(), "PRIORITET"), (QStringList{"001", "001.002", "002"}));
        QCOMPARE(w.RxDBGrid1()->model()->index(1, 2).data().toString(), QString("1.2"));
        QVERIFY(w.pFIBDataSet1().locate(QStringList{"NOM_USTAN"}, QVariantList{2}));
        QCOMPARE(shown(w.d_s(), "NAZVA"), QStringList{"Поліклініка"});
        QCOMPARE(w.findChild<QLineEdit*>("EditUstan")->text(), QString("Авдіївська лікарня"));
        w.ShowInstitutions(false);
        QVERIFY(!w.RxDBGrid2()->isVisible());
        QCOMPARE(shown(w.d_s(), "NAZVA"), (QStringList{"Поліклініка", "Терапія", "Кабінет Мар'яни", "Хірургія"}));
        QVERIFY(w.CountLabel()->text().endsWith(" 4"));
        w.reject();
    }

    void filters_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("name") << "EditNazva" << "хір" << QStringList{"Хірургія"};
        QTest::newRow("apostrophe") << "EditNazva" << "Кабінет Мар'я" << QStringList{"Кабінет Мар'яни"};
        QTest::newRow("injection") << "EditNazva" << "x' or '1'='1" << QStringList{};
        QTest::newRow("code with descendants") << "EditPrioritet" << "1" << QStringList{"Терапія", "Кабінет Мар'яни", "Поліклініка"};
        QTest::newRow("code deeper") << "EditPrioritet" << "1.2" << QStringList{"Кабінет Мар'яни"};
        QTest::newRow("institution") << "EditUstan" << "борисп" << QStringList{"Терапія", "Кабінет Мар'яни", "Хірургія"};
        QTest::newRow("certificate number") << "EditSert" << "АБ1" << QStringList{"Хірургія"};
        QTest::newRow("attestation body") << "EditAkred" << "обласна" << QStringList{"Хірургія"};
        QTest::newRow("kind") << "ComboBoxStPol" << "2" << QStringList{"Поліклініка", "Кабінет Мар'яни"};
        QTest::newRow("financing") << "ComboBoxBudHoz" << "2" << QStringList{"Хірургія"};
        QTest::newRow("certificate dates") << "DateEditFrom" << "01.01.2023" << QStringList{"Хірургія"};
    }
    void filters() {
        QFETCH(QString, widget);
        QFETCH(QString, value);
        QFETCH(QStringList, names);
        TFormDic_Podrazd w;
        w.aNOM_USTAN = 1; // not read from position.ini
        w.aDIC_OBLAST_ID = m_region;
        w.aGRUPPA = 1;
        w.aTERRITORIY = 1;
        showWindow(w);
        w.ShowInstitutions(false);
        if (auto* combo = w.findChild<QComboBox*>(widget)) {
            combo->setCurrentIndex(value.toInt());
        } else {
            w.findChild<QLineEdit*>(widget)->setText(value);
            if (widget == "DateEditFrom")
                w.findChild<QLineEdit*>("DateEditTo")->setText("31.12.2023");
        }
        TTypingPause::FlushAll(); // the typing has paused
        QStringList got = shown(w.d_s(), "NAZVA");
        got.sort();
        names.sort();
        QCOMPARE(got, names);
        w.CancelFilter();
        QCOMPARE(w.d_s().recordCount(), 4);
        w.reject();
    }

    // Tag 1 keeps the lists to the passed institution; picking returns the row's fields.
    void restrictedPick() {
        TFormDic_Podrazd w(key(1));
        w.SetPickerMode(true);
        w.aID = 3;
        showWindow(w);
        QCOMPARE(w.pFIBDataSet1().recordCount(), 1);
        w.ShowInstitutions(false);
        QCOMPARE(w.d_s().recordCount(), 3);
        QCOMPARE(w.d_s().asInt("DIC_PODRAZD_ID"), 3); // positioned on aID
        QVERIFY(w.findChild<QMenu*>("RegisterMenu")->menuAction()->isVisible() == false);
        QTest::keyClick(w.RxDBGrid1(), Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.aID, 3);
        QCOMPARE(w.aPRIORITET, QString("002"));
        QCOMPARE(w.aNazva, QString("Хірургія"));
        QCOMPARE(TInstitutionKey({w.aDIC_OBLAST_ID, w.aGRUPPA, w.aTERRITORIY, w.aNOM_USTAN}), key(1));
        QCOMPARE(w.Tag, 0);
    }

    // Ticking a row fills the three lists and the caller's key list; ticking it again clears
    // them; the title ticks every row.
    void multiSelect() {
        TSelectedSubdivisionList keys;
        TFormDic_Podrazd w(key(1));
        w.IsMultiSelect = true;
        w.Subdivisions = &keys;
        showWindow(w);
        QAbstractItemModelTester tester(w.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!w.RxDBGrid1()->isColumnHidden(0));
        w.ClickTick(2);
        QCOMPARE(w.MultiSelectList, QStringList{"Хірургія"});
        QCOMPARE(w.MultiSelectListPrioritet, QStringList{"3,002"});
        QCOMPARE(w.MultiSelectListTervolkID, QStringList{"3,T3"});
        QCOMPARE(keys.Count(), 1);
        QCOMPARE(w.RxDBGrid1()->model()->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        w.ClickTick(2);
        QVERIFY(w.MultiSelectList.isEmpty() && w.MultiSelectListPrioritet.isEmpty() && keys.Count() == 0);
        w.TickAll(true);
        QVERIFY(w.IsAllSelected());
        QCOMPARE(w.MultiSelectListPrioritet.size(), 3);
        QCOMPARE(keys.Count(), 3);
        w.TickAll(false);
        QVERIFY(w.MultiSelectList.isEmpty() && keys.Count() == 0);
        QVERIFY(w.SelectRecord()); // an empty choice after Yes
    }

    // The access set-up edits the access list; storing it writes the login's rows.
    void accessSetup() {
        TSubdivisionAccess& access = TSubdivisionAccess::GetInstance();
        access.Clear();
        {
            TFormDic_Podrazd w(key(1));
            w.IsSetupAccess = true;
            showWindow(w);
            QVERIFY(!w.Action("NewZ")->isEnabled());
            w.ClickTick(0);
            w.ClickTick(2);
            w.ClickTick(0);
            w.reject();
        }
        QCOMPARE(access.Count(), 1);
        access.Store(*m_db, "planner");
        access.Clear();
        QVERIFY(access.Load(*m_db, "Planner"));
        QCOMPARE(access.Keys(), (QList<TSubdivisionKey>{{key(1), 3}}));
        QVERIFY(access.GetCondition("podr.", "", true).contains("podr.dic_podrazd_id = 3"));
        access.Clear();
        QCOMPARE(access.GetCondition("podr.", "", true), QString(" and (0 = 1) "));
        QCOMPARE(access.GetCondition("podr.", "", false), QString());
    }

    // Registered with the register: the start-up loads a scheduler's list, and the worker
    // picker's condition restricts a scheduler to it (nothing allowed with an empty list).
    void accessHooks() {
        RegisterSubdivisionRegister();
        TSubdivisionAccess& access = TSubdivisionAccess::GetInstance();
        access.Clear();
        access.Add({key(1), 1});
        access.Add({key(2), 1});
        access.Store(*m_db, "SCHEDULER1");
        access.Clear();
        QVERIFY(StartupHooks().loadSubdivisionAccess);
        StartupHooks().loadSubdivisionAccess("scheduler1");
        QCOMPARE(access.Count(), 2);
        const SubdivisionAccessCondition condition = SetSubdivisionAccessCondition({});
        SetSubdivisionAccessCondition(condition);
        QVERIFY(condition);
        auto allowed = [&](const QString& where) {
            db::Transaction tr(*m_db, db::TransactionParams::readOnly());
            db::Query q(*m_db, tr);
            q.prepare("select list(podr.nazva, '|') from dic_podrazd podr where 1 = 1 " + where);
            const QStringList names = q.scalar().toString().split('|', Qt::SkipEmptyParts);
            tr.commit();
            QStringList sorted = names;
            sorted.sort();
            return sorted;
        };
        QCOMPARE(allowed(condition("podr.")), (QStringList{"Поліклініка", "Терапія"}));
        db::ConnectParams params = m_db->params();
        params.role = "scheduler";
        const db::Database schedulerConnection(params);
        access.Clear();
        QCOMPARE(allowed(SubdivisionAccessConditionFor(schedulerConnection, "podr.")), QStringList{});
        QCOMPARE(allowed(condition("podr.")).size(), 4); // other roles: no restriction
    }

    // A click on a column title sorts the subdivisions on it (again: the other way round); the
    // order survives refiltering; the tick column's title ticks and never sorts.
    void titleClickSorts() {
        TFormDic_Podrazd w(key(1));
        w.Tag = 0;
        showWindow(w);
        w.ShowInstitutions(false);
        QHeaderView* header = w.RxDBGrid1()->horizontalHeader();
        const int codeColumn = 2;
        const QPoint title(header->sectionViewportPosition(codeColumn) + 5, header->height() / 2);
        // Twice on "№ підрозділу": by code (then name) downwards.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
        const QStringList descending{"Хірургія", "Кабінет Мар'яни", "Терапія", "Поліклініка"};
        QCOMPARE(shown(w.d_s(), "NAZVA"), descending);
        QCOMPARE(w.RxDBGrid1()->model()->index(0, 3).data().toString(), descending.first());
        w.Filter();
        QCOMPARE(shown(w.d_s(), "NAZVA"), descending);
        w.ClickSubdivisionTitle(codeColumn);
        QCOMPARE(shown(w.d_s(), "NAZVA"), (QStringList{"Поліклініка", "Терапія", "Кабінет Мар'яни", "Хірургія"}));
        // The institutions sort on their own titles.
        w.ShowInstitutions(true);
        w.ClickInstitutionTitle(5); // "Повна назва закладу"
        QCOMPARE(shown(w.pFIBDataSet1(), "POVNA_NAZVA"), (QStringList{"Авдіївська лікарня", "Бориспільська лікарня"}));
        w.ClickInstitutionTitle(5);
        QCOMPARE(shown(w.pFIBDataSet1(), "POVNA_NAZVA"), (QStringList{"Бориспільська лікарня", "Авдіївська лікарня"}));
        w.reject();

        TFormDic_Podrazd picker(key(1));
        picker.IsMultiSelect = true;
        showWindow(picker);
        const QStringList before = shown(picker.d_s(), "NAZVA");
        picker.ClickSubdivisionTitle(0);
        QVERIFY(picker.IsAllSelected());
        QCOMPARE(shown(picker.d_s(), "NAZVA"), before);
        picker.reject();
    }

    // A double click that follows a title click chooses nothing; after a click on a cell it
    // chooses.
    void titleClickLatch() {
        TFormDic_Podrazd w(key(1));
        w.SetPickerMode(true);
        showWindow(w);
        QTableView* grid = w.RxDBGrid1();
        const QModelIndex cell = grid->model()->index(1, 3);
        w.ClickSubdivisionTitle(2);
        emit grid->doubleClicked(cell);
        QVERIFY(w.isVisible());
        QCOMPARE(w.aID, -1);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        emit grid->doubleClicked(cell);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(w.aID > 0);
    }

    // While the universal report's window exists the register is a picker: "Вибрати" shown,
    // the row changes disabled.
    void universalReportWindow_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("no report window") << false;
        QTest::newRow("report window") << true;
    }
    void universalReportWindow() {
        QFETCH(bool, exists);
        SetUniversalReportWindowQuery([exists] { return exists; });
        TFormDic_Podrazd w(key(1));
        showWindow(w);
        SetUniversalReportWindowQuery({});
        QCOMPARE(w.Action("SelectZ")->isVisible(), exists);
        for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
            QVERIFY2(w.Action(name)->isEnabled() == !exists, name);
        w.reject();
    }

    // The display mode, the two view switches and "авто" are kept in VellumCare.ini under the
    // window's name and come back at the next opening.
    void layoutKept() {
        const QString file = workFilePath(QStringLiteral("VellumCare.ini"));
        QFile::remove(file);
        {
            TFormDic_Podrazd w(key(1));
            showWindow(w);
            w.ShowInstitutions(false);
            w.Action("VidPanelZ")->setChecked(false);
            w.reject();
        }
        {
            IniFile ini(file);
            const QString section = QStringLiteral("TFormDic_Podrazd");
            QCOMPARE(ini.readString(section, "CheckBox19.Checked"), QString("0"));
            QCOMPARE(ini.readString(section, "VidPanelZ.Checked"), QString("0"));
            QCOMPARE(ini.readString(section, "VidFilterZ.Checked"), QString("1"));
            QCOMPARE(ini.readString(section, "CheckBoxAuto.Checked"), QString("1"));
            QVERIFY(ini.valueExists(section, "RxDBGrid2.Height"));
        }
        {
            TFormDic_Podrazd w(key(1));
            showWindow(w);
            QVERIFY(!w.InstitutionsShown());
            QVERIFY(w.Action("ZaklZ")->isChecked());
            QVERIFY(!w.findChild<QToolBar*>("ActionToolBar1")->isVisible());
            QCOMPARE(w.d_s().recordCount(), 3); // Tag 1: the passed institution's subdivisions
            w.reject();
        }
        QFile::remove(file);
    }

    void menuCommands_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("registerCode");
        QTest::addColumn<int>("commandCode");
        QTest::addColumn<bool>("closes");
        QTest::newRow("institutions") << "N6z" << 1 << 0 << true;
        QTest::newRow("this register") << "N11z" << 0 << 0 << false;
        QTest::newRow("staff schedule") << "N14z" << 3 << 0 << true;
        QTest::newRow("universal report") << "N76z" << 0 << 21 << true;
        QTest::newRow("settings") << "N74z" << 0 << 2 << true;
    }
    void menuCommands() {
        QFETCH(QString, action);
        QFETCH(int, registerCode);
        QFETCH(int, commandCode);
        QFETCH(bool, closes);
        TRegisterState& s = TRegisterState::instance();
        TFormDic_Podrazd w(key(1));
        showWindow(w);
        s.NextRegisterCode = 0;
        s.NextCommandCode = 0;
        QAction* a = w.findChild<QAction*>(action);
        QVERIFY(a);
        a->trigger();
        QCOMPARE(int(s.NextRegisterCode), registerCode);
        QCOMPARE(s.NextCommandCode, commandCode);
        QCOMPARE(!w.isVisible(), closes);
        s.NextRegisterCode = 0;
        s.NextCommandCode = 0;
    }

    // "Веб-сторінка програми" opens the program's page and leaves the register open.
    void homePageOpens() {
        TUrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        TFormDic_Podrazd w(key(1));
        showWindow(w);
        w.findChild<QAction*>("actHomePage")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(TFMain::HomePageUrl())});
        QVERIFY(w.isVisible());
        w.reject();
    }

    // A manual entry opens its file of the folder "Doc" and leaves the register open.
    void manualOpens() {
        // the manual's text in the program's help window (it has a text copy beside the document)
        QString title;
        int length = 0;
        vc::test::OnShown<TFormHelpPage>([&](TFormHelpPage* page) {
            title = page->windowTitle();
            length = int(page->Text()->toPlainText().size());
            page->reject();
        });
        TFormDic_Podrazd w(key(1));
        showWindow(w);
        w.findChild<QAction*>("actPayment")->trigger();
        vc::test::OnShown<TFormHelpPage>({});
        QVERIFY2(title.contains(QStringLiteral("Оплата праці. Тарифікація")), qPrintable(title));
        QVERIFY(length > 200);
        QVERIFY(w.isVisible());
        w.reject();
    }

    // The "&ADMIN" menu follows the main window: "Звіти" and "Таблиці" as shown there, the menu
    // itself with "Таблиці"; without a main window it stays hidden.
    void adminMenuMirrorsMain_data() {
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<bool>("reports");
        QTest::addColumn<bool>("tables");
        QTest::newRow("no main window") << false << false << false;
        QTest::newRow("administrator") << true << true << true;
        QTest::newRow("other user") << true << false << false;
        QTest::newRow("tables only") << true << false << true;
        QTest::newRow("reports only") << true << true << false;
    }
    void adminMenuMirrorsMain() {
        QFETCH(bool, mainWindow);
        QFETCH(bool, reports);
        QFETCH(bool, tables);
        std::unique_ptr<TFMain> main;
        if (mainWindow) {
            main = std::make_unique<TFMain>();
            main->SetActionVisible("N91z", reports);
            main->SetActionVisible("N110z", tables);
        }
        TFormDic_Podrazd w(key(1));
        showWindow(w);
        auto* admin = w.findChild<QMenu*>("AdminMenu");
        QVERIFY(admin);
        QCOMPARE(admin->menuAction()->isVisible(), tables);
        QCOMPARE(w.findChild<QMenu*>("N91z")->menuAction()->isVisible(), reports);
        QCOMPARE(w.findChild<QMenu*>("N110z")->menuAction()->isVisible(), tables);
        QVERIFY(w.findChild<QAction*>("N92z"));
        QVERIFY(w.findChild<QAction*>("n112z"));
        w.reject();
    }
};

VC_TEST_MAIN(TstPodrazdRegister)
#include "tst_podrazd_register.moc"
