#pragma once
// The subsystems that are not built yet: their least working bodies, and the hooks and menu
// commands that stay deliberately absent until they are built.
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace vc::app {

// Sets the least working body of every hook a subsystem not built yet would set, and declares
// the menu commands and hooks left absent (their commands stay disabled). Runs before the
// subsystems register themselves, so a built subsystem replaces these.
void RegisterNotBuiltSubsystems();

// The hook or menu command (action name) is declared absent until its subsystem is built.
bool IsDeclaredNotBuilt(const QString& name);

// Declares hooks or menu commands (action names) absent until their subsystem is built.
void DeclareNotBuilt(std::initializer_list<const char*> names);
// The main-menu commands of the subsystems not built yet (NotBuiltMenu.cpp).
void DeclareNotBuiltMenuCommands();

// The hooks still served by a least working body of this file, by name.
QStringList PlaceholdersInUse();
// The hooks given a least working body here that a built subsystem sets after all: the body
// here is dead and must go (the composition check refuses them).
QStringList ReplacedPlaceholders();

// The message of a command whose subsystem is not built yet.
QString NotBuiltMessage(const QString& what);

} // namespace vc::app
