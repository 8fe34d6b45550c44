// The correction and recoding window: opened by an administrator it lists the dictionaries to
// correct and to recode; a recoding by hand and a correction run from its pages change the data;
// a picked recoding of a system code without the switch is refused; the administrator logon
// refuses credentials that do not carry the role.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/hooks/MessageDialog.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/rules/RecordRights.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/TestWaitWindow.h"
#include "dictionaries/tests/DictFixture.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "dictionaries/ui/RecodePicker.h"
#include "dictionaries/ui/Register.h"

#include <QAction>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QFile>
#include <QTest>

using namespace vc;
using namespace vc::dictionaries;

namespace {
// The spreadsheet output of the tests: the tables it was given.
class RecordingOutput : public ISpreadsheetOutput {
public:
    QList<THeadedTable> tables;
    bool available = true; // whether the office the settings choose is there
    bool IsAvailable() override { return available; }
    bool PrintBlocks(const QList<TSheetBlock>&, const QString&) override { return true; }
    bool PrintTable(const THeadedTable& table) override {
        tables << table;
        return true;
    }
    bool ShowSheet(const TPlainSheet&) override { return true; }
};

// While it lives: the messages told (each answered "OK") and the tables printed; the program's
// own message handler and output back when it goes.
struct ToldAndPrinted {
    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
    QStringList told;
    std::shared_ptr<ISpreadsheetOutput> previousOutput = SetSpreadsheetOutput(output);
    MessageHandler previous = SetMessageHandler([this](const MessageRequest& r) {
        told << r.text;
        return int(mrOk);
    });
    ~ToldAndPrinted() {
        SetMessageHandler(previous);
        SetSpreadsheetOutput(previousOutput);
    }
};

} // namespace

class TstCorrectionWindow : public QObject {
    Q_OBJECT
    test::DictFixture f;

    // Marks exactly `table` in a list.
    static void markOnly(TDicMarkList* list, const QString& table) {
        list->MarkAll(false);
        QVERIFY(list->SetCurrentTable(table));
        QVERIFY(list->ToggleCurrent());
        QCOMPARE(list->MarkedTables(), QStringList{table});
    }

