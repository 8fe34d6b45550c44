#pragma once
// The legal-entity file of an institution for the national eHealth register: the institution,
// its registration and actual addresses, its head, accreditation and valid licences, and the
// consent, written as an indented UTF-8 JSON file that the user signs and submits outside the
// program.
#include "core/keys/Keys.h"
#include "webservices/ehealth/EHealthData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace vc::webservices {

struct TEHealthHead {
    QString lastName, firstName, secondName, email, taxNumber, passport, positionId, genderId;
    QDate birthDate;
    QString phone1, phone1Type = QStringLiteral("LAND_LINE"), phone2, phone2Type = QStringLiteral("MOBILE");
};

struct TEHealthAccreditation {
    QString categoryId;  // "ACCREDITATION_CATEGORY" id
    QString categoryText; // kateg + " категорія" of the register
    QDate issued, expiry, orderDate;
    QString orderNumber;
    bool any() const { return !categoryId.isEmpty() || issued.isValid() || expiry.isValid() || orderDate.isValid() || !orderNumber.trimmed().isEmpty(); }
};

struct TEHealthLegalEntityData {
    TInstitutionKey key;
    QString fullName, shortName, publicName, edrpou, email, phone, phoneType = QStringLiteral("LAND_LINE");
    QString entityTypeId, ownerPropertyTypeId, legalFormId, kved1, kved2;
    int addressEquals = 1; // null counts as 1
    TEHealthAddress registration, actual;
    TEHealthHead head;
    TEHealthAccreditation accreditation;
    QList<QVariantMap> licences; // LICENSE_NUMBER, ISSUED_BY, ISSUED_DATE, EXPIRY_DATE, ACTIVE_FROM_DATE, WHAT_LICENSED, ORDER_NO
};

// The consent the user gives, asked as a question and written into the file.
QString EHealthConsentText();
// The eHealth position of the head's staff-position classifier code.
QString EHealthHeadPosition(int k4prof);
bool EHealthLoadLegalEntity(db::Database& database, const TInstitutionKey& key, TEHealthLegalEntityData& data);
// The legal-entity object; false when a member cannot be written.
bool EHealthBuildLegalEntity(const TEHealthLegalEntityData& data, TOrderedJson& entity);
// The file's bytes: UTF-8 with its byte-order mark, CRLF line ends and a final CRLF.
QByteArray EHealthLegalEntityFileBytes(const TOrderedJson& entity);

} // namespace vc::webservices
