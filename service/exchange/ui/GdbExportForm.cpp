#include "service/exchange/ui/GdbExportForm.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"
#include "core/rules/DictionaryCodes.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"
#include "core/ui/SystemDialogs.h"
#include "service/exchange/ExchangeArchive.h"
#include "service/exchange/ui/DbExportForm.h"
#include "service/ui/NamedButtons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::service {

namespace {

struct TGdbExportPage {
    const char* caption;
    QStringList tables;
};

// Codes from this one on are an installation's own dictionary records.
constexpr int kGdbExportFirstOwnCode = 10000;

const QStringList& gdbExportDictionaryGroup()
{
    static const QStringList list{
        "DIC_TERRITORIY", "DIC_NAS_PUNKT", "DIC_TIP_ZAKLADU", "DIC_TIP_USTAN", "DIC_ROD_STAN", "DIC_CHLEN_ROD", "DIC_INVALIDNIST",
        "DIC_GITLO", "DIC_VIBIR_ORGAN", "DIC_VIBIR_POSADA", "DIC_POCH_ZVAN", "DIC_STAN_ZAPISI", "DIC_DOLGNOST", "DIC_RIVEN_OSVIT",
        "DIC_DIPLOM", "DIC_INSTITUT", "DIC_SUBORDINATE", "DIC_SPEC_DIPL", "DIC_VCHEN_STUP", "DIC_MOVA", "DIC_KVAL_DIPL",
        "DIC_PROHODG", "DIC_VID_PIDG", "DIC_KATEG", "DIC_A_ORGAN", "DIC_VIYSKOMAT", "DIC_GR_OBLIK", "DIC_RID_VIYSK",
        "DIC_VIYSK_ZVAN", "DIC_PRIDATNIST", "DIC_SKLAD", "DIC_ROZDIL_PUNKT", "DIC_TIP_SUMIS", "DIC_PIDSTAVA", "DIC_VIDSUTNIST",
        "DIC_TIP_VIDP", "DIC_VIDPUSTKA_VID", "DIC_SHKIDL", "DIC_SVYATA", "DIC_GR_NAKAZ", "DIC_GR_PITAN", "DIC_TIP_DOGOV",
        "DIC_L_ORGAN", "DIC_AKRED", "DIC_TXT_NAKAZ", "DIC_VIDOM_ROB", "DIC_KZOT", "DIC_TIP_PODRAZD", "DIC_SPEC", "DIC_MED_PRAC",
        "DIC_TIP_PRAC", "DIC_TIP_NAS_PUNKT", "DIC_GRUPPA", "DIC_RAYON_USTAN", "DIC_OBLAST", "DIC_VID_NAUK", "DIC_NACH",
        "DIC_VID_OPL", "DIC_TIP_OPL", "DIC_OPL", "DIC_TARIF"};
    return list;
}

const QStringList& gdbExportRegisterGroup()
{
    static const QStringList list{
        "REG_USTAN_SERT", "REG_SHTAT", "REG_NAKAZ", "REG_NAKAZ_TXT_P", "REG_RODYNA", "REG_KADR_OBRAZ", "REG_KADR_VCHEN",
        "REG_KADR_KVAL", "REG_KADR_ATTEST", "REG_KADR_DERG", "REG_KADR_RABOTA", "REG_KADR_NEPRAC", "REG_KADR_VIDP",
        "REG_KADR_VIYSK", "REG_KADR_KATEG", "REG_KADR_NAGOROD", "REG_KADR_VIBIR", "REG_KADR_TRUD", "REG_KADR_PRIZV",
        "REG_KADR_MOVA", "REG_KADR_GOL", "REG_KADR_LICENS", "REG_SHTAT_ZAM", "REG_KADR_PD", "REG_SHTAT_ZAM_N",
        "REG_PODRAZD_SERT", "DIC_PODRAZD", "REG_USTAN", "REG_KADR_OPL"};
    return list;
}

} // namespace

