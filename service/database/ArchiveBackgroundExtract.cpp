// Extracting in the background: the members of a 7-Zip archive unpacked by several runs at once
// while the caller waits for the ones it needs first.

#include "service/database/Archive.h"
#include "service/database/ArchivePrivate.h"

#include "core/log/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <algorithm>
#include <chrono>

namespace vc::service {

TBackgroundExtract::TBackgroundExtract(const QStringList& args, const QString& password, const QString& folder, QList<Group> groups,
                                       const QHash<QString, qint64>& sizes, int runs, std::shared_ptr<TExtractGuard> guard)
    : m_args(args), m_password(password), m_folder(folder), m_groups(std::move(groups)), m_sizes(sizes), m_runs(std::max(1, runs)),
      m_guard(std::move(guard))
{
    for (int g = 0; g < m_groups.size(); ++g) {
        m_queue << g;
        for (const QString& m : std::as_const(m_groups.at(g).members))
            m_groupOf.insert(m, g);
    }
    // the largest first: the whole comes out soonest when nothing is asked for
    std::stable_sort(m_queue.begin(), m_queue.end(), [&](int a, int b) { return m_groups.at(a).size > m_groups.at(b).size; });
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->start();
}

TBackgroundExtract::~TBackgroundExtract()
{
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_stop = true;
    }
    m_thread->wait();
}

bool TBackgroundExtract::Wait(const QString& member, int ms, bool* ended)
{
    std::unique_lock<std::mutex> l(m_mutex);
    const int g = m_groupOf.value(member, -1);
    *ended = true;
    if (g < 0)
        return false;
    if (m_groups.at(g).state == Group::Waiting && m_queue.removeOne(g))
        m_queue.prepend(g);
    *ended = m_changed.wait_for(l, std::chrono::milliseconds(ms),
                                [&] { return m_groups.at(g).state == Group::Done || m_groups.at(g).state == Group::Failed; });
    return m_groups.at(g).state == Group::Done;
}

void TBackgroundExtract::Prefer(const QStringList& members)
{
    std::lock_guard<std::mutex> l(m_mutex);
    QList<int> first;
    for (const QString& m : members) {
        const int g = m_groupOf.value(m, -1);
        if (g >= 0 && m_queue.contains(g) && !first.contains(g))
            first << g;
    }
    for (int g : std::as_const(m_queue))
        if (!first.contains(g))
            first << g;
    m_queue = first;
}

QString TBackgroundExtract::Output()
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_output;
}

bool TBackgroundExtract::whole(const Group& g) const
{
    for (const QString& m : g.members) {
        const QFileInfo fi(QDir(m_folder).filePath(m));
        const qint64 listed = m_sizes.value(m, -1);
        if (fi.isSymLink() || !fi.isFile() || (listed >= 0 && fi.size() != listed))
            return false;
    }
    return true;
}

void TBackgroundExtract::finish(Run& r, bool ok)
{
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_groups[r.group].state = ok ? Group::Done : Group::Failed;
        if (!ok)
            m_output += QString::fromUtf8(r.output);
    }
    m_changed.notify_all();
}

void TBackgroundExtract::run()
{
    std::vector<Run> running;
    bool tripped = false;
    for (;;) {
        std::vector<int> starting;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            if (m_stop)
                break;
            while (int(running.size() + starting.size()) < m_runs && !m_queue.isEmpty()) {
                starting.push_back(m_queue.takeFirst());
                m_groups[starting.back()].state = Group::Running;
            }
            if (running.empty() && starting.empty())
                break;
        }
        for (int g : starting) {
            Run r{g, detail::startSevenZip(m_args + m_groups.at(g).members, m_password, {}, nullptr), {}};
            if (!r.process)
                finish(r, false);
            else
                running.push_back(std::move(r));
        }
        for (auto it = running.begin(); it != running.end();) {
            QProcess& p = *it->process;
            const bool ended = p.state() == QProcess::NotRunning || p.waitForFinished(25);
            it->output += p.readAll();
            if (!ended) {
                ++it;
                continue;
            }
            bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            Group copy;
            {
                std::lock_guard<std::mutex> l(m_mutex);
                copy = m_groups.at(it->group);
            }
            ok = ok && whole(copy);
            // a run's members count as out only while the guard holds
            if (!m_guard->Poll(true)) {
                tripped = true;
                break;
            }
            finish(*it, ok);
            it = running.erase(it);
        }
        if (tripped) {
            WriteLog(QStringLiteral("TArchive: extraction stopped: ") + m_guard->Detail());
            break;
        }
        // a member grown past its listed size, more than the budget, a disk running out:
        // every run stops at once and what came out goes
        if (!m_guard->Poll()) {
            WriteLog(QStringLiteral("TArchive: extraction stopped: ") + m_guard->Detail());
            tripped = true;
            break;
        }
    }
    // stopped: the runs still going end here, and whoever waits hears of it
    for (Run& r : running) {
        r.process->kill();
        r.process->waitForFinished(-1);
    }
    if (tripped)
        m_guard->RemoveWritten();
    {
        std::lock_guard<std::mutex> l(m_mutex);
        if (tripped)
            for (Group& g : m_groups)
                g.state = Group::Failed;
    }
    {
        std::lock_guard<std::mutex> l(m_mutex);
        for (Group& g : m_groups)
            if (g.state != Group::Done)
                g.state = Group::Failed;
    }
    m_changed.notify_all();
}