    // Writes the reference script `name` into the work folder's "update".
    void putScript(const char* name, const QByteArray& text) {
        test::writeScript(QDir(f.home.path()).filePath("update"), QString::fromLatin1(name), text);
    }

private slots:
    void initTestCase() {
        f.create(true);
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (905, 'Кардіологія')");
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450001, 'кардіологія ')");
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450002, 'Хірургія')");
        f.exec("insert into dic_dolgnost (k4_prof, nazva, dic_spec_id) values (345450100, 'Лікар', 345450002)");
    }
    void cleanupTestCase() { f.destroy(); }

    void recodingAndCorrectionFromThePages() {
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.IsAdministrator());
        QVERIFY(w.CorrectionList()->Count() > 0);
        // Recoding by hand: the post moves to the system speciality.
        QVERIFY(w.RecodeList()->SetCurrentTable(QStringLiteral("DIC_SPEC")));
        w.OldCode(0)->setText("345450002");
        w.NewCode(0)->setText("905");
        QVERIFY(w.RunRecode());
        QCOMPARE(f.scalar("select dic_spec_id from dic_dolgnost where k4_prof = 345450100").toInt(), 905);
        // A system code is refused without its switch.
        AllowSystemCodes = false;
        w.OldCode(0)->setText("905");
        w.NewCode(0)->setText("345450001");
        QVERIFY(!w.RunRecode());
        QCOMPARE(f.scalar("select count(*) from dic_spec where dic_spec_id = 905").toInt(), 1);
        // Correction: the duplicate in another case with a trailing blank is merged.
        markOnly(w.CorrectionList(), QStringLiteral("DIC_SPEC"));
        const QList<TCorrectionSheet> sheets = w.RunCorrection();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(f.scalar("select count(*) from dic_spec where dic_spec_id = 345450001").toInt(), 0);
    }

    // The recoding protocol kept when the window closes: "Дописувати файл" adds it to the lines
    // already in the file, "Перезаписувати файл" replaces them.
    void recodingProtocolAppendedOrReplaced_data() {
        QTest::addColumn<bool>("append");
        QTest::addColumn<int>("first");
        QTest::newRow("Дописувати файл") << true << 345450061;
        QTest::newRow("Перезаписувати файл") << false << 345450071;
    }
    void recodingProtocolAppendedOrReplaced() {
        QFETCH(bool, append);
        QFETCH(int, first);
        f.exec(QStringLiteral("insert into dic_gitlo (dic_gitlo_id, nazva) values (%1, 'Квартира')").arg(first));
        f.exec(QStringLiteral("insert into dic_gitlo (dic_gitlo_id, nazva) values (%1, 'Квартира (дубль)')").arg(first + 1));
        const QString file = f.home.filePath(QStringLiteral("protocol-%1.dic").arg(first));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("[DIC_GITLO] 1 -> 2\r\n");
        }
        {
            TFDicCor_Tuning w(nullptr, f.db);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(w.AppendProtocolButton()->isChecked());
            QVERIFY(!w.AppendProtocolButton()->isEnabled());
            w.SaveProtocolBox()->setChecked(true);
            QVERIFY(w.AppendProtocolButton()->isEnabled() && w.OverwriteProtocolButton()->isEnabled());
            (append ? w.AppendProtocolButton() : w.OverwriteProtocolButton())->setChecked(true);
            QCOMPARE(w.AppendProtocolButton()->isChecked(), append);
            w.ProtocolFile()->setText(file);
            QVERIFY(w.RecodeList()->SetCurrentTable(QStringLiteral("DIC_GITLO")));
            w.OldCode(0)->setText(QString::number(first + 1));
            w.NewCode(0)->setText(QString::number(first));
            QVERIFY(w.RunRecode());
        }
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(in.readAll());
        QCOMPARE(text.startsWith(QStringLiteral("[DIC_GITLO] 1 -> 2")), append);
        QVERIFY2(text.contains(QString::number(first + 1)), qPrintable(text));
    }

    // The case options stand in their group " Заміна літер " inside " Настройки ": the lowering's
    // own options and the choice between writing at once and asking follow their boxes; asked,
    // each lowering names the old and the new name and is written only after Yes.
    void caseLoweringAskedThroughTheWindow() {
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450003, 'Судова Медицина')");
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450004, 'Спортивна Медицина')");
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QGroupBox* settings = nullptr;
        QGroupBox* caseGroup = nullptr;
        for (QGroupBox* g : w.findChildren<QGroupBox*>()) {
            if (g->title() == QStringLiteral(" Настройки ") && g->isAncestorOf(w.Option("CBLRTrim")))
                settings = g;
            if (g->title() == QStringLiteral(" Заміна літер "))
                caseGroup = g;
        }
        QVERIFY(settings && caseGroup);
        QVERIFY(settings->isAncestorOf(caseGroup));
        for (const char* name : {"CBCase", "CBCorrect", "CBCaseFirst", "CBCaseAbbreviation", "CBCaseDic"})
            QVERIFY2(caseGroup->isAncestorOf(w.Option(name)), name);
        QVERIFY(caseGroup->isAncestorOf(w.CaseAsk()));
        for (const char* name : {"CBLRTrim", "CBDoubleTrim", "CBLDash", "CBPrefix", "CBDuplicate"})
            QVERIFY2(!caseGroup->isAncestorOf(w.Option(name)), name);
        QVERIFY(!w.Option("CBCase")->isChecked());
        QVERIFY(!w.Option("CBCaseDic")->isEnabled());
        QVERIFY(!w.CaseAsk()->isEnabled());
        w.Option("CBCase")->setChecked(true);
        QVERIFY(w.Option("CBCaseDic")->isEnabled());
        QVERIFY(w.CaseAsk()->isEnabled());
        w.Option("CBCorrect")->setChecked(false);
        QVERIFY(!w.CaseAsk()->isEnabled());
        w.Option("CBCorrect")->setChecked(true);
        w.Option("CBCaseDic")->setChecked(true);
        w.Option("CBDuplicate")->setChecked(false);
        w.Option("CBPrefix")->setChecked(false);
        w.CaseAsk()->setChecked(true);
        markOnly(w.CorrectionList(), QStringLiteral("DIC_SPEC"));
        QStringList asked;
        const MessageHandler previous = SetMessageHandler([&](const MessageRequest& r) {
            asked << r.text;
            return r.text.contains(QStringLiteral("Судова")) ? int(mrYes) : int(mrNo);
        });
        const QList<TCorrectionSheet> sheets = w.RunCorrection();
        SetMessageHandler(previous);
        QCOMPARE(sheets.size(), 1);
        QVERIFY(asked.contains(QStringLiteral("Замінити \n\"Судова Медицина\"\n на \n\"Судова медицина\"")));
        QCOMPARE(f.scalar("select nazva from dic_spec where dic_spec_id = 345450003").toString(), QStringLiteral("Судова медицина"));
        QCOMPARE(f.scalar("select nazva from dic_spec where dic_spec_id = 345450004").toString(), QStringLiteral("Спортивна Медицина"));
    }

    // A correction run shows the wait window "Корегування довідників..." with two gauges: the
    // second counts the marked dictionaries, the first the records of the dictionary being
    // corrected; it closes when the run ends. While the progress window shows a longer run, the
    // run is a line of that window's log and the wait window stays as it was.
    void correctionRunWaitsWithTwoGauges_data() {
        QTest::addColumn<bool>("progressShowing");
        QTest::newRow("progress window hidden") << false;
        QTest::newRow("progress window showing") << true;
    }
    void correctionRunWaitsWithTwoGauges() {
        QFETCH(bool, progressShowing);
        struct Wait : test::CountingWaitWindow {
            QList<int> layouts;
            QString caption;
            QHash<int, int> max, value;
            void setProgressCount(int count) override { layouts << count; }
            void setCaption(const QString& c) override { caption = c; }
            void setProgressParams(int index, int, int m) override { max[index] = m; value[index] = 0; }
            void setProgress(int index, int v) override { value[index] = v; }
        } wait;
        struct Progress : IUpdateProgress {
            bool shown = false;
            QStringList lines;
            bool isShowing() const override { return shown; }
            void show() override { shown = true; }
            void clear() override { lines.clear(); }
            void log(const QString& line) override { lines << line; }
            void group(const QString& line) override { lines << line; }
            void error(const QString& line) override { lines << line; }
            void startAnimate() override {}
            void stopAnimate() override {}
            void enableNextButton() override {}
            void disableNextButton() override {}
        } progress;
        progress.shown = progressShowing;
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // only the texts are cleaned: the records the other cases use stay
        w.Option("CBPrefix")->setChecked(false);
        w.Option("CBDuplicate")->setChecked(false);
        TDicMarkList* list = w.CorrectionList();
        list->MarkAll(false);
        for (const QString& table : {QStringLiteral("DIC_GITLO"), QStringLiteral("DIC_MOVA")}) {
            QVERIFY(list->SetCurrentTable(table));
            QVERIFY(list->ToggleCurrent());
        }
        const QStringList marked = list->MarkedTables();
        QCOMPARE(marked.size(), 2);
        // the records of the dictionary corrected last, counted by hand from the database
        const int lastRecords = f.scalar(QStringLiteral("select count(*) from ") + marked.last()).toInt();
        QVERIFY(lastRecords > 0);
        IWaitWindow* previousWait = SetWaitWindow(&wait);
        IUpdateProgress* previousProgress = SetUpdateProgress(&progress);
        SetUpdateProgressShowingQuery([&progress] { return progress.shown; });
        w.RunCorrection();
        SetUpdateProgressShowingQuery({});
        SetUpdateProgress(previousProgress);
        SetWaitWindow(previousWait);
        if (progressShowing) {
            QCOMPARE(progress.lines, QStringList{QStringLiteral("Корегування довідників...")});
            QCOMPARE(wait.shows, 0);
            QCOMPARE(wait.closes, 0);
            return;
        }
        QVERIFY(progress.lines.isEmpty());
        QCOMPARE(wait.shows, 1);
        QCOMPARE(wait.closes, 1);
        QVERIFY(!wait.showing);
        QCOMPARE(wait.caption, QStringLiteral("Корегування довідників..."));
        QVERIFY(wait.layouts.contains(2));
        QCOMPARE(wait.max.value(2), 2);
        QCOMPARE(wait.value.value(2), 2);
        QCOMPARE(wait.max.value(1), lastRecords);
        QCOMPARE(wait.value.value(1), lastRecords);
    }

    // "Корегувати" with the office there corrects the marked dictionary and shows its protocol;
    // without it the run is refused before anything is changed ("Корегування не можливе!").
    void correctionRefusedWithoutTheOffice_data() {
        QTest::addColumn<bool>("office");
        QTest::addColumn<qint64>("code");
        QTest::newRow("office there") << true << qint64(345450041);
        QTest::newRow("no office") << false << qint64(345450042);
    }
    void correctionRefusedWithoutTheOffice() {
        QFETCH(bool, office);
        QFETCH(qint64, code);
        f.exec(QStringLiteral("insert into dic_spec (dic_spec_id, nazva) values (%1, 'Неврологія дитяча  ')").arg(code));
        ToldAndPrinted seen;
        seen.output->available = office;
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Option("CBPrefix")->setChecked(false);
        w.Option("CBDuplicate")->setChecked(false);
        markOnly(w.CorrectionList(), QStringLiteral("DIC_SPEC"));
        seen.told.clear();
        w.findChild<QPushButton*>(QStringLiteral("BStart"))->click();
        const QString name =
            f.scalar(QStringLiteral("select nazva from dic_spec where dic_spec_id = %1").arg(code)).toString();
        if (office) {
            QCOMPARE(name, QStringLiteral("Неврологія дитяча"));
            QVERIFY(!seen.output->tables.isEmpty());
            QVERIFY2(seen.told.isEmpty(), qPrintable(seen.told.join(u'\n')));
        } else {
            QCOMPARE(name, QStringLiteral("Неврологія дитяча  "));
            QVERIFY(seen.output->tables.isEmpty());
            QCOMPARE(seen.told,
                     QStringList{QStringLiteral("Корегування не можливе!\r\nВ системі не знайдено MS Excel або OpenOffice.org Calc")});
        }
    }

    // "Сформувати" on either page: a sheet of local records per dictionary that has some.
    void localRecordsListFromBothPages() {
        auto output = std::make_shared<RecordingOutput>();
        const auto previous = SetSpreadsheetOutput(output);
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* button : {"BFormDicList", "BFormDicListRecode"}) {
            output->tables.clear();
            auto* b = w.findChild<QPushButton*>(QString::fromLatin1(button));
            QVERIFY(b);
            b->click();
            bool specialities = false;
            for (const THeadedTable& t : output->tables)
                if (t.sheetName == QStringLiteral("DIC_SPEC")) {
                    specialities = true;
                    for (const QStringList& cells : t.rows)
                        QVERIFY2(cells.first().toLongLong() > 10000, qPrintable(cells.join(u'|')));
                }
            QVERIFY2(specialities, button);
        }
        SetSpreadsheetOutput(previous);
    }

    // Recoding a settlement (keyed under its region and district) by picking both records level
    // by level: the districts offered are those of the chosen region, the records those of the
    // chosen district; the codes and names fill the page and the recoding moves the reference.
    void recodingPickedLevelByLevel() {
        f.exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (1, 345450001, 'Барський')");
        f.exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (1, 345450002, 'Жмеринський')");
        f.exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (2, 345450003, 'Ковельський')");
        f.exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) "
               "values (1, 345450002, 345450011, 'Мар''янівка')");
        f.exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) "
               "values (1, 345450002, 345450012, 'Мар''янівка ')");
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, dic_oblast_nas_id, "
               "dic_rayon_ustan_id, dic_nas_punkt_id) values (1, 1, 1, 77, 'Мар''янівська амбулаторія', 1, 345450002, 345450012)");
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.RecodeList()->SetCurrentTable(QStringLiteral("DIC_NAS_PUNKT")));
        auto pick = [&](bool oldSide, qint64 code) {
            return w.PickRecord(oldSide, [&](QDialog* d) {
                auto* p = qobject_cast<TRecodeRecordPicker*>(d);
                QVERIFY(p);
                QCOMPARE(p->Levels(), 3);
                p->Master(0)->setCurrentIndex(p->Master(0)->findData(1));
                QStringList districts;
                for (int i = 0; i < p->Master(1)->count(); ++i)
                    districts << p->Master(1)->itemText(i);
                QCOMPARE(districts, (QStringList{"Барський", "Жмеринський"}));
                p->Master(1)->setCurrentIndex(p->Master(1)->findData(345450002));
                QCOMPARE(p->Records()->rowCount(), 2);
                for (int r = 0; r < p->Records()->rowCount(); ++r)
                    if (p->Records()->item(r, 0)->text() == QString::number(code))
                        p->Records()->setCurrentCell(r, 0);
                QVERIFY(p->Choose());
            });
        };
        QVERIFY(pick(true, 345450012));
        QVERIFY(pick(false, 345450011));
        QCOMPARE(w.OldCode(0)->text(), QStringLiteral("1"));
        QCOMPARE(w.OldCode(1)->text(), QStringLiteral("345450002"));
        QCOMPARE(w.OldCode(2)->text(), QStringLiteral("345450012"));
        QCOMPARE(w.NewCode(2)->text(), QStringLiteral("345450011"));
        QCOMPARE(w.OldName()->text(), QStringLiteral("Вінницька, Жмеринський, Мар'янівка"));
        QVERIFY(w.RunRecode());
        QCOMPARE(f.scalar("select dic_nas_punkt_id from reg_ustan where nom_ustan = 77").toLongLong(), 345450011LL);
        QCOMPARE(f.scalar("select count(*) from dic_nas_punkt where dic_nas_punkt_id = 345450012").toInt(), 0);
    }

    // The marks of both lists are the database's: opening the window clears them, Space and a
    // double click toggle the current row's mark at once (it survives a reading of the list),
    // the box above the list marks every dictionary or none.
    void marksAreKeptInTheDatabase_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("column");
        QTest::newRow("correction") << int(TDicMarkList::TKind::Correction) << "isselect1";
        QTest::newRow("recoding") << int(TDicMarkList::TKind::Recoding) << "isselect";
    }
    void marksAreKeptInTheDatabase() {
        QFETCH(int, kind);
        QFETCH(QString, column);
        f.exec("update dic_tables set " + column + " = 1");
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TDicMarkList* list = kind == int(TDicMarkList::TKind::Correction) ? w.CorrectionList() : w.RecodeList();
        const auto marked = [&] {
            return f.scalar("select count(*) from dic_tables where " + column + " is not null").toInt();
        };
        QCOMPARE(marked(), 0);
        QVERIFY(list->MarkedTables().isEmpty());
        QCOMPARE(list->SelectAll()->checkState(), Qt::Unchecked);
        static_cast<QTabWidget*>(w.findChild<QTabWidget*>("PageControl1"))->setCurrentWidget(list->parentWidget());
        QVERIFY(list->SetCurrentTable("DIC_SPEC"));
        list->Grid()->setFocus();
        QTest::keyClick(list->Grid(), Qt::Key_Space);
        QCOMPARE(f.scalar("select " + column + " from dic_tables where nazva = 'DIC_SPEC'").toInt(), 1);
        QCOMPARE(marked(), 1);
        list->Reload();
        QCOMPARE(list->MarkedTables(), QStringList{"DIC_SPEC"});
        QCOMPARE(list->CurrentTable(), QStringLiteral("DIC_SPEC"));
        QCOMPARE(list->SelectAll()->checkState(), Qt::PartiallyChecked);
        // A double click takes the mark off again.
        const QModelIndex current = list->Grid()->model()->index(list->Grid()->currentRow(), 1);
        list->Grid()->scrollTo(current);
        const QRect cell = list->Grid()->visualRect(current);
        QTest::mouseClick(list->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(f.scalar("select " + column + " from dic_tables where nazva = 'DIC_SPEC'").isNull());
        QVERIFY(list->MarkedTables().isEmpty());
        // Every dictionary, then none.
        list->SelectAll()->click();
        QCOMPARE(marked(), f.scalar("select count(*) from dic_tables").toInt());
        QCOMPARE(list->MarkedTables().size(), list->Count());
        QCOMPARE(list->SelectAll()->checkState(), Qt::Checked);
        list->SelectAll()->click();
        QCOMPARE(marked(), 0);
        QCOMPARE(list->SelectAll()->checkState(), Qt::Unchecked);
    }

    // Filling a list shows the wait window (and closes it) unless it already shows for a run
    // that goes on; the mark column stays narrow and the name takes the grid's width but for 40
    // pixels, also after the grid is resized.
    void markListWaitsAndLaysOutItsColumns_data() {
        QTest::addColumn<bool>("alreadyShowing");
        QTest::newRow("wait window hidden") << false;
        QTest::newRow("wait window showing for another run") << true;
    }
    void markListWaitsAndLaysOutItsColumns() {
        QFETCH(bool, alreadyShowing);
        test::CountingWaitWindow wait;
        wait.showing = alreadyShowing;
        wait.shownTag = alreadyShowing ? 7 : 0;
        IWaitWindow* previousWait = SetWaitWindow(&wait);
        TDicMarkList list(*f.db, TDicMarkList::TKind::Recoding);
        list.resize(400, 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.Open();
        SetWaitWindow(previousWait);
        QVERIFY(list.Count() > 0);
        if (alreadyShowing) {
            QCOMPARE(wait.shows, 0);
            QCOMPARE(wait.closes, 0);
            QVERIFY(wait.showing); // the other run's window stays
        } else {
            QCOMPARE(wait.shows, 1);
            QCOMPARE(wait.closes, 1);
            QVERIFY(!wait.showing);
        }
        QTableWidget* grid = list.Grid();
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Назва таблиці"));
        QVERIFY(grid->horizontalHeaderItem(0)->text().isEmpty());
        QVERIFY(!grid->horizontalHeader()->sectionsMovable());
        for (int width : {400, 640}) {
            list.resize(width, 300);
            QCoreApplication::processEvents();
            QCOMPARE(grid->columnWidth(0), 19);
            QCOMPARE(grid->columnWidth(1), grid->width() - 40);
        }
    }

    // A one-column dictionary is picked in its own window ("Спеціальність" for DIC_SPEC), with
    // its choice shown and its editing hidden; the codes and the name fill the page.
    void recodingPicksInTheDictionarysOwnWindow() {
        RegisterSubsystem();
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450021, 'Сімейна медицина')");
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450022, 'Сімейна медицина (дубль)')");
        f.exec("insert into dic_dolgnost (k4_prof, nazva, dic_spec_id) values (345450121, 'Лікар загальної практики', 345450022)");
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.RecodeList()->SetCurrentTable(QStringLiteral("DIC_SPEC")));
        auto pick = [&](bool oldSide, qint64 code) {
            return w.PickRecord(oldSide, [&, code](QDialog* d) {
                auto* list = qobject_cast<TFormDic_Spec*>(d);
                QVERIFY(list);
                QVERIFY(list->IsPickerMode());
                QVERIFY(!list->Action("NewZ")->isVisible());
                QVERIFY(!list->Action("DeleteZ")->isVisible());
                QVERIFY(list->d_s().locate(QStringList{"DIC_SPEC_ID"}, QVariantList{code}));
                QVERIFY(list->SelectRecord());
            });
        };
        QVERIFY(pick(true, 345450022));
        QVERIFY(pick(false, 345450021));
        QCOMPARE(w.OldCode(0)->text(), QStringLiteral("345450022"));
        QCOMPARE(w.OldName()->text(), QStringLiteral("Сімейна медицина (дубль)"));
        QCOMPARE(w.NewCode(0)->text(), QStringLiteral("345450021"));
        QVERIFY(w.RunRecode());
        QCOMPARE(f.scalar("select dic_spec_id from dic_dolgnost where k4_prof = 345450121").toLongLong(), 345450021LL);
        QCOMPARE(f.scalar("select count(*) from dic_spec where dic_spec_id = 345450022").toInt(), 0);
    }

    // A recode file with the recoding list's marks: the lines of every marked dictionary are
    // carried out, those of an unmarked one are not.
    void fileRecodesTheMarkedDictionaries() {
        f.exec("insert into dic_spec (dic_spec_id, nazva) values (345450051, 'Терапія (стара)')");
        f.exec("insert into dic_mova (dic_mova_id, nazva) values (345450052, 'українська')");
        f.exec("insert into dic_mova (dic_mova_id, nazva) values (345450053, 'украинская (дубль)')");
        f.exec("insert into dic_gitlo (dic_gitlo_id, nazva) values (345450054, 'Гуртожиток')");
        f.exec("insert into dic_gitlo (dic_gitlo_id, nazva) values (345450055, 'Гуртожиток (дубль)')");
        const QString file = f.home.filePath("марки.dic");
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QStringLiteral("\xFEFF[DIC_SPEC] 345450051 [Терапія (стара)] -> 905 [Кардіологія]\r\n"
                                     "[DIC_MOVA] 345450053 [украинская (дубль)] -> 345450052 [українська]\r\n"
                                     "[DIC_GITLO] 345450055 -> 345450054\r\n").toUtf8());
        }
        f.exec("update dic_spec set nazva = 'Терапія' where dic_spec_id = 905");
        const QString kept = f.scalar("select nazva from dic_spec where dic_spec_id = 905").toString();
        TFDicCor_Tuning w(nullptr, f.db);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* table : {"DIC_SPEC", "DIC_MOVA"}) {
            QVERIFY(w.RecodeList()->SetCurrentTable(QString::fromLatin1(table)));
            QVERIFY(w.RecodeList()->ToggleCurrent());
        }
        w.RecodeFile()->setText(file);
        QVERIFY(w.RunRecodeFromFile());
        QCOMPARE(f.scalar("select count(*) from dic_spec where dic_spec_id = 345450051").toInt(), 0);
        QCOMPARE(f.scalar("select count(*) from dic_mova where dic_mova_id = 345450053").toInt(), 0);
        QCOMPARE(f.scalar("select count(*) from dic_gitlo where dic_gitlo_id = 345450055").toInt(), 1);
        // the kept record keeps its name unless "Перезаписувати назву при перекодуванні з файлу" is ticked
        QCOMPARE(f.scalar("select nazva from dic_spec where dic_spec_id = 905").toString(), kept);
        auto* overwrite = w.findChild<QCheckBox*>(QStringLiteral("CBOwerwrite"));
        QVERIFY(overwrite && !overwrite->isChecked());
        QCOMPARE(overwrite->text(), QStringLiteral("Перезаписувати назву при перекодуванні з файлу"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(QStringLiteral("\xFEFF[DIC_GITLO] 345450055 [Гуртожиток (дубль)] -> 345450054 [Гуртожиток № 2]\r\n").toUtf8());
        }
        QVERIFY(w.RecodeList()->SetCurrentTable(QStringLiteral("DIC_GITLO")));
        QVERIFY(w.RecodeList()->ToggleCurrent());
        overwrite->setChecked(true);
        QVERIFY(w.RunRecodeFromFile());
        QCOMPARE(f.scalar("select count(*) from dic_gitlo where dic_gitlo_id = 345450055").toInt(), 0);
        QCOMPARE(f.scalar("select nazva from dic_gitlo where dic_gitlo_id = 345450054").toString().trimmed(), QStringLiteral("Гуртожиток № 2"));
        QCOMPARE(f.scalar("select nazva from dic_spec where dic_spec_id = 905").toString(), kept);
    }

    // The reference-version page: a script newer than the database starts ticked (in red), an
    // up-to-date one not; "Вибрані" with nothing ticked runs nothing and says so; with a tick it
    // runs that script; "Всі" runs every script whatever its version.
    void referenceVersionsFromTheirPage() {
        putScript("dic_gitlo.sql", "DIC_VERSION = 3#\r\nUPDATE OR INSERT INTO DIC_GITLO (DIC_GITLO_ID, NAZVA) VALUES (96, 'Службове житло') "
                             "MATCHING (DIC_GITLO_ID)#\r\n");
        putScript("dic_mova.sql", "DIC_VERSION = 0#\r\nUPDATE OR INSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (96, 'кримськотатарська') "
                            "MATCHING (DIC_MOVA_ID)#\r\n");
        ToldAndPrinted messages;
        QStringList& told = messages.told;
        TFDicCor_Tuning w(nullptr, f.db);
        w.Pages()->setCurrentIndex(2);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget* grid = w.VersionGrid();
        const auto rowOf = [&](const QString& name) {
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 1)->text() == name)
                    return r;
            return -1;
        };
        const int gitlo = rowOf("dic_gitlo");
        const int mova = rowOf("dic_mova");
        QVERIFY(gitlo >= 0 && mova >= 0);
        QCOMPARE(grid->item(gitlo, 0)->checkState(), Qt::Checked);
        QCOMPARE(grid->item(gitlo, 3)->foreground().color(), QColor(Qt::red));
        QCOMPARE(grid->item(mova, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(w.VersionsSelectAll()->checkState(), Qt::PartiallyChecked);
        // Nothing ticked.
        grid->item(gitlo, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(w.VersionsSelectAll()->checkState(), Qt::Unchecked);
        w.findChild<QPushButton*>("BSelected")->click();
        QCOMPARE(told, QStringList{"Не вибрано жодного довідника"});
        QCOMPARE(f.scalar("select count(*) from dic_gitlo where dic_gitlo_id = 96").toInt(), 0);
        // The ticked one.
        told.clear();
        grid->item(rowOf("dic_gitlo"), 0)->setCheckState(Qt::Checked);
        w.findChild<QPushButton*>("BSelected")->click();
        QVERIFY2(told.contains("Приведення довідників до еталонного вигляду виконано успішно!"), qPrintable(told.join('\n')));
        QCOMPARE(f.scalar("select nazva from dic_gitlo where dic_gitlo_id = 96").toString(), QStringLiteral("Службове житло"));
        QCOMPARE(f.scalar("select version from dic_tables where nazva = 'DIC_GITLO'").toInt(), 3);
        QCOMPARE(f.scalar("select count(*) from dic_mova where dic_mova_id = 96").toInt(), 0);
        QCOMPARE(grid->item(rowOf("dic_gitlo"), 3)->text(), QStringLiteral("3"));
        // Every script.
        w.findChild<QPushButton*>("BAll")->click();
        QCOMPARE(f.scalar("select nazva from dic_mova where dic_mova_id = 96").toString(), QStringLiteral("кримськотатарська"));
        QDir(QDir(f.home.path()).filePath("update")).removeRecursively();
    }

    // A script that commits part of its work and then fails, run from the page on the program's
    // own connection: the safety copy is put back (the connection closed for it and opened
    // again), the failure is told, and the other script runs in the second pass.
    void aFailingScriptIsUndoneByTheSafetyCopy() {
        putScript("dic_kzot.sql", "DIC_VERSION = 2#\r\nINSERT INTO DIC_KZOT (DIC_KZOT_ID, NAZVA) VALUES (95, 'ст. 40 п. 2')#\r\n"
                            "COMMIT#\r\nINSERT INTO NO_SUCH_TABLE VALUES (1)#\r\n");
        putScript("dic_mova.sql", "DIC_VERSION = 2#\r\nINSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (95, 'польська')#\r\n");
        ToldAndPrinted messages;
        QStringList& told = messages.told;
        {
            TFDicCor_Tuning w(nullptr, f.db);
            w.Pages()->setCurrentIndex(2);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(!w.RunVersions(true));
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(QStringLiteral("Статті КЗпП")), qPrintable(told.first()));
        }
        QVERIFY(f.db->isAttached());
        QCOMPARE(f.scalar("select count(*) from dic_kzot where dic_kzot_id = 95").toInt(), 0);
        QCOMPARE(f.scalar("select nazva from dic_mova where dic_mova_id = 95").toString(), QStringLiteral("польська"));
        QDir(QDir(f.home.path()).filePath("update")).removeRecursively();
    }

    void credentialsWithoutTheRoleAreRefused() {
        QString error;
        // The test user holds the role; a user name the server does not know gets nothing.
        QVERIFY(!AttachAsAdministrator(*f.db, QStringLiteral("NOBODY_HERE"), QStringLiteral("x"), &error));
        QVERIFY(!error.isEmpty());
        error.clear();
        auto admin = AttachAsAdministrator(*f.db, f.db->params().user, QString(), &error);
        QVERIFY2(admin, qPrintable(error));
        QVERIFY(admin->params().role == QStringLiteral("POWERADMIN"));
    }
};

VC_TEST_MAIN(TstCorrectionWindow)
#include "tst_correction_window.moc"
