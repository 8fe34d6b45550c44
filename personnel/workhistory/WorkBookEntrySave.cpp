#include "personnel/workhistory/WorkBookEntrySave.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"

#include <QCoreApplication>

namespace vc::personnel {

namespace {

QString tr_(const char* text) { return QCoreApplication::translate("TFormReg_Kadr_TrudEd", text); }
QString trExp(const char* text) { return QCoreApplication::translate("TFormReg_Kadr_ExperienceEd", text); }

TSaveOutcome refuse(const QString& error, const QString& focus) {
    TSaveOutcome o;
    o.error = error;
    o.focus = focus;
    return o;
}

} // namespace

QList<TServiceKind> ServiceKinds(TExperienceSource src) {
    QList<TServiceKind> kinds;
    db::Query q(src.db, src.tr);
    q.prepare(QStringLiteral("select dic_experience_type_id, name, shortname, mark from dic_experience_type "
                             "order by dic_experience_type_id"));
    src.tr.startIfNeeded();
    q.execute();
    while (q.next())
        kinds.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString().trimmed(), q.value(3).toInt() == 1});
    return kinds;
}

QStringList KindNamesInList(const QList<TServiceKind>& kinds, const QString& experiencies) {
    QStringList names;
    for (const TServiceKind& k : kinds)
        if (!k.shortName.isEmpty() && KindListContains(experiencies, k.shortName))
            names << k.name;
    return names;
}

QString ShortNamesOf(const QList<TServiceKind>& kinds, const QStringList& names) {
    QStringList out;
    for (const TServiceKind& k : kinds)
        if (names.contains(k.name) && !k.shortName.isEmpty())
            out << k.shortName;
    return out.join(QStringLiteral(", "));
}

