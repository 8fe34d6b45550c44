// A configured report from the main menu ("Таблиця 1000. Штат працівників та кадри", report 1):
// a small configuration stored by the test as REPORTS rows (condition rows with a child, a raw
// "sql" condition, cells with their own queries, a drill-down list) runs for a demo institution
// and its figures equal counts computed here from reg_shtat; the drill-down of a figure lists
// exactly the staff rows counted; the print is read back with its title. A configuration whose
// cell query is an UPDATE is refused with one error naming the report and the row, and changes
// nothing. The institution and its subdivisions ticked in the window's lists choose the staff rows
// counted and keep their column layout; a staff row of the drill-down opens in the staff
// schedule; the print in Microsoft formats carries the report date. The result goes into the
// statistics office's dBase table through "Експорт у \"Терволк\"" (read back byte by byte: the
// columns, the row codes, the figures; appended, a second time refused, the other version asked
// before it is overwritten). The military list prints into its own template.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "app/tests/FittingWindow.h"
#include "app/tests/support/WindowActions.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/data/VellData.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "reports/engine/JsonData.h"
#include "reports/ui/ReportForm.h"
#include "reports/ui/TervolkExportForm.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/FormReg_Shtat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace vc;

namespace {

// Rows (numbered as the engine numbers them): 0 "Лікарі", 1 "з них на повну ставку" (below 0),
// 2 "Середній медичний персонал", 3 "Інші"; the main row "Усього" is 4.
const char* const kTable1000 = R"({"code": "1000", "name": "Штат працівників та кадри",
 "sqls": ["select count(*) from reg_shtat where reg_shtat.stavka > 0",
          "select reg_shtat.dic_oblast_id, reg_shtat.gruppa, reg_shtat.territoriy, reg_shtat.nom_ustan, reg_shtat.reg_shtat_id, reg_shtat.stavka from reg_shtat where reg_shtat.stavka > 0 order by reg_shtat.reg_shtat_id"],
 "main": {"kind": "condition", "columns": [
    {"index": 0, "field": "NAME", "caption": "Назва", "type": 1, "width": 240, "value": "Усього"},
    {"index": 1, "field": "POSTS", "caption": "Посад на {YEAR}", "type": 3, "kind": "sql", "sqlindex": 0, "detail": 1},
    {"index": 2, "field": "RATES", "caption": "Ставок", "type": 6, "kind": "sql",
     "sql": "select sum(reg_shtat.stavka) from reg_shtat"}],
  "rows": [
    {"kind": "condition", "columns": [{"value": "Лікарі"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 1}]},
     "rows": [{"kind": "condition", "columns": [{"value": "з них на повну ставку"}],
               "conditions": {"values": [{"sql": "reg_shtat.stavka >= 1"}]}}]},
    {"kind": "condition", "columns": [{"value": "Середній медичний персонал"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 2}]}},
    {"kind": "condition", "columns": [{"value": "Інші"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 6}]}}]}})";

} // namespace

