#include "vacations/schedules/SickLeaveImport.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/keys/QueryKeys.h"
#include "vacations/VacationCalendar.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

namespace vc::schedules {

namespace {

std::optional<QDateTime> sickDate(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm", "yyyy-MM-ddThh:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
        const QDate day = QDate::fromString(t, QString::fromLatin1(f));
        if (day.isValid())
            return day.startOfDay();
    }
    return std::nullopt;
}

QString sickDateText(const QDateTime& d) {
    if (!d.isValid())
        return QString();
    return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd.MM.yyyy"))
                                   : d.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

} // namespace

QString TSickCertificate::Period() const { return QStringLiteral("%1 - %2").arg(sickDateText(Begin), sickDateText(End)); }

QString LoadSickCertificates(const QString& fileName, QList<TSickCertificate>* out) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("SickLeaveImport", "Не вдалося відкрити файл \"%1\"").arg(fileName);
    return ParseSickCertificates(f.readAll(), out);
}

QString ParseSickCertificates(const QByteArray& xml, QList<TSickCertificate>* out) {
    out->clear();
    QList<TSickCertificate> read;
    QXmlStreamReader x(xml);
    int depth = 0;
    bool rowsFound = false;
    bool inRows = false;
    int rowsDepth = 0;
    TSickCertificate current;
    QMap<QString, QString> values;
    int certDepth = 0;
    auto finishCertificate = [&]() -> QString {
        auto text = [&](const char* name, int max) { return values.value(QString::fromLatin1(name)).left(max); };
        TSickCertificate c;
        c.Surname = text("NP_SURNAME", 256);
        c.Name = text("NP_NAME", 256);
        c.Patronymic = text("NP_PATRONYMIC", 256);
        c.NumIdent = text("NP_NUMIDENT", 256);
        c.DocNum = text("WIC_NUM", 256);
        c.Edrpou = text("HOSPITAL_CODE", 12);
        c.Zaklad = text("HOSPITAL_NAME", 128);
        c.Category = values.value(QStringLiteral("WIC_CD")).trimmed() == QLatin1String("1") ? 1 : 0;
        for (const char* name : {"WIC_DT_BEGIN", "WIC_DT_END"}) {
            const QString v = values.value(QString::fromLatin1(name));
            if (v.trimmed().isEmpty())
                continue;
            const auto d = sickDate(v);
            if (!d)
                return QCoreApplication::translate("SickLeaveImport", "У лікарняному листі %1 (%2) невірна дата \"%3\"").arg(c.DocNum, c.Fio().simplified(), v);
            (QLatin1String(name) == QLatin1String("WIC_DT_BEGIN") ? c.Begin : c.End) = *d;
        }
        if (!c.Begin.isValid() || !c.End.isValid())
            return QCoreApplication::translate("SickLeaveImport", "У лікарняному листі %1 (%2) не вказано період непрацездатності").arg(c.DocNum, c.Fio().simplified());
        read << c;
        return QString();
    };
    QString field;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++depth;
            if (depth == 2 && !rowsFound && x.name() == QLatin1String("Rows")) {
                rowsFound = inRows = true;
                rowsDepth = depth;
            } else if (inRows && depth == rowsDepth + 1) {
                values.clear();
                certDepth = depth;
            } else if (inRows && depth == certDepth + 1) {
                field = x.name().toString();
                const QString text = x.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth; // readElementText consumed the end element
                if (!values.contains(field))
                    values.insert(field, text);
            }
        } else if (x.isEndElement()) {
            if (inRows && depth == certDepth && certDepth > 0) {
                const QString error = finishCertificate();
                if (!error.isEmpty())
                    return error;
                certDepth = 0;
            }
            if (inRows && depth == rowsDepth)
                inRows = false;
            --depth;
        }
    }
    if (x.hasError())
        return QCoreApplication::translate("SickLeaveImport", "Файл не є коректним XML-файлом (рядок %1: %2). Нічого не імпортовано.")
            .arg(x.lineNumber())
            .arg(x.errorString());
    if (!rowsFound)
        return QCoreApplication::translate("SickLeaveImport", "Файл не містить електронних лікарняних листів (немає розділу \"Rows\"). Нічого не імпортовано.");
    *out = read;
    return QString();
}

