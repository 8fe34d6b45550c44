// The global error handler: the engine's errors in the user's words with the field to focus,
// the general wording of every other failure, the focus moved on the sender's window, the wait
// window closed and the log written.
#include "core/tests/support/TestMain.h"
#include "ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/DbErrorText.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/ErrorTextTranslator.h"
#include "core/hooks/MessageDialog.h"
#include "core/hooks/SilentAbort.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/WorkFolderTest.h"
#include "shell/errors/ErrorMessages.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/WaitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>

using namespace vc;

class TstErrorHandler : public test::WorkFolderTest {
    Q_OBJECT

    std::unique_ptr<test::ScratchDatabase> m_scratch;
    std::unique_ptr<TVellData> m_data;

    // The error the engine raises for the statement (none when it runs).
    std::optional<db::DbError> engineError(const QString& sql) {
        db::Database& database = m_data->pFIBDatabase();
        db::Transaction tr(database);
        db::Query q(database, tr);
        try {
            q.prepare(sql);
            q.execute();
        } catch (const db::DbError& e) {
            return e;
        }
        return std::nullopt;
    }

    // A window with controls bound to fields and plain controls named after fields.
    struct Form {
        QDialog dialog;
        QLineEdit* bound;
        QLineEdit* kod;
        QComboBox* sex;
        QCheckBox* value;
        QPushButton* save;
        Form() {
            auto* l = new QVBoxLayout(&dialog);
            bound = new QLineEdit(&dialog);
            bound->setObjectName(QStringLiteral("DBEdit1"));
            bound->setProperty("dataField", QStringLiteral("Nazva"));
            kod = new QLineEdit(&dialog);
            kod->setObjectName(QStringLiteral("EditKOD"));
            sex = new QComboBox(&dialog);
            sex->setObjectName(QStringLiteral("cbSEX"));
            sex->setEditable(true);
            value = new QCheckBox(&dialog);
            value->setObjectName(QStringLiteral("chkVALUE"));
            auto* label = new QLabel(&dialog);
            label->setObjectName(QStringLiteral("lM_ID"));
            save = new QPushButton(QStringLiteral("Зберегти"), &dialog);
            for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(bound), static_cast<QWidget*>(kod),
                               static_cast<QWidget*>(sex), static_cast<QWidget*>(value), static_cast<QWidget*>(save)})
                l->addWidget(w);
        }
    };

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
        m_scratch = std::make_unique<test::ScratchDatabase>();
        m_data = std::make_unique<TVellData>();
        db::Database& database = m_data->pFIBDatabase();
        database.setParams(m_scratch->params());
        database.attach();
        db::Transaction tr(database);
        database.executeImmediate(tr, QStringLiteral("create table M (ID integer not null primary key, NAZVA varchar(100))"));
        database.executeImmediate(tr, QStringLiteral(
            "create table T (ID integer not null primary key, NAZVA varchar(100) not null, KOD integer, M_ID integer, "
            "constraint CHK_T_KOD check (KOD > 0), constraint FK_T_M foreign key (M_ID) references M (ID), "
            "constraint UQ_T_NAZVA unique (NAZVA))"));
        database.executeImmediate(tr, QStringLiteral("create exception E_USER 'x'"));
        database.executeImmediate(tr, QStringLiteral(
            "create procedure P_MARKED as begin exception E_USER 'Помилка: <@Працівник вже звільнений@> (код 7)'; end"));
        database.executeImmediate(tr, QStringLiteral(
            "create procedure P_PLAIN as begin exception E_USER 'внутрішня помилка'; end"));
        tr.commit();
        db::Transaction tr2(database);
        database.executeImmediate(tr2, QStringLiteral("insert into M (ID, NAZVA) values (1, 'м')"));
        database.executeImmediate(tr2, QStringLiteral("insert into T (ID, NAZVA, KOD) values (1, 'Кам''янець', 5)"));
        tr2.commit();
    }
    void cleanupTestCase() {
        TWaitForm::DestroyInstance();
        m_data.reset();
    }

    // The engine's real messages: the text and the field of each constraint.
    void engineErrors_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::newRow("not null") << "insert into T (ID, NAZVA) values (2, null)"
                                  << "Ви заповнили не всі необхідні поля" << "NAZVA";
        QTest::newRow("check") << "insert into T (ID, NAZVA, KOD) values (2, 'a', -1)" << "Невірне значення" << "KOD";
        QTest::newRow("foreign key") << "insert into T (ID, NAZVA, M_ID) values (2, 'a', 99)"
                                     << "Невірне значення в полі при створенні/редагуванні даних,\nабо спроба вилучення "
                                        "запису задіяного в інших таблицах, або з підпорядкованими даними."
                                     << "M_ID";
        QTest::newRow("unique") << "insert into T (ID, NAZVA) values (2, 'Кам''янець')"
                                << "Поле повинно мати унікальне значення" << "NAZVA";
        QTest::newRow("user text") << "execute procedure P_MARKED" << "Працівник вже звільнений" << "";
    }
    void engineErrors() {
        QFETCH(QString, sql);
        QFETCH(QString, box);
        QFETCH(QString, field);
        const auto error = engineError(sql);
        QVERIFY(error.has_value());
        const TErrorReport r = DescribeException(&*error);
        QVERIFY(r.databaseError);
        QVERIFY(r.show);
        QCOMPARE(r.boxText, box);
        QCOMPARE(r.field, field);
    }

    // A window that shows the engine's own text in the error box: the box tells it in the
    // program's words, the engine's text under the details; any other text as it is.
    void engineTextAtTheErrorBox_data() {
        QTest::addColumn<QString>("sql");  // run for the engine's real text, when not empty
        QTest::addColumn<QString>("text"); // else this text
        QTest::addColumn<QString>("box");  // empty: shown as it is
        QTest::newRow("unique key") << "insert into T (ID, NAZVA) values (2, 'Кам''янець')" << ""
                                    << "Поле повинно мати унікальне значення";
        QTest::newRow("not null") << "insert into T (ID, NAZVA) values (2, null)" << "" << "Ви заповнили не всі необхідні поля";
        QTest::newRow("update conflict") << ""
                                         << "deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 4711"
                                         << "Запис зараз змінює інший користувач. Зміни не збережено: спробуйте ще раз пізніше.";
        QTest::newRow("lock conflict") << "" << "lock conflict on no wait transaction\ndeadlock"
                                       << "Запис зараз змінює інший користувач. Зміни не збережено: спробуйте ще раз пізніше.";
        QTest::newRow("text too long")
            << "" << "arithmetic exception, numeric overflow, or string truncation\nstring right truncation\nexpected length 1000, actual 1200"
            << "Текст довший, ніж дозволяє поле (не більше 1000 символів). Зміни не збережено.";
        QTest::newRow("page appears encrypted") << "" << "Missing crypt plugin, but page appears encrypted"
                                                << "Файл бази даних пошкоджено. Закрийте програму, зробіть копію файла бази даних і "
                                                   "виконайте «Відновлення бази даних».";
        QTest::newRow("the program's own text") << "" << "Пункт наказу не збережено: його вилучив інший користувач." << "";
    }
    void engineTextAtTheErrorBox() {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QString, box);
        if (!sql.isEmpty()) {
            const auto error = engineError(sql);
            QVERIFY(error.has_value());
            text = error->text();
        }
        test::MessageRecorder messages;
        const ErrorTextTranslator before = SetErrorTextTranslator(&TranslateEngineText);
        ShowError(text);
        SetErrorTextTranslator(before);
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests.first().text, box.isEmpty() ? text : box);
        QCOMPARE(messages.requests.first().details, box.isEmpty() ? QString() : text);
    }

    // The data layer's one table of the engine's refusals tells a damaged file with what is wrong
    // with it, in the same words a restore's check of an unpacked copy gives.
    void damagedFileInTheUsersWords_data() {
        QTest::addColumn<QList<qint64>>("codes");
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << QList<qint64>{db::DbError::BadDbFormat}
                                        << QStringLiteral("файл не є базою даних або його заголовок пошкоджено");
        QTest::newRow("cut short") << QList<qint64>{db::DbError::IoError, db::DbError::IoReadError}
                                   << QStringLiteral("файл бази даних коротший, ніж має бути (його обрізано)");
        QTest::newRow("other server version") << QList<qint64>{db::DbError::WrongOds}
                                              << QStringLiteral("файл бази даних має формат іншої версії сервера");
        QTest::newRow("bad page") << QList<qint64>{db::DbError::BadPage} << QStringLiteral("сторінки файлу бази даних пошкоджені");
        QTest::newRow("no damage") << QList<qint64>{db::DbError::LockConflict} << QString();
    }
    void damagedFileInTheUsersWords() {
        QFETCH(QList<qint64>, codes);
        QFETCH(QString, damage);
        const db::DbError e(QStringLiteral("engine text"), codes);
        QCOMPARE(db::DamagedFileText(e), damage);
        if (!damage.isEmpty())
            QCOMPARE(db::DbErrorUserText(e), QStringLiteral("Файл бази даних пошкоджено: %1.").arg(damage));
        else
            QVERIFY(!db::DbErrorUserText(e).contains(QStringLiteral("пошкоджено")));
    }

    void otherFailures() {
        // A database error with no rule and no user text: told in Ukrainian, the engine's text
        // under the details, never the class name.
        const auto plain = engineError(QStringLiteral("execute procedure P_PLAIN"));
        QVERIFY(plain.has_value());
        TErrorReport r = DescribeException(&*plain);
        QCOMPARE(r.boxText, QStringLiteral("Сервер бази даних повідомив про помилку, і дію не виконано. "
                                           "Текст помилки сервера — у подробицях; покажіть його адміністратору."));
        QVERIFY(!r.boxText.contains(QStringLiteral("DbError")));
        QVERIFY2(r.details.contains(QStringLiteral("внутрішня помилка")), qPrintable(r.details));
        QVERIFY(r.details.contains(QStringLiteral("GDS ")));

        // The permission error keeps its wording as written.
        const db::DbError noPriv(QStringLiteral("no permission for insert access to TABLE T"), {isc_no_priv});
        r = DescribeException(&noPriv);
        QCOMPARE(r.boxText, QStringLiteral("У Вас відсутні права для виконання даної операції!"));

        // Another exception: the general wording; a grid's index error is not logged.
        const std::runtime_error other("Grid index out of range");
        r = DescribeException(&other);
        QCOMPARE(r.className, QStringLiteral("std::runtime_error"));
        QVERIFY(r.boxText.endsWith(QStringLiteral("з повідомленням Grid index out of range")));
        QVERIFY(!r.writeLog);
        QVERIFY(!r.databaseError);

        // A stop the user was told about already shows nothing.
        const SilentAbort silent(db::DbError(QStringLiteral("connection lost"), {db::DbError::ConnLost}));
        QVERIFY(!DescribeException(&silent).show);
    }

    void focusFieldControl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focused"); // empty: none
        QTest::newRow("bound field, any case") << "nazva" << "DBEdit1";
        QTest::newRow("plain edit by name") << "KOD" << "EditKOD";
        QTest::newRow("combo box by name") << "SEX" << "cbSEX";
        QTest::newRow("check box is passed over") << "VALUE" << "";
        QTest::newRow("label is passed over") << "M_ID" << "";
        QTest::newRow("empty name") << "" << "";
    }
    void focusFieldControl() {
        QFETCH(QString, name);
        QFETCH(QString, focused);
        Form f;
        f.save->setFocus();
        const bool found = FocusFieldControl(&f.dialog, name);
        QCOMPARE(found, !focused.isEmpty());
        QWidget* w = f.dialog.focusWidget();
        QString got = w ? w->objectName() : QString();
        if (w && qobject_cast<QComboBox*>(w->parentWidget()))
            got = w->parentWidget()->objectName();
        QCOMPARE(got, focused.isEmpty() ? f.save->objectName() : focused);
    }

    // The handler as a command's failure meets it: the wait window closes, the main menu comes
    // back, the window of the sending button gets the focus on the field, one box, a log entry.
    void handlerOnAWindow() {
        test::MessageRecorder messages;
        int menuEnabled = 0;
        SetMainMenuEnabler([&] { ++menuEnabled; });
        TWaitForm::Instance()->Show();
        QVERIFY(TWaitForm::Instance()->isVisible());

        Form f;
        f.dialog.show();
        f.save->setFocus();
        const auto error = engineError(QStringLiteral("insert into T (ID, NAZVA) values (3, null)"));
        QVERIFY(error.has_value());
        const bool ran = RunGuarded(f.save, [&] { throw *error; });
        QVERIFY(!ran);
        QVERIFY(!TWaitForm::Instance()->isVisible());
        QCOMPARE(menuEnabled, 1);
        QCOMPARE(f.dialog.focusWidget(), static_cast<QWidget*>(f.bound));
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests.first().kind, TMsgDlgType::mtError);
        QCOMPARE(messages.lastText(), QStringLiteral("Ви заповнили не всі необхідні поля"));

        QFile log(logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains(QStringLiteral(" error:   vc::db::DbError")));
        QVERIFY(text.contains(QStringLiteral("EFIBError code = 335544347")));

        // Raised outside any window: the same box, no focus moved.
        f.save->setFocus();
        MyExcept(nullptr, &*error);
        QCOMPARE(f.dialog.focusWidget(), static_cast<QWidget*>(f.save));
        QCOMPARE(messages.requests.size(), 2);
        SetMainMenuEnabler(nullptr);
    }

    void checkColumnOfConstraint() {
        QCOMPARE(GetCheckConstraintName(QStringLiteral("Operation violates CHECK constraint CHK_T_KOD on view or table T")),
                 QStringLiteral("CHK_T_KOD"));
        // Without an answer from the database the constraint's name stands for the field.
        const auto previous = SetCheckColumnResolver([](const QString&) { return QString(); });
        QCOMPARE(GetCheckFieldName(QStringLiteral("Operation violates CHECK constraint CHK_X on view or table T")),
                 QStringLiteral("CHK_X"));
        SetCheckColumnResolver(previous);
        QCOMPARE(GetNullFieldName(QStringLiteral("validation error for column NAZVA, value \"*** null ***\"")),
                 QStringLiteral("NAZVA"));
        QCOMPARE(UserTextOfMessage(QStringLiteral("a <@first@> b <@second@>")), QStringLiteral("first"));
    }
};

VC_TEST_MAIN(TstErrorHandler)
#include "tst_errorhandler.moc"
