#include "personnel/cardtabs/ui/AbsenceTabForm.h"
#include "personnel/ui/PersonnelWindows.h"

#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "personnel/cardtabs/AbsenceRules.h"
#include "personnel/cardtabs/AbsenceTab.h"
#include "personnel/cardtabs/ErrandCertificate.h"
#include "office/export/SuiteChoice.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/TableEditForm.h"
#include "personnel/cardtabs/ui/CardPickers.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace vc::cardtabs {

namespace {
const QString kAbsenceId = QStringLiteral("REG_KADR_NEPRAC_ID");
} // namespace

TFormReg_Kadr_Neprac::TFormReg_Kadr_Neprac(QWidget* parent) : TCardTabForm(Reg_Kadr_Neprac(), parent) {
    auto* print = new QAction(tr("Друк посвідчення"), this);
    print->setObjectName(QStringLiteral("actPrintErrand"));
    connect(print, &QAction::triggered, this, [this] { Guarded([this] { PrintErrand(); }); });
    addAction(print);
    // the list window's menus are Правка, Документи, Вид
    if (auto* bar = findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1")))
        if (QAction* documents = bar->actions().value(1); documents && documents->menu())
            documents->menu()->addAction(print);
    if (auto* tools = findChild<QToolBar*>(QStringLiteral("ActionToolBar1")))
        tools->addAction(print);
    if (QLineEdit* box = ReasonBox()) {
        box->setMaxLength(4000);
        AddBoxPicker(box, QStringLiteral("+"), QStringLiteral("PickReasons"), [this] { PickReasons(); },
                     QStringLiteral("ResetReasons"));
    }
    const auto dateBox = [this](const char* name) {
        auto* e = new TDateEdit;
        e->setObjectName(QString::fromLatin1(name));
        connect(e, &TDateEdit::dateChanged, this, [this] { FilterControlChanged(); });
        return e;
    };
    m_firstFrom = dateBox("DateFirstFrom");
    m_firstTo = dateBox("DateFirstTo");
    m_lastFrom = dateBox("DateLastFrom");
    m_lastTo = dateBox("DateLastTo");
    AddFilterControl(new QLabel(tr("Відсутність \"з\": з")), m_firstFrom);
    AddFilterControl(new QLabel(tr("по")), m_firstTo);
    AddFilterControl(new QLabel(tr("Відсутність \"по\": з")), m_lastFrom);
    AddFilterControl(new QLabel(tr("по")), m_lastTo);
    m_days = new QLabel;
    m_days->setObjectName(QStringLiteral("LabelDaysTotal"));
    m_workDays = new QLabel;
    m_workDays->setObjectName(QStringLiteral("LabelWorkDaysTotal"));
    AddFilterControl(new QLabel(tr("Всього днів:")), m_days);
    AddFilterControl(new QLabel(tr("Робочих днів:")), m_workDays);
}

TErrandKey TFormReg_Kadr_Neprac::CurrentErrand() const {
    TErrandKey key;
    const db::DataSet& ds = d_s();
    if (ds.isOpen() && !ds.isEmpty() && ds.value(QStringLiteral("DIC_VIDSUTNIST_ID")).toInt() == kBusinessTripKind) {
        key.worker = Worker();
        key.errand = ds.value(kAbsenceId).toInt();
        key.empty = false;
    }
    return key;
}

bool TFormReg_Kadr_Neprac::PrintErrand(int suite) {
    if (suite == 0)
        suite = ChooseTextApplication();
    if (suite == 0)
        return false;
    return PrintErrandCertificate(d_s().database(), CurrentErrand(), suite);
}

void TFormReg_Kadr_Neprac::PickReasons() {
    QLineEdit* box = ReasonBox();
    if (!box)
        return;
    const std::optional<QStringList> names = PickAbsenceReasons(this, AbsenceReasonNames(box->text()));
    if (names)
        box->setText(names->join(QLatin1Char(';')));
}

void TFormReg_Kadr_Neprac::AddFilterConditions(TFilterStatement& st) const {
    if (QLineEdit* box = ReasonBox())
        AddAbsenceReasonCondition(st, box->text());
    AddAbsenceDateConditions(st, {m_firstFrom->date(), m_firstTo->date(), m_lastFrom->date(), m_lastTo->date()});
}

void TFormReg_Kadr_Neprac::ClearFilterControls() {
    // The bounds of the last day stay.
    for (TDateEdit* e : {m_firstFrom, m_firstTo}) {
        const QSignalBlocker b(e);
        e->setDate(QDate());
    }
}

void TFormReg_Kadr_Neprac::AfterFilter() {
    const db::DataSet& ds = d_s();
    qint64 days = 0, workDays = 0;
    if (ds.isOpen()) {
        const int d = ds.fieldIndex(QStringLiteral("NEPRAC_DNI"));
        const int w = ds.fieldIndex(QStringLiteral("WORK_DAYS"));
        for (int r = 0; r < ds.recordCount(); ++r) {
            days += ds.valueAt(r, d).toLongLong();
            workDays += ds.valueAt(r, w).toLongLong();
        }
    }
    m_days->setText(QString::number(days));
    m_workDays->setText(QString::number(workDays));
}

QVariantMap TFormReg_Kadr_Neprac::NewRowValues() const {
    // one day, the working date, with its working days by the working calendar
    const QDate day = WorkingDate();
    return {{QStringLiteral("WORK_DAYS"), CountAbsenceDays(day, day, ReadHolidays(), ReadDayTransfers()).workDays}};
}

void TFormReg_Kadr_Neprac::EditorCreated(TTableEditForm* editor) {
    // the order of a business trip
    AddOrderButton(editor, {.kinds = {QStringLiteral("Відрядження")}});
    auto* from = qobject_cast<TDateEdit*>(editor->Editor(QStringLiteral("NEPRAC_DATE_FROM")));
    auto* to = qobject_cast<TDateEdit*>(editor->Editor(QStringLiteral("NEPRAC_DATE_TO")));
    auto* days = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("NEPRAC_DNI")));
    auto* workDays = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("WORK_DAYS")));
    if (!from || !to || !days || !workDays)
        return;
    // The days and working days follow the period; a first day after the last moves the last.
    const QList<THoliday> holidays = ReadHolidays();
    const QList<TDayTransfer> transfers = ReadDayTransfers();
    const auto recount = [=] {
        const TAbsenceDays n = CountAbsenceDays(from->date(), to->date(), holidays, transfers);
        days->setText(QString::number(n.days));
        workDays->setText(QString::number(n.workDays));
    };
    connect(from, &TDateEdit::dateChanged, editor, [=](const QDate& d) {
        if (d.isValid() && to->date().isValid() && to->date() < d)
            to->setDate(d);
        else
            recount();
    });
    connect(to, &TDateEdit::dateChanged, editor, recount);

    // "Календар:": the period on one or two month calendars, the holidays in bold.
    auto* outer = qobject_cast<QVBoxLayout*>(editor->layout());
    if (!outer)
        return;
    auto* box = new QGroupBox(tr("Календар:"), editor);
    box->setObjectName(QStringLiteral("GroupCalendars"));
    auto* row = new QHBoxLayout(box);
    QCalendarWidget* calendars[2];
    for (int i = 0; i < 2; ++i) {
        auto* c = new QCalendarWidget(box);
        c->setObjectName(QStringLiteral("Calendar%1").arg(i + 1));
        c->setSelectionMode(QCalendarWidget::NoSelection);
        c->setNavigationBarVisible(true);
        c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        c->setFocusPolicy(Qt::NoFocus);
        row->addWidget(c);
        calendars[i] = c;
    }
    outer->insertWidget(1, box);
    const auto showPeriod = [calendars, holidays, from, to] {
        const TAbsenceCalendars months = AbsenceCalendarMonths(from->date(), to->date());
        const auto paint = [&holidays](QCalendarWidget* c, const QDate& month, const QDate& a, const QDate& b) {
            c->setDateTextFormat(QDate(), QTextCharFormat()); // every day plain again
            if (!month.isValid())
                return;
            c->setCurrentPage(month.year(), month.month());
            QTextCharFormat period;
            period.setBackground(c->palette().highlight());
            period.setForeground(c->palette().highlightedText());
            for (QDate d = a; d.isValid() && d <= b; d = d.addDays(1))
                c->setDateTextFormat(d, period);
            for (QDate d = month; d.month() == month.month(); d = d.addDays(1))
                if (HolidayOn(holidays, d)) {
                    QTextCharFormat f = c->dateTextFormat(d);
                    f.setFontWeight(QFont::Bold);
                    c->setDateTextFormat(d, f);
                }
        };
        paint(calendars[0], months.firstMonth, months.from1, months.to1);
        calendars[1]->setVisible(months.second);
        paint(calendars[1], months.secondMonth, months.from2, months.to2);
    };
    connect(from, &TDateEdit::dateChanged, editor, showPeriod);
    connect(to, &TDateEdit::dateChanged, editor, showPeriod);
    showPeriod();
}

