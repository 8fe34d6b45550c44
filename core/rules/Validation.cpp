#include "core/rules/Validation.h"

#include "core/data/TmpQuery.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/metadata/SqlUtils.h"
#include "core/metadata/SysTable.h"
#include "core/rules/CodeSwitches.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/RulesSql.h"
#include "core/rules/RulesHooks.h"
#include "core/rules/SqlNames.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

namespace vc {

namespace {

QString tr_(const char* text) { return QCoreApplication::translate("Validation", text); }

QString prefixedCode(const QString& code, const QString& tableName, const std::function<QString()>& prefix,
                     QString* error, const std::function<bool(const QString&)>& taken) {
    if (error)
        error->clear();
    const auto refuse = [&](const char* text) {
        if (error)
            *error = tr_(text);
        return QString();
    };
    if (NewRecordsGetSystemCodes(tableName))
        return code.size() <= 9
                   ? code
                   : refuse(QT_TRANSLATE_NOOP("Validation", "Код повинен складатися не більше як з 9 цифр"));
    if (AllowPrefixedCodes && code.size() == 9)
        return code;
    if (code.size() > 4) {
        refuse(QT_TRANSLATE_NOOP("Validation", "Код повинен складатися не більше як з 4 цифр"));
        // A whole code of this installation, as the lists show it, is typed without its prefix:
        // the message says what to type instead, unless another row holds that code already.
        static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
        if (error && nineDigits.match(code).hasMatch()) {
            const QString p = prefix();
            const QString shortCode = QString::number(code.mid(p.size()).toLongLong());
            if (!p.isEmpty() && code.startsWith(p))
                *error += QLatin1Char('\n') +
                          (taken && taken(code)
                               ? tr_(QT_TRANSLATE_NOOP("Validation", "Коди цієї установи вводяться без її префікса %1; код %2 (%3) уже має інший запис, вкажіть вільний код."))
                                     .arg(p, shortCode, code)
                               : tr_(QT_TRANSLATE_NOOP("Validation", "Коди цієї установи вводяться без її префікса %1: замість %2 введіть %3."))
                                     .arg(p, code, shortCode));
        }
        return QString();
    }
    const QString p = prefix();
    if (p.isEmpty())
        return QString(); // the prefix's own error box has been shown
    return p + code.rightJustified(4, QLatin1Char('0'));
}

// The key code column: the last primary-key column of the update table.
QString codeColumn(db::DataSet& ds) {
    const QStringList keys = GetPrimaryKeyFields(ds.updateTable(), &ds.transaction());
    return keys.isEmpty() ? QString() : keys.last();
}

void reportHandled(const std::exception& e, const QString& table) {
    const QString editor = QStringLiteral("FORM") + table.trimmed().toUpper() + QStringLiteral("ED");
    const RulesHooks& h = rulesHooks();
    const QString sender = h.isWindowOpen && h.isWindowOpen(editor) ? editor : QString();
    if (h.reportError) {
        h.reportError(e, sender);
        return;
    }
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    const QString text = dbe ? dbe->text() : QString::fromUtf8(e.what());
    WriteLog(QStringLiteral("PrefixDictionaryCode: ") + text);
    ShowError(text);
}

bool trimCommitted(const QString& sql) { return ExecSqlCommitted(sql); }

// A file nobody may write (the read-only attribute), or that this user may not write.
bool isReadOnly(const QFileInfo& fi) {
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !(fi.permissions() & write) || !fi.isWritable();
}

} // namespace

const QStringList& ExtendableDictionaries() {
    static const QStringList names{
        QStringLiteral("DIC_RID_VIYSK"),     QStringLiteral("DIC_GR_OBLIK"),       QStringLiteral("DIC_SKLAD"),
        QStringLiteral("DIC_VIYSK_ZVAN"),    QStringLiteral("DIC_PRIDATNIST"),     QStringLiteral("DIC_VIYSKOMAT"),
        QStringLiteral("DIC_ROZDIL_PUNKT"),  QStringLiteral("DIC_INVALIDNIST"),    QStringLiteral("DIC_POCH_ZVAN"),
        QStringLiteral("DIC_VIDSUTNIST"),    QStringLiteral("DIC_MOVA"),           QStringLiteral("DIC_OPL"),
        QStringLiteral("DIC_ZAKON"),         QStringLiteral("DIC_VIDAVNIK"),       QStringLiteral("DIC_MINIMAL_SALARY"),
        QStringLiteral("DIC_VIDOM_ROB"),     QStringLiteral("DIC_KZOT"),           QStringLiteral("DIC_TXT_NAKAZ"),
        QStringLiteral("DIC_PIDSTAVA"),      QStringLiteral("DIC_DAY_TRANSFER"),   QStringLiteral("DIC_WORK_TYPE"),
        QStringLiteral("DIC_HEAD_SALARY")};
    return names;
}

bool IsExtendableDictionary(const QString& tableName) {
    return ExtendableDictionaries().contains(tableName.trimmed().toUpper());
}

bool IsZeroValue(double value) { return value == 0.0; }

bool IsBlankValue(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("0");
}

qint64 GetShortCode(qint64 code) {
    if (code <= SystemCodeLimit || AllowSystemCodes || AllowPrefixedCodes)
        return code;
    const QString digits = QString::number(code);
    return digits.size() > 5 ? digits.mid(5).toLongLong() : code;
}

QString PrefixedCodeText(const QString& code, const QString& tableName, const QString& prefix, QString* error,
                         const std::function<bool(const QString&)>& taken) {
    return prefixedCode(code, tableName, [&] { return prefix; }, error, taken);
}

bool PrefixDictionaryCode(db::DataSet& dataSet) {
    const QString table = dataSet.updateTable();
    if (table.isEmpty())
        return false;
    const QString column = codeColumn(dataSet);
    if (column.isEmpty() || !dataSet.hasField(column))
        return false;
    const QVariant original = dataSet.value(column);
    const QString c = dataSet.asString(column).trimmed();

    // another row of the dictionary (the same further key parts) holding `whole` as its code
    const auto taken = [&](const QString& whole) {
        const QVariant own = dataSet.oldValue(column);
        if (own.isValid() && !own.isNull() && own.toString().trimmed() == whole)
            return false;
        const QString t = table.trimmed().toUpper();
        RequireSqlName(t, "table");
        const QStringList keys = GetPrimaryKeyFields(t, &dataSet.transaction());
        if (keys.isEmpty())
            return false;
        QString sql = QStringLiteral("select 1 from %1 where %2 = :code").arg(t, keys.last());
        QVariantMap params{{QStringLiteral("code"), whole.toLongLong()}};
        for (int i = 0; i < keys.size() - 1; ++i) {
            if (!dataSet.hasField(keys.at(i)))
                return false;
            sql += QStringLiteral(" and %1 = :%1").arg(keys.at(i));
            const QVariant o = dataSet.oldValue(keys.at(i));
            params.insert(keys.at(i), o.isValid() && !o.isNull() ? o : dataSet.value(keys.at(i)));
        }
        try {
            return ScalarIn(dataSet.transaction(), sql, params, QStringLiteral("PrefixDictionaryCode")).has_value();
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("PrefixDictionaryCode: ") + QString::fromUtf8(e.what()));
            return false;
        }
    };
    QString error;
    const QString code = prefixedCode(c, table, [] { return GetInstallationCodePrefix(); }, &error, taken);
    if (code.isEmpty()) {
        if (!error.isEmpty())
            ShowError(error);
        return false;
    }
    try {
        dataSet.edit(); // nothing while the row is being inserted or edited
        dataSet.setValue(column, code);
    } catch (const std::exception& e) {
        try {
            if (dataSet.state() == db::DataSetState::Edit || dataSet.state() == db::DataSetState::Insert)
                dataSet.setValue(column, original);
        } catch (const std::exception&) {
        }
        reportHandled(e, table);
        return false;
    }
    return true;
}

