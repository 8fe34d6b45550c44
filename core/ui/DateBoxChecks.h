#pragma once
// The checks every date box of the program runs before a record is saved. A refused date shows
// an error box and gives the focus back to the box; the caller keeps its window open.
//
// A date box is any widget with a date text: a line edit (with or without an input mask), a
// date edit, or an editable combo box.

#include "core/db/Forward.h"

#include <QDate>
#include <QString>

class QWidget;

namespace vc {

// The text a date box holds (empty for a widget without text).
QString DateBoxText(const QWidget* box);

// True (the box focused, an error box shown) when the text is not a date ("Некоректна дата"),
// a date after 01.01.3029 ("Недопустимо велика дата") or before 01.01.1900 ("Недопустимо мала
// дата"). An empty box and the two bound dates themselves are accepted (false).
bool IsDateEditWrong(QWidget* box);

// With an open data set: true when IsDateEditWrong is, or when the box holds a date earlier than
// the data set's NARODG_DATE (the box focused, the error box "Дата менша за" CR LF "дату
// народження (dd.MM.yyyy)"). Otherwise false.
bool IsDateBeforeBirth(QWidget* box, const db::DataSet* dataSet);
QString DateBeforeBirthMessage(const QDate& birthDate);

// The box's text converts to a date.
bool IsDateEditValid(const QWidget* box);

} // namespace vc
