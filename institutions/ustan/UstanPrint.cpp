#include "institutions/ustan/UstanPrint.h"

#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "institutions/ustan/UstanData.h"

#include <QCoreApplication>

namespace vc::ustan {

namespace {

QString translatedText(const char* text) {
    return QCoreApplication::translate("UstanPrint", text);
}

const QString kPrintHeading = QStringLiteral("    ");

bool isHeading(const QString& key) { return key.startsWith(kPrintHeading) && !key.trimmed().isEmpty(); }

QString sheetName() {
    return QCoreApplication::translate("UstanPrint", "Інформація про ЛПЗ");
}

} // namespace

QList<TSheetBlock> InstitutionInfoBlocks(const QList<TInfoLine>& panel) {
    QList<TSheetBlock> blocks{TSheetBlock{}};
    for (const TInfoLine& line : panel) {
        if (isHeading(line.first))
            blocks << TSheetBlock{line.first.trimmed(), {}};
        else
            blocks.last().rows << QStringList{line.first, line.second};
    }
    QList<TSheetBlock> found;
    for (TSheetBlock& b : blocks) {
        if (b.rows.isEmpty())
            continue;
        b.rows << QStringList{QString(), QString()};
        found << b;
    }
    return found;
}

QList<TSheetHeading> InstitutionListHeader(bool withCounts) {
    QList<TSheetHeading> h{
        TSheetHeading(QCoreApplication::translate("UstanPrint", "Область")),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "Група")),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "Територія")),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "№ закладу")),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "Район"), 25),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "Повна назва закладу"), 25),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "ЄДРПОУ")),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "Тип закладу (повний)"), 25),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "Скорочена назва закладу")),
        TSheetHeading(QCoreApplication::translate("UstanPrint", "Тип закладу (скорочений)"))};
    if (withCounts) {
        QList<TSheetHeading> counts;
        for (const char* c :
             {QT_TRANSLATE_NOOP("UstanPrint", "Підрозділи"),
              QT_TRANSLATE_NOOP("UstanPrint", "Штатний розпис"),
              QT_TRANSLATE_NOOP("UstanPrint", "Заміни шт. розпису"),
              QT_TRANSLATE_NOOP("UstanPrint", "Особові картки"), QT_TRANSLATE_NOOP("UstanPrint", "Накази")})
            counts << TSheetHeading(translatedText(c), -1, 90);
        h << TSheetHeading(QCoreApplication::translate("UstanPrint", "К-ть записів в реестрі"), -1, 0,
                           counts);
    }
    return h;
}

TTextTable InstitutionOverviewRows(db::Database& db, db::Transaction& trans, const db::DataSet& ds) {
    static const char* const fields[] = {"dic_oblast_id", "gruppa",           "territoriy", "nom_ustan",
                                         "NAZVA_RAYON_USTAN", "POVNA_NAZVA",  "KOD_EDRPOU", "NAZVA_TIP_ZAKLADU",
                                         "NAZVA",         "NAZVA_TIP_USTAN"};
    QList<int> index;
    for (const char* f : fields)
        index << ds.fieldIndex(QLatin1String(f));
    TTextTable rows;
    for (int r = 0; r < ds.recordCount(); ++r) {
        auto value = [&](int f) { return f >= 0 ? ds.valueAt(r, f) : QVariant(); };
        QStringList cells;
        for (int f : index)
            cells << value(f).toString();
        const TInstitutionKey k{value(index[0]).toInt(), value(index[1]).toInt(), value(index[2]).toInt(),
                                value(index[3]).toInt()};
        const TUstanInfo info = GetUstanInfo(db, trans, k);
        if (info.found)
            cells << QString::number(info.podrazdCount) << QString::number(info.shtatCount)
                  << QString::number(info.shtatZamCount) << QString::number(info.pdCount)
                  << QString::number(info.nakazCount);
        else
            cells << QString() << QString() << QString() << QString() << QString();
        rows << cells;
    }
    return rows;
}

bool PrintCurrentInstitution(const QList<TInfoLine>& panel) {
    const QList<TSheetBlock> blocks = InstitutionInfoBlocks(panel);
    if (blocks.isEmpty()) {
        ShowInfo(QCoreApplication::translate("UstanPrint", "Відсутні записи для друку"));
        return false;
    }
    return SpreadsheetOutput()->PrintBlocks(blocks, sheetName());
}

bool PrintAllInstitutions(db::Database& db, db::Transaction& trans, const db::DataSet& ds) {
    if (!ds.isOpen() || ds.isEmpty()) {
        ShowInfo(QCoreApplication::translate("UstanPrint", "Відсутні записи для друку"));
        return false;
    }
    THeadedTable table;
    table.header = InstitutionListHeader(true);
    {
        WaitWindowScope wait(0);
        table.rows = InstitutionOverviewRows(db, trans, ds);
    }
    table.sheetName = sheetName();
    table.msOrientation = 1;
    table.ooLandscape = true;
    table.pagesWide = 1;
    return SpreadsheetOutput()->PrintTable(table);
}

bool PrintDeletedInstitutions(const TTextTable& deleted) {
    if (deleted.isEmpty())
        return false;
    THeadedTable table;
    table.header = InstitutionListHeader(false);
    table.rows = deleted;
    table.sheetName = QCoreApplication::translate("UstanPrint", "Список вилучених закладів");
    table.msOrientation = 2;
    table.ooLandscape = true;
    table.pagesWide = 1;
    return SpreadsheetOutput()->PrintTable(table);
}

} // namespace vc::ustan
