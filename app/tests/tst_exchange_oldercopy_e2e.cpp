// The exchange's round trip into an older copy of the same database, as two offices make it.
// vc-makedb makes a demo; a file copy of it is the other office's database. The program, started
// on the demo as SYSDBA, then changes one institution through its own data layer (a settlement
// added to the dictionary and given to the institution, a new subdivision, a staff row added there
// and another changed, a worker hired onto the new row), and exports that institution through
// "Експорт інформації" with the window's defaults. The other office has meanwhile added a
// settlement of its own to the same district, under the number the first office's new settlement
// got. Started on the older copy, the program imports the archive through "Імпорт інформації" with
// the window's defaults ("Поновити та дописати", every table, "Перекодування значень в
// довідниках") and "Перед імпортом вилучити з бази медичні заклади…" ticked. Afterwards every table
// holding the institution key holds exactly the changed institution's rows (every column but the
// audit ones; a settlement reference by the settlement's name, since the import may give the new
// settlement another number), no post or other row points at a staff row, subdivision or worker
// that is not there, and the protocol counts each table's rows as the archive holds them. An import
// refused part-way (a post another workstation holds changed and not yet saved) keeps nothing, and
// tells why in Ukrainian.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ExportWindow.h"
#include "app/tests/support/ImportWindow.h"
#include "app/tests/support/DemoDatabase.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/ToolSkips.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestPaths.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "personnel/card/CardData.h"
#include "personnel/posts/WorkerOperations.h"
#include "service/database/Archive.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportForm.h"
#include "service/exchange/ui/GdbImport.h"
#include "shell/startup/LogOn.h"
#include "staff/StaffRowSave.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

namespace {

const QString kOlderAdminPassword = QStringLiteral("Обмін-SYSDBA 2024");
const QString kOlderArchivePassword = QStringLiteral("Архів обміну");
const QString kOlderNewSettlement = QStringLiteral("Нове Поселення");
const QString kOlderTheirSettlement = QStringLiteral("Інше Село");
const QString kOlderNewSubdivision = QStringLiteral("Відділення паліативної допомоги");
const QStringList kOlderAudit{QStringLiteral("C_USER"), QStringLiteral("C_DATE"), QStringLiteral("P_USER"), QStringLiteral("P_DATE")};

db::Database& olderDatabase() { return requireVellData().pFIBDatabase(); }

QString olderText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("<null>");
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toString();
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray().toHex());
    return v.toString().trimmed();
}

QString olderRowText(const QVariantList& values)
{
    QStringList parts;
    for (const QVariant& v : values)
        parts << olderText(v);
    return parts.join(u'|');
}

// A value as the comparison with the archive reads it: numbers by value, texts trimmed.
QString olderNorm(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("<null>");
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return QString::number(v.value<db::Decimal>().toDouble(), 'g', 15);
    switch (v.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray().toHex());
    default:
        return v.toString().trimmed();
    }
}

// The columns of a table compared with the archive: the plain ones, and the settlement references
// (each three columns: region, district, number), compared by the settlement's name.
struct TOlderCompared {
    QStringList plain;
    QList<QStringList> settlements;
};

} // namespace

class TstExchangeOlderCopyE2E : public QObject {
    Q_OBJECT
    QTemporaryDir m_out;
    QString m_source, m_older; // the demo, and its copy taken before the changes
    QString m_archive;
    TInstitutionKey m_inst;
    int m_region = 0, m_district = 0, m_settlementId = 0; // the new settlement's key in the source
    QStringList m_tables;                              // every table with the institution's key columns
    QMap<QString, QStringList> m_keys;                 // table -> its primary key columns
    QMap<QString, QStringList> m_sourceRows;           // the changed institution's rows, by content
    QMap<QString, int> m_archiveRows;                  // archive table -> the institution's rows in it
    QMap<QString, int> m_archiveAll;                   // archive table -> all its rows
    QList<service::TExchangeTable> m_archiveTables;    // the archive, read back

    QVariantMap instParams() const
    {
        return apptest::InstitutionKeyParams(m_inst);
    }
    static QString instCondition(const QString& alias = QStringLiteral("t"))
    {
        return QStringLiteral("%1.dic_oblast_id = :r and %1.gruppa = :g and %1.territoriy = :t and %1.nom_ustan = :u").arg(alias);
    }

