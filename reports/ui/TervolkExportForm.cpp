#include "reports/ui/TervolkExportForm.h"

#include "reports/ui/ReportForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "reports/output/ReportQuery.h"
#include "shell/forms/DialogButtons.h"
#include "shell/forms/FormStorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <sys/file.h>

namespace vc::reports {

namespace {

// Whether another process holds a lock on the file (an advisory lock: the best this system can
// tell; a file nobody locked is free).
bool tervolkTargetLocked(const QString& path)
{
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    if (::flock(f.handle(), LOCK_EX | LOCK_NB) != 0)
        return true;
    ::flock(f.handle(), LOCK_UN);
    return false;
}

// The subdivision's code in the statistics program: the part of its Tervolk code after the first
// ","; a code "0" takes the priority code's part after its first "," without the dots (failing
// that, without the zeros as well).
int tervolkSubdivisionCode(const QString& tervolk, const QString& priority)
{
    const auto afterComma = [](const QString& s) {
        const int at = s.indexOf(QLatin1Char(','));
        return (at >= 0 ? s.mid(at + 1) : s).trimmed();
    };
    const QString text = afterComma(tervolk);
    bool ok = false;
    if (text == QLatin1String("0")) {
        QString p = afterComma(priority).remove(QLatin1Char('.'));
        int code = p.toInt(&ok);
        if (ok)
            return code;
        code = p.remove(QLatin1Char('0')).toInt(&ok);
        return ok ? code : 0;
    }
    const int code = text.toInt(&ok);
    return ok ? code : 0;
}

QString levelText(int id) { return id > 0 ? QString::number(id) : QString(); }

} // namespace

TTervolkExportForm::TTervolkExportForm(const QString& code, const TSubdivisionKey& at, QTableWidget* grid, QWidget* parent)
    : TTervolkExportForm(code, at.Institution, at, GridRows(grid, nullptr), 0, parent)
{
    GridRows(grid, &m_figureCount);
}

TTervolkExportForm::TTervolkExportForm(const QString& code, const TInstitutionKey& levelKey, const TSubdivisionKey& at,
                                       const QList<TTervolkRow>& rows, int figureCount, QWidget* parent)
    : TFParent(parent), m_code(code.trimmed()), m_rows(rows), m_figureCount(figureCount)
{
    setObjectName(QStringLiteral("TF20_DBFExportTuning"));
    setWindowTitle(tr("Експорт у формат терволку"));
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Рік:")));
    m_year = new QLineEdit;
    m_year->setObjectName(QStringLiteral("eYear"));
    m_year->setMaxLength(4);
    m_year->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_year));
    m_year->setMaximumWidth(60);
    top->addWidget(m_year);
    top->addSpacing(12);
    top->addWidget(new QLabel(tr("Розріз:")));
    m_cuts = new QComboBox;
    m_cuts->setObjectName(QStringLiteral("cbbSample"));
    m_cuts->setMinimumContentsLength(40);
    m_cuts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    top->addWidget(m_cuts, 1);
    m_cutNumber = new QLineEdit;
    m_cutNumber->setObjectName(QStringLiteral("eSample"));
    m_cutNumber->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_cutNumber));
    m_cutNumber->setMaximumWidth(50);
    top->addWidget(m_cutNumber);
    root->addLayout(top);

    auto* levels = new QGroupBox;
    auto* g = new QGridLayout(levels);
    g->addWidget(new QLabel(tr("Перекодування")), 0, 3, 1, 2);
    const QString captions[LevelCount] = {tr("Область:"), tr("Група:"), tr("Територія:"), tr("Заклад:"), tr("Підрозділ:")};
    const char* names[LevelCount] = {"Region", "Group", "Territory", "Institution", "Subdivision"};
    for (int i = 0; i < LevelCount; ++i) {
        const QString n = QString::fromLatin1(names[i]);
        g->addWidget(new QLabel(captions[i]), i + 1, 0);
        m_ids[i] = new QLineEdit;
        m_ids[i]->setObjectName(QStringLiteral("eId") + n);
        m_ids[i]->setReadOnly(true);
        m_ids[i]->setMaximumWidth(70);
        g->addWidget(m_ids[i], i + 1, 1);
        m_names[i] = new QLineEdit;
        m_names[i]->setObjectName(QStringLiteral("eName") + n);
        m_names[i]->setReadOnly(true);
        m_names[i]->setMinimumWidth(320);
        g->addWidget(m_names[i], i + 1, 2);
        m_recode[i] = new QCheckBox;
        m_recode[i]->setObjectName(QStringLiteral("cbRecode") + n);
        m_recode[i]->setToolTip(tr("Перекодування"));
        g->addWidget(m_recode[i], i + 1, 3);
        m_codes[i] = new QLineEdit;
        m_codes[i]->setObjectName(QStringLiteral("eCode") + n);
        m_codes[i]->setEnabled(false);
        m_codes[i]->setMaximumWidth(80);
        g->addWidget(m_codes[i], i + 1, 4);
        QLineEdit* codeBox = m_codes[i];
        QLineEdit* idBox = m_ids[i];
        connect(m_recode[i], &QCheckBox::toggled, this, [codeBox, idBox](bool on) {
            codeBox->setEnabled(on);
            if (!on)
                codeBox->setText(idBox->text());
        });
    }
    auto* pickInstitution = new QPushButton(tr("Вибрати"));
    pickInstitution->setObjectName(QStringLiteral("bChooseInstitution"));
    auto* clearInstitution = new QPushButton(tr("Скинути"));
    clearInstitution->setObjectName(QStringLiteral("bClearInstitution"));
    auto* instButtons = new QHBoxLayout;
    instButtons->addWidget(pickInstitution);
    instButtons->addWidget(clearInstitution);
    g->addLayout(instButtons, Institution + 1, 5);
    m_pickSubdivision = new QToolButton;
    m_pickSubdivision->setObjectName(QStringLiteral("bChooseSubdivision"));
    m_pickSubdivision->setText(QStringLiteral("..."));
    m_pickSubdivision->setToolTip(tr("Вибрати (Ctrl+F1)"));
    m_clearSubdivision = new QToolButton;
    m_clearSubdivision->setObjectName(QStringLiteral("bClearSubdivision"));
    m_clearSubdivision->setText(tr("Скинути"));
    auto* subButtons = new QHBoxLayout;
    subButtons->addWidget(m_pickSubdivision);
    subButtons->addWidget(m_clearSubdivision);
    subButtons->addStretch();
    g->addLayout(subButtons, Subdivision + 1, 5);
    root->addWidget(levels);
    auto* pickKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
    connect(pickKey, &QShortcut::activated, this, [this] {
        if (m_pickSubdivision->isEnabled())
            chooseSubdivision();
    });

    m_newVersion = new QCheckBox(tr("Експортувати з рівнем підрозділу (для Терволк версії 2.0.0 і вище)"));
    m_newVersion->setObjectName(QStringLiteral("cbNewVersion"));
    m_newVersion->setChecked(true);
    root->addWidget(m_newVersion);

    root->addWidget(new QLabel(tr("Папка розміщення файлів експорту  ")));
    auto* folderRow = new QHBoxLayout;
    m_folder = new QLineEdit(QDir::toNativeSeparators(DefaultTervolkFolder()));
    m_folder->setObjectName(QStringLiteral("eOutput"));
    folderRow->addWidget(m_folder, 1);
    auto* browse = new QToolButton;
    browse->setObjectName(QStringLiteral("bOutput"));
    browse->setText(QStringLiteral("..."));
    folderRow->addWidget(browse);
    root->addLayout(folderRow);

    auto* modes = new QHBoxLayout;
    m_overwrite = new QRadioButton(tr("Перезаписати файл"));
    m_overwrite->setObjectName(QStringLiteral("rbOverwrite"));
    m_append = new QRadioButton(tr("Додати записи у файл"));
    m_append->setObjectName(QStringLiteral("rbAppend"));
    m_append->setChecked(true);
    modes->addWidget(m_overwrite);
    modes->addWidget(m_append);
    modes->addStretch();
    root->addLayout(modes);

    const TDialogButtons buttons = AddDialogButtons(root);
    m_save = buttons.ok;
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    connect(m_cuts, &QComboBox::activated, this, &TTervolkExportForm::cutChosen);
    connect(m_cutNumber, &QLineEdit::textEdited, this, &TTervolkExportForm::cutTyped);
    connect(pickInstitution, &QPushButton::clicked, this, &TTervolkExportForm::chooseInstitution);
    connect(clearInstitution, &QPushButton::clicked, this, &TTervolkExportForm::clearLevels);
    connect(m_pickSubdivision, &QToolButton::clicked, this, &TTervolkExportForm::chooseSubdivision);
    connect(m_clearSubdivision, &QToolButton::clicked, this, [this] { setSubdivision(0, QString()); });
    connect(m_newVersion, &QCheckBox::toggled, this, &TTervolkExportForm::versionChanged);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, tr("Папка розміщення файлів експорту"), m_folder->text());
        if (!dir.isEmpty())
            m_folder->setText(QDir::toNativeSeparators(dir));
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (Export())
            accept();
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    // the folder and the version are the user's choice of the last run
    FormStorage1().SetStorePlacement(false);
    FormStorage1().SetCheckedSuffix(true);
    FormStorage1().AddCheckable(m_newVersion);
    FormStorage1().AddValue(QStringLiteral("eOutput.Text"), [this] { return m_folder->text(); },
                            [this](const QString& v) {
                                if (!v.trimmed().isEmpty())
                                    m_folder->setText(v);
                            });

    // the levels of the report's institution and its subdivision
    fillCuts();
    setLevels(levelKey);
    if (at.Subdivision >= 0 && !at.Institution.IsEmpty()) {
        db::Database* database = mainConnection();
        if (database) {
            reports::ReadFirstRow(
                *database,
                QStringLiteral("select tervolk_podrazd_id, prioritet, nazva from dic_podrazd where dic_oblast_id = :r "
                               "and gruppa = :g and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :s"),
                InstitutionKeyMap(at.Institution, {{QStringLiteral("s"), at.Subdivision}}), [&](const db::Query& q) {
                    setSubdivision(tervolkSubdivisionCode(q.value(0).toString(), q.value(1).toString()),
                                   q.value(2).toString().trimmed());
                });
        }
    }
    m_year->setText(QString::number(QDate::currentDate().year()));
    versionChanged();
}

