// The science tab: degrees, academic titles and academy memberships, each listing its own kind
// of rows; the save rules of each (a rank chosen, of the row's kind in the dictionary, an
// organisation named, the date not before the birth); new rows "діючий" and so kept in sight by
// the default status filter; rows without their dictionary entries listed; the list of academies
// over the organisation's name for an academy of Ukraine; the page's part heights kept and shared
// half and half when the page gets too low.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "personnel/cardtabs/ScienceTabs.h"
#include "personnel/cardtabs/ui/ScienceTabForms.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace vc;
using namespace vc::cardtabs;

Q_DECLARE_METATYPE(vc::cardtabs::TScienceKind)

class TstCardTabScience : public QObject {
    Q_OBJECT
    test::CardTabFixture f;

    std::unique_ptr<TScienceTabForm> openTab(TScienceKind kind) {
        auto tab = std::make_unique<TScienceTabForm>(kind);
        tab->SetWorkerDataSet(f.worker.get());
        tab->show();
        if (!QTest::qWaitForWindowExposed(tab.get()))
            return nullptr;
        return tab;
    }
    // The science page of worker 1 in a window of its own, `height` pixels high.
    static std::unique_ptr<QWidget> showPage(int height) {
        auto holder = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(holder.get());
        layout->setContentsMargins(0, 0, 0, 0);
        holder->resize(900, height);
        CreateSciencePage(TWorkerKey{{3, 1, 2, 10}, 1}, holder.get());
        holder->show();
        return holder;
    }
    static QStringList ids(TCardTabForm& tab) {
        QStringList out;
        const int i = tab.d_s().fieldIndex(QStringLiteral("REG_KADR_VCHEN_ID"));
        for (int r = 0; r < tab.d_s().recordCount(); ++r)
            out << tab.d_s().valueAt(r, i).toString();
        return out;
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("insert into dic_vchen_stup (dic_vchen_stup_id, nazva, tip_vchen) values (601, 'Кандидат медичних наук', 'науковий ступінь')"));
        f.exec(QStringLiteral("insert into dic_vchen_stup (dic_vchen_stup_id, nazva, tip_vchen) values (602, 'Доцент', 'вчене звання')"));
        f.exec(QStringLiteral("insert into dic_vchen_stup (dic_vchen_stup_id, nazva, tip_vchen) values (603, 'Член-кореспондент', 'звання в наукових організаціях')"));
        // Rows with the dictionary's "-" entry and without a field of science stay listed.
        f.exec(QStringLiteral("insert into reg_kadr_vchen (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_vchen_id, tip_vchen, dic_vchen_stup_id, status) values (3, 1, 2, 10, 1, 1, 'ступінь', 0, 'діючий')"));
        f.exec(QStringLiteral("insert into reg_kadr_vchen (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_vchen_id, tip_vchen, dic_vchen_stup_id, status) values (3, 1, 2, 10, 1, 2, 'звання', 602, 'недіючий')"));
        SetWorkingDateSource([] { return QDate(2024, 3, 15); });
    }
    void cleanupTestCase() {
        SetWorkingDateSource(nullptr);
        f.destroy();
    }

    void saveRules_data() {
        QTest::addColumn<TScienceKind>("kind");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("organisation"); // academies: the name typed; "" keeps the default
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("refusal");      // empty: saved
        const QDate ok(2010, 6, 1);
        const QDate beforeBirth(1975, 1, 1);
        QTest::newRow("degree without a rank") << TScienceKind::Degree << 0 << QString() << ok
                                               << QStringLiteral("Не заповнено поле \"Науковий ступінь\"");
        QTest::newRow("degree naming a title") << TScienceKind::Degree << 602 << QString() << ok
                                               << QStringLiteral("Значення \"Доцент\" не може бути выбране як \"Науковий ступінь\"");
        QTest::newRow("degree before the birth") << TScienceKind::Degree << 601 << QString() << beforeBirth << QStringLiteral("*");
        QTest::newRow("degree") << TScienceKind::Degree << 601 << QString() << ok << QString();
        QTest::newRow("title naming a degree") << TScienceKind::Title << 601 << QString() << ok
                                               << QStringLiteral("Значення \"Кандидат медичних наук\" не може бути выбране як \"Вчене звання\"");
        QTest::newRow("title") << TScienceKind::Title << 602 << QString() << ok << QString();
        QTest::newRow("academy without a rank") << TScienceKind::Academy << 0 << QString() << ok
                                                << QStringLiteral("Не заповнено поле \"Звання\"");
        QTest::newRow("academy without a name") << TScienceKind::Academy << 603 << QStringLiteral("  ") << ok
                                                << QStringLiteral("Не заповнено поле \"Назва організації\"");
        QTest::newRow("academy") << TScienceKind::Academy << 603 << QStringLiteral("Кам'янець-Подільське наукове товариство") << ok
                                 << QString();
    }
    void saveRules() {
        QFETCH(TScienceKind, kind);
        QFETCH(int, rank);
        QFETCH(QString, organisation);
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        test::MessageRecorder messages;
        auto tab = openTab(kind);
        QVERIFY(tab);
        const QString kindWord = ScienceRowKind(kind);
        const QString count = QStringLiteral("select count(*) from reg_kadr_vchen where tip_vchen = '") + kindWord + QStringLiteral("'");
        const QStringList before = f.rows(count);
        bool refused = false;
        test::OnNextEditor([&](TTableEditForm* ed) {
            if (rank)
                qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VCHEN_STUP_ID")))->setValue(rank);
            if (!organisation.isEmpty())
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("AKADEM_NAZVA_ORG")))->setText(organisation);
            qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DIPLOM_VID_DATE")))->setDate(date);
            refused = !ed->SaveRecord();
            if (refused)
                ed->reject();
        });
        tab->Action(QStringLiteral("NewZ"))->trigger();
        if (!refusal.isEmpty()) {
            QVERIFY(refused);
            QCOMPARE(f.rows(count), before);
            if (refusal != QStringLiteral("*"))
                QVERIFY2(messages.saw(refusal), qPrintable(messages.lastText()));
            return;
        }
        QVERIFY2(!refused, qPrintable(messages.lastText()));
        const QStringList saved = f.rows(
            QStringLiteral("select reg_kadr_vchen_id, dic_vchen_stup_id, status, diplom_ser, diplom_nom, coalesce(akadem_nazva_org, '') "
                           "from reg_kadr_vchen where tip_vchen = '") + kindWord +
            QStringLiteral("' and dic_vchen_stup_id = ") + QString::number(rank) + QStringLiteral(" order by reg_kadr_vchen_id desc"));
        QCOMPARE(f.rows(count).value(0).toInt(), before.value(0).toInt() + 1);
        QVERIFY(!saved.isEmpty());
        const QStringList cells = saved.first().split(QLatin1Char('|'));
        QCOMPARE(cells.mid(1, 4), (QStringList{QString::number(rank), QStringLiteral("діючий"), QStringLiteral("-"), QStringLiteral("0")}));
        QCOMPARE(cells.at(5), kind == TScienceKind::Academy ? organisation : QString());
        // Listed under the default status filter.
        QCOMPARE(tab->StatusBox()->currentData().toString(), QStringLiteral("діючий"));
        QVERIFY2(ids(*tab).contains(cells.first()), qPrintable(ids(*tab).join(QLatin1Char(','))));
    }

    // Each list holds its own kind; the status filter narrows it, the empty status lists all.
    void kindsAndStatusFilter() {
        auto degrees = openTab(TScienceKind::Degree);
        QVERIFY(degrees);
        QVERIFY(ids(*degrees).contains(QStringLiteral("1")));
        QVERIFY(!ids(*degrees).contains(QStringLiteral("2")));
        auto titles = openTab(TScienceKind::Title);
        QVERIFY(titles);
        QVERIFY(!ids(*titles).contains(QStringLiteral("2"))); // "недіючий"
        titles->StatusBox()->setCurrentIndex(titles->StatusBox()->findData(QStringLiteral("недіючий")));
        titles->ApplyFilter();
        QCOMPARE(ids(*titles), QStringList{QStringLiteral("2")});
        titles->StatusBox()->setCurrentIndex(0);
        titles->ApplyFilter();
        QVERIFY(ids(*titles).contains(QStringLiteral("2")));
        QVERIFY(!ids(*titles).contains(QStringLiteral("1")));
        // Cancel filter brings back "діючий".
        titles->CancelFilter();
        QCOMPARE(titles->StatusBox()->currentData().toString(), QStringLiteral("діючий"));
    }

    // A new academy membership starts with the working date and the national academy.
    void academyDefaults() {
        auto tab = openTab(TScienceKind::Academy);
        QVERIFY(tab);
        QDate shown;
        QString kindShown, nameShown;
        test::OnNextEditor([&](TTableEditForm* ed) {
            shown = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DIPLOM_VID_DATE")))->date();
            kindShown = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("AKADEM_VID_ORG")))->currentText();
            nameShown = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("AKADEM_NAZVA_ORG")))->text();
            ed->reject();
        });
        tab->Action(QStringLiteral("NewZ"))->trigger();
        QCOMPARE(shown, QDate(2024, 3, 15));
        QCOMPARE(kindShown, QStringLiteral("Академія наук України"));
        QCOMPARE(nameShown, QStringLiteral("Національна Академія наук"));
    }

    // The page's heights of the lower part (titles and academies) and of the academies are kept
    // with the layout: a page made again shows them as they were left.
    void storedPanelHeights() {
        const auto open = [] { return showPage(700); };
        int lowerLeft = 0, academiesLeft = 0;
        {
            auto holder = open();
            QVERIFY(QTest::qWaitForWindowExposed(holder.get()));
            auto* outer = holder->findChild<QSplitter*>(QStringLiteral("ScienceSplitter"));
            auto* lower = holder->findChild<QSplitter*>(QStringLiteral("ScienceLowerSplitter"));
            QVERIFY(outer && lower);
            QCOMPARE(holder->findChildren<TScienceTabForm*>().size(), 3);
            QList<int> sizes = outer->sizes();
            const int total = sizes.at(0) + sizes.at(1);
            outer->setSizes({total - total * 2 / 3, total * 2 / 3});
            QTRY_VERIFY(lower->sizes().at(0) + lower->sizes().at(1) > 0);
            sizes = lower->sizes();
            const int lowerTotal = sizes.at(0) + sizes.at(1);
            lower->setSizes({lowerTotal - lowerTotal / 3, lowerTotal / 3});
            lowerLeft = outer->sizes().at(1);
            academiesLeft = lower->sizes().at(1);
            QVERIFY(lowerLeft > total / 2);
            holder->close();
        }
        auto holder = open();
        QVERIFY(QTest::qWaitForWindowExposed(holder.get()));
        auto* outer = holder->findChild<QSplitter*>(QStringLiteral("ScienceSplitter"));
        auto* lower = holder->findChild<QSplitter*>(QStringLiteral("ScienceLowerSplitter"));
        QTRY_COMPARE(outer->sizes().at(1), lowerLeft);
        QTRY_COMPARE(lower->sizes().at(1), academiesLeft);
    }

    // The part that shares its height with another takes half of it (rounded toward zero) when
    // the other would get less than it needs and the margin; otherwise it keeps its height.
    void crowdedPanelHeight_data() {
        QTest::addColumn<int>("client");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("height");
        QTest::newRow("нижня панель: місця досить") << 700 << 400 << 180 << 15 << -1;
        QTest::newRow("нижня панель: рівно досить") << 595 << 400 << 180 << 15 << -1;
        QTest::newRow("нижня панель: бракує пікселя") << 594 << 400 << 180 << 15 << 297;
        QTest::newRow("академії: рівно досить") << 300 << 120 << 180 << 0 << -1;
        QTest::newRow("академії: бракує пікселя") << 299 << 120 << 180 << 0 << 149;
        QTest::newRow("академії вищі за все") << 251 << 260 << 0 << 0 << 125;
    }
    void crowdedPanelHeight() {
        QFETCH(int, client);
        QFETCH(int, panel);
        QFETCH(int, other);
        QFETCH(int, margin);
        QFETCH(int, height);
        QCOMPARE(CrowdedPanelHeight(client, panel, other, margin), height);
    }

    // Resizing the page: while the degrees' list keeps its titles, three rows and 15 pixels the
    // heights stay; a page made lower than that shares its height half and half between the
    // degrees and the lower part. Likewise the lower part made lower than the academies and what
    // the titles need is shared half and half between the titles and the academies.
    void lowPageSharesItsHeight() {
        auto holder = showPage(1100);
        QVERIFY(QTest::qWaitForWindowExposed(holder.get()));
        auto* outer = holder->findChild<QSplitter*>(QStringLiteral("ScienceSplitter"));
        auto* lower = holder->findChild<QSplitter*>(QStringLiteral("ScienceLowerSplitter"));
        const QList<TScienceTabForm*> tabs = holder->findChildren<TScienceTabForm*>();
        QVERIFY(outer && lower && tabs.size() == 3);
        const auto total = [](QSplitter* s) { return s->sizes().at(0) + s->sizes().at(1); };
        const auto listOf = [&tabs](TScienceKind kind) {
            for (TScienceTabForm* t : tabs)
                if (t->Kind() == kind)
                    return t->RxDBGrid1();
            return static_cast<QTableView*>(nullptr);
        };
        QTableView* degrees = listOf(TScienceKind::Degree);
        QTableView* titles = listOf(TScienceKind::Title);
        QTRY_VERIFY(total(outer) > 0 && total(lower) > 0 && degrees->height() > 0);

        // the degrees' part 40 pixels above what its list needs
        const int degreesFixed = outer->widget(0)->height() - degrees->height();
        const int roomy = degreesFixed + ListNeededHeight(degrees) + 15 + 40;
        outer->setSizes({roomy, total(outer) - roomy});
        QTRY_COMPARE(outer->sizes().at(0), roomy);
        const int lowerHigh = outer->sizes().at(1);
        holder->resize(900, holder->height() - 30); // still enough
        QTRY_COMPARE(outer->sizes().at(0), roomy - 30);
        for (int i = 0; i < 3; ++i) // the resize handled
            QCoreApplication::processEvents();
        QCOMPARE(outer->sizes().at(1), lowerHigh);
        holder->resize(900, holder->height() - 30); // 20 pixels short
        QTRY_COMPARE(outer->sizes().at(1), total(outer) / 2);

        // the titles' part 40 pixels above what its list needs, then the lower part 80 lower
        QTRY_VERIFY(titles->height() > 0);
        const int titlesFixed = lower->widget(0)->height() - titles->height();
        const int titlesRoomy = titlesFixed + ListNeededHeight(titles) + 40;
        lower->setSizes({titlesRoomy, total(lower) - titlesRoomy});
        QTRY_COMPARE(lower->sizes().at(0), titlesRoomy);
        const int academies = lower->sizes().at(1);
        QVERIFY(academies > titlesRoomy);
        const int outerTotal = total(outer);
        outer->setSizes({outerTotal - outer->sizes().at(1) + 80, outer->sizes().at(1) - 80});
        QTRY_COMPARE(lower->sizes().at(1), total(lower) / 2);
        QVERIFY(total(lower) / 2 < academies);
    }

    // The organisation's name of a membership: for an academy of Ukraine picked from the list over
    // the name box or typed into it (an emptied name is the national academy again when the kind
    // comes back); for another kind typed into the box, the list hidden.
    void academyNameBox_data() {
        QTest::addColumn<QStringList>("kinds");   // chosen in turn
        QTest::addColumn<bool>("emptiedFirst");   // the name emptied before the kinds are chosen
        QTest::addColumn<int>("academy");         // the list's entry picked, -1 none
        QTest::addColumn<QString>("typed");       // typed into the box shown
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<QString>("stored");
        const QString ukrainian = QStringLiteral("Академія наук України");
        QTest::newRow("picked") << QStringList{ukrainian} << false << 1 << QString() << true
                                << QStringLiteral("Академія медичних наук");
        QTest::newRow("typed into the list") << QStringList{ukrainian} << false << -1
                                             << QStringLiteral("Академія наук Кам'янця-Подільського") << true
                                             << QStringLiteral("Академія наук Кам'янця-Подільського");
        QTest::newRow("organisation") << QStringList{QStringLiteral("наукова організація")} << false << -1
                                      << QStringLiteral("Кам'янецьке наукове товариство") << false
                                      << QStringLiteral("Кам'янецьке наукове товариство");
        QTest::newRow("emptied, the kind back") << QStringList{QStringLiteral("Академія наук іноземна"), ukrainian} << true
                                                << -1 << QString() << true << QStringLiteral("Національна Академія наук");
        QTest::newRow("foreign keeps the name") << QStringList{QStringLiteral("Академія наук іноземна")} << false << -1
                                                << QString() << false << QStringLiteral("Національна Академія наук");
    }
    void academyNameBox() {
        QFETCH(QStringList, kinds);
        QFETCH(bool, emptiedFirst);
        QFETCH(int, academy);
        QFETCH(QString, typed);
        QFETCH(bool, listShown);
        QFETCH(QString, stored);
        test::MessageRecorder messages;
        auto tab = openTab(TScienceKind::Academy);
        QVERIFY(tab);
        bool saved = false, shown = !listShown;
        test::OnNextEditor([&](TTableEditForm* ed) {
            auto* kind = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("AKADEM_VID_ORG")));
            auto* name = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("AKADEM_NAZVA_ORG")));
            auto* list = ed->findChild<QComboBox*>(QStringLiteral("ComboBoxAcademies"));
            if (!kind || !name || !list) {
                ed->reject();
                return;
            }
            if (emptiedFirst)
                list->setEditText(QString());
            for (const QString& k : kinds)
                kind->setCurrentIndex(kind->findText(k));
            shown = list->isVisibleTo(ed);
            if (academy >= 0)
                list->setCurrentIndex(academy);
            if (!typed.isEmpty()) {
                QLineEdit* box = shown ? list->lineEdit() : name;
                box->selectAll();
                box->insert(typed); // as typed (the test's keys are Latin only)
            }
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VCHEN_STUP_ID")))->setValue(603);
            saved = ed->SaveRecord();
            if (!saved)
                ed->reject();
        });
        tab->Action(QStringLiteral("NewZ"))->trigger();
        QVERIFY2(saved, qPrintable(messages.lastText()));
        QCOMPARE(shown, listShown);
        QCOMPARE(f.rows(QStringLiteral("select first 1 akadem_nazva_org from reg_kadr_vchen where tip_vchen = "
                                       "'звання в наукових організаціях' order by reg_kadr_vchen_id desc")),
                 QStringList{stored});
    }
};

VC_TEST_MAIN(TstCardTabScience)
#include "tst_cardtab_science.moc"
