#include "office/engine/Templates.h"
#include "office/engine/OfficeService.h"
#include "office/engine/SheetOps.h"
#include "office/engine/WordWidths.h"
#include "office/engine/WaitWindow.h"
#include "office/engine/Uno.h"
#include "office/office/CellValue.h"

#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"

#include <QDateTime>
#include "core/hooks/MessageDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/util/Date.hpp>
#include <com/sun/star/util/DateTime.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <mutex>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vc::output {

namespace {
std::mutex g_openerMutex;
DocumentOpener g_opener;
QString g_lastStored;

// Opens the stored file with the desktop's program for it; false when none took it.
bool defaultOpener(const QString& path) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != QLatin1String("offscreen") &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !xdg.isEmpty() && QProcess::startDetached(xdg, {path});
}
} // namespace

QString documentsFolder() {
    const QString dir = workFilePath(QStringLiteral("documents"));
    QDir().mkpath(dir);
    return dir;
}

DocumentOpener setDocumentOpener(DocumentOpener opener) {
    std::lock_guard lock(g_openerMutex);
    DocumentOpener prev = g_opener;
    g_opener = std::move(opener);
    return prev;
}

QString lastStoredDocument() {
    std::lock_guard lock(g_openerMutex);
    return g_lastStored;
}

namespace uno {

QString message(const css::uno::Exception& e) {
    const QString m = qs(e.Message);
    return m.isEmpty() ? QStringLiteral("помилка офісного пакета") : m;
}

css::beans::PropertyValue pv(const char* name, const Any& value) {
    css::beans::PropertyValue p;
    p.Name = rtl::OUString::createFromAscii(name);
    p.Value = value;
    return p;
}

Any prop(const Reference<css::uno::XInterface>& object, const char* name) {
    Reference<css::beans::XPropertySet> ps(object, UNO_QUERY_THROW);
    return ps->getPropertyValue(rtl::OUString::createFromAscii(name));
}

void setProp(const Reference<css::uno::XInterface>& object, const char* name, const Any& value) {
    Reference<css::beans::XPropertySet> ps(object, UNO_QUERY_THROW);
    ps->setPropertyValue(rtl::OUString::createFromAscii(name), value);
}

double dateSerial(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

QDate dateFromSerial(double serial) { return QDate(1899, 12, 30).addDays(qint64(serial)); }

Any cellAny(const QVariant& v) {
    const TCellValue c = cellValueOf(v);
    switch (c.kind) {
    case TCellValue::Kind::Text: return Any(ou(c.text));
    case TCellValue::Kind::Number: return Any(c.number);
    case TCellValue::Kind::Empty: break;
    }
    return Any(rtl::OUString());
}

QVariant fromAny(const Any& a) {
    switch (a.getValueTypeClass()) {
    case css::uno::TypeClass_STRING: return qs(a.get<rtl::OUString>());
    case css::uno::TypeClass_DOUBLE: return a.get<double>();
    case css::uno::TypeClass_FLOAT: return double(a.get<float>());
    case css::uno::TypeClass_LONG: return a.get<sal_Int32>();
    case css::uno::TypeClass_SHORT: return int(a.get<sal_Int16>());
    case css::uno::TypeClass_HYPER: return qlonglong(a.get<sal_Int64>());
    case css::uno::TypeClass_BOOLEAN: return a.get<bool>();
    default: return {};
    }
}

rtl::OUString fileUrl(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return ou(QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath()).toString(QUrl::FullyEncoded));
}

Reference<css::lang::XComponent> loadHidden(Env& env, const rtl::OUString& url, bool asTemplate) {
    Reference<css::frame::XComponentLoader> loader(env.desktop, UNO_QUERY_THROW);
    Sequence<css::beans::PropertyValue> args =
        asTemplate ? seq({pv("Hidden", Any(true)), pv("AsTemplate", Any(true))}) : seq({pv("Hidden", Any(true))});
    return loader->loadComponentFromURL(url, "_blank", 0, args);
}

namespace {

// Why a file could not be written, as the user is told.
QString writeReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Office", "немає дозволу на запис");
    case EROFS:
        return QCoreApplication::translate("Office", "тека доступна лише для читання");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("Office", "на диску не вистачає місця");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("Office", "теку не знайдено");
    default: break;
    }
    return QCoreApplication::translate("Office", "помилка запису (%1)")
        .arg(QString::fromLocal8Bit(::strerror(error)));
}

