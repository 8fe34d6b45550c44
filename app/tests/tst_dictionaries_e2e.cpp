// The dictionaries through the program's own start-up on a demo database: the posts classifier
// and the specialities from the main menu list what the database holds; a post picked the way
// the registers pick one brings its shared values; the head-salary dictionary from the menu: a
// new row for the demo's institution, "Розрахувати" through the staff schedule's computation for
// the head's staff row, saved, listed under the institution's filter, and deleted.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/RecordRights.h"
#include "core/settings/Settings.h"
#include "core/ui/SystemDialogs.h"
#include "dictionaries/DictionaryDefs.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "dictionaries/ui/HeadSalaryWindow.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/dictionaries/Settlements.h"
#include "shell/declension/AlterForm.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/settingsui/PrgTuning.h"
#include "shell/startup/Appearance.h"
#include "shell/widgets/ComboBoxPatch.h"
#include "shell/widgets/DateEdit.h"
#include "staff/Payment.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QDateEdit>
#include <QFileDialog>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace vc;
using namespace vc::dictionaries;

namespace {

QList<QVariantList> rows(db::Database& d, const QString& sql, const QVariantMap& params = {})
{
    return apptest::Rows(d, sql, params);
}

int count(db::Database& d, const QString& sql, const QVariantMap& params = {})
{
    return rows(d, sql, params).value(0).value(0).toInt();
}

// Presses `key` in the list and reports the modal window it opened (closed again at once), or
// nullptr: a key that should do nothing must not leave a window waiting.
QString windowOpenedByKey(QWidget* list, int key)
{
    QString opened;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != list->window()) {
            opened = modal->objectName();
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
        }
    });
    watch.start();
    apptest::PressKey(list, key);
    QTest::qWait(100);
    return opened;
}

// The posts classifier on another workstation (an attachment of its own): its list, as the
// program's own list saves and deletes, renames the post of `code` or deletes it, and commits.
void elsewhereInPosts(db::Database& database, const QVariant& code, const QString& newName)
{
    db::Database other(database.params());
    other.attach();
    db::Transaction tr(other);
    {
        TTableListForm list(FormDic_Dolgnost(), nullptr, TEditorContext{&other, &tr});
        list.ApplyFilter();
        db::DataSet& ds = list.d_s();
        QVERIFY(ds.locate(QStringList{QStringLiteral("K4_PROF")}, QVariantList{code}));
        tr.startIfNeeded();
        if (newName.isEmpty()) {
            ds.remove();
        } else {
            ds.edit();
            ds.setValue(QStringLiteral("NAZVA"), newName);
            ds.post();
        }
        tr.commit();
    }
}

} // namespace

class TstDictionariesE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    db::Database& database() const { return m_program->Program().DataModule().pFIBDatabase(); }