bool TFormReg_Kadr_Neprac::CheckRow(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    const TWorkerKey worker = Worker();
    TAbsenceCheckInput in;
    in.from = ds.value(QStringLiteral("NEPRAC_DATE_FROM")).toDate();
    in.to = ds.value(QStringLiteral("NEPRAC_DATE_TO")).toDate();
    in.days = ds.value(QStringLiteral("NEPRAC_DNI")).toInt();
    in.workDays = ds.value(QStringLiteral("WORK_DAYS")).toInt();
    if (in.from.isValid()) {
        const int id = ds.value(kAbsenceId).toInt();
        in.overlapsAbsence = HasPeriodOverlap(WorkerPeriodOverlap(worker, QStringLiteral("REG_KADR_NEPRAC"), kAbsenceId,
                                                                QStringLiteral("NEPRAC_DATE_FROM"), QStringLiteral("NEPRAC_DATE_TO"),
                                                                in.from, in.to, id));
        in.overlapsVacation = HasPeriodOverlap(WorkerPeriodOverlap(worker, QStringLiteral("REG_KADR_VIDP"), QStringLiteral("REG_KADR_VIDP_ID"),
                                                                 QStringLiteral("VIDP_DATE_FROM"), QStringLiteral("VIDP_DATE_TO"),
                                                                 in.from, in.to, -1));
    }
    return PassFindings(editor, CheckAbsenceRow(in));
}

