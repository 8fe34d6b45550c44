#pragma once
// The data side of the personnel card window: the worker's row as the card holds it (the values
// and the values as read), storing it (a new card gets its id, and its tab number when empty, at
// its first store), the head's name of institutions kept in step with a changed name, the photo,
// the address names, the total length of service and the clean-ups of the passport page.
//
// Nothing here writes unless the card stores: looking at a card never changes a record.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vc::personnel {

// The select of one card's row (reg_kadr_pd with the names the card shows), the worker key bound
// as :dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :reg_kadr_pd_id.
QString CardSelectSql();
// The card row's own columns (those of reg_kadr_pd, from the database's metadata), upper case.
QStringList CardColumns(db::Database& database);

struct TCardRecord {
    QVariantMap row;        // upper-case columns; a null value is an invalid QVariant
    QVariantMap old;        // as last read or stored
    bool inserting = false; // not stored yet: no id
    TInstitutionKey institution;

    TWorkerKey key() const;
    // The columns of reg_kadr_pd whose value differs from the stored one.
    QStringList changedColumns() const;
    bool changed() const { return inserting || !changedColumns().isEmpty(); }
    // Sets a value (an empty text or an invalid date is stored as null).
    void set(const QString& column, const QVariant& value);
    QVariant value(const QString& column) const { return row.value(column); }
    QString text(const QString& column) const { return row.value(column).toString(); }
    QDate date(const QString& column) const;
};

// Reads the card of `key` (raises when there is none).
TCardRecord LoadCard(db::Database& database, const TWorkerKey& key);
// A new card of the institution, not stored: the values a new worker starts with.
TCardRecord NewCard(db::Database& database, const TInstitutionKey& institution);

// Stores the card in one transaction: a new card gets the next id of the institution and, when
// its tab number is empty, that id as its tab number (a clash with a card another workstation
// stored at the same moment is retried once with a fresh id); a stored card writes only its
// changed columns and only while nobody else changed them since they were read (otherwise
// nothing is written and the error says so). A changed name of a worker who heads an institution
// is written into that institution's head name in the same transaction, and so is the status
// the worker's posts imply when it differs from the card's. On success the record
// counts as stored (old = row); on failure nothing is written and the record keeps its values
// (a new card stays new). Returns whether something was written.
bool StoreCard(db::Database& database, TCardRecord& card);

// An institution headed from one of the worker's staff rows gets the new name
// ("surname name patronymic") where its head name held the old one. Runs in `tr`.
int UpdateHeadName(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, const QString& oldSurname,
                   const QString& oldName, const QString& oldPatronymic, const QString& newFio);

// The caption of a card: "<fio> (<status>)" and, ten blanks further, the institution's name.
QString CardCaption(db::Database& database, const TCardRecord& card);

// --- names and clean-ups

// A name part as stored: trimmed, a leading "-" removed, the first letter upper case.
QString NormalizeNamePart(const QString& text);
// "Surname N.P." from the three parts (the initials left out when a part is empty).
QString ShortFio(const QString& surname, const QString& name, const QString& patronymic);
// A free text as stored: trimmed, a leading "-" removed.
QString NormalizeText(const QString& text);
// A citizen of Ukraine ("так"/anything but "ні") has no residence permit: its five columns are
// cleared. Run when the user sets the citizenship, never on showing. True when it changed the row.
bool ClearResidencePermit(TCardRecord& card);
// The same for housing: a worker with housing has no housing queue.
bool ClearHousingQueue(TCardRecord& card);

// --- what the passport page shows beside the row

