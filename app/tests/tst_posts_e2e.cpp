// A worker's posts through the program's own start-up: the posts window opened from the personnel
// register of the main menu and through the personnel windows' table, a hire onto a staff row picked in the staff-row list, a transfer, a
// temporary dismissal, a substitute hired in place of the absent worker, a reinstatement refused
// while the substitute works and done once the substitute's post is left, and a dismissal from
// work, and a hire beyond a staff row's free rate refused; each step checked row by row in the database.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/PersonnelRegister.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "orders/ui/OrderEditors.h"
#include "personnel/attachments/Attachments.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/ui/DekretWindow.h"
#include "personnel/posts/ui/PostEditor.h"
#include "personnel/posts/ui/PostsForm.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/WaitForm.h"
#include "shell/framework/TableListForm.h"
#include "staff/register/StaffListQuery.h"
#include "staff/ui/FormReg_Shtat.h"
#include "staff/ui/FormZvitRabota.h"
#include "vacations/schedules/ui/WorkTypeWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using namespace vc;

namespace {

QList<QVariantList> rows(const QString& sql, const QVariantMap& params = {}) {
    return apptest::Rows(*mainConnection(), sql, params);
}
QVariant one(const QString& sql, const QVariantMap& params = {}) {
    const auto r = rows(sql, params);
    return r.isEmpty() ? QVariant() : r.first().value(0);
}

const QString kOfWorker = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");

int status(const TWorkerKey& w) { return one("select dic_stan_zapisi_id from reg_kadr_pd where" + kOfWorker, apptest::WorkerKeyParams(w)).toInt(); }

// state, staff row, rate in hundredths, type, accede, leave date of each post of the worker
QStringList posts(const TWorkerKey& w) {
    QStringList out;
    for (const auto& r : rows("select reg_kadr_rabota_id, stan_zapisi, reg_shtat_id, cast(stavka * 100 as integer), dic_tip_sumis_id, "
                              "priyiom_date_on, priyiom_date_off, za_osn, reg_kadr_pd_id_v from reg_kadr_rabota where" + kOfWorker +
                                  " order by reg_kadr_rabota_id",
                              apptest::WorkerKeyParams(w)))
        out << QStringLiteral("%1:%2 staff %3 rate %4 type %5 %6..%7 %8 %9")
                   .arg(r[0].toInt()).arg(r[1].toString().trimmed()).arg(r[2].toInt()).arg(r[3].toInt()).arg(r[4].toInt())
                   .arg(r[5].toDate().toString("dd.MM.yyyy"), r[6].toDate().toString("dd.MM.yyyy"), r[7].toString().trimmed(),
                        r[8].toString());
    return out;
}

int busy(const TInstitutionKey& i, int staff) {
    return one("select cast(stavka_zan * 100 as integer) from reg_shtat where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
               "and nom_ustan = :u and reg_shtat_id = :s",
               {{"r", i.Region}, {"g", i.Group}, {"t", i.Territory}, {"u", i.Institution}, {"s", staff}})
        .toInt();
}

// Picks the staff row in the staff-row list the program shows: the staff-schedule register, over
// every row of the institution, or the plain list.
void pickStaffRow(QWidget* picker, int staffId) {
    if (auto* reg = qobject_cast<staff::TFormReg_Shtat*>(picker)) {
        QVERIFY2(reg->ChooseRow(staffId), "staff row not listed");
        return;
    }
    auto* grid = apptest::Find<QTableView>(picker, "StaffGrid");
    QVERIFY(grid);
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data().toString().trimmed() == QString::number(staffId)) {
            grid->setCurrentIndex(grid->model()->index(r, 0));
            QTest::mouseClick(apptest::Find<QPushButton>(picker, "bOk"), Qt::LeftButton);
            return;
        }
    QStringList listed;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        listed << grid->model()->index(r, 0).data().toString();
    QFAIL(qPrintable("staff row not listed: " + listed.join(',')));
}

// The same from the list of every row of the institution ("Список"), as a user reaches a row
// of another subdivision; `everyRow` shows the rows without a free rate too.
void pickStaffRowFromList(QWidget* picker, int staffId, bool everyRow = false) {
    if (auto* reg = qobject_cast<staff::TFormReg_Shtat*>(picker)) {
        QAction* list = reg->Action(QStringLiteral("SpisZ"));
        QVERIFY(list && list->isEnabled());
        list->trigger();
        if (everyRow) {
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(int(staff::TStaffRowKind::Active));
            reg->RegShtatFilter();
        }
    }
    pickStaffRow(picker, staffId);
}

// "Вибрати" of the post editor: `pick` answers the staff-row list it opens.
void chooseStaffRow(QWidget* editor, const std::function<void(QWidget* picker)>& pick) {
    QVERIFY(apptest::WithNextWindow([&] { QTest::mouseClick(apptest::Find<QPushButton>(editor, "StaffButton"), Qt::LeftButton); },
                                    pick));
}

// The window fits the screen the program runs on (1366x768 for the tests).
void fits(QWidget* window) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const QStringList faults = test::WindowFitFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(window->objectName() + ": " + faults.join('\n')));
}

void setDate(QWidget* w, const char* name, const QDate& d) {
    auto* e = apptest::Find<TDateEdit>(w, QString::fromLatin1(name));
    QVERIFY2(e, name);
    e->setDate(d);
}
void ok(QWidget* w) { QTest::mouseClick(apptest::Find<QPushButton>(w, "bOk"), Qt::LeftButton); }
// The rotation dialog filled as a user fills it: the other post's staff row picked through its
// button, the other worker chosen by name, the day the posts are left and the day after.
void fillRotation(QWidget* dialog, int staffRow, const QString& fio, const QDate& left) {
    QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QPushButton>(dialog, "BitBtn_All1")->click(); },
                                    [&](QWidget* picker) { pickStaffRow(picker, staffRow); }));
    auto* worker = apptest::Find<QComboBox>(dialog, "SecondWorker");
    const int index = worker->findText(fio);
    QVERIFY2(index >= 0, qPrintable(fio));
    worker->setCurrentIndex(index);
    setDate(dialog, "DiscardDateEditSrc", left);
    setDate(dialog, "PRIYIOM_DATE_ON", left.addDays(1));
}
QVariantMap postParams(const TWorkerKey& w, int post) {
    QVariantMap p = apptest::WorkerKeyParams(w);
    p.insert("p", post);
    return p;
}
// Picks the order kind in the order-kind picker a "Вид наказу" button opens.
void pickKind(QWidget* editor, const char* button, int group, int type, int kind) {
    bool chose = false;
    QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QToolButton>(editor, QString::fromLatin1(button))->click(); },
                                    [&](QWidget* w) {
                                        auto* kinds = qobject_cast<orders::TDicOrderItemsForm*>(w);
                                        QVERIFY(kinds);
                                        kinds->Locate(group, type, kind);
                                        chose = kinds->Choose();
                                    }));
    QVERIFY(chose);
}
void select(QComboBox* c, const QVariant& data) {
    QVERIFY(c);
    const int i = c->findData(data);
    QVERIFY2(i >= 0, qPrintable(data.toString()));
    c->setCurrentIndex(i);
}

// The hiring typed in the post editor: the post from `on`, by the order `number` of `ordered`.
void typeHiring(QWidget* editor, const QDate& on, const char* number, const QDate& ordered) {
    setDate(editor, "PRIYIOM_DATE_ON", on);
    apptest::Find<QLineEdit>(editor, "NAKAZ_NOM")->setText(QString::fromUtf8(number));
    setDate(editor, "NAKAZ_DATA", ordered);
}

// The new post typed in the post editor as a user types it: the staff row `staffId` chosen
// through "Вибрати", the kind of employment `kind` and the rate `rate`.
void typePost(QWidget* editor, int staffId, int kind, const char* rate) {
    chooseStaffRow(editor, [staffId](QWidget* picker) { pickStaffRow(picker, staffId); });
    select(apptest::Find<QComboBox>(editor, "DIC_TIP_SUMIS_ID"), kind);
    apptest::Find<QComboBox>(editor, "STAVKA")->setEditText(QString::fromLatin1(rate));
}

} // namespace

class TstPostsE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;
    TWorkerKey W, X;
    int mainPost = 0, mainStaff = 0, S = 0, S2 = 0;
    QDate base;

    // Runs `whileOpen` on the posts window of a worker opened the way the other windows open it.
    void withPosts(const TWorkerKey& w, const std::function<void(personnel::TPostsForm*)>& whileOpen) {
        const bool opened = apptest::WithNextWindow([&] { personnel::openPosts(w, &m_program->MainForm()); },
                                                    [&](QWidget* window) {
                                                        auto* form = qobject_cast<personnel::TPostsForm*>(window);
                                                        QVERIFY(form);
                                                        whileOpen(form);
                                                    });
        QVERIFY(opened);
    }
    // The same through the personnel register of the main menu and its "Посади".
    void withPostsFromRegister(const TWorkerKey& w, const std::function<void(personnel::TPostsForm*)>& whileOpen) {
        apptest::WithPostsFromRegister(*m_program, w, whileOpen);
    }
    void run(QAction* action, const std::function<void(QWidget*)>& whileOpen) {
        QVERIFY(action && action->isEnabled());
        QVERIFY(apptest::WithNextWindow([action] { action->trigger(); }, whileOpen));
    }
    // Two more workers of W's institution (neither W nor X), each on one full main post, on
    // different staff rows: the first by the worker's number (from the end when `fromTheEnd`) and
    // the next one of another staff row, each as reg_kadr_pd_id, reg_kadr_rabota_id, reg_shtat_id,
    // priyiom_date_on, nazva_podr and nazva_pos_shtat; fewer than two when the demo has no such pair.
    QList<QVariantList> twoOnFullPostsOfOtherRows(bool fromTheEnd) const {
        const auto ws = rows(QStringLiteral(
            "select k.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.reg_shtat_id, r.priyiom_date_on, r.nazva_podr, r.nazva_pos_shtat "
            "from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
            "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id) where "
            "k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u and k.dic_stan_zapisi_id = 0 and "
            "r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0 and r.stavka = 1 and k.reg_kadr_pd_id not in (:w, :x) and "
            "(select count(*) from reg_kadr_rabota x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and "
            "x.stan_zapisi <> '2') = 1 order by k.reg_kadr_pd_id") + (fromTheEnd ? QStringLiteral(" desc") : QString()),
                             {{"r", W.Institution.Region}, {"g", W.Institution.Group}, {"t", W.Institution.Territory}, {"u", W.Institution.Institution},
                              {"w", W.Worker}, {"x", X.Worker}});
        for (int i = 1; i < ws.size(); ++i)
            if (ws[i][2] != ws[0][2])
                return {ws[0], ws[i]};
        return {};
    }
    // The dialog's order button, offered as "Створити", opens the order register; left there
    // without a choice, it offers "Створити" still (nothing taken).
    static void orderButtonOpensTheRegister(QWidget* dialog) {
        auto* orderButton = apptest::Find<QPushButton>(dialog, "OrderButton");
        QVERIFY(orderButton && orderButton->isVisible() && orderButton->isEnabled());
        QCOMPARE(orderButton->text(), QString("Створити"));
        QVERIFY(apptest::WithNextWindow([orderButton] { orderButton->click(); }, [](QWidget* orders) {
            QCOMPARE(orders->objectName(), QString("OrderForm"));
        }));
        QCOMPARE(orderButton->text(), QString("Створити"));
    }
    // The boxes of the intern's distribution are picked, never typed: a click in either lands on
    // their "Вибрати".
    static void internBoxesLeadToTheirButton(QWidget* editor) {
        activate(editor);
        auto* pick = apptest::Find<QPushButton>(editor, "InternPostButton");
        QVERIFY(pick->isEnabled());
        for (const char* box : {"INTERN_NAZVA_PODR", "INTERN_NAZVA_POS_SHTAT"}) {
            apptest::Find<QComboBox>(editor, "DIC_TIP_SUMIS_ID")->setFocus(Qt::OtherFocusReason);
            QTest::mouseClick(apptest::Find<QLineEdit>(editor, box), Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pick));
        }
    }
    // The post editor of a new post of the worker (the posts window's "Новий", the window reached
    // from the personnel register) while `inEditor` runs.
    void withNewPost(const TWorkerKey& w, const std::function<void(QWidget* editor)>& inEditor) {
        withPostsFromRegister(w, [&](personnel::TPostsForm* form) { run(form->Action("SpeedButton145Z"), inEditor); });
    }
    // The editor made the active window, as the user's click makes it.
    static void activate(QWidget* editor) {
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
    }
    // "Скасувати" of the editor: the editor closed.
    static void cancel(QWidget* editor) {
        QTest::mouseClick(apptest::Find<QPushButton>(editor, "bCancel"), Qt::LeftButton);
        QVERIFY(!editor->isVisible());
    }

