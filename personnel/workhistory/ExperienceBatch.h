#pragma once
// The length of service of many workers at once: the stored records and the book entries of every
// worker of an institution key are read in two selects and kept in memory, and each worker's
// service is then computed from them exactly as TExperienceUtil::Calc computes it from the
// database one worker at a time.

#include "core/keys/Keys.h"
#include "personnel/workhistory/Experience.h"

#include <QHash>
#include <functional>
#include <map>
#include <vector>

namespace vc::personnel {

class TExperienceBatch {
public:
    struct Stored {
        int kind = 0;
        TStoredExperienceInput input;
    };
    struct BookRow {
        TDay from = 0, to = 0;
        bool subtract = false;
        QStringList kinds; // whole items of EXPERIENCIES
    };
    struct WorkerData {
        std::vector<Stored> stored;
        std::vector<BookRow> book; // ordered by begin date
    };

    // Reads the workers of the key (a part -1 means any). `progress`, when given, is called now and
    // then with the rows read so far and may return false to stop (Load then returns false).
    bool Load(TExperienceSource src, const TInstitutionKey& key, const std::function<bool(qint64)>& progress = {});

    // The computation for one worker and kind (see TExperienceUtil::Calc).
    TExperienceOutcome Compute(const TWorkerKey& worker, int kind, const QDate& adate,
                               const QDate& abdate = {}) const;

    const std::map<TWorkerKey, WorkerData>& workers() const { return m_workers; }
    QString shortName(int kind) const { return m_shortNames.value(kind); }

private:
    std::map<TWorkerKey, WorkerData> m_workers;
    QHash<int, QString> m_shortNames;
    TDay m_workingDate = 0;
};

} // namespace vc::personnel
