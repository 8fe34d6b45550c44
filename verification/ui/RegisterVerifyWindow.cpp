#include "verification/ui/RegisterVerifyWindow.h"

#include "core/objects/Institution.h"
#include "core/state/RegisterState.h"

#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "office/ui/TableWidgetGrid.h"
#include "verification/VerifyChangeNames.h"
#include "verification/VerifyInstitution.h"
#include "verification/ui/VerifyWindowParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vc {

namespace {

// The repairs' tables and fields under the names the user knows them by (an unknown one shows
// as it is stored).
struct TChangeCaption {
    const char* table;
    const char* column; // nullptr: the table's own caption
    const char* caption;
};
const TChangeCaption kChangeCaptions[] = {
    {"REG_KADR_PD", nullptr, QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Кадри")},
    {"REG_KADR_PD", "DIC_STAN_ZAPISI_ID", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Статус працівника")},
    {"REG_KADR_PD", "DIC_MED_PRAC_ID", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Тип мед. перс.")},
    {"REG_KADR_PD", "DIC_MED_PRAC_ID2", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Тип мед. перс. (за формами)")},
    {"REG_KADR_PD", "DIC_SPEC_ID2", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Спеціальність основна")},
    {"REG_KADR_PD", "REG_KADR_RABOTA_ID", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Основна посада")},
    {"REG_KADR_RABOTA", nullptr, QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Посади")},
    {"REG_KADR_RABOTA", "TRG", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Позначка вилучення")},
    {"REG_KADR_RABOTA", "NAZVA_POS", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Посада")},
    {"REG_KADR_RABOTA", "ZA_OSN", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Замість основного працівника")},
    {"REG_KADR_RABOTA", "REG_KADR_PD_ID_V", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Відсутній основний працівник")},
    {"REG_KADR_RABOTA", "TAB_NOM", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Табельний №")},
    {"REG_KADR_RABOTA", "TEMP_DATE", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Термін тимчасової роботи")},
    {"REG_KADR_RABOTA", "REG_KADR_ATTEST_ID", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Атестація")},
    {"REG_KADR_RABOTA", "DIC_KATEG_ID", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Категорія")},
    {"REG_KADR_RABOTA", "NOVIY", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Основне місце роботи")},
    {"POSTTRANSFER", nullptr, QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Переведення посад")},
    {"POSTTRANSFER", "TRANSFER_RABOTA_ID", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Посада, з якої переведено")},
    {"POSTTRANSFER", "TRANSFERDATE", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Дата переведення")},
    {"POSTTRANSFER", "NAZVA_PODR", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Підрозділ попередньої посади")},
    {"POSTTRANSFER", "NAZVA_POS", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Назва попередньої посади")},
    {"REG_KADR_VIDP", nullptr, QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Відпустки")},
    {"REG_KADR_VIDP", "REG_KADR_RABOTA_ID", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Посада")},
    {"REG_KADR_VIDP", "NAZVA_DOLGN", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Посада")},
    {"REG_KADR_VIDP", "NAZVA_PODR", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Підрозділ")},
    {"REG_KADR_VIDP", "VIDP_KILK_DNIV", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Кількість днів")},
    {"REG_KADR_VIDP", "OSTAL_DNI", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Залишок днів")},
    {"REG_KADR_VIDP", "ADDDAYS", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Додано днів")},
    {"REG_KADR_VIDP", "SUBDAYS", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Віднято днів")},
    {"REG_VACATION_REST", nullptr, QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Залишки відпусток")},
    {"REG_VACATION_REST", "REST", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Залишок днів")},
    {"REG_KADR_ATTEST", nullptr, QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Атестація")},
    {"REG_KADR_ATTEST", "TERMIN_DATE_TO", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Термін до")},
    {"REG_SHTAT", nullptr, QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Штатний розпис")},
    {"REG_SHTAT", "STAVKA_ZAN", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Зайнято ставок")},
    {"REG_SHTAT", "STAVKA_SVOB", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Вільно ставок")},
    {"REG_SHTAT", "STAVKA_ZAN_DEK", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Зайнято на час відсутності основного працівника")},
    {"REG_SHTAT", "STAVKA_ZAN_SUM", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Зайнято сумісниками")},
    {"REG_SHTAT", "STAVKA_FIZ", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Фізичних осіб")},
    {"REG_SHTAT", "STAVKA_FIZ_20", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Фізичних осіб (форма 20)")},
    {"REG_SHTAT", "OKLAD_SHTAT_1", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Оклад від")},
    {"REG_SHTAT", "OKLAD_SHTAT_2", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Оклад до")},
    {"REG_SHTAT", "OKLAD_SHTAT_V", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Оклад вакантної посади")},
    {"REG_SHTAT", "DIC_MED_PRAC_ID", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Тип мед. перс.")},
    {"REG_SHTAT", "RIVEN_BASE", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Базовий рівень освіти")},
    {"REG_SHTAT_ZAM", nullptr, QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Зміни до штатного розпису")},
    {"REG_SHTAT_ZAM", "TRG", QT_TRANSLATE_NOOP("vc::TFVerifyReport", "Позначка вилучення")},
};

QString changeCaption(const QString& table, const QString& column) {
    for (const TChangeCaption& c : kChangeCaptions)
        if (table.compare(QLatin1String(c.table), Qt::CaseInsensitive) == 0 &&
            (column.isEmpty() ? !c.column : c.column && column.compare(QLatin1String(c.column), Qt::CaseInsensitive) == 0))
            return QCoreApplication::translate("vc::TFVerifyReport", c.caption);
    return column.isEmpty() ? table : column;
}

// The columns fitted to what they hold, the short ones kept narrow, so that the message text of
// a protocol is read whole beside them.
void fitColumns(QTableWidget* t, int textColumn) {
    t->horizontalHeader()->setStretchLastSection(false);
    t->resizeColumnsToContents();
    for (int c = 0; c < t->columnCount(); ++c)
        if (c != textColumn)
            t->setColumnWidth(c, std::min(t->columnWidth(c), 240));
    if (textColumn >= 0)
        t->setColumnWidth(textColumn, std::clamp(t->columnWidth(textColumn), 360, 1200));
}

const QStringList kPersonnelFields = {QStringLiteral("zaklad"),       QStringLiteral("reg_kadr_pd_id"), QStringLiteral("pib"),
                                      QStringLiteral("stan_zapisi"),  QStringLiteral("med_nazva_short"), QStringLiteral("prim"),
                                      QStringLiteral("status")};
const QStringList kStaffFields = {QStringLiteral("povna_nazva_ustan"), QStringLiteral("nazva1"), QStringLiteral("prioritet"),
                                  QStringLiteral("nazva"),             QStringLiteral("nazva7"), QStringLiteral("prim"),
                                  QStringLiteral("status")};

const QStringList kInstitutionFields = {QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"),
                                        QStringLiteral("territoriy"),    QStringLiteral("nom_ustan"),
                                        QStringLiteral("povna_nazva"),   QStringLiteral("prim"),
                                        QStringLiteral("status")};

} // namespace

TFVerifyRegisters::TFVerifyRegisters(QWidget* parent) : TFParentEd(parent) {
    setObjectName(QStringLiteral("TFVerifyRegisters"));
    setWindowTitle(tr("Перевірка реєстрів"));
    auto* l = new QVBoxLayout(this);
    CBPersonnel = AddCheck(l, this, tr("Реєстр кадрів"), "CBPersonnel", true);
    // The filtered scopes are those of the register windows (their own "Перевірка" checks the
    // rows they show); from here the full registers are checked.
    auto* personnelScope = new QWidget(this);
    auto* pl = new QVBoxLayout(personnelScope);
    pl->setContentsMargins(20, 0, 0, 0);
    RBFullEx = AddRadio(pl, personnelScope, tr("Перевіряти повний реєстр"), "RBFullEx", true);
    RBPersonnelFilter =
        AddRadio(pl, personnelScope, tr("Перевірити відфільтрований (виведений на екрані) реєстр"), "RBPersonnelFilter");
    RBPersonnelFilter->setEnabled(false);
    l->addWidget(personnelScope);
    auto* extra = new QGroupBox(tr("Додаткові параметри перевірки"), this);
    auto* el = new QVBoxLayout(extra);
    CBFormDate = MakeCheck(extra, tr("Перевіряти дату заповнення форми П-2"), "CBFormDate", true);
    CBAttestation = MakeCheck(extra, tr("Перевіряти дату атестації"), "CBAttestation", true);
    ShowDismissedCheck = MakeCheck(extra, tr("Виводити в протокол помилки для звільнених"), "ShowDismissedCheck");
    el->addWidget(CBFormDate);
    el->addWidget(CBAttestation);
    el->addWidget(ShowDismissedCheck);
    l->addWidget(extra);
    CBShtat = AddCheck(l, this, tr("Реєстр штатний розпис"), "CBShtat", true);
    auto* staffScope = new QWidget(this);
    auto* stl = new QVBoxLayout(staffScope);
    stl->setContentsMargins(20, 0, 0, 0);
    RBShtat = AddRadio(stl, staffScope, tr("Перевіряти повний штатний розпис"), "RBShtat", true);
    RBShtatFilter =
        AddRadio(stl, staffScope, tr("Перевіряти відфільтрований (виведений на екрані), список посад"), "RBShtatFilter");
    RBShtatFilter->setEnabled(false);
    l->addWidget(staffScope);
    CBUstan = AddCheck(l, this, tr("Реєстр медичний заклад"), "CBUstan", true);
    auto* scope = new QGroupBox(tr("Медичні заклади"), this);
    auto* sl = new QVBoxLayout(scope);
    RBCurUstan = AddRadio(sl, scope, tr("Перевіряти тільки поточну установу"), "RBCurUstan");
    RBCurUstan->setEnabled(false);
    RBAllUstan = AddRadio(sl, scope, tr("Перевіряти всі медичні заклади"), "RBAllUstan", true);
    l->addWidget(scope);
    CBWarning = AddCheck(l, this, tr("Виводити в протокол попередження"), "CBWarning", true);
    CBCheckOnly = AddCheck(l, this, tr("Тільки перевірити (нічого не виправляти)"), "CBCheckOnly");
    CBCheckOnly->setToolTip(tr("Виправлення, які зробила б перевірка, буде показано в протоколі, але не збережено"));
    const auto [ok, cancel] = AddOkCancel(this, l, tr("Перевірка"), tr("Скасувати"));
    ok->setToolTip(QStringLiteral("F2"));
    cancel->setToolTip(QStringLiteral("Esc"));
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &TFVerifyRegisters::accept);
}

void TFVerifyRegisters::SetInstitution(const TInstitutionKey& key, const QString& name) {
    m_institution = key;
    RBCurUstan->setEnabled(true);
    if (!name.isEmpty())
        RBCurUstan->setText(tr("Перевіряти тільки поточну установу") + QStringLiteral(": ") + name);
}

void TFVerifyRegisters::showEvent(QShowEvent* e) {
    (RBCurUstan->isEnabled() ? RBCurUstan : RBAllUstan)->setChecked(true);
    TFParentEd::showEvent(e);
}

TRegisterVerifyOptions TFVerifyRegisters::Options() const {
    TRegisterVerifyOptions o;
    o.personnel = CBPersonnel->isChecked();
    o.staff = CBShtat->isChecked();
    o.institutions = CBUstan->isChecked();
    if (RBCurUstan->isEnabled() && RBCurUstan->isChecked())
        o.institution = m_institution;
    o.checkOnly = CBCheckOnly->isChecked();
    o.checkFormDate = CBFormDate->isChecked();
    o.showWarnings = CBWarning->isChecked();
    o.showDismissed = ShowDismissedCheck->isChecked();
    return o;
}

void TFVerifyRegisters::accept() {
    if (!CBPersonnel->isChecked() && !CBShtat->isChecked() && !CBUstan->isChecked()) {
        ShowWarning(tr("Не вибрано, що перевіряти."));
        return;
    }
    TFParentEd::accept();
}

TFVerifyReport::TFVerifyReport(const TRegisterVerification& run, bool checkOnly, QWidget* parent) : TFParent(parent) {
    setObjectName(QStringLiteral("TFVerifyReport"));
    setWindowTitle(checkOnly ? tr("Протокол перевірки (без виправлень)") : tr("Протокол перевірки"));
    resize(1100, 560);
    auto* l = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_personnel = MakeProtocolTable(m_tabs, QStringLiteral("PersonnelGrid"), PersonnelProtocolTitles());
    m_staff = MakeProtocolTable(m_tabs, QStringLiteral("StaffGrid"), StaffProtocolTitles());
    m_institutions = MakeProtocolTable(m_tabs, QStringLiteral("InstitutionGrid"), InstitutionProtocolTitles());
    m_changes = MakeProtocolTable(m_tabs, QStringLiteral("ChangesGrid"),
                                  {tr("Заклад"), tr("Таблиця"), tr("Запис"), tr("Поле"), tr("Було"), tr("Стало")});
    for (const TVerifyProtocolLine& p : run.Protocol()) {
        if (p.reg == TVerifyProtocolLine::Institution) {
            AddProtocolRow(m_institutions, {QString::number(p.institution.Region), QString::number(p.institution.Group),
                                            QString::number(p.institution.Territory), QString::number(p.institution.Institution),
                                            p.institutionName, QString::number(p.code) + QStringLiteral(". ") + p.text,
                                            p.warning ? tr("Попередження") : tr("Помилка")});
            continue;
        }
        const QString kind = p.warning ? tr("Попередження") : (p.reg == TVerifyProtocolLine::Staff ? tr("Помилка") : QString());
        AddProtocolRow(p.reg == TVerifyProtocolLine::Personnel ? m_personnel : m_staff,
                       {p.institutionName, p.reg == TVerifyProtocolLine::Personnel ? p.number : p.number,
                        p.reg == TVerifyProtocolLine::Personnel ? p.name : p.status,
                        p.reg == TVerifyProtocolLine::Personnel ? p.status : p.name, p.medType,
                        QString::number(p.code) + QStringLiteral(". ") + p.text, kind});
    }
    for (const QString& bad : run.BadRules())
        AddProtocolRow(m_personnel, {QString(), QString(), QString(), QString(), QString(), bad, tr("Помилка")});
    if (!run.Changes().isEmpty()) {
        // the records by the names the user knows them by; the stored key stays with the cell
        TVerifyChangeNames names(run.Database());
        for (const TVerifyChange& c : run.Changes()) {
            const TVerifyChangeText text = names.Describe(c);
            AddProtocolRow(m_changes, {text.institution, changeCaption(c.table, {}), text.record,
                                       changeCaption(c.table, c.column), text.oldValue, text.newValue});
            m_changes->item(m_changes->rowCount() - 1, 2)->setData(Qt::UserRole, c.record);
        }
    }
    fitColumns(m_personnel, 5);
    fitColumns(m_staff, 5);
    fitColumns(m_institutions, 5);
    fitColumns(m_changes, -1);
    m_tabs->addTab(m_personnel, tr("Кадри (%1)").arg(m_personnel->rowCount()));
    m_tabs->addTab(m_staff, tr("Шт. розпис (%1)").arg(m_staff->rowCount()));
    m_tabs->addTab(m_institutions, tr("Заклади (%1)").arg(m_institutions->rowCount()));
    m_tabs->addTab(m_changes, (checkOnly ? tr("Було б виправлено (%1)") : tr("Виправлено (%1)")).arg(m_changes->rowCount()));
    l->addWidget(m_tabs, 1);
    AddExportClose(this, l, tr("Експорт у таблицю"), tr("Закрити"), [this] {
        ExportProtocols();
    })->setEnabled(m_personnel->rowCount() + m_staff->rowCount() + m_institutions->rowCount() > 0);
}

bool TFVerifyReport::ExportProtocols() {
    bool ok = true;
    if (m_institutions->rowCount() > 0) {
        output::TTableWidgetGrid grid(m_institutions, kInstitutionFields);
        ok = ExportGridToSpreadsheet(grid, nullptr, 998, tr("Заклади")) && ok;
    }
    if (ok && m_personnel->rowCount() > 0) {
        output::TTableWidgetGrid grid(m_personnel, kPersonnelFields);
        ok = ExportGridToSpreadsheet(grid, nullptr, 999, tr("Кадри")) && ok;
    }
    if (ok && m_staff->rowCount() > 0) {
        output::TTableWidgetGrid grid(m_staff, kStaffFields);
        ok = ExportGridToSpreadsheet(grid, nullptr, 997, tr("Шт. розпис")) && ok;
    }
    return ok;
}

namespace {

// The run of the options chosen and its outcome: the message, then the protocols and changes.
// False when the run was broken off (nothing written).
bool runAndReport(const TFVerifyRegisters& window, QWidget* owner,
                  const std::function<void(const TRegisterVerification&)>& findings) {
    const TRegisterVerifyOptions options = window.Options();
    db::Database& database = requireMainConnection();
    TRegisterVerification run(database);
    try {
        WaitWindowScope wait(0);
        run.Run(options);
    } catch (const std::exception& e) {
        ShowErrorWithDetails(QCoreApplication::translate("TFVerifyRegisters",
                                                         "Перевірку перервано, жодних змін до бази даних не внесено."),
                             QString::fromUtf8(e.what()));
        return false;
    }
    if (findings)
        findings(run);
    // The outcome message tells of the personnel register and the staff schedule; the
    // institutions' findings are in their own protocol.
    if (run.Failed())
        ShowInfo(QCoreApplication::translate("TFVerifyRegisters", "Під час перевірки були знайдені помилки"));
    else
        ShowInfo(QCoreApplication::translate("TFVerifyRegisters", "Під час перевірки помилки не були знайдені"));
    if (!run.Failed() && !run.InstitutionsFailed() && run.Changes().isEmpty() && run.BadRules().isEmpty())
        return true;
    TFVerifyReport report(run, options.checkOnly, owner);
    report.exec();
    return true;
}

} // namespace

void RunRegisterVerification(QWidget* owner) {
    TFVerifyRegisters window(owner);
    // the institution the main window stands on can be checked alone
    if (const TInstitutionKey current = RegisterState::instance().CurrentInstitution; !current.IsEmpty())
        window.SetInstitution(current, TInstitutionUtil::GetInstitutionName(current).trimmed());
    if (window.exec() != QDialog::Accepted)
        return;
    runAndReport(window, owner, {});
}

void RunPersonnelRegisterVerification(QWidget* owner, const std::optional<TInstitutionKey>& institution,
                                      const QString& institutionName,
                                      const std::function<void(const TRegisterVerification&)>& findings) {
    TFVerifyRegisters window(owner);
    window.CBShtat->setChecked(false);
    window.CBUstan->setChecked(false);
    if (institution)
        window.SetInstitution(*institution, institutionName);
    if (window.exec() != QDialog::Accepted)
        return;
    runAndReport(window, owner, findings);
}

} // namespace vc

#include "moc_RegisterVerifyWindow.cpp"
