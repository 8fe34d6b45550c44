#pragma once
#include "core/objects/SecurityRole.h"

#include <functional>
#include <memory>

namespace vc {

class TDatabaseStruct;     // core/metadata/DatabaseStruct.h
class TDictionaryDataSets; // core/metadata/DictionaryData.h

// What belongs to the running program as a whole rather than to a window: the logged-on user's
// access rights, the shared database-structure reader and the dictionaries that a data import
// compares and recodes. One instance, reached through Instance(). Main thread only.
class TApplicationInstance {
public:
    // The instance, made on the first call.
    static TApplicationInstance& Instance();
    // Destroys the instance (at the end of the program; the next Instance() makes a new one).
    static void FreeInstance();

    // Start-up calls Instance().Init() before anything else; answers true.
    bool Init() { return true; }

    // The current user's role, made empty with the instance.
    ISecurityRole& UserRole() { return *FUserRole; }
    // Made on first read and kept. Both work on the data module's main connection and default
    // transaction, looked up when they read, so they can be made before the log-on.
    TDatabaseStruct& DatabaseStruct();
    TDictionaryDataSets& DictionaryDataSets();
    bool HasDatabaseStruct() const { return FDatabaseStruct != nullptr; }
    bool HasDictionaryDataSets() const { return FDictionaryDataSets != nullptr; }

    // An event slot kept for its users; nothing here assigns or fires it.
    std::function<void()> OnComplete;

    ~TApplicationInstance(); // frees the dictionaries, the structure reader and the role, in that order
    TApplicationInstance(const TApplicationInstance&) = delete;
    TApplicationInstance& operator=(const TApplicationInstance&) = delete;

private:
    TApplicationInstance();

    std::unique_ptr<ISecurityRole> FUserRole;
    std::unique_ptr<TDatabaseStruct> FDatabaseStruct;
    std::unique_ptr<TDictionaryDataSets> FDictionaryDataSets;
};

} // namespace vc
