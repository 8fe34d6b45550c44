#include "verification/PostVerifier.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>

namespace vc {

TPostVerifier& postVerifier() {
    static TPostVerifier verifier = VerifyPostBasic;
    return verifier;
}

TPostVerifyResult VerifyPostBasic(db::Database& database, db::Transaction& tr, const QVariantMap& row,
                                  const QList<int>& ignore, TLevelValidation) {
    auto val = [&](const char* c) { return row.value(QString::fromLatin1(c)); };
    if (!val("REG_SHTAT_ID").isValid() || val("REG_SHTAT_ID").toInt() <= 0) {
        if (!ignore.contains(2))
            return {2, QCoreApplication::translate("TVerifyPost", "Не вибрано посаду штатного розпису.")};
        return {};
    }
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select s.dic_med_prac_id, p.dic_med_prac_id2 from reg_shtat s left join reg_kadr_pd p on "
                             "(p.dic_oblast_id = :wr and p.gruppa = :wg and p.territoriy = :wt and p.nom_ustan = :wn and "
                             "p.reg_kadr_pd_id = :w) where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t "
                             "and s.nom_ustan = :n and s.reg_shtat_id = :s"));
    const bool org = val("ORG_NOM_USTAN").isValid();
    q.setParam(QStringLiteral("r"), org ? val("ORG_DIC_OBLAST_ID") : val("DIC_OBLAST_ID"));
    q.setParam(QStringLiteral("g"), org ? val("ORG_GRUPPA") : val("GRUPPA"));
    q.setParam(QStringLiteral("t"), org ? val("ORG_TERRITORIY") : val("TERRITORIY"));
    q.setParam(QStringLiteral("n"), org ? val("ORG_NOM_USTAN") : val("NOM_USTAN"));
    q.setParam(QStringLiteral("s"), val("REG_SHTAT_ID"));
    q.setParam(QStringLiteral("wr"), val("DIC_OBLAST_ID"));
    q.setParam(QStringLiteral("wg"), val("GRUPPA"));
    q.setParam(QStringLiteral("wt"), val("TERRITORIY"));
    q.setParam(QStringLiteral("wn"), val("NOM_USTAN"));
    q.setParam(QStringLiteral("w"), val("REG_KADR_PD_ID"));
    q.execute();
    if (!q.next()) {
        if (!ignore.contains(2))
            return {2, QCoreApplication::translate("TVerifyPost", "Не вибрано посаду штатного розпису.")};
        return {};
    }
    const QVariant staffType = q.value(0), workerType = q.value(1);
    q.close();
    if (staffType.isValid() && workerType.isValid() && staffType.toInt() != workerType.toInt() && !ignore.contains(129))
        return {129, QCoreApplication::translate("TVerifyPost", "Тип мед.персоналу вказаний у паспортній частині не "
                                                                "відповідає типу мед.персоналу основної посади")};
    return {};
}

} // namespace vc
