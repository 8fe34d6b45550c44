#pragma once
// The notices of a change of a worker's military registration data (REG_KADR_VIYSK_CHANGE): the
// worker's notices, a notice saved (with, when asked, its number and date copied into every
// registration record of the worker) or deleted, each in one transaction of its own; and the
// printed notice over the template "vmessage" (Dot/vmessage.fodt) with its bookmarks filled.
//
// Every value reaches SQL bound.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc::cardtabs {

struct TMilitaryNotice {
    int id = 0;        // REG_KADR_VIYSK_CHANGE_ID; 0 for a notice not yet stored
    QString number;    // MESSAGENUM, at most 32 characters
    QDate date;        // MESSAGEDATE
    QString changes;   // CHANGEDATA, at most 1024
    QString basis;     // CHANGEDOC, at most 1024
};

QList<TMilitaryNotice> ReadMilitaryNotices(db::Database& database, const TWorkerKey& worker);

// Stores the notice (a new one takes the worker's next number in the same transaction) and, with
// `updateRegistration`, writes its number and date into the worker's registration records; all
// or nothing (a failure is raised). The notice's number.
int SaveMilitaryNotice(db::Database& database, const TWorkerKey& worker, const TMilitaryNotice& notice,
                       bool updateRegistration);
void DeleteMilitaryNotice(db::Database& database, const TWorkerKey& worker, int id);

// One bookmark of the printed notice and its text (bold, of the size).
struct TBookmarkFill {
    QString bookmark;
    QString text;
    int size = 14;
};
// "серія … № …, виданий …p.": the registration document's text (the Latin p as written on the
// form); "виданий 20__p." without a document date.
QString MilitaryDocumentText(const QString& series, const QString& number, const QDate& issued);
// The bookmarks of the notice in the order of filling: the worker's name, addresses and birth date
// always; the registration data and the head of the institution only when the worker has a
// registration record.
QList<TBookmarkFill> BuildMilitaryNotice(db::Database& database, const TWorkerKey& worker, const TMilitaryNotice& notice);
// Prints with the suite (1 OpenOffice: ODT, 2 Microsoft: DOCX); the document is stored and shown.
bool PrintMilitaryNotice(db::Database& database, const TWorkerKey& worker, const TMilitaryNotice& notice, int suite);

} // namespace vc::cardtabs
