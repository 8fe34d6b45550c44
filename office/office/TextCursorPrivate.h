#pragma once
// The state behind TTextCursor (internal to the office layer).

#include "office/engine/Uno.h"
#include "office/office/TextCursor.h"

#include <com/sun/star/text/XTextCursor.hpp>

namespace vc {

// A cursor several handles share: an operation that moves it to another text (a table cell)
// replaces the cursor here, and every handle follows.
struct TCursorSlot {
    output::uno::Reference<output::uno::css::text::XTextCursor> cursor;
    bool isView = false; // the view cursor of the document's window (Word's selection)
};

struct TTextCursor::Impl {
    output::uno::DocHolder* holder = nullptr;
    std::weak_ptr<void> token; // the holder's document: expired once it is let go
    std::shared_ptr<TCursorSlot> slot;
    TTextFormat typing; // character format of the text typed next

    ~Impl();
    // Runs work on the cursor's document; raises OfficeError when it is gone.
    void on(const std::function<void(output::uno::Env&)>& task);
    output::uno::Reference<output::uno::css::text::XTextCursor> cursor() const;
};

// A handle over a slot of the document of `holder`.
TTextCursor makeTextCursor(output::uno::DocHolder& holder, std::shared_ptr<TCursorSlot> slot);

} // namespace vc
