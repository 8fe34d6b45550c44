#include "shell/startup/Appearance.h"

#include "core/db/DataSetModel.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "shell/forms/FormBases.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vc {

namespace {

bool themeInstalled(const QString& theme) {
    for (const QString& root : QIcon::themeSearchPaths())
        if (QFileInfo::exists(root + u'/' + theme + QStringLiteral("/index.theme")))
            return true;
    return false;
}

QList<QPointer<QTranslator>>& installed() {
    static QList<QPointer<QTranslator>> list;
    return list;
}

bool installCatalogue(const QString& name, const QString& folder, QTranslator* t = nullptr) {
    if (!t)
        t = new QTranslator(qApp);
    if (!t->load(name, folder)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed().append(t);
    return true;
}

// Qt's catalogue keeps the type names of the file dialog's list ("Folder", "%1 File") under the
// file dialog's context, while the dialog asks for them under the icon provider's: the provider's
// texts are answered from the dialog's entries.
class TQtCatalogue : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty() && context && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            text = QTranslator::translate("QFileDialog", source, disambiguation, n);
        return text;
    }
};

int g_stopPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_stopping = 0;

void stopHandler(int);

void installStopHandlers() {
    struct sigaction action = {};
    action.sa_handler = stopHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

void stopHandler(int) {
    if (g_stopping) {
        ::_exit(1);
    }
    g_stopping = 1;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_stopPipe[1], &byte, 1);
}

} // namespace

QString FallbackIconTheme() { return QStringLiteral("breeze"); }

QString ChooseIconTheme() {
    // Platforms without a desktop theme (offscreen, minimal) search only the resources: the
    // system's icon folders are added.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList roots = QStringList{QDir::homePath() + QStringLiteral("/.icons")} +
                              QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory);
    for (const QString& root : roots)
        if (QFileInfo(root).isDir() && !paths.contains(root))
            paths << root;
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    const QString current = QIcon::themeName();
    if ((current.isEmpty() || current == u"hicolor") && themeInstalled(FallbackIconTheme()))
        QIcon::setThemeName(FallbackIconTheme());
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == u"hicolor")
        QIcon::setFallbackThemeName(FallbackIconTheme());
    return QIcon::themeName();
}

QLocale InterfaceLocale(const QString& language) {
    return language == u"ru" ? QLocale(QLocale::Russian, QLocale::Ukraine) : QLocale(QLocale::Ukrainian, QLocale::Ukraine);
}

void UseInterfaceLocaleForSystemTexts() {
    // LC_ALL would override every category: its value goes to LANG, which it stood for
    if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
        qputenv("LANG", all);
        qunsetenv("LC_ALL");
    }
    const QByteArray ukrainian("uk_UA.UTF-8");
    qputenv("LC_TIME", ukrainian);
    qputenv("LC_MESSAGES", ukrainian);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

QString QtCatalogueFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallInterfaceLanguage(const QString& language) {
    for (const QPointer<QTranslator>& t : installed())
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    installed().clear();
    // The grids show the data words the database keeps in Ukrainian in the interface's language.
    db::DataSetModel::setStoredTextDisplay([](const QString& text) {
        if (text.size() > 40) // the data words are short
            return text;
        const QString word = text.trimmed();
        const QString shown = TFLanguage::TranslateFieldText(word);
        return shown == word ? text : shown;
    });
    // Month and day names, dates and numbers of every widget (calendars, date fields, the file
    // dialog) follow the interface language, not the system's LANG.
    QLocale::setDefault(InterfaceLocale(language));
    if (!installCatalogue(QStringLiteral("qtbase_") + language, QtCatalogueFolder(), new TQtCatalogue(qApp)))
        WriteLog(QStringLiteral("Qt's catalogue of the language ") + language + QStringLiteral(" is not installed"));
    if (language == u"uk")
        return true;
    return installCatalogue(QStringLiteral("vellumcare_") + language, dataFolder(QStringLiteral("i18n")));
}

void InstallStopSignals(std::function<void()> onStop) {
    if (g_stopPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_stopPipe) != 0)
        return;
    ::fcntl(g_stopPipe[1], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(g_stopPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, onStop = std::move(onStop)] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(g_stopPipe[0], &byte, 1);
        notifier->setEnabled(false);
        WriteLog(QStringLiteral("stop signal: the program closes"));
        onStop();
    });
    installStopHandlers();
}

void ReassertStopSignals() {
    if (g_stopPipe[0] >= 0)
        installStopHandlers();
}

namespace {
void closeModalWindows(std::function<void()> close, int left) {
    // The innermost modal window first: each one's loop ends before the next is closed. A window
    // that refuses to close is left after a number of tries.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && left > 0) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(0, qApp, [close = std::move(close), left]() mutable { closeModalWindows(std::move(close), left - 1); });
        return;
    }
    close();
}
} // namespace

void CloseModalWindowsThen(std::function<void()> close) { closeModalWindows(std::move(close), 64); }

} // namespace vc
