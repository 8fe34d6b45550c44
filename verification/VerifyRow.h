#pragma once
// A row the register check read: its values by the statement's column positions, with the column
// names shared by every row of the statement (in upper case). A row answers by name as a map of
// its columns would: a value set under a name the statement has not got is kept beside the
// columns, and a name it has neither way reads as an invalid value.

#include "core/db/Forward.h"

#include <QLatin1String>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVariantMap>

#include <utility>
#include <vector>

namespace vc {

class TVerifyColumns {
public:
    // The names of a statement's columns (a name given twice stands for its last column).
    explicit TVerifyColumns(const QStringList& names);
    // The names of the current statement's columns, in upper case.
    static QSharedPointer<const TVerifyColumns> Of(const db::Query& q);
    int IndexOf(QLatin1String name) const;
    int IndexOf(QStringView name) const;
    const QStringList& Names() const { return m_names; }

private:
    template <typename Name>
    int find(Name name) const;
    QStringList m_names;
    std::vector<QByteArray> m_latin1;  // the names as bytes
    std::vector<int> m_slots;          // open addressing by the names' hash: column + 1, 0 when free
    quint32 m_mask = 0;
};

class TVerifyRow {
public:
    TVerifyRow() = default;
    TVerifyRow(QSharedPointer<const TVerifyColumns> columns, QList<QVariant> values)
        : m_columns(std::move(columns)), m_values(std::move(values)) {}
    // The current row of a statement (taken from it).
    static TVerifyRow Take(db::Query& q, const QSharedPointer<const TVerifyColumns>& columns);

    // The value under a name; null when the row has none.
    const QVariant* Find(QLatin1String name) const;
    const QVariant* Find(QStringView name) const;
    QVariant value(QLatin1String name) const {
        const QVariant* v = Find(name);
        return v ? *v : QVariant();
    }
    QVariant value(const QString& name) const {
        const QVariant* v = Find(QStringView(name));
        return v ? *v : QVariant();
    }
    bool contains(const QString& name) const { return Find(QStringView(name)) != nullptr; }
    bool isEmpty() const { return m_values.isEmpty() && m_extra.isEmpty(); }
    void insert(const QString& name, const QVariant& value);
    QVariantMap toMap() const;

private:
    template <typename Name>
    const QVariant* find(Name name) const;
    QSharedPointer<const TVerifyColumns> m_columns;
    QList<QVariant> m_values;
    QList<QPair<QString, QVariant>> m_extra;
};

} // namespace vc

Q_DECLARE_TYPEINFO(vc::TVerifyRow, Q_RELOCATABLE_TYPE);
