#include "dictionaries/DicVersions.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Script.h"
#include "core/db/Services.h"
#include "core/files/WorkFolder.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/metadata/SysTable.h"
#include "dictionaries/AdminRights.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vc::dictionaries {

namespace {

const QList<QStringList>& groups() {
    static const QList<QStringList> g = {
        {QStringLiteral("DIC_OBLAST"), QStringLiteral("DIC_RAYON_USTAN"), QStringLiteral("DIC_NAS_PUNKT")},
        {QStringLiteral("DIC_OBLAST"), QStringLiteral("DIC_GRUPPA"), QStringLiteral("DIC_TERRITORIY")},
        {QStringLiteral("DIC_COUNTRY"), QStringLiteral("DIC_INSTITUT")}};
    return g;
}

} // namespace

TServicesSafetyCopy::TServicesSafetyCopy(db::Database& db, const QString& file) : m_db(db), m_file(file) {}

void TServicesSafetyCopy::Take() {
    QString path;
    db::Services svc(db::Services::forMaintenance(m_db.params(), &path));
    if (m_db.isRemote()) {
        // The server writes the copy: beside the database, in its own file system.
        m_file = path + QStringLiteral(".dic_safety.fbk");
        svc.backup(path, m_file);
        svc.detach();
        return;
    }
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QFile::remove(m_file);
    svc.backup(path, m_file);
    svc.detach();
    if (QFileInfo(m_file).size() == 0)
        throw db::DbError(QCoreApplication::translate("vc::dictionaries::TDicVersions", "Резервну копію %1 не створено")
                              .arg(m_file));
}

void TServicesSafetyCopy::PutBack() {
    QString path;
    db::Services svc(db::Services::forMaintenance(m_db.params(), &path));
    // The program's own connections to the database are closed for the restore (the main one
    // too when the run works on an administrator's connection of its own) and opened again.
    QList<db::Database*> closed{&m_db};
    if (db::Database* main = mainConnection();
        main && main != &m_db && main->isAttached() && main->params().databaseName == m_db.params().databaseName)
        closed << main;
    for (db::Database* d : closed)
        d->detach();
    const auto reopen = [&] {
        for (db::Database* d : closed)
            d->attach();
    };
    try {
        svc.restore(m_file, path, {.replace = true});
    } catch (...) {
        svc.detach();
        reopen();
        throw;
    }
    svc.detach();
    reopen();
}

void TServicesSafetyCopy::Discard() {
    if (!m_db.isRemote())
        QFile::remove(m_file);
}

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
    m_errorName.clear();
    m_putBackError.clear();
    // The rights first: nothing runs for a user without the administrator role.
    if (!MayStandardiseDictionaries(m_db)) {
        m_errorText = StandardisationRefusedText();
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
    // First pass: one copy, taken before the first script, secures the whole pass.
    m_secondPass = false;
    m_secureNext = true;
    m_copyTaken = false;
    bool ok = true;
    for (TDirectoryVersion& d : m_list) {
        if (!d.needUpdate || d.processed)
            continue;
        QStringList chain;
        if (!executeDictionary(d, chain)) {
            ok = false;
            break;
        }
    }
    int marked = 0;
    for (const TDirectoryVersion& d : m_list)
        marked += d.needUpdate ? 1 : 0;
    // Second pass: the copy undid the whole first pass; every other marked script runs again,
    // each secured on its own, so that a further failure undoes that script only.
    if (!ok && marked > 1 && m_putBackError.isEmpty()) {
        m_secondPass = true;
        if (TDirectoryVersion* failed = Find(m_errorName))
            failed->needUpdate = false;
        for (TDirectoryVersion& d : m_list)
            if (d.needUpdate) {
                d.processed = false;
                d.success = false;
                d.error.clear();
            }
        for (TDirectoryVersion& d : m_list) {
            if (!d.needUpdate || d.processed)
                continue;
            QStringList chain;
            executeDictionary(d, chain);
            if (!m_putBackError.isEmpty())
                break;
        }
    }
    if (m_copy && m_putBackError.isEmpty())
        m_copy->Discard();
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
    for (const TDirectoryVersion& d : m_list)
        ok = ok && !(d.processed && !d.success);
    if (!ok) {
        // The dictionary that failed first, then the others that did not succeed.
        QStringList failed;
        const auto describe = [](const TDirectoryVersion& d) {
            return d.description + (d.error.isEmpty() ? QString() : QStringLiteral(" (") + d.error + QLatin1Char(')'));
        };
        if (const TDirectoryVersion* first = Find(m_errorName))
            failed << describe(*first);
        for (const TDirectoryVersion& d : m_list)
            if (d.processed && !d.success && d.name.compare(m_errorName, Qt::CaseInsensitive) != 0)
                failed << describe(d);
        m_errorText =
            QCoreApplication::translate("vc::dictionaries::TDicVersions",
                                        "Під час оновлення виникли помилки в наступних довідниках:\r\n") +
            failed.join(QStringLiteral(", ")) + QLatin1Char('.');
        if (!m_putBackError.isEmpty())
            m_errorText += QStringLiteral("\r\n") + m_putBackError;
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
            const QString text = QCoreApplication::translate("vc::dictionaries::TDicVersions",
                                                             "Помилка в залежному довіднику: ") +
                                 master.toLower();
            WriteLog(text);
            d.processed = true;
            d.success = false;
            d.error = text;
            return false;
        }
        if (!m_putBackError.isEmpty())
            return false;
    }
    return runScript(d);
}

