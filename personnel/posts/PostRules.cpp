#include "personnel/posts/PostRules.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "personnel/objects/WorkerSql.h"

#include <QCoreApplication>
#include <cmath>

namespace vc::personnel {

namespace {

QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QVariant col(const QVariantMap& row, const char* name) { return row.value(QString::fromLatin1(name)); }
QDate dateCol(const QVariantMap& row, const char* name) { return col(row, name).toDate(); }
QString textCol(const QVariantMap& row, const char* name) { return col(row, name).toString(); }
bool isSet(const QVariantMap& row, const char* name) {
    const QVariant v = col(row, name);
    return v.isValid() && !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

double rateOf(const QVariant& v) {
    if (v.typeId() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

QString rateText(double r) { return QString::number(std::round(r * 100.0) / 100.0, 'g', 6); }

void CorrectPostField(QVariantMap& row) {
    if (isSet(row, "STAVKA")) {
        const double r = rateOf(col(row, "STAVKA"));
        row.insert(QStringLiteral("STAVKA"), std::round(r * 100.0 + (r >= 0 ? 1e-7 : -1e-7)) / 100.0);
    }
    if (!isSet(row, "IN_P2"))
        row.insert(QStringLiteral("IN_P2"), Yes);
    if (textCol(row, "POSTIYNO") == TermTemporary && textCol(row, "ZA_OSN") == Yes && isSet(row, "REG_KADR_PD_ID_V")) {
        row.insert(QStringLiteral("V_DIC_OBLAST_ID"), col(row, "DIC_OBLAST_ID"));
        row.insert(QStringLiteral("V_GRUPPA"), col(row, "GRUPPA"));
        row.insert(QStringLiteral("V_TERRITORIY"), col(row, "TERRITORIY"));
        row.insert(QStringLiteral("V_NOM_USTAN"), col(row, "NOM_USTAN"));
    } else {
        for (const char* c : {"V_DIC_OBLAST_ID", "V_GRUPPA", "V_TERRITORIY", "V_NOM_USTAN"})
            row.insert(QString::fromLatin1(c), QVariant());
        // A temporary post marked as standing in for a main worker who is not chosen keeps its
        // mark, so that the check asks for the main worker instead of storing the post as if it
        // stood in for nobody.
        if (!(textCol(row, "POSTIYNO") == TermTemporary && textCol(row, "ZA_OSN") == Yes))
            row.insert(QStringLiteral("ZA_OSN"), No);
    }
}

bool IsInternStaff(db::Database& database, db::Transaction& tr, const TStaffKey& staff) {
    const QVariant code = StaffRowColumn(database, tr, staff, QStringLiteral("k4_prof"));
    return code.isValid() && (code.toInt() == 1035 || code.toInt() == 4006);
}

int ValidatePost(db::Database& database, db::Transaction& tr, TPostCheck& check, QString* shown) {
    QVariantMap& row = check.row;
    CorrectPostField(row);
    const QString prefix = check.workerInfo ? QCoreApplication::translate("TPostUtil", "Працівник ") +
                                                  check.worker.Fio + QStringLiteral(":\n")
                                            : QString();
    auto error = [&](const QString& message) {
        ShowError(prefix + message);
        if (shown)
            *shown = prefix + message;
    };
    auto ask = [&](const QString& message) {
        if (shown)
            *shown = prefix + message;
        return AskYesNo(prefix + message + QStringLiteral("\n") +
                        QCoreApplication::translate("TPostUtil", "Продовжити? "));
    };
    const QDate birth = check.worker.Birthday;
    const QDate on = dateCol(row, "PRIYIOM_DATE_ON");
    const QString term = textCol(row, "POSTIYNO");
    const int type = col(row, "DIC_TIP_SUMIS_ID").toInt();

    if (rateOf(col(row, "STAVKA")) > 1.0) {
        error(QCoreApplication::translate("TPostUtil", "Ставка не повинна бути більша за 1"));
        return 32;
    }

    // Another live post on the same position with the same type (external combination
    // excepted), term and main worker.
    try {
        tr.startIfNeeded();
        db::Query q(database, tr);
        QString sql = QStringLiteral("select count(reg_kadr_rabota_id) from reg_kadr_rabota where stan_zapisi <> '2' and ") +
                      WorkerWhere() +
                      QStringLiteral(" and reg_kadr_rabota_id <> :reg_kadr_rabota_id and reg_shtat_id = :reg_shtat_id and "
                                     "dic_tip_sumis_id = :tip and dic_tip_sumis_id <> 1 and postiyno = :postiyno and ");
        sql += isSet(row, "REG_KADR_PD_ID_V") ? QStringLiteral("reg_kadr_pd_id_v = :v") : QStringLiteral("reg_kadr_pd_id_v is null");
        q.prepare(sql);
        q.setParam(QStringLiteral("dic_oblast_id"), col(row, "DIC_OBLAST_ID"));
        q.setParam(QStringLiteral("gruppa"), col(row, "GRUPPA"));
        q.setParam(QStringLiteral("territoriy"), col(row, "TERRITORIY"));
        q.setParam(QStringLiteral("nom_ustan"), col(row, "NOM_USTAN"));
        q.setParam(QStringLiteral("reg_kadr_pd_id"), col(row, "REG_KADR_PD_ID"));
        q.setParam(QStringLiteral("reg_kadr_rabota_id"), col(row, "REG_KADR_RABOTA_ID").toInt());
        q.setParam(QStringLiteral("reg_shtat_id"), col(row, "REG_SHTAT_ID"));
        q.setParam(QStringLiteral("tip"), col(row, "DIC_TIP_SUMIS_ID"));
        q.setParam(QStringLiteral("postiyno"), term);
        if (isSet(row, "REG_KADR_PD_ID_V"))
            q.setParam(QStringLiteral("v"), col(row, "REG_KADR_PD_ID_V"));
        if (q.scalar().toInt() >= 1) {
            error(QCoreApplication::translate("TPostUtil", "Працівник вже має запис по вибраній посаді"));
            return 33;
        }
    } catch (const std::exception&) {
        // a failing look-up counts as no duplicate
    }

    if (!on.isValid()) {
        error(QCoreApplication::translate("TPostUtil", "Необхідно заповнити дату прийому."));
        return 2;
    }
    if (birth.isValid() && birth > on) {
        error(QCoreApplication::translate("TPostUtil", "Дата прийому менша за дату народження (") +
              dateText(birth) + QStringLiteral(")"));
        return 16;
    }
    if (term == TermContract && type != etMain) {
        error(QCoreApplication::translate(
            "TPostUtil", "Вид працевлаштування по контракту може бути тільки \"основне місце роботи\""));
        return 3;
    }
    const QDate tempDate = dateCol(row, "TEMP_DATE");
    if (term == TermContract && !tempDate.isValid() &&
        !ask(QCoreApplication::translate("TPostUtil",
                                         "Не вказаний кінцевий термін працевлаштування за контрактом.")))
        return 4;
    if (tempDate.isValid() && birth.isValid() && birth > tempDate) {
        error(QCoreApplication::translate(
                  "TPostUtil", "Дата кінцевого терміну працевлаштування менша за дату народження (") +
              dateText(birth) + QStringLiteral(")"));
        return 20;
    }
    if (tempDate.isValid() && tempDate < on) {
        if (term == TermContract) {
            error(QCoreApplication::translate(
                      "TPostUtil", "Дата кінцевого терміну працевлаштування за контрактом менша за") +
                  QStringLiteral("\n") + QCoreApplication::translate("TPostUtil", "дату прийому (") +
                  dateText(on) + QStringLiteral(")"));
            return 5;
        }
        error(QCoreApplication::translate("TPostUtil",
                                          "Дата кінцевого терміну тимчасового працевлаштування менша за") +
              QStringLiteral("\n") + QCoreApplication::translate("TPostUtil", "дату прийому (") +
              dateText(on) + QStringLiteral(")"));
        return 6;
    }
    if (check.worker.T2Date.isValid() && check.worker.T2Date > on.addMonths(1)) {
        error(QCoreApplication::translate("TPostUtil", "Дата прийому значно менша за") +
              QStringLiteral("\n") + QCoreApplication::translate("TPostUtil", "дату заповнення форми П-2 (") +
              dateText(check.worker.T2Date) + QStringLiteral(")"));
        return 7;
    }
    const QDate off = dateCol(row, "PRIYIOM_DATE_OFF");
    if (off.isValid() && birth.isValid() && birth > off) {
        error(QCoreApplication::translate("TPostUtil", "Дата звільнення менша за дату народження (") +
              dateText(birth) + QStringLiteral(")"));
        return 17;
    }
    if (off.isValid() && off < on) {
        error(QCoreApplication::translate("TPostUtil", "Дата звільнення менша за") + QStringLiteral("\n") +
              QCoreApplication::translate("TPostUtil", "дату прийому ") + dateText(on));
        return 8;
    }
    if (term == TermTemporary && textCol(row, "ZA_OSN") == Yes && !isSet(row, "REG_KADR_PD_ID_V")) {
        error(QCoreApplication::translate("TPostUtil", "Необхідно вибрати основного працівника."));
        return 9;
    }
    const QDate orderDate = dateCol(row, "NAKAZ_DATA"), orderDate0 = dateCol(row, "NAKAZ_DATA0");
    const QString orderNo = textCol(row, "NAKAZ_NOM").trimmed(), orderNo0 = textCol(row, "NAKAZ_NOM0").trimmed();
    if (orderDate.isValid() && birth.isValid() && birth > orderDate) {
        error(QCoreApplication::translate("TPostUtil", "Дата наказу на прийом менша за дату народження (") +
              dateText(birth) + QStringLiteral(")"));
        return 18;
    }
    if (orderDate.isValid() && orderNo.isEmpty() &&
        !ask(QCoreApplication::translate("TPostUtil", "Не заповнений номер наказу (прийом на посаду).")))
        return 10;
    if (orderDate0.isValid() && birth.isValid() && birth > orderDate0) {
        error(
            QCoreApplication::translate("TPostUtil", "Дата наказу на звільнення менша за дату народження (") +
            dateText(birth) + QStringLiteral(")"));
        return 19;
    }
    if (orderDate0.isValid() && orderNo0.isEmpty() &&
        !ask(QCoreApplication::translate("TPostUtil", "Не заповнений номер наказу (звільнення з посади).")))
        return 11;
    if (!orderDate.isValid() && !orderNo.isEmpty() &&
        !ask(QCoreApplication::translate("TPostUtil", "Не заповнена дата наказу (прийом на посаду).")))
        return 12;
    if (!orderDate0.isValid() && !orderNo0.isEmpty() &&
        !ask(QCoreApplication::translate("TPostUtil", "Не заповнена дата наказу (звільнення з посади).")))
        return 13;
    {
        TStaffKey staff;
        staff.Institution = {col(row, "DIC_OBLAST_ID").toInt(), col(row, "GRUPPA").toInt(), col(row, "TERRITORIY").toInt(),
                             col(row, "NOM_USTAN").toInt()};
        if (isSet(row, "ORG_NOM_USTAN"))
            staff.Institution = {col(row, "ORG_DIC_OBLAST_ID").toInt(), col(row, "ORG_GRUPPA").toInt(),
                                 col(row, "ORG_TERRITORIY").toInt(), col(row, "ORG_NOM_USTAN").toInt()};
        staff.Staff = col(row, "REG_SHTAT_ID").toInt();
        bool internSet = true;
        for (const char* c : {"INTERN_DIC_OBLAST_ID", "INTERN_GRUPPA", "INTERN_TERRITORIY", "INTERN_NOM_USTAN", "INTERN_REG_SHTAT_ID"})
            internSet = internSet && isSet(row, c) && col(row, c).toInt() != 0;
        if (staff.Staff > 0 && !internSet && IsInternStaff(database, tr, staff) &&
            !ask(QCoreApplication::translate("TPostUtil", "Не заповнена посада на яку розподілено інтерна.")))
            return 41;
    }

    if (check.action == TFPostAction::paView || check.action == TFPostAction::paAccedeEdit ||
        check.action == TFPostAction::paDiscardEdit)
        return 0;

    QList<int> ignore;
    if (TSettings::GetInstance()->boolValue(TIniSetting::isFreeJoinRate))
        ignore = {6, 8};
    TPostVerifyResult v = postVerifier()(database, tr, row, ignore, check.level);
    if (v.code == 129) {
        if (shown)
            *shown = prefix + v.message;
        const int answer = MessageDialog(
            prefix + v.message + QStringLiteral("\n") +
                QCoreApplication::translate("TPostUtil", "Змінити тип медперсоналу у паспортній частині?"),
            TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0,
            TMsgDlgBtn::mbYes);
        if (answer == mrYes) {
            db::Query q(database, tr);
            q.prepare(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = (select s.dic_med_prac_id from reg_shtat s "
                                     "where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :n "
                                     "and s.reg_shtat_id = :s) where ") +
                      WorkerWhere());
            BindWorker(q, check.worker.Worker);
            const bool org = isSet(row, "ORG_NOM_USTAN");
            q.setParam(QStringLiteral("r"), org ? col(row, "ORG_DIC_OBLAST_ID") : col(row, "DIC_OBLAST_ID"));
            q.setParam(QStringLiteral("g"), org ? col(row, "ORG_GRUPPA") : col(row, "GRUPPA"));
            q.setParam(QStringLiteral("t"), org ? col(row, "ORG_TERRITORIY") : col(row, "TERRITORIY"));
            q.setParam(QStringLiteral("n"), org ? col(row, "ORG_NOM_USTAN") : col(row, "NOM_USTAN"));
            q.setParam(QStringLiteral("s"), col(row, "REG_SHTAT_ID"));
            q.execute();
        } else if (answer != mrNo) {
            return 14;
        }
        v = {};
    }
    if (v.code == 18) {
        const bool medical = [&] {
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select first 1 reg_kadr_obraz_id from reg_kadr_obraz where ") + WorkerWhere() +
                      QStringLiteral(" and med_not = 'медична'"));
            BindWorker(q, check.worker.Worker);
            return q.scalar().isValid();
        }();
        const int specId = col(row, "DIC_SPEC_ID").toInt();
        if (medical && (QList<int>{37, 77, 78, 102, 113, 124}.contains(specId) || col(row, "K4_PROF").toInt() == 2100))
            v = {};
    }
    if (v.code != 0) {
        if (check.level == TLevelValidation::lvAdditional && v.code == 8) {
            error(QCoreApplication::translate("TPostUtil", "Для основного працівника повинно бути:") +
                  QStringLiteral("\n") +
                  QCoreApplication::translate(
                      "TPostUtil", "або сума ставок для «основного місця працевлаштування» дорівнює 1,") +
                  QStringLiteral("\n") +
                  QCoreApplication::translate(
                      "TPostUtil", "або «Вид працевлаштування» тільки - «Основне місце працевлаштування»!") +
                  QStringLiteral("\n") +
                  QCoreApplication::translate(
                      "TPostUtil", "Коригування запису можливо в картці, на закладці – «Посади»."));
            return 31;
        }
        error(v.message);
        if (v.code == 2)
            return 21;
        if (v.code >= 3 && v.code <= 7)
            return 22;
        if (v.code >= 8 && v.code <= 12)
            return 23;
        if (v.code == 29)
            return 24;
        return 30;
    }
    if (check.order.signedOrder) {
        if (shown)
            *shown = prefix + QCoreApplication::translate("TPostUtil", "Наказ №") + check.order.number;
        const int answer = MessageDialog(
            prefix + QCoreApplication::translate("TPostUtil", "Наказ №") + check.order.number +
                QCoreApplication::translate("TPostUtil", " підписанний.") + QStringLiteral("\n") +
                QCoreApplication::translate("TPostUtil",
                                            "Зміни данних по посаді може не відповідати змісту наказу.") +
                QStringLiteral("\n") + QCoreApplication::translate("TPostUtil", "Зберегти зміни у посаді?"),
            TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo);
        if (answer != mrYes)
            return 25;
    }
    return 0;
}

} // namespace vc::personnel

namespace vc::personnel {

namespace {

double sumRates(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, const QString& state,
                const QString& condition) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select sum(stavka) from reg_kadr_rabota where ") + WorkerWhere() +
              QStringLiteral(" and stan_zapisi = :state and ") + condition);
    BindWorker(q, worker);
    q.setParam(QStringLiteral("state"), state);
    return rateOf(q.scalar());
}

// Rates compared as hundredths, so that 0.1 + 0.2 fits 0.3.
long cents(double v) { return std::lround(v * 100.0); }

} // namespace

TNewPostDefaults GetNewPostDefaults(db::Database& database, db::Transaction& tr, const TWorkerKey& worker,
                                    const TPostKey* ignored, bool noValidateRate) {
    TNewPostDefaults d;
    // No new post fits: the user is told why, and the defaults carry the message.
    auto refused = [&d](const QString& message) {
        d.ok = false;
        d.message = message;
        ShowError(message);
        return d;
    };
    auto ignoredRate = [&](int type) -> double {
        if (!ignored)
            return 0;
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select stavka, dic_tip_sumis_id from reg_kadr_rabota where ") + PostWhere());
        BindPost(q, *ignored);
        q.execute();
        double r = 0;
        if (q.next() && q.value(1).toInt() == type)
            r = rateOf(q.value(0));
        q.close();
        return r;
    };
    const long e = cents(sumRates(database, tr, worker, PostOccupied, QStringLiteral("dic_tip_sumis_id = 1")) - ignoredRate(etExternal));
    if (e > 0) {
        if (e >= 150) {
            return refused(QCoreApplication::translate(
                "TPostUtil", "Сума ставок для вида працевлаштування \"сумісництво зовнішнє\" має бути не більше за 0.5"));
        }
        d.type = etExternal;
        d.rate = (e >= 100 ? 150 - e : e >= 50 ? 100 - e : 50 - e) / 100.0;
        return d;
    }
    long t = cents(sumRates(database, tr, worker, PostTemporarilyFree, QStringLiteral("0 = 0")));
    if (t == 0)
        t = cents(sumRates(database, tr, worker, PostWithoutRate, QStringLiteral("0 = 0")));
    if (t == 0) {
        const long m = cents(sumRates(database, tr, worker, PostOccupied, QStringLiteral("dic_tip_sumis_id = 0")));
        if (m >= 0 && m < 100) {
            d.type = etMain;
            d.rate = (100 - m) / 100.0;
            return d;
        }
        const long n = cents(sumRates(database, tr, worker, PostOccupied, QStringLiteral("dic_tip_sumis_id <> 0")));
        if (n < 50) {
            d.type = etInternal;
            d.rate = (50 - n) / 100.0;
            return d;
        }
        const long r = cents(sumRates(database, tr, worker, PostOccupied, QStringLiteral("dic_tip_sumis_id > 2")));
        if (r < 50) {
            d.type = etCombination;
            d.rate = (50 - r) / 100.0;
        }
        return d;
    }
    const long m = cents(sumRates(database, tr, worker, PostOccupied, QStringLiteral("dic_tip_sumis_id = 0")) - ignoredRate(etMain));
    if (m >= 0 && m < 95) {
        d.type = etMain;
        d.rate = (95 - m) / 100.0;
    } else if (noValidateRate && m <= 100) {
        d.type = etMain;
        d.rate = (100 - m) / 100.0;
    } else {
        return refused(QCoreApplication::translate(
            "TPostUtil", "Сума ставок для працівника що тимчасово звільнений та працює має бути не більше за 0.95"));
    }
    return d;
}

TPostKey GetMainPostKey(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, int status) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select reg_kadr_rabota_id from reg_kadr_rabota where ") + WorkerWhere() +
              (status == wsExternal ? QStringLiteral(" and stan_zapisi <> '2' order by stavka desc, PRIYIOM_DATE_ON")
                                    : QStringLiteral(" and stan_zapisi <> '2' and noviy = 'так'")));
    BindWorker(q, worker);
    const QVariant id = q.scalar();
    return {worker, id.isValid() ? id.toInt() : -1};
}

double GetRate(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, int type, int skip, bool free) {
    tr.startIfNeeded();
    QString sql = QStringLiteral("select sum(stavka) from reg_kadr_rabota where ") + WorkerWhere() +
                  (free ? QStringLiteral(" and stan_zapisi = '3'") : QStringLiteral(" and stan_zapisi = '1'"));
    if (skip != -1)
        sql += QStringLiteral(" and reg_kadr_rabota_id <> :skip");
    if (type != -1)
        sql += type > 2 ? QStringLiteral(" and dic_tip_sumis_id > 2") : QStringLiteral(" and dic_tip_sumis_id = :type");
    db::Query q(database, tr);
    q.prepare(sql);
    BindWorker(q, worker);
    if (skip != -1)
        q.setParam(QStringLiteral("skip"), skip);
    if (type != -1 && type <= 2)
        q.setParam(QStringLiteral("type"), type);
    return rateOf(q.scalar());
}

} // namespace vc::personnel
