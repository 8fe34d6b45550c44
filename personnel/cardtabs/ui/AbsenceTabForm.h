#pragma once
// The absences tab of the card: the generic tab window whose editor counts the days and working
// days of the period as its dates change, refuses a period that overlaps another absence of the
// worker and asks before one that overlaps a vacation.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Neprac : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Neprac(QWidget* parent = nullptr);

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;
};

} // namespace vc::cardtabs
