#pragma once
// The UNO side of the office layer. Included only by the few source files of this folder that
// talk to the office; nothing outside office sees these headers.

#include "office/engine/OfficeError.h"
#include "office/office/OfficeTypes.h"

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

// A value of the program for a cell, as cellValueOf (CellValue.h) gives it: empty text, text or
// number (dates as days since 30.12.1899). The number format it needs is set by writeCell and
// writeBlock (SheetOps.h).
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
// Stores `doc` into the folder `dir` (a private temporary one) as <stem>.<ext> with the filter of
// the document's kind and the format; returns the file. Raises StoreError for `reportFolder`
// when the office cannot write it. On the office thread.
QString storeToFolder(const Reference<css::lang::XComponent>& doc, const QString& dir, const QString& stem,
                      StoreFormat format, const QString& reportFolder);
// Moves a stored file into `folder` under a unique name made from `stem`, the date and time and
// the file's extension; returns the new path. Raises StoreError (the file is then removed and
// nothing is left in the folder).
QString placeStored(const QString& file, const QString& folder, const QString& stem);
// Closes our hidden copy of a document; errors are ignored.
void closeDocument(const Reference<css::lang::XComponent>& doc);
// Hands a stored file to the opener (or only records it).
void openStored(const QString& path);

// Tells the user of a failure of the office layer (once per failure, in Ukrainian) and writes it
// to the log.
void tellUser(const QString& text);

// A document held by an implementation object: the office generation it lives in and the name
// of its stored file. Released (and closed) on the office thread.
//
// Failures of the office itself — it ended, hung or could not start, or the document could not
// be stored — are told to the user once per document, naming the document or the folder and
// the reason; the operation then fails (false, or OfficeError where the operation raises).
struct DocHolder {
    quint64 generation = 0;
    Reference<css::lang::XComponent> doc;
    QString stem;
    bool told = false; // a failure of this document has been told to the user
    // Lives while the document is held: objects that refer to the document (text cursors) keep
    // a weak reference to it.
    std::shared_ptr<void> token;
    // The program's wait window, shown from the load until the document is let go (the office's
    // start and the filling of a document take seconds).
    std::shared_ptr<void> wait;

    DocHolder() = default;
    DocHolder(const DocHolder&) = delete;
    DocHolder& operator=(const DocHolder&) = delete;
    ~DocHolder() { release(true); }

    bool has() const { return doc.is() && generation != 0; }
    // Loads `url` hidden (as a template by default); false when the office gives nothing or
    // cannot be started (the user is told of the latter).
    bool load(const rtl::OUString& url, bool asTemplate = true);
    // The template `pathOrName` (a path, or a name looked for in the template folders) loaded
    // as a new document named after it; false when it is not found or does not load, written
    // to the log under `caller` (the holder then empty).
    bool loadTemplate(const QString& pathOrName, const QString& caller);
    void release(bool closeIt);
    // Runs work on the document; raises OfficeError when there is none or its office is gone
    // (told to the user once).
    void on(const std::function<void(Env&)>& task);
    // Stores the document in the documents folder (after `prepare`, run on the office thread
    // first), lets go of it and hands the file to the opener: the path; empty when it failed
    // (told to the user) or was cancelled.
    QString show(StoreFormat format, const std::function<void(Env&)>& prepare = {});
    // Tells the user that the document was lost, unless told already.
    void tellLost(const QString& reason);
};

} // namespace vc::output::uno
