// The program started through its own start-up on a laptop screen (1366x768): every register the
// dispatcher knows, opened from the main menu; every dictionary of the main menu and the editor
// it opens; the menu's service and report windows and drill-down chains; every described list
// window no menu names, and its editor; the institution and subdivision editors opened from
// their registers; the card's pay, attestation, course and absence editors and military change
// notice; every register's own commands from its tool bar and menus, and the window each opens.
// Each must fit the screen with its frame as the shell's size test requires
// (shell/tests/WindowFit.h), and no list of it shows a code cut short; the registers and the
// lists of the dictionaries and pickers show their codes whole also when reopened after their
// user narrowed every column. The same test runs again in Russian (VC_TEST_LANGUAGE).
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredOrders.h"
#include "core/data/VellData.h"
#include "core/ui/GridRoutines.h"
#include "core/db/DataSet.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "orders/ui/OrderForm.h"
#include "orders/ui/OrderPointForm.h"
#include "institutions/ustan/UstanRegister.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "personnel/cardtabs/ui/MilitaryTabForm.h"
#include "personnel/cardtabs/ui/PayTabForm.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableListForm.h"
#include "core/rules/RecordRights.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "service/exchange/ui/DbExportConfirmation.h"
#include "service/exchange/ui/GdbExportForm.h"
#include "service/exchange/ui/WorkerDataExportForm.h"
#include "shell/mainwindow/Dispatcher.h"
#include "verification/ui/VerifyWindow.h"
#include "shell/mainwindow/DrillDown.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/startup/Appearance.h"
#include "shell/startup/StartUp.h"
#include "personnel/cardtabs/CertificateRegister.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/WaitForm.h"

#include <QAction>
#include <QDialog>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QHash>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace vc;

namespace {

// Runs `trigger`, which may show a modal window; `whileOpen` runs on the first modal window that
// shows while `trigger` runs, and the window is rejected afterwards when still open. False when
// no modal window showed (the command said something instead, or did nothing).
bool WithModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& whileOpen)
{
    QWidget* const before = QApplication::activeModalWidget();
    bool found = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (found || !modal || modal == before || !modal->isVisible() || qobject_cast<TWaitForm*>(modal))
            return;
        found = true;
        poll.stop();
        apptest::RunThenClose(modal, whileOpen);
    });
    poll.start();
    trigger();
    poll.stop();
    return found;
}

// Runs `trigger`; `whileOpen` runs on the first window it opens, modal (while `trigger` runs) or
// shown without a loop of its own (found once `trigger` returned), and the window is closed
// afterwards when still open. False at once when the command opened none.
bool WithOpenedWindow(const std::function<void()>& trigger, const std::function<void(QWidget*)>& whileOpen)
{
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before.insert(w);
    const auto handle = [&](QWidget* w) { apptest::RunThenClose(w, whileOpen); };
    if (WithModal(trigger, handle))
        return true;
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && !qobject_cast<TWaitForm*>(w) && !qobject_cast<QMenu*>(w)) {
            handle(w);
            return true;
        }
    return false;
}

// The faults of `window` once it is shown and laid out, each line prefixed with `what`.
QStringList faultsOf(QWidget* window, const QString& what)
{
    QStringList faults;
    if (!QTest::qWaitForWindowExposed(window))
        faults << what + QStringLiteral(": not shown");
    QCoreApplication::processEvents();
    for (const QString& f : test::WindowFitFaults(window) + test::CodeColumnFaults(window))
        faults << what + QStringLiteral(": ") + f;
    return faults;
}

// The faults of an editor on each of its pages (the first page as it opened, then the others).
QStringList everyPageFaults(QWidget* editor) {
    QStringList faults = faultsOf(editor, editor->objectName());
    if (auto* pages = editor->findChild<QTabWidget*>())
        for (int i = 1; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            faults << faultsOf(editor, editor->objectName() + QStringLiteral(", page ") + pages->tabText(i));
        }
    return faults;
}

// The list window's editor, on the current record (a new one when the list is empty).
// The shared name filter of a list keeps room for some twenty letters of its font, whatever
// filters the window adds beside it.
QStringList windowSizesNameFilterFaults(TTableListForm* list)
{
    QLineEdit* name = list->NameEdit();
    if (!name || !name->isVisibleTo(list))
        return {};
    const int least = 20 * name->fontMetrics().averageCharWidth();
    if (name->width() >= least)
        return {};
    return {list->objectName() + QStringLiteral(": the name filter is %1 wide, less than twenty letters (%2)")
                                     .arg(name->width())
                                     .arg(least)};
}

// The window that `run` opens (running `whileOpen` on it), opened twice more: the first time its
// user drags every column of its lists down to the narrowest the header allows and closes it
// (the layout keeps those widths), the second time over that layout: the user's widths may stay
// narrow, but no code of a list shows cut short.
QStringList windowSizesNarrowedCodeFaults(const std::function<bool(const std::function<void(QWidget*)>&)>& run)
{
    const bool narrowed = run([](QWidget* w) {
        for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) {
            QHeaderView* header = ColumnHeader(view);
            if (header)
                for (int c = 0; c < header->count(); ++c)
                    header->resizeSection(c, header->minimumSectionSize());
        }
    });
    QStringList faults;
    const bool reopened = run([&](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        for (const QString& f : test::CodeColumnFaults(w))
            faults << w->objectName() + QStringLiteral(" (columns narrowed by its user): ") + f;
    });
    if (!narrowed || !reopened)
        faults << QStringLiteral("the window did not open again");
    return faults;
}

QStringList editorFaults(TTableListForm* list)
{
    QStringList faults;
    const auto check = [&](QWidget* editor) {
        faults << faultsOf(editor, QStringLiteral("editor"));
        // a lookup field holding a record's code names that record
        for (const TLookupEdit* lookup : editor->findChildren<TLookupEdit*>())
            if (lookup->value().isValid() && !lookup->value().isNull() && lookup->displayName().trimmed().isEmpty())
                faults << QStringLiteral("%1: the lookup %2 holds %3 and shows no name")
                              .arg(list->Def().name, lookup->objectName(), lookup->value().toString());
    };
    // A list that is only shown (the tariff grid) has no editor, even with system codes allowed.
    if (QAction* edit = list->Action(QStringLiteral("EditZ")), *add = list->Action(QStringLiteral("NewZ"));
        edit && add && !edit->isEnabled() && !add->isEnabled() && AllowSystemCodes)
        return faults;
    // A system record may be closed to editing: then a new record shows the same editor.
    const bool empty = !list->d_s().isOpen() || list->d_s().isEmpty();
    const bool opened = (!empty && WithModal([&] { list->EditRecord(); }, check)) ||
                        WithModal([&] { list->NewRecord(); }, check);
    if (!opened)
        faults << QStringLiteral("the editor of %1 did not open").arg(list->Def().name);
    return faults;
}

// What a register's own command does when the user runs it on the register as it opens.
enum class TCommandOutcome {
    Opens,       // a window of its own (an editor, a filter, options, a picker, a list): it must fit
    NoWindow,    // a change of the view or of the list, or a document written: nothing to fit
    NeedsChoice, // a question first (a deletion, a change of many records), or the register's choice
};

