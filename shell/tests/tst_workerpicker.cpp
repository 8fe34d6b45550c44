// The worker picker: the list of one institution's workers, the default status choice, the
// status and staff-type choices, automatic and manual filtering, and picking a worker.
#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/startup/Appearance.h"
#include "shell/tests/ShellTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using namespace vc;

class TstWorkerPicker : public test::SchemaCopyTest {
    Q_OBJECT
    const TInstitutionKey m_hospital{3, 1, 2, 10};
    const TInstitutionKey m_clinic{3, 1, 2, 11};

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(m_data->pFIBDatabase(), sql, params); }
    void addWorker(const TInstitutionKey& k, int id, const QString& surname, int status, const QString& sex) {
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "tab_nom, prizvische, imya, sex, dic_stan_zapisi_id, narodg_date) "
                            "values (:o, :g, :t, :n, :id, :tab, :p, 'Ім''я', :sex, :st, '1980-01-01')"),
             {{"o", k.Region}, {"g", k.Group}, {"t", k.Territory}, {"n", k.Institution}, {"id", id},
              {"tab", QString::number(id)}, {"p", surname}, {"sex", sex}, {"st", status}});
    }
    static QStringList surnames(TWorkerSelectForm& w) {
        QStringList out;
        db::DataSet& ds = w.Workers();
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.asString(QStringLiteral("prizvische"));
        return out;
    }
    std::unique_ptr<TWorkerSelectForm> shown(const TInstitutionKey& k) {
        auto w = std::make_unique<TWorkerSelectForm>();
        w->Institution = k;
        w->InstitutionSet = true;
        w->show();
        return w;
    }

