#pragma once
// Chains of workers who hold a post "in place of" a temporarily absent worker
// (REG_KADR_RABOTA.REG_KADR_PD_ID_V), followed inside one institution upwards (whom a worker
// replaces, whom they replace …) and downwards (who substitutes a worker, who substitutes them …),
// and expressed as conditions over post rows.
//
// A condition is a sequence of pair terms joined by " or "; a pair term is exactly
// " (<P>reg_kadr_pd_id = <worker> and <P>reg_kadr_rabota_id = <post>) " with P the column prefix.
// Callers remove a worker's own pair term by text, so the form is fixed. The numbers come from
// the database, never from typed text.
//
// Every routine follows at most `depth` levels (the program passes 90); a worker met again on
// the way is not followed a second time, so loops in the data end at once. Dismissed posts
// (stan_zapisi '2') never take part. Reads run in the given transaction (the default one when
// none is given); database errors reach the caller.

#include "core/db/Forward.h"

#include <QString>

namespace vc::staff {

inline constexpr int ReplacementChainDepth = 90;

QString JoinOrCondition(const QString& first, const QString& second);
QString ReplacementPairTerm(int worker, int post, const QString& prefix);

// The worker's post(s) and, upwards, the workers he replaces. `post` > 0 limits his own rows to
// that post, 0 takes all of them, -1 takes all but leaves out his own pair terms; `staff` > 0
// limits the rows to that staff row.
QString GetReplacedChainCondition(int worker, int region, int group, int territory, int institution, int post,
                                  int staff, int depth, const QString& prefix, db::Transaction* tr = nullptr);
// The names (FIO) of the workers in that upward chain, joined by ", ", without the worker
// himself on the given post.
QString GetReplacedWorkerNames(int worker, int region, int group, int territory, int institution, int post,
                               int staff, int depth, const QString& prefix, db::Transaction* tr = nullptr);
// The worker's post(s) and, downwards, the posts of his substitutes. Without a post only his
// temporarily vacated posts ('3'); with one only that post. `keepAll` false leaves out his own
// rows that are not occupied and replace somebody.
QString GetSubstituteChainCondition(int worker, int region, int group, int territory, int institution, int post,
                                    int staff, int depth, bool keepAll, const QString& prefix,
                                    db::Transaction* tr = nullptr);
// Opens the data set on every post of the chain in both directions, ordered by accede date, and
// stands on the worker's post (`post` > 0) or on his first row. An empty chain leaves the data
// set closed.
void OpenReplacementChainPosts(db::DataSet& dataSet, int region, int group, int territory, int institution,
                               int worker, int post);

} // namespace vc::staff
