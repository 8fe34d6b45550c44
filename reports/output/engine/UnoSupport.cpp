#include "reports/output/engine/Templates.h"
#include "reports/output/engine/Uno.h"

#include "core/db/Decimal.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"

#include <QDateTime>
#include "core/hooks/MessageDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/util/Date.hpp>
#include <com/sun/star/util/DateTime.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <mutex>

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
    if (!v.isValid() || v.isNull())
        return Any(rtl::OUString());
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return Any(v.value<db::Decimal>().toDouble());
    switch (v.typeId()) {
    case QMetaType::QString: return Any(ou(v.toString()));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: return Any(v.toDouble());
    case QMetaType::Bool: return Any(v.toBool() ? 1.0 : 0.0);
    case QMetaType::QDate: return Any(dateSerial(v.toDate()));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return Any(dateSerial(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0);
    }
    case QMetaType::QTime: return Any(v.toTime().msecsSinceStartOfDay() / 86400000.0);
    default: break;
    }
    if (v.canConvert<double>() && v.typeId() != QMetaType::QByteArray) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok && v.typeId() != QMetaType::QChar)
            return Any(d);
    }
    return Any(ou(v.toString()));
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

QString storeDocument(const Reference<css::lang::XComponent>& doc, const QString& stem, StoreFormat format) {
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
    QString base = stem.trimmed();
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : base)
        if (forbidden.contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    if (base.isEmpty())
        base = sheet ? QStringLiteral("Звіт") : QStringLiteral("Документ");
    const QDir dir(documentsFolder());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString path;
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1 %2.%3").arg(base, stamp, ext)
                                    : QStringLiteral("%1 %2 (%3).%4").arg(base, stamp).arg(n).arg(ext);
        QFile reserve(dir.filePath(name));
        if (reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            path = reserve.fileName();
            break;
        }
    }
    if (path.isEmpty())
        throw OfficeError("не вдалося створити файл документа");
    try {
        Reference<css::frame::XStorable> st(doc, UNO_QUERY_THROW);
        st->storeToURL(fileUrl(path), seq({pv("FilterName", Any(ou(filter))), pv("Overwrite", Any(true))}));
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    return path;
}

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

bool DocHolder::load(const rtl::OUString& url, bool asTemplate) {
    release(true);
    Reference<css::lang::XComponent> loaded;
    quint64 gen = 0;
    run([&](Env& env) {
        try {
            loaded = loadHidden(env, url, asTemplate);
        } catch (const css::uno::Exception& e) {
            WriteLog(QStringLiteral("Office: ") + message(e));
            loaded.clear();
        }
        gen = env.generation;
    });
    if (!loaded.is())
        return false;
    doc = loaded;
    generation = gen;
    return true;
}

void DocHolder::release(bool closeIt) {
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
}

void DocHolder::on(const std::function<void(Env&)>& task) {
    if (!has())
        throw OfficeError("документ не відкрито");
    runExisting(generation, task);
}

QString DocHolder::show(StoreFormat format) {
    QString path;
    try {
        on([&](Env&) { path = storeDocument(doc, stem, format); });
    } catch (...) {
        release(true);
        throw;
    }
    release(true);
    openStored(path);
    return path;
}

} // namespace uno
} // namespace vc::output
