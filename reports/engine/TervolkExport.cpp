#include "reports/engine/TervolkExport.h"

#include "core/files/WorkFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <shapefil.h>

#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <memory>

namespace vc::reports {

namespace {

// the leading columns: name, width
struct TLeadColumn {
    const char* name;
    int width;
};
const TLeadColumn kLevels[] = {{"OGOD", 4}, {"ROZ", 3}, {"OBL", 4}, {"NGR", 4}, {"TER", 4}, {"NLPU", 9}};
const TLeadColumn kSubdivision = {"NPODRAZD", 9};
const TLeadColumn kRowCode = {"NSTR", 8};
const int kFigureWidth = 15, kFigureDecimals = 2;

struct DbfCloser {
    void operator()(DBFInfo* h) const
    {
        if (h)
            DBFClose(h);
    }
};
using DbfPtr = std::unique_ptr<DBFInfo, DbfCloser>;

DbfPtr openDbf(const QString& path, const char* mode) { return DbfPtr(DBFOpen(QFile::encodeName(path).constData(), mode)); }

QString fieldName(DBFHandle h, int i)
{
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    int width = 0, decimals = 0;
    DBFGetFieldInfo(h, i, name, &width, &decimals);
    return QString::fromLatin1(name).trimmed().toUpper();
}

// A figure as a number: numbers as they are, a text with "." or "," as its decimal sign; an
// empty value is 0. False for a text that is no number.
bool figureValue(const QVariant& v, double* out)
{
    *out = 0;
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        *out = v.toDouble();
        return std::isfinite(*out);
    default:
        break;
    }
    const QString text = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.isEmpty())
        return true;
    bool ok = false;
    *out = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(*out);
}

bool holdsFigure(const TTervolkRow& row)
{
    for (const QVariant& v : row.figures) {
        double d = 0;
        if (!figureValue(v, &d))
            return true; // a text that is no number: written, and refused there
        if (std::llround(d * 100.0) != 0)
            return true;
    }
    return false;
}

bool validCode(const QString& code)
{
    if (code.trimmed().isEmpty() || code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) ||
        code.contains(QChar(0)))
        return false;
    return !QRegularExpression(QStringLiteral("^\\.*$")).match(code).hasMatch();
}

TTervolkResult fail(TTervolkResult r, const QString& message, TTervolkOutcome outcome = TTervolkOutcome::Failed)
{
    r.outcome = outcome;
    r.message = message;
    r.written = 0;
    return r;
}

} // namespace

QList<TTervolkCut> TervolkCuts(const QString& code)
{
    const QString upper = code.trimmed().toUpper();
    const TTervolkCut whole{QStringLiteral("0 Форма в цілому (0)"), 0};
    const QList<TTervolkCut> departments = {
        {QStringLiteral("R21 Академія медичних наук України"), 21},
        {QStringLiteral("R22 Міністерство транспорту та зв'язку України"), 22},
        {QStringLiteral("R23 Міністерство внутрішніх справ України"), 23},
        {QStringLiteral("R24 Державний департамент України з питань виконання покарань"), 24},
        {QStringLiteral("R25 Міністерство оборони України"), 25},
        {QStringLiteral("R26 Всі інші відомства"), 26},
        {QStringLiteral("R27 Приватні установи"), 27}};
    const QList<TTervolkCut> private27 = {{QStringLiteral("R27.1 Приватні установи (юрид. особи)"), 271},
                                          {QStringLiteral("R27.2 Приватні установи (фізич. особи)"), 272}};
    if (upper.startsWith(QLatin1String("F20")) && upper != QLatin1String("F201001")) {
        // the labels keep the Latin look-alike letters of the statistics office's list
        QList<TTervolkCut> cuts = {whole,
                                   {QStringLiteral("Дитяча обласна лікарня N1 (1)"), 1},
                                   {QStringLiteral("Дитяча обласна лікарня N2 (2)"), 2},
                                   {QStringLiteral("Обласні протитуберкульозні диспансери"), 3},
                                   {QStringLiteral("Обласні заклади на території м.Києва (тільки для Київської області)"), 4},
                                   {QStringLiteral("Обласнi дорослi лiкарнi N1 (6)"), 6},
                                   {QStringLiteral("Обласнi дорослi лiкарнi N1 (7)"), 7},
                                   {QStringLiteral("R20 всі відомства+приватні установи+МОЗ"), 20}};
        cuts << departments << TTervolkCut{QStringLiteral("Територія м.Києва"), 33} << private27;
        return cuts;
    }
    if (upper.startsWith(QLatin1String("F17"))) {
        QList<TTervolkCut> cuts = {{QStringLiteral("Рoзpiз 0"), 0},
                                   {QStringLiteral("Дитячі обласні лікарні N1"), 1},
                                   {QStringLiteral("Дитячі обласні лікарні N2"), 2},
                                   {QStringLiteral("R20 всі відомства+МОЗ"), 20}};
        cuts << departments << private27;
        return cuts;
    }
    return {whole};
}

