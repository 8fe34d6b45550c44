#pragma once
#include "core/db/Forward.h"
#include "core/keys/KeyRef.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace vc {

enum class TObjectState { soNone, soLoaded, soChanged, soLoadData, soCreate };

// The kinds of save that descendants offer.
enum class TStoreOperation { opEdit, opStore, opStoreCommit, opNew };

// A business object identified by a composite key: it loads itself from the database or from the
// current row of a data set and writes itself back into a data set row. The class-level helpers
// run one-value lookups on pooled queries (TCommonDataUtil) and never raise.
class TCustomObject {
public:
    explicit TCustomObject(TCustomObject* aparent = nullptr);
    virtual ~TCustomObject();
    TCustomObject(const TCustomObject&) = delete;
    TCustomObject& operator=(const TCustomObject&) = delete;

    TObjectState State() const { return FState; }
    TCustomObject* Parent() const { return FParent; }

    // True when both a data set and a key are given; descendants call it first, then fill the key
    // from the row's key columns (each with its own key type).
    static bool GetKey(const db::DataSet* ads, KeyRef akey);

    // True when a key is given; descendants call it first, then read their row by the key in
    // atrans (the default transaction when nullptr), set soLoaded and answer whether it was found.
    virtual bool Load(KeyRef akey, bool aextended = false, db::Transaction* atrans = nullptr);
    // True when a data set is given; descendants read the current row and set soLoadData.
    virtual bool LoadData(db::DataSet* ads);
    // True when a data set is given; descendants write themselves into its current row.
    virtual bool SetDataSet(db::DataSet* ads);
    // The condition selecting the object's own row, each column written prefix + name + postfix;
    // empty here.
    virtual QString SQLCondition(const QString& aprefix = QString(), const QString& apostfix = QString()) const;
    QString SQLConditionWithTable(const QString& atable, const QString& apostfix = QString()) const;

    bool IsParent(const TCustomObject* aparent) const { return aparent && aparent == FParent; }
    bool IsParentObject(const void* aparent) const { return aparent && aparent == FParent; }

    // --- class-level helpers -------------------------------------------------------------
    // A new write transaction on the main connection; the caller owns it.
    static std::unique_ptr<db::Transaction> CreateTransaction();

    // A new data set on atrans (the default transaction when nullptr); the caller owns it.
    static std::unique_ptr<db::DataSet> CreateDataset(db::Transaction* atrans = nullptr);

    // A query from the program's pool on atrans (default transaction when nullptr) / give it back.
    static db::Query* GetQuery(db::Transaction* atrans = nullptr);
    static void Release(db::Query* aquery);

    // Gives back a query still held in aquery, borrows a new one into it, runs asql with the
    // bound params and moves to the first row: true when there is one. Never raises (false on
    // any error); the query stays borrowed in aquery for the caller to release either way.
    static bool OpenQuery(const QString& asql, db::Query*& aquery, db::Transaction* atrans = nullptr);
    static bool OpenQuery(const QString& asql, db::Query*& aquery, const QVariantMap& params,
                          db::Transaction* atrans = nullptr);

    // The value of column afieldname in the first row of asql (bound params), run on a pooled
    // query in atrans (the default transaction when nullptr; left open). Null when there is no
    // row, no such column, or anything fails; never raises. A failure is logged.
    static QVariant GetValue(const QString& afieldname, const QString& asql, db::Transaction* atrans = nullptr);
    static QVariant GetValue(const QString& afieldname, const QString& asql, const QVariantMap& params,
                             db::Transaction* atrans = nullptr);

    // A null value gives 0, 0.0, the null date and the empty text; other values are converted
    // (a value that does not convert gives the same).
    static int IntValue(const QVariant& value);
    static double FloatValue(const QVariant& value);
    static QDate DateValue(const QVariant& value);
    static QString StrValue(const QVariant& value);
    static int IntValue(const QString& afieldname, const QString& asql, const QVariantMap& params = {},
                        db::Transaction* atrans = nullptr);
    static double FloatValue(const QString& afieldname, const QString& asql, const QVariantMap& params = {},
                             db::Transaction* atrans = nullptr);
    static QDate DateValue(const QString& afieldname, const QString& asql, const QVariantMap& params = {},
                           db::Transaction* atrans = nullptr);
    static QString StrValue(const QString& afieldname, const QString& asql, const QVariantMap& params = {},
                            db::Transaction* atrans = nullptr);

    // Null when value <= limit, else the value: optional parameters where 0 or -1 means none.
    static QVariant IntOrNull(int value, int limit);
    static QVariant FloatOrNull(double value, int limit);

    // Sets each named parameter of the query (raises DbError for a name the statement lacks).
    static void BindParams(db::Query& aquery, const QVariantMap& params);

    // Writes a failure that a helper swallows to the program log: the engine's text and the
    // statement with its literals blanked (never the values of its parameters).
    static void logFailure(const QString& where, const db::Query* aquery, const std::exception& e);

protected:
    TCustomObject* FParent;
    TObjectState FState = TObjectState::soNone;
};

} // namespace vc
