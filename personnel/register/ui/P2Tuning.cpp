#include "personnel/register/ui/P2Tuning.h"

#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/settings/ProgramTuning.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vc::personnel {

TP2Options& TFP2Tuning::LastOptions()
{
    static TP2Options options = [] {
        TP2Options o;
        o.FontSizeStd = 9;
        o.FontSizeTbl = 8;
        o.EmpRowCntFamily = 1;
        o.EmpRowCntQualification = 1;
        o.EmpRowCntAttestation = 1;
        o.EmpRowCntPosts = 3;
        o.EmpRowCntVacations = 3;
        o.isFoto = true;
        return o;
    }();
    return options;
}

TFP2Tuning::TFP2Tuning(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("TFP2Tuning"));
    setWindowTitle(tr("Форма П2"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* kindBox = new QGroupBox(tr(" Вид документу "), this);
    auto* kl = new QVBoxLayout(kindBox);
    m_kind = new QComboBox(kindBox);
    m_kind->setObjectName(QStringLiteral("rgShablon"));
    m_kind->addItems({tr("Відповідно до наказу № 495/656 від 25.12.2009р."),
                      tr("Розширений, додані таблиці атестації та кваліфікації")});
    kl->addWidget(m_kind);
    outer->addWidget(kindBox);

    auto* settings = new QGroupBox(tr("Настройки"), this);
    auto* sf = new QFormLayout(settings);
    auto check = [&](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, settings);
        c->setObjectName(QLatin1String(name));
        sf->addRow(c);
        return c;
    };
    m_photo = check("cbIsFoto", tr("Друкувати фото"));
    m_days = check("cbisDaysCount", tr("Друкувати кількість днів відпустки"));
    m_rate = check("cbisPostSize", tr("Друкувати розмір ставки в табл. «Призначення»"));
    m_region = check("cbIsObl", tr("Вставити перед адресою назву області та району"));
    m_yearOrDate = new QComboBox(settings);
    m_yearOrDate->setObjectName(QStringLiteral("cbYearOrDate"));
    m_yearOrDate->addItems({tr("рік"), tr("дата")});
    sf->addRow(tr("Родинний стан: друкувати рік або дату народж."), m_yearOrDate);
    auto* period = new QHBoxLayout;
    m_from = new TDateEdit(settings);
    m_from->setObjectName(QStringLiteral("dePeriodD1"));
    m_to = new TDateEdit(settings);
    m_to->setObjectName(QStringLiteral("dePeriodD2"));
    period->addWidget(m_from);
    period->addWidget(new QLabel(tr("по"), settings));
    period->addWidget(m_to);
    sf->addRow(tr("Період для посад/відп.:   з"), period);
    m_officer = check("cbisPersonnelOfficer", tr("Друкувати дані по працівнику кадрової служби"));
    m_officerPost = new QLineEdit(settings);
    m_officerPost->setObjectName(QStringLiteral("ePersonnelOfficerPost"));
    m_officerName = new QLineEdit(settings);
    m_officerName->setObjectName(QStringLiteral("ePersonnelOfficerName"));
    sf->addRow(tr("Посада"), m_officerPost);
    sf->addRow(tr("П.І.Б."), m_officerName);
    m_created = check("cbisCreationDate", tr("Друкувати дату формування звіту"));
    m_creationDate = new TDateEdit(settings);
    m_creationDate->setObjectName(QStringLiteral("deCreationDate"));
    m_creationDate->setDate(GetSystemDate(requireMainConnection()));
    sf->addRow(tr("Дата"), m_creationDate);
    // the settings on the left, the font sizes and empty rows on the right: the dialog stays
    // within a laptop screen's height
    auto* columns = new QHBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addWidget(settings, 1);
    columns->addLayout(right);
    outer->addLayout(columns);

    auto* fonts = new QGroupBox(tr("Розмір шрифта"), this);
    auto* ff = new QFormLayout(fonts);
    auto spin = [](QWidget* parent, const char* name, int min, int max) {
        auto* s = new QSpinBox(parent);
        s->setObjectName(QLatin1String(name));
        s->setRange(min, max);
        return s;
    };
    // a size of 0 would print invisible text: the sizes start at 6
    m_fontStd = spin(fonts, "eFontSizeStd", 6, 20);
    m_fontTbl = spin(fonts, "eFontSizeTbl", 6, 20);
    ff->addRow(tr("Для звичайних даних (Прізвище, Ім'я...)"), m_fontStd);
    ff->addRow(tr("Для даних в таблицях"), m_fontTbl);
    right->addWidget(fonts);

    auto* empty = new QGroupBox(tr("Кількість пустих рядків в таблицях"), this);
    auto* ef = new QFormLayout(empty);
    m_education = spin(empty, "eEmpRowCntEducation", 0, 20);
    m_science = spin(empty, "eEmpRowCntScience", 0, 20);
    m_family = spin(empty, "eEmpRowCntFamily", 0, 20);
    m_qualification = spin(empty, "eEmpRowCntQualification", 0, 20);
    m_attestation = spin(empty, "eEmpRowCntAttestation", 0, 20);
    m_posts = spin(empty, "eEmpRowCntPosts", 0, 20);
    m_vacations = spin(empty, "eEmpRowCntVacations", 0, 20);
    m_qualificationLabel = new QLabel(empty);
    ef->addRow(tr("Освіта"), m_education);
    ef->addRow(tr("Післядипломна професійна підготовка"), m_science);
    ef->addRow(tr("Склад сім'ї"), m_family);
    ef->addRow(m_qualificationLabel, m_qualification);
    ef->addRow(tr("Атестація"), m_attestation);
    ef->addRow(tr("Признначення  і перерведення"), m_posts);
    ef->addRow(tr("Відпустки"), m_vacations);
    right->addWidget(empty);
    right->addStretch();
    auto relabel = [this] {
        m_qualificationLabel->setText(m_kind->currentIndex() == 1 ? tr("Кваліфікація") : tr("Професійна освіта на виробництві"));
    };
    connect(m_kind, &QComboBox::currentIndexChanged, this, relabel);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Сформувати"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setToolTip(QStringLiteral("F2"));
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    connect(ok, &QPushButton::clicked, this, [this] { Apply(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    outer->addWidget(buttons);
    SetOptions(LastOptions());
    relabel();
}

void TFP2Tuning::SetOptions(const TP2Options& o)
{
    m_kind->setCurrentIndex(std::clamp(o.ShablonInd, 0, 1));
    m_photo->setChecked(o.isFoto);
    m_days->setChecked(o.isDaysCount);
    m_rate->setChecked(o.isPostSize);
    m_region->setChecked(o.isObl);
    m_yearOrDate->setCurrentIndex(o.YearOrDate != 0 ? 1 : 0);
    m_from->setDate(o.PeriodD1);
    m_to->setDate(o.PeriodD2);
    m_officer->setChecked(o.isPersonnelOfficer);
    m_officerPost->setText(o.PersonnelOfficerPost);
    m_officerName->setText(o.PersonnelOfficerName);
    m_created->setChecked(o.isCreationDate);
    if (o.CreationDate.isValid())
        m_creationDate->setDate(o.CreationDate);
    m_fontStd->setValue(o.FontSizeStd);
    m_fontTbl->setValue(o.FontSizeTbl);
    m_education->setValue(o.EmpRowCntEducation);
    m_science->setValue(o.EmpRowCntScience);
    m_family->setValue(o.EmpRowCntFamily);
    m_qualification->setValue(o.EmpRowCntQualification);
    m_attestation->setValue(o.EmpRowCntAttestation);
    m_posts->setValue(o.EmpRowCntPosts);
    m_vacations->setValue(o.EmpRowCntVacations);
}

TP2Options TFP2Tuning::Options() const
{
    TP2Options o;
    o.ShablonInd = m_kind->currentIndex();
    o.isFoto = m_photo->isChecked();
    o.isDaysCount = m_days->isChecked();
    o.isPostSize = m_rate->isChecked();
    o.isObl = m_region->isChecked();
    o.YearOrDate = m_yearOrDate->currentIndex();
    o.PeriodD1 = m_from->date();
    o.PeriodD2 = m_to->date();
    o.isPersonnelOfficer = m_officer->isChecked();
    o.PersonnelOfficerPost = m_officerPost->text();
    o.PersonnelOfficerName = m_officerName->text();
    o.isCreationDate = m_created->isChecked();
    o.CreationDate = m_creationDate->date();
    o.FontSizeStd = m_fontStd->value();
    o.FontSizeTbl = m_fontTbl->value();
    o.EmpRowCntEducation = m_education->value();
    o.EmpRowCntScience = m_science->value();
    o.EmpRowCntFamily = m_family->value();
    o.EmpRowCntQualification = m_qualification->value();
    o.EmpRowCntAttestation = m_attestation->value();
    o.EmpRowCntPosts = m_posts->value();
    o.EmpRowCntVacations = m_vacations->value();
    return o;
}

void TFP2Tuning::Apply()
{
    if (m_from->date().isValid() && m_to->date().isValid() && m_to->date() < m_from->date()) {
        m_to->setFocus();
        ShowError(tr("Дата \"періоду по\" менша за \"дату з\""));
        return;
    }
    LastOptions() = Options();
    accept();
}

} // namespace vc::personnel

#include "moc_P2Tuning.cpp"
