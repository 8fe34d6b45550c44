#pragma once
// The pay components tab of the card: the generic tab window whose new row starts on the
// worker's current post (from its hiring date), whose editor computes the amount of a kind from
// the kind's calculation list (F3 "Розрахунок", and on leaving the percent while the amount is
// empty), and whose save refuses an over-large percent, asks about an over-large amount, refuses a
// second row of the kind in force for the post, an empty percent or amount, and dates out of
// order.
//
// Below the list the worker's pay summary (salary, increases, surcharges, allowances, the total and
// the yearly wage fund, refreshed after every filtering); beside it the components the staff
// schedule recommends for the worker's posts (a double click opens a new row with one of them,
// "Надати всі оплати з штатного розпису" grants all that are not in force, in one transaction);
// "Перерахувати" recomputes the amounts in force from their kinds' calculation lists, asking per
// post and kind. The filter panel holds the post, the assignment dates from and to, and
// "Показувати" (rows in force at the working date, rows withdrawn before it, all rows).
#include "personnel/cardtabs/PaySummary.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <optional>

namespace vc::cardtabs {

class TFormReg_Kadr_Opl : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Opl(QWidget* parent = nullptr);

    // Розрахунок: the amount per full rate of the editor's row from its kind's calculation list;
    // a kind without a dictionary row leaves the amount as it is. False when nothing was computed.
    bool CalculateAmount(TTableEditForm* editor);

    // A new row (the editor shown) for the given post, kind and percent from the given date (not
    // before the post's hiring date); without a recommendation the plain new row.
    bool NewPayment(const TRecommendedPayment* given);
    // The worker's posts that are not left, to choose the row's post from (the editor's
    // "Вибрати посаду", Ctrl+F1 in the post box); true when one was chosen.
    bool PickPost(TTableEditForm* editor);
    // Перегляд наказу на призначення / на зняття: the order point of the current row's assignment
    // or withdrawal order; false when the row has none.
    bool ShowRowOrder(bool withdrawal);
    // The actions of the staff-schedule panel and the recalculation; true when rows were written.
    bool GrantAllRecommended();
    bool Recalculate();
    void FillRecommendedPayments();
    void ShowStaffPaymentsPanel(bool on);
    // A click on a title of the recommendations' grid: the recommendations sorted on that column
    // (texts without regard to case, the percent as a number), the other way round on a second
    // click; the recommendation in use stays current.
    void SortRecommended(int column);
    const QList<TRecommendedPayment>& Recommended() const { return m_recommended; }
    const TPaySummary& Summary() const { return m_summary; }
    QString PostFilterText() const;

protected:
    QVariantMap NewRowValues() const override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    void AfterFilter() override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;

private:
    void fillPostBox();
    void refreshSalaryFields(TTableEditForm* editor);
    void kindChosen(TTableEditForm* editor);
    void addListColumn(TTableEditForm* editor);
    void updatePaySummary();
    void fitStaffPanel();
    void showRecommended(int current);
    void followAutoBox();

    QComboBox* m_shown = nullptr;
    QComboBox* m_post = nullptr;
    TDateEdit* m_from = nullptr;
    TDateEdit* m_to = nullptr;
    QList<QLabel*> m_summaryLabels;
    QGroupBox* m_staffPanel = nullptr;
    QTableWidget* m_staffGrid = nullptr;
    QList<TRecommendedPayment> m_recommended;
    int m_recommendedSort = -1; // the column the recommendations were last sorted on by a title
    bool m_recommendedAscending = true;
    TPaySummary m_summary;
    const TRecommendedPayment* m_given = nullptr; // the recommendation a new row starts from
    std::optional<TWorkerKey> m_postsOf;         // the worker whose posts the post box holds
};

} // namespace vc::cardtabs
