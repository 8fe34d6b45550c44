#pragma once
// The data side of the subdivision register: its two queries (institutions above, subdivisions
// below), the filter panel's conditions with bound parameters, the display orders, the ticked
// lists of the multiple pick, and the row rules shared by the register and the staff-schedule
// window (new identifier, staff rows under a subdivision, deletion). No widgets here.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace vc {

class TSelectedSubdivisionList;

namespace podrazd {

// The subdivision query up to its conditions: every subdivision with its institution's full
// name, its type's name and its latest attestation certificate (ends in "where 0=0").
QString SubdivisionBaseSql();
// "order by podr.prioritet, podr.dic_podrazd_id" while institutions are shown, else ordered by
// the institution's full name first.
QString SubdivisionOrderBy(bool institutionsShown);

// What the filter panel holds, as typed.
struct TSubdivisionFilter {
    QString code;        // "№ підрозділу", display form (1.2)
    QString name;        // "Назва"
    int kind = 0;        // "Стац/Пол/Дез": 0 any, 1 стаціонар, 2 поліклініка, 3 відділ проф.дезинфекції, 4 "-"
    int financing = 0;   // "Бюджет/Госпрозр.": 0 any, 1 бюджет, 2 госпрозрахунок
    QString type;        // "Тип підрозділу"
    QString institution; // "Назва закладу"
    QDate certFrom, certTo; // "Дата свідоцтва" з … по (both or nothing)
    QString certNumber;  // "Свідотство"
    QString body;        // "Орган з атестації"
};

// Conditions (each "  and (...)") with their bound parameters.
struct TSubdivisionConditions {
    QString sql;
    QVariantMap params;
};

// The filter's conditions: typed texts match from their beginning, case-insensitively under
// the Ukrainian collation; every typed value is a parameter.
TSubdivisionConditions SubdivisionFilterConditions(const TSubdivisionFilter& filter);
// Restricts to one institution (the alias "podr").
void AddInstitutionCondition(TSubdivisionConditions& c, const TInstitutionKey& key, const QString& prefix = QStringLiteral("i_"));

// Sets the data set's select to the subdivision query with the conditions and the order.
void ApplySubdivisionQuery(db::DataSet& ds, const TSubdivisionConditions& c, bool institutionsShown);

// The institution list above the subdivisions: the register's query, restricted to one
// institution when `only` is given, in the shared institution order.
void ApplyInstitutionQuery(db::DataSet& ds, const TInstitutionKey* only);

// The ticked subdivisions of the multiple pick: the caller's lists (names; "id,code";
// "id,Tervolk number") and optionally the caller's key list.
struct TSubdivisionTicks {
    QStringList* names = nullptr;
    QStringList* prioritet = nullptr;
    QStringList* tervolk = nullptr;
    TSelectedSubdivisionList* keys = nullptr;
};
// The texts of a row (`row` -1: the current row) in the three lists, and its key.
QString PrioritetText(const db::DataSet& ds, int row = -1);
QString TervolkText(const db::DataSet& ds, int row = -1);
TSubdivisionKey RowSubdivisionKey(const db::DataSet& ds, int row = -1);
// The row is ticked: its key is in the key list when one is given, else its "id,code" text is
// listed.
bool IsRowTicked(const TSubdivisionTicks& t, const db::DataSet& ds, int row = -1);
// Toggles a row; `force` 1 ticks, 0 unticks, -1 toggles.
void ToggleRow(TSubdivisionTicks& t, const db::DataSet& ds, int row = -1, int force = -1);

// The next identifier of a subdivision of an institution (max + 1; within the workstation's
// block when remote subdivisions are on).
int NextSubdivisionId(db::Database& db, db::Transaction& tr, const TInstitutionKey& key);
// The subdivision has staff-schedule rows.
bool HasStaffRows(db::Database& db, const TSubdivisionKey& key);
// A subdivision of the institution has the code (another than `exceptId`, when one is given).
bool IsCodeUsed(db::Database& db, const TInstitutionKey& key, const QString& code,
                std::optional<int> exceptId = std::nullopt);

// The last institution of the register in position.ini [LastUstan]; 0,0,0,0 when it cannot be
// read, -2 for a missing value.
TInstitutionKey ReadLastInstitution();
void WriteLastInstitution(const TInstitutionKey& key);

} // namespace podrazd
} // namespace vc
