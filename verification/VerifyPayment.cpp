#include "verification/VerifyPayment.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "verification/VerifyResult.h"

#include <QCoreApplication>
#include <QDate>

namespace vc {

namespace {

bool missingValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool blankNumber(const QVariant& v) { return missingValue(v) || v.toString().trimmed().isEmpty(); }

bool missingDate(const QVariant& v) {
    return missingValue(v) || !v.toDate().isValid() || v.toDate() <= QDate(1899, 12, 30);
}

double amount(const QVariant& v) {
    if (missingValue(v))
        return 0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

} // namespace

int TVerifyPayment::Validate(db::Database& database, db::Transaction& tr, const QVariantMap& row, const Question& ask) {
    auto v = [&](const char* c) { return row.value(QString::fromLatin1(c)); };
    // another record of the same kind on the same post still running at the new one's start
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral(
        "select first 1 reg_kadr_opl_id from reg_kadr_opl where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
        "nom_ustan = :n and reg_kadr_pd_id = :w and dic_opl_id = :kind and org_dic_oblast_id = :or and org_gruppa = :og and "
        "org_territoriy = :ot and org_nom_ustan = :on and org_reg_kadr_pd_id = :ow and reg_kadr_rabota_id = :post and "
        "reg_kadr_opl_id <> :id and (opl_to is null or opl_to >= :opl_from)"));
    q.setParam(QStringLiteral("r"), v("DIC_OBLAST_ID"));
    q.setParam(QStringLiteral("g"), v("GRUPPA"));
    q.setParam(QStringLiteral("t"), v("TERRITORIY"));
    q.setParam(QStringLiteral("n"), v("NOM_USTAN"));
    q.setParam(QStringLiteral("w"), v("REG_KADR_PD_ID"));
    q.setParam(QStringLiteral("kind"), v("DIC_OPL_ID"));
    q.setParam(QStringLiteral("or"), v("ORG_DIC_OBLAST_ID"));
    q.setParam(QStringLiteral("og"), v("ORG_GRUPPA"));
    q.setParam(QStringLiteral("ot"), v("ORG_TERRITORIY"));
    q.setParam(QStringLiteral("on"), v("ORG_NOM_USTAN"));
    q.setParam(QStringLiteral("ow"), v("ORG_REG_KADR_PD_ID"));
    q.setParam(QStringLiteral("post"), v("REG_KADR_RABOTA_ID"));
    q.setParam(QStringLiteral("id"), missingValue(v("REG_KADR_OPL_ID")) ? QVariant(-1) : v("REG_KADR_OPL_ID"));
    q.setParam(QStringLiteral("opl_from"), v("OPL_FROM"));
    q.execute();
    const bool duplicate = q.next() && q.value(0).toInt() > 0;
    q.close();
    if (duplicate)
        return 180;
    const bool mayHaveNoSum = v("DIC_OPL_ID").toInt() == 102;
    if (missingValue(v("PROCENT")))
        return 177;
    if (missingValue(v("SUMMA")) && !mayHaveNoSum)
        return 176;
    if (qint64(amount(v("SUMMA"))) == 0 && !mayHaveNoSum)
        return 178;
    if (!missingDate(v("OPL_TO")) && (missingDate(v("NAKAZ_DATA0")) || blankNumber(v("NAKAZ_NOM0"))) &&
        !(ask && ask(QCoreApplication::translate("TVerifyPayment", "Не заповнена дата або номер наказу (зняття).\r\nПродовжити? "))))
        return 179;
    if (!missingDate(v("NAKAZ_DATA")) && blankNumber(v("NAKAZ_NOM")) &&
        !(ask && ask(QCoreApplication::translate("TVerifyPayment", "Не заповнений номер наказу (призначення).\r\nПродовжити? "))))
        return 172;
    if (!blankNumber(v("NAKAZ_NOM")) && missingDate(v("NAKAZ_DATA")) &&
        !(ask && ask(QCoreApplication::translate("TVerifyPayment", "Не заповнена дата наказу (призначення).\r\nПродовжити? "))))
        return 173;
    if (!missingDate(v("NAKAZ_DATA0")) && blankNumber(v("NAKAZ_NOM0")) &&
        !(ask && ask(QCoreApplication::translate("TVerifyPayment", "Не заповнений номер наказу (зняття).\r\nПродовжити? "))))
        return 174;
    if (!blankNumber(v("NAKAZ_NOM0")) && missingDate(v("NAKAZ_DATA0")) &&
        !(ask && ask(QCoreApplication::translate("TVerifyPayment", "Не заповнена дата наказу (зняття).\r\nПродовжити? "))))
        return 175;
    return 0;
}

QString TVerifyPayment::ErrorMessage(int code) { return code > 0 ? GetVerifyErrorText(code) : QString(); }

} // namespace vc
