// The exchange windows of the main menu, on the program started through its composition root as
// the demo's user: "Експорт інформації" writes the registers into the archive and password the
// user gives; "Імпорт інформації" opens that archive, compares it with the database (nothing to
// tell, then the one changed worker in the spreadsheet) and imports it back in one run.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "app/tests/support/ToolSkips.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/objects/Institution.h"
#include "service/database/Archive.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportForm.h"
#include "service/exchange/ui/GdbExportForm.h"
#include "service/exchange/ui/GdbImport.h"
#include "service/exchange/ui/RegExportForm.h"
#include "service/exchange/ui/WorkerDataExportForm.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QToolButton>
#include <QTreeView>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTest>

using namespace vc;

class TstExchangeE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    QTemporaryDir m_out;
    QString m_archive;

    db::Database& database() { return VellData()->pFIBDatabase(); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : m_program->Messages())
            out << m.text;
        return out;
    }
    // The template's table whose caption ends in "(TABLE)" made current and ticked, as a double
    // click does; false when the list has no such table.
    static bool tickTemplateTable(service::TFormRegExport* form, const QString& table)
    {
        for (int r = 0; r < form->grdTables->rowCount(); ++r)
            if (form->grdTables->item(r, 1)->text().endsWith(u'(' + table + u')')) {
                form->grdTables->setCurrentCell(r, 1);
                form->ToggleTable();
                return true;
            }
        return false;
    }

    // The workers (rows of REG_KADR_PD) the exchange archive carries; -1 when it carries no such
    // table. `error` says why the archive could not be read.
    static int archivedWorkers(const QString& archive, QString& error)
    {
        for (const auto& t : service::ReadExchangeFile(archive, &error, QStringLiteral("Обмін e2e")))
            if (t.name == QLatin1String("REG_KADR_PD"))
                return int(t.rows.size());
        return -1;
    }
    // "Імпорт інформації" of the main menu with `archive` opened in it (the exchange password
    // typed) while `inWindow` runs on it.
    void withArchiveOpened(const QString& archive, const std::function<void(service::TGdbImport*)>& inWindow)
    {
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N80z"), [&](QWidget* w) {
                     auto* form = qobject_cast<service::TGdbImport*>(w);
                     QVERIFY(form);
                     form->eInputFile->setText(archive);
                     form->ePassword->setText(QStringLiteral("Обмін e2e"));
                     QVERIFY(form->OpenArchive());
                     inWindow(form);
                 }),
                 qPrintable(m_program->LastFailure()));
    }
    // "Експорт інформації" of the main menu while `inWindow` runs on it; its questions answered Yes
    // but the last (the folder of the archive not opened).
    void withExportWindow(const std::function<void(service::TFDbExport*)>& inWindow)
    {
        m_program->SetAnswerer([](const MessageRequest& r) { return int(r.text.startsWith(QStringLiteral("Експорт інформації виконаний")) ? mrNo : mrYes); });
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N79z"), [&](QWidget* w) {
                     auto* form = qobject_cast<service::TFDbExport*>(w);
                     QVERIFY(form);
                     inWindow(form);
                 }),
                 qPrintable(m_program->LastFailure()));
        m_program->SetAnswerer({});
    }
    // The export window's page of levels ("Організації"), once its lists are filled.
    static void showLevels(service::TFDbExport* form)
    {
        QCoreApplication::processEvents(); // the lists are filled once shown
        form->pcExportMode->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("tsLevel")));
    }
    // The level picked written to `archive` with the exchange password, the institutions' grid
    // unticked; the test fails unless the export went through.
    void exportThePickedLevel(service::TFDbExport* form, const QString& archive)
    {
        form->cbInstittutionGrid->setChecked(false);
        form->eFilePath->setText(archive);
        form->ePassword->setText(QStringLiteral("Обмін e2e"));
        QVERIFY2(form->Run(), qPrintable(texts().join(u'\n')));
    }

    // "Експорт інформації" of the main menu by level ("Організації"), the level picked being the
    // institution `key`; `checkLevel` runs on the window once the level is picked. The archive is
    // written to `archive` with the exchange password, the institutions' grid unticked, and the
    // export said to have gone through.
    void exportLevel(const QVariantList& key, const QString& archive,
                     const std::function<void(service::TFDbExport*)>& checkLevel = {})
    {
        const auto previousChooser = service::TFDbExport::LevelChooser();
        service::TFDbExport::LevelChooser() = [&](TInstitutionKey& k) {
            k = TInstitutionKey{key.value(0).toInt(), key.value(1).toInt(), key.value(2).toInt(), key.value(3).toInt()};
            return true;
        };
        withExportWindow([&](service::TFDbExport* form) {
            showLevels(form);
            QVERIFY(form->SelectLevel());
            if (checkLevel) {
                checkLevel(form);
                if (QTest::currentTestFailed())
                    return;
            }
            exportThePickedLevel(form, archive);
        });
        service::TFDbExport::LevelChooser() = previousChooser;
    }