private slots:
    void initTestCase() {
        attachSchemaCopy();
        for (const TInstitutionKey& k : {m_hospital, m_clinic})
            exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                                "values (:o, :g, :t, :n, 'Заклад')"),
                 {{"o", k.Region}, {"g", k.Group}, {"t", k.Territory}, {"n", k.Institution}});
        addWorker(m_hospital, 1, QStringLiteral("Шевченко"), 0, QStringLiteral("чоловіча"));
        addWorker(m_hospital, 2, QStringLiteral("Бондар"), 1, QStringLiteral("чоловіча"));
        addWorker(m_hospital, 3, QStringLiteral("Мар'яненко"), 4, QStringLiteral("жіноча"));
        addWorker(m_hospital, 4, QStringLiteral("Коваль"), 5, QStringLiteral("жіноча"));
        addWorker(m_hospital, 5, QStringLiteral("Ткач"), 6, QStringLiteral("чоловіча"));
        addWorker(m_hospital, 6, QStringLiteral("Антоненко"), 8, QStringLiteral("жіноча"));
        addWorker(m_hospital, 7, QStringLiteral("Гуменюк"), 9, QStringLiteral("чоловіча"));
        addWorker(m_clinic, 8, QStringLiteral("Петров"), 0, QStringLiteral("чоловіча"));
    }
    void cleanupTestCase() { m_data.reset(); }

    // In Russian the status list speaks Russian, and the status dialog's (dictionary) name of a
    // fixed item still selects it.
    void statusListInRussian() {
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("ru")));
        QString all, main;
        int chosen = -1;
        {
            auto w = shown(m_hospital);
            all = w->StatusBox()->itemText(7);
            main = w->StatusBox()->itemText(0);
            w->ApplyStatusChoice(QStringLiteral("основні працівники"), QStringLiteral("dic_stan_zapisi_id=0"));
            chosen = w->StatusBox()->currentIndex();
        }
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("uk")));
        QCOMPARE(all, QStringLiteral("все кадры"));
        QCOMPARE(main, QStringLiteral("основные работники"));
        QCOMPARE(chosen, 0);
    }

    // On show: statuses 0, 1, 4, 6 and 8 of the institution, sorted by surname.
    void defaultStatusChoice() {
        auto w = shown(m_hospital);
        QCOMPARE(w->StatusBox()->currentIndex(), 6);
        QCOMPARE(w->StatusBox()->itemText(7), QStringLiteral("всі кадри"));
        QCOMPARE(surnames(*w), (QStringList{QStringLiteral("Антоненко"), QStringLiteral("Бондар"),
                                            QStringLiteral("Мар'яненко"), QStringLiteral("Ткач"),
                                            QStringLiteral("Шевченко")}));
        // "всі кадри" lies beyond the list: every status.
        w->StatusBox()->setCurrentIndex(7);
        QCOMPARE(surnames(*w).size(), 7);
        // A second choice replaces the text at index 6.
        w->ApplyStatusChoice(QStringLiteral("звільнені"), QStringLiteral("dic_stan_zapisi_id=9"));
        QCOMPARE(w->StatusBox()->count(), 8);
        QCOMPARE(w->StatusBox()->itemText(6), QStringLiteral("звільнені"));
        QCOMPARE(surnames(*w), QStringList{QStringLiteral("Гуменюк")});
        // A fixed item found by its text is selected instead.
        w->ApplyStatusChoice(QStringLiteral("основні працівники"), QStringLiteral("dic_stan_zapisi_id=0"));
        QCOMPARE(w->StatusBox()->currentIndex(), 0);
        QCOMPARE(surnames(*w), QStringList{QStringLiteral("Шевченко")});
    }

    void autoAndManualFilter() {
        auto w = shown(m_hospital);
        w->StatusBox()->setCurrentIndex(7);
        test::TypeText(w->LastNameEdit(), QStringLiteral("Мар'ян"));
        QCOMPARE(w->LastNameEdit()->text(), QStringLiteral("Мар'ян"));
        QTRY_COMPARE(surnames(*w), QStringList{QStringLiteral("Мар'яненко")}); // once the typing pauses
        w->ClearFilter();
        QVERIFY(w->LastNameEdit()->text().isEmpty());
        QCOMPARE(w->StatusBox()->currentIndex(), -1);
        QCOMPARE(surnames(*w).size(), 7);

        w->AutoBox()->setChecked(false);
        w->SexBox()->setCurrentIndex(2); // жіноча
        QCOMPARE(surnames(*w).size(), 7); // nothing until the filter action
        w->ApplyFilter();
        QCOMPARE(surnames(*w), (QStringList{QStringLiteral("Антоненко"), QStringLiteral("Коваль"),
                                            QStringLiteral("Мар'яненко")}));
        w->ClearFilter(); // "авто" off: the list stays as it was
        QCOMPARE(surnames(*w).size(), 3);
        QCOMPARE(w->SexBox()->currentIndex(), -1);
    }

    // At the window's smallest size both birth dates show a whole date.
    void datesFitAtMinimumSize() {
        auto w = shown(m_hospital);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->resize(w->minimumSize());
        QCoreApplication::processEvents();
        for (const char* name : {"BirthDateEdit", "BirthDateToEdit"}) {
            auto* date = w->findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY2(date, name);
            QVERIFY2(date->width() > date->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")), name);
            QVERIFY2(w->rect().contains(QRect(date->mapTo(w.get(), QPoint(0, 0)), date->size())), name);
        }
    }

    void enterPicksTheRow() {
        auto w = shown(m_hospital);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->StatusBox()->setCurrentIndex(0);
        QCOMPARE(surnames(*w), QStringList{QStringLiteral("Шевченко")});
        w->Grid()->setFocus();
        w->Grid()->setCurrentIndex(w->Grid()->model()->index(0, 0));
        QTest::keyClick(w->Grid(), Qt::Key_Return);
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(w->Worker.Worker, 1);
        QVERIFY(w->Worker.Institution == m_hospital);
    }

    // Select lists the institution of the preset worker and makes his row current.
    void selectWithPresetWorker() {
        TWorkerKey key;
        key.Institution = m_clinic;
        key.Worker = 8;
        test::OnNextModal([](QWidget* modal) {
            auto* w = qobject_cast<TWorkerSelectForm*>(modal);
            QVERIFY(w);
            QCOMPARE(surnames(*w), QStringList{QStringLiteral("Петров")});
            QCOMPARE(w->Workers().asInt(QStringLiteral("reg_kadr_pd_id")), 8);
            w->SelectCurrent();
        });
        QVERIFY(TWorkerSelectForm::Select(key));
        QCOMPARE(key.Worker, 8);
        QVERIFY(key.Institution == m_clinic);

        TWorkerKey untouched = key;
        test::OnNextModal([](QWidget* modal) { modal->close(); });
        QVERIFY(!TWorkerSelectForm::Select(untouched));
        QCOMPARE(untouched.Worker, 8);
    }

    // Order entry: the picker is closed while the worker is stored (the record editors then open
    // over the window that asked), comes back while nothing was stored, and with several workers
    // after each stored one; closing it ends the entry.
    void orderEntryClosesThePickerFirst_data() {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QList<int>>("script"); // per showing: 1 pick and store, 0 pick and store nothing, -1 close
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("nexts");
        QTest::newRow("stored at once") << false << QList<int>{1} << true << 1 << 0;
        QTest::newRow("nothing stored, then stored") << false << QList<int>{0, 1} << true << 2 << 0;
        QTest::newRow("closed") << false << QList<int>{-1} << false << 0 << 0;
        QTest::newRow("nothing stored, then closed") << false << QList<int>{0, -1} << false << 1 << 0;
        QTest::newRow("several workers") << true << QList<int>{1, 0, 1, -1} << true << 3 << 2;
    }
    void orderEntryClosesThePickerFirst() {
        QFETCH(bool, multi);
        QFETCH(QList<int>, script);
        QFETCH(bool, saved);
        QFETCH(int, entries);
        QFETCH(int, nexts);
        int showing = 0, entered = 0, next = 0;
        QPointer<TWorkerSelectForm> picker;
        bool handled = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* w = qobject_cast<TWorkerSelectForm*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible()) {
                handled = false;
                return;
            }
            if (handled || showing >= script.size())
                return;
            handled = true;
            picker = w;
            if (script[showing++] < 0) {
                w->reject();
                return;
            }
            w->StatusBox()->setCurrentIndex(0);
            QVERIFY(w->Workers().locate(QStringLiteral("reg_kadr_pd_id"), 1));
            w->SelectCurrent();
        });
        poll.start();
        TWorkerSelectForm::TOrderEntry order;
        order.multiWorkers = multi;
        order.entry = [&](const TWorkerKey& worker) {
            ++entered;
            handled = false; // the next showing is a new one
            [&] {
                QVERIFY(picker);
                QVERIFY(!picker->isVisible()); // no editor opens behind the picker
                QCOMPARE(worker.Worker, 1);
                QVERIFY(worker.Institution == m_hospital);
            }();
            return script[showing - 1] == 1;
        };
        order.nextWorker = [&] { ++next; };
        QCOMPARE(TWorkerSelectForm::SelectForOrderEntry(m_hospital, order), saved);
        poll.stop();
        QCOMPARE(entered, entries);
        QCOMPARE(next, nexts);
        QCOMPARE(showing, script.size());
    }

    // The subdivision access of a schedule-only user restricts the list and the subdivision box.
    void subdivisionAccess() {
        auto previous = SetSubdivisionAccessCondition([](const QString&) { return QStringLiteral(" and 1 = 0"); });
        auto w = shown(m_hospital);
        QCOMPARE(surnames(*w).size(), 0);
        QCOMPARE(w->SubdivisionBox()->count(), 1); // the empty first item only
        SetSubdivisionAccessCondition(previous);
    }
};

VC_TEST_MAIN(TstWorkerPicker)
#include "tst_workerpicker.moc"
