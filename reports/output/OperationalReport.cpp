#include "reports/output/OperationalReport.h"

#include "reports/output/ReportExport.h"

#include "office/engine/WaitWindow.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"

#include <QCoreApplication>

namespace vc::reports {

namespace {


QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QStringList fields(std::initializer_list<const char*> names)
{
    QStringList r;
    for (const char* n : names)
        r << QLatin1String(n);
    return r;
}

} // namespace

TOperationalList OperationalList(TReportOperationalType kind, const QDate& reportDate)
{
    using K = TReportOperationalType;
    switch (kind) {
    case K::roAgeList:
        return {QCoreApplication::translate("vc::reports::OperationalReport", "Списки по віку"), QStringLiteral("ro_age_list.xlt"),
                fields({"NOM_PP", "name", "TabNumber", "postname", "Sex", "BirthDate", "Age"}), opoPortrait, 4};
    case K::roBirthList:
        return {QCoreApplication::translate("vc::reports::OperationalReport", "Дні народження"), QStringLiteral("ro_birth_list.xlt"),
                fields({"NOM_PP", "name", "TabNumber", "postname", "BirthDate", "Age", "Jubilee"}), opoPortrait, 4};
    case K::roTemporarilyAway:
        return {QCoreApplication::translate("vc::reports::OperationalReport", "Тимчасово відсутні"), QStringLiteral("ro_temp_away.xlt"),
                fields({"NOM_PP", "name", "TabNumber", "postname", "VacationType", "VacationPeriodFrom", "VacationPeriodTill"}),
                opoLandscape, 5};
    case K::roTemporarilyWork:
        return {QCoreApplication::translate("vc::reports::OperationalReport", "Тимчасово працюючі"), QStringLiteral("ro_temp_work.xlt"),
                fields({"NOM_PP", "name", "TabNumber", "postname", "JobType", "stavka", "JobLimitDate"}), opoPortrait, 4};
    case K::roChildren:
        return {QCoreApplication::translate("vc::reports::OperationalReport", "Список дітей на дату: ") + dateText(reportDate), QStringLiteral("ro_child_list.xlt"),
                fields({"NOM_PP", "name", "postname", "BirthDate", "Age", "FamilyRelation", "ChildrenName"}), opoPortrait, 4};
    case K::roChangeList:
        return {QCoreApplication::translate("vc::reports::OperationalReport", "Нові картки, зміни в даних (нові посади тощо)"), QStringLiteral("ro_change_list.xlt"),
                fields({"NOM_PP", "name", "TabNumber", "postname", "create_date", "change_date", "note"}), opoLandscape, 4};
    case K::roAttestation:
        return {QCoreApplication::translate("vc::reports::OperationalReport", "Списки з атестації"), QStringLiteral("ro_attestation.xlt"),
                fields({"NOM_PP", "name", "StatusName", "PostType", "postname", "SpecialityName", "KategoryName",
                        "JobLimitDate", "note"}),
                opoLandscape, 4};
    case K::roQualification:
        return {QCoreApplication::translate("vc::reports::OperationalReport", "Списки з кваліфікації"), QStringLiteral("ro_qualification.xlt"),
                fields({"NOM_PP", "name", "StatusName", "PostType", "postname", "SpecialityName", "TrainingType",
                        "TrainingFrom", "TrainingTo", "note"}),
                opoLandscape, 5};
    }
    return {};
}

QString OperationalInstitutionName(db::Database& database, db::Transaction& tr, int region, int group, int territory,
                                   int institution)
{
    if (institution < 0)
        return {};
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                             "and nom_ustan = :i"));
    q.setParam(QStringLiteral("r"), region);
    q.setParam(QStringLiteral("g"), group);
    q.setParam(QStringLiteral("t"), territory);
    q.setParam(QStringLiteral("i"), institution);
    q.execute();
    const QString name = q.next() ? q.value(0).toString().trimmed() : QString();
    q.close();
    return name;
}

bool PrintOperationalReport(TGridData& grid, const QString& institutionName, TReportOperationalType kind,
                            const QDate& reportDate, std::optional<int> suite, const QDateTime& printedAt)
{
    const TOperationalList list = OperationalList(kind, reportDate);
    TReportExport x(true, suite);
    if (!x.IsCanExport())
        return false;
    const int n = int(list.fields.size());
    // the columns: numbers keep their type, everything else is the text the grid shows
    QList<int> source;
    TTreeView hat;
    for (const QString& f : list.fields) {
        const int i = grid.fieldIndex(f);
        source << i;
        THatNode node(f);
        if (i >= 0 && (isIntegerType(grid.fieldType(i)) || isFloatType(grid.fieldType(i)))) {
            TOpenOfficeCF number;
            number.setDataType(isIntegerType(grid.fieldType(i)) ? TFieldType::ftInteger : TFieldType::ftFloat);
            number.setIsDataType(true);
            node.withFormat(number);
        }
        hat << node;
    }
    const int style = grid.fieldIndex(QStringLiteral("style"));
    const int told = output::FailuresTold();
    bool ok = true;
    try {
        x.Template = list.templateName;
        x.TableFontSize = 9;
        x.IsReplaceZero = false;
        x.AssignHat(hat);
        TOpenOfficeCF right(ohaRight);
        x.AddColFormat(right, 0);
        for (int r = 0; r < grid.recordCount(); ++r) {
            QVariantList row;
            for (int c = 0; c < n; ++c) {
                const int f = source[c];
                if (f < 0) {
                    row << QVariant();
                    continue;
                }
                const QString shown = grid.displayText(r, f), plain = grid.text(r, f);
                const QVariant v = grid.value(r, f);
                if (shown.size() != plain.size())
                    row << shown;
                else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                    row << plain;
                else
                    row << v;
            }
            if (style >= 0 && grid.value(r, style).toInt() == 1) {
                for (int c = 0; c < n; ++c) {
                    TOpenOfficeCF f(TOpenFS{ofsBold});
                    f.setVerAlignment(ovaCenter);
                    f.setIsVerAlignment(true);
                    f.setHorAlignment(c == 1 ? ohaLeft : ohaDefault);
                    f.setIsHorAlignment(true);
                    if (c == 1 && n > 2)
                        f.setMergeCells(n - 2);
                    x.AddCellFormat(f, x.RecordCount(), c);
                }
            }
            x.AddMDRecord(row);
        }
        x.ClearHead(); // the template has its column titles
        x.StartRow = list.startRow;
        x.StartCol = x.ExportAplication() == 2 ? 1 : 0;
        x.PaperOrientation = list.orientation;
        x.DoExport(-1);
        if (x.CanShow()) {
            x.InsertIntoCell(0, 2, list.title);
            if (!institutionName.isEmpty())
                x.InsertIntoCell(0, 0, institutionName);
            x.InsertIntoCell(0, 1, QCoreApplication::translate("vc::reports::OperationalReport", "Дата друку: ") + dateText(printedAt.date()));
            ok = x.ShowReport();
        }
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("operational list %1: %2").arg(list.templateName, QString::fromUtf8(e.what())));
        ok = false;
    }
    if (!ok && output::FailuresTold() == told)
        ShowError(QCoreApplication::translate("vc::reports::OperationalReport", "Помилка під час експорту звіту"));
    return ok;
}

} // namespace vc::reports
