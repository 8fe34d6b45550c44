#pragma once
// The absences tab of the card (sick leave, business trips and the other absence reasons).
#include "core/rules/RecordRights.h"
#include "personnel/cardtabs/CardTabDef.h"

#include <QDate>

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Neprac();

// The reason box of the list: reason names separated by ";", each matched without regard to
// case ("%" and "_" act as wildcards). Absences of the reasons named; when no dictionary reason
// answers to any name, every absence (a mistyped name hides nothing). Names bound.
void AddAbsenceReasonCondition(TFilterStatement& statement, const QString& reasonBox);
// The bounds of the first and the last day (invalid dates: no bound), bound.
struct TAbsenceDateBounds {
    QDate firstFrom, firstTo, lastFrom, lastTo;
};
void AddAbsenceDateConditions(TFilterStatement& statement, const TAbsenceDateBounds& bounds);
// The names of a reason box, trimmed, without quotes and empty names.
QStringList AbsenceReasonNames(const QString& reasonBox);

} // namespace vc::cardtabs
