#pragma once
// The UNO side of the office layer. Included only by the few source files of this folder that
// talk to the office; nothing outside reports/output sees these headers.

#include "reports/output/engine/OfficeService.h"
#include "reports/output/office/OfficeTypes.h"

#include <QString>
#include <QVariant>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ustring.hxx>

#include <functional>
#include <memory>
#include <vector>

namespace vc::output::uno {

namespace css = com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using css::uno::UNO_SET_THROW;

// What a task gets: the office's component context, its service manager and desktop, and the
// generation of the office (a new office after a crash is a new generation; references of
// an older one are dead).
struct Env {
    Reference<css::uno::XComponentContext> context;
    Reference<css::lang::XMultiComponentFactory> factory;
    Reference<css::frame::XDesktop2> desktop;
    quint64 generation = 0;

    Reference<css::uno::XInterface> create(const QString& service) const;
};

// Runs `task` on the office thread, starting the office first when none runs. Exceptions of the
// task reach the caller; a call that exceeds the bound kills the office and raises OfficeError,
// and so does an office that cannot be started.
void run(const std::function<void(Env&)>& task);
// The same for work on a document of the office of `generation`: when that office is gone (a
// crash, a kill) the call fails with OfficeError and no new office is started for it.
void runExisting(quint64 generation, const std::function<void(Env&)>& task);
// Queues `task` on the office thread without waiting and without starting an office: for
// releasing references (it runs only while the office of `generation` still lives).
void post(quint64 generation, std::function<void()> task);
// The generation of the running office, 0 when none runs.
quint64 currentGeneration();

inline rtl::OUString ou(const QString& s) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(s.utf16()), sal_Int32(s.size()));
}
inline QString qs(const rtl::OUString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getStr()), s.getLength());
}
// The message of a UNO exception.
QString message(const css::uno::Exception& e);

template <typename T>
Sequence<T> seq(std::initializer_list<T> items) {
    Sequence<T> s(sal_Int32(items.size()));
    T* p = s.getArray();
    for (const T& v : items)
        *p++ = v;
    return s;
}

css::beans::PropertyValue pv(const char* name, const Any& value);
Any prop(const Reference<css::uno::XInterface>& object, const char* name);
void setProp(const Reference<css::uno::XInterface>& object, const char* name, const Any& value);

// A value of the program for a cell: null → empty text, a text → text, a number → number,
// a date/time → its serial number (days since 30.12.1899), a Boolean → 1 or 0.
Any cellAny(const QVariant& v);
QVariant fromAny(const Any& a);
double dateSerial(const QDate& d);
QDate dateFromSerial(double serial);

// URL of a local file: every character that needs it escaped (spaces, "#", "%", letters).
rtl::OUString fileUrl(const QString& path);

// Loads a file (or "private:factory/…") as a new, hidden, untitled document. Null when the
// office gives none back.
Reference<css::lang::XComponent> loadHidden(Env& env, const rtl::OUString& url, bool asTemplate = true);

// The kinds of file DocumentVisible writes.
enum class StoreFormat { Odf, Microsoft };
// Stores `doc` into documentsFolder() under a unique name made from `stem` and the date and
// time, with the extension and filter of the document's kind and the format; returns the
// path. Raises on failure.
QString storeDocument(const Reference<css::lang::XComponent>& doc, const QString& stem, StoreFormat format);
// Closes our hidden copy of a document; errors are ignored.
void closeDocument(const Reference<css::lang::XComponent>& doc);
// Hands a stored file to the opener (or only records it).
void openStored(const QString& path);


// A document held by an implementation object: the office generation it lives in and the name
// of its stored file. Released (and closed) on the office thread.
struct DocHolder {
    quint64 generation = 0;
    Reference<css::lang::XComponent> doc;
    QString stem;

    DocHolder() = default;
    DocHolder(const DocHolder&) = delete;
    DocHolder& operator=(const DocHolder&) = delete;
    ~DocHolder() { release(true); }

    bool has() const { return doc.is() && generation != 0; }
    // Loads `url` hidden (as a template by default); false when the office gives nothing.
    // A failure to start the office raises OfficeError.
    bool load(const rtl::OUString& url, bool asTemplate = true);
    void release(bool closeIt);
    // Runs work on the document; raises OfficeError when there is none or its office is gone.
    void on(const std::function<void(Env&)>& task);
    // Stores the document, lets go of it and hands the file to the opener; the path.
    QString show(StoreFormat format);
};

} // namespace vc::output::uno