void TTervolkExportForm::ShowExport(const QString& code, const TSubdivisionKey& at, QTableWidget* grid, QWidget* parent)
{
    TTervolkExportForm window(code, at, grid, parent);
    window.exec();
}

void TTervolkExportForm::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control; on a button it presses it
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        QWidget* at = focusWidget();
        if (auto* button = qobject_cast<QAbstractButton*>(at); button && !qobject_cast<QCheckBox*>(at) &&
                                                               !qobject_cast<QRadioButton*>(at)) {
            button->click();
        } else {
            focusNextChild();
        }
        e->accept();
        return;
    }
    TFParent::keyPressEvent(e);
}

void TTervolkExportForm::fillCuts()
{
    m_cuts->clear();
    for (const TTervolkCut& cut : TervolkCuts(m_code))
        m_cuts->addItem(cut.label, cut.number);
    m_cuts->setCurrentIndex(0);
    cutChosen(0);
}

void TTervolkExportForm::cutChosen(int index)
{
    if (index >= 0)
        m_cutNumber->setText(m_cuts->itemData(index).toString());
}

void TTervolkExportForm::cutTyped(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    const int at = ok ? m_cuts->findData(n) : -1;
    if (at >= 0)
        m_cuts->setCurrentIndex(at);
}

void TTervolkExportForm::setLevels(const TInstitutionKey& key)
{
    m_institution = key;
    const QStringList names = InstitutionLevelNames(key);
    // a part of -1 (the whole region, group or territory) or 0 is not chosen, nor the parts below it
    const int ids[4] = {key.Region, key.Group, key.Territory, key.Institution};
    bool chosen = true;
    for (int i = 0; i < 4; ++i) {
        chosen = chosen && ids[i] > 0;
        m_ids[i]->setText(chosen ? levelText(ids[i]) : QString());
        m_names[i]->setText(chosen ? names[i] : QString());
        m_codes[i]->setText(m_ids[i]->text());
    }
    setSubdivision(0, QString());
}

