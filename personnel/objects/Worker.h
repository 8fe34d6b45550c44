#pragma once
// One personnel card (a row of reg_kadr_pd) as the worker operations see it.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>

namespace vc::personnel {

struct TWorker {
    TWorkerKey Worker;
    QString Fio;
    QString TabNum;
    int Status = -1;
    QString StatusName; // extended load only
    int Education = 0;  // reg_kadr_obraz_id
    int MainPost = 0;   // reg_kadr_rabota_id
    int Speciality = 0;
    int Speciality2 = 0;
    int Medtype = 0;
    int Medtype2 = 0;
    QDate Birthday;
    QDate T2Date;
    QDate AccedeDate;
    QDate DiscardDate;
    bool Loaded = false;

    // Reads the row of `key` in `tr` (started when needed); false when there is none. Database
    // errors are raised.
    bool Load(db::Database& database, db::Transaction& tr, const TWorkerKey& key, bool extended = false);
    // Loads in a read transaction of its own.
    bool Load(db::Database& database, const TWorkerKey& key, bool extended = false);

    // The card's key as a condition with the numbers written out (for texts shown to the user
    // and protocol lines; statements bind the key instead).
    QString SQLCondition(const QString& prefix = {}, const QString& postfix = {}) const;
};

} // namespace vc::personnel
