#include "personnel/cardtabs/Institutions.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "personnel/cardtabs/CardDictionaries.h"
#include "shell/framework/PlainDictionaries.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "personnel/cardtabs/CardTabDef.h"

#include <QCoreApplication>
#include <QSet>
#include <QtGlobal>

#include <stdexcept>

namespace vc::cardtabs {

namespace {


TFieldDef listField(const char* field, const QString& label, QStringList items, QStringList values = {}) {
    TFieldDef f = TFieldDef::of(TFieldKind::List, QString::fromLatin1(field), label);
    f.items = std::move(items);
    f.values = std::move(values);
    return f;
}

QList<std::pair<QString, QString>> numbered(const QStringList& names, int first) {
    QList<std::pair<QString, QString>> texts;
    for (int i = 0; i < names.size(); ++i)
        texts.append({QString::number(first + i), names.at(i)});
    return texts;
}

const char* const kMedicalTexts[] = {QT_TRANSLATE_NOOP("TableDef", "немедичний"), QT_TRANSLATE_NOOP("TableDef", "медичний")};
const char* const kInUkraine[] = {QT_TRANSLATE_NOOP("TableDef", "ні"), QT_TRANSLATE_NOOP("TableDef", "так")};

} // namespace

QStringList InstitutionTypeNames() {
    return {u8(QT_TRANSLATE_NOOP("TableDef", "академія")), u8(QT_TRANSLATE_NOOP("TableDef", "університет")),
            u8(QT_TRANSLATE_NOOP("TableDef", "інститут")), u8(QT_TRANSLATE_NOOP("TableDef", "коледж")),
            u8(QT_TRANSLATE_NOOP("TableDef", "училище")), u8(QT_TRANSLATE_NOOP("TableDef", "інше"))};
}

QStringList AccreditationLevels() { return {QStringLiteral("III-IV"), QStringLiteral("I-II"), QStringLiteral("-")}; }

const TTableDef& FormDic_Country() {
    static const TTableDef def = [] {
        TTableDef d = CodedDictionary("Country", QT_TRANSLATE_NOOP("TableDef", "Країна"), TAddRight::General);
        d.menuCommand.clear(); // reached from the educational institutions' editor only
        d.orderBy = QStringLiteral("nazva");
        d.columns[1].width = 300;
        const QString letters = u8(QT_TRANSLATE_NOOP("TableDef", "Літерний код"));
        d.columns.append({QStringLiteral("LETTER_CODE"), letters, 80});
        d.fields.append(TFieldDef::text(QStringLiteral("LETTER_CODE"), letters, 3));
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Institut() {
    static const TTableDef def = [] {
        const QString caption = u8(QT_TRANSLATE_NOOP("TableDef", "Навчальний заклад: інститут, училище та інш."));
        TTableDef d = DictionaryHead(QStringLiteral("TFormDic_Institut"), caption, caption, QStringLiteral("DIC_INSTITUT"),
                                     QStringLiteral("DIC_INSTITUT_ID"));
        d.addRight = TAddRight::Always;
        d.baseSql = QStringLiteral("select 0 as isselect, institut.*, c.nazva country_name from dic_institut institut "
                                   "left join dic_country c on c.dic_country_id = institut.country where 0 = 0 ");
        d.rangeFormat = QStringLiteral("  and (institut.dic_institut_id between %D and %D) ");
        d.nameFormat = QStringLiteral("  and (upper(institut.nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("institut.dic_institut_id");
        d.multiSelect = true;
        d.sortGroup = {QStringLiteral("NAZVA")};

        const QString code = u8(QT_TRANSLATE_NOOP("TableDef", "Код"));
        const QString name = u8(QT_TRANSLATE_NOOP("TableDef", "Назва"));
        const QString type = u8(QT_TRANSLATE_NOOP("TableDef", "Тип закладу"));
        const QString accreditation = u8(QT_TRANSLATE_NOOP("TableDef", "Рівень акредитації"));
        const QString kind = u8(QT_TRANSLATE_NOOP("TableDef", "Вид закладу"));
        const QString inUkraine = u8(QT_TRANSLATE_NOOP("TableDef", "Знаходиться в Україні"));
        const QString modern = u8(QT_TRANSLATE_NOOP("TableDef", "Сучасна назва"));
        const QString renamed = u8(QT_TRANSLATE_NOOP("TableDef", "Дата перейменування"));
        const QString country = u8(QT_TRANSLATE_NOOP("TableDef", "Країна"));
        const QString city = u8(QT_TRANSLATE_NOOP("TableDef", "Місто"));

        TColumnDef typeColumn(QStringLiteral("INSTITUTION_TYPE"), type, 90);
        typeColumn.texts = numbered(InstitutionTypeNames(), 1);
        TColumnDef kindColumn(QStringLiteral("MED_NOT"), kind, 90);
        kindColumn.texts = {{QStringLiteral("0"), u8(kMedicalTexts[0])}, {QStringLiteral("1"), u8(kMedicalTexts[1])}};
        TColumnDef placeColumn(QStringLiteral("LOCATION"), inUkraine, 60);
        placeColumn.texts = {{QStringLiteral("0"), u8(kInUkraine[0])}, {QStringLiteral("1"), u8(kInUkraine[1])}};
        d.columns = {{QStringLiteral("DIC_INSTITUT_ID"), code, 80},
                     {QStringLiteral("NAZVA"), name, 360},
                     typeColumn,
                     {QStringLiteral("AKREDITACIYA"), accreditation, 70},
                     kindColumn,
                     placeColumn,
                     {QStringLiteral("NAZVA_NEW"), modern, 200},
                     {QStringLiteral("DATE_NEW"), renamed, 80, QStringLiteral("dd.MM.yyyy")},
                     {QStringLiteral("COUNTRY_NAME"), country, 100},
                     {QStringLiteral("CITY"), city, 100}};

        const QStringList typeValues = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
        d.fields = {TFieldDef::code(QStringLiteral("DIC_INSTITUT_ID"), code, 9),
                    TFieldDef::text(QStringLiteral("NAZVA"), name, 1000, true),
                    listField("INSTITUTION_TYPE", type, InstitutionTypeNames(), typeValues),
                    listField("AKREDITACIYA", accreditation, AccreditationLevels()),
                    listField("MED_NOT", kind, {u8(kMedicalTexts[1]), u8(kMedicalTexts[0])}, {QStringLiteral("1"), QStringLiteral("0")}),
                    listField("LOCATION", inUkraine, {u8(kInUkraine[0]), u8(kInUkraine[1])}, {QStringLiteral("0"), QStringLiteral("1")}),
                    TFieldDef::text(QStringLiteral("NAZVA_NEW"), modern, 1000),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("DATE_NEW"), renamed),
                    // the editor's caption is spelled so, unlike the list's column title
                    TFieldDef::lookupOf(QStringLiteral("COUNTRY"), u8(QT_TRANSLATE_NOOP("TableDef", "Краіна")), &FormDic_Country()),
                    TFieldDef::text(QStringLiteral("CITY"), city, 256)};
        return d;
    }();
    return def;
}

void AddInstitutionConditions(TFilterStatement& st, const TInstitutionFilter& f) {
    if (!f.accreditation.trimmed().isEmpty()) {
        st.sql += QStringLiteral("  and (upper(institut.akreditaciya COLLATE WIN1251_UA) like "
                                 "upper(cast(:ACCREDITATION as varchar(100) character set WIN1251) COLLATE WIN1251_UA)) ");
        st.params.insert(QStringLiteral("ACCREDITATION"), f.accreditation + QLatin1Char('%'));
    }
    if (f.medical == 0 || f.medical == 1) {
        st.sql += QStringLiteral("  and (institut.med_not = :MEDICAL) ");
        st.params.insert(QStringLiteral("MEDICAL"), f.medical);
    }
    if (f.type >= 1 && f.type <= 6) {
        st.sql += QStringLiteral("  and (institut.institution_type = :INSTITUTION_TYPE) ");
        st.params.insert(QStringLiteral("INSTITUTION_TYPE"), f.type);
    }
    if (f.inUkraine == 0 || f.inUkraine == 1) {
        st.sql += QStringLiteral("  and (institut.location = :IN_UKRAINE) ");
        st.params.insert(QStringLiteral("IN_UKRAINE"), f.inUkraine);
    }
}

QList<int> InstitutionNameHistory(const QList<TInstitutionName>& rows, int start) {
    QList<int> chain;
    if (start < 0 || start >= rows.size())
        return chain;
    QSet<int> taken;
    QList<int> pending{start};
    chain.append(rows.at(start).id);
    taken.insert(rows.at(start).id);
    while (!pending.isEmpty()) {
        const TInstitutionName& from = rows.at(pending.takeFirst());
        const auto matches = [&from](const QString& text) {
            return (!text.isEmpty() && text == from.name) || (!from.modernName.isEmpty() && text == from.modernName);
        };
        for (int i = 0; i < rows.size(); ++i) {
            const TInstitutionName& r = rows.at(i);
            if (taken.contains(r.id) || !(matches(r.name) || matches(r.modernName)))
                continue;
            taken.insert(r.id);
            chain.append(r.id);
            pending.append(i);
        }
    }
    return chain;
}

QStringList ModernNameCandidates(db::Transaction& tr, const QVariant& ownId, const QString& accreditation) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    QString sql = QStringLiteral("select nazva from dic_institut where dic_institut_id <> :own and nazva is not null");
    if (!accreditation.trimmed().isEmpty())
        sql += QStringLiteral(" and akreditaciya = :accreditation");
    q.prepare(sql + QStringLiteral(" order by nazva"));
    q.setParam(QStringLiteral("own"), ownId.isValid() && !ownId.isNull() ? ownId : QVariant(-1));
    if (!accreditation.trimmed().isEmpty())
        q.setParam(QStringLiteral("accreditation"), accreditation);
    q.open();
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    q.close();
    return names;
}

qint64 FreeInstitutionCode(db::Transaction& tr, qint64 proposed) {
    constexpr qint64 kNumbers = 10000;
    if (proposed <= kNumbers)
        return proposed;
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select count(*) from dic_institut where dic_institut_id = :code or dic_institut_id = :number"));
    const qint64 base = proposed - proposed % kNumbers;
    for (qint64 n = proposed % kNumbers; n < kNumbers; ++n) {
        q.setParam(QStringLiteral("code"), base + n);
        q.setParam(QStringLiteral("number"), n);
        const bool held = q.scalar().toInt() > 0;
        q.close();
        if (!held)
            return base + n;
    }
    return proposed;
}

QString InstitutionHoldingCode(db::Transaction& tr, qint64 code, const QVariant& ownCode) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select first 1 nazva from dic_institut where dic_institut_id = :code and dic_institut_id <> :own"));
    q.setParam(QStringLiteral("code"), code);
    q.setParam(QStringLiteral("own"), ownCode.isValid() && !ownCode.isNull() ? ownCode.toLongLong() : qint64(-1));
    q.open();
    QString name;
    if (q.next())
        name = q.value(0).toString().trimmed();
    q.close();
    return name;
}

TRecodeResult RecodeTextInstitutNames(db::Transaction& tr, qint64 prefix, const std::optional<TInstitutionKey>& institution) {
    WriteLog(QStringLiteral("RecodeTextInstitutName"));
    tr.startIfNeeded();
    db::Database& database = tr.database();

    // The rows first, then the writes: the reading cursor is closed before anything changes.
    struct Row {
        QVariantList key;
        QString name;
    };
    QList<Row> rows;
    {
        db::Query q(database, tr);
        QString sql = QStringLiteral(
            "select o.dic_oblast_id, o.gruppa, o.territoriy, o.nom_ustan, o.reg_kadr_pd_id, o.reg_kadr_obraz_id, "
            "o.nazva_institut from reg_kadr_obraz o "
            "join reg_kadr_pd p on p.dic_oblast_id = o.dic_oblast_id and p.gruppa = o.gruppa "
            "and p.territoriy = o.territoriy and p.nom_ustan = o.nom_ustan and p.reg_kadr_pd_id = o.reg_kadr_pd_id "
            "where (p.dic_med_prac_id2 is distinct from 6) and (o.med_not = 'медична') and (o.dic_institut_id is null) "
            "and (o.nazva_institut is not null) and (o.dic_riven_osvit_id in (1, 2, 3, 7))");
        if (institution)
            sql += QStringLiteral(" and o.dic_oblast_id = :r and o.gruppa = :g and o.territoriy = :t and o.nom_ustan = :n");
        q.prepare(sql);
        if (institution) {
            q.setParam(QStringLiteral("r"), institution->Region);
            q.setParam(QStringLiteral("g"), institution->Group);
            q.setParam(QStringLiteral("t"), institution->Territory);
            q.setParam(QStringLiteral("n"), institution->Institution);
        }
        q.open();
        while (q.next()) {
            Row r;
            for (int i = 0; i < 6; ++i)
                r.key << q.value(i);
            r.name = q.value(6).toString().trimmed();
            rows << r;
        }
        q.close();
    }

    TRecodeResult result;
    db::Query find(database, tr);
    find.prepare(QStringLiteral("select first 1 dic_institut_id from dic_institut where nazva = :name"));
    db::Query probe(database, tr);
    probe.prepare(QStringLiteral("select count(*) from dic_institut where dic_institut_id = :id"));
    db::Query insert(database, tr);
    insert.prepare(QStringLiteral("insert into dic_institut (dic_institut_id, nazva, akreditaciya, med_not) "
                                  "values (:id, :name, '-', 1)"));
    db::Query update(database, tr);
    update.prepare(QStringLiteral("update reg_kadr_obraz set dic_institut_id = :id where dic_oblast_id = :r and gruppa = :g "
                                  "and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w and reg_kadr_obraz_id = :o"));
    int n = 0;
    for (const Row& row : rows) {
        // "-" is what a row holds when no institution was given: no institution is made of it.
        if (row.name.isEmpty() || row.name == QStringLiteral("-"))
            continue;
        find.setParam(QStringLiteral("name"), row.name);
        find.open();
        QVariant id = find.next() ? find.value(0) : QVariant();
        find.close();
        if (!id.isValid() || id.isNull()) {
            qint64 code = 0;
            for (;;) {
                if (++n >= 10000)
                    throw std::runtime_error(QCoreApplication::translate("Institutions",
                                                                         "Виникла помилка. Можливо вичерпані коди для префіксів")
                                                 .toStdString());
                code = prefix * 10000 + n;
                probe.setParam(QStringLiteral("id"), code);
                if (probe.scalar().toInt() == 0)
                    break;
            }
            insert.setParam(QStringLiteral("id"), code);
            insert.setParam(QStringLiteral("name"), row.name);
            insert.execute();
            id = code;
            ++result.added;
        }
        update.setParam(QStringLiteral("id"), id);
        const char* names[] = {"r", "g", "t", "n", "w", "o"};
        for (int i = 0; i < 6; ++i)
            update.setParam(QString::fromLatin1(names[i]), row.key.at(i));
        update.execute();
        ++result.recoded;
    }
    return result;
}

} // namespace vc::cardtabs
