#include "vacations/FormP3.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/rules/Dates.h"
#include "office/office/OfficeExport.h"
#include "staff/StaffUtil.h"
#include "vacations/WorkerVacations.h"

namespace vc::vacations {

namespace {

const char* kP3WorkerWhere = " dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u";

QString p3Text(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

} // namespace

std::optional<TFormP3Data> ReadFormP3Data(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int vacationId) {
    TFormP3Data d;
    int postId = 0;
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select v.materialhelp, v.reg_kadr_rabota_id, v.nakaz_nom, v.nakaz_data, v.nazva_podr, "
                                "v.nazva_dolgn, k.nazva, v.period_date_from, v.period_date_to, v.vidp_date_from, "
                                "v.vidp_date_to, v.vikor_dni from reg_kadr_vidp v left join dic_vidpustka_vid k "
                                "on k.dic_vidpustka_vid_id = v.dic_vidpustka_vid_id where v.dic_oblast_id = :r "
                                "and v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :u and v.reg_kadr_pd_id = :w "
                                "and v.reg_kadr_vidp_id = :id"));
        BindWorkerKey(q, worker);
        q.setParam(QStringLiteral("id"), vacationId);
        q.execute();
        if (!q.next())
            return std::nullopt;
        d.materialHelp = q.value(0).isValid() && q.value(0).toInt() == 1;
        postId = q.value(1).isValid() ? q.value(1).toInt() : 0;
        d.orderNumberSet = q.value(2).isValid() && !q.value(2).isNull();
        d.orderNumber = p3Text(q.value(2));
        d.orderDate = q.value(3).toDate();
        d.subdivision = p3Text(q.value(4));
        d.post = p3Text(q.value(5));
        d.kindName = p3Text(q.value(6));
        d.periodFrom = q.value(7).toDate();
        d.periodTill = q.value(8).toDate();
        d.dateFrom = q.value(9).toDate();
        d.dateTill = q.value(10).toDate();
        d.days = p3Text(q.value(11));
    }
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select u.povna_nazva, p.prizvische, p.imya, p.pobatkovi, p.tab_nom from reg_kadr_pd p "
                                "left join reg_ustan u on u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa "
                                "and u.territoriy = p.territoriy and u.nom_ustan = p.nom_ustan where p.dic_oblast_id = :r "
                                "and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.reg_kadr_pd_id = :w"));
        BindWorkerKey(q, worker);
        q.execute();
        if (q.next()) {
            d.institution = p3Text(q.value(0));
            d.workerName = QStringList{p3Text(q.value(1)), p3Text(q.value(2)), p3Text(q.value(3))}.join(QLatin1Char(' '));
            d.tabNumber = p3Text(q.value(4));
        }
    }
    if (postId > 0) {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select tab_nom from reg_kadr_rabota where") + QLatin1String(kP3WorkerWhere) +
                 QStringLiteral(" and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :post"));
        BindWorkerKey(q, worker);
        q.setParam(QStringLiteral("post"), postId);
        q.execute();
        if (q.next() && !p3Text(q.value(0)).trimmed().isEmpty())
            d.tabNumber = p3Text(q.value(0));
    }
    d.headPost = QStringLiteral("Керівник");
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select u.kod_edrpou, n.nazva, u.nam_gl_vrach, u.nach_fio, u.nach_dic_oblast_id, "
                                "u.nach_gruppa, u.nach_territoriy, u.nach_nom_ustan, u.nach_reg_shtat_id from reg_ustan u "
                                "left join dic_nach n on n.dic_nach_id = u.dic_nach_id where u.dic_oblast_id = :r "
                                "and u.gruppa = :g and u.territoriy = :t and u.nom_ustan = :u"));
        BindWorkerKey(q, worker);
        q.execute();
        if (q.next()) {
            d.institutionFound = true;
            d.edrpou = p3Text(q.value(0));
            const QString dicHead = p3Text(q.value(1));
            const bool byStaff = q.value(8).isValid() && !q.value(8).isNull();
            const TStaffKey staff{{q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt()},
                                  q.value(8).toInt()};
            if (byStaff)
                d.headName = staff::TStaffUtil::GetInstitutionHead(staff, true);
            else
                d.headName = !p3Text(q.value(2)).trimmed().isEmpty() ? p3Text(q.value(2)) : p3Text(q.value(3));
            QString post;
            if (byStaff) {
                db::Query s(db, tr);
                s.setSql(QStringLiteral("select nazva from reg_shtat where dic_oblast_id = :r and gruppa = :g "
                                        "and territoriy = :t and nom_ustan = :u and reg_shtat_id = :id"));
                BindInstitutionKey(s, staff.Institution);
                s.setParam(QStringLiteral("id"), staff.Staff);
                s.execute();
                if (s.next())
                    post = p3Text(s.value(0)).trimmed();
            }
            if (!post.isEmpty())
                d.headPost = post;
            else if (!dicHead.trimmed().isEmpty())
                d.headPost = dicHead;
        }
    }
    return d;
}

