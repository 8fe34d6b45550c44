#pragma once
// The exchange export window as the tests fill it: "Організації" with the free list of
// institutions (the page's default), exactly one institution ticked.

#include "core/keys/Keys.h"
#include "service/exchange/ui/DbExportForm.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>

namespace vc::apptest {

// Ticks the institution `inst` in the export window's list; the number of rows ticked.
inline int TickExportedInstitution(service::TFDbExport* form, const TInstitutionKey& inst)
{
    form->pcExportMode->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("tsLevel")));
    if (!form->cbInstittutionGrid->isChecked())
        return 0;
    const QString prefix = QStringLiteral("%1.%2.%3.%4 ").arg(inst.Region).arg(inst.Group).arg(inst.Territory).arg(inst.Institution);
    int ticked = 0;
    for (int i = 0; i < form->grdInstitution->count(); ++i)
        if (form->grdInstitution->item(i)->text().startsWith(prefix)) {
            form->grdInstitution->item(i)->setCheckState(Qt::Checked);
            ++ticked;
        }
    return ticked;
}

} // namespace vc::apptest
