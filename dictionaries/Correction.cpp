#include "dictionaries/Correction.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/metadata/SqlUtils.h"
#include "core/metadata/SysTable.h"
#include "core/rules/Formatting.h"
#include "core/rules/SqlNames.h"
#include "dictionaries/AdminRights.h"
#include "dictionaries/Recoding.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc::dictionaries {

namespace {

const QString& ident(const QString& n) { return RequireSqlName(n, "correction"); }

struct TColumns {
    QString name;   // compared for duplicates
    QString second; // must agree too
    QString ext;
    QString cleaned; // the column the text steps clean
};

TColumns columnsOf(const QString& t) {
    if (t == QStringLiteral("DIC_GR_PITAN"))
        return {QStringLiteral("NAZVA_2"), {}, {}, QStringLiteral("NAZVA")};
    if (t == QStringLiteral("DIC_EXPERIENCE_TYPE"))
        return {QStringLiteral("NAME"), {}, {}, QStringLiteral("NAME")};
    if (t == QStringLiteral("DICTIONARYALTER"))
        return {QStringLiteral("ALTERWORD"), {}, {}, QStringLiteral("ALTERWORD")};
    if (t == QStringLiteral("DIC_NAS_PUNKT"))
        return {QStringLiteral("NAZVA"), QStringLiteral("DIC_TIP_NAS_PUNKT_ID"), QStringLiteral("RECORDSTATE"), QStringLiteral("NAZVA")};
    if (t == QStringLiteral("DIC_RAYON_USTAN"))
        return {QStringLiteral("NAZVA"), {}, QStringLiteral("RECORDSTATE"), QStringLiteral("NAZVA")};
    if (t == QStringLiteral("DIC_VIDPUSTKA_VID"))
        return {QStringLiteral("NAZVA"), QStringLiteral("DIC_TIP_VIDP_ID"), {}, QStringLiteral("NAZVA")};
    return {QStringLiteral("NAZVA"), {}, {}, QStringLiteral("NAZVA")};
}

QString keyText(const QList<qint64>& key) {
    QStringList p;
    for (qint64 v : key)
        p << QString::number(v);
    return p.join(QStringLiteral(", "));
}

// Every sheet with rows printed as its table (`tableOf`); false when a print failed or no sheet
// had rows.
template <class Sheet>
bool printSheets(const QList<Sheet>& sheets, THeadedTable (*tableOf)(const Sheet&)) {
    bool any = false;
    for (const Sheet& s : sheets) {
        if (s.rows.isEmpty())
            continue;
        if (!SpreadsheetOutput()->PrintTable(tableOf(s)))
            return false;
        any = true;
    }
    return any;
}

} // namespace

QStringList TCorrectionRow::marks() const {
    auto m = [](bool on) { return on ? QStringLiteral("+") : QString(); };
    return {m(trimmed), m(doubleBlanks), m(dash), m(removed), m(lowered)};
}

int TCorrectionSheet::failures() const {
    int n = 0;
    for (const TCorrectionRow& r : rows)
        n += r.failure.isEmpty() ? 0 : 1;
    return n;
}

THeadedTable CorrectionProtocolTable(const TCorrectionSheet& sheet) {
    THeadedTable table;
    table.sheetName = sheet.table;
    QList<TSheetHeading> actions = {
        TSheetHeading(QCoreApplication::translate("vc::dictionaries", "Пробіли на початку та кінці"), 4.5,
                      90),
        TSheetHeading(QCoreApplication::translate("vc::dictionaries", "Подвійні пробіли"), 2.5, 90),
        TSheetHeading(QCoreApplication::translate("vc::dictionaries", "Тире"), 2.5, 90),
        TSheetHeading(QCoreApplication::translate("vc::dictionaries",
                                                  "Записи, що не використовуються та такі, що дублюються"),
                      9, 90),
        TSheetHeading(QCoreApplication::translate("vc::dictionaries", "Заміна регістру літер"), 4.5, 90)};
    QList<TSheetHeading> record;
    for (const QString& c : sheet.keyCaptions)
        record << TSheetHeading(c, 9, 90);
    record << TSheetHeading(QCoreApplication::translate("vc::dictionaries", "Назва"),
                            57 - 9 * sheet.keyCaptions.size());
    table.header = {TSheetHeading(
        sheet.description, -1, 0,
        {TSheetHeading(QCoreApplication::translate("vc::dictionaries", "Виконані дії"), -1, 0, actions),
         TSheetHeading(QCoreApplication::translate("vc::dictionaries", "Запис"), -1, 0, record)})};
    for (const TCorrectionRow& r : sheet.rows) {
        QStringList cells = r.marks();
        for (qint64 v : r.key)
            cells << QString::number(v);
        QString name = r.name;
        if (!r.mergedInto.isEmpty())
            name += QStringLiteral(" -> ") + r.mergedInto;
        if (!r.failure.isEmpty())
            name += QStringLiteral(" (") + QCoreApplication::translate("vc::dictionaries", "помилка") +
                    QStringLiteral(": ") + r.failure + QLatin1Char(')');
        cells << name;
        table.rows << cells;
    }
    return table;
}

