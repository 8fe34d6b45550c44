// The exchange's round trip as users make it. vc-makedb makes three databases: a demo with three
// institutions, a new database without demonstration data, and a smaller demo that holds two other
// institutions (not the one sent). The program, started on the first as SYSDBA (the user the
// demo maker makes), exports one institution through "Експорт інформації" with the window's
// defaults (the institutions' page, the institution ticked, the archive where the window puts
// it, a password typed). The program started on each of the other two, and on a copy of the
// source taken before the export, imports that archive
// through "Імпорт інформації" with that window's defaults (update and append, every table, the
// dictionaries recoded). Then, for every table holding the institution's key columns, the rows
// of that institution are read with the test's own SELECTs: the archive holds the source's rows
// and nobody else's, the database that took the archive holds the same rows (by their key
// columns) as the source, and the other institutions of the second database keep every row.
// The demo holds one village name in two regions; a worker of the institution lives in its
// region's one. Every settlement the archive carries arrives in its own region and district, and
// every reference of the institution's rows to a settlement names the same region, district and
// name as in the source.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ExportWindow.h"
#include "app/tests/support/ImportWindow.h"
#include "app/tests/support/DemoDatabase.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/ToolSkips.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestPaths.h"
#include "service/database/Archive.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportForm.h"
#include "service/exchange/ui/GdbImport.h"
#include "shell/startup/LogOn.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

namespace {

const QString kAdminPassword = QStringLiteral("Обмін-SYSDBA 2024");
const QString kArchivePassword = QStringLiteral("Архів обміну");

db::Database& database() { return requireVellData().pFIBDatabase(); }

// The rows of one table of one institution: each row's key columns joined, in key order.
using TInstitutionRows = QMap<QString, QStringList>; // table -> rows

QString keyText(const QList<QVariant>& values)
{
    QStringList parts;
    for (const QVariant& v : values)
        parts << (v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed());
    return parts.join(u'|');
}

} // namespace

