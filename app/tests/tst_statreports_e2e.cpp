// The statistical forms and lists of "Звіти" on the demo database, opened by their main-menu
// items for the current institution: every figure of form 6-Б (tables 1 and 2) and of form
// 10-ПОІ equals a count made here from the rows read by the form's definition; the persons
// listed behind a figure are exactly the persons counted; table 1 prints with its header
// (institution, EDRPOU code, date) and figures; the military-registration list and the
// year-end list hold the persons and post records they should and print them.

#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "app/tests/support/PrintedPages.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "app/tests/FittingWindow.h"
#include "app/tests/support/WindowActions.h"
#include "core/db/Database.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "reports/ui/Form5PNForm.h"
#include "reports/ui/MilitaryListConditions.h"
#include "reports/ui/ReportConditionPanel.h"
#include "reports/ui/StatReportForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QTableView>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <numeric>

using namespace vc;

namespace {

using Key = QString; // a person: institution key and reg_kadr_pd_id

Key keyOf(const QVariantList& r, int from = 0)
{
    return QStringLiteral("%1.%2.%3.%4.%5").arg(r[from].toInt()).arg(r[from + 1].toInt()).arg(r[from + 2].toInt())
        .arg(r[from + 3].toInt()).arg(r[from + 4].toInt());
}

// One person of the forms 6-Б as the test reads it.
struct Person {
    Key key;
    QString zkpptr;
    int k4 = 0;
    QVariant relation, kind, rank;
    QString mp, sex, kSklad, vos;
    bool kSkladKnown = false;
    QDate birth;
    int medType = 0, speciality = 0;
};

using Pred = std::function<bool(const Person&)>;

} // namespace

namespace {
// The widths of the columns of a stored text document's table (0-based, in the document's order):
// an ODF document's column styles, a Word document's table grid. Relative where the file gives
// only relative widths: the shares are what a test compares.
QList<double> tableColumnWidths(const QString& file, int tableNo)
{
    QList<double> widths;
    int table = -1, depth = 0;
    if (file.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)) {
        QXmlStreamReader x(test::zipEntry(file, QStringLiteral("word/document.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"tbl") {
                if (depth++ == 0)
                    ++table;
            } else if (x.isEndElement() && x.name() == u"tbl") {
                --depth;
            } else if (x.isStartElement() && x.name() == u"gridCol" && table == tableNo && depth == 1) {
                widths << x.attributes().value(QLatin1String("w:w")).toDouble();
            }
        }
        return widths;
    }
    QMap<QString, double> styleWidth;
    QString style;
    QXmlStreamReader x(test::zipEntry(file, QStringLiteral("content.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"style") {
                style = x.attributes().value(QLatin1String("style:name")).toString();
            } else if (x.name() == u"table-column-properties") {
                const QString relative = x.attributes().value(QLatin1String("style:rel-column-width")).toString();
                const double absolute = test::odfLength(x.attributes().value(QLatin1String("style:column-width")).toString());
                styleWidth[style] = absolute > 0 ? absolute : relative.chopped(relative.endsWith(u'*') ? 1 : 0).toDouble();
            } else if (x.name() == u"table" && x.namespaceUri().endsWith(u"table:1.0")) {
                if (depth++ == 0)
                    ++table;
            } else if (x.name() == u"table-column" && table == tableNo && depth == 1) {
                const int n = std::max(1, x.attributes().value(QLatin1String("table:number-columns-repeated")).toInt());
                for (int i = 0; i < n; ++i)
                    widths << styleWidth.value(x.attributes().value(QLatin1String("table:style-name")).toString());
            }
        } else if (x.isEndElement() && x.name() == u"table" && x.namespaceUri().endsWith(u"table:1.0")) {
            --depth;
        }
    }
    return widths;
}

// One cell of a stored text document's table: its text, how many grid columns it spans and the
// alignment of its first paragraph ("left", "right", "center", "justify"), the paragraph's style
// chain followed where the paragraph sets none.
struct StoredTableCell {
    QString text;
    int columns = 1;
    QString align;
};
using StoredTable = QList<QList<StoredTableCell>>; // row → cell

// A new table of the tables read; a new row of the last table; a new cell of the last row (null
// where no table or row holds it yet).
void startTable(QList<StoredTable>& tables) { tables.append(StoredTable()); }
void startRow(QList<StoredTable>& tables)
{
    if (!tables.isEmpty())
        tables.last().append(QList<StoredTableCell>());
}
StoredTableCell* startCell(QList<StoredTable>& tables)
{
    if (tables.isEmpty() || tables.last().isEmpty())
        return nullptr;
    tables.last().last().append(StoredTableCell());
    return &tables.last().last().last();
}

QString alignmentWord(QStringView v)
{
    if (v == u"end" || v == u"right")
        return QStringLiteral("right");
    if (v == u"center")
        return QStringLiteral("center");
    if (v == u"justify" || v == u"both")
        return QStringLiteral("justify");
    return v.isEmpty() ? QString() : QStringLiteral("left");
}

// The tables of an ODT or DOCX file as stored (the cells a merge covers left out; no table inside
// a table).
QList<StoredTable> storedTables(const QString& file)
{
    QList<StoredTable> tables;
    StoredTableCell* cell = nullptr;
    bool firstParagraph = false;
    if (file.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)) {
        // paragraph style → its alignment
        QHash<QString, QString> styleAlign;
        {
            QXmlStreamReader s(test::zipEntry(file, QStringLiteral("word/styles.xml")));
            QString style;
            while (!s.atEnd()) {
                s.readNext();
                if (s.isStartElement() && s.name() == u"style")
                    style = s.attributes().value(QLatin1String("w:styleId")).toString();
                else if (s.isStartElement() && s.name() == u"jc" && !style.isEmpty())
                    styleAlign.insert(style, alignmentWord(s.attributes().value(QLatin1String("w:val"))));
            }
        }
        QXmlStreamReader x(test::zipEntry(file, QStringLiteral("word/document.xml")));
        bool inCell = false;
        while (!x.atEnd()) {
            x.readNext();
            const auto n = x.name();
            const auto a = x.attributes();
            if (x.isStartElement()) {
                if (n == u"tbl") {
                    startTable(tables);
                } else if (n == u"tr") {
                    startRow(tables);
                } else if (n == u"tc") {
                    if (StoredTableCell* c = startCell(tables)) {
                        cell = c;
                        inCell = true;
                        firstParagraph = true;
                    }
                } else if (n == u"gridSpan" && cell) {
                    cell->columns = a.value(QLatin1String("w:val")).toInt();
                } else if (n == u"pStyle" && cell && firstParagraph && cell->align.isEmpty()) {
                    cell->align = styleAlign.value(a.value(QLatin1String("w:val")).toString());
                } else if (n == u"jc" && cell && firstParagraph) {
                    cell->align = alignmentWord(a.value(QLatin1String("w:val")));
                } else if (n == u"t" && cell && inCell) {
                    cell->text += x.readElementText();
                }
            } else if (x.isEndElement()) {
                if (n == u"p" && cell) {
                    firstParagraph = false;
                    cell->text += QLatin1Char('\n');
                } else if (n == u"tc" && cell) {
                    cell->text = cell->text.trimmed();
                    if (cell->align.isEmpty())
                        cell->align = QStringLiteral("left");
                    cell = nullptr;
                    inCell = false;
                }
            }
        }
        return tables;
    }
    // ODF: paragraph styles (automatic ones of the content, common ones of the styles) with
    // their own alignment and their parent
    struct Style { QString align, parent; };
    QHash<QString, Style> styles;
    const auto readStyles = [&](QXmlStreamReader& x, const QString& name) {
        if (x.name() == u"style") {
            styles.insert(name, Style{QString(), x.attributes().value(QLatin1String("style:parent-style-name")).toString()});
        } else if (x.name() == u"paragraph-properties" && !name.isEmpty() &&
                   x.attributes().hasAttribute(QLatin1String("fo:text-align"))) {
            styles[name].align = alignmentWord(x.attributes().value(QLatin1String("fo:text-align")));
        }
    };
    {
        QXmlStreamReader s(test::zipEntry(file, QStringLiteral("styles.xml")));
        QString name;
        while (!s.atEnd())
            if (s.readNext() == QXmlStreamReader::StartElement) {
                if (s.name() == u"style")
                    name = s.attributes().value(QLatin1String("style:name")).toString();
                readStyles(s, name);
            }
    }
    const auto alignOf = [&](QString style) {
        for (int depth = 0; !style.isEmpty() && depth < 16; ++depth) {
            const Style st = styles.value(style);
            if (!st.align.isEmpty())
                return st.align;
            style = st.parent;
        }
        return QStringLiteral("left");
    };
    QXmlStreamReader x(test::zipEntry(file, QStringLiteral("content.xml")));
    QString name;
    while (!x.atEnd()) {
        x.readNext();
        const auto n = x.name();
        const auto a = x.attributes();
        if (x.isStartElement()) {
            if (n == u"style") {
                name = a.value(QLatin1String("style:name")).toString();
                readStyles(x, name);
            } else if (n == u"paragraph-properties") {
                readStyles(x, name);
            } else if (n == u"table" && x.namespaceUri().endsWith(u"table:1.0")) {
                startTable(tables);
            } else if (n == u"table-row") {
                startRow(tables);
            } else if (n == u"table-cell") {
                if (StoredTableCell* c = startCell(tables)) {
                    cell = c;
                    cell->columns = std::max(1, a.value(QLatin1String("table:number-columns-spanned")).toInt());
                    firstParagraph = true;
                }
            } else if ((n == u"p" || n == u"h") && cell) {
                if (firstParagraph)
                    cell->align = alignOf(a.value(QLatin1String("text:style-name")).toString());
                firstParagraph = false;
                cell->text += x.readElementText(QXmlStreamReader::IncludeChildElements) + QLatin1Char('\n');
            }
        } else if (x.isEndElement() && n == u"table-cell" && cell) {
            cell->text = cell->text.trimmed();
            cell = nullptr;
        }
    }
    return tables;
}
} // namespace

