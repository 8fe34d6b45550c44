#pragma once
// What the personnel operations need of the staff schedule: the staff-row counters after a post
// changes, and the replacement chains of substitutes. Hooks with built-in bodies; the staff
// schedule may replace them at start-up.

#include "core/keys/Keys.h"

#include <QList>
#include <functional>

namespace vc::db {
class Database;
class Transaction;
} // namespace vc::db

namespace vc {

// Deepest replacement chain followed.
inline constexpr int ReplacementChainDepth = 90;

struct PersonnelFacing {
    // Recounts the occupied and free rates of a staff row (STAVKA_ZAN, STAVKA_SVOB of REG_SHTAT)
    // from the posts on it, in `tr`, not committed. Built-in: occupied = the rates of the posts
    // in state 1 (occupied) or 3 (temporarily free), free = STAVKA less occupied.
    std::function<void(db::Database&, db::Transaction&, const TStaffKey&)> recountStaffRow;

    // The posts that stand in for the post's worker, down the chain to `depth` links: the posts
    // of the workers whose main worker (REG_KADR_PD_ID_V) is the post's worker, on the same staff
    // row, not left, and recursively theirs; with `strict` only occupied posts (state 1) count.
    // The post itself is not in the list. A chain that comes back to a worker already in it ends
    // there and `cycle` is set.
    std::function<QList<TPostKey>(db::Database&, db::Transaction&, const TPostKey& post, int depth, bool strict,
                                  bool* cycle)>
        replacementChain;
};

PersonnelFacing& personnelFacing();

} // namespace vc
