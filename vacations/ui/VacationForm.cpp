#include "vacations/ui/VacationForm.h"

#include "core/db/DbError.h"

#include "orders/ui/OrderUtil.h"
#include "shell/errors/ExceptionHandler.h"
#include "core/data/VellData.h"
#include "vacations/ui/VacationDetailForm.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/WorkingDate.h"
#include "shell/widgets/DateEdit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QTextCharFormat>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace vc::vacations {

TVacationForm::TVacationForm(const TWorkerVacationData& data, const TVacationKinds& kinds,
                             const TVacationCalendar& calendar, const TVacationRow& row, QWidget* parent)
    : QDialog(parent), m_data(data), m_kinds(kinds), m_calendar(calendar), m_row(row) {
    setObjectName(QStringLiteral("TVacationForm"));
    setWindowTitle(row.recall ? tr("Відкликання з відпустки") : tr("Відпустка"));
    build();
    m_ent = EntitlementForRow(m_data, m_kinds, m_calendar, m_row);
    // the stored record as the edit begins: "Зберегти" writes only over these values
    if (m_row.id > 0)
        m_asStored = ReadStoredVacation(requireVellData().pFIBDatabase(), m_row.worker, m_row.id);
    push();
    // the order item the record is linked to
    if (m_row.orderItem) {
        const TOrderItemKey& k = *m_row.orderItem;
        m_orderItem.Load(requireVellData().pFIBDatabase(), k.Order.Institution, k.Order.Group, k.Order.Order, k.Paragraph,
                         k.Item);
    }
    showOrderButton();
}

void TVacationForm::showOrderButton() {
    m_orderButton->setText(m_orderItem.Loaded() ? tr("Перегляд") : tr("Створити"));
    // the number and date of an order of the register are its own
    m_orderNumber->setReadOnly(m_orderItem.Loaded());
    m_orderDate->setReadOnly(m_orderItem.Loaded());
}

void TVacationForm::OrderButton() {
    if (m_orderItem.Loaded()) {
        if (!m_orderItem.Created)
            orders::TOrderUtil::ShowOrderItem(m_orderItem, this);
        return;
    }
    orders::TOrderItem item;
    item.OrderObject().SetInstitution(m_row.worker.Institution);
    if (!orders::TOrderUtil::CreateOrderItem(item, {QStringLiteral("Відпустка")}, this))
        return;
    item.ManualCreated = true;
    m_orderItem = item;
    m_row.orderItem = m_orderItem.Key();
    m_orderNumber->setText(m_orderItem.Number());
    m_orderDate->setDate(m_orderItem.OrderDate());
    showOrderButton();
}

void TVacationForm::reject() {
    // an order item made here for a vacation not stored goes again
    if (m_savedId == 0 && m_orderItem.Loaded() && m_orderItem.Created && !m_orderItem.Existing) {
        m_orderItem.Delete(false, false);
        m_orderItem.Clear();
    }
    QDialog::reject();
}

