#pragma once
// A change of a worker's surname (REG_KADR_PRIZV): the row keeps the surname the worker had until
// now with the order that recorded the change; on the user's consent the worker row gets the new
// surname and its short full name. The question is asked before anything is written, "Скасувати"
// stores nothing, and an empty new surname is refused.

#include "personnel/workhistory/WorkBookEntries.h"

namespace vc::personnel {

struct TSurnameChange {
    TWorkerKey worker;
    int id = 0;           // REG_KADR_PRIZV_ID; 0: a new row (numbered when saved)
    QString previous;     // PRIZV
    QString newSurname;   // the surname the worker row gets
    TWorkBookOrder order; // number, date and link of the order
};

// The worker's surname and initials ("І.П.") as the editor starts from.
struct TSurnameState {
    QString surname, initials;
};
TSurnameState ReadSurname(TExperienceSource src, const TWorkerKey& worker);

// A new change of the worker: the current surname as the previous and as the new one.
TSurnameChange NewSurnameChange(TExperienceSource src, const TWorkerKey& worker);

// The answer to "Змінити прізвище у паспортній частині?".
enum class TSurnameAnswer { Yes, No, Cancel };

// Stores the change in one transaction (src.tr, committed): the row, and with Yes the worker's
// PRIZVISCHE and FIO. Cancel stores nothing. An empty new surname is refused with its message
// in `error`. Database errors roll back and are raised.
bool SaveSurnameChange(TExperienceSource src, TSurnameChange& change, TSurnameAnswer answer, QString* error = nullptr);

} // namespace vc::personnel