void TSickLeaveImport::Match(db::Database& db, db::Transaction& tr, TSickCertificate& c, const TSickImportScope& scope) {
    tr.startIfNeeded();
    c.Worker.reset();
    c.AbsenceId = 0;
    const QString id = c.NumIdent.trimmed();
    QString sql = QStringLiteral(
        "select first 1 p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.ident_kod,"
        " p.prizvische, p.imya, p.pobatkovi from reg_kadr_pd p"
        " where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :n"
        " and ((lower(p.prizvische) = :surname and lower(p.imya) = :name and lower(p.pobatkovi) = :patronymic)");
    // a blank identification number is missing, never a match
    if (!id.isEmpty())
        sql += QStringLiteral(" or (p.ident_kod <> '0' and p.ident_kod = :idnum)");
    sql += QStringLiteral(")");
    if (!scope.AccessCondition.trimmed().isEmpty())
        sql += QStringLiteral(
                   " and exists (select 1 from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id"
                   " and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan"
                   " and s.reg_shtat_id = r.reg_shtat_id join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id"
                   " and sd.gruppa = s.gruppa and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan"
                   " and sd.dic_podrazd_id = s.dic_podrazd_id where r.dic_oblast_id = p.dic_oblast_id"
                   " and r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan"
                   " and r.reg_kadr_pd_id = p.reg_kadr_pd_id") +
               scope.AccessCondition + QStringLiteral(")");
    sql += QStringLiteral(" order by p.dic_stan_zapisi_id");
    db::Query q(db, tr);
    q.setSql(sql);
    BindInstitutionKey(q, scope.Institution, "r", "g", "t", "n");
    q.setParam(QStringLiteral("surname"), c.Surname.trimmed().toLower());
    q.setParam(QStringLiteral("name"), c.Name.trimmed().toLower());
    q.setParam(QStringLiteral("patronymic"), c.Patronymic.trimmed().toLower());
    if (!id.isEmpty())
        q.setParam(QStringLiteral("idnum"), id);
    q.execute();
    if (!q.next()) {
        c.State = SickNoWorker;
        return;
    }
    c.Worker = WorkerKeyAt(q);
    const bool sameName = q.value(6).toString().trimmed().compare(c.Surname.trimmed(), Qt::CaseInsensitive) == 0 &&
                          q.value(7).toString().trimmed().compare(c.Name.trimmed(), Qt::CaseInsensitive) == 0 &&
                          q.value(8).toString().trimmed().compare(c.Patronymic.trimmed(), Qt::CaseInsensitive) == 0;
    const bool sameId = !id.isEmpty() && q.value(5).toString().trimmed() == id;
    if (!sameName)
        c.State = SickOtherName;
    else if (!sameId)
        c.State = SickOtherNumber;
    else
        c.State = SickIdentified;
    q.close();
    if (c.State == SickIdentified)
        CheckRecorded(db, tr, c);
}

void TSickLeaveImport::CheckRecorded(db::Database& db, db::Transaction& tr, TSickCertificate& c) {
    if (!c.Worker || !c.Begin.isValid())
        return;
    tr.startIfNeeded();
    db::Query q(db, tr);
    q.setSql(QStringLiteral(
        "select reg_kadr_neprac_id, neprac_date_from, neprac_date_to, docnumber from reg_kadr_neprac"
        " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w"
        " and neprac_date_from = :begindate and dic_vidsutnist_id = 6 order by reg_kadr_neprac_id"));
    BindInstitutionKey(q, c.Worker->Institution, "r", "g", "t", "n");
    q.setParam(QStringLiteral("w"), c.Worker->Worker);
    q.setParam(QStringLiteral("begindate"), c.Begin.date());
    q.execute();
    if (!q.next())
        return;
    c.AbsenceId = q.value(0).toInt();
    if (q.value(2).toDate() != c.End.date())
        c.State = SickOtherEnd;
    else if (q.value(3).toString() != c.DocNum)
        c.State = SickOtherDocument;
    else
        c.State = SickRecorded;
}

void TSickLeaveImport::ChooseWorker(TSickCertificate& c, const TWorkerKey& worker) {
    c.Worker = worker;
    c.State = SickIdentified;
    // the recorded sick leave found for the worker matched before is not this worker's
    c.AbsenceId = 0;
}

