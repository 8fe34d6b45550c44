#include "reports/engine/ReportsManual.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "office/office/OfficeExport.h"
#include "office/office/OfficeTypes.h"
#include "reports/output/ReportQuery.h"

#include <QStringList>

namespace vc::stat {

const QList<int>& ReportsManualIds()
{
    static const QList<int> ids{1, 7, 8, 20, 21, 22, 23, 24, 25};
    return ids;
}

namespace {

QString lines(const QStringList& l)
{
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The caption and its operator when the operator is other than "=".
QString conditionPrefix(const QString& caption, const QVariant& op)
{
    const QString o = op.toString().trimmed();
    if (op.isNull() || o.isEmpty() || o == QStringLiteral("="))
        return {};
    return caption + QLatin1Char(' ') + o + QLatin1Char(' ');
}

// The lines of a join of `b` to `a` on the institution's key ("      a.gruppa = b.gruppa and "),
// the last with "and" when more columns follow.
QStringList institutionJoin(const QString& a, const QString& b, bool more)
{
    QStringList out;
    const char* const columns[] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
    for (const char* c : columns)
        out << QStringLiteral("      %1.%2 = %3.%2 and ").arg(a, QLatin1String(c), b);
    if (!more)
        out.last().chop(4);
    return out;
}

QString withoutLast(const QString& s, int n)
{
    return s.size() > n ? s.left(s.size() - n) : QString();
}

} // namespace

QString ReportBaseSelect(int reportId)
{
    const QString names = QStringLiteral("       ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva ");
    const QString ustan = QStringLiteral("inner join reg_ustan ustan on ");
    switch (reportId) {
    case 1:
        return lines(QStringList{QStringLiteral("select shtat.*, ustan.povna_nazva povna_nazva, podr.*, "), names,
                                 QStringLiteral("from reg_shtat shtat "), ustan}
                     << institutionJoin(QStringLiteral("shtat"), QStringLiteral("ustan"), false)
                     << QStringLiteral("inner join dic_podrazd podr on ")
                     << institutionJoin(QStringLiteral("shtat"), QStringLiteral("podr"), true)
                     << QStringList{QStringLiteral("      shtat.dic_podrazd_id = podr.dic_podrazd_id "),
                                    QStringLiteral("inner join dic_tip_zakladu tip_zakladu on "),
                                    QStringLiteral("      ustan.dic_tip_zakladu_id = tip_zakladu.dic_tip_zakladu_id "),
                                    QStringLiteral("where ustan.f20 = 'так' "), QStringLiteral("  and podr.f20 = 'так' ")});
    case 7:
    case 8:
        return lines(QStringList{reportId == 7 ? QStringLiteral("select pd.*, ustan.povna_nazva povna_nazva, ustan.dic_tip_zakladu_id, ustan.ndi, ")
                                               : QStringLiteral("select pd.*, ustan.povna_nazva povna_nazva, ustan.dic_tip_zakladu_id, "),
                                 names, QStringLiteral("from reg_kadr_pd pd "), ustan}
                     << institutionJoin(QStringLiteral("pd"), QStringLiteral("ustan"), false)
                     << QStringLiteral("where (pd.dic_stan_zapisi_id in (0, 4, 6)) "));
    case 20:
    case 21:
        // the stored conditions of these reports were written after this text as it stands
        return lines(QStringList{QStringLiteral("select shtat.*, ustan.povna_nazva povna_nazva, povna_nazva, podr.*, "), names,
                                 QStringLiteral("from reg_shtat shtat "), ustan,
                                 QStringLiteral("      shtat.dic_oblast_id = ustan.dic_oblast_id and "),
                                 QStringLiteral("      shtat.gruppa=ustan.gruppa and "), QStringLiteral("      shtat.territoriy=ustan.territoriy and "),
                                 QStringLiteral("      shtat.nom_ustan=ustan.nom_ustan "), QStringLiteral("inner join dic_podrazd podr on ")}
                     << institutionJoin(QStringLiteral("shtat"), QStringLiteral("podr"), true)
                     << QStringLiteral("      shtat.dic_podrazd_id=podr.dic_podrazd_id ") << QStringLiteral("where 0 = 0 "));
    case 22:
    case 23:
    case 24:
    case 25:
        return lines(QStringList{QStringLiteral("select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id, "),
                                 QStringLiteral("       shtat.*, ustan.povna_nazva povna_nazva, "), names,
                                 QStringLiteral("from reg_kadr_pd pd "), ustan}
                     << institutionJoin(QStringLiteral("pd"), QStringLiteral("ustan"), false)
                     << QStringLiteral("inner join reg_kadr_rabota rabota on ")
                     << institutionJoin(QStringLiteral("pd"), QStringLiteral("rabota"), true)
                     << QStringList{QStringLiteral("      pd.reg_kadr_pd_id = rabota.reg_kadr_pd_id and "),
                                    QStringLiteral("      pd.reg_kadr_rabota_id = rabota.reg_kadr_rabota_id "),
                                    QStringLiteral("inner join reg_shtat shtat on "),
                                    QStringLiteral("      shtat.dic_oblast_id = rabota.org_dic_oblast_id and "),
                                    QStringLiteral("      shtat.gruppa = rabota.org_gruppa and "),
                                    QStringLiteral("      shtat.territoriy = rabota.org_territoriy and "),
                                    QStringLiteral("      shtat.nom_ustan = rabota.org_nom_ustan and "),
                                    QStringLiteral("      shtat.reg_shtat_id = rabota.reg_shtat_id "),
                                    QStringLiteral("where rabota.dic_tip_sumis_id = 0 "), QStringLiteral("  and rabota.NOVIY = 'так' "),
                                    QStringLiteral("  and rabota.stan_zapisi <> '2' ")});
    default: return {};
    }
}

QList<TManualRow> ReportsManualRows(db::Database& database, int reportId)
{
    // the post codes are text ("*" for no bound): only a number names a post
    const QString postJoin = QStringLiteral(
        " left join dic_dolgnost %1 on (%1.k4_prof = case when trim(z.%2) similar to '[0-9]{1,9}' then cast(trim(z.%2) as integer) end)");
    QList<TManualRow> out;
    QString lastNumber = QStringLiteral("-1"), lastStaff = QStringLiteral("-1");
    const QString base = ReportBaseSelect(reportId);
    reports::ReadEachRow(
        database,
        QStringLiteral("select z.nom_str, z.nazva, z.dic_med_prac_id, z.u_dic_med_prac_id, mp.nazva, z.dic_spec_id, "
                       "z.u_dic_spec_id, sp.nazva, z.kod_z, z.u_kod_z, dz.nazva, z.kod_po, z.u_kod_po, dpo.nazva, z.prim "
                       "from dic_zvit z left join dic_med_prac mp on (mp.dic_med_prac_id = z.dic_med_prac_id) "
                       "left join dic_spec sp on (sp.dic_spec_id = z.dic_spec_id)") +
            postJoin.arg(QStringLiteral("dz"), QStringLiteral("kod_z")) +
            postJoin.arg(QStringLiteral("dpo"), QStringLiteral("kod_po")) +
            QStringLiteral(" where z.dic_zvit_id = :id order by z.nom_str, z.dic_med_prac_id, z.dic_spec_id, z.kod_z, z.kod_po"),
        {{QStringLiteral("id"), reportId}}, [&](const db::Query& q) {
            const auto text = [&](int i) { return q.value(i).toString().trimmed(); };
            QString staff;
            if (reportId >= 22 && reportId <= 25)
                staff = reportId % 2 == 0 ? QStringLiteral("лікарі, провізори") : QStringLiteral("середній медперсонал, фармацевти");
            else if (!q.value(2).isNull())
                staff = conditionPrefix(QStringLiteral("тип мед.персоналу"), q.value(3)) + text(4);
            TManualRow row;
            const QString number = q.value(0).isNull() ? QString() : q.value(0).toString();
            if (number != lastNumber) {
                lastNumber = number;
                row.name = text(1);
                row.number = withoutLast(number, 2);
                lastStaff = staff;
                row.staff = staff;
            } else if (staff != lastStaff) {
                lastStaff = staff;
                row.staff = staff;
            }
            if (!q.value(5).isNull()) {
                row.speciality = conditionPrefix(QStringLiteral("спеціальність"), q.value(6)) + text(7) + QStringLiteral(" (") + text(5) + QLatin1Char(')');
                row.speciality.replace(QStringLiteral("спеціальність < - (0)"), QStringLiteral("автоматично, пустий рядок"));
            }
            QStringList posts;
            for (int c : {8, 11})
                if (!q.value(c).isNull() && !text(c).isEmpty())
                    posts << conditionPrefix(QStringLiteral("посада"), q.value(c + 1)) + text(c + 2) + QStringLiteral(" (") + text(c) + QLatin1Char(')');
            row.post = posts.join(QStringLiteral(" та "));
            if (!q.value(14).isNull() && !base.isEmpty()) {
                QString prim = q.value(14).toString();
                prim.remove(base);
                row.condition = withoutLast(prim, 2);
            }
            out << row;
        });
    return out;
}

bool WriteReportsManual(IOfficeTextDocumentExport& doc, const QString& templatePath, const QList<QList<TManualRow>>& reports)
{
    if (!doc.CreateDocumentFromTemplate(templatePath))
        return false;
    bool ok = true;
    const TOpenFS plain;
    for (int i = 0; i < reports.size() && i < ReportsManualIds().size(); ++i) {
        const QList<TManualRow>& rows = reports[i];
        if (rows.isEmpty())
            continue;
        VariantArray2D a(int(rows.size()), 6);
        for (int r = 0; r < rows.size(); ++r) {
            const TManualRow& m = rows[r];
            const QString cells[] = {m.name, m.number, m.staff, m.speciality, m.post, m.condition};
            for (int c = 0; c < 6; ++c)
                a.set(r, c, cells[c]);
        }
        QVariant values = QVariant::fromValue(a);
        const QList<TOpenHA> align{ohaLeft, ohaCenter, ohaLeft, ohaLeft, ohaLeft, ohaLeft};
        // the table of the report's id, below its heading row
        ok = doc.FillTextTable(values, i, align, 10, plain, 1, false) && ok;
    }
    return ok;
}

} // namespace vc::stat
