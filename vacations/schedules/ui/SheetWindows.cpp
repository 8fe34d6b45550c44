#include "vacations/schedules/ui/SheetWindows.h"
#include "shell/widgets/DateEdit.h"
#include "vacations/schedules/ui/ScheduleSession.h"

#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "core/keys/SelectionLists.h"
#include "institutions/podrazd/SubdivisionAccess.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "office/office/OpenOffice.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/WorkingDate.h"
#include "shell/mainwindow/Dispatcher.h"
#include "vacations/schedules/ScheduleStore.h"
#include "vacations/schedules/TimeSheetPrint.h"
#include "core/ui/GridRoutines.h"
#include "shell/pickers/WorkerSelect.h"
#include "vacations/ui/InstitutionPane.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::schedules {

namespace {

QString sheetAccess() { return SessionSubdivisionAccess(QStringLiteral("sd.")); }

QTableWidget* sheetGrid(QWidget* parent, const QString& name, const QStringList& captions) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->setColumnCount(int(captions.size()));
    g->setHorizontalHeaderLabels(captions);
    return g;
}

} // namespace

// ---------------------------------------------------------------- P-5

TfP5Tuning::TfP5Tuning(const std::optional<std::pair<TInstitutionKey, int>>& schedule, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfP5Tuning"));
    setWindowTitle(tr("Форма П-5"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);
    auto* cond = new QWidget(m_pages);
    auto* form = new QFormLayout(cond);
    // the institution: the names of its key's parts, read-only, picked in the institution register
    const QString keyCaptions[4] = {tr("Область"), tr("Група"), tr("Територія"), tr("Медичний заклад")};
    const QString keyFields[4] = {QStringLiteral("RegionName"), QStringLiteral("GroupName"), QStringLiteral("TerritoryName"),
                                  QStringLiteral("InstitutionName")};
    auto pickLine = [&](QLineEdit* edit, const QString& pickName, const QString& clearName) {
        auto* line = new QWidget(cond);
        auto* ll = new QHBoxLayout(line);
        ll->setContentsMargins(0, 0, 0, 0);
        edit->setParent(line);
        edit->setReadOnly(true);
        ll->addWidget(edit, 1);
        auto* pick = new QToolButton(line);
        pick->setObjectName(pickName);
        pick->setText(QStringLiteral("..."));
        pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        auto* clear = new QToolButton(line);
        clear->setObjectName(clearName);
        clear->setText(QStringLiteral("X"));
        clear->setToolTip(tr("Скинути"));
        ll->addWidget(pick);
        ll->addWidget(clear);
        return std::make_tuple(line, pick, clear);
    };
    for (int i = 0; i < 4; ++i) {
        m_keyNames[size_t(i)] = new QLineEdit(cond);
        m_keyNames[size_t(i)]->setObjectName(keyFields[i]);
        if (i < 3) {
            m_keyNames[size_t(i)]->setReadOnly(true);
            form->addRow(keyCaptions[i], m_keyNames[size_t(i)]);
        }
    }
    m_keyNames[3]->setMinimumWidth(420);
    const auto [instLine, instPick, instClear] = pickLine(m_keyNames[3], QStringLiteral("InstitutionPick"), QStringLiteral("InstitutionClear"));
    form->addRow(keyCaptions[3], instLine);
    connect(instPick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickInstitution(); }); });
    connect(instClear, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { ClearInstitution(); }); });
    for (QLineEdit* e : m_keyNames) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), e);
        key->setContext(Qt::WidgetShortcut);
        connect(key, &QShortcut::activated, instPick, &QToolButton::click);
    }
    // the subdivisions: their names, read-only, ticked in the subdivision register
    m_subdivisionNames = new QLineEdit(cond);
    m_subdivisionNames->setObjectName(QStringLiteral("SubdivisionNames"));
    const auto [subLine, subPick, subClear] = pickLine(m_subdivisionNames, QStringLiteral("SubdivisionPick"), QStringLiteral("SubdivisionClear"));
    m_subdivisionPick = subPick;
    form->addRow(tr("Підрозділ"), subLine);
    connect(subPick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickSubdivisions(); }); });
    connect(subClear, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { ClearSubdivisions(); }); });
    auto* subKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_subdivisionNames);
    subKey->setContext(Qt::WidgetShortcut);
    connect(subKey, &QShortcut::activated, this, [this] {
        if (m_subdivisionPick->isEnabled())
            m_subdivisionPick->click();
    });
    const QDate today = WorkingDate();
    m_from = NewDateBox(QDate(today.year(), today.month(), 1), cond);
    m_till = NewDateBox(QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1), cond);
    m_from->setObjectName(QStringLiteral("FromDate"));
    m_till->setObjectName(QStringLiteral("TillDate"));
    auto* period = new QWidget(cond);
    auto* pl = new QHBoxLayout(period);
    pl->setContentsMargins(0, 0, 0, 0);
    for (auto* d : {m_from, m_till}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        pl->addWidget(d);
    }
    pl->addStretch();
    // the end follows a start moved to another month, the start an end moved to another month
    connect(m_from, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (m_periodEcho || !d.isValid())
            return;
        const QDate till = m_till->date();
        if (till.year() != d.year() || till.month() != d.month()) {
            m_periodEcho = true;
            m_till->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
            m_periodEcho = false;
        }
    });
    connect(m_till, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (m_periodEcho || !d.isValid())
            return;
        const QDate from = m_from->date();
        if (from.year() != d.year() || from.month() != d.month()) {
            m_periodEcho = true;
            m_from->setDate(QDate(d.year(), d.month(), 1));
            m_periodEcho = false;
        }
    });
    // the statuses of the workers listed, chosen in the status dialog ("..." or Ctrl+F1)
    QWidget* statusLine =
        vacations::WorkerStatusLine(cond, QStringLiteral("StatusEdit"), QStringLiteral("StatusPick"), &m_status, [this] { clearSheet(); });
    form->addRow(tr("Статус працівника"), statusLine);
    m_reportDate = NewDateBox(today, cond);
    m_reportDate->setObjectName(QStringLiteral("ReportDate"));
    m_reportDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_reportDate->setCalendarPopup(true);
    form->addRow(tr("Дата звіту"), m_reportDate);
    m_documentNumber = new QLineEdit(cond);
    m_documentNumber->setObjectName(QStringLiteral("DocumentNumber"));
    m_documentNumber->setMaxLength(20);
    form->addRow(tr("Номер документа"), m_documentNumber);
    form->addRow(tr("Період"), period);
    auto hm = [&](QSpinBox*& h, QSpinBox*& m, int hours) {
        auto* w = new QWidget(cond);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        h = new QSpinBox(w);
        h->setRange(0, 24);
        h->setValue(hours);
        m = new QSpinBox(w);
        m->setRange(0, 99);
        l->addWidget(h);
        l->addWidget(new QLabel(tr("год."), w));
        l->addWidget(m);
        l->addWidget(new QLabel(tr("хв."), w));
        l->addStretch();
        return w;
    };
    form->addRow(tr("Тривалість робочого дня (пн., вт., ср., чт.):"), hm(m_fullH, m_fullM, 8));
    form->addRow(tr("Тривалість скороченого робочого дня (пт.):"), hm(m_fridayH, m_fridayM, 7));
    auto yesNo = [&](const QString& caption) {
        auto* b = new QComboBox(cond);
        b->addItems({tr("так"), tr("ні")});
        form->addRow(caption, b);
        return b;
    };
    m_trim = yesNo(tr("Скорочений робочий день перед святами"));
    m_trim->setObjectName(QStringLiteral("TrimBeforeHolidayBox"));
    m_legend = yesNo(tr("Друкувати умовні позначиння"));
    m_legend->setObjectName(QStringLiteral("PrintLegendBox"));
    m_fullH->setObjectName(QStringLiteral("FullHours"));
    m_fullM->setObjectName(QStringLiteral("FullMinutes"));
    m_fridayH->setObjectName(QStringLiteral("TrimHours"));
    m_fridayM->setObjectName(QStringLiteral("TrimMinutes"));
    m_useSchedule = new QComboBox(cond);
    m_useSchedule->setObjectName(QStringLiteral("UseScheduleBox"));
    m_useSchedule->addItems({tr("так"), tr("ні")});
    m_useScheduleLabel = new QLabel(tr("Використовувати дані з графіку роботи"), cond);
    form->addRow(m_useScheduleLabel, m_useSchedule);
    m_dayOffCaption = new QLineEdit(tr("ВХ"), cond);
    m_dayOffCaption->setMaxLength(2);
    m_dayOffCaption->setObjectName(QStringLiteral("DayOffCaption"));
    // the fill of the days off in the printout: the grey of the blank, or none
    m_dayOffColor = new QComboBox(cond);
    m_dayOffColor->setObjectName(QStringLiteral("DayOffColorBox"));
    m_dayOffColor->addItem(tr("Сірий"), 12763842);
    m_dayOffColor->setItemData(0, QColor(0xC2, 0xC2, 0xC2), Qt::DecorationRole);
    m_dayOffColor->addItem(tr("Без заливки"), -1);
    auto* dayOff = new QWidget(cond);
    auto* dl = new QHBoxLayout(dayOff);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(m_dayOffCaption);
    dl->addWidget(m_dayOffColor);
    dl->addStretch();
    form->addRow(tr("Позначати вихідні дні"), dayOff);
    // the three who sign the sheet: a post and a name each, typed or taken from a worker
    const QString signerCaptions[3] = {tr("Відповідальн.особа"), tr("Керівник підрозділу"), tr("Прац. кадр. служби")};
    const vacations::TSignerNames signerNames{QStringLiteral("SignerPost%1"), QStringLiteral("SignerName%1"),
                                              QStringLiteral("SignerPick%1"), QStringLiteral("SignerClear%1")};
    for (int i = 0; i < 3; ++i) {
        const vacations::TSignerLine line = vacations::SignerLine(
            cond, signerNames, i, tr("посада"), [this, i] { RunGuarded(this, [this, i] { PickSigner(i); }); });
        m_signerPost[size_t(i)] = line.post;
        m_signerName[size_t(i)] = line.name;
        form->addRow(signerCaptions[i], line.line);
    }
    auto* buttons = new QHBoxLayout;
    auto* build = new QPushButton(tr("Сформувати"), cond);
    build->setObjectName(QStringLiteral("BuildButton"));
    build->setShortcut(QKeySequence(Qt::Key_F2));
    auto* cancel = new QPushButton(tr("Скасувати"), cond);
    buttons->addStretch();
    buttons->addWidget(build);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(build, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildSheet(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_pages->addTab(cond, tr("Умови звіту"));

    auto* report = new QWidget(m_pages);
    auto* rl = new QVBoxLayout(report);
    m_print = new QPushButton(tr("Друк"), report);
    m_print->setObjectName(QStringLiteral("PrintButton"));
    m_print->setToolTip(tr("Друк звіту"));
    auto* printLine = new QHBoxLayout;
    printLine->addWidget(m_print);
    // the width of the day columns
    m_columnWidth = new QSpinBox(report);
    m_columnWidth->setObjectName(QStringLiteral("ColumnWidth"));
    m_columnWidth->setRange(20, 99);
    m_columnWidth->setValue(25);
    printLine->addWidget(new QLabel(tr("Ширина колонок"), report));
    printLine->addWidget(m_columnWidth);
    printLine->addStretch();
    rl->addLayout(printLine);
    QStringList captions{tr("№ п/п"), tr("Таб.№"), tr("Стать"), tr("ПІБ"), tr("Посада"), tr("Ставка")};
    for (int d = 1; d <= 31; ++d)
        captions << QString::number(d);
    captions << tr("Відпрац. днів") << tr("Відпрац. годин") << tr("Неявок") << tr("Осн. і дод. відпустки")
             << tr("Відпустка у зв. з навч.") << tr("Без збер. з/п") << tr("Тимч. непр.") << tr("Відрядж.");
    m_grid = sheetGrid(report, QStringLiteral("SheetGrid"), captions);
    const auto dayWidths = [this] {
        for (int c = 6; c < 37; ++c)
            m_grid->setColumnWidth(c, m_columnWidth->value());
    };
    dayWidths();
    connect(m_columnWidth, &QSpinBox::valueChanged, this, dayWidths);
    rl->addWidget(m_grid, 1);
    connect(m_print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintSheet(); }); });
    m_pages->addTab(report, tr("Звіт"));
    m_pages->setTabEnabled(1, false);

    TInstitutionKey start;
    int startSub = -1;
    if (schedule) {
        start = schedule->first;
        RunGuarded(this, [&] {
            db::Transaction tr(SessionDatabase(), db::TransactionParams::readOnly());
            if (const auto h = TScheduleHeader::Read(SessionDatabase(), tr, schedule->first, schedule->second)) {
                const QDate first(h->Year, h->Month, 1);
                m_from->setDate(first);
                m_till->setDate(first.addMonths(1).addDays(-1));
                if (h->Subdivision)
                    startSub = h->Subdivision->Subdivision;
                // the schedule's signatures
                const TScheduleSignatory* signers[3] = {&h->Responsible, &h->SubdivisionHead, &h->HR};
                for (int i = 0; i < 3; ++i) {
                    m_signerPost[size_t(i)]->setText(signers[i]->PostName.trimmed());
                    m_signerName[size_t(i)]->setText(signers[i]->Name.trimmed());
                }
            }
        });
    } else {
        try {
            start = TInstitutionUtil::GetDefaultInstitutionKey();
        } catch (...) {
        }
    }
    RunGuarded(this, [this, start] { setInstitution(start); });
    // the subdivision of the last sheet, when no schedule gives one and it is still in the list
    m_storage = std::make_unique<TFormStorage>(this);
    m_storage->SetStorePlacement(false);
    m_storage->AddValue(QStringLiteral("FSubdivision"),
                        [this] { return QString::number(m_subdivision); },
                        [this](const QString& v) { m_storedSubdivision = v.toInt(); });
    // the sheet's settings as the user left them: the day-off caption and colour, the working day
    // and the shortened one, the shortened day before holidays, the legend, the column width
    m_storage->AddValue(QStringLiteral("DayOffCaption"), [this] { return m_dayOffCaption->text(); },
                        [this](const QString& v) { m_dayOffCaption->setText(v); });
    const std::pair<const char*, QComboBox*> lists[] = {
        {"DayOffColor", m_dayOffColor}, {"TrimBeforeHoliday", m_trim}, {"PrintLegend", m_legend}};
    for (const auto& [key, box] : lists)
        m_storage->AddValue(QLatin1String(key), [box] { return QString::number(box->currentIndex()); },
                            [box](const QString& v) {
                                bool ok = false;
                                const int i = v.toInt(&ok);
                                if (ok && i >= 0 && i < box->count())
                                    box->setCurrentIndex(i);
                            });
    const std::pair<const char*, QSpinBox*> numbers[] = {{"ColumnWidth", m_columnWidth}, {"FullHours", m_fullH},
                                                         {"FullMinutes", m_fullM},       {"TrimHours", m_fridayH},
                                                         {"TrimMinutes", m_fridayM}};
    for (const auto& [key, spin] : numbers)
        m_storage->AddValue(QLatin1String(key), [spin] { return QString::number(spin->value()); },
                            [spin](const QString& v) {
                                bool ok = false;
                                const int n = v.toInt(&ok);
                                if (ok)
                                    spin->setValue(n);
                            });
    m_storage->RestoreFormPlacement();
    if (!schedule && startSub < 0)
        startSub = m_storedSubdivision;
    // dropped when the subdivision no longer has a name in that institution
    if (startSub >= 0 && !m_key.IsEmpty())
        RunGuarded(this, [this, startSub] {
            if (!TSubdivisionUtil::GetName(SessionDatabase(), TSubdivisionKey{m_key, startSub}).isEmpty())
                m_subdivision = startSub;
        });
    RunGuarded(this, [this] { showSubdivisions(); });
    connect(m_from, &QDateEdit::dateChanged, this, [this] { RunGuarded(this, [this] { refreshSchedule(); }); });
    RunGuarded(this, [this] { refreshSchedule(); });
    resize(1150, 620);
}