    // Every table with the institution's key columns, and their primary keys.
    void readTables(db::Database& d)
    {
        m_tables.clear();
        m_keys.clear();
        for (const QVariantList& r :
             apptest::Rows(d, QStringLiteral("select trim(f.rdb$relation_name) from rdb$relation_fields f join rdb$relations r on "
                                             "r.rdb$relation_name = f.rdb$relation_name where r.rdb$view_blr is null and "
                                             "coalesce(r.rdb$system_flag, 0) = 0 and f.rdb$field_name in ('DIC_OBLAST_ID', "
                                             "'GRUPPA', 'TERRITORIY', 'NOM_USTAN') group by 1 having count(*) = 4 order by 1")))
            m_tables << r.value(0).toString();
        for (const QString& table : std::as_const(m_tables)) {
            QStringList keys;
            for (const QVariantList& r :
                 apptest::Rows(d, QStringLiteral("select trim(s.rdb$field_name) from rdb$relation_constraints c join rdb$index_segments s "
                                                 "on s.rdb$index_name = c.rdb$index_name where c.rdb$relation_name = :t and "
                                                 "c.rdb$constraint_type = 'PRIMARY KEY' order by s.rdb$field_position"),
                               {{QStringLiteral("t"), table}}))
                keys << r.value(0).toString();
            m_keys.insert(table, keys);
        }
    }

    // The table's foreign keys to the settlements' dictionary, each with its columns in order.
    static QMap<QString, QStringList> settlementReferences(db::Database& d, const QString& table)
    {
        QMap<QString, QStringList> references;
        for (const QVariantList& r :
             apptest::Rows(d, QStringLiteral("select trim(c.rdb$constraint_name), trim(s.rdb$field_name) from rdb$relation_constraints c "
                                             "join rdb$ref_constraints f on f.rdb$constraint_name = c.rdb$constraint_name "
                                             "join rdb$relation_constraints m on m.rdb$constraint_name = f.rdb$const_name_uq "
                                             "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
                                             "where c.rdb$relation_name = :t and c.rdb$constraint_type = 'FOREIGN KEY' and "
                                             "m.rdb$relation_name = 'DIC_NAS_PUNKT' order by 1, s.rdb$field_position"),
                           {{QStringLiteral("t"), table}}))
            references[r.value(0).toString()] << r.value(1).toString();
        return references;
    }

    // The table's stored (not computed) columns, in their order.
    static QStringList storedColumns(db::Database& d, const QString& table)
    {
        QStringList columns;
        for (const QVariantList& r : apptest::Rows(d, QStringLiteral("select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields f on "
                                                                     "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :t "
                                                                     "and f.rdb$computed_blr is null order by rf.rdb$field_position"),
                                                   {{QStringLiteral("t"), table}}))
            columns << r.value(0).toString();
        return columns;
    }

    // The institution's rows of a table, each by every column but the audit ones; a reference to a
    // settlement by the settlement's name (its number may differ from one database to another).
    static QStringList contentRows(db::Database& d, const QString& table, const QVariantMap& params, const QString& where)
    {
        QStringList settlementColumns, settlementNames;
        const QMap<QString, QStringList> references = settlementReferences(d, table);
        for (const QStringList& cols : std::as_const(references)) {
            settlementColumns << cols;
            settlementNames << QStringLiteral("(select n.nazva from dic_nas_punkt n where n.dic_oblast_id = t.\"%1\" and "
                                              "n.dic_rayon_ustan_id = t.\"%2\" and n.dic_nas_punkt_id = t.\"%3\")")
                                   .arg(cols.value(0), cols.value(1), cols.value(2));
        }
        QStringList select;
        for (const QString& c : storedColumns(d, table)) {
            if (!kOlderAudit.contains(c) && !settlementColumns.contains(c))
                select << QStringLiteral("t.\"%1\"").arg(c);
        }
        select << settlementNames;
        if (select.isEmpty()) // a table the archive does not carry: its rows are counted
            select << QStringLiteral("'-'");
        QStringList out;
        for (const QVariantList& r :
             apptest::Rows(d, QStringLiteral("select %1 from \"%2\" t where %3").arg(select.join(QStringLiteral(", ")), table, where), params))
            out << olderRowText(r);
        out.sort();
        return out;
    }
    QMap<QString, QStringList> institutionContent(db::Database& d) const
    {
        QMap<QString, QStringList> out;
        for (const QString& table : m_tables)
            out.insert(table, contentRows(d, table, instParams(), instCondition()));
        return out;
    }