bool IsValidTervolkYear(const QString& text)
{
    return QRegularExpression(QStringLiteral("^(20)\\d{2}$")).match(text).hasMatch();
}

int TervolkRowCode(const QVariant& rowNumber)
{
    if (!rowNumber.isValid() || rowNumber.isNull())
        return -1;
    const int type = rowNumber.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double v = rowNumber.toDouble();
        return std::isfinite(v) ? int(std::llround(v * 100.0)) : -1;
    }
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short || type == QMetaType::UInt ||
        type == QMetaType::UShort || type == QMetaType::ULongLong)
        return rowNumber.toInt();
    const QString text = rowNumber.toString().trimmed();
    bool ok = false;
    const int whole = text.toInt(&ok);
    if (ok)
        return whole;
    const double v = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok && std::isfinite(v) ? int(std::llround(v * 100.0)) : -1;
}

QString DefaultTervolkFolder() { return workFolder() + QStringLiteral("/ExportTervolk"); }

TTervolkTableInfo ReadTervolkTableInfo(const QString& path)
{
    TTervolkTableInfo info;
    info.exists = QFileInfo::exists(path);
    if (!info.exists)
        return info;
    DbfPtr h = openDbf(path, "rb");
    if (!h)
        return info;
    const int fields = DBFGetFieldCount(h.get());
    int i = 0;
    for (const TLeadColumn& c : kLevels) {
        if (i >= fields || fieldName(h.get(), i) != QLatin1String(c.name))
            return info;
        ++i;
    }
    if (i < fields && fieldName(h.get(), i) == QLatin1String(kSubdivision.name)) {
        info.withSubdivision = true;
        ++i;
    }
    if (i >= fields || fieldName(h.get(), i) != QLatin1String(kRowCode.name))
        return info;
    info.figureCount = fields - i - 1;
    info.records = DBFGetRecordCount(h.get());
    info.readable = true;
    return info;
}