class TstConfiguredReportsE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap key(QVariantMap params = {}) const
    {
        params.insert(apptest::InstitutionKeyParams(m_inst));
        return params;
    }
    // The staff rows of the institution with rates, of a med staff type (0: all), by the form's
    // definition.
    QVariant count(int medType, bool fullRateOnly = false)
    {
        return apptest::Scalar(database(),
                               QStringLiteral("select count(*) from reg_shtat s where s.dic_oblast_id = :r and s.gruppa = :g "
                                              "and s.territoriy = :t and s.nom_ustan = :u and s.stavka > 0 "
                                              "and (:m = 0 or s.dic_med_prac_id = :m) and (:f = 0 or s.stavka >= 1)"),
                               key({{QStringLiteral("m"), medType}, {QStringLiteral("f"), fullRateOnly ? 1 : 0}}));
    }
    double rates(int medType)
    {
        return apptest::NumberOf(apptest::Scalar(database(),
                                           QStringLiteral("select sum(s.stavka) from reg_shtat s where s.dic_oblast_id = :r "
                                                          "and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u "
                                                          "and (:m = 0 or s.dic_med_prac_id = :m)"),
                                           key({{QStringLiteral("m"), medType}})));
    }
    // The report window a main-menu command opens, while `inWindow` runs on it.
    void withReport(const QString& action, const std::function<void(reports::TReportForm*)>& inWindow)
    {
        QVERIFY2(m_program->RunMenuCommand(action, [&](QWidget* w) {
            auto* window = qobject_cast<reports::TReportForm*>(w);
            QVERIFY(window);
            inWindow(window);
        }), qPrintable(m_program->LastFailure()));
    }
    // The military list (report 10) configured: "Усього" and the persons of the chosen sex.
    void storeMilitaryList()
    {
        store(10, QStringLiteral("Відомість оперативного обліку військовозобов'язаних"),
              QStringLiteral(R"({"sqls": [], "main": {"kind": "condition", "columns": [
                {"index": 0, "field": "NAME", "type": 1, "value": "Усього"},
                {"index": 1, "field": "PERSONS", "type": 3, "kind": "sql",
                 "sql": "select count(*) from reg_kadr_pd pd where 1 = 1 and (:default = 1 or pd.sex is not null) and 1 = 1"}]}})"));
    }
    void store(int id, const QString& title, const QString& json)
    {
        apptest::Exec(database(), QStringLiteral("delete from REPORTS where REPORTID = :id"), {{QStringLiteral("id"), id}});
        const QString ins = QStringLiteral("insert into REPORTS (REPORTID, RECORDTYPE, PART, CONFIGURATION) values (:id, :t, :p, :c)");
        apptest::Exec(database(), ins, {{QStringLiteral("id"), id}, {QStringLiteral("t"), 0}, {QStringLiteral("p"), 0}, {QStringLiteral("c"), title}});
        apptest::Exec(database(), ins, {{QStringLiteral("id"), id}, {QStringLiteral("t"), 1}, {QStringLiteral("p"), 0}, {QStringLiteral("c"), json}});
        // the menu offers the reports the database holds, as the next log-on finds them
        m_program->MainForm().RefreshCommands();
    }
    static QVariant expectedCount(const QVariant& v) { return v.toInt() == 0 ? QVariant() : QVariant(qlonglong(v.toInt())); }
    // A click on a cell of a list (the check column of the lists, a line of a drill-down).
    static void clickCell(QTableWidget* list, int row, int column, bool twice = false)
    {
        list->scrollToItem(list->item(row, column));
        const QPoint at = list->visualItemRect(list->item(row, column)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static int rowWithText(QTableWidget* list, int column, const QString& text)
    {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->item(r, column) && list->item(r, column)->text() == text)
                return r;
        return -1;
    }


    // A dBase table read from its bytes: the columns (name, type, width, decimals) and the
    // records' texts (deleted records left out).
    struct TervolkDbf {
        struct Field {
            QString name;
            char type;
            int width, decimals;
        };
        QList<Field> fields;
        QList<QStringList> records;
        int column(const QString& name) const
        {
            for (int i = 0; i < fields.size(); ++i)
                if (fields[i].name == name)
                    return i;
            return -1;
        }
    };
    static TervolkDbf readTervolkDbf(const QString& path)
    {
        TervolkDbf t;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return t;
        const QByteArray b = f.readAll();
        if (b.size() < 32)
            return t;
        const auto u16 = [&](int at) { return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8; };
        const int count = u16(4) | u16(6) << 16;
        const int headerLength = u16(8), recordLength = u16(10);
        for (int at = 32; at + 32 <= headerLength && b[at] != '\x0d'; at += 32)
            t.fields << TervolkDbf::Field{QString::fromLatin1(b.mid(at, 11).constData()), b[at + 11], int(quint8(b[at + 16])),
                                          int(quint8(b[at + 17]))};
        for (int r = 0; r < count; ++r) {
            const int at = headerLength + r * recordLength;
            if (at + recordLength > b.size() || b[at] == '*')
                continue;
            QStringList values;
            int offset = at + 1;
            for (const auto& field : t.fields) {
                values << QString::fromLatin1(b.mid(offset, field.width)).trimmed();
                offset += field.width;
            }
            t.records << values;
        }
        return t;
    }
    // Opens the export window from the report window's button and runs `fill` in it.
    void withTervolkExport(QWidget* reportWindow, const std::function<void(reports::TTervolkExportForm*)>& fill)
    {
        QVERIFY(apptest::WithNextWindow(
            [&] { apptest::ClickButton(reportWindow, "bExportTervolk"); },
            [&](QWidget* shown) {
                auto* form = qobject_cast<reports::TTervolkExportForm*>(shown);
                QVERIFY(form);
                fill(form);
                if (form->isVisible())
                    form->reject();
            }));
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const apptest::TShownMessage& m : m_program->Messages())
            texts << m.text;
        return texts;
    }

    // With no institution named in the window's boxes, "Сформувати" (F5) builds the report for every
    // institution and shows its result page; `rows` gets what it shows.
    static void buildForEveryInstitution(reports::TReportForm* window, QList<QVariantList>& rows)
    {
        for (const char* name : {"eRegion", "eGroup", "eTerritory", "eInstitution"})
            QVERIFY2(apptest::Find<QLineEdit>(window, QString::fromLatin1(name))->text().isEmpty(), name);
        QTest::keyClick(window, Qt::Key_F5);
        QCOMPARE(window->Pages()->currentIndex(), 1);
        rows = window->Shown().rows;
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // the institution with the most staff rows
        QVERIFY(apptest::InstitutionWithMostRows(database(), QStringLiteral("reg_shtat"), m_inst));
        TRegisterState::instance().CurrentInstitution = m_inst;
    }

    // The demo's own configuration of report 1 runs: a line per staff category and the total,
    // whose posts equal the institution's.
    void demoReportRuns()
    {
        QList<QVariantList> shown;
        QVERIFY2(apptest::RunFittingWindow<reports::TReportForm>(*m_program, QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            QVERIFY(window->Execute());
            shown = window->Shown().rows;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(shown.size(), 7);
        QCOMPARE(shown[0][0].toString(), QStringLiteral("Усього"));
        QVERIFY2(qAbs(shown[0][1].toDouble() - rates(0)) < 1e-9, qPrintable(shown[0][1].toString()));
    }

    // The demo's own report 1 with no institution current and none remembered on this
    // workstation: F5 pressed where the user types the report date builds it over every
    // institution, without a word; its figures are the sums of every institution's staff rows.
    void demoReportForEveryInstitutionByTheKey()
    {
        {
            IniFile position(workFilePath(QStringLiteral("position.ini")));
            for (const char* k : {"obl_u", "grp_u", "ter_u", "nom_u"})
                position.writeString(QStringLiteral("LastUstan"), QString::fromLatin1(k), QStringLiteral("-1"));
        }
        TRegisterState::instance().CurrentInstitution = TInstitutionKey{};
        const auto back = qScopeGuard([&] { TRegisterState::instance().CurrentInstitution = m_inst; });
        const auto sum = [&](const QString& sql) { return apptest::NumberOf(apptest::Scalar(database(), sql)); };
        const double all = sum(QStringLiteral("select sum(stavka) from reg_shtat"));
        const double doctors = sum(QStringLiteral("select sum(stavka) from reg_shtat where dic_med_prac_id = 1"));
        QVERIFY(all > rates(0)); // more than one institution's
        m_program->ClearMessages();
        QList<QVariantList> shown;
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QApplication::setActiveWindow(window);
            auto* date = apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"));
            QVERIFY(date && date->isVisible());
            date->setFocus();
            QVERIFY(date->hasFocus());
            QTest::keyClick(date, Qt::Key_F5);
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Shown().rows;
        });
        QVERIFY2(m_program->Messages().isEmpty(), qPrintable(shownTexts().join(u'\n')));
        QVERIFY(shown.size() > 2);
        QCOMPARE(shown[0][0].toString(), QStringLiteral("Усього"));
        QVERIFY2(qAbs(shown[0][1].toDouble() - all) < 1e-6, qPrintable(shown[0][1].toString()));
        QCOMPARE(shown[1][0].toString(), QStringLiteral("Лікарі"));
        QVERIFY2(qAbs(shown[1][1].toDouble() - doctors) < 1e-6, qPrintable(shown[1][1].toString()));
    }

    // An institution current (the window opens with its name, read-only): "Скинути" beside the
    // institution's picker takes the choice away, the name fields empty, and "Сформувати" (F5)
    // builds the demo's report 1 over every institution of the database.
    void resetInstitutionBuildsForEveryInstitution()
    {
        {
            IniFile position(workFilePath(QStringLiteral("position.ini")));
            const int parts[4] = {m_inst.Region, m_inst.Group, m_inst.Territory, m_inst.Institution};
            const char* const keys[4] = {"obl_u", "grp_u", "ter_u", "nom_u"};
            for (int i = 0; i < 4; ++i)
                position.writeString(QStringLiteral("LastUstan"), QString::fromLatin1(keys[i]), QString::number(parts[i]));
        }
        TRegisterState::instance().CurrentInstitution = m_inst;
        const auto sum = [&](const QString& sql) { return apptest::NumberOf(apptest::Scalar(database(), sql)); };
        const double all = sum(QStringLiteral("select sum(stavka) from reg_shtat"));
        const double doctors = sum(QStringLiteral("select sum(stavka) from reg_shtat where dic_med_prac_id = 1"));
        const double nurses = sum(QStringLiteral("select sum(stavka) from reg_shtat where dic_med_prac_id = 2"));
        QVERIFY(all > rates(0)); // more than the current institution's
        QVERIFY(apptest::Scalar(database(), QStringLiteral("select count(distinct dic_oblast_id || '.' || gruppa || '.' || territoriy || '.' || "
                                                           "nom_ustan) from reg_shtat")).toInt() > 1);
        m_program->ClearMessages();
        QList<QVariantList> before, after;
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            auto* name = apptest::Find<QLineEdit>(window, QStringLiteral("eInstitution"));
            QVERIFY(name && name->isReadOnly());
            QVERIFY(!name->text().isEmpty());
            // built for the current institution first: its own figures
            QTest::keyClick(window, Qt::Key_F5);
            QCOMPARE(window->Pages()->currentIndex(), 1);
            before = window->Shown().rows;
            window->Pages()->setCurrentIndex(0);
            auto* reset = apptest::Find<QToolButton>(window, QStringLiteral("sbInstitutionCancel"));
            QVERIFY(reset && reset->isVisible() && reset->isEnabled());
            QCOMPARE(reset->text(), QStringLiteral("Скинути"));
            QTest::mouseClick(reset, Qt::LeftButton);
            buildForEveryInstitution(window, after);
        });
        QVERIFY2(m_program->Messages().isEmpty(), qPrintable(shownTexts().join(u'\n')));
        QVERIFY(before.size() > 2 && after.size() > 2);
        QCOMPARE(before[0][0].toString(), QStringLiteral("Усього"));
        QVERIFY2(qAbs(before[0][1].toDouble() - rates(0)) < 1e-6, qPrintable(before[0][1].toString()));
        QCOMPARE(after[0][0].toString(), QStringLiteral("Усього"));
        QVERIFY2(qAbs(after[0][1].toDouble() - all) < 1e-6, qPrintable(after[0][1].toString()));
        QCOMPARE(after[1][0].toString(), QStringLiteral("Лікарі"));
        QVERIFY2(qAbs(after[1][1].toDouble() - doctors) < 1e-6, qPrintable(after[1][1].toString()));
        QVERIFY(after.size() > 2);
        QVERIFY2(qAbs(after[2][1].toDouble() - nurses) < 1e-6, qPrintable(after[2][0].toString() + u' ' + after[2][1].toString()));
    }

    // Column titles longer than the widths the configuration gives their columns are read whole:
    // each title wraps at its spaces within its column, under a header tall enough for the
    // tallest, none cut on either side.
    void longColumnTitlesAreReadWhole()
    {
        QByteArray json = kTable1000;
        json.replace(R"("caption": "Посад на {YEAR}", "type": 3)", R"("caption": "Штатні посади на {YEAR}", "width": 40, "type": 3)");
        json.replace(R"("caption": "Ставок", "type": 6)", R"x("caption": "Зайняті посади (ставки)", "width": 40, "type": 6)x");
        QVERIFY(json.contains("Зайняті посади"));
        store(1, QStringLiteral("Таблиця 1000. Штат працівників та кадри"), QString::fromUtf8(json));
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::keyClick(window, Qt::Key_F5);
            QCOMPARE(window->Pages()->currentIndex(), 1);
            QTableWidget* grid = window->Grid();
            QHeaderView* header = grid->horizontalHeader();
            QVERIFY(int(header->defaultAlignment()) & Qt::TextWordWrap);
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const QFontMetrics fm = header->fontMetrics();
            const QString year = QString::number(QDate::currentDate().year());
            QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Штатні посади на %1р.").arg(year));
            QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Зайняті посади (ставки)"));
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QString title = grid->horizontalHeaderItem(c)->text();
                const QRect room(0, 0, header->sectionSize(c) - 2 * margin, header->height() - 2 * margin);
                // every word whole in the column, the wrapped lines within the header's height
                for (const QString& word : title.split(u' ', Qt::SkipEmptyParts))
                    QVERIFY2(fm.horizontalAdvance(word) <= room.width(), qPrintable(word));
                const QRect wrapped = fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, title);
                QVERIFY2(room.contains(wrapped), qPrintable(QStringLiteral("%1: %2x%3 in %4x%5").arg(title).arg(wrapped.width())
                                                                .arg(wrapped.height()).arg(room.width()).arg(room.height())));
            }
        });
    }

    void runsDrillsDownAndPrints()
    {
        store(1, QStringLiteral("Таблиця 1000. Штат працівників та кадри"), QString::fromUtf8(kTable1000));
        QList<QVariantList> shown;
        QStringList titles;
        int detailRows = -1;
        QString stored;
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Таблиця 1000. Штат працівників та кадри"));
            QTest::keyClick(window, Qt::Key_F5);
            QCOMPARE(window->Pages()->currentIndex(), 1);
            shown = window->Shown().rows;
            for (int c = 0; c < window->Grid()->columnCount(); ++c)
                titles << window->Grid()->horizontalHeaderItem(c)->text();
            // the staff rows behind "Посад" of "Лікарі"
            QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
            QVERIFY(window->PostsGrid()->isVisible());
            window->Grid()->setCurrentCell(1, 1);
            detailRows = window->PostsGrid()->rowCount();
            // printed into a new document: the title with the institution, the figures below
            stored = apptest::StoredByPrinting(
                1, [&] { apptest::ClickButton(window, "bPrintReport"); });
            QVERIFY(!stored.isEmpty());
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));

        QCOMPARE(titles.value(1), QStringLiteral("Посад на %1р.").arg(QDate::currentDate().year()));
        // NAME, POSTS, RATES, rowno: the main row first, then the rows depth first
        QCOMPARE(shown.size(), 5);
        const struct {
            const char* name;
            int medType;
            bool full;
            int rowno;
        } expected[] = {{"Усього", 0, false, 4},
                        {"Лікарі", 1, false, 0},
                        {"з них на повну ставку", 1, true, 1},
                        {"Середній медичний персонал", 2, false, 2},
                        {"Інші", 6, false, 3}};
        for (int i = 0; i < 5; ++i) {
            const QString at = QString::fromUtf8(expected[i].name);
            QCOMPARE(shown[i][0].toString(), at);
            QCOMPARE(shown[i][1], expectedCount(count(expected[i].medType, expected[i].full)));
            if (!expected[i].full)
                QVERIFY2(qAbs(shown[i][2].toDouble() - rates(expected[i].medType)) < 1e-9, qPrintable(at));
            QCOMPARE(shown[i][3].toInt(), expected[i].rowno);
        }
        QVERIFY(count(1).toInt() > 0); // the demo has doctors: the drill-down below lists some
        QCOMPARE(detailRows, count(1).toInt());

        // a report without a template of its own: its name, the print date and the institution
        // over the columns' titles as the window shows them, on the sheet "Звіт"
        const test::StoredSheet s = test::readOds(stored);
        QCOMPARE(s.text(0, 0), QStringLiteral("Таблиця 1000. Штат працівників та кадри"));
        QVERIFY2(s.text(0, 1).startsWith(QStringLiteral("Дата друку: ")), qPrintable(s.text(0, 1)));
        QVERIFY2(s.text(0, 2).contains(apptest::Scalar(database(), QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r "
                                                                                  "and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                                       key())
                                           .toString()
                                           .trimmed()),
                 qPrintable(s.text(0, 2)));
        QCOMPARE(s.text(1, 3), QStringLiteral("Посад на %1р.").arg(QDate::currentDate().year()));
        QCOMPARE(s.text(0, 4), QStringLiteral("Усього"));
        QVERIFY(test::zipEntry(stored, QStringLiteral("content.xml")).contains(QStringLiteral("table:name=\"Звіт\"").toUtf8()));
        QCOMPARE(s.text(1, 4), QString::number(count(0).toInt()));
        QCOMPARE(s.text(0, 5), QStringLiteral("Лікарі"));
    }

    // "Відомість оперативного обліку військовозобов'язаних" (report 10): the persons of the
    // chosen statuses and sex, the sex bound; the count is the form's, made here from the tables.
    void militaryListBySexAndStatus()
    {
        storeMilitaryList();
        QList<QVariantList> shown;
        withReport(QStringLiteral("acReportDodatok12"), [&](reports::TReportForm* window) {
            auto* sex = apptest::Find<QComboBox>(window, QStringLiteral("cbSex"));
            QVERIFY(sex);
            sex->setCurrentText(QStringLiteral("жіноча"));
            QVERIFY(window->Execute());
            shown = window->Shown().rows;
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const QVariant expected = apptest::Scalar(
            database(), QStringLiteral("select count(*) from reg_kadr_pd k join dic_stan_zapisi z on z.dic_stan_zapisi_id = "
                                       "k.dic_stan_zapisi_id where k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t "
                                       "and k.nom_ustan = :u and k.sex = 'жіноча' and z.nazva3 in ('основні працівники', "
                                       "'тимч. відсутні працівники', 'працюючі декретниці')"),
            key());
        QVERIFY(expected.toInt() > 0);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0][1], expectedCount(expected));
    }

    // The conditions page names the institution by its region, group and territory; the lists
    // "Список закладів" and "Список підрозділів" choose the staff rows counted: two ticked
    // subdivisions count only theirs, unticking their institution gives them up. A staff row of the
    // drill-down opens in the staff schedule standing on it; the print in Microsoft formats carries
    // the report date.
    void listsChooseSubdivisionsAndDrillDownOpensStaffRow()
    {
        store(1, QStringLiteral("Таблиця 1000. Штат працівників та кадри"), QString::fromUtf8(kTable1000));
        // the two subdivisions of the institution with the most doctors' staff rows
        const QList<QVariantList> subs = apptest::Rows(
            database(),
            QStringLiteral("select first 2 s.dic_podrazd_id, p.nazva from reg_shtat s join dic_podrazd p on "
                           "p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa and p.territoriy = s.territoriy and "
                           "p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = s.dic_podrazd_id where s.dic_oblast_id = :r and "
                           "s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u and s.stavka > 0 "
                           "group by s.dic_podrazd_id, p.nazva order by sum(iif(s.dic_med_prac_id = 1, 1, 0)) desc, s.dic_podrazd_id"),
            key());
        QCOMPARE(subs.size(), 2);
        const QVariant inTwo = apptest::Scalar(
            database(),
            QStringLiteral("select count(*) from reg_shtat s where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t "
                           "and s.nom_ustan = :u and s.stavka > 0 and s.dic_podrazd_id in (:a, :b)"),
            key({{QStringLiteral("a"), subs[0][0]}, {QStringLiteral("b"), subs[1][0]}}));
        QVERIFY(inTwo.toInt() < count(0).toInt()); // the choice shows in the figure
        const QVariantList names = apptest::Rows(
            database(),
            QStringLiteral("select o.nazva, g.nazva, t.nazva, u.nazva from reg_ustan u join dic_oblast o on o.dic_oblast_id = "
                           "u.dic_oblast_id join dic_gruppa g on g.dic_oblast_id = u.dic_oblast_id and g.dic_gruppa_id = u.gruppa "
                           "join dic_territoriy t on t.dic_oblast_id = u.dic_oblast_id and t.dic_gruppa_id = u.gruppa and "
                           "t.dic_territoriy_id = u.territoriy where u.dic_oblast_id = :r and u.gruppa = :g and "
                           "u.territoriy = :t and u.nom_ustan = :u"),
            key()).value(0);
        QCOMPARE(names.size(), 4);

        QStringList shownNames;
        QVariant chosenTwo, afterUntick;
        int subdivisionsChosen = -1;
        TStaffKey opened, expectedRow;
        QString stored;
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            for (const char* name : {"eRegion", "eGroup", "eTerritory", "eInstitution"})
                shownNames << apptest::Find<QLineEdit>(window, QString::fromLatin1(name))->text();
            auto* institutions = window->InstitutionList();
            QVERIFY(!institutions->isVisible());
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bInstitutionList")), Qt::LeftButton);
            QVERIFY(institutions->isVisible());
            institutions->setColumnWidth(6, 333); // kept for the next opening
            const int at = rowWithText(institutions, 4, QString::number(m_inst.Institution));
            QVERIFY(at >= 0);
            clickCell(institutions, at, 0);
            QCOMPARE(institutions->item(at, 0)->checkState(), Qt::Checked);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bSubdivisionList")), Qt::LeftButton);
            auto* subdivisions = window->SubdivisionList();
            QVERIFY(subdivisions->isVisible() && !institutions->isVisible());
            for (const QVariantList& sub : subs) {
                const int row = rowWithText(subdivisions, 2, sub[1].toString().trimmed());
                QVERIFY2(row >= 0, qPrintable(sub[1].toString()));
                clickCell(subdivisions, row, 0);
            }
            QCOMPARE(window->ChosenSubdivisions().Count(), 2);
            QVERIFY(window->Execute());
            chosenTwo = window->Shown().rows.value(0).value(1);

            // the first staff row behind "Посад" of "Лікарі" opens in the staff schedule
            window->Grid()->setCurrentCell(1, 1);
            QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
            QTableWidget* posts = window->PostsGrid();
            QVERIFY(posts->rowCount() > 0);
            QVERIFY(posts->isColumnHidden(4)); // the key's columns are not shown
            expectedRow = {m_inst, apptest::Scalar(database(),
                                                   QStringLiteral("select min(s.reg_shtat_id) from reg_shtat s where "
                                                                  "s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t "
                                                                  "and s.nom_ustan = :u and s.stavka > 0 and s.dic_med_prac_id = 1 "
                                                                  "and s.dic_podrazd_id in (:a, :b)"),
                                                   key({{QStringLiteral("a"), subs[0][0]}, {QStringLiteral("b"), subs[1][0]}}))
                                       .toInt()};
            QVERIFY2(apptest::WithNextWindow([&] { clickCell(posts, 0, 5, true); }, [&](QWidget* shown) {
                auto* reg = qobject_cast<staff::TFormReg_Shtat*>(shown);
                QVERIFY(reg);
                reg->CurrentRow(&opened);
            }), qPrintable(m_program->Errors().join(u'\n')));

            // unticking the institution gives up its subdivisions: the whole institution again
            window->Pages()->setCurrentIndex(0);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bInstitutionList")), Qt::LeftButton);
            QVERIFY(institutions->isVisible());
            clickCell(institutions, at, 0);
            subdivisionsChosen = window->ChosenSubdivisions().Count();
            QVERIFY(window->ChosenInstitutions().isEmpty());
            QVERIFY(window->Execute());
            afterUntick = window->Shown().rows.value(0).value(1);

            // Microsoft formats: the title in A1, the report date in A2
            window->Pages()->setCurrentIndex(0);
            apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->setDate(QDate(2024, 3, 15));
            QVERIFY(window->Execute());
            stored = apptest::StoredByPrinting(
                0, [&] { apptest::ClickButton(window, "bPrintReport"); });
            QVERIFY(!stored.isEmpty());
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(shownNames.value(i), names[i].toString().trimmed());
        QCOMPARE(chosenTwo, expectedCount(inTwo));
        QCOMPARE(opened, expectedRow);
        QCOMPARE(subdivisionsChosen, 0);
        QCOMPARE(afterUntick, expectedCount(count(0)));
        // the list's column layout comes back with the window
        int kept = 0;
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            kept = window->InstitutionList()->columnWidth(6);
        });
        QCOMPARE(kept, 333);
        const test::StoredSheet s = test::readXlsx(stored);
        QCOMPARE(s.text(0, 0), QStringLiteral("Таблиця 1000. Штат працівників та кадри"));
        QVERIFY2(s.text(0, 1).startsWith(QStringLiteral("Дата друку: ")), qPrintable(s.text(0, 1)));
        QCOMPARE(s.text(1, 3), QStringLiteral("Посад на 2024р.")); // the year of the report date
        QCOMPARE(s.text(0, 4), QStringLiteral("Усього"));
        QVERIFY(test::zipEntry(stored, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Звіт\"").toUtf8()));
    }


    // "Експорт у \"Терволк\"": the result's rows with a figure go into <folder>/F201100.dbf; the
    // row numbers of a fractional column are written times 100 (36.01 as 3601), a row without
    // figures is left out; the export appends, refuses the same year, cut and levels again, and
    // asks before a table of the other version is overwritten.
    void tervolkExportWritesAppendsAndRefuses()
    {
        store(1, QStringLiteral("Таблиця 1100"), QStringLiteral(R"({"dbf": "F201100",
 "sqls": ["select count(*) from reg_shtat where reg_shtat.stavka > 0"],
 "main": {"kind": "condition", "columns": [
    {"index": 0, "field": "NAME", "type": 1, "value": "Усього"},
    {"index": 1, "field": "NOM", "type": 6, "value": 10},
    {"index": 2, "field": "POSTS", "type": 3, "kind": "sql", "sqlindex": 0},
    {"index": 3, "field": "RATES", "type": 6, "kind": "sql", "sql": "select sum(reg_shtat.stavka) from reg_shtat"}],
  "rows": [
    {"kind": "condition", "columns": [{"value": "Лікарі"}, {"parent": 1, "value": 36.01}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 1}]}},
    {"kind": "condition", "columns": [{"value": "Середній медичний персонал"}, {"parent": 1, "value": 62.08}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 2}]}},
    {"kind": "condition", "columns": [{"value": "Нікого"}, {"parent": 1, "value": 62.04}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": -7}]}}]}})"));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("F201100.dbf"));
        m_program->ClearMessages();
        QStringList cuts;
        QString firstCut, yearShown, regionShown, institutionName, folderKept;
        TervolkDbf first, appended, afterDuplicate, afterNo, overwritten;
        QStringList firstMessages, duplicateMessages, versionMessages, subdivisionCodes;
        int subdivisionId = -1;
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            QVERIFY(window->Execute());
            // the first export: a wrong year first, then a recoded region that asks
            withTervolkExport(window, [&](reports::TTervolkExportForm* x) {
                const QStringList faults = test::WindowFitFaults(x);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
                for (int i = 0; i < x->Cuts()->count(); ++i)
                    cuts << x->Cuts()->itemText(i);
                firstCut = x->Cuts()->currentText();
                yearShown = x->Year()->text();
                regionShown = x->LevelId(reports::TTervolkExportForm::Region)->text();
                institutionName = x->LevelName(reports::TTervolkExportForm::Institution)->text();
                x->Year()->setText(QStringLiteral("1999"));
                QTest::keyClick(x, Qt::Key_F2);
                QVERIFY(x->isVisible());
                x->Year()->setText(QStringLiteral("2024"));
                x->Cuts()->setCurrentIndex(x->Cuts()->findText(QStringLiteral("R25 Міністерство оборони України")));
                emit x->Cuts()->activated(x->Cuts()->currentIndex());
                QCOMPARE(x->CutNumber()->text(), QStringLiteral("25"));
                QTest::mouseClick(x->Recode(reports::TTervolkExportForm::Region), Qt::LeftButton);
                QVERIFY(x->Code(reports::TTervolkExportForm::Region)->isEnabled());
                x->Code(reports::TTervolkExportForm::Region)->setText(QStringLiteral("123"));
                x->Folder()->setText(folder.path());
                QVERIFY(x->Append()->isChecked());
                QTest::keyClick(x, Qt::Key_F2);
                QVERIFY(!x->isVisible());
            });
            first = readTervolkDbf(file);
            firstMessages = shownTexts();
            // the same levels under the region's own code: appended; then once more: refused
            withTervolkExport(window, [&](reports::TTervolkExportForm* x) {
                folderKept = x->Folder()->text();
                x->Year()->setText(QStringLiteral("2024"));
                x->CutNumber()->setText(QStringLiteral("25"));
                emit x->CutNumber()->textEdited(QStringLiteral("25"));
                QTest::mouseClick(apptest::Find<QPushButton>(x, QStringLiteral("bOk")), Qt::LeftButton);
            });
            appended = readTervolkDbf(file);
            m_program->ClearMessages();
            withTervolkExport(window, [&](reports::TTervolkExportForm* x) {
                x->Year()->setText(QStringLiteral("2024"));
                x->CutNumber()->setText(QStringLiteral("25"));
                emit x->CutNumber()->textEdited(QStringLiteral("25"));
                QTest::keyClick(x, Qt::Key_F2);
                QVERIFY(x->isVisible()); // the window stays for another choice
            });
            duplicateMessages = shownTexts();
            afterDuplicate = readTervolkDbf(file);
            // the tables without the subdivision column: "no" keeps the file, "yes" overwrites it
            m_program->ClearMessages();
            for (const int answer : {int(mrNo), int(mrYes)}) {
                m_program->SetAnswerer([answer](const MessageRequest& rq) {
                    return rq.kind == TMsgDlgType::mtConfirmation ? answer : int(mrOk);
                });
                withTervolkExport(window, [&](reports::TTervolkExportForm* x) {
                    x->NewVersion()->setChecked(false);
                    QVERIFY(!x->Recode(reports::TTervolkExportForm::Subdivision)->isEnabled());
                    QTest::keyClick(x, Qt::Key_F2);
                });
                (answer == int(mrNo) ? afterNo : overwritten) = readTervolkDbf(file);
            }
            m_program->SetAnswerer({});
            versionMessages = shownTexts();
            // the version chosen last is kept for the next export
            withTervolkExport(window, [&](reports::TTervolkExportForm* x) { QVERIFY(!x->NewVersion()->isChecked()); });
            withTervolkExport(window, [&](reports::TTervolkExportForm* x) { x->NewVersion()->setChecked(true); x->accept(); });
            // a subdivision of the report: its code is its Tervolk code after the ",", or with the
            // Tervolk code "0" its priority code after the "," without the dots
            auto* subdivision = apptest::Find<QComboBox>(window, QStringLiteral("SubdivisionCombo"));
            QVERIFY(subdivision);
            for (int i = 0; i < subdivision->count() && subdivisionId < 0; ++i)
                if (subdivision->itemData(i).isValid() && subdivision->itemData(i).toInt() >= 0) {
                    subdivisionId = subdivision->itemData(i).toInt();
                    subdivision->setCurrentIndex(i);
                }
            QVERIFY(subdivisionId >= 0);
            const QString update = QStringLiteral(
                "update dic_podrazd set tervolk_podrazd_id = :v, prioritet = :p where dic_oblast_id = :r and gruppa = :g "
                "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :s");
            for (const auto& [tervolk, priority] : {std::pair{"12,345", "01.02"}, std::pair{"12,0", "7,01.02"}}) {
                apptest::Exec(database(), update, key({{QStringLiteral("v"), QString::fromLatin1(tervolk)},
                                                       {QStringLiteral("p"), QString::fromLatin1(priority)},
                                                       {QStringLiteral("s"), subdivisionId}}));
                withTervolkExport(window, [&](reports::TTervolkExportForm* x) {
                    subdivisionCodes << x->LevelId(reports::TTervolkExportForm::Subdivision)->text();
                });
            }
        });

        QCOMPARE(cuts.size(), 18);
        QCOMPARE(firstCut, QStringLiteral("0 Форма в цілому (0)"));
        QCOMPARE(yearShown, QString::number(QDate::currentDate().year()));
        QCOMPARE(regionShown, QString::number(m_inst.Region));
        QVERIFY(!institutionName.isEmpty());
        QCOMPARE(folderKept, folder.path());
        QCOMPARE(subdivisionCodes, (QStringList{QStringLiteral("345"), QStringLiteral("102")}));
        QCOMPARE(firstMessages.size(), 3);
        QCOMPARE(firstMessages[0], QStringLiteral("Ви ввели невірний рік"));
        QVERIFY2(firstMessages[1].startsWith(QStringLiteral("Для коректного імпорту даних в програму \"ТерВолк\"")),
                 qPrintable(firstMessages[1]));
        QCOMPARE(firstMessages[2], QStringLiteral("Експорт виконаний успішно"));

        // the columns: year, cut, levels, subdivision, row code, two figures; all numeric
        const QStringList names = {QStringLiteral("OGOD"), QStringLiteral("ROZ"), QStringLiteral("OBL"),
                                   QStringLiteral("NGR"), QStringLiteral("TER"), QStringLiteral("NLPU"),
                                   QStringLiteral("NPODRAZD"), QStringLiteral("NSTR"), QStringLiteral("GR1"),
                                   QStringLiteral("GR2")};
        QCOMPARE(first.fields.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(first.fields[i].name, names[i]);
            QCOMPARE(first.fields[i].type, 'N');
        }
        QCOMPARE(first.fields[9].decimals, 2);
        // the total (10 → 1000), doctors (36.01 → 3601), nurses (62.08 → 6208); "Нікого" has no figure
        const struct {
            int code, medType;
        } rows[] = {{1000, 0}, {3601, 1}, {6208, 2}};
        QVERIFY(count(2).toInt() > 0);
        QCOMPARE(first.records.size(), 3);
        const auto levels = [&](const QString& region) {
            return QStringList{QStringLiteral("2024"), QStringLiteral("25"), region, QString::number(m_inst.Group),
                               QString::number(m_inst.Territory), QString::number(m_inst.Institution), QStringLiteral("0")};
        };
        for (int i = 0; i < 3; ++i) {
            const QStringList r = first.records[i];
            QCOMPARE(r.mid(0, 7), levels(QStringLiteral("123")));
            QCOMPARE(r[7].toInt(), rows[i].code);
            QCOMPARE(r[8].toDouble(), double(count(rows[i].medType).toInt()));
            QCOMPARE(r[9], QString::number(rates(rows[i].medType), 'f', 2));
        }
        QCOMPARE(appended.records.size(), 6);
        QCOMPARE(appended.records[3].mid(0, 7), levels(QString::number(m_inst.Region)));
        QCOMPARE(appended.records.mid(0, 3), first.records);
        QVERIFY2(duplicateMessages.contains(QStringLiteral("Інформація вже присутня в таблиці")) &&
                     duplicateMessages.contains(QStringLiteral("Помилка під час експорту")),
                 qPrintable(duplicateMessages.join(u'|')));
        QCOMPARE(afterDuplicate.records, appended.records);
        QCOMPARE(afterNo.records, appended.records);
        QVERIFY2(versionMessages.contains(QStringLiteral("Не можливо дописати дані в існуючий файл")),
                 qPrintable(versionMessages.join(u'|')));
        QVERIFY(versionMessages.contains(QStringLiteral("Експорт виконаний успішно")));
        QCOMPARE(overwritten.fields.size(), names.size() - 1);
        QCOMPARE(overwritten.column(QStringLiteral("NPODRAZD")), -1);
        QCOMPARE(overwritten.records.size(), 3);
        QCOMPARE(overwritten.records[1][6].toInt(), 3601);
    }

    // The military list (report 10) prints into its own template in Microsoft formats: the
    // institution in B3, "станом на" and the report date in B5, the lines from row 7 with thin
    // borders and wrapped text; in Calc the same template with the title in A1.
    void militaryListPrintsIntoItsTemplate()
    {
        storeMilitaryList();
        QString stored, storedCalc;
        int persons = -1;
        m_program->ClearMessages();
        withReport(QStringLiteral("acReportDodatok12"), [&](reports::TReportForm* window) {
            apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"))->setDate(QDate(2024, 3, 15));
            QVERIFY(window->Execute());
            persons = window->Shown().rows.value(0).value(1).toInt();
            stored = apptest::StoredByPrinting(
                0, [&] { apptest::ClickButton(window, "bPrintReport"); });
            QVERIFY(!stored.isEmpty());
            // Calc: the title in A1, the print date in A2, the same template and rows
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bPrintReport")), Qt::LeftButton);
            QVERIFY(output::lastStoredDocument() != stored);
            storedCalc = output::lastStoredDocument();
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const test::StoredSheet s = test::readXlsx(stored);
        const test::StoredSheet calc = test::readOds(storedCalc);
        const QString institution =
            apptest::Scalar(database(), QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g "
                                                       "and territoriy = :t and nom_ustan = :u"),
                            key())
                .toString()
                .trimmed();
        QVERIFY2(s.text(1, 2).contains(institution), qPrintable(s.text(1, 2)));
        QCOMPARE(s.text(1, 3), QStringLiteral("Відомість оперативного обліку військовозобов'язаних")); // the template's
        QCOMPARE(s.text(1, 4), QStringLiteral("станом на 15.03.2024"));
        QVERIFY(s.text(0, 0).isEmpty());
        QCOMPARE(s.text(0, 6), QStringLiteral("Усього"));
        QVERIFY(persons > 0);
        QCOMPARE(s.text(1, 6), QString::number(persons));
        for (int c = 0; c < 2; ++c) {
            const test::SheetCell cell = s.at(c, 6);
            QVERIFY(cell.borderLeft && cell.borderTop && cell.borderRight && cell.borderBottom);
            QVERIFY(cell.wrap);
        }
        QVERIFY2(calc.text(0, 0).contains(institution), qPrintable(calc.text(0, 0)));
        QVERIFY2(calc.text(0, 1).startsWith(QStringLiteral("Дата друку: ")), qPrintable(calc.text(0, 1)));
        QCOMPARE(calc.text(1, 3), QStringLiteral("Відомість оперативного обліку військовозобов'язаних"));
        QCOMPARE(calc.text(0, 6), QStringLiteral("Усього"));
        QCOMPARE(calc.text(1, 6), QString::number(persons));
    }

    // No institution current and none remembered on this workstation: "Сформувати" (F5) builds
    // the report over every institution, its name fields empty, without asking for one.
    void buildsForEveryInstitutionWhenNoneIsChosen()
    {
        store(1, QStringLiteral("Таблиця 1000. Штат працівників та кадри"), QString::fromUtf8(kTable1000));
        {
            IniFile position(workFilePath(QStringLiteral("position.ini")));
            for (const char* k : {"obl_u", "grp_u", "ter_u", "nom_u"})
                position.writeString(QStringLiteral("LastUstan"), QString::fromLatin1(k), QStringLiteral("-1"));
        }
        TRegisterState::instance().CurrentInstitution = TInstitutionKey{};
        const auto back = qScopeGuard([&] { TRegisterState::instance().CurrentInstitution = m_inst; });
        const auto all = [&](const QString& sql) { return apptest::Scalar(database(), sql); };
        const int doctors = all(QStringLiteral("select count(*) from reg_shtat where stavka > 0 and dic_med_prac_id = 1")).toInt();
        const int posts = all(QStringLiteral("select count(*) from reg_shtat where stavka > 0")).toInt();
        QVERIFY(posts > count(0).toInt()); // more than one institution's
        m_program->ClearMessages();
        QList<QVariantList> shown;
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            buildForEveryInstitution(window, shown);
        });
        QVERIFY2(m_program->Messages().isEmpty(), qPrintable(shownTexts().join(u'\n')));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown[0][0].toString(), QStringLiteral("Усього"));
        QCOMPARE(shown[0][1].toInt(), posts);
        QCOMPARE(shown[1][0].toString(), QStringLiteral("Лікарі"));
        QCOMPARE(shown[1][1].toInt(), doctors);
    }

    void updateInConfigurationIsRefused()
    {
        reports::TDataObject quoted;
        quoted.SetValue(QStringLiteral("s"), QStringLiteral("update reg_shtat set stavka = 99 where reg_shtat.stavka > 0"));
        const QString json = QStringLiteral(R"({"sqls": [%1], "main": {"kind": "condition", "columns": [
            {"index": 0, "field": "NAME", "type": 1, "value": "Усього"}, {"index": 1, "field": "POSTS", "type": 3}],
            "rows": [{"kind": "condition", "columns": [{"value": "Лікарі"}, {"parent": 1, "kind": "sql", "sqlindex": 0}]}]}})")
                                 .arg(quoted.Json().mid(5).chopped(1));
        store(1, QStringLiteral("Таблиця 1000. Штат працівників та кадри"), json);
        const QVariant before = apptest::Scalar(database(), QStringLiteral("select sum(stavka) || '/' || count(*) from reg_shtat"));
        m_program->ClearMessages();
        bool executed = true;
        withReport(QStringLiteral("acForm17t1000"), [&](reports::TReportForm* window) {
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bExecute")), Qt::LeftButton);
            executed = window->Pages()->currentIndex() == 1;
            QVERIFY(window->Shown().rows.isEmpty());
        });
        QVERIFY(!executed);
        const QStringList errors = m_program->Errors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(QStringLiteral("Таблиця 1000")) && errors[0].contains(QStringLiteral("«Лікарі»")),
                 qPrintable(errors[0]));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select sum(stavka) || '/' || count(*) from reg_shtat")), before);
    }
};

VC_TEST_MAIN(TstConfiguredReportsE2E)
#include "tst_configuredreports_e2e.moc"
