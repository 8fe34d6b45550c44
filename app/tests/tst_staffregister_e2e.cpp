// The staff-schedule register through the program's own start-up on the demo database: opened
// from the main menu ("Штатний розпис"), its four lists following each other, every filter of the
// filter pane against an independent select, a subdivision whose name has an apostrophe, the
// workers' modes, the filter dialog, picking a row for a post with its presets, a drill-down onto
// a row, and a workers list that cannot be read told to the user.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "app/tests/support/StaffRegister.h"
#include "core/data/SqlText.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/mainwindow/MainWindow.h"
#include "staff/ui/FFilterPodrazd.h"
#include "staff/ui/FormReg_Shtat.h"
#include "staff/ui/StaffRowPicker.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTimer>
#include <QTest>

using namespace vc;
using namespace vc::staff;

namespace {

using apptest::Rows;

QStringList column(db::DataSet& ds, const QStringList& fields)
{
    QStringList out;
    for (int r = 0; ds.isOpen() && r < ds.recordCount(); ++r) {
        QStringList parts;
        for (const QString& f : fields)
            parts << ds.valueAt(r, ds.fieldIndex(f)).toString().trimmed();
        out << parts.join(QLatin1Char('/'));
    }
    return out;
}

QStringList joined(const QList<QVariantList>& rs)
{
    QStringList out;
    for (const QVariantList& r : rs) {
        QStringList parts;
        for (const QVariant& v : r)
            parts << v.toString().trimmed();
        out << parts.join(QLatin1Char('/'));
    }
    return out;
}

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

const QStringList kRowKey{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                          QStringLiteral("NOM_USTAN"), QStringLiteral("REG_SHTAT_ID")};

// The staff rows of an independent select: every join spelled out here, prefixes compared with
// "starting with".
const QString kRowsFrom = QStringLiteral(
    "select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.reg_shtat_id from reg_shtat s "
    "join dic_podrazd p on (p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa and p.territoriy = s.territoriy "
    "and p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = s.dic_podrazd_id) "
    "join reg_ustan u on (u.dic_oblast_id = s.dic_oblast_id and u.gruppa = s.gruppa and u.territoriy = s.territoriy "
    "and u.nom_ustan = s.nom_ustan) "
    "left join dic_dolgnost d on (d.k4_prof = s.k4_prof) left join dic_spec sp on (sp.dic_spec_id = s.dic_spec_id) "
    "left join dic_tip_prac tp on (tp.dic_tip_prac_id = s.dic_tip_prac_id) "
    "left join dic_tip_podrazd tip on (tip.dic_tip_podrazd_id = p.dic_tip_podrazd_id) ");
const QString kActive =
    QStringLiteral("(coalesce(s.stavka, 0) + coalesce(s.stavka_zan, 0) + coalesce(s.stavka_svob, 0) + coalesce(s.stavka_fiz, 0) + coalesce(s.stavka_zan_dek, 0)) > 0");

// A filter case: what it types into the register and the rows it must leave.
struct FilterCase {
    const char* name;
    const char* valueSql;  // the value typed, read from the data ("" for none)
    const char* condition; // on the independent select; ":v" the value
    bool active;           // the default row kind "діючі рядки" holds as well
    std::function<void(TFormReg_Shtat*, const QString& value)> set;
};

template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

std::function<void(TFormReg_Shtat*, const QString&)> typeInto(const char* name)
{
    return [name](TFormReg_Shtat* reg, const QString& v) { child<QLineEdit>(reg, name)->setText(v); };
}
std::function<void(TFormReg_Shtat*, const QString&)> chooseIn(const char* name)
{
    return [name](TFormReg_Shtat* reg, const QString& v) {
        auto* c = child<QComboBox>(reg, name);
        if (c->isEditable())
            c->setEditText(v);
        else
            c->setCurrentIndex(c->findText(v));
    };
}
std::function<void(TFormReg_Shtat*, const QString&)> itemOf(const char* name, int index)
{
    return [name, index](TFormReg_Shtat* reg, const QString&) { child<QComboBox>(reg, name)->setCurrentIndex(index); };
}

const QList<FilterCase>& filterCases()
{
    static const QList<FilterCase> cases{
        {"row numbers", "", "s.prioritet between 2 and 4", true,
         [](TFormReg_Shtat* reg, const QString&) {
             child<QSpinBox>(reg, "RxSpinEdit1")->setValue(2);
             child<QSpinBox>(reg, "RxSpinEdit2")->setValue(4);
         }},
        {"classifier post", "select first 1 substring(d.nazva from 1 for 6) from reg_shtat s join dic_dolgnost d on "
                            "(d.k4_prof = s.k4_prof) where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and "
                            "s.nom_ustan = :u order by s.reg_shtat_id desc",
         "d.nazva starting with :v", true, typeInto("Edit3")},
        {"post in the schedule", "select first 1 substring(s.nazva from 1 for 5) from reg_shtat s where s.dic_oblast_id = :r "
                                 "and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u order by s.reg_shtat_id",
         "s.nazva starting with :v", true, typeInto("Edit1")},
        {"speciality", "select first 1 sp.nazva from reg_shtat s join dic_spec sp on (sp.dic_spec_id = s.dic_spec_id) "
                       "where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u",
         "sp.nazva starting with :v", true, typeInto("Edit4")},
        {"personnel type", "select first 1 tp.nazva from reg_shtat s join dic_tip_prac tp on (tp.dic_tip_prac_id = "
                           "s.dic_tip_prac_id) where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and "
                           "s.nom_ustan = :u order by s.reg_shtat_id desc",
         "tp.nazva starting with :v", true, chooseIn("ComboBox5")},
        {"medical staff type", "select first 1 m.nazva from reg_shtat s join dic_med_prac m on (m.dic_med_prac_id = "
                               "s.dic_med_prac_id) where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and "
                               "s.nom_ustan = :u order by s.reg_shtat_id desc",
         "s.dic_med_prac_id = (select dic_med_prac_id from dic_med_prac where nazva = :v)", true, chooseIn("ComboBox3")},
        {"subdivision box", "select first 1 p.nazva from dic_podrazd p where p.dic_oblast_id = :r and p.gruppa = :g and "
                            "p.territoriy = :t and p.nom_ustan = :u order by p.prioritet desc",
         "p.nazva = :v", true, chooseIn("ComboBox2")},
        {"managing staff", "", "s.k_sklad starting with 'керівник'", true,
         [](TFormReg_Shtat* reg, const QString&) { child<QComboBox>(reg, "ComboBox_16")->setCurrentIndex(2); }},
        {"row financing", "", "s.shtat_bud_hoz starting with 'бюджет'", true,
         [](TFormReg_Shtat* reg, const QString&) { child<QComboBox>(reg, "ComboBox_17")->setCurrentIndex(1); }},
        {"tariff grades", "", "(s.dic_tarif_id between 10 and 14 or s.dic_tarif_id is null)", true,
         [](TFormReg_Shtat* reg, const QString&) {
             child<QSpinBox>(reg, "RxSpinEdit3")->setValue(10);
             child<QSpinBox>(reg, "RxSpinEdit4")->setValue(14);
         }},
        {"kind: no rates", "", "(coalesce(s.stavka, 0) + coalesce(s.stavka_zan, 0) + coalesce(s.stavka_svob, 0) + coalesce(s.stavka_fiz, 0) + coalesce(s.stavka_zan_dek, 0)) = 0", false,
         itemOf("ComboBox1", 1)},
        {"kind: changed", "", "exists (select 1 from reg_shtat_zam z where z.shtat_dic_oblast_id = s.dic_oblast_id and "
                              "z.shtat_gruppa = s.gruppa and z.shtat_territoriy = s.territoriy and z.shtat_nom_ustan = "
                              "s.nom_ustan and z.reg_shtat_id = s.reg_shtat_id)",
         false, itemOf("ComboBox1", 2)},
        {"kind: all", "", "1 = 1", false, itemOf("ComboBox1", 3)},
        {"kind: free rates", "", "s.stavka_svob > 0", false, itemOf("ComboBox1", 4)},
        {"kind: temporarily free", "", "s.stavka_zan_dek > 0", false, itemOf("ComboBox1", 5)},
        {"kind: interns", "", "exists (select 1 from reg_kadr_rabota r where r.intern_dic_oblast_id = s.dic_oblast_id and "
                              "r.intern_gruppa = s.gruppa and r.intern_territoriy = s.territoriy and r.intern_nom_ustan = "
                              "s.nom_ustan and r.intern_reg_shtat_id = s.reg_shtat_id and r.stan_zapisi <> '2')",
         false, itemOf("ComboBox1", 6)},
        {"subdivision number", "select first 1 p.prioritet from dic_podrazd p where p.dic_oblast_id = :r and p.gruppa = :g "
                               "and p.territoriy = :t and p.nom_ustan = :u order by p.prioritet desc",
         "p.prioritet starting with :v", true,
         [](TFormReg_Shtat* reg, const QString& v) { child<QLineEdit>(reg, "Edit2")->setText(PriorityToDisplay(v)); }},
        {"subdivision name", "select first 1 substring(p.nazva from 1 for 4) from dic_podrazd p where p.dic_oblast_id = :r "
                             "and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u order by p.prioritet",
         "p.nazva starting with :v", true, typeInto("Edit5")},
        {"inpatient", "", "p.st_pol starting with '0'", true, itemOf("ComboBox4", 1)},
        {"outpatient", "", "p.st_pol starting with '1'", true, itemOf("ComboBox4", 2)},
        {"\"-\" subdivisions", "", "p.st_pol starting with '2'", true, itemOf("ComboBox4", 4)},
        {"budget subdivisions", "", "p.bud_hoz starting with '0'", true, itemOf("ComboBox6", 1)},
        {"subdivision type", "select first 1 tip.nazva from dic_podrazd p join dic_tip_podrazd tip on "
                             "(tip.dic_tip_podrazd_id = p.dic_tip_podrazd_id) where p.dic_oblast_id = :r and p.gruppa = :g "
                             "and p.territoriy = :t and p.nom_ustan = :u order by p.prioritet desc",
         "tip.nazva starting with :v", true, chooseIn("ComboBox7")},
    };
    return cases;
}

} // namespace

