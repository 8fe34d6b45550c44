#pragma once
// Test support of the office layer: a private work folder, the program's own office started by
// the first test and ended by cleanupTestCase (with a check that nothing of it is left), and
// readers of the stored files (the XML inside ODF and OOXML packages).

#include "office/engine/OfficeService.h"
#include "office/office/GridData.h"

#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace vc::test {

inline QString officeData(const QString& name) {
    return sourceDir() + QStringLiteral("/office/tests/data/") + name;
}

// The data of a test run once per office kind: the column "kind", "odf" (OpenOffice) and "ms"
// (MS Office).
inline void officeKinds() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("OpenOffice") << "odf";
    QTest::newRow("MS Office") << "ms";
}

// A work folder of its own, documents only stored (not opened), and the office's traces
// checked at the end.
class OfficeTestEnv {
public:
    void init() {
        QVERIFY(m_home.isValid());
        // VC_OFFICE_TEST_KEEP=<folder> keeps the stored documents there (to look at them).
        const QByteArray keep = qgetenv("VC_OFFICE_TEST_KEEP");
        if (!keep.isEmpty())
            m_home.setAutoRemove(false), m_keep = QString::fromLocal8Bit(keep), QDir().mkpath(m_keep);
        qputenv("VELLUMCARE_HOME", (m_keep.isEmpty() ? m_home.path() : m_keep).toLocal8Bit());
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY2(output::OfficeService::isInstalled(), "LibreOffice is not installed");
    }
    // init(), and each message the program tells added to `messages` and answered by `answer`.
    void initTelling(QStringList& messages, std::function<int(const MessageRequest&)> answer) {
        init();
        SetMessageHandler([&messages, answer = std::move(answer)](const MessageRequest& r) {
            messages << r.text;
            return answer(r);
        });
    }
    // The messages back to the program's own handler, then cleanup().
    void cleanupTelling() {
        SetMessageHandler({});
        cleanup();
    }
    // Ends the office and checks that no process, pipe or profile of it is left.
    void cleanup() {
        auto& office = output::OfficeService::instance();
        const qint64 pid = office.pid();
        const QString pipe = office.pipeName();
        const QString profile = office.profileDir();
        office.shutdown();
        QCOMPARE(office.pid(), 0);
        if (pid > 0)
            QVERIFY2(::kill(pid_t(pid), 0) != 0, "the office process is still there");
        if (!profile.isEmpty())
            QVERIFY2(!QFileInfo::exists(profile), "the office profile is still there");
        if (!pipe.isEmpty())
            QVERIFY2(!QFileInfo::exists(QStringLiteral("/tmp/OSL_PIPE_%1_%2").arg(::getuid()).arg(pipe)),
                     "the office pipe is still there");
        if (!profile.isEmpty())
            QVERIFY2(!QFileInfo::exists(QStringLiteral("/tmp/OSL_PIPE_%1_%2")
                                            .arg(::getuid())
                                            .arg(output::OfficeService::ipcPipeName(profile))),
                     "the office's own pipe is still there");
        const QStringList left = QDir(QDir::tempPath())
                                     .entryList({output::OfficeService::leftoverPrefix() + QString::number(::getpid()) +
                                                 QStringLiteral("-*")},
                                                QDir::Dirs);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u',')));
    }
    QString home() const { return m_keep.isEmpty() ? m_home.path() : m_keep; }
    QString logText() const {
        QFile f(home() + QStringLiteral("/vellumcare.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir m_home;
    QString m_keep;
};

inline QByteArray zipEntry(const QString& zip, const QString& entry) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// "B3" → (1, 2)
inline QPair<int, int> cellRef(const QString& ref) {
    int col = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter())
        col = col * 26 + (ref[i++].toUpper().unicode() - 'A' + 1);
    return {col - 1, ref.mid(i).toInt() - 1};
}

inline QString cellName(int col, int row) {
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

// One cell of a stored sheet.
struct SheetCell {
    QString text;        // shown text (strings) or the value's text (numbers)
    bool isNumber = false;
    bool isDate = false; // ODS: a date cell (its number is the day count)
    double number = 0;
    QString formula;
    bool bold = false;
    bool italic = false;
    QString numberFormat; // XLSX: the format code; ODS: the number style as a code ("0.00")
    QString horizontal;   // XLSX: alignment; ODS: fo:text-align
    QString vertical;     // ODS: style:vertical-align ("middle")
    QString color;        // ODS: the font's fo:color ("#ff0000")
    bool wrap = false;
    bool borderLeft = false, borderTop = false, borderRight = false, borderBottom = false;
    QString background;
    int rotation = 0;
};

class StoredSheet {
public:
    QMap<QPair<int, int>, SheetCell> cells; // (col, row)
    QList<QString> merges;                  // "A1:B2"
    QMap<int, double> rowHeights;           // row → height (points for XLSX, cm for ODS)
    QMap<int, double> colWidths;            // col → width
    QList<int> manualRowBreaks;             // rows that start a page
    bool landscape = false;
    int pagesWide = 0;                      // the sheet's print scaled to so many pages across; 0 none
    QPair<int, int> repeatRows{-1, -1};     // rows printed on every page (0-based), or none

    SheetCell at(int col, int row) const { return cells.value({col, row}); }
    QString text(int col, int row) const { return cells.value({col, row}).text; }
    bool hasMerge(const QString& ref) const { return merges.contains(ref); }
    int rowCount() const {
        int n = 0;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (!it.value().text.isEmpty())
                n = std::max(n, it.key().second + 1);
        return n;
    }
};

// --- XLSX

inline StoredSheet readXlsx(const QString& file, int sheetNo = 1) {
    StoredSheet s;
    QStringList shared;
    {
        QXmlStreamReader x(zipEntry(file, QStringLiteral("xl/sharedStrings.xml")));
        QString cur;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") {
                inSi = true;
                cur.clear();
            } else if (x.isEndElement() && x.name() == u"si") {
                shared << cur;
                inSi = false;
            } else if (inSi && x.isStartElement() && x.name() == u"t") {
                cur += x.readElementText();
            }
        }
    }
    struct Font { bool b = false, i = false; };
    struct Border { bool l = false, t = false, r = false, b = false; };
    struct Xf { int numFmt = 0, font = 0, border = 0, fill = 0; QString hor; bool wrap = false; int rot = 0; };
    QHash<int, QString> numFmts{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                                {49, QStringLiteral("@")}, {14, QStringLiteral("m/d/yyyy")}};
    QList<Font> fonts;
    QList<Border> borders;
    QList<QString> fills;
    QList<Xf> xfs;
    {
        QXmlStreamReader x(zipEntry(file, QStringLiteral("xl/styles.xml")));
        QString section;
        Font font;
        Border border;
        QString side;
        QString fill;
        while (!x.atEnd()) {
            x.readNext();
            const auto n = x.name();
            if (x.isStartElement()) {
                if (n == u"fonts" || n == u"borders" || n == u"cellXfs" || n == u"fills" || n == u"cellStyleXfs")
                    section = n.toString();
                else if (n == u"numFmt")
                    numFmts[x.attributes().value(QLatin1String("numFmtId")).toInt()] = x.attributes().value(QLatin1String("formatCode")).toString();
                else if (section == u"fonts" && n == u"font")
                    font = Font();
                else if (section == u"fonts" && n == u"b")
                    font.b = x.attributes().value(QLatin1String("val")) != u"false" && x.attributes().value(QLatin1String("val")) != u"0";
                else if (section == u"fonts" && n == u"i")
                    font.i = x.attributes().value(QLatin1String("val")) != u"false" && x.attributes().value(QLatin1String("val")) != u"0";
                else if (section == u"borders" && n == u"border")
                    border = Border();
                else if (section == u"borders" && (n == u"left" || n == u"right" || n == u"top" || n == u"bottom")) {
                    const bool on = !x.attributes().value(QLatin1String("style")).isEmpty() && x.attributes().value(QLatin1String("style")) != u"none";
                    if (n == u"left") border.l = on;
                    if (n == u"right") border.r = on;
                    if (n == u"top") border.t = on;
                    if (n == u"bottom") border.b = on;
                } else if (section == u"fills" && n == u"fill")
                    fill.clear();
                else if (section == u"fills" && n == u"fgColor")
                    fill = x.attributes().value(QLatin1String("rgb")).toString();
                else if (section == u"cellXfs" && n == u"xf") {
                    Xf xf;
                    xf.numFmt = x.attributes().value(QLatin1String("numFmtId")).toInt();
                    xf.font = x.attributes().value(QLatin1String("fontId")).toInt();
                    xf.border = x.attributes().value(QLatin1String("borderId")).toInt();
                    xf.fill = x.attributes().value(QLatin1String("fillId")).toInt();
                    xfs << xf;
                } else if (section == u"cellXfs" && n == u"alignment" && !xfs.isEmpty()) {
                    xfs.last().hor = x.attributes().value(QLatin1String("horizontal")).toString();
                    xfs.last().wrap = x.attributes().value(QLatin1String("wrapText")) == u"true" || x.attributes().value(QLatin1String("wrapText")) == u"1";
                    xfs.last().rot = x.attributes().value(QLatin1String("textRotation")).toInt();
                }
            } else if (x.isEndElement()) {
                if (n == u"fonts" || n == u"borders" || n == u"cellXfs" || n == u"fills" || n == u"cellStyleXfs")
                    section.clear();
                else if (section == u"fonts" && n == u"font")
                    fonts << font;
                else if (section == u"borders" && n == u"border")
                    borders << border;
                else if (section == u"fills" && n == u"fill")
                    fills << fill;
            }
        }
    }
    {
        // the print titles: a name of the workbook kept for the sheet, "'Sheet'!$5:$6"
        QXmlStreamReader w(zipEntry(file, QStringLiteral("xl/workbook.xml")));
        while (!w.atEnd()) {
            w.readNext();
            if (!w.isStartElement() || w.name() != u"definedName" ||
                w.attributes().value(QLatin1String("name")) != u"_xlnm.Print_Titles" ||
                w.attributes().value(QLatin1String("localSheetId")).toInt() != sheetNo - 1)
                continue;
            const QRegularExpression rows(QStringLiteral("\\$(\\d+):\\$(\\d+)"));
            const QRegularExpressionMatch m = rows.match(w.readElementText());
            if (m.hasMatch())
                s.repeatRows = {m.captured(1).toInt() - 1, m.captured(2).toInt() - 1};
        }
    }
    QXmlStreamReader x(zipEntry(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheetNo)));
    QString ref, type;
    int style = 0;
    bool fitToPage = false;
    SheetCell cell;
    while (!x.atEnd()) {
        x.readNext();
        const auto n = x.name();
        if (x.isStartElement()) {
            const auto a = x.attributes();
            if (n == u"row") {
                // a row's height as the sheet gives it, set by hand or not
                if (a.hasAttribute(QLatin1String("ht")))
                    s.rowHeights[a.value(QLatin1String("r")).toInt() - 1] = a.value(QLatin1String("ht")).toDouble();
            } else if (n == u"col") {
                for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt() && c < 1000; ++c)
                    s.colWidths[c - 1] = a.value(QLatin1String("width")).toDouble();
            } else if (n == u"c") {
                ref = a.value(QLatin1String("r")).toString();
                type = a.value(QLatin1String("t")).toString();
                style = a.value(QLatin1String("s")).toInt();
                cell = SheetCell();
            } else if (n == u"v") {
                const QString v = x.readElementText();
                if (type == u"s")
                    cell.text = shared.value(v.toInt());
                else if (type == u"str" || type == u"inlineStr" || type == u"e")
                    cell.text = v;
                else if (type == u"b")
                    cell.text = v;
                else {
                    cell.isNumber = true;
                    cell.number = v.toDouble();
                    cell.text = v;
                }
            } else if (n == u"f") {
                cell.formula = x.readElementText();
            } else if (n == u"t" && type == u"inlineStr") {
                cell.text += x.readElementText();
            } else if (n == u"mergeCell") {
                s.merges << a.value(QLatin1String("ref")).toString();
            } else if (n == u"brk" && x.attributes().hasAttribute(QLatin1String("id"))) {
                s.manualRowBreaks << a.value(QLatin1String("id")).toInt();
            } else if (n == u"pageSetUpPr") {
                fitToPage = a.value(QLatin1String("fitToPage")) == u"true" || a.value(QLatin1String("fitToPage")) == u"1";
            } else if (n == u"pageSetup") {
                s.landscape = a.value(QLatin1String("orientation")) == u"landscape";
                // fitted to pages only with the sheet's fitToPage; the width then defaults to one
                if (fitToPage)
                    s.pagesWide = a.hasAttribute(QLatin1String("fitToWidth")) ? a.value(QLatin1String("fitToWidth")).toInt() : 1;
            }
        } else if (x.isEndElement() && n == u"c") {
            const Xf xf = xfs.value(style);
            const Font f = fonts.value(xf.font);
            const Border b = borders.value(xf.border);
            cell.bold = f.b;
            cell.italic = f.i;
            cell.numberFormat = numFmts.value(xf.numFmt, QString::number(xf.numFmt));
            cell.horizontal = xf.hor;
            cell.wrap = xf.wrap;
            cell.rotation = xf.rot;
            cell.borderLeft = b.l;
            cell.borderTop = b.t;
            cell.borderRight = b.r;
            cell.borderBottom = b.b;
            cell.background = fills.value(xf.fill);
            s.cells[cellRef(ref)] = cell;
        }
    }
    return s;
}

