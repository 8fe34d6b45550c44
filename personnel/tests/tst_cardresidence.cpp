// The place-of-residence window of the card: a pick replaces the names shown, Скасувати puts back
// everything the window found (the index too), a leading minus is dropped from the address (a
// lone one stays), and the index takes digits only.
#include "core/tests/support/TestMain.h"
#include "personnel/card/ui/CardResidence.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstCardResidence : public QObject {
    Q_OBJECT

    static TCardRecord card()
    {
        TCardRecord c;
        c.set("ADRES_DIC_OBLAST_ID", 3);
        c.set("ADRES_DIC_RAYON_USTAN_ID", 7);
        c.set("ADRES_DIC_NAS_PUNKT_ID", 70);
        c.set("ADRES", "вул. Соборна, 1");
        c.set("ADRES_IND", "29000");
        c.old = c.row;
        return c;
    }
    static TAddressNames namesOf(const TCardRecord& c)
    {
        return c.value("ADRES_DIC_NAS_PUNKT_ID").toInt() == 70 ? TAddressNames{"Хмельницька", "Хмельницький район", "м.Хмельницький"}
                                                               : TAddressNames{"Хмельницька", "Кам'янець-Подільський район", "м.Кам'янець-Подільський"};
    }

private slots:
    void pickThenCancelPutsEverythingBack()
    {
        TCardRecord c = card();
        TFormAdres w(c, [&] {
            // what the card's picker does for another settlement
            c.set("ADRES_DIC_RAYON_USTAN_ID", 8);
            c.set("ADRES_DIC_NAS_PUNKT_ID", 81);
            c.set("ADRES", "м.Кам'янець-Подільський");
            c.set("ADRES_IND", QVariant());
        }, [&] { return namesOf(c); });
        QCOMPARE(w.findChild<QLineEdit*>("ADRES_DIC_NAS_PUNKT_ID")->text(), QStringLiteral("м.Хмельницький"));
        w.Pick();
        QCOMPARE(w.findChild<QLineEdit*>("ADRES_DIC_NAS_PUNKT_ID")->text(), QStringLiteral("м.Кам'янець-Подільський"));
        QCOMPARE(w.findChild<QLineEdit*>("ADRES_DISTRICT_NAME")->text(), QStringLiteral("Кам'янець-Подільський район"));
        QCOMPARE(w.findChild<QLineEdit*>("ADRES")->text(), QStringLiteral("м.Кам'янець-Подільський"));
        QCOMPARE(c.value("ADRES_DIC_NAS_PUNKT_ID").toInt(), 81);
        w.reject();
        QCOMPARE(c.row, card().row);
    }

    void addressAndIndexAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("leading minus dropped") << "-вул. Шевченка, 5" << "вул. Шевченка, 5";
        QTest::newRow("lone minus stays") << " - " << "-";
        QTest::newRow("apostrophe kept") << "вул. Мар'янська, 2" << "вул. Мар'янська, 2";
    }
    void addressAndIndexAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TCardRecord c = card();
        TFormAdres w(c, {}, [&] { return namesOf(c); });
        auto* address = w.findChild<QLineEdit*>("ADRES");
        address->setText(typed);
        auto* index = w.findChild<QLineEdit*>("ADRES_IND");
        index->clear();
        index->setFocus();
        QTest::keyClicks(index, "3a1-0b0.0");
        QCOMPARE(index->text(), QStringLiteral("31000"));
        QVERIFY(w.Save());
        QCOMPARE(c.text("ADRES"), stored);
        QCOMPARE(c.text("ADRES_IND"), QStringLiteral("31000"));
    }
};

VC_TEST_MAIN(TstCardResidence)
#include "tst_cardresidence.moc"
