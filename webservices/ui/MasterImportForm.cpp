#include "webservices/ui/MasterImportForm.h"

#include "core/data/VellData.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "core/settings/SettingsFiles.h"
#include "core/ui/GridRoutines.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::webservices {

namespace {

QColor masterStateColour(int state)
{
    switch (state) {
    case msNew: return QColor(0xA6, 0xCA, 0xF0);     // sky blue
    case msChanged: return QColor(0x00, 0x80, 0x80); // teal
    case msNotInDatabase: return QColor(Qt::red);
    default: return QColor(0xC0, 0xC0, 0xC0);        // silver
    }
}

QTableWidgetItem* masterCell(const QString& text) { return new QTableWidgetItem(text); }
QTableWidgetItem* masterDateCell(const QDate& d)
{
    auto* item = new QTableWidgetItem(d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    if (d.isValid())
        item->setData(CellValueRole, d);
    return item;
}

} // namespace

TMasterImportForm::TMasterImportForm(db::Database& database, QWidget* parent) : QDialog(parent), m_db(database)
{
    setObjectName(QStringLiteral("TMasterImportForm"));
    setWindowTitle(tr("Експорт працівників у MASTER"));

    // top: the legend of the comparison list
    m_legend = new QWidget;
    m_legend->setObjectName(QStringLiteral("LegendPanel"));
    auto* legend = new QGridLayout(m_legend);
    legend->setContentsMargins(0, 0, 0, 0);
    const struct {
        int state;
        const char* text;
    } legendRows[] = {{msUnchanged, QT_TR_NOOP("без змін")},
                      {msNotInDatabase, QT_TR_NOOP("не знайдено працівника в базі")},
                      {msChanged, QT_TR_NOOP("дані працівник будуть оновлені")},
                      {msNew, QT_TR_NOOP("буде додано нового працівника")}};
    int li = 0;
    for (const auto& r : legendRows) {
        auto* swatch = new QFrame;
        swatch->setFixedSize(16, 12);
        swatch->setAutoFillBackground(true);
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, masterStateColour(r.state));
        swatch->setPalette(p);
        legend->addWidget(swatch, li / 2, (li % 2) * 2);
        legend->addWidget(new QLabel(tr(r.text)), li / 2, (li % 2) * 2 + 1);
        ++li;
    }

    m_steps = new QStackedWidget;
    m_steps->setObjectName(QStringLiteral("Steps"));

