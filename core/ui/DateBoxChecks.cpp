#include "core/ui/DateBoxChecks.h"

#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/ui/ControlRoutines.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace vc {

QString DateBoxText(const QWidget* box) {
    if (const auto* e = qobject_cast<const QLineEdit*>(box))
        return e->text();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(box))
        return s->text();
    if (const auto* c = qobject_cast<const QComboBox*>(box))
        return c->currentText();
    return QString();
}

bool IsDateEditWrong(QWidget* box) {
    const TDateBoxCheck check = CheckDateBoxText(DateBoxText(box));
    if (check == TDateBoxCheck::Empty || check == TDateBoxCheck::Valid)
        return false;
    TrySetFocus(box);
    ShowError(DateBoxCheckMessage(check));
    return true;
}

QString DateBeforeBirthMessage(const QDate& birthDate) {
    return QStringLiteral("Дата менша за\r\nдату народження (") + DateText(birthDate) + u')';
}

bool IsDateBeforeBirth(QWidget* box, const db::DataSet* dataSet) {
    if (!dataSet || !dataSet->isOpen())
        return false;
    if (IsDateEditWrong(box))
        return true;
    QDate date;
    if (CheckDateBoxText(DateBoxText(box), &date) != TDateBoxCheck::Valid)
        return false;
    if (!dataSet->hasField(QStringLiteral("NARODG_DATE")))
        return false;
    const QVariant birth = dataSet->value(QStringLiteral("NARODG_DATE"));
    const QDate birthDate = birth.metaType().id() == QMetaType::QDateTime ? birth.toDateTime().date() : birth.toDate();
    if (!birthDate.isValid() || !(date < birthDate))
        return false;
    TrySetFocus(box);
    ShowError(DateBeforeBirthMessage(birthDate));
    return true;
}

bool IsDateEditValid(const QWidget* box) { return ParseDateDots(DateBoxText(box)).has_value(); }

} // namespace vc
