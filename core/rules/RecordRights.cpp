#include "core/rules/RecordRights.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/RowRemoval.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/metadata/SysTable.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/RulesHooks.h"
#include "core/rules/Validation.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc {

namespace {

const QStringList& auditColumns() {
    static const QStringList c{QStringLiteral("C_USER"), QStringLiteral("C_DATE"), QStringLiteral("P_USER"),
                               QStringLiteral("P_DATE")};
    return c;
}

// The key columns of the data set's update table that the data set has, with the current row's
// values.
struct RowKey {
    QStringList fields;
    QVariantList values;
    bool isEmpty() const { return fields.isEmpty(); }
};

RowKey currentKey(db::DataSet& ds, const QStringList& keyFields) {
    RowKey k;
    if (ds.isEmpty())
        return k;
    for (const QString& f : keyFields)
        if (ds.hasField(f)) {
            k.fields << f;
            k.values << ds.value(f);
        }
    return k;
}

void gotoKey(db::DataSet& ds, const RowKey& k) {
    if (!k.isEmpty() && ds.isOpen())
        ds.locate(k.fields, k.values);
}

QStringList primaryKeyOf(db::DataSet& ds) {
    if (ds.updateTable().isEmpty())
        return {};
    return GetPrimaryKeyFields(ds.updateTable(), &ds.transaction());
}

bool deleteRecord(db::DataSet& ds, const QString& keyField, TRecordAction action, db::Transaction& tr) {
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    if (!CanChangeRecord(ds.asString(keyField), ds.updateTable(), action)) {
        ShowError(
            QCoreApplication::translate("RecordRights", "Ви не маєте прав для вилучення цього запису!"));
        return false;
    }
    if (MessageDialog(QCoreApplication::translate("RecordRights", "Ви дійсно бажаєте вилучити цей запис?"),
                      TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                      TMsgDlgBtn::mbNo) != mrYes)
        return false;

    const QStringList keyFields = primaryKeyOf(ds);
    RowKey position = currentKey(ds, keyFields);

    // the deleting statement runs in `tr`
    db::Transaction& saved = ds.updateTransaction();
    const bool swap = &saved != &tr;
    if (swap)
        ds.setUpdateTransaction(tr);
    const int rowsBefore = ds.recordCount();
    try {
        tr.startIfNeeded();
        db::RemoveRowAndCommit(ds, tr, [&] {
            if (!ds.isEmpty())
                position = currentKey(ds, keyFields);
        });
    } catch (...) {
        db::RollbackRetainingQuietly(tr);
        try {
            if (ds.cachedUpdates())
                ds.cancelUpdates();
            else if (ds.recordCount() < rowsBefore)
                ds.reopen(); // the row went from the grid but not from the database
        } catch (const std::exception&) {
        }
        if (swap)
            ds.setUpdateTransaction(saved);
        try {
            if (!ds.isOpen())
                ds.open();
            gotoKey(ds, position);
        } catch (const std::exception&) {
        }
        throw;
    }
    if (swap)
        ds.setUpdateTransaction(saved);
    if (!ds.isOpen())
        ds.open();
    gotoKey(ds, position);
    return true;
}

bool newRecord(db::DataSet& ds, const QString& keyField, const QString& tableName, const QStringList& keyFieldNames,
               const QVariantList& parentKeyValues, int keyFieldCount, bool addAllowed, bool copy) {
    if (!CheckAddRight(tableName, addAllowed))
        return false;
    if (copy && (!ds.isOpen() || ds.isEmpty()))
        return false;

    QList<std::pair<QString, QVariant>> source;
    if (copy) {
        ds.checkBrowseMode();
        for (const db::FieldInfo& f : ds.fields())
            if (!auditColumns().contains(f.name.toUpper()))
                source.append({f.name, ds.value(f.name)});
    }

    ds.insert();
    try {
        for (const auto& [name, value] : source)
            ds.setValue(name, value);
        const QString code =
            GetNewDictionaryCode(tableName, keyFieldNames, parentKeyValues, keyFieldCount, &ds.updateTransaction());
        if (code.isEmpty()) {
            ds.cancel();
            return false;
        }
        ds.setValue(keyField, code);
    } catch (...) {
        ds.cancel();
        throw;
    }
    return true;
}

// "%D"/"%d" and "%S"/"%s" placeholders, one after the other, replaced by the parameter names.
QString fillPlaceholders(QString format, QLatin1Char kind, const QStringList& replacements) {
    static const QRegularExpression re(QStringLiteral("%([DdSs])"));
    int from = 0;
    int used = 0;
    while (used < replacements.size()) {
        const QRegularExpressionMatch m = re.match(format, from);
        if (!m.hasMatch())
            break;
        if (m.captured(1).toUpper() != QString(kind)) {
            from = int(m.capturedEnd());
            continue;
        }
        format.replace(m.capturedStart(), m.capturedLength(), replacements.at(used));
        from = int(m.capturedStart() + replacements.at(used).size());
        ++used;
    }
    return format;
}

void applyFilter(db::DataSet& ds, const TFilterStatement& st) {
    QString keyNames;
    QVariantList keyValues;
    SaveRecordKey(ds, &keyNames, &keyValues);
    ds.disableControls();
    try {
        ds.close();
        ds.setSelect(st.sql, st.params);
        ds.open();
        if (!keyNames.isEmpty()) {
            const QStringList names = keyNames.split(QLatin1Char(';'));
            RowKey k;
            for (int i = 0; i < names.size(); ++i)
                if (ds.hasField(names.at(i))) {
                    k.fields << names.at(i);
                    k.values << keyValues.value(i);
                }
            gotoKey(ds, k);
        }
    } catch (...) {
        ds.enableControls();
        throw;
    }
    ds.enableControls();
}

bool intFromText(const QString& text, int* out) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    *out = ok ? v : 0;
    return ok;
}

} // namespace

