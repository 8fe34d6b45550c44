#pragma once
// The length of service of a worker, read from the stored records (REG_KADR_EXPERIENCE) and the
// work-record book (REG_KADR_TRUD), and the stored records themselves.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/workhistory/ExperienceMath.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <map>
#include <optional>

namespace vc::personnel {

// The usual format of the callers.
inline const char* const kExperienceFormat = "років: %d  місяців: %d  днів: %d";

// "dic_oblast_id = :dic_oblast_id and … and reg_kadr_pd_id = :reg_kadr_pd_id", each column with
// the prefix (WorkerWhere); WorkerParams gives the matching values.
inline QString WorkerParamCondition(const QString& prefix = {}) { return WorkerWhere(prefix); }

// Where the computation reads: a connection and the transaction to read in (started when needed).
struct TExperienceSource {
    db::Database& db;
    db::Transaction& tr;
};
// The first column of the first row of `sql` read in the source (null when there is no row).
QVariant ExperienceScalar(TExperienceSource src, const QString& sql, const QVariantMap& params);
// Runs `sql` in the source's transaction (started when needed), those of `params` it names bound.
void ExperienceExec(TExperienceSource src, const QString& sql, const QVariantMap& params);

class TExperienceUtil {
public:
    // The length of service of kind `atype` (DIC_EXPERIENCE_TYPE_ID) on `adate`, counting only
    // time from `abdate` on when it is valid. A stored record without a base date takes the
    // program's working date.
    static TExperienceOutcome Calc(TExperienceSource src, const QDate& adate, const TWorkerKey& akey, int atype,
                                   const QDate& abdate = {});
    // The text of the same (see ExperienceOutcomeText); the amount in `amount` when given.
    static QString GetExperience(TExperienceSource src, const QDate& adate, const TWorkerKey& akey, int atype,
                                 const QString& adescription, TExperienceAmount* amount = nullptr);
    static QString GetExperience(TExperienceSource src, const QDate& abdate, const QDate& adate,
                                 const TWorkerKey& akey, int atype, const QString& adescription);
    static QString GetExperienceText(int ayears, int amonths, int adays) {
        return personnel::GetExperienceText(ayears, amonths, adays);
    }
    static TExperienceAmount GetExperienceByDate(const QDate& abegin, const QDate& aend) {
        return experience_math::GetExperienceByDate(DayOf(abegin), DayOf(aend));
    }
    static QString GetExperienceByDateText(const QDate& abegin, const QDate& aend) {
        const auto a = GetExperienceByDate(abegin, aend);
        return personnel::GetExperienceText(a.years, a.months, a.days);
    }

    // --- kinds of service (DIC_EXPERIENCE_TYPE)
    // The id of the kind whose short name (ashort) or name is `aname`; 0 when none.
    static int GetDicId(TExperienceSource src, const QString& aname, bool ashort);
    // The short name of the kind with this name; empty when none.
    static QString GetDicShortName(TExperienceSource src, const QString& aname);
    static QString ShortNameOf(TExperienceSource src, int atype);
    static QString NameOf(TExperienceSource src, int atype);
    // Names of all kinds in id order.
    static QStringList KindNames(TExperienceSource src);

    // --- stored records
    // The record key of the worker's record of a kind; nullopt when there is none. With a
    // speciality, only a record whose SPECIALITYNAME contains it (case-insensitive).
    static std::optional<int> FindExperience(TExperienceSource src, const TWorkerKey& akey, int atype,
                                             const QString& aspeciality = {});
    // A new record of the kind with the base date (or the default one when invalid) and no
    // service yet, written in src.tr (not committed). Returns its id.
    static int NewExperience(TExperienceSource src, const TWorkerKey& akey, int atype, const QDate& adate);
    // Takes the record's kind out of the worker's book entries (whole items) and deletes the
    // record, in src.tr (not committed). False when there is no such record.
    static bool RemoveExperience(TExperienceSource src, const TWorkerKey& akey, int experienceId);
    // The base date of the worker's record of a kind (invalid when none or NULL).
    static QDate BaseDateOf(TExperienceSource src, const TWorkerKey& akey, int experienceId);
};

// One stored record (REG_KADR_EXPERIENCE).
class TExperience {
public:
    TWorkerKey worker;
    int id = -1; // REG_KADR_EXPERIENCE_ID
    int type = 0; // DIC_EXPERIENCE_TYPE_ID
    QString specialityName;
    QDate date; // ACCEDEDATE; invalid for NULL
    int years = 0, months = 0, days = 0, mark = 0;
    bool created = false; // not stored yet

    bool Load(TExperienceSource src, const TWorkerKey& akey, int aid);
    // Prepares a new record of the worker: the next id, the base date from the worker's hiring
    // date, else the first book entry, else the working date; no service.
    void New(TExperienceSource src, const TWorkerKey& akey);
    // Inserts or updates the row in src.tr (not committed).
    void Save(TExperienceSource src);
    // The default base date of a new record of the worker.
    static QDate DefaultBaseDate(TExperienceSource src, const TWorkerKey& akey);
};

// The working date of the program (PRG_TUNING), today when it is not set.
QDate WorkingDate(db::Database& db);

} // namespace vc::personnel
