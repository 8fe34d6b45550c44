#include "institutions/podrazd/SubdivisionUtil.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/Institution.h"
#include "core/state/RegisterState.h"
#include "core/keys/SelectionLists.h"

#include <memory>

namespace vc {

QString TSubdivisionUtil::GetCondition(const TSubdivisionKey& akey, const QString& aprefix, const QString& apostfix,
                                       bool aexistsvalue) {
    const QString institution = TInstitutionUtil::GetCondition(akey.Institution, aprefix, apostfix, aexistsvalue);
    if (aexistsvalue && akey.Subdivision < 0)
        return institution;
    return institution + QStringLiteral(" and ") + aprefix + QStringLiteral("dic_podrazd_id") + apostfix +
           QStringLiteral(" = ") + QString::number(akey.Subdivision);
}

bool TSubdivisionUtil::SetKeyParams(db::Query& aquery, const TSubdivisionKey& akey) {
    if (!TInstitutionUtil::SetKeyParams(aquery, akey.Institution))
        return false;
    if (!aquery.hasParam(QStringLiteral("dic_podrazd_id")))
        return false;
    aquery.setParam(QStringLiteral("dic_podrazd_id"), akey.Subdivision);
    return true;
}

TSubdivisionKey TSubdivisionUtil::GetSubdivisionKey(const db::DataSet* ads) {
    TSubdivisionKey key;
    key.Institution = TInstitutionUtil::GetInstitutionKey(ads);
    if (ads && ads->isOpen() && ads->recordCount() > 0) {
        try {
            key.Subdivision = ads->value(QStringLiteral("DIC_PODRAZD_ID")).toInt();
        } catch (const db::DbError&) {
            key.Subdivision = 0;
        }
    }
    return key;
}

bool TSubdivisionUtil::Locate(db::DataSet& ads, const TSubdivisionKey& akey) {
    return ads.locate(QStringList{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                                  QStringLiteral("NOM_USTAN"), QStringLiteral("DIC_PODRAZD_ID")},
                      QVariantList{akey.Institution.Region, akey.Institution.Group, akey.Institution.Territory,
                                   akey.Institution.Institution, akey.Subdivision});
}

const QString& TSubdivisionUtil::keyWhere() {
    static const QString where = QStringLiteral(
        " where p.dic_oblast_id = :dic_oblast_id and p.gruppa = :gruppa and p.territoriy = :territoriy and "
        "p.nom_ustan = :nom_ustan ");
    return where;
}

QString TSubdivisionUtil::GetName(db::Database& database, const TSubdivisionKey& akey) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select p.nazva from dic_podrazd p") + keyWhere() +
              QStringLiteral(" and p.dic_podrazd_id = :dic_podrazd_id"));
    SetKeyParams(q, akey);
    q.execute();
    const QString name = q.next() ? q.asString(QStringLiteral("NAZVA")) : QString();
    q.close();
    tr.commit();
    return name;
}

int FindOwnerIndex(const QStringList& codesInOrder, const QString& own) {
    for (int i = 0; i < codesInOrder.size(); ++i) {
        const QString& r = codesInOrder.at(i);
        if (!r.isEmpty() && r != own && own.startsWith(r))
            return i;
    }
    return -1;
}

QString TSubdivisionUtil::GetOwnerSubdivision(db::Database& database, const TSubdivisionKey& akey, bool aseparated) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select p.prioritet from dic_podrazd p") + keyWhere() +
              QStringLiteral(" and p.dic_podrazd_id = :dic_podrazd_id"));
    SetKeyParams(q, akey);
    q.execute();
    if (!q.next())
        return {};
    const QString own = q.asString(QStringLiteral("PRIORITET"));
    q.close();
    q.prepare(QStringLiteral("select p.nazva, p.prioritet from dic_podrazd p") + keyWhere() +
              (aseparated ? QStringLiteral(" and p.SEPARATE = 1 ") : QString()) + QStringLiteral(" order by p.prioritet"));
    TInstitutionUtil::SetKeyParams(q, akey.Institution);
    q.execute();
    QStringList codes, names;
    while (q.next()) {
        codes << q.asString(QStringLiteral("PRIORITET"));
        names << q.asString(QStringLiteral("NAZVA"));
    }
    q.close();
    tr.commit();
    const int i = FindOwnerIndex(codes, own);
    return i < 0 ? QString() : names.at(i);
}

} // namespace vc
