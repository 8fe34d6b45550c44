// Every store of a user's row refuses a text the database cannot hold (an emoji, "Łódź") with a
// message for the user naming the characters, and stores nothing: the card, the post, the
// temporary-dismissal record, the student. A store added later joins the table.
#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "personnel/card/CardData.h"
#include "personnel/interns/StudentRegister.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/TempDiscardRecords.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QTest>
#include <functional>

using namespace vc;
using namespace vc::personnel;

namespace {

using Store = std::function<void(test::PersonnelFixture&, const QString& text)>;

const QMap<QString, Store>& stores() {
    static const QMap<QString, Store> all{
        {"card",
         [](test::PersonnelFixture& f, const QString& text) {
             TCardRecord card = LoadCard(*f.db, {f.inst, 10});
             card.set("IMYA", text);
             StoreCard(*f.db, card);
         }},
        {"new card",
         [](test::PersonnelFixture& f, const QString& text) {
             TCardRecord card = NewCard(*f.db, f.inst);
             card.set("PRIZVISCHE", text);
             card.set("IMYA", QStringLiteral("Ольга"));
             StoreCard(*f.db, card);
         }},
        {"post",
         [](test::PersonnelFixture& f, const QString& text) {
             const QVariantMap read = ReadPostRow(*f.db, {{f.inst, 10}, 1});
             QVariantMap row = read;
             row.insert("NAKAZ_NOM", text);
             StorePostRow(*f.db, row, TFPostAction::paEdit, false, TLevelValidation::lvNormal, read);
         }},
        {"temporary dismissal",
         [](test::PersonnelFixture& f, const QString& text) {
             QVariantMap row = NewTempDiscardRow(*f.db, {f.inst, 10}, QDate(2024, 3, 1));
             row.insert("NAZVA_POS", text);
             StoreTempDiscardRow(*f.db, row, true);
         }},
        {"student",
         [](test::PersonnelFixture& f, const QString& text) {
             StoreStudent(*f.db,
                          {{"DIC_OBLAST_ID", 3}, {"GRUPPA", 1}, {"TERRITORIY", 2}, {"NOM_USTAN", 1}, {"PRIZVISCHE", text},
                           {"SEX", "жіноча"}, {"OUTYEAR", 2025}},
                          true);
         }},
    };
    return all;
}

} // namespace

class TstStoreConformance : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    QStringList everything() {
        QStringList all = f.snapshot();
        for (const char* t : {"reg_intern"})
            all << f.dump(QStringLiteral("select * from %1 order by 1, 2, 3, 4, 5").arg(QString::fromLatin1(t)));
        return all;
    }

private slots:
    void initTestCase() {
        f.open();
        const TWorkerKey w = f.addWorker(10, "Перевірна Мар'яна");
        f.addPost(w, 1, 1, 0.5);
    }

    void textOutsideTheCharacterSetRefused_data() {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("named");
        for (auto it = stores().begin(); it != stores().end(); ++it) {
            QTest::addRow("%s, emoji", qPrintable(it.key())) << it.key() << QStringLiteral("Мар'яна \U0001F600")
                                                             << QStringList{QStringLiteral("\U0001F600")};
            QTest::addRow("%s, Łódź", qPrintable(it.key())) << it.key() << QStringLiteral("Łódź")
                                                            << QStringList{QStringLiteral("Ł"), QStringLiteral("ó"), QStringLiteral("ź")};
        }
    }
    void textOutsideTheCharacterSetRefused() {
        QFETCH(QString, store);
        QFETCH(QString, text);
        QFETCH(QStringList, named);
        const QStringList before = everything();
        f.messages.clear();
        try {
            stores().value(store)(f, text);
            QFAIL("stored");
        } catch (const db::DbError& e) {
            QVERIFY(e.isForUser());
            QVERIFY2(e.text().startsWith(QStringLiteral("Текст містить символи, яких база даних не може зберегти")),
                     qPrintable(e.text()));
            for (const QString& ch : named)
                QVERIFY2(e.text().contains(QStringLiteral("«") + ch + QStringLiteral("»")), qPrintable(e.text()));
        }
        QCOMPARE(everything(), before);
    }

    // The same stores take the apostrophe some keyboards type (U+02BC) as the plain one.
    void modifierApostropheStored() {
        stores().value("student")(f, QStringLiteral("Солов\u02BCяненко"));
        QCOMPARE(f.scalar("select count(*) from reg_intern where prizvische = 'Солов''яненко'").toInt(), 1);
    }
};

VC_TEST_MAIN(TstStoreConformance)
#include "tst_store_conformance.moc"
