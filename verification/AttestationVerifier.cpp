#include "verification/AttestationVerifier.h"

#include "core/rules/StaffTypeRules.h"

#include <QCoreApplication>

namespace vc {

namespace {
bool empty(const QVariant& v) { return !v.isValid() || v.isNull() || v.toInt() == 0; }
bool blankOrDash(const QString& s) { return s.trimmed().isEmpty() || s.trimmed() == QLatin1String("-"); }
bool freeSpeciality(const TAttestationFacts& f) { return f.workerStaffType == 3 || f.workerStaffType == 6; }
bool before(const QDate& a, const QDate& b) { return a.isValid() && b.isValid() && a < b; }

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

// The category against the type of the speciality (the worker's without one): the staff types
// whose rule the category breaks (0: none).
int categoryBreaks(const TAttestationFacts& f) {
    const int type = f.specialityStaffType > 0 ? f.specialityStaffType : f.workerStaffType;
    if (empty(f.category) || type < 1 || type > 6 || categoryAllowed(type, f.category.toInt()))
        return 0;
    return type;
}

int specialityOf(const TAttestationFacts& f) { return empty(f.speciality) ? 0 : f.speciality.toInt(); }

// What a message quotes after its text (then the rest of the text).
enum class Quote { Nothing, SpecialityName, StaffTypeName };

// One check of an attestation record: the code, the field the editor shows, when the record
// fails it, whether the user may confirm it in the editor and its text there; then the code the
// register check gives the worker for it (0: the editor's only), with its importance and text.
struct AttestationRule {
    int code;
    const char* field;
    bool (*fails)(const TAttestationFacts&);
    bool warning;
    const char* message;
    Quote quote;
    const char* rest; // the text after the quote
    int workerCode;
    bool workerWarning;
    Quote workerQuote;
    const char* workerMessage;
};

// In the order the user meets them.
const QList<AttestationRule>& rules() {
    using F = const TAttestationFacts&;
    static const QList<AttestationRule> table = {
        {152, "DIC_A_ORGAN_ID",
         [](F f) { return empty(f.issuer) || f.issuerText.trimmed() == QLatin1String("-") ||
                          (f.issuer.toInt() == 191 && f.issuerText.trimmed().isEmpty()); },
         false, QT_TRANSLATE_NOOP("AttestationVerifier", "\"Видавник наказу\" не може бути пустим або \"-\""), Quote::Nothing,
         nullptr, 135, false, Quote::Nothing, nullptr},
        {58, "DIC_KATEG_ID", [](F f) { return empty(f.category); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "\"Категорія\" не може бути \"-\"!"), Quote::Nothing, nullptr, 40, false,
         Quote::Nothing, nullptr},
        {59, "KATEGORIYA_TIP", [](F f) { return blankOrDash(f.kind); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "\"Присв./Пiдтвер./Подовж.\" не може бути пустим або \"-\"!"), Quote::Nothing,
         nullptr, 42, false, Quote::Nothing, nullptr},
        {60, "DIC_SPEC_ID",
         [](F f) { return (!freeSpeciality(f) && empty(f.speciality)) ||
                          (freeSpeciality(f) && f.specialityText.trimmed() == QLatin1String("-")); },
         false, QT_TRANSLATE_NOOP("AttestationVerifier", "\"Спеціальність (атестація)\" не може бути \"-\"!"), Quote::Nothing,
         nullptr, 153, false, Quote::Nothing, nullptr},
        {154, "NAZVA_SPEC", [](F f) { return freeSpeciality(f) && f.specialityText.trimmed().isEmpty(); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Не заповнена спеціальність"), Quote::Nothing, nullptr, 41, false,
         Quote::Nothing, nullptr},
        {66, "ATTEST_NAKAZ_DATE", [](F f) { return !f.orderDate.isValid(); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Помилка при вводі дати:\n\"Дата наказу\" не може бути пустою"), Quote::Nothing,
         nullptr, 159, false, Quote::Nothing, nullptr},
        {63, "TERMIN_DATE_TO", [](F f) { return !f.termTo.isValid(); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Помилка при вводі дати:\n\"Термін по\" не може бути пустим!"), Quote::Nothing,
         nullptr, 43, false, Quote::Nothing, nullptr},
        {165, nullptr, [](F f) { return before(f.attestationDate, f.birthDate); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Дата атестації меньша за дату народження"), Quote::Nothing, nullptr, 165, false,
         Quote::Nothing, nullptr},
        {166, nullptr, [](F f) { return before(f.orderDate, f.birthDate); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Дата наказу про атестацію меньша за дату народження"), Quote::Nothing, nullptr,
         166, false, Quote::Nothing, nullptr},
        {167, nullptr, [](F f) { return before(f.termTo, f.birthDate); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Дата терміну дії атестації меньша за дату народження"), Quote::Nothing,
         nullptr, 167, false, Quote::Nothing, nullptr},
        {64, "ATTEST_DATE", [](F f) { return before(f.termTo, f.attestationDate); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier",
                           "Помилка при вводі дати:\nзначення поля \"Дата атестації\" повинно бути не більше за \"Термін атестації по\""),
         Quote::Nothing, nullptr, 160, false, Quote::Nothing, nullptr},
        {65, "ATTEST_NAKAZ_DATE", [](F f) { return before(f.termTo, f.orderDate); }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier",
                           "Помилка при вводі дати:\nзначення поля \"Дата наказу\" повинно бути не більше за \"Термін атестації по\""),
         Quote::Nothing, nullptr, 161, false, Quote::Nothing, nullptr},
        // the category by the staff type of the speciality
        {162, "DIC_KATEG_ID", [](F f) { const int t = categoryBreaks(f); return t == 1 || t == 4; }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier",
                           "Для лікарів та провізорів категорія може бути тільки: \"I\", \"II\", \"Вища\" або \"лікар-спеціаліст\""),
         Quote::Nothing, nullptr, 149, false, Quote::Nothing, nullptr},
        {61, "DIC_KATEG_ID", [](F f) { const int t = categoryBreaks(f); return t == 2 || t == 5; }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Для середнього медперсоналу категорія може бути тільки: \"I\", \"II\" і \"Вища\"!"),
         Quote::Nothing, nullptr, 39, false, Quote::Nothing, nullptr},
        {163, "DIC_KATEG_ID", [](F f) { return categoryBreaks(f) == 3; }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier",
                           "Для молодшого медперсоналу категорія може бути тільки: \"молодший мед. спеціаліст\""),
         Quote::Nothing, nullptr, 150, false, Quote::Nothing, nullptr},
        {164, "DIC_KATEG_ID", [](F f) { return categoryBreaks(f) == 6; }, false,
         QT_TRANSLATE_NOOP("AttestationVerifier",
                           "Для іншого медперсоналу категорія може бути тільки: \"I\", \"II\", \"Вища\" або \"спеціаліст\""),
         Quote::Nothing, nullptr, 151, false, Quote::Nothing, nullptr},
        // the term of an assigned or confirmed category, where the speciality's staff type has one
        {62, "TERMIN_DATE_TO",
         [](F f) {
             const QString kind = f.kind.trimmed();
             const bool fiveYears = kind == QStringLiteral("присвоєна") || kind == QStringLiteral("підтверджена");
             const int t = f.specialityStaffType;
             const bool termTyped = t == 1 || t == 2 || t == 4 || t == 5 || (t == 6 && IsDoctorLikeSpeciality(specialityOf(f)));
             return fiveYears && termTyped && f.orderDate.isValid() && f.termTo.isValid() &&
                    f.termTo != AttestationTermEnd(f.orderDate);
         },
         true, QT_TRANSLATE_NOOP("AttestationVerifier", "Некоректно заповнено поле \"Термін по\"!"), Quote::Nothing, nullptr, 0,
         false, Quote::Nothing, nullptr},
        // (a chosen speciality the dictionary gives no type differs from every type)
        {124, "DIC_SPEC_ID",
         [](F f) { return specialityOf(f) > 0 && f.workerStaffType > 0 && f.specialityStaffType != f.workerStaffType; }, true,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Значення поля \"Спеціальність (атестація)\" не відповідає\r\nтипу мед. персонала працівника - \""),
         Quote::StaffTypeName, nullptr, 155, true, Quote::StaffTypeName,
         QT_TRANSLATE_NOOP("TRegisterVerification", "В закладці атестація значення поля \"Спеціальність (атестація)\" не відповідає "
                                                    "типу мед. персоналу працівника - \"%1\".")},
        {148, "DIC_SPEC_ID",
         [](F f) { return specialityOf(f) >= 180 && specialityOf(f) <= 184 && !empty(f.category) && f.category.toInt() != 1; },
         false, QT_TRANSLATE_NOOP("AttestationVerifier", "Спеціальність \""), Quote::SpecialityName,
         QT_TRANSLATE_NOOP("AttestationVerifier", "\" дозволено використовувати лише для категорії \"лікар-спеціаліст\""), 156,
         false, Quote::SpecialityName,
         QT_TRANSLATE_NOOP("TRegisterVerification", "В закладці атестація спеціальність \"%1\" дозволено "
                                                    "використовувати лише для категорії \"лікар-спеціаліст\"")},
        {157, "ATTEST_NAKAZ_NOM",
         [](F f) { return f.orderNumber.trimmed().isEmpty() || f.orderNumber.trimmed() == QLatin1String("0"); }, true,
         QT_TRANSLATE_NOOP("AttestationVerifier", "Не заповнений номер наказу"), Quote::Nothing, nullptr, 0, false,
         Quote::Nothing, nullptr},
    };
    return table;
}

const AttestationRule* ruleOf(int code) {
    for (const AttestationRule& r : rules())
        if (r.code == code)
            return &r;
    return nullptr;
}

QString quoted(Quote quote, const QString& specialityName, const QString& staffTypeName) {
    switch (quote) {
    case Quote::Nothing: return {};
    case Quote::SpecialityName: return specialityName;
    case Quote::StaffTypeName: return staffTypeName;
    }
    return {};
}
} // namespace

