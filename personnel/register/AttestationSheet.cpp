#include "personnel/register/AttestationSheet.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/objects/WorkerNames.h"
#include "personnel/workhistory/Experience.h"
#include "office/engine/Templates.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"

#include <QLocale>
#include <QVariantMap>
#include <functional>

namespace vc::personnel {

namespace {

const QString kMiddleNote = QStringLiteral(" (для середніх медпрацівників)");

// Runs a select of the worker in a read-only transaction; `each` sees every row.
void forRows(db::Database& database, const QString& sql, const QVariantMap& params,
             const std::function<void(db::Query&)>& each)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    tr.start();
    q.execute();
    while (q.next())
        each(q);
    q.close();
    tr.commit();
}

QString text(const db::Query& q, const char* column) { return q.value(QLatin1String(column)).toString(); }

QString dateText(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// "20 травня 2024 р.": the long date of the documents, without the day of the week.
QString longDate(const QDate& d) { return QLocale(QLocale::Ukrainian).toString(d, QStringLiteral("d MMMM yyyy 'р.'")); }

// The institution's full name, with the subdivision of the main post when there is one.
QString institutionText(db::Database& database, const TWorkerKey& worker)
{
    const QVariantMap p = WorkerParams(worker);
    QString full;
    forRows(database,
            QStringLiteral("select u.povna_nazva from reg_ustan u where u.dic_oblast_id = :dic_oblast_id and "
                           "u.gruppa = :gruppa and u.territoriy = :territoriy and u.nom_ustan = :nom_ustan"),
            p, [&](db::Query& q) { full = text(q, "POVNA_NAZVA"); });
    bool mainPost = false;
    QString subdivision;
    forRows(database,
            QStringLiteral("select first 1 p.nazva from reg_kadr_rabota r left join reg_shtat s on (r.org_dic_oblast_id = "
                           "s.dic_oblast_id and r.org_gruppa = s.gruppa and r.org_territoriy = s.territoriy and "
                           "r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id) left join dic_podrazd p on "
                           "(s.dic_oblast_id = p.dic_oblast_id and s.gruppa = p.gruppa and s.territoriy = p.territoriy and "
                           "s.nom_ustan = p.nom_ustan and s.dic_podrazd_id = p.dic_podrazd_id) where ") +
                WorkerParamCondition(QStringLiteral("r.")) +
                QStringLiteral(" and r.stan_zapisi <> 2 and r.noviy = 'так'"),
            p, [&](db::Query& q) {
                mainPost = true;
                subdivision = text(q, "NAZVA");
            });
    return mainPost ? full + QStringLiteral(", ") + subdivision : full;
}

} // namespace

bool IsMiddleStaff(int medType) { return medType == 2 || medType == 5; }

QString AttestationTemplateName(int medType, bool stdTemplate)
{
    if (IsMiddleStaff(medType))
        return QStringLiteral("attestation_jmp.dot");
    return stdTemplate ? QStringLiteral("attestation.std.dot") : QStringLiteral("attestation.dot");
}

bool IsBlankContact(const QString& value)
{
    const QString t = value.trimmed();
    return t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("0");
}

TContactTicks DefaultContactTicks(const TAttestationContacts& c)
{
    TContactTicks t;
    if (!c.phoneWrk1.isEmpty())
        t.work1 = true;
    else if (!c.phoneWrk2.isEmpty())
        t.work2 = true;
    else if (!c.phoneMobl.isEmpty())
        t.mobile = true;
    else if (!c.phoneHome.isEmpty())
        t.home = true;
    t.email = !c.email.isEmpty();
    return t;
}

QString BuildContactText(const TAttestationContacts& c, const TContactTicks& t, bool prefix)
{
    const int n = int(t.work1) + int(t.work2) + int(t.mobile) + int(t.home);
    if (n == 0 && !t.email)
        return {};
    QString s;
    if (prefix)
        s = n == 1 ? QStringLiteral("телефон ") : QStringLiteral("телефони: ");
    if (t.work1 && t.work2)
        s += QStringLiteral("роб. ") + c.phoneWrk1 + QStringLiteral("; ") + c.phoneWrk2 + QStringLiteral(", ");
    else if (t.work1)
        s += QStringLiteral("роб. ") + c.phoneWrk1 + QStringLiteral(", ");
    else if (t.work2)
        s += QStringLiteral("роб. ") + c.phoneWrk2 + QStringLiteral(", ");
    if (t.mobile)
        s += QStringLiteral("моб. ") + c.phoneMobl + QStringLiteral(", ");
    if (t.home)
        s += QStringLiteral("дом. ") + c.phoneHome + QStringLiteral(", ");
    if (t.email)
        s += QStringLiteral("e-mail:") + c.email + QStringLiteral(", ");
    s.chop(2);
    return s;
}

QString ExperienceOrBlank(const QString& text)
{
    return text == QStringLiteral("років: 0  місяців: 0  днів: 0") ? QStringLiteral("днів: ____, місяців: ____, років: ____.")
                                                                  : text;
}

QString WithoutMiddleStaffNote(const QString& text)
{
    QString s = text;
    const qsizetype i = s.indexOf(kMiddleNote);
    if (i >= 0)
        s.remove(i, kMiddleNote.size());
    return s;
}

TAttestationContacts ReadContacts(db::Database& database, const TWorkerKey& worker)
{
    TAttestationContacts c;
    forRows(database,
            QStringLiteral("select tel_rab1, tel_rab2, tel, tel_mob, email from reg_kadr_pd where ") + WorkerParamCondition(),
            WorkerParams(worker), [&](db::Query& q) {
                auto take = [&](const char* column) {
                    const QString v = text(q, column);
                    return IsBlankContact(v) ? QString() : v.trimmed();
                };
                c.phoneWrk1 = take("TEL_RAB1");
                c.phoneWrk2 = take("TEL_RAB2");
                c.phoneHome = take("TEL");
                c.phoneMobl = take("TEL_MOB");
                c.email = take("EMAIL");
            });
    return c;
}

int ReadMedType(db::Database& database, const TWorkerKey& worker)
{
    return db::RunInTransaction(
        database, [&](db::Transaction& tr) { return GetMedType(database, tr, worker); }, db::TransactionParams::readOnly());
}

QString ReadFullName(db::Database& database, const TWorkerKey& worker)
{
    return db::RunInTransaction(
        database, [&](db::Transaction& tr) { return GetFullName(database, tr, worker); }, db::TransactionParams::readOnly());
}

QStringList WorkerPostNames(db::Database& database, const TWorkerKey& worker)
{
    // The main post first; a post held twice is listed once.
    QStringList out;
    forRows(database,
            QStringLiteral("select nazva_pos_shtat, noviy from reg_kadr_rabota where ") + WorkerParamCondition() +
                QStringLiteral(" and stan_zapisi <> 2 order by noviy desc, reg_kadr_rabota_id"),
            WorkerParams(worker), [&](db::Query& q) {
                const QString n = text(q, "NAZVA_POS_SHTAT");
                if (!n.isEmpty() && !out.contains(n))
                    out << n;
            });
    return out;
}

QStringList WorkerSpecialityNames(db::Database& database, const TWorkerKey& worker)
{
    QStringList out;
    forRows(database,
            QStringLiteral("select r.nazva_spec from reg_kadr_rabota r where ") + WorkerParamCondition(QStringLiteral("r.")) +
                QStringLiteral(" and r.stan_zapisi <> 2 union select k.nazva_spec from reg_kadr_kval k where ") +
                WorkerParamCondition(QStringLiteral("k.")) +
                QStringLiteral(" union select a.nazva_spec from reg_kadr_attest a where ") +
                WorkerParamCondition(QStringLiteral("a.")) + QStringLiteral(" order by 1 desc"),
            WorkerParams(worker), [&](db::Query& q) {
                const QString n = q.value(0).toString();
                if (!n.isEmpty())
                    out << n;
            });
    return out;
}

QString PostSpeciality(db::Database& database, const TWorkerKey& worker, const QString& post)
{
    QVariantMap p = WorkerParams(worker);
    p.insert(QStringLiteral("post"), post);
    QString out;
    bool first = true;
    forRows(database,
            QStringLiteral("select nazva_spec from reg_kadr_rabota where ") + WorkerParamCondition() +
                QStringLiteral(" and nazva_pos_shtat = :post"),
            p, [&](db::Query& q) {
                if (first)
                    out = text(q, "NAZVA_SPEC");
                first = false;
            });
    return out;
}

QList<QPair<int, QString>> AttestationOrgans(db::Database& database)
{
    QList<QPair<int, QString>> out;
    forRows(database, QStringLiteral("select dic_a_organ_id, nazva from dic_a_organ order by nazva"), {},
            [&](db::Query& q) { out << qMakePair(q.value(0).toInt(), q.value(1).toString()); });
    return out;
}

TAttestationDocument BuildAttestationSheet(db::Database& database, const TWorkerKey& worker,
                                           const TAttestationOptions& o, const QDate& workingDate)
{
    TAttestationDocument d;
    const QVariantMap params = WorkerParams(worker);
    QString last, first, patronymic, fio, postcode, residence;
    QDate birth;
    forRows(database,
            QStringLiteral("select prizvische, imya, pobatkovi, fio, narodg_date, prop_ind, propiska from reg_kadr_pd where ") +
                WorkerParamCondition(),
            params, [&](db::Query& q) {
                d.found = true;
                last = text(q, "PRIZVISCHE");
                first = text(q, "IMYA");
                patronymic = text(q, "POBATKOVI");
                fio = text(q, "FIO");
                birth = q.value(QStringLiteral("NARODG_DATE")).toDate();
                postcode = text(q, "PROP_IND");
                residence = text(q, "PROPISKA");
            });
    if (!d.found)
        return d;
    const int medType = ReadMedType(database, worker);
    const bool middle = IsMiddleStaff(medType);
    d.templateName = AttestationTemplateName(medType, o.stdTemplate);
    auto put = [&](const char* marker, const QString& value, int size = -1, bool styled = true) {
        d.markers << TMarkerFill{QLatin1Char('<') + QLatin1String(marker) + QLatin1Char('>'), value,
                                 size < 0 ? o.fontSize : size, styled};
    };

    put("worker_fullname", QStringList{last, first, patronymic}.join(QLatin1Char(' ')));
    // A card without a birth date prints a line to fill by hand.
    put("worker_birth_date", birth.isValid() ? longDate(birth) : QStringLiteral("____________"));
    QString address = IsBlankContact(postcode) ? residence : (postcode + QStringLiteral(", ") + residence).trimmed();
    const QString contact = BuildContactText(ReadContacts(database, worker), o.ticks, true);
    if (!contact.isEmpty())
        address += QStringLiteral("; ") + contact;
    put("worker_adress", address);
    put("worker_institution", institutionText(database, worker));
    put("worker_post", o.post);
    QString organ = o.organ.trimmed();
    if (middle)
        organ = WithoutMiddleStaffNote(organ);
    if (organ.isEmpty())
        put("attestation_organ", QString(51, QLatin1Char('_')), 14, false);
    else
        put("attestation_organ", organ);
    put("worker_name", fio);
    put("speciality", o.speciality);
    put("date", o.date.isValid() ? longDate(o.date) : QStringLiteral("\"___\"__________________20____р."));

    const QDate calcDate = o.date.isValid() ? o.date : workingDate;
    bool education = false;
    QDate diploma;
    forRows(database,
            QStringLiteral("select o.nazva_institut, o.nazva_spec_dipl, o.diplom_vid_date from reg_kadr_pd pd join "
                           "reg_kadr_obraz o on (pd.dic_oblast_id = o.dic_oblast_id and pd.gruppa = o.gruppa and "
                           "pd.territoriy = o.territoriy and pd.nom_ustan = o.nom_ustan and pd.reg_kadr_pd_id = "
                           "o.reg_kadr_pd_id and pd.reg_kadr_obraz_id = o.reg_kadr_obraz_id) where ") +
                WorkerParamCondition(QStringLiteral("pd.")),
            params, [&](db::Query& q) {
                education = true;
                diploma = q.value(QStringLiteral("DIPLOM_VID_DATE")).toDate();
                // The middle staff's diploma speciality follows after a comma.
                const QString specialityText = middle && !text(q, "NAZVA_SPEC_DIPL").isEmpty()
                                         ? QStringLiteral(", ") + text(q, "NAZVA_SPEC_DIPL")
                                         : QString();
                const QString institute = text(q, "NAZVA_INSTITUT");
                put("worker_institutum", diploma.isValid()
                                             ? institute + QStringLiteral(", ") + QString::number(diploma.year()) +
                                                   QStringLiteral("р.") + specialityText
                                             : institute + specialityText);
            });
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        const TExperienceSource src{database, tr};
        const QString format = QString::fromUtf8(kExperienceFormat);
        if (education && diploma.isValid())
            put("worker_stag_full",
                ExperienceOrBlank(TExperienceUtil::GetExperience(src, diploma, calcDate, worker, 1, format)));
        put("worker_stag_speciality",
            ExperienceOrBlank(TExperienceUtil::GetExperience(src, calcDate, worker, 6, format)));
        tr.commit();
    }

