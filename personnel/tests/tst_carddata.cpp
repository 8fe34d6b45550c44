// The card's data side: storing a card (a new card's id and tab number at its first store, only
// changed columns, a change by someone else refused, the head's name kept in step), the photo
// kept in memory, the clean-ups and the total length of service.
#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "personnel/card/CardData.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return data;
}

QImage picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    return image;
}

} // namespace

class TstCardData : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

private slots:
    void initTestCase() { f.open(); }

    void totalExperience_data() {
        QTest::addColumn<QDate>("hire");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<QDate>("onDate");
        QTest::addColumn<QString>("expected");
        // counted as the length-of-service report counts the general service: both the hire day
        // and the date, 30-day months (9 y 11 m 30 d + 1 day + 2 y 5 m 20 d)
        QTest::newRow("prior service added") << QDate(2010, 9, 1) << 2 << 5 << 20 << QDate(2020, 8, 31) << "12 5 21";
        QTest::newRow("a 31st day counts as a day of its own") << QDate(2023, 2, 1) << 0 << 0 << 0 << QDate(2023, 3, 31) << "0 2 1";
        QTest::newRow("no hire date: the prior service") << QDate() << 2 << 5 << 20 << QDate(2020, 8, 31) << "2 5 20";
        QTest::newRow("hired after the working date") << QDate(2024, 2, 1) << 1 << 0 << 0 << QDate(2024, 3, 1) << "1 0 0";
        QTest::newRow("days borrowed") << QDate(2019, 3, 25) << 0 << 0 << 0 << QDate(2020, 3, 10) << "0 11 16"; // March has 31 days
    }
    void totalExperience() {
        QFETCH(QDate, hire);
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(QDate, onDate);
        QFETCH(QString, expected);
        const TYearsMonthsDays t = TotalExperience(hire, {y, m, d}, onDate, QDate(2024, 1, 1)); // the working date
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(t.years).arg(t.months).arg(t.days), expected);
    }

    void photoBox_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("wide") << QSize(400, 200) << QSize(100, 50);
        QTest::newRow("tall") << QSize(150, 300) << QSize(50, 100);
        QTest::newRow("square") << QSize(300, 300) << QSize(100, 100);
        QTest::newRow("small: own size") << QSize(80, 60) << QSize(80, 60);
    }
    void photoBox() {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QCOMPARE(FittedPhotoSize(picture.width(), picture.height()), shown);
    }

    // A photo file becomes a JPEG brought to 150 x 190 in memory, whatever its format; a file that
    // is not a picture is refused with a message.
    void photoForStore_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("PNG 300x380") << encoded(picture(300, 380), "png") << QSize(150, 190);
        QTest::newRow("BMP 600x400") << encoded(picture(600, 400), "bmp") << QSize(150, 100);
        QTest::newRow("JPEG 100x100: brought to the box") << encoded(picture(100, 100), "jpeg") << QSize(150, 150);
        QTest::newRow("not a picture") << QByteArray("#!/bin/sh\nrm -rf ~\n") << QSize();
    }
    void photoForStore() {
        QFETCH(QByteArray, file);
        QFETCH(QSize, stored);
        QString error;
        const QByteArray jpeg = PhotoForStore(file, &error);
        if (!stored.isValid()) {
            QVERIFY(jpeg.isEmpty());
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        QCOMPARE(QImage::fromData(jpeg, "jpeg").size(), stored);
    }

    // The stored extension is only a hint: the content decides, a strange extension is ignored.
    void storedPhotoByContent() {
        const QByteArray png = encoded(picture(40, 30), "png");
        QCOMPARE(StoredPhoto(png, QStringLiteral("jpg")).size(), QSize(40, 30));
        QCOMPARE(StoredPhoto(png, QStringLiteral("../../x.desktop")).size(), QSize(40, 30));
        QCOMPARE(StoredPhoto(png, QString()).size(), QSize(40, 30));
        QVERIFY(StoredPhoto(QByteArray("garbage"), QStringLiteral("jpg")).isNull());
    }

    void names() {
        QCOMPARE(NormalizeNamePart(QStringLiteral("  -кам'янська ")), QString("Кам'янська"));
        QCOMPARE(ShortFio(QStringLiteral("Кам'янська"), QStringLiteral("Мар'яна"), QStringLiteral("Олегівна")),
                 QString("Кам'янська М.О."));
        QCOMPARE(ShortFio(QStringLiteral("Кам'янська"), QStringLiteral("Мар'яна"), QString()), QString("Кам'янська М."));
        QCOMPARE(NormalizeText(QStringLiteral(" - Кам'янець ")), QString("Кам'янець"));
    }

    // A citizen loses a residence permit only when asked; a non-citizen keeps it. The same for
    // housing.
    void permitAndHousing() {
        TCardRecord card = NewCard(*f.db, f.inst);
        card.set("GROMAD_UKR", QStringLiteral("ні"));
        card.set("VID_NA_PROG", QStringLiteral("так"));
        card.set("VID_NA_PROG_DOV_KIM", QStringLiteral("ДМС"));
        QVERIFY(!ClearResidencePermit(card));
        QCOMPARE(card.text("VID_NA_PROG_DOV_KIM"), QString("ДМС"));
        card.set("GROMAD_UKR", QStringLiteral("так"));
        QVERIFY(ClearResidencePermit(card));
        QCOMPARE(card.text("VID_NA_PROG"), QString("ні"));
        QCOMPARE(card.text("VID_NA_PROG_NOM_DOV"), QString("0"));
        QVERIFY(!card.value("VID_NA_PROG_DOV_KIM").isValid());
        QVERIFY(!ClearResidencePermit(card)); // nothing more to clear

        card.set("GITLO", QStringLiteral("ні"));
        card.set("NA_OBLIKU_Z_DATE", QDate(2020, 1, 1));
        QVERIFY(!ClearHousingQueue(card));
        card.set("GITLO", QStringLiteral("так"));
        QVERIFY(ClearHousingQueue(card));
        QVERIFY(!card.value("NA_OBLIKU_Z_DATE").isValid());
    }

    // A new card gets its id and tab number at its first store; a typed tab number is kept;
    // storing an unchanged card writes nothing.
    void newCardNumbers() {
        f.addWorker(41, QStringLiteral("Іваненко І.І."));
        TCardRecord card = NewCard(*f.db, f.inst);
        QVERIFY(card.inserting);
        card.set("PRIZVISCHE", QStringLiteral("Кам'янська"));
        card.set("FIO", QStringLiteral("Кам'янська М.О."));
        QVERIFY(StoreCard(*f.db, card));
        QVERIFY(!card.inserting);
        const int id = card.key().Worker;
        QCOMPARE(id, 42);
        QCOMPARE(f.scalar("select tab_nom from reg_kadr_pd where reg_kadr_pd_id = 42").toString(), QString("42"));
        QCOMPARE(f.scalar("select prizvische from reg_kadr_pd where reg_kadr_pd_id = 42").toString(), QString("Кам'янська"));
        QVERIFY(!StoreCard(*f.db, card));

        TCardRecord typed = NewCard(*f.db, f.inst);
        typed.set("PRIZVISCHE", QStringLiteral("О'Коннор"));
        typed.set("TAB_NOM", QStringLiteral("A-7"));
        QVERIFY(StoreCard(*f.db, typed));
        QCOMPARE(typed.key().Worker, 43);
        QCOMPARE(f.scalar("select tab_nom from reg_kadr_pd where reg_kadr_pd_id = 43").toString(), QString("A-7"));
    }

    // Only the changed columns are written, and only while nobody else changed them.
    void changedColumnsOnly() {
        f.addWorker(50, QStringLiteral("Петренко П.П."));
        TCardRecord mine = LoadCard(*f.db, {f.inst, 50});
        TCardRecord theirs = LoadCard(*f.db, {f.inst, 50});
        mine.set("TEL", QStringLiteral("0382-11-22-33"));
        QCOMPARE(mine.changedColumns(), QStringList{"TEL"});
        theirs.set("TEL_MOB", QStringLiteral("0671112233"));
        QVERIFY(StoreCard(*f.db, theirs));
        QVERIFY(StoreCard(*f.db, mine)); // another column: both stay
        QCOMPARE(f.scalar("select tel || '/' || tel_mob from reg_kadr_pd where reg_kadr_pd_id = 50").toString(),
                 QString("0382-11-22-33/0671112233"));

        // the same column changed by someone else since it was read: refused, nothing written
        TCardRecord late = LoadCard(*f.db, {f.inst, 50});
        TCardRecord early = LoadCard(*f.db, {f.inst, 50});
        late.set("TEL", QStringLiteral("1"));
        QVERIFY(StoreCard(*f.db, late));
        early.set("TEL", QStringLiteral("2"));
        early.set("EMAIL", QStringLiteral("x@example.com"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, StoreCard(*f.db, early));
        QCOMPARE(f.scalar("select tel from reg_kadr_pd where reg_kadr_pd_id = 50").toString(), QString("1"));
        QVERIFY(!f.scalar("select email from reg_kadr_pd where reg_kadr_pd_id = 50").isValid());
        QCOMPARE(early.text("TEL"), QString("2")); // the edit stays for a retry
    }

    // A changed name of an institution's head is written into the institution in the same
    // store; another worker's name change touches no institution.
    void headNameInStep() {
        f.addWorker(60, QStringLiteral("Коваль О.П."));
        f.exec("update reg_kadr_pd set prizvische = 'Коваль', imya = 'Олена', pobatkovi = 'Петрівна' where reg_kadr_pd_id = 60");
        f.addPost({f.inst, 60}, 1, 1, 1.0);
        f.exec("update reg_ustan set nach_dic_oblast_id = 3, nach_gruppa = 1, nach_territoriy = 2, nach_nom_ustan = 1, "
               "nach_reg_shtat_id = 1, nach_fio = 'Коваль Олена Петрівна'");
        f.addWorker(61, QStringLiteral("Бойко І.І."));
        TCardRecord other = LoadCard(*f.db, {f.inst, 61});
        other.set("PRIZVISCHE", QStringLiteral("Бойко-Коваль"));
        QVERIFY(StoreCard(*f.db, other));
        QCOMPARE(f.scalar("select nach_fio from reg_ustan").toString(), QString("Коваль Олена Петрівна"));

        TCardRecord head = LoadCard(*f.db, {f.inst, 60});
        head.set("PRIZVISCHE", QStringLiteral("Кам'янська"));
        QVERIFY(StoreCard(*f.db, head));
        QCOMPARE(f.scalar("select nach_fio from reg_ustan").toString(), QString("Кам'янська Олена Петрівна"));
    }

    // The form 17 computation needs the staff type of the passport page; it writes nothing.
    void computeWithoutStaffType() {
        f.addWorker(70, QStringLiteral("Гнатюк Г.Г."));
        f.exec("update reg_kadr_pd set dic_med_prac_id2 = null where reg_kadr_pd_id = 70");
        TCardRecord card = LoadCard(*f.db, {f.inst, 70});
        QCOMPARE(ComputeForm17Data(*f.db, card, QDate(2024, 1, 1)),
                 QString("Заповніть тип мед.персоналу на закладці \"Паспортні дані\""));
        QVERIFY(!card.changed());
        card.set("DIC_MED_PRAC_ID2", 6);
        card.old = card.row;
        QVERIFY(ComputeForm17Data(*f.db, card, QDate(2024, 1, 1)).isEmpty());
        QCOMPARE(card.text("IS_AUTO"), QString("0"));
        QCOMPARE(card.value("DIC_MED_PRAC_ID").toInt(), 6);
        QCOMPARE(f.scalar("select dic_med_prac_id2 from reg_kadr_pd where reg_kadr_pd_id = 70").isValid(), false);
    }

    void temporaryAcceptance() {
        QCOMPARE(TemporaryAcceptanceText(QStringLiteral("тимчасово"), 0, QDate(2027, 2, 1)),
                 QString("Прийнятий тимчасово (осн.) до 01.02.2027 р"));
        QCOMPARE(TemporaryAcceptanceText(QStringLiteral("контракт"), 2, QDate()), QString("Прийнятий на контракт (суміс.)"));
        QCOMPARE(TemporaryAcceptanceText(QStringLiteral("тимчасово"), 99, QDate()), QString("Прийнятий тимчасово"));
    }
};

VC_TEST_MAIN(TstCardData)
#include "tst_carddata.moc"
