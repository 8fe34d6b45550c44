// The database's service commands of the main menu, on the program started through its
// composition root as the demo's user: "Резервування бази даних" packs the database into the
// archive the user names; "Відновлення бази даних" puts it back from that archive (what was
// written after it is gone, the program works on) and refuses a damaged archive, leaving the
// database as it was; "Аварійне відновлення бази даних" lists the restore point and puts it
// back, asking first when the current database is not to be backed up; "Перевірити наявність
// нової версії" asks the site the settings name (here one on this computer) and saves the newer
// release into the chosen folder.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/ToolSkips.h"
#include "app/tests/support/WindowActions.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"
#include "core/settings/Settings.h"
#include "service/database/Archive.h"
#include "service/tests/LocalSite.h"
#include "service/ui/EmergencyRepair.h"
#include "service/ui/UpdateNotice.h"
#include "shell/widgets/WaitForm.h"
#include "shell/mainwindow/MainWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QTest>

using namespace vc;

namespace {

const QString kMarker = QStringLiteral("Кам'янець-Подільський, після архіву");

} // namespace

class TstServiceToolsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    QTemporaryDir m_out;
    QString m_archive;
    QString m_name; // an institution's name as the archive holds it

    // "Сервіс" — "Відновлення бази даних" of the main menu from `archive`, every question answered Yes.
    void restoreFrom(const QString& archive)
    {
        m_program->ClearMessages();
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(trigger({QStringLiteral("Сервіс"), QStringLiteral("Відновлення бази даних")})); },
                                        [&](QWidget* w) { apptest::ChooseFile(w, archive); }));
        m_program->SetAnswerer({});
    }

    db::Database& database() { return VellData()->pFIBDatabase(); }
    QString institutionName() { return apptest::Scalar(database(), QStringLiteral("select first 1 nazva from reg_ustan order by nom_ustan")).toString(); }
    void markAfterArchive()
    {
        apptest::Exec(database(), QStringLiteral("update reg_ustan set nazva = :n where nom_ustan = (select min(nom_ustan) from reg_ustan)"),
                      {{"n", kMarker}});
        QCOMPARE(institutionName(), kMarker);
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : m_program->Messages())
            out << m.text;
        return out;
    }
    bool trigger(const QStringList& path)
    {
        QString why;
        const bool ok = apptest::TriggerCommand(&m_program->MainForm(), path, &why);
        if (!ok)
            qWarning("%s", qPrintable(why));
        return ok;
    }

