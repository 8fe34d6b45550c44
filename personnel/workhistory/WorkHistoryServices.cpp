#include "personnel/workhistory/WorkHistoryServices.h"

#include "core/data/VellData.h"
#include "core/rules/PayServices.h"
#include "personnel/workhistory/Experience.h"
#include "personnel/workhistory/WorkBookEntries.h"

namespace vc::personnel {

void RegisterWorkHistoryServices() {
    payServices().experience = [](const TWorkerKey& worker, int kind,
                                  const QDate& date) -> std::optional<vc::TExperience> {
        TVellData* data = VellData();
        if (!data || !date.isValid())
            return std::nullopt;
        const TExperienceOutcome out =
            TExperienceUtil::Calc({data->pFIBDatabase(), data->pFIBTransaction1()}, date, worker, kind);
        return vc::TExperience{out.amount.years, out.amount.months, out.amount.days};
    };
    setWorkBookEntries(std::make_unique<TWorkBookEntries>());
}

} // namespace vc::personnel
