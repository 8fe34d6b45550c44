#include "webservices/ui/EHealthWidgets.h"

#include "core/hooks/MessageDialog.h"
#include "webservices/ehealth/EHealthSignIn.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::webservices {

TEHealthFields::TEHealthFields(QWidget* page, QMap<QString, QLabel*>& labels, int pairs)
    : m_page(page), m_grid(new QGridLayout(page)), m_labels(labels), m_pairs(pairs)
{
}

void TEHealthFields::place(QWidget* field, const QString& name, const QString& caption, const QString& labelName)
{
    field->setObjectName(name);
    auto* l = new QLabel(caption, m_page);
    l->setObjectName(labelName.isEmpty() ? QStringLiteral("l") + name.mid(name.startsWith(QLatin1String("de")) ? 2 : 1) : labelName);
    m_labels.insert(l->objectName(), l);
    m_grid->addWidget(l, m_placed / m_pairs, (m_placed % m_pairs) * 2);
    m_grid->addWidget(field, m_placed / m_pairs, (m_placed % m_pairs) * 2 + 1);
    ++m_placed;
}

QLineEdit* TEHealthFields::edit(const QString& name, const QString& caption, bool readOnly, const QString& labelName)
{
    auto* e = new QLineEdit(m_page);
    e->setReadOnly(readOnly);
    place(e, name, caption, labelName);
    return e;
}

QComboBox* TEHealthFields::combo(const QString& name, const QString& caption, bool enabled)
{
    auto* c = new QComboBox(m_page);
    c->setEnabled(enabled);
    place(c, name, caption);
    return c;
}

QWidget* EHealthParentWindow()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QDialogButtonBox* EHealthEditorButtons(QDialog* editor, const QString& actionText, const QString& cancelText,
                                       const std::function<void()>& run, QPushButton** action)
{
    auto* buttons = new QDialogButtonBox(editor);
    auto* ok = buttons->addButton(actionText, QDialogButtonBox::ActionRole);
    ok->setObjectName(QStringLiteral("bOk"));
    buttons->addButton(cancelText, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("bCancel"));
    QObject::connect(ok, &QPushButton::clicked, editor, run);
    QObject::connect(buttons, &QDialogButtonBox::rejected, editor, &QDialog::reject);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F2), editor), &QShortcut::activated, editor, run);
    if (action)
        *action = ok;
    return buttons;
}

void TEHealthRequired::mark(QLabel* label, bool filled)
{
    if (!label)
        return;
    if (!filled) {
        label->setStyleSheet(QStringLiteral("color: red"));
        missing = true;
    } else if (!missing)
        label->setStyleSheet(QString());
}

void TEHealthRequired::mark(QLabel* label, const QWidget* field)
{
    bool filled = true;
    if (auto* e = qobject_cast<const QLineEdit*>(field))
        filled = !e->text().trimmed().isEmpty();
    else if (auto* c = qobject_cast<const QComboBox*>(field))
        filled = c->currentIndex() >= 0;
    mark(label, filled);
}

bool EHealthFillComboBox(QComboBox* combo, const QString& dictionary, const QString& selectId, const QString& selectText)
{
    combo->clear();
    const TEHealthDictionary* d = TEHealthDictionaries::GetInstance().Get(dictionary);
    if (!d)
        return false;
    for (const TEHealthDictionaryRecord& r : d->_items)
        combo->addItem(r.value);
    int index = selectId.isEmpty() ? -1 : d->IndexOfId(selectId);
    if (index < 0 && !selectText.isEmpty())
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).compare(selectText, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
    combo->setCurrentIndex(index);
    return combo->count() > 0;
}

bool EHealthGetComboBoxId(QComboBox* combo, const QString& dictionary, QString& id)
{
    id.clear();
    const TEHealthDictionary* d = TEHealthDictionaries::GetInstance().Get(dictionary);
    const int i = combo->currentIndex();
    if (!d || i < 0 || i >= d->Count())
        return false;
    id = d->_items[i].id;
    return true;
}

namespace {
TEHealthBrowserOpener& opener()
{
    static TEHealthBrowserOpener o;
    return o;
}
} // namespace

void SetEHealthBrowserOpener(TEHealthBrowserOpener o) { opener() = std::move(o); }
bool HasEHealthBrowserOpener() { return bool(opener()); }

