#pragma once
// Columns wide enough for their words. A wrapped cell whose longest word is wider than its
// column prints that word cut in two ("Військовозо" / "бов'язаний"), and a one-line text wider
// than its column is cut where a neighbour holds a value ("Станом н" "17.12.2026"); before a
// spreadsheet is stored, every such column is widened to the word or the line, in the font the
// cell prints in, as the office itself measures it. Internal to the office layer.

#include "office/engine/Uno.h"

#include <QString>
#include <QStringList>

namespace vc::output::uno {

// The parts of a cell's text a line may not be broken inside: the text split at blanks and
// line breaks, and after a dash inside a word that a letter follows ("військово-" "облікового").
// A slash is no place to break: the office breaks after it only in a cell's first word and cuts
// "посаду/звільне" "ння" further on. Parts without a letter or a digit (a line of underscores)
// are left out.
QStringList unbreakableParts(const QString& text);

// Every sheet of a spreadsheet document: each column holding a wrapped, unrotated text cell
// whose widest part is wider than the column, or a one-line text cell wider than the column
// beside a cell with a value on the side it runs on to, becomes as wide as that part or line
// (with the cell's margins), at most the printed width of the sheet's page; a cell merged over
// several columns widens them together, in proportion, when their sum is too narrow. The rows
// of the cells so cut that fit their contents are fitted again. A sheet
// printed at a scale of its own that was one page across before and no longer is, is scaled
// to one page across. Nothing for a text document.
void widenColumnsToWords(Env& env, const Reference<css::lang::XComponent>& doc);

} // namespace vc::output::uno
