#include "reports/engine/Form5PN.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/rules/Formatting.h"
#include "office/office/OfficeExport.h"
#include "office/office/OfficeTypes.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>
#include <QLocale>

namespace vc::stat {

QString Form5PNPeriodProblem(const QDate& from, const QDate& till)
{
    if (!from.isValid())
        return QCoreApplication::translate("vc::stat::TForm5PN", "Не заповнена дата початку періоду звіту");
    if (!till.isValid())
        return QCoreApplication::translate("vc::stat::TForm5PN", "Не заповнена дата кінця періоду звіту");
    if (from.daysTo(till) > 10)
        return QCoreApplication::translate("vc::stat::TForm5PN", "Період звіту не може бути більше 10 днів");
    return {};
}

TPersonList Form5PNRows(db::Database& database, const QString& condition, const QVariantMap& params, const QDate& from,
                        const QDate& till)
{
    QString sql = QStringLiteral(
        "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.prizvische, p.imya, p.pobatkovi, "
        "p.ident_kod, p.pasport_ser, p.pasport_nom, o.nazva as obl_nazva, ru.nazva as ray_nazva, np.nazva as address, "
        "d.nazva as nazva_pos, d.zkpptr as post_code, p.prin_nakaz_nom, p.prin_nakaz_data, p.prin_date, r.nazva_podr, "
        "o.dic_oblast_id as obl_id, ru.priznak as ray_priznak\r\n"
        "from reg_kadr_pd p\r\n"
        " left join reg_ustan u on (p.dic_oblast_id = u.dic_oblast_id and p.gruppa = u.gruppa and p.territoriy = u.territoriy "
        "and p.nom_ustan = u.nom_ustan)\r\n"
        " left join dic_nas_punkt np on (p.prop_dic_oblast_id = np.dic_oblast_id and p.prop_dic_rayon_ustan_id = "
        "np.dic_rayon_ustan_id and p.prop_dic_nas_punkt_id = np.dic_nas_punkt_id)\r\n"
        " left join dic_rayon_ustan ru on (np.dic_oblast_id = ru.dic_oblast_id and np.dic_rayon_ustan_id = ru.dic_rayon_ustan_id)\r\n"
        " left join dic_oblast o on (ru.dic_oblast_id = o.dic_oblast_id)\r\n"
        " left join reg_kadr_rabota r on (p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = "
        "r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id and p.reg_kadr_rabota_id = "
        "r.reg_kadr_rabota_id)\r\n"
        " left join reg_shtat s on (r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and r.org_territoriy = "
        "s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id)\r\n"
        " left join dic_podrazd sd on (s.dic_oblast_id = sd.dic_oblast_id and s.gruppa = sd.gruppa and s.territoriy = "
        "sd.territoriy and s.nom_ustan = sd.nom_ustan and s.dic_podrazd_id = sd.dic_podrazd_id)\r\n"
        " left join dic_dolgnost d on (s.k4_prof = d.k4_prof)\r\n");
    sql += condition;
    QVariantMap bound = params;
    if (from.isValid()) {
        sql += QStringLiteral(" and (p.prin_date >= :period_from)");
        bound.insert(QStringLiteral("period_from"), from);
    }
    if (till.isValid()) {
        sql += QStringLiteral(" and (p.prin_date <= :period_till)");
        bound.insert(QStringLiteral("period_till"), till);
    }
    sql += QStringLiteral("\r\norder by p.prizvische, p.imya, p.pobatkovi");
    TPersonList list;
    list.captions = {QString(), QString(), QString(), QString(), QString(),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Прізвище"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Ім'я"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "По-батькові"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Іден. код"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Паспорт с."),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Паспорт №"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Область"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Район"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Нас. пункт"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Посада"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Код посади"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "№ наказу"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Дата наказу"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Дата"),
                     QCoreApplication::translate("vc::stat::TForm5PN", "Підрозділ"),
                     QString(), QString()};
    try {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(database, tr);
        reports::RunSelect(q, sql, bound);
        for (int i = 0; i < q.fieldCount(); ++i)
            list.fields << q.field(i).name.toUpper();
        while (q.next())
            list.rows << q.row();
        q.close();
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("5-ПН: %1").arg(QString::fromUtf8(e.what())));
        throw TStatReportError(QCoreApplication::translate("vc::stat::TForm5PN", "Звіт «Форма 5-ПН» не сформовано: не прочитано "
                                                                                 "прийнятих працівників.\n%1")
                                   .arg(QString::fromUtf8(e.what())));
    }
    return list;
}

QString Form5PNIdentity(const QString& code, const QString& series, const QString& number)
{
    const QString c = code.trimmed();
    if (!c.isEmpty() && c != QStringLiteral("-") && c != QStringLiteral("0"))
        return c;
    return series.trimmed() + QLatin1Char(' ') + number.trimmed();
}