TfP5Tuning::~TfP5Tuning() = default;

void TfP5Tuning::done(int result) {
    if (m_storage)
        m_storage->SaveFormPlacement();
    QDialog::done(result);
}

void TfP5Tuning::ShowInstance(const std::optional<std::pair<TInstitutionKey, int>>& schedule, QWidget* parent) {
    TfP5Tuning w(schedule, parent);
    w.exec();
}

void TfP5Tuning::PickSigner(int which) {
    const QString captions[3] = {tr("Вибір відповідальної особи"), tr("Вибір керівника підрозділу"),
                                 tr("Вибір працівника кадрової служби")};
    TWorkerSelectForm picker(this);
    picker.setWindowTitle(captions[which]);
    picker.Institution = m_key;
    picker.InstitutionSet = !picker.Institution.IsEmpty();
    if (picker.exec() != QDialog::Accepted || !picker.WorkerSet)
        return;
    // the worker's full name and the staff post of the main post
    const auto chosen = TScheduleStore::Signatory(SessionDatabase(), picker.Worker);
    if (!chosen)
        return;
    m_signerPost[size_t(which)]->setText(chosen->PostName.trimmed());
    m_signerName[size_t(which)]->setText(chosen->Name.trimmed());
}

void TfP5Tuning::setInstitution(const TInstitutionKey& key) {
    QStringList names(4);
    if (key.Region >= 0) {
        // the names of the parts chosen; a part left unset matches any
        db::Database& db = SessionDatabase();
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        const SqlCondition scope = TInstitutionUtil::GetScopeCondition(key, QStringLiteral("u."));
        q.setSql(QStringLiteral("select first 1 o.nazva, g.nazva, t.nazva, u.povna_nazva from reg_ustan u"
                                " left join dic_oblast o on o.dic_oblast_id = u.dic_oblast_id"
                                " left join dic_gruppa g on g.dic_oblast_id = u.dic_oblast_id and g.dic_gruppa_id = u.gruppa"
                                " left join dic_territoriy t on t.dic_oblast_id = u.dic_oblast_id and t.dic_gruppa_id = u.gruppa"
                                " and t.dic_territoriy_id = u.territoriy where ") + scope.text);
        q.setParams(scope.params);
        q.execute();
        if (q.next()) {
            const int parts[4] = {key.Region, key.Group, key.Territory, key.Institution};
            for (int i = 0; i < 4; ++i)
                if (parts[i] >= 0)
                    names[i] = q.value(i).toString().trimmed();
        }
        tr.commit();
    }
    m_key = key;
    for (int i = 0; i < 4; ++i) {
        m_keyNames[size_t(i)]->setText(names[i]);
        m_keyNames[size_t(i)]->setCursorPosition(0);
    }
    m_subdivisionPick->setEnabled(!m_key.IsEmpty());
}

