#pragma once
// Condition trees: the filter of a configured report. Field conditions (column, value,
// comparison) are combined by "and", "or" and "not" groups; an item "sql" is a raw fragment of
// the stored configuration, an item "index" stands for the configuration's condition of that
// number, and an item whose name holds ":" is a named query parameter, not a condition.
//
// The tree renders as an SQL condition in two ways: Text() with the values written as literals
// (numbers with ".", texts quoted, dates as 'dd.mm.yyyy'), for showing; Sql(params) with every
// value as a bound parameter, which is how the engine runs it.

#include "reports/engine/JsonData.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace vc::reports {

enum class TConditionRelation { crAnd = 0, crOr = 1, crNot = 2 };
QString RelationName(TConditionRelation r);

// The SQL text of the configuration's condition number `index` (empty when there is none).
using TOnCondition = std::function<QString(int index)>;

// The values of one statement's conditions, bound by the names Add gives them.
class TSqlParams {
public:
    // A new parameter holding `value`; returns its placeholder (":VC_P<n>").
    QString Add(const QVariant& value);
    const QVariantMap& Values() const { return m_values; }
    void Clear() { m_values.clear(); }

private:
    QVariantMap m_values;
    int m_next = 1;
};

class TConditionItems;

class TConditionItem {
public:
    virtual ~TConditionItem() = default;
    TConditionItems* Owner() const { return m_owner; }
    // The item's SQL text; with `params` its values are bound there instead of written.
    virtual QString Text(TSqlParams* params = nullptr) const = 0;

protected:
    friend class TConditionItems;
    TConditionItems* m_owner = nullptr;
};

class TConditionFieldItem : public TConditionItem {
public:
    // "t.f" gives table t and field f (split at the first dot); "f" a field without a table.
    TConditionFieldItem(const QString& field, const QVariant& value);
    QString FieldName() const { return m_field; }
    void SetFieldName(const QString& f) { m_field = f; }
    QString TableName() const { return m_table; }
    void SetTableName(const QString& t) { m_table = t; }
    QVariant Value() const { return m_value; }
    void SetValue(const QVariant& v) { m_value = v; }
    // The comparison: empty means "=".
    QString RelationOperator() const { return m_operator; }
    void SetRelationOperator(const QString& op) { m_operator = op; }
    void SetOnCondition(const TOnCondition& h) { m_onCondition = h; }

    QString TableFieldName() const;
    bool IsParams() const { return m_field.contains(QLatin1Char(':')); }
    void Assign(const TConditionFieldItem& other);
    QString Text(TSqlParams* params = nullptr) const override;

private:
    QString m_field, m_table;
    QVariant m_value;
    QString m_operator;
    TOnCondition m_onCondition;
};

class TConditionItems : public TConditionItem {
public:
    explicit TConditionItems(TConditionRelation relation = TConditionRelation::crAnd) : m_relation(relation) {}
    int Count() const { return int(m_items.size()); }
    TConditionRelation Relation() const { return m_relation; }
    QString RelationName() const { return reports::RelationName(m_relation); }
    // Sets the handler here and on every item and group below.
    void SetOnCondition(const TOnCondition& h);
    QString Ignore() const { return m_ignore; }
    void SetIgnore(const QString& name) { m_ignore = name; }

    TConditionFieldItem* Append(const QString& field, const QVariant& value);
    TConditionItems* Append(TConditionRelation relation);
    void Clear() { m_items.clear(); }
    // The child at a position (std::out_of_range outside the list).
    TConditionItem* GetCondition(int index) const;
    // The first direct field item named `name` (table.field, any letter case).
    TConditionFieldItem* FindField(const QString& name) const;
    QVariant GetValue(const QString& name) const;
    void SetValue(const QString& name, const QVariant& value);
    void Assign(const TConditionItems& other);
    QString Text(TSqlParams* params = nullptr) const override;

private:
    friend class TConditions;
    std::vector<std::unique_ptr<TConditionItem>> m_items;
    TConditionRelation m_relation;
    QString m_ignore;
    TOnCondition m_onCondition;
};

class TConditions {
public:
    TConditions() = default;
    TConditions(const TConditions&) = delete;
    TConditions& operator=(const TConditions&) = delete;

    TConditionItems& Conditions() { return m_root; }
    const TConditionItems& Conditions() const { return m_root; }
    QString Text() const { return m_root.Text(); }
    // The text with its values bound in `params`.
    QString Sql(TSqlParams& params) const { return m_root.Text(&params); }
    // A top-level item of exactly this name is left out of the text while set.
    QString Ignore() const { return m_root.Ignore(); }
    void SetIgnore(const QString& name) { m_root.SetIgnore(name); }
    void SetOnCondition(const TOnCondition& h) { m_root.SetOnCondition(h); }

    TConditionFieldItem* Append(const QString& field, const QVariant& value) { return m_root.Append(field, value); }
    // Appends to `owner` when it is a group, to the root when it is null, to the group holding
    // it when it is a field item (nullptr when it has none).
    TConditionFieldItem* Append(TConditionItem* owner, const QString& field, const QVariant& value);
    void Assign(const TConditions& other) { m_root.Assign(other.m_root); }
    void Clear() { m_root.Clear(); }
    QVariant GetValue(const QString& name) const { return m_root.GetValue(name); }
    void SetValue(const QString& name, const QVariant& value) { m_root.SetValue(name, value); }
    // The root's parameter item of that name (with its colon: ":date"), or nullptr.
    TConditionFieldItem* GetParams(const QString& name) const;
    // The parameters of the root as name (without the colon) -> value.
    QVariantMap ParamValues() const;
    // The values given anywhere in the tree for `field`, as texts, empty ones left out, joined
    // by ",".
    QString AllValues(const QString& field) const;

    // The JSON form: {"operation": "and"|"or"|"not", "values": [{"t.f": value}, {group}...]}.
    // A malformed element raises TJsonError; what was read before it stays.
    void SetConditions(const TDataItem* data);
    std::unique_ptr<TDataObjectItem> DataConditions() const;

private:
    TConditionItems m_root{TConditionRelation::crAnd};
};

// Writes a value as an SQL literal: numbers with ".", a date as 'dd.mm.yyyy', anything else as
// quoted text (apostrophes doubled); null and empty give ''.
QString SqlLiteral(const QVariant& value);

} // namespace vc::reports
