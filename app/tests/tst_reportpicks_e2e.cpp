// The report settings window "Настройка звіту" from the program's start-up on the demo database,
// Form 20 table 1100 of the main menu: the institution comes back from position.ini (written by
// the institution register when the user picks one, read when the window opens), two
// subdivisions ticked in the subdivision list restrict the doctors' rates to theirs (summed here
// from the staff schedule), also when no institution is chosen and another institution has
// subdivisions of the same numbers, and subdivisions ticked in two institutions count each in its
// own institution only (in the figure and in the explanation's posts); a staff post of the
// line's explanation opens the staff schedule standing on that post, by a double click and by
// Enter.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/GridClicks.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/keys/Keys.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/podrazd/SubdivisionTickModel.h"
#include "institutions/ustan/UstanRegister.h"
#include "reports/ui/ReportSettingsForm.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/tests/WindowFit.h"
#include "staff/ui/FormReg_Shtat.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <optional>

using namespace vc;

namespace {

// The institution as position.ini keeps it after a session that left it there.
void rpWritePosition(const TInstitutionKey& k)
{
    IniFile ini(workFilePath(QStringLiteral("position.ini")));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("obl_u"), QString::number(k.Region));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("grp_u"), QString::number(k.Group));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("ter_u"), QString::number(k.Territory));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("nom_u"), QString::number(k.Institution));
}

TInstitutionKey rpReadPosition()
{
    const IniFile ini(workFilePath(QStringLiteral("position.ini")));
    auto part = [&](const char* key) { return ini.readString(QStringLiteral("LastUstan"), QLatin1String(key), QStringLiteral("x")).toInt(); };
    return {part("obl_u"), part("grp_u"), part("ter_u"), part("nom_u")};
}

// The doctors' budget rates counted in Form 20 table 1100 (institution and subdivision counted,
// a rate above zero) of an institution's posts, of the given subdivisions only when any.
const char* const kRpDoctorsRates =
    "select coalesce(sum(s.stavka), 0) from reg_shtat s join reg_ustan ustan on ustan.dic_oblast_id = s.dic_oblast_id and "
    "ustan.gruppa = s.gruppa and ustan.territoriy = s.territoriy and ustan.nom_ustan = s.nom_ustan join dic_podrazd podr on "
    "podr.dic_oblast_id = s.dic_oblast_id and podr.gruppa = s.gruppa and podr.territoriy = s.territoriy and podr.nom_ustan = "
    "s.nom_ustan and podr.dic_podrazd_id = s.dic_podrazd_id where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t "
    "and s.nom_ustan = :u and s.dic_med_prac_id = 1 and s.stavka > 0 and s.shtat_bud_hoz = 'бюджет' and ustan.f20 = 'так' "
    "and podr.f20 = 'так'";

// The grid column under a title; -1 for none.
int rpColumn(QTableWidget* grid, const QString& title)
{
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeaderItem(c) && grid->horizontalHeaderItem(c)->text() == title)
            return c;
    return -1;
}

} // namespace

