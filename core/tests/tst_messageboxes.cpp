#include "core/tests/support/TestMain.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/tests/support/WorkFolderTest.h"
#include "core/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <functional>

using vc::TMsgDlgBtn;
using vc::TMsgDlgType;

Q_DECLARE_METATYPE(TMsgDlgType)
Q_DECLARE_METATYPE(TMsgDlgBtn)
Q_DECLARE_METATYPE(vc::TMsgDlgButtons)

namespace {

// What the box showed.
struct Seen {
    bool shown = false;
    QString objectName, title, text, defaultCaption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    Qt::TextFormat format = Qt::AutoText;
};

// Once the box is up, records it and lets `act` answer it.
void whenBoxShows(Seen *seen, std::function<void(QMessageBox *)> act) {
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, seen, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        seen->shown = true;
        seen->objectName = box->objectName();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->format = box->textFormat();
        for (QAbstractButton *b : box->buttons())
            seen->captions << b->text();
        seen->captions.sort();
        if (box->defaultButton())
            seen->defaultCaption = box->defaultButton()->text();
        act(box);
    });
    timer->start();
}

QAbstractButton *buttonWithText(QMessageBox *box, const QString &text) {
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

QByteArray bytesOfMessageboxes(const QString &fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstMessageBoxes : public vc::test::WorkFolderTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
    }
    void init() { vc::ui::installMessageBoxes(); }
    void cleanup() { vc::SetMessageHandler({}); }

    void kinds_data() {
        QTest::addColumn<TMsgDlgType>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("warning") << TMsgDlgType::mtWarning << "Попередження" << int(QMessageBox::Warning);
        QTest::newRow("error") << TMsgDlgType::mtError << "Помилка" << int(QMessageBox::Critical);
        QTest::newRow("information") << TMsgDlgType::mtInformation << "Інформація" << int(QMessageBox::Information);
        QTest::newRow("confirmation") << TMsgDlgType::mtConfirmation << "Підтвердження" << int(QMessageBox::Question);
        QTest::newRow("custom") << TMsgDlgType::mtCustom << "Інформація" << int(QMessageBox::NoIcon);
    }
    void kinds() {
        QFETCH(TMsgDlgType, kind);
        QFETCH(QString, title);
        QFETCH(int, icon);
        Seen seen;
        whenBoxShows(&seen, [](QMessageBox *box) { buttonWithText(box, QStringLiteral("Так"))->click(); });
        const QString text = QStringLiteral("Запис <b>Мар'яни</b> змінено");
        QCOMPARE(vc::MessageDialog(text, kind, {TMsgDlgBtn::mbOK}, 0, TMsgDlgBtn::mbOK), int(vc::mrOk));
        QVERIFY(seen.shown);
        QCOMPARE(seen.objectName, QStringLiteral("MessageDialog"));
        QCOMPARE(seen.title, title);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.text, text); // shown as it is, never as markup
        QCOMPARE(seen.format, Qt::PlainText);
    }

    void buttons_data() {
        QTest::addColumn<vc::TMsgDlgButtons>("buttons");
        QTest::addColumn<TMsgDlgBtn>("defaultButton");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("defaultCaption");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        using B = TMsgDlgBtn;
        QTest::newRow("yes") << vc::TMsgDlgButtons{B::mbYes, B::mbNo} << B::mbNo << QStringList{"Ні", "Так"} << "Ні"
                             << "Так" << int(vc::mrYes);
        QTest::newRow("no") << vc::TMsgDlgButtons{B::mbYes, B::mbNo} << B::mbYes << QStringList{"Ні", "Так"} << "Так"
                            << "Ні" << int(vc::mrNo);
        QTest::newRow("cancel") << vc::TMsgDlgButtons{B::mbOK, B::mbCancel} << B::mbCancel
                                << QStringList{"Скасувати", "Так"} << "Скасувати" << "Скасувати" << int(vc::mrCancel);
        QTest::newRow("abort retry ignore") << vc::TMsgDlgButtons{B::mbAbort, B::mbRetry, B::mbIgnore} << B::mbRetry
                                            << QStringList{"Перервати", "Повторити", "Продовжити"} << "Повторити"
                                            << "Продовжити" << int(vc::mrIgnore);
        QTest::newRow("abort") << vc::TMsgDlgButtons{B::mbAbort, B::mbRetry, B::mbIgnore} << B::mbAbort
                               << QStringList{"Перервати", "Повторити", "Продовжити"} << "Перервати" << "Перервати"
                               << int(vc::mrAbort);
        QTest::newRow("all") << vc::TMsgDlgButtons{B::mbYes, B::mbNo, B::mbAll} << B::mbAll
                             << QStringList{"Все", "Ні", "Так"} << "Все" << "Все" << int(vc::mrAll);
        QTest::newRow("default past All is Yes") << vc::TMsgDlgButtons{B::mbYes, B::mbNo}
                                                 << static_cast<B>(9) << QStringList{"Ні", "Так"} << "Так" << "Так"
                                                 << int(vc::mrYes);
        QTest::newRow("repeated button once") << vc::TMsgDlgButtons{B::mbOK, B::mbOK} << B::mbOK << QStringList{"Так"}
                                              << "Так" << "Так" << int(vc::mrOk);
    }
    void buttons() {
        QFETCH(vc::TMsgDlgButtons, buttons);
        QFETCH(TMsgDlgBtn, defaultButton);
        QFETCH(QStringList, captions);
        QFETCH(QString, defaultCaption);
        QFETCH(QString, press);
        QFETCH(int, result);
        Seen seen;
        whenBoxShows(&seen, [press](QMessageBox *box) {
            QAbstractButton *b = buttonWithText(box, press);
            QVERIFY(b);
            b->click();
        });
        QCOMPARE(vc::MessageDialog(QStringLiteral("?"), TMsgDlgType::mtConfirmation, buttons, 0, defaultButton), result);
        QCOMPARE(seen.captions, captions);
        QCOMPARE(seen.defaultCaption, defaultCaption);
    }

    void standardCaptionsKept() {
        Seen seen;
        whenBoxShows(&seen, [](QMessageBox *box) { box->button(QMessageBox::NoToAll)->click(); });
        const int r = vc::MessageDialog(QStringLiteral("?"), TMsgDlgType::mtConfirmation,
                                        {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNoToAll}, 0, TMsgDlgBtn::mbYes);
        QCOMPARE(r, int(vc::mrNoToAll));
        QCOMPARE(seen.captions.size(), 2);
        QVERIFY(seen.captions.contains(QStringLiteral("Так")));
        for (const QString &c : seen.captions)
            QVERIFY(!c.isEmpty());
    }

    void enterTakesDefault_data() {
        QTest::addColumn<TMsgDlgBtn>("defaultButton");
        QTest::addColumn<bool>("answer");
        QTest::newRow("default No") << TMsgDlgBtn::mbNo << false;
        QTest::newRow("default Yes") << TMsgDlgBtn::mbYes << true;
    }
    void enterTakesDefault() {
        QFETCH(TMsgDlgBtn, defaultButton);
        QFETCH(bool, answer);
        Seen seen;
        whenBoxShows(&seen, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(vc::AskYesNo(QStringLiteral("Вилучити запис?"), defaultButton), answer);
        QCOMPARE(seen.title, QStringLiteral("Підтвердження"));
    }

    void closedWithoutChoosing() {
        Seen seen;
        whenBoxShows(&seen, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QVERIFY(!vc::AskYesNo(QStringLiteral("Продовжити?"), TMsgDlgBtn::mbYes));
        QVERIFY(seen.shown);

        whenBoxShows(&seen, [](QMessageBox *box) { box->close(); });
        QVERIFY(!vc::AskYesNoError(QStringLiteral("З'єднання втрачено. Повторити?"), TMsgDlgBtn::mbYes));

        // closed by the program itself, no button at all
        whenBoxShows(&seen, [](QMessageBox *box) { box->reject(); });
        QCOMPARE(vc::MessageDialog(QStringLiteral("?"), TMsgDlgType::mtConfirmation,
                                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbNoToAll}, 0, TMsgDlgBtn::mbYes),
                 int(vc::mrCancel));
    }

    void shortcuts_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::newRow("ShowInfo") << 0 << "Інформація";
        QTest::newRow("ShowError") << 1 << "Помилка";
        QTest::newRow("ShowWarning") << 2 << "Попередження";
        QTest::newRow("AskYesNoError") << 3 << "Помилка";
    }
    void shortcuts() {
        QFETCH(int, which);
        QFETCH(QString, title);
        Seen seen;
        whenBoxShows(&seen, [](QMessageBox *box) { box->buttons().first()->click(); });
        const QString text = QStringLiteral("Повідомлення");
        switch (which) {
        case 0: vc::ShowInfo(text); break;
        case 1: vc::ShowError(text); break;
        case 2: vc::ShowWarning(text); break;
        case 3: vc::AskYesNoError(text); break;
        }
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.captions, which == 3 ? (QStringList{"Ні", "Так"}) : (QStringList{"Так"}));
    }

    void withoutBoxesTheLogAnswers() {
        vc::SetMessageHandler({});
        QVERIFY(!vc::AskYesNo(QStringLiteral("Вилучити заклад?"), TMsgDlgBtn::mbNo));
        QVERIFY(vc::AskYesNo(QStringLiteral("Зберегти?"), TMsgDlgBtn::mbYes));
        QCOMPARE(vc::MessageDialog(QStringLiteral("x"), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry},
                                   0, TMsgDlgBtn::mbOK),
                 int(vc::mrAbort)); // default not among the buttons: the first one
        vc::ShowError(QStringLiteral("Файл не знайдено"));
        const QString log = QString::fromUtf8(bytesOfMessageboxes(vc::logFilePath()));
        QVERIFY(log.contains(QStringLiteral("Підтвердження: Вилучити заклад?")));
        QVERIFY(log.contains(QStringLiteral("Помилка: Файл не знайдено")));
    }

    void handlerSeesRequest() {
        vc::MessageRequest got;
        vc::SetMessageHandler([&got](const vc::MessageRequest &r) {
            got = r;
            return int(vc::mrRetry);
        });
        const int r = vc::MessageDialog(QStringLiteral("t"), TMsgDlgType::mtError,
                                        {TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbAbort}, 17, TMsgDlgBtn::mbRetry);
        QCOMPARE(r, int(vc::mrRetry));
        QCOMPARE(got.text, QStringLiteral("t"));
        QCOMPARE(got.kind, TMsgDlgType::mtError);
        QCOMPARE(got.buttons, (vc::TMsgDlgButtons{TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry}));
        QCOMPARE(got.helpContext, 17);
        QCOMPARE(got.defaultButton, TMsgDlgBtn::mbRetry);
    }

    // A refused import tells up to twenty reasons, each long enough to wrap over three lines:
    // the box keeps its heading, lists every reason in a scrolled list and stays on the screen
    // with its button.
    void longListFitsTheScreen() {
        QString text = QStringLiteral("Імпорт не виконано, база даних залишилась без змін. Причини:");
        QStringList reasons;
        for (int i = 1; i <= 20; ++i)
            reasons << QStringLiteral("REG_KADR_PD (%1): текст поля «Прізвище, ім'я, по батькові працівника» довший, ніж "
                                      "може вмістити стовпець бази даних; рядок архіву не записано, решту рядків таблиці "
                                      "перевірено, імпорт скасовано, щоб база даних лишилася такою, як була до нього")
                           .arg(i);
        text += u'\n' + reasons.join(u'\n');
        bool shown = false;
        QRect screen, frame;
        QList<QRect> buttons;
        QString heading, listed;
        auto *timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            QTest::qWait(50);
            shown = true;
            screen = box->screen()->availableGeometry();
            frame = box->frameGeometry();
            for (QAbstractButton *b : box->buttons())
                buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            heading = box->text();
            if (auto *list = box->findChild<QPlainTextEdit *>(QStringLiteral("MessageList")); list && list->isVisible())
                listed = list->toPlainText();
            box->buttons().first()->click();
        });
        timer->start();
        vc::ShowError(text);
        QVERIFY(shown);
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("the box %1,%2 %3x%4 on a screen of %5x%6")
                                                        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                                        .arg(screen.width()).arg(screen.height())));
        QVERIFY(!buttons.isEmpty());
        for (const QRect &b : buttons)
            QVERIFY(screen.contains(b));
        QCOMPARE(heading, QStringLiteral("Імпорт не виконано, база даних залишилась без змін. Причини:"));
        QCOMPARE(listed, reasons.join(u'\n'));
    }
};

VC_TEST_MAIN(TstMessageBoxes)
#include "tst_messageboxes.moc"
