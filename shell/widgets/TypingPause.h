#pragma once
// Automatic filtering of the list windows waits for a pause in typing: every change of a filter
// field restarts the pause, and when it runs out the filter runs once. The wait window stays away
// while it runs (the field keeps its focus, its caret and the keys typed meanwhile), unless the
// previous run of the same filter took long.
//
// Enter in a filter field, F12 and the "авто" box run it at once through Flush().
#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QTimer;

namespace vc {

class TTypingPause : public QObject {
    Q_OBJECT
public:
    TTypingPause(QObject* parent, std::function<void()> run);
    ~TTypingPause() override;

    // A field changed: the filter runs when the user stops typing.
    void Restart();
    // Runs the filter now when a change waits for it.
    void Flush();
    // Forgets the waiting change (the filter has run by other means).
    void Cancel();
    bool IsPending() const;
    // How many times the filter ran through this pause.
    int RunCount() const { return m_runs; }

    // The pause in milliseconds (400 by default).
    static int Delay();
    static void SetDelay(int ms);
    // A run that took at least this long (1500 ms) shows the wait window on the next run.
    static int LongRun();
    // Runs every waiting filter of the program now, as if the pause had run out (for tests that
    // type and then look at the list).
    static void FlushAll();

private:
    void run();

    std::function<void()> m_run;
    QTimer* m_timer;
    qint64 m_lastRunMs = 0;
    int m_runs = 0;
};

} // namespace vc
