#pragma once
// The checks of a qualification course before it is saved, without widgets or a database: what
// the editor refuses and what it asks, in order. The two facts that need the database (another
// specialisation or internship in the speciality, another course overlapping the period) are
// read by the caller and handed in.
#include "personnel/cardtabs/CardChecks.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace vc::cardtabs {

struct TCourseCheckInput {
    QDate dateFrom, dateTo, birthDate;
    QVariant speciality;       // DIC_SPEC_ID (null: given as text only)
    QString specialityName;    // its dictionary name ("" without one)
    QString specialityText;    // NAZVA_SPEC
    int specialityType = -1;   // its type of medical personnel (-1: none chosen)
    int kind = 0;              // DIC_VID_PIDG_ID (0: "-")
    bool kindSet = false;
    int kindType = 0;          // the kind's type of medical personnel
    int workerType = 0;
    QString workerTypeName;
    int institutionType = -1;  // DIC_TIP_ZAKLADU_ID of the worker's institution
    bool internshipSpeciality = false;
    bool sameKindCourse = false; // another specialisation or internship in this speciality
    bool overlap = false;        // another course overlaps the period
};

// Every finding in order (the first error ends the list).
QList<TCheckFinding> CheckCourseRow(const TCourseCheckInput& in);

} // namespace vc::cardtabs