// One command of a register: the main-menu command that opens the register, then the command's
// tool-bar text or its captions from the register's menu bar down ("Правка / Медичний заклад /
// Новий").
struct TRegisterCommandRow {
    const char* registerCommand;
    const char* path;
    TCommandOutcome outcome;
};

const QList<TRegisterCommandRow>& registerCommandRows()
{
    using O = TCommandOutcome;
    static const QList<TRegisterCommandRow> rows = {
        // the institutions: the editor of a new, copied or changed institution, the check's
        // protocol; the prints write the grid or the panel into a document
        {"N6", "Новий", O::Opens},
        {"N6", "Копія", O::Opens},
        {"N6", "Змінити", O::Opens},
        {"N6", "Вилучити", O::NeedsChoice},
        {"N6", "Фiльтр", O::NoWindow},
        {"N6", "Скасувати фільтр", O::NoWindow},
        {"N6", "Друк", O::NoWindow},
        {"N6", "Поточний заклад", O::NoWindow},
        {"N6", "Всі заклади", O::NoWindow},
        {"N6", "Таблиця", O::NoWindow},
        {"N6", "Дерево", O::NoWindow},
        {"N6", "Інформація про заклад", O::NoWindow},
        // the demo's institutions pass the check: it says so and opens no protocol
        {"N6", "Перевірка", O::NoWindow},
        // without the eHealth dictionaries (no network) it warns and opens nothing
        {"N6", "Експорт в eHealth", O::NoWindow},
        {"N6", "Сервіс / Вилучити всі заклади зі списку", O::NeedsChoice},
        {"N6", "Сервіс / Вилучити всі порожні заклади зі списку", O::NeedsChoice},
        {"N6", "Сервіс / Додавати \"%\" до умов фільтра", O::NoWindow},
        {"N6", "Вид / Автопідбір ширини колонок", O::NoWindow},
        {"N6", "Вид / Автопідбір ширини поточної колонки", O::NoWindow},
        {"N6", "Вид / Панель інструментів", O::NoWindow},
        {"N6", "Вид / Фільтрація записів", O::NoWindow},
        // the subdivisions
        {"N11", "Новий", O::Opens},
        // a copy or a change needs a subdivision chosen in the list first
        {"N11", "Копія", O::NeedsChoice},
        {"N11", "Змінити", O::NeedsChoice},
        {"N11", "Вилучити", O::NeedsChoice},
        {"N11", "Фiльтр", O::NoWindow},
        {"N11", "Скасувати фільтр", O::NoWindow},
        {"N11", "Друк", O::NoWindow},
        // without the eHealth dictionaries (no network) it warns and opens nothing
        {"N11", "Експорт в eHealth", O::NoWindow},
        {"N11", "Сервіс / Редагувати № підрозділу", O::NeedsChoice},
        {"N11", "Вид / Панель інструментів", O::NoWindow},
        {"N11", "Вид / Фільтрація записів", O::NoWindow},
        {"N11", "Вид / Показувати: повний список", O::NoWindow},
        {"N11", "Вид / по мед. закладам", O::NoWindow},
        {"N11", "Вид / Автопідбір ширини колонок", O::NoWindow},
        {"N11", "Вид / Автопідбір ширини поточної колонки", O::NoWindow},
        // the staff schedule: the staff-row editor, its filter, the pay rows of the posts, the
        // institution and subdivision editors
        {"N14", "Новий", O::Opens},
        {"N14", "Копія", O::Opens},
        {"N14", "Змінити", O::Opens},
        {"N14", "Вилучити", O::NeedsChoice},
        {"N14", "Правка / Редагувати № рядка", O::Opens},
        {"N14", "Правка / Показати заміни по посаді", O::Opens},
        {"N14", "Фiльтр", O::NoWindow},
        {"N14", "Скасувати фільтр", O::NoWindow},
        {"N14", "Фільтр-умови", O::Opens},
        {"N14", "Вид / Поновити", O::NoWindow},
        {"N14", "Друк", O::NoWindow},
        {"N14", "Вид / Автопідбір ширини колонок", O::NoWindow},
        {"N14", "Сервіс / Додати записи з оплати праці по посаді", O::Opens},
        {"N14", "Сервіс / Закінчити дію оплати праці по посаді", O::Opens},
        {"N14", "Сервіс / Вилучити записи з оплати праці по посаді", O::Opens},
        // the check colours the rows it finds wrong and says so
        {"N14", "Перевірка", O::NoWindow},
        {"N14", "Правка / Медичний заклад / Новий", O::Opens},
        {"N14", "Правка / Медичний заклад / Копія", O::Opens},
        {"N14", "Правка / Медичний заклад / Змінити", O::Opens},
        {"N14", "Правка / Медичний заклад / Вилучити", O::NeedsChoice},
        {"N14", "Правка / Підрозділ / Новий", O::Opens},
        {"N14", "Правка / Підрозділ / Копія", O::NeedsChoice},
        {"N14", "Правка / Підрозділ / Змінити", O::NeedsChoice},
        {"N14", "Правка / Підрозділ / Вилучити", O::NeedsChoice},
        {"N14", "Вид / Штатний розпис:  по підрозділам", O::NoWindow},
        {"N14", "Вид / по номеру підроздлу", O::NoWindow},
        {"N14", "Вид / по мед. закладам", O::NoWindow},
        {"N14", "Вид / по мед. закладам #2", O::NoWindow},
        {"N14", "Вид / Працівники:  по посаді", O::NoWindow},
        {"N14", "Вид / по штатному розпису", O::NoWindow},
        {"N14", "Вид / по підрозділам", O::NoWindow},
        {"N14", "Вид / Працівники", O::NoWindow},
        {"N14", "Вид / Підрозділи", O::NoWindow},
        {"N14", "Вид / Медичні заклади", O::NoWindow},
        {"N14", "Вид / Панель інструментів", O::NoWindow},
        {"N14", "Вид / Фільтрація записів", O::NoWindow},
        {"N14", "Вид / Автоматичне поновлення шт. розпису", O::NoWindow},
        // the statements of staff-schedule changes
        {"N122", "Вибрати", O::NeedsChoice},
        {"N122", "Новий", O::Opens},
        // the demo has no statement: a copy, a change and the print wait for one
        {"N122", "Копія", O::NeedsChoice},
        {"N122", "Змінити", O::NeedsChoice},
        {"N122", "Вилучити", O::NeedsChoice},
        {"N122", "Фiльтр", O::NoWindow},
        {"N122", "Скасувати фільтр", O::NoWindow},
        {"N122", "Друк", O::NoWindow},
        {"N122", "Відомість замін штатного розпису", O::NeedsChoice},
        {"N122", "Вид / Панель інструментів", O::NoWindow},
        {"N122", "Вид / Фільтрація записів", O::NoWindow},
        {"N122", "Вид / Автопідбір ширини колонок", O::NoWindow},
        {"N122", "Вид / Автопідбір ширини поточної колонки", O::NoWindow},
        // the personnel register: the card, the posts, the worker operations' dialogs, its
        // filter, the pay rows, the checks, the print options of the forms, the photos
        {"N18", "Новий", O::Opens},
        {"N18", "Копія", O::Opens},
        {"N18", "Змінити", O::Opens},
        {"N18", "Посади", O::Opens},
        {"N18", "Вилучити", O::NeedsChoice},
        {"N18", "Правка / Новий працівник", O::Opens},
        {"N18", "Правка / Накази", O::Opens},
        {"N18", "Правка / Звільнити з роботи", O::Opens},
        {"N18", "Правка / Звільнити тимчасово", O::Opens},
        // only on a temporarily absent worker; the register opens on a main worker
        {"N18", "Правка / Операції з тимч.відс.", O::NeedsChoice},
        {"N18", "Правка / Копіювання ОК в інший мед. заклад", O::Opens},
        {"N18", "Сервіс / Зіпсувати прізвища", O::NeedsChoice},
        {"N18", "Сервіс / Додати записи з оплати праці поточному працівнику", O::Opens},
        {"N18", "Сервіс / Закінчити дію оплати праці поточному працівнику", O::Opens},
        {"N18", "Сервіс / Додати записи з оплати праці всім працівникам списку", O::Opens},
        {"N18", "Сервіс / Закінчити дію оплати праці всім працівникам списку", O::Opens},
        {"N18", "Фiльтр", O::NoWindow},
        {"N18", "Скасувати фільтр", O::NoWindow},
        {"N18", "Фільтр-умови", O::Opens},
        {"N18", "Вид / Показувати старі назви населених пунктів", O::NoWindow},
        {"N18", "Вид / Показувати в основному вікні / основні працівники", O::NoWindow},
        {"N18", "Вид / Показувати в основному вікні / зовнішні сумісники", O::NoWindow},
        {"N18", "Вид / Показувати в основному вікні / тимч. відсутні працівники", O::NoWindow},
        {"N18", "Вид / Показувати в основному вікні / працюючі дикретчиці", O::NoWindow},
        {"N18", "Вид / Показувати в основному вікні / кандидати", O::NoWindow},
        {"N18", "Вид / Показувати в основному вікні / звільнені працівники", O::NoWindow},
        {"N18", "Вид / Показувати в основному вікні / всі кадри", O::NoWindow},
        {"N18", "Вид / Показувати в основному вікні / вибрати ...", O::Opens},
        {"N18", "Вид / Показувати в додатковому вікні / Посади (діючі)", O::NoWindow},
        {"N18", "Вид / Показувати в додатковому вікні / Посади (всі)", O::NoWindow},
        {"N18", "Вид / Показувати в додатковому вікні / Відпустки", O::NoWindow},
        {"N18", "Вид / Показувати в додатковому вікні / Освіта", O::NoWindow},
        {"N18", "Вид / Показувати в додатковому вікні / Атестація", O::NoWindow},
        {"N18", "Вид / Показувати в додатковому вікні / Кваліфікація", O::NoWindow},
        {"N18", "Вид / Показувати в додатковому вікні / Трудова діяльність", O::NoWindow},
        {"N18", "Вид / Показувати в додатковому вікні / Оплата праці", O::NoWindow},
        {"N18", "Вид / Показати всі області", O::NoWindow},
        {"N18", "Вид / Поновлювати кадри автоматично", O::NoWindow},
        {"N18", "Вид / Вид реестра кадрів: розширений", O::NoWindow},
        {"N18", "Вид / скорочений", O::NoWindow},
        {"N18", "Вид / з оплатою праці", O::NoWindow},
        {"N18", "Вид / за посадою", O::NoWindow},
        {"N18", "Вид / Додаткове вікно", O::NoWindow},
        {"N18", "Вид / Автопідбір ширини колонок", O::NoWindow},
        {"N18", "Документи / Експорт списку", O::Opens},
        {"N18", "Перевірка", O::Opens},
        // the card's check says its result
        {"N18", "Сервіс / Перевірка особової картки", O::NoWindow},
        {"N18", "Друк", O::NoWindow},
        {"N18", "Форма П-2", O::Opens},
        // without the eHealth dictionaries (no network) it warns and opens nothing
        {"N18", "Експорт в eHealth", O::NoWindow},
        // form P-3 needs a vacation of the worker
        {"N18", "Документи / Форма П-3. Наказ про надання відпустки", O::NeedsChoice},
        {"N18", "Документи / Форма П-1. Наказ про прийняття", O::NoWindow},
        {"N18", "Документи / Форма П-4. Наказ про звільнення", O::NoWindow},
        {"N18", "Документи / Атестаційний листок", O::Opens},
        {"N18", "Документи / Операції з фотографіями", O::Opens},
        {"N18", "Правка / Медичний заклад / Новий", O::Opens},
        // on an institution chosen in the tree (not a region or a group)
        {"N18", "Правка / Медичний заклад / Копія", O::NeedsChoice},
        {"N18", "Правка / Медичний заклад / Змінити", O::NeedsChoice},
        {"N18", "Правка / Медичний заклад / Вилучити", O::NeedsChoice},
        {"N18", "Вид / Відображати підрозділи", O::NoWindow},
        {"N18", "Вид / Медичні заклади", O::NoWindow},
        {"N18", "Вид / Медичні заклади:  дерево", O::NoWindow},
        {"N18", "Вид / список", O::NoWindow},
        // the orders
        {"N88", "Новий наказ", O::Opens},
        // the item, the head and the print wait for an order chosen (orderWindowsFit opens them)
        {"N88", "Новий пункт наказу", O::NeedsChoice},
        {"N88", "Редагувати номер і дату наказу", O::NeedsChoice},
        {"N88", "Вилучити наказ", O::NeedsChoice},
        {"N88", "Друк наказу", O::NeedsChoice},
        {"N88", "Вид / Фiльтр", O::NoWindow},
        {"N88", "Вид / Скасувати фільтр", O::NoWindow},
        {"N88", "Вид / Панель інструментів", O::NoWindow},
        {"N88", "Вид / Фільтрація записів", O::NoWindow},
        {"N88", "Правка / Медичний заклад / Змінити установу", O::Opens},
        // the work schedules and the vacation schedules: the schedule's editor; the print writes
        // the schedule into its document
        {"actSchedule", "Новий", O::Opens},
        // the demo has no work schedule: a copy and a change wait for one
        {"actSchedule", "Копія", O::NeedsChoice},
        {"actSchedule", "Змінити", O::NeedsChoice},
        {"actSchedule", "Вилучити", O::NeedsChoice},
        {"actSchedule", "Фiльтр", O::NoWindow},
        {"actSchedule", "Скасувати фільтр", O::NoWindow},
        {"actSchedule", "Друк", O::NoWindow},
        {"actSchedule", "Вид / Автопідбір ширини колонок", O::NoWindow},
        {"actSchedule", "Вид / Автопідбір ширини поточної колонки", O::NoWindow},
        {"actSchedule", "Вид / Медичні заклади", O::NoWindow},
        {"actSchedule", "Вид / Медичні заклади:   дерево", O::NoWindow},
        {"actSchedule", "Вид / список", O::NoWindow},
        {"actVacationSchedule", "Новий", O::Opens},
        {"actVacationSchedule", "Копія", O::Opens},
        {"actVacationSchedule", "Змінити", O::Opens},
        {"actVacationSchedule", "Вилучити", O::NeedsChoice},
        {"actVacationSchedule", "Фiльтр", O::NoWindow},
        {"actVacationSchedule", "Скасувати фільтр", O::NoWindow},
        {"actVacationSchedule", "Друк", O::NoWindow},
        {"actVacationSchedule", "Вид / Автопідбір ширини колонок", O::NoWindow},
        {"actVacationSchedule", "Вид / Автопідбір ширини поточної колонки", O::NoWindow},
        {"actVacationSchedule", "Вид / Медичні заклади", O::NoWindow},
        {"actVacationSchedule", "Вид / Медичні заклади:   дерево", O::NoWindow},
        {"actVacationSchedule", "Вид / список", O::NoWindow},
        // the students
        {"actIntern", "Новий", O::Opens},
        {"actIntern", "Копія", O::Opens},
        {"actIntern", "Змінити", O::Opens},
        {"actIntern", "Вилучити", O::NeedsChoice},
        {"actIntern", "Фiльтр", O::NoWindow},
        {"actIntern", "Скасувати фільтр", O::NoWindow},
        {"actIntern", "Друк", O::NoWindow},
    };
    return rows;
}