class TstExchangeRoundTripE2E : public QObject {
    Q_OBJECT
    QTemporaryDir m_out;
    QString m_source, m_empty, m_others; // the databases vc-makedb made
    QString m_copy;                      // a copy of the source taken before the export
    QString m_archive;
    TInstitutionKey m_inst;
    QStringList m_tables;                  // every table with the institution's key columns
    QMap<QString, QStringList> m_keys;     // table -> its primary key columns
    TInstitutionRows m_sourceRows;         // the exported institution's rows in the source
    QMap<QString, int> m_archiveRows;      // table -> the archive's rows of the institution
    QMap<QString, int> m_archiveStrangers; // table -> the archive's rows of other institutions
    QStringList m_sourcePlaces;            // "region/district/settlement" of every settlement of the source
    QStringList m_sourceReferences;        // the institution's references to settlements, as placeReferences reads them
    // "region/district/settlement" of every settlement, sorted.
    static QStringList places(db::Database& d)
    {
        QStringList out;
        for (const QVariantList& r : apptest::Rows(d, QStringLiteral("select p.dic_oblast_id, r.nazva, p.nazva from dic_nas_punkt p join dic_rayon_ustan r "
                                                                     "on r.dic_oblast_id = p.dic_oblast_id and r.dic_rayon_ustan_id = "
                                                                     "p.dic_rayon_ustan_id")))
            out << QStringLiteral("%1/%2/%3").arg(r.value(0).toInt()).arg(r.value(1).toString().trimmed(), r.value(2).toString().trimmed());
        out.sort();
        return out;
    }
    // Every reference of the institution's rows to a settlement (each foreign key to the
    // settlements' dictionary, found in the metadata), as "table.key columns: region/district/settlement", sorted.
    QStringList placeReferences(db::Database& d) const
    {
        QMap<QString, QStringList> keys; // "TABLE|CONSTRAINT" -> referencing columns in order
        for (const QVariantList& r :
             apptest::Rows(d, QStringLiteral("select trim(rc.rdb$relation_name), trim(rc.rdb$constraint_name), trim(s.rdb$field_name) from "
                                             "rdb$relation_constraints rc join rdb$ref_constraints f on f.rdb$constraint_name = "
                                             "rc.rdb$constraint_name join rdb$relation_constraints pk on pk.rdb$constraint_name = "
                                             "f.rdb$const_name_uq join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name where "
                                             "pk.rdb$relation_name = 'DIC_NAS_PUNKT' and rc.rdb$constraint_type = 'FOREIGN KEY' order by 1, 2, "
                                             "s.rdb$field_position")))
            if (m_tables.contains(r.value(0).toString()))
                keys[r.value(0).toString() + u'|' + r.value(1).toString()] << r.value(2).toString();
        QStringList out;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            const QString table = it.key().section(u'|', 0, 0);
            const QStringList& c = it.value();
            if (c.size() != 3)
                continue;
            const QString rowKey = m_keys.value(table).join(QStringLiteral(" || '|' || x."));
            for (const QVariantList& r :
                 apptest::Rows(d, QStringLiteral("select x.%1, p.dic_oblast_id, r.nazva, p.nazva from %2 x join dic_nas_punkt p on "
                                                 "p.dic_oblast_id = x.%3 and p.dic_rayon_ustan_id = x.%4 and p.dic_nas_punkt_id = x.%5 join "
                                                 "dic_rayon_ustan r on r.dic_oblast_id = p.dic_oblast_id and r.dic_rayon_ustan_id = "
                                                 "p.dic_rayon_ustan_id where x.dic_oblast_id = :r and x.gruppa = :g and x.territoriy = :t and "
                                                 "x.nom_ustan = :u")
                                      .arg(rowKey, table, c.at(0), c.at(1), c.at(2)),
                               instParams()))
                out << QStringLiteral("%1 %2 (%3): %4/%5/%6")
                           .arg(table, r.value(0).toString(), c.join(u','))
                           .arg(r.value(1).toInt())
                           .arg(r.value(2).toString().trimmed(), r.value(3).toString().trimmed());
        }
        out.sort();
        return out;
    }
    QVariantMap instParams() const
    {
        return apptest::InstitutionKeyParams(m_inst);
    }
    // The institution's rows of every table, by their key columns.
    TInstitutionRows institutionRows(db::Database& d) const
    {
        TInstitutionRows out;
        for (const QString& table : m_tables) {
            const QString keys = m_keys.value(table).join(QStringLiteral(", "));
            QStringList rows;
            for (const QVariantList& r :
                 apptest::Rows(d, QStringLiteral("select %1 from %2 where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                                 "nom_ustan = :u order by %1")
                                      .arg(keys, table),
                               instParams()))
                rows << keyText(r);
            out.insert(table, rows);
        }
        return out;
    }
    // The rows of every other institution, per table.
    QMap<QString, int> strangerCounts(db::Database& d) const
    {
        QMap<QString, int> out;
        for (const QString& table : m_tables)
            out.insert(table, apptest::Scalar(d, QStringLiteral("select count(*) from %1 where not (dic_oblast_id = :r and gruppa = :g and "
                                                                "territoriy = :t and nom_ustan = :u)")
                                                     .arg(table),
                                              instParams())
                                  .toInt());
        return out;
    }

    // Imports the archive through "Імпорт інформації" with the window's defaults into the
    // program started on `databaseFile`; then compares.
    void importInto(const QString& databaseFile, bool othersThere, bool institutionThere = false)
    {
        apptest::TProgramRun run;
        QVERIFY(run.Start(databaseFile, kAdminPassword));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_ustan where dic_oblast_id = :r and gruppa = :g and "
                                                            "territoriy = :t and nom_ustan = :u"),
                                 instParams())
                     .toInt(),
                 institutionThere ? 1 : 0);
        const QMap<QString, int> strangersBefore = strangerCounts(database());
        int strangers = 0;
        for (int n : strangersBefore)
            strangers += n;
        if (othersThere)
            QVERIFY(strangers > 0);
        run.program->ClearMessages();
        QVERIFY2(run.program->RunMenuCommand(QStringLiteral("N80z"), [&](QWidget* w) {
                     auto* form = qobject_cast<service::TGdbImport*>(w);
                     QVERIFY(form);
                     // the window's defaults
                     QCOMPARE(form->rgImportMode->checkedId(), 1); // "Поновити та дописати"
                     QVERIFY(!form->cbClearInstitution->isChecked());
                     QVERIFY(form->cbRecodeDictionaries->isChecked());
                     apptest::OpenImportedArchive(form, m_archive, kArchivePassword, *run.program);
                     if (QTest::currentTestFailed())
                         return;
                     QTest::mouseClick(form->bOk, Qt::LeftButton);
                     QVERIFY2(apptest::MessageTexts(*run.program).contains(QStringLiteral("Імпорт виконано успішно")),
                              qPrintable(apptest::MessageTexts(*run.program).join(u'\n')));
                     QCOMPARE(form->grdIssues->rowCount(), 0);
                 }),
                 qPrintable(run.program->LastFailure()));
        QVERIFY2(run.program->Errors().isEmpty(), qPrintable(run.program->Errors().join(u'\n')));

        const TInstitutionRows imported = institutionRows(database());
        QStringList faults;
        for (const QString& table : m_tables) {
            const QStringList& source = m_sourceRows[table];
            const QStringList& target = imported[table];
            if (!m_archiveRows.contains(table)) {
                // a table the window's defaults leave out (pay, orders, photos, schedules): nothing
                // of the institution arrives, and what the copy held of it stays
                if (target != (institutionThere ? source : QStringList()))
                    faults << QStringLiteral("%1: not in the archive, %2 rows here").arg(table).arg(target.size());
                continue;
            }
            if (target != source) {
                QStringList missing, extra;
                apptest::Differences(source, target, missing, extra);
                faults << QStringLiteral("%1: source %2 rows, imported %3 (missing %4; extra %5)")
                              .arg(table)
                              .arg(source.size())
                              .arg(target.size())
                              .arg(missing.mid(0, 3).join(u','), extra.mid(0, 3).join(u','));
            }
        }
        // the institutions that were there keep every row
        const QMap<QString, int> strangersAfter = strangerCounts(database());
        for (const QString& table : m_tables)
            if (strangersAfter.value(table) != strangersBefore.value(table))
                faults << QStringLiteral("%1: other institutions' rows %2 before, %3 after")
                              .arg(table)
                              .arg(strangersBefore.value(table))
                              .arg(strangersAfter.value(table));
        // every settlement of the source is here, in its own region and district (one name may be
        // a village of two regions), and the institution's rows name the settlements the source names
        const QStringList placesHere = places(database());
        for (const QString& place : std::as_const(m_sourcePlaces))
            if (!placesHere.contains(place))
                faults << QStringLiteral("settlement %1 did not arrive").arg(place);
        const QStringList references = placeReferences(database());
        if (references != m_sourceReferences)
            for (const QString& r : m_sourceReferences)
                if (!references.contains(r))
                    faults << QStringLiteral("reference %1 is not kept").arg(r);
        QCOMPARE(references.size(), m_sourceReferences.size());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        int tables = 0, rows = 0;
        for (auto it = m_archiveRows.cbegin(); it != m_archiveRows.cend(); ++it, ++tables)
            rows += imported.value(it.key()).size();
        qInfo("%d tables of the institution compared, %d rows", tables, rows);
    }

