#pragma once

#include <QString>

namespace vc {

// The program folder as the older routines name files in it: the work folder followed by "/".
QString GetAppDir();

// The program version text (four dotted numbers, such as "1.0.197.0"). It is empty until the
// main window sets it (SetAppVersionText(BuiltAppVersionText())) and then stays for the run.
QString AppVersionText();
void SetAppVersionText(const QString &version);
// The version this program was built as.
QString BuiltAppVersionText();

// The first three numbers of the program version joined by "." ("5.2.1" for "5.2.1.17");
// missing numbers read "0".
QString GetAppVersion();
// The fourth number of the program version; "0" when missing.
QString GetAppBuild();

// The n-th number (from 1) of a dotted version text: the trimmed text is searched for
// "(\d+)(\.|$)" and the n-th match's digits are the result; "0" when there are fewer matches.
QString GetVersionPartText(const QString &version, int n);
// GetVersionPartText as an integer; 0 when it is not a valid integer.
int GetVersionNumberPart(const QString &version, int n);

} // namespace vc