// --- ODS

inline double odfLength(const QString& v) {
    static const QRegularExpression re(QStringLiteral("^([-0-9.]+)(cm|mm|in|pt)$"));
    const auto m = re.match(v.trimmed());
    if (!m.hasMatch())
        return 0;
    const double x = m.captured(1).toDouble();
    const QString u = m.captured(2);
    return u == u"cm" ? x : u == u"mm" ? x / 10 : u == u"in" ? x * 2.54 : x * 2.54 / 72;
}

// The cell's text: paragraphs joined by "\n", <text:s/> as blanks.
inline QString odfText(QXmlStreamReader& x) {
    QString out;
    int depth = 1;
    int paragraphs = 0;
    while (depth > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++depth;
            if (x.name() == u"p" || x.name() == u"h") {
                if (paragraphs++ > 0)
                    out += QLatin1Char('\n');
            } else if (x.name() == u"s") {
                const int c = x.attributes().hasAttribute(QLatin1String("text:c")) ? x.attributes().value(QLatin1String("text:c")).toInt() : 1;
                out += QString(c, QLatin1Char(' '));
            } else if (x.name() == u"tab") {
                out += QLatin1Char('\t');
            }
        } else if (x.isEndElement()) {
            --depth;
        } else if (x.isCharacters()) {
            out += x.text();
        }
    }
    return out;
}

