#pragma once
// The read-only lists of the order windows (orders, paragraphs, the workers to pick): whole rows,
// one chosen at a time, no row numbers, the last column stretched and no word wrap; with
// `titlesWhole` each column at least as wide as its title, whatever the language.

#include "shell/widgets/WidgetClasses.h"

#include <QString>
#include <QStringList>

namespace vc::orders {

QTableWidget* OrderListGrid(const QString& name, const QStringList& titles, QWidget* parent, bool titlesWhole = false);

} // namespace vc::orders
