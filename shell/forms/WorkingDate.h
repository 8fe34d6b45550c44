#pragma once
// The program's working date as the windows see it: Ctrl+F7 puts it into a date field and the
// editors offer it as "today".
#include <QDate>
#include <functional>

namespace vc {

// The working date: the source set below, else the working date kept in the main database
// (GetSystemDate) when a main connection is open, else today's date.
QDate WorkingDate();
// Sets the source of the working date (an empty one restores the default); returns the previous.
using WorkingDateSource = std::function<QDate()>;
WorkingDateSource SetWorkingDateSource(WorkingDateSource source);

} // namespace vc