    auto* select = new QWidget;
    select->setObjectName(QStringLiteral("SelectPanel"));
    auto* sf = new QFormLayout(select);
    m_server = new QLineEdit;
    m_server->setObjectName(QStringLiteral("ServerPathEdit"));
    m_user = new QLineEdit;
    m_user->setObjectName(QStringLiteral("UserNameEdit"));
    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("PasswordEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    sf->addRow(tr("Шлях до серверу системи"), m_server);
    sf->addRow(tr("Користувач"), m_user);
    sf->addRow(tr("Пароль"), m_password);
    m_steps->addWidget(select);

    auto* settings = new QWidget;
    settings->setObjectName(QStringLiteral("SettingsPanel"));
    auto* gf = new QGridLayout(settings);
    m_objects = new QComboBox;
    m_objects->setObjectName(QStringLiteral("ComboBox1"));
    gf->addWidget(new QLabel(tr("Об'ект обліку системи")), 0, 0);
    gf->addWidget(m_objects, 0, 1, 1, 2);
    m_institutionEdit = new QLineEdit;
    m_institutionEdit->setObjectName(QStringLiteral("Edit1"));
    m_institutionEdit->setReadOnly(true);
    auto* pick = new QToolButton;
    pick->setObjectName(QStringLiteral("SpeedButton1"));
    pick->setText(QStringLiteral("..."));
    gf->addWidget(new QLabel(tr("Медичний заклад")), 1, 0);
    gf->addWidget(m_institutionEdit, 1, 1);
    gf->addWidget(pick, 1, 2);
    m_discard = new QCheckBox(tr("Імпорт звільнених працівників"));
    m_discard->setObjectName(QStringLiteral("cbDiscardImport"));
    gf->addWidget(m_discard, 2, 0, 1, 3);
    m_discardLabel = new QLabel(tr("Звільнені з дати"));
    m_discardDate = new QDateEdit;
    m_discardDate->setObjectName(QStringLiteral("JvDateEdit3"));
    m_discardDate->setCalendarPopup(true);
    m_discardDate->setSpecialValueText(QStringLiteral(" "));
    m_discardDate->setMinimumDate(QDate(1900, 1, 1));
    m_discardDate->setDate(m_discardDate->minimumDate()); // empty: no limit
    gf->addWidget(m_discardLabel, 3, 0);
    gf->addWidget(m_discardDate, 3, 1);
    m_update = new QCheckBox(tr("Оновлювати дані про працівників"));
    m_update->setObjectName(QStringLiteral("CheckBox1"));
    m_update->setChecked(true);
    gf->addWidget(m_update, 4, 0, 1, 3);
    gf->setRowStretch(5, 1);
    gf->setColumnStretch(1, 1);
    m_steps->addWidget(settings);

    const QStringList columns{tr("Табельний номер"), tr("Прізвище"), tr("Ім'я"), tr("Побатькові"), tr("Стать"),
                              tr("Дата народження"), tr("ІПН"), tr("Дата прийняття"), tr("Дата звільнення")};
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ContentPanel"));
    auto* cl = new QVBoxLayout(content);
    cl->setContentsMargins(0, 0, 0, 0);
    m_content = new QTableWidget(0, 10);
    m_content->setObjectName(QStringLiteral("ContentGrid"));
    m_content->setHorizontalHeaderLabels(QStringList{QString()} + columns);
    m_content->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_content->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_content->setColumnWidth(0, 32);
    m_content->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_content->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cl->addWidget(m_content);
    m_steps->addWidget(content);

    auto* import = new QWidget;
    import->setObjectName(QStringLiteral("ImportPanel"));
    auto* il = new QVBoxLayout(import);
    il->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("ImportProgressBar"));
    m_resultGrid = new QTableWidget(0, 10);
    m_resultGrid->setObjectName(QStringLiteral("ResultGrid"));
    m_resultGrid->setHorizontalHeaderLabels(columns + QStringList{tr("Опис змін")});
    m_resultGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_resultGrid->horizontalHeader()->setSectionResizeMode(9, QHeaderView::Interactive);
    m_resultGrid->setColumnWidth(9, 256);
    m_resultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    il->addWidget(m_progress);
    il->addWidget(m_resultGrid, 1);
    m_steps->addWidget(import);