void TTervolkExportForm::setSubdivision(int id, const QString& name)
{
    m_ids[Subdivision]->setText(levelText(id));
    m_names[Subdivision]->setText(id > 0 ? name : QString());
    m_codes[Subdivision]->setText(m_ids[Subdivision]->text());
}

void TTervolkExportForm::clearLevels()
{
    setLevels(TInstitutionKey{0, 0, 0, 0});
}

void TTervolkExportForm::chooseInstitution()
{
    const TInstitutionKey at = m_institution;
    if (!RunInstitutionPicker(at.Region > 0 ? &at : nullptr))
        return;
    setLevels(RegisterState::instance().CurrentInstitution);
}

void TTervolkExportForm::chooseSubdivision()
{
    if (m_ids[Institution]->text().isEmpty()) {
        ShowInfo(tr("Спочатку виберіть медичний заклад"));
        return;
    }
    bool ok = false;
    const int current = m_ids[Subdivision]->text().toInt(&ok);
    TSubdivisionKey key{m_institution, ok ? current : -1};
    if (!TSubdivisionUtil::Select(key, this))
        return;
    db::Database* database = mainConnection();
    setSubdivision(key.Subdivision, database ? TSubdivisionUtil::GetName(*database, key).trimmed() : QString());
}

void TTervolkExportForm::versionChanged()
{
    const bool on = m_newVersion->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_ids[Subdivision]), static_cast<QWidget*>(m_names[Subdivision]),
                       static_cast<QWidget*>(m_recode[Subdivision]), static_cast<QWidget*>(m_pickSubdivision),
                       static_cast<QWidget*>(m_clearSubdivision)})
        w->setEnabled(on);
    m_codes[Subdivision]->setEnabled(on && m_recode[Subdivision]->isChecked());
}

