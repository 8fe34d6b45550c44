#include "shell/framework/ShellHooks.h"

#include "core/rules/RulesHooks.h"
#include "core/rules/WaitWindow.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/RecordSelect.h"
#include "shell/widgets/UpdateProgress.h"
#include "shell/widgets/WaitForm.h"

#include <QApplication>
#include <QWidget>

namespace vc {

namespace {

// The core's view of the wait window.
class WaitWindowAdapter : public IWaitWindow {
public:
    bool isShowing() const override { return TWaitForm::Existing() && TWaitForm::Existing()->isVisible(); }
    int tag() const override { return TWaitForm::Instance()->Tag(); }
    void setTag(int tag) override { TWaitForm::Instance()->SetTag(tag); }
    void setProgressCount(int count) override { TWaitForm::Instance()->SetProgressCount(count); }
    void setProgressParams(int index, int min, int max) override {
        TWaitForm::Instance()->SetProgressParams(index, min, max);
    }
    void setProgress(int index, int value) override { TWaitForm::Instance()->SetProgress(index, value); }
    void incProgress(int index, int value) override { TWaitForm::Instance()->IncProgress(index, value); }
    void setCaption(const QString& caption) override { TWaitForm::Instance()->SetCaption(caption); }
    void show() override { TWaitForm::Instance()->Show(); }
    void close() override {
        if (TWaitForm::Existing())
            TWaitForm::Existing()->Close();
    }
    bool isCancel() const override { return TWaitForm::Existing() && TWaitForm::Existing()->isCancel(); }
};

WaitWindowAdapter& adapter() {
    static WaitWindowAdapter a;
    return a;
}

// The core's view of the update-progress window.
class UpdateProgressAdapter : public IUpdateProgress {
public:
    bool isShowing() const override { return TFUpdateProgress::Existing() && TFUpdateProgress::Existing()->isVisible(); }
    void show() override { TFUpdateProgress::Instance()->show(); }
    void clear() override {
        if (TFUpdateProgress::Existing())
            TFUpdateProgress::Existing()->Clear();
    }
    void log(const QString& line) override { TFUpdateProgress::Instance()->Log(line); }
    void group(const QString& line) override { TFUpdateProgress::Instance()->Group(line); }
    void error(const QString& line) override { TFUpdateProgress::Instance()->Error(line); }
    void startAnimate() override { TFUpdateProgress::Instance()->StartAnimate(); }
    void stopAnimate() override {
        if (TFUpdateProgress::Existing())
            TFUpdateProgress::Existing()->StopAnimate();
    }
    void enableNextButton() override {
        if (TFUpdateProgress::Existing())
            TFUpdateProgress::Existing()->EnableNextButton();
    }
    void disableNextButton() override { TFUpdateProgress::Instance()->DisableNextButton(); }
};

UpdateProgressAdapter& progressAdapter() {
    static UpdateProgressAdapter a;
    return a;
}

// A window by the name the core gives: the window's name, or its name without the class letter
// "T" ("FORMDIC_GITLOED" names the window TFormDic_GitloEd), compared upper-cased.
QWidget* windowNamed(const QString& upperName) {
    if (upperName.isEmpty())
        return nullptr;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (!w->isVisible())
            continue;
        const QString n = w->objectName().toUpper();
        if (n == upperName || (n.startsWith(u'T') && n.mid(1) == upperName))
            return w;
    }
    return nullptr;
}

} // namespace

void InstallShellHooks() {
    SetWaitWindow(&adapter());
    SetUpdateProgressShowingQuery([] { return TFUpdateProgress::Existing() && TFUpdateProgress::Existing()->isVisible(); });
    SetUpdateProgress(&progressAdapter());
    RulesHooks& hooks = rulesHooks();
    hooks.reportError = [](const std::exception& error, const QString& senderName) {
        MyExcept(windowNamed(senderName.toUpper()), &error);
    };
    hooks.isWindowOpen = [](const QString& upperName) { return windowNamed(upperName) != nullptr; };
    if (!DSPKeyValueList())
        CreateDSPKeyValueList();
}

void RemoveShellHooks() {
    if (WaitWindow() == &adapter())
        SetWaitWindow(nullptr);
    SetUpdateProgressShowingQuery(nullptr);
    if (UpdateProgress() == &progressAdapter())
        SetUpdateProgress(nullptr);
    RulesHooks& hooks = rulesHooks();
    hooks.reportError = nullptr;
    hooks.isWindowOpen = nullptr;
    FreeDSPKeyValueList();
}

} // namespace vc