    // The improvement courses.
    QVariantMap p = params;
    QString sql = QStringLiteral(
                      "select dic_prohodg.nazva as dic_prohodg_nazva, dic_vid_pidg.nazva as dic_vid_pidg_nazva, "
                      "reg_kadr_kval.nazva_spec as dic_spec_nazva, reg_kadr_kval.prohod_date_from, "
                      "reg_kadr_kval.prohod_date_to, reg_kadr_kval.points from reg_kadr_kval left join dic_prohodg on "
                      "dic_prohodg.dic_prohodg_id = reg_kadr_kval.dic_prohodg_id left join dic_vid_pidg on "
                      "dic_vid_pidg.dic_vid_pidg_id = reg_kadr_kval.dic_vid_pidg_id left join dic_spec on "
                      "dic_spec.dic_spec_id = reg_kadr_kval.dic_spec_id where ") +
                  WorkerParamCondition(QStringLiteral("reg_kadr_kval."));
    if (o.stdTemplate) {
        // Only the courses begun after the latest attestation order of the same speciality.
        sql += QStringLiteral(
            " and reg_kadr_kval.prohod_date_from > (select first 1 a.attest_nakaz_date from reg_kadr_attest a where "
            "reg_kadr_kval.dic_oblast_id = a.dic_oblast_id and reg_kadr_kval.gruppa = a.gruppa and "
            "reg_kadr_kval.territoriy = a.territoriy and reg_kadr_kval.nom_ustan = a.nom_ustan and "
            "reg_kadr_kval.reg_kadr_pd_id = a.reg_kadr_pd_id and reg_kadr_kval.dic_spec_id = a.dic_spec_id");
        if (o.date.isValid()) {
            sql += QStringLiteral(" and a.attest_nakaz_date < :before");
            p.insert(QStringLiteral("before"), o.date);
        }
        sql += QStringLiteral(" order by a.attest_nakaz_date desc)");
    }
    const int improvement = middle ? 0 : o.improvement;
    if (improvement == 1) {
        sql += QStringLiteral(" and dic_spec.nazva like :speciality");
        p.insert(QStringLiteral("speciality"), o.speciality.trimmed());
    }
    sql += QStringLiteral(" order by reg_kadr_kval.prohod_date_from, reg_kadr_kval.reg_kadr_kval_id");
    QStringList lines;
    qlonglong points = 0;
    forRows(database, sql, p, [&](db::Query& q) {
        QString line = dateText(q.value(QStringLiteral("PROHOD_DATE_FROM")));
        if (q.value(QStringLiteral("PROHOD_DATE_TO")).toDate().isValid())
            line += QStringLiteral(" - ") + dateText(q.value(QStringLiteral("PROHOD_DATE_TO"))) + QStringLiteral(", ");
        QString kind = text(q, "DIC_PROHODG_NAZVA"), course = text(q, "DIC_VID_PIDG_NAZVA");
        if (middle) {
            kind = WithoutMiddleStaffNote(kind);
            course = WithoutMiddleStaffNote(course);
        }
        if (!kind.trimmed().isEmpty())
            line += kind + QStringLiteral(", ");
        if (!course.trimmed().isEmpty())
            line += course;
        if (improvement == 0 && !text(q, "DIC_SPEC_NAZVA").trimmed().isEmpty())
            line += QStringLiteral(" за спеціальністю ") + text(q, "DIC_SPEC_NAZVA");
        lines << line;
        points += q.value(QStringLiteral("POINTS")).toLongLong();
    });
    if (o.stdTemplate)
        put("list1", points > 0 ? QString::number(points) : QStringLiteral("___"));
    else if (lines.isEmpty())
        put("list1", QString(68, QLatin1Char('_')), 14, false);
    else
        put("list1", lines.join(QLatin1Char('\n')));
    return d;
}