void TVacationForm::build() {
    auto* top = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    top->addLayout(form);
    int r = 0;
    m_post = new QComboBox(this);
    m_post->setObjectName(QStringLiteral("PostBox"));
    for (const TPostInfo& p : m_data.posts)
        m_post->addItem(p.postName + QStringLiteral(" (") + p.podrName + QStringLiteral(")") +
                            (p.Dismissed() ? tr(" — звільнений") : QString()),
                        p.id);
    if (m_row.postId > 0 && m_post->findData(m_row.postId) < 0)
        m_post->addItem(m_row.postName, m_row.postId);
    form->addWidget(new QLabel(tr("Посада"), this), r, 0);
    form->addWidget(m_post, r++, 1, 1, 3);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("KindBox"));
    QList<int> ids = m_kinds.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        m_kind->addItem(QStringLiteral("%1 %2").arg(id).arg(m_kinds.value(id).name), id);
    form->addWidget(new QLabel(tr("Вид відпустки"), this), r, 0);
    form->addWidget(m_kind, r++, 1, 1, 3);
    m_periodFrom = new TDateEdit(this);
    m_periodFrom->setObjectName(QStringLiteral("PeriodDateEdit"));
    m_periodTo = new TDateEdit(this);
    m_periodTo->setObjectName(QStringLiteral("PeriodDateEdit2"));
    form->addWidget(new QLabel(tr("За період з:"), this), r, 0);
    form->addWidget(m_periodFrom, r, 1);
    form->addWidget(new QLabel(tr("по:"), this), r, 2);
    form->addWidget(m_periodTo, r++, 3);
    const auto spin = [this](const QString& name) {
        auto* s = new QSpinBox(this);
        s->setObjectName(name);
        s->setRange(-999, 9999);
        return s;
    };
    m_due = spin(QStringLiteral("DurationEdit"));
    m_usedLabel = new QLabel(this);
    form->addWidget(new QLabel(tr("Тривалість"), this), r, 0);
    form->addWidget(m_due, r, 1);
    form->addWidget(m_usedLabel, r++, 2, 1, 2);
    m_used = spin(QStringLiteral("DurationUseEdit"));
    m_from = new TDateEdit(this);
    m_from->setObjectName(QStringLiteral("VacationDateEdit"));
    m_to = new TDateEdit(this);
    m_to->setObjectName(QStringLiteral("VacationDateEdit2"));
    form->addWidget(new QLabel(tr("Надати, подовжити"), this), r, 0);
    form->addWidget(m_used, r, 1);
    m_additionalCalc = new QPushButton(tr("Розрахунок"), this);
    m_additionalCalc->setObjectName(QStringLiteral("bAdditionalVacationRecalc"));
    m_additionalCalc->setToolTip(tr("розрахунок кількісті днів додаткової відпустки"));
    m_additionalCalc->setAutoDefault(false);
    m_additionalCalc->hide();
    connect(m_additionalCalc, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ProposeAdditionalDays(); }); });
    form->addWidget(m_additionalCalc, r++, 2, Qt::AlignLeft);
    form->addWidget(new QLabel(tr("Відпустка з:"), this), r, 0);
    form->addWidget(m_from, r, 1);
    form->addWidget(new QLabel(tr("по:"), this), r, 2);
    form->addWidget(m_to, r++, 3);
    m_comp = spin(QStringLiteral("DBEdit1"));
    form->addWidget(new QLabel(tr("Компенсація за"), this), r, 0);
    form->addWidget(m_comp, r++, 1);
    m_recallFrom = new TDateEdit(this);
    m_recallFrom->setObjectName(QStringLiteral("OtzivDateEdit"));
    m_recallTo = new TDateEdit(this);
    m_recallTo->setObjectName(QStringLiteral("OtzivDateEdit2"));
    auto* recallLabel = new QLabel(tr("Відкликання, непрацездат."), this);
    form->addWidget(recallLabel, r, 0);
    form->addWidget(m_recallFrom, r, 1);
    form->addWidget(new QLabel(tr("по:"), this), r, 2);
    form->addWidget(m_recallTo, r++, 3);
    for (QWidget* w : {static_cast<QWidget*>(recallLabel), static_cast<QWidget*>(m_recallFrom),
                       static_cast<QWidget*>(m_recallTo)})
        w->setVisible(m_row.recall);
    m_orderNumber = new QLineEdit(this);
    m_orderNumber->setObjectName(QStringLiteral("OrderNumEdit"));
    m_orderNumber->setMaxLength(32);
    m_orderDate = new TDateEdit(this);
    m_orderDate->setObjectName(QStringLiteral("OrderDateEdit"));
    m_orderButton = new QPushButton(this);
    m_orderButton->setObjectName(QStringLiteral("OrderViewButton"));
    m_orderButton->setToolTip(QStringLiteral("Ctrl+F1"));
    connect(m_orderButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { OrderButton(); }); });
    for (QWidget* w : {static_cast<QWidget*>(m_orderNumber), static_cast<QWidget*>(m_orderDate)}) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), w);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, m_orderButton, &QPushButton::click);
    }
    form->addWidget(new QLabel(tr("Наказ (№, дата):"), this), r, 0);
    form->addWidget(m_orderNumber, r, 1);
    form->addWidget(m_orderButton, r, 2);
    form->addWidget(m_orderDate, r++, 3);
    m_material = new QCheckBox(tr("Надано матеріальну допомогу на оздоровлення"), this);
    m_material->setObjectName(QStringLiteral("chMaterial"));
    form->addWidget(m_material, r++, 0, 1, 4);
    m_restLabel = new QLabel(this);
    m_restLabel->setObjectName(QStringLiteral("RestLabel"));
    form->addWidget(new QLabel(tr("Кінцевий залишок:"), this), r, 0);
    form->addWidget(m_restLabel, r++, 1);
    m_daysLabel = new QLabel(this);
    form->addWidget(m_daysLabel, r++, 0, 1, 4);
    // the working year's days due were changed by unpaid leave or sick leave: its detail
    m_subDaysLabel = new QLabel(tr("Кількість днів відпустки змінено"), this);
    m_subDaysLabel->setObjectName(QStringLiteral("SubDaysUsedLabel"));
    m_subDaysLabel->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    m_subDaysButton = new QPushButton(tr("Перегляд"), this);
    m_subDaysButton->setObjectName(QStringLiteral("SubDaysDetailButton"));
    m_subDaysButton->setAutoDefault(false);
    form->addWidget(m_subDaysLabel, r, 0, 1, 3);
    form->addWidget(m_subDaysButton, r++, 3);
    connect(m_subDaysButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ShowSubdaysDetail(); }); });
    m_holidays = new QListWidget(this);
    m_holidays->setObjectName(QStringLiteral("HolidaysListBox"));
    m_holidays->setMaximumHeight(70);
    form->addWidget(new QLabel(tr("Свята:"), this), r, 0);
    form->addWidget(m_holidays, r++, 1, 1, 3);
    // the vacation's months, its days marked and the holidays bold; for display only
    auto* calendars = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* c = new QCalendarWidget(this);
        c->setObjectName(i == 0 ? QStringLiteral("MonthCalendar1") : QStringLiteral("MonthCalendar2"));
        c->setNavigationBarVisible(true);
        c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        c->setFirstDayOfWeek(Qt::Monday);
        c->setSelectionMode(QCalendarWidget::NoSelection);
        c->setFocusPolicy(Qt::NoFocus);
        c->setMaximumHeight(180);
        c->hide();
        m_calendars[i] = c;
        calendars->addWidget(c);
    }
    form->addLayout(calendars, r++, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    auto* calc = new QPushButton(tr("Розрахунок"), this);
    calc->setObjectName(QStringLiteral("bRecalc"));
    auto* ok = new QPushButton(tr("Зберегти"), this);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"), this);
    cancel->setObjectName(QStringLiteral("bCancel"));
    buttons->addWidget(calc);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(calc, &QPushButton::clicked, this, &TVacationForm::Recalculate);
    connect(ok, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, [this] { Save(); });

    connect(m_post, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_updating)
            entitlementChanged(true);
    });
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_updating)
            entitlementChanged(true);
    });
    connect(m_periodFrom, &QLineEdit::editingFinished, this, [this] { fieldLeft(m_periodFrom); });
    connect(m_periodTo, &QLineEdit::editingFinished, this, [this] { fieldLeft(m_periodTo); });
    connect(m_to, &QLineEdit::editingFinished, this, [this] { fieldLeft(m_to); });
    connect(m_from, &QLineEdit::editingFinished, this, [this] { fieldLeft(m_from); });
    connect(m_used, &QSpinBox::editingFinished, this, [this] { fieldLeft(m_used); });
    connect(m_comp, &QSpinBox::editingFinished, this, [this] { fieldLeft(m_comp); });
}

