// "Телефонний довідник" from the main menu on the demo database: the posts of an institution
// chosen in the tree with the phones their holders allow equal a SELECT written here; the filters
// take a surname with an apostrophe and a typed "_" or "%" as plain characters; the list printed
// into a spreadsheet and read back.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "core/settings/Settings.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "reports/lists/PhoneDirectory.h"
#include "reports/lists/ui/PhoneReportForm.h"
#include "shell/tests/WindowFit.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace vc;

namespace {

struct Shown {
    QString name, post, phones;
    bool operator<(const Shown& o) const
    {
        return std::tie(name, post, phones) < std::tie(o.name, o.post, o.phones);
    }
    bool operator==(const Shown&) const = default;
};

// the post rows of the grid (header rows are bold and left out), sorted
QVector<Shown> postRows(QTableWidget* grid)
{
    QVector<Shown> r;
    for (int i = 0; i < grid->rowCount(); ++i)
        if (!grid->item(i, 0)->font().bold())
            r.push_back({grid->item(i, 0)->text(), grid->item(i, 1)->text(), grid->item(i, 2)->text()});
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

class TstPhoneDirectoryE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;
    QString m_instName;
    const QString m_surname = QStringLiteral("Об'єдкова");

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap key(QVariantMap p = {}) const
    {
        p.insert(apptest::InstitutionKeyParams(m_inst));
        return p;
    }

    // The rows the directory must show for the institution with the default options: the posts
    // of its subdivisions marked for the directory, held now by a worker who lets a phone be
    // printed; work phones when the worker allows them, else home and mobile.
    QVector<Shown> expected(const QString& extra = {}, const QVariantMap& params = {})
    {
        QVector<Shown> r;
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral("select pd.prizvische ||' '|| pd.imya ||' '|| pd.pobatkovi, s.nazva, pd.printworkphone, "
                           "pd.tel_rab1, pd.tel_mob from reg_shtat s join reg_kadr_rabota w on w.org_dic_oblast_id = "
                           "s.dic_oblast_id and w.org_gruppa = s.gruppa and w.org_territoriy = s.territoriy and "
                           "w.org_nom_ustan = s.nom_ustan and w.reg_shtat_id = s.reg_shtat_id and w.noviy = 'так' "
                           "join reg_kadr_pd pd on pd.dic_oblast_id = w.dic_oblast_id and pd.gruppa = w.gruppa and "
                           "pd.territoriy = w.territoriy and pd.nom_ustan = w.nom_ustan and pd.reg_kadr_pd_id = "
                           "w.reg_kadr_pd_id where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and "
                           "s.nom_ustan = :u and s.printphone = 1 and (pd.printworkphone = 1 or pd.printhomephone = 1) "
                           "and exists (select * from dic_podrazd p where p.dic_oblast_id = s.dic_oblast_id and "
                           "p.gruppa = s.gruppa and p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan and "
                           "p.dic_podrazd_id = s.dic_podrazd_id)") + extra,
            key(params));
        for (const QVariantList& row : rows) {
            const QString phone = row[2].toInt() == 1 ? row[3].toString() : row[4].toString();
            if (!phone.isEmpty())
                r.push_back({row[0].toString(), row[1].toString(), phone});
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    // opens the directory by its menu command and chooses the institution in the tree
    void withDirectory(const std::function<void(lists::TPhoneReportForm*)>& body)
    {
        m_program->ClearMessages();
        const bool ran = m_program->RunMenuCommand(QStringLiteral("actPhoneReport"), [&](QWidget* w) {
            auto* form = qobject_cast<lists::TPhoneReportForm*>(w);
            QVERIFY(form);
            QVERIFY(QTest::qWaitForWindowExposed(form));
            const QStringList faults = test::WindowFitFaults(form);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            QTreeWidget* tree = form->Tree();
            QTreeWidgetItem* node = nullptr;
            const int ids[] = {m_inst.Region, m_inst.Group, m_inst.Territory, m_inst.Institution};
            for (int id : ids) {
                const int count = node ? node->childCount() : tree->topLevelItemCount();
                QTreeWidgetItem* next = nullptr;
                for (int i = 0; i < count && !next; ++i) {
                    QTreeWidgetItem* c = node ? node->child(i) : tree->topLevelItem(i);
                    if (!c->text(0).isEmpty() && c->data(0, Qt::UserRole + 1).toInt() == id)
                        next = c;
                }
                QVERIFY2(next, "the institution's path in the tree");
                node = next;
                tree->expandItem(node);
            }
            tree->setCurrentItem(node);
            body(form);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // the institution with the most current workers on posts of its subdivisions
        QVERIFY(apptest::InstitutionOf(database(), QStringLiteral("select first 1 w.org_dic_oblast_id, w.org_gruppa, w.org_territoriy, w.org_nom_ustan "
                                       "from reg_kadr_rabota w where w.noviy = 'так' and w.reg_shtat_id is not null "
                                       "group by 1, 2, 3, 4 order by count(*) desc"), m_inst));
        // the directory's data: posts marked for it, work phones by worker, one worker allowing
        // only the home phones (a mobile one), one with a "_" in the number, one with an apostrophe
        apptest::Exec(database(), QStringLiteral("update reg_shtat set printphone = iif(mod(reg_shtat_id, 7) = 3, 0, 1) "
                                                 "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                      key());
        apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set printworkphone = 1, printhomephone = 0, tel_rab1 = "
                                                 "'2' || reg_kadr_pd_id, tel_rab2 = null, tel = null, tel_mob = '0' || reg_kadr_pd_id "
                                                 "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                      key());
        const QList<QVariantList> workers = apptest::Rows(
            database(), QStringLiteral("select first 3 w.reg_kadr_pd_id from reg_kadr_rabota w join reg_shtat s on "
                                       "s.dic_oblast_id = w.org_dic_oblast_id and s.gruppa = w.org_gruppa and s.territoriy = "
                                       "w.org_territoriy and s.nom_ustan = w.org_nom_ustan and s.reg_shtat_id = w.reg_shtat_id "
                                       "where w.dic_oblast_id = :r and w.gruppa = :g and w.territoriy = :t and w.nom_ustan = :u "
                                       "and w.noviy = 'так' and s.printphone = 1 and s.dic_podrazd_id is not null "
                                       "order by w.reg_kadr_pd_id"), key());
        QCOMPARE(workers.size(), 3);
        const QString update = QStringLiteral("update reg_kadr_pd set %1 where dic_oblast_id = :r and gruppa = :g and "
                                              "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");
        apptest::Exec(database(), update.arg(QStringLiteral("prizvische = :s, tel_rab1 = '12_45'")),
                      key({{QStringLiteral("w"), workers[0][0]}, {QStringLiteral("s"), m_surname}}));
        apptest::Exec(database(), update.arg(QStringLiteral("tel_rab1 = '12345'")), key({{QStringLiteral("w"), workers[1][0]}}));
        apptest::Exec(database(), update.arg(QStringLiteral("printworkphone = 0, printhomephone = 1")),
                      key({{QStringLiteral("w"), workers[2][0]}}));
        m_instName = apptest::Scalar(database(), QStringLiteral("select nazva from reg_ustan where dic_oblast_id = :r and "
                                                                "gruppa = :g and territoriy = :t and nom_ustan = :u"), key())
                         .toString().trimmed();
    }

    // The institution chosen in the tree: its block first, then its subdivisions' posts as the
    // SELECT gives them; the worker allowing only home phones shows the mobile one.
    void institutionList()
    {
        const QVector<Shown> want = expected();
        QVERIFY(want.size() >= 3);
        withDirectory([&](lists::TPhoneReportForm* form) {
            QTableWidget* grid = form->Grid();
            QVERIFY(grid->rowCount() > 0);
            QCOMPARE(grid->item(0, 0)->text(), m_instName);
            QVERIFY(grid->item(0, 0)->font().bold());
            QCOMPARE(postRows(grid), want);
        });
    }

    // The filters: typed text is a prefix in any case, its "_", "%" and apostrophe plain characters.
    void filters_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("condition");
        QTest::newRow("surname with apostrophe") << "NameEdit" << QStringLiteral("об'єд") << " and pd.prizvische = :x";
        QTest::newRow("phone with underscore") << "PhoneEdit" << "12_" << " and pd.tel_rab1 = '12_45'";
        QTest::newRow("percent matches nothing") << "NameEdit" << "%" << " and 1 = 0";
        QTest::newRow("post prefix") << "PostNameEdit" << "" << "";
        QTest::newRow("institution prefix (the tree)") << "InstitutionNameEdit" << "" << "";
    }
    void filters()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, condition);
        QString typed = text;
        QString cond = condition;
        if (edit == QLatin1String("PostNameEdit")) { // the first two letters of a listed post
            const QVector<Shown> all = expected();
            QVERIFY(!all.isEmpty());
            typed = all.first().post.left(2).toLower();
            cond = QStringLiteral(" and upper(s.nazva collate win1251_ua) starting with upper(cast(:p as varchar(200)) collate win1251_ua)");
        } else if (edit == QLatin1String("InstitutionNameEdit")) { // the tree keeps the institution chosen
            typed = m_instName.left(3).toLower();
        }
        QVariantMap params;
        if (cond.contains(QLatin1String(":x")))
            params.insert(QStringLiteral("x"), m_surname);
        if (cond.contains(QLatin1String(":p")))
            params.insert(QStringLiteral("p"), typed);
        const QVector<Shown> want = expected(cond, params);
        if (text != QLatin1String("%"))
            QVERIFY(!want.isEmpty());
        withDirectory([&](lists::TPhoneReportForm* form) {
            auto* e = apptest::Find<QLineEdit>(form, edit);
            QVERIFY(e);
            e->setFocus();
            for (QChar c : typed) // typed key by key: "авто" lists at every change
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QCOMPARE(postRows(form->Grid()), want);
            QTest::keyClick(form, Qt::Key_F9);
            QVERIFY(e->text().isEmpty());
            QCOMPARE(postRows(form->Grid()), expected());
        });
    }

    // "Документи" → "Друк": the list's visible columns go to the spreadsheet; read back, every post row
    // is there.
    void printReadBack()
    {
        const QVector<Shown> want = expected();
        QString stored;
        withDirectory([&](lists::TPhoneReportForm* form) {
            stored = apptest::StoredByPrinting(
                1, [&] { QVERIFY(apptest::TriggerCommand(form, {QStringLiteral("Документи"), QStringLiteral("Друк")})); });
            QVERIFY(!stored.isEmpty());
        });
        const test::StoredSheet sheet = test::readOds(stored);
        QVector<Shown> printed;
        for (int row = 0; row < sheet.rowCount(); ++row)
            for (const Shown& s : want)
                if (sheet.text(0, row) == s.name && sheet.text(1, row) == s.post && sheet.text(2, row) == s.phones)
                    printed.push_back(s);
        std::sort(printed.begin(), printed.end());
        printed.erase(std::unique(printed.begin(), printed.end()), printed.end());
        QVector<Shown> distinct = want;
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        QCOMPARE(printed, distinct);
    }

    // "Сервіс" → "Налаштування телефонного довідника": unticking "Об`єднувати телефони
    // працівників" and saving stores SeparatePhones in KeyReg.ini and lists the four phones in
    // their own columns, the first work phone as stored.
    void separatePhonesSetting()
    {
        const QVector<Shown> want = expected();
        withDirectory([&](lists::TPhoneReportForm* form) {
            QTableWidget* grid = form->Grid();
            QVERIFY(grid->isColumnHidden(3));
            QVERIFY(apptest::WithNextWindow(
                [&] {
                    QVERIFY(apptest::TriggerCommand(form, {QStringLiteral("Сервіс"),
                                                           QStringLiteral("Налаштування телефонного довідника")}));
                },
                [&](QWidget* w) {
                    QCOMPARE(w->objectName(), QStringLiteral("TPhoneReportSettingsForm"));
                    auto* merge = apptest::Find<QCheckBox>(w, QStringLiteral("cbMergePhones"));
                    QVERIFY(merge && merge->isChecked());
                    merge->setChecked(false);
                    QVERIFY(!apptest::Find<QCheckBox>(w, QStringLiteral("cbPhonesShowType"))->isEnabled());
                    QTest::mouseClick(apptest::Find<QPushButton>(w, QStringLiteral("bOk")), Qt::LeftButton);
                }));
            QVERIFY(lists::TPhoneReportSettings::Restore().SeparatePhones);
            QVERIFY(!grid->isColumnHidden(3) && !grid->isColumnHidden(5));
            // the worker allowing only home phones: no work phones, the mobile one in its column
            int rows = 0;
            for (int i = 0; i < grid->rowCount(); ++i) {
                if (grid->item(i, 0)->font().bold())
                    continue;
                ++rows;
                const QString mobile = grid->item(i, 5)->text();
                const QString work = grid->item(i, 2)->text();
                QVERIFY(work.isEmpty() != mobile.isEmpty());
            }
            QCOMPARE(rows, int(want.size()));
        });
        lists::TPhoneReportSettings{}.Save();
    }
};

VC_TEST_RUNNER(TstPhoneDirectoryE2E, test::RunOnLaptopScreen)
#include "tst_phonedirectory_e2e.moc"
