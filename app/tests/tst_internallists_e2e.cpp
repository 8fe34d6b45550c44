// The internal lists of "Документи" from the main menu on the demo database: the staffing
// completeness and the age distribution of two institutions (a subdivision of one has an
// apostrophe in its name) checked against sums computed here from the tables, their grouping
// totals, both printed into their templates in both formats and read back as numbers; the hiring
// and dismissal journals of a year; two attachments building the same list at once. Every list
// runs in the report settings window.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/PrintedPages.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/rules/Lookups.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "reports/lists/InternalLists.h"
#include "reports/ui/ReportSettingsForm.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/TableListForm.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"

#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>

#include <thread>

using namespace vc;

namespace {

// the lines of a result by post name (lines of one name summed), total lines left out
QMap<QString, QVector<double>> byPost(const reports::TReportTable& t)
{
    QMap<QString, QVector<double>> m;
    for (const QVariantList& row : t.rows) {
        if (!row.value(0).toString().isEmpty())
            continue;
        QVector<double>& v = m[row.value(1).toString()];
        v.resize(int(row.size()) - 2);
        for (int i = 2; i < row.size(); ++i)
            v[i - 2] += apptest::NumberOf(row[i]);
    }
    return m;
}

const char* const kStaffFilter =
    " from reg_shtat s join dic_dolgnost d on d.k4_prof = s.k4_prof where s.dic_oblast_id = :r and s.gruppa = :g "
    "and s.territoriy = :t and s.nom_ustan = :u and (coalesce(s.stavka, 0) + coalesce(s.stavka_zan, 0) + "
    "coalesce(s.stavka_svob, 0) + coalesce(s.stavka_fiz, 0) + coalesce(s.stavka_zan_dek, 0)) > 0";

// The numbers of the rows (their second column) by the rows' names (the first, trimmed).
QMap<QString, double> numbersByName(const QList<QVariantList>& rows)
{
    QMap<QString, double> out;
    for (const QVariantList& r : rows)
        out[r[0].toString().trimmed()] = apptest::NumberOf(r[1]);
    return out;
}

} // namespace

