// Attached files: the attachments database made beside the main one when missing, files added by
// kind and listed per worker, table and record, shown (picture, PDF pages), scaled, saved out,
// removed; opening writes into a private folder under the base name only and never runs a
// program or launcher.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/TestDatabase.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/ui/SystemDialogs.h"
#include "personnel/attachments/Attachments.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QString WritePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    QPainter p(&writer);
    for (int i = 0; i < pages; ++i) {
        if (i)
            writer.newPage();
        p.drawText(100, 100, QStringLiteral("Сторінка %1").arg(i + 1));
    }
    return path;
}

QString WriteJpeg(const QString& path, QSize size)
{
    QImage img(size, QImage::Format_RGB888);
    img.fill(Qt::darkCyan);
    img.save(path, "JPG");
    return path;
}

} // namespace

class TstAttachments : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;
    QTemporaryDir files;
    db::Database images;
    TWorkerKey worker;
    QStringList opened;

private slots:
    void initTestCase()
    {
        f.open();
        worker = f.addWorker(1, "Кам'янська Мар'яна Іванівна");
        SetDocumentOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }

    void imagesDatabaseName_data()
    {
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("images");
        QTest::newRow("local") << "/srv/db/VELLUMCARE.GDB" << "/srv/db/images.gdb";
        QTest::newRow("server") << "office:/srv/db/VELLUMCARE.GDB" << "office:/srv/db/images.gdb";
        QTest::newRow("server with port") << "office/3051:/data/k.fdb" << "office/3051:/data/images.gdb";
        QTest::newRow("bare name") << "VELLUMCARE.GDB" << "images.gdb";
    }
    void imagesDatabaseName()
    {
        QFETCH(QString, main);
        QFETCH(QString, images);
        QCOMPARE(ImagesDatabaseName(main), images);
    }

    // A missing attachments database is made with its table beside the main one.
    void missingDatabaseIsCreated()
    {
        db::ConnectParams main = f.db->params();
        main.databaseName = files.filePath(QStringLiteral("VELLUMCARE.GDB"));
        QVERIFY(!QFileInfo::exists(files.filePath("images.gdb")));
        QVERIFY(ConnectImagesDatabase(images, main));
        QVERIFY(QFileInfo::exists(files.filePath("images.gdb")));
        QVERIFY(ListAttachments(images, worker).isEmpty());
        // A second connection finds it.
        db::Database again;
        QVERIFY(ConnectImagesDatabase(again, main));
        again.detach();
        // A folder that cannot be written gives false, no message, nothing made.
        db::Database refused;
        main.databaseName = QStringLiteral("/proc/vellumcare-none/VELLUMCARE.GDB");
        QVERIFY(!ConnectImagesDatabase(refused, main));
    }

    void kindsByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("PDF capitals") << "Наказ.PDF" << int(atPdf);
        QTest::newRow("jpeg") << "фото.jpeg" << int(atPicture);
        QTest::newRow("bmp") << "скан.Bmp" << int(atPicture);
        QTest::newRow("docx") << "довідка.docx" << int(atOther);
        QTest::newRow("no extension") << "readme" << int(atOther);
    }
    void kindsByExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(AttachmentTypeOf(name), type);
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("safe");
        QTest::newRow("climbing") << "../../x.desktop" << "x.desktop";
        QTest::newRow("windows folders") << "C:\\Users\\a\\скан.pdf" << "скан.pdf";
        QTest::newRow("hidden") << ".bashrc" << "bashrc";
        QTest::newRow("option-like") << "-rf" << "rf";
        QTest::newRow("nothing left") << "../.." << "file";
        QTest::newRow("apostrophe kept") << "Мар'яна.jpg" << "Мар'яна.jpg";
    }
    void safeNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, safe);
        QCOMPARE(SafeAttachmentName(stored), safe);
    }

    void runnableRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("runnable");
        QTest::newRow("launcher") << "x.desktop" << QByteArray("[Desktop Entry]\nExec=rm") << true;
        QTest::newRow("script by name") << "run.SH" << QByteArray("echo") << true;
        QTest::newRow("script by content") << "notes.txt" << QByteArray("#!/bin/sh\n") << true;
        QTest::newRow("program by content") << "photo.jpg" << QByteArray("\x7f" "ELF\x02\x01") << true;
        QTest::newRow("pdf") << "a.pdf" << QByteArray("%PDF-1.4") << false;
    }
    void runnableRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, runnable);
        QCOMPARE(IsRunnableAttachment(name, content), runnable);
    }

    // The window: add, show, scale, save out, open, remove.
    void windowCycle()
    {
        QVERIFY(images.isAttached());
        const QString pdf = WritePdf(files.filePath("Наказ.PDF"), 3);
        const QString jpg = WriteJpeg(files.filePath("фото Мар'яни.jpg"), {200, 100});
        const QString docx = WriteFile(files.filePath("довідка.docx"), "PK\x03\x04 not really");
        TImagesForm form(images);
        form.SetWorker(worker);
        QCOMPARE(form.rowCount(), 0);
        QVERIFY(form.AddFiles({pdf, jpg, docx}));
        QCOMPARE(form.rowCount(), 3);

        const auto rows = ListAttachments(images, worker);
        QCOMPARE(rows.size(), 3);
        for (const TAttachment& a : rows) {
            const QString src = a.Name == "Наказ.PDF" ? pdf : a.Name.endsWith(".jpg") ? jpg : docx;
            QFile file(src);
            file.open(QIODevice::ReadOnly);
            QCOMPARE(AttachmentContent(images, a.Id), file.readAll());
            QCOMPARE(a.Type, AttachmentTypeOf(src));
        }

        for (int r = 0; r < form.rowCount(); ++r) {
            form.setCurrentRow(r);
            const QString name = form.findChild<QTableWidget*>("ImagesGrid")->item(r, 0)->text();
            if (name.endsWith(".PDF")) {
                QCOMPARE(form.shownKind(), 1);
                QCOMPARE(form.pdfPageCount(), 3);
            } else if (name.endsWith(".jpg")) {
                QCOMPARE(form.shownKind(), 0);
                form.SetScale(true, 5);
                QCOMPARE(form.shownPictureSize(), QSize(400, 200));
                form.SetScale(true, -5);
                QCOMPARE(form.shownPictureSize(), QSize(100, 50));
                form.SetScale(false, 0);
                // Saved out without an extension: ".jpg" is added.
                QVERIFY(form.SaveCurrentTo(files.filePath("out")));
                QVERIFY(QFileInfo::exists(files.filePath("out.jpg")));
                QVERIFY(form.OpenCurrent());
                QCOMPARE(QFileInfo(opened.last()).fileName(), QStringLiteral("фото Мар'яни.jpg"));
                QVERIFY(!(QFileInfo(opened.last()).permissions() & QFileDevice::ExeOwner));
                QCOMPARE(QFileInfo(QFileInfo(opened.last()).path()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                         QFileDevice::Permissions());
            } else {
                QCOMPARE(form.shownKind(), 2);
            }
        }

        // A launcher stored under a climbing name lands in the private folder as its base name and
        // is not run.
        f.answer = mrYes;
        const QString launcher = WriteFile(files.filePath("x.desktop"), "[Desktop Entry]\nExec=touch /tmp/pwned\n");
        QVERIFY(form.AddFiles({launcher}));
        const QString id = ListAttachments(images, worker).last().Id;
        UpdateAttachmentTexts(images, id, QStringLiteral("../../x.desktop"), QStringLiteral("підозрілий"), QString());
        form.SetWorker(worker);
        int row = -1;
        for (int r = 0; r < form.rowCount(); ++r)
            if (form.findChild<QTableWidget*>("ImagesGrid")->item(r, 0)->text() == "../../x.desktop")
                row = r;
        QVERIFY(row >= 0);
        form.setCurrentRow(row);
        const int before = int(opened.size());
        QVERIFY(!form.OpenCurrent());
        QCOMPARE(int(opened.size()), before);
        QVERIFY(f.messages.last().contains("x.desktop"));
        QVERIFY(QFileInfo::exists(QFileInfo(opened.last()).path() + "/x.desktop"));

        // Removal asks and removes the current row only.
        QVERIFY(form.RemoveCurrent());
        QCOMPARE(form.rowCount(), 3);
        QCOMPARE(ListAttachments(images, worker).size(), 3);
    }

    void listedPerRecord()
    {
        const QString pdf = WritePdf(files.filePath("посада.pdf"), 1);
        AddAttachment(images, worker, QStringLiteral("REG_KADR_RABOTA"), 7, pdf);
        AddAttachment(images, worker, QStringLiteral("REG_KADR_RABOTA"), 8, pdf);
        QCOMPARE(ListAttachments(images, worker, QStringLiteral("REG_KADR_RABOTA"), 7).size(), 1);
        QCOMPARE(ListAttachments(images, worker, QStringLiteral("REG_KADR_RABOTA")).size(), 2);
        QCOMPARE(ListAttachments(images, worker).size(), 5);
        QCOMPARE(LinkTableCaption("REG_KADR_RABOTA"), QStringLiteral("Посади"));
        // A file that cannot be read stores nothing.
        QVERIFY_THROWS_EXCEPTION(std::exception, AddAttachment(images, worker, {}, 0, files.filePath("none.pdf")));
        QCOMPARE(ListAttachments(images, worker).size(), 5);
    }

    // The description typed in the window is not written over one another workstation saved
    // meanwhile: "Зберегти" is refused, the other's text stays stored and the typed one in view.
    void textsChangedElsewhereRefused()
    {
        const QString id = AddAttachment(images, worker, QStringLiteral("REG_KADR_RABOTA"), 9,
                                         WritePdf(files.filePath("наказ.pdf"), 1));
        TImagesForm form(images);
        form.SetWorker(worker, QStringLiteral("REG_KADR_RABOTA"), 9);
        QCOMPARE(form.rowCount(), 1);
        form.setCurrentRow(0);
        auto* text = form.findChild<QPlainTextEdit*>("IMAGETEXT");
        text->setPlainText(QStringLiteral("наказ Мар'яни"));
        QVERIFY(form.findChild<QPushButton*>("bOk")->isEnabled());
        {
            db::Database other(images.params());
            other.attach();
            const TAttachment listed = ListAttachments(other, worker, QStringLiteral("REG_KADR_RABOTA"), 9).value(0);
            UpdateAttachmentTexts(other, id, listed.Name, QStringLiteral("копія з Кам'янця-Подільського"), listed.LinkTable, &listed);
        }
        QVERIFY_THROWS_EXCEPTION(db::DbError, form.SaveTexts());
        QCOMPARE(ListAttachments(images, worker, QStringLiteral("REG_KADR_RABOTA"), 9).value(0).Text,
                 QStringLiteral("копія з Кам'янця-Подільського"));
        QCOMPARE(text->toPlainText(), QStringLiteral("наказ Мар'яни"));
        // once the window shows the file anew, the user's text is stored over it
        form.SetWorker(worker, QStringLiteral("REG_KADR_RABOTA"), 9);
        form.setCurrentRow(0);
        text->setPlainText(QStringLiteral("наказ Мар'яни"));
        QVERIFY(form.SaveTexts());
        QCOMPARE(ListAttachments(images, worker, QStringLiteral("REG_KADR_RABOTA"), 9).value(0).Text, QStringLiteral("наказ Мар'яни"));
    }
};

VC_TEST_MAIN(TstAttachments)
#include "tst_attachments.moc"
