#pragma once
// The rules of a military-registration record, without widgets or a database: the relation to
// military service decides the registration group and which fields are required.
#include "personnel/cardtabs/CardChecks.h"

#include <QList>

#include <QStringList>
#include <QVariant>

namespace vc::cardtabs {

// The relations to military service as shown and stored (the index is the stored code).
QStringList MilitaryRelationNames();
// The registration group a record keeps: conscripts (relation 2) have group 100 unless none (0 or
// empty) is given; everybody else has no group 100 (0 instead).
QVariant NormalisedRegistrationGroup(const QVariant& relation, const QVariant& group);
// The relation needs no composition, profile, rank or office (not liable, conscript).
bool RelationNeedsNoService(const QVariant& relation);

struct TMilitaryCheckInput {
    QVariant relation;
    QString compositionName; // the dictionary names the record's ids have ("" for none)
    QString profileName;
    QString rankName;
    QString officeName;
};
// The required names, in order (the first missing one, empty or "-", is an error).
QList<TCheckFinding> CheckMilitaryRow(const TMilitaryCheckInput& in);
// A record removed from the register whose relation is not "not liable" is offered that relation.
bool OffersNotLiable(const QString& status, const QVariant& relation);

} // namespace vc::cardtabs
