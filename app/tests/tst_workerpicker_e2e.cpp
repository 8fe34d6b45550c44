// The worker picker in the program started through its own start-up: "Особова картка" opens the
// card of the worker the list stands on through the card opener the composition registered, and
// after a saved card the list is read again on the same worker.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/pickers/WorkerSelect.h"

#include <QAction>
#include <QTableView>
#include <QTest>

#include <optional>

using namespace vc;

namespace {

TWorkerKey keyOfCurrentRow(db::DataSet& ds)
{
    TWorkerKey key;
    key.Institution.Region = ds.asInt(QStringLiteral("dic_oblast_id"));
    key.Institution.Group = ds.asInt(QStringLiteral("gruppa"));
    key.Institution.Territory = ds.asInt(QStringLiteral("territoriy"));
    key.Institution.Institution = ds.asInt(QStringLiteral("nom_ustan"));
    key.Worker = ds.asInt(QStringLiteral("reg_kadr_pd_id"));
    return key;
}

// Stands the picker on the `row`th row of its list.
void standOn(TWorkerSelectForm* picker, int row)
{
    QTableView* grid = picker->Grid();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QCOMPARE(picker->Workers().currentRow(), row);
}

// A working worker of the demo: the picker opens on his institution.
TWorkerKey someWorker(db::Database& d)
{
    TWorkerKey key;
    apptest::WorkerOf(d, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id "
                                        "from reg_kadr_pd where dic_stan_zapisi_id = 0 order by 1, 2, 3, 4, 5"),
                      key);
    return key;
}

} // namespace

class TstWorkerPickerE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    // The worker picker, opened on some worker; `inPicker` runs while it is shown. True when it
    // ran through.
    bool withPicker(const std::function<void(TWorkerSelectForm*)>& inPicker)
    {
        bool ran = false;
        const bool opened = apptest::WithNextWindow([this] {
            TWorkerKey key = someWorker(m_program->Program().DataModule().pFIBDatabase());
            TWorkerSelectForm::Select(key);
        }, [&](QWidget* w) {
            auto* picker = qobject_cast<TWorkerSelectForm*>(w);
            QVERIFY(picker);
            inPicker(picker);
            ran = !QTest::currentTestFailed();
        });
        return opened && ran;
    }

private slots:
    // The program's opener goes through the personnel windows' table: the card of the row the
    // picker stands on is asked for; without a card window the user is told so and the picker
    // stays as it was.
    void cardThroughThePersonnelWindows()
    {
        personnel::TPersonnelWindows& windows = personnel::PersonnelWindows();
        const auto previous = windows.openCard;
        std::optional<TWorkerKey> asked;
        windows.openCard = [&](const TWorkerKey& worker, QWidget*, const TPostKey&) {
            asked = worker;
            return false;
        };
        m_program->ClearMessages();
        const bool ran = withPicker([&](TWorkerSelectForm* picker) {
            QVERIFY(picker->EditWorkerAction()->isEnabled());
            QVERIFY(picker->Workers().recordCount() > 1);
            standOn(picker, 1);
            const TWorkerKey second = keyOfCurrentRow(picker->Workers());
            picker->EditWorkerAction()->trigger();
            QVERIFY(asked.has_value());
            QVERIFY(*asked == second);
            QVERIFY(keyOfCurrentRow(picker->Workers()) == second);

            // No card window: a message, the same row, the picker open.
            windows.openCard = {};
            asked.reset();
            picker->EditWorkerAction()->trigger();
            QCOMPARE(m_program->Messages().size(), 1);
            QVERIFY(keyOfCurrentRow(picker->Workers()) == second);
            QVERIFY(picker->isVisible());
        });
        windows.openCard = previous;
        QVERIFY(ran);
    }

    // The card of the row the picker stands on opens; a saved card (here: a new surname) is read
    // back into the list, which stays on the same worker; an unsaved card leaves the list alone.
    void cardOfTheCurrentWorker()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const QString newName = QStringLiteral("Кам'янська-Підгірна");
        std::optional<TWorkerKey> opened;
        bool save = true;
        WorkerCardOpener previous = SetWorkerCardOpener([&](const TWorkerKey& worker, QWidget* parent) {
            opened = worker;
            if (!qobject_cast<TWorkerSelectForm*>(parent))
                return false;
            if (!save)
                return false;
            QVariantMap p = apptest::WorkerKeyParams(worker);
            p.insert(QStringLiteral("name"), newName);
            apptest::Exec(d, QStringLiteral("update reg_kadr_pd set prizvische = :name where dic_oblast_id = :r and gruppa = :g "
                                            "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                          p);
            return true;
        });
        const bool ran = withPicker([&](TWorkerSelectForm* picker) {
            QVERIFY(picker->Workers().recordCount() > 3);
            db::DataSet& list = picker->Workers();

            // Not saved: the opener gets the row's worker, the list is not read again.
            save = false;
            standOn(picker, 2);
            const TWorkerKey third = keyOfCurrentRow(list);
            const QString thirdName = list.asString(QStringLiteral("prizvische"));
            QVERIFY(!picker->OpenWorkerCard());
            QVERIFY(opened.has_value());
            QVERIFY(*opened == third);
            QCOMPARE(list.asString(QStringLiteral("prizvische")), thirdName);

            // Saved: the list shows the new surname and stands on the same worker.
            save = true;
            opened.reset();
            standOn(picker, 3);
            const TWorkerKey fourth = keyOfCurrentRow(list);
            picker->EditWorkerAction()->trigger();
            QVERIFY(opened.has_value());
            QVERIFY(*opened == fourth);
            QVERIFY(keyOfCurrentRow(list) == fourth);
            QCOMPARE(list.asString(QStringLiteral("prizvische")).trimmed(), newName);
            QCOMPARE(picker->Grid()->currentIndex().row(), list.currentRow());
        });
        SetWorkerCardOpener(std::move(previous));
        QVERIFY(ran);
    }

};

VC_TEST_MAIN(TstWorkerPickerE2E)
#include "tst_workerpicker_e2e.moc"