// A sick leave written or deleted: the vacations it falls into are recounted in the same transaction.
void TFormReg_Kadr_Neprac::StoreSteps(TTableEditForm* editor, db::Transaction& tr) {
    const db::DataSet& ds = editor->DataSet();
    const auto& hook = personnel::PersonnelWindows().sickLeaveSaved;
    if (hook && ds.value(QStringLiteral("DIC_VIDSUTNIST_ID")).toInt() == 6)
        hook(tr, Worker(), ds.value(QStringLiteral("NEPRAC_DATE_FROM")).toDate(),
             ds.value(QStringLiteral("NEPRAC_DATE_TO")).toDate());
}

std::function<void(db::Transaction&)> TFormReg_Kadr_Neprac::DeleteSteps() {
    const db::DataSet& ds = d_s();
    const auto& hook = personnel::PersonnelWindows().sickLeaveSaved;
    if (!hook || ds.value(QStringLiteral("DIC_VIDSUTNIST_ID")).toInt() != 6)
        return {};
    const TWorkerKey worker = Worker();
    const QDate from = ds.value(QStringLiteral("NEPRAC_DATE_FROM")).toDate();
    const QDate to = ds.value(QStringLiteral("NEPRAC_DATE_TO")).toDate();
    return [hook, worker, from, to](db::Transaction& tr) { hook(tr, worker, from, to); };
}

} // namespace vc::cardtabs

#include "moc_AbsenceTabForm.cpp"
