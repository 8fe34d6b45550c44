#include "core/objects/ApplicationInstance.h"

#include "core/metadata/DatabaseStruct.h"
#include "core/metadata/DictionaryData.h"

namespace vc {

namespace {

std::unique_ptr<TApplicationInstance>& holder() {
    static std::unique_ptr<TApplicationInstance> instance;
    return instance;
}

} // namespace

TApplicationInstance::TApplicationInstance() : FUserRole(CreateSecurityRole()) {}

TApplicationInstance::~TApplicationInstance() {
    FDictionaryDataSets.reset();
    FDatabaseStruct.reset();
    FUserRole.reset();
}

TApplicationInstance& TApplicationInstance::Instance() {
    auto& h = holder();
    if (!h)
        h.reset(new TApplicationInstance());
    return *h;
}

void TApplicationInstance::FreeInstance() { holder().reset(); }

TDatabaseStruct& TApplicationInstance::DatabaseStruct() {
    if (!FDatabaseStruct)
        FDatabaseStruct = std::make_unique<TDatabaseStruct>();
    return *FDatabaseStruct;
}

TDictionaryDataSets& TApplicationInstance::DictionaryDataSets() {
    if (!FDictionaryDataSets)
        FDictionaryDataSets = std::make_unique<TDictionaryDataSets>(nullptr, &DatabaseStruct());
    return *FDictionaryDataSets;
}

} // namespace vc
