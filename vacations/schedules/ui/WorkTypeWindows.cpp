#include "vacations/schedules/ui/WorkTypeWindows.h"

#include "personnel/ui/PersonnelWindows.h"

#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/RecordRights.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vc::schedules {

namespace {

const char* const kDays[7] = {"mo", "tu", "we", "th", "fr", "sa", "su"};

QString sumText(int minutes) {
    const int m = std::abs(minutes);
    return (minutes < 0 ? QStringLiteral("-") : QString()) + QStringLiteral("%1:%2").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

const TTableDef& WorkTypeDef() {
    static const TTableDef def = [] {
        TTableDef d;
        d.name = QStringLiteral("TFWorkType");
        d.editorName = QStringLiteral("TFWorkTypeEd");
        d.caption = QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Графік роботи"));
        d.table = QStringLiteral("DIC_WORK_TYPE");
        d.codeField = QStringLiteral("DIC_WORK_TYPE_ID");
        d.addRight = TAddRight::Always;
        d.baseSql = QStringLiteral("select * from dic_work_type where 0 = 0 ");
        d.rangeFormat = QStringLiteral("  and (dic_work_type_id between %D and %D) ");
        d.nameFormat = QStringLiteral("  and (upper(nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
        d.columns = {{QStringLiteral("DIC_WORK_TYPE_ID"), QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Код"))},
                     {QStringLiteral("NAZVA"), QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Назва"))},
                     {QStringLiteral("WORK_DAYS"), QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Робочі дні"))},
                     {QStringLiteral("DURATION"), QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Тривалість")), 0, QStringLiteral("2")}};
        d.fields = {TFieldDef::code(QStringLiteral("DIC_WORK_TYPE_ID"), QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Код"))),
                    TFieldDef::of(TFieldKind::Memo, QStringLiteral("NAZVA"), QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Назва")), true)};
        d.fields[1].length = 1000;
        return d;
    }();
    return def;
}

// ---------------------------------------------------------------- the list

TFWorkType::TFWorkType(TWorkTypeKind kind, QWidget* parent) : TTableListForm(WorkTypeDef(), parent), m_kind(kind) {}

void TFWorkType::AddFilterConditions(TFilterStatement& statement) const {
    if (m_kind == TWorkTypeKind::WorkWeek)
        statement.sql += QStringLiteral(" and rec_type = 0 ");
    else if (m_kind == TWorkTypeKind::Duty)
        statement.sql += QStringLiteral(" and rec_type = 1 ");
}

bool TFWorkType::NewRecord() {
    // the new row gets the defaults of a working week (a duty in a list of duties) before its editor opens
    m_pendingDefaults = true;
    const bool saved = TTableListForm::NewRecord();
    m_pendingDefaults = false;
    return saved;
}

TTableEditForm* TFWorkType::CreateEditor() {
    if (m_pendingDefaults && d_s().state() == db::DataSetState::Insert) {
        const TWorkType t = TWorkType::NewDefaults(m_kind == TWorkTypeKind::Duty);
        db::DataSet& ds = d_s();
        auto put = [&](const QString& prefix, const TDaySpan& s) {
            ds.setValue(prefix + QStringLiteral("_s_h"), s.StartH);
            ds.setValue(prefix + QStringLiteral("_s_m"), s.StartM);
            ds.setValue(prefix + QStringLiteral("_f_h"), s.FinishH);
            ds.setValue(prefix + QStringLiteral("_f_m"), s.FinishM);
        };
        for (int d = 0; d < 7; ++d)
            put(QString::fromLatin1(kDays[d]), t.Week[size_t(d)]);
        put(QStringLiteral("bh"), t.BeforeHoliday);
        put(QStringLiteral("bhf"), t.BeforeHolidayFriday);
        put(QStringLiteral("duty_1"), t.Duty1);
        put(QStringLiteral("duty_2"), t.Duty2);
        ds.setValue(QStringLiteral("break_h"), t.BreakH);
        ds.setValue(QStringLiteral("break_m"), t.BreakM);
        ds.setValue(QStringLiteral("duty_1_b_h"), 0);
        ds.setValue(QStringLiteral("duty_1_b_m"), 0);
        ds.setValue(QStringLiteral("duty_2_b_h"), 0);
        ds.setValue(QStringLiteral("duty_2_b_m"), 0);
        ds.setValue(QStringLiteral("before_duty"), t.BeforeDuty);
        ds.setValue(QStringLiteral("after_duty"), t.AfterDuty);
        ds.setValue(QStringLiteral("rec_type"), t.RecType);
    }
    return new TFWorkTypeEd(Def(), d_s(), Context(), m_kind != TWorkTypeKind::All, this);
}

bool TFWorkType::ShowInstance(bool forSelect, TWorkTypeKind kind, QWidget* parent, int* chosen) {
    TFWorkType list(kind, parent);
    if (!forSelect) {
        list.exec();
        return false;
    }
    const TPickResult r = PickWith(list, QString());
    if (r.chosen && chosen)
        *chosen = r.id;
    return r.chosen;
}

// ---------------------------------------------------------------- the editor

TFWorkTypeEd::TFWorkTypeEd(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, bool typeFixed,
                           QWidget* parent)
    : TTableEditForm(def, ds, context, parent), m_typeFixed(typeFixed) {
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    auto* body = new QWidget(this);
    auto* bl = new QVBoxLayout(body);
    bl->setContentsMargins(0, 0, 0, 0);
    auto* typeRow = new QFormLayout();
    m_type = new QComboBox(body);
    m_type->setObjectName(QStringLiteral("bWorkType"));
    m_type->addItems({tr("Робочий тиждень"), tr("Чергування")});
    typeRow->addRow(tr("Тип графіку"), m_type);
    bl->addLayout(typeRow);

    auto spin = [&](QWidget* parent, const QString& column, int max, int tag) {
        auto* s = new QSpinBox(parent);
        s->setObjectName(QStringLiteral("e") + column);
        s->setRange(0, max);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        s->setAlignment(Qt::AlignRight);
        m_times.append({column, s});
        if (tag > 0)
            m_tagged[tag] << s;
        connect(s, &QSpinBox::valueChanged, this, [this] { recalc(); });
        return s;
    };
    auto sumLabel = [](QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setMinimumWidth(50);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // a time as an hour and a minute field
    auto timeCells = [&](QGridLayout* g, int row, int col, QWidget* parent, const QString& prefix, int tag) {
        g->addWidget(spin(parent, prefix + QStringLiteral("_h"), 24, tag), row, col);
        g->addWidget(spin(parent, prefix + QStringLiteral("_m"), 59, tag), row, col + 1);
    };

    // the working week
    m_week = new QWidget(body);
    m_week->setObjectName(QStringLiteral("pWorkWeek"));
    auto* wg = new QGridLayout(m_week);
    wg->addWidget(new QLabel(tr("Початок"), m_week), 0, 1, 1, 2);
    wg->addWidget(new QLabel(tr("Кінець"), m_week), 0, 3, 1, 2);
    wg->addWidget(new QLabel(tr("Всього"), m_week), 0, 5);
    const QStringList dayNames{tr("Понеділок"), tr("Вівторок"), tr("Середа"), tr("Четвер"), tr("П'ятниця"), tr("Субота"), tr("Неділя")};
    for (int d = 0; d < 7; ++d) {
        auto* box = new QCheckBox(dayNames[d], m_week);
        box->setObjectName(QStringLiteral("cb") + QString::fromLatin1(kDays[d]));
        if (d >= 5)
            box->setStyleSheet(QStringLiteral("color: blue"));
        m_ticks[size_t(d)] = box;
        wg->addWidget(box, d + 1, 0);
        timeCells(wg, d + 1, 1, m_week, QString::fromLatin1(kDays[d]) + QStringLiteral("_s"), d + 1);
        timeCells(wg, d + 1, 3, m_week, QString::fromLatin1(kDays[d]) + QStringLiteral("_f"), d + 1);
        m_sums[size_t(d)] = sumLabel(m_week);
        wg->addWidget(m_sums[size_t(d)], d + 1, 5);
    }
    const QStringList before{tr("Передсвятковий (Пн-Чт)"), tr("Передсвятковий (Пт)")};
    const QStringList beforeCols{QStringLiteral("bh"), QStringLiteral("bhf")};
    for (int i = 0; i < 2; ++i) {
        wg->addWidget(new QLabel(before[i], m_week), 8 + i, 0);
        timeCells(wg, 8 + i, 1, m_week, beforeCols[i] + QStringLiteral("_s"), 0);
        timeCells(wg, 8 + i, 3, m_week, beforeCols[i] + QStringLiteral("_f"), 0);
        m_sums[size_t(7 + i)] = sumLabel(m_week);
        wg->addWidget(m_sums[size_t(7 + i)], 8 + i, 5);
    }
    wg->addWidget(new QLabel(tr("Тривалість перерви"), m_week), 10, 0);
    timeCells(wg, 10, 1, m_week, QStringLiteral("break"), 0);
    wg->addWidget(new QLabel(tr("Загальна тривалість робочого тижня"), m_week), 11, 0, 1, 3);
    m_total = sumLabel(m_week);
    m_total->setObjectName(QStringLiteral("WeekTotal"));
    wg->addWidget(m_total, 11, 5);
    bl->addWidget(m_week);

    // the duty
    m_duty = new QWidget(body);
    m_duty->setObjectName(QStringLiteral("pDuty"));
    auto* dg = new QGridLayout(m_duty);
    dg->addWidget(new QLabel(tr("Початок"), m_duty), 0, 1, 1, 2);
    dg->addWidget(new QLabel(tr("Кінець"), m_duty), 0, 3, 1, 2);
    dg->addWidget(new QLabel(tr("Перерва"), m_duty), 0, 5, 1, 2);
    dg->addWidget(new QLabel(tr("Всього"), m_duty), 0, 7);
    const QStringList dutyNames{tr("Перший"), tr("Другий")};
    for (int i = 0; i < 2; ++i) {
        const QString p = QStringLiteral("duty_%1").arg(i + 1);
        auto* box = new QCheckBox(dutyNames[i], m_duty);
        box->setObjectName(QStringLiteral("cbDuty%1").arg(i + 1));
        m_ticks[size_t(7 + i)] = box;
        dg->addWidget(box, i + 1, 0);
        timeCells(dg, i + 1, 1, m_duty, p + QStringLiteral("_s"), 8 + i);
        timeCells(dg, i + 1, 3, m_duty, p + QStringLiteral("_f"), 8 + i);
        timeCells(dg, i + 1, 5, m_duty, p + QStringLiteral("_b"), 8 + i);
        m_sums[size_t(9 + i)] = sumLabel(m_duty);
        dg->addWidget(m_sums[size_t(9 + i)], i + 1, 7);
    }
    dg->addWidget(new QLabel(tr("Кількість вихідних днів перед чергуванням"), m_duty), 3, 0, 1, 5);
    dg->addWidget(spin(m_duty, QStringLiteral("before_duty"), 31, 8), 3, 5);
    dg->addWidget(new QLabel(tr("Кількість вихідних днів після чергування"), m_duty), 4, 0, 1, 5);
    dg->addWidget(spin(m_duty, QStringLiteral("after_duty"), 31, 8), 4, 5);
    dg->addWidget(new QLabel(tr("Загальна тривалість перерви"), m_duty), 5, 0, 1, 5);
    m_dutyBreak = sumLabel(m_duty);
    dg->addWidget(m_dutyBreak, 5, 7);
    dg->addWidget(new QLabel(tr("Загальна тривалість чергування"), m_duty), 6, 0, 1, 5);
    m_dutyTotal = sumLabel(m_duty);
    m_dutyTotal->setObjectName(QStringLiteral("DutyTotal"));
    dg->addWidget(m_dutyTotal, 6, 7);
    bl->addWidget(m_duty);

    // under the code and the name, above the buttons
    outer->insertWidget(1, body);
    for (int b = 0; b < 9; ++b)
        connect(m_ticks[size_t(b)], &QCheckBox::clicked, this, [this, b](bool on) { tick(b, on); });
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] {
        showPanel();
        recalc();
    });
}

QSpinBox* TFWorkTypeEd::TimeField(const QString& column) const {
    for (const auto& [c, s] : m_times)
        if (c == column)
            return s;
    return nullptr;
}

TWorkTypeTicks TFWorkTypeEd::Ticks() const {
    TWorkTypeTicks t{};
    for (int b = 0; b < 9; ++b)
        t[size_t(b)] = m_ticks[size_t(b)]->isChecked();
    return t;
}

TWorkType TFWorkTypeEd::Current() const {
    TWorkType t = TWorkType::FromColumns([this](const QString& c) { return TimeField(c)->value(); });
    t.RecType = m_type->currentIndex();
    return t;
}

void TFWorkTypeEd::PrepareEditor() {
    m_loading = true;
    db::DataSet& ds = DataSet();
    for (const auto& [column, field] : m_times)
        field->setValue(ds.value(column).toInt());
    m_type->setCurrentIndex(ds.value(QStringLiteral("rec_type")).toInt() == 1 ? 1 : 0);
    m_type->setEnabled(!m_typeFixed);
    const TWorkType t = Current();
    const TWorkTypeTicks ticks = DefaultTicks(t);
    for (int b = 0; b < 9; ++b) {
        m_ticks[size_t(b)]->setChecked(ticks[size_t(b)]);
        for (QSpinBox* s : m_tagged.value(b + 1))
            s->setReadOnly(!ticks[size_t(b)]);
    }
    m_loading = false;
    showPanel();
    recalc();
}

void TFWorkTypeEd::showPanel() {
    const bool duty = m_type->currentIndex() == 1;
    m_week->setVisible(!duty);
    m_duty->setVisible(duty);
}

void TFWorkTypeEd::tick(int box, bool on) {
    // a cleared day is not worked: its times go to 0 and cannot be typed
    m_loading = true;
    for (QSpinBox* s : m_tagged.value(box + 1)) {
        s->setReadOnly(!on);
        if (!on)
            s->setValue(0);
    }
    m_loading = false;
    recalc();
}

void TFWorkTypeEd::recalc() {
    if (m_loading)
        return;
    const TWorkTypeTotals t = RecalcTotals(Current(), Ticks());
    for (int d = 0; d < 7; ++d)
        m_sums[size_t(d)]->setText(sumText(t.Day[size_t(d)]));
    m_sums[7]->setText(sumText(t.BeforeHoliday));
    m_sums[8]->setText(sumText(t.BeforeHolidayFriday));
    m_sums[9]->setText(sumText(t.Duty1));
    m_sums[10]->setText(sumText(t.Duty2));
    m_dutyBreak->setText(sumText(t.DutyBreak));
    m_total->setText(sumText(t.All));
    m_dutyTotal->setText(sumText(t.All));
}

bool TFWorkTypeEd::CheckRecord() {
    const TWorkType type = Current();
    const TWorkTypeTicks ticks = Ticks();
    const TWorkTypeTotals totals = RecalcTotals(type, ticks);
    if (type.RecType == 0 && NegativeDay(totals, ticks) >= 0) {
        ShowInfo(tr("Тривалість робочого дня не може бути від'ємною"));
        return false;
    }
    db::DataSet& ds = DataSet();
    for (const auto& [column, field] : m_times)
        ds.setValue(column, field->value());
    ds.setValue(QStringLiteral("rec_type"), type.RecType);
    // the name keeps no line breaks
    QString name = ds.value(QStringLiteral("NAZVA")).toString();
    name.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    ds.setValue(QStringLiteral("NAZVA"), name);
    // a working week with no day keeps its former days and duration
    const QString days = MakeWorkDaysText(type, ticks);
    if (!days.isEmpty()) {
        ds.setValue(QStringLiteral("work_days"), days);
        ds.setValue(QStringLiteral("duration"), DurationValue(totals.All));
    }
    return true;
}

void RegisterWorkTypeWindows() {
    RegisterTableDef(&WorkTypeDef());
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFWorkType.ShowInstance"), [](QObject*, const QVariant&) {
        TFWorkType::ShowInstance(false, TWorkTypeKind::All, TCommandDispatcher::instance().OwnerWindow());
    });
    // the post dialog of the personnel card picks the post's type from every type
    personnel::PersonnelWindows().pickWorkType = [](QWidget* parent, int& workTypeId) {
        return TFWorkType::ShowInstance(true, TWorkTypeKind::All, parent, &workTypeId);
    };
}

} // namespace vc::schedules

#include "moc_WorkTypeWindows.cpp"
