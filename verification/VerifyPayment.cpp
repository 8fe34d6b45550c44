#include "verification/VerifyPayment.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "verification/VerifyResult.h"
#include "verification/VerifyValues.h"

#include <QCoreApplication>
#include <QDate>

namespace vc {

namespace {

bool blankNumber(const QVariant& v) {
    return IsMissingValue(v) || v.toString().trimmed().isEmpty();
}

bool missingDate(const QVariant& v) {
    return IsMissingValue(v) || !v.toDate().isValid() || v.toDate() <= QDate(1899, 12, 30);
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
    BindRowParams(q, row,
                  {{"r", "DIC_OBLAST_ID"},
                   {"g", "GRUPPA"},
                   {"t", "TERRITORIY"},
                   {"n", "NOM_USTAN"},
                   {"w", "REG_KADR_PD_ID"},
                   {"kind", "DIC_OPL_ID"},
                   {"or", "ORG_DIC_OBLAST_ID"},
                   {"og", "ORG_GRUPPA"},
                   {"ot", "ORG_TERRITORIY"},
                   {"on", "ORG_NOM_USTAN"},
                   {"ow", "ORG_REG_KADR_PD_ID"},
                   {"post", "REG_KADR_RABOTA_ID"},
                   {"opl_from", "OPL_FROM"}});
    q.setParam(QStringLiteral("id"), IsMissingValue(v("REG_KADR_OPL_ID")) ? QVariant(-1) : v("REG_KADR_OPL_ID"));
    q.execute();
    const bool duplicate = q.next() && q.value(0).toInt() > 0;
    q.close();
    if (duplicate)
        return 180;
    const bool mayHaveNoSum = v("DIC_OPL_ID").toInt() == 102;
    if (IsMissingValue(v("PROCENT")))
        return 177;
    if (IsMissingValue(v("SUMMA")) && !mayHaveNoSum)
        return 176;
    if (qint64(NumberValue(v("SUMMA"))) == 0 && !mayHaveNoSum)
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
