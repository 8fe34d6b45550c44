// "Універсальний звіт" from the main menu on the demo database: every criterion of the catalogue
// ticked alone with a typical value (apostrophes in the texts) prepares and runs, and so do
// seeded random pairs and triples; questions a personnel officer asks, set through the tabs as a
// user does, give the workers an independent SELECT gives; a definition saved, loaded, copied and
// deleted with its criteria.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/ExchangeRows.h"
#include "app/tests/support/ProgramFixture.h"
#include "service/exchange/DbExport.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/keys/SelectionLists.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanRegister.h"
#include "orders/ui/OrderEditors.h"
#include "staff/ui/FormReg_Shtat.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "reports/universal/Definitions.h"
#include "reports/universal/Selection.h"
#include "reports/universal/ui/DefinitionList.h"
#include "reports/universal/ui/UniversSel.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/TableListForm.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/CheckFrames.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QAction>
#include <QKeySequence>
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QDialog>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <set>
#include <tuple>

using namespace vc;
using namespace vc::universal;

namespace {

using WorkerKeyTuple = std::tuple<int, int, int, int, int>;

// The worker keys (the hidden key columns) of the rows the result grid shows.
std::set<WorkerKeyTuple> shownWorkers(QTableWidget* grid)
{
    std::set<WorkerKeyTuple> r;
    for (int i = 0; i < grid->rowCount(); ++i)
        r.insert(WorkerKeyTuple{grid->item(i, 0)->text().toInt(), grid->item(i, 1)->text().toInt(), grid->item(i, 2)->text().toInt(),
                  grid->item(i, 3)->text().toInt(), grid->item(i, 4)->text().toInt()});
    return r;
}

std::set<WorkerKeyTuple> keysOf(const QList<QVariantList>& rows)
{
    std::set<WorkerKeyTuple> r;
    for (const QVariantList& row : rows)
        r.insert(WorkerKeyTuple{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt(), row[4].toInt()});
    return r;
}

// A value a user would give the criterion.
void typicalValue(const CriterionRow& c, const SelectionLookups& l, QString* v1, QString* v2)
{
    v1->clear();
    v2->clear();
    switch (c.control) {
    case Control::Edit:
        if (c.special == Special::SubdivisionNumber)
            *v1 = QStringLiteral("1.2");
        else if (*c.filter)
            *v1 = QStringLiteral("1");
        else
            *v1 = QStringLiteral("Мар'яна");
        return;
    case Control::ComboBox:
        switch (c.special) {
        case Special::WorkerStatus: *v1 = WorkerStatusDefault(); return;
        case Special::PostStatus: *v1 = PostStatusAutomatic(); return;
        case Special::MedPrac: *v1 = l.medPrac.isEmpty() ? QString() : l.medPrac.first().second; return;
        default: break;
        }
        for (const QString& item : FixedItems(c))
            if (!item.isEmpty()) {
                *v1 = item;
                return;
            }
        *v1 = QStringLiteral("Кам'янець-Подільський");
        return;
    case Control::DateEdit:
        *v1 = QStringLiteral("01.01.2000");
        *v2 = QStringLiteral("31.12.2020");
        return;
    case Control::RxSpinEdit:
        *v1 = c.decimal ? QStringLiteral("0.25") : QStringLiteral("1");
        *v2 = c.decimal ? QStringLiteral("1.00") : QStringLiteral("5");
        return;
    case Control::None:
        return;
    }
}

QList<const CriterionRow*> tickable()
{
    QList<const CriterionRow*> r;
    for (int i = 0; i < data::kCriteriaCount; ++i)
        if (data::kCriteria[i].control != Control::None)
            r << &data::kCriteria[i];
    return r;
}

// Institutions' keys (region, group, territory, number).
using TInstitutionKeys = std::set<std::tuple<int, int, int, int>>;

// The institutions the result grid lists (its first four columns).
TInstitutionKeys shownInstitutions(QTableWidget* grid)
{
    TInstitutionKeys keys;
    for (int i = 0; i < grid->rowCount(); ++i)
        keys.insert({grid->item(i, 0)->text().toInt(), grid->item(i, 1)->text().toInt(), grid->item(i, 2)->text().toInt(),
                     grid->item(i, 3)->text().toInt()});
    return keys;
}

// The keys of rows whose first four values are an institution's key.
TInstitutionKeys institutionKeysOf(const QList<QVariantList>& rows)
{
    TInstitutionKeys keys;
    for (const QVariantList& r : rows)
        keys.insert({r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()});
    return keys;
}

} // namespace