private slots:
    void initTestCase() {
        m_home = std::make_unique<apptest::TDemoHome>();
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join('\n')));
        // A working worker on one full main post, and another of the same institution and staff type.
        const auto ws = rows(
            "select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.reg_shtat_id, "
            "k.dic_med_prac_id2 from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa "
            "and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id) where "
            "k.dic_stan_zapisi_id = 0 and r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0 and r.stavka = 1 and r.noviy = 'так' and "
            "(select count(*) from reg_kadr_rabota x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and x.stan_zapisi <> '2') = 1 "
            "order by k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id");
        QVERIFY2(ws.size() >= 2, "the demo has two workers on one full main post each");
        // W and X of one institution and type of medical personnel (the staff-row list offers the rows
        // of the worker's type), with two other rows of that type that have a quarter rate free to take for good.
        for (int a = 0; a < ws.size() && S2 == 0; ++a) {
            const TWorkerKey w = apptest::WorkerKeyOf(ws[a]);
            const QVariant medType = ws[a][7];
            TWorkerKey x;
            for (int b = 0; b < ws.size() && x.Worker == 0; ++b)
                if (b != a && apptest::WorkerKeyOf(ws[b]).Institution == w.Institution && ws[b][7] == medType)
                    x = apptest::WorkerKeyOf(ws[b]);
            if (x.Worker == 0)
                continue;
            const auto free = rows("select reg_shtat_id from reg_shtat where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                   "nom_ustan = :u and stavka_svob - coalesce(stavka_zan_dek, 0) >= 0.25 and reg_shtat_id <> :s and dic_med_prac_id = :mt "
                                   "order by reg_shtat_id",
                                   {{"r", w.Institution.Region}, {"g", w.Institution.Group}, {"t", w.Institution.Territory},
                                    {"u", w.Institution.Institution}, {"s", ws[a][6]}, {"mt", medType}});
            if (free.size() < 2)
                continue;
            W = w;
            X = x;
            mainPost = ws[a][5].toInt();
            mainStaff = ws[a][6].toInt();
            S = free[0][0].toInt();
            S2 = free[1][0].toInt();
        }
        QVERIFY2(S2 > 0, "the demo has two workers of one type and two staff rows of that type with a free quarter rate");
        const QDate last = one("select max(priyiom_date_on) from reg_kadr_rabota where dic_oblast_id = :r and gruppa = :g and "
                               "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id in (:w, :x)",
                               {{"r", W.Institution.Region}, {"g", W.Institution.Group}, {"t", W.Institution.Territory},
                                {"u", W.Institution.Institution}, {"w", W.Worker}, {"x", X.Worker}})
                               .toDate();
        base = last.addDays(10);
    }
    void cleanupTestCase() {
        m_program.reset();
        m_home.reset();
    }

    void hireOntoAPickedStaffRow() {
        const int busyBefore = busy(W.Institution, S);
        const QStringList before = posts(W);
        withPostsFromRegister(W, [&](personnel::TPostsForm* form) {
            fits(form);
            QCOMPARE(form->Totals().value(0), QString("1"));
            run(form->Action("SpeedButton145Z"), [&](QWidget* editor) {
                QVERIFY(qobject_cast<personnel::TFormPost*>(editor));
                fits(editor);
                chooseStaffRow(editor, [&](QWidget* picker) {
                    fits(picker);
                    pickStaffRow(picker, S);
                });
                select(apptest::Find<QComboBox>(editor, "DIC_TIP_SUMIS_ID"), 2);
                apptest::Find<QComboBox>(editor, "STAVKA")->setEditText("0.25");
                typeHiring(editor, base, "1-к", base);
                ok(editor);
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
            QVERIFY(form->Modified);
            QCOMPARE(form->Posts().recordCount(), 2);
            // the new post's hiring entry in the work-record book shows in its editor
            QVERIFY(form->LocatePost(posts(W).size()));
            run(form->Action("EditZ"), [&](QWidget* editor) {
                QVERIFY(!apptest::Find<QLineEdit>(editor, "AccedeWorkBookNote")->text().isEmpty());
                QVERIFY(apptest::Find<QLineEdit>(editor, "DiscardWorkBookNote")->text().isEmpty());
            });
            QCOMPARE(form->Totals().value(0), QString("1.25"));
        });
        const QStringList after = posts(W);
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.last(), QStringLiteral("%1:1 staff %2 rate 25 type 2 %3.. ні ").arg(after.size()).arg(S).arg(base.toString("dd.MM.yyyy")));
        QCOMPARE(busy(W.Institution, S), busyBefore + 25);
    }

    // The post editor's "Вид наказу" of the hiring: the kind picked among the kinds of posts and
    // transfers is stored in the post's kind columns and shown again; a kind another workstation
    // stored meanwhile is not overwritten (the editor stays open with the user's choice). The
    // post's "Прикріплені файли" keep a file for this post.
    void hiringOrderKindStored() {
        const int p = posts(W).size();
        const QString kindColumns = "select dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id from reg_kadr_rabota where" + kOfWorker +
                                    " and reg_kadr_rabota_id = :p";
        const QString transferKind = one("select nazva from dic_tip_dogov where dic_gr_nakaz_id = 1 and dic_gr_pitan_id = 2 and "
                                         "dic_tip_dogov_id = 1").toString().trimmed();
        QVERIFY(!transferKind.isEmpty());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Наказ Мар'яни.pdf"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n%%EOF\n");
        }
        withPostsFromRegister(W, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(p));
            run(form->Action("EditZ"), [&](QWidget* editor) {
                fits(editor);
                auto* kind = apptest::Find<QLineEdit>(editor, "AccedeOrderKind");
                QVERIFY(kind->isReadOnly());
                QVERIFY(!apptest::Find<QLineEdit>(editor, "DiscardOrderKind")->isEnabled());
                pickKind(editor, "AccedeOrderKindButton", 1, 2, 1);
                QVERIFY2(kind->text().contains(transferKind), qPrintable(kind->text()));
                // the files attached to this post
                auto* files = apptest::Find<QPushButton>(editor, "FilesButton");
                QCOMPARE(files->text(), QString("Прикріплені файли"));
                QVERIFY(apptest::WithNextWindow([files] { files->click(); }, [&](QWidget* w) {
                    auto* images = qobject_cast<personnel::TImagesForm*>(w);
                    QVERIFY(images);
                    QCOMPARE(images->Worker(), W);
                    QCOMPARE(images->rowCount(), 0);
                    QVERIFY(images->AddFiles({file}));
                    QCOMPARE(images->rowCount(), 1);
                }));
                ok(editor);
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
            // shown again from the row
            run(form->Action("EditZ"), [&](QWidget* editor) {
                QVERIFY(apptest::Find<QLineEdit>(editor, "AccedeOrderKind")->text().contains(transferKind));
                // another workstation stores another kind of the hiring meanwhile
                pickKind(editor, "AccedeOrderKindButton", 1, 1, 2);
                {
                    db::Database other(mainConnection()->params());
                    other.attach();
                    QVariantMap row = personnel::ReadPostRow(other, {W, p});
                    const QVariantMap original = row;
                    row.insert("DIC_GR_PITAN_ID", 1);
                    row.insert("DIC_TIP_DOGOV_ID", 3);
                    QVERIFY(personnel::StorePostRow(other, row, personnel::TFPostAction::paEdit, false,
                                                    TLevelValidation::lvNormal, original).stored);
                }
                m_program->ClearMessages();
                ok(editor);
                QVERIFY(editor->isVisible());
                QVERIFY2((m_program->Errors().join('\n').contains(QStringLiteral("іншим користувачем")) || m_program->Errors().join('\n').contains(QStringLiteral("інший користувач"))),
                         qPrintable(m_program->Errors().join('\n')));
                qobject_cast<QDialog*>(editor)->reject();
            });
        });
        const auto stored = rows(kindColumns, postParams(W, p));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(QStringList({stored[0][0].toString(), stored[0][1].toString(), stored[0][2].toString()}), QStringList({"1", "1", "3"}));
        // the file is kept for the post in the attachments database beside the main one
        db::ConnectParams ip = mainConnection()->params();
        ip.databaseName = personnel::ImagesDatabaseName(ip.databaseName);
        db::Database images(ip);
        images.attach();
        const auto files = apptest::Rows(images, "select imagename, imagetype, data_id, octet_length(fullimage) from reg_images where "
                                                 "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                 "reg_kadr_pd_id = :w and linktablename = 'REG_KADR_RABOTA'",
                                         apptest::WorkerKeyParams(W));
        QCOMPARE(files.size(), 1);
        QCOMPARE(files[0][0].toString(), QStringLiteral("Наказ Мар'яни.pdf"));
        QCOMPARE(files[0][1].toInt(), 1);
        QCOMPARE(files[0][2].toInt(), p);
        QCOMPARE(files[0][3].toInt(), 15);
    }

    // "Атестація по посаді" shows the attestation the post refers to, as stored; an intern's post
    // shows the distribution panel instead, whose staff row (a doctors' row) is stored in the
    // post's INTERN_ columns and shown again.
    void attestationAndInternPanels() {
        const QString livePost = " from reg_kadr_rabota r join reg_kadr_pd k on (k.dic_oblast_id = r.dic_oblast_id and "
                                 "k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and "
                                 "k.reg_kadr_pd_id = r.reg_kadr_pd_id) ";
        const auto attested = rows("select first 1 r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                   "r.reg_kadr_rabota_id, kt.nazva, a.attest_nakaz_nom, a.attest_nakaz_date, a.termin_date_to" + livePost +
                                   "join reg_kadr_attest a on (a.dic_oblast_id = r.attest_dic_oblast_id and a.gruppa = r.attest_gruppa "
                                   "and a.territoriy = r.attest_territoriy and a.nom_ustan = r.attest_nom_ustan and "
                                   "a.reg_kadr_pd_id = r.attest_reg_kadr_pd_id and a.reg_kadr_attest_id = r.reg_kadr_attest_id) "
                                   "join dic_kateg kt on (kt.dic_kateg_id = r.dic_kateg_id) where k.dic_stan_zapisi_id = 0 and "
                                   "r.stan_zapisi = '1' and r.dic_kateg_id > 1 and a.attest_nakaz_nom is not null and "
                                   "k.reg_kadr_pd_id not in (:w, :x) order by 1, 2, 3, 4, 5, 6",
                                   {{"w", W.Worker}, {"x", X.Worker}});
        QVERIFY2(!attested.isEmpty(), "the demo has a post with an attestation");
        const auto& a = attested[0];
        const TWorkerKey A = apptest::WorkerKeyOf(a);
        withPostsFromRegister(A, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(a[5].toInt()));
            run(form->Action("EditZ"), [&](QWidget* editor) {
                auto* panel = editor->findChild<QWidget*>("pAttestation");
                QVERIFY(panel && panel->isVisible());
                QVERIFY(!editor->findChild<QWidget*>("pInternDistribution")->isVisible());
                QCOMPARE(apptest::Find<QLineEdit>(editor, "DIC_KATEG_ID")->text(), a[6].toString().trimmed());
                QCOMPARE(apptest::Find<QLineEdit>(editor, "ATTEST_NAKAZ_NOM")->text(), a[7].toString().trimmed());
                QCOMPARE(apptest::Find<QLineEdit>(editor, "ATTEST_NAKAZ_DATE")->text(), a[8].toDate().toString("dd.MM.yyyy"));
                QCOMPARE(apptest::Find<QLineEdit>(editor, "TERMIN_DATE_TO")->text(), a[9].toDate().toString("dd.MM.yyyy"));
                qobject_cast<QDialog*>(editor)->reject();
            });
        });

        // an intern's post and a doctors' row of the same institution to send the intern to
        const auto interns = rows("select first 1 r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                  "r.reg_kadr_rabota_id" + livePost + "join reg_shtat s on (s.dic_oblast_id = r.org_dic_oblast_id and "
                                  "s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                                  "s.reg_shtat_id = r.reg_shtat_id) where k.dic_stan_zapisi_id = 0 and r.stan_zapisi = '1' and "
                                  "s.k4_prof in (1035, 4006) order by 1, 2, 3, 4, 5, 6");
        QVERIFY2(!interns.isEmpty(), "the demo has an intern");
        const auto& i = interns[0];
        const TWorkerKey I = apptest::WorkerKeyOf(i);
        const auto target = rows("select first 1 s.reg_shtat_id, p.nazva, s.nazva from reg_shtat s join dic_podrazd p on "
                                 "(p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa and p.territoriy = s.territoriy and "
                                 "p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = s.dic_podrazd_id) where s.dic_oblast_id = :r and "
                                 "s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :u and s.dic_med_prac_id = 1 and "
                                 "s.k4_prof not in (1035, 4006) order by s.reg_shtat_id",
                                 apptest::InstitutionKeyParams(I.Institution));
        QVERIFY(!target.isEmpty());
        const int staffRow = target[0][0].toInt();
        withPostsFromRegister(I, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(i[5].toInt()));
            run(form->Action("EditZ"), [&](QWidget* editor) {
                QVERIFY(!editor->findChild<QWidget*>("pAttestation")->isVisible());
                QVERIFY(editor->findChild<QWidget*>("pInternDistribution")->isVisible());
                QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QPushButton>(editor, "InternPostButton")->click(); },
                                                [&](QWidget* picker) { pickStaffRow(picker, staffRow); }));
                QCOMPARE(apptest::Find<QLineEdit>(editor, "INTERN_NAZVA_PODR")->text(), target[0][1].toString().trimmed());
                QCOMPARE(apptest::Find<QLineEdit>(editor, "INTERN_NAZVA_POS_SHTAT")->text(), target[0][2].toString().trimmed());
                ok(editor);
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
            run(form->Action("EditZ"), [&](QWidget* editor) {
                QCOMPARE(apptest::Find<QLineEdit>(editor, "INTERN_NAZVA_POS_SHTAT")->text(), target[0][2].toString().trimmed());
                // the distribution position is picked, never typed: a click in its boxes lands on "Вибрати"
                internBoxesLeadToTheirButton(editor);
                qobject_cast<QDialog*>(editor)->reject();
            });
        });
        const auto stored = rows("select intern_dic_oblast_id, intern_gruppa, intern_territoriy, intern_nom_ustan, intern_reg_shtat_id "
                                 "from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                                 postParams(I, i[5].toInt()));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0], (QVariantList{I.Institution.Region, I.Institution.Group, I.Institution.Territory,
                                          I.Institution.Institution, staffRow}));
    }

    void transferToAnotherStaffRow() {
        const int added = posts(W).size();
        withPosts(W, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(added));
            run(form->Action("SpeedButton149Z"), [&](QWidget* dialog) {
                fits(dialog);
                QVERIFY(apptest::WithNextWindow([&] { QTest::mouseClick(apptest::Find<QPushButton>(dialog, "BitBtn_All1"), Qt::LeftButton); },
                                                [&](QWidget* picker) { pickStaffRow(picker, S2); }));
                setDate(dialog, "DiscardDateEditSrc", base.addDays(10));
                setDate(dialog, "PRIYIOM_DATE_ON", base.addDays(11));
                // the order button takes the transfer's order from the order register
                orderButtonOpensTheRegister(dialog);
                ok(dialog);
                QVERIFY2(!dialog->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
            QCOMPARE(form->Posts().asInt("REG_KADR_RABOTA_ID"), added + 1);
        });
        const QStringList after = posts(W);
        QCOMPARE(after.value(added - 1), QStringLiteral("%1:2 staff %2 rate 25 type 2 %3..%4 ні ")
                                             .arg(added).arg(S).arg(base.toString("dd.MM.yyyy"), base.addDays(10).toString("dd.MM.yyyy")));
        QCOMPARE(after.value(added), QStringLiteral("%1:1 staff %2 rate 25 type 2 %3.. ні ")
                                         .arg(added + 1).arg(S2).arg(base.addDays(11).toString("dd.MM.yyyy")));
        // the new post continues the old one (its working year goes on): the transfer is recorded
        // with the old post's subdivision and staff post, without a verification run
        auto p = apptest::WorkerKeyParams(W);
        p.insert("p", added + 1);
        const auto link = rows("select t.transfer_rabota_id, t.transferdate, t.nazva_podr, t.nazva_pos, r.nazva_podr, r.nazva_pos_shtat "
                               "from posttransfer t join reg_kadr_rabota r on (r.dic_oblast_id = t.dic_oblast_id and r.gruppa = t.gruppa "
                               "and r.territoriy = t.territoriy and r.nom_ustan = t.nom_ustan and r.reg_kadr_pd_id = t.reg_kadr_pd_id "
                               "and r.reg_kadr_rabota_id = t.transfer_rabota_id) where t.dic_oblast_id = :r and t.gruppa = :g and "
                               "t.territoriy = :t and t.nom_ustan = :u and t.reg_kadr_pd_id = :w and t.reg_kadr_rabota_id = :p",
                               p);
        QCOMPARE(link.size(), 1);
        QCOMPARE(link[0][0].toInt(), added);
        QCOMPARE(link[0][1].toDate(), base.addDays(11));
        QVERIFY(!link[0][4].toString().trimmed().isEmpty());
        QCOMPARE(link[0][2].toString(), link[0][4].toString());
        QCOMPARE(link[0][3].toString(), link[0][5].toString());
    }

    void temporaryDismissal() {
        withPosts(W, [&](personnel::TPostsForm* form) {
            QCOMPARE(form->Action("SpeedButton147Z")->text(), QString("Звільнити тимчасово"));
            run(form->Action("SpeedButton147Z"), [&](QWidget* dialog) {
                fits(dialog);
                setDate(dialog, "DiscardDate", base.addDays(20));
                // the order button takes a vacation order from the order register
                orderButtonOpensTheRegister(dialog);
                apptest::Find<QLineEdit>(dialog, "OrderNumberEdit")->setText("20-в");
                // a vacation granted for the period: the kind offered first is the child-care one,
                // from the dismissal day
                auto* kind = apptest::Find<QComboBox>(dialog, "VacationTypeBox");
                QVERIFY(kind->isVisible() && !kind->isEnabled());
                auto* vacation = apptest::Find<QCheckBox>(dialog, "VacationCheck");
                QCOMPARE(vacation->text(), QString("Надати відпустку"));
                vacation->click();
                QVERIFY(kind->isEnabled());
                QCOMPARE(kind->currentText(), QString("Відпустка для догляду за дитиною до досягнення нею трирічного віку"));
                QCOMPARE(apptest::Find<TDateEdit>(dialog, "VacationBeginDateEdit")->date(), base.addDays(20));
                // the kind gives no day count: it ends the day it begins
                QCOMPARE(apptest::Find<TDateEdit>(dialog, "VacationEndDateEdit")->date(), base.addDays(20));
                // a kind not offered, picked in the vacation-kind dictionary, joins the list and is
                // chosen; the vacation then lasts its days
                const auto other = rows("select first 1 dic_vidpustka_vid_id, nazva, coalesce(dni, 0) from "
                                                             "dic_vidpustka_vid where dic_vidpustka_vid_id not in (30, 31, 32, 33, "
                                                             "34, 35, 51, 74, 84, 85, 86) and dni > 0 order by 1");
                QCOMPARE(other.size(), 1);
                QCOMPARE(kind->findData(other[0][0].toInt()), -1);
                auto* kindButton = apptest::Find<QPushButton>(dialog, "VacationTypeButton");
                QVERIFY(kindButton->isEnabled());
                QVERIFY(apptest::WithNextWindow([kindButton] { kindButton->click(); }, [&](QWidget* w) {
                    auto* list = qobject_cast<TTableListForm*>(w);
                    QVERIFY(list);
                    QVERIFY(list->IsPickerMode());
                    QVERIFY(list->d_s().locate(QStringLiteral("DIC_VIDPUSTKA_VID_ID"), other[0][0].toInt()));
                    QVERIFY(list->SelectRecord());
                }));
                QCOMPARE(kind->currentData().toInt(), other[0][0].toInt());
                QCOMPARE(kind->currentText(), other[0][1].toString().trimmed());
                QVERIFY(kind->findData(51) >= 0);
                QCOMPARE(apptest::Find<TDateEdit>(dialog, "VacationEndDateEdit")->date(), base.addDays(20 + other[0][2].toInt()));
                kind->setCurrentIndex(kind->findData(51));
                QCOMPARE(apptest::Find<TDateEdit>(dialog, "VacationEndDateEdit")->date(), base.addDays(20));
                // no end date: refused and the dialog stays
                apptest::Find<TDateEdit>(dialog, "VacationEndDateEdit")->clear();
                m_program->ClearMessages();
                ok(dialog);
                QVERIFY(dialog->isVisible());
                QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Потрібно вказати дату закінчення відпустки!!!")});
                setDate(dialog, "VacationEndDateEdit", base.addDays(20 + 29));
                ok(dialog);
            });
            QCOMPARE(form->Action("SpeedButton147Z")->text(), QString("Відновити на посаді"));
            QVERIFY(form->DiscardPanelVisible());
            // a record of the panel names its post picked among the worker's posts (the dialog
            // is left without storing)
            run(form->Action("NewDiscardRecoveryAction"), [&](QWidget* dialog) {
                fits(dialog);
                auto* pick = apptest::Find<QPushButton>(dialog, "PostSelectButton");
                QVERIFY(pick && pick->isVisible());
                QVERIFY(apptest::WithNextWindow([pick] { pick->click(); }, [&](QWidget* w) {
                    auto* picker = qobject_cast<staff::TFormZvit_Rabota*>(w);
                    QVERIFY(picker);
                    QVERIFY(picker->rowCount() > 0);
                    picker->setCurrentRow(0);
                    picker->Choose();
                }));
                QVERIFY(!apptest::Find<QLineEdit>(dialog, "PostNameEdit")->text().isEmpty());
                QVERIFY(!apptest::Find<QLineEdit>(dialog, "SubdivisionNameEdit")->text().isEmpty());
            });
        });
        QCOMPARE(status(W), 4);
        QCOMPARE(one("select stan_zapisi from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                     [&] { auto p = apptest::WorkerKeyParams(W); p.insert("p", mainPost); return p; }()).toString(), QString("3"));
        QCOMPARE(one("select count(*) from reg_kadr_rabota_temp where" + kOfWorker + " and state = 0 and discard_date = :d",
                     [&] { auto p = apptest::WorkerKeyParams(W); p.insert("d", base.addDays(20)); return p; }()).toInt(), 1);
        QCOMPARE(one("select count(*) from reg_kadr_rabota_temp where" + kOfWorker, apptest::WorkerKeyParams(W)).toInt(), 1);
        // the vacation granted on the main post with its names, 30 days counted both ends in,
        // entered by the dismissal's order
        const auto post = rows("select nazva_podr, nazva_pos from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                               [&] { auto p = apptest::WorkerKeyParams(W); p.insert("p", mainPost); return p; }());
        const auto vac = rows("select dic_vidpustka_vid_id, vidp_date_from, vidp_date_to, vidp_kilk_dniv, vikor_dni, vikoristav, "
                              "nazva_podr, nazva_dolgn, reg_kadr_rabota_id, nakaz_nom from reg_kadr_vidp where" + kOfWorker +
                                  " and vidp_date_from = :d",
                              [&] { auto p = apptest::WorkerKeyParams(W); p.insert("d", base.addDays(20)); return p; }());
        QCOMPARE(vac.size(), 1);
        QCOMPARE(vac[0][0].toInt(), 51);
        QCOMPARE(vac[0][2].toDate(), base.addDays(49));
        QCOMPARE(vac[0][3].toInt(), 30);
        QCOMPARE(vac[0][4].toInt(), 30);
        QCOMPARE(vac[0][5].toString().trimmed(), QString("надано"));
        QCOMPARE(vac[0][6], post[0][0]);
        QCOMPARE(vac[0][7], post[0][1]);
        QCOMPARE(vac[0][8].toInt(), mainPost);
        QCOMPARE(vac[0][9].toString(), QString("20-в"));
    }

    // A temporary dismissal with the reason of absence: a business trip asks where, to whom and
    // whether it is paid, a sick leave its certificate; the absence is stored with the fields of
    // its reason only.
    void temporaryDismissalWithAbsence() {
        // a third working worker on one full main post
        const auto ws = rows("select k.reg_kadr_pd_id from reg_kadr_pd k where k.dic_oblast_id = :r and k.gruppa = :g and "
                             "k.territoriy = :t and k.nom_ustan = :u and k.dic_stan_zapisi_id = 0 and k.reg_kadr_pd_id not in (:w, :x) "
                             "and exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and "
                             "r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
                             "r.reg_kadr_pd_id = k.reg_kadr_pd_id and r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0) "
                             "order by k.reg_kadr_pd_id",
                             {{"r", W.Institution.Region}, {"g", W.Institution.Group}, {"t", W.Institution.Territory},
                              {"u", W.Institution.Institution}, {"w", W.Worker}, {"x", X.Worker}});
        QVERIFY2(!ws.isEmpty(), "the demo institution has a third working worker");
        const TWorkerKey Y{W.Institution, ws[0][0].toInt()};
        // after the worker's last hire
        const QDate day = one("select max(priyiom_date_on) from reg_kadr_rabota where" + kOfWorker, apptest::WorkerKeyParams(Y))
                              .toDate().addDays(10);
        m_program->ClearMessages();
        withPostsFromRegister(Y, [&](personnel::TPostsForm* form) {
            run(form->Action("SpeedButton147Z"), [&](QWidget* dialog) {
                setDate(dialog, "DiscardDate", day);
                // "Вид наказа" picked in the kinds of orders
                const auto kind = rows("select first 1 dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, nazva from dic_tip_dogov "
                                       "where dic_tip_dogov_id > 0 and nazva <> '-' order by 1, 2, 3");
                QVERIFY(!kind.isEmpty());
                auto* kindEdit = apptest::Find<QLineEdit>(dialog, "OrderTypeEdit");
                QVERIFY(kindEdit->isReadOnly());
                bool chose = false;
                QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QPushButton>(dialog, "OrderTypeButton")->click(); },
                                                [&](QWidget* w) {
                                                    auto* kinds = qobject_cast<orders::TDicOrderItemsForm*>(w);
                                                    QVERIFY(kinds);
                                                    kinds->Locate(kind[0][0].toInt(), kind[0][1].toInt(), kind[0][2].toInt());
                                                    chose = kinds->Choose();
                                                }));
                QVERIFY(chose);
                QVERIFY2(kindEdit->text().contains(kind[0][3].toString().trimmed()), qPrintable(kindEdit->text()));
                auto* absence = apptest::Find<QCheckBox>(dialog, "NepracCheck");
                auto* vacation = apptest::Find<QCheckBox>(dialog, "VacationCheck");
                QCOMPARE(absence->text(), QString("Вказати причину відсутності"));
                vacation->click();
                absence->click();
                // only the absence panel is left
                QVERIFY(!vacation->isChecked());
                QVERIFY(!apptest::Find<QComboBox>(dialog, "VacationTypeBox")->isVisible());
                auto* reason = apptest::Find<QComboBox>(dialog, "NepracComboBox");
                QVERIFY(reason->isVisible());
                QCOMPARE(apptest::Find<TDateEdit>(dialog, "JvDateEdit2")->date(), day);
                QCOMPARE(apptest::Find<TDateEdit>(dialog, "JvDateEdit1")->date(), day);
                // a business trip, then a sick leave: only the sick-leave fields stay
                reason->setCurrentIndex(reason->findText("Відрядження"));
                QVERIFY(apptest::Find<QLineEdit>(dialog, "LocalityEdit")->isVisible());
                QVERIFY(apptest::Find<QComboBox>(dialog, "IS_PAIDComboBox")->isVisible());
                QVERIFY(!apptest::Find<QLineEdit>(dialog, "DOCNUMBEREdit")->isVisible());
                apptest::Find<QLineEdit>(dialog, "LocalityEdit")->setText("Кам'янець-Подільський");
                reason->setCurrentIndex(reason->findText("Тимчасова непрацездатність (листок непрацездатності)"));
                QVERIFY(!apptest::Find<QLineEdit>(dialog, "LocalityEdit")->isVisible());
                QVERIFY(apptest::Find<QLineEdit>(dialog, "DOCNUMBEREdit")->isVisible());
                QVERIFY(!apptest::Find<TDateEdit>(dialog, "DOCDATE")->isEnabled());
                fits(dialog);
                apptest::Find<QLineEdit>(dialog, "DOCNUMBEREdit")->setText("АБВ-123");
                apptest::Find<QComboBox>(dialog, "DiseaseCategoryComboBox")->setCurrentIndex(4); // "Догляд за хворою дитиною"
                apptest::Find<QLineEdit>(dialog, "DISEASEEDROPUEdit")->setText("01994080");
                apptest::Find<QLineEdit>(dialog, "DISEASEZAKLADEdit")->setText("Лікарня ім. Мар'яни");
                apptest::Find<QLineEdit>(dialog, "REASONEdit")->setText("за листком");
                setDate(dialog, "JvDateEdit1", day.addDays(9));
                ok(dialog);
            });
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
        QCOMPARE(status(Y), 4);
        const auto a = rows("select dic_vidsutnist_id, neprac_date_from, neprac_date_to, neprac_dni, work_days, locality, destination, "
                            "reason, docnumber, diseasecategory, diseaseedropu, diseasezaklad, is_paid from reg_kadr_neprac where" +
                                kOfWorker + " and neprac_date_from = :d",
                            [&] { auto p = apptest::WorkerKeyParams(Y); p.insert("d", day); return p; }());
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0][0].toInt(), 6);
        QCOMPARE(a[0][2].toDate(), day.addDays(9));
        QCOMPARE(a[0][3].toInt(), 10);
        QCOMPARE(a[0][4].toInt(), 10);
        QVERIFY(a[0][5].isNull()); // the trip's place was left with the trip
        QVERIFY(a[0][6].isNull());
        QCOMPARE(a[0][7].toString(), QString("за листком"));
        QCOMPARE(a[0][8].toString(), QString("АБВ-123"));
        QCOMPARE(a[0][9].toInt(), 4);
        QCOMPARE(a[0][10].toString(), QString("01994080"));
        QCOMPARE(a[0][11].toString(), QString("Лікарня ім. Мар'яни"));
        QVERIFY(a[0][12].isNull());
    }

    void substituteHiredInPlaceOfTheAbsentWorker() {
        const QStringList before = posts(X);
        m_program->SetAnswerer([](const MessageRequest& r) {
            // keep the typed rate: the absent worker's rate is the one free for a substitute
            return r.text.startsWith(QStringLiteral("Для вибранної посади немає")) ? int(mrNo) : ModalResultOf(r.defaultButton);
        });
        withPosts(X, [&](personnel::TPostsForm* form) {
            run(form->Action("SpeedButton145Z"), [&](QWidget* editor) {
                typePost(editor, mainStaff, 2, "0.25");
                select(apptest::Find<QComboBox>(editor, "POSTIYNO"), QString("тимчасово"));
                select(apptest::Find<QComboBox>(editor, "ZA_OSN"), QString("так"));
                select(apptest::Find<QComboBox>(editor, "REG_KADR_PD_ID_V"), W.Worker);
                setDate(editor, "PRIYIOM_DATE_ON", base.addDays(21));
                ok(editor);
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
        });
        m_program->SetAnswerer({});
        const QStringList after = posts(X);
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.last(), QStringLiteral("%1:1 staff %2 rate 25 type 2 %3.. так %4")
                                   .arg(after.size()).arg(mainStaff).arg(base.addDays(21).toString("dd.MM.yyyy")).arg(W.Worker));
        // the absent worker's window shows the chain, and so does the window of absent workers
        withPosts(W, [&](personnel::TPostsForm* form) {
            QVERIFY(form->ChainPanelVisible());
            QVERIFY(form->Chain().findRow({"REG_KADR_PD_ID"}, {X.Worker}) >= 0);
        });
        // the register's "Правка" / "Операції з тимч.відс." on the absent worker
        bool shown = false;
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Реєстр"), QStringLiteral("Кадри")}, [&](QWidget* window) {
            auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(window);
            QVERIFY(reg);
            QVERIFY(apptest::ShowWorkerInRegister(reg, W));
            QString why;
            QAction* absent = apptest::ReachCommand(reg, {QStringLiteral("Правка"), QStringLiteral("Операції з тимч.відс.")}, &why);
            QVERIFY2(absent, qPrintable(why));
            QVERIFY(apptest::WithNextWindow([absent] { absent->trigger(); }, [&](QWidget* opened) {
                auto* dekret = qobject_cast<personnel::TFormReg_Dekret*>(opened);
                QVERIFY(dekret);
                fits(dekret);
                QVERIFY(dekret->Chain().findRow({"REG_KADR_PD_ID"}, {X.Worker}) >= 0);
                QVERIFY(dekret->Chain().findRow({"REG_KADR_PD_ID"}, {W.Worker}) >= 0);
                shown = true;
            }));
        }), qPrintable(m_program->LastFailure() + m_program->Errors().join('\n')));
        QVERIFY(shown);
    }

    void reinstatementWaitsForTheSubstitute() {
        m_program->ClearMessages();
        withPosts(W, [&](personnel::TPostsForm* form) {
            QAction* recover = form->Action("SpeedButton147Z");
            QVERIFY(recover && recover->isEnabled());
            // refused before the question and the date: no dialog opens
            QVERIFY(!apptest::WithNextWindow([recover] { recover->trigger(); }, [](QWidget*) {}, 3000));
        });
        QCOMPARE(status(W), 4);
        bool told = false;
        for (const auto& m : m_program->Messages()) {
            told = told || m.text.startsWith(QStringLiteral("Для відновлення працівника необхідно спочатку звільнити"));
            QVERIFY2(!m.text.startsWith(QStringLiteral("Відновити працівника")), qPrintable(m.text));
        }
        QVERIFY(told);
        // the substitute leaves the post taken in place of the absent worker
        const int substitutePost = posts(X).size();
        withPosts(X, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(substitutePost));
            run(form->Action("SpeedButton146Z"), [&](QWidget* editor) {
                setDate(editor, "PRIYIOM_DATE_OFF", base.addDays(40));
                // "Вид наказу" of the dismissal, among the kinds of dismissals
                QVERIFY(apptest::Find<QToolButton>(editor, "DiscardOrderKindButton")->isEnabled());
                pickKind(editor, "DiscardOrderKindButton", 1, 3, 1);
                ok(editor);
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
        });
        QVERIFY(posts(X).last().startsWith(QStringLiteral("%1:2 ").arg(substitutePost)));
        const auto kind = rows("select dic_gr_nakaz_id0, dic_gr_pitan_id0, dic_tip_dogov_id0 from reg_kadr_rabota where" + kOfWorker +
                               " and reg_kadr_rabota_id = :p", postParams(X, substitutePost));
        QCOMPARE(kind.size(), 1);
        QCOMPARE((QList<int>{kind[0][0].toInt(), kind[0][1].toInt(), kind[0][2].toInt()}), (QList<int>{1, 3, 1}));
        m_program->ClearMessages();
        withPosts(W, [&](personnel::TPostsForm* form) {
            run(form->Action("SpeedButton147Z"), [&](QWidget* dialog) {
                setDate(dialog, "DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF", base.addDays(41));
                ok(dialog);
            });
            QCOMPARE(form->Action("SpeedButton147Z")->text(), QString("Звільнити тимчасово"));
        });
        QCOMPARE(status(W), 0);
        // the question before the date names nobody: the substitute's post is left
        const QString fio = one("select fio from reg_kadr_pd where" + kOfWorker, apptest::WorkerKeyParams(W)).toString().trimmed();
        QVERIFY(!m_program->Messages().isEmpty());
        QCOMPARE(m_program->Messages().first().text, QStringLiteral("Відновити працівника %1 на роботі?\r\n").arg(fio));
        QCOMPARE(one("select stan_zapisi from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                     [&] { auto p = apptest::WorkerKeyParams(W); p.insert("p", mainPost); return p; }()).toString(), QString("1"));
        QCOMPARE(one("select count(*) from reg_kadr_rabota_temp where" + kOfWorker + " and state = 1 and recover_date = :d",
                     [&] { auto p = apptest::WorkerKeyParams(W); p.insert("d", base.addDays(41)); return p; }()).toInt(), 1);
    }

    void dismissalFromWork() {
        const int busyBefore = busy(W.Institution, mainStaff);
        withPosts(W, [&](personnel::TPostsForm* form) {
            run(form->Action("SpeedButton148Z"), [&](QWidget* dialog) {
                setDate(dialog, "DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF", base.addDays(60));
                apptest::Find<QLineEdit>(dialog, "Edit__REG_KADR_RABOTA__NAKAZ_NOM0")->setText("60-к");
                ok(dialog);
            });
            QCOMPARE(form->Totals().value(0), QString("0"));
        });
        QCOMPARE(status(W), 9);
        for (const QString& p : posts(W))
            QVERIFY2(p.section(' ', 0, 0).endsWith(":2"), qPrintable(p));
        QCOMPARE(one("select count(*) from reg_kadr_rabota where" + kOfWorker + " and priyiom_date_off = :d and nakaz_nom0 = '60-к'",
                     [&] { auto p = apptest::WorkerKeyParams(W); p.insert("d", base.addDays(60)); return p; }()).toInt(), 1);
        // the combination left at the temporary dismissal keeps its own date
        QCOMPARE(one("select count(*) from reg_kadr_rabota where" + kOfWorker + " and priyiom_date_off = :d",
                     [&] { auto p = apptest::WorkerKeyParams(W); p.insert("d", base.addDays(20)); return p; }()).toInt(), 1);
        QCOMPARE(one("select count(*) from reg_kadr_opl where" + kOfWorker + " and opl_to is null", apptest::WorkerKeyParams(W)).toInt(), 0);
        QCOMPARE(busy(W.Institution, mainStaff), busyBefore - 100);
        // the posts left are painted on their colour: the pixel of a grabbed row that is not the
        // current one
        withPosts(W, [&](personnel::TPostsForm* form) {
            QTableView* grid = form->PostsGrid();
            QAbstractItemModel* model = grid->model();
            QVERIFY(model->rowCount() >= 2);
            grid->setCurrentIndex(model->index(0, 0));
            const QRect cell = grid->visualRect(model->index(model->rowCount() - 1, 0));
            QVERIFY(cell.isValid());
            const QImage shot = grid->viewport()->grab().toImage();
            QCOMPARE(QColor(shot.pixel(cell.left() + 1, cell.top() + 1)), QColor(0xFF, 0xD2, 0xD2));
        });
    }

    // A hire onto a staff row with less free rate than asked for is refused with the post check's
    // own text, and nothing is written.
    void hireBeyondTheFreeRateRefused() {
        const QVariantMap row{{"r", X.Institution.Region}, {"g", X.Institution.Group}, {"t", X.Institution.Territory},
                              {"n", X.Institution.Institution}, {"s", S2}};
        const QString where = " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n and reg_shtat_id = :s";
        // a quarter rate left free on the row, its counters agreeing
        apptest::Exec(*mainConnection(), "update reg_shtat set stavka = stavka_zan + 0.25, stavka_svob = 0.25" + where, row);
        const int busyBefore = busy(X.Institution, S2);
        const QStringList before = posts(X);
        m_program->ClearMessages();
        withNewPost(X, [&](QWidget* editor) {
            typePost(editor, S2, 2, "0.5");
            typeHiring(editor, base.addDays(70), "70-к", base.addDays(70));
            ok(editor);
            QVERIFY(editor->isVisible());
            QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Немає вільних 0.5 ставки для працевлаштування!")});
            qobject_cast<QDialog*>(editor)->reject();
        });
        QCOMPARE(posts(X), before);
        QCOMPARE(busy(X.Institution, S2), busyBefore);
    }

    // The post dialog's "Графік роботи": Ctrl+F1 in the field opens the list of work-time types
    // for picking; the picked type is chosen in the field and stored with the post.
    void workTypePickedInThePostDialog() {
        const auto types = rows("select dic_work_type_id from dic_work_type order by dic_work_type_id", {});
        QVERIFY2(!types.isEmpty(), "the demo has work-time types");
        const int chosen = types.last()[0].toInt();
        // an active post of one of the two workers
        TWorkerKey who;
        int post = 0;
        for (const TWorkerKey& w : {W, X}) {
            const auto active = rows("select reg_kadr_rabota_id from reg_kadr_rabota where dic_oblast_id = :r and gruppa = :g "
                                     "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w and stan_zapisi = '1' "
                                     "order by reg_kadr_rabota_id",
                                     {{"r", w.Institution.Region}, {"g", w.Institution.Group}, {"t", w.Institution.Territory},
                                      {"u", w.Institution.Institution}, {"w", w.Worker}});
            if (!active.isEmpty()) {
                who = w;
                post = active.first()[0].toInt();
                break;
            }
        }
        QVERIFY(post > 0);
        withPostsFromRegister(who, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(post));
            run(form->Action("EditZ"), [&](QWidget* editor) {
                auto* field = apptest::Find<QComboBox>(editor, "DIC_WORK_TYPE_ID");
                QApplication::setActiveWindow(editor);
                QVERIFY(field->isVisible());
                QVERIFY(field->isEnabled());
                field->setFocus();
                QVERIFY(field->hasFocus());
                QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(field, Qt::Key_F1, Qt::ControlModifier); },
                                                [&](QWidget* picker) {
                                                    auto* list = qobject_cast<schedules::TFWorkType*>(picker);
                                                    QVERIFY2(list, picker->metaObject()->className());
                                                    fits(picker);
                                                    QVERIFY(list->d_s().locate(QStringList{QStringLiteral("DIC_WORK_TYPE_ID")},
                                                                               QVariantList{chosen}));
                                                    QVERIFY(list->SelectRecord());
                                                }));
                QCOMPARE(field->currentData().toInt(), chosen);
                ok(editor);
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
        });
        QCOMPARE(one("select dic_work_type_id from reg_kadr_rabota where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                     "and nom_ustan = :u and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :p",
                     {{"r", who.Institution.Region}, {"g", who.Institution.Group}, {"t", who.Institution.Territory},
                      {"u", who.Institution.Institution}, {"w", who.Worker}, {"p", post}})
                     .toInt(),
                 chosen);
    }

    // A worker dismissed from work (W, after dismissalFromWork) taken on again through the posts
    // window's "Прийняти" with the hiring order typed: the card holds the hiring date and the
    // hiring order's number and date, as the hiring dialog writes them, so that its later saves
    // ask for nothing.
    // "Ротація посад" of the posts window: two workers of one institution on full rates take each
    // other's post from the day after they leave; each new post continues the post its worker
    // left (POSTTRANSFER), so that the working year goes on across the rotation.
    void rotationContinuesTheWorkingYear() {
        const auto ws = twoOnFullPostsOfOtherRows(false);
        QVERIFY2(ws.size() == 2, "the demo institution has two more workers on full main posts of different staff rows");
        const TWorkerKey A{W.Institution, ws[0][0].toInt()}, B{W.Institution, ws[1][0].toInt()};
        const int postA = ws[0][1].toInt(), postB = ws[1][1].toInt();
        const QDate left = std::max(ws[0][3].toDate(), ws[1][3].toDate()).addDays(30);
        const QString fioB = one("select fio from reg_kadr_pd where" + kOfWorker, apptest::WorkerKeyParams(B)).toString().trimmed();
        withPostsFromRegister(A, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(postA));
            run(form->Action("ExchangePostAction"), [&](QWidget* dialog) {
                fits(dialog);
                fillRotation(dialog, ws[1][2].toInt(), fioB, left);
                if (QTest::currentTestFailed())
                    return;
                ok(dialog);
                QVERIFY2(!dialog->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
        });
        // checked apart from the program: the new post of each worker, linked with the post left
        for (const auto& [who, own] : {std::pair{A, 0}, std::pair{B, 1}}) {
            const auto link = rows("select t.transfer_rabota_id, t.transferdate, t.nazva_podr, t.nazva_pos, r.reg_shtat_id, "
                                   "r.priyiom_date_on from posttransfer t join reg_kadr_rabota r on (r.dic_oblast_id = t.dic_oblast_id "
                                   "and r.gruppa = t.gruppa and r.territoriy = t.territoriy and r.nom_ustan = t.nom_ustan and "
                                   "r.reg_kadr_pd_id = t.reg_kadr_pd_id and r.reg_kadr_rabota_id = t.reg_kadr_rabota_id) where "
                                   "t.dic_oblast_id = :r and t.gruppa = :g and t.territoriy = :t and t.nom_ustan = :u and "
                                   "t.reg_kadr_pd_id = :w and r.stan_zapisi = '1'",
                                   apptest::WorkerKeyParams(who));
            QCOMPARE(link.size(), 1);
            QCOMPARE(link[0][0].toInt(), ws[own][1].toInt());
            QCOMPARE(link[0][1].toDate(), left.addDays(1));
            QCOMPARE(link[0][2].toString(), ws[own][4].toString());
            QCOMPARE(link[0][3].toString(), ws[own][5].toString());
            QCOMPARE(link[0][4].toInt(), ws[own == 0 ? 1 : 0][2].toInt());
            QCOMPARE(link[0][5].toDate(), left.addDays(1));
        }
        Q_UNUSED(postB);
    }

    void hiringFromThePostsWindowWritesTheCardsOrder() {
        QCOMPARE(status(W), 9);
        const QDate hired = base.addDays(80);
        withNewPost(W, [&](QWidget* editor) {
            typePost(editor, S, 0, "0.25");
            typeHiring(editor, hired, "80-к", hired.addDays(-1));
            ok(editor);
            QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
        });
        QCOMPARE(status(W), 0);
        const auto card = rows("select prin_date, trim(prin_nakaz_nom), prin_nakaz_data, zviln_data from reg_kadr_pd where" + kOfWorker,
                               apptest::WorkerKeyParams(W));
        QCOMPARE(card.size(), 1);
        QCOMPARE(card[0][0].toDate(), hired);
        QCOMPARE(card[0][1].toString(), QStringLiteral("80-к"));
        QCOMPARE(card[0][2].toDate(), hired.addDays(-1));
        QVERIFY(card[0][3].isNull());
    }

    // "Запис в труд.к." of the post editor's hiring: the entry is made from the post as typed in
    // the editor and written by the entry editor at once, its text shown beside the button.
    // Cancelling the post then asks whether to delete the entries written so ("Так" deletes them);
    // storing the post keeps the entry the user wrote, neither rewritten nor made twice.
    void workBookEntryFromThePostEditor() {
        const QVariantMap row{{"r", X.Institution.Region}, {"g", X.Institution.Group}, {"t", X.Institution.Territory},
                              {"n", X.Institution.Institution}, {"s", S2}};
        apptest::Exec(*mainConnection(), "update reg_shtat set stavka = stavka_zan + 0.5, stavka_svob = 0.5 where dic_oblast_id = :r "
                                         "and gruppa = :g and territoriy = :t and nom_ustan = :n and reg_shtat_id = :s", row);
        const QString staffName = one("select nazva from reg_shtat where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                      "nom_ustan = :n and reg_shtat_id = :s", row).toString().trimmed();
        const auto entries = [&](const QDate& d) {
            QVariantMap p = apptest::WorkerKeyParams(X);
            p.insert("d", d);
            QStringList out;
            for (const auto& r : rows("select nazva_vidom_rob from reg_kadr_trud where" + kOfWorker + " and trud_date_from = :d "
                                      "order by reg_kadr_trud_id", p))
                out << r[0].toString();
            return out;
        };
        QStringList questions;
        m_program->SetAnswerer([&](const MessageRequest& r) {
            questions << r.text;
            return int(mrYes);
        });
        // the post typed, then its hiring entry written with the user's own text
        const auto hireWithEntry = [&](QWidget* editor, const QDate& d, const QString& text) {
            typePost(editor, S2, 2, "0.25");
            typeHiring(editor, d, "90-к", d);
            auto* button = apptest::Find<QPushButton>(editor, "AccedeWorkBookButton");
            QCOMPARE(button->text(), QStringLiteral("Запис в труд.к."));
            QVERIFY(button->isEnabled());
            QVERIFY(!apptest::Find<QPushButton>(editor, "DiscardWorkBookButton")->isEnabled());
            QVERIFY(apptest::WithNextWindow([&] { QTest::mouseClick(button, Qt::LeftButton); }, [&](QWidget* entry) {
                QCOMPARE(entry->objectName(), QStringLiteral("TFormReg_Kadr_TrudEd"));
                // made from the post as the editor holds it: its date and its staff post's name
                QCOMPARE(apptest::Find<TDateEdit>(entry, "TRUD_DATE_FROM")->date(), d);
                QCOMPARE(apptest::Find<QLineEdit>(entry, "NAZVA_POS")->text().trimmed(), staffName);
                auto* textEdit = apptest::Find<QPlainTextEdit>(entry, "NAZVA_VIDOM_ROB");
                QVERIFY(!textEdit->toPlainText().trimmed().isEmpty());
                textEdit->setPlainText(text);
                // the order's kind is chosen, never typed: a click in it lands on its "…"
                entry->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(entry));
                auto* kindPick = apptest::Find<QToolButton>(entry, "BitBtn1");
                QVERIFY(kindPick->isEnabled());
                QTest::mouseClick(apptest::Find<QLineEdit>(entry, "Edit1"), Qt::LeftButton);
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kindPick));
                ok(entry);
                QVERIFY2(!entry->isVisible(), qPrintable(m_program->Errors().join('\n')));
            }));
            QCOMPARE(apptest::Find<QLineEdit>(editor, "AccedeWorkBookNote")->text(), text);
            // the focus is back on the button that opened the entry, not on another group's button
            QTRY_COMPARE(editor->focusWidget(), static_cast<QWidget*>(button));
            // written at once
            QCOMPARE(entries(d), QStringList{text});
        };

        const QStringList before = posts(X);
        const QDate cancelled = base.addDays(90);
        withNewPost(X, [&](QWidget* editor) {
            hireWithEntry(editor, cancelled, QStringLiteral("Прийнятий за сумісництвом (запис скасованої посади)"));
            questions.clear();
            cancel(editor);
        });
        QCOMPARE(questions, QStringList{QStringLiteral("При вводі(редагуванні) посади були зроблені записи у трудову книгу.\n"
                                                       "Видалити записи із трудової по данній посаді?")});
        QCOMPARE(posts(X), before);
        QCOMPARE(entries(cancelled), QStringList());

        const QDate stored = base.addDays(91);
        const QString own = QStringLiteral("Прийнятий за сумісництвом (власний запис)");
        withNewPost(X, [&](QWidget* editor) {
            hireWithEntry(editor, stored, own);
            questions.clear();
            ok(editor);
            QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
        });
        m_program->SetAnswerer({});
        QCOMPARE(posts(X).size(), before.size() + 1);
        QVERIFY2(!questions.join('\n').contains(QStringLiteral("Видалити записи")), qPrintable(questions.join('\n')));
        QCOMPARE(entries(stored), QStringList{own});
    }

    // The work-book line beside "Запис в труд.к." is filled by its button only: entering it, by a
    // click or by Tab, moves the focus on to the button; Shift+Tab from the button goes past the
    // line to the control before it. The dismissal's line, its button off while no dismissal date
    // is typed, keeps the focus.
    void workBookLineLeadsToItsButton() {
        withNewPost(W, [&](QWidget* editor) {
            activate(editor);
            auto* line = apptest::Find<QLineEdit>(editor, "AccedeWorkBookNote");
            auto* button = apptest::Find<QPushButton>(editor, "AccedeWorkBookButton");
            QVERIFY(button->isEnabled());
            QTest::mouseClick(line, Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));

            // the control Tab leaves for the line
            QWidget* before = line->previousInFocusChain();
            while (before != line && !(before->isEnabled() && before->isVisible() && (before->focusPolicy() & Qt::TabFocus)))
                before = before->previousInFocusChain();
            QVERIFY(before != line && before != button);
            before->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != button);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
            QTest::keyClick(button, Qt::Key_Backtab);
            QTRY_VERIFY(QApplication::focusWidget() != line && QApplication::focusWidget() != button &&
                        editor->isAncestorOf(QApplication::focusWidget()));

            auto* discardLine = apptest::Find<QLineEdit>(editor, "DiscardWorkBookNote");
            QVERIFY(!apptest::Find<QPushButton>(editor, "DiscardWorkBookButton")->isEnabled());
            QTest::mouseClick(discardLine, Qt::LeftButton);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(discardLine));
            cancel(editor);
        });
    }

    // The read-only boxes of the post editor that a picker fills lead to the picker's button: the
    // order's kind to its "...", the subdivision and the post's names to the staff position's
    // "Вибрати". A click in one lands on the button, and Tab or Shift+Tab from either side never
    // stops in it (nor bounces between it and its button).
    void readOnlyBoxesLeadToTheirButtons_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::newRow("hiring order's kind") << "AccedeOrderKind" << "AccedeOrderKindButton";
        QTest::newRow("subdivision") << "NAZVA_PODR" << "StaffButton";
        QTest::newRow("post by the classifier") << "NAZVA_POS" << "StaffButton";
        QTest::newRow("post of the staff schedule") << "NAZVA_POS_SHTAT" << "StaffButton";
    }
    void readOnlyBoxesLeadToTheirButtons() {
        QFETCH(QString, box);
        QFETCH(QString, button);
        withNewPost(W, [&](QWidget* editor) {
            activate(editor);
            auto* line = apptest::Find<QLineEdit>(editor, box);
            auto* pick = apptest::Find<QAbstractButton>(editor, button);
            QVERIFY(line->isReadOnly() && line->isVisible());
            QVERIFY(pick->isEnabled());
            QTest::mouseClick(line, Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pick));

            // the tab stops on either side of the box
            const auto stop = [&](bool forward) {
                QWidget* w = line;
                do
                    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
                while (w != line && !(w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)));
                return w;
            };
            QWidget* before = stop(false);
            QWidget* after = stop(true);
            QVERIFY(before != line && after != line);
            QStringList rested;
            const struct {
                QWidget* from;
                Qt::Key key;
            } moves[] = {{before, Qt::Key_Tab}, {after, Qt::Key_Backtab}, {pick, Qt::Key_Tab}, {pick, Qt::Key_Backtab}};
            for (const auto& m : moves) {
                m.from->setFocus(m.key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != line);
                QWidget* at = QApplication::focusWidget();
                QTest::keyClick(at, m.key);
                // the box may take the focus for a moment; it passes it on at once
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
                if (QApplication::focusWidget() == line || QApplication::focusWidget() == at)
                    rested << at->objectName() + (m.key == Qt::Key_Tab ? QStringLiteral(" Tab") : QStringLiteral(" Shift+Tab"));
            }
            QVERIFY2(rested.isEmpty(), qPrintable(rested.join(u", ")));
            cancel(editor);
        });
    }

    // A worker on two posts, in the posts window opened by the personnel register's "Посади":
    // another workstation changes the second post's tab number after the transfer window read
    // it, and the transfer is refused as changed meanwhile; then the other workstation deletes
    // that post, and "Зробити основною" on it is refused as deleted meanwhile. Both in the words
    // every editor uses; nothing is written, the posts window shows the one post left, and so
    // does the register's "Посади (діючі)" once the posts window is left.
    // "Зробити основною" is offered for a post of the main place of work or of external part-time
    // work only, so the second post is first recorded as external part-time work by the other
    // workstation's post editor, before this workstation opens the register.
    void postChangedOrDeletedElsewhere() {
        const auto found = rows(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k where "
            "k.dic_stan_zapisi_id = 0 and (select count(*) from reg_kadr_rabota x where x.dic_oblast_id = k.dic_oblast_id and "
            "x.gruppa = k.gruppa and x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = "
            "k.reg_kadr_pd_id and x.stan_zapisi <> '2') = 2 and (select count(*) from reg_kadr_rabota x where x.dic_oblast_id = "
            "k.dic_oblast_id and x.gruppa = k.gruppa and x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and "
            "x.reg_kadr_pd_id = k.reg_kadr_pd_id and x.stan_zapisi = '1' and x.noviy = 'ні') >= 1 and k.reg_kadr_pd_id not in "
            "(:w, :x) order by k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id",
            {{"w", W.Worker}, {"x", X.Worker}});
        QVERIFY2(!found.isEmpty(), "the demo has a working worker on two posts, one of them not the main one");
        const TWorkerKey Y = apptest::WorkerKeyOf(found[0]);
        const auto second = rows("select first 1 reg_kadr_rabota_id, priyiom_date_on from reg_kadr_rabota where" + kOfWorker +
                                     " and stan_zapisi = '1' and noviy = 'ні' order by reg_kadr_rabota_id",
                                 apptest::WorkerKeyParams(Y));
        QCOMPARE(second.size(), 1);
        const TPostKey gone{Y, second[0][0].toInt()};
        const QDate leaving = std::max(second[0][1].toDate(), QDate(2025, 1, 1)).addDays(30);
        db::Database other(mainConnection()->params()); // the other workstation
        other.attach();
        {
            // the main post's rate lowered so that both posts fit one rate of the main place of work
            const auto mainPost = rows("select reg_kadr_rabota_id from reg_kadr_rabota where" + kOfWorker +
                                           " and stan_zapisi <> '2' and reg_kadr_rabota_id <> :p",
                                       [&] { QVariantMap p = apptest::WorkerKeyParams(Y); p.insert("p", gone.Post); return p; }());
            QCOMPARE(mainPost.size(), 1);
            const QVariantMap secondRead = personnel::ReadPostRow(other, gone);
            const TPostKey first{Y, mainPost[0][0].toInt()};
            const QVariantMap firstRead = personnel::ReadPostRow(other, first);
            QVariantMap firstRow = firstRead;
            firstRow.insert("STAVKA", 1.0 - secondRead.value("STAVKA").toDouble());
            const personnel::TPostStoreResult lowered =
                personnel::StorePostRow(other, firstRow, personnel::TFPostAction::paEdit, false, TLevelValidation::lvNormal, firstRead);
            QVERIFY2(lowered.stored, qPrintable(lowered.message));
            const QVariantMap read = personnel::ReadPostRow(other, gone);
            QVariantMap row = read;
            row.insert("DIC_TIP_SUMIS_ID", int(personnel::etMain));
            const personnel::TPostStoreResult external =
                personnel::StorePostRow(other, row, personnel::TFPostAction::paEdit, false, TLevelValidation::lvNormal, read);
            QVERIFY2(external.stored, qPrintable(external.message));
        }
        const QStringList before = posts(Y);
        QCOMPARE(before.size(), 2);
        QVERIFY2(before.filter(QStringLiteral("type %1 ").arg(int(personnel::etMain))).size() == 2, qPrintable(before.join(u'\n')));

        QStringList said;
        int shownBefore = -1, shownAfter = -1;
        bool listedInPosts = true;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* window) {
            auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(window);
            QVERIFY(reg);
            QVERIFY(apptest::ShowWorkerInRegister(reg, Y));
            auto* detail = reg->findChild<QComboBox*>(QStringLiteral("ComboBox4"));
            QVERIFY(detail);
            detail->setCurrentIndex(detail->findText(QStringLiteral("Посади (діючі)")));
            QCOMPARE(reg->DetailGrid()->objectName(), QStringLiteral("RxDBGrid_Rabota"));
            shownBefore = reg->DetailGrid()->model()->rowCount();
            QAction* postsCommand = apptest::ReachCommand(reg, {QStringLiteral("Посади")});
            QVERIFY(postsCommand);
            QVERIFY(apptest::WithNextWindow([&] { postsCommand->trigger(); }, [&](QWidget* opened) {
                auto* form = qobject_cast<personnel::TPostsForm*>(opened);
                QVERIFY(form);
                QVERIFY(form->LocatePost(gone.Post));
                run(form->Action("SpeedButton149Z"), [&](QWidget* dialog) {
                    // the other workstation's post editor, after this window read the post
                    const QVariantMap read = personnel::ReadPostRow(other, gone);
                    QVariantMap row = read;
                    row.insert("TAB_NOM", QStringLiteral("Т-77"));
                    const personnel::TPostStoreResult theirs =
                        personnel::StorePostRow(other, row, personnel::TFPostAction::paEdit, false, TLevelValidation::lvNormal, read);
                    QVERIFY2(theirs.stored, qPrintable(theirs.message));
                    setDate(dialog, "DiscardDateEditSrc", leaving);
                    setDate(dialog, "PRIYIOM_DATE_ON", leaving.addDays(1));
                    m_program->ClearMessages();
                    ok(dialog);
                    said << m_program->Errors();
                    QVERIFY(dialog->isVisible());
                });
                // the other workstation deletes the post the list still shows
                QVERIFY(personnel::RemovePost(other, gone));
                QVERIFY(form->LocatePost(gone.Post));
                m_program->ClearMessages();
                QVERIFY(form->Action("SetMainButtonZ")->isEnabled());
                form->Action("SetMainButtonZ")->trigger();
                said << m_program->Errors();
                listedInPosts = form->LocatePost(gone.Post);
            }));
            shownAfter = reg->DetailGrid()->model()->rowCount();
        }), qPrintable(m_program->LastFailure() + m_program->Errors().join('\n')));
        QCOMPARE(said.size(), 2);
        QVERIFY2(said[0].contains(QStringLiteral("не збережено: його тим часом змінив інший користувач.")), qPrintable(said[0]));
        QVERIFY2(said[1].contains(QStringLiteral("не збережено: його тим часом вилучив інший користувач.")), qPrintable(said[1]));
        QVERIFY(!listedInPosts);
        QCOMPARE(shownBefore, 2);
        QCOMPARE(shownAfter, 1);
        // nothing of this workstation's written: the main post as it was, no post added
        QStringList kept = before;
        kept.removeIf([&](const QString& line) { return line.startsWith(QString::number(gone.Post) + ':'); });
        QCOMPARE(kept.size(), 1);
        QCOMPARE(posts(Y), kept);
    }

    // The rotation dialog saved after another workstation changed one of the two posts (its post
    // editor, after the dialog read them) or deleted the second one: refused in the words every
    // editor uses, the dialog stays open, and nothing of this workstation is written.
    void rotationPostChangedOrDeletedElsewhere_data() {
        QTest::addColumn<bool>("secondPost"); // the other workstation acts on the second worker's post, else the first's
        QTest::addColumn<bool>("deletedThere");
        QTest::addColumn<QString>("told");
        QTest::newRow("first changed there") << false << false << "не збережено: його тим часом змінив інший користувач.";
        QTest::newRow("second changed there") << true << false << "не збережено: його тим часом змінив інший користувач.";
        QTest::newRow("second deleted there") << true << true << "не збережено: його тим часом вилучив інший користувач.";
    }
    void rotationPostChangedOrDeletedElsewhere() {
        QFETCH(bool, secondPost);
        QFETCH(bool, deletedThere);
        QFETCH(QString, told);
        // two workers on full main posts of different staff rows, from the end of the list (the
        // rotation above takes the first ones)
        const auto ws = twoOnFullPostsOfOtherRows(true);
        QVERIFY2(ws.size() == 2, "the demo institution has two workers on full main posts of different staff rows");
        const TWorkerKey A{W.Institution, ws[0][0].toInt()}, B{W.Institution, ws[1][0].toInt()};
        const TPostKey postA{A, ws[0][1].toInt()}, postB{B, ws[1][1].toInt()};
        const TPostKey theirs = secondPost ? postB : postA;
        const QDate left = std::max(ws[0][3].toDate(), ws[1][3].toDate()).addDays(30);
        const QString fioB = one("select fio from reg_kadr_pd where" + kOfWorker, apptest::WorkerKeyParams(B)).toString().trimmed();
        const QStringList beforeA = posts(A), beforeB = posts(B);
        db::Database other(mainConnection()->params()); // the other workstation
        other.attach();
        static int runs = 0;
        const QString tabNumber = QStringLiteral("Р-%1").arg(++runs); // another value on every run
        QStringList said;
        bool openAfter = false;
        withPostsFromRegister(A, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(postA.Post));
            run(form->Action("ExchangePostAction"), [&](QWidget* dialog) {
                fillRotation(dialog, ws[1][2].toInt(), fioB, left);
                if (QTest::currentTestFailed())
                    return;
                // the other workstation, after this dialog read both posts
                if (deletedThere) {
                    QVERIFY(personnel::RemovePost(other, theirs));
                } else {
                    const QVariantMap read = personnel::ReadPostRow(other, theirs);
                    QVariantMap row = read;
                    row.insert("TAB_NOM", tabNumber);
                    const personnel::TPostStoreResult stored =
                        personnel::StorePostRow(other, row, personnel::TFPostAction::paEdit, false, TLevelValidation::lvNormal, read);
                    QVERIFY2(stored.stored, qPrintable(stored.message));
                }
                m_program->ClearMessages();
                ok(dialog);
                said = m_program->Errors();
                openAfter = dialog->isVisible();
            });
        });
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(QStringLiteral("Запис")) && said[0].contains(told), qPrintable(said[0]));
        QVERIFY(openAfter);
        // nothing of this workstation's written: both workers' posts as they were (but the one deleted there)
        QCOMPARE(posts(A), beforeA);
        if (deletedThere) {
            QStringList kept = beforeB;
            kept.removeIf([&](const QString& line) { return line.startsWith(QString::number(postB.Post) + ':'); });
            QCOMPARE(kept.size(), beforeB.size() - 1);
            QCOMPARE(posts(B), kept);
        } else {
            QCOMPARE(posts(B), beforeB);
            QCOMPARE(one("select tab_nom from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                         postParams(theirs.Worker, theirs.Post))
                         .toString()
                         .trimmed(),
                     tabNumber);
        }
    }

    // A transfer that keeps the staff row: the new post starts as a copy of the old one, so it
    // carries the institution's name and the qualification category with the attestation it
    // rests on.
    void transferKeepsTheCategoryAndTheInstitutionName() {
        const auto found = rows(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, r.reg_kadr_rabota_id, "
            "r.priyiom_date_on from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and "
            "r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
            "k.reg_kadr_pd_id) where k.dic_stan_zapisi_id = 0 and r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0 and "
            "r.reg_kadr_attest_id is not null and r.dic_kateg_id is not null and r.nazva_org is not null and not "
            "(k.dic_oblast_id = :r and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u) and (select count(*) from "
            "reg_kadr_rabota x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and x.territoriy = k.territoriy "
            "and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and x.stan_zapisi <> '2') = 1 order by "
            "k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id",
            apptest::InstitutionKeyParams(W.Institution));
        QVERIFY2(!found.isEmpty(), "the demo has, outside the first institution, a worker on one post with an attested category");
        const TWorkerKey T = apptest::WorkerKeyOf(found[0]);
        const int old = found[0][5].toInt();
        const QDate leaving = std::max(found[0][6].toDate(), QDate(2025, 1, 1)).addDays(30);
        static const QString carried = QStringLiteral(
            "reg_shtat_id, nazva_org, dic_kateg_id, reg_kadr_attest_id, attest_dic_oblast_id, attest_gruppa, attest_territoriy, "
            "attest_nom_ustan, attest_reg_kadr_pd_id");
        const auto before = rows("select " + carried + " from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                                 postParams(T, old));
        QCOMPARE(before.size(), 1);
        withPostsFromRegister(T, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(old));
            run(form->Action("SpeedButton149Z"), [&](QWidget* dialog) {
                setDate(dialog, "DiscardDateEditSrc", leaving);
                setDate(dialog, "PRIYIOM_DATE_ON", leaving.addDays(1));
                ok(dialog);
                QVERIFY2(!dialog->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
        });
        const auto made = rows("select " + carried + " from reg_kadr_rabota where" + kOfWorker +
                                   " and stan_zapisi = '1' and priyiom_date_on = :d",
                               [&] { QVariantMap p = apptest::WorkerKeyParams(T); p.insert("d", leaving.addDays(1)); return p; }());
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0], before[0]);
    }

    // "Зробити основною" on the posts window of an external part-timer who holds two external posts,
    // the second not his main one: the command is offered on that post, and making it the main one
    // marks it "так", the other post "ні", and the card points at it.
    void secondExternalPostMadeMain() {
        const auto found = rows(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, r.reg_kadr_rabota_id from "
            "reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
            "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id) where "
            "k.dic_stan_zapisi_id = 1 and r.dic_tip_sumis_id = 1 and r.noviy = 'ні' and r.stan_zapisi = '1' "
            "order by k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id");
        QVERIFY2(!found.isEmpty(), "the demo has an external part-timer whose second external post is not his main one");
        const TWorkerKey E = apptest::WorkerKeyOf(found[0]);
        const int chosen = found[0][5].toInt();
        const auto mainOf = [&] {
            return one("select reg_kadr_rabota_id from reg_kadr_pd where" + kOfWorker, apptest::WorkerKeyParams(E)).toInt();
        };
        const int mainBefore = mainOf();
        QVERIFY(mainBefore > 0 && mainBefore != chosen);
        QVERIFY(one("select noviy from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p", postParams(E, mainBefore))
                    .toString()
                    .trimmed() == QStringLiteral("так"));
        bool offeredOnMain = true, offeredOnSecond = false;
        m_program->ClearMessages();
        withPostsFromRegister(E, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(mainBefore));
            offeredOnMain = form->Action("SetMainButtonZ")->isEnabled();
            QVERIFY(form->LocatePost(chosen));
            offeredOnSecond = form->Action("SetMainButtonZ")->isEnabled();
            // as the user reaches it: the window's menu or its tool bar
            QString why;
            QAction* command = apptest::ReachAction(form, QStringLiteral("SetMainButtonZ"), &why);
            QVERIFY2(command, qPrintable(why));
            QCOMPARE(command->text(), QStringLiteral("Зробити основною"));
            command->trigger();
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
        QVERIFY(!offeredOnMain);
        QVERIFY(offeredOnSecond);
        QCOMPARE(mainOf(), chosen);
        const auto marks = rows("select reg_kadr_rabota_id, noviy from reg_kadr_rabota where" + kOfWorker +
                                    " and stan_zapisi <> '2' order by reg_kadr_rabota_id",
                                apptest::WorkerKeyParams(E));
        QCOMPARE(marks.size(), 2);
        for (const auto& m : marks)
            QCOMPARE(m[1].toString().trimmed(), m[0].toInt() == chosen ? QStringLiteral("так") : QStringLiteral("ні"));
    }

    // Ctrl+F1 where a click in a read-only box leaves the focus, on the box's own button, presses
    // that button: the hiring order kind's "..." opens the order kinds, not the staff-row list
    // the window's Ctrl+F1 opens elsewhere.
    void ctrlF1OnAPickerButtonPressesIt() {
        withNewPost(W, [&](QWidget* editor) {
            activate(editor);
            auto* kindButton = apptest::Find<QToolButton>(editor, "AccedeOrderKindButton");
            QTest::mouseClick(apptest::Find<QLineEdit>(editor, "AccedeOrderKind"), Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kindButton));
            QString opened;
            QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(kindButton, Qt::Key_F1, Qt::ControlModifier); },
                                            [&](QWidget* w) {
                                                opened = QString::fromLatin1(w->metaObject()->className());
                                                qobject_cast<QDialog*>(w)->reject();
                                            }));
            QCOMPARE(opened, QString::fromLatin1(orders::TDicOrderItemsForm::staticMetaObject.className()));
            cancel(editor);
        });
    }

    // An intern hired through the post editor: a doctor of an institution with an interns' staff
    // row takes it part-time; the panel "Посада на яку розподілено інтерна" shows, a click in
    // either of its boxes lands on "Вибрати", and Ctrl+F1 there opens the staff-row list, where
    // the doctors' row the intern is sent to is picked. The post stands on the interns' row and
    // keeps the doctors' row in its INTERN_ columns, shown again when the post is opened.
    void internHiredThroughThePostEditor() {
        const auto found = rows(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, s.reg_shtat_id, "
            "(select min(d.reg_shtat_id) from reg_shtat d where d.dic_oblast_id = s.dic_oblast_id and d.gruppa = s.gruppa and "
            "d.territoriy = s.territoriy and d.nom_ustan = s.nom_ustan and d.dic_med_prac_id = 1 and d.k4_prof not in (1035, 4006)), "
            "(select max(r.priyiom_date_on) from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa "
            "and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id) "
            "from reg_kadr_pd k join reg_shtat s on (s.dic_oblast_id = k.dic_oblast_id and s.gruppa = k.gruppa and "
            "s.territoriy = k.territoriy and s.nom_ustan = k.nom_ustan) where k.dic_stan_zapisi_id = 0 and k.dic_med_prac_id2 = 1 "
            "and s.dic_med_prac_id = 1 and s.k4_prof = 1035 and s.stavka_svob - coalesce(s.stavka_zan_dek, 0) >= 0.25 and "
            "(select count(*) from reg_kadr_rabota x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and "
            "x.stan_zapisi = '1' and x.dic_tip_sumis_id = 0 and x.stavka = 1) = 1 "
            "order by k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id");
        QVERIFY2(!found.isEmpty(), "the demo has a doctor working where an interns' row has a quarter rate free");
        const auto& f = found[0];
        const TWorkerKey I = apptest::WorkerKeyOf(f);
        const int internRow = f[5].toInt();
        const int doctorsRow = f[6].toInt();
        QVERIFY(doctorsRow > 0);
        const QDate on = f[7].toDate().addDays(10);
        const auto names = rows("select p.nazva, s.nazva from reg_shtat s join dic_podrazd p on (p.dic_oblast_id = s.dic_oblast_id and "
                                "p.gruppa = s.gruppa and p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan and "
                                "p.dic_podrazd_id = s.dic_podrazd_id) where s.dic_oblast_id = :r and s.gruppa = :g and "
                                "s.territoriy = :t and s.nom_ustan = :u and s.reg_shtat_id = :s",
                                {{"r", I.Institution.Region}, {"g", I.Institution.Group}, {"t", I.Institution.Territory},
                                 {"u", I.Institution.Institution}, {"s", doctorsRow}});
        QCOMPARE(names.size(), 1);
        const QStringList before = posts(I);
        int made = 0;
        withPostsFromRegister(I, [&](personnel::TPostsForm* form) {
            run(form->Action("SpeedButton145Z"), [&](QWidget* editor) {
                QVERIFY(!editor->findChild<QWidget*>("pInternDistribution")->isVisible());
                chooseStaffRow(editor, [&](QWidget* picker) { pickStaffRowFromList(picker, internRow); });
                QVERIFY(editor->findChild<QWidget*>("pInternDistribution")->isVisible());
                select(apptest::Find<QComboBox>(editor, "DIC_TIP_SUMIS_ID"), 2);
                apptest::Find<QComboBox>(editor, "STAVKA")->setEditText("0.25");
                typeHiring(editor, on, "7-к", on);

                internBoxesLeadToTheirButton(editor);
                auto* pick = apptest::Find<QPushButton>(editor, "InternPostButton");
                QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(pick, Qt::Key_F1, Qt::ControlModifier); },
                                                [&](QWidget* picker) { pickStaffRowFromList(picker, doctorsRow, true); }));
                QCOMPARE(apptest::Find<QLineEdit>(editor, "INTERN_NAZVA_PODR")->text(), names[0][0].toString().trimmed());
                QCOMPARE(apptest::Find<QLineEdit>(editor, "INTERN_NAZVA_POS_SHTAT")->text(), names[0][1].toString().trimmed());
                m_program->ClearMessages();
                ok(editor);
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
            made = one("select max(reg_kadr_rabota_id) from reg_kadr_rabota where" + kOfWorker, apptest::WorkerKeyParams(I)).toInt();
            QVERIFY(form->LocatePost(made));
            run(form->Action("EditZ"), [&](QWidget* editor) {
                QVERIFY(editor->findChild<QWidget*>("pInternDistribution")->isVisible());
                QCOMPARE(apptest::Find<QLineEdit>(editor, "INTERN_NAZVA_POS_SHTAT")->text(), names[0][1].toString().trimmed());
                qobject_cast<QDialog*>(editor)->reject();
            });
        });
        const QStringList after = posts(I);
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.last(), QStringLiteral("%1:1 staff %2 rate 25 type 2 %3.. ні ")
                                   .arg(made).arg(internRow).arg(on.toString("dd.MM.yyyy")));
        const auto stored = rows("select intern_dic_oblast_id, intern_gruppa, intern_territoriy, intern_nom_ustan, intern_reg_shtat_id "
                                 "from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                                 postParams(I, made));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0], (QVariantList{I.Institution.Region, I.Institution.Group, I.Institution.Territory,
                                          I.Institution.Institution, doctorsRow}));
    }

    // "Ротація посад" between two attested workers of one speciality whose categories differ, the
    // second one's post first given another work schedule in the post editor: each new post is
    // the other worker's post as it stood (its institution's name and its work schedule), while
    // the category and the attestation it rests on are the worker's own latest attestation.
    void rotationCarriesThePostAndTheWorkersOwnCategory() {
        const auto ws = rows(
            "select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.reg_shtat_id, "
            "k.dic_med_prac_id2, s.dic_spec_id, r.dic_kateg_id, r.priyiom_date_on from reg_kadr_pd k join reg_kadr_rabota r on "
            "(r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = "
            "k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id) join reg_shtat s on (s.dic_oblast_id = r.org_dic_oblast_id and "
            "s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = "
            "r.reg_shtat_id) where k.dic_stan_zapisi_id = 0 and r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0 and r.stavka = 1 "
            "and r.reg_kadr_attest_id is not null and r.dic_kateg_id is not null and s.dic_spec_id > 0 and (select count(*) from "
            "reg_kadr_rabota x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and x.territoriy = k.territoriy and "
            "x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and x.stan_zapisi <> '2') = 1 and not exists "
            "(select 1 from reg_kadr_attest a where a.dic_oblast_id = k.dic_oblast_id and a.gruppa = k.gruppa and a.territoriy = "
            "k.territoriy and a.nom_ustan = k.nom_ustan and a.reg_kadr_pd_id = k.reg_kadr_pd_id and a.dic_spec_id <> s.dic_spec_id) "
            "order by k.dic_oblast_id desc, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id");
        int a = -1, b = -1;
        for (int i = 0; i < ws.size() && b < 0; ++i)
            for (int j = i + 1; j < ws.size() && b < 0; ++j)
                if (apptest::WorkerKeyOf(ws[i]).Institution == apptest::WorkerKeyOf(ws[j]).Institution && ws[i][7] == ws[j][7] && ws[i][8] == ws[j][8] &&
                    ws[i][6] != ws[j][6] && ws[i][9] != ws[j][9] && !(apptest::WorkerKeyOf(ws[i]) == W) && !(apptest::WorkerKeyOf(ws[j]) == W) &&
                    !(apptest::WorkerKeyOf(ws[i]) == X) && !(apptest::WorkerKeyOf(ws[j]) == X)) {
                    a = i;
                    b = j;
                }
        QVERIFY2(b > 0, "the demo has two attested workers of one speciality and staff type, of different categories, on full "
                        "main posts of different staff rows");
        const TWorkerKey A = apptest::WorkerKeyOf(ws[a]), B = apptest::WorkerKeyOf(ws[b]);
        const TPostKey oldA{A, ws[a][5].toInt()}, oldB{B, ws[b][5].toInt()};
        const QDate left = std::max(ws[a][10].toDate(), ws[b][10].toDate()).addDays(30);

        // another schedule on B's post, as the user gives one in the post editor
        const int workTypeA = one("select dic_work_type_id from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                                  postParams(A, oldA.Post))
                                  .toInt();
        const int workTypeB = one("select max(dic_work_type_id) from dic_work_type where dic_work_type_id <> :a", {{"a", workTypeA}}).toInt();
        QVERIFY2(workTypeA > 0 && workTypeB > 0, "the demo posts have a work schedule and there is another one");
        withPostsFromRegister(B, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(oldB.Post));
            run(form->Action("EditZ"), [&](QWidget* editor) {
                select(apptest::Find<QComboBox>(editor, "DIC_WORK_TYPE_ID"), workTypeB);
                ok(editor);
                QVERIFY2(!editor->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
        });

        // what each post carries, and each worker's latest attestation, read apart from the program
        const auto orgOf = [&](const TPostKey& p) {
            return one("select nazva_org from reg_kadr_rabota where" + kOfWorker + " and reg_kadr_rabota_id = :p",
                       postParams(p.Worker, p.Post))
                .toString();
        };
        const QString orgA = orgOf(oldA), orgB = orgOf(oldB);
        QVERIFY(!orgA.trimmed().isEmpty() && !orgB.trimmed().isEmpty());
        const auto latest = [&](const TWorkerKey& w) {
            const auto r = rows("select first 1 dic_kateg_id, reg_kadr_attest_id from reg_kadr_attest where" + kOfWorker +
                                    " order by attest_nakaz_date desc",
                                apptest::WorkerKeyParams(w));
            return r.isEmpty() ? QVariantList{} : r.first();
        };
        const QVariantList attestA = latest(A), attestB = latest(B);
        QCOMPARE(attestA.size(), 2);
        QCOMPARE(attestB.size(), 2);
        QVERIFY(attestA[0] != attestB[0]); // the two categories differ

        const QString fioB = one("select fio from reg_kadr_pd where" + kOfWorker, apptest::WorkerKeyParams(B)).toString().trimmed();
        withPostsFromRegister(A, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(oldA.Post));
            run(form->Action("ExchangePostAction"), [&](QWidget* dialog) {
                fillRotation(dialog, ws[b][6].toInt(), fioB, left);
                if (QTest::currentTestFailed())
                    return;
                m_program->ClearMessages();
                ok(dialog);
                QVERIFY2(!dialog->isVisible(), qPrintable(m_program->Errors().join('\n')));
            });
        });

        struct Expected {
            TWorkerKey who;
            int staff;
            QString org;
            int workType;
            QVariantList attest;
        };
        for (const Expected& e : {Expected{A, ws[b][6].toInt(), orgB, workTypeB, attestA},
                                  Expected{B, ws[a][6].toInt(), orgA, workTypeA, attestB}}) {
            QVariantMap p = apptest::WorkerKeyParams(e.who);
            p.insert("d", left.addDays(1));
            const auto made = rows("select reg_shtat_id, nazva_org, dic_work_type_id, dic_kateg_id, reg_kadr_attest_id, "
                                   "attest_dic_oblast_id, attest_gruppa, attest_territoriy, attest_nom_ustan, attest_reg_kadr_pd_id "
                                   "from reg_kadr_rabota where" + kOfWorker + " and stan_zapisi = '1' and priyiom_date_on = :d",
                                   p);
            QCOMPARE(made.size(), 1);
            const QVariantList& m = made[0];
            QCOMPARE(m[0].toInt(), e.staff);
            QCOMPARE(m[1].toString(), e.org);
            QCOMPARE(m[2].toInt(), e.workType);
            QCOMPARE(m[3].toInt(), e.attest[0].toInt());
            QCOMPARE(m[4].toInt(), e.attest[1].toInt());
            QCOMPARE((QVariantList{m[5].toInt(), m[6].toInt(), m[7].toInt(), m[8].toInt(), m[9].toInt()}),
                     (QVariantList{e.who.Institution.Region, e.who.Institution.Group, e.who.Institution.Territory,
                                   e.who.Institution.Institution, e.who.Worker}));
        }
    }
};

VC_TEST_RUNNER(TstPostsE2E, test::RunOnLaptopScreen)
#include "tst_posts_e2e.moc"
