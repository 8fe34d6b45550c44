#pragma once
// Helpers of the card-tab tests: a fresh database with one worker, statements run and read back,
// keys pressed in a tab window, and acting in the next record editor once it is open.
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/ShownWindows.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/cardtabs/CardChecks.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>

namespace vc::test {

// Runs `action` with the next record editor as soon as it is the active modal window. The list
// windows are modal themselves, so the wait is for an editor, not for any modal window.
inline void OnNextEditor(std::function<void(TTableEditForm*)> action) {
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* editor = qobject_cast<TTableEditForm*>(QApplication::activeModalWidget());
        if (!editor || !editor->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(editor);
    });
    timer->start();
}

// A key of the list window as the user presses it; when the window cannot be made active (a
// loaded machine without a window manager), the action the key is the shortcut of.
inline void PressListKey(cardtabs::TCardTabForm& tab, Qt::Key key) {
    tab.activateWindow();
    if (QTest::qWaitForWindowActive(&tab, 2000)) {
        QTest::keyClick(tab.RxDBGrid1(), key);
        return;
    }
    for (QAction* a : tab.actions())
        if (a->shortcut() == QKeySequence(key) && a->isEnabled()) {
            a->trigger();
            return;
        }
    QFAIL("no action for the key");
}

// Opens the record editor with `key` (F7, F5, F4) in the tab, fills it and saves it; true when it
// was stored (a refused save closes the editor).
inline bool edit(cardtabs::TCardTabForm& tab, Qt::Key key, const std::function<void(TTableEditForm*)>& fill) {
    bool stored = false;
    OnNextEditor([&](TTableEditForm* ed) {
        fill(ed);
        stored = ed->SaveRecord();
        if (!stored)
            ed->reject();
    });
    PressListKey(tab, key);
    return stored;
}

// The list windows made next are driven, in turn, by these actions (each once it is shown); a
// window made after the last action is left alone.
inline void DriveNextLists(std::deque<std::function<void(TTableListForm*)>> actions) {
    auto queue = std::make_shared<std::deque<std::function<void(TTableListForm*)>>>(std::move(actions));
    test::OnShown<TTableListForm>([queue](TTableListForm* l) {
        if (queue->empty())
            return;
        auto action = queue->front();
        queue->pop_front();
        QTimer::singleShot(0, l, [l, action] { action(l); });
    });
}

// The values of one column of a list window's rows (each once when `distinct`).
inline QStringList ListColumn(const TTableListForm& list, const char* field, bool distinct = false) {
    QStringList out;
    const db::DataSet& ds = list.d_s();
    const int f = ds.fieldIndex(QString::fromLatin1(field));
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, f).toString();
    if (distinct)
        out.removeDuplicates();
    return out;
}

// What a row's checks found, in their order: "E:FIELD" an error, "W:FIELD" a warning question,
// "C:FIELD" a confirmation question.
inline QStringList FindingCodes(const QList<cardtabs::TCheckFinding>& findings) {
    QStringList out;
    for (const cardtabs::TCheckFinding& f : findings) {
        const char kind = f.kind == cardtabs::TCheckKind::Error ? 'E' : f.kind == cardtabs::TCheckKind::WarnAsk ? 'W' : 'C';
        out << QString(QLatin1Char(kind)) + QLatin1Char(':') + f.field;
    }
    return out;
}

// Puts a number into an editor's lookup or plain field.
inline void number(TTableEditForm* ed, const char* field, int value) {
    QWidget* w = ed->Editor(QString::fromLatin1(field));
    if (auto* l = qobject_cast<TLookupEdit*>(w))
        l->setValue(value);
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(QString::number(value));
    else
        QFAIL(field);
}

// Types `text` into an editor's line field.
inline void setText(TTableEditForm* ed, const char* field, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(ed->Editor(QString::fromLatin1(field)));
    QVERIFY2(line, field);
    line->setText(text);
}

// Sets an editor's date field.
inline void setDate(TTableEditForm* ed, const char* field, const QDate& date) {
    auto* box = qobject_cast<TDateEdit*>(ed->Editor(QString::fromLatin1(field)));
    QVERIFY2(box, field);
    box->setDate(date);
}

// Chooses the item of an editor's list field by its text.
inline void choose(TTableEditForm* ed, const char* field, const QString& item) {
    auto* combo = qobject_cast<QComboBox*>(ed->Editor(QString::fromLatin1(field)));
    QVERIFY2(combo, field);
    combo->setCurrentIndex(combo->findText(item));
}

// A fresh schema database through the program's data module, with institution 3/1/2/10 and its
// worker 1 Кам'янська Мар'яна Іванівна (surname Кам'янська, born 01.05.1980) open in `worker`,
// the shell's hooks and the card dictionaries registered.
struct CardTabFixture : SchemaCopyFixture {
    std::unique_ptr<db::DataSet> worker;

    void create() {
        QVERIFY(home.isValid());
        KeepWindowLayoutsIn(home);
        attachSchemaCopy();
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                            "values (3, 1, 2, 10, 'Міська лікарня')"));
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                            "prizvische, narodg_date) values (3, 1, 2, 10, 1, 'Кам''янська Мар''яна Іванівна', 'Кам''янська', "
                            "'1980-05-01')"));
        db::Transaction& tr = data->pFIBTransaction1();
        worker = std::make_unique<db::DataSet>(*db, tr);
        worker->setSelectSql(QStringLiteral("select * from reg_kadr_pd where reg_kadr_pd_id = 1"));
        tr.startIfNeeded();
        worker->open();
        InstallShellHooks();
        cardtabs::RegisterCardDictionaries();
    }
    void destroy() {
        RemoveShellHooks();
        worker.reset();
        data.reset();
    }

    // The worker's post 4, hired 15.01.2020, on staff row 7 (a doctor's row without a category).
    void addDoctorPost() {
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                            "dic_med_prac_id, oklad_shtat) values (3, 1, 2, 10, 7, 1, 8000)"));
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                            "stavka, nazva_pos_shtat, stan_zapisi, priyiom_date_on) "
                            "values (3, 1, 2, 10, 1, 4, 3, 1, 2, 10, 7, 1, 'Лікар-терапевт', '1', '2020-01-15')"));
    }

    void exec(const QString& sql) {
        db::Transaction tr(*db);
        db::Query q(*db, tr);
        q.prepare(sql);
        tr.startIfNeeded();
        q.execute();
        tr.commit();
    }
    // The rows of a select, each as its cells joined by "|" (dates as dd.MM.yyyy).
    QStringList rows(const QString& sql) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.prepare(sql);
        q.open();
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QVariant v = q.value(i);
                cells << (v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        tr.commit();
        return out;
    }
    // A tab window on the worker, shown.
    template <typename Tab>
    std::unique_ptr<Tab> show(std::unique_ptr<Tab> tab) {
        if (!tab)
            return nullptr;
        tab->SetWorkerDataSet(worker.get());
        tab->show();
        if (!QTest::qWaitForWindowExposed(tab.get()))
            return nullptr;
        return tab;
    }
    // The card tab window of that name (TFormReg_Kadr_Neprac, …) on the worker, shown.
    std::unique_ptr<cardtabs::TCardTabForm> openTab(const QString& name) {
        return show(std::unique_ptr<cardtabs::TCardTabForm>(cardtabs::CreateCardTab(name)));
    }
};

} // namespace vc::test