void TfP5Tuning::PickInstitution() {
    TInstitutionKey key = m_key;
    if (!TInstitutionUtil::Select(key))
        return;
    key = TInstitutionUtil::GetSingleInstitutionKey(key);
    if (!(key == m_key))
        changeInstitution(key);
}

void TfP5Tuning::ClearInstitution() { changeInstitution(TInstitutionKey{-1, -1, -1, -1}); }

void TfP5Tuning::changeInstitution(const TInstitutionKey& key) {
    // another institution: the subdivisions, signatories and sheet of the last one let go
    m_subdivision = -1;
    m_ticked.clear();
    for (int i = 0; i < 3; ++i) {
        m_signerPost[size_t(i)]->clear();
        m_signerName[size_t(i)]->clear();
    }
    setInstitution(key);
    showSubdivisions();
    clearSheet();
    refreshSchedule();
}

void TfP5Tuning::PickSubdivisions() {
    if (m_key.IsEmpty())
        return;
    TSelectedSubdivisionList ticked;
    for (const TSubdivisionKey& k : m_ticked)
        ticked.Add(k);
    TFormDic_Podrazd picker(m_key, this);
    picker.IsMultiSelect = true;
    picker.Subdivisions = &ticked;
    picker.aDIC_OBLAST_ID = m_key.Region;
    picker.aGRUPPA = m_key.Group;
    picker.aTERRITORIY = m_key.Territory;
    picker.aNOM_USTAN = m_key.Institution;
    picker.aID = m_subdivision;
    if (picker.exec() != QDialog::Accepted)
        return;
    // the ticked ones; none ticked: the one the register was left on
    m_ticked.clear();
    for (int i = 0; i < ticked.Count(); ++i)
        if (ticked[i].Institution == m_key)
            m_ticked << ticked[i];
    m_subdivision = m_ticked.isEmpty() && picker.aID >= 0 ? picker.aID : -1;
    showSubdivisions();
    clearSheet();
    refreshSchedule();
}