void TVacationForm::fieldLeft(QWidget* field) {
    if (m_updating)
        return;
    // a date typed that is no date stays as typed; "Зберегти" refuses it
    if (auto* date = qobject_cast<TDateEdit*>(field); date && date->isWrong())
        return;
    if (field == m_periodFrom) {
        // a working year typed from its start ends a year later less a day
        if (m_periodFrom->date().isValid() && !m_periodTo->date().isValid() && !m_periodTo->isWrong())
            m_periodTo->setDate(YearFrom(m_periodFrom->date()).end);
        entitlementChanged(false);
    } else if (field == m_periodTo) {
        entitlementChanged(false);
    } else if (field == m_to) {
        // a new end: the days granted (and the days due, when the period is longer) recounted from
        // the dates, or, on "Ні", kept with the end as typed
        if (m_to->date().isValid() && m_to->date() != m_row.to) {
            if (AskYesNo(tr("Змінився період відпустки.\r\nПерерахувати значення полів: \"Надати, подовжити\" та "
                            "\"Тривалість\"(якщо період більше)?"))) {
                recount(true);
            } else {
                pull();
                RecalcRow(m_row, m_ent, m_calendar, countsHolidays(), false, WorkingDate(), true);
                m_endAsTyped = true;
                push();
            }
        }
    } else if (field == m_from) {
        if (m_from->date() != m_row.from)
            recount(false);
    } else if (field == m_used) {
        if (m_used->value() != m_row.used)
            recount(false);
    } else if (field == m_comp) {
        if (m_comp->value() != m_row.comp)
            recount(false);
    }
}