TTervolkResult ExportTervolk(const TTervolkExportRequest& rq)
{
    TTervolkResult r;
    if (!validCode(rq.code))
        return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Невірний код форми: ") + rq.code);
    const QString folder = QDir::cleanPath(rq.folder);
    r.file = folder + QLatin1Char('/') + rq.code + QStringLiteral(".dbf");
    if (!IsValidTervolkYear(QString::number(rq.year)))
        return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Ви ввели невірний рік"));

    QList<const TTervolkRow*> rows;
    for (const TTervolkRow& row : rq.rows)
        if (holdsFigure(row))
            rows << &row;
    if (rows.isEmpty())
        return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Усі показники звіту нульові: до файлу нічого не записано"), TTervolkOutcome::NothingToWrite);

    if (!QDir().mkpath(folder))
        return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Не вдалося створити папку ") + QDir::toNativeSeparators(folder));

    // the work copy lies beside the target, so that it takes the target's place in one rename
    QString work;
    do {
        work = folder + QStringLiteral("/.") + rq.code + QLatin1Char('.') +
               QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(".dbf");
    } while (QFileInfo::exists(work));
    struct WorkGuard {
        QString path;
        bool keep = false;
        ~WorkGuard()
        {
            if (!keep)
                QFile::remove(path);
        }
    } guard{work};

    const bool appending = rq.append && QFileInfo::exists(r.file);
    DbfPtr h;
    if (appending) {
        const TTervolkTableInfo info = ReadTervolkTableInfo(r.file);
        if (!info.readable)
            return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Не можливо дописати дані в існуючий файл: він не є таблицею експорту ") + rq.code);
        if (info.withSubdivision != rq.withSubdivision)
            return fail(r,
                       QCoreApplication::translate("vc::reports::TervolkExport", "Не можливо дописати дані в існуючий файл.\r\nВерсія файлу, що вже існує, не відповідає потрібній версії Терволку."),
                        TTervolkOutcome::VersionMismatch);
        if (info.figureCount != rq.figureCount)
            return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Не можливо дописати дані в існуючий файл: у ньому інша кількість граф"));
        if (!QFile::copy(r.file, work))
            return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Помилка під час копіювання файла до тимчасової папки"));
        QFile::setPermissions(work, QFile::permissions(work) | QFile::WriteOwner);
        h = openDbf(work, "rb+");
        if (!h)
            return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Помилка під час експорту"));
        // the same year, cut and levels written before
        const int n = DBFGetRecordCount(h.get());
        const int keys = rq.withSubdivision ? 7 : 6;
        const int values[7] = {rq.year, rq.cut, rq.region, rq.group, rq.territory, rq.institution, rq.subdivision};
        for (int rec = 0; rec < n; ++rec) {
            if (DBFIsRecordDeleted(h.get(), rec))
                continue;
            bool same = true;
            for (int f = 0; f < keys && same; ++f)
                same = DBFReadIntegerAttribute(h.get(), rec, f) == values[f];
            if (same)
                return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Інформація вже присутня в таблиці"), TTervolkOutcome::Duplicate);
        }
    } else {
        h = DbfPtr(DBFCreateEx(QFile::encodeName(work).constData(), "LDID/87"));
        if (!h)
            return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Помилка під час експорту"));
        bool ok = true;
        for (const TLeadColumn& c : kLevels)
            ok = ok && DBFAddField(h.get(), c.name, FTDouble, c.width, 0) >= 0;
        if (rq.withSubdivision)
            ok = ok && DBFAddField(h.get(), kSubdivision.name, FTDouble, kSubdivision.width, 0) >= 0;
        ok = ok && DBFAddField(h.get(), kRowCode.name, FTDouble, kRowCode.width, 0) >= 0;
        for (int i = 1; i <= rq.figureCount; ++i)
            ok = ok && DBFAddField(h.get(), QStringLiteral("GR%1").arg(i).toLatin1().constData(), FTDouble, kFigureWidth,
                                   kFigureDecimals) >= 0;
        if (!ok)
            return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Помилка під час експорту"));
    }
    const QDate today = QDate::currentDate();
    DBFSetLastModifiedDate(h.get(), today.year() - 1900, today.month(), today.day());

    int rec = DBFGetRecordCount(h.get());
    for (const TTervolkRow* row : rows) {
        if (row->figures.size() > rq.figureCount)
            return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Рядок звіту має більше граф, ніж таблиця експорту"));
        const int code = TervolkRowCode(row->rowNumber);
        if (code < 0)
            return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Невірний номер рядка: ") + row->rowNumber.toString());
        QList<int> lead = {rq.year, rq.cut, rq.region, rq.group, rq.territory, rq.institution};
        if (rq.withSubdivision)
            lead << rq.subdivision;
        lead << code;
        int f = 0;
        for (int v : lead) {
            if (!DBFWriteIntegerAttribute(h.get(), rec, f, v))
                return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Значення %1 не вміщується в поле %2 таблиці експорту").arg(v).arg(fieldName(h.get(), f)));
            ++f;
        }
        for (int i = 0; i < rq.figureCount; ++i, ++f) {
            double v = 0;
            if (i < row->figures.size() && !figureValue(row->figures[i], &v))
                return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Показник рядка %1 не є числом: %2").arg(code).arg(row->figures[i].toString()));
            // the figure written whole, as the report shows it ("1234567890123", not "1.23457e+12")
            if (!DBFWriteDoubleAttribute(h.get(), rec, f, v))
                return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Значення %1 не вміщується в поле %2 таблиці експорту").arg(QString::number(v, 'f', QLocale::FloatingPointShortest)).arg(fieldName(h.get(), f)));
        }
        ++rec;
        ++r.written;
    }
    h.reset(); // closes: header and end-of-file mark written
    {
        // on the disk before it takes the target's name
        QFile written(work);
        if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0)
            return fail(r, QCoreApplication::translate("vc::reports::TervolkExport", "Помилка під час експорту"));
    }
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(r.file).constData()) != 0)
        return fail(r,QCoreApplication::translate("vc::reports::TervolkExport", "Помилка під час копіювання файла з тимчасової папки"));
    guard.keep = true;
    r.outcome = TTervolkOutcome::Written;
    r.message =QCoreApplication::translate("vc::reports::TervolkExport", "Експорт виконаний успішно");
    return r;
}

} // namespace vc::reports
