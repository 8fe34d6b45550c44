#pragma once
// The hint of cut texts: while it is active, the full text of a list item, combo box or edit under
// the mouse is shown in a hint when it does not fit its place (or always, with AlwaysShowHint).
// One per program.
#include <QObject>
#include <QPoint>
#include <QString>
#include <stdexcept>

class QWidget;

namespace vc {

class EComboBoxPatchException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TComboBoxPatch : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(bool AlwaysShowHint READ AlwaysShowHint WRITE SetAlwaysShowHint)
public:
    // Raises EComboBoxPatchException ("Only one TComboBoxPatch can exist per application.") when
    // one exists. Active after creation.
    explicit TComboBoxPatch(QObject* owner = nullptr);
    ~TComboBoxPatch() override;
    static TComboBoxPatch* Instance();

    bool Active() const { return m_active; }
    void SetActive(bool on);
    bool AlwaysShowHint() const { return m_always; }
    void SetAlwaysShowHint(bool on) { m_always = on; }

    // The text the hint would show for the widget under `pos` (in its coordinates): the item's,
    // the combo box's or the edit's text when it does not fit (an edit: more than 10 pixels
    // wider than its text area), or always with AlwaysShowHint; empty when no hint is due.
    QString HintFor(QWidget* widget, const QPoint& pos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool m_active = false;
    bool m_always = false;
};

} // namespace vc
