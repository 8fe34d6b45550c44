#include "staff/payments/PaymentByCategoryPrint.h"

#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"

#include <QCoreApplication>

#include <optional>

namespace vc::staff {

VariantArray2D PaymentByCategoryTable(const TGradeFundResult& result)
{
    VariantArray2D a(int(result.Grades.size()), 3);
    for (int r = 0; r < result.Grades.size(); ++r) {
        const TGradeFund& g = result.Grades[r];
        a.set(r, 0, g.Grade > 0 ? QString::number(g.Grade) : QString());
        a.set(r, 1, g.Rates.toDouble());
        a.set(r, 2, g.Fund.toDouble());
    }
    return a;
}

bool PrintPaymentByCategory(const TGradeFundResult& result, const QString& institutionName, int suite)
{
    QVariant data = toVariant(PaymentByCategoryTable(result));
    const QString sheet = QCoreApplication::translate("vc::staff::PaymentByCategoryPrint", "Звіт");
    const QString grade = QCoreApplication::translate("vc::staff::PaymentByCategoryPrint", "Тарифний розряд");
    const QString fund = QCoreApplication::translate("vc::staff::PaymentByCategoryPrint", "Фонд");
    TOpenOfficeCF bold(TOpenFS{} << ofsBold);
    if (suite == 1) {
        TOpenOffice doc;
        if (!doc.CreateDocumentCalc())
            return false;
        bool ok = doc.TableToCalc(data, nullptr, nullptr, 0, sheet, opoPortrait, 1, false, 2, 0, 10);
        doc.MergeRange(0, 1, 4, 1);
        doc.InsertIntoCell(0, 2, grade);
        doc.InsertIntoCell(1, 2, QCoreApplication::translate("vc::staff::PaymentByCategoryPrint", "Ставки"));
        doc.InsertIntoCell(2, 2, fund);
        doc.FormatRange(0, 2, 2, 2, bold);
        if (!institutionName.isEmpty())
            doc.InsertIntoCell(0, 1, institutionName);
        return doc.DocumentVisible() && ok;
    }
    if (suite == 2) {
        TExcel doc;
        if (!doc.CreateDocument())
            return false;
        int startRow = 2, startCol = 1;
        bool ok = doc.TableToExcel(data, nullptr, nullptr, std::nullopt, startRow, startCol, 0, sheet, opoPortrait, 1, false, 10);
        if (!institutionName.isEmpty()) {
            doc.MergeRange(0, 0, 4, 0);
            doc.InsertIntoCell(0, 0, institutionName);
        }
        doc.InsertIntoCell(0, 2, grade);
        doc.InsertIntoCell(1, 2, QCoreApplication::translate("vc::staff::PaymentByCategoryPrint", "Кількість ставок"));
        doc.InsertIntoCell(2, 2, fund);
        doc.FormatRange(0, 2, 2, 2, bold);
        return doc.DocumentVisible() && ok;
    }
    return false;
}

} // namespace vc::staff
