#pragma once
// The 7-Zip program on the search path replaced, for one scope, by a script in front of the real
// one: it notes every run's arguments (one line each, in `runsFile`) and, when `longerMember` is
// given, adds a few bytes after that member whenever it is unpacked to the standard output, as a
// hostile archive could make the program do. Everything else is the real program's.
#include "service/database/Archive.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace vc::test {

class WrappedSevenZip {
public:
    WrappedSevenZip(const QString& folder, const QString& longerMember = {})
        : m_real(service::TArchive::SevenZipProgram()), m_runs(QDir(folder).filePath(QStringLiteral("runs.txt"))), m_path(qgetenv("PATH"))
    {
        QDir().mkpath(folder);
        QFile::remove(m_runs);
        const QString script = QDir(folder).filePath(QStringLiteral("7zz"));
        QString text = QStringLiteral("#!/bin/sh\n"
                                      "echo \"$*\" >> '%1'\n"
                                      "eval \"last=\\${$#}\"\n")
                           .arg(m_runs);
        if (!longerMember.isEmpty())
            text += QStringLiteral("if [ \"$1\" = e ] && [ \"$2\" = -so ] && [ \"$last\" = '%1' ]; then\n"
                                   "  '%2' \"$@\" || exit $?\n"
                                   "  printf 'more'\n"
                                   "  exit 0\n"
                                   "fi\n")
                        .arg(longerMember, m_real);
        text += QStringLiteral("exec '%1' \"$@\"\n").arg(m_real);
        QFile f(script);
        m_ok = !m_real.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) > 0;
        f.close();
        m_ok = m_ok && QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder) + ':' + m_path);
        m_ok = m_ok && service::TArchive::SevenZipProgram() == script;
    }
    ~WrappedSevenZip() { qputenv("PATH", m_path); }
    WrappedSevenZip(const WrappedSevenZip&) = delete;
    WrappedSevenZip& operator=(const WrappedSevenZip&) = delete;

    // The script is in place and found first.
    bool ok() const { return m_ok; }
    // The arguments of every run so far, one line a run.
    QStringList runs() const
    {
        QFile f(m_runs);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    const QString m_real;
    const QString m_runs;
    const QByteArray m_path;
    bool m_ok = false;
};

} // namespace vc::test
