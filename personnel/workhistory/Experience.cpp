#include "personnel/workhistory/Experience.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/settings/ProgramTuning.h"

namespace vc::personnel {

namespace {

int intOr(const QVariant& v, int fallback = 0) {
    bool ok = false;
    const int i = v.toInt(&ok);
    return v.isValid() && ok ? i : fallback;
}

} // namespace

void ExperienceExec(TExperienceSource src, const QString& sql, const QVariantMap& params) {
    db::Query q(src.db, src.tr);
    q.prepare(sql);
    q.setParams(params);
    src.tr.startIfNeeded();
    q.execute();
}

QVariant ExperienceScalar(TExperienceSource src, const QString& sql, const QVariantMap& params) {
    src.tr.startIfNeeded();
    return db::SelectValue(src.tr, sql, params);
}

QDate WorkingDate(db::Database& db) {
    const QDate d = GetSystemDate(db);
    return d.isValid() ? d : QDate::currentDate();
}

TExperienceOutcome TExperienceUtil::Calc(TExperienceSource src, const QDate& adate, const TWorkerKey& akey,
                                         int atype, const QDate& abdate) {
    QVariantMap params = WorkerParams(akey);
    params.insert(QStringLiteral("dic_experience_type_id"), atype);

    TStoredExperienceInput stored;
    {
        db::Query q(src.db, src.tr);
        q.prepare(QStringLiteral("select years, months, days, accededate from reg_kadr_experience where ") +
                  WorkerParamCondition() + QStringLiteral(" and dic_experience_type_id = :dic_experience_type_id"));
        q.setParams(params);
        src.tr.startIfNeeded();
        q.execute();
        if (q.next()) {
            stored.exists = true;
            stored.amount = {intOr(q.value(0)), intOr(q.value(1)), intOr(q.value(2))};
            stored.baseDate = DayOf(q.value(3).toDate());
        }
        q.close();
    }

    // The entries that name the kind: a rough match in the database, the exact one (whole items
    // of the list) here.
    std::vector<TBookPeriodInput> book;
    {
        db::Query q(src.db, src.tr);
        q.prepare(QStringLiteral("select t.trud_date_from, t.trud_date_to, t.experiencies, t.substract, et.shortname "
                                 "from reg_kadr_trud t join dic_experience_type et on "
                                 "(et.dic_experience_type_id = :dic_experience_type_id) where ") +
                  WorkerParamCondition(QStringLiteral("t.")) +
                  QStringLiteral(" and t.experiencies like '%' || et.shortname || '%' "
                                 "and t.trud_date_from <= :trud_date_from order by t.trud_date_from"));
        q.setParams(params);
        q.setParam(QStringLiteral("trud_date_from"), adate);
        q.execute();
        while (q.next()) {
            if (!KindListContains(q.value(2).toString(), q.value(4).toString()))
                continue;
            book.push_back({DayOf(q.value(0).toDate()), DayOf(q.value(1).toDate()),
                            q.value(3).toString().trimmed() == QLatin1String("1")});
        }
        q.close();
    }
    const TDay nullBase = stored.exists && stored.baseDate == 0 ? DayOf(WorkingDate(src.db)) : 0;
    return CalcExperience(stored, book, DayOf(abdate), DayOf(adate), nullBase);
}

QString TExperienceUtil::GetExperience(TExperienceSource src, const QDate& adate, const TWorkerKey& akey, int atype,
                                       const QString& adescription, TExperienceAmount* amount) {
    const TExperienceOutcome out = Calc(src, adate, akey, atype);
    if (amount)
        *amount = out.amount;
    return ExperienceOutcomeText(out, adescription);
}

QString TExperienceUtil::GetExperience(TExperienceSource src, const QDate& abdate, const QDate& adate,
                                       const TWorkerKey& akey, int atype, const QString& adescription) {
    return ExperienceOutcomeText(Calc(src, adate, akey, atype, abdate), adescription);
}

int TExperienceUtil::GetDicId(TExperienceSource src, const QString& aname, bool ashort) {
    const QString sql = ashort
        ? QStringLiteral("select dic_experience_type_id from dic_experience_type where shortname = :v")
        : QStringLiteral("select dic_experience_type_id from dic_experience_type where name = :v");
    return intOr(ExperienceScalar(src, sql, {{QStringLiteral("v"), aname}}));
}

QString TExperienceUtil::GetDicShortName(TExperienceSource src, const QString& aname) {
    return ExperienceScalar(src, QStringLiteral("select shortname from dic_experience_type where name = :name"),
                    {{QStringLiteral("name"), aname}})
        .toString();
}

QString TExperienceUtil::ShortNameOf(TExperienceSource src, int atype) {
    return ExperienceScalar(src, QStringLiteral("select shortname from dic_experience_type where dic_experience_type_id = :id"),
                    {{QStringLiteral("id"), atype}})
        .toString();
}

QString TExperienceUtil::NameOf(TExperienceSource src, int atype) {
    return ExperienceScalar(src, QStringLiteral("select name from dic_experience_type where dic_experience_type_id = :id"),
                    {{QStringLiteral("id"), atype}})
        .toString();
}

QStringList TExperienceUtil::KindNames(TExperienceSource src) {
    db::Query q(src.db, src.tr);
    q.prepare(QStringLiteral("select name from dic_experience_type order by dic_experience_type_id"));
    src.tr.startIfNeeded();
    q.execute();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<int> TExperienceUtil::FindExperience(TExperienceSource src, const TWorkerKey& akey, int atype,
                                                   const QString& aspeciality) {
    QVariantMap params = WorkerParams(akey);
    params.insert(QStringLiteral("dic_experience_type_id"), atype);
    QString sql = QStringLiteral("select reg_kadr_experience_id from reg_kadr_experience where ") +
                  WorkerParamCondition() + QStringLiteral(" and dic_experience_type_id = :dic_experience_type_id");
    if (!aspeciality.isEmpty()) {
        sql += QStringLiteral(" and upper(specialityname collate win1251_ua) like upper(cast(:specName as varchar(1002) character set win1251) collate win1251_ua)");
        params.insert(QStringLiteral("specName"), QLatin1Char('%') + aspeciality + QLatin1Char('%'));
    }
    const QVariant v = ExperienceScalar(src, sql, params);
    if (!v.isValid())
        return std::nullopt;
    return v.toInt();
}

int TExperienceUtil::NewExperience(TExperienceSource src, const TWorkerKey& akey, int atype, const QDate& adate) {
    TExperience e;
    e.New(src, akey);
    if (adate.isValid())
        e.date = adate;
    e.type = atype;
    e.Save(src);
    return e.id;
}

QDate TExperienceUtil::BaseDateOf(TExperienceSource src, const TWorkerKey& akey, int experienceId) {
    QVariantMap params = WorkerParams(akey);
    params.insert(QStringLiteral("id"), experienceId);
    return ExperienceScalar(src,
                    QStringLiteral("select accededate from reg_kadr_experience where ") + WorkerParamCondition() +
                        QStringLiteral(" and reg_kadr_experience_id = :id"),
                    params)
        .toDate();
}

bool TExperienceUtil::RemoveExperience(TExperienceSource src, const TWorkerKey& akey, int experienceId) {
    QVariantMap params = WorkerParams(akey);
    params.insert(QStringLiteral("reg_kadr_experience_id"), experienceId);
    const QString recordCondition =
        WorkerParamCondition() + QStringLiteral(" and reg_kadr_experience_id = :reg_kadr_experience_id");
    const QVariant kind = ExperienceScalar(
        src, QStringLiteral("select dic_experience_type_id from reg_kadr_experience where ") + recordCondition, params);
    db::Query exists(src.db, src.tr);
    exists.prepare(QStringLiteral("select 1 from reg_kadr_experience where ") + recordCondition);
    exists.setParams(params);
    src.tr.startIfNeeded();
    exists.execute();
    const bool found = exists.next();
    exists.close();
    if (!found)
        return false;

    const QString shortName = kind.isValid() ? ShortNameOf(src, kind.toInt()) : QString();
    if (!shortName.trimmed().isEmpty()) {
        QVariantMap p = WorkerParams(akey);
        p.insert(QStringLiteral("experiencies"), shortName);
        db::Query q(src.db, src.tr);
        q.prepare(QStringLiteral("select reg_kadr_trud_id, experiencies from reg_kadr_trud where ") +
                  WorkerParamCondition() + QStringLiteral(" and experiencies like ('%' || :experiencies || '%')"));
        q.setParams(p);
        q.execute();
        std::vector<std::pair<int, QString>> changes;
        while (q.next()) {
            const QString list = q.value(1).toString();
            if (KindListContains(list, shortName))
                changes.emplace_back(q.value(0).toInt(), RemoveKindFromList(list, shortName));
        }
        q.close();
        for (const auto& [id, list] : changes) {
            QVariantMap u = WorkerParams(akey);
            u.insert(QStringLiteral("reg_kadr_trud_id"), id);
            u.insert(QStringLiteral("experiencies"), list.isEmpty() ? QVariant() : QVariant(list));
            ExperienceExec(src,
                   QStringLiteral("update reg_kadr_trud set experiencies = :experiencies where ") +
                       WorkerParamCondition() + QStringLiteral(" and reg_kadr_trud_id = :reg_kadr_trud_id"),
                   u);
        }
    }
    ExperienceExec(src, QStringLiteral("delete from reg_kadr_experience where ") + recordCondition, params);
    return true;
}

bool TExperience::Load(TExperienceSource src, const TWorkerKey& akey, int aid) {
    QVariantMap params = WorkerParams(akey);
    params.insert(QStringLiteral("reg_kadr_experience_id"), aid);
    db::Query q(src.db, src.tr);
    q.prepare(QStringLiteral("select dic_experience_type_id, specialityname, accededate, years, months, days, mark "
                             "from reg_kadr_experience where ") +
              WorkerParamCondition() + QStringLiteral(" and reg_kadr_experience_id = :reg_kadr_experience_id"));
    q.setParams(params);
    src.tr.startIfNeeded();
    q.execute();
    if (!q.next())
        return false;
    worker = akey;
    id = aid;
    type = intOr(q.value(0));
    specialityName = q.value(1).toString();
    date = q.value(2).toDate();
    years = intOr(q.value(3));
    months = intOr(q.value(4));
    days = intOr(q.value(5));
    mark = intOr(q.value(6));
    created = false;
    q.close();
    return true;
}

QDate TExperience::DefaultBaseDate(TExperienceSource src, const TWorkerKey& akey) {
    const QVariantMap params = WorkerParams(akey);
    QDate d = ExperienceScalar(src, QStringLiteral("select prin_date from reg_kadr_pd where ") + WorkerParamCondition(), params)
                  .toDate();
    if (d.isValid())
        return d;
    d = ExperienceScalar(src, QStringLiteral("select min(trud_date_from) from reg_kadr_trud where ") + WorkerParamCondition(),
                 params)
            .toDate();
    return d.isValid() ? d : WorkingDate(src.db);
}

void TExperience::New(TExperienceSource src, const TWorkerKey& akey) {
    worker = akey;
    src.tr.startIfNeeded();
    id = GetNextRecordId(src.tr, QStringLiteral("reg_kadr_experience"), akey.Institution, akey.Worker);
    type = 0;
    specialityName.clear();
    date = DefaultBaseDate(src, akey);
    years = months = days = mark = 0;
    created = true;
}

void TExperience::Save(TExperienceSource src) {
    QVariantMap params = WorkerParams(worker);
    params.insert(QStringLiteral("reg_kadr_experience_id"), id);
    params.insert(QStringLiteral("dic_experience_type_id"), type);
    params.insert(QStringLiteral("specialityname"), specialityName);
    params.insert(QStringLiteral("accededate"), date.isValid() ? QVariant(date) : QVariant());
    params.insert(QStringLiteral("years"), years);
    params.insert(QStringLiteral("months"), months);
    params.insert(QStringLiteral("days"), days);
    params.insert(QStringLiteral("mark"), mark);
    if (created)
        ExperienceExec(src,
               QStringLiteral("insert into reg_kadr_experience (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                              "reg_kadr_pd_id, reg_kadr_experience_id, dic_experience_type_id, specialityname, "
                              "accededate, years, months, days, mark) values (:dic_oblast_id, :gruppa, :territoriy, "
                              ":nom_ustan, :reg_kadr_pd_id, :reg_kadr_experience_id, :dic_experience_type_id, "
                              ":specialityname, :accededate, :years, :months, :days, :mark)"),
               params);
    else
        ExperienceExec(src,
               QStringLiteral("update reg_kadr_experience set dic_experience_type_id = :dic_experience_type_id, "
                              "specialityname = :specialityname, accededate = :accededate, years = :years, "
                              "months = :months, days = :days, mark = :mark where ") +
                   WorkerParamCondition() + QStringLiteral(" and reg_kadr_experience_id = :reg_kadr_experience_id"),
               params);
    created = false;
}

} // namespace vc::personnel
