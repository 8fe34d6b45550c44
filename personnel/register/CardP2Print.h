#pragma once
// Writes the personal card (form P-2) into a document made from the template Dot/form_t2: every
// marker replaced, the tables filled row by row with the empty rows the options ask for, the
// tables and columns the card's kind leaves out removed. The same writing serves both office
// suites (ODT through the OpenOffice side, DOCX through the Microsoft side).

#include "personnel/register/CardP2.h"

#include <functional>

namespace vc {
class IOfficeTextDocumentExport;
}

namespace vc::personnel {

// Removes the table with the given index (whose first data row holds `marker`).
using TRemoveTable = std::function<bool(int index, const QString& marker)>;

// Puts a picture file into the photo frame (whose text is the marker "<photo>").
using TInsertPhoto = std::function<bool(const QString& file)>;

// Fills `doc` (made from the template already) with the card; false when the office failed. The
// photo goes through a private temporary file, scaled into the card's box; only BMP and JPEG
// photos are printed (told from their bytes, whatever their stored extension), another format is
// told to the user and the rest of the card is printed.
bool WriteCardP2(IOfficeTextDocumentExport& doc, const TCardP2& card, const TP2Options& options,
                 const TRemoveTable& removeTable, const TInsertPhoto& insertPhoto);

// The template of the card: the user's own (the program's ".INI", [UserTemplates] FormT2) when
// that file exists, else Dot/form_t2.
QString CardP2Template();

// Prints the worker's card with the suite `suite` (1 OpenOffice: ODT, 2 Microsoft: DOCX): the
// document is stored and shown. False when the worker does not exist or the office failed.
bool PrintFormT2(db::Database& database, const TWorkerKey& worker, const TP2Options& options, int suite);

} // namespace vc::personnel
