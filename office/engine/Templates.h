#pragma once
// Document templates. The reports name their templates as the Word and Excel files of the old
// suite ("suprovid.xlt", "form_t2.dot"); ours are flat ODF files in the Dot folder. One table
// maps the names; each report adds its rows.

#include <QString>

namespace vc::output {

// The file of our own that stands for the template name (no folder): the table's entry, else
// the same stem with .fodt for a text template (.dot, .dotx, .doc) and .fods for a spreadsheet
// (.xlt, .xltx, .xls). Names that already are ODF stay.
QString mappedTemplateName(const QString& name);

// The template file for a path or a bare name: the path itself when that file exists (a user's
// own template); else the mapped file in the same folder; else the mapped file in the program's
// Dot folder. Empty when none exists.
QString resolveTemplatePath(const QString& pathOrName);

// <Dot folder>/<name> resolved as above; for callers that give a bare template name.
QString dotTemplate(const QString& name);

} // namespace vc::output
