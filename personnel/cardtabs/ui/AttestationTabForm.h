#pragma once
// The attestation tab of the card: the generic tab window with the attestation checks before a
// save (errors refuse, warnings ask), the order date and the five-year term filled in as the
// dates are typed, and the worker's posts' categories rewritten in the save's or deletion's own
// transaction.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Attest : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Attest(QWidget* parent = nullptr);

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;
    void StoreSteps(TTableEditForm* editor, db::Transaction& tr) override;
    std::function<void(db::Transaction&)> DeleteSteps() override;

private:
    int m_staffType = 0; // the worker's type, read by the last check
};

} // namespace vc::cardtabs
