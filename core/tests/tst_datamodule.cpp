#include "core/tests/support/TestMain.h"
#include "core/connection/MainConnection.h"
#include "core/data/ImageList.h"
#include "core/data/MemoryTable.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/DataModuleHooks.h"
#include "core/hooks/MessageDialog.h"
#include "core/hooks/ProgramTermination.h"
#include "core/hooks/SilentAbort.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterNavigation.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

const QString kLostText = QStringLiteral(
    "Втрачення з'єднання з базою даних.\r\nПодальша робота не можлива.\r\nПрограма буде завершена.\r\n"
    "Перед наступною роботою переконайтеся що сервер БД доступний");

db::DbError lostConnection() {
    return db::DbError(QStringLiteral("connection lost to database"), {db::DbError::ConnLost}, -902);
}

} // namespace

class TstDataModule : public test::SchemaCopyTest {
    Q_OBJECT

    QList<MessageRequest> m_messages;
    int m_terminations = 0;

    // Statements on the database outside the data module, committed at once.
    void exec(const QStringList& statements) {
        db::Database d(m_schema->params());
        d.attach();
        test::ExecuteStatementsCommitted(d, statements);
    }

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
        m_schema = std::make_unique<test::SchemaDatabase>();
        exec({
            QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                           "values (3, 1, 2, 10, 'Лікарня')"),
            QStringLiteral(
                "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                "values (3, 1, 2, 10, 1, 'Коваль Мар''яна Іванівна')"),
            QStringLiteral(
                "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id) "
                "values (3, 1, 2, 10, 1)"),
            QStringLiteral(
                "insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                "reg_shtat_opl_id, procent) values (3, 1, 2, 10, 1, 1, 20)"),
            QStringLiteral(
                "insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                "reg_shtat_opl_id, procent) values (3, 1, 2, 10, 1, 2, 10)"),
            QStringLiteral(
                "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
                "nazva, prioritet) values (3, 1, 2, 10, 11, 'Терапевтичне', '001')"),
            QStringLiteral(
                "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
                "nazva, prioritet) values (3, 1, 2, 10, 12, 'Хірургічне', '002')"),
            QStringLiteral(
                "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
                "nazva, prioritet) values (3, 1, 2, 10, 13, 'Кам''янець-Подільська амбулаторія', '003')"),
        });
        SetMessageHandler([this](const MessageRequest& r) {
            m_messages << r;
            return mrOk;
        });
        SetTerminationHandler([this] { ++m_terminations; });
    }
    void cleanupTestCase() {
        SetMessageHandler({});
        SetTerminationHandler({});
    }
    void init() {
        m_messages.clear();
        m_terminations = 0;
        ResetProgramTermination();
        m_data = std::make_unique<TVellData>();
        m_data->pFIBDatabase().setParams(m_schema->params());
        m_data->pFIBDatabase().attach();
    }
    void cleanup() {
        m_data.reset();
        dataModuleHooks() = DataModuleHooks();
        registerNavigationHooks() = RegisterNavigationHooks();
        SetDataSetValueComparer({});
    }

    // ---- life

    void registersItsConnection() {
        QCOMPARE(VellData(), m_data.get());
        QCOMPARE(mainConnection(), &m_data->pFIBDatabase());
        QCOMPARE(defaultTransaction(), &m_data->pFIBTransaction1());
        QCOMPARE(&m_data->TmpQuery().transaction(), &m_data->Transaction4TmpQuery());
        QCOMPARE(&m_data->pFIBDataSetReg_Kadr_Opl().transaction(), &m_data->ReadTransaction());
        QCOMPARE(&m_data->pFIBDataSetReg_Rodyna().transaction(), &m_data->pFIBTransaction1());
        QCOMPARE(m_data->pFIBDatabase().params().charset, QStringLiteral("WIN1251"));
        QVERIFY(!m_data->ImagesDatabase().isAttached());
        QCOMPARE(m_data->dataSet(QStringLiteral("pFIBDataSetTemp7")), &m_data->pFIBDataSetTemp7());
        QCOMPARE(m_data->dataSet(QStringLiteral("nothing")), nullptr);
        m_data.reset();
        QCOMPARE(VellData(), nullptr);
        QCOMPARE(mainConnection(), nullptr);
        QCOMPARE(defaultTransaction(), nullptr);
        QVERIFY_THROWS_EXCEPTION(db::DbError, requireVellData());
    }

    // ---- shared data sets on the real schema

    void sharedDataSetOpens_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("writable");
        TVellData probe; // only for the names
        for (const QString& n : probe.sharedDataSetNames()) {
            const bool writable = !probe.dataSet(n)->updateTable().isEmpty();
            QTest::newRow(qPrintable(n)) << n << writable;
        }
    }
    void sharedDataSetOpens() {
        QFETCH(QString, name);
        QFETCH(bool, writable);
        db::DataSet* ds = m_data->dataSet(name);
        QVERIFY(ds);
        ds->open();
        QVERIFY(ds->isOpen());
        QVERIFY(ds->fieldCount() > 0);
        if (writable) {
            QVERIFY(!ds->statement(db::StatementKind::Update).isEmpty());
            QVERIFY(!ds->statement(db::StatementKind::Delete).isEmpty());
            QVERIFY(!ds->statement(db::StatementKind::Insert).isEmpty());
        }
        ds->close();
    }

    void cardDataSetKeysAndCache_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ownKey");
        QTest::newRow("education") << "pFIBDataSetReg_Kadr_Obraz"
                                   << "REG_KADR_OBRAZ_ID";
        QTest::newRow("posts, joined select") << "pFIBDataSetReg_Kadr_Rabota"
                                              << "REG_KADR_RABOTA_ID";
        QTest::newRow("payments") << "pFIBDataSetReg_Kadr_Opl"
                                  << "REG_KADR_OPL_ID";
    }
    void cardDataSetKeysAndCache() {
        QFETCH(QString, name);
        QFETCH(QString, ownKey);
        db::DataSet* ds = m_data->dataSet(name);
        QVERIFY(ds->cachedUpdates());
        QCOMPARE(ds->keyFields(), (QStringList{"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN",
                                               "REG_KADR_PD_ID", ownKey}));
        ds->open();
        const QString update = ds->statement(db::StatementKind::Update);
        QVERIFY2(update.contains(QStringLiteral("\"%1\" = ?").arg(ownKey)), qPrintable(update));
        QVERIFY2(!update.contains(QStringLiteral("\"NAZVA\"")),
                 qPrintable(update)); // joined names are not written
        QVERIFY(ds->statement(db::StatementKind::Refresh).startsWith(QStringLiteral("select * from")));
        ds->close();
    }

    void settingsDataSetsStatements() {
        db::DataSet& t2 = m_data->pFIBDataSetPrgTuning2();
        QCOMPARE(t2.keyFields(), QStringList{"PRG_TUNING2_ID"});
        QCOMPARE(
            t2.statement(db::StatementKind::Insert),
            QStringLiteral(
                "insert into prg_tuning2(prg_tuning2_id, gbak_last) values(:prg_tuning2_id, :gbak_last)"));
        QVERIFY(m_data->pFIBDataSetDic_Podrazd().updateChangedFieldsOnly());
        QVERIFY(!m_data->pFIBDataSetPrgTuning().cachedUpdates());
    }

    // A card row is kept in the cache until applied, then written; a change is written by the
    // old key. The name carries an apostrophe.
    void cardRowPostedThenApplied() {
        db::DataSet& ds = m_data->pFIBDataSetReg_Rodyna();
        ds.open();
        ds.append();
        ds.setValue("dic_oblast_id", 3);
        ds.setValue("gruppa", 1);
        ds.setValue("territoriy", 2);
        ds.setValue("nom_ustan", 10);
        ds.setValue("reg_kadr_pd_id", 1);
        ds.setValue("reg_rodyna_id", 5);
        ds.setValue("imya", QStringLiteral("Мар'яна"));
        ds.post();
        QVERIFY(ds.updatesPending());
        QVERIFY(!readOne("select count(*) from reg_rodyna").toInt()); // not yet in the database

        ds.applyUpdates();
        m_data->pFIBTransaction1().commit();
        ds.commitUpdates();
        QCOMPARE(readOne("select imya from reg_rodyna where reg_rodyna_id = 5").toString(),
                 QStringLiteral("Мар'яна"));

        ds.edit();
        ds.setValue("imya", QStringLiteral("Ольга"));
        ds.post();
        ds.applyUpdates();
        m_data->pFIBTransaction1().commit();
        ds.commitUpdates();
        QCOMPARE(readOne("select imya from reg_rodyna where reg_rodyna_id = 5").toString(),
                 QStringLiteral("Ольга"));
        QCOMPARE(readOne("select count(*) from reg_rodyna").toInt(), 1);

        ds.remove();
        ds.applyUpdates();
        m_data->pFIBTransaction1().commit();
        ds.commitUpdates();
        QCOMPARE(readOne("select count(*) from reg_rodyna").toInt(), 0);
    }

    void settingsPostShowsWorkingDate() {
        QList<QDate> shown;
        dataModuleHooks().showWorkingDate = [&](const QDate& d) { shown << d; };
        db::DataSet& ds = m_data->pFIBDataSetPrgTuning();
        ds.open();
        QCOMPARE(ds.recordCount(), 1);
        ds.edit();
        ds.setValue("syst_date", QDate(2025, 3, 14));
        ds.post();
        QCOMPARE(shown, QList<QDate>{QDate(2025, 3, 14)});
        m_data->pFIBTransaction1().rollback();
    }

    // ---- lost connection

    void lostConnectionEndsTheProgram() {
        db::Database& d = m_data->pFIBDatabase();
        QVERIFY_THROWS_EXCEPTION(SilentAbort, d.fail(lostConnection()));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, TMsgDlgType::mtError);
        QCOMPARE(m_messages[0].text, kLostText);
        QCOMPARE(m_terminations, 1);
        QVERIFY(ProgramTerminationRequested());
        QVERIFY(m_data->connectionLost());

        // Every later failure of the dead connection stops silently: no second box, no second request.
        try {
            d.fail(db::DbError(QStringLiteral("Error writing data to the connection"),
                               {db::DbError::NetWriteError}));
            QFAIL("not raised");
        } catch (const SilentAbort& e) {
            QVERIFY(e.isLostConnection()); // the engine's codes travel with it
        }
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_terminations, 1);
    }

    void lostAttachmentsConnectionToo() {
        // Attach the attachments database to the same file so that it is an open connection.
        m_data->ImagesDatabase().setParams(m_schema->params());
        m_data->ImagesDatabase().attach();
        QVERIFY_THROWS_EXCEPTION(SilentAbort, m_data->ImagesDatabase().fail(lostConnection()));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_terminations, 1);
    }

    void otherErrorsAreRaisedAsTheyAre_data() {
        QTest::addColumn<bool>("attached");
        QTest::addColumn<qint64>("code");
        QTest::newRow("unique key on an open connection") << true << qint64(db::DbError::UniqueKeyViolation);
        QTest::newRow("network error while connecting") << false << qint64(db::DbError::NetworkError);
    }
    void otherErrorsAreRaisedAsTheyAre() {
        QFETCH(bool, attached);
        QFETCH(qint64, code);
        db::Database& d = attached ? m_data->pFIBDatabase() : m_data->ImagesDatabase();
        QCOMPARE(d.isAttached(), attached);
        try {
            d.fail(db::DbError(QStringLiteral("failure"), {code}));
            QFAIL("not raised");
        } catch (const SilentAbort&) {
            QFAIL("taken for a lost connection");
        } catch (const db::DbError& e) {
            QCOMPARE(e.gdsCode(), code);
        }
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_terminations, 0);
    }

    void unreachableServerAtLogOnIsAnOrdinaryError() {
        db::Database& d = m_data->ImagesDatabase();
        db::ConnectParams p = m_schema->params();
        p.databaseName = QStringLiteral("127.0.0.1/1:/nowhere/vellumcare.gdb"); // nothing listens on port 1
        d.setParams(p);
        try {
            d.attach();
            QFAIL("attached to nothing");
        } catch (const SilentAbort&) {
            QFAIL("a failed log-on was taken for a lost connection");
        } catch (const db::DbError&) {
        }
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_terminations, 0);
    }

    // ---- comparison handlers

    void sortUsesTheHandlersDataSet_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("owner");
        QTest::newRow("staff-post payments use the personal payments'") << "dsRegShtatOpl"
                                                                        << "PROCENT"
                                                                        << "pFIBDataSetReg_Kadr_Opl";
        QTest::newRow("subdivisions their own") << "pFIBDataSetDic_Podrazd"
                                                << "NAZVA"
                                                << "pFIBDataSetDic_Podrazd";
    }
    void sortUsesTheHandlersDataSet() {
        QFETCH(QString, name);
        QFETCH(QString, field);
        QFETCH(QString, owner);
        QSet<QString> owners;
        SetDataSetValueComparer(
            [&](const db::FieldInfo&, const QVariant& a, const QVariant& b, db::DataSet& ds) {
                owners << ds.objectName();
                return -db::DataSet::compareValues(a, b); // reversed, to see that it is used
            });
        db::DataSet* ds = m_data->dataSet(name);
        ds->open();
        QVERIFY(ds->recordCount() >= 2);
        ds->sort({{field, true}});
        QCOMPARE(owners, QSet<QString>{owner});
        ds->first();
        const QVariant firstValue = ds->value(field);
        ds->last();
        QVERIFY(db::DataSet::compareValues(firstValue, ds->value(field)) > 0);
    }

    void standardComparisonWithoutComparer() {
        db::DataSet& ds = m_data->dsRegShtatOpl();
        ds.open();
        ds.sort({{"PROCENT", true}});
        ds.first();
        QCOMPARE(ds.asInt("PROCENT"), 10);
    }

    // ---- subdivisions keep the staff schedule in step

    void subdivisionScrollRefiltersWorkers_data() {
        QTest::addColumn<bool>("showing");
        QTest::addColumn<bool>("reportExists");
        QTest::addColumn<bool>("bySubdivision");
        QTest::addColumn<bool>("controlsDisabled");
        QTest::addColumn<bool>("refiltered");
        QTest::newRow("following") << true << false << true << false << true;
        QTest::newRow("window hidden") << false << false << true << false << false;
        QTest::newRow("subdivision report open") << true << true << true << false << false;
        QTest::newRow("not by subdivision") << true << false << false << false << false;
        QTest::newRow("controls disabled") << true << false << true << true << false;
    }
    void subdivisionScrollRefiltersWorkers() {
        QFETCH(bool, showing);
        QFETCH(bool, reportExists);
        QFETCH(bool, bySubdivision);
        QFETCH(bool, controlsDisabled);
        QFETCH(bool, refiltered);
        int made = 0;
        QStringList filters;
        DataModuleHooks& h = dataModuleHooks();
        h.ensureStaffScheduleWindow = [&] { ++made; };
        h.staffScheduleShowing = [&] { return showing; };
        h.subdivisionStaffReportExists = [&] { return reportExists; };
        h.staffScheduleWorkersBySubdivision = [&] { return bySubdivision; };
        h.selectStaffScheduleWorkers = [&](const QString& f) { filters << f; };

        db::DataSet& ds = m_data->pFIBDataSetDic_Podrazd();
        ds.setSelectSql(QStringLiteral("select * from dic_podrazd order by dic_podrazd_id"));
        ds.open();
        filters.clear();
        if (controlsDisabled)
            ds.disableControls();
        ds.next(); // from the first subdivision to the second, inside the list
        QVERIFY(made > 0);
        QCOMPARE(filters.size(), refiltered ? 1 : 0);
        if (refiltered) {
            QCOMPARE(
                filters[0],
                QStringLiteral(
                    "  and rabota.org_dic_oblast_id = 3  and rabota.org_gruppa = 1  and "
                    "rabota.org_territoriy = 2  and rabota.org_nom_ustan = 10  and rabota.reg_shtat_id in "
                    "      (select sh.reg_shtat_id        from reg_shtat sh        where sh.dic_oblast_id = "
                    "rabota.org_dic_oblast_id          and sh.gruppa = rabota.org_gruppa          and "
                    "sh.territoriy = rabota.org_territoriy          and sh.nom_ustan = rabota.org_nom_ustan "
                    "         and sh.dic_podrazd_id = 12)"));
        }
        if (controlsDisabled)
            ds.enableControls();
    }

    void goingToTheEdgesDoesNotRefilter() {
        QStringList filters;
        int synced = 0;
        DataModuleHooks& h = dataModuleHooks();
        h.ensureStaffScheduleWindow = [] {};
        h.staffScheduleShowing = [] { return true; };
        h.staffScheduleShowsSubdivision = [] { return true; };
        h.staffScheduleWorkersBySubdivision = [] { return true; };
        h.selectStaffScheduleWorkers = [&](const QString& f) { filters << f; };
        registerNavigationHooks().syncStaffScheduleWithSubdivision = [&](const TInstitutionKey&, int) { ++synced; };

        db::DataSet& ds = m_data->pFIBDataSetDic_Podrazd();
        ds.setSelectSql(QStringLiteral("select * from dic_podrazd order by dic_podrazd_id"));
        ds.open();
        ds.last();
        filters.clear();
        synced = 0;
        ds.first(); // sets the begin-of-data flag
        QVERIFY(filters.isEmpty());
        QCOMPARE(synced, 1); // the subdivision itself is still followed
        ds.next();
        QCOMPARE(filters.size(), 1);
        QVERIFY(filters[0].endsWith(QStringLiteral("sh.dic_podrazd_id = 12)")));
        ds.next(); // onto the last row: still inside the list
        QCOMPARE(filters.size(), 2);
        ds.next(); // past the end: the end-of-data flag, no move
        QCOMPARE(filters.size(), 2);
    }

    void noStaffScheduleWindowNoWork() {
        db::DataSet& ds = m_data->pFIBDataSetDic_Podrazd();
        ds.open();
        ds.next(); // no hooks registered: nothing to reach, nothing fails
        QVERIFY(ds.isOpen());
    }

    // ---- pictures and the memory table

    void imageListByIndex() {
        QCOMPARE(imageListCount(), 44);
        const QList<TImageListEntry>& all = imageListEntries();
        for (int i = 0; i < all.size(); ++i) {
            QCOMPARE(all[i].index, i);
            QVERIFY(QByteArray(all[i].themeName).size() > 0);
        }
        QCOMPARE(imageNameAt(0), QStringLiteral("bt_new"));
        QCOMPARE(imageNameAt(7), QStringLiteral("bt_auto_grid"));
        QCOMPARE(imageNameAt(16), QStringLiteral("kadrs"));
        QCOMPARE(imageNameAt(43), QStringLiteral("filter"));
        QCOMPARE(imageNameAt(44), QString());
        QCOMPARE(imageIndexOf(QStringLiteral("BT_PRINT")), 6);
        QCOMPARE(imageIndexOf(QStringLiteral("vacation_schedule")), 42);
        QCOMPARE(imageIndexOf(QStringLiteral("missing")), -1);
        QCOMPARE(themeIconName(QStringLiteral("bt_new")), QStringLiteral("document-new"));
        QCOMPARE(all[7].mask, TImageMask::Magenta);
        QCOMPARE(all[16].mask, TImageMask::Black);
        QCOMPARE(imageMaskColor(all[0].mask), qRgb(212, 208, 200));
    }

    void vacationSummaryTable() {
        TMemoryTable& t = m_data->RxMemoryDataVidp();
        QCOMPARE(t.fieldCount(), 15);
        QCOMPARE(t.fields().first().name, QStringLiteral("LOG1"));
        QCOMPARE(t.fields().last().name, QStringLiteral("LOG2"));
        QCOMPARE(t.fields()[8].type, TMemFieldType::Date);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, t.append()); // not open
        t.open();
        t.append();
        t.setValue("DNI", QStringLiteral(" 24 "));
        t.setValue("VIKOR_DATE", QStringLiteral("14.03.2025"));
        t.setValue("NAZVA_VIDP", QStringLiteral("щорічна основна"));
        t.setValue("OSTAL_DNI", QString());
        t.append();
        t.setValue("dni", 3);
        QCOMPARE(t.recordCount(), 2);
        t.first();
        QCOMPARE(t.value("DNI"), QVariant(24));
        QCOMPARE(t.value("VIKOR_DATE"), QVariant(QDate(2025, 3, 14)));
        QVERIFY(!t.value("OSTAL_DNI").isValid());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, t.setValue("DNI", QStringLiteral("багато")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, t.setValue("NONE", 1));
        t.next();
        QCOMPARE(t.value("DNI"), QVariant(3));
        t.next();
        QVERIFY(t.eof());
        t.remove();
        QCOMPARE(t.recordCount(), 1);
        t.close();
        QCOMPARE(t.recordCount(), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstDataModule)
#include "tst_datamodule.moc"
