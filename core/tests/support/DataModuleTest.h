#pragma once
// The base of a test class that runs the data module on a fresh copy of the schema database in a
// work folder of its own, the message boxes the program shows recorded (and answered "OK").

#include "core/hooks/MessageDialog.h"
#include "core/tests/support/SchemaCopyTest.h"

#include <QStringList>

namespace vc::test {

class DataModuleTest : public SchemaCopyTest {
protected:
    QStringList m_messages; // the texts of the message boxes shown, in order

    // For initTestCase: the work folder set, the message boxes recorded, the copy attached; false
    // when the work folder could not be made.
    bool attachDataModule() {
        if (!useWorkFolder())
            return false;
        SetMessageHandler([this](const MessageRequest& r) {
            m_messages << r.text;
            return mrOk;
        });
        AttachSchemaCopy(m_schema, m_data);
        return true;
    }

    // A fixture statement run as it stands and committed.
    void exec(const QString& sql) { ExecuteImmediateCommitted(m_data->pFIBDatabase(), sql); }
};

} // namespace vc::test
