// The work schedules through the program: the register opened from the main menu's "Графік
// роботи" (register code 7); "Новий" opens a month's schedule, "Сформувати" forms it for a demo
// subdivision (every open post of it, a working-week post's Monday and Sunday as its type gives
// them), "Зберегти" stores it; the register lists it; "Змінити" opens it again loaded and
// unchanged (closing asks nothing); "Вилучити" removes it with its days. "Форма П-5" of the main
// menu builds the sheet of the demo's stored schedule month; "Імпорт лікарняних листів" refuses a
// malformed file with its message and imports nothing. "Друк" of a schedule over several
// subdivisions writes it into its spreadsheet template, read back here.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/SickLeaveFile.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/Settings.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "vacations/schedules/SchedulePrint.h"
#include "vacations/schedules/TimeSheetPrint.h"
#include "vacations/schedules/ui/ScheduleWindows.h"
#include "vacations/schedules/ui/SheetWindows.h"
#include "vacations/schedules/ui/WorkTypeWindows.h"
#include "personnel/card/ui/CardEditor.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanRegister.h"
#include "institutions/ustan/UstanTree.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QScopeGuard>
#include <QSet>
#include <QToolButton>
#include <QTest>

using namespace vc;
using namespace vc::schedules;

namespace {

db::Database& database() { return requireVellData().pFIBDatabase(); }

QAction* actionOf(QWidget* w, const QString& text) {
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TstSchedulesE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT

    // The register's institution chosen by its full name.
    static void chooseInstitution(TFSchedule* reg, const QString& name) {
        const auto key = apptest::Rows(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from "
                                                                  "reg_ustan where povna_nazva = :n"),
                                       {{QStringLiteral("n"), name}});
        QVERIFY(!key.isEmpty());
        reg->ChooseInstitution({key[0][0].toInt(), key[0][1].toInt(), key[0][2].toInt(), key[0][3].toInt()});
        QCOMPARE(reg->Institution().Institution, key[0][3].toInt());
    }

    // The P-5 window's institution (or a node's parts) picked in the institution register.
    static void pickP5Institution(TfP5Tuning* p5, const TInstitutionKey& key) {
        bool picked = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(QApplication::activeModalWidget());
            if (!reg || !reg->isVisible() || picked)
                return;
            picked = true;
            if (reg->pFIBDataSetReg_Ustan().locate(QStringList{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"),
                                                               QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN")},
                                                   QVariantList{key.Region, key.Group, key.Territory, key.Institution}))
                reg->Select();
            if (reg->isVisible())
                reg->reject();
        });
        poll.start();
        apptest::Find<QToolButton>(p5, QStringLiteral("InstitutionPick"))->click();
        poll.stop();
        QVERIFY(picked);
        QCOMPARE(p5->Institution(), key);
    }

    // The P-5 window's subdivisions ticked in the subdivision register (none: the one it stands on).
    static void tickP5Subdivisions(TfP5Tuning* p5, const QList<int>& ids, int standOn = -1) {
        const bool picked = apptest::WithNextWindow(
            [p5] { apptest::Find<QToolButton>(p5, QStringLiteral("SubdivisionPick"))->click(); }, [&](QWidget* w) {
                auto* list = qobject_cast<TFormDic_Podrazd*>(w);
                QVERIFY(list);
                QVERIFY(list->IsMultiSelect);
                for (int id : ids) {
                    QVERIFY(list->d_s().locate(QStringLiteral("DIC_PODRAZD_ID"), id));
                    list->ClickTick(list->d_s().currentRow());
                }
                if (standOn >= 0)
                    QVERIFY(list->d_s().locate(QStringLiteral("DIC_PODRAZD_ID"), standOn));
                QVERIFY(list->SelectRecord());
            });
        QVERIFY(picked);
    }

    QVariantList m_sub; // region, group, territory, institution, subdivision, subdivision name, institution name

    // "Графік роботи" of the main menu, the institution chosen, "Новий" for April 2024: `inNew`
    // runs on the new month's window. False when a step failed.
    bool newAprilSchedule(const QString& institution, const std::function<void(TFScheduleDetails*)>& inNew) {
        return m_program->RunMenuCommand(QStringLiteral("actSchedule"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFSchedule*>(w);
            QVERIFY(reg);
            chooseInstitution(reg, institution);
            QVERIFY(apptest::WithNextWindow([&] { actionOf(reg, QStringLiteral("Новий"))->trigger(); }, [&](QWidget* dw) {
                auto* details = qobject_cast<TFScheduleDetails*>(dw);
                QVERIFY(details);
                apptest::Find<QComboBox>(details, QStringLiteral("MonthBox"))->setCurrentIndex(3);
                apptest::Find<QSpinBox>(details, QStringLiteral("YearBox"))->setValue(2024);
                inNew(details);
            }));
        });
    }

