#pragma once
// The staff-post book: every staff row of an institution (or of one subdivision with the
// subdivisions below it) with its total, free and occupied rates and, on request, the workers who
// hold its posts (personnel number, name with the kind of combination, absence and replacement
// texts, rate, salary by their attestation category, category, attestation speciality, date of
// the category, length of service). Subdivision headings carry the totals of the subdivisions
// below them; the institution's row the grand totals. Printed into the templates shtat_pos1..4.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vc::lists {

struct TPostBookOptions {
    TInstitutionKey institution;
    QString institutionName;         // the institution's full name
    int subdivision = -1;            // with its priority code: it and the subdivisions below it
    QString prioritet;
    QString financing;               // "бюджет", "госпрозрахунок"; empty: both
    QDate date;                      // attestation, salary and length of service at this date
    QDate workingDate;               // decree leaves not ended before it
    bool names = false;              // "П.І.Б.": the workers on the posts
    bool salary = false;             // "Оклад"
    bool numberBySubdivision = false; // "Нумерація по підрозділам"
    bool stage = false;              // "Стаж"
    bool allNames = false;           // "Назва в кожному рядку"
    bool notes = false;              // "Примітка"
    bool calculate = false;          // salaries of main posts by the staff-schedule salary rules
};

struct TPostBookRow {
    enum Kind { StaffRow, Worker, Vacancy, Heading, Institution };
    Kind kind = StaffRow;
    int number = 0;                  // NOM_PP: the shown number, 0 in headings
    int buildNumber = 0;             // NOM_ID: the order of the build
    QString prioritet;               // the number in stored form, the subdivision's code in a heading
    QString post;                    // NAZVA_POS
    db::Decimal all{0, 2}, free{0, 2}, occupied{0, 2}; // POSAD_ALL, STAVKA_SVOB, STAVKA_ZAN
    db::Decimal rate{0, 2};          // STAVKA
    db::Decimal salary{0, 2};        // OKLAD_SHTAT
    int worker = 0;                  // REG_KADR_PD_ID
    QString tabNom, name, category, speciality, stage, subdivisionName, separateName, note;
    QDate categoryDate;              // ATTEST_NAKAZ_DATE
    bool Bold() const { return kind == Heading || kind == Institution; }
};

// The columns of the book (field names), their titles, and which are shown for the options.
struct TPostBookColumn {
    QString field;
    QString title;
    bool visible = true;
};
QList<TPostBookColumn> PostBookColumns(const TPostBookOptions& o);
QVariant PostBookValue(const TPostBookRow& row, const QString& field);

// `progress(done, total)` per subdivision; false cancels (an empty book is given). Database errors
// are raised.
QList<TPostBookRow> BuildStaffPostBook(db::Database& database, const TPostBookOptions& o,
                                       const std::function<bool(int, int)>& progress = {});

// The template of the options: shtat_pos4 (names and length of service, when that template
// exists), shtat_pos1 (names and salary), shtat_pos2 (names), shtat_pos3 (neither).
QString PostBookTemplate(const TPostBookOptions& o);
// Prints the book's shown columns into its template from row 8, the institution's name in B1 and
// the financing source in B2, with the suite (1 OpenDocument, 2 Microsoft formats).
bool PrintStaffPostBook(const QList<TPostBookRow>& rows, const TPostBookOptions& o, int suite);

} // namespace vc::lists