bool IsSystemCodeEditAllowed() { return AllowSystemCodes; }

bool CanChangeRecord(const QString& codeText, const QString& tableName, TRecordAction action) {
    const QString t = tableName.trimmed().toUpper();
    if (AllowSystemCodes)
        return true;
    if (t == QLatin1String("DIC_MINIMAL_SALARY"))
        return true;
    if (t == QLatin1String("DIC_WORK_TYPE") && action != TRecordAction::DeleteInTransaction)
        return true;
    if (AllowPrefixedCodes && (t == QLatin1String("DIC_GRUPPA") || t == QLatin1String("DIC_TERRITORIY")))
        return true;
    if (codeText.size() <= 5)
        return false;
    if (AllowPrefixedCodes)
        return true;
    const QString prefix = GetInstallationCodePrefix();
    if (!prefix.isEmpty() && codeText.left(5) == prefix)
        return true;
    return t == QLatin1String("REG_IMAGES");
}

bool HasAddRight(const QString& tableName, bool addAllowed) {
    return AllowSystemCodes || AllowPrefixedCodes || IsExtendableDictionary(tableName) || addAllowed;
}

bool CheckAddRight(const QString& tableName, bool addAllowed) {
    LastAddAllowed = addAllowed;
    if (HasAddRight(tableName, addAllowed))
        return true;
    ShowError(QCoreApplication::translate("RecordRights", "Відсутні права на додавання записів"));
    return false;
}

bool NewRecordWithRights(db::DataSet& dataSet, const QString& keyField, const QString& tableName,
                         const QStringList& keyFieldNames, const QVariantList& parentKeyValues, int keyFieldCount,
                         bool addAllowed) {
    return newRecord(dataSet, keyField, tableName, keyFieldNames, parentKeyValues, keyFieldCount, addAllowed, false);
}

bool CopyRecordWithRights(db::DataSet& dataSet, const QString& keyField, const QString& tableName,
                          const QStringList& keyFieldNames, const QVariantList& parentKeyValues, int keyFieldCount,
                          bool addAllowed) {
    return newRecord(dataSet, keyField, tableName, keyFieldNames, parentKeyValues, keyFieldCount, addAllowed, true);
}

bool EditRecordWithRights(db::DataSet& dataSet, const QString& keyField) {
    if (!dataSet.isOpen() || dataSet.isEmpty())
        return false;
    if (!CanChangeRecord(dataSet.asString(keyField), dataSet.updateTable(), TRecordAction::Edit)) {
        ShowError(QCoreApplication::translate("RecordRights", "Ви не маєте прав для зміни цього запису!"));
        return false;
    }
    dataSet.edit();
    return true;
}

bool DeleteRecordWithRights(db::DataSet& dataSet, const QString& keyField) {
    db::Transaction* def = defaultTransaction();
    db::Transaction& tr =
        def && &def->database() == &dataSet.database() ? *def : dataSet.updateTransaction();
    return deleteRecord(dataSet, keyField, TRecordAction::Delete, tr);
}

bool DeleteRecordInTransaction(db::DataSet& dataSet, const QString& keyField) {
    return deleteRecord(dataSet, keyField, TRecordAction::DeleteInTransaction, dataSet.updateTransaction());
}

bool PickDictionaryRecord(db::DataSet& dataSet, const QString& keyField, int* key, QString* name) {
    if (!dataSet.isOpen() || dataSet.isEmpty()) {
        ShowWarning(QCoreApplication::translate("RecordRights", "Записи відсутні!"));
        return false;
    }
    if (key)
        *key = dataSet.asInt(keyField);
    if (name)
        *name = dataSet.hasField(QStringLiteral("nazva")) ? dataSet.asString(QStringLiteral("nazva")) : QString();
    if (rulesHooks().rememberSelection)
        rulesHooks().rememberSelection(dataSet);
    return true;
}

