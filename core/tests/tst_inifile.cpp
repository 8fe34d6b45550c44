#include "core/tests/support/TestMain.h"
#include "core/tests/support/FileBytes.h"
#include "core/files/IniFile.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using vc::IniFile;

namespace {

const QString kDefault = QStringLiteral("<default>");

QByteArray cp1251(const QString &text) { return QStringEncoder("windows-1251")(text); }

QByteArray utf16le(const QString &text) {
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                                   text.size() * 2);
}

quint64 inodeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TstIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;

    QString path(const QString &name = QStringLiteral("test.ini")) const { return m_dir->filePath(name); }

    QString put(const QByteArray &bytes, const QString &name = QStringLiteral("test.ini")) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

private slots:
    void init() { m_dir = new QTemporaryDir; QVERIFY(m_dir->isValid()); }
    void cleanup() { delete m_dir; m_dir = nullptr; }

    // ---- reading ---------------------------------------------------------------------

    void read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("section with backslash")
            << QByteArray("[TDicOrderItemsForm\\TDicOrderItemsFormDicItemsGrid]\nWidth=120\n")
            << "TDicOrderItemsForm\\TDicOrderItemsFormDicItemsGrid" << "Width" << "120";
        QTest::newRow("section with slash and blanks")
            << QByteArray("[ Main / Grid 1 ]\nx=1\n") << "main / grid 1" << "x" << "1";
        QTest::newRow("Cyrillic names, any case")
            << QString("[Налаштування]\nПрізвище=Мар'яна\n").toUtf8()
            << "НАЛАШТУВАННЯ" << "прізвище" << "Мар'яна";
        QTest::newRow("key and section case")
            << QByteArray("[Connect_par]\nDatabase_Name=x.gdb\n") << "CONNECT_PAR" << "database_name"
            << "x.gdb";
        QTest::newRow("blanks around = trimmed")
            << QByteArray("[s]\n  key  =   two  inner  \t\n") << "s" << "key" << "two  inner";
        QTest::newRow("value holds = and ;")
            << QByteArray("[s]\nk=a=b;c ; d\n") << "s" << "k" << "a=b;c ; d";
        QTest::newRow("quotes kept") << QByteArray("[s]\nk=\"a\"\t\"b c\"\n") << "s" << "k"
                                     << "\"a\"\t\"b c\"";
        QTest::newRow("empty value is not the default")
            << QByteArray("[s]\nk=\n") << "s" << "k" << "";
        QTest::newRow("key without = reads default") << QByteArray("[s]\nk\n") << "s" << "k" << kDefault;
        QTest::newRow("comment is no key") << QByteArray("[s]\n;k=1\n") << "s" << "k" << kDefault;
        QTest::newRow("first of duplicated keys") << QByteArray("[s]\nk=1\nK=2\n") << "s" << "k" << "1";
        QTest::newRow("first of duplicated sections")
            << QByteArray("[s]\nk=1\n[S]\nk=2\nm=3\n") << "s" << "m" << kDefault;
        QTest::newRow("lines before any section unseen")
            << QByteArray("k=1\n[s]\n") << "s" << "k" << kDefault;
        QTest::newRow("text after the header") << QByteArray("[s] ; note\nk=1\n") << "s" << "k" << "1";
        QTest::newRow("] inside a section name") << QByteArray("[a]b]\nk=1\n") << "a]b" << "k" << "1";
        QTest::newRow("CR LF line ends") << QByteArray("[s]\r\nk=v\r\n") << "s" << "k" << "v";
        QTest::newRow("no final line end") << QByteArray("[s]\nk=v") << "s" << "k" << "v";
        QTest::newRow("missing section") << QByteArray("[s]\nk=v\n") << "t" << "k" << kDefault;
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + QString("[Розділ]\nМісто=Кам'янець-Подільський\n").toUtf8()
            << "розділ" << "МІСТО" << "Кам'янець-Подільський";
        QTest::newRow("Windows-1251")
            << cp1251("[Розділ]\nРоль=Табель і графік\n") << "Розділ" << "роль" << "Табель і графік";
        QTest::newRow("UTF-16 with byte-order mark")
            << utf16le("[Розділ]\r\nk=Ґанна\r\n") << "Розділ" << "k" << "Ґанна";
    }

    void read() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const IniFile ini(put(content));
        QCOMPARE(ini.readString(section, key, kDefault), expected);
    }

    void typed_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("expected"); // its type picks the reader

        // Defaults: -7, false, -1.5, 01.01.2000.
        QTest::newRow("int") << "42" << QVariant(42);
        QTest::newRow("int signed") << "-5" << QVariant(-5);
        QTest::newRow("int plus") << "+5" << QVariant(5);
        QTest::newRow("int 0x") << "0x1F" << QVariant(31);
        QTest::newRow("int $") << "$10" << QVariant(16);
        QTest::newRow("int hex full width") << "$FFFFFFFF" << QVariant(-1);
        QTest::newRow("int max") << "2147483647" << QVariant(2147483647);
        QTest::newRow("int min") << "-2147483648" << QVariant(int(-2147483648LL));
        QTest::newRow("int overflow") << "2147483648" << QVariant(-7);
        QTest::newRow("int trailing text") << "12abc" << QVariant(-7);
        QTest::newRow("int double sign") << "--5" << QVariant(-7);
        QTest::newRow("int empty") << "" << QVariant(-7);
        QTest::newRow("bool 1") << "1" << QVariant(true);
        QTest::newRow("bool 0") << "0" << QVariant(false);
        QTest::newRow("bool any non-zero") << "2" << QVariant(true);
        QTest::newRow("bool text is no number") << "True" << QVariant(false);
        QTest::newRow("float point") << "44.9" << QVariant(44.9);
        QTest::newRow("float comma") << "44,9" << QVariant(44.9);
        QTest::newRow("float exponent") << "1e3" << QVariant(1000.0);
        QTest::newRow("float text") << "abc" << QVariant(-1.5);
        QTest::newRow("float infinity") << "inf" << QVariant(-1.5);
        QTest::newRow("date dots") << "01.02.2024" << QVariant(QDate(2024, 2, 1));
        QTest::newRow("date short dots") << "1.2.2024" << QVariant(QDate(2024, 2, 1));
        QTest::newRow("date ISO") << "2024-02-01" << QVariant(QDate(2024, 2, 1));
        QTest::newRow("date impossible") << "31.02.2024" << QVariant(QDate(2000, 1, 1));
        QTest::newRow("date empty") << "" << QVariant(QDate(2000, 1, 1));
    }

    void typed() {
        QFETCH(QString, value);
        QFETCH(QVariant, expected);
        IniFile ini(path());
        QVERIFY(ini.writeString("s", "k", value));
        switch (expected.typeId()) {
        case QMetaType::Int: QCOMPARE(ini.readInteger("s", "k", -7), expected.toInt()); break;
        case QMetaType::Bool: QCOMPARE(ini.readBool("s", "k", false), expected.toBool()); break;
        case QMetaType::Double: QCOMPARE(ini.readFloat("s", "k", -1.5), expected.toDouble()); break;
        case QMetaType::QDate:
            QCOMPARE(ini.readDate("s", "k", QDate(2000, 1, 1)), expected.toDate());
            break;
        default: QFAIL("unexpected type");
        }
    }

    void typedWrites() {
        IniFile ini(path());
        QVERIFY(ini.writeBool("s", "yes", true));
        QVERIFY(ini.writeBool("s", "no", false));
        QVERIFY(ini.writeInteger("s", "int", -12));
        QVERIFY(ini.writeFloat("s", "float", 44.9));
        QVERIFY(ini.writeDate("s", "date", QDate(2024, 2, 1)));
        QCOMPARE(vc::test::FileBytes(path()), QByteArray("[s]\nyes=1\nno=0\nint=-12\nfloat=44.9\ndate=01.02.2024\n"));
        QCOMPARE(ini.readFloat("s", "float", 0), 44.9);
        QCOMPARE(ini.readDate("s", "date"), QDate(2024, 2, 1));
    }

    void missingFile() {
        const QString fileName = m_dir->filePath("a/b/position.ini");
        IniFile ini(fileName);
        QCOMPARE(ini.readString("LastUstan", "obl_u", kDefault), kDefault);
        QVERIFY(!ini.sectionExists("LastUstan"));
        QVERIFY(ini.readSections().isEmpty());
        QVERIFY(!QFileInfo::exists(fileName)); // reading creates nothing
        QVERIFY(ini.writeInteger("LastUstan", "obl_u", 3));
        QCOMPARE(vc::test::FileBytes(fileName), QByteArray("[LastUstan]\nobl_u=3\n"));
    }

    // ---- writing ---------------------------------------------------------------------

    void writeRoundTrip_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("apostrophes in Cyrillic") << "Люди" << "Ім'я" << "Мар'яна" << "Мар'яна";
        QTest::newRow("section with backslash and slash")
            << "TFormReg_Kadr_PD\\ComboBox2_Items/x y" << "Count" << "3" << "3";
        QTest::newRow("value with = and ;") << "s" << "k" << "a=b; c" << "a=b; c";
        QTest::newRow("blanks around value dropped") << "s" << "k" << "  v  " << "v";
        QTest::newRow("blanks around key dropped") << "s" << "  k  " << "v" << "v";
        QTest::newRow("empty value") << "s" << "k" << "" << "";
    }

    void writeRoundTrip() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        IniFile writer(path());
        QVERIFY2(writer.writeString(section, key, value), qPrintable(writer.errorString()));
        QCOMPARE(writer.readString(section, key.trimmed().toUpper(), kDefault), expected);
        const IniFile reader(path());
        QCOMPARE(reader.readString(section.toLower(), key.trimmed(), kDefault), expected);
        QCOMPARE(reader.readSections(), QStringList{section});
    }

    void writeThroughSharedFile() {
        IniFile a(path());
        IniFile b(path());
        QCOMPARE(b.readString("s", "k", kDefault), kDefault);
        QVERIFY(a.writeString("s", "k", "1"));
        QCOMPARE(b.readString("s", "k", kDefault), "1");
        QVERIFY(b.writeString("s", "m", "2")); // must not lose a's key
        QCOMPARE(a.readString("s", "m", kDefault), "2");
        QCOMPARE(a.readString("s", "k", kDefault), "1");
        // Rapid same-size writes may fall within one time-stamp tick and the file system may
        // hand the replaced file's number to the next copy: still seen.
        for (int i = 0; i < 20; ++i) {
            QVERIFY(a.writeInteger("s", "n", i % 10));
            QVERIFY(a.writeInteger("s", "n", (i + 1) % 10));
            QCOMPARE(b.readInteger("s", "n", -1), (i + 1) % 10);
        }
        // Another program rewriting the file in place.
        put("[s]\nk=outside\n");
        QCOMPARE(a.readString("s", "k", kDefault), "outside");
        QVERIFY(!a.valueExists("s", "m"));
    }

    void writeKeepsLayout() {
        put("; settings\r\n"
            "[Connect_par]\r\n"
            "database_name = old.gdb\r\n"
            "\r\n"
            "; layouts\r\n"
            "[TOrderForm\\TOrderFormItemsGrid]\r\n"
            "Col0 = 10 ; as it was\r\n");
        IniFile ini(path());
        QVERIFY(ini.writeString("connect_par", "DATABASE_NAME", "new.gdb"));
        QVERIFY(ini.writeString("Connect_par", "isDbInAppDir", "1"));
        QVERIFY(ini.writeString("TOrderForm\\TOrderFormItemsGrid", "Col1", "20"));
        QVERIFY(ini.writeString("Нова", "k", "v"));
        QCOMPARE(QString::fromUtf8(vc::test::FileBytes(path())),
                 QString("; settings\r\n"
                         "[Connect_par]\r\n"
                         "database_name=new.gdb\r\n"
                         "isDbInAppDir=1\r\n"
                         "\r\n"
                         "; layouts\r\n"
                         "[TOrderForm\\TOrderFormItemsGrid]\r\n"
                         "Col0 = 10 ; as it was\r\n"
                         "Col1=20\r\n"
                         "\r\n"
                         "[Нова]\r\n"
                         "k=v\r\n"));
    }

    void legacyEncodingRewrittenAsUtf8_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("Windows-1251") << cp1251("[Nakaz]\nHeadText=Наказ по закладу\n");
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + QString("[Nakaz]\nHeadText=Наказ по закладу\n").toUtf8();
    }

    void legacyEncodingRewrittenAsUtf8() {
        QFETCH(QByteArray, content);
        IniFile ini(put(content));
        QVERIFY(ini.writeString("Nakaz", "FooterText", "Головний лікар"));
        const QByteArray bytes = vc::test::FileBytes(path());
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes, QString("[Nakaz]\nHeadText=Наказ по закладу\nFooterText=Головний лікар\n").toUtf8());
    }

    void writeSectionValues() {
        IniFile ini(path());
        const QList<IniFile::KeyValue> values{{"Col0", "10"}, {"Col1", "20"}, {"Сортування", "Прізвище"}};
        QVERIFY(ini.writeSectionValues("TZvitTuning\\TZvitTuningRxDBGrid1", values));
        QCOMPARE(IniFile(path()).readSectionValues("tzvittuning\\tzvittuningrxdbgrid1"), values);
        // Writing what the file already holds leaves the file alone.
        const quint64 inode = inodeOf(path()); // a rewrite replaces the file by a new one
        QVERIFY(ini.writeSectionValues("TZvitTuning\\TZvitTuningRxDBGrid1", values));
        QCOMPARE(inodeOf(path()), inode);
        QVERIFY(ini.writeString("TZvitTuning\\TZvitTuningRxDBGrid1", "col0", "10"));
        QCOMPARE(inodeOf(path()), inode);
    }

    void listings() {
        IniFile ini(put("[b]\nz=1\nflag\nY=2\nz=3\n;c=4\n[a]\n[B]\nq=1\n"));
        QCOMPARE(ini.readSections(), (QStringList{"b", "a"}));
        QCOMPARE(ini.readSection("B"), (QStringList{"z", "flag", "Y"}));
        QCOMPARE(ini.readSectionValues("b"),
                 (QList<IniFile::KeyValue>{{"z", "1"}, {"flag", ""}, {"Y", "2"}}));
        QVERIFY(ini.valueExists("b", "FLAG")); // present without "=": exists, reads the default
        QCOMPARE(ini.readString("b", "flag", kDefault), kDefault);
        QVERIFY(!ini.valueExists("b", "c"));
        QVERIFY(ini.readSection("a").isEmpty());
        QVERIFY(ini.sectionExists("A"));
        QVERIFY(ini.readSection("none").isEmpty());
    }

    void deleteAndErase() {
        IniFile ini(put("[a]\nk=1\nm=2\nK=3\n[b]\nx=1\n[A]\nz=1\n"));
        QVERIFY(ini.deleteKey("A", "K"));
        QVERIFY(!ini.valueExists("a", "k")); // every copy of the key is gone
        QCOMPARE(ini.readString("a", "m"), "2");
        QVERIFY(ini.eraseSection("a"));
        QVERIFY(!ini.sectionExists("A"));
        QCOMPARE(ini.readSections(), QStringList{"b"});
        QCOMPARE(vc::test::FileBytes(path()), QByteArray("[b]\nx=1\n"));
        // Removing what is not there changes nothing.
        const quint64 inode = inodeOf(path());
        QVERIFY(ini.deleteKey("b", "none"));
        QCOMPARE(inodeOf(path()), inode);
        QVERIFY(ini.deleteKey("none", "x"));
        QCOMPARE(inodeOf(path()), inode);
        QVERIFY(ini.eraseSection("none"));
        QCOMPARE(inodeOf(path()), inode);
        QCOMPARE(IniFile(path()).readString("b", "x"), "1");
    }

    // ---- refusals and failures -------------------------------------------------------

    void refusesUnfaithfulNames_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("line break in value") << "s" << "k" << "a\n[t]\nx=1";
        QTest::newRow("CR in value") << "s" << "k" << "a\rb";
        QTest::newRow("line break in section") << "s]\n[t" << "k" << "v";
        QTest::newRow("blank section") << "  " << "k" << "v";
        QTest::newRow("= in key") << "s" << "a=b" << "v";
        QTest::newRow("key looks like a comment") << "s" << ";k" << "v";
        QTest::newRow("key looks like a section") << "s" << "[t" << "v]";
        QTest::newRow("empty key") << "s" << " " << "v";
    }

    void refusesUnfaithfulNames() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QByteArray before("[s]\nk=old\n");
        IniFile ini(put(before));
        QVERIFY(!ini.writeString(section, key, value));
        QVERIFY(!ini.errorString().isEmpty());
        QCOMPARE(vc::test::FileBytes(path()), before);
        QCOMPARE(ini.readString("s", "k"), "old");
    }

    void failedWriteIsReported_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("folder cannot be made") << "blocker/sub/x.ini";
        QTest::newRow("path is a folder") << "folder.ini";
    }

    void failedWriteIsReported() {
        QFETCH(QString, relative);
        put("not a folder", "blocker");
        QVERIFY(QDir(m_dir->path()).mkdir("folder.ini"));
        IniFile ini(m_dir->filePath(relative));
        QVERIFY(!ini.writeString("s", "k", "v"));
        QVERIFY(!ini.errorString().isEmpty());
        // The unsaved change is not shown as if it had been stored.
        QCOMPARE(ini.readString("s", "k", kDefault), kDefault);
        QVERIFY(!ini.sectionExists("s"));
    }
};

VC_TEST_GUILESS_MAIN(TstIniFile)
#include "tst_inifile.moc"
