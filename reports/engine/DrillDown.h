#pragma once
// The drill-down of a statutory report ("Роз'яснення звіту"): for the row the user selected in a
// report's result, the staff posts that define the row and the workers counted on them, or, for
// the reports counted over persons, the persons counted. It reads the same row definitions
// (DIC_ZVIT) with the same condition pieces as the report itself, every value bound; a row's own
// stored select (PRIM) runs only as one SELECT in a read-only transaction.
//
// No widgets: the report window shows the two lists, the columns named in `workerColumns`, and
// opens the staff schedule on a post or the personnel card of a worker by the keys carried here.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "reports/output/ListQuery.h"
#include "reports/output/ReportConditions.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vc::reports {

// The result tables with a drill-down, one per breakdown of the report window.
enum class TDrillDownSource {
    Form20Table1100,
    Form20Table1101,
    Form20Table1103,
    Form20Table1104,
    Form20Table1105,
    Form20Table1106,
    ExtendedForm20Table1100,
    ExtendedForm20Table1101,
    Form46Table1,
    Form46Table2,
    Form17Table1000,
    Form17Table1001,
    Form17Tables1003And1004,
    ExtendedForm17Table1000,
    ExtendedForm17Table1001,
    Form40Table7,
    Form40Table7a,
    Form40Table8,
    Form40Table8a,
    Form46Table1Ed2013,
    Form46Table2Ed2013,
    Form46LcTable1Ed2013,
    Form46LcTable2Ed2013,
    Form40Table7Ed2013,
    Form40Table7aEd2013,
    Form40Table8Ed2013,
    Form40Table8aEd2013,
    Form24Table2100,
    Form22Section2,
    Form25Table2100,
    Form17Table1000Ru,
    EmployeesAtPartialRates,
    NszuStaffSchedule
};

enum class TDrillDownKind {
    StaffPosts, // the row's staff posts and the workers on them
    Persons     // the persons the row counts
};

// One entry of the dispatch: the breakdown of a result table.
struct TDrillDownRoute {
    TDrillDownSource source;
    const char* routine;   // the breakdown's name
    TDrillDownKind kind;
    bool rowTest;          // a row numbered 0 (a total) has no breakdown
    bool available;        // built in this program; the others answer with a protocol line
};

// The 33 entries, in the order of the dispatch.
const QList<TDrillDownRoute>& DrillDownRoutes();
const TDrillDownRoute& DrillDownRoute(TDrillDownSource source);

// The result table of a report id (1..10, 20..25, 30..40, 77, 88, 101); none for the reports
// without a drill-down (Form 20 table 1001, Form 22 sections 1, 3 and 4, Form 44).
std::optional<TDrillDownSource> DrillDownSourceOfReport(int reportId);

// A staff post of the row (reg_shtat with its institution and subdivision).
struct TDrillDownPost {
    TInstitutionKey institution;
    int staffId = 0;           // REG_SHTAT_ID
    QString prioritet;         // "№ рядка в шт.р."
    QString name;              // "Назва посади в шт.розкл."
    double rates = 0;          // "Штатних"
    double occupied = 0;       // STAVKA_ZAN
    double occupiedAll = 0;    // "Зайнятих": STAVKA_ZAN + STAVKA_ZAN_DEK
    double persons = 0;        // "Фіз.осіб"
    double personsF20 = 0;     // "Физ.ос.ф20"
    QString institutionName;   // "Назва установи"
    QString subdivisionName;   // "Підрозділ"
    QString stPol;             // "Стац/Пол/Дез" as a word
    QString financing;         // "Бюдж/Госпрозр" as a word
};