    m_acPrint = new QAction(tr("Друк"), this);
    m_acPrint->setObjectName(QStringLiteral("acPrint"));
    m_acPrev = new QAction(tr("Назад"), this);
    m_acPrev->setObjectName(QStringLiteral("acPrev"));
    m_acNext = new QAction(tr("Далі"), this);
    m_acNext->setObjectName(QStringLiteral("acNext"));
    m_acNext->setEnabled(false);
    m_acClose = new QAction(tr("Закрити"), this);
    m_acClose->setObjectName(QStringLiteral("acClose"));
    m_print = new QPushButton;
    m_print->setObjectName(QStringLiteral("btPrint"));
    m_prev = new QPushButton;
    m_prev->setObjectName(QStringLiteral("btPrev"));
    m_next = new QPushButton;
    m_next->setObjectName(QStringLiteral("btNext"));
    m_next->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(m_prev);
    buttons->addWidget(m_next);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_legend);
    layout->addWidget(m_steps, 1);
    layout->addLayout(buttons);
    resize(725, 465);

    connect(m_acNext, &QAction::triggered, this, [this] { changeState(true); });
    connect(m_acPrev, &QAction::triggered, this, [this] { changeState(false); });
    connect(m_acClose, &QAction::triggered, this, &QDialog::accept);
    connect(m_acPrint, &QAction::triggered, this, [this] {
        if (!HasGridExportHandler())
            ShowError(GridExportUnavailableMessage());
        else if (m_resultGrid->rowCount() > 0)
            ExportTableToOffice(m_resultGrid);
    });
    connect(m_print, &QPushButton::clicked, m_acPrint, &QAction::trigger);
    connect(m_prev, &QPushButton::clicked, m_acPrev, &QAction::trigger);
    connect(m_next, &QPushButton::clicked, this, [this] {
        (m_state == TMasterImportState::slsFinish ? m_acClose : m_acNext)->trigger();
    });
    connect(m_acNext, &QAction::changed, this, [this] {
        if (m_state != TMasterImportState::slsFinish)
            m_next->setEnabled(m_acNext->isEnabled());
    });
    for (QLineEdit* e : {m_server, m_user, m_password})
        connect(e, &QLineEdit::textChanged, this, &TMasterImportForm::updateNext);
    connect(m_discard, &QCheckBox::toggled, this, [this] {
        m_discardDate->setEnabled(m_discard->isChecked());
        m_discardLabel->setEnabled(m_discard->isChecked());
    });
    connect(pick, &QToolButton::clicked, this, &TMasterImportForm::pickInstitution);

    m_engine.OnCreateQuery = [this]() -> db::Database* { return &m_db; };
    m_engine.OnNextStep = [this] {
        m_progress->setValue(m_progress->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    SetInstitution(TInstitutionUtil::GetDefaultInstitutionKey());
    loadSettings();
    updateNext();
    showControls();
}

void TMasterImportForm::SetInstitution(const TInstitutionKey& key)
{
    m_institution = key;
    m_institutionEdit->setText(key.IsEmpty() ? QString() : TInstitutionUtil::GetInstitutionName(key));
}

void TMasterImportForm::loadSettings()
{
    m_orgCode = ReadPositionIni(QStringLiteral("Master"), QStringLiteral("code"));
    m_engine.Host = ReadPositionIni(QStringLiteral("Master"), QStringLiteral("host"));
    m_server->setText(m_engine.Host);
    m_user->setText(ReadPositionIni(QStringLiteral("Master"), QStringLiteral("user")));
    m_password->clear();
}

void TMasterImportForm::updateNext()
{
    if (m_state == TMasterImportState::slsSelect)
        m_acNext->setEnabled(!m_server->text().trimmed().isEmpty() && !m_user->text().isEmpty() && !m_password->text().isEmpty());
}

void TMasterImportForm::pickInstitution()
{
    TInstitutionKey key = m_institution;
    if (TInstitutionUtil::Select(key) && key.Institution >= 0 && key != m_institution)
        SetInstitution(key);
}

bool TMasterImportForm::leaveStep()
{
    switch (m_state) {
    case TMasterImportState::slsSelect: {
        m_engine.Host = m_server->text().trimmed();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = m_engine.Login(m_user->text(), m_password->text());
        QApplication::restoreOverrideCursor();
        if (!ok) {
            ShowError(m_engine.ErrorMessage());
            return false;
        }
        WritePositionIni(QStringLiteral("Master"), QStringLiteral("host"), m_server->text().trimmed());
        WritePositionIni(QStringLiteral("Master"), QStringLiteral("user"), m_user->text());
        return true;
    }
    case TMasterImportState::slsSettings: {
        if (m_institution.IsEmpty()) {
            ShowInfo(tr("Необхідно вказати медичний заклад"));
            return false;
        }
        m_engine.Institution = m_institution;
        m_engine.ChangedImport = m_update->isChecked();
        m_engine.DiscardImport = m_discard->isChecked();
        m_engine.DiscardDate = m_discardDate->date() == m_discardDate->minimumDate() ? QDate() : m_discardDate->date();
        m_engine.OrgCode = m_objects->currentData().toString();
        m_orgCode = m_engine.OrgCode;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool ok = false;
        QString dbError;
        try {
            ok = m_engine.LoadPersonnel() && m_engine.CreateExportData();
        } catch (const db::DbError& e) {
            dbError = e.text();
        }
        QApplication::restoreOverrideCursor();
        if (!ok) {
            ShowError(dbError.isEmpty() ? m_engine.ErrorMessage() : dbError);
            return false;
        }
        fillContent();
        WritePositionIni(QStringLiteral("Master"), QStringLiteral("code"), m_orgCode);
        return true;
    }
    default:
        return true;
    }
}

void TMasterImportForm::changeState(bool forward)
{
    if (!leaveStep())
        return;
    int s = int(m_state);
    if (forward)
        s = std::min(s + 1, int(TMasterImportState::slsFinish));
    else if (m_state == TMasterImportState::slsFinish)
        s = int(TMasterImportState::slsData);
    else
        s = std::max(s - 1, 0);
    m_state = TMasterImportState(s);
    m_acNext->setEnabled(true);
    showControls();
    enterStep();
}

void TMasterImportForm::showControls()
{
    const auto st = m_state;
    m_prev->setVisible(st != TMasterImportState::slsSelect);
    m_legend->setVisible(st == TMasterImportState::slsData);
    m_steps->setCurrentIndex(std::min(int(st), 3));
    m_progress->setVisible(st == TMasterImportState::slsImport);
    m_resultGrid->setVisible(st == TMasterImportState::slsFinish);
    m_print->setVisible(st == TMasterImportState::slsFinish);
    m_print->setText(m_acPrint->text());
    m_prev->setText(m_acPrev->text());
    m_next->setText(st == TMasterImportState::slsFinish ? m_acClose->text() : m_acNext->text());
    m_next->setEnabled(st == TMasterImportState::slsFinish || m_acNext->isEnabled());
    updateNext();
}

void TMasterImportForm::enterStep()
{
    switch (m_state) {
    case TMasterImportState::slsSettings: {
        m_discardDate->setEnabled(m_discard->isChecked());
        m_discardLabel->setEnabled(m_discard->isChecked());
        m_objects->clear();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = m_engine.LoadObjects();
        QApplication::restoreOverrideCursor();
        if (ok) {
            int selected = 0;
            for (const auto& o : m_engine.OrgObjects()) {
                m_objects->addItem(o.first, o.second);
                if (o.second == m_orgCode)
                    selected = m_objects->count() - 1;
            }
            m_objects->setCurrentIndex(m_objects->count() > 0 ? selected : -1);
        } else {
            QMessageBox::warning(this, windowTitle(), m_engine.ErrorMessage());
            m_acNext->setEnabled(false);
        }
        break;
    }
    case TMasterImportState::slsImport: {
        m_progress->setRange(0, int(m_engine.ExportDataset().size()));
        m_progress->setValue(0);
        bool ok = m_engine.PrepareExport();
        QString dbError;
        try {
            ok = ok && m_engine.ExportExecute();
        } catch (const db::DbError& e) {
            ok = false;
            dbError = e.text();
        }
        fillResult();
        if (ok) {
            m_state = TMasterImportState::slsFinish;
            showControls();
        } else {
            ShowError(dbError.isEmpty() ? m_engine.ErrorMessage() : dbError);
        }
        break;
    }
    case TMasterImportState::slsFinish:
        fillResult();
        break;
    default:
        break;
    }
}

void TMasterImportForm::fillContent()
{
    const QList<TMasterRow>& rows = m_engine.ExportDataset();
    m_content->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TMasterRow& r = rows[i];
        auto* state = new QTableWidgetItem;
        state->setBackground(masterStateColour(r.RECSTATE));
        state->setData(Qt::UserRole, r.RECSTATE);
        m_content->setItem(i, 0, state);
        m_content->setItem(i, 1, masterCell(r.TAB_NOM));
        m_content->setItem(i, 2, masterCell(r.PRIZVISCHE));
        m_content->setItem(i, 3, masterCell(r.IMYA));
        m_content->setItem(i, 4, masterCell(r.POBATKOVI));
        m_content->setItem(i, 5, masterCell(r.SEX));
        m_content->setItem(i, 6, masterDateCell(r.NARODG_DATE));
        m_content->setItem(i, 7, masterCell(r.IDENT_KOD));
        m_content->setItem(i, 8, masterDateCell(r.PRIN_DATE));
        m_content->setItem(i, 9, masterDateCell(r.ZVILN_DATA));
    }
    if (!rows.isEmpty())
        m_content->setCurrentCell(0, 1);
}

