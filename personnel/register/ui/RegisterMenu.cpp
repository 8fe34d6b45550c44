#include "personnel/register/ui/RegisterMenu.h"

#include "core/state/RegisterState.h"
#include "institutions/ustan/RegisterMenuCopy.h"

namespace vc::personnel {

void BuildRegisterMenu(QMenuBar* bar, QDialog* window, const TRegisterMenuOwn& own)
{
    ustan::TRegisterMenuCopyOwn copy;
    copy.edit = own.edit;
    copy.institution = own.institution;
    copy.view = own.view;
    copy.documents = own.documents;
    copy.service = own.admin;
    ustan::BuildRegisterMenuCopy(bar, window, int(TRegisterCode::Personnel), copy);
}

} // namespace vc::personnel
