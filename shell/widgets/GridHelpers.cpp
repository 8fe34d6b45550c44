#include "shell/widgets/GridHelpers.h"

#include "core/db/Decimal.h"
#include "core/db/NumberValue.h"

#include <QDate>
#include <QDateTime>
#include <QTableView>

namespace vc {

namespace {

double number(const QVariant& v) {
    return v.userType() == qMetaTypeId<db::Decimal>() ? v.value<db::Decimal>().toDouble() : v.toDouble();
}

// Two present values.
int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive) {
    if (db::IsNumberValue(a) && db::IsNumberValue(b)) {
        const double x = number(a), y = number(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate() ? -1 : (a.toDate() > b.toDate() ? 1 : 0);
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime() ? -1 : (a.toDateTime() > b.toDateTime() ? 1 : 0);
    const int c = QString::compare(a.toString(), b.toString(),
                                   caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool equalValues(const QVariant& a, const QVariant& b) {
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && !b.isValid();
    return compareValues(a, b, true) == 0;
}

int compareRows(const QList<QVariant>& r1, const QList<QVariant>& r2, const QList<TMemorySortField>& fields,
                bool caseInsensitive) {
    for (const TMemorySortField& f : fields) {
        const QVariant a = r1.value(f.field), b = r2.value(f.field);
        int c;
        if (a.isValid() && b.isValid())
            c = compareValues(a, b, caseInsensitive);
        else if (a.isValid())
            c = 1;
        else if (b.isValid())
            c = -1;
        else
            c = 0;
        if (!f.ascending)
            c = -c;
        if (c != 0)
            return c;
    }
    return 0;
}

void quickSort(TMemoryRows& rows, int low, int high, const QList<TMemorySortField>& fields, bool ci) {
    while (low < high) {
        int i = low, j = high;
        const QList<QVariant> pivot = rows[(low + high) / 2];
        do {
            while (compareRows(rows[i], pivot, fields, ci) < 0)
                ++i;
            while (compareRows(rows[j], pivot, fields, ci) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    rows.swapItemsAt(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (low < j)
            quickSort(rows, low, j, fields, ci);
        low = i;
    }
}

} // namespace

int GetGridActiveRecord(const QTableView* grid) {
    if (!grid)
        return -1;
    return grid->currentIndex().isValid() ? grid->currentIndex().row() : -1;
}

bool GroupMemoryDataByField(TMemoryRows& rows, int field) {
    bool moved = false;
    const int last = int(rows.size()) - 1;
    int i = 0;
    while (i < last) {
        const QVariant value = rows[i].value(field);
        int end = i; // the last row of the group built so far
        for (int k = i + 1; k <= last; ++k) {
            if (!equalValues(rows[k].value(field), value))
                continue;
            if (k != end + 1) {
                rows.move(k, end + 1);
                moved = true;
            }
            ++end;
        }
        i = end + 1;
    }
    return moved;
}

void SortMemoryData(TMemoryRows& rows, const QList<TMemorySortField>& fields, bool caseInsensitive) {
    if (fields.isEmpty() || rows.isEmpty())
        return;
    quickSort(rows, 0, int(rows.size()) - 1, fields, caseInsensitive);
}

} // namespace vc
