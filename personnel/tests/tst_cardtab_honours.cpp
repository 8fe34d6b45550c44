// The awards, elected bodies and languages tabs: the defaults of a new row, what a copy takes,
// the date checks, the language levels stored as codes and listed as texts, and rows saved
// without their dictionary entry staying in the list.
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/HonourTabs.h"
#include "personnel/cardtabs/ui/HonourTabForms.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QAction>
#include <QtTest>

using namespace vc;
using namespace vc::cardtabs;

class TstCardTabHonours : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<test::SchemaDatabase> m_schema;
    std::unique_ptr<TVellData> m_data;
    db::Database* m_db = nullptr;
    std::unique_ptr<db::DataSet> m_worker;
    const TWorkerKey kWorker{{3, 1, 2, 10}, 1};

    void exec(const QString& sql) {
        db::Transaction tr(*m_db);
        db::Query q(*m_db, tr);
        q.prepare(sql);
        tr.startIfNeeded();
        q.execute();
        tr.commit();
    }
    QStringList rows(const QString& sql) {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        q.prepare(sql);
        q.open();
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QVariant v = q.value(i);
                cells << (v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        tr.commit();
        return out;
    }
    std::unique_ptr<TCardTabForm> openTab(const QString& name) {
        std::unique_ptr<TCardTabForm> tab(CreateHonourTab(name));
        tab->SetWorkerDataSet(m_worker.get());
        tab->show();
        if (!QTest::qWaitForWindowExposed(tab.get()))
            return nullptr;
        return tab;
    }
    // A key of the list window as the user presses it; when the window cannot be made active (a
    // loaded machine without a window manager), the action the key is the shortcut of.
    static void press(TCardTabForm& tab, Qt::Key key) {
        tab.activateWindow();
        if (QTest::qWaitForWindowActive(&tab, 2000)) {
            QTest::keyClick(tab.RxDBGrid1(), key);
            return;
        }
        for (QAction* a : tab.actions())
            if (a->shortcut() == QKeySequence(key) && a->isEnabled()) {
                a->trigger();
                return;
            }
        QFAIL("no action for the key");
    }
    // Runs `fill` in the next record editor, presses F2 there and, when the editor is still open
    // after it (refused), Esc.
    static void inEditor(std::function<void(TTableEditForm*)> fill, bool* refused = nullptr) {
        test::OnNextEditor([fill, refused](TTableEditForm* ed) {
            fill(ed);
            const bool open = !ed->SaveRecord(); // Зберегти as F2 runs it
            if (refused)
                *refused = open;
            if (open)
                ed->reject();
        });
    }
    static void setDate(TTableEditForm* ed, const char* field, const QDate& d) {
        auto* box = qobject_cast<TDateEdit*>(ed->Editor(QString::fromLatin1(field)));
        QVERIFY(box);
        box->setDate(d);
    }
    static QStringList column(TCardTabForm& tab, const QString& field) {
        QStringList out;
        for (int r = 0; r < tab.d_s().recordCount(); ++r)
            out << tab.d_s().valueAt(r, tab.d_s().fieldIndex(field)).toString();
        return out;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        TFormStorage::SetLayoutFilePath(m_home.filePath(QStringLiteral("jvVellumCare.ini")));
        m_schema = std::make_unique<test::SchemaDatabase>();
        m_data = std::make_unique<TVellData>();
        m_db = &m_data->pFIBDatabase();
        m_db->setParams(m_schema->params());
        m_db->attach();
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                            "values (3, 1, 2, 10, 'Міська лікарня')"));
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                            "narodg_date) values (3, 1, 2, 10, 1, 'Кам''янська Мар''яна Іванівна', '1980-05-01')"));
        exec(QStringLiteral("insert into dic_poch_zvan (dic_poch_zvan_id, nazva) values (501, 'Заслужений лікар України')"));
        exec(QStringLiteral("insert into dic_vibir_organ (dic_vibir_organ_id, nazva) values (501, 'Кам''янець-Подільська міська рада')"));
        exec(QStringLiteral("insert into dic_vibir_posada (dic_vibir_posada_id, nazva) values (501, 'Депутат')"));
        exec(QStringLiteral("insert into dic_mova (dic_mova_id, nazva) values (501, 'Англійська (перевірка)')"));
        exec(QStringLiteral("insert into dic_mova (dic_mova_id, nazva) values (502, 'Німецька (перевірка)')"));
        exec(QStringLiteral("insert into reg_kadr_mova (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_mova_id, dic_mova_id, mova_stup) values (3, 1, 2, 10, 1, 1, 501, 'B2')"));
        exec(QStringLiteral("insert into reg_kadr_mova (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_mova_id, dic_mova_id, mova_stup) values (3, 1, 2, 10, 1, 2, 502, 'із словником')"));
        db::Transaction& tr = m_data->pFIBTransaction1();
        m_worker = std::make_unique<db::DataSet>(*m_db, tr);
        m_worker->setSelectSql(QStringLiteral("select * from reg_kadr_pd where reg_kadr_pd_id = 1"));
        tr.startIfNeeded();
        m_worker->open();
        InstallShellHooks();
        RegisterCardDictionaries();
        SetWorkingDateSource([] { return QDate(2024, 3, 15); });
    }
    void cleanupTestCase() {
        SetWorkingDateSource(nullptr);
        RemoveShellHooks();
        m_worker.reset();
        m_data.reset();
    }

    // Levels are stored as codes and listed as the texts offered; a new language starts at "-".
    void languageLevels() {
        auto tab = openTab(QStringLiteral("TFormReg_Kadr_Mova"));
        QVERIFY(tab);
        QAbstractItemModelTester tester(tab->RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(column(*tab, QStringLiteral("MOVA_STUP_TEXT")),
                 (QStringList{QStringLiteral("Upper Intermediate – B2"), QStringLiteral("із словником")}));
        QString shown;
        inEditor([&](TTableEditForm* ed) {
            auto* level = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("MOVA_STUP")));
            QVERIFY(level);
            shown = level->currentText();
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_MOVA_ID")))->setValue(502);
            level->setCurrentIndex(level->findText(QStringLiteral("Advanced – C1")));
        });
        press(*tab, Qt::Key_F7);
        QCOMPARE(shown, QStringLiteral("-"));
        QCOMPARE(rows(QStringLiteral("select dic_mova_id, mova_stup from reg_kadr_mova where reg_kadr_mova_id = 3")),
                 QStringList{QStringLiteral("502|C1")});
    }

    // A new award carries the working date and an empty document; one saved without a title
    // stays in the list; a date before the birth is refused, the birth date itself accepted.
    void awards() {
        test::MessageRecorder messages;
        auto tab = openTab(QStringLiteral("TFormReg_Kadr_Nagorod"));
        QVERIFY(tab);
        QDate shownDate;
        inEditor([&](TTableEditForm* ed) {
            shownDate = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("NAGOROD_DATE_FROM")))->date();
        });
        press(*tab, Qt::Key_F7);
        QCOMPARE(shownDate, QDate(2024, 3, 15));
        QCOMPARE(rows(QStringLiteral("select dic_poch_zvan_id, coalesce(pidstava_nom, ''), nagorod_date_from from reg_kadr_nagorod")),
                 QStringList{QStringLiteral("0||15.03.2024")});
        QCOMPARE(tab->d_s().recordCount(), 1);

        bool refused = false;
        inEditor([&](TTableEditForm* ed) { setDate(ed, "NAGOROD_DATE_FROM", QDate(1980, 4, 30)); }, &refused);
        press(*tab, Qt::Key_F4);
        QVERIFY(refused);
        QVERIFY(messages.saw(QStringLiteral("дату народження")));
        inEditor([&](TTableEditForm* ed) { setDate(ed, "NAGOROD_DATE_FROM", QDate(1980, 5, 1)); }, &refused);
        press(*tab, Qt::Key_F4);
        QVERIFY(!refused);
        QCOMPARE(rows(QStringLiteral("select nagorod_date_from from reg_kadr_nagorod")), QStringList{QStringLiteral("01.05.1980")});
    }

    // The leaving date may equal the election date or be empty, never earlier; a copy keeps the
    // organ, post, place and election date and leaves the leaving date empty.
    void electedBodies() {
        test::MessageRecorder messages;
        auto tab = openTab(QStringLiteral("TFormReg_Kadr_Vibir"));
        QVERIFY(tab);
        bool refused = false;
        inEditor([&](TTableEditForm* ed) {
            QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("ORGAN_ADRES")))->text(), QStringLiteral("-"));
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIBIR_ORGAN_ID")))->setValue(501);
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIBIR_POSADA_ID")))->setValue(501);
            setDate(ed, "VIBIR_DATE_FROM", QDate(2020, 11, 1));
            setDate(ed, "VIBIR_DATE_TO", QDate(2020, 10, 31));
        }, &refused);
        press(*tab, Qt::Key_F7);
        QVERIFY(refused);
        QVERIFY(messages.saw(QStringLiteral("Дата обрання")));
        QVERIFY(rows(QStringLiteral("select * from reg_kadr_vibir")).isEmpty());

        inEditor([&](TTableEditForm* ed) {
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIBIR_ORGAN_ID")))->setValue(501);
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIBIR_POSADA_ID")))->setValue(501);
            setDate(ed, "VIBIR_DATE_FROM", QDate(2020, 11, 1));
            setDate(ed, "VIBIR_DATE_TO", QDate(2020, 11, 1));
        }, &refused);
        press(*tab, Qt::Key_F7);
        QVERIFY(!refused);
        QCOMPARE(column(*tab, QStringLiteral("NAZVA1")), QStringList{QStringLiteral("Депутат")});

        inEditor([](TTableEditForm*) {}, &refused);
        press(*tab, Qt::Key_F5);
        QVERIFY(!refused);
        QCOMPARE(rows(QStringLiteral("select reg_kadr_vibir_id, dic_vibir_organ_id, dic_vibir_posada_id, organ_adres, "
                                     "vibir_date_from, coalesce(cast(vibir_date_to as varchar(10)), 'порожньо') "
                                     "from reg_kadr_vibir order by 1")),
                 (QStringList{QStringLiteral("1|501|501|-|01.11.2020|2020-11-01"),
                              QStringLiteral("2|501|501|-|01.11.2020|порожньо")}));
    }
};

QTEST_MAIN(TstCardTabHonours)
#include "tst_cardtab_honours.moc"
