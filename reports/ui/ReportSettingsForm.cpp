#include "reports/ui/ReportSettingsForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/data/SqlText.h"
#include "core/state/RegisterState.h"
#include "core/rules/Formatting.h"
#include "core/rules/Lookups.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "office/office/GridData.h"
#include "reports/output/FormPrint.h"
#include "reports/ui/TervolkExportForm.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/HelpWindows.h"
#include "staff/ui/StaffRowPicker.h"
#include "core/rules/Dates.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace vc::reports {

namespace {

const char* const kLevelBoxes[8] = {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan",
                                    "cbPodrazd", "cbMedPrac", "cbPos", "cbSpec"};
const char* const kLevelHints[8] = {
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по області"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по групам"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по територіям"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по закладам"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки по підрозділам"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки за типом мед.персоналу"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки за посадою"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "формувати підсумки за спеціальністю")};
const char* const kStyleButtons[7] = {"sbOblastFont", "sbGruppaFont", "sbTerritoriyFont", "sbNomUstanFont",
                                      "sbPodrazdFont", "sbMedPracFont", "sbSpecPosFont"};
const char* const kEmptyBoxes[5] = {"cbEmptyOblastList", "cbEmptyGrpList", "cbEmptyTerList", "cbEmptyUstanList",
                                    "cbEmptyDepartmentList"};
const char* const kEmptyHints[5] = {
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові області"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові групи"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові території"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові медичні заклади"),
    QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "відображати в звіті нульові підрозділи")};

const TFormPrintEntry kPrintTable[] = {
    {1, "jvMD1_2", "f20_t1100.xlt", 9, 4, true},
    {2, "jvMD20_1101_2", "f20_t1101.xlt", 9, 4, true},
    {3, "jvMD20_1103_2", "f20_t1103.xlt", 9, 4, true},
    {4, "jvMD20_1104_2", "f20_t1104.xlt", 9, 4, true},
    {39, "jvMD20_1104_2", "f20_t1104.xlt", 9, 4, true},
    {5, "jvMD20_1105_2", "f20_t1105.xlt", 9, 4, true},
    {6, "jvMD20_1106_2", "f20_t1106.xlt", 9, 4, true},
    {7, "jvMD9_2", "f17_t1000.xlt", 9, 4, true},
    {8, "jvMD17_1001_2", "f17_t1001.xlt", 9, 4, true},
    {9, "jvMD9_3", "f17_t1003.xlt", 9, 4, true},
    {10, "jvMD9_3", "f17_t1004.xlt", 9, 4, true},
    {20, "jvMD40_1_2", "f46_t1.xlt", 9, 4, true},
    {21, "jvMD40_2_2", "f46_t2.xlt", 9, 4, true},
    {22, "jvMD4_7_2", "f40_t7.xlt", 9, 4, true},
    {23, "jvMD4_7a_2", "f40_t7a.xlt", 9, 4, true},
    {24, "jvMD4_8_2", "f40_t8.xlt", 9, 4, true},
    {25, "jvMD4_8a_2", "f40_t8a.xlt", 9, 4, true},
    {30, "jvMD40_2013_1_2", "f46_2013_t1.xlt", 9, 4, true},
    {31, "jvMD40_2013_2_2", "f46_2013_t2.xlt", 9, 4, true},
    {32, "jvMD4_2013_7_2", "f40_2013_t7.xlt", 9, 4, true},
    {33, "jvMD4_2013_7a_2", "f40_2013_t7a.xlt", 9, 4, true},
    {34, "jvMD4_2013_8_2", "f40_2013_t8.xlt", 10, 4, true},
    {35, "jvMD4_2013_8a_2", "f40_2013_t8a.xlt", 10, 4, true},
    {36, "jvMD40_2013_LC_1_2", "f46_2013_LC_t1.xlt", 9, 4, true},
    {37, "jvMD40_2013_LC_2_2", "f46_2013_LC_t2.xlt", 9, 4, true},
    {38, "jvMD20_1101_2e", "f20_t1101e.xlt", 9, 4, true},
    {40, "jvMD1_2e", "f20_t1100e.xlt", 9, 4, true},
    {77, "jvMD9_2e", "f17_t1000e.xlt", 9, 4, true},
    {88, "jvMD17_1001_2e", "f17_t1001e.xlt", 9, 4, true},
    {101, "jvMD17_1000d_2", "f17_t1000d.xlt", 9, 4, true},
    {1001, "jvMD20_1001", "f20_t1001.xlt", 6, 5, false},
    {2201, "jvMD22_0001", "f22_r1.xlt", 10, 4, true},
    {2202, "jvMD22_1100", "f22_r2.xlt", 10, 4, true},
    {2203, "jvMD22_0003", "f22_r3.xlt", 10, 4, true},
    {2204, "jvMD22_0004", "f22_r4.xlt", 10, 4, true},
    {2421, "jvMD24_2100", "f24_t2100.xlt", 10, 4, true},
    {2521, "jvMD25_2100", "f25_t2100.xlt", 10, 4, true},
    {4410, "jvMD44_1001", "f44_t1001.xlt", 10, 4, true},
};

// the style codes offered, in their order
const struct {
    const char* name;
    const char* code;
} kStyles[] = {{QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "звичайний"), "З"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "жирний"), "Ж"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "курсив"), "К"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "підкреслений"), "П"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "жирний курсив"), "ЖК"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "жирний підкреслений"), "ЖП"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "курсив підкреслений"), "КП"},
               {QT_TRANSLATE_NOOP("vc::reports::TFormSel_Font", "жирний курсив підкреслений"), "ЖКП"}};

QFont styledFont(QFont f, const QString& code)
{
    const TFontStyles s = LettersToFontStyle(code);
    f.setBold(s.testFlag(TFontStyle::fsBold));
    f.setItalic(s.testFlag(TFontStyle::fsItalic));
    f.setUnderline(s.testFlag(TFontStyle::fsUnderline));
    return f;
}

double numberOf(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

QString cellText(const QVariant& v, TFieldKind kind, bool zeroEmpty)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (kind == TFieldKind::Float) {
        const double d = numberOf(v);
        return zeroEmpty && d == 0 ? QString() : QLocale().toString(d, 'f', 2);
    }
    if (kind == TFieldKind::Date)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString text = v.toString();
    return zeroEmpty && text.trimmed() == QLatin1String("0") ? QString() : text;
}

// The order of two cells of a field: an empty cell first, numbers by value, dates by day, texts
// letter by letter (capitals before small letters).
int compareCells(const QVariant& x, const QVariant& y, TFieldKind kind)
{
    const bool xNull = !x.isValid() || x.isNull(), yNull = !y.isValid() || y.isNull();
    if (xNull || yNull)
        return int(yNull) - int(xNull) == 0 ? 0 : (xNull ? -1 : 1);
    if (kind == TFieldKind::Integer || kind == TFieldKind::Float) {
        const double a = numberOf(x), b = numberOf(y);
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    if (kind == TFieldKind::Date) {
        const QDate a = x.toDate(), b = y.toDate();
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    const int c = x.toString().compare(y.toString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The grid column of a field (-1 when it is not shown) and the field of a grid column.
int shownColumnOf(const TReportTable& table, int field)
{
    if (field < 0 || field >= table.fields.size() || !table.fields[field].visible)
        return -1;
    int column = 0;
    for (int i = 0; i < field; ++i)
        if (table.fields[i].visible)
            ++column;
    return column;
}

int fieldOfColumn(const TReportTable& table, int column)
{
    for (int i = 0, shown = 0; i < table.fields.size(); ++i)
        if (table.fields[i].visible && shown++ == column)
            return i;
    return -1;
}

// What the window keeps from one report to the next while the program runs (the user's own).
struct TTuningState {
    bool loaded = false;
    TInstitutionKey level{-1, -1, -1, -1};
    QString levelNames[4];
    QList<int> tipUstan, tipZakladu;
    QStringList tipUstanNames, tipZakladuNames;
    std::set<TInstitutionKey> marked;
    bool ustanGrid = false;
    QList<TSubdivisionKey> subdivisions;
    QStringList posts, specialities;
    QList<int> postCodes, specialityCodes;
    int medPrac = -1, tipPrac = -1, tipPodrazd = -1;
    QString budHoz, rows, medLevel;
    bool levels[8] = {false, false, false, true, true, false, true, false};
    QString styles[7] = {QStringLiteral("Ж"), QStringLiteral("Ж"), QStringLiteral("Ж"), QStringLiteral("Ж"),
                         QStringLiteral("Ж"), QStringLiteral("Ж"), QStringLiteral("З")};
    bool empty[5] = {false, false, false, false, false};
    QDate date1, date2;
    int year = 0;
};

TTuningState& state()
{
    static TTuningState s;
    return s;
}

// A list of dictionary rows ticked by the user (the institution types).
std::optional<QList<int>> pickChecked(QWidget* parent, const QString& caption, const QString& sql, const QList<int>& current,
                                      QStringList* names)
{
    db::Database* database = mainConnection();
    if (!database)
        return std::nullopt;
    QDialog d(parent);
    d.setWindowTitle(caption);
    auto* l = new QVBoxLayout(&d);
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("PickList"));
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(sql);
        q.execute();
        while (q.next()) {
            auto* item = new QListWidgetItem(q.value(1).toString().trimmed(), list);
            item->setData(Qt::UserRole, q.value(0).toInt());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(current.contains(q.value(0).toInt()) ? Qt::Checked : Qt::Unchecked);
        }
    }, db::TransactionParams::readOnly());
    l->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(buttons);
    d.resize(520, 420);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    QList<int> ids;
    names->clear();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) {
            ids << list->item(i)->data(Qt::UserRole).toInt();
            *names << list->item(i)->text();
        }
    return ids;
}

QList<int> namedCodes(const QString& sql, const QStringList& names)
{
    QList<int> out;
    db::Database* database = mainConnection();
    if (!database || names.isEmpty())
        return out;
    QHash<QString, QList<int>> byName;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(sql);
        q.execute();
        while (q.next())
            byName[q.value(1).toString().trimmed()] << q.value(0).toInt();
    }, db::TransactionParams::readOnly());
    for (const QString& n : names)
        out << byName.value(n.trimmed());
    return out;
}

void fillCombo(QComboBox* box, const QString& sql, int current)
{
    box->clear();
    box->addItem(QString(), -1);
    db::Database* database = mainConnection();
    if (!database)
        return;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(sql);
        q.execute();
        while (q.next())
            box->addItem(q.value(1).toString().trimmed(), q.value(0).toInt());
    }, db::TransactionParams::readOnly());
    // a stale id shows no text and is cleared
    const int at = box->findData(current);
    box->setCurrentIndex(at < 0 ? 0 : at);
}

// dic_podrazd.nazva of a subdivision; empty for none
QString subdivisionNameOf(const TSubdivisionKey& s)
{
    db::Database* database = mainConnection();
    QString name;
    if (!database)
        return name;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(QStringLiteral("select nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                 "and nom_ustan = :u and dic_podrazd_id = :id"));
        q.setParams({{QStringLiteral("r"), s.Institution.Region},
                     {QStringLiteral("g"), s.Institution.Group},
                     {QStringLiteral("t"), s.Institution.Territory},
                     {QStringLiteral("u"), s.Institution.Institution},
                     {QStringLiteral("id"), s.Subdivision}});
        q.execute();
        if (q.next())
            name = q.value(0).toString();
    }, db::TransactionParams::readOnly());
    return name;
}

QToolButton* toolButton(const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

} // namespace

// ---- print table and help

const TFormPrintEntry* FindFormPrintEntry(int reportId)
{
    for (const TFormPrintEntry& e : kPrintTable)
        if (e.reportId == reportId)
            return &e;
    return nullptr;
}

