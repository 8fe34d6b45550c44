#pragma once
#include "core/db/Forward.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace vc {

// A business object that owns one query and works in a transaction of its own (made on the main
// connection when none is given) or in one lent by its caller. An object with its own transaction
// commits its own writes; one that was given a transaction leaves the commit to the caller.
class TParentObject {
public:
    // _par: the owning object (any object, not owned); pTransaction: the transaction to work in,
    // or nullptr to make one of its own on the main connection.
    explicit TParentObject(const void* _par = nullptr, db::Transaction* pTransaction = nullptr);
    // Destroys the query; a transaction of its own is rolled back when still active and
    // destroyed.
    virtual ~TParentObject();
    TParentObject(const TParentObject&) = delete;
    TParentObject& operator=(const TParentObject&) = delete;

    bool IsParent(const void* _par) const { return _par == _parent; }

    bool Loaded() const { return _loaded; }
    bool Edited() const { return _edited; }
    bool Saved() const { return _saved; }
    void SetSaved(bool v) { _saved = v; }

    db::Transaction& Transaction() const { return *_transaction; }
    db::Query& Query() const { return *_query; }
    bool LocalTransaction() const { return _localtransaction; }

protected:
    static QVariant IntToVar(int value);          // null for -1
    static int VarToInt(const QVariant& value);   // -1 for null or a value that does not convert
    static QVariant EmptyToNull(const QVariant& value); // null for "" or the null date

    // Closes ads, makes asql (with bound params) its select and opens it; true when it has a row.
    static bool OpenDataSet(db::DataSet* ads, const QString& asql, const QVariantMap& params = {});

    // Runs asql (with bound params) on the object's own query, closed before and after, and
    // gives the value of afieldname in the first row; null when there is no row, afieldname is
    // empty or anything fails.
    QVariant GetSingleValue(const QString& afieldname, const QString& asql, const QVariantMap& params = {});

    // Passes a value being set after loading: the first change clears Loaded and sets Edited
    // (which stays set until the descendant saves). Returns anew.
    template <class T>
    T TrackValue(const T& aold, const T& anew) {
        if (_loaded && !(aold == anew)) {
            _edited = true;
            _loaded = false;
        }
        return anew;
    }

    const void* _parent;
    bool _localtransaction = false;
    db::Transaction* _ltransaction = nullptr; // spare slot: nothing here swaps transactions
    std::unique_ptr<db::Transaction> _ownTransaction;
    std::unique_ptr<db::Query> _query;
    db::Transaction* _transaction;
    bool _loaded = false;
    bool _edited = false;
    bool _saved = false;
};

} // namespace vc