void TfP5Tuning::ClearSubdivisions() {
    m_subdivision = -1;
    m_ticked.clear();
    showSubdivisions();
    clearSheet();
    refreshSchedule();
}

QList<TSubdivisionKey> TfP5Tuning::Subdivisions() const {
    QList<TSubdivisionKey> all = m_ticked;
    if (m_subdivision >= 0 && !m_key.IsEmpty() && !all.contains(TSubdivisionKey{m_key, m_subdivision}))
        all.prepend(TSubdivisionKey{m_key, m_subdivision});
    return all;
}

void TfP5Tuning::showSubdivisions() {
    QStringList names;
    for (const TSubdivisionKey& k : Subdivisions())
        names << TSubdivisionUtil::GetName(SessionDatabase(), k).trimmed();
    m_subdivisionNames->setText(names.join(QStringLiteral("; ")));
    m_subdivisionNames->setCursorPosition(0);
}

void TfP5Tuning::clearSheet() {
    m_sheet = TTimeSheet{};
    m_grid->setRowCount(0);
    m_print->setEnabled(false);
    m_pages->setTabEnabled(1, false);
}

void TfP5Tuning::refreshSchedule() {
    m_schedule.reset();
    const TInstitutionKey k = m_key;
    const QList<TSubdivisionKey> chosen = Subdivisions();
    if (!k.IsEmpty()) {
        // the schedule of the one subdivision chosen, else the institution's own
        std::optional<TSubdivisionKey> s;
        if (chosen.size() == 1)
            s = chosen.first();
        TScheduleScope scope;
        scope.SchedulerUser = SessionIsScheduler();
        scope.User = SessionUser();
        db::Transaction tr(SessionDatabase(), db::TransactionParams::readOnly());
        m_schedule = TScheduleStore::FindSchedule(SessionDatabase(), tr, k, s, m_from->date().year(), m_from->date().month(), scope);
    }
    m_useSchedule->setVisible(m_schedule.has_value());
    m_useScheduleLabel->setVisible(m_schedule.has_value());
}