class TstUniversalE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    SelectionLookups m_lookups;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    // Prepares and runs the statement of a matrix, reading its first row; the failure text names
    // the criteria and the statement.
    // With `firstRowOnly` the engine is asked for the first row alone.
    QString runs(Matrix& m, const QString& what, bool firstRowOnly = false)
    {
        try {
            const Selection s = BuildSelection(m, m_lookups, QDate(2024, 5, 1));
            if (s.isEmpty())
                return what + QStringLiteral(": nothing to run");
            db::Transaction tr(database(), db::TransactionParams::readOnly());
            db::Query q(database(), tr);
            q.prepare(firstRowOnly ? s.Sql() + QStringLiteral(" rows 1") : s.Sql());
            const QVariantList p = s.Params();
            for (int i = 0; i < p.size(); ++i)
                q.setParam(i, p[i]);
            q.execute();
            q.next();
            return {};
        } catch (const std::exception& e) {
            Matrix copy = m;
            const Selection s = BuildSelection(copy, m_lookups, QDate(2024, 5, 1));
            return what + QStringLiteral(": ") + QString::fromUtf8(e.what()) + QStringLiteral("\n") + s.Sql();
        }
    }

    // Opens the window by its menu command and runs `body` on it.
    void withWindow(const std::function<void(TUnivers_Sel*)>& body)
    {
        m_program->ClearMessages();
        const bool ran = m_program->RunMenuCommand(QStringLiteral("N76z"), [&](QWidget* w) {
            auto* form = qobject_cast<TUnivers_Sel*>(w);
            QVERIFY(form);
            body(form);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    static void run(TUnivers_Sel* w)
    {
        w->findChild<QPushButton*>(QStringLiteral("SpeedButton4"))->click();
    }

    // The selection run on the surnames starting with `typed` ("Прізвище" of the personal data).
    static void runBySurname(TUnivers_Sel* w, const QString& typed)
    {
        auto* surname = criterion<TCheck_Edit>(w, 4, QStringLiteral("CheckEdit4_6"));
        QVERIFY(surname);
        surname->Edit1()->setText(typed);
        run(w);
    }
    // A dictionary's list answered as the user picks in it: the row whose `field` holds `value` made
    // current once the list is read, and Enter; the list's class name in `listName` when asked for.
    static std::function<void(QWidget*)> chooseInList(const QString& field, const QVariant& value, QString* listName = nullptr)
    {
        return [field, value, listName](QWidget* window) {
            auto* list = qobject_cast<TTableListForm*>(window);
            QVERIFY(list);
            if (listName)
                *listName = list->objectName();
            QTRY_VERIFY(list->d_s().isOpen());
            QVERIFY(list->d_s().locate(QStringList{field}, QVariantList{value}));
            QTest::keyClick(list->RxDBGrid1(), Qt::Key_Return);
        };
    }
    template <class T>
    static T* criterion(TUnivers_Sel* w, int tab, const QString& name)
    {
        w->ShowTab(tab);
        auto* c = qobject_cast<T*>(w->Criterion(name));
        if (c)
            c->CheckBox1()->setChecked(true);
        return c;
    }

    QList<QVariantList> workers(const QString& where, const QVariantMap& params = {})
    {
        return apptest::Rows(database(),
                             QStringLiteral("select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id "
                                            "from reg_kadr_pd pd where pd.dic_stan_zapisi_id in (0, 1, 4, 6, 8) and ") + where,
                             params);
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        for (const QVariantList& r : apptest::Rows(database(), QStringLiteral("select dic_stan_zapisi_id, nazva3 from dic_stan_zapisi")))
            m_lookups.workerStatuses << qMakePair(r[0].toInt(), r[1].toString().trimmed());
        for (const QVariantList& r : apptest::Rows(database(), QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac")))
            m_lookups.medPrac << qMakePair(r[0].toInt(), r[1].toString().trimmed());
        // a worker whose surname holds an apostrophe
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set prizvische = 'Об''єдкова', tel_mob = '0501234567' "
                                                 "where reg_kadr_pd_id = (select min(reg_kadr_pd_id) from reg_kadr_pd "
                                                 "where dic_stan_zapisi_id = 0)"));
    }


    // The catalogue's joins: an alias names one join only, so any criteria may be ticked
    // together; the whole catalogue at once builds.
    void catalogueJoinsHaveUniqueAliases()
    {
        QHash<QString, QString> seen;
        for (int i = 0; i < data::kJoinsCount; ++i) {
            const JoinRow& j = data::kJoins[i];
            const QString what = QString::fromLatin1(j.table) + u' ' + QLatin1String(j.keysOf) + u' ' + QLatin1String(j.pairs);
            const QString alias = QString::fromLatin1(j.alias).toUpper();
            QVERIFY2(!seen.contains(alias) || seen.value(alias) == what,
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(alias, seen.value(alias), what)));
            seen.insert(alias, what);
        }
        Matrix all;
        for (const CriterionRow* c : tickable())
            all.Tick(c->tab, c->field);
        const Selection s = BuildSelection(all, m_lookups, QDate(2024, 5, 1));
        QCOMPARE(s.branches.size(), 4); // the phone criterion: one branch per kind of phone
        QVERIFY(!s.Sql().contains(QStringLiteral("REG_KADR_PD0.TEL_ALL")));
    }

    // Every criterion alone with a typical value prepares and runs.
    void everyCriterionRuns()
    {
        QStringList failures;
        for (const CriterionRow* c : tickable()) {
            Matrix m;
            QString v1, v2;
            typicalValue(*c, m_lookups, &v1, &v2);
            m.Tick(c->tab, c->field, v1, v2);
            if (c->tab == 4 && c->field == 35) // the status alone selects nothing: with a surname
                m.Tick(4, 6);
            const QString f = runs(m, QStringLiteral("%1/%2").arg(c->tab).arg(c->field));
            if (!f.isEmpty())
                failures << f;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 5).join(QStringLiteral("\n\n"))));
    }

    // 200 random pairs and 50 random triples of criteria with their typical values, options
    // included, each prepared and run for its first row (VC_UNIVERSAL_SEED repeats a run).
    void randomCombinationsRun()
    {
        // the seed is printed unsigned, and read back the same way (a negative one is taken too)
        const QByteArray given = qgetenv("VC_UNIVERSAL_SEED");
        const quint32 seed = given.isEmpty() ? QRandomGenerator::global()->generate()
                                             : given.startsWith('-') ? quint32(given.toInt()) : given.toUInt();
        QRandomGenerator random(seed);
        const QList<const CriterionRow*> all = tickable();
        QStringList failures;
        for (int n = 0; n < 250; ++n) {
            Matrix m;
            m.onlyWithData = random.bounded(2) == 1;
            m.addPercent = random.bounded(2) == 1;
            m.isDistinct = random.bounded(4) == 0;
            m.isSubordinateDepartment = random.bounded(4) == 0;
            if (random.bounded(3) == 0)
                for (bool& l : m.lastRecord)
                    l = false;
            QStringList names;
            for (int k = 0; k < (n < 200 ? 2 : 3); ++k) {
                const CriterionRow* c = all[int(random.bounded(quint32(all.size())))];
                if (m.at(c->tab, c->field).checked) { // the same criterion twice: another one
                    --k;
                    continue;
                }
                QString v1, v2;
                typicalValue(*c, m_lookups, &v1, &v2);
                m.Tick(c->tab, c->field, v1, v2);
                names << QStringLiteral("%1/%2").arg(c->tab).arg(c->field);
            }
            m.isGroupStavka = m.at(11, 17).checked && random.bounded(2) == 1;
            const QString f = runs(m, names.join(QStringLiteral(" + ")), true);
            if (!f.isEmpty())
                failures << f;
            // the export's selects of the first few prepare too
            if (n < 6 && f.isEmpty()) {
                const Selection s = BuildSelection(m, m_lookups, QDate(2024, 5, 1));
                for (const ExportSelect& e : ExportSelects(s)) {
                    try {
                        db::Transaction tr(database(), db::TransactionParams::readOnly());
                        db::Query q(database(), tr);
                        q.prepare(e.select.text);
                    } catch (const std::exception& x) {
                        failures << names.join(QStringLiteral(" + ")) + QStringLiteral(" export ") + e.table + QStringLiteral(": ") +
                                        QString::fromUtf8(x.what());
                    }
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("seed %1 (VC_UNIVERSAL_SEED)\n").arg(seed) + failures.mid(0, 3).join(u'\n')));
    }

    // Questions set through the tabs as a user does.
    void surnameWithApostrophe()
    {
        withWindow([&](TUnivers_Sel* w) {
            const QStringList faults = test::WindowFitFaults(w);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            // a fresh window: the personal data tab, the worker status ticked with the default
            QCOMPARE(w->CurrentTab(), 4);
            auto* status = qobject_cast<TCheck_ComboBox*>(w->Criterion(QStringLiteral("CheckComboBox4_35")));
            QVERIFY(status && status->CheckBox1()->isChecked());
            QCOMPARE(status->ComboBox1()->currentText(), WorkerStatusDefault());
            runBySurname(w, QStringLiteral("об'єдк"));
            QCOMPARE(w->CurrentTab(), 1);
            const std::set<WorkerKeyTuple> expected = keysOf(workers(QStringLiteral("pd.prizvische starting with :s"),
                                                      {{QStringLiteral("s"), QStringLiteral("Об'єдк")}}));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
            QCOMPARE(w->CountLabel()->text(), QStringLiteral("Кількість: %1").arg(expected.size()));
            // the surname column is titled by its criterion
            QVERIFY(!w->Grid()->isColumnHidden(5));
            QCOMPARE(w->Grid()->horizontalHeaderItem(5)->text(), QStringLiteral("Прізвище"));
        });
    }

    void bornInAPeriodOfOneSex()
    {
        withWindow([&](TUnivers_Sel* w) {
            auto* born = criterion<TCheck_DateEdit>(w, 4, QStringLiteral("CheckDateEdit4_11"));
            QVERIFY(born);
            born->DateEdit1()->setDate(QDate(1970, 1, 1));
            born->DateEdit2()->setDate(QDate(1985, 12, 31));
            run(w);
            const std::set<WorkerKeyTuple> expected = keysOf(workers(QStringLiteral("pd.narodg_date between '1970-01-01' and '1985-12-31'")));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
        });
    }

    void postsAtARateRange()
    {
        withWindow([&](TUnivers_Sel* w) {
            // every post, not only the latest: the window's "last record" box off
            w->LastRecordBox()->click();
            QVERIFY(!w->LastRecordBox()->isChecked());
            w->ShowTab(11);
            auto* rate = qobject_cast<TCheckFrame*>(w->Criterion(QStringLiteral("CheckRxSpinEdit11_17")));
            QVERIFY(rate);
            rate->CheckBox1()->setChecked(true);
            const QList<QDoubleSpinBox*> spins = rate->findChildren<QDoubleSpinBox*>();
            QCOMPARE(spins.size(), 2);
            spins[0]->setValue(0.5);
            spins[1]->setValue(0.75);
            run(w);
            const std::set<WorkerKeyTuple> expected = keysOf(workers(QStringLiteral(
                "exists (select * from reg_kadr_rabota w where w.dic_oblast_id = pd.dic_oblast_id and w.gruppa = pd.gruppa and "
                "w.territoriy = pd.territoriy and w.nom_ustan = pd.nom_ustan and w.reg_kadr_pd_id = pd.reg_kadr_pd_id and "
                "w.stavka between 0.5 and 0.75)")));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
        });
    }

    // Workers whose posts add up to 1.25 to 2 rates: one row per worker with the sum.
    void totalRateRange()
    {
        withWindow([&](TUnivers_Sel* w) {
            w->ShowTab(11);
            auto* rate = w->Criterion(QStringLiteral("CheckRxSpinEdit11_17"));
            QVERIFY(rate);
            auto* sum = w->findChild<QCheckBox*>(QStringLiteral("chbGroupStavka"));
            QCoreApplication::processEvents();
            QVERIFY(!sum->isEnabled());
            rate->CheckBox1()->setChecked(true);
            QVERIFY(sum->isEnabled());
            sum->setChecked(true);
            QVERIFY(!w->findChild<QCheckBox*>(QStringLiteral("CheckLast11"))->isChecked());
            const QList<QDoubleSpinBox*> spins = rate->findChildren<QDoubleSpinBox*>();
            spins[0]->setValue(1.25);
            spins[1]->setValue(2);
            run(w);
            const QList<QVariantList> rows = workers(QStringLiteral(
                "(select sum(w.stavka) from reg_kadr_rabota w where w.dic_oblast_id = pd.dic_oblast_id and w.gruppa = pd.gruppa and "
                "w.territoriy = pd.territoriy and w.nom_ustan = pd.nom_ustan and w.reg_kadr_pd_id = pd.reg_kadr_pd_id) between 1.25 and 2"));
            const std::set<WorkerKeyTuple> expected = keysOf(rows);
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
            QCOMPARE(w->Grid()->rowCount(), int(expected.size()));
            const int last = w->Grid()->columnCount() - 1;
            QCOMPARE(w->Grid()->horizontalHeaderItem(last)->text(), QStringLiteral("Сума ставок"));
        });
    }

    // The sum of rates beside a count of children: the count is a subquery over the relatives'
    // row, and the grouped select still runs, one row a worker with the worker's own rate sum.
    // The workers shown are those the count and the sum select by hand, the demo's parents with
    // the two given children here.
    void totalRateBesideChildrenCount()
    {
        // two children and a grandchild of each of two workers who hold more than one post
        const QList<QVariantList> parents = apptest::Rows(database(), QStringLiteral(
            "select first 2 w.dic_oblast_id, w.gruppa, w.territoriy, w.nom_ustan, w.reg_kadr_pd_id from reg_kadr_rabota w "
            "join reg_kadr_pd pd on pd.dic_oblast_id = w.dic_oblast_id and pd.gruppa = w.gruppa and pd.territoriy = w.territoriy "
            "and pd.nom_ustan = w.nom_ustan and pd.reg_kadr_pd_id = w.reg_kadr_pd_id where pd.dic_stan_zapisi_id = 0 "
            "group by 1, 2, 3, 4, 5 having count(*) > 1"));
        QCOMPARE(parents.size(), 2);
        for (const QVariantList& p : parents)
            for (int kind : {7, 8, 9})
                apptest::Exec(database(), QStringLiteral(
                    "insert into reg_rodyna (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_rodyna_id, "
                    "dic_chlen_rod_id, prizvische, imya) values (:o, :g, :t, :n, :w, :id, :kind, :surname, :name)"),
                    {{"o", p[0]}, {"g", p[1]}, {"t", p[2]}, {"n", p[3]}, {"w", p[4]}, {"id", 900 + kind}, {"kind", kind},
                     {"surname", QStringLiteral("Мар'яненко")}, {"name", QStringLiteral("Мар'яна")}});
        withWindow([&](TUnivers_Sel* w) {
            w->ShowTab(5);
            auto* children = w->Criterion(QStringLiteral("CheckRxSpinEdit5_9"));
            QVERIFY(children);
            children->CheckBox1()->setChecked(true);
            const QList<QSpinBox*> counts = children->findChildren<QSpinBox*>();
            QVERIFY(!counts.isEmpty());
            counts[0]->setValue(1);
            if (counts.size() > 1)
                counts[1]->setValue(20);
            w->ShowTab(11);
            auto* rate = w->Criterion(QStringLiteral("CheckRxSpinEdit11_17"));
            QVERIFY(rate);
            rate->CheckBox1()->setChecked(true);
            auto* sum = w->findChild<QCheckBox*>(QStringLiteral("chbGroupStavka"));
            QVERIFY(sum->isEnabled());
            sum->setChecked(true);
            const QList<QDoubleSpinBox*> spins = rate->findChildren<QDoubleSpinBox*>();
            spins[0]->setValue(0.25);
            spins[1]->setValue(3);
            m_program->ClearMessages();
            run(w);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            const QString keys = QStringLiteral("x.dic_oblast_id = pd.dic_oblast_id and x.gruppa = pd.gruppa and x.territoriy = pd.territoriy "
                                                "and x.nom_ustan = pd.nom_ustan and x.reg_kadr_pd_id = pd.reg_kadr_pd_id");
            const QList<QVariantList> rows = workers(
                QStringLiteral("(select count(*) from reg_rodyna x where %1 and x.dic_chlen_rod_id in (7, 8, 9, 10)) between 1 and 20 "
                               "and (select sum(x.stavka) from reg_kadr_rabota x where %1) between 0.25 and 3").arg(keys));
            const std::set<WorkerKeyTuple> expected = keysOf(rows);
            // the two given children here are among the demo's own parents
            for (const WorkerKeyTuple& k : keysOf(parents))
                QVERIFY(expected.count(k) == 1);
            QCOMPARE(shownWorkers(w->Grid()), expected);
            QCOMPARE(w->Grid()->rowCount(), int(expected.size()));
            // each worker's sum is his posts' rates, counted once
            const int last = w->Grid()->columnCount() - 1;
            QCOMPARE(w->Grid()->horizontalHeaderItem(last)->text(), QStringLiteral("Сума ставок"));
            for (int i = 0; i < w->Grid()->rowCount(); ++i) {
                const QVariant hand = apptest::Scalar(database(),
                    QStringLiteral("select sum(x.stavka) from reg_kadr_rabota x where x.dic_oblast_id = %1 and x.gruppa = %2 and "
                                   "x.territoriy = %3 and x.nom_ustan = %4 and x.reg_kadr_pd_id = %5")
                        .arg(w->Grid()->item(i, 0)->text().toInt()).arg(w->Grid()->item(i, 1)->text().toInt())
                        .arg(w->Grid()->item(i, 2)->text().toInt()).arg(w->Grid()->item(i, 3)->text().toInt())
                        .arg(w->Grid()->item(i, 4)->text().toInt()));
                QCOMPARE(QLocale::c().toDouble(w->Grid()->item(i, last)->text().replace(u',', u'.')), hand.toDouble());
            }
        });
    }

    // Dismissed in a year: the window offers to take the dismissed workers in as well.
    void dismissedInAYear()
    {
        const QVariant year = apptest::Scalar(database(), QStringLiteral(
            "select first 1 extract(year from zviln_data) from reg_kadr_pd where dic_stan_zapisi_id = 9 and zviln_data is not null"));
        if (!year.isValid())
            QSKIP("the demo holds no dismissed worker");
        const QDate from(year.toInt(), 1, 1), to(year.toInt(), 12, 31);
        withWindow([&](TUnivers_Sel* w) {
            auto* dismissed = criterion<TCheck_DateEdit>(w, 19, QStringLiteral("CheckDateEdit19_10"));
            QVERIFY(dismissed);
            dismissed->DateEdit1()->setDate(from);
            dismissed->DateEdit2()->setDate(to);
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            run(w);
            m_program->SetAnswerer({});
            QVERIFY(TUnivers_Sel::SharedMatrix().at(4, 35).value1.contains(QStringLiteral("звільнені")));
            const std::set<WorkerKeyTuple> expected = keysOf(apptest::Rows(
                database(), QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd "
                                           "where dic_stan_zapisi_id in (0, 1, 4, 6, 8, 9) and zviln_data between :a and :b"),
                {{QStringLiteral("a"), from}, {QStringLiteral("b"), to}}));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
        });
    }

    void anyPhone()
    {
        withWindow([&](TUnivers_Sel* w) {
            auto* phone = criterion<TCheck_Edit>(w, 4, QStringLiteral("CheckEdit4_33"));
            QVERIFY(phone);
            runBySurname(w, QStringLiteral("Об'єдкова"));
            // one row per kind of phone the worker has, ordered as the union gives them
            int column = -1;
            for (int c = 0; c < w->Grid()->columnCount(); ++c)
                if (w->Grid()->horizontalHeaderItem(c)->text() == QStringLiteral("Телефон (взагалі)"))
                    column = c;
            QVERIFY(column > 4);
            QSet<QString> shown;
            for (int i = 0; i < w->Grid()->rowCount(); ++i)
                shown.insert(w->Grid()->item(i, column)->text());
            QVERIFY2(shown.contains(QStringLiteral("0501234567")), qPrintable(QStringList(shown.values()).join(u',')));
        });
    }

    // The export of a selection: the workers shown, their institution and their education, read
    // back from the exchange file.
    void exportOfSelection()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("univers.7z"));
        std::set<WorkerKeyTuple> shown;
        withWindow([&](TUnivers_Sel* w) {
            runBySurname(w, QStringLiteral("Об'єдк"));
            shown = shownWorkers(w->Grid());
            QVERIFY(!shown.empty());
            QString seen;
            const bool answered = apptest::WithWindows([w] { w->findChild<QPushButton*>(QStringLiteral("SpeedButton3e"))->click(); },
                                                       {[&](QWidget* win) {
                                                           seen = win->metaObject()->className();
                                                           win->findChild<QLineEdit*>(QStringLiteral("eFilePath"))->setText(path);
                                                           win->findChild<QLineEdit*>(QStringLiteral("ePassword"))->setText(QStringLiteral("обмін-1"));
                                                           win->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                                                       }});
            QVERIFY(answered);
            QCOMPARE(seen, QStringLiteral("vc::service::TFDbExportConfirmation"));
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QString error;
        const auto byName = apptest::ExchangeRowsByTable(path, QStringLiteral("обмін-1"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto keyOf = [](const QVariantMap& r) {
            return WorkerKeyTuple{r.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), r.value(QStringLiteral("GRUPPA")).toInt(),
                       r.value(QStringLiteral("TERRITORIY")).toInt(), r.value(QStringLiteral("NOM_USTAN")).toInt(),
                       r.value(QStringLiteral("REG_KADR_PD_ID")).toInt()};
        };
        std::set<WorkerKeyTuple> exported, educated;
        for (const QVariantMap& r : byName.value(QStringLiteral("REG_KADR_PD")))
            exported.insert(keyOf(r));
        QCOMPARE(exported, shown);
        for (const QVariantMap& r : byName.value(QStringLiteral("REG_KADR_OBRAZ")))
            educated.insert(keyOf(r));
        std::set<WorkerKeyTuple> expectedEducated;
        for (const WorkerKeyTuple& k : shown)
            if (apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_obraz where dic_oblast_id = :r and gruppa = :g "
                                                           "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                                {{QStringLiteral("r"), std::get<0>(k)}, {QStringLiteral("g"), std::get<1>(k)},
                                 {QStringLiteral("t"), std::get<2>(k)}, {QStringLiteral("u"), std::get<3>(k)},
                                 {QStringLiteral("w"), std::get<4>(k)}})
                    .toInt() > 0)
                expectedEducated.insert(k);
        QCOMPARE(educated, expectedEducated);
        std::set<int> institutions, expectedInstitutions;
        for (const QVariantMap& r : byName.value(QStringLiteral("REG_USTAN")))
            institutions.insert(r.value(QStringLiteral("NOM_USTAN")).toInt());
        for (const WorkerKeyTuple& k : shown)
            expectedInstitutions.insert(std::get<3>(k));
        QCOMPARE(institutions, expectedInstitutions);
    }

    // A double click on a row of a selection of institutions only opens the institutions register
    // on the institution of that row.
    void institutionRowOpensTheRegister()
    {
        withWindow([&](TUnivers_Sel* w) {
            w->ShowTab(4);
            w->Criterion(QStringLiteral("CheckComboBox4_35"))->CheckBox1()->setChecked(false);
            criterion<TCheck_Edit>(w, 2, QStringLiteral("CheckEdit2_8"));
            run(w);
            QTableWidget* grid = w->Grid();
            QVERIFY(grid->rowCount() > 1);
            w->ShowTab(1);
            const int row = grid->rowCount() - 1;
            grid->setCurrentCell(row, 5);
            const TInstitutionKey expected{grid->item(row, 0)->text().toInt(), grid->item(row, 1)->text().toInt(),
                                           grid->item(row, 2)->text().toInt(), grid->item(row, 3)->text().toInt()};
            QString seen;
            TInstitutionKey shown;
            const bool opened = apptest::WithWindows(
                [&] {
                    grid->scrollToItem(grid->item(row, 5));
                    const QPoint at = grid->visualItemRect(grid->item(row, 5)).center();
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
                },
                {[&](QWidget* win) {
                    seen = win->metaObject()->className();
                    shown = TRegisterState::instance().CurrentInstitution;
                    qobject_cast<QDialog*>(win)->reject();
                }});
            QVERIFY(opened);
            QCOMPARE(seen, QStringLiteral("vc::ustan::TFormReg_Ustan"));
            QVERIFY(shown == expected);
        });
    }

    // "Адреса реєстрації (повна)" names the district once: a name that already says "район" is
    // written as it stands, a bare name gets "р-н"; a district of a city ("м. ...") is left out.
    // The expected texts are written here by hand.
    void fullAddressNamesTheDistrictOnce_data()
    {
        QTest::addColumn<QString>("district");
        QTest::addColumn<QString>("written");
        QTest::newRow("says район") << "Барський район" << "Барський район, ";
        QTest::newRow("says район first, any case") << "РАЙОН Дарницький" << "РАЙОН Дарницький, ";
        QTest::newRow("says р-н") << "Барський р-н" << "Барський р-н, ";
        QTest::newRow("bare name") << "Барський" << "Барський р-н, ";
        QTest::newRow("районний is another word") << "Районний" << "Районний р-н, ";
        QTest::newRow("a city's district") << "м. Вінниця" << "";
    }
    void fullAddressNamesTheDistrictOnce()
    {
        QFETCH(QString, district);
        QFETCH(QString, written);
        const QList<QVariantList> pick = apptest::Rows(database(), QStringLiteral(
            "select first 1 u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, u.nazva_rayon_ustan, u.dic_oblast_nas_id, u.zip_code from "
            "reg_ustan u order by u.nom_ustan"));
        QCOMPARE(pick.size(), 1);
        const QVariantMap key{{QStringLiteral("r"), pick[0][0]}, {QStringLiteral("g"), pick[0][1]},
                              {QStringLiteral("t"), pick[0][2]}, {QStringLiteral("u"), pick[0][3]}};
        const QString where = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");
        QVariantMap set = key;
        set.insert(QStringLiteral("d"), district);
        // the address begins with the region of the institution's settlement, then the district
        const QString region = apptest::Scalar(database(), QStringLiteral("select trim(nazva) from dic_oblast where dic_oblast_id = :o"),
                                               {{QStringLiteral("o"), pick[0][5]}}).toString();
        if (!region.isEmpty())
            written.prepend(region + QStringLiteral(" обл., "));
        apptest::Exec(database(), QStringLiteral("update reg_ustan set nazva_rayon_ustan = :d, zip_code = null") + where, set);
        const auto restore = qScopeGuard([&] {
            QVariantMap back = key;
            back.insert(QStringLiteral("d"), pick[0][4]);
            back.insert(QStringLiteral("z"), pick[0][6]);
            apptest::Exec(database(), QStringLiteral("update reg_ustan set nazva_rayon_ustan = :d, zip_code = :z") + where, back);
        });
        withWindow([&](TUnivers_Sel* w) {
            w->ShowTab(4);
            w->Criterion(QStringLiteral("CheckComboBox4_35"))->CheckBox1()->setChecked(false);
            QVERIFY(criterion<TCheck_Edit>(w, 2, QStringLiteral("CheckEdit2_44")));
            run(w);
            QTableWidget* grid = w->Grid();
            int column = -1;
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c)->text() == QStringLiteral("Адреса реєстрації (повна)"))
                    column = c;
            QVERIFY(column > 3);
            QString shown;
            bool found = false;
            for (int i = 0; i < grid->rowCount(); ++i)
                if (grid->item(i, 0)->text().toInt() == pick[0][0].toInt() && grid->item(i, 1)->text().toInt() == pick[0][1].toInt() &&
                    grid->item(i, 2)->text().toInt() == pick[0][2].toInt() && grid->item(i, 3)->text().toInt() == pick[0][3].toInt())
                    shown = grid->item(i, column)->text(), found = true;
            QVERIFY(found);
            QVERIFY2(shown.startsWith(written), qPrintable(shown));
            if (district.startsWith(QStringLiteral("м. ")))
                QVERIFY2(!shown.contains(district), qPrintable(shown));
        });
    }

    // Choosing a region narrows "Група" to the groups of that region and "Територія" to its
    // territories; a group of another region is not kept.
    void regionNarrowsGroupsAndTerritories()
    {
        const QList<QVariantList> regions = apptest::Rows(
            database(), QStringLiteral("select o.nazva, o.dic_oblast_id from dic_oblast o where exists (select 1 from dic_gruppa g "
                                       "where g.dic_oblast_id = o.dic_oblast_id) order by o.dic_oblast_id"));
        QVERIFY(!regions.isEmpty());
        const QString region = regions[0][0].toString().trimmed();
        const QVariantMap at{{QStringLiteral("id"), regions[0][1]}};
        const auto names = [&](const QString& sql) {
            QStringList r{QString()};
            for (const QVariantList& row : apptest::Rows(database(), sql, at))
                if (!r.contains(row[0].toString().trimmed()))
                    r << row[0].toString().trimmed();
            std::sort(r.begin() + 1, r.end());
            return r;
        };
        const QStringList groups = names(QStringLiteral("select nazva from dic_gruppa where dic_oblast_id = :id"));
        const QStringList territories = names(QStringLiteral("select nazva from dic_territoriy where dic_oblast_id = :id"));
        const QList<QVariantList> foreign = apptest::Rows(
            database(), QStringLiteral("select first 1 g.nazva from dic_gruppa g where g.dic_oblast_id <> :id and not exists "
                                       "(select 1 from dic_gruppa h where h.dic_oblast_id = :id and h.nazva = g.nazva)"), at);
        withWindow([&](TUnivers_Sel* w) {
            auto* r = criterion<TCheck_ComboBox>(w, 2, QStringLiteral("CheckComboBox2_1"));
            auto* g = qobject_cast<TCheck_ComboBox*>(w->Criterion(QStringLiteral("CheckComboBox2_2")));
            auto* t = qobject_cast<TCheck_ComboBox*>(w->Criterion(QStringLiteral("CheckComboBox2_3")));
            QVERIFY(r && g && t);
            if (!foreign.isEmpty())
                g->ComboBox1()->setEditText(foreign[0][0].toString().trimmed());
            r->ComboBox1()->setEditText(region);
            const auto items = [](QComboBox* c) {
                QStringList l;
                for (int i = 0; i < c->count(); ++i)
                    l << c->itemText(i);
                std::sort(l.begin() + (l.isEmpty() ? 0 : 1), l.end());
                return l;
            };
            QCOMPARE(items(g->ComboBox1()), groups);
            QCOMPARE(g->ComboBox1()->currentText(), QString());
            QCOMPARE(items(t->ComboBox1()), territories);
        });
    }

    // Enter in the lower box of a number range moves to the upper box and copies the value into it.
    void enterCopiesTheLowerBound()
    {
        withWindow([&](TUnivers_Sel* w) {
            auto* years = criterion<TCheck_RxSpinEdit>(w, 19, QStringLiteral("CheckRxSpinEdit19_5"));
            QVERIFY(years);
            QApplication::setActiveWindow(w);
            years->RxSpinEdit1()->setFocus();
            years->RxSpinEdit1()->selectAll();
            QTest::keyClicks(years->RxSpinEdit1(), QStringLiteral("7"));
            QTest::keyClick(years->RxSpinEdit1(), Qt::Key_Return);
            QCOMPARE(years->RxSpinEdit1()->value(), 7);
            QCOMPARE(years->RxSpinEdit2()->value(), 7);
            QVERIFY(years->RxSpinEdit2()->hasFocus());
        });
    }

    // The subdivision number is shown as "1.12" for the stored "001.012", at the right of its cell.
    void subdivisionNumberShownShort()
    {
        withWindow([&](TUnivers_Sel* w) {
            criterion<TCheck_Edit>(w, 3, QStringLiteral("CheckEdit3_3"));
            run(w);
            QTableWidget* grid = w->Grid();
            QVERIFY(grid->rowCount() > 0);
            int column = -1;
            for (int c = 5; c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c) && grid->horizontalHeaderItem(c)->text() == QStringLiteral("№ підрозділу"))
                    column = c;
            QVERIFY(column >= 0);
            int shown = 0;
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QString text = grid->item(r, column)->text();
                if (text.isEmpty())
                    continue;
                ++shown;
                QVERIFY2(!QRegularExpression(QStringLiteral("(^|\\.)0\\d")).match(text).hasMatch(), qPrintable(text));
                QVERIFY(grid->item(r, column)->textAlignment() & Qt::AlignRight);
            }
            QVERIFY(shown > 0);
        });
    }

    // The group headings of the frames stand right above the first criterion of their group, in
    // the same column.
    void frameGroupHeadings()
    {
        const struct {
            int tab;
            const char* heading;
            const char* first;
        } cases[] = {
            {2, "Адреса реєстрації закладу", "2_36"},
            {2, "Фактична адреса закладу", "2_45"},
            {3, "Кількість ставок", "3_20"},
            {3, "Настройка звітів: дані для форми 20 т.1100, форми 46", "3_31"},
            {4, "Місце реєстрації (прописки)", "4_25"},
            {11, "Прийом на посаду", "11_7"},
            {11, "Звільнення з посади", "11_11"},
            {19, "Загальний стаж роботи на дату прийому", "19_5"},
            {19, "Загальний стаж роботи на дату", "19_24"},
            {24, "Свідоцтво про соціальне страхування", "24_20"},
            {28, "Параметри для розрахунку форм та звітів", "28_6"},
            {28, "Адреса", "28_16"},
        };
        withWindow([&](TUnivers_Sel* w) {
            for (const auto& c : cases) {
                w->ShowTab(c.tab);
                const QString text = QString::fromUtf8(c.heading);
                QLabel* label = nullptr;
                for (QLabel* l : w->Pages()->currentWidget()->findChildren<QLabel*>())
                    if (l->text() == text)
                        label = l;
                QVERIFY2(label, qPrintable(text));
                QWidget* first = nullptr;
                for (QWidget* x : w->Pages()->currentWidget()->findChildren<QWidget*>())
                    if (QRegularExpression(QStringLiteral("^Check[A-Za-z]+%1$").arg(QLatin1String(c.first))).match(x->objectName()).hasMatch() &&
                        w->Criterion(x->objectName()))
                        first = x;
                QVERIFY2(first, c.first);
                auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
                QVERIFY(grid);
                int lr, lc, rs, cs, fr, fc;
                grid->getItemPosition(grid->indexOf(label), &lr, &lc, &rs, &cs);
                grid->getItemPosition(grid->indexOf(first), &fr, &fc, &rs, &cs);
                QCOMPARE(lc, fc);
                QCOMPARE(lr, fr - 1);
            }
        });
    }

    // A tab whose dates are out of order is not left: the attestation date after the end of its
    // term keeps the user on the attestation tab with the message.
    void datesOutOfOrderKeepTheTab()
    {
        withWindow([&](TUnivers_Sel* w) {
            w->ShowTab(9);
            auto* date = qobject_cast<TCheck_DateEdit*>(w->Criterion(QStringLiteral("CheckDateEdit9_7")));
            auto* term = qobject_cast<TCheck_DateEdit*>(w->Criterion(QStringLiteral("CheckDateEdit9_8")));
            QVERIFY(date && term);
            date->DateEdit1()->setDate(QDate(2020, 1, 1));
            term->DateEdit2()->setDate(QDate(2019, 12, 31));
            m_program->ClearMessages();
            w->ShowTab(4);
            QCOMPARE(w->CurrentTab(), 9);
            QCOMPARE(m_program->Errors().size(), 1);
            term->DateEdit2()->setDate(QDate(2020, 1, 1));
            w->ShowTab(4);
            QCOMPARE(w->CurrentTab(), 4);
        });
    }

    // Values typed as a user types them: an impossible date in "Дата народження" is refused with
    // the field named and selects nothing; a rate typed with a point ("0.75") is the rate 0.75;
    // a range whose upper bound is below the lower is refused with both fields named.
    void typedValuesTakenOrRefused()
    {
        // the field's text selected and typed over, as a user does
        const auto typeInto = [](QWidget* field, const QString& text) {
            field->setFocus();
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
                spin->selectAll();
                QTest::keyClick(field, Qt::Key_Delete);
                QTest::keyClicks(field, text);
            } else if (auto* date = qobject_cast<TDateEdit*>(field)) {
                date->selectAll();
                QTest::keyClick(field, Qt::Key_Delete);
                date->setCursorPosition(0);
                QTest::keyClicks(field, QString(text).remove(u'.')); // the separators stand in the field
            }
        };
        withWindow([&](TUnivers_Sel* w) {
            auto* born = criterion<TCheck_DateEdit>(w, 4, QStringLiteral("CheckDateEdit4_11"));
            QVERIFY(born);
            const QString caption = born->CheckBox1()->text();
            typeInto(born->DateEdit1(), QStringLiteral("31.02.2026"));
            m_program->ClearMessages();
            run(w);
            QCOMPARE(m_program->Errors().size(), 1);
            QVERIFY2(m_program->Errors()[0].contains(caption) && m_program->Errors()[0].contains(QStringLiteral("31.02.2026")),
                     qPrintable(m_program->Errors()[0]));
            QCOMPARE(w->CurrentTab(), 4);
            QCOMPARE(w->Grid()->rowCount(), 0);
            born->CheckBox1()->setChecked(false);

            // every post, not only the latest
            w->LastRecordBox()->click();
            QVERIFY(!w->LastRecordBox()->isChecked());
            w->ShowTab(11);
            auto* rate = w->Criterion(QStringLiteral("CheckRxSpinEdit11_17"));
            QVERIFY(rate);
            rate->CheckBox1()->setChecked(true);
            const QString rateCaption = rate->CheckBox1()->text();
            const QList<QDoubleSpinBox*> spins = rate->findChildren<QDoubleSpinBox*>();
            QCOMPARE(spins.size(), 2);
            // the upper bound first, so that the range is never out of order while typing
            typeInto(spins[1], QStringLiteral("0.75"));
            typeInto(spins[0], QStringLiteral("0.75"));
            QCOMPARE(spins[0]->value(), 0.75);
            QCOMPARE(spins[1]->value(), 0.75);
            m_program->ClearMessages();
            run(w);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            const std::set<WorkerKeyTuple> expected = keysOf(workers(QStringLiteral(
                "exists (select * from reg_kadr_rabota w where w.dic_oblast_id = pd.dic_oblast_id and w.gruppa = pd.gruppa and "
                "w.territoriy = pd.territoriy and w.nom_ustan = pd.nom_ustan and w.reg_kadr_pd_id = pd.reg_kadr_pd_id and "
                "w.stavka = 0.75)")));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);

            w->ShowTab(11);
            auto* again = w->Criterion(QStringLiteral("CheckRxSpinEdit11_17"));
            const QList<QDoubleSpinBox*> bounds = again->findChildren<QDoubleSpinBox*>();
            typeInto(bounds[1], QStringLiteral("0,5"));
            QCOMPARE(bounds[1]->value(), 0.5);
            m_program->ClearMessages();
            run(w);
            QCOMPARE(m_program->Errors().size(), 1);
            QVERIFY2(m_program->Errors()[0].contains(rateCaption + QStringLiteral(" з")) &&
                         m_program->Errors()[0].contains(rateCaption + QStringLiteral(" по")),
                     qPrintable(m_program->Errors()[0]));
            QCOMPARE(w->CurrentTab(), 11);
        });
    }

    // Subdivision names with worker data: the posts' state is taken into account by itself (the
    // latest post occupied, temporarily free or without a rate), the workers those posts hold.
    void subdivisionWithWorkers()
    {
        QString name;
        withWindow([&](TUnivers_Sel* w) {
            auto* surname = criterion<TCheck_Edit>(w, 4, QStringLiteral("CheckEdit4_6"));
            QVERIFY(surname);
            auto* subdivision = criterion<TCheck_ComboBox>(w, 28, QStringLiteral("CheckComboBox28_2"));
            QVERIFY(subdivision);
            // the names are read when the list first drops down
            QCOMPARE(subdivision->ComboBox1()->count(), 0);
            QTest::keyClick(subdivision->ComboBox1(), Qt::Key_F4);
            subdivision->ComboBox1()->hidePopup();
            QVERIFY(subdivision->ComboBox1()->count() > 1);
            name = subdivision->ComboBox1()->itemText(1);
            subdivision->ComboBox1()->setCurrentIndex(1);
            run(w);
            const Cell& state = TUnivers_Sel::SharedMatrix().at(11, 34);
            QVERIFY(state.checked);
            QCOMPARE(state.value1, PostStatusAutomatic());
            const QString latest = QStringLiteral(
                "exists (select * from reg_kadr_rabota w join reg_shtat s on s.dic_oblast_id = w.org_dic_oblast_id and "
                "s.gruppa = w.org_gruppa and s.territoriy = w.org_territoriy and s.nom_ustan = w.org_nom_ustan and "
                "s.reg_shtat_id = w.reg_shtat_id join dic_podrazd p on p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa "
                "and p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = s.dic_podrazd_id "
                "where w.dic_oblast_id = pd.dic_oblast_id and w.gruppa = pd.gruppa and w.territoriy = pd.territoriy and "
                "w.nom_ustan = pd.nom_ustan and w.reg_kadr_pd_id = pd.reg_kadr_pd_id and w.stan_zapisi in ('1', '3', '4') "
                "and s.dic_oblast_id = pd.dic_oblast_id and s.gruppa = pd.gruppa and s.territoriy = pd.territoriy and "
                "s.nom_ustan = pd.nom_ustan and not exists (select * from reg_kadr_rabota w2 where w2.dic_oblast_id = "
                "w.dic_oblast_id and w2.gruppa = w.gruppa and w2.territoriy = w.territoriy and w2.nom_ustan = w.nom_ustan and "
                "w2.reg_kadr_pd_id = w.reg_kadr_pd_id and w2.stan_zapisi in ('1', '3', '4') and w2.priyiom_date_on > "
                "w.priyiom_date_on) and p.nazva starting with :name)");
            const std::set<WorkerKeyTuple> expected = keysOf(workers(latest, {{QStringLiteral("name"), name}}));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
        });
    }

    // Staff rows by subdivision with "головн.": a subdivision's name carries the names of those
    // above it.
    void mainSubdivisionNames()
    {
        // a subdivision with staff rows placed inside a top-level one of its institution
        const QList<QVariantList> pair = apptest::Rows(database(), QStringLiteral(
            "select first 1 c.dic_oblast_id, c.gruppa, c.territoriy, c.nom_ustan, c.dic_podrazd_id, c.nazva, p.prioritet, p.nazva "
            "from dic_podrazd c join dic_podrazd p on p.dic_oblast_id = c.dic_oblast_id and p.gruppa = c.gruppa and "
            "p.territoriy = c.territoriy and p.nom_ustan = c.nom_ustan and p.dic_podrazd_id <> c.dic_podrazd_id "
            "where char_length(p.prioritet) = 3 and exists (select * from reg_shtat s where s.dic_oblast_id = c.dic_oblast_id "
            "and s.gruppa = c.gruppa and s.territoriy = c.territoriy and s.nom_ustan = c.nom_ustan and "
            "s.dic_podrazd_id = c.dic_podrazd_id)"));
        QCOMPARE(pair.size(), 1);
        apptest::Exec(database(), QStringLiteral("update dic_podrazd set prioritet = :p || '.901' where dic_oblast_id = :r and gruppa = :g "
                                                 "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :id"),
                      {{QStringLiteral("p"), pair[0][6]}, {QStringLiteral("r"), pair[0][0]}, {QStringLiteral("g"), pair[0][1]},
                       {QStringLiteral("t"), pair[0][2]}, {QStringLiteral("u"), pair[0][3]}, {QStringLiteral("id"), pair[0][4]}});
        const QString expected = pair[0][7].toString().trimmed() + QStringLiteral(": ") + pair[0][5].toString().trimmed();
        withWindow([&](TUnivers_Sel* w) {
            auto* name = criterion<TCheck_ComboBox>(w, 3, QStringLiteral("CheckComboBox3_4"));
            QVERIFY(name);
            // ticking "Підрозділ" ticks "№ підрозділу" and lets "головн." be set
            QVERIFY(w->Criterion(QStringLiteral("CheckEdit3_3"))->CheckBox1()->isChecked());
            QCoreApplication::processEvents();
            auto* main = w->findChild<QCheckBox*>(QStringLiteral("cbMainDepartment"));
            QVERIFY(main && main->isEnabled());
            main->setChecked(true);
            run(w);
            int column = -1;
            for (int c = 5; c < w->Grid()->columnCount(); ++c)
                if (!w->Grid()->isColumnHidden(c) && w->Grid()->horizontalHeaderItem(c)->text() == QStringLiteral("Підрозділ"))
                    column = c;
            QVERIFY(column > 4);
            QStringList shown;
            for (int i = 0; i < w->Grid()->rowCount(); ++i)
                shown << w->Grid()->item(i, column)->text();
            QVERIFY2(shown.contains(expected), qPrintable(expected));
        });
    }

    // Graduates of either of two schools (two values separated by ";"), main education only.
    // Ctrl+F1 in the course speciality opens the specialities; the one chosen there selects the
    // workers with a course of that speciality. Ctrl+Shift+F1 opens nothing.
    void courseSpecialityPickedWithCtrlF1()
    {
        const QList<QVariantList> speciality = apptest::Rows(database(), QStringLiteral(
            "select first 1 s.dic_spec_id, s.nazva from dic_spec s where exists (select * from reg_kadr_kval k "
            "where k.nazva_spec = s.nazva) order by s.dic_spec_id"));
        QCOMPARE(speciality.size(), 1);
        const int specId = speciality[0][0].toInt();
        const QString name = speciality[0][1].toString().trimmed();
        withWindow([&](TUnivers_Sel* w) {
            auto* course = criterion<TCheck_ComboBox>(w, 8, QStringLiteral("CheckComboBox8_1"));
            QVERIFY(course);
            auto* button = w->findChild<QToolButton*>(QStringLiteral("SpeedButton8_1"));
            QVERIFY(button);
            QCOMPARE(button->toolTip(), QStringLiteral("Вибрати (Ctrl+F1)"));
            w->findChild<QCheckBox*>(QStringLiteral("CheckLast8"))->setChecked(false);
            course->ComboBox1()->setFocus();
            QVERIFY(!apptest::WithNextWindow([&] { QTest::keyClick(course->ComboBox1(), Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier); },
                                             [](QWidget*) {}, 300));
            QString listName;
            const bool picked = apptest::WithNextWindow([&] { QTest::keyClick(course->ComboBox1(), Qt::Key_F1, Qt::ControlModifier); },
                                                        chooseInList(QStringLiteral("DIC_SPEC_ID"), specId, &listName));
            QVERIFY(picked);
            QCOMPARE(listName, QStringLiteral("TFormDic_Spec"));
            QCOMPARE(course->ComboBox1()->currentText(), name);
            run(w);
            const std::set<WorkerKeyTuple> expected = keysOf(workers(
                QStringLiteral("exists (select * from reg_kadr_kval k where k.dic_oblast_id = pd.dic_oblast_id and k.gruppa = pd.gruppa "
                               "and k.territoriy = pd.territoriy and k.nom_ustan = pd.nom_ustan and k.reg_kadr_pd_id = pd.reg_kadr_pd_id "
                               "and upper(k.nazva_spec) starting with upper(:s))"),
                {{QStringLiteral("s"), name}}));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
        });
    }

    // The pickers of the region, of the group (the regions, then the groups of the one chosen),
    // of the subdivision and of the post: what is chosen in the last list becomes the criterion's value.
    void regionAndPostPicked()
    {
        const QList<QVariantList> region = apptest::Rows(database(), QStringLiteral(
            "select first 1 o.dic_oblast_id, trim(o.nazva) from dic_oblast o where exists (select * from reg_ustan u "
            "where u.dic_oblast_id = o.dic_oblast_id) order by 1 desc"));
        QCOMPARE(region.size(), 1);
        withWindow([&](TUnivers_Sel* w) {
            auto* box = criterion<TCheck_ComboBox>(w, 2, QStringLiteral("CheckComboBox2_1"));
            QVERIFY(box);
            QString listName;
            QVERIFY(apptest::WithNextWindow([&] { w->findChild<QToolButton*>(QStringLiteral("SpeedButton2_1"))->click(); },
                                            chooseInList(QStringLiteral("DIC_OBLAST_ID"), region[0][0], &listName)));
            QCOMPARE(listName, QStringLiteral("TFormDic_Oblast"));
            QCOMPARE(box->ComboBox1()->currentText(), region[0][1].toString());
        });
        // the group's picker: the region's list, then the groups of the region chosen
        const QList<QVariantList> group = apptest::Rows(database(), QStringLiteral(
            "select first 1 g.dic_oblast_id, g.dic_gruppa_id, trim(g.nazva) from dic_gruppa g where exists (select * from "
            "reg_ustan u where u.dic_oblast_id = g.dic_oblast_id and u.gruppa = g.dic_gruppa_id) order by 1 desc, 2 desc"));
        QCOMPARE(group.size(), 1);
        withWindow([&](TUnivers_Sel* w) {
            auto* box = criterion<TCheck_ComboBox>(w, 2, QStringLiteral("CheckComboBox2_2"));
            QVERIFY(box);
            QString regions, groups;
            QVERIFY(apptest::WithWindows([&] { QTest::keyClick(box->CheckBox1(), Qt::Key_F1, Qt::ControlModifier); },
                                         {chooseInList(QStringLiteral("DIC_OBLAST_ID"), group[0][0], &regions),
                                          chooseInList(QStringLiteral("DIC_GRUPPA_ID"), group[0][1], &groups)}));
            QCOMPARE((QStringList{regions, groups}), (QStringList{QStringLiteral("TFormDic_Oblast"), QStringLiteral("TFormDic_Gruppa")}));
            QCOMPARE(box->ComboBox1()->currentText(), group[0][2].toString());
        });
        // the subdivisions' picker: the current institution's subdivisions, the one chosen by its name
        const QList<QVariantList> subdivision = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_podrazd_id, trim(nazva), dic_oblast_id, gruppa, territoriy, nom_ustan from dic_podrazd "
            "where nazva is not null order by dic_podrazd_id desc"));
        QCOMPARE(subdivision.size(), 1);
        const TInstitutionKey current = TRegisterState::instance().CurrentInstitution;
        TRegisterState::instance().CurrentInstitution = TInstitutionKey{subdivision[0][2].toInt(), subdivision[0][3].toInt(),
                                                                        subdivision[0][4].toInt(), subdivision[0][5].toInt()};
        const auto restore = qScopeGuard([current] { TRegisterState::instance().CurrentInstitution = current; });
        withWindow([&](TUnivers_Sel* w) {
            auto* box = criterion<TCheck_ComboBox>(w, 14, QStringLiteral("CheckComboBox14_2"));
            QVERIFY(box);
            QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(box->ComboBox1(), Qt::Key_F1, Qt::ControlModifier); },
                                            [&](QWidget* window) {
                                                auto* list = qobject_cast<TFormDic_Podrazd*>(window);
                                                QVERIFY(list);
                                                QVERIFY(list->d_s().locate(QStringLiteral("DIC_PODRAZD_ID"), subdivision[0][0]));
                                                QVERIFY(list->SelectRecord());
                                            }));
            QCOMPARE(box->ComboBox1()->currentText(), subdivision[0][1].toString());
        });
        // the posts' picker gives the post's name, not its speciality's
        const QList<QVariantList> post = apptest::Rows(database(), QStringLiteral(
            "select first 1 d.k4_prof, trim(d.nazva) from dic_dolgnost d where d.dic_spec_id is not null order by 1 desc"));
        QCOMPARE(post.size(), 1);
        withWindow([&](TUnivers_Sel* w) {
            auto* edit = criterion<TCheck_Edit>(w, 3, QStringLiteral("CheckEdit3_31"));
            QVERIFY(edit);
            QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(edit->Edit1(), Qt::Key_F1, Qt::ControlModifier); },
                                            chooseInList(QStringLiteral("K4_PROF"), post[0][0])));
            QCOMPARE(edit->Edit1()->text(), post[0][1].toString());
        });
    }

    // The one-name pickers of a dictionary: the name of the row chosen in the list becomes the
    // criterion's value.
    void oneNameDictionaryPickers()
    {
        struct Case {
            int tab;
            const char* control;
            const char* button;
            const char* list;
            const char* table;
        };
        const Case cases[] = {
            {2, "CheckComboBox2_35", "SpeedButton2_35", "TFormDic_Tip_Nas_Punkt", "DIC_TIP_NAS_PUNKT"},
            {2, "CheckComboBox2_46", "SpeedButton2_46", "TFormDic_Oblast", "DIC_OBLAST"},
            {9, "CheckComboBox9_3", "SpeedButton9_3", "TFormDic_Spec", "DIC_SPEC"},
            {17, "CheckComboBox17_1", "SpeedButton17_1", "TFormDic_Poch_Zvan", "DIC_POCH_ZVAN"},
        };
        for (const Case& c : cases) {
            const QString id = QLatin1String(c.table) + QStringLiteral("_ID");
            // the table's name is one of the list above, never a typed text
            const QList<QVariantList> row = apptest::Rows(database(), QStringLiteral("select first 1 %1, trim(nazva) from %2 where "
                                                                                     "trim(nazva) <> '' order by 1 desc")
                                                                          .arg(id, QLatin1String(c.table)));
            QCOMPARE(row.size(), 1);
            withWindow([&](TUnivers_Sel* w) {
                auto* box = criterion<TCheck_ComboBox>(w, c.tab, QLatin1String(c.control));
                QVERIFY2(box, c.control);
                QString listName;
                QVERIFY2(apptest::WithNextWindow([&] { w->findChild<QToolButton*>(QLatin1String(c.button))->click(); },
                                                 chooseInList(id, row[0][0], &listName)),
                         c.control);
                QCOMPARE(listName, QLatin1String(c.list));
                QCOMPARE(box->ComboBox1()->currentText(), row[0][1].toString());
            });
        }
    }

    // "+" of "Підрозділ": the subdivisions of the numbers in "№ підрозділу" come ticked; two
    // ticked give their numbers (the name emptied), one ticked gives its name and number.
    void subdivisionsPickedByNumbers()
    {
        const QList<QVariantList> all = apptest::Rows(database(), QStringLiteral(
            "select a.dic_podrazd_id, trim(a.nazva), trim(a.prioritet), a.dic_oblast_id, a.gruppa, a.territoriy, a.nom_ustan "
            "from dic_podrazd a where a.nazva is not null and trim(a.prioritet) <> '' and 1 = (select count(*) from dic_podrazd b "
            "where b.dic_oblast_id = a.dic_oblast_id and b.gruppa = a.gruppa and b.territoriy = a.territoriy and b.nom_ustan = a.nom_ustan "
            "and trim(b.prioritet) = trim(a.prioritet)) order by a.dic_oblast_id, a.gruppa, a.territoriy, a.nom_ustan, a.dic_podrazd_id"));
        QList<QVariantList> two;
        for (int i = 1; i < all.size() && two.isEmpty(); ++i)
            if (all[i].mid(3) == all[i - 1].mid(3))
                two = {all[i - 1], all[i]};
        QCOMPARE(two.size(), 2);
        const TInstitutionKey institution{two[0][3].toInt(), two[0][4].toInt(), two[0][5].toInt(), two[0][6].toInt()};
        // "001.010.000" shows as "1.10."
        const auto shown = [](const QString& code) {
            QStringList groups;
            for (const QString& g : code.split(u'.'))
                groups << (g.toInt() ? QString::number(g.toInt()) : QString());
            return groups.join(u'.');
        };
        const TInstitutionKey current = TRegisterState::instance().CurrentInstitution;
        TRegisterState::instance().CurrentInstitution = institution;
        const auto restore = qScopeGuard([current] { TRegisterState::instance().CurrentInstitution = current; });
        withWindow([&](TUnivers_Sel* w) {
            auto* name = criterion<TCheck_ComboBox>(w, 3, QStringLiteral("CheckComboBox3_4"));
            auto* number = qobject_cast<TCheck_Edit*>(w->Criterion(QStringLiteral("CheckEdit3_3")));
            QVERIFY(name && number);
            QVERIFY(number->CheckBox1()->isChecked());
            auto* plus = w->findChild<QToolButton*>(QStringLiteral("SpeedButton3_4"));
            QVERIFY(plus);
            QCOMPARE(plus->text(), QStringLiteral("+"));
            number->Edit1()->setText(shown(two[0][2].toString()));
            int preticked = -1;
            QVERIFY(apptest::WithNextWindow([&] { plus->click(); }, [&](QWidget* window) {
                auto* list = qobject_cast<TFormDic_Podrazd*>(window);
                QVERIFY(list && list->Subdivisions);
                preticked = list->Subdivisions->Count() == 1 && (*list->Subdivisions)[0].Subdivision == two[0][0].toInt() ? 1 : 0;
                list->Subdivisions->Add(TSubdivisionKey{institution, two[1][0].toInt()});
                QVERIFY(list->SelectRecord());
            }));
            QCOMPARE(preticked, 1);
            QCOMPARE(name->ComboBox1()->currentText(), QString());
            QCOMPARE(number->Edit1()->text(), shown(two[0][2].toString()) + QStringLiteral(", ") + shown(two[1][2].toString()));
            // the second one alone
            QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(name->ComboBox1(), Qt::Key_F1, Qt::ControlModifier); },
                                            [&](QWidget* window) {
                                                auto* list = qobject_cast<TFormDic_Podrazd*>(window);
                                                QVERIFY(list && list->Subdivisions);
                                                QCOMPARE(list->Subdivisions->Count(), 2);
                                                list->Subdivisions->Clear();
                                                list->Subdivisions->Add(TSubdivisionKey{institution, two[1][0].toInt()});
                                                QVERIFY(list->SelectRecord());
                                            }));
            QCOMPARE(name->ComboBox1()->currentText(), two[1][1].toString());
            QCOMPARE(number->Edit1()->text(), shown(two[1][2].toString()));
        });
    }

    // "+" of "Повна назва": the institutions ticked in the register give their full names
    // joined by ";"; they come ticked the next time, a cancel leaves the names; the selection
    // holds the institutions of those names.
    void institutionsPickedByTheirTicks()
    {
        const QList<QVariantList> two = apptest::Rows(database(), QStringLiteral(
            "select first 2 trim(povna_nazva) from reg_ustan where trim(povna_nazva) <> '' group by trim(povna_nazva) order by 1"));
        QCOMPARE(two.size(), 2);
        const QSet<QString> names{two[0][0].toString(), two[1][0].toString()};
        withWindow([&](TUnivers_Sel* w) {
            w->ShowTab(4);
            w->Criterion(QStringLiteral("CheckComboBox4_35"))->CheckBox1()->setChecked(false);
            auto* edit = criterion<TCheck_Edit>(w, 2, QStringLiteral("CheckEdit2_8"));
            QVERIFY(edit);
            auto* plus = w->findChild<QToolButton*>(QStringLiteral("SpeedButton2_8"));
            QVERIFY(plus);
            QCOMPARE(plus->text(), QStringLiteral("+"));
            bool treeWas = false;
            const auto tree = qScopeGuard([&treeWas] { ustan::InstitutionRegister().SetTreeView(treeWas); });
            QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(edit->Edit1(), Qt::Key_F1, Qt::ControlModifier); },
                                            [&](QWidget* window) {
                                                auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(window);
                                                QVERIFY(reg && reg->IsMultiSelect);
                                                QVERIFY(reg->MultiSelectList().isEmpty());
                                                treeWas = reg->TreeViewOn();
                                                reg->SetTreeView(false);
                                                reg->SetMultiSelectList(QStringList(names.begin(), names.end()));
                                                reg->Select();
                                            }));
            const QStringList given = edit->Edit1()->text().split(u';');
            QCOMPARE(QSet<QString>(given.begin(), given.end()), names);
            QSet<QString> ticked;
            QVERIFY(apptest::WithNextWindow([&] { plus->click(); }, [&](QWidget* window) {
                auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(window);
                QVERIFY(reg);
                const QStringList t = reg->MultiSelectList();
                ticked = QSet<QString>(t.begin(), t.end());
                reg->SetMultiSelectList({});
                reg->reject();
            }));
            QCOMPARE(ticked, names);
            QCOMPARE(QSet<QString>(given.begin(), given.end()), names);
            QCOMPARE(edit->Edit1()->text(), given.join(u';'));
            run(w);
            const TInstitutionKeys shown = shownInstitutions(w->Grid());
            const TInstitutionKeys expected = institutionKeysOf(apptest::Rows(database(), QStringLiteral(
                "select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan where upper(povna_nazva) starting with upper(:a) "
                "or upper(povna_nazva) starting with upper(:b)"),
                {{QStringLiteral("a"), two[0][0].toString()}, {QStringLiteral("b"), two[1][0].toString()}}));
            QVERIFY(!expected.empty());
            QCOMPARE(shown, expected);
        });
    }

    // The order-kind picker of "Вид наказу" gives the kind's name, which selects the workers with
    // a post of that kind; a cancel leaves the value. The staff schedule's picker of "Посада
    // розподіл. інтерна" gives the row's name.
    void orderKindAndStaffRowPicked()
    {
        const QList<QVariantList> kind = apptest::Rows(database(), QStringLiteral(
            "select first 1 t.dic_gr_nakaz_id, t.dic_gr_pitan_id, t.dic_tip_dogov_id, trim(t.nazva) from dic_tip_dogov t "
            "where trim(t.nazva) not in ('', '-') and exists (select * from reg_kadr_rabota r where r.dic_gr_nakaz_id = t.dic_gr_nakaz_id "
            "and r.dic_gr_pitan_id = t.dic_gr_pitan_id and r.dic_tip_dogov_id = t.dic_tip_dogov_id) order by 1, 2, 3"));
        QCOMPARE(kind.size(), 1);
        const QString name = kind[0][3].toString();
        const QList<QVariantList> row = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_shtat where trim(nazva) <> '' "
            "order by reg_shtat_id desc"));
        QCOMPARE(row.size(), 1);
        const TInstitutionKey current = TRegisterState::instance().CurrentInstitution;
        TRegisterState::instance().CurrentInstitution = TInstitutionKey{row[0][0].toInt(), row[0][1].toInt(), row[0][2].toInt(),
                                                                        row[0][3].toInt()};
        const auto restore = qScopeGuard([current] { TRegisterState::instance().CurrentInstitution = current; });
        withWindow([&](TUnivers_Sel* w) {
            auto* box = criterion<TCheck_ComboBox>(w, 11, QStringLiteral("CheckComboBox11_10"));
            QVERIFY(box);
            w->findChild<QCheckBox*>(QStringLiteral("CheckLast11"))->setChecked(false);
            QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(box->ComboBox1(), Qt::Key_F1, Qt::ControlModifier); },
                                            [&](QWidget* window) {
                                                auto* kinds = qobject_cast<orders::TDicOrderItemsForm*>(window);
                                                QVERIFY(kinds && kinds->SelectMode());
                                                kinds->Locate(kind[0][0].toInt(), kind[0][1].toInt(), kind[0][2].toInt());
                                                QVERIFY(kinds->Choose());
                                            }));
            QCOMPARE(box->ComboBox1()->currentText(), name);
            QVERIFY(apptest::WithNextWindow([&] { w->findChild<QToolButton*>(QStringLiteral("SpeedButton11_10"))->click(); },
                                            [&](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); }));
            QCOMPARE(box->ComboBox1()->currentText(), name);
            run(w);
            const std::set<WorkerKeyTuple> expected = keysOf(workers(
                QStringLiteral("exists (select * from reg_kadr_rabota r join dic_tip_dogov t on t.dic_gr_nakaz_id = r.dic_gr_nakaz_id "
                               "and t.dic_gr_pitan_id = r.dic_gr_pitan_id and t.dic_tip_dogov_id = r.dic_tip_dogov_id "
                               "where r.dic_oblast_id = pd.dic_oblast_id and r.gruppa = pd.gruppa and r.territoriy = pd.territoriy "
                               "and r.nom_ustan = pd.nom_ustan and r.reg_kadr_pd_id = pd.reg_kadr_pd_id "
                               "and upper(t.nazva) = upper(:n))"),
                {{QStringLiteral("n"), name}}));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
            // the staff schedule's row
            auto* intern = criterion<TCheck_Edit>(w, 11, QStringLiteral("CheckEdit11_18"));
            QVERIFY(intern);
            TStaffKey staffRow;
            QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(intern->Edit1(), Qt::Key_F1, Qt::ControlModifier); },
                                            [&](QWidget* window) {
                                                auto* reg = qobject_cast<staff::TFormReg_Shtat*>(window);
                                                QVERIFY(reg);
                                                QVERIFY(reg->CurrentRow(&staffRow));
                                                reg->Action(QStringLiteral("SelectZ"))->trigger();
                                            }));
            const QList<QVariantList> staffName = apptest::Rows(database(), QStringLiteral(
                "select trim(nazva) from reg_shtat where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                "and reg_shtat_id = :s"), {{QStringLiteral("r"), staffRow.Institution.Region}, {QStringLiteral("g"), staffRow.Institution.Group},
                                          {QStringLiteral("t"), staffRow.Institution.Territory},
                                          {QStringLiteral("u"), staffRow.Institution.Institution}, {QStringLiteral("s"), staffRow.Staff}});
            QCOMPARE(staffName.size(), 1);
            QVERIFY(!staffName[0][0].toString().isEmpty());
            QCOMPARE(intern->Edit1()->text(), staffName[0][0].toString().left(intern->Edit1()->maxLength()));
        });
    }

    // Ctrl+F1 on the tick box of "Скорочена назва" opens the institutions register; the short
    // name of the institution chosen there selects the institutions of that name.
    void institutionShortNamePicked()
    {
        const QList<QVariantList> pick = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, trim(nazva) from reg_ustan where nazva is not null "
            "order by nom_ustan desc"));
        QCOMPARE(pick.size(), 1);
        const TInstitutionKey chosen{pick[0][0].toInt(), pick[0][1].toInt(), pick[0][2].toInt(), pick[0][3].toInt()};
        const TInstitutionKey current = TRegisterState::instance().CurrentInstitution;
        withWindow([&](TUnivers_Sel* w) {
            w->ShowTab(4);
            w->Criterion(QStringLiteral("CheckComboBox4_35"))->CheckBox1()->setChecked(false);
            auto* name = criterion<TCheck_ComboBox>(w, 2, QStringLiteral("CheckComboBox2_9"));
            QVERIFY(name);
            bool asked = false;
            const InstitutionPickerHook before = SetInstitutionPicker([&](const TInstitutionKey*) {
                asked = true;
                TRegisterState::instance().CurrentInstitution = chosen;
                return true;
            });
            name->CheckBox1()->setFocus();
            QTest::keyClick(name->CheckBox1(), Qt::Key_F1, Qt::ControlModifier);
            SetInstitutionPicker(before);
            QVERIFY(asked);
            QCOMPARE(name->ComboBox1()->currentText(), pick[0][4].toString());
            run(w);
            const TInstitutionKeys shown = shownInstitutions(w->Grid());
            const TInstitutionKeys expected = institutionKeysOf(apptest::Rows(database(), QStringLiteral(
                "select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan where upper(nazva) starting with upper(:n)"),
                {{QStringLiteral("n"), pick[0][4].toString()}}));
            QVERIFY(expected.count({chosen.Region, chosen.Group, chosen.Territory, chosen.Institution}));
            QCOMPARE(shown, expected);
        });
        TRegisterState::instance().CurrentInstitution = current;
    }

    // A click on a title sorts the result on that column by its values (months as numbers, dates
    // as dates), Ctrl+click adds a further column, a plain click on the same title again turns
    // the order; the order is the independent SELECT's.
    void resultSortedByTitles()
    {
        const auto pairs = [](const QList<QVariantList>& rows) {
            QStringList r;
            for (const QVariantList& row : rows)
                r << row[0].toString() + u' ' + row[1].toDate().toString(QStringLiteral("dd.MM.yyyy"));
            return r;
        };
        const QString where = QStringLiteral("from reg_kadr_pd pd where pd.dic_stan_zapisi_id in (0, 1, 4, 6, 8) and "
                                             "pd.narodg_date between '1900-01-01' and '2020-12-31' ");
        const QStringList byMonthAndDate =
            pairs(apptest::Rows(database(), QStringLiteral("select extract(month from pd.narodg_date), pd.narodg_date ") + where +
                                                QStringLiteral("order by 1, 2")));
        QStringList monthsDown;
        for (const QVariantList& row : apptest::Rows(database(), QStringLiteral("select extract(month from pd.narodg_date) ") + where +
                                                                     QStringLiteral("order by 1 desc")))
            monthsDown << row[0].toString();
        QVERIFY(byMonthAndDate.size() > 10);
        withWindow([&](TUnivers_Sel* w) {
            auto* born = criterion<TCheck_DateEdit>(w, 4, QStringLiteral("CheckDateEdit4_11"));
            QVERIFY(born);
            born->DateEdit1()->setDate(QDate(1900, 1, 1));
            born->DateEdit2()->setDate(QDate(2020, 12, 31));
            auto* month = criterion<TCheck_RxSpinEdit>(w, 4, QStringLiteral("CheckRxSpinEdit4_12"));
            QVERIFY(month);
            month->RxSpinEdit1()->setValue(1);
            month->RxSpinEdit2()->setValue(12);
            run(w);
            QTableWidget* grid = w->Grid();
            int dateColumn = -1, monthColumn = -1;
            for (int c = 5; c < grid->columnCount(); ++c) {
                const QString title = grid->horizontalHeaderItem(c)->text().trimmed();
                if (title == QStringLiteral("Дата народження"))
                    dateColumn = c;
                else if (title == QStringLiteral("місяць народження"))
                    monthColumn = c;
            }
            QVERIFY(dateColumn > 0 && monthColumn > 0);
            QHeaderView* header = grid->horizontalHeader();
            const auto click = [&](int c, Qt::KeyboardModifiers modifiers) {
                QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers,
                                  QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2));
            };
            const auto shown = [&](bool withDate) {
                QStringList r;
                for (int i = 0; i < grid->rowCount(); ++i)
                    r << (withDate ? grid->item(i, monthColumn)->text() + u' ' + grid->item(i, dateColumn)->text()
                                   : grid->item(i, monthColumn)->text());
                return r;
            };
            click(monthColumn, Qt::NoModifier);
            click(dateColumn, Qt::ControlModifier);
            QCOMPARE(shown(true), byMonthAndDate);
            click(monthColumn, Qt::NoModifier); // month alone, ascending
            click(monthColumn, Qt::NoModifier); // and turned
            QCOMPARE(shown(false), monthsDown);
            // the sort stays when the selection runs again
            run(w);
            QCOMPARE(shown(false), monthsDown);
        });
    }

    void graduatesOfTwoSchools()
    {
        const QList<QVariantList> schools = apptest::Rows(database(), QStringLiteral(
            "select first 2 o.nazva_institut from reg_kadr_obraz o join reg_kadr_pd pd on pd.dic_oblast_id = o.dic_oblast_id and "
            "pd.gruppa = o.gruppa and pd.territoriy = o.territoriy and pd.nom_ustan = o.nom_ustan and pd.reg_kadr_pd_id = "
            "o.reg_kadr_pd_id and pd.reg_kadr_obraz_id = o.reg_kadr_obraz_id where o.nazva_institut is not null "
            "group by o.nazva_institut order by count(*)"));
        QCOMPARE(schools.size(), 2);
        const QString a = schools[0][0].toString().trimmed(), b = schools[1][0].toString().trimmed();
        withWindow([&](TUnivers_Sel* w) {
            auto* school = criterion<TCheck_ComboBox>(w, 6, QStringLiteral("CheckComboBox6_2"));
            QVERIFY(school);
            QVERIFY(w->findChild<QCheckBox*>(QStringLiteral("CheckMainEdu1"))->isChecked());
            school->ComboBox1()->setEditText(a + QLatin1Char(';') + b);
            run(w);
            const std::set<WorkerKeyTuple> expected = keysOf(workers(
                QStringLiteral("exists (select * from reg_kadr_obraz o where o.dic_oblast_id = pd.dic_oblast_id and o.gruppa = pd.gruppa "
                               "and o.territoriy = pd.territoriy and o.nom_ustan = pd.nom_ustan and o.reg_kadr_pd_id = pd.reg_kadr_pd_id "
                               "and o.reg_kadr_obraz_id = pd.reg_kadr_obraz_id and (o.nazva_institut starting with :a or "
                               "o.nazva_institut starting with :b))"),
                {{QStringLiteral("a"), a}, {QStringLiteral("b"), b}}));
            QVERIFY(!expected.empty());
            QCOMPARE(shownWorkers(w->Grid()), expected);
        });
    }

    // The length of service as of a date, in calendar years, months and days.
    void serviceAsOf_data()
    {
        QTest::addColumn<QDate>("hired");
        QTest::addColumn<QDate>("asOf");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("whole years") << QDate(2010, 3, 15) << QDate(2020, 3, 15) << QList<int>{0, 0, 0} << QList<int>{10, 0, 0};
        // 15.01.2020 + 0 → from 20.12.2019: 0 years, 0 months, 26 days (December's 31 borrowed)
        QTest::newRow("day borrowed") << QDate(2019, 12, 20) << QDate(2020, 1, 15) << QList<int>{0, 0, 0} << QList<int>{0, 0, 26};
        // 2 years 11 months 20 days counted at hiring on 01.09.2015, as of 10.03.2016: 10.03.2016
        // + 2 years = 10.03.2018, + 11 months = 10.02.2019, + 20 days = 02.03.2019; from
        // 01.09.2015 that is 3 years, 6 months, 1 day
        QTest::newRow("service before hiring") << QDate(2015, 9, 1) << QDate(2016, 3, 10) << QList<int>{2, 11, 20}
                                               << QList<int>{3, 6, 1};
        QTest::newRow("as of before hiring") << QDate(2020, 5, 1) << QDate(2020, 1, 1) << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
        QTest::newRow("no hiring date") << QDate() << QDate(2020, 1, 1) << QList<int>{4, 5, 6} << QList<int>{4, 5, 6};
    }
    void serviceAsOf()
    {
        QFETCH(QDate, hired);
        QFETCH(QDate, asOf);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, expected);
        int y = -1, m = -1, d = -1;
        ServiceOn(hired, asOf, before[0], before[1], before[2], &y, &m, &d);
        QCOMPARE((QList<int>{y, m, d}), expected);
    }

    // The post states a names text names: "вiльна" (free) is written with a Latin i and is not
    // found inside "вільна тимчасово"; "всі" names no state (no condition).
    void postStates()
    {
        QCOMPARE(PostStates(PostStatusAutomatic()), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
        QCOMPARE(PostStates(QStringLiteral("вiльна, без ставки")), (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
        QCOMPARE(PostStates(QStringLiteral("вільна")), QStringList());
        QCOMPARE(PostStates(QStringLiteral("всі")), QStringList());
    }

    // A definition saved, loaded into a fresh window (the same workers), copied and deleted with
    // its criteria.
    void definitionLifecycle()
    {
        int id = 0;
        std::set<WorkerKeyTuple> first;
        withWindow([&](TUnivers_Sel* w) {
            runBySurname(w, QStringLiteral("Об'єдкова"));
            first = shownWorkers(w->Grid());
            QVERIFY(!first.empty());
            QVERIFY(w->SaveDefinition(QStringLiteral("Прізвища з апострофом")));
            id = apptest::Scalar(database(), QStringLiteral("select dic_univers_id from dic_univers where nazva = 'Прізвища з апострофом'"))
                     .toInt();
            QVERIFY(id > 0);
            const QList<QVariantList> conds = apptest::Rows(
                database(), QStringLiteral("select ind1, ind2, val1, val2 from dic_univers_cond where dic_univers_id = :id order by 1, 2"),
                {{QStringLiteral("id"), id}});
            QCOMPARE(conds.size(), 2);
            QCOMPARE(conds[0][1].toInt(), 6);
            QCOMPARE(conds[0][3].toString(), QStringLiteral("Об'єдкова"));
            QCOMPARE(conds[1][1].toInt(), 35);
        });
        withWindow([&](TUnivers_Sel* w) {
            QVERIFY(w->LoadDefinition(id));
            QCOMPARE(shownWorkers(w->Grid()), first);
            w->ShowTab(4);
            auto* surname = qobject_cast<TCheck_Edit*>(w->Criterion(QStringLiteral("CheckEdit4_6")));
            QVERIFY(surname->CheckBox1()->isChecked());
            QCOMPARE(surname->Edit1()->text(), QStringLiteral("Об'єдкова"));
            // the list of definitions: a copy, then both deleted
            TFormDic_Univers list(w);
            list.NameFilter()->setText(QStringLiteral("Прізвища з"));
            list.FilterZ();
            QCOMPARE(list.Grid()->rowCount(), 1);
            QVERIFY(list.CopyZ(QStringLiteral("Прізвища з апострофом (копія)")));
            QCOMPARE(list.Grid()->rowCount(), 2);
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            while (list.Grid()->rowCount() > 0) {
                list.Grid()->setCurrentCell(0, 0);
                QVERIFY(list.DeleteZ());
            }
            m_program->SetAnswerer({});
        });
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_univers")).toInt(), 0);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_univers_cond")).toInt(), 0);

        // after the newest definition was deleted, two workstations save: each new definition has
        // a key never used before and holds only its own criteria
        db::Database second(database().params());
        second.attach();
        Matrix one, two;
        one.Tick(4, 6, QStringLiteral("Мар'яна"));
        two.Tick(4, 11, QStringLiteral("01.01.1970"), QStringLiteral("31.12.1979"));
        two.Tick(6, 2, QStringLiteral("Київ"));
        const int a = SaveDefinition(database(), QStringLiteral("перша"), one, {});
        const int b = SaveDefinition(second, QStringLiteral("друга"), two, {});
        QVERIFY(a > id && b > id && a != b);
        Matrix back;
        QVERIFY(LoadDefinition(database(), b, back));
        QCOMPARE(back.CheckedCount(), 3);
        QVERIFY(back.at(6, 2).checked && !back.at(4, 6).checked);
        QCOMPARE(back.at(4, 11).value2, QStringLiteral("31.12.1979"));
        QVERIFY(LoadDefinition(second, a, back));
        QCOMPARE(back.CheckedCount(), 2);
        QCOMPARE(back.at(4, 6).value1, QStringLiteral("Мар'яна"));
        DeleteDefinition(database(), a);
        DeleteDefinition(second, b);
    }

    // The settings that switch off the card's pages switch off the report's tabs for them (the
    // family, the languages, the surname changes); the payment tab stays whatever its setting.
    void tabsFollowTheCardPageSettings()
    {
        TSettings* settings = TSettings::GetInstance();
        const QList<TIniSetting> off = {TIniSetting::isShowTab_REG_RODYNA, TIniSetting::isShowTab_REG_KADR_MOVA,
                                        TIniSetting::isShowTab_REG_KADR_PRIZV, TIniSetting::isShowTab_REG_KADR_OPL};
        for (TIniSetting s : off)
            settings->SetValue(s, 0);
        QStringList shown;
        withWindow([&](TUnivers_Sel* w) {
            auto* pages = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
            QVERIFY(pages);
            for (int i = 0; i < pages->count(); ++i)
                if (pages->isTabVisible(i))
                    shown << pages->widget(i)->objectName();
        });
        for (TIniSetting s : off)
            settings->SetValue(s, 1);
        for (const char* hidden : {"TabSheet5", "TabSheet21", "TabSheet20"})
            QVERIFY2(!shown.contains(QLatin1String(hidden)), hidden);
        for (const char* kept : {"TabSheet25", "TabSheet4", "TabSheet1"})
            QVERIFY2(shown.contains(QLatin1String(kept)), kept);
    }

    // "Завантажити" lists the saved definitions with the list's commands: "Новий" (F7) makes an
    // empty one under the name given, "Скасувати фільтр" (F9) empties the name, "Друк" (F11),
    // F10 fits the columns, "авто" filters as the name is typed.
    void definitionListCommands()
    {
        withWindow([&](TUnivers_Sel* w) {
            QVERIFY(apptest::WithNextWindow([w] { w->findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click(); },
                                            [&](QWidget* d) {
                auto* list = qobject_cast<TFormDic_Univers*>(d);
                QVERIFY(list);
                for (auto [name, caption, key] : {std::tuple{"NewZ", "Новий", int(Qt::Key_F7)},
                                                   std::tuple{"CancelFilterZ", "Скасувати фільтр", int(Qt::Key_F9)},
                                                   std::tuple{"PrintZ", "Друк", int(Qt::Key_F11)}}) {
                    auto* button = d->findChild<QPushButton*>(QLatin1String(name) + QStringLiteral("Button"));
                    QVERIFY2(button && button->isVisible(), name);
                    QCOMPARE(button->text(), QString::fromUtf8(caption));
                    QAction* a = d->findChild<QAction*>(QLatin1String(name));
                    QVERIFY(a);
                    QCOMPARE(a->shortcut(), QKeySequence(key));
                }
                QAction* fit = d->findChild<QAction*>(QStringLiteral("AutoGridZ"));
                QVERIFY(fit);
                QCOMPARE(fit->shortcut(), QKeySequence(Qt::Key_F10));
                auto* autoBox = d->findChild<QCheckBox*>(QStringLiteral("cbAuto"));
                QVERIFY(autoBox && autoBox->isVisible());
                QCOMPARE(autoBox->text(), QStringLiteral("авто"));
                // a new definition by "Новий", named in the box that asks for it
                QVERIFY(apptest::WithNextWindow([d] { d->findChild<QPushButton*>(QStringLiteral("NewZButton"))->click(); }, [](QWidget* ask) {
                    auto* edit = ask->findChild<QLineEdit*>();
                    QVERIFY(edit);
                    edit->setText(QStringLiteral("Нове визначення Ю"));
                    qobject_cast<QDialog*>(ask)->accept();
                }));
                QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_univers where nazva = :n"),
                                         {{"n", QStringLiteral("Нове визначення Ю")}}).toInt(), 1);
                // "авто": the list follows the name typed; F9 shows every definition again
                autoBox->setChecked(true);
                list->NameFilter()->setText(QStringLiteral("Нове визначення"));
                QCOMPARE(list->Grid()->rowCount(), 1);
                d->findChild<QPushButton*>(QStringLiteral("CancelFilterZButton"))->click();
                QVERIFY(list->NameFilter()->text().isEmpty());
                QCOMPARE(list->Grid()->rowCount(),
                         apptest::Scalar(database(), QStringLiteral("select count(*) from dic_univers")).toInt());
            }));
        });
    }

    // "Друк" (F11) of the list "Завантажити" shows: the saved definitions go to a spreadsheet, the
    // title "Назва" over the names in the order the list shows them.
    void definitionListPrints()
    {
        SaveDefinition(database(), QStringLiteral("Друк списку А"), Matrix{}, {});
        SaveDefinition(database(), QStringLiteral("Друк списку Б"), Matrix{}, {});
        QStringList stored;
        for (const QVariantList& r : apptest::Rows(database(), QStringLiteral("select nazva from dic_univers")))
            stored << r[0].toString().trimmed();
        stored.sort();
        const int suite = TSettings::GetInstance()->intValue(TIniSetting::isPrintApplication);
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 0);
        const auto restore = qScopeGuard([suite] { TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite); });
        withWindow([&](TUnivers_Sel* w) {
            QVERIFY(apptest::WithNextWindow([w] { w->findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click(); },
                                            [&](QWidget* d) {
                auto* list = qobject_cast<TFormDic_Univers*>(d);
                QVERIFY(list);
                QStringList shown;
                for (int r = 0; r < list->Grid()->rowCount(); ++r)
                    shown << list->Grid()->item(r, 0)->text().trimmed();
                QStringList sorted = shown;
                sorted.sort();
                QCOMPARE(sorted, stored);
                const QString before = output::lastStoredDocument();
                QVERIFY(QTest::qWaitForWindowExposed(d));
                QTest::keyClick(list->Grid(), Qt::Key_F11);
                const QString printed = output::lastStoredDocument();
                QVERIFY2(printed != before && QFileInfo::exists(printed), "F11 stored no document");
                const test::StoredSheet x = test::readXlsx(printed);
                QCOMPARE(x.text(0, 0), QStringLiteral("Назва"));
                for (int r = 0; r < shown.size(); ++r)
                    QCOMPARE(x.text(0, r + 1).trimmed(), shown[r]);
                QCOMPARE(x.text(0, int(shown.size()) + 1), QString());
                // the button does the same
                d->findChild<QPushButton*>(QStringLiteral("PrintZButton"))->click();
                QVERIFY(output::lastStoredDocument() != printed);
            }));
        });
    }

    // A saved definition another workstation deleted meanwhile: renaming it in the list tells
    // the user it is gone (nothing is stored) and the list no longer shows it.
    void renamingADeletedDefinition()
    {
        Matrix m;
        m.Tick(4, 6, QStringLiteral("Мар'яна"));
        const int id = SaveDefinition(database(), QStringLiteral("Вилучений іншим"), m, {});
        withWindow([&](TUnivers_Sel* w) {
            TFormDic_Univers list(w);
            list.NameFilter()->setText(QStringLiteral("Вилучений іншим"));
            list.FilterZ();
            QCOMPARE(list.Grid()->rowCount(), 1);
            list.Grid()->setCurrentCell(0, 0);
            db::Database second(database().params());
            second.attach();
            DeleteDefinition(second, id);
            second.detach();
            m_program->ClearMessages();
            RunGuarded(&list, [&] { list.EditZ(QStringLiteral("Нова назва")); });
            QCOMPARE(m_program->Errors(),
                     QStringList{QStringLiteral("Збережений звіт не перейменовано: його вже вилучив інший користувач.")});
            QCOMPARE(list.Grid()->rowCount(), 0);
        });
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_univers where dic_univers_id = :id or nazva = 'Нова назва'"),
                                 {{QStringLiteral("id"), id}})
                     .toInt(),
                 0);
    }

    // Deleting a saved definition asks the delete right of the user's role ("Вилучення" in the
    // role editor): a user whose role may read and write definitions but not delete them is
    // refused by the operation itself, whichever window calls it, and nothing is deleted.
    void deletingNeedsTheDeleteRight()
    {
        Matrix m;
        m.Tick(4, 6, QStringLiteral("Мар'яна"));
        const int id = SaveDefinition(database(), QStringLiteral("Без права вилучення"), m, {});
        db::ConnectParams admin = database().params();
        admin.user = QStringLiteral("SYSDBA");
        admin.password.clear();
        admin.role.clear();
        {
            db::Database sysdba(admin);
            sysdba.attach();
            for (const char* sql : {"create role UNIV_NO_DELETE", "grant select, insert, update on dic_univers to UNIV_NO_DELETE",
                                    "grant select, insert, update, delete on dic_univers_cond to UNIV_NO_DELETE",
                                    "grant UNIV_NO_DELETE to UNIV_CLERK"}) {
                db::Transaction tr(sysdba);
                tr.start();
                sysdba.executeImmediate(tr, QString::fromLatin1(sql));
                tr.commit();
            }
            sysdba.detach();
        }
        const auto stored = [&] {
            return apptest::Scalar(database(), QStringLiteral("select count(*) from dic_univers_cond where dic_univers_id = :id"),
                                   {{QStringLiteral("id"), id}})
                       .toInt();
        };
        const int criteria = stored();
        QVERIFY(criteria > 0);
        db::ConnectParams p = admin;
        p.user = QStringLiteral("UNIV_CLERK");
        p.role = QStringLiteral("UNIV_NO_DELETE");
        db::Database clerk(p);
        clerk.attach();
        QVERIFY(!MayDeleteDefinitions(clerk));
        try {
            DeleteDefinition(clerk, id);
            QFAIL("deleted without the right");
        } catch (const db::DbError& e) {
            QCOMPARE(e.text(), QStringLiteral("Ви не маєте прав для вилучення цього запису!"));
        }
        clerk.detach();
        QCOMPARE(stored(), criteria);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_univers where dic_univers_id = :id"),
                                 {{QStringLiteral("id"), id}})
                     .toInt(),
                 1);
        QVERIFY(MayDeleteDefinitions(database()));
        DeleteDefinition(database(), id);
        QCOMPARE(stored(), 0);
    }
};

VC_TEST_RUNNER(TstUniversalE2E, test::RunOnLaptopScreen)
#include "tst_universal_e2e.moc"
