#pragma once

#include "core/db/Forward.h"

#include <QFlags>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

namespace vc {

class TDatabaseStruct;
class TDictionaryData;
class TDictionaryDataSets;

// When an exchange archive from another installation is imported, its dictionary records carry
// that installation's keys. The same entry may exist here under another key, a new entry may
// collide with a key of ours, and records of other tables refer to dictionary entries by key.
// These classes decide per incoming record whether it is already here (skip), here under
// another key (recode to our key) or new (a fresh key of ours in a reserved range), remember
// every old-to-new mapping and rewrite the foreign-key values of later incoming records through
// them. The import drives them record by record; the objects live in the application-wide
// dictionary collection (TApplicationInstance::DictionaryDataSets) for the length of an import.

// Fresh keys of ours are above this value within the same parent key.
inline constexpr int kRecodeKeyBase = 100000;

// A set of named key columns with one value each. Key columns are integers, so values are
// qlonglong or null (an invalid QVariant).
class TDataKey {
public:
    // fields: the column names joined by ";" (upper-cased here); every value starts null.
    explicit TDataKey(const QString &fields = QString());
    TDataKey(const TDataKey &key) = default;
    TDataKey &operator=(const TDataKey &key) = default;

    QString Fields() const { return FFields.join(QLatin1Char(';')); }
    // Replaces the names and resets every value to null.
    void SetFields(const QString &fields);
    const QStringList &FieldList() const { return FFields; }
    int Count() const { return int(FFields.size()); }
    QVariant Value(int index) const { return FValues.value(index); }
    const QVariantList &Values() const { return FValues; }

    // Copies the values position by position (value i becomes the other key's value i).
    void Assign(const TDataKey &key);
    // "NAME = 12 and NAME2 = 5", each name prefixed with "alias." when an alias is given; a null
    // value gives "NAME is null".
    QString Condition(const QString &alias = QString()) const;

    // Reads each value from the statement parameter (GetParams) or result column (GetValues) of
    // the same name; false at the first name the statement lacks (values read before it stay).
    bool GetParams(const db::Query &query);
    bool GetValues(const db::Query &query);
    // Writes each value into the statement parameter of the same name; false at the first name
    // the statement lacks.
    bool SetParams(db::Query &query) const;

    // byValues: the values position by position; otherwise each own value against the other
    // key's value for the same name. False at the first difference and for a key without names.
    bool IsEqual(const TDataKey &key, bool byValues) const;

    // The value of a name (looked up upper-cased); null when the key has no such name.
    QVariant GetValue(const QString &name) const;
    // Raises std::invalid_argument for a name the key does not have.
    void SetValue(const QString &name, const QVariant &value);

    // A value as keys hold it: a whole number, or null for null and for what is not one.
    static QVariant KeyValue(const QVariant &value);
    // The values as one text, for lookups.
    QString ValuesText() const;

private:
    QStringList FFields;
    QVariantList FValues;
};

enum TDifferencesType {
    dtKey = 0x1,    // the record exists here under another key
    dtValues = 0x2, // its values differ from our record with its key, or we have no such record
};
Q_DECLARE_FLAGS(TDifferencesTypes, TDifferencesType)

// The answer of a comparison.
struct TRecordDifferences {
    TDifferencesTypes FDifferencesType; // empty when our record is the same
    // For dtKey our record's key; otherwise a key with the table's key columns, filled later.
    std::unique_ptr<TDataKey> FDataKey;
    QStringList FFields; // the columns found different
};

// One mapping: the incoming key and our key for it.
struct TRecodeDictionaryKey {
    TDataKey FKey;
    TDataKey FDestination;
    // The incoming key equals `key` by values.
    bool IsEqual(const TDataKey &key) const { return FKey.IsEqual(key, true); }
};

// The mappings of one table.
class TRecodedKeys {
public:
    // Stores copies of both keys and gives the new entry; nothing (nullptr) when the two keys are
    // equal by values.
    const TRecodeDictionaryKey *Append(const TDataKey &key, const TDataKey &destination);
    int Count() const { return int(FList.size()); }
    const TRecodeDictionaryKey &GetItem(int index) const { return *FList.at(size_t(index)); }
    // The first mapping whose incoming key equals `key` by values; nullptr when none.
    const TRecodeDictionaryKey *Find(const TDataKey &key) const;
    void Clear();

private:
    std::vector<std::unique_ptr<TRecodeDictionaryKey>> FList;
    QHash<QString, int> FIndex; // incoming values -> first entry
};

// One foreign key of a table to a dictionary.
struct TDependDictionary {
    TDictionaryData *FDictionary = nullptr; // the referenced table's entry, not owned
    TDataKey FDataKey;                       // the referencing columns, in the key's order
    QString FIndexName;                      // the foreign key's index
};

// One table during an import.
class TDictionaryData {
public:
    // Made by TDictionaryDataSets::GetDictionary, which also builds the dictionaries it
    // references. Raises std::invalid_argument for a name that is not a plain SQL name.
    TDictionaryData(const QString &table, TDictionaryDataSets &owner);
    virtual ~TDictionaryData();
    TDictionaryData(const TDictionaryData &) = delete;
    TDictionaryData &operator=(const TDictionaryData &) = delete;

