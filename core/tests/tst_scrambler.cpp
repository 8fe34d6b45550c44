#include "core/tests/support/TestMain.h"
#include "core/rules/Scrambler.h"

#include <QSet>
#include <QTest>

using namespace vc;

class TstScrambler : public QObject {
    Q_OBJECT

private slots:
    void maskTable() {
        const auto& masks = ScrambleMasks();
        QCOMPARE(int(masks.size()), 31);
        for (quint16 m : masks)
            QVERIFY(m > 0 && m < 16);
    }

    void emptyTextIsSpacesWithTheirMasks() {
        const QString s = ScrambleText(QString());
        QCOMPARE(s.size(), 31);
        for (int p = 0; p < 31; ++p)
            QCOMPARE(s.at(p).unicode(), quint16(u' ' ^ ScrambleMasks()[size_t(p)]));
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("latin") << "SYSDBA";
        QTest::newRow("digits") << "20240229";
        QTest::newRow("apostrophe") << "Мар'яна";
        QTest::newRow("Cyrillic") << "пароль Олександра";
        QTest::newRow("31 characters") << "abcdefghijklmnopqrstuvwxyz01234";
        QTest::newRow("single space") << " ";
    }
    void roundTrip() {
        QFETCH(QString, text);
        const QString scrambled = ScrambleText(text);
        QCOMPARE(scrambled.size(), 31);
        QVERIFY(scrambled != text.leftJustified(31, u' '));
        QCOMPARE(ScrambleText(scrambled), text.leftJustified(31, u' '));
        QCOMPARE(UnscrambleText(scrambled), text.trimmed().isEmpty() ? QString() : text);
    }

    void longTextLosesItsTail() {
        const QString forty = QStringLiteral("0123456789012345678901234567890123456789");
        const QString back = ScrambleText(ScrambleText(forty));
        QCOMPARE(back, forty.left(31));
        QCOMPARE(ScrambleText(forty), ScrambleText(forty.left(31)));
    }

    void lettersStayInTheirBlock() {
        // Latin stays printable ASCII and А..я stays А..я, so the stored value keeps to the
        // database's character set
        const QString text = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
        for (int start = 0; start < text.size(); start += 31) {
            const QString s = ScrambleText(text.mid(start, 31));
            for (int p = 0; p < qMin<qsizetype>(31, text.size() - start); ++p)
                QVERIFY(s.at(p).unicode() >= 0x0410 && s.at(p).unicode() <= 0x044F);
        }
        const QString ascii = ScrambleText(QStringLiteral("Password_1!"));
        for (QChar c : ascii)
            QVERIFY(c.unicode() >= 0x20 && c.unicode() < 0x80);
    }
};

VC_TEST_GUILESS_MAIN(TstScrambler)
#include "tst_scrambler.moc"
