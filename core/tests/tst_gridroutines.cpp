#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/GridRules.h"
#include "core/rules/RunWhileWaiting.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/TestWaitWindow.h"
#include "core/settings/Settings.h"
#include "core/tests/support/DataModuleTest.h"
#include "core/tests/support/TestDatabase.h"
#include "core/ui/ControlRoutines.h"
#include "core/ui/GridRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

using namespace vc;
using db::SortField;

Q_DECLARE_METATYPE(QList<vc::db::SortField>)

namespace {

// Records what the shared wait helpers do with the window, the number of gauges too.
struct FakeWaitWindow : test::CountingWaitWindow {
    int count = 1;
    void setProgressCount(int c) override { count = c; }
};

QStringList names(const QList<SortField>& fields) {
    QStringList out;
    for (const SortField& f : fields)
        out << f.field.toLower() + (f.ascending ? QString() : QStringLiteral(" desc"));
    return out;
}

} // namespace

class TstGridRoutines : public test::DataModuleTest {
    Q_OBJECT

    FakeWaitWindow m_wait;

    std::unique_ptr<db::DataSet> dataSet(const QString& sql) {
        auto ds = std::make_unique<db::DataSet>(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
        ds->setSelectSql(sql);
        ds->open();
        return ds;
    }
    static QStringList column(db::DataSet& ds, const QString& field) {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << (ds.isNull(field) ? QStringLiteral("null") : ds.asString(field));
        return out;
    }

private slots:
    void initTestCase() {
        SetWaitWindow(&m_wait);
        QVERIFY(attachDataModule());
        // a region whose name holds an apostrophe, with groups and territories
        exec(QStringLiteral("insert into dic_oblast (dic_oblast_id, nazva) values (90, 'Кам''янець-Подільська')"));
        exec(QStringLiteral("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (90, 1, 'Обласні')"));
        exec(QStringLiteral("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (90, 2, 'Міські')"));
        exec(QStringLiteral("insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) "
                            "values (90, 1, 1, 'м. Кам''янець-Подільський')"));
        exec(QStringLiteral("insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) "
                            "values (90, 2, 1, 'Дунаївці')"));
        for (int i = 10; i <= 11; ++i)
            exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values "
                                "(3, 1, 2, %1, 'Лікарня %1')")
                     .arg(i));
        const char* subdivisions[][4] = {{"11", "1", "001", "Терапія"},   {"10", "2", "002", "Аптека"},
                                         {"10", "1", "001", "Хірургія"}, {"10", "3", "001.001", "Бокс"},
                                         {"11", "2", "002", "Акушерство"}};
        for (const auto& s : subdivisions)
            exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
                                "prioritet, nazva) values (3, 1, 2, %1, %2, '%3', '%4')")
                     .arg(QLatin1String(s[0]), QLatin1String(s[1]), QLatin1String(s[2]), QString::fromUtf8(s[3])));
    }
    void cleanupTestCase() {
        SetWaitWindow(nullptr);
        SetMessageHandler({});
        SetGridExportHandler({});
        m_data.reset();
        TSettings::Destroy();
    }
    void init() {
        m_messages.clear();
        m_wait = FakeWaitWindow();
    }

    // ---- colours

    void stripeColours_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("1") << 1 << QColor(213, 228, 245);
        QTest::newRow("2") << 2 << QColor(233, 239, 245);
        QTest::newRow("5") << 5 << QColor(255, 255, 240);
        QTest::newRow("8") << 8 << QColor(255, 240, 240);
        QTest::newRow("9") << 9 << QColor(213, 228, 245);
    }
    void stripeColours() {
        QFETCH(int, index);
        QFETCH(QColor, colour);
        QCOMPARE(GetGridStripeColor(index), colour);
    }

    void cellColours() {
        TGridCellState s;
        s.stripeRows = true;
        s.hasRows = true;
        s.rowNumber = 2;
        s.stripeIndex = 0;
        QVERIFY(!GridCellColors(s).background); // index 0: no stripes
        s.stripeIndex = 3;
        QCOMPARE(GridCellColors(s).background, std::optional<QColor>(QColor(240, 240, 255)));
        s.rowNumber = 3;
        QVERIFY(!GridCellColors(s).background); // odd rows stay plain
        s.markCurrentRow = true;
        s.isCurrentRow = true;
        QCOMPARE(GridCellColors(s).background, std::optional<QColor>(GridCurrentRowColor()));
        QCOMPARE(GridCellColors(s).text, std::optional<QColor>(QColor(Qt::black)));
        s.selected = true;
        s.gridFocused = true;
        QVERIFY(GridCellColors(s).highlight);
        s.gridFocused = false;
        QCOMPARE(GridCellColors(s).background, std::optional<QColor>(GridCurrentRowColor()));
    }

    void stripeIndexFromTheSettings() {
        QCOMPARE(LoadGridStripeIndex(), 7); // the default
        TSettings::GetInstance()->SetValue(TIniSetting::isGridColor, 0);
        QCOMPARE(LoadGridStripeIndex(), 0);
        QCOMPARE(GridStripeIndex(), 0);
        SetGridStripeIndex(4);
        QCOMPARE(GridStripeIndex(), 4);
    }

    // ---- the wait window helpers

    void waitWindowTags() {
        ShowWaitWindow(3);
        QVERIFY(m_wait.showing);
        QCOMPARE(m_wait.shownTag, 3);
        QCOMPARE(m_wait.count, 0);
        ShowWaitWindow(3); // already showing for that caller
        QCOMPARE(m_wait.shows, 1);
        HideWaitWindow(5); // another caller's: left alone
        QVERIFY(m_wait.showing);
        HideWaitWindow(3);
        QVERIFY(!m_wait.showing);
        QCOMPARE(m_wait.shownTag, 0);
        QCOMPARE(m_wait.count, 1);
        ShowWaitWindow(7);
        HideWaitWindow(0); // 0 closes whoever showed it
        QVERIFY(!m_wait.showing);
    }

    // A step of longer work (an archive during the maintenance, a copy during a backup, a report's
    // export, a sort) holds the window through the shared scope or helpers and never closes a
    // window it did not open: the window stays up, with the tag of the work that opened it, until
    // that work ends; a step run alone opens and closes it itself.
    void aStepLeavesTheWindowItDidNotOpen_data() {
        QTest::addColumn<int>("outerTag"); // -1: no longer work
        QTest::addColumn<int>("step");     // 0 a scope, 1 a pair of the helpers, 2 a run on a thread
        QTest::addColumn<int>("stepTag");
        QTest::newRow("scope 0 in the work of caller 11") << 11 << 0 << 0;
        QTest::newRow("scope 0 in a scope 0") << 0 << 0 << 0;
        QTest::newRow("scope 12 in a scope 12") << 12 << 0 << 12;
        QTest::newRow("scope 12 in the work of caller 11") << 11 << 0 << 12;
        QTest::newRow("helpers of caller 42 in the work of caller 11") << 11 << 1 << 42;
        QTest::newRow("run on a thread in the work of caller 11") << 11 << 2 << 0;
        QTest::newRow("run on a thread in a scope 0") << 0 << 2 << 0;
        QTest::newRow("scope alone") << -1 << 0 << 12;
        QTest::newRow("run on a thread alone") << -1 << 2 << 0;
    }
    void aStepLeavesTheWindowItDidNotOpen() {
        QFETCH(int, outerTag);
        QFETCH(int, step);
        QFETCH(int, stepTag);
        m_wait = FakeWaitWindow();
        std::optional<WaitWindowScope> work;
        if (outerTag >= 0)
            work.emplace(quint8(outerTag));
        const bool showingBefore = m_wait.showing;
        bool shownDuringStep = false;
        switch (step) {
        case 0: {
            WaitWindowScope s{quint8(stepTag)};
            QCOMPARE(s.opened(), !showingBefore);
            shownDuringStep = m_wait.showing;
            break;
        }
        case 1:
            ShowWaitWindow(quint8(stepTag));
            shownDuringStep = m_wait.showing;
            HideWaitWindow(quint8(stepTag));
            break;
        default:
            RunWhileWaiting(QStringLiteral("Видалення застарілих записів"), 2, [&](const std::function<void(int)>& progress) {
                progress(1);
                progress(2);
            });
            shownDuringStep = m_wait.shows > 0;
            break;
        }
        QVERIFY(shownDuringStep);
        if (outerTag < 0) {
            QVERIFY(!m_wait.showing);
            QCOMPARE(m_wait.shows, 1);
            QCOMPARE(m_wait.closes, 1);
            return;
        }
        QVERIFY(m_wait.showing);
        QCOMPARE(m_wait.shownTag, outerTag);
        QCOMPARE(m_wait.shows, 1);
        QCOMPARE(m_wait.closes, 0);
        work.reset();
        QVERIFY(!m_wait.showing);
        QCOMPARE(m_wait.closes, 1);
    }

    // ---- sorting

    void sortLists_data() {
        QTest::addColumn<int>("routine");
        QTest::addColumn<QList<SortField>>("user");
        QTest::addColumn<QStringList>("result");
        const QStringList key{QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"), QStringLiteral("territoriy"),
                              QStringLiteral("nom_ustan")};
        QTest::newRow("staff PRIORITET1") << 0 << QList<SortField>{{QStringLiteral("PRIORITET1"), true}}
                                          << key + QStringList{QStringLiteral("prioritet1"), QStringLiteral("prioritet"),
                                                               QStringLiteral("nazva")};
        QTest::newRow("staff PRIORITET desc")
            << 0 << QList<SortField>{{QStringLiteral("PRIORITET"), false}}
            << QStringList{"dic_oblast_id desc", "gruppa desc", "territoriy desc", "nom_ustan desc", "prioritet desc",
                           "prioritet1 desc", "nazva1 desc"};
        QTest::newRow("staff NAZVA1") << 0 << QList<SortField>{{QStringLiteral("NAZVA1"), true}}
                                      << QStringList{"nazva1", "prioritet", "nazva"};
        QTest::newRow("staff NAZVA") << 0 << QList<SortField>{{QStringLiteral("nazva"), true}}
                                     << QStringList{"nazva", "prioritet1", "nazva1"};
        QTest::newRow("staff other") << 0 << QList<SortField>{{QStringLiteral("STAVKA"), false}}
                                     << QStringList{"stavka desc", "nazva desc"};
        QTest::newRow("workers TAB_NOM") << 1 << QList<SortField>{{QStringLiteral("TAB_NOM"), true}}
                                         << QStringList{"tab_nom1", "tab_nom"};
        QTest::newRow("workers KATEG_NAZVA")
            << 1 << QList<SortField>{{QStringLiteral("KATEG_NAZVA"), false}}
            << QStringList{"kateg_prioritet desc", "kateg_dic_kateg_id desc", "kateg_nazva desc"};
        QTest::newRow("workers OBRAZ_NAZVA_INSTITUT")
            << 1 << QList<SortField>{{QStringLiteral("OBRAZ_NAZVA_INSTITUT"), true}}
            << QStringList{"obraz_nazva_institut", "obraz_med_not", "riven_riven_base"};
        QTest::newRow("workers IMYA") << 1 << QList<SortField>{{QStringLiteral("IMYA"), true}}
                                      << QStringList{"imya", "prizvische", "pobatkovi", "narodg_date"};
        QTest::newRow("workers other") << 1 << QList<SortField>{{QStringLiteral("FIO"), true}} << QStringList{"fio"};
        QTest::newRow("institutions GRUPPA") << 2 << QList<SortField>{{QStringLiteral("GRUPPA"), true}}
                                             << QStringList{"gruppa", "territoriy", "nom_ustan", "povna_nazva"};
        QTest::newRow("institutions NAZVA_OBL")
            << 2 << QList<SortField>{{QStringLiteral("NAZVA_OBL"), true}}
            << QStringList{"nazva_obl", "gruppa", "territoriy", "nom_ustan", "povna_nazva"};
        QTest::newRow("institutions other") << 2 << QList<SortField>{{QStringLiteral("EDRPOU"), true}}
                                            << QStringList{"edrpou", "povna_nazva"};
        QTest::newRow("subdivisions by name") << 3 << QList<SortField>{{QStringLiteral("nazva"), true}}
                                              << key + QStringList{"prioritet", "dic_podrazd_id", "nazva"};
        QTest::newRow("subdivisions with PRIORITET")
            << 3 << QList<SortField>{{QStringLiteral("NOM_USTAN"), true}, {QStringLiteral("PRIORITET"), false}}
            << QStringList{"nom_ustan", "prioritet desc", "nazva"};
    }
    void sortLists() {
        QFETCH(int, routine);
        QFETCH(QList<SortField>, user);
        QFETCH(QStringList, result);
        QList<SortField> got;
        switch (routine) {
        case 0:
            got = StaffScheduleSortFields(user);
            break;
        case 1:
            got = WorkerListSortFields(user);
            break;
        case 2:
            got = InstitutionSortFields(user);
            break;
        default:
            got = SubdivisionSortFields(user);
            break;
        }
        QCOMPARE(names(got), result);
    }

    void subdivisionsSortedByName() {
        auto ds = dataSet(QStringLiteral("select * from dic_podrazd where dic_oblast_id = 3 order by nazva"));
        SortSubdivisionsOnFields(*ds, {{QStringLiteral("nazva"), true}});
        // institutions first, then the tree order
        QCOMPARE(column(*ds, QStringLiteral("nazva")),
                 (QStringList{"Хірургія", "Бокс", "Аптека", "Терапія", "Акушерство"}));
        QCOMPARE(m_wait.shows, 1);
        QCOMPARE(m_wait.closes, 1);
    }

    void nullsComeLastInBothDirections() {
        auto ds = dataSet(QStringLiteral("select 1 id, cast('б' as varchar(10)) nazva from rdb$database union all "
                                         "select 2, null from rdb$database union all "
                                         "select 3, 'а' from rdb$database union all "
                                         "select 4, 'Б' from rdb$database"));
        SortDataSetOnFields(*ds, {{QStringLiteral("nazva"), true}, {QStringLiteral("no_such_field"), true}});
        QCOMPARE(column(*ds, QStringLiteral("nazva")), (QStringList{"а", "б", "Б", "null"}));
        SortDataSetOnFields(*ds, {{QStringLiteral("nazva"), false}});
        QCOMPARE(column(*ds, QStringLiteral("nazva")), (QStringList{"Б", "б", "а", "null"}));

        const db::FieldInfo& f = ds->field(QStringLiteral("nazva"));
        QCOMPARE(CompareDataSetValues(f, QStringLiteral("а"), QVariant()), -1);
        QCOMPARE(CompareDataSetValues(f, QVariant(), QStringLiteral("а")), 1);
        QCOMPARE(CompareDataSetValues(f, QVariant(), QVariant()), 0);
        QVERIFY(CompareDataSetValues(f, QStringLiteral("б"), QStringLiteral("Б")) != 0); // case-sensitive
        QCOMPARE(CompareDataSetValues(f, QStringLiteral("є"), QStringLiteral("ж")), -1); // Ukrainian order
    }

    void sameTitleTwice() {
        auto ds = dataSet(QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where nom_ustan = 10"));
        int last = -1;
        bool ascending = false;
        SortGridByColumn(last, 1, ascending, QStringLiteral("nazva"), *ds);
        QVERIFY(ascending);
        QCOMPARE(last, 1);
        QCOMPARE(column(*ds, QStringLiteral("nazva")), (QStringList{"Аптека", "Бокс", "Хірургія"}));
        SortGridByColumn(last, 1, ascending, QStringLiteral("nazva"), *ds);
        QVERIFY(!ascending);
        QCOMPARE(column(*ds, QStringLiteral("nazva")), (QStringList{"Хірургія", "Бокс", "Аптека"}));
        SortGridByColumn(last, 0, ascending, QStringLiteral("dic_podrazd_id"), *ds);
        QVERIFY(ascending);
        QCOMPARE(column(*ds, QStringLiteral("dic_podrazd_id")), (QStringList{"1", "2", "3"}));
        QCOMPARE(m_wait.shows, 3);
        // a longer piece of work that shows the wait window keeps it
        ShowWaitWindow(9);
        SortGridByColumn(last, 1, ascending, QStringLiteral("nazva"), *ds);
        QVERIFY(m_wait.showing);
        QCOMPARE(m_wait.shownTag, 9);
        HideWaitWindow(9);
    }

    // ---- combo boxes

    void comboFromAQuery() {
        QComboBox combo;
        combo.addItems({QStringLiteral("старе")});
        FillComboBox(&combo, QStringLiteral("select nazva from dic_gruppa where dic_oblast_id = -5"),
                     QStringLiteral("nazva"), true);
        QCOMPARE(combo.count(), 1); // nothing found: the items stay
        FillComboBox(&combo, QStringLiteral("select nazva from dic_gruppa where dic_oblast_id = :r order by nazva"),
                     QStringLiteral("nazva"), true, {{QStringLiteral("r"), 90}});
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(0), QString());
        QCOMPARE(combo.itemText(1), QStringLiteral("Міські"));
    }

    void groupNamesOfARegionWithAnApostrophe() {
        QComboBox combo;
        combo.setEditable(true);
        combo.setEditText(QStringLiteral("Обласні"));
        FillGroupNameCombo(QStringLiteral("Кам'янець-Подільська"), &combo);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(2), QStringLiteral("Обласні"));
        QCOMPARE(combo.currentText(), QStringLiteral("Обласні")); // kept: it is among the items
        QCOMPARE(GetComboListedText(&combo), QStringLiteral("Обласні"));
        combo.setEditText(QStringLiteral("Інша"));
        QCOMPARE(GetComboListedText(&combo), QString());
        FillGroupNameCombo(QStringLiteral("Кам'янець-Подільська"), &combo);
        QCOMPARE(combo.currentText(), QString());
        // all groups for an empty region
        FillGroupNameCombo(QString(), &combo);
        QVERIFY(combo.findText(QStringLiteral("Обласні")) > 0);
    }

    void territoryNames() {
        QComboBox combo;
        FillTerritoryNameCombo(QStringLiteral("Кам'янець-Подільська"), QString(), &combo);
        QCOMPARE(combo.count(), 3);
        FillTerritoryNameCombo(QStringLiteral("Кам'янець-Подільська"), QStringLiteral("Обласні"), &combo);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("м. Кам'янець-Подільський"));
        FillTerritoryNameCombo(QString(), QStringLiteral("Міські"), &combo);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("Дунаївці"));
    }

    // ---- controls

    void caretPositions() {
        QLineEdit edit(QStringLiteral("Мар'яна"));
        SetEditSelStart(3, &edit);
        QCOMPARE(GetEditSelStart(&edit), 3);
        QSpinBox spin;
        spin.setRange(0, 99999);
        spin.setValue(12345);
        SetEditSelStart(2, &spin);
        QCOMPARE(GetEditSelStart(&spin), 2);
        QComboBox editable;
        editable.setEditable(true);
        editable.setEditText(QStringLiteral("Київ"));
        SetEditSelStart(1, &editable);
        QCOMPARE(GetEditSelStart(&editable), 1);
        QComboBox plain;
        plain.addItem(QStringLiteral("Київ"));
        SetEditSelStart(1, &plain);
        QCOMPARE(GetEditSelStart(&plain), 0);
        QLabel label;
        QCOMPARE(GetEditSelStart(&label), 0);
    }

    void focusOnlyWhereItCanGo() {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* first = new QLineEdit(&form);
        auto* disabled = new QLineEdit(&form);
        auto* panel = new QWidget(&form);
        auto* inHiddenPanel = new QLineEdit(panel);
        layout->addWidget(first);
        layout->addWidget(disabled);
        layout->addWidget(panel);
        disabled->setEnabled(false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        TrySetFocus(disabled);
        panel->hide();
        TrySetFocus(inHiddenPanel);
        TrySetFocus(nullptr);
        QCOMPARE(QApplication::focusWidget(), first);
    }

    void maskedField() {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* salary = new QLineEdit(QStringLiteral("12 000"), &form);
        salary->setObjectName(QStringLiteral("eSalary"));
        auto* kind = new QComboBox(&form);
        layout->addWidget(salary);
        layout->addWidget(kind);
        QLineEdit* mask = ShowAccessRestricted(salary);
        QVERIFY(mask);
        QCOMPARE(mask->text(), QStringLiteral("Доступ обмежено"));
        QVERIFY(!mask->isEnabled());
        QVERIFY(salary->isHidden());
        QCOMPARE(mask->parentWidget(), &form);
        QCOMPARE(layout->indexOf(mask), 0);
        QVERIFY(!ShowAccessRestricted(kind));
        QVERIFY(!kind->isEnabled());
    }

    void frameOverSheet() {
        QWidget sheet, frame;
        sheet.setGeometry(10, 20, 300, 200);
        PlaceFrameOverSheet(&frame, &sheet, 5, -3);
        QCOMPARE(frame.geometry(), QRect(15, 17, 300, 200));
        PlaceFrameOverSheet(nullptr, &sheet, 0, 0);
    }

    void copyBetweenForms() {
        QWidget source, target;
        auto make = [](QWidget* form, bool filled) {
            auto* spin = new QSpinBox(form);
            spin->setObjectName(QStringLiteral("seRate"));
            spin->setRange(0, 100);
            auto* combo = new QComboBox(form);
            combo->setObjectName(QStringLiteral("cbKind"));
            auto* edit = new QLineEdit(form);
            edit->setObjectName(QStringLiteral("eName"));
            auto* date = new QDateEdit(form);
            date->setObjectName(QStringLiteral("deFrom"));
            auto* other = new QLineEdit(form);
            other->setObjectName(QStringLiteral("eOnlyHere"));
            if (filled) {
                spin->setValue(42);
                combo->addItems({QStringLiteral("основна"), QStringLiteral("сумісництво")});
                combo->setCurrentIndex(1);
                combo->setEnabled(false);
                edit->setText(QStringLiteral("Кам'янська"));
                date->setDate(QDate(2024, 2, 29));
            }
        };
        make(&source, true);
        make(&target, false);
        CopySpinEditValues(&source, &target);
        CopyComboBoxStates(&source, &target);
        CopyEditTexts(&source, &target);
        CopyDateEditTexts(&source, &target);
        QCOMPARE(target.findChild<QSpinBox*>(QStringLiteral("seRate"))->value(), 42);
        auto* combo = target.findChild<QComboBox*>(QStringLiteral("cbKind"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("сумісництво"));
        QVERIFY(!combo->isEnabled());
        QCOMPARE(target.findChild<QLineEdit*>(QStringLiteral("eName"))->text(), QStringLiteral("Кам'янська"));
        QCOMPARE(target.findChild<QDateEdit*>(QStringLiteral("deFrom"))->date(), QDate(2024, 2, 29));
    }

    // ---- grids

    void gridColumnsAndWidths() {
        auto ds = dataSet(QStringLiteral("select dic_podrazd_id, prioritet, case when dic_podrazd_id = 1 then "
                                         "lpad('', 200, 'Ш') else nazva end nazva from dic_podrazd where nom_ustan = 10 "
                                         "order by dic_podrazd_id"));
        db::DataSetModel model(ds.get());
        QTableView grid;
        grid.setModel(&model);
        grid.resize(400, 300);
        QCOMPARE(GetColumnIndex(&grid, QStringLiteral("NAZVA")), 2);
        QCOMPARE(GetColumnIndex(&grid, QStringLiteral("missing")), 0);
        QCOMPARE(FindColumnByField(&grid, QStringLiteral("Prioritet")), 1);
        QCOMPARE(FindColumnByField(&grid, QStringLiteral("missing")), -1);
        QCOMPARE(FindColumnByField(nullptr, QStringLiteral("nazva")), -1);
        FitColumnWidths(&grid);
        // the long name is cut to half the grid, with the cell's text margins beside it
        QVERIFY2(grid.columnWidth(2) >= 400 / 2 + 6 && grid.columnWidth(2) <= 400 / 2 + 12, qPrintable(QString::number(grid.columnWidth(2))));
        QVERIFY(grid.columnWidth(0) < 400 / 2);
        QVERIFY(grid.columnWidth(0) >= grid.fontMetrics().horizontalAdvance(QStringLiteral("DIC_PODRAZD_ID")));
        grid.setCurrentIndex(model.index(0, 1));
        grid.setColumnWidth(1, 3);
        FitCurrentColumnWidth(&grid);
        QVERIFY(grid.columnWidth(1) > 3);
    }

    // A column of codes holds its longest code as rows come, after a fit to the texts and over a
    // width set narrower; a column wider than its codes keeps its width, and a column of names
    // and numbers is left as it is.
    void codesSeenWhole() {
        const auto whole = [](const QTableView& grid, int row, int column) {
            const QModelIndex index = grid.model()->index(row, column);
            const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
            return grid.fontMetrics().horizontalAdvance(index.data().toString()) + 2 * margin <= grid.visualRect(index).width();
        };
        // what counts as a code
        for (const char* code : {"7", "930450001", "2221.2", "01.07.2024", "05-11", "12/3"})
            QVERIFY2(IsCodeText(QString::fromLatin1(code)), code);
        for (const QString& text : {QString(), QStringLiteral("12."), QStringLiteral(".5"), QStringLiteral("1..2"),
                                    QStringLiteral("-5"), QStringLiteral("Р-12"), QStringLiteral("1 200"), QString(21, u'1')})
            QVERIFY2(!IsCodeText(text), qPrintable(text));
        QTableView grid;
        QStandardItemModel model(0, 3);
        model.appendRow({new QStandardItem(QStringLiteral("7")), new QStandardItem(QStringLiteral("12")),
                         new QStandardItem(QStringLiteral("15"))});
        grid.setModel(&model);
        grid.resize(900, 300);
        for (int c = 0; c < 3; ++c)
            grid.setColumnWidth(c, 4);
        grid.setColumnWidth(2, 300);
        const int given = grid.columnWidth(1);
        KeepCodesWholeInEveryList();
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTRY_VERIFY(whole(grid, 0, 0));
        // rows read later: the longest code of the installation's own (prefix and four digits)
        model.appendRow({new QStandardItem(QStringLiteral("930450001")), new QStandardItem(QStringLiteral("Хірургія")),
                         new QStandardItem(QStringLiteral("2221.2"))});
        QTRY_VERIFY(whole(grid, 1, 0));
        QCOMPARE(grid.columnWidth(2), 300);
        QCOMPARE(grid.columnWidth(1), given); // names and numbers: the width given stays
        // a dotted code in a column of its own, after the user's fit to the texts
        grid.setColumnWidth(2, 4);
        FitColumnWidths(&grid);
        for (int r = 0; r < 2; ++r) {
            QVERIFY(whole(grid, r, 0));
            QVERIFY(whole(grid, r, 2));
        }
        // another model set in the view: its codes too
        QStandardItemModel other(0, 1);
        other.appendRow(new QStandardItem(QStringLiteral("1234567890123")));
        grid.setModel(&other);
        grid.setColumnWidth(0, 4);
        QTRY_VERIFY(whole(grid, 0, 0));
    }

    void cellPainterStripesEvenRows() {
        auto ds = dataSet(QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where nom_ustan = 10 "
                                         "order by dic_podrazd_id"));
        db::DataSetModel model(ds.get());
        QTableView grid;
        grid.setModel(&model);
        SetGridStripeIndex(2);
        TGridCellDelegate* painter = DrawGridCell(&grid, true, true);
        QCOMPARE(grid.itemDelegate(), painter);
        ds->setRecNo(3);
        QStyleOptionViewItem base;
        base.initFrom(&grid);
        QCOMPARE(painter->cellOption(base, model.index(1, 0)).backgroundBrush.color(), QColor(233, 239, 245));
        QCOMPARE(painter->cellOption(base, model.index(0, 0)).backgroundBrush.style(), Qt::NoBrush);
        QCOMPARE(painter->cellOption(base, model.index(2, 1)).backgroundBrush.color(), GridCurrentRowColor());
    }

    void printExportsTheVisibleColumnsInGridOrder() {
        auto ds = dataSet(QStringLiteral("select dic_podrazd_id, prioritet, nazva, nom_ustan from dic_podrazd "
                                         "where nom_ustan = 10 order by dic_podrazd_id"));
        db::DataSetModel model(ds.get());
        QTableView grid;
        grid.setModel(&model);
        grid.setColumnHidden(1, true);                  // prioritet hidden
        grid.horizontalHeader()->moveSection(2, 0);     // nazva shown first
        ds->setRecNo(2);
        TGridExportRequest seen;
        int rowDuringExport = 0;
        bool controlsHeld = false;
        SetGridExportHandler([&](const TGridExportRequest& r) {
            seen = r;
            rowDuringExport = r.dataSet->recNo();
            controlsHeld = r.dataSet->controlsDisabled();
            return true;
        });
        QVERIFY(ExportGridToOffice(ds.get(), &grid, 17));
        QCOMPARE(seen.fields, (QStringList{"NAZVA", "DIC_PODRAZD_ID", "NOM_USTAN"}));
        QCOMPARE(seen.reportNumber, 17);
        QCOMPARE(seen.sheetName, QStringLiteral("Звіт"));
        QCOMPARE(rowDuringExport, 1); // from the first row
        QVERIFY(controlsHeld);
        QCOMPARE(ds->recNo(), 2); // back on the row the user was on
        QVERIFY(!ds->controlsDisabled());
        QVERIFY(ExportDbGridToOffice(&grid));
        QCOMPARE(seen.reportNumber, 0);
    }

    void printWithoutAnOfficeLayerSaysSo() {
        SetGridExportHandler({});
        auto ds = dataSet(QStringLiteral("select nazva from dic_podrazd where nom_ustan = 10"));
        db::DataSetModel model(ds.get());
        QTableView grid;
        grid.setModel(&model);
        ds->setRecNo(3);
        QVERIFY(!ExportGridToOffice(ds.get(), &grid, 1));
        QCOMPARE(m_messages, QStringList{GridExportUnavailableMessage()});
        QCOMPARE(ds->recNo(), 3);
        m_messages.clear();
        auto empty = dataSet(QStringLiteral("select nazva from dic_podrazd where nom_ustan = -1"));
        QVERIFY(!ExportGridToOfficeKeepPlace(empty.get(), &grid, 1));
        QVERIFY(m_messages.isEmpty());
    }
};

VC_TEST_MAIN(TstGridRoutines)
#include "tst_gridroutines.moc"
