#pragma once
// The absences tab of the card: the generic tab window whose editor counts the days and working
// days of the period as its dates change, refuses a period that overlaps another absence of the
// worker and asks before one that overlaps a vacation. "Друк посвідчення" prints the certificate
// of the current business trip (a blank form on any other row or an empty list).
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Neprac : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Neprac(QWidget* parent = nullptr);

    // The filter: the reason box (names separated by ";", "+" picks several reasons, "Скинути"
    // empties it), the bounds of the first and of the last day; the totals of the list.
    QLineEdit* ReasonBox() const { return FilterEdit(0); }
    TDateEdit* FirstDayFrom() const { return m_firstFrom; }
    TDateEdit* FirstDayTo() const { return m_firstTo; }
    TDateEdit* LastDayFrom() const { return m_lastFrom; }
    TDateEdit* LastDayTo() const { return m_lastTo; }
    QLabel* DaysTotal() const { return m_days; }
    QLabel* WorkDaysTotal() const { return m_workDays; }
    // "+": the reasons ticked in the reason dictionary go into the box.
    void PickReasons();
    // The certificate's key: the current row when it is a business trip, else the blank form.
    struct TErrandKey CurrentErrand() const;
    // Друк посвідчення with the suite (1 OpenOffice, 2 Microsoft); 0 asks the user.
    bool PrintErrand(int suite = 0);

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;
    void StoreSteps(TTableEditForm* editor, db::Transaction& tr) override;
    std::function<void(db::Transaction&)> DeleteSteps() override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    void AfterFilter() override;

private:
    TDateEdit* m_firstFrom;
    TDateEdit* m_firstTo;
    TDateEdit* m_lastFrom;
    TDateEdit* m_lastTo;
    QLabel* m_days;
    QLabel* m_workDays;
};

} // namespace vc::cardtabs
