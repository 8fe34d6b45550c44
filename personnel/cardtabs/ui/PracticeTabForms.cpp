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

#include <cstddef>

namespace vc::cardtabs {

namespace {

// The stored text read as a whole number; 0 for an empty or non-numeric text.
qint64 numberOf(const db::DataSet& ds, const QString& field) {
    bool ok = false;
    const qint64 n = ds.asString(field).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Focuses the field's editor and refuses.
bool stayOn(TTableEditForm* editor, const QString& field) {
    if (QWidget* w = editor->Editor(field))
        w->setFocus(Qt::OtherFocusReason);
    return false;
}

// Shows `message` as an error, focuses the field's editor and refuses.
bool refuse(TTableEditForm* editor, const QString& field, const QString& message) {
    ShowError(message);
    return stayOn(editor, field);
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
        if (IsInternshipSpeciality(specId, true))
            return stayOn(editor, QStringLiteral("DIC_SPEC_ID"));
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
        if (IsInternshipSpeciality(ds.asInt(QStringLiteral("DIC_SPEC_ID")), true))
            return stayOn(editor, QStringLiteral("DIC_SPEC_ID"));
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

// A tab window of the card: its description and the window made on it.
struct TTabWindow {
    const TCardTabDef& (*def)();
    TCardTabForm* (*make)(QWidget* parent);
};

template <class Form>
TCardTabForm* make(QWidget* parent) {
    return new Form(parent);
}

// The window of the tab named `name` among `windows`; none when it is not one of them.
template <std::size_t N>
TCardTabForm* windowOf(const TTabWindow (&windows)[N], const QString& name, QWidget* parent) {
    for (const TTabWindow& w : windows)
        if (name == w.def().name)
            return w.make(parent);
    return nullptr;
}

} // namespace

TCardTabForm* CreatePracticeTab(const QString& name, QWidget* parent) {
    static const TTabWindow windows[] = {{Reg_Kadr_Gol, make<TFormReg_Kadr_Gol>},
                                         {Reg_Kadr_Derg, make<TFormReg_Kadr_Derg>},
                                         {Reg_Kadr_Licens, make<TFormReg_Kadr_Licens>}};
    return windowOf(windows, name, parent);
}

TCardTabForm* CreateCardTab(const QString& name, QWidget* parent) {
    static const TTabWindow windows[] = {{Reg_Rodyna, make<TFormReg_Rodyna>},
                                         {Reg_Kadr_Obraz, make<TFormReg_Kadr_Obraz>},
                                         {Reg_Kadr_Attest, make<TFormReg_Kadr_Attest>},
                                         {Reg_Kadr_Kval, make<TFormReg_Kadr_Kval>},
                                         {Reg_Kadr_Neprac, make<TFormReg_Kadr_Neprac>},
                                         {Reg_Kadr_Viysk, make<TFormReg_Kadr_Viysk>},
                                         {Reg_Kadr_Kateg, make<TFormReg_Kadr_Kateg>},
                                         {Reg_Kadr_Opl, make<TFormReg_Kadr_Opl>}};
    if (TCardTabForm* tab = CreateHonourTab(name, parent))
        return tab;
    if (TCardTabForm* tab = windowOf(windows, name, parent))
        return tab;
    return CreatePracticeTab(name, parent);
}

} // namespace vc::cardtabs