bool IsOutsideIssuer(int issuer) { return issuer == 191 || (issuer >= 200 && issuer <= 300); }

QDate AttestationTermEnd(const QDate& orderDate) {
    // addYears moves 29 February to the 28th of a common year
    return orderDate.isValid() ? orderDate.addYears(5).addDays(-1) : QDate();
}

QList<int> VerifyAttestation(const TAttestationFacts& f) {
    QList<int> codes;
    for (const AttestationRule& r : rules())
        if (r.fails(f))
            codes << r.code;
    return codes;
}

bool IsAttestationWarning(int code) {
    const AttestationRule* r = ruleOf(code);
    return r && r->warning;
}

QString AttestationMessage(int code, const QString& specialityName, const QString& staffTypeName) {
    const AttestationRule* r = ruleOf(code);
    if (!r)
        return {};
    QString text = QCoreApplication::translate("AttestationVerifier", r->message);
    if (r->quote != Quote::Nothing)
        text += quoted(r->quote, specialityName, staffTypeName) +
                (r->rest ? QCoreApplication::translate("AttestationVerifier", r->rest) : QStringLiteral("\"."));
    return text;
}

QString AttestationField(int code) {
    const AttestationRule* r = ruleOf(code);
    return r && r->field ? QString::fromLatin1(r->field) : QString();
}

std::optional<TAttestationWorkerFinding> AttestationWorkerFinding(int code, const QString& specialityName,
                                                                  const QString& staffTypeName) {
    const AttestationRule* r = ruleOf(code);
    if (!r || r->workerCode == 0)
        return std::nullopt;
    TAttestationWorkerFinding finding;
    finding.code = r->workerCode;
    finding.warning = r->workerWarning;
    if (r->workerMessage)
        finding.text = QCoreApplication::translate("TRegisterVerification", r->workerMessage)
                           .arg(quoted(r->workerQuote, specialityName, staffTypeName));
    return finding;
}

} // namespace vc
