// The register export by template: the template file in Windows-1251 written and read back, a
// forged name refused; the export of a template's tables (the tables they refer to first, no
// dictionary versions), a column's default value written as a value (quotes and all), photos
// left out without touching the database, a default that is no value of its column refused.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ExchangeArchive.h"
#include "service/exchange/RegisterExport.h"
#include "service/tests/Fingerprints.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::service;

class TestRegisterExport : public QObject {
    Q_OBJECT
    std::unique_ptr<test::SchemaDatabase> file;
    std::unique_ptr<db::Database> db;
    QTemporaryDir dir;
    const QString hostile = QStringLiteral("Мар'яна \"<&>\" '); delete from reg_ustan; --");

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        db = test::AttachSchema(dir, file); // the work folder: the archives' temporary folders and the logs
        test::ExecuteCommitted(*db, QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva) "
                                                   "values (1, 1, 1, 1, 'Кам''янецька лікарня')"));
        for (int id : {1, 2})
            test::ExecuteCommitted(*db, QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                                       "prizvische, imya, fio, tab_nom, photo) values (1, 1, 1, 1, :id, 'Бойко', 'Олена', "
                                                       "'Бойко', :id, :p)"),
                                   {{QStringLiteral("id"), id}, {QStringLiteral("p"), QByteArray("\xff\xd8photo", 7)}});
    }

    void templateFile()
    {
        const QList<TRegExportTable> tables{{QStringLiteral("REG_KADR_PD"),
                                             {{QStringLiteral("PRIZVISCHE"), true, QStringLiteral("-")},
                                              {QStringLiteral("IMYA"), false, hostile}}}};
        const QByteArray bytes = RegisterTemplateBytes(tables);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<root>\r\n  <table name=\"REG_KADR_PD\">\r\n"));
        QVERIFY(bytes.contains("defv=\"\xcc\xe0\xf0&apos;\xff\xed\xe0 &quot;&lt;&amp;&gt;&quot;")); // Windows-1251 bytes, escaped
        QVERIFY(bytes.contains("<field name=\"PRIZVISCHE\" expr=\"1\" defv=\"-\"/>"));
        QList<TRegExportTable> back;
        QString error;
        QVERIFY2(ParseRegisterTemplate(bytes, &back, &error), qPrintable(error));
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0].fields.size(), 2);
        QCOMPARE(back[0].fields[1].defv, hostile);
        QVERIFY(!back[0].fields[1].expr);
        QVERIFY(!ParseRegisterTemplate("<?xml version=\"1.0\"?><root><table name=\"REG_X&quot; where 1=1\"/></root>", &back, &error));
        QVERIFY(error.contains(QStringLiteral("Неприпустима назва таблиці")));
    }

    void exportedByTemplate()
    {
        const auto before = test::TableFingerprints(*db);
        TGdbExport e(*db);
        e.ApplyTemplate({{QStringLiteral("REG_KADR_PD"), {{QStringLiteral("IMYA"), false, hostile}}}});
        const QString path = dir.filePath(QStringLiteral("exp-template.7z"));
        QVERIFY2(e.DoExport(path), qPrintable(e.LastError()));
        QStringList order;
        for (const auto& w : e.Written())
            order << w.first;
        QVERIFY(order.contains(QStringLiteral("REG_USTAN")));
        QVERIFY(order.indexOf(QStringLiteral("REG_USTAN")) < order.indexOf(QStringLiteral("REG_KADR_PD")));
        TExchangeArchiveReader reader;
        QVERIFY2(reader.Open(path, {}), qPrintable(reader.Error()));
        QVERIFY(!reader.RcIni().withDicVersion);
        QCOMPARE(reader.RcIni().recCount.last(), (QPair<QString, qint64>(QStringLiteral("REG_KADR_PD"), 2)));
        QString error;
        const QList<TExchangeTable> tables = ReadExchangeFile(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const TExchangeTable& t : tables)
            if (t.name == QLatin1String("REG_KADR_PD")) {
                QCOMPARE(t.rows.size(), 2);
                for (const QVariantMap& r : t.rows) {
                    QCOMPARE(r.value(QStringLiteral("IMYA")).toString(), hostile);
                    QCOMPARE(r.value(QStringLiteral("PRIZVISCHE")).toString(), QStringLiteral("Бойко"));
                    QVERIFY(!r.contains(QStringLiteral("PHOTO")));
                }
            }
        // the database was only read
        QCOMPARE(test::DifferingTables(before, test::TableFingerprints(*db)), QStringList());

        TGdbExport bad(*db);
        bad.ApplyTemplate({{QStringLiteral("REG_KADR_PD"), {{QStringLiteral("NARODG_DATE"), false, QStringLiteral("31.02.2024")}}}});
        QVERIFY(!bad.DoExport(dir.filePath(QStringLiteral("bad.7z"))));
        QVERIFY2(bad.LastError().contains(QStringLiteral("NARODG_DATE")), qPrintable(bad.LastError()));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("bad.7z"))));
    }
};

VC_TEST_GUILESS_MAIN(TestRegisterExport)
#include "tst_registerexport.moc"
