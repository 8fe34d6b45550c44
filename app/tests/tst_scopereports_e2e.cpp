// The reports over a scope of institutions from "Документи" on the demo database:
// "Довідка про склад військовозобов'язаних" for one institution and for the whole database equal
// an independent count of the military register written here, its edge cases (removed from the
// register after or on the date, no register status, deleted cards, a sex the report does not
// know, a conscript) move the lines by what they should, an empty date is refused, and the print
// in both formats reads back as the grid. The operational list "Дні народження за період" of the
// institution equals the workers an independent SELECT finds, under their subdivisions, and is
// printed into its template and read back; the temporarily absent and temporarily employed lists
// equal theirs. The attestation and qualification lists, with a speciality and a kind of training
// ticked in their dictionaries, equal an independent SELECT of the posts, attestations and courses
// (the latest of each), and print into their templates; the new cards and changes of a period equal the events found here; a run
// cancelled on the wait window shows nothing and the window builds again afterwards.
// "Звіт з непрацездатності" of the institution, per worker, per absence and as the
// sick-leave protocol, equals the absences an independent SELECT reads (a worker with two current
// posts counted once, on the post entered first; a name with an apostrophe), and is printed and
// read back.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "app/tests/FittingWindow.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/WindowActions.h"
#include "core/db/Database.h"
#include "core/rules/Lookups.h"
#include "core/settings/Settings.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/state/RegisterState.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "personnel/card/ui/CardEditor.h"
#include "reports/lists/ui/OperationalLists.h"
#include "reports/lists/ui/ReportWorkDays.h"
#include "reports/lists/ui/ScopeReports.h"
#include "shell/framework/TableListForm.h"
#include "shell/tests/WindowFit.h"
#include "app/tests/support/CommandReach.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QComboBox>
#include <QSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <set>

using namespace vc;

namespace {

// Ticks `names` in the multi-select dictionary list that `trigger` opens and chooses them.
void pickNames(const std::function<void()>& trigger, const QStringList& names)
{
    QVERIFY(apptest::WithNextWindow(trigger, [&](QWidget* w) {
        auto* list = qobject_cast<TTableListForm*>(w);
        QVERIFY(list);
        QVERIFY(list->IsMultiSelect());
        QAbstractItemModel* model = list->RxDBGrid1()->model();
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        for (const QString& name : names) {
            int row = -1;
            for (int r = 0; r < model->rowCount() && row < 0; ++r)
                for (int c = 1; c < model->columnCount(); ++c)
                    if (model->index(r, c).data().toString().trimmed() == name) {
                        row = r;
                        break;
                    }
            QVERIFY2(row >= 0, qPrintable(name));
            QVERIFY(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
        }
        QString why;
        QVERIFY2(apptest::TriggerAction(list, QStringLiteral("SelectZ"), &why), qPrintable(why));
    }));
}


// "Друк звіту" of a list window: the document stored.
QString printList(QWidget* window)
{
    TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
    const QString last = output::lastStoredDocument();
    apptest::ClickButton(window, "bPrintReport");
    return output::lastStoredDocument() != last ? output::lastStoredDocument() : QString();
}

// Whether a row of the printed sheet holds all of `texts` (each a whole cell).
bool printedRow(const QString& file, const QStringList& texts)
{
    const test::StoredSheet sheet = test::readOds(file);
    QMap<int, QStringList> rows;
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it)
        rows[it.key().second] << it.value().text.trimmed();
    for (const QStringList& cells : rows)
        if (std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return cells.contains(t.trimmed()); }))
            return true;
    return false;
}

int field(const char* name)
{
    return int(lists::TfReportOperational::Fields().indexOf(QString::fromLatin1(name)));
}

// The workers of the institution the attestation and qualification lists take by default: the
// usual statuses, doctors, middle staff, pharmacists.
const char* const kRecordsScope =
    "p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.dic_stan_zapisi_id in "
    "(select z.dic_stan_zapisi_id from dic_stan_zapisi z where z.nazva3 in ('основні працівники', 'зовнішні сумісники', "
    "'тимч. відсутні працівники', 'працюючі декретниці', 'кандидати')) and p.dic_med_prac_id2 in (select m.dic_med_prac_id "
    "from dic_med_prac m where m.nazva in ('лікарі', 'середній медперсонал', 'провізори', 'фармацевти'))";
const char* const kPostJoin =
    "join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa and r.territoriy = p.territoriy "
    "and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id left join reg_shtat s on s.dic_oblast_id = "
    "r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan "
    "and s.reg_shtat_id = r.reg_shtat_id ";

// The register rows on the date, counted per line: liable doctors and pharmacists by sex,
// middle and other staff, conscripts; the numbers of each line: all, limited fitness, officers,
// privates (none for conscripts).
QList<QVector<int>> expectedMilitary(db::Database& database, const QDate& date, const TInstitutionKey* inst)
{
    QVariantMap params{{QStringLiteral("d"), date}};
    QString where;
    if (inst) {
        // a region alone: its institutions
        where = inst->Group == -1 ? QStringLiteral(" and v.dic_oblast_id = :r")
                                  : QStringLiteral(" and v.dic_oblast_id = :r and v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :u");
        params.insert({{QStringLiteral("r"), inst->Region}});
        if (inst->Group != -1)
            params.insert({{QStringLiteral("g"), inst->Group},
                           {QStringLiteral("t"), inst->Territory},
                           {QStringLiteral("u"), inst->Institution}});
    }
    const QList<QVariantList> rows = apptest::Rows(
        database,
        QStringLiteral("select v.vidnoshennya, p.dic_med_prac_id2, p.sex, v.dic_pridatnist_id, v.dic_rid_viysk_id "
                       "from reg_kadr_pd p, reg_kadr_viysk v where v.dic_oblast_id = p.dic_oblast_id and "
                       "v.gruppa = p.gruppa and v.territoriy = p.territoriy and v.nom_ustan = p.nom_ustan and "
                       "v.reg_kadr_pd_id = p.reg_kadr_pd_id and p.dic_stan_zapisi_id <> 8 and p.dic_stan_zapisi_id <> 9 "
                       "and (v.status is null or v.status = 'Перебуває на обліку' or "
                       "(v.status = 'Знятий з обліку' and v.oblik_date > :d))") + where,
        params);
    QList<QVector<int>> lines(6, QVector<int>(4, 0));
    for (const QVariantList& r : rows) {
        const int relation = r[0].isValid() ? r[0].toInt() : -1;
        const int type = r[1].isValid() ? r[1].toInt() : 0;
        const QString sex = r[2].toString();
        int line = -1;
        if (relation == 2)
            line = 4;
        else if (relation == 0 && (type == 1 || type == 4))
            line = sex == QStringLiteral("чоловіча") ? 0 : sex == QStringLiteral("жіноча") ? 1 : -1;
        else if (relation == 0 && (type == 2 || type == 5))
            line = 2;
        else if (relation == 0 && (type == 3 || type == 6))
            line = 3;
        if (line < 0)
            continue;
        QVector<int>& l = lines[line];
        ++l[0];
        if (r[3].isValid() && r[3].toInt() == 2)
            ++l[1];
        if (line != 4 && r[4].isValid() && r[4].toInt() == 1)
            ++l[2];
        if (line != 4 && r[4].isValid() && r[4].toInt() == 2)
            ++l[3];
    }
    for (int i = 0; i < 5; ++i)
        for (int c = 0; c < 4; ++c)
            lines[5][c] += lines[i][c];
    return lines;
}


// The database formation lines counted here from the rows read: institutions by type (the
// management bodies 217 to 220 apart), workers of record status 0, 4 or 6 whose current post is
// a new one by staff type, the staff schedules' persons by type with the fraction dropped.
QList<QVariantList> expectedFormation(db::Database& database, const TInstitutionKey* inst)
{
    QVariantMap params;
    QString where = QStringLiteral(" where 1 = 1");
    if (inst) {
        // a region alone: its institutions
        where += inst->Group == -1 ? QStringLiteral(" and x.dic_oblast_id = :r")
                                   : QStringLiteral(" and x.dic_oblast_id = :r and x.gruppa = :g and x.territoriy = :t and x.nom_ustan = :u");
        params = {{QStringLiteral("r"), inst->Region}};
        if (inst->Group != -1)
            params.insert({{QStringLiteral("g"), inst->Group},
                           {QStringLiteral("t"), inst->Territory},
                           {QStringLiteral("u"), inst->Institution}});
    }
    QMap<int, QString> typeNames;
    for (const QVariantList& r : apptest::Rows(database, QStringLiteral("select dic_tip_zakladu_id, nazva from dic_tip_zakladu")))
        typeNames.insert(r[0].toInt(), r[1].toString());
    int all = 0, health = 0;
    QMap<int, int> byType, bodies;
    for (const QVariantList& r : apptest::Rows(database, QStringLiteral("select x.dic_tip_zakladu_id from reg_ustan x") + where, params)) {
        ++all;
        if (!r[0].isValid())
            continue;
        const int type = r[0].toInt();
        if (type >= 217 && type <= 220) {
            ++bodies[type];
        } else {
            ++health;
            ++byType[type];
        }
    }
    QList<QVariantList> lines;
    lines << QVariantList{QStringLiteral("1"), QStringLiteral("Кількість закладів у базі даних всього"), all, all};
    lines << QVariantList{QStringLiteral("2"), QStringLiteral("з них: закладів охорони здоров'я"), health, health};
    int n = 0;
    for (auto it = byType.cbegin(); it != byType.cend(); ++it, ++n)
        lines << QVariantList{QStringLiteral("2.%1").arg(n + 1),
                              (n == 0 ? QStringLiteral("в тому числі: ") : QString()) + typeNames.value(it.key()),
                              it.value(), it.value()};
    const int bodiesAll = bodies.value(217) + bodies.value(218) + bodies.value(219) + bodies.value(220);
    lines << QVariantList{QStringLiteral("3"), QStringLiteral("з них: органів управління всього"), bodiesAll, bodiesAll};
    const char* const bodyNames[] = {"в тому числі: обласних", "міських", "районних у місті", "районних"};
    for (int b = 0; b < 4; ++b)
        lines << QVariantList{QStringLiteral("3.%1").arg(b + 1), QString::fromUtf8(bodyNames[b]), bodies.value(217 + b),
                              bodies.value(217 + b)};
    QMap<int, int> workers, staff;
    for (const QVariantList& r : apptest::Rows(
             database,
             QStringLiteral("select x.dic_med_prac_id2 from reg_kadr_pd x join reg_kadr_rabota w on w.dic_oblast_id = "
                            "x.dic_oblast_id and w.gruppa = x.gruppa and w.territoriy = x.territoriy and w.nom_ustan = "
                            "x.nom_ustan and w.reg_kadr_pd_id = x.reg_kadr_pd_id and w.reg_kadr_rabota_id = "
                            "x.reg_kadr_rabota_id") + where + QStringLiteral(" and x.dic_stan_zapisi_id in (0, 4, 6) and w.noviy = 'так'"),
             params)) {
        ++workers[0];
        ++workers[r[0].isValid() ? r[0].toInt() : -1];
    }
    QMap<int, double> persons;
    for (const QVariantList& r : apptest::Rows(database, QStringLiteral("select x.dic_med_prac_id, x.stavka_fiz from reg_shtat x") + where +
                                                             QStringLiteral(" and x.stavka_fiz > 0"), params)) {
        persons[0] += r[1].toDouble();
        persons[r[0].isValid() ? r[0].toInt() : -1] += r[1].toDouble();
    }
    const struct {
        const char* nom;
        const char* text;
        int type;
    } kinds[] = {{"4", "Кількість працівників у базі даних всього", 0}, {"4.1", "з них: лікарів", 1},
                 {"4.2", "фармацевтів", 4}, {"4.3", "середніх медичних працівників", 2},
                 {"4.4", "фармацевтів (середня освіта)", 5}, {"4.5", "молодший персонал", 3}, {"4.6", "інші", 6}};
    for (const auto& k : kinds)
        lines << QVariantList{QString::fromLatin1(k.nom), QString::fromUtf8(k.text), workers.value(k.type),
                              int(persons.value(k.type))};
    return lines;
}

// A click on the grid's line, then a double click on it: false when no window opens; `opened` the
// worker of the card it is.
bool openCardAt(QTableWidget* grid, int line, TWorkerKey* opened)
{
    const QPoint at = grid->visualItemRect(grid->item(line, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    return apptest::WithNextWindow([&] { QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at); }, [&](QWidget* c) {
        if (auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(c))
            *opened = card->WorkerKey();
    });
}

} // namespace

