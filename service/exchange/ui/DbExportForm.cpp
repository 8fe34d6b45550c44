#include "service/exchange/ui/DbExportForm.h"

#include "core/log/Log.h"
#include "core/ui/SystemDialogs.h"
#include "core/objects/Institution.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/SettingsFiles.h"
#include "service/exchange/ui/ArchivePasswordRow.h"
#include "service/ui/NamedButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::service {

namespace {
constexpr int kInstitutionKeyRole = Qt::UserRole + 1;
} // namespace

std::function<QString(QWidget*, const QString&)>& TFDbExport::FileChooser()
{
    static std::function<QString(QWidget*, const QString&)> chooser = [](QWidget* parent, const QString& current) {
        return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("vc::service::TFDbExport", "Файл експорту"), current,
                                            QCoreApplication::translate("vc::service::TFDbExport", "7-Zip архіви (*.7z)"));
    };
    return chooser;
}

TFDbExport::TFDbExport(db::Database& database, QWidget* parent) : TFParentEd(parent), m_db(database)
{
    setObjectName(QStringLiteral("TFDbExport"));
    setWindowTitle(tr("Експорт інформації"));
    m_engine = std::make_unique<TDbExport>(m_db);
    auto* l = new QVBoxLayout(this);

    pcExportMode = new QTabWidget(this);
    pcExportMode->setObjectName(QStringLiteral("pcExportMode"));
    // whole registers and dictionaries
    auto* tsBase = new QWidget(pcExportMode);
    tsBase->setObjectName(QStringLiteral("tsBase"));
    auto* lb = new QVBoxLayout(tsBase);
    cbDictionary = NamedButton<QCheckBox>(tr("Довідники"), QStringLiteral("cbDictionary"), tsBase, true);
    cbRegistry = NamedButton<QCheckBox>(tr("Реєстр"), QStringLiteral("cbRegistry"), tsBase, true);
    lb->addWidget(cbDictionary);
    lb->addWidget(cbRegistry);
    lb->addStretch();
    pcExportMode->addTab(tsBase, tr("Реєстр"));
    // a table list
    auto* tsList = new QWidget(pcExportMode);
    tsList->setObjectName(QStringLiteral("tsList"));
    auto* ll = new QHBoxLayout(tsList);
    const auto list = [&](const char* name, const QString& title) {
        auto* box = new QVBoxLayout;
        box->addWidget(new QLabel(title, tsList));
        auto* w = new QListWidget(tsList);
        w->setObjectName(QLatin1String(name));
        box->addWidget(w);
        ll->addLayout(box, 1);
        connect(w, &QListWidget::itemChanged, this, &TFDbExport::itemClicked);
        return w;
    };
    lvDictionary = list("lvDictionary", tr("Довідники"));
    lvRegistry = list("lvRegistry", tr("Реєстр"));
    pcExportMode->addTab(tsList, tr("Список таблиць"));
    // institutions
    auto* tsLevel = new QWidget(pcExportMode);
    tsLevel->setObjectName(QStringLiteral("tsLevel"));
    auto* lv = new QVBoxLayout(tsLevel);
    // the level: a region, group, territory or institution picked in the institution register
    auto* levelRow = new QHBoxLayout;
    const auto levelField = [&](QLineEdit*& e, const char* name, const QString& caption) {
        auto* col = new QVBoxLayout;
        auto* label = new QLabel(caption, tsLevel);
        e = new QLineEdit(tsLevel);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        label->setBuddy(e);
        col->addWidget(label);
        col->addWidget(e);
        levelRow->addLayout(col, 1);
    };
    levelField(eRegion, "eRegion", tr("Область"));
    levelField(eGroup, "eGroup", tr("Група"));
    levelField(eTerritory, "eTerritory", tr("Територiя"));
    levelField(eInstitution, "eInstitution", tr("Номер закладу"));
    auto* sbSelect = new QPushButton(tr("Вибрати..."), tsLevel);
    sbSelect->setObjectName(QStringLiteral("sbSelect"));
    auto* sbDeSelect = new QPushButton(tr("Скинути"), tsLevel);
    sbDeSelect->setObjectName(QStringLiteral("sbDeSelect"));
    sbDeSelect->setToolTip(tr("Скинути"));
    levelRow->addWidget(sbSelect, 0, Qt::AlignBottom);
    levelRow->addWidget(sbDeSelect, 0, Qt::AlignBottom);
    lv->addLayout(levelRow);
    connect(sbSelect, &QPushButton::clicked, this, [this] { SelectLevel(); });
    connect(sbDeSelect, &QPushButton::clicked, this, [this] { ResetLevel(); });
    cbInstittutionGrid = NamedButton<QCheckBox>(tr("Режим довільного вибору списку закладів"),
                                                QStringLiteral("cbInstittutionGrid"), tsLevel, true);
    lv->addWidget(cbInstittutionGrid);
    auto* countRow = new QHBoxLayout;
    auto* countLabel = new QLabel(tr("Кількість вибраних закладів: "), tsLevel);
    lCount = new QLabel(QStringLiteral("0"), tsLevel);
    lCount->setObjectName(QStringLiteral("lCount"));
    countRow->addWidget(countLabel);
    countRow->addWidget(lCount);
    countRow->addStretch();
    lv->addLayout(countRow);
    grdInstitution = new QListWidget(tsLevel);
    grdInstitution->setObjectName(QStringLiteral("grdInstitution"));
    lv->addWidget(grdInstitution, 1);
    connect(cbInstittutionGrid, &QCheckBox::toggled, grdInstitution, &QWidget::setEnabled);
    connect(grdInstitution, &QListWidget::itemChanged, this, [this, countLabel] {
        int n = 0;
        for (int i = 0; i < grdInstitution->count(); ++i)
            n += grdInstitution->item(i)->checkState() == Qt::Checked;
        lCount->setText(QString::number(n));
        const QString style = n > 50 ? QStringLiteral("color: red") : QString();
        lCount->setStyleSheet(style);
        countLabel->setStyleSheet(style);
    });
    cbAllInstitution = NamedButton<QCheckBox>(tr("Експортувати назви усіх медичних закладів, що присутні в базі"),
                                              QStringLiteral("cbAllInstitution"), tsLevel);
    lv->addWidget(cbAllInstitution);
    pcExportMode->addTab(tsLevel, tr("Організації"));
    l->addWidget(pcExportMode, 1);

    // settings
    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(tr("Файл експорту"), this);
    eFilePath = new QLineEdit(this);
    eFilePath->setObjectName(QStringLiteral("eFilePath"));
    fileLabel->setBuddy(eFilePath);
    eFilePath->setText(QDir(GetArchiveDir(true)).filePath(QStringLiteral("exp") + GetInstallationCodePrefix() + QStringLiteral(".7z")));
    auto* browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("sbFilePath"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(tr("Вибрати (Ctrl+F1)"));
    browse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString chosen = FileChooser()(this, eFilePath->text());
        if (!chosen.isEmpty())
            eFilePath->setText(chosen);
    });
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(eFilePath, 1);
    fileRow->addWidget(browse);
    l->addLayout(fileRow);
    ePassword = AddArchivePasswordRow(this, l, tr("Пароль архіву"));

    auto* options = new QGroupBox(tr(" Експорт додаткових таблиць та даних (необов'язкові для реєстру) "), this);
    auto* og = new QGridLayout(options);
    const auto box = [&](QCheckBox*& cb, const char* name, const QString& caption, bool checked, int row, int column) {
        cb = new QCheckBox(caption, options);
        cb->setObjectName(QLatin1String(name));
        cb->setChecked(checked);
        og->addWidget(cb, row, column);
        connect(cb, &QCheckBox::toggled, this, [this] {
            applyOptions();
            fillLists();
        });
    };
    box(cbVacation, "cbVacation", tr("Відпустки і тимчасова непрацездатність"), true, 0, 0);
    box(cbPersonnelPhoto, "cbPersonnelPhoto", tr("Фотографії працівників"), false, 1, 0);
    box(cbPayment, "cbPayment", tr("Оплата праці"), false, 2, 0);
    box(cbOrder, "cbOrder", tr("Реєстр наказів"), false, 3, 0);
    box(cbMilitary, "cbMilitary", tr("Військовий облік"), true, 0, 1);
    box(cbAdditionalDirectory, "cbAdditionalDirectory", tr("Довідники: «Відомості про роб.в тр.кн.», «Статті КЗпП»"), false, 1, 1);
    box(cbSchedule, "cbSchedule", tr("Графік роботи і відпусток"), false, 2, 1);
    box(cbPersonnelInfo, "cbPersonnelInfo", tr("Персональні дані працівника"), true, 3, 1);
    connect(cbPersonnelInfo, &QCheckBox::toggled, this, [this](bool on) {
        // the military registration is personal data too
        if (!on)
            cbMilitary->setChecked(false);
        cbMilitary->setEnabled(on);
    });
    l->addWidget(options);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Виконати"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setToolTip(QStringLiteral("F2"));
    ok->setShortcut(Qt::Key_F2);
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Run())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    l->addWidget(buttons);

    // the institutions of the database, none marked
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        for (const QVariantList& row :
             db::SelectRows(tr, QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, coalesce(povna_nazva, nazva) from reg_ustan "
                                               "order by dic_oblast_id, gruppa, territoriy, nom_ustan"))) {
            auto* item = new QListWidgetItem(QStringLiteral("%1.%2.%3.%4  %5")
                                                 .arg(row.at(0).toInt())
                                                 .arg(row.at(1).toInt())
                                                 .arg(row.at(2).toInt())
                                                 .arg(row.at(3).toInt())
                                                 .arg(row.at(4).toString().trimmed()),
                                             grdInstitution);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            item->setData(kInstitutionKeyRole, QVariantList{row.at(0), row.at(1), row.at(2), row.at(3)});
        }
        tr.commit();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    m_engine->CheckAll(TTableKind::ttRegistry, true);
    applyOptions();
    fillLists();
    resize(760, 600);
}

