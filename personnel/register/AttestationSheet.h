#pragma once
// The attestation sheet and the personal educational portfolio of a worker: what goes into their
// templates (Dot/attestation*.fodt, Dot/portfolio.fodt), read with the worker's key and every other
// value bound, and the writing of both into a document of either office suite.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vc::personnel {

// The card's phones and e-mail; a blank value ("", "-", "0") is empty.
struct TAttestationContacts {
    QString phoneWrk1, phoneWrk2, phoneHome, phoneMobl, email;
};

// Which of them are printed.
struct TContactTicks {
    bool work1 = false, work2 = false, mobile = false, home = false, email = false;
};

struct TAttestationOptions {
    QString post, speciality, organ;
    QDate date;                 // invalid: no date chosen
    int improvement = 0;        // 0 courses of every speciality, 1 of the chosen speciality only
    bool stdTemplate = true;
    int fontSize = 14;
    bool bold = true, italic = true;
    TContactTicks ticks;
    bool address = true;        // the portfolio's postal address
};

// One marker of a template and its text, with the size and whether the chosen style applies.
struct TMarkerFill {
    QString marker; // with its angle brackets
    QString text;
    int size = 14;
    bool styled = true;
};

struct TAttestationDocument {
    bool found = false;
    QString templateName;          // "attestation.std.dot" and so on, resolved by the Dot folder
    QList<TMarkerFill> markers;    // in the order of filling
    QList<QStringList> courses;    // the portfolio's course table: number, course, (kept), kind, dates, points
};

// Staff types 2 and 5 (middle medical and pharmaceutical staff) have their own sheet.
bool IsMiddleStaff(int medType);
QString AttestationTemplateName(int medType, bool stdTemplate);
inline QString PortfolioTemplateName() { return QStringLiteral("portfolio.dot"); }

// A blank card value: empty after trimming, "-" or "0".
bool IsBlankContact(const QString& value);
// One phone ticked: the first present of work 1, work 2, mobile, home; the e-mail when present.
TContactTicks DefaultContactTicks(const TAttestationContacts& c);
// "телефон …"/"телефони: …" (with the prefix) and the ticked numbers, as printed.
QString BuildContactText(const TAttestationContacts& c, const TContactTicks& t, bool prefix);
// A zero length of service is printed as a line to fill by hand.
QString ExperienceOrBlank(const QString& text);
// " (для середніх медпрацівників)" dropped once, for the sheet of the middle staff.
QString WithoutMiddleStaffNote(const QString& text);

// --- reading (each in its own read-only transaction)
TAttestationContacts ReadContacts(db::Database& database, const TWorkerKey& worker);
int ReadMedType(db::Database& database, const TWorkerKey& worker);
QString ReadFullName(db::Database& database, const TWorkerKey& worker);
// The posts that are not dismissed, the main post first.
QStringList WorkerPostNames(db::Database& database, const TWorkerKey& worker);
// The specialities of the current posts, of the courses and of the attestations.
QStringList WorkerSpecialityNames(db::Database& database, const TWorkerKey& worker);
// The speciality of a post of the worker; empty when none.
QString PostSpeciality(db::Database& database, const TWorkerKey& worker, const QString& post);
// The attestation bodies: id and name.
QList<QPair<int, QString>> AttestationOrgans(db::Database& database);

TAttestationDocument BuildAttestationSheet(db::Database& database, const TWorkerKey& worker,
                                           const TAttestationOptions& options, const QDate& workingDate);
TAttestationDocument BuildPortfolio(db::Database& database, const TWorkerKey& worker, const TAttestationOptions& options);

// Prints with the suite `suite` (1 OpenOffice: ODT, 2 Microsoft: DOCX); the document is stored and
// shown. False when the worker does not exist or the office failed.
bool PrintAttestationSheet(db::Database& database, const TWorkerKey& worker, const TAttestationOptions& options,
                           int suite);
bool PrintPortfolio(db::Database& database, const TWorkerKey& worker, const TAttestationOptions& options, int suite);

} // namespace vc::personnel
