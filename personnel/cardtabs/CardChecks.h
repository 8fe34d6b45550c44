#pragma once
// What the checks of a tab's row before saving find, in the order the user meets them: an error
// stops the save; a question stops it unless the user answers Yes. The tab's editor walks them.
#include <QString>

namespace vc::cardtabs {

enum class TCheckKind {
    Error,      // told; the save stops
    WarnAsk,    // a warning question, No as default; any answer but Yes stops
    ConfirmAsk, // a confirmation question, Yes as default; any answer but Yes stops
};

struct TCheckFinding {
    TCheckKind kind;
    QString field; // the column whose field gets the focus ("" for none)
    QString message;
};

} // namespace vc::cardtabs