QString Form5PNRegistrationPlace(const QVariant& regionId, const QString& region, const QString& district,
                                 const QVariant& districtSign, const QString& settlement)
{
    const int id = regionId.isValid() && !regionId.isNull() ? regionId.toInt() : -1;
    // the cities of special status: the settlement alone
    if (id == 26 || id == 27 || id == 28)
        return settlement.trimmed();
    const QString s = region.trimmed() + (id == 12 ? QStringLiteral(",") : QStringLiteral(" обл, "));
    // a district (not a town of the region) with its settlement
    if (districtSign.isValid() && !districtSign.isNull() && districtSign.toInt() == 0)
        return s + DistrictWithSign(district, QStringLiteral(" р-н")) + QStringLiteral(", ") + settlement.trimmed();
    return s + district.trimmed();
}

QString Form5PNHiringOrder(const QString& number, const QDate& date)
{
    const QString n = number.trimmed();
    const QString d = date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    if (!n.isEmpty() && !d.isEmpty())
        return QStringLiteral("№") + n + QStringLiteral(" від ") + d;
    if (!n.isEmpty())
        return QStringLiteral("№") + n;
    return d;
}

bool WriteForm5PN(IOfficeTextDocumentExport& doc, const QString& templatePath, const TForm5PNHeader& h,
                  const QDate& reportDate, const TPersonList& list)
{
    if (!doc.CreateDocumentFromTemplate(templatePath))
        return false;
    const TOpenFS plain;
    const TOpenFS bold{ofsBold};
    bool ok = true;
    const auto put = [&](const char* bookmark, const QString& text, double size, TOpenFS style) {
        ok = doc.ReplaceBookmark(QLatin1String(bookmark), text, size, style) && ok;
    };
    // an unknown number (or no one institution to take it from) keeps the blank's line, so that
    // the labels stay apart
    const bool known = h.single && h.found;
    const auto orLine = [known](const QString& v) {
        return !known || v.trimmed().isEmpty() ? QString(12, QLatin1Char('_')) : v.trimmed();
    };
    if (known) {
        put("edrpou", h.edrpou, 10, bold);
        put("institution", h.name, 10, bold);
        put("address", h.address, 10, bold);
    } else if (!h.single) {
        put("institution", QString(94, QLatin1Char('_')), 10.5, plain);
    }
    put("phone", orLine(h.phone), 10, plain);
    put("fax", orLine(h.fax), 10, plain);
    put("email", orLine(h.email), 10, plain);
    if (h.single)
        put("chief", h.chief, 10, plain);
    if (reportDate.isValid()) {
        const QString text = QLocale(QLocale::Ukrainian).toString(reportDate, QStringLiteral("d MMMM yyyy 'р.'"));
        put("rep_date", text, 12, plain);
        put("date", text, 10, plain);
    } else {
        put("rep_date", QStringLiteral("__________ 20___ року"), 12, plain);
        put("date", QStringLiteral("\"___\"__________________20____р"), 12, plain);
    }
    const auto col = [&](const char* name) { return list.fields.indexOf(QLatin1String(name)); };
    VariantArray2D table(int(list.rows.size()), 9);
    for (int i = 0; i < list.rows.size(); ++i) {
        const QVariantList& r = list.rows[i];
        const auto text = [&](const char* name) { return r.value(col(name)).toString().trimmed(); };
        QStringList name{text("PRIZVISCHE")};
        for (const char* part : {"IMYA", "POBATKOVI"})
            if (!text(part).isEmpty())
                name << text(part);
        table.set(i, 0, i + 1);
        table.set(i, 1, name.join(QLatin1Char(' ')));
        table.set(i, 2, Form5PNIdentity(text("IDENT_KOD"), text("PASPORT_SER"), text("PASPORT_NOM")));
        table.set(i, 3, Form5PNRegistrationPlace(r.value(col("OBL_ID")), text("OBL_NAZVA"), text("RAY_NAZVA"),
                                                 r.value(col("RAY_PRIZNAK")), text("ADDRESS")));
        table.set(i, 4, text("NAZVA_POS"));
        table.set(i, 5, text("POST_CODE"));
        table.set(i, 6, Form5PNHiringOrder(text("PRIN_NAKAZ_NOM"), r.value(col("PRIN_NAKAZ_DATA")).toDate()));
        const QDate hired = r.value(col("PRIN_DATE")).toDate();
        table.set(i, 7, hired.isValid() ? hired.toString(QStringLiteral("dd.MM.yyyy")) : QString());
        table.set(i, 8, text("NAZVA_PODR"));
    }
    if (!list.rows.isEmpty()) {
        QVariant values = QVariant::fromValue(table);
        const QList<TOpenHA> align{ohaRight, ohaLeft, ohaRight, ohaLeft, ohaLeft, ohaRight, ohaLeft, ohaRight, ohaLeft};
        ok = doc.FillTextTable(values, kForm5PNTable, align, 9, plain, 3, false) && ok;
    }
    return ok;
}

} // namespace vc::stat