QList<TSickLogLine> TSickLeaveImport::Import(db::Database& db, QList<TSickCertificate>& certificates,
                                             const TSickImportOptions& options,
                                             const std::function<void(int)>& progress) {
    QList<TSickLogLine> log;
    QList<TSickCertificate> work = certificates;
    db::Transaction tr(db);
    tr.start();
    const auto calendar = vacations::TVacationCalendar::Read(db, tr);
    db::Query number(db, tr);
    number.setSql(QStringLiteral("select coalesce(max(reg_kadr_neprac_id), 0) + 1 from reg_kadr_neprac"
                                 " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n"
                                 " and reg_kadr_pd_id = :w"));
    db::Query write(db, tr);
    write.setSql(QStringLiteral(
        "update or insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
        " reg_kadr_neprac_id, neprac_date_from, neprac_date_to, dic_vidsutnist_id, docnumber, neprac_dni, work_days,"
        " diseaseedropu, diseasezaklad, diseasecategory) values (:r, :g, :t, :n, :w, :id, :d1, :d2, 6, :doc, :dni,"
        " :wd, :edrpou, :zaklad, :category) matching (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
        " reg_kadr_neprac_id)"));
    for (TSickCertificate& c : work) {
        TSickLogLine line{c.Fio(), c.NumIdent, c.Period(), QString(), false};
        CheckRecorded(db, tr, c);
        bool doWrite = false;
        switch (c.State) {
        case SickIdentified: doWrite = true; break;
        case SickOtherNumber:
            doWrite = options.SearchByName;
            line.Message = QCoreApplication::translate("SickLeaveImport", "У працівника не співпадає ідетифікаційний номер");
            break;
        case SickOtherName:
            // the name must agree: a number of another person's is never taken
            line.Message = QCoreApplication::translate("SickLeaveImport", "За данним ідетифікаційним номером знайдено іншого працівника");
            break;
        case SickOtherDocument:
            doWrite = options.UpdateNumber;
            line.Message = QCoreApplication::translate("SickLeaveImport", "Відповідний запис вже внесено з іншим номером документу");
            break;
        case SickOtherEnd:
            doWrite = options.UpdateEndDate;
            line.Message = QCoreApplication::translate("SickLeaveImport", "Відповідний запис вже внесено з іншою датою закінчння");
            break;
        case SickRecorded: line.Message = QCoreApplication::translate("SickLeaveImport", "Відповідний запис вже внесено"); break;
        case SickNoWorker: line.Message = QCoreApplication::translate("SickLeaveImport", "Не знайдено відповідного працівника"); break;
        default: line.Message = QCoreApplication::translate("SickLeaveImport", "Запис не додано"); break;
        }
        if (doWrite && c.Worker) {
            const TWorkerKey& k = *c.Worker;
            for (db::Query* x : {&number, &write}) {
                BindInstitutionKey(*x, k.Institution, "r", "g", "t", "n");
                x->setParam(QStringLiteral("w"), k.Worker);
            }
            if (c.AbsenceId < 1) {
                c.AbsenceId = number.scalar().toInt();
                number.close();
            }
            const QDate d1 = c.Begin.date(), d2 = c.End.date();
            write.setParam(QStringLiteral("id"), c.AbsenceId);
            write.setParam(QStringLiteral("d1"), d1);
            write.setParam(QStringLiteral("d2"), d2);
            write.setParam(QStringLiteral("doc"), c.DocNum);
            write.setParam(QStringLiteral("dni"), int(std::abs(d1.daysTo(d2))) + 1);
            write.setParam(QStringLiteral("wd"), calendar.WorkDays(std::min(d1, d2), std::max(d1, d2)));
            write.setParam(QStringLiteral("edrpou"), c.Edrpou);
            write.setParam(QStringLiteral("zaklad"), c.Zaklad);
            write.setParam(QStringLiteral("category"), c.Category);
            write.execute();
            line.Message = QCoreApplication::translate("SickLeaveImport", "Запис додано");
            line.Written = true;
        }
        log << line;
        if (progress)
            progress(int(log.size()));
    }
    tr.commit();
    certificates = work;
    return log;
}

} // namespace vc::schedules
