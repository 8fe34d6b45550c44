// Photos and attached files reached as a user reaches them: "Операції з фотографіями" of the
// personnel register brings a demo card's large photo to the card's box; the card's attached
// files tab stores a file in the attachments database made beside the demo database.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/attachments/Attachments.h"
#include "personnel/photos/ui/PersonnelPhotoForm.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstPhotosE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
private slots:
    void photoOperationsFromTheRegister()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        QImage big(600, 760, QImage::Format_RGB888);
        big.fill(QColor(10, 120, 200));
        QByteArray jpeg;
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        big.save(&b, "JPG");
        apptest::Exec(d, "update reg_kadr_pd set photo = null, photo_ext = null");
        const int worker = apptest::Scalar(d, "select min(reg_kadr_pd_id) from reg_kadr_pd where dic_stan_zapisi_id <> 9 "
                                     "and nom_ustan = (select min(nom_ustan) from reg_kadr_pd)").toInt();
        apptest::Exec(d, "update reg_kadr_pd set photo = :p, photo_ext = 'jpg' where reg_kadr_pd_id = :w "
                "and nom_ustan = (select min(nom_ustan) from reg_kadr_pd) and dic_oblast_id = (select min(dic_oblast_id) from "
                "reg_kadr_pd where nom_ustan = (select min(nom_ustan) from reg_kadr_pd))",
             {{"p", jpeg}, {"w", worker}});
        QCOMPARE(apptest::Scalar(d, "select count(*) from reg_kadr_pd where photo is not null").toInt(), 1);
        bool ran = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            QAction* photos = reg->findChild<QAction*>(QStringLiteral("AFindPersonnelWithPhoto"));
            QVERIFY(photos);
            QVERIFY(apptest::WithNextWindow([&] { photos->trigger(); }, [&](QWidget* p) {
                auto* form = qobject_cast<TFPersonnelPhoto*>(p);
                QVERIFY(form);
                apptest::Find<QRadioButton>(form, "RBFullEx")->setChecked(true);
                m_program->ClearMessages();
                apptest::Find<QPushButton>(form, "bFind")->click();
                QCOMPARE(m_program->Messages().last().text, QStringLiteral("Карток з фотографіями знайдено: 1"));
                m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
                apptest::Find<QPushButton>(form, "bScale")->click();
                m_program->SetAnswerer({});
                ran = true;
            }));
        }));
        QVERIFY(ran);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
        const QByteArray stored = apptest::Scalar(d, "select photo from reg_kadr_pd where photo is not null").toByteArray();
        QCOMPARE(QImage::fromData(stored).size(), QSize(150, 190));
    }

    void attachmentsDatabaseBesideTheDemo()
    {
        TVellData& data = m_program->Program().DataModule();
        QVERIFY(ConnectImagesDatabase(data.ImagesDatabase(), data.pFIBDatabase().params()));
        QVERIFY(QFile::exists(m_home->path() + "/images.gdb"));
        QTemporaryDir dir;
        QFile f(dir.filePath("довідка Мар'яни.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 test");
        f.close();
        const TWorkerKey worker{{1, 1, 1, 0}, 1};
        AddAttachment(data.ImagesDatabase(), worker, {}, 0, f.fileName());
        QCOMPARE(ListAttachments(data.ImagesDatabase(), worker).size(), 1);
        QCOMPARE(ListAttachments(data.ImagesDatabase(), worker).first().Name, QStringLiteral("довідка Мар'яни.pdf"));
    }
};

VC_TEST_MAIN(TstPhotosE2E)
#include "tst_photos_e2e.moc"
