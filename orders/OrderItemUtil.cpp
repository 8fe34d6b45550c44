#include "orders/OrderItemUtil.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "orders/OrderLinks.h"

#include <QCoreApplication>

#include <QHash>

namespace vc::orders {

namespace {

QHash<QString, TOrderItemUtil::Editor>& editors() {
    static QHash<QString, TOrderItemUtil::Editor> all;
    return all;
}

// -1 for a missing, empty or unreadable value.
int rowId(const db::DataSet& ds, const QString& name) {
    if (!ds.hasField(name))
        return -1;
    const QVariant v = ds.value(name);
    bool ok = false;
    const int id = (!v.isValid() || v.isNull()) ? -1 : v.toInt(&ok);
    return ok ? id : -1;
}

} // namespace

void TOrderItemUtil::RegisterEditor(const QString& formsEntry, Editor editor) { editors().insert(formsEntry, std::move(editor)); }

bool TOrderItemUtil::HasEditor(const QString& formsEntry) { return editors().contains(formsEntry); }

bool TOrderItemUtil::ShowEditForms(TOrderItem& item, const TWorkerKey& worker, QWidget* parent) {
    bool any = false;
    // the names of the records an item may bring about; other words of the list are passed over
    static const QStringList records{QStringLiteral("Посада"),      QStringLiteral("Переведення"), QStringLiteral("Відпустка"),
                                     QStringLiteral("Атестація"),   QStringLiteral("Звільнення"),  QStringLiteral("Прізвище"),
                                     QStringLiteral("Оплата"),      QStringLiteral("ЗняттяОплати"), QStringLiteral("Кваліфікація"),
                                     QStringLiteral("Відрядження")};
    for (const QString& entry : item.DicOrderItem().FormsList()) {
        const auto it = editors().constFind(entry);
        if (it == editors().constEnd()) {
            // a record whose editor this installation lacks: said, not passed over in silence
            if (records.contains(entry))
                ShowInfo(QCoreApplication::translate("vc::orders::TOrderItemUtil", "Редактор запису \"%1\" недоступний: запис "
                                                                                  "за цим пунктом наказу не створено.")
                             .arg(entry));
            continue;
        }
        any = (*it)(item, worker, parent) || any;
    }
    return any;
}

TOrderItemKey TOrderItemUtil::GetOrderItemKey(const TOrderItem* item) {
    if (!item)
        return {};
    return item->Key();
}

bool TOrderItemUtil::ExistsOrder(db::Database& db, const TInstitutionKey& institution, int group, int order, int paragraph,
                                 int item) {
    try {
        return sql::ReadFirstRow(
            db,
            QStringLiteral("select first 1 1 from reg_nakaz_txt_p where ") + sql::InstitutionCondition() +
                QStringLiteral(" and dic_gr_nakaz_id = :g and reg_nakaz_id = :o and reg_nakaz_txt_id = :p and "
                               "reg_nakaz_txt_p_id = :i"),
            sql::ItemKeyParams({{institution, group, order}, paragraph, item}), [](const db::Query&) {});
    } catch (const db::DbError&) {
        return false;
    }
}

bool TOrderItemUtil::GetOrder(TOrderItem& item, const db::DataSet& ds, const QString& fields) {
    const QStringList names = fields.split(QLatin1Char(';'));
    if (names.size() != 4 || !ds.isOpen() || ds.isEmpty())
        return false;
    const TInstitutionKey inst{rowId(ds, QStringLiteral("DIC_OBLAST_ID")), rowId(ds, QStringLiteral("GRUPPA")),
                               rowId(ds, QStringLiteral("TERRITORIY")), rowId(ds, QStringLiteral("NOM_USTAN"))};
    if (inst.IsEmpty())
        return false;
    return item.Load(ds.database(), inst, rowId(ds, names.at(0).trimmed()), rowId(ds, names.at(1).trimmed()),
                     rowId(ds, names.at(2).trimmed()), rowId(ds, names.at(3).trimmed()));
}

bool TOrderItemUtil::IsOrderSet(const db::DataSet* ds, const QString& fields) {
    if (!ds || fields.isEmpty() || ds->state() == db::DataSetState::Insert)
        return false;
    const QStringList names = fields.split(QLatin1Char(';'));
    if (names.size() != 4)
        return false;
    for (const QString& n : names) {
        const QString name = n.trimmed();
        if (!ds->hasField(name))
            return false;
        const QVariant v = ds->oldValue(name);
        if (!v.isValid() || v.isNull() || v.toInt() == -1)
            return false;
    }
    return true;
}

} // namespace vc::orders
