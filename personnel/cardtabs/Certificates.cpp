#include "personnel/cardtabs/Certificates.h"
#include "personnel/cardtabs/CardTabRows.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/RecordRights.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc::cardtabs {

namespace {

QVariant first(db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    const std::optional<QVariant> v = q.firstValue(sql, params);
    return v ? *v : QVariant();
}

bool isSet(const QVariant& v) { return v.isValid() && !v.isNull(); }

// The kinds' staff-type condition of a staff type (both for the doctors, who share their kinds
// with pharmacists and with the other staff).
QString staffTypeCondition(int t) {
    QString c;
    if (t == 1 || t == 4)
        c += QStringLiteral(" and dic_med_prac_id in (1, 4)");
    if (t == 2 || t == 5)
        c += QStringLiteral(" and dic_med_prac_id in (2, 5)");
    if (t == 1 || t == 6)
        c += QStringLiteral(" and dic_med_prac_id in (1, 6)");
    return c;
}

// The institution code inside a certificate number (its characters 6 to 9).
QString institutionCode(const QString& number) { return number.mid(5, 4); }

} // namespace

bool IsCertificateNumberAccepted(const QString& number) {
    static const QRegularExpression year(QStringLiteral("^\\s*202[0-9].*$"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression lead(QStringLiteral("^(\\d+)-"));
    static const QRegularExpression full(QStringLiteral("^\\s*202[0-9]-[0-9]{4}-[0-9]{7}-[0-9]{6}\\s*$"));
    if (!year.match(number).hasMatch())
        return false;
    const QRegularExpressionMatch m = lead.match(number);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const qint64 leading = m.captured(1).toLongLong(&ok);
    if (!ok)
        return false;
    return leading <= 2024 || full.match(number).hasMatch();
}

QString CertificateNumberFormatMessage() {
    return QCoreApplication::translate("Certificates", "Номер сертифікату не відповідає формату: 202X-XXXX-XXXXXXX-XXXXXX, де X-цифра");
}

QString FoundCertificateQuestion(const cardtabs::TFoundCertificate& c) {
    QString q = QCoreApplication::translate("Certificates", "За вказаними номером сертифіката знайдено такі дані:") + QStringLiteral("\r\n");
    q += QCoreApplication::translate("Certificates", "ПІП: ") + c.lastName + QLatin1Char(' ') + c.firstName + QLatin1Char(' ') + c.middleName + QStringLiteral("\r\n");
    if (!c.typeCourse.trimmed().isEmpty())
        q += QCoreApplication::translate("Certificates", "Вид підготовки: ") + c.typeCourse + QStringLiteral("\r\n");
    q += QCoreApplication::translate("Certificates", "Назва курсу: ") + c.courseName + QStringLiteral("\r\n");
    if (!c.startDate.trimmed().isEmpty() && !c.endDate.trimmed().isEmpty())
        q += QCoreApplication::translate("Certificates", "Період проходження з ") + c.startDate + QCoreApplication::translate("Certificates", " по ") + c.endDate + QStringLiteral("\r\n");
    q += QCoreApplication::translate("Certificates", "Балів БПР: ") + (c.pointsBpr.trimmed().isEmpty() ? QStringLiteral("0") : c.pointsBpr) + QStringLiteral("\r\n\r\n");
    q += QCoreApplication::translate("Certificates", "Записати знайдені дані?");
    return q;
}

QVariant ParseCertificatePoints(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(t).hasMatch())
        throw TCertificateTextError(QCoreApplication::translate("Certificates", "Кількість балів БПР з реєстру не є цілим числом: \"%1\".").arg(t).toStdString());
    return t.toInt();
}

QDate ParseRegisterDate(const QString& text) {
    if (text.trimmed().isEmpty())
        return QDate();
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    const QDate d = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
    if (!d.isValid())
        throw TCertificateTextError(QCoreApplication::translate("Certificates", "Дата з реєстру не є датою: \"%1\".").arg(text.trimmed()).toStdString());
    return d;
}

QDate ParseCertificateDate(const QString& text) {
    if (text.trimmed().isEmpty())
        return QDate();
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw TCertificateTextError(QCoreApplication::translate("Certificates", "Дата сертифіката з реєстру не є датою: \"%1\".").arg(text.trimmed()).toStdString());
    return d;
}

TCertificateFill FillFromCertificate(db::Transaction& tr, const cardtabs::TFoundCertificate& c, int workerStaffType,
                                     const std::function<QVariant(const QString& kind, int staffType)>& addKind) {
    TCertificateFill fill;
    // Texts first: a text the program cannot read ends before anything is looked up.
    fill.points = ParseCertificatePoints(c.pointsBpr);
    fill.courseName = c.courseName;
    const QDate created = ParseCertificateDate(c.timeCreated);
    fill.from = created;
    fill.to = created;
    if (!c.startDate.isEmpty())
        fill.from = ParseRegisterDate(c.startDate);
    if (!c.endDate.isEmpty())
        fill.to = ParseRegisterDate(c.endDate);

    int staffType = workerStaffType;
    const QString speciality = c.speciality.trimmed();
    if (!speciality.isEmpty()) {
        tr.startIfNeeded();
        db::Query q(tr.database(), tr);
        q.prepare(QStringLiteral("select first 1 dic_spec_id, nazva, dic_med_prac_id from dic_spec "
                                 "where upper(nazva) like upper(cast(:name as varchar(1100) character set WIN1251)) order by dic_spec_id"));
        q.setParam(QStringLiteral("name"), QLatin1Char('%') + speciality + QLatin1Char('%'));
        q.open();
        if (q.next()) {
            fill.specialityId = q.value(0);
            fill.specialityName = q.value(1).toString();
            if (isSet(q.value(2)))
                staffType = q.value(2).toInt();
        }
        q.close();
    }
    const QString kind = c.typeCourse.trimmed();
    if (!kind.isEmpty()) {
        fill.kindId = first(tr,
                            QStringLiteral("select first 1 dic_vid_pidg_id from dic_vid_pidg where upper(nazva) like "
                                           "upper(cast(:name as varchar(1100) character set WIN1251))") +
                                staffTypeCondition(staffType) + QStringLiteral(" order by dic_vid_pidg_id"),
                            {{QStringLiteral("name"), QLatin1Char('%') + kind + QLatin1Char('%')}});
        if (!isSet(fill.kindId) && addKind)
            fill.kindId = addKind(kind, staffType);
    }
    const QString number = c.number.trimmed();
    if (isSet(fill.specialityId) && number.size() == 24)
        fill.placeId = first(tr, QStringLiteral("select first 1 dic_prohodg_id from dic_prohodg where code = :code order by dic_prohodg_id"),
                             {{QStringLiteral("code"), institutionCode(number)}});
    return fill;
}

void ApplyCertificateFill(db::DataSet& row, const TCertificateFill& f) {
    if (isSet(f.kindId))
        row.setValue(QStringLiteral("DIC_VID_PIDG_ID"), f.kindId);
    if (isSet(f.points))
        row.setValue(QStringLiteral("POINTS"), f.points);
    row.setValue(QStringLiteral("NAZVA_CIKL"), f.courseName);
    if (f.from.isValid())
        row.setValue(QStringLiteral("PROHOD_DATE_FROM"), f.from);
    if (f.to.isValid())
        row.setValue(QStringLiteral("PROHOD_DATE_TO"), f.to);
    if (isSet(f.specialityId)) {
        row.setValue(QStringLiteral("DIC_SPEC_ID"), f.specialityId);
        row.setValue(QStringLiteral("NAZVA_SPEC"), f.specialityName);
        if (isSet(f.placeId))
            row.setValue(QStringLiteral("DIC_PROHODG_ID"), f.placeId);
    }
}

QVariant AddTrainingKind(db::Transaction& tr, const QString& name, int staffType) {
    if (!HasAddRight(QStringLiteral("DIC_VID_PIDG"), true))
        return QVariant();
    tr.startIfNeeded();
    const QVariant same = first(tr,
                                QStringLiteral("select first 1 dic_vid_pidg_id from dic_vid_pidg where upper(nazva) = "
                                               "upper(cast(:name as varchar(1000) character set WIN1251)) "
                                               "and dic_med_prac_id is not distinct from :staff"),
                                {{QStringLiteral("name"), name}, {QStringLiteral("staff"), staffType > 0 ? QVariant(staffType) : QVariant()}});
    if (isSet(same))
        return QVariant();
    const QString code = GetNewDictionaryCode(QStringLiteral("DIC_VID_PIDG"), {QStringLiteral("DIC_VID_PIDG_ID")}, {}, 1, &tr);
    if (code.isEmpty())
        return QVariant();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (:id, :name, :staff)"));
    q.setParam(QStringLiteral("id"), code.toLongLong());
    q.setParam(QStringLiteral("name"), name);
    q.setParam(QStringLiteral("staff"), staffType > 0 ? QVariant(staffType) : QVariant());
    q.execute();
    return code.toLongLong();
}

void ImportCertificates(db::Database& database, const TCertificateImportWorker& w,
                        const QList<cardtabs::TImportedCertificate>& rows, QStringList& imported) {
    for (const cardtabs::TImportedCertificate& row : rows) {
        if (row.existing)
            continue;
        const cardtabs::TFoundCertificate& c = row.certificate;
        // The register's texts are read before anything is written.
        const QVariant points = ParseCertificatePoints(c.pointsBpr);
        const QDate date = ParseCertificateDate(c.timeCreated);
        const QString number = c.number.trimmed();

        db::Transaction tr(database);
        tr.start();
        QVariant place = 0;
        if (!number.isEmpty()) {
            QVariant found;
            if (number.size() > 10)
                found = first(tr, QStringLiteral("select first 1 dic_prohodg_id from dic_prohodg where code = :code "
                                                 "order by dic_prohodg_id desc"),
                              {{QStringLiteral("code"), institutionCode(number)}});
            if (!isSet(found))
                found = first(tr, QStringLiteral("select first 1 dic_prohodg_id from dic_prohodg where code = '9999' "
                                                 "order by dic_prohodg_id desc"),
                              {});
            place = isSet(found) ? found : QVariant(0);
        }
        if (place.toInt() == 0)
            place = w.staffType == 6 ? 99 : 90;
        // the speciality the import window offered, else the card's (505 without one)
        const bool offered = isSet(row.specialityId);
        const QVariant speciality = offered ? row.specialityId : isSet(w.speciality) ? w.speciality : QVariant(505);
        const QVariant specialityName =
            offered ? QVariant(row.specialityName)
                    : first(tr, QStringLiteral("select nazva from dic_spec where dic_spec_id = :id"), {{QStringLiteral("id"), speciality}});
        const int id = GetNextRecordId(tr, QStringLiteral("reg_kadr_kval"), w.key.Institution, w.key.Worker);
        db::Query q(database, tr);
        q.prepare(QStringLiteral(
            "insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_kval_id, "
            "dic_vid_pidg_id, dic_spec_id, dic_prohodg_id, points, nazva_spec, nazva_cikl, certificate_num_k, "
            "prohod_date_from, prohod_date_to) values (:r, :g, :t, :n, :w, :id, :kind, :speciality, :place, :points, "
            ":spec_name, :course, :number, :date_from, :date_to)"));
        BindWorkerKey(q, w.key);
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("kind"), w.staffType == 1 || w.staffType == 4 ? 10 : 30);
        q.setParam(QStringLiteral("speciality"), speciality);
        q.setParam(QStringLiteral("place"), place);
        q.setParam(QStringLiteral("points"), points);
        q.setParam(QStringLiteral("spec_name"), specialityName);
        q.setParam(QStringLiteral("course"), c.courseName);
        q.setParam(QStringLiteral("number"), number.isEmpty() ? QVariant() : QVariant(number));
        q.setParam(QStringLiteral("date_from"), date.isValid() ? QVariant(date) : QVariant());
        q.setParam(QStringLiteral("date_to"), date.isValid() ? QVariant(date) : QVariant());
        q.execute();
        tr.commit();
        imported << number;
    }
}

QString CertificateImportSummary(const QString& fio, const QStringList& imported) {
    if (imported.isEmpty())
        return QCoreApplication::translate("Certificates", "Нових сертифікатів для ") + fio + QCoreApplication::translate("Certificates", " при імпорті не знайдено.");
    return QCoreApplication::translate("Certificates", "Імпортовано ") + QString::number(imported.size()) +
           (imported.size() == 1 ? QCoreApplication::translate("Certificates", " сертифікат (") : QCoreApplication::translate("Certificates", " сертифікати (")) + imported.join(QStringLiteral(", ")) +
           QStringLiteral("),\r\n") +
           QCoreApplication::translate("Certificates", "перевірте коректність заповнених даних: Спеціальність, Місце проходження, Вид підготовки, та інші.");
}

} // namespace vc::cardtabs