bool TfP5Tuning::BuildSheet() {
    TSheetOptions o;
    o.Institution = m_key;
    o.From = m_from->date();
    o.Till = m_till->date();
    o.FullH = m_fullH->value();
    o.FullM = m_fullM->value();
    o.FridayH = m_fridayH->value();
    o.FridayM = m_fridayM->value();
    o.TrimBeforeHoliday = m_trim->currentIndex() == 0;
    o.AccessCondition = sheetAccess();
    o.Subdivisions = Subdivisions();
    if (m_schedule && m_useSchedule->currentIndex() == 0)
        o.ScheduleId = m_schedule;
    o.Statuses = vacations::WorkerStatusCodes(m_status->text());
    const QString error = CheckSheetOptions(o);
    if (!error.isEmpty()) {
        ShowError(error);
        return false;
    }
    if (o.Subdivisions.isEmpty() && !AskYesNo(tr("Не вибраний підрозділ. Ви дійсно бажаєте сформувати табель для всього закладу?"),
                             TMsgDlgBtn::mbNo))
        return false;
    m_sheet = TTimeSheet::Build(SessionDatabase(), o);
    const QString caption = m_dayOffCaption->text();
    m_grid->setRowCount(0);
    for (int d = 1; d <= 31; ++d)
        m_grid->setColumnHidden(5 + d, d > m_sheet.Days());
    for (const auto& r : m_sheet.Rows) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        auto put = [&](int col, const QString& text) { m_grid->setItem(row, col, new QTableWidgetItem(text)); };
        put(0, r.Number);
        if (r.IsHeader) {
            auto* item = new QTableWidgetItem(r.Name);
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            m_grid->setItem(row, 3, item);
            continue;
        }
        put(1, r.TabNumber);
        put(2, r.Sex);
        put(3, r.Name);
        put(4, r.PostName);
        put(5, QString::number(r.Rate));
        for (int d = 1; d <= m_sheet.Days(); ++d)
            put(5 + d, r.DayText(d, caption));
        put(37, QString::number(r.WorkedDays));
        put(38, r.HoursText());
        put(39, QString::number(r.Absence));
        for (int g = 0; g < 5; ++g)
            put(40 + g, QString::number(r.Groups[size_t(g)]));
    }
    m_print->setEnabled(!m_sheet.Rows.isEmpty());
    m_pages->setTabEnabled(1, true);
    m_pages->setCurrentIndex(1);
    return true;
}

