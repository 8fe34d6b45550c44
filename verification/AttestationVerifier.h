#pragma once
// The checks of one attestation row before it is stored, as failed codes in the order the user
// meets them. Warnings (62, 124, 157) may be confirmed; every other code refuses the row. One
// table holds each check's condition, the field the editor shows for it, its importance and text,
// and the code the register check gives the worker for it.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vc {

struct TAttestationFacts {
    int workerStaffType = 0;      // the worker's type of medical personnel
    int specialityStaffType = 0;  // the chosen speciality's type (0: none chosen or unknown)
    QVariant issuer;              // DIC_A_ORGAN_ID
    QString issuerText;           // A_ORGAN_TXT
    QVariant category;            // DIC_KATEG_ID
    QString kind;                 // KATEGORIYA_TIP
    QVariant speciality;          // DIC_SPEC_ID
    QString specialityText;       // NAZVA_SPEC
    QString orderNumber;          // ATTEST_NAKAZ_NOM
    QDate orderDate, attestationDate, termTo;
    QDate birthDate;
};

// The issuers outside the ministry, whose name is typed as text: 191 and 200 to 300.
bool IsOutsideIssuer(int issuer);
// The end of an attestation's term: the order date plus five years, less a day (29.02.2024 gives
// 27.02.2029).
QDate AttestationTermEnd(const QDate& orderDate);
// The failed codes in order (empty: the row may be stored).
QList<int> VerifyAttestation(const TAttestationFacts& facts);
bool IsAttestationWarning(int code);
// The message of a code (`specialityName` and `staffTypeName` fill codes 148 and 124).
QString AttestationMessage(int code, const QString& specialityName = {}, const QString& staffTypeName = {});
// The field of the record a code is about (empty: none of the editor's own).
QString AttestationField(int code);

// What the register check reports for a failed code of one of the worker's attestations: the code
// of the worker's attestation tab, its importance and text (`specialityName` and `staffTypeName`
// fill the codes that quote them). None for the term (the register check repairs it) and the
// order number (the editor's only).
struct TAttestationWorkerFinding {
    int code = 0;
    bool warning = false;
    QString text;
};
std::optional<TAttestationWorkerFinding> AttestationWorkerFinding(int code, const QString& specialityName,
                                                                  const QString& staffTypeName);

} // namespace vc