private slots:
    void initTestCase()
    {
        VC_SKIP_WITHOUT_SEVEN_ZIP();
        QVERIFY(StartProgram());
        m_name = institutionName();
        QVERIFY(!m_name.isEmpty());
    }

    void backupFromTheMenu()
    {
        m_archive = m_out.filePath(QStringLiteral("rez-demo.7z"));
        m_program->ClearMessages();
        m_program->SetAnswerer([](const MessageRequest& r) {
            return int(r.text.startsWith(QStringLiteral("Резервування завершено успішно!")) ? mrNo : mrYes);
        });
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(trigger({QStringLiteral("Сервіс"), QStringLiteral("Резервування бази даних")})); },
                                        [&](QWidget* w) { apptest::ChooseFile(w, m_archive); }));
        m_program->SetAnswerer({});
        QCOMPARE(texts(), (QStringList{QStringLiteral("Ви дійсно бажаєте зробити резервування поточної бази даних?"),
                                       QStringLiteral("Резервування завершено успішно! Відкрити папку, що містить збережений файл?")}));
        service::TArchive list(true);
        list.ArchiveName = m_archive;
        QVERIFY(list.ListArchive());
        QCOMPARE(list.FileList, QStringList{QStringLiteral("VELLUMCARE.GDB")});
        QVERIFY(database().isAttached());
        QCOMPARE(institutionName(), m_name);
    }

    // "Відкрити папку з останнім архівом бази" when that folder is gone: the error names the
    // folder by its whole path, as the file errors do.
    void lastArchiveFolderNamedWhenGone()
    {
        const QString kept = TSettings::GetInstance()->stringValue(TIniSetting::isLastBackupFileDir);
        const QString gone = m_out.filePath(QStringLiteral("Архіви кадрів"));
        QVERIFY(!QFileInfo::exists(gone));
        TSettings::GetInstance()->SetValue(TIniSetting::isLastBackupFileDir, gone);
        m_program->ClearMessages();
        QVERIFY(trigger({QStringLiteral("Сервіс"), QStringLiteral("Відкрити папку з останнім архівом бази")}));
        TSettings::GetInstance()->SetValue(TIniSetting::isLastBackupFileDir, kept);
        QCOMPARE(m_program->Errors(),
                 QStringList{QStringLiteral("Помилка під час відкриття папки \"%1\"").arg(QDir::toNativeSeparators(gone))});

        // no archive made yet: no folder recorded, and no empty name in quotes
        TSettings::GetInstance()->SetValue(TIniSetting::isLastBackupFileDir, QString());
        m_program->ClearMessages();
        QVERIFY(trigger({QStringLiteral("Сервіс"), QStringLiteral("Відкрити папку з останнім архівом бази")}));
        TSettings::GetInstance()->SetValue(TIniSetting::isLastBackupFileDir, kept);
        QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Помилка під час відкриття папки")});
    }

    // Put back from the archive: the change made after it is gone; the program works on.
    void restoreFromTheMenu()
    {
        QVERIFY(QFileInfo::exists(m_archive));
        markAfterArchive();
        restoreFrom(m_archive);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY(texts().value(0).startsWith(QStringLiteral("При відновленні поточна база буде вилучена")));
        QVERIFY(database().isAttached());
        QCOMPARE(institutionName(), m_name);
    }

    // A damaged archive: told, and the database stays as it was, attached.
    void damagedArchiveKeepsTheDatabase()
    {
        const QString damaged = m_out.filePath(QStringLiteral("damaged.7z"));
        {
            QFile in(m_archive);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QByteArray bytes = in.readAll();
            for (int i = 200; i < bytes.size() - 200; i += 11)
                bytes[i] = char(bytes[i] ^ 0x5a);
            QFile out(damaged);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        markAfterArchive();
        restoreFrom(damaged);
        const QStringList errors = m_program->Errors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("База даних залишилась без змін.")), qPrintable(errors.first()));
        QVERIFY(database().isAttached());
        QCOMPARE(institutionName(), kMarker);
    }

    // An archive whose "VELLUMCARE.GDB" unpacks into no file (a link to a file it lacks): told
    // as a missing database file of a possibly damaged archive, the database stays as it was.
    void archiveWithoutTheDatabaseFile()
    {
        QTemporaryDir source;
        QVERIFY(source.isValid());
        QVERIFY(QFile::link(QStringLiteral("lost.gdb"), QDir(source.path()).filePath(QStringLiteral("VELLUMCARE.GDB"))));
        const QString linked = m_out.filePath(QStringLiteral("linked.7z"));
        QProcess pack;
        pack.setWorkingDirectory(source.path());
        pack.start(service::TArchive::SevenZipProgram(),
                   {QStringLiteral("a"), QStringLiteral("-snl"), linked, QStringLiteral("VELLUMCARE.GDB")});
        QVERIFY(pack.waitForFinished(60000));
        QCOMPARE(pack.exitCode(), 0);
        markAfterArchive();
        restoreFrom(linked);
        QCOMPARE(m_program->Errors(),
                 QStringList{QStringLiteral("В даному архіві відсутній файл VELLUMCARE.GDB, відновлення бази даних неможливе.\n"
                                            "Можливо архів пошкоджений\nБаза даних залишилась без змін.")});
        QVERIFY(database().isAttached());
        QCOMPARE(institutionName(), kMarker);
    }

    // The restore point is listed first and put back; without "Резервувати поточну базу" the
    // window asks, and a No keeps it open.
    void emergencyRepairFromTheMenu()
    {
        QVERIFY(QFile::copy(m_archive, workFilePath(QStringLiteral("gdb_old.7z"))));
        m_program->ClearMessages();
        int asked = 0;
        m_program->SetAnswerer([&](const MessageRequest& r) {
            if (r.text.startsWith(QStringLiteral("Пункт \"Резервувати поточну базу\" не відмічений!")))
                return int(++asked == 1 ? mrNo : mrYes);
            return int(mrOk);
        });
        bool shown = false;
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(trigger({QStringLiteral("Сервіс"), QStringLiteral("Аварійне відновлення бази даних")})); },
                                        [&](QWidget* w) {
                                            auto* form = qobject_cast<service::TFEmergencyRepair*>(w);
                                            QVERIFY(form);
                                            QVERIFY(form->ArchiveOption && form->ArchiveOption->isChecked());
                                            QVERIFY(form->ArchiveOption->text().startsWith(QStringLiteral("Відновити з архіву gdb_old.7z. Створений: ")));
                                            QVERIFY(!form->BackupFileOption);
                                            QCOMPARE(form->ChosenArchiveOption->text(), QStringLiteral("Відновити з вказаного архіву"));
                                            QVERIFY(form->CheckBox1->isChecked());
                                            form->CheckBox1->setChecked(false);
                                            form->bOk->click();
                                            QVERIFY(form->isVisible()); // the No
                                            form->bOk->click();
                                            shown = true;
                                        }));
        m_program->SetAnswerer({});
        QVERIFY(shown);
        QCOMPARE(asked, 2);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY(database().isAttached());
        QCOMPARE(institutionName(), m_name);
    }

    // The site names a newer release: the user is told its version and the file is saved into
    // the folder chosen; nothing is run.
    void newVersionNoticeFromTheMenu()
    {
        test::LocalSite site;
        QVERIFY(site.ok());
        const QString next = QStringLiteral("%1.%2.%3")
                                 .arg(GetVersionNumberPart(BuiltAppVersionText(), 1))
                                 .arg(GetVersionNumberPart(BuiltAppVersionText(), 2))
                                 .arg(GetVersionNumberPart(BuiltAppVersionText(), 3) + 1);
        site.serve(QStringLiteral("/vellumcare/vellumcare.xml"), "<site><section index=\"1\"><link target=\"p.xml\"/></section></site>");
        site.serve(QStringLiteral("/p.xml"), QStringLiteral("<d directory=\"files\"><product version=\"%1\" date=\"01.01.2000\"/>"
                                                            "<section index=\"2\"><link target=\"vellumcare.deb\"/></section></d>")
                                                 .arg(next)
                                                 .toUtf8());
        site.serve(QStringLiteral("/files/vellumcare.deb"), QByteArray("пакет").repeated(100));
        {
            IniFile ini(workFilePath(QStringLiteral("KeyReg.ini")));
            ini.writeString(QStringLiteral("Update"), QStringLiteral("SiteAddress"), site.address());
        }
        QTemporaryDir folder;
        m_program->ClearMessages();
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(trigger({QStringLiteral("Допомога"), QStringLiteral("Перевірити наявність нової версії")})); },
                                        [&](QWidget* w) { apptest::ChooseFile(w, folder.path()); }));
        m_program->SetAnswerer({});
        const QStringList shown = texts();
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.first().startsWith(QStringLiteral("Знайдено нову версію %1 \r\n").arg(next)), qPrintable(shown.first()));
        const QString saved = QDir(folder.path()).filePath(QStringLiteral("vellumcare.deb"));
        QVERIFY2(shown.last().startsWith(QStringLiteral("Файл нової версії збережено: ") + saved), qPrintable(shown.last()));
        QCOMPARE(QFileInfo(saved).size(), QByteArray("пакет").size() * 100);

        // "Поновлення програмного комплексу" names the site and looks there too
        m_program->ClearMessages();
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(trigger({QStringLiteral("Сервіс"), QStringLiteral("Поновлення програмного комплексу")})); },
                                        [&](QWidget* w) {
                                            auto* form = qobject_cast<service::TFCopyPrg*>(w);
                                            QVERIFY(form);
                                            QVERIFY(form->lNetDescription->text().contains(QStringLiteral("127.0.0.1")));
                                            form->bCheckNewVersion->click();
                                        }));
        m_program->SetAnswerer({});
        QCOMPARE(texts().size(), 1);
        QVERIFY2(texts().first().startsWith(QStringLiteral("Знайдено нову версію %1 \r\n").arg(next)), qPrintable(texts().join(QLatin1Char('\n'))));
    }

    // "Очистка бази" of the dismissed workers of every institution: while it deletes, the wait
    // window shows with its gauge and the program's windows go on being served (a timer of the
    // main thread keeps firing); the workers are gone afterwards.
    void cleanUpShowsItsProgress()
    {
        const int dismissed =
            apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_stan_zapisi_id = 9")).toInt();
        QVERIFY2(dismissed > 0, "the demo has dismissed workers");
        int servedWhileWaiting = 0;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* wait = qobject_cast<TWaitForm*>(w); wait && wait->isVisible() && wait->ProgressCount() >= 1)
                    ++servedWhileWaiting;
        });
        m_program->ClearMessages();
        m_program->SetAnswerer([&](const MessageRequest& r) {
            if (r.text.startsWith(QStringLiteral("Буде вилучено"))) {
                watch.start();
                return int(mrYes);
            }
            watch.stop();
            return int(r.kind == TMsgDlgType::mtConfirmation ? mrYes : mrOk);
        });
        const bool opened = m_program->RunMenuCommand(QStringLiteral("NGarbageCollector_z"), [&](QWidget* w) {
            w->findChild<QRadioButton*>(QStringLiteral("rbAll"))->setChecked(true);
            w->findChild<QRadioButton*>(QStringLiteral("rbStatus"))->setChecked(true);
            auto* personnel = w->findChild<QCheckBox*>(QStringLiteral("cbPersonnel"));
            QVERIFY(personnel->isEnabled());
            personnel->setChecked(true);
            for (const char* other : {"cbJob", "cbChangeList", "cbOrder", "cbArc", "cbGbak"})
                w->findChild<QCheckBox*>(QString::fromLatin1(other))->setChecked(false);
            w->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        });
        watch.stop();
        m_program->SetAnswerer({});
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QVERIFY(texts().contains(QStringLiteral("Видалення застарілих записів виконано успішно")));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd where dic_stan_zapisi_id = 9")).toInt(), 0);
        QVERIFY2(servedWhileWaiting > 0, "the windows were not served while the clean-up deleted");
    }
};

VC_TEST_MAIN(TstServiceToolsE2E)
#include "tst_servicetools_e2e.moc"
