#pragma once
// What the staff-type and pay rules need of the subsystems above the core: the personnel
// register (its current data set), length of service, the qualification category of the
// payment reports and the minimum wage. Those subsystems register their implementations at
// start-up; until then the least working default stated with each answers.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace vc {

// A length of service in whole years, months and days.
struct TExperience {
    int years = 0;
    int months = 0;
    int days = 0;
};

// The minimum wage in force at a date: the legal figure and the one pay calculations use.
struct TMinimalWage {
    db::Decimal MinimalWage;
    db::Decimal MinimalWageCalc;
};

struct PayServices {
    // The personnel register's active data set (the worker under the cursor). Default: none.
    std::function<db::DataSet*()> personnelRegisterDataSet;

    // The worker's length of service of a kind (a DIC_EXPERIENCE_TYPE id: 2 medical, 5
    // continuous work of drivers) at a date. Default: unknown (nullopt), so that no automatic
    // percentage is derived from it and stored percentages stay as they are.
    std::function<std::optional<TExperience>(const TWorkerKey& worker, int experienceKind, const QDate& date)>
        experience;

    // The worker's qualification category on a staff row at a date, as the payment reports
    // count it: a DIC_KATEG id, -1 when the worker has none valid. Default: the category of the
    // attestation linked to the worker's current post on that staff row while it is valid at
    // the date (no end date, or an end on or after it); -1 otherwise.
    std::function<int(const TWorkerKey& worker, const QDate& date, int staffType, int postCode, int staffRowId)>
        qualificationCategory;

    // The minimum wage at a date. Default: the DIC_MINIMAL_SALARY row with the latest
    // BEGINDATE not after the date; zeros when there is none.
    std::function<TMinimalWage(const QDate& date)> minimalWage;
};

PayServices& payServices();

// The registered service, or the default.
db::DataSet* PersonnelRegisterDataSet();
std::optional<TExperience> GetExperience(const TWorkerKey& worker, int experienceKind, const QDate& date);
int GetQualificationCategory(const TWorkerKey& worker, const QDate& date, int staffType, int postCode,
                             int staffRowId);
TMinimalWage GetMinimalWage(const QDate& date);
// The default category look-up; database errors are raised.
int ReadPostAttestationCategory(const TWorkerKey& worker, const QDate& date, int staffRowId);
// The default minimum wage look-up (DIC_MINIMAL_SALARY); database errors are raised.
TMinimalWage ReadMinimalWage(const QDate& date);

} // namespace vc
