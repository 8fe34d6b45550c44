// The order register ("Накази" of the main menu) on the demo database: the group and order under
// the cursor when it was closed come back at the next opening; a click on a grid's title sorts
// the list and a second click reverses it, the cursor staying on its order; "По всіх наказах"
// with a typed surname narrows the groups and orders to those with a matching item; "Змінити
// установу" lists the orders of the institution chosen in the institution register.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/state/RegisterState.h"
#include "institutions/ustan/UstanRegister.h"
#include "core/files/IniFile.h"
#include "orders/print/OrderDocument.h"
#include "orders/ui/OrderForm.h"
#include "shell/settingsui/PrgTuning.h"
#include "shell/settingsui/PrgTuningData.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTreeView>
#include <QTest>

using namespace vc;

namespace {

QVariantMap institutionParams(const TInstitutionKey& k) {
    return {{"r", k.Region}, {"g", k.Group}, {"t", k.Territory}, {"u", k.Institution}};
}
const char* const kOf = " dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u";

void clickTitle(QTableWidget* grid, int column) {
    QHeaderView* h = grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
}

QStringList column(QTableWidget* grid, int c) {
    QStringList v;
    for (int r = 0; r < grid->rowCount(); ++r)
        v << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return v;
}

} // namespace

class TstOrderRegisterE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    void withRegister(const std::function<void(orders::TOrderForm*)>& whileOpen) {
        apptest::WithMenuWindow(*m_program, QStringLiteral("N88z"), whileOpen);
    }
    static void clearFilters(orders::TOrderForm* reg) {
        QAction* clear = apptest::ReachAction(reg, QStringLiteral("FilterClearButtonZ"));
        QVERIFY(clear);
        clear->trigger();
    }

