// The dictionary windows with rules and controls of their own on a 1366x768 screen, with the
// program's window checks (shell/tests/WindowFit.h): on the screen, at least the size their
// contents ask for, nothing outside, no scrolling form, no cut column titles,
// no code of a list cut short.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "dictionaries/tests/DictFixture.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "dictionaries/ui/HeadSalaryWindow.h"
#include "dictionaries/ui/MinSalaryWindow.h"
#include "dictionaries/ui/RecodePicker.h"

#include "shell/tests/WindowFit.h"

#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace vc;
using namespace vc::dictionaries;

namespace {

using Maker = std::function<std::unique_ptr<QWidget>()>;

} // namespace

class TstDictionaryWindowSizes : public QObject {
    Q_OBJECT
    test::DictFixture f;
    std::unique_ptr<db::DataSet> m_rows;

private slots:
    void initTestCase() {
        f.create(true);
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) values "
               "(1, 1, 1, 1, 'Лікарня', 'Комунальне некомерційне підприємство \"Кам''янець-Подільська міська "
               "багатопрофільна лікарня\" Кам''янець-Подільської міської ради')");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
    }
    void cleanupTestCase() {
        m_rows.reset();
        f.destroy();
    }

    void windowFits_data() {
        QTest::addColumn<Maker>("make");
        QTest::newRow("head salary list") << Maker([] { return std::make_unique<TFormDic_HeadSalary>(); });
        QTest::newRow("head salary editor") << Maker([this] {
            m_rows = std::make_unique<db::DataSet>(*f.db, f.data->pFIBTransaction1());
            m_rows->setSelectSql(FormDic_HeadSalary().baseSql);
            f.data->pFIBTransaction1().startIfNeeded();
            m_rows->open();
            return std::unique_ptr<QWidget>(
                std::make_unique<TFormDic_HeadSalaryEd>(FormDic_HeadSalary(), *m_rows, TEditorContext{}, nullptr));
        });
        QTest::newRow("minimum wage and tariff grid") << Maker([] { return std::make_unique<TFormDic_MinSalary>(); });
        for (int page = 0; page < 3; ++page)
            QTest::newRow(qPrintable(QStringLiteral("correction window, page %1").arg(page))) << Maker([this, page] {
                auto w = std::make_unique<TFDicCor_Tuning>(nullptr, f.db);
                if (auto* tabs = w->findChild<QTabWidget*>())
                    tabs->setCurrentIndex(page);
                return std::unique_ptr<QWidget>(std::move(w));
            });
        QTest::newRow("recoding picker, three levels")
            << Maker([this] { return std::make_unique<TRecodeRecordPicker>(*f.db, QStringLiteral("DIC_NAS_PUNKT"), QList<qint64>{}); });
    }
    void windowFits() {
        QFETCH(Maker, make);
        std::unique_ptr<QWidget> w = make();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
        const QStringList faults = test::WindowFitFaults(w.get()) + test::CodeColumnFaults(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

VC_TEST_RUNNER(TstDictionaryWindowSizes, test::RunOnLaptopScreen)

#include "tst_dictionary_windowsizes.moc"