bool TfP5Tuning::PrintSheet() {
    if (m_sheet.Rows.isEmpty()) {
        ShowWarning(tr("Відсутні дані для друку форми"));
        return false;
    }
    TSheetPrintHead head;
    head.InstitutionName = m_keyNames[3]->text();
    head.SubdivisionNames = m_subdivisionNames->text();
    head.ReportDate = m_reportDate->date();
    head.DocumentNumber = m_documentNumber->text();
    head.DayOffCaption = m_dayOffCaption->text();
    head.DayOffColor = m_dayOffColor->currentData().toInt();
    head.Legend = m_legend->currentIndex() == 0;
    head.Edrpou = TScheduleStore::InstitutionHead(SessionDatabase(), m_key).second;
    for (int i = 0; i < 3; ++i)
        head.Signers[size_t(i)] = {m_signerPost[size_t(i)]->text(), m_signerName[size_t(i)]->text()};
    // the grid stays on its cell while the document is written
    const int row = m_grid->currentRow(), column = m_grid->currentColumn();
    const bool printed = PrintTimeSheet(m_sheet, head);
    if (row >= 0)
        m_grid->setCurrentCell(row, column);
    return printed;
}

// ---------------------------------------------------------------- sick-leave certificates

TSickLeavesForm::TSickLeavesForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSickLeavesForm"));
    setWindowTitle(tr("Імпорт лікарняних листів"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("Steps"));
    layout->addWidget(m_pages, 1);

    // the file
    auto* selectPage = new QWidget(m_pages);
    auto* sp = new QVBoxLayout(selectPage);
    sp->addWidget(new QLabel(tr("Оберіть файл електронних лікарняних листів (XML) і натисніть \"Далі\"."), selectPage));
    auto* fileRow = new QHBoxLayout;
    m_file = new QLineEdit(selectPage);
    m_file->setObjectName(QStringLiteral("FileEdit"));
    auto* browse = new QPushButton(tr("..."), selectPage);
    browse->setObjectName(QStringLiteral("BrowseButton"));
    auto* fileLabel = new QLabel(tr("Файл"), selectPage);
    fileLabel->setBuddy(m_file);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    sp->addLayout(fileRow);
    sp->addStretch(1);
    m_pages->addWidget(selectPage);

    // the certificates as matched, the legend of the markers, and the worker chosen by hand
    auto* dataPage = new QWidget(m_pages);
    auto* dp = new QVBoxLayout(dataPage);
    auto* legend = new QHBoxLayout;
    const QList<QPair<QColor, QString>> marks{{Qt::red, tr("не знайдено відповідного працівника")},
                                              {QColor(0, 128, 128), tr("працівник ідетифікований")},
                                              {QColor(135, 206, 235), tr("не співпадає ідетифікаційний номер")},
                                              {Qt::blue, tr("не співпадає прізвище, ім'я та по-батькові")},
                                              {Qt::gray, tr("відповідний запис вже внесено")}};
    for (const auto& [color, text] : marks) {
        auto* mark = new QLabel(dataPage);
        mark->setFixedSize(12, 12);
        mark->setAutoFillBackground(true);
        QPalette pal = mark->palette();
        pal.setColor(QPalette::Window, color);
        mark->setPalette(pal);
        legend->addWidget(mark);
        auto* label = new QLabel(text, dataPage);
        label->setWordWrap(true);
        legend->addWidget(label, 1);
    }
    dp->addLayout(legend);
    m_preview = sheetGrid(dataPage, QStringLiteral("ContentGrid"), {QString(), tr("Працівник"), tr("Ідент.номер"), tr("Період")});
    m_preview->setColumnWidth(0, 32);
    m_preview->setColumnWidth(1, 256);
    m_preview->setColumnWidth(3, 160);
    dp->addWidget(m_preview, 1);
    auto* selectRow = new QHBoxLayout;
    selectRow->addStretch(1);
    m_select = new QPushButton(tr("Вибрати працівника"), dataPage);
    m_select->setObjectName(QStringLiteral("SelectWorkerButton"));
    selectRow->addWidget(m_select);
    dp->addLayout(selectRow);
    auto* selectAction = new QAction(tr("Вибрати працівника"), m_preview);
    selectAction->setObjectName(QStringLiteral("acSelectWorker"));
    m_preview->addAction(selectAction);
    m_preview->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(selectAction, &QAction::triggered, this, [this] { RunGuarded(this, [this] { SelectWorker(); }); });
    connect(m_select, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { SelectWorker(); }); });
    connect(m_preview, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { SelectWorker(); }); });
    m_pages->addWidget(dataPage);

    // the options of the import
    auto* settingsPage = new QWidget(m_pages);
    auto* op = new QVBoxLayout(settingsPage);
    auto* search = new QGroupBox(tr("Пошук працівника виконувати"), settingsPage);
    auto* sl = new QVBoxLayout(search);
    m_byNumber = new QRadioButton(tr("за ідентифікаційним номером"), search);
    m_byNumber->setObjectName(QStringLiteral("rbSelectIdNumber"));
    m_byName = new QRadioButton(tr("за прізвищем, ім'ям та по-батькові"), search);
    m_byName->setObjectName(QStringLiteral("rbSelectFio"));
    m_byNumber->setChecked(true);
    sl->addWidget(m_byNumber);
    sl->addWidget(m_byName);
    auto* present = new QGroupBox(tr("За наявністю імпортуємого запису"), settingsPage);
    auto* pl = new QVBoxLayout(present);
    m_updateEnd = new QCheckBox(tr("оновлювати кінцеву дату лікарняного листа"), present);
    m_updateEnd->setObjectName(QStringLiteral("cbUpdateEndDate"));
    m_updateNumber = new QCheckBox(tr("оновлювати номер лікарняного листа"), present);
    m_updateNumber->setObjectName(QStringLiteral("cbUpdateNumber"));
    m_updateEnd->setChecked(true);
    m_updateNumber->setChecked(true);
    pl->addWidget(m_updateEnd);
    pl->addWidget(m_updateNumber);
    op->addWidget(search);
    op->addWidget(present);
    op->addStretch(1);
    m_pages->addWidget(settingsPage);

    // the import running, then its result
    auto* importPage = new QWidget(m_pages);
    auto* ip = new QVBoxLayout(importPage);
    m_progress = new QProgressBar(importPage);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    ip->addWidget(m_progress);
    m_result = sheetGrid(importPage, QStringLiteral("ResultGrid"), {tr("Працівник"), tr("Ідент.номер"), tr("Період"), tr("Опис")});
    m_result->setColumnWidth(0, 256);
    m_result->setColumnWidth(2, 160);
    m_result->horizontalHeader()->setStretchLastSection(true);
    ip->addWidget(m_result, 1);
    m_pages->addWidget(importPage);

    auto* bottom = new QHBoxLayout;
    m_print = new QPushButton(tr("Друк"), this);
    m_print->setObjectName(QStringLiteral("PrintButton"));
    connect(m_print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintLog(); }); });
    bottom->addWidget(m_print);
    bottom->addStretch(1);
    m_prev = new QPushButton(tr("Назад"), this);
    m_prev->setObjectName(QStringLiteral("PrevButton"));
    m_prev->setAutoDefault(false);
    m_next = new QPushButton(tr("Далі"), this);
    m_next->setObjectName(QStringLiteral("NextButton"));
    m_next->setDefault(true);
    bottom->addWidget(m_prev);
    bottom->addWidget(m_next);
    layout->addLayout(bottom);
    connect(m_prev, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Prev(); }); });
    connect(m_next, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Next(); }); });
    connect(m_file, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, windowTitle(), m_file->text(),
                                                       tr("XML files (*.xml);;All files (*.*)"));
        if (!f.isEmpty())
            m_file->setText(f);
    });
    showStep(StepSelect);
    resize(qMax(sizeHint().width(), 900), 620);
}

