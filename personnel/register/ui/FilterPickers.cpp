#include "personnel/register/ui/FilterPickers.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/PickerField.h"
#include "shell/widgets/SelectViewDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

namespace vc::personnel {

QToolButton* FilterPickerButton(QWidget* field, const char* name, const std::function<void()>& pick)
{
    auto* b = new QToolButton(field->parentWidget());
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QCoreApplication::translate("vc::personnel::TFFilter", "Вибрати (Ctrl+F1)"));
    b->setFocusPolicy(Qt::TabFocus);
    // as high as its field: the row keeps its height
    b->setAutoRaise(true);
    b->setMaximumHeight(field->sizeHint().height());
    QObject::connect(b, &QToolButton::clicked, b, pick);
    PickerKey(field, b);
    return b;
}

namespace {
// The choice window of a set of names (statuses, staff types) started from the box's text; once
// chosen, the box lists the chosen text and shows it.
template <class Picker>
bool PickNamesInto(QComboBox* box, QWidget* parent, void (Picker::*preset)(const QString&))
{
    Picker picker(parent);
    (picker.*preset)(box->currentText());
    if (picker.exec() != QDialog::Accepted)
        return false;
    picker.SetList(box);
    return true;
}
} // namespace

bool PickStatusInto(QComboBox* box, QWidget* parent)
{
    return PickNamesInto(box, parent, &TFormSelectViewStatus::SetStatus);
}

bool PickMedTypesInto(QComboBox* box, QWidget* parent)
{
    return PickNamesInto(box, parent, &TFormSelectViewMedPrac::SetMedPrac);
}

bool PickSpecialityInto(QLineEdit* edit, QWidget* parent)
{
    const TPickResult r = dictionaries::PickSpeciality(parent, edit->text().trimmed());
    if (!r.chosen || r.id == -1)
        return false;
    edit->setText(r.name.trimmed());
    return true;
}

bool PickPostInto(QLineEdit* edit, QWidget* parent)
{
    const dictionaries::TPostChoice r = dictionaries::PickPost(parent, -1, edit->text().trimmed());
    if (!r.chosen || r.postCode == -1)
        return false;
    edit->setText(r.postName.trimmed());
    return true;
}

bool PickFullTypeInto(QComboBox* box, QWidget* parent)
{
    const QString old = box->currentText();
    const TPickResult r = TTableListForm::Pick(FormDic_Tip_Zakladu(), old.trimmed(), parent);
    // the list as the dictionary holds it now (the picker may have added or renamed types)
    QStringList names{QString()};
    {
        db::Database& database = requireMainConnection();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select nazva from dic_tip_zakladu order by nazva"));
        tr.start();
        q.execute();
        while (q.next())
            names << q.value(0).toString().trimmed();
        tr.commit();
    }
    const bool chosen = r.chosen && r.id != -1;
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(names);
    }
    const QString text = chosen ? r.name.trimmed() : old;
    const int i = box->findText(text);
    if (i >= 0)
        box->setCurrentIndex(i);
    else if (box->isEditable())
        box->setEditText(text);
    return chosen;
}

} // namespace vc::personnel
