#pragma once
// The settlement references of every worker card (the registered residence and the actual
// address) switched between the two keys the settlement dictionary holds for one place: its own
// key (district, settlement) and the pair RECORDID, RECORD2ID. All cards in one transaction.
namespace vc::db {
class Database;
}

namespace vc::care {

enum class TRecodeDirection {
    ToNewKeys, // "Відповідно до наказу Мінрегіону №3 від 12.01.2021 року": from RECORDID/RECORD2ID to the own key
    ToOldKeys, // "Попередній довідник населених пунктів": from the own key to RECORDID/RECORD2ID
};

struct TRecodeResult {
    int cards = 0;     // cards changed
    int addresses = 0; // addresses rewritten
};

// Database errors are raised; nothing is then changed.
TRecodeResult RecodeSettlements(db::Database& database, TRecodeDirection direction);

} // namespace vc::care
