#include "orders/ui/OrderChargeSetting.h"

#include "orders/OrderText.h"
#include "shell/forms/DialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace vc::orders {

namespace {

// The column of each line of "Поле даних" and its name-part letter.
struct TChargeField {
    const char* column;
    char part;
};
const TChargeField kFields[] = {{"FIO", 'L'},      {"PRIZVISCHE", 'L'},      {"IMYA", 'N'},
                                {"POBATKOVI", 'N'}, {"NAZVA_POS_SHTAT", 'U'}, {"NAZVA_PODR", 'U'}};
// The case letters of "Відмінок" after "Не відмінювати".
const char kCases[] = {'N', 'G', 'D', 'A', 'Z', 'L'};

} // namespace

TOrderChargeSettingForm::TOrderChargeSettingForm(QWidget* parent) : TFParentEd(parent) {
    setObjectName(QStringLiteral("OrderChargeSettingForm"));
    setWindowTitle(tr("Виконання обов'язків"));
    auto* top = new QVBoxLayout(this);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("TemplateList"));
    m_list->addItems({tr("на період відпустки"), tr("на час відсутності"), tr("з окладом, доплатою, надбавкою")});
    m_list->setMaximumHeight(m_list->sizeHintForRow(0) * 4 + 8);
    top->addWidget(m_list);
    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(QStringLiteral("TemplateMemo"));
    top->addWidget(m_memo, 1);
    auto* form = new QFormLayout;
    m_field = new QComboBox;
    m_field->setObjectName(QStringLiteral("FieldBox"));
    m_field->addItems({tr("ПІБ (FIO)"), tr("Прізвище (PRIZVISCHE)"), tr("Ім'я (IMYA)"), tr("По-батькові (POBATKOVI)"),
                       tr("Назва посади (NAZVA_POS_SHTAT)"), tr("Назва підрозділу (NAZVA_PODR)")});
    m_field->setCurrentIndex(-1);
    m_case = new QComboBox;
    m_case->setObjectName(QStringLiteral("CaseBox"));
    m_case->addItems({tr("Не відмінювати"), tr("Називний"), tr("Родовий"), tr("Давальний"), tr("Орудний"), tr("Знахідний"), tr("Місцевий")});
    m_case->setCurrentIndex(-1);
    form->addRow(tr("Поле даних"), m_field);
    form->addRow(tr("Відмінок"), m_case);
    top->addLayout(form);
    auto* tools = new QHBoxLayout;
    auto* byDefault = new QPushButton(tr("Шаблон"));
    byDefault->setObjectName(QStringLiteral("DefaultButton"));
    byDefault->setAutoDefault(false);
    auto* addField = new QPushButton(tr("Додати поле"));
    addField->setObjectName(QStringLiteral("AddFieldButton"));
    addField->setAutoDefault(false);
    tools->addWidget(byDefault);
    tools->addWidget(addField);
    tools->addStretch(1);
    top->addLayout(tools);
    const TDialogButtons buttons = AddDialogButtons(top);
    buttons.ok->setObjectName(QStringLiteral("bOk"));
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(byDefault, &QPushButton::clicked, this, [this] { AddDefault(); });
    connect(addField, &QPushButton::clicked, this, [this] { AddField(); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_loading = true;
        m_memo->setPlainText(row >= 0 ? m_texts.value(row) : QString());
        m_loading = false;
    });
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            storeMemo();
    });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, buttons.ok, &QPushButton::click);
    resize(640, 420);
}

void TOrderChargeSettingForm::SetTexts(const QStringList& texts) {
    for (int i = 0; i < 3; ++i)
        m_texts[i] = texts.value(i);
    m_loading = true;
    m_memo->setPlainText(m_list->currentRow() >= 0 ? m_texts.value(m_list->currentRow()) : QString());
    m_loading = false;
}

void TOrderChargeSettingForm::storeMemo() {
    const int row = m_list->currentRow();
    if (row >= 0 && row < m_texts.size())
        m_texts[row] = m_memo->toPlainText();
}

void TOrderChargeSettingForm::AddDefault() {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    m_memo->appendPlainText(TOrderText::DefaultChargeTemplate(row));
    storeMemo();
}

QString TOrderChargeSettingForm::Placeholder(int field, int grammaticalCase) {
    if (field < 0 || field >= int(std::size(kFields)))
        return {};
    QString text = QStringLiteral("[") + QString::fromLatin1(kFields[field].column);
    if (grammaticalCase >= 1 && grammaticalCase <= int(std::size(kCases)))
        text += QStringLiteral("<") + QChar::fromLatin1(kCases[grammaticalCase - 1]) + QChar::fromLatin1(kFields[field].part) + QStringLiteral(">");
    return text + QLatin1Char(']');
}

void TOrderChargeSettingForm::AddField() {
    const QString placeholder = Placeholder(m_field->currentIndex(), m_case->currentIndex());
    if (placeholder.isEmpty())
        return;
    m_memo->insertPlainText(placeholder);
    storeMemo();
    m_memo->setFocus();
}

bool TOrderChargeSettingForm::EditText(QString& atext, QString& atext2, QString& atext3, QWidget* parent) {
    TOrderChargeSettingForm form(parent);
    form.SetTexts({atext, atext2, atext3});
    if (form.exec() != QDialog::Accepted)
        return false;
    atext = form.m_texts[0];
    atext2 = form.m_texts[1];
    atext3 = form.m_texts[2];
    return true;
}

} // namespace vc::orders

#include "moc_OrderChargeSetting.cpp"