QString ReportHelpText(const QString& resultName)
{
    const QString n = resultName;
    if (n == QLatin1String("jvMD20_1101_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 20. Таблиця 1101\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\". Умови формування звіту аналогічні пункту \"Форма 20. Звіт лікувально-проф. закладу. Табл.1100. Штати закладу на кінець звітного року\".\r\n    1-3 колонки - це кількість фізичних осіб, тип мед.персоналу: лікарі, освіта: немедична");
    if (n == QLatin1String("jvMD20_1101_2e"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 20. Таблиця 1101 (змінена. додані графи 4-6)\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\". Умови формування звіту аналогічні пункту \"Форма 20. Звіт лікувально-проф. закладу. Табл.1100. Штати закладу на кінець звітного року\".\r\n    1-6 колонки - це кількість фізичних осіб, тип мед.персоналу: лікарі, освіта: немедична");
    if (n == QLatin1String("jvMD40_2_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 46. Таблиця 2\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр штатного розпису\".\r\n    Вміст граф:\r\n    1) кількість штатних посад всього;\r\n    2) кількість зайнятих та тимчасово вільних посад;\r\n    3) кількість фізичних осіб за винятком працюючих тимчасово на час відсутності основного працівника (вразі, коли включено відповідну настройку);\r\n    4) кількість основних працівників (без тимчасових) з вищою немедичною освітою;\r\n    5) кількість основних працівників (без тимчасових) що працюють неповний робочий день.");
    if (n == QLatin1String("jvMD4_7_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 40. Таблиця 7\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\". Тип мед.персоналу - лікарі та провізори. \"Дата звіту\" задається з календаря або з клавіатури і використовується при розрахунку, тому це поле обов`язково має бути заповненим.\r\n    Вміст граф:\r\n    1) кількість фізичних осіб;\r\n    2) з осіб зазначених у графі 1 - кількість таких, що пройшли курси у звітному році;\r\n    3) з осіб зазначених у графі 1 - кількість таких, що пройшли курси за останні 5 років.");
    if (n == QLatin1String("jvMD4_7a_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 40. Таблиця 7a\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\". Тип мед.персоналу - середній медперсонал, фармацевти. \"Дата звіту\" задається з календаря або з клавіатури і використовується при розрахунку, тому це поле обов`язково має бути заповненим.\r\n    Вміст граф:\r\n    1) кількість фізичних осіб;\r\n    2) з осіб зазначених у графі 1 - кількість таких, що пройшли курси у звітному році;\r\n    3) з осіб зазначених у графі 1 - кількість таких, що пройшли курси за останні 5 років.");
    if (n == QLatin1String("jvMD4_8_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 40. Таблиця 8\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\". Тип мед.персоналу - лікарі та провізори. \"Дата звіту\" задається з календаря або з клавіатури і використовується при розрахунку, тому це поле обов`язково має бути заповненим.\r\n    Вміст граф:\r\n    1) кількість фізичних осіб;\r\n    2) з осіб зазначених у графі 1 - кількість таких, які мають будь-яку кваліфікаційну категорію;\r\n    3-5 колонки - розподіл за категоріями осіб зазначених у графі 2.");
    if (n == QLatin1String("jvMD4_8a_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 40. Таблиця 8a\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\". Тип мед.персоналу - середній медперсонал, фармацевти. \"Дата звіту\" задається з календаря або з клавіатури і використовується при розрахунку, тому це поле обов`язково має бути заповненим.\r\n    Вміст граф:\r\n    1) кількість фізичних осіб;\r\n    2) з осіб зазначених у графі 1 - кількість таких, мають будь-яку кваліфікаційну категорію;\r\n    3-5 колонки - розподіл за категоріями осіб зазначених у графі 2.");
    if (n == QLatin1String("jvMD1_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 20. Таблиця 1100\r\n\r\n    Звіт формується за даними з таблиць \"Реєстр штатного розпису\" та \"Реєстр кадрів\" на кінець звітного року за визначеннями рядків форми (код посади, спеціальність, тип мед.персоналу); враховуються посади з джерелом фінансування \"бюджет\".\r\n    Вміст граф:\r\n    1) кількість штатних посад;\r\n    2) кількість зайнятих посад;\r\n    3-4) те саме в поліклінічних підрозділах;\r\n    5) кількість фізичних осіб - основних працівників.\r\n    Окремі рядки переносяться за правилами форми (стоматологи, лікарі приймального відділення, інтерни).");
    if (n == QLatin1String("jvMD1_2e"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 20. Таблиця 1100 (змінена. додано графа №6)\r\n\r\n    Звіт формується так само, як \"Форма 20. Таблиця 1100\".\r\n    До таблиці додано графу №6.");
    if (n == QLatin1String("jvMD9_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 17. Таблиця 1000\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\": лікарі (тип мед.персоналу - лікарі) за атрибутами форми 17 на дату звіту (код посади, спеціальність, кваліфікаційна категорія, ознака науково-дослідного інституту), що визначаються з основної посади працівника, а коли посада не дає спеціальності - з атестації, курсів або диплома.\r\n    Графи містять кількість фізичних осіб за визначеннями рядків форми.");
    if (n == QLatin1String("jvMD9_2e"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 17. Таблиця 1000 (змінена. додана графа №6)\r\n\r\n    Звіт формується так само, як \"Форма 17. Таблиця 1000\".\r\n    До таблиці додано графу №6.");
    if (n == QLatin1String("jvMD17_1001_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 17. Таблиця 1001\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\": середній медичний персонал за атрибутами форми 17 на дату звіту (код посади, спеціальність, кваліфікаційна категорія), що визначаються з основної посади працівника, а коли посада не дає спеціальності - з атестації, курсів або диплома.\r\n    Графи містять кількість фізичних осіб за визначеннями рядків форми.");
    if (n == QLatin1String("jvMD17_1001_2e"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 17. Таблиця 1001 (змінена. додана графа №5)\r\n\r\n    Звіт формується так само, як \"Форма 17. Таблиця 1001\".\r\n    До таблиці додано графу №5.");
    if (n == QLatin1String("jvMD40_1_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Форма 46. Таблиця 1\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр штатного розпису\" за визначеннями рядків форми.\r\n    Вміст граф: кількість штатних посад та зайнятих посад, окремо за рахунок бюджету та госпрозрахунку, і кількість фізичних осіб на посадах.");
    if (n == QLatin1String("jvMD_Prin"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Журнал обліку прийняття на роботу.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\": працівники, прийняті на роботу в заданому періоді, вибраних категорій (основні та тимчасово відсутні, зовнішні сумісники, звільнені).\r\n    Графи: № з/п, дата прийняття, табельний номер, П.І.Б., підрозділ, посада за штатним розписом, наказ про прийняття, примітка.");
    if (n == QLatin1String("jvMD_Zviln"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Журнал обліку звільнення працівників.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\": працівники, звільнені в заданому періоді (всі, основні або зовнішні сумісники).\r\n    Графи: № з/п, дата звільнення, табельний номер, П.І.Б., підрозділ, посада за штатним розписом, наказ про звільнення, примітка.");
    if (n == QLatin1String("jvMD2_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Кількість вакантних посад та зайнятих за сумісництвом.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр штатного розпису\" по кожній посаді.\r\n    Вміст граф:\r\n    1) вакантні та тимчасово вільні ставки;\r\n    2) ставки, зайняті на час відсутності основного працівника;\r\n    3) ставки, зайняті внутрішніми сумісниками;\r\n    4) ставки, зайняті зовнішніми сумісниками.\r\n    Посади, у яких усі чотири графи нульові, не показуються.");
    if (n == QLatin1String("jvMD3_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Укомплектованість.\r\n\r\n    Звіт формується за даними з таблиць \"Реєстр штатного розпису\" та \"Реєстр кадрів\" по кожній посаді.\r\n    Вміст граф: штатні посади, зайняті посади, вакантні посади (з них повністю вакантні), фізичні особи з урахуванням та без урахування працюючих у відпустці по догляду за дитиною, тимчасові працівники, дефіцит кадрів та відсоток укомплектованості.");
    if (n == QLatin1String("jvMD4_2") || n == QLatin1String("jvMD4_3"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Кількість працюючих пенсіонерів.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\" по кожній посаді на дату звіту.\r\n    Вміст граф: кількість фізичних осіб, особи передпенсійного віку, пенсіонери за віком і їх розподіл за трьома віковими групами, а за відповідної настройки - інші пенсіонери (пільгові, за інвалідністю тощо). Особи без дати народження не враховуються у вікових групах і наводяться в повідомленні.");
    if (n == QLatin1String("jvMD5_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Розподіл по віку.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\" по кожній посаді на дату звіту: кількість осіб окремо чоловіків і жінок та їх розподіл за сімома віковими групами (повних років на дату звіту). Особи без дати народження не враховуються і наводяться в повідомленні.");
    if (n == QLatin1String("jvMD6_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Атестація.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\" по кожній посаді вибраної групи персоналу: основні працівники та кількість тих, хто має чинну на дату звіту атестацію за вищою, першою, другою категорією або на звання спеціаліста, з відсотками.");
    if (n == QLatin1String("jvMD7_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Не атестовані.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\" по кожній посаді вибраної групи персоналу: основні працівники та кількість тих, хто не має чинної на дату звіту атестації, з відсотком.");
    if (n == QLatin1String("jvMD8_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Підвищення кваліфікації.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\" по кожній посаді вибраної групи персоналу: кількість осіб, що закінчили курси в заданому періоді, за видами курсів (спеціалізація, передатестаційні цикли, тематичне удосконалення, стажування, курси на місцевій базі); за настройкою \"По кількості лікарів\" кожна особа враховується один раз за останніми курсами.");
    if (n == QLatin1String("jvMD10_2"))
        return QCoreApplication::translate(
            "vc::reports::ReportHelp",
            "    Кількість працівників на неповних ставках.\r\n\r\n    Звіт формується за даними з таблиці \"Реєстр кадрів\" по кожному закладу.\r\n    Вміст граф:\r\n    3-5) кількість осіб, сума ставок яких за основним місцем роботи (за вибраним джерелом фінансування) дорівнює 0,25, 0,5 або 0,75, а всіх ставок за основним місцем роботи менша 1;\r\n    6) разом;\r\n    7) кількість фізичних осіб за формою 20;\r\n    8) відсоток осіб на неповних ставках.");
    return {};
}

// ---- style picker

TFormSel_Font::TFormSel_Font(QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("FormSel_Font"));
    setWindowTitle(tr("Шрифт"));
    auto* l = new QVBoxLayout(this);
    m_grid = new QTableWidget(int(std::size(kStyles)), 1);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setHorizontalHeaderLabels({tr("Шрифт")});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < int(std::size(kStyles)); ++i) {
        auto* item = new QTableWidgetItem(tr(kStyles[i].name));
        item->setData(Qt::UserRole, QString::fromUtf8(kStyles[i].code));
        item->setFont(styledFont(item->font(), QString::fromUtf8(kStyles[i].code)));
        m_grid->setItem(i, 0, item);
    }
    m_grid->setCurrentCell(0, 0);
    l->addWidget(m_grid);
    auto* select = new QPushButton(tr("    Вибрати"));
    select->setObjectName(QStringLiteral("bbSelect"));
    select->setToolTip(QStringLiteral("Enter"));
    l->addWidget(select);
    connect(select, &QPushButton::clicked, this, &TFormSel_Font::choose);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { this->choose(); });
    resize(320, 330);
}

void TFormSel_Font::choose()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    m_selected = m_grid->item(row, 0)->data(Qt::UserRole).toString();
    accept();
}

void TFormSel_Font::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        choose();
        return;
    }
    TFParent::keyPressEvent(e);
}

QString TFormSel_Font::Pick(QWidget* parent)
{
    TFormSel_Font window(parent);
    window.exec();
    return window.Selected();
}

// ---- the settings window

TZvitTuning::TZvitTuning(const TReportProcedure& procedure, QWidget* parent) : TFParent(parent), m_proc(procedure)
{
    setObjectName(QStringLiteral("ZvitTuning"));
    setWindowTitle(procedure.caption.isEmpty() ? tr("Настройка звіту") : procedure.caption);
    auto* top = new QVBoxLayout(this);
    if (!procedure.notice.isEmpty()) {
        auto* notice = new QLabel(procedure.notice);
        notice->setObjectName(QStringLiteral("lMissingRows"));
        notice->setWordWrap(true);
        notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notice->setFrameShape(QFrame::StyledPanel);
        notice->setStyleSheet(QStringLiteral("QLabel { color: #8a1c00; padding: 4px; }"));
        top->addWidget(notice);
    }
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->addTab(conditionsPage(), tr("Умови звіту"));
    m_pages->addTab(resultPage(), tr("Звіт"));
    m_pages->addTab(protocolPage(), tr("Протокол"));
    top->addWidget(m_pages, 1);
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(tr("Допомога"));
    help->setObjectName(QStringLiteral("bbHelp"));
    auto* ok = new QPushButton(tr("Сформувати"));
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelp(); });
    connect(ok, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Form(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        const bool offered = index == 1 && !m_proc.hidedecode &&
                             (windowTitle().startsWith(QStringLiteral("Форма ")) || m_proc.isEmployeesAtPartialRates ||
                              m_proc.viewDetail);
        m_explainBox->setVisible(offered);
        // once the explanation was used it stays as the user left it
        if (m_inUse)
            return;
        if (!offered) {
            const QSignalBlocker quiet(m_explainBox);
            m_explainBox->setChecked(false);
        }
        explainBoxChanged();
    });
    // Enter moves on through the conditions; no button runs by it unless it has the focus
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    loadState();
    applyProcedure();
    if (m_proc.prepare)
        m_proc.prepare(*this);
    m_pages->setTabVisible(1, false);
    updateProtocolTab();
    m_pages->setCurrentIndex(0);
    setMinimumSize(1000, 478);
    resize(1200, 700);
}

TZvitTuning::~TZvitTuning() { saveState(); }

void TZvitTuning::ShowReport(const TReportProcedure& procedure, QWidget* parent)
{
    {
        TZvitTuning window(procedure, parent);
        window.exec();
    }
    // the rows chosen are a form's own: the next report starts with none
    state().rows.clear();
}

QWidget* TZvitTuning::conditionsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    const QString pickHint = tr("Вибрати (Ctrl+F1)");
    auto addLine = [&](const char* levelBox, const QString& caption, QWidget* field, QList<QWidget*> buttons) {
        QWidget* first;
        if (levelBox) {
            const int i = int(std::find_if(std::begin(kLevelBoxes), std::end(kLevelBoxes),
                                           [&](const char* n) { return qstrcmp(n, levelBox) == 0; }) -
                              std::begin(kLevelBoxes));
            m_levels[i] = new QCheckBox(caption);
            m_levels[i]->setObjectName(QString::fromLatin1(levelBox));
            m_levels[i]->setToolTip(tr(kLevelHints[i]));
            first = m_levels[i];
        } else {
            first = new QLabel(caption);
        }
        grid->addWidget(first, row, 0);
        grid->addWidget(field, row, 1);
        int col = 2;
        for (QWidget* b : buttons)
            grid->addWidget(b, row, col++);
        ++row;
    };
    // institution level
    const char* levelEditNames[4] = {"DBEdit4", "DBEdit5", "DBEdit6", "DBEdit7"};
    const QString levelCaptions[4] = {tr("Область"), tr("Група"), tr("Територія"), tr("Медичний заклад")};
    const char* levelBoxes[4] = {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan"};
    for (int i = 0; i < 4; ++i) {
        m_levelEdits[i] = new QLineEdit;
        m_levelEdits[i]->setObjectName(QString::fromLatin1(levelEditNames[i]));
        m_levelEdits[i]->setReadOnly(true);
        m_levelEdits[i]->installEventFilter(this);
        QList<QWidget*> buttons;
        if (i == 0) {
            auto* pick = toolButton("sbUstan", QStringLiteral("+"), pickHint);
            auto* reset = toolButton("sbUstanCancel", tr("Скинути"), tr("Скинути"));
            connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { chooseInstitutionLevel(); }); });
            connect(reset, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { clearInstitutionLevel(); }); });
            buttons << pick << reset;
        } else {
            buttons << new QWidget << new QWidget;
        }
        m_styles[i] = toolButton(kStyleButtons[i], QStringLiteral("Ж"), tr("стиль"));
        m_empty[i] = new QCheckBox;
        m_empty[i]->setObjectName(QString::fromLatin1(kEmptyBoxes[i]));
        m_empty[i]->setToolTip(tr(kEmptyHints[i]));
        buttons << m_styles[i] << m_empty[i];
        addLine(levelBoxes[i], levelCaptions[i], m_levelEdits[i], buttons);
    }
    // the institution list with its marks
    {
        auto* line = new QHBoxLayout;
        auto* listButton = new QPushButton(tr("Список закладів"));
        listButton->setObjectName(QStringLiteral("Button2"));
        m_ustanGridBox = new QCheckBox(tr("Показати заклади для вибору зі списку"));
        m_ustanGridBox->setObjectName(QStringLiteral("isUstanGrid"));
        m_markAll = new QCheckBox(tr("Відмітити всі"));
        m_markAll->setObjectName(QStringLiteral("CheckBox4"));
        auto* podrButton = new QPushButton(tr("Список підрозділів"));
        podrButton->setObjectName(QStringLiteral("Button1"));
        m_podrGridBox = new QCheckBox(tr("Показати підрозділи для вибору зі списку"));
        m_podrGridBox->setObjectName(QStringLiteral("isSubdivisionGrid"));
        line->addWidget(listButton);
        line->addWidget(m_ustanGridBox);
        line->addWidget(m_markAll);
        line->addWidget(podrButton);
        line->addWidget(m_podrGridBox);
        line->addStretch(1);
        grid->addLayout(line, row++, 0, 1, 7);
        m_ustanGrid = new QTableWidget;
        m_ustanGrid->setObjectName(QStringLiteral("RxDBGrid1"));
        m_ustanGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_ustanGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_ustanGrid->setColumnCount(8);
        m_ustanGrid->setHorizontalHeaderLabels({QStringLiteral(" "), tr("Область"), tr("Група"), tr("Територія"),
                                                tr("№ закладу"), tr("Повна назва"), tr("Тип закладу (скорочений)"),
                                                tr("Тип закладу (повний)")});
        m_ustanGrid->verticalHeader()->hide();
        m_podrGrid = new QTableWidget;
        m_podrGrid->setObjectName(QStringLiteral("SubdivisionsGrid"));
        m_podrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_podrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_podrGrid->setColumnCount(3);
        m_podrGrid->setHorizontalHeaderLabels({QStringLiteral(" "), tr("№ підрозділу"), tr("Назва підрозділу")});
        m_podrGrid->verticalHeader()->hide();
        m_podrGrid->horizontalHeader()->setStretchLastSection(true);
        grid->addWidget(m_ustanGrid, row, 0, 1, 7);
        grid->addWidget(m_podrGrid, row++, 0, 1, 7);
        m_ustanGrid->hide();
        m_podrGrid->hide();
        m_markAll->hide();
        connect(listButton, &QPushButton::clicked, this, [this] {
            if (m_podrGridBox->isChecked())
                m_podrGridBox->setChecked(false);
            else
                m_ustanGridBox->setChecked(!m_ustanGridBox->isChecked());
        });
        connect(podrButton, &QPushButton::clicked, this, [this] { m_podrGridBox->setChecked(!m_podrGridBox->isChecked()); });
        connect(m_ustanGridBox, &QCheckBox::toggled, this, [this](bool on) {
            RunGuarded(this, [this, on] {
                m_ustanGrid->setVisible(on && !m_podrGridBox->isChecked());
                m_markAll->setVisible(on && !m_podrGridBox->isChecked());
                applyFilter();
            });
        });
        connect(m_podrGridBox, &QCheckBox::toggled, this, [this](bool on) {
            RunGuarded(this, [this, on] {
                m_podrGrid->setVisible(on);
                m_ustanGrid->setVisible(!on && m_ustanGridBox->isChecked());
                m_markAll->setVisible(!on && m_ustanGridBox->isChecked());
                if (on)
                    fillSubdivisionList();
            });
        });
        connect(m_markAll, &QCheckBox::clicked, this, [this](bool on) { MarkAll(on); });
        connect(m_ustanGrid, &QTableWidget::cellDoubleClicked, this, [this](int r) { ToggleInstitution(r); });
        connect(m_podrGrid, &QTableWidget::cellDoubleClicked, this, [this](int r) { ToggleSubdivision(r); });
    }
    // subdivisions
    m_podrEdit = new QLineEdit;
    m_podrEdit->setObjectName(QStringLiteral("DBEdit2"));
    m_podrEdit->setPlaceholderText(tr("початок назви підрозділів"));
    m_podrEdit->installEventFilter(this);
    // the beginning of the subdivisions' names typed in place of a pick
    connect(m_podrEdit, &QLineEdit::textEdited, this, [this] {
        if (!m_subdivisions.isEmpty()) {
            m_subdivisions.clear();
            if (m_podrGridBox->isChecked())
                fillSubdivisionList();
        }
    });
    {
        auto* pick = toolButton("sbPodrazd", QStringLiteral("+"), pickHint);
        auto* reset = toolButton("sbPodrazdCancel", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickSubdivision(); }); });
        connect(reset, &QToolButton::clicked, this, [this] { clearSubdivisions(); });
        m_styles[4] = toolButton(kStyleButtons[4], QStringLiteral("Ж"), tr("стиль"));
        m_empty[4] = new QCheckBox;
        m_empty[4]->setObjectName(QString::fromLatin1(kEmptyBoxes[4]));
        m_empty[4]->setToolTip(tr(kEmptyHints[4]));
        addLine("cbPodrazd", tr("Підрозділ"), m_podrEdit, {pick, reset, m_styles[4], m_empty[4]});
    }
    // staff type, work type, subdivision type
    m_medPrac = new QComboBox;
    m_medPrac->setObjectName(QStringLiteral("RxDBLookupCombo9"));
    {
        auto* pick = toolButton("sbMedPrac", QStringLiteral("+"), pickHint);
        auto* reset = toolButton("sbMedPracCancel", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this] {
            RunGuarded(this, [this] {
                const TPickResult r = dictionaries::PickMedStaffType(this, m_medPrac->currentText());
                if (r.chosen && r.id != -1)
                    m_medPrac->setCurrentIndex(std::max(0, m_medPrac->findData(r.id)));
            });
        });
        connect(reset, &QToolButton::clicked, this, [this] { m_medPrac->setCurrentIndex(0); });
        m_styles[5] = toolButton(kStyleButtons[5], QStringLiteral("Ж"), tr("стиль"));
        addLine("cbMedPrac", tr("Тип мед. персоналу"), m_medPrac, {pick, reset, m_styles[5]});
    }
    m_tipPrac = new QComboBox;
    m_tipPrac->setObjectName(QStringLiteral("dblcmbTipPrac"));
    {
        auto* pick = toolButton("sbTipPrac", QStringLiteral("+"), pickHint);
        auto* reset = toolButton("sbTipPracCancel", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this] {
            RunGuarded(this, [this] {
                const TPickResult r = dictionaries::PickStaffType(this, m_tipPrac->currentText());
                if (r.chosen && r.id != -1)
                    m_tipPrac->setCurrentIndex(std::max(0, m_tipPrac->findData(r.id)));
            });
        });
        connect(reset, &QToolButton::clicked, this, [this] { m_tipPrac->setCurrentIndex(0); });
        addLine(nullptr, tr("Тип персоналу"), m_tipPrac, {pick, reset});
    }
    m_tipPodrazd = new QComboBox;
    m_tipPodrazd->setObjectName(QStringLiteral("lcbSubdivisionType"));
    {
        auto* reset = toolButton("SpeedButton2", tr("Скинути"), tr("Скинути"));
        connect(reset, &QToolButton::clicked, this, [this] { m_tipPodrazd->setCurrentIndex(0); });
        addLine(nullptr, tr("Тип підрозділу"), m_tipPodrazd, {new QWidget, reset});
    }
    m_budHoz = new QComboBox;
    m_budHoz->setObjectName(QStringLiteral("RxDBCB_Shtat"));
    m_budHoz->addItems({QString(), QStringLiteral("бюджет"), QStringLiteral("госпрозрахунок")});
    addLine(nullptr, tr("Бюджет/госпрозрах.") + QStringLiteral("        ") + tr("(умова з посади)"), m_budHoz, {});
    // posts and specialities
    m_postEdit = new QLineEdit;
    m_postEdit->setObjectName(QStringLiteral("dbePost"));
    m_postEdit->setReadOnly(true);
    m_postEdit->installEventFilter(this);
    {
        auto* pick = toolButton("sbPos", QStringLiteral("+"), pickHint);
        auto* reset = toolButton("sbPosCancel", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickNames(true); }); });
        connect(reset, &QToolButton::clicked, this, [this] {
            m_posts.clear();
            m_postCodes.clear();
            m_postEdit->clear();
        });
        m_styles[6] = toolButton(kStyleButtons[6], QStringLiteral("З"), tr("стиль"));
        addLine("cbPos", tr("Посада"), m_postEdit, {pick, reset, m_styles[6]});
    }
    m_specEdit = new QLineEdit;
    m_specEdit->setObjectName(QStringLiteral("dbeSpec"));
    m_specEdit->setReadOnly(true);
    m_specEdit->installEventFilter(this);
    {
        auto* pick = toolButton("sbSpec", QStringLiteral("+"), pickHint);
        auto* reset = toolButton("sbSpecCancel", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickNames(false); }); });
        connect(reset, &QToolButton::clicked, this, [this] {
            m_specialities.clear();
            m_specialityCodes.clear();
            m_specEdit->clear();
        });
        addLine("cbSpec", tr("Спеціальність"), m_specEdit, {pick, reset});
    }
    // institution types
    m_tipUstanEdit = new QLineEdit;
    m_tipUstanEdit->setObjectName(QStringLiteral("dbeTip_Ustan"));
    m_tipUstanEdit->setReadOnly(true);
    m_tipZakladuEdit = new QLineEdit;
    m_tipZakladuEdit->setObjectName(QStringLiteral("dbeTip_Zakladu"));
    m_tipZakladuEdit->setReadOnly(true);
    for (bool full : {false, true}) {
        auto* pick = toolButton(full ? "SpeedButton9" : "SpeedButton5", QStringLiteral("+"), pickHint);
        auto* reset = toolButton(full ? "SpeedButton_9" : "SpeedButton_5", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this, full] { RunGuarded(this, [this, full] { pickInstitutionTypes(full); }); });
        connect(reset, &QToolButton::clicked, this, [this, full] {
            RunGuarded(this, [this, full] {
                (full ? m_tipZakladu : m_tipUstan).clear();
                (full ? m_tipZakladuNames : m_tipUstanNames).clear();
                (full ? m_tipZakladuEdit : m_tipUstanEdit)->clear();
                applyFilter();
            });
        });
        addLine(nullptr, full ? tr("Тип закладу (повн.)") : tr("Тип закладу (скор.)"), full ? m_tipZakladuEdit : m_tipUstanEdit,
                {pick, reset});
    }
    // care level
    m_medLevel = new QComboBox;
    m_medLevel->setObjectName(QStringLiteral("bMedLevel"));
    m_medLevel->addItems({QString(), QStringLiteral("Долікарський"), QStringLiteral("Первинний"), QStringLiteral("Вторинний"),
                          QStringLiteral("Третинний")});
    {
        auto* reset = toolButton("sbMedLevelClear", tr("Скинути"), tr("Скинути"));
        connect(reset, &QToolButton::clicked, this, [this] { m_medLevel->setCurrentIndex(0); });
        connect(m_medLevel, &QComboBox::currentIndexChanged, this, [this] { RunGuarded(this, [this] { applyFilter(); }); });
        addLine(nullptr, tr("Рівень надання медичної допомоги"), m_medLevel, {new QWidget, reset});
    }
    // report rows
    m_rows = new QLineEdit;
    m_rows->setObjectName(QStringLiteral("DBEdit3"));
    m_rows->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, ]*")), m_rows));
    m_rows->installEventFilter(this);
    {
        auto* pick = toolButton("SpeedButton7", QStringLiteral("+"), pickHint);
        auto* reset = toolButton("SpeedButton_7", tr("Скинути"), tr("Скинути"));
        connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickRows(); }); });
        connect(reset, &QToolButton::clicked, this, [this] { m_rows->clear(); });
        connect(m_rows, &QLineEdit::textChanged, this, [this] { rowNumbersChanged(); });
        connect(m_rows, &QLineEdit::editingFinished, this, [this] {
            m_rows->setText(m_rows->text().trimmed().remove(QLatin1Char(' ')));
        });
        addLine(nullptr, tr("Номер рядка"), m_rows, {pick, reset});
    }
    // dates
    m_dateLabel = new QLabel(tr("Дата                           з"));
    m_dateLabel->setObjectName(QStringLiteral("Label5"));
    m_date1 = new TDateEdit;
    m_date1->setObjectName(QStringLiteral("DateEdit1"));
    m_date2 = new TDateEdit;
    m_date2->setObjectName(QStringLiteral("DateEdit2"));
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(m_date1);
    auto* to = new QLabel(tr("по"));
    to->setObjectName(QStringLiteral("Label6"));
    dateLine->addWidget(to);
    dateLine->addWidget(m_date2);
    m_year = new QSpinBox;
    m_year->setObjectName(QStringLiteral("eYear"));
    m_year->setRange(2004, 2050);
    dateLine->addWidget(m_year);
    dateLine->addStretch(1);
    grid->addWidget(m_dateLabel, row, 0);
    grid->addLayout(dateLine, row++, 1, 1, 6);
    auto* reportDate = new QLabel(tr("Дані станом на  31 грудня"));
    reportDate->setObjectName(QStringLiteral("lReportDateText"));
    dateLine->insertWidget(dateLine->count() - 1, reportDate);
    // the options a report offers
    {
        auto* options = new QGridLayout;
        const struct {
            const char* name;
            const char* caption;
            bool ticked;
        } boxes[] = {
            {"CheckBox17", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "основні та тимч.відсутні працівники"), true},
            {"CheckBox18", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "зовнішні сумісники"), true},
            {"CheckBox19", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "звільнені працівники"), true},
            {"CheckBox21", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "інших пенсіонерів (пільг., за інвалід. та інш.)"), false},
            {"CheckBox2", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Показувати тільки вільні ставки"), false},
            {"CheckBox5", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Показувати лише ненульові рядки"), false},
            {"CheckBox16", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Зробити розрахунок даних для звіту"), true},
            {"cbConsiderInterns", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Враховувати інтернів"), true},
            {"cbByPeople", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "По кількості лікарів"), false},
            {"cbInternDistribution", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Звіт з урахуванням розподілу інтернів"), false},
            {"cbInternReport", QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Відображення у звіті  відмічених підрозділів"), false},
            {"cbIgnoreWithoutWorking",
             QT_TRANSLATE_NOOP("vc::reports::TZvitTuning", "Враховувати вид працевлашт. без відпрацюван. роб. часу в зайнятих посадах"),
             false},
        };
        auto* categories = new QLabel(tr("Враховувати"));
        categories->setObjectName(QStringLiteral("Label15"));
        auto* pensioners = new QLabel(tr("Враховувати"));
        pensioners->setObjectName(QStringLiteral("Label14"));
        options->addWidget(categories, 0, 0);
        options->addWidget(pensioners, 1, 0);
        int at = 0;
        for (const auto& b : boxes) {
            auto* box = new QCheckBox(tr(b.caption));
            box->setObjectName(QString::fromLatin1(b.name));
            box->setChecked(b.ticked);
            const QString name = box->objectName();
            if (name.startsWith(QStringLiteral("CheckBox1")) && name != QLatin1String("CheckBox16"))
                options->addWidget(box, 0, 1 + at++);
            else if (name == QLatin1String("CheckBox21"))
                options->addWidget(box, 1, 1);
            else {
                const int i = int(&b - boxes) - 4;
                options->addWidget(box, 2 + i / 3, i % 3, 1, 1);
            }
        }
        grid->addLayout(options, row++, 0, 1, 7);
        auto* all = page->findChild<QCheckBox*>(QStringLiteral("CheckBox17"));
        connect(all, &QCheckBox::toggled, this, [this] {
            // the first category ties the other two
            if (!m_proc.categoriesTied)
                return;
            for (const char* n : {"CheckBox18", "CheckBox19"}) {
                auto* b = findChild<QCheckBox*>(QString::fromLatin1(n));
                b->setChecked(true);
                b->setEnabled(!Option(QStringLiteral("CheckBox17")));
            }
        });
        auto* distribution = page->findChild<QCheckBox*>(QStringLiteral("cbInternDistribution"));
        auto* internReport = page->findChild<QCheckBox*>(QStringLiteral("cbInternReport"));
        connect(distribution, &QCheckBox::toggled, this, [internReport](bool on) {
            internReport->setEnabled(on);
            if (!on)
                internReport->setChecked(false);
        });
        connect(internReport, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                m_levels[tlSubdivision]->setChecked(true);
        });
    }
    // the captions of the summary boxes
    auto* summary = new QLabel(tr("підсумки:") + QStringLiteral("  ") + tr("непусті") + QStringLiteral(" / ") + tr("всі") +
                               QStringLiteral(" / ") + tr("стиль"));
    summary->setObjectName(QStringLiteral("lSummary"));
    grid->addWidget(summary, row++, 0, 1, 7);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);

    for (int i = 0; i < 8; ++i)
        connect(m_levels[i], &QCheckBox::toggled, this, [this, i] { levelToggled(TTuningLevel(i)); });
    for (int i = 0; i < 5; ++i)
        connect(m_empty[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (on)
                m_levels[i]->setChecked(true);
        });
    for (int i = 0; i < 7; ++i)
        connect(m_styles[i], &QToolButton::clicked, this, [this, i] { pickStyle(TTuningLevel(i)); });
    return page;
}

