#pragma once
// Form P-3, the order granting a vacation: what one vacation record puts into the form, read at
// once, and the form written into a text document made from its template.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>

#include <optional>

namespace vc {
class IOfficeTextDocumentExport;
}
namespace vc::vacations {

struct TFormP3Data {
    bool materialHelp = false;
    QString institution;     // the worker's institution, its full name
    QString workerName;      // surname, name, patronymic
    QString tabNumber;       // the post's personnel number, else the card's
    bool institutionFound = false;
    QString edrpou;
    QString headName;        // the head in the signature form
    QString headPost;        // "Керівник" when nothing better is known
    QString orderNumber;
    bool orderNumberSet = false; // null in the record: the blank is printed
    QDate orderDate;
    QString subdivision;
    QString post;
    QString kindName;
    QDate periodFrom, periodTill;
    QDate dateFrom, dateTill;
    QString days;            // the days used as stored, as text
};

// The form's data of one vacation record of the worker; nullopt when there is no such record.
// Every value is bound.
std::optional<TFormP3Data> ReadFormP3Data(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int vacationId);
// The record the worker's vacation list ends with (the latest vacation); 0 when none.
int LastVacationId(db::Database& db, db::Transaction& tr, const TWorkerKey& worker);

// "5 березня 2024 р."; empty for an empty date.
QString FormP3LongDate(const QDate& date);

// Writes the form into `doc`, made from the template at `templatePath`; false when the office
// refused.
bool WriteFormP3(IOfficeTextDocumentExport& doc, const QString& templatePath, const TFormP3Data& data);

} // namespace vc::vacations
