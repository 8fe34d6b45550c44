#pragma once
// Helpers of the main-window tests: a modal window that runs a scripted step when it is shown and
// closes itself, standing in for the register and dictionary windows of other subsystems.
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace vc::test {

class ScriptedWindow : public QDialog {
public:
    explicit ScriptedWindow(std::function<void()> onShown, QWidget* parent = nullptr)
        : QDialog(parent)
        , m_onShown(std::move(onShown))
    {
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        if (!isModal())
            return; // shown behind a child window: no step of its own
        QTimer::singleShot(0, this, [this] {
            if (m_onShown)
                m_onShown();
            accept();
        });
    }

private:
    std::function<void()> m_onShown;
};

inline std::unique_ptr<QDialog> makeScripted(std::function<void()> onShown)
{
    return std::make_unique<ScriptedWindow>(std::move(onShown));
}

} // namespace vc::test
