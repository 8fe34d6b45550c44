#pragma once
// The conditions of the personal military-registration list: sex ("Стать"), the list group
// ("Група списку"; the women's group fixes the sex), the report date ("Дата звіту": hired by it
// and not dismissed before it), the fill dates of the registration ("Дата заповнення   з" …
// "по"), the dismissal and hiring dates and the special registration or mobilisation order
// ("Наявність \"СО\",\"МП\""). Every value reaches the statement as a bound parameter; an empty
// date is an omitted condition.

#include <QVariantMap>
#include <QWidget>

class QComboBox;

namespace vc {
class TDateEdit;
}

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
};

} // namespace vc::stat