class TstScopeReportsE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    TInstitutionKey m_institution;
    const QDate m_date{2024, 6, 1};

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    // Builds a report through its main-menu action on the date for the current institution
    // (`whole`: after "Скинути"); the lines shown, printed by `printButton` in `suite` (0: not
    // printed), the document stored in `stored`.
    QList<QVariantList> build(const QString& action, const QString& title, int scope, QString* stored = nullptr,
                              int suite = 0, const char* printButton = "SpeedButton4")
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        m_program->ClearMessages();
        QList<QVariantList> rows;
        const bool ran = apptest::RunFittingWindow<lists::TScopeReportForm>(*m_program, action, [&](lists::TScopeReportForm* window) {
            QCOMPARE(window->windowTitle(), title);
            if (scope == 1) {
                apptest::ClickButton(window, "sbCancel");
            } else if (scope == 2) {
                // the register leaves the institution's region alone as chosen
                const InstitutionPickerHook before = SetInstitutionPicker([this](const TInstitutionKey*) {
                    TRegisterState::instance().CurrentInstitution = TInstitutionKey{m_institution.Region, -1, -1, -1};
                    return true;
                });
                apptest::ClickButton(window, "SpeedButton5");
                SetInstitutionPicker(before);
                QCOMPARE(window->Scope().Region, m_institution.Region);
                QCOMPARE(window->Scope().Institution, -1);
                QVERIFY(!apptest::Find<QLineEdit>(window, QStringLiteral("obl_nazva"))->text().isEmpty());
                QCOMPARE(apptest::Find<QLineEdit>(window, QStringLiteral("povna_nazva"))->text(), QString());
            } else
                QCOMPARE(apptest::Find<QLineEdit>(window, QStringLiteral("povna_nazva"))->text(),
                         GetInstitutionFullName(m_institution).trimmed());
            apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->setDate(m_date);
            apptest::ClickButton(window, "btCreate");
            QVERIFY(window->Pages()->isTabVisible(1));
            rows = window->Rows();
            if (suite) {
                TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite == 1 ? 1 : 0);
                const QString last = output::lastStoredDocument();
                apptest::ClickButton(window, printButton);
                QVERIFY(output::lastStoredDocument() != last);
                if (stored)
                    *stored = output::lastStoredDocument();
            }
        });
        if (!ran)
            qWarning("%s", qPrintable(m_program->LastFailure()));
        return rows;
    }
    // scope: 0 the institution, 1 the whole database, 2 the institution's region
    QList<QVariantList> military(int whole, QString* stored = nullptr, int suite = 0)
    {
        return build(QStringLiteral("zListOfMilitaryPersons"), QStringLiteral("Довідка про склад військовозобов'язаних"),
                     whole, stored, suite);
    }
    QList<QVariantList> formation(int whole, QString* stored = nullptr, int suite = 0,
                                  const char* printButton = "SpeedButton4")
    {
        return build(QStringLiteral("zDatabaseFormation"),
                     QStringLiteral("Формування автоматизованої БД медичн., фармацевтичн. та науково-педагогічн. прац. "),
                     whole, stored, suite, printButton);
    }

    static QVector<int> numbers(const QVariantList& row)
    {
        return {row.value(1).toInt(), row.value(2).toInt(), row.value(3).toInt(), row.value(4).toInt()};
    }

    // The incapacity report of the institution through "Звіт з непрацездатності" for every worker
    // status: variant 1 ("Сформувати", per worker or per absence) or 2 (the sick-leave protocol);
    // printed by "Друк звіту" in `suite` (0: not printed), the document stored in `stored`.
    QList<lists::TIncapacityRow> incapacity(int variant, bool detailed, QString* stored = nullptr, int suite = 0,
                                            const std::function<void(QWidget*)>& conditions = {})
    {
        prepareAbsences();
        TRegisterState::instance().CurrentInstitution = m_institution;
        m_program->ClearMessages();
        QList<lists::TIncapacityRow> rows;
        const bool ran = apptest::RunFittingWindow<lists::TReportWorkDaysForm>(*m_program, QStringLiteral("WorkDaysReportAction"), [&](lists::TReportWorkDaysForm* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Звіт з непрацездатності"));
            QCOMPARE(apptest::Find<QLineEdit>(window, QStringLiteral("povna_nazva"))->text(),
                     GetInstitutionFullName(m_institution).trimmed());
            apptest::Find<QComboBox>(window, QStringLiteral("cbStatus"))->setEditText(QStringLiteral("всі кадри"));
            apptest::Find<QCheckBox>(window, QStringLiteral("cbDetailed"))->setChecked(detailed);
            if (conditions)
                conditions(window);
            apptest::ClickButton(window, variant == 2 ? "BitBtn1" : "ExecuteButton");
            QVERIFY(window->Pages()->isTabVisible(1));
            rows = window->Rows();
            if (suite) {
                TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite == 1 ? 1 : 0);
                const QString last = output::lastStoredDocument();
                apptest::ClickButton(window, "PrintReportButton");
                QVERIFY(output::lastStoredDocument() != last);
                if (stored)
                    *stored = output::lastStoredDocument();
            }
        });
        if (!ran)
            qWarning("%s", qPrintable(m_program->LastFailure()));
        return rows;
    }

    // The demo's absences of the institution and three more of one worker, who is named with an
    // apostrophe and given a second current post entered after his first.
    void prepareAbsences()
    {
        if (m_absenceWorker.isValid())
            return;
        QVariantMap k = institutionParams();
        const QList<QVariantList> post = apptest::Rows(
            database(), QStringLiteral("select first 1 r.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.reg_shtat_id, "
                                       "r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan from "
                                       "reg_kadr_rabota r where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t "
                                       "and r.nom_ustan = :u and r.noviy = 'так' and r.stan_zapisi <> '2' and "
                                       "r.reg_shtat_id is not null order by r.reg_kadr_pd_id, r.reg_kadr_rabota_id"),
            k);
        QCOMPARE(post.size(), 1);
        k.insert(QStringLiteral("w"), post[0][0]);
        QVariantMap org{{QStringLiteral("r"), post[0][3]}, {QStringLiteral("g"), post[0][4]},
                        {QStringLiteral("t"), post[0][5]}, {QStringLiteral("u"), post[0][6]},
                        {QStringLiteral("s"), post[0][2]}};
        const QVariant otherPost = apptest::Scalar(
            database(), QStringLiteral("select first 1 reg_shtat_id from reg_shtat where dic_oblast_id = :r and gruppa = :g "
                                       "and territoriy = :t and nom_ustan = :u and reg_shtat_id <> :s order by reg_shtat_id"),
            org);
        QVERIFY(otherPost.isValid());
        const QString key = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                           "reg_kadr_pd_id = :w");
        QVariantMap name = k;
        name.insert(QStringLiteral("n"), QStringLiteral("Мар'яна"));
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set imya = :n where") + key, name);
        QVariantMap second = k;
        second.insert({{QStringLiteral("or"), post[0][3]}, {QStringLiteral("og"), post[0][4]},
                       {QStringLiteral("ot"), post[0][5]}, {QStringLiteral("ou"), post[0][6]},
                       {QStringLiteral("s"), otherPost}});
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, reg_kadr_rabota_id, noviy, stan_zapisi, org_dic_oblast_id, "
                                     "org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id) select :r, :g, :t, :u, :w, "
                                     "max(reg_kadr_rabota_id) + 1, 'так', '0', :or, :og, :ot, :ou, :s from reg_kadr_rabota "
                                     "where") + key,
                      second);
        const struct {
            int reason, days, workDays;
            const char* from;
            const char* to;
            const char* doc;
        } absences[] = {{6, 10, 7, "2024-03-04", "2024-03-13", "АА 123'45"},
                        {5, 3, 2, "2024-04-01", "2024-04-03", nullptr},
                        {11, 2, 2, "2024-05-06", "2024-05-07", nullptr}};
        for (const auto& a : absences) {
            QVariantMap v = k;
            v.insert({{QStringLiteral("v"), a.reason}, {QStringLiteral("d"), a.days}, {QStringLiteral("wd"), a.workDays},
                      {QStringLiteral("f"), QDate::fromString(QLatin1String(a.from), Qt::ISODate)},
                      {QStringLiteral("e"), QDate::fromString(QLatin1String(a.to), Qt::ISODate)},
                      {QStringLiteral("n"), a.doc ? QVariant(QString::fromUtf8(a.doc)) : QVariant()},
                      {QStringLiteral("dd"), a.doc ? QVariant(QDateTime(QDate(2024, 3, 14), QTime(9, 30))) : QVariant()}});
            apptest::Exec(database(),
                          QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                         "reg_kadr_pd_id, reg_kadr_neprac_id, dic_vidsutnist_id, neprac_dni, work_days, "
                                         "neprac_date_from, neprac_date_to, docnumber, docdate) select :r, :g, :t, :u, :w, "
                                         "coalesce(max(reg_kadr_neprac_id), 0) + 1, :v, :d, :wd, :f, :e, :n, :dd from "
                                         "reg_kadr_neprac where") + key,
                          v);
        }
        // a dismissed worker without absences gets one of 7 days, 4 of them working days
        const QVariant shortWorker = apptest::Scalar(
            database(), QStringLiteral("select first 1 p.reg_kadr_pd_id from reg_kadr_pd p where p.dic_oblast_id = :r and "
                                       "p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.reg_kadr_pd_id <> :w "
                                       "and not exists (select 1 from reg_kadr_neprac np where np.dic_oblast_id = "
                                       "p.dic_oblast_id and np.gruppa = p.gruppa and np.territoriy = p.territoriy and "
                                       "np.nom_ustan = p.nom_ustan and np.reg_kadr_pd_id = p.reg_kadr_pd_id) order by 1"),
            k);
        QVERIFY(shortWorker.isValid());
        QVariantMap sk = k;
        sk.insert(QStringLiteral("w"), shortWorker);
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 9 where") + key, sk);
        sk.insert({{QStringLiteral("f"), QDate(2024, 2, 5)}, {QStringLiteral("e"), QDate(2024, 2, 11)}});
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, reg_kadr_neprac_id, dic_vidsutnist_id, neprac_dni, work_days, "
                                     "neprac_date_from, neprac_date_to) values (:r, :g, :t, :u, :w, 1, 16, 7, 4, :f, :e)"),
                      sk);
        m_shortWorker = shortWorker.toInt();
        m_absenceWorker = post[0][0];
        m_absencePost = apptest::Scalar(database(), QStringLiteral("select nazva from reg_shtat where dic_oblast_id = :r "
                                                                   "and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                                                   "and reg_shtat_id = :s"),
                                        org).toString();
    }
    QVariantMap institutionParams() const
    {
        return apptest::InstitutionKeyParams(m_institution);
    }
    // The institution's absences read here: worker, name, reason, days, working days, document.
    QList<QVariantList> absencesOfInstitution(bool sickLeaveOnly)
    {
        return apptest::Rows(
            database(), QStringLiteral("select p.reg_kadr_pd_id, p.prizvische || ' ' || p.imya || ' ' || p.pobatkovi, "
                                       "np.dic_vidsutnist_id, np.neprac_dni, np.work_days, np.docnumber, v.nazva, z.nazva3, "
                                       "p.dic_med_prac_id2 from reg_kadr_pd p left join dic_stan_zapisi z on "
                                       "z.dic_stan_zapisi_id = p.dic_stan_zapisi_id, reg_kadr_neprac np left join "
                                       "dic_vidsutnist v on v.dic_vidsutnist_id = np.dic_vidsutnist_id where np.dic_oblast_id = p.dic_oblast_id "
                                       "and np.gruppa = p.gruppa and np.territoriy = p.territoriy and np.nom_ustan = "
                                       "p.nom_ustan and np.reg_kadr_pd_id = p.reg_kadr_pd_id and p.dic_oblast_id = :r and "
                                       "p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u") +
                (sickLeaveOnly ? QStringLiteral(" and np.dic_vidsutnist_id in (5, 6)") : QString()),
            institutionParams());
    }
    QVariant m_absenceWorker;
    int m_shortWorker = 0; // dismissed, one absence of 7 days with 4 working days
    int m_periodWorker = 0; // hired on 29 February, without main vacations
    QString m_absencePost;

    // Runs the menu command of an operational report; `whileOpen` runs on its window. False (why,
    // in the test log) when no window of the report opened.
    bool withOperationalReport(const QString& action, const std::function<void(lists::TfReportOperational*)>& whileOpen)
    {
        bool shown = false;
        const bool ran = m_program->RunMenuCommand(action, [&](QWidget* w) {
            auto* window = qobject_cast<lists::TfReportOperational*>(w);
            QVERIFY(window);
            shown = true;
            whileOpen(window);
        });
        if (!ran)
            qWarning("%s", qPrintable(m_program->LastFailure()));
        return ran && shown;
    }

    // The scopes a report's counts are checked over: the institution (whole = 0), the whole
    // database (1), the institution's region (2).
    static void scopeRows()
    {
        QTest::addColumn<int>("whole");
        QTest::newRow("institution") << 0;
        QTest::newRow("whole database") << 1;
        QTest::newRow("region") << 2;
    }
    // The institutions of the scope `whole` counted by hand: the institution, none (the whole
    // database) or `region`, the institution's region.
    const TInstitutionKey* scopeOf(int whole, const TInstitutionKey& region) const
    {
        return whole == 1 ? nullptr : whole == 2 ? &region : &m_institution;
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // the institution with the most register rows; some of its rows are made a woman doctor,
        // middle and other staff of limited fitness and conscripts, so that every line has rows
        QVERIFY(apptest::InstitutionWithMostRows(database(), QStringLiteral("reg_kadr_viysk"), m_institution));
        const QVariantMap k = apptest::InstitutionKeyParams(m_institution);
        // the demo registers only men of military age: a few more workers of the institution on it
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_kadr_viysk (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, reg_kadr_viysk_id, vidnoshennya, dic_rid_viysk_id, status, "
                                     "reservation) select first 8 p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, "
                                     "p.reg_kadr_pd_id, 1, 0, 2, 'Перебуває на обліку', 0 from reg_kadr_pd p where "
                                     "p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u "
                                     "and p.dic_stan_zapisi_id in (0, 4, 6) and not exists (select 1 from reg_kadr_viysk v "
                                     "where v.dic_oblast_id = p.dic_oblast_id and v.gruppa = p.gruppa and v.territoriy = "
                                     "p.territoriy and v.nom_ustan = p.nom_ustan and v.reg_kadr_pd_id = p.reg_kadr_pd_id)"),
                      k);
        const QList<QVariantList> workers = apptest::Rows(
            database(), QStringLiteral("select v.reg_kadr_pd_id from reg_kadr_viysk v where v.dic_oblast_id = :r and "
                                       "v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :u order by 1"),
            k);
        QVERIFY(workers.size() >= 8);
        const auto setWorker = [&](int i, const QString& set, const QString& table) {
            QVariantMap p = k;
            p.insert(QStringLiteral("w"), workers[i][0]);
            apptest::Exec(database(), QStringLiteral("update %1 set %2 where dic_oblast_id = :r and gruppa = :g and "
                                                     "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w")
                                          .arg(table, set),
                          p);
        };
        setWorker(0, QStringLiteral("dic_med_prac_id2 = 1, sex = 'чоловіча'"), QStringLiteral("reg_kadr_pd"));
        setWorker(0, QStringLiteral("vidnoshennya = 0, dic_rid_viysk_id = 1, status = 'Перебуває на обліку'"),
                  QStringLiteral("reg_kadr_viysk"));
        setWorker(1, QStringLiteral("dic_med_prac_id2 = 4, sex = 'жіноча'"), QStringLiteral("reg_kadr_pd"));
        setWorker(1, QStringLiteral("vidnoshennya = 0, dic_rid_viysk_id = 2, dic_pridatnist_id = 2"), QStringLiteral("reg_kadr_viysk"));
        setWorker(2, QStringLiteral("dic_med_prac_id2 = 2"), QStringLiteral("reg_kadr_pd"));
        setWorker(2, QStringLiteral("vidnoshennya = 0, dic_pridatnist_id = 2, status = null"), QStringLiteral("reg_kadr_viysk"));
        setWorker(3, QStringLiteral("dic_med_prac_id2 = 6"), QStringLiteral("reg_kadr_pd"));
        setWorker(3, QStringLiteral("vidnoshennya = 0, status = 'Знятий з обліку', oblik_date = '2024-06-02'"),
                  QStringLiteral("reg_kadr_viysk"));
        setWorker(4, QStringLiteral("vidnoshennya = 2, dic_pridatnist_id = 2, dic_rid_viysk_id = 1"), QStringLiteral("reg_kadr_viysk"));
        setWorker(5, QStringLiteral("vidnoshennya = 0, status = 'Знятий з обліку', oblik_date = '2024-06-01'"),
                  QStringLiteral("reg_kadr_viysk"));
        setWorker(6, QStringLiteral("dic_stan_zapisi_id = 8"), QStringLiteral("reg_kadr_pd"));
        setWorker(7, QStringLiteral("dic_med_prac_id2 = 1, sex = 'невідома'"), QStringLiteral("reg_kadr_pd"));
        setWorker(7, QStringLiteral("vidnoshennya = 0"), QStringLiteral("reg_kadr_viysk"));
    }

    // Every line of the institution and of the whole database equals the count written here;
    // "ВСЬОГО" is the sum of the lines, without officers and privates among conscripts.
    void militaryEqualsRegister_data() { scopeRows(); }
    void militaryEqualsRegister()
    {
        QFETCH(int, whole);
        const TInstitutionKey region{m_institution.Region, -1, -1, -1};
        const QList<QVariantList> rows = military(whole);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVector<int>> expected = expectedMilitary(database(), m_date, scopeOf(whole, region));
        const QStringList categories{QStringLiteral("Лікарі (чоловіки)"), QStringLiteral("Лікарі (жінки)"),
                                     QStringLiteral("Середній медперсонал"), QStringLiteral("Інший медперсонал"),
                                     QStringLiteral("Призовники"), QStringLiteral("ВСЬОГО")};
        QCOMPARE(rows.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(rows[i][0].toString(), categories[i]);
            QCOMPARE(numbers(rows[i]), expected[i]);
        }
        for (int i = 0; i < 5; ++i)
            QVERIFY2(expected[i][0] > 0, qPrintable(categories[i]));
        QCOMPARE(numbers(rows[4])[2], 0); // the conscript officer is not counted as an officer
    }

    // One change to a worker counted as a liable doctor (a man, an officer) moves the lines by
    // what it should: removal after the date keeps him, removal on the date drops him, so do a
    // deleted card and an unknown sex; as a conscript he moves to that line without his rank.
    void militaryEdgeCases_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("doctors");
        QTest::addColumn<int>("conscripts");
        QTest::addColumn<int>("officers");
        QTest::newRow("removed the day after") << "reg_kadr_viysk" << "status = 'Знятий з обліку', oblik_date = '2024-06-02'" << 0 << 0 << 0;
        QTest::newRow("removed on the date") << "reg_kadr_viysk" << "status = 'Знятий з обліку', oblik_date = '2024-06-01'" << -1 << 0 << -1;
        QTest::newRow("removed before") << "reg_kadr_viysk" << "status = 'Знятий з обліку', oblik_date = '2024-05-01'" << -1 << 0 << -1;
        QTest::newRow("no register status") << "reg_kadr_viysk" << "status = null" << 0 << 0 << 0;
        QTest::newRow("card status 9") << "reg_kadr_pd" << "dic_stan_zapisi_id = 9" << -1 << 0 << -1;
        QTest::newRow("sex unknown") << "reg_kadr_pd" << "sex = null" << -1 << 0 << -1;
        QTest::newRow("conscript") << "reg_kadr_viysk" << "vidnoshennya = 2" << -1 << 1 << -1;
    }
    void militaryEdgeCases()
    {
        QFETCH(QString, table);
        QFETCH(QString, change);
        QFETCH(int, doctors);
        QFETCH(int, conscripts);
        QFETCH(int, officers);
        // a liable male doctor officer of the institution, on the register
        QVariantMap k = apptest::InstitutionKeyParams(m_institution);
        const QVariant worker = apptest::Scalar(
            database(), QStringLiteral("select first 1 v.reg_kadr_pd_id from reg_kadr_viysk v join reg_kadr_pd p on "
                                       "p.dic_oblast_id = v.dic_oblast_id and p.gruppa = v.gruppa and p.territoriy = "
                                       "v.territoriy and p.nom_ustan = v.nom_ustan and p.reg_kadr_pd_id = v.reg_kadr_pd_id "
                                       "where v.dic_oblast_id = :r and v.gruppa = :g and v.territoriy = :t and "
                                       "v.nom_ustan = :u and v.vidnoshennya = 0 and v.dic_rid_viysk_id = 1 and "
                                       "v.status = 'Перебуває на обліку' and p.dic_med_prac_id2 = 1 and "
                                       "p.sex = 'чоловіча' and p.dic_stan_zapisi_id not in (8, 9)"),
            k);
        QVERIFY(worker.isValid());
        k.insert(QStringLiteral("w"), worker);
        const QString keyWhere = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                                "nom_ustan = :u and reg_kadr_pd_id = :w");
        const QVariantList before = apptest::Rows(database(), QStringLiteral("select vidnoshennya, status, oblik_date from reg_kadr_viysk") + keyWhere, k).value(0);
        const QVariantList cardBefore = apptest::Rows(database(), QStringLiteral("select dic_stan_zapisi_id, sex from reg_kadr_pd") + keyWhere, k).value(0);
        const QList<QVariantList> was = military(false);
        apptest::Exec(database(), QStringLiteral("update %1 set %2").arg(table, change) + keyWhere, k);
        const QList<QVariantList> now = military(false);
        QVariantMap restore = k;
        restore.insert({{QStringLiteral("v"), before[0]}, {QStringLiteral("s"), before[1]}, {QStringLiteral("o"), before[2]}});
        apptest::Exec(database(), QStringLiteral("update reg_kadr_viysk set vidnoshennya = :v, status = :s, oblik_date = :o") + keyWhere, restore);
        restore = k;
        restore.insert({{QStringLiteral("z"), cardBefore[0]}, {QStringLiteral("x"), cardBefore[1]}});
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = :z, sex = :x") + keyWhere, restore);
        QCOMPARE(now.size(), 6);
        QCOMPARE(now[0][1].toInt() - was[0][1].toInt(), doctors);
        QCOMPARE(now[0][3].toInt() - was[0][3].toInt(), doctors);
        QCOMPARE(now[4][1].toInt() - was[4][1].toInt(), conscripts);
        QCOMPARE(now[5][1].toInt() - was[5][1].toInt(), doctors + conscripts);
        QCOMPARE(now[5][3].toInt() - was[5][3].toInt(), officers);
    }

    // An empty "Станом на:" is refused with the error box and no result.
    void militaryWithoutDate()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        m_program->ClearMessages();
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("zListOfMilitaryPersons"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TListOfMilitaryPersons*>(w);
            QVERIFY(window);
            apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->clearDate();
            apptest::ClickButton(window, "btCreate");
            QVERIFY(!window->Pages()->isTabVisible(1));
            QVERIFY(window->Rows().isEmpty());
        }));
        QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Необхідно вказати дату")});
    }

    // The print in either format: the date line, the institution's names, the lines from row 13
    // with their numbers (zeros as empty cells).
    void militaryPrintedAndReadBack_data()
    {
        QTest::addColumn<int>("suite");
        QTest::newRow("ODS") << 1;
        QTest::newRow("XLSX") << 2;
    }
    void militaryPrintedAndReadBack()
    {
        QFETCH(int, suite);
        QString stored;
        const QList<QVariantList> rows = military(false, &stored, suite);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const test::StoredSheet s = suite == 1 ? test::readOds(stored) : test::readXlsx(stored);
        QCOMPARE(s.text(0, 0), QStringLiteral("Довідка про склад військовозобов'язаних"));
        QCOMPARE(s.text(0, 8), QStringLiteral("(станом на: 01.06.2024р.)"));
        QCOMPARE(s.text(1, 4).trimmed(), GetInstitutionFullName(m_institution).trimmed());
        // the column titles over the counts are the window's own
        const QStringList titles{QStringLiteral("Категорія"), QStringLiteral("Кількість"), QStringLiteral("Обмежено придатні"),
                                 QStringLiteral("Офіцери"), QStringLiteral("Рядові")};
        for (int c = 0; c < titles.size(); ++c)
            QCOMPARE(s.text(c, 11), titles[c]);
        QVERIFY(!s.text(1, 1).isEmpty());
        QCOMPARE(rows.size(), 6);
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(s.text(0, 12 + r), rows[r][0].toString());
            for (int c = 1; c < 5; ++c) {
                const int n = rows[r][c].toInt();
                if (n == 0)
                    QCOMPARE(s.text(c, 12 + r), QString());
                else
                    QCOMPARE(s.at(c, 12 + r).number, double(n));
            }
        }
    }
    // The database formation lines of the institution and of the whole database equal the
    // counts made here from the rows of the registers.
    void formationEqualsRegisters_data() { scopeRows(); }
    void formationEqualsRegisters()
    {
        QFETCH(int, whole);
        const TInstitutionKey region{m_institution.Region, -1, -1, -1};
        const QList<QVariantList> rows = formation(whole);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVariantList> expected = expectedFormation(database(), scopeOf(whole, region));
        QCOMPARE(rows.size(), expected.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i][0].toString(), expected[i][0].toString());
            QCOMPARE(rows[i][1].toString().trimmed(), expected[i][1].toString());
            QCOMPARE(rows[i][2].toInt(), expected[i][2].toInt());
            QCOMPARE(rows[i][3].toInt(), expected[i][3].toInt());
        }
        QVERIFY(expected[0][2].toInt() > 0);
        if (whole == 2) // fewer institutions than the database's
            QVERIFY(expected[0][2].toInt() < expectedFormation(database(), nullptr)[0][2].toInt());
        QVERIFY(expected.last().value(2).toInt() >= 0);
        QVERIFY(expected[expected.size() - 7][2].toInt() > 0); // workers counted
        QVERIFY(expected[expected.size() - 7][3].toInt() > 0); // staff persons counted
        if (!whole) {
            QCOMPARE(rows[0][2].toInt(), 1);
            QCOMPARE(rows[2][0].toString(), QStringLiteral("2.1")); // its own type only
            QCOMPARE(rows[3][0].toString(), QStringLiteral("3"));
        }
    }

    // The print in either format: the date line, the names, the lines from row 12 and the
    // signature one row below the table: the institution's head post (an apostrophe in it,
    // first letter upper-cased), or "Головний лікар" for the whole database.
    void formationPrintedAndReadBack_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<bool>("whole");
        QTest::newRow("ODS institution") << 1 << false;
        QTest::newRow("XLSX institution") << 2 << false;
        QTest::newRow("ODS whole database") << 1 << true;
    }
    void formationPrintedAndReadBack()
    {
        QFETCH(int, suite);
        QFETCH(bool, whole);
        const QVariantMap k = apptest::InstitutionKeyParams(m_institution);
        apptest::Exec(database(), QStringLiteral("update or insert into dic_nach (dic_nach_id, nazva) values (9901, "
                                                 "'директор закладу охорони здоров''я') matching (dic_nach_id)"));
        apptest::Exec(database(), QStringLiteral("update reg_ustan set dic_nach_id = 9901 where dic_oblast_id = :r and "
                                                 "gruppa = :g and territoriy = :t and nom_ustan = :u"),
                      k);
        QString stored;
        const QList<QVariantList> rows = formation(whole, &stored, suite);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const test::StoredSheet s = suite == 1 ? test::readOds(stored) : test::readXlsx(stored);
        QCOMPARE(s.text(0, 8), QStringLiteral("(станом на: 01.06.2024р.)"));
        QCOMPARE(s.text(1, 4).trimmed(), whole ? QString() : GetInstitutionFullName(m_institution).trimmed());
        QVERIFY(!rows.isEmpty());
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(s.text(0, 11 + r), rows[r][0].toString());
            QCOMPARE(s.text(1, 11 + r).trimmed(), rows[r][1].toString().trimmed());
            for (int c = 2; c < 4; ++c) {
                const int n = rows[r][c].toInt();
                if (n == 0)
                    QCOMPARE(s.text(c, 11 + r), QString());
                else
                    QCOMPARE(s.at(c, 11 + r).number, double(n));
            }
        }
        QCOMPARE(s.text(1, 11 + int(rows.size())), QString());
        QCOMPARE(s.text(1, 12 + int(rows.size())),
                 whole ? QStringLiteral("Головний лікар ____________________________")
                       : QStringLiteral("Директор закладу охорони здоров'я ____________________________"));
    }
    // "Друк таблиці": the grid alone in a spreadsheet, its titles above its lines.
    void formationTablePrinted()
    {
        QString stored;
        const QList<QVariantList> rows = formation(false, &stored, 1, "SpeedButton1");
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const test::StoredSheet s = test::readOds(stored);
        QCOMPARE(s.text(0, 0), QStringLiteral("№ п/п"));
        QCOMPARE(s.text(2, 0), QStringLiteral("Кількість за реєстром кадрів"));
        int found = 0;
        for (int line = 1; line <= int(rows.size()) + 2; ++line)
            for (const QVariantList& r : rows)
                if (r[0].toString() == u"4" && s.text(0, line) == u"4") {
                    QCOMPARE(s.at(2, line).number, r[2].toDouble());
                    QCOMPARE(s.at(3, line).number, r[3].toDouble());
                    ++found;
                }
        QCOMPARE(found, 1);
    }

    // A title click sorts the lines by that column, a second click reverses them; zeros are
    // empty cells.
    void militarySortedByTitle()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("zListOfMilitaryPersons"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TListOfMilitaryPersons*>(w);
            QVERIFY(window);
            apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->setDate(m_date);
            apptest::ClickButton(window, "btCreate");
            QHeaderView* header = window->Grid()->horizontalHeader();
            for (const bool ascending : {true, false}) {
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
                QList<int> shown;
                for (int r = 0; r < window->Grid()->rowCount(); ++r) {
                    const QString text = window->Grid()->item(r, 1)->text();
                    QCOMPARE(text == QString(), window->Rows()[r][1].toInt() == 0);
                    shown << text.toInt();
                }
                QList<int> sorted = shown;
                std::sort(sorted.begin(), sorted.end());
                if (!ascending)
                    std::reverse(sorted.begin(), sorted.end());
                QCOMPARE(shown, sorted);
            }
        }));
    }

    // A register window's copy of the main menu asks for the reports by their command codes.
    // The birthdays from March to May of the working year: the workers of the institution of the
    // default statuses born in those months, each once, numbered in order under their subdivisions;
    // printed into the list's template and read back.
    void operationalBirthdaysEqualSelect()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        QList<QVariantList> shown;
        QString stored;
        int year = 0;
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalBirthList"), [&](lists::TfReportOperational* window) {
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            year = apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->date().year();
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodFrom"))->setDate(QDate(year, 3, 1));
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodTill"))->setDate(QDate(year, 5, 31));
            QTest::keyClick(window, Qt::Key_F2);
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Rows();
            // sorted by the names, the workers stay under their subdivisions, numbered anew
            QTableWidget* grid = window->Grid();
            QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                              QPoint(grid->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
            const QStringList fields = lists::TfReportOperational::Fields();
            const int style = int(fields.indexOf(QStringLiteral("style")));
            QMultiMap<QString, QString> before, after; // subdivision -> name
            const QList<QVariantList> sorted = window->Rows();
            for (const QList<QVariantList>* rows : std::initializer_list<const QList<QVariantList>*>{&shown, &sorted}) {
                QString group;
                QString last;
                int n = 0;
                for (const QVariantList& row : *rows) {
                    if (row[style].toInt() == 1) {
                        group = row[1].toString();
                        last.clear();
                        continue;
                    }
                    (rows == &shown ? before : after).insert(group, row[1].toString());
                    if (rows != &shown) {
                        QVERIFY2(QString::localeAwareCompare(last, row[1].toString()) <= 0, qPrintable(row[1].toString()));
                        QCOMPARE(row[0].toString(), QString::number(++n));
                        last = row[1].toString();
                    }
                }
            }
            QCOMPARE(after.size(), before.size());
            for (const QString& group : before.uniqueKeys()) {
                QStringList a = before.values(group), b = after.values(group);
                a.sort();
                b.sort();
                QCOMPARE(b, a);
            }
            // a worker's line opens the worker's card
            int line = 0;
            while (line < window->Rows().size() && window->Rows()[line][style].toInt() != 0)
                ++line;
            const int worker = int(fields.indexOf(QStringLiteral("WorkerId")));
            const int expectedWorker = window->Rows()[line][worker].toInt();
            TWorkerKey opened;
            QVERIFY(openCardAt(grid, line, &opened));
            QCOMPARE(opened, (TWorkerKey{m_institution, expectedWorker}));
            // printed in Excel's format first: one portrait page across, "Вік" and "Ювілей" on
            // it (they went to a second page), the institution over the whole list
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 2);
            QString last = output::lastStoredDocument();
            apptest::ClickButton(window, "bPrintReport");
            QVERIFY(output::lastStoredDocument() != last);
            const test::StoredSheet xlsx = test::readXlsx(output::lastStoredDocument());
            QCOMPARE(xlsx.pagesWide, 1);
            QVERIFY(!xlsx.landscape);
            QCOMPARE(xlsx.text(5, 4), QStringLiteral("Вік"));
            QCOMPARE(xlsx.text(6, 4), QStringLiteral("Ювілей"));
            QVERIFY2(xlsx.hasMerge(QStringLiteral("A1:G1")), qPrintable(xlsx.merges.join(u' ')));
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
            last = output::lastStoredDocument();
            apptest::ClickButton(window, "bPrintReport");
            QVERIFY(output::lastStoredDocument() != last);
            stored = output::lastStoredDocument();
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));

        const QList<QVariantList> expected = apptest::Rows(
            database(),
            QStringLiteral("select p.reg_kadr_pd_id, trim(p.prizvische) || ' ' || trim(p.imya) || ' ' || trim(p.pobatkovi), "
                           "p.narodg_date from reg_kadr_pd p join dic_stan_zapisi z on z.dic_stan_zapisi_id = "
                           "p.dic_stan_zapisi_id where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and "
                           "p.nom_ustan = :u and z.nazva3 in ('основні працівники', 'зовнішні сумісники', "
                           "'тимч. відсутні працівники', 'працюючі декретниці', 'кандидати') and "
                           "extract(month from p.narodg_date) between 3 and 5 and extract(year from p.narodg_date) <= :y "
                           "order by p.reg_kadr_pd_id"),
            {{QStringLiteral("r"), m_institution.Region},
             {QStringLiteral("g"), m_institution.Group},
             {QStringLiteral("t"), m_institution.Territory},
             {QStringLiteral("u"), m_institution.Institution},
             {QStringLiteral("y"), year}});
        QVERIFY(!expected.isEmpty());
        const QStringList fields = lists::TfReportOperational::Fields();
        const int style = int(fields.indexOf(QStringLiteral("style"))), worker = int(fields.indexOf(QStringLiteral("WorkerId"))),
                  birth = int(fields.indexOf(QStringLiteral("BirthDate"))), age = int(fields.indexOf(QStringLiteral("Age")));
        QMap<int, QVariantList> listed;
        int number = 0;
        for (const QVariantList& row : shown) {
            if (row[style].toInt() == 1) {
                QVERIFY2(row[1].toString().startsWith(QStringLiteral("Підрозділ: ")), qPrintable(row[1].toString()));
                continue;
            }
            QCOMPARE(row[0].toString(), QString::number(++number)); // numbered through the list
            QVERIFY2(!listed.contains(row[worker].toInt()), "a worker listed twice");
            listed.insert(row[worker].toInt(), row);
        }
        QCOMPARE(listed.size(), expected.size());
        for (const QVariantList& e : expected) {
            QVERIFY2(listed.contains(e[0].toInt()), qPrintable(e[1].toString()));
            const QVariantList& row = listed[e[0].toInt()];
            QCOMPARE(row[1].toString(), e[1].toString());
            QCOMPARE(row[birth].toDate(), e[2].toDate());
            QCOMPARE(row[age].toInt(), year - e[2].toDate().year());
        }
        // the print: the institution, the title and the names in the template's rows
        const test::StoredSheet sheet = test::readOds(stored);
        QCOMPARE(sheet.text(0, 0).trimmed(), GetInstitutionFullName(m_institution).trimmed());
        QVERIFY2(sheet.hasMerge(QStringLiteral("A1:G1")), qPrintable(sheet.merges.join(u' ')));
        QVERIFY(sheet.at(0, 0).wrap);
        QCOMPARE(sheet.pagesWide, 1);
        QVERIFY(!sheet.landscape);
        QCOMPARE(sheet.text(5, 4), QStringLiteral("Вік"));
        QCOMPARE(sheet.text(6, 4), QStringLiteral("Ювілей"));
        double width = 0; // the columns within a portrait page inside its margins (17 cm)
        for (int c = 0; c < 7; ++c)
            width += sheet.colWidths.value(c);
        QVERIFY2(width <= 17.0, qPrintable(QString::number(width)));
        QStringList printedNames;
        for (int r = 3; r < 3 + 2 * int(shown.size()) + 10; ++r)
            printedNames << sheet.text(1, r);
        for (const QVariantList& e : expected)
            QVERIFY2(printedNames.contains(e[1].toString()), qPrintable(e[1].toString()));
    }

    // The temporarily absent workers whose latest leave ends in the period (or who have none, with
    // the option ticked) and the temporary posts whose term ends in it (or has no end, with the
    // option): the workers listed equal an independent SELECT of the registers.
    void operationalTermsEqualSelect_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expectedSql");
        const QString scope = QStringLiteral(
            "p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.dic_stan_zapisi_id in "
            "(select z.dic_stan_zapisi_id from dic_stan_zapisi z where z.nazva3 in (%1))");
        QTest::newRow("temporarily absent")
            << QStringLiteral("actReportOperationalTemporarilyAway")
            << QStringLiteral("select p.reg_kadr_pd_id from reg_kadr_pd p left join reg_kadr_vidp v on v.dic_oblast_id = "
                              "p.dic_oblast_id and v.gruppa = p.gruppa and v.territoriy = p.territoriy and v.nom_ustan = "
                              "p.nom_ustan and v.reg_kadr_pd_id = p.reg_kadr_pd_id where ") +
                   scope.arg(QStringLiteral("'тимч. відсутні працівники', 'працюючі декретниці'")) +
                   QStringLiteral(" group by p.reg_kadr_pd_id having count(v.reg_kadr_pd_id) = 0 or "
                                  "(max(v.vidp_date_to) between :f and :l)");
        QTest::newRow("temporarily employed")
            << QStringLiteral("actReportOperationalTemporarilyWork")
            << QStringLiteral("select p.reg_kadr_pd_id from reg_kadr_pd p join reg_kadr_rabota r on r.dic_oblast_id = "
                              "p.dic_oblast_id and r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = "
                              "p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id where ") +
                   scope.arg(QStringLiteral("'основні працівники', 'зовнішні сумісники', 'тимч. відсутні працівники', "
                                            "'працюючі декретниці', 'кандидати'")) +
                   QStringLiteral(" and r.stan_zapisi <> '2' and coalesce(r.postiyno, '') <> 'постійно' and "
                                  "(r.temp_date is null or r.temp_date between :f and :l)");
    }
    // "Скинути" beside the institution: the birthdays of every institution of the database; a
    // region the register gives: those of the region. Each institution's workers come under
    // "ЛПЗ: " and its full name, numbered anew; the same workers as a SELECT over the scope.
    void operationalBirthdaysOverSeveralInstitutions_data()
    {
        QTest::addColumn<bool>("region");
        QTest::newRow("whole database") << false;
        QTest::newRow("one region") << true;
    }
    void operationalBirthdaysOverSeveralInstitutions()
    {
        QFETCH(bool, region);
        TRegisterState::instance().CurrentInstitution = m_institution;
        QList<QVariantList> shown;
        QString scopeShown;
        int year = 0;
        // the region with the most institutions
        const int regionId = apptest::Scalar(database(), QStringLiteral("select first 1 dic_oblast_id from reg_ustan group by 1 "
                                                                        "order by count(*) desc, 1")).toInt();
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalBirthList"), [&](lists::TfReportOperational* window) {
            if (region) {
                // the register leaves a region alone chosen
                const InstitutionPickerHook before = SetInstitutionPicker([regionId](const TInstitutionKey*) {
                    TRegisterState::instance().CurrentInstitution = TInstitutionKey{regionId, -1, -1, -1};
                    return true;
                });
                QTest::mouseClick(apptest::Find<QToolButton>(window, QStringLiteral("SpeedButton5")), Qt::LeftButton);
                SetInstitutionPicker(before);
            } else {
                QTest::mouseClick(apptest::Find<QToolButton>(window, QStringLiteral("sbInstitutionCancel")), Qt::LeftButton);
            }
            scopeShown = apptest::Find<QLabel>(window, QStringLiteral("InstitutionLabel"))->text();
            year = apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->date().year();
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodFrom"))->setDate(QDate(year, 3, 1));
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodTill"))->setDate(QDate(year, 5, 31));
            QTest::keyClick(window, Qt::Key_F2);
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Rows();
        }));
        TRegisterState::instance().CurrentInstitution = m_institution;
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        if (region)
            QCOMPARE(scopeShown, apptest::Scalar(database(), QStringLiteral("select trim(nazva) from dic_oblast where dic_oblast_id = :r"),
                                                 {{QStringLiteral("r"), regionId}}).toString());
        else
            QVERIFY(scopeShown.isEmpty());
        const QList<QVariantList> expected = apptest::Rows(
            database(),
            QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, u.povna_nazva "
                           "from reg_kadr_pd p join dic_stan_zapisi z on z.dic_stan_zapisi_id = p.dic_stan_zapisi_id "
                           "join reg_ustan u on u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa and "
                           "u.territoriy = p.territoriy and u.nom_ustan = p.nom_ustan "
                           "where z.nazva3 in ('основні працівники', 'зовнішні сумісники', "
                           "'тимч. відсутні працівники', 'працюючі декретниці', 'кандидати') and "
                           "extract(month from p.narodg_date) between 3 and 5 and extract(year from p.narodg_date) <= :y "
                           "and (p.dic_oblast_id = :r or :r = -1)"),
            {{QStringLiteral("y"), year}, {QStringLiteral("r"), region ? regionId : -1}});
        std::set<QString> expectedWorkers, expectedInstitutions;
        for (const QVariantList& e : expected) {
            expectedWorkers.insert(QStringLiteral("%1/%2/%3/%4/%5").arg(e[0].toInt()).arg(e[1].toInt()).arg(e[2].toInt()).arg(e[3].toInt()).arg(e[4].toInt()));
            expectedInstitutions.insert(QStringLiteral("ЛПЗ: ") + e[5].toString().trimmed());
        }
        QVERIFY(!expectedInstitutions.empty());
        if (!region)
            QVERIFY(expectedInstitutions.size() > 1);
        const QStringList fields = lists::TfReportOperational::Fields();
        const auto at = [&fields](const char* f) { return int(fields.indexOf(QLatin1String(f))); };
        const int style = at("style");
        std::set<QString> listed, institutions;
        QString institution;
        int number = 0;
        for (const QVariantList& row : shown) {
            if (row[style].toInt() == 1) {
                if (row[1].toString().startsWith(QStringLiteral("ЛПЗ: "))) {
                    QVERIFY2(!institutions.count(row[1].toString()), "an institution twice");
                    institutions.insert(row[1].toString());
                    institution = row[1].toString();
                    number = 0;
                }
                continue;
            }
            QVERIFY(!institution.isEmpty());
            QCOMPARE(row[0].toString(), QString::number(++number));
            const QString key = QStringLiteral("%1/%2/%3/%4/%5").arg(row[at("RegionId")].toInt()).arg(row[at("GroupId")].toInt())
                                    .arg(row[at("TerritoryId")].toInt()).arg(row[at("InstitutionId")].toInt()).arg(row[at("WorkerId")].toInt());
            QVERIFY2(!listed.count(key), "a worker listed twice");
            listed.insert(key);
        }
        QCOMPARE(listed, expectedWorkers);
        QCOMPARE(institutions, expectedInstitutions);
    }

    void operationalTermsEqualSelect()
    {
        QFETCH(QString, command);
        QFETCH(QString, expectedSql);
        TRegisterState::instance().CurrentInstitution = m_institution;
        const QDate from(2000, 1, 1), till(2099, 12, 31);
        if (command.endsWith(QStringLiteral("Away"))) {
            // two of the institution's workers away: one with leave records, one without
            const QVariantMap k = apptest::InstitutionKeyParams(m_institution);
            for (const char* leave : {"exists", "not exists"})
                apptest::Exec(database(),
                              QStringLiteral("update reg_kadr_pd p set p.dic_stan_zapisi_id = (select first 1 z.dic_stan_zapisi_id "
                                             "from dic_stan_zapisi z where z.nazva3 = 'тимч. відсутні працівники') where "
                                             "p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u "
                                             "and p.dic_stan_zapisi_id = 0 and %1 (select 1 from reg_kadr_vidp v where "
                                             "v.dic_oblast_id = p.dic_oblast_id and v.gruppa = p.gruppa and v.territoriy = "
                                             "p.territoriy and v.nom_ustan = p.nom_ustan and v.reg_kadr_pd_id = p.reg_kadr_pd_id) "
                                             "rows 1")
                                  .arg(QLatin1String(leave)),
                              k);
        }
        QList<QVariantList> shown;
        QVERIFY(withOperationalReport(command, [&](lists::TfReportOperational* window) {
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodFrom"))->setDate(from);
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodTill"))->setDate(till);
            apptest::Find<QCheckBox>(window, QStringLiteral("cbEmptyOption"))->setChecked(true);
            apptest::Find<QCheckBox>(window, QStringLiteral("cbGroupBySubdivision"))->setChecked(false);
            apptest::ClickButton(window, "bExecute");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Rows();
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVariantList> expected =
            apptest::Rows(database(), expectedSql + QStringLiteral(" order by 1"),
                          {{QStringLiteral("r"), m_institution.Region},
                           {QStringLiteral("g"), m_institution.Group},
                           {QStringLiteral("t"), m_institution.Territory},
                           {QStringLiteral("u"), m_institution.Institution},
                           {QStringLiteral("f"), from},
                           {QStringLiteral("l"), till}});
        const int worker = int(lists::TfReportOperational::Fields().indexOf(QStringLiteral("WorkerId")));
        QList<int> listed, wanted;
        for (const QVariantList& row : shown)
            listed << row[worker].toInt();
        for (const QVariantList& e : expected)
            wanted << e[0].toInt();
        std::sort(listed.begin(), listed.end());
        QVERIFY(!wanted.isEmpty());
        QCOMPARE(listed, wanted);
    }

    // "Списки дітей": the sons, daughters and members of no stated relation of the institution's
    // workers, aged 0 to 17 on the report date, each with the worker, equal an independent SELECT
    // (the age counted here); the change list with no search ticked is refused.
    void operationalChildrenEqualSelect()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        QList<QVariantList> shown;
        QDate reportDate;
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalChildren"), [&](lists::TfReportOperational* window) {
            reportDate = apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->date();
            // family members of a main worker around the bounds: a son of 10, a daughter of 17
            // today, one of 18 today, a grandson, a wife and one of no stated relation
            const struct {
                int relation;
                const char* name;
                int years;
            } family[] = {{7, "Мар'ян", 10}, {8, "Мар'яна", 17}, {8, "Олеся", 18}, {9, "Іван", 5}, {2, "Ольга", 35}, {0, "Петро", 3}};
            int id = 900001;
            for (const auto& f : family)
                apptest::Exec(database(),
                              QStringLiteral("insert into reg_rodyna (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                             "reg_rodyna_id, dic_chlen_rod_id, prizvische, imya, pobatkovi, narodg_date) "
                                             "select first 1 p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, "
                                             ":id, :rel, p.prizvische, :name, null, :born from reg_kadr_pd p where p.dic_oblast_id = :r "
                                             "and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.dic_stan_zapisi_id = 0 "
                                             "order by p.reg_kadr_pd_id"),
                              {{QStringLiteral("id"), id++},
                               {QStringLiteral("rel"), f.relation},
                               {QStringLiteral("name"), QString::fromUtf8(f.name)},
                               {QStringLiteral("born"), reportDate.addYears(-f.years)},
                               {QStringLiteral("r"), m_institution.Region},
                               {QStringLiteral("g"), m_institution.Group},
                               {QStringLiteral("t"), m_institution.Territory},
                               {QStringLiteral("u"), m_institution.Institution}});
            apptest::ClickButton(window, "bExecute");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Rows();
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVariantList> members = apptest::Rows(
            database(),
            QStringLiteral("select p.reg_kadr_pd_id, trim(coalesce(f.prizvische, '') || ' ' || coalesce(f.imya, '') || ' ' || "
                           "coalesce(f.pobatkovi, '')), f.narodg_date, lower(trim(coalesce(cr.nazva, ''))) from reg_rodyna f "
                           "join reg_kadr_pd p on p.dic_oblast_id = f.dic_oblast_id and p.gruppa = f.gruppa and p.territoriy = "
                           "f.territoriy and p.nom_ustan = f.nom_ustan and p.reg_kadr_pd_id = f.reg_kadr_pd_id "
                           "join dic_stan_zapisi z on z.dic_stan_zapisi_id = p.dic_stan_zapisi_id "
                           "left join dic_chlen_rod cr on cr.dic_chlen_rod_id = f.dic_chlen_rod_id "
                           "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and "
                           "z.nazva3 in ('основні працівники', 'зовнішні сумісники', 'тимч. відсутні працівники', "
                           "'працюючі декретниці', 'кандидати') and f.narodg_date is not null"),
            apptest::InstitutionKeyParams(m_institution));
        QStringList wanted, listed;
        for (const QVariantList& m : members) {
            const QString relation = m[3].toString();
            const bool child = relation.isEmpty() || relation == QStringLiteral("-") || relation.startsWith(QStringLiteral("син")) ||
                               relation.startsWith(QStringLiteral("доч")) || relation.startsWith(QStringLiteral("донь"));
            const QDate born = m[2].toDate();
            int age = reportDate.year() - born.year();
            if (reportDate.month() * 100 + reportDate.day() < born.month() * 100 + born.day())
                --age;
            if (child && age >= 0 && age <= 17)
                wanted << QStringLiteral("%1 %2 %3").arg(m[0].toInt()).arg(m[1].toString(), QString::number(age));
        }
        const QStringList fields = lists::TfReportOperational::Fields();
        const int style = int(fields.indexOf(QStringLiteral("style"))), worker = int(fields.indexOf(QStringLiteral("WorkerId"))),
                  name = int(fields.indexOf(QStringLiteral("ChildrenName"))), age = int(fields.indexOf(QStringLiteral("Age")));
        for (const QVariantList& row : shown)
            if (row[style].toInt() == 0)
                listed << QStringLiteral("%1 %2 %3").arg(row[worker].toInt()).arg(row[name].toString(), QString::number(row[age].toInt()));
        wanted.sort();
        listed.sort();
        QVERIFY2(wanted.size() >= 3, qPrintable(wanted.join(u'\n'))); // the son, the daughter of 17, no relation
        QCOMPARE(listed, wanted);

        // the change list needs one search at least
        m_program->ClearMessages();
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalChangeList"), [&](lists::TfReportOperational* window) {
            for (QCheckBox* b : window->findChildren<QCheckBox*>())
                if (b->objectName().startsWith(QStringLiteral("cbBy")))
                    b->setChecked(false);
            QVERIFY(!window->Build());
            QCOMPARE(window->Pages()->currentIndex(), 0);
        }));
        QVERIFY(m_program->Messages().size() == 1 &&
                m_program->Messages()[0].text == QStringLiteral("Не відмічений жоден з параметрів пошуку карток та змін"));
        m_program->ClearMessages();
    }

    // "Списки по віку" on 15.03.2024: the pension age (men and women born on or before 15.03.1964,
    // the birth-date bounds the window sets) and any other age (men and women of 30 to 40 years,
    // then the women alone); the workers listed equal those found here from the cards.
    void operationalAgeListEqualsCards_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("men");
        QTest::newRow("pension age") << 0 << true;
        QTest::newRow("30 to 40 years") << 2 << true;
        QTest::newRow("women of 30 to 40 years") << 2 << false;
    }
    void operationalAgeListEqualsCards()
    {
        QFETCH(int, kind);
        QFETCH(bool, men);
        TRegisterState::instance().CurrentInstitution = m_institution;
        const QDate date(2024, 3, 15);
        QList<QVariantList> shown;
        QDate manTill, womanTill;
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalAgeList"), [&](lists::TfReportOperational* window) {
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->setDate(date);
            manTill = apptest::Find<TDateEdit>(window, QStringLiteral("deManBirthDateTill"))->date();
            womanTill = apptest::Find<TDateEdit>(window, QStringLiteral("deWomanBirthDateTill"))->date();
            apptest::Find<QComboBox>(window, QStringLiteral("bAge"))->setCurrentIndex(kind);
            if (kind == 2)
                for (const char* n : {"seManAgeFrom", "seWomanAgeFrom"})
                    apptest::Find<QSpinBox>(window, QString::fromLatin1(n))->setValue(30);
            if (kind == 2)
                for (const char* n : {"seManAgeTill", "seWomanAgeTill"})
                    apptest::Find<QSpinBox>(window, QString::fromLatin1(n))->setValue(40);
            if (!men)
                QTest::mouseClick(apptest::Find<QCheckBox>(window, QStringLiteral("cbMan")), Qt::LeftButton);
            apptest::ClickButton(window, "bExecute");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Rows();
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(manTill, QDate(1964, 3, 15));
        QCOMPARE(womanTill, QDate(1964, 3, 15));
        const QList<QVariantList> cards = apptest::Rows(
            database(),
            QStringLiteral("select p.reg_kadr_pd_id, p.sex, p.narodg_date from reg_kadr_pd p join dic_stan_zapisi z on "
                           "z.dic_stan_zapisi_id = p.dic_stan_zapisi_id where p.dic_oblast_id = :r and p.gruppa = :g and "
                           "p.territoriy = :t and p.nom_ustan = :u and z.nazva3 in ('основні працівники', 'зовнішні сумісники', "
                           "'тимч. відсутні працівники', 'працюючі декретниці', 'кандидати') and p.narodg_date is not null"),
            apptest::InstitutionKeyParams(m_institution));
        QList<int> wanted, listed;
        for (const QVariantList& c : cards) {
            const bool man = c[1].toString() == QStringLiteral("чоловіча");
            const bool woman = c[1].toString() == QStringLiteral("жіноча");
            if (!(man && men) && !woman)
                continue;
            const QDate born = c[2].toDate();
            int age = date.year() - born.year();
            if (date.month() * 100 + date.day() < born.month() * 100 + born.day())
                --age;
            if (kind == 0 ? born <= QDate(1964, 3, 15) : age >= 30 && age <= 40)
                wanted << c[0].toInt();
        }
        const QStringList fields = lists::TfReportOperational::Fields();
        const int style = int(fields.indexOf(QStringLiteral("style"))), worker = int(fields.indexOf(QStringLiteral("WorkerId")));
        for (const QVariantList& row : shown)
            if (row[style].toInt() == 0)
                listed << row[worker].toInt();
        std::sort(wanted.begin(), wanted.end());
        std::sort(listed.begin(), listed.end());
        QVERIFY(!wanted.isEmpty());
        QCOMPARE(listed, wanted);
    }

    QVariantMap instParams() const
    {
        return apptest::InstitutionKeyParams(m_institution);
    }

    // A worker of the institution in the lists' scope with one main post of a speciality whose
    // name is the dictionary's only one: the worker, the speciality and its name.
    QVariantList workerWithSpeciality()
    {
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral("select first 1 p.reg_kadr_pd_id, s.dic_spec_id, sp.nazva from reg_kadr_pd p ") +
                QString::fromUtf8(kPostJoin) +
                QStringLiteral("join dic_spec sp on sp.dic_spec_id = s.dic_spec_id where ") + QString::fromUtf8(kRecordsScope) +
                QStringLiteral(" and r.noviy = 'так' and r.stan_zapisi <> '2' and (select count(*) from dic_spec x where "
                               "x.nazva = sp.nazva) = 1 and (select count(*) from reg_kadr_rabota r2 where r2.dic_oblast_id = "
                               "p.dic_oblast_id and r2.gruppa = p.gruppa and r2.territoriy = p.territoriy and r2.nom_ustan = "
                               "p.nom_ustan and r2.reg_kadr_pd_id = p.reg_kadr_pd_id and r2.noviy = 'так' and r2.stan_zapisi "
                               "<> '2') = 1 order by p.reg_kadr_pd_id"),
            instParams());
        return rows.isEmpty() ? QVariantList() : rows[0];
    }

    // "Списки з атестації" by the specialities of every post, one speciality ticked in its
    // dictionary, every term: a line per post of that speciality, each with the latest attestation
    // of the speciality (by the order date, of two here), as an independent SELECT finds them.
    void operationalAttestationEqualsSelect()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        QString printed;
        const QVariantList w = workerWithSpeciality();
        QCOMPARE(w.size(), 3);
        const int worker = w[0].toInt(), speciality = w[1].toInt();
        const QString specialityName = w[2].toString().trimmed();
        const QVariantList category = apptest::Rows(database(), QStringLiteral("select first 1 dic_kateg_id, nazva from dic_kateg order by 1")).value(0);
        QCOMPARE(category.size(), 2);
        const struct {
            int id;
            QDate order;
            QDate term;
        } attestations[] = {{910001, QDate(2090, 1, 10), QDate(2099, 1, 10)}, {910002, QDate(2091, 2, 3), QDate(2096, 2, 3)}};
        for (const auto& a : attestations) {
            QVariantMap k = instParams();
            k.insert({{QStringLiteral("w"), worker},
                      {QStringLiteral("id"), a.id},
                      {QStringLiteral("s"), speciality},
                      {QStringLiteral("c"), category[0]},
                      {QStringLiteral("o"), a.order},
                      {QStringLiteral("e"), a.term}});
            apptest::Exec(database(),
                          QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                         "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_nakaz_nom, attest_nakaz_date, "
                                         "termin_date_to) values (:r, :g, :t, :u, :w, :id, :c, :s, '12-к', :o, :e)"),
                          k);
        }
        QList<QVariantList> shown;
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalAttestation"), [&](lists::TfReportOperational* window) {
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            QCOMPARE(apptest::Find<QComboBox>(window, QStringLiteral("cbMedType"))->currentText(),
                     QStringLiteral("лікарі, середній медперсонал, провізори, фармацевти"));
            auto* dif = apptest::Find<QCheckBox>(window, QStringLiteral("cbDifSpeciality"));
            auto* empty = apptest::Find<QCheckBox>(window, QStringLiteral("cbEmptyRecord"));
            auto* term = apptest::Find<QComboBox>(window, QStringLiteral("cbLimitDate"));
            QCOMPARE(term->currentText(), QStringLiteral("Всі"));
            QVERIFY(!dif->isEnabled() && !empty->isEnabled()); // the main post's speciality alone
            QTest::mouseClick(apptest::Find<QRadioButton>(window, QStringLiteral("rbBySpeciality1")), Qt::LeftButton);
            QVERIFY(dif->isEnabled() && empty->isEnabled());
            term->setCurrentIndex(2); // ended or missing: the other posts without one are in anyway
            QVERIFY(dif->isEnabled() && !empty->isEnabled());
            term->setCurrentIndex(4);
            QVERIFY(empty->isEnabled());
            auto* edit = apptest::Find<QLineEdit>(window, QStringLiteral("eSpeciality"));
            auto* plus = edit->findChild<QAction*>(QStringLiteral("eSpecialitySelect"));
            QVERIFY(plus);
            pickNames([plus] { plus->trigger(); }, {specialityName});
            QCOMPARE(edit->text(), specialityName);
            apptest::ClickButton(window, "bExecute");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            QVERIFY(!window->Grid()->isColumnHidden(field("KategoryName")));
            QVERIFY(window->Grid()->isColumnHidden(field("TabNumber")));
            shown = window->Rows();
            printed = printList(window);
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QVariantMap k = instParams();
        k.insert(QStringLiteral("s"), speciality);
        const QList<QVariantList> expected = apptest::Rows(
            database(),
            QStringLiteral("select p.reg_kadr_pd_id, (select first 1 a.termin_date_to from reg_kadr_attest a where a.dic_oblast_id = "
                           "p.dic_oblast_id and a.gruppa = p.gruppa and a.territoriy = p.territoriy and a.nom_ustan = p.nom_ustan "
                           "and a.reg_kadr_pd_id = p.reg_kadr_pd_id and a.dic_spec_id = s.dic_spec_id order by "
                           "a.attest_nakaz_date desc nulls last, a.termin_date_to desc nulls last, a.reg_kadr_attest_id desc) "
                           "from reg_kadr_pd p ") +
                QString::fromUtf8(kPostJoin) + QStringLiteral("where ") + QString::fromUtf8(kRecordsScope) +
                QStringLiteral(" and r.stan_zapisi <> '2' and s.dic_spec_id = :s"),
            k);
        QStringList wanted, listed;
        for (const QVariantList& e : expected)
            wanted << QStringLiteral("%1 %2").arg(e[0].toInt()).arg(e[1].toDate().toString(Qt::ISODate));
        bool found = false;
        for (const QVariantList& row : shown) {
            if (row[field("style")].toInt() != 0)
                continue;
            listed << QStringLiteral("%1 %2").arg(row[field("WorkerId")].toInt()).arg(row[field("JobLimitDate")].toDate().toString(Qt::ISODate));
            QCOMPARE(row[field("SpecialityName")].toString().trimmed(), specialityName);
            if (row[field("WorkerId")].toInt() == worker) {
                found = true;
                QCOMPARE(row[field("JobLimitDate")].toDate(), QDate(2096, 2, 3));
                QCOMPARE(row[field("KategoryName")].toString().trimmed(), category[1].toString().trimmed());
                QCOMPARE(row[field("PostType")].toString(), QStringLiteral("так"));
                // the print holds the worker's line
                QVERIFY(!printed.isEmpty());
                QVERIFY2(printedRow(printed, {row[field("name")].toString(), specialityName, category[1].toString(),
                                              QStringLiteral("03.02.2096")}),
                         qPrintable(row[field("name")].toString()));
            }
        }
        QVERIFY(found);
        wanted.sort();
        listed.sort();
        QCOMPARE(listed, wanted);
    }

    // "Списки з кваліфікації" by the main post's speciality, one kind of training (its name with an
    // apostrophe and words in brackets) ticked in its dictionary, the latest course alone: every
    // worker with a main post once, the worker with two courses of that kind with the later one
    // and its points, the others without one.
    void operationalQualificationEqualsSelect()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        QString printed;
        const QVariantList w = workerWithSpeciality();
        QCOMPARE(w.size(), 3);
        const int worker = w[0].toInt(), speciality = w[1].toInt();
        const QString kind = QStringLiteral("Тематичне удосконалення д'Арк (ТУ)");
        apptest::Exec(database(), QStringLiteral("insert into dic_vid_pidg (dic_vid_pidg_id, nazva) values (910001, :n)"),
                      {{QStringLiteral("n"), kind}});
        const struct {
            int id;
            QVariant kind;
            QDate from, to;
            int points;
        } courses[] = {{910001, 910001, QDate(2018, 3, 1), QDate(2018, 3, 30), 0},
                       {910002, 910001, QDate(2023, 5, 2), QDate(2023, 5, 31), 50},
                       {910003, QVariant(), QDate(2024, 1, 10), QDate(2024, 2, 10), 70}};
        for (const auto& c : courses) {
            QVariantMap k = instParams();
            k.insert({{QStringLiteral("w"), worker},
                      {QStringLiteral("id"), c.id},
                      {QStringLiteral("s"), speciality},
                      {QStringLiteral("v"), c.kind},
                      {QStringLiteral("f"), c.from},
                      {QStringLiteral("e"), c.to},
                      {QStringLiteral("pt"), c.points}});
            apptest::Exec(database(),
                          QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                         "reg_kadr_kval_id, dic_spec_id, dic_vid_pidg_id, prohod_date_from, prohod_date_to, points) "
                                         "values (:r, :g, :t, :u, :w, :id, :s, :v, :f, :e, :pt)"),
                          k);
        }
        QList<QVariantList> shown;
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalQualification"), [&](lists::TfReportOperational* window) {
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            QVERIFY(apptest::Find<QCheckBox>(window, QStringLiteral("cbShowLast"))->isChecked());
            QCOMPARE(apptest::Find<QComboBox>(window, QStringLiteral("cbLimitDate"))->currentText(), QStringLiteral("Всі"));
            auto* edit = apptest::Find<QLineEdit>(window, QStringLiteral("eTrainingType"));
            auto* plus = edit->findChild<QAction*>(QStringLiteral("eTrainingTypeSelect"));
            QVERIFY(plus);
            pickNames([plus] { plus->trigger(); }, {kind});
            QCOMPARE(edit->text(), kind);
            apptest::ClickButton(window, "bExecute");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Rows();
            printed = printList(window);
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVariantList> expected = apptest::Rows(
            database(),
            QStringLiteral("select distinct p.reg_kadr_pd_id from reg_kadr_pd p ") + QString::fromUtf8(kPostJoin) +
                QStringLiteral("where ") + QString::fromUtf8(kRecordsScope) +
                QStringLiteral(" and r.noviy = 'так' and r.stan_zapisi <> '2' order by 1"),
            instParams());
        QList<int> wanted, listed;
        for (const QVariantList& e : expected)
            wanted << e[0].toInt();
        for (const QVariantList& row : shown) {
            if (row[field("style")].toInt() != 0)
                continue;
            listed << row[field("WorkerId")].toInt();
            if (row[field("WorkerId")].toInt() == worker) {
                QCOMPARE(row[field("TrainingType")].toString(), QStringLiteral("Тематичне удосконалення д'Арк "));
                QCOMPARE(row[field("TrainingFrom")].toDate(), QDate(2023, 5, 2));
                QCOMPARE(row[field("TrainingTo")].toDate(), QDate(2023, 5, 31));
                QCOMPARE(row[field("points")].toInt(), 50);
                QCOMPARE(row[field("PostType")].toString(), QStringLiteral("так"));
                QVERIFY(!printed.isEmpty());
                QVERIFY2(printedRow(printed, {row[field("name")].toString(), QStringLiteral("Тематичне удосконалення д'Арк"),
                                              QStringLiteral("02.05.2023"), QStringLiteral("31.05.2023")}),
                         qPrintable(row[field("name")].toString()));
            } else {
                QVERIFY(row[field("TrainingType")].toString().isEmpty());
                QCOMPARE(row[field("note")].toString(), QStringLiteral("кваліфікація відсутня"));
            }
        }
        std::sort(listed.begin(), listed.end());
        QVERIFY(wanted.contains(worker));
        QCOMPARE(listed, wanted);
    }

    // "Нові картки, зміни в даних": the hirings, P-2 forms, new cards and posts taken in 2010-2019
    // equal the events an independent SELECT finds, each with its date and note.
    void operationalChangeListEqualsSelect()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        const QDate from(2010, 1, 1), till(2019, 12, 31);
        QList<QVariantList> shown;
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalChangeList"), [&](lists::TfReportOperational* window) {
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodFrom"))->setDate(from);
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodTill"))->setDate(till);
            auto* postsTaken = apptest::Find<QCheckBox>(window, QStringLiteral("cbByPostDateOn"));
            QVERIFY(postsTaken->isVisible() && !postsTaken->isChecked());
            postsTaken->click();
            apptest::ClickButton(window, "bExecute");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Rows();
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QString scope = QStringLiteral(
            "p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.dic_stan_zapisi_id in "
            "(select z.dic_stan_zapisi_id from dic_stan_zapisi z where z.nazva3 in ('основні працівники', 'зовнішні сумісники', "
            "'тимч. відсутні працівники', 'працюючі декретниці', 'кандидати'))");
        QVariantMap k = instParams();
        k.insert({{QStringLiteral("f"), from}, {QStringLiteral("l"), till}, {QStringLiteral("n"), till.addDays(1)}});
        const QList<QVariantList> expected = apptest::Rows(
            database(),
            QStringLiteral("select p.reg_kadr_pd_id, p.prin_date, cast('прийом на роботу' as varchar(500)) from reg_kadr_pd p where ") +
                scope + QStringLiteral(" and p.prin_date between :f and :l union all "
                                       "select p.reg_kadr_pd_id, p.t2_date, 'заповнення форми П-2' from reg_kadr_pd p where ") +
                scope + QStringLiteral(" and p.t2_date between :f and :l union all "
                                       "select p.reg_kadr_pd_id, cast(p.c_date as date), 'нова картка' from reg_kadr_pd p where ") +
                scope + QStringLiteral(" and p.c_date >= :f and p.c_date < :n union all "
                                       "select p.reg_kadr_pd_id, r.priyiom_date_on, 'прийом на посаду: ' || "
                                       "coalesce(r.nazva_pos_shtat, '') from reg_kadr_pd p join reg_kadr_rabota r on "
                                       "r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa and r.territoriy = "
                                       "p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id where ") +
                scope + QStringLiteral(" and r.priyiom_date_on between :f and :l"),
            k);
        QStringList wanted, listed;
        for (const QVariantList& e : expected)
            wanted << QStringLiteral("%1 %2 %3").arg(e[0].toInt()).arg(e[1].toDate().toString(Qt::ISODate), e[2].toString().trimmed());
        for (const QVariantList& row : shown)
            if (row[field("style")].toInt() == 0)
                listed << QStringLiteral("%1 %2 %3")
                              .arg(row[field("WorkerId")].toInt())
                              .arg(row[field("change_date")].toDate().toString(Qt::ISODate), row[field("note")].toString().trimmed());
        wanted.sort();
        listed.sort();
        QVERIFY(!wanted.isEmpty());
        QCOMPARE(listed, wanted);
    }

    // The birthdays of the whole working year, grouped by subdivision (and by staff type): the
    // workers are numbered from 1, through the list, or anew under every heading (a staff type's
    // too) with "Нумерація за підрозділами"; the same before and after a sort by a column title.
    void operationalBirthdaysNumberedFromOne_data()
    {
        QTest::addColumn<bool>("bySubdivision");
        QTest::addColumn<bool>("byMedType");
        QTest::newRow("through the list") << false << false;
        QTest::newRow("under each subdivision") << true << false;
        QTest::newRow("through the list, by staff type") << false << true;
        QTest::newRow("under each subdivision, by staff type") << true << true;
    }
    void operationalBirthdaysNumberedFromOne()
    {
        QFETCH(bool, bySubdivision);
        QFETCH(bool, byMedType);
        TRegisterState::instance().CurrentInstitution = m_institution;
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalBirthList"), [&](lists::TfReportOperational* window) {
            const int year = apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->date().year();
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodFrom"))->setDate(QDate(year, 1, 1));
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodTill"))->setDate(QDate(year, 12, 31));
            apptest::Find<QCheckBox>(window, QStringLiteral("cbNumberBySubdivision"))->setChecked(bySubdivision);
            apptest::Find<QCheckBox>(window, QStringLiteral("cbGroupBySubdivision"))->setChecked(true);
            apptest::Find<QCheckBox>(window, QStringLiteral("cbGroupByMedType"))->setChecked(byMedType);
            QTest::keyClick(window, Qt::Key_F2);
            QCOMPARE(window->Pages()->currentIndex(), 1);
            const QStringList fields = lists::TfReportOperational::Fields();
            const int style = int(fields.indexOf(QStringLiteral("style")));
            QTableWidget* grid = window->Grid();
            for (int pass = 0; pass < 2; ++pass) {
                // the numbers as the grid shows them
                QStringList shown, wanted;
                int n = 0, subdivisions = 0, staffTypes = 0;
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const QVariantList& row = window->Rows().at(r);
                    const QString name = grid->item(r, 1)->text();
                    if (row[style].toInt() == 1) {
                        if (name.startsWith(QStringLiteral("Підрозділ: ")))
                            ++subdivisions;
                        else if (name.startsWith(QStringLiteral("Тип мед.персоналу: ")))
                            ++staffTypes;
                        // numbered by groups: from 1 under each heading
                        if (bySubdivision)
                            n = 0;
                        continue;
                    }
                    shown << grid->item(r, 0)->text() + QLatin1Char(' ') + name;
                    wanted << QString::number(++n) + QLatin1Char(' ') + name;
                }
                QVERIFY(subdivisions > 1);
                QVERIFY(byMedType ? staffTypes > subdivisions : staffTypes == 0);
                QCOMPARE(shown, wanted);
                // sorted by the names
                QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                                  QPoint(grid->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
            }
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
    }

    // "Скасувати" on the wait window while a list is built: nothing is shown (not the rows of the
    // run before either), "Сформувати" stayed disabled meanwhile and builds the list again after.
    void operationalCancelledRunShowsNothing()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        QVERIFY(withOperationalReport(QStringLiteral("actReportOperationalBirthList"), [&](lists::TfReportOperational* window) {
            const int year = apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->date().year();
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodFrom"))->setDate(QDate(year, 1, 1));
            apptest::Find<TDateEdit>(window, QStringLiteral("dePeriodTill"))->setDate(QDate(year, 12, 31));
            auto* execute = apptest::Find<QPushButton>(window, QStringLiteral("bExecute"));
            apptest::ClickButton(window, "bExecute");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            const QList<QVariantList> first = window->Rows();
            QVERIFY(!first.isEmpty());
            window->Pages()->setCurrentIndex(0);
            bool cancelled = false, enabledMeanwhile = true;
            QTimer press;
            press.setInterval(5);
            connect(&press, &QTimer::timeout, window, [&] {
                if (QToolButton* cancel = apptest::WaitCancelButton()) {
                    enabledMeanwhile = execute->isEnabled();
                    cancel->click();
                    cancelled = true;
                    press.stop();
                }
            });
            press.start();
            apptest::ClickButton(window, "bExecute");
            press.stop();
            QVERIFY(cancelled);
            QVERIFY(!enabledMeanwhile);
            QVERIFY(window->Rows().isEmpty());
            QCOMPARE(window->Grid()->rowCount(), 0);
            QCOMPARE(window->Pages()->currentIndex(), 0);
            QVERIFY(execute->isEnabled());
            apptest::ClickButton(window, "bExecute");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            QCOMPARE(window->Rows(), first);
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
    }

    // Per worker: one row per worker with the sums of his absences' days, the worker with two
    // current posts once, on his first post; per absence: one row per absence.
    void incapacityEqualsSelect_data()
    {
        QTest::addColumn<bool>("detailed");
        QTest::newRow("per worker") << false;
        QTest::newRow("per absence") << true;
    }
    void incapacityEqualsSelect()
    {
        QFETCH(bool, detailed);
        const QList<lists::TIncapacityRow> rows = incapacity(1, detailed);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVariantList> absences = absencesOfInstitution(false);
        QMap<int, QString> names;
        QMap<int, QPair<int, int>> sums;
        QMap<int, int> counts;
        for (const QVariantList& a : absences) {
            const int w = a[0].toInt();
            names[w] = a[1].toString();
            sums[w].first += a[3].toInt();
            sums[w].second += a[4].toInt();
            ++counts[w];
        }
        QMap<int, QPair<int, int>> listed;
        QMap<int, int> listedCounts;
        int data = 0;
        for (const lists::TIncapacityRow& r : rows) {
            if (r.style == 1) {
                QVERIFY(r.name.startsWith(QStringLiteral("    Підрозділ: ")));
                continue;
            }
            ++data;
            QCOMPARE(r.nomPP, QString::number(data));
            QCOMPARE(r.name, names.value(r.worker.Worker));
            listed[r.worker.Worker].first += r.days;
            listed[r.worker.Worker].second += r.workDays;
            ++listedCounts[r.worker.Worker];
            if (r.worker.Worker == m_absenceWorker.toInt())
                QCOMPARE(r.postname, m_absencePost);
        }
        QCOMPARE(listed, sums);
        QCOMPARE(data, int(detailed ? absences.size() : sums.size()));
        if (!detailed)
            for (auto it = listedCounts.cbegin(); it != listedCounts.cend(); ++it)
                QCOMPARE(it.value(), 1);
        QVERIFY(names.value(m_absenceWorker.toInt()).contains(QStringLiteral("Мар'яна")));
        QCOMPARE(listedCounts.value(m_absenceWorker.toInt()), detailed ? 3 : 1);
    }

    // Over the whole database ("Скинути") or a region: every worker with an absence once with the
    // sum of his days, each institution's workers under "  Заклад: " and its name, numbered from 1 anew.
    void incapacityOverSeveralInstitutions_data()
    {
        QTest::addColumn<bool>("region");
        QTest::newRow("whole database") << false;
        QTest::newRow("region") << true;
    }
    void incapacityOverSeveralInstitutions()
    {
        QFETCH(bool, region);
        const QList<lists::TIncapacityRow> rows = incapacity(1, false, nullptr, 0, [&](QWidget* w) {
            apptest::ClickButton(w, "sbCancel");
            if (!region)
                return;
            // the register leaves the institution's region alone as chosen
            const InstitutionPickerHook before = SetInstitutionPicker([this](const TInstitutionKey*) {
                TRegisterState::instance().CurrentInstitution = TInstitutionKey{m_institution.Region, -1, -1, -1};
                return true;
            });
            apptest::ClickButton(w, "SpeedButton5");
            SetInstitutionPicker(before);
            QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("povna_nazva"))->text(), QString());
            QVERIFY(!apptest::Find<QLineEdit>(w, QStringLiteral("obl_nazva"))->text().isEmpty());
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QMap<QString, int> expected, listed;
        QSet<QString> institutions;
        for (const QVariantList& r : apptest::Rows(database(), QStringLiteral(
                 "select np.dic_oblast_id, np.gruppa, np.territoriy, np.nom_ustan, np.reg_kadr_pd_id, sum(np.neprac_dni) "
                 "from reg_kadr_neprac np join reg_kadr_pd p on p.dic_oblast_id = np.dic_oblast_id and p.gruppa = np.gruppa "
                 "and p.territoriy = np.territoriy and p.nom_ustan = np.nom_ustan and p.reg_kadr_pd_id = np.reg_kadr_pd_id "
                 "where np.dic_oblast_id = :r or :r = -1 group by 1, 2, 3, 4, 5"),
                 {{QStringLiteral("r"), region ? m_institution.Region : -1}})) {
            const QString institution = QStringLiteral("%1/%2/%3/%4").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt()).arg(r[3].toInt());
            institutions.insert(institution);
            expected.insert(institution + u'/' + QString::number(r[4].toInt()), r[5].toInt());
        }
        QVERIFY(institutions.size() > (region ? 0 : 1));
        int headers = 0, number = 0;
        for (const lists::TIncapacityRow& r : rows) {
            if (r.style == 1) {
                if (r.name.startsWith(QStringLiteral("  Заклад: "))) {
                    ++headers;
                    number = 0;
                }
                continue;
            }
            QCOMPARE(r.nomPP, QString::number(++number));
            const QString key = QStringLiteral("%1/%2/%3/%4/%5").arg(r.worker.Institution.Region).arg(r.worker.Institution.Group)
                                    .arg(r.worker.Institution.Territory).arg(r.worker.Institution.Institution).arg(r.worker.Worker);
            QVERIFY2(!listed.contains(key), qPrintable(key));
            listed.insert(key, r.days);
        }
        QCOMPARE(listed, expected);
        QCOMPARE(headers, int(institutions.size()));
    }

    // "Причина відсут.прац." of the incapacity report: every absence reason of the dictionary in a
    // list by name, none ticked at first; the reasons ticked are the report's condition, their
    // names shown (";" between them, one a line in the hint) and ticked again when the list opens
    // next, where cancelling keeps them.
    void incapacityReasonPicker()
    {
        const QList<QVariantList> reasons = apptest::Rows(
            database(), QStringLiteral("select dic_vidsutnist_id, nazva from dic_vidsutnist order by nazva, dic_vidsutnist_id"));
        QVERIFY(reasons.size() >= 3);
        QStringList names;
        for (const QVariantList& r : reasons)
            names << r[1].toString().trimmed();
        const QList<int> picked{reasons[0][0].toInt(), reasons[2][0].toInt()};
        const QStringList pickedNames{names[0], names[2]};
        TRegisterState::instance().CurrentInstitution = m_institution;
        const bool ran = apptest::RunFittingWindow<lists::TReportWorkDaysForm>(*m_program, QStringLiteral("WorkDaysReportAction"), [&](lists::TReportWorkDaysForm* window) {
            const auto listed = [](QWidget* dialog, QStringList& texts, QList<bool>& ticked) {
                auto* list = apptest::Find<QListWidget>(dialog, QStringLiteral("ReasonList"));
                QVERIFY(list);
                for (int i = 0; i < list->count(); ++i) {
                    texts << list->item(i)->text();
                    ticked << (list->item(i)->checkState() == Qt::Checked);
                }
            };
            const auto openList = [&](const std::function<void(QWidget*)>& answer) {
                QVERIFY(apptest::WithWindows([&] { apptest::ClickButton<QToolButton>(window, "sbReason"); }, {answer}));
            };
            auto* edit = apptest::Find<QLineEdit>(window, QStringLiteral("edReason"));
            QVERIFY(edit);
            openList([&](QWidget* dialog) {
                QCOMPARE(dialog->objectName(), QStringLiteral("ReasonPicker"));
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Причина відсут.прац."));
                QStringList texts;
                QList<bool> ticked;
                listed(dialog, texts, ticked);
                QCOMPARE(texts, names);
                QCOMPARE(ticked, QList<bool>(names.size(), false));
                auto* list = apptest::Find<QListWidget>(dialog, QStringLiteral("ReasonList"));
                list->item(0)->setCheckState(Qt::Checked);
                list->item(2)->setCheckState(Qt::Checked);
                qobject_cast<QDialog*>(dialog)->accept();
            });
            QCOMPARE(edit->text(), pickedNames.join(u';'));
            QCOMPARE(edit->toolTip(), pickedNames.join(u'\n'));
            QCOMPARE(window->Conditions().reasons, picked);
            openList([&](QWidget* dialog) {
                QStringList texts;
                QList<bool> ticked;
                listed(dialog, texts, ticked);
                QList<bool> expected(names.size(), false);
                expected[0] = expected[2] = true;
                QCOMPARE(ticked, expected);
                apptest::Find<QListWidget>(dialog, QStringLiteral("ReasonList"))->item(1)->setCheckState(Qt::Checked);
                qobject_cast<QDialog*>(dialog)->reject();
            });
            QCOMPARE(edit->text(), pickedNames.join(u';'));
            QCOMPARE(window->Conditions().reasons, picked);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // The sick-leave protocol: only reasons 5 and 6, a reason-6 leave with a document shows the
    // number in parentheses; printed into its template and read back.
    void incapacityProtocolPrinted()
    {
        QString stored;
        const QList<lists::TIncapacityRow> rows = incapacity(2, false, &stored, 2);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QList<QVariantList> leaves = absencesOfInstitution(true);
        QStringList expected, listed;
        for (const QVariantList& a : leaves)
            expected << a[1].toString() + u'|' + a[6].toString() +
                            (a[2].toInt() == 6 && a[5].isValid() ? QStringLiteral(" (") + a[5].toString() + u')' : QString()) +
                            u'|' + a[5].toString();
        for (const lists::TIncapacityRow& r : rows)
            if (r.style == 0)
                listed << r.name + u'|' + r.reason + u'|' + r.docNumber;
        expected.sort();
        listed.sort();
        QCOMPARE(listed, expected);
        QVERIFY(listed.join(u'\n').contains(QStringLiteral("Тимчасова непрацездатність (листок непрацездатності) (АА 123'45)")));
        const test::StoredSheet s = test::readXlsx(stored);
        QCOMPARE(s.text(0, 0).trimmed(), GetInstitutionFullName(m_institution).trimmed());
        QCOMPARE(s.text(3, 6), QStringLiteral("Серія,номер лік.листа"));
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(s.text(1, 7 + i), rows[i].name);
            if (rows[i].style == 0) {
                QCOMPARE(s.text(0, 7 + i), rows[i].nomPP);
                QCOMPARE(s.text(3, 7 + i), rows[i].docNumber);
                QCOMPARE(s.text(5, 7 + i), rows[i].reason);
                QCOMPARE(s.text(6, 7 + i), rows[i].begin.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                                               rows[i].end.toString(QStringLiteral("dd.MM.yyyy")));
            }
        }
    }

    // The report per worker printed: titles in row 6, the rows from row 7 with their days.
    void incapacityPrintedAndReadBack()
    {
        QString stored;
        const QList<lists::TIncapacityRow> rows = incapacity(1, false, &stored, 1);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QVERIFY(!rows.isEmpty());
        const test::StoredSheet s = test::readOds(stored);
        QCOMPARE(s.text(0, 0).trimmed(), GetInstitutionFullName(m_institution).trimmed());
        QVERIFY(s.text(0, 1).startsWith(QStringLiteral("Дата друку: ")));
        QCOMPARE(s.text(4, 5), QStringLiteral("Всього днів"));
        QCOMPARE(s.text(5, 5), QStringLiteral("Робочих днів"));
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(s.text(1, 6 + i), rows[i].name);
            QCOMPARE(s.at(1, 6 + i).bold, rows[i].style == 1);
            if (rows[i].style == 0) {
                QCOMPARE(s.text(2, 6 + i), rows[i].tabNumber);
                QCOMPARE(s.text(3, 6 + i), rows[i].postname);
                QCOMPARE(s.at(4, 6 + i).number, double(rows[i].days));
                QCOMPARE(s.at(5, 6 + i).number, double(rows[i].workDays));
            }
        }
    }

    // Ctrl+F1 opens the picker of the control it is pressed in (staff types, worker statuses) and
    // nothing in a control without one; "Друк таблиці (F11)" puts the lines shown into a Calc
    // sheet of one page across, read back equal.
    void incapacityTableAndPickerKeys()
    {
        QString stored;
        QStringList titles;
        bool nothingFromFunding = false;
        const QList<lists::TIncapacityRow> rows = incapacity(1, false, nullptr, 0, [&](QWidget* window) {
            for (const char* name : {"cbMedType", "cbStatus"}) {
                auto* box = apptest::Find<QComboBox>(window, QString::fromLatin1(name));
                box->setFocus();
                const bool opened = apptest::WithNextWindow([&] { QTest::keyClick(box, Qt::Key_F1, Qt::ControlModifier); },
                                                            [&](QWidget* d) { titles << d->windowTitle(); });
                QVERIFY2(opened, name);
            }
            auto* funding = apptest::Find<QComboBox>(window, QStringLiteral("cbBudget"));
            funding->setFocus();
            nothingFromFunding = !apptest::WithNextWindow([&] { QTest::keyClick(funding, Qt::Key_F1, Qt::ControlModifier); },
                                                          [](QWidget*) {}, 300);
            apptest::ClickButton(window, "ExecuteButton");
            stored = apptest::StoredByPrinting(1, [&] { apptest::ClickButton(window, "PrintTableButton"); });
            QVERIFY(!stored.isEmpty());
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(titles, (QStringList{QStringLiteral("Тип мед. персоналу"), QStringLiteral("Статус працівників")}));
        QVERIFY(nothingFromFunding);
        QVERIFY(!rows.isEmpty());
        const test::StoredSheet s = test::readOds(stored);
        QCOMPARE(s.pagesWide, 1);
        int nameColumn = -1, titleRow = -1;
        for (int r = 0; r < 4 && nameColumn < 0; ++r)
            for (int c = 0; c < 12; ++c)
                if (s.text(c, r) == QStringLiteral("ПІБ")) {
                    nameColumn = c;
                    titleRow = r;
                }
        QVERIFY(nameColumn >= 0);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(s.text(nameColumn, titleRow + 1 + i), rows[i].name);
        QVERIFY(s.text(nameColumn, titleRow + 1 + int(rows.size())).isEmpty());
    }

    // The conditions as a user sets them: the lines listed equal the absences of the institution
    // grouped and filtered here (a minimum of days on the sums, with or without working days;
    // grouping by reason; the default worker statuses; staff-type headers).
    void incapacityConditions_data()
    {
        QTest::addColumn<int>("minDays");
        QTest::addColumn<bool>("workDays");
        QTest::addColumn<bool>("byReason");
        QTest::addColumn<bool>("defaultStatus");
        QTest::addColumn<bool>("byStaffType");
        QTest::newRow("at least 5 days") << 5 << false << false << false << false;
        QTest::newRow("at least 5 days and working days") << 5 << true << false << false << false;
        QTest::newRow("by reason") << 0 << false << true << false << false;
        QTest::newRow("default statuses") << 0 << false << false << true << false;
        QTest::newRow("staff-type headers") << 0 << false << false << false << true;
    }
    void incapacityConditions()
    {
        QFETCH(int, minDays);
        QFETCH(bool, workDays);
        QFETCH(bool, byReason);
        QFETCH(bool, defaultStatus);
        QFETCH(bool, byStaffType);
        const QList<lists::TIncapacityRow> rows = incapacity(1, false, nullptr, 0, [&](QWidget* w) {
            apptest::Find<QSpinBox>(w, QStringLiteral("seDays"))->setValue(minDays);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbWorkDays"))->setChecked(workDays);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbByReason"))->setChecked(byReason);
            apptest::Find<QCheckBox>(w, QStringLiteral("cbByStaffType"))->setChecked(byStaffType);
            if (defaultStatus)
                apptest::Find<QComboBox>(w, QStringLiteral("cbStatus"))
                    ->setEditText(QStringLiteral("основні працівники, зовнішні сумісники, тимч. відсутні працівники, "
                                                 "працюючі декретниці, кандидати"));
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QStringList statuses{QStringLiteral("основні працівники"), QStringLiteral("зовнішні сумісники"),
                                   QStringLiteral("тимч. відсутні працівники"), QStringLiteral("працюючі декретниці"),
                                   QStringLiteral("кандидати")};
        QMap<QString, QPair<int, int>> sums; // worker | name | reason
        for (const QVariantList& a : absencesOfInstitution(false)) {
            if (defaultStatus && !statuses.contains(a[7].toString().trimmed()))
                continue;
            const QString key = a[0].toString() + u'|' + a[1].toString() + u'|' + (byReason ? a[6].toString() : QString());
            sums[key].first += a[3].toInt();
            sums[key].second += a[4].toInt();
        }
        QStringList expected, listed;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            if (it.value().first >= minDays && (!workDays || it.value().second >= minDays))
                expected << it.key() + QStringLiteral("|%1|%2").arg(it.value().first).arg(it.value().second);
        int staffHeaders = 0;
        for (const lists::TIncapacityRow& r : rows) {
            if (r.style == 1) {
                staffHeaders += r.name.startsWith(QStringLiteral("Тип мед.персоналу: ")) ? 1 : 0;
                continue;
            }
            listed << QString::number(r.worker.Worker) + u'|' + r.name + u'|' + r.reason +
                          QStringLiteral("|%1|%2").arg(r.days).arg(r.workDays);
        }
        expected.sort();
        listed.sort();
        QCOMPARE(listed, expected);
        QVERIFY(!listed.isEmpty());
        QCOMPARE(staffHeaders > 0, byStaffType);
        // 7 days with 4 working days pass a minimum of 5 days unless working days count too; a
        // dismissed worker is not among the default statuses
        bool shortListed = false;
        for (const lists::TIncapacityRow& r : rows)
            shortListed = shortListed || (r.style == 0 && r.worker.Worker == m_shortWorker);
        QCOMPARE(shortListed, !defaultStatus && !workDays);
        if (minDays > 0)
            QVERIFY(sums.size() > expected.size());
    }

    // "за робочий період" / "за два робочих періоди" on the working date 15.03.2024 for a worker
    // without main vacations hired on 29.02.2012: his working year is 28.02.2023 to 27.02.2024
    // (two: from 28.02.2022); the absences inside add up on one row showing the period, one that
    // starts before or ends after it is left out.
    void incapacityWorkingPeriod_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("workDays");
        QTest::newRow("one working period") << 1 << QDate(2023, 2, 28) << 7 << 4;
        QTest::newRow("two working periods") << 2 << QDate(2022, 2, 28) << 15 << 10;
    }
    void incapacityWorkingPeriod()
    {
        QFETCH(int, mode);
        QFETCH(QDate, first);
        QFETCH(int, days);
        QFETCH(int, workDays);
        prepareAbsences();
        QVariantMap k = institutionParams();
        const QString key = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                           "reg_kadr_pd_id = :w");
        if (!m_periodWorker) {
            // a worker of the institution without absences
            m_periodWorker = apptest::Scalar(
                database(), QStringLiteral("select first 1 p.reg_kadr_pd_id from reg_kadr_pd p where p.dic_oblast_id = :r "
                                           "and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and not exists "
                                           "(select 1 from reg_kadr_neprac np where np.dic_oblast_id = p.dic_oblast_id and "
                                           "np.gruppa = p.gruppa and np.territoriy = p.territoriy and np.nom_ustan = "
                                           "p.nom_ustan and np.reg_kadr_pd_id = p.reg_kadr_pd_id) order by 1"),
                k).toInt();
            QVERIFY(m_periodWorker > 0);
            k.insert(QStringLiteral("w"), m_periodWorker);
            QVariantMap h = k;
            h.insert(QStringLiteral("d"), QDate(2012, 2, 29));
            apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set prin_date = :d where") + key, h);
            apptest::Exec(database(), QStringLiteral("delete from reg_kadr_vidp where dic_vidpustka_vid_id = 1 and") + key, k);
            const struct {
                int id, days, workDays;
                QDate from, to;
            } more[] = {{1, 7, 4, QDate(2024, 2, 5), QDate(2024, 2, 11)},
                        {2, 8, 6, QDate(2023, 2, 20), QDate(2023, 2, 27)},
                        {3, 5, 3, QDate(2024, 2, 26), QDate(2024, 3, 1)}};
            for (const auto& a : more) {
                QVariantMap v = k;
                v.insert({{QStringLiteral("id"), a.id}, {QStringLiteral("d"), a.days}, {QStringLiteral("wd"), a.workDays},
                          {QStringLiteral("f"), a.from}, {QStringLiteral("e"), a.to}});
                apptest::Exec(database(),
                              QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                             "reg_kadr_pd_id, reg_kadr_neprac_id, dic_vidsutnist_id, neprac_dni, work_days, "
                                             "neprac_date_from, neprac_date_to) values (:r, :g, :t, :u, :w, :id, 16, :d, "
                                             ":wd, :f, :e)"),
                              v);
            }
        }
        const QVariant workingDate = apptest::Scalar(database(), QStringLiteral("select syst_date from prg_tuning"));
        apptest::Exec(database(), QStringLiteral("update prg_tuning set syst_date = :d"),
                      {{QStringLiteral("d"), QDate(2024, 3, 15)}});
        const QList<lists::TIncapacityRow> rows = incapacity(1, false, nullptr, 0, [&](QWidget* w) {
            apptest::Find<QComboBox>(w, QStringLiteral("cbPeriodMode"))->setCurrentIndex(mode);
        });
        apptest::Exec(database(), QStringLiteral("update prg_tuning set syst_date = :d"), {{QStringLiteral("d"), workingDate}});
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QList<lists::TIncapacityRow> his;
        for (const lists::TIncapacityRow& r : rows)
            if (r.style == 0 && r.worker.Worker == m_periodWorker)
                his << r;
        QCOMPARE(his.size(), 1);
        QCOMPARE(his[0].days, days);
        QCOMPARE(his[0].workDays, workDays);
        QCOMPARE(his[0].begin, first);
        QCOMPARE(his[0].end, QDate(2024, 2, 27));
    }

    // The whole database ("Скинути"): each institution starts with its "  Заклад: " header and
    // its numbering from 1; a worker of any institution with absences is listed once. A title
    // click sorts, "№ п/п" restores the order of building; a worker's row opens his card.
    void incapacityWholeDatabase()
    {
        prepareAbsences();
        TRegisterState::instance().CurrentInstitution = m_institution;
        m_program->ClearMessages();
        QList<lists::TIncapacityRow> rows;
        TWorkerKey opened, expectedWorker;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("WorkDaysReportAction"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TReportWorkDaysForm*>(w);
            QVERIFY(window);
            apptest::ClickButton(window, "sbCancel");
            QVERIFY(apptest::Find<QLineEdit>(window, QStringLiteral("povna_nazva"))->text().isEmpty());
            apptest::Find<QComboBox>(window, QStringLiteral("cbStatus"))->setEditText(QStringLiteral("всі кадри"));
            apptest::ClickButton(window, "ExecuteButton");
            rows = window->Rows();
            QTableWidget* grid = window->Grid();
            QHeaderView* titles = grid->horizontalHeader();
            const auto clickTitle = [&](int column) {
                QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                                  QPoint(titles->sectionViewportPosition(column) + 5, titles->height() / 2));
            };
            clickTitle(1);
            QVERIFY(window->Rows()[0].recId != 0 || window->Rows()[1].recId != 1);
            clickTitle(0);
            for (int i = 0; i < window->Rows().size(); ++i)
                QCOMPARE(window->Rows()[i].recId, i);
            int line = 0;
            while (window->Rows()[line].style != 0)
                ++line;
            expectedWorker = window->Rows()[line].worker;
            QVERIFY(openCardAt(grid, line, &opened));
        }), qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(opened, expectedWorker);
        QSet<QString> workers;
        for (const QVariantList& r : apptest::Rows(database(), QStringLiteral("select distinct dic_oblast_id, gruppa, "
                                                                              "territoriy, nom_ustan, reg_kadr_pd_id from "
                                                                              "reg_kadr_neprac")))
            workers << QStringLiteral("%1.%2.%3.%4.%5").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt()).arg(r[3].toInt()).arg(r[4].toInt());
        QSet<QString> listed;
        QSet<QString> institutions;
        TInstitutionKey current{-1, -1, -1, -1};
        int number = 0;
        int institutionHeaders = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const lists::TIncapacityRow& r = rows[i];
            if (r.style == 1) {
                if (r.name.startsWith(QStringLiteral("  Заклад: "))) {
                    ++institutionHeaders;
                    number = 0;
                    // the next row is the institution's first subdivision header
                    QVERIFY(i + 1 < rows.size() && rows[i + 1].name.startsWith(QStringLiteral("    Підрозділ: ")));
                }
                continue;
            }
            QCOMPARE(r.nomPP, QString::number(++number));
            const TInstitutionKey& k = r.worker.Institution;
            const QString id = QStringLiteral("%1.%2.%3.%4").arg(k.Region).arg(k.Group).arg(k.Territory).arg(k.Institution);
            if (k != current) {
                QVERIFY2(!institutions.contains(id), qPrintable(id));
                QCOMPARE(number, 1);
                institutions << id;
                current = k;
            }
            const QString w = id + QStringLiteral(".%1").arg(r.worker.Worker);
            QVERIFY2(!listed.contains(w), qPrintable(w));
            listed << w;
        }
        QCOMPARE(listed, workers);
        QCOMPARE(institutionHeaders, int(institutions.size()));
        QVERIFY(institutions.size() > 1);
    }

    // The protocol's entry dates bound whole days: a leave entered at 09:30 on the last day counts.
    void incapacityProtocolEntryDates()
    {
        const QDate day(2024, 3, 14);
        const QList<lists::TIncapacityRow> rows = incapacity(2, false, nullptr, 0, [&](QWidget* w) {
            apptest::Find<TDateEdit>(w, QStringLiteral("deEntryFrom"))->setDate(day);
            apptest::Find<TDateEdit>(w, QStringLiteral("deEntryTo"))->setDate(day);
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QVariantMap p = institutionParams();
        p.insert({{QStringLiteral("a"), day.startOfDay()}, {QStringLiteral("b"), day.addDays(1).startOfDay()}});
        QStringList expected, listed;
        for (const QVariantList& r : apptest::Rows(
                 database(), QStringLiteral("select np.docnumber from reg_kadr_neprac np where np.dic_oblast_id = :r and "
                                            "np.gruppa = :g and np.territoriy = :t and np.nom_ustan = :u and "
                                            "np.dic_vidsutnist_id in (5, 6) and np.docdate >= :a and np.docdate < :b"),
                 p))
            expected << r[0].toString();
        for (const lists::TIncapacityRow& r : rows)
            if (r.style == 0) {
                listed << r.docNumber;
                QCOMPARE(r.docDate.date(), day);
            }
        expected.sort();
        listed.sort();
        QCOMPARE(listed, expected);
        QVERIFY(listed.contains(QStringLiteral("АА 123'45")));
    }

    // A chosen subdivision keeps the workers whose post is in it or in a subdivision nested under
    // it: every subdivision header shown is one of those.
    void incapacitySubdivision()
    {
        prepareAbsences();
        const QVariantMap k = institutionParams();
        QVariantMap w = k;
        w.insert(QStringLiteral("w"), m_absenceWorker);
        const QList<QVariantList> sub = apptest::Rows(
            database(), QStringLiteral("select first 1 sd.dic_podrazd_id, sd.prioritet from reg_kadr_rabota r join reg_shtat s "
                                       "on r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and "
                                       "r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id "
                                       "= s.reg_shtat_id join dic_podrazd sd on s.dic_oblast_id = sd.dic_oblast_id and "
                                       "s.gruppa = sd.gruppa and s.territoriy = sd.territoriy and s.nom_ustan = sd.nom_ustan "
                                       "and s.dic_podrazd_id = sd.dic_podrazd_id where r.dic_oblast_id = :r and r.gruppa = :g "
                                       "and r.territoriy = :t and r.nom_ustan = :u and r.reg_kadr_pd_id = :w and r.noviy = "
                                       "'так' order by r.reg_kadr_rabota_id"),
            w);
        QCOMPARE(sub.size(), 1);
        const int subdivision = sub[0][0].toInt();
        const QString code = sub[0][1].toString().trimmed();
        QStringList inside;
        for (const QVariantList& r : apptest::Rows(database(), QStringLiteral("select nazva, prioritet from dic_podrazd where "
                                                                              "dic_oblast_id = :r and gruppa = :g and "
                                                                              "territoriy = :t and nom_ustan = :u"),
                                                   k))
            if (r[1].toString().trimmed() == code || r[1].toString().trimmed().startsWith(code + u'.'))
                inside << QStringLiteral("    Підрозділ: ") + r[0].toString();
        const QList<lists::TIncapacityRow> all = incapacity(1, false);
        const QList<lists::TIncapacityRow> rows = incapacity(1, false, nullptr, 0, [&](QWidget* win) {
            auto* combo = apptest::Find<QComboBox>(win, QStringLiteral("SubdivisionCombo"));
            const int i = combo->findData(subdivision);
            QVERIFY(i > 0);
            combo->setCurrentIndex(i);
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        bool workerListed = false;
        int data = 0;
        for (const lists::TIncapacityRow& r : rows) {
            if (r.style == 1)
                QVERIFY2(inside.contains(r.name), qPrintable(r.name));
            else
                ++data;
            workerListed = workerListed || (r.style == 0 && r.worker.Worker == m_absenceWorker.toInt());
        }
        QVERIFY(workerListed);
        // the same workers under the same headers in the report of the whole institution
        int before = 0;
        bool in = false;
        for (const lists::TIncapacityRow& r : all) {
            if (r.style == 1)
                in = inside.contains(r.name);
            else if (in)
                ++before;
        }
        QCOMPARE(data, before);
    }

    void openedByCommandCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("window");
        QTest::newRow("85 military list") << 85 << "TListOfMilitaryPersons";
        QTest::newRow("38 database formation") << 38 << "TZvitDatabaseFormation";
        QTest::newRow("58 incapacity report") << 58 << "TReportWorkDaysForm";
    }
    void openedByCommandCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, window);
        QString opened;
        QVERIFY2(m_program->RunCommandCode(code, [&](QWidget* w) { opened = w->objectName(); }),
                 qPrintable(m_program->LastFailure()));
        QCOMPARE(opened, window);
    }
};

VC_TEST_RUNNER(TstScopeReportsE2E, test::RunOnLaptopScreen)
#include "tst_scopereports_e2e.moc"
