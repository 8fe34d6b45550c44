#pragma once
// Services of the personnel card that the record editors of the card's tabs and other windows of
// the personnel register use, whether a card is open or not: enabling an editor's controls, the
// check that a date lies after the birth date shown on the card, the inputs of the settlement
// picker for one of the card's addresses and the card's caption.
// The colour convention of locked controls is in LockedControls.h; Polya_On leaves a locked
// control alone.
#include "core/keys/Keys.h"
#include "personnel/card/ui/LockedControls.h"

#include <QDate>
#include <QString>

class QWidget;

namespace vc::personnel {

class TFormReg_Kadr_PDEd;

// The card being shown (the innermost when one card opens another); nullptr when none is.
TFormReg_Kadr_PDEd* CurrentCard();

// Enables an editor's controls: labels, buttons and plain date edits always; edits, memos,
// lookups and date edits unless they are locked; combo boxes always, unlocked.
void Polya_On(QWidget* form);

// True when the date of `dateEdit` is unacceptable: not a date or out of range (the date-box
// check's message), or not later than the birth date (the card's birth date when `birth` is not
// given): "Дата менша за\ndату народження (dd.MM.yyyy)", the edit focused. An empty date passes.
bool isDateMinNarodg4PD(QWidget* dateEdit, const QDate& birth = {});

// The settlement picker's inputs for the address `prefix` ("PROP" or "ADRES") of the open card:
// the address's own region, district and settlement, or, without one, the card's institution's.
struct TSettlementPickerInputs {
    int region = -1;
    int district = -1;
    int settlement = -1;
};
TSettlementPickerInputs GetVals4DicNasPunkt(const QString& prefix);

} // namespace vc::personnel
