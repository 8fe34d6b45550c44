#include "core/db/DbErrorText.h"

#include "core/db/DbError.h"

#include <QCoreApplication>

namespace vc::db {

namespace {
// The engine's codes of the refusals below that DbError does not name.
constexpr qint64 kConvertError = 335544334;  // "conversion error from string"
constexpr qint64 kDateRange = 335544810;      // "value exceeds the range for valid dates"
constexpr qint64 kTimestampRange = 335544913; // "value exceeds the range for valid timestamps"
constexpr qint64 kInvalidDate = 335545012;    // "Invalid date"
} // namespace

QString DamagedFileText(const DbError& e) {
    if (!e.isCorruption())
        return {};
    if (e.hasGds(DbError::BadDbFormat))
        return QCoreApplication::translate("vc::db::DamagedFile", "файл не є базою даних або його заголовок пошкоджено");
    if (e.hasGds(DbError::IoError))
        return QCoreApplication::translate("vc::db::DamagedFile", "файл бази даних коротший, ніж має бути (його обрізано)");
    if (e.hasGds(DbError::WrongOds))
        return QCoreApplication::translate("vc::db::DamagedFile", "файл бази даних має формат іншої версії сервера");
    return QCoreApplication::translate("vc::db::DamagedFile", "сторінки файлу бази даних пошкоджені");
}

QString DbErrorUserText(const DbError& e) {
    if (e.isForUser())
        return e.text();
    if (e.isLockConflict())
        return QCoreApplication::translate("vc::db::DbError", "Записи зараз змінює інший користувач (інше робоче місце). Зміни не збережено: спробуйте ще раз пізніше.");
    if (e.isUniqueViolation())
        return QCoreApplication::translate("vc::db::DbError", "Запис з таким самим ключем або унікальним значенням уже є в базі.");
    if (e.isForeignKeyViolation())
        return QCoreApplication::translate("vc::db::DbError", "Запис посилається на запис іншої таблиці, якого немає в базі, або на нього посилаються інші записи.");
    if (e.isStringTruncation())
        return QCoreApplication::translate("vc::db::DbError", "Текст довший, ніж дозволяє поле.");
    if (e.hasGds(kDateRange) || e.hasGds(kTimestampRange) || e.hasGds(kInvalidDate))
        return QCoreApplication::translate("vc::db::DbError", "Неможлива дата: дата поза межами допустимих дат.");
    if (e.hasGds(kConvertError) || e.sqlCode() == -303 || e.sqlCode() == -413)
        return QCoreApplication::translate("vc::db::DbError", "Значення не відповідає типу поля (число, дата або текст іншого виду).");
    if (e.hasGds(DbError::ArithExcept))
        return QCoreApplication::translate("vc::db::DbError", "Число завелике для поля або неможливе арифметичне значення.");
    if (e.isReadOnlyDatabase())
        return QCoreApplication::translate("vc::db::DbError", "База даних відкрита лише для читання: зміни не збережено.");
    if (e.isCorruption())
        return QCoreApplication::translate("vc::db::DbError", "Файл бази даних пошкоджено: %1.").arg(DamagedFileText(e));
    if (e.isLostConnection())
        return QCoreApplication::translate("vc::db::DbError", "Зв'язок з сервером бази даних втрачено.");
    return {};
}

} // namespace vc::db
