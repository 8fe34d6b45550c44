// What the program sets up around its windows: every picture name resolves to an icon of the
// installed theme, Qt's own dialogs speak Ukrainian, and the stop signals close the program the
// way "Вихід" does (the open modal windows first).
#include "core/tests/support/TestMain.h"
#include "core/hooks/MessageDialog.h"
#include "core/data/ImageList.h"
#include "core/rules/Validation.h"
#include "core/ui/SystemDialogs.h"
#include "shell/forms/Glyphs.h"
#include "shell/startup/Appearance.h"

#include <QAbstractFileIconProvider>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QToolButton>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QTest>

#include <csignal>
#include <functional>

using namespace vc;

class TstAppearance : public QObject {
    Q_OBJECT

private slots:
    void everyPictureResolves() {
        const QString theme = ChooseIconTheme();
        QVERIFY2(!theme.isEmpty() && theme != u"hicolor",
                 qPrintable(theme + QStringLiteral(" in ") + QIcon::themeSearchPaths().join(u':')));
        for (const TThemeIconName& n : ThemeIconNames()) {
            const QIcon icon = GlyphIcon(QString::fromLatin1(n.picture));
            QVERIFY2(!icon.isNull(), n.picture);
            QVERIFY2(!icon.pixmap(QSize(16, 16)).isNull(), n.picture);
        }
    }

    // Without any icon theme every picture name, of the buttons and of the image list, still
    // gives a picture that paints: the program's own. With the theme back, the theme's icon wins.
    void everyPictureHasTheProgramsOwn() {
        const QStringList paths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        const QString fallback = QIcon::fallbackThemeName();
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName(QString());
        QIcon::setFallbackThemeName(QString());
        QVERIFY(!QIcon::hasThemeIcon(QStringLiteral("document-new")));
        const auto painted = [](const QIcon& icon) {
            const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += qAlpha(image.pixel(x, y)) > 160 ? 1 : 0;
            return n;
        };
        for (const TThemeIconName& n : ThemeIconNames())
            QVERIFY2(painted(GlyphIcon(QString::fromLatin1(n.picture))) >= 12, n.picture);
        for (int i = 0; i < imageListCount(); ++i)
            QVERIFY2(painted(imageListIcon(i)) >= 12, qPrintable(imageNameAt(i)));
        QVERIFY(programPicture(QStringLiteral("no_such_picture")).isNull());
        QVERIFY(GlyphIcon(QStringLiteral("no_such_picture")).isNull());
        // the background picture is there to be drawn
        QVERIFY(!QImage(backgroundPicturePath()).isNull());

        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(theme);
        QIcon::setFallbackThemeName(fallback);
        if (QIcon::hasThemeIcon(QStringLiteral("document-new")))
            QCOMPARE(imageListIcon(0).name(), QStringLiteral("document-new"));
    }