    // The columns of a table to compare with the archive's rows: every stored column but the audit
    // ones and those no row of the archive carries (the export leaves some out; a row then takes
    // this database's default), settlement references apart.
    static TOlderCompared comparedColumns(db::Database& d, const QString& table, const QList<QVariantMap>& archiveRows)
    {
        TOlderCompared out;
        const QMap<QString, QStringList> references = settlementReferences(d, table);
        QStringList inSettlements;
        for (const QStringList& cols : std::as_const(references)) {
            out.settlements << cols;
            inSettlements << cols;
        }
        for (const QString& c : storedColumns(d, table)) {
            if (kOlderAudit.contains(c) || inSettlements.contains(c))
                continue;
            if (std::any_of(archiveRows.begin(), archiveRows.end(), [&](const QVariantMap& row) { return row.contains(c); }))
                out.plain << c;
        }
        return out;
    }
    // The institution's rows of a table in the database, by the compared columns.
    QStringList databaseRows(db::Database& d, const QString& table, const TOlderCompared& cols) const
    {
        QStringList select;
        for (const QString& c : cols.plain)
            select << QStringLiteral("t.\"%1\"").arg(c);
        for (const QStringList& s : cols.settlements)
            select << QStringLiteral("(select n.nazva from dic_nas_punkt n where n.dic_oblast_id = t.\"%1\" and "
                                     "n.dic_rayon_ustan_id = t.\"%2\" and n.dic_nas_punkt_id = t.\"%3\")")
                          .arg(s.value(0), s.value(1), s.value(2));
        if (select.isEmpty()) // a table the archive does not carry: its rows are counted
            select << QStringLiteral("'-'");
        QStringList out;
        for (const QVariantList& r :
             apptest::Rows(d, QStringLiteral("select %1 from \"%2\" t where %3").arg(select.join(QStringLiteral(", ")), table, instCondition()),
                           instParams())) {
            QStringList parts;
            for (const QVariant& v : r)
                parts << olderNorm(v);
            out << parts.join(u'|');
        }
        out.sort();
        return out;
    }
    // The archive's rows of the institution in a table, the same way; a settlement by its name in
    // the archive's own dictionary.
    QStringList archiveRows(const QString& table, const TOlderCompared& cols) const
    {
        QMap<QString, QString> settlements; // "region/district/number" -> name
        for (const service::TExchangeTable& t : m_archiveTables)
            if (t.name == QLatin1String("DIC_NAS_PUNKT"))
                for (const QVariantMap& row : t.rows)
                    settlements.insert(olderNorm(row.value(QStringLiteral("DIC_OBLAST_ID"))) + u'/' + olderNorm(row.value(QStringLiteral("DIC_RAYON_USTAN_ID"))) +
                                           u'/' + olderNorm(row.value(QStringLiteral("DIC_NAS_PUNKT_ID"))),
                                       row.value(QStringLiteral("NAZVA")).toString().trimmed());
        QStringList out;
        for (const service::TExchangeTable& t : m_archiveTables) {
            if (t.name != table)
                continue;
            for (const QVariantMap& row : t.rows) {
                QStringList parts;
                for (const QString& c : cols.plain)
                    parts << olderNorm(row.value(c));
                for (const QStringList& s : cols.settlements) {
                    const QString key = olderNorm(row.value(s.value(0))) + u'/' + olderNorm(row.value(s.value(1))) + u'/' + olderNorm(row.value(s.value(2)));
                    parts << (row.value(s.value(2)).isNull() ? QStringLiteral("<null>")
                                                             : settlements.value(key, QStringLiteral("<no settlement %1 in the archive>").arg(key)));
                }
                out << parts.join(u'|');
            }
        }
        out.sort();
        return out;
    }

    // Rows of the institution that point at a staff row, subdivision or worker of it that is not
    // there, per table and column.
    QStringList dangling(db::Database& d) const
    {
        static const QList<std::pair<QString, QString>> targets{{QStringLiteral("REG_SHTAT_ID"), QStringLiteral("REG_SHTAT")},
                                                                {QStringLiteral("DIC_PODRAZD_ID"), QStringLiteral("DIC_PODRAZD")},
                                                                {QStringLiteral("REG_KADR_PD_ID"), QStringLiteral("REG_KADR_PD")}};
        QStringList out;
        for (const QString& table : m_tables)
            for (const auto& [column, master] : targets) {
                if (table == master)
                    continue;
                if (apptest::Scalar(d, QStringLiteral("select count(*) from rdb$relation_fields where rdb$relation_name = :t and "
                                                      "rdb$field_name = :c"),
                                    {{QStringLiteral("t"), table}, {QStringLiteral("c"), column}})
                        .toInt() == 0)
                    continue;
                const int n = apptest::Scalar(d, QStringLiteral("select count(*) from \"%1\" t where %2 and t.\"%3\" is not null and "
                                                                "t.\"%3\" <> 0 and not exists (select 1 from \"%4\" m where m.dic_oblast_id = "
                                                                "t.dic_oblast_id and m.gruppa = t.gruppa and m.territoriy = t.territoriy and "
                                                                "m.nom_ustan = t.nom_ustan and m.\"%3\" = t.\"%3\")")
                                                     .arg(table, instCondition(), column, master),
                                              instParams())
                                  .toInt();
                if (n > 0)
                    out << QStringLiteral("%1.%2 -> %3: %4 rows").arg(table, column, master).arg(n);
            }
        return out;
    }