TAttestationDocument BuildPortfolio(db::Database& database, const TWorkerKey& worker, const TAttestationOptions& o)
{
    TAttestationDocument d;
    const QVariantMap params = WorkerParams(worker);
    QString head;
    forRows(database,
            QStringLiteral("select pd.prizvische, pd.imya, pd.pobatkovi, u.nam_gl_vrach from reg_kadr_pd pd join reg_ustan u on "
                           "(u.dic_oblast_id = pd.dic_oblast_id and u.gruppa = pd.gruppa and u.territoriy = pd.territoriy "
                           "and u.nom_ustan = pd.nom_ustan) where ") +
                WorkerParamCondition(QStringLiteral("pd.")),
            params, [&](db::Query& q) {
                d.found = true;
                d.markers << TMarkerFill{QStringLiteral("<worker_fullname>"),
                                         QStringList{text(q, "PRIZVISCHE"), text(q, "IMYA"), text(q, "POBATKOVI")}.join(
                                             QLatin1Char(' ')),
                                         o.fontSize, true};
                head = text(q, "NAM_GL_VRACH");
            });
    if (!d.found)
        return d;
    d.templateName = PortfolioTemplateName();
    auto put = [&](const char* marker, const QString& value) {
        d.markers << TMarkerFill{QLatin1Char('<') + QLatin1String(marker) + QLatin1Char('>'), value, o.fontSize, true};
    };
    put("worker_institution", institutionText(database, worker));
    put("worker_post", o.post);
    QString address;
    if (o.address) {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        address = WorkerAddress(database, tr, worker, false);
        tr.commit();
    }
    const QString contact = BuildContactText(ReadContacts(database, worker), o.ticks, false);
    put("worker_contact", !address.isEmpty() && !contact.isEmpty() ? address + QStringLiteral(", ") + contact
                                                                   : (address.isEmpty() ? contact : address));
    put("year", o.date.isValid() ? QString::number(o.date.year()) : QStringLiteral("____"));
    put("head", head);

    QVariantMap p = params;
    QString sql = QStringLiteral(
                      "select case dic_prohodg.dic_prohodg_id when 99 then reg_kadr_kval.nazva_prohodg else dic_prohodg.nazva "
                      "end dic_prohodg_nazva, dic_vid_pidg.nazva as dic_vid_pidg_nazva, reg_kadr_kval.nazva_spec as "
                      "dic_spec_nazva, reg_kadr_kval.prohod_date_from, reg_kadr_kval.prohod_date_to, reg_kadr_kval.points "
                      "from reg_kadr_kval left join dic_prohodg on dic_prohodg.dic_prohodg_id = reg_kadr_kval.dic_prohodg_id "
                      "left join dic_vid_pidg on dic_vid_pidg.dic_vid_pidg_id = reg_kadr_kval.dic_vid_pidg_id where ") +
                  WorkerParamCondition(QStringLiteral("reg_kadr_kval."));
    if (o.date.isValid()) {
        sql += QStringLiteral(" and reg_kadr_kval.prohod_date_from >= :y1 and reg_kadr_kval.prohod_date_from < :y2");
        p.insert(QStringLiteral("y1"), QDate(o.date.year(), 1, 1));
        p.insert(QStringLiteral("y2"), QDate(o.date.year() + 1, 1, 1));
    }
    // The order of the dates, so the numbered rows read as a history.
    sql += QStringLiteral(" order by reg_kadr_kval.prohod_date_from, reg_kadr_kval.reg_kadr_kval_id");
    int n = 0;
    forRows(database, sql, p, [&](db::Query& q) {
        QString dates = dateText(q.value(QStringLiteral("PROHOD_DATE_FROM")));
        if (q.value(QStringLiteral("PROHOD_DATE_TO")).toDate().isValid())
            dates += QStringLiteral(" - ") + dateText(q.value(QStringLiteral("PROHOD_DATE_TO")));
        const QString pts = q.value(QStringLiteral("POINTS")).isValid() ? q.value(QStringLiteral("POINTS")).toString() : QString();
        d.courses << QStringList{QString::number(++n),
                                 text(q, "DIC_VID_PIDG_NAZVA") + QStringLiteral(" за спеціальністю ") + text(q, "DIC_SPEC_NAZVA"),
                                 QString(), text(q, "DIC_PROHODG_NAZVA"), dates,
                                 pts == QLatin1String("0") ? QString() : pts};
    });
    return d;
}