private slots:
    void init() { m_program->ClearMessages(); }

    // A new legal document from the menu's "Правова база": the attached file chosen with Ctrl+F1
    // in its field and saved with the document; the list hands a document to the desktop and
    // refuses a program or launcher, whatever its name.
    void legalDocumentWithItsFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opens");
        QTest::newRow("document") << "Наказ МОЗ України №1's.odt" << QByteArray("PK\x03\x04") << true;
        QTest::newRow("launcher") << "Наказ МОЗ.desktop" << QByteArray("[Desktop Entry]\nExec=rm -rf ~\n") << false;
        QTest::newRow("script named as a document") << "Закон про працю.pdf" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false;
    }
    void legalDocumentWithItsFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString path = QDir::toNativeSeparators(files.filePath(fileName));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        apptest::Exec(database(), QStringLiteral("update or insert into dic_vidavnik (dic_vidavnik_id, nazva) values "
                                                 "(999990106, 'Міністерство охорони здоров''я') matching (dic_vidavnik_id)"));
        QStringList opened;
        const DocumentOpener before = SetDocumentOpener([&](const QString& file) {
            opened << file;
            return true;
        });
        const QString title = QStringLiteral("Наказ про кадри ") + fileName;
        QVariant code;
        bool refusedOrOpened = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N123z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Zakon*>(w);
            QVERIFY(list);
            QVERIFY(apptest::WithNextWindow([&] { list->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                qobject_cast<QLineEdit*>(ed->Editor("NAZVA"))->setText(title);
                qobject_cast<TLookupEdit*>(ed->Editor("DIC_VIDAVNIK_ID"))->setValue(999990106);
                auto* file = qobject_cast<QLineEdit*>(ed->Editor("FILE_NAZVA"));
                QVERIFY(file);
                QVERIFY(file->isReadOnly());
                QVERIFY(apptest::WithNextWindow(
                    [&] {
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::ControlModifier);
                        QApplication::sendEvent(file, &press);
                    },
                    [&](QWidget* d) { apptest::ChooseFile(d, path); }));
                QCOMPARE(file->text(), path);
                QVERIFY(ed->SaveRecord());
            }));
            // The saved document is the list's current row.
            QCOMPARE(list->d_s().value(QStringLiteral("NAZVA")).toString().trimmed(), title);
            code = list->d_s().value(QStringLiteral("DIC_ZAKON_ID"));
            m_program->ClearMessages();
            refusedOrOpened = list->OpenAttachedFile();
        }));
        SetDocumentOpener(before);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select file_nazva from dic_zakon where dic_zakon_id = :c"),
                                 {{"c", code}}).toString(), path);
        QCOMPARE(refusedOrOpened, opens);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        if (opens) {
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(m_program->Errors().size(), 1);
            QVERIFY(m_program->Errors().first().contains(fileName));
        }
        apptest::Exec(database(), QStringLiteral("delete from dic_zakon where dic_zakon_id = :c"), {{"c", code}});
    }

    // A row of the system's own (a code below 10000) opens from the menu's posts, labour-code
    // articles and legal base with F4 to be read: "Зберегти" disabled, F2 stores nothing, and
    // no error box in place of the editor.
    void systemRecordOpensToBeRead_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("codeField");
        QTest::newRow("posts") << "N12z" << "dic_dolgnost" << "K4_PROF";
        QTest::newRow("labour-code articles") << "N127z" << "dic_kzot" << "DIC_KZOT_ID";
        QTest::newRow("legal base") << "N123z" << "dic_zakon" << "DIC_ZAKON_ID";
    }
    void systemRecordOpensToBeRead()
    {
        QFETCH(QString, command);
        QFETCH(QString, table);
        QFETCH(QString, codeField);
        db::Database& d = database();
        apptest::Exec(d, QStringLiteral("update or insert into dic_vidavnik (dic_vidavnik_id, nazva) values (9106, "
                                        "'Верховна Рада України') matching (dic_vidavnik_id)"));
        apptest::Exec(d, QStringLiteral("update or insert into dic_kzot (dic_kzot_id, nazva, kzot_txt) values (9105, "
                                        "'п. 1 ст. 36 КЗпП', 'угода сторін') matching (dic_kzot_id)"));
        apptest::Exec(d, QStringLiteral("update or insert into dic_zakon (dic_zakon_id, nazva, dic_vidavnik_id) values (9106, "
                                        "'Кодекс законів про працю України', 9106) matching (dic_zakon_id)"));
        const QVariant code = apptest::Scalar(d, QStringLiteral("select min(%1) from %2 where %1 > 0").arg(codeField, table));
        QVERIFY(code.toInt() > 0 && code.toInt() < 10000);
        const auto nameOf = [&] {
            return apptest::Scalar(d, QStringLiteral("select nazva from %1 where %2 = :c").arg(table, codeField), {{"c", code}});
        };
        const QVariant before = nameOf();
        QVERIFY(!AllowSystemCodes);
        bool opened = false;
        QVERIFY(m_program->RunMenuCommand(command, [&](QWidget* w) {
            auto* list = qobject_cast<TTableListForm*>(w);
            QVERIFY(list);
            QVERIFY(list->d_s().locate(QStringList{codeField}, QVariantList{code}));
            list->RxDBGrid1()->setFocus();
            QVERIFY(list->Action(QStringLiteral("EditZ"))->isEnabled());
            opened = apptest::WithNextWindow([&] { list->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* e) {
                auto* editor = qobject_cast<TTableEditForm*>(e);
                QVERIFY(editor);
                QVERIFY(!editor->OkButton()->isEnabled());
                // the window says why, and how such records become changeable
                auto* why = editor->findChild<QLabel*>(QStringLiteral("lReadOnlyView"));
                QVERIFY(why);
                QVERIFY(why->isVisible());
                QVERIFY2(why->text().contains(QStringLiteral("можна лише переглянути")) &&
                             why->text().contains(QStringLiteral("системний код")) &&
                             why->text().contains(QStringLiteral("«Налаштування програми»")),
                         qPrintable(why->text()));
                QCOMPARE(editor->OkButton()->toolTip(), why->text());
                auto* name = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("NAZVA")));
                QCOMPARE(name->text().trimmed(), before.toString().trimmed());
                name->setText(QStringLiteral("Мар'янівська зміна"));
                QVERIFY(!editor->Save()); // what F2 runs
                QVERIFY(editor->isVisible());
            });
        }));
        QVERIFY(opened);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(nameOf(), before);
    }

    // Another workstation renames or deletes a post of the installation's own while this one
    // edits it (F4, "Зберегти") or deletes it (F8) in "Посада": the refusal says which of the two
    // happened, the typed name stays in the editor, and once the editor is closed the list shows
    // what is stored: the other's name, or, for a post deleted there, no such row, with the post
    // after it current.
    void postChangedOrDeletedElsewhere_data()
    {
        QTest::addColumn<bool>("deleting");     // this workstation deletes, else edits
        QTest::addColumn<bool>("deletedThere"); // the other one deletes, else renames
        QTest::addColumn<QString>("told");
        QTest::newRow("edit, renamed there") << false << false << "не збережено: його тим часом змінив інший користувач";
        QTest::newRow("edit, deleted there") << false << true << "не збережено: його тим часом вилучив інший користувач";
        QTest::newRow("delete, renamed there") << true << false << "не вилучено: його тим часом змінив інший користувач";
        QTest::newRow("delete, deleted there") << true << true << "не вилучено: його вже вилучив інший користувач";
    }
    void postChangedOrDeletedElsewhere()
    {
        QFETCH(bool, deleting);
        QFETCH(bool, deletedThere);
        QFETCH(QString, told);
        db::Database& d = database();
        const QString theirs = QStringLiteral("Сестра медична з масажу Мар'янівська");
        const QString typed = QStringLiteral("Сестра медична Кам'янецька, змінена");
        m_program->SetAnswerer([](const MessageRequest& r) {
            if (r.text.contains(QStringLiteral("вилучити цей запис")))
                return int(mrYes);
            return r.buttons.contains(TMsgDlgBtn::mbNo) ? int(mrNo) : int(mrOk);
        });
        QVariantList codes;
        const auto cleanUp = qScopeGuard([&] {
            m_program->SetAnswerer({});
            for (const QVariant& c : codes)
                apptest::Exec(d, QStringLiteral("delete from dic_dolgnost where k4_prof = :k"), {{"k", c}});
        });
        QString typedAfter, currentName, shownName;
        QVariant currentCode;
        bool listed = true;
        int rowsBefore = 0, rowsAfter = 0;
        QStringList said;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N12z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Dolgnost*>(w);
            QVERIFY(list);
            db::DataSet& ds = list->d_s();
            // Two posts of the installation's own, made in the list: the first is the one both
            // workstations work on.
            for (const char* name : {"Сестра медична Кам'янецька", "Сестра медична Кам'янецька, друга"}) {
                QVERIFY(apptest::WithNextWindow([&] { list->NewRecord(); }, [&](QWidget* e) {
                    auto* ed = qobject_cast<TTableEditForm*>(e);
                    QVERIFY(ed);
                    qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(QString::fromUtf8(name));
                    QVERIFY(ed->SaveRecord());
                }));
                codes << ds.value(QStringLiteral("K4_PROF"));
            }
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVERIFY(codes[1].toLongLong() > codes[0].toLongLong());
            QVERIFY(ds.locate(QStringList{QStringLiteral("K4_PROF")}, QVariantList{codes[0]}));
            list->RxDBGrid1()->setFocus();
            rowsBefore = ds.recordCount();
            const auto elsewhere = [&] { elsewhereInPosts(d, codes[0], deletedThere ? QString() : theirs); };
            if (deleting) {
                elsewhere();
                list->Action(QStringLiteral("DeleteZ"))->trigger();
            } else {
                QVERIFY(apptest::WithNextWindow([&] { list->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* e) {
                    auto* ed = qobject_cast<TTableEditForm*>(e);
                    QVERIFY(ed);
                    // a post of its own is changed in the editor: "Зберегти" is there, no note
                    QVERIFY(ed->OkButton()->isEnabled());
                    auto* note = ed->findChild<QLabel*>(QStringLiteral("lReadOnlyView"));
                    QVERIFY(note && !note->isVisible());
                    elsewhere();
                    auto* name = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")));
                    name->setText(typed);
                    QVERIFY(!ed->SaveRecord());
                    typedAfter = name->text();
                    apptest::PressKey(ed, Qt::Key_Escape);
                    QTRY_VERIFY(!ed->isVisible());
                }));
            }
            said = m_program->Errors();
            QCoreApplication::processEvents();
            rowsAfter = ds.recordCount();
            currentCode = ds.value(QStringLiteral("K4_PROF"));
            currentName = ds.value(QStringLiteral("NAZVA")).toString().trimmed();
            // what the grid shows on its current row
            QTableView* grid = list->RxDBGrid1();
            auto* proxy = qobject_cast<QAbstractProxyModel*>(grid->model());
            const auto* model = qobject_cast<db::DataSetModel*>(proxy ? proxy->sourceModel() : grid->model());
            QVERIFY(model);
            QCOMPARE(grid->currentIndex().row(), ds.currentRow());
            shownName = grid->model()->index(ds.currentRow(), model->columnOfField(QStringLiteral("NAZVA"))).data().toString().trimmed();
            listed = ds.locate(QStringList{QStringLiteral("K4_PROF")}, QVariantList{codes[0]});
        }), qPrintable(m_program->LastFailure()));
        // (a delete asks its question first)
        QVERIFY2(said.size() == (deleting ? 2 : 1), qPrintable(said.join(QStringLiteral(" | "))));
        QVERIFY2(said.last().contains(told), qPrintable(said.last()));
        QVERIFY2(!said.last().contains(QStringLiteral("змінено або")), qPrintable(said.last()));
        if (!deleting)
            QCOMPARE(typedAfter, typed);
        if (deletedThere) {
            QVERIFY(!listed);
            QCOMPARE(rowsAfter, rowsBefore - 1);
            QCOMPARE(currentCode.toLongLong(), codes[1].toLongLong());
            QCOMPARE(shownName, QStringLiteral("Сестра медична Кам'янецька, друга"));
            QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from dic_dolgnost where k4_prof = :k"), {{"k", codes[0]}}).toInt(), 0);
        } else {
            QVERIFY(listed);
            QCOMPARE(rowsAfter, rowsBefore);
            QCOMPARE(currentCode.toLongLong(), codes[0].toLongLong());
            QCOMPARE(currentName, theirs);
            QCOMPARE(shownName, theirs);
            QCOMPARE(apptest::Scalar(d, QStringLiteral("select nazva from dic_dolgnost where k4_prof = :k"), {{"k", codes[0]}})
                         .toString()
                         .trimmed(),
                     theirs);
        }
    }

    // "Статус працівника" without system codes: the editing actions are disabled and their keys,
    // Enter and a double click do nothing (no window, no message).
    void statusKeysDoNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("systemCodes");
        QTest::newRow("worker status") << "N58z" << "dic_stan_zapisi" << false;
    }
    void statusKeysDoNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, table);
        QFETCH(bool, systemCodes);
        const int rowsBefore = count(database(), QStringLiteral("select count(*) from ") + table);
        AllowSystemCodes = systemCodes;
        const auto restore = qScopeGuard([] { AllowSystemCodes = false; });
        QStringList opened;
        QVERIFY2(m_program->RunMenuCommand(command, [&](QWidget* w) {
            auto* list = qobject_cast<TTableListForm*>(w);
            QVERIFY(list);
            QVERIFY(list->d_s().recordCount() > 0);
            for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
                QVERIFY2(!list->Action(QString::fromLatin1(name))->isEnabled(), name);
            list->RxDBGrid1()->setFocus();
            for (int key : {int(Qt::Key_F7), int(Qt::Key_F5), int(Qt::Key_F4), int(Qt::Key_F8), int(Qt::Key_Return)})
                if (const QString w = windowOpenedByKey(list->RxDBGrid1(), key); !w.isEmpty())
                    opened << QStringLiteral("%1: %2").arg(key).arg(w);
            // The commands those keys run, whatever window has the keys.
            QVERIFY(!list->NewRecord());
            QVERIFY(!list->CopyRecord());
            QVERIFY(!list->EditRecord());
            QVERIFY(!list->DeleteRecord());
            const QModelIndex cell = list->RxDBGrid1()->model()->index(0, 1);
            QTimer::singleShot(100, [&] {
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != list) {
                    opened << QStringLiteral("double click: ") + modal->objectName();
                    modal->close();
                }
            });
            emit list->RxDBGrid1()->doubleClicked(cell);
            QTest::qWait(150);
        }), qPrintable(m_program->LastFailure()));
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(u'\n')));
        QVERIFY2(m_program->Messages().isEmpty(), qPrintable(m_program->Messages().value(0).text));
        QCOMPARE(count(database(), QStringLiteral("select count(*) from ") + table), rowsBefore);
    }

    // The legal document's date is checked as soon as the field is left: a date that is no date,
    // one after 01.01.3029 or before 01.01.1900 is told and the field keeps the focus; a sound
    // date passes silently.
    void lawDateCheckedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("too late") << "12.05.3030" << "Недопустимо велика дата";
        QTest::newRow("too early") << "31.12.1899" << "Недопустимо мала дата";
        QTest::newRow("no such day") << "31.02.2025" << "Некоректна дата";
        QTest::newRow("sound") << "08.06.2023" << "";
    }
    void lawDateCheckedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        bool opened = false;
        QWidget* focusAfter = nullptr;
        QWidget* nameField = nullptr;
        TDateEdit* dateField = nullptr;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N123z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Zakon*>(w);
            QVERIFY(list);
            opened = apptest::WithNextWindow([&] { list->NewRecord(); }, [&](QWidget* e) {
                auto* editor = qobject_cast<TTableEditForm*>(e);
                QVERIFY(editor);
                dateField = qobject_cast<TDateEdit*>(editor->Editor(QStringLiteral("ZAKON_DATE")));
                nameField = editor->Editor(QStringLiteral("NAZVA"));
                QVERIFY(dateField && nameField);
                dateField->setText(typed);
                m_program->ClearMessages();
                // Tab out of the date into the next field.
                nameField->setFocus(Qt::TabFocusReason);
                QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(dateField, &leave);
                focusAfter = editor->focusWidget();
                QCOMPARE(dateField->text(), typed);
            });
        }));
        QVERIFY(opened);
        if (error.isEmpty()) {
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QCOMPARE(focusAfter, nameField);
        } else {
            QCOMPARE(m_program->Errors().size(), 1);
            QVERIFY2(m_program->Errors().first().startsWith(error), qPrintable(m_program->Errors().first()));
            QCOMPARE(focusAfter, static_cast<QWidget*>(dateField));
        }
    }

    // The posts classifier in the Russian interface (the program's own language setting): the
    // stored words of its education and head-staff columns are shown in Russian and stored as
    // they are; the editor's "в" (and Ctrl+F1 in the name) opens the declension window, in
    // Russian, with all seven cases in view. A nine-digit code is seen whole in its column, the
    // name filter is a whole line high, and the main window keeps the hint of cut texts.
    void postsInRussian()
    {
        db::Database& d = database();
        const qint64 local = 999991102;
        apptest::Exec(d, QStringLiteral("insert into dic_dolgnost (k4_prof, nazva, dic_spec_id, dic_tip_prac_id, "
                                        "dic_med_prac_id, med_not, riven_base, k_sklad) values (:k, 'Завідувач "
                                        "відділення Кам''янець-Подільської лікарні', 0, 0, 6, 'медична', 'вища', 'керівник')"),
                      {{"k", local}});
        const auto removePost = qScopeGuard([&] {
            apptest::Exec(d, QStringLiteral("delete from dic_dolgnost where k4_prof = :k"), {{"k", local}});
        });
        TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 1);
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("ru")));
        AllowSystemCodes = true;
        const auto restore = qScopeGuard([] {
            AllowSystemCodes = false;
            TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 0);
            InstallInterfaceLanguage(QStringLiteral("uk"));
        });
        QVERIFY(TComboBoxPatch::Instance());
        QCOMPARE(TComboBoxPatch::Instance()->parent(), &m_program->MainForm());
        QVERIFY(TComboBoxPatch::Instance()->Active());

        QStringList shown, alterTitles, firstCases;
        bool allCasesInView = true;
        int alterWindows = 0;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N12z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Dolgnost*>(w);
            QVERIFY(list);
            QVERIFY(list->d_s().locate(QStringList{QStringLiteral("K4_PROF")}, QVariantList{local}));
            QTableView* grid = list->RxDBGrid1();
            QCoreApplication::processEvents();
            const int row = list->d_s().currentRow();
            // The grid's model (under the ticks of the multi-select mode) names the columns.
            auto* proxy = qobject_cast<QAbstractProxyModel*>(grid->model());
            const auto* model = qobject_cast<db::DataSetModel*>(proxy ? proxy->sourceModel() : grid->model());
            QVERIFY(model);
            for (const char* field : {"MED_NOT", "RIVEN_BASE", "K_SKLAD"})
                shown << grid->model()->index(row, model->columnOfField(QString::fromLatin1(field))).data().toString();
            // The code column holds the nine digits, the name filter a whole line.
            const int codeColumn = model->columnOfField(QStringLiteral("K4_PROF"));
            grid->scrollTo(grid->model()->index(row, codeColumn));
            const int codeHint = static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(codeColumn);
            QVERIFY2(grid->columnWidth(codeColumn) >= codeHint,
                     qPrintable(QStringLiteral("%1 < %2").arg(grid->columnWidth(codeColumn)).arg(codeHint)));
            QVERIFY(list->NameEdit()->height() >= list->NameEdit()->sizeHint().height());

            QVERIFY(apptest::WithNextWindow([&] { list->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* e) {
                auto* editor = qobject_cast<TTableEditForm*>(e);
                QVERIFY(editor);
                QVERIFY(editor->OkButton()->isEnabled());
                auto* kind = qobject_cast<QComboBox*>(editor->Editor(QStringLiteral("MED_NOT")));
                QVERIFY(kind);
                shown << kind->currentText();
                auto* alter = editor->findChild<QToolButton*>(QStringLiteral("bAlter"));
                QVERIFY(alter);
                shown << alter->toolTip();
                const auto inAlter = [&](QWidget* a) {
                    auto* form = qobject_cast<TAlterForm*>(a);
                    QVERIFY(form);
                    ++alterWindows;
                    alterTitles << form->windowTitle();
                    QTableWidget* cases = form->Editor();
                    firstCases << cases->item(0, 0)->text();
                    QCoreApplication::processEvents();
                    allCasesInView = allCasesInView && cases->verticalScrollBar()->maximum() == 0 &&
                                     cases->rowViewportPosition(6) + cases->rowHeight(6) <= cases->viewport()->height();
                };
                QVERIFY(apptest::WithNextWindow([&] { alter->click(); }, inAlter));
                QWidget* name = editor->Editor(QStringLiteral("NAZVA"));
                QVERIFY(apptest::WithNextWindow(
                    [&] {
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::ControlModifier);
                        QApplication::sendEvent(name, &press);
                    },
                    inAlter));
                // A change elsewhere keeps the stored words as they are.
                qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("ZKPPTR")))->setText(QStringLiteral("1221.2"));
                QVERIFY(editor->SaveRecord());
            }));
        }));
        QCOMPARE(shown, (QStringList{QStringLiteral("медицинское"), QStringLiteral("высшее"), QStringLiteral("руководитель"),
                                     QStringLiteral("медицинское"), QStringLiteral("Падежи (Ctrl+F1)")}));
        QCOMPARE(alterWindows, 2);
        QCOMPARE(alterTitles.value(0), QStringLiteral("Склонение слов"));
        QCOMPARE(firstCases.value(0), QStringLiteral("Именительный"));
        QVERIFY(allCasesInView);
        const auto stored = apptest::Rows(d, QStringLiteral("select med_not, riven_base, k_sklad, zkpptr from dic_dolgnost "
                                                            "where k4_prof = :k"), {{"k", local}});
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].toString().trimmed(), QStringLiteral("медична"));
        QCOMPARE(stored[0][1].toString().trimmed(), QStringLiteral("вища"));
        QCOMPARE(stored[0][2].toString().trimmed(), QStringLiteral("керівник"));
        QCOMPARE(stored[0][3].toString().trimmed(), QStringLiteral("1221.2"));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
    }

    // "Налаштування програми" of the menu: every button of its pages is as wide as its caption
    // asks, and a "..." picker stands beside the field it fills, on that field's line.
    void settingsButtonsBesideTheirFields()
    {
        QStringList bars, apart;
        int pickers = 0;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
            auto* tuning = qobject_cast<TPrgTuning*>(w);
            QVERIFY(tuning);
            for (int page = 0; page < tuning->Pages()->count(); ++page) {
                tuning->Pages()->setCurrentIndex(page);
                QCoreApplication::processEvents();
                for (QPushButton* b : tuning->Pages()->currentWidget()->findChildren<QPushButton*>()) {
                    if (!b->isVisible())
                        continue;
                    if (b->width() > b->sizeHint().width())
                        bars << b->objectName() + QStringLiteral(" ") + b->text();
                    if (b->text() != QLatin1String("..."))
                        continue;
                    ++pickers;
                    bool beside = false;
                    for (QLineEdit* e : b->parentWidget()->findChildren<QLineEdit*>())
                        beside = beside || (e->isVisible() && e->geometry().top() < b->geometry().bottom() && b->geometry().top() < e->geometry().bottom() &&
                                            e->geometry().right() < b->geometry().left());
                    if (!beside)
                        apart << b->objectName();
                }
            }
        }));
        QVERIFY2(pickers >= 4, qPrintable(QString::number(pickers)));
        QVERIFY2(bars.isEmpty(), qPrintable(bars.join(u'\n')));
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(u'\n')));
    }

    void postsAndSpecialitiesFromTheMenu()
    {
        int posts = -1;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N12z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Dolgnost*>(w);
            QVERIFY(list);
            QVERIFY(list->d_s().isOpen());
            posts = list->d_s().recordCount();
        }));
        QCOMPARE(posts, count(database(), QStringLiteral("select count(*) from dic_dolgnost")));
        QVERIFY(posts > 0);
        int specialities = -1;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N19z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Spec*>(w);
            QVERIFY(list);
            specialities = list->d_s().recordCount();
        }));
        QCOMPARE(specialities, count(database(), QStringLiteral("select count(*) from dic_spec")));
        QVERIFY(specialities > 0);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // A new speciality of a staff type saved in its editor: the list shows the type's name at once
    // (it is joined from another table), on the new row.
    void joinedNameShownAfterASave()
    {
        const auto type = apptest::Rows(database(), QStringLiteral("select first 1 dic_med_prac_id, nazva from dic_med_prac "
                                                                   "order by dic_med_prac_id desc"));
        QCOMPARE(type.size(), 1);
        const QString name = QStringLiteral("Медицина Кам'янецьких гір");
        QString shown, saved;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N19z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Spec*>(w);
            QVERIFY(list);
            QVERIFY2(apptest::WithNextWindow([&] { list->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                qobject_cast<QLineEdit*>(ed->Editor("NAZVA"))->setText(name);
                qobject_cast<TLookupEdit*>(ed->Editor("DIC_MED_PRAC_ID"))->setValue(type[0][0]);
                QVERIFY(ed->SaveRecord());
            }), qPrintable(m_program->Errors().join(u'\n')));
            saved = list->d_s().value(QStringLiteral("NAZVA")).toString().trimmed();
            shown = list->d_s().value(QStringLiteral("NAZVA1")).toString().trimmed();
        }));
        QCOMPARE(saved, name);
        QCOMPARE(shown, type[0][1].toString().trimmed());
        apptest::Exec(database(), QStringLiteral("delete from dic_spec where nazva = :n"), {{"n", name}});
    }

    // A speciality another workstation renamed and moved to another staff type (its own list's
    // save) while this one edited it: the save is refused as changed, and once the editor is left
    // the list shows the row as stored now, the staff type's name it joins included; a
    // speciality deleted there leaves the list.
    void joinedNameFreshAfterARefusal_data()
    {
        QTest::addColumn<bool>("deletedThere");
        QTest::newRow("renamed and moved there") << false;
        QTest::newRow("deleted there") << true;
    }
    void joinedNameFreshAfterARefusal()
    {
        QFETCH(bool, deletedThere);
        db::Database& d = database();
        const auto types = apptest::Rows(d, QStringLiteral("select first 2 dic_med_prac_id, nazva from dic_med_prac "
                                                            "order by dic_med_prac_id desc"));
        QCOMPARE(types.size(), 2);
        const QString name = QStringLiteral("Медицина Кам'янецьких веж");
        const QString theirs = QStringLiteral("Медицина Смотрича");
        QVariant code;
        const auto cleanUp = qScopeGuard([&] {
            m_program->SetAnswerer({});
            apptest::Exec(d, QStringLiteral("delete from dic_spec where nazva in (:a, :b)"), {{"a", name}, {"b", theirs}});
        });
        QString shownName, shownType, said;
        bool listed = true;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N19z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Spec*>(w);
            QVERIFY(list);
            db::DataSet& ds = list->d_s();
            QVERIFY(apptest::WithNextWindow([&] { list->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                qobject_cast<QLineEdit*>(ed->Editor("NAZVA"))->setText(name);
                qobject_cast<TLookupEdit*>(ed->Editor("DIC_MED_PRAC_ID"))->setValue(types[0][0]);
                QVERIFY(ed->SaveRecord());
            }));
            code = ds.value(QStringLiteral("DIC_SPEC_ID"));
            QCOMPARE(ds.value(QStringLiteral("NAZVA1")).toString().trimmed(), types[0][1].toString().trimmed());
            QVERIFY(apptest::WithNextWindow([&] { list->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                {
                    // the other workstation, through the same list on an attachment of its own
                    db::Database other(d.params());
                    other.attach();
                    db::Transaction tr(other);
                    TTableListForm elsewhere(FormDic_Spec(), nullptr, TEditorContext{&other, &tr});
                    elsewhere.ApplyFilter();
                    db::DataSet& there = elsewhere.d_s();
                    QVERIFY(there.locate(QStringList{QStringLiteral("DIC_SPEC_ID")}, QVariantList{code}));
                    tr.startIfNeeded();
                    if (deletedThere) {
                        there.remove();
                    } else {
                        there.edit();
                        there.setValue(QStringLiteral("NAZVA"), theirs);
                        there.setValue(QStringLiteral("DIC_MED_PRAC_ID"), types[1][0]);
                        there.post();
                    }
                    tr.commit();
                }
                qobject_cast<QLineEdit*>(ed->Editor("NAZVA"))->setText(QStringLiteral("Медицина Кам'янецьких мурів"));
                QVERIFY(!ed->SaveRecord());
                // leaving the refused editor: its changes are not kept
                m_program->SetAnswerer([](const MessageRequest& r) {
                    return r.buttons.contains(TMsgDlgBtn::mbNo) ? int(mrNo) : int(mrOk);
                });
                apptest::PressKey(ed, Qt::Key_Escape);
                QTRY_VERIFY(!ed->isVisible());
            }));
            said = m_program->Errors().join(u'\n');
            QCoreApplication::processEvents();
            listed = ds.locate(QStringList{QStringLiteral("DIC_SPEC_ID")}, QVariantList{code});
            // what the grid shows on the row
            QTableView* grid = list->RxDBGrid1();
            auto* proxy = qobject_cast<QAbstractProxyModel*>(grid->model());
            const auto* model = qobject_cast<db::DataSetModel*>(proxy ? proxy->sourceModel() : grid->model());
            QVERIFY(model);
            if (listed) {
                shownName = grid->model()->index(ds.currentRow(), model->columnOfField(QStringLiteral("NAZVA"))).data().toString().trimmed();
                shownType = grid->model()->index(ds.currentRow(), model->columnOfField(QStringLiteral("NAZVA1"))).data().toString().trimmed();
            }
        }), qPrintable(m_program->LastFailure()));
        if (deletedThere) {
            QVERIFY2(said.contains(QStringLiteral("не збережено: його тим часом вилучив інший користувач")), qPrintable(said));
            QVERIFY(!listed);
        } else {
            QVERIFY2(said.contains(QStringLiteral("не збережено: його тим часом змінив інший користувач")), qPrintable(said));
            QVERIFY(listed);
            QCOMPARE(shownName, theirs);
            QCOMPARE(shownType, types[1][1].toString().trimmed());
        }
    }

    // A post with a speciality picked by its name, as a register's post field picks it: the
    // choice carries the classifier row's values.
    void aPostPicked()
    {
        const auto post = rows(database(), QStringLiteral("select first 1 d.k4_prof, d.nazva, d.dic_spec_id, sp.nazva "
                                                          "from dic_dolgnost d join dic_spec sp on sp.dic_spec_id = d.dic_spec_id "
                                                          "where d.dic_spec_id > 0 order by d.nazva"));
        QCOMPARE(post.size(), 1);
        const QString name = post[0][1].toString().trimmed();
        TPostChoice choice;
        QVERIFY(apptest::WithNextWindow([&] { choice = PickPost(&m_program->MainForm(), -1, name); },
                                        [&](QWidget* w) {
                                            auto* list = qobject_cast<TFormDic_Dolgnost*>(w);
                                            QVERIFY(list);
                                            QVERIFY(list->IsPickerMode());
                                            QCOMPARE(list->d_s().value("NAZVA").toString().trimmed(), name);
                                            QVERIFY(list->SelectRecord());
                                        }));
        QVERIFY(choice.chosen);
        QCOMPARE(choice.postCode, post[0][0].toInt());
        QCOMPARE(choice.postName.trimmed(), name);
        QCOMPARE(choice.specialityId, post[0][2].toInt());
        QCOMPARE(choice.specialityName.trimmed(), post[0][3].toString().trimmed());
    }

    // The head-salary cycle of the menu's window.
    void headSalaryCycle()
    {
        db::Database& d = database();
        const auto heads = rows(d, QStringLiteral("select first 1 u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, "
                                                  "u.povna_nazva, s.reg_shtat_id from reg_ustan u join reg_shtat s on "
                                                  "s.dic_oblast_id = u.dic_oblast_id and s.gruppa = u.gruppa and "
                                                  "s.territoriy = u.territoriy and s.nom_ustan = u.nom_ustan and "
                                                  "s.reg_shtat_id = u.nach_reg_shtat_id order by u.nom_ustan"));
        QCOMPARE(heads.size(), 1);
        const TInstitutionKey key{heads[0][0].toInt(), heads[0][1].toInt(), heads[0][2].toInt(), heads[0][3].toInt()};
        const QString name = heads[0][4].toString().trimmed();
        const int headRow = heads[0][5].toInt();
        const QVariantMap keyParams{{"r", key.Region}, {"g", key.Group}, {"t", key.Territory}, {"u", key.Institution}};
        const QString ofInstitution =
            QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");
        const int before = count(d, QStringLiteral("select count(*) from dic_head_salary") + ofInstitution, keyParams);
        QCOMPARE(before, 1); // the demo's row of the institution's head

        bool saved = false;
        int listed = -1;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("acHeadSalary"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_HeadSalary*>(w);
            QVERIFY(list);
            list->InstitutionBox()->setCurrentIndex(list->InstitutionBox()->findText(name));
            list->DateFrom()->setDate(QDate(1900, 1, 1));
            list->ApplyFilter();
            QCOMPARE(list->d_s().recordCount(), before);
            QVERIFY(apptest::WithNextWindow([&] { saved = list->NewRecord(); }, [&](QWidget* e) {
                auto* editor = qobject_cast<TFormDic_HeadSalaryEd*>(e);
                QVERIFY(editor);
                editor->SetInstitution(key);
                QCOMPARE(editor->InstitutionName()->text(), name);
                editor->CalculateButton()->click();
                QVERIFY(editor->SaveRecord());
            }));
            listed = list->d_s().recordCount();
            // The staff schedule's computation for the head's row on the row's date, in whole
            // hryvnias, and its note when another's pay decided it.
            const auto stored = rows(d, QStringLiteral("select cast(salary as varchar(20)), cast(max_calc_salary as varchar(20)), "
                                                       "begindate, notes from dic_head_salary") + ofInstitution +
                                            QStringLiteral(" order by dic_head_salary_id desc"),
                                     keyParams);
            QString decidedBy;
            const db::Decimal computed = staff::TPayment::GetCalculatedHeadSalary(
                stored.value(0).value(2).toDate(), TStaffKey{key, headRow}, decidedBy);
            const QString expectedSalary = computed.rescaled(0).rescaled(2).toString();
            QCOMPARE(stored.value(0).value(0).toString(), expectedSalary);
            QCOMPARE(stored.value(0).value(1).toString(), expectedSalary);
            QCOMPARE(stored.value(0).value(3).toString(),
                     decidedBy.isEmpty() ? QString() : QStringLiteral("Змінено оклад керівника згідно окладу ") + decidedBy);
            // Deleted again, after the confirmation.
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            QVERIFY(list->DeleteRecord());
            m_program->SetAnswerer({});
        }));
        QVERIFY(saved);
        QCOMPARE(listed, before + 1);
        // Nothing but the deletion's question.
        QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Ви дійсно бажаєте вилучити цей запис?")});
        QCOMPARE(count(d, QStringLiteral("select count(*) from dic_head_salary") + ofInstitution, keyParams), before);
    }

    // "Перекодування та корегування довідників" from the main menu on the demo data: a mark on
    // the correction page is the database's; a local duplicate of a demo speciality, referred to
    // by a post, is replaced by the speciality itself, both picked in the specialities' own
    // window; the reference-version page lists the shipped scripts and runs nothing while none
    // is ticked. The main window's "Приведення довідників до еталонних" opens that page.
    void correctionAndRecodingFromTheMenu()
    {
        const auto speciality = rows(database(), QStringLiteral("select first 1 dic_spec_id, nazva from dic_spec "
                                                          "where dic_spec_id < 10000 order by nazva"));
        QCOMPARE(speciality.size(), 1);
        const qint64 kept = speciality[0][0].toLongLong();
        const qint64 twin = 999990123;
        apptest::Exec(database(), QStringLiteral("insert into dic_spec (dic_spec_id, nazva) values (:id, :n)"),
                      {{"id", twin}, {"n", speciality[0][1].toString().trimmed() + QStringLiteral(" (Мар'янівка)")}});
        apptest::Exec(database(), QStringLiteral("insert into dic_dolgnost (k4_prof, nazva, dic_spec_id) values (999990124, "
                                                 "'Лікар амбулаторії Мар''янівки', :s)"),
                      {{"s", twin}});
        const auto pickIn = [](qint64 code) {
            return [code](QDialog* d) {
                auto* list = qobject_cast<TFormDic_Spec*>(d);
                QVERIFY(list);
                QVERIFY(list->IsPickerMode());
                QVERIFY(!list->Action(QStringLiteral("EditZ"))->isVisible());
                QVERIFY(list->d_s().locate(QStringList{QStringLiteral("DIC_SPEC_ID")}, QVariantList{code}));
                QVERIFY(list->SelectRecord());
            };
        };
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N69z"), [&](QWidget* w) {
            auto* window = qobject_cast<TFDicCor_Tuning*>(w);
            QVERIFY(window);
            QVERIFY(window->frameGeometry().width() <= 1366 && window->frameGeometry().height() <= 768);
            QCOMPARE(window->Pages()->currentIndex(), 0);
            // A mark, kept in the database.
            QVERIFY(window->CorrectionList()->SetCurrentTable(QStringLiteral("DIC_SPEC")));
            QVERIFY(window->CorrectionList()->ToggleCurrent());
            QCOMPARE(count(database(), QStringLiteral("select isselect1 from dic_tables where nazva = 'DIC_SPEC'")), 1);
            // The recoding.
            window->Pages()->setCurrentIndex(1);
            QVERIFY(window->RecodeList()->SetCurrentTable(QStringLiteral("DIC_SPEC")));
            QVERIFY(window->PickRecord(true, pickIn(twin)));
            QVERIFY(window->PickRecord(false, pickIn(kept)));
            QCOMPARE(window->OldCode(0)->text(), QString::number(twin));
            QCOMPARE(window->NewCode(0)->text(), QString::number(kept));
            QVERIFY(window->OldName()->text().endsWith(QStringLiteral("(Мар'янівка)")));
            QVERIFY(window->RunRecode());
            // The reference versions.
            window->Pages()->setCurrentIndex(2);
            QTableWidget* grid = window->VersionGrid();
            QStringList scripts;
            for (int r = 0; r < grid->rowCount(); ++r) {
                scripts << grid->item(r, 1)->text();
                grid->item(r, 0)->setCheckState(Qt::Unchecked);
            }
            QVERIFY2(scripts.contains(QStringLiteral("dic_stan_zapisi")), qPrintable(scripts.join(u',')));
            m_program->ClearMessages();
            QVERIFY(!window->RunVersions(false));
            QCOMPARE(m_program->Messages().size(), 1);
            QCOMPARE(m_program->Messages().first().text, QStringLiteral("Не вибрано жодного довідника"));
            window->close();
        }));
        QCOMPARE(count(database(), QStringLiteral("select dic_spec_id from dic_dolgnost where k4_prof = 999990124")), int(kept));
        QCOMPARE(count(database(), QStringLiteral("select count(*) from dic_spec where dic_spec_id = :id"), {{"id", twin}}), 0);
        int page = -1;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("AEtalons"), [&](QWidget* w) {
            auto* window = qobject_cast<TFDicCor_Tuning*>(w);
            QVERIFY(window);
            page = window->Pages()->currentIndex();
            window->close();
        }));
        QCOMPARE(page, 2);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // "Населений пункт" from the main menu: a settlement made in the window is open in its editor
    // while another workstation renames it ("Гайове-А") or deletes it through the same data-set
    // write the window uses. The save is refused; once the editor is left the tree beside the
    // table shows the settlement as stored, or no longer, as the table does.
    void settlementChangedOrDeletedElsewhere_data()
    {
        QTest::addColumn<bool>("deletedThere");
        QTest::newRow("renamed there") << false;
        QTest::newRow("deleted there") << true;
    }
    void settlementChangedOrDeletedElsewhere()
    {
        QFETCH(bool, deletedThere);
        db::Database& d = database();
        QVariantList key; // region, district, settlement
        // As the settings window allows it to a user who extends the dictionaries: new records of
        // this installation, with its code prefix.
        const bool prefixedBefore = AllowPrefixedCodes;
        AllowPrefixedCodes = true;
        const auto cleanUp = qScopeGuard([&] {
            AllowPrefixedCodes = prefixedBefore;
            m_program->SetAnswerer({});
            if (key.size() == 3)
                apptest::Exec(d, QStringLiteral("delete from dic_nas_punkt where dic_oblast_id = :r and dic_rayon_ustan_id = :d "
                                                "and dic_nas_punkt_id = :n"),
                              {{"r", key[0]}, {"d", key[1]}, {"n", key[2]}});
        });
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbNo) ? int(mrNo) : int(mrOk);
        });
        // the other workstation: the settlement window's write, on an attachment of its own
        const auto elsewhere = [&] {
            db::Database other(d.params());
            other.attach();
            db::Transaction tr(other);
            db::DataSet there(other, tr);
            there.setSelectSql(QStringLiteral("select * from dic_nas_punkt where dic_oblast_id = :r and dic_rayon_ustan_id = :d "
                                              "and dic_nas_punkt_id = :n"));
            there.setParam(QStringLiteral("r"), key[0]);
            there.setParam(QStringLiteral("d"), key[1]);
            there.setParam(QStringLiteral("n"), key[2]);
            there.setUpdateTable(QStringLiteral("DIC_NAS_PUNKT"), {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"),
                                                                   QStringLiteral("DIC_NAS_PUNKT_ID")});
            tr.start();
            there.open();
            QVERIFY(!there.isEmpty());
            db::Transaction& write = there.updateTransaction();
            write.startIfNeeded();
            if (deletedThere) {
                there.remove();
            } else {
                there.edit();
                there.setValue(QStringLiteral("NAZVA"), QStringLiteral("Гайове-А"));
                there.post();
            }
            write.commit();
        };
        // the settlement's node in the tree, its district's settlements read into the tree
        const auto node = [&](QTreeWidget* tree) -> QTreeWidgetItem* {
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QTreeWidgetItem* region = tree->topLevelItem(i);
                if (region->data(0, Qt::UserRole).toInt() != key[0].toInt())
                    continue;
                region->setExpanded(true);
                for (int j = 0; j < region->childCount(); ++j) {
                    QTreeWidgetItem* district = region->child(j);
                    if (district->data(0, Qt::UserRole).toInt() != key[1].toInt())
                        continue;
                    district->setExpanded(true);
                    for (int k = 0; k < district->childCount(); ++k)
                        if (district->child(k)->data(0, Qt::UserRole).toInt() == key[2].toInt())
                            return district->child(k);
                }
            }
            return nullptr;
        };
        QString shownBefore, shownAfter, listedAfter;
        bool inTree = true, listed = true, savedThen = true;
        QStringList said;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N57z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Nas_Punkt*>(w);
            QVERIFY(list);
            QVERIFY(list->IsTreeShown());
            db::DataSet& ds = list->d_s();
            // on a district's row, a new settlement of this installation
            int row = -1;
            for (int r = 0; r < ds.recordCount() && row < 0; ++r)
                if (ds.valueAt(r, ds.fieldIndex(QStringLiteral("RAY_ID"))).isValid())
                    row = r;
            QVERIFY(row >= 0);
            QVERIFY(ds.locate(QStringList{QStringLiteral("OBL_ID"), QStringLiteral("RAY_ID")},
                              QVariantList{ds.valueAt(row, ds.fieldIndex(QStringLiteral("OBL_ID"))),
                                           ds.valueAt(row, ds.fieldIndex(QStringLiteral("RAY_ID")))}));
            QVERIFY2(apptest::WithNextWindow([&] { list->Action(QStringLiteral("NewZ"))->trigger(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(QStringLiteral("Гайове"));
                auto* kind = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("PRIZNAK")));
                QVERIFY(kind);
                kind->setCurrentIndex(kind->findText(QStringLiteral("село")));
                QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join(u'\n')));
            }), qPrintable(m_program->Errors().join(u'\n')));
            key = {ds.value(QStringLiteral("DIC_OBLAST_ID")), ds.value(QStringLiteral("DIC_RAYON_USTAN_ID")),
                   ds.value(QStringLiteral("DIC_NAS_PUNKT_ID"))};
            QCOMPARE(ds.value(QStringLiteral("NAZVA")).toString().trimmed(), QStringLiteral("Гайове"));
            QTreeWidgetItem* made = node(list->TreeView1());
            QVERIFY(made);
            shownBefore = made->text(0);
            list->TreeView1()->setCurrentItem(made);
            m_program->ClearMessages();
            QVERIFY(apptest::WithNextWindow([&] { list->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                elsewhere();
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(QStringLiteral("Гайове-Б"));
                savedThen = ed->SaveRecord();
                apptest::PressKey(ed, Qt::Key_Escape);
                QTRY_VERIFY(!ed->isVisible());
            }));
            said = m_program->Errors();
            QTreeWidgetItem* after = node(list->TreeView1());
            inTree = after != nullptr;
            if (after)
                shownAfter = after->text(0);
            listed = ds.locate(QStringList{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"),
                                           QStringLiteral("DIC_NAS_PUNKT_ID")},
                               key);
            if (listed)
                listedAfter = ds.value(QStringLiteral("NAZVA")).toString().trimmed();
        }), qPrintable(m_program->LastFailure()));
        QCOMPARE(shownBefore, QStringLiteral("Гайове"));
        QVERIFY(!savedThen);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains(deletedThere ? QStringLiteral("не збережено: його тим часом вилучив інший користувач")
                                               : QStringLiteral("не збережено: його тим часом змінив інший користувач")),
                 qPrintable(said[0]));
        if (deletedThere) {
            QVERIFY(!listed);
            QVERIFY(!inTree);
        } else {
            QCOMPARE(listedAfter, QStringLiteral("Гайове-А"));
            QVERIFY(inTree);
            QCOMPARE(shownAfter, QStringLiteral("Гайове-А"));
        }
    }
};

VC_TEST_MAIN(TstDictionariesE2E)
#include "tst_dictionaries_e2e.moc"
