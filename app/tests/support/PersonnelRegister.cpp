#include "app/tests/support/PersonnelRegister.h"

#include "personnel/card/ui/CardEditor.h"
#include "personnel/posts/ui/PostsForm.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/workhistory/ui/ReportExperiencies.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace vc::apptest {

bool ShowWorkerInRegister(personnel::TFormReg_Kadr_PD* reg, const TWorkerKey& worker)
{
    const TInstitutionKey& i = worker.Institution;
    reg->ChooseInstitutions(i.Region, i.Group, i.Territory, i.Institution);
    reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
    reg->KadrFilter();
    return reg->LocateWorker(worker);
}

void WithPostsFromRegister(TTestProgram& program, const TWorkerKey& worker,
                           const std::function<void(personnel::TPostsForm*)>& whileOpen)
{
    bool ran = false;
    QVERIFY2(program.RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* window) {
        auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(window);
        QVERIFY(reg);
        QVERIFY(ShowWorkerInRegister(reg, worker));
        QAction* postsCommand = ReachCommand(reg, {QStringLiteral("Посади")});
        QVERIFY(postsCommand);
        QVERIFY(WithNextWindow([&] { postsCommand->trigger(); }, [&](QWidget* opened) {
            auto* form = qobject_cast<personnel::TPostsForm*>(opened);
            QVERIFY(form);
            ran = true;
            whileOpen(form);
        }));
    }), qPrintable(program.Errors().join(u'\n')));
    QVERIFY(ran);
}

bool WithCardFromRegister(TTestProgram& program, const TWorkerKey& worker,
                          const std::function<void(personnel::TFormReg_Kadr_PDEd*)>& inCard)
{
    bool shown = false;
    const bool ran = program.RunMenuPath({QStringLiteral("Реєстр"), QStringLiteral("Кадри")}, [&](QWidget* w) {
        auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(w);
        QVERIFY(reg);
        QVERIFY(ShowWorkerInRegister(reg, worker));
        QString why;
        QAction* change = ReachAction(reg, QStringLiteral("EditZ"), &why);
        QVERIFY2(change, qPrintable(why));
        shown = WithNextWindow([change] { change->trigger(); }, [&](QWidget* c) {
            auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(c);
            QVERIFY(card);
            inCard(card);
        });
    });
    if (!ran)
        qWarning("%s", qPrintable(program.LastFailure()));
    return ran && shown;
}

void WithWorkHistoryFromReport(TTestProgram& program, const std::function<bool(const TWorkerKey&)>& pick,
                               const char* listed,
                               const std::function<void(personnel::TFormWorkHistory*, const TWorkerKey&)>& inHistory)
{
    bool shown = false;
    QVERIFY(program.RunMenuCommand(QStringLiteral("ExperienciesReportAction"), [&](QWidget* window) {
        auto* w = qobject_cast<personnel::TReportExperienciesForm*>(window);
        QVERIFY(w);
        w->ExecuteButtonClick();
        int row = -1;
        for (int i = 0; i < int(w->model()->rows().size()) && row < 0; ++i)
            if (const auto& worker = w->model()->rows()[size_t(i)].worker; worker && pick(*worker))
                row = i;
        QVERIFY2(row >= 0, listed);
        const TWorkerKey worker = *w->model()->rows()[size_t(row)].worker;
        w->findChild<QTableView*>(QStringLiteral("ReportGrid"))->setCurrentIndex(w->model()->index(row, 1));
        QVERIFY(WithNextWindow([w] { w->findChild<QPushButton*>(QStringLiteral("WorkHistoryButton"))->click(); },
                               [&](QWidget* opened) {
                                   auto* history = qobject_cast<personnel::TFormWorkHistory*>(opened);
                                   QVERIFY(history);
                                   shown = true;
                                   inHistory(history, worker);
                               }));
    }));
    QVERIFY(shown);
}

} // namespace vc::apptest