void TSickLeavesForm::showStep(TStep step) {
    m_step = step;
    m_pages->setCurrentIndex(step == StepFinish ? int(StepImport) : int(step));
    m_progress->setVisible(step == StepImport);
    m_result->setVisible(step == StepFinish);
    m_print->setVisible(step == StepFinish);
    m_prev->setVisible(step != StepSelect);
    m_next->setText(step == StepFinish ? tr("Закрити") : tr("Далі"));
    updateButtons();
    if (step == StepSelect)
        m_file->setFocus();
    else if (step == StepData)
        m_preview->setFocus();
}

void TSickLeavesForm::updateButtons() {
    // the steps wait while the import runs
    bool next = !m_running;
    switch (m_step) {
    case StepSelect: next = next && QFileInfo(m_file->text().trimmed()).isFile(); break;
    case StepData: next = next && !m_certs.isEmpty(); break;
    case StepImport: next = false; break;
    default: break;
    }
    m_next->setEnabled(next);
    m_prev->setEnabled(!m_running);
    m_select->setEnabled(!m_running && !m_certs.isEmpty());
    m_print->setEnabled(!m_running && m_result->rowCount() > 0);
}

bool TSickLeavesForm::Next() {
    if (m_running)
        return false;
    switch (m_step) {
    case StepSelect: {
        const QString file = m_file->text().trimmed();
        if (!QFileInfo(file).isFile())
            return false;
        // the certificates shown stay, with their workers chosen by hand, while the file is the same
        if (m_loaded.isEmpty() || QFileInfo(file).absoluteFilePath() != m_loaded) {
            if (!loadFile(file))
                return false;
        }
        showStep(StepData);
        m_preview->setCurrentCell(m_certs.isEmpty() ? -1 : 0, 1);
        return true;
    }
    case StepData:
        if (m_certs.isEmpty())
            return false;
        showStep(StepSettings);
        return true;
    case StepSettings: return importFile();
    case StepImport: return false;
    case StepFinish: accept(); return true;
    }
    return false;
}

bool TSickLeavesForm::Prev() {
    if (m_running || m_step == StepSelect)
        return false;
    // from the result the way back leads to the options
    showStep(m_step == StepFinish ? StepSettings : TStep(int(m_step) - 1));
    return true;
}

