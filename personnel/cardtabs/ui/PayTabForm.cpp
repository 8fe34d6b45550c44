#include "personnel/cardtabs/ui/PayTabForm.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/PayServices.h"
#include "core/ui/DateBoxChecks.h"
#include "personnel/cardtabs/PayTab.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "staff/PaymentValues.h"

#include <QAction>
#include <QLineEdit>

namespace vc::cardtabs {

namespace {
const QString kId = QStringLiteral("REG_KADR_OPL_ID");
const QString kPost = QStringLiteral("REG_KADR_RABOTA_ID");
const QString kKind = QStringLiteral("DIC_OPL_ID");
bool isNone(const QVariant& v) { return !v.isValid() || v.isNull(); }
} // namespace

TFormReg_Kadr_Opl::TFormReg_Kadr_Opl(QWidget* parent) : TCardTabForm(Reg_Kadr_Opl(), parent) {}

QVariantMap TFormReg_Kadr_Opl::NewRowValues() const {
    db::Transaction rt(d_s().database(), db::TransactionParams::readOnly());
    const TPayPost post = DefaultPayPost(rt, Worker());
    rt.commit();
    return post.values;
}

void TFormReg_Kadr_Opl::EditorCreated(TTableEditForm* editor) {
    auto* calc = new QAction(tr("Розрахунок"), editor);
    calc->setObjectName(QStringLiteral("actCalculate"));
    calc->setShortcut(QKeySequence(Qt::Key_F3));
    calc->setShortcutContext(Qt::WindowShortcut);
    editor->addAction(calc);
    connect(calc, &QAction::triggered, editor, [this, editor] {
        editor->Binding().store();
        CalculateAmount(editor);
    });
    // leaving the percent computes an amount not yet given
    if (auto* percent = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("PROCENT"))))
        connect(percent, &QLineEdit::editingFinished, editor, [this, editor] {
            editor->Binding().store();
            const auto amount = PayAmountOf(editor->DataSet().value(QStringLiteral("SUMMA")));
            if (!amount || amount->units == 0)
                CalculateAmount(editor);
        });
}

bool TFormReg_Kadr_Opl::CalculateAmount(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    const QVariant kind = ds.value(kKind);
    if (isNone(kind))
        return false;
    db::Transaction tr(ds.database(), db::TransactionParams::readOnly());
    tr.startIfNeeded();
    db::Query q(ds.database(), tr);
    q.prepare(QStringLiteral("select calculation_method from dic_opl where dic_opl_id = :kind"));
    q.setParam(QStringLiteral("kind"), kind);
    q.open();
    if (!q.next()) {
        q.close();
        tr.commit();
        return false;
    }
    const QString list = q.value(0).toString();
    q.close();

    const TWorkerKey worker = Worker();
    const int post = ds.value(kPost).toInt();
    const QDate date = WorkingDate();
    int staffRow = 0, staffType = 0, postCode = 0;
    if (!isNone(ds.value(kPost))) {
        db::Query p(ds.database(), tr);
        p.prepare(QStringLiteral("select r.reg_shtat_id, s.dic_med_prac_id, s.k4_prof from reg_kadr_rabota r "
                                 "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
                                 "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan "
                                 "and s.reg_shtat_id = r.reg_shtat_id "
                                 "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n "
                                 "and r.reg_kadr_pd_id = :w and r.reg_kadr_rabota_id = :post"));
        p.setParam(QStringLiteral("r"), worker.Institution.Region);
        p.setParam(QStringLiteral("g"), worker.Institution.Group);
        p.setParam(QStringLiteral("t"), worker.Institution.Territory);
        p.setParam(QStringLiteral("n"), worker.Institution.Institution);
        p.setParam(QStringLiteral("w"), worker.Worker);
        p.setParam(QStringLiteral("post"), post);
        p.open();
        if (p.next()) {
            staffRow = p.value(0).toInt();
            staffType = p.value(1).toInt();
            postCode = p.value(2).toInt();
        }
        p.close();
    }
    const int category = staffRow ? GetQualificationCategory(worker, date, staffType, postCode, staffRow) : -1;
    const db::Decimal amount =
        staff::payments::CalcPostPaymentAmount(list, TPostKey{worker, post}, false, date, ds.value(QStringLiteral("PROCENT")).toDouble(),
                                     kind.toInt(), category, staffRow, ds.value(kId).toInt(), &tr);
    tr.commit();
    ds.setValue(QStringLiteral("SUMMA"), QVariant::fromValue(amount.rescaled(2)));
    editor->Binding().loadField(QStringLiteral("SUMMA"));
    return true;
}

bool TFormReg_Kadr_Opl::CheckRow(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    const TWorkerKey worker = Worker();
    // a post chosen by its number takes its institution columns from the post itself
    if (!isNone(ds.value(kPost))) {
        db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
        const TPayPost post = DefaultPayPost(rt, worker, ds.value(kPost).toInt(), false);
        rt.commit();
        if (!post.found) {
            editor->Editor(kPost)->setFocus();
            ShowError(tr("Працівник не має такої посади"));
            return false;
        }
        for (auto it = post.values.cbegin(); it != post.values.cend(); ++it)
            if (it.key().startsWith(QStringLiteral("ORG_")))
                ds.setValue(it.key(), it.value());
    }
    for (const char* f : {"OPL_FROM", "NAKAZ_DATA", "OPL_TO", "NAKAZ_DATA0"})
        if (IsDateBeforeBirth(editor->Editor(QString::fromLatin1(f)), WorkerRow()))
            return false;

    TPayCheckInput in;
    in.percent = ds.value(QStringLiteral("PROCENT"));
    in.amount = PayAmountOf(ds.value(QStringLiteral("SUMMA")));
    in.kind = ds.value(kKind).toInt();
    in.dateFrom = ds.asDate(QStringLiteral("OPL_FROM"));
    in.dateTo = ds.asDate(QStringLiteral("OPL_TO"));
    if (!isNone(ds.value(kPost)) && !isNone(ds.value(kKind))) {
        db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
        in.sameKindInForce = HasPayRowInForce(rt, worker, ds.value(kPost).toInt(), in.kind, ds.value(kId).toInt(), in.dateFrom);
        rt.commit();
    }
    for (const TCheckFinding& f : CheckPayRow(in)) {
        if (!f.field.isEmpty())
            if (QWidget* box = editor->Editor(f.field); box && box->isEnabled())
                box->setFocus();
        if (f.kind == TCheckKind::Error) {
            ShowError(f.message);
            return false;
        }
        if (!AskYesNo(f.message))
            return false;
    }
    if (!CheckDatesOrder(tr("Дата призначення оплати"), tr("Дата зняття оплати"), in.dateFrom, in.dateTo)) {
        editor->Editor(QStringLiteral("OPL_FROM"))->setFocus();
        return false;
    }
    return true;
}

} // namespace vc::cardtabs
