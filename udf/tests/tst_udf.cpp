// The server's function module, loaded by path as the Firebird server loads it.
#include "core/tests/support/TestMain.h"
#include "MorvUDF.h"

#include <QTest>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <limits>

namespace {

using LowerFn = char *(*)(char *);
using TruncFn = double (*)(const double *, const double *);

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

QByteArray toCp1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? QByteArray() : bytes;
}

// Names of the symbols a shared object defines in its dynamic symbol table.
QSet<QByteArray> exportedSymbols(const QByteArray &image)
{
    QSet<QByteArray> names;
    if (image.size() < qsizetype(sizeof(Elf64_Ehdr)) || image.at(EI_CLASS) != ELFCLASS64)
        return names;
    const char *base = image.constData();
    const auto size = quint64(image.size());
    Elf64_Ehdr header;
    std::memcpy(&header, base, sizeof header);
    auto section = [&](quint64 index, Elf64_Shdr &out) {
        const quint64 at = header.e_shoff + index * sizeof(Elf64_Shdr);
        if (index >= header.e_shnum || at + sizeof(Elf64_Shdr) > size)
            return false;
        std::memcpy(&out, base + at, sizeof out);
        return out.sh_offset + out.sh_size <= size;
    };
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr symtab, strtab;
        if (!section(i, symtab) || symtab.sh_type != SHT_DYNSYM || !section(symtab.sh_link, strtab))
            continue;
        for (quint64 at = 0; at + sizeof(Elf64_Sym) <= symtab.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, base + symtab.sh_offset + at, sizeof sym);
            const int binding = ELF64_ST_BIND(sym.st_info);
            if (sym.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)
                || sym.st_name >= strtab.sh_size)
                continue;
            const char *name = base + strtab.sh_offset + sym.st_name;
            names.insert(QByteArray(name, qstrnlen(name, strtab.sh_size - sym.st_name)));
        }
    }
    return names;
}

} // namespace

class TstUdf : public QObject {
    Q_OBJECT

    void *m_module = nullptr;
    LowerFn m_lower = nullptr;
    TruncFn m_trunc = nullptr;

private slots:
    void initTestCase()
    {
        m_module = dlopen(VC_UDF_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(m_module, dlerror());
        m_lower = reinterpret_cast<LowerFn>(dlsym(m_module, "Lower_ib"));
        m_trunc = reinterpret_cast<TruncFn>(dlsym(m_module, "Trunc_ib"));
        QVERIFY(m_lower);
        QVERIFY(m_trunc);
        QVERIFY2(!toCp1251(QStringLiteral("Ґ")).isEmpty(), "no Windows-1251 converter");
    }

    void cleanupTestCase()
    {
        if (m_module)
            dlclose(m_module);
    }

    void lowerInPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Ukrainian capitals") << u"ІЇЄҐ АБВГДЕЖЗИЙ ЩЬЮЯ"_qs << u"іїєґ абвгдежзий щьюя"_qs;
        QTest::newRow("apostrophe names")
            << u"МАР'ЯНА з КАМ'ЯНЦЯ-ПОДІЛЬСЬКОГО"_qs << u"мар'яна з кам'янця-подільського"_qs;
        QTest::newRow("Latin and mixed") << u"Ivan ПЕТРЕНКО, Group B-12"_qs << u"ivan петренко, group b-12"_qs;
        QTest::newRow("other Cyrillic") << u"ЁЪЫЭ ЎЈЅ ЂЃЉЊЌЋЏ"_qs << u"ёъыэ ўјѕ ђѓљњќћџ"_qs;
        QTest::newRow("already small") << u"іїєґ ёж abc"_qs << u"іїєґ ёж abc"_qs;
        QTest::newRow("signs unchanged") << u"№ 5 «так» — 100 € @[`{ §©®°±µ¶"_qs
                                         << u"№ 5 «так» — 100 € @[`{ §©®°±µ¶"_qs;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("longest declared text") << QString(32765, u'Ї') << QString(32765, u'ї');
    }

