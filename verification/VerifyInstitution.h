#pragma once
// The institution checker of the register: runs the coded checks of the institutions of a data set
// (the same as the run over the registers: required fields, a valid accreditation, the SES
// category, the head on the staff schedule, rates against the staff schedule) and keeps the
// errors and warnings per institution, for the colours of the register's grid and the protocol
// of the check. It changes nothing in the database.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace vc {

class TMemoryTable;

enum class TVerifyKind { Error, Warning };

struct TVerifyMessage {
    QString text;
    TVerifyKind kind = TVerifyKind::Error;
    int code = 0; // the message code of a coded check (0: none)
};

// The values of one institution row by column name (any letter case); null when absent.
using TRowValues = std::function<QVariant(const QString& column)>;

// Checks of the format of one institution's values (no database): names, codes, e-mail, phones
// of the head, secretary, fax and HR head (empty numbers allowed) when `verifyPhones`. Not part of
// the register's coded check.
QList<TVerifyMessage> CheckInstitutionValues(const TRowValues& row, bool verifyPhones = true);

// An EDRPOU code: exactly eight digits.
bool IsEdrpouFormat(const QString& code);
// The check digit of an eight-digit EDRPOU code agrees with its first seven digits.
bool IsEdrpouChecksumValid(const QString& code);
// KVED classes: codes "ХХ.ХХ" separated by semicolons (blanks around them allowed); an empty
// text is valid.
bool IsKvedListValid(const QString& kveds);

class TVerifyInstitution {
public:
    TVerifyInstitution() = default;

    // Runs the coded checks over the institutions of every row of the data set (`full`) or of its
    // current row only (the current row is kept) and keeps the messages of each institution
    // (errors first, each with its code and text). True when no institution has an error or a
    // warning. Earlier results are forgotten; database errors are passed on.
    bool Verify(db::DataSet& ds, bool full);
    // Errors or warnings were found by the last check (warnings always count).
    bool Failed() const;
    // The colour class of the data set's current row: 1 errors, 2 only warnings, 0 otherwise.
    int color(const db::DataSet& ds) const;
    int ColorOf(const TInstitutionKey& key) const;
    // Puts the colour class into the column "color" of every row when the data set has such a
    // column and keeps cached updates with none pending: the colours stay in the cache and are
    // never written. Returns to the row it was on.
    void SetColor(db::DataSet& ds) const;
    // Fills the table with one row per message of the data set's institutions: region, group,
    // territory, number, full name, message text and message kind ("Помилка", "Попередження").
    void Protocol(db::DataSet& ds, TMemoryTable& md) const;
    // The messages of an institution (empty when none or not checked).
    QList<TVerifyMessage> Messages(const TInstitutionKey& key) const { return m_messages.value(key); }
    void Clear() { m_messages.clear(); }
    // Rules of the field dictionary the last check could not use (each with its field).
    QStringList BadRules() const { return m_badRules; }

    // The working date a certificate must end after; the program's date when not set.
    QDate checkDate;

private:
    QMap<TInstitutionKey, QList<TVerifyMessage>> m_messages;
    QStringList m_badRules;
};

// The captions of the protocol's seven columns.
QStringList InstitutionProtocolTitles();

} // namespace vc