private slots:
    void initTestCase()
    {
        VC_SKIP_WITHOUT_SEVEN_ZIP();
        VC_SKIP_WITHOUT_MAKEDB();
        QVERIFY(m_out.isValid());
        m_source = m_out.filePath(QStringLiteral("source.gdb"));
        m_empty = m_out.filePath(QStringLiteral("empty.gdb"));
        m_others = m_out.filePath(QStringLiteral("others.gdb"));
        QString failed = apptest::MakeDemoDatabase(m_source, 300, 2, kAdminPassword);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        failed = apptest::MakeDatabase({m_empty}, kAdminPassword);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        failed = apptest::MakeDemoDatabase(m_others, 60, 2, kAdminPassword);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        // the institution to send: one of the source's with workers that the smaller demo lacks
        const auto keysOf = [](const QString& file) {
            db::Database d(test::embeddedParams(file));
            d.attach();
            QStringList keys;
            for (const QVariantList& r : apptest::Rows(d, QStringLiteral("select u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan from reg_ustan u "
                                                                          "where exists (select 1 from reg_kadr_pd p where p.dic_oblast_id = "
                                                                          "u.dic_oblast_id and p.gruppa = u.gruppa and p.territoriy = "
                                                                          "u.territoriy and p.nom_ustan = u.nom_ustan) order by 1, 2, 3, 4")))
                keys << keyText(r);
            d.detach();
            return keys;
        };
        const QStringList source = keysOf(m_source), others = keysOf(m_others);
        QVERIFY2(!others.isEmpty(), "the smaller demo holds no institution");
        QString chosen;
        for (const QString& k : source)
            if (!others.contains(k))
                chosen = k;
        QVERIFY2(!chosen.isEmpty(), qPrintable(QStringLiteral("source %1, others %2").arg(source.join(u' '), others.join(u' '))));
        const QStringList p = chosen.split(u'|');
        m_inst = {p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()};

        // The demo gives two regions a village of one name. A worker of the institution is made to
        // live in its region's one, so that a settlement taken for another region's namesake would
        // move his address there.
        {
            db::Database d(test::embeddedParams(m_source));
            d.attach();
            const QList<QVariantList> village =
                apptest::Rows(d, QStringLiteral("select first 1 p.dic_oblast_id, p.dic_rayon_ustan_id, p.dic_nas_punkt_id, p.nazva from dic_nas_punkt p "
                                                "where p.dic_oblast_id = :r and exists (select 1 from dic_nas_punkt q where q.nazva = p.nazva "
                                                "and q.dic_oblast_id <> p.dic_oblast_id) order by 3"),
                              {{QStringLiteral("r"), m_inst.Region}});
            QVERIFY2(!village.isEmpty(), "the demo's regions share no village name");
            QVariantMap params = instParams();
            params.insert(QStringLiteral("o"), village[0][0]);
            params.insert(QStringLiteral("d"), village[0][1]);
            params.insert(QStringLiteral("s"), village[0][2]);
            apptest::Exec(d, QStringLiteral("update reg_kadr_pd set adres_dic_oblast_id = :o, adres_dic_rayon_ustan_id = :d, adres_dic_nas_punkt_id = :s "
                                            "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = "
                                            "(select min(reg_kadr_pd_id) from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
                                            "territoriy = :t and nom_ustan = :u)"),
                          params);
            d.detach();
        }
        m_copy = m_out.filePath(QStringLiteral("copy.gdb"));
        QVERIFY(QFile::copy(m_source, m_copy));
    }

    void exportOneInstitutionWithTheWindowsDefaults()
    {
        apptest::TProgramRun run;
        QVERIFY(run.Start(m_source, kAdminPassword));
        // every table with the institution's key columns, and the columns of its primary key
        for (const QVariantList& r :
             apptest::Rows(database(), QStringLiteral("select trim(f.rdb$relation_name) from rdb$relation_fields f join rdb$relations r on "
                                                      "r.rdb$relation_name = f.rdb$relation_name where r.rdb$view_blr is null and "
                                                      "coalesce(r.rdb$system_flag, 0) = 0 and f.rdb$field_name in ('DIC_OBLAST_ID', "
                                                      "'GRUPPA', 'TERRITORIY', 'NOM_USTAN') group by 1 having count(*) = 4 order by 1")))
            m_tables << r.value(0).toString();
        QVERIFY(m_tables.contains(QStringLiteral("REG_KADR_PD")) && m_tables.contains(QStringLiteral("DIC_PODRAZD")) &&
                m_tables.contains(QStringLiteral("REG_SHTAT")));
        for (const QString& table : std::as_const(m_tables)) {
            QStringList keys;
            for (const QVariantList& r :
                 apptest::Rows(database(), QStringLiteral("select trim(s.rdb$field_name) from rdb$relation_constraints c join rdb$index_segments s "
                                                          "on s.rdb$index_name = c.rdb$index_name where c.rdb$relation_name = :t and "
                                                          "c.rdb$constraint_type = 'PRIMARY KEY' order by s.rdb$field_position"),
                               {{QStringLiteral("t"), table}}))
                keys << r.value(0).toString();
            if (keys.isEmpty()) // no primary key: the rows by every column of the institution key and the first others
                keys = QStringList{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                                   QStringLiteral("NOM_USTAN")};
            m_keys.insert(table, keys);
        }
        m_sourceRows = institutionRows(database());
        m_sourcePlaces = places(database());
        m_sourceReferences = placeReferences(database());
        // the worker planted in the region's village that shares its name with another region's
        QVERIFY2(m_sourceReferences.filter(QStringLiteral("ADRES_DIC_OBLAST_ID")).size() > 0, qPrintable(m_sourceReferences.join(u'\n')));
        QVERIFY(m_sourceRows.value(QStringLiteral("REG_KADR_PD")).size() > 0);
        QVERIFY(m_sourceRows.value(QStringLiteral("DIC_PODRAZD")).size() > 0);
        QVERIFY(m_sourceRows.value(QStringLiteral("REG_SHTAT")).size() > 0);

        QString written;
        run.program->ClearMessages();
        run.program->SetAnswerer([](const MessageRequest& r) {
            return int(r.text.startsWith(QStringLiteral("Експорт інформації виконаний")) ? mrNo : mrYes);
        });
        QVERIFY2(run.program->RunMenuCommand(QStringLiteral("N79z"), [&](QWidget* w) {
                     auto* form = qobject_cast<service::TFDbExport*>(w);
                     QVERIFY(form);
                     QVERIFY(QTest::qWaitForWindowExposed(form));
                     // "Організації": the free list of institutions (the page's default), one ticked
                     QCOMPARE(apptest::TickExportedInstitution(form, m_inst), 1);
                     QCOMPARE(form->lCount->text(), QStringLiteral("1"));
                     written = form->eFilePath->text();
                     QVERIFY(!written.isEmpty());
                     form->ePassword->setText(kArchivePassword); // typed (the test keyboard has no Cyrillic keys)
                     QTest::mouseClick(apptest::Find<QPushButton>(form, QStringLiteral("bOk")), Qt::LeftButton);
                 }),
                 qPrintable(run.program->LastFailure()));
        run.program->SetAnswerer({});
        QVERIFY2(apptest::MessageTexts(*run.program).contains(QStringLiteral("Експорт інформації виконаний успішно! Відкрити папку, що містить збережений файл?")),
                 qPrintable(apptest::MessageTexts(*run.program).join(u'\n')));
        QVERIFY2(QFile::exists(written), qPrintable(written));
        // the archive outlives the source's work folder
        m_archive = m_out.filePath(QStringLiteral("institution.7z"));
        QVERIFY(QFile::copy(written, m_archive));

        // the archive, read back: the institution's rows of every table it carries, nobody else's
        QString error;
        const QList<service::TExchangeTable> tables = service::ReadExchangeFile(m_archive, &error, kArchivePassword);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const service::TExchangeTable& t : tables) {
            if (!m_tables.contains(t.name))
                continue;
            int own = 0, other = 0;
            for (const QVariantMap& row : t.rows) {
                const bool mine = row.value(QStringLiteral("DIC_OBLAST_ID")).toInt() == m_inst.Region &&
                                  row.value(QStringLiteral("GRUPPA")).toInt() == m_inst.Group &&
                                  row.value(QStringLiteral("TERRITORIY")).toInt() == m_inst.Territory &&
                                  row.value(QStringLiteral("NOM_USTAN")).toInt() == m_inst.Institution;
                (mine ? own : other) += 1;
            }
            m_archiveRows.insert(t.name, own);
            m_archiveStrangers.insert(t.name, other);
            if (other > 0)
                faults << QStringLiteral("%1: %2 rows of other institutions").arg(t.name).arg(other);
            if (own != m_sourceRows.value(t.name).size())
                faults << QStringLiteral("%1: %2 rows in the archive, %3 in the source").arg(t.name).arg(own).arg(m_sourceRows.value(t.name).size());
        }
        for (const char* needed : {"REG_USTAN", "DIC_PODRAZD", "REG_SHTAT", "REG_KADR_PD", "REG_KADR_RABOTA"})
            if (!m_archiveRows.contains(QString::fromLatin1(needed)))
                faults << QStringLiteral("%1 is not in the archive").arg(QLatin1String(needed));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A database made without demonstration data takes the institution whole.
    void importIntoANewDatabase()
    {
        QVERIFY(!m_archive.isEmpty());
        importInto(m_empty, false);
    }

    // A database with other institutions takes it beside them, theirs untouched.
    void importBesideOtherInstitutions()
    {
        QVERIFY(!m_archive.isEmpty());
        importInto(m_others, true);
    }

    // A copy of the source that already holds the institution: updated in place, every row
    // kept once, nothing of it lost (the subdivisions and the staff schedule included).
    void importIntoACopyThatHoldsIt()
    {
        QVERIFY(!m_archive.isEmpty());
        importInto(m_copy, true, true);
    }
};

VC_TEST_MAIN(TstExchangeRoundTripE2E)
#include "tst_exchange_roundtrip_e2e.moc"
