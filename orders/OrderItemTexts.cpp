// The texts of an order item made by the order-text engine: the item's text, its work-book
// entries and the texts of the workers added to it. Kept apart from the rest of TOrderItem
// (LinkedOrderItem.cpp), which the engine itself reads: the item's storage does not depend on
// the engine, the engine and these texts depend on the item.
#include "orders/LinkedOrderItem.h"

#include "orders/OrderText.h"

namespace vc::orders {

QString TOrderItem::Text() {
    if (!m_loaded || !database())
        return {};
    if (!m_text.isEmpty())
        return m_text;
    TOrderText engine(*database());
    engine.SetMergeItems(m_merged);
    return JoinEnding(engine.GetText(*this), m_endingText);
}

QString TOrderItem::GetTrudText(int worker, bool accede) {
    if (!m_loaded || !database())
        return {};
    TOrderText engine(*database());
    return engine.GetTrudText(*this, worker, accede ? QString() : QStringLiteral("0"));
}

QString TOrderItem::ManualTrudText(db::Database& db, const TInstitutionKey& institution, int registry, int type, int kind,
                                   int worker) {
    TOrderItem item(TOrder(db, institution, registry, 0));
    if (!item.DicOrderItem().Load(registry, type, kind))
        return {};
    item.DicOrderItem().SetAction(QStringLiteral("2"));
    TOrderText engine(db);
    return engine.GetTrudText(item, worker, QString());
}

bool TOrderItem::SaveWithText(int worker) {
    if (!Save())
        return false;
    QString text = m_text.isEmpty() ? QString() : m_text + QLatin1Char('\n');
    if (!m_addedWorkers.contains(worker))
        m_addedWorkers.append(worker);
    TOrderText engine(*database());
    for (const int w : std::as_const(m_addedWorkers))
        text += QLatin1Char(' ') + engine.GetText(*this, w);
    m_text = text;
    return Save();
}

} // namespace vc::orders
