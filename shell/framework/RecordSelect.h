#pragma once
// The dictionary selection memory: for each table, the key of the record last chosen in that
// table's list window. A window that opens a dictionary as a picker stores the value its field
// holds, the list window shows that record first (when relocation is on), and afterwards the
// caller learns whether the user chose a record and which one. Keys are composite (the
// institution columns, then the record's own identifier); one choice also fills the entries of
// the tables the key is built on.
//
// One list lives for the run of the main window (DSPKeyValueList()). Main thread only.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace vc::db {
class DataSet;
class Transaction;
}

namespace vc {

// One remembered record.
class TDSPKeyValue {
public:
    TDSPKeyValue();
    // An entry for the table, with its primary-key columns in column order read from the
    // database (none for a table without a primary key). Database errors reach the caller.
    explicit TDSPKeyValue(const QString& table, db::Transaction* atrans = nullptr);

    // Stores the key of the data set's current row (text values) and its name (column nazva,
    // else name; unchanged when there is neither); clears the cancel flag.
    void Save(const db::DataSet& dataSet);
    // Stores the leading values of the list, as many as the table has key columns; clears the
    // cancel flag; the name stays.
    void Save(const QVariantList& values);

    // "COL = <value>" per key column and "NAZVA = <name>", for diagnostics; empty when the key
    // is incomplete.
    QString ToString() const;
    bool Validate() const { return m_pkname.size() == m_pkvalue.size(); }
    bool IsEmpty() const { return m_pkname.isEmpty(); }
    void ClearName() { m_name.clear(); }
    void SetName(const QString& name) { m_name = name; }
    bool IsCancel() const { return m_cancel; }
    void SetCancel() { m_cancel = true; }
    // The key columns joined by ";".
    QString GetLocateFields() const { return m_pkname.join(u';'); }
    // The key values: null for none, the single text for one, else the list of texts.
    QVariant GetLocateValues() const;

    QString Table() const { return m_table; }
    QString Name() const { return m_name; }
    const QStringList& PKName() const { return m_pkname; }
    const QStringList& PKValue() const { return m_pkvalue; }
    void SetPKValue(const QStringList& values) { m_pkvalue = values; }

private:
    QString m_table;
    QStringList m_pkname;
    QStringList m_pkvalue;
    QString m_name;
    bool m_cancel = false;
};

class TDSPKeyValueList {
public:
    // `atrans` reads the database's structure (the default transaction when nullptr).
    explicit TDSPKeyValueList(db::Transaction* atrans = nullptr);
    ~TDSPKeyValueList();

    // The entry of the table, compared exactly (callers pass upper-case names); nullptr when none.
    TDSPKeyValue* Get(const QString& item) const;
    // Remembers the data set's current row under its update table (upper-cased) / under `item`.
    void Add(const db::DataSet& dataSet);
    void Add(const QString& item, const db::DataSet& dataSet);
    // Remembers the values under `item`; a list of values also fills the entries of the tables
    // the key is built on (each takes the leading values it has key columns for).
    void Add(const QString& item, const QVariant& values);
    // Makes an entry with the cancel flag set when there is none.
    void Add(const QString& item);
    // Moves the data set to the remembered row of its update table / of `item` when relocation
    // is on; true when it moved there. The entry's cancel flag is set either way.
    bool Locate(db::DataSet& dataSet);
    bool Locate(const QString& item, db::DataSet& dataSet);
    void Remove(const QString& item);
    // Removes the entry and the entries of the tables its key is built on.
    void RemoveDependOn(const QString& item);

    int Count() const { return int(m_items.size()); }
    // Relocation switch: while off, Locate does nothing. Off after creation.
    bool isNeedLocate = false;

private:
    TDSPKeyValue& entry(const QString& item);
    QStringList hierarchy(const QString& item) const;

    QList<std::shared_ptr<TDSPKeyValue>> m_items;
    db::Transaction* m_trans;
};

// The program's list (made with the main window); nullptr when there is none.
TDSPKeyValueList* DSPKeyValueList();
// Makes the program's list (relocation off) and lets the record rules remember their choices in
// it; FreeDSPKeyValueList drops it.
TDSPKeyValueList* CreateDSPKeyValueList(db::Transaction* atrans = nullptr);
void FreeDSPKeyValueList();

} // namespace vc
