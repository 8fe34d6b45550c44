#include "verification/VerifyPhone.h"

#include <QCoreApplication>

namespace vc {

TVerifyPhoneError CheckPhoneNumber(const QVariant& value, int /*region*/, bool allowEmpty) {
    const QString text = value.isValid() && !value.isNull() ? value.toString().trimmed() : QString();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("0"))
        return allowEmpty ? TVerifyPhoneError::vpeNoError : TVerifyPhoneError::vpeEmpty;
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else if (c != QLatin1Char('-') && c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char(' '))
            return TVerifyPhoneError::vpeFormatLong;
    }
    if (digits.size() != 10 || digits.front() != QLatin1Char('0'))
        return TVerifyPhoneError::vpeFormatLong;
    return TVerifyPhoneError::vpeNoError;
}

QString TFVerifyPhone::GetErrorMessage(TVerifyPhoneError error) {
    switch (error) {
    case TVerifyPhoneError::vpeNoError:
        return {};
    case TVerifyPhoneError::vpeFormat:
        return QCoreApplication::translate("TFVerifyPhone", "Некоректний формат");
    case TVerifyPhoneError::vpeEmpty:
        return QCoreApplication::translate("TFVerifyPhone", "Номер відсутній");
    case TVerifyPhoneError::vpeRegion:
        return QCoreApplication::translate("TFVerifyPhone", "Некоректний код області або моб. оператору");
    case TVerifyPhoneError::vpeFormatLong:
        return QCoreApplication::translate(
            "TFVerifyPhone",
            "Некоректний формат.\r\n\r\nНомер повинен складатися із 10 цифр, перша – 0.\r\n"
            "Допускається введення символів: «(», «)» та «-».\r\n"
            "Наприклад: 0123456789, (012)3456789, (0123)45-67-89.");
    }
    return {};
}

} // namespace vc
