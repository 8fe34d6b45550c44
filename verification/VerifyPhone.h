#pragma once
// Phone numbers of cards and institutions: a number is ten digits beginning with 0, written with
// any of the separators "(", ")", "-" and blanks.

#include <QString>
#include <QVariant>

namespace vc {

enum class TVerifyPhoneError { vpeNoError, vpeFormat, vpeEmpty, vpeRegion, vpeFormatLong };

// Null or blank values (empty, "-", "0") are vpeNoError with `allowEmpty`, else vpeEmpty;
// otherwise the trimmed text may hold only digits, "-", "(", ")" and blanks, and exactly ten
// digits beginning with 0 (vpeNoError); anything else is vpeFormatLong. `region` is not used.
TVerifyPhoneError CheckPhoneNumber(const QVariant& value, int region, bool allowEmpty);

class TFVerifyPhone {
public:
    // The text shown for a result; empty for vpeNoError.
    static QString GetErrorMessage(TVerifyPhoneError error);
};

} // namespace vc