    // A new row of a table through the data set the editors write with; committed.
    static void appendRow(db::Database& d, const QString& table, const QStringList& keys, const QVariantMap& values)
    {
        db::Transaction tr(d);
        tr.start();
        db::DataSet ds(d, tr);
        QStringList cond;
        for (const QString& k : keys)
            cond << QStringLiteral("%1 = :%1").arg(k);
        ds.setSelectSql(QStringLiteral("select * from %1 where %2").arg(table, cond.join(QStringLiteral(" and "))));
        for (const QString& k : keys)
            ds.setParam(k, values.value(k));
        ds.setUpdateTable(table, keys);
        ds.open();
        ds.append();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ds.setValue(it.key(), it.value());
        ds.post();
        tr.commit();
    }

    // "Імпорт інформації" with the window's defaults and "Перед імпортом вилучити…" ticked; the
    // archive opened, everything selected, "Виконати" pressed. The window is handed to `check`.
    void importWithRemoval(apptest::TProgramRun& run, const std::function<void(service::TGdbImport*)>& check)
    {
        run.program->ClearMessages();
        QVERIFY2(run.program->RunMenuCommand(QStringLiteral("N80z"), [&](QWidget* w) {
                     auto* form = qobject_cast<service::TGdbImport*>(w);
                     QVERIFY(form);
                     QCOMPARE(form->rgImportMode->checkedId(), 1); // "Поновити та дописати"
                     QVERIFY(form->cbRecodeDictionaries->isChecked());
                     QVERIFY(!form->cbEmptyTerritories->isChecked());
                     QVERIFY(!form->cbClearInstitution->isChecked());
                     QVERIFY(form->cbClearInstitution->isEnabled());
                     QTest::mouseClick(form->cbClearInstitution, Qt::LeftButton,
                                       {}, QPoint(8, form->cbClearInstitution->height() / 2));
                     QVERIFY(form->cbClearInstitution->isChecked());
                     apptest::OpenImportedArchive(form, m_archive, kOlderArchivePassword, *run.program);
                     if (QTest::currentTestFailed())
                         return;
                     QTest::mouseClick(form->bOk, Qt::LeftButton);
                     check(form);
                 }),
                 qPrintable(run.program->LastFailure()));
    }

