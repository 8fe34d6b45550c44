// The dictionary windows with rules and controls of their own on a 1366x768 screen: each lies on
// the screen, opens at least at the size its contents ask for (up to the screen) and no visible
// widget lies outside it. Sizes are compared with each other and with the screen only.
#include "core/db/DataSet.h"
#include "dictionaries/tests/DictFixture.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "dictionaries/ui/HeadSalaryWindow.h"
#include "dictionaries/ui/MinSalaryWindow.h"
#include "dictionaries/ui/RecodePicker.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vc;
using namespace vc::dictionaries;

namespace {

using Maker = std::function<std::unique_ptr<QWidget>()>;

bool insideScrolledContent(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w))
            return true;
    }
    return false;
}

} // namespace

class TstDictionaryWindowSizes : public QObject {
    Q_OBJECT
    test::DictFixture f;
    std::unique_ptr<db::DataSet> m_rows;

    void checkFits(QWidget* w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QRect screen = w->screen()->availableGeometry();
        QVERIFY2(screen.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("window %1 x %2 at %3, %4").arg(w->width()).arg(w->height()).arg(w->x()).arg(w->y())));
        const int border = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        QSize frame = w->frameGeometry().size() - w->size();
        if (frame.isEmpty())
            frame = QSize(2 * border, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) + 2 * border);
        const QSize wanted = w->sizeHint().boundedTo(screen.size() - frame);
        QVERIFY2(w->width() >= wanted.width() && w->height() >= wanted.height(),
                 qPrintable(QStringLiteral("opened %1 x %2, contents ask %3 x %4")
                                .arg(w->width()).arg(w->height()).arg(wanted.width()).arg(wanted.height())));
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->isWindow() || !c->isVisibleTo(w) || insideScrolledContent(c, w))
                continue;
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            QVERIFY2(w->rect().contains(r), qPrintable(QString::fromLatin1(c->metaObject()->className()) + u' ' +
                                                       c->objectName() + QStringLiteral(" lies outside the window")));
        }
    }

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
        checkFits(w.get());
    }
};

// The tests run on an offscreen screen of 1366x768.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + config));
    QApplication app(argc, argv);
    TstDictionaryWindowSizes t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dictionary_windowsizes.moc"
