#pragma once
// The institution: one row of the institution register REG_USTAN (key dic_oblast_id, gruppa,
// territoriy, nom_ustan), and the class operations on institution keys that almost every query
// and window uses.

#include "core/data/SqlText.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "core/objects/CustomObject.h"

#include <QString>
#include <memory>

namespace vc {

class TInstitution : public TCustomObject {
public:
    explicit TInstitution(TCustomObject* aparent = nullptr);

    // The key of the data set's current row (dic_oblast_id, gruppa, territoriy, nom_ustan) into
    // *akey; false when no data set or key is given or the row cannot be read. Never raises.
    static bool GetKey(const db::DataSet* ads, TInstitutionKey* akey);

    // Reads the institution's REG_USTAN row in atrans (the default transaction when nullptr):
    // true and State soLoaded when it exists, false (object unchanged) when not. aextended has no
    // effect. Database errors are raised.
    bool Load(KeyRef akey, bool aextended = false, db::Transaction* atrans = nullptr) override;
    bool Load(const TInstitutionKey& akey, bool aextended = false, db::Transaction* atrans = nullptr);
    // From the open data set's current row: the key and the name, full name, region, group and
    // territory names (not the type names); State soLoadData. False on any failure.
    bool LoadData(db::DataSet* ads) override;
    // Writes the key (and nazva, povna_nazva where the data set has them) into the current row.
    // A data set that is not being edited or inserted is first reopened on this institution
    // (TInstitutionUtil::GetInstitution); finding no row fails. False on any failure.
    bool SetDataSet(db::DataSet* ads) override;
    // TInstitutionUtil::GetCondition of the key, full form.
    QString SQLCondition(const QString& aprefix = QString(),
                         const QString& apostfix = QString()) const override;

    // Copies the key and the name, full name, region, group and territory names.
    void Assign(const TInstitution& ainstitution);

    // The full name of the worker who holds the head's post (the staff-schedule row named by the
    // institution's nach_* columns, a current main-record post); empty when there is none.
    QString Chief() const;

    const TInstitutionKey& Institution() const { return FInstitution; }
    QString Name() const { return FName; }
    QString FullName() const { return FFullName; }
    QString RegionName() const { return FRegionName; }
    QString GroupName() const { return FGroupName; }
    QString TerritoryName() const { return FTerritoryName; }
    QString TypeNameShort() const { return FTypeNameShort; }
    QString TypeNameFull() const { return FTypeNameFull; }

    // A new institution loaded by the key; returned also when there is no such row (State
    // soNone).
    static std::unique_ptr<TInstitution> GetInstitution(const TInstitutionKey& akey);
    static std::unique_ptr<TInstitution> GetInstitution(int aregion, int agroup, int aterritory,
                                                        int ainstitution);
    // The key of the data set's current row; every part -1 when it cannot be read.
    static TInstitutionKey GetInstitutionKey(const db::DataSet* ads);

private:
    TInstitutionKey FInstitution{-1, -1, -1, -1};
    QString FName, FFullName, FRegionName, FGroupName, FTerritoryName, FTypeNameShort, FTypeNameFull;
};

// Class operations on institution keys; no instances.
class TInstitutionUtil {
public:
    TInstitutionUtil() = delete;

    // The condition of a key, each column written aprefix + name + apostfix, numbers in decimal.
    // Full form (aexistsvalue false): all four terms whatever the values. Partial form: empty for
    // a negative region; otherwise the region term followed by the group, territory and
    // institution terms as long as each is 0 or more (the first negative part ends it).
    static QString GetCondition(const TInstitutionKey& akey, const QString& aprefix = QString(),
                                const QString& apostfix = QString(), bool aexistsvalue = false);
    // The same condition with the values as parameters :dic_oblast_id, :gruppa, :territoriy,
    // :nom_ustan (only those of the terms written).
    static SqlCondition GetParamCondition(const TInstitutionKey& akey, const QString& aprefix = QString(),
                                          const QString& apostfix = QString(), bool aexistsvalue = false);