private slots:
    void initTestCase()
    {
        VC_SKIP_WITHOUT_SEVEN_ZIP();
        QVERIFY(StartProgram());
        m_archive = m_out.filePath(QStringLiteral("exp-e2e"));
    }

    void exportFromTheMenu()
    {
        m_program->ClearMessages();
        withExportWindow([&](service::TFDbExport* form) {
            form->eFilePath->setText(m_archive); // ".7z" is added
            form->ePassword->setText(QStringLiteral("Обмін e2e"));
            apptest::Find<QPushButton>(form, QStringLiteral("bOk"))->click();
        });
        m_archive += QStringLiteral(".7z");
        QVERIFY2(QFile::exists(m_archive), qPrintable(texts().join(u'\n')));
        QCOMPARE(texts(), (QStringList{QStringLiteral("Ви дійсно бажаєте зробити експорт інформації?"),
                                       QStringLiteral("Експорт інформації виконаний успішно! Відкрити папку, що містить збережений файл?")}));
        QString error;
        const int workers = archivedWorkers(m_archive, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(workers, apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd")).toInt());
    }

    // "Організації": a level picked through the institution register (here: one institution)
    // names its region and number, leaves only its institution in the list, and the export by
    // level carries only that institution's workers.
    void exportOfALevelFromTheMenu()
    {
        const QVariantList key = apptest::Rows(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan "
                                                                           "order by 1, 2, 3, 4")).value(0);
        const QString archive = m_out.filePath(QStringLiteral("level-e2e.7z"));
        exportLevel(key, archive, [&](service::TFDbExport* form) {
            QVERIFY(!form->eRegion->text().isEmpty());
            QCOMPARE(form->eInstitution->text(), QString::number(key.value(3).toInt()));
            int shown = 0;
            for (int i = 0; i < form->grdInstitution->count(); ++i)
                shown += !form->grdInstitution->item(i)->isHidden();
            QCOMPARE(shown, 1);
        });
        QString error;
        const int workers = archivedWorkers(archive, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(workers, apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
                                                                     "territoriy = :t and nom_ustan = :u"),
                                          {{"r", key.value(0)}, {"g", key.value(1)}, {"t", key.value(2)}, {"u", key.value(3)}})
                              .toInt());
        QVERIFY(workers < apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd")).toInt());
    }

    // "Організації" → "Вибрати...": the institution register opens as a picker; "Вибрати" on a
    // region node of its tree picks the region as the level (no group, territory or number), the
    // list offers that region's institutions, and the export carries those institutions only.
    void regionPickedInTheRegister()
    {
        const QString archive = m_out.filePath(QStringLiteral("region-e2e.7z"));
        QString regionName;
        withExportWindow([&](service::TFDbExport* form) {
            showLevels(form);
            auto* pick = apptest::Find<QPushButton>(form, QStringLiteral("sbSelect"));
            QVERIFY(pick);
            QVERIFY(apptest::WithNextWindow([&] { pick->click(); }, [&](QWidget* reg) {
                QAction* tree = apptest::ActionNamed(reg, QStringLiteral("TreeZ"));
                QAction* choose = apptest::ActionNamed(reg, QStringLiteral("SelectZ"));
                QVERIFY(tree && choose && choose->isVisible());
                auto* view = reg->findChild<QTreeView*>(QStringLiteral("TreeView1"));
                QVERIFY(view);
                if (!view->isVisible())
                    tree->trigger();
                QTRY_VERIFY(view->isVisible() && view->model()->rowCount() > 0);
                const QModelIndex region = view->model()->index(0, 0);
                view->setCurrentIndex(region);
                regionName = region.data().toString().trimmed();
                choose->trigger();
            }));
            QVERIFY(!regionName.isEmpty());
            QCOMPARE(form->eRegion->text().trimmed(), regionName);
            QVERIFY(form->eGroup->text().isEmpty() && form->eTerritory->text().isEmpty() && form->eInstitution->text().isEmpty());
            exportThePickedLevel(form, archive);
        });
        const QString inRegion = QStringLiteral(" where dic_oblast_id = (select min(dic_oblast_id) from dic_oblast where trim(nazva) = :n)");
        const int institutions = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_ustan") + inRegion, {{"n", regionName}}).toInt();
        QVERIFY(institutions > 0);
        QVERIFY(institutions < apptest::Scalar(database(), QStringLiteral("select count(*) from reg_ustan")).toInt());
        QString error;
        const QList<service::TExchangeTable> tables = service::ReadExchangeFile(archive, &error, QStringLiteral("Обмін e2e"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QMap<QString, int> rows;
        for (const auto& t : tables)
            rows[t.name] = int(t.rows.size());
        QCOMPARE(rows.value(QStringLiteral("REG_KADR_PD")),
                 apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd") + inRegion, {{"n", regionName}}).toInt());
        QCOMPARE(rows.value(QStringLiteral("DIC_PODRAZD")),
                 apptest::Scalar(database(), QStringLiteral("select count(*) from dic_podrazd") + inRegion, {{"n", regionName}}).toInt());
    }

    void compareAndImportFromTheMenu()
    {
        QVERIFY(QFile::exists(m_archive));
        QString shown;
        service::TGdbImport::ShowSpreadsheet() = [&](const QString& path) { shown = path; };
        const int worker = apptest::Scalar(database(), QStringLiteral("select min(reg_kadr_pd_id) from reg_kadr_pd")).toInt();
        const QString surname =
            apptest::Scalar(database(), QStringLiteral("select first 1 prizvische from reg_kadr_pd where reg_kadr_pd_id = :w"), {{"w", worker}}).toString();
        m_program->ClearMessages();
        withArchiveOpened(m_archive, [&](service::TGdbImport* form) {
            QVERIFY(form->grdTable->rowCount() > 0);
            // no spreadsheet program on the machine: the comparison is refused and says why
            form->rgImportMode->button(2)->click();
            const QByteArray office = qgetenv("VC_OFFICE_PROGRAM");
            qputenv("VC_OFFICE_PROGRAM", QFile::encodeName(m_out.filePath(QStringLiteral("no-office/soffice.bin"))));
            form->bOk->click();
            if (office.isEmpty())
                qunsetenv("VC_OFFICE_PROGRAM");
            else
                qputenv("VC_OFFICE_PROGRAM", office);
            QVERIFY(shown.isEmpty());
            QVERIFY2(texts().contains(QStringLiteral("Формування протоколу не можливе!\r\nВ системі не знайдено MS Excel або OpenOffice.org Calc")),
                     qPrintable(texts().join(u'\n')));
            QVERIFY(!texts().contains(QStringLiteral("Порівняння завершено\r\nРозбіжності відсутні")));
            // compared as it is: nothing to tell
            form->bOk->click();
            QVERIFY(shown.isEmpty());
            QVERIFY2(texts().contains(QStringLiteral("Порівняння завершено\r\nРозбіжності відсутні")), qPrintable(texts().join(u'\n')));
            // a worker changed here: the spreadsheet names it
            apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set prizvische = 'Змінене' where reg_kadr_pd_id = :w"), {{"w", worker}});
            form->bOk->click();
            QVERIFY(!shown.isEmpty());
            QFile sheet(shown);
            QVERIFY(sheet.open(QIODevice::ReadOnly));
            const QString xml = QString::fromUtf8(sheet.readAll());
            QVERIFY(xml.contains(QStringLiteral("Змінене")) && xml.contains(surname));
            // imported back: the archive's surname again
            form->rgImportMode->button(1)->click();
            form->bOk->click();
            QVERIFY(form->grdProtocol->rowCount() > 0);
            // the counts' titles are read whole ("Записів додано", "Записів оновлено")
            for (int c = 2; c <= 3; ++c)
                QVERIFY2(form->grdProtocol->columnWidth(c) >= form->grdProtocol->horizontalHeader()->sectionSizeHint(c),
                         qPrintable(form->grdProtocol->horizontalHeaderItem(c)->text()));
            QVERIFY(form->cbRecodeDictionaries->isChecked() && !form->cbEmptyTerritories->isChecked());
            // two archives chosen at once: both imported, each under its bold heading
            service::TGdbImport::FileChooser() = [&](QWidget*, const QString&) { return QStringList{m_archive, m_archive}; };
            form->findChild<QToolButton*>(QStringLiteral("sbInputFile"))->click();
            QVERIFY2(texts().contains(QStringLiteral("Імпорт виконано успішно")), qPrintable(texts().join(u'\n')));
            int headings = 0;
            for (int r = 0; r < form->grdProtocol->rowCount(); ++r)
                if (form->grdProtocol->item(r, 0)->font().bold()) {
                    ++headings;
                    QCOMPARE(form->grdProtocol->item(r, 0)->text(), QFileInfo(m_archive).fileName());
                }
            QCOMPARE(headings, 2);
            // "Друк": the protocol as the grid shows it
            struct ExchangeE2ePrint : ISpreadsheetOutput {
                THeadedTable last;
                bool PrintBlocks(const QList<TSheetBlock>&, const QString&) override { return false; }
                bool PrintTable(const THeadedTable& t) override { return last = t, true; }
                bool ShowSheet(const TPlainSheet&) override { return false; }
            };
            auto print = std::make_shared<ExchangeE2ePrint>();
            const auto previous = SetSpreadsheetOutput(print);
            QVERIFY(form->PrintProtocol());
            SetSpreadsheetOutput(previous);
            QCOMPARE(print->last.rows.size(), form->grdProtocol->rowCount());
            QCOMPARE(print->last.header.first().text, QStringLiteral("Назва таблиці"));
        });
        QVERIFY2(texts().contains(QStringLiteral("Імпорт виконано успішно")), qPrintable(texts().join(u'\n')));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select first 1 prizvische from reg_kadr_pd where reg_kadr_pd_id = :w"), {{"w", worker}})
                     .toString(),
                 surname);
        service::TGdbImport::ShowSpreadsheet() = [](const QString&) {};
    }

    // An archive whose table list gives a table more rows than its row file holds (a file whose
    // writing broke off part-way): the import through the window's defaults goes through and says
    // which table may be short, instead of plain success.
    void shortRowFileTold()
    {
        QVERIFY(QFile::exists(m_archive));
        const QString sevenZip = service::TArchive::SevenZipProgram();
        const QString folder = m_out.filePath(QStringLiteral("short"));
        QVERIFY(QDir().mkpath(folder));
        const auto run = [&](const QStringList& args) {
            QProcess p;
            p.setWorkingDirectory(folder);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // the password in UTF-8
            p.setProcessEnvironment(env);
            p.start(sevenZip, args);
            p.write(QStringLiteral("Обмін e2e\n").toUtf8());
            p.closeWriteChannel();
            return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        QVERIFY(run({QStringLiteral("x"), QStringLiteral("-y"), m_archive})); // the password asked for and read from the input
        QFile rc(QDir(folder).filePath(QStringLiteral("rc.ini")));
        QVERIFY(rc.open(QIODevice::ReadOnly));
        QByteArray text = rc.readAll();
        rc.close();
        const int workers = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd")).toInt();
        const QByteArray line = "\r\nREG_KADR_PD=" + QByteArray::number(workers) + "\r\n";
        QVERIFY2(text.contains(line), text.constData());
        text.replace(line, "\r\nREG_KADR_PD=" + QByteArray::number(workers + 5) + "\r\n");
        QVERIFY(rc.open(QIODevice::WriteOnly | QIODevice::Truncate));
        rc.write(text);
        rc.close();
        const QString archive = m_out.filePath(QStringLiteral("short.7z"));
        QStringList members = QDir(folder).entryList(QDir::Files);
        QVERIFY(run(QStringList{QStringLiteral("a"), QStringLiteral("-p"), archive} + members));
        m_program->ClearMessages();
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        withArchiveOpened(archive, [&](service::TGdbImport* form) {
            form->bOk->click();
        });
        m_program->SetAnswerer({});
        const QString all = texts().join(u'\n');
        QVERIFY2(!texts().contains(QStringLiteral("Імпорт виконано успішно")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("архів, можливо, записано не повністю")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("рядків %1, а в переліку архіву %2").arg(workers).arg(workers + 5)), qPrintable(all));
    }

    // The round trip of one institution as users make it: "Експорт інформації" of the
    // institution (page "Організації"), the database changed afterwards (it is now an older
    // copy: a subdivision gone, another renamed), then "Імпорт інформації" with the window's
    // defaults and, the second time, with "Перед імпортом вилучити з бази медичні заклади…"
    // ticked. Each time the window says the import succeeded, and every table of the institution
    // holds as many of its rows as the archive carries; its subdivisions are the archive's.
    void institutionRoundTripThroughTheMenus()
    {
        // the institution with the most subdivisions: others hold subdivisions like its own
        const QVariantList key = apptest::Rows(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from dic_podrazd "
                                                                           "group by 1, 2, 3, 4 order by count(*) desc, 1, 2, 3, 4")).value(0);
        const QVariantMap k{{"r", key.value(0)}, {"g", key.value(1)}, {"t", key.value(2)}, {"u", key.value(3)}};
        const QString archive = m_out.filePath(QStringLiteral("round-trip.7z"));
        exportLevel(key, archive);
        QString error;
        const QList<service::TExchangeTable> tables = service::ReadExchangeFile(archive, &error, QStringLiteral("Обмін e2e"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        static const QStringList institutionKey{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                                                QStringLiteral("NOM_USTAN")};
        QMap<QString, int> carried; // the institution's tables, with their rows in the archive
        for (const auto& t : tables)
            if (!t.rows.isEmpty() &&
                std::all_of(institutionKey.begin(), institutionKey.end(), [&](const QString& c) { return t.rows.first().contains(c); }))
                carried.insert(t.name, int(t.rows.size()));
        QVERIFY(carried.contains(QStringLiteral("DIC_PODRAZD")) && carried.contains(QStringLiteral("REG_SHTAT")) &&
                carried.contains(QStringLiteral("REG_KADR_RABOTA")));
        const auto counts = [&] {
            QStringList differing;
            for (auto it = carried.cbegin(); it != carried.cend(); ++it) {
                const int here = apptest::Scalar(database(), QStringLiteral("select count(*) from \"%1\" where dic_oblast_id = :r and gruppa = :g and "
                                                                            "territoriy = :t and nom_ustan = :u").arg(it.key()),
                                                 k)
                                     .toInt();
                if (here != it.value())
                    differing << QStringLiteral("%1: %2 in the database, %3 in the archive").arg(it.key()).arg(here).arg(it.value());
            }
            return differing;
        };
        QCOMPARE(counts(), QStringList());
        for (const bool clear : {false, true}) {
            // the database moves on: a subdivision without staff rows removed, another renamed
            apptest::Exec(database(), QStringLiteral("delete from dic_podrazd p where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and "
                                                     "p.nom_ustan = :u and p.dic_podrazd_id = (select max(x.dic_podrazd_id) from dic_podrazd x where "
                                                     "x.dic_oblast_id = :r and x.gruppa = :g and x.territoriy = :t and x.nom_ustan = :u and not exists "
                                                     "(select 1 from reg_shtat s where s.dic_oblast_id = x.dic_oblast_id and s.gruppa = x.gruppa and "
                                                     "s.territoriy = x.territoriy and s.nom_ustan = x.nom_ustan and s.dic_podrazd_id = x.dic_podrazd_id))"),
                          k);
            apptest::Exec(database(), QStringLiteral("update dic_podrazd set nazva = 'Перейменований' where dic_oblast_id = :r and gruppa = :g and "
                                                     "territoriy = :t and nom_ustan = :u and dic_podrazd_id = (select min(dic_podrazd_id) from "
                                                     "dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u)"),
                          k);
            m_program->ClearMessages();
            // yes to the import, no to aligning the dictionaries with the standard afterwards
            m_program->SetAnswerer([](const MessageRequest& r) { return int(r.text.startsWith(QStringLiteral("Версії еталонних")) ? mrNo : mrYes); });
            withArchiveOpened(archive, [&](service::TGdbImport* form) {
                // the window's defaults
                QVERIFY(form->rgImportMode->button(1)->isChecked());
                QVERIFY(form->cbRecodeDictionaries->isChecked() && !form->cbEmptyTerritories->isChecked());
                QVERIFY(!form->cbClearInstitution->isChecked());
                if (clear)
                    form->cbClearInstitution->click();
                form->bOk->click();
            });
            m_program->SetAnswerer({});
            QVERIFY2(texts().contains(QStringLiteral("Імпорт виконано успішно")), qPrintable(texts().join(u'\n')));
            QCOMPARE(counts(), QStringList());
            QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_podrazd where nazva = 'Перейменований'")).toInt(), 0);
            QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_rabota r where r.dic_oblast_id = :r and r.gruppa = :g "
                                                                "and r.territoriy = :t and r.nom_ustan = :u and r.reg_shtat_id is not null and not exists "
                                                                "(select 1 from reg_shtat s where s.dic_oblast_id = r.dic_oblast_id and s.gruppa = r.gruppa "
                                                                "and s.territoriy = r.territoriy and s.nom_ustan = r.nom_ustan and s.reg_shtat_id = "
                                                                "r.reg_shtat_id)"),
                                     k)
                         .toInt(),
                     0);
        }
    }

    // "Експорт інформації про працівників" (shown with its setting): the settings name an export
    // database made here; "Виконати" copies the workers who are not dismissed.
    // "Експорт реєстру по шаблону": opens with no ticks; a table ticked without a column is an
    // error that stops the export; with a column it is saved as a template (key columns never in
    // it), cleared, loaded back, and exported into an archive.
    void registerExportTemplateFromItsCommand()
    {
        const QString templ = m_out.filePath(QStringLiteral("reg-template.xml"));
        const QString archive = m_out.filePath(QStringLiteral("reg-export.7z"));
        const auto pdTicked = [&] {
            return apptest::Scalar(database(), QStringLiteral("select coalesce(isexport, 0) from dic_tables where nazva = 'REG_KADR_PD'")).toInt();
        };
        const auto fieldsTicked = [&] {
            return apptest::Scalar(database(), QStringLiteral("select count(*) from dic_fields f join dic_tables t on t.dic_tables_id = f.dic_tables_id "
                                                              "where t.nazva = 'REG_KADR_PD' and f.isexport = 1")).toInt();
        };
        const auto surnameTicked = [&] {
            return apptest::Scalar(database(), QStringLiteral("select count(*) from dic_fields f join dic_tables t on t.dic_tables_id = f.dic_tables_id "
                                                              "where t.nazva = 'REG_KADR_PD' and f.isexport = 1 and f.nazva = 'PRIZVISCHE'")).toInt();
        };
        m_program->ClearMessages();
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N135z"), [&](QWidget* w) {
                     auto* form = qobject_cast<service::TFormRegExport*>(w);
                     QVERIFY(form);
                     QVERIFY(texts().contains(QStringLiteral("Не знайдений шаблон")));
                     QCOMPARE(pdTicked(), 0);
                     QVERIFY(tickTemplateTable(form, QStringLiteral("REG_KADR_PD")));
                     QCOMPARE(pdTicked(), 1);
                     QVERIFY(form->grdFields->rowCount() > 0);
                     // no column ticked: an error, and no export
                     auto found = form->Check();
                     QVERIFY(!found.isEmpty() && found.first().type == 0 && found.first().text == QStringLiteral("Невідмічене жодне поле"));
                     QVERIFY(!form->Export(archive));
                     QVERIFY(texts().contains(QStringLiteral("Настройки експорту містять помилки.\r\nВи не можете продовжити експортування реєстру")));
                     // the surname ticked
                     int surname = -1;
                     for (int r = 0; r < form->grdFields->rowCount(); ++r)
                         if (form->grdFields->item(r, 1)->text().endsWith(QStringLiteral("(PRIZVISCHE)")))
                             surname = r;
                     QVERIFY(surname >= 0);
                     form->grdFields->setCurrentCell(surname, 1);
                     QCOMPARE(surnameTicked(), 0);
                     form->ToggleField();
                     QCOMPARE(surnameTicked(), 1);
                     found = form->Check();
                     QVERIFY(std::none_of(found.begin(), found.end(), [](const service::TRegExportCheck& c) { return c.type == 0; }));
                     QVERIFY(form->SaveTemplate(templ));
                     QFile f(templ);
                     QVERIFY(f.open(QIODevice::ReadOnly));
                     const QByteArray xml = f.readAll();
                     QVERIFY(xml.contains("encoding=\"windows-1251\""));
                     QVERIFY(xml.contains("<table name=\"REG_KADR_PD\""));
                     QVERIFY(xml.contains("name=\"PRIZVISCHE\" expr=\"1\""));
                     QVERIFY(!xml.contains("name=\"REG_KADR_PD_ID\""));
                     form->ClearTemplate();
                     QCOMPARE(pdTicked(), 0);
                     QCOMPARE(fieldsTicked(), 0);
                     QVERIFY(form->LoadTemplate(templ));
                     QCOMPARE(pdTicked(), 1);
                     QCOMPARE(surnameTicked(), 1);
                     QCOMPARE(form->lTemplate->text(), templ);
                     // a ticked table the exporter does not offer is left out, the others go
                     QString unoffered;
                     for (int r = 0; r < form->grdTables->rowCount() && unoffered.isEmpty(); ++r)
                         for (const QString& t : {QStringLiteral("REG_VACATION"), QStringLiteral("REG_KADR_EXPERIENCE"), QStringLiteral("REG_INTERN")})
                             if (form->grdTables->item(r, 1)->text().endsWith(u'(' + t + u')')) {
                                 unoffered = t;
                                 form->grdTables->setCurrentCell(r, 1);
                                 form->ToggleTable();
                                 form->grdFields->setCurrentCell(0, 1);
                                 form->ToggleField();
                             }
                     QVERIFY(!unoffered.isEmpty());
                     QVERIFY(form->Export(archive));
                     QVERIFY(QFileInfo(archive).size() > 0);
                     QString error;
                     QStringList written;
                     for (const auto& t : service::ReadExchangeFile(archive, &error))
                         written << t.name;
                     QVERIFY2(error.isEmpty(), qPrintable(error));
                     QVERIFY(written.contains(QStringLiteral("REG_KADR_PD")));
                     QVERIFY2(!written.contains(unoffered), qPrintable(written.join(u' ')));
                 }),
                 qPrintable(m_program->LastFailure()));
    }

    // "Експортувати" of the template window shows the exporter with the template's table checked
    // and the tables it refers to locked; on the institution page the registers go out for the
    // chosen institution, and the dictionaries with or without the installation's own records
    // (codes from 10000 on) as the page's choice says.
    void templateExporterDictionaryChoice()
    {
        apptest::Exec(database(), QStringLiteral("update or insert into dic_rod_stan (dic_rod_stan_id, nazva) values (10001, 'Власний стан') "
                                                 "matching (dic_rod_stan_id)"));
        const QVariantList key = apptest::Rows(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_kadr_pd "
                                                                           "order by 1, 2, 3, 4")).value(0);
        const auto previousChooser = service::TFDbExport::LevelChooser();
        service::TFDbExport::LevelChooser() = [&](TInstitutionKey& k) {
            k = TInstitutionKey{key.value(0).toInt(), key.value(1).toInt(), key.value(2).toInt(), key.value(3).toInt()};
            return true;
        };
        QString target;
        service::TGdbExportForm::FileChooser() = [&](QString& path) {
            path = target;
            return true;
        };
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        // per choice: the archive, whether the own record went out, the workers written
        QList<std::tuple<bool, bool, int>> runs;
        for (const bool ownRecords : {false, true}) {
            target = m_out.filePath(ownRecords ? QStringLiteral("tmpl-own.7z") : QStringLiteral("tmpl-system.7z"));
            m_program->ClearMessages();
            QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N135z"), [&](QWidget* w) {
                         auto* form = qobject_cast<service::TFormRegExport*>(w);
                         QVERIFY(form);
                         QVERIFY(tickTemplateTable(form, QStringLiteral("REG_KADR_PD")));
                         for (int r = 0; r < form->grdFields->rowCount(); ++r)
                             if (form->grdFields->item(r, 1)->text().endsWith(QStringLiteral("(PRIZVISCHE)"))) {
                                 form->grdFields->setCurrentCell(r, 1);
                                 form->ToggleField();
                             }
                         QVERIFY(apptest::WithNextWindow([form] { form->ExportShown(); }, [&](QWidget* x) {
                             auto* exporter = qobject_cast<service::TGdbExportForm*>(x);
                             QVERIFY(exporter);
                             QCheckBox* pd = exporter->TableBox(QStringLiteral("REG_KADR_PD"));
                             QCheckBox* rod = exporter->TableBox(QStringLiteral("DIC_ROD_STAN"));
                             QVERIFY(pd && rod);
                             QVERIFY(pd->isChecked() && rod->isChecked() && !rod->isEnabled());
                             QVERIFY(exporter->CBExportPhoto->isEnabled());
                             // unchecked, the master is free again and stays checked
                             pd->click();
                             QVERIFY(rod->isChecked() && rod->isEnabled() && !exporter->CBExportPhoto->isEnabled());
                             pd->click();
                             QVERIFY(!rod->isEnabled());
                             exporter->pcMain->setCurrentWidget(exporter->tsInstitution);
                             QVERIFY(exporter->SelectLevel());
                             QVERIFY(!exporter->obl_nazva->text().isEmpty());
                             (ownRecords ? exporter->RBExportPrefix : exporter->RBNotExportPrefix)->setChecked(true);
                             exporter->Button1->click();
                         }));
                     }),
                     qPrintable(m_program->LastFailure()));
            QVERIFY2(texts().contains(QStringLiteral("Експорт інформації виконаний успішно")), qPrintable(texts().join(u'\n')));
            QString error;
            const QList<service::TExchangeTable> tables = service::ReadExchangeFile(target, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            bool own = false, system = false;
            int workers = -1;
            for (const auto& t : tables) {
                if (t.name == QLatin1String("DIC_ROD_STAN"))
                    for (const QVariantMap& r : t.rows)
                        (r.value(QStringLiteral("DIC_ROD_STAN_ID")).toInt() >= 10000 ? own : system) = true;
                if (t.name == QLatin1String("REG_KADR_PD")) {
                    workers = int(t.rows.size());
                    for (const QVariantMap& r : t.rows)
                        QCOMPARE(r.value(QStringLiteral("NOM_USTAN")).toInt(), key.value(3).toInt());
                }
            }
            QVERIFY(system);
            QCOMPARE(own, ownRecords);
            QCOMPARE(workers, apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
                                                                         "territoriy = :t and nom_ustan = :u"),
                                              {{"r", key.value(0)}, {"g", key.value(1)}, {"t", key.value(2)}, {"u", key.value(3)}})
                                  .toInt());
        }
        m_program->SetAnswerer({});
        service::TFDbExport::LevelChooser() = previousChooser;
        apptest::Exec(database(), QStringLiteral("delete from dic_rod_stan where dic_rod_stan_id = 10001"));
    }

    void workerDataExportFromItsCommand()
    {
        const QString exportDb = m_out.filePath(QStringLiteral("export.fdb"));
        {
            db::ConnectParams p;
            p.databaseName = exportDb;
            db::Database d(p);
            d.create();
            for (const QString& ddl : service::WorkerExportDatabaseDdl())
                apptest::Exec(d, ddl);
        }
        service::TWorkerExportSettings s;
        s.database = exportDb;
        QVERIFY(s.Store());
        m_program->ClearMessages();
        QVERIFY(apptest::WithNextWindow([] { QVERIFY(TCommandDispatcher::instance().Run(QStringLiteral("acExportWorkerData"))); },
                                        [&](QWidget* w) {
                                            auto* form = qobject_cast<service::TWorkerDataExportForm*>(w);
                                            QVERIFY(form);
                                            QCOMPARE(form->DatabasePathEdit->text(), exportDb);
                                            form->btnExecute->click();
                                        }));
        QVERIFY2(texts().contains(QStringLiteral("Експорт інформації завершено")), qPrintable(texts().join(u'\n')));
        const int expected = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where coalesce(dic_stan_zapisi_id, 0) not in (8, 9)")).toInt();
        db::ConnectParams p;
        p.databaseName = exportDb;
        db::Database d(p);
        d.attach();
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from WORKERS")).toInt(), expected);
        QCOMPARE(service::TWorkerExportSettings::Load().exportDate, QDate::currentDate());

        // the settings: "кожні 12 днів" stored, shown again, and the start-up question due only
        // after the twelfth day
        for (const bool change : {true, false}) {
            QVERIFY(apptest::WithNextWindow([] { QVERIFY(TCommandDispatcher::instance().Run(QStringLiteral("acExportWorkerData"))); },
                                            [&](QWidget* w) {
                                                QVERIFY(apptest::WithNextWindow(
                                                    [w] { apptest::Find<QPushButton>(w, QStringLiteral("btnSettings"))->click(); },
                                                    [&](QWidget* x) {
                                                        auto* days = apptest::Find<QRadioButton>(x, QStringLiteral("rbDays"));
                                                        auto* count = apptest::Find<QSpinBox>(x, QStringLiteral("DaysEdit"));
                                                        QVERIFY(days && count);
                                                        QCOMPARE(days->text(), QStringLiteral("кожні"));
                                                        if (change) {
                                                            days->setChecked(true);
                                                            count->setValue(12);
                                                            apptest::Find<QPushButton>(x, QStringLiteral("btnSave"))->click();
                                                        } else {
                                                            QVERIFY(days->isChecked());
                                                            QCOMPARE(count->value(), 12);
                                                        }
                                                    }));
                                            }));
        }
        const service::TWorkerExportSettings stored = service::TWorkerExportSettings::Load();
        QCOMPARE(int(stored.period), int(service::TExportPeriod::epDays));
        QCOMPARE(stored.days, 12);
        QCOMPARE(stored.database, exportDb);
        QVERIFY(!service::NeedWorkerExport(stored, QDate::currentDate().addDays(12)));
        QVERIFY(service::NeedWorkerExport(stored, QDate::currentDate().addDays(13)));
    }
};

VC_TEST_MAIN(TstExchangeE2E)
#include "tst_exchange_e2e.moc"
