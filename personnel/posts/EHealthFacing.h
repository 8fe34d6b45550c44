#pragma once
// What the personnel windows need of the eHealth exchange: a token for an institution, the
// employee id a registration request ended in, and the deactivation of an employee. The eHealth
// subsystem sets these at start-up (webservices/ui/Register.cpp); until then the built-in bodies
// have no token, so every command tells that the sign-in failed and changes nothing.

#include "core/keys/Keys.h"

#include <QString>
#include <functional>

namespace vc::personnel {

struct TEHealthCallResult {
    bool ok = false;
    QString value; // the employee id (status check)
    QString error; // the service's error, in the user's words
};

struct TEHealthFacing {
    // The access token of the institution, signing in when there is none; empty: no token.
    std::function<QString(const TInstitutionKey& institution)> token = [](const TInstitutionKey&) { return QString(); };
    // The employee id of a registration request.
    std::function<TEHealthCallResult(const QString& token, const QString& requestId)> employeeId =
        [](const QString&, const QString&) { return TEHealthCallResult{}; };
    // Deactivates an employee.
    std::function<TEHealthCallResult(const QString& token, const QString& employeeId)> deactivateEmployee =
        [](const QString&, const QString&) { return TEHealthCallResult{}; };
};

inline TEHealthFacing& eHealthFacing() {
    static TEHealthFacing facing;
    return facing;
}

} // namespace vc::personnel
