#pragma once
// What a statutory form's row definitions (the report-row dictionary, DIC_ZVIT) lack against what
// its computation relies on, told to the user before the form runs. The definitions of a form's
// rows are data: a new database holds only the rows the computation cannot do without, an office
// adds the remaining rows of its blank itself or brings them from an office that has them.

#include "core/db/Forward.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace vc::reports {

class TFormRows {
    Q_DECLARE_TR_FUNCTIONS(TFormRows)
public:
    // The row numbers (NOM_STR / 100) the dictionary holds for report `reportId`, ascending,
    // each once.
    static QList<int> Held(db::Database& database, int reportId);
    // The numbers of `relied` that `held` lacks, ascending.
    static QList<int> Missing(const QList<int>& relied, const QList<int>& held);
    // "2, 27, 112–133": the numbers with their runs of three and more joined.
    static QString NumberList(const QList<int>& numbers);
    // How the missing definitions are added (the dictionary of the administrator's menu, or an
    // exchange archive of the dictionary from an office that has them).
    static QString HowToAdd();

    // The notice of a Form 20 table (its report id `reportId` and the rows its computation relies
    // on); empty when nothing is missing.
    static QString Form20Notice(db::Database& database, int reportId, const QList<int>& relied);
    // The notice of Forms 46 and 40 (2013): a form whose lines are only the staff-category lines
    // (no line with a post code, speciality or its own select) lacks the blank's speciality lines.
    static QString SesNotice(db::Database& database, int reportId);
};

} // namespace vc::reports
