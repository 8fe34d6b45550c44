#include "app/NotBuilt.h"

#include "core/hooks/DataModuleHooks.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/PayServices.h"
#include "core/rules/RulesHooks.h"
#include "core/state/RegisterNavigation.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/startup/StartUp.h"

#include <QCoreApplication>
#include <QSet>

#include <typeinfo>
#include <vector>

namespace vc::app {

namespace {

QSet<QString>& declared()
{
    static QSet<QString> names;
    return names;
}

// The hooks served here: each with whether its slot still holds the body set here (a lambda's
// type is its own, so a subsystem's body of the same hook is told apart).
struct Placeholder {
    QString name;
    std::function<bool()> inUse;
};
std::vector<Placeholder>& placeholders()
{
    static std::vector<Placeholder> all;
    return all;
}

template <class Slot, class Body>
void placeholder(const char* name, Slot& slot, Body body)
{
    slot = body;
    const QString n = QString::fromLatin1(name);
    for (Placeholder& p : placeholders())
        if (p.name == n) {
            p.inUse = [&slot] { return bool(slot) && slot.target_type() == typeid(Body); };
            return;
        }
    placeholders().push_back({n, [&slot] { return bool(slot) && slot.target_type() == typeid(Body); }});
}


} // namespace

QString NotBuiltMessage(const QString& what)
{
    return QCoreApplication::translate("vc::app", "Функція \"%1\" ще не входить до цієї версії програми.").arg(what);
}

void DeclareNotBuilt(std::initializer_list<const char*> names)
{
    for (const char* n : names)
        declared().insert(QString::fromLatin1(n));
}

bool IsDeclaredNotBuilt(const QString& name) { return declared().contains(name); }

QStringList PlaceholdersInUse()
{
    QStringList out;
    for (const Placeholder& p : placeholders())
        if (p.inUse())
            out << p.name;
    return out;
}

QStringList ReplacedPlaceholders()
{
    QStringList out;
    for (const Placeholder& p : placeholders())
        if (!p.inUse())
            out << p.name;
    return out;
}

void RegisterNotBuiltSubsystems()
{
    DeclareNotBuiltMenuCommands();
}

} // namespace vc::app