    void lowerInPlace()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QByteArray input = toCp1251(text);
        const QByteArray wanted = toCp1251(expected);
        QCOMPARE(input.size(), text.size());
        // The text, its terminator, and guard bytes the function must not touch.
        QByteArray buffer = input + '\0' + QByteArray(8, 'Q');
        char *result = m_lower(buffer.data());
        QCOMPARE(static_cast<void *>(result), static_cast<void *>(buffer.data()));
        QCOMPARE(QByteArray(result), wanted);
        QCOMPARE(buffer.mid(input.size()), QByteArray(1, '\0') + QByteArray(8, 'Q'));
    }

    // Every byte of the code page against the Unicode small letters of the same text.
    void lowerWholeCodePage()
    {
        QByteArray all;
        for (int c = 1; c < 256; ++c)
            all.append(char(c));
        QByteArray lowered = all;
        m_lower(lowered.data());
        QStringDecoder decoder("windows-1251");
        QStringEncoder encoder("windows-1251");
        for (int i = 0; i < all.size(); ++i) {
            const QString letter = decoder.decode(all.mid(i, 1));
            if (letter.size() != 1 || letter.at(0) == QChar::ReplacementCharacter)
                continue; // an unassigned byte: left as it is
            const QByteArray small = encoder.encode(letter.toLower());
            QVERIFY2(!encoder.hasError() && small.size() == 1, qPrintable(letter));
            QVERIFY2(lowered.at(i) == small.at(0),
                     qPrintable(QStringLiteral("byte 0x%1 (%2)").arg(i + 1, 2, 16).arg(letter)));
        }
        QCOMPARE(lowered.at(0x98 - 1), char(0x98));
    }

    void lowerNullPointer() { QCOMPARE(m_lower(nullptr), static_cast<char *>(nullptr)); }

    void trunc_data()
    {
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<bool>("hasScale");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("expected");
        auto row = [](const char *name, double value, double scale, double expected) {
            QTest::newRow(name) << true << true << value << scale << expected;
        };
        row("half up to cents", 0.125, 100, 0.13);
        row("negative half to cents", -0.125, 100, -0.13);
        row("half to whole", 2.5, 1, 3);
        row("negative half to whole", -2.5, 1, -3);
        row("to hundreds", 1234.5, 0.01, 1200);
        row("negative half to hundreds", -1250, 0.01, -1300);
        row("rounds up", 1.239, 100, 1.24);
        row("rounds down", 1.2349, 100, 1.23);
        row("small negative to zero", -0.004, 100, 0);
        row("zero", 0, 100, 0);
        row("salary to cents", 12345.6789, 100, 12345.68);
        row("thousandths", 1234567.8916, 1000, 1234567.892);
        // 0.015 is stored just below the half; the extended product keeps that.
        row("binary just below half", 0.015, 100, 0.01);
        row("negative scale as its size", 0.125, -100, 0.13);
        row("largest in range", 9.2e18, 1, 9.2e18);
        // Arguments the rounding cannot use: defined results, never a fault.
        row("zero scale keeps value", 5.25, 0, 5.25);
        row("NaN scale keeps value", 5.25, kNaN, 5.25);
        row("infinite scale keeps value", 5.25, kInf, 5.25);
        row("NaN value", kNaN, 100, 0);
        row("infinite value", kInf, 100, 0);
        row("negative infinite value", -kInf, 100, 0);
        row("beyond 64 bits keeps value", 1e300, 100, 1e300);
        row("just beyond 64 bits", 9.3e18, 1, 9.3e18);
        row("negative beyond 64 bits", -9.3e16, 1000, -9.3e16);
        QTest::newRow("no value") << false << true << 0.0 << 100.0 << 0.0;
        QTest::newRow("no scale keeps value") << true << false << 7.25 << 0.0 << 7.25;
        QTest::newRow("no arguments") << false << false << 0.0 << 0.0 << 0.0;
    }

    void trunc()
    {
        QFETCH(bool, hasValue);
        QFETCH(bool, hasScale);
        QFETCH(double, value);
        QFETCH(double, scale);
        QFETCH(double, expected);
        const double result = m_trunc(hasValue ? &value : nullptr, hasScale ? &scale : nullptr);
        QVERIFY2(result == expected,
                 qPrintable(QString::asprintf("got %.17g, expected %.17g", result, expected)));
    }

    // The server finds the functions by name; nothing else may leave the module.
    void exportsOnlyTheTwoFunctions()
    {
        QFile file(QStringLiteral(VC_UDF_LIBRARY));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QSet<QByteArray> names = exportedSymbols(file.readAll());
        QCOMPARE(names, (QSet<QByteArray>{"Lower_ib", "Trunc_ib"}));
    }

    // The declarations a database runs name this module and its real entry points.
    void declarationsMatchTheModule()
    {
        QFile file(QStringLiteral(VC_UDF_DECLARE_SQL));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        QVERIFY2(raw.startsWith("\xEF\xBB\xBF"), "the script must start with a UTF-8 byte-order mark");
        QString text = QString::fromUtf8(raw.mid(3));
        text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                       QRegularExpression::DotMatchesEverythingOption));
        QVERIFY2(text.trimmed().endsWith(u'#'), "every statement ends with #");

        const QString module = QFileInfo(QStringLiteral(VC_UDF_LIBRARY)).completeBaseName();
        QSet<QByteArray> entries;
        int declarations = 0;
        for (const QString &statement : text.split(u'#', Qt::SkipEmptyParts)) {
            if (!statement.contains(QLatin1String("DECLARE EXTERNAL FUNCTION"), Qt::CaseInsensitive))
                continue;
            ++declarations;
            const auto entry = QRegularExpression(QStringLiteral("ENTRY_POINT\\s+'([^']+)'"),
                                                  QRegularExpression::CaseInsensitiveOption)
                                   .match(statement);
            const auto name = QRegularExpression(QStringLiteral("MODULE_NAME\\s+'([^']+)'"),
                                                 QRegularExpression::CaseInsensitiveOption)
                                  .match(statement);
            QVERIFY2(entry.hasMatch() && name.hasMatch(), qPrintable(statement));
            QCOMPARE(name.captured(1), module);
            QVERIFY2(dlsym(m_module, entry.captured(1).toLatin1().constData()),
                     qPrintable(entry.captured(1)));
            entries.insert(entry.captured(1).toLatin1());
        }
        QCOMPARE(declarations, 2);
        QCOMPARE(entries, (QSet<QByteArray>{"Lower_ib", "Trunc_ib"}));
    }
};

VC_TEST_GUILESS_MAIN(TstUdf)
#include "tst_udf.moc"
