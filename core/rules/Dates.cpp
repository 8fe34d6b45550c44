#include "core/rules/Dates.h"

#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/Query.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/SqlNames.h"
#include "core/keys/KeyParams.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QVariantMap>
#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace vc {

void PinLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime")))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

namespace {

const QString kYes = QStringLiteral("так");
const QString kCrLf = QStringLiteral("\r\n");

int expandTwoDigitYear(int yy) {
    // within fifty years of today, as the date boxes always read two-digit years
    const int thisYear = QDate::currentDate().year();
    const int century = thisYear / 100 * 100;
    int year = century + yy;
    if (year > thisYear + 50)
        year -= 100;
    else if (year <= thisYear - 50)
        year += 100;
    return year;
}

QString holidayLine(const QDate& day, const QString& name) { return DateText(day) + QStringLiteral(": ") + name + kCrLf; }

} // namespace

QString DateText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

std::optional<QDate> ParseDateDots(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})(?:\\.(\\d{1,4}))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    int year = QDate::currentDate().year();
    const QString y = m.captured(3);
    if (!y.isEmpty()) {
        if (y.size() == 4)
            year = y.toInt();
        else if (y.size() <= 2)
            year = expandTwoDigitYear(y.toInt());
        else
            return std::nullopt; // three digits: neither form
    }
    const QDate d(year, month, day);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate StrToDateDots(const QString& text) {
    if (const auto d = ParseDateDots(text))
        return *d;
    throw std::invalid_argument(QStringLiteral("'%1' не є правильною датою").arg(text).toStdString());
}

bool IsEmptyDateText(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace() && c != u'.' && c != u'_')
            return false;
    return true;
}

TDateBoxCheck CheckDateBoxText(const QString& text, QDate* date) {
    if (IsEmptyDateText(text))
        return TDateBoxCheck::Empty;
    const auto d = ParseDateDots(text);
    if (!d)
        return TDateBoxCheck::Malformed;
    if (*d > MaximumBoxDate())
        return TDateBoxCheck::TooLarge;
    if (*d < MinimumBoxDate())
        return TDateBoxCheck::TooSmall;
    if (date)
        *date = *d;
    return TDateBoxCheck::Valid;
}

QString DateBoxCheckMessage(TDateBoxCheck check) {
    switch (check) {
    case TDateBoxCheck::Malformed:
        return QStringLiteral("Некоректна дата");
    case TDateBoxCheck::TooLarge:
        return QStringLiteral("Недопустимо велика дата");
    case TDateBoxCheck::TooSmall:
        return QStringLiteral("Недопустимо мала дата");
    default:
        return QString();
    }
}

QString DatesOrderMessage(const QString& name1, const QString& name2) {
    return QStringLiteral("Помилка при вводі дати:\r\nзначення поля \"") + name1 +
           QStringLiteral("\" повинно бути не більше за \"") + name2 + u'"';
}

bool CheckDatesOrder(const QString& name1, const QString& name2, const QDate& date1, const QDate& date2) {
    if (!date2.isValid())
        return true;
    if (!date1.isValid() || date2 >= date1)
        return true;
    ShowError(DatesOrderMessage(name1, name2));
    return false;
}

bool CheckDatesOrder(const QString& name1, const QString& name2, const QDateTime& date1, const QDateTime& date2) {
    return CheckDatesOrder(name1, name2, date1.date(), date2.date());
}

QString GetDaysWord(const QString& numberText) {
    const QString many = QStringLiteral("днів");
    if (numberText.isEmpty())
        return many;
    bool ok = false;
    const int lastTwo = numberText.right(2).trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' не є числом").arg(numberText.right(2)).toStdString());
    if (lastTwo >= 10 && lastTwo <= 20)
        return many;
    const int lastDigit = numberText.right(1).toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' не є числом").arg(numberText.right(1)).toStdString());
    if (lastDigit == 1)
        return QStringLiteral("день");
    if (lastDigit >= 2 && lastDigit <= 4)
        return QStringLiteral("дні");
    return many;
}

QString GetMonthNameGenitive(int month) {
    static const char* const names[] = {"січня",  "лютого",  "березня",  "квітня",   "травня",    "червня",
                                        "липня",  "серпня",  "вересня",  "жовтня",   "листопада", "грудня"};
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(names[month - 1]);
}

QDate GetNextMonday(const QDate& date) {
    if (!date.isValid())
        return date;
    const int dow = date.dayOfWeek(); // 1 = Monday
    return dow == 1 ? date : date.addDays(8 - dow);
}

QDateTime GetNextMonday(const QDateTime& date) {
    if (!date.isValid())
        return date;
    return QDateTime(GetNextMonday(date.date()), date.time(), date.timeSpec());
}