void TSickLeavesForm::reject() {
    // a close asked while the import runs waits for its end
    if (m_running)
        return;
    QDialog::reject();
}

bool TSickLeavesForm::loadFile(const QString& fileName) {
    QList<TSickCertificate> read;
    const QString error = LoadSickCertificates(fileName, &read);
    m_certs.clear();
    m_loaded.clear();
    if (!error.isEmpty()) {
        showCertificates();
        ShowError(error);
        return false;
    }
    TSickImportScope scope;
    try {
        scope.Institution = TInstitutionUtil::GetDefaultInstitutionKey();
    } catch (...) {
    }
    scope.AccessCondition = sheetAccess();
    db::Transaction tr(SessionDatabase(), db::TransactionParams::readOnly());
    for (auto& c : read)
        TSickLeaveImport::Match(SessionDatabase(), tr, c, scope);
    m_certs = read;
    m_loaded = QFileInfo(fileName).absoluteFilePath();
    showCertificates();
    return true;
}

void TSickLeavesForm::showCertificates() {
    static const QColor colors[] = {QColor(), Qt::red, QColor(0, 128, 128), QColor(135, 206, 235), Qt::blue,
                                    QColor(255, 165, 0), QColor(255, 165, 0), Qt::gray};
    m_preview->setRowCount(0);
    for (const auto& c : m_certs) {
        const int row = m_preview->rowCount();
        m_preview->insertRow(row);
        auto* marker = new QTableWidgetItem();
        if (c.State > 0 && c.State < 8)
            marker->setBackground(colors[c.State]);
        m_preview->setItem(row, 0, marker);
        m_preview->setItem(row, 1, new QTableWidgetItem(c.Fio()));
        m_preview->setItem(row, 2, new QTableWidgetItem(c.NumIdent));
        m_preview->setItem(row, 3, new QTableWidgetItem(c.Period()));
    }
    updateButtons();
}

bool TSickLeavesForm::SelectWorker() {
    const int row = m_preview->currentRow();
    if (m_running || m_step != StepData || row < 0 || row >= m_certs.size())
        return false;
    TSickCertificate& c = m_certs[row];
    TWorkerKey worker = c.Worker.value_or(TWorkerKey{}); // the row's worker, or none
    if (!TWorkerSelectForm::Select(worker))
        return false;
    TSickLeaveImport::ChooseWorker(c, worker);
    showCertificates();
    m_preview->setCurrentCell(row, 1);
    return true;
}

bool TSickLeavesForm::PrintLog() {
    if (m_running || m_result->rowCount() == 0)
        return false;
    return ExportTableToOffice(m_result, 0);
}

bool TSickLeavesForm::importFile() {
    if (m_running || m_certs.isEmpty())
        return false;
    TSickImportOptions o;
    o.SearchByName = m_byName->isChecked();
    o.UpdateEndDate = m_updateEnd->isChecked();
    o.UpdateNumber = m_updateNumber->isChecked();
    m_running = true;
    showStep(StepImport);
    m_progress->setRange(0, int(m_certs.size()));
    m_progress->setValue(0);
    QList<TSickLogLine> lines;
    QString error;
    try {
        lines = TSickLeaveImport::Import(SessionDatabase(), m_certs, o, [this](int done) {
            m_progress->setValue(done);
            // the bar is drawn; what the user asks waits for the end
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        if (error.isEmpty())
            error = tr("Невідома помилка");
    } catch (...) {
        error = tr("Невідома помилка");
    }
    m_running = false;
    if (!error.isEmpty()) {
        // nothing was written: the options stay to try again
        showStep(StepSettings);
        ShowError(tr("Помилка під час імпорту; жодного лікарняного листа не внесено.") + QStringLiteral("\n") + error);
        return false;
    }
    // a second run from the options adds its lines under those of the first
    m_log += lines;
    for (const auto& l : lines) {
        const int row = m_result->rowCount();
        m_result->insertRow(row);
        m_result->setItem(row, 0, new QTableWidgetItem(l.Fio));
        m_result->setItem(row, 1, new QTableWidgetItem(l.NumIdent));
        m_result->setItem(row, 2, new QTableWidgetItem(l.Period));
        m_result->setItem(row, 3, new QTableWidgetItem(l.Message));
    }
    showStep(StepFinish);
    if (!lines.isEmpty())
        m_result->setCurrentCell(m_result->rowCount() - int(lines.size()), 0);
    return true;
}

void RegisterSheetWindows() {
    auto& d = TCommandDispatcher::instance();
    d.RegisterTarget(QStringLiteral("TfP5Tuning.ShowInstance"),
                     [](QObject*, const QVariant&) { TfP5Tuning::ShowInstance(std::nullopt, TCommandDispatcher::instance().OwnerWindow()); });
    d.RegisterTarget(QStringLiteral("TSickLeavesForm"), [](QObject*, const QVariant&) {
        TSickLeavesForm w(TCommandDispatcher::instance().OwnerWindow());
        w.exec();
    });
}

} // namespace vc::schedules

#include "moc_SheetWindows.cpp"