bool PrintCorrectionProtocol(const QList<TCorrectionSheet>& sheets) {
    return printSheets(sheets, CorrectionProtocolTable);
}

TDicCorrector::TDicCorrector(db::Database& db, TCorrectionOptions options) : m_db(db), m_options(options) {}

bool TDicCorrector::IsLocalCode(const QString& table, qint64 code) {
    return code > 10000 || (code >= 100 && table.compare(QStringLiteral("dic_tip_podrazd20"), Qt::CaseInsensitive) == 0);
}

namespace {
// The dictionary's display name and a caption per key column: the master dictionary's name for
// a leading column (the column without "_ID"), "Код" for the own code.
void describe(db::Transaction& tr, const QString& t, const QStringList& pk, QString* description, QStringList* captions) {
    *description = GetTableCaption(t, &tr);
    if (description->trimmed().isEmpty())
        *description = t;
    for (int i = 0; i < pk.size(); ++i) {
        if (i + 1 == pk.size()) {
            *captions << QCoreApplication::translate("vc::dictionaries", "Код");
            break;
        }
        QString caption = GetTableCaption(pk.at(i).left(pk.at(i).size() - 3), &tr);
        caption.remove(QStringLiteral("Довiдник"), Qt::CaseInsensitive);
        caption.remove(QStringLiteral("Довідник"), Qt::CaseInsensitive);
        *captions << caption.trimmed();
    }
}
} // namespace

THeadedTable LocalRecordsTable(const TLocalRecordsSheet& sheet) {
    THeadedTable table;
    table.sheetName = sheet.table;
    QList<TSheetHeading> columns;
    for (const QString& c : sheet.keyCaptions)
        columns << TSheetHeading(c, 9, 90);
    columns << TSheetHeading(QCoreApplication::translate("vc::dictionaries", "Назва"), 95 - 9 * sheet.keyCaptions.size());
    table.header = {TSheetHeading(sheet.description, -1, 0, columns)};
    for (const auto& [key, name] : sheet.rows) {
        QStringList cells;
        for (qint64 v : key)
            cells << QString::number(v);
        cells << name;
        table.rows << cells;
    }
    return table;
}

bool PrintLocalRecords(const QList<TLocalRecordsSheet>& sheets) {
    return printSheets(sheets, LocalRecordsTable);
}

TLocalRecordsSheet TDicCorrector::LocalRecords(const QString& tableName) {
    const QString t = tableName.trimmed().toUpper();
    TLocalRecordsSheet sheet;
    sheet.table = t;
    const TColumns cols = columnsOf(t);
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const QStringList pk = GetPrimaryKeyFields(t, &tr);
    const QStringList fields = GetFieldNames(t, &tr);
    describe(tr, t, pk, &sheet.description, &sheet.keyCaptions);
    if (pk.isEmpty() || !fields.contains(cols.name)) {
        tr.commit();
        return sheet;
    }
    QStringList sel;
    for (const QString& k : pk)
        sel << ident(k);
    sel << ident(cols.name);
    db::Query q(m_db, tr);
    q.prepare(QStringLiteral("select ") + sel.join(QStringLiteral(", ")) + QStringLiteral(" from ") + ident(t) +
              QStringLiteral(" order by rdb$db_key"));
    q.execute();
    while (q.next()) {
        QList<qint64> key;
        for (int i = 0; i < pk.size(); ++i)
            key << q.value(i).toLongLong();
        if (key.last() > 10000)
            sheet.rows.append({key, q.value(int(pk.size())).toString()});
    }
    q.close();
    tr.commit();
    return sheet;
}

