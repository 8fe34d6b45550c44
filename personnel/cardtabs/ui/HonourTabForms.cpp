#include "personnel/cardtabs/ui/HonourTabForms.h"

#include "core/db/DataSet.h"
#include "core/rules/Dates.h"
#include "core/ui/DateBoxChecks.h"
#include "personnel/cardtabs/HonourTabs.h"
#include "shell/framework/TableEditForm.h"

namespace vc::cardtabs {

namespace {

// Awards: the date may not be earlier than the worker's birth.
class TFormReg_Kadr_Nagorod : public TCardTabForm {
public:
    explicit TFormReg_Kadr_Nagorod(QWidget* parent) : TCardTabForm(Reg_Kadr_Nagorod(), parent) {}

protected:
    bool CheckRow(TTableEditForm* editor) override {
        return !IsDateBeforeBirth(editor->Editor(QStringLiteral("NAGOROD_DATE_FROM")), WorkerRow());
    }
};

// Elected bodies: both dates not before the birth, the leaving date not before the election.
class TFormReg_Kadr_Vibir : public TCardTabForm {
public:
    explicit TFormReg_Kadr_Vibir(QWidget* parent) : TCardTabForm(Reg_Kadr_Vibir(), parent) {}

protected:
    bool CheckRow(TTableEditForm* editor) override {
        QWidget* from = editor->Editor(QStringLiteral("VIBIR_DATE_FROM"));
        QWidget* to = editor->Editor(QStringLiteral("VIBIR_DATE_TO"));
        if (IsDateBeforeBirth(from, WorkerRow()) || IsDateBeforeBirth(to, WorkerRow()))
            return false;
        const db::DataSet& ds = editor->DataSet();
        if (!CheckDatesOrder(tr("Дата обрання"), tr("Дата вибуття"), ds.asDate(QStringLiteral("VIBIR_DATE_FROM")),
                             ds.asDate(QStringLiteral("VIBIR_DATE_TO")))) {
            from->setFocus(Qt::OtherFocusReason);
            return false;
        }
        return true;
    }
};

} // namespace

TCardTabForm* CreateHonourTab(const QString& name, QWidget* parent) {
    if (name == Reg_Kadr_Nagorod().name)
        return new TFormReg_Kadr_Nagorod(parent);
    if (name == Reg_Kadr_Vibir().name)
        return new TFormReg_Kadr_Vibir(parent);
    if (name == Reg_Kadr_Mova().name)
        return new TCardTabForm(Reg_Kadr_Mova(), parent);
    return nullptr;
}

} // namespace vc::cardtabs