inline StoredSheet readOds(const QString& file, int sheetNo = 1) {
    StoredSheet s;
    struct Style { bool bold = false, italic = false, wrap = false; QString align, bg, vertical, color; bool bl = false, bt = false, br = false, bb = false; double rowHeight = 0, colWidth = 0; int rotation = 0; bool breakBefore = false; QString dataStyle; };
    QHash<QString, Style> styles;
    QHash<QString, QString> numberStyles; // number style name → its code ("0.00")
    QString curNumberStyle;
    // a number style as a code, from its first number element
    auto readNumberStyle = [&](QXmlStreamReader& r) {
        const auto a = r.attributes();
        if (r.name() == u"number-style") {
            curNumberStyle = a.value(QLatin1String("style:name")).toString();
        } else if (r.name() == u"number" && !curNumberStyle.isEmpty() && !numberStyles.contains(curNumberStyle)) {
            const int places = a.value(QLatin1String("number:decimal-places")).toInt();
            numberStyles.insert(curNumberStyle, QStringLiteral("0") + (places > 0 ? QStringLiteral(".") + QString(places, u'0') : QString()));
        }
    };
    {
        // the document's own formats live with its common styles, the standard ones in content.xml
        QXmlStreamReader common(zipEntry(file, QStringLiteral("styles.xml")));
        while (!common.atEnd())
            if (common.readNext() == QXmlStreamReader::StartElement)
                readNumberStyle(common);
        curNumberStyle.clear();
    }
    auto parseBorder = [](const QString& v) { return !v.isEmpty() && v != u"none"; };
    const QByteArray content = zipEntry(file, QStringLiteral("content.xml"));
    QXmlStreamReader x(content);
    QString curStyle;
    int table = 0;
    int row = 0, col = 0;
    QList<QString> colStyles; // default cell style of each column
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) {
            if (x.isEndElement() && x.name() == u"table-row" && table == sheetNo)
                col = 0;
            else if (x.isEndElement() && x.name() == u"table-header-rows" && table == sheetNo)
                s.repeatRows.second = row - 1;
            continue;
        }
        const auto n = x.name();
        const auto a = x.attributes();
        if (n == u"style" && a.value(QLatin1String("style:family")) != u"") {
            curStyle = a.value(QLatin1String("style:name")).toString();
            styles.insert(curStyle, Style());
            styles[curStyle].dataStyle = a.value(QLatin1String("style:data-style-name")).toString();
        } else if (n == u"number-style" || n == u"number") {
            readNumberStyle(x);
        } else if (table == sheetNo && n == u"table-header-rows") {
            s.repeatRows.first = row;
        } else if (n == u"text-properties" && !curStyle.isEmpty()) {
            styles[curStyle].bold = a.value(QLatin1String("fo:font-weight")) == u"bold";
            styles[curStyle].italic = a.value(QLatin1String("fo:font-style")) == u"italic";
            styles[curStyle].color = a.value(QLatin1String("fo:color")).toString();
        } else if (n == u"table-cell-properties" && !curStyle.isEmpty()) {
            Style& st = styles[curStyle];
            st.wrap = a.value(QLatin1String("fo:wrap-option")) == u"wrap";
            st.vertical = a.value(QLatin1String("style:vertical-align")).toString();
            st.bg = a.value(QLatin1String("fo:background-color")).toString();
            st.rotation = a.value(QLatin1String("style:rotation-angle")).toInt();
            const QString all = a.value(QLatin1String("fo:border")).toString();
            st.bl = parseBorder(a.hasAttribute(QLatin1String("fo:border-left")) ? a.value(QLatin1String("fo:border-left")).toString() : all);
            st.bt = parseBorder(a.hasAttribute(QLatin1String("fo:border-top")) ? a.value(QLatin1String("fo:border-top")).toString() : all);
            st.br = parseBorder(a.hasAttribute(QLatin1String("fo:border-right")) ? a.value(QLatin1String("fo:border-right")).toString() : all);
            st.bb = parseBorder(a.hasAttribute(QLatin1String("fo:border-bottom")) ? a.value(QLatin1String("fo:border-bottom")).toString() : all);
        } else if (n == u"paragraph-properties" && !curStyle.isEmpty()) {
            styles[curStyle].align = a.value(QLatin1String("fo:text-align")).toString();
        } else if (n == u"table-row-properties" && !curStyle.isEmpty()) {
            styles[curStyle].rowHeight = odfLength(a.value(QLatin1String("style:row-height")).toString());
            styles[curStyle].breakBefore = a.value(QLatin1String("fo:break-before")) == u"page";
        } else if (n == u"table-column-properties" && !curStyle.isEmpty()) {
            styles[curStyle].colWidth = odfLength(a.value(QLatin1String("style:column-width")).toString());
        } else if (n == u"table" && x.namespaceUri() == u"urn:oasis:names:tc:opendocument:xmlns:table:1.0") {
            ++table;
            row = 0;
            col = 0;
        } else if (table == sheetNo && n == u"table-column") {
            const int rep = a.hasAttribute(QLatin1String("table:number-columns-repeated")) ? a.value(QLatin1String("table:number-columns-repeated")).toInt() : 1;
            const Style st = styles.value(a.value(QLatin1String("table:style-name")).toString());
            for (int i = 0; i < rep && colStyles.size() < 1100; ++i) {
                s.colWidths[int(colStyles.size())] = st.colWidth;
                colStyles << a.value(QLatin1String("table:default-cell-style-name")).toString();
            }
        } else if (table == sheetNo && n == u"table-row") {
            const int rep = a.hasAttribute(QLatin1String("table:number-rows-repeated")) ? a.value(QLatin1String("table:number-rows-repeated")).toInt() : 1;
            const Style st = styles.value(a.value(QLatin1String("table:style-name")).toString());
            // Rows are read one by one below; a repeated row holds no distinct data in our files.
            s.rowHeights[row] = st.rowHeight;
            if (st.breakBefore)
                s.manualRowBreaks << row;
            col = 0;
            if (rep > 1) {
                // skip the repeated empty rows
                x.skipCurrentElement();
                row += rep;
                continue;
            }
            ++row;
        } else if (table == sheetNo && (n == u"table-cell" || n == u"covered-table-cell")) {
            const int rep = a.hasAttribute(QLatin1String("table:number-columns-repeated")) ? a.value(QLatin1String("table:number-columns-repeated")).toInt() : 1;
            SheetCell c;
            const QString ownStyle = a.value(QLatin1String("table:style-name")).toString();
            // a cell without a style of its own takes its column's (a repeated one each column's)
            auto styled = [&](SheetCell& cell, int column) {
                const Style st = styles.value(ownStyle.isEmpty() ? colStyles.value(column) : ownStyle);
                cell.bold = st.bold;
                cell.italic = st.italic;
                cell.wrap = st.wrap;
                cell.horizontal = st.align;
                cell.vertical = st.vertical;
                cell.color = st.color;
                cell.numberFormat = numberStyles.value(st.dataStyle);
                cell.background = st.bg;
                cell.rotation = st.rotation;
                cell.borderLeft = st.bl;
                cell.borderTop = st.bt;
                cell.borderRight = st.br;
                cell.borderBottom = st.bb;
            };
            styled(c, col);
            c.formula = a.value(QLatin1String("table:formula")).toString();
            if (a.value(QLatin1String("office:value-type")) == u"float" || a.value(QLatin1String("office:value-type")) == u"percentage") {
                c.isNumber = true;
                c.number = a.value(QLatin1String("office:value")).toDouble();
            } else if (a.value(QLatin1String("office:value-type")) == u"date") {
                // A date cell: its number is the day count a spreadsheet uses (from 30.12.1899).
                const QString iso = a.value(QLatin1String("office:date-value")).toString();
                const QDateTime dt = QDateTime::fromString(iso.left(19), iso.size() > 10 ? Qt::ISODate : Qt::ISODate);
                const QDate day = QDate::fromString(iso.left(10), Qt::ISODate);
                c.isNumber = true;
                c.isDate = true;
                c.number = QDate(1899, 12, 30).daysTo(day) +
                           (dt.isValid() ? dt.time().msecsSinceStartOfDay() / 86400000.0 : 0.0);
            }
            const int spanC = a.value(QLatin1String("table:number-columns-spanned")).toInt();
            const int spanR = a.value(QLatin1String("table:number-rows-spanned")).toInt();
            if (n == u"table-cell" && (spanC > 1 || spanR > 1))
                s.merges << cellName(col, row - 1) + QLatin1Char(':') +
                                cellName(col + std::max(spanC, 1) - 1, row - 1 + std::max(spanR, 1) - 1);
            c.text = odfText(x);
            if (!c.text.isEmpty() || c.isNumber || c.bold || c.borderTop || c.borderLeft || c.borderRight ||
                c.borderBottom || !c.background.isEmpty() || !c.formula.isEmpty())
                for (int i = 0; i < rep && i < 64; ++i) {
                    SheetCell one = c;
                    styled(one, col + i);
                    s.cells[{col + i, row - 1}] = one;
                }
            col += rep;
        }
    }
    const QByteArray stylesXml = zipEntry(file, QStringLiteral("styles.xml"));
    s.landscape = stylesXml.contains("style:print-orientation=\"landscape\"");
    {
        // the sheet's table style names its master page, the master page its page layout
        const QString contentText = QString::fromUtf8(content), stylesText = QString::fromUtf8(stylesXml);
        QRegularExpressionMatchIterator tables =
            QRegularExpression(QStringLiteral("<table:table [^>]*table:style-name=\"([^\"]+)\"")).globalMatch(contentText);
        QString tableStyle;
        for (int i = 1; tables.hasNext(); ++i) {
            const QRegularExpressionMatch m = tables.next();
            if (i == sheetNo)
                tableStyle = m.captured(1);
        }
        const QRegularExpressionMatch master = QRegularExpression(
            QStringLiteral("<style:style style:name=\"%1\"[^>]*style:master-page-name=\"([^\"]+)\"").arg(QRegularExpression::escape(tableStyle)))
            .match(contentText);
        const QRegularExpressionMatch layout = QRegularExpression(
            QStringLiteral("<style:master-page style:name=\"%1\"[^>]*style:page-layout-name=\"([^\"]+)\"")
                .arg(QRegularExpression::escape(master.captured(1))))
            .match(stylesText);
        const QRegularExpressionMatch scale = QRegularExpression(
            QStringLiteral("<style:page-layout style:name=\"%1\"[^>]*>\\s*<style:page-layout-properties[^>]*style:scale-to-X=\"(\\d+)\"")
                .arg(QRegularExpression::escape(layout.captured(1))))
            .match(stylesText);
        if (master.hasMatch() && layout.hasMatch() && scale.hasMatch())
            s.pagesWide = scale.captured(1).toInt();
    }
    return s;
}