TCorrectionSheet TDicCorrector::Correct(const QString& tableName) {
    const QString t = tableName.trimmed().toUpper();
    TCorrectionSheet sheet;
    sheet.table = t;
    const TColumns cols = columnsOf(t);
    QStringList pk;
    QStringList fields;
    bool admin = false;
    bool caseHere = m_options.caseEveryDictionary;
    {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        pk = GetPrimaryKeyFields(t, &tr);
        fields = GetFieldNames(t, &tr);
        describe(tr, t, pk, &sheet.description, &sheet.keyCaptions);
        if (!caseHere) {
            db::Query q(m_db, tr);
            q.prepare(QStringLiteral("select iscaserecode from dic_tables where upper(nazva) = :T"));
            q.setParam(QStringLiteral("T"), t);
            q.execute();
            caseHere = q.next() && q.value(0).toInt() == 1;
            q.close();
        }
        tr.commit();
        admin = IsDictionaryAdministrator(m_db);
    }
    if (pk.isEmpty() || !fields.contains(cols.cleaned))
        return sheet;
    const bool hasSecond = !cols.second.isEmpty() && fields.contains(cols.second);
    const bool hasExt = !cols.ext.isEmpty() && fields.contains(cols.ext);

    // The records in their stored order.
    struct Rec {
        QList<qint64> key;
        QString text;
        QVariant second, ext;
    };
    QList<Rec> records;
    {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(m_db, tr);
        QStringList sel;
        for (const QString& k : pk)
            sel << ident(k);
        sel << ident(cols.cleaned);
        sel << (hasSecond ? ident(cols.second) : QStringLiteral("null"));
        sel << (hasExt ? ident(cols.ext) : QStringLiteral("null"));
        q.prepare(QStringLiteral("select ") + sel.join(QStringLiteral(", ")) + QStringLiteral(" from ") + ident(t) +
                  QStringLiteral(" order by rdb$db_key"));
        q.execute();
        while (q.next()) {
            Rec r;
            for (int i = 0; i < pk.size(); ++i)
                r.key << q.value(i).toLongLong();
            r.text = q.value(int(pk.size())).toString();
            r.second = q.value(int(pk.size()) + 1);
            r.ext = q.value(int(pk.size()) + 2);
            records << r;
        }
        tr.commit();
    }
    QString keyCond;
    {
        QStringList parts;
        for (int i = 0; i < pk.size(); ++i)
            parts << ident(pk.at(i)) + QStringLiteral(" = :K") + QString::number(i);
        keyCond = parts.join(QStringLiteral(" and "));
    }
    const auto isReference = [&](const QList<qint64>& key) {
        const QString code = QString::number(key.last());
        return !m_options.referencePrefix.isEmpty() && code.size() == 9 && code.startsWith(m_options.referencePrefix);
    };
    auto bindKey = [](db::Query& q, const QList<qint64>& key) {
        for (int i = 0; i < key.size(); ++i)
            q.setParam(QStringLiteral("K") + QString::number(i), key.at(i));
    };

    const int count = int(records.size());
    int done = 0;
    const auto advance = [&] {
        if (m_options.progress)
            m_options.progress(++done, count);
    };
    if (m_options.progress)
        m_options.progress(0, count);

    // First pass: the texts, each record committed on its own.
    QHash<QString, int> rowOf; // key text -> protocol row
    for (Rec& r : records) {
        advance();
        TCorrectionRow row;
        row.key = r.key;
        QString text = r.text;
        if (m_options.trim)
            row.trimmed = TrimText(text);
        if (m_options.doubleBlanks)
            row.doubleBlanks = CollapseSpaces(text);
        if (m_options.leadingDash)
            row.dash = StripLeadingDashes(text);
        if (m_options.lowerCase && caseHere) {
            QString lowered = text;
            if (LowerCaseWords(lowered, m_options.lowerFirst, m_options.lowerAbbreviations)) {
                using Answer = TCorrectionOptions::TCaseAnswer;
                const Answer answer = !m_options.correctCase ? Answer::Keep
                                      : m_options.askCase    ? m_options.askCase(text, lowered)
                                                             : Answer::Replace;
                if (answer == Answer::Replace) {
                    row.lowered = true;
                    text = lowered;
                } else {
                    row.caseSuggested = true;
                }
                // The walk ends after this record; nothing is merged or removed in this run.
                if (answer == Answer::Cancel)
                    sheet.cancelled = true;
            }
        }
        row.name = text;
        if (text == r.text) {
            if (row.caseSuggested && !isReference(r.key)) {
                rowOf.insert(keyText(r.key), int(sheet.rows.size()));
                sheet.rows << row;
            }
            if (sheet.cancelled)
                break;
            continue;
        }
        try {
            db::Transaction tr(m_db);
            tr.start();
            db::Query u(m_db, tr);
            u.prepare(QStringLiteral("update ") + ident(t) + QStringLiteral(" set ") + ident(cols.cleaned) +
                      QStringLiteral(" = :TEXT where ") + keyCond);
            u.setParam(QStringLiteral("TEXT"), text);
            bindKey(u, r.key);
            u.execute();
            tr.commit();
            r.text = text;
        } catch (const db::DbError& e) {
            row.trimmed = row.doubleBlanks = row.dash = row.lowered = false;
            row.name = r.text;
            row.failure = e.text();
        }
        if (!isReference(r.key) || !row.failure.isEmpty()) {
            rowOf.insert(keyText(r.key), int(sheet.rows.size()));
            sheet.rows << row;
        }
        if (sheet.cancelled)
            break;
    }

    // Second pass: duplicates merged into their twin, unused local records removed.
    if (!(m_options.duplicates || m_options.removeUnused) || !admin || sheet.cancelled)
        return sheet;
    TDicRecoder recoder(m_db);
    recoder.SetTable(t);
    QStringList details;
    {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        details = GetDetailTables(t, &tr);
        details.removeDuplicates();
        tr.commit();
    }
    QSet<QString> gone;
    done = 0;
    if (m_options.progress)
        m_options.progress(0, count);
    for (const Rec& r : records) {
        advance();
        if (!IsLocalCode(t, r.key.last()) || isReference(r.key))
            continue;
        TCorrectionRow result;
        result.key = r.key;
        result.name = r.text;
        bool acted = false;
        // The twin: the same parent key, another code, the same name (any case), second and
        // further columns agreeing; the first the database returns, not one already removed.
        QList<qint64> twin;
        if (m_options.duplicates) {
            db::Transaction tr(m_db, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(m_db, tr);
            QString sql = QStringLiteral("select ");
            QStringList sel;
            for (const QString& k : pk)
                sel << ident(k);
            sql += sel.join(QStringLiteral(", ")) + QStringLiteral(" from ") + ident(t) + QStringLiteral(" where 0 = 0");
            for (int i = 0; i + 1 < pk.size(); ++i)
                sql += QStringLiteral(" and ") + ident(pk.at(i)) + QStringLiteral(" = :K") + QString::number(i);
            sql += QStringLiteral(" and ") + ident(pk.last()) + QStringLiteral(" <> :K") + QString::number(pk.size() - 1);
            sql += QStringLiteral(" and upper(") + ident(cols.name) + QStringLiteral(") = upper(cast(:PNAZVA as varchar(8191) character set WIN1251))");
            if (hasSecond)
                sql += r.second.isValid() ? QStringLiteral(" and ") + ident(cols.second) + QStringLiteral(" = :PSECOND")
                                          : QStringLiteral(" and ") + ident(cols.second) + QStringLiteral(" is null");
            if (hasExt)
                sql += r.ext.isValid() && !r.ext.toString().isEmpty()
                           ? QStringLiteral(" and ") + ident(cols.ext) + QStringLiteral(" = :PEXT")
                           : QStringLiteral(" and ") + ident(cols.ext) + QStringLiteral(" is null");
            sql += QStringLiteral(" order by ") + ident(pk.last());
            q.prepare(sql);
            bindKey(q, r.key);
            QString normal = r.text;
            TrimText(normal);
            CollapseSpaces(normal);
            StripLeadingDashes(normal);
            q.setParam(QStringLiteral("PNAZVA"), normal);
            if (hasSecond && r.second.isValid())
                q.setParam(QStringLiteral("PSECOND"), r.second);
            if (hasExt && r.ext.isValid() && !r.ext.toString().isEmpty())
                q.setParam(QStringLiteral("PEXT"), r.ext);
            q.execute();
            while (q.next()) {
                QList<qint64> k;
                for (int i = 0; i < pk.size(); ++i)
                    k << q.value(i).toLongLong();
                if (!gone.contains(keyText(k))) {
                    twin = k;
                    break;
                }
            }
            tr.commit();
        }
        if (!twin.isEmpty()) {
            acted = true;
            // The recoder moves every reference and removes the record, in one transaction.
            if (recoder.RecodeDictionaryKey(t, r.key, twin)) {
                result.removed = true;
                result.mergedInto = keyText(twin);
                gone.insert(keyText(r.key));
            } else {
                result.failure = recoder.LastError();
            }
        } else if (m_options.removeUnused) {
            bool used = false;
            db::Transaction tr(m_db);
            try {
                tr.start();
                for (const QString& d : details) {
                    const QStringList fk = GetForeignKeyFields(t, d, &tr);
                    QMap<QString, QStringList> byConstraint;
                    QStringList order;
                    for (int i = 0; i + 1 < fk.size(); i += 2) {
                        if (!byConstraint.contains(fk.at(i)))
                            order << fk.at(i);
                        byConstraint[fk.at(i)] << fk.at(i + 1);
                    }
                    for (const QString& c : order) {
                        const QStringList columns = byConstraint.value(c);
                        if (columns.size() != pk.size())
                            continue;
                        QStringList conds;
                        for (int i = 0; i < columns.size(); ++i)
                            conds << ident(columns.at(i)) + QStringLiteral(" = :K") + QString::number(i);
                        db::Query q(m_db, tr);
                        q.prepare(QStringLiteral("select first 1 1 from ") + ident(d) + QStringLiteral(" where ") +
                                  conds.join(QStringLiteral(" and ")));
                        bindKey(q, r.key);
                        q.execute();
                        if (q.next()) {
                            used = true;
                            break;
                        }
                    }
                    if (used)
                        break;
                }
                // A reference without a foreign key keeps the record too.
                if (!used && pk.size() == 1)
                    for (const TUnconstrainedReference& u : UnconstrainedReferences(tr)) {
                        if (u.dictionary.compare(t, Qt::CaseInsensitive) != 0)
                            continue;
                        db::Query q(m_db, tr);
                        q.prepare(QStringLiteral("select first 1 1 from ") + ident(u.table) + QStringLiteral(" where ") +
                                  (u.text ? QStringLiteral("trim(") + ident(u.column) + QStringLiteral(") = cast(:K0 as varchar(20))")
                                          : ident(u.column) + QStringLiteral(" = :K0")));
                        bindKey(q, r.key);
                        q.execute();
                        if (q.next()) {
                            used = true;
                            break;
                        }
                    }
                if (!used) {
                    acted = true;
                    db::Query del(m_db, tr);
                    del.prepare(QStringLiteral("delete from ") + ident(t) + QStringLiteral(" where ") + keyCond);
                    bindKey(del, r.key);
                    del.execute();
                    tr.commit();
                    result.removed = true; // only now: the deletion is committed
                    gone.insert(keyText(r.key));
                } else {
                    tr.commit();
                }
            } catch (const db::DbError& e) {
                acted = true;
                if (tr.isActive()) {
                    try {
                        tr.rollback();
                    } catch (...) {
                    }
                }
                result.failure = e.text();
                WriteLog(t + QStringLiteral(" ") + keyText(r.key) + QStringLiteral(": ") + e.text());
            }
        }
        if (!acted)
            continue;
        const auto it = rowOf.constFind(keyText(r.key));
        if (it != rowOf.constEnd()) {
            TCorrectionRow& row = sheet.rows[*it];
            row.removed = result.removed;
            row.mergedInto = result.mergedInto;
            if (!result.failure.isEmpty())
                row.failure = result.failure;
        } else {
            sheet.rows << result;
        }
    }
    return sheet;
}

} // namespace vc::dictionaries