QWidget* TZvitTuning::resultPage()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    m_prnTable = new QPushButton(tr("Друк таблиці"));
    m_prnTable->setObjectName(QStringLiteral("bbPrnTable"));
    m_prnTable->setToolTip(tr("Друк (F11)"));
    m_tervolk = new QPushButton(tr("Експорт у \"Терволк\""));
    m_tervolk->setObjectName(QStringLiteral("Button16"));
    auto* print = new QPushButton(tr("Друк звіту"));
    print->setObjectName(QStringLiteral("BitBtn15"));
    m_explainBox = new QCheckBox(tr("Роз'яснення звіту"));
    m_explainBox->setObjectName(QStringLiteral("CheckBox1"));
    m_explainBox->setToolTip(QStringLiteral("Ctrl+D"));
    bar->addWidget(m_prnTable);
    bar->addWidget(m_tervolk);
    bar->addWidget(print);
    bar->addWidget(m_explainBox);
    bar->addStretch(1);
    l->addLayout(bar);
    auto* split = new QSplitter(Qt::Vertical);
    m_resultGrid = new QTableWidget;
    m_resultGrid->setObjectName(QStringLiteral("RxDBGrid2"));
    m_resultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultGrid->setSortingEnabled(false);
    split->addWidget(m_resultGrid);
    m_explainPanel = new QWidget;
    m_explainPanel->setObjectName(QStringLiteral("Panel3"));
    auto* pl = new QVBoxLayout(m_explainPanel);
    pl->setContentsMargins(0, 0, 0, 0);
    m_explainNote = new QLabel;
    m_explainNote->setWordWrap(true);
    pl->addWidget(m_explainNote);
    auto* grids = new QSplitter(Qt::Horizontal);
    m_postsGrid = new QTableWidget;
    m_postsGrid->setObjectName(QStringLiteral("RxDBGrid3"));
    m_personsGrid = new QTableWidget;
    m_personsGrid->setObjectName(QStringLiteral("RxDBGrid4"));
    for (QTableWidget* g : {m_postsGrid, m_personsGrid}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        grids->addWidget(g);
    }
    pl->addWidget(grids, 1);
    split->addWidget(m_explainPanel);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    l->addWidget(split, 1);
    m_explainPanel->hide();
    m_prnTable->setVisible(m_proc.printTableShown);
    connect(m_prnTable, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintTable(); }); });
    connect(m_tervolk, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ExportTervolk(); }); });
    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintReport(); }); });
    connect(m_explainBox, &QCheckBox::toggled, this, [this] { explainBoxChanged(); });
    connect(m_resultGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        titleClicked(m_result, m_resultGrid, m_resultSort, column, TCells::Result);
    });
    connect(m_postsGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        titleClicked(m_explained.posts, m_postsGrid, m_postsSort, column, TCells::Explanation);
    });
    connect(m_personsGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        titleClicked(m_explained.persons, m_personsGrid, m_personsSort, column, TCells::Explanation);
    });
    // a click on a cell makes the grid's double click open its line again
    connect(m_postsGrid, &QTableWidget::cellPressed, this, [this] { m_postsArmed = true; });
    connect(m_personsGrid, &QTableWidget::cellPressed, this, [this] { m_personsArmed = true; });
    // a person of the explanation: the worker's card, then the explanation computed again
    connect(m_personsGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) { openExplainedPerson(row); });
    // a staff post of the explanation: the staff schedule standing on it
    connect(m_postsGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) { openExplainedPost(row); });
    // Enter in either grid acts as a double click
    m_postsGrid->installEventFilter(this);
    m_personsGrid->installEventFilter(this);
    connect(m_resultGrid, &QTableWidget::currentCellChanged, this, [this] {
        if (m_explainBox->isChecked())
            RunGuarded(this, [this] { Explain(); });
    });
    return page;
}

