// The runs of the 7-Zip program: an argument list, the password on the standard input, several runs
// at once with their progress, and an extraction's guard watching what they write.

#include "service/database/Archive.h"
#include "service/database/ArchivePrivate.h"

#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"

#include <QEventLoop>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <numeric>

namespace vc::service {

QString TArchive::SevenZipProgram() { return QStandardPaths::findExecutable(QStringLiteral("7zz")); }

// Starts the 7-Zip program; the password (when not null) goes to its standard input, which it
// reads only when it needs one. Null, with the reason in *error, when it cannot be started.
std::unique_ptr<QProcess> detail::startSevenZip(const QStringList& args, const QString& password, const QString& workDir, QString* error)
{
    auto p = std::make_unique<QProcess>();
    p->setProgram(TArchive::SevenZipProgram());
    p->setArguments(args);
    if (!workDir.isEmpty())
        p->setWorkingDirectory(workDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // member names and the password in UTF-8
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start();
    if (!p->waitForStarted(-1)) {
        if (error)
            *error = p->errorString();
        return {};
    }
    if (!password.isNull()) {
        p->write(password.toUtf8() + '\n');
        p->waitForBytesWritten(-1);
    }
    p->closeWriteChannel();
    return p;
}

bool TArchive::runSevenZipTogether(const QList<QStringList>& argLists, const QString& password, const QString& workDir, TExtractGuard* guard)
{
    ToolOutput.clear();
    std::vector<std::unique_ptr<QProcess>> processes;
    QList<QByteArray> outputs(argLists.size());
    QList<int> percents(argLists.size(), 0);
    static const QRegularExpression percent(QStringLiteral("(\\d{1,3})%"));
    QEventLoop loop;
    int running = 0;
    bool ok = true;
    for (int i = 0; i < argLists.size(); ++i) {
        QString error;
        std::unique_ptr<QProcess> p = detail::startSevenZip(argLists.at(i), password, workDir, &error);
        if (!p) {
            ToolOutput += error + u'\n';
            ok = false;
            break;
        }
        ++running;
        QProcess* raw = p.get();
        QObject::connect(raw, &QProcess::readyRead, &loop, [&, raw, i] {
            const QByteArray chunk = raw->readAll();
            outputs[i] += chunk;
            QRegularExpressionMatchIterator it = percent.globalMatch(QString::fromUtf8(chunk));
            while (it.hasNext())
                percents[i] = it.next().captured(1).toInt();
            if (m_waitShown)
                if (IWaitWindow* w = WaitWindow()) {
                    w->setProgressParams(2, 0, 100);
                    w->setProgress(2, int(std::accumulate(percents.begin(), percents.end(), 0) / percents.size()));
                }
        });
        QObject::connect(raw, &QProcess::finished, &loop, [&] {
            if (--running == 0)
                loop.quit();
        });
        // a run that ended before its signals were joined
        if (raw->state() == QProcess::NotRunning)
            --running;
        processes.push_back(std::move(p));
    }
    // what an extraction writes is watched while it runs: a breach stops every run at once
    QTimer watch;
    if (guard) {
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (guard->Poll())
                return;
            WriteLog(QStringLiteral("TArchive: extraction stopped: ") + guard->Detail());
            ok = false;
            for (auto& p : processes)
                if (p->state() != QProcess::NotRunning)
                    p->kill();
            loop.quit();
        });
        watch.start(50);
    }
    // the interface keeps painting while the programs work
    if (ok && running > 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    watch.stop();
    // the last of the output, measured once the runs are over
    if (guard && ok && !guard->Poll(true)) {
        WriteLog(QStringLiteral("TArchive: extraction stopped: ") + guard->Detail());
        ok = false;
    }
    for (int i = 0; i < int(processes.size()); ++i) {
        QProcess& p = *processes[size_t(i)];
        if (p.state() != QProcess::NotRunning && !ok)
            p.kill();
        p.waitForFinished(-1);
        outputs[i] += p.readAll();
        ToolOutput += QString::fromUtf8(outputs.at(i));
        ok = ok && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    return ok;
}

bool TArchive::runSevenZip(const QStringList& args, const QString& password, const QString& workDir)
{
    return runSevenZipTogether({args}, password, workDir);
}

} // namespace vc::service
