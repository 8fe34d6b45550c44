#include "personnel/cardtabs/ui/PracticeTabForms.h"

#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/StaffTypeRules.h"
#include "core/ui/DateBoxChecks.h"
#include "personnel/cardtabs/PracticeTabs.h"
#include "personnel/cardtabs/FamilyTab.h"
#include "personnel/cardtabs/MilitaryTab.h"
#include "personnel/cardtabs/AttestationTab.h"
#include "personnel/cardtabs/AbsenceTab.h"
#include "personnel/cardtabs/CategoryTab.h"
#include "personnel/cardtabs/CourseTab.h"
#include "personnel/cardtabs/EducationTab.h"
#include "personnel/cardtabs/PayTab.h"
#include "personnel/cardtabs/ui/AttestationTabForm.h"
#include "personnel/cardtabs/ui/AbsenceTabForm.h"
#include "personnel/cardtabs/ui/CategoryTabForm.h"
#include "personnel/cardtabs/ui/CourseTabForm.h"
#include "personnel/cardtabs/ui/EducationTabForm.h"
#include "personnel/cardtabs/ui/FamilyTabForm.h"
#include "personnel/cardtabs/ui/HonourTabForms.h"
#include "personnel/cardtabs/ui/MilitaryTabForm.h"
#include "personnel/cardtabs/ui/PayTabForm.h"
#include "shell/framework/TableEditForm.h"

namespace vc::cardtabs {

namespace {

// The stored text read as a whole number; 0 for an empty or non-numeric text.
qint64 numberOf(const db::DataSet& ds, const QString& field) {
    bool ok = false;
    const qint64 n = ds.asString(field).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Shows `message` as an error, focuses the field's editor and refuses.
bool refuse(TTableEditForm* editor, const QString& field, const QString& message) {
    ShowError(message);
    if (QWidget* w = editor->Editor(field))
        w->setFocus(Qt::OtherFocusReason);
    return false;
}

// Both dates not before the birth, then the end not before the start (the start focused).
bool periodOk(TTableEditForm* editor, const db::DataSet* worker, const QString& fromField, const QString& toField,
              const QString& fromName, const QString& toName) {
    QWidget* from = editor->Editor(fromField);
    if (IsDateBeforeBirth(from, worker) || IsDateBeforeBirth(editor->Editor(toField), worker))
        return false;
    const db::DataSet& ds = editor->DataSet();
    if (!CheckDatesOrder(fromName, toName, ds.asDate(fromField), ds.asDate(toField))) {
        from->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

class TFormReg_Kadr_Gol : public TCardTabForm {
public:
    explicit TFormReg_Kadr_Gol(QWidget* parent) : TCardTabForm(Reg_Kadr_Gol(), parent) {}

protected:
    bool CheckRow(TTableEditForm* editor) override {
        const db::DataSet& ds = editor->DataSet();
        const int specId = ds.asInt(QStringLiteral("DIC_SPEC_ID"));
        if (specId == 0)
            return refuse(editor, QStringLiteral("DIC_SPEC_ID"), tr("Ви заповнили не всі необхідні поля"));
        if (IsInternshipSpeciality(specId, true)) {
            if (QWidget* w = editor->Editor(QStringLiteral("DIC_SPEC_ID")))
                w->setFocus(Qt::OtherFocusReason);
            return false;
        }
        return periodOk(editor, WorkerRow(), QStringLiteral("GOL_DATE_FROM"), QStringLiteral("GOL_DATE_TO"),
                        tr("Дата початку"), tr("Дата закінчення"));
    }
};

class TFormReg_Kadr_Derg : public TCardTabForm {
public:
    explicit TFormReg_Kadr_Derg(QWidget* parent) : TCardTabForm(Reg_Kadr_Derg(), parent) {}

protected:
    bool CheckRow(TTableEditForm* editor) override {
        return periodOk(editor, WorkerRow(), QStringLiteral("RANG_DATE_FROM"), QStringLiteral("RANG_DATE_TO"),
                        tr("Ранг з"), tr("Ранг по"));
    }
};

class TFormReg_Kadr_Licens : public TCardTabForm {
public:
    explicit TFormReg_Kadr_Licens(QWidget* parent) : TCardTabForm(Reg_Kadr_Licens(), parent) {}

protected:
    bool CheckRow(TTableEditForm* editor) override {
        const db::DataSet& ds = editor->DataSet();
        if (numberOf(ds, QStringLiteral("LICENS_NOM")) == 0)
            return refuse(editor, QStringLiteral("LICENS_NOM"), tr("Заповніть номер ліцензії."));
        if (IsInternshipSpeciality(ds.asInt(QStringLiteral("DIC_SPEC_ID")), true)) {
            if (QWidget* w = editor->Editor(QStringLiteral("DIC_SPEC_ID")))
                w->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (ds.isNull(QStringLiteral("RISH_DATE")))
            return refuse(editor, QStringLiteral("RISH_DATE"), tr("Заповніть дату прийняття рішення про видачу ліцензії."));
        if (numberOf(ds, QStringLiteral("RISH_NOM")) == 0)
            return refuse(editor, QStringLiteral("RISH_NOM"), tr("Заповніть номер рішення про видачу ліцензії."));
        if (IsDateBeforeBirth(editor->Editor(QStringLiteral("RISH_DATE")), WorkerRow()))
            return false;
        if (ds.isNull(QStringLiteral("SROK_DATE_FROM")))
            return refuse(editor, QStringLiteral("SROK_DATE_FROM"), tr("Заповніть поле \"Строк дії ліцензії з:\"."));
        return periodOk(editor, WorkerRow(), QStringLiteral("SROK_DATE_FROM"), QStringLiteral("SROK_DATE_TO"),
                        tr("Строк дії ліцензії з:"), tr("Строк дії ліцензії по:"));
    }
};

} // namespace

TCardTabForm* CreatePracticeTab(const QString& name, QWidget* parent) {
    if (name == Reg_Kadr_Gol().name)
        return new TFormReg_Kadr_Gol(parent);
    if (name == Reg_Kadr_Derg().name)
        return new TFormReg_Kadr_Derg(parent);
    if (name == Reg_Kadr_Licens().name)
        return new TFormReg_Kadr_Licens(parent);
    return nullptr;
}

TCardTabForm* CreateCardTab(const QString& name, QWidget* parent) {
    if (TCardTabForm* tab = CreateHonourTab(name, parent))
        return tab;
    if (name == Reg_Rodyna().name)
        return new TFormReg_Rodyna(parent);
    if (name == Reg_Kadr_Obraz().name)
        return new TFormReg_Kadr_Obraz(parent);
    if (name == Reg_Kadr_Attest().name)
        return new TFormReg_Kadr_Attest(parent);
    if (name == Reg_Kadr_Kval().name)
        return new TFormReg_Kadr_Kval(parent);
    if (name == Reg_Kadr_Neprac().name)
        return new TFormReg_Kadr_Neprac(parent);
    if (name == Reg_Kadr_Viysk().name)
        return new TFormReg_Kadr_Viysk(parent);
    if (name == Reg_Kadr_Kateg().name)
        return new TFormReg_Kadr_Kateg(parent);
    if (name == Reg_Kadr_Opl().name)
        return new TFormReg_Kadr_Opl(parent);
    return CreatePracticeTab(name, parent);
}

} // namespace vc::cardtabs