QWidget* TZvitTuning::protocolPage()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* print = new QPushButton(tr("Друк таблиці"));
    print->setObjectName(QStringLiteral("SpeedButton8"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(print);
    bar->addStretch(1);
    l->addLayout(bar);
    m_protocolGrid = new QTableWidget;
    m_protocolGrid->setObjectName(QStringLiteral("RxDBGrid5"));
    m_protocolGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_protocolGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(m_protocolGrid, 1);
    connect(m_protocolGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        titleClicked(m_protocol, m_protocolGrid, m_protocolSort, column, TCells::Plain);
    });
    connect(m_protocolGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        m_inUse = true;
        RunGuarded(this, [this, row] { openWorker(m_protocol, row); });
    });
    connect(print, &QPushButton::clicked, this, [this] {
        m_inUse = true;
        RunGuarded(this, [this] {
            if (m_protocol.rows.isEmpty() || !ExportTableToOffice(m_protocolGrid, 998))
                if (m_protocol.rows.isEmpty())
                    ShowInfo(tr("Відсутні дані для друку"));
        });
    });
    return page;
}

void TZvitTuning::applyProcedure()
{
    auto shown = [this](const QString& name) { return m_proc.shown.contains(name); };
    // a control the report does not name stays hidden, with its label and buttons
    QGridLayout* grid = qobject_cast<QGridLayout*>(m_pages->widget(0)->layout());
    for (int r = 0; r < grid->rowCount(); ++r) {
        QWidget* field = grid->itemAtPosition(r, 1) ? grid->itemAtPosition(r, 1)->widget() : nullptr;
        if (!field || field == m_ustanGrid || field == m_podrGrid)
            continue;
        QWidget* head = grid->itemAtPosition(r, 0) ? grid->itemAtPosition(r, 0)->widget() : nullptr;
        const bool visible = shown(field->objectName()) || (head && shown(head->objectName()));
        if (visible)
            m_offered.insert(field);
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QLayoutItem* item = grid->itemAtPosition(r, c); item && item->widget())
                item->widget()->setVisible(visible);
    }
    // the institution level is always offered; its level boxes as the report asks
    // (a level the report does not group by keeps its box as the caption, off and unticked)
    for (int i = 0; i < 4; ++i) {
        m_levelEdits[i]->setVisible(true);
        m_levels[i]->setVisible(true);
        if (!shown(QString::fromLatin1(kLevelBoxes[i]))) {
            m_levels[i]->setChecked(false);
            m_levels[i]->setEnabled(false);
            m_styles[i]->hide();
            m_empty[i]->hide();
        }
    }
    for (const char* n : {"sbUstan", "sbUstanCancel"})
        findChild<QWidget*>(QString::fromLatin1(n))->setVisible(true);
    const bool dates = shown(QStringLiteral("DateEdit1"));
    m_dateLabel->setVisible(dates || shown(QStringLiteral("eYear")));
    m_date1->setVisible(dates);
    m_date2->setVisible(shown(QStringLiteral("DateEdit2")));
    findChild<QLabel*>(QStringLiteral("Label6"))->setVisible(m_date2->isVisible());
    m_year->setVisible(shown(QStringLiteral("eYear")));
    if (m_year->isVisible() && !dates)
        m_dateLabel->setText(tr("Звітний рік"));
    findChild<QLabel*>(QStringLiteral("lSummary"))->setVisible(shown(QStringLiteral("pSummary")));
    if (!shown(QStringLiteral("pSummary")))
        for (QCheckBox* b : m_empty) {
            b->setChecked(false);
            b->hide();
        }
    for (const char* n : {"CheckBox17", "CheckBox18", "CheckBox19", "CheckBox21", "CheckBox2", "CheckBox5", "CheckBox16",
                          "cbConsiderInterns", "cbByPeople", "cbInternDistribution", "cbIgnoreWithoutWorking"})
        findChild<QCheckBox*>(QString::fromLatin1(n))->setVisible(shown(QString::fromLatin1(n)));
    // the intern report goes with the distribution
    auto* internReport = findChild<QCheckBox*>(QStringLiteral("cbInternReport"));
    internReport->setVisible(Option(QStringLiteral("cbInternDistribution")) || shown(QStringLiteral("cbInternDistribution")));
    internReport->setEnabled(Option(QStringLiteral("cbInternDistribution")));
    findChild<QLabel*>(QStringLiteral("Label15"))->setVisible(shown(QStringLiteral("CheckBox17")));
    findChild<QLabel*>(QStringLiteral("Label14"))->setVisible(shown(QStringLiteral("CheckBox21")));
    findChild<QLabel*>(QStringLiteral("lReportDateText"))->setVisible(m_year->isVisible());
    {
        auto* all = findChild<QCheckBox*>(QStringLiteral("CheckBox17"));
        for (const char* n : {"CheckBox18", "CheckBox19"})
            findChild<QCheckBox*>(QString::fromLatin1(n))->setEnabled(!m_proc.categoriesTied || !all->isChecked());
    }
    m_tervolk->setVisible(!m_proc.zvitTemplate.isEmpty());
    rowNumbersChanged();
}

