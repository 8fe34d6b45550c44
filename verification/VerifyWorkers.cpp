#include "verification/VerifyWorkers.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/RowWalk.h"
#include "core/keys/KeyParams.h"
#include "verification/VerifyPhone.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace vc {

namespace {

QString text(const TRowValues& row, const char* column)
{
    const QVariant v = row(QLatin1String(column));
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
}

// The key and the values of the data set's current row.
TWorkerKey keyOf(const db::DataSet& ds)
{
    return {{ds.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), ds.value(QStringLiteral("GRUPPA")).toInt(),
             ds.value(QStringLiteral("TERRITORIY")).toInt(), ds.value(QStringLiteral("NOM_USTAN")).toInt()},
            ds.value(QStringLiteral("REG_KADR_PD_ID")).toInt()};
}

TRowValues rowOf(const db::DataSet& ds)
{
    return [&ds](const QString& column) { return ds.hasField(column) ? ds.value(column) : QVariant(); };
}

QString cell(const db::DataSet& ds, const char* field)
{
    const QString f = QLatin1String(field);
    return ds.hasField(f) ? ds.value(f).toString().trimmed() : QString();
}

// Visits every row (or only the current one) and comes back to where it was.
void visitRows(db::DataSet& ds, bool oneRecord, const std::function<void()>& visit)
{
    if (oneRecord) {
        if (ds.isOpen() && !ds.isEmpty())
            visit();
        return;
    }
    db::ForEachRow(ds, visit);
}

} // namespace

void TVerify::TakeCodedResults(const TVerifyResult& errors, const TVerifyResult& warnings)
{
    m_messages.clear();
    static const QRegularExpression keyPattern(QStringLiteral(R"(^\[(-?\d+),(-?\d+),(-?\d+),(-?\d+),(-?\d+)\]$)"));
    for (const auto& [result, kind] : {std::pair{&errors, TVerifyKind::Error}, std::pair{&warnings, TVerifyKind::Warning}})
        for (const QString& key : result->Keys()) {
            const QRegularExpressionMatch m = keyPattern.match(key);
            if (!m.hasMatch())
                continue;
            const TWorkerKey worker{{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()},
                                    m.captured(5).toInt()};
            for (int code : result->CodesError(key))
                m_messages[worker].append({result->MessageLine(key, code), kind, code});
        }
}

QList<TVerifyMessage> CheckWorkerValues(const TRowValues& row, const QDate& today)
{
    QList<TVerifyMessage> out;
    auto error = [&](const QString& t) { out.append({t, TVerifyKind::Error}); };
    auto warning = [&](const QString& t) { out.append({t, TVerifyKind::Warning}); };
    if (text(row, "PRIZVISCHE").isEmpty())
        error(QCoreApplication::translate("TVerify", "Не вказано прізвище"));
    if (text(row, "IMYA").isEmpty())
        error(QCoreApplication::translate("TVerify", "Не вказано ім'я"));
    const QVariant birth = row(QStringLiteral("NARODG_DATE"));
    if (!birth.isValid() || birth.isNull() || !birth.toDate().isValid())
        error(QCoreApplication::translate("TVerify", "Не вказано дату народження"));
    else if (birth.toDate() > today)
        error(QCoreApplication::translate("TVerify", "Дата народження пізніша за дату перевірки"));
    const QString sex = text(row, "SEX");
    if (sex != QStringLiteral("жіноча") && sex != QStringLiteral("чоловіча"))
        error(QCoreApplication::translate("TVerify", "Не вказано стать"));
    if (text(row, "TAB_NOM").isEmpty())
        warning(QCoreApplication::translate("TVerify", "Не вказано табельний номер"));
    const QString code = text(row, "IDENT_KOD");
    static const QRegularExpression tenDigits(QStringLiteral("^\\d{10}$"));
    if (!code.isEmpty() && code != QLatin1String("-") && code != QLatin1String("0") && !tenDigits.match(code).hasMatch())
        error(QCoreApplication::translate("TVerify", "Ідентифікаційний код має складатися з 10 цифр"));
    const struct {
        const char* column;
        const char* caption;
    } phones[] = {{"TEL", QT_TRANSLATE_NOOP("TVerify", "Домашній телефон")},
                  {"TEL_MOB", QT_TRANSLATE_NOOP("TVerify", "Мобільний телефон")},
                  {"TEL_RAB1", QT_TRANSLATE_NOOP("TVerify", "Робочий телефон 1")},
                  {"TEL_RAB2", QT_TRANSLATE_NOOP("TVerify", "Робочий телефон 2")}};
    for (const auto& p : phones) {
        const TVerifyPhoneError e = CheckPhoneNumber(row(QLatin1String(p.column)), -1, true);
        if (e != TVerifyPhoneError::vpeNoError)
            warning(QCoreApplication::translate("TVerify", p.caption) + QStringLiteral(": ") + TFVerifyPhone::GetErrorMessage(e));
    }
    return out;
}

