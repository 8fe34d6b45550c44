#include "orders/ui/OrderKindEditors.h"

#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/RecordRights.h"
#include "orders/OrderText.h"
#include "orders/ui/FieldPicker.h"
#include "orders/ui/OrderDictionaries.h"
#include "core/state/RegisterState.h"
#include "shell/mainwindow/DrillDown.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

namespace vc::orders {

namespace {

QPlainTextEdit* memo(const char* name, int lines) {
    auto* m = new QPlainTextEdit;
    m->setObjectName(QString::fromLatin1(name));
    m->setTabChangesFocus(true);
    m->setMinimumHeight(lines * 18);
    return m;
}

void fillCodes(QComboBox* box, const TCodeNames& names, int current, bool blankFirst) {
    box->clear();
    if (blankFirst)
        box->addItem(QString(), 0);
    for (const auto& [code, name] : names)
        box->addItem(name, code);
    const int at = box->findData(current);
    box->setCurrentIndex(at >= 0 ? at : (blankFirst || box->count() == 0 ? 0 : 0));
}

// A "..." button with the picker's hint.
QToolButton* pickButton(const char* name) {
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QCoreApplication::translate("vc::orders::TDicOrderItemForm", "Вибрати (Ctrl+F1)"));
    return b;
}

QWidget* withButton(QWidget* field, QToolButton* button) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field, 1);
    row->addWidget(button);
    return holder;
}

// Ctrl+F1 in `field` presses `button`.
void pickOnCtrlF1(QWidget* field, QToolButton* button) {
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), field);
    key->setContext(Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, button, &QToolButton::click);
}

} // namespace

TPickResult PickFromDictionary(const QString& listClass, const QString& start, QWidget* parent) {
    std::unique_ptr<QDialog> window = MakeListWindow(listClass, true);
    if (auto* list = qobject_cast<TTableListForm*>(window.get()))
        return TTableListForm::PickWith(*list, start);
    if (const TTableDef* def = FindTableDef(listClass))
        return TTableListForm::Pick(*def, start, parent);
    return {};
}

// --- TDicOrderItemForm

