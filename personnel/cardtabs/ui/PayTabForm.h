#pragma once
// The pay components tab of the card: the generic tab window whose new row starts on the
// worker's current post (from its hiring date), whose editor computes the amount of a kind from
// the kind's calculation list (F3 "Розрахунок", and on leaving the percent while the amount is
// empty), and whose save refuses an over-large percent, asks about an over-large amount, refuses a
// second row of the kind in force for the post, an empty percent or amount, and dates out of
// order.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Opl : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Opl(QWidget* parent = nullptr);

    // Розрахунок: the amount per full rate of the editor's row from its kind's calculation list;
    // a kind without a dictionary row leaves the amount as it is. False when nothing was computed.
    bool CalculateAmount(TTableEditForm* editor);

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;
};

} // namespace vc::cardtabs