TForm_EHealth_SignIn::TForm_EHealth_SignIn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_EHealth_SignIn"));
    setWindowTitle(QCoreApplication::translate("vc::webservices::TForm_EHealth_SignIn", "Вхід у систему eHealth"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(QCoreApplication::translate("vc::webservices::TForm_EHealth_SignIn",
                                                    "Сторінку входу в систему eHealth відкрито у браузері.\n"
                                                    "Увійдіть там; після входу програма продовжить роботу сама."),
                        this);
    m_text->setWordWrap(true);
    layout->addWidget(m_text);
    auto* buttons = new QDialogButtonBox(this);
    auto* again = buttons->addButton(QCoreApplication::translate("vc::webservices::TForm_EHealth_SignIn", "Відкрити сторінку ще раз"),
                                     QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("bAgain"));
    auto* cancel = buttons->addButton(QCoreApplication::translate("vc::webservices::TForm_EHealth_SignIn", "Скасувати"),
                                      QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setProperty("vcAgain", QVariant::fromValue<QObject*>(again));
}

bool TForm_EHealth_SignIn::ShowForm(const QString& clientId, const QString& clientSecret, QString& refreshToken, QString& token)
{
    TEHealthSignInSession session;
    QString error;
    if (!session.start(clientId, error)) {
        ShowError(error);
        return false;
    }
    TForm_EHealth_SignIn form(EHealthParentWindow());
    auto* again = qobject_cast<QPushButton*>(form.property("vcAgain").value<QObject*>());
    const QUrl page = session.signInUrl();
    connect(again, &QPushButton::clicked, &form, [page] {
        if (opener())
            opener()(page);
    });
    connect(&session, &TEHealthSignInSession::finished, &form, &QDialog::accept);
    if (!opener() || !opener()(page))
        form.m_text->setText(QCoreApplication::translate("vc::webservices::TForm_EHealth_SignIn",
                                                         "Не вдалося відкрити браузер. Відкрийте в ньому адресу:\n%1")
                                 .arg(page.toString()));
    // the browser may already have come back while it was being opened
    if (!session.code().isEmpty() || !session.refusal().isEmpty())
        form.accept();
    else
        form.exec();
    if (!session.refusal().isEmpty()) {
        ShowError(session.refusal());
        return false;
    }
    if (session.code().isEmpty())
        return false;
    EHealthExchangeCode(clientId, clientSecret, session.code(), refreshToken, token, session.redirectUri());
    return true;
}

TFormEHealthSettlement::TFormEHealthSettlement(const QString& regionName, const QString& settlementName, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEHealthSettlement"));
    setWindowTitle(QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Пошук населеного пункту в системі eHealth"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Область"), this), 0, 0);
    m_region = new QLineEdit(this);
    m_region->setObjectName(QStringLiteral("eRegion"));
    m_region->setReadOnly(true);
    QString region = regionName;
    if (region.trimmed() == QStringLiteral("м. Київ"))
        region = QStringLiteral("м.Київ");
    else if (region.trimmed() == QStringLiteral("м. Севастополь"))
        region = QStringLiteral("м.Севастополь");
    m_region->setText(region);
    g->addWidget(m_region, 0, 1, 1, 2);
    g->addWidget(new QLabel(QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Населений пункт"), this), 1, 0);
    m_settlement = new QLineEdit(settlementName, this);
    m_settlement->setObjectName(QStringLiteral("eSettlement"));
    m_settlement->installEventFilter(this);
    g->addWidget(m_settlement, 1, 1);
    auto* search = new QToolButton(this);
    search->setObjectName(QStringLiteral("bSearch"));
    search->setText(QStringLiteral("..."));
    search->setToolTip(QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Вибрати (Ctrl+F1)"));
    connect(search, &QToolButton::clicked, this, &TFormEHealthSettlement::Search);
    g->addWidget(search, 1, 2);
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setHorizontalHeaderLabels({QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Населений пункт"),
                                       QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Тип"),
                                       QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Район")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    g->addWidget(m_grid, 2, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Зберегти"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("bOk"));
    buttons->addButton(QCoreApplication::translate("vc::webservices::TFormEHealthSettlement", "Скасувати"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    g->addWidget(buttons, 3, 0, 1, 3);
    resize(620, 420);
}

bool TFormEHealthSettlement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_settlement && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            Search();
            return true;
        }
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::ControlModifier) {
            Search();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormEHealthSettlement::Search()
{
    m_rows.clear();
    if (!m_region->text().isEmpty() && !m_settlement->text().trimmed().isEmpty())
        EHealthSearchSettlements(m_region->text(), m_settlement->text().trimmed(), m_rows);
    const TEHealthDictionary* types = TEHealthDictionaries::GetInstance().Get(QStringLiteral("SETTLEMENT_TYPE"));
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const TEHealthSettlement& r = m_rows[i];
        const int t = types ? types->IndexOfId(r.Type) : -1;
        m_grid->setItem(i, 0, new QTableWidgetItem(r.Name));
        m_grid->setItem(i, 1, new QTableWidgetItem(t >= 0 ? types->_items[t].value : QString()));
        m_grid->setItem(i, 2, new QTableWidgetItem(r.DistrictName));
    }
    if (!m_rows.isEmpty())
        m_grid->selectRow(0);
}

bool TFormEHealthSettlement::ShowForm(const QString& regionName, QString& districtName, QString& settlementId,
                                      QString& settlementType, QString& settlementName, QString& districtId)
{
    TFormEHealthSettlement form(regionName, settlementName, EHealthParentWindow());
    if (form.exec() != QDialog::Accepted || form.m_rows.isEmpty())
        return false;
    const int row = qMax(0, form.m_grid->currentRow());
    const TEHealthSettlement& r = form.m_rows.value(row);
    districtName = r.DistrictName;
    settlementId = r.Id;
    settlementType = r.Type;
    settlementName = r.Name;
    districtId = r.DistrictId;
    return true;
}

} // namespace vc::webservices

#include "moc_EHealthWidgets.cpp"