ISafetyCopy& TDicVersions::safetyCopy() {
    if (!m_copy)
        m_copy = std::make_shared<TServicesSafetyCopy>(
            m_db, QDir(archiveFolder()).filePath(QStringLiteral("dic_versions_safety.fbk")));
    return *m_copy;
}

bool TDicVersions::runScript(TDirectoryVersion& d) {
    d.processed = true;
    const QString file = d.name + QStringLiteral(".sql");
    if (m_secureNext) {
        try {
            safetyCopy().Take();
            m_copyTaken = true;
        } catch (const std::exception& e) {
            // Unsecured, the script does not run.
            d.success = false;
            d.error = QCoreApplication::translate("vc::dictionaries::TDicVersions",
                                                  "не вдалося зробити страхову копію бази даних: ") +
                      QString::fromUtf8(e.what());
            WriteLog(file + QStringLiteral(" - ") + d.error);
            if (m_errorName.isEmpty())
                m_errorName = d.name;
            return false;
        }
        m_secureNext = m_secondPass;
    }
    try {
        db::Transaction tr(m_db);
        tr.start();
        db::Script script(m_db, tr);
        script.loadFile(QDir(m_folder).filePath(file));
        script.execute(); // a failing statement rolls the script's transaction back and is raised
        d.success = true;
        WriteLog(file + QStringLiteral(" - ") +
                 QCoreApplication::translate("vc::dictionaries::TDicVersions", "оновлено успішно"));
        return true;
    } catch (const db::DbError& e) {
        d.success = false;
        d.error = e.text();
        WriteLog(file + QStringLiteral(" - ") +
                 QCoreApplication::translate("vc::dictionaries::TDicVersions", "помилка під час оновлення") +
                 QStringLiteral(": ") + e.text());
    }
    if (m_errorName.isEmpty())
        m_errorName = d.name;
    // What the script committed before its failure (and, in the first pass, the scripts before
    // it) is undone by the copy.
    if (m_copyTaken) {
        try {
            safetyCopy().PutBack();
            m_copyTaken = false;
            m_secureNext = true;
        } catch (const std::exception& e) {
            m_putBackError = QCoreApplication::translate("vc::dictionaries::TDicVersions",
                                                         "Страхову копію бази даних не вдалося повернути: ") +
                             QString::fromUtf8(e.what()) + QStringLiteral("\r\n") +
                             QCoreApplication::translate("vc::dictionaries::TDicVersions", "Копія збережена у файлі ") +
                             safetyCopy().Location();
            WriteLog(m_putBackError);
        }
    }
    try {
        db::Transaction tr(m_db);
        tr.start();
        DropTableCascade(QStringLiteral("TEMPTABLE"), &tr);
        tr.commit();
    } catch (const db::DbError&) {
    }
    return false;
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
            throw db::DbError(QCoreApplication::translate("vc::dictionaries::TDicVersions",
                                                          "Довідник відсутній у DIC_TABLES"));
        return true;
    } catch (const db::DbError& e) {
        WriteLog(d.name + QStringLiteral(".sql - ") + e.text());
        d.error = e.text();
        d.success = false;
        return false;
    }
}

} // namespace vc::dictionaries
