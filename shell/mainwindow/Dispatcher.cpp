#include "shell/mainwindow/Dispatcher.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/ApplicationInstance.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "core/ui/SystemDialogs.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableListForm.h"
#include "shell/mainwindow/RoleGating.h"
#include "shell/widgets/HelpWindows.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QWidget>

namespace vc {

const std::vector<TRegisterInfo>& RegisterTable()
{
    static const std::vector<TRegisterInfo> table{
        {1, "N6", "Медичний заклад", "TFormReg_Ustan"},
        {2, "N11", "Підрозділ", "TFormDic_Podrazd"},
        {3, "N14", "Штатний розпис", "TFormReg_Shtat"},
        {4, "N122", "Відомість замін штатного розпису", "TFormReg_Shtat_Zam_N"},
        {5, "N18", "Кадри", "TFormReg_Kadr_PD"},
        {6, "N88", "Накази", "TOrderForm"},
        {7, "actSchedule", "Графік роботи", "TFSchedule"},
        {8, "actVacationSchedule", "Графік відпусток", "TFVacationSchedule"},
        {0, "actIntern", "Студенти", "TFormRegIntern"},
    };
    return table;
}

const std::vector<TCommandCodeInfo>& CommandCodeTable()
{
    static const std::vector<TCommandCodeInfo> table{
        {1, "N109", false, "Відновлення бази даних"},
        {2, "N74", false, "Настройки програми"},
        {3, "N80", false, "Імпорт інформації"},
        {4, "N33", false, "Корегування бази"},
        {5, "N108", false, "Резервування бази даних"},
        {6, "N79", false, "Експорт інформації"},
        {7, "N129", false, "Поновлення програмного комплексу"},
        {8, "N2011001", false, "Табл.1100. Штати закладу на кінець звітного року"},
        {9, "N1710001", false, "Табл.1000. Веллумкер. Лікарі"},
        {10, "N4011", false, "Табл.1. Штати закладу на кінець звітного року"},
        {11, "N4021", false, "Табл.2. Посади на кінець звітного року"},
        {12, "N83", false, "Звіти по штатному розпису"},
        {13, "N98", false, "Журнал обліку прийняття на роботу"},
        {14, "N100", false, "Кількість вакантних посад та зайнятих за сумісництвом"},
        {15, "N101", false, "Укомплектованість"},
        {16, "N102", false, "Кількість працюючих пенсіонерів"},
        {17, "N89", false, "Розподіл по віку"},
        {18, "AttestationPrnLikari", false, "Атестація"},
        {19, "NotAttestationPrnLikari", false, "Не атестовані"},
        {20, "QualificationPrnLikari", false, "Підвищення кваліфікації"},
        {21, "N76", false, "Універсальний звіт"},
        {22, "N_f40_7", false, "Табл.7. Кількість лікарів, які підвищили кваліфікацію"},
        {23, "N_f40_7a", false, "Табл.7а. Кількість середніх медичних працівників, які підвищили кваліфікацію"},
        {24, "N_f40_8", false, "Табл.8. Атестація лікарів-спеціалістів"},
        {25, "N_f40_8a", false, "Табл.8а. Атестація середніх медичних працівників"},
        {26, "N_f17_1001", false, "Табл.1001. Веллумкер. Середній медичний персонал"},
        {27, "N_f20_1101", false, "Табл.1101. Кількість фізичних осіб спеціалістів з вищою немедичною освітою"},
        {28, "N69", false, "Перекодування та корегування довідників"},
        {29, "N68", false, "Аварійне відновлення бази даних"},
        {30, "N135", false, "Експорт реєстру"},
        {31, "N99", false, "Журнал обліку звільнення працівників"},
        {32, "DOC_OPL1", false, "Звіти з оплати праці"},
        {33, "AEtalons", true, "Приведення довідників до еталонних"},
        {34, "AttestationPrnSeredni", false, "Атестація (середні)"},
        {35, "QualificationPrnSeredni", false, "Підвищення кваліфікації (середні)"},
        {36, "AttestationPrnInshi", false, "Атестація (інші)"},
        {37, "QualificationPrnInshi", false, "Підвищення кваліфікації (інші)"},
        {38, "DatabaseFormationPrn", false, "Формування бази даних"},
        {39, "NotAttestationPrnSeredni", false, "Не атестовані (середні)"},
        {40, "NotAttestationPrnInshi", false, "Не атестовані (інші)"},
        {41, "miReportExperiencies", false, "Звіт по стажам"},
        {42, "miShtatSalaryRecalc", false, "Розрахунок по оплаті праці"},
        {43, "actReportOperationalAgeList", true, "Списки по віку: пенсійний, предпенсійний та інш."},
        {44, "actReportOperationalBirthList", true, "Дні народження за період"},
        {45, "actReportOperationalTemporarilyAway", true, "Тимчасово відсутні у яких закінч. відпустка"},
        {46, "actReportOperationalTemporarilyWork", true, "Тимчасово працюючі у яких закінч. термін"},
        {47, "actReportOperationalChildren", true, "Списки дітей"},
        {48, "actReportOperationalChangeList", true, "Нові картки, зміни в даних (нові посади тощо)"},
        {49, "actReportOperationalAttestation", true, "Списки з атестації: атестовані, неатестовані та ін."},
        {50, "actForm6PV", true, "Форма 6-ПВ"},
        {51, "mF201103", false, "Табл.1103. Лікарські та фельдшерські пункти охорони здоров'я "},
        {52, "mF201104", false, "Табл.1104. Штати відділень на госпрозрахунку та спецкоштах"},
        {53, "mF201105", false, "Табл.1105. Кількість посад лікарів у госпрозрахункових наркологічних кабінетах"},
        {54, "mF201106", false, "Табл.1106. Діяльність пункту (відділення) невідкладної медичної допомоги. Штати (кількість)"},
        {55, "actVerifyPhone", true, "Перевірка телефонних номерів"},
        {56, "actReportOperationalQualification", true, "Списки з кваліфікації"},
        {57, "actFormP5", true, "Форма П-5. Табель обліку викорис. роб. часу"},
        {58, "WorkDaysReportAction", true, "Звіт з непрацездатності"},
        {59, "actForm5PN", true, "Форма 5-ПН. Звіт про прийнятих працівників"},
        {60, "actVacationListByPersonnel", true, "За працівниками"},
        {61, "actVacationListByMedType", true, "За типом мед. персоналу"},
        {62, "actF46_2013_t1", true, "ГУ ДСЕС. Табл.1. Штати закладу на кінець звітного року"},
        {63, "actF46_2013_t2", true, "ГУ ДСЕС. Табл.2. Посади на кінець звітного року"},
        {64, "actF40_2013_t7", true, "Форма 40. Табл.7. Кількість лікарів, які підвищили кваліфікацію (2013р.)"},
        {65, "actF40_2013_t7a", true, "Форма 40. Табл.7а. Кількість середніх мед. працівників, які підвищили квал. (2013р.)"},
        {66, "actF40_2013_t8", true, "Форма 40. Табл.8. Атестація лікарів-спеціалістів (2013р.)"},
        {67, "actF40_2013_t8a", true, "Форма 40. Табл.8а. Атестація середніх медичних працівників (2013р.)"},
        {68, "actF46_2013_LC_t1", true, "ЛЦ ДСЕС. Табл.1. Штати закладу на кінець звітного року"},
        {69, "actF46_2013_LC_t2", true, "ЛЦ ДСЕС. Табл.2. Посади на кінець звітного року"},
        {70, "actF24_2100", true, "Табл.2100. &Штати."},
        {71, "N201001z", true, "Табл.1001. Заклад та  його підрозділи"},
        {72, "actF22_1100", true, "Розділ 2. Штати закладу на кінець звітного року"},
        {73, "actF25_2100", true, "Табл.2100. &Штати закладу."},
        {74, "N1710003z", true, "Табл.1003. Веллумкер. Лікарі пенс.віку, сільська місцевість"},
        {75, "N1710004z", true, "Табл.1004. Веллумкер. Середній медичний персонал пенс.віку, сільська місцевість"},
        {76, "mEmployeesAtPartialRates", false, "Кількість працівників на неповних ставках"},
        {77, "actForm6B", true, "Форма 6-Б. Про чисельність працюючих та військовозобов'язаних"},
        {78, "actForm6BT2", true, "Таблиця щодо окремих лікарських і військово-облікових спеціальностей співробітників"},
        {79, "actF44_1001", true, "Табл.1001. &Штати."},
        {80, "N2011001exz", true, "Форма 20. табл.1100. Штати закладу на кінець звітного року"},
        {81, "N_f20_1101ez", true, "Форма 20. табл.1101. Кількість фізичних осіб спеціалістів з вищою немед. освітою"},
        {82, "zF201104e", true, "Форма 20. табл.1104. Штати відділень на госпрозрахунку та спецкоштах"},
        {83, "N1710001ez", true, "Форма 17. табл.1000. Веллумкер. Лікарі"},
        {84, "N_f17_1001ez", true, "Форма 17. табл.1001. Веллумкер. Середній медичний персонал"},
        {85, "zListOfMilitaryPersons", true, "Довідка про склад військовозобов'язаних"},
        {86, "actF22_0001", true, "Розділ 1. Кількість закладів швидкої медичної допомоги на кінець звітного року"},
        {87, "actF22_0003", true, "Розділ 3. Кількість персоналу за стажем роботи та віком на кінець звітного року"},
        {88, "actF22_0004", true, "Розділ 4. Кваліфікація працівників на кінець звітного року"},
    };
    return table;
}

const TCommandCodeInfo* FindCommandCode(int code)
{
    const auto& table = CommandCodeTable();
    if (code < 1 || code > int(table.size()))
        return nullptr;
    const TCommandCodeInfo& info = table[std::size_t(code - 1)];
    return info.code == code ? &info : nullptr;
}

TCommandDispatcher& TCommandDispatcher::instance()
{
    static TCommandDispatcher dispatcher;
    return dispatcher;
}

TCommandDispatcher::TCommandDispatcher()
{
    // Command name -> its entry; the first entry of a name wins (an action may stand in two
    // places of the menu, both running the same command).
    for (const auto* table : {&FullMenuBar(), &SchedulerMenuBar(), &UnlistedActions()})
        for (const TMenuEntry* e : FlattenMenu(*table))
            if (!e->action.isEmpty() && e->family != TCommandFamily::Separator) {
                const QString name = CommandNameOf(e->action);
                if (!m_entries.contains(name))
                    m_entries.insert(name, e);
            }
}

void TCommandDispatcher::Clear()
{
    m_registers.clear();
    m_targets.clear();
    m_commands.clear();
    m_owner = nullptr;
    m_gate = {};
}

void TCommandDispatcher::RegisterRegister(int code, RegisterPass pass)
{
    if (pass)
        m_registers.insert(code, std::move(pass));
    else
        m_registers.remove(code);
}

void TCommandDispatcher::RegisterRegisterWindow(int code, WindowFactory factory)
{
    if (!factory) {
        m_registers.remove(code);
        return;
    }
    RegisterRegister(code, [factory = std::move(factory)] {
        std::unique_ptr<QDialog> window = factory();
        if (window)
            window->exec();
    });
}

void TCommandDispatcher::RegisterTarget(const QString& target, Target handler)
{
    if (handler)
        m_targets.insert(target, std::move(handler));
    else
        m_targets.remove(target);
}

void TCommandDispatcher::RunTarget(const QString& target, QObject* sender, const QVariant& argument)
{
    if (const auto it = m_targets.constFind(target); it != m_targets.constEnd()) {
        const Target handler = *it; // the handler may re-register targets
        handler(sender, argument);
    }
}

void TCommandDispatcher::RegisterCommand(const QString& name, Command handler, Availability availability)
{
    const QString key = CommandNameOf(name);
    if (handler)
        m_commands.insert(key, CommandSlot{std::move(handler), std::move(availability)});
    else
        m_commands.remove(key);
}

const TMenuEntry* TCommandDispatcher::entryOf(const QString& commandName) const
{
    return m_entries.value(commandName, nullptr);
}

bool TCommandDispatcher::entryAvailable(const TMenuEntry& entry) const
{
    switch (entry.family) {
    case TCommandFamily::Submenu:
        return true;
    case TCommandFamily::Separator:
        return false;
    case TCommandFamily::Register:
        return m_registers.contains(entry.argument.toInt());
    case TCommandFamily::Dictionary:
        return m_targets.contains(entry.target) || FindTableDef(entry.target) != nullptr;
    case TCommandFamily::Manual:
        return true;
    case TCommandFamily::ReportProcedure:
    case TCommandFamily::ReportWindow:
    case TCommandFamily::Tool:
    case TCommandFamily::Call:
        return m_targets.contains(entry.target);
    case TCommandFamily::Chain:
    case TCommandFamily::Special:
        return false; // only through a registered command
    }
    return false;
}

bool TCommandDispatcher::IsAvailable(const QString& name) const
{
    const QString key = CommandNameOf(name);
    if (const auto it = m_commands.constFind(key); it != m_commands.constEnd())
        return !it->availability || it->availability();
    const TMenuEntry* entry = entryOf(key);
    return entry && entryAvailable(*entry);
}

bool TCommandDispatcher::IsRegistered(const QString& name) const
{
    const QString key = CommandNameOf(name);
    if (m_commands.contains(key))
        return true;
    const TMenuEntry* entry = entryOf(key);
    return entry && entryAvailable(*entry);
}

bool TCommandDispatcher::MayRun(const QString& name) const
{
    return !m_gate || m_gate(CommandNameOf(name));
}

bool TCommandDispatcher::Run(const QString& name, QObject* sender)
{
    if (!IsAvailable(name) || !MayRun(name))
        return false;
    const QString key = CommandNameOf(name);
    if (const auto it = m_commands.constFind(key); it != m_commands.constEnd()) {
        const Command handler = it->handler; // the handler may re-register commands
        handler(sender);
        return true;
    }
    if (const TMenuEntry* entry = entryOf(key))
        runEntry(*entry, sender);
    return true;
}

void TCommandDispatcher::runEntry(const TMenuEntry& entry, QObject* sender)
{
    switch (entry.family) {
    case TCommandFamily::Register:
        RunRegister(entry.argument.toInt(), sender);
        return;
    case TCommandFamily::Dictionary:
        if (const auto it = m_targets.constFind(entry.target); it != m_targets.constEnd()) {
            const Target handler = *it;
            handler(sender, entry.argument);
        } else if (const TTableDef* def = FindTableDef(entry.target)) {
            TTableListForm::Browse(*def, m_owner);
        }
        return;
    case TCommandFamily::Manual:
        // the manual's own text in the program's help window (the document itself where it has
        // no text copy): no office suite or desktop needed to read it
        TFormHelpPage::ShowPage({entry.target, QString()}, m_owner);
        return;
    case TCommandFamily::ReportProcedure:
    case TCommandFamily::ReportWindow:
    case TCommandFamily::Tool:
    case TCommandFamily::Call:
        if (const auto it = m_targets.constFind(entry.target); it != m_targets.constEnd()) {
            const Target handler = *it;
            handler(sender, entry.argument);
        }
        return;
    case TCommandFamily::Submenu:
    case TCommandFamily::Separator:
    case TCommandFamily::Chain:
    case TCommandFamily::Special:
        return;
    }
}

void TCommandDispatcher::RunRegister(int code, QObject* sender)
{
    const auto it = m_registers.constFind(code);
    if (it == m_registers.constEnd())
        return;
    const RegisterPass pass = *it;
    // The user's access profile is checked here, where every way of opening a register passes
    // (the menu, a register's command code, another window's navigation), not only in the menu.
    if (!MayOpenRegister(code, TApplicationInstance::Instance().UserRole())) {
        ShowError(QCoreApplication::translate("TCommandDispatcher", "Відсутні права!"));
        return;
    }
    TRegisterState& state = RegisterState::instance();
    do {
        OpenFormByCode(sender);
        // A register resets the command code when it is shown; doing it here as well means a
        // register that is not shown this time (no institution chosen for the orders, say) ends
        // the loop instead of running the stored command over and over.
        state.NextCommandCode = 0;
        state.NextRegisterCode = 0;
        pass();
        OpenNextRegister();
    } while (state.NextCommandCode != 0);
}

bool MayOpenRegister(int code, const ISecurityRole& role)
{
    for (const TRegisterInfo& info : RegisterTable())
        if (info.code == code)
            for (const TAccessGate& gate : AccessGates()) {
                const QString action = QString::fromLatin1(gate.action);
                const QString command = QString::fromLatin1(info.command);
                if (action == command || action == command + QLatin1Char('z'))
                    return IsGateOpen(gate, role);
            }
    return true;
}

void TCommandDispatcher::OpenFormByCode(QObject* sender)
{
    if (const TCommandCodeInfo* info = FindCommandCode(RegisterState::instance().NextCommandCode))
        Run(QString::fromLatin1(info->component), sender);
    keepTransaction();
}

void TCommandDispatcher::keepTransaction()
{
    if (TVellData* data = VellData()) {
        db::Transaction& tr = data->pFIBTransaction1();
        if (!tr.isActive() && data->pFIBDatabase().isAttached())
            tr.start();
    }
}

void TCommandDispatcher::InstallNavigationHook()
{
    registerNavigationHooks().openRegister = [this](TRegisterCode code) {
        for (const TRegisterInfo& info : RegisterTable())
            if (info.code == int(code) && info.code != 0) {
                Run(QString::fromLatin1(info.command), m_owner);
                return;
            }
    };
}

} // namespace vc
