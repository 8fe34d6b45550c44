#pragma once
// The staff register ("Реєстр" — "Штатний розпис") as the end-to-end tests reach a staff row in
// it.

#include "app/tests/support/ProgramFixture.h"
#include "core/keys/Keys.h"
#include "staff/register/StaffListQuery.h"
#include "staff/ui/FormReg_Shtat.h"

#include <QAction>
#include <QComboBox>

namespace vc::apptest {

// The register on the institution's subdivisions ("SpisZ"); with `everyRow`, every kind of staff
// row listed.
inline void ShowStaffRowsOf(staff::TFormReg_Shtat* reg, const TInstitutionKey& i, bool everyRow)
{
    reg->ChooseInstitutions(i.Region, i.Group, i.Territory, i.Institution);
    reg->Action(QStringLiteral("SpisZ"))->trigger();
    if (!everyRow)
        return;
    reg->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(int(staff::TStaffRowKind::All));
    reg->RegShtatFilter();
}

} // namespace vc::apptest