TFDbExport::~TFDbExport() = default;

void TFDbExport::applyOptions()
{
    TDbExport& e = *m_engine;
    e.isExportVacation = cbVacation->isChecked();
    e.isExportPersonnelPhoto = cbPersonnelPhoto->isChecked();
    e.isExportPayment = cbPayment->isChecked();
    e.isExportOrderRegistry = cbOrder->isChecked();
    e.isExportMilitary = cbMilitary->isChecked();
    e.isExportAdditionalDirectory = cbAdditionalDirectory->isChecked();
    e.isExportSchedule = cbSchedule->isChecked();
    e.isExportPersonnelInfo = cbPersonnelInfo->isChecked();
    for (int g = 1; g <= 6; ++g) {
        const bool on = g == 1 ? e.isExportOrderRegistry : g == 2 ? e.isExportMilitary : g == 3 ? e.isExportVacation
                        : g == 4 ? e.isExportPayment : g == 5 ? e.isExportAdditionalDirectory : e.isExportSchedule;
        e.CheckManualTableGroup(g, on);
    }
}

void TFDbExport::fillLists()
{
    m_filling = true;
    lvDictionary->clear();
    lvRegistry->clear();
    for (const TExportTable& t : m_engine->Tables()) {
        if (t.kind == TTableKind::ttAdditional)
            continue;
        auto* item = new QListWidgetItem(t.description.trimmed().isEmpty() ? t.name : t.description,
                                         t.kind == TTableKind::ttDictionary ? lvDictionary : lvRegistry);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(t.checked ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, t.index);
        item->setToolTip(t.name);
    }
    m_filling = false;
}

