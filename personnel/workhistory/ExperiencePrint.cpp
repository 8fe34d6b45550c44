#include "personnel/workhistory/ExperiencePrint.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/WaitWindow.h"
#include "office/engine/Templates.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"

#include <QCoreApplication>

#include <functional>

namespace vc::personnel {

namespace {


QString textOf(TExperienceSource src, const QString& sql, const QVariantMap& params) {
    return ExperienceScalar(src, sql, params).toString();
}

QVariant numberOrEmpty(int v) {
    return v == 0 ? QVariant(QString()) : QVariant(v);
}

// The cells of a print counted from 0 on either application (Excel counts from 1): a value, and
// bold type over the columns left..right of one row.
struct SheetCells {
    std::function<void(int column, int row, const QVariant& value)> put;
    std::function<void(int left, int row, int right)> bold;
};

// Makes the document from the template in the chosen application (1: Calc, else Excel), lets
// `fill` write its cells and shows it; `beforeExcel` first changes the Excel template. A failure
// throws.
void printSheet(int app, const QString& templateName, const std::function<void(const SheetCells&)>& fill,
                const std::function<void(TExcel&)>& beforeExcel = {}) {
    WaitWindowScope wait(0);
    if (app == 1) {
        TOpenOffice oo;
        if (!oo.CreateDocumentFromTemplate(output::dotTemplate(templateName)))
            throw std::runtime_error("template");
        fill({[&oo](int c, int r, const QVariant& v) { oo.InsertIntoCell(c, r, v); },
              [&oo](int l, int r, int rt) { oo.SetFontStyle({l, r, rt, r}, TOpenFS{ofsBold}); }});
        if (!oo.DocumentVisible())
            throw std::runtime_error("store");
    } else {
        TExcel x;
        if (!x.OpenTemplate(output::dotTemplate(templateName)))
            throw std::runtime_error("template");
        if (beforeExcel)
            beforeExcel(x);
        fill({[&x](int c, int r, const QVariant& v) { x.SetCellValue(c + 1, r + 1, v); },
              [&x](int l, int r, int rt) {
                  x.SetFontStyle(TExcel::GetRange(l + 1, r + 1, rt + 1, r + 1), TOpenFS{ofsBold});
              }});
        if (!x.DocumentVisible())
            throw std::runtime_error("store");
    }
}

} // namespace

TExperienceProtocol BuildExperienceProtocol(TExperienceSource src, const TWorkerKey& worker, int kind, QDate date) {
    if (!date.isValid())
        date = WorkingDate(src.db);
    TExperienceProtocol p;
    p.date = date;
    const QVariantMap w = WorkerParams(worker);
    const QString cond = WorkerParamCondition();
    const QString inst = QStringLiteral("dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = "
                                        ":territoriy and nom_ustan = :nom_ustan");
    p.institution = textOf(src, QStringLiteral("select nazva from reg_ustan where ") + inst, w);
    p.institutionFull = textOf(src, QStringLiteral("select povna_nazva from reg_ustan where ") + inst, w);
    p.subdivision = textOf(src, QStringLiteral("select first 1 r.nazva_podr from reg_kadr_rabota r where "
                                               "r.noviy = 'так' and ") + WorkerParamCondition(QStringLiteral("r.")), w);
    p.post = textOf(src, QStringLiteral("select first 1 r.nazva_pos_shtat from reg_kadr_rabota r where "
                                        "r.noviy = 'так' and ") + WorkerParamCondition(QStringLiteral("r.")), w);
    p.name = textOf(src, QStringLiteral("select prizvische || ' ' || imya || ' ' || pobatkovi from reg_kadr_pd where ") +
                             cond,
                    w);
    p.kindName = TExperienceUtil::NameOf(src, kind);
    const QString format = QString::fromUtf8(kExperienceFormat);

    TExperienceAmount stored;
    if (const auto id = TExperienceUtil::FindExperience(src, worker, kind)) {
        personnel::TExperience e;
        if (e.Load(src, worker, *id)) {
            stored = {e.years, e.months, e.days};
            p.baseDate = e.date;
        }
    }
    p.storedText = FormatExperience(format, stored);
    p.resultText = TExperienceUtil::GetExperience(src, date, worker, kind, format);

    const QString shortName = TExperienceUtil::ShortNameOf(src, kind);
    QVariantMap params = w;
    params.insert(QStringLiteral("d"), date);
    params.insert(QStringLiteral("s"), shortName);
    db::Query q(src.db, src.tr);
    q.prepare(QStringLiteral("select trud_date_from, trud_date_to, nazva_vidom_rob, experiencies, substract from "
                             "reg_kadr_trud where ") +
              cond +
              QStringLiteral(" and experiencies like ('%' || :s || '%') and trud_date_from <= :d "
                             "order by trud_date_from, trud_date_to"));
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.execute();
    while (q.next()) {
        if (!KindListContains(q.value(3).toString(), shortName))
            continue;
        TExperienceProtocol::Row r;
        r.from = q.value(0).toDate();
        r.to = q.value(1).toDate();
        r.text = q.value(2).toString();
        r.deducted = q.value(4).toString().trimmed() == QLatin1String("1");
        if (r.deducted)
            r.text = QCoreApplication::translate("TExperienceUtil", "(вираховується) ") + r.text;
        const QDate end = (!r.to.isValid() || r.to > date) ? date : r.to;
        r.length = TExperienceUtil::GetExperienceByDate(r.from, end);
        p.rows.push_back(r);
    }
    return p;
}

bool PrintExperienceProtocol(TExperienceSource src, const TWorkerKey& worker, int kind, const QDate& date) {
    const int app = ChooseExportApplication();
    if (app == 0)
        return false;
    TExperienceProtocol p;
    {
        WaitWindowScope wait(0);
        p = BuildExperienceProtocol(src, worker, kind, date);
    }
    const QStringList header{app == 1 ? p.institution : p.institutionFull, p.subdivision, p.name, p.post, p.kindName,
                             DateText(p.baseDate), p.storedText, DateText(p.date), p.resultText};
    const auto cells = [&](const TExperienceProtocol::Row& r, int i) -> QList<QVariant> {
        return {i + 1, DateText(r.from), DateText(r.to), r.text, DateText(r.from), DateText(r.to),
                numberOrEmpty(r.length.years), numberOrEmpty(r.length.months), numberOrEmpty(r.length.days)};
    };
    try {
        printSheet(app, QStringLiteral("stag.xlt"), [&](const SheetCells& sheet) {
            for (int i = 0; i < header.size(); ++i)
                sheet.put(3, 2 + i, header[i]);
            for (int i = 0; i < int(p.rows.size()); ++i) {
                const QList<QVariant> row = cells(p.rows[size_t(i)], i);
                for (int c = 0; c < row.size(); ++c)
                    sheet.put(c, 14 + i, row[c]);
            }
        });
    } catch (const std::exception&) {
        ShowError(QCoreApplication::translate("TExperienceUtil", "Помилка під час експорту звіту"));
        return false;
    }
    return true;
}

bool PrintExperienceReport(TExperienceSource src, const std::vector<TExperienceReportRow>& rows,
                           const TInstitutionKey& institution, int kind, const QDate& abegin, const QDate& aend,
                           int version) {
    const int app = ChooseExportApplication();
    if (app == 0)
        return false;
    // Calc keeps the kind column always; Excel leaves it out for one kind and for the bonus month.
    const bool withKind = app == 1 || (kind < 1 && version != 3);
    const QString kindName = kind >= 1 ? TExperienceUtil::NameOf(src, kind) : QString();
    const QString institutionName =
        institution.Institution >= 0
            ? textOf(src,
                     QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g and "
                                    "territoriy = :t and nom_ustan = :i"),
                     {{QStringLiteral("r"), institution.Region},
                      {QStringLiteral("g"), institution.Group},
                      {QStringLiteral("t"), institution.Territory},
                      {QStringLiteral("i"), institution.Institution}})
            : QString();
    QString title, subtitle;
    if (version == 3) {
        title = TExperienceReport::BonusTitle(abegin, aend);
    } else if (aend.isValid()) {
        title = QCoreApplication::translate("TExperienceUtil", "Зміни стажу за період з ") +
                DateText(abegin) + QCoreApplication::translate("TExperienceUtil", " по ") + DateText(aend);
        if (kind >= 1)
            subtitle = QCoreApplication::translate("TExperienceUtil", "Вид стажу: ") + kindName;
    } else {
        title = kind < 1 ? QCoreApplication::translate("TExperienceUtil", "Звіт по стажам")
                         : QCoreApplication::translate("TExperienceUtil", "Звіт по стажу: ") + kindName;
    }
    const QString printed =
        QCoreApplication::translate("TExperienceUtil", "Дата друку: ") + DateText(WorkingDate(src.db));
    QString onDate;
    if (abegin.isValid() && !aend.isValid())
        onDate = QCoreApplication::translate("TExperienceUtil", "Стаж на дату: ") + DateText(abegin);
    else if (aend.isValid())
        onDate = QCoreApplication::translate("TExperienceUtil", "Стаж на дату: ") + DateText(aend);
    const int onDateColumn = withKind ? 5 : 4; // F5, or E5 without the kind column