class TstStatReportsE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    TInstitutionKey m_institution;
    QVariantMap m_k;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    // Opens the report of `action`, builds it and runs `check` on the window: for the
    // institution, or for every one when no institution is chosen (`everyInstitution`).
    void run(const QString& action, const std::function<void(stat::TStatReportForm*)>& check, bool everyInstitution = false)
    {
        TRegisterState::instance().CurrentInstitution = everyInstitution ? TInstitutionKey{} : m_institution;
        m_program->ClearMessages();
        const bool ran = apptest::RunFittingWindow<stat::TStatReportForm>(*m_program, action, [&](stat::TStatReportForm* window) {
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            check(window);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // The persons behind the figure at (row, column), by a click on it with "Роз'яснення звіту"
    // ticked.
    static QSet<Key> clickFigure(stat::TStatReportForm* window, int row, int column)
    {
        if (!window->DescriptionBox()->isChecked())
            QTest::mouseClick(window->DescriptionBox(), Qt::LeftButton, {}, QPoint(4, window->DescriptionBox()->height() / 2));
        [&] { QVERIFY(window->DescriptionBox()->isChecked()); }();
        QTableView* grid = window->Grid();
        const QModelIndex i = window->Table().index(row, column);
        grid->scrollTo(i);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
        QSet<Key> persons;
        for (const QVariantList& r : window->Persons().rows)
            persons.insert(keyOf(r));
        return persons;
    }

    // The working persons of the institution with their main post, its staff row and post and
    // their military record (`onRegister`: only one on the register; otherwise the record on the
    // register, else the latest: one record a person).
    QList<Person> persons(bool onRegister)
    {
        QList<Person> list;
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, dd.zkpptr, "
                           "dd.k4_prof, v.vidnoshennya, v.dic_rid_viysk_id, v.dic_viysk_zvan_id, v.mp, p.sex, r.k_sklad, "
                           "v.vos, p.narodg_date, p.dic_med_prac_id2, s.dic_spec_id "
                           "from reg_kadr_pd p join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = "
                           "p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = "
                           "p.reg_kadr_pd_id and r.reg_kadr_rabota_id = p.reg_kadr_rabota_id "
                           "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
                           "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
                           "left join dic_dolgnost dd on dd.k4_prof = s.k4_prof "
                           "left join reg_kadr_viysk v on v.dic_oblast_id = p.dic_oblast_id and v.gruppa = p.gruppa and "
                           "v.territoriy = p.territoriy and v.nom_ustan = p.nom_ustan and v.reg_kadr_pd_id = p.reg_kadr_pd_id") +
                (onRegister ? QStringLiteral(" and v.status = 'Перебуває на обліку'")
                            : QStringLiteral(" and v.reg_kadr_viysk_id = (select first 1 w.reg_kadr_viysk_id from reg_kadr_viysk w "
                                             "where w.dic_oblast_id = p.dic_oblast_id and w.gruppa = p.gruppa and w.territoriy = "
                                             "p.territoriy and w.nom_ustan = p.nom_ustan and w.reg_kadr_pd_id = p.reg_kadr_pd_id "
                                             "order by iif(w.status = 'Перебуває на обліку', 0, 1), w.reg_kadr_viysk_id desc)")) +
                QStringLiteral(" where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and "
                               "p.dic_stan_zapisi_id in (0, 4, 6) and r.noviy = 'так' and r.stan_zapisi <> 2"),
            m_k);
        for (const QVariantList& r : rows) {
            Person p;
            p.key = keyOf(r);
            p.zkpptr = r[5].toString().trimmed();
            p.k4 = r[6].toInt();
            p.relation = r[7];
            p.kind = r[8];
            p.rank = r[9];
            p.mp = r[10].toString().trimmed();
            p.sex = r[11].toString().trimmed();
            p.kSklad = r[12].toString().trimmed();
            p.kSkladKnown = r[12].isValid();
            p.vos = r[13].toString().trimmed();
            p.birth = r[14].toDate();
            p.medType = r[15].isValid() ? r[15].toInt() : -1;
            p.speciality = r[16].isValid() ? r[16].toInt() : -1;
            list << p;
        }
        return list;
    }

    // Compares every figure of the window with the persons matching row and column, and the
    // persons listed behind the figures of `drillRows`.
    void compareFigures(stat::TStatReportForm* window, const QList<Person>& people, const QList<Pred>& rows,
                        const QList<Pred>& columns, int firstCount, const QList<int>& drillRows)
    {
        QCOMPARE(window->Table().rowCount(), rows.size());
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < columns.size(); ++c) {
                QSet<Key> expected;
                for (const Person& p : people)
                    if (rows[r](p) && columns[c](p))
                        expected.insert(p.key);
                const int shown = window->Table().Rows()[r].value(firstCount + c).toInt();
                QVERIFY2(shown == expected.size(),
                         qPrintable(QStringLiteral("row %1 column %2: %3, expected %4").arg(r).arg(c).arg(shown).arg(expected.size())));
                if (drillRows.contains(r))
                    QCOMPARE(clickFigure(window, r, firstCount + c), expected);
            }
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        QVERIFY(apptest::InstitutionWithMostRows(database(), QStringLiteral("reg_kadr_viysk"), m_institution));
        m_k = apptest::InstitutionKeyParams(m_institution);
        // the demo books nobody and gives nobody a mobilisation order or a sergeant's rank: a few
        // registered workers get them; one is no longer on the register; two workers are disabled
        const QList<QVariantList> reg = apptest::Rows(
            database(), QStringLiteral("select reg_kadr_pd_id from reg_kadr_viysk where dic_oblast_id = :r and gruppa = :g "
                                       "and territoriy = :t and nom_ustan = :u order by 1"), m_k);
        QVERIFY(reg.size() >= 6);
        const auto set = [&](int i, const QString& table, const QString& what) {
            QVariantMap p = m_k;
            p.insert(QStringLiteral("w"), reg[i][0]);
            apptest::Exec(database(), QStringLiteral("update %1 set %2 where dic_oblast_id = :r and gruppa = :g and "
                                                     "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w").arg(table, what), p);
        };
        const QString v = QStringLiteral("reg_kadr_viysk");
        set(0, v, QStringLiteral("vidnoshennya = 0, mp = 'Спецоблік', dic_rid_viysk_id = 1, dic_sklad_id = 2, vos = '902001'"));
        set(1, v, QStringLiteral("vidnoshennya = 0, mp = 'Спецоблік', dic_rid_viysk_id = 2, dic_sklad_id = 3, dic_viysk_zvan_id = 5"));
        set(2, v, QStringLiteral("vidnoshennya = 0, mp = 'Мобілізаційне предписання', dic_viysk_zvan_id = 7, mpdate = '2024-03-01', mpnumber = '12/к'"));
        set(3, v, QStringLiteral("vidnoshennya = 0, status = 'Знятий з обліку'"));
        set(4, v, QStringLiteral("vidnoshennya = 0, mp = 'Спецоблік', dic_rid_viysk_id = 2, dic_sklad_id = 3, vos = '879544'"));
        set(0, QStringLiteral("reg_kadr_pd"), QStringLiteral("dic_med_prac_id2 = 1"));
        set(0, QStringLiteral("reg_kadr_rabota"), QStringLiteral("k_sklad = '-'"));
        set(4, QStringLiteral("reg_kadr_pd"), QStringLiteral("dic_med_prac_id2 = 2"));
        set(5, v, QStringLiteral("vidnoshennya = 0, mp = 'Спецоблік', dic_rid_viysk_id = 2, dic_sklad_id = 3"));
        set(5, QStringLiteral("reg_kadr_pd"), QStringLiteral("narodg_date = dateadd(year, -41, current_date)"));
        const auto disabled = [&](int i, int category, const QString& from, const QVariant& to) {
            QVariantMap p = m_k;
            p.insert({{QStringLiteral("w"), reg[i][0]}, {QStringLiteral("c"), category},
                      {QStringLiteral("f"), QDate::fromString(from, Qt::ISODate)}, {QStringLiteral("e"), to}});
            apptest::Exec(database(), QStringLiteral("insert into reg_kadr_kateg (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                     "reg_kadr_pd_id, reg_kadr_kateg_id, dic_invalidnist_id, inval_date_from, "
                                                     "inval_date_to) values (:r, :g, :t, :u, :w, (select coalesce(max(reg_kadr_kateg_id), "
                                                     "0) + 1 from reg_kadr_kateg), :c, :f, :e)"), p);
        };
        disabled(0, 31, QStringLiteral("2020-01-01"), QVariant());
        disabled(0, 30, QStringLiteral("2021-01-01"), QVariant()); // a second record: still one person
        disabled(1, 32, QStringLiteral("2020-01-01"), QDate(2020, 12, 31)); // ended
        disabled(2, 30, QStringLiteral("2022-01-01"), QDate::currentDate().addYears(1));
    }
    // Form 6-ПВ from the main menu for the proposed year: the staff on 31 December and the ages
    // 15-35 as counted here by the form's instruction, the persons behind the first figure, and
    // the document: the code one character a cell, the figures in their rows and columns.
    void form6PV()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        // the institution knows no phone and no fax
        const QList<QVariantList> contacts = apptest::Rows(database(), QStringLiteral(
            "select tel_sekr, fax_sekr from reg_ustan where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"), m_k);
        QCOMPARE(contacts.size(), 1);
        apptest::Exec(database(), QStringLiteral("update reg_ustan set tel_sekr = null, fax_sekr = null where dic_oblast_id = :r and "
                                                 "gruppa = :g and territoriy = :t and nom_ustan = :u"), m_k);
        const auto restore = qScopeGuard([&] {
            QVariantMap back = m_k;
            back.insert(QStringLiteral("p"), contacts[0][0]);
            back.insert(QStringLiteral("f"), contacts[0][1]);
            apptest::Exec(database(), QStringLiteral("update reg_ustan set tel_sekr = :p, fax_sekr = :f where dic_oblast_id = :r and "
                                                     "gruppa = :g and territoriy = :t and nom_ustan = :u"), back);
        });
        m_program->ClearMessages();
        const bool ran = apptest::RunFittingWindow<stat::TStatReportForm>(*m_program, QStringLiteral("actForm6PV"), [&](stat::TStatReportForm* window) {
            QVERIFY(window->YearBox()->isVisible());
            // the year proposed: the working date's, the year before in January
            QCOMPARE(stat::TStatReportForm::ProposedYear(QDate(2013, 1, 31)), 2012);
            QCOMPARE(stat::TStatReportForm::ProposedYear(QDate(2013, 2, 1)), 2013);
            const int year = window->YearBox()->value();
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QCOMPARE(window->Table().rowCount(), 22);
            QVariantMap p = m_k;
            p.insert(QStringLiteral("d"), QDate(year, 12, 31));
            const QString working = QStringLiteral("from reg_kadr_pd p where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t "
                                                   "and p.nom_ustan = :u and p.dic_stan_zapisi_id in (0, 4, 6) and p.prin_date <= :d");
            const auto count = [&](const QString& more, const QVariantMap& extra = {}) {
                QVariantMap all = p;
                all.insert(extra);
                return apptest::Scalar(database(), QStringLiteral("select count(*) ") + working + more, all).toInt();
            };
            // the workers whose current post's subdivision meets `condition` (d: the subdivision)
            const auto workingWithPostIn = [&](const QString& condition, const QVariantMap& extra = {}) {
                return count(QStringLiteral(" and exists (select 1 from reg_kadr_rabota r join reg_shtat s on "
                                            "s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and "
                                            "s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id join dic_podrazd d on d.dic_oblast_id = "
                                            "s.dic_oblast_id and d.gruppa = s.gruppa and d.territoriy = s.territoriy and d.nom_ustan = s.nom_ustan and "
                                            "d.dic_podrazd_id = s.dic_podrazd_id where r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa and "
                                            "r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id and "
                                            "r.noviy = 'так' and r.stan_zapisi <> '2' and ") +
                                 condition + QLatin1Char(')'),
                             extra);
            };
            const int staff = count({}), women = count(QStringLiteral(" and p.sex = 'жіноча'"));
            QVERIFY(staff > 0);
            QCOMPARE(window->Table().Value(0, "PersonnelCount").toInt(), staff);
            QCOMPARE(window->Table().Value(0, "WomanCount").toInt(), women);
            QCOMPARE(window->Table().Value(2, "RowCode").toInt(), 12030);
            QCOMPARE(window->Table().Value(2, "PersonnelCount").toInt(), count(QStringLiteral(" and p.narodg_date between :b0 and :b1"),
                                                                                   {{QStringLiteral("b0"), QDate(year - 35, 1, 1)},
                                                                                    {QStringLiteral("b1"), QDate(year - 15, 12, 31)}}));
            // a worker without a birth date is named in the protocol
            const int noBirth = count(QStringLiteral(" and p.narodg_date is null"));
            QCOMPARE(window->ProtocolView()->isVisible(), noBirth > 0);
            QCOMPARE(clickFigure(window, 0, 3).size(), staff);
            // the document
            const QString printed = apptest::StoredByPrinting(
                1, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVERIFY(!printed.isEmpty());
            const test::StoredText doc = test::readOdt(printed);
            QCOMPARE(doc.tables.size(), 3);
            const QString edrpou = apptest::Scalar(database(), QStringLiteral("select kod_edrpou from reg_ustan where dic_oblast_id = "
                                                                              ":r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                                   m_k).toString().trimmed();
            for (int i = 0; i < edrpou.size(); ++i)
                QCOMPARE(doc.tables[0][0][i + 1].trimmed(), edrpou.mid(i, 1));
            QCOMPARE(doc.tables[1][2][1].trimmed(), QStringLiteral("12010"));
            QCOMPARE(doc.tables[1][2][2].trimmed(), QString::number(staff));
            QCOMPARE(doc.tables[1][2][3].trimmed(), women ? QString::number(women) : QString());
            // the words around the bookmarks apart: the year, and the contacts' labels after the
            // lines of an unknown phone (22 strokes) and fax (25 strokes)
            QVERIFY2(doc.plain.split(u'\n').contains(QStringLiteral("за %1 рік").arg(year)), qPrintable(doc.plain.left(800)));
            QVERIFY2(doc.plain.contains(QStringLiteral("Телефон: ") + QString(22, u'_') + QStringLiteral(" факс: ") + QString(25, u'_') +
                                        QStringLiteral(" електронна пошта: ")),
                     qPrintable(doc.plain.left(800)));
            QCOMPARE(doc.tables[2][3][1].trimmed(), QStringLiteral("14010"));
            // a subdivision: the workers whose current post lies in it or below it by its code
            const QList<QVariantList> top = apptest::Rows(database(), QStringLiteral(
                "select first 1 d.dic_podrazd_id, d.nazva, d.prioritet from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = "
                "r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan "
                "and s.reg_shtat_id = r.reg_shtat_id join dic_podrazd d on d.dic_oblast_id = s.dic_oblast_id and d.gruppa = s.gruppa "
                "and d.territoriy = s.territoriy and d.nom_ustan = s.nom_ustan and d.dic_podrazd_id = s.dic_podrazd_id "
                "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u and r.noviy = 'так' and "
                "r.stan_zapisi <> '2' and d.prioritet is not null group by 1, 2, 3 order by count(*) desc"), m_k);
            QCOMPARE(top.size(), 1);
            window->Conditions()->SetSubdivision(top[0][0].toInt(), top[0][1].toString(), top[0][2].toString());
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            const QString code = top[0][2].toString().trimmed();
            const int inSubdivision = workingWithPostIn(QStringLiteral("(d.prioritet = :c or d.prioritet starting with :c1)"),
                                                        {{QStringLiteral("c"), code}, {QStringLiteral("c1"), code + u'.'}});
            QVERIFY(inSubdivision > 0 && inSubdivision < staff);
            QCOMPARE(window->Table().Value(0, "PersonnelCount").toInt(), inSubdivision);
            // the budget kind: the workers whose current post's subdivision is of it
            window->Conditions()->SetSubdivision(-1, {}, {});
            window->Conditions()->BudgetBox()->setCurrentIndex(1);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            const int budget = workingWithPostIn(QStringLiteral("d.bud_hoz = '0'"));
            QCOMPARE(window->Table().Value(0, "PersonnelCount").toInt(), budget);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // Form 5-ПН from the main menu: the workers hired in ten days around a demo worker's hiring
    // day, as selected here; eleven days are asked about and, declined, change nothing; the
    // document lists the workers below its three heading rows.
    void form5PN()
    {
        TRegisterState::instance().CurrentInstitution = m_institution;
        const QDate hired = apptest::Scalar(database(), QStringLiteral("select max(prin_date) from reg_kadr_pd where dic_oblast_id = :r "
                                                                       "and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                                       "dic_stan_zapisi_id in (0, 4, 6)"), m_k).toDate();
        QVERIFY(hired.isValid());
        QVariantMap p = m_k;
        p.insert(QStringLiteral("f"), hired.addDays(-5));
        p.insert(QStringLiteral("l"), hired.addDays(5));
        QStringList expected;
        for (const QVariantList& r : apptest::Rows(database(), QStringLiteral(
                 "select prizvische from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                 "and dic_stan_zapisi_id in (0, 4, 6) and prin_date between :f and :l"), p))
            expected << r[0].toString().trimmed();
        expected.sort();
        QVERIFY(!expected.isEmpty());
        // the latest hired worker registered in a village of a district whose dictionary name
        // already says "район" (as the demo's names do): the blank's place names it once
        const QList<QVariantList> hiredOne = apptest::Rows(database(), QStringLiteral(
            "select first 1 reg_kadr_pd_id, prizvische from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
            "territoriy = :t and nom_ustan = :u and dic_stan_zapisi_id in (0, 4, 6) and prin_date between :f and :l "
            "order by prin_date desc, reg_kadr_pd_id"), p);
        QCOMPARE(hiredOne.size(), 1);
        const QList<QVariantList> village = apptest::Rows(database(), QStringLiteral(
            "select first 1 o.dic_oblast_id, o.nazva, d.dic_rayon_ustan_id, d.nazva, n.dic_nas_punkt_id, n.nazva "
            "from dic_rayon_ustan d join dic_oblast o on o.dic_oblast_id = d.dic_oblast_id join dic_nas_punkt n on "
            "n.dic_oblast_id = d.dic_oblast_id and n.dic_rayon_ustan_id = d.dic_rayon_ustan_id "
            "where d.priznak = 0 and d.nazva like '% район' and o.dic_oblast_id <= 25 and o.dic_oblast_id <> 12 order by n.dic_tip_nas_punkt_id desc"));
        QCOMPARE(village.size(), 1);
        QVariantMap registered = m_k;
        registered.insert(QStringLiteral("w"), hiredOne[0][0]);
        registered.insert(QStringLiteral("pr"), village[0][0]);
        registered.insert(QStringLiteral("pd"), village[0][2]);
        registered.insert(QStringLiteral("pn"), village[0][4]);
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set prop_dic_oblast_id = :pr, prop_dic_rayon_ustan_id = :pd, "
                                                 "prop_dic_nas_punkt_id = :pn where dic_oblast_id = :r and gruppa = :g and "
                                                 "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"), registered);
        const QString registeredSurname = hiredOne[0][1].toString().trimmed();
        // "<область> обл, <район>, <населений пункт>", the district named by its dictionary alone
        const QString place = village[0][1].toString().trimmed() + QStringLiteral(" обл, ") + village[0][3].toString().trimmed() +
                              QStringLiteral(", ") + village[0][5].toString().trimmed();
        m_program->ClearMessages();
        const bool ran = m_program->RunMenuCommand(QStringLiteral("actForm5PN"), [&](QWidget* w) {
            auto* window = qobject_cast<stat::TForm5PNForm*>(w);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            window->PeriodFrom()->setDate(hired.addDays(-5));
            window->PeriodTill()->setDate(hired.addDays(5));
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("ExecuteButton")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVERIFY(m_program->Messages().isEmpty());
            const stat::TPersonList& rows = window->Rows();
            QStringList got;
            for (const QVariantList& r : rows.rows)
                got << r.value(rows.fields.indexOf(QStringLiteral("PRIZVISCHE"))).toString().trimmed();
            got.sort();
            QCOMPARE(got, expected);
            // eleven days: asked, declined by the default answer, the result kept
            window->PeriodTill()->setDate(hired.addDays(6));
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("ExecuteButton")), Qt::LeftButton);
            QCOMPARE(m_program->Messages().size(), 1);
            QVERIFY(m_program->Messages()[0].text.startsWith(QStringLiteral("Період звіту не може бути більше 10 днів")));
            QCOMPARE(window->Rows().rows.size(), expected.size());
            // "Друк звіту" in either office suite: Writer (ODT) and Word (DOCX)
            for (const int suite : {1, 2}) {
                TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite);
                const QString last = output::lastStoredDocument();
                QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bPrintReport")), Qt::LeftButton);
                QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
                const QString stored = output::lastStoredDocument();
                QVERIFY(stored != last);
                QVERIFY2(stored.endsWith(suite == 1 ? QLatin1String(".odt") : QLatin1String(".docx")), qPrintable(stored));
                const test::StoredText doc = suite == 1 ? test::readOdt(stored) : test::readDocx(stored);
                QCOMPARE(doc.tables.size(), 2);
                QCOMPARE(doc.tables[1].size(), 3 + int(expected.size()));
                QCOMPARE(doc.tables[1][3][0].trimmed(), QStringLiteral("1"));
                QVERIFY(doc.tables[1][3][1].startsWith(window->Rows().rows[0].value(5).toString().trimmed()));
                // the blank's headings: one line over the nine columns, their titles, their numbers
                QCOMPARE(doc.tables[1][0].value(0), QStringLiteral("Відомості про прийнятих працівників"));
                QCOMPARE(doc.tables[1][1].mid(0, 9),
                         (QStringList{QStringLiteral("№ з/п"), QStringLiteral("Прізвище, ім'я, по батькові"),
                                      QStringLiteral("Реєстраційний номер облікової картки платника податків або серія та номер паспорта"),
                                      QStringLiteral("Місце реєстрації"), QStringLiteral("Назва професії (посади)"),
                                      QStringLiteral("Код професії за КП"), QStringLiteral("Номер і дата наказу про прийняття"),
                                      QStringLiteral("Дата прийняття на роботу"), QStringLiteral("Структурний підрозділ")}));
                // the columns shared by what they hold, as on the blank: none over a fifth of the
                // table (the subdivision took two fifths, the names wrapped letter by letter), the
                // name wider than the number
                const QList<double> widths = tableColumnWidths(stored, 1);
                QCOMPARE(widths.size(), 9);
                const double whole = std::accumulate(widths.cbegin(), widths.cend(), 0.0);
                for (double w : widths)
                    QVERIFY2(w > 0 && w < whole / 5, qPrintable(QStringLiteral("%1 of %2 (suite %3)").arg(w).arg(whole).arg(suite)));
                QVERIFY(widths[1] > 3 * widths[0]);
                // the contacts' labels apart whether a number is known or not
                static const QRegularExpression contacts(QStringLiteral("^Телефон: \\S.* факс: \\S.* електронна пошта: \\S"),
                                                         QRegularExpression::MultilineOption);
                QVERIFY2(contacts.match(doc.plain).hasMatch(), qPrintable(doc.plain.left(800)));
                // the place of registration names the district once
                QStringList subdivisionWords;
                bool placeSeen = false;
                for (int r = 3; r < doc.tables[1].size(); ++r) {
                    const QStringList& row = doc.tables[1][r];
                    QVERIFY2(!row.value(3).contains(QStringLiteral("район р-н")), qPrintable(row.value(3)));
                    if (row.value(1).startsWith(registeredSurname + u' ')) {
                        QCOMPARE(row.value(3), place);
                        placeSeen = true;
                    }
                    subdivisionWords << row.value(8).split(u' ', Qt::SkipEmptyParts);
                }
                QVERIFY(placeSeen);
                QVERIFY(!subdivisionWords.isEmpty());
                // on paper, one portrait page across: the subdivisions' names ("Адміністрація",
                // "Поліклінічне відділення"), the heading "Структурний підрозділ" and the places
                // wrap between words, never inside one
                const apptest::TPrintedPages paper = apptest::PrintedPagesOf(stored);
                QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
                QVERIFY(!paper.landscape(0));
                const QStringList words = paper.all().simplified().split(u' ');
                for (const QString& word : subdivisionWords + QStringList{QStringLiteral("Структурний"), QStringLiteral("підрозділ")} +
                                               place.split(u' '))
                    QVERIFY2(words.contains(word), qPrintable(QStringLiteral("\"%1\" is broken on the page (suite %2)").arg(word).arg(suite)));
            }
            // over every institution (none chosen): no institution's contacts, the labels still apart
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("sbInstitutionClear")), Qt::LeftButton);
            window->PeriodTill()->setDate(hired.addDays(5));
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("ExecuteButton")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            const QString printed = apptest::StoredByPrinting(
                1, [&] { apptest::ClickButton(window, "bPrintReport"); });
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVERIFY(!printed.isEmpty());
            const test::StoredText all = test::readOdt(printed);
            static const QRegularExpression apart(QStringLiteral("^Телефон: _+ факс: _+ електронна пошта: _+"),
                                                  QRegularExpression::MultilineOption);
            QVERIFY2(apart.match(all.plain).hasMatch(), qPrintable(all.plain.left(800)));
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // The institution types and the free list of institutions of form 10-ПОІ: the persons counted
    // are those of the marked institutions, or of the institutions of the chosen type.
    void institutionChoice()
    {
        const auto working = [&](const QString& where, const QVariantMap& p) {
            return apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd p join reg_ustan u on "
                                                              "u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa and "
                                                              "u.territoriy = p.territoriy and u.nom_ustan = p.nom_ustan where "
                                                              "p.dic_stan_zapisi_id in (0, 4, 6) and ") + where, p).toInt();
        };
        const QVariant myType = apptest::Scalar(database(), QStringLiteral("select dic_tip_ustan_id from reg_ustan where dic_oblast_id = :r "
                                                                            "and gruppa = :g and territoriy = :t and nom_ustan = :u"), m_k);
        // enough institutions of the window's type to turn the count red
        for (int i = 0; i < 51; ++i) {
            QVariantMap p = m_k;
            p.insert(QStringLiteral("n"), 9000 + i);
            p.insert(QStringLiteral("tp"), myType);
            p.remove(QStringLiteral("u"));
            apptest::Exec(database(), QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva, "
                                                     "dic_tip_ustan_id) values (:r, :g, :t, :n, 'Амбулаторія для перевірки списку', :tp)"), p);
        }
        const int institutions = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_ustan")).toInt();
        const QList<QVariantList> types = apptest::Rows(database(), QStringLiteral("select distinct dic_tip_ustan_id from reg_ustan "
                                                                                     "where dic_tip_ustan_id is not null"));
        QVERIFY(institutions >= 53);
        run(QStringLiteral("acForm10poi"), [&](stat::TStatReportForm* window) {
            stat::TReportConditionPanel* panel = window->Conditions();
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("sbCancel")), Qt::LeftButton);
            QCOMPARE(panel->TypeShortBox()->count(), int(types.size()) + 1);
            QVERIFY(!panel->InstitutionList()->isVisible());
            panel->ListSwitch()->click();
            QTableWidget* list = panel->InstitutionList();
            QVERIFY(list->isVisible());
            QCOMPARE(list->rowCount(), institutions);
            QVERIFY2(test::WindowFitFaults(window).isEmpty(), qPrintable(test::WindowFitFaults(window).join(u'\n')));
            // the window's institution by a click on its mark, another by the space key
            int mine = -1;
            for (int r = 0; r < list->rowCount() && mine < 0; ++r)
                if (panel->Marked().isEmpty() && list->item(r, 4)->text() == QString::number(m_institution.Institution) &&
                    list->item(r, 1)->text() == apptest::Scalar(database(), QStringLiteral("select nazva_obl from reg_ustan where "
                        "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"), m_k).toString().trimmed() &&
                    list->item(r, 5)->text() == apptest::Scalar(database(), QStringLiteral("select povna_nazva from reg_ustan where "
                        "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"), m_k).toString().trimmed())
                    mine = r;
            QVERIFY(mine >= 0);
            list->scrollToItem(list->item(mine, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(mine, 0)).center());
            const int other = mine == 0 ? 1 : 0;
            list->setCurrentCell(other, 1);
            QTest::keyClick(list, Qt::Key_Space);
            const QList<TInstitutionKey> marked = panel->Marked();
            QCOMPARE(marked.size(), 2);
            QVERIFY(marked.contains(m_institution));
            QCOMPARE(panel->CountLabel()->text(), QStringLiteral("2"));
            QCOMPARE(panel->SelectAllBox()->checkState(), Qt::PartiallyChecked);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVariantMap two;
            QString either = QStringLiteral("(1 = 0");
            for (int i = 0; i < 2; ++i) {
                either += QStringLiteral(" or (p.dic_oblast_id = :r%1 and p.gruppa = :g%1 and p.territoriy = :t%1 and p.nom_ustan = :u%1)").arg(i);
                two.insert(QStringLiteral("r%1").arg(i), marked[i].Region);
                two.insert(QStringLiteral("g%1").arg(i), marked[i].Group);
                two.insert(QStringLiteral("t%1").arg(i), marked[i].Territory);
                two.insert(QStringLiteral("u%1").arg(i), marked[i].Institution);
            }
            QCOMPARE(window->Table().Rows()[0].value(3).toInt(), working(either + u')', two));
            // all marked: red from 51 institutions; a change of type starts the list afresh
            panel->SelectAllBox()->click();
            QCOMPARE(panel->CountLabel()->text(), QString::number(institutions));
            QVERIFY(panel->CountLabel()->styleSheet().contains(QStringLiteral("red")));
            QCOMPARE(panel->SelectAllBox()->checkState(), Qt::Checked);
            // the type picked from its list, which offers the types the institutions use
            QStringList offered;
            test::OnShown<TTableListForm>([&](TTableListForm* l) {
                QTimer::singleShot(0, l, [&, l] {
                    const db::DataSet& ds = l->d_s();
                    for (int r = 0; r < ds.recordCount(); ++r)
                        offered << ds.valueAt(r, ds.fieldIndex(QStringLiteral("DIC_TIP_USTAN_ID"))).toString();
                    l->d_s().locate(QStringList{QStringLiteral("DIC_TIP_USTAN_ID")}, QVariantList{myType});
                    l->SelectRecord();
                });
            });
            QTest::mouseClick(apptest::Find<QPushButton>(panel, QStringLiteral("sbInstitutionTypeShortSelect")), Qt::LeftButton);
            test::OnShown<TTableListForm>({});
            QCOMPARE(int(offered.size()), int(types.size()));
            QCOMPARE(panel->TypeShortBox()->currentData().toInt(), myType.toInt());
            QVERIFY(panel->Marked().isEmpty());
            QCOMPARE(panel->CountLabel()->text(), QStringLiteral("0"));
            const int ofType = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_ustan where dic_tip_ustan_id = :t"),
                                               {{QStringLiteral("t"), myType}}).toInt();
            QCOMPARE(list->rowCount(), ofType);
            // 51 institutions marked turn the count red, 50 leave it black
            QVERIFY(ofType >= 51);
            for (int r = 0; r < 51; ++r)
                panel->ToggleMark(r);
            QVERIFY(panel->CountLabel()->styleSheet().contains(QStringLiteral("red")));
            panel->ToggleMark(0);
            QCOMPARE(panel->CountLabel()->text(), QStringLiteral("50"));
            QVERIFY(!panel->CountLabel()->styleSheet().contains(QStringLiteral("red")));
            panel->ListSwitch()->click();
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QCOMPARE(window->Table().Rows()[0].value(3).toInt(), working(QStringLiteral("u.dic_tip_ustan_id = :t"), {{QStringLiteral("t"), myType}}));
            QTest::mouseClick(apptest::Find<QPushButton>(panel, QStringLiteral("sbInstitutionTypeShortClear")), Qt::LeftButton);
            QCOMPARE(panel->TypeShortBox()->currentIndex(), 0);
        });
        apptest::Exec(database(), QStringLiteral("delete from reg_ustan where nom_ustan >= 9000"));
    }

    // The personnel register's "Test" button: hidden unless the installation is set to test mode;
    // then it writes the report-definition manual.
    void reportsManualButton()
    {
        const QString row = apptest::Scalar(database(), QStringLiteral("select first 1 nazva from dic_zvit where dic_zvit_id in "
                                                                       "(1, 7, 8, 20, 21, 22, 23, 24, 25) order by dic_zvit_id, nom_str"))
                                .toString().trimmed();
        QVERIFY(!row.isEmpty());
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
        const QString last = output::lastStoredDocument();
        for (const bool testMode : {false, true}) {
            IniFile(workFilePath(QStringLiteral("KeyReg.ini")))
                .writeString(QStringLiteral("Connect_par"), QStringLiteral("test"), testMode ? QStringLiteral("1") : QStringLiteral("0"));
            const bool ran = m_program->RunMenuPath({QStringLiteral("Реєстр"), QStringLiteral("Кадри")}, [&](QWidget* w) {
                auto* button = apptest::Find<QPushButton>(w, QStringLiteral("TestButton"));
                QCOMPARE(button->isVisible(), testMode);
                if (testMode)
                    QTest::mouseClick(button, Qt::LeftButton);
            });
            QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        }
        IniFile(workFilePath(QStringLiteral("KeyReg.ini"))).writeString(QStringLiteral("Connect_par"), QStringLiteral("test"), QStringLiteral("0"));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QVERIFY(output::lastStoredDocument() != last);
        const test::StoredText doc = test::readOdt(output::lastStoredDocument());
        QVERIFY(!doc.tables.isEmpty());
        QVERIFY(doc.plain.contains(row));
    }


    // Table 1: the eleven rows by the group of the post held, every figure as counted here; the
    // persons behind the figures of "Професіонали" and "Всього" are those counted.
    void form6BTable1()
    {
        const QList<Person> people = persons(true);
        QVERIFY(!people.isEmpty());
        const QDate today = QDate::currentDate();
        const auto group = [](const QString& digit, QList<int> codes) -> Pred {
            return [=](const Person& p) { return p.zkpptr.startsWith(digit) || codes.contains(p.k4); };
        };
        const QList<Pred> rows{group(QStringLiteral("1"), {20, 100}), group(QStringLiteral("2"), {606, 701, 2034}),
                               group(QStringLiteral("3"), {305, 2035, 2037, 2038, 2052, 2053, 2101, 6183}),
                               group(QStringLiteral("4"), {}), group(QStringLiteral("5"), {}), group(QStringLiteral("6"), {}),
                               group(QStringLiteral("7"), {}), group(QStringLiteral("8"), {}), group(QStringLiteral("9"), {6260}),
                               [](const Person&) { return false; }, [](const Person&) { return true; }};
        const auto liable = [](const Person& p) { return p.relation.isValid() && p.relation.toInt() == 0; };
        const auto booked = [](const Person& p) { return p.mp == u"Спецоблік"; };
        const auto officer = [](const Person& p) { return p.kind.isValid() && p.kind.toInt() == 1; };
        const auto privateBooked = [=](int from, int to) -> Pred {
            return [=](const Person& p) {
                return booked(p) && p.kind.isValid() && p.kind.toInt() != 1 && p.birth.isValid() &&
                       (from == 0 || p.birth.addYears(from) <= today) && p.birth.addYears(to) > today;
            };
        };
        const QList<int> sergeants{3, 4, 5, 6, 7, 8, 19, 20, 21, 22, 23, 24, 31, 33}, privates{1, 2, 17, 18, 30, 34};
        const QList<Pred> columns{
            [](const Person&) { return true; },
            liable,
            [=](const Person& p) { return liable(p) && officer(p); },
            [=](const Person& p) { return liable(p) && p.rank.isValid() && sergeants.contains(p.rank.toInt()); },
            [=](const Person& p) { return liable(p) && p.rank.isValid() && privates.contains(p.rank.toInt()); },
            booked,
            [=](const Person& p) { return booked(p) && officer(p); },
            privateBooked(0, 35), privateBooked(35, 40), privateBooked(40, 45), privateBooked(45, 60),
            [=](const Person& p) { return liable(p) && !p.mp.isEmpty() && !booked(p) && p.mp != u"Мобілізаційне предписання"; },
        };
        run(QStringLiteral("actForm6B"), [&](stat::TStatReportForm* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Форма 6-Б. Про чисельність працюючих та військовозобов'язаних"));
            QCOMPARE(window->Table().Rows()[10].value(1).toString(), QStringLiteral("Всього"));
            compareFigures(window, people, rows, columns, 3, {1, 10});
            // the figures the set-up made are there
            const QVariantList total = window->Table().Rows()[10];
            QVERIFY(total[8].toInt() >= 3);  // booked
            QVERIFY(total[9].toInt() >= 1);  // booked officer
            QVERIFY(total[6].toInt() >= 2);  // sergeants
            QVERIFY(total[12].toInt() >= 1); // booked private 40-45
            QVERIFY(window->Table().Rows()[1].value(3).toInt() > 0); // professionals
            // the name column lists every person of the row
            QCOMPARE(clickFigure(window, 10, 1).size(), window->Table().Rows()[10].value(3).toInt());
        });
    }

    // The print of table 1: the header's institution, EDRPOU code and date, the figures from B12.
    void form6BPrinted()
    {
        const QString edrpou = apptest::Scalar(database(), QStringLiteral("select kod_edrpou from reg_ustan where dic_oblast_id = "
                                                                          ":r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                               m_k).toString().trimmed();
        const QString name = apptest::Scalar(database(), QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = "
                                                                        ":r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                             m_k).toString().trimmed();
        QVERIFY(!edrpou.isEmpty());
        run(QStringLiteral("actForm6B"), [&](stat::TStatReportForm* window) {
            const QString printed = apptest::StoredByPrinting(
                1, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY(!printed.isEmpty());
            const test::StoredSheet s = test::readOds(printed);
            QCOMPARE(s.text(1, 1), name);
            QCOMPARE(s.text(1, 2), edrpou);
            QCOMPARE(s.text(1, 3), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
            QCOMPARE(s.text(0, 21), QStringLiteral("Всього"));
            for (int r = 0; r < 11; ++r) {
                QCOMPARE(s.at(1, 11 + r).number, double(r + 1));
                for (int c = 0; c < 12; ++c) {
                    const int n = window->Table().Rows()[r].value(3 + c).toInt();
                    if (n == 0)
                        QCOMPARE(s.text(2 + c, 11 + r), QString());
                    else
                        QCOMPARE(s.at(2 + c, 11 + r).number, double(n));
                }
            }
        });
    }

    // Table 2: the 39 rows by speciality and military speciality code, every figure as counted
    // here; the persons behind the figures of "Лікарі (всього)" are those counted.
    void form6BTable2()
    {
        const QList<Person> people = persons(false);
        const auto doctor = [](const Person& p) { return (p.kSkladKnown && p.kSklad != u"керівник") && p.medType == 1; };
        const auto vosIn = [=](QStringList codes) -> Pred {
            return [=](const Person& p) { return doctor(p) && codes.contains(p.vos); };
        };
        const QList<int> surgeons{28, 40, 69, 75, 103, 116, 124, 125, 126};
        QList<Pred> rows{[](const Person& p) { return p.kSklad == u"керівник"; },
                         [](const Person& p) { return p.kSklad == u"керівник" && p.medType == 1; },
                         doctor,
                         [=](const Person& p) { return doctor(p) && surgeons.contains(p.speciality); }};
        for (const char* code : {"901301", "901303", "901304", "901305", "901306", "901307", "901308", "901309", "901310",
                                 "901311", "901312", "901313", "901314", "902702", "902802", "902902", "902401", "902001"})
            rows << vosIn({QString::fromLatin1(code)});
        rows << [](const Person& p) { return (p.kSkladKnown && p.kSklad != u"керівник") && p.speciality == 84; };
        rows << vosIn({QStringLiteral("902901")}) << vosIn({QStringLiteral("901400")}) << vosIn({QStringLiteral("905000")})
             << vosIn({QStringLiteral("905200"), QStringLiteral("905300")}) << vosIn({QStringLiteral("905300")})
             << vosIn({QStringLiteral("902300"), QStringLiteral("902302")}) << vosIn({QStringLiteral("902302")})
             << vosIn({QStringLiteral("904300"), QStringLiteral("905500")}) << vosIn({QStringLiteral("904300")})
             << vosIn({QStringLiteral("905500")}) << vosIn({QStringLiteral("904500")});
        const QStringList named{QStringLiteral("902401"), QStringLiteral("902001"), QStringLiteral("902901"), QStringLiteral("901400"),
                                QStringLiteral("905000"), QStringLiteral("905200"), QStringLiteral("905300"), QStringLiteral("902300"),
                                QStringLiteral("902302"), QStringLiteral("904300"), QStringLiteral("905500"), QStringLiteral("904500")};
        // "Інші лікарі": neither a named speciality nor a named code (nor an unknown one)
        rows << [=](const Person& p) {
            return doctor(p) && p.speciality >= 0 && !surgeons.contains(p.speciality) && p.speciality != 84 && !p.vos.isEmpty() && !named.contains(p.vos);
        };
        rows << [](const Person& p) { return p.medType == 2; };
        rows << [](const Person& p) { return p.medType == 2 && p.vos == u"879544"; };
        rows << [](const Person& p) { return (p.kSkladKnown && p.kSklad != u"керівник") && p.medType == 4 && p.vos == u"909000"; };
        rows << [](const Person& p) { return p.medType == 5 && p.vos == u"879959"; };
        const auto liable = [](const Person& p) { return p.relation.isValid() && p.relation.toInt() == 0; };
        const QList<Pred> columns{
            [](const Person&) { return true; },
            liable,
            [=](const Person& p) { return liable(p) && p.sex == u"чоловіча"; },
            [=](const Person& p) { return liable(p) && p.mp == u"Спецоблік"; },
            [=](const Person& p) { return liable(p) && p.mp == u"Спецоблік" && p.sex == u"чоловіча"; },
            [=](const Person& p) { return liable(p) && p.mp == u"-"; },
            [=](const Person& p) { return liable(p) && p.mp == u"Мобілізаційне предписання"; },
        };
        run(QStringLiteral("actForm6BT2"), [&](stat::TStatReportForm* window) {
            QVERIFY(!apptest::Find<QPushButton>(window, QStringLiteral("SpeedButton4"))->isVisible());
            compareFigures(window, people, rows, columns, 3, {2});
            QVERIFY(window->Table().Rows()[2].value(3).toInt() > 0);  // doctors
            QVERIFY(window->Table().Rows()[21].value(3).toInt() > 0); // 902001
            QVERIFY(window->Table().Rows()[36].value(3).toInt() > 0); // 879544
        });
    }

    // Table 2 prints its table ("Друк таблиці (F11)", the window's only print: it has no document
    // of its own): F11 in the table sends its shown columns under their titles, the 39 rows by
    // their numbers and names, and the figures as counted (a zero left blank); F11 in the list of
    // the persons behind a figure sends that list. Every other report of the window but the
    // military list has the command too.
    void form6BTable2PrintsItsTable_data()
    {
        QTest::addColumn<int>("suite"); // 1 the ODF suite, 0 the other
        QTest::newRow("Calc") << 1;
        QTest::newRow("Excel") << 0;
    }
    void form6BTable2PrintsItsTable()
    {
        QFETCH(int, suite);
        const QStringList titles{QStringLiteral("№п/п"), QStringLiteral("Назва спеціальностей і ВОС"),
                                 QStringLiteral("Всього працюючих"), QStringLiteral("Кількість в/зобов’яз."),
                                 QStringLiteral("в т.ч.чол."), QStringLiteral("Заброньовано"), QStringLiteral("в т.ч.чол."),
                                 QStringLiteral("К-ть незабр. без моб.р."), QStringLiteral("К-ть маючих моб.р.")};
        QList<QPair<QString, QString>> rows{{QStringLiteral("I"), QStringLiteral("Керівний склад (всього)")},
                                           {QStringLiteral("I"), QStringLiteral("з них лікарів")},
                                           {QStringLiteral("IV.1"), QStringLiteral("Лікарі (всього)")},
                                           {QStringLiteral("IV.1"), QStringLiteral("з них Хірурги (всього)")}};
        for (const auto& [code, speciality] : QList<QPair<const char*, const char*>>{
                 {"901301", "хір.загальн."}, {"901303", "нейрохірург"}, {"901304", "торок.хірург"},
                 {"901305", "серд.-судинна хір."}, {"901306", "хірург.леген.-туб."}, {"901307", "хірург.уролог."},
                 {"901308", "хірург-гінеколог"}, {"901309", "хірург-проктолог"}, {"901310", "хірург-онголог"},
                 {"901311", "хірург-дитяч."}, {"901312", "хірург.щел. лицев. "}, {"901313", "хірург-травм.ортоп."},
                 {"901314", "хірург терміч.враж."}, {"902702", "хірург-офтальмолог"}, {"902802", "хірург-лор"},
                 {"902902", "хірург стоматолог"}})
            rows << qMakePair(QStringLiteral("IV.1"), QStringLiteral("в т.ч.маючих ВОС: %1 (%2)").arg(QString::fromUtf8(code), QString::fromUtf8(speciality)));
        rows << qMakePair(QStringLiteral("IV.2"), QStringLiteral("902401 (невропатолог)"))
             << qMakePair(QStringLiteral("IV.3"), QStringLiteral("902001 (терапевти)"))
             << qMakePair(QStringLiteral("IV.4"), QStringLiteral("Педіатри"))
             << qMakePair(QStringLiteral("IV.5"), QStringLiteral("902901 (стоматол. лікувальн.)"))
             << qMakePair(QStringLiteral("IV.6"), QStringLiteral("901400 (анестез. реанімат.)"))
             << qMakePair(QStringLiteral("IV.7"), QStringLiteral("905000 (епідеміологи)-всього"))
             << qMakePair(QStringLiteral("IV.8"), QStringLiteral("905200 (бактеріологи і вірусологи)"))
             << qMakePair(QStringLiteral("IV.8"), QStringLiteral("- з них маючих ВОС 905300 (ОНІ)"))
             << qMakePair(QStringLiteral("IV.9"), QStringLiteral("902300 (інфекціоністи)"))
             << qMakePair(QStringLiteral("IV.9"), QStringLiteral("- з них маючих ВОС 902302 (ОНІ)"))
             << qMakePair(QStringLiteral("IV.10"), QStringLiteral("904300 (лікарі-лаборанти)"))
             << qMakePair(QStringLiteral("IV.10"), QStringLiteral("- з них маючих ВОС: 904300 (клін.лаб.)"))
             << qMakePair(QStringLiteral("IV.10"), QStringLiteral("- з них маючих ВОС: 905500 (бак.лаб.)"))
             << qMakePair(QStringLiteral("IV.11"), QStringLiteral("в т.ч.маючих ВОС: 904500 (токсикологи)"))
             << qMakePair(QStringLiteral("IV.12"), QStringLiteral("Інші лікарі"))
             << qMakePair(QStringLiteral("V"), QStringLiteral("Середній медичний персонал (всього)"))
             << qMakePair(QStringLiteral("V"), QStringLiteral("в т.ч. 879544 (операц. сестри)"))
             << qMakePair(QStringLiteral("VI"), QStringLiteral("909000 (провізори )"))
             << qMakePair(QStringLiteral("VII"), QStringLiteral("879959 (фармацевти)"));
        QCOMPARE(rows.size(), 39);
        run(QStringLiteral("actForm6BT2"), [&](stat::TStatReportForm* window) {
            auto* print = apptest::Find<QPushButton>(window, QStringLiteral("SpeedButton1"));
            QVERIFY(print && print->isVisible() && print->isEnabled());
            QCOMPARE(print->text(), QStringLiteral("Друк таблиці (F11)"));
            QCOMPARE(window->Table().rowCount(), rows.size());
            window->Grid()->setFocus();
            const QString printed = apptest::StoredByPrinting(suite, [&] { QTest::keyClick(window->Grid(), Qt::Key_F11); });
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVERIFY2(printed.endsWith(suite == 1 ? QLatin1String(".ods") : QLatin1String(".xlsx")), qPrintable(printed));
            const test::StoredSheet s = suite == 1 ? test::readOds(printed) : test::readXlsx(printed);
            for (int c = 0; c < titles.size(); ++c)
                QCOMPARE(s.text(c, 0), titles[c]);
            QCOMPARE(s.text(titles.size(), 0), QString());
            for (int r = 0; r < rows.size(); ++r) {
                QCOMPARE(s.text(0, 1 + r), rows[r].first);
                QCOMPARE(s.text(1, 1 + r).trimmed(), rows[r].second);
                for (int c = 2; c < titles.size(); ++c) {
                    const int n = window->Table().Rows()[r].value(1 + c).toInt();
                    if (n == 0)
                        QCOMPARE(s.text(c, 1 + r), QString());
                    else
                        QCOMPARE(s.at(c, 1 + r).number, double(n));
                }
            }
            QCOMPARE(s.rowCount(), 1 + rows.size());
            // the doctors behind "Лікарі (всього)", printed from their list
            const QSet<Key> doctors = clickFigure(window, 2, 3);
            QVERIFY(!doctors.isEmpty());
            const stat::TPersonList listed = window->Persons();
            const int name = int(listed.captions.indexOf(QStringLiteral("Прізвище, ім'я, по батькові")));
            QVERIFY(name >= 0);
            window->Detail()->setFocus();
            const QString list = apptest::StoredByPrinting(suite, [&] { QTest::keyClick(window->Detail(), Qt::Key_F11); });
            QVERIFY2(!list.isEmpty() && list != printed, qPrintable(list));
            const test::StoredSheet p = suite == 1 ? test::readOds(list) : test::readXlsx(list);
            QStringList shownTitles, expectedTitles;
            for (const QString& caption : listed.captions)
                if (!caption.isEmpty())
                    expectedTitles << caption;
            for (int c = 0; c < expectedTitles.size(); ++c)
                shownTitles << p.text(c, 0);
            QCOMPARE(shownTitles, expectedTitles);
            for (const QString& caption : {QStringLiteral("Від. до військ.сл."), QStringLiteral("Склад"), QStringLiteral("Військ. звання"),
                                           QStringLiteral("Наявність \"СО\",\"МП\""), QStringLiteral("ВОС"), QStringLiteral("Статус")})
                QVERIFY2(shownTitles.contains(caption), qPrintable(caption));
            const int nameColumn = int(shownTitles.indexOf(QStringLiteral("Прізвище, ім'я, по батькові")));
            QCOMPARE(p.rowCount(), 1 + int(listed.rows.size()));
            for (int r = 0; r < listed.rows.size(); ++r)
                QCOMPARE(p.text(nameColumn, 1 + r).trimmed(), listed.rows[r].value(name).toString().trimmed());
        });
        // the other reports of the window
        for (const char* action : {"actForm6B", "actForm6PV", "acForm10poi", "acTestReport", "acQualReqNurse", "acWorkerByYear",
                                   "acAttestReport", "actFormMilitaryRecord"}) {
            const bool military = QLatin1String(action) == QLatin1String("actFormMilitaryRecord");
            run(QString::fromLatin1(action), [&](stat::TStatReportForm* window) {
                auto* print = apptest::Find<QPushButton>(window, QStringLiteral("SpeedButton1"));
                const bool shown = print && print->isVisible();
                QVERIFY2(shown == !military, action);
                if (shown)
                    QCOMPARE(print->isEnabled(), window->Table().rowCount() > 0);
            });
        }
    }

    // Table 2 counts persons: a head of the institution whose card holds, beside his record on the
    // register, an older record taken off the register (liable, booked) is one person of row I,
    // counted by his current record, and is listed once behind the figure.
    void form6BTable2CountsPersons()
    {
        const QList<QVariantList> heads = apptest::Rows(
            database(),
            QStringLiteral("select p.reg_kadr_pd_id, (select count(*) from reg_kadr_viysk v where v.dic_oblast_id = p.dic_oblast_id "
                           "and v.gruppa = p.gruppa and v.territoriy = p.territoriy and v.nom_ustan = p.nom_ustan and "
                           "v.reg_kadr_pd_id = p.reg_kadr_pd_id) from reg_kadr_pd p join reg_kadr_rabota r on r.dic_oblast_id = "
                           "p.dic_oblast_id and r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan "
                           "and r.reg_kadr_pd_id = p.reg_kadr_pd_id and r.reg_kadr_rabota_id = p.reg_kadr_rabota_id "
                           "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and "
                           "p.dic_stan_zapisi_id in (0, 4, 6) and r.noviy = 'так' and r.stan_zapisi <> 2 and "
                           "r.k_sklad = 'керівник' order by 2 desc, 1"),
            m_k);
        QVERIFY(!heads.isEmpty());
        QVariantMap k = m_k;
        k.insert(QStringLiteral("w"), heads[0][0]);
        const QString next = QStringLiteral("(select coalesce(max(reg_kadr_viysk_id), 0) + 1 from reg_kadr_viysk where "
                                            "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                            "reg_kadr_pd_id = :w)");
        const int before = apptest::Scalar(database(), QStringLiteral("select coalesce(max(reg_kadr_viysk_id), 0) from "
                                                                      "reg_kadr_viysk where dic_oblast_id = :r and gruppa = :g "
                                                                      "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                                           k).toInt();
        // the record on the register (the head's own, or one made here), then the one taken off it
        if (heads[0][1].toInt() == 0)
            apptest::Exec(database(), QStringLiteral("insert into reg_kadr_viysk (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                     "reg_kadr_pd_id, reg_kadr_viysk_id, vidnoshennya, mp, status) values (:r, :g, :t, "
                                                     ":u, :w, ") + next + QStringLiteral(", 1, '-', 'Перебуває на обліку')"), k);
        apptest::Exec(database(), QStringLiteral("insert into reg_kadr_viysk (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                 "reg_kadr_pd_id, reg_kadr_viysk_id, vidnoshennya, mp, status, oblik_date) values "
                                                 "(:r, :g, :t, :u, :w, ") + next +
                                     QStringLiteral(", 0, 'Спецоблік', 'Знятий з обліку', '2010-05-01')"), k);
        const auto cleanup = qScopeGuard([&] {
            QVariantMap p = k;
            p.insert(QStringLiteral("b"), before);
            apptest::Exec(database(), QStringLiteral("delete from reg_kadr_viysk where dic_oblast_id = :r and gruppa = :g and "
                                                     "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w and "
                                                     "reg_kadr_viysk_id > :b"), p);
        });
        // the heads counted by hand: one a person, by the record on the register
        const QList<Person> people = persons(false);
        QSet<Key> all, liable, booked;
        for (const Person& p : people) {
            if (p.kSklad != u"керівник")
                continue;
            QVERIFY2(!all.contains(p.key), qPrintable(p.key));
            all.insert(p.key);
            if (p.relation.isValid() && p.relation.toInt() == 0) {
                liable.insert(p.key);
                if (p.mp == u"Спецоблік")
                    booked.insert(p.key);
            }
        }
        run(QStringLiteral("actForm6BT2"), [&](stat::TStatReportForm* window) {
            QCOMPARE(window->Table().Rows()[0].value(1).toString(), QStringLiteral("I"));
            QCOMPARE(window->Table().Rows()[0].value(3).toInt(), int(all.size()));
            QCOMPARE(window->Table().Rows()[0].value(4).toInt(), int(liable.size()));
            QCOMPARE(window->Table().Rows()[0].value(6).toInt(), int(booked.size()));
            // behind the figure: each head once
            QCOMPARE(clickFigure(window, 0, 3), all);
            QCOMPARE(window->Persons().rows.size(), all.size());
        });
    }

    // Form 10-ПОІ: the working persons and the disabled among them by sex, settlement kind and
    // age band; the persons behind the figures are those counted, each once.
    void form10POI()
    {
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.sex, np.priznak, "
                           "p.narodg_date, (select count(*) from reg_kadr_kateg k where k.dic_oblast_id = p.dic_oblast_id and "
                           "k.gruppa = p.gruppa and k.territoriy = p.territoriy and k.nom_ustan = p.nom_ustan and "
                           "k.reg_kadr_pd_id = p.reg_kadr_pd_id and k.dic_invalidnist_id in (30, 31, 32) and "
                           "k.inval_date_from < current_date and (k.inval_date_to is null or k.inval_date_to > current_date)) "
                           "from reg_kadr_pd p left join dic_nas_punkt np on np.dic_oblast_id = p.adres_dic_oblast_id and "
                           "np.dic_rayon_ustan_id = p.adres_dic_rayon_ustan_id and np.dic_nas_punkt_id = p.adres_dic_nas_punkt_id "
                           "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and "
                           "p.dic_stan_zapisi_id in (0, 4, 6)"),
            m_k);
        const QDate today = QDate::currentDate();
        struct P10 {
            Key key;
            QString sex, kind;
            QDate birth;
            bool disabled;
        };
        QList<P10> people;
        for (const QVariantList& r : rows)
            people << P10{keyOf(r), r[5].toString().trimmed(), r[6].toString().trimmed(), r[7].toDate(), r[8].toInt() > 0};
        const auto band = [=](const P10& p, int from, int to) {
            return p.birth.isValid() && today.addYears(-from) >= p.birth && (to == 0 || today.addYears(-to) < p.birth);
        };
        const QString m = QStringLiteral("чоловіча"), w = QStringLiteral("жіноча");
        const QList<std::function<bool(const P10&)>> columns{
            [](const P10&) { return true; },
            [=](const P10& p) { return p.sex == m; },
            [=](const P10& p) { return p.sex == w; },
            [=](const P10& p) { return p.sex == m && p.kind == u"місто"; },
            [=](const P10& p) { return p.sex == w && p.kind == u"місто"; },
            [=](const P10& p) { return p.sex == m && p.kind == u"село"; },
            [=](const P10& p) { return p.sex == w && p.kind == u"село"; },
            [=](const P10& p) { return p.sex == m && band(p, 18, 35); },
            [=](const P10& p) { return p.sex == w && band(p, 18, 35); },
            [=](const P10& p) { return p.sex == m && band(p, 35, 60); },
            [=](const P10& p) { return p.sex == w && band(p, 35, 60); },
            [=](const P10& p) { return p.sex == m && band(p, 60, 0); },
            [=](const P10& p) { return p.sex == w && band(p, 60, 0); },
        };
        run(QStringLiteral("acForm10poi"), [&](stat::TStatReportForm* window) {
            QCOMPARE(window->Table().rowCount(), 2);
            QCOMPARE(window->Table().Rows()[0].value(1).toString(), QStringLiteral("01"));
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 13; ++c) {
                    QSet<Key> expected;
                    for (const P10& p : people)
                        if ((r == 0 || p.disabled) && columns[c](p))
                            expected.insert(p.key);
                    QCOMPARE(window->Table().Rows()[r].value(3 + c).toInt(), int(expected.size()));
                    if (r == 1 || c == 4) {
                        const QList<QVariantList>& listed = window->Persons().rows;
                        QCOMPARE(clickFigure(window, r, 3 + c), expected);
                        QCOMPARE(int(listed.size()), int(expected.size())); // each person once
                    }
                }
            QCOMPARE(window->Table().Rows()[1].value(3).toInt(), 2);
            QVERIFY(window->Table().Rows()[0].value(7).toInt() > 0); // women in a town
            // the ticked list follows the current row; cleared, it hides and stays
            QCOMPARE(int(clickFigure(window, 0, 3).size()), window->Table().Rows()[0].value(3).toInt());
            QTest::keyClick(window->Grid(), Qt::Key_Down);
            QCOMPARE(int(window->Persons().rows.size()), 2);
            QVERIFY(window->Detail()->isVisible());
            window->DescriptionBox()->setChecked(false);
            QVERIFY(!window->Detail()->isVisible());
            QTest::keyClick(window->Grid(), Qt::Key_Up);
            QCOMPARE(int(window->Persons().rows.size()), 2);
            // the document: the two rows' figures from the third table row, a zero left empty
            const QString printed = apptest::StoredByPrinting(
                1, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVERIFY(!printed.isEmpty());
            const test::StoredText doc = test::readOdt(printed);
            QCOMPARE(doc.tables.size(), 1);
            for (int r = 0; r < 2; ++r) {
                QCOMPARE(doc.tables[0][2 + r][1].trimmed(), QStringLiteral("0%1").arg(r + 1));
                for (int c = 0; c < 13; ++c) {
                    const int n = window->Table().Rows()[r].value(3 + c).toInt();
                    QCOMPARE(doc.tables[0][2 + r][2 + c].trimmed(), n ? QString::number(n) : QString());
                }
            }
            // the year apart from the words around its bookmark
            QVERIFY2(doc.plain.split(u'\n').contains(QStringLiteral("за %1 рік").arg(window->YearBox()->value())),
                     qPrintable(doc.plain.left(800)));
            // an earlier report year: only the workers hired by its 31 December
            const int firstYear = std::max(2005, apptest::Scalar(database(), QStringLiteral("select extract(year from max(prin_date)) - 1 from reg_kadr_pd p "
                                                                             "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = "
                                                                             ":t and p.nom_ustan = :u and p.dic_stan_zapisi_id in (0, 4, 6)"), m_k).toInt());
            QVERIFY(firstYear < window->YearBox()->value());
            QVariantMap byYear = m_k;
            byYear.insert(QStringLiteral("d"), QDate(firstYear, 12, 31));
            const int hiredBy = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd p where p.dic_oblast_id = :r "
                                                                           "and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and "
                                                                           "p.dic_stan_zapisi_id in (0, 4, 6) and p.prin_date <= :d"), byYear).toInt();
            QVERIFY(hiredBy < int(rows.size()));
            window->YearBox()->setValue(firstYear);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QCOMPARE(window->Table().Rows()[0].value(3).toInt(), hiredBy);
        });
    }

    // The personal military-registration list: the persons on the register by name, with their
    // documents; printed with the header and read back.
    void militaryListPrinted()
    {
        const QList<QVariantList> expected = apptest::Rows(
            database(),
            QStringLiteral("select p.prizvische, p.imya, p.pobatkovi, v.posv_ser, v.posv_nom, p.reg_kadr_pd_id from reg_kadr_pd p "
                           "join reg_kadr_viysk v on v.dic_oblast_id = p.dic_oblast_id and v.gruppa = p.gruppa and "
                           "v.territoriy = p.territoriy and v.nom_ustan = p.nom_ustan and v.reg_kadr_pd_id = p.reg_kadr_pd_id "
                           "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and "
                           "p.dic_stan_zapisi_id in (0, 4, 6) and v.status = 'Перебуває на обліку' "
                           "order by p.prizvische, p.imya, p.pobatkovi"),
            m_k);
        QVERIFY(!expected.isEmpty());
        run(QStringLiteral("actFormMilitaryRecord"), [&](stat::TStatReportForm* window) {
            const QList<QVariantList>& rows = window->Table().Rows();
            QCOMPARE(rows.size(), expected.size());
            QStringList names, shown;
            for (const QVariantList& e : expected)
                names << (e[0].toString().trimmed() + u' ' + e[1].toString().trimmed() + u' ' + e[2].toString().trimmed()).trimmed();
            for (const QVariantList& r : rows)
                shown << r.value(4).toString();
            QCOMPARE(shown, names);
            QCOMPARE(rows[0].value(1).toString(), QStringLiteral("1"));
            QVERIFY(rows[0].value(6).toString().startsWith(u' '));
            const int mobilised = std::find_if(rows.cbegin(), rows.cend(), [](const QVariantList& r) {
                                      return r.value(16).toString().startsWith(QStringLiteral("так"));
                                  }) - rows.cbegin();
            QVERIFY(mobilised < rows.size());
            QCOMPARE(rows[mobilised].value(16).toString(), QStringLiteral("так, 01.03.2024, №12/к"));
            const QString printed = apptest::StoredByPrinting(
                1, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY(!printed.isEmpty());
            const test::StoredSheet s = test::readOds(printed);
            QCOMPARE(s.text(1, 3), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
            QVERIFY(!s.text(1, 1).isEmpty());
            // the head's labels whole in their column (not cut by the values beside them); the
            // eighteen columns on landscape pages, one page across
            QCOMPARE(s.text(0, 1), QStringLiteral("Установа:"));
            QCOMPARE(s.text(0, 2), QStringLiteral("Код за ЄДРПОУ:"));
            QCOMPARE(s.text(0, 3), QStringLiteral("Станом на:"));
            QVERIFY2(s.colWidths.value(0) >= 3.0, qPrintable(QString::number(s.colWidths.value(0))));
            QVERIFY(s.landscape);
            QCOMPARE(s.pagesWide, 1);
            for (int r = 0; r < rows.size(); ++r) {
                QCOMPARE(s.text(3, 5 + r), names[r]);
                QCOMPARE(s.text(9, 5 + r), rows[r].value(10).toString()); // passport
            }
            QCOMPARE(s.text(1, 5 + mobilised), rows[mobilised].value(2).toString());
            // the list's own conditions: the women's group fixes the sex; the conscripts free it
            const int everyone = int(rows.size());
            stat::TMilitaryListConditions* mil = window->MilitaryConditions();
            QVERIFY(mil);
            mil->GroupBox()->setCurrentIndex(3);
            QCOMPARE(mil->SexBox()->currentText(), QStringLiteral("жіноча"));
            QVERIFY(!mil->SexBox()->isEnabled());
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            const auto onRegister = [&](const QString& sex) {
                QVariantMap p = m_k;
                p.insert(QStringLiteral("s"), sex);
                return apptest::Scalar(database(), QStringLiteral(
                    "select count(*) from reg_kadr_pd p join reg_kadr_viysk v on v.dic_oblast_id = p.dic_oblast_id and v.gruppa = "
                    "p.gruppa and v.territoriy = p.territoriy and v.nom_ustan = p.nom_ustan and v.reg_kadr_pd_id = p.reg_kadr_pd_id "
                    "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and "
                    "p.dic_stan_zapisi_id in (0, 4, 6) and v.status = 'Перебуває на обліку' and p.sex = :s"), p).toInt();
            };
            QCOMPARE(window->Table().rowCount(), onRegister(QStringLiteral("жіноча")));
            mil->GroupBox()->setCurrentIndex(4);
            QVERIFY(mil->SexBox()->isEnabled());
            QCOMPARE(mil->SexBox()->currentIndex(), 0);
            mil->GroupBox()->setCurrentIndex(0);
            mil->SexBox()->setCurrentIndex(1);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            const int men = onRegister(QStringLiteral("чоловіча"));
            QVERIFY(men > 0 && men <= everyone);
            QCOMPARE(window->Table().rowCount(), men);
            mil->SexBox()->setCurrentIndex(0);
            // the military offices: a worker counts by his registration office or his address one
            const QList<QVariantList> offices = apptest::Rows(
                database(), QStringLiteral("select first 2 dic_oblast_id, dic_viyskomat_id, nazva from dic_viyskomat order by 1, 2"));
            QCOMPARE(offices.size(), 2);
            const QList<QVariantList> registered = apptest::Rows(
                database(), QStringLiteral("select v.reg_kadr_pd_id from reg_kadr_viysk v join reg_kadr_pd p on p.dic_oblast_id = "
                                           "v.dic_oblast_id and p.gruppa = v.gruppa and p.territoriy = v.territoriy and p.nom_ustan = "
                                           "v.nom_ustan and p.reg_kadr_pd_id = v.reg_kadr_pd_id where v.dic_oblast_id = :r and "
                                           "v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :u and p.dic_stan_zapisi_id in "
                                           "(0, 4, 6) and v.status = 'Перебуває на обліку' order by 1"), m_k);
            QVERIFY(registered.size() >= 3);
            const auto office = [&](int worker, const QString& region, const QString& id, int which) {
                QVariantMap p = m_k;
                p.insert(QStringLiteral("w"), registered[worker][0]);
                p.insert(QStringLiteral("or"), offices[which][0]);
                p.insert(QStringLiteral("oi"), offices[which][1]);
                apptest::Exec(database(), QStringLiteral("update reg_kadr_viysk set %1 = :or, %2 = :oi where dic_oblast_id = :r and "
                                                         "gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w")
                                              .arg(region, id), p);
            };
            office(0, QStringLiteral("viyskomat_dic_oblast_id"), QStringLiteral("dic_viyskomat_id"), 0);
            office(1, QStringLiteral("address_viyskomat_dic_oblast_id"), QStringLiteral("address_dic_viyskomat_id"), 0);
            office(1, QStringLiteral("viyskomat_dic_oblast_id"), QStringLiteral("dic_viyskomat_id"), 1);
            office(2, QStringLiteral("viyskomat_dic_oblast_id"), QStringLiteral("dic_viyskomat_id"), 1);
            const auto atOffices = [&](int count) {
                QVariantMap p = m_k;
                QString terms;
                for (int i = 0; i < count; ++i) {
                    p.insert(QStringLiteral("r%1").arg(i), offices[i][0]);
                    p.insert(QStringLiteral("i%1").arg(i), offices[i][1]);
                    terms += QStringLiteral(" or (v.viyskomat_dic_oblast_id = :r%1 and v.dic_viyskomat_id = :i%1) or "
                                            "(v.address_viyskomat_dic_oblast_id = :r%1 and v.address_dic_viyskomat_id = :i%1)").arg(i);
                }
                return apptest::Scalar(database(), QStringLiteral(
                    "select count(*) from reg_kadr_pd p join reg_kadr_viysk v on v.dic_oblast_id = p.dic_oblast_id and v.gruppa = "
                    "p.gruppa and v.territoriy = p.territoriy and v.nom_ustan = p.nom_ustan and v.reg_kadr_pd_id = p.reg_kadr_pd_id "
                    "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and "
                    "p.dic_stan_zapisi_id in (0, 4, 6) and v.status = 'Перебуває на обліку' and (1 = 0") + terms + u')', p).toInt();
            };
            TSelectedViyskomatList chosen;
            chosen.Add(TViyskomatKey{offices[0][0].toInt(), offices[0][1].toInt()});
            mil->SetOffices(chosen);
            QCOMPARE(mil->OfficeNames()->text(), offices[0][2].toString().trimmed());
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVERIFY(atOffices(1) >= 2);
            QCOMPARE(window->Table().rowCount(), atOffices(1));
            chosen.Add(TViyskomatKey{offices[1][0].toInt(), offices[1][1].toInt()});
            mil->SetOffices(chosen);
            const QStringList twoNames = mil->OfficeNames()->text().split(u';');
            QCOMPARE(QSet<QString>(twoNames.cbegin(), twoNames.cend()),
                     (QSet<QString>{offices[0][2].toString().trimmed(), offices[1][2].toString().trimmed()}));
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QVERIFY(atOffices(2) >= 3);
            QCOMPARE(window->Table().rowCount(), atOffices(2));
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("sbViyskomatClear")), Qt::LeftButton);
            QVERIFY(mil->OfficeNames()->text().isEmpty());
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QCOMPARE(window->Table().rowCount(), everyone);
            // many offices: no name starts after 512 characters of text
            for (int i = 0; i < 20; ++i)
                apptest::Exec(database(), QStringLiteral("insert into dic_viyskomat (dic_oblast_id, dic_viyskomat_id, nazva) values "
                                                         "(:r, :i, :n)"),
                              {{QStringLiteral("r"), offices[0][0]}, {QStringLiteral("i"), 9000 + i},
                               {QStringLiteral("n"), QStringLiteral("Районний ТЦК та СП для перевірки списку № %1").arg(i)}});
            TSelectedViyskomatList all;
            QStringList allNames;
            for (const QVariantList& o : apptest::Rows(database(), QStringLiteral("select dic_oblast_id, dic_viyskomat_id, nazva from dic_viyskomat"))) {
                all.Add(TViyskomatKey{o[0].toInt(), o[1].toInt()});
                allNames << o[2].toString().trimmed();
            }
            QVERIFY(allNames.join(u';').size() > 600);
            const QStringList shownNames = stat::TMilitaryListConditions::OfficeNamesText(all).split(u';');
            QVERIFY(shownNames.size() < allNames.size());
            QVERIFY(shownNames.mid(0, shownNames.size() - 1).join(u';').size() <= 512);
            QVERIFY(shownNames.join(u';').size() > 512);
            for (const QString& n : shownNames)
                QVERIFY(allNames.contains(n));
        });
    }

    // The workers at the end of the year: one row per post record of the working persons, printed
    // from row 2 and read back, in either office suite; on paper (the stored document as the
    // office prints it) every page carries the list's title and its column headings, every word
    // of them whole, and the list holds a worker named here, not blank pages.
    void yearEndListPrinted_data()
    {
        QTest::addColumn<int>("suite"); // the spreadsheet's: 0 Excel, else Calc
        QTest::newRow("OpenOffice") << 1;
        QTest::newRow("MS Office") << 0;
    }
    void yearEndListPrinted()
    {
        const QVariant worker = apptest::Scalar(database(), QStringLiteral(
            "select min(reg_kadr_pd_id) from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
            "nom_ustan = :u and dic_stan_zapisi_id in (0, 4, 6)"), m_k);
        QVERIFY(worker.isValid());
        QVariantMap named = m_k;
        named.insert(QStringLiteral("w"), worker);
        const QList<QVariantList> before = apptest::Rows(database(), QStringLiteral(
            "select prizvische, imya, pobatkovi from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
            "and nom_ustan = :u and reg_kadr_pd_id = :w"), named);
        QCOMPARE(before.size(), 1);
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set prizvische = 'Вишиваний', imya = 'Остап', pobatkovi = "
                                                 "'Дмитрович' where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                                 "nom_ustan = :u and reg_kadr_pd_id = :w"), named);
        const auto restore = qScopeGuard([&] {
            QVariantMap back = named;
            back.insert({{QStringLiteral("s"), before[0][0]}, {QStringLiteral("n"), before[0][1]}, {QStringLiteral("p"), before[0][2]}});
            apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set prizvische = :s, imya = :n, pobatkovi = :p where "
                                                     "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                                     "and reg_kadr_pd_id = :w"), back);
        });
        // every institution's workers: a list of more than one page
        const int records = apptest::Scalar(
            database(),
            QStringLiteral("select count(*) from reg_kadr_pd p join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and "
                           "r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and "
                           "r.reg_kadr_pd_id = p.reg_kadr_pd_id where p.dic_stan_zapisi_id in (0, 4, 6)"))
                                .toInt();
        QVERIFY(records > 0);
        QFETCH(int, suite);
        run(QStringLiteral("acWorkerByYear"), [&](stat::TStatReportForm* window) {
            const QList<QVariantList>& rows = window->Table().Rows();
            QCOMPARE(rows.size(), records);
            QCOMPARE(rows[0].value(0).toInt(), 1);
            const QString printed = apptest::StoredByPrinting(
                suite, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY(!printed.isEmpty());
            QVERIFY2(printed.endsWith(suite == 1 ? QLatin1String(".ods") : QLatin1String(".xlsx")),
                     qPrintable(output::lastStoredDocument()));
            const test::StoredSheet s = suite == 1 ? test::readOds(output::lastStoredDocument())
                                                   : test::readXlsx(output::lastStoredDocument());
            QCOMPARE(s.text(0, 0), QStringLiteral("Область"));
            // nineteen columns on landscape pages, one page across, the headings' row on each
            QVERIFY(s.landscape);
            QCOMPARE(s.pagesWide, 1);
            QCOMPARE(s.repeatRows, qMakePair(0, 0));
            for (int r = 0; r < rows.size(); r += std::max(1, int(rows.size()) / 5)) {
                QCOMPARE(s.text(0, 1 + r), rows[r].value(1).toString()); // region
                QCOMPARE(s.text(1, 1 + r), rows[r].value(2).toString()); // EDRPOU code
                QCOMPARE(s.text(16, 1 + r), rows[r].value(17).toString()); // worker
                QCOMPARE(s.at(11, 1 + r).number, rows[r].value(12).toDouble()); // rate
            }
            const int named = int(std::count_if(rows.cbegin(), rows.cend(), [](const QVariantList& r) {
                return r.value(17).toString() == QStringLiteral("Вишиваний Остап Дмитрович");
            }));
            QVERIFY(named > 0);
            // on paper: the heading and the worker named here, not empty pages
            const apptest::TPrintedPages paper = apptest::PrintedPagesOf(output::lastStoredDocument());
            QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
            QVERIFY(!paper.pages.isEmpty());
            QVERIFY2(paper.textOffAPage().isEmpty(), qPrintable(paper.textOffAPage()));
            const QStringList words = paper.all().simplified().split(u' ');
            for (const QString& word : {QStringLiteral("Вишиваний"), QStringLiteral("Остап"), QStringLiteral("Дмитрович")})
                QVERIFY2(words.contains(word), qPrintable(QStringLiteral("\"%1\" not on the pages: %2").arg(word, words.join(u' ').left(600))));
            QCOMPARE(int(words.count(QStringLiteral("Вишиваний"))), named);
            // every page: the title and the nineteen headings, no word of them broken across two lines
            // of a narrow column
            QVERIFY2(paper.pages.size() >= 2, qPrintable(QStringLiteral("%1 rows on %2 page(s)").arg(rows.size()).arg(paper.pages.size())));
            const QString title = QStringLiteral("Перелік працівників на кінець року");
            const QStringList headings = QStringLiteral(
                "Область Код ЄДРПОУ Повна Тип закладу (повний) Адреса реєстрації (повна) Район (фактична адр.) "
                "Стать народження Статус працівника Вид працевлаштування Основна Розмір ставки Підрозділ "
                "штатному розп. Спеціальність основна мед. персоналу Працівник прийому посаду звільнення посади").split(u' ');
            for (int page = 0; page < paper.pages.size(); ++page) {
                const QString text = paper.pages[page].simplified();
                QVERIFY2(text.contains(title), qPrintable(QStringLiteral("page %1 without the title: %2").arg(page + 1).arg(text.left(400))));
                const QStringList onPage = text.split(u' ');
                QStringList missing;
                for (const QString& word : headings)
                    if (!onPage.contains(word))
                        missing << word;
                QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("page %1 lacks the headings' %2: %3")
                                                           .arg(page + 1).arg(missing.join(u' '), text.left(600))));
            }
        }, true);
    }

    // The qualification-requirement lists: one row per post record of the doctors (junior
    // specialists), the main post first; printed with the header and read back.
    void qualificationListsPrinted_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("types");
        QTest::newRow("doctors") << "acTestReport" << "1";
        QTest::newRow("junior specialists") << "acQualReqNurse" << "2, 4, 5";
    }
    void qualificationListsPrinted()
    {
        QFETCH(QString, action);
        QFETCH(QString, types);
        const int records = apptest::Scalar(
            database(),
            QStringLiteral("select count(*) from reg_kadr_pd p left join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id "
                           "and r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and "
                           "r.reg_kadr_pd_id = p.reg_kadr_pd_id and r.stan_zapisi <> 2 where p.dic_oblast_id = :r and p.gruppa = :g "
                           "and p.territoriy = :t and p.nom_ustan = :u and p.dic_stan_zapisi_id in (0, 4, 6) and "
                           "coalesce(p.dic_med_prac_id, p.dic_med_prac_id2) in (%1)").arg(types),
            m_k).toInt();
        QVERIFY(records > 0);
        const QString name = apptest::Scalar(database(), QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = "
                                                                        ":r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                             m_k).toString().trimmed();
        run(action, [&](stat::TStatReportForm* window) {
            const QList<QVariantList>& rows = window->Table().Rows();
            QCOMPARE(rows.size(), records);
            int diplomas = 0;
            for (int r = 0; r < rows.size(); ++r) {
                QCOMPARE(rows[r].value(1).toString(), QString::number(r + 1));
                QVERIFY(rows[r].value(4).toString() == u"основна робота" || rows[r].value(4).toString() == u"за сумісництвом");
                if (r > 0 && rows[r].value(2) == rows[r - 1].value(2))
                    QVERIFY(rows[r].value(4).toString() != u"основна робота"); // the main post first
                if (rows[r].value(5).toString().contains(QStringLiteral(", серія: ")))
                    ++diplomas;
            }
            QVERIFY(diplomas > 0);
            const QString printed = apptest::StoredByPrinting(
                1, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY(!printed.isEmpty());
            const test::StoredSheet s = test::readOds(printed);
            QCOMPARE(s.text(1, 1), name);
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < 7; ++c)
                    if (c != 0)
                        QCOMPARE(s.text(c, 5 + r), rows[r].value(1 + c).toString());
        });
    }

    // The qualification lists' title, as the blank sets it: one cell over the list's seven columns,
    // wrapped within them, so that on paper it is read whole inside the page (it ran on from A1
    // past the last column and was cut at the page's edge).
    void qualificationTitleWithinThePage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("suite"); // 1 the ODF suite, 0 the other
        QTest::addColumn<QString>("title");
        const QString doctors = QStringLiteral("Відомості про відповідність освітнім та кваліфікаційним вимогам лікарів");
        const QString juniors = QStringLiteral("Відомості про відповідність освітнім та кваліфікаційним вимогам молодших спеціалістів");
        QTest::newRow("doctors, Calc") << "acTestReport" << 1 << doctors;
        QTest::newRow("doctors, Excel") << "acTestReport" << 0 << doctors;
        QTest::newRow("junior specialists, Calc") << "acQualReqNurse" << 1 << juniors;
        QTest::newRow("junior specialists, Excel") << "acQualReqNurse" << 0 << juniors;
    }
    void qualificationTitleWithinThePage()
    {
        QFETCH(QString, action);
        QFETCH(int, suite);
        QFETCH(QString, title);
        run(action, [&](stat::TStatReportForm* window) {
            const QString printed = apptest::StoredByPrinting(suite, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY2(printed.endsWith(suite == 1 ? QLatin1String(".ods") : QLatin1String(".xlsx")), qPrintable(printed));
            const test::StoredSheet s = suite == 1 ? test::readOds(printed) : test::readXlsx(printed);
            QCOMPARE(s.text(0, 0), title);
            QVERIFY2(s.hasMerge(QStringLiteral("A1:G1")), qPrintable(s.merges.join(u' ')));
            QVERIFY(s.at(0, 0).wrap);
            QVERIFY(s.at(0, 0).bold);
            const apptest::TPrintedPages paper = apptest::PrintedPagesOf(printed);
            QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
            QVERIFY(!paper.pages.isEmpty());
            QVERIFY2(paper.textOffAPage().isEmpty(), qPrintable(paper.textOffAPage()));
            const QStringList onFirst = paper.pages[0].simplified().split(u' ');
            for (const QString& word : title.split(u' '))
                QVERIFY2(onFirst.contains(word), qPrintable(QStringLiteral("\"%1\" of the title not whole: %2").arg(word, onFirst.join(u' ').left(300))));
        });
    }

    // The lists on paper, from their windows' "Друк звіту" in either office suite: no word of the
    // published blanks' headings, nor the category "Військовозобов'язаний" of the persons on the
    // military register, is cut across two lines of a column narrower than the word (the tester
    // read "Військовозо" / "бов'язаний"); a word joined by a dash may break after the dash, so the
    // halves are looked for. The lists stay one page across.
    void listWordsWholeOnPaper_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("suite"); // 1 the ODF suite, 0 the other
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("landscape");
        // the blank of the personal military-registration list and the relation of those on it
        const QStringList military = QStringLiteral(
            "Військовозобов'язаний Порядковий Категорія військового обов'язку Військове звання Прізвище, "
            "батькові (за наявності) народження Реєстраційний облікового Єдиному державному реєстрі "
            "призовників, військовозобов’язаних резервістів облікової платника податків Військово-облікова "
            "спеціальність військово-облікового Реквізити документа паспорта громадянина України Адреса "
            "задекларованого/зареєстрованого фактичного проживання Найменування підрозділу розвідувального "
            "перебуває військовому Відомості відстрочки перебування спеціальному проходження військової "
            "мобілізаційного розпорядження видачі) призначення посаду/звільнення повідомлення").split(u' ');
        // the headings of the lists of the education and qualification requirements
        const QStringList qualification = QStringLiteral(
            "Порядковий Прізвище, батькові наявності) Найменування (зокрема зараховано) Основна сумісництвом "
            "Диплом (спеціальність, виданий) Посвідчення присвоєння (підтвердження) кваліфікаційної "
            "категорії категорія)").split(u' ');
        // the columns and the rows of form 6-Б's first table
        const QStringList form6B = QStringLiteral(
            "Професійна група рядка Чисельність працюючих Військово-зобов'язаних офіцерів сержантів рядових "
            "Заброньовано Незаброньовані мобілізаційних розпоряджень Професіонали Кваліфіковані "
            "господарства, риборозведення рибальства обслуговування, експлуатації контролювання "
            "технологічного устаткування, Найпростіші").split(u' ');
        QTest::newRow("military list, Calc") << "actFormMilitaryRecord" << 1 << military << true;
        QTest::newRow("military list, Excel") << "actFormMilitaryRecord" << 0 << military << true;
        QTest::newRow("doctors' qualification, Calc") << "acTestReport" << 1 << qualification << false;
        QTest::newRow("doctors' qualification, Excel") << "acTestReport" << 0 << qualification << false;
        QTest::newRow("6-Б table 1, Calc") << "actForm6B" << 1 << form6B << false;
        QTest::newRow("6-Б table 1, Excel") << "actForm6B" << 0 << form6B << false;
    }
    void listWordsWholeOnPaper()
    {
        QFETCH(QString, action);
        QFETCH(int, suite);
        QFETCH(QStringList, words);
        QFETCH(bool, landscape);
        run(action, [&](stat::TStatReportForm* window) {
            QVERIFY(window->Table().rowCount() > 0);
            const QString printed = apptest::StoredByPrinting(suite, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY2(printed.endsWith(suite == 1 ? QLatin1String(".ods") : QLatin1String(".xlsx")), qPrintable(printed));
            const test::StoredSheet s = suite == 1 ? test::readOds(printed) : test::readXlsx(printed);
            QCOMPARE(s.pagesWide, 1);
            const apptest::TPrintedPages paper = apptest::PrintedPagesOf(printed);
            QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
            QVERIFY(!paper.pages.isEmpty());
            QCOMPARE(paper.landscape(0), landscape);
            // the first page holds every column: all the headings' words are read on it (the PDF's
            // text gives a dash that ends a line as U+FFFE, the word's halves joined)
            const QStringList onFirst = QString(paper.pages[0]).replace(QChar(0xFFFE), u'-').simplified().split(u' ');
            QStringList cut;
            for (const QString& word : words) {
                const qsizetype dash = word.indexOf(u'-');
                const bool whole = onFirst.contains(word) ||
                                   (dash > 0 && dash + 1 < word.size() && onFirst.contains(word.left(dash + 1)) &&
                                    onFirst.contains(word.mid(dash + 1)));
                if (!whole)
                    cut << word;
            }
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut on the page: %1\n%2").arg(cut.join(u' '), onFirst.join(u' ').left(1500))));
        });
    }

    // The attestations in force: the workers whose main post's attestation is their latest in its
    // speciality and ends after the date given.
    void attestationList()
    {
        const QDate date(2024, 1, 1);
        const QList<QVariantList> records = apptest::Rows(
            database(),
            QStringLiteral("select a.reg_kadr_pd_id, a.dic_spec_id, a.termin_date_to, a.nazva_spec, "
                           "case when r.reg_kadr_attest_id = a.reg_kadr_attest_id and r.attest_reg_kadr_pd_id = a.reg_kadr_pd_id "
                           "then 1 else 0 end from reg_kadr_pd p join reg_kadr_attest a on a.dic_oblast_id = p.dic_oblast_id and "
                           "a.gruppa = p.gruppa and a.territoriy = p.territoriy and a.nom_ustan = p.nom_ustan and a.reg_kadr_pd_id = "
                           "p.reg_kadr_pd_id join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa "
                           "and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id "
                           "and r.reg_kadr_rabota_id = p.reg_kadr_rabota_id and r.stan_zapisi <> 2 where p.dic_oblast_id = :r and "
                           "p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.dic_stan_zapisi_id in (0, 4, 6)"),
            m_k);
        QMap<QPair<int, int>, QDate> latest;
        for (const QVariantList& a : records) {
            QDate& d = latest[{a[0].toInt(), a[1].toInt()}];
            if (a[2].toDate() > d)
                d = a[2].toDate();
        }
        QMap<int, QDate> expected;
        for (const QVariantList& a : records)
            if (a[4].toInt() == 1 && !a[3].toString().trimmed().isEmpty() && a[2].toDate() > date &&
                a[2].toDate() == latest.value({a[0].toInt(), a[1].toInt()}))
                expected.insert(a[0].toInt(), a[2].toDate());
        QVERIFY(!expected.isEmpty());
        run(QStringLiteral("acAttestReport"), [&](stat::TStatReportForm* window) {
            apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->setDate(date);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QMap<int, QDate> shown;
            for (const QVariantList& r : window->Table().Rows())
                shown.insert(r.value(6).toInt(), r.value(15).toDate());
            QCOMPARE(shown, expected);
        });
    }

    // Each statistical window, built for the institution, shows its table as the screen allows:
    // every row when they fit, else the window takes the screen's whole free height; no column
    // title is cut (a window of a fixed small size showed a few rows, the totals off-screen).
    void reportWindowsShowTheirTables_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("6-Б table 1") << "actForm6B";
        QTest::newRow("6-Б table 2") << "actForm6BT2";
        QTest::newRow("6-ПВ") << "actForm6PV";
        QTest::newRow("military list") << "actFormMilitaryRecord";
        QTest::newRow("year-end list") << "acWorkerByYear";
        QTest::newRow("doctors' qualification") << "acTestReport";
        QTest::newRow("junior specialists' qualification") << "acQualReqNurse";
    }
    void reportWindowsShowTheirTables()
    {
        QFETCH(QString, action);
        run(action, [&](stat::TStatReportForm* window) {
            QTableView* grid = window->Grid();
            QVERIFY(grid->model()->rowCount() > 0);
            QCoreApplication::processEvents();
            const QRect free = window->screen()->availableGeometry();
            // the window's outer height, its title bar and borders counted where the platform draws none
            // (the frame a desktop adds is allowed for once, drawn or not)
            const int frame = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) +
                              2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
            const int outer = window->frameGeometry().height() + frame;
            const int rows = grid->model()->rowCount();
            const int lastShown = grid->rowAt(grid->viewport()->height() - 1);
            const bool allShown = lastShown < 0 || lastShown >= rows - 1;
            QVERIFY2(allShown || outer >= free.height(),
                     qPrintable(QStringLiteral("%1 of %2 rows show in a window %3 high, the screen's free height %4")
                                    .arg(lastShown + 1).arg(rows).arg(outer).arg(free.height())));
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        });
    }

    // The statutory forms on paper, from their windows' print buttons in either office suite: the
    // words of the blanks' headings and indicator names (written here as the blanks print them)
    // read whole, never broken inside a word across two lines of a narrow column. Word gives the
    // whole 5-ПН table the size of its rows' text; 10-ПОІ's fifteen columns lie across the page.
    // As stored: a heading the blank spans over several columns is one cell over them (6-ПВ's
    // "у тому числі"); 5-ПН's workers' figures stand to the right and their texts to the left in
    // either suite (not centred as the heading is).
    void headingWordsWholeOnPaper_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("suite");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("merged");         // a heading cell that spans columns
        QTest::addColumn<int>("mergedColumns");      // how many
        QTest::addColumn<QStringList>("workerAlign"); // the alignment of each column of the workers' rows
        const QStringList pn = QStringLiteral(
            "Прізвище, батькові Реєстраційний номер облікової картки платника податків паспорта реєстрації "
            "професії (посади) прийняття Структурний підрозділ").split(u' ');
        const QStringList pv = QStringLiteral(
            "ЄДРПОУ Облікова працівників кваліфікацію, безпосередньо виробництві навчальних договорами "
            "керівники професіонали, фахівці технічні службовці кваліфіковані робітники жінки").split(u' ');
        const QStringList poi = QStringLiteral(
            "показника Фактично чоловіків жінок проживання місті: сільських населених пунктах: віком "
            "Середньооблікова облікового законодавства встановлено інвалідність,").split(u' ');
        // 5-ПН's workers: the numbers (number, tax number, occupation code, date) to the right, the
        // texts to the left
        const QStringList pnAlign = QStringLiteral("right left right left left right left right left").split(u' ');
        QTest::newRow("5-ПН, Word") << "actForm5PN" << 2 << pn << QString() << 0 << pnAlign;
        QTest::newRow("5-ПН, Writer") << "actForm5PN" << 1 << pn << QString() << 0 << pnAlign;
        // section 6: "у тому числі" over the four staff categories
        QTest::newRow("6-ПВ, Writer") << "actForm6PV" << 1 << pv << "у тому числі" << 4 << QStringList();
        QTest::newRow("6-ПВ, Word") << "actForm6PV" << 2 << pv << "у тому числі" << 4 << QStringList();
        QTest::newRow("10-ПОІ, Writer") << "acForm10poi" << 1 << poi << QString() << 0 << QStringList();
        QTest::newRow("10-ПОІ, Word") << "acForm10poi" << 2 << poi << QString() << 0 << QStringList();
    }
    void headingWordsWholeOnPaper()
    {
        QFETCH(QString, action);
        QFETCH(int, suite);
        QFETCH(QStringList, words);
        QFETCH(QString, merged);
        QFETCH(int, mergedColumns);
        QFETCH(QStringList, workerAlign);
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite);
        TRegisterState::instance().CurrentInstitution = m_institution;
        m_program->ClearMessages();
        QString stored;
        const bool ran = m_program->RunMenuCommand(action, [&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QString last = output::lastStoredDocument();
            if (auto* pn = qobject_cast<stat::TForm5PNForm*>(w)) {
                // the latest hiring's ten days: the table has rows, Word sizes it by them
                const QDate hired = apptest::Scalar(database(), QStringLiteral(
                    "select max(prin_date) from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                    "nom_ustan = :u and dic_stan_zapisi_id in (0, 4, 6)"), m_k).toDate();
                pn->PeriodFrom()->setDate(hired.addDays(-5));
                pn->PeriodTill()->setDate(hired.addDays(5));
                QTest::mouseClick(apptest::Find<QPushButton>(w, QStringLiteral("ExecuteButton")), Qt::LeftButton);
                QVERIFY(!pn->Rows().rows.isEmpty());
                QTest::mouseClick(apptest::Find<QPushButton>(w, QStringLiteral("bPrintReport")), Qt::LeftButton);
            } else {
                QTest::mouseClick(apptest::Find<QPushButton>(w, QStringLiteral("btCreate")), Qt::LeftButton);
                QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
                QTest::mouseClick(apptest::Find<QPushButton>(w, QStringLiteral("SpeedButton4")), Qt::LeftButton);
            }
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            stored = output::lastStoredDocument();
            QVERIFY(stored != last);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        QVERIFY2(stored.endsWith(suite == 1 ? QLatin1String(".odt") : QLatin1String(".docx")), qPrintable(stored));
        const apptest::TPrintedPages paper = apptest::PrintedPagesOf(stored);
        QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
        QCOMPARE(paper.pages.size(), 1); // one page across and down
        QVERIFY(paper.textOnPage(0));
        const QStringList printed = paper.all().simplified().split(u' ');
        QStringList broken;
        for (const QString& word : words)
            if (!printed.contains(word))
                broken << word;
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("broken on the page: %1\n%2").arg(broken.join(u' '), printed.join(u' '))));
        const QList<StoredTable> tables = storedTables(stored);
        if (!merged.isEmpty()) {
            QList<int> spans;
            for (const StoredTable& t : tables)
                for (const QList<StoredTableCell>& row : t)
                    for (const StoredTableCell& c : row)
                        if (c.text == merged)
                            spans << c.columns;
            QCOMPARE(spans, QList<int>{mergedColumns});
        }
        if (!workerAlign.isEmpty()) {
            // the table under "Відомості про прийнятих працівників": its rows below the three of the heading
            const auto workers = std::find_if(tables.cbegin(), tables.cend(), [](const StoredTable& t) {
                return !t.isEmpty() && !t[0].isEmpty() && t[0][0].text == u"Відомості про прийнятих працівників";
            });
            QVERIFY(workers != tables.cend());
            QVERIFY(workers->size() > 3);
            for (int r = 3; r < workers->size(); ++r) {
                QStringList align;
                for (const StoredTableCell& c : workers->at(r))
                    align << c.align;
                QVERIFY(!workers->at(r).value(1).text.isEmpty()); // a worker's name
                QCOMPARE(align, workerAlign);
            }
        }
    }

    // A date typed that is no date: the refusal names the field by the caption the window shows
    // for it.
    void typedDateRefusedByItsCaption_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        QTest::newRow("attestations in force") << "acAttestReport" << "Перевірка кінця періоду атестації";
    }
    void typedDateRefusedByItsCaption()
    {
        QFETCH(QString, action);
        QFETCH(QString, caption);
        run(action, [&](stat::TStatReportForm* window) {
            auto* date = apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"));
            QVERIFY(date && date->isVisible());
            date->setFocus();
            date->selectAll();
            QTest::keyClicks(date, QStringLiteral("31022026"));
            m_program->ClearMessages();
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("btCreate")), Qt::LeftButton);
            QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Некоректна дата \"%1\": 31.02.2026").arg(caption)});
            m_program->ClearMessages();
        });
    }
};

VC_TEST_MAIN(TstStatReportsE2E)
#include "tst_statreports_e2e.moc"