void TVacationForm::commitTypedField() {
    // the key that saves leaves the field being typed in place: what was typed there is taken as
    // leaving the field would take it
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return;
    for (QWidget* field : {static_cast<QWidget*>(m_periodFrom), static_cast<QWidget*>(m_periodTo),
                           static_cast<QWidget*>(m_from), static_cast<QWidget*>(m_to), static_cast<QWidget*>(m_used),
                           static_cast<QWidget*>(m_comp)}) {
        if (focused == field || field->isAncestorOf(focused)) {
            if (auto* spin = qobject_cast<QSpinBox*>(field))
                spin->interpretText();
            fieldLeft(field);
            return;
        }
    }
}

bool TVacationForm::countsHolidays() const { return m_kinds.value(m_row.kind).countsHolidays; }

void TVacationForm::push() {
    m_updating = true;
    // a date field holding text that is no date keeps it (the save refuses it)
    const auto setDate = [](TDateEdit* e, const QDate& d) {
        if (!e->isWrong())
            e->setDate(d);
    };
    m_post->setCurrentIndex(std::max(0, m_post->findData(m_row.postId)));
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(m_row.kind)));
    setDate(m_periodFrom, m_row.year.begin);
    setDate(m_periodTo, m_row.year.end);
    m_due->setValue(m_row.due);
    m_used->setValue(m_row.used);
    m_comp->setValue(m_row.comp);
    setDate(m_from, m_row.from);
    setDate(m_to, m_row.to);
    setDate(m_recallFrom, m_row.recallFrom);
    setDate(m_recallTo, m_row.recallTo);
    m_orderNumber->setText(m_row.orderNumber);
    setDate(m_orderDate, m_row.orderDate);
    m_material->setChecked(m_row.materialHelp);
    m_restLabel->setText(QString::number(m_row.rest));
    const int subtracted = m_row.subDays > 0 ? m_row.subDays : 0;
    m_usedLabel->setText(tr("Використано: %1").arg(std::max(0, m_row.due - m_row.rest - subtracted)));
    m_holidays->clear();
    const QDate a = m_row.recall && !m_row.from.isValid() ? m_row.recallFrom : m_row.from;
    const QDate b = m_row.recall && !m_row.from.isValid() ? m_row.recallTo : m_row.to;
    const QStringList lines = m_calendar.HolidayLines(countsHolidays(), a, b);
    m_holidays->addItems(lines);
    if (a.isValid() && b.isValid() && b >= a)
        m_daysLabel->setText(tr("Тривалість: %1   Свята: %2   Всього днів: %3")
                                 .arg(m_calendar.VacationDays(countsHolidays(), a, b))
                                 .arg(lines.size())
                                 .arg(a.daysTo(b) + 1));
    else
        m_daysLabel->clear();
    showCalendars(a, b);
    m_additionalCalc->setVisible(!m_row.recall && OffersAdditionalVacationProposal(m_row.kind));
    const bool changed = SubdaysChanged();
    m_subDaysLabel->setVisible(changed);
    m_subDaysButton->setVisible(changed);
    m_subDaysButton->setEnabled(changed);
    m_updating = false;
}

