#pragma once
// The qualification courses tab of the card: the generic tab window with the course checks
// before a save (refusals, and the questions about the staff type, a second specialisation or
// internship in a speciality and an overlapping period), the end date following the start, and
// the defaults of a new course by the worker's staff type.
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Kval : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Kval(QWidget* parent = nullptr);

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;
};

} // namespace vc::cardtabs
