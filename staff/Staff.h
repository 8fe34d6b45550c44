#pragma once
// One row of the staff schedule (REG_SHTAT): loaded by its key (plainly, or with the names of its
// post, subdivision, speciality, personnel type and medical-staff type from the dictionaries),
// or taken from a data set's current row; compared and copied; and written as the staff row of a
// worker's post record or of an intern's distribution. It never writes REG_SHTAT itself.

#include "core/keys/Keys.h"
#include "core/objects/CustomObject.h"
#include "core/objects/Institution.h"

#include <QString>
#include <memory>

namespace vc::staff {

class TStaff : public TCustomObject {
public:
    // With an institution as the parent: its key, and the institution object borrowed (not freed).
    explicit TStaff(TCustomObject* aparent = nullptr);
    ~TStaff() override;

    // The key of the data set's current row into *akey; false (key untouched) on any failure.
    static bool GetKey(const db::DataSet* ads, TStaffKey* akey);

    // Reads the row by its key in atrans (the default transaction when nullptr). No row: false,
    // the object keeps the institution part of the key with row number 0. Database errors are
    // raised; a failure while reading the dictionary names is not (the names read so far stay).
    bool Load(KeyRef akey, bool aextended = false, db::Transaction* atrans = nullptr) override;
    bool Load(const TStaffKey& akey, bool aextended = false, db::Transaction* atrans = nullptr)
    {
        return Load(KeyRef(akey), aextended, atrans);
    }
    // From the open data set's current row of REG_SHTAT columns; the dictionary names cleared.
    // False on any failure.
    bool LoadData(db::DataSet* ads) override;
    // dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, each prefix + name + postfix =
    // the value, joined by " and ".
    QString SQLCondition(const QString& aprefix = QString(), const QString& apostfix = QString()) const override;

    void Assign(const TStaff& astaff);
    // Key, names, identifiers, rates (in hundredths) and medical-staff type all equal.
    bool Equal(const TStaff& astaff) const;

    // A new object loaded plainly by the key (returned also when there is no row).
    static std::unique_ptr<TStaff> GetStaff(const TStaffKey& akey);
    static std::unique_ptr<TStaff> GetStaff(int aregion, int agroup, int aterritory, int ainstitution, int astaff);
    // Load of its own key with the names, in atrans.
    bool Reload(db::Transaction* atrans = nullptr);

    // The row's institution: borrowed from the parent, or made and loaded on first use (and
    // freed with this object).
    TInstitution& Institution();

    // Writes the staff row's key and names into the current record of a worker-post data set
    // (edit mode when needed; not posted). False on any failure.
    bool SetPostDataSet(db::DataSet* ads);
    // Writes the key into the intern distribution columns of the current post record.
    bool SetInternPostDataSet(db::DataSet* ads);

    const TStaffKey& Staff() const { return FStaff; }
    QString PostName() const { return FPostName; }
    QString StaffPostName() const { return FStaffPostName; }
    QString PodrName() const { return FPodrName; }
    QString SpecName() const { return FSpecName; }
    QString TypeName() const { return FTypeName; }
    QString KSklad() const { return FKSklad; }
    QString MedName() const { return FMedName; }
    void SetMedName(const QString& name) { FMedName = name; }
    int Specid() const { return FSpecid; }
    int Shkid() const { return FShkid; }
    int Job() const { return FJob; }
    double WageRate() const { return FWageRate; }
    double FreeWageRate() const { return FFreeWageRate; }
    double TempWageRate() const { return FTempWageRate; }
    int MedType() const { return FMedType; }

private:
    void clearNames();
    bool editable(db::DataSet* ads) const;

    TStaffKey FStaff;
    QString FPostName, FStaffPostName, FPodrName, FSpecName, FTypeName, FKSklad, FMedName;
    int FSpecid = 0, FShkid = 0, FJob = 0, FMedType = 0;
    double FWageRate = 0, FFreeWageRate = 0, FTempWageRate = 0;
    TInstitution* FInstitution = nullptr;     // borrowed from the parent, or FOwnInstitution
    std::unique_ptr<TInstitution> FOwnInstitution;
};

} // namespace vc::staff
