// Photos of many cards at once: which cards each range takes, rescaling to the card's box with
// a broken picture listed and its card untouched, removal, and a run that fails half-way or is
// cancelled leaving every card as it was.
#include "core/tests/support/TestMain.h"
#include "personnel/photos/PhotoOperations.h"
#include "personnel/photos/PhotoScale.h"
#include "personnel/tests/PersonnelFixture.h"
#include "verification/PhotoMarks.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {

QByteArray Picture(QSize size, const char* format)
{
    QImage img(size, QImage::Format_RGB888);
    img.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    QImageWriter(&b, format).write(img);
    return bytes;
}

} // namespace

class TstPhotoOperations : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;
    TInstitutionKey other{3, 1, 2, 2};

    void setPhoto(int worker, const QVariant& photo, const QVariant& ext, int nomUstan = 1)
    {
        f.exec("update reg_kadr_pd set photo = :p, photo_ext = :e where nom_ustan = :n and reg_kadr_pd_id = :w",
               {{"p", photo}, {"e", ext}, {"w", worker}, {"n", nomUstan}});
    }
    QSize storedSize(int worker)
    {
        return QImage::fromData(f.scalar("select photo from reg_kadr_pd where nom_ustan = 1 and reg_kadr_pd_id = :w", {{"w", worker}})
                                    .toByteArray())
            .size();
    }

private slots:
    void initTestCase()
    {
        f.open();
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 2, 'Поліклініка')");
        f.addWorker(1, "Кам'янська Мар'яна Іванівна");
        f.addWorker(2, "Петренко Іван Петрович");
        f.addWorker(3, "Дмитренко Ольга Василівна", 9); // dismissed
        f.addWorker(4, "Без Фото Петро");
        f.exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_stan_zapisi_id) "
               "values (3, 1, 2, 2, 1, 'Іншенко Ганна', 0)");
    }

    void init()
    {
        verification::TPhotoMarks::instance().Clear();
        setPhoto(1, Picture({300, 380}, "jpg"), "jpg");
        setPhoto(2, Picture({600, 400}, "bmp"), "jpg"); // a BMP stored under jpg
        setPhoto(3, Picture({100, 100}, "png"), "png");
        setPhoto(4, QVariant(), QVariant());
        setPhoto(1, Picture({50, 50}, "jpg"), "jpg", 2);
    }

    void rangesFind_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("count");
        QTest::newRow("institution, every card") << int(TPhotoRange::Institution) << 3;
        QTest::newRow("every institution, dismissed left out") << int(TPhotoRange::AllButDismissed) << 3;
        QTest::newRow("every card") << int(TPhotoRange::All) << 4;
    }
    void rangesFind()
    {
        QFETCH(int, range);
        QFETCH(int, count);
        const auto keys = FindPhotos(*f.db, TPhotoRange(range), f.inst);
        QCOMPARE(keys.size(), count);
        QCOMPARE(verification::TPhotoMarks::instance().Count(), count);
        QVERIFY(!verification::TPhotoMarks::instance().HasPhoto({f.inst, 4}));
    }

    void rescaleBringsEveryPhotoToTheBox()
    {
        // A picture that no reader takes: listed, card untouched.
        const QByteArray broken = QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(200, 'x');
        setPhoto(3, broken, "jpg");
        const TPhotoRunResult r = RescalePhotos(*f.db, TPhotoRange::Institution, f.inst);
        QCOMPARE(r.Found, 3);
        QCOMPARE(r.Changed, 2);
        QCOMPARE(r.Failures.size(), 1);
        QCOMPARE(r.Failures.first().Worker.Worker, 3);
        QCOMPARE(r.Failures.first().Fio, QStringLiteral("Дмитренко Ольга Василівна"));
        QVERIFY(!verification::TPhotoMarks::instance().ErrorOf({f.inst, 3}).isEmpty());
        QCOMPARE(storedSize(1), QSize(150, 190));
        QCOMPARE(storedSize(2), QSize(150, 100));
        QCOMPARE(f.scalar("select photo_ext from reg_kadr_pd where nom_ustan = 1 and reg_kadr_pd_id = 2").toString(), QStringLiteral("jpg"));
        QCOMPARE(f.scalar("select photo from reg_kadr_pd where nom_ustan = 1 and reg_kadr_pd_id = 3").toByteArray(), broken);
        // The other institution is out of the range.
        QCOMPARE(QImage::fromData(f.scalar("select photo from reg_kadr_pd where nom_ustan = 2").toByteArray()).size(), QSize(50, 50));
    }

    void cardWithoutKnownExtensionIsSkipped()
    {
        // An Exif-only JPEG is not told by its bytes: the stored extension decides.
        setPhoto(1, QByteArray::fromHex("ffd8ffe1001845786966") + QByteArray(50, 'y'), " ");
        const TPhotoRunResult r = RescalePhotos(*f.db, TPhotoRange::Institution, f.inst);
        QCOMPARE(r.Changed, 2);
        QVERIFY(r.Failures.isEmpty());
    }

    void failureHalfWayChangesNothing()
    {
        const QStringList before = f.dump("select reg_kadr_pd_id, photo, photo_ext from reg_kadr_pd order by nom_ustan, reg_kadr_pd_id");
        f.exec("create exception photo_test_refused 'refused'");
        // The second card of the run refuses every change.
        f.exec("create trigger photo_test_bu for reg_kadr_pd before update as begin "
               "if (new.reg_kadr_pd_id = 2) then exception photo_test_refused; end");
        bool rescaleRaised = false, removeRaised = false;
        try { RescalePhotos(*f.db, TPhotoRange::Institution, f.inst); } catch (const std::exception&) { rescaleRaised = true; }
        try { RemovePhotos(*f.db, TPhotoRange::Institution, f.inst); } catch (const std::exception&) { removeRaised = true; }
        f.exec("drop trigger photo_test_bu");
        f.exec("drop exception photo_test_refused");
        QVERIFY(rescaleRaised);
        QVERIFY(removeRaised);
        QCOMPARE(f.dump("select reg_kadr_pd_id, photo, photo_ext from reg_kadr_pd order by nom_ustan, reg_kadr_pd_id"), before);
    }

    void cancelledRunChangesNothing()
    {
        const QStringList before = f.dump("select reg_kadr_pd_id, photo, photo_ext from reg_kadr_pd order by nom_ustan, reg_kadr_pd_id");
        const TPhotoRunResult r = RemovePhotos(*f.db, TPhotoRange::All, f.inst, [](int done, int) { return done < 2; });
        QVERIFY(r.Cancelled);
        QCOMPARE(f.dump("select reg_kadr_pd_id, photo, photo_ext from reg_kadr_pd order by nom_ustan, reg_kadr_pd_id"), before);
    }

    void removeClearsPhotoAndMark()
    {
        FindPhotos(*f.db, TPhotoRange::All, f.inst);
        const TPhotoRunResult r = RemovePhotos(*f.db, TPhotoRange::AllButDismissed, f.inst);
        QCOMPARE(r.Changed, 3);
        QCOMPARE(f.scalar("select count(*) from reg_kadr_pd where photo is not null or photo_ext is not null").toInt(), 1);
        QVERIFY(verification::TPhotoMarks::instance().HasPhoto({f.inst, 3}));
        QVERIFY(!verification::TPhotoMarks::instance().HasPhoto({f.inst, 1}));
    }
};

VC_TEST_GUILESS_MAIN(TstPhotoOperations)
#include "tst_photooperations.moc"
