#include "core/metadata/DictionaryData.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/NumberValue.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/metadata/DatabaseStruct.h"
#include "core/metadata/SqlUtils.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/SqlNames.h"

#include <QDateTime>
#include <algorithm>
#include <stdexcept>

namespace vc {

namespace {

bool isNull(const QVariant &v) { return !v.isValid() || v.isNull(); }

bool isIntegral(const QVariant &v) { return db::IsNumberValue(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float
                                            && v.typeId() != qMetaTypeId<db::Decimal>(); }

db::Decimal decimalOf(const QVariant &v) {
    if (v.typeId() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>();
    if (isIntegral(v))
        return db::Decimal(v.toLongLong(), 0);
    return db::Decimal::fromDouble(v.toDouble(), 8);
}

QString rightTrimmed(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s;
}

// Whether a value of our record equals the incoming one, in the engine's sense of equality:
// null equals null, numbers compare by value, a date equals the same day's midnight, texts
// compare without trailing blanks.
bool sameValue(const QVariant &ours, const QVariant &theirs) {
    const bool n1 = isNull(ours), n2 = isNull(theirs);
    if (n1 || n2)
        return n1 && n2;
    if (db::IsNumberValue(ours) && db::IsNumberValue(theirs)) {
        if (isIntegral(ours) && isIntegral(theirs))
            return ours.toLongLong() == theirs.toLongLong();
        if (ours.typeId() == qMetaTypeId<db::Decimal>() || theirs.typeId() == qMetaTypeId<db::Decimal>())
            return decimalOf(ours) == decimalOf(theirs);
        return ours.toDouble() == theirs.toDouble();
    }
    const auto isDate = [](const QVariant &v) {
        return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
    };
    if (isDate(ours) && isDate(theirs)) {
        const auto moment = [](const QVariant &v) {
            return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        };
        return moment(ours) == moment(theirs);
    }
    if (ours.typeId() == QMetaType::QByteArray && theirs.typeId() == QMetaType::QByteArray)
        return ours.toByteArray() == theirs.toByteArray();
    return rightTrimmed(ours.toString()) == rightTrimmed(theirs.toString());
}

// The incoming record's value of a column: the statement parameter, or its result column.
bool incomingHas(const db::Query &q, const QString &name, bool fromParams) {
    return fromParams ? q.hasParam(name) : q.fieldIndex(name) >= 0;
}

QVariant incomingValue(const db::Query &q, const QString &name, bool fromParams) {
    return fromParams ? q.param(name) : q.value(q.fieldIndex(name));
}

bool readKey(TDataKey &key, const db::Query &q, bool fromParams) {
    return fromParams ? key.GetParams(q) : key.GetValues(q);
}

// The dictionaries a dictionary's own key refers to (a settlement's key holds its district's): the
// parts of the key that are keys of other dictionaries.
bool withinKey(const TDictionaryData &d, const TDependDictionary &dep) {
    if (!dep.FDictionary || dep.FDictionary == &d || dep.FDataKey.Count() == 0 ||
        dep.FDataKey.Count() != dep.FDictionary->DataKey().Count())
        return false;
    for (const QString &f : dep.FDataKey.FieldList())
        if (!d.DataKey().FieldList().contains(f))
            return false;
    return true;
}

} // namespace

// TDataKey ------------------------------------------------------------------------------------

TDataKey::TDataKey(const QString &fields) { SetFields(fields); }

void TDataKey::SetFields(const QString &fields) {
    FFields.clear();
    for (const QString &f : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = f.trimmed().toUpper();
        if (!name.isEmpty())
            FFields << name;
    }
    FValues = QVariantList(FFields.size());
}

QVariant TDataKey::KeyValue(const QVariant &value) {
    if (isNull(value))
        return {};
    if (value.typeId() == qMetaTypeId<db::Decimal>()) {
        const db::Decimal d = value.value<db::Decimal>().rescaled(0);
        return QVariant(qlonglong(d.units));
    }
    bool ok = false;
    const qlonglong v = value.toLongLong(&ok);
    return ok ? QVariant(v) : QVariant();
}

QString TDataKey::ValuesText() const {
    QStringList parts;
    for (const QVariant &v : FValues)
        parts << (isNull(v) ? QStringLiteral("null") : QString::number(v.toLongLong()));
    return parts.join(QLatin1Char(';'));
}

void TDataKey::Assign(const TDataKey &key) {
    for (int i = 0; i < Count() && i < key.Count(); ++i)
        FValues[i] = key.FValues.at(i);
}

QString TDataKey::Condition(const QString &alias) const {
    QStringList terms;
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    for (int i = 0; i < Count(); ++i) {
        const QVariant &v = FValues.at(i);
        terms << prefix + FFields.at(i)
                     + (isNull(v) ? QStringLiteral(" is null") : QStringLiteral(" = ") + QString::number(v.toLongLong()));
    }
    return terms.join(QStringLiteral(" and "));
}

bool TDataKey::GetParams(const db::Query &query) {
    for (int i = 0; i < Count(); ++i) {
        if (!query.hasParam(FFields.at(i)))
            return false;
        FValues[i] = KeyValue(query.param(FFields.at(i)));
    }
    return true;
}

bool TDataKey::GetValues(const db::Query &query) {
    for (int i = 0; i < Count(); ++i) {
        const int index = query.fieldIndex(FFields.at(i));
        if (index < 0)
            return false;
        FValues[i] = KeyValue(query.value(index));
    }
    return true;
}

bool TDataKey::SetParams(db::Query &query) const {
    for (int i = 0; i < Count(); ++i) {
        if (!query.hasParam(FFields.at(i)))
            return false;
        query.setParam(FFields.at(i), FValues.at(i));
    }
    return true;
}

bool TDataKey::IsEqual(const TDataKey &key, bool byValues) const {
    if (FFields.isEmpty())
        return false;
    if (byValues) {
        if (key.Count() != Count())
            return false;
        for (int i = 0; i < Count(); ++i) {
            if (FValues.at(i) != key.FValues.at(i))
                return false;
        }
        return true;
    }
    for (int i = 0; i < Count(); ++i) {
        if (FValues.at(i) != key.GetValue(FFields.at(i)))
            return false;
    }
    return true;
}

QVariant TDataKey::GetValue(const QString &name) const {
    const qsizetype i = FFields.indexOf(name.trimmed().toUpper());
    return i < 0 ? QVariant() : FValues.at(i);
}

void TDataKey::SetValue(const QString &name, const QVariant &value) {
    const qsizetype i = FFields.indexOf(name.trimmed().toUpper());
    if (i < 0)
        throw std::invalid_argument("the key has no column " + name.toStdString());
    FValues[i] = KeyValue(value);
}

// TRecodedKeys --------------------------------------------------------------------------------

const TRecodeDictionaryKey *TRecodedKeys::Append(const TDataKey &key, const TDataKey &destination) {
    if (key.IsEqual(destination, true))
        return nullptr;
    auto entry = std::make_unique<TRecodeDictionaryKey>(TRecodeDictionaryKey{key, destination});
    const QString text = key.ValuesText();
    if (!FIndex.contains(text)) // the first mapping of a key is the one that counts
        FIndex.insert(text, int(FList.size()));
    FList.push_back(std::move(entry));
    return FList.back().get();
}

const TRecodeDictionaryKey *TRecodedKeys::Find(const TDataKey &key) const {
    const auto it = FIndex.constFind(key.ValuesText());
    if (it == FIndex.constEnd())
        return nullptr;
    const TRecodeDictionaryKey *entry = FList.at(size_t(*it)).get();
    return entry->IsEqual(key) ? entry : nullptr;
}

void TRecodedKeys::Clear() {
    FList.clear();
    FIndex.clear();
}

// TDictionaryData -----------------------------------------------------------------------------

TDictionaryData::TDictionaryData(const QString &table, TDictionaryDataSets &owner)
    : FOwner(owner), FTableName(RequireSqlName(table.trimmed(), "table").toUpper()) {
    db::Transaction &tr = Transaction();
    db::Query q(tr.database(), tr);
    q.setSql(TSqlUtil::CreateSelect(
        QStringLiteral("RDB$INDEX_SEGMENTS"), QStringLiteral("rdb$field_name"),
        QStringLiteral("RDB$RELATION_CONSTRAINTS.rdb$constraint_type = 'PRIMARY KEY' and "
                       "RDB$RELATION_CONSTRAINTS.rdb$relation_name = :tablename"),
        TSqlUtil::CreateJoin(QStringLiteral("RDB$INDEX_SEGMENTS"), QStringLiteral("RDB$RELATION_CONSTRAINTS"),
                             {QStringLiteral("rdb$index_name")}, {QStringLiteral("rdb$index_name")},
                             QStringLiteral("left join")),
        QStringLiteral("RDB$INDEX_SEGMENTS.rdb$field_position")));
    q.setParam(QStringLiteral("tablename"), FTableName);
    q.execute();
    QStringList key;
    while (q.next())
        key << RequireSqlName(q.value(0).toString().trimmed(), "key column");
    FDataKey.SetFields(key.join(QLatin1Char(';')));
}

TDictionaryData::~TDictionaryData() = default;

db::Transaction &TDictionaryData::Transaction() const { return FOwner.Transaction(); }

QString TDictionaryData::GetIgnoredFields() const { return QStringLiteral("C_USER;C_DATE;P_USER;P_DATE"); }

const QStringList &TDictionaryData::IgnoredFields() {
    if (!FIgnoredFieldsRead) {
        FIgnoredFields.clear();
        for (const QString &f : GetIgnoredFields().split(QLatin1Char(';'), Qt::SkipEmptyParts))
            FIgnoredFields << f.trimmed().toUpper();
        FIgnoredFieldsRead = true;
    }
    return FIgnoredFields;
}

const QStringList &TDictionaryData::DataFields() {
    if (!FDataFieldsRead) {
        const QStringList &ignored = IgnoredFields();
        FDataFields.clear();
        for (const QString &f : FOwner.DatabaseStruct().FieldList(FTableName)) {
            if (!ignored.contains(f.toUpper()))
                FDataFields << RequireSqlName(f, "column");
        }
        FDataFieldsRead = true;
    }
    return FDataFields;
}

void TDictionaryData::ResolveDependencies() {
    QStringList indexes;
    FDependTables = FOwner.DatabaseStruct().DependentTables(FTableName, &indexes);
    FDependDictionaries.clear();
    for (qsizetype i = 0; i < FDependTables.size(); ++i) {
        auto dep = std::make_unique<TDependDictionary>();
        dep->FIndexName = indexes.value(i);
        dep->FDataKey.SetFields(FOwner.DatabaseStruct().IndexFields(dep->FIndexName));
        dep->FDictionary = &FOwner.GetDictionary(FDependTables.at(i));
        FDependDictionaries.push_back(std::move(dep));
    }
    // Shorter foreign keys first: an incoming dictionary record had its parents' keys recoded
    // before its own key was noted, so a composite reference is looked up after the references
    // to its parents within it have been recoded the same way.
    std::stable_sort(FDependDictionaries.begin(), FDependDictionaries.end(),
                     [](const auto &a, const auto &b) { return a->FDataKey.Count() < b->FDataKey.Count(); });
}

void TDictionaryData::RequireKey() const {
    if (FDataKey.Count() == 0)
        throw db::DbError(QStringLiteral("Таблиця %1 не має первинного ключа").arg(FTableName));
}

QStringList TDictionaryData::ParentKeyFields() const {
    QStringList out;
    for (const auto &dep : FDependDictionaries) {
        if (!withinKey(*this, *dep))
            continue;
        for (const QString &f : dep->FDataKey.FieldList())
            if (!out.contains(f))
                out << f;
    }
    // in the key's own order
    QStringList ordered;
    for (const QString &f : FDataKey.FieldList())
        if (out.contains(f))
            ordered << f;
    return ordered;
}

std::unique_ptr<TRecordDifferences> TDictionaryData::ExistsRecord(db::Query &query, bool takeValuesFromParams) {
    RequireKey();
    auto differences = std::make_unique<TRecordDifferences>();
    TDataKey incoming(FDataKey.Fields());
    readKey(incoming, query, takeValuesFromParams);

    db::Transaction &tr = Transaction();
    const QStringList &ignored = IgnoredFields();
    {
        db::Query local(tr.database(), tr);
        local.setSql(TSqlUtil::CreateSelect(FTableName, QString(), incoming.Condition()));
        local.execute();
        const bool found = local.next();
        for (int i = 0; i < local.fieldCount(); ++i) {
            const QString name = local.field(i).name.trimmed().toUpper();
            if (ignored.contains(name) || !incomingHas(query, name, takeValuesFromParams))
                continue;
            if (!found || !sameValue(local.value(i), incomingValue(query, name, takeValuesFromParams)))
                differences->FFields << name;
        }
        if (!found || !differences->FFields.isEmpty())
            differences->FDifferencesType |= dtValues;
    }

    if (differences->FDifferencesType.testFlag(dtValues)) {
        // Our record with the same data under another key of the same parents. Only the columns
        // the incoming record carries are compared, nulls matching nulls; without such columns
        // there is nothing to recognise the record by, and it counts as new. The parts of the key
        // that name the record's parent dictionaries (a settlement's region and district) are
        // part of what the record is: a settlement of the same name in another district is
        // another settlement. Those parts were recoded to ours before the comparison.
        QStringList fields;
        for (const QString &f : DataFields()) {
            if (incomingHas(query, f, takeValuesFromParams))
                fields << f;
        }
        if (!fields.isEmpty()) {
            QStringList terms;
            for (const QString &f : fields)
                terms << f + QStringLiteral(" is not distinct from :") + f;
            QStringList parents;
            for (const QString &f : ParentKeyFields())
                if (incomingHas(query, f, takeValuesFromParams))
                    parents << f;
            for (const QString &f : parents)
                terms << f + QStringLiteral(" = :") + f;
            db::Query search(tr.database(), tr);
            search.setSql(TSqlUtil::CreateSelect(FTableName, FDataKey.FieldList().join(QStringLiteral(", ")),
                                                 terms.join(QStringLiteral(" and ")), QString(),
                                                 FDataKey.FieldList().join(QStringLiteral(", "))));
            for (const QString &f : fields)
                search.setParam(f, incomingValue(query, f, takeValuesFromParams));
            for (const QString &f : parents)
                search.setParam(f, incoming.GetValue(f));
            search.execute();
            if (search.next()) {
                TDataKey ours(FDataKey.Fields());
                ours.GetValues(search);
                if (!ours.IsEqual(incoming, true)) {
                    differences->FDataKey = std::make_unique<TDataKey>(ours);
                    differences->FDifferencesType = dtKey;
                }
            }
        }
    }
    if (!differences->FDataKey)
        differences->FDataKey = std::make_unique<TDataKey>(FDataKey.Fields());
    return differences;
}

void TDictionaryData::RecodeKey(db::Query &query, const TRecordDifferences &differences) {
    RequireKey();
    TDataKey incoming(FDataKey.Fields());
    incoming.GetParams(query);
    if (differences.FDataKey)
        FRecodedKeys.Append(incoming, *differences.FDataKey);
}

void TDictionaryData::AppendRecord(db::Query &query, TRecordDifferences &differences) {
    RequireKey();
    if (!differences.FDataKey)
        differences.FDataKey = std::make_unique<TDataKey>(FDataKey.Fields());
    TDataKey &key = *differences.FDataKey;
    key.GetParams(query);
    const TDataKey incoming(key);
    CreateAddiditionKey(key, query.transaction());
    key.SetParams(query);
    FRecodedKeys.Append(incoming, key);
}

void TDictionaryData::CreateAddiditionKey(TDataKey &key, db::Transaction &transaction) {
    if (key.Count() == 0)
        RequireKey();
    const int last = key.Count() - 1;
    const QString own = RequireSqlName(key.FieldList().at(last), "key column");
    QString condition;
    if (key.Count() == 1) {
        condition = QStringLiteral("%1 >= %2").arg(own).arg(kRecodeKeyBase);
    } else {
        QStringList parents = key.FieldList().mid(0, last);
        TDataKey parent(parents.join(QLatin1Char(';')));
        parent.Assign(key);
        condition = parent.Condition() + QStringLiteral(" and %1 >= %2").arg(own).arg(kRecodeKeyBase);
    }
    transaction.startIfNeeded();
    db::Query q(transaction.database(), transaction);
    q.setSql(TSqlUtil::CreateSelect(
        FTableName, QStringLiteral("coalesce(max(%1), %2) as maxvalue").arg(own).arg(kRecodeKeyBase), condition));
    const QVariant max = q.scalar();
    q.close();
    qlonglong next = max.isValid() ? max.toLongLong() + 1 : kRecodeKeyBase;
    if (next < kRecodeKeyBase)
        next = kRecodeKeyBase;
    key.SetValue(own, next);
}

namespace {

bool resolveReference(const TDictionaryData &d, TDataKey &key, int depth);

// An incoming key of `d` (its key columns, as the archive gave them) as `d` noted its record: the
// record's references to its parents within the key were recoded before its own key was noted,
// so the same parts of the key are recoded the same way first.
TDataKey notedKey(const TDictionaryData &d, const TDataKey &key, int depth) {
    TDataKey out(key);
    if (depth > 16)
        return out;
    for (const auto &dep : d.DependDictionaries()) {
        if (!withinKey(d, *dep))
            continue;
        const QStringList &fields = dep->FDataKey.FieldList();
        TDataKey part(dep->FDictionary->DataKey().Fields());
        for (int i = 0; i < fields.size(); ++i)
            part.SetValue(part.FieldList().at(i), key.GetValue(fields.at(i)));
        if (!resolveReference(*dep->FDictionary, part, depth + 1))
            continue;
        for (int i = 0; i < fields.size(); ++i)
            out.SetValue(fields.at(i), part.Value(i));
    }
    return out;
}

// A reference to `d` (the values of its key columns) made ours: the mapping of the record it
// names, or, for a record that was here already under its recoded parents, the key with those
// parents recoded. False when the reference stays as it is.
bool resolveReference(const TDictionaryData &d, TDataKey &key, int depth) {
    const TDataKey noted = notedKey(d, key, depth);
    if (const TRecodeDictionaryKey *mapping = d.RecodedKeys().Find(noted)) {
        key.Assign(mapping->FDestination);
        return true;
    }
    if (noted.IsEqual(key, true))
        return false;
    key.Assign(noted);
    return true;
}

bool hasMappings(const TDictionaryData &d, int depth) {
    if (d.RecodedKeys().Count() > 0)
        return true;
    if (depth > 16)
        return false;
    for (const auto &dep : d.DependDictionaries())
        if (withinKey(d, *dep) && hasMappings(*dep->FDictionary, depth + 1))
            return true;
    return false;
}

} // namespace

bool TDictionaryData::ExistsRecodedValues() const {
    for (const auto &dep : FDependDictionaries) {
        if (dep->FDictionary && hasMappings(*dep->FDictionary, 0))
            return true;
    }
    return false;
}

bool TDictionaryData::ApplyRecode(db::Query &query) const {
    // every reference is looked up by the values the record came with, and written after: a
    // reference is found whether or not this table also refers to the parents within it (a
    // settlement named by region, district and number is found when its district was recoded)
    std::vector<TDataKey> changed;
    for (const auto &dep : FDependDictionaries) {
        if (!dep->FDictionary)
            continue;
        TDataKey reference(dep->FDataKey.Fields());
        if (!reference.GetParams(query) || reference.Count() != dep->FDictionary->DataKey().Count())
            continue;
        TDataKey key(dep->FDictionary->DataKey().Fields());
        key.Assign(reference);
        if (!resolveReference(*dep->FDictionary, key, 0))
            continue;
        reference.Assign(key);
        changed.push_back(reference);
    }
    for (const TDataKey &reference : changed)
        reference.SetParams(query);
    return !changed.empty();
}

bool TDictionaryData::ExistsRecodeKey(const TDataKey &key) const { return FRecodedKeys.Find(key) != nullptr; }

bool TDictionaryData::RecodedValue(TDataKey &key) const {
    const TRecodeDictionaryKey *mapping = FRecodedKeys.Find(key);
    if (!mapping)
        return false;
    key.Assign(mapping->FDestination);
    return true;
}

// TDictionaryDataSets -------------------------------------------------------------------------

TDictionaryDataSets::TDictionaryDataSets(db::Transaction *atrans, TDatabaseStruct *astruct)
    : FTransaction(atrans), FStruct(astruct) {}

TDictionaryDataSets::~TDictionaryDataSets() { Clear(); }

db::Transaction &TDictionaryDataSets::Transaction() const {
    return FTransaction ? *FTransaction : requireDefaultTransaction();
}

TDatabaseStruct &TDictionaryDataSets::DatabaseStruct() const {
    if (!FStruct)
        throw std::logic_error("TDictionaryDataSets: made without the database structure it reads");
    return *FStruct;
}

TDictionaryData *TDictionaryDataSets::FindByName(const QString &table) const {
    const QString name = table.trimmed();
    for (const auto &d : FList) {
        if (d->TableName().compare(name, Qt::CaseInsensitive) == 0)
            return d.get();
    }
    return nullptr;
}

TDictionaryData &TDictionaryDataSets::GetDictionary(const QString &table) {
    if (TDictionaryData *d = FindByName(table)) {
        if (d->FBuilding) {
            const QString cycle = QStringLiteral("%1 -> %2").arg(FStack.value(FStack.size() - 1), d->TableName());
            FCycles << cycle;
            WriteDebugLog(QStringLiteral("Dictionary recoding: foreign keys run in a circle (%1)").arg(cycle));
        }
        return *d;
    }
    if (FDepth == 0)
        FOuterMark = FList.size();
    ++FDepth;
    try {
        FList.push_back(std::make_unique<TDictionaryData>(table, *this));
        TDictionaryData *d = FList.back().get();
        d->FBuilding = true;
        FStack << d->TableName();
        d->ResolveDependencies();
        FStack.removeLast();
        d->FBuilding = false;
        --FDepth;
        return *d;
    } catch (...) {
        if (--FDepth == 0) {
            FStack.clear();
            // Entries made for this call may point at each other; none of the older ones points at them.
            while (FList.size() > FOuterMark)
                FList.pop_back();
        }
        throw;
    }
}

void TDictionaryDataSets::Clear() {
    FList.clear();
    FCycles.clear();
}

} // namespace vc