// The command of a row in `window`: as ReachCommand finds it; two entries of one caption in one
// menu are told apart by the tool tip written after the caption ("Додати записи з оплати праці
// — всім працівникам списку").
QAction* reachRowCommand(QWidget* window, const QString& path, QString* why)
{
    QStringList steps = path.split(QStringLiteral(" / "));
    // "caption #2": the second entry of that caption in its menu
    if (const qsizetype hash = steps.last().indexOf(QStringLiteral(" #")); hash > 0) {
        const int nth = steps.last().mid(hash + 2).toInt();
        const QString caption = steps.last().left(hash);
        steps.removeLast();
        QAction* menu = apptest::ReachCommand(window, steps, why);
        int seen = 0;
        if (menu && menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (apptest::PlainCaption(a->text()) == caption && ++seen == nth)
                    return apptest::IsReachable(window, a, why) ? a : nullptr;
        if (why)
            *why = QStringLiteral("no entry %1 \"%2\"").arg(nth).arg(caption);
        return nullptr;
    }
    const QStringList last = steps.last().split(QStringLiteral(" — "));
    if (last.size() != 2)
        return apptest::ReachCommand(window, steps, why);
    steps.removeLast();
    QAction* menu = apptest::ReachCommand(window, steps, why);
    if (!menu || !menu->menu())
        return nullptr;
    for (QAction* a : menu->menu()->actions())
        if (apptest::PlainCaption(a->text()) == last[0] && a->toolTip() == last[1] && apptest::IsReachable(window, a, why))
            return a;
    if (why)
        *why = QStringLiteral("no \"%1\" with the tip \"%2\"").arg(last[0], last[1]);
    return nullptr;
}

// Clicks the first institution of the register's institution tree, as the user does before
// the commands on its rows: the tree's first node opened down to its first institution.
void chooseFirstInstitution(QWidget* window)
{
    QTreeView* tree = nullptr;
    for (QTreeView* t : window->findChildren<QTreeView*>())
        if (t->isVisible() && t->model() && t->model()->rowCount() > 0) {
            tree = t;
            break;
        }
    if (!tree)
        return;
    QAbstractItemModel* model = tree->model();
    QModelIndex node = model->index(0, 0);
    for (int depth = 0; depth < 3 && node.isValid(); ++depth) {
        tree->expand(node);
        if (model->canFetchMore(node))
            model->fetchMore(node);
        QCoreApplication::processEvents();
        const QModelIndex child = model->index(0, 0, node);
        if (!child.isValid())
            break;
        node = child;
    }
    tree->setCurrentIndex(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(node).center());
    QCoreApplication::processEvents();
}

// The object name of a row's command: the action its captions reach, or, while the register
// keeps it disabled (waiting for a choice), the register's own action of the last caption.
QString rowActionName(QWidget* window, const QString& path)
{
    if (QAction* a = reachRowCommand(window, path, nullptr))
        return a->objectName();
    const QStringList steps = path.split(QStringLiteral(" / "));
    const QString caption = steps.last();
    // the register's own actions and its tool bars' first, then its menus', then any other (a
    // copy of the main menu holds entries of the same captions)
    QList<QAction*> own = window->actions();
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        own += bar->actions();
    for (QAction* a : own)
        if (apptest::PlainCaption(a->text()) == caption && !a->objectName().isEmpty())
            return a->objectName();
    // a menu path: its entry, enabled or not
    if (steps.size() > 1)
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            QList<QAction*> level = bar->actions();
            QAction* found = nullptr;
            for (const QString& step : steps) {
                found = nullptr;
                for (QAction* a : level)
                    if (apptest::PlainCaption(a->text()) == step) {
                        found = a;
                        break;
                    }
                if (!found)
                    break;
                if (found->menu())
                    level = found->menu()->actions();
            }
            if (found && !found->objectName().isEmpty())
                return found->objectName();
        }
    for (QAction* a : window->findChildren<QAction*>())
        if (apptest::PlainCaption(a->text()) == caption && !a->objectName().isEmpty())
            return a->objectName();
    return {};
}

