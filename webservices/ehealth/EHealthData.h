#pragma once
// What the eHealth editors read from the register and send: the address with its settlement
// resolved in the national address register, the division of a subdivision and its sending.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "webservices/ehealth/OrderedJson.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace vc::webservices {

// Rows of a statement with its parameters bound, in a read-only transaction of its own.
QList<QVariantMap> EHealthSelect(db::Database& database, const QString& sql, const QVariantMap& params = {});
// A statement with its parameters bound, committed in a transaction of its own; false and
// `error` on a database error.
bool EHealthExecute(db::Database& database, const QString& sql, const QVariantMap& params, QString& error);

// One address and its resolution in the national address register.
struct TEHealthAddress {
    QString area;           // the region's name as shown
    QString district;       // the district's name (shown only when resolved)
    QString settlement;     // the settlement's name (shown only when resolved)
    QString regionId, districtId, placeId, placeType, placeName;
    int districtType = 0;
    bool found = false;     // the local settlement row exists
    QString zip, streetTypeName, streetTypeId, street, building, apartment;
};
// The settlement resolution of three local ids (region, district, settlement).
void EHealthResolveSettlement(db::Database& database, const QVariant& regionId, const QVariant& districtId,
                              const QVariant& settlementId, TEHealthAddress& address);
// The address object: "type", "country", "area", "region" (with a district id), "settlement",
// "settlement_type", "settlement_id", "street_type" (with a street and a type), "street",
// "building", "apartment", "zip". False when the settlement id is not known.
bool EHealthAddressJson(const TEHealthAddress& address, const QString& type, TOrderedJson& out);

// The building number a national address accepts.
bool EHealthBuildingValid(const QString& building);

struct TSubdivisionKey {
    int region = 0, group = 0, territory = 0, institution = 0, subdivision = 0;
    TInstitutionKey institutionKey() const { return {region, group, territory, institution}; }
};

struct TEHealthDivisionData {
    TSubdivisionKey key;
    QString name;         // NAZVA
    QString clinic;       // the institution's full name
    int typeIndex = 0;    // 0 "Філія ...", 1 "Амбулаторія", 2 "ФАП"; -1 none
    TEHealthAddress address;
    QString email;
    QString phoneTypeId = QStringLiteral("LAND_LINE");
    QString phone;
    std::optional<double> latitude, longitude;
    QString eHealthId;    // the division's id in the national register (empty: not yet sent)
};
// Reads the subdivision and resolves its actual address; false when there is no such row.
bool EHealthLoadDivision(db::Database& database, const TSubdivisionKey& key, TEHealthDivisionData& data);
// The type list item of a subdivision type code.
int EHealthDivisionTypeIndex(const QVariant& subdivisionType);
// The division object; false and `error` when a member cannot be written.
bool EHealthBuildDivision(const TEHealthDivisionData& data, TOrderedJson& division);

// The outcome of a sending, told to the user by the window.
struct TEHealthSendResult {
    bool sent = false;      // the register accepted it
    bool stored = false;    // and the returned id is in the database
    QString id;             // the returned id
    QString message;        // what to tell the user (information when stored, else an error)
};

// The ids accepted by the national register that the database refused to keep: used instead
// of the stored ones until a later store succeeds, so a repeated sending updates the same
// record instead of making another one.
QString EHealthPendingId(const QString& kind, const QString& key);
void EHealthSetPendingId(const QString& kind, const QString& key, const QString& id);
QString EHealthKeyText(const QList<int>& parts);

// Sends the division (created, or updated when it has an id), storing the returned id with
// e_health = 1. A refused token (HTTP 401) is refreshed once and the sending repeated.
TEHealthSendResult EHealthSendDivisionData(db::Database& database, TEHealthDivisionData& data);

// Token acquisition of an institution and one authenticated call; on HTTP 401 the token is
// refreshed once and the call made again. False with `error` "Помилка авторизації..." when no
// token could be had (`noToken` then true).
bool EHealthWithToken(const TInstitutionKey& institution, const std::function<bool(const QString& token, int& status)>& call,
                      bool* noToken = nullptr);

} // namespace vc::webservices
