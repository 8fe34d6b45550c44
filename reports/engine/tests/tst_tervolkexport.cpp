// The export into the statistics office's dBase tables, read back by a reader of the test's own
// that parses the raw bytes of the file (the dBase III layout: a 32-byte header with the record
// count and the header and record lengths, 32-byte field descriptors closed by 0x0D, then fixed
// records each led by its deletion flag): the field order and types, the row codes (36.01 -> 3601),
// the cut and level codes, append, overwrite, the refusal of a second export of the same levels,
// the 1.x layout without the subdivision column, and an all-zero report that writes nothing.

#include "core/tests/support/TestMain.h"
#include "core/keys/Keys.h"
#include "core/tests/support/FileBytes.h"
#include "reports/engine/TervolkExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vc::reports;

namespace {

struct TervolkTestField {
    QString name;
    char type = 0;
    int length = 0, decimals = 0;
};
struct TervolkTestTable {
    bool ok = false;
    QList<TervolkTestField> fields;
    QList<QStringList> records; // trimmed texts, deleted records left out
};

TervolkTestTable tervolkReadDbf(const QString& path)
{
    TervolkTestTable t;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return t;
    const QByteArray b = f.readAll();
    if (b.size() < 33)
        return t;
    auto u16 = [&](int at) { return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8; };
    const int count = u16(4) | u16(6) << 16;
    const int headerLength = u16(8), recordLength = u16(10);
    int at = 32;
    int sum = 1;
    while (at < headerLength && b[at] != '\x0D') {
        TervolkTestField field;
        field.name = QString::fromLatin1(b.mid(at, 11).constData()); // stops at the first zero byte
        field.type = b[at + 11];
        field.length = quint8(b[at + 16]);
        field.decimals = quint8(b[at + 17]);
        sum += field.length;
        t.fields << field;
        at += 32;
    }
    if (sum != recordLength || b.size() < headerLength + count * recordLength)
        return t;
    for (int r = 0; r < count; ++r) {
        int pos = headerLength + r * recordLength;
        const bool deleted = b[pos] == '*';
        ++pos;
        QStringList values;
        for (const TervolkTestField& field : t.fields) {
            values << QString::fromLatin1(b.mid(pos, field.length)).trimmed();
            pos += field.length;
        }
        if (!deleted)
            t.records << values;
    }
    t.ok = true;
    return t;
}

QStringList tervolkFieldNames(const TervolkTestTable& t)
{
    QStringList out;
    for (const TervolkTestField& f : t.fields)
        out << f.name;
    return out;
}

// A request for the table `code` in `folder`: the year, the institution's levels and the number of
// figures of each row.
TTervolkExportRequest tervolkRequest(const char* code, const QString& folder, int year, const TInstitutionKey& levels,
                                     int figureCount)
{
    TTervolkExportRequest rq;
    rq.code = QString::fromLatin1(code);
    rq.folder = folder;
    rq.year = year;
    rq.region = levels.Region;
    rq.group = levels.Group;
    rq.territory = levels.Territory;
    rq.institution = levels.Institution;
    rq.figureCount = figureCount;
    return rq;
}

TTervolkExportRequest tervolkForm1001(const QString& folder)
{
    TTervolkExportRequest rq = tervolkRequest("F201001", folder, 2024, {12, 3, 0, 105}, 2);
    rq.subdivision = 12;
    // the row numbers as the result holds them: floating-point values
    rq.rows = {{36.0, {QVariant(5), QVariant(2.5)}},
               {36.01, {QVariant(3), QVariant(0)}},
               {36.02, {QVariant(0), QVariant(0.0)}}, // nothing: not written
               {62.04, {QStringLiteral("7"), QStringLiteral("0,75")}},
               {62.08, {QVariant(), QVariant(12.25)}}};
    return rq;
}

} // namespace