    // The condition of a scope whose parts may be -1 (any): a term aprefix + column = :column for
    // each part that is not -1, with its parameter, so that the engine can use the key's index;
    // "1 = 1" when every part is -1. Never write "(x = :p or -1 = :p)": the engine scans for it.
    static SqlCondition GetScopeCondition(const TInstitutionKey& akey, const QString& aprefix = QString());

    // Sets the parameters dic_oblast_id, gruppa, territoriy, nom_ustan of a query or of a data
    // set's select; false when the statement lacks one of them.
    static bool SetKeyParams(db::Query& aquery, const TInstitutionKey& ainstitution);
    static bool SetKeyParams(db::DataSet& ads, const TInstitutionKey& ainstitution);

    // No institution: the region, group or territory is 0 or less, or the number is negative
    // (institution number 0 is a real institution).
    static bool EmptyInstitution(const TInstitutionKey& ainstitution);
    static TInstitutionKey EmptyInstitutionKey() { return {-1, -1, -1, -1}; }
    static bool EqualKeys(const TInstitutionKey& akey, const TInstitutionKey& aotherkey) {
        return akey == aotherkey;
    }
    static bool SetKey(TInstitutionKey* apkey, const TInstitutionKey& akey);
    static TInstitutionKey GetInstitutionKey(int aregion, int agroup, int aterritory, int ainstitution) {
        return {aregion, agroup, aterritory, ainstitution};
    }
    // The key of the current row of an open data set, read part by part from zeros; a failure
    // stops the reading (later parts stay 0). Zeros without a data set.
    static TInstitutionKey GetInstitutionKey(const db::DataSet* ads);
    // The same from a query's current row; zeros without a query or a row.
    static TInstitutionKey GetInstitutionKeyFromQuery(const db::Query* aquery);

    // Reopens ads on the institution (with the names of its region, group and territory as
    // oblname, groupname, tername): true when it has a row; false without a data set.
    static bool GetInstitution(db::DataSet* ads, const TInstitutionKey& ainstitution);
    static bool GetInstitution(TInstitution* ainstitution, int aregion, int agroup, int aterritory,
                               int ainstitutionnumber);
    static std::unique_ptr<TInstitution> GetInstitution(int aregion, int agroup, int aterritory,
                                                        int ainstitutionnumber);

    // Loads the current institution, or else the last used one of position.ini [LastUstan]
    // (missing keys read -2); false when it does not exist or no object is given. A text there
    // that is not an integer raises std::invalid_argument.
    static bool GetDefaultInstitution(TInstitution* ainstitution);
    static std::unique_ptr<TInstitution> GetDefaultInstitution();
    // The last used institution of position.ini when it exists in the register; the empty key
    // otherwise (also on any error).
    static TInstitutionKey GetDefaultInstitutionKey();

    // The institution register in selection mode. With an object: loads the chosen institution
    // into it (its result); false when the window was cancelled. With a key: the register opens
    // on it, and the key becomes the chosen institution; true when the window closed with OK.
    static bool Select(TInstitution* ainstitution);
    static bool Select(TInstitutionKey& akey);
    // The same window for a caller that takes a level: the key becomes the node "Вибрати" was
    // pressed on in the tree view (a region, group or territory node leaves -1 below it), the
    // chosen institution in the grid view.
    static bool SelectLevel(TInstitutionKey& akey);

    // The head's name shortened to surname and initial ("Іванов П."; Latin letters upper-cased)
    // and, in apost, the head's post title; empty (apost unchanged) when there is no such
    // institution. Database errors are raised.
    static QString GetHeadName(const TInstitutionKey& ainstitution, QString& apost);

    // akey with its -1 parts filled when exactly one institution matches its given parts.
    static TInstitutionKey GetSingleInstitutionKey(const TInstitutionKey& akey);

    // The institution's short name; empty when there is none or the key's region is negative.
    static QString GetInstitutionName(const TInstitutionKey& ainstitution);
    // Its state registration code: true and edrpou set when the institution has one; false and
    // edrpou unchanged otherwise (also for a negative region).
    static bool GetInstitutionEDRPOU(const TInstitutionKey& ainstitution, QString& edrpou);
};

} // namespace vc
