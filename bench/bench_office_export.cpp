// Grid export of 10,000 rows × 20 columns to XLSX (the Microsoft choice) and to ODS (the
// OpenOffice choice): the first export of a run includes starting the office ("cold"); the
// following ones find it running ("warm", the median of five). Goal: under 5 s warm.
// And the bold rows of the ODS export: 400 rows all bold against the same 400 rows plain.
// Goal: within 1.3 times.
//
//     build/bench/bench_office_export [rows] [columns]
//
// Documents are stored in a temporary work folder and not opened.

#include "office/engine/OfficeService.h"
#include "office/grid/GridToExcel.h"
#include "office/office/OpenOffice.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace vc;

namespace {

// Rows of a staff list: texts, integers, amounts and dates, every 25th row a bold total.
class BenchGrid : public TGridData {
public:
    BenchGrid(int rows, int cols, bool allBold = false) : m_rows(rows), m_cols(cols), m_allBold(allBold) {}
    QList<TGridColumn> columns() const override {
        QList<TGridColumn> c;
        for (int i = 0; i < m_cols; ++i)
            c << TGridColumn{fieldName(i), QStringLiteral("Колонка %1").arg(i + 1), true, {}};
        return c;
    }
    int recordCount() const override { return m_rows; }
    int fieldCount() const override { return m_cols; }
    QString fieldName(int f) const override { return f == 0 ? QStringLiteral("NOM_PP") : QStringLiteral("F%1").arg(f); }
    int fieldIndex(const QString& name) const override {
        for (int i = 0; i < m_cols; ++i)
            if (fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    TFieldType fieldType(int f) const override {
        switch (f % 4) {
        case 0: return TFieldType::ftInteger;
        case 1: return TFieldType::ftString;
        case 2: return TFieldType::ftFloat;
        default: return TFieldType::ftDate;
        }
    }
    QVariant value(int r, int f) const override {
        switch (f % 4) {
        case 0: return f == 0 && (m_allBold || r % 25 == 24) ? 0 : r * 7 + f;
        case 1: return QStringLiteral("Прізвище Ім'я %1-%2").arg(r).arg(f);
        case 2: return (r % 9) * 0.25;
        default: return QDate(1960, 1, 1).addDays(r + f);
        }
    }
    QString text(int r, int f) const override {
        const QVariant v = value(r, f);
        return v.typeId() == QMetaType::QDate ? shortDateText(v.toDate()) : v.toString();
    }
    QString displayText(int r, int f) const override { return text(r, f); }
    int currentRow() const override { return 0; }
    void setCurrentRow(int) override {}

private:
    int m_rows, m_cols;
    bool m_allBold;
};

double seconds(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int cols = argc > 2 ? std::atoi(argv[2]) : 20;
    QTemporaryDir home;
    qputenv("VELLUMCARE_HOME", home.path().toLocal8Bit());
    qputenv("VC_OFFICE_STORE_ONLY", "1");
    if (!output::OfficeService::isInstalled()) {
        std::fprintf(stderr, "LibreOffice is not installed\n");
        return 1;
    }
    BenchGrid grid(rows, cols);
    const QStringList fields = grid.visibleFieldNames();
    BenchGrid bold400(400, cols, true);
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"XLSX (GridToExel)", [&] { GridToExel(grid, fields, 17, QStringLiteral("Звіт")); }},
        {"ODS (GridToCalc)", [&] {
             TOpenOffice oo;
             oo.GridToCalc(grid, fields, 17, QStringLiteral("Звіт"), opoPortrait, 1);
         }},
        {"ODS 400 plain rows", [&] {
             TOpenOffice oo;
             oo.GridToCalc(bold400, fields, 0, QStringLiteral("Звіт"), opoPortrait, 1);
         }},
        {"ODS 400 bold rows", [&] {
             TOpenOffice oo;
             oo.GridToCalc(bold400, fields, 17, QStringLiteral("Звіт"), opoPortrait, 1);
         }},
    };
    std::printf("grid export of %d rows x %d columns; warm = median of 5\n", rows, cols);
    std::printf("%-20s %10s %10s %12s\n", "format", "cold, s", "warm, s", "cold / warm");
    double warmOf[4] = {};
    int i = 0;
    for (const Case& c : cases) {
        output::OfficeService::instance().shutdown(); // the first run starts the office
        const double cold = seconds(c.run);
        double warm[5];
        for (double& w : warm)
            w = seconds(c.run);
        std::sort(std::begin(warm), std::end(warm));
        warmOf[i++] = warm[2];
        std::printf("%-20s %10.2f %10.2f %12.2f\n", c.name, cold, warm[2], cold / warm[2]);
    }
    std::printf("400 bold rows / 400 plain rows: %.2f\n", warmOf[3] / warmOf[2]);
    output::OfficeService::instance().shutdown();
    return 0;
}