bool SelectDictionaryRecord(db::DataSet& dataSet, const QString& keyField) {
    int key = 0;
    QString name;
    if (!PickDictionaryRecord(dataSet, keyField, &key, &name))
        return false;
    RegisterState& state = RegisterState::instance();
    state.SelectedRecordId = key;
    state.SelectedRecordName = name;
    return true;
}

TFilterStatement BuildDictionaryFilter(const TDictionaryFilter& filter, const QString& orderField,
                                       const QVariant& codeFrom, const QVariant& codeTo, const QString& nameText) {
    TFilterStatement st;
    st.sql = filter.baseQuery;
    if (codeFrom.isValid() && codeTo.isValid() && !filter.rangeFormat.isEmpty()) {
        st.sql += fillPlaceholders(filter.rangeFormat, QLatin1Char('D'),
                                   {QStringLiteral(":FILTER_CODE_FROM"), QStringLiteral(":FILTER_CODE_TO")});
        st.params.insert(QStringLiteral("FILTER_CODE_FROM"), codeFrom);
        st.params.insert(QStringLiteral("FILTER_CODE_TO"), codeTo);
    }
    if (!nameText.trimmed().isEmpty() && !filter.nameFormat.isEmpty()) {
        // the value's type and character set are given, so that the format may collate it
        st.sql += fillPlaceholders(filter.nameFormat, QLatin1Char('S'),
                                   {QStringLiteral("cast(:FILTER_NAME as varchar(8191) character set WIN1251)")});
        st.params.insert(QStringLiteral("FILTER_NAME"), nameText + QLatin1Char('%'));
    }
    if (!orderField.trimmed().isEmpty())
        st.sql += QStringLiteral(" order by ") + orderField;
    return st;
}

void ApplyDictionaryFilter(db::DataSet& dataSet, const TDictionaryFilter& filter, const QString& orderField,
                           double codeFrom, double codeTo, const QString& nameText) {
    applyFilter(dataSet, BuildDictionaryFilter(filter, orderField, QVariant(qint64(codeFrom)),
                                               QVariant(qint64(codeTo)), nameText));
}

void ApplyFilterStatement(db::DataSet& dataSet, const TFilterStatement& statement) { applyFilter(dataSet, statement); }

bool FilterTextRange(const QString& codeFromText, const QString& codeToText, int* from, int* to) {
    if (codeFromText.trimmed().isEmpty() && codeToText.trimmed().isEmpty())
        return false;
    intFromText(codeFromText, from);
    intFromText(codeToText, to);
    if (*to < *from || codeToText.trimmed().isEmpty())
        *to = 999999999;
    return true;
}

void ApplyDictionaryFilterText(db::DataSet& dataSet, const TDictionaryFilter& filter, const QString& orderField,
                               const QString& codeFromText, const QString& codeToText, const QString& nameText) {
    int from = 0, to = 0;
    QVariant vf, vt;
    if (FilterTextRange(codeFromText, codeToText, &from, &to)) {
        vf = from;
        vt = to;
    }
    applyFilter(dataSet, BuildDictionaryFilter(filter, orderField, vf, vt, nameText));
}

void SaveRecordKey(db::DataSet& dataSet, QString* keyFieldNames, QVariantList* keyValues) {
    if (keyFieldNames)
        keyFieldNames->clear();
    if (keyValues)
        keyValues->clear();
    if (!dataSet.isOpen() || dataSet.updateTable().isEmpty())
        return;
    const QStringList keys = primaryKeyOf(dataSet);
    if (keyFieldNames)
        *keyFieldNames = keys.join(QLatin1Char(';'));
    if (keyValues)
        for (const QString& k : keys)
            *keyValues << (dataSet.hasField(k) ? QVariant(dataSet.asInt(k)) : QVariant());
}

TListFormActionSetup ListFormActionSetup() {
    TSettings* s = TSettings::GetInstance();
    TListFormActionSetup setup;
    setup.xpStyle = s->boolValue(TIniSetting::isMenuXPStyle);
    setup.textOnToolBar = s->boolValue(TIniSetting::isTextOnToolBar);
    if (s->boolValue(TIniSetting::isNewTextOnToolBar)) {
        setup.newCaption = QCoreApplication::translate("RecordRights", "Новий");
        setup.copyCaption = QCoreApplication::translate("RecordRights", "Копія");
        setup.editCaption = QCoreApplication::translate("RecordRights", "Змінити");
    } else {
        setup.newCaption = QCoreApplication::translate("RecordRights", "Новий запис");
        setup.copyCaption = QCoreApplication::translate("RecordRights", "За аналогом");
        setup.editCaption = QCoreApplication::translate("RecordRights", "Редагувати");
    }
    return setup;
}

} // namespace vc