std::function<bool(QString&)>& TGdbExportForm::FileChooser()
{
    static std::function<bool(QString&)> chooser = [](QString& path) {
        QFileDialog dialog(nullptr, QCoreApplication::translate("vc::service::TGdbExportForm", "Вкажіть файл для експорту"),
                           QFileInfo(path).absolutePath(), QStringLiteral("7Zip (*.7z)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("7z"));
        dialog.selectFile(path);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = dialog.selectedFiles().constFirst();
        return true;
    };
    return chooser;
}

TGdbExportForm::TGdbExportForm(db::Database& database, QWidget* parent) : TFParentEd(parent), m_db(database)
{
    setObjectName(QStringLiteral("TGdbExport"));
    setWindowTitle(tr("Експорт інформації"));
    readMetadata();

    // the tables' shown names
    QMap<QString, QString> titles;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        for (const QVariantList& row :
             db::SelectRows(tr, QStringLiteral("select trim(nazva), nazva_rus from dic_tables")))
            if (!row.at(1).toString().trimmed().isEmpty())
                titles.insert(row.at(0).toString().toUpper(), row.at(1).toString().trimmed());
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }

    const QList<TGdbExportPage> dictionaries{
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Загальні"),
         {"DIC_OBLAST", "DIC_RAYON_USTAN", "DIC_GRUPPA", "DIC_TERRITORIY", "DIC_NAS_PUNKT", "DIC_TIP_NAS_PUNKT", "DIC_TIP_ZAKLADU",
          "DIC_TIP_USTAN", "DIC_SPEC", "DIC_TIP_PRAC", "DIC_ROD_STAN", "DIC_CHLEN_ROD", "DIC_INVALIDNIST", "DIC_GITLO",
          "DIC_VIBIR_ORGAN", "DIC_VIBIR_POSADA", "DIC_POCH_ZVAN", "DIC_STAN_ZAPISI", "DIC_UNIVERS", "DIC_TIP_PODRAZD", "DIC_MED_PRAC",
          "DIC_SUBORDINATE"}},
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Посада"), {"DIC_DOLGNOST"}},
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Освіта"),
         {"DIC_RIVEN_OSVIT", "DIC_DIPLOM", "DIC_INSTITUT", "DIC_SPEC_DIPL", "DIC_VCHEN_STUP", "DIC_MOVA", "DIC_KVAL_DIPL", "DIC_VID_NAUK"}},
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Кваліфікація, атестація"), {"DIC_PROHODG", "DIC_VID_PIDG", "DIC_KATEG", "DIC_A_ORGAN"}},
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Військовий облік"),
         {"DIC_VIYSKOMAT", "DIC_GR_OBLIK", "DIC_RID_VIYSK", "DIC_VIYSK_ZVAN", "DIC_PRIDATNIST", "DIC_SKLAD", "DIC_ROZDIL_PUNKT"}},
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Трудова діяльність"),
         {"DIC_SHKIDL", "DIC_VIDPUSTKA_VID", "DIC_TIP_VIDP", "DIC_VIDSUTNIST", "DIC_PIDSTAVA", "DIC_TIP_SUMIS", "DIC_GR_NAKAZ",
          "DIC_GR_PITAN", "DIC_TIP_DOGOV", "DIC_SVYATA", "DIC_L_ORGAN", "DIC_AKRED", "DIC_TXT_NAKAZ", "DIC_VIDOM_ROB", "DIC_KZOT",
          "DIC_NACH"}},
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Оплата праці"), {"DIC_TARIF", "DIC_OPL", "DIC_TIP_OPL", "DIC_VID_OPL"}},
    };
    const QList<TGdbExportPage> registers{
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Загальні"),
         {"REG_USTAN", "REG_SHTAT", "REG_NAKAZ", "REG_NAKAZ_TXT", "REG_NAKAZ_TXT_P", "DIC_PODRAZD", "REG_USTAN_SERT", "REG_SHTAT_ZAM_N",
          "REG_SHTAT_ZAM", "REG_PODRAZD_SERT"}},
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Кадри"),
         {"REG_KADR_PD", "REG_RODYNA", "REG_KADR_OBRAZ", "REG_KADR_VCHEN", "REG_KADR_KVAL", "REG_KADR_ATTEST", "REG_KADR_DERG",
          "REG_KADR_RABOTA", "REG_KADR_NEPRAC", "REG_KADR_VIDP", "REG_KADR_VIYSK", "REG_KADR_KATEG", "REG_KADR_NAGOROD",
          "REG_KADR_VIBIR", "REG_KADR_TRUD", "REG_KADR_PRIZV", "REG_KADR_MOVA", "REG_KADR_GOL", "REG_KADR_LICENS", "REG_KADR_OPL"}},
        {QT_TRANSLATE_NOOP("vc::service::TGdbExportForm", "Настройки програми"), {"PRG_TUNING", "PRG_TUNING2"}},
    };

    auto* l = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    l->addWidget(pcMain, 1);
    const auto makePages = [&](const QString& caption, const QList<TGdbExportPage>& pages) {
        auto* sub = new QTabWidget;
        for (const TGdbExportPage& p : pages) {
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            auto* page = new QWidget;
            auto* grid = new QGridLayout(page);
            int n = 0;
            for (const QString& table : p.tables) {
                if (!m_tables.contains(table))
                    continue; // a table this database does not hold is not offered
                auto* box = new QCheckBox(titles.value(table, table), page);
                box->setObjectName(QStringLiteral("CheckBox_") + table);
                grid->addWidget(box, n % 12, n / 12);
                connect(box, &QCheckBox::clicked, this, [this, table] { boxClicked(table); });
                ++n;
                if (table == QLatin1String("REG_KADR_PD")) {
                    CBExportPhoto = NamedButton<QCheckBox>(tr("Експортувати фотографії"),
                                                           QStringLiteral("CBExportPhoto"), page);
                    CBExportPhoto->setEnabled(false);
                    grid->addWidget(CBExportPhoto, n % 12, n / 12);
                    ++n;
                }
            }
            grid->setRowStretch(12, 1);
            scroll->setWidget(page);
            sub->addTab(scroll, QCoreApplication::translate("vc::service::TGdbExportForm", p.caption));
        }
        pcMain->addTab(sub, caption);
    };
    makePages(tr("Довідники"), dictionaries);
    makePages(tr("Реєстр"), registers);
    if (!CBExportPhoto) {
        CBExportPhoto = NamedButton<QCheckBox>(tr("Експортувати фотографії"),
                                               QStringLiteral("CBExportPhoto"), this);
        CBExportPhoto->setEnabled(false);
        CBExportPhoto->hide();
    }

    // the institutions
    tsInstitution = new QWidget;
    auto* il = new QVBoxLayout(tsInstitution);
    auto* levels = new QGridLayout;
    const auto field = [&](QLineEdit*& e, const char* name, const QString& caption, int column) {
        auto* label = new QLabel(caption, tsInstitution);
        e = new QLineEdit(tsInstitution);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        label->setBuddy(e);
        levels->addWidget(label, 0, column);
        levels->addWidget(e, 1, column);
    };
    field(obl_nazva, "obl_nazva", tr("Область"), 0);
    field(grp_nazva, "grp_nazva", tr("Група"), 1);
    field(ter_nazva, "ter_nazva", tr("Територiя"), 2);
    field(ust_povna_nazva, "ust_povna_nazva", tr("Номер закладу"), 3);
    auto* select = new QToolButton(tsInstitution);
    select->setObjectName(QStringLiteral("SBSelectTuning"));
    select->setText(QStringLiteral("..."));
    select->setToolTip(tr("Вибрати"));
    auto* cancel = new QToolButton(tsInstitution);
    cancel->setObjectName(QStringLiteral("SBCancelTuning"));
    cancel->setText(QStringLiteral("X"));
    cancel->setToolTip(tr("Скинути"));
    levels->addWidget(select, 1, 4);
    levels->addWidget(cancel, 1, 5);
    connect(select, &QToolButton::clicked, this, [this] { SelectLevel(); });
    connect(cancel, &QToolButton::clicked, this, [this] { ResetLevel(); });
    il->addLayout(levels);
    CBAllUstan = NamedButton<QCheckBox>(tr("Експортувати назви усіх медичних закладів, що присутні в базі"),
                                        QStringLiteral("CBAllUstan"), tsInstitution);
    il->addWidget(CBAllUstan);
    RBExportPrefix = NamedButton<QRadioButton>(tr("Експортувати записи в довідниках з несистемними кодами"),
                                               QStringLiteral("RBExportPrefix"), tsInstitution, true);
    RBNotExportPrefix = NamedButton<QRadioButton>(tr("Не експортувати записи в довідниках з несистемними кодами"),
                                                  QStringLiteral("RBNotExportPrefix"), tsInstitution);
    il->addWidget(RBExportPrefix);
    il->addWidget(RBNotExportPrefix);
    il->addStretch(1);
    pcMain->addTab(tsInstitution, tr("Організації"));

    // the bottom panel
    auto* bottom = new QHBoxLayout;
    CheckBox1 = NamedButton<QCheckBox>(tr("Довідники"), QStringLiteral("CheckBox1"), this);
    CheckBox2 = NamedButton<QCheckBox>(tr("Реєстр"), QStringLiteral("CheckBox2"), this);
    Button1 = new QPushButton(tr("ОК"), this);
    Button1->setObjectName(QStringLiteral("bOk")); // F2 presses it
    Button1->setToolTip(QStringLiteral("F2"));
    Button2 = new QPushButton(tr("Скасувати"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    bottom->addWidget(CheckBox1);
    bottom->addWidget(CheckBox2);
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    l->addLayout(bottom);
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { setGroup(gdbExportDictionaryGroup(), on); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { setGroup(gdbExportRegisterGroup(), on); });
    connect(Button1, &QPushButton::clicked, this, [this] { Run(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 520);
}

TGdbExportForm::~TGdbExportForm() = default;

void TGdbExportForm::readMetadata()
{
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select trim(rdb$relation_name) from rdb$relations where rdb$view_blr is null and "
                                 "coalesce(rdb$system_flag, 0) = 0"));
        q.execute();
        while (q.next())
            m_tables.insert(q.value(0).toString());
        m_references = ReadTableReferences(q);
        // the integer columns of each primary key: the codes of a dictionary record
        q.prepare(QStringLiteral("select trim(c.rdb$relation_name), trim(s.rdb$field_name) from rdb$relation_constraints c "
                                 "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
                                 "join rdb$relation_fields rf on rf.rdb$relation_name = c.rdb$relation_name and rf.rdb$field_name = s.rdb$field_name "
                                 "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                                 "where c.rdb$constraint_type = 'PRIMARY KEY' and f.rdb$field_type in (7, 8, 16) and coalesce(f.rdb$field_scale, 0) = 0 "
                                 "order by c.rdb$relation_name, s.rdb$field_position"));
        q.execute();
        while (q.next())
            m_keys[q.value(0).toString()] << q.value(1).toString();
        q.prepare(QStringLiteral("select trim(rdb$relation_name) from rdb$relation_fields where rdb$field_name in "
                                 "('DIC_OBLAST_ID', 'GRUPPA', 'TERRITORIY', 'NOM_USTAN') group by rdb$relation_name having count(*) = 4"));
        q.execute();
        while (q.next())
            m_keyed.insert(q.value(0).toString());
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
}

QCheckBox* TGdbExportForm::TableBox(const QString& table) const
{
    return findChild<QCheckBox*>(QStringLiteral("CheckBox_") + table.trimmed().toUpper());
}

bool TGdbExportForm::CheckTable(const QString& table)
{
    QCheckBox* box = TableBox(table);
    if (!box)
        return false;
    box->setChecked(true);
    boxClicked(table.trimmed().toUpper());
    return true;
}

void TGdbExportForm::SetTableTemplate(const TRegExportTable& table)
{
    m_templates.insert(table.name.trimmed().toUpper(), table);
}

void TGdbExportForm::boxClicked(const QString& table)
{
    QCheckBox* box = TableBox(table);
    if (!box || m_visiting.contains(table))
        return; // a cycle of references ends here
    m_visiting.insert(table);
    if (table == QLatin1String("REG_KADR_PD"))
        CBExportPhoto->setEnabled(box->isChecked());
    if (!CBExportPhoto->isEnabled())
        CBExportPhoto->setChecked(false);
    for (const QString& master : m_references.masters.value(table)) {
        QCheckBox* mb = TableBox(master);
        if (!mb)
            continue;
        if (box->isChecked() && mb->isEnabled()) {
            // the master is locked while a table that needs it is checked
            mb->setChecked(true);
            boxClicked(master);
            mb->setEnabled(false);
        } else if (!box->isChecked() && !mb->isEnabled()) {
            bool needed = false;
            for (const QString& detail : m_references.details.value(master))
                if (QCheckBox* db = TableBox(detail); db && detail != master && db->isChecked())
                    needed = true;
            if (!needed)
                mb->setEnabled(true); // it stays checked
        }
    }
    m_visiting.remove(table);
}

void TGdbExportForm::setGroup(const QStringList& tables, bool on)
{
    for (const QString& table : tables) {
        QCheckBox* box = TableBox(table);
        if (!box || (!on && !box->isEnabled()))
            continue; // a master locked by a checked table stays checked
        box->setChecked(on);
        boxClicked(table);
    }
}

bool TGdbExportForm::SelectLevel()
{
    const std::optional<TExportInstitution> level = TFDbExport::ChooseLevel(m_level);
    if (!level)
        return false;
    ResetLevel();
    m_level = *level;
    const TFDbExport::TLevelNames names = TFDbExport::LevelNames(m_db, m_level);
    obl_nazva->setText(names.region);
    grp_nazva->setText(names.group);
    ter_nazva->setText(names.territory);
    if (m_level.institution >= 0)
        ust_povna_nazva->setText(names.institution.isEmpty() ? QString::number(m_level.institution) : names.institution);
    return true;
}

void TGdbExportForm::ResetLevel()
{
    m_level = TExportInstitution{};
    obl_nazva->clear();
    grp_nazva->clear();
    ter_nazva->clear();
    ust_povna_nazva->clear();
}

QString TGdbExportForm::primaryKeyCondition(const QString& table) const
{
    QStringList parts;
    for (const QString& column : m_keys.value(table))
        parts << QuotedIdentifier(column) + QStringLiteral(" < ") + QString::number(kGdbExportFirstOwnCode);
    return parts.isEmpty() ? QString() : QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
}

bool TGdbExportForm::Run()
{
    // the registers of the institution's page
    if (pcMain->currentWidget() == tsInstitution) {
        CheckBox2->setChecked(true);
        setGroup(gdbExportRegisterGroup(), true);
    }
    QStringList checked;
    for (const QString& table : std::as_const(m_tables))
        if (QCheckBox* box = TableBox(table); box && box->isChecked())
            checked << table;
    checked.sort();
    if (checked.isEmpty()) {
        ShowError(tr("Експорт неможливий!\r\nНе відмічена жодна таблиця!"));
        return false;
    }
    QString target = expfile;
    if (showdialog || target.isEmpty()) {
        QString path = target.isEmpty() ? QDir(GetArchiveDir(true)).filePath(QStringLiteral("exp") + GetInstallationCodePrefix() + QStringLiteral(".7z"))
                                        : target;
        if (!SelectSaveFile([&path](QString& chosen) {
                chosen = path;
                if (!FileChooser()(chosen))
                    return false;
                path = chosen;
                return true;
            },
                            tr("Ви дійсно бажаєте зробити експорт інформації?")))
            return false;
        target = path;
    }

    TGdbExport engine(m_db);
    engine.isExportPhoto = CBExportPhoto->isChecked();
    for (const QString& table : std::as_const(checked)) {
        if (m_templates.contains(table))
            engine.ApplyTemplate({m_templates.value(table)});
        else
            engine.AddTable(table);
    }
    // the institution's level restricts every table that carries the institution key (the
    // institutions' own table stays whole when all their names go out); the dictionaries keep
    // their system records only when the installation's own are not wanted
    QString where;
    QVariantMap params;
    const auto part = [&](const char* column, const char* name, int value) {
        where += QStringLiteral(" and %1 = :%2").arg(QLatin1String(column), QLatin1String(name));
        params.insert(QLatin1String(name), value);
    };
    if (m_level.region) {
        part("DIC_OBLAST_ID", "lr", m_level.region);
        if (m_level.group)
            part("GRUPPA", "lg", m_level.group);
        if (m_level.territory)
            part("TERRITORIY", "lt", m_level.territory);
        if (m_level.institution >= 0)
            part("NOM_USTAN", "lu", m_level.institution);
    }
    for (const QString& table : std::as_const(m_tables)) {
        const bool registerTable = table.startsWith(QLatin1String("REG_")) || table == QLatin1String("DIC_PODRAZD");
        if (registerTable) {
            if (!where.isEmpty() && m_keyed.contains(table) && !(table == QLatin1String("REG_USTAN") && CBAllUstan->isChecked()))
                engine.SetTableSelect(table, QStringLiteral("select * from ") + QuotedIdentifier(table) + QStringLiteral(" where 0 = 0") + where, params);
        } else if (table.startsWith(QLatin1String("DIC_")) && RBNotExportPrefix->isChecked()) {
            const QString condition = primaryKeyCondition(table);
            if (!condition.isEmpty())
                engine.SetTableSelect(table, QStringLiteral("select * from ") + QuotedIdentifier(table) + condition);
        }
    }

    bool written = false;
    {
        WaitWindowScope wait(0);
        written = engine.DoExport(target);
    }
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    if (written) {
        TSettings::GetInstance()->SetValue(TIniSetting::isLastBackupFileDir, QFileInfo(target).absolutePath());
        if (showdialog)
            ShowInfo(tr("Експорт інформації виконаний успішно"));
        if (isVisible())
            accept();
    } else {
        ShowError(engine.LastError());
    }
    return written;
}

} // namespace vc::service

#include "moc_GdbExportForm.cpp"