    const QString &TableName() const { return FTableName; }
    // The primary-key columns in key order (values unused).
    const TDataKey &DataKey() const { return FDataKey; }

    // Compares the incoming record held by a statement (an insert with every column as a named
    // parameter; with takeValuesFromParams off, the result columns of a select) with our table.
    // Columns the incoming record does not carry are left out of the comparison. A record of ours
    // with the same data under another key counts only under the same parents (ParentKeyFields).
    std::unique_ptr<TRecordDifferences> ExistsRecord(db::Query &query, bool takeValuesFromParams = true);
    // Records that the incoming key (from the statement's parameters) maps to the differences' key.
    void RecodeKey(db::Query &query, const TRecordDifferences &differences);
    // Gives the incoming record a fresh key of ours, writes it into the statement's parameters and
    // records the mapping.
    void AppendRecord(db::Query &query, TRecordDifferences &differences);
    // Sets the key's last column to the next free value of the reserved range within the key's
    // other columns (kRecodeKeyBase + 1 when the range is empty), read in `transaction`.
    void CreateAddiditionKey(TDataKey &key, db::Transaction &transaction);

    // True when a dictionary this table references, or one its key refers to, has a mapping.
    bool ExistsRecodedValues() const;
    // Replaces, in the statement's parameters, every foreign-key value that has a mapping; true
    // when something was replaced. A foreign key whose columns the statement lacks is left alone.
    // Each reference is looked up by the values the record came with, the parents within the
    // referenced key recoded first as that record's were (a settlement named by region, district
    // and number is found after its district was recoded, whether or not this table also refers
    // to the district).
    bool ApplyRecode(db::Query &query) const;
    bool ExistsRecodeKey(const TDataKey &key) const;
    // Replaces the key's values by our key of the first matching mapping; true when one was found.
    bool RecodedValue(TDataKey &key) const;

    // The key columns that name the record's parent records in other dictionaries (a settlement's
    // region and district), in key order: a record is recognised under another key only within
    // the same parents.
    QStringList ParentKeyFields() const;
    // The compared columns: the non-key columns without the ignored ones (read on first use).
    const QStringList &DataFields();
    // The columns never compared, from GetIgnoredFields (read on first use).
    const QStringList &IgnoredFields();

    const TRecodedKeys &RecodedKeys() const { return FRecodedKeys; }
    TRecodedKeys &RecodedKeys() { return FRecodedKeys; }
    // The tables the table's foreign keys reference, by name, one entry per foreign key.
    const QStringList &DependTables() const { return FDependTables; }
    // One entry per foreign key, in the order ApplyRecode uses them: shorter keys first.
    const std::vector<std::unique_ptr<TDependDictionary>> &DependDictionaries() const { return FDependDictionaries; }

protected:
    // "C_USER;C_DATE;P_USER;P_DATE".
    virtual QString GetIgnoredFields() const;

private:
    friend class TDictionaryDataSets;
    void ResolveDependencies(); // the referenced tables' entries, built through the owner
    void RequireKey() const;
    db::Transaction &Transaction() const;

    TDictionaryDataSets &FOwner;
    QString FTableName;
    TDataKey FDataKey;
    QStringList FDataFields;
    bool FDataFieldsRead = false;
    QStringList FIgnoredFields;
    bool FIgnoredFieldsRead = false;
    TRecodedKeys FRecodedKeys;
    QStringList FDependTables;
    std::vector<std::unique_ptr<TDependDictionary>> FDependDictionaries;
    bool FBuilding = false;
};

// The tables met so far in an import, each with its mappings.
class TDictionaryDataSets {
public:
    // atrans: the transaction of the comparisons (nullptr: the data module's default transaction,
    // looked up at each use); astruct: the structure reader, which outlives the sets.
    TDictionaryDataSets(db::Transaction *atrans, TDatabaseStruct *astruct);
    ~TDictionaryDataSets();
    TDictionaryDataSets(const TDictionaryDataSets &) = delete;
    TDictionaryDataSets &operator=(const TDictionaryDataSets &) = delete;

    // The entry of the table (ignoring letter case), or nullptr.
    TDictionaryData *FindByName(const QString &table) const;
    // The entry of the table, made and appended when missing together with the entries of the
    // tables it references (recursively). Foreign keys that lead back to a table whose entry is
    // still being made (a dictionary referring to itself, directly or through others) take that
    // entry as it is and are noted in Cycles(); the descent always ends. When making an entry
    // fails, the entries made for it are dropped again and the error is raised.
    TDictionaryData &GetDictionary(const QString &table);
    void Clear();
    int Count() const { return int(FList.size()); }
    TDictionaryData &Item(int index) const { return *FList.at(size_t(index)); }

    // "TABLE -> REFERENCED" for every foreign key met that closed a cycle.
    const QStringList &Cycles() const { return FCycles; }

    db::Transaction &Transaction() const;
    TDatabaseStruct &DatabaseStruct() const;

private:
    db::Transaction *FTransaction;
    TDatabaseStruct *FStruct;
    std::vector<std::unique_ptr<TDictionaryData>> FList;
    QStringList FCycles;
    QStringList FStack; // the tables whose entries are being made, outermost first
    int FDepth = 0;
    size_t FOuterMark = 0;
};

} // namespace vc

Q_DECLARE_OPERATORS_FOR_FLAGS(vc::TDifferencesTypes)
