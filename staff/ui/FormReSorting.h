#pragma once
// "Редагувати № рядка": gives the current staff row a number (its own, one more or one less) and
// numbers the rows after it in its subdivision consecutively.

#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "staff/StaffRowSave.h"

namespace vc::staff {

class TFormReSorting1 : public TFParentEd {
    Q_OBJECT
public:
    explicit TFormReSorting1(const TStaffKey& row, QWidget* parent = nullptr);

    // Runs the numbering; the dialog closes when numbers were written.
    void RenumberRows(TRenumberShift shift);
    bool Changed() const { return m_changed; }

private:
    TStaffKey m_row;
    bool m_changed = false;
};

} // namespace vc::staff
