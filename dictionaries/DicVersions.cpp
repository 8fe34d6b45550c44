#include "dictionaries/DicVersions.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Script.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/metadata/SysTable.h"
#include "dictionaries/AdminRights.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace vc::dictionaries {

namespace {

QString tr_(const char* text) { return QCoreApplication::translate("vc::dictionaries::TDicVersions", text); }

const QList<QStringList>& groups() {
    static const QList<QStringList> g = {
        {QStringLiteral("DIC_OBLAST"), QStringLiteral("DIC_RAYON_USTAN"), QStringLiteral("DIC_NAS_PUNKT")},
        {QStringLiteral("DIC_OBLAST"), QStringLiteral("DIC_GRUPPA"), QStringLiteral("DIC_TERRITORIY")},
        {QStringLiteral("DIC_COUNTRY"), QStringLiteral("DIC_INSTITUT")}};
    return g;
}

} // namespace

TDicVersions::TDicVersions(db::Database& db, const QString& folder) : m_db(db), m_folder(folder) {
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("dic_*.sql")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        TDirectoryVersion d;
        d.name = f.left(f.size() - 4);
        d.description = d.name;
        m_list << d;
    }
    if (files.isEmpty())
        return;
    for (const char* extra : {"procedure", "dictionaryalter"})
        if (dir.exists(QString::fromLatin1(extra) + QStringLiteral(".sql"))) {
            TDirectoryVersion d;
            d.name = QString::fromLatin1(extra);
            d.description = d.name;
            m_list << d;
        }
}