void TFDbExport::itemClicked(QListWidgetItem* item)
{
    if (m_filling)
        return;
    const TTableKind kind = item->listWidget() == lvDictionary ? TTableKind::ttDictionary : TTableKind::ttRegistry;
    QString refusal;
    if (!m_engine->ChangeStatus(item->data(Qt::UserRole).toInt(), kind, &refusal) && !refusal.isEmpty())
        ShowInfo(refusal);
    // the change reaches the tables referred to or referring: both lists again
    QMetaObject::invokeMethod(this, [this] { fillLists(); }, Qt::QueuedConnection);
}

std::function<bool(TInstitutionKey&)>& TFDbExport::LevelChooser()
{
    static std::function<bool(TInstitutionKey&)> chooser = [](TInstitutionKey& key) { return TInstitutionUtil::SelectLevel(key); };
    return chooser;
}

std::optional<TExportInstitution> TFDbExport::ChooseLevel(const TExportInstitution& current)
{
    TInstitutionKey key{current.region ? current.region : -1, current.group ? current.group : -1,
                        current.territory ? current.territory : -1, current.institution};
    if (!LevelChooser()(key) || key.Region <= 0)
        return std::nullopt;
    TExportInstitution level;
    level.region = key.Region;
    if (key.Group > 0) {
        level.group = key.Group;
        if (key.Territory > 0) {
            level.territory = key.Territory;
            if (key.Institution >= 0)
                level.institution = key.Institution;
        }
    }
    return level;
}

