// Stored length-of-service records of the demo workers: the service each brought from earlier
// employers, on the date of the first hiring here. Every worker has the general kind; medical
// staff also the kind of the long-service bonus. No chance is drawn here, so the rest of the demo
// stays as it was.
#include "scripts/demo/DemoDataPrivate.h"

namespace vc::demo::detail {

void Filler::writeExperience(const Institution& inst, const Worker& w, const QDate& base, int years, int months,
                             int days) {
    TableInserter& t = m_w.table(QStringLiteral("REG_KADR_EXPERIENCE"));
    const bool medical = w.role && w.role->medPrac >= 1 && w.role->medPrac <= 5;
    int id = 0;
    for (int kind : {1, 2}) {
        if (kind == 2 && !medical)
            continue;
        setWorkerKey(t, inst, w);
        t.set("REG_KADR_EXPERIENCE_ID", ++id)
            .set("DIC_EXPERIENCE_TYPE_ID", kind)
            .set("SPECIALITYNAME", w.role ? QVariant(w.role->name) : QVariant())
            .set("ACCEDEDATE", base.isValid() ? QVariant(base) : QVariant())
            .set("YEARS", years)
            .set("MONTHS", months)
            .set("DAYS", days)
            .set("MARK", 0)
            .insert();
    }
}

} // namespace vc::demo::detail
