#include "core/tests/support/TestMain.h"
#include "core/files/RunnableFiles.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/SystemRoutines.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/FileSizeLimit.h"
#include "core/ui/SystemDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace vc;

namespace {

// Records the gauge of the wait window.
struct GaugeWindow : IWaitWindow {
    bool showing = false;
    int tagValue = 0, count = 1, max = 0, position = 0, shows = 0;
    QString caption;
    bool isShowing() const override { return showing; }
    int tag() const override { return tagValue; }
    void setTag(int t) override { tagValue = t; }
    void setProgressCount(int c) override { count = c; }
    void setProgressParams(int index, int min, int mx) override {
        if (index == 1) {
            max = mx;
            position = min;
        }
    }
    void setProgress(int index, int value) override {
        if (index == 1)
            position = value;
    }
    void incProgress(int index, int value) override {
        if (index == 1)
            position = qMin(max, position + value);
    }
    void setCaption(const QString& c) override { caption = c; }
    void show() override {
        showing = true;
        ++shows;
    }
    void close() override { showing = false; }
    bool isCancel() const override { return false; }
};

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TstSystem : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    GaugeWindow m_wait;
    QStringList m_messages;
    QList<int> m_answers; // modal results handed back to the next message boxes

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_dir.path()));
        SetWaitWindow(&m_wait);
        SetMessageHandler([this](const MessageRequest& r) {
            m_messages << r.text;
            return m_answers.isEmpty() ? mrOk : m_answers.takeFirst();
        });
    }
    void cleanupTestCase() {
        SetWaitWindow(nullptr);
        SetMessageHandler({});
        SetDocumentOpener({});
    }
    void init() {
        m_wait = GaugeWindow();
        m_messages.clear();
        m_answers.clear();
    }

    // ---- copying

    void copyWithTheGauge_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blocks");
        QTest::newRow("one short block") << 100 << 1;
        QTest::newRow("exact blocks") << 290 * 7 << 7;
        QTest::newRow("large") << 3 * 1024 * 1024 + 17 << (3 * 1024 * 1024 + 17 + 289) / 290;
    }
    void copyWithTheGauge() {
        QFETCH(int, size);
        QFETCH(int, blocks);
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char(i * 31 + 7);
        const QString source = path(QStringLiteral("source.gdb"));
        const QString target = path(QStringLiteral("target.gdb"));
        writeFile(source, data);
        const QDateTime stamp(QDate(2020, 5, 17), QTime(10, 30, 0));
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        QVERIFY(CopyFileWithProgress(source, target));
        QFile copy(target);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), data);
        QCOMPARE(QFileInfo(target).lastModified(), stamp);
        QCOMPARE(m_wait.max, blocks + 10);
        QCOMPARE(m_wait.position, blocks + 10);
        QCOMPARE(m_wait.count, 1);
        QVERIFY(!m_wait.showing);
        QVERIFY(m_wait.caption.isEmpty()); // cleared at the end
        QFile::remove(target);
    }

    // A copy made inside longer work (the archive of a backup) leaves that work's wait window up
    // when it ends; the work closes it.
    void copyInsideLongerWorkLeavesItsWindow() {
        const QString source = path(QStringLiteral("inside.gdb"));
        const QString target = path(QStringLiteral("inside-copy.gdb"));
        writeFile(source, QByteArray(5000, 'x'));
        {
            WaitWindowScope backup(0);
            QVERIFY(CopyFileWithProgress(source, target));
            QVERIFY(m_wait.showing);
            QCOMPARE(m_wait.shows, 1);
        }
        QVERIFY(!m_wait.showing);
        QFile::remove(target);
    }

    void copyingAnEmptyFileFails() {
        const QString source = path(QStringLiteral("empty.gdb"));
        const QString target = path(QStringLiteral("empty-copy.gdb"));
        writeFile(source, QByteArray());
        QVERIFY(!CopyFileWithProgress(source, target));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!m_wait.showing);
        QVERIFY(!CopyFileWithProgress(path(QStringLiteral("missing.gdb")), target));
        QVERIFY(!QFileInfo::exists(target));
        writeFile(source, QByteArray("x"));
        QVERIFY(!CopyFileWithProgress(source, path(QStringLiteral("no/such/folder/copy.gdb"))));
    }

    // The copy over a live file that breaks off (here a full disk halfway) leaves the old file
    // byte for byte, and no partial copy beside it.
    void aBrokenCopyKeepsTheOldTarget() {
        const QString source = path(QStringLiteral("new.gdb"));
        const QString target = path(QStringLiteral("live.gdb"));
        const QByteArray old(64 * 1024, 'o');
        writeFile(source, QByteArray(512 * 1024, 'n'));
        writeFile(target, old);
        bool copied = true;
        {
            vc::test::FileSizeLimit limit(128 * 1024);
            QVERIFY(limit.ok());
            copied = CopyFileWithProgress(source, target);
        }
        QVERIFY(!copied);
        QFile live(target);
        QVERIFY(live.open(QIODevice::ReadOnly));
        QCOMPARE(live.readAll(), old);
        QCOMPARE(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("part")), QStringList());
        // and a whole copy replaces it
        QVERIFY(CopyFileWithProgress(source, target));
        QCOMPARE(QFileInfo(target).size(), qint64(512 * 1024));
    }

    void copyingBesideTheUpdateLogLeavesTheWaitWindowAlone() {
        SetUpdateProgressShowingQuery([] { return true; });
        const QString source = path(QStringLiteral("log-source.gdb"));
        writeFile(source, QByteArray(1000, 'a'));
        QVERIFY(CopyFileWithProgress(source, path(QStringLiteral("log-target.gdb"))));
        QCOMPARE(m_wait.shows, 0);
        QCOMPARE(m_wait.max, 0);
        SetUpdateProgressShowingQuery({});
    }

    // ---- folders and files

    void removeTree() {
        const QString root = path(QStringLiteral("tree"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b/c")));
        writeFile(root + QStringLiteral("/a/b/c/file.txt"), "x");
        writeFile(root + QStringLiteral("/top.txt"), "y");
        writeFile(root + QStringLiteral("/.hidden"), "z");
        const QString outside = path(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        writeFile(outside + QStringLiteral("/keep.txt"), "k");
        QVERIFY(QFile::link(outside, root + QStringLiteral("/a/link")));
        QVERIFY(RemoveDirectoryTree(root));
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt"))); // links are not followed
        QVERIFY(RemoveDirectoryTree(path(QStringLiteral("never-there"))));
    }

    void exclusiveOpen() {
        const QString file = path(QStringLiteral("base.gdb"));
        writeFile(file, "data");
        QVERIFY(CanOpenExclusive(file));
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_SH | LOCK_NB), 0); // as the engine holds an open database
        QVERIFY(!CanOpenExclusive(file));
        ::close(fd);
        QVERIFY(CanOpenExclusive(file));
        QVERIFY(!CanOpenExclusive(path(QStringLiteral("missing.gdb"))));
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        QVERIFY(!CanOpenExclusive(file) || ::geteuid() == 0); // read-only (root may write anyway)
    }

    // ---- dialogs

    void saveFileQuestions() {
        int dialogs = 0;
        QStringList picks;
        auto dialog = [&](QString& chosen) {
            ++dialogs;
            if (picks.isEmpty())
                return false;
            chosen = picks.takeFirst();
            return true;
        };
        // No at the question: no dialog at all
        m_answers = {mrNo};
        QVERIFY(!SelectSaveFile(dialog, QStringLiteral("Зберегти звіт?")));
        QCOMPARE(dialogs, 0);
        QCOMPARE(m_messages, QStringList{QStringLiteral("Зберегти звіт?")});

        // an existing file refused, then a new one
        const QString existing = path(QStringLiteral("звіт.ods"));
        writeFile(existing, "old");
        m_messages.clear();
        m_answers = {mrYes, mrNo};
        picks = {existing, path(QStringLiteral("новий.ods"))};
        QVERIFY(SelectSaveFile(dialog, QStringLiteral("Зберегти звіт?")));
        QCOMPARE(dialogs, 2);
        QCOMPARE(m_messages.value(1), QStringLiteral("Файл \"") + existing + QStringLiteral("\" вже існує. Перезаписати?"));

        // an existing file confirmed
        dialogs = 0;
        m_answers = {mrYes, mrYes};
        picks = {existing};
        QVERIFY(SelectSaveFile(dialog, QStringLiteral("Зберегти звіт?")));
        QCOMPARE(dialogs, 1);

        // cancelled
        m_answers = {mrYes};
        QVERIFY(!SelectSaveFile(dialog, QStringLiteral("Зберегти звіт?")));
    }

    void openDocuments() {
        QStringList opened;
        bool succeed = true;
        SetDocumentOpener([&](const QString& f) {
            opened << f;
            return succeed;
        });
        // each message names the file, as the user can look for it
        const QString missing = path(QStringLiteral("немає.odt"));
        QVERIFY(!OpenDocument(missing));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Файл не знайдено: \"%1\"").arg(QDir::toNativeSeparators(missing))});
        QVERIFY(opened.isEmpty());
        QCOMPARE(m_wait.shows, 0);

        m_messages.clear();
        const QString doc = path(QStringLiteral("Інструкція з встановлення та оновлення.odt"));
        writeFile(doc, "doc");
        QVERIFY(OpenDocument(doc));
        QCOMPARE(opened, QStringList{doc});
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_wait.shows, 1);
        QVERIFY(!m_wait.showing);

        succeed = false;
        QVERIFY(!OpenDocument(doc));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Не вдалося відкрити файл \"%1\"").arg(QDir::toNativeSeparators(doc))});
        // a name without a folder is named with the folder it was looked for in
        m_messages.clear();
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QFileInfo(doc).absolutePath()));
        QVERIFY(!OpenDocument(QFileInfo(doc).fileName()));
        QVERIFY(QDir::setCurrent(here));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Не вдалося відкрити файл \"%1\"").arg(QDir::toNativeSeparators(doc))});
        m_messages.clear();
        QVERIFY(!OpenDocument(QString()));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Файл не знайдено")});
        SetDocumentOpener({});
    }

    // Files handed to the desktop by path: programs and launchers are told by name, by the name a
    // link points to and by their first bytes; documents pass; a missing file is not handed over.
    void runnableFilesOnDisk_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("linkName"); // non-empty: the path asked about is a link of this name
        QTest::addColumn<bool>("runnable");
        QTest::newRow("document") << "Наказ МОЗ №1.odt" << QByteArray("PK\x03\x04") << QString() << false;
        QTest::newRow("empty pdf") << "закон.pdf" << QByteArray() << QString() << false;
        QTest::newRow("launcher") << "закон.desktop" << QByteArray("[Desktop Entry]\nExec=x") << QString() << true;
        QTest::newRow("launcher named as a document") << "закон.pdf" << QByteArray("[Desktop Entry]\nExec=x") << QString() << true;
        QTest::newRow("launcher behind a byte-order mark") << "закон.txt" << QByteArray("\xEF\xBB\xBF[Desktop Entry]") << QString() << true;
        QTest::newRow("script named as text") << "readme.txt" << QByteArray("#!/bin/sh\nrm -rf ~\n") << QString() << true;
        QTest::newRow("program") << "наказ.doc" << QByteArray("\x7f" "ELF\x02\x01") << QString() << true;
        QTest::newRow("windows program") << "Setup.EXE" << QByteArray("MZ") << QString() << true;
        QTest::newRow("link named as a document to a script") << "run.sh" << QByteArray("echo") << "наказ-посилання.odt" << true;
        QTest::newRow("link to a document") << "положення.odt" << QByteArray("PK") << "посилання.odt" << false;
    }
    void runnableFilesOnDisk() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, linkName);
        QFETCH(bool, runnable);
        QDir(m_dir.path()).mkpath(QStringLiteral("runnable"));
        const QString file = path(QStringLiteral("runnable/") + name);
        writeFile(file, content);
        QString asked = file;
        if (!linkName.isEmpty()) {
            asked = path(QStringLiteral("runnable/") + linkName);
            QFile::remove(asked);
            QVERIFY(QFile::link(file, asked));
        }
        QCOMPARE(IsRunnableFileOnDisk(asked), runnable);
        QVERIFY(IsRunnableFileOnDisk(path(QStringLiteral("runnable/немає.pdf"))));
    }

    // ---- small system queries

    void rotatedFont() {
        QFont font(QStringLiteral("Sans"), 12);
        font.setBold(true);
        const TRotatedFont rotated = CreateRotatedFont(font, 90);
        QCOMPARE(rotated.font, font);
        QCOMPARE(rotated.angle, 90);
        // at 90 degrees the text runs upwards: along the line means up the page
        const QTransform t = RotatedTextTransform(QPointF(50, 80), 90);
        const QPointF along = t.map(QPointF(10, 0));
        QVERIFY(qAbs(along.x() - 50) < 1e-9);
        QVERIFY(qAbs(along.y() - 70) < 1e-9);
        const QPointF flat = RotatedTextTransform(QPointF(0, 0), 0).map(QPointF(10, 0));
        QCOMPARE(flat, QPointF(10, 0));
        // drawn upwards: the ink lies above the origin, in a narrow column
        QImage image(60, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            DrawRotatedText(painter, QPointF(40, 190), QStringLiteral("Вертикальний підпис"), rotated);
        }
        int top = image.height(), left = image.width(), right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    top = qMin(top, y);
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        if (right > 0) { // a font may be missing where the tests run
            QVERIFY(top < 150);
            QVERIFY(right - left < 40);
        }
    }

    void keyboardAndPrinters() {
        QVERIFY(!IsShiftDown());
        QVERIFY(!IsCtrlDown());
        IsPrinterInstalled(); // answers without failing, whatever is installed
        QVERIFY(!IsExcelInstalled());
        SetSpreadsheetAvailableQuery([] { return true; });
        QVERIFY(IsExcelInstalled());
        SetSpreadsheetAvailableQuery({});
    }
};

VC_TEST_MAIN(TstSystem)
#include "tst_system.moc"
