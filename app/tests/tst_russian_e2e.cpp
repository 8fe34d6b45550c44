// The program with the Russian interface (the language its settings window offers with
// "allow.ini"): the personnel register shows the workers' sex the Russian way ("жен.", "муж."),
// not the Ukrainian abbreviations the list's statement makes; its status and staff-kind lists
// show the dictionaries' names in Russian and still filter by them; the personal card shows the
// kind of education and of attestation the database keeps in Ukrainian in Russian.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/SickLeaveFile.h"
#include "core/settings/Settings.h"
#include "core/ui/GridRoutines.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "shell/startup/Appearance.h"
#include "shell/pickers/WorkerSelect.h"
#include "vacations/schedules/ui/SheetWindows.h"
#include "core/db/DataSet.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QMenuBar>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>

using namespace vc;

class TstRussianE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    // The first worker (by key) of the card table reg_kadr_pd k that `condition` takes; false when none.
    bool firstWorkerWhere(const QString& condition, TWorkerKey& key) const
    {
        return apptest::WorkerOf(m_program->Program().DataModule().pFIBDatabase(),
                                 QStringLiteral("select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, "
                                                "k.reg_kadr_pd_id from reg_kadr_pd k where ") +
                                     condition + QStringLiteral(" order by 1, 2, 3, 4, 5"),
                                 key);
    }

    // The worker's card from the personnel register of the main menu (every worker listed, the
    // worker's row current, "Изменить"): `inCard` runs while it is shown.
    void withCard(const TWorkerKey& key, const std::function<void(personnel::TFormReg_Kadr_PDEd*)>& inCard)
    {
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
                     auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(w);
                     QVERIFY(reg);
                     reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0);
                     reg->KadrFilter();
                     QVERIFY(reg->LocateWorker(key));
                     QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* c) {
                         auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(c);
                         QVERIFY(card);
                         inCard(card);
                     }));
                 }),
                 qPrintable(m_program->LastFailure()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartProgram(20));
        // as the settings window switches the language
        TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 1);
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("ru")));
    }
    void cleanupTestCase()
    {
        TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 0);
        InstallInterfaceLanguage(QStringLiteral("uk"));
        m_program.reset();
        m_home.reset();
    }

    void registerShowsSexInRussian()
    {
        QSet<QString> shown;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
                     QVERIFY(qobject_cast<personnel::TFormReg_Kadr_PD*>(w));
                     for (QTableView* grid : w->findChildren<QTableView*>()) {
                         const int column = FindColumnByField(grid, QStringLiteral("SEX1"));
                         if (column < 0 || !grid->model())
                             continue;
                         QTRY_VERIFY(grid->model()->rowCount() > 0);
                         for (int r = 0; r < grid->model()->rowCount(); ++r)
                             shown.insert(grid->model()->index(r, column).data().toString().trimmed());
                     }
                 }),
                 qPrintable(m_program->LastFailure()));
        shown.remove(QString());
        QVERIFY2(!shown.isEmpty(), "the register shows the column \"Пол\"");
        QVERIFY2(shown.contains(QStringLiteral("жен.")) || shown.contains(QStringLiteral("муж.")),
                 qPrintable(QStringList(shown.values()).join(u' ')));
        QVERIFY2(!shown.contains(QStringLiteral("жін.")) && !shown.contains(QStringLiteral("чол.")),
                 qPrintable(QStringList(shown.values()).join(u' ')));
    }

    // The lists of the statuses and of the kinds of medical staff: Russian names, the register
    // opening on the main workers, and the Russian text read back as the filter it names (the
    // main workers fewer than all, the dismissed among them).
    void registerStatusListsInRussian()
    {
        QString status, firstStatus, firstKind;
        int mainWorkers = -1, everyone = -1;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
                     auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(w);
                     QVERIFY(reg);
                     auto* statuses = reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
                     auto* kinds = reg->findChild<QComboBox*>(QStringLiteral("ComboBox13"));
                     QVERIFY(statuses && kinds);
                     status = statuses->currentText();
                     firstStatus = statuses->itemText(0);
                     firstKind = kinds->itemText(0);
                     QTableView* grid = nullptr;
                     for (QTableView* g : reg->findChildren<QTableView*>())
                         if (g->isVisible() && FindColumnByField(g, QStringLiteral("SEX1")) >= 0)
                             grid = g;
                     QVERIFY(grid);
                     reg->KadrFilter();
                     mainWorkers = grid->model()->rowCount();
                     statuses->setCurrentIndex(0);
                     reg->KadrFilter();
                     everyone = grid->model()->rowCount();
                 }),
                 qPrintable(m_program->LastFailure()));
        QCOMPARE(status, QStringLiteral("основные работники"));
        QCOMPARE(firstStatus, QStringLiteral("все кадры"));
        QCOMPARE(firstKind, QStringLiteral("все"));
        QVERIFY(mainWorkers > 0);
        QVERIFY2(mainWorkers < everyone, qPrintable(QStringLiteral("%1 of %2").arg(mainWorkers).arg(everyone)));
    }

    // The worker picker as the sick-leave import opens it for a certificate whose worker is not
    // found ("Выбрать работника"): its lists show the Russian names, the default choice of
    // statuses included, and the list still filters by them (only workers of those statuses).
    void workerPickerListsInRussian()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("лікарняні.xml"));
        apptest::WriteUnknownPersonSickLeave(file);
        if (QTest::currentTestFailed())
            return;
        QString status;
        QStringList kinds, sexes, ukrainian;
        QSet<int> listedStatuses;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acSickLeavesImport"), [&](QWidget* w) {
                     auto* form = qobject_cast<schedules::TSickLeavesForm*>(w);
                     QVERIFY(form);
                     w->findChild<QLineEdit*>(QStringLiteral("FileEdit"))->setText(file);
                     w->findChild<QPushButton*>(QStringLiteral("NextButton"))->click();
                     QTableWidget* preview = form->Preview();
                     QCOMPARE(preview->rowCount(), 1);
                     preview->setCurrentCell(0, 1);
                     QVERIFY(apptest::WithNextWindow(
                         [&] { w->findChild<QPushButton*>(QStringLiteral("SelectWorkerButton"))->click(); },
                         [&](QWidget* p) {
                             auto* picker = qobject_cast<TWorkerSelectForm*>(p);
                             QVERIFY(picker);
                             status = picker->findChild<QComboBox*>(QStringLiteral("StatusBox"))->currentText();
                             auto* types = picker->findChild<QComboBox*>(QStringLiteral("TypeBox"));
                             for (int i = 0; i < types->count(); ++i)
                                 kinds << types->itemText(i);
                             auto* sex = picker->findChild<QComboBox*>(QStringLiteral("SexBox"));
                             for (int i = 0; i < sex->count(); ++i)
                                 sexes << sex->itemText(i);
                             // no list of the picker but the subdivisions' names (data) speaks Ukrainian
                             static const QRegularExpression letters(QStringLiteral("[іїєґІЇЄҐ]"));
                             for (QComboBox* box : picker->findChildren<QComboBox*>())
                                 if (box->objectName() != u"SubdivisionBox")
                                     for (int i = 0; i < box->count(); ++i)
                                         if (box->itemText(i).contains(letters))
                                             ukrainian << box->objectName() + QLatin1Char(':') + box->itemText(i);
                             db::DataSet& workers = picker->Workers();
                             QVERIFY(workers.recordCount() > 0);
                             for (workers.first(); !workers.eof(); workers.next())
                                 listedStatuses.insert(workers.asInt(QStringLiteral("dic_stan_zapisi_id")));
                         }));
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY2(ukrainian.isEmpty(), qPrintable(ukrainian.join(u"; ")));
        QCOMPARE(status, QStringLiteral("основные работники, внешние совместители, врем. отсутствующие работники, "
                                        "работающие декретницы, кандидаты"));
        QCOMPARE(kinds, (QStringList{QStringLiteral("все"), QStringLiteral("врачи"), QStringLiteral("средний медперсонал"),
                                     QStringLiteral("младший медперсонал"), QStringLiteral("фармацевты"),
                                     QStringLiteral("фармацевты (среднее образование)"), QStringLiteral("другие")}));
        QCOMPARE(sexes, (QStringList{QString(), QStringLiteral("мужской"), QStringLiteral("женский")}));
        QVERIFY(!listedStatuses.isEmpty());
        QVERIFY2((listedStatuses - QSet<int>{0, 1, 4, 6, 8}).isEmpty(), "only the statuses of the default choice");
    }

    // The card's summary of a worker whose education is all medical and whose attestations are
    // all confirmations: "медицинское" and "подтверждена", not the stored Ukrainian words.
    void cardSummaryInRussian()
    {
        TWorkerKey key;
        if (!firstWorkerWhere(QStringLiteral(
            "k.reg_kadr_obraz_id is not null and k.reg_kadr_attest_id is not null "
            "and exists (select 1 from reg_kadr_obraz o where o.dic_oblast_id = k.dic_oblast_id and o.gruppa = k.gruppa "
            "and o.territoriy = k.territoriy and o.nom_ustan = k.nom_ustan and o.reg_kadr_pd_id = k.reg_kadr_pd_id) "
            "and not exists (select 1 from reg_kadr_obraz o where o.dic_oblast_id = k.dic_oblast_id and o.gruppa = k.gruppa "
            "and o.territoriy = k.territoriy and o.nom_ustan = k.nom_ustan and o.reg_kadr_pd_id = k.reg_kadr_pd_id "
            "and coalesce(o.med_not, '') <> 'медична') "
            "and exists (select 1 from reg_kadr_attest a where a.dic_oblast_id = k.dic_oblast_id and a.gruppa = k.gruppa "
            "and a.territoriy = k.territoriy and a.nom_ustan = k.nom_ustan and a.reg_kadr_pd_id = k.reg_kadr_pd_id) "
            "and not exists (select 1 from reg_kadr_attest a where a.dic_oblast_id = k.dic_oblast_id and a.gruppa = k.gruppa "
            "and a.territoriy = k.territoriy and a.nom_ustan = k.nom_ustan and a.reg_kadr_pd_id = k.reg_kadr_pd_id "
            "and coalesce(a.kategoriya_tip, '') <> 'підтверджена')"), key))
            QSKIP("the demo has no worker with medical education and confirmed attestations only");
        QString education, attestation;
        withCard(key, [&](personnel::TFormReg_Kadr_PDEd* c) {
            QTRY_VERIFY(!c->findChild<QLineEdit*>(QStringLiteral("OBRAZ_MED_NOT"))->text().isEmpty());
            education = c->findChild<QLineEdit*>(QStringLiteral("OBRAZ_MED_NOT"))->text();
            attestation = c->findChild<QLineEdit*>(QStringLiteral("ATTEST_KATEGORIYA_TIP"))->text();
        });
        QCOMPARE(education, QStringLiteral("медицинское"));
        QCOMPARE(attestation, QStringLiteral("подтверждена"));
    }

    // The card's inner pages in Russian: "Аттестация, квалифик." shows its menus, commands,
    // heading and column titles in Russian, and the kind of attestation the database keeps in
    // Ukrainian ("підтверджена") as "подтверждена".
    void cardPagesInRussian()
    {
        TWorkerKey key;
        if (!firstWorkerWhere(QStringLiteral(
            "exists (select 1 from reg_kadr_attest a where a.dic_oblast_id = k.dic_oblast_id and a.gruppa = k.gruppa "
            "and a.territoriy = k.territoriy and a.nom_ustan = k.nom_ustan and a.reg_kadr_pd_id = k.reg_kadr_pd_id "
            "and a.kategoriya_tip = 'підтверджена')"), key))
            QSKIP("the demo has no worker with a confirmed attestation");
        QStringList menus, commands, titles, kinds;
        QString heading;
        withCard(key, [&](personnel::TFormReg_Kadr_PDEd* card) {
            QTabWidget* pages = card->PageControl1();
            int at = -1;
            for (int i = 0; i < pages->count(); ++i)
                if (pages->tabText(i) == QStringLiteral("Аттестация, квалифик."))
                    at = i;
            QVERIFY2(at >= 0, "no page \"Аттестация, квалифик.\"");
            pages->setCurrentIndex(at);
            QWidget* page = pages->currentWidget();
            QTRY_VERIFY(!page->findChildren<QTableView*>().isEmpty());
            QMenuBar* bar = page->findChild<QMenuBar*>();
            QVERIFY(bar);
            for (QAction* a : bar->actions())
                menus << a->text();
            for (QToolBar* tools : page->findChildren<QToolBar*>())
                for (QAction* a : tools->actions())
                    if (!a->isSeparator() && a->isVisible())
                        commands << a->text();
            QStringList labels;
            for (QLabel* l : page->findChildren<QLabel*>())
                labels << l->text().trimmed(); // the panel headings stand indented
            heading = labels.contains(QStringLiteral("Аттестация")) ? QStringLiteral("Аттестация") : labels.join(u'|');
            // the attestations' list (the page also lists the courses)
            QTableView* grid = nullptr;
            for (QTableView* g : page->findChildren<QTableView*>())
                if (g->model() && FindColumnByField(g, QStringLiteral("KATEGORIYA_TIP")) >= 0)
                    grid = g;
            QVERIFY(grid);
            QTRY_VERIFY(grid->model()->rowCount() > 0); // the page reads its rows once shown
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                titles << grid->model()->headerData(c, Qt::Horizontal).toString();
            const int kind = FindColumnByField(grid, QStringLiteral("KATEGORIYA_TIP"));
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                kinds << grid->model()->index(r, kind).data().toString();
        });
        QCOMPARE(menus, (QStringList{QStringLiteral("Правка"), QStringLiteral("Документы"), QStringLiteral("Вид")}));
        for (const char* command : {"Новый", "Копия", "Изменить", "Удалить", "Фильтр", "Отменить фильтр", "Печать"})
            QVERIFY2(commands.contains(QString::fromUtf8(command)), qPrintable(commands.join(u'|')));
        QCOMPARE(heading, QStringLiteral("Аттестация"));
        for (const char* title : {"Категория", "Присв./Продл.", "Специальность", "Дата приказа", "Дата аттестации"})
            QVERIFY2(titles.contains(QString::fromUtf8(title)), qPrintable(titles.join(u'|')));
        QVERIFY2(kinds.contains(QStringLiteral("подтверждена")), qPrintable(kinds.join(u'|')));
        QVERIFY2(!kinds.contains(QStringLiteral("підтверджена")), qPrintable(kinds.join(u'|')));
    }
};

VC_TEST_MAIN(TstRussianE2E)
#include "tst_russian_e2e.moc"