// The main menu's action that opens the register of `command` ("N18" -> "N18z").
QString registerMenuAction(const char* command)
{
    for (const TMenuEntry* e : FlattenMenu(FullMenuBar()))
        if (!e->action.isEmpty() && CommandNameOf(e->action) == QLatin1String(command))
            return e->action;
    return {};
}

} // namespace

class TstWindowSizesE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
        QVERIFY(StartProgram());
        // The registers' commands by their Ukrainian captions (the table's), named for a run in
        // another language.
        for (const TRegisterCommandRow& row : registerCommandRows())
            m_rowNames.insert(&row, QString());
        QSet<QString> registers;
        for (const TRegisterCommandRow& row : registerCommandRows())
            registers.insert(QString::fromLatin1(row.registerCommand));
        for (const QString& command : registers)
            QVERIFY2(m_program->RunMenuCommand(registerMenuAction(qPrintable(command)), [&](QWidget* w) {
                         chooseFirstInstitution(w);
                         for (const TRegisterCommandRow& row : registerCommandRows())
                             if (command == QLatin1String(row.registerCommand))
                                 m_rowNames.insert(&row, rowActionName(w, QString::fromUtf8(row.path)));
                     }),
                     qPrintable(m_program->LastFailure()));
        // Run once more with the Russian interface (VC_TEST_LANGUAGE=ru): the windows made from
        // here on take its longer texts.
        if (const QString language = qEnvironmentVariable("VC_TEST_LANGUAGE"); !language.isEmpty())
            QVERIFY(InstallInterfaceLanguage(language));
        // The editors of system records open (as for a user with system-code editing on).
        AllowSystemCodes = true;
    }

    // Every register the dispatcher knows, from its main-menu command.
    void registerFits_data()
    {
        QTest::addColumn<QString>("action");
        for (const TRegisterInfo& r : RegisterTable()) {
            if (!TCommandDispatcher::instance().HasRegister(r.code))
                continue;
            // The main menu's action that runs the register's command.
            for (const TMenuEntry* e : FlattenMenu(FullMenuBar()))
                if (!e->action.isEmpty() && CommandNameOf(e->action) == QLatin1String(r.command)) {
                    QTest::newRow(r.windowClass) << e->action;
                    break;
                }
        }
    }
    // Each window as on its first showing: no size or column widths stored by an earlier row.
    void init()
    {
        m_program->ClearMessages();
        QFile::remove(TFormStorage::LayoutFilePath());
    }

    void registerFits()
    {
        QFETCH(QString, action);
        QStringList faults;
        QVERIFY(m_program->RunMenuCommand(action, [&](QWidget* w) { faults << faultsOf(w, w->objectName()); }));
        faults << windowSizesNarrowedCodeFaults([&](const std::function<void(QWidget*)>& whileOpen) {
            return m_program->RunMenuCommand(action, whileOpen);
        });
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // The windows of the order register: the order head editor, the item text editor and the
    // order-kind picker of a new item, each from its command on a demo order.
    void orderWindowsFit()
    {
        QStringList faults;
        bool ran = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N88z"), [&](QWidget* w) {
            auto* reg = qobject_cast<orders::TOrderForm*>(w);
            QVERIFY(reg);
            const auto check = [&](const char* command, bool items) {
                reg->SetItemAction(items);
                QVERIFY(WithModal([&] { reg->Command(QString::fromLatin1(command))->trigger(); },
                                  [&](QWidget* e) { faults << faultsOf(e, e->objectName()); }));
            };
            // An unsigned order of the personnel orders with one item: its head, its item texts and
            // the kind picker of a new item.
            QVariantMap p{{"r", reg->Institution().Region}, {"g", reg->Institution().Group}, {"t", reg->Institution().Territory},
                          {"u", reg->Institution().Institution}};
            int id = 0;
            try {
            db::Database& d = m_program->Program().DataModule().pFIBDatabase();
            id = apptest::StoreNewOrder(d, p, 1, QDate(2025, 1, 10));
            apptest::Exec(d, "insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
                             "reg_nakaz_txt_id, dic_gr_pitan_id) values (:r, :g, :t, :u, 1, :o, 1, 1)", p);
            apptest::Exec(d, "insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, "
                             "dic_gr_pitan_id, dic_tip_dogov_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt) "
                             "values (:r, :g, :t, :u, 1, 1, 1, :o, 1, 1, 'КАМ''ЯНСЬКУ Мар''яну Іванівну на посаду лікаря')", p);
            } catch (const std::exception& e) {
                QFAIL(e.what());
            }
            QVERIFY(reg->LocateGroup(1));
            reg->LoadOrders();
            QVERIFY(reg->LocateOrder(id));
            QCOMPARE(reg->ItemsGrid()->rowCount(), 1);
            check("EditOrderButtonZ", false);
            check("EditOrderButtonZ", true);
            check("NewItemButtonZ", false);
            ran = true;
        }));
        QVERIFY(ran);
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // A window opened by a button of a menu window, and the window its own button opens: the
    // kind editor of the order-kind dictionary ("Вид наказу" of the dictionaries menu), from its
    // "Новий", and the field picker of its template ("Вибрати поле"); the editor of the
    // acting-duties texts, from "Редагувати (Ctrl+F1)" of the settings window.
    void buttonWindowFits_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("inner"); // the button of the window opened, or none
        QTest::newRow("order kind editor") << "N73z" << "NewButton" << "SelectFieldButton";
        QTest::newRow("acting duties editor") << "N74z" << "EditChargesButton" << "";
    }
    void buttonWindowFits()
    {
        QFETCH(QString, action);
        QFETCH(QString, button);
        QFETCH(QString, inner);
        QStringList faults;
        bool ran = false;
        QVERIFY2(m_program->RunMenuCommand(action, [&](QWidget* w) {
            auto* open = w->findChild<QPushButton*>(button);
            QVERIFY(open);
            QVERIFY(WithModal([open] { open->click(); }, [&](QWidget* e) {
                faults << faultsOf(e, e->objectName());
                if (inner.isEmpty())
                    return;
                auto* pick = e->findChild<QPushButton*>(inner);
                QVERIFY(pick);
                QVERIFY(WithModal([pick] { pick->click(); }, [&](QWidget* p) { faults << faultsOf(p, p->objectName()); }));
            }));
            ran = true;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(ran);
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // The staff orders' register (the main window's invisible command, run by name) and its order window,
    // from "Створити наказ".
    void staffOrderWindowsFit()
    {
        QStringList faults;
        bool ran = false;
        QVERIFY(WithModal([] { TCommandDispatcher::instance().Run(QStringLiteral("acShowStaffOrders")); }, [&](QWidget* w) {
            faults << faultsOf(w, w->objectName());
            auto* create = w->findChild<QAction*>(QStringLiteral("acCreateOrder"));
            QVERIFY(create);
            QVERIFY(WithModal([create] { create->trigger(); }, [&](QWidget* e) { faults << faultsOf(e, e->objectName()); }));
            ran = true;
        }));
        QVERIFY(ran);
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // Every dictionary of the main menu, and the editor of a described list.
    void dictionaryFits_data()
    {
        QTest::addColumn<QString>("action");
        QSet<QString> seen;
        for (const TMenuEntry* e : FlattenMenu(FullMenuBar()))
            if (e->family == TCommandFamily::Dictionary && TCommandDispatcher::instance().IsAvailable(e->action)
                && !seen.contains(e->target)) {
                seen.insert(e->target);
                QTest::newRow(qPrintable(e->action + u' ' + e->target)) << e->action;
            }
    }
    void dictionaryFits()
    {
        QFETCH(QString, action);
        QAction* a = m_program->MainForm().Action(action);
        QVERIFY(a);
        QVERIFY(a->isEnabled());
        QStringList faults;
        const bool opened = WithModal([a] { a->trigger(); }, [&](QWidget* w) {
            faults << faultsOf(w, w->objectName());
            if (auto* list = qobject_cast<TTableListForm*>(w))
                faults << windowSizesNameFilterFaults(list) << editorFaults(list);
        });
        QVERIFY2(opened, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        faults << windowSizesNarrowedCodeFaults(
            [a](const std::function<void(QWidget*)>& whileOpen) { return WithModal([a] { a->trigger(); }, whileOpen); });
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // The other windows of the main menu: service windows, report windows, class operations and
    // the first list of each drill-down chain.
    void menuWindowFits_data()
    {
        QTest::addColumn<QString>("action");
        // the developers' "&ADMIN" menu shows only for its own user name, not for the demo's
        // administrator: no user of this test reaches its entries
        QSet<QString> developers;
        for (const TMenuEntry& top : FullMenuBar())
            if (top.action == QLatin1String("ADMIN"))
                for (const TMenuEntry* e : FlattenMenu(top.children))
                    developers.insert(e->action);
        // a configured report the demo database holds no configuration of opens no window but
        // says why (tst_formrows_e2e)
        QSet<int> configured;
        for (const QVariantList& r : apptest::Rows(requireVellData().pFIBDatabase(),
                                                   QStringLiteral("select distinct reportid from reports where recordtype = 0")))
            configured.insert(r.value(0).toInt());
        for (const TMenuEntry* e : FlattenMenu(FullMenuBar())) {
            if (e->target == QLatin1String("TReportForm.ShowReport") && !configured.contains(e->argument.toInt()))
                continue;
            // an invisible entry no user reaches (its window has a test of its own below); the
            // administrators' entries that the main window shows to the demo's administrator
            static const QSet<QString> administrators{QStringLiteral("N118z")};
            if (developers.contains(e->action) || (e->hidden && !administrators.contains(e->action)))
                continue;
            switch (e->family) {
            case TCommandFamily::Tool:
            case TCommandFamily::ReportWindow:
            case TCommandFamily::ReportProcedure:
            case TCommandFamily::Call:
            case TCommandFamily::Chain:
                if (TCommandDispatcher::instance().IsAvailable(e->action))
                    QTest::newRow(qPrintable(e->action + u' ' + e->target)) << e->action;
                break;
            default:
                break;
            }
        }
    }
    void menuWindowFits()
    {
        QFETCH(QString, action);
        QStringList faults;
        QVERIFY2(m_program->RunMenuCommand(action, [&](QWidget* w) {
                     faults << faultsOf(w, w->objectName());
                     // a window of steps (one page a step) on each of its other steps too
                     if (auto* steps = w->findChild<QStackedWidget*>(QStringLiteral("Steps"), Qt::FindDirectChildrenOnly))
                         for (int i = 1; i < steps->count(); ++i) {
                             steps->setCurrentIndex(i);
                             faults << faultsOf(w, w->objectName() + QStringLiteral(", step %1").arg(i + 1));
                         }
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // The described list windows that no main-menu entry opens (pickers of the editors), with
    // their editors.
    void describedListFits_data()
    {
        QTest::addColumn<QString>("name");
        QSet<QString> inMenu;
        for (const TMenuEntry* e : FlattenMenu(FullMenuBar()))
            if (e->family == TCommandFamily::Dictionary)
                inMenu.insert(e->target);
        for (const TTableDef* def : RegisteredTableDefs())
            if (!inMenu.contains(def->name))
                QTest::newRow(qPrintable(def->name)) << def->name;
    }
    void describedListFits()
    {
        QFETCH(QString, name);
        const TTableDef* def = FindTableDef(name);
        QVERIFY(def);
        QStringList faults;
        // A window class lent under the description's name (with its own rules), else the
        // generic list over the description.
        const auto show = [&] {
            if (std::unique_ptr<QDialog> lent = MakeListWindow(name, false))
                lent->exec();
            else
                TTableListForm::Browse(*def, &m_program->MainForm());
        };
        QVERIFY(WithModal(show, [&](QWidget* w) {
            faults << faultsOf(w, w->objectName());
            if (auto* list = qobject_cast<TTableListForm*>(w))
                faults << editorFaults(list);
        }));
        faults << windowSizesNarrowedCodeFaults(
            [&](const std::function<void(QWidget*)>& whileOpen) { return WithModal(show, whileOpen); });
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // The institution editor, every page, from the institution register (in its grid view), on
    // an institution row.
    void institutionEditorFits()
    {
        registerEditorFits<ustan::TFormReg_Ustan>(QStringLiteral("N6z"), [&](ustan::TFormReg_Ustan* reg, QStringList& faults) {
            // The register's other view, the grid of institutions, fits as well.
            reg->SetTreeView(false);
            faults << faultsOf(reg, reg->objectName());
            QVERIFY(!reg->pFIBDataSetReg_Ustan().isEmpty());
        });
    }

    // The subdivision editor, both pages, from the subdivision register.
    void subdivisionEditorFits()
    {
        registerEditorFits<TFormDic_Podrazd>(QStringLiteral("N11z"), [&](TFormDic_Podrazd* reg, QStringList&) {
            QVERIFY(!reg->d_s().isEmpty());
        });
    }

    // The P-5 window's conditions with the institution's four names, and the subdivision register
    // it opens for ticking several subdivisions.
    void timeSheetPickersFit()
    {
        QStringList faults;
        bool picked = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("actFormP5"), [&](QWidget* w) {
            faults << faultsOf(w, w->objectName());
            // the institution picked in the institution register, on the row it stands on
            QVERIFY(WithModal([w] { w->findChild<QToolButton*>(QStringLiteral("InstitutionPick"))->click(); },
                              [](QWidget* reg) {
                                  auto* ustanReg = qobject_cast<ustan::TFormReg_Ustan*>(reg);
                                  QVERIFY(ustanReg);
                                  if (ustanReg->pFIBDataSetReg_Ustan().currentRow() < 0)
                                      ustanReg->pFIBDataSetReg_Ustan().setCurrentRow(0);
                                  ustanReg->Select();
                              }));
            auto* pick = w->findChild<QToolButton*>(QStringLiteral("SubdivisionPick"));
            QVERIFY(pick && pick->isEnabled());
            picked = WithModal([pick] { pick->click(); }, [&](QWidget* picker) {
                auto* list = qobject_cast<TFormDic_Podrazd*>(picker);
                QVERIFY(list && list->IsMultiSelect);
                faults << faultsOf(picker, picker->objectName());
            });
        }));
        QVERIFY2(picked, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // "Звіти за штатним розписом" can be made smaller than the screen by more than its frame: a
    // desktop's panel and a title bar taller than the style's leave it room (its conditions once
    // asked for the whole height of the screen and could not be shrunk to fit).
    void staffReportsShrinkBelowTheScreen()
    {
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N83z"), [&](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("TZvitShtatPodr"));
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QRect screen = w->screen()->availableGeometry();
            const int frame = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) +
                              2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
            QVERIFY2(least.height() + 3 * frame <= screen.height(),
                     qPrintable(QStringLiteral("%1 of %2").arg(least.height()).arg(screen.height())));
            QVERIFY2(least.width() + 2 * frame <= screen.width(),
                     qPrintable(QStringLiteral("%1 of %2").arg(least.width()).arg(screen.width())));
        }), qPrintable(m_program->LastFailure()));
    }

    // "Імпорт сертифікатів", as the card's course tab opens it.
    void certificateImportWindowFits()
    {
        cardtabs::TCertificateWorker worker;
        worker.lastName = QStringLiteral("Об'єдкова");
        worker.fio = QStringLiteral("Об'єдкова Зоя Іванівна");
        QStringList faults;
        QVERIFY(WithModal([&] { cardtabs::certificateRegister().importWindow(worker, &m_program->MainForm()); },
                          [&](QWidget* w) { faults << faultsOf(w, w->objectName()); }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // "Експорт працівників у MASTER" (shown by the installation's switch) on each of its steps.
    void masterWizardFits()
    {
        StartupHooks().setActionVisible(QStringLiteral("acExportMaster"), true);
        QStringList faults;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("acExportMaster"), [&](QWidget* w) {
                     auto* steps = w->findChild<QStackedWidget*>(QStringLiteral("Steps"));
                     QVERIFY(steps);
                     for (int i = 0; i < steps->count(); ++i) {
                         steps->setCurrentIndex(i);
                         faults << faultsOf(w, w->objectName() + QStringLiteral(", step %1").arg(i + 1));
                     }
                 }),
                 qPrintable(m_program->LastFailure()));
        StartupHooks().setActionVisible(QStringLiteral("acExportMaster"), false);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The personnel register in each of its views with the subdivision panel on, and the dialogs
    // of its commands (the register check, its protocol, the list export).
    void personnelRegisterFits()
    {
        QStringList faults;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
            auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            reg->ShowSubdivisions(true);
            for (const auto view : {personnel::TWorkerRegistryView::wvPayment, personnel::TWorkerRegistryView::wvPosts,
                                    personnel::TWorkerRegistryView::wvShort, personnel::TWorkerRegistryView::wvFull}) {
                reg->SetRegistryView(view);
                faults << faultsOf(w, QStringLiteral("%1, view %2").arg(w->objectName()).arg(int(view)));
            }
            reg->ShowSubdivisions(false);
        }));
        const auto dialogFaults = [&](QDialog* d) {
            d->show();
            faults << faultsOf(d, d->objectName());
            d->close();
        };
        TFVerify verify;
        dialogFaults(&verify);
        TWorkerProtocolLine line;
        line.fio = QStringLiteral("Кам'янська Мар'яна Олегівна");
        line.message.text = QStringLiteral("Ідентифікаційний код має складатися з 10 цифр");
        TFVerifyProtocol protocol(QList<TWorkerProtocolLine>(40, line));
        dialogFaults(&protocol);
        service::TFDbExportConfirmation exportDialog;
        dialogFaults(&exportDialog);
        // the exporter by table, shown from the register export by template
        service::TGdbExportForm tableExport(requireVellData().pFIBDatabase());
        dialogFaults(&tableExport);
        // the worker data export's window and its settings (its menu entry shows only with its setting)
        service::TWorkerDataExportForm workerExport(requireVellData().pFIBDatabase(), true);
        dialogFaults(&workerExport);
        service::TWorkerDataExportSettingsForm workerExportSettings(service::TWorkerExportSettings{});
        dialogFaults(&workerExportSettings);
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // The card of a demo worker: the pay page's record editor and the military page's notice
    // dialog.
    void cardPayEditorAndNoticeFit()
    {
        QStringList faults;
        bool payEditor = false, notice = false;
        QStringList orderEditors;
        const QStringList key =
            apptest::Scalar(requireVellData().pFIBDatabase(),
                            QStringLiteral("select first 1 dic_oblast_id || '|' || gruppa || '|' || territoriy || '|' || nom_ustan "
                                           "|| '|' || reg_kadr_pd_id from reg_kadr_pd where dic_stan_zapisi_id <> 9 "
                                           "order by dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id"))
                .toString()
                .split(QLatin1Char('|'));
        QCOMPARE(key.size(), 5);
        const TWorkerKey worker{{key[0].toInt(), key[1].toInt(), key[2].toInt(), key[3].toInt()}, key[4].toInt()};
        const bool opened = apptest::WithNextWindow([worker] { personnel::openCard(worker); }, [&](QWidget* w) {
            auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            // a page left closes its docked window: each is used while its page shows
            card->PageControl1()->setCurrentWidget(card->Page(QStringLiteral("REG_KADR_OPL")));
            auto* pay = card->Page(QStringLiteral("REG_KADR_OPL"))->findChild<cardtabs::TFormReg_Kadr_Opl*>();
            QVERIFY(pay);
            faults << faultsOf(card, QStringLiteral("card, pay page"));
            payEditor = apptest::WithNextWindow([pay] { pay->NewRecord(); }, [&](QWidget* e) {
                faults << faultsOf(e, QStringLiteral("pay editor"));
                qobject_cast<QDialog*>(e)->reject();
            });
            // the editors with an order button: attestations, courses, absences
            for (const char* name : {"REG_KADR_ATTEST", "REG_KADR_NEPRAC"}) {
                QWidget* page = card->Page(QString::fromLatin1(name));
                QVERIFY(page);
                card->PageControl1()->setCurrentWidget(page);
                for (cardtabs::TCardTabForm* tab : page->findChildren<cardtabs::TCardTabForm*>()) {
                    QTRY_VERIFY(tab->d_s().isOpen());
                    const QString what = tab->objectName() + QStringLiteral(" editor");
                    orderEditors << what;
                    QVERIFY(apptest::WithNextWindow([tab] { tab->NewRecord(); }, [&](QWidget* e) {
                        faults << faultsOf(e, what);
                        qobject_cast<QDialog*>(e)->reject();
                    }));
                }
            }
            card->PageControl1()->setCurrentWidget(card->Page(QStringLiteral("REG_KADR_VIYSK")));
            auto* military = card->Page(QStringLiteral("REG_KADR_VIYSK"))->findChild<cardtabs::TFormReg_Kadr_Viysk*>();
            QVERIFY(military);
            faults << faultsOf(card, QStringLiteral("card, military page"));
            notice = apptest::WithNextWindow([military] { military->NewNotice(); }, [&](QWidget* d) {
                faults << faultsOf(d, QStringLiteral("notice"));
                qobject_cast<QDialog*>(d)->reject();
            });
        });
        QVERIFY(opened);
        QVERIFY(payEditor);
        QVERIFY(notice);
        QCOMPARE(orderEditors, (QStringList{QStringLiteral("TFormReg_Kadr_Attest editor"), QStringLiteral("TFormReg_Kadr_Attest_Kval editor"),
                                            QStringLiteral("TFormReg_Kadr_Neprac editor")}));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The paragraph window of a pay row's order ("Перегляд наказу на призначення" of the card's
    // pay page), in its view and its edit part, with the worker picker "Персонал" and the picker
    // of ending texts it opens.
    void orderPointWindowsFit()
    {
        db::Database& d = requireVellData().pFIBDatabase();
        const auto link = apptest::Rows(d, "select first 1 a.dic_oblast_id, a.gruppa, a.territoriy, a.nom_ustan, a.reg_kadr_pd_id, "
                                           "a.dic_gr_nakaz_id, a.reg_nakaz_id, a.reg_nakaz_txt_id, a.reg_nakaz_txt_p_id, o.reg_kadr_opl_id "
                                           "from reg_kadr_attest a join reg_kadr_opl o on (o.dic_oblast_id = a.dic_oblast_id and "
                                           "o.gruppa = a.gruppa and o.territoriy = a.territoriy and o.nom_ustan = a.nom_ustan and "
                                           "o.reg_kadr_pd_id = a.reg_kadr_pd_id) where a.reg_nakaz_id is not null and exists "
                                           "(select 1 from reg_nakaz_txt_p p where p.dic_oblast_id = a.dic_oblast_id and p.gruppa = "
                                           "a.gruppa and p.territoriy = a.territoriy and p.nom_ustan = a.nom_ustan and "
                                           "p.dic_gr_nakaz_id = a.dic_gr_nakaz_id and p.reg_nakaz_id = a.reg_nakaz_id and "
                                           "p.reg_nakaz_txt_id = a.reg_nakaz_txt_id and p.reg_nakaz_txt_p_id = a.reg_nakaz_txt_p_id) "
                                           "order by 1, 2, 3, 4, 5, 10");
        QVERIFY2(!link.isEmpty(), "a demo worker with a pay row and an attestation of an order");
        const QVariantList& l = link.first();
        const TWorkerKey worker = apptest::WorkerKeyOf(l);
        QVariantMap p = apptest::WorkerKeyParams(worker);
        p.insert("id", l[9]);
        const QString row = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                           "reg_kadr_pd_id = :w and reg_kadr_opl_id = :id");
        QVariantMap linked = p;
        for (int i = 0; i < 4; ++i)
            linked.insert(QStringLiteral("l%1").arg(i), l[5 + i]);
        apptest::Exec(d, "update reg_kadr_opl set dic_gr_nakaz_id = :l0, reg_nakaz_id = :l1, reg_nakaz_txt_id = :l2, "
                         "reg_nakaz_txt_p_id = :l3" + row, linked);
        QStringList faults;
        bool point = false, picker = false, texts = false;
        const bool opened = apptest::WithNextWindow([worker] { personnel::openCard(worker); }, [&](QWidget* w) {
            auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            card->PageControl1()->setCurrentWidget(card->Page(QStringLiteral("REG_KADR_OPL")));
            auto* pay = card->Page(QStringLiteral("REG_KADR_OPL"))->findChild<cardtabs::TFormReg_Kadr_Opl*>();
            QVERIFY(pay);
            QTRY_VERIFY(pay->d_s().isOpen());
            pay->findChild<QComboBox*>(QStringLiteral("ComboBoxShown"))->setCurrentIndex(2); // every row
            pay->ApplyFilter();
            QVERIFY(pay->d_s().locate({QStringLiteral("REG_KADR_OPL_ID")}, {l[9]}));
            QAction* view = pay->findChild<QAction*>(QStringLiteral("actAssignOrder"));
            QVERIFY(view);
            point = WithModal([view] { view->trigger(); }, [&](QWidget* v) {
                auto* window = qobject_cast<orders::TFormNakaz_Kadr_Punkt*>(v);
                QVERIFY(window);
                faults << faultsOf(v, QStringLiteral("paragraph window"));
                window->SetEditMode(true);
                faults << faultsOf(v, QStringLiteral("paragraph window, edit part"));
                picker = WithModal([v] { v->findChild<QPushButton*>(QStringLiteral("WorkerButton"))->click(); },
                                   [&](QWidget* s) { faults << faultsOf(s, s->objectName()); });
                texts = WithModal([v] { v->findChild<QPushButton*>(QStringLiteral("EndingSelectButton"))->click(); },
                                  [&](QWidget* s) { faults << faultsOf(s, s->objectName()); });
            });
        });
        apptest::Exec(d, "update reg_kadr_opl set dic_gr_nakaz_id = null, reg_nakaz_id = null, reg_nakaz_txt_id = null, "
                         "reg_nakaz_txt_p_id = null" + row, p);
        QVERIFY(opened);
        QVERIFY(point && picker && texts);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every command of each register's own tool bar and menus, reached as the user reaches it
    // (its button or its menu path); a command that opens a window is run on the register as it
    // opens, and the window it opens fits (on each of its pages). A command of the register that
    // the table does not list is a fault, so that a new one is looked at.
    void registerCommandsFit_data()
    {
        QTest::addColumn<QString>("command");
        QSet<QString> seen;
        for (const TRegisterInfo& r : RegisterTable())
            if (TCommandDispatcher::instance().HasRegister(r.code) && !seen.contains(QLatin1String(r.command))) {
                seen.insert(QLatin1String(r.command));
                QTest::newRow(r.windowClass) << QString::fromLatin1(r.command);
            }
    }
    void registerCommandsFit()
    {
        QFETCH(QString, command);
        QList<const TRegisterCommandRow*> rows;
        for (const TRegisterCommandRow& row : registerCommandRows())
            if (command == QLatin1String(row.registerCommand))
                rows << &row;
        QStringList faults;
        int opened = 0;
        const QString action = registerMenuAction(qPrintable(command));
        QVERIFY2(m_program->RunMenuCommand(action, [&](QWidget* w) {
                     chooseFirstInstitution(w);
                     QSet<QAction*> listed;
                     QSet<QString> listedNames;
                     QSet<QString> listedCaptions;
                     for (const TRegisterCommandRow* row : rows) {
                         const QString path = QString::fromUtf8(row->path);
                         QString why = QStringLiteral("no command \"%1\" in the register").arg(path);
                         const QString name = m_rowNames.value(row);
                         QAction* a = name.isEmpty() ? reachRowCommand(w, path, &why) : apptest::ReachAction(w, name, &why);
                         if (!a) {
                             // a command that waits for a choice may be disabled until then
                             if (row->outcome == TCommandOutcome::Opens)
                                 faults << path + QStringLiteral(": ") + why;
                             continue;
                         }
                         listed.insert(a);
                         listedNames.insert(a->objectName());
                         listedCaptions.insert(apptest::PlainCaption(a->text()));
                         if (row->outcome != TCommandOutcome::Opens)
                             continue;
                         m_program->ClearMessages();
                         // each window as on its first showing (no size stored by an earlier row)
                         QFile::remove(TFormStorage::LayoutFilePath());
                         if (WithOpenedWindow([a] { a->trigger(); },
                                                     [&](QWidget* d) {
                                                         for (const QString& f : everyPageFaults(d))
                                                             faults << path + QStringLiteral(": ") + f;
                                                     }))
                             ++opened;
                         else
                             faults << path + QStringLiteral(": opened no window ") + m_program->Errors().join(u' ');
                     }
                     // the register's own commands a user reaches, each in the table
                     for (QAction* a : w->actions())
                         // (one command may be two actions, of one name or one caption: a menu's and a
                         // tool bar's)
                         if (!listed.contains(a) && !(listedNames.contains(a->objectName()) && !a->objectName().isEmpty()) &&
                             !listedCaptions.contains(apptest::PlainCaption(a->text())) && apptest::IsReachable(w, a))
                             faults << QStringLiteral("not in the table: \"%1\" (%2)").arg(a->text(), a->objectName());
                 }),
                 qPrintable(m_program->LastFailure()));
        // each fault on a line of its own (the failure's message is cut short)
        for (const QString& f : faults)
            qInfo().noquote() << "fault:" << f;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(opened > 0);
    }

private:
    // The register the main-menu command `command` opens, readied by `ready` (which adds the
    // register's own faults), then the editor of its current record, every page of it fitting.
    template <class TRegister>
    void registerEditorFits(const QString& command, const std::function<void(TRegister*, QStringList&)>& ready)
    {
        QStringList faults;
        bool edited = false;
        QVERIFY(m_program->RunMenuCommand(command, [&](QWidget* w) {
            auto* reg = qobject_cast<TRegister*>(w);
            QVERIFY(reg);
            ready(reg, faults);
            if (QTest::currentTestFailed())
                return;
            edited = WithModal([reg] { reg->EditRecord(); },
                               [&](QWidget* editor) { faults << everyPageFaults(editor); });
        }));
        QVERIFY2(edited, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY2(faults.isEmpty(), qPrintable((faults + m_program->Errors()).join(QLatin1Char('\n'))));
    }

    // the object name of each register command's action, as the Ukrainian captions reach it
    QHash<const TRegisterCommandRow*, QString> m_rowNames;
};

VC_TEST_RUNNER(TstWindowSizesE2E, test::RunOnLaptopScreen)

#include "tst_windowsizes_e2e.moc"
