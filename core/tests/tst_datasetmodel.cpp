#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace vc::db;

class TstDataSetModel : public QObject {
    Q_OBJECT

    std::unique_ptr<vc::test::ScratchDatabase> m_scratch;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Transaction> m_tr;
    std::unique_ptr<DataSet> m_ds;

    QVariant committed(const QString& sql) { return vc::test::SelectValue(*m_db, sql); }

private slots:
    void initTestCase() {
        m_db = vc::test::AttachScratch(m_scratch);
        Transaction tr(*m_db);
        m_db->executeImmediate(tr, QStringLiteral(
            "create table posada (dic_oblast_id integer not null, gruppa integer not null, "
            "territoriy integer not null, nom_ustan integer not null, posada_id integer not null, "
            "nazva varchar(60), stavka numeric(5,2), date_from date, time_from time, stamp timestamp, "
            "code char(4), primary key (dic_oblast_id, gruppa, territoriy, nom_ustan, posada_id))"));
        tr.commit();
    }
    void cleanupTestCase() {
        m_db.reset();
        m_scratch.reset();
    }

    void init() {
        m_tr = std::make_unique<Transaction>(*m_db);
        m_db->executeImmediate(*m_tr, QStringLiteral("delete from posada"));
        Query ins(*m_db, *m_tr);
        ins.prepare(QStringLiteral(
            "insert into posada (dic_oblast_id, gruppa, territoriy, nom_ustan, posada_id, nazva, stavka, date_from, "
            "time_from, stamp, code) values (1, 1, 1, 1, :id, :nazva, :stavka, :d, :t, :s, :code)"));
        const QStringList names{QStringLiteral("Лікар-хірург"), QStringLiteral("Медична сестра"),
                                QStringLiteral("Завідувач відділення"), QStringLiteral("Ґардеробник")};
        for (int i = 0; i < names.size(); ++i) {
            ins.setParam(QStringLiteral("id"), i + 1);
            ins.setParam(QStringLiteral("nazva"), names[i]);
            ins.setParam(QStringLiteral("stavka"), QVariant::fromValue(Decimal(150 - 25 * i, 2)));
            ins.setParam(QStringLiteral("d"), i == 0 ? QVariant(QDate(2003, 2, 1)) : QVariant());
            ins.setParam(QStringLiteral("t"), QVariant(QTime(8, 5, 30)));
            ins.setParam(QStringLiteral("s"), QVariant(QDateTime(QDate(2024, 2, 29), QTime(8, 5, 59))));
            ins.setParam(QStringLiteral("code"), QStringLiteral("AB"));
            ins.execute();
        }
        m_tr->commit();
        m_ds = std::make_unique<DataSet>(*m_db, *m_tr);
        m_ds->setSelectSql(QStringLiteral("select * from posada order by posada_id"));
        m_ds->setUpdateTable(QStringLiteral("posada"));
    }
    void cleanup() {
        m_ds.reset();
        m_tr.reset();
    }

    // The model stays consistent through everything a list window does with its data set.
    void testerThroughLifecycle() {
        DataSetModel model(m_ds.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setColumns({{QStringLiteral("nazva"), QStringLiteral("Назва")},
                          {QStringLiteral("stavka"), QStringLiteral("Ставка")}});
        QCOMPARE(model.rowCount(), 0);
        m_ds->open();
        QCOMPARE(model.rowCount(), 4);
        model.sort(0, Qt::DescendingOrder);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Медична сестра"));
        m_ds->setFilter([](const RowRef& r) { return r.value(QStringLiteral("stavka")).value<Decimal>() >= Decimal(1, 0); });
        m_ds->setFiltered(true);
        QCOMPARE(model.rowCount(), 3);
        m_ds->append();
        QCOMPARE(model.rowCount(), 4);
        for (const char* f : {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"})
            m_ds->setValue(QString::fromLatin1(f), 1);
        m_ds->setValue(QStringLiteral("posada_id"), 5);
        m_ds->setValue(QStringLiteral("nazva"), QStringLiteral("Санітар"));
        m_ds->post();
        QCOMPARE(model.index(3, 0).data().toString(), QStringLiteral("Санітар"));
        m_ds->first();
        m_ds->remove();
        QCOMPARE(model.rowCount(), 3);
        m_ds->append();
        m_ds->cancel();
        m_ds->setFiltered(false);
        QCOMPARE(model.rowCount(), 4);
        m_ds->disableControls();
        m_ds->last();
        m_ds->remove();
        QCOMPARE(model.rowCount(), 4); // the grid hears nothing yet
        QVERIFY(!model.index(3, 0).data().isValid());
        m_ds->enableControls();
        QCOMPARE(model.rowCount(), 3);
        m_ds->refresh();
        QCOMPARE(model.rowCount(), 3);
        model.setColumns({});
        QCOMPARE(model.columnCount(), m_ds->fieldCount());
        m_ds->close();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
        m_ds->open();
        QCOMPARE(model.rowCount(), 3);
    }

    void displayAndEditValues_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QVariant>("edit");
        QTest::newRow("date") << "date_from" << "" << "01.02.2003" << QVariant(QDate(2003, 2, 1));
        QTest::newRow("date, column format") << "date_from" << "dd.MM.yy" << "01.02.03" << QVariant(QDate(2003, 2, 1));
        QTest::newRow("time") << "time_from" << "" << "08:05" << QVariant(QTime(8, 5, 30));
        QTest::newRow("timestamp") << "stamp" << "" << "29.02.2024 08:05"
                                   << QVariant(QDateTime(QDate(2024, 2, 29), QTime(8, 5, 59)));
        QTest::newRow("numeric with its scale") << "stavka" << "" << "1.50" << QVariant::fromValue(Decimal(150, 2));
        QTest::newRow("numeric, column digits") << "stavka" << "1" << "1.5" << QVariant::fromValue(Decimal(150, 2));
        QTest::newRow("char not trimmed") << "code" << "" << "AB  " << QVariant(QStringLiteral("AB  "));
        QTest::newRow("apostrophe-free text") << "nazva" << "" << "Лікар-хірург" << QVariant(QStringLiteral("Лікар-хірург"));
    }
    void displayAndEditValues() {
        QFETCH(QString, field);
        QFETCH(QString, format);
        QFETCH(QString, display);
        QFETCH(QVariant, edit);
        DataSetModel model(m_ds.get());
        DataSetColumn c;
        c.field = field;
        c.format = format;
        model.setColumns({c});
        m_ds->open();
        const QModelIndex i = model.index(0, 0);
        QCOMPARE(i.data(Qt::DisplayRole).toString(), display);
        const QVariant e = i.data(Qt::EditRole);
        QCOMPARE(e.typeId(), edit.typeId());
        if (edit.typeId() == qMetaTypeId<Decimal>())
            QCOMPARE(e.value<Decimal>(), edit.value<Decimal>());
        else
            QCOMPARE(e, edit);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), field); // no caption: the field name
    }

