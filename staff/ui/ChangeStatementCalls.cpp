#include "staff/ui/ChangeStatementCalls.h"

namespace vc::staff {

// Until the change statements are in place there is nothing to show.
void ShowPostChangeStatements(QWidget*, const QString&, const QString&) {}

} // namespace vc::staff
