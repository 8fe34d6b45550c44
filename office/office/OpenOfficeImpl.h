#pragma once
// The state of TOpenOffice (internal to the office layer).

#include "office/engine/SheetOps.h"
#include "office/office/OpenOffice.h"
#include "office/office/TextCursorPrivate.h"

#include "core/log/Log.h"

#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/util/XReplaceDescriptor.hpp>

namespace vc {

struct TOpenOffice::Impl {
    output::uno::DocHolder doc; // the document, its office and the name of its stored file
    output::uno::Reference<output::uno::css::lang::XComponent>& Document = doc.doc;
    output::uno::Reference<output::uno::css::util::XReplaceDescriptor> ReplaceDescriptor;
    output::uno::Reference<output::uno::css::text::XText> TextPointer;
    std::shared_ptr<TCursorSlot> slot = std::make_shared<TCursorSlot>(); // shared with TTextCursor handles
    output::uno::Reference<output::uno::css::text::XTextCursor>& CursorPointer = slot->cursor;
    bool named = false; // the caller gave the name (setDocumentName)

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { ClearReferences(true); }

    // Lets go of the document (and the cursors); with closeIt our hidden copy is closed.
    // Releasing happens on the office thread.
    void ClearReferences(bool closeIt = false);

    bool hasDoc() const { return doc.has(); }
    // Runs work on the document; raises when there is none or its office is gone.
    void onDoc(const std::function<void(output::uno::Env&)>& task) { doc.on(task); }
};

namespace output::uno {
// Writes a caught error of a TOpenOffice operation to the log: "<prefix> " + message for office
// errors, "<prefix>" + message for others.
void logOfficeError(const QString& prefix, std::exception_ptr error);
// Runs `body` and returns true; false with the error logged by logOfficeError. Used by the
// operations that catch their errors.
bool guarded(const QString& prefix, const std::function<void()>& body, bool log = true);
// Runs `body`; an office error reaches the caller as OfficeError.
void raising(const std::function<void()>& body);
} // namespace output::uno

} // namespace vc
