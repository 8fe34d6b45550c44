#include "service/exchange/ui/WorkerDataExportForm.h"

#include "core/db/Database.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace vc::service {

TWorkerDataExportSettingsForm::TWorkerDataExportSettingsForm(const TWorkerExportSettings& settings, QWidget* parent)
    : TFParentEd(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("TWorkerDataExportSettingsForm"));
    setWindowTitle(tr("Налаштування експорту інформації"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const auto edit = [&](QLineEdit*& e, const char* name, const QString& caption, const QString& value, int row) {
        auto* label = new QLabel(caption, this);
        e = new QLineEdit(value, this);
        e->setObjectName(QLatin1String(name));
        label->setBuddy(e);
        g->addWidget(label, row, 0);
        g->addWidget(e, row, 1);
    };
    edit(DatabasePathEdit, "DatabasePathEdit", tr("База даних:"), settings.database, 0);
    edit(UserNameEdit, "UserNameEdit", tr("Користувач"), settings.user, 1);
    edit(PasswordEdit, "PasswordEdit", tr("Пароль"), settings.password, 2);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    DatabasePathEdit->setMinimumWidth(360);
    l->addLayout(g);
    auto* period = new QGroupBox(tr("Періодичність"), this);
    auto* lp = new QGridLayout(period);
    rbDay = new QRadioButton(tr("один раз на день"), period);
    rbWeek = new QRadioButton(tr("один раз на тиждень"), period);
    // one caption with the day count's place in the middle: the radio button shows its first
    // word, the label after the day count the rest
    const QString everyDays = tr("кожні                          днів");
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    const qsizetype split = everyDays.indexOf(gap);
    rbDays = new QRadioButton(split > 0 ? everyDays.left(split) : everyDays, period);
    rbDays->setObjectName(QStringLiteral("rbDays"));
    rbDay->setObjectName(QStringLiteral("rbDay"));
    rbWeek->setObjectName(QStringLiteral("rbWeek"));
    auto* daysLabel = new QLabel(split > 0 ? everyDays.mid(split).trimmed() : QString(), period);
    DaysEdit = new QSpinBox(period);
    DaysEdit->setObjectName(QStringLiteral("DaysEdit"));
    DaysEdit->setRange(0, 100);
    DaysEdit->setValue(settings.days);
    lp->addWidget(rbDay, 0, 0, 1, 3);
    lp->addWidget(rbWeek, 1, 0, 1, 3);
    lp->addWidget(rbDays, 2, 0);
    lp->addWidget(DaysEdit, 2, 1);
    lp->addWidget(daysLabel, 2, 2);
    lp->setColumnStretch(3, 1);
    DaysEdit->setAccessibleName(everyDays.simplified());
    (settings.period == TExportPeriod::epDay ? rbDay : settings.period == TExportPeriod::epWeek ? rbWeek : rbDays)->setChecked(true);
    l->addWidget(period);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(tr("Зберегти"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("btnSave"));
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* test = buttons->addButton(tr("Тест з'єднання"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("Button1"));
    connect(test, &QPushButton::clicked, this, [this] {
        db::Database d(Result().connectParams());
        try {
            d.attach();
            d.detach();
            ShowInfo(tr("З'єднання пройшло успішно."));
        } catch (const std::exception& e) {
            ShowError(tr("Не вдалося з'єднатись з базою данних.\r\n") + QString::fromUtf8(e.what()));
        }
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(buttons);
}

TWorkerExportSettings TWorkerDataExportSettingsForm::Result() const
{
    TWorkerExportSettings s = m_settings;
    s.database = DatabasePathEdit->text().trimmed();
    s.user = UserNameEdit->text().trimmed();
    s.password = PasswordEdit->text();
    if (rbDay->isChecked()) {
        s.period = TExportPeriod::epDay;
    } else if (rbWeek->isChecked()) {
        s.period = TExportPeriod::epWeek;
    } else {
        s.period = TExportPeriod::epDays;
        s.days = DaysEdit->value();
    }
    return s;
}

TWorkerDataExportForm::TWorkerDataExportForm(db::Database& source, bool needQuery, QWidget* parent)
    : TFParentEd(parent), m_source(source), m_settings(TWorkerExportSettings::Load()), m_needQuery(needQuery)
{
    setObjectName(QStringLiteral("TWorkerDataExportForm"));
    setWindowTitle(tr("Експорт інформації про працівників"));
    auto* l = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("База даних:"), this);
    DatabasePathEdit = new QLineEdit(m_settings.database, this);
    DatabasePathEdit->setObjectName(QStringLiteral("DatabasePathEdit"));
    DatabasePathEdit->setReadOnly(true);
    DatabasePathEdit->setMinimumWidth(360);
    label->setBuddy(DatabasePathEdit);
    auto* settingsButton = new QPushButton(tr("Налаштування"), this);
    settingsButton->setObjectName(QStringLiteral("btnSettings"));
    row->addWidget(label);
    row->addWidget(DatabasePathEdit, 1);
    row->addWidget(settingsButton);
    l->addLayout(row);
    connect(settingsButton, &QPushButton::clicked, this, [this] {
        TWorkerDataExportSettingsForm form(m_settings, this);
        if (form.exec() != QDialog::Accepted)
            return;
        m_settings = form.Result();
        QString error;
        if (!m_settings.Store(&error))
            ShowError(tr("Не вдалося зберегти налаштування: %1").arg(error));
        DatabasePathEdit->setText(m_settings.database);
    });
    auto* buttons = new QDialogButtonBox(this);
    btnExecute = buttons->addButton(tr("Виконати"), QDialogButtonBox::ActionRole);
    btnExecute->setObjectName(QStringLiteral("btnExecute"));
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnExecute, &QPushButton::clicked, this, [this] { Execute(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    l->addWidget(buttons);
}

void TWorkerDataExportForm::showEvent(QShowEvent* e)
{
    TFParentEd::showEvent(e);
    if (!m_needQuery && !m_started) {
        m_started = true;
        QTimer::singleShot(0, this, [this] {
            Execute();
            accept();
        });
    }
}

bool TWorkerDataExportForm::Execute()
{
    TWorkerDataExport engine(m_source, m_settings);
    bool ok = false;
    {
        WaitWindowScope wait(0);
        ok = engine.ExportData();
    }
    if (!ok) {
        ShowError(engine.LastError());
        return false;
    }
    m_settings = engine.Settings();
    ShowInfo(tr("Експорт інформації завершено"));
    return true;
}

void TWorkerDataExportForm::WorkerDataExport(db::Database& source, bool needQuery)
{
    TWorkerDataExportForm form(source, needQuery);
    form.exec();
}

} // namespace vc::service

#include "moc_WorkerDataExportForm.cpp"
