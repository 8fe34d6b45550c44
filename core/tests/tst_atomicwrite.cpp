// Settings files on a disk that refuses the write: the old file stays byte for byte, the write
// reports failure, the user is told once, and no half-written file is left behind.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/FileBytes.h"
#include "core/files/AtomicWrite.h"
#include "core/files/IniFile.h"
#include "core/hooks/MessageDialog.h"
#include "core/tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using vc::test::FileSizeLimit;

class TstAtomicWrite : public QObject {
    Q_OBJECT
    QStringList m_shown;

private slots:
    void init() {
        m_shown.clear();
        SetMessageHandler([this](const MessageRequest& r) {
            m_shown << r.text;
            return mrOk;
        });
    }
    void cleanup() { SetMessageHandler({}); }

    // KeyReg.ini and VellumCare.ini: each refused write keeps the old file, says why and which
    // file, and the user hears of a file once until it can be written again.
    void refusedWriteKeepsOldFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString keyReg = dir.filePath(QStringLiteral("KeyReg.ini"));
        const QString layouts = dir.filePath(QStringLiteral("VellumCare.ini"));
        IniFile k(keyReg), l(layouts);
        QVERIFY(k.writeString(QStringLiteral("Connect_par"), QStringLiteral("database_name"),
                              QStringLiteral("/дані/Кам'янець/VELLUMCARE.GDB")));
        QVERIFY(l.writeString(QStringLiteral("TFormReg_Kadr"), QStringLiteral("Width"), QStringLiteral("1024")));
        const QByteArray oldKeyReg = test::FileBytes(keyReg), oldLayouts = test::FileBytes(layouts);
        QVERIFY(!oldKeyReg.isEmpty());
        const QString big(8192, QChar(u'x'));
        {
            FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            QVERIFY(!k.writeString(QStringLiteral("Connect_par"), QStringLiteral("big"), big));
            QVERIFY(!l.writeString(QStringLiteral("TFormReg_Kadr"), QStringLiteral("big"), big));
            QVERIFY(!k.writeString(QStringLiteral("Connect_par"), QStringLiteral("big2"), big)); // told already
        }
        QCOMPARE(test::FileBytes(keyReg), oldKeyReg);
        QCOMPARE(test::FileBytes(layouts), oldLayouts);
        QVERIFY2(k.errorString().contains(QStringLiteral("KeyReg.ini")), qPrintable(k.errorString()));
        QVERIFY2(k.errorString().contains(QStringLiteral("перевищує")), qPrintable(k.errorString()));
        // The objects show what is on disk, not the change that was not saved.
        QCOMPARE(k.readString(QStringLiteral("Connect_par"), QStringLiteral("database_name")),
                 QStringLiteral("/дані/Кам'янець/VELLUMCARE.GDB"));
        QVERIFY(!k.valueExists(QStringLiteral("Connect_par"), QStringLiteral("big")));
        QCOMPARE(m_shown.size(), 2);
        QVERIFY(m_shown[0].contains(QStringLiteral("KeyReg.ini")));
        QVERIFY(m_shown[1].contains(QStringLiteral("VellumCare.ini")));
        // Nothing half-written lies beside them.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // Space again: the write goes through, and a later failure is told again.
        QVERIFY(k.writeString(QStringLiteral("Connect_par"), QStringLiteral("big"), big));
        {
            FileSizeLimit limit(4096);
            QVERIFY(!k.writeString(QStringLiteral("Connect_par"), QStringLiteral("big3"), big));
        }
        QCOMPARE(m_shown.size(), 3);
    }

    // The file keeps its permissions; a missing folder's failure names the file.
    void permissionsAndFailures() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user.ini"));
        QVERIFY(WriteFileAtomically(path, "A:\r\n"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(WriteFileAtomically(path, "B:\r\n"));
        QCOMPARE(test::FileBytes(path), QByteArray("B:\r\n"));
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOwner),
                 QFile::Permissions(QFile::WriteOwner));
        QString error;
        QVERIFY(!WriteFileAtomically(dir.filePath(QStringLiteral("немає/user.ini")), "x", &error));
        QVERIFY2(error.contains(QStringLiteral("user.ini")), qPrintable(error));
    }
};

VC_TEST_GUILESS_MAIN(TstAtomicWrite)
#include "tst_atomicwrite.moc"