class TstReportPicksE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst, m_other;
    QList<int> m_subs; // three subdivisions of m_inst with doctors' posts and none below them
    // such subdivisions of every institution, the most rates first
    QMap<TInstitutionKey, QList<int>> m_leaves;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    static QVariantMap params(const TInstitutionKey& k)
    {
        return apptest::InstitutionKeyParams(k);
    }
    double doctorsRates(const QList<int>& subdivisions = {}) { return doctorsRatesOf(m_inst, subdivisions); }
    double doctorsRatesOf(const TInstitutionKey& institution, const QList<int>& subdivisions)
    {
        QString sql = QString::fromUtf8(kRpDoctorsRates);
        QVariantMap p = params(institution);
        if (!subdivisions.isEmpty()) {
            QStringList in;
            for (int i = 0; i < subdivisions.size(); ++i) {
                in << QStringLiteral(":s%1").arg(i);
                p.insert(QStringLiteral("s%1").arg(i), subdivisions[i]);
            }
            sql += QStringLiteral(" and s.dic_podrazd_id in (") + in.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        return apptest::NumberOf(apptest::Scalar(database(), sql, p));
    }
    QString fullName(const TInstitutionKey& k)
    {
        return apptest::Scalar(database(),
                               QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g and "
                                              "territoriy = :t and nom_ustan = :u"),
                               params(k))
            .toString()
            .trimmed();
    }
    static int rowNumbered(const reports::TReportTable& t, int number)
    {
        for (int i = 0; i < t.rows.size(); ++i)
            if (t.Value(i, QStringLiteral("NOM_STR")).toInt() == number)
                return i;
        return -1;
    }
    // Form 20 table 1100 from the main menu; `inWindow` runs on the settings window.
    void form20(const std::function<void(reports::TZvitTuning*)>& inWindow)
    {
        const bool ran = m_program->RunMenuCommand(QStringLiteral("N2011001z"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TZvitTuning*>(w);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            inWindow(window);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }
    // "+" of the subdivisions: the subdivision list in its multiple pick; `ticks` runs on it, then
    // "Вибрати".
    static void pickSubdivisions(reports::TZvitTuning* window, const std::function<void(TFormDic_Podrazd*)>& ticks)
    {
        bool shown = false;
        QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QToolButton>(window, QStringLiteral("sbPodrazd"))->click(); },
                                        [&](QWidget* w) {
                                            auto* list = qobject_cast<TFormDic_Podrazd*>(w);
                                            QVERIFY(list);
                                            QVERIFY(list->IsMultiSelect);
                                            shown = true;
                                            ticks(list);
                                            QVERIFY(list->SelectRecord());
                                        }));
        QVERIFY(shown);
    }
    static bool ticked(TFormDic_Podrazd* list, int subdivision)
    {
        if (!list->d_s().locate(QStringLiteral("DIC_PODRAZD_ID"), subdivision))
            return false;
        const QModelIndex i = list->TickModel()->index(list->d_s().currentRow(), list->TickModel()->checkColumn());
        return list->TickModel()->data(i, Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    static void tick(TFormDic_Podrazd* list, int subdivision)
    {
        QVERIFY(list->d_s().locate(QStringLiteral("DIC_PODRAZD_ID"), subdivision));
        list->ClickTick(list->d_s().currentRow());
    }
    // the same in a list of every institution's subdivisions
    static void tick(TFormDic_Podrazd* list, const TSubdivisionKey& k)
    {
        QVERIFY(list->d_s().locate({QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                                    QStringLiteral("NOM_USTAN"), QStringLiteral("DIC_PODRAZD_ID")},
                                   {k.Institution.Region, k.Institution.Group, k.Institution.Territory, k.Institution.Institution,
                                    k.Subdivision}));
        list->ClickTick(list->d_s().currentRow());
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // every subdivision with doctors' posts counted in Form 20, so that an institution has
        // three of them
        apptest::Exec(database(), QStringLiteral("update dic_podrazd p set p.f20 = 'так' where p.f20 is distinct from 'так' and "
                                                 "exists(select 1 from reg_shtat s where s.dic_oblast_id = p.dic_oblast_id and "
                                                 "s.gruppa = p.gruppa and s.territoriy = p.territoriy and s.nom_ustan = p.nom_ustan "
                                                 "and s.dic_podrazd_id = p.dic_podrazd_id and s.dic_med_prac_id = 1)"));
        // subdivisions with doctors' budget posts counted in Form 20 and no subdivision below them,
        // by institution, the most rates first
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral(
                "select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.dic_podrazd_id from reg_shtat s join reg_ustan "
                "ustan on ustan.dic_oblast_id = s.dic_oblast_id and ustan.gruppa = s.gruppa and ustan.territoriy = s.territoriy "
                "and ustan.nom_ustan = s.nom_ustan join dic_podrazd podr on podr.dic_oblast_id = s.dic_oblast_id and podr.gruppa "
                "= s.gruppa and podr.territoriy = s.territoriy and podr.nom_ustan = s.nom_ustan and podr.dic_podrazd_id = "
                "s.dic_podrazd_id where s.dic_med_prac_id = 1 and s.stavka > 0 and s.shtat_bud_hoz = 'бюджет' and ustan.f20 = "
                "'так' and podr.f20 = 'так' and not exists(select 1 from dic_podrazd c where c.dic_oblast_id = podr.dic_oblast_id "
                "and c.gruppa = podr.gruppa and c.territoriy = podr.territoriy and c.nom_ustan = podr.nom_ustan and "
                "c.prioritet starting with trim(podr.prioritet) || '.') group by 1, 2, 3, 4, 5 order by 1, 2, 3, 4, sum(s.stavka) desc"));
        QMap<TInstitutionKey, QList<int>> bySubdivision;
        for (const QVariantList& r : rows)
            bySubdivision[TInstitutionKey{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()}] << r[4].toInt();
        m_leaves = bySubdivision;
        for (auto it = bySubdivision.cbegin(); it != bySubdivision.cend(); ++it)
            if (it.value().size() >= 3 && (m_subs.isEmpty() || it.value().size() > m_subs.size())) {
                m_inst = it.key();
                m_subs = it.value();
            }
        QVERIFY2(m_subs.size() >= 3, "an institution with three subdivisions of doctors' posts");
        // the first two subdivisions: a stationary and a polyclinic one
        for (int i = 0; i < 2; ++i) {
            QVariantMap p = params(m_inst);
            p.insert(QStringLiteral("s"), m_subs[i]);
            p.insert(QStringLiteral("place"), QString::number(i));
            apptest::Exec(database(), QStringLiteral("update dic_podrazd set st_pol = :place where dic_oblast_id = :r and gruppa = :g "
                                                     "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :s"),
                          p);
        }
        const QList<QVariantList> other = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan where not "
                                       "(dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u) order by "
                                       "dic_oblast_id, gruppa, territoriy, nom_ustan"),
            params(m_inst));
        QCOMPARE(other.size(), 1);
        m_other = {other[0][0].toInt(), other[0][1].toInt(), other[0][2].toInt(), other[0][3].toInt()};
    }

    // The institution of the window: from position.ini on the first showing, written there when
    // picked in the institution register, read again whenever the window opens on one
    // institution; a key that names no institution changes nothing.
    void lastInstitution()
    {
        rpWritePosition(m_inst);
        form20([&](reports::TZvitTuning* w) {
            QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit7"))->text(), fullName(m_inst));
            const reports::TConditionRecord c = w->Conditions();
            QCOMPARE(c.region.value_or(-1), m_inst.Region);
            QCOMPARE(c.group.value_or(-1), m_inst.Group);
            QCOMPARE(c.territory.value_or(-1), m_inst.Territory);
            QCOMPARE(c.institution.value_or(-1), m_inst.Institution);
            // "+": the other institution picked in the register
            bool picked = false;
            QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QToolButton>(w, QStringLiteral("sbUstan"))->click(); },
                                            [&](QWidget* reg) {
                                                auto* ustanReg = qobject_cast<ustan::TFormReg_Ustan*>(reg);
                                                QVERIFY(ustanReg);
                                                ustanReg->SelectInstitution(m_other);
                                                ustanReg->SelectNode(ustanReg->TreeView1()->currentIndex());
                                                ustanReg->Select();
                                                picked = true;
                                            }));
            QVERIFY(picked);
            QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit7"))->text(), fullName(m_other));
            QCOMPARE(w->Conditions().institution.value_or(-1), m_other.Institution);
        });
        QCOMPARE(rpReadPosition(), m_other);
        // an institution that is not in the register: the window stays on the one it had
        TInstitutionKey gone = m_other;
        gone.Institution = apptest::Scalar(database(), QStringLiteral("select max(nom_ustan) + 1000 from reg_ustan")).toInt();
        rpWritePosition(gone);
        form20([&](reports::TZvitTuning* w) {
            QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit7"))->text(), fullName(m_other));
            QCOMPARE(w->Conditions().institution.value_or(-1), m_other.Institution);
        });
        // the institution register left on the first one: the window opens on it
        rpWritePosition(m_inst);
        form20([&](reports::TZvitTuning* w) {
            QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit7"))->text(), fullName(m_inst));
            QCOMPARE(w->Conditions().institution.value_or(-1), m_inst.Institution);
        });
    }

    // Two subdivisions ticked in the subdivision list: the doctors' rates (row 1) are theirs;
    // the list opened again shows them ticked, and one unticked leaves the other's rates. The
    // explanation of the row lists those subdivisions' posts, and a post opens the staff
    // schedule standing on it.
    void subdivisionsAndPosts()
    {
        rpWritePosition(m_inst);
        const QList<int> two{m_subs[0], m_subs[1]};
        const double all = doctorsRates();
        const double ofTwo = doctorsRates(two);
        const double ofFirst = doctorsRates({m_subs[0]});
        QVERIFY(ofFirst > 0 && ofTwo > ofFirst && all > ofTwo);
        form20([&](reports::TZvitTuning* w) {
            QCOMPARE(w->Conditions().institution.value_or(-1), m_inst.Institution);
            for (int l = reports::tlRegion; l <= reports::tlSpeciality; ++l)
                w->LevelBox(reports::TTuningLevel(l))->setChecked(false);
            apptest::Find<QToolButton>(w, QStringLiteral("sbPodrazdCancel"))->click();
            QVERIFY(w->Form());
            int row = rowNumbered(w->Result(), 1);
            QVERIFY(row >= 0);
            QCOMPARE(apptest::NumberOf(w->Result().Value(row, QStringLiteral("STAVKA"))), all);

            w->Pages()->setCurrentIndex(0);
            pickSubdivisions(w, [&](TFormDic_Podrazd* list) {
                for (int s : two)
                    tick(list, s);
                // the list left on a third subdivision: the ticked ones are the choice
                QVERIFY(list->d_s().locate(QStringLiteral("DIC_PODRAZD_ID"), m_subs[2]));
            });
            const QStringList names = apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit2"))->text().split(QLatin1Char(','));
            QCOMPARE(names.size(), 2);
            QVERIFY(!w->Conditions().subdivision.has_value());
            QVERIFY(w->Form());
            row = rowNumbered(w->Result(), 1);
            QVERIFY(row >= 0);
            QCOMPARE(apptest::NumberOf(w->Result().Value(row, QStringLiteral("STAVKA"))), ofTwo);

            // the explanation of row 1: the two subdivisions' doctors' posts
            apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"))->setChecked(true);
            w->ResultGrid()->setCurrentCell(row, 0);
            const reports::TReportTable& posts = w->Explained().posts;
            QVERIFY(posts.rows.size() >= 2);
            QCOMPARE(w->PostsGrid()->rowCount(), int(posts.rows.size()));
            double sum = 0;
            QList<int> ids;
            for (int r = 0; r < posts.rows.size(); ++r) {
                sum += apptest::NumberOf(posts.Value(r, QStringLiteral("STAVKA")));
                ids << posts.Value(r, QStringLiteral("REG_SHTAT_ID")).toInt();
            }
            QVERIFY(qAbs(sum - ofTwo) < 0.005);
            for (int id : ids) {
                QVariantMap p = params(m_inst);
                p.insert(QStringLiteral("id"), id);
                const int sub = apptest::Scalar(database(),
                                                QStringLiteral("select dic_podrazd_id from reg_shtat where dic_oblast_id = :r and "
                                                               "gruppa = :g and territoriy = :t and nom_ustan = :u and reg_shtat_id = :id"),
                                                p)
                                    .toInt();
                QVERIFY(two.contains(sub));
            }
            // a double click on the last post, Enter on the first: the staff schedule on that post
            auto openedOn = [&](const std::function<void()>& trigger, int expected) {
                bool shown = false;
                // the post's institution becomes the current one of the registers
                RegisterState::instance().CurrentInstitution = m_other;
                QVERIFY(apptest::WithNextWindow(trigger, [&](QWidget* opened) {
                    auto* reg = qobject_cast<staff::TFormReg_Shtat*>(opened);
                    QVERIFY(reg);
                    shown = true;
                    QVERIFY(!reg->Action(QStringLiteral("SelectZ"))->isVisible());
                    TStaffKey at;
                    QVERIFY(reg->CurrentRow(&at));
                    QCOMPARE(at.Institution, m_inst);
                    QCOMPARE(at.Staff, expected);
                    reg->reject();
                }, 20000));
                QVERIFY(shown);
                QCOMPARE(RegisterState::instance().CurrentInstitution, m_inst);
            };
            QTableWidget* grid = w->PostsGrid();
            const int last = grid->rowCount() - 1;
            openedOn(
                [&] {
                    grid->scrollToItem(grid->item(last, 0));
                    const QRect cell = grid->visualItemRect(grid->item(last, 0));
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                },
                ids[last]);
            openedOn(
                [&] {
                    grid->setFocus();
                    grid->setCurrentCell(0, 0);
                    QTest::keyClick(grid, Qt::Key_Return);
                },
                ids[0]);
            QCOMPARE(w->Pages()->currentIndex(), 1);

            // the places of the posts in words
            const QStringList places{QStringLiteral("стаціонар"), QStringLiteral("поліклініка"), QStringLiteral("-"),
                                     QStringLiteral("відділ проф.дезинфекції (для СЕС)")};
            const int placeColumn = rpColumn(grid, QStringLiteral("Стац/Пол/Дез"));
            QVERIFY(placeColumn >= 0);
            // the breakdown gives the place as its code or in words
            auto placeOf = [&](const reports::TReportTable& t, int r) {
                const QString v = t.Value(r, QStringLiteral("ST_POL")).toString().trimmed();
                bool number = false;
                const int code = v.toInt(&number);
                return number ? code : int(places.indexOf(v));
            };
            QSet<int> codes;
            for (int r = 0; r < posts.rows.size(); ++r) {
                const int code = placeOf(posts, r);
                codes << code;
                QCOMPARE(grid->item(r, placeColumn)->text(), places.value(code));
            }
            QCOMPARE(codes, (QSet<int>{0, 1}));
            // a title sorts by its column, ascending first, then the other way round
            const int nameColumn = rpColumn(grid, QStringLiteral("Назва посади в шт.розкл."));
            QVERIFY(nameColumn >= 0);
            QStringList postNames = apptest::ColumnTexts(grid, nameColumn);
            std::sort(postNames.begin(), postNames.end());
            apptest::ClickColumnTitle(grid, nameColumn);
            QCOMPARE(apptest::ColumnTexts(grid, nameColumn), postNames);
            QCOMPARE(grid->horizontalHeader()->sortIndicatorSection(), nameColumn);
            QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
            apptest::ClickColumnTitle(grid, nameColumn);
            std::reverse(postNames.begin(), postNames.end());
            QCOMPARE(apptest::ColumnTexts(grid, nameColumn), postNames);
            QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
            // the place goes the other way round: the polyclinic first
            apptest::ClickColumnTitle(grid, placeColumn);
            QStringList byPlace;
            for (int code : {1, 0})
                for (int r = 0; r < posts.rows.size(); ++r)
                    if (placeOf(posts, r) == code)
                        byPlace << places[code];
            QCOMPARE(apptest::ColumnTexts(grid, placeColumn), byPlace);
            QCOMPARE(byPlace.first(), places[1]);
            // the grid shows the explanation's rows: a post still opens its own row
            for (int r = 0; r < grid->rowCount(); ++r)
                QCOMPARE(grid->item(r, placeColumn)->text(),
                         places.value(placeOf(w->Explained().posts, r)));
            // right after a title click neither a double click on the title nor Enter opens a post;
            // a click on a cell makes Enter open it again
            auto opensNothing = [&](const std::function<void()>& trigger) {
                QVERIFY(!apptest::WithNextWindow(trigger, [](QWidget*) {}, 500));
            };
            opensNothing([&] {
                QHeaderView* h = grid->horizontalHeader();
                QTest::mouseDClick(h->viewport(), Qt::LeftButton, {},
                                   QPoint(h->sectionViewportPosition(nameColumn) + 5, h->height() / 2));
            });
            apptest::ClickColumnTitle(grid, nameColumn);
            opensNothing([&] {
                grid->setFocus();
                QTest::keyClick(grid, Qt::Key_Return);
            });
            const int firstId = w->Explained().posts.Value(0, QStringLiteral("REG_SHTAT_ID")).toInt();
            openedOn(
                [&] {
                    grid->scrollToItem(grid->item(0, 0));
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
                    QTest::keyClick(grid, Qt::Key_Return);
                },
                firstId);

            // the persons: by subdivision, then by post in the staff schedule; again the other way
            QTableWidget* persons = w->PersonsGrid();
            QVERIFY(persons->rowCount() >= 2);
            const int subdivisionColumn = rpColumn(persons, QStringLiteral("Підрозділ"));
            const int postColumn = rpColumn(persons, QStringLiteral("Основна посада (назва в шт. розписі)"));
            QVERIFY(subdivisionColumn >= 0 && postColumn >= 0);
            QList<std::pair<QString, QString>> pairs;
            for (int r = 0; r < persons->rowCount(); ++r)
                pairs << std::pair{persons->item(r, subdivisionColumn)->text(), persons->item(r, postColumn)->text()};
            std::sort(pairs.begin(), pairs.end());
            auto shownPairs = [&] {
                QList<std::pair<QString, QString>> now;
                for (int r = 0; r < persons->rowCount(); ++r)
                    now << std::pair{persons->item(r, subdivisionColumn)->text(), persons->item(r, postColumn)->text()};
                return now;
            };
            apptest::ClickColumnTitle(persons, subdivisionColumn);
            QCOMPARE(shownPairs(), pairs);
            apptest::ClickColumnTitle(persons, subdivisionColumn);
            std::reverse(pairs.begin(), pairs.end());
            QCOMPARE(shownPairs(), pairs);
            // a person's card saved: the line explained anew in the same order, on the same worker
            const int fioColumn = rpColumn(persons, QStringLiteral("П.І.Б."));
            QVERIFY(fioColumn >= 0);
            const int pick = persons->rowCount() - 1;
            const int worker = w->Explained().persons.Value(pick, QStringLiteral("REG_KADR_PD_ID")).toInt();
            QVERIFY(worker > 0);
            const QString renamed = persons->item(pick, fioColumn)->text() + QStringLiteral(" (змінено)");
            std::optional<TWorkerKey> opened;
            WorkerCardOpener previous = SetWorkerCardOpener([&](const TWorkerKey& k, QWidget*) {
                opened = k;
                QVariantMap p = params(k.Institution);
                p.insert(QStringLiteral("id"), k.Worker);
                p.insert(QStringLiteral("fio"), renamed);
                apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set fio = :fio where dic_oblast_id = :r and gruppa = :g "
                                                         "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :id"),
                              p);
                return true;
            });
            persons->scrollToItem(persons->item(pick, 0));
            const QPoint person = persons->visualItemRect(persons->item(pick, 0)).center();
            QTest::mouseClick(persons->viewport(), Qt::LeftButton, {}, person);
            QTest::mouseDClick(persons->viewport(), Qt::LeftButton, {}, person);
            SetWorkerCardOpener(std::move(previous));
            QVERIFY(opened.has_value());
            QCOMPARE(opened->Worker, worker);
            QCOMPARE(shownPairs(), pairs);
            QCOMPARE(persons->item(persons->currentRow(), fioColumn)->text(), renamed);
            QCOMPARE(w->Explained().persons.Value(persons->currentRow(), QStringLiteral("REG_KADR_PD_ID")).toInt(), worker);
            // once used, the explanation stays through a visit of the conditions
            w->Pages()->setCurrentIndex(0);
            w->Pages()->setCurrentIndex(1);
            QVERIFY(apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"))->isChecked());
            QVERIFY(grid->isVisible());
            QCOMPARE(shownPairs(), pairs);

            // the list again: both ticked; the second unticked leaves the first's rates
            w->Pages()->setCurrentIndex(0);
            pickSubdivisions(w, [&](TFormDic_Podrazd* list) {
                QVERIFY(ticked(list, m_subs[0]));
                QVERIFY(ticked(list, m_subs[1]));
                QVERIFY(!ticked(list, m_subs[2]));
                tick(list, m_subs[1]);
            });
            QVERIFY(w->Conditions().subdivision.has_value());
            QCOMPARE(*w->Conditions().subdivision, m_subs[0]);
            QVERIFY(w->Form());
            row = rowNumbered(w->Result(), 1);
            QVERIFY(row >= 0);
            QCOMPARE(apptest::NumberOf(w->Result().Value(row, QStringLiteral("STAVKA"))), ofFirst);
            const QStringList faults = test::WindowFitFaults(w);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        });
    }

    // Without an institution chosen the list offers every institution's subdivisions; the ones
    // ticked count in their own institution only, though another institution has subdivisions
    // of the same numbers with doctors' posts.
    void subdivisionsWithoutInstitution()
    {
        rpWritePosition(m_inst);
        const QList<int> two{m_subs[0], m_subs[1]};
        const double ofTwo = doctorsRates(two);
        QVariantMap p = params(m_inst);
        p.insert(QStringLiteral("a"), m_subs[0]);
        p.insert(QStringLiteral("b"), m_subs[1]);
        const double elsewhere = apptest::NumberOf(apptest::Scalar(
            database(),
            QString::fromUtf8(kRpDoctorsRates)
                .replace(QStringLiteral("s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u"),
                         QStringLiteral("not (s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u)")) +
                QStringLiteral(" and s.dic_podrazd_id in (:a, :b)"),
            p));
        QVERIFY2(elsewhere > 0, "another institution with doctors' posts in subdivisions of the same numbers");
        form20([&](reports::TZvitTuning* w) {
            for (int l = reports::tlRegion; l <= reports::tlSpeciality; ++l)
                w->LevelBox(reports::TTuningLevel(l))->setChecked(false);
            apptest::Find<QToolButton>(w, QStringLiteral("sbUstanCancel"))->click();
            QVERIFY(!w->Conditions().institution.has_value());
            apptest::Find<QToolButton>(w, QStringLiteral("sbPodrazdCancel"))->click();
            pickSubdivisions(w, [&](TFormDic_Podrazd* list) {
                for (int s : two)
                    tick(list, TSubdivisionKey{m_inst, s});
            });
            QVERIFY(w->Form());
            const int row = rowNumbered(w->Result(), 1);
            QVERIFY(row >= 0);
            QCOMPARE(apptest::NumberOf(w->Result().Value(row, QStringLiteral("STAVKA"))), ofTwo);
        });
    }

    // Subdivisions ticked in two institutions: each counts in its own institution only, though
    // the other one has a subdivision of the same number with doctors' posts; the explanation
    // lists the posts of the ticked ones only.
    void subdivisionsOfTwoInstitutions()
    {
        // another institution with a subdivision of one of m_inst's numbers and one more
        TInstitutionKey second;
        int shared = -1, own = -1;
        for (auto it = m_leaves.cbegin(); it != m_leaves.cend() && shared == -1; ++it) {
            if (it.key() == m_inst || it.value().size() < 2)
                continue;
            for (int s : it.value())
                if (m_subs.contains(s)) {
                    second = it.key();
                    shared = s;
                    break;
                }
            if (shared != -1)
                for (int s : it.value())
                    if (s != shared) {
                        own = s;
                        break;
                    }
        }
        QVERIFY2(shared != -1 && own != -1, "another institution with a subdivision of the same number");
        // m_inst's subdivision and the other one's second subdivision are picked; the other one's
        // subdivision of the same number is not
        const double picked = doctorsRatesOf(m_inst, {shared}) + doctorsRatesOf(second, {own});
        QVERIFY(doctorsRatesOf(second, {shared}) > 0 && doctorsRatesOf(m_inst, {shared}) > 0 && doctorsRatesOf(second, {own}) > 0);
        const QSet<TSubdivisionKey> pickedKeys{TSubdivisionKey{m_inst, shared}, TSubdivisionKey{second, own}};
        rpWritePosition(m_inst);
        form20([&](reports::TZvitTuning* w) {
            for (int l = reports::tlRegion; l <= reports::tlSpeciality; ++l)
                w->LevelBox(reports::TTuningLevel(l))->setChecked(false);
            apptest::Find<QToolButton>(w, QStringLiteral("sbUstanCancel"))->click();
            apptest::Find<QToolButton>(w, QStringLiteral("sbPodrazdCancel"))->click();
            pickSubdivisions(w, [&](TFormDic_Podrazd* list) {
                // "Показувати: повний список": every institution's subdivisions
                list->Action(QStringLiteral("ZaklZ"))->trigger();
                QVERIFY(!list->InstitutionsShown());
                for (const TSubdivisionKey& k : pickedKeys)
                    tick(list, k);
            });
            QVERIFY(w->Form());
            const int row = rowNumbered(w->Result(), 1);
            QVERIFY(row >= 0);
            QVERIFY(qAbs(apptest::NumberOf(w->Result().Value(row, QStringLiteral("STAVKA"))) - picked) < 0.005);

            apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"))->setChecked(true);
            w->ResultGrid()->setCurrentCell(row, 0);
            const reports::TReportTable& posts = w->Explained().posts;
            QVERIFY(!posts.rows.isEmpty());
            // the posts counted: the picked subdivisions' ones, by institution name and post number
            QList<std::pair<QString, int>> expected, shown;
            for (const TSubdivisionKey& k : pickedKeys) {
                QVariantMap p = params(k.Institution);
                p.insert(QStringLiteral("s0"), k.Subdivision);
                const QString name = fullName(k.Institution);
                for (const QVariantList& r :
                     apptest::Rows(database(), QString::fromUtf8(kRpDoctorsRates)
                                                   .replace(QStringLiteral("coalesce(sum(s.stavka), 0)"), QStringLiteral("s.reg_shtat_id")) +
                                                   QStringLiteral(" and s.dic_podrazd_id = :s0"),
                                   p))
                    expected << std::pair{name, r[0].toInt()};
            }
            double sum = 0;
            for (int r = 0; r < posts.rows.size(); ++r) {
                sum += apptest::NumberOf(posts.Value(r, QStringLiteral("STAVKA")));
                shown << std::pair{posts.Value(r, QStringLiteral("povna_nazva")).toString().trimmed(),
                                   posts.Value(r, QStringLiteral("REG_SHTAT_ID")).toInt()};
            }
            std::sort(expected.begin(), expected.end());
            std::sort(shown.begin(), shown.end());
            QCOMPARE(shown, expected);
            QVERIFY(qAbs(sum - picked) < 0.005);
        });
    }
};

VC_TEST_RUNNER(TstReportPicksE2E, test::RunOnLaptopScreen)
#include "tst_reportpicks_e2e.moc"
