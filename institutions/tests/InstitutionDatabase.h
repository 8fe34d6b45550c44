#pragma once
// The base of the institution tests that work on a copy of the schema database in a work folder
// of their own, opened through the program's data module. A test class derives from QObject first
// and from this.
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/tests/ShellTestSupport.h"

#include <QTemporaryDir>
#include <memory>

namespace vc::test {

class InstitutionDatabase {
protected:
    QTemporaryDir m_home;
    std::unique_ptr<SchemaDatabase> m_schema;
    std::unique_ptr<TVellData> m_data;
    db::Database* m_db = nullptr;

    // Makes the copy and opens it; with `windowLayouts` the windows keep their layouts in the work
    // folder too. False when the work folder could not be made.
    bool openDatabase(bool windowLayouts = true) {
        if (!m_home.isValid())
            return false;
        if (windowLayouts)
            KeepWindowLayoutsIn(m_home);
        m_db = &AttachSchemaCopy(m_home, m_schema, m_data);
        return true;
    }
};

} // namespace vc::test