class TstTervolkExport : public QObject {
    Q_OBJECT

private slots:
    void rowCodesCutsAndYears()
    {
        // floating-point row numbers times 100; integers as they are
        QCOMPARE(TervolkRowCode(36.01), 3601);
        QCOMPARE(TervolkRowCode(62.04), 6204);
        QCOMPARE(TervolkRowCode(62.08), 6208);
        QCOMPARE(TervolkRowCode(62.0), 6200);
        QCOMPARE(TervolkRowCode(27), 27);
        QCOMPARE(TervolkRowCode(1), 1);
        QCOMPARE(TervolkRowCode(QStringLiteral("27")), 27);
        QCOMPARE(TervolkRowCode(QStringLiteral("36.01")), 3601);
        QCOMPARE(TervolkRowCode(QVariant()), -1);

        QVERIFY(!IsValidTervolkYear(QStringLiteral("1999")));
        QVERIFY(!IsValidTervolkYear(QStringLiteral("20a1")));
        QVERIFY(IsValidTervolkYear(QStringLiteral("2024")));

        auto numbers = [](const QString& code) {
            QList<int> out;
            for (const TTervolkCut& c : TervolkCuts(code))
                out << c.number;
            return out;
        };
        QCOMPARE(numbers(QStringLiteral("F201100")),
                 (QList<int>{0, 1, 2, 3, 4, 6, 7, 20, 21, 22, 23, 24, 25, 26, 27, 33, 271, 272}));
        QCOMPARE(numbers(QStringLiteral("F171000")), (QList<int>{0, 1, 2, 20, 21, 22, 23, 24, 25, 26, 27, 271, 272}));
        QCOMPARE(numbers(QStringLiteral("F201001")), QList<int>{0});
        QCOMPARE(numbers(QStringLiteral("F401")), QList<int>{0});
        QCOMPARE(TervolkCuts(QStringLiteral("F171000")).first().label, QStringLiteral("Рoзpiз 0"));
    }

