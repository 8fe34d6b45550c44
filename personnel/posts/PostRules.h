#pragma once
// The rules of a worker's posts (rows of reg_kadr_rabota): the employment types, the
// normalisation of a post row before it is stored and the full check of a row with its
// messages and questions.

#include "core/db/Forward.h"
#include "personnel/objects/Worker.h"
#include "verification/PostVerifier.h"

#include <QString>
#include <QVariantMap>

namespace vc::personnel {

// A rate as stored (an exact number or a plain one) as a double, and as the windows show it.
double rateOf(const QVariant& v);
QString rateText(double rate);

// The action a post is edited for.
enum class TFPostAction { paAccede, paDiscard, paEdit, paView, paAccedeEdit, paDiscardEdit };

// Employment types (dic_tip_sumis). The codes of the kinds of combined employment are the ones
// the database seeds.
enum TEmploymentType : int {
    etMain = 0,                 // "основне місце роботи"
    etExternal = 1,             // "сумісництво зовнішнє"
    etInternal = 2,             // "сумісництво"
    etCombination = 3,          // "суміщення професій (посад)"
    etExtendedZone = 4,         // "розширення зони обслуговування або збільшення обсягу робіт"
    etAbsentDuties = 5,         // "виконання обов'язків тимчасово відсутніх працівників"
    etVacancyDuties = 6,        // "тимчасове виконання обов'язків за вакантною посадою"
};

// The signed order the post's state points at (dismissal order for a left post, else the
// hiring order), when there is one.
struct TSignedOrder {
    bool signedOrder = false;
    QString number;
};

struct TPostCheck {
    QVariantMap row;            // the post row, upper-case column names; normalised in place
    TWorker worker;             // the row's worker (birth date, P-2 date, FIO, staff type)
    TFPostAction action = TFPostAction::paEdit;
    bool workerInfo = false;    // put "Працівник <FIO>:" in front of every message
    TLevelValidation level = TLevelValidation::lvNormal;
    TSignedOrder order;
};

// Normalises a post row before it is stored: the rate to 2 decimals (half away from zero), an
// empty IN_P2 to "так", the main worker's institution columns for a temporary post in place of
// a main worker (else cleared, ZA_OSN "ні").
void CorrectPostField(QVariantMap& row);

// Checks a post row before it is stored; 0 when it may be stored, else the result code. Shows
// its own messages and questions (through the program's message box). Reads in `tr`; writes
// only when the user agrees to take the staff position's type of medical personnel onto the
// card (in `tr`, not committed). `shown` receives the last message shown, for callers that
// report it elsewhere.
int ValidatePost(db::Database& database, db::Transaction& tr, TPostCheck& check, QString* shown = nullptr);

// Whether the staff row is an intern post (classifier code 1035 or 4006).
bool IsInternStaff(db::Database& database, db::Transaction& tr, const TStaffKey& staff);

} // namespace vc::personnel

namespace vc::personnel {

// The rate and employment type a new post of the worker starts with. `ignored` is a post whose
// own rate is left out of the sums (0: none). `noValidateRate`: a temporarily absent worker whose
// main-place rates already reach 0.95 may still get up to 1.0. On a refusal `message` is set and
// shown, and ok is false.
struct TNewPostDefaults {
    bool ok = true;
    double rate = 1.0;
    int type = etMain;
    QString message;
};
TNewPostDefaults GetNewPostDefaults(db::Database& database, db::Transaction& tr, const TWorkerKey& worker,
                                    const TPostKey* ignored = nullptr, bool noValidateRate = false);

// The key of the worker's main post: for an external part-timer (status 1) the live post with the
// largest rate (the earliest accede date first among equals), otherwise the live post marked
// "так"; post -1 when there is none.
TPostKey GetMainPostKey(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, int status);

// The sum of the rates of the worker's occupied posts (temporarily free ones with `free`), the
// post `skip` left out (-1: none), of employment type `type` (-1: any; above 2: every type above 2).
double GetRate(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, int type, int skip, bool free);

} // namespace vc::personnel
