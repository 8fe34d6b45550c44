#pragma once
// The summary of the staff schedule by subdivisions: for every subdivision of the chosen
// institutions the staff rates in all and by kind of medical staff and the monthly salary fund,
// each subdivision counting together with the subdivisions below it, and above the subdivisions
// of an institution a row with the institution's totals.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace vc::lists {

struct TSummaryConditions {
    // each part of the institution key narrows the selection when it is not -1
    int region = -1, group = -1, territory = -1, institution = -1;
    int subdivision = -1;          // with its priority code: it and the subdivisions below it
    QString prioritet;             // stored form ("001.002")
    QString financing;             // "бюджет", "госпрозрахунок"; empty: both
    QDate date;                    // the report date
};

struct TSummaryRow {
    TInstitutionKey institution;
    int subdivision = -1;          // -1: the institution's row
    int number = 0;                // 0 for the institution's row, then 1, 2, ... within the institution
    QString prioritet;             // empty in the institution's row
    QString name;                  // the subdivision's name, the institution's full name in its row
    QString institutionName;
    db::Decimal rates{0, 2};       // all rates
    db::Decimal doctors{0, 2};     // doctors and pharmacists with higher education (types 1 and 4)
    db::Decimal middle{0, 2};      // middle medical staff (2 and 5)
    db::Decimal junior{0, 2};      // junior medical staff (3)
    db::Decimal others{0, 2};      // other staff (6)
    db::Decimal fund{0, 2};        // the monthly salary fund
    bool IsInstitution() const { return subdivision == -1; }
};

// `progress(done, total)` is called once per subdivision; false stops the run (the rows built so
// far are given, each institution with its row). Database errors are raised.
QList<TSummaryRow> BuildSubdivisionSummary(db::Database& database, const TSummaryConditions& c,
                                           const std::function<bool(int, int)>& progress = {});

} // namespace vc::lists
