#include "core/objects/SecurityRole.h"

namespace vc {

namespace {

// Before the user administration registers its role: a name and no denied items.
class OpenRole : public ISecurityRole {
public:
    QString UserName() const override { return m_name; }
    void SetUserName(const QString& name) override { m_name = name; }
    bool Accessibly(TSecurityRoleAccess, TSecurityAccessAction) const override { return true; }

private:
    QString m_name;
};

SecurityRoleFactory& factory() {
    static SecurityRoleFactory f;
    return f;
}

} // namespace

SecurityRoleFactory SetSecurityRoleFactory(SecurityRoleFactory f) {
    SecurityRoleFactory previous = std::move(factory());
    factory() = std::move(f);
    return previous;
}

std::unique_ptr<ISecurityRole> CreateSecurityRole() {
    if (factory())
        if (auto role = factory()())
            return role;
    return std::make_unique<OpenRole>();
}

} // namespace vc