TDicOrderItemForm::TDicOrderItemForm(db::Database& db, TDicOrderKindRow& row, bool newItem, QWidget* parent)
    : TFParentEd(parent), m_db(db), m_row(row), m_new(newItem || row.item <= 0) {
    setObjectName(QStringLiteral("DicOrderItemForm"));
    setWindowTitle(tr("Вид наказу"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_code = new QLineEdit(m_new ? QString() : QString::number(row.item));
    m_code->setObjectName(QStringLiteral("CodeEdit"));
    m_code->setReadOnly(true);
    m_code->setMaxLength(9);
    m_group = new QComboBox;
    m_group->setObjectName(QStringLiteral("GroupBox"));
    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("TypeBox"));
    m_name = new QLineEdit(row.name);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_name->setMaxLength(1000);
    m_kzot = new QLineEdit(row.kzot);
    m_kzot->setObjectName(QStringLiteral("KzotEdit"));
    m_kzot->setMaxLength(1000);
    m_trud = new QLineEdit(row.trudText);
    m_trud->setObjectName(QStringLiteral("TrudEdit"));
    m_trud->setMaxLength(4000);
    m_action = new QComboBox;
    m_action->setObjectName(QStringLiteral("ActionBox"));
    m_action->addItems({tr("редагувати запис"), tr("новий запис"), tr("реєстр")});
    bool actionOk = false;
    const int action = row.action.toInt(&actionOk);
    m_action->setCurrentIndex(actionOk && action >= 0 && action <= 2 ? action : 0);
    m_usage = new QComboBox;
    m_usage->setObjectName(QStringLiteral("UsageBox"));
    m_usage->addItems({QString(), tr("часто"), tr("середньо"), tr("рідко")});
    m_usage->setCurrentIndex(kinds::UsageIndex(row.ratio));
    form->addRow(tr("Код"), m_code);
    m_groupButton = pickButton("GroupButton");
    m_typeButton = pickButton("TypeButton");
    form->addRow(tr("Реєстр"), withButton(m_group, m_groupButton));
    form->addRow(tr("Тип"), withButton(m_type, m_typeButton));
    connect(m_groupButton, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickGroup(); }); });
    connect(m_typeButton, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickType(); }); });
    form->addRow(tr("Назва"), m_name);
    QToolButton* pickKzot = pickButton("KzotButton");
    QToolButton* pickTrud = pickButton("TrudButton");
    form->addRow(tr("Стаття КЗоТ"), withButton(m_kzot, pickKzot));
    form->addRow(tr("Запис у трудовій"), withButton(m_trud, pickTrud));
    pickOnCtrlF1(m_kzot, pickKzot);
    pickOnCtrlF1(m_trud, pickTrud);
    connect(pickKzot, &QToolButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            const TPickResult r = PickFromDictionary(QStringLiteral("TFormDic_Kzot"), m_kzot->text(), this);
            if (r.chosen)
                m_kzot->setText(r.name);
        });
    });
    connect(pickTrud, &QToolButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            const TPickResult r = PickFromDictionary(QStringLiteral("TFormDic_Vidom_Rob"), m_trud->text(), this);
            if (r.chosen)
                m_trud->setText(r.name);
        });
    });
    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(m_action, 1);
    actionRow->addWidget(new QLabel(tr("Використання")));
    actionRow->addWidget(m_usage, 1);
    form->addRow(tr("Дія наказу"), actionRow);
    m_text = memo("TextMemo", 4);
    m_text->setPlainText(row.text);
    m_text->setTabChangesFocus(false);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(m_text, 1);
    auto* pickField = new QPushButton(tr("Вибрати поле"));
    pickField->setObjectName(QStringLiteral("SelectFieldButton"));
    pickField->setAutoDefault(false);
    pickField->setToolTip(tr("Вибрати поле (Ctrl+F1)"));
    textRow->addWidget(pickField, 0, Qt::AlignTop);
    form->addRow(tr("Текст"), textRow);
    connect(pickField, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { SelectField(); }); });
    auto* pickKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_text);
    pickKey->setContext(Qt::WidgetShortcut);
    connect(pickKey, &QShortcut::activated, pickField, &QPushButton::click);
    auto* formsRow = new QHBoxLayout;
    m_forms = memo("FormsMemo", 2);
    m_forms->setPlainText(row.forms);
    m_forms->setFocusPolicy(Qt::ClickFocus);
    formsRow->addWidget(m_forms, 1);
    auto* formsSide = new QVBoxLayout;
    m_formName = new QComboBox;
    m_formName->setObjectName(QStringLiteral("FormNameBox"));
    // The record editors' names as FORMS spells them (not translated: they are data).
    for (const char* n : {"Посада", "Відпустка", "Переведення", "Атестація", "Оплата", "ЗняттяОплати", "Кваліфікація", "Відрядження"})
        m_formName->addItem(QString::fromUtf8(n));
    auto* add = new QPushButton(tr("Додати"));
    add->setObjectName(QStringLiteral("AddFormButton"));
    add->setAutoDefault(false);
    formsSide->addWidget(m_formName);
    formsSide->addWidget(add);
    formsSide->addStretch(1);
    formsRow->addLayout(formsSide);
    form->addRow(tr("Форми"), formsRow);
    m_parameters = memo("ParametersMemo", 2);
    m_parameters->setPlainText(row.parameters);
    auto* parametersRow = new QHBoxLayout;
    parametersRow->addWidget(m_parameters, 1);
    auto* parametersSide = new QVBoxLayout;
    auto* tableButton = new QPushButton(tr("Таблиця"));
    tableButton->setObjectName(QStringLiteral("TableButton"));
    tableButton->setAutoDefault(false);
    auto* fieldButton = new QPushButton(tr("Поле"));
    fieldButton->setObjectName(QStringLiteral("FieldButton"));
    fieldButton->setAutoDefault(false);
    parametersSide->addWidget(tableButton);
    parametersSide->addWidget(fieldButton);
    parametersSide->addStretch(1);
    parametersRow->addLayout(parametersSide);
    form->addRow(tr("Значення полів"), parametersRow);
    connect(tableButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { AppendTable(); }); });
    connect(fieldButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { AppendField(); }); });
    auto* fieldKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_parameters);
    fieldKey->setContext(Qt::WidgetShortcut);
    connect(fieldKey, &QShortcut::activated, fieldButton, &QPushButton::click);
    m_sample = memo("SampleMemo", 3);
    m_sample->setPlainText(row.sample);
    m_sample->setTabChangesFocus(false);
    form->addRow(tr("Зразок"), m_sample);
    m_basis = kinds::BasisTexts(db);
    m_endings = kinds::EndingTexts(db);
    m_ending = new QComboBox;
    m_ending->setObjectName(QStringLiteral("EndingBox"));
    fillCodes(m_ending, m_endings, row.endText, true);
    m_reason = new QComboBox;
    m_reason->setObjectName(QStringLiteral("ReasonBox"));
    fillCodes(m_reason, m_basis, row.reason, true);
    for (QComboBox* b : {m_ending, m_reason, m_group, m_type})
        b->setMinimumContentsLength(20), b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QToolButton* pickEnding = pickButton("EndingButton");
    QToolButton* pickReason = pickButton("ReasonButton");
    form->addRow(tr("Закінчення"), withButton(m_ending, pickEnding));
    form->addRow(tr("Підстава"), withButton(m_reason, pickReason));
    pickOnCtrlF1(m_ending, pickEnding);
    pickOnCtrlF1(m_reason, pickReason);
    connect(pickEnding, &QToolButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            TFormDic_Txt_Nakaz list(this);
            const TPickResult r = TTableListForm::PickWith(list, m_ending->currentText());
            if (r.chosen)
                chooseCode(m_ending, r.id, r.name);
        });
    });
    connect(pickReason, &QToolButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            TFormDic_Pidstava list(this);
            const TPickResult r = TTableListForm::PickWith(list, m_reason->currentText());
            if (r.chosen)
                chooseCode(m_reason, r.id, r.name);
        });
    });
    top->addLayout(form, 1);
    const TDialogButtons buttons = AddDialogButtons(top);
    m_ok = buttons.ok;
    m_ok->setObjectName(QStringLiteral("bOk"));

    fillCodes(m_group, kinds::Groups(db), row.registry, false);
    fillTypes(m_group->currentData().toInt(), row.paragraph);
    // A stored kind stays in its group and type: order items refer to it by that key.
    m_group->setEnabled(m_new);
    m_type->setEnabled(m_new);
    m_groupButton->setEnabled(m_new);
    m_typeButton->setEnabled(m_new);
    m_ok->setEnabled(m_new || CanChangeRecord(QString::number(row.item), QString(), TRecordAction::Delete));

    connect(m_group, &QComboBox::currentIndexChanged, this, [this] { fillTypes(m_group->currentData().toInt(), -1); });
    connect(add, &QPushButton::clicked, this, [this] { AddForm(); });
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (Save())
                accept();
        });
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 680);
}

