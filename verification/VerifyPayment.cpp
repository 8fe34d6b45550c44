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
    // a fault the user may pass over: whether he goes on
    const auto goesOn = [&](const char* question) { return ask && ask(QCoreApplication::translate("TVerifyPayment", question)); };
    if (!missingDate(v("OPL_TO")) && (missingDate(v("NAKAZ_DATA0")) || blankNumber(v("NAKAZ_NOM0"))) &&
        !goesOn(QT_TRANSLATE_NOOP("TVerifyPayment", "Не заповнена дата або номер наказу (зняття).\r\nПродовжити? ")))
        return 179;
    // the appointing order, then the removing one: a date without its number, a number without its date
    static const struct {
        const char *date, *number;
        int noNumber;
        const char* askNumber;
        int noDate;
        const char* askDate;
    } orders[] = {
        {"NAKAZ_DATA", "NAKAZ_NOM", 172,
         QT_TRANSLATE_NOOP("TVerifyPayment", "Не заповнений номер наказу (призначення).\r\nПродовжити? "), 173,
         QT_TRANSLATE_NOOP("TVerifyPayment", "Не заповнена дата наказу (призначення).\r\nПродовжити? ")},
        {"NAKAZ_DATA0", "NAKAZ_NOM0", 174,
         QT_TRANSLATE_NOOP("TVerifyPayment", "Не заповнений номер наказу (зняття).\r\nПродовжити? "), 175,
         QT_TRANSLATE_NOOP("TVerifyPayment", "Не заповнена дата наказу (зняття).\r\nПродовжити? ")},
    };
    for (const auto& o : orders) {
        if (!missingDate(v(o.date)) && blankNumber(v(o.number)) && !goesOn(o.askNumber))
            return o.noNumber;
        if (!blankNumber(v(o.number)) && missingDate(v(o.date)) && !goesOn(o.askDate))
            return o.noDate;
    }
    return 0;
}

QString TVerifyPayment::ErrorMessage(int code) { return code > 0 ? GetVerifyErrorText(code) : QString(); }

} // namespace vc
