#include "verification/AttestationVerifier.h"

#include "core/rules/StaffTypeRules.h"

#include <QCoreApplication>

namespace vc {

namespace {
bool empty(const QVariant& v) { return !v.isValid() || v.isNull() || v.toInt() == 0; }
bool blankOrDash(const QString& s) { return s.trimmed().isEmpty() || s.trimmed() == QLatin1String("-"); }

bool categoryAllowed(int staffType, int category) {
    switch (staffType) {
    case 1:
    case 4: return category >= 1 && category <= 4;
    case 2:
    case 5: return category >= 2 && category <= 4;
    case 3: return category == 5;
    case 6: return (category >= 2 && category <= 4) || category >= 7;
    default: return true;
    }
}
int categoryCode(int staffType) {
    switch (staffType) {
    case 1:
    case 4: return 162;
    case 2:
    case 5: return 61;
    case 3: return 163;
    default: return 164;
    }
}
} // namespace

bool IsOutsideIssuer(int issuer) { return issuer == 191 || (issuer >= 200 && issuer <= 300); }

QDate AttestationTermEnd(const QDate& orderDate) {
    // addYears moves 29 February to the 28th of a common year
    return orderDate.isValid() ? orderDate.addYears(5).addDays(-1) : QDate();
}

QList<int> VerifyAttestation(const TAttestationFacts& f) {
    QList<int> codes;
    const bool freeSpeciality = f.workerStaffType == 3 || f.workerStaffType == 6;
    if (empty(f.issuer) || f.issuerText.trimmed() == QLatin1String("-") ||
        (f.issuer.toInt() == 191 && f.issuerText.trimmed().isEmpty()))
        codes << 152;
    if (empty(f.category))
        codes << 58;
    if (blankOrDash(f.kind))
        codes << 59;
    if ((!freeSpeciality && empty(f.speciality)) || (freeSpeciality && f.specialityText.trimmed() == QLatin1String("-")))
        codes << 60;
    if (freeSpeciality && f.specialityText.trimmed().isEmpty())
        codes << 154;
    if (!f.orderDate.isValid())
        codes << 66;
    if (!f.termTo.isValid())
        codes << 63;
    if (f.birthDate.isValid()) {
        if (f.attestationDate.isValid() && f.attestationDate < f.birthDate)
            codes << 165;
        if (f.orderDate.isValid() && f.orderDate < f.birthDate)
            codes << 166;
        if (f.termTo.isValid() && f.termTo < f.birthDate)
            codes << 167;
    }
    if (f.termTo.isValid() && f.attestationDate.isValid() && f.attestationDate > f.termTo)
        codes << 64;
    if (f.termTo.isValid() && f.orderDate.isValid() && f.orderDate > f.termTo)
        codes << 65;
    // the category against the type of the speciality (the worker's without one)
    const int type = f.specialityStaffType > 0 ? f.specialityStaffType : f.workerStaffType;
    if (!empty(f.category) && type >= 1 && type <= 6 && !categoryAllowed(type, f.category.toInt()))
        codes << categoryCode(type);
    const QString kind = f.kind.trimmed();
    const bool fiveYears = kind == QStringLiteral("присвоєна") || kind == QStringLiteral("підтверджена");
    const int specialityId = empty(f.speciality) ? 0 : f.speciality.toInt();
    const bool termTyped = f.specialityStaffType == 1 || f.specialityStaffType == 2 || f.specialityStaffType == 4 ||
                           f.specialityStaffType == 5 || (f.specialityStaffType == 6 && IsDoctorLikeSpeciality(specialityId));
    if (fiveYears && termTyped && f.orderDate.isValid() && f.termTo.isValid() &&
        f.termTo != AttestationTermEnd(f.orderDate))
        codes << 62;
    // (a chosen speciality the dictionary gives no type differs from every type)
    if (specialityId > 0 && f.workerStaffType > 0 && f.specialityStaffType != f.workerStaffType)
        codes << 124;
    if (specialityId >= 180 && specialityId <= 184 && !empty(f.category) && f.category.toInt() != 1)
        codes << 148;
    if (f.orderNumber.trimmed().isEmpty() || f.orderNumber.trimmed() == QLatin1String("0"))
        codes << 157;
    return codes;
}

bool IsAttestationWarning(int code) { return code == 62 || code == 124 || code == 157; }

QString AttestationMessage(int code, const QString& specialityName, const QString& staffTypeName) {
    switch (code) {
    case 152: return QCoreApplication::translate("AttestationVerifier", "\"Видавник наказу\" не може бути пустим або \"-\"");
    case 58: return QCoreApplication::translate("AttestationVerifier", "\"Категорія\" не може бути \"-\"!");
    case 59: return QCoreApplication::translate("AttestationVerifier", "\"Присв./Пiдтвер./Подовж.\" не може бути пустим або \"-\"!");
    case 60: return QCoreApplication::translate("AttestationVerifier", "\"Спеціальність (атестація)\" не може бути \"-\"!");
    case 154: return QCoreApplication::translate("AttestationVerifier", "Не заповнена спеціальність");
    case 66: return QCoreApplication::translate("AttestationVerifier", "Помилка при вводі дати:\n\"Дата наказу\" не може бути пустою");
    case 63: return QCoreApplication::translate("AttestationVerifier", "Помилка при вводі дати:\n\"Термін по\" не може бути пустим!");
    case 165: return QCoreApplication::translate("AttestationVerifier", "Дата атестації меньша за дату народження");
    case 166: return QCoreApplication::translate("AttestationVerifier", "Дата наказу про атестацію меньша за дату народження");
    case 167: return QCoreApplication::translate("AttestationVerifier", "Дата терміну дії атестації меньша за дату народження");
    case 64: return QCoreApplication::translate("AttestationVerifier", "Помилка при вводі дати:\nзначення поля \"Дата атестації\" повинно бути не більше за \"Термін атестації по\"");
    case 65: return QCoreApplication::translate("AttestationVerifier", "Помилка при вводі дати:\nзначення поля \"Дата наказу\" повинно бути не більше за \"Термін атестації по\"");
    case 162: return QCoreApplication::translate("AttestationVerifier", "Для лікарів та провізорів категорія може бути тільки: \"I\", \"II\", \"Вища\" або \"лікар-спеціаліст\"");
    case 61: return QCoreApplication::translate("AttestationVerifier", "Для середнього медперсоналу категорія може бути тільки: \"I\", \"II\" і \"Вища\"!");
    case 163: return QCoreApplication::translate("AttestationVerifier", "Для молодшого медперсоналу категорія може бути тільки: \"молодший мед. спеціаліст\"");
    case 164: return QCoreApplication::translate("AttestationVerifier", "Для іншого медперсоналу категорія може бути тільки: \"I\", \"II\", \"Вища\" або \"спеціаліст\"");
    case 62: return QCoreApplication::translate("AttestationVerifier", "Некоректно заповнено поле \"Термін по\"!");
    case 124:
        return QCoreApplication::translate("AttestationVerifier", "Значення поля \"Спеціальність (атестація)\" не відповідає\r\nтипу мед. персонала працівника - \"") +
               staffTypeName + QStringLiteral("\".");
    case 148:
        return QCoreApplication::translate("AttestationVerifier", "Спеціальність \"") + specialityName +
               QCoreApplication::translate("AttestationVerifier", "\" дозволено використовувати лише для категорії \"лікар-спеціаліст\"");
    case 157: return QCoreApplication::translate("AttestationVerifier", "Не заповнений номер наказу");
    default: return QString();
    }
}

} // namespace vc
