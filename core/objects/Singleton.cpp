#include "core/objects/Singleton.h"

#include <cxxabi.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace vc {

namespace {

// The live singletons by their exact class. Destroyed with the program: what is still listed
// then is destroyed too.
struct Registry {
    std::map<std::type_index, TSingleton*> live;
    bool closing = false;
    ~Registry() {
        closing = true;
        std::vector<TSingleton*> left;
        for (auto& [type, instance] : live)
            left.push_back(instance);
        live.clear();
        for (TSingleton* instance : left)
            delete instance;
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

TSingleton::~TSingleton() {
    Registry& r = registry();
    if (r.closing)
        return;
    for (auto it = r.live.begin(); it != r.live.end(); ++it) {
        if (it->second == this) {
            r.live.erase(it);
            break;
        }
    }
}

TSingleton* TSingleton::find(const std::type_info& type) {
    Registry& r = registry();
    const auto it = r.live.find(std::type_index(type));
    return it == r.live.end() ? nullptr : it->second;
}

void TSingleton::enlist(const std::type_info& type, TSingleton* instance) {
    registry().live[std::type_index(type)] = instance;
}

QString singletonClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    QString name = status == 0 && demangled ? QString::fromLatin1(demangled.get()) : QString::fromLatin1(type.name());
    // the last component of a qualified name, without template arguments
    const qsizetype angle = name.indexOf(u'<');
    const QString head = angle < 0 ? name : name.left(angle);
    const qsizetype colons = head.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

SingletonAccessError::SingletonAccessError(const QString& className)
    : std::logic_error(QStringLiteral("Доступ до класу %1 можливий лише через GetInstance").arg(className).toStdString()),
      m_text(QStringLiteral("Доступ до класу %1 можливий лише через GetInstance").arg(className)) {}

} // namespace vc
