#pragma once
// A wait window for the tests: it keeps whether it shows and the tag it was given, and lets the
// rest pass; a test overrides what it watches (the gauges, the captions, the cancel button).
#include "core/rules/WaitWindow.h"

#include <QString>

namespace vc::test {

class TestWaitWindow : public IWaitWindow {
public:
    bool showing = false;
    int shownTag = 0;

    bool isShowing() const override { return showing; }
    int tag() const override { return shownTag; }
    void setTag(int t) override { shownTag = t; }
    void setProgressCount(int) override {}
    void setProgressParams(int, int, int) override {}
    void setProgress(int, int) override {}
    void incProgress(int, int) override {}
    void setCaption(const QString&) override {}
    void show() override { showing = true; }
    void close() override { showing = false; }
    bool isCancel() const override { return false; }
};

// A test wait window that counts how often it was shown and closed.
struct CountingWaitWindow : TestWaitWindow {
    int shows = 0, closes = 0;
    void show() override {
        showing = true;
        ++shows;
    }
    void close() override {
        showing = false;
        ++closes;
    }
};

} // namespace vc::test
