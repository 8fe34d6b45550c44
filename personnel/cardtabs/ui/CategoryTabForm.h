#pragma once
// The social categories and pensions tab of the card: the generic tab window whose save checks
// the two dates against the worker's birth and against each other; nothing else is required. Its
// editor heads the document's series and number with "Посвідчення:".
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Kateg : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Kateg(QWidget* parent = nullptr);

protected:
    bool CheckRow(TTableEditForm* editor) override;
    void EditorCreated(TTableEditForm* editor) override;
};

} // namespace vc::cardtabs
