#pragma once
// The one translation of the error box: a text the database engine wrote (a window showing the
// message of a failed statement) becomes the program's Ukrainian sentence, the engine's text kept
// under "Детальніше". The translator returns an empty text for a text it does not know (shown as
// it is). ShowError asks it; the composition root sets the shell's.

#include <QString>

#include <functional>

namespace vc {

using ErrorTextTranslator = std::function<QString(const QString &text)>;
// Returns the previous translator; an empty one shows every text as it is.
ErrorTextTranslator SetErrorTextTranslator(ErrorTextTranslator translator);

} // namespace vc
