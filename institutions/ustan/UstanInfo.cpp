#include "institutions/ustan/UstanInfo.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/log/Log.h"
#include "core/rules/Formatting.h"
#include "institutions/ustan/UstanData.h"

namespace vc::ustan {

namespace {

const QString kHeading = QStringLiteral("    ");

struct Reader {
    db::Database& db;
    db::Transaction& tr;
    // The first row of a select with bound parameters; an empty list when there is none.
    QVariantList first(const QString& sql, const QVariantMap& params) {
        db::Query q(db, tr);
        q.prepare(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.setParam(it.key(), it.value());
        tr.startIfNeeded();
        q.execute();
        QVariantList row;
        if (q.next())
            for (int i = 0; i < q.fieldCount(); ++i)
                row << q.value(i);
        q.close();
        return row;
    }
};

QString text(const QVariant& v) { return v.toString().trimmed(); }
QString dateText(const QVariant& v) { return v.isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

QString ComposeAddress(db::Database& db, db::Transaction& tr, const TInstitutionKey& key) {
    QVariantList r;
    try {
        r = Reader{db, tr}.first(
            QStringLiteral("select p.zip_code, o.nazva, p.nazva_rayon_ustan, np.nazva, np.dic_tip_nas_punkt_id, "
                           "s.nazva_short, p.adres, p.building, p.apartment from reg_ustan p "
                           "join dic_oblast o on o.dic_oblast_id = p.dic_oblast_nas_id "
                           "left join dic_nas_punkt np on np.dic_oblast_id = p.dic_oblast_nas_id and "
                           "np.dic_rayon_ustan_id = p.dic_rayon_ustan_id and np.dic_nas_punkt_id = p.dic_nas_punkt_id "
                           "left join dic_tip_street s on s.dic_tip_street_id = p.dic_tip_street_id "
                           "where p.dic_oblast_id = :dic_oblast_id and p.gruppa = :gruppa and "
                           "p.territoriy = :territoriy and p.nom_ustan = :nom_ustan"),
            InstitutionColumnParams(key));
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        return {};
    }
    if (r.isEmpty())
        return {};
    const QString zip = text(r[0]), region = text(r[1]), district = text(r[2]), place = text(r[3]);
    const QString street = text(r[5]), adres = text(r[6]), building = text(r[7]), apartment = text(r[8]);
    QString a;
    if (!zip.isEmpty())
        a += zip + QStringLiteral(", ");
    if (!region.isEmpty())
        a += region + QStringLiteral(" обл., ");
    if (!district.startsWith(QStringLiteral("м.")) && !district.isEmpty())
        a += DistrictWithSign(district, QStringLiteral(" р-н")) + QStringLiteral(", ");
    if (!place.isEmpty()) {
        switch (r[4].toInt()) {
        case 1: a += QStringLiteral("м. "); break;
        case 2: a += QStringLiteral("с. "); break;
        case 3: a += QStringLiteral("смт. "); break;
        default: break;
        }
        a += place;
        if (!(street.isEmpty() && adres.isEmpty()))
            a += QStringLiteral(", ");
    }
    a += street + QStringLiteral(" ") + adres;
    if (!(building.isEmpty() && apartment.isEmpty()))
        a += QStringLiteral(", ");
    a += building + (apartment.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + apartment;
    return a;
}

QList<TInfoLine> InstitutionInfo(db::Database& db, db::Transaction& tr, const db::DataSet& row) {
    Reader rd{db, tr};
    const TInstitutionKey key = RowKey(row);
    auto v = [&](const char* f) { return row.hasField(QLatin1String(f)) ? text(row.value(QLatin1String(f))) : QString(); };
    QList<TInfoLine> lines;
    lines << TInfoLine{QStringLiteral("Повна назва закладу"), v("povna_nazva")}
          << TInfoLine{QStringLiteral("Скорочена назва закладу"), v("nazva")}
          << TInfoLine{QStringLiteral("Kод ЄДРПОУ"), v("kod_edrpou")} // the first letter is the Latin K
          << TInfoLine{QStringLiteral("Область"), v("nazva_obl")}
          << TInfoLine{QStringLiteral("Район, місто"), v("nazva_rayon_ustan")}
          << TInfoLine{QStringLiteral("Адреса"), ComposeAddress(db, tr, key)}
          << TInfoLine{QStringLiteral("Ознака (місто, село)"), v("priznak")}
          << TInfoLine{QStringLiteral("Тип закладу (повний)"), v("nazva_tip_zakladu")}
          << TInfoLine{QStringLiteral("Тип закладу (скорочений)"), v("nazva_tip_ustan")}
          << TInfoLine{QStringLiteral("Група"), v("nazva_grp")}
          << TInfoLine{QStringLiteral("Територія"), v("nazva_ter")}
          << TInfoLine{QStringLiteral("Номер закладу в реєстрі"), v("nom_ustan")};
    // The head's post: from the staff schedule, else from the post dictionary.
    QString post;
    if (!row.isNull(QStringLiteral("nach_reg_shtat_id"))) {
        const QVariantList r = rd.first(QStringLiteral("select shtat.nazva from reg_shtat shtat where shtat.dic_oblast_id = :o "
                                                       "and shtat.gruppa = :g and shtat.territoriy = :t and shtat.nom_ustan = :n "
                                                       "and shtat.reg_shtat_id = :s"),
                                        {{"o", row.value("nach_dic_oblast_id")}, {"g", row.value("nach_gruppa")},
                                         {"t", row.value("nach_territoriy")}, {"n", row.value("nach_nom_ustan")},
                                         {"s", row.value("nach_reg_shtat_id")}});
        if (!r.isEmpty())
            post = text(r[0]);
    } else if (!row.isNull(QStringLiteral("dic_nach_id"))) {
        const QVariantList r = rd.first(QStringLiteral("select nazva from dic_nach where dic_nach_id = :id"),
                                        {{"id", row.value("dic_nach_id")}});
        if (!r.isEmpty())
            post = text(r[0]);
    }
    lines << TInfoLine{QStringLiteral("Керівник: ") + post, v("nach_fio")}
          << TInfoLine{QStringLiteral("Телефон керівника"), v("tel_gl_vrach")}
          << TInfoLine{QStringLiteral("Секретар"), v("nam_sekr")}
          << TInfoLine{QStringLiteral("Телефон приймальні"), v("tel_sekr")}
          << TInfoLine{QStringLiteral("Факс"), v("fax_sekr")}
          << TInfoLine{QStringLiteral("Електронна пошта"), v("e_mail")}
          << TInfoLine{QStringLiteral("Веб-сторінка"), v("website")}
          << TInfoLine{QStringLiteral("Начальник відділу кадрів"), v("nam_nach_kadr")}
          << TInfoLine{QStringLiteral("Телефон нач. відділу кадрів"), v("tel_nach_kadr")}
          << TInfoLine{QString(), QString()}
          << TInfoLine{kHeading + QStringLiteral("Акредитаційний сертифікат"), QString()};
    const QVariantList cert = rd.first(
        QStringLiteral("select first 1 sert.sert_date_from, sert.sert_date_to, sert.sert_nom, sert.sert_blank_ser, "
                       "sert.sert_blank_nom, sert.kateg, akred.nazva, sert.protocol_date, sert.protocol_nom "
                       "from reg_ustan_sert sert, dic_akred akred where sert.dic_oblast_id = :dic_oblast_id "
                       "and sert.gruppa = :gruppa and sert.territoriy = :territoriy and sert.nom_ustan = :nom_ustan "
                       "and (sert.dic_akred_id = akred.dic_akred_id) order by sert.sert_date_from desc"),
        InstitutionColumnParams(key));
    if (cert.isEmpty()) {
        lines << TInfoLine{QStringLiteral("Дані відсутні"), QString()};
    } else {
        lines << TInfoLine{QStringLiteral("Дата видачі"), dateText(cert[0])}
              << TInfoLine{QStringLiteral("Термін дії до"), dateText(cert[1])}
              << TInfoLine{QStringLiteral("Реєстраційний номер"), text(cert[2])}
              << TInfoLine{QStringLiteral("Сертифікат (Бланк)"), text(cert[3]) + QStringLiteral("-") + text(cert[4])}
              << TInfoLine{QStringLiteral("Категорія закладу"), text(cert[5])}
              << TInfoLine{QStringLiteral("Акредитаційна комісія"), text(cert[6])}
              << TInfoLine{QStringLiteral("Протокол МОЗ"),
                           QStringLiteral("Дата ") + dateText(cert[7]) + QStringLiteral(" № ") + text(cert[8])};
    }
    lines << TInfoLine{QStringLiteral("   "), QString()}
          << TInfoLine{kHeading + QStringLiteral("Додаткові відомості"), QString()};
    const QVariantList sub = rd.first(QStringLiteral("select nazva from dic_subordinate where dic_subordinate_id = :id"),
                                      {{"id", row.isNull("dic_subordinate_id") ? 0 : row.asInt("dic_subordinate_id")}});
    lines << (sub.isEmpty() ? TInfoLine{QStringLiteral("Підпорядкування"), QString()}
                            : TInfoLine{QStringLiteral("Сфера управління"), text(sub[0])});
    lines << TInfoLine{QStringLiteral("Форма власності"), v("ownership_patterns")};
    if (row.hasField(QStringLiteral("tip_zakladu_dod2")) && !row.isNull(QStringLiteral("tip_zakladu_dod2")))
        lines << TInfoLine{QStringLiteral("Категорія закладу (СЕС)"), v("ses_kateg")};
    lines << TInfoLine{QStringLiteral("Рівень надання медичної допомоги"), row.asString(QStringLiteral("med_level"))}
          << TInfoLine{QStringLiteral(" "), QString()}
          << TInfoLine{kHeading + QStringLiteral("Параметри для розрахунку форм"), QString()}
          << TInfoLine{QStringLiteral("Дані для форми 17 т.1000"), QString()}
          << TInfoLine{QStringLiteral("Підпорядкований органу виконавчої влади"), v("organ")}
          << TInfoLine{QStringLiteral("Заклад підг. кадрів, НДІ або орган управління"), v("ndi")}
          << TInfoLine{QStringLiteral("Лікувально-профілактичний заклад"), v("lpz")}
          << TInfoLine{QStringLiteral("Дані для форми 20"), QString()}
          << TInfoLine{QStringLiteral("Враховувати в формі 20 таблицях 1100, 1101"), v("f20")};
    const TUstanInfo counts = GetUstanInfo(db, tr, key);
    if (counts.found) {
        lines << TInfoLine{QStringLiteral("  "), QString()}
              << TInfoLine{kHeading + QStringLiteral("Інформація про заклад в реєстрі"), QString()}
              << TInfoLine{QStringLiteral("Кількість підрозділів"), QString::number(counts.podrazdCount)}
              << TInfoLine{QStringLiteral("Кількість записів в штатному розписі"), QString::number(counts.shtatCount)}
              << TInfoLine{QStringLiteral("Кількість записів в \"Заміни штатного розпису\""),
                           QString::number(counts.shtatZamCount)}
              << TInfoLine{QStringLiteral("Кількість особових карток"), QString::number(counts.pdCount)}
              << TInfoLine{QStringLiteral("Кількість записів в наказах"), QString::number(counts.nakazCount)};
    }
    return lines;
}

} // namespace vc::ustan
