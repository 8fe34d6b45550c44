#pragma once
// The military registration tab of the card: the generic tab window whose save settles the
// registration group by the relation to military service, clears what the relation or the
// officers' composition rule out, requires the composition, profile, rank and office of those
// liable for service, and offers "not liable" for a record removed from the register.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Viysk : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Viysk(QWidget* parent = nullptr);

protected:
    QVariantMap NewRowValues() const override;
    bool CheckRow(TTableEditForm* editor) override;
    // The profile is picked among the profiles of the row's composition, each office in two
    // steps (region, then its offices); the names shown are read by the whole key.
    void EditorCreated(TTableEditForm* editor) override;
};

} // namespace vc::cardtabs
