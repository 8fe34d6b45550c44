#include "personnel/register/ui/RegisterMenu.h"

#include "core/state/RegisterState.h"
#include "institutions/ustan/RegisterMenuCopy.h"

#include <QMenu>
#include <QMenuBar>

namespace vc::personnel {

void BuildRegisterMenu(QMenuBar* bar, QDialog* window, const TRegisterMenuOwn& own)
{
    ustan::TRegisterMenuCopyOwn copy;
    copy.edit = own.edit;
    copy.view = own.view;
    copy.documents = own.documents;
    copy.service = own.admin;
    ustan::BuildRegisterMenuCopy(bar, window, int(TRegisterCode::Personnel), copy);
    if (!own.institution.isEmpty())
        if (QMenu* edit = bar->findChild<QMenu*>(QStringLiteral("mnEdit"))) {
            edit->addSeparator();
            QMenu* institution = edit->addMenu(QObject::tr("Медичний заклад"));
            institution->setObjectName(QStringLiteral("InstitutionMenu"));
            for (QAction* a : own.institution) {
                if (a)
                    institution->addAction(a);
                else
                    institution->addSeparator();
            }
        }
}

} // namespace vc::personnel
