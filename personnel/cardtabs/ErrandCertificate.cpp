#include "personnel/cardtabs/ErrandCertificate.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "personnel/cardtabs/CardTabRows.h"
#include "personnel/cardtabs/CardDocuments.h"
#include "office/office/OfficeExport.h"

namespace vc::cardtabs {

namespace {
QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
} // namespace

QString ErrandDaysText(const QString& days) {
    if (days == QStringLiteral("1"))
        return QStringLiteral(" 1 день");
    if (days == QStringLiteral("2") || days == QStringLiteral("3") || days == QStringLiteral("4"))
        return days + QStringLiteral(" дні ");
    return days + QStringLiteral(" днів ");
}

TErrandData ReadErrand(db::Database& database, const TErrandKey& key) {
    TErrandData d;
    if (key.empty)
        return d;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    {
        db::Query q(database, tr);
        q.prepare(QStringLiteral(
            "select first 1 p.prizvische, p.imya, p.pobatkovi, p.pasport_ser, p.pasport_nom, r.nazva_pos_shtat, r.nazva_podr "
            "from reg_kadr_pd p left join reg_kadr_rabota r on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa "
            "and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id "
            "and r.noviy = 'так' and r.stan_zapisi <> '2' "
            "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :n and p.reg_kadr_pd_id = :w"));
        BindWorkerKey(q, key.worker);
        q.open();
        if (q.next()) {
            d.lastname = text(q.value(0));
            d.name = text(q.value(1));
            d.patronymic = text(q.value(2));
            d.passportSeries = text(q.value(3));
            d.passportNumber = text(q.value(4));
            d.post = text(q.value(5));
            d.subdivision = text(q.value(6));
        }
        q.close();
    }
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select neprac_dni, locality, destination, reason, nakaz_data, nakaz_nom from reg_kadr_neprac "
                             "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n "
                             "and reg_kadr_pd_id = :w and reg_kadr_neprac_id = :id"));
    BindWorkerKey(q, key.worker);
    q.setParam(QStringLiteral("id"), key.errand);
    q.open();
    if (q.next()) {
        d.days = text(q.value(0));
        d.locality = text(q.value(1));
        d.destination = text(q.value(2));
        d.reason = text(q.value(3));
        d.orderDate = q.value(4).toDate();
        d.orderNumber = text(q.value(5));
    }
    q.close();
    tr.commit();
    return d;
}

QList<TErrandMarker> ErrandMarkers(const TErrandData& d) {
    QString post = d.post;
    if (!d.post.isEmpty() && !d.subdivision.isEmpty())
        post = d.post + QStringLiteral(", ") + d.subdivision;
    else if (d.post.isEmpty())
        post = d.subdivision;
    const bool dated = d.orderDate.isValid();
    return {{QStringLiteral("<ПрізвищеІмяПо-батькові>"), d.lastname + QLatin1Char(' ') + d.name + QLatin1Char(' ') + d.patronymic, true, 12},
            {QStringLiteral("<Посада>"), post, true, 12},
            {QStringLiteral("<ПунктПризначення>"), d.locality, true, 12},
            {QStringLiteral("<Найменування організації>"), d.destination, true, 12},
            {QStringLiteral("<Тр>"), ErrandDaysText(d.days), false, 12},
            {QStringLiteral("<Мета>"), d.reason, false, 10},
            {QStringLiteral("<ДН>"), dated ? QString::number(d.orderDate.day()) : QStringLiteral("___"), false, 10},
            {QStringLiteral("<МН>"), dated ? GetMonthNameGenitive(d.orderDate.month()) : QStringLiteral("__________"), false, 10},
            {QStringLiteral("<РН>"), dated ? QString::number(d.orderDate.year()) : QStringLiteral("20___ "), false, 10},
            {QStringLiteral("<НН>"), d.orderNumber, false, 10},
            {QStringLiteral("<СП>"), d.passportSeries, false, 10},
            {QStringLiteral("<НП>"), d.passportNumber, false, 10}};
}

bool PrintErrandCertificate(db::Database& database, const TErrandKey& key, int suite) {
    if (suite != 1 && suite != 2)
        return false;
    const QList<TErrandMarker> markers = ErrandMarkers(ReadErrand(database, key));
    return PrintTemplateDocument(suite, QStringLiteral("vidryadzenya.dot"), QStringLiteral("Посвідчення про відрядження"),
                                 [&](IOfficeTextDocumentExport& doc) {
                                     TOpenFS bold;
                                     bold << ofsBold;
                                     for (const TErrandMarker& m : markers)
                                         doc.ReplaceText(m.marker, m.text, m.size, m.bold ? bold : TOpenFS{});
                                 });
}

} // namespace vc::cardtabs