class TstStaffRegisterE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;
    int m_zeroRow = 0; // a row of m_inst without rates

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap inst() const
    {
        return apptest::InstitutionKeyParams(m_inst);
    }
    static QString ofInst(const char* alias)
    {
        return QStringLiteral("%1.dic_oblast_id = :r and %1.gruppa = :g and %1.territoriy = :t and %1.nom_ustan = :u")
            .arg(QLatin1String(alias));
    }

    // Runs `body` on the register opened from the main menu.
    void withRegister(const std::function<void(TFormReg_Shtat*)>& body)
    {
        QAction* menu = m_program->MainForm().Action(QStringLiteral("N14z"));
        QVERIFY(menu);
        QVERIFY(menu->isEnabled());
        apptest::WithMenuWindow(*m_program, QStringLiteral("N14z"), body);
    }
    // The register on the institution's subdivisions ("По закладах"); with `everyRow`, every kind
    // of staff row listed.
    void showInstitution(TFormReg_Shtat* reg, bool everyRow = false) { apptest::ShowStaffRowsOf(reg, m_inst, everyRow); }

    QStringList independentRows(const QString& condition, const QVariantMap& params)
    {
        return joined(Rows(database(), kRowsFrom + QStringLiteral(" where ") + ofInst("s") + QStringLiteral(" and (") +
                                           condition + QStringLiteral(")"),
                           params));
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram(80));
        // The first institution of the demo; one of its rows without rates, one named in a
        // change statement, and a subdivision whose name has an apostrophe.
        const auto first = Rows(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan "
                                                           "from reg_ustan order by dic_oblast_id, gruppa, territoriy, nom_ustan"));
        QVERIFY(!first.isEmpty());
        m_inst = {first[0][0].toInt(), first[0][1].toInt(), first[0][2].toInt(), first[0][3].toInt()};
        const QVariantMap p = inst();
        const int lastRow =
            apptest::Scalar(database(), QStringLiteral("select max(reg_shtat_id) from reg_shtat s where ") + ofInst("s"), p).toInt();
        QVERIFY(lastRow > 2);
        m_zeroRow = lastRow;
        QVariantMap row = p;
        row.insert(QStringLiteral("s"), lastRow);
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka = 0, stavka_zan = 0, stavka_svob = 0, "
                                                 "stavka_fiz = 0, stavka_zan_dek = 0 where dic_oblast_id = :r and gruppa = :g "
                                                 "and territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"),
                      row);
        // a row with its total rates but its occupied counts not made yet (a new or copied row):
        // listed among the rows with rates
        row.insert(QStringLiteral("s"), lastRow - 1);
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka = 1, stavka_zan = null, stavka_svob = null, "
                                                 "stavka_fiz = null, stavka_zan_dek = null where dic_oblast_id = :r and gruppa = :g "
                                                 "and territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"),
                      row);
        apptest::Exec(database(), QStringLiteral("insert into reg_shtat_zam_n (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                 "reg_shtat_zam_n_id, dokum_nom, dokum_date_on) values (:r, :g, :t, :u, 9001, 1, "
                                                 "'2024-05-01')"),
                      p);
        row.insert(QStringLiteral("s"), 1);
        apptest::Exec(database(), QStringLiteral("insert into reg_shtat_zam (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                 "reg_shtat_zam_n_id, reg_shtat_zam_id, reg_shtat_id, shtat_dic_oblast_id, "
                                                 "shtat_gruppa, shtat_territoriy, shtat_nom_ustan, stavka, zam_date_on) values "
                                                 "(:r, :g, :t, :u, 9001, 1, :s, :r, :g, :t, :u, 0.5, '2024-05-01')"),
                      row);
        apptest::Exec(database(),
                      QStringLiteral("update dic_podrazd set nazva = 'Кабінет довір''я' where dic_oblast_id = :r and gruppa = :g "
                                     "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = (select max(p.dic_podrazd_id) "
                                     "from dic_podrazd p where ") +
                          ofInst("p") + QStringLiteral(")"),
                      p);
        RegisterState::instance().CurrentInstitution = m_inst;
    }

    // From the main menu on a demo institution: the subdivisions of the institution, the rows of
    // the current subdivision with their totals, the workers on the current row; moving in one
    // list moves the lists after it.
    void fourListsFollowEachOther()
    {
        withRegister([&](TFormReg_Shtat* reg) {
            QVERIFY(reg->width() <= 1366 && reg->height() <= 768);
            reg->ChooseInstitutions(m_inst.Region, m_inst.Group, m_inst.Territory, m_inst.Institution);
            QCOMPARE(reg->SubdivisionMode(), TSubdivisionMode::BySubdivision);
            db::DataSet& subs = reg->SubdivisionDataSet();
            QCOMPARE(column(subs, {QStringLiteral("DIC_PODRAZD_ID")}),
                     joined(Rows(database(), QStringLiteral("select dic_podrazd_id from dic_podrazd p where ") + ofInst("p") +
                                                 QStringLiteral(" order by prioritet, dic_podrazd_id"),
                                 inst())));
            QVERIFY(subs.recordCount() >= 2);
            for (int s = 0; s < 2; ++s) {
                subs.setCurrentRow(s);
                QVariantMap p = inst();
                p.insert(QStringLiteral("d"), subs.value(QStringLiteral("DIC_PODRAZD_ID")));
                const QStringList expected = independentRows(kActive + QStringLiteral(" and s.dic_podrazd_id = :d"), p);
                QVERIFY(!expected.isEmpty());
                QCOMPARE(sorted(column(reg->StaffDataSet(), kRowKey)), sorted(expected));
                // the totals of the same rows, every one of the seven, against the sums the engine
                // writes as text (so that a number lost on its way through QVariant cannot pass as 0)
                const auto totals =
                    Rows(database(),
                         QStringLiteral("select cast(count(*) as varchar(20)), cast(coalesce(sum(s.stavka), 0) as varchar(40)), "
                                        "cast(coalesce(sum(s.stavka_zan), 0) as varchar(40)), "
                                        "cast(coalesce(sum(s.stavka_svob), 0) as varchar(40)), "
                                        "cast(coalesce(sum(s.stavka_fiz), 0) as varchar(40)), "
                                        "cast(coalesce(sum(s.stavka_zan_sum), 0) as varchar(40)), "
                                        "cast(coalesce(sum(s.stavka_zan_dek), 0) as varchar(40)) from reg_shtat s where ") +
                             ofInst("s") + QStringLiteral(" and s.dic_podrazd_id = :d and ") + QString(kActive),
                         p);
                const QStringList shown = reg->Totals();
                QCOMPARE(shown.size(), 7);
                for (int i = 0; i < 7; ++i) {
                    bool okShown = false, okSum = false;
                    const db::Decimal a = db::Decimal::fromString(shown[i], &okShown);
                    const db::Decimal b = db::Decimal::fromString(totals[0][i].toString(), &okSum);
                    QVERIFY2(okShown && okSum, qPrintable(shown[i] + QStringLiteral(" / ") + totals[0][i].toString()));
                    QVERIFY2(a == b.rescaled(2), qPrintable(QStringLiteral("total %1: shown %2, sum %3")
                                                                .arg(i)
                                                                .arg(shown[i], totals[0][i].toString())));
                }
                // the demo's rows have rates: the sums compared are not all zero
                QVERIFY2(db::Decimal::fromString(totals[0][1].toString()) > db::Decimal(0, 0), "no rates in the subdivision");
                // each row's workers: the live posts on it in their own institution
                db::DataSet& staffRows = reg->StaffDataSet();
                for (int r = 0; r < std::min(3, staffRows.recordCount()); ++r) {
                    staffRows.setCurrentRow(r);
                    QVariantMap w = inst();
                    w.insert(QStringLiteral("s"), staffRows.value(QStringLiteral("REG_SHTAT_ID")));
                    QCOMPARE(sorted(column(reg->WorkerDataSet(), {QStringLiteral("REG_KADR_RABOTA_ID")})),
                             sorted(joined(Rows(database(),
                                                QStringLiteral("select reg_kadr_rabota_id from reg_kadr_rabota r where "
                                                               "r.org_dic_oblast_id = :r and r.org_gruppa = :g and "
                                                               "r.org_territoriy = :t and r.org_nom_ustan = :u and "
                                                               "r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t "
                                                               "and r.nom_ustan = :u and r.reg_shtat_id = :s and "
                                                               "r.stan_zapisi <> '2'"),
                                                w))));
                }
            }
            QVERIFY(reg->WorkersError().isEmpty());
            // another institution of the tree: its own subdivisions and rows
            const auto other = Rows(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan "
                                                               "from reg_ustan u where not (") +
                                                    ofInst("u") + QStringLiteral(")"),
                                    inst());
            QVERIFY(!other.isEmpty());
            const QVariantMap o{{QStringLiteral("r"), other[0][0]}, {QStringLiteral("g"), other[0][1]},
                                {QStringLiteral("t"), other[0][2]}, {QStringLiteral("u"), other[0][3]}};
            reg->ChooseInstitutions(other[0][0].toInt(), other[0][1].toInt(), other[0][2].toInt(), other[0][3].toInt());
            QCOMPARE(column(subs, {QStringLiteral("DIC_PODRAZD_ID")}),
                     joined(Rows(database(), QStringLiteral("select dic_podrazd_id from dic_podrazd p where ") + ofInst("p") +
                                                 QStringLiteral(" order by prioritet, dic_podrazd_id"),
                                 o)));
            QCOMPARE(reg->StaffDataSet().value(QStringLiteral("NOM_USTAN")).toInt(), other[0][3].toInt());
            QCOMPARE(RegisterState::instance().CurrentInstitution.Institution, other[0][3].toInt());
            // the caption names the institution chosen
            const QString otherName = apptest::Scalar(database(), QStringLiteral("select povna_nazva from reg_ustan u where ") +
                                                                      ofInst("u"),
                                                      o)
                                          .toString()
                                          .trimmed();
            QVERIFY2(reg->windowTitle().contains(otherName), qPrintable(reg->windowTitle()));
        });
        // the register opens again on the institution it was closed on
        withRegister([&](TFormReg_Shtat* reg) {
            QVERIFY(RegisterState::instance().CurrentInstitution.Institution != m_inst.Institution ||
                    RegisterState::instance().CurrentInstitution.Region != m_inst.Region);
            TStaffKey row;
            QVERIFY(reg->CurrentRow(&row));
            QCOMPARE(row.Institution, RegisterState::instance().CurrentInstitution);
        });
    }

    // "Вид" - "Автоматичне поновлення шт. розпису": on, a move in the institution tree shows the
    // node's staff rows at once; off, the move only makes the institution current and the lists
    // stay until Enter in the tree.
    void automaticRefreshOfTheTree()
    {
        const auto other = Rows(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan "
                                                           "from reg_ustan u where not (") +
                                                ofInst("u") + QStringLiteral(")"),
                                inst());
        QVERIFY(!other.isEmpty());
        const TInstitutionKey otherKey{other[0][0].toInt(), other[0][1].toInt(), other[0][2].toInt(), other[0][3].toInt()};
        const auto nodeOf = [](QTreeWidget* tree, const TInstitutionKey& k) -> QTreeWidgetItem* {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const QVariantList d = (*it)->data(0, Qt::UserRole).toList();
                if (d.size() == 4 && d[0].toInt() == k.Region && d[1].toInt() == k.Group && d[2].toInt() == k.Territory &&
                    d[3].toInt() == k.Institution)
                    return *it;
            }
            return nullptr;
        };
        withRegister([&](TFormReg_Shtat* reg) {
            auto* bar = child<QMenuBar>(reg, "ActionMainMenuBar1");
            QAction* autoRefresh = apptest::ActionNamed(bar, QStringLiteral("N34"));
            if (!autoRefresh)
                for (QMenu* m : bar->findChildren<QMenu*>())
                    for (QAction* a : m->actions())
                        if (a->objectName() == QLatin1String("N34"))
                            autoRefresh = a;
            QVERIFY(autoRefresh);
            QCOMPARE(QString(autoRefresh->text()).remove(u'&'), QStringLiteral("Автоматичне поновлення шт. розпису"));
            QVERIFY(autoRefresh->isCheckable());
            QVERIFY(autoRefresh->isChecked());
            auto* tree = child<QTreeWidget>(reg, "TreeView1");
            QTreeWidgetItem* mine = nodeOf(tree, m_inst);
            QTreeWidgetItem* theirs = nodeOf(tree, otherKey);
            QVERIFY(mine && theirs);
            tree->setCurrentItem(mine);
            QCOMPARE(reg->StaffDataSet().value(QStringLiteral("NOM_USTAN")).toInt(), m_inst.Institution);

            // off: the move leaves the lists on the first institution
            autoRefresh->trigger();
            QVERIFY(!autoRefresh->isChecked());
            const QStringList before = column(reg->StaffDataSet(), kRowKey);
            QVERIFY(!before.isEmpty());
            tree->setCurrentItem(theirs);
            QCOMPARE(RegisterState::instance().CurrentInstitution, otherKey);
            QCOMPARE(column(reg->StaffDataSet(), kRowKey), before);
            // Enter in the tree brings the lists to the node
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Return);
            QCOMPARE(reg->StaffDataSet().value(QStringLiteral("NOM_USTAN")).toInt(), otherKey.Institution);
            QVERIFY(column(reg->StaffDataSet(), kRowKey) != before);

            // on again: the move refilters at once
            autoRefresh->trigger();
            QVERIFY(autoRefresh->isChecked());
            tree->setCurrentItem(mine);
            QCOMPARE(reg->StaffDataSet().value(QStringLiteral("NOM_USTAN")).toInt(), m_inst.Institution);
            QCOMPARE(sorted(column(reg->StaffDataSet(), kRowKey)).isEmpty(), false);
        });
    }

    // Each filter of the pane, over every row of the institution, against an independent select.
    void filters_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < filterCases().size(); ++i)
            QTest::newRow(filterCases()[i].name) << i;
    }
    void filters()
    {
        QFETCH(int, index);
        const FilterCase& c = filterCases()[index];
        withRegister([&](TFormReg_Shtat* reg) {
            showInstitution(reg);
            QCOMPARE(reg->SubdivisionMode(), TSubdivisionMode::ByInstitutions);
            QVariantMap p = inst();
            QString value;
            if (*c.valueSql) {
                value = apptest::Scalar(database(), QString::fromUtf8(c.valueSql), inst()).toString().trimmed();
                QVERIFY2(!value.isEmpty(), "the demo holds a value to filter by");
                p.insert(QStringLiteral("v"), value);
            }
            c.set(reg, value);
            reg->UstanFilter();
            QString condition = QString::fromUtf8(c.condition);
            if (c.active)
                condition += QStringLiteral(" and ") + kActive;
            const QStringList expected = independentRows(condition, p);
            QCOMPARE(sorted(column(reg->StaffDataSet(), kRowKey)), sorted(expected));
            // the filter narrows: the cases that keep the default kind list fewer rows than all
            const int all = independentRows(QStringLiteral("1 = 1"), inst()).size();
            QVERIFY(expected.size() < all || QByteArray(c.name) == "kind: all");
        });
    }

    // The institution tab narrows a region to the institutions whose full name begins with the text.
    void institutionFilterOverARegion()
    {
        withRegister([&](TFormReg_Shtat* reg) {
            reg->ChooseInstitutions(m_inst.Region);
            reg->Action(QStringLiteral("SpisZ"))->trigger();
            const QString name =
                apptest::Scalar(database(), QStringLiteral("select substring(povna_nazva from 1 for 8) from reg_ustan u where ") +
                                                ofInst("u"),
                                inst())
                    .toString();
            child<QLineEdit>(reg, "Edit8")->setText(name);
            reg->UstanFilter();
            const QStringList expected = joined(Rows(
                database(),
                kRowsFrom + QStringLiteral(" where s.dic_oblast_id = :r and u.povna_nazva starting with :n and ") + kActive,
                {{QStringLiteral("r"), m_inst.Region}, {QStringLiteral("n"), name}}));
            QVERIFY(!expected.isEmpty());
            QCOMPARE(sorted(column(reg->StaffDataSet(), kRowKey)), sorted(expected));
            // rows named in a change statement are found over a region as well
            reg->Action(QStringLiteral("CancelFilterZ"))->trigger();
            child<QComboBox>(reg, "ComboBox1")->setCurrentIndex(int(TStaffRowKind::Changed));
            reg->RegShtatFilter();
            const QStringList changed = joined(Rows(
                database(),
                kRowsFrom + QStringLiteral(" where s.dic_oblast_id = :r and exists (select 1 from reg_shtat_zam z where "
                                           "z.shtat_dic_oblast_id = s.dic_oblast_id and z.shtat_gruppa = s.gruppa and "
                                           "z.shtat_territoriy = s.territoriy and z.shtat_nom_ustan = s.nom_ustan and "
                                           "z.reg_shtat_id = s.reg_shtat_id)"),
                {{QStringLiteral("r"), m_inst.Region}}));
            QVERIFY(changed.contains(QStringLiteral("%1/%2/%3/%4/1")
                                         .arg(m_inst.Region)
                                         .arg(m_inst.Group)
                                         .arg(m_inst.Territory)
                                         .arg(m_inst.Institution)));
            QCOMPARE(sorted(column(reg->StaffDataSet(), kRowKey)), sorted(changed));
        });
    }

    // A subdivision named with an apostrophe: chosen by its whole name in the subdivision box, and
    // typed as a prefix on the subdivision tab; a post name with an apostrophe finds nothing and
    // breaks nothing.
    void apostropheSubdivision()
    {
        const QString name = QStringLiteral("Кабінет довір'я");
        withRegister([&](TFormReg_Shtat* reg) {
            showInstitution(reg);
            auto* box = child<QComboBox>(reg, "ComboBox2");
            QVERIFY(box->findText(name) > 0);
            box->setCurrentIndex(box->findText(name));
            reg->RegShtatFilter();
            QVariantMap p = inst();
            p.insert(QStringLiteral("v"), name);
            const QStringList expected = independentRows(QStringLiteral("p.nazva = :v and ") + kActive, p);
            QVERIFY(!expected.isEmpty());
            QCOMPARE(sorted(column(reg->StaffDataSet(), kRowKey)), sorted(expected));
            reg->Action(QStringLiteral("CancelFilterZ"))->trigger();
            child<QLineEdit>(reg, "Edit5")->setText(QStringLiteral("кабінет ДОВІР'"));
            reg->PodrFilter();
            QCOMPARE(column(reg->SubdivisionDataSet(), {QStringLiteral("NAZVA")}), QStringList{name});
            QCOMPARE(sorted(column(reg->StaffDataSet(), kRowKey)), sorted(expected));
            // the number fields take what may be typed there, pasted text included
            auto* number = child<QLineEdit>(reg, "Edit2");
            number->clear();
            number->insert(QStringLiteral("1.2' or '"));
            QCOMPARE(number->text(), QString());
            number->insert(QStringLiteral("1.2"));
            QCOMPARE(number->text(), QStringLiteral("1.2"));
            auto* institution = child<QLineEdit>(reg, "Edit7");
            institution->insert(QStringLiteral("1' --"));
            QCOMPARE(institution->text(), QString());
            institution->insert(QStringLiteral("1%"));
            QCOMPARE(institution->text(), QStringLiteral("1%"));
            reg->Action(QStringLiteral("CancelFilterZ"))->trigger();
            QCOMPARE(number->text(), QString());
            QCOMPARE(institution->text(), QString());
            child<QLineEdit>(reg, "Edit1")->setText(QStringLiteral("Мар'яна' or 1=1 --"));
            reg->RegShtatFilter();
            QVERIFY(reg->StaffDataSet().isOpen());
            QCOMPARE(reg->StaffDataSet().recordCount(), 0);
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // The workers of the four modes against independent selects.
    void workersModes()
    {
        withRegister([&](TFormReg_Shtat* reg) {
            reg->ChooseInstitutions(m_inst.Region, m_inst.Group, m_inst.Territory, m_inst.Institution);
            reg->Action(QStringLiteral("PodrZ"))->trigger();
            QCOMPARE(reg->SubdivisionMode(), TSubdivisionMode::BySubdivision);
            const QString live = QStringLiteral(
                "select r.reg_kadr_rabota_id from reg_kadr_rabota r where r.stan_zapisi <> '2' and "
                "r.org_dic_oblast_id = r.dic_oblast_id and r.org_gruppa = r.gruppa and r.org_territoriy = r.territoriy and "
                "r.org_nom_ustan = r.nom_ustan and ") +
                                     ofInst("r");
            reg->Action(QStringLiteral("KadrUstanZ"))->trigger();
            QCOMPARE(reg->WorkersMode(), TStaffWorkersMode::ByInstitutions);
            const QStringList everyone = joined(Rows(database(), live, inst()));
            QVERIFY(!everyone.isEmpty());
            QCOMPARE(sorted(column(reg->WorkerDataSet(), {QStringLiteral("REG_KADR_RABOTA_ID")})), sorted(everyone));

            QVariantMap p = inst();
            p.insert(QStringLiteral("d"), reg->SubdivisionDataSet().value(QStringLiteral("DIC_PODRAZD_ID")));
            const QString onSubdivision = QStringLiteral(
                " and exists (select 1 from reg_shtat s where s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = "
                "r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = "
                "r.reg_shtat_id and s.dic_podrazd_id = :d");
            reg->Action(QStringLiteral("KadrPodrZ"))->trigger();
            QCOMPARE(sorted(column(reg->WorkerDataSet(), {QStringLiteral("REG_KADR_RABOTA_ID")})),
                     sorted(joined(Rows(database(), live + onSubdivision + QStringLiteral(")"), p))));
            // by the staff list: the rows listed are the active rows of the subdivision
            reg->Action(QStringLiteral("KadrShtatAllZ"))->trigger();
            QCOMPARE(sorted(column(reg->WorkerDataSet(), {QStringLiteral("REG_KADR_RABOTA_ID")})),
                     sorted(joined(Rows(database(),
                                        live + onSubdivision +
                                            QStringLiteral(" and (coalesce(s.stavka, 0) + coalesce(s.stavka_zan, 0) + coalesce(s.stavka_svob, 0) + coalesce(s.stavka_fiz, 0) + coalesce(s.stavka_zan_dek, 0)) > 0)"),
                                        p))));
            reg->Action(QStringLiteral("KadrShtatZ"))->trigger();
            QVERIFY(reg->WorkersError().isEmpty());
        });
    }

    // A click on a title sorts the list on that column; a second click the other way round.
    void sortingByTitles()
    {
        withRegister([&](TFormReg_Shtat* reg) {
            showInstitution(reg);
            auto* grid = child<QTableView>(reg, "RxDBGrid1");
            int column = -1;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (grid->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Всього"))
                    column = c;
            QVERIFY(column >= 0);
            db::DataSet& ds = reg->StaffDataSet();
            const auto rates = [&] {
                QList<double> out;
                for (int r = 0; r < ds.recordCount(); ++r)
                    out << ds.valueAt(r, ds.fieldIndex(QStringLiteral("STAVKA"))).toDouble();
                return out;
            };
            const QList<double> before = rates();
            for (bool ascending : {true, false}) {
                emit grid->horizontalHeader()->sectionClicked(column);
                QList<double> expected = before;
                std::sort(expected.begin(), expected.end());
                if (!ascending)
                    std::reverse(expected.begin(), expected.end());
                QCOMPARE(rates(), expected);
            }
        });
    }

    // "Фільтр-умови": the pane's values go into the dialog; saved values come back and filter;
    // clearing keeps the grade range; cancelling changes nothing.
    void filterDialog()
    {
        withRegister([&](TFormReg_Shtat* reg) {
            showInstitution(reg);
            child<QLineEdit>(reg, "Edit1")->setText(QStringLiteral("ніщо"));
            bool seen = false;
            QVERIFY(apptest::WithNextWindow([reg] { reg->ShowFilterDialog(); }, [&](QWidget* w) {
                auto* dialog = qobject_cast<TFFilterPodrazd*>(w);
                QVERIFY(dialog);
                QVERIFY(dialog->width() <= 1366 && dialog->height() <= 768);
                QCOMPARE(child<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("ніщо"));
                child<QSpinBox>(dialog, "RxSpinEdit3")->setValue(3);
                child<QSpinBox>(dialog, "RxSpinEdit4")->setValue(10);
                dialog->ClearConditions();
                QCOMPARE(child<QLineEdit>(dialog, "Edit1")->text(), QString());
                QCOMPARE(child<QSpinBox>(dialog, "RxSpinEdit3")->value(), 3);
                QCOMPARE(child<QSpinBox>(dialog, "RxSpinEdit4")->value(), 10);
                child<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(int(TStaffRowKind::FreeRates));
                child<QPushButton>(dialog, "bOk")->click();
                seen = true;
            }));
            QVERIFY(seen);
            QCOMPARE(child<QLineEdit>(reg, "Edit1")->text(), QString());
            QCOMPARE(reg->CurrentRowFilter().gradeFrom, 3);
            QCOMPARE(sorted(column(reg->StaffDataSet(), kRowKey)),
                     sorted(independentRows(QStringLiteral("s.stavka_svob > 0 and (s.dic_tarif_id between 3 and 10 or "
                                                           "s.dic_tarif_id is null)"),
                                            inst())));
            // cancelled: nothing comes back, but a region chosen with an apostrophe in its name
            // found its groups and stays the current region
            const QString region = QStringLiteral("Кам'янецька область");
            apptest::Exec(database(), QStringLiteral("update dic_oblast set nazva = :n where dic_oblast_id = :r"),
                          {{QStringLiteral("n"), region}, {QStringLiteral("r"), m_inst.Region}});
            const QStringList groups = joined(Rows(database(), QStringLiteral("select nazva from dic_gruppa where "
                                                                              "dic_oblast_id = :r order by nazva"),
                                                   {{QStringLiteral("r"), m_inst.Region}}));
            QVERIFY(!groups.isEmpty());
            QVERIFY(apptest::WithNextWindow([reg] { reg->ShowFilterDialog(); }, [&](QWidget* w) {
                child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("інше"));
                auto* regionBox = child<QComboBox>(w, "ComboBox8");
                auto* groupBox = child<QComboBox>(w, "ComboBox9");
                QVERIFY(!groupBox->isEnabled());
                regionBox->setCurrentIndex(regionBox->findText(region));
                QVERIFY(groupBox->isEnabled());
                QStringList listed;
                for (int i = 1; i < groupBox->count(); ++i)
                    listed << groupBox->itemText(i);
                QCOMPARE(listed, groups);
                child<QPushButton>(w, "bCancel")->click();
            }));
            QCOMPARE(child<QLineEdit>(reg, "Edit1")->text(), QString());
            QCOMPARE(RegisterState::instance().CurrentInstitution.Region, m_inst.Region);
            QCOMPARE(RegisterState::instance().CurrentInstitution.Group, -1);
        });
    }

    // The register's menu copy: made from the main menu's table, its own register ticked (choosing it
    // leaves the window open), a dictionary of the main menu there as well.
    void menuCopy()
    {
        // the view switches of the last showing (the workers by post, the filter dialog's test
        // by institutions) are kept
        withRegister([&](TFormReg_Shtat* reg) {
            QCOMPARE(reg->SubdivisionMode(), TSubdivisionMode::ByInstitutions);
            QVERIFY(reg->Action(QStringLiteral("SpisZ"))->isChecked());
            reg->Action(QStringLiteral("KadrUstanZ"))->trigger();
        });
        withRegister([&](TFormReg_Shtat* reg) {
            QCOMPARE(reg->WorkersMode(), TStaffWorkersMode::ByInstitutions);
            reg->Action(QStringLiteral("KadrShtatZ"))->trigger();
        });
        withRegister([&](TFormReg_Shtat* reg) {
            auto* bar = child<QMenuBar>(reg, "ActionMainMenuBar1");
            QAction* own = apptest::ActionNamed(bar, QStringLiteral("N14z"));
            QAction* personnel = apptest::ActionNamed(bar, QStringLiteral("N18z"));
            QVERIFY(own && personnel);
            QVERIFY(own->isChecked());
            own->trigger();
            QVERIFY(reg->isVisible());
            QCOMPARE(int(RegisterState::instance().NextRegisterCode), 0);
            QCOMPARE(personnel->isEnabled(), m_program->MainForm().Action(QStringLiteral("N18z"))->isEnabled());
            // "Сервіс" holds one "Перевірка": the register's own, over its staff rows
            auto* service = bar->findChild<QMenu*>(QStringLiteral("mnService"));
            QVERIFY(service);
            QStringList checks;
            for (QAction* a : service->actions())
                if (QString(a->text()).remove(u'&') == QStringLiteral("Перевірка"))
                    checks << a->objectName();
            QCOMPARE(checks, QStringList{QStringLiteral("N15")});
        });
    }

    // The posts pick their staff row in this register: "Вибрати" hands the row over; a view-only
    // request picks nothing.
    void pickingForAPost()
    {
        TStaffPickRequest request;
        request.institution = m_inst;
        request.current = {m_inst, 1};
        TStaffKey chosen;
        bool shown = false;
        QVERIFY(apptest::WithNextWindow(
            [&] { QVERIFY(staffRowPicker()(database(), request, chosen, nullptr)); },
            [&](QWidget* w) {
                auto* reg = qobject_cast<TFormReg_Shtat*>(w);
                QVERIFY(reg);
                QVERIFY(reg->Action(QStringLiteral("SelectZ"))->isVisible());
                // no menu entry can close the picker with a code
                for (const char* menu : {"mnRegister", "mnDocuments", "mnService", "InstitutionMenu"})
                    QVERIFY(!child<QMenu>(reg, menu)->menuAction()->isVisible());
                TStaffKey row;
                QVERIFY(reg->CurrentRow(&row));
                QCOMPARE(row.Staff, 1);
                reg->StaffDataSet().setCurrentRow(reg->StaffDataSet().recordCount() - 1);
                shown = true;
                reg->Action(QStringLiteral("SelectZ"))->trigger();
            }));
        QVERIFY(shown);
        QCOMPARE(chosen.Institution, m_inst);
        QVERIFY(chosen.Staff > 0);
        // a picker asked for while the register is on screen is refused with a word
        m_program->ClearMessages();
        withRegister([&](TFormReg_Shtat*) {
            TStaffKey none;
            QVERIFY(!staffRowPicker()(database(), request, none, nullptr));
        });
        QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("В даному режимі зміна посади заборонена!!!")});
    }

    // The filter presets of the picker follow the post's action and the two settings: a new post
    // is offered the rows with free rates, a post's kind of medical staff fills its box, and a
    // row without rates the picker stands on is listed.
    void pickPresets_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("freeRates");
        QTest::addColumn<bool>("medType");
        QTest::addColumn<bool>("zeroRow");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("medTypeShown");
        const int newPost = int(TStaffPickAction::New), edit = int(TStaffPickAction::Edit);
        const int active = int(TStaffRowKind::Active), free = int(TStaffRowKind::FreeRates);
        QTest::newRow("new post, free rates on") << newPost << true << false << false << free << false;
        QTest::newRow("new post, free rates off") << newPost << false << false << false << active << false;
        QTest::newRow("new post of any institution, free rates on")
            << int(TStaffPickAction::NewAllInstitutions) << true << false << false << free << false;
        QTest::newRow("editing a post, free rates on") << edit << true << false << false << active << false;
        QTest::newRow("no post, both on") << int(TStaffPickAction::None) << true << true << false << active << false;
        QTest::newRow("new post, medical type on") << newPost << false << true << false << active << true;
        QTest::newRow("editing a post, medical type on") << edit << false << true << false << active << true;
        QTest::newRow("editing a post, medical type off") << edit << false << false << false << active << false;
        QTest::newRow("new post on a row without rates") << newPost << true << false << true << int(TStaffRowKind::All)
                                                         << false;
    }
    void pickPresets()
    {
        QFETCH(int, action);
        QFETCH(bool, freeRates);
        QFETCH(bool, medType);
        QFETCH(bool, zeroRow);
        QFETCH(int, kind);
        QFETCH(bool, medTypeShown);
        TSettings* settings = TSettings::GetInstance();
        const QVariant wasFree = settings->GetValue(TIniSetting::isShtatFilterOnFreeRates);
        const QVariant wasMed = settings->GetValue(TIniSetting::isShtatFilterOnTipMedPrac);
        settings->SetValue(TIniSetting::isShtatFilterOnFreeRates, freeRates);
        settings->SetValue(TIniSetting::isShtatFilterOnTipMedPrac, medType);
        const QString medName =
            apptest::Scalar(database(), QStringLiteral("select first 1 nazva from dic_med_prac where nazva <> '' order by dic_med_prac_id"))
                .toString()
                .trimmed();
        QVERIFY(!medName.isEmpty());
        TStaffPickRequest request;
        request.institution = m_inst;
        // a row with rates, else the one without
        const int withRates =
            apptest::Scalar(database(), QStringLiteral("select min(s.reg_shtat_id) from reg_shtat s where s.stavka > 0 and ") + ofInst("s"),
                            inst())
                .toInt();
        QVERIFY(withRates > 0);
        request.current = {m_inst, zeroRow ? m_zeroRow : withRates};
        request.action = TStaffPickAction(action);
        request.medTypeName = medName;
        TStaffKey chosen;
        bool shown = false;
        QVERIFY(apptest::WithNextWindow([&] { QVERIFY(!staffRowPicker()(database(), request, chosen, nullptr)); },
                                        [&](QWidget* w) {
                                            auto* reg = qobject_cast<TFormReg_Shtat*>(w);
                                            QVERIFY(reg);
                                            shown = true;
                                            QCOMPARE(child<QComboBox>(reg, "ComboBox1")->currentIndex(), kind);
                                            QCOMPARE(child<QComboBox>(reg, "ComboBox3")->currentText(),
                                                     medTypeShown ? medName : QString());
                                            if (zeroRow) {
                                                TStaffKey row;
                                                QVERIFY(reg->CurrentRow(&row));
                                                QCOMPARE(row.Staff, m_zeroRow);
                                            }
                                            reg->reject();
                                        }));
        settings->SetValue(TIniSetting::isShtatFilterOnFreeRates, wasFree);
        settings->SetValue(TIniSetting::isShtatFilterOnTipMedPrac, wasMed);
        QVERIFY(shown);
    }

    // A drill-down from elsewhere opens the register on the given row of its institution, for
    // looking only: nothing to choose, and a row without rates listed all the same.
    void drillDown_data()
    {
        QTest::addColumn<bool>("zeroRow");
        QTest::newRow("a row of the last subdivision") << false;
        QTest::newRow("a row without rates") << true;
    }
    void drillDown()
    {
        QFETCH(bool, zeroRow);
        // the last row with rates lies away from the first subdivision the list starts on
        const int id = zeroRow ? m_zeroRow
                               : apptest::Scalar(database(),
                                                 QStringLiteral("select max(s.reg_shtat_id) from reg_shtat s where ") + ofInst("s") +
                                                     QStringLiteral(" and ") + kActive,
                                                 inst())
                                     .toInt();
        QVERIFY(id > 1);
        bool shown = false;
        QVERIFY(apptest::WithNextWindow([&] { ShowStaffRow(nullptr, {m_inst, id}); },
                                        [&](QWidget* w) {
                                            auto* reg = qobject_cast<TFormReg_Shtat*>(w);
                                            QVERIFY(reg);
                                            shown = true;
                                            QVERIFY(!reg->Action(QStringLiteral("SelectZ"))->isVisible());
                                            TStaffKey row;
                                            QVERIFY(reg->CurrentRow(&row));
                                            QCOMPARE(row.Institution, m_inst);
                                            QCOMPARE(row.Staff, id);
                                            reg->reject();
                                        }));
        QVERIFY(shown);
    }

    // "Вилучити" on the current row goes through the row's removal; answered "Так", the row is gone
    // from the database and from the list, the list standing where it was; answered "Ні", nothing.
    void deletionFollowedByTheList()
    {
        // a row of its own, with nobody on it
        const int id = apptest::Scalar(database(), QStringLiteral("select max(reg_shtat_id) + 1 from reg_shtat s where ") +
                                                       ofInst("s"),
                                       inst())
                           .toInt();
        QVariantMap fresh = inst();
        fresh.insert(QStringLiteral("s"), id);
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                     "dic_podrazd_id, prioritet, nazva, stavka, stavka_zan, stavka_svob, stavka_fiz, "
                                     "stavka_zan_dek, stavka_zan_sum) select :r, :g, :t, :u, :s, min(p.dic_podrazd_id), 99, "
                                     "'Тимчасовий рядок', 1, 0, 1, 0, 0, 0 from dic_podrazd p where ") +
                          ofInst("p"),
                      fresh);
        QVariantMap row = inst();
        row.insert(QStringLiteral("s"), id);
        const QString exists = QStringLiteral("select count(*) from reg_shtat s where ") + ofInst("s") +
                               QStringLiteral(" and s.reg_shtat_id = :s");
        for (const int answer : {int(mrNo), int(mrYes)}) {
            m_program->SetAnswerer([answer](const MessageRequest&) { return answer; });
            withRegister([&](TFormReg_Shtat* reg) {
                showInstitution(reg, true);
                const int listed = reg->StaffDataSet().recordCount();
                QVERIFY(reg->LocateRow({m_inst, id}));
                reg->Action(QStringLiteral("DeleteZ"))->trigger();
                QCOMPARE(apptest::Scalar(database(), exists, row).toInt(), answer == int(mrYes) ? 0 : 1);
                QCOMPARE(reg->StaffDataSet().recordCount(), answer == int(mrYes) ? listed - 1 : listed);
                QCOMPARE(reg->LocateRow({m_inst, id}), answer != int(mrYes));
            });
        }
        m_program->SetAnswerer({});
    }

    // A row of other staff paid within a grade range turned to a percentage of the head's salary
    // ("Змінити", "Розрахунок"): the salary is the percentage, the range stays in its two columns,
    // and its copy ("Копія") is stored as it is, not refused for the range.
    void percentRowKeepsItsGradeRange()
    {
        const QVariantMap p = inst();
        const auto found = Rows(database(), QStringLiteral("select first 1 s.reg_shtat_id, s.dic_tarif_id from reg_shtat s where ") + ofInst("s") +
                                                QStringLiteral(" and s.dic_med_prac_id = 6 and s.dic_tarif_id between 1 and 20 and s.stavka > 0 "
                                                               "and s.k4_prof not in (6006, 6039, 6074, 6166, 6291, 6292, 6293) "
                                                               "order by s.reg_shtat_id"),
                                p);
        QVERIFY2(!found.isEmpty(), "the demo has a row of other staff with a grade");
        const int id = found[0][0].toInt(), grade = found[0][1].toInt();
        // the head's row the institution names, at a salary of 10 000.00: half of it is 5 000.00
        const auto head = Rows(database(), QStringLiteral("select u.nach_reg_shtat_id from reg_ustan u join reg_shtat s on "
                                                          "s.dic_oblast_id = u.nach_dic_oblast_id and s.gruppa = u.nach_gruppa and "
                                                          "s.territoriy = u.nach_territoriy and s.nom_ustan = u.nach_nom_ustan and "
                                                          "s.reg_shtat_id = u.nach_reg_shtat_id where ") + ofInst("u") +
                                                          QStringLiteral(" and ") + ofInst("s"),
                               p);
        QVERIFY2(!head.isEmpty(), "the institution names its head's staff row");
        QVariantMap headRow = p;
        headRow.insert(QStringLiteral("s"), head[0][0]);
        apptest::Exec(database(), QStringLiteral("update reg_shtat set oklad_shtat = 10000 where dic_oblast_id = :r and gruppa = :g and "
                                                 "territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"),
                      headRow);
        const qint64 expected = 500000;
        QVariantMap row = p;
        row.insert(QStringLiteral("s"), id);
        row.insert(QStringLiteral("lo"), grade);
        row.insert(QStringLiteral("hi"), grade + 2);
        // the range the row is paid within
        apptest::Exec(database(), QStringLiteral("update reg_shtat set oklad_shtat_2 = :lo, oklad_shtat_1 = :hi, oklad_shtat_v = 0, "
                                                 "is_percent_chief_salar1 = 0 where dic_oblast_id = :r and gruppa = :g and "
                                                 "territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"),
                      row);
        const QString salaries = QStringLiteral("select cast(oklad_shtat * 100 as bigint) || ' ' || cast(oklad_shtat_2 as integer) || ' ' || "
                                                "cast(oklad_shtat_1 as integer) from reg_shtat s where ") +
                                 ofInst("s") + QStringLiteral(" and s.reg_shtat_id = :s");
        QVariantMap one = p;
        one.insert(QStringLiteral("s"), id);
        const int before = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_shtat s where ") + ofInst("s"), p).toInt();
        m_program->ClearMessages();
        withRegister([&](TFormReg_Shtat* reg) {
            showInstitution(reg, true);
            QVERIFY(reg->LocateRow({m_inst, id}));
            QVERIFY(apptest::WithNextWindow([&] { reg->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* editor) {
                auto* calcType = child<QComboBox>(editor, "cbCalcType");
                calcType->setCurrentIndex(calcType->findData(2)); // "відсоток від окладу гол.лікаря"
                child<QLineEdit>(editor, "ePercent")->setText(QStringLiteral("50"));
                child<QPushButton>(editor, "bCalc")->click();
                child<QPushButton>(editor, "bOk")->click();
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join(u'\n')));
            }));
            QCOMPARE(apptest::Scalar(database(), salaries, one).toString(),
                     QStringLiteral("%1 %2 %3").arg(expected).arg(grade).arg(grade + 2));
            QVERIFY(reg->LocateRow({m_inst, id}));
            QVERIFY(apptest::WithNextWindow([&] { reg->Action(QStringLiteral("CopyZ"))->trigger(); }, [&](QWidget* editor) {
                auto* name = child<QLineEdit>(editor, "eNazva");
                name->setText(name->text() + QStringLiteral(" (друга)")); // a row of its own name
                child<QPushButton>(editor, "bOk")->click();
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join(u'\n')));
            }));
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_shtat s where ") + ofInst("s"), p).toInt(), before + 1);
        // the copy is paid within the same range
        QVariantMap copy = p;
        copy.insert(QStringLiteral("s"), apptest::Scalar(database(), QStringLiteral("select max(reg_shtat_id) from reg_shtat s where ") + ofInst("s"), p));
        QCOMPARE(apptest::Scalar(database(), salaries, copy).toString().section(u' ', 1),
                 QStringLiteral("%1 %2").arg(grade).arg(grade + 2));
    }

    // The pay dialog from the register: over the current staff row, and over the current worker
    // while the workers grid has the focus (the commands then name workers).
    void payRowsFromTheRegister()
    {
        withRegister([&](TFormReg_Shtat* reg) {
            reg->ChooseInstitutions(m_inst.Region, m_inst.Group, m_inst.Territory, m_inst.Institution);
            reg->Action(QStringLiteral("PodrZ"))->trigger();
            reg->Action(QStringLiteral("KadrShtatZ"))->trigger();
            db::DataSet& staffRows = reg->StaffDataSet();
            for (int r = 0; r < staffRows.recordCount() && reg->WorkerDataSet().recordCount() == 0; ++r)
                staffRows.setCurrentRow(r);
            QVERIFY(reg->WorkerDataSet().recordCount() > 0);
            QAction* add = reg->Action(QStringLiteral("AddPostPaymentAction"));
            QCOMPARE(add->text(), QStringLiteral("Додати записи з оплати праці по посаді"));
            const QString post = staffRows.value(QStringLiteral("NAZVA")).toString().trimmed();
            QVERIFY(apptest::WithNextWindow([add] { add->trigger(); }, [&](QWidget* w) {
                QCOMPARE(w->objectName(), QStringLiteral("TSetPaymentForm"));
                QCOMPARE(child<QLineEdit>(w, "ePost")->text(), post);
            }));
            auto* workers = child<QTableView>(reg, "RxDBGridKadr");
            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(workers, &in);
            QCOMPARE(add->text(), QStringLiteral("Додати записи з оплати праці по працівнику"));
            const QString fio = reg->WorkerDataSet().value(QStringLiteral("FIO")).toString().trimmed();
            QVERIFY(apptest::WithNextWindow([add] { add->trigger(); }, [&](QWidget* w) {
                QCOMPARE(child<QLineEdit>(w, "eWorker")->text(), fio);
            }));
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(workers, &out);
            QCOMPARE(add->text(), QStringLiteral("Додати записи з оплати праці по посаді"));
        });
    }

    // A workers list the database refuses to read is told to the user instead of an empty grid.
    void unreadableWorkersAreTold()
    {
        db::Database admin(test::embeddedParams(m_home->databasePath()));
        admin.attach();
        const auto ddl = [&](const QString& sql) {
            db::Transaction tr(admin);
            tr.start();
            admin.executeImmediate(tr, sql);
            tr.commit();
        };
        ddl(QStringLiteral("alter table dic_tip_sumis alter column koef to koef_gone"));
        m_program->ClearMessages();
        withRegister([&](TFormReg_Shtat* reg) {
            reg->ChooseInstitutions(m_inst.Region, m_inst.Group, m_inst.Territory, m_inst.Institution);
            QVERIFY(!reg->WorkersError().isEmpty());
        });
        ddl(QStringLiteral("alter table dic_tip_sumis alter column koef_gone to koef"));
        admin.detach();
        bool told = false;
        for (const QString& e : m_program->Errors())
            told = told || e.startsWith(QStringLiteral("Не вдалося прочитати список працівників на посадах:"));
        QVERIFY(told);
    }

    // "Перевірка" of the rows listed and of the current row: a row whose rates are no multiple of
    // 0.25, a row whose workers take more rates than it has and a row whose report settings are
    // not filled are found and coloured; a sound row is not, and its spoilt counters are
    // recounted from its posts.
    void rowChecks()
    {
        const QString posts = QStringLiteral(
            "(select count(*) from reg_kadr_rabota r where r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa "
            "and r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id "
            "and r.stan_zapisi <> '2')");
        const auto withWorkers = Rows(database(), QStringLiteral("select first 1 s.reg_shtat_id from reg_shtat s where ") +
                                                      ofInst("s") + QStringLiteral(" and s.stavka > 0 and ") + posts +
                                                      QStringLiteral(" > 0 and 0 = (select count(*) from reg_kadr_rabota r where "
                                                                     "r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and "
                                                                     "r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan and "
                                                                     "r.reg_shtat_id = s.reg_shtat_id and r.stan_zapisi <> '1' and r.stan_zapisi <> '2')"),
                                       inst());
        QVERIFY(!withWorkers.isEmpty());
        const int busy = withWorkers[0][0].toInt();
        // two rows of their own, with nobody on them, of the busy row's post, speciality and report
        // settings (the other checks of a staff row find nothing in them)
        const int fraction =
            apptest::Scalar(database(), QStringLiteral("select max(reg_shtat_id) + 1 from reg_shtat s where ") + ofInst("s"), inst())
                .toInt();
        const int sound = fraction + 1, unset = fraction + 2;
        for (const int id : {fraction, sound, unset}) {
            QVariantMap fresh = inst();
            fresh.insert(QStringLiteral("s"), id);
            fresh.insert(QStringLiteral("b"), busy);
            fresh.insert(QStringLiteral("name"), QStringLiteral("Рядок для перевірки %1").arg(id)); // (a name used twice is a finding)
            apptest::Exec(database(),
                          QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                         "dic_podrazd_id, prioritet, nazva, stavka, stavka_zan, stavka_svob, stavka_fiz, "
                                         "stavka_zan_dek, stavka_zan_sum, k4_prof, k4_prof_z, dic_spec_id, dic_spec_id_z, "
                                         "dic_med_prac_id, dic_tip_prac_id, riven_base, shtat_bud_hoz, dic_tarif_id, "
                                         "dic_kateg_id, oklad_shtat) select :r, :g, :t, :u, :s, b.dic_podrazd_id, 98, "
                                         ":name, 1, 0, 1, 0, 0, 0, b.k4_prof, b.k4_prof_z, b.dic_spec_id, "
                                         "b.dic_spec_id_z, b.dic_med_prac_id, b.dic_tip_prac_id, b.riven_base, b.shtat_bud_hoz, "
                                         "b.dic_tarif_id, b.dic_kateg_id, b.oklad_shtat from reg_shtat b where ") +
                              ofInst("b") + QStringLiteral(" and b.reg_shtat_id = :b"),
                          fresh);
        }
        const auto setRow = [&](int id, const QString& assignments) {
            QVariantMap p = inst();
            p.insert(QStringLiteral("s"), id);
            apptest::Exec(database(), QStringLiteral("update reg_shtat s set ") + assignments + QStringLiteral(" where ") + ofInst("s") +
                                          QStringLiteral(" and s.reg_shtat_id = :s"),
                          p);
        };
        const auto valueOf = [&](int id, const char* column) {
            QVariantMap p = inst();
            p.insert(QStringLiteral("s"), id);
            return apptest::Scalar(database(), QStringLiteral("select cast(%1 as double precision) from reg_shtat s where ").arg(QLatin1String(column)) +
                                                   ofInst("s") + QStringLiteral(" and s.reg_shtat_id = :s"),
                                   p);
        };
        const double busyOccupied = valueOf(busy, "stavka_zan").toDouble();
        setRow(busy, QStringLiteral("stavka = 0"));
        setRow(fraction, QStringLiteral("stavka = 1.1"));
        setRow(sound, QStringLiteral("stavka = 2, stavka_zan = 1.5, stavka_svob = 0.5, stavka_fiz = 3"));
        setRow(unset, QStringLiteral("k4_prof_z = null")); // the report settings not filled

        const struct {
            int row;
            const char* message; // nullptr: no finding
        } cases[] = {{busy, "Кількість зайнятих ставок більше їх загальної кількості"},
                     {fraction, "Кількість ставок повинна бути кратна 0.25"},
                     {unset, "Не заповнені настройки звітів"},
                     {sound, nullptr}};
        m_program->ClearMessages();
        withRegister([&](TFormReg_Shtat* reg) {
            showInstitution(reg, true);
            // the current row only: the sound one is told sound and recounted
            QVERIFY(reg->LocateRow({m_inst, sound}));
            reg->Action(QStringLiteral("ACheckOneRecord"))->trigger();
            QVERIFY(!m_program->Messages().isEmpty());
            QCOMPARE(m_program->Messages().last().text, QStringLiteral("В вибраному рядку штатного розпису помилки не знайдені"));
            QCOMPARE(valueOf(sound, "stavka_zan").toDouble(), 0.0);
            QCOMPARE(valueOf(sound, "stavka_svob").toDouble(), 2.0);
            QCOMPARE(valueOf(sound, "stavka_fiz").toInt(), 0);
            QVERIFY(reg->StaffDataSet().value(QStringLiteral("STAVKA_ZAN")).canConvert<db::Decimal>());
            QCOMPARE(reg->StaffDataSet().value(QStringLiteral("STAVKA_ZAN")).value<db::Decimal>().toString().toDouble(), 0.0); // the list shows it

            // every row listed
            reg->Action(QStringLiteral("N15"))->trigger();
            QVERIFY(m_program->Errors().last().startsWith(QStringLiteral("В штатному розписі знайдені помилки")));
            auto* grid = child<QTableView>(reg, "RxDBGrid1");
            for (const auto& c : cases) {
                const QString label = QString::number(c.row);
                QVERIFY2(reg->LocateRow({m_inst, c.row}), qPrintable(label));
                QStringList texts;
                for (const TVerifyMessage& m : reg->Verifier().Messages({m_inst, c.row}))
                    texts << m.text;
                QCOMPARE(texts, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
                const QVariant colour = grid->model()->index(reg->StaffDataSet().currentRow(), 1).data(Qt::BackgroundRole);
                QVERIFY2((colour == QVariant(QColor(0xFF, 0xA5, 0xA5))) == bool(c.message), qPrintable(label));
                if (c.message)
                    QVERIFY2(m_program->Errors().last().contains(QString::fromUtf8(c.message)), qPrintable(label));
            }
        });
        // the row whose posts do not fit keeps its counters
        QCOMPARE(valueOf(busy, "stavka_zan").toDouble(), busyOccupied);
        setRow(busy, QStringLiteral("stavka = stavka_zan + stavka_zan_dek"));
        for (const int id : {fraction, sound, unset}) {
            QVariantMap p = inst();
            p.insert(QStringLiteral("s"), id);
            apptest::Exec(database(), QStringLiteral("delete from reg_shtat s where ") + ofInst("s") + QStringLiteral(" and s.reg_shtat_id = :s"), p);
        }
    }

    // "Підрозділ" of "Правка": a subdivision made, edited by a double click, copied and both
    // deleted through the subdivision register's editor and deletion, the list standing on the
    // subdivision made or changed and the staff rows following it.
    void subdivisionCommands()
    {
        const QString name = QStringLiteral("Відділ Мар'яни");
        const QString renamed = QStringLiteral("Відділ Мар'яни (Кам'янець-Подільський)");
        QVariantMap named = inst();
        named.insert(QStringLiteral("n"), name);
        const QString ofName = QStringLiteral("select dic_podrazd_id from dic_podrazd p where ") + ofInst("p") +
                               QStringLiteral(" and p.nazva starting with :n order by dic_podrazd_id");
        const auto saveAs = [](const QString& text) {
            return [text](QWidget* w) {
                auto* ed = qobject_cast<TFormDic_PodrazdEd*>(w);
                QVERIFY(ed);
                QWidget* nazva = ed->Editor(QStringLiteral("NAZVA"));
                QVERIFY(nazva);
                if (!text.isEmpty()) {
                    if (auto* line = qobject_cast<QLineEdit*>(nazva))
                        line->setText(text);
                    else if (auto* plain = qobject_cast<QPlainTextEdit*>(nazva))
                        plain->setPlainText(text);
                    else
                        QFAIL(nazva->metaObject()->className());
                }
                QVERIFY(ed->SaveRecord());
            };
        };
        const auto currentSubdivision = [](TFormReg_Shtat* reg) {
            db::DataSet& subs = reg->SubdivisionDataSet();
            return subs.currentRow() < 0 ? -1 : subs.value(QStringLiteral("DIC_PODRAZD_ID")).toInt();
        };
        int made = -1, copy = -1;
        m_program->ClearMessages();
        withRegister([&](TFormReg_Shtat* reg) {
            reg->ChooseInstitutions(m_inst.Region, m_inst.Group, m_inst.Territory, m_inst.Institution);
            reg->Action(QStringLiteral("PodrZ"))->trigger();
            QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("ADepartment_New"))->trigger(); }, saveAs(name)));
            const auto stored = Rows(database(), ofName, named);
            QCOMPARE(stored.size(), 1);
            made = stored[0][0].toInt();
            QCOMPARE(currentSubdivision(reg), made);
            QCOMPARE(reg->StaffDataSet().recordCount(), 0); // the staff rows of the new subdivision: none

            // a double click in the subdivision grid edits it
            auto* grid = child<QTableView>(reg, "RxDBGridPodr");
            const QModelIndex at = grid->model()->index(reg->SubdivisionDataSet().currentRow(), 1);
            QVERIFY(apptest::WithNextWindow([grid, at] { emit grid->doubleClicked(at); }, saveAs(renamed)));
            QCOMPARE(reg->SubdivisionDataSet().value(QStringLiteral("NAZVA")).toString().trimmed(), renamed);

            QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("ADepartment_Copy"))->trigger(); }, saveAs({})));
            const auto both = Rows(database(), ofName, named);
            QCOMPARE(both.size(), 2);
            copy = both[1][0].toInt();
            QCOMPARE(currentSubdivision(reg), copy);

            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            // deleted, answered "Так": the copy, then the first one
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            reg->Action(QStringLiteral("ADepartment_Del"))->trigger();
            QVERIFY(!reg->SubdivisionDataSet().locate({QStringLiteral("DIC_PODRAZD_ID")}, {copy}));
            QVERIFY(reg->SubdivisionDataSet().locate({QStringLiteral("DIC_PODRAZD_ID")}, {made}));
            reg->Action(QStringLiteral("ADepartment_Del"))->trigger();
            m_program->SetAnswerer({});
            QVERIFY(!reg->SubdivisionDataSet().locate({QStringLiteral("DIC_PODRAZD_ID")}, {made}));
        });
        QVERIFY(made > 0 && copy > 0 && made != copy);
        QVERIFY(Rows(database(), ofName, named).isEmpty());
    }

    // "Медичний заклад" of "Правка": the institution copied through the institution register's
    // editor (the tree then stands on the copy), the copy edited and deleted.
    void institutionCommands()
    {
        const auto count = [&] { return apptest::Scalar(database(), QStringLiteral("select count(*) from reg_ustan")).toInt(); };
        const int before = count();
        const QString name = QStringLiteral("Лікарня Кам'янця-Подільського");
        const auto save = [&name](bool rename) {
            return [&name, rename](QWidget* w) {
                QCOMPARE(w->objectName(), QStringLiteral("TFormReg_UstanEd"));
                if (rename)
                    child<QLineEdit>(w, "NAZVA")->setText(name);
                child<QPushButton>(w, "bOk")->click();
                if (w->isVisible())
                    qobject_cast<QDialog*>(w)->reject();
            };
        };
        TInstitutionKey copied;
        m_program->ClearMessages();
        withRegister([&](TFormReg_Shtat* reg) {
            reg->ChooseInstitutions(m_inst.Region, m_inst.Group, m_inst.Territory, m_inst.Institution);
            QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("AInstitution_Copy"))->trigger(); }, save(false)));
            copied = RegisterState::instance().CurrentInstitution;
            QVERIFY(copied.Institution >= 0 && copied != m_inst);
            QCOMPARE(reg->SubdivisionDataSet().recordCount(), 0); // the copy has no subdivisions
            QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("AInstitution_Edit"))->trigger(); }, save(true)));
            QCOMPARE(RegisterState::instance().CurrentInstitution, copied);
        });
        QCOMPARE(count(), before + 1);
        const QVariantMap key = apptest::InstitutionKeyParams(copied);
        const QString ofCopy = QStringLiteral(" from reg_ustan s where ") + ofInst("s");
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select nazva") + ofCopy, key).toString().trimmed(), name);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        test::AnswerTextBoxes([] { return std::optional<QString>(ustan::DeletionCode()); });
        withRegister([&](TFormReg_Shtat* reg) {
            reg->ChooseInstitutions(copied.Region, copied.Group, copied.Territory, copied.Institution);
            QCOMPARE(RegisterState::instance().CurrentInstitution, copied);
            reg->Action(QStringLiteral("AInstitution_Del"))->trigger();
            QVERIFY(RegisterState::instance().CurrentInstitution != copied);
        });
        m_program->SetAnswerer({});
        test::AnswerTextBoxes({});
        QCOMPARE(count(), before);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*)") + ofCopy, key).toInt(), 0);
        RegisterState::instance().CurrentInstitution = m_inst;
    }

};

VC_TEST_MAIN(TstStaffRegisterE2E)
#include "tst_staffregister_e2e.moc"
