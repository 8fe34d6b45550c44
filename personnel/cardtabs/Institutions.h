#pragma once
// The dictionary of educational institutions (dic_institut): its description for the generic
// dictionary windows, the conditions of its own filter controls, the name history of an
// institution that was renamed, the modern names an institution may take, and the recoding of the
// institution names typed as free text in medical education rows into dictionary records.
//
// Every typed value reaches SQL as a bound parameter; database errors are raised.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "core/rules/RecordRights.h"
#include "shell/framework/TableDef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vc::cardtabs {

const TTableDef& FormDic_Institut();
// The countries an institution lies in (dic_country), picked from the institution editor.
const TTableDef& FormDic_Country();

// The institution types (stored 1..6), the accreditation levels, the kinds (stored 0, 1) and the
// "lies in Ukraine" answers (stored 0, 1), as the list and the editor show them.
QStringList InstitutionTypeNames();
QStringList AccreditationLevels();

// What the window's own filter controls hold.
struct TInstitutionFilter {
    QString accreditation; // prefix, without regard to case; blank: any
    int type = 0;          // 1..6; 0: any
    int medical = -1;      // 1 medical, 0 not; -1: any
    int inUkraine = -1;    // 1 yes, 0 no; -1: any
};
// Appends the filter's conditions to a statement of the list (the base select's alias is
// "institut"); values bound.
void AddInstitutionConditions(TFilterStatement& statement, const TInstitutionFilter& filter);

// One row of the list for the name history.
struct TInstitutionName {
    int id = 0;
    QString name;
    QString modernName;
};
// The institutions of the renaming chain of rows[start] (its own row first, then in the order the
// walk finds them): a row belongs when its name or its modern name equals a name or a modern name
// of a row already in the chain (exact comparison, empty modern names matching nothing).
QList<int> InstitutionNameHistory(const QList<TInstitutionName>& rows, int start);

// The names another institution may be renamed to: the names of every other institution, of the
// given accreditation when it is not blank, in name order.
QStringList ModernNameCandidates(db::Transaction& tr, const QVariant& ownId, const QString& accreditation);

// The code a new institution takes. `proposed` is this installation's max + 1 (prefix followed
// by four digits); the editor shows such a code by its last four digits, so the code taken is the
// first from `proposed` on whose number is held neither by an institution of this installation nor,
// as its whole code, by a system institution: the number shown is nobody else's. A system code
// (below 10000, while system codes are edited) is returned as it is, and so is `proposed` when
// the installation's numbers are used up (saving then refuses it).
qint64 FreeInstitutionCode(db::Transaction& tr, qint64 proposed);
// The name of the institution that holds `code`, other than the row stored under `ownCode`
// (null for a new row); empty when none does.
QString InstitutionHoldingCode(db::Transaction& tr, qint64 code, const QVariant& ownCode);

// The recoding of typed institution names. Education rows counted: medical education
// (MED_NOT 'медична') of levels 1, 2, 3 and 7 without a dictionary institution but with a name,
// of workers whose second staff type is not 6; of the given institution only, or of every
// institution when `institution` is nullopt. A name that equals an institution's name (trimmed,
// exactly) takes its code; another name is added as an institution of this installation (code
// prefix × 10000 + the first free number from 1, accreditation "-", medical) and the row takes
// it. The placeholder "-" and blank names are left as they are. Runs in `tr` (started when
// needed); the caller commits. Raises when the installation's codes are exhausted, and on a
// database error.
struct TRecodeResult {
    int recoded = 0; // education rows that took a code
    int added = 0;   // institutions added to the dictionary
};
TRecodeResult RecodeTextInstitutNames(db::Transaction& tr, qint64 codePrefix,
                                      const std::optional<TInstitutionKey>& institution);

} // namespace vc::cardtabs