QList<TTervolkRow> TTervolkExportForm::GridRows(QTableWidget* grid, int* figureCount)
{
    QList<TTervolkRow> rows;
    if (figureCount)
        *figureCount = 0;
    if (!grid)
        return rows;
    QList<int> visible;
    const QHeaderView* header = grid->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        if (!grid->isColumnHidden(c))
            visible << c;
    }
    if (visible.size() < 2)
        return rows;
    if (figureCount)
        *figureCount = int(visible.size()) - 2;
    const auto value = [grid](int r, int c) -> QVariant {
        const QTableWidgetItem* item = grid->item(r, c);
        if (!item)
            return {};
        const QVariant typed = item->data(Qt::UserRole);
        return typed.isValid() ? typed : QVariant(item->text());
    };
    for (int r = 0; r < grid->rowCount(); ++r) {
        TTervolkRow row;
        row.rowNumber = value(r, visible[1]);
        for (int i = 2; i < visible.size(); ++i)
            row.figures << value(r, visible[i]);
        rows << row;
    }
    return rows;
}

QList<TTervolkRow> TTervolkExportForm::TableRows(const TReportTable& table, int* figureCount)
{
    QList<TTervolkRow> rows;
    if (figureCount)
        *figureCount = 0;
    QList<int> visible;
    for (int f = 0; f < table.fields.size(); ++f)
        if (table.fields[f].visible)
            visible << f;
    if (visible.size() < 2)
        return rows;
    if (figureCount)
        *figureCount = int(visible.size()) - 2;
    for (const QVariantList& values : table.rows) {
        TTervolkRow row;
        row.rowNumber = values.value(visible[1]);
        for (int i = 2; i < visible.size(); ++i)
            row.figures << values.value(visible[i]);
        rows << row;
    }
    return rows;
}

