#pragma once
// A key as the stored-row writes name a row (core/db/StoredRow.h): the four institution columns
// of the row's table, then the columns of the row's own key (upper case).
#include "core/db/StoredRow.h"
#include "core/keys/Keys.h"

#include <QString>
#include <QVariantMap>

namespace vc {

// The row of `table` of institution `k` whose own key columns hold `own`.
inline db::StoredRowKey InstitutionRowKey(const QString& table, const TInstitutionKey& k, const QVariantMap& own = {})
{
    db::StoredRowKey row{table, own};
    row.key.insert(QStringLiteral("DIC_OBLAST_ID"), k.Region);
    row.key.insert(QStringLiteral("GRUPPA"), k.Group);
    row.key.insert(QStringLiteral("TERRITORIY"), k.Territory);
    row.key.insert(QStringLiteral("NOM_USTAN"), k.Institution);
    return row;
}

// `own` with the columns of `more` added: the key of an owner's row, then the row's own.
inline QVariantMap WithKeyColumns(QVariantMap own, const QVariantMap& more)
{
    own.insert(more);
    return own;
}

// The same of a worker's rows: the worker's number under REG_KADR_PD_ID.
inline db::StoredRowKey WorkerRowKey(const QString& table, const TWorkerKey& w, const QVariantMap& own = {})
{
    return InstitutionRowKey(table, w.Institution,
                             WithKeyColumns(own, {{QStringLiteral("REG_KADR_PD_ID"), w.Worker}}));
}

// The same of a staff row's rows: the row's number under REG_SHTAT_ID.
inline db::StoredRowKey StaffRowKey(const QString& table, const TStaffKey& s, const QVariantMap& own = {})
{
    return InstitutionRowKey(table, s.Institution,
                             WithKeyColumns(own, {{QStringLiteral("REG_SHTAT_ID"), s.Staff}}));
}

// The same of a post's rows: the worker's rows, the post's number under REG_KADR_RABOTA_ID.
inline db::StoredRowKey PostRowKey(const QString& table, const TPostKey& p, const QVariantMap& own = {})
{
    return WorkerRowKey(table, p.Worker,
                        WithKeyColumns(own, {{QStringLiteral("REG_KADR_RABOTA_ID"), p.Post}}));
}

// The same of an order's rows: the order's registry under DIC_GR_NAKAZ_ID, its number under
// REG_NAKAZ_ID.
inline db::StoredRowKey OrderRowKey(const QString& table, const TOrderKey& o, const QVariantMap& own = {})
{
    return InstitutionRowKey(
        table, o.Institution,
        WithKeyColumns(own, {{QStringLiteral("DIC_GR_NAKAZ_ID"), o.Group},
                             {QStringLiteral("REG_NAKAZ_ID"), o.Order}}));
}

} // namespace vc
