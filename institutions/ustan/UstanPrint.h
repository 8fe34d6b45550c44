#pragma once
// The printouts of the institution register: the details panel of the current institution
// ("Поточний заклад"), the overview of all listed institutions with the number of their
// records ("Всі заклади") and the list of institutions deleted as empty. The tables are built
// here as texts and handed to core's spreadsheet output.

#include "core/db/Forward.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "institutions/ustan/UstanInfo.h"

namespace vc::ustan {

// The panel split into blocks: the lines before the first heading, then one block per heading
// (a key of four spaces and a text). Each block is its (key, value) rows and one empty row; the
// first block has an empty title, the others the heading's text. Only the blocks found are
// given: a block without lines is left out, so a panel with fewer sections prints fewer blocks.
QList<TSheetBlock> InstitutionInfoBlocks(const QList<TInfoLine>& panel);

// The head of the overview (with the five counts) and of the deleted list (without them).
QList<TSheetHeading> InstitutionListHeader(bool withCounts);

// The overview rows of every row of the data set, in its order: the key numbers, district,
// names, EDRPOU code, types, then the five counts (empty when the institution has no count
// row). The data set keeps its current row.
TTextTable InstitutionOverviewRows(db::Database& db, db::Transaction& tr, const db::DataSet& ds);

// "Поточний заклад": the panel's blocks on the sheet "Інформація про ЛПЗ". An empty panel
// prints nothing and says so. True when the office showed it.
bool PrintCurrentInstitution(const QList<TInfoLine>& panel);
// "Всі заклади": the overview of the listed institutions (sheet "Інформація про ЛПЗ").
bool PrintAllInstitutions(db::Database& db, db::Transaction& tr, const db::DataSet& ds);
// The list of deleted institutions (rows of DeletedRowTexts) on the sheet "Список вилучених
// закладів"; nothing for an empty list.
bool PrintDeletedInstitutions(const TTextTable& deleted);

} // namespace vc::ustan
