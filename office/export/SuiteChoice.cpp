#include "office/export/SuiteChoice.h"

#include "office/engine/Templates.h"
#include "office/engine/WaitWindow.h"
#include "office/grid/GridToExcel.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"

#include "core/data/SqlText.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"

#include <QCoreApplication>
#include <QDate>

namespace vc {

namespace {

QString translatedText(const char* text) {
    return QCoreApplication::translate("SuiteChoice", text);
}

// The choice of the export routines: any value but 1 is Microsoft, which is never replaced;
// a missing OpenOffice is replaced by Microsoft when the user agrees.
int choose(bool microsoftPresent, const char* notFound, const char* offer) {
    TSuiteRule rule;
    rule.otherValues = TSuiteRule::Microsoft;
    rule.microsoftPresent = microsoftPresent;
    rule.openOfficePresent = TOpenOffice::IsInstalled();
    rule.microsoftMissing = translatedText(notFound);
    rule.openOfficeMissing =
        QCoreApplication::translate("SuiteChoice", "OpenOffice.org Calc в системі не знайдено");
    rule.offerMicrosoft = translatedText(offer);
    return ChooseSuite(rule);
}

} // namespace

int ChooseSuite(const TSuiteRule& rule) {
    auto tell = [&](const QString& text) {
        if (text.isEmpty())
            return;
        if (rule.asInformation)
            ShowInfo(text);
        else
            ShowError(text);
    };
    int side = TSettings::GetInstance()->intValue(TIniSetting::isPrintApplication);
    if (side == 0)
        side = TSuiteRule::Microsoft;
    else if (side == 1)
        side = TSuiteRule::OpenOffice;
    else
        side = rule.otherValues;
    if (side == TSuiteRule::None)
        return 0;
    const bool microsoft = side == TSuiteRule::Microsoft;
    if (microsoft ? rule.microsoftPresent : rule.openOfficePresent)
        return side;
    const QString& offer = microsoft ? rule.offerOpenOffice : rule.offerMicrosoft;
    const bool otherPresent = microsoft ? rule.openOfficePresent : rule.microsoftPresent;
    if (offer.isEmpty() || !otherPresent) {
        tell(microsoft ? rule.microsoftMissing : rule.openOfficeMissing);
        return 0;
    }
    if (AskYesNo(offer, TMsgDlgBtn::mbYes))
        return microsoft ? TSuiteRule::OpenOffice : TSuiteRule::Microsoft;
    tell(rule.declined);
    return 0;
}

int ChooseTextApplication() {
    return choose(
        TWord::IsInstalled(), QT_TRANSLATE_NOOP("SuiteChoice", "MS Word в системі не знайдено"),
        QT_TRANSLATE_NOOP("SuiteChoice",
                          "OpenOffice.org Calc в системі не знайдено\r\nБажаєте відкрити файл в MS Word?"));
}

int ChooseSpreadsheetApplication() {
    return choose(
        TExcel::IsInstalled(), QT_TRANSLATE_NOOP("SuiteChoice", "MS Excel в системі не знайдено"),
        QT_TRANSLATE_NOOP("SuiteChoice",
                          "OpenOffice.org Calc в системі не знайдено\r\nБажаєте відкрити файл в MS Excel?"));
}

int ChooseExportApplication() {
    return choose(TExcel::IsInstalled(), QT_TRANSLATE_NOOP("SuiteChoice", "MS Excel в системі не знайдено"),
                  QT_TRANSLATE_NOOP(
                      "SuiteChoice",
                      "OpenOffice.org Calc в системі не знайдено\r\nБажаєте зробити експорт в MS Excel?"));
}

bool ExportGridToSpreadsheet(TGridData& Grid, const QStringList* FieldList, int ReportNumber, const QString& SheetName) {
    const QStringList fields = FieldList ? *FieldList : Grid.visibleFieldNames();
    const TGridControlsOff controlsOff(Grid, true);
    switch (ChooseExportApplication()) {
    case 1: {
        TOpenOffice oo;
        return oo.GridToCalc(Grid, fields, ReportNumber, SheetName, opoPortrait, 1);
    }
    case 2:
        return GridToExel(Grid, fields, ReportNumber, SheetName);
    default:
        return false;
    }
}

VariantArray2D GridToReportArray(TGridData& grid, bool replaceZero) {
    QList<int> fields;
    for (const auto& c : grid.visibleColumns())
        fields << grid.fieldIndex(c.fieldName);
    return GridCellValues(grid, fields, replaceZero ? TZeroCells::Empty : TZeroCells::Kept);
}

bool ExportGridToCalcTemplate(int FirstRow, TGridData& Grid, const QString& Template, const QString& Footer,
                              const QString& DateText, const QString& RegionName, const QString& GroupName,
                              const QString& TerritoryName, const QString& InstitutionName) {
    TOpenOffice oo;
    VariantArray2D data;
    output::ExportProgress progress(
        QCoreApplication::translate("SuiteChoice", "Експорт у електронну таблицю"));
    data = GridToReportArray(Grid);
    const int rows = data.dim1();
    // A failure the office layer has told the user already (the office ended or hung, the
    // template could not be loaded by it) is not told a second time.
    const int told = output::FailuresTold();
    bool ok = false;
    try {
        ok = oo.CreateDocumentFromTemplate(output::dotTemplate(Template));
        if (ok && rows > 0) {
            QVariant v = toVariant(data);
            ok = oo.TableToCalc(v, nullptr, nullptr, 0, QString(), opoPortrait, 1, false, FirstRow - 2, 0, 10);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        if (output::FailuresTold() == told && !progress.cancelled())
            ShowError(QCoreApplication::translate("SuiteChoice", "Помилка під час експорту звіту"));
        return false;
    }
    {
        const QString date = DateText.isEmpty() ? shortDateText(QDate::currentDate()) : DateText;
        oo.InsertIntoCell(0, 8, QCoreApplication::translate("SuiteChoice", "(станом на: %1р.)").arg(date));
        const QString names[] = {RegionName, GroupName, TerritoryName, InstitutionName};
        for (int i = 0; i < 4; ++i)
            if (!names[i].isEmpty())
                oo.InsertIntoCell(1, i + 1, names[i]);
        if (!Footer.isEmpty())
            oo.InsertIntoCell(1, FirstRow + rows, Footer);
    }
    return oo.DocumentVisible();
}

} // namespace vc
