#include "personnel/cardtabs/ui/CategoryTabForm.h"

#include "core/db/DataSet.h"
#include "core/rules/Dates.h"
#include "core/ui/DateBoxChecks.h"
#include "personnel/cardtabs/CategoryTab.h"
#include "shell/framework/TableEditForm.h"

#include <QFormLayout>
#include <QLabel>

namespace vc::cardtabs {

TFormReg_Kadr_Kateg::TFormReg_Kadr_Kateg(QWidget* parent) : TCardTabForm(Reg_Kadr_Kateg(), parent) {}

// The series and number are those of the document that grants the category: a heading above them.
void TFormReg_Kadr_Kateg::EditorCreated(TTableEditForm* editor) {
    const TEditorFormRow series = EditorFormRow(editor, editor->Editor(QStringLiteral("POSV_SER")));
    if (series.row < 0)
        return;
    auto* heading = new QLabel(tr("Посвідчення:"), editor);
    heading->setObjectName(QStringLiteral("LabelDocument"));
    series.form->insertRow(series.row, heading);
}

bool TFormReg_Kadr_Kateg::CheckRow(TTableEditForm* editor) {
    QWidget* from = editor->Editor(QStringLiteral("INVAL_DATE_FROM"));
    QWidget* to = editor->Editor(QStringLiteral("INVAL_DATE_TO"));
    if (IsDateBeforeBirth(from, WorkerRow()) || IsDateBeforeBirth(to, WorkerRow()))
        return false;
    const db::DataSet& ds = editor->DataSet();
    if (!CheckDatesOrder(tr("З якого часу"), tr("До якого терміну"), ds.value(QStringLiteral("INVAL_DATE_FROM")).toDate(),
                         ds.value(QStringLiteral("INVAL_DATE_TO")).toDate())) {
        if (from)
            from->setFocus();
        return false;
    }
    return true;
}

} // namespace vc::cardtabs

#include "moc_CategoryTabForm.cpp"