namespace {

bool writeDocument(IOfficeTextDocumentExport& doc, const TAttestationDocument& d, const TAttestationOptions& o)
{
    TOpenFS style;
    if (o.bold)
        style << ofsBold;
    if (o.italic)
        style << ofsItalic;
    bool ok = true;
    if (!d.courses.isEmpty()) {
        // The second table of the portfolio: its heading row, then one row per course.
        for (int r = 0; r < d.courses.size(); ++r) {
            static const TOpenHA align[] = {ohaRight, ohaDefault, ohaDefault, ohaDefault, ohaCenter, ohaRight};
            for (int c = 0; c < 6; ++c) {
                if (c == 2)
                    continue; // kept as the template has it
                ok = doc.InsertIntoTextTableCell(d.courses[r][c], 1, c, r + 1, align[c], false, -1, {}) && ok;
            }
        }
    }
    // A marker the template lacks is no failure.
    for (const TMarkerFill& m : d.markers)
        doc.ReplaceText(m.marker, m.text, m.size, m.styled ? style : TOpenFS{});
    return ok;
}

bool print(const TAttestationDocument& d, const TAttestationOptions& o, int suite, const QString& name)
{
    if (!d.found || (suite != 1 && suite != 2))
        return false;
    const QString templ = output::dotTemplate(d.templateName);
    if (suite == 1) {
        TOpenOffice doc;
        doc.setDocumentName(name);
        if (!doc.CreateDocumentFromTemplate(templ))
            return false;
        writeDocument(doc, d, o);
        return doc.DocumentVisible();
    }
    TWord doc;
    if (!doc.CreateDocumentFromTemplate(templ))
        return false;
    writeDocument(doc, d, o);
    return doc.DocumentVisible();
}

} // namespace

bool PrintAttestationSheet(db::Database& database, const TWorkerKey& worker, const TAttestationOptions& options, int suite)
{
    QDate working;
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select first 1 syst_date from prg_tuning"));
        tr.start();
        q.execute();
        if (q.next())
            working = q.value(0).toDate();
        q.close();
        tr.commit();
    }
    if (!working.isValid())
        working = QDate::currentDate();
    const TAttestationDocument d = BuildAttestationSheet(database, worker, options, working);
    return print(d, options, suite, QStringLiteral("Атестаційний лист ") + ReadFullName(database, worker).trimmed());
}

bool PrintPortfolio(db::Database& database, const TWorkerKey& worker, const TAttestationOptions& options, int suite)
{
    const TAttestationDocument d = BuildPortfolio(database, worker, options);
    return print(d, options, suite, QStringLiteral("Портфоліо ") + ReadFullName(database, worker).trimmed());
}

} // namespace vc::personnel