void TDicOrderItemForm::chooseCode(QComboBox* box, int code, const QString& name) {
    int at = box->findData(code);
    if (at < 0) { // a text added in the dictionary meanwhile
        box->addItem(name, code);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

void TDicOrderItemForm::PickGroup() {
    RegisterState& s = RegisterState::instance();
    const int before = s.SelectedOrderGroupId;
    s.SelectedOrderGroupId = picker::NothingChosen;
    s.SelectedRecordName = m_group->currentText();
    TFormDic_Gr_Nakaz groups(this);
    groups.SetPickerMode(true);
    if (groups.exec() != QDialog::Accepted || s.SelectedOrderGroupId == picker::NothingChosen) {
        s.SelectedOrderGroupId = before;
        return;
    }
    const int group = s.SelectedOrderGroupId;
    if (m_group->findData(group) < 0)
        fillCodes(m_group, kinds::Groups(m_db), group, false);
    m_group->setCurrentIndex(m_group->findData(group));
}

void TDicOrderItemForm::PickType() {
    const int group = m_group->currentData().toInt();
    if (group <= 0)
        return;
    RegisterState& s = RegisterState::instance();
    s.SelectedOrderGroupId = group;
    s.SelectedRecordName = m_type->currentText();
    OrderDictionaryChoice().TypeId = picker::NothingChosen;
    TFormDic_Gr_Pitan types(this);
    types.SetPickerMode(true);
    if (types.exec() != QDialog::Accepted || OrderDictionaryChoice().TypeId == picker::NothingChosen)
        return;
    fillTypes(group, OrderDictionaryChoice().TypeId);
}

void TDicOrderItemForm::appendToText(const QString& text) {
    m_text->moveCursor(QTextCursor::End);
    m_text->insertPlainText(text);
}

void TDicOrderItemForm::AppendTable() {
    const TPickResult table = PickFromDictionary(QStringLiteral("TFormDic_Tables"), QString(), this);
    if (table.chosen)
        appendToText(table.name.trimmed());
}

void TDicOrderItemForm::AppendField() {
    const TPickResult table = PickFromDictionary(QStringLiteral("TFormDic_Tables"), QString(), this);
    if (!table.chosen)
        return;
    RegisterState::instance().SelectedTableId = table.id;
    RegisterState::instance().SelectedRecordName = table.name;
    OrderDictionaryChoice().FieldId = picker::NothingChosen;
    TFormDic_Fields fields(this);
    fields.SetPickerMode(true);
    if (fields.exec() != QDialog::Accepted || OrderDictionaryChoice().FieldId == picker::NothingChosen)
        return;
    appendToText(QStringLiteral("[") + table.name.trimmed() + QLatin1Char('.') + OrderDictionaryChoice().FieldName.trimmed() +
                 QLatin1Char(']'));
}

void TDicOrderItemForm::fillTypes(int group, int type) {
    fillCodes(m_type, kinds::Types(m_db, group), type, false);
}

std::pair<int, int> TDicOrderItemForm::PlaceholderAt(const QString& text, int caret) {
    const int before = int(std::max(text.lastIndexOf(QLatin1Char('['), caret - 1), text.lastIndexOf(QLatin1Char(']'), caret - 1)));
    if (caret <= 0 || before < 0 || text.at(before) != QLatin1Char('['))
        return {-1, 0};
    const int close = int(text.indexOf(QLatin1Char(']'), before));
    if (close < 0)
        return {-1, 0};
    return {before, close - before + 1};
}

void TDicOrderItemForm::SelectField() {
    QTextCursor cursor = m_text->textCursor();
    const QString text = m_text->toPlainText();
    const auto [start, length] = PlaceholderAt(text, cursor.position());
    const QString current = start >= 0 ? text.mid(start, length) : QString();
    const QString chosen = TSelectFieldForm::SelectField(m_db, current, m_lastTable, m_lastField, this);
    if (chosen.isEmpty())
        return;
    if (start >= 0) {
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    }
    cursor.insertText(chosen);
    m_text->setTextCursor(cursor);
    QString modifiers;
    TOrderText::ParseAlterField(chosen, m_lastTable, m_lastField, modifiers);
    m_text->setFocus();
}

void TDicOrderItemForm::AddForm() {
    const QString name = m_formName->currentText().trimmed();
    if (name.isEmpty())
        return;
    QString text = m_forms->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    m_forms->setPlainText(text + name);
}

bool TDicOrderItemForm::Save() {
    if (!m_ok->isEnabled())
        return false;
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        ShowError(tr("Необхідно ввести назву виду наказу."));
        m_name->setFocus();
        return false;
    }
    TDicOrderKindRow row = m_row;
    if (m_group->currentIndex() >= 0 && m_group->currentData().toInt() > 0)
        row.registry = m_group->currentData().toInt();
    if (m_type->currentIndex() >= 0 && m_type->currentData().toInt() > 0)
        row.paragraph = m_type->currentData().toInt();
    if (row.registry < 1 || row.paragraph < 1) {
        ShowError(tr("Оберіть реєстр і тип наказу."));
        return false;
    }
    row.name = name;
    row.kzot = m_kzot->text().trimmed();
    row.trudText = m_trud->text();
    // A list left as it showed the kind keeps the value read: an action or usage stored empty
    // stays empty, not rewritten as the list's first line (nor refused to the next one saving it).
    bool actionRead = false;
    const int readAction = m_row.action.toInt(&actionRead);
    const int shownAction = actionRead && readAction >= 0 && readAction <= 2 ? readAction : 0;
    row.action = m_new || m_action->currentIndex() != shownAction ? QString::number(m_action->currentIndex()) : m_row.action;
    row.ratio = m_new || m_usage->currentIndex() != kinds::UsageIndex(m_row.ratio) ? kinds::RatioOfUsage(m_usage->currentIndex())
                                                                                   : m_row.ratio;
    row.text = m_text->toPlainText();
    row.forms = m_forms->toPlainText();
    row.parameters = m_parameters->toPlainText();
    row.sample = m_sample->toPlainText();
    row.endText = m_ending->currentData().toInt();
    row.reason = m_reason->currentData().toInt();
    try {
        if (!kinds::Store(m_db, row, m_new, m_new ? nullptr : &m_row))
            return false;
    } catch (const db::DbError& e) {
        ShowError(e.text());
        return false;
    }
    m_row = row;
    m_new = false;
    return true;
}

bool TDicOrderItemForm::Edit(db::Database& db, TDicOrderKindRow& row, bool newItem, QWidget* parent) {
    TDicOrderItemForm editor(db, row, newItem, parent);
    return editor.exec() == QDialog::Accepted;
}

} // namespace vc::orders

#include "moc_OrderKindEditors.cpp"
