// The exchange between two databases: a demo institution's registers exported and imported into
// a second database (every exported table equal after), a second export with changes compared
// (exactly the changed rows listed, read back from the protocol's spreadsheet); hostile archives
// refused in Ukrainian with the database unchanged; an import killed part-way leaving the
// database as it was; a seeded fuzz of mutated archives, none of
// which crashes the import or leaves part of it behind.
#include "core/tests/support/BoolRows.h"
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/files/WorkFolder.h"
#include "core/db/Query.h"
#include "core/db/StatementWatch.h"
#include "core/db/Decimal.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "service/exchange/BatchFile.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/DbImport.h"
#include "service/exchange/ExchangeArchive.h"
#include "service/tests/Fingerprints.h"
#include "service/tests/RowFiles.h"
#include "service/tests/ExchangeFuzz.h"
#include "service/tests/SmallDemo.h"
#include "service/tests/WrappedSevenZip.h"
#include "core/keys/Keys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdlib>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <QXmlStreamReader>

#include <functional>
#include <limits>

using namespace vc;
using namespace vc::service;

class TestExchangeImport : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString sourcePath, targetPath;
    std::unique_ptr<db::Database> source, target;
    QStringList exported;
    QString fullArchive;

    QString path(const QString& name) const { return dir.filePath(name); }

    bool exportAll(const QString& file, const QString& password, QStringList* order = nullptr)
    {
        TDbExport e(*source);
        e.CheckAll(TTableKind::ttRegistry, true);
        e.isExportOrderRegistry = e.isExportMilitary = e.isExportVacation = e.isExportPayment = e.isExportAdditionalDirectory =
            e.isExportSchedule = true;
        e.isExportPersonnelPhoto = true;
        e.filePath = file;
        e.password = password;
        const bool ok = e.DoExport();
        if (!ok)
            qWarning("%s", qPrintable(e.LastError()));
        if (order)
            *order = e.ExportOrder();
        return ok;
    }

    // The content an exchange carries: every column but the audit stamps the database's own
    // triggers write and the change mark the export always sends as "0".
    QMap<QString, QByteArray> contentPrints(db::Database& d, const QStringList& tables)
    {
        QMap<QString, QByteArray> out;
        for (const QString& t : tables) {
            QStringList columns;
            for (const QVariantList& c : test::SelectRows(d, QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields where "
                                                                            "rdb$relation_name = :t order by rdb$field_position"),
                                                          {{QStringLiteral("t"), t}})) {
                const QString name = c.value(0).toString();
                if (!QStringList{QStringLiteral("C_USER"), QStringLiteral("C_DATE"), QStringLiteral("P_USER"), QStringLiteral("P_DATE"),
                                 QStringLiteral("TRG")}
                         .contains(name))
                    columns << QLatin1Char('"') + name + QLatin1Char('"');
            }
            QStringList rows;
            for (const QVariantList& r : test::SelectRows(d, QStringLiteral("select %1 from \"%2\"").arg(columns.join(u','), t))) {
                QStringList cells;
                for (const QVariant& v : r)
                    cells << (v.isValid() ? ComparisonText(v) : QStringLiteral("<null>"));
                rows << cells.join(QChar(0x1f));
            }
            rows.sort();
            out.insert(t, QCryptographicHash::hash(rows.join(QChar(0x1e)).toUtf8(), QCryptographicHash::Sha256).toHex());
        }
        return out;
    }

    QMap<QString, QByteArray> prints(db::Database& d, const QStringList& only = {})
    {
        QMap<QString, QByteArray> all = test::TableFingerprints(d);
        if (only.isEmpty())
            return all;
        QMap<QString, QByteArray> out;
        for (const QString& t : only)
            out.insert(t, all.value(t));
        return out;
    }

    // Packs the files of `folder` (names as given, relative to `cwd`) into `archive` with 7-Zip.
    static bool pack(const QString& archive, const QStringList& names, const QString& cwd, bool fullPaths = false)
    {
        QProcess p;
        p.setWorkingDirectory(cwd);
        QStringList args{QStringLiteral("a"), QStringLiteral("-y")};
        if (fullPaths)
            args << QStringLiteral("-spf");
        args << QStringLiteral("--") << archive << names;
        p.start(TArchive::SevenZipProgram(), args);
        return p.waitForFinished(30000) && p.exitCode() == 0;
    }
    static bool unpack(const QString& archive, const QString& folder, const QString& password)
    {
        QProcess p;
        p.start(TArchive::SevenZipProgram(), {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-p") + password,
                                              QStringLiteral("-o") + folder, QStringLiteral("--"), archive});
        return p.waitForFinished(30000) && p.exitCode() == 0;
    }
    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }


    // A row file of `sql`'s rows in `folder`, as the export writes it; the row count.
    qint64 writeTable(const QString& folder, const QString& table, const QString& sql)
    {
        return test::WriteTableRows(*source, folder, table, sql);
    }
    // A small exchange folder: two dictionaries whole and two institutions.
    void makeSmallFolder(const QString& folder, TRcIni* rc)
    {
        QDir().mkpath(folder);
        const struct {
            const char* table;
            const char* sql;
        } parts[] = {{"DIC_MOVA", "select * from dic_mova"},
                     {"DIC_OBLAST", "select * from dic_oblast"},
                     {"REG_USTAN", "select first 2 * from reg_ustan order by dic_oblast_id, gruppa, territoriy, nom_ustan"}};
        for (const auto& p : parts) {
            const qint64 n = writeTable(folder, QLatin1String(p.table), QLatin1String(p.sql));
            QVERIFY(n > 0);
            rc->recCount.append({QLatin1String(p.table), n});
        }
        writeFile(QDir(folder).filePath(QStringLiteral("rc.ini")), RcIniBytes(*rc));
        writeFile(QDir(folder).filePath(QStringLiteral("version.xml")),
                  VersionXmlBytes(test::SelectValue(*source, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed()));
    }
    static bool ukrainian(const QString& text)
    {
        static const QRegularExpression cyr(QStringLiteral("[А-Яа-яІіЇїЄєҐґ]{3}"));
        return cyr.match(text).hasMatch();
    }
    // The source database copied to `to`, detached while it is copied; false when it failed.
    bool copySource(const QString& to)
    {
        source->detach();
        const bool copied = test::CopyDatabase(sourcePath, to);
        source->attach();
        return copied;
    }
    // An institution's key (region, group, territory, number) as the parameters r, g, t and u.
    static QVariantMap institutionParams(const QVariantList& k)
    {
        return {{"r", k.value(0)}, {"g", k.value(1)}, {"t", k.value(2)}, {"u", k.value(3)}};
    }

private slots:
    void initTestCase()
    {
        // the child of the killed import: imports, and stops for good part-way
        if (qEnvironmentVariableIsSet("VC_EXCHANGE_IMPORT_CHILD")) {
            const QStringList a = qEnvironmentVariable("VC_EXCHANGE_IMPORT_CHILD").split(u'\n');
            db::Database d(test::embeddedParams(a.value(0)));
            d.attach();
            TDbImport imp(d);
            if (!imp.Assign(a.value(1), a.value(2)))
                std::_Exit(3);
            imp.SelectAll(true);
            qint64 seen = 0;
            imp.progress = [&](const QString&, qint64) {
                if (++seen == 200) {
                    QFile marker(a.value(3));
                    marker.open(QIODevice::WriteOnly);
                    marker.close();
                    QThread::sleep(120); // killed here
                }
            };
            imp.Execute();
            std::_Exit(4);
        }
        QVERIFY(dir.isValid());
        qputenv("VELLUMCARE_HOME", QFile::encodeName(dir.path())); // the archives' temporary folders and the logs
        sourcePath = path(QStringLiteral("source.fdb"));
        targetPath = path(QStringLiteral("target.fdb"));
        QVERIFY(test::MakeSmallDemo(sourcePath));
        QVERIFY(test::CopyDatabase(test::SchemaDatabase::templatePath(), targetPath));
        source = std::make_unique<db::Database>(test::embeddedParams(sourcePath));
        source->attach();
        target = std::make_unique<db::Database>(test::embeddedParams(targetPath));
        target->attach();
        fullArchive = path(QStringLiteral("exp-full.7z"));
        QVERIFY(exportAll(fullArchive, QStringLiteral("Пароль обміну 1"), &exported));
        QVERIFY(exported.contains(QStringLiteral("REG_KADR_PD")));
        QVERIFY(exported.indexOf(QStringLiteral("REG_USTAN")) < exported.indexOf(QStringLiteral("REG_KADR_PD")));
    }

    // Every exported table arrives as it is in the source.
    void exportedAndImported()
    {
        const auto before = contentPrints(*source, exported);
        const auto sourceBefore = prints(*source);
        TDbImport imp(*target);
        QVERIFY2(imp.Assign(fullArchive, QStringLiteral("Пароль обміну 1")), qPrintable(imp.GetError()));
        imp.SelectAll(true);
        imp.ImportMode = TDbImportMode::imUpdate;
        imp.EmptyTerritories = true;
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
        QVERIFY(!imp.Protocol().isEmpty());
        // every row file held the rows the archive lists for it
        QVERIFY2(imp.CountMismatches().isEmpty(), qPrintable(imp.CountMismatches().join(u'\n')));
        const auto after = contentPrints(*target, exported);
        QStringList differing = test::DifferingTables(before, after);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u',')));
        // the source was only read
        QCOMPARE(prints(*source), sourceBefore);
        // the ids the program draws itself go on from the highest imported one
        int generators = 0;
        for (const char* table : {"REG_SCHEDULE", "REG_SCHEDULE_DETAILS", "REG_VACATION", "REG_VACATION_DETAILS"}) {
            const QString t = QLatin1String(table);
            if (!exported.contains(t))
                continue;
            const qint64 top = test::SelectValue(*target, QStringLiteral("select coalesce(max(%1_ID), 1) from %1").arg(t)).toLongLong();
            QCOMPARE(test::SelectValue(*target, QStringLiteral("select gen_id(GEN_%1_ID, 0) from rdb$database").arg(t)).toLongLong(), top);
            ++generators;
        }
        QVERIFY(generators > 0);
        // the institutions met; the run in the import log
        QVERIFY(!imp.Institutions().isEmpty());
        QFile log(workFilePath(QStringLiteral("VellImport.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("exp-full.7z - "));
    }

    // A second export after changes: the comparison lists exactly the changed rows, read back
    // from the spreadsheet; an append-only import then leaves the changed rows alone.
    void comparedAfterChanges()
    {
        const auto ids = test::SelectRows(*source, QStringLiteral("select first 2 reg_kadr_pd_id, nom_ustan from reg_kadr_pd order by reg_kadr_pd_id"));
        QCOMPARE(ids.size(), 2);
        const int w1 = ids[0][0].toInt(), w2 = ids[1][0].toInt();
        test::ExecuteCommitted(*source, QStringLiteral("update reg_kadr_pd set prizvische = 'Кам''янська-Змінена' where reg_kadr_pd_id = :i"),
                               {{QStringLiteral("i"), w1}});
        test::ExecuteCommitted(*source, QStringLiteral("update reg_kadr_pd set imya = 'Олена' where reg_kadr_pd_id = :i"), {{QStringLiteral("i"), w2}});
        // a dictionary row the target has and the source lost, one the source gained
        const auto region = test::SelectRows(*source, QStringLiteral("select first 1 dic_oblast_id from dic_oblast order by dic_oblast_id desc"));
        QVERIFY(!region.isEmpty());
        const int lastRegion = region[0][0].toInt();
        test::ExecuteCommitted(*target, QStringLiteral("insert into dic_oblast (dic_oblast_id, nazva) values (:i, 'Тестова')"),
                               {{QStringLiteral("i"), lastRegion + 1}});
        test::ExecuteCommitted(*source, QStringLiteral("insert into dic_oblast (dic_oblast_id, nazva) values (:i, 'Нова')"),
                               {{QStringLiteral("i"), lastRegion + 2}});
        const QString second = path(QStringLiteral("exp-second.7z"));
        QVERIFY(exportAll(second, QStringLiteral("Пароль обміну 2")));
        const auto targetBefore = prints(*target);

        TDbImport imp(*target);
        QVERIFY2(imp.Assign(second, QStringLiteral("Пароль обміну 2")), qPrintable(imp.GetError()));
        imp.SelectAll(false);
        QVERIFY(imp.Select(QStringLiteral("REG_KADR_PD"), true));
        QVERIFY(imp.Select(QStringLiteral("DIC_OBLAST"), true));
        QList<TComparisonRow> rows;
        QVERIFY2(imp.Compare(&rows), qPrintable(imp.GetError()));
        QCOMPARE(prints(*target), targetBefore); // nothing written

        const QString sheet = path(QStringLiteral("comparison.fods"));
        QString error;
        QVERIFY2(WriteComparisonSpreadsheet(rows, sheet, &error), qPrintable(error));
        // read back: per sheet, the rows after the legend and the two header rows, by colour
        QFile f(sheet);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader x(&f);
        QString table;
        int rowNo = 0;
        QStringList cells, styles;
        QSet<QString> found;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("table")) {
                table = x.attributes().value(QStringLiteral("table:name")).toString();
                rowNo = 0;
            } else if (x.isStartElement() && x.name() == QLatin1String("table-row")) {
                cells.clear();
                styles.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("table-cell")) {
                styles << x.attributes().value(QStringLiteral("table:style-name")).toString();
                cells << x.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (x.isEndElement() && x.name() == QLatin1String("table-row")) {
                if (++rowNo <= 5)
                    continue;
                QString kind = styles.value(0) == QLatin1String("green") ? QStringLiteral("new")
                               : styles.value(0) == QLatin1String("blue") ? QStringLiteral("gone")
                                                                          : QStringLiteral("changed");
                QStringList changed;
                for (int i = 1; i + 1 < cells.size(); i += 2)
                    if (styles.at(i) == QLatin1String("red"))
                        changed << cells.at(i + 1);
                found.insert(table + u'|' + kind + u'|' + cells.value(0) + u'|' + changed.join(u','));
            }
        }
        QVERIFY(!x.hasError());
        // the worker key is (region, group, territory, institution, id): compare by id and content
        QStringList got = found.values();
        got.sort();
        QVERIFY2(got.size() == 4, qPrintable(got.join(u'\n')));
        const auto has = [&](const QString& prefix, const QString& idPart, const QString& suffix) {
            for (const QString& g : got)
                if (g.startsWith(prefix) && g.contains(idPart) && g.endsWith(suffix))
                    return true;
            return false;
        };
        QVERIFY2(has(QStringLiteral("REG_KADR_PD|changed|"), QStringLiteral("REG_KADR_PD_ID=%1").arg(w1), QStringLiteral("|Кам'янська-Змінена")),
                 qPrintable(got.join(u'\n')));
        QVERIFY2(has(QStringLiteral("REG_KADR_PD|changed|"), QStringLiteral("REG_KADR_PD_ID=%1").arg(w2), QStringLiteral("|Олена")), qPrintable(got.join(u'\n')));
        QVERIFY2(has(QStringLiteral("DIC_OBLAST|new|"), QStringLiteral("DIC_OBLAST_ID=%1").arg(lastRegion + 2), QStringLiteral("|")),
                 qPrintable(got.join(u'\n')));
        QVERIFY2(has(QStringLiteral("DIC_OBLAST|gone|"), QStringLiteral("DIC_OBLAST_ID=%1").arg(lastRegion + 1), QStringLiteral("|")),
                 qPrintable(got.join(u'\n')));

        // appending leaves the rows that are there as they are, and adds the new one
        imp.ImportMode = TDbImportMode::imAppend;
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
        QVERIFY(test::SelectValue(*target, QStringLiteral("select prizvische from reg_kadr_pd where reg_kadr_pd_id = :i"), {{QStringLiteral("i"), w1}})
                    .toString() != QStringLiteral("Кам'янська-Змінена"));
        QCOMPARE(test::SelectValue(*target, QStringLiteral("select count(*) from dic_oblast where dic_oblast_id = :i"), {{QStringLiteral("i"), lastRegion + 2}})
                     .toInt(),
                 1);

        // updating: the rows that are there take the archive's values and count as updated, a
        // row that is not there is added and counted so
        test::ExecuteCommitted(*target, QStringLiteral("delete from dic_oblast where dic_oblast_id = :i"), {{QStringLiteral("i"), lastRegion + 2}});
        test::ExecuteCommitted(*target, QStringLiteral("update dic_oblast set nazva = 'Інша' where dic_oblast_id = :i"), {{QStringLiteral("i"), lastRegion}});
        // a row whose only difference is a text BLOB (an order kind's template)
        const QVariant kind = test::SelectValue(*source, QStringLiteral("select first 1 dic_tip_dogov_id from dic_tip_dogov where prikaz is not null order by 1"));
        QVERIFY(kind.isValid());
        test::ExecuteCommitted(*target, QStringLiteral("update dic_tip_dogov set prikaz = 'Змінений шаблон' where dic_tip_dogov_id = :i"), {{QStringLiteral("i"), kind}});
        imp.SelectAll(false);
        QVERIFY(imp.Select(QStringLiteral("DIC_OBLAST"), true));
        QVERIFY(imp.Select(QStringLiteral("DIC_TIP_DOGOV"), true));
        imp.ImportMode = TDbImportMode::imUpdate;
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
        QCOMPARE(test::SelectValue(*target, QStringLiteral("select prikaz from dic_tip_dogov where dic_tip_dogov_id = :i"), {{QStringLiteral("i"), kind}}),
                 test::SelectValue(*source, QStringLiteral("select prikaz from dic_tip_dogov where dic_tip_dogov_id = :i"), {{QStringLiteral("i"), kind}}));
        QCOMPARE(test::SelectValue(*target, QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :i"), {{QStringLiteral("i"), lastRegion}}),
                 test::SelectValue(*source, QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :i"), {{QStringLiteral("i"), lastRegion}}));
        const int regions = test::SelectValue(*source, QStringLiteral("select count(*) from dic_oblast")).toInt();
        bool counted = false;
        for (const TDbImportTable& t : imp.Tables())
            if (t.name == QLatin1String("DIC_OBLAST")) {
                QCOMPARE(t.appendCount, 1);
                QCOMPARE(t.updateCount, regions - 1);
                QCOMPARE(t.appendErrorCount + t.updateErrorCount, 0);
                counted = true;
            }
        QVERIFY(counted);
    }

    // The rows the import treats apart: groups and territories no institution of the archive
    // uses stay out unless asked for; dictionaries recoded (a row here already skipped, a row here
    // under another key taking that key, new data under a taken key getting the first fresh key,
    // 100001) with the registers that follow referring to the keys taken; students of no
    // institution taking the chosen one and the new post codes (1 gives 1002), or left out when
    // the choice is refused; a post whose intern post is not here imported without it; the
    // import's own rows kept out of the audit log; a heading row per archive of several.
    void specialRowsImported()
    {
        const auto ids = test::SelectRows(*source, QStringLiteral("select first 3 dic_mova_id from dic_mova order by dic_mova_id"));
        QCOMPARE(ids.size(), 3);
        const int a = ids.at(0).value(0).toInt(), b = ids.at(1).value(0).toInt(), c = ids.at(2).value(0).toInt();
        const QVariantList u = test::SelectRows(*source, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan "
                                                                        "order by dic_oblast_id, gruppa, territoriy, nom_ustan")).value(0);
        const QString inst = QStringLiteral("dic_oblast_id = %1 and gruppa = %2 and territoriy = %3 and nom_ustan = %4")
                                 .arg(u.value(0).toInt()).arg(u.value(1).toInt()).arg(u.value(2).toInt()).arg(u.value(3).toInt());
        const auto posts = test::SelectRows(*source, QStringLiteral("select first 2 reg_kadr_pd_id, reg_kadr_rabota_id from reg_kadr_rabota where ") + inst +
                                                         QStringLiteral(" order by reg_kadr_pd_id, reg_kadr_rabota_id"));
        QCOMPARE(posts.size(), 2);
        const auto postCond = [&](int i) {
            return QStringLiteral("reg_kadr_pd_id = %1 and reg_kadr_rabota_id = %2").arg(posts.at(i).value(0).toInt()).arg(posts.at(i).value(1).toInt());
        };
        const int shtat = test::SelectValue(*source, QStringLiteral("select min(reg_shtat_id) from reg_shtat where ") + inst).toInt();
        const int groupsOfRegion = test::SelectValue(*source, QStringLiteral("select count(*) from dic_gruppa where dic_oblast_id = %1").arg(u.value(0).toInt())).toInt();
        QVERIFY(groupsOfRegion > 1);
        const QString folder = path(QStringLiteral("special"));
        QDir().mkpath(folder);
        TRcIni rc;
        const QString ustanKey = QStringLiteral("dic_oblast_id, gruppa, territoriy, nom_ustan");
        const struct {
            const char* table;
            QString sql;
        } parts[] = {
            // the groups moved out of the way (7000 and above): one of them used by the archive's institution
            {"DIC_GRUPPA", QStringLiteral("select dic_oblast_id, dic_gruppa_id + 7000 as dic_gruppa_id, nazva from dic_gruppa where dic_oblast_id = %1").arg(u.value(0).toInt())},
            {"REG_USTAN", QStringLiteral("select dic_oblast_id, gruppa + 7000 as gruppa, territoriy, nom_ustan, nazva from reg_ustan where ") + inst},
            {"DIC_MOVA", QStringLiteral("select dic_mova_id, nazva from dic_mova where dic_mova_id = %1 union all "
                                        "select dic_mova_id + 500, nazva from dic_mova where dic_mova_id = %2 union all "
                                        "select dic_mova_id, nazva || ' (діалект)' from dic_mova where dic_mova_id = %3").arg(a).arg(b).arg(c)},
            {"REG_KADR_MOVA", QStringLiteral("select first 1 %1, reg_kadr_pd_id, 777 as reg_kadr_mova_id, %2 as dic_mova_id, 'вільно' as mova_stup "
                                             "from reg_kadr_pd where ").arg(ustanKey).arg(b + 500) + inst},
            {"REG_INTERN", QStringLiteral("select first 2 0 as dic_oblast_id, 0 as gruppa, 0 as territoriy, 0 as nom_ustan, 9000 + reg_intern_id as "
                                          "reg_intern_id, prizvische, 1 as k4_prof from reg_intern order by reg_intern_id")},
            {"REG_KADR_RABOTA", QStringLiteral("select %1, reg_kadr_pd_id, reg_kadr_rabota_id, dic_oblast_id as intern_dic_oblast_id, gruppa as intern_gruppa, "
                                               "territoriy as intern_territoriy, nom_ustan as intern_nom_ustan, iif(%2, 999999, %3) "
                                               "as intern_reg_shtat_id from reg_kadr_rabota where ").arg(ustanKey, postCond(0)).arg(shtat) + inst +
                                    QStringLiteral(" order by reg_kadr_pd_id, reg_kadr_rabota_id rows 2")},
        };
        for (const auto& p : parts) {
            const qint64 n = writeTable(folder, QLatin1String(p.table), p.sql);
            QVERIFY2(n > 0, p.table);
            rc.recCount.append({QLatin1String(p.table), n});
        }
        writeFile(QDir(folder).filePath(QStringLiteral("rc.ini")), RcIniBytes(rc));
        writeFile(QDir(folder).filePath(QStringLiteral("version.xml")),
                  VersionXmlBytes(test::SelectValue(*source, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed()));
        test::ExecuteCommitted(*target, QStringLiteral("update prg_tuning2 set is_reg_log = 1"));
        const int logBefore = test::SelectValue(*target, QStringLiteral("select count(*) from reg_log")).toInt();
        const auto groupsImported = [&] {
            return test::SelectValue(*target, QStringLiteral("select count(*) from dic_gruppa where dic_gruppa_id > 7000")).toInt();
        };

        // the groups of the archive's institution only; students left out when no institution is chosen
        int asked = 0;
        {
            TDbImport imp(*target);
            QVERIFY2(imp.AssignExtracted(folder), qPrintable(imp.GetError()));
            // the database's only institution is taken; with several, none
            const TInstitutionKey only{u.value(0).toInt(), u.value(1).toInt(), u.value(2).toInt(), u.value(3).toInt()};
            if (test::SelectValue(*target, QStringLiteral("select count(*) from reg_ustan")).toInt() == 1)
                QCOMPARE(imp.SelectedInstitution, only);
            else
                QVERIFY(imp.SelectedInstitution.IsEmpty());
            imp.SelectedInstitution = TInstitutionKey{0, 0, 0, 0};
            imp.chooseInstitution = [&](TInstitutionKey*) { return ++asked, false; };
            imp.Select(QStringLiteral("DIC_GRUPPA"), true);
            imp.Select(QStringLiteral("REG_INTERN"), true);
            QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
            QCOMPARE(asked, 1);
            QCOMPARE(groupsImported(), 1);
            QCOMPARE(test::SelectValue(*target, QStringLiteral("select count(*) from reg_intern where reg_intern_id > 9000")).toInt(), 0);
        }
        // the rest, all groups asked for, dictionaries recoded, the students given an institution;
        // one of several archives
        {
            TDbImport imp(*target);
            QVERIFY2(imp.AssignExtracted(folder), qPrintable(imp.GetError()));
            imp.chooseInstitution = [&](TInstitutionKey* k) {
                ++asked;
                *k = TInstitutionKey{u.value(0).toInt(), u.value(1).toInt(), u.value(2).toInt(), u.value(3).toInt()};
                return true;
            };
            imp.SelectedInstitution = TInstitutionKey{0, 0, 0, 0};
            imp.EmptyTerritories = imp.RecodeDictionaries = imp.IsMultiImport = true;
            imp.ImportMode = TDbImportMode::imUpdate;
            imp.SelectAll(true);
            imp.Select(QStringLiteral("REG_USTAN"), false);
            QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
            QCOMPARE(asked, 2);
            QCOMPARE(groupsImported(), groupsOfRegion);
            // the dictionary: 3 rows counted, one new row under the first fresh key, none under the archive's other key
            QCOMPARE(test::SelectValue(*target, QStringLiteral("select count(*) from dic_mova where dic_mova_id = %1").arg(b + 500)).toInt(), 0);
            QCOMPARE(test::SelectValue(*target, QStringLiteral("select nazva from dic_mova where dic_mova_id = 100001")).toString(),
                     test::SelectValue(*source, QStringLiteral("select nazva from dic_mova where dic_mova_id = %1").arg(c)).toString() +
                         QStringLiteral(" (діалект)"));
            QCOMPARE(test::SelectValue(*target, QStringLiteral("select dic_mova_id from reg_kadr_mova where reg_kadr_mova_id = 777")).toInt(), b);
            // the students: in the chosen institution, post 1 become 1002
            QCOMPARE(test::SelectValue(*target, QStringLiteral("select count(*) from reg_intern where reg_intern_id > 9000 and k4_prof = 1002 and ") + inst).toInt(), 2);
            // the post whose intern post is missing lost it; the other kept its own
            QVERIFY(imp.InternPostsRemoved());
            QCOMPARE(test::SelectValue(*target, QStringLiteral("select count(*) from reg_kadr_rabota where intern_reg_shtat_id is null and "
                                                               "intern_nom_ustan is null and ") + postCond(0) + QStringLiteral(" and ") + inst).toInt(), 1);
            QCOMPARE(test::SelectValue(*target, QStringLiteral("select count(*) from reg_kadr_rabota where intern_reg_shtat_id = %1 and ").arg(shtat) +
                                                    postCond(1) + QStringLiteral(" and ") + inst).toInt(), 1);
            // the protocol: the archive's heading first; the dictionary's three rows counted
            QVERIFY(!imp.Protocol().isEmpty());
            QCOMPARE(imp.Protocol().first().style, 1);
            QCOMPARE(imp.Protocol().first().file, QStringLiteral("special"));
            bool seen = false;
            for (const TDbImportProtocolRow& r : imp.Protocol())
                if (r.tableType == QStringLiteral("Довідник") && r.appendCount == 3 && r.updateCount == 0)
                    seen = true;
            QVERIFY(seen);
        }
        // none of it in the audit log, and the suspension over
        QCOMPARE(test::SelectValue(*target, QStringLiteral("select count(*) from reg_log")).toInt(), logBefore);
        QVERIFY(test::SelectValue(*target, QStringLiteral("select rdb$get_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED') from rdb$database")).isNull());
    }


    // A table with no rows before the import takes the archive's rows straight away; a key the file
    // holds twice is then a row that is here: updating, the later row's values win; appending, the
    // first row stays.
    void emptyTableTakesRows()
    {
        const QString folder = path(QStringLiteral("empty-table"));
        TRcIni rc;
        makeSmallFolder(folder, &rc);
        // the first language once more, under another name
        const QString file = QDir(folder).filePath(QStringLiteral("DIC_MOVA.dat"));
        QList<TBatchColumn> columns;
        QList<QList<QVariant>> rows;
        {
            TBatchFileReader r;
            QVERIFY(r.Open(file));
            columns = r.Columns();
            QList<QVariant> row;
            while (r.ReadRow(&row))
                rows << row;
        }
        const int languages = int(rows.size());
        QVERIFY(languages >= 2);
        int idAt = -1, nameAt = -1;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i).name == QLatin1String("DIC_MOVA_ID"))
                idAt = i;
            if (columns.at(i).name == QLatin1String("NAZVA"))
                nameAt = i;
        }
        QVERIFY(idAt >= 0 && nameAt >= 0);
        QList<QVariant> again = rows.first();
        again[nameAt] = QStringLiteral("Мова Кам'янця (повтор)");
        rows << again;
        {
            TBatchFileWriter w;
            QVERIFY(w.Open(file, columns));
            for (const QList<QVariant>& r : std::as_const(rows))
                QVERIFY(w.WriteRow(r));
            QVERIFY(w.Close());
        }
        const struct {
            TDbImportMode mode;
            QString name;
            int updated;
        } modes[] = {{TDbImportMode::imUpdate, again.at(nameAt).toString(), 1}, {TDbImportMode::imAppend, rows.first().at(nameAt).toString(), 0}};
        for (const auto& c : modes) {
            const QString db = path(QStringLiteral("empty-table-%1.fdb").arg(int(c.mode)));
            QVERIFY(test::CopyDatabase(test::SchemaDatabase::templatePath(), db));
            db::Database into(test::embeddedParams(db));
            into.attach();
            test::ExecuteCommitted(into, QStringLiteral("delete from dic_mova"));
            TDbImport imp(into);
            QVERIFY2(imp.AssignExtracted(folder), qPrintable(imp.GetError()));
            imp.SelectAll(false);
            QVERIFY(imp.Select(QStringLiteral("DIC_MOVA"), true));
            imp.ImportMode = c.mode;
            QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
            // the file holds one row more than the archive's list gives: told, not passed over
            QCOMPARE(imp.CountMismatches().size(), 1);
            QVERIFY2(imp.CountMismatches().first().contains(QStringLiteral("рядків %1, а в переліку архіву %2").arg(languages + 1).arg(languages)),
                     qPrintable(imp.CountMismatches().first()));
            QCOMPARE(test::SelectValue(into, QStringLiteral("select count(*) from dic_mova")).toInt(), languages);
            QCOMPARE(test::SelectValue(into, QStringLiteral("select nazva from dic_mova where dic_mova_id = :i"), {{QStringLiteral("i"), rows.first().at(idAt)}})
                         .toString(),
                     c.name);
            bool counted = false;
            for (const TDbImportTable& t : imp.Tables())
                if (t.name == QLatin1String("DIC_MOVA")) {
                    QCOMPARE(t.appendCount, languages);
                    QCOMPARE(t.updateCount, c.updated);
                    QCOMPARE(t.appendErrorCount + t.updateErrorCount, 0);
                    counted = true;
                }
            QVERIFY(counted);
            into.detach();
        }
    }

    // Rows written several at a time, their values copied from the file: a value of every type
    // reads back as written, into an empty table and over rows that are there (each row counted
    // as added or updated); a row a group cannot take sends its group one by one, the protocol
    // naming that row alone and the database left as it was.
    void rowsWrittenInGroups()
    {
        const QString db = path(QStringLiteral("groups.fdb"));
        QVERIFY(test::CopyDatabase(test::SchemaDatabase::templatePath(), db));
        db::Database into(test::embeddedParams(db));
        into.attach();
        test::ExecuteCommitted(into, QStringLiteral(
            "create table VC_GROUPS (ID integer not null primary key, S smallint check (S is null or S >= 0), B bigint, N numeric(15,2), "
            "F float, D double precision, DT date, TM time, TS timestamp, C char(6), V varchar(30), O varchar(4) character set octets, "
            "TB blob sub_type 1, BB blob sub_type 0, BO boolean)"));
        test::ExecuteCommitted(into, QStringLiteral("insert into dic_tables (dic_tables_id, nazva, nazva_rus, isdic, version) "
                                                    "values (990001, 'VC_GROUPS', 'Перевірка груп', 0, 1)"));
        QList<TBatchColumn> columns;
        {
            db::Transaction tr(into, db::TransactionParams::readOnly());
            db::Query q(into, tr);
            q.prepare(QStringLiteral("select * from VC_GROUPS"));
            for (const db::FieldInfo& f : q.fields())
                columns << TBatchColumn::of(f);
            tr.commit();
        }
        QCOMPARE(columns.size(), 15);
        // row `id` as written; `mark` tells the runs' texts apart
        const auto rowOf = [](int id, const QString& mark) {
            QByteArray octets("\x01\x98\x00\xff", 4);
            octets[0] = char(id);
            return QList<QVariant>{id,
                                   id % 5 == 0 ? QVariant() : QVariant(id % 7),
                                   qlonglong(id) * 1000000000000LL,
                                   QVariant::fromValue(db::Decimal(qint64(id) * 101, 2)),
                                   id + 0.5,
                                   id / 8.0,
                                   QDate(2020, 1, 1).addDays(id),
                                   QTime(0, 0).addMSecs(id * 1001),
                                   QDateTime(QDate(2021, 1, 10), QTime(1, 0).addSecs(id * 61)),
                                   QStringLiteral("к%1").arg(id),
                                   QStringLiteral("%1 %2 — ґудзик, м'ята").arg(mark).arg(id),
                                   octets,
                                   // BLOBs short and long in one group (512 bytes and less go as texts)
                                   QStringLiteral("Текст %1 ").arg(mark).repeated(id % 10 == 0 ? 60 : id % 4),
                                   QByteArray(id % 10 == 0 ? 600 : id % 10 == 5 ? 512 : id % 10 == 6 ? 513 : id % 3, char(id)),
                                   id % 2 == 1};
        };
        const auto expectedText = [](const QList<QVariant>& row) {
            QStringList cells;
            for (int i = 0; i < row.size(); ++i) {
                QString cell = row.at(i).isValid() ? ComparisonText(row.at(i)) : QStringLiteral("<null>");
                if (i == 9) // CHAR(6) comes back padded
                    cell = cell.leftJustified(6);
                cells << cell;
            }
            return cells.join(u'|');
        };
        QMap<int, QString> expected; // by id, what the table must hold
        const QString folder = path(QStringLiteral("groups"));
        const QString gdbVer = test::SelectValue(into, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed();
        const auto writeFolder = [&](const QList<QList<QVariant>>& rows) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            TBatchFileWriter w;
            QVERIFY(w.Open(QDir(folder).filePath(QStringLiteral("VC_GROUPS.dat")), columns));
            for (const QList<QVariant>& r : rows)
                QVERIFY2(w.WriteRow(r), qPrintable(w.Error()));
            QVERIFY(w.Close());
            TRcIni rc;
            rc.recCount.append({QStringLiteral("VC_GROUPS"), qint64(rows.size())});
            writeFile(QDir(folder).filePath(QStringLiteral("rc.ini")), RcIniBytes(rc));
            writeFile(QDir(folder).filePath(QStringLiteral("version.xml")), VersionXmlBytes(gdbVer));
        };
        const auto tableText = [&] {
            QMap<int, QString> out;
            for (const QVariantList& r : test::SelectRows(into, QStringLiteral("select * from VC_GROUPS")))
                out.insert(r.value(0).toInt(), expectedText(r));
            return out;
        };
        const struct {
            int from, to;  // the file's ids
            int failing;   // the id given a value the table refuses (0: none)
            int appended, updated;
        } runs[] = {
            {1, 150, 0, 150, 0},     // into the empty table
            {101, 250, 0, 100, 50},  // over rows that are there, and new ones
            {251, 400, 270, 149, 0}, // one row refused: its group goes one by one
        };
        int mark = 0;
        for (const auto& run : runs) {
            QList<QList<QVariant>> rows;
            ++mark;
            for (int id = run.from; id <= run.to; ++id) {
                QList<QVariant> r = rowOf(id, QStringLiteral("Рядок%1").arg(mark));
                if (id == run.failing)
                    r[1] = -1;
                rows << r;
            }
            writeFolder(rows);
            int blocks = 0;
            db::SetStatementWatcher([&](const db::Database&, const QString& sql, const QList<QVariant>&) {
                blocks += sql.startsWith(QLatin1String("execute block"));
            });
            TDbImport imp(into);
            QVERIFY2(imp.AssignExtracted(folder), qPrintable(imp.GetError()));
            imp.SelectAll(false);
            QVERIFY(imp.Select(QStringLiteral("VC_GROUPS"), true));
            imp.ImportMode = TDbImportMode::imUpdate;
            const bool done = imp.Execute();
            db::SetStatementWatcher({});
            QVERIFY(blocks >= 2); // 64 rows a group: two whole groups each run
            const TDbImportTable* t = nullptr;
            for (const TDbImportTable& x : imp.Tables())
                if (x.name == QLatin1String("VC_GROUPS"))
                    t = &x;
            QVERIFY(t);
            QCOMPARE(t->appendCount, run.appended);
            QCOMPARE(t->updateCount, run.updated);
            QCOMPARE(t->appendErrorCount, run.failing ? 1 : 0);
            QCOMPARE(t->updateErrorCount, 0);
            if (run.failing) {
                QVERIFY(!done);
                QCOMPARE(imp.Issues().size(), 1);
                QCOMPARE(imp.Issues().first().table, QStringLiteral("VC_GROUPS"));
                QCOMPARE(imp.Issues().first().key, QStringLiteral("ID=270"));
                QVERIFY(!imp.Issues().first().text.isEmpty());
            } else {
                QVERIFY2(done, qPrintable(imp.GetError()));
                for (const QList<QVariant>& r : std::as_const(rows))
                    expected.insert(r.at(0).toInt(), expectedText(r));
            }
            // a refused import leaves the table as it was
            const QMap<int, QString> held = tableText();
            QCOMPARE(held.size(), expected.size());
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(held.value(it.key()), it.value());
        }
        into.detach();
    }

    // Archives made to harm or damaged on the way: each refused with a Ukrainian message, the
    // database exactly as it was.
    void hostileArchivesRefused()
    {
        const QString base = path(QStringLiteral("hostile-base"));
        TRcIni rc;
        makeSmallFolder(base, &rc);
        const QString root = path(QStringLiteral("hostile"));
        QDir().mkpath(root + QStringLiteral("/sub"));
        const auto before = prints(*target);
        const auto copyBase = [&](const QString& to) { QVERIFY(test::CopyExchangeFolder(base, to)); };
        const auto flat = [&](const QString& folder, const QString& archive) {
            QVERIFY(pack(archive, QDir(folder).entryList(QDir::Files), folder));
        };
        struct Case {
            QString name;
            QString archive;
            QString password;
            qint64 maxMember = kMaxExchangeMember;
            bool importFails = false; // opened, refused while importing
            QString words;            // a part of the message
        };
        QList<Case> cases;
        // the case of a copy of the base folder under `folder`, changed by `harm`, packed flat
        const auto harmed = [&](const char* folder, const QString& name, bool importFails, const QString& words,
                                const std::function<void(const QString&)>& harm) {
            const QString f = root + QLatin1Char('/') + QLatin1String(folder);
            copyBase(f);
            harm(f);
            const QString a = f + QStringLiteral(".7z");
            flat(f, a);
            cases.append({name, a, {}, kMaxExchangeMember, importFails, words});
        };
        // a member that climbs out of the folder, and one with an absolute path
        {
            const QString f = root + QStringLiteral("/parent");
            copyBase(f);
            const QString a = root + QStringLiteral("/parent.7z");
            flat(f, a);
            QFile::copy(f + QStringLiteral("/REG_USTAN.dat"), root + QStringLiteral("/REG_USTAN.dat"));
            QVERIFY(pack(a, {QStringLiteral("../REG_USTAN.dat")}, root + QStringLiteral("/sub"), true));
            cases.append({QStringLiteral("parent"), a, {}, kMaxExchangeMember, false, QStringLiteral("недопустимий файл")});
            const QString b = root + QStringLiteral("/absolute.7z");
            flat(f, b);
            QVERIFY(pack(b, {root + QStringLiteral("/REG_USTAN.dat")}, root, true));
            cases.append({QStringLiteral("absolute"), b, {}, kMaxExchangeMember, false, QStringLiteral("недопустимий файл")});
        }
        // a table name with a quote in rc.ini
        harmed("quote", QStringLiteral("quote"), false, QStringLiteral("назва таблиці"), [&](const QString& f) {
            writeFile(f + QStringLiteral("/rc.ini"), "[REC_COUNT]\r\nREG_USTAN\" where 1=1; delete from reg_ustan; --=2\r\n");
        });
        // a row file cut short: the tables before it in the same import are not kept either
        harmed("truncated", QStringLiteral("truncated"), true, QStringLiteral("пошкоджений"), [&](const QString& f) {
            QFile dat(f + QStringLiteral("/REG_USTAN.dat"));
            QVERIFY(dat.resize(dat.size() - 3));
        });
        // a text longer than its column: listed, nothing cut, nothing kept
        harmed("long", QStringLiteral("long text"), true, QStringLiteral("довший за поле"), [&](const QString& f) {
            TBatchColumn id{QStringLiteral("DIC_MOVA_ID"), 496, 0, 0, 4}, name{QStringLiteral("NAZVA"), 449, 52, 0, 2000};
            TBatchFileWriter w;
            QVERIFY(w.Open(f + QStringLiteral("/DIC_MOVA.dat"), {id, name}));
            QVERIFY(w.WriteRow({900001, QStringLiteral("коротка")}));
            QVERIFY(w.WriteRow({900002, QString(1001, QChar(u'ї'))}));
            QVERIFY(w.Close());
        });
        // a table's packed data damaged on the way (rc.ini, read first, is whole): the archive
        // opens, and the import finds the damage as it reads that table and keeps nothing
        {
            const QString a = root + QStringLiteral("/damaged.7z");
            QProcess p; // one stream a member, so that only the first one is hurt
            p.setWorkingDirectory(base);
            p.start(TArchive::SevenZipProgram(), QStringList{QStringLiteral("a"), QStringLiteral("-y"), QStringLiteral("-ms=off"), QStringLiteral("--"), a} +
                                                     QDir(base).entryList(QDir::Files, QDir::Name));
            QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
            QFile f(a);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(32 + 20)); // past the signature header, inside the first member
            char b = 0;
            QVERIFY(f.getChar(&b));
            QVERIFY(f.seek(32 + 20));
            QVERIFY(f.putChar(char(b ^ 0x5A)));
            f.close();
            // no password is asked of an archive without one
            cases.append({QStringLiteral("damaged"), a, {}, kMaxExchangeMember, true,
                          QStringLiteral("Архів пошкоджений: його дані не вдається прочитати")});
        }
        // a row file that is a link to another file of the machine: not an exchange archive, not a
        // wrong password
        {
            const QString f = root + QStringLiteral("/link");
            copyBase(f);
            QFile::remove(f + QStringLiteral("/REG_USTAN.dat"));
            QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), f + QStringLiteral("/REG_USTAN.dat")));
            const QString a = root + QStringLiteral("/link.7z");
            QProcess p;
            p.setWorkingDirectory(f);
            p.start(TArchive::SevenZipProgram(), QStringList{QStringLiteral("a"), QStringLiteral("-y"), QStringLiteral("-snl"), QStringLiteral("--"), a} +
                                                     QDir(f).entryList(QDir::Files | QDir::System, QDir::Name));
            QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
            cases.append({QStringLiteral("link"), a, {}, kMaxExchangeMember, false, QStringLiteral("посилання")});
        }
        // a column of another type than the table's (a text where the key is a number), and a
        // date no calendar has: told in Ukrainian, nothing kept
        harmed("types", QStringLiteral("wrong type"), true, QStringLiteral("не відповідає типу"), [&](const QString& f) {
            TBatchColumn id{QStringLiteral("DIC_MOVA_ID"), 449, 52, 0, 20}, name{QStringLiteral("NAZVA"), 449, 52, 0, 40};
            TBatchFileWriter w;
            QVERIFY(w.Open(f + QStringLiteral("/DIC_MOVA.dat"), {id, name}));
            QVERIFY(w.WriteRow({QStringLiteral("дев'ять"), QStringLiteral("мова")}));
            QVERIFY(w.Close());
        });
        harmed("date", QStringLiteral("impossible date"), true, QStringLiteral("Неможлива дата"), [&](const QString& f) {
            TBatchColumn id{QStringLiteral("DIC_MOVA_ID"), 496, 0, 0, 4}, name{QStringLiteral("NAZVA"), 449, 52, 0, 40},
                when{QStringLiteral("C_DATE"), 511, 0, 0, 8};
            QByteArray bytes;
            {
                TBatchFileWriter w;
                QVERIFY(w.Open(f + QStringLiteral("/DIC_MOVA.dat"), {id, name, when}));
                QVERIFY(w.WriteRow({900003, QStringLiteral("мова"), QDateTime(QDate(2024, 6, 3), QTime(10, 0))}));
                QVERIFY(w.Close());
            }
            // the day number of the timestamp (the row's last 8 bytes) past 31.12.9999
            QFile dat(f + QStringLiteral("/DIC_MOVA.dat"));
            QVERIFY(dat.open(QIODevice::ReadWrite));
            QVERIFY(dat.seek(dat.size() - 8));
            const qint32 day = qToLittleEndian<qint32>(3000000);
            QVERIFY(dat.write(reinterpret_cast<const char*>(&day), 4) == 4);
            dat.close();
        });
        // an institution naming a settlement neither the database nor the archive has: the
        // institution and the dictionary are named, the dictionary's caption with its own
        // quotes, not doubled
        harmed("settlement", QStringLiteral("unknown settlement"), true,
               QStringLiteral("таблиця Довідник \"Населені пункти\" (DIC_NAS_PUNKT), значення "), [&](const QString& f) {
            QVERIFY(writeTable(f, QStringLiteral("REG_USTAN"),
                               QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva, dic_oblast_nas_id, "
                                              "dic_rayon_ustan_id, 999999 as dic_nas_punkt_id from reg_ustan where dic_nas_punkt_id is not null "
                                              "order by 1, 2, 3, 4")) == 1);
        });
        // an archive of a newer release
        harmed("newer", QStringLiteral("newer"), false, QStringLiteral("новіша"), [&](const QString& f) {
            writeFile(f + QStringLiteral("/version.xml"), VersionXmlBytes(QStringLiteral("1.0.0.999.0")));
        });
        // a wrong password, none, and a member above the size limit (lowered here: a member over
        // the real ceiling is refused the same way, by the listing, before anything is read)
        cases.append({QStringLiteral("wrong password"), fullArchive, QStringLiteral("не той"), kMaxExchangeMember, false, QStringLiteral("пароль")});
        cases.append({QStringLiteral("no password"), fullArchive, {}, kMaxExchangeMember, false, QStringLiteral("пароль")});
        cases.append({QStringLiteral("size"), fullArchive, QStringLiteral("Пароль обміну 1"), 4096, false, QStringLiteral("завеликий")});
        // the ceiling is reached by the largest row file, not passed: one byte lower refuses it
        qint64 largest = 0;
        {
            TArchive listing(true);
            listing.ArchiveName = fullArchive;
            listing.Password = QStringLiteral("Пароль обміну 1");
            QVERIFY(listing.SetArchiveParams() && listing.ListArchive());
            for (int i = 0; i < listing.FileList.size(); ++i)
                if (listing.FileList.at(i).endsWith(QLatin1String(".dat")))
                    largest = qMax(largest, listing.FileSizes.value(i));
        }
        QVERIFY(largest > 0);
        cases.append({QStringLiteral("ceiling"), fullArchive, QStringLiteral("Пароль обміну 1"), largest - 1, false, QStringLiteral("завеликий")});
        {
            TDbImport atCeiling(*target);
            atCeiling.maxMember = largest;
            QVERIFY2(atCeiling.Assign(fullArchive, QStringLiteral("Пароль обміну 1")), qPrintable(atCeiling.GetError()));
        }
        for (const Case& c : std::as_const(cases)) {
            TDbImport imp(*target);
            imp.maxMember = c.maxMember;
            const bool opened = imp.Assign(c.archive, c.password);
            QString message = imp.GetError();
            if (opened) {
                QVERIFY2(c.importFails, qPrintable(c.name));
                imp.SelectAll(true);
                QVERIFY2(!imp.Execute(), qPrintable(c.name));
                message = imp.GetError();
                QVERIFY2(message.contains(QStringLiteral("без змін")), qPrintable(message));
            } else {
                QVERIFY2(!c.importFails, qPrintable(c.name + QStringLiteral(": ") + message));
            }
            QVERIFY2(ukrainian(message) && message.contains(c.words), qPrintable(c.name + QStringLiteral(": ") + message));
            QVERIFY2(!message.contains(QStringLiteral("\"\"")), qPrintable(c.name + QStringLiteral(": ") + message));
            QVERIFY2(test::DifferingTables(before, prints(*target)).isEmpty(), qPrintable(c.name));
        }
        // nothing landed outside the extraction folders
        QVERIFY(!QFile::exists(path(QStringLiteral("hostile/sub/REG_USTAN.dat"))));
    }

    // A row another workstation holds changed and not yet saved: the import is refused, in
    // Ukrainian, nothing kept; once the other workstation has saved, the import goes.
    void rowHeldByAnotherWorkstation()
    {
        const auto before = prints(*target);
        db::Database other(test::embeddedParams(targetPath));
        other.attach();
        const QVariantList k = test::SelectRows(*target, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan "
                                                                        "order by 1, 2, 3, 4")).value(0);
        QCOMPARE(k.size(), 4);
        db::Transaction held(other);
        held.start();
        {
            db::Query q(other, held);
            q.prepare(QStringLiteral("update reg_ustan set nom_ustan = nom_ustan where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                     "nom_ustan = :u"));
            q.setParams({{"r", k[0]}, {"g", k[1]}, {"t", k[2]}, {"u", k[3]}});
            q.execute();
        }
        TDbImport imp(*target);
        QVERIFY2(imp.Assign(fullArchive, QStringLiteral("Пароль обміну 1")), qPrintable(imp.GetError()));
        QVERIFY(imp.Select(QStringLiteral("REG_USTAN"), true));
        QVERIFY(!imp.Execute());
        QVERIFY2(imp.GetError().contains(QStringLiteral("інший користувач")) && !imp.GetError().contains(QStringLiteral("deadlock")) &&
                     imp.GetError().contains(QStringLiteral("без змін")),
                 qPrintable(imp.GetError()));
        held.rollback();
        QCOMPARE(test::DifferingTables(before, prints(*target)), QStringList());
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
    }

    // An import killed part-way (the process gone in the middle of a table): the database is
    // exactly as before it.
    void killedImportLeavesTheDatabase()
    {
        const auto before = prints(*target);
        target->detach(); // the child takes the file
        const QString marker = path(QStringLiteral("killed.marker"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VC_EXCHANGE_IMPORT_CHILD"),
                   QStringList{targetPath, fullArchive, QStringLiteral("Пароль обміну 1"), marker}.join(u'\n'));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tst_exchangeimport"), QStringLiteral("killedImportLeavesTheDatabase")});
        QVERIFY(child.waitForStarted());
        for (int i = 0; i < 600 && !QFile::exists(marker) && child.state() == QProcess::Running; ++i)
            QThread::msleep(50);
        const bool reached = QFile::exists(marker);
        child.kill();
        child.waitForFinished();
        target->attach();
        QVERIFY2(reached, qPrintable(QStringLiteral("child exit %1: ").arg(child.exitCode()) + QString::fromLocal8Bit(child.readAll())));
        QCOMPARE(test::DifferingTables(before, prints(*target)), QStringList());
    }

    // Mutated archives (seeded; the seed is printed and VC_FUZZ_SEED repeats a run): the import
    // either takes an archive whole or leaves the database as it was, and never crashes.
    void fuzzedArchives()
    {
        const QString base = path(QStringLiteral("fuzz-base"));
        TRcIni rc;
        makeSmallFolder(base, &rc);
        const QStringList tables{QStringLiteral("DIC_MOVA"), QStringLiteral("DIC_OBLAST"), QStringLiteral("REG_USTAN")};
        // the seed is printed unsigned and read back the same way (a negative one is taken too)
        const QByteArray given = qgetenv("VC_FUZZ_SEED");
        const quint32 seed = given.isEmpty() ? QRandomGenerator::global()->generate()
                                             : given.startsWith('-') ? quint32(given.toInt()) : given.toUInt();
        qInfo("exchange fuzz seed %u", seed);
        QRandomGenerator rng(seed);
        const int rounds = 200;
        int refusedOpen = 0, refusedImport = 0, imported = 0;
        auto baseline = contentPrints(*target, tables);
        const QString work = path(QStringLiteral("fuzz-work"));
        for (int i = 0; i < rounds; ++i) {
            QVERIFY(test::CopyExchangeFolder(base, work));
            QString what;
            const int mutations = 1 + int(rng.bounded(3u));
            for (int m = 0; m < mutations; ++m)
                what += test::MutateExchangeFolder(work, rng) + u';';
            TDbImport imp(*target);
            bool ok = imp.AssignExtracted(work);
            if (!ok) {
                ++refusedOpen;
                QVERIFY2(!imp.GetError().isEmpty(), qPrintable(what));
            } else {
                imp.SelectAll(true);
                ok = imp.Execute();
                ok ? ++imported : ++refusedImport;
            }
            const auto now = contentPrints(*target, tables);
            if (ok)
                baseline = now;
            else
                QVERIFY2(now == baseline, qPrintable(QStringLiteral("seed %1 round %2: %3").arg(seed).arg(i).arg(what)));
        }
        qInfo("exchange fuzz: %d archives, %d refused on opening, %d refused by the import (nothing kept), %d imported whole", rounds,
              refusedOpen, refusedImport, imported);
    }

    // A copy of `table`'s rows of institution `from` under institution number `number`.
    void copyInstitutionRows(const QString& table, const QVariantList& from, int number)
    {
        QStringList columns, values;
        for (const QVariantList& c : test::SelectRows(*source, QStringLiteral("select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields f "
                                                                              "on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :t "
                                                                              "and f.rdb$computed_blr is null order by rf.rdb$field_position"),
                                                      {{QStringLiteral("t"), table}})) {
            const QString name = c.value(0).toString();
            columns << u'"' + name + u'"';
            values << (name == QLatin1String("NOM_USTAN") ? QStringLiteral(":n") : u'"' + name + u'"');
        }
        test::ExecuteCommitted(*source, QStringLiteral("insert into %1 (%2) select %3 from %1 where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                       "and nom_ustan = :u").arg(table, columns.join(u','), values.join(u',')),
                               {{"r", from.value(0)}, {"g", from.value(1)}, {"t", from.value(2)}, {"u", from.value(3)}, {"n", number}});
    }
    // The institution the level cases export: the one with the most subdivisions; another
    // institution of the same territory holds subdivisions like its own (as institutions of one
    // kind do), made once.
    QVariantList levelInstitution()
    {
        static bool twin = false;
        if (!twin) {
            twin = true;
            const QVariantList k = test::SelectRows(*source, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from dic_podrazd "
                                                                            "group by 1, 2, 3, 4 order by count(*) desc, 1, 2, 3, 4"))
                                       .value(0);
            const int number = test::SelectValue(*source, QStringLiteral("select max(nom_ustan) + 1 from reg_ustan")).toInt();
            copyInstitutionRows(QStringLiteral("REG_USTAN"), k, number);
            copyInstitutionRows(QStringLiteral("DIC_PODRAZD"), k, number);
            copyInstitutionRows(QStringLiteral("REG_SHTAT"), k, number);
        }
        return test::SelectRows(*source, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from dic_podrazd "
                                                        "group by 1, 2, 3, 4 order by count(*) desc, 1, 2, 3, 4"))
            .value(0);
    }
    // The tables that carry the institution key, as the archive holds them.
    static bool institutionKeyed(const TExchangeTable& t)
    {
        static const QStringList key{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN")};
        return !t.rows.isEmpty() && std::all_of(key.begin(), key.end(), [&](const QString& c) { return t.rows.first().contains(c); });
    }
    bool exportLevel(const QVariantList& k, const QString& file, db::Database* from = nullptr)
    {
        TDbExport e(from ? *from : *source);
        e.CheckAll(TTableKind::ttRegistry, true);
        e.isExportMilitary = e.isExportVacation = e.isExportAdditionalDirectory = true; // the window's defaults
        e.CheckLevel({k.value(0).toInt(), k.value(1).toInt(), k.value(2).toInt(), k.value(3).toInt()});
        e.filePath = file;
        e.password = QStringLiteral("Рівень");
        const bool ok = e.DoExport();
        if (!ok)
            qWarning("%s", qPrintable(e.LastError()));
        return ok;
    }

    // An institution's archive carries that institution's rows only, in every table that carries
    // the institution key: its subdivisions (a dictionary of the institution) too.
    void levelExportCarriesOnlyItsInstitution()
    {
        const QVariantList k = levelInstitution();
        QCOMPARE(k.size(), 4);
        QVERIFY2(test::SelectValue(*source, QStringLiteral("select count(*) from dic_podrazd where nom_ustan <> :u or dic_oblast_id <> :r "
                                                           "or gruppa <> :g or territoriy <> :t"),
                                   {{"r", k[0]}, {"g", k[1]}, {"t", k[2]}, {"u", k[3]}})
                         .toInt() > 0,
                 "the demo has subdivisions of other institutions");
        const QString file = path(QStringLiteral("level-only.7z"));
        QVERIFY(exportLevel(k, file));
        QString error;
        const QList<TExchangeTable> tables = ReadExchangeFile(file, &error, QStringLiteral("Рівень"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList keyed, foreign;
        for (const TExchangeTable& t : tables) {
            if (!institutionKeyed(t))
                continue;
            keyed << t.name;
            for (const QVariantMap& r : t.rows)
                if (QVariantList{r.value(QStringLiteral("DIC_OBLAST_ID")), r.value(QStringLiteral("GRUPPA")), r.value(QStringLiteral("TERRITORIY")),
                                 r.value(QStringLiteral("NOM_USTAN"))} != k) {
                    foreign << t.name;
                    break;
                }
        }
        QVERIFY(keyed.contains(QStringLiteral("DIC_PODRAZD")) && keyed.contains(QStringLiteral("REG_SHTAT")));
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u',')));
        // every subdivision of the institution went
        for (const TExchangeTable& t : tables)
            if (t.name == QLatin1String("DIC_PODRAZD"))
                QCOMPARE(t.rows.size(), test::SelectValue(*source, QStringLiteral("select count(*) from dic_podrazd where dic_oblast_id = :r and "
                                                                                  "gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                                          {{"r", k[0]}, {"g", k[1]}, {"t", k[2]}, {"u", k[3]}})
                                             .toLongLong());
    }

    // An institution's archive imported as the import window imports it by default (update and
    // append, dictionaries recoded), with and without its institution removed first, into the
    // databases users import into: an older copy of the same database, one with other
    // institutions only, and a database of no institutions (the dictionaries as the database maker
    // leaves them). Afterwards every table holds the institution's rows of the archive, as many as
    // the archive has; the institution's settlement is the source's.
    void institutionArchiveImported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("clear");
        for (const char* kind : {"older copy", "other institutions", "no institutions"})
            for (const bool clear : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind), clear ? QStringLiteral("cleared first") : QStringLiteral("kept"))))
                    << QString::fromLatin1(kind) << clear;
    }
    void institutionArchiveImported()
    {
        QFETCH(QString, kind);
        QFETCH(bool, clear);
        const QVariantList k = levelInstitution();
        const QVariantMap key = institutionParams(k);
        const QString older = path(QStringLiteral("older-%1-%2.fdb").arg(QTest::currentDataTag() ? qHash(QString::fromLatin1(QTest::currentDataTag())) : 0));
        if (kind == QLatin1String("no institutions")) {
            QVERIFY(test::CopyDatabase(test::SchemaDatabase::templatePath(), older));
        } else {
            QVERIFY(copySource(older));
        }
        {
            db::Database d(test::embeddedParams(older));
            d.attach();
            if (kind == QLatin1String("other institutions"))
                test::ExecuteCommitted(d, QStringLiteral("delete from reg_ustan where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                       key);
        }
        // the institution changed since the copy: a subdivision renamed
        test::ExecuteCommitted(*source, QStringLiteral("update dic_podrazd set nazva = nazva || ' (нова назва)' where dic_oblast_id = :r and gruppa = :g "
                                                       "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = (select min(dic_podrazd_id) from "
                                                       "dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u) and nazva not like '%(нова назва)'"),
                               key);
        const QString file = path(QStringLiteral("institution.7z"));
        QVERIFY(exportLevel(k, file));
        QString error;
        const QList<TExchangeTable> tables = ReadExchangeFile(file, &error, QStringLiteral("Рівень"));
        QVERIFY2(error.isEmpty(), qPrintable(error));

        db::Database d(test::embeddedParams(older));
        d.attach();
        TDbImport imp(d);
        QVERIFY2(imp.Assign(file, QStringLiteral("Рівень")), qPrintable(imp.GetError()));
        imp.SelectAll(true);
        imp.ImportMode = TDbImportMode::imUpdate;
        imp.RecodeDictionaries = true;
        imp.EmptyTerritories = false;
        imp.IsClearInstituttion = clear;
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
        // every table of the institution holds the archive's rows of it
        QStringList differing;
        int compared = 0;
        for (const TExchangeTable& t : tables) {
            if (!institutionKeyed(t))
                continue;
            ++compared;
            const qint64 here = test::SelectValue(d, QStringLiteral("select count(*) from \"%1\" where dic_oblast_id = :r and gruppa = :g and "
                                                                    "territoriy = :t and nom_ustan = :u").arg(t.name),
                                                  key)
                                    .toLongLong();
            if (here != t.rows.size())
                differing << QStringLiteral("%1: %2 here, %3 in the archive").arg(t.name).arg(here).arg(t.rows.size());
        }
        QVERIFY(compared > 5);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u'\n')));
        // the renamed subdivision arrived under its own key, in its own institution
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from dic_podrazd where nazva like '%(нова назва)' and dic_oblast_id = :r and "
                                                     "gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                   key)
                     .toInt(),
                 1);
        // no post of the institution names a staff row that is not there
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_rabota r where r.dic_oblast_id = :r and r.gruppa = :g and "
                                                     "r.territoriy = :t and r.nom_ustan = :u and r.reg_shtat_id is not null and not exists (select 1 "
                                                     "from reg_shtat s where s.dic_oblast_id = r.dic_oblast_id and s.gruppa = r.gruppa and s.territoriy = "
                                                     "r.territoriy and s.nom_ustan = r.nom_ustan and s.reg_shtat_id = r.reg_shtat_id)"),
                                   key)
                     .toInt(),
                 0);
        // the institution's settlement is the one the source names
        const QString settlement = QStringLiteral("select p.nazva from reg_ustan u join dic_nas_punkt p on p.dic_oblast_id = u.dic_oblast_nas_id and "
                                                  "p.dic_rayon_ustan_id = u.dic_rayon_ustan_id and p.dic_nas_punkt_id = u.dic_nas_punkt_id where "
                                                  "u.dic_oblast_id = :r and u.gruppa = :g and u.territoriy = :t and u.nom_ustan = :u");
        QCOMPARE(test::SelectValue(d, settlement, key).toString(), test::SelectValue(*source, settlement, key).toString());
    }

    // Two villages of one name, each in a district of one name, in two regions; the institution's
    // settlement (and a worker's address) is one of them. Its archive, imported with the window's
    // defaults into a new database and into one that holds the other region's village under
    // another key, brings both villages, each in its own region, and the references name the
    // village of the region the source names: a village is recognised by its name within its
    // region and district, never across them.
    void sameNamedVillagesKeepTheirRegions_data()
    {
        QTest::addColumn<bool>("referencedFirst"); // the referenced village comes first in the archive
        QTest::addColumn<bool>("otherHere");       // the target holds the other region's village
        QTest::newRow("new database, the first village referenced") << true << false;
        QTest::newRow("new database, the second village referenced") << false << false;
        QTest::newRow("the other village here, the first referenced") << true << true;
        QTest::newRow("the other village here, the second referenced") << false << true;
    }
    void sameNamedVillagesKeepTheirRegions()
    {
        QFETCH(bool, referencedFirst);
        QFETCH(bool, otherHere);
        const QString tag = QString::number(qHash(QString::fromLatin1(QTest::currentDataTag())));
        const QString from = path(QStringLiteral("villages-source-%1.fdb").arg(tag));
        QVERIFY(copySource(from));
        db::Database s(test::embeddedParams(from));
        s.attach();
        const QVariantList k = test::SelectRows(s, QStringLiteral("select first 1 u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan from reg_ustan u "
                                                                  "where exists (select 1 from reg_kadr_pd p where p.dic_oblast_id = u.dic_oblast_id "
                                                                  "and p.gruppa = u.gruppa and p.territoriy = u.territoriy and p.nom_ustan = "
                                                                  "u.nom_ustan) order by 1, 2, 3, 4"))
                                   .value(0);
        QCOMPARE(k.size(), 4);
        const QVariantMap key = institutionParams(k);
        // the institution's region and another one, in key order
        const int own = k.value(0).toInt();
        const int other = test::SelectValue(s, QStringLiteral("select min(dic_oblast_id) from dic_oblast where dic_oblast_id <> :r and "
                                                              "dic_oblast_id > 0"),
                                            {{"r", own}})
                              .toInt();
        QVERIFY(other > 0);
        const int regions[2] = {qMin(own, other), qMax(own, other)};
        const QString village = QStringLiteral("Вільшана");
        const QString district = QStringLiteral("Вільшанський район");
        QCOMPARE(test::SelectValue(s, QStringLiteral("select count(*) from dic_nas_punkt where nazva = :n"), {{"n", village}}).toInt(), 0);
        QCOMPARE(test::SelectValue(s, QStringLiteral("select count(*) from dic_rayon_ustan where nazva = :d"), {{"d", district}}).toInt(), 0);
        // the same district and village in both regions, the lower region's first
        for (const int region : regions) {
            test::ExecuteCommitted(s, QStringLiteral("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, priznak) values "
                                                     "(:r, 71, :d, 0)"),
                                   {{"r", region}, {"d", district}});
            test::ExecuteCommitted(s, QStringLiteral("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, "
                                                     "priznak, dic_tip_nas_punkt_id) values (:r, 71, 5, :n, 'село', 2)"),
                                   {{"r", region}, {"n", village}});
        }
        const int referenced = regions[referencedFirst ? 0 : 1], unreferenced = regions[referencedFirst ? 1 : 0];
        QVariantMap refer = key;
        refer.insert(QStringLiteral("o"), referenced);
        test::ExecuteCommitted(s, QStringLiteral("update reg_ustan set dic_oblast_nas_id = :o, dic_rayon_ustan_id = 71, dic_nas_punkt_id = 5 "
                                                 "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                               refer);
        test::ExecuteCommitted(s, QStringLiteral("update reg_kadr_pd set adres_dic_oblast_id = :o, adres_dic_rayon_ustan_id = 71, "
                                                 "adres_dic_nas_punkt_id = 5 where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                                 "nom_ustan = :u and reg_kadr_pd_id = (select min(reg_kadr_pd_id) from reg_kadr_pd where "
                                                 "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u)"),
                               refer);
        const QString file = path(QStringLiteral("villages-%1.7z").arg(tag));
        QVERIFY(exportLevel(k, file, &s));
        s.detach();

        const QString into = path(QStringLiteral("villages-target-%1.fdb").arg(tag));
        QVERIFY(test::CopyDatabase(test::SchemaDatabase::templatePath(), into));
        db::Database d(test::embeddedParams(into));
        d.attach();
        if (otherHere) { // the other region's district and village, under keys of this database's own
            test::ExecuteCommitted(d, QStringLiteral("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, priznak) values "
                                                     "(:r, 3, :d, 0)"),
                                   {{"r", unreferenced}, {"d", district}});
            test::ExecuteCommitted(d, QStringLiteral("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, "
                                                     "priznak, dic_tip_nas_punkt_id) values (:r, 3, 2, :n, 'село', 2)"),
                                   {{"r", unreferenced}, {"n", village}});
        }
        TDbImport imp(d);
        QVERIFY2(imp.Assign(file, QStringLiteral("Рівень")), qPrintable(imp.GetError()));
        imp.SelectAll(true);
        imp.ImportMode = TDbImportMode::imUpdate;
        imp.RecodeDictionaries = true;
        imp.EmptyTerritories = false;
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));

        // one such village in each region, in its district
        const QList<QVariantList> villages = test::SelectRows(d, QStringLiteral("select p.dic_oblast_id, r.nazva from dic_nas_punkt p join "
                                                                                "dic_rayon_ustan r on r.dic_oblast_id = p.dic_oblast_id and "
                                                                                "r.dic_rayon_ustan_id = p.dic_rayon_ustan_id where p.nazva = :n "
                                                                                "order by 1"),
                                                              {{"n", village}});
        QCOMPARE(villages, (QList<QVariantList>{{regions[0], district}, {regions[1], district}}));
        // the institution and the worker name the referenced region's village
        const QString named = QStringLiteral("select p.dic_oblast_id, p.nazva, r.nazva from %1 x join dic_nas_punkt p on p.dic_oblast_id = x.%2 "
                                             "and p.dic_rayon_ustan_id = x.%3 and p.dic_nas_punkt_id = x.%4 join dic_rayon_ustan r on "
                                             "r.dic_oblast_id = p.dic_oblast_id and r.dic_rayon_ustan_id = p.dic_rayon_ustan_id where "
                                             "x.dic_oblast_id = :r and x.gruppa = :g and x.territoriy = :t and x.nom_ustan = :u and p.nazva = :n");
        QVariantMap villageKey = key;
        villageKey.insert(QStringLiteral("n"), village);
        QCOMPARE(test::SelectRows(d, named.arg(QStringLiteral("reg_ustan"), QStringLiteral("dic_oblast_nas_id"), QStringLiteral("dic_rayon_ustan_id"),
                                               QStringLiteral("dic_nas_punkt_id")),
                                  villageKey),
                 (QList<QVariantList>{{referenced, village, district}}));
        QCOMPARE(test::SelectRows(d, named.arg(QStringLiteral("reg_kadr_pd"), QStringLiteral("adres_dic_oblast_id"),
                                               QStringLiteral("adres_dic_rayon_ustan_id"), QStringLiteral("adres_dic_nas_punkt_id")),
                                  villageKey),
                 (QList<QVariantList>{{referenced, village, district}}));
        // every settlement of the archive is here, in its region and district
        QString error;
        QSet<QString> archived;
        for (const TExchangeTable& t : ReadExchangeFile(file, &error, QStringLiteral("Рівень")))
            if (t.name == QLatin1String("DIC_NAS_PUNKT"))
                for (const QVariantMap& r : t.rows)
                    archived << QStringLiteral("%1/%2").arg(r.value(QStringLiteral("DIC_OBLAST_ID")).toInt()).arg(r.value(QStringLiteral("NAZVA")).toString());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(archived.size() >= 2);
        QSet<QString> here;
        for (const QVariantList& r : test::SelectRows(d, QStringLiteral("select dic_oblast_id, nazva from dic_nas_punkt")))
            here << QStringLiteral("%1/%2").arg(r.value(0).toInt()).arg(r.value(1).toString());
        QVERIFY2((archived - here).isEmpty(), qPrintable(QStringList((archived - here).values()).join(u',')));
        d.detach();
    }

    // An archive imported back into a copy of the database it came from, as the import window
    // imports by default (update, dictionaries recoded): every dictionary row it carries is here
    // under its own key, so none is added again (the protocol counts such a row among "Записів
    // додано", as the import's counting rule has it, but nothing is inserted); every table keeps
    // as many rows as it had and no table is told as failed.
    void ownArchiveAddsNothing_data()
    {
        test::BoolRows("institution", {{"one institution", true}, {"the whole database", false}});
    }
    void ownArchiveAddsNothing()
    {
        QFETCH(bool, institution);
        QString file = fullArchive, password = QStringLiteral("Пароль обміну 1");
        if (institution) {
            file = path(QStringLiteral("own-institution.7z"));
            password = QStringLiteral("Рівень");
            QVERIFY(exportLevel(levelInstitution(), file));
        }
        const QString copy = path(QStringLiteral("own-%1.fdb").arg(institution ? 1 : 0));
        QVERIFY(copySource(copy));
        db::Database d(test::embeddedParams(copy));
        d.attach();
        QStringList tables;
        for (const QVariantList& r : test::SelectRows(d, QStringLiteral("select trim(rdb$relation_name) from rdb$relations where "
                                                                        "rdb$system_flag = 0 and rdb$view_blr is null order by 1")))
            tables << r.value(0).toString();
        const auto counts = [&] {
            QMap<QString, qint64> out;
            for (const QString& t : std::as_const(tables))
                out.insert(t, test::SelectValue(d, QStringLiteral("select count(*) from \"%1\"").arg(t)).toLongLong());
            return out;
        };
        const QMap<QString, qint64> before = counts();
        TDbImport imp(d);
        QVERIFY2(imp.Assign(file, password), qPrintable(imp.GetError()));
        imp.SelectAll(true);
        imp.ImportMode = TDbImportMode::imUpdate;
        imp.RecodeDictionaries = true;
        imp.EmptyTerritories = false;
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
        QStringList failed;
        int dictionaries = 0;
        for (const TDbImportProtocolRow& p : imp.Protocol()) {
            if (p.tableType == QStringLiteral("Довідник"))
                ++dictionaries;
            if (p.isError)
                failed << QStringLiteral("%1: %2").arg(p.description, p.errorMsg);
        }
        QVERIFY(dictionaries > 3);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
        const QMap<QString, qint64> after = counts();
        QStringList grown;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (after.value(it.key()) != it.value())
                grown << QStringLiteral("%1: %2 before, %3 after").arg(it.key()).arg(it.value()).arg(after.value(it.key()));
        QVERIFY2(grown.isEmpty(), qPrintable(grown.join(u'\n')));
    }

    // Every member is read as the archive unpacks it, none written to the disk, so the disk
    // bounds nothing: an archive whose unpacked size is twice the temporary folder's free space,
    // or a disk already below the space an extraction must leave, is imported whole all the same.
    void importedWhateverTheDiskHolds_data()
    {
        test::BoolRows("belowReserve", {{"free space half the unpacked size", false},
                                        {"disk below the reserve", true}});
    }
    void importedWhateverTheDiskHolds()
    {
        QFETCH(bool, belowReserve);
        qint64 unpacked = 0;
        {
            TArchive listing(true);
            listing.ArchiveName = fullArchive;
            listing.Password = QStringLiteral("Пароль обміну 1");
            QVERIFY(listing.SetArchiveParams() && listing.ListArchive());
            for (const qint64 size : std::as_const(listing.FileSizes))
                unpacked += size;
        }
        QVERIFY(unpacked > 1024 * 1024);
        const QString copy = path(QStringLiteral("disk-%1.fdb").arg(belowReserve ? 1 : 0));
        QVERIFY(test::CopyDatabase(test::SchemaDatabase::templatePath(), copy));
        db::Database d(test::embeddedParams(copy));
        d.attach();
        TDbImport imp(d);
        if (belowReserve)
            imp.diskReserve = std::numeric_limits<qint64>::max();
        else
            imp.freeSpace = unpacked / 2;
        QVERIFY2(imp.Assign(fullArchive, QStringLiteral("Пароль обміну 1")), qPrintable(imp.GetError()));
        imp.SelectAll(true);
        imp.ImportMode = TDbImportMode::imUpdate;
        imp.EmptyTerritories = true;
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
        // every register row of the archive is there (the new database held none)
        QString error;
        const QList<TExchangeTable> tables = ReadExchangeFile(fullArchive, &error, QStringLiteral("Пароль обміну 1"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        int registers = 0;
        for (const TExchangeTable& t : tables) {
            if (!t.name.startsWith(QLatin1String("REG_")))
                continue;
            ++registers;
            QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from %1").arg(QuotedIdentifier(t.name))).toLongLong(), qint64(t.rows.size()));
        }
        QVERIFY(registers > 3);
    }

    // A member that comes out larger than the archive lists it (here the 7-Zip program on the
    // search path gives a few bytes past the end of that member, as a hostile archive could make
    // it): refused, the member named, nothing kept; the message says what happened and speaks of
    // no unpacked files removed or disk space, since nothing went to the disk.
    void memberLongerThanListedRefused_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("opens"); // the archive opens and the import refuses it
        QTest::newRow("rc.ini") << QStringLiteral("rc.ini") << false;
        QTest::newRow("a row file") << QStringLiteral("REG_KADR_PD.dat") << true;
    }
    void memberLongerThanListedRefused()
    {
        QFETCH(QString, member);
        QFETCH(bool, opens);
        const test::WrappedSevenZip sevenZip(path(QStringLiteral("longer-bin")), member);
        QVERIFY(sevenZip.ok());
        const auto before = prints(*target);
        TDbImport imp(*target);
        QString message;
        if (imp.Assign(fullArchive, QStringLiteral("Пароль обміну 1"))) {
            QVERIFY2(opens, qPrintable(member));
            imp.SelectAll(true);
            QVERIFY(!imp.Execute());
            message = imp.GetError();
            QVERIFY2(message.contains(QStringLiteral("база даних залишилась без змін")), qPrintable(message));
        } else {
            QVERIFY2(!opens, qPrintable(imp.GetError()));
            message = imp.GetError();
        }
        QVERIFY2(ukrainian(message), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Архів пошкоджений або це не архів обміну")) &&
                     message.contains(QStringLiteral("\"%1\" архіву розпаковується більшим, ніж указано в архіві").arg(member)),
                 qPrintable(message));
        for (const char* word : {"видалено", "вільного місця", "Звільніть"})
            QVERIFY2(!message.contains(QString::fromUtf8(word)), qPrintable(message));
        QCOMPARE(test::DifferingTables(before, prints(*target)), QStringList());
    }

    // The row files are read as the archive unpacks them: no row file is ever written to the
    // disk on the way (the work folder's temporary folders hold none while the tables are read).
    void rowFilesNeverWrittenToTheDisk()
    {
        TDbImport imp(*target);
        QVERIFY2(imp.Assign(fullArchive, QStringLiteral("Пароль обміну 1")), qPrintable(imp.GetError()));
        imp.SelectAll(true);
        QStringList written;
        QSet<QString> tables;
        imp.progress = [&](const QString& table, qint64) {
            if (tables.contains(table))
                return;
            tables.insert(table);
            QDirIterator it(tmpFolder(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext())
                if (const QString f = it.next(); f.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
                    written << f;
        };
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
        QVERIFY(tables.contains(QStringLiteral("REG_KADR_PD")));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(u'\n')));
    }

    // A row file several times larger than the pipe and the reader's buffer comes in whole; the
    // same archive damaged part-way through that file (its rows partly written by then) keeps
    // nothing, the tables imported before it included, and says so in Ukrainian.
    void largeRowFileDamagedPartWay()
    {
        // the languages' keys from 920000 are this case's own: a fuzzed archive imported above may
        // have left a language there (a key made 1000000 or 0x7fffffff)
        test::ExecuteCommitted(*target, QStringLiteral("delete from dic_mova where dic_mova_id >= 920000"));
        const QString base = path(QStringLiteral("large-base"));
        TRcIni rc;
        makeSmallFolder(base, &rc);
        // 1,500 languages: 3 MB of rows, their names padded to 2,000 bytes
        const int rows = 1500;
        QRandomGenerator g(74);
        const QString letters = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя");
        QStringList names;
        {
            TBatchColumn id{QStringLiteral("DIC_MOVA_ID"), 496, 0, 0, 4}, name{QStringLiteral("NAZVA"), 449, 52, 0, 2000};
            TBatchFileWriter w;
            QVERIFY(w.Open(QDir(base).filePath(QStringLiteral("DIC_MOVA.dat")), {id, name}));
            for (int i = 0; i < rows; ++i) {
                QString n = QStringLiteral("М%1 ").arg(i);
                for (int k = 0; k < 8; ++k)
                    n += letters.at(int(g.bounded(quint32(letters.size()))));
                names << n;
                QVERIFY(w.WriteRow({920000 + i, n}));
            }
            QVERIFY(w.Close());
        }
        QVERIFY(QFileInfo(QDir(base).filePath(QStringLiteral("DIC_MOVA.dat"))).size() > 3 * 1000 * 1000);
        // the languages last: the other tables are written before the damage shows
        rc.recCount = {{QStringLiteral("DIC_OBLAST"), rc.recCount.at(1).second}, {QStringLiteral("REG_USTAN"), rc.recCount.at(2).second},
                       {QStringLiteral("DIC_MOVA"), rows}};
        writeFile(QDir(base).filePath(QStringLiteral("rc.ini")), RcIniBytes(rc));
        const QString whole = path(QStringLiteral("large-whole.7z")), damaged = path(QStringLiteral("large-damaged.7z"));
        {
            QProcess p; // one stream a member, the languages first
            p.setWorkingDirectory(base);
            p.start(TArchive::SevenZipProgram(), {QStringLiteral("a"), QStringLiteral("-y"), QStringLiteral("-ms=off"), QStringLiteral("--"), whole,
                                                  QStringLiteral("DIC_MOVA.dat"), QStringLiteral("DIC_OBLAST.dat"), QStringLiteral("REG_USTAN.dat"),
                                                  QStringLiteral("rc.ini"), QStringLiteral("version.xml")});
            QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
            p.start(TArchive::SevenZipProgram(), {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), whole, QStringLiteral("DIC_MOVA.dat")});
            QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Packed Size = (\\d+)")).match(QString::fromUtf8(p.readAll()));
            QVERIFY(m.hasMatch());
            const qint64 packed = m.captured(1).toLongLong();
            QVERIFY(packed > 1000);
            QVERIFY(QFile::copy(whole, damaged));
            // the languages' stream begins right after the 32-byte signature header: a byte of its
            // last fifth changed
            QFile f(damaged);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 at = 32 + packed * 4 / 5;
            QVERIFY(f.seek(at));
            char b = 0;
            QVERIFY(f.getChar(&b));
            QVERIFY(f.seek(at));
            QVERIFY(f.putChar(char(b ^ 0x5A)));
        }
        const auto before = prints(*target);
        {
            TDbImport imp(*target);
            QVERIFY2(imp.Assign(damaged, {}), qPrintable(imp.GetError()));
            imp.SelectAll(true);
            qint64 read = 0;
            imp.progress = [&](const QString& table, qint64 n) {
                if (table == QLatin1String("DIC_MOVA"))
                    read = n;
            };
            QVERIFY(!imp.Execute());
            const QString message = imp.GetError();
            QVERIFY2(ukrainian(message) && message.contains(QStringLiteral("без змін")) && message.contains(QStringLiteral("пошкоджений")),
                     qPrintable(message));
            QVERIFY2(read > 0, "the damage showed before the first row of the languages");
            QCOMPARE(imp.ImportOrder(), QStringList());
        }
        QCOMPARE(test::DifferingTables(before, prints(*target)), QStringList());
        // whole: every row in, the last one's name as written
        TDbImport imp(*target);
        QVERIFY2(imp.Assign(whole, {}), qPrintable(imp.GetError()));
        QVERIFY(imp.Select(QStringLiteral("DIC_MOVA"), true));
        QVERIFY2(imp.Execute(), qPrintable(imp.GetError()));
        QCOMPARE(test::SelectValue(*target, QStringLiteral("select count(*) from dic_mova where dic_mova_id >= 920000")).toInt(), rows);
        QCOMPARE(test::SelectValue(*target, QStringLiteral("select trim(nazva) from dic_mova where dic_mova_id = %1").arg(920000 + rows - 1)).toString(),
                 names.last());
        test::ExecuteCommitted(*target, QStringLiteral("delete from dic_mova where dic_mova_id >= 920000"));
    }

};

VC_TEST_MAIN(TestExchangeImport)
#include "tst_exchangeimport.moc"