TSaveOutcome CheckWorkBookEntry(TExperienceSource src, TNWorkBookRecord& rec, const QStringList& tickedKinds,
                                bool serviceOnly, const TAskYesNo& ask) {
    const TAskYesNo yes = ask ? ask : [](const QString&) { return true; };
    if (!rec.DateFrom.isValid())
        return refuse(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Заповніть поле \"Дата з\".")), QStringLiteral("TRUD_DATE_FROM"));
    if (!serviceOnly && rec.Text.trimmed().isEmpty())
        return refuse(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Заповніть поле \"Відомості про роботу\".")), QStringLiteral("NAZVA_VIDOM_ROB"));
    if (rec.DateTo.isValid() && rec.DateTo < rec.DateFrom)
        return refuse(DatesOrderMessage(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Дата")), tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "по"))), QStringLiteral("TRUD_DATE_FROM"));

    QVariantMap p = WorkerParams(rec.Worker());
    p.insert(QStringLiteral("id"), rec.WBRecord);
    const QString others = QStringLiteral("select first 1 reg_kadr_trud_id from reg_kadr_trud where ") +
                           WorkerParamCondition() + QStringLiteral(" and reg_kadr_trud_id <> :id");
    if (!serviceOnly) {
        // another entry of the worker with the same date and names (an empty name may be NULL)
        QVariantMap d = p;
        d.insert(QStringLiteral("dt"), rec.DateFrom);
        d.insert(QStringLiteral("podr"), rec.PodrName);
        d.insert(QStringLiteral("pos"), rec.PostName);
        d.insert(QStringLiteral("specName"), rec.SpecName);
        if (ExperienceScalar(src,
                   others + QStringLiteral(" and trud_date_from = :dt and coalesce(nazva_podr, '') = :podr and "
                                           "coalesce(nazva_pos, '') = :pos and coalesce(nazva_spec, '') = :specName"),
                   d)
                .isValid())
            return refuse(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Запис з такою датою, \r\nпідрозділом, посадою та спеціальність \r\nвже існує в трудовій книзі!")),
                          QStringLiteral("NAZVA_PODR"));
        if (rec.Number > 0) {
            QVariantMap n = p;
            n.insert(QStringLiteral("num"), rec.Number);
            if (ExperienceScalar(src, others + QStringLiteral(" and number = :num"), n).isValid() &&
                !yes(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Запис з номером %1 вже існує в трудовій книзі\r\nПродовжити? ")).arg(rec.Number)))
                return refuse({}, QStringLiteral("NUMBER"));
        }
        if (rec.Order.date.isValid() && rec.Order.number.trimmed().isEmpty() &&
            !yes(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Не заповнений номер наказу.\r\nПродовжити? "))))
            return refuse({}, QStringLiteral("NAKAZ_NOM"));
        if (!rec.Order.date.isValid() && !rec.Order.number.trimmed().isEmpty() &&
            !yes(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Не заповнена дата наказу.\r\nПродовжити? "))))
            return refuse({}, QStringLiteral("NAKAZ_DATE"));
        rec.KZOT = rec.KZOT.trimmed();
        if (rec.KZOT.isEmpty()) {
            if (!yes(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Не заповнено поле - \"Стаття КЗпП\".\r\nПродовжити?"))))
                return refuse({}, QStringLiteral("NAZVA_KZOT"));
            rec.KZOT = QStringLiteral(" ");
        }
    } else {
        rec.KZOT = rec.KZOT.trimmed();
        if (rec.KZOT.isEmpty())
            rec.KZOT = QStringLiteral(" ");
        if (rec.Text.isEmpty())
            rec.Text = QStringLiteral(" ");
    }

    // a ticked kind whose stored record starts after the entry would not count this period
    const QList<TServiceKind> kinds = ServiceKinds(src);
    for (const TServiceKind& k : kinds) {
        if (!tickedKinds.contains(k.name))
            continue;
        const std::optional<int> stored = TExperienceUtil::FindExperience(src, rec.Worker(), k.id);
        if (!stored)
            continue;
        const QDate base = TExperienceUtil::BaseDateOf(src, rec.Worker(), *stored);
        if (base.isValid() && base > rec.DateFrom)
            return refuse(tr_(QT_TRANSLATE_NOOP("TFormReg_Kadr_TrudEd", "Дата з якої введено запис (%1), менша за дату початкового стажу (%2).\r\nПри необхідності змініть дату з якого розраховується стаж."))
                              .arg(rec.DateFrom.toString(QStringLiteral("dd.MM.yyyy")), k.name),
                          QStringLiteral("EXPERIENCIES"));
    }
    TSaveOutcome ok;
    ok.saved = true;
    return ok;
}

void WriteWorkBookEntry(TExperienceSource src, TNWorkBookRecord& rec, const QStringList& tickedKinds) {
    src.tr.startIfNeeded();
    const QList<TServiceKind> kinds = ServiceKinds(src);
    for (const TServiceKind& k : kinds)
        if (tickedKinds.contains(k.name) && !TExperienceUtil::FindExperience(src, rec.Worker(), k.id))
            TExperienceUtil::NewExperience(src, rec.Worker(), k.id, rec.DateFrom);
    rec.Experiencies = ShortNamesOf(kinds, tickedKinds);
    rec.Store(src);
}

TSaveOutcome SaveWorkBookEntry(TExperienceSource src, TNWorkBookRecord& rec, const QStringList& tickedKinds,
                               bool serviceOnly, const TAskYesNo& ask) {
    TSaveOutcome outcome;
    try {
        outcome = CheckWorkBookEntry(src, rec, tickedKinds, serviceOnly, ask);
        if (!outcome.saved)
            return outcome;
        WriteWorkBookEntry(src, rec, tickedKinds);
        src.tr.commit();
    } catch (...) {
        if (src.tr.isActive())
            src.tr.rollback();
        throw;
    }
    return outcome;
}

TSaveOutcome CheckExperienceRecord(TExperienceSource src, const TExperience& r, const QString& kindName,
                                   const QDate& birthDate) {
    const int kind = kindName.isEmpty() ? 0 : TExperienceUtil::GetDicId(src, kindName, false);
    if (kind == 0)
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Необхідно вибрати вид стажу.")), QStringLiteral("KIND"));
    QVariantMap p = WorkerParams(r.worker);
    p.insert(QStringLiteral("kind"), kind);
    p.insert(QStringLiteral("id"), r.id);
    if (ExperienceScalar(src,
               QStringLiteral("select first 1 dic_experience_type_id from reg_kadr_experience where ") +
                   WorkerParamCondition() +
                   QStringLiteral(" and dic_experience_type_id = :kind and reg_kadr_experience_id <> :id"),
               p)
            .isValid())
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Працівник вже має запис з видом стажу \"%1\"")).arg(kindName), QStringLiteral("KIND"));
    if (r.years < 0)
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Кількість років не може мати від'ємне значення.")), QStringLiteral("YEARS"));
    if (r.years > 80)
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Кількість років не може мати значення більше 80-ти.")), QStringLiteral("YEARS"));
    const int baseYear = r.date.isValid() ? r.date.year() : 1899;
    const int birthYear = birthDate.isValid() ? birthDate.year() : 1899;
    if (r.years > baseYear - birthYear - 10)
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Кількість років містить завелике значення.")), QStringLiteral("YEARS"));
    if (r.months < 0)
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Кількість місяців не може мати від'ємне значення.")), QStringLiteral("MONTHS"));
    if (r.months > 11)
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Кількість місяців повинна бути менша за 12.")), QStringLiteral("MONTHS"));
    if (r.days < 0)
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Кількість днів не може мати від'ємне значення.")), QStringLiteral("DAYS"));
    if (r.days > 30)
        return refuse(trExp(QT_TRANSLATE_NOOP("TFormReg_Kadr_ExperienceEd", "Кількість днів повинна бути менша за 31.")), QStringLiteral("DAYS"));
    TSaveOutcome ok;
    ok.saved = true;
    return ok;
}

} // namespace vc::personnel