void TVacationForm::showCalendars(QDate start, QDate end) {
    for (QCalendarWidget* c : m_calendars) {
        c->setDateTextFormat(QDate(), QTextCharFormat()); // every mark cleared
        c->hide();
    }
    if (!start.isValid() && !end.isValid())
        return;
    if (!end.isValid())
        end = start;
    if (!start.isValid())
        start = end;
    const auto show = [this](QCalendarWidget* c, const QDate& from, const QDate& to) {
        c->setDateRange(QDate(from.year(), from.month(), 1), QDate(from.year(), from.month(), from.daysInMonth()));
        c->setCurrentPage(from.year(), from.month());
        QTextCharFormat range;
        range.setBackground(QColor(204, 255, 204));
        for (QDate day = from; day <= to; day = day.addDays(1))
            c->setDateTextFormat(day, range);
        for (int d = 1; d <= from.daysInMonth(); ++d) {
            const QDate day(from.year(), from.month(), d);
            if (!m_calendar.IsHoliday(day))
                continue;
            QTextCharFormat f = c->dateTextFormat(day);
            f.setFontWeight(QFont::Bold);
            f.setForeground(Qt::red);
            c->setDateTextFormat(day, f);
        }
        c->show();
    };
    if (end < start)
        std::swap(start, end);
    if (start.year() == end.year() && start.month() == end.month()) {
        show(m_calendars[0], start, end);
        return;
    }
    show(m_calendars[0], start, QDate(start.year(), start.month(), start.daysInMonth()));
    show(m_calendars[1], QDate(end.year(), end.month(), 1), end);
}

bool TVacationForm::SubdaysChanged() const {
    if (m_row.subDays > 0 || m_row.addDays > 0)
        return true;
    if (m_row.year.IsEmpty() || !m_kinds.value(m_row.kind).countByPeriod)
        return false;
    const TEntitlement e = ComputeEntitlement(m_data, m_kinds, m_calendar, m_row.kind, m_row.postId, m_row.year);
    return e.deduction > 0 || (m_row.id > 0 && e.addDays > 0);
}

void TVacationForm::ShowSubdaysDetail() {
    const TEntitlement e = ComputeEntitlement(m_data, m_kinds, m_calendar, m_row.kind, m_row.postId, m_row.year);
    TVacationDetailForm::ShowVacationDetail(m_data, m_kinds, m_row.postId, m_row.year, e.due, this);
}

void TVacationForm::pull() {
    // a date field holding text that is no date leaves the row's date as it was
    const auto dateOf = [](const TDateEdit* e, const QDate& kept) { return e->isWrong() ? kept : e->date(); };
    m_row.postId = m_post->currentData().isValid() ? m_post->currentData().toInt() : -1;
    if (const TPostInfo* p = FindPost(m_data, m_row.postId)) {
        m_row.postName = p->postName;
        m_row.podrName = p->podrName;
    }
    m_row.kind = m_kind->currentData().toInt();
    m_row.year = {dateOf(m_periodFrom, m_row.year.begin), dateOf(m_periodTo, m_row.year.end)};
    m_row.due = m_due->value();
    m_row.used = m_used->value();
    m_row.comp = m_comp->value();
    m_row.from = dateOf(m_from, m_row.from);
    m_row.to = dateOf(m_to, m_row.to);
    m_row.recallFrom = dateOf(m_recallFrom, m_row.recallFrom);
    m_row.recallTo = dateOf(m_recallTo, m_row.recallTo);
    m_row.orderNumber = m_orderNumber->text();
    m_row.orderDate = dateOf(m_orderDate, m_row.orderDate);
    m_row.materialHelp = m_material->isChecked();
}

void TVacationForm::entitlementChanged(bool newDays) {
    pull();
    const TVacationKind kind = m_kinds.value(m_row.kind);
    if (newDays && kind.countByPeriod && m_row.id == 0 && !m_row.recall) {
        // a new vacation of another post or kind: that post's working year and all its days left
        const TVacationRow fresh = NewVacationRow(m_data, m_kinds, m_calendar, m_row.kind, m_row.postId, WorkingDate());
        m_row.year = fresh.year;
    }
    if (!kind.countByPeriod)
        m_row.year = {};
    m_ent = EntitlementForRow(m_data, m_kinds, m_calendar, m_row);
    if (m_row.id == 0 && !m_row.recall) {
        m_row.due = kind.countByPeriod || kind.dni <= 0 ? m_ent.due : kind.dni;
        m_row.used = kind.countByPeriod ? std::max(0, m_ent.restBefore - m_ent.subDays) : m_row.due;
    }
    RecalcRow(m_row, m_ent, m_calendar, countsHolidays(), false, WorkingDate());
    m_endAsTyped = false;
    push();
}

void TVacationForm::recount(bool fromDates) {
    pull();
    RecalcRow(m_row, m_ent, m_calendar, countsHolidays(), fromDates, WorkingDate());
    m_endAsTyped = false;
    push();
}

