#pragma once
// The conditions of the personal military-registration list: sex ("Стать"), the list group
// ("Група списку"; the women's group fixes the sex), the report date ("Дата звіту": hired by it
// and not dismissed before it), the fill dates of the registration ("Дата заповнення   з" …
// "по"), the dismissal and hiring dates and the special registration or mobilisation order
// ("Наявність \"СО\",\"МП\"") and the military registration offices ("ТЦК та СП": offices picked
// region by region from their dictionary; a worker counts when either of his offices is one of
// them). Every value reaches the statement as a bound parameter; an empty date is an omitted
// condition.

#include "core/keys/SelectionLists.h"
#include "shell/widgets/WidgetClasses.h"

#include <QVariantMap>
#include <QWidget>

namespace vc::stat {

class TMilitaryListConditions : public QWidget {
    Q_OBJECT
public:
    explicit TMilitaryListConditions(QWidget* parent = nullptr);

    // " and ..." over the card p and the military record v; the values into `params`. False
    // (the user told) when a date field holds text that is no date.
    bool Condition(QString& condition, QVariantMap& params) const;

    QComboBox* SexBox() const { return m_sex; }
    QComboBox* GroupBox() const { return m_group; }
    QComboBox* SpecialBox() const { return m_special; }
    TDateEdit* ReportDate() const { return m_date; }
    QLineEdit* OfficeNames() const { return m_officeNames; }

    // The chosen offices; setting them shows their names.
    const TSelectedViyskomatList& Offices() const { return m_offices; }
    void SetOffices(const TSelectedViyskomatList& offices);
    // The button's choice: a region, then its offices; a region whose list gave nothing asks for
    // another region.
    void PickOffices();
    // The offices' names joined by ";", no further name once the text is past 512 characters.
    static QString OfficeNamesText(const TSelectedViyskomatList& offices);

private:
    void groupChanged(int index);

    QComboBox* m_sex = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_special = nullptr;
    TDateEdit* m_date = nullptr;
    TDateEdit* m_fillFrom = nullptr;
    TDateEdit* m_fillTill = nullptr;
    TDateEdit* m_dismissedFrom = nullptr;
    TDateEdit* m_dismissedTill = nullptr;
    TDateEdit* m_hiredFrom = nullptr;
    TDateEdit* m_hiredTill = nullptr;
    QLineEdit* m_officeNames = nullptr;
    TSelectedViyskomatList m_offices;
};

} // namespace vc::stat