// --- text documents: paragraphs and tables as plain text, runs with their look

struct TextRun {
    QString text;
    bool bold = false;
    double size = 0; // points; 0 = not set on the run
};

struct StoredText {
    QString plain;                           // every paragraph, "\n" between
    QList<QList<QStringList>> tables;        // table → row → cell texts
    QList<TextRun> runs;
    int images = 0;
    // The look of the run that holds `needle`.
    TextRun runWith(const QString& needle) const {
        for (const auto& r : runs)
            if (r.text.contains(needle))
                return r;
        return {};
    }
};

inline StoredText readOdt(const QString& file) {
    StoredText t;
    struct Style { bool bold = false; double size = 0; };
    QHash<QString, Style> styles;
    QXmlStreamReader x(zipEntry(file, QStringLiteral("content.xml")));
    QString curStyle;
    QList<QString> spanStack;
    QList<QList<QStringList>*> tableStack;
    QString cellText;
    int cellDepth = 0;
    while (!x.atEnd()) {
        x.readNext();
        const auto n = x.name();
        if (x.isStartElement()) {
            const auto a = x.attributes();
            if (n == u"style" && x.namespaceUri().endsWith(u"style:1.0")) {
                curStyle = a.value(QLatin1String("style:name")).toString();
                styles.insert(curStyle, Style());
            } else if (n == u"text-properties" && !curStyle.isEmpty()) {
                styles[curStyle].bold = a.value(QLatin1String("fo:font-weight")) == u"bold";
                styles[curStyle].size = odfLength(a.value(QLatin1String("fo:font-size")).toString()) * 72 / 2.54;
            } else if (n == u"table" && x.namespaceUri().endsWith(u"table:1.0")) {
                t.tables.append(QList<QStringList>());
            } else if (n == u"table-row") {
                t.tables.last().append(QStringList());
            } else if (n == u"table-cell" || n == u"covered-table-cell") {
                cellDepth = 1;
                cellText.clear();
                t.tables.last().last().append(QString());
            } else if (n == u"span" || n == u"p" || n == u"h") {
                spanStack.push_back(a.value(QLatin1String("text:style-name")).toString());
                if ((n == u"p" || n == u"h") && !t.plain.isEmpty())
                    t.plain += QLatin1Char('\n');
            } else if (n == u"s") {
                t.plain += QLatin1Char(' ');
            } else if (n == u"image") {
                ++t.images;
            }
        } else if (x.isEndElement()) {
            if ((n == u"span" || n == u"p" || n == u"h") && !spanStack.isEmpty())
                spanStack.pop_back();
            if (n == u"table-cell" && !t.tables.isEmpty() && !t.tables.last().isEmpty())
                t.tables.last().last().last() = cellText, cellDepth = 0;
        } else if (x.isCharacters() && !x.isWhitespace()) {
            const QString text = x.text().toString();
            t.plain += text;
            if (cellDepth)
                cellText += text;
            TextRun r;
            r.text = text;
            for (const QString& sn : spanStack) {
                const Style st = styles.value(sn);
                if (st.bold)
                    r.bold = true;
                if (st.size > 0)
                    r.size = st.size;
            }
            t.runs << r;
        }
    }
    return t;
}