void TZvitTuning::loadState()
{
    TTuningState& s = state();
    m_level = s.level;
    for (int i = 0; i < 4; ++i)
        m_levelNames[i] = s.levelNames[i];
    if (!s.loaded) {
        // the first report of the program: the current institution, if any
        const TInstitutionKey current = RegisterState::instance().CurrentInstitution;
        if (!current.IsEmpty()) {
            m_level = current;
            m_levelNames[0] = GetRegionName(current.Region);
            m_levelNames[1] = GetGroupName(current.Region, current.Group);
            m_levelNames[2] = GetTerritoryName(current.Region, current.Group, current.Territory);
            m_levelNames[3] = GetInstitutionFullName(current).trimmed();
        }
        s.year = QDate::currentDate().year() - 1;
    }
    // the last institution of this workstation (position.ini): on the first showing without a
    // level, and whenever the level is one institution
    const bool oneInstitution =
        m_level.Region != -1 && m_level.Group != -1 && m_level.Territory != -1 && m_level.Institution != -1;
    const bool levelMoved = ((!s.loaded && m_level.Region == -1) || oneInstitution) && restoreLastInstitution();
    for (int i = 0; i < 4; ++i)
        m_levelEdits[i]->setText(m_levelNames[i]);
    m_tipUstan = s.tipUstan;
    m_tipZakladu = s.tipZakladu;
    m_tipUstanNames = s.tipUstanNames;
    m_tipZakladuNames = s.tipZakladuNames;
    m_tipUstanEdit->setText(m_tipUstanNames.join(QStringLiteral(";")));
    m_tipZakladuEdit->setText(m_tipZakladuNames.join(QStringLiteral(";")));
    m_marked = s.marked;
    m_subdivisions = s.subdivisions;
    if (levelMoved)
        m_subdivisions.clear(); // the last institution's own
    m_posts = s.posts;
    m_specialities = s.specialities;
    m_postCodes = s.postCodes;
    m_specialityCodes = s.specialityCodes;
    m_postEdit->setText(m_posts.join(QStringLiteral(";")));
    m_specEdit->setText(m_specialities.join(QStringLiteral(";")));
    fillCombo(m_medPrac, QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac order by prioritet, dic_med_prac_id"),
              s.medPrac);
    fillCombo(m_tipPrac, QStringLiteral("select dic_tip_prac_id, nazva from dic_tip_prac order by prioritet, dic_tip_prac_id"),
              s.tipPrac);
    fillCombo(m_tipPodrazd, QStringLiteral("select dic_tip_podrazd_id, nazva from dic_tip_podrazd order by dic_tip_podrazd_id"),
              s.tipPodrazd);
    m_budHoz->setCurrentText(s.budHoz);
    m_rows->setText(s.rows);
    m_medLevel->blockSignals(true);
    m_medLevel->setCurrentText(s.medLevel);
    m_medLevel->blockSignals(false);
    for (int i = 0; i < 8; ++i)
        m_levels[i]->setChecked(s.levels[i]);
    for (int i = 0; i < 7; ++i)
        SetLevelStyle(TTuningLevel(i == 6 ? tlPost : i), s.styles[i]);
    for (int i = 0; i < 5; ++i)
        m_empty[i]->setChecked(s.empty[i] && s.levels[i]);
    m_date1->setDate(s.date1);
    m_date2->setDate(s.date2);
    m_year->setValue(s.year);
    updateSubdivisionText();
    m_ustanGridBox->setChecked(s.ustanGrid);
    for (int i = 0; i < 8; ++i)
        levelToggled(TTuningLevel(i));
    s.loaded = true;
}

bool TZvitTuning::restoreLastInstitution()
{
    // a missing key reads -2 and matches no institution
    const TInstitutionKey last = podrazd::ReadLastInstitution();
    const int values[4] = {last.Region, last.Group, last.Territory, last.Institution};
    if (std::all_of(std::begin(values), std::end(values), [](int v) { return v == -1; }))
        return false;
    db::Database* database = mainConnection();
    if (!database)
        return false;
    const char* columns[4] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
    QString sql = QStringLiteral("select first 1 nazva_obl, nazva_grp, nazva_ter, povna_nazva from reg_ustan where 0=0");
    QVariantMap params;
    for (int i = 0; i < 4; ++i)
        if (values[i] != -1) {
            sql += QStringLiteral(" and %1 = :%1").arg(QLatin1String(columns[i]));
            params.insert(QLatin1String(columns[i]), values[i]);
        }
    QStringList names;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(sql);
        q.setParams(params);
        q.execute();
        if (q.next())
            for (int i = 0; i < 4; ++i)
                names << q.value(i).toString().trimmed();
    }, db::TransactionParams::readOnly());
    if (names.isEmpty())
        return false;
    const TInstitutionKey was = m_level;
    m_level = {-1, -1, -1, -1};
    int* parts[4] = {&m_level.Region, &m_level.Group, &m_level.Territory, &m_level.Institution};
    for (int i = 0; i < 4; ++i) {
        *parts[i] = values[i];
        m_levelNames[i] = values[i] != -1 ? names[i] : QString();
    }
    return !(m_level == was);
}

void TZvitTuning::FixFinancing(const QString& source)
{
    if (!m_financingKept)
        m_financingKept = m_budHoz->currentText();
    m_budHoz->setCurrentIndex(std::max(0, m_budHoz->findText(source)));
    m_budHoz->setEnabled(false);
}

void TZvitTuning::saveState() const
{
    TTuningState& s = state();
    s.level = m_level;
    for (int i = 0; i < 4; ++i)
        s.levelNames[i] = m_levelNames[i];
    s.tipUstan = m_tipUstan;
    s.tipZakladu = m_tipZakladu;
    s.tipUstanNames = m_tipUstanNames;
    s.tipZakladuNames = m_tipZakladuNames;
    s.marked = m_marked;
    s.ustanGrid = m_ustanGridBox->isChecked();
    s.subdivisions = m_subdivisions;
    s.posts = m_posts;
    s.specialities = m_specialities;
    s.postCodes = m_postCodes;
    s.specialityCodes = m_specialityCodes;
    s.medPrac = m_medPrac->currentData().toInt();
    s.tipPrac = m_tipPrac->currentData().toInt();
    s.tipPodrazd = m_tipPodrazd->currentData().toInt();
    // a financing the report fixed is its own: the user's goes back for the next report
    s.budHoz = m_financingKept ? *m_financingKept : m_budHoz->currentText();
    s.rows = m_rows->text();
    s.medLevel = m_medLevel->currentText();
    for (int i = 0; i < 8; ++i)
        s.levels[i] = m_levels[i]->isChecked();
    for (int i = 0; i < 7; ++i)
        s.styles[i] = m_styles[i]->text();
    for (int i = 0; i < 5; ++i)
        s.empty[i] = m_empty[i]->isChecked();
    s.date1 = m_date1->date();
    s.date2 = m_date2->date();
    s.year = m_year->value();
}

// ---- institution level and list

void TZvitTuning::chooseInstitutionLevel()
{
    const TInstitutionKey at = m_level;
    if (!RunInstitutionPicker(at.Region > 0 ? &at : nullptr))
        return;
    SetInstitutionLevel(RegisterState::instance().CurrentInstitution);
}

void TZvitTuning::ResetConditions()
{
    m_posts.clear();
    m_postCodes.clear();
    m_specialities.clear();
    m_specialityCodes.clear();
    m_postEdit->clear();
    m_specEdit->clear();
    m_subdivisions.clear();
    updateSubdivisionText();
    if (m_podrGridBox->isChecked())
        fillSubdivisionList();
    m_tipUstan.clear();
    m_tipZakladu.clear();
    m_tipUstanNames.clear();
    m_tipZakladuNames.clear();
    m_tipUstanEdit->clear();
    m_tipZakladuEdit->clear();
    for (QComboBox* box : {m_medPrac, m_tipPrac, m_tipPodrazd, m_budHoz, m_medLevel})
        box->setCurrentIndex(0);
    m_rows->clear();
    applyFilter();
}

void TZvitTuning::SetInstitutionLevel(const TInstitutionKey& picked)
{
    if (picked.Region <= 0)
        return;
    m_level = {picked.Region, -1, -1, -1};
    for (QString& n : m_levelNames)
        n.clear();
    m_levelNames[0] = GetRegionName(picked.Region);
    if (picked.Group > 0) {
        m_level.Group = picked.Group;
        m_levelNames[1] = GetGroupName(picked.Region, picked.Group);
        if (picked.Territory > 0) {
            m_level.Territory = picked.Territory;
            m_levelNames[2] = GetTerritoryName(picked.Region, picked.Group, picked.Territory);
            if (picked.Institution >= 0) {
                m_level.Institution = picked.Institution;
                m_levelNames[3] = GetInstitutionFullName(picked).trimmed();
            }
        }
    }
    for (int i = 0; i < 4; ++i)
        m_levelEdits[i]->setText(m_levelNames[i]);
    m_subdivisions.clear();
    updateSubdivisionText();
    applyFilter();
}

void TZvitTuning::clearInstitutionLevel()
{
    m_level = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        m_levelNames[i].clear();
        m_levelEdits[i]->clear();
    }
    applyFilter();
}

void TZvitTuning::applyFilter()
{
    if (m_ustanGridBox->isChecked()) {
        fillInstitutionList();
    } else if (!m_marked.empty()) {
        // without the list in view no institution stays marked: a hidden mark would narrow the
        // report unseen
        m_marked.clear();
        m_formed = false;
    }
}

void TZvitTuning::fillInstitutionList()
{
    db::Database* database = mainConnection();
    if (!database)
        return;
    QString sql = QStringLiteral(
        "select u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, u.nazva_obl, u.nazva_grp, u.nazva_ter, "
        "u.povna_nazva, u.nazva_tip_ustan, u.nazva_tip_zakladu from reg_ustan u where 0=0");
    QVariantMap p;
    const std::pair<const char*, int> parts[] = {{"dic_oblast_id", m_level.Region},
                                                 {"gruppa", m_level.Group},
                                                 {"territoriy", m_level.Territory},
                                                 {"nom_ustan", m_level.Institution}};
    for (const auto& [column, value] : parts)
        if (value != -1) {
            sql += QStringLiteral(" and u.%1 = :%1").arg(QLatin1String(column));
            p.insert(QLatin1String(column), value);
        }
    auto idList = [&](const char* column, const QList<int>& ids, const char* tag) {
        if (ids.isEmpty())
            return;
        QStringList names;
        for (int i = 0; i < ids.size(); ++i) {
            const QString n = QStringLiteral("%1%2").arg(QLatin1String(tag)).arg(i);
            names << QLatin1Char(':') + n;
            p.insert(n, ids[i]);
        }
        sql += QStringLiteral(" and u.%1 in (%2)").arg(QLatin1String(column), names.join(QStringLiteral(", ")));
    };
    // the list follows the conditions this report shows
    if (m_offered.contains(m_tipUstanEdit))
        idList("dic_tip_ustan_id", m_tipUstan, "tu");
    if (m_offered.contains(m_tipZakladuEdit))
        idList("dic_tip_zakladu_id", m_tipZakladu, "tz");
    if (m_offered.contains(m_medLevel) && !m_medLevel->currentText().isEmpty()) {
        sql += QStringLiteral(" and u.med_level = :medLevel");
        p.insert(QStringLiteral("medLevel"), m_medLevel->currentText());
    }
    sql += QStringLiteral(" order by u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan");
    m_listed.clear();
    QList<QStringList> texts;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(sql);
        q.setParams(p);
        q.execute();
        while (q.next()) {
            m_listed << TInstitutionKey{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            texts << QStringList{q.value(4).toString().trimmed(), q.value(5).toString().trimmed(), q.value(6).toString().trimmed(),
                                 q.value(3).toString(),           q.value(7).toString().trimmed(), q.value(8).toString().trimmed(),
                                 q.value(9).toString().trimmed()};
        }
    }, db::TransactionParams::readOnly());
    // marks of institutions no longer listed go
    std::set<TInstitutionKey> kept;
    for (const TInstitutionKey& k : m_listed)
        if (m_marked.count(k))
            kept.insert(k);
    m_marked = kept;
    m_ustanGrid->setRowCount(int(m_listed.size()));
    for (int r = 0; r < m_listed.size(); ++r) {
        m_ustanGrid->setItem(r, 0, new QTableWidgetItem);
        for (int c = 0; c < 7; ++c)
            m_ustanGrid->setItem(r, c + 1, new QTableWidgetItem(texts[r][c]));
        ToggleInstitution(-1 - r); // draws the row's mark
    }
    m_ustanGrid->resizeColumnsToContents();
    m_markAll->blockSignals(true);
    m_markAll->setChecked(!m_listed.isEmpty() && int(m_marked.size()) == int(m_listed.size()));
    m_markAll->blockSignals(false);
}