    const auto cells = [&](const TExperienceReportRow& r) {
        QList<QVariant> c{r.nomPP, r.name, r.tabNumber, r.postname};
        if (withKind)
            c << r.experienceType;
        if (r.style == 1)
            c << QString() << QString() << QString();
        else
            c << numberOrEmpty(r.years) << numberOrEmpty(r.months) << numberOrEmpty(r.days);
        return c;
    };
    try {
        const auto fill = [&](const SheetCells& sheet) {
            if (!institutionName.isEmpty())
                sheet.put(0, 0, institutionName);
            sheet.put(0, 1, printed);
            sheet.put(0, 2, title);
            if (!subtitle.isEmpty())
                sheet.put(0, 3, subtitle);
            if (!onDate.isEmpty())
                sheet.put(onDateColumn, 4, onDate);
            for (int i = 0; i < int(rows.size()); ++i) {
                const QList<QVariant> row = cells(rows[size_t(i)]);
                for (int c = 0; c < row.size(); ++c)
                    sheet.put(c, 6 + i, row[c]);
                if (rows[size_t(i)].style == 1)
                    sheet.bold(0, 6 + i, 1);
            }
        };
        printSheet(app, QStringLiteral("zvit_stag.xlt"), fill, [withKind](TExcel& x) {
            if (!withKind)
                x.DeleteColumn(4, 1);
        });
    } catch (const std::exception&) {
        ShowError(QCoreApplication::translate("TExperienceUtil", "Помилка під час експорту звіту"));
        return false;
    }
    return true;
}

} // namespace vc::personnel
