#pragma once
// The absences tab of the card: the generic tab window whose editor counts the days and working
// days of the period as its dates change, refuses a period that overlaps another absence of the
// worker and asks before one that overlaps a vacation. "Друк посвідчення" prints the certificate
// of the current business trip (a blank form on any other row or an empty list).
#include "personnel/cardtabs/ui/CardTabForm.h"

namespace vc::cardtabs {

class TFormReg_Kadr_Neprac : public TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Neprac(QWidget* parent = nullptr);

    // The certificate's key: the current row when it is a business trip, else the blank form.
    struct TErrandKey CurrentErrand() const;
    // Друк посвідчення with the suite (1 OpenOffice, 2 Microsoft); 0 asks the user.
    bool PrintErrand(int suite = 0);

protected:
    QVariantMap NewRowValues() const override;
    void EditorCreated(TTableEditForm* editor) override;
    bool CheckRow(TTableEditForm* editor) override;
};

} // namespace vc::cardtabs
