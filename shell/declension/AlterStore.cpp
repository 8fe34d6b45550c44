#include "shell/declension/AlterStore.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace vc::declension {
namespace {

const QString kLetters = u"NGDZALV"_s;

// Table and column names are pasted into the statement text: only plain identifiers pass.
bool IsIdentifier(const QString& name) {
    static const QRegularExpression re(u"^[A-Za-z_][A-Za-z0-9_$]{0,62}$"_s);
    return re.match(name).hasMatch();
}

void BindTarget(db::Query& q, const AlterTarget& t) {
    BindInstitutionColumns(q, t.institution);
    q.setParam(u"DICTIONARYID"_s, t.id);
    q.setParam(u"DICTIONARYNAME"_s, t.table.toUpper());
    q.setParam(u"FIELD"_s, t.field.toUpper());
}

} // namespace

QChar CaseLetter(TCase acase) { return kLetters.at(int(acase)); }

TAlterWord AlterKindOfField(const QString& field) {
    if (field == u"PRIZVISCHE"_s)
        return awLastName;
    if (field == u"IMYA"_s || field == u"POBATKOVI"_s)
        return awName;
    return awUnknown;
}

QStringList FormsFromStoredText(const QString& text, const AlterSource& source) {
    QStringList rows(7);
    if (text.isEmpty()) {
        if (source.value.isEmpty())
            return rows;
        rows[0] = source.value;
        for (int c = cGenitive; c <= cVocative; ++c)
            rows[c] = source.automatic(TCase(c));
        return rows;
    }
    QStringList stored(7);
    QList<bool> present(7, false);
    for (const QString& entry : text.split(u';')) {
        if (entry.size() < 2 || entry.at(1) != u'=')
            continue;
        const qsizetype index = kLetters.indexOf(entry.at(0));
        if (index < 0)
            continue;
        stored[index] = entry.mid(2);
        present[index] = true;
    }
    rows[0] = present[0] ? stored[0] : source.value;
    for (int c = cGenitive; c <= cVocative; ++c)
        rows[c] = stored[c].isEmpty() ? source.automatic(TCase(c)) : stored[c];
    return rows;
}

QString StoredTextFromForms(const QStringList& rows, const AlterSource& source) {
    QStringList entries;
    for (int c = cNominative; c <= cVocative && c < rows.size(); ++c) {
        const QString& value = rows.at(c);
        if (value.isEmpty())
            continue;
        if (c != cNominative && value == source.automatic(TCase(c)))
            continue;
        entries << QString(CaseLetter(TCase(c))) + u'=' + value;
    }
    return entries.join(u';');
}

StoredAlter ReadStoredAlter(db::Database& db, db::Transaction& tr, const AlterTarget& target) {
    db::Query q(db, tr);
    q.setSql(u"select alterword, dic_oblast_id from dictionaryalter where (dic_oblast_id = :dic_oblast_id or dic_oblast_id = 100) "
             u"and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan "
             u"and dictionaryid = :dictionaryid and dictionaryname = :dictionaryname and field = :field "
             u"order by dic_oblast_id"_s);
    BindTarget(q, target);
    q.execute();
    StoredAlter result;
    if (q.next()) {
        result.exists = true;
        result.text = q.value(0).toString();
        result.region = q.value(1).toInt();
    }
    q.close();
    return result;
}

AlterSource ReadAlterSource(db::Database& db, db::Transaction& tr, const AlterTarget& target) {
    AlterSource source;
    source.alter = AlterKindOfField(target.field);
    if (!IsIdentifier(target.field) || !IsIdentifier(target.table))
        return source;
    const QString table = target.table.toLower();
    const QString institutionWhere =
        u" where DIC_OBLAST_ID = :DIC_OBLAST_ID and GRUPPA = :GRUPPA and TERRITORIY = :TERRITORIY and "_s;
    QString sql = u"select "_s + target.field;
    bool withInstitution = true;
    if (table == u"reg_shtat"_s)
        sql += u" from reg_shtat"_s + institutionWhere + u"NOM_USTAN = :NOM_USTAN and reg_shtat_id = :DICTIONARYID"_s;
    else if (table == u"reg_kadr_pd"_s)
        sql += u", sex from reg_kadr_pd"_s + institutionWhere
            + u"NOM_USTAN = :NOM_USTAN and reg_kadr_pd_id = :DICTIONARYID"_s;
    else if (table == u"dic_podrazd"_s)
        sql += u" from dic_podrazd"_s + institutionWhere + u"NOM_USTAN = :NOM_USTAN and dic_podrazd_id = :DICTIONARYID"_s;
    else if (table == u"dic_dolgnost"_s || table == u"dic_tip_opl"_s || table == u"dic_vidpustka_vid"_s) {
        const QString key = table == u"dic_dolgnost"_s ? u"k4_prof"_s
                          : table == u"dic_tip_opl"_s  ? u"dic_tip_opl_id"_s
                                                       : u"dic_vidpustka_vid_id"_s;
        sql += u" from "_s + target.table + u" where "_s + key + u" = :DICTIONARYID"_s;
        withInstitution = false;
    } else {
        return source;
    }
    db::Query q(db, tr);
    q.setSql(sql);
    if (withInstitution) {
        BindInstitutionColumns(q, target.institution);
    }
    q.setParam(u"DICTIONARYID"_s, target.id);
    q.execute();
    if (q.next()) {
        source.value = q.value(0).toString();
        if (q.fieldIndex(u"sex"_s) >= 0)
            source.gender = q.value(1).toString().trimmed() == u"чоловіча"_s ? gMasculine : gFeminine;
    }
    q.close();
    return source;
}

void WriteStoredAlter(db::Database& db, db::Transaction& tr, const AlterTarget& target, const StoredAlter& stored,
                      const QString& text) {
    db::Query q(db, tr);
    if (stored.exists)
        q.setSql(u"update DICTIONARYALTER set ALTERWORD = :ALTERWORD where DIC_OBLAST_ID = :DIC_OBLAST_ID "
                 u"and GRUPPA = :GRUPPA and TERRITORIY = :TERRITORIY and NOM_USTAN = :NOM_USTAN "
                 u"and DICTIONARYID = :DICTIONARYID and DICTIONARYNAME = :DICTIONARYNAME and FIELD = :FIELD"_s);
    else
        q.setSql(u"insert into DICTIONARYALTER (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, DICTIONARYID, "
                 u"DICTIONARYNAME, ALTERWORD, FIELD) values (:DIC_OBLAST_ID, :GRUPPA, :TERRITORIY, :NOM_USTAN, "
                 u":DICTIONARYID, :DICTIONARYNAME, :ALTERWORD, :FIELD)"_s);
    BindTarget(q, target);
    if (stored.exists)
        q.setParam(u"DIC_OBLAST_ID"_s, stored.region);
    q.setParam(u"ALTERWORD"_s, text);
    q.execute();
}

} // namespace vc::declension