bool TVerify::Verify(db::DataSet& ds, bool oneRecord)
{
    m_messages.clear();
    visitRows(ds, oneRecord, [&] {
        if (!m_dismissed && ds.hasField(QStringLiteral("DIC_STAN_ZAPISI_ID")) &&
            ds.value(QStringLiteral("DIC_STAN_ZAPISI_ID")).toInt() == 9)
            return;
        const QList<TVerifyMessage> found = CheckWorkerValues(rowOf(ds), checkDate);
        if (!found.isEmpty())
            m_messages.insert(keyOf(ds), found);
    });
    return m_messages.isEmpty();
}

bool TVerify::Failed() const
{
    for (const auto& list : m_messages)
        for (const TVerifyMessage& m : list)
            if (m.kind == TVerifyKind::Error)
                return true;
    return false;
}

int TVerify::ColorOf(const TWorkerKey& worker) const
{
    const auto it = m_messages.find(worker);
    if (it == m_messages.end())
        return 0;
    for (const TVerifyMessage& m : *it)
        if (m.kind == TVerifyKind::Error)
            return 1;
    return 2;
}

int TVerify::_getcolor(const db::DataSet& ds) const
{
    if (!ds.isOpen() || ds.isEmpty())
        return 0;
    return ColorOf(keyOf(ds));
}

QList<TWorkerProtocolLine> TVerify::Protocol(db::DataSet& ds) const
{
    QList<TWorkerProtocolLine> out;
    QMap<TWorkerKey, bool> done; // a worker listed once per post in the posts view
    visitRows(ds, false, [&] {
        const TWorkerKey key = keyOf(ds);
        if (done.contains(key))
            return;
        done.insert(key, true);
        for (const TVerifyMessage& m : m_messages.value(key))
            out.append({key, cell(ds, "POVNA_NAZVA"), cell(ds, "TAB_NOM"), cell(ds, "FIO"), cell(ds, "K_PD_DIC_STAN_ZAPISI_ID"),
                        cell(ds, "MED_NAZVA_SHORT"), m});
    });
    return out;
}

QStringList WorkerProtocolTitles()
{
    return {QCoreApplication::translate("TVerify", "Заклад"), QCoreApplication::translate("TVerify", "Код"), QCoreApplication::translate("TVerify", "П.І.Б."), QCoreApplication::translate("TVerify", "Статус працівника"), QCoreApplication::translate("TVerify", "Тип мед. персоналу"), QCoreApplication::translate("TVerify", "Текст помилки"),
            QCoreApplication::translate("TVerify", "Примітка")};
}

void TVerify::SetTransferPosts(db::Database& database, db::Transaction& tr, const TWorkerKey& worker)
{
    struct Link {
        QVariant post, from, date, subdivision, staffPost;
    };
    QList<Link> links;
    {
        db::Query q(database, tr);
        q.prepare(QStringLiteral(
            "select r.reg_kadr_rabota_id, rt.reg_kadr_rabota_id, r.priyiom_date_on, rt.nazva_podr, rt.nazva_pos_shtat "
            "from reg_kadr_rabota r join reg_kadr_rabota rt on (rt.dic_oblast_id = r.dic_oblast_id and rt.gruppa = r.gruppa and "
            "rt.territoriy = r.territoriy and rt.nom_ustan = r.nom_ustan and rt.reg_kadr_pd_id = r.reg_kadr_pd_id and "
            "rt.reg_kadr_rabota_id <> r.reg_kadr_rabota_id and rt.dic_tip_sumis_id = r.dic_tip_sumis_id and "
            "dateadd(1 day to cast(rt.priyiom_date_off as date)) = cast(r.priyiom_date_on as date)) "
            "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n and r.reg_kadr_pd_id = :w "
            "order by r.reg_kadr_rabota_id, rt.reg_kadr_rabota_id"));
        BindInstitutionKey(q, worker.Institution, "r", "g", "t", "n");
        q.setParam(QStringLiteral("w"), worker.Worker);
        q.execute();
        while (q.next()) {
            // the last post that ended that day is the one the post follows
            if (!links.isEmpty() && links.last().post == q.value(0))
                links.removeLast();
            links.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
        }
        q.close();
    }
    for (const Link& l : links) {
        db::Query q(database, tr);
        q.prepare(QStringLiteral(
            "update or insert into posttransfer (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, "
            "transfer_rabota_id, transferdate, nazva_podr, nazva_pos) values (:r, :g, :t, :n, :w, :id, :rt, :d, :podr, :pos) "
            "matching (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id)"));
        BindInstitutionKey(q, worker.Institution, "r", "g", "t", "n");
        q.setParam(QStringLiteral("w"), worker.Worker);
        q.setParam(QStringLiteral("id"), l.post);
        q.setParam(QStringLiteral("rt"), l.from);
        q.setParam(QStringLiteral("d"), QDateTime(l.date.toDate(), QTime(0, 0)));
        q.setParam(QStringLiteral("podr"), l.subdivision);
        q.setParam(QStringLiteral("pos"), l.staffPost);
        q.execute();
    }
}

} // namespace vc