int LastVacationId(db::Database& db, db::Transaction& tr, const TWorkerKey& worker) {
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select first 1 reg_kadr_vidp_id from reg_kadr_vidp where") + QLatin1String(kP3WorkerWhere) +
             QStringLiteral(" and reg_kadr_pd_id = :w order by coalesce(vidp_date_from, otziv_date_from, period_date_from) "
                            "desc nulls last, period_date_from desc nulls last, reg_kadr_vidp_id desc"));
    BindWorkerKey(q, worker);
    q.execute();
    return q.next() ? q.value(0).toInt() : 0;
}

QString FormP3LongDate(const QDate& date) {
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3 р.").arg(date.day()).arg(GetMonthNameGenitive(date.month())).arg(date.year());
}

bool WriteFormP3(IOfficeTextDocumentExport& doc, const QString& templatePath, const TFormP3Data& d) {
    if (!doc.CreateDocumentFromTemplate(templatePath))
        return false;
    const TOpenFS bold{ofsBold};
    const TOpenFS plain;
    const QString blankDate = QStringLiteral("\"___\"__________________20____року");
    bool ok = true;
    const auto put = [&](const char* bookmark, const QString& value, double size = 12, TOpenFS style = TOpenFS{ofsBold}) {
        ok = doc.ReplaceBookmark(QLatin1String(bookmark), value, size, style) && ok;
    };
    const auto putDate = [&](const char* bookmark, const QDate& date) {
        if (date.isValid())
            put(bookmark, FormP3LongDate(date));
        else
            put(bookmark, blankDate, 10, plain);
    };
    if (d.materialHelp)
        put("MaterialHelp", QStringLiteral("x"));
    put("Institution", d.institution);
    put("WorkerName", d.workerName);
    put("TabNumber", d.tabNumber);
    if (d.institutionFound)
        put("EDRPOU", d.edrpou);
    put("HeadName", d.headName);
    put("HeadPost", d.headPost);
    if (!d.orderNumberSet)
        put("OrderNumber", QStringLiteral("_____"), 10, plain);
    else
        put("OrderNumber", d.orderNumber, 14, bold);
    if (d.orderDate.isValid()) {
        put("OrderDate", DateText(d.orderDate));
        put("OrderDateFormatted", FormP3LongDate(d.orderDate));
    } else {
        put("OrderDateFormatted", QStringLiteral("\"_____\" __________ 20__ року"), 10, plain);
    }
    put("Subdivision", d.subdivision);
    put("Post", d.post);
    put("VacationType", d.kindName);
    putDate("PeriodFrom", d.periodFrom);
    putDate("PeriodTill", d.periodTill);
    putDate("DateFrom", d.dateFrom);
    putDate("DateTill", d.dateTill);
    // the number of days whole in the blank's box after "тривалістю"
    if (!d.days.trimmed().isEmpty())
        ok = doc.InsertIntoTextTableCell(d.days.trimmed(), 2, 1, 0, ohaCenter, true, 12, bold) && ok;
    return ok;
}

} // namespace vc::vacations