void TZvitTuning::ToggleInstitution(int row)
{
    // a negative row only redraws row -1 - row
    const bool redraw = row < 0;
    if (redraw)
        row = -1 - row;
    if (row < 0 || row >= m_listed.size())
        return;
    const TInstitutionKey k = m_listed[row];
    if (!redraw) {
        m_formed = false;
        if (m_marked.count(k)) {
            m_marked.erase(k);
            m_subdivisions.erase(std::remove_if(m_subdivisions.begin(), m_subdivisions.end(),
                                                [&](const TSubdivisionKey& s) { return s.Institution == k; }),
                                 m_subdivisions.end());
            m_markAll->blockSignals(true);
            m_markAll->setChecked(false);
            m_markAll->blockSignals(false);
        } else {
            m_marked.insert(k);
        }
        updateSubdivisionText();
    }
    const bool marked = m_marked.count(k) != 0;
    for (int c = 0; c < m_ustanGrid->columnCount(); ++c)
        if (QTableWidgetItem* item = m_ustanGrid->item(row, c))
            item->setForeground(marked ? QBrush(Qt::red) : QBrush());
    if (QTableWidgetItem* mark = m_ustanGrid->item(row, 0))
        mark->setText(marked ? QStringLiteral("✓") : QString());
}

void TZvitTuning::MarkAll(bool marked)
{
    m_formed = false;
    for (int r = 0; r < m_listed.size(); ++r) {
        if (marked)
            m_marked.insert(m_listed[r]);
        else
            m_marked.erase(m_listed[r]);
        ToggleInstitution(-1 - r);
    }
    if (!marked)
        m_subdivisions.clear();
    updateSubdivisionText();
    m_markAll->blockSignals(true);
    m_markAll->setChecked(marked);
    m_markAll->blockSignals(false);
}

QList<TInstitutionKey> TZvitTuning::Marked() const
{
    return QList<TInstitutionKey>(m_marked.begin(), m_marked.end());
}

// ---- subdivisions

void TZvitTuning::fillSubdivisionList()
{
    m_podrRows.clear();
    QStringList names, codes;
    db::Database* database = mainConnection();
    if (!database)
        return;
    QList<TInstitutionKey> institutions = Marked();
    if (institutions.isEmpty() && m_level.Institution >= 0 && m_level.Region > 0)
        institutions << m_level;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        for (const TInstitutionKey& k : institutions) {
            m_podrRows << TSubdivisionKey{k, -1};
            names << GetInstitutionFullName(k).trimmed();
            codes << QString();
            db::Query q(*database, tr);
            q.prepare(QStringLiteral("select dic_podrazd_id, nazva, prioritet from dic_podrazd where dic_oblast_id = :r "
                                     "and gruppa = :g and territoriy = :t and nom_ustan = :u order by prioritet"));
            q.setParams({{QStringLiteral("r"), k.Region},
                         {QStringLiteral("g"), k.Group},
                         {QStringLiteral("t"), k.Territory},
                         {QStringLiteral("u"), k.Institution}});
            q.execute();
            while (q.next()) {
                m_podrRows << TSubdivisionKey{k, q.value(0).toInt()};
                names << q.value(1).toString().trimmed();
                codes << PriorityToDisplay(q.value(2).toString());
            }
        }
    }, db::TransactionParams::readOnly());
    m_podrGrid->setRowCount(int(m_podrRows.size()));
    for (int r = 0; r < m_podrRows.size(); ++r) {
        const bool heading = m_podrRows[r].Subdivision == -1;
        const bool picked = std::find(m_subdivisions.begin(), m_subdivisions.end(), m_podrRows[r]) != m_subdivisions.end();
        auto* mark = new QTableWidgetItem(picked ? QStringLiteral("✓") : QString());
        auto* code = new QTableWidgetItem(codes[r]);
        auto* name = new QTableWidgetItem(names[r]);
        for (QTableWidgetItem* item : {mark, code, name}) {
            if (heading) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            if (picked)
                item->setForeground(QBrush(Qt::red));
        }
        m_podrGrid->setItem(r, 0, mark);
        m_podrGrid->setItem(r, 1, code);
        m_podrGrid->setItem(r, 2, name);
    }
}

void TZvitTuning::ToggleSubdivision(int row)
{
    if (row < 0 || row >= m_podrRows.size() || m_podrRows[row].Subdivision == -1)
        return;
    const TSubdivisionKey k = m_podrRows[row];
    const auto it = std::find(m_subdivisions.begin(), m_subdivisions.end(), k);
    if (it != m_subdivisions.end())
        m_subdivisions.erase(it);
    else
        m_subdivisions << k;
    updateSubdivisionText();
    fillSubdivisionList();
    m_podrGrid->setCurrentCell(row, 2);
}

void TZvitTuning::pickSubdivision()
{
    // the institution to pick in: the only marked one, else the chosen institution; with neither,
    // the subdivisions of every institution are offered
    TInstitutionKey in{-1, -1, -1, -1};
    if (m_marked.size() == 1)
        in = *m_marked.begin();
    else if (m_ustanGridBox->isChecked() && m_listed.size() == 1)
        in = m_listed.first();
    else if (m_level.Institution != -1)
        in = m_level;
    // the ticked keys are the choice, whatever row the list was left on
    QList<TSubdivisionKey> chosen = m_subdivisions;
    if (!TSubdivisionUtil::SelectSeveral(in, chosen, this))
        return;
    m_subdivisions = chosen;
    m_formed = false;
    // the institution marks follow the institutions of the picked subdivisions
    if (!m_marked.empty() || m_ustanGridBox->isChecked()) {
        std::set<TInstitutionKey> marked;
        for (const TSubdivisionKey& s : m_subdivisions)
            if (m_listed.contains(s.Institution))
                marked.insert(s.Institution);
        m_marked = marked;
        for (int r = 0; r < m_listed.size(); ++r)
            ToggleInstitution(-1 - r);
        m_markAll->blockSignals(true);
        m_markAll->setChecked(!m_listed.isEmpty() && int(m_marked.size()) == int(m_listed.size()));
        m_markAll->blockSignals(false);
    }
    updateSubdivisionText();
    if (m_podrGridBox->isChecked())
        fillSubdivisionList();
}

void TZvitTuning::clearSubdivisions()
{
    m_subdivisions.clear();
    updateSubdivisionText();
    if (m_podrGridBox->isChecked())
        fillSubdivisionList();
}

void TZvitTuning::updateSubdivisionText()
{
    QStringList names;
    for (const TSubdivisionKey& s : m_subdivisions)
        names << subdivisionNameOf(s).trimmed().remove(QLatin1Char('"'));
    m_podrEdit->setText(names.join(QStringLiteral(",")));
    m_podrEdit->setToolTip(m_podrEdit->text());
}

// ---- dictionary pickers

void TZvitTuning::pickNames(bool posts)
{
    QStringList& names = posts ? m_posts : m_specialities;
    const std::optional<QStringList> picked =
        posts ? dictionaries::PickPosts(names, this) : dictionaries::PickSpecialities(names, this);
    if (!picked)
        return;
    names.clear();
    for (QString n : *picked) {
        n.remove(QLatin1Char('"'));
        if (!n.trimmed().isEmpty())
            names << n.trimmed();
    }
    (posts ? m_postEdit : m_specEdit)->setText(names.join(QStringLiteral(";")));
    (posts ? m_postEdit : m_specEdit)->setToolTip(names.join(QLatin1Char('\n')));
    (posts ? m_postCodes : m_specialityCodes) =
        namedCodes(posts ? QStringLiteral("select k4_prof, nazva from dic_dolgnost")
                         : QStringLiteral("select dic_spec_id, nazva from dic_spec"),
                   names);
}

void TZvitTuning::pickInstitutionTypes(bool full)
{
    QStringList names;
    const std::optional<QList<int>> ids =
        full ? pickChecked(this, tr("Тип закладу (повний)"),
                           QStringLiteral("select dic_tip_zakladu_id, nazva from dic_tip_zakladu order by nazva"), m_tipZakladu, &names)
             : pickChecked(this, tr("Типи закладу (скорочений)"),
                           QStringLiteral("select dic_tip_ustan_id, nazva from dic_tip_ustan order by nazva"), m_tipUstan, &names);
    if (!ids)
        return;
    (full ? m_tipZakladu : m_tipUstan) = *ids;
    (full ? m_tipZakladuNames : m_tipUstanNames) = names;
    (full ? m_tipZakladuEdit : m_tipUstanEdit)->setText(names.join(QStringLiteral(";")));
    (full ? m_tipZakladuEdit : m_tipUstanEdit)->setToolTip(names.join(QLatin1Char('\n')));
    applyFilter();
}

void TZvitTuning::pickRows()
{
    const int report = m_proc.reportId;
    const dictionaries::TReportRowChoice c = dictionaries::PickReportRows(report, windowTitle(), this);
    if (!c.chosen)
        return;
    if (!c.rows.isEmpty())
        m_rows->setText(c.rows.join(QLatin1Char(',')));
    else if (c.rowNumber >= 0)
        m_rows->setText(QString::number(c.rowNumber));
}

// ---- levels and styles

void TZvitTuning::SetLevelStyle(TTuningLevel level, const QString& code)
{
    const int i = level >= tlPost ? 6 : int(level);
    m_styles[i]->setText(code);
    m_styles[i]->setFont(styledFont(font(), code));
}

void TZvitTuning::pickStyle(TTuningLevel level)
{
    const QString code = TFormSel_Font::Pick(this);
    if (!code.isEmpty())
        SetLevelStyle(level, code);
}

QString TZvitTuning::LevelStyle(TTuningLevel level) const { return m_styles[level >= tlPost ? 6 : int(level)]->text(); }

std::array<int, 6> TZvitTuning::LevelFonts() const
{
    std::array<int, 6> fonts{};
    for (int i = 0; i < 6; ++i)
        fonts[i] = int(LettersToFontStyle(m_styles[i]->text()).toInt());
    return fonts;
}

void TZvitTuning::levelToggled(TTuningLevel level)
{
    QCheckBox* box = m_levels[level];
    QFont f = box->font();
    f.setBold(box->isChecked());
    box->setFont(f);
    if (level < 5 && !box->isChecked())
        m_empty[level]->setChecked(false);
    if (level < 5 && m_proc.shown.contains(QStringLiteral("pSummary")))
        m_empty[level]->setEnabled(box->isEnabled());
    if (level == tlPost || level == tlSpeciality) {
        QCheckBox* other = m_levels[level == tlPost ? tlSpeciality : tlPost];
        if (box->isChecked() && other->isChecked()) {
            other->setChecked(false);
            if (level == tlPost) {
                m_specialities.clear();
                m_specialityCodes.clear();
                m_specEdit->clear();
            } else {
                m_posts.clear();
                m_postCodes.clear();
                m_postEdit->clear();
            }
        }
        for (bool posts : {true, false}) {
            const bool on = m_levels[posts ? tlPost : tlSpeciality]->isChecked();
            (posts ? m_postEdit : m_specEdit)->setEnabled(on);
            const char* const names[2][2] = {{"sbPos", "sbPosCancel"}, {"sbSpec", "sbSpecCancel"}};
            for (const char* n : names[posts ? 0 : 1])
                if (auto* b = findChild<QToolButton*>(QString::fromLatin1(n)))
                    b->setEnabled(on);
        }
    }
}

void TZvitTuning::rowNumbersChanged()
{
    // a statutory form without row numbers has no institution or subdivision levels
    const bool form = windowTitle().startsWith(QStringLiteral("Форма "));
    const bool enabled = !form || !m_rows->text().trimmed().isEmpty();
    for (int i = 0; i < 5; ++i) {
        const bool offered = m_proc.shown.contains(m_levels[i]->objectName());
        m_levels[i]->setEnabled(enabled && offered);
        if (!enabled || !offered)
            m_levels[i]->setChecked(false);
    }
}

bool TZvitTuning::LevelTicked(TTuningLevel level) const
{
    return m_proc.shown.contains(m_levels[level]->objectName()) && m_levels[level]->isChecked();
}
bool TZvitTuning::EmptyUnitsShown(TTuningLevel level) const { return level < 5 && m_empty[level]->isChecked(); }
QDate TZvitTuning::Date1() const { return m_date1->date(); }
QDate TZvitTuning::Date2() const { return m_date2->date(); }
int TZvitTuning::Year() const { return m_year->value(); }
bool TZvitTuning::Option(const QString& name) const
{
    const QCheckBox* b = findChild<QCheckBox*>(name);
    return b && b->isChecked();
}

void TZvitTuning::SetOption(const QString& name, bool on)
{
    if (QCheckBox* b = findChild<QCheckBox*>(name))
        b->setChecked(on);
}

QString TZvitTuning::RowNumbers() const { return m_rows->text().trimmed().remove(QLatin1Char(' ')); }

// ---- the conditions

