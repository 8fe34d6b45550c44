#pragma once
// The help windows: TFHelp, a compact read-only text with the box "Не показувати це вікно
// автоматично наступного разу" tied to the setting isAutoShowHelp; TFormHelp, a large read-only
// text window.
#include "shell/forms/FormBases.h"

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace vc {

class TFHelp : public QDialog {
    Q_OBJECT
public:
    explicit TFHelp(QWidget* parent = nullptr);

    // Shows `msg` modally; the check box is shown only when isShowCbAvto. Closing writes
    // isAutoShowHelp as the opposite of the box.
    static void ShowInstance(const QString& msg, bool isShowCbAvto, QWidget* parent = nullptr);
    // Whether a window that shows help by itself should: the setting isAutoShowHelp.
    static bool AutoShowHelp();

    QTextEdit* eHelp() const { return m_text; }
    QCheckBox* cbAvtoShowHelp() const { return m_box; }
    QPushButton* bCancel() const { return m_cancel; }
    void SetText(const QString& msg, bool showBox);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    QTextEdit* m_text;
    QCheckBox* m_box;
    QPushButton* m_cancel;
};

class TFormHelp : public TFParent {
    Q_OBJECT
public:
    explicit TFormHelp(QWidget* parent = nullptr);

    // Shows the text modally; nothing for an empty text.
    static void ShowText(const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* Memo1() const { return m_memo; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPlainTextEdit* m_memo;
};

} // namespace vc
