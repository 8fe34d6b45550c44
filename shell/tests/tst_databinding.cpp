// The editors' one binding of widgets to a row: a stored value is shown as stored (a list value
// the list spells otherwise, a code), an untouched widget writes nothing back, a change while
// browsing opens the row when the editor asks for it, and a value its column refuses stays in
// view while the row changes under it.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/tests/ScratchTableTest.h"
#include "shell/framework/FieldEditors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace vc;

class TstDataBinding : public QObject, protected test::ScratchTableTest {
    Q_OBJECT

    std::unique_ptr<db::DataSet> row() {
        return openRows(QStringLiteral("select id, code, kind, name, amount from place where id = 1"),
                        QStringLiteral("place"));
    }
    static QComboBox* coded() {
        auto* c = new QComboBox;
        c->addItem(QString());
        c->addItem(QStringLiteral("Один"), 1);
        c->addItem(QStringLiteral("П'ять"), 5);
        return c;
    }
    static QComboBox* kinds() {
        auto* c = new QComboBox;
        c->addItem(QString());
        c->addItems({QStringLiteral("Комунальна"), QStringLiteral("Державна")});
        return c;
    }

private slots:
    void initTestCase() {
        createScratch(QStringLiteral("create table place (id integer not null primary key, code integer, "
                                     "kind varchar(20), name varchar(10), amount numeric(15,2))"));
    }
    void init() {
        m_db->executeImmediate(*m_tr, QStringLiteral("delete from place"));
        m_db->executeImmediate(*m_tr, QStringLiteral("insert into place values (1, 5, 'комунальна ', 'Мар''яна', 12.50)"));
        m_tr->commit();
    }
    void cleanupTestCase() {
        m_tr.reset();
        m_db.reset();
        m_scratch.reset();
    }

    // Shown as stored; storing untouched widgets changes nothing, and a widget changed and
    // changed back leaves the stored spelling.
    void storedValuesShownAndKept() {
        auto ds = row();
        QWidget parent;
        auto* code = coded();
        auto* kind = kinds();
        auto* name = new QLineEdit;
        auto* amount = new QLineEdit;
        for (QWidget* w : std::initializer_list<QWidget*>{code, kind, name, amount})
            w->setParent(&parent);
        TDataBinding binding(*ds);
        binding.bind(code, QStringLiteral("CODE"), TFieldKind::List);
        binding.bind(kind, QStringLiteral("KIND"), TFieldKind::List);
        binding.bind(name, QStringLiteral("NAME"), TFieldKind::Text);
        binding.bind(amount, QStringLiteral("AMOUNT"), TFieldKind::Number);
        binding.load();
        QCOMPARE(code->currentText(), QStringLiteral("П'ять"));
        QCOMPARE(kind->currentText(), QStringLiteral("комунальна"));
        QCOMPARE(amount->text(), QStringLiteral("12.50"));
        ds->edit();
        QVERIFY(binding.store());
        QVERIFY(!ds->isModified());
        kind->setCurrentIndex(1);
        QCOMPARE(ds->asString(QStringLiteral("KIND")), QStringLiteral("Комунальна"));
        kind->setCurrentIndex(kind->findText(QStringLiteral("комунальна")));
        QCOMPARE(ds->value(QStringLiteral("KIND")).toString(), QStringLiteral("комунальна "));
        code->setCurrentIndex(1);
        QCOMPARE(ds->value(QStringLiteral("CODE")).toInt(), 1);
        ds->cancel();
    }

    // A change while browsing opens the row only when the editor asks for it, and only for a
    // real change.
    void changeWhileBrowsing() {
        auto ds = row();
        QLineEdit name;
        TDataBinding binding(*ds);
        binding.bind(&name, QStringLiteral("NAME"), TFieldKind::Text);
        binding.load();
        name.setText(QStringLiteral("Оксана"));
        QCOMPARE(ds->state(), db::DataSetState::Browse);
        QCOMPARE(ds->asString(QStringLiteral("NAME")), QStringLiteral("Мар'яна"));
        binding.load();
        binding.setEditOnChange(true);
        name.setText(QStringLiteral("Мар'яна"));
        QCOMPARE(ds->state(), db::DataSetState::Browse);
        name.setText(QStringLiteral("Оксана"));
        QCOMPARE(ds->state(), db::DataSetState::Edit);
        QCOMPARE(ds->asString(QStringLiteral("NAME")), QStringLiteral("Оксана"));
        ds->cancel();
    }

    // A refused value is told once per change and stays in the widget while another field of
    // the row is set; the correction is written.
    void refusedValueStaysInView() {
        auto ds = row();
        QLineEdit name;
        QLineEdit amount;
        TDataBinding binding(*ds);
        binding.bind(&name, QStringLiteral("NAME"), TFieldKind::Text);
        binding.bind(&amount, QStringLiteral("AMOUNT"), TFieldKind::Number);
        binding.load();
        QSignalSpy refused(&binding, &TDataBinding::valueRefused);
        ds->edit();
        name.setText(QStringLiteral("Łódź"));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0][0].toString(), QStringLiteral("NAME"));
        QVERIFY(refused[0][1].toString().contains(QStringLiteral("«Ł»")));
        QCOMPARE(ds->asString(QStringLiteral("NAME")), QStringLiteral("Мар'яна"));
        name.setText(QStringLiteral("Łódź 2")); // typing on: not told at every key
        QCOMPARE(refused.size(), 1);
        ds->setValue(QStringLiteral("AMOUNT"), 13);
        QCOMPARE(amount.text(), QStringLiteral("13.00"));
        QCOMPARE(name.text(), QStringLiteral("Łódź 2"));
        QVERIFY(!binding.store());
        name.setText(QStringLiteral("Лодзь"));
        QVERIFY(binding.store());
        QCOMPARE(ds->asString(QStringLiteral("NAME")), QStringLiteral("Лодзь"));
        // Cancelling the row shows it as stored, a refused value included.
        name.setText(QStringLiteral("Łódź"));
        QCOMPARE(refused.size(), 3);
        ds->cancel();
        QCOMPARE(name.text(), QStringLiteral("Мар'яна"));
        QCOMPARE(amount.text(), QStringLiteral("12.50"));
        // Also when the field never changed before the refusal.
        ds->edit();
        name.setText(QStringLiteral("Łódź"));
        ds->cancel();
        QCOMPARE(name.text(), QStringLiteral("Мар'яна"));
    }
};

VC_TEST_MAIN(TstDataBinding)
#include "tst_databinding.moc"