inline StoredText readDocx(const QString& file) {
    StoredText t;
    QXmlStreamReader x(zipEntry(file, QStringLiteral("word/document.xml")));
    int tableDepth = 0;
    bool inCell = false;
    TextRun run;
    bool inRPr = false;
    while (!x.atEnd()) {
        x.readNext();
        const auto n = x.name();
        if (x.isStartElement()) {
            const auto a = x.attributes();
            if (n == u"tbl") {
                ++tableDepth;
                t.tables.append(QList<QStringList>());
            } else if (n == u"tr") {
                t.tables.last().append(QStringList());
            } else if (n == u"tc") {
                inCell = true;
                t.tables.last().last().append(QString());
            } else if (n == u"p") {
                if (!t.plain.isEmpty())
                    t.plain += QLatin1Char('\n');
            } else if (n == u"r") {
                run = TextRun();
            } else if (n == u"rPr") {
                inRPr = true;
            } else if (inRPr && n == u"b") {
                run.bold = a.value(QLatin1String("w:val")) != u"false" && a.value(QLatin1String("w:val")) != u"0";
            } else if (inRPr && n == u"sz") {
                run.size = a.value(QLatin1String("w:val")).toDouble() / 2;
            } else if (n == u"t") {
                const QString text = x.readElementText();
                t.plain += text;
                if (inCell && !t.tables.isEmpty())
                    t.tables.last().last().last() += text;
                run.text += text;
            } else if (n == u"drawing" || n == u"pict") {
                ++t.images;
            }
        } else if (x.isEndElement()) {
            if (n == u"rPr")
                inRPr = false;
            else if (n == u"r" && !run.text.isEmpty())
                t.runs << run;
            else if (n == u"tc")
                inCell = false;
            else if (n == u"tbl")
                --tableDepth;
        }
    }
    return t;
}

// A grid over rows kept in memory.
using MemGrid = TMemoryGrid;

} // namespace vc::test
