#include "orders/OrderItem.h"

namespace vc::orders {

bool TWorkerListItem::SaveWithText(const TWorkerKey& worker)
{
    if (worker.Worker <= 0)
        return false;
    m_saved.append({worker, m_text});
    return true;
}

bool TWorkerListItem::ShowEditForms(const TWorkerKey& worker, QWidget* parent)
{
    Q_UNUSED(parent);
    // No editors of its own: the worker is listed as he is.
    return SaveWithText(worker);
}

} // namespace vc::orders
