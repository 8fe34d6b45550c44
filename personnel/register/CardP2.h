#pragma once
// The personal card of a worker (form P-2): what goes into the template — the text of every
// marker and the rows of every table — read from the card and its records with the worker's key
// and every other value bound. Writing it into a document is CardP2Print.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vc::personnel {

// The options of the print dialog.
struct TP2Options {
    bool isPersonnelOfficer = false;
    bool isCreationDate = false;
    QDate CreationDate;
    QString PersonnelOfficerPost, PersonnelOfficerName;
    int EmpRowCntEducation = 0, EmpRowCntScience = 0, EmpRowCntFamily = 0, EmpRowCntQualification = 0,
        EmpRowCntAttestation = 0, EmpRowCntPosts = 0, EmpRowCntVacations = 0;
    int FontSizeStd = 10, FontSizeTbl = 8;
    int YearOrDate = 0;       // 0: family members' birth years; otherwise full dates
    QDate PeriodD1, PeriodD2; // the posts and vacations shown; invalid: open
    int ShablonInd = 0;       // 0 the standard card, 1 the extended card (attestation, qualification)
    bool isFoto = false;
    bool isDaysCount = false;
    bool isPostSize = false;
    bool isObl = false;
    QString tabNumber;        // printed instead of the card's tab number when not empty
};

// The tables of the template, by their place in it.
enum TP2Table {
    p2Header = 0, p2Education, p2Speciality, p2Science, p2Family, p2Qualification, p2QualificationExtended,
    p2Attestation, p2Posts, p2Vacations, p2TableCount,
};

struct TP2TableData {
    QString marker;            // "<!!!!N>" in the first cell of the first data row
    QList<QStringList> rows;   // the data rows
    int emptyRows = 0;         // empty rows left after the data
    bool remove = false;       // the table is not part of this kind of card
    int removeColumn = -1;     // a column left out by the options
};

struct TCardP2 {
    bool found = false;
    QString fio;
    QMap<QString, QString> markers; // marker (with its angle brackets) → text
    QList<TP2TableData> tables;     // p2TableCount entries
    QByteArray photo;               // the stored photo, when the options ask for it and there is one
};

// Reads the worker's card. `found` is false when the worker does not exist.
TCardP2 BuildCardP2(db::Database& database, const TWorkerKey& worker, const TP2Options& options);

} // namespace vc::personnel
