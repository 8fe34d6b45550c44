// A stand-in for the database-encryption kit's activator library, for the tests of the program's
// activator client. It implements the nine operations of the kit's interface over a small
// simulated database state, records every call, and lets the test decide each operation's
// result through a few extra exported functions (vcTestActivator*), which the real kit does not
// have.
#include "core/connection/ICiFbEncActivator.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#define VC_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Controls {
    std::map<std::string, int> results; // operation name -> result it returns
    std::string errorText = "test kit error";
    int pollsInProcess = 1;   // GetState calls that report "in process" after Encrypt/Decrypt
    unsigned pagesCount = 100;
    bool encrypted = false;
    bool factoryGivesNothing = false;
    bool errorFillsBuffer = false; // GetFBStat writes the whole buffer without a zero byte
};

Controls g_controls;
std::string g_log;
int g_live = 0;
int g_created = 0;

void log(const std::string &line) {
    g_log += line;
    g_log += '\n';
}

int resultOf(const char *operation) {
    auto it = g_controls.results.find(operation);
    return it == g_controls.results.end() ? 0 : it->second;
}

std::string hex(const void *data, uint32_t size) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    const auto *p = static_cast<const unsigned char *>(data);
    for (uint32_t i = 0; i < size; ++i) {
        out += digits[p[i] >> 4];
        out += digits[p[i] & 15];
    }
    return out;
}

struct TestActivator {
    ICiFbEncActivator base;
    bool keySet = false;
    bool accessSet = false;
    bool activated = false;
    int remainingPolls = 0;
    bool targetEncrypted = false;
};

TestActivator *self(ICiFbEncActivator *a) { return reinterpret_cast<TestActivator *>(a); }

int32_t writeText(const std::string &text, char *pBuf, uint32_t *nBuf) {
    if (!pBuf || !nBuf || *nBuf == 0)
        return 1;
    if (g_controls.errorFillsBuffer) {
        std::memset(pBuf, 'E', *nBuf);
        return 0;
    }
    const size_t n = std::min<size_t>(text.size(), *nBuf - 1);
    std::memcpy(pBuf, text.data(), n);
    pBuf[n] = 0;
    *nBuf = uint32_t(n);
    return 0;
}

int32_t SetKey(ICiFbEncActivator *a, const void *pKey, uint32_t nKeyLen) {
    log("SetKey " + std::to_string(nKeyLen) + " " + hex(pKey, nKeyLen));
    const int rc = resultOf("SetKey");
    if (rc == 0)
        self(a)->keySet = true;
    return rc;
}

int32_t SetDBAccess(ICiFbEncActivator *a, const char *alias, const char *login, const char *pass) {
    log(std::string("SetDBAccess ") + (alias ? alias : "") + "|" + (login ? login : "") + "|" +
        (pass ? pass : ""));
    const int rc = resultOf("SetDBAccess");
    if (rc == 0)
        self(a)->accessSet = true;
    return rc;
}

int32_t Activate(ICiFbEncActivator *a) {
    log("Activate");
    TestActivator *t = self(a);
    if (!t->keySet || !t->accessSet) {
        g_controls.errorText = "activation without key or access";
        return 17;
    }
    const int rc = resultOf("Activate");
    if (rc == 0)
        t->activated = true;
    return rc;
}

int32_t startProcess(ICiFbEncActivator *a, const char *name, bool encrypt) {
    log(name);
    TestActivator *t = self(a);
    if (!t->activated) {
        g_controls.errorText = "not activated";
        return 18;
    }
    const int rc = resultOf(name);
    if (rc == 0) {
        t->remainingPolls = g_controls.pollsInProcess;
        t->targetEncrypted = encrypt;
        if (t->remainingPolls == 0)
            g_controls.encrypted = encrypt;
    }
    return rc;
}

int32_t Encrypt(ICiFbEncActivator *a) { return startProcess(a, "Encrypt", true); }
int32_t Decrypt(ICiFbEncActivator *a) { return startProcess(a, "Decrypt", false); }

