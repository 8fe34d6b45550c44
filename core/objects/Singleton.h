#pragma once
// Classes that exist at most once in the program.
//
// TSingleton: the base of such classes. TSingleton::GetInstance<T>() gives the live instance of
// exactly class T, or makes one: constructs it, runs its Create() once and registers it. The
// registry owns the instances; destroying one (delete) takes it off the registry, so that the next
// GetInstance makes a new one; instances still listed when the program ends are destroyed then.
// Descendants keep their constructors protected and befriend TSingleton.
//
// TGetInstance<T>: the other pattern, for service classes reached through T::GetInstance() that
// do not derive from TSingleton (the settings store, the connection properties). Any other
// construction of T raises "Доступ до класу T можливий лише через GetInstance".

#include <QString>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace vc {

class TSingleton {
public:
    virtual ~TSingleton();
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

    template <class T>
    static T* GetInstance() {
        static_assert(std::is_base_of_v<TSingleton, T>, "T must derive from TSingleton");
        if (TSingleton* live = find(typeid(T)))
            return static_cast<T*>(live);
        T* made = new T();
        TSingleton* base = made;
        try {
            base->Create();
        } catch (...) {
            delete base;
            throw;
        }
        enlist(typeid(T), base);
        return made;
    }

    // The live instance of exactly class T, or nullptr.
    template <class T>
    static T* Existing() {
        return static_cast<T*>(find(typeid(T)));
    }

protected:
    TSingleton() = default;
    // The constructor that descendants override to initialise their fields; run once per
    // instance by GetInstance.
    virtual void Create() {}

private:
    static TSingleton* find(const std::type_info& type);
    static void enlist(const std::type_info& type, TSingleton* instance);
};

// The class name as the program shows it: "TSettings" for vc::TSettings.
QString singletonClassName(const std::type_info& type);

// Raised when a class reached through GetInstance is constructed directly.
class SingletonAccessError : public std::logic_error {
public:
    explicit SingletonAccessError(const QString& className);
    QString text() const { return m_text; }

private:
    QString m_text;
};

template <class T>
class TGetInstance {
public:
    // The one instance, made on first use.
    static T* GetInstance() {
        static Finalizer finalizer; // destroys the instance when the program ends
        if (!s_instance) {
            s_creating = true;
            try {
                s_instance = new T();
            } catch (...) {
                s_creating = false;
                throw;
            }
            s_creating = false;
        }
        return s_instance;
    }
    static bool HasInstance() { return s_instance != nullptr; }
    // Destroys the instance; the next GetInstance makes a new one.
    static void FreeInstance() { delete s_instance; }

protected:
    TGetInstance() {
        if (!s_creating)
            throw SingletonAccessError(singletonClassName(typeid(T)));
    }
    // Acts only on the one instance: forgets it.
    virtual ~TGetInstance() {
        if (static_cast<TGetInstance*>(s_instance) == this)
            s_instance = nullptr;
    }
    TGetInstance(const TGetInstance&) = delete;
    TGetInstance& operator=(const TGetInstance&) = delete;

private:
    struct Finalizer {
        ~Finalizer() { delete s_instance; }
    };
    static inline T* s_instance = nullptr;
    static inline bool s_creating = false;
};

} // namespace vc
