#pragma once
// What the end-to-end tests of a worker's vacations share: the worker condition of their
// statements, the worker's card opened through the personnel windows with the vacations window
// of its "Відпустки" page, the days of a vacation typed in its editor, and the messages shown
// since a mark.
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/widgets/DateEdit.h"
#include "vacations/ui/VacationForm.h"
#include "vacations/ui/VacationsForm.h"

#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace vc::apptest {

// The worker's rows of a personnel table: the institution as :r, :g, :t, :u and the worker as :w
// (WorkerKeyParams).
inline const QString& WorkerWhere() {
    static const QString where =
        QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");
    return where;
}

inline db::Database& VacationsDatabase() { return requireVellData().pFIBDatabase(); }

// The worker's vacation records.
inline int VacationCount(const TWorkerKey& worker, const QString& extra = QString()) {
    return Scalar(VacationsDatabase(), QStringLiteral("select count(*) from reg_kadr_vidp") + WorkerWhere() + extra,
                  WorkerKeyParams(worker))
        .toInt();
}

// Opens the worker's card as the personnel windows do and runs `inPage` on the vacations window
// docked in its "Відпустки" page; the card is closed afterwards. False when no card opened.
inline bool WithVacationsPage(const TWorkerKey& worker, const std::function<void(vacations::TVacationsForm*)>& inPage) {
    return WithNextWindow([worker] { personnel::openCard(worker); }, [&](QWidget* w) {
        auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(w);
        QVERIFY(card);
        QWidget* page = card->Page(QStringLiteral("REG_KADR_VIDP"));
        QVERIFY(page);
        card->PageControl1()->setCurrentWidget(page);
        auto* form = page->findChild<vacations::TVacationsForm*>();
        QVERIFY(form);
        inPage(form);
    });
}

// The vacation editor given `days` days from `from`, recounted as the editor does on typing.
inline void PlanVacation(vacations::TVacationForm* ed, int days, const QDate& from) {
    ed->DurationUseEdit()->setValue(days);
    ed->VacationFromEdit()->setDate(from);
    ed->Recalculate();
}

// The texts of the message boxes the program showed from the `from`-th on.
inline QStringList MessagesSince(const TTestProgram& program, int from) {
    QStringList out;
    const auto& all = program.Messages();
    for (int i = from; i < all.size(); ++i)
        out << all[i].text;
    return out;
}

} // namespace vc::apptest
