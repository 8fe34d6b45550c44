#pragma once
// The log window of long service runs (database upgrade and correction, dictionary
// standardisation, backup archives, imports): plain, heading and error lines, a running bar while
// the work goes on, and an "Ok" button the run enables when it is finished. One instance for the
// whole run; shown without blocking; closing it only hides it.
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc {

class TFUpdateProgress : public QDialog {
    Q_OBJECT
public:
    static TFUpdateProgress* Instance();
    static TFUpdateProgress* Existing();
    static void DestroyInstance();

    explicit TFUpdateProgress(QWidget* parent = nullptr);
    ~TFUpdateProgress() override;

    void Clear();
    void Log(const QString& msg);   // a plain line
    void Group(const QString& msg); // a heading line (bold)
    void Error(const QString& msg); // an error line (bold red)
    void StartAnimate();
    void StopAnimate();
    bool IsAnimating() const;
    void EnableNextButton();
    void DisableNextButton();

    QString LogText() const;
    QTextEdit* eLog() const { return m_log; }
    QPushButton* bOk() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void append(const QString& msg, bool bold, const QColor* color);

    QTextEdit* m_log;
    QProgressBar* m_progress;
    QPushButton* m_ok;
    int m_lines = 0;
};

} // namespace vc
