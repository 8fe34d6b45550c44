#pragma once
// The base of a test class whose program files (settings, log) go to a work folder of its own.

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

namespace vc::test {

class WorkFolderTest : public QObject {
protected:
    QTemporaryDir m_home;

    // For initTestCase: VELLUMCARE_HOME set to m_home; false when the folder could not be made.
    bool useWorkFolder() {
        if (!m_home.isValid())
            return false;
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        return true;
    }
};

} // namespace vc::test