bool TArchive::StartExtract()
{
    WriteDebugLog(QStringLiteral("TArchive.StartExtract"));
    m_background.reset();
    ErrorCode = errNone;
    if (!SetArchiveParams() || !ListArchive())
        return false;
    for (const QString& name : std::as_const(FileList))
        if (!IsSafeMemberName(name)) {
            WriteLog(QStringLiteral("TArchive: member outside the folder refused: ") + name);
            ErrorCode = errExtract;
            return false;
        }
    if (m_kind != TKind::SevenZip || !QDir().mkpath(FileDirectory)) {
        ErrorCode = errExtract;
        return false;
    }
    // whole blocks to a run; blocks that are small together share one, so that the program is not
    // started a hundred times over
    QList<TBackgroundExtract::Group> groups;
    QHash<int, int> groupOfBlock;
    QHash<QString, qint64> sizes;
    int small = -1;
    for (int i = 0; i < FileList.size(); ++i) {
        const QString& name = FileList.at(i);
        const qint64 size = std::max<qint64>(0, FileSizes.value(i, -1));
        sizes.insert(name, FileSizes.value(i, -1));
        const int block = m_blocks.value(i, -1);
        int g = block >= 0 ? groupOfBlock.value(block, -1) : -1;
        if (g < 0) {
            // a block not yet met (or a member of none): to the small ones' run while they stay small
            const bool alone = block >= 0 && size >= ExtractTogetherBelow;
            if (!alone && small >= 0 && groups.at(small).size + size < ExtractTogetherBelow) {
                g = small;
            } else {
                groups.append(TBackgroundExtract::Group());
                g = int(groups.size() - 1);
                if (!alone)
                    small = g;
            }
            if (block >= 0)
                groupOfBlock.insert(block, g);
        }
        groups[g].members << name;
        groups[g].size += size;
    }
    std::shared_ptr<TExtractGuard> guard = guardExtraction(FileList);
    if (!guard)
        return false;
    const QStringList args{QStringLiteral("x"), QStringLiteral("-bso0"), QStringLiteral("-bsp0"), QStringLiteral("-y"), QStringLiteral("-spd"),
                           QStringLiteral("-o") + FileDirectory, QStringLiteral("--"), ArchiveName};
    m_background = std::make_unique<TBackgroundExtract>(args, Password, FileDirectory, groups, sizes,
                                                        std::min(4, std::max(1, QThread::idealThreadCount())), std::move(guard));
    return true;
}

bool TArchive::WaitMember(const QString& fileName)
{
    const int index = GetFileIndex(fileName);
    bool out = false;
    if (m_background && index >= 0) {
        // the interface keeps painting while the member comes out
        const bool painting = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
        for (bool ended = false; !ended;) {
            out = m_background->Wait(FileList.at(index), painting ? 50 : 60000, &ended);
            if (!ended && painting)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (!out) {
        ErrorCode = errExtract;
        if (m_background && m_background->Guard().Code() != errNone)
            noteExtractProblem(m_background->Guard());
        else if (m_background)
            WriteDebugLog(QStringLiteral("ExtractArchive ErrorCode: ") + m_background->Output().trimmed().section(QLatin1Char('\n'), -1));
        return false;
    }
    return true;
}

QString TArchive::BackgroundOutput() const { return m_background ? m_background->Output() : QString(); }

void TArchive::PreferMembers(const QStringList& fileNames)
{
    if (!m_background)
        return;
    QStringList members;
    for (const QString& n : fileNames)
        if (const int index = GetFileIndex(n); index >= 0)
            members << FileList.at(index);
    m_background->Prefer(members);
}

} // namespace vc::service
