#include "verification/VerifyInstitution.h"

#include "core/data/MemoryTable.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Formatting.h"
#include "core/settings/ProgramTuning.h"
#include "verification/RegisterVerification.h"
#include "verification/VerifyPhone.h"

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc {

namespace {

QString translatedText(const char* text) {
    return QCoreApplication::translate("TVerifyInstitution", text);
}

TInstitutionKey keyOf(const db::DataSet& ds) {
    return {ds.asInt(QStringLiteral("dic_oblast_id")), ds.asInt(QStringLiteral("gruppa")),
            ds.asInt(QStringLiteral("territoriy")), ds.asInt(QStringLiteral("nom_ustan"))};
}

QString text(const TRowValues& row, const char* column) {
    const QVariant v = row(QLatin1String(column));
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
}

bool institutionBlankOrDash(const QString& s) { return s.isEmpty() || s == QLatin1String("-"); }

bool nullOrZero(const TRowValues& row, const char* column) {
    const QVariant v = row(QLatin1String(column));
    return !v.isValid() || v.isNull() || v.toInt() == 0;
}

double number(const TRowValues& row, const char* column) {
    const QVariant v = row(QLatin1String(column));
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (v.canConvert<db::Decimal>() && v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toString().toDouble();
}

// Walks every row of the data set and comes back to the row it stood on.
void forEachRow(db::DataSet& ds, const std::function<void()>& visit) {
    if (!ds.isOpen() || ds.isEmpty())
        return;
    const db::DataSet::Bookmark place = ds.bookmark();
    ds.disableControls();
    try {
        for (ds.first(); !ds.eof(); ds.next()) {
            visit();
            if (ds.currentRow() == ds.recordCount() - 1)
                break;
        }
    } catch (...) {
        ds.gotoBookmark(place);
        ds.enableControls();
        throw;
    }
    ds.gotoBookmark(place);
    ds.enableControls();
}

} // namespace

bool IsEdrpouFormat(const QString& code) {
    static const QRegularExpression re(QStringLiteral("^\\d{8}$"));
    return re.match(code).hasMatch();
}

bool IsEdrpouChecksumValid(const QString& code) {
    if (!IsEdrpouFormat(code))
        return false;
    int d[8];
    for (int i = 0; i < 8; ++i)
        d[i] = code[i].digitValue();
    const long value = code.toLong();
    // Codes between 30000000 and 60000000 weigh their digits 7, 1, 2 ... 6, the others 1 ... 7;
    // a remainder of 10 repeats the sum with every weight raised by 2, and 10 again gives 0.
    const bool middle = value >= 30000000L && value <= 60000000L;
    auto remainder = [&](int raise) {
        int sum = 0;
        for (int i = 0; i < 7; ++i) {
            const int weight = (middle ? (i == 0 ? 7 : i) : i + 1) + raise;
            sum += d[i] * weight;
        }
        return sum % 11;
    };
    int check = remainder(0);
    if (check >= 10) {
        check = remainder(2);
        if (check >= 10)
            check = 0;
    }
    return check == d[7];
}

bool IsKvedListValid(const QString& kveds) {
    const QString t = kveds.trimmed();
    if (t.isEmpty())
        return true;
    static const QRegularExpression re(QStringLiteral("^(\\d{2}\\.\\d{2})(\\s*;\\s*(\\d{2}\\.\\d{2}))*$"));
    return re.match(t).hasMatch();
}

QList<TVerifyMessage> CheckInstitutionValues(const TRowValues& row, bool verifyPhones) {
    QList<TVerifyMessage> out;
    auto error = [&](const QString& t) { out << TVerifyMessage{t, TVerifyKind::Error}; };
    auto warning = [&](const QString& t) { out << TVerifyMessage{t, TVerifyKind::Warning}; };

    if (institutionBlankOrDash(text(row, "povna_nazva")))
        error(QCoreApplication::translate("TVerifyInstitution", "Не вказано повну назву закладу"));
    if (institutionBlankOrDash(text(row, "nazva")))
        error(QCoreApplication::translate("TVerifyInstitution", "Не вказано скорочену назву закладу"));
    if (text(row, "priznak") == QLatin1String("-") || text(row, "priznak").isEmpty())
        error(QCoreApplication::translate("TVerifyInstitution", "Не вказано ознаку закладу (місто, село)"));
    if (nullOrZero(row, "dic_tip_zakladu_id"))
        error(QCoreApplication::translate("TVerifyInstitution", "Не вказано тип закладу (повний)"));
    if (nullOrZero(row, "dic_tip_ustan_id"))
        error(QCoreApplication::translate("TVerifyInstitution", "Не вказано тип закладу (скорочений)"));
    if (nullOrZero(row, "dic_nas_punkt_id"))
        error(QCoreApplication::translate("TVerifyInstitution",
                                          "Не вказано населений пункт адреси реєстрації"));

    // EDRPOU: short types 8 and 14 may go without a code of their own ("00000000").
    const QString edrpou = text(row, "kod_edrpou");
    const int shortType = row(QStringLiteral("dic_tip_ustan_id")).toInt();
    const bool mayBeZero = shortType == 8 || shortType == 14;
    if (edrpou.isEmpty())
        error(QCoreApplication::translate("TVerifyInstitution", "Не вказано код ЄДРПОУ"));
    else if (!IsEdrpouFormat(edrpou))
        error(QCoreApplication::translate("TVerifyInstitution", "Код ЄДРПОУ повинен складатися з 8 цифр"));
    else if (edrpou == QLatin1String("00000000")) {
        if (!mayBeZero)
            error(QCoreApplication::translate("TVerifyInstitution", "Код ЄДРПОУ не може бути 00000000"));
    } else if (!IsEdrpouChecksumValid(edrpou))
        warning(QCoreApplication::translate("TVerifyInstitution",
                                            "Код ЄДРПОУ не відповідає контрольному розряду"));

    if (!IsKvedListValid(text(row, "kveds")))
        error(QCoreApplication::translate(
            "TVerifyInstitution", "Класи видів економічної діяльності (КВЕД) повинні мати формат ХХ.ХХ"));
    if (!IsEmailValid(text(row, "e_mail")))
        warning(
            QCoreApplication::translate("TVerifyInstitution", "Невірна адреса електронної пошти закладу"));

    // SES institutions carry their category.
    if (text(row, "tip_zakladu_dod2") == QStringLiteral("СЕС") && text(row, "ses_kateg").isEmpty())
        error(QCoreApplication::translate("TVerifyInstitution", "Не вказано категорію закладу (СЕС)"));

    // Head physician.
    if (institutionBlankOrDash(text(row, "nam_gl_vrach")))
        warning(QCoreApplication::translate("TVerifyInstitution", "Не вказано керівника закладу"));
    if (nullOrZero(row, "dic_nach_id"))
        warning(QCoreApplication::translate("TVerifyInstitution", "Не вказано посаду керівника"));

    // Rates.
    const double total = number(row, "stavka");
    double parts = 0;
    for (const char* c : {"stavka_med1", "stavka_med2", "stavka_med3", "stavka_med4", "stavka_med5", "stavka_med6"})
        parts += number(row, c);
    if (total <= 0)
        warning(QCoreApplication::translate("TVerifyInstitution",
                                            "Не вказано кількість ставок у медичному закладі"));
    else if (parts > total + 1e-6)
        error(QCoreApplication::translate(
            "TVerifyInstitution",
            "Сума ставок за категоріями персоналу перевищує загальну кількість ставок"));

    if (verifyPhones) {
        const struct {
            const char* column;
            const char* prefix;
        } phones[] = {{"tel_gl_vrach", QT_TRANSLATE_NOOP("TVerifyInstitution", "Тел. керівника: ")},
                      {"tel_sekr", QT_TRANSLATE_NOOP("TVerifyInstitution", "Тел. секретаря: ")},
                      {"fax_sekr", QT_TRANSLATE_NOOP("TVerifyInstitution", "Факс: ")},
                      {"tel_nach_kadr", QT_TRANSLATE_NOOP("TVerifyInstitution", "Тел. нач. від. кадрів: ")}};
        for (const auto& p : phones) {
            const TVerifyPhoneError e = CheckPhoneNumber(row(QLatin1String(p.column)), 0, true);
            if (e != TVerifyPhoneError::vpeNoError)
                warning(translatedText(p.prefix) + TFVerifyPhone::GetErrorMessage(e));
        }
    }
    return out;
}

bool TVerifyInstitution::Verify(db::DataSet& ds, bool full) {
    m_messages.clear();
    m_badRules.clear();
    if (!ds.isOpen() || ds.isEmpty())
        return true;
    // the institutions of the data set's rows, or of its current row only
    QList<TInstitutionKey> keys;
    if (full)
        forEachRow(ds, [&] { keys.append(keyOf(ds)); });
    else
        keys.append(keyOf(ds));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // the same coded checks as the run over the registers; one institution is read alone
    ds.transaction().startIfNeeded();
    QDate date = checkDate;
    if (!date.isValid())
        date = GetSystemDate(ds.database());
    if (!date.isValid())
        date = QDate::currentDate();
    TVerifyResult errors, warnings;
    const std::optional<TInstitutionKey> scope = keys.size() == 1 ? std::optional<TInstitutionKey>(keys.front()) : std::nullopt;
    const TInstitutionChecks checked = CheckInstitutionRows(ds.database(), ds.transaction(), scope, date, errors, warnings);
    m_badRules = checked.badRules;
    for (const QVariantMap& row : checked.rows) {
        const TInstitutionKey key{row.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), row.value(QStringLiteral("GRUPPA")).toInt(),
                                  row.value(QStringLiteral("TERRITORIY")).toInt(), row.value(QStringLiteral("NOM_USTAN")).toInt()};
        if (!std::binary_search(keys.begin(), keys.end(), key))
            continue;
        const QString record = TVerifyResult::RecordKey(key.Region, key.Group, key.Territory, key.Institution, 0);
        QList<TVerifyMessage> list;
        for (int code : errors.CodesError(record))
            list << TVerifyMessage{errors.MessageLine(record, code), TVerifyKind::Error, code};
        for (int code : warnings.CodesError(record))
            list << TVerifyMessage{warnings.MessageLine(record, code), TVerifyKind::Warning, code};
        if (!list.isEmpty())
            m_messages.insert(key, list);
    }
    return m_messages.isEmpty();
}

bool TVerifyInstitution::Failed() const {
    // warnings count as much as errors here
    for (const QList<TVerifyMessage>& list : m_messages)
        if (!list.isEmpty())
            return true;
    return false;
}

int TVerifyInstitution::ColorOf(const TInstitutionKey& key) const {
    const auto it = m_messages.constFind(key);
    if (it == m_messages.constEnd() || it->isEmpty())
        return 0;
    for (const TVerifyMessage& m : *it)
        if (m.kind == TVerifyKind::Error)
            return 1;
    return 2;
}

int TVerifyInstitution::color(const db::DataSet& ds) const {
    if (!ds.isOpen() || ds.isEmpty())
        return 0;
    return ColorOf(keyOf(ds));
}

void TVerifyInstitution::SetColor(db::DataSet& ds) const {
    // Only the cache holds the colour, never the database: with cached updates and no change of
    // the user's waiting to be written, the colours are taken into the rows as read.
    if (!ds.isOpen() || !ds.hasField(QStringLiteral("color")) || !ds.cachedUpdates() || ds.updatesPending() ||
        ds.state() != db::DataSetState::Browse)
        return;
    forEachRow(ds, [&] {
        const int c = ColorOf(keyOf(ds));
        if (ds.value(QStringLiteral("color")).toInt() == c && !ds.isNull(QStringLiteral("color")))
            return;
        ds.edit();
        ds.setValue(QStringLiteral("color"), c);
        ds.post();
    });
    ds.commitUpdates();
}

QStringList InstitutionProtocolTitles() {
    return {QCoreApplication::translate("TVerifyInstitution", "Область"),
            QCoreApplication::translate("TVerifyInstitution", "Група"),
            QCoreApplication::translate("TVerifyInstitution", "Територія"),
            QCoreApplication::translate("TVerifyInstitution", "№ закладу"),
            QCoreApplication::translate("TVerifyInstitution", "Повна назва закладу"),
            QCoreApplication::translate("TVerifyInstitution", "Текст помилки"),
            QCoreApplication::translate("TVerifyInstitution", "Вид помилки")};
}

void TVerifyInstitution::Protocol(db::DataSet& ds, TMemoryTable& md) const {
    md = TMemoryTable({{QStringLiteral("dic_oblast_id"), TMemFieldType::Integer},
                       {QStringLiteral("gruppa"), TMemFieldType::Integer},
                       {QStringLiteral("territoriy"), TMemFieldType::Integer},
                       {QStringLiteral("nom_ustan"), TMemFieldType::Integer},
                       {QStringLiteral("povna_nazva"), TMemFieldType::String, 1000},
                       {QStringLiteral("error_text"), TMemFieldType::String, 1000},
                       {QStringLiteral("error_kind"), TMemFieldType::String, 20}});
    md.open();
    forEachRow(ds, [&] {
        const TInstitutionKey key = keyOf(ds);
        for (const TVerifyMessage& m : m_messages.value(key)) {
            md.append();
            md.setValue(QStringLiteral("dic_oblast_id"), key.Region);
            md.setValue(QStringLiteral("gruppa"), key.Group);
            md.setValue(QStringLiteral("territoriy"), key.Territory);
            md.setValue(QStringLiteral("nom_ustan"), key.Institution);
            md.setValue(QStringLiteral("povna_nazva"), ds.asString(QStringLiteral("povna_nazva")));
            md.setValue(QStringLiteral("error_text"), m.text);
            md.setValue(QStringLiteral("error_kind"),
                        m.kind == TVerifyKind::Error
                            ? QCoreApplication::translate("TVerifyInstitution", "Помилка")
                            : QCoreApplication::translate("TVerifyInstitution", "Попередження"));
        }
    });
    md.first();
}

} // namespace vc
