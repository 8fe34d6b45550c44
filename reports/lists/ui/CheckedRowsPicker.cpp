#include "reports/lists/ui/CheckedRowsPicker.h"

#include "core/db/Query.h"
#include "reports/output/ReportQuery.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace vc::lists {

std::optional<TCheckedRows> PickCheckedRows(QWidget* parent, db::Database& database, const TCheckedRowsWindow& window,
                                            const QString& sql, const QList<int>& current)
{
    QDialog dialog(parent);
    if (!window.dialogName.isEmpty())
        dialog.setObjectName(window.dialogName);
    dialog.setWindowTitle(window.caption);
    auto* l = new QVBoxLayout(&dialog);
    auto* list = new QListWidget;
    list->setObjectName(window.listName);
    reports::ReadEachRow(database, sql, {}, [&](const db::Query& q) {
        auto* item = new QListWidgetItem(q.value(1).toString().trimmed(), list);
        item->setData(Qt::UserRole, q.value(0).toInt());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(current.contains(q.value(0).toInt()) ? Qt::Checked : Qt::Unchecked);
    });
    l->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    l->addWidget(buttons);
    if (window.size.isValid())
        dialog.resize(window.size);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    TCheckedRows ticked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) {
            ticked.ids << list->item(i)->data(Qt::UserRole).toInt();
            ticked.names << list->item(i)->text();
        }
    return ticked;
}

} // namespace vc::lists
