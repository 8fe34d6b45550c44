#include "personnel/workhistory/SurnameChange.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "personnel/workhistory/Experience.h"

#include <QCoreApplication>

namespace vc::personnel {

namespace {
QVariant idOrNull(int v) {
    return v > 0 ? QVariant(v) : QVariant();
}
} // namespace

TSurnameState ReadSurname(TExperienceSource src, const TWorkerKey& worker) {
    db::Query q(src.db, src.tr);
    q.prepare(QStringLiteral("select imya, pobatkovi, prizvische from reg_kadr_pd where ") + WorkerParamCondition());
    const QVariantMap p = WorkerParams(worker);
    for (auto it = p.begin(); it != p.end(); ++it)
        q.setParam(it.key(), it.value());
    src.tr.startIfNeeded();
    q.execute();
    TSurnameState s;
    if (q.next()) {
        const QString name = q.value(0).toString(), patronymic = q.value(1).toString();
        s.initials = name.left(1) + QLatin1Char('.') + patronymic.left(1) + QLatin1Char('.');
        s.surname = q.value(2).toString();
    }
    return s;
}

TSurnameChange NewSurnameChange(TExperienceSource src, const TWorkerKey& worker) {
    TSurnameChange c;
    c.worker = worker;
    const TSurnameState s = ReadSurname(src, worker);
    c.previous = s.surname;
    c.newSurname = s.surname;
    return c;
}

bool SaveSurnameChange(TExperienceSource src, TSurnameChange& change, TSurnameAnswer answer, QString* error) {
    if (answer == TSurnameAnswer::Cancel)
        return false;
    const QString surname = change.newSurname.trimmed();
    if (answer == TSurnameAnswer::Yes && surname.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("TFormReg_Kadr_PrizvEd", "Заповніть поле \"Нове прізвище\".");
        return false;
    }
    try {
        src.tr.startIfNeeded();
        const TSurnameState state = ReadSurname(src, change.worker);
        const bool isNew = change.id <= 0;
        if (isNew)
            change.id = GetNextRecordId(src.tr, QStringLiteral("reg_kadr_prizv"), change.worker.Institution,
                                        change.worker.Worker);
        QVariantMap p = WorkerParams(change.worker);
        p.insert(QStringLiteral("id"), change.id);
        p.insert(QStringLiteral("prizv"), change.previous);
        p.insert(QStringLiteral("nom"), change.order.number);
        p.insert(QStringLiteral("dt"), change.order.date.isValid() ? QVariant(change.order.date) : QVariant());
        const bool linked = !change.order.manual;
        p.insert(QStringLiteral("g"), linked ? idOrNull(change.order.group) : QVariant());
        p.insert(QStringLiteral("o"), linked ? idOrNull(change.order.order) : QVariant());
        p.insert(QStringLiteral("t"), linked ? idOrNull(change.order.paragraph) : QVariant());
        p.insert(QStringLiteral("i"), linked ? idOrNull(change.order.item) : QVariant());
        if (isNew)
            ExperienceExec(src,
                QStringLiteral("insert into reg_kadr_prizv (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                               "reg_kadr_prizv_id, prizv, nakaz_nom, nakaz_date, dic_gr_nakaz_id, reg_nakaz_id, "
                               "reg_nakaz_txt_id, reg_nakaz_txt_p_id) values (:dic_oblast_id, :gruppa, :territoriy, "
                               ":nom_ustan, :reg_kadr_pd_id, :id, :prizv, :nom, :dt, :g, :o, :t, :i)"),
                p);
        else
            ExperienceExec(src,
                QStringLiteral("update reg_kadr_prizv set prizv = :prizv, nakaz_nom = :nom, nakaz_date = :dt, "
                               "dic_gr_nakaz_id = :g, reg_nakaz_id = :o, reg_nakaz_txt_id = :t, reg_nakaz_txt_p_id = :i "
                               "where ") +
                    WorkerParamCondition() + QStringLiteral(" and reg_kadr_prizv_id = :id"),
                p);
        if (answer == TSurnameAnswer::Yes) {
            QVariantMap w = WorkerParams(change.worker);
            w.insert(QStringLiteral("prizvische"), surname);
            w.insert(QStringLiteral("fio"), surname + QLatin1Char(' ') + state.initials);
            ExperienceExec(src, QStringLiteral("update reg_kadr_pd set prizvische = :prizvische, fio = :fio where ") +
                         WorkerParamCondition(),
                w);
        }
        src.tr.commit();
        return true;
    } catch (...) {
        if (src.tr.isActive())
            src.tr.rollback();
        throw;
    }
}

} // namespace vc::personnel