TFDbExport::TLevelNames TFDbExport::LevelNames(db::Database& database, const TExportInstitution& level)
{
    TLevelNames out;
    try {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        const auto name = [&](const QString& sql, const QVariantMap& params) {
            return q.firstValue(sql, params).value_or(QVariant()).toString().trimmed();
        };
        const QVariantMap key{{QStringLiteral("r"), level.region}, {QStringLiteral("g"), level.group},
                              {QStringLiteral("t"), level.territory}, {QStringLiteral("u"), level.institution}};
        out.region = name(QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :r"), {{QStringLiteral("r"), level.region}});
        if (level.group)
            out.group = name(QStringLiteral("select nazva from dic_gruppa where dic_oblast_id = :r and dic_gruppa_id = :g"),
                             {{QStringLiteral("r"), level.region}, {QStringLiteral("g"), level.group}});
        if (level.territory)
            out.territory = name(QStringLiteral("select nazva from dic_territoriy where dic_oblast_id = :r and dic_gruppa_id = :g and "
                                                "dic_territoriy_id = :t"),
                                 {{QStringLiteral("r"), level.region}, {QStringLiteral("g"), level.group}, {QStringLiteral("t"), level.territory}});
        if (level.institution >= 0)
            out.institution = name(QStringLiteral("select first 1 povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g and "
                                                  "territoriy = :t and nom_ustan = :u"),
                                   key);
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
    return out;
}

bool TFDbExport::SelectLevel()
{
    const std::optional<TExportInstitution> level = ChooseLevel(m_level);
    if (!level)
        return false;
    ResetLevel();
    m_level = *level;
    const TLevelNames names = LevelNames(m_db, m_level);
    eRegion->setText(names.region);
    eGroup->setText(names.group);
    eTerritory->setText(names.territory);
    if (m_level.institution >= 0)
        eInstitution->setText(QString::number(m_level.institution));
    // the grid offers the institutions of the level
    for (int i = 0; i < grdInstitution->count(); ++i) {
        const QVariantList k = grdInstitution->item(i)->data(kInstitutionKeyRole).toList();
        const bool inside = k.value(0).toInt() == m_level.region && (!m_level.group || k.value(1).toInt() == m_level.group) &&
                            (!m_level.territory || k.value(2).toInt() == m_level.territory) &&
                            (m_level.institution < 0 || k.value(3).toInt() == m_level.institution);
        grdInstitution->item(i)->setHidden(!inside);
        if (!inside)
            grdInstitution->item(i)->setCheckState(Qt::Unchecked);
    }
    return true;
}

void TFDbExport::ResetLevel()
{
    m_level = TExportInstitution();
    for (QLineEdit* e : {eRegion, eGroup, eTerritory, eInstitution})
        e->clear();
    for (int i = 0; i < grdInstitution->count(); ++i)
        grdInstitution->item(i)->setHidden(false);
}

bool TFDbExport::Run()
{
    TDbExport& e = *m_engine;
    applyOptions();
    const QWidget* page = pcExportMode->currentWidget();
    if (page->objectName() == QLatin1String("tsBase")) {
        e.CheckAll(TTableKind::ttDictionary, false);
        if (cbDictionary->isChecked())
            e.CheckAll(TTableKind::ttDictionary, true);
        if (cbRegistry->isChecked())
            e.CheckAll(TTableKind::ttRegistry, true);
        applyOptions();
    } else if (page->objectName() == QLatin1String("tsLevel") && !cbInstittutionGrid->isChecked()) {
        // the whole level (no level: every institution)
        e.CheckAll(TTableKind::ttRegistry, true);
        e.isExportAllInstitution = cbAllInstitution->isChecked();
        e.CheckLevel(m_level);
    } else if (page->objectName() == QLatin1String("tsLevel") && cbInstittutionGrid->isChecked()) {
        QList<TExportInstitution> marked;
        for (int i = 0; i < grdInstitution->count(); ++i)
            if (grdInstitution->item(i)->checkState() == Qt::Checked) {
                const QVariantList k = grdInstitution->item(i)->data(kInstitutionKeyRole).toList();
                marked.append({k.value(0).toInt(), k.value(1).toInt(), k.value(2).toInt(), k.value(3).toInt()});
            }
        if (marked.isEmpty()) {
            ShowInfo(tr("Не відмічено жодної установи!"));
            return false;
        }
        if (marked.size() > 50) {
            ShowInfo(tr("В даному режимі Ви можете відмітити не більше 50 установ!"));
            return false;
        }
        e.CheckAll(TTableKind::ttRegistry, true);
        e.isExportAllInstitution = cbAllInstitution->isChecked();
        e.CheckInstitution({}, marked);
    }
    if (!AskYesNo(tr("Ви дійсно бажаєте зробити експорт інформації?")))
        return false;
    if (e.CheckCount(TTableKind::ttDictionary) + e.CheckCount(TTableKind::ttRegistry) == 0) {
        ShowInfo(tr("Оберіть таблиці для експорту"));
        return false;
    }
    QString path = eFilePath->text().trimmed();
    if (path.isEmpty()) {
        ShowInfo(tr("Вкажіть файл для експорту"));
        eFilePath->setFocus();
        return false;
    }
    if (!path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".7z");
        eFilePath->setText(path);
    }
    if (QFileInfo::exists(path) && !AskYesNo(tr("Вказаний файл вже існує. Перезаписати його?")))
        return false;
    e.filePath = path;
    e.password = ePassword->text();
    if (e.PersonalDataUnprotected() &&
        !AskYesNo(tr("Персональні дані працівників (паспорти, адреси, ідентифікаційні коди) буде збережено в архіві без пароля, і їх "
                     "зможе прочитати кожен, хто отримає файл. Продовжити без пароля?"),
                  TMsgDlgBtn::mbNo)) {
        ePassword->setFocus();
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool done = false;
    {
        WaitWindowScope wait(0);
        done = e.DoExport();
    }
    if (!done) {
        ShowError(e.LastError());
        return false;
    }
    if (AskYesNo(tr("Експорт інформації виконаний успішно! Відкрити папку, що містить збережений файл?")))
        OpenFolder(QFileInfo(path).absolutePath());
    return true;
}

} // namespace vc::service

#include "moc_DbExportForm.cpp"