TConditionRecord TZvitTuning::Conditions() const
{
    TConditionRecord c;
    if (m_level.Region != -1)
        c.region = m_level.Region;
    if (m_level.Group != -1)
        c.group = m_level.Group;
    if (m_level.Territory != -1)
        c.territory = m_level.Territory;
    if (m_level.Institution != -1)
        c.institution = m_level.Institution;
    // a condition whose control this report does not show is another report's: it counts not
    const auto offered = [this](const QWidget* w) { return m_offered.contains(w); };
    if (offered(m_tipUstanEdit))
        c.institutionTypeNames = m_tipUstanNames.join(QLatin1Char(';'));
    if (offered(m_tipZakladuEdit))
        c.institutionKindNames = m_tipZakladuNames.join(QLatin1Char(';'));
    if (offered(m_medLevel))
        c.medLevel = m_medLevel->currentText();
    if (offered(m_budHoz))
        c.financing = m_budHoz->currentText();
    if (offered(m_tipPodrazd) && m_tipPodrazd->currentData().toInt() != -1)
        c.subdivisionType = m_tipPodrazd->currentData().toInt();
    QStringList names, list;
    for (const TSubdivisionKey& s : m_subdivisions) {
        names << subdivisionNameOf(s).trimmed();
        // with its institution: the same number in another institution is another subdivision
        list << SubdivisionListItem(s, GetSubdivisionPriority(s));
    }
    if (m_subdivisions.size() == 1)
        c.subdivision = m_subdivisions.first().Subdivision;
    c.subdivisionName = m_subdivisions.isEmpty() ? m_podrEdit->text().trimmed() : names.join(QLatin1Char(','));
    c.subdivisionList = list.join(QLatin1Char(';'));
    if (offered(m_postEdit))
        c.postNames = m_posts.join(QLatin1Char(';'));
    if (offered(m_specEdit))
        c.specialityNames = m_specialities.join(QLatin1Char(';'));
    if (offered(m_medPrac) && m_medPrac->currentData().toInt() != -1)
        c.staffType = m_medPrac->currentData().toInt();
    if (offered(m_tipPrac) && m_tipPrac->currentData().toInt() != -1)
        c.workType = m_tipPrac->currentData().toInt();
    c.onlyMarked = !m_marked.empty();
    c.marked = Marked();
    // a subdivision's number is its institution's own: subdivisions picked without marked
    // institutions count in their institutions only
    if (c.marked.isEmpty() && !m_subdivisions.isEmpty()) {
        c.marked = subdivisionInstitutions();
        c.onlyMarked = true;
    }
    return c;
}

QList<TInstitutionKey> TZvitTuning::subdivisionInstitutions() const
{
    QList<TInstitutionKey> r;
    for (const TSubdivisionKey& s : m_subdivisions)
        if (!r.contains(s.Institution))
            r << s.Institution;
    return r;
}

TListConditions TZvitTuning::ListConditions() const
{
    TListConditions c;
    c.region = m_level.Region;
    c.group = m_level.Group;
    c.territory = m_level.Territory;
    c.institution = m_level.Institution;
    c.regionName = m_levelNames[0];
    c.groupName = m_levelNames[1];
    c.territoryName = m_levelNames[2];
    c.institutionName = m_levelNames[3];
    c.marked = Marked();
    if (c.marked.isEmpty() && !m_subdivisions.isEmpty())
        c.marked = subdivisionInstitutions();
    const auto offered = [this](const QWidget* w) { return m_offered.contains(w); };
    // the institution types and the care level restrict the institutions: without marks, the
    // institutions they leave are the ones counted
    if (c.marked.isEmpty() && ((offered(m_tipUstanEdit) && !m_tipUstan.isEmpty()) ||
                               (offered(m_tipZakladuEdit) && !m_tipZakladu.isEmpty()))) {
        const_cast<TZvitTuning*>(this)->fillInstitutionList();
        c.marked = m_listed;
        if (c.marked.isEmpty())
            c.marked << TInstitutionKey{-1, -1, -1, -1}; // no institution at all
    }
    if (c.marked.size() == 1 && c.institution == -1) {
        const TInstitutionKey k = c.marked.first();
        if (k.Region > 0)
            c.institutionName = GetInstitutionFullName(k).trimmed();
    }
    if (m_subdivisions.size() == 1) {
        c.subdivision = m_subdivisions.first().Subdivision;
        c.prioritet = GetSubdivisionPriority(m_subdivisions.first());
        c.subdivisionName = subdivisionNameOf(m_subdivisions.first()).trimmed();
        c.subdivisionList = SubdivisionListItem(m_subdivisions.first(), c.prioritet);
    } else if (!m_subdivisions.isEmpty()) {
        const TConditionRecord r = Conditions();
        c.subdivisionList = r.subdivisionList;
        c.subdivisionName = r.subdivisionName;
    } else {
        c.subdivisionName = m_podrEdit->text().trimmed(); // the beginning of the names typed
    }
    // a condition whose control this list does not show is another report's: it counts not
    c.subdivisionType = offered(m_tipPodrazd) ? m_tipPodrazd->currentData().toInt() : -1;
    c.staffType = offered(m_medPrac) ? m_medPrac->currentData().toInt() : -1;
    c.staffTypeName = c.staffType == -1 ? QString() : m_medPrac->currentText();
    c.workType = offered(m_tipPrac) ? m_tipPrac->currentData().toInt() : -1;
    if (offered(m_postEdit)) {
        c.posts = m_postCodes;
        c.postNames = m_posts;
    }
    if (offered(m_specEdit)) {
        c.specialities = m_specialityCodes;
        c.specialityNames = m_specialities;
    }
    if (offered(m_budHoz))
        c.financing = m_budHoz->currentText();
    if (offered(m_medLevel))
        c.medLevel = m_medLevel->currentText();
    c.levels.region = LevelTicked(tlRegion);
    c.levels.group = LevelTicked(tlGroup);
    c.levels.territory = LevelTicked(tlTerritory);
    c.levels.institution = LevelTicked(tlInstitution);
    c.levels.subdivision = LevelTicked(tlSubdivision);
    c.levels.staffType = LevelTicked(tlStaffType);
    c.levels.post = LevelTicked(tlPost);
    c.levels.speciality = LevelTicked(tlSpeciality);
    c.levels.emptyRegion = EmptyUnitsShown(tlRegion);
    c.levels.emptyGroup = EmptyUnitsShown(tlGroup);
    c.levels.emptyTerritory = EmptyUnitsShown(tlTerritory);
    c.levels.emptyInstitution = EmptyUnitsShown(tlInstitution);
    c.levels.emptySubdivision = EmptyUnitsShown(tlSubdivision);
    c.dateFrom = Date1();
    c.dateTo = Date2();
    return c;
}

QString TZvitTuning::headingInstitution() const
{
    if (m_marked.size() == 1)
        return GetInstitutionFullName(*m_marked.begin()).trimmed();
    if (!m_marked.empty())
        return QString();
    return m_levelNames[3];
}

// ---- commands

bool TZvitTuning::Form()
{
    // a list asks for at least one grouping level when all eight are offered; a statutory form
    // has its own rows and needs none
    bool allShown = true, anyTicked = false;
    for (QCheckBox* b : m_levels) {
        allShown = allShown && m_proc.shown.contains(b->objectName());
        anyTicked = anyTicked || b->isChecked();
    }
    if (!windowTitle().startsWith(QStringLiteral("Форма ")) && allShown && !anyTicked) {
        ShowInfo(tr("Треба вибрати хоча б один реквізит"));
        return false;
    }
    // a typed text that is no date, and a period ending before it starts, are refused by the
    // rules every window's dates follow
    auto *periodEnd = findChild<QLabel*>(QStringLiteral("Label6"));
    if (m_date1->isVisible() && !AcceptTypedDate(m_date1, m_dateLabel->text().simplified()))
        return false;
    if (m_date2->isVisible() && !AcceptTypedDate(m_date2, periodEnd->text().simplified()))
        return false;
    if (m_date1->isVisible() && m_date2->isVisible() &&
        !CheckDatesOrder(m_dateLabel->text().simplified(), periodEnd->text().simplified(), m_date1->date(), m_date2->date())) {
        m_date1->setFocus();
        return false;
    }
    if (m_dateLabel->isVisible() && m_dateLabel->text() == tr("Звітний рік") && m_date1->isVisible() &&
        !m_date1->date().isValid()) {
        m_date1->setFocus();
        ShowError(tr("Необхідно заповнити \"Звітний рік\""));
        return false;
    }
    // forms 17 tables 1000 and 1001 offer to compute the cards' data first; the answer never stops
    if ((m_proc.reportId == 7 || m_proc.reportId == 8) && !Option(QStringLiteral("CheckBox16")) &&
        AskYesNo(tr("Зробити розрахунок даних для звіту?")))
        SetOption(QStringLiteral("CheckBox16"), true);
    saveState();
    if (!m_proc.compute)
        return false;
    m_result = {};
    m_protocol = {};
    ConditionTxt.clear();
    if (!m_proc.compute(*this))
        return false;
    m_formed = true;
    showResult();
    return true;
}

void TZvitTuning::fillTable(QTableWidget* grid, const TReportTable& table, TCells cells)
{
    QStringList captions;
    QList<int> shown;
    for (int i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].visible) {
            shown << i;
            captions << (table.fields[i].caption.isEmpty() ? table.fields[i].name : table.fields[i].caption);
        }
    const QStringList placeWords{tr("стаціонар"), tr("поліклініка"), QStringLiteral("-"), tr("відділ проф.дезинфекції (для СЕС)")};
    grid->clear();
    grid->setColumnCount(int(shown.size()));
    grid->setHorizontalHeaderLabels(captions);
    grid->setRowCount(int(table.rows.size()));
    for (int r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < shown.size(); ++c) {
            const TListField& f = table.fields[shown[c]];
            QVariant v = table.rows[r].value(shown[c]);
            QString text = cellText(v, f.kind, cells == TCells::Result);
            // the staff posts' codes in words
            if (cells == TCells::Explanation && f.name.compare(QLatin1String("ST_POL"), Qt::CaseInsensitive) == 0) {
                bool ok = false;
                const int code = v.toString().trimmed().toInt(&ok);
                if (ok && code >= 0 && code < 4)
                    text = placeWords[code];
            } else if (cells == TCells::Explanation && f.name.compare(QLatin1String("BUD_HOZ"), Qt::CaseInsensitive) == 0) {
                const QString code = v.toString().trimmed();
                if (code == QLatin1String("0"))
                    text = tr("бюджет");
                else if (code == QLatin1String("1"))
                    text = tr("госпрозрахунок");
            }
            auto* item = new QTableWidgetItem(text);
            item->setData(CellValueRole, v);
            if (f.kind == TFieldKind::Integer || f.kind == TFieldKind::Float)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    grid->resizeColumnsToContents();
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, std::min(grid->columnWidth(c), 420));
    // the partial-rates list hides its keys' columns
    if (cells == TCells::Result && m_proc.isEmployeesAtPartialRates && grid->columnCount() > 10)
        for (int c = 8; c < 12 && c < grid->columnCount(); ++c)
            grid->setColumnHidden(c, true);
}

QList<int> TZvitTuning::sortFields(const TReportTable& table, QTableWidget* grid, int field) const
{
    QList<int> fields{field};
    if (grid != m_personsGrid)
        return fields;
    // the persons of a subdivision by their posts' names
    const QString name = table.fields[field].name;
    int then = -1;
    if (name.compare(QLatin1String("nazva1"), Qt::CaseInsensitive) == 0)
        then = table.FieldIndex(QStringLiteral("NAZVA"));
    else if (name.compare(QLatin1String("podr_nazva"), Qt::CaseInsensitive) == 0)
        then = table.FieldIndex(QStringLiteral("shtat_nazva"));
    if (then >= 0 && then != field)
        fields << then;
    return fields;
}

bool TZvitTuning::effectiveDescending(const TReportTable& table, QTableWidget* grid, const TTitleSort& sort) const
{
    Q_UNUSED(table);
    // the staff posts' places (stationary, polyclinic, ...) go the other way round
    const bool reversed = grid == m_postsGrid && sort.field.compare(QLatin1String("ST_POL"), Qt::CaseInsensitive) == 0;
    return sort.descending != reversed;
}

void TZvitTuning::titleClicked(TReportTable& table, QTableWidget* grid, TTitleSort& sort, int column, TCells cells)
{
    if (grid == m_postsGrid)
        m_postsArmed = false;
    else if (grid == m_personsGrid)
        m_personsArmed = false;
    const int field = fieldOfColumn(table, column);
    if (field < 0)
        return;
    const QString name = table.fields[field].name;
    if (!sort.field.isEmpty() && sort.field.compare(name, Qt::CaseInsensitive) == 0) {
        sort.descending = !sort.descending;
    } else {
        sort.field = name;
        sort.descending = false;
    }
    applySort(table, grid, sort, cells);
}

