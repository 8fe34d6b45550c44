#include "personnel/cardtabs/ui/FamilyTabForm.h"

#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Formatting.h"
#include "core/ui/DateBoxChecks.h"
#include "personnel/cardtabs/FamilyTab.h"
#include "shell/framework/TableEditForm.h"

#include <QLineEdit>

namespace vc::cardtabs {

namespace {

const QStringList kNameFields = {QStringLiteral("PRIZVISCHE"), QStringLiteral("IMYA"), QStringLiteral("POBATKOVI")};

bool askToGoOn(const QString& text) {
    return MessageDialog(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) == mrYes;
}

bool isBlankName(const db::DataSet& ds, const QString& field) {
    const QString t = ds.asString(field).trimmed();
    return t.isEmpty() || t == QStringLiteral("-");
}

void focus(TTableEditForm* editor, const QString& field) {
    if (QWidget* w = editor->Editor(field))
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace

TFormReg_Rodyna::TFormReg_Rodyna(QWidget* parent) : TCardTabForm(Reg_Rodyna(), parent) {}

QVariantMap TFormReg_Rodyna::NewRowValues() const {
    const db::DataSet* worker = WorkerRow();
    if (!worker || !worker->isOpen() || worker->isEmpty() || !worker->hasField(QStringLiteral("PRIZVISCHE")))
        return {};
    return {{QStringLiteral("PRIZVISCHE"), worker->value(QStringLiteral("PRIZVISCHE"))}};
}

void TFormReg_Rodyna::EditorCreated(TTableEditForm* editor) {
    // Leaving any of the three name boxes gives all three a capital first letter.
    QList<QLineEdit*> boxes;
    for (const QString& f : kNameFields)
        if (auto* box = qobject_cast<QLineEdit*>(editor->Editor(f)))
            boxes << box;
    for (QLineEdit* box : boxes)
        connect(box, &QLineEdit::editingFinished, editor, [boxes] {
            for (QLineEdit* b : boxes) {
                const QString upper = UpperFirstChar(b->text());
                if (upper != b->text())
                    b->setText(upper);
            }
        });
}

bool TFormReg_Rodyna::CheckRow(TTableEditForm* editor) {
    const db::DataSet& ds = editor->DataSet();
    const int kind = ds.asInt(QStringLiteral("DIC_CHLEN_ROD_ID"));
    if (kind == 0) {
        focus(editor, QStringLiteral("DIC_CHLEN_ROD_ID"));
        ShowError(tr("Не заповнене поле \"Член родини\"!"));
        return false;
    }
    const QList<std::pair<QString, QString>> names = {
        {QStringLiteral("PRIZVISCHE"), tr("Увага!\r\nНе заповнене прізвище!\r\nПродовжити?")},
        {QStringLiteral("IMYA"), tr("Увага!\r\nНе заповнене ім'я!\r\nПродовжити?")},
        {QStringLiteral("POBATKOVI"), tr("Увага!\r\nНе заповнене по-батькові!\r\nПродовжити?")},
    };
    for (const auto& [field, question] : names)
        if (isBlankName(ds, field) && !askToGoOn(question)) {
            focus(editor, field);
            return false;
        }
    const QString birthField = QStringLiteral("NARODG_DATE");
    QWidget* birthBox = editor->Editor(birthField);
    const QDate birth = ds.asDate(birthField);
    if (!birth.isValid() && !askToGoOn(tr("Увага!\r\nНе заповнена дата народження!\r\nПродовжити?"))) {
        focus(editor, birthField);
        return false;
    }
    if (IsDateEditWrong(birthBox))
        return false;
    if (IsDescendantKind(kind) && IsDateBeforeBirth(birthBox, WorkerRow()))
        return false;
    // A member born today or later is asked about (by the computer's date: it is about the real day).
    if (birth.isValid() && birth >= QDate::currentDate() &&
        !askToGoOn(tr("Увага!\r\nДата народження більша за сьогоднішню!\r\nПродовжити?"))) {
        focus(editor, birthField);
        return false;
    }
    return true;
}

} // namespace vc::cardtabs

#include "moc_FamilyTabForm.cpp"