    void desktopThemeIsKept() {
        const QString before = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("Adwaita"));
        QCOMPARE(ChooseIconTheme(), QStringLiteral("Adwaita"));
        QIcon::setThemeName(before);
    }

    void qtDialogsSpeakTheInterfaceLanguage() {
        const char* context = "QPlatformTheme";
        const QString english = QCoreApplication::translate(context, "Cancel");
        QCOMPARE(english, QStringLiteral("Cancel"));
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("uk")));
        const QString ukrainian = QCoreApplication::translate(context, "Cancel");
        QVERIFY2(ukrainian != english, qPrintable(ukrainian));
        // Switching again replaces the catalogues instead of stacking them.
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("uk")));
        QCOMPARE(QCoreApplication::translate(context, "Cancel"), ukrainian);
    }

    // The interface's locale is the chosen language's, whatever the system's LANG (the test runs
    // under the C locale): month and day names of the calendar, the date fields' texts, the file
    // dialog's type names.
    void localeFollowsTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("december");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("uk") << "uk" << QStringLiteral("грудень") << QStringLiteral("пн") << QStringLiteral("16 груд.")
                            << QStringLiteral("Тека") << QStringLiteral("0,25");
        QTest::newRow("ru") << "ru" << QStringLiteral("декабрь") << QStringLiteral("пн") << QStringLiteral("16 дек.")
                            << QStringLiteral("Папка") << QStringLiteral("0,25");
    }
    void localeFollowsTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, december);
        QFETCH(QString, monday);
        QFETCH(QString, dateText);
        QFETCH(QString, folder);
        QFETCH(QString, decimal);
        QLocale::setDefault(QLocale::c());
        QVERIFY(InstallInterfaceLanguage(language));
        QCalendarWidget calendar;
        calendar.setSelectedDate(QDate(2026, 12, 16));
        const QLocale shown = calendar.locale();
        QDateEdit edit(QDate(2026, 12, 16));
        edit.setDisplayFormat(QStringLiteral("d MMM"));
        const QString text = edit.text();
        const QString type = QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath()));
        const QString number = QLocale().toString(0.25, 'f', 2);
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("uk")));
        QCOMPARE(shown.standaloneMonthName(12).toLower(), december);
        QCOMPARE(shown.dayName(1, QLocale::ShortFormat).toLower(), monday);
        QCOMPARE(text, dateText);
        QCOMPARE(type, folder);
        QCOMPARE(number, decimal);
        bool monthShown = false;
        for (const QToolButton* b : calendar.findChildren<QToolButton*>())
            monthShown = monthShown || b->text().toLower() == december;
        QVERIFY(monthShown);
    }

    // Texts of routines that translate through a context of their own (message box titles and
    // buttons, the code checks) show in Russian once the Russian catalogue is chosen: the
    // catalogue holds them under the context the code asks for.
    void routinesSpeakRussian_data() {
        QTest::addColumn<std::function<QString()>>("text");
        QTest::addColumn<QString>("russian");
        QTest::newRow("error box title") << std::function<QString()>([] { return MessageDialogTitle(TMsgDlgType::mtError); })
                                         << QStringLiteral("Ошибка");
        QTest::newRow("No button") << std::function<QString()>([] { return MessageButtonCaption(TMsgDlgBtn::mbNo); })
                                   << QStringLiteral("Нет");
        QTest::newRow("code too long") << std::function<QString()>([] {
            QString error;
            PrefixedCodeText(QStringLiteral("12345"), QStringLiteral("DIC_GITLO"), QStringLiteral("10"), &error);
            return error;
        }) << QStringLiteral("Код должен состоять не более чем из 4 цифр");
        QTest::newRow("file not opened") << std::function<QString()>([] {
            QTemporaryFile file;
            file.open();
            QString told;
            const MessageHandler previous = SetMessageHandler([&told](const MessageRequest& r) {
                told = r.text;
                return int(mrOk);
            });
            const DocumentOpener opener = SetDocumentOpener([](const QString&) { return false; });
            OpenDocument(file.fileName());
            SetDocumentOpener(opener);
            SetMessageHandler(previous);
            return told.section(QLatin1Char('"'), 0, 0).trimmed(); // the text without the file it names
        }) << QStringLiteral("Не удалось открыть файл");
    }
    void routinesSpeakRussian() {
        QFETCH(std::function<QString()>, text);
        QFETCH(QString, russian);
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("ru")));
        const QString shown = text();
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("uk")));
        QCOMPARE(shown, russian);
        QVERIFY(text() != russian); // back in Ukrainian
    }

    void stopSignalClosesModalWindowsThenTheProgram() {
        int closed = 0;
        QPointer<QDialog> outer;
        QPointer<QDialog> inner;
        InstallStopSignals([&] { CloseModalWindowsThen([&] { ++closed; }); });
        QTimer::singleShot(0, this, [&] {
            outer = new QDialog;
            QTimer::singleShot(0, this, [&] {
                inner = new QDialog(outer);
                QTimer::singleShot(0, this, [] { std::raise(SIGTERM); });
                inner->exec();
            });
            outer->exec();
        });
        QTRY_COMPARE(closed, 1);
        QVERIFY(outer && !outer->isVisible());
        QVERIFY(inner && !inner->isVisible());
        delete outer;
    }
};

VC_TEST_MAIN(TstAppearance)
#include "tst_appearance.moc"
