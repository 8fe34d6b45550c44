#pragma once
// The qualification category a worker holds on a staff post at a date: the category that drives
// the category supplement of the salary. The pay components of the personnel card, the automatic
// supplement percent, the salary recalculation and the payment check all ask this one rule; the
// staff and tariff lists keep their own reading (the newest attestation in the row's
// speciality, TPaymentUtil::GetQualificationCategory).

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>

namespace vc::staff {

class TQualificationCategory {
public:
    // `category` receives the DIC_KATEG id: 0 when the post has no categories (junior staff, other
    // staff on a post that is not counted with doctors), -1 when no category holds. The result is
    // the category's short name, empty for a post without categories.
    //
    // The attestation linked to the worker's post on the row counts while it is valid at the date;
    // otherwise the latest attestation in the row's speciality valid at the date. A head (K_SKLAD
    // "керівник") without a category keeps, for 36 months after taking the post, the highest
    // category of any attestation still valid at the date.
    // `postCode` -1 reads it from the row. Database errors are raised.
    static QString Get(int& category, const TWorkerKey& worker, int staffRowId, int postCode, int staffType,
                       const QDate& date, db::Transaction* tr = nullptr);
};

} // namespace vc::staff