void TMasterImportForm::fillResult()
{
    const QList<TMasterResultRow>& rows = m_engine.ResultData();
    m_resultGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TMasterResultRow& r = rows[i];
        m_resultGrid->setItem(i, 0, masterCell(r.TAB_NOM));
        m_resultGrid->setItem(i, 1, masterCell(r.PRIZVISCHE));
        m_resultGrid->setItem(i, 2, masterCell(r.IMYA));
        m_resultGrid->setItem(i, 3, masterCell(r.POBATKOVI));
        m_resultGrid->setItem(i, 4, masterCell(r.SEX));
        m_resultGrid->setItem(i, 5, masterDateCell(r.NARODG_DATE));
        m_resultGrid->setItem(i, 6, masterCell(r.IDENT_KOD));
        m_resultGrid->setItem(i, 7, masterDateCell(r.PRIN_DATE));
        m_resultGrid->setItem(i, 8, masterDateCell(r.ZVILN_DATA));
        m_resultGrid->setItem(i, 9, masterCell(r.CHANGES));
    }
    if (!rows.isEmpty())
        m_resultGrid->setCurrentCell(0, 0);
}

void TMasterImportForm::ShowForm()
{
    QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    TMasterImportForm form(requireVellData().pFIBDatabase(), parent);
    form.exec();
}

} // namespace vc::webservices

#include "moc_MasterImportForm.cpp"
