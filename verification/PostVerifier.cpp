#include "verification/PostVerifier.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/Settings.h"
#include "verification/VerifyResult.h"
#include "verification/VerifyValues.h"

#include <QDate>
#include <cmath>

#include <QCoreApplication>

namespace vc {

namespace {

// The staff row a post takes, as :r :g :t :n and :s: in the institution the ORG_ columns name
// when `org`, else in the post's own.
void bindStaffRow(db::Query& q, const QVariantMap& row, bool org) {
    if (org)
        BindRowParams(q, row, {{"r", "ORG_DIC_OBLAST_ID"}, {"g", "ORG_GRUPPA"}, {"t", "ORG_TERRITORIY"}, {"n", "ORG_NOM_USTAN"}});
    else
        BindRowParams(q, row, {{"r", "DIC_OBLAST_ID"}, {"g", "GRUPPA"}, {"t", "TERRITORIY"}, {"n", "NOM_USTAN"}});
    BindRowParams(q, row, {{"s", "REG_SHTAT_ID"}});
}

} // namespace

TPostVerifier& postVerifier() {
    static TPostVerifier verifier = VerifyPost;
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
    const bool org = !IsMissingValue(val("ORG_NOM_USTAN"));
    bindStaffRow(q, row, org);
    BindRowParams(
        q, row, {{"wr", "DIC_OBLAST_ID"}, {"wg", "GRUPPA"}, {"wt", "TERRITORIY"}, {"wn", "NOM_USTAN"}, {"w", "REG_KADR_PD_ID"}});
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

namespace {

qint64 hundredths(double v) { return qint64(std::llround(v * 100.0)); }

QString rateWords(double v) { return QString::number(double(hundredths(v)) / 100.0, 'g', 12); }

QDate postDate(const QVariant& v) {
    if (IsMissingValue(v))
        return {};
    const QDate d = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

} // namespace

TPostVerifyResult VerifyPost(db::Database& database, db::Transaction& tr, const QVariantMap& row, const QList<int>& ignore,
                             TLevelValidation level) {
    auto val = [&](const char* c) { return row.value(QString::fromLatin1(c)); };
    auto result = [](int code, const QString& text = {}) {
        return TPostVerifyResult{code, text.isEmpty() ? GetVerifyErrorText(code) : text};
    };
    const int state = val("STAN_ZAPISI").toInt();
    const QString term = val("POSTIYNO").toString().trimmed();
    const QDate on = postDate(val("PRIYIOM_DATE_ON")), off = postDate(val("PRIYIOM_DATE_OFF")), until = postDate(val("TEMP_DATE"));
    // the dates
    int dates = 0;
    if (state == 2)
        dates = !off.isValid() ? 67 : (on.isValid() && off < on ? 68 : 0);
    else if ((term == QStringLiteral("контракт") || term == QStringLiteral("тимчасово")) && until.isValid() && on.isValid() &&
             until < on)
        dates = term == QStringLiteral("контракт") ? 133 : 132;
    if (dates && !ignore.contains(dates))
        return result(dates);
    // the staff position
    const TPostVerifyResult basic = VerifyPostBasic(database, tr, row, {}, level);
    if (basic.code == 2)
        return ignore.contains(2) ? TPostVerifyResult{} : basic;
    tr.startIfNeeded();
    const bool org = !IsMissingValue(val("ORG_NOM_USTAN"));
    QVariantMap worker{
        {QStringLiteral("r"), val("DIC_OBLAST_ID")},
        {QStringLiteral("g"), val("GRUPPA")},
        {QStringLiteral("t"), val("TERRITORIY")},
        {QStringLiteral("n"), val("NOM_USTAN")},
        {QStringLiteral("w"), val("REG_KADR_PD_ID")},
        {QStringLiteral("id"), IsMissingValue(val("REG_KADR_RABOTA_ID")) ? QVariant(-1) : val("REG_KADR_RABOTA_ID")}};
    const QString workerWhere = QStringLiteral("dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n and "
                                               "reg_kadr_pd_id = :w");
    int status = 0;
    {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd where ") + workerWhere);
        q.setParams(worker);
        q.execute();
        if (q.next())
            status = q.value(0).toInt();
    }
    // the worker's other current posts: rates and counts by kind
    double occupied[4] = {0, 0, 0, 0}, tempFree[4] = {0, 0, 0, 0};
    int count[4] = {0, 0, 0, 0};
    double storedRate = 0;
    {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select reg_kadr_rabota_id, dic_tip_sumis_id, stan_zapisi, stavka from reg_kadr_rabota where ") +
                  workerWhere + QStringLiteral(" and stan_zapisi <> '2'"));
        q.setParams(worker);
        q.execute();
        while (q.next()) {
            if (q.value(0).toInt() == worker.value(QStringLiteral("id")).toInt()) {
                storedRate = q.value(2).toInt() == 2 ? 0 : NumberValue(q.value(3));
                continue;
            }
            const int kind = qBound(0, q.value(1).toInt(), 3);
            ++count[kind];
            if (q.value(2).toInt() == 1)
                occupied[kind] += NumberValue(q.value(3));
            else if (q.value(2).toInt() == 3)
                tempFree[kind] += NumberValue(q.value(3));
        }
    }
    const int kind = qBound(0, val("DIC_TIP_SUMIS_ID").toInt(), 3);
    const double rate = NumberValue(val("STAVKA"));
    const bool absentWorking = status == 4 || status == 5 || status == 6;
    // the rates (any finding ends the checks)
    if (state != 2) {
        QString k4;
        double freeRate = 0, tempRate = 0;
        {
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select k4_prof, stavka_svob, stavka_zan_dek from reg_shtat where dic_oblast_id = :r and "
                                     "gruppa = :g and territoriy = :t and nom_ustan = :n and reg_shtat_id = :s"));
            bindStaffRow(q, row, org);
            q.execute();
            if (q.next()) {
                k4 = q.value(0).toString().trimmed();
                freeRate = NumberValue(q.value(1));
                tempRate = NumberValue(q.value(2));
            }
        }
        const bool internPost = k4 == QLatin1String("1035") || k4 == QLatin1String("4006");
        int code = 0;
        QString text;
        if (hundredths(rate) == 0 && !internPost)
            code = 3;
        const double others = absentWorking && state == 3 ? tempFree[kind] : occupied[kind];
        const qint64 total = hundredths(others + rate);
        if (!code) {
            if (kind == 0) {
                if ((status == 4 || status == 6) && state == 1)
                    code = total > 95 ? 86 : 0;
                else if (total > 100)
                    code = 4;
                else if (level == TLevelValidation::lvAdditional && total < 100 &&
                         hundredths(occupied[2] + occupied[3]) > 0 &&
                         !TSettings::GetInstance()->boolValue(TIniSetting::isFreeJoinRate))
                    code = 8;
            } else if (kind == 1 && total > 150) {
                code = 5;
            } else if (kind == 2 && total > 50) {
                code = 6;
            } else if (kind == 3 && total > 50) {
                code = 7;
            }
        }
        const bool heldForAbsent = term == QStringLiteral("тимчасово") && val("ZA_OSN").toString().trimmed() == QStringLiteral("так");
        if (!code) {
            const double y = (state == 3 && (status == 4 || status == 6)) ? others + rate : storedRate;
            if (hundredths(rate) > hundredths(freeRate + y)) {
                code = 87;
                text = QCoreApplication::translate("TVerifyPost", "Немає вільних %1 ставки для працевлаштування!").arg(rateWords(rate));
            } else if (!heldForAbsent && hundredths(rate) > hundredths(freeRate - tempRate) + hundredths(y)) {
                code = 20;
                text = QCoreApplication::translate("TVerifyPost", "Немає вільних %1 ставки для постійного працевлаштування!")
                           .arg(rateWords(rate));
            } else if (heldForAbsent && hundredths(rate) > hundredths(tempRate + y)) {
                code = 19;
                text = QCoreApplication::translate("TVerifyPost", "Немає вільних %1 ставки для тимчасового працевлаштування!")
                           .arg(rateWords(rate));
            }
        }
        if (code)
            return ignore.contains(code) ? TPostVerifyResult{} : result(code, text);
    }
    // the kind of employment
    int type = 0;
    const int others = count[0] + count[1] + count[2] + count[3];
    if ((status == 4 || status == 6) && kind != 0 && kind != 2)
        type = 110;
    else if (hundredths(occupied[0]) > 0 && hundredths(occupied[0]) < 100 && kind != 0)
        type = 8;
    else if (term == QStringLiteral("контракт") && kind != 0)
        type = 134;
    else if (others == 0 && kind >= 2)
        type = 9;
    else if (kind == 1 && count[0] > 0)
        type = 10;
    else if (count[1] > 0 && kind != 1)
        type = 11;
    else if (kind >= 2 && state == 3)
        type = 12;
    if (type && !ignore.contains(type))
        return result(type);
    // a temporary post for an absent worker who is not named
    if (term == QStringLiteral("тимчасово") && val("ZA_OSN").toString().trimmed() == QStringLiteral("так") &&
        IsMissingValue(val("REG_KADR_PD_ID_V")) && !ignore.contains(29))
        return result(29);
    // the main post: the position's type of medical staff against the worker's
    if (val("NOVIY").toString().trimmed() == QStringLiteral("так") && basic.code == 129 && !ignore.contains(129))
        return basic;
    return {};
}

} // namespace vc