struct TCardSummary {
    // the main post
    QString postSubdivision, postName, postRate;
    bool mainPostFound = false;
    // the main education: medical or not, the base level of its level ("вища", "середня
    // спеціальна", "-")
    QString educationKind, educationLevel;
    // the attestation of the card, with the order it was given by
    QString attestKind, attestCategory, attestOrderNumber;
    QDate attestTermTo, attestOrderDate;
    // the newest qualification course (of the main speciality, unless the staff type needs none)
    QString courseKind;
    QDate courseEnd;
    int courseId = -1;
    // the main speciality's name
    QString mainSpeciality;
    // the temporary or contract acceptance ("Прийнятий тимчасово (осн.) до 01.02.2027 р"); empty: none
    QString temporaryText;
    bool temporaryUrgent = false; // ends within a month
};
TCardSummary CardSummary(db::Database& database, const TCardRecord& card, bool specialityForAttestation);
// The text of a temporary or contract acceptance (`postiyno`, the employment type, the end date).
QString TemporaryAcceptanceText(const QString& term, int employmentType, const QDate& until);

// The main education a worker's education rows call for: with one row that row, with several
// and none chosen the newest (the one with the highest id); -1 when the card's choice stands.
// `several` tells whether the worker has more than one row.
int MainEducationFor(db::Database& database, const TWorkerKey& worker, const QVariant& current, bool* several);

// The worker has a current main post (not left, "новий" = "так").
bool HasMainPost(db::Database& database, const TWorkerKey& worker);

// A not dismissed worker of the institution with the same surname, name, patronymic, sex and
// birth date (0: none; an empty surname finds nobody).
int ExistingWorker(db::Database& database, const TCardRecord& card);

// The form 17 data of the additional data page derived by "Розрахувать": the staff type copied
// from the passport page, and with automatic derivation on the speciality, category, post code
// and research flag of the table the staff type belongs to. Changes the row only (nothing is
// stored); an empty text when it ran, else the warning to show.
QString ComputeForm17Data(db::Database& database, TCardRecord& card, const QDate& workingDate);

// --- addresses

struct TAddressNames {
    QString region;
    QString district;
    QString settlement;
};
// The names of a settlement ("м." in front when `addKind` and its kind asks for it; the old name
// in parentheses when `withOldName`); empty names when the settlement is not found.
TAddressNames AddressNames(db::Database& database, const QVariant& region, const QVariant& district,
                           const QVariant& settlement, bool addKind, bool withOldName);
// Whether the cards show a settlement with its former name in brackets: the personnel register's
// "Показувати старі назви населених пунктів" (kept with that window's layout).
bool ShowPlaceOldNames();
void SetShowPlaceOldNames(bool on);
// The settlement of the institution itself (region, district, settlement; -1 for a part not set),
// where the picker opens for a worker without an address. False when the institution is unknown.
bool InstitutionSettlement(db::Database& database, const TInstitutionKey& institution, int& region, int& district,
                           int& settlement);

// --- photo

// The photo file's data brought in memory to the card's box (150 x 190, the aspect ratio kept, by
// the program's photo scaling) and encoded as JPEG; empty with `error` set when the data is not a
// picture (JPEG, PNG or BMP, told by its content).
QByteArray PhotoForStore(const QByteArray& fileData, QString* error);
// The stored photo as a picture: the format told by the content (the stored extension only a
// hint when it is one of jpg, jpeg, png, bmp); a null image when it is not a picture.
QImage StoredPhoto(const QByteArray& data, const QString& extension);
// The size the card's 100 x 100 box shows a picture of w x h at.
QSize FittedPhotoSize(int w, int h);

// --- length of service

struct TYearsMonthsDays {
    int years = 0;
    int months = 0;
    int days = 0;
    friend bool operator==(const TYearsMonthsDays&, const TYearsMonthsDays&) = default;
};
// The total length of service on `onDate`: with a hire date before the working date, the prior
// service with the time from the hire date to `onDate` (both days counted, 30-day months, as the
// length-of-service report counts it); otherwise the prior service as it is.
TYearsMonthsDays TotalExperience(const QDate& hire, const TYearsMonthsDays& prior, const QDate& onDate,
                                 const QDate& workingDate);

} // namespace vc::personnel
