#pragma once
// The vacation editor: one vacation record of a worker (post, kind, working year, days, dates,
// compensation, recall, order) kept consistent while typed, checked and stored with the recount
// of its working year in one transaction by "Зберегти".
#include "orders/LinkedOrderItem.h"
#include "shell/widgets/WidgetClasses.h"
#include "vacations/VacationEdit.h"

#include <QDialog>

namespace vc::vacations {

class TVacationForm : public QDialog {
    Q_OBJECT
public:
    TVacationForm(const TWorkerVacationData& data, const TVacationKinds& kinds, const TVacationCalendar& calendar,
                  const TVacationRow& row, QWidget* parent = nullptr);

    const TVacationRow& Row() const { return m_row; }
    // The values the list showed for the record: the editor opens on them, so a save compares them
    // with what is stored (another workstation's change since the list was read is refused, not
    // written over with the list's older values).
    void KeepListedAsRead(const QVariantMap& listed);
    // The id stored by the last successful save (0 before).
    int SavedId() const { return m_savedId; }

    // "Розрахунок": the days and dates recounted from the days granted.
    void Recalculate();
    // "Зберегти" (F2): the checks, then the row stored; the window closes when stored.
    bool Save();
    // "Розрахунок" of an additional vacation (its kinds only): the length in proportion to the
    // time worked in the working year proposed, and on "Так" made the days due and granted.
    void ProposeAdditionalDays();
    QPushButton* AdditionalVacationRecalcButton() const { return m_additionalCalc; }

    QComboBox* PostBox() const { return m_post; }
    QComboBox* KindBox() const { return m_kind; }
    TDateEdit* PeriodFromEdit() const { return m_periodFrom; }
    TDateEdit* PeriodToEdit() const { return m_periodTo; }
    QSpinBox* DurationEdit() const { return m_due; }
    QSpinBox* DurationUseEdit() const { return m_used; }
    QSpinBox* CompensationEdit() const { return m_comp; }
    TDateEdit* VacationFromEdit() const { return m_from; }
    TDateEdit* VacationToEdit() const { return m_to; }
    TDateEdit* RecallFromEdit() const { return m_recallFrom; }
    TDateEdit* RecallToEdit() const { return m_recallTo; }
    QLineEdit* OrderNumberEdit() const { return m_orderNumber; }
    TDateEdit* OrderDateEdit() const { return m_orderDate; }
    QCheckBox* MaterialBox() const { return m_material; }
    QLabel* RestLabel() const { return m_restLabel; }
    QListWidget* HolidaysList() const { return m_holidays; }
    // The calendars of the vacation's first and last month (the second hidden for one month).
    QCalendarWidget* MonthCalendar(int i) const { return m_calendars[i]; }
    QLabel* SubDaysUsedLabel() const { return m_subDaysLabel; }
    QPushButton* SubDaysDetailButton() const { return m_subDaysButton; }
    // The working year's days due were changed (unpaid leave, sick leave): "Кількість днів
    // відпустки змінено" and its "Перегляд" are shown.
    bool SubdaysChanged() const;
    // "Перегляд": the vacations and sick leaves that changed the working year's days.
    void ShowSubdaysDetail();
    // The order button ("Перегляд" / "Створити", Ctrl+F1 in the order's number or date): the
    // vacation's order item shown, or a new item of a vacation kind made in the order register
    // (deleted again when the window is cancelled).
    void OrderButton();
    QPushButton* OrderViewButton() const { return m_orderButton; }
    const orders::TOrderItem& OrderItem() const { return m_orderItem; }

protected:
    void reject() override;

private:
    void build();
    void showOrderButton();
    void push();          // the row into the widgets
    void pull();          // the widgets into the row
    void entitlementChanged(bool newDays); // post, kind or working year changed
    void recount(bool fromDates);
    // A day field or date left: the recount its change asks for.
    void fieldLeft(QWidget* field);
    // The field the focus is in taken as if it were left (the save keys keep the focus there).
    void commitTypedField();
    void showCalendars(QDate start, QDate end);
    bool countsHolidays() const;
    QWidget* focusTarget(const QString& name) const;

    TWorkerVacationData m_data;
    TVacationKinds m_kinds;
    TVacationCalendar m_calendar;
    TVacationRow m_row;
    QVariantMap m_asStored; // the stored record when the edit began (none for a new one)
    TRowEntitlement m_ent;
    int m_savedId = 0;
    bool m_updating = false;
    // the end typed was kept when its recount was declined: "Зберегти" stores it as typed
    bool m_endAsTyped = false;

    QComboBox* m_post = nullptr;
    QComboBox* m_kind = nullptr;
    TDateEdit* m_periodFrom = nullptr;
    TDateEdit* m_periodTo = nullptr;
    QSpinBox* m_due = nullptr;
    QSpinBox* m_used = nullptr;
    QSpinBox* m_comp = nullptr;
    TDateEdit* m_from = nullptr;
    TDateEdit* m_to = nullptr;
    TDateEdit* m_recallFrom = nullptr;
    TDateEdit* m_recallTo = nullptr;
    QLineEdit* m_orderNumber = nullptr;
    TDateEdit* m_orderDate = nullptr;
    QCheckBox* m_material = nullptr;
    QLabel* m_restLabel = nullptr;
    QLabel* m_usedLabel = nullptr;
    QLabel* m_daysLabel = nullptr;
    QListWidget* m_holidays = nullptr;
    QCalendarWidget* m_calendars[2] = {};
    QLabel* m_subDaysLabel = nullptr;
    QPushButton* m_subDaysButton = nullptr;
    QPushButton* m_orderButton = nullptr;
    QPushButton* m_additionalCalc = nullptr;
    orders::TOrderItem m_orderItem;
};

} // namespace vc::vacations
