#include "institutions/podrazd/PriorityCodes.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"

#include <QRegularExpression>
#include <algorithm>

namespace vc {

namespace {

constexpr int kMaxGroup = 999;

QString group3(int n) { return PriorityToStorage(QString::number(n)); }

int lastGroup(const QString& code) { return code.right(3).toInt(); }

// The institution's key under ":r", ":g", ":t" and ":u".
const QString kInstitutionWhere =
    QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u ");

} // namespace

bool IsValidPriorityInput(const QString& text) {
    if (text.isEmpty())
        return true;
    static const QRegularExpression re(QStringLiteral(
        R"(^([1-9](\d{0,2})\.)*(([1-9](\d{0,2}))|([1-9](\d{0,2})\.))$)"));
    return re.match(text).hasMatch();
}

QString PriorityInputToStorage(const QString& text) {
    QString t = text;
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return PriorityToStorage(t);
}

QString NextPriorityFrom(const QString& prioritet, const QStringList& codesWithPrefix) {
    const QString prefix = prioritet.left(std::max<qsizetype>(0, prioritet.size() - 3));
    QString greatest;
    for (const QString& c : codesWithPrefix)
        if (c.startsWith(prefix) && c.size() >= prefix.size() + 3 && c > greatest)
            greatest = c;
    if (greatest.isEmpty())
        return prefix;
    const QString parent = greatest.left(greatest.size() - 3);
    const int n = lastGroup(greatest);
    if (n < kMaxGroup)
        return parent + group3(n + 1);
    // The level is numbered up to 999: take its first gap.
    for (int i = 1; i < kMaxGroup; ++i) {
        const QString candidate = parent + group3(i);
        const bool used = std::any_of(codesWithPrefix.begin(), codesWithPrefix.end(), [&](const QString& c) {
            return c == candidate || c.startsWith(candidate + QLatin1Char('.'));
        });
        if (!used)
            return candidate;
    }
    return parent;
}

QString NextPrioritet(db::Database&, db::Transaction& tr, const TInstitutionKey& key,
                      const QString& prioritet) {
    const QString prefix = prioritet.left(std::max<qsizetype>(0, prioritet.size() - 3));
    const QStringList codes =
        db::SelectTexts(tr,
                        QStringLiteral("select prioritet from dic_podrazd") + kInstitutionWhere +
                            QStringLiteral(" and prioritet starting with :prefix order by prioritet desc"),
                        InstitutionKeyMap(key, {{QStringLiteral("prefix"), prefix}}));
    return NextPriorityFrom(prioritet, codes);
}

QString RenumberTargetCode(const QString& current, TRenumberShift shift) {
    const QString prefix = current.left(current.size() - 3);
    return prefix + group3(lastGroup(current) - int(shift) + 1);
}

TRenumberResult RenumberPriorityCodes(const QStringList& codes, int current, TRenumberShift shift) {
    TRenumberResult result;
    result.codes = codes;
    if (current < 0 || current >= codes.size())
        return result;
    const QString c = codes.at(current);
    const qsizetype len = c.size();
    if (len < 3)
        return result;
    const QString parentPrefix = c.left(len - 3);
    int i = lastGroup(c) - int(shift);
    if (i < 0 || i >= kMaxGroup)
        return result;

    QString prev = QStringLiteral("-1");
    bool levelFull = false;
    for (int r = current; r < codes.size(); ++r) {
        const QString& code = codes.at(r);
        // A shorter code belongs to a higher level; a code under another parent is not a sibling.
        if (code.size() < len || !code.startsWith(parentPrefix))
            break;
        const bool descendant = code.left(len) == prev && code.size() > len && code.at(len) == QLatin1Char('.');
        if (!descendant) {
            if (levelFull)
                break; // the subdivision numbered 999 and its descendants were the last ones
            ++i;
        }
        prev = code.left(len);
        result.codes[r] = code.left(len - 3) + group3(i) + code.mid(len);
        if (result.firstChanged < 0)
            result.firstChanged = r;
        result.lastChanged = r;
        if (i == kMaxGroup)
            levelFull = true;
    }
    result.changed = result.firstChanged >= 0;
    return result;
}

TRenumberResult RenumberSubdivisions(db::Database& database, db::Transaction& tr, const TInstitutionKey& key,
                                     int subdivisionId, TRenumberShift shift) {
    QList<int> ids;
    QStringList codes;
    for (const QVariantList& row :
         db::SelectRows(tr, QStringLiteral("select dic_podrazd_id, prioritet from dic_podrazd") + kInstitutionWhere +
                                QStringLiteral(" order by prioritet, dic_podrazd_id"),
                        InstitutionKeyMap(key))) {
        ids << row.at(0).toInt();
        codes << row.at(1).toString();
    }
    const TRenumberResult result = RenumberPriorityCodes(codes, int(ids.indexOf(subdivisionId)), shift);
    if (!result.changed)
        return result;
    db::Query u(database, tr);
    u.prepare(QStringLiteral("update dic_podrazd set prioritet = :prioritet") + kInstitutionWhere +
              QStringLiteral(" and dic_podrazd_id = :id"));
    for (int r = result.firstChanged; r <= result.lastChanged; ++r) {
        if (result.codes.at(r) == codes.at(r))
            continue;
        BindInstitutionKey(u, key);
        u.setParam(QStringLiteral("prioritet"), result.codes.at(r));
        u.setParam(QStringLiteral("id"), ids.at(r));
        u.execute();
    }
    return result;
}

} // namespace vc