int FullYearsBetween(const QDate& date, const QDate& birthDate) {
    int years = date.year() - birthDate.year();
    if (date.month() * 100 + date.day() < birthDate.month() * 100 + birthDate.day())
        --years;
    return years;
}

QString FormatShortDate(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd.MM.yy")) : QString(); }

// ---- holidays

std::optional<QString> HolidayOn(const QList<THoliday>& holidays, const QDate& day) {
    for (const THoliday& h : holidays) {
        if (!h.date.isValid() || h.date.day() != day.day() || h.date.month() != day.month())
            continue;
        if (h.dieFrom.isValid() && !(h.dieFrom < day))
            continue;
        if (h.dieTo.isValid() && !(h.dieTo > day))
            continue;
        return h.name;
    }
    return std::nullopt;
}

QList<THoliday> ReadHolidays() {
    QList<THoliday> out;
    if (!OpenTmpQuery(QStringLiteral("select svyata_date, nazva, die_from, die_to from DIC_SVYATA "
                                     "order by dic_svyata_id")))
        return out;
    db::Query& q = requireVellData().TmpQuery();
    do {
        out.append({q.value(0).toDate(), q.value(1).toString(), q.value(2).toDate(), q.value(3).toDate()});
    } while (q.next());
    q.close();
    return out;
}

QList<TDayTransfer> ReadDayTransfers() {
    QList<TDayTransfer> out;
    if (!OpenTmpQuery(QStringLiteral("select date_from, date_to from DIC_DAY_TRANSFER order by dic_day_transfer_id")))
        return out;
    db::Query& q = requireVellData().TmpQuery();
    do {
        out.append({q.value(0).toDate(), q.value(1).toDate()});
    } while (q.next());
    q.close();
    return out;
}

int CountWorkingDays(const QList<THoliday>& holidays, const QList<TDayTransfer>& transfers, const QDate& from,
                     const QDate& to) {
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    const auto transferred = [&](QDate TDayTransfer::*side, const QDate& day) {
        return std::any_of(transfers.cbegin(), transfers.cend(), [&](const TDayTransfer& t) { return t.*side == day; });
    };
    int count = 0;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        if (transferred(&TDayTransfer::workDay, d) ||
            (d.dayOfWeek() <= 5 && !HolidayOn(holidays, d) && !transferred(&TDayTransfer::dayOff, d)))
            ++count;
    }
    return count;
}

QString ListHolidaysInPeriod(const QList<THoliday>& holidays, const QString& flagText, const QDate& from,
                             const QDate& to) {
    QString list;
    if (flagText != kYes || !from.isValid() || !to.isValid())
        return list;
    for (QDate d = from; d <= to; d = d.addDays(1))
        if (const auto name = HolidayOn(holidays, d))
            list += holidayLine(d, *name);
    return list;
}

QString ListHolidaysInPeriod(const QString& flagText, const QDate& from, const QDate& to) {
    if (flagText != kYes)
        return QString();
    return ListHolidaysInPeriod(ReadHolidays(), flagText, from, to);
}

QDate GetEndDateWithHolidays(const QList<THoliday>& holidays, QString& list, const QString& flagText, int days,
                             const QDate& start) {
    list.clear();
    if (days < 1 || !start.isValid())
        return start;
    QDate end = start.addDays(days);
    if (flagText != kYes)
        return end;
    const QDate cutoff = HolidayCutoffDate();
    for (QDate d = start; d < cutoff && d <= end; d = d.addDays(1)) {
        if (const auto name = HolidayOn(holidays, d)) {
            end = end.addDays(1);
            list += holidayLine(d, *name);
        }
    }
    return end;
}

QDate GetEndDateWithHolidays(QString& list, const QString& flagText, int days, const QDate& start) {
    list.clear();
    if (days < 1 || flagText != kYes || !start.isValid() || start >= HolidayCutoffDate())
        return GetEndDateWithHolidays(QList<THoliday>(), list, flagText, days, start);
    return GetEndDateWithHolidays(ReadHolidays(), list, flagText, days, start);
}

int CountHolidaysInPeriod(const QList<THoliday>& holidays, QString& list, const QString& flagText,
                          const QDate& from, const QDate& to) {
    list.clear();
    if (flagText != kYes || !from.isValid() || !to.isValid())
        return 0;
    int count = 0;
    const QDate cutoff = HolidayCutoffDate();
    for (QDate d = from; d <= to && d < cutoff; d = d.addDays(1)) {
        if (const auto name = HolidayOn(holidays, d)) {
            ++count;
            list += holidayLine(d, *name);
        }
    }
    return count;
}

