#include "shell/widgets/TypingPause.h"

#include "core/rules/WaitWindow.h"

#include <QList>
#include <QTimer>

namespace vc {

namespace {
int g_delay = 400;
QList<TTypingPause*>& pauses() {
    static QList<TTypingPause*> list;
    return list;
}
} // namespace

int TTypingPause::Delay() { return g_delay; }
void TTypingPause::SetDelay(int ms) { g_delay = qMax(0, ms); }
int TTypingPause::LongRun() { return 1500; }

TTypingPause::TTypingPause(QObject* parent, std::function<void()> run)
    : QObject(parent), m_run(std::move(run)), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TTypingPause::run);
    pauses().append(this);
}

TTypingPause::~TTypingPause() { pauses().removeAll(this); }

void TTypingPause::FlushAll() {
    const QList<TTypingPause*> all = pauses();
    for (TTypingPause* p : all)
        if (pauses().contains(p))
            p->Flush();
}

void TTypingPause::Restart() { m_timer->start(g_delay); }

void TTypingPause::Flush() {
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    run();
}

void TTypingPause::Cancel() { m_timer->stop(); }

bool TTypingPause::IsPending() const { return m_timer->isActive(); }

void TTypingPause::run() {
    ++m_runs;
    QElapsedTimer clock;
    clock.start();
    {
        // A filter known to be quick runs without the wait window, which would take the focus
        // away from the field being typed into.
        QuietWaitWindowScope quiet(m_lastRunMs < LongRun());
        m_run();
    }
    m_lastRunMs = clock.elapsed();
}

} // namespace vc

#include "moc_TypingPause.cpp"