bool ShortenDictionaryCode(db::DataSet& dataSet) {
    if (dataSet.updateTable().isEmpty() || AllowSystemCodes)
        return false;
    const QString column = codeColumn(dataSet);
    if (column.isEmpty() || !dataSet.hasField(column))
        return false;
    const QString text = dataSet.asString(column);
    if (text.size() != 9)
        return false;
    const QString prefix = GetInstallationCodePrefix();
    if (prefix.isEmpty() || !text.startsWith(prefix))
        return false;
    dataSet.edit();
    dataSet.setValue(column, text.mid(5));
    return true;
}

QString CleanDictionaryName(const QString& name) {
    static const QRegularExpression spaces(QStringLiteral("\\s{2,}"));
    static const QRegularExpression leadingDashes(QStringLiteral("^-+(?=\\p{L})"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    QString s = name.trimmed();
    s.replace(spaces, QStringLiteral(" "));
    s.replace(leadingDashes, QString());
    return s;
}

QString DictionaryNameColumn(const db::DataSet& dataSet) {
    if (dataSet.updateTable().trimmed().toUpper() == QLatin1String("DIC_GR_PITAN"))
        return QStringLiteral("NAZVA");
    return dataSet.hasField(QStringLiteral("NAZVA_2")) ? QStringLiteral("NAZVA_2") : QStringLiteral("NAZVA");
}

bool CheckDuplicateDictionaryName(db::DataSet& dataSet, const QString& furtherColumns) {
    const QString table = dataSet.updateTable().trimmed().toUpper();
    if (table.isEmpty())
        return false;
    RequireSqlName(table, "table");
    if (rulesHooks().rememberSelection)
        rulesHooks().rememberSelection(dataSet);

    const QString nameColumn = DictionaryNameColumn(dataSet);
    if (!dataSet.hasField(nameColumn))
        return false;
    const QString name = dataSet.asString(nameColumn);
    const QString cleaned = CleanDictionaryName(name);
    if (cleaned.size() < name.size()) {
        const QString question =
            QCoreApplication::translate("Validation",
                                        "Введені дані містять зайві пробіли або символ '-' на початку.") +
            QStringLiteral("\r\n") + QCoreApplication::translate("Validation", "Замінити:") +
            QStringLiteral("\r\n'") + name + QStringLiteral("' ") +
            QCoreApplication::translate("Validation", "на:") + QStringLiteral("\r\n'") + cleaned +
            QStringLiteral("' ?");
        if (AskYesNo(question)) {
            dataSet.edit();
            dataSet.setValue(nameColumn, cleaned);
        }
    }

    const QVariant current = dataSet.value(nameColumn);
    const QVariant old = dataSet.oldValue(nameColumn);
    if (old.isValid() && !old.isNull() && old.toString() == current.toString())
        return false;

    const QStringList keys = GetPrimaryKeyFields(table, &dataSet.transaction());
    if (keys.isEmpty())
        return false;
    QString sql = QStringLiteral("select * from %1 where 0 = 0 ").arg(table);
    QVariantMap params;
    const auto keyValue = [&](const QString& k) {
        const QVariant o = dataSet.oldValue(k);
        return o.isValid() && !o.isNull() ? o : dataSet.value(k);
    };
    for (int i = 0; i < keys.size() - 1; ++i) {
        sql += QStringLiteral(" and %1 = :%1").arg(keys.at(i));
        params.insert(keys.at(i), keyValue(keys.at(i)));
    }
    sql += QStringLiteral(" and Upper(trim(%1)) = Upper(cast(:%1 as varchar(8191) character set WIN1251))").arg(nameColumn);
    params.insert(nameColumn, current.toString().trimmed());
    const QString last = keys.last();
    sql += QStringLiteral(" and %1 <> :%1").arg(last);
    params.insert(last, keyValue(last));
    for (const QString& f : furtherColumns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString col = f.trimmed().toUpper();
        if (col.isEmpty() || params.contains(col))
            continue;
        RequireSqlName(col, "column");
        sql += QStringLiteral(" and %1 = :%1").arg(col);
        params.insert(col, dataSet.value(col));
    }

    const bool found =
        ScalarIn(dataSet.transaction(), sql, params, QStringLiteral("CheckDuplicateDictionaryName")).has_value();
    if (found)
        ShowError(
            QCoreApplication::translate("Validation", "Запис із вказаною назвою вже присутній у довіднику"));
    return found;
}

int CheckProgramFiles() {
    int result = 0;
    for (const QString& entry : GetReadOnlyCheckFiles()) {
        const QString name = entry.trimmed();
        const QString upper = name.toUpper();
        const bool database = upper == QLatin1String("VELLUMCARE.GDB");
        QString path = name;
        if (database) {
            // The file the program opens, not the bare name: the names differ in letter case
            // and the database may be configured elsewhere. One on another computer is not
            // checked here.
            const QString opened = OpenedDatabaseName();
            const int location = DatabaseLocationOf(opened);
            if (location == -1)
                continue;
            path = location == 0 ? opened : DatabaseFilePathOf(opened);
        }
        if (QDir::isRelativePath(path))
            path = workFilePath(path);
        const QFileInfo fi(path);
        if (fi.exists()) {
            if (isReadOnly(fi))
                result = database ? 3 : 1;
        } else if (!database && upper != QLatin1String("KEYREG.INI")) {
            // A settings file not written yet (a new work folder: its values are the defaults
            // until the first change) is made by its first write; only one whose folder cannot
            // take it is reported.
            if (!QFileInfo(fi.absolutePath()).isWritable())
                result = 1;
        } else if (database) {
            result = 1;
        }
    }
    return result;
}

bool DbPathIsValid() {
    QString path = TSettings::GetInstance()->stringValue(TIniSetting::isDbPath);
    if (path.trimmed().toUpper() == QLatin1String("VELLUMCARE.GDB"))
        path = workFilePath(path.trimmed());
    return !path.contains(QChar(0x044F)); // я
}

bool TrimSubdivisionNames() { return trimCommitted(QStringLiteral("update dic_podrazd set nazva = trim(nazva)")); }

bool TrimTabNumbers() { return trimCommitted(QStringLiteral("update reg_kadr_pd set tab_nom = trim(tab_nom)")); }

bool NoExtendedRegionCodes() {
    return !OpenTmpQuery(QStringLiteral("select first 1 dic_oblast_id from dic_oblast where dic_oblast_id > 10000"));
}

} // namespace vc