class TstInternalListsE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    QList<TInstitutionKey> m_institutions;
    int m_apostropheSubdivision = -1;
    const QString m_apostropheName = QStringLiteral("Відділення охорони здоров'я матері");

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    static QVariantMap key(const TInstitutionKey& k, QVariantMap params = {})
    {
        params.insert(apptest::InstitutionKeyParams(k));
        return params;
    }

    // the errors and warnings shown, but for the notes on data a list names (cards without the
    // speciality of their post, persons without a birth date)
    QStringList faults() const { return apptest::ErrorsButDataNotes(*m_program); }

    // builds a list through its menu command for the institution; `prepare` sets the conditions
    reports::TReportTable run(const QString& action, const TInstitutionKey& inst,
                              const std::function<void(QWidget*)>& prepare = {}, QString* stored = nullptr,
                              int suite = 0)
    {
        TRegisterState::instance().CurrentInstitution = inst;
        m_program->ClearMessages();
        reports::TReportTable table;
        const bool ran = m_program->RunMenuCommand(action, [&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QStringList faults = test::WindowFitFaults(w);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            auto* tuning = qobject_cast<reports::TZvitTuning*>(w);
            QVERIFY(tuning);
            // the institution as the level, none marked
            tuning->SetInstitutionLevel(inst);
            tuning->MarkAll(false);
            apptest::Find<QCheckBox>(w, QStringLiteral("isUstanGrid"))->setChecked(false);
            if (prepare)
                prepare(w);
            if (suite)
                TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite == 1 ? 1 : 0);
            const QString last = output::lastStoredDocument();
            apptest::ClickButton(w, "bOk");
            table = tuning->Result();
            // a journal prints as soon as it is built
            if (suite && output::lastStoredDocument() == last)
                apptest::ClickButton(w, "BitBtn15");
            if (stored) {
                QVERIFY(output::lastStoredDocument() != last);
                *stored = output::lastStoredDocument();
            }
        });
        if (!ran)
            qWarning("%s", qPrintable(m_program->LastFailure()));
        return table;
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // the two institutions with the most persons on staff rows
        const QList<QVariantList> rows = apptest::Rows(
            database(), QStringLiteral("select first 2 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_shtat "
                                       "group by dic_oblast_id, gruppa, territoriy, nom_ustan "
                                       "order by sum(coalesce(stavka_fiz, 0)) desc"));
        QCOMPARE(rows.size(), 2);
        for (const QVariantList& r : rows)
            m_institutions << TInstitutionKey{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
        // a subdivision of the first with staff rows gets an apostrophe in its name
        m_apostropheSubdivision =
            apptest::Scalar(database(), QStringLiteral("select first 1 s.dic_podrazd_id from reg_shtat s where "
                                                       "s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t "
                                                       "and s.nom_ustan = :u and s.stavka_fiz > 0 and s.dic_podrazd_id "
                                                       "is not null group by s.dic_podrazd_id order by count(*) desc"),
                            key(m_institutions[0]))
                .toInt();
        QVERIFY(m_apostropheSubdivision > 0);
        apptest::Exec(database(), QStringLiteral("update dic_podrazd set nazva = :n where dic_oblast_id = :r and gruppa = :g "
                                                 "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :p"),
                      key(m_institutions[0], {{QStringLiteral("n"), m_apostropheName},
                                              {QStringLiteral("p"), m_apostropheSubdivision}}));
    }

    // Per post: the rates, the persons on the posts and the persons holding them as main job
    // equal sums over the tables; every subdivision's total holds its posts; the sum of the
    // subdivisions' totals is the institution's.
    void staffingCountsOfTwoInstitutions_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("first (apostrophe)") << 0;
        QTest::newRow("second") << 1;
    }
    void staffingCountsOfTwoInstitutions()
    {
        QFETCH(int, index);
        const TInstitutionKey inst = m_institutions[index];
        const reports::TReportTable byPosts = run(QStringLiteral("N101z"), inst, [](QWidget* w) {
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(false);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPos"))->setChecked(true);
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const auto lines = byPost(byPosts);
        QVERIFY(!lines.isEmpty());
        const QList<QVariantList> expected = apptest::Rows(
            database(), QStringLiteral("select d.nazva, sum(s.stavka), sum(s.stavka_fiz)") + QLatin1String(kStaffFilter) +
                            QStringLiteral(" group by d.nazva"),
            key(inst));
        QCOMPARE(lines.size(), expected.size());
        const QList<QVariantList> persons = apptest::Rows(
            database(),
            QStringLiteral("select d.nazva, count(*) from (select distinct s.reg_shtat_id, s.k4_prof, r.dic_oblast_id, "
                           "r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id from reg_kadr_rabota r join reg_shtat s "
                           "on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = "
                           "r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
                           "where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u "
                           "and r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi = '1') x "
                           "join dic_dolgnost d on d.k4_prof = x.k4_prof group by d.nazva"),
            key(inst));
        const QMap<QString, double> personsByPost = numbersByName(persons);
        for (const QVariantList& e : expected) {
            const QString post = e[0].toString().trimmed();
            QVERIFY2(lines.contains(post), qPrintable(post));
            const QVector<double>& v = lines[post];
            QVERIFY2(qAbs(v[0] - apptest::NumberOf(e[1])) < 0.005, qPrintable(post)); // STAVKA
            QCOMPARE(v[4], apptest::NumberOf(e[2]));                                  // STAVKA_FIZ
            QCOMPARE(v[5], personsByPost.value(post));                     // st_fiz_excluding
        }

        // by subdivisions: the top subdivisions' totals add up to the institution's
        const reports::TReportTable grouped = run(QStringLiteral("N101z"), inst, [](QWidget* w) {
            apptest::Find<QCheckBox>(w, QStringLiteral("cbNomUstan"))->setChecked(true);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(true);
        });
        QVERIFY(grouped.rows.size() > byPosts.rows.size());
        const QString institutionPrefix = reports::ListLevelPrefixes()[reports::lvInstitution];
        const QString subdivisionPrefix = reports::ListLevelPrefixes()[reports::lvSubdivision];
        QCOMPARE(grouped.rows[0][0].toString().left(institutionPrefix.size()), institutionPrefix);
        const double all = apptest::NumberOf(apptest::Scalar(database(), QStringLiteral("select sum(s.stavka)") +
                                                                 QLatin1String(kStaffFilter), key(inst)));
        QVERIFY(qAbs(apptest::NumberOf(grouped.rows[0][2]) - all) < 0.005);
        double top = 0, linesSum = 0;
        for (const QVariantList& row : grouped.rows) {
            const QString caption = row[0].toString();
            if (caption.startsWith(subdivisionPrefix) && !caption.mid(subdivisionPrefix.size()).contains(u'.'))
                top += apptest::NumberOf(row[2]); // "1  name": a top-level subdivision
            if (caption.isEmpty())
                linesSum += apptest::NumberOf(row[2]);
        }
        QVERIFY2(qAbs(linesSum - all) < 0.005, qPrintable(QStringLiteral("%1 / %2").arg(linesSum).arg(all)));
        QVERIFY2(qAbs(top - all) < 0.005, qPrintable(QStringLiteral("%1 / %2").arg(top).arg(all)));
    }

    // A subdivision without posts: listed with zero counts only with its show-empty box, which
    // goes and comes with its level; the lines of the others stay as they were.
    void unitsWithoutDataShown()
    {
        const TInstitutionKey inst = m_institutions[1];
        const int id = apptest::Scalar(database(), QStringLiteral("select coalesce(max(dic_podrazd_id), 0) + 1 from dic_podrazd "
                                                                  "where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                                  "and nom_ustan = :u"),
                                       key(inst))
                           .toInt();
        const QString name = QStringLiteral("Кабінет Мар'яни без посад");
        apptest::Exec(database(), QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                 "dic_podrazd_id, nazva, prioritet) values (:r, :g, :t, :u, :p, :n, '99')"),
                      key(inst, {{QStringLiteral("p"), id}, {QStringLiteral("n"), name}}));
        auto lineOf = [&](const reports::TReportTable& t) {
            for (int r = 0; r < t.rows.size(); ++r)
                if (t.rows[r][0].toString().contains(name))
                    return r;
            return -1;
        };
        const reports::TReportTable without = run(QStringLiteral("N101z"), inst, [](QWidget* w) {
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(true);
        });
        QCOMPARE(lineOf(without), -1);
        const reports::TReportTable with = run(QStringLiteral("N101z"), inst, [](QWidget* w) {
            auto* level = apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"));
            auto* empty = apptest::Find<QCheckBox>(w, QStringLiteral("cbEmptyDepartmentList"));
            QVERIFY(empty->isVisible());
            level->setChecked(false);
            QTest::mouseClick(empty, Qt::LeftButton);
            QVERIFY(empty->isChecked());
            QVERIFY(level->isChecked()); // the box brings its level
            level->setChecked(false);
            QVERIFY(!empty->isChecked()); // and goes with it
            QTest::mouseClick(empty, Qt::LeftButton);
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
        const int line = lineOf(with);
        QVERIFY(line >= 0);
        QCOMPARE(with.rows[line][0].toString(),
                 reports::ListLevelPrefixes()[reports::lvSubdivision] + QStringLiteral("99  ") + name);
        for (int c = 2; c < with.rows[line].size(); ++c)
            QCOMPARE(apptest::NumberOf(with.rows[line][c]), 0.0);
        // nothing else changed: the same lines with the new one added
        QCOMPARE(with.rows.size(), without.rows.size() + 1);
        QCOMPARE(with.rows.mid(0, line), without.rows.mid(0, line));
        apptest::Exec(database(), QStringLiteral("delete from dic_podrazd where dic_oblast_id = :r and gruppa = :g and "
                                                 "territoriy = :t and nom_ustan = :u and dic_podrazd_id = :p"),
                      key(inst, {{QStringLiteral("p"), id}}));
    }

    // Posts picked in the posts dictionary (the level's "+"): only their lines.
    void postsPicked()
    {
        const TInstitutionKey inst = m_institutions[0];
        const QList<QVariantList> posts = apptest::Rows(
            database(), QStringLiteral("select first 2 d.nazva, sum(s.stavka)") + QLatin1String(kStaffFilter) +
                            QStringLiteral(" group by d.nazva order by 2 desc"),
            key(inst));
        QCOMPARE(posts.size(), 2);
        const QStringList names{posts[0][0].toString().trimmed(), posts[1][0].toString().trimmed()};
        const reports::TReportTable t = run(QStringLiteral("N101z"), inst, [&](QWidget* w) {
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(false);
            auto* pos = apptest::Find<QCheckBox>(w, QStringLiteral("cbPos"));
            pos->setChecked(false);
            auto* plus = apptest::Find<QToolButton>(w, QStringLiteral("sbPos"));
            QVERIFY(!plus->isEnabled()); // posts are picked with their level
            pos->setChecked(true);
            QVERIFY(plus->isEnabled());
            QVERIFY(apptest::WithNextWindow([&] { QTest::mouseClick(plus, Qt::LeftButton); },
                                            [&](QWidget* picker) {
                                                auto* list = qobject_cast<TTableListForm*>(picker);
                                                QVERIFY(list);
                                                QVERIFY(list->IsMultiSelect());
                                                list->SetMultiSelectList(names); // the rows ticked
                                                QVERIFY(list->SelectRecord());
                                            }));
            // the picked names, in the window's list
            QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("dbePost"))->text().split(u';'), names);
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
        const auto lines = byPost(t);
        QCOMPARE(lines.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(lines.contains(names[i]), qPrintable(names[i]));
            QVERIFY(qAbs(lines[names[i]][0] - apptest::NumberOf(posts[i][1])) < 0.005);
        }
    }

    // The beginning of a subdivision's name with an apostrophe, typed: only that subdivision's posts.
    void typedSubdivisionNameWithApostrophe()
    {
        const TInstitutionKey inst = m_institutions[0];
        QString condition;
        const reports::TReportTable t = run(QStringLiteral("N101z"), inst, [&](QWidget* w) {
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(false);
            apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit2"))->setText(QStringLiteral("відділення охорони здоров'я"));
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const double expected = apptest::NumberOf(apptest::Scalar(
            database(), QStringLiteral("select sum(s.stavka)") + QLatin1String(kStaffFilter) +
                            QStringLiteral(" and s.dic_podrazd_id = :p"),
            key(inst, {{QStringLiteral("p"), m_apostropheSubdivision}})));
        double sum = 0;
        for (const QVariantList& row : t.rows)
            sum += apptest::NumberOf(row[2]);
        QVERIFY(expected > 0);
        QVERIFY2(qAbs(sum - expected) < 0.005, qPrintable(QStringLiteral("%1 / %2").arg(sum).arg(expected)));
    }

    // Printed into ukompl and rozp_vik in both formats: the numbers of the result are numbers of
    // the sheet, in their places, with the institution's name and the column caption.
    void printedAndReadBack_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("suite");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("captionRow"); // the post caption's row; 0: none
        const struct {
            const char* name;
            const char* action;
            int first, caption;
        } lists[] = {{"staffing", "N101z", 12, 10},       {"ages", "N89z", 14, 10},
                     {"attestation", "zAttest", 15, 10},  {"attestation (nurses)", "zAttestS", 15, 10},
                     {"not attested", "zNotAttest", 15, 10}, {"qualification", "zQualification", 16, 11},
                     {"qualification (nurses)", "zQualificationS", 16, 11}, {"vacant posts", "N100z", 13, 10},
                     {"pensioners", "N102z", 15, 10}};
        for (const auto& l : lists) {
            QTest::newRow(qPrintable(QStringLiteral("%1 ODS").arg(QLatin1String(l.name)))) << l.action << 1 << l.first << l.caption;
            QTest::newRow(qPrintable(QStringLiteral("%1 XLSX").arg(QLatin1String(l.name)))) << l.action << 2 << l.first << l.caption;
        }
    }
    void printedAndReadBack()
    {
        QFETCH(QString, action);
        QFETCH(int, suite);
        QFETCH(int, firstRow);
        QFETCH(int, captionRow);
        QString stored;
        const reports::TReportTable t = run(action, m_institutions[0], {}, &stored, suite);
        QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
        QVERIFY(!t.rows.isEmpty());
        const test::StoredSheet s = suite == 1 ? test::readOds(stored) : test::readXlsx(stored);
        QVERIFY(s.text(0, 0).startsWith(QStringLiteral("Дата друку: ")));
        QCOMPARE(s.text(1, 4).trimmed(), GetInstitutionFullName(m_institutions[0]).trimmed());
        if (captionRow)
            QCOMPARE(s.text(1, captionRow - 1), QStringLiteral("Посада"));
        // one page across in either suite
        QCOMPARE(s.pagesWide, 1);
        if (suite == 1) {
            // the block wrapped and centred upright in Calc
            QVERIFY(s.at(1, firstRow - 1).wrap);
            QCOMPARE(s.at(1, firstRow - 1).vertical, QStringLiteral("middle"));
        }
        QList<int> shown; // the printed columns: the shown fields
        for (int c = 0; c < t.fields.size(); ++c)
            if (t.fields[c].visible)
                shown << c;
        for (int r = 0; r < t.rows.size(); ++r) {
            QCOMPARE(s.text(0, firstRow - 1 + r).trimmed(), t.rows[r][0].toString().trimmed());
            QCOMPARE(s.text(1, firstRow - 1 + r).trimmed(), t.rows[r][1].toString().trimmed());
            for (int p = 2; p < shown.size(); ++p) {
                const int c = shown[p];
                if (!t.rows[r][c].isValid())
                    continue; // a share left empty
                const double v = apptest::NumberOf(t.rows[r][c]);
                const test::SheetCell cell = s.at(p, firstRow - 1 + r);
                QVERIFY2(cell.isNumber, qPrintable(QStringLiteral("row %1 col %2: '%3'").arg(r).arg(c).arg(cell.text)));
                QVERIFY2(qAbs(cell.number - v) < 0.005, qPrintable(QStringLiteral("row %1 col %2").arg(r).arg(c)));
            }
            // the age list's totals of men and of women (the fourth and the twelfth column) in red
            if (action == QLatin1String("N89z") && suite == 1) {
                QCOMPARE(s.at(3, firstRow - 1 + r).color.toLower(), QStringLiteral("#ff0000"));
                QCOMPARE(s.at(11, firstRow - 1 + r).color.toLower(), QStringLiteral("#ff0000"));
                QVERIFY(s.at(2, firstRow - 1 + r).color.toLower() != QStringLiteral("#ff0000"));
            }
        }
    }

    // The lists on paper in either office suite: no word of their headings is cut, neither across
    // two lines of a column narrower than the word ("укомплектованос" / "ті") nor by the value
    // beside a label ("ОбластьДонецька"); the lists stay one page across.
    void headingWordsWholeOnPaper_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("suite"); // 1 ODS, 2 XLSX
        QTest::addColumn<QStringList>("words");
        const QStringList head{QStringLiteral("Область:"), QStringLiteral("Група:"), QStringLiteral("Територія:"),
                               QStringLiteral("Заклад:")};
        const QStringList staffing = head + QStringList{
            QStringLiteral("УКОМПЛЕКТОВАНІСТЬ"), QStringLiteral("ШТАТНИХ"), QStringLiteral("Посад"), QStringLiteral("всього"),
            QStringLiteral("Зайнятих"), QStringLiteral("Вакантних"), QStringLiteral("повних"), QStringLiteral("Дефіцит"),
            QStringLiteral("(абс.)"), QStringLiteral("укомплектованості")};
        const QStringList vacant = head + QStringList{
            QStringLiteral("Вакантні"), QStringLiteral("тимчасово"), QStringLiteral("вільні"), QStringLiteral("Зайняті"),
            QStringLiteral("сумісництвом"), QStringLiteral("зовнішні"), QStringLiteral("сумісники")};
        const QStringList pensioners = head + QStringList{
            QStringLiteral("ПРАЦЮЮЧИХ"), QStringLiteral("ПЕНСІОНЕРІВ"), QStringLiteral("передпенс."), QStringLiteral("пенсіонерів")};
        const QStringList attestation = head + QStringList{
            QStringLiteral("АТЕСТАЦІЯ"), QStringLiteral("ЛІКАРІВ,"), QStringLiteral("ПРОВІЗОРІВ"), QStringLiteral("Атестовано")};
        QTest::newRow("staffing ODS") << "N101z" << 1 << staffing;
        QTest::newRow("staffing XLSX") << "N101z" << 2 << staffing;
        QTest::newRow("vacant posts ODS") << "N100z" << 1 << vacant;
        QTest::newRow("pensioners XLSX") << "N102z" << 2 << pensioners;
        QTest::newRow("attestation ODS") << "zAttest" << 1 << attestation;
        // the journal's labels stand in the narrow column of the number, its values beside them
        QTest::newRow("hiring journal ODS") << "N98z" << 1 << head + QStringList{QStringLiteral("ЖУРНАЛ"), QStringLiteral("ОБЛІКУ"),
                                                                           QStringLiteral("ПРИЙНЯТТЯ"), QStringLiteral("прийняття")};
    }
    void headingWordsWholeOnPaper()
    {
        QFETCH(QString, action);
        QFETCH(int, suite);
        QFETCH(QStringList, words);
        QString stored;
        std::function<void(QWidget*)> period; // a journal's year of the most hirings
        if (action == QLatin1String("N98z"))
            period = [this](QWidget* w) {
                const auto [from, to] = busiestYear(m_institutions[0], "prin_date");
                apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit1"))->setDate(from);
                apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit2"))->setDate(to);
            };
        const reports::TReportTable t = run(action, m_institutions[0], period, &stored, suite);
        QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
        QVERIFY(!t.rows.isEmpty());
        const test::StoredSheet s = suite == 1 ? test::readOds(stored) : test::readXlsx(stored);
        QCOMPARE(s.pagesWide, 1);
        const apptest::TPrintedPages paper = apptest::PrintedPagesOf(stored);
        QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
        QVERIFY(!paper.pages.isEmpty());
        const QStringList onFirst = paper.pages[0].simplified().split(u' ');
        QStringList cut;
        for (const QString& word : words)
            if (!onFirst.contains(word))
                cut << word;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut on the page: %1\n%2").arg(cut.join(u' '), onFirst.join(u' ').left(1000))));
    }

    // Every person counted once in a band of their sex; the bands add up on every line.
    void ageBandsAddUp()
    {
        const TInstitutionKey inst = m_institutions[1];
        const reports::TReportTable t = run(QStringLiteral("N89z"), inst, [](QWidget* w) {
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(false);
        });
        QVERIFY(!t.rows.isEmpty());
        double all = 0;
        for (const QVariantList& row : t.rows) {
            double men = 0, women = 0;
            for (int i = 4; i <= 10; ++i)
                men += apptest::NumberOf(row[i]);
            for (int i = 12; i <= 18; ++i)
                women += apptest::NumberOf(row[i]);
            QCOMPARE(apptest::NumberOf(row[3]), men);
            QCOMPARE(apptest::NumberOf(row[11]), women);
            QCOMPARE(apptest::NumberOf(row[2]), men + women);
            all += apptest::NumberOf(row[2]);
        }
        const double expected = apptest::NumberOf(apptest::Scalar(
            database(),
            QStringLiteral("select count(*) from (select distinct r.reg_shtat_id, k.dic_oblast_id, k.gruppa, k.territoriy, "
                           "k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_rabota r join reg_kadr_pd k on "
                           "k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy = r.territoriy "
                           "and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id join reg_shtat s on "
                           "s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = "
                           "r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
                           "where r.org_dic_oblast_id = :r and r.org_gruppa = :g and r.org_territoriy = :t and "
                           "r.org_nom_ustan = :u and r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and "
                           "r.nom_ustan = :u and r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi <> '2' "
                           "and s.stavka_fiz > 0 and k.narodg_date is not null)"),
            key(inst)));
        QVERIFY(expected > 0);
        QCOMPARE(all, expected);
    }

    // The lists of the posts with persons: per post, the figure of a column equals a count made
    // here from the tables, for both institutions (the first has the subdivision with an
    // apostrophe). `persons` are the persons holding each post of the staff group as their main
    // job in their own institution; `where` picks those the column counts.
    void postListsCountedOfTwoInstitutions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("where");
        const QString attested = QStringLiteral(
            "exists (select * from reg_kadr_attest a where a.dic_oblast_id = x.dic_oblast_id and a.gruppa = x.gruppa "
            "and a.territoriy = x.territoriy and a.nom_ustan = x.nom_ustan and a.reg_kadr_pd_id = x.reg_kadr_pd_id "
            "and a.dic_kateg_id in (1, 2, 3, 4, 7) and a.termin_date_to >= :d and (a.dic_spec_id = x.dic_spec_id "
            "or (x.dic_spec_id = 4 and a.dic_spec_id = 180) or (x.dic_spec_id = 180 and a.dic_spec_id = 4) "
            "or (x.dic_spec_id = 54 and a.dic_spec_id = 183) or (x.dic_spec_id = 183 and a.dic_spec_id = 54) "
            "or (x.dic_spec_id = 73 and a.dic_spec_id = 182) or (x.dic_spec_id = 182 and a.dic_spec_id = 73) "
            "or (x.dic_spec_id = 114 and a.dic_spec_id = 181) or (x.dic_spec_id = 181 and a.dic_spec_id = 114) "
            "or (x.dic_spec_id = 122 and a.dic_spec_id = 184) or (x.dic_spec_id = 184 and a.dic_spec_id = 122)))");
        const QString course = QStringLiteral(
            "exists (select * from reg_kadr_kval c where c.dic_oblast_id = x.dic_oblast_id and c.gruppa = x.gruppa "
            "and c.territoriy = x.territoriy and c.nom_ustan = x.nom_ustan and c.reg_kadr_pd_id = x.reg_kadr_pd_id "
            "and c.dic_vid_pidg_id = %1 and c.prohod_date_to between :f and :d "
            "and c.dic_spec_id = x.dic_spec_id)");
        // of retirement age on the date: men at 60, women by their cohort
        const QString pensioner = QStringLiteral(
            "x.narodg_date is not null and ((x.sex <> 'жіноча' or x.sex is null) and dateadd(60 year to x.narodg_date) <= :d "
            "or x.sex = 'жіноча' and dateadd((case when x.narodg_date < date '1956-10-01' then 660 else "
            "minvalue(720, 666 + 6 * (datediff(month from date '1956-10-01' to x.narodg_date) / 6)) end) month "
            "to x.narodg_date) <= :d)");
        QTest::newRow("attestation: persons") << "zAttest" << 2 << "1, 4" << "1 = 1";
        QTest::newRow("attestation: attested") << "zAttest" << 13 << "1, 4" << attested;
        QTest::newRow("attestation (nurses): persons") << "zAttestS" << 2 << "2, 5" << "1 = 1";
        QTest::newRow("not attested (nurses)") << "zNotAttestS" << 3 << "2, 5" << (QStringLiteral("not ") + attested);
        QTest::newRow("not attested") << "zNotAttest" << 3 << "1, 4" << (QStringLiteral("not ") + attested);
        QTest::newRow("qualification: pre-attestation cycle") << "zQualification" << 8 << "1, 4" << course.arg(10);
        QTest::newRow("qualification: thematic") << "zQualification" << 9 << "1, 4" << course.arg(11);
        QTest::newRow("qualification (nurses): fourth kind") << "zQualificationS" << 10 << "2, 5" << course.arg(31);
        QTest::newRow("pensioners") << "N102z" << 5 << "" << pensioner;
    }
    void postListsCountedOfTwoInstitutions()
    {
        QFETCH(QString, action);
        QFETCH(int, column);
        QFETCH(QString, codes);
        QFETCH(QString, where);
        TSettings::GetInstance()->SetValue(TIniSetting::isGetSpecForAttest, true);
        QVector<double> totals;
        for (int index = 0; index < 2; ++index) {
            const TInstitutionKey inst = m_institutions[index];
            QDate date, from(2000, 1, 1);
            const reports::TReportTable t = run(action, inst, [&](QWidget* w) {
                apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(false);
                apptest::Find<QCheckBox>(w, QStringLiteral("cbPos"))->setChecked(true);
                date = apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit1"))->date();
                if (auto* to = apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit2")); to && to->isVisible()) {
                    // a period of many years: the courses of the kinds counted
                    apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit1"))->setDate(from);
                    date = to->date();
                }
            });
            QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
            QVERIFY(date.isValid());
            const auto lines = byPost(t);
            const QString persons = QStringLiteral(
                "select distinct s.k4_prof, s.dic_spec_id, s.reg_shtat_id, k.dic_oblast_id, k.gruppa, k.territoriy, "
                "k.nom_ustan, k.reg_kadr_pd_id, k.sex, k.narodg_date from reg_kadr_rabota r join reg_kadr_pd k on "
                "k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy = r.territoriy and "
                "k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id join reg_shtat s on "
                "s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy "
                "and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id where s.dic_oblast_id = :r "
                "and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u and r.dic_oblast_id = :r and r.gruppa = :g "
                "and r.territoriy = :t and r.nom_ustan = :u and r.dic_tip_sumis_id = 0 and r.noviy = 'так' "
                "and r.stan_zapisi <> '2' and s.stavka_fiz > 0") +
                (codes.isEmpty() ? QString() : QStringLiteral(" and s.dic_med_prac_id in (%1)").arg(codes));
            QVariantMap params;
            if (where.contains(QStringLiteral(":d")))
                params.insert(QStringLiteral("d"), date);
            if (where.contains(QStringLiteral(":f")))
                params.insert(QStringLiteral("f"), from);
            QList<QVariantList> expected;
            try {
                expected = apptest::Rows(database(),
                                         QStringLiteral("select d.nazva, count(*) from (%1) x join dic_dolgnost d on "
                                                        "d.k4_prof = x.k4_prof where %2 group by d.nazva")
                                             .arg(persons, where),
                                         key(inst, params));
            } catch (const std::exception& e) {
                QFAIL(e.what());
            }
            const QMap<QString, double> want = numbersByName(expected);
            double sum = 0;
            for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
                QCOMPARE(it.value().value(column - 2), want.value(it.key()));
                sum += it.value().value(column - 2);
            }
            for (auto it = want.cbegin(); it != want.cend(); ++it)
                QVERIFY2(lines.contains(it.key()), qPrintable(it.key()));
            totals << sum;
        }
        QVERIFY2(totals[0] + totals[1] > 0, "nothing counted in either institution");
    }

    // A post line of one staff row takes its share of the persons the staff schedule records on
    // the row ("Фіз. осіб" of the staff row), not of the persons counted in its own "Фіз. осіб"
    // column: a row of a post found once in the institution, its stored persons set two above
    // those counted; the share is worked out here from the tables.
    void postShareOfStoredPersons_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("attested");
        QTest::newRow("not attested") << "zNotAttest" << 3 << false;
        QTest::newRow("attestation: attested") << "zAttest" << 13 << true;
    }
    void postShareOfStoredPersons()
    {
        QFETCH(QString, action);
        QFETCH(int, column);
        QFETCH(bool, attested);
        TSettings::GetInstance()->SetValue(TIniSetting::isGetSpecForAttest, true);
        const TInstitutionKey inst = m_institutions[0];
        const QDate date = WorkingDate();
        // the persons holding the staff row as their main job, and those of them attested on the date
        const QString persons = QStringLiteral(
            "select count(distinct k.reg_kadr_pd_id), count(distinct case when exists (select * from reg_kadr_attest a "
            "where a.dic_oblast_id = k.dic_oblast_id and a.gruppa = k.gruppa and a.territoriy = k.territoriy and "
            "a.nom_ustan = k.nom_ustan and a.reg_kadr_pd_id = k.reg_kadr_pd_id and a.dic_kateg_id in (1, 2, 3, 4, 7) "
            "and a.termin_date_to >= :d and (a.dic_spec_id = s.dic_spec_id or (s.dic_spec_id = 4 and a.dic_spec_id = 180) "
            "or (s.dic_spec_id = 54 and a.dic_spec_id = 183) or (s.dic_spec_id = 73 and a.dic_spec_id = 182) "
            "or (s.dic_spec_id = 114 and a.dic_spec_id = 181) or (s.dic_spec_id = 122 and a.dic_spec_id = 184))) "
            "then k.reg_kadr_pd_id end) from reg_kadr_rabota r join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id "
            "and k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = "
            "r.reg_kadr_pd_id join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
            "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
            "where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u and s.reg_shtat_id = :s "
            "and r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u "
            "and r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi <> '2'");
        const QList<QVariantList> candidates = apptest::Rows(
            database(),
            QStringLiteral("select s.reg_shtat_id, d.nazva from reg_shtat s join dic_dolgnost d on d.k4_prof = s.k4_prof "
                           "where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u "
                           "and s.stavka_fiz > 0 and s.dic_med_prac_id in (1, 4) and (select count(*) from reg_shtat o where "
                           "o.dic_oblast_id = s.dic_oblast_id and o.gruppa = s.gruppa and o.territoriy = s.territoriy and "
                           "o.nom_ustan = s.nom_ustan and o.k4_prof = s.k4_prof and o.stavka_fiz > 0 and "
                           "o.dic_med_prac_id in (1, 4)) = 1 order by s.reg_shtat_id"),
            key(inst));
        int row = -1;
        QString post;
        double counted = 0, found = 0;
        for (const QVariantList& c : candidates) {
            const QList<QVariantList> n = apptest::Rows(
                database(), persons, key(inst, {{QStringLiteral("s"), c[0]}, {QStringLiteral("d"), date}}));
            const double all = apptest::NumberOf(n[0][0]), withAttestation = apptest::NumberOf(n[0][1]);
            const double figure = attested ? withAttestation : all - withAttestation;
            if (all > 0 && figure > 0) {
                row = c[0].toInt();
                post = c[1].toString().trimmed();
                counted = all;
                found = figure;
                break;
            }
        }
        QVERIFY2(row > 0, "no staff row of a post found once with persons counted in the column");
        const QVariantMap ofRow = key(inst, {{QStringLiteral("s"), row}});
        const QString stored =
            apptest::Scalar(database(), QStringLiteral("select stavka_fiz from reg_shtat where dic_oblast_id = :r and gruppa = :g "
                                                       "and territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"),
                            ofRow)
                .toString();
        const double recorded = counted + 2;
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka_fiz = :f where dic_oblast_id = :r and gruppa = :g "
                                                 "and territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"),
                      key(inst, {{QStringLiteral("s"), row}, {QStringLiteral("f"), recorded}}));
        QDate listDate;
        const reports::TReportTable t = run(action, inst, [&](QWidget* w) {
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(false);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPos"))->setChecked(true);
            listDate = apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit1"))->date();
        });
        QCOMPARE(listDate, date);
        apptest::Exec(database(), QStringLiteral("update reg_shtat set stavka_fiz = :f where dic_oblast_id = :r and gruppa = :g "
                                                 "and territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"),
                      key(inst, {{QStringLiteral("s"), row}, {QStringLiteral("f"), stored}}));
        const QVector<double> line = byPost(t).value(post);
        QVERIFY2(!line.isEmpty(), qPrintable(post));
        QCOMPARE(line.value(0), counted);           // "Фіз. осіб": the persons counted
        QCOMPARE(line.value(column - 2), found);    // the column's persons
        // the share, rounded to a whole per cent, of the persons the staff row records
        QCOMPARE(line.value(column - 1), double(std::llround(found * 100.0 / recorded)));
    }

    // Vacant and part-time-held rates per post: the staff schedule's figures and the external
    // part-timers' rates summed here.
    void vacantPostsOfTwoInstitutions()
    {
        for (int index = 0; index < 2; ++index) {
            const TInstitutionKey inst = m_institutions[index];
            const reports::TReportTable t = run(QStringLiteral("N100z"), inst, [](QWidget* w) {
                apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(false);
                apptest::Find<QCheckBox>(w, QStringLiteral("cbPos"))->setChecked(true);
            });
            QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
            const auto lines = byPost(t);
            QVERIFY(!lines.isEmpty());
            const QList<QVariantList> staff = apptest::Rows(
                database(), QStringLiteral("select d.nazva, sum(s.stavka_svob), sum(s.stavka_zan_dek), sum(s.stavka_zan_sum)") +
                                QLatin1String(kStaffFilter) + QStringLiteral(" group by d.nazva"),
                key(inst));
            const QList<QVariantList> external = apptest::Rows(
                database(),
                QStringLiteral("select d.nazva, sum(b.stavka * t.koef) from reg_kadr_rabota b join dic_tip_sumis t on "
                               "t.dic_tip_sumis_id = b.dic_tip_sumis_id join reg_shtat s on s.dic_oblast_id = "
                               "b.org_dic_oblast_id and s.gruppa = b.org_gruppa and s.territoriy = b.org_territoriy and "
                               "s.nom_ustan = b.org_nom_ustan and s.reg_shtat_id = b.reg_shtat_id join dic_dolgnost d on "
                               "d.k4_prof = s.k4_prof where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t "
                               "and s.nom_ustan = :u and b.dic_tip_sumis_id = 1 and b.stan_zapisi = '1' and "
                               "(coalesce(s.stavka, 0) + coalesce(s.stavka_zan, 0) + coalesce(s.stavka_svob, 0) + "
                               "coalesce(s.stavka_fiz, 0) + coalesce(s.stavka_zan_dek, 0)) > 0 group by d.nazva"),
                key(inst));
            const QMap<QString, double> externalByPost = numbersByName(external);
            for (const QVariantList& e : staff) {
                const QString post = e[0].toString().trimmed();
                const QVector<double> v = lines.value(post, QVector<double>(4));
                for (int i = 0; i < 3; ++i)
                    QVERIFY2(qAbs(v.value(i) - apptest::NumberOf(e[i + 1])) < 0.015, qPrintable(post));
                QVERIFY2(qAbs(v.value(3) - externalByPost.value(post)) < 0.015, qPrintable(post));
            }
            QVERIFY(lines.size() <= staff.size());
        }
    }

    // Grouped by institution and subdivisions: the institution's line holds the sum of the post
    // lines, and so do the top subdivisions' lines together (each holds those below it).
    void groupingTotalsAddUp_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("column");
        QTest::newRow("attestation: persons") << "zAttest" << 2;
        QTest::newRow("attestation: highest") << "zAttest" << 5;
        QTest::newRow("not attested") << "zNotAttest" << 3;
        QTest::newRow("qualification") << "zQualification" << 3;
        QTest::newRow("vacant posts") << "N100z" << 2;
        QTest::newRow("external part-timers") << "N100z" << 5;
        QTest::newRow("pensioners") << "N102z" << 5;
    }
    void groupingTotalsAddUp()
    {
        QFETCH(QString, action);
        QFETCH(int, column);
        const reports::TReportTable t = run(action, m_institutions[0], [action](QWidget* w) {
            // the qualification list counts a period: its dates' caption says so
            if (action == QLatin1String("zQualification"))
                QCOMPARE(apptest::Find<QLabel>(w, QStringLiteral("Label5"))->text(), QStringLiteral("Звітний період:            з"));
            apptest::Find<QCheckBox>(w, QStringLiteral("cbNomUstan"))->setChecked(true);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(true);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbPos"))->setChecked(true);
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
        QVERIFY(t.rows.size() > 2);
        const QString institutionPrefix = reports::ListLevelPrefixes()[reports::lvInstitution];
        const QString subdivisionPrefix = reports::ListLevelPrefixes()[reports::lvSubdivision];
        QCOMPARE(t.rows[0][0].toString().left(institutionPrefix.size()), institutionPrefix);
        const double all = apptest::NumberOf(t.rows[0][column]);
        double top = 0, lines = 0;
        for (const QVariantList& row : t.rows) {
            const QString caption = row[0].toString();
            if (caption.startsWith(subdivisionPrefix) && !caption.mid(subdivisionPrefix.size()).section(u' ', 0, 0).contains(u'.'))
                top += apptest::NumberOf(row[column]);
            if (caption.isEmpty())
                lines += apptest::NumberOf(row[column]);
        }
        QVERIFY2(qAbs(lines - all) < 0.015, qPrintable(QStringLiteral("%1 / %2").arg(lines).arg(all)));
        QVERIFY2(qAbs(top - all) < 0.015, qPrintable(QStringLiteral("%1 / %2").arg(top).arg(all)));
    }

    // A year of hirings: every worker hired in it once, with the text of the hiring order.
    // the year in which the institution hired (or dismissed) the most
    std::pair<QDate, QDate> busiestYear(const TInstitutionKey& inst, const char* column)
    {
        const int year = apptest::Scalar(database(),
                                         QStringLiteral("select first 1 extract(year from %1) from reg_kadr_pd where "
                                                        "dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                                        "nom_ustan = :u and %1 is not null group by 1 order by count(*) desc")
                                             .arg(QLatin1String(column)),
                                         key(inst))
                             .toInt();
        return {QDate(year, 1, 1), QDate(year, 12, 31)};
    }

    void hiringJournalOfAYear()
    {
        const TInstitutionKey inst = m_institutions[0];
        const auto [from, to] = busiestYear(inst, "prin_date");
        QString stored;
        const reports::TReportTable t = run(
            QStringLiteral("N98z"), inst,
            [&](QWidget* w) {
                apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit1"))->setDate(from);
                apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit2"))->setDate(to);
                apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"))->setChecked(true);
            },
            &stored, 1);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVariantList> hired = apptest::Rows(
            database(), QStringLiteral("select fio, prin_nakaz_nom, prin_nakaz_data from reg_kadr_pd where "
                                       "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                       "prin_date between :f and :e and dic_stan_zapisi_id in (0, 1, 4, 5, 6, 9)"),
            key(inst, {{QStringLiteral("f"), from}, {QStringLiteral("e"), to}}));
        QVERIFY(!hired.isEmpty());
        // the subdivisions' headings carry no number
        QList<int> headings;
        for (int r = 0; r < t.rows.size(); ++r)
            if (!t.rows[r][0].isValid())
                headings << r;
        QVERIFY(!headings.isEmpty());
        QCOMPARE(t.rows.size() - headings.size(), hired.size());
        for (const QVariantList& h : hired) {
            int found = 0;
            for (const QVariantList& row : t.rows)
                if (row[3].toString() == h[0].toString().trimmed()) {
                    ++found;
                    QCOMPARE(row[6].toString(), lists::OrderText(h[1], h[2]));
                }
            QVERIFY2(found >= 1, qPrintable(h[0].toString()));
        }
        const test::StoredSheet s = test::readOds(stored);
        QVERIFY(s.text(3, 0).startsWith(QStringLiteral("Період звіту: з ")));
        QCOMPARE(s.pagesWide, 1);
        // a heading: its text in one bold cell across the printed columns (the number, date,
        // personnel number, name, subdivision, post, order and note)
        for (int h : headings) {
            const int row = 14 + h;
            QVERIFY2(s.hasMerge(QStringLiteral("A%1:H%1").arg(row + 1)), qPrintable(s.merges.join(u' ')));
            QCOMPARE(s.text(0, row), t.rows[h][3].toString().trimmed());
            QVERIFY(s.at(0, row).bold);
        }
        // the first data row after the first heading is numbered 1
        QCOMPARE(s.at(0, 14 + headings[0] + 1).number, 1.0);
        QVERIFY(!s.at(0, 14 + headings[0] + 1).bold);
        QCOMPARE(s.text(3, 14 + headings[0] + 1), t.rows[headings[0] + 1][3].toString());
    }

    // The dismissal journal of every dismissed worker: each once, with the dismissal order.
    void dismissalJournalOfAYear()
    {
        const TInstitutionKey inst = m_institutions[0];
        const auto [from, to] = busiestYear(inst, "zviln_data");
        const reports::TReportTable t = run(
            QStringLiteral("N99z"), inst,
            [&](QWidget* w) {
                apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit1"))->setDate(from);
                apptest::Find<TDateEdit>(w, QStringLiteral("DateEdit2"))->setDate(to);
            },
            nullptr, 0);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVariantList> left = apptest::Rows(
            database(), QStringLiteral("select zviln_nakaz_nom, zviln_nakaz_data from reg_kadr_pd where "
                                       "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                       "zviln_data between :f and :e and dic_stan_zapisi_id = 9"),
            key(inst, {{QStringLiteral("f"), from}, {QStringLiteral("e"), to}}));
        QVERIFY(!left.isEmpty());
        QCOMPARE(t.rows.size(), left.size());
        QStringList orders, expected;
        for (const QVariantList& row : t.rows)
            orders << row[6].toString();
        for (const QVariantList& l : left)
            expected << lists::OrderText(l[0], l[1]);
        orders.sort();
        expected.sort();
        QCOMPARE(orders, expected);
    }

    // Two attachments build the staffing and the attestation lists of the two institutions at the
    // same time: each result is complete and the same as when built alone.
    void twoAttachmentsAtOnce()
    {
        reports::TListConditions c[2];
        reports::TReportTable alone[2], together[2], attestedAlone[2], attestedTogether[2];
        lists::TStaffGroupOptions group;
        group.date = QDate::currentDate();
        for (int i = 0; i < 2; ++i) {
            const TInstitutionKey& k = m_institutions[i];
            c[i].region = k.Region, c[i].group = k.Group, c[i].territory = k.Territory, c[i].institution = k.Institution;
            c[i].levels.subdivision = c[i].levels.post = true;
            alone[i] = lists::BuildStaffingReport(database(), c[i]);
            attestedAlone[i] = lists::BuildAttestationList(database(), c[i], group).table;
        }
        QVERIFY(alone[0].rows != alone[1].rows);
        const QString failure = apptest::OnTwoAttachmentsAtOnce(database(), [&](int i, db::Database& own) {
            together[i] = lists::BuildStaffingReport(own, c[i]);
            attestedTogether[i] = lists::BuildAttestationList(own, c[i], group).table;
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(together[i].rows == alone[i].rows);
            QVERIFY(!attestedAlone[i].rows.isEmpty());
            QVERIFY(attestedTogether[i].rows == attestedAlone[i].rows);
        }
    }

    // "Звіт з урахуванням розподілу інтернів": two workers assigned as interns to one staff row
    // are named on its post line (by name, one a line) with their schools and the years their
    // internships end ("-" without one), printed into ukompl_intern from row 13 and read back;
    // the box unticked, the three columns go. With "Відображення у звіті  відмічених підрозділів"
    // only the marked subdivision has its total line, and every staff row still counts.
    void staffingWithInternDistribution()
    {
        const TInstitutionKey inst = m_institutions[0];
        const QList<QVariantList> staff = apptest::Rows(
            database(), QStringLiteral("select first 1 s.reg_shtat_id, s.dic_podrazd_id, d.nazva") + QLatin1String(kStaffFilter) +
                            QStringLiteral(" and s.stavka > 0 and s.dic_podrazd_id is not null order by s.reg_shtat_id"),
            key(inst));
        QCOMPARE(staff.size(), 1);
        const int staffRow = staff[0][0].toInt();
        const QString post = staff[0][2].toString().trimmed();
        const QString internship = QStringLiteral(
            "exists (select * from reg_kadr_kval kv where kv.dic_oblast_id = p.dic_oblast_id and kv.gruppa = p.gruppa and "
            "kv.territoriy = p.territoriy and kv.nom_ustan = p.nom_ustan and kv.reg_kadr_pd_id = p.reg_kadr_pd_id and "
            "kv.dic_vid_pidg_id = 2)");
        const QList<QVariantList> workers = apptest::Rows(
            database(), QStringLiteral("select first 2 p.reg_kadr_pd_id from reg_kadr_pd p where p.dic_oblast_id = :r and "
                                       "p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.fio is not null and "
                                       "not ") + internship + QStringLiteral(" and exists (select * from reg_kadr_rabota r "
                                       "where r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa and r.territoriy = "
                                       "p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id "
                                       "and r.stan_zapisi = '1') order by p.reg_kadr_pd_id"),
            key(inst));
        QCOMPARE(workers.size(), 2);
        for (const QVariantList& w : workers)
            apptest::Exec(database(),
                          QStringLiteral("update reg_kadr_rabota set intern_dic_oblast_id = :r, intern_gruppa = :g, "
                                         "intern_territoriy = :t, intern_nom_ustan = :u, intern_reg_shtat_id = :s where "
                                         "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                         "reg_kadr_pd_id = :w and stan_zapisi = '1'"),
                          key(inst, {{QStringLiteral("s"), staffRow}, {QStringLiteral("w"), w[0]}}));
        // the first has an internship ending in 2031, the second none
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                     "reg_kadr_kval_id, dic_vid_pidg_id, prohod_date_from, prohod_date_to) select :r, :g, :t, "
                                     ":u, :w, coalesce(max(reg_kadr_kval_id), 0) + 1, 2, '2030-09-01', '2031-06-30' from "
                                     "reg_kadr_kval where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                     "nom_ustan = :u and reg_kadr_pd_id = :w"),
                      key(inst, {{QStringLiteral("w"), workers[0][0]}}));
        const QList<QVariantList> expected = apptest::Rows(
            database(), QStringLiteral("select p.fio, o.nazva_institut, case when ") + internship +
                            QStringLiteral(" then '2031' else '-' end from reg_kadr_pd p left join reg_kadr_obraz o on "
                                           "o.dic_oblast_id = p.dic_oblast_id and o.gruppa = p.gruppa and o.territoriy = "
                                           "p.territoriy and o.nom_ustan = p.nom_ustan and o.reg_kadr_pd_id = p.reg_kadr_pd_id "
                                           "and o.reg_kadr_obraz_id = p.reg_kadr_obraz_id where p.dic_oblast_id = :r and "
                                           "p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.reg_kadr_pd_id in "
                                           "(:a, :b) order by p.fio"),
            key(inst, {{QStringLiteral("a"), workers[0][0]}, {QStringLiteral("b"), workers[1][0]}}));
        QCOMPARE(expected.size(), 2);
        QStringList names, schools, years;
        for (const QVariantList& e : expected) {
            names << e[0].toString();
            schools << (e[1].toString().isEmpty() ? QStringLiteral("-") : e[1].toString());
            years << e[2].toString().trimmed();
        }
        QCOMPARE(QSet<QString>(years.cbegin(), years.cend()), (QSet<QString>{QStringLiteral("2031"), QStringLiteral("-")}));
        const QStringList cells{names.join(QStringLiteral(", \n")), schools.join(QStringLiteral(", \n")),
                                years.join(QStringLiteral(", \n"))};

        bool reportBoxFollows = false;
        QString stored;
        const reports::TReportTable t = run(QStringLiteral("N101z"), inst, [&](QWidget* w) {
            auto* distribution = apptest::Find<QCheckBox>(w, QStringLiteral("cbInternDistribution"));
            auto* marked = apptest::Find<QCheckBox>(w, QStringLiteral("cbInternReport"));
            QVERIFY(distribution && marked);
            QCOMPARE(distribution->text(), QStringLiteral("Звіт з урахуванням розподілу інтернів"));
            const bool before = marked->isEnabled();
            distribution->setChecked(true);
            reportBoxFollows = !before && marked->isEnabled();
        }, &stored, 1);
        QVERIFY2(faults().isEmpty(), qPrintable(faults().join(u'\n')));
        QVERIFY(reportBoxFollows);
        QCOMPARE(t.fields.size(), 14);
        QCOMPARE(t.fields[11].caption, QStringLiteral("Прізвище інтерна"));
        QCOMPARE(t.fields[12].caption, QStringLiteral("Назва ВНЗ, що закінчив"));
        QCOMPARE(t.fields[13].caption, QStringLiteral("Рік закінчення інтернатури"));
        int withInterns = -1;
        for (int r = 0; r < t.rows.size(); ++r) {
            const bool any = !t.rows[r][11].toString().isEmpty() || !t.rows[r][13].toString().isEmpty();
            if (!any)
                continue;
            QVERIFY2(withInterns < 0, "interns on two lines");
            withInterns = r;
        }
        QVERIFY(withInterns >= 0);
        QVERIFY(t.rows[withInterns][0].toString().isEmpty()); // a post line, no total
        QCOMPARE(t.rows[withInterns][1].toString().trimmed(), post);
        QCOMPARE(t.rows[withInterns][11].toString(), cells[0]);
        QCOMPARE(t.rows[withInterns][12].toString(), cells[1]);
        QCOMPARE(t.rows[withInterns][13].toString(), cells[2]);
        // printed from row 13, the post caption in row 11, one page across
        const test::StoredSheet s = test::readOds(stored);
        QCOMPARE(s.pagesWide, 1);
        QCOMPARE(s.text(1, 10), QStringLiteral("Посада"));
        QCOMPARE(s.text(11, 10), QStringLiteral("Прізвище інтерна"));
        for (int r = 0; r < t.rows.size(); ++r)
            QCOMPARE(s.text(0, 12 + r).trimmed(), t.rows[r][0].toString().trimmed());
        for (int c = 0; c < 3; ++c)
            QCOMPARE(s.text(11 + c, 12 + withInterns), cells[c]);
        QCOMPARE(s.text(2, 12 + withInterns).isEmpty(), false);

        // unticked: no intern columns
        const reports::TReportTable plain = run(QStringLiteral("N101z"), inst);
        QCOMPARE(plain.fields.size(), 11);

        // only the staff row's subdivision marked for the intern report
        apptest::Exec(database(), QStringLiteral("update dic_podrazd set internreport = case when dic_podrazd_id = :p then 1 "
                                                 "else 0 end where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                 "and nom_ustan = :u"),
                      key(inst, {{QStringLiteral("p"), staff[0][1]}}));
        bool levelTicked = false;
        const reports::TReportTable markedOnly = run(QStringLiteral("N101z"), inst, [&](QWidget* w) {
            auto* level = apptest::Find<QCheckBox>(w, QStringLiteral("cbPodrazd"));
            level->setChecked(false);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbInternDistribution"))->setChecked(true);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbInternReport"))->setChecked(true);
            levelTicked = level->isChecked();
        });
        QVERIFY(levelTicked);
        const QString subdivisionPrefix = reports::ListLevelPrefixes()[reports::lvSubdivision];
        int subdivisionLines = 0;
        double linesSum = 0;
        for (const QVariantList& row : markedOnly.rows) {
            if (row[0].toString().startsWith(subdivisionPrefix))
                ++subdivisionLines;
            if (row[0].toString().isEmpty())
                linesSum += apptest::NumberOf(row[2]);
        }
        QCOMPARE(subdivisionLines, 1);
        const double all = apptest::NumberOf(apptest::Scalar(database(), QStringLiteral("select sum(s.stavka)") +
                                                                 QLatin1String(kStaffFilter), key(inst)));
        QVERIFY2(qAbs(linesSum - all) < 0.005, qPrintable(QStringLiteral("%1 / %2").arg(linesSum).arg(all)));
    }
};

VC_TEST_RUNNER(TstInternalListsE2E, test::RunOnLaptopScreen)
#include "tst_internallists_e2e.moc"