bool TTervolkExportForm::Export()
{
    if (!IsValidTervolkYear(m_year->text().trimmed())) {
        ShowError(tr("Ви ввели невірний рік"));
        return false;
    }
    QString codes[LevelCount];
    for (int i = 0; i < LevelCount; ++i)
        codes[i] = (m_recode[i]->isChecked() ? m_codes[i] : m_ids[i])->text().trimmed();
    if (!m_newVersion->isChecked())
        codes[Subdivision].clear();
    if (codes[Region].isEmpty()) {
        ShowError(tr("Не вибраний рівень закладів"));
        return false;
    }
    if (codes[Group].isEmpty() && codes[Territory].isEmpty() && codes[Institution].isEmpty() &&
        !AskYesNo(tr("Група, територія і номер закладу не вибрані\r\nПродовжити?")))
        return false;
    int values[LevelCount] = {};
    for (int i = 0; i < LevelCount; ++i) {
        bool ok = true;
        if (!codes[i].isEmpty())
            values[i] = codes[i].toInt(&ok);
        if (!ok || values[i] < 0 || codes[i].contains(QLatin1Char('+'))) {
            ShowError(tr("Коди області, групи, території, закладу та підрозділу повинні складатися лише з цифр"));
            return false;
        }
    }
    if ((codes[Region].size() >= 3 || codes[Group].size() > 2 || codes[Territory].size() > 2 ||
         codes[Institution].size() > 6 || codes[Subdivision].size() > 6) &&
        !AskYesNo(tr("Для коректного імпорту даних в програму \"ТерВолк\" код області, групи і території повинен мати "
                     "не більше 2-х цифр, а номер закладу та підрозділу - не більше 6-ти.\r\nПродовжити?")))
        return false;

    TTervolkExportRequest rq;
    rq.code = m_code;
    rq.folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    rq.year = m_year->text().trimmed().toInt();
    rq.cut = m_cutNumber->text().trimmed().toInt();
    rq.region = values[Region];
    rq.group = values[Group];
    rq.territory = values[Territory];
    rq.institution = values[Institution];
    rq.subdivision = values[Subdivision];
    rq.withSubdivision = m_newVersion->isChecked();
    rq.append = m_append->isChecked();
    rq.rows = m_rows;
    rq.figureCount = m_figureCount;
    if (rq.folder.isEmpty()) {
        ShowError(tr("Не вказана папка розміщення файлів експорту"));
        return false;
    }
    const QString target = QDir(rq.folder).filePath(rq.code + QStringLiteral(".dbf"));
    if (tervolkTargetLocked(target)) {
        ShowError(tr("Експорт не можливий. Цільовий файл заблокований іншим процесом"));
        return false;
    }

    m_save->setEnabled(false);
    TTervolkResult result;
    {
        WaitWindowScope wait(0);
        result = ExportTervolk(rq);
    }
    if (result.outcome == TTervolkOutcome::VersionMismatch) {
        m_save->setEnabled(true);
        if (!AskYesNo(tr("Не можливо дописати дані в існуючий файл.\r\nВерсія файлу, що вже існує, не відповідає "
                         "потрібній версії Терволку.\r\nПерезаписати файл?"))) {
            ShowError(tr("Не можливо дописати дані в існуючий файл"));
            return false;
        }
        m_save->setEnabled(false);
        rq.append = false;
        WaitWindowScope wait(0);
        result = ExportTervolk(rq);
    }
    m_save->setEnabled(true);
    switch (result.outcome) {
    case TTervolkOutcome::Written:
        ShowInfo(tr("Експорт виконаний успішно"));
        return true;
    case TTervolkOutcome::NothingToWrite:
        ShowInfo(result.message);
        return false;
    case TTervolkOutcome::Duplicate:
        ShowError(tr("Інформація вже присутня в таблиці"));
        ShowError(tr("Помилка під час експорту"));
        return false;
    default:
        ShowError(result.message.isEmpty() ? tr("Помилка під час експорту") : result.message);
        return false;
    }
}

} // namespace vc::reports