int TDicVersions::HeaderVersion(const QString& line) {
    static const QRegularExpression re(QStringLiteral(R"(^DIC_VERSION\s*=\s*(\d+)#$)"));
    const QRegularExpressionMatch m = re.match(line.left(80).trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int TDicVersions::ScriptVersion(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QByteArray first = f.readLine(4096);
    if (first.startsWith("\xEF\xBB\xBF"))
        first = first.mid(3);
    const int v = HeaderVersion(QString::fromLatin1(first));
    return v < 0 ? 0 : v;
}

TDirectoryVersion* TDicVersions::Find(const QString& name) {
    for (TDirectoryVersion& d : m_list)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

void TDicVersions::ReadDescription() {
    for (TDirectoryVersion& d : m_list)
        d.versionNew = ScriptVersion(QDir(m_folder).filePath(d.name + QStringLiteral(".sql")));
    if (m_list.isEmpty())
        return;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(m_db, tr);
    q.prepare(QStringLiteral("select dic_tables_id, nazva, nazva_rus, version from dic_tables"));
    q.execute();
    static const QRegularExpression quoted(QStringLiteral("Дов(і|i)дник\\s+\"(.+)\""));
    while (q.next()) {
        TDirectoryVersion* d = Find(q.value(1).toString().trimmed());
        if (!d)
            continue;
        const QString rus = q.value(2).toString().trimmed();
        const QRegularExpressionMatch m = quoted.match(rus);
        d->description = m.hasMatch() ? m.captured(2) : (rus.isEmpty() ? d->name : rus);
        d->id = q.value(0).toInt();
        d->versionCur = q.value(3).toInt();
    }
    tr.commit();
}

bool TDicVersions::IsNeedUpdate() {
    ReadDescription();
    bool any = false;
    for (TDirectoryVersion& d : m_list)
        if (d.versionCur < d.versionNew) {
            d.needUpdate = true;
            d.processed = false;
            any = true;
        }
    return any;
}

void TDicVersions::ExpandDictionaryGroups() {
    for (const QStringList& group : groups()) {
        bool touched = false;
        for (const QString& member : group)
            if (const TDirectoryVersion* d = Find(member); d && d->needUpdate)
                touched = true;
        if (touched)
            for (const QString& member : group)
                if (TDirectoryVersion* d = Find(member))
                    d->needUpdate = true;
    }
}

void TDicVersions::Mark(const QStringList& names) {
    for (const QString& n : names)
        if (TDirectoryVersion* d = Find(n)) {
            d->needUpdate = true;
            d->processed = false;
        }
}

QStringList TDicVersions::ChangedDictionaries() const {
    QStringList out;
    for (const TDirectoryVersion& d : m_list)
        if (d.processed && d.success)
            out << d.name.toUpper();
    return out;
}

void TDicVersions::correctChanged() {
    m_corrections.clear();
    for (const QString& table : ChangedDictionaries()) {
        QString prefix;
        bool offered = false;
        {
            db::Transaction tr(m_db, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(m_db, tr);
            q.prepare(QStringLiteral("select iscorrect, cor_prefix from dic_tables where upper(nazva) = :T"));
            q.setParam(QStringLiteral("T"), table);
            q.execute();
            if (q.next()) {
                offered = q.value(0).toInt() == 1;
                prefix = q.value(1).isNull() ? QString() : QString::number(q.value(1).toLongLong());
            }
            q.close();
            tr.commit();
        }
        if (!offered)
            continue;
        TCorrectionOptions o;
        o.trim = o.doubleBlanks = o.leadingDash = o.removeUnused = o.duplicates = true;
        o.referencePrefix = prefix;
        try {
            m_corrections << TDicCorrector(m_db, o).Correct(table);
            for (const TCorrectionRow& r : m_corrections.last().rows)
                if (!r.failure.isEmpty())
                    WriteLog(table + QStringLiteral(": ") + r.failure);
        } catch (const db::DbError& e) {
            WriteLog(table + QStringLiteral(" - ") + e.text());
        }
    }
}

bool TDicVersions::Execute(bool updateAll) {
    m_errorText.clear();
    m_corrections.clear();
    // The rights first: nothing runs for a user without the administrator role.
    if (!IsDictionaryAdministrator(m_db)) {
        m_errorText = tr_("Приведення довідників до еталонного вигляду дозволено лише адміністратору (роль POWERADMIN)");
        return false;
    }
    ReadDescription();
    if (updateAll) {
        bool anyVersion = false;
        for (const TDirectoryVersion& d : m_list)
            anyVersion = anyVersion || d.versionCur > 0;
        for (TDirectoryVersion& d : m_list)
            if (!anyVersion || d.versionCur < d.versionNew) {
                d.needUpdate = true;
                d.processed = false;
            }
    }
    ExpandDictionaryGroups();
    bool ok = true;
    for (TDirectoryVersion& d : m_list) {
        if (!d.needUpdate || d.processed)
            continue;
        QStringList chain;
        if (!executeDictionary(d, chain))
            ok = false;
    }
    // The versions of the scripts that ran.
    for (TDirectoryVersion& d : m_list)
        if (d.needUpdate && d.processed && d.success) {
            if (saveVersion(d)) {
                d.versionCur = d.versionNew;
                d.needUpdate = false;
            } else {
                ok = false;
            }
        }
    correctChanged();
    if (!ok) {
        QStringList failed;
        for (const TDirectoryVersion& d : m_list)
            if (d.processed && !d.success)
                failed << d.description + (d.error.isEmpty() ? QString() : QStringLiteral(" (") + d.error + QLatin1Char(')'));
        m_errorText = tr_("Під час оновлення виникли помилки в наступних довідниках:\r\n") +
                      failed.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    return ok;
}

bool TDicVersions::executeDictionary(TDirectoryVersion& d, QStringList& chain) {
    if (d.processed)
        return d.success;
    chain << d.name.toUpper();
    // Masters first.
    QStringList masters;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        masters = GetMasterTables(d.name.toUpper(), &tr);
        tr.commit();
    } catch (const db::DbError&) {
        // procedure.sql and dictionaryalter.sql are no tables
    }
    for (const QString& master : masters) {
        TDirectoryVersion* m = Find(master);
        if (!m || m == &d || !m->needUpdate || chain.contains(master.toUpper()))
            continue;
        if (!executeDictionary(*m, chain)) {
            WriteLog(tr_("Помилка в залежному довіднику: ") + master.toLower());
            d.processed = true;
            d.success = false;
            d.error = tr_("Помилка в залежному довіднику: ") + master.toLower();
            return false;
        }
    }
    d.processed = true;
    try {
        db::Transaction tr(m_db);
        tr.start();
        db::Script script(m_db, tr);
        script.loadFile(QDir(m_folder).filePath(d.name + QStringLiteral(".sql")));
        script.execute(); // a failing statement rolls the whole script back and is raised
        d.success = true;
        WriteLog(d.name + QStringLiteral(".sql - ") + tr_("оновлено успішно"));
    } catch (const db::DbError& e) {
        d.success = false;
        d.error = e.text();
        WriteLog(d.name + QStringLiteral(".sql - ") + tr_("помилка під час оновлення") + QStringLiteral(": ") + e.text());
        try {
            db::Transaction tr(m_db);
            tr.start();
            DropTableCascade(QStringLiteral("TEMPTABLE"), &tr);
            tr.commit();
        } catch (const db::DbError&) {
        }
    }
    return d.success;
}

bool TDicVersions::saveVersion(TDirectoryVersion& d) {
    try {
        db::Transaction tr(m_db);
        tr.start();
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("update dic_tables set version = :version where nazva = upper(:nazva)"));
        q.setParam(QStringLiteral("version"), d.versionNew);
        q.setParam(QStringLiteral("nazva"), d.name);
        q.execute();
        const bool found = q.rowsAffected() > 0;
        tr.commit();
        if (!found)
            throw db::DbError(tr_("Довідник відсутній у DIC_TABLES"));
        return true;
    } catch (const db::DbError& e) {
        WriteLog(d.name + QStringLiteral(".sql - ") + e.text());
        d.error = e.text();
        d.success = false;
        return false;
    }
}

} // namespace vc::dictionaries