void TZvitTuning::applySort(TReportTable& table, QTableWidget* grid, const TTitleSort& sort, TCells cells)
{
    const int field = sort.field.isEmpty() ? -1 : table.FieldIndex(sort.field);
    const int current = grid->currentRow(), currentColumn = std::max(0, grid->currentColumn());
    int at = current;
    bool descending = false;
    if (field >= 0) {
        const QList<int> fields = sortFields(table, grid, field);
        descending = effectiveDescending(table, grid, sort);
        // the posts' place and financing go by their codes, whether a breakdown gives the codes
        // or their words
        const QStringList placeWords{tr("стаціонар"), tr("поліклініка"), QStringLiteral("-"), tr("відділ проф.дезинфекції (для СЕС)")};
        const QStringList financeWords{tr("бюджет"), tr("госпрозрахунок")};
        auto key = [&](int f, const QVariant& v) -> QVariant {
            if (cells != TCells::Explanation || !v.isValid() || v.isNull())
                return v;
            const QString& name = table.fields[f].name;
            const QStringList* words = name.compare(QLatin1String("ST_POL"), Qt::CaseInsensitive) == 0    ? &placeWords
                                       : name.compare(QLatin1String("BUD_HOZ"), Qt::CaseInsensitive) == 0 ? &financeWords
                                                                                                          : nullptr;
            if (!words)
                return v;
            const QString text = v.toString().trimmed();
            const int code = int(words->indexOf(text));
            return code >= 0 ? QVariant(QString::number(code)) : QVariant(text);
        };
        QList<int> order(table.rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int f : fields) {
                const int c = compareCells(key(f, table.rows[a].value(f)), key(f, table.rows[b].value(f)), table.fields[f].kind);
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return false;
        });
        QList<QVariantList> rows;
        rows.reserve(order.size());
        for (int i : order)
            rows << table.rows[i];
        table.rows = std::move(rows);
        at = int(order.indexOf(current));
    }
    {
        // the current line stays the same: nothing to explain anew
        const QSignalBlocker quiet(grid);
        fillTable(grid, table, cells);
        if (at >= 0 && at < grid->rowCount())
            grid->setCurrentCell(at, std::min(currentColumn, grid->columnCount() - 1));
    }
    const int column = field >= 0 ? shownColumnOf(table, field) : -1;
    grid->horizontalHeader()->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        grid->horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool TZvitTuning::openWorker(const TReportTable& table, int row)
{
    const int region = table.FieldIndex(QStringLiteral("DIC_OBLAST_ID"));
    const int worker = table.FieldIndex(QStringLiteral("REG_KADR_PD_ID"));
    if (region < 0 || worker < 0 || row < 0 || row >= table.rows.size())
        return false;
    const QVariantList& r = table.rows[row];
    const int group = table.FieldIndex(QStringLiteral("GRUPPA")), territory = table.FieldIndex(QStringLiteral("TERRITORIY")),
              institution = table.FieldIndex(QStringLiteral("NOM_USTAN"));
    if (group < 0 || territory < 0 || institution < 0 || !r.value(worker).isValid())
        return false;
    const TWorkerKey key{{r.value(region).toInt(), r.value(group).toInt(), r.value(territory).toInt(), r.value(institution).toInt()},
                         r.value(worker).toInt()};
    return OpenWorkerCardThroughOpener(key, this);
}

void TZvitTuning::openExplainedPerson(int row)
{
    if (!m_personsArmed)
        return;
    m_inUse = true;
    RunGuarded(this, [this, row] {
        const TReportTable& t = m_explained.persons;
        const int worker = t.FieldIndex(QStringLiteral("REG_KADR_PD_ID"));
        const QVariant key = row >= 0 && row < t.rows.size() && worker >= 0 ? t.rows[row].value(worker) : QVariant();
        QVariantList place;
        for (const char* f : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
            place << t.Value(row, QLatin1String(f));
        const int line = m_resultGrid->currentRow();
        if (!openWorker(t, row))
            return;
        // the card may have changed what the line counts: explained anew in the grid's order,
        // standing on the same worker
        {
            const QSignalBlocker quiet(m_resultGrid);
            m_resultGrid->setCurrentCell(line, std::max(0, m_resultGrid->currentColumn()));
        }
        Explain();
        const TReportTable& now = m_explained.persons;
        const int nowWorker = now.FieldIndex(QStringLiteral("REG_KADR_PD_ID"));
        for (int r = 0; nowWorker >= 0 && key.isValid() && r < now.rows.size(); ++r) {
            if (now.rows[r].value(nowWorker) != key)
                continue;
            QVariantList at;
            for (const char* f : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
                at << now.Value(r, QLatin1String(f));
            if (at == place) {
                m_personsGrid->setCurrentCell(r, std::max(0, m_personsGrid->currentColumn()));
                break;
            }
        }
    });
}

void TZvitTuning::openExplainedPost(int row)
{
    if (!m_postsArmed)
        return;
    const TReportTable& t = m_explained.posts;
    const int staff = t.FieldIndex(QStringLiteral("REG_SHTAT_ID"));
    const int parts[4] = {t.FieldIndex(QStringLiteral("DIC_OBLAST_ID")), t.FieldIndex(QStringLiteral("GRUPPA")),
                          t.FieldIndex(QStringLiteral("TERRITORIY")), t.FieldIndex(QStringLiteral("NOM_USTAN"))};
    if (row < 0 || row >= t.rows.size() || staff < 0 || std::find(std::begin(parts), std::end(parts), -1) != std::end(parts))
        return;
    const QVariantList& r = t.rows[row];
    if (!r.value(staff).isValid() || r.value(staff).toInt() <= 0)
        return;
    const TStaffKey post{{r.value(parts[0]).toInt(), r.value(parts[1]).toInt(), r.value(parts[2]).toInt(), r.value(parts[3]).toInt()},
                         r.value(staff).toInt()};
    // the post's institution becomes the current one of the registers, as when the user goes
    // to it in the staff schedule
    RegisterState::instance().CurrentInstitution = post.Institution;
    RunGuarded(this, [this, post] { staff::ShowStaffRow(this, post); });
}

void TZvitTuning::explainBoxChanged()
{
    const bool on = m_explainBox->isChecked();
    m_explainPanel->setVisible(on);
    if (!on)
        return;
    m_inUse = true;
    RunGuarded(this, [this] { Explain(); });
}

void TZvitTuning::showResult()
{
    // a new result comes in the report's own order
    m_resultSort = {};
    m_protocolSort = {};
    {
        const QSignalBlocker quiet(m_resultGrid);
        applySort(m_result, m_resultGrid, m_resultSort, TCells::Result);
        if (!m_result.rows.isEmpty())
            m_resultGrid->setCurrentCell(0, 0);
    }
    applySort(m_protocol, m_protocolGrid, m_protocolSort, TCells::Plain);
    updateProtocolTab();
    m_pages->setTabVisible(1, true);
    m_pages->setCurrentIndex(1);
    if (m_explainBox->isChecked() && !m_explainBox->isHidden())
        RunGuarded(this, [this] { Explain(); });
    if (m_result.rows.isEmpty())
        ShowInfo(tr("Звіт пустий. Відсутні дані для заданих умов"));
}

void TZvitTuning::updateProtocolTab() { m_pages->setTabVisible(2, !m_protocol.rows.isEmpty()); }

bool TZvitTuning::PrintReport()
{
    if (m_result.rows.isEmpty()) {
        ShowInfo(tr("Відсутні дані для друку"));
        return false;
    }
    // a report that prints itself (the report date in its heading, ...) before the print table
    if (m_proc.print)
        return m_proc.print(*this);
    if (const TFormPrintEntry* e = FindFormPrintEntry(m_proc.reportId)) {
        TMemoryGrid grid;
        for (const TListField& f : m_result.fields) {
            TFieldType t = TFieldType::ftString;
            if (f.kind == TFieldKind::Integer)
                t = TFieldType::ftInteger;
            else if (f.kind == TFieldKind::Float)
                t = TFieldType::ftFloat;
            else if (f.kind == TFieldKind::Date)
                t = TFieldType::ftDate;
            grid.addField(f.name, t, f.caption, f.visible);
        }
        grid.rows = m_result.rows;
        TFormPrintJob job;
        job.firstDataRow = e->firstRow;
        job.templatePath = QString::fromLatin1(e->templateName);
        job.conditionRow = e->conditionRow;
        job.conditionText = ConditionTxt;
        job.institutionName = headingInstitution();
        job.centre = e->centre;
        job.rowList = RowNumbers();
        job.levelFonts = LevelFonts();
        return PrintFormReport(grid, job);
    }
    return false;
}

bool TZvitTuning::PrintTable()
{
    QTableWidget* grid = m_resultGrid;
    if (m_postsGrid->hasFocus() && m_postsGrid->rowCount() > 0)
        grid = m_postsGrid;
    else if (m_personsGrid->hasFocus() && m_personsGrid->rowCount() > 0)
        grid = m_personsGrid;
    m_inUse = true;
    if (grid->rowCount() == 0) {
        ShowInfo(tr("Відсутні дані для друку"));
        return false;
    }
    return ExportTableToOffice(grid, 0);
}

void TZvitTuning::ShowHelp()
{
    const QString text = ReportHelpText(m_proc.resultName);
    if (text.isEmpty()) { // a report without its own explanation: the manual's page on the forms
        ShowWindowHelp(this);
        return;
    }
    QDialog d(this);
    d.setObjectName(QStringLiteral("FormHelp"));
    d.setWindowTitle(tr("Допомога"));
    auto* l = new QVBoxLayout(&d);
    auto* memo = new QPlainTextEdit(text);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    l->addWidget(memo);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(close, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(close);
    d.resize(700, 450);
    d.exec();
}

int TZvitTuning::CurrentResultField() const
{
    // the grid shows the visible fields only
    const int column = m_resultGrid->currentColumn();
    for (int f = 0, shown = 0; f < m_result.fields.size(); ++f)
        if (m_result.fields[f].visible && shown++ == column)
            return f;
    return -1;
}

void TZvitTuning::Explain()
{
    const int row = m_resultGrid->currentRow();
    m_explained = {};
    if (row >= 0 && row < m_result.rows.size()) {
        if (m_proc.explain) {
            m_explained = m_proc.explain(*this, row);
        } else if (db::Database* database = mainConnection()) {
            TExplainRequest r;
            r.reportId = m_proc.reportId;
            r.subReportId = m_proc.subReportId;
            r.resultName = m_proc.resultName;
            r.result = &m_result;
            r.row = row;
            r.column = CurrentResultField();
            r.conditions = Conditions();
            r.marked = Marked();
            r.rowNumbers = RowNumbers();
            r.financing = r.conditions.financing;
            r.reportDate = Date1();
            m_explained = DecryptReport(*database, r);
        }
    }
    m_explainNote->setText(m_explained.note);
    m_explainNote->setVisible(!m_explained.note.isEmpty());
    // in the order the user chose by the titles
    applySort(m_explained.posts, m_postsGrid, m_postsSort, TCells::Explanation);
    applySort(m_explained.persons, m_personsGrid, m_personsSort, TCells::Explanation);
    m_postsGrid->setVisible(!m_explained.posts.fields.isEmpty());
    m_personsGrid->setVisible(!m_explained.persons.fields.isEmpty());
}

void TZvitTuning::ExportTervolk()
{
    if (m_result.rows.isEmpty()) {
        ShowInfo(tr("Відсутні дані для експортування"));
        return;
    }
    if (!m_formed) {
        ShowInfo(tr("Спочатку сформуйте звіт"));
        return;
    }
    if (m_marked.size() > 1) {
        ShowInfo(tr("Експортування можливе лише для вибраного рівня або однієї установи"));
        return;
    }
    if (!RowNumbers().isEmpty()) {
        ShowInfo(tr("Експортування неможливе для розроблювальних таблиць"));
        return;
    }
    // the levels of the one marked institution, else those of the condition; the subdivision
    // when one is picked
    const TInstitutionKey levels = m_marked.size() == 1 ? *m_marked.begin() : m_level;
    const TSubdivisionKey subdivision = m_subdivisions.size() == 1 ? m_subdivisions.first() : TSubdivisionKey{levels, -1};
    int figureCount = 0;
    const QList<TTervolkRow> rows = TTervolkExportForm::TableRows(m_result, &figureCount);
    TTervolkExportForm window(m_proc.zvitTemplate, levels, subdivision, rows, figureCount, this);
    window.exec();
}

void TZvitTuning::keyPressEvent(QKeyEvent* e)
{
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && e->key() == Qt::Key_F1) {
        ShowHelp();
        return;
    }
    if (plain && e->key() == Qt::Key_F2 && m_pages->currentIndex() == 0) {
        RunGuarded(this, [this] { Form(); });
        return;
    }
    if (plain && e->key() == Qt::Key_F11 && m_pages->currentIndex() == 1 && m_prnTable->isVisible() && m_prnTable->isEnabled()) {
        RunGuarded(this, [this] { PrintTable(); });
        return;
    }
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        auto* combo = qobject_cast<QComboBox*>(focusWidget());
        if (!(combo && combo->view()->isVisible()) && !qobject_cast<QAbstractButton*>(focusWidget()) &&
            !qobject_cast<QTableWidget*>(focusWidget())) {
            focusNextChild();
            return;
        }
    }
    if (e->key() == Qt::Key_D && e->modifiers() == Qt::ControlModifier && m_explainBox->isVisible()) {
        m_explainBox->setChecked(!m_explainBox->isChecked());
        return;
    }
    TFParent::keyPressEvent(e);
}

bool TZvitTuning::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // the current line moved by the keys: Enter opens it again
        static const int kMoves[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        if (std::find(std::begin(kMoves), std::end(kMoves), k->key()) != std::end(kMoves)) {
            if (watched == m_postsGrid)
                m_postsArmed = true;
            else if (watched == m_personsGrid)
                m_personsArmed = true;
        }
        if (enter && watched == m_postsGrid) {
            openExplainedPost(m_postsGrid->currentRow());
            return true;
        }
        if (enter && watched == m_personsGrid) {
            openExplainedPerson(m_personsGrid->currentRow());
            return true;
        }
        if (k->key() == Qt::Key_F1 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            RunGuarded(this, [this, watched] {
                if (watched == m_podrEdit)
                    pickSubdivision();
                else if (watched == m_postEdit)
                    pickNames(true);
                else if (watched == m_specEdit)
                    pickNames(false);
                else if (watched == m_rows)
                    pickRows();
                else
                    chooseInstitutionLevel();
            });
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

} // namespace vc::reports

#include "moc_ReportSettingsForm.cpp"
