// "Налаштування програми" of the menu: the headings its pages group their settings under, the
// conversion of the database for a remote subdivision's workstation ("Перетворити БД"), and the
// personnel register's year buttons, which take their year from the settings' working date.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/TwoWorkstations.h"
#include "core/ui/GridRoutines.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/FirebirdServer.h"
#include "shell/settingsui/PrgTuning.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace vc;

namespace {

// The texts of the headings (bold labels) of a page, top to bottom.
QStringList headingsOf(QWidget* page) {
    QList<QLabel*> labels;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->font().bold() && !l->text().isEmpty())
            labels << l;
    std::sort(labels.begin(), labels.end(), [page](QLabel* a, QLabel* b) {
        const QPoint pa = a->mapTo(page, QPoint()), pb = b->mapTo(page, QPoint());
        return pa.x() / 200 != pb.x() / 200 ? pa.x() < pb.x() : pa.y() < pb.y();
    });
    QStringList out;
    for (QLabel* l : labels)
        out << l->text();
    return out;
}

// The label of a heading whose text is `text`, on `page`.
QLabel* heading(QWidget* page, const QString& text) {
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->font().bold() && l->text() == text)
            return l;
    return nullptr;
}

} // namespace

class TstSettingsPagesE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram(30));
    }

    // Two administrators at two workstations on one database a server serves: while this one has
    // the settings window open, the other saves his own settings window at his workstation (the
    // program in another process, reached through the same menu). A value he changed that this
    // one did not touch stays; the same value changed there is refused in Ukrainian as a change
    // and his stays.
    void twoAdministrators_data() {
        QTest::addColumn<bool>("sameValue");
        QTest::newRow("another value changed there") << false;
        QTest::newRow("the same value changed there") << true;
    }
    void twoAdministrators() {
        QFETCH(bool, sameValue);
        // (a value other than the one stored before the window opened)
        const QString mine = sameValue ? QStringLiteral("Лікарня Кам'янецька №2") : QStringLiteral("Лікарня Кам'янецька"), theirs = sameValue ? QStringLiteral("Лікарня Смотрицька")
                                                                                        : QStringLiteral("Мар'яна Іваненко");
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        // One program runs per process: this class's program is closed while the two
        // workstations work on a copy of its database, and started again on its own after.
        m_program.reset();
        const auto again = qScopeGuard([this] {
            m_program = std::make_unique<apptest::TTestProgram>(*m_home);
            QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(u'\n')));
        });
        apptest::TTwoWorkstations office(server, m_home->databasePath());
        QVERIFY(office.Start());
        apptest::TTestProgram& program = office.Program();
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        const auto stored = [&d](const char* column) {
            db::Transaction tr(d, db::TransactionParams::readOnly());
            db::Query q(d, tr);
            tr.start();
            q.prepare(QStringLiteral("select first 1 %1 from prg_tuning2 order by prg_tuning2_id").arg(QLatin1String(column)));
            const QString v = q.scalar().toString().trimmed();
            tr.commit();
            return v;
        };
        program.ClearMessages();
        QVERIFY2(program.RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                     auto* tuning = qobject_cast<TPrgTuning*>(w);
                     QVERIFY(tuning);
                     const apptest::TOtherWorkstationRun run = office.RunElsewhere(
                         {QStringLiteral("settings"), sameValue ? QStringLiteral("--organization") : QStringLiteral("--pib"), theirs});
                     QVERIFY2(run.Saved(), qPrintable(run.output));
                     QVERIFY2(run.messages.isEmpty(), qPrintable(run.messages.join(u'\n')));
                     tuning->Pages()->setCurrentIndex(TPrgTuning::PageSystem);
                     auto* organization = tuning->findChild<QLineEdit*>(QStringLiteral("DBEdit10"));
                     QVERIFY(organization);
                     organization->setText(mine);
                     tuning->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                     QCoreApplication::processEvents();
                     if (tuning->isVisible())
                         tuning->reject();
                 }),
                 qPrintable(program.LastFailure()));
        const QString said = program.Errors().join(QLatin1Char('\n'));
        if (sameValue) {
            QVERIFY2(said.contains(QStringLiteral("не збережено: його тим часом змінив інший користувач")), qPrintable(said));
            QCOMPARE(stored("organization"), theirs);
        } else {
            QVERIFY2(said.isEmpty(), qPrintable(said));
            QCOMPARE(stored("organization"), mine);
            QCOMPARE(stored("pib"), theirs);
        }
    }

    // Each page's headings, in their order (the general page in its two columns).
    void pagesShowTheirHeadings_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("Загальні") << int(TPrgTuning::PageGeneral)
                                  << QStringList{"Реєстр кадрів", "Закладка \"Посади\"", "Закладка \"Відпустки\"", "Звіти",
                                                 "Медичний заклад", "Зовнішній вигляд вікон в програмі", "Інше"};
        QTest::newRow("Системні") << int(TPrgTuning::PageSystem)
                                  << QStringList{"Періодичність корегування", "Інформація про СУБД", "Віддалений підрозділ:",
                                                 "Для адміністратора", "Розміщення файлів за змовчуванням", "Системний лог"};
        QTest::newRow("Оплата праці") << int(TPrgTuning::PagePayment)
                                      << QStringList{"Розрахунок окладів вакантних посад", "Для керівників:"};
        QTest::newRow("Накази") << int(TPrgTuning::PageOrders)
                                << QStringList{"Реєстр наказів", "Заголовок наказу", "Пiдпис наказу", "Друкувати"};
    }
    void pagesShowTheirHeadings() {
        QFETCH(int, page);
        QFETCH(QStringList, headings);
        QStringList shown;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                     auto* tuning = qobject_cast<TPrgTuning*>(w);
                     QVERIFY(tuning);
                     tuning->Pages()->setCurrentIndex(page);
                     QCoreApplication::processEvents();
                     shown = headingsOf(tuning->Pages()->currentWidget());
                 }),
                 qPrintable(m_program->LastFailure()));
        QCOMPARE(shown, headings);
    }

    // Every caption of every page shows whole: one that fits on a line is not broken (the office
    // suite's on the system page was, its second line cut off), a wrapped one is as tall as its
    // lines.
    void captionsShowWhole() {
        QStringList faults;
        QString office;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                     auto* tuning = qobject_cast<TPrgTuning*>(w);
                     QVERIFY(tuning);
                     for (int page = 0; page < tuning->Pages()->count(); ++page) {
                         tuning->Pages()->setCurrentIndex(page);
                         QCoreApplication::processEvents();
                         for (QLabel* label : tuning->Pages()->currentWidget()->findChildren<QLabel*>()) {
                             if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
                                 continue;
                             const bool oneLine = label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
                             if (label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                                                   : label->width() < label->sizeHint().width())
                                 faults << label->text();
                             if (label->buddy() && label->buddy()->objectName() == u"CBPrintApplication")
                                 office = label->text() + (oneLine ? QStringLiteral(": one line") : QStringLiteral(": broken"));
                         }
                         // the column titles of a page's tables (the tariff grades' were cut to
                         // "арифний розря")
                         for (QTableView* grid : tuning->Pages()->currentWidget()->findChildren<QTableView*>()) {
                             QHeaderView* header = grid->horizontalHeader();
                             for (int c = 0; grid->isVisible() && grid->model() && c < grid->model()->columnCount(); ++c)
                                 if (!header->isSectionHidden(c) && header->sectionSize(c) < header->sectionSizeHint(c))
                                     faults << grid->model()->headerData(c, Qt::Horizontal).toString();
                         }
                     }
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
        QCOMPARE(office, QStringLiteral("Офісний пакет для друку звітів: one line"));
    }

    // The heading of the windows' look stands over the menu style and the grid colouring; the
    // administrator's over the region and institution code.
    void headingsStandOverTheirSettings_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("look") << int(TPrgTuning::PageGeneral) << "Зовнішній вигляд вікон в програмі"
                              << QStringList{"isXP", "isText", "isNewText", "ZEBRA"};
        QTest::newRow("administrator") << int(TPrgTuning::PageSystem) << "Для адміністратора" << QStringList{"pa_obl"};
        QTest::newRow("remote") << int(TPrgTuning::PageSystem) << "Віддалений підрозділ:"
                                << QStringList{"cbEnableWorkastation", "eWorkstationId"};
    }
    void headingsStandOverTheirSettings() {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QStringList, controls);
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                     auto* tuning = qobject_cast<TPrgTuning*>(w);
                     QVERIFY(tuning);
                     tuning->Pages()->setCurrentIndex(page);
                     QCoreApplication::processEvents();
                     QWidget* p = tuning->Pages()->currentWidget();
                     QLabel* h = heading(p, text);
                     QVERIFY2(h, qPrintable(text));
                     const QPoint at = h->mapTo(p, QPoint());
                     for (const QString& name : controls) {
                         auto* c = p->findChild<QWidget*>(name);
                         QVERIFY2(c, qPrintable(name));
                         const QPoint cat = c->mapTo(p, QPoint());
                         QVERIFY2(cat.y() > at.y(), qPrintable(name));
                         // no other heading between
                         for (QLabel* other : p->findChildren<QLabel*>())
                             if (other != h && other->font().bold() && !other->text().isEmpty()) {
                                 const QPoint o = other->mapTo(p, QPoint());
                                 QVERIFY2(!(o.y() > at.y() && o.y() < cat.y() && qAbs(o.x() - at.x()) < 50),
                                          qPrintable(name + QStringLiteral(" under ") + other->text()));
                             }
                     }
                 }),
                 qPrintable(m_program->LastFailure()));
    }

    // "Перетворити БД": only while the remote subdivision's mode is ticked; a missing number is
    // refused with its message; with workstation 3 every identifier of the subdivisions, staff
    // rows, change lists, cards and orders moves into its block 200000-299999, the records and
    // their links kept.
    void convertsTheDatabaseForAWorkstation() {
        const QStringList tables{"dic_podrazd", "reg_shtat", "reg_shtat_zam_n", "reg_shtat_zam", "reg_kadr_pd", "reg_nakaz"};
        QMap<QString, int> counts;
        for (const QString& t : tables)
            counts[t] = apptest::Scalar(database(), QStringLiteral("select count(*) from ") + t).toInt();
        QVERIFY(counts["reg_kadr_pd"] > 0);
        QVERIFY(counts["dic_podrazd"] > 0);
        const int posts = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_rabota")).toInt();
        const int postsOfCards = apptest::Scalar(database(), QStringLiteral(
            "select count(*) from reg_kadr_rabota r join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id and "
            "k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and "
            "k.reg_kadr_pd_id = r.reg_kadr_pd_id")).toInt();

        const QString linkedToStaffRows = QStringLiteral(
            "select count(*) from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and "
            "s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
            "s.reg_shtat_id = r.reg_shtat_id");
        const int postsOnStaffRows = apptest::Scalar(database(), linkedToStaffRows).toInt();
        QVERIFY(postsOnStaffRows > 0);
        bool disabledFirst = true;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                     auto* tuning = qobject_cast<TPrgTuning*>(w);
                     QVERIFY(tuning);
                     tuning->Pages()->setCurrentIndex(TPrgTuning::PageSystem);
                     auto* remote = tuning->findChild<QCheckBox*>(QStringLiteral("cbEnableWorkastation"));
                     auto* number = tuning->findChild<QLineEdit*>(QStringLiteral("eWorkstationId"));
                     auto* convert = tuning->findChild<QPushButton*>(QStringLiteral("bWorkstation"));
                     QVERIFY(remote && number && convert);
                     QCOMPARE(convert->text(), QStringLiteral("Перетворити БД"));
                     disabledFirst = !remote->isChecked() && !convert->isEnabled();
                     remote->click();
                     QVERIFY(remote->isChecked());
                     QVERIFY(convert->isEnabled());
                     number->clear();
                     m_program->ClearMessages();
                     convert->click();
                     QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Вкажіть коректний номер віддаленого підрозділу")});
                     number->setText(QStringLiteral("3"));
                     m_program->ClearMessages();
                     convert->click();
                     QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
                     bool told = false;
                     for (const apptest::TShownMessage& m : m_program->Messages())
                         told = told || m.text == QStringLiteral("Перетворення БД для використання у віддаленому підрозділі виконано успішно");
                     QVERIFY(told);
                     tuning->reject(); // the mode itself is not kept
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY(disabledFirst);
        for (const QString& t : tables) {
            QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from ") + t).toInt(), counts[t]);
            QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from %1 where %1_id < 200000 or %1_id >= 300000").arg(t))
                         .toInt(),
                     0);
        }
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_rabota")).toInt(), posts);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral(
                     "select count(*) from reg_kadr_rabota r join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id and "
                     "k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and "
                     "k.reg_kadr_pd_id = r.reg_kadr_pd_id")).toInt(),
                 postsOfCards);
        // the posts' links to their staff rows (columns without a foreign key) follow the rows
        QCOMPARE(apptest::Scalar(database(), linkedToStaffRows).toInt(), postsOnStaffRows);
    }

    // The register's year buttons: the working date set in the settings window to a year some
    // shown worker was born in; "За останній рік" of the birth dates puts 1 January and
    // 31 December of that year and, with "авто", the list keeps exactly the workers born then.
    void yearButtonsTakeTheWorkingDatesYear() {
        // the birth dates the register shows at first
        QList<QDate> before;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
                     for (QTableView* grid : w->findChildren<QTableView*>()) {
                         const int column = FindColumnByField(grid, QStringLiteral("NARODG_DATE"));
                         if (column < 0 || !grid->isVisible() || !grid->model())
                             continue;
                         QTRY_VERIFY(grid->model()->rowCount() > 0);
                         for (int r = 0; r < grid->model()->rowCount(); ++r)
                             before << QDate::fromString(grid->model()->index(r, column).data().toString().trimmed(), QStringLiteral("dd.MM.yyyy"));
                     }
                 }),
                 qPrintable(m_program->LastFailure()));
        QDate born;
        for (const QDate& d : before)
            if (d.isValid()) {
                born = d;
                break;
            }
        QVERIFY2(born.isValid(), "the register shows birth dates");
        const int year = born.year();
        int expected = 0;
        for (const QDate& d : before)
            expected += d.isValid() && d.year() == year;

        // the working date of the settings window
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                     auto* tuning = qobject_cast<TPrgTuning*>(w);
                     QVERIFY(tuning);
                     tuning->Pages()->setCurrentIndex(TPrgTuning::PageSystem);
                     auto* date = tuning->findChild<TDateEdit*>(QStringLiteral("DBDateEdit1"));
                     QVERIFY(date);
                     date->setDate(QDate(year, 7, 1));
                     tuning->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                 }),
                 qPrintable(m_program->LastFailure()));

        QList<QDate> after;
        QString hint;
        QDate from, to;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
                     auto* button = w->findChild<QToolButton*>(QStringLiteral("sbDate"));
                     QVERIFY(button);
                     QVERIFY(w->findChild<QToolButton*>(QStringLiteral("sbDate1")));
                     hint = button->toolTip();
                     w->findChild<QCheckBox*>(QStringLiteral("CheckBoxAuto"))->setChecked(true);
                     button->click();
                     from = w->findChild<TDateEdit*>(QStringLiteral("DateEdit1"))->date();
                     to = w->findChild<TDateEdit*>(QStringLiteral("DateEdit2"))->date();
                     for (QTableView* grid : w->findChildren<QTableView*>()) {
                         const int column = FindColumnByField(grid, QStringLiteral("NARODG_DATE"));
                         if (column < 0 || !grid->isVisible() || !grid->model())
                             continue;
                         QTRY_COMPARE(grid->model()->rowCount(), expected);
                         for (int r = 0; r < grid->model()->rowCount(); ++r)
                             after << QDate::fromString(grid->model()->index(r, column).data().toString().trimmed(), QStringLiteral("dd.MM.yyyy"));
                     }
                     w->findChild<QPushButton*>(QStringLiteral("SpeedButton8"))->click(); // the filter cancelled again
                 }),
                 qPrintable(m_program->LastFailure()));
        QCOMPARE(hint, QStringLiteral("За останній рік (рік системної дати з настройок)"));
        QCOMPARE(from, QDate(year, 1, 1));
        QCOMPARE(to, QDate(year, 12, 31));
        QCOMPARE(after.size(), expected);
        for (const QDate& d : after)
            QCOMPARE(d.year(), year);
    }
};

VC_TEST_MAIN(TstSettingsPagesE2E)
#include "tst_settingspages_e2e.moc"