private slots:

    // Closed on the last order of the last group that has several, opened again on it; then
    // closed on the first group, opened on that.
    void lastGroupAndOrderKept() {
        TInstitutionKey inst;
        int group = 0, order = 0, firstGroup = 0;
        withRegister([&](orders::TOrderForm* reg) {
            inst = reg->Institution();
            clearFilters(reg);
            const auto rows = apptest::Rows(database(),
                                            QStringLiteral("select dic_gr_nakaz_id, max(reg_nakaz_id) from reg_nakaz where") + kOf +
                                                " group by dic_gr_nakaz_id having count(*) > 1 order by 1 desc",
                                            institutionParams(inst));
            QVERIFY2(!rows.isEmpty(), "the demo institution has a group with several orders");
            group = rows.first()[0].toInt();
            order = rows.first()[1].toInt();
            QVERIFY(reg->LocateGroup(group));
            QVERIFY(reg->LocateOrder(order));
            QVERIFY(reg->RegistryGrid()->currentRow() > 0 || reg->OrdersGrid()->currentRow() > 0);
        });
        withRegister([&](orders::TOrderForm* reg) {
            QCOMPARE(reg->CurrentGroup(), group);
            QCOMPARE(reg->CurrentOrder(), order);
            reg->RegistryGrid()->setCurrentCell(0, 0);
            firstGroup = reg->CurrentGroup();
        });
        withRegister([&](orders::TOrderForm* reg) { QCOMPARE(reg->CurrentGroup(), firstGroup); });
    }

    // Title clicks: ascending, then descending; the current order stays under the cursor and its
    // items stay listed.
    void titleClickSorts() {
        withRegister([&](orders::TOrderForm* reg) {
            clearFilters(reg);
            const auto rows = apptest::Rows(database(),
                                            QStringLiteral("select dic_gr_nakaz_id from reg_nakaz where") + kOf +
                                                " group by dic_gr_nakaz_id having count(distinct nakaz_date) > 2 order by count(*) desc",
                                            institutionParams(reg->Institution()));
            QVERIFY2(!rows.isEmpty(), "the demo institution has a group with orders of several dates");
            QVERIFY(reg->LocateGroup(rows.first()[0].toInt()));
            QTableWidget* orders = reg->OrdersGrid();
            QVERIFY(orders->rowCount() > 2);
            orders->setCurrentCell(1, 0);
            const int current = reg->CurrentOrder();
            const int items = reg->ItemsGrid()->rowCount();
            const auto dates = [&] {
                QList<QDate> d;
                for (const QString& s : column(orders, 1))
                    d << QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
                return d;
            };
            clickTitle(orders, 1);
            QList<QDate> d = dates();
            QVERIFY(std::is_sorted(d.begin(), d.end()));
            QVERIFY(d.first() < d.last());
            QCOMPARE(reg->CurrentOrder(), current);
            QCOMPARE(reg->ItemsGrid()->rowCount(), items);
            clickTitle(orders, 1);
            d = dates();
            QVERIFY(std::is_sorted(d.rbegin(), d.rend()));
            QVERIFY(d.first() > d.last());
            QCOMPARE(reg->CurrentOrder(), current);
            // The groups by name, by the Ukrainian alphabet.
            clickTitle(reg->RegistryGrid(), 1);
            const QStringList names = column(reg->RegistryGrid(), 1);
            QVERIFY(names.size() > 1);
            QLocale uk(QLocale::Ukrainian);
            for (int i = 1; i < names.size(); ++i)
                QVERIFY2(uk.toLower(names[i - 1]).localeAwareCompare(uk.toLower(names[i])) <= 0,
                         qPrintable(names[i - 1] + " / " + names[i]));
            // Back to the order of the numbers.
            clickTitle(reg->RegistryGrid(), 0);
            const QStringList ids = column(reg->RegistryGrid(), 0);
            for (int i = 1; i < ids.size(); ++i)
                QVERIFY(ids[i - 1].toInt() < ids[i].toInt());
        });
    }

    // A surname stem typed with "По всіх наказах" ticked: only the groups and orders with an item
    // that names the worker; unticked, every group again.
    void allOrdersNarrowByItemText() {
        withRegister([&](orders::TOrderForm* reg) {
            clearFilters(reg);
            const TInstitutionKey inst = reg->Institution();
            const auto workers = apptest::Rows(database(),
                                               "select first 1 k.prizvische from reg_kadr_pd k join reg_kadr_rabota r on "
                                               "(r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = "
                                               "k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id) "
                                               "where k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u "
                                               "and r.reg_nakaz_id is not null order by k.reg_kadr_pd_id",
                                               institutionParams(inst));
            QVERIFY2(!workers.isEmpty(), "a demo worker hired by an order");
            const QString stem = workers.first()[0].toString().trimmed().left(5);
            QMap<int, QSet<int>> expected; // group -> orders
            for (const QVariantList& r :
                 apptest::Rows(database(),
                               QStringLiteral("select dic_gr_nakaz_id, reg_nakaz_id, txt_punkt from reg_nakaz_txt_p where") + kOf +
                                   " and merged_p_id is null",
                               institutionParams(inst)))
                if (r[2].toString().contains(stem, Qt::CaseInsensitive))
                    expected[r[0].toInt()].insert(r[1].toInt());
            QVERIFY(!expected.isEmpty());
            const int allGroups = reg->RegistryGrid()->rowCount();
            QVERIFY(allGroups > expected.size());

            auto* all = apptest::Find<QCheckBox>(reg, "AllOrdersCheck");
            QVERIFY(all);
            QCOMPARE(all->text(), QStringLiteral("По всіх наказах"));
            all->click();
            QCOMPARE(reg->RegistryGrid()->rowCount(), allGroups); // nothing typed: nothing narrowed
            apptest::Find<QLineEdit>(reg, "LastNameEdit")->setText(QLatin1Char('%') + stem + QLatin1Char('%'));
            QSet<int> groups;
            for (const QString& s : column(reg->RegistryGrid(), 0))
                groups.insert(s.toInt());
            QCOMPARE(groups, QSet<int>(expected.keyBegin(), expected.keyEnd()));
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                QVERIFY(reg->LocateGroup(it.key()));
                QSet<int> listed;
                for (int r = 0; r < reg->OrdersGrid()->rowCount(); ++r) {
                    reg->OrdersGrid()->setCurrentCell(r, 0);
                    listed.insert(reg->CurrentOrder());
                    QVERIFY(reg->ItemsGrid()->rowCount() > 0);
                }
                QCOMPARE(listed, it.value());
            }
            all->click();
            QCOMPARE(reg->RegistryGrid()->rowCount(), allGroups);
            apptest::Find<QLineEdit>(reg, "LastNameEdit")->clear();
        });
    }

    // Nothing saved yet: "З наказом ознайомлені" of the settings window ("Налаштування програми")
    // shows the value the printed order goes by; saved unticked, both go by that.
    void acquaintedDefaultAsTheSettingsWindowShows() {
        const QString section = QString::fromLatin1(settingsui::kNakazSection);
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.deleteKey(section, QStringLiteral("SignBox"));
        }
        const auto shown = [&] {
            bool ticked = false, ran = false;
            [&] {
                QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                    auto* tuning = qobject_cast<TPrgTuning*>(w);
                    QVERIFY(tuning);
                    auto* sign = apptest::Find<QCheckBox>(tuning, "SignBox");
                    QVERIFY(sign);
                    QCOMPARE(sign->text(), QStringLiteral("З наказом ознайомлені"));
                    ticked = sign->isChecked();
                    ran = true;
                    tuning->reject();
                }), qPrintable(m_program->Errors().join('\n')));
            }();
            return ran ? int(ticked) : -1;
        };
        QCOMPARE(shown(), int(orders::TOrderPrintSettings::Read().signBox));
        QCOMPARE(shown(), 1);
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.writeString(section, QStringLiteral("SignBox"), QStringLiteral("0"));
        }
        QCOMPARE(shown(), 0);
        QVERIFY(!orders::TOrderPrintSettings::Read().signBox);
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.deleteKey(section, QStringLiteral("SignBox"));
        }
    }

    // "Змінити установу" from the window's menu: cancelled, nothing changes; another institution
    // chosen, its orders are listed and its name is in the caption.
    void institutionChanged() {
        withRegister([&](orders::TOrderForm* reg) {
            clearFilters(reg);
            const TInstitutionKey first = reg->Institution();
            const auto others = apptest::Rows(database(),
                                              "select n.dic_oblast_id, n.gruppa, n.territoriy, n.nom_ustan, n.dic_gr_nakaz_id, count(*), "
                                              "u.povna_nazva from reg_nakaz n join reg_ustan u on (u.dic_oblast_id = n.dic_oblast_id and "
                                              "u.gruppa = n.gruppa and u.territoriy = n.territoriy and u.nom_ustan = n.nom_ustan) "
                                              "group by 1, 2, 3, 4, 5, 7 order by 6 desc");
            const QVariantList* pick = nullptr;
            for (const QVariantList& r : others)
                if (TInstitutionKey{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()} != first) {
                    pick = &r;
                    break;
                }
            QVERIFY2(pick, "a second demo institution with orders");
            const TInstitutionKey second{(*pick)[0].toInt(), (*pick)[1].toInt(), (*pick)[2].toInt(), (*pick)[3].toInt()};
            const int group = (*pick)[4].toInt();

            QAction* change = apptest::ReachCommand(reg, {QStringLiteral("Правка"), QStringLiteral("Медичний заклад"),
                                                          QStringLiteral("Змінити установу")});
            QVERIFY(change);
            QVERIFY(apptest::WithNextWindow([&] { change->trigger(); }, [&](QWidget* w) {
                auto* picker = qobject_cast<ustan::TFormReg_Ustan*>(w);
                QVERIFY(picker);
                picker->reject();
            }));
            QCOMPARE(reg->Institution(), first);

            QVERIFY(apptest::WithNextWindow([&] { change->trigger(); }, [&](QWidget* w) {
                auto* picker = qobject_cast<ustan::TFormReg_Ustan*>(w);
                QVERIFY(picker);
                // As a click on the institution's node does.
                picker->SelectInstitution(second);
                picker->SelectNode(picker->TreeView1()->currentIndex());
                picker->Select();
            }));
            QCOMPARE(reg->Institution(), second);
            QVERIFY(reg->windowTitle().contains((*pick)[6].toString().trimmed()));
            QVERIFY(reg->LocateGroup(group));
            QCOMPARE(reg->OrdersGrid()->rowCount(), (*pick)[5].toInt());
            // The orders listed are that institution's: each of them is found there.
            for (int r = 0; r < reg->OrdersGrid()->rowCount(); ++r) {
                reg->OrdersGrid()->setCurrentCell(r, 0);
                QVariantMap p = institutionParams(second);
                p.insert("gr", group);
                p.insert("o", reg->CurrentOrder());
                QCOMPARE(apptest::Scalar(database(),
                                         QStringLiteral("select count(*) from reg_nakaz where") + kOf +
                                             " and dic_gr_nakaz_id = :gr and reg_nakaz_id = :o",
                                         p)
                             .toInt(),
                         1);
            }
        });
    }
};

#include "tst_orderregister_e2e.moc"
VC_TEST_MAIN(TstOrderRegisterE2E)
