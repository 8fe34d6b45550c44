#include "service/database/ArchiveMemberStream.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vc::service {

namespace {

constexpr qsizetype kMaxErrorOutput = 64 * 1024;

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

TArchiveMemberStream::TArchiveMemberStream(const QString& program, const QStringList& args, const QString& password, qint64 size,
                                           std::function<bool(qint64)> watch)
    : m_size(size >= 0 ? size : std::numeric_limits<qint64>::max()), m_known(size >= 0), m_watch(std::move(watch))
{
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    const auto closeAll = [&] {
        for (int* p : {in, out, err}) {
            closeFd(p[0]);
            closeFd(p[1]);
        }
    };
    if (program.isEmpty() || ::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        closeAll();
        m_failure = NotStarted;
        return;
    }
    // the password waits in the pipe before the program starts, so that nothing is ever written
    // to a program already gone; a pipe holds far more than any password
    if (!password.isNull()) {
        QByteArray line = password.toUtf8() + '\n';
        qsizetype at = 0;
        while (at < line.size()) {
            const ssize_t n = ::write(in[1], line.constData() + at, size_t(line.size() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            at += n;
        }
        line.fill('\0');
        if (at < line.size()) {
            closeAll();
            m_failure = NotStarted;
            return;
        }
    }
    closeFd(in[1]);
    // a larger pipe: the program runs further ahead between two reads
    ::fcntl(out[0], F_SETPIPE_SZ, 1 << 20);

    std::vector<QByteArray> argBytes{QFile::encodeName(program)};
    for (const QString& a : args)
        argBytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // member names and the password in UTF-8
    std::vector<QByteArray> envBytes;
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, "LC_ALL=", 7) != 0)
            envBytes.emplace_back(*e);
    envBytes.emplace_back("LC_ALL=C.UTF-8");
    std::vector<char*> envp;
    for (QByteArray& e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3); // none of this process's files (the database's) go along
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, pipeSignal;
    sigemptyset(&none);
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &pipeSignal);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv.front(), &actions, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    closeFd(in[0]);
    closeFd(out[1]);
    closeFd(err[1]);
    m_out = out[0];
    m_err = err[0];
    if (rc != 0) {
        closeFd(m_out);
        closeFd(m_err);
        m_failure = NotStarted;
        return;
    }
    m_pid = pid;
}

TArchiveMemberStream::~TArchiveMemberStream()
{
    Abandon();
    QIODevice::close();
}

void TArchiveMemberStream::drainErrors(bool wait)
{
    char buf[4096];
    while (m_err >= 0) {
        if (!wait) {
            pollfd p{m_err, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0)
                return;
        }
        const ssize_t n = ::read(m_err, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            closeFd(m_err);
            return;
        }
        if (m_errors.size() < kMaxErrorOutput)
            m_errors.append(buf, qsizetype(std::min<ssize_t>(n, kMaxErrorOutput - m_errors.size())));
    }
}

qint64 TArchiveMemberStream::pull(char* data, qint64 maxSize)
{
    if (m_out < 0)
        return -1;
    for (;;) {
        pollfd p[2] = {{m_out, POLLIN, 0}, {m_err, POLLIN, 0}};
        const int n = ::poll(p, m_err >= 0 ? 2 : 1, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (m_err >= 0 && (p[1].revents & (POLLIN | POLLHUP | POLLERR)))
            drainErrors(false);
        if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t got = ::read(m_out, data, size_t(std::min<qint64>(maxSize, std::numeric_limits<ssize_t>::max())));
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return got;
    }
}

bool TArchiveMemberStream::reap(bool kill)
{
    if (m_pid < 0)
        return false;
    if (kill) {
        ::kill(m_pid, SIGKILL);
        closeFd(m_out);
    } else {
        drainErrors(true); // the program's last words, before it is waited for
    }
    int status = 0;
    pid_t r;
    do
        r = ::waitpid(m_pid, &status, 0);
    while (r < 0 && errno == EINTR);
    m_pid = -1;
    closeFd(m_out);
    closeFd(m_err);
    return r > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void TArchiveMemberStream::fail(TFailure why)
{
    if (m_failure == None)
        m_failure = why;
    reap(true);
}

void TArchiveMemberStream::Abandon()
{
    if (m_pid >= 0)
        reap(true);
    closeFd(m_out);
    closeFd(m_err);
    if (m_failure == None && !m_finished)
        m_failure = Abandoned;
}

qint64 TArchiveMemberStream::readData(char* data, qint64 maxSize)
{
    if (m_failure != None)
        return -1;
    const qint64 left = m_size - m_read;
    if (left <= 0 || maxSize <= 0)
        return 0; // the listed size is read: what may follow is Finish's
    const qint64 n = pull(data, std::min(maxSize, left));
    if (n < 0) {
        fail(Program);
        return -1;
    }
    if (n == 0) {
        // the program's end: before the listed size the archive is damaged, whatever it says
        const bool ok = reap(false);
        if (m_known || !ok) {
            if (m_failure == None)
                m_failure = ok ? Short : Program;
            return -1;
        }
        m_finished = true;
        return 0;
    }
    m_read += n;
    if (m_watch && !m_watch(m_read)) {
        fail(Stopped);
        return -1;
    }
    return n;
}

bool TArchiveMemberStream::Finish()
{
    if (m_finished)
        return true;
    char rest[64 * 1024];
    // a caller that did not want every byte: the rest is read (and checked) all the same
    while (m_failure == None && !m_finished && m_read < m_size)
        if (readData(rest, sizeof rest) < 0)
            return false;
    if (m_failure != None)
        return false;
    if (m_finished)
        return true;
    const qint64 n = pull(rest, sizeof rest);
    if (n > 0) {
        m_read += n;
        // the watch names the member grown past its listed size
        if (m_watch)
            m_watch(m_read);
        fail(Long);
        return false;
    }
    if (n < 0) {
        fail(Program);
        return false;
    }
    if (!reap(false)) {
        m_failure = Program;
        return false;
    }
    m_finished = true;
    return true;
}

} // namespace vc::service
