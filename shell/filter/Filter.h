#pragma once
// A window's client-side filter: each search control of the window is bound to a field of an open
// data set; the filter turns what the controls hold into one expression (FilterExpression.h) and
// applies it to the data set without a new query.
//
// Controls recognised: date fields (TDateEdit), line edits, spin boxes, combo boxes; any other
// control yields no condition. A value typed with "%" or "_" makes a like-pattern of it.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace vc::db {
class DataSet;
}

namespace vc {

enum class TFilterItemType { fitDefault, fitInteger, fitString, fitEqualString, fitSql };

// One condition bound to one control (or, without a control, a fixed condition).
class TFilterItem {
public:
    TFilterItem(QObject* control, const QString& field, const QString& sql, const QString& operation,
                TFilterItemType type);
    void Reset(const QString& field, const QString& sql, const QString& operation, TFilterItemType type);

    // The item's condition, empty when its control holds no value.
    QString Sql() const;
    bool ThisControl(const QObject* control) const;

    // Whether the control holds a value, the value as written into the expression, and the
    // condition chosen from a combo box's list.
    bool HasValue() const;
    QString ValueText() const;
    QString ListEntry() const;

    QObject* control() const { return m_control; }
    QString field() const { return m_field; }
    QString sql() const { return m_sql; }
    QString operation() const { return m_operation; }
    TFilterItemType itemType() const { return m_type; }

private:
    QPointer<QObject> m_control;
    bool m_hadControl = false;
    QString m_field;
    QString m_sql;
    QString m_operation;
    TFilterItemType m_type;
};

class TFilter {
public:
    TFilter();
    ~TFilter();

    // Binds a control to a field; an empty operation is "=". Several items may test one field.
    void Add(QObject* control, const QString& field, const QString& sql = QString(),
             const QString& operation = QString(), TFilterItemType type = TFilterItemType::fitDefault);
    // Redefines the first item bound to the control (nullptr: the first item without control);
    // nothing when there is none.
    void Reset(QObject* control, const QString& field, const QString& sql = QString(),
               const QString& operation = QString(), TFilterItemType type = TFilterItemType::fitDefault);
    // The expression of every item that yields a condition: "((a = 1)) and ((b like 'x%'))";
    // empty when none does.
    QString Condition() const;
    // Applies the expression to the data set (an empty one lets every row through); true when
    // the data set is filtered afterwards. Nothing is reported: an expression the data set
    // cannot evaluate gives false.
    bool SetFilter(db::DataSet& ds) const;

    const QList<std::shared_ptr<TFilterItem>>& Items() const { return m_items; }

private:
    QList<std::shared_ptr<TFilterItem>> m_items;
};

} // namespace vc