// Copies `from` into `to`, which must not exist yet; errno on failure (nothing left at `to`),
// EEXIST when `to` exists.
int copyNew(const QString& from, const QString& to) {
    const QByteArray target = QFile::encodeName(to);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0)
        return errno;
    QFile in(from);
    int error = 0;
    if (!in.open(QIODevice::ReadOnly)) {
        error = EIO;
    } else {
        char buf[1 << 16];
        for (;;) {
            const qint64 n = in.read(buf, sizeof buf);
            if (n < 0) {
                error = EIO;
                break;
            }
            if (n == 0)
                break;
            const char* p = buf;
            qint64 left = n;
            while (left > 0) {
                const ssize_t w = ::write(out, p, size_t(left));
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    error = errno;
                    break;
                }
                p += w;
                left -= w;
            }
            if (error)
                break;
        }
    }
    if (!error && ::fsync(out) != 0)
        error = errno;
    if (::close(out) != 0 && !error)
        error = errno;
    if (error)
        ::unlink(target.constData());
    return error;
}

QString safeStem(const QString& stem, bool sheet) {
    QString base = stem.trimmed();
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : base)
        if (forbidden.contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    if (base.isEmpty())
        base = sheet ? QStringLiteral("Звіт") : QStringLiteral("Документ");
    return base;
}

} // namespace

QString storeToFolder(const Reference<css::lang::XComponent>& doc, const QString& dir, const QString& stem,
                      StoreFormat format, const QString& reportFolder) {
    Reference<css::lang::XServiceInfo> info(doc, UNO_QUERY_THROW);
    const bool sheet = info->supportsService("com.sun.star.sheet.SpreadsheetDocument");
    QString ext, filter;
    if (sheet) {
        ext = format == StoreFormat::Odf ? QStringLiteral("ods") : QStringLiteral("xlsx");
        filter = format == StoreFormat::Odf ? QStringLiteral("calc8") : QStringLiteral("Calc MS Excel 2007 XML");
    } else {
        ext = format == StoreFormat::Odf ? QStringLiteral("odt") : QStringLiteral("docx");
        filter = format == StoreFormat::Odf ? QStringLiteral("writer8") : QStringLiteral("MS Word 2007 XML");
    }
    const QString path = QDir(dir).filePath(safeStem(stem, sheet) + QLatin1Char('.') + ext);
    try {
        Reference<css::frame::XStorable> st(doc, UNO_QUERY_THROW);
        st->storeToURL(fileUrl(path), seq({pv("FilterName", Any(ou(filter))), pv("Overwrite", Any(true))}));
    } catch (const css::lang::DisposedException&) {
        throw;
    } catch (const css::uno::Exception& e) {
        WriteLog(QStringLiteral("Office: storeToURL: ") + message(e));
        throw StoreError(reportFolder,
                         QCoreApplication::translate("Office", "офісний пакет не зміг записати файл"));
    }
    return path;
}

QString placeStored(const QString& file, const QString& folder, const QString& stem) {
    const QFileInfo fi(file);
    const QString ext = fi.suffix();
    const QString base = safeStem(stem, false);
    if (!QDir().mkpath(folder))
        throw StoreError(folder, QCoreApplication::translate("Office", "не вдалося створити теку"));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    const QByteArray from = QFile::encodeName(file);
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1 %2.%3").arg(base, stamp, ext)
                                    : QStringLiteral("%1 %2 (%3).%4").arg(base, stamp).arg(n).arg(ext);
        const QString target = QDir(folder).filePath(name);
        const QByteArray to = QFile::encodeName(target);
        int error = 0;
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return target;
        error = errno;
        if (error == EXDEV || error == EINVAL || error == ENOSYS) {
            error = copyNew(file, target); // another file system: a copy that never replaces a file
            if (error == 0) {
                QFile::remove(file);
                return target;
            }
        }
        if (error == EEXIST)
            continue;
        QFile::remove(file);
        throw StoreError(folder, writeReason(error));
    }
    QFile::remove(file);
    throw StoreError(folder, QCoreApplication::translate("Office", "не вдалося підібрати ім'я файлу"));
}

void tellUser(const QString& text) { TellUser(text); }

void closeDocument(const Reference<css::lang::XComponent>& doc) {
    if (!doc.is())
        return;
    try {
        Reference<css::util::XCloseable> c(doc, UNO_QUERY);
        if (c.is())
            c->close(true);
        else
            doc->dispose();
    } catch (...) {
    }
}

void openStored(const QString& path) {
    DocumentOpener opener;
    {
        std::lock_guard lock(g_openerMutex);
        g_lastStored = path;
        opener = g_opener;
    }
    if (opener) {
        opener(path);
        return;
    }
    const QByteArray storeOnly = qgetenv("VC_OFFICE_STORE_ONLY");
    if (!storeOnly.isEmpty() && storeOnly != "0")
        return;
    // With no program to open it, the user is told where the document is.
    if (!defaultOpener(path))
        ShowInfo(QCoreApplication::translate("vc::output", "Документ збережено у файлі:") + u'\n' +
                 QDir::toNativeSeparators(path));
}

