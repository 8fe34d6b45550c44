#pragma once
// A data function whose cases differ by one yes-or-no: the column and a named row for each value.
#include <QTest>

#include <initializer_list>
#include <utility>

namespace vc::test {

inline void BoolRows(const char* column, std::initializer_list<std::pair<const char*, bool>> rows)
{
    QTest::addColumn<bool>(column);
    for (const auto& row : rows)
        QTest::newRow(row.first) << row.second;
}

} // namespace vc::test
