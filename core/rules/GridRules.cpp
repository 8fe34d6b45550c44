#include "core/rules/GridRules.h"

#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/Query.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"

#include <iterator>

namespace vc {

namespace {

int g_stripeIndex = 0;

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool containsField(const QList<db::SortField>& list, const QString& field) {
    for (const db::SortField& f : list)
        if (sameName(f.field, field))
            return true;
    return false;
}

// The list with each of `fields` appended (in the first column's direction) unless already there.
QList<db::SortField> completed(QList<db::SortField> list, const QStringList& fields, bool ascending) {
    for (const QString& f : fields)
        if (!containsField(list, f))
            list.append({f, ascending});
    return list;
}

// A fixed list in the first column's direction; the user's own columns keep theirs.
QList<db::SortField> fixedList(const QList<db::SortField>& user, const QStringList& fields, bool ascending) {
    QList<db::SortField> out;
    for (const QString& f : fields) {
        bool asc = ascending;
        for (const db::SortField& u : user)
            if (sameName(u.field, f))
                asc = u.ascending;
        out.append({f, asc});
    }
    return out;
}

const QStringList kInstitutionKey{QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"),
                                  QStringLiteral("territoriy"), QStringLiteral("nom_ustan")};

// The wait window shows while the rows are sorted, unless a longer piece of work already shows it.
void sortWithWait(db::DataSet& dataSet, const QList<db::SortField>& fields) {
    const IWaitWindow* w = WaitWindow();
    if (w && w->isShowing()) {
        SortDataSetOnFields(dataSet, fields);
        return;
    }
    WaitWindowScope wait(0);
    SortDataSetOnFields(dataSet, fields);
}

} // namespace

// ---- stripes and colours

QColor GetGridStripeColor(int index) {
    // the stripe colours by their number in the settings, 2 to 8; any other number is the first
    static const QRgb kStripes[] = {qRgb(233, 239, 245), qRgb(240, 240, 255), qRgb(247, 243, 229), qRgb(255, 255, 240),
                                    qRgb(232, 247, 231), qRgb(240, 255, 240), qRgb(255, 240, 240)};
    constexpr int kFirst = 2;
    if (index < kFirst || index >= kFirst + int(std::size(kStripes)))
        return QColor(213, 228, 245);
    return QColor(kStripes[index - kFirst]);
}

QColor GridCurrentRowColor() { return QColor(212, 208, 200); }

int GridStripeIndex() { return g_stripeIndex; }

void SetGridStripeIndex(int index) { g_stripeIndex = index; }

int LoadGridStripeIndex() {
    g_stripeIndex = TSettings::GetInstance()->intValue(TIniSetting::isGridColor);
    return g_stripeIndex;
}

TGridCellColors GridCellColors(const TGridCellState& s) {
    TGridCellColors c;
    if (s.stripeRows && s.hasRows && s.rowNumber % 2 == 0 && s.stripeIndex != 0)
        c.background = GetGridStripeColor(s.stripeIndex);
    if (s.markCurrentRow && s.isCurrentRow) {
        c.background = GridCurrentRowColor();
        c.text = QColor(Qt::black);
    }
    if (s.selected) {
        if (s.gridFocused) {
            c.highlight = true;
            c.background.reset();
            c.text.reset();
        } else {
            c.background = GridCurrentRowColor();
            c.text = QColor(Qt::black);
        }
    }
    return c;
}

// ---- sorting

int CompareDataSetValues(const db::FieldInfo& /*field*/, const QVariant& value1, const QVariant& value2) {
    const bool null1 = !value1.isValid() || value1.isNull();
    const bool null2 = !value2.isValid() || value2.isNull();
    if (null1 || null2)
        return null1 && null2 ? 0 : (null1 ? 1 : -1);
    return db::DataSet::compareValues(value1, value2);
}

void SortDataSetOnFields(db::DataSet& dataSet, const QList<db::SortField>& sortFields) {
    if (!dataSet.isOpen())
        return;
    QList<db::SortField> fields;
    for (const db::SortField& f : sortFields)
        if (dataSet.hasField(f.field))
            fields.append(f);
    if (!fields.isEmpty())
        dataSet.sort(fields);
}

void SortGridByColumn(int& lastColumn, int columnIndex, bool& ascending, const QString& fieldName,
                      db::DataSet& dataSet) {
    ascending = lastColumn == columnIndex ? !ascending : true;
    lastColumn = columnIndex;
    sortWithWait(dataSet, {{fieldName, ascending}});
}

QList<db::SortField> StaffScheduleSortFields(const QList<db::SortField>& user) {
    const QString first = user.isEmpty() ? QString() : user.first().field;
    const bool asc = user.isEmpty() || user.first().ascending;
    if (sameName(first, QStringLiteral("PRIORITET1")))
        return fixedList(user, kInstitutionKey + QStringList{QStringLiteral("PRIORITET1"), QStringLiteral("PRIORITET"),
                                                             QStringLiteral("nazva")},
                         asc);
    if (sameName(first, QStringLiteral("PRIORITET")))
        return fixedList(user, kInstitutionKey + QStringList{QStringLiteral("PRIORITET"), QStringLiteral("PRIORITET1"),
                                                             QStringLiteral("nazva1")},
                         asc);
    if (sameName(first, QStringLiteral("NAZVA1")))
        return completed(user, {QStringLiteral("prioritet"), QStringLiteral("NAZVA")}, asc);
    if (sameName(first, QStringLiteral("NAZVA")))
        return completed(user, {QStringLiteral("prioritet1"), QStringLiteral("NAZVA1")}, asc);
    return completed(user, {QStringLiteral("NAZVA")}, asc);
}

QList<db::SortField> WorkerListSortFields(const QList<db::SortField>& user) {
    if (user.isEmpty())
        return user;
    const QString first = user.first().field;
    const bool asc = user.first().ascending;
    if (sameName(first, QStringLiteral("TAB_NOM"))) {
        QList<db::SortField> list = user;
        list[0].field = QStringLiteral("tab_nom1");
        return completed(list, {QStringLiteral("TAB_NOM")}, asc);
    }
    if (sameName(first, QStringLiteral("KATEG_NAZVA"))) {
        QList<db::SortField> list = user;
        list[0].field = QStringLiteral("KATEG_PRIORITET");
        return completed(list, {QStringLiteral("KATEG_DIC_KATEG_ID"), QStringLiteral("KATEG_NAZVA")}, asc);
    }
    if (sameName(first, QStringLiteral("OBRAZ_MED_NOT")))
        return completed(user, {QStringLiteral("RIVEN_RIVEN_BASE")}, asc);
    if (sameName(first, QStringLiteral("RIVEN_RIVEN_BASE")))
        return completed(user, {QStringLiteral("OBRAZ_MED_NOT")}, asc);
    if (sameName(first, QStringLiteral("OBRAZ_NAZVA_INSTITUT")))
        return completed(user, {QStringLiteral("OBRAZ_MED_NOT"), QStringLiteral("RIVEN_RIVEN_BASE")}, asc);
    const QStringList name{QStringLiteral("PRIZVISCHE"), QStringLiteral("IMYA"), QStringLiteral("POBATKOVI"),
                           QStringLiteral("NARODG_DATE")};
    for (const QString& n : name)
        if (sameName(first, n))
            return completed(user, name, asc);
    return user;
}

QList<db::SortField> InstitutionSortFields(const QList<db::SortField>& user) {
    const QString first = user.isEmpty() ? QString() : user.first().field;
    const bool asc = user.isEmpty() || user.first().ascending;
    QStringList following;
    if (sameName(first, QStringLiteral("NAZVA_OBL")))
        following = {QStringLiteral("gruppa"), QStringLiteral("territoriy"), QStringLiteral("nom_ustan")};
    else if (sameName(first, QStringLiteral("GRUPPA")))
        following = {QStringLiteral("territoriy"), QStringLiteral("nom_ustan")};
    else if (sameName(first, QStringLiteral("TERRITORIY")))
        following = {QStringLiteral("nom_ustan")};
    following << QStringLiteral("povna_nazva");
    return completed(user, following, asc);
}

QList<db::SortField> SubdivisionSortFields(const QList<db::SortField>& user) {
    const bool asc = user.isEmpty() || user.first().ascending;
    if (containsField(user, QStringLiteral("PRIORITET")))
        return completed(user, {QStringLiteral("nazva")}, asc);
    return fixedList(user, kInstitutionKey + QStringList{QStringLiteral("prioritet"), QStringLiteral("dic_podrazd_id"),
                                                         QStringLiteral("nazva")},
                     asc);
}

void SortStaffScheduleOnFields(db::DataSet& dataSet, const QList<db::SortField>& userFields) {
    sortWithWait(dataSet, StaffScheduleSortFields(userFields));
}

void SortWorkerListOnFields(db::DataSet& dataSet, const QList<db::SortField>& userFields) {
    sortWithWait(dataSet, WorkerListSortFields(userFields));
}

void SortInstitutionsOnFields(db::DataSet& dataSet, const QList<db::SortField>& userFields) {
    sortWithWait(dataSet, InstitutionSortFields(userFields));
}

void SortSubdivisionsOnFields(db::DataSet& dataSet, const QList<db::SortField>& userFields) {
    sortWithWait(dataSet, SubdivisionSortFields(userFields));
}

// ---- combo box items

std::optional<QStringList> ReadComboItems(const QString& sql, const QString& column, const QVariantMap& params) {
    if (!OpenTmpQuery(sql, params))
        return std::nullopt;
    db::Query& q = requireVellData().TmpQuery();
    QStringList items;
    do {
        const QVariant v = q.value(column);
        if (v.isValid() && !v.isNull())
            items.append(v.toString().trimmed());
    } while (q.next());
    q.close();
    return items;
}

SqlCondition GroupNamesQuery(const QString& regionName) {
    if (regionName.isEmpty())
        return {QStringLiteral("select distinct nazva from dic_gruppa order by nazva"), {}};
    return {QStringLiteral("select distinct g.nazva from dic_gruppa g left join dic_oblast o on "
                           "g.dic_oblast_id = o.dic_oblast_id where o.nazva = :region_name order by nazva"),
            {{QStringLiteral("region_name"), regionName}}};
}

SqlCondition TerritoryNamesQuery(const QString& regionName, const QString& groupName) {
    if (regionName.isEmpty() && groupName.isEmpty())
        return {QStringLiteral("select distinct nazva from DIC_TERRITORIY order by nazva"), {}};
    SqlCondition q;
    q.text = QStringLiteral("select distinct t.nazva from dic_oblast o left join dic_gruppa g on "
                            "o.dic_oblast_id = g.dic_oblast_id left join  DIC_TERRITORIY t on "
                            "t.dic_oblast_id = o.dic_oblast_id and t.dic_gruppa_id = g.dic_gruppa_id where ");
    if (!regionName.isEmpty()) {
        q.text += QStringLiteral("o.nazva = :region_name ");
        q.params.insert(QStringLiteral("region_name"), regionName);
    }
    if (!groupName.isEmpty()) {
        if (!regionName.isEmpty())
            q.text += QStringLiteral(" and ");
        q.text += QStringLiteral("g.nazva = :group_name ");
        q.params.insert(QStringLiteral("group_name"), groupName);
    }
    q.text += QStringLiteral("order by nazva");
    return q;
}

} // namespace vc