private slots:
    void initTestCase() {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // the demo subdivision with the most open main posts
        const auto rows = apptest::Rows(
            database(),
            QStringLiteral("select first 1 sd.dic_oblast_id, sd.gruppa, sd.territoriy, sd.nom_ustan, sd.dic_podrazd_id,"
                           " sd.nazva, ru.povna_nazva, count(*) from reg_kadr_rabota r"
                           " join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa"
                           " and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
                           " join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa"
                           " and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id"
                           " join reg_ustan ru on ru.dic_oblast_id = sd.dic_oblast_id and ru.gruppa = sd.gruppa"
                           " and ru.territoriy = sd.territoriy and ru.nom_ustan = sd.nom_ustan"
                           " join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa"
                           " and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id"
                           " where r.stan_zapisi <> '2' and r.dic_tip_sumis_id < 3 and p.dic_stan_zapisi_id in (0, 1, 4, 6, 8)"
                           " and sd.prioritet not like '%.%'"
                           " group by 1, 2, 3, 4, 5, 6, 7 order by 8 desc"));
        QVERIFY(!rows.isEmpty());
        m_sub = rows.first();
    }

    // The P-5 sheet of the month the demo stored a schedule for, from the schedule's days.
    void timeSheetFromMenu() {
        const auto demo = apptest::Rows(database(), QStringLiteral(
            "select first 1 rs.report_year, rs.report_month, ru.povna_nazva, sd.nazva, rs.dic_oblast_id, rs.gruppa,"
            " rs.territoriy, rs.nom_ustan, sd.dic_podrazd_id from reg_schedule rs"
            " join reg_ustan ru on ru.dic_oblast_id = rs.dic_oblast_id and ru.gruppa = rs.gruppa"
            " and ru.territoriy = rs.territoriy and ru.nom_ustan = rs.nom_ustan"
            " join dic_podrazd sd on sd.dic_oblast_id = rs.sub_dic_oblast_id and sd.gruppa = rs.sub_gruppa"
            " and sd.territoriy = rs.sub_territoriy and sd.nom_ustan = rs.sub_nom_ustan and sd.dic_podrazd_id = rs.dic_podrazd_id"
            " order by rs.reg_schedule_id"));
        QVERIFY(!demo.isEmpty());
        const QDate first(demo[0][0].toInt(), demo[0][1].toInt(), 1);
        const bool opened = m_program->RunMenuCommand(QStringLiteral("actFormP5"), [&](QWidget* w) {
            auto* p5 = qobject_cast<TfP5Tuning*>(w);
            QVERIFY(p5);
            const TInstitutionKey key{demo[0][4].toInt(), demo[0][5].toInt(), demo[0][6].toInt(), demo[0][7].toInt()};
            pickP5Institution(p5, key);
            QCOMPARE(apptest::Find<QLineEdit>(p5, QStringLiteral("InstitutionName"))->text(), demo[0][2].toString().trimmed());
            tickP5Subdivisions(p5, {}, demo[0][8].toInt());
            QCOMPARE(apptest::Find<QLineEdit>(p5, QStringLiteral("SubdivisionNames"))->text(), demo[0][3].toString().trimmed());
            apptest::Find<QDateEdit>(p5, QStringLiteral("FromDate"))->setDate(first);
            apptest::Find<QDateEdit>(p5, QStringLiteral("TillDate"))->setDate(first.addMonths(1).addDays(-1));
            QVERIFY(apptest::Find<QComboBox>(p5, QStringLiteral("UseScheduleBox"))->isVisibleTo(p5));
            apptest::Find<QPushButton>(p5, QStringLiteral("BuildButton"))->click();
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
            QVERIFY(!p5->Sheet().Rows.isEmpty());
            QCOMPARE(p5->Grid()->rowCount(), p5->Sheet().Rows.size());
            for (const auto& r : p5->Sheet().Rows)
                QVERIFY(r.WorkedMinutes >= 0);
            // the signatories: one typed, one taken from a worker picked in the worker picker
            p5->SignerPost(0)->setText(QStringLiteral("Старша медична сестра"));
            p5->SignerName(0)->setText(QStringLiteral("Мар'яна Кам'янська"));
            QString hrName;
            QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QToolButton>(p5, QStringLiteral("SignerPick2"))->click(); },
                                            [&](QWidget* w) {
                                                auto* picker = qobject_cast<TWorkerSelectForm*>(w);
                                                QVERIFY(picker);
                                                QCOMPARE(picker->windowTitle(), QStringLiteral("Вибір працівника кадрової служби"));
                                                picker->Workers().first();
                                                QVERIFY(picker->SelectCurrent());
                                                const TWorkerKey k = picker->Worker;
                                                hrName = apptest::Scalar(database(),
                                                                         QStringLiteral("select fio from reg_kadr_pd where dic_oblast_id = :r "
                                                                                        "and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                                                                        "and reg_kadr_pd_id = :w"),
                                                                         apptest::WorkerKeyParams(k))
                                                             .toString()
                                                             .trimmed();
                                            }));
            QVERIFY(!hrName.isEmpty());
            QCOMPARE(p5->SignerName(2)->text(), hrName);
            // printed into the template through Excel and read back: the head, each worker's
            // name and first day's code in the order of the sheet, the totals row's sums and the
            // signatures
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 0);
            // "Дата звіту" is the date the signatures carry
            apptest::Find<QDateEdit>(p5, QStringLiteral("ReportDate"))->setDate(QDate(2024, 1, 15));
            // the document's number, typed as on the blank, printed beside "Номер документа"
            QTest::keyClicks(apptest::Find<QLineEdit>(p5, QStringLiteral("DocumentNumber")), QStringLiteral("12/4"));
            const QString last = output::lastStoredDocument();
            apptest::Find<QPushButton>(p5, QStringLiteral("PrintButton"))->click();
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
            QVERIFY(output::lastStoredDocument() != last);
            QCOMPARE(QFileInfo(output::lastStoredDocument()).suffix(), QStringLiteral("xlsx"));
            const test::StoredSheet s = test::readXlsx(output::lastStoredDocument());
            QCOMPARE(s.text(0, 1), demo[0][2].toString());
            QCOMPARE(s.text(20, 6), QStringLiteral("Номер документа"));
            QCOMPARE(s.text(24, 6), QStringLiteral("12/4"));
            // the blank's head: the code of the document, the form and its approval, top right
            QCOMPARE(s.text(34, 0), QStringLiteral("Код за ДКУД"));
            QCOMPARE(s.text(34, 1), QStringLiteral("Типова форма № П-5"));
            QCOMPARE(s.text(34, 2), QStringLiteral("ЗАТВЕРДЖЕНО"));
            QCOMPARE(s.text(34, 3), QStringLiteral("наказом Держкомстату України"));
            QCOMPARE(s.text(34, 4), QStringLiteral("від 05.12.2008 р. № 489"));
            QCOMPARE(s.text(0, 5), QStringLiteral("Код ЄДРПОУ"));
            // the date of drawing up and the period as dates, each in a cell wide enough for it
            QCOMPARE(s.text(26, 6), QStringLiteral("Дата складання"));
            QVERIFY(s.hasMerge(QStringLiteral("AE7:AG7")));
            QVERIFY(s.hasMerge(QStringLiteral("AI7:AJ7")));
            QVERIFY(s.hasMerge(QStringLiteral("AL7:AN7")));
            const QDate excelEpoch(1899, 12, 30);
            QCOMPARE(s.at(30, 6).number, double(excelEpoch.daysTo(QDate(2024, 1, 15))));
            QCOMPARE(s.at(34, 6).number, double(excelEpoch.daysTo(first)));
            QCOMPARE(s.at(37, 6).number, double(excelEpoch.daysTo(first.addMonths(1).addDays(-1))));
            // the table's headings over the columns they name
            QCOMPARE(s.text(22, 33), QStringLiteral("годин"));
            QVERIFY(s.hasMerge(QStringLiteral("W34:AB34")));
            QCOMPARE(s.text(28, 33), QStringLiteral("Неявки за причинами"));
            QVERIFY(s.hasMerge(QStringLiteral("AC34:AN34")));
            // as the blank is printed: landscape, one page across
            const QByteArray page = test::zipEntry(output::lastStoredDocument(), QStringLiteral("xl/worksheets/sheet1.xml"));
            QVERIFY(page.contains("orientation=\"landscape\""));
            QVERIFY(page.contains("fitToWidth=\"1\""));
            // the legend (rows 9 to 27, codes in A and O) explains every code a day can be printed
            // with: the vacation and absence codes, the worked day, the day off, the day not employed
            QStringList legend;
            for (int row = 8; row <= 26; ++row)
                legend << s.text(0, row) << s.text(14, row);
            for (const char* code : {"Р", "ВХ", "X", "В", "Д", "Ч", "ІВ", "Н", "ТВ", "ВП", "ДО", "ДД", "НА", "І", "ТН", "ІН",
                                     "ВД", "БЗ", "НД", "НП", "П", "ПР", "С", "НН", "НЗ"})
                QVERIFY2(legend.contains(QString::fromUtf8(code)), code);
            // each code explained as the blank explains it, for the kinds the sheet marks with it:
            // ВП pregnancy and childbirth and the care of a child under three (vacation kinds 50,
            // 51; absences 3, 5), ДО the paid additional leave of workers with children (kinds 52
            // to 56; absence 10), ДД adoption and the care of a child under six (kind 73; absence
            // 4), Ч the Chornobyl leave (kinds 13, 14), ПР absenteeism (absence 16)
            QMap<QString, QString> meaning;
            for (int row = 8; row <= 26; ++row) {
                meaning.insert(s.text(0, row), s.text(1, row));
                meaning.insert(s.text(14, row), s.text(15, row));
            }
            const QList<QPair<const char*, const char*>> blank{
                {"Р", "години роботи, передбачені колдоговором (графіком роботи)"},
                {"В", "основна щорічна відпустка (ст. 6 Закону України «Про відпустки»)"},
                {"Д", "щорічна додаткова відпустка (ст. 7, 8 Закону України «Про відпустки»)"},
                {"Ч", "додаткова відпустка особам, які постраждали внаслідок Чорнобильської катастрофи"},
                {"ТВ", "творча відпустка (ст. 16 Закону України «Про відпустки»)"},
                {"Н", "додаткова відпустка у зв'язку з навчанням (ст. 13, 14, 15 Закону України «Про відпустки»)"},
                {"ДО", "додаткова оплачувана відпустка працівникам, які мають дітей (ст. 19 Закону України «Про відпустки»)"},
                {"ВП", "відпустка у зв'язку з вагітністю та пологами, для догляду за дитиною до досягнення нею трирічного віку"},
                {"ДД", "відпустка у зв'язку з усиновленням дитини, для догляду за дитиною до досягнення нею шестирічного віку"},
                {"НА", "відпустка без збереження заробітної плати за згодою сторін (ст. 26 Закону України «Про відпустки»)"},
                {"ВД", "відрядження"},
                {"ТН", "тимчасова непрацездатність"},
                {"ІН", "інші неявки, передбачені законодавством"},
                {"П", "простої"},
                {"ПР", "прогули"},
                {"С", "страйки"},
                {"НН", "неявки з нез'ясованих причин"}};
            for (const auto& [code, text] : blank)
                QCOMPARE(meaning.value(QString::fromUtf8(code)), QString::fromUtf8(text));
            // the absence the sheet marks ПР is absenteeism in the dictionary the card picks from
            QCOMPARE(apptest::Scalar(database(), QStringLiteral("select nazva from dic_vidsutnist where dic_vidsutnist_id = 16"))
                         .toString()
                         .trimmed(),
                     QStringLiteral("Прогул"));
            int row = -1, days = 0, absences = 0;
            for (const auto& r : p5->Sheet().Rows) {
                if (row < 0) {
                    row = 35; // the first block under the legend
                } else {
                    row += 4;
                }
                if (r.IsHeader) {
                    QCOMPARE(s.text(0, row), r.Number + QStringLiteral(". ") + r.Name);
                    row -= 3; // a subdivision line takes one row
                    continue;
                }
                QVERIFY(s.text(3, row).startsWith(r.Name.trimmed()));
                QCOMPARE(s.text(5, row), PrintDayCode(r, 1, p5->Sheet().Days(), QStringLiteral("ВХ")));
                days += r.WorkedDays;
                // the absences as code and days pairs (AC to AN, six to a row), counted here from
                // the days' codes in the order they first come
                QStringList codes;
                QList<int> counts;
                for (int d = 1; d <= p5->Sheet().Days(); ++d) {
                    if (r.Day[size_t(d)].Kind != TSheetDayKind::Absence)
                        continue;
                    const QString code = r.Day[size_t(d)].Code;
                    const int at = int(codes.indexOf(code));
                    if (at < 0) {
                        codes << code;
                        counts << 1;
                    } else {
                        ++counts[at];
                    }
                    ++absences;
                }
                for (int i = 0; i < 12; ++i) {
                    const int pr = row + 2 * (i / 6), pc = 28 + 2 * (i % 6);
                    QCOMPARE(s.text(pc, pr), i < codes.size() ? codes[i] : QString());
                    if (i < codes.size())
                        QCOMPARE(s.at(pc + 1, pr).number, double(counts[i]));
                }
            }
            const int t = row + 4;
            QCOMPARE(s.text(3, t), QStringLiteral("Разом"));
            QVERIFY(!s.at(21, t).formula.isEmpty());
            QCOMPARE(s.at(21, t).number, double(days));
            // the blank's columns: days, hours (all, overtime, night, evening, days off, holidays),
            // six absence pairs; the pairs' days summed
            const int sub = 34;
            const char* heads[] = {"днів", "усього", "надурочно", "нічних", "вечірніх", "вихідних", "святкових"};
            for (int c = 0; c < 7; ++c)
                QCOMPARE(s.text(21 + c, sub), QString::fromUtf8(heads[c]));
            double absenceDays = 0;
            for (int i = 0; i < 6; ++i) {
                QCOMPARE(s.text(28 + 2 * i, sub), QStringLiteral("код"));
                QCOMPARE(s.text(29 + 2 * i, sub), QStringLiteral("днів"));
                absenceDays += s.at(29 + 2 * i, t).number;
            }
            QCOMPARE(absenceDays, double(absences));
            QCOMPARE(s.text(4, t + 2), QStringLiteral("Старша медична сестра"));
            QCOMPARE(s.text(5, t + 4), QStringLiteral("Мар'яна Кам'янська"));
            QCOMPARE(s.text(0, t + 4), QStringLiteral("15 січня 2024 р."));
            QCOMPARE(s.text(33, t + 4), hrName);
            QCOMPARE(s.text(31, t + 2), p5->SignerPost(2)->text());
            QCOMPARE(s.text(11, t + 4), QStringLiteral("\"___\" _______20__ р."));
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
    }

    void sickLeaveImportRefusesAMalformedFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("лікарняні.xml"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<ROWDATA><Rows><Row><NP_SURNAME>Дем'яненко</Row></ROWDATA>");
        }
        const QString good = dir.filePath(QStringLiteral("добрий.xml"));
        {
            QFile f(good);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<ROWDATA><Rows><Row><NP_SURNAME>Дем'яненко</NP_SURNAME><NP_NAME>Ганна</NP_NAME>"
                    "<WIC_DT_BEGIN>2031-03-03</WIC_DT_BEGIN><WIC_DT_END>2031-03-07</WIC_DT_END></Row></Rows></ROWDATA>");
        }
        const int before = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_neprac")).toInt();
        m_program->ClearMessages();
        const bool opened = m_program->RunMenuCommand(QStringLiteral("acSickLeavesImport"), [&](QWidget* w) {
            auto* form = qobject_cast<TSickLeavesForm*>(w);
            QVERIFY(form);
            auto* fileEdit = apptest::Find<QLineEdit>(form, QStringLiteral("FileEdit"));
            auto* next = apptest::Find<QPushButton>(form, QStringLiteral("NextButton"));
            // a readable file first, then back and another file: the certificates of the first go
            fileEdit->setText(good);
            next->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepData);
            QCOMPARE(form->Certificates().size(), 1);
            apptest::Find<QPushButton>(form, QStringLiteral("PrevButton"))->click();
            QCOMPARE(m_program->Errors().size(), 0);
            fileEdit->setText(file);
            QVERIFY(next->isEnabled());
            next->click();
            // the message shown, the window still on the file, nothing to go on with
            QCOMPARE(form->Step(), TSickLeavesForm::StepSelect);
            QVERIFY(form->Certificates().isEmpty());
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        QCOMPARE(m_program->Errors().size(), 1);
        QVERIFY(m_program->Errors().first().startsWith(QStringLiteral("Файл не є коректним XML-файлом")));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_neprac")).toInt(), before);
    }

    void formStoreReopenDelete() {
        const QString subName = m_sub[5].toString();
        const QString instName = m_sub[6].toString();
        int stored = 0;
        const bool opened = m_program->RunMenuCommand(QStringLiteral("actSchedule"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFSchedule*>(w);
            QVERIFY(reg);
            chooseInstitution(reg, instName);
            apptest::Find<QDateEdit>(reg, QStringLiteral("FromDate"))->setDate(QDate(2024, 1, 1));
            apptest::Find<QDateEdit>(reg, QStringLiteral("TillDate"))->setDate(QDate(2024, 12, 31));
            const int before = reg->Grid()->rowCount();
            // the register carries the copy of the main menu, its own entry ticked and doing nothing
            auto* bar = reg->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1"));
            QVERIFY(bar);
            QAction* self = bar->findChild<QAction*>(QStringLiteral("actSchedule"));
            QVERIFY(self && self->isCheckable() && self->isChecked());
            self->trigger();
            QVERIFY(reg->isVisible());
            QVERIFY(apptest::ReachCommand(reg, {QStringLiteral("Правка"), QStringLiteral("Новий")}));
            QVERIFY(bar->findChild<QAction*>(QStringLiteral("actWorkType")));
            // "Новий": the month's schedule, formed for the subdivision and stored
            QVERIFY(apptest::WithNextWindow([&] { actionOf(reg, QStringLiteral("Новий"))->trigger(); }, [&](QWidget* dw) {
                auto* details = qobject_cast<TFScheduleDetails*>(dw);
                QVERIFY(details);
                QVERIFY(details->IsNewSchedule());
                apptest::Find<QComboBox>(details, QStringLiteral("MonthBox"))->setCurrentIndex(3);
                apptest::Find<QSpinBox>(details, QStringLiteral("YearBox"))->setValue(2024);
                auto* sub = apptest::Find<QComboBox>(details, QStringLiteral("SubdivisionBox"));
                sub->setCurrentIndex(sub->findText(subName));
                QVERIFY(sub->currentIndex() > 0);
                apptest::Find<QPushButton>(details, QStringLiteral("FormButton"))->click();
                QVERIFY(details->Month());
                QVERIFY(details->Month()->Posts.size() >= m_sub[7].toInt());
                QVERIFY(details->Grid()->rowCount() >= details->Month()->Posts.size());
                // a post with the full-rate working week: Monday the 1st and Sunday the 7th of April 2024
                for (const auto& p : details->Month()->Posts) {
                    if (p.WorkTypeId == 0 && std::abs(p.Rate - 1.0) < 1e-9 && p.PostState != QLatin1String("2") &&
                        !p.Days[1].IsMark(MarkVacation)) {
                        QCOMPARE(p.Days[1].Text(QStringLiteral("ВХ")), QStringLiteral("8:00-17:00"));
                        QCOMPARE(p.Days[7].Text(QStringLiteral("ВХ")), QStringLiteral("ВХ"));
                        break;
                    }
                }
                const int subdivisions = sub->count();
                actionOf(details, QStringLiteral("Зберегти"))->trigger();
                QVERIFY(!details->Month()->NeedSave());
                // stored: the month and subdivision are kept, the lists as they were
                QVERIFY(!sub->isEnabled());
                QCOMPARE(sub->count(), subdivisions);
                stored = details->Header().Id;
            }));
            QCOMPARE(reg->Grid()->rowCount(), before + 1);
            QVERIFY(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_schedule_details where reg_schedule_id = :id"),
                                    {{"id", stored}})
                        .toInt() > 0);
            // "Змінити": loaded again, nothing to store, closing asks nothing
            m_program->ClearMessages();
            QVERIFY(apptest::WithNextWindow([&] { actionOf(reg, QStringLiteral("Змінити"))->trigger(); }, [&](QWidget* dw) {
                auto* details = qobject_cast<TFScheduleDetails*>(dw);
                QVERIFY(details);
                QVERIFY(!details->IsNewSchedule());
                QVERIFY(details->Month());
                QVERIFY(!details->Month()->NeedSave());
                QVERIFY(details->Grid()->rowCount() > 0);
            }));
            QVERIFY(m_program->Messages().isEmpty());
            // "Вилучити" (answered Yes)
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            actionOf(reg, QStringLiteral("Вилучити"))->trigger();
            m_program->SetAnswerer({});
            QCOMPARE(reg->Grid()->rowCount(), before);
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_schedule_details where reg_schedule_id = :id"),
                                 {{"id", stored}})
                     .toInt(),
                 0);
    }

    // A stored month open in its window while another workstation stores the same schedule again
    // or deletes it: "Зберегти" writes nothing over it (a deleted schedule is not made again),
    // says why, and the window keeps the change for storing later.
    void storedMeanwhileOnAnotherWorkstation() {
        const QString subName = m_sub[5].toString();
        const QString instName = m_sub[6].toString();
        struct TCase {
            const char* name;
            QStringList elsewhere;
            const char* message;
        };
        const TCase cases[] = {
            {"stored again",
             {QStringLiteral("update reg_schedule set rs_fio = 'Ґудзь Мар''яна' where reg_schedule_id = :id")},
             "його змінив і зберіг інший користувач"},
            {"deleted",
             {QStringLiteral("delete from reg_schedule_details where reg_schedule_id = :id"),
              QStringLiteral("delete from reg_schedule where reg_schedule_id = :id")},
             "його вилучив інший користувач"},
        };
        for (const TCase& c : cases) {
            int stored = 0;
            const bool opened = m_program->RunMenuCommand(QStringLiteral("actSchedule"), [&](QWidget* w) {
                auto* reg = qobject_cast<TFSchedule*>(w);
                QVERIFY(reg);
                chooseInstitution(reg, instName);
                apptest::Find<QDateEdit>(reg, QStringLiteral("FromDate"))->setDate(QDate(2024, 1, 1));
                apptest::Find<QDateEdit>(reg, QStringLiteral("TillDate"))->setDate(QDate(2024, 12, 31));
                QVERIFY(apptest::WithNextWindow([&] { actionOf(reg, QStringLiteral("Новий"))->trigger(); }, [&](QWidget* dw) {
                    auto* details = qobject_cast<TFScheduleDetails*>(dw);
                    QVERIFY(details);
                    apptest::Find<QComboBox>(details, QStringLiteral("MonthBox"))->setCurrentIndex(4);
                    apptest::Find<QSpinBox>(details, QStringLiteral("YearBox"))->setValue(2024);
                    auto* sub = apptest::Find<QComboBox>(details, QStringLiteral("SubdivisionBox"));
                    sub->setCurrentIndex(sub->findText(subName));
                    apptest::Find<QPushButton>(details, QStringLiteral("FormButton"))->click();
                    QVERIFY(details->Month());
                    actionOf(details, QStringLiteral("Зберегти"))->trigger();
                    QVERIFY(!details->Month()->NeedSave());
                    stored = details->Header().Id;
                }));
                QVERIFY(stored > 0);
                // "Змінити": the other workstation acts while the month is open, then a day off is set and stored
                m_program->ClearMessages();
                m_program->SetAnswerer([](const MessageRequest& r) {
                    return r.buttons.contains(TMsgDlgBtn::mbNo) ? int(mrNo) : int(mrOk); // closing: not stored
                });
                QVERIFY(apptest::WithNextWindow([&] { actionOf(reg, QStringLiteral("Змінити"))->trigger(); }, [&](QWidget* dw) {
                    auto* details = qobject_cast<TFScheduleDetails*>(dw);
                    QVERIFY(details);
                    QCOMPARE(details->Header().Id, stored);
                    apptest::ExecOnOtherAttachment(database(), c.elsewhere, {{QStringLiteral("id"), stored}});
                    const QList<int> rows = ScheduleGridRows(*details->Month());
                    int row = 0;
                    while (row < rows.size() && rows[row] < 0)
                        ++row;
                    QVERIFY(row < rows.size());
                    details->Grid()->setCurrentCell(row, 8);
                    actionOf(details, QStringLiteral("Вихідний"))->trigger();
                    QVERIFY(details->Month()->NeedSave());
                    actionOf(details, QStringLiteral("Зберегти"))->trigger();
                    QVERIFY2(m_program->Errors().join(QLatin1Char('\n')).contains(QString::fromUtf8(c.message)),
                             qPrintable(QString::fromUtf8(c.name) + QStringLiteral(": ") + m_program->Errors().join(QLatin1Char('\n'))));
                    QVERIFY(details->Month()->NeedSave()); // the change kept in the window
                }));
                m_program->SetAnswerer({});
            });
            QVERIFY2(opened, qPrintable(m_program->LastFailure()));
            const QList<QVariantList> header = apptest::Rows(
                database(), QStringLiteral("select rs_fio from reg_schedule where reg_schedule_id = :id"), {{"id", stored}});
            if (QByteArray(c.name) == "deleted") {
                QCOMPARE(header.size(), 0); // not made again
            } else {
                QCOMPARE(header.size(), 1);
                QCOMPARE(header[0][0].toString().trimmed(), QStringLiteral("Ґудзь Мар'яна")); // the other store stays
            }
            apptest::Exec(database(), QStringLiteral("delete from reg_schedule_details where reg_schedule_id = :id"), {{"id", stored}});
            apptest::Exec(database(), QStringLiteral("delete from reg_schedule where reg_schedule_id = :id"), {{"id", stored}});
        }
    }

    // "Графік роботи" of the dictionaries: a new type opens with the working week's defaults
    // (Monday to Friday 8:00-17:00 less an hour's break: 8:00 a day, 40:00 a week); a day that
    // ends before it starts is refused with its message and nothing is stored; saved, the row
    // holds the working days' text and the duration 40. A duty counts both of its days.
    void workTypesFromTheMenu() {
        const int before = apptest::Scalar(database(), QStringLiteral("select count(*) from dic_work_type")).toInt();
        int storedId = 0;
        const bool opened = m_program->RunMenuCommand(QStringLiteral("actWorkType"), [&](QWidget* w) {
            auto* list = qobject_cast<TFWorkType*>(w);
            QVERIFY(list);
            QCOMPARE(list->d_s().recordCount(), before);
            QVERIFY(apptest::WithNextWindow([&] { list->Action(QStringLiteral("NewZ"))->trigger(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TFWorkTypeEd*>(e);
                QVERIFY(ed);
                QCOMPARE(ed->TypeBox()->currentIndex(), 0);
                QCOMPARE(ed->TotalLabel()->text(), QStringLiteral("40:00"));
                QVERIFY(ed->DayBox(0)->isChecked());
                QVERIFY(!ed->DayBox(5)->isChecked());
                QVERIFY(ed->TimeField(QStringLiteral("sa_s_h"))->isReadOnly());
                QCOMPARE(ed->TimeField(QStringLiteral("bh_f_m"))->value(), 8);
                QWidget* name = ed->Editor(QStringLiteral("NAZVA"));
                if (auto* t = qobject_cast<QPlainTextEdit*>(name))
                    t->setPlainText(QStringLiteral("Денна зміна Кам'янець-Подільський"));
                else if (auto* t2 = qobject_cast<QTextEdit*>(name))
                    t2->setPlainText(QStringLiteral("Денна зміна Кам'янець-Подільський"));
                else
                    QFAIL("the name field");
                // Monday ending before it starts
                ed->TimeField(QStringLiteral("mo_f_h"))->setValue(7);
                m_program->ClearMessages();
                QVERIFY(!ed->SaveRecord());
                QCOMPARE(m_program->Messages().size(), 1);
                QCOMPARE(m_program->Messages().first().text, QStringLiteral("Тривалість робочого дня не може бути від'ємною"));
                QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_work_type")).toInt(), before);
                ed->TimeField(QStringLiteral("mo_f_h"))->setValue(17);
                QCOMPARE(ed->TotalLabel()->text(), QStringLiteral("40:00"));
                QVERIFY(ed->SaveRecord());
            }));
            storedId = list->d_s().value(QStringLiteral("DIC_WORK_TYPE_ID")).toInt();
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        const auto row = apptest::Rows(database(), QStringLiteral("select nazva, work_days, duration, rec_type, sa_s_h, mo_f_h "
                                                                  "from dic_work_type where dic_work_type_id = :id"),
                                       {{"id", storedId}});
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0][0].toString().trimmed(), QStringLiteral("Денна зміна Кам'янець-Подільський"));
        QCOMPARE(row[0][1].toString(), QStringLiteral("Пн.,Вт.,Ср.,Чт.,Пт."));
        QCOMPARE(row[0][2].toDouble(), 40.0);
        QCOMPARE(row[0][3].toInt(), 0);
        QCOMPARE(row[0][4].toInt(), 0);
        QCOMPARE(row[0][5].toInt(), 17);

        // switched to a duty: 8:00-24:00 and 0:00-8:00, 24:00 in all
        const bool again = m_program->RunMenuCommand(QStringLiteral("actWorkType"), [&](QWidget* w) {
            auto* list = qobject_cast<TFWorkType*>(w);
            QVERIFY(list);
            QVERIFY(list->d_s().locate(QStringList{QStringLiteral("DIC_WORK_TYPE_ID")}, QVariantList{storedId}));
            QVERIFY(apptest::WithNextWindow([&] { list->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TFWorkTypeEd*>(e);
                QVERIFY(ed);
                ed->TypeBox()->setCurrentIndex(1);
                QVERIFY(ed->DayBox(7)->isChecked() && ed->DayBox(8)->isChecked());
                QCOMPARE(apptest::Find<QLabel>(ed, QStringLiteral("DutyTotal"))->text(), QStringLiteral("24:00"));
                QVERIFY(ed->SaveRecord());
            }));
        });
        QVERIFY2(again, qPrintable(m_program->LastFailure()));
        const auto duty = apptest::Rows(database(), QStringLiteral("select work_days, duration, rec_type from dic_work_type "
                                                                   "where dic_work_type_id = :id"),
                                        {{"id", storedId}});
        QCOMPARE(duty[0][0].toString(), QStringLiteral("Чергування"));
        QCOMPARE(duty[0][1].toDouble(), 24.0);
        QCOMPARE(duty[0][2].toInt(), 1);
    }

    // On a formed month, "Довідник" sets the picked work-time type on the selected Monday (its
    // Monday hours less its break), and "Картка" opens the personnel card of the post's worker.
    void typeFromTheDictionaryAndCard() {
        const QString subName = m_sub[5].toString();
        const QString instName = m_sub[6].toString();
        // a working-week type whose Monday is not the default 8:00-17:00
        const auto types = apptest::Rows(database(), QStringLiteral("select first 1 dic_work_type_id, mo_s_h, mo_s_m, mo_f_h, mo_f_m,"
                                                                    " break_h, break_m from dic_work_type where rec_type = 0"
                                                                    " and mo_f_h > 0 and not (mo_s_h = 8 and mo_f_h = 17)"
                                                                    " order by dic_work_type_id"));
        QVERIFY2(!types.isEmpty(), "no demo work-time type with other Monday hours");
        const QVariantList t = types.first();
        const TScheduleCell expected = TScheduleCell::Time(t[1].toInt(), t[2].toInt(), t[3].toInt(), t[4].toInt(), t[5].toInt(),
                                                           t[6].toInt());
        const bool opened = newAprilSchedule(instName, [&](TFScheduleDetails* details) {
                auto* sub = apptest::Find<QComboBox>(details, QStringLiteral("SubdivisionBox"));
                sub->setCurrentIndex(sub->findText(subName));
                m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
                apptest::Find<QPushButton>(details, QStringLiteral("FormButton"))->click();
                m_program->SetAnswerer({});
                QVERIFY(details->Month());
                // the first post not on vacation nor dismissed on Monday the 1st
                int row = -1, post = -1;
                const QList<int> rows = ScheduleGridRows(*details->Month());
                QCOMPARE(rows.size(), details->Grid()->rowCount());
                for (int r = 0; r < rows.size() && row < 0; ++r) {
                    if (rows[r] < 0)
                        continue;
                    const TSchedulePost& p = details->Month()->Posts[rows[r]];
                    if (!p.Days[1].IsMark(MarkVacation) && !p.Days[1].IsMark(MarkNotEmployed) && p.Days[1] != expected) {
                        row = r;
                        post = rows[r];
                        QCOMPARE(details->Grid()->item(r, 2)->text(), p.Name);
                    }
                }
                QVERIFY(row >= 0);
                details->Grid()->setCurrentCell(row, 7);
                bool picked = false;
                QTimer poll;
                poll.setInterval(20);
                connect(&poll, &QTimer::timeout, [&] {
                    auto* list = qobject_cast<TFWorkType*>(QApplication::activeModalWidget());
                    if (!list || !list->isVisible() || picked)
                        return;
                    picked = true;
                    if (!list->d_s().locate(QStringList{QStringLiteral("DIC_WORK_TYPE_ID")}, QVariantList{t[0]}) ||
                        !list->SelectRecord())
                        list->reject();
                });
                poll.start();
                apptest::Find<QAction>(details, QStringLiteral("actSetWorkType"))->trigger();
                poll.stop();
                QVERIFY(picked);
                QCOMPARE(details->Month()->Posts[post].Days[1], expected);
                QVERIFY(details->Month()->NeedSave());
                // a click on "ПІБ": the names in order, the grid still on the same post; again: reversed
                const TPostKey standing = details->Month()->Posts[post].Post;
                auto* header = details->Grid()->horizontalHeader();
                for (const bool ascending : {true, false}) {
                    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
                    const QList<int> now = ScheduleGridRows(*details->Month());
                    for (int r = 1; r < now.size(); ++r)
                        if (now[r] >= 0 && now[r - 1] >= 0) {
                            const int c = details->Grid()->item(r - 1, 2)->text().compare(details->Grid()->item(r, 2)->text(),
                                                                                         Qt::CaseInsensitive);
                            QVERIFY2(ascending ? c <= 0 : c >= 0, qPrintable(details->Grid()->item(r, 2)->text()));
                        }
                    const int at = now.value(details->Grid()->currentRow(), -1);
                    QVERIFY(at >= 0);
                    QVERIFY(details->Month()->Posts[at].Post == standing);
                    post = at;
                }
                // "Рядок" then "Відпустка": every day of the post's month a vacation
                details->Grid()->setCurrentCell(details->Grid()->currentRow(), 10);
                apptest::Find<QAction>(details, QStringLiteral("actRowSelect"))->trigger();
                actionOf(details, QStringLiteral("Відпустка"))->trigger();
                for (int d = 1; d <= details->Month()->Days(); ++d)
                    QVERIFY2(details->Month()->Posts[post].Days[size_t(d)].IsMark(MarkVacation), qPrintable(QString::number(d)));
                QCOMPARE(details->Month()->Posts[post].MinutesTotal, 0);
                // "Допомога" (F1) tells how to select
                m_program->ClearMessages();
                apptest::Find<QAction>(details, QStringLiteral("actHelp"))->trigger();
                QCOMPARE(m_program->Messages().size(), 1);
                QVERIFY(m_program->Messages().first().text.contains(QStringLiteral("Shift - виділення прямокутної області")));
                // the worker's card
                const TWorkerKey worker = details->Month()->Posts[post].Post.Worker;
                QAction* card = apptest::Find<QAction>(details, QStringLiteral("actPersonnelCard"));
                QVERIFY(card && card->isVisible());
                QVERIFY(apptest::WithNextWindow([&] { card->trigger(); }, [&](QWidget* cw) {
                    auto* ed = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(cw);
                    QVERIFY2(ed, cw->metaObject()->className());
                    QVERIFY(ed->WorkerKey() == worker);
                }));
                m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
                details->reject();
                m_program->SetAnswerer({});
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
    }

    // "Друк" of April 2024 for a whole institution: a line for each
    // subdivision, two rows for each post (the start over the finish of a working day, "X" on the
    // 31st, the month's hours), the weekends filled, the person picked in the worker picker and
    // the one typed by hand signed with the date, the unnamed one left for hand-filling.
    void printIntoTheTemplate() {
        // the institution with the fewest posts over more than one subdivision, printed whole
        const auto smallest = apptest::Rows(
            database(),
            QStringLiteral("select first 1 u.povna_nazva, count(distinct s.dic_podrazd_id), count(*) from reg_ustan u"
                           " join reg_shtat s on s.dic_oblast_id = u.dic_oblast_id and s.gruppa = u.gruppa"
                           " and s.territoriy = u.territoriy and s.nom_ustan = u.nom_ustan"
                           " join reg_kadr_rabota r on r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa"
                           " and r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id"
                           " where r.stan_zapisi <> '2' and r.dic_tip_sumis_id < 3"
                           " group by u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, u.povna_nazva"
                           " having count(distinct s.dic_podrazd_id) > 1 order by 3"));
        QVERIFY(!smallest.isEmpty());
        const QString instName = smallest.first()[0].toString();
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
        const bool opened = newAprilSchedule(instName, [&](TFScheduleDetails* details) {
                // the responsible person from the worker picker: the first worker it lists
                QString pickedName;
                QTimer poll;
                poll.setInterval(20);
                connect(&poll, &QTimer::timeout, [&] {
                    auto* picker = qobject_cast<TWorkerSelectForm*>(QApplication::activeModalWidget());
                    if (!picker || !picker->isVisible() || !pickedName.isEmpty())
                        return;
                    picker->Grid()->setCurrentIndex(picker->Grid()->model()->index(0, 0));
                    db::DataSet& ds = picker->Workers();
                    pickedName = apptest::Scalar(database(),
                                                 QStringLiteral("select fio from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g"
                                                                " and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                                                 {{"r", ds.asInt(QStringLiteral("dic_oblast_id"))},
                                                  {"g", ds.asInt(QStringLiteral("gruppa"))},
                                                  {"t", ds.asInt(QStringLiteral("territoriy"))},
                                                  {"u", ds.asInt(QStringLiteral("nom_ustan"))},
                                                  {"w", ds.asInt(QStringLiteral("reg_kadr_pd_id"))}})
                                     .toString()
                                     .trimmed();
                    if (!picker->SelectCurrent())
                        picker->reject();
                });
                poll.start();
                apptest::Find<QToolButton>(details, QStringLiteral("bSignerSelect0"))->click();
                poll.stop();
                QVERIFY(!pickedName.isEmpty());
                QCOMPARE(apptest::Find<QLineEdit>(details, QStringLiteral("eSignerName0"))->text(), pickedName);
                const QString pickedPost = apptest::Find<QLineEdit>(details, QStringLiteral("eSignerPost0"))->text();
                // the personnel service's worker typed by hand, his post only
                apptest::Find<QLineEdit>(details, QStringLiteral("eSignerPost2"))->insert(QStringLiteral("Інспектор з кадрів"));
                auto* print = apptest::Find<QAction>(details, QStringLiteral("actPrintReport"));
                QVERIFY(print && !print->isEnabled());
                // formed for the whole institution (asked and answered Yes)
                m_program->SetAnswerer([](const MessageRequest& m) {
                    return m.text.startsWith(QStringLiteral("Не вибраний підрозділ")) ? int(mrYes) : int(mrNo);
                });
                apptest::Find<QPushButton>(details, QStringLiteral("FormButton"))->click();
                m_program->SetAnswerer({});
                QVERIFY(details->Month());
                QVERIFY(print->isEnabled());
                const QString last = output::lastStoredDocument();
                print->trigger();
                QVERIFY(output::lastStoredDocument() != last);
                const test::StoredSheet s = test::readOds(output::lastStoredDocument());

                QCOMPARE(s.text(0, 1), instName.trimmed());
                QCOMPARE(s.text(0, 3), QString());
                QVERIFY(s.at(31, 3).isDate);
                QCOMPARE(s.text(35, 3), QStringLiteral("01.04.2024"));
                QCOMPARE(s.text(37, 3), QStringLiteral("30.04.2024"));
                const TScheduleMonth& month = *details->Month();
                const QList<int> rows = ScheduleGridRows(month);
                QVERIFY(rows.contains(-1));
                int r = 10, number = 0, lines = 0;
                bool sawWorkingDay = false;
                for (int k = 0; k < rows.size(); ++k) {
                    if (rows[k] < 0) {
                        const QString line = ScheduleSubdivisionLine(month.Posts[rows[k + 1]]);
                        QCOMPARE(s.text(0, r), line);
                        QVERIFY(s.at(0, r).bold);
                        QVERIFY2(s.hasMerge(test::cellName(0, r) + QLatin1Char(':') + test::cellName(38, r)), qPrintable(line));
                        number = 0;
                        ++lines;
                        ++r;
                        continue;
                    }
                    const TSchedulePost& p = month.Posts[rows[k]];
                    const QString at = QStringLiteral("row %1: ").arg(r + 1) + p.Name;
                    QCOMPARE(s.at(0, r).number, double(++number));
                    QVERIFY2(s.text(3, r).startsWith(p.Name.trimmed() + QStringLiteral(", ") + p.PostName.trimmed()), qPrintable(at));
                    QCOMPARE(s.text(3, r).contains(QStringLiteral(", ставка: ")), p.Rate != 1.0);
                    QCOMPARE(s.text(35, r), QStringLiteral("X")); // April has no 31st
                    QCOMPARE(s.text(36, r), MinutesTotalText(p.MinutesTotal));
                    const TScheduleCell& monday = p.Days[1];
                    if (monday.IsWorkTime() && monday.StartH != 0) {
                        sawWorkingDay = true;
                        QCOMPARE(s.text(5, r), QStringLiteral("%1:%2").arg(monday.StartH).arg(monday.StartM, 2, 10, QLatin1Char('0')));
                        QCOMPARE(s.text(5, r + 1), QStringLiteral("%1:%2").arg(monday.FinishH).arg(monday.FinishM, 2, 10, QLatin1Char('0')));
                        QVERIFY2(s.at(5, r).background.isEmpty(), qPrintable(at));
                    }
                    // Saturday the 6th: filled grey on both rows
                    QCOMPARE(s.at(10, r).background.toLower(), QStringLiteral("#c2c2c2"));
                    QCOMPARE(s.at(10, r + 1).background.toLower(), QStringLiteral("#c2c2c2"));
                    r += 2;
                }
                QVERIFY(sawWorkingDay);
                QVERIFY(lines > 1);
                const int T = r;
                QCOMPARE(T, 10 + 2 * int(rows.size()) - lines);
                QCOMPARE(s.text(4, T + 1), pickedPost);
                QCOMPARE(s.text(5, T + 3), pickedName);
                QVERIFY(s.text(0, T + 3).endsWith(QStringLiteral(" р.")));
                QCOMPARE(s.text(11, T + 3), QStringLiteral("\"___\" _______20__ р."));
                QCOMPARE(s.text(31, T + 1), QStringLiteral("Інспектор з кадрів"));
                QCOMPARE(s.text(33, T + 3), QString());
                QCOMPARE(s.text(26, T + 3), s.text(0, T + 3));
                m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
                details->reject();
                m_program->SetAnswerer({});
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
    }

    // The register's own commands: a title click sorts on the column (the period by its month,
    // again the other way round), "Друк" (F11) prints the list as shown, read back; the
    // subdivision picked in the subdivision register filters the list, and neither it nor the
    // period applies once "Фільтрація записів" is unticked; the view's ticks are kept.
    void registerSortPrintFilterAndView() {
        const auto demo = apptest::Rows(database(), QStringLiteral(
            "select first 1 rs.dic_oblast_id, rs.gruppa, rs.territoriy, rs.nom_ustan, ru.povna_nazva, sd.nazva,"
            " sd.dic_podrazd_id from reg_schedule rs"
            " join reg_ustan ru on ru.dic_oblast_id = rs.dic_oblast_id and ru.gruppa = rs.gruppa"
            " and ru.territoriy = rs.territoriy and ru.nom_ustan = rs.nom_ustan"
            " join dic_podrazd sd on sd.dic_oblast_id = rs.sub_dic_oblast_id and sd.gruppa = rs.sub_gruppa"
            " and sd.territoriy = rs.sub_territoriy and sd.nom_ustan = rs.sub_nom_ustan and sd.dic_podrazd_id = rs.dic_podrazd_id"
            " order by rs.reg_schedule_id"));
        QVERIFY(!demo.isEmpty());
        const QVariantMap inst{{QStringLiteral("r"), demo[0][0]}, {QStringLiteral("g"), demo[0][1]},
                               {QStringLiteral("t"), demo[0][2]}, {QStringLiteral("u"), demo[0][3]}};
        const auto shownIds = [](TFSchedule* reg) {
            const QList<int> ids = reg->ScheduleIds();
            return QSet<int>(ids.begin(), ids.end());
        };
        const auto monthOf = [&](int id) {
            return apptest::Scalar(database(), QStringLiteral("select report_year * 12 + report_month from reg_schedule "
                                                              "where reg_schedule_id = :id"),
                                   {{QStringLiteral("id"), id}})
                .toInt();
        };
        const bool opened = m_program->RunMenuCommand(QStringLiteral("actSchedule"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFSchedule*>(w);
            QVERIFY(reg);
            apptest::Find<QDateEdit>(reg, QStringLiteral("FromDate"))->setDate(QDate(2000, 1, 1));
            apptest::Find<QDateEdit>(reg, QStringLiteral("TillDate"))->setDate(QDate(2099, 12, 31));
            // the region's node of the tree: the schedules of every institution of the region
            QVERIFY(reg->TreeModeAction()->isChecked());
            auto* model = qobject_cast<ustan::TUstanTreeModel*>(reg->InstitutionTree()->model());
            QVERIFY(model);
            const TInstitutionKey instKey{demo[0][0].toInt(), demo[0][1].toInt(), demo[0][2].toInt(), demo[0][3].toInt()};
            QModelIndex region = model->FindInstitution(instKey);
            QVERIFY(region.isValid());
            while (region.parent().isValid())
                region = region.parent();
            reg->InstitutionTree()->setCurrentIndex(region);
            QCOMPARE(reg->Institution(), (TInstitutionKey{instKey.Region, -1, -1, -1}));
            QList<int> ofRegion;
            for (const QVariantList& r : apptest::Rows(database(), QStringLiteral("select reg_schedule_id from reg_schedule "
                                                                                  "where dic_oblast_id = :r"),
                                                        {{QStringLiteral("r"), instKey.Region}}))
                ofRegion << r[0].toInt();
            QCOMPARE(shownIds(reg), QSet<int>(ofRegion.begin(), ofRegion.end()));
            QVERIFY(!reg->SubdivisionFilter()->isEnabled());
            // the list of institutions, the institution chosen there
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("acInstitutionList")));
            QVERIFY(reg->InstitutionList()->isVisible());
            QVERIFY(!reg->InstitutionTree()->isVisible());
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("acInstitutionTree")));
            QVERIFY(reg->InstitutionTree()->isVisible());
            chooseInstitution(reg, demo[0][4].toString());
            QCOMPARE(ustan::TUstanTreeModel::KeyOf(reg->InstitutionTree()->currentIndex()), instKey);
            QList<int> all;
            for (const QVariantList& r : apptest::Rows(database(), QStringLiteral("select reg_schedule_id from reg_schedule where "
                                                                                  "dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                                                  "and nom_ustan = :u"),
                                                        inst))
                all << r[0].toInt();
            QVERIFY(all.size() >= 2); // the demo's two months
            QCOMPARE(shownIds(reg), QSet<int>(all.begin(), all.end()));
            // "Період" sorted by the month, not by the month's name
            QHeaderView* h = reg->Grid()->horizontalHeader();
            const auto clickPeriod = [h] {
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + h->sectionSize(2) / 2, h->height() / 2));
            };
            const auto months = [&] {
                QList<int> m;
                for (int id : reg->ScheduleIds())
                    m << monthOf(id);
                return m;
            };
            clickPeriod();
            QList<int> m = months();
            QVERIFY(std::is_sorted(m.begin(), m.end()));
            QVERIFY(m.first() < m.last());
            clickPeriod();
            m = months();
            QVERIFY(std::is_sorted(m.rbegin(), m.rend()));
            // each row shows its own schedule's period
            for (int r = 0; r < reg->Grid()->rowCount(); ++r)
                QVERIFY(reg->Grid()->item(r, 2)->text().startsWith(QString::number(m[r] / 12 - (m[r] % 12 == 0 ? 1 : 0))));

            // "Друк" of the list as shown
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
            const QString last = output::lastStoredDocument();
            QVERIFY(reg->findChild<QAction*>(QStringLiteral("PrintZ")));
            reg->findChild<QAction*>(QStringLiteral("PrintZ"))->trigger();
            QVERIFY(output::lastStoredDocument() != last);
            const test::StoredSheet s = test::readOds(output::lastStoredDocument());
            QCOMPARE(s.text(2, 0), QStringLiteral("Період"));
            for (int r = 0; r < reg->Grid()->rowCount(); ++r) {
                QCOMPARE(s.text(1, r + 1), reg->Grid()->item(r, 1)->text());
                QCOMPARE(s.text(2, r + 1), reg->Grid()->item(r, 2)->text());
            }

            // the subdivision picked in the subdivision register
            QVERIFY(apptest::WithNextWindow([reg] { reg->SubdivisionPickButton()->click(); }, [&](QWidget* p) {
                auto* list = qobject_cast<TFormDic_Podrazd*>(p);
                QVERIFY(list);
                QVERIFY(list->d_s().locate(QStringLiteral("DIC_PODRAZD_ID"), demo[0][6]));
                QVERIFY(list->SelectRecord());
            }));
            QCOMPARE(reg->SubdivisionFilter()->currentText(), demo[0][5].toString());
            QVariantMap p = inst;
            p.insert(QStringLiteral("s"), demo[0][6]);
            QList<int> ofSubdivision;
            for (const QVariantList& r : apptest::Rows(database(), QStringLiteral("select reg_schedule_id from reg_schedule where "
                                                                                  "dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                                                  "and nom_ustan = :u and sub_dic_oblast_id = :r "
                                                                                  "and sub_gruppa = :g and sub_territoriy = :t "
                                                                                  "and sub_nom_ustan = :u and dic_podrazd_id = :s"),
                                                        p))
                ofSubdivision << r[0].toInt();
            QCOMPARE(shownIds(reg),
                     QSet<int>(ofSubdivision.begin(), ofSubdivision.end()));
            // a period of no schedule lists none; unticked, the filter panel applies no more
            apptest::Find<QDateEdit>(reg, QStringLiteral("FromDate"))->setDate(QDate(2001, 1, 1));
            apptest::Find<QDateEdit>(reg, QStringLiteral("TillDate"))->setDate(QDate(2001, 12, 31));
            QVERIFY(reg->ScheduleIds().isEmpty());
            reg->FilterPanelAction()->trigger();
            reg->Filter();
            QCOMPARE(shownIds(reg), QSet<int>(all.begin(), all.end()));
            reg->ToolBarAction()->trigger();
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        const bool again = m_program->RunMenuCommand(QStringLiteral("actSchedule"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFSchedule*>(w);
            QVERIFY(reg);
            QVERIFY(!reg->ToolBarAction()->isChecked());
            QVERIFY(!reg->FilterPanelAction()->isChecked());
            reg->ToolBarAction()->trigger();
            reg->FilterPanelAction()->trigger();
        });
        QVERIFY2(again, qPrintable(m_program->LastFailure()));
    }

    // The import walked step by step as a user does: the file, the certificate whose worker is not
    // found (marked so) and its worker chosen by hand ("Вибрати працівника" and the worker picker),
    // back to the file and forward again with the choice kept, the options kept the same way, the
    // import as that worker's sick leave, the result printed ("Друк") and read back, and a second
    // run from the options that finds the record just written.
    void sickLeaveImportWithAWorkerChosenByHand() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("лікарняні.xml"));
        apptest::WriteUnknownPersonSickLeave(file);
        if (QTest::currentTestFailed())
            return;
        TWorkerKey chosen;
        m_program->ClearMessages();
        const bool opened = m_program->RunMenuCommand(QStringLiteral("acSickLeavesImport"), [&](QWidget* w) {
            auto* form = qobject_cast<TSickLeavesForm*>(w);
            QVERIFY(form);
            auto* next = apptest::Find<QPushButton>(form, QStringLiteral("NextButton"));
            auto* prev = apptest::Find<QPushButton>(form, QStringLiteral("PrevButton"));
            auto* fileEdit = apptest::Find<QLineEdit>(form, QStringLiteral("FileEdit"));
            QCOMPARE(form->Step(), TSickLeavesForm::StepSelect);
            QVERIFY(!prev->isVisible());
            // "Далі" waits for a file that is there
            QVERIFY(!next->isEnabled());
            fileEdit->setText(dir.filePath(QStringLiteral("немає.xml")));
            QVERIFY(!next->isEnabled());
            fileEdit->setText(file);
            QVERIFY(next->isEnabled());
            next->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepData);
            QVERIFY(form->Preview()->isVisible());
            QCOMPARE(form->Certificates().size(), 1);
            QCOMPARE(form->Certificates()[0].State, int(SickNoWorker));
            QCOMPARE(form->Preview()->item(0, 1)->text(), QStringLiteral("Невідома Мар'яна Петрівна"));
            form->Preview()->setCurrentCell(0, 1);
            QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QPushButton>(form, QStringLiteral("SelectWorkerButton"))->click(); },
                                            [&](QWidget* p) {
                                                auto* picker = qobject_cast<TWorkerSelectForm*>(p);
                                                QVERIFY(picker);
                                                QVERIFY(picker->Workers().recordCount() > 0);
                                                picker->Workers().first();
                                                QVERIFY(picker->SelectCurrent());
                                                chosen = picker->Worker;
                                            }));
            QVERIFY(chosen.Worker > 0);
            QCOMPARE(form->Certificates()[0].State, int(SickIdentified));
            // back to the file and forward again: the worker chosen by hand stays
            QVERIFY(prev->isVisible() && prev->isEnabled());
            prev->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepSelect);
            QCOMPARE(fileEdit->text(), file);
            next->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepData);
            QCOMPARE(form->Certificates().size(), 1);
            QCOMPARE(form->Certificates()[0].State, int(SickIdentified));
            QVERIFY(form->Certificates()[0].Worker && *form->Certificates()[0].Worker == chosen);
            // the options, kept over a step back and forth
            next->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepSettings);
            auto* byName = apptest::Find<QRadioButton>(form, QStringLiteral("rbSelectFio"));
            auto* updateNumber = apptest::Find<QCheckBox>(form, QStringLiteral("cbUpdateNumber"));
            QVERIFY(apptest::Find<QRadioButton>(form, QStringLiteral("rbSelectIdNumber"))->isChecked());
            QVERIFY(updateNumber->isChecked());
            byName->setChecked(true);
            updateNumber->setChecked(false);
            prev->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepData);
            next->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepSettings);
            QVERIFY(byName->isChecked());
            QVERIFY(!updateNumber->isChecked());
            // the import, and its result with "Закрити" in place of "Далі"
            next->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepFinish);
            QCOMPARE(next->text(), QStringLiteral("Закрити"));
            QVERIFY(form->ResultGrid()->isVisible());
            QCOMPARE(form->Log().size(), 1);
            QCOMPARE(form->Log()[0].Message, QStringLiteral("Запис додано"));
            // the result printed
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
            const QString last = output::lastStoredDocument();
            auto* print = apptest::Find<QPushButton>(form, QStringLiteral("PrintButton"));
            QVERIFY(print->isVisible() && print->isEnabled());
            print->click();
            QVERIFY(output::lastStoredDocument() != last);
            const test::StoredSheet s = test::readOds(output::lastStoredDocument());
            QCOMPARE(s.text(3, 0), QStringLiteral("Опис"));
            QCOMPARE(s.text(0, 1), form->ResultGrid()->item(0, 0)->text());
            QCOMPARE(s.text(3, 1), QStringLiteral("Запис додано"));
            // back from the result lands on the options; a second run finds the record written
            prev->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepSettings);
            next->click();
            QCOMPARE(form->Step(), TSickLeavesForm::StepFinish);
            QCOMPARE(form->Log().size(), 2);
            QCOMPARE(form->Log()[1].Message, QStringLiteral("Відповідний запис вже внесено"));
            QCOMPARE(form->ResultGrid()->rowCount(), 2);
            next->click();
            QVERIFY(!form->isVisible());
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        const QVariantMap key{{QStringLiteral("r"), chosen.Institution.Region}, {QStringLiteral("g"), chosen.Institution.Group},
                              {QStringLiteral("t"), chosen.Institution.Territory}, {QStringLiteral("u"), chosen.Institution.Institution},
                              {QStringLiteral("w"), chosen.Worker}, {QStringLiteral("d"), QDate(2031, 3, 3)}};
        const QString where = QStringLiteral(" from reg_kadr_neprac where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                             "and nom_ustan = :u and reg_kadr_pd_id = :w and neprac_date_from = :d");
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*)") + where + QStringLiteral(" and dic_vidsutnist_id = 6 "
                                                                                                        "and docnumber = 'ЕЛН-7731'"),
                                 key)
                     .toInt(),
                 1);
        apptest::Exec(database(), QStringLiteral("delete") + where, key);
    }

    // Esc closes the P-5 window as it closes the other windows, whatever control has the focus:
    // a field of the conditions, a list, a spin box, a button, the sheet's grid after "Сформувати";
    // an open drop-down list is closed first and the window stays.
    void timeSheetClosesByEscape_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("built");
        QTest::newRow("institution name") << QStringLiteral("InstitutionName") << false;
        QTest::newRow("document number") << QStringLiteral("DocumentNumber") << false;
        QTest::newRow("period start") << QStringLiteral("FromDate") << false;
        QTest::newRow("working day hours") << QStringLiteral("FullHours") << false;
        QTest::newRow("legend list") << QStringLiteral("PrintLegendBox") << false;
        QTest::newRow("build button") << QStringLiteral("BuildButton") << false;
        QTest::newRow("sheet grid") << QStringLiteral("SheetGrid") << true;
        QTest::newRow("column width") << QStringLiteral("ColumnWidth") << true;
    }
    void timeSheetClosesByEscape() {
        QFETCH(QString, focus);
        QFETCH(bool, built);
        m_program->ClearMessages();
        bool closed = false;
        const bool opened = m_program->RunMenuCommand(QStringLiteral("actFormP5"), [&](QWidget* w) {
            auto* p5 = qobject_cast<TfP5Tuning*>(w);
            QVERIFY(p5);
            QVERIFY(QTest::qWaitForWindowActive(p5));
            if (built) {
                const TInstitutionKey k{m_sub[0].toInt(), m_sub[1].toInt(), m_sub[2].toInt(), m_sub[3].toInt()};
                pickP5Institution(p5, k);
                tickP5Subdivisions(p5, {}, m_sub[4].toInt());
                apptest::Find<QPushButton>(p5, QStringLiteral("BuildButton"))->click();
                QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
                QVERIFY(!p5->Sheet().Rows.isEmpty());
            }
            QWidget* target = apptest::Find<QWidget>(p5, focus);
            QVERIFY(target->isVisible());
            target->setFocus(Qt::OtherFocusReason);
            QTRY_COMPARE(p5->focusWidget(), target->focusProxy() ? target->focusProxy() : target);
            if (auto* box = qobject_cast<QComboBox*>(target)) {
                // the first Esc closes the open list only
                box->showPopup();
                QTRY_VERIFY(box->view()->isVisible());
                QTest::keyClick(box->view(), Qt::Key_Escape);
                QTRY_VERIFY(!box->view()->isVisible());
                QVERIFY(p5->isVisible());
            }
            apptest::PressKey(p5, Qt::Key_Escape);
            QTRY_VERIFY(!p5->isVisible());
            closed = true;
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        QVERIFY(closed);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }

    // The P-5 window opens on the subdivision of the last sheet, with the settings the user left:
    // the day-off caption and colour, the working day and the shortened one, the shortened day
    // before holidays, the legend and the column width.
    void timeSheetKeepsTheSubdivision() {
        struct Settings {
            QString caption;
            int colour, trim, legend, width, fullH, fullM, trimH, trimM;
        };
        auto settingsOf = [](QWidget* w) {
            return Settings{apptest::Find<QLineEdit>(w, QStringLiteral("DayOffCaption"))->text(),
                            apptest::Find<QComboBox>(w, QStringLiteral("DayOffColorBox"))->currentIndex(),
                            apptest::Find<QComboBox>(w, QStringLiteral("TrimBeforeHolidayBox"))->currentIndex(),
                            apptest::Find<QComboBox>(w, QStringLiteral("PrintLegendBox"))->currentIndex(),
                            apptest::Find<QSpinBox>(w, QStringLiteral("ColumnWidth"))->value(),
                            apptest::Find<QSpinBox>(w, QStringLiteral("FullHours"))->value(),
                            apptest::Find<QSpinBox>(w, QStringLiteral("FullMinutes"))->value(),
                            apptest::Find<QSpinBox>(w, QStringLiteral("TrimHours"))->value(),
                            apptest::Find<QSpinBox>(w, QStringLiteral("TrimMinutes"))->value()};
        };
        auto set = [](QWidget* w, const Settings& v) {
            apptest::Find<QLineEdit>(w, QStringLiteral("DayOffCaption"))->setText(v.caption);
            apptest::Find<QComboBox>(w, QStringLiteral("DayOffColorBox"))->setCurrentIndex(v.colour);
            apptest::Find<QComboBox>(w, QStringLiteral("TrimBeforeHolidayBox"))->setCurrentIndex(v.trim);
            apptest::Find<QComboBox>(w, QStringLiteral("PrintLegendBox"))->setCurrentIndex(v.legend);
            apptest::Find<QSpinBox>(w, QStringLiteral("ColumnWidth"))->setValue(v.width);
            apptest::Find<QSpinBox>(w, QStringLiteral("FullHours"))->setValue(v.fullH);
            apptest::Find<QSpinBox>(w, QStringLiteral("FullMinutes"))->setValue(v.fullM);
            apptest::Find<QSpinBox>(w, QStringLiteral("TrimHours"))->setValue(v.trimH);
            apptest::Find<QSpinBox>(w, QStringLiteral("TrimMinutes"))->setValue(v.trimM);
        };
        auto same = [](const Settings& a, const Settings& b) {
            QCOMPARE(a.caption, b.caption);
            QCOMPARE(a.colour, b.colour);
            QCOMPARE(a.trim, b.trim);
            QCOMPARE(a.legend, b.legend);
            QCOMPARE(a.width, b.width);
            QCOMPARE(a.fullH, b.fullH);
            QCOMPARE(a.fullM, b.fullM);
            QCOMPARE(a.trimH, b.trimH);
            QCOMPARE(a.trimM, b.trimM);
        };
        const Settings changed{QStringLiteral("ВД"), 1, 1, 1, 31, 7, 30, 6, 45};
        Settings before;
        QString chosen;
        bool opened = m_program->RunMenuCommand(QStringLiteral("actFormP5"), [&](QWidget* w) {
            auto* p5 = qobject_cast<TfP5Tuning*>(w);
            QVERIFY(p5);
            const TInstitutionKey k = p5->Institution();
            const auto subs = apptest::Rows(database(), QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where dic_oblast_id = :r "
                                                                       "and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                                                       "order by prioritet"),
                                            apptest::InstitutionKeyParams(k));
            QVERIFY(subs.size() > 2);
            tickP5Subdivisions(p5, {}, subs[2][0].toInt());
            chosen = subs[2][1].toString().trimmed();
            QCOMPARE(apptest::Find<QLineEdit>(p5, QStringLiteral("SubdivisionNames"))->text(), chosen);
            before = settingsOf(w);
            set(w, changed);
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        opened = m_program->RunMenuCommand(QStringLiteral("actFormP5"), [&](QWidget* w) {
            auto* p5 = qobject_cast<TfP5Tuning*>(w);
            QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("SubdivisionNames"))->text(), chosen);
            same(settingsOf(w), changed);
            // the next sheets of this run as the window first opened
            set(w, before);
            p5->ClearSubdivisions();
            QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("SubdivisionNames"))->text(), QString());
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
    }

    // A vacation with days left (marked "використано частково" by the vacation editor) covers its
    // days in the month's schedule formed by "Сформувати" and in the P-5 sheet like any other:
    // every day of it in the month (a month without holidays: working days and days off alike).
    void vacationWithDaysLeftShown() {
        const auto found = apptest::Rows(database(), QStringLiteral(
            "select first 1 v.vidp_date_from, v.vidp_date_to, sd.nazva, ru.povna_nazva, v.dic_oblast_id, v.gruppa,"
            " v.territoriy, v.nom_ustan, v.reg_kadr_pd_id, r.reg_kadr_rabota_id, sd.dic_podrazd_id from reg_kadr_vidp v"
            " join reg_kadr_rabota r on r.dic_oblast_id = v.dic_oblast_id and r.gruppa = v.gruppa and r.territoriy = v.territoriy"
            " and r.nom_ustan = v.nom_ustan and r.reg_kadr_pd_id = v.reg_kadr_pd_id and r.reg_kadr_rabota_id = v.reg_kadr_rabota_id"
            " join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa"
            " and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
            " join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa"
            " and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id"
            " join reg_ustan ru on ru.dic_oblast_id = sd.dic_oblast_id and ru.gruppa = sd.gruppa"
            " and ru.territoriy = sd.territoriy and ru.nom_ustan = sd.nom_ustan"
            " join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa"
            " and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id"
            " where v.vikoristav = 'використано частково' and v.dic_vidpustka_vid_id not in (51, 74)"
            " and r.stan_zapisi <> '2' and r.dic_tip_sumis_id < 3 and p.dic_stan_zapisi_id in (0, 1, 4, 6, 8)"
            " and sd.prioritet not like '%.%' and extract(month from v.vidp_date_from) in (2, 9, 11)"
            " and not exists (select 1 from dic_svyata h where extract(month from h.svyata_date) = extract(month from v.vidp_date_from))"
            " and not exists (select 1 from reg_schedule rs where rs.dic_oblast_id = sd.dic_oblast_id and rs.gruppa = sd.gruppa"
            " and rs.territoriy = sd.territoriy and rs.nom_ustan = sd.nom_ustan"
            " and rs.report_year = extract(year from v.vidp_date_from) and rs.report_month = extract(month from v.vidp_date_from))"
            " order by v.vidp_date_from, v.reg_kadr_pd_id"));
        QCOMPARE(found.size(), 1);
        const QDate from = found[0][0].toDate(), till = found[0][1].toDate();
        const QDate first(from.year(), from.month(), 1), last = first.addMonths(1).addDays(-1);
        const TPostKey post{{{found[0][4].toInt(), found[0][5].toInt(), found[0][6].toInt(), found[0][7].toInt()}, found[0][8].toInt()},
                            found[0][9].toInt()};
        // the days of the month it covers, counted here
        QList<int> covered;
        for (QDate d = from; d <= std::min(till, last); d = d.addDays(1))
            covered << d.day();
        QVERIFY(!covered.isEmpty());

        // the month's schedule of the post's subdivision, formed (not stored)
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.text.startsWith(QStringLiteral("Ви не зберегли зміни")) ? int(mrNo) : int(mrYes);
        });
        const auto answers = qScopeGuard([this] { m_program->SetAnswerer({}); });
        bool formed = m_program->RunMenuCommand(QStringLiteral("actSchedule"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFSchedule*>(w);
            QVERIFY(reg);
            chooseInstitution(reg, found[0][3].toString());
            QVERIFY(apptest::WithNextWindow([&] { actionOf(reg, QStringLiteral("Новий"))->trigger(); }, [&](QWidget* dw) {
                auto* details = qobject_cast<TFScheduleDetails*>(dw);
                QVERIFY(details);
                apptest::Find<QComboBox>(details, QStringLiteral("MonthBox"))->setCurrentIndex(from.month() - 1);
                apptest::Find<QSpinBox>(details, QStringLiteral("YearBox"))->setValue(from.year());
                auto* sub = apptest::Find<QComboBox>(details, QStringLiteral("SubdivisionBox"));
                sub->setCurrentIndex(sub->findText(found[0][2].toString()));
                QVERIFY(sub->currentIndex() > 0);
                apptest::Find<QPushButton>(details, QStringLiteral("FormButton"))->click();
                QVERIFY(details->Month());
                const TSchedulePost* p = nullptr;
                for (const auto& each : details->Month()->Posts)
                    if (each.Post == post)
                        p = &each;
                QVERIFY(p);
                QList<int> marked;
                for (int d = 1; d <= last.day(); ++d)
                    if (p->Days[size_t(d)].IsMark(MarkVacation))
                        marked << d;
                for (int d : covered)
                    QVERIFY2(marked.contains(d), qPrintable(QStringLiteral("day %1 of %2").arg(d).arg(from.toString(Qt::ISODate))));
            }));
        });
        QVERIFY2(formed, qPrintable(m_program->LastFailure()));

        // the P-5 sheet of that month and subdivision
        const bool built = m_program->RunMenuCommand(QStringLiteral("actFormP5"), [&](QWidget* w) {
            auto* p5 = qobject_cast<TfP5Tuning*>(w);
            QVERIFY(p5);
            pickP5Institution(p5, post.Worker.Institution);
            tickP5Subdivisions(p5, {}, found[0][10].toInt());
            apptest::Find<QDateEdit>(p5, QStringLiteral("FromDate"))->setDate(first);
            apptest::Find<QDateEdit>(p5, QStringLiteral("TillDate"))->setDate(last);
            QVERIFY(p5->BuildSheet());
            const TSheetRow* row = nullptr;
            for (const auto& r : p5->Sheet().Rows)
                if (!r.IsHeader && r.Post == post)
                    row = &r;
            QVERIFY(row);
            for (int d : covered)
                QVERIFY2(row->Day[size_t(d)].Kind == TSheetDayKind::Absence,
                         qPrintable(QStringLiteral("day %1: %2").arg(d).arg(row->DayText(d, QStringLiteral("ВХ")))));
        });
        QVERIFY2(built, qPrintable(m_program->LastFailure()));
    }

    // The conditions of P-5 and of the month's schedule: the period's end follows a start moved to
    // another month (the last day of that month) and its start an end moved (the 1st); "Статус
    // працівника" chosen in the status dialog lists the workers of those statuses alone; "Ширина
    // колонок" sets the day columns' width; the schedule's "Дата формування" is stored with it
    // and its "Статус працівника" forms it for the workers of those statuses alone.
    void sheetAndScheduleConditions() {
        const auto mainIds = apptest::Rows(database(), QStringLiteral(
            "select dic_stan_zapisi_id from dic_stan_zapisi where nazva3 = 'основні працівники'"));
        QVERIFY(!mainIds.isEmpty());
        QSet<int> main;
        for (const auto& r : mainIds)
            main.insert(r[0].toInt());
        const auto chooseMain = [](QWidget* window) {
            QVERIFY(apptest::WithNextWindow(
                [window] { QTest::mouseClick(apptest::Find<QToolButton>(window, QStringLiteral("StatusPick")), Qt::LeftButton); },
                [](QWidget* w) {
                    auto* dialog = qobject_cast<TFormSelectViewStatus*>(w);
                    QVERIFY(dialog);
                    dialog->SetStatus(QStringLiteral("основні працівники"));
                    dialog->accept();
                }));
            QCOMPARE(apptest::Find<QLineEdit>(window, QStringLiteral("StatusEdit"))->text(), QStringLiteral("основні працівники"));
        };
        const TInstitutionKey key{m_sub[0].toInt(), m_sub[1].toInt(), m_sub[2].toInt(), m_sub[3].toInt()};
        bool opened = m_program->RunMenuCommand(QStringLiteral("actFormP5"), [&](QWidget* w) {
            auto* p5 = qobject_cast<TfP5Tuning*>(w);
            QVERIFY(p5);
            auto* from = apptest::Find<QDateEdit>(p5, QStringLiteral("FromDate"));
            auto* till = apptest::Find<QDateEdit>(p5, QStringLiteral("TillDate"));
            from->setDate(QDate(2024, 2, 1));
            QCOMPARE(till->date(), QDate(2024, 2, 29)); // a leap year's February
            till->setDate(QDate(2024, 4, 30));
            QCOMPARE(from->date(), QDate(2024, 4, 1));
            QVERIFY(apptest::Find<QDateEdit>(p5, QStringLiteral("ReportDate"))->date().isValid());
            QVERIFY(apptest::Find<QLineEdit>(p5, QStringLiteral("StatusEdit"))->text().startsWith(QStringLiteral("основні працівники, ")));
            pickP5Institution(p5, key);
            tickP5Subdivisions(p5, {}, m_sub[4].toInt());
            chooseMain(p5);
            QVERIFY(p5->BuildSheet());
            int workers = 0;
            for (const auto& r : p5->Sheet().Rows) {
                if (r.IsHeader)
                    continue;
                ++workers;
                QVERIFY2(main.contains(r.WorkerStatus), qPrintable(r.Name));
            }
            QVERIFY(workers > 0);
            apptest::Find<QSpinBox>(p5, QStringLiteral("ColumnWidth"))->setValue(40);
            QCOMPARE(p5->Grid()->columnWidth(6), 40);
            QCOMPARE(p5->Grid()->columnWidth(35), 40); // the 30th of April
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));

        // the month's schedule: drawn up on 28.03.2024, for the main workers alone, stored and removed
        int stored = 0;
        opened = newAprilSchedule(m_sub[6].toString(), [&](TFScheduleDetails* details) {
            apptest::Find<QDateEdit>(details, QStringLiteral("RepDateEdit"))->setDate(QDate(2024, 3, 28));
            chooseMain(details);
            auto* sub = apptest::Find<QComboBox>(details, QStringLiteral("SubdivisionBox"));
            sub->setCurrentIndex(sub->findText(m_sub[5].toString()));
            apptest::Find<QPushButton>(details, QStringLiteral("FormButton"))->click();
            QVERIFY(details->Month());
            QVERIFY(!details->Month()->Posts.isEmpty());
            for (const auto& p : details->Month()->Posts)
                QVERIFY2(main.contains(p.WorkerStatus), qPrintable(p.Name));
            actionOf(details, QStringLiteral("Зберегти"))->trigger();
            QVERIFY(!details->Month()->NeedSave());
            stored = details->Header().Id;
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
        QVERIFY(stored > 0);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select repdate from reg_schedule where reg_schedule_id = :id"),
                                 {{QStringLiteral("id"), stored}})
                     .toDate(),
                 QDate(2024, 3, 28));
        apptest::Exec(database(), QStringLiteral("delete from reg_schedule_details where reg_schedule_id = :id"),
                      {{QStringLiteral("id"), stored}});
        apptest::Exec(database(), QStringLiteral("delete from reg_schedule where reg_schedule_id = :id"), {{QStringLiteral("id"), stored}});
    }

    // The P-5 conditions: the institution picked in the institution register shows the names of
    // its region, group, territory and its own; several subdivisions ticked in the subdivision
    // register give a sheet of those subdivisions' workers alone, each under its heading;
    // another institution lets the subdivisions, the signatories and the sheet go; "Скинути"
    // clears the institution and disables the subdivision picker.
    void timeSheetPickers() {
        // the first institution of three subdivisions or more, its two with the most workers on posts
        TInstitutionKey key;
        QVERIFY(apptest::InstitutionOf(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from dic_podrazd group by 1, 2, 3, 4"
            " having count(*) >= 3 order by 1, 2, 3, 4"), key));
        const auto subs = apptest::Rows(database(), QStringLiteral(
            "select first 3 sd.dic_oblast_id, sd.gruppa, sd.territoriy, sd.nom_ustan, sd.dic_podrazd_id, sd.nazva,"
            " (select count(*) from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id"
            " and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan"
            " and s.reg_shtat_id = r.reg_shtat_id where r.dic_tip_sumis_id < 3 and r.stan_zapisi <> '2'"
            " and s.dic_oblast_id = sd.dic_oblast_id and s.gruppa = sd.gruppa"
            " and s.territoriy = sd.territoriy and s.nom_ustan = sd.nom_ustan and s.dic_podrazd_id = sd.dic_podrazd_id) workers"
            " from dic_podrazd sd where sd.dic_oblast_id = :r and sd.gruppa = :g and sd.territoriy = :t and sd.nom_ustan = :u"
            " order by 7 desc, sd.dic_podrazd_id"),
            apptest::InstitutionKeyParams(key));
        QCOMPARE(subs.size(), 3);
        QVERIFY(subs[1][6].toInt() > 0);
        const auto names = apptest::Rows(database(), QStringLiteral(
            "select o.nazva, g.nazva, t.nazva, u.povna_nazva from reg_ustan u"
            " join dic_oblast o on o.dic_oblast_id = u.dic_oblast_id"
            " join dic_gruppa g on g.dic_oblast_id = u.dic_oblast_id and g.dic_gruppa_id = u.gruppa"
            " join dic_territoriy t on t.dic_oblast_id = u.dic_oblast_id and t.dic_gruppa_id = u.gruppa"
            " and t.dic_territoriy_id = u.territoriy"
            " where u.dic_oblast_id = :r and u.gruppa = :g and u.territoriy = :t and u.nom_ustan = :u"),
            apptest::InstitutionKeyParams(key));
        QCOMPARE(names.size(), 1);
        const auto other = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan where not (dic_oblast_id = :r and gruppa = :g"
            " and territoriy = :t and nom_ustan = :u) order by dic_oblast_id, gruppa, territoriy, nom_ustan"),
            apptest::InstitutionKeyParams(key));
        QCOMPARE(other.size(), 1);
        const bool opened = m_program->RunMenuCommand(QStringLiteral("actFormP5"), [&](QWidget* w) {
            auto* p5 = qobject_cast<TfP5Tuning*>(w);
            QVERIFY(p5);
            pickP5Institution(p5, key);
            const char* fields[4] = {"RegionName", "GroupName", "TerritoryName", "InstitutionName"};
            for (int i = 0; i < 4; ++i) {
                auto* e = apptest::Find<QLineEdit>(p5, QLatin1String(fields[i]));
                QVERIFY(e->isReadOnly());
                QCOMPARE(e->text(), names[0][i].toString().trimmed());
            }
            QVERIFY(apptest::Find<QToolButton>(p5, QStringLiteral("SubdivisionPick"))->isEnabled());
            // two subdivisions ticked: the sheet holds their workers, under their two headings
            tickP5Subdivisions(p5, {subs[0][4].toInt(), subs[1][4].toInt()});
            QCOMPARE(p5->Subdivisions().size(), 2);
            const QString shown = apptest::Find<QLineEdit>(p5, QStringLiteral("SubdivisionNames"))->text();
            QVERIFY2(shown.contains(subs[0][5].toString().trimmed()) && shown.contains(subs[1][5].toString().trimmed()) &&
                         !shown.contains(subs[2][5].toString().trimmed()),
                     qPrintable(shown));
            QVERIFY(p5->BuildSheet());
            int headers = 0, workers = 0;
            for (const auto& r : p5->Sheet().Rows) {
                if (r.IsHeader) {
                    ++headers;
                    QVERIFY2(r.Name.trimmed() == subs[0][5].toString().trimmed() || r.Name.trimmed() == subs[1][5].toString().trimmed(),
                             qPrintable(r.Name));
                } else {
                    ++workers;
                }
            }
            QVERIFY(workers > 0);
            QCOMPARE(headers, 2);
            QVERIFY(p5->Grid()->rowCount() > 0);
            // another institution: the subdivisions, the signatories and the sheet let go
            p5->SignerName(0)->setText(QStringLiteral("Мар'яна Кам'янська"));
            const TInstitutionKey second{other[0][0].toInt(), other[0][1].toInt(), other[0][2].toInt(), other[0][3].toInt()};
            pickP5Institution(p5, second);
            QVERIFY(p5->Subdivisions().isEmpty());
            QCOMPARE(apptest::Find<QLineEdit>(p5, QStringLiteral("SubdivisionNames"))->text(), QString());
            QCOMPARE(p5->SignerName(0)->text(), QString());
            QVERIFY(p5->Sheet().Rows.isEmpty());
            QCOMPARE(p5->Grid()->rowCount(), 0);
            // "Скинути": no institution, no subdivision picker, and the sheet refused
            apptest::Find<QToolButton>(p5, QStringLiteral("InstitutionClear"))->click();
            QCOMPARE(p5->Institution(), (TInstitutionKey{-1, -1, -1, -1}));
            for (const char* f : fields)
                QCOMPARE(apptest::Find<QLineEdit>(p5, QLatin1String(f))->text(), QString());
            QVERIFY(!apptest::Find<QToolButton>(p5, QStringLiteral("SubdivisionPick"))->isEnabled());
            m_program->ClearMessages();
            QVERIFY(!p5->BuildSheet());
            QVERIFY(m_program->Errors().join('\n').contains(QStringLiteral("Потрібно вибрати медичний заклад")));
            m_program->ClearMessages();
        });
        QVERIFY2(opened, qPrintable(m_program->LastFailure()));
    }
};

VC_TEST_MAIN(TstSchedulesE2E)
#include "tst_schedules_e2e.moc"