    // The program started on the older copy, once the archive to take was made; false when either
    // is missing.
    bool startOnTheOlderCopy(apptest::TProgramRun& run) const { return !m_archive.isEmpty() && run.Start(m_older, kOlderAdminPassword); }

private slots:
    void initTestCase()
    {
        VC_SKIP_WITHOUT_SEVEN_ZIP();
        VC_SKIP_WITHOUT_MAKEDB();
        QVERIFY(m_out.isValid());
        m_source = m_out.filePath(QStringLiteral("source.gdb"));
        const QString failed = apptest::MakeDemoDatabase(m_source, 60, 1, kOlderAdminPassword);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // the other office's database: a file copy taken before anything below changes
        m_older = m_out.filePath(QStringLiteral("older.gdb"));
        QVERIFY(QFile::copy(m_source, m_older));

        // one small institution: the one with the fewest workers among those that have some
        db::Database d(test::embeddedParams(m_source));
        d.attach();
        const QVariantList k = apptest::Rows(d, QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan from reg_kadr_pd p "
                                                               "join reg_ustan u on u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa "
                                                               "and u.territoriy = p.territoriy and u.nom_ustan = p.nom_ustan "
                                                               "group by 1, 2, 3, 4 order by count(*), 1, 2, 3, 4"))
                                   .value(0);
        d.detach();
        QCOMPARE(k.size(), 4);
        m_inst = {k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3].toInt()};
    }

    // The first office changes the institution and sends it.
    void changeTheInstitutionAndExportIt()
    {
        apptest::TProgramRun run;
        QVERIFY(run.Start(m_source, kOlderAdminPassword));
        run.program->SetAnswerer([](const MessageRequest& r) {
            return int(r.text.startsWith(QStringLiteral("Експорт інформації виконаний")) ? mrNo : mrYes);
        });
        db::Database& d = olderDatabase();
        readTables(d);
        QVERIFY(m_tables.contains(QStringLiteral("REG_KADR_PD")) && m_tables.contains(QStringLiteral("DIC_PODRAZD")) &&
                m_tables.contains(QStringLiteral("REG_SHTAT")) && m_tables.contains(QStringLiteral("REG_KADR_RABOTA")));

        // a settlement added to the dictionary in a district of the institution's region
        const QVariantList district =
            apptest::Rows(d, QStringLiteral("select dic_oblast_id, dic_rayon_ustan_id from dic_nas_punkt where dic_oblast_id = :r "
                                            "group by 1, 2 order by count(*) desc, 2"),
                          {{QStringLiteral("r"), m_inst.Region}})
                .value(0);
        QCOMPARE(district.size(), 2);
        m_region = district[0].toInt();
        m_district = district[1].toInt();
        m_settlementId = apptest::Scalar(d, QStringLiteral("select coalesce(max(dic_nas_punkt_id), 0) + 1 from dic_nas_punkt where "
                                                           "dic_oblast_id = :r and dic_rayon_ustan_id = :d and dic_nas_punkt_id < 100000"),
                                         {{QStringLiteral("r"), m_region}, {QStringLiteral("d"), m_district}})
                             .toInt();
        const QStringList settlementKey{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"), QStringLiteral("DIC_NAS_PUNKT_ID")};
        appendRow(d, QStringLiteral("DIC_NAS_PUNKT"), settlementKey,
                  {{QStringLiteral("DIC_OBLAST_ID"), m_region},
                   {QStringLiteral("DIC_RAYON_USTAN_ID"), m_district},
                   {QStringLiteral("DIC_NAS_PUNKT_ID"), m_settlementId},
                   {QStringLiteral("NAZVA"), kOlderNewSettlement},
                   {QStringLiteral("PRIZNAK"), QStringLiteral("с.")}});

        // the institution moves there
        {
            db::Transaction tr(d);
            tr.start();
            db::DataSet ds(d, tr);
            ds.setSelect(QStringLiteral("select * from reg_ustan t where ") + instCondition(), instParams());
            ds.setUpdateTable(QStringLiteral("REG_USTAN"),
                              {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN")});
            ds.setUpdateChangedFieldsOnly(true);
            ds.open();
            QCOMPARE(ds.recordCount(), 1);
            ds.edit();
            ds.setValue(QStringLiteral("DIC_OBLAST_NAS_ID"), m_region);
            ds.setValue(QStringLiteral("DIC_RAYON_USTAN_ID"), m_district);
            ds.setValue(QStringLiteral("DIC_NAS_PUNKT_ID"), m_settlementId);
            ds.post();
            tr.commit();
        }

        // a new subdivision, in the new settlement
        int subdivision = 0;
        {
            db::Transaction tr(d, db::TransactionParams::readOnly());
            subdivision = podrazd::NextSubdivisionId(d, tr, m_inst);
            tr.commit();
        }
        QVERIFY(subdivision > 0);
        appendRow(d, QStringLiteral("DIC_PODRAZD"),
                  {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN"),
                   QStringLiteral("DIC_PODRAZD_ID")},
                  {{QStringLiteral("DIC_OBLAST_ID"), m_inst.Region},
                   {QStringLiteral("GRUPPA"), m_inst.Group},
                   {QStringLiteral("TERRITORIY"), m_inst.Territory},
                   {QStringLiteral("NOM_USTAN"), m_inst.Institution},
                   {QStringLiteral("DIC_PODRAZD_ID"), subdivision},
                   {QStringLiteral("NAZVA"), kOlderNewSubdivision},
                   {QStringLiteral("PRIORITET"), QStringLiteral("90")},
                   {QStringLiteral("SEPARATE"), 0},
                   {QStringLiteral("BUD_HOZ"), QStringLiteral("0")},
                   {QStringLiteral("REAL_DIC_OBLAST_NAS_ID"), m_region},
                   {QStringLiteral("REAL_DIC_RAYON_USTAN_ID"), m_district},
                   {QStringLiteral("REAL_DIC_NAS_PUNKT_ID"), m_settlementId}});

        // the staff schedule: a row copied into the new subdivision, another row given more rates
        const QList<QVariantList> staffRows =
            apptest::Rows(d, QStringLiteral("select reg_shtat_id from reg_shtat t where ") + instCondition() + QStringLiteral(" order by 1"),
                          instParams());
        QVERIFY(staffRows.size() >= 2);
        const QDate today = QDate::currentDate();
        staff::TStaffRowRecord added;
        QVERIFY(staff::CopyStaffRowRecord({m_inst, staffRows.first().value(0).toInt()}, added));
        added.set(QStringLiteral("DIC_PODRAZD_ID"), subdivision);
        added.set(QStringLiteral("PRIORITET"), staff::NextRowNumber(m_inst, subdivision));
        added.set(QStringLiteral("STAVKA"), 2.0);
        staff::TStaffRowVerdict verdict = staff::CheckStaffRow(added, false, today);
        QVERIFY2(verdict.Ok, qPrintable(apptest::MessageTexts(*run.program).join(u'\n')));
        staff::StoreStaffRow(added, verdict, today);
        QVERIFY(added.RowId > 0);
        // the first row of the others that its editor lets be saved with half a rate more (the demo's
        // rows need not all pass today's checks)
        bool changedOne = false;
        for (qsizetype i = staffRows.size() - 1; i > 0 && !changedOne; --i) {
            staff::TStaffRowRecord changed;
            QVERIFY(staff::LoadStaffRow({m_inst, staffRows.at(i).value(0).toInt()}, changed));
            changed.set(QStringLiteral("STAVKA"), changed.doubleOf(QStringLiteral("STAVKA")) + 0.5);
            verdict = staff::CheckStaffRow(changed, true, today);
            if (verdict.Ok) {
                staff::StoreStaffRow(changed, verdict, today);
                changedOne = true;
            }
        }
        QVERIFY2(changedOne, qPrintable(apptest::MessageTexts(*run.program).join(u'\n')));

        // a worker hired onto the new row, living in the new settlement
        personnel::TCardRecord card = personnel::NewCard(d, m_inst);
        card.set(QStringLiteral("PRIZVISCHE"), QStringLiteral("Кравчук"));
        card.set(QStringLiteral("IMYA"), QStringLiteral("Олена"));
        card.set(QStringLiteral("POBATKOVI"), QStringLiteral("Петрівна"));
        card.set(QStringLiteral("FIO"), QStringLiteral("Кравчук О.П."));
        card.set(QStringLiteral("NARODG_DATE"), QDate(1990, 3, 14));
        card.set(QStringLiteral("ADRES_DIC_OBLAST_ID"), m_region);
        card.set(QStringLiteral("ADRES_DIC_RAYON_USTAN_ID"), m_district);
        card.set(QStringLiteral("ADRES_DIC_NAS_PUNKT_ID"), m_settlementId);
        QVERIFY(personnel::StoreCard(d, card));
        personnel::TAccedeInput hire;
        hire.worker = card.key();
        hire.staff = added.Key();
        hire.rate = 1.0;
        hire.accede = today;
        const personnel::TOperationResult hired = personnel::AccedeWorker(d, hire);
        QVERIFY2(hired.done, qPrintable(hired.message + apptest::MessageTexts(*run.program).join(u'\n')));

        m_sourceRows = institutionContent(d);
        QVERIFY(m_sourceRows.value(QStringLiteral("DIC_PODRAZD")).join(u'\n').contains(kOlderNewSubdivision));
        const QStringList danglingHere = dangling(d);
        QVERIFY2(danglingHere.isEmpty(), qPrintable(danglingHere.join(u'\n')));

        // "Експорт інформації": the institutions' page, this institution ticked, a password typed
        QString written;
        run.program->ClearMessages();
        QVERIFY2(run.program->RunMenuCommand(QStringLiteral("N79z"), [&](QWidget* w) {
                     auto* form = qobject_cast<service::TFDbExport*>(w);
                     QVERIFY(form);
                     QVERIFY(QTest::qWaitForWindowExposed(form));
                     // "Організації": the free list of institutions (the page's default), one ticked
                     QCOMPARE(apptest::TickExportedInstitution(form, m_inst), 1);
                     written = form->eFilePath->text();
                     form->ePassword->setText(kOlderArchivePassword);
                     QTest::mouseClick(apptest::Find<QPushButton>(form, QStringLiteral("bOk")), Qt::LeftButton);
                 }),
                 qPrintable(run.program->LastFailure()));
        run.program->SetAnswerer({});
        QVERIFY2(apptest::MessageTexts(*run.program).contains(QStringLiteral("Експорт інформації виконаний успішно! Відкрити папку, що містить збережений файл?")),
                 qPrintable(apptest::MessageTexts(*run.program).join(u'\n')));
        m_archive = m_out.filePath(QStringLiteral("institution.7z"));
        QVERIFY(QFile::copy(written, m_archive));

        // what the archive carries: the institution's rows of each table, nobody else's
        QString error;
        m_archiveTables = service::ReadExchangeFile(m_archive, &error, kOlderArchivePassword);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<service::TExchangeTable>& tables = m_archiveTables;
        QStringList faults;
        for (const service::TExchangeTable& t : tables) {
            m_archiveAll.insert(t.name, int(t.rows.size()));
            if (!m_tables.contains(t.name))
                continue;
            int own = 0;
            for (const QVariantMap& row : t.rows)
                own += row.value(QStringLiteral("DIC_OBLAST_ID")).toInt() == m_inst.Region &&
                       row.value(QStringLiteral("GRUPPA")).toInt() == m_inst.Group &&
                       row.value(QStringLiteral("TERRITORIY")).toInt() == m_inst.Territory &&
                       row.value(QStringLiteral("NOM_USTAN")).toInt() == m_inst.Institution;
            m_archiveRows.insert(t.name, own);
            if (own != t.rows.size())
                faults << QStringLiteral("%1: %2 rows of other institutions").arg(t.name).arg(t.rows.size() - own);
            if (own != m_sourceRows.value(t.name).size())
                faults << QStringLiteral("%1: %2 rows in the archive, %3 in the source").arg(t.name).arg(own).arg(m_sourceRows.value(t.name).size());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(m_archiveAll.contains(QStringLiteral("DIC_NAS_PUNKT")));
        for (const char* needed : {"REG_USTAN", "DIC_PODRAZD", "REG_SHTAT", "REG_KADR_PD", "REG_KADR_RABOTA"})
            QVERIFY2(m_archiveRows.contains(QString::fromLatin1(needed)), needed);
    }

    // The other office, whose database is the older copy, takes the archive with the
    // institution removed first.
    void importIntoTheOlderCopy()
    {
        apptest::TProgramRun run;
        QVERIFY(startOnTheOlderCopy(run));
        db::Database& d = olderDatabase();
        // it is older: the new subdivision, staff row and worker are not here
        const QMap<QString, QStringList> before = institutionContent(d);
        for (const char* table : {"DIC_PODRAZD", "REG_SHTAT", "REG_KADR_PD", "REG_KADR_RABOTA"})
            QCOMPARE(before.value(QString::fromLatin1(table)).size() + 1, m_sourceRows.value(QString::fromLatin1(table)).size());
        QVERIFY(before.value(QStringLiteral("REG_SHTAT")) != m_sourceRows.value(QStringLiteral("REG_SHTAT")));
        // meanwhile this office added a settlement of its own under the number the other gave its new one
        appendRow(d, QStringLiteral("DIC_NAS_PUNKT"),
                  {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"), QStringLiteral("DIC_NAS_PUNKT_ID")},
                  {{QStringLiteral("DIC_OBLAST_ID"), m_region},
                   {QStringLiteral("DIC_RAYON_USTAN_ID"), m_district},
                   {QStringLiteral("DIC_NAS_PUNKT_ID"), m_settlementId},
                   {QStringLiteral("NAZVA"), kOlderTheirSettlement},
                   {QStringLiteral("PRIZNAK"), QStringLiteral("с.")}});
        const QStringList othersBefore =
            contentRows(d, QStringLiteral("REG_USTAN"), instParams(), QStringLiteral("not (") + instCondition() + u')');

        QMap<QString, std::pair<int, int>> protocol; // description -> added, updated
        importWithRemoval(run, [&](service::TGdbImport* form) {
            QVERIFY2(apptest::MessageTexts(*run.program).contains(QStringLiteral("Імпорт виконано успішно")), qPrintable(apptest::MessageTexts(*run.program).join(u'\n')));
            QCOMPARE(form->grdIssues->rowCount(), 0);
            for (int r = 0; r < form->grdProtocol->rowCount(); ++r) {
                const QString description = form->grdProtocol->item(r, 0)->text();
                QVERIFY2(!protocol.contains(description), qPrintable(description));
                protocol.insert(description, {form->grdProtocol->item(r, 2)->text().toInt(), form->grdProtocol->item(r, 3)->text().toInt()});
            }
        });
        QVERIFY2(run.program->Errors().isEmpty(), qPrintable(run.program->Errors().join(u'\n')));

        // every table of the institution as the archive holds it; those the archive does not carry
        // went with the institution
        QStringList faults;
        int rows = 0;
        for (const QString& table : std::as_const(m_tables)) {
            QList<QVariantMap> carried;
            for (const service::TExchangeTable& t : std::as_const(m_archiveTables))
                if (t.name == table)
                    carried = t.rows;
            const TOlderCompared cols = comparedColumns(d, table, carried);
            const QStringList expected = archiveRows(table, cols);
            const QStringList got = databaseRows(d, table, cols);
            rows += int(got.size());
            if (got == expected)
                continue;
            QStringList missing, extra;
            apptest::Differences(expected, got, missing, extra);
            faults << QStringLiteral("%1%2: the archive %3 rows, here %4 (columns %5)\n  missing %6\n  extra %7")
                          .arg(table, m_archiveRows.contains(table) ? QString() : QStringLiteral(" (not in the archive)"))
                          .arg(expected.size())
                          .arg(got.size())
                          .arg(cols.plain.join(u','))
                          .arg(missing.mid(0, 2).join(QStringLiteral("\n    ")), extra.mid(0, 2).join(QStringLiteral("\n    ")));
        }
        faults << dangling(d);
        // the other institutions untouched
        if (contentRows(d, QStringLiteral("REG_USTAN"), instParams(), QStringLiteral("not (") + instCondition() + u')') != othersBefore)
            faults << QStringLiteral("other institutions changed");
        // this office's settlement kept its number; the institution's new one is here under another
        if (apptest::Scalar(d, QStringLiteral("select nazva from dic_nas_punkt where dic_oblast_id = :r and dic_rayon_ustan_id = :d and "
                                              "dic_nas_punkt_id = :n"),
                            {{QStringLiteral("r"), m_region}, {QStringLiteral("d"), m_district}, {QStringLiteral("n"), m_settlementId}})
                .toString() != kOlderTheirSettlement)
            faults << QStringLiteral("this office's settlement lost");
        const int newNumber = apptest::Scalar(d, QStringLiteral("select dic_nas_punkt_id from reg_ustan t where ") + instCondition(), instParams()).toInt();
        if (newNumber == m_settlementId)
            faults << QStringLiteral("the institution points at this office's settlement");

        // the protocol: each table of the institution counted as the archive holds it; the
        // institution was removed first, so its main registers' rows are all added, none updated
        QMap<QString, QString> descriptions; // table -> the protocol's name of it
        static const QRegularExpression titled(QStringLiteral("Дов(і|i)дник\\s+\"(.+)\""));
        for (const QVariantList& r : apptest::Rows(d, QStringLiteral("select trim(nazva), trim(nazva_rus) from dic_tables"))) {
            const QString full = r.value(1).toString();
            const QRegularExpressionMatch m = titled.match(full);
            descriptions.insert(r.value(0).toString().toUpper(), m.hasMatch() ? m.captured(2) : full.isEmpty() ? r.value(0).toString() : full);
        }
        for (auto it = m_archiveRows.cbegin(); it != m_archiveRows.cend(); ++it) {
            const QString description = descriptions.value(it.key());
            if (!protocol.contains(description)) {
                faults << QStringLiteral("%1 (%2) not in the protocol").arg(it.key(), description);
                continue;
            }
            const auto [addedRows, updatedRows] = protocol.value(description);
            if (addedRows + updatedRows != it.value())
                faults << QStringLiteral("%1: protocol %2 added + %3 updated, archive %4").arg(it.key()).arg(addedRows).arg(updatedRows).arg(it.value());
            static const QStringList removedFirst{QStringLiteral("REG_USTAN"), QStringLiteral("DIC_PODRAZD"), QStringLiteral("REG_SHTAT"),
                                                  QStringLiteral("REG_KADR_PD"), QStringLiteral("REG_KADR_RABOTA")};
            if (removedFirst.contains(it.key()) && (updatedRows != 0 || addedRows != it.value()))
                faults << QStringLiteral("%1: protocol %2 added, %3 updated; the archive's %4 rows are all new here")
                              .arg(it.key())
                              .arg(addedRows)
                              .arg(updatedRows)
                              .arg(it.value());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        qInfo("%lld tables of the institution compared, %d rows", qlonglong(m_tables.size()), rows);
    }

    // Refused part-way: a post of the institution another workstation holds changed and not yet
    // saved. The archive's dictionaries are written before the institution is removed; nothing of
    // it is kept, and the user is told why in Ukrainian.
    void importRefusedPartWayKeepsNothing()
    {
        apptest::TProgramRun run;
        QVERIFY(startOnTheOlderCopy(run));
        db::Database& d = olderDatabase();
        const QMap<QString, QStringList> before = institutionContent(d);
        const QStringList settlementsBefore = contentRows(d, QStringLiteral("DIC_NAS_PUNKT"), {}, QStringLiteral("1 = 1"));
        QVERIFY(!settlementsBefore.join(u'\n').contains(kOlderNewSettlement));

        // the other workstation: a post changed in its editor, not yet saved
        db::Database other(test::embeddedParams(run.home->databasePath()));
        other.attach();
        {
            db::Transaction held(other);
            held.start();
            db::DataSet post(other, held);
            post.setSelect(QStringLiteral("select first 1 * from reg_kadr_rabota t where ") + instCondition() +
                               QStringLiteral(" order by reg_kadr_pd_id, reg_kadr_rabota_id"),
                           instParams());
            post.setUpdateTable(QStringLiteral("REG_KADR_RABOTA"));
            post.setUpdateChangedFieldsOnly(true);
            post.open();
            QCOMPARE(post.recordCount(), 1);
            post.edit();
            post.setValue(QStringLiteral("STAVKA"), 0.75);
            post.post();

            importWithRemoval(run, [&](service::TGdbImport*) {
                const QStringList shown = apptest::MessageTexts(*run.program);
                QVERIFY2(!shown.contains(QStringLiteral("Імпорт виконано успішно")), qPrintable(shown.join(u'\n')));
                const QString all = shown.join(u'\n');
                QVERIFY2(all.contains(QStringLiteral("інший користувач")) && all.contains(QStringLiteral("без змін")), qPrintable(all));
                static const QRegularExpression latin(QStringLiteral("deadlock|conflict|lock|SQL|error"), QRegularExpression::CaseInsensitiveOption);
                QVERIFY2(!latin.match(all).hasMatch(), qPrintable(all));
            });
            held.rollback();
        }
        other.detach();
        // nothing of the archive kept: the institution and the dictionaries as they were
        const QMap<QString, QStringList> after = institutionContent(d);
        QStringList changed;
        for (const QString& table : std::as_const(m_tables))
            if (after.value(table) != before.value(table))
                changed << table;
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u' ')));
        QCOMPARE(contentRows(d, QStringLiteral("DIC_NAS_PUNKT"), {}, QStringLiteral("1 = 1")), settlementsBefore);
    }
};

VC_TEST_MAIN(TstExchangeOlderCopyE2E)
#include "tst_exchange_oldercopy_e2e.moc"