    void nullShowsNothing() {
        DataSetModel model(m_ds.get());
        model.setColumns({{QStringLiteral("date_from"), QStringLiteral("Дата")}});
        m_ds->open();
        QVERIFY(!model.index(1, 0).data(Qt::DisplayRole).isValid());
        QVERIFY(!model.index(1, 0).data(Qt::EditRole).isValid());
    }

    void columnsInCallerOrder() {
        DataSetModel model(m_ds.get());
        model.setColumns({{QStringLiteral("stavka"), QStringLiteral("Ставка"), 60},
                          {QStringLiteral("NAZVA"), QStringLiteral("Назва посади"), 200},
                          {QStringLiteral("gone"), QStringLiteral("Немає")}});
        m_ds->open();
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ставка"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Назва посади"));
        QCOMPARE(model.column(1).width, 200);
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Лікар-хірург"));
        QCOMPARE(model.columnOfField(QStringLiteral("nazva")), 1);
        QCOMPARE(model.fieldOfColumn(1), m_ds->fieldIndex(QStringLiteral("nazva")));
        QCOMPARE(model.fieldOfColumn(2), -1);
        QVERIFY(!model.index(0, 2).data().isValid());
        QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
        QCOMPARE(Qt::Alignment(model.index(0, 0).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight,
                 Qt::AlignRight);
    }

    // setData edits the data set's row; the write waits for post().
    void setDataEditsPostIsExplicit() {
        DataSetModel model(m_ds.get());
        model.setColumns({{QStringLiteral("nazva"), {}}, {QStringLiteral("stavka"), {}}});
        m_ds->open();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy errors(&model, &DataSetModel::errorOccurred);
        QVERIFY(model.setData(model.index(2, 0), QStringLiteral("Зав. відділення")));
        QCOMPARE(m_ds->state(), DataSetState::Edit);
        QCOMPARE(m_ds->recNo(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(committed(QStringLiteral("select nazva from posada where posada_id = 3")).toString(),
                 QStringLiteral("Завідувач відділення"));
        QVERIFY(!model.setData(model.index(2, 1), QStringLiteral("півтори")));
        QCOMPARE(errors.count(), 1);
        QVERIFY(model.setData(model.index(2, 1), QStringLiteral("0,75")));
        QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("0.75"));
        m_ds->post();
        m_tr->commit();
        QCOMPARE(committed(QStringLiteral("select nazva || ' ' || stavka from posada where posada_id = 3")).toString(),
                 QStringLiteral("Зав. відділення 0.75"));
        model.setReadOnly(true);
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x")));
    }

    void sortThroughModel() {
        DataSetModel model(m_ds.get());
        model.setColumns({{QStringLiteral("nazva"), {}}});
        m_ds->open();
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.sort(0, Qt::AscendingOrder);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(m_ds->sortFields(), (QList<SortField>{{QStringLiteral("NAZVA"), true}}));
        QStringList shown;
        for (int r = 0; r < model.rowCount(); ++r)
            shown << model.index(r, 0).data().toString();
        QCOMPARE(shown, (QStringList{"Ґардеробник", "Завідувач відділення", "Лікар-хірург", "Медична сестра"}));
    }

    void followsDataSet() {
        DataSetModel model(m_ds.get());
        m_ds->open();
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy current(&model, &DataSetModel::currentRowChanged);
        m_ds->setRecNo(2);
        m_ds->insert();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        QCOMPARE(model.currentRow(), 1);
        m_ds->cancel();
        QCOMPARE(removed.count(), 1);
        m_ds->edit();
        m_ds->setValue(QStringLiteral("code"), QStringLiteral("Z"));
        QCOMPARE(changed.count(), 1);
        m_ds->cancel();
        QCOMPARE(resets.count(), 0);
        model.setCurrentRow(3);
        QCOMPARE(m_ds->recNo(), 4);
        QCOMPARE(model.currentIndex(1), model.index(3, 1));
        QVERIFY(current.count() >= 3);
        QCOMPARE(current.last().first().toInt(), 3);
    }
};

VC_TEST_GUILESS_MAIN(TstDataSetModel)
#include "tst_datasetmodel.moc"
