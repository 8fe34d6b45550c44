#pragma once
// A combo box filled from a dictionary select of (id, name) rows, an empty entry first.

#include <QString>
#include <QVariant>
#include <QVariantMap>

class QComboBox;

namespace vc::staff {

// Clears the box and lists the rows of `sql` (its parameters bound) after an empty entry whose
// data is `emptyData`; each row's id is its entry's data. Read in a read-only transaction of its
// own; database errors are raised (the box then holds what was read before the error).
void FillDictionaryCombo(QComboBox* box, const QString& sql, const QVariantMap& params = {},
                         const QVariant& emptyData = QVariant());

} // namespace vc::staff
