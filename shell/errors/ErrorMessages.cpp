#include "shell/errors/ErrorMessages.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/DbErrorText.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/SelectRows.h"
#include "core/hooks/SilentAbort.h"
#include "core/log/AppVersion.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace vc {

namespace {

const char* const kContext = "TExceptionHandler";

// The rule texts below are marked for the catalogue with QT_TRANSLATE_NOOP under this context.
QString translate(const char* text) {
    return QCoreApplication::translate(kContext, text);
}
QString fetchCheckColumn(const QString& constraint) {
    db::Database* database = mainConnection();
    if (!database || !database->isAttached() || constraint.isEmpty())
        return QString();
    try {
        db::Transaction tr(*database, db::TransactionParams::readOnly());
        const QStringList columns = db::SelectTexts(tr,
                                                    QStringLiteral(
                                                        "select distinct trim(d.rdb$field_name) from rdb$check_constraints c "
                                                        "join rdb$dependencies d on d.rdb$dependent_name = c.rdb$trigger_name "
                                                        "where c.rdb$constraint_name = :name and d.rdb$depended_on_type = 0 "
                                                        "and d.rdb$field_name is not null"),
                                                    {{QStringLiteral("name"), constraint}}, true);
        tr.commit();
        return columns.size() == 1 ? columns.first() : QString();
    } catch (...) {
        return QString();
    }
}

CheckColumnResolver& resolver() {
    static CheckColumnResolver r = fetchCheckColumn;
    return r;
}

// The first column named by "Problematic key value is ("COL" = ...)".
QString problematicKeyColumn(const QString& message) {
    static const QRegularExpression rx(QStringLiteral("Problematic key value is \\(\"([^\"]+)\""));
    const auto m = rx.match(message);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The last part of a possibly qualified, possibly quoted name: "T"."NAZVA" gives NAZVA.
QString bareName(QString name) {
    name = name.trimmed();
    const int dot = int(name.lastIndexOf(QStringLiteral("\".\"")));
    if (dot >= 0)
        name = name.mid(dot + 2);
    else if (!name.startsWith(u'"') && name.contains(u'.'))
        name = name.mid(name.lastIndexOf(u'.') + 1);
    if (name.startsWith(u'"'))
        name.remove(0, 1);
    if (name.endsWith(u'"'))
        name.chop(1);
    return name.trimmed();
}

} // namespace

const char* const kDamaged = QT_TRANSLATE_NOOP(
    "TExceptionHandler",
    "Файл бази даних пошкоджено. Закрийте програму, зробіть копію файла бази даних і виконайте "
    "«Відновлення бази даних».");

// the engine's "Token unknown" of a statement it cannot parse
constexpr qint64 kTokenUnknown = 335544634;

const QList<TDbErrorRule>& DbErrorRules() {
    static const QList<TDbErrorRule> rules = {
        {kTokenUnknown, nullptr,
         QT_TRANSLATE_NOOP("TExceptionHandler",
                           "Текст запиту містить помилку, і база даних не може його виконати (наприклад, у ньому "
                           "кілька інструкцій через «;», а виконується лише одна). Виправте текст запиту."),
         true, TErrorFieldSource::None, true},
        {isc_no_priv, nullptr, "У Вас відсутні права для виконання даної операції!", false,
         TErrorFieldSource::None},
        {0, "*** null ***", QT_TRANSLATE_NOOP("TExceptionHandler", "Ви заповнили не всі необхідні поля"), true,
         TErrorFieldSource::NullColumn},
        {isc_check_constraint, nullptr, QT_TRANSLATE_NOOP("TExceptionHandler", "Невірне значення"), true,
         TErrorFieldSource::CheckConstraint},
        {isc_foreign_key, nullptr,
         QT_TRANSLATE_NOOP("TExceptionHandler",
                           "Невірне значення в полі при створенні/редагуванні даних,\nабо спроба вилучення "
                           "запису задіяного в інших таблицах, або з підпорядкованими даними."),
         true, TErrorFieldSource::ForeignKey},
        {isc_unique_key_violation, nullptr,
         QT_TRANSLATE_NOOP("TExceptionHandler", "Поле повинно мати унікальне значення"), true,
         TErrorFieldSource::UniqueKey},
        {isc_lock_conflict, nullptr,
         QT_TRANSLATE_NOOP("TExceptionHandler",
                           "Запис зараз змінює інший користувач. Зміни не збережено: спробуйте ще раз пізніше."),
         true, TErrorFieldSource::None, true},
        {isc_update_conflict, nullptr,
         QT_TRANSLATE_NOOP("TExceptionHandler",
                           "Запис зараз змінює інший користувач. Зміни не збережено: спробуйте ще раз пізніше."),
         true, TErrorFieldSource::None, true},
        {isc_deadlock, nullptr,
         QT_TRANSLATE_NOOP("TExceptionHandler",
                           "Запис зараз змінює інший користувач. Зміни не збережено: спробуйте ще раз пізніше."),
         true, TErrorFieldSource::None, true},
        {isc_string_truncation, nullptr,
         QT_TRANSLATE_NOOP("TExceptionHandler", "Текст довший, ніж дозволяє поле. Зміни не збережено."), true,
         TErrorFieldSource::Truncation, true},
        {isc_read_only_database, nullptr,
         QT_TRANSLATE_NOOP("TExceptionHandler",
                           "База даних відкрита лише для читання: зміни не збережено. Перевірте права на файл "
                           "бази даних."),
         true, TErrorFieldSource::None, true},
        {isc_bad_db_format, nullptr, kDamaged, true, TErrorFieldSource::None, true},
        {isc_db_corrupt, nullptr, kDamaged, true, TErrorFieldSource::None, true},
        {isc_badpagtyp, nullptr, kDamaged, true, TErrorFieldSource::None, true},
        {isc_badpage, nullptr, kDamaged, true, TErrorFieldSource::None, true},
        {isc_bad_checksum, nullptr, kDamaged, true, TErrorFieldSource::None, true},
        {isc_io_read_err, nullptr, kDamaged, true, TErrorFieldSource::None, true},
        {isc_decrypt_error, nullptr, kDamaged, true, TErrorFieldSource::None, true},
    };
    return rules;
}

QString TranslateEngineText(const QString& text) {
    // the engine's own phrases (it speaks English), each with the rule of its code
    static const std::pair<const char*, qint64> phrases[] = {
        {"lock conflict on no wait transaction", isc_lock_conflict},
        {"update conflicts with concurrent update", isc_update_conflict},
        {"deadlock", isc_deadlock},
        {"string right truncation", isc_string_truncation},
        {"violation of PRIMARY or UNIQUE KEY constraint", isc_unique_key_violation},
        {"attempt to store duplicate value", isc_unique_key_violation},
        {"violation of FOREIGN KEY constraint", isc_foreign_key},
        {"no permission for", isc_no_priv},
        {"page appears encrypted", isc_decrypt_error},
        {"database file appears corrupt", isc_db_corrupt},
        {"wrong page type", isc_badpagtyp},
        {"checksum error on database page", isc_bad_checksum},
        {"Token unknown", kTokenUnknown},
    };
    for (const auto& [phrase, code] : phrases) {
        if (!text.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            continue;
        for (const TDbErrorRule& rule : DbErrorRules()) {
            if (rule.gdsCode != code)
                continue;
            if (rule.field == TErrorFieldSource::Truncation)
                if (const int limit = TruncationLimit(text); limit > 0)
                    return QCoreApplication::translate(
                               "TExceptionHandler", "Текст довший, ніж дозволяє поле (не більше %1 символів). Зміни не збережено.")
                        .arg(limit);
            return rule.translated ? translate(rule.message) : QString::fromUtf8(rule.message);
        }
    }
    for (const TDbErrorRule& rule : DbErrorRules())
        if (rule.textMarker && text.contains(QString::fromUtf8(rule.textMarker)))
            return rule.translated ? translate(rule.message) : QString::fromUtf8(rule.message);
    return {};
}

QString GetNullFieldName(const QString& message) {
    const QString marker = QStringLiteral("error for column");
    const int at = int(message.indexOf(marker));
    if (at < 0)
        return QString();
    const int start = at + int(marker.size()) + 1;
    int end = int(message.indexOf(u',', start));
    if (end < 0)
        end = int(message.size());
    return bareName(message.mid(start, end - start));
}

QString GetCheckConstraintName(const QString& message) {
    static const QRegularExpression rx(QStringLiteral("CHECK constraint \"?([^\"\\s]+)\"?"));
    const auto m = rx.match(message);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString GetCheckFieldName(const QString& message) {
    const QString constraint = GetCheckConstraintName(message);
    if (constraint.isEmpty())
        return QString();
    const QString column = resolver() ? resolver()(constraint) : QString();
    return column.isEmpty() ? constraint : column;
}

QString GetForeignKeyFieldName(const QString& message) { return problematicKeyColumn(message); }

QString GetUniqueFieldName(const QString& message) { return problematicKeyColumn(message); }

CheckColumnResolver SetCheckColumnResolver(CheckColumnResolver r) {
    CheckColumnResolver old = std::move(resolver());
    resolver() = r ? std::move(r) : CheckColumnResolver(fetchCheckColumn);
    return old;
}

QString UserTextOfMessage(const QString& message) {
    const int open = int(message.indexOf(QStringLiteral("<@")));
    if (open < 0)
        return QString();
    const int close = int(message.indexOf(QStringLiteral("@>"), open + 2));
    if (close < 0)
        return QString();
    return message.mid(open + 2, close - open - 2);
}

int TruncationLimit(const QString& message) {
    static const QRegularExpression rx(QStringLiteral("expected length (\\d+)"));
    const auto m = rx.match(message);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString ExceptionClassName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? QString::fromUtf8(demangled.get()) : QString::fromUtf8(mangled);
}

QString GeneralErrorText(const QString& className, const QString& message) {
    return QCoreApplication::translate("TExceptionHandler", "При виконанні програми") + QStringLiteral(" (") +
           AppVersionText() + QStringLiteral(") ") +
           QCoreApplication::translate("TExceptionHandler", "виникла помилка") + QStringLiteral(": ") +
           className + QStringLiteral("\n") +
           QCoreApplication::translate("TExceptionHandler", "з повідомленням") + QStringLiteral(" ") +
           message;
}

TErrorReport DescribeException(const std::exception* e) {
    TErrorReport r;
    if (!e) {
        r.className = QStringLiteral("unknown");
        r.message = QCoreApplication::translate("TExceptionHandler", "Невідома помилка");
        r.boxText = GeneralErrorText(r.className, r.message);
        return r;
    }
    r.className = ExceptionClassName(*e);
    const auto* dbError = dynamic_cast<const db::DbError*>(e);
    r.message = dbError ? dbError->text() : QString::fromUtf8(e->what());
    if (r.className == u"EInvalidGridOperation" || r.message == u"Индекс Grid вышел за границы" ||
        r.message == u"Grid index out of range")
        r.writeLog = false;

    // A stop the user has already been told about (the lost connection): nothing to show.
    if (dynamic_cast<const SilentAbort*>(e)) {
        r.writeLog = false;
        r.show = false;
        return r;
    }
    // Only the engine's own error, not a class made from it.
    if (!dbError || typeid(*e) != typeid(db::DbError)) {
        r.boxText = GeneralErrorText(r.className, r.message);
        return r;
    }
    r.databaseError = true;
    r.gdsCode = dbError->gdsCode();
    // A text the program wrote for the user (a row changed by another user, a value refused).
    if (dbError->isForUser()) {
        r.boxText = r.message;
        return r;
    }
    for (const TDbErrorRule& rule : DbErrorRules()) {
        const bool hit = rule.textMarker ? r.message.contains(QString::fromUtf8(rule.textMarker))
                         : rule.anywhere ? dbError->hasGds(rule.gdsCode)
                                         : dbError->gdsCode() == rule.gdsCode;
        if (!hit)
            continue;
        r.boxText = rule.translated ? translate(rule.message) : QString::fromUtf8(rule.message);
        switch (rule.field) {
        case TErrorFieldSource::NullColumn:
            r.field = GetNullFieldName(r.message);
            break;
        case TErrorFieldSource::CheckConstraint:
            r.field = GetCheckFieldName(r.message);
            break;
        case TErrorFieldSource::ForeignKey:
            r.field = GetForeignKeyFieldName(r.message);
            break;
        case TErrorFieldSource::UniqueKey:
            r.field = GetUniqueFieldName(r.message);
            break;
        case TErrorFieldSource::Truncation:
            if (const int limit = TruncationLimit(r.message); limit > 0)
                r.boxText =
                    QCoreApplication::translate(
                        "TExceptionHandler",
                        "Текст довший, ніж дозволяє поле (не більше %1 символів). Зміни не збережено.")
                        .arg(limit);
            break;
        case TErrorFieldSource::None:
            break;
        }
        return r;
    }
    if (r.message.contains(QStringLiteral("<@")) && r.message.contains(QStringLiteral("@>"))) {
        r.boxText = UserTextOfMessage(r.message);
        return r;
    }
    // The engine's codes the data layer tells in the user's words (a value of the wrong type, an
    // impossible date), the engine's text under the details
    if (const QString known = db::DbErrorUserText(*dbError); !known.isEmpty()) {
        r.boxText = known;
        r.details = r.message;
        return r;
    }
    // An engine error no rule knows (a full disk, a trigger's own exception): told in Ukrainian,
    // the engine's text and codes under the details.
    r.boxText = QCoreApplication::translate("TExceptionHandler",
                                            "Сервер бази даних повідомив про помилку, і дію не виконано. "
                                            "Текст помилки сервера — у подробицях; покажіть його адміністратору.");
    r.details = r.message;
    if (dbError->gdsCode() != 0)
        r.details += QStringLiteral("\n\nGDS ") + QString::number(dbError->gdsCode());
    if (dbError->sqlCode() != 0)
        r.details += QStringLiteral(", SQLCODE ") + QString::number(dbError->sqlCode());
    return r;
}

} // namespace vc
