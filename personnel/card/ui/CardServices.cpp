#include "personnel/card/ui/CardServices.h"

#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/ui/DateBoxChecks.h"
#include "personnel/card/CardData.h"
#include "personnel/card/ui/CardEditor.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace vc::personnel {

TFormReg_Kadr_PDEd* CurrentCard() { return TFormReg_Kadr_PDEd::Current(); }

void Polya_On(QWidget* form) {
    if (!form)
        return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            w->setEnabled(true);
        } else if (qobject_cast<QComboBox*>(w)) {
            // a combo box is enabled and unlocked whatever it was
            w->setEnabled(true);
            SetLocked(w, false);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                   qobject_cast<QDateEdit*>(w)) {
            if (qobject_cast<QLineEdit*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
                continue; // the edit inside a combo or date box goes with its box
            if (!IsLocked(w))
                w->setEnabled(true);
        }
    }
}

bool isDateMinNarodg4PD(QWidget* dateEdit, const QDate& birth) {
    if (!dateEdit)
        return false;
    if (IsDateEditWrong(dateEdit))
        return true;
    const QDate date = QDate::fromString(DateBoxText(dateEdit).trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid())
        return false;
    QDate born = birth;
    if (!born.isValid())
        if (TFormReg_Kadr_PDEd* card = CurrentCard())
            born = card->ShownBirthDate();
    if (!born.isValid() || born < date)
        return false;
    dateEdit->setFocus();
    ShowError(DateBeforeBirthMessage(born));
    return true;
}

TSettlementPickerInputs GetVals4DicNasPunkt(const QString& prefix) {
    TSettlementPickerInputs in;
    TFormReg_Kadr_PDEd* card = CurrentCard();
    if (!card)
        return in;
    const TCardRecord& row = card->Card();
    const QString p = prefix.toUpper();
    if (row.value(p + QStringLiteral("_DIC_NAS_PUNKT_ID")).isValid()) {
        in.region = row.value(p + QStringLiteral("_DIC_OBLAST_ID")).toInt();
        const QVariant district = row.value(p + QStringLiteral("_DIC_RAYON_USTAN_ID"));
        in.district = district.isValid() ? district.toInt() : -1;
        in.settlement = row.value(p + QStringLiteral("_DIC_NAS_PUNKT_ID")).toInt();
        return in;
    }
    try {
        InstitutionSettlement(card->Database(), row.institution, in.region, in.district, in.settlement);
    } catch (const db::DbError& e) {
        ShowError(e.text());
    }
    return in;
}

} // namespace vc::personnel