int32_t GetState(ICiFbEncActivator *a, DBEncInf *inf) {
    log("GetState");
    const int rc = resultOf("GetState");
    if (rc != 0 || !inf)
        return rc;
    TestActivator *t = self(a);
    inf->PageSize = 8192;
    inf->PagesCount = g_controls.pagesCount;
    if (t->remainingPolls > 0) {
        --t->remainingPolls;
        inf->inProcess = 1;
        inf->ProcessedPage = g_controls.pagesCount / 2;
        inf->isEncrypted = g_controls.encrypted ? 1 : 0;
        if (t->remainingPolls == 0)
            g_controls.encrypted = t->targetEncrypted; // the work ends with this tick
    } else {
        inf->inProcess = 0;
        inf->ProcessedPage = g_controls.pagesCount;
        inf->isEncrypted = g_controls.encrypted ? 1 : 0;
    }
    return 0;
}

int32_t GetStateSVC(ICiFbEncActivator *, char *pBuf, uint32_t *nBuf) {
    log("GetStateSVC");
    return writeText("", pBuf, nBuf);
}

int32_t GetFBStat(ICiFbEncActivator *, char *pBuf, uint32_t *nBuf) {
    log("GetFBStat " + std::to_string(nBuf ? *nBuf : 0));
    return writeText(g_controls.errorText, pBuf, nBuf);
}

void Destroy(ICiFbEncActivator *a) {
    log("Destroy");
    --g_live;
    delete self(a);
}

const ICiFbEncActivatorVtbl kVtbl = {SetKey,   SetDBAccess, Activate,  Encrypt, Decrypt,
                                     GetState, GetStateSVC, GetFBStat, Destroy};

} // namespace

VC_EXPORT int32_t createCiFBEncActivator(ICiFbEncActivator **activator) {
    log("create");
    if (!activator)
        return 1;
    if (g_controls.factoryGivesNothing) {
        *activator = nullptr;
        return 1;
    }
    auto *t = new TestActivator;
    t->base.vtbl = &kVtbl;
    ++g_live;
    ++g_created;
    *activator = &t->base;
    return 0;
}

// ---- test controls

// Forgets the calls and restores every control to its default.
VC_EXPORT void vcTestActivatorReset() {
    g_controls = Controls{};
    g_log.clear();
    g_created = 0;
}

// name: an operation ("SetKey", "SetDBAccess", "Activate", "Encrypt", "Decrypt", "GetState")
// whose result becomes `value`, or one of "polls", "pages", "encrypted", "factoryGivesNothing",
// "errorFillsBuffer".
VC_EXPORT void vcTestActivatorSet(const char *name, int value) {
    const std::string n = name ? name : "";
    if (n == "polls")
        g_controls.pollsInProcess = value;
    else if (n == "pages")
        g_controls.pagesCount = unsigned(value);
    else if (n == "encrypted")
        g_controls.encrypted = value != 0;
    else if (n == "factoryGivesNothing")
        g_controls.factoryGivesNothing = value != 0;
    else if (n == "errorFillsBuffer")
        g_controls.errorFillsBuffer = value != 0;
    else
        g_controls.results[n] = value;
}

VC_EXPORT void vcTestActivatorSetError(const char *text) { g_controls.errorText = text ? text : ""; }

// The calls so far, one line each; returns the length (the text is cut to the buffer).
VC_EXPORT int vcTestActivatorLog(char *buffer, int size) {
    if (buffer && size > 0) {
        const size_t n = std::min<size_t>(g_log.size(), size_t(size - 1));
        std::memcpy(buffer, g_log.data(), n);
        buffer[n] = 0;
    }
    return int(g_log.size());
}

VC_EXPORT int vcTestActivatorLive() { return g_live; }
VC_EXPORT int vcTestActivatorCreated() { return g_created; }
VC_EXPORT int vcTestActivatorEncrypted() { return g_controls.encrypted ? 1 : 0; }