    // a new file: the field order, the types, the codes of every record, the skipped zero row
    void writtenAndReadBack()
    {
        QTemporaryDir dir;
        TTervolkExportRequest rq = tervolkForm1001(dir.path());
        rq.cut = 271;
        const TTervolkResult r = ExportTervolk(rq);
        QCOMPARE(int(r.outcome), int(TTervolkOutcome::Written));
        QCOMPARE(r.written, 4);
        QCOMPARE(r.file, dir.path() + QStringLiteral("/F201001.dbf"));
        const TervolkTestTable t = tervolkReadDbf(r.file);
        QVERIFY(t.ok);
        QCOMPARE(tervolkFieldNames(t), (QStringList{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD", "NSTR", "GR1", "GR2"}));
        for (const TervolkTestField& f : t.fields)
            QCOMPARE(f.type, 'N');
        QCOMPARE(t.fields[8].decimals, 2);
        QCOMPARE(t.fields[7].decimals, 0);
        QCOMPARE(t.records.size(), 4);
        const QStringList lead = {"2024", "271", "12", "3", "0", "105", "12"};
        QCOMPARE(t.records[0], QStringList(lead) << "3600" << "5.00" << "2.50");
        QCOMPARE(t.records[1], QStringList(lead) << "3601" << "3.00" << "0.00");
        QCOMPARE(t.records[2], QStringList(lead) << "6204" << "7.00" << "0.75");
        QCOMPARE(t.records[3], QStringList(lead) << "6208" << "0.00" << "12.25");
        // nothing but the target is left in the folder
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"F201001.dbf"});
    }

    void appendOverwriteAndDuplicate()
    {
        QTemporaryDir dir;
        // the folder is made when missing
        TTervolkExportRequest rq = tervolkRequest("F201100", dir.path() + QStringLiteral("/ExportTervolk"), 2025, {5, 1, 1, 3}, 3);
        rq.rows = {{1, {10.5, 9, 8}}, {27, {1, 0, 0}}, {28, {0, 0, 0}}};
        QCOMPARE(int(ExportTervolk(rq).outcome), int(TTervolkOutcome::Written));
        const QString file = rq.folder + QStringLiteral("/F201100.dbf");

        // the same year, cut and levels again: refused, the file as it was
        const QByteArray before = vc::test::FileBytes(file);
        TTervolkResult again = ExportTervolk(rq);
        QCOMPARE(int(again.outcome), int(TTervolkOutcome::Duplicate));
        QCOMPARE(again.message, QStringLiteral("Інформація вже присутня в таблиці"));
        QCOMPARE(vc::test::FileBytes(file), before);

        // another institution: appended after the records there
        rq.institution = 4;
        rq.rows = {{2, {1, 2, 3}}};
        QCOMPARE(ExportTervolk(rq).written, 1);
        TervolkTestTable t = tervolkReadDbf(file);
        QVERIFY(t.ok);
        QCOMPARE(t.records.size(), 3);
        QCOMPARE(t.records[0].mid(5, 3), (QStringList{"3", "0", "1"}));
        QCOMPARE(t.records[1].mid(5, 3), (QStringList{"3", "0", "27"}));
        QCOMPARE(t.records[2].mid(5, 6), (QStringList{"4", "0", "2", "1.00", "2.00", "3.00"}));

        // overwrite: only the new records
        rq.append = false;
        rq.institution = 7;
        rq.rows = {{5, {0, 0, 4}}};
        QCOMPARE(ExportTervolk(rq).written, 1);
        t = tervolkReadDbf(file);
        QCOMPARE(t.records.size(), 1);
        QCOMPARE(t.records[0], (QStringList{"2025", "0", "5", "1", "1", "7", "0", "5", "0.00", "0.00", "4.00"}));

        // a table of another number of figures is not appended to
        rq.append = true;
        rq.institution = 8;
        rq.figureCount = 2;
        rq.rows = {{5, {1, 1}}};
        QCOMPARE(int(ExportTervolk(rq).outcome), int(TTervolkOutcome::Failed));
        QCOMPARE(tervolkReadDbf(file).records.size(), 1);
    }

    // the 1.x tables have no subdivision column; the versions are not mixed in one file
    void versionOneLayout()
    {
        QTemporaryDir dir;
        TTervolkExportRequest rq = tervolkForm1001(dir.path());
        rq.withSubdivision = false;
        QCOMPARE(int(ExportTervolk(rq).outcome), int(TTervolkOutcome::Written));
        const QString file = dir.path() + QStringLiteral("/F201001.dbf");
        TervolkTestTable t = tervolkReadDbf(file);
        QCOMPARE(tervolkFieldNames(t), (QStringList{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NSTR", "GR1", "GR2"}));
        QCOMPARE(t.records[1], (QStringList{"2024", "0", "12", "3", "0", "105", "3601", "3.00", "0.00"}));

        const QByteArray before = vc::test::FileBytes(file);
        rq.withSubdivision = true;
        rq.institution = 106;
        const TTervolkResult r = ExportTervolk(rq);
        QCOMPARE(int(r.outcome), int(TTervolkOutcome::VersionMismatch));
        QVERIFY(r.message.startsWith(QStringLiteral("Не можливо дописати дані в існуючий файл.")));
        QCOMPARE(vc::test::FileBytes(file), before);
        // the user's "overwrite" answer
        rq.append = false;
        QCOMPARE(int(ExportTervolk(rq).outcome), int(TTervolkOutcome::Written));
        QCOMPARE(tervolkReadDbf(file).fields.size(), 10);
    }

    void nothingWrittenAndRefusals()
    {
        QTemporaryDir dir;
        TTervolkExportRequest rq = tervolkForm1001(dir.path());
        rq.rows = {{1.0, {0, 0.0}}, {2.0, {QStringLiteral("0"), QString()}}};
        const TTervolkResult r = ExportTervolk(rq);
        QCOMPARE(int(r.outcome), int(TTervolkOutcome::NothingToWrite));
        QCOMPARE(r.written, 0);
        QVERIFY(!r.message.isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

        rq = tervolkForm1001(dir.path());
        rq.code = QStringLiteral("../F201001");
        QCOMPARE(int(ExportTervolk(rq).outcome), int(TTervolkOutcome::Failed));
        rq = tervolkForm1001(dir.path());
        rq.year = 1999;
        QCOMPARE(ExportTervolk(rq).message, QStringLiteral("Ви ввели невірний рік"));
        // a figure that is no number fails the whole export: no file
        rq = tervolkForm1001(dir.path());
        rq.rows << TTervolkRow{70.0, {QStringLiteral("x"), 1}};
        QCOMPARE(int(ExportTervolk(rq).outcome), int(TTervolkOutcome::Failed));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

VC_TEST_APPLESS_MAIN(TstTervolkExport)
#include "tst_tervolkexport.moc"