void TVacationForm::Recalculate() { recount(false); }

void TVacationForm::ProposeAdditionalDays() {
    pull();
    if (!m_row.year.begin.isValid() || !m_row.year.end.isValid()) {
        m_periodFrom->setFocus();
        ShowError(tr("Період: \"За період з\" - \"по\" не може бути пустим."));
        return;
    }
    if (m_row.year.end != m_row.year.begin.addYears(1).addDays(-1)) {
        m_periodFrom->setFocus();
        if (!AskYesNo(tr("Період: \"За період з\" - \"по\" не дорівнює року. Продовжити?")))
            return;
    }
    const TAdditionalVacationProposal p = ProposeAdditionalVacation(requireVellData().pFIBDatabase(), m_row, m_calendar);
    if (!AskYesNo(p.Question()))
        return;
    m_row.due = p.result;
    m_row.used = p.result;
    push();
    recount(false);
}

QWidget* TVacationForm::focusTarget(const QString& name) const {
    const std::pair<const char*, QWidget*> targets[] = {
        {"period", m_periodFrom},
        {"period2", m_periodTo},
        {"due", m_due},
        {"used", m_used},
        {"comp", m_comp},
        {"from", m_from},
        {"to", m_to},
        {"recall", m_recallFrom},
        {"material", m_material},
        {"orderNumber", m_orderNumber},
        {"orderDate", m_orderDate},
    };
    for (const auto& [target, widget] : targets)
        if (name == QLatin1String(target))
            return widget;
    return nullptr;
}

void TVacationForm::KeepListedAsRead(const QVariantMap& listed) {
    if (m_row.id <= 0 || m_asStored.isEmpty())
        return;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        m_asStored.insert(it.key(), it.value());
}

bool TVacationForm::Save() {
    const std::pair<TDateEdit*, QString> dates[] = {
        {m_periodFrom, tr("За період з")}, {m_periodTo, tr("За період по")},   {m_from, tr("Відпустка з")},
        {m_to, tr("Відпустка по")},        {m_recallFrom, tr("Відкликання з")}, {m_recallTo, tr("Відкликання по")},
        {m_orderDate, tr("Дата наказу")}};
    for (const auto& [edit, caption] : dates) {
        if (!AcceptTypedDate(edit, caption))
            return false;
    }
    commitTypedField();
    pull();
    // what was typed is kept; only the rest and the end follow the days granted (the end too is
    // kept when its recount was declined)
    RecalcRow(m_row, m_ent, m_calendar, countsHolidays(), false, WorkingDate(), m_endAsTyped);
    push();
    db::Database& db = requireVellData().pFIBDatabase();
    std::optional<TSaveStop> stop;
    try {
        db::Transaction tr(db, db::TransactionParams::readOnly());
        stop = CheckVacationSave(db, tr, m_row, m_kinds, [](const QString& text, TAskKind kind) {
            if (kind == TAskKind::Warning)
                return MessageDialog(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                                     TMsgDlgBtn::mbNo) == ModalResultOf(TMsgDlgBtn::mbYes);
            return AskYesNo(text);
        });
    } catch (const std::exception& e) {
        ShowErrorWithDetails(tr("Не вдалося перевірити відпустку. Запис не збережено."), QString::fromUtf8(e.what()));
        return false;
    }
    if (stop) {
        if (!stop->message.isEmpty())
            ShowError(stop->message);
        if (QWidget* w = focusTarget(stop->focus))
            w->setFocus();
        return false;
    }
    try {
        m_savedId = SaveVacationRow(db, m_row, m_asStored);
        m_row.id = m_savedId;
        // the order item's text follows the vacation now stored
        if (m_orderItem.Loaded())
            m_orderItem.SaveText();
    } catch (const db::DbError& e) {
        // changed or deleted by another workstation meanwhile, or locked by it: said as it stands,
        // the window stays open with what was typed
        if (e.isForUser())
            ShowError(e.text());
        else
            ShowErrorWithDetails(tr("Не вдалося зберегти відпустку."), e.text());
        return false;
    } catch (const std::exception& e) {
        ShowErrorWithDetails(tr("Не вдалося зберегти відпустку."), QString::fromUtf8(e.what()));
        return false;
    }
    accept();
    return true;
}

} // namespace vc::vacations

#include "moc_VacationForm.cpp"
