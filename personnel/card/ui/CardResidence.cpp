#include "personnel/card/ui/CardResidence.h"
#include "personnel/ui/FieldLine.h"
#include "shell/widgets/PickerField.h"
#include "shell/forms/DialogButtons.h"

#include "core/rules/Formatting.h"
#include "shell/errors/ExceptionHandler.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {
const char* const kRemembered[] = {"ADRES_DIC_OBLAST_ID", "ADRES_DIC_RAYON_USTAN_ID", "ADRES_DIC_NAS_PUNKT_ID", "ADRES", "ADRES_IND"};
} // namespace

TFormAdres::TFormAdres(TCardRecord& card, std::function<void()> pick, std::function<TAddressNames()> names, QWidget* parent)
    : TFParentEd(parent), m_card(card), m_pick(std::move(pick)), m_names(std::move(names))
{
    setObjectName(QStringLiteral("FormAdres"));
    setWindowTitle(tr("Місце проживання"));
    for (const char* c : kRemembered)
        m_remembered.insert(QString::fromLatin1(c), m_card.value(QString::fromLatin1(c)));

    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto nameBox = [this](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(232, 231, 227); }"));
        return e;
    };
    m_settlement = nameBox("ADRES_DIC_NAS_PUNKT_ID");
    m_region = nameBox("ADRES_REGION_NAME");
    m_district = nameBox("ADRES_DISTRICT_NAME");
    m_pickButton = new QPushButton(QStringLiteral("..."));
    m_pickButton->setObjectName(QStringLiteral("ADRES_PICK"));
    m_pickButton->setToolTip(tr("Вибрати (Ctrl+F1)"));
    connect(m_pickButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Pick(); }); });
    // entering a name box moves on to the picker
    for (QLineEdit* e : {m_settlement, m_region, m_district})
        PassFocusToButton(e, m_pickButton);
    auto* pickKey = new QAction(this);
    pickKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    pickKey->setShortcutContext(Qt::WindowShortcut);
    addAction(pickKey);
    connect(pickKey, &QAction::triggered, m_pickButton, &QPushButton::click);
    form->addRow(tr("Населений пункт"), FieldLine(m_settlement, {m_pickButton}));
    form->addRow(tr("Обл., м. респ. підп."), m_region);
    form->addRow(tr("Р-н, міс.об.п."), m_district);
    m_index = new QLineEdit(m_card.text(QStringLiteral("ADRES_IND")));
    m_index->setObjectName(QStringLiteral("ADRES_IND"));
    m_index->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_index));
    m_index->setMaxLength(10);
    m_address = new QLineEdit(m_card.text(QStringLiteral("ADRES")));
    m_address->setObjectName(QStringLiteral("ADRES"));
    m_address->setMaxLength(255);
    form->addRow(tr("Індекс"), m_index);
    form->addRow(tr("Адреса"), m_address);
    top->addLayout(form);
    connect(m_address, &QLineEdit::editingFinished, this, &TFormAdres::takeTyped);
    connect(m_index, &QLineEdit::editingFinished, this, &TFormAdres::takeTyped);

    const auto [ok, cancel] = AddDialogButtons(top);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &TFormAdres::reject);
    showNames();
    m_settlement->setMinimumWidth(m_settlement->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 28);
    m_pickButton->setFocus();
}

void TFormAdres::showNames()
{
    const TAddressNames names = m_names ? m_names() : TAddressNames{};
    m_settlement->setText(names.settlement);
    m_region->setText(names.region);
    m_district->setText(names.district);
    for (QLineEdit* e : {m_settlement, m_region, m_district})
        e->setCursorPosition(0);
}

void TFormAdres::takeTyped()
{
    // an address typed with a leading minus is kept without it (a lone "-" stays)
    m_card.set(QStringLiteral("ADRES"), StripLeadingMinus(m_address->text().trimmed()));
    m_card.set(QStringLiteral("ADRES_IND"), m_index->text().trimmed());
}

void TFormAdres::Pick()
{
    takeTyped();
    if (m_pick)
        m_pick();
    showNames();
    m_address->setText(m_card.text(QStringLiteral("ADRES")));
    m_index->setText(m_card.text(QStringLiteral("ADRES_IND")));
    focusNextChild();
}

bool TFormAdres::Save()
{
    takeTyped();
    return true;
}

void TFormAdres::reject()
{
    // everything the window found goes back, the index with the rest
    for (auto it = m_remembered.cbegin(); it != m_remembered.cend(); ++it)
        m_card.set(it.key(), it.value());
    TFParentEd::reject();
}

} // namespace vc::personnel

#include "moc_CardResidence.cpp"