// A worker row (the fields of the worker grid; the names in `workerColumns`).
struct TDrillDownWorker {
    TInstitutionKey institution;  // the worker's key with `worker`
    int worker = 0;               // REG_KADR_PD_ID
    int assignment = 0;           // REG_KADR_RABOTA_ID (0 for the person kind)
    QString tabNumber;            // tab_nom
    QString name;                 // fio
    double rate = 0;              // stavka
    double rateTimesKoef = 0;     // STAVKA2
    double rateCounted = 0;       // stavka3
    QDate dateOn, dateOff;        // priyiom_date_on, priyiom_date_off
    QDate courseDate;             // PROHOD_DATE_TO: the latest course
    QDate attestationTerm;        // TERMIN_DATE_TO: the term of the category in force
    QString institutionKind;      // tip_z_nazva
    QString educationInstitution; // inst_nazva
    QString diplomaSpeciality;    // spec_dipl_nazva
    QString assignmentType;       // tip_nazva
    QString mainPost;             // noviy
    QString institutionName;      // povna_nazva
    QString subdivisionName;      // podr_nazva
    QString stPol;                // st_pol, as a word
    QString financing;            // BUD_HOZ, as a word
    QString postName;             // shtat_nazva
    QString postState;            // stan_zapisi in words
    QString permanence;           // POSTIYNO
    QString substitutes;          // za_osn
    int countedF20 = 0;           // STAVKA_FIZ_20: 1 for the worker's counted main post
    QString workerState;          // status_prac
    QString educationLevel;       // riven_nazva: of the main education record
    QString medicalEducation;     // MED_NOT
    QString partTime;             // NEPOLNIY
    QString speciality;           // spec_nazva
    QString category;             // kateg_nazva
    QString staffTypeName;        // med_nazva
    QString classifierPost;       // nazva_pos
    int workerStateId = 0;        // dic_stan_zapisi_id
    int staffType = 0;            // the worker's own staff type (dic_med_prac_id2), 0: none
};

// What the drill-down is asked.
struct TDrillDownRequest {
    TDrillDownSource source = TDrillDownSource::Form20Table1100;
    int reportId = 0;                // the running report's id (Form 20 table 1100: 1 or 40; 1104: 4 or 39)
    QVariant rowNumber;              // the selected row's NOM_STR
    TConditionRecord conditions;     // the report window's conditions (statutory forms)
    bool dentalInstruction = false;  // the setting isDentalInstruction
    // Form 17 tables 1003 and 1004, Form 40: the report date (null: not given), the flat
    // retirement-age rule of the neighbouring-country edition, and the setting isGetSpecForAttest
    QDate reportDate;
    bool flatRetirementRule = false;
    bool attestationSpecialityForMiddleStaff = false;
    // the partial-rates report: the line's keys (-1: every value below its level), the list's
    // conditions and the column of the current cell (2: 0.25, 3: 0.5, 4: 0.75, other: all three)
    TInstitutionKey line{-1, -1, -1, -1};
    TListConditions listConditions;
    // the column of the current cell: the partial-rates report (2: 0.25, 3: 0.5, 4: 0.75, other:
    // all three) and Form 20 table 1101 with its extended variant, whose one line counts the
    // persons of row n's definitions in column n + 1 (other: the persons of every column)
    int column = -1;
};

struct TDrillDownResult {
    TDrillDownKind kind = TDrillDownKind::StaffPosts;
    QList<TDrillDownPost> posts;      // the staff posts (empty for the person kind)
    QList<TDrillDownWorker> workers;  // sorted by name
    QStringList protocol;             // rows skipped and why
    QStringList postColumns;          // the staff grid's visible columns
    QStringList workerColumns;        // the worker grid's visible columns
    QString postNameTitle;            // the title of the worker grid's shtat_nazva column
};

// The breakdown of the selected row. A row numbered 0 (where the route tests it), a row without
// definitions, a stored select that is not one SELECT, a breakdown not built here: a protocol line
// and nothing listed. Database errors are raised (db::DbError).
TDrillDownResult DrillDown(db::Database& database, const TDrillDownRequest& request);

// The post state of a staff post record in words: 1 "зайнята", 2 "вільна", 3 "вільна тимч.",
// 4 "без ставки"; other codes empty.
QString PostStateWords(const QString& code);

} // namespace vc::reports
