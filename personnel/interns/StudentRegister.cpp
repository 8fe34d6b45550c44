#include "personnel/interns/StudentRegister.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/objects/WorkerSql.h"

#include <QCoreApplication>

namespace vc::personnel {

namespace {

const char* kBase =
    "select reg_intern.*, dic_dolgnost.nazva postname,"
    " case when reg_ustan.nom_ustan is null then reg_intern.in_nazva else reg_ustan.povna_nazva end institutionname,"
    " case when reg_ustan.nom_ustan is null then 'ні' else 'так' end ustanexists"
    " from reg_intern left join dic_dolgnost on (reg_intern.k4_prof = dic_dolgnost.k4_prof)"
    " left join reg_ustan on (reg_intern.in_dic_oblast_id = reg_ustan.dic_oblast_id and reg_intern.in_gruppa = reg_ustan.gruppa"
    " and reg_intern.in_territoriy = reg_ustan.territoriy and reg_intern.in_nom_ustan = reg_ustan.nom_ustan)";

QString StartsWith(const QString& column, const QString& param)
{
    return QStringLiteral("(upper(%1 COLLATE WIN1251_UA) like upper(cast(:%2 as varchar(8191) character set WIN1251) COLLATE WIN1251_UA))").arg(column, param);
}

} // namespace

TStudentStatement StudentListStatement(const TStudentFilter& f)
{
    TStudentStatement st;
    QStringList where;
    const std::pair<int, const char*> parts[] = {{f.Region, "dic_oblast_id"}, {f.Group, "gruppa"},
                                                 {f.Territory, "territoriy"}, {f.Institution, "nom_ustan"}};
    for (const auto& [value, column] : parts) {
        if (value < 0)
            break; // only the known leading parts
        const QString c = QString::fromLatin1(column);
        where << QStringLiteral("reg_intern.%1 = :tree_%1").arg(c);
        st.Params.insert(QStringLiteral("tree_") + c, value);
    }
    const auto text = [&](const QString& value, const QString& column, const QString& param) {
        if (value.trimmed().isEmpty())
            return;
        where << StartsWith(column, param);
        st.Params.insert(param, value.trimmed() + QLatin1Char('%'));
    };
    text(f.Name, QStringLiteral("reg_intern.prizvische"), QStringLiteral("name"));
    text(f.InstitutionName, QStringLiteral("reg_ustan.povna_nazva"), QStringLiteral("ustan"));
    text(f.PostName, QStringLiteral("dic_dolgnost.nazva"), QStringLiteral("post"));
    text(f.Sex, QStringLiteral("reg_intern.sex"), QStringLiteral("sex"));
    bool yearOk = false;
    const int year = f.OutYear.trimmed().toInt(&yearOk);
    if (yearOk) {
        where << QStringLiteral("(reg_intern.outyear = :outyear)");
        st.Params.insert(QStringLiteral("outyear"), year);
    }
    if (f.Distribution == TStudentFilter::Yes)
        where << QStringLiteral("(reg_intern.in_nazva is not null or reg_ustan.povna_nazva is not null)");
    else if (f.Distribution == TStudentFilter::No)
        where << QStringLiteral("(reg_intern.in_nazva is null and reg_ustan.povna_nazva is null)");
    st.Sql = QString::fromUtf8(kBase);
    if (!where.isEmpty())
        st.Sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    st.Sql += QStringLiteral(" order by reg_intern.outyear desc, reg_intern.prizvische");
    return st;
}

const QStringList& StudentColumns()
{
    static const QStringList columns = {"PRIZVISCHE", "IMYA", "POBATKOVI", "K4_PROF", "SEX", "NARODG_DATE", "OUTYEAR",
                                        "IN_DIC_OBLAST_ID", "IN_GRUPPA", "IN_TERRITORIY", "IN_NOM_USTAN", "IDCODE"};
    return columns;
}

int StoreStudent(db::Database& database, const QVariantMap& row, bool inserting)
{
    TInstitutionKey owner;
    owner.Region = row.value("DIC_OBLAST_ID").toInt();
    owner.Group = row.value("GRUPPA").toInt();
    owner.Territory = row.value("TERRITORIY").toInt();
    owner.Institution = row.value("NOM_USTAN", -1).toInt();
    if (owner.IsEmpty())
        throw db::DbError(QCoreApplication::translate("vc::personnel::TStudentRegister", "Не вибрано заклад, до якого належить студент"));
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        int id = row.value("REG_INTERN_ID").toInt();
        if (inserting) {
            db::Query next(database, tr);
            next.prepare(QStringLiteral("select coalesce(max(reg_intern_id), 0) + 1 from reg_intern where dic_oblast_id = :dic_oblast_id"
                                        " and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan"));
            BindInstitution(next, owner);
            id = next.scalar().toInt();
        }
        QStringList sets, names, params;
        for (const QString& c : StudentColumns()) {
            sets << c + QStringLiteral(" = :") + c;
            names << c;
            params << QStringLiteral(":") + c;
        }
        db::Query q(database, tr);
        if (inserting)
            q.prepare(QStringLiteral("insert into reg_intern (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_intern_id, %1)"
                                     " values (:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :reg_intern_id, %2)")
                          .arg(names.join(", "), params.join(", ")));
        else
            q.prepare(QStringLiteral("update reg_intern set %1 where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa"
                                     " and territoriy = :territoriy and nom_ustan = :nom_ustan and reg_intern_id = :reg_intern_id")
                          .arg(sets.join(", ")));
        BindInstitution(q, owner);
        q.setParam(QStringLiteral("reg_intern_id"), id);
        for (const QString& c : StudentColumns()) {
            const QVariant v = row.value(c);
            const bool blank = !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
            q.setParam(c, blank ? QVariant() : v);
        }
        q.execute();
        return id;
    });
}

void DeleteStudent(db::Database& database, const TInstitutionKey& owner, int studentId)
{
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("delete from reg_intern where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa"
                                 " and territoriy = :territoriy and nom_ustan = :nom_ustan and reg_intern_id = :id"));
        BindInstitution(q, owner);
        q.setParam(QStringLiteral("id"), studentId);
        q.execute();
    });
}

} // namespace vc::personnel
