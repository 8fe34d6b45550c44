#include "personnel/card/ui/CardCopyDialog.h"
#include "shell/forms/DialogButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::personnel {

TFCopyPersonnelCardTuning::TFCopyPersonnelCardTuning(const QString& worker, bool isExtraInstitution, QWidget* parent)
    : TFLanguage(parent) {
    setObjectName(QStringLiteral("FCopyPersonnelCardTuning"));
    setWindowTitle(tr("Копіювання особової картки"));
    auto* top = new QVBoxLayout(this);
    auto* name = new QLabel(tr("Працівник:") + QStringLiteral(" ") + worker);
    name->setObjectName(QStringLiteral("lWorkerName"));
    top->addWidget(name);
    auto* help = new QLabel(tr("Виберіть у вікні установ медичний заклад, в який потрібно скопіювати дані"));
    help->setObjectName(QStringLiteral("lHelp"));
    help->setWordWrap(true);
    help->setVisible(isExtraInstitution);
    top->addWidget(help);
    using T = TPersonnelCardTab;
    struct Box { const char* name; const char* caption; T tab; bool ticked; };
    const Box boxes[] = {
        {"cbFamily", QT_TR_NOOP("Склад сім'ї"), T::pctFamily, true},
        {"cbEducation", QT_TR_NOOP("Освіта"), T::pctEducation, true},
        {"cbQualification", QT_TR_NOOP("Кваліфікація"), T::pctQualification, false},
        {"cbAttestation", QT_TR_NOOP("Атестація"), T::pctAttestation, false},
        {"cbPost", QT_TR_NOOP("Посади"), T::pctPost, false},
        {"cbCategory", QT_TR_NOOP("Категорії, пенсії"), T::pctCategory, true},
        {"cbPayment", QT_TR_NOOP("Оплата праці"), T::pctPayment, false},
        {"cbVacation", QT_TR_NOOP("Відпустки"), T::pctVacation, false},
        {"cbAbsence", QT_TR_NOOP("Відсутність"), T::pctAbsence, false},
        {"cbChiefSpecialist", QT_TR_NOOP("Головний спеціаліст"), T::pctChiefSpecialist, false},
        {"cbStateService", QT_TR_NOOP("Держслужба"), T::pctStateService, true},
        {"cbExperience", QT_TR_NOOP("Трудова книжка, стаж"), T::pctExperience, false},
        {"cbMilitary", QT_TR_NOOP("Військовий облік"), T::pctMilitary, true},
        {"cbLicence", QT_TR_NOOP("Ліцензія"), T::pctLicence, true},
        {"cbAward", QT_TR_NOOP("Нагороди, відзнаки"), T::pctAward, true},
        {"cbDegree", QT_TR_NOOP("Науковий ступінь, вчене звання"), T::pctDegree, true},
        {"cbElectedBody", QT_TR_NOOP("Вибірні органи"), T::pctElectedBody, true},
        {"cbLanguage", QT_TR_NOOP("Іноземні мови"), T::pctLanguage, true},
        {"cbSurname", QT_TR_NOOP("Зміна прізвища"), T::pctSurname, true},
    };
    auto* grid = new QGridLayout;
    int i = 0;
    for (const Box& b : boxes) {
        auto* box = new QCheckBox(tr(b.caption));
        box->setObjectName(QString::fromLatin1(b.name));
        box->setChecked(b.ticked);
        if (isExtraInstitution && (b.tab == T::pctPost || b.tab == T::pctPayment)) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        m_boxes.insert(b.tab, box);
        grid->addWidget(box, i / 2, i % 2);
        ++i;
    }
    top->addLayout(grid);
    auto* all = new QCheckBox(tr("Відмітити всі закладки особової картки"));
    all->setObjectName(QStringLiteral("cbSelectAll"));
    top->addWidget(all);
    connect(all, &QCheckBox::toggled, this, [this](bool on) {
        for (QCheckBox* box : std::as_const(m_boxes))
            if (box->isEnabled())
                box->setChecked(on);
    });
    const auto [ok, cancel] = AddDialogButtons(top, tr("Копіювати"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFCopyPersonnelCardTuning::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    TFLanguage::keyPressEvent(e);
}

TPersonnelCardTabs TFCopyPersonnelCardTuning::tabs() const {
    TPersonnelCardTabs result;
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        if (it.value()->isEnabled() && it.value()->isChecked())
            result.insert(it.key());
    return result;
}

bool TFCopyPersonnelCardTuning::ShowCopyPersonnelCardTuningForm(const QString& worker, TPersonnelCardTabs& tabs,
                                                                bool isExtraInstitution, QWidget* parent) {
    TFCopyPersonnelCardTuning dialog(worker, isExtraInstitution, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    tabs = dialog.tabs();
    return true;
}

} // namespace vc::personnel

#include "moc_CardCopyDialog.cpp"
