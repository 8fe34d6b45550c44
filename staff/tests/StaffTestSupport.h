#pragma once
// The institution and the working date the staff-schedule tests build their rows on.

#include "core/keys/Keys.h"

#include <QDate>

namespace vc::staff {

inline const TInstitutionKey kTestHospital{3, 1, 2, 10};
inline const QDate kTestDate(2026, 6, 1);

} // namespace vc::staff
