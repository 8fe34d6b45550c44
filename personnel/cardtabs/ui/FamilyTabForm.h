#pragma once
// The family tab's window: the new member takes the worker's surname, the names start with a
// capital letter, and saving asks about what is left unfilled.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Rodyna : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Rodyna(QWidget* parent = nullptr);

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;
};

} // namespace vc::cardtabs
