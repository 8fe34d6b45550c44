#pragma once
#include "core/keys/Keys.h"

#include <cstddef>
#include <typeinfo>

namespace vc {

// An optional reference to a key record of any kind, for operations that every business object
// offers with its own key type (loading by key). It is made from a key or a key pointer and read
// back with as<K>(), which gives nullptr when no key is given or the key is of another kind.
// It refers to the caller's key and must not outlive it.
class KeyRef {
public:
    KeyRef() = default;
    KeyRef(std::nullptr_t) {}
    template <RecordKey K>
    KeyRef(const K& key) : m_key(&key), m_type(&typeid(K)) {}
    template <RecordKey K>
    KeyRef(const K* key) : m_key(key), m_type(key ? &typeid(K) : nullptr) {}

    bool isNull() const { return m_key == nullptr; }
    explicit operator bool() const { return m_key != nullptr; }

    template <RecordKey K>
    const K* as() const {
        return m_type && *m_type == typeid(K) ? static_cast<const K*>(m_key) : nullptr;
    }

private:
    const void* m_key = nullptr;
    const std::type_info* m_type = nullptr;
};

} // namespace vc
