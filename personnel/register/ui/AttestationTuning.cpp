#include "personnel/register/ui/AttestationTuning.h"

#include "core/hooks/MessageDialog.h"
#include "office/export/SuiteChoice.h"
#include "shell/forms/FormStorage.h"
#include "shell/widgets/DateEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::personnel {

TfAttestationTuning::TfAttestationTuning(db::Database& database, const TWorkerKey& worker, QWidget* parent)
    : TFParentEd(parent), m_db(database), m_worker(worker)
{
    setObjectName(QStringLiteral("TfAttestationTuning"));
    setModal(true);
    m_medType = ReadMedType(m_db, m_worker);
    setWindowTitle(tr("Атестаційний лист") + QStringLiteral(". ") + ReadFullName(m_db, m_worker).trimmed());

    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_post = new QComboBox(this);
    m_post->setObjectName(QStringLiteral("bPost"));
    m_post->addItems(WorkerPostNames(m_db, m_worker));
    form->addRow(tr("Посада"), m_post);
    m_speciality = new QComboBox(this);
    m_speciality->setObjectName(QStringLiteral("bSpeciality"));
    m_speciality->addItems(WorkerSpecialityNames(m_db, m_worker));
    form->addRow(tr("Спеціальність"), m_speciality);

    auto* organRow = new QHBoxLayout;
    m_organ = new QLineEdit(this);
    m_organ->setObjectName(QStringLiteral("eAttestationOrgan"));
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("sbAttestationOrgan"));
    pick->setText(QStringLiteral("…"));
    pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    auto* clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("sbAttestationOrganClear"));
    clear->setText(QStringLiteral("×"));
    clear->setToolTip(tr("Скинути"));
    organRow->addWidget(m_organ, 1);
    organRow->addWidget(pick);
    organRow->addWidget(clear);
    form->addRow(tr("Атестаційна комісія"), organRow);
    connect(pick, &QToolButton::clicked, this, [this] { pickOrgan(); });
    connect(clear, &QToolButton::clicked, m_organ, &QLineEdit::clear);

    m_date = new TDateEdit(this);
    m_date->setObjectName(QStringLiteral("deDate"));
    form->addRow(tr("Дата"), m_date);
    outer->addLayout(form);

    m_improvementBox = new QGroupBox(tr(" Виводити удосконалення "), this);
    m_improvementBox->setObjectName(QStringLiteral("rgImprovement"));
    auto* il = new QVBoxLayout(m_improvementBox);
    m_improvement = new QButtonGroup(this);
    auto* all = new QRadioButton(tr("за всіма спеціальностями"), m_improvementBox);
    auto* one = new QRadioButton(tr("за спеціальністю атестації"), m_improvementBox);
    m_improvement->addButton(all, 0);
    m_improvement->addButton(one, 1);
    all->setChecked(true);
    il->addWidget(all);
    il->addWidget(one);
    outer->addWidget(m_improvementBox);

    auto* fontRow = new QHBoxLayout;
    m_std = new QCheckBox(tr("Стандартний шаблон"), this);
    m_std->setObjectName(QStringLiteral("cbStdTemplate"));
    m_std->setChecked(true);
    fontRow->addWidget(m_std);
    fontRow->addStretch();
    fontRow->addWidget(new QLabel(tr("Шрифт"), this));
    m_fontSize = new QComboBox(this);
    m_fontSize->setObjectName(QStringLiteral("bFontSize"));
    m_fontSize->setEditable(true);
    m_fontSize->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
                          QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"),
                          QStringLiteral("24")});
    m_fontSize->setCurrentText(QStringLiteral("14"));
    // Only digits are typed.
    m_fontSize->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), m_fontSize));
    fontRow->addWidget(m_fontSize);
    auto toggle = [&](const char* name, const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setCheckable(true);
        b->setChecked(true);
        fontRow->addWidget(b);
        return b;
    };
    m_bold = toggle("sbFontBold", tr("Ж"));
    m_italic = toggle("sbFontItalic", tr("K"));
    outer->addLayout(fontRow);

    auto* phones = new QGroupBox(tr(" Виводити телефони "), this);
    auto* pl = new QGridLayout(phones);
    auto box = [&](const char* name, int r, int c) {
        auto* b = new QCheckBox(phones);
        b->setObjectName(QLatin1String(name));
        pl->addWidget(b, r, c);
        return b;
    };
    m_work1 = box("cbPhoneWork1", 0, 0);
    m_work2 = box("cbPhoneWork2", 0, 1);
    m_mobile = box("cbPhoneMobile", 1, 0);
    m_home = box("cbPhoneHome", 1, 1);
    m_email = box("cbEmail", 2, 0);
    outer->addWidget(phones);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("Сформувати"), this);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    auto* portfolio = new QGroupBox(tr("Особисте освітнє портфоліо"), this);
    auto* pfl = new QHBoxLayout(portfolio);
    m_address = new QCheckBox(tr("Виводити поштову адресу"), portfolio);
    m_address->setObjectName(QStringLiteral("cbAddress"));
    m_address->setChecked(true);
    auto* bPortfolio = new QPushButton(tr("Сформувати"), portfolio);
    bPortfolio->setObjectName(QStringLiteral("bPortfolio"));
    pfl->addWidget(m_address);
    pfl->addStretch();
    pfl->addWidget(bPortfolio);
    outer->addWidget(portfolio);

    connect(ok, &QPushButton::clicked, this, [this] { Execute(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bPortfolio, &QPushButton::clicked, this, [this] { ExecutePortfolio(); });
    connect(m_post, &QComboBox::currentIndexChanged, this, [this] { bPostChange(); });

    if (m_post->count() > 0) {
        m_post->setCurrentIndex(0);
        bPostChange();
    }
    // The middle staff's sheet lists the courses of every speciality.
    m_improvementBox->setVisible(!IsMiddleStaff(m_medType));
    m_contacts = ReadContacts(m_db, m_worker);
    ShowContacts();
    FormStorage1().AddValue(QStringLiteral("eAttestationOrgan.Text"), [this] { return m_organ->text(); },
                            [this](const QString& v) { m_organ->setText(v); });
}

void TfAttestationTuning::ShowSettings(db::Database& database, const TWorkerKey& worker, QWidget* parent)
{
    TfAttestationTuning dialog(database, worker, parent);
    dialog.exec();
}

void TfAttestationTuning::bPostChange()
{
    const QString postSpeciality = PostSpeciality(m_db, m_worker, m_post->currentText());
    const int i = postSpeciality.isEmpty() ? -1 : m_speciality->findText(postSpeciality);
    if (i >= 0)
        m_speciality->setCurrentIndex(i);
}

void TfAttestationTuning::ShowContacts()
{
    const struct {
        QCheckBox* box;
        QString caption, value;
    } rows[] = {{m_work1, tr("Робочий 1"), m_contacts.phoneWrk1}, {m_work2, tr("Робочий 2"), m_contacts.phoneWrk2},
                {m_mobile, tr("Мобільний"), m_contacts.phoneMobl},   {m_home, tr("Домашній"), m_contacts.phoneHome},
                {m_email, tr("E-mail"), m_contacts.email}};
    for (const auto& r : rows) {
        r.box->setText(r.value.isEmpty() ? r.caption : r.caption + QStringLiteral(": ") + r.value);
        r.box->setEnabled(!r.value.isEmpty());
    }
    const TContactTicks t = DefaultContactTicks(m_contacts);
    m_work1->setChecked(t.work1);
    m_work2->setChecked(t.work2);
    m_mobile->setChecked(t.mobile);
    m_home->setChecked(t.home);
    m_email->setChecked(t.email);
}

TAttestationOptions TfAttestationTuning::Options() const
{
    TAttestationOptions o;
    o.post = m_post->currentText();
    o.speciality = m_speciality->currentText();
    o.organ = m_organ->text();
    o.date = m_date->date();
    o.improvement = IsMiddleStaff(m_medType) ? 0 : m_improvement->checkedId();
    o.stdTemplate = m_std->isChecked();
    o.fontSize = m_fontSize->currentText().toInt();
    o.bold = m_bold->isChecked();
    o.italic = m_italic->isChecked();
    o.ticks = {m_work1->isChecked(), m_work2->isChecked(), m_mobile->isChecked(), m_home->isChecked(),
               m_email->isChecked()};
    o.address = m_address->isChecked();
    return o;
}

void TfAttestationTuning::printDocument(const std::function<bool(int suite)>& print, const QString& failure)
{
    bool sizeOk = false;
    m_fontSize->currentText().toInt(&sizeOk);
    if (!sizeOk) {
        ShowError(tr("Вкажіть розмір шрифту цілим числом"));
        m_fontSize->setFocus();
        return;
    }
    const int suite = ChooseTextApplication();
    if (suite == 0)
        return;
    try {
        print(suite);
    } catch (const std::exception& e) {
        ShowError(failure.arg(QString::fromUtf8(e.what())));
    }
}

void TfAttestationTuning::Execute()
{
    printDocument([this](int suite) { return PrintAttestationSheet(m_db, m_worker, Options(), suite); },
                  tr("Атестаційний лист не сформовано: %1"));
}

void TfAttestationTuning::ExecutePortfolio()
{
    printDocument([this](int suite) { return PrintPortfolio(m_db, m_worker, Options(), suite); },
                  tr("Портфоліо не сформовано: %1"));
}

void TfAttestationTuning::pickOrgan()
{
    const QList<QPair<int, QString>> organs = AttestationOrgans(m_db);
    QStringList names;
    int current = 0;
    for (int i = 0; i < organs.size(); ++i) {
        names << organs[i].second;
        if (organs[i].first == m_organId)
            current = i;
    }
    if (names.isEmpty())
        return;
    bool ok = false;
    const QString name = QInputDialog::getItem(this, tr("Атестаційна комісія"), tr("Атестаційна комісія"), names,
                                               current, false, &ok);
    if (!ok)
        return;
    const int i = int(names.indexOf(name));
    m_organId = organs[i].first;
    m_organ->setText(organs[i].second);
}

void TfAttestationTuning::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::ControlModifier && focusWidget() == m_organ) {
        pickOrgan();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

} // namespace vc::personnel

#include "moc_AttestationTuning.cpp"