namespace {

constexpr quint8 kDocumentWaitTag = 42;
int g_documentsWaited = 0; // documents held while the wait window shows for them

// Shows the wait window while a document is made, unless another caller's wait window already
// shows (a report's own progress stays as it is). Documents held at once share the window; the
// last one let go closes it.
std::shared_ptr<void> documentWait() {
    auto* app = QCoreApplication::instance();
    IWaitWindow* w = WaitWindow();
    if (!w || !app || QThread::currentThread() != app->thread())
        return {};
    if (g_documentsWaited == 0) {
        if (w->isShowing())
            return {};
        ShowWaitWindow(kDocumentWaitTag);
    }
    ++g_documentsWaited;
    return std::shared_ptr<void>(new char(0), [](char* p) {
        delete p;
        if (--g_documentsWaited == 0)
            HideWaitWindow(kDocumentWaitTag);
    });
}

} // namespace

bool DocHolder::loadTemplate(const QString& pathOrName, const QString& caller) {
    const QString path = resolveTemplatePath(pathOrName);
    if (path.isEmpty()) {
        release(true);
        WriteLog(caller + QStringLiteral(" Error: шаблон не знайдено: ") + pathOrName);
        return false;
    }
    try {
        stem = QFileInfo(pathOrName).completeBaseName();
        if (load(fileUrl(path)))
            return true;
    } catch (...) {
    }
    WriteLog(caller + QStringLiteral(" Error"));
    return false;
}

bool DocHolder::load(const rtl::OUString& url, bool asTemplate) {
    release(true);
    told = false;
    wait = documentWait();
    Reference<css::lang::XComponent> loaded;
    quint64 gen = 0;
    try {
        run([&](Env& env) {
            try {
                loaded = loadHidden(env, url, asTemplate);
            } catch (const css::lang::DisposedException&) {
                throw;
            } catch (const css::uno::Exception& e) {
                WriteLog(QStringLiteral("Office: ") + message(e));
                loaded.clear();
            }
            gen = env.generation;
        });
    } catch (const OfficeCancelled&) {
        wait.reset();
        return false;
    } catch (const OfficeError& e) {
        wait.reset();
        told = true;
        tellUser(
            QCoreApplication::translate("Office", "Не вдалося запустити офісний пакет: %1.").arg(e.text()));
        return false;
    }
    if (!loaded.is()) {
        wait.reset();
        return false;
    }
    doc = loaded;
    generation = gen;
    token = std::make_shared<char>();
    return true;
}

void DocHolder::release(bool closeIt) {
    token.reset();
    if (generation != 0 && doc.is()) {
        auto d = doc;
        doc.clear();
        post(generation, [d, closeIt]() mutable {
            if (closeIt)
                closeDocument(d);
            d.clear();
        });
    }
    doc.clear();
    generation = 0;
    wait.reset();
}

void DocHolder::tellLost(const QString& reason) {
    if (told)
        return;
    told = true;
    tellUser(QCoreApplication::translate("Office", "Документ «%1» не створено: %2.")
                 .arg(stem.isEmpty() ? QCoreApplication::translate("Office", "без назви") : stem, reason));
}

void DocHolder::on(const std::function<void(Env&)>& task) {
    if (!has())
        throw OfficeError("документ не відкрито");
    try {
        runExisting(generation, task);
    } catch (const OfficeLost& e) {
        tellLost(e.text());
        throw;
    }
}

QString DocHolder::show(StoreFormat format, const std::function<void(Env&)>& prepare) {
    const QString folder = documentsFolder();
    QTemporaryDir temp(QDir(QDir::tempPath()).filePath(OfficeService::leftoverPrefix() +
                                                       QString::number(QCoreApplication::applicationPid()) +
                                                       QStringLiteral("-store-XXXXXX")));
    QString path;
    try {
        if (!temp.isValid())
            throw StoreError(folder,
                             QCoreApplication::translate("Office", "не вдалося створити тимчасову теку"));
        if (!has())
            throw OfficeError("документ не відкрито");
        try {
            runExisting(generation, [&](Env& env) {
                if (prepare)
                    prepare(env);
                widenColumnsToWords(env, doc);
                fitSheetsToPageWidth(doc);
                dropSilentHeaders(doc);
                numberDefaultPages(doc);
                path = storeToFolder(doc, temp.path(), stem, format, folder);
            });
        } catch (const OfficeLost& e) {
            throw StoreError(folder, e.text());
        }
        path = placeStored(path, folder, stem);
    } catch (const StoreError& e) {
        release(true);
        if (!told) {
            told = true;
            tellUser(QCoreApplication::translate("Office", "Документ «%1» не збережено в теці «%2»: %3.")
                         .arg(stem.isEmpty() ? QCoreApplication::translate("Office", "без назви") : stem,
                              QDir::toNativeSeparators(e.folder()), e.reason()));
        }
        return {};
    } catch (const OfficeError&) {
        release(true);
        return {};
    }
    release(true);
    openStored(path);
    return path;
}

} // namespace uno
} // namespace vc::output
