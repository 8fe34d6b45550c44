// "Звіти за штатним розписом" from the main menu: the summary of the staff schedule by
// subdivisions of a demo institution whose subdivisions stand on three levels, checked against
// sums computed here from the tables; its grid printed by F11 and read back.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "app/tests/FittingWindow.h"
#include "app/tests/support/WindowActions.h"
#include "core/connection/MainConnection.h"
#include "core/data/SqlText.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/rules/Lookups.h"
#include "core/settings/Settings.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanRegister.h"
#include "reports/lists/StaffPostBook.h"
#include "reports/lists/SubdivisionSummary.h"
#include "reports/lists/ui/ZvitShtatPodr.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/startup/Appearance.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace vc;

namespace {

struct Figures {
    double rates = 0, doctors = 0, middle = 0, junior = 0, others = 0, fund = 0;
};

} // namespace

class TstStaffListsE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;
    // the subdivisions rearranged on levels: id → priority code
    QMap<int, QString> m_codes;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap key(QVariantMap params = {}) const
    {
        params.insert(apptest::InstitutionKeyParams(m_inst));
        return params;
    }
    double number(const QString& sql, const QVariantMap& params)
    {
        return apptest::NumberOf(apptest::Scalar(database(), sql, key(params)));
    }

    // The figures of a subdivision with every subdivision below it, summed here by the staff
    // rows of the branch: the vacancies at the salary of the row's category for vacancies, each
    // occupied post of a counted kind of employment at the category of its worker while the
    // attestation holds on the date.
    Figures expected(const QString& code, int id, const QDate& date)
    {
        const QString branch = QStringLiteral(
            " from reg_shtat s join dic_podrazd p on p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa and "
            "p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = s.dic_podrazd_id "
            "where s.stavka > 0 and s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u "
            "and (p.dic_podrazd_id = :id or p.prioritet starting with :below)");
        const QVariantMap at{{QStringLiteral("id"), id}, {QStringLiteral("below"), code + QLatin1Char('.')}};
        auto salary = [](const char* category) {
            return QStringLiteral("case %1 when 2 then coalesce(s.oklad_shtat_2, 0) when 3 then coalesce(s.oklad_shtat_1, 0) "
                                  "when 4 then coalesce(s.oklad_shtat_v, 0) else coalesce(s.oklad_shtat, 0) end")
                .arg(QLatin1String(category));
        };
        Figures f;
        f.rates = number(QStringLiteral("select sum(s.stavka)") + branch, at);
        f.doctors = number(QStringLiteral("select sum(s.stavka)") + branch + QStringLiteral(" and s.dic_med_prac_id in (1, 4)"), at);
        f.middle = number(QStringLiteral("select sum(s.stavka)") + branch + QStringLiteral(" and s.dic_med_prac_id in (2, 5)"), at);
        f.junior = number(QStringLiteral("select sum(s.stavka)") + branch + QStringLiteral(" and s.dic_med_prac_id = 3"), at);
        f.others = number(QStringLiteral("select sum(s.stavka)") + branch + QStringLiteral(" and s.dic_med_prac_id = 6"), at);
        const double vacant = number(
            QStringLiteral("select sum(round(s.stavka_svob * ") + salary("s.dic_kateg_id") + QStringLiteral(", 2))") + branch, at);
        QVariantMap dated = at;
        dated.insert(QStringLiteral("d"), date);
        const double held = number(
            QStringLiteral("select sum(round(r.stavka * case when a.termin_date_to <= :d then coalesce(s.oklad_shtat, 0) else ") +
                salary("r.dic_kateg_id") +
                QStringLiteral(" end, 2))") + branch.section(QStringLiteral(" where "), 0, 0) +
                QStringLiteral(" join reg_kadr_rabota r on r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa "
                               "and r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan "
                               "and r.reg_shtat_id = s.reg_shtat_id and r.stan_zapisi = '1' "
                               "join dic_tip_sumis k on k.dic_tip_sumis_id = r.dic_tip_sumis_id and k.koef <> 0 "
                               "left join reg_kadr_attest a on a.dic_oblast_id = r.attest_dic_oblast_id "
                               "and a.gruppa = r.attest_gruppa and a.territoriy = r.attest_territoriy "
                               "and a.nom_ustan = r.attest_nom_ustan and a.reg_kadr_pd_id = r.attest_reg_kadr_pd_id "
                               "and a.reg_kadr_attest_id = r.reg_kadr_attest_id where s.stavka_zan > 0 and ") +
                branch.section(QStringLiteral(" where "), 1),
            dated);
        f.fund = vacant + held;
        return f;
    }

    static void same(const lists::TSummaryRow& row, const Figures& f)
    {
        const QString at = row.prioritet + QLatin1Char(' ') + row.name;
        QVERIFY2(qFuzzyCompare(1.0 + row.rates.toDouble(), 1.0 + f.rates), qPrintable(at));
        QVERIFY2(qFuzzyCompare(1.0 + row.doctors.toDouble(), 1.0 + f.doctors), qPrintable(at));
        QVERIFY2(qFuzzyCompare(1.0 + row.middle.toDouble(), 1.0 + f.middle), qPrintable(at));
        QVERIFY2(qFuzzyCompare(1.0 + row.junior.toDouble(), 1.0 + f.junior), qPrintable(at));
        QVERIFY2(qFuzzyCompare(1.0 + row.others.toDouble(), 1.0 + f.others), qPrintable(at));
        QVERIFY2(qAbs(row.fund.toDouble() - f.fund) < 0.005,
                 qPrintable(at + QStringLiteral(": %1 / %2").arg(row.fund.toString()).arg(f.fund, 0, 'f', 2)));
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // the institution with the most subdivisions
        QVERIFY(apptest::InstitutionWithMostRows(database(), QStringLiteral("dic_podrazd"), m_inst));
        // the subdivisions on three levels: 001, 001.001, 002, ...; a new 001.001.001 takes the
        // staff rows of 001.001 with an even number
        const QStringList ids = apptest::Scalar(database(), QStringLiteral("select list(dic_podrazd_id, ',') from (select "
                                                                          "dic_podrazd_id from dic_podrazd where dic_oblast_id = :r "
                                                                          "and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                                                          "order by dic_podrazd_id)"),
                                                key())
                                    .toString()
                                    .split(u',');
        QVERIFY2(ids.size() >= 3, qPrintable(ids.join(u',')));
        for (int i = 0; i < ids.size(); ++i) {
            const QString code = i == 0 ? QStringLiteral("001") : i == 1 ? QStringLiteral("001.001")
                                                                         : QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            m_codes.insert(ids[i].toInt(), code);
            apptest::Exec(database(), QStringLiteral("update dic_podrazd set prioritet = :c where dic_oblast_id = :r and "
                                                     "gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                     "dic_podrazd_id = :id"),
                          key({{QStringLiteral("c"), code}, {QStringLiteral("id"), ids[i].toInt()}}));
        }
        const int deepest = apptest::Scalar(database(), QStringLiteral("select max(dic_podrazd_id) + 1 from dic_podrazd where "
                                                                      "dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                                      "and nom_ustan = :u"),
                                            key())
                                .toInt();
        apptest::Exec(database(), QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                 "dic_podrazd_id, prioritet, nazva, payment) values (:r, :g, :t, :u, :id, "
                                                 "'001.001.001', 'Палата Кам''янецької', 1)"),
                      key({{QStringLiteral("id"), deepest}}));
        apptest::Exec(database(), QStringLiteral("update reg_shtat set dic_podrazd_id = :id where dic_oblast_id = :r and "
                                                 "gruppa = :g and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :from "
                                                 "and mod(reg_shtat_id, 2) = 0"),
                      key({{QStringLiteral("id"), deepest}, {QStringLiteral("from"), ids[1].toInt()}}));
        m_codes.insert(deepest, QStringLiteral("001.001.001"));
        TRegisterState::instance().CurrentInstitution = m_inst;
    }

    // Each subdivision counts its own staff rows and those of every level below it; the
    // institution's row is the sum of the top level. The grid shows the institution in bold
    // first, then the subdivisions by their codes; F11 prints it.
    void summaryOnThreeLevels()
    {
        QList<lists::TSummaryRow> rows;
        QDate date;
        QString stored;
        int gridRows = -1;
        QString help;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N83z"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TZvitShtatPodr*>(w);
            QVERIFY(window);
            apptest::ExpectWindowFits(window);
            QCOMPARE(window->Pages()->count(), 1); // the result tabs come with their reports
            date = apptest::Find<TDateEdit>(window, QStringLiteral("DateEdit1"))->date();
            apptest::ClickButton(window, "Button2");
            rows = window->SummaryRows();
            gridRows = window->SummaryGrid()->rowCount();
            QCOMPARE(window->Pages()->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
            QVERIFY(window->SummaryGrid()->item(0, 2)->font().bold());
            QCOMPARE(window->SummaryGrid()->item(1, 1)->text(), QStringLiteral("1"));
            help = window->HelpText();
            stored = apptest::StoredByPrinting(1, [&] { QTest::keyClick(window, Qt::Key_F11); });
            QVERIFY(!stored.isEmpty());
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QVERIFY(help.startsWith(QStringLiteral("    Зведення штатного розпису по підрозділам.\r\n\r\n")));
        QCOMPARE(gridRows, rows.size());
        QCOMPARE(rows.size(), m_codes.size() + 1);
        QVERIFY(rows[0].IsInstitution());
        QCOMPARE(rows[0].number, 0);
        QCOMPARE(rows[0].name, GetInstitutionFullName(m_inst).trimmed());
        Figures top;
        for (int i = 1; i < rows.size(); ++i) {
            const lists::TSummaryRow& r = rows[i];
            QCOMPARE(r.number, i);
            QCOMPARE(r.prioritet, m_codes.value(r.subdivision));
            if (i > 1)
                QVERIFY(rows[i - 1].prioritet < r.prioritet);
            const Figures f = expected(r.prioritet, r.subdivision, date);
            same(r, f);
            if (!r.prioritet.contains(u'.')) {
                top.rates += f.rates;
                top.doctors += f.doctors;
                top.middle += f.middle;
                top.junior += f.junior;
                top.others += f.others;
                top.fund += f.fund;
            }
        }
        // the branches really nest: 001 holds more than 001.001, which holds more than its child
        QVERIFY(rows[1].rates > rows[2].rates && rows[2].rates.units > 0);
        same(rows[0], top);

        const test::StoredSheet s = test::readOds(stored);
        QCOMPARE(s.text(1, 0), QStringLiteral("Підрозділ"));
        QString all;
        for (auto it = s.cells.begin(); it != s.cells.end(); ++it)
            all += it.value().text + u'\n';
        QVERIFY(all.contains(rows[0].name));
        QVERIFY(all.contains(rows[3].name));
        QVERIFY(all.contains(QStringLiteral("1.1.1")));
    }

    // A subdivision chosen in the conditions: it and the subdivisions below it, and the
    // institution's row carries its figures.
    void summaryOfOneBranch()
    {
        const int branchId = m_codes.key(QStringLiteral("001.001"));
        QList<lists::TSummaryRow> rows;
        QDate date;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N83z"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TZvitShtatPodr*>(w);
            QVERIFY(window);
            window->SetSubdivision(branchId);
            QCOMPARE(apptest::Find<QLineEdit>(window, QStringLiteral("DBEdit1"))->text().isEmpty(), false);
            date = apptest::Find<TDateEdit>(window, QStringLiteral("DateEdit1"))->date();
            apptest::ClickButton(window, "Button2");
            rows = window->SummaryRows();
        }));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1].prioritet, QStringLiteral("001.001"));
        QCOMPARE(rows[2].prioritet, QStringLiteral("001.001.001"));
        same(rows[1], expected(rows[1].prioritet, rows[1].subdivision, date));
        QVERIFY(rows[0].rates == rows[1].rates && rows[0].fund == rows[1].fund);
    }

    // Opened before any institution was chosen in this run, both report windows take the one
    // last chosen on this workstation (position.ini); Enter on an option list moves the focus on
    // to the next control instead of doing nothing.
    void lastInstitutionAndEnter()
    {
        {
            IniFile ini(workFilePath(QStringLiteral("position.ini")));
            ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("obl_u"), QString::number(m_inst.Region));
            ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("grp_u"), QString::number(m_inst.Group));
            ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("ter_u"), QString::number(m_inst.Territory));
            ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("nom_u"), QString::number(m_inst.Institution));
        }
        const QString name = GetInstitutionFullName(m_inst).trimmed();
        for (const QString& command : {QStringLiteral("N83z"), QStringLiteral("DOC_OPL1z")}) {
            TRegisterState::instance().CurrentInstitution = TInstitutionKey{};
            QVERIFY(m_program->RunMenuCommand(command, [&](QWidget* w) {
                QVERIFY(QTest::qWaitForWindowExposed(w));
                QCOMPARE(apptest::Find<QLabel>(w, QStringLiteral("InstitutionLabel"))->text(), name);
                QComboBox* list = nullptr;
                for (QComboBox* c : w->findChildren<QComboBox*>())
                    if (c->isVisible() && !list)
                        list = c;
                QVERIFY(list);
                list->setFocus();
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
                QTest::keyClick(list, Qt::Key_Return);
                QVERIFY(QApplication::focusWidget() != list);
                QVERIFY(w->isVisible());
            }));
            QCOMPARE(TRegisterState::instance().CurrentInstitution, m_inst);
        }
    }

    // "Вибрати (Ctrl+F1)" of the subdivision in both report windows opens the subdivision
    // register of the institution; the subdivision chosen there is the report's.
    void subdivisionFromTheRegister()
    {
        TRegisterState::instance().CurrentInstitution = m_inst;
        const int branchId = m_codes.key(QStringLiteral("001.001"));
        const QString branchName =
            apptest::Scalar(database(), QStringLiteral("select nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g "
                                                       "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :id"),
                            key({{QStringLiteral("id"), branchId}}))
                .toString()
                .trimmed();
        for (const QString& command : {QStringLiteral("N83z"), QStringLiteral("DOC_OPL1z")}) {
            QVERIFY(m_program->RunMenuCommand(command, [&](QWidget* w) {
                QVERIFY(QTest::qWaitForWindowExposed(w));
                bool picked = false;
                QTimer::singleShot(0, [&] {
                    auto* list = qobject_cast<TFormDic_Podrazd*>(QApplication::activeModalWidget());
                    QVERIFY(list);
                    QVERIFY(list->d_s().locate(QStringList{QStringLiteral("DIC_PODRAZD_ID")}, QVariantList{branchId}));
                    picked = list->SelectRecord();
                });
                auto* pick = apptest::Find<QToolButton>(w, QStringLiteral("SpeedButton6"));
                QVERIFY(pick && pick->isVisible());
                pick->click();
                QVERIFY(picked);
                if (auto* combo = apptest::Find<QComboBox>(w, QStringLiteral("SubdivisionCombo")))
                    QCOMPARE(combo->currentData().toInt(), branchId);
                else
                    QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit1"))->text(), branchName);
            }));
        }
    }

    // "Вибрати (Ctrl+F1)" of the institution in both report windows opens the institution
    // register standing on the report's institution; the institution chosen there becomes the
    // report's, shown by its full name, and the subdivision chosen before is dropped.
    void institutionFromTheRegister()
    {
        const QVariantList other = apptest::Rows(database(), QStringLiteral(
            "select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva from reg_ustan "
            "where not (dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u) "
            "order by dic_oblast_id, gruppa, territoriy, nom_ustan"), key()).value(0);
        QCOMPARE(other.size(), 5);
        const TInstitutionKey chosen{other[0].toInt(), other[1].toInt(), other[2].toInt(), other[3].toInt()};
        const QString chosenName = other[4].toString().trimmed();
        const int branchId = m_codes.key(QStringLiteral("001.001"));
        for (const QString& command : {QStringLiteral("N83z"), QStringLiteral("DOC_OPL1z")}) {
            TRegisterState::instance().CurrentInstitution = m_inst;
            QVERIFY(m_program->RunMenuCommand(command, [&](QWidget* w) {
                QVERIFY(QTest::qWaitForWindowExposed(w));
                auto* combo = apptest::Find<QComboBox>(w, QStringLiteral("SubdivisionCombo"));
                // a subdivision chosen first
                if (combo)
                    combo->setCurrentIndex(combo->findData(branchId));
                else if (auto* staffReports = qobject_cast<lists::TZvitShtatPodr*>(w))
                    staffReports->SetSubdivision(branchId);
                if (combo)
                    QCOMPARE(combo->currentData().toInt(), branchId);
                else
                    QVERIFY(!apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit1"))->text().isEmpty());
                TInstitutionKey shownAt{-1, -1, -1, -1};
                bool picked = false;
                QTimer poll;
                poll.setInterval(20);
                connect(&poll, &QTimer::timeout, [&] {
                    auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(QApplication::activeModalWidget());
                    if (!reg || !reg->isVisible() || picked)
                        return;
                    picked = true;
                    shownAt = ustan::RowKey(reg->pFIBDataSetReg_Ustan());
                    if (reg->pFIBDataSetReg_Ustan().locate(
                            QStringList{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                                        QStringLiteral("NOM_USTAN")},
                            QVariantList{chosen.Region, chosen.Group, chosen.Territory, chosen.Institution}))
                        reg->Select();
                    if (reg->isVisible())
                        reg->reject();
                });
                poll.start();
                auto* pick = apptest::Find<QToolButton>(w, QStringLiteral("SpeedButton5"));
                QVERIFY(pick && pick->isVisible());
                pick->click();
                poll.stop();
                QVERIFY(picked);
                QCOMPARE(shownAt, m_inst);
                if (combo) {
                    QCOMPARE(apptest::Find<QLabel>(w, QStringLiteral("InstitutionLabel"))->text(), chosenName);
                    QCOMPARE(combo->currentIndex(), 0);
                    QCOMPARE(combo->currentData().toInt(), -1);
                } else {
                    QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit5"))->text().trimmed(), chosenName);
                    QCOMPARE(apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit1"))->text(), QString());
                }
            }));
            QCOMPARE(TRegisterState::instance().CurrentInstitution, chosen);
        }
        TRegisterState::instance().CurrentInstitution = m_inst;
    }

    // The staff-post book with the workers and their salaries, printed into its template in
    // both formats and read back: the template's headings, the institution's name, the grand
    // total of the rates, a worker whose name has an apostrophe.
    void postBookPrintedInBothFormats_data()
    {
        QTest::addColumn<int>("suite");
        QTest::newRow("ODS") << 1;
        QTest::newRow("XLSX") << 2;
    }
    void postBookPrintedInBothFormats()
    {
        QFETCH(int, suite);
        // a worker on an occupied main post of the institution gets an apostrophe in the name
        const int worker = apptest::Scalar(database(), QStringLiteral("select first 1 r.reg_kadr_pd_id from reg_kadr_rabota r "
                                                                     "where r.org_dic_oblast_id = :r and r.org_gruppa = :g and "
                                                                     "r.org_territoriy = :t and r.org_nom_ustan = :u and "
                                                                     "r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t "
                                                                     "and r.nom_ustan = :u and r.stan_zapisi = '1' and "
                                                                     "r.dic_tip_sumis_id = 0 and r.reg_kadr_pd_id_v is null "
                                                                     "order by r.reg_kadr_pd_id"),
                                               key())
                               .toInt();
        QVERIFY(worker > 0);
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set prizvische = 'Кам''янська', imya = 'Мар''яна', "
                                                 "pobatkovi = 'Олексіївна' where dic_oblast_id = :r and gruppa = :g and "
                                                 "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                      key({{QStringLiteral("w"), worker}}));
        const QString name = QStringLiteral("Кам'янська Мар'яна Олексіївна");
        QList<lists::TPostBookRow> rows;
        QString stored;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N83z"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TZvitShtatPodr*>(w);
            QVERIFY(window);
            apptest::Find<QCheckBox>(window, QStringLiteral("CheckBox3"))->setChecked(true);
            apptest::Find<QCheckBox>(window, QStringLiteral("CheckBox7"))->setChecked(true);
            apptest::Find<QCheckBox>(window, QStringLiteral("cbStage"))->setChecked(false);
            apptest::ClickButton(window, "Button3");
            rows = window->PostBookRows();
            QCOMPARE(window->PostBookGrid()->rowCount(), rows.size());
            QCOMPARE(window->Pages()->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
            stored = apptest::StoredByPrinting(
                suite == 1 ? 1 : 0, [&] { apptest::ClickButton(window, "SpeedButton4"); });
            QVERIFY(!stored.isEmpty());
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QVERIFY(rows.size() > m_codes.size());
        QCOMPARE(rows[0].kind, lists::TPostBookRow::Institution);
        // the grand totals are the staff schedule's
        const double all = number(QStringLiteral("select sum(s.stavka) from reg_shtat s join dic_tip_prac p on "
                                                 "p.dic_tip_prac_id = s.dic_tip_prac_id where s.stavka > 0 and "
                                                 "s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u"),
                                  {});
        QVERIFY(qFuzzyCompare(1.0 + rows[0].all.toDouble(), 1.0 + all));
        // a heading counts the subdivisions below it
        for (const lists::TPostBookRow& r : rows)
            if (r.kind == lists::TPostBookRow::Heading && r.prioritet == QStringLiteral("001")) {
                const Figures f = expected(r.prioritet, m_codes.key(r.prioritet), QDate::currentDate());
                QVERIFY(qFuzzyCompare(1.0 + r.all.toDouble(), 1.0 + f.rates));
            }
        bool found = false;
        for (const lists::TPostBookRow& r : rows)
            found = found || r.name.startsWith(name);
        QVERIFY(found);

        const test::StoredSheet s = suite == 1 ? test::readOds(stored) : test::readXlsx(stored);
        QCOMPARE(s.text(1, 0), rows[0].post.mid(7));
        QString all_;
        for (auto it = s.cells.begin(); it != s.cells.end(); ++it)
            all_ += it.value().text + u'\n';
        QVERIFY(all_.contains(QStringLiteral("ШТАТНО-ПОСАДОВА КНИГА")));
        QVERIFY(all_.contains(QStringLiteral("П.І.Б.")));
        QVERIFY(all_.contains(name));
        // row 8: the institution with the total of the rates, bold
        QVERIFY(s.text(1, 7).startsWith(QStringLiteral("  ЛПЗ: ")));
        QVERIFY(s.at(1, 7).bold);
        QCOMPARE(s.at(2, 7).number, rows[0].all.toDouble());
    }

    // A print the office cannot make (no templates: an empty "Dot" in the work folder, which is
    // searched first) is told once, in Ukrainian, and the window stays with its result.
    void failedPrintTold_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("print");
        QTest::newRow("staff-post book") << "N83z" << "Button3" << "SpeedButton4";
        QTest::newRow("staff schedule") << "N83z" << "Button4" << "SpeedButton8";
        QTest::newRow("tariff list") << "DOC_OPL1z" << "Button2" << "SpeedButton4";
        QTest::newRow("staffing list") << "N101z" << "bOk" << "BitBtn15";
    }
    void failedPrintTold()
    {
        QFETCH(QString, command);
        QFETCH(QString, build);
        QFETCH(QString, print);
        TRegisterState::instance().CurrentInstitution = m_inst;
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
        const QString dot = workFilePath(QStringLiteral("Dot"));
        QVERIFY(QDir().mkpath(dot));
        struct Away {
            QString path;
            ~Away() { QDir(path).removeRecursively(); }
        } away{dot};
        int rows = -1;
        QString page;
        QStringList errors;
        QVERIFY(m_program->RunMenuCommand(command, [&](QWidget* w) {
            apptest::ClickButton(w, build.toLatin1().constData());
            auto* pages = apptest::Find<QTabWidget>(w, QStringLiteral("PageControl1"));
            page = pages->currentWidget()->objectName();
            QVERIFY2(page != QStringLiteral("TabSheet1"), qPrintable(m_program->Errors().join(u'\n')));
            m_program->ClearMessages();
            const QString last = output::lastStoredDocument();
            apptest::ClickButton(w, print.toLatin1().constData());
            QCOMPARE(output::lastStoredDocument(), last);
            errors = m_program->Errors();
            QCOMPARE(pages->currentWidget()->objectName(), page);
            rows = pages->currentWidget()->findChild<QTableWidget*>()->rowCount();
        }));
        QVERIFY(rows > 0);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(QStringLiteral("Помилка під час експорту звіту")), qPrintable(errors[0]));
    }

    // Every institution of the database: a block each, its row first and numbered 0, equal to
    // the sum of its top-level subdivisions.
    void summaryOfAllInstitutions()
    {
        const QList<lists::TSummaryRow> rows =
            lists::BuildSubdivisionSummary(database(), {.date = QDate::currentDate()});
        const int institutions = apptest::Scalar(database(), QStringLiteral("select count(*) from (select distinct "
                                                                            "dic_oblast_id, gruppa, territoriy, nom_ustan "
                                                                            "from dic_podrazd)"))
                                     .toInt();
        QVERIFY(institutions >= 2);
        int blocks = 0;
        for (int i = 0; i < rows.size(); ++i) {
            if (!rows[i].IsInstitution())
                continue;
            ++blocks;
            QCOMPARE(rows[i].number, 0);
            db::Decimal rates(0, 2), fund(0, 2);
            for (int j = i + 1; j < rows.size() && !rows[j].IsInstitution(); ++j)
                if (!rows[j].prioritet.contains(u'.')) {
                    rates = db::Decimal(rates.units + rows[j].rates.rescaled(2).units, 2);
                    fund = db::Decimal(fund.units + rows[j].fund.rescaled(2).units, 2);
                }
            QVERIFY(rates == rows[i].rates);
            QVERIFY(fund == rows[i].fund);
        }
        QCOMPARE(blocks, institutions);
    }

    // The financing chosen in the conditions filters the staff rows by the word they hold, in
    // either interface language: the institution's rates of "бюджет" and of "госпрозрахунок" add
    // up to its rates with no financing chosen.
    void financingInEitherLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Ukrainian") << QStringLiteral("uk");
        QTest::newRow("Russian") << QStringLiteral("ru");
    }
    void financingInEitherLanguage()
    {
        QFETCH(QString, language);
        const QString odd = QStringLiteral("update reg_shtat set shtat_bud_hoz = :f where dic_oblast_id = :r and gruppa = :g "
                                           "and territoriy = :t and nom_ustan = :u and mod(reg_shtat_id, 3) = 0");
        apptest::Exec(database(), odd, key({{QStringLiteral("f"), QStringLiteral("госпрозрахунок")}}));
        const auto restore = qScopeGuard([&] {
            InstallInterfaceLanguage(QStringLiteral("uk"));
            apptest::Exec(database(), odd, key({{QStringLiteral("f"), QStringLiteral("бюджет")}}));
        });
        QVERIFY(InstallInterfaceLanguage(language));
        QList<db::Decimal> rates;
        QStringList shown;
        for (int chosen : {0, 1, 2})
            QVERIFY(m_program->RunMenuCommand(QStringLiteral("N83z"), [&](QWidget* w) {
                auto* window = qobject_cast<lists::TZvitShtatPodr*>(w);
                QVERIFY(window);
                auto* financing = apptest::Find<QComboBox>(window, QStringLiteral("RxDBComboBox4"));
                financing->setCurrentIndex(chosen);
                shown << financing->currentText();
                apptest::ClickButton(window, "Button2");
                const QList<lists::TSummaryRow> rows = window->SummaryRows();
                QVERIFY(!rows.isEmpty() && rows[0].IsInstitution());
                rates << rows[0].rates.rescaled(2);
            }));
        QCOMPARE(rates.size(), 3);
        QVERIFY2(rates[1].units > 0 && rates[2].units > 0, qPrintable(shown.join(u',')));
        QCOMPARE(rates[1].units + rates[2].units, rates[0].units);
        if (language == QLatin1String("ru"))
            QVERIFY2(shown[2] != QStringLiteral("госпрозрахунок"), qPrintable(shown[2])); // the interface is Russian
    }
};

VC_TEST_RUNNER(TstStaffListsE2E, test::RunOnLaptopScreen)
#include "tst_stafflists_e2e.moc"