int CountHolidaysInPeriod(QString& list, const QString& flagText, const QDate& from, const QDate& to) {
    list.clear();
    if (flagText != kYes || !from.isValid() || from >= HolidayCutoffDate())
        return 0;
    return CountHolidaysInPeriod(ReadHolidays(), list, flagText, from, to);
}

// ---- overlapping periods

QString PeriodOverlapSql(const TPeriodOverlapQuery& q) {
    const QString id = RequireSqlName(q.idColumn);
    const QString from = RequireSqlName(q.fromColumn);
    const QString to = RequireSqlName(q.toColumn);
    QString sql = QStringLiteral("select ") + id + QStringLiteral(" from ") + RequireSqlName(q.table) +
                  QStringLiteral(" where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa"
                                 " and territoriy = :territoriy and nom_ustan = :nom_ustan"
                                 " and reg_kadr_pd_id = :reg_kadr_pd_id");
    if (q.excludeId >= 0)
        sql += QStringLiteral(" and ") + id + QStringLiteral(" <> :exclude_id");
    sql += QStringLiteral(" and ((%1 <= :date_from and %2 >= :date_from)"
                          "  or (%1 <= :date_to and %2 >= :date_to)"
                          "  or (%1 >= :date_from and %2 <= :date_to))")
               .arg(from, to);
    if (q.table.compare(QStringLiteral("REG_KADR_VIDP"), Qt::CaseInsensitive) == 0) {
        if (q.onlyNotRecalled)
            sql += QStringLiteral(" and OTZIV_DATE_FROM is null ");
        if (q.vacationKind == 51 || q.vacationKind == 74 || q.vacationKind == overlap::ExceptKinds51And74)
            sql += QStringLiteral("  and dic_vidpustka_vid_id <> 51 and dic_vidpustka_vid_id <> 74 ");
        else if (q.vacationKind != overlap::AnyVacationKind)
            sql += QStringLiteral("  and dic_vidpustka_vid_id = :vacation_kind");
    }
    if (q.postId >= 0)
        sql += QStringLiteral("  and reg_kadr_rabota_id = :reg_kadr_rabota_id");
    return sql;
}

bool HasPeriodOverlap(const TPeriodOverlapQuery& q) {
    const QString sql = PeriodOverlapSql(q);
    QVariantMap params = WorkerColumnParams({{q.region, q.group, q.territory, q.institution}, q.worker});
    params.insert(QStringLiteral("date_from"), q.dateFrom.isValid() ? QVariant(q.dateFrom) : QVariant());
    params.insert(QStringLiteral("date_to"), q.dateTo.isValid() ? QVariant(q.dateTo) : QVariant());
    if (q.excludeId >= 0)
        params.insert(QStringLiteral("exclude_id"), q.excludeId);
    if (sql.contains(QStringLiteral(":vacation_kind")))
        params.insert(QStringLiteral("vacation_kind"), q.vacationKind);
    if (q.postId >= 0)
        params.insert(QStringLiteral("reg_kadr_rabota_id"), q.postId);
    const bool found = OpenTmpQuery(sql, params);
    requireVellData().TmpQuery().close();
    return found;
}

TPeriodOverlapQuery WorkerPeriodOverlap(const TWorkerKey& worker, const QString& table, const QString& idColumn,
                                        const QString& fromColumn, const QString& toColumn, const QDate& dateFrom,
                                        const QDate& dateTo, int excludeId) {
    TPeriodOverlapQuery q;
    q.table = table;
    q.idColumn = idColumn;
    q.fromColumn = fromColumn;
    q.toColumn = toColumn;
    q.dateFrom = dateFrom;
    q.dateTo = dateTo;
    q.region = worker.Institution.Region;
    q.group = worker.Institution.Group;
    q.territory = worker.Institution.Territory;
    q.institution = worker.Institution.Institution;
    q.worker = worker.Worker;
    q.excludeId = excludeId;
    return q;
}

bool HasPeriodOverlap(const QString& table, const QString& idColumn, const QString& fromColumn,
                      const QString& toColumn, const QDate& dateFrom, const QDate& dateTo, int region, int group,
                      int territory, int institution, int worker, int excludeId, int vacationKind,
                      bool onlyNotRecalled, int postId) {
    TPeriodOverlapQuery q = WorkerPeriodOverlap({{region, group, territory, institution}, worker}, table, idColumn,
                                                fromColumn, toColumn, dateFrom, dateTo, excludeId);
    q.vacationKind = vacationKind;
    q.onlyNotRecalled = onlyNotRecalled;
    q.postId = postId;
    return HasPeriodOverlap(q);
}

} // namespace vc
