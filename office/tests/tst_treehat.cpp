// The statistical reports' column headers (InsertTreeHat, InsertTreeHatEh) as the sequence of
// spreadsheet operations they make: which text goes into which cell, which range is formatted
// how and in which order, where the row heights read come back. A stored sheet is a function of
// that sequence, so the sequence pinned here is the printed header. The heights the engine
// answers are scripted, so the rule that a parent row takes the tallest height so far among its
// siblings is pinned too. No office is needed.

#include "core/tests/support/BoolRows.h"
#include "core/tests/support/TestMain.h"
#include "office/statistical/SpreadSheet.h"
#include "office/tests/OfficeFixture.h"

#include <QFile>
#include <QTest>

using namespace vc;
using namespace vc::test;
using namespace vc::uOffice;

namespace {

QString formatText(const TOfficeFormat& f) {
    QStringList parts;
    if (f.IsRotateAngle())
        parts << QStringLiteral("rot=%1").arg(f.RotateAngle());
    if (f.IsWidth())
        parts << QStringLiteral("w=%1").arg(f.Width());
    if (f.IsHeight())
        parts << QStringLiteral("h=%1").arg(f.Height());
    if (f.IsNumberFormat())
        parts << QStringLiteral("num=") + f.NumberFormat();
    if (f.IsMergeCells())
        parts << QStringLiteral("merge=%1").arg(f.MergeCells());
    if (f.IsFontStyle())
        parts << QStringLiteral("font=%1").arg(f.FontStyle().bits());
    if (f.IsFontColor())
        parts << QStringLiteral("color=%1").arg(f.FontColor());
    if (f.IsFontSize())
        parts << QStringLiteral("size=%1").arg(f.FontSize());
    if (f.IsHorAlignment())
        parts << QStringLiteral("hor=%1").arg(int(f.HorAlignment()));
    if (f.IsVerAlignment())
        parts << QStringLiteral("ver=%1").arg(int(f.VerAlignment()));
    if (f.IsWrapText())
        parts << QStringLiteral("wrap=%1").arg(f.WrapText());
    return parts.join(QLatin1Char(' '));
}

// An engine that writes nothing and notes every operation the header walks make.
class RecordingSheet : public TSpreadSheet {
public:
    explicit RecordingSheet(bool excel) : TSpreadSheet(excel) {}
    QStringList calls;
    QList<double> heights{0.9, 1.3, 0.4, 0.6, 0.7, 1.1};
    int heightCalls = 0;

    bool InsertIntoCell(int col, int row, QVariant& data) override {
        calls << QStringLiteral("cell %1,%2 %3").arg(col).arg(row).arg(data.toString().replace(QLatin1Char('\r'), QStringLiteral("\\r")));
        return true;
    }
    bool FormatRange(int left, int top, int right, int bottom, TOfficeFormat& format) override {
        calls << QStringLiteral("format %1,%2-%3,%4 %5").arg(left).arg(top).arg(right).arg(bottom).arg(formatText(format));
        return true;
    }
    bool SetRangeBorder(int left, int top, int right, int bottom, TOfficeBorderStyle border) override {
        calls << QStringLiteral("border %1,%2-%3,%4 %5").arg(left).arg(top).arg(right).arg(bottom).arg(border.bits());
        return true;
    }
    double GetRowHeight(int row) override {
        const double h = heights[heightCalls++ % heights.size()];
        calls << QStringLiteral("height %1 -> %2").arg(row).arg(h);
        return h;
    }
};

// Three levels: a parent whose first child is a leaf and whose second has children, a leaf
// with a format of its own between two parents, a parent caption with a carriage return.
TOfficeHat sampleHat() {
    TOfficeHatNode doctors(QStringLiteral("Лікарі"), {TOfficeHatNode(QStringLiteral("всього")),
                                                      TOfficeHatNode(QStringLiteral("з них жінки"))});
    TOfficeHatNode posts(QStringLiteral("Посади"), {TOfficeHatNode(QStringLiteral("Середній персонал")), doctors});
    TOfficeHatNode note(QStringLiteral("Примітка"));
    TOfficeFormat turned;
    turned.SetRotateAngle(true, 90);
    note.format = turned;
    TOfficeHatNode total(QStringLiteral("Разом\r"), {TOfficeHatNode(QStringLiteral("штатні")),
                                                     TOfficeHatNode(QStringLiteral("сумісники"))});
    return {TOfficeHatNode(QStringLiteral("№")), posts, note, total};
}

QStringList expected(const char* name) {
    QFile f(officeData(QString::fromLatin1(name)));
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("no file %1").arg(QString::fromLatin1(name))};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void compareCalls(const QStringList& actual, const QStringList& wanted) {
    for (int i = 0; i < std::min(actual.size(), wanted.size()); ++i)
        QCOMPARE(actual[i], wanted[i]);
    QCOMPARE(actual.size(), wanted.size());
}

} // namespace

class TestTreeHat : public QObject {
    Q_OBJECT

private slots:
    void engines_data() {
        test::BoolRows("excel", {{"Excel", true}, {"Calc", false}});
    }

    void treeHat_data() { engines_data(); }
    void treeHat() {
        QFETCH(bool, excel);
        RecordingSheet s(excel);
        TOfficeHat hat = sampleHat();
        QCOMPARE(s.InsertTreeHat(hat, 1, 2), 2);
        compareCalls(s.calls, expected("treehat.calls"));
        QVERIFY(!hat[2].format); // a node's format is applied once and dropped
        // Written again: the same cells, the dropped format no more.
        RecordingSheet again(excel);
        QCOMPARE(again.InsertTreeHat(hat, 1, 2), 2);
        QStringList withoutFormat = expected("treehat.calls");
        QCOMPARE(withoutFormat.removeAll(QStringLiteral("format 5,2-5,2 rot=90")), qsizetype(1));
        compareCalls(again.calls, withoutFormat);
    }

    void treeHatEh_data() { engines_data(); }
    void treeHatEh() {
        QFETCH(bool, excel);
        RecordingSheet s(excel);
        TOfficeHat hat = sampleHat();
        QCOMPARE(s.InsertTreeHatEh(hat, 0, 5), 2);
        compareCalls(s.calls, expected("treehat_eh.calls"));
    }

    // A flat header: one row, each caption its own cell, nothing merged across columns.
    void flatHeader() {
        RecordingSheet s(false);
        TOfficeHat flat{TOfficeHatNode(QStringLiteral("А")), TOfficeHatNode(QStringLiteral("Б"))};
        QCOMPARE(s.InsertTreeHat(flat, 0, 0), 0);
        QCOMPARE(s.calls,
                 (QStringList{QStringLiteral("cell 0,0 А"), QStringLiteral("format 0,0-0,0 merge=1 font=1 ver=2 wrap=1"),
                              QStringLiteral("cell 1,0 Б"), QStringLiteral("format 1,0-1,0 merge=1 font=1 ver=2 wrap=1"),
                              QStringLiteral("format 0,0-1,0 hor=2 ver=2"), QStringLiteral("border 0,0-1,0 63")}));
        TOfficeHat none;
        RecordingSheet empty(true);
        QCOMPARE(empty.InsertTreeHat(none, 0, 0), 0);
        QVERIFY(empty.calls.isEmpty());
    }
};

VC_TEST_GUILESS_MAIN(TestTreeHat)
#include "tst_treehat.moc"
