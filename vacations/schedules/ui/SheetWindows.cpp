#include "vacations/schedules/ui/SheetWindows.h"
#include "vacations/schedules/ui/ScheduleSession.h"

#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "institutions/podrazd/SubdivisionAccess.h"
#include "office/office/OpenOffice.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/WorkingDate.h"
#include "shell/mainwindow/Dispatcher.h"
#include "vacations/schedules/ScheduleStore.h"
#include "vacations/schedules/TimeSheetPrint.h"
#include "core/ui/GridRoutines.h"
#include "shell/pickers/WorkerSelect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::schedules {

namespace {

QString sheetAccess() { return TSubdivisionAccess::GetInstance().GetCondition(QStringLiteral("sd."), QString(), SessionIsScheduler()); }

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
    m_institution = new QComboBox(cond);
    m_institution->setObjectName(QStringLiteral("InstitutionBox"));
    m_institution->setMinimumContentsLength(40);
    m_institution->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    form->addRow(tr("Медичний заклад"), m_institution);
    m_subdivision = new QComboBox(cond);
    m_subdivision->setObjectName(QStringLiteral("SubdivisionBox"));
    form->addRow(tr("Підрозділ"), m_subdivision);
    const QDate today = WorkingDate();
    m_from = new QDateEdit(QDate(today.year(), today.month(), 1), cond);
    m_till = new QDateEdit(QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1), cond);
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
    m_legend = yesNo(tr("Друкувати умовні позначиння"));
    m_useSchedule = new QComboBox(cond);
    m_useSchedule->setObjectName(QStringLiteral("UseScheduleBox"));
    m_useSchedule->addItems({tr("так"), tr("ні")});
    m_useScheduleLabel = new QLabel(tr("Використовувати дані з графіку роботи"), cond);
    form->addRow(m_useScheduleLabel, m_useSchedule);
    m_dayOffCaption = new QLineEdit(tr("ВХ"), cond);
    m_dayOffCaption->setMaxLength(2);
    form->addRow(tr("Позначати вихідні дні"), m_dayOffCaption);
    // the three who sign the sheet: a post and a name each, typed or taken from a worker
    const QString signerCaptions[3] = {tr("Відповідальн.особа"), tr("Керівник підрозділу"), tr("Прац. кадр. служби")};
    for (int i = 0; i < 3; ++i) {
        auto* line = new QWidget(cond);
        auto* ll = new QHBoxLayout(line);
        ll->setContentsMargins(0, 0, 0, 0);
        m_signerPost[size_t(i)] = new QLineEdit(line);
        m_signerPost[size_t(i)]->setObjectName(QStringLiteral("SignerPost%1").arg(i));
        m_signerPost[size_t(i)]->setPlaceholderText(tr("посада"));
        m_signerName[size_t(i)] = new QLineEdit(line);
        m_signerName[size_t(i)]->setObjectName(QStringLiteral("SignerName%1").arg(i));
        m_signerName[size_t(i)]->setPlaceholderText(tr("ПІБ"));
        auto* pick = new QToolButton(line);
        pick->setObjectName(QStringLiteral("SignerPick%1").arg(i));
        pick->setText(QStringLiteral("..."));
        pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        auto* clear = new QToolButton(line);
        clear->setObjectName(QStringLiteral("SignerClear%1").arg(i));
        clear->setText(QStringLiteral("X"));
        clear->setToolTip(tr("Скинути"));
        ll->addWidget(m_signerPost[size_t(i)], 1);
        ll->addWidget(m_signerName[size_t(i)], 1);
        ll->addWidget(pick);
        ll->addWidget(clear);
        form->addRow(signerCaptions[i], line);
        connect(pick, &QToolButton::clicked, this, [this, i] { RunGuarded(this, [this, i] { PickSigner(i); }); });
        connect(clear, &QToolButton::clicked, this, [this, i] {
            m_signerPost[size_t(i)]->clear();
            m_signerName[size_t(i)]->clear();
        });
        for (QLineEdit* e : {m_signerPost[size_t(i)], m_signerName[size_t(i)]}) {
            auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), e);
            key->setContext(Qt::WidgetShortcut);
            connect(key, &QShortcut::activated, pick, &QToolButton::click);
        }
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
    rl->addWidget(m_print, 0, Qt::AlignLeft);
    QStringList captions{tr("№ п/п"), tr("Таб.№"), tr("Стать"), tr("ПІБ"), tr("Посада"), tr("Ставка")};
    for (int d = 1; d <= 31; ++d)
        captions << QString::number(d);
    captions << tr("Відпрац. днів") << tr("Відпрац. годин") << tr("Неявок") << tr("Осн. і дод. відпустки")
             << tr("Відпустка у зв. з навч.") << tr("Без збер. з/п") << tr("Тимч. непр.") << tr("Відрядж.");
    m_grid = sheetGrid(report, QStringLiteral("SheetGrid"), captions);
    for (int c = 6; c < 37; ++c)
        m_grid->setColumnWidth(c, 34);
    rl->addWidget(m_grid, 1);
    connect(m_print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintSheet(); }); });
    m_pages->addTab(report, tr("Звіт"));
    m_pages->setTabEnabled(1, false);

    RunGuarded(this, [this] {
        db::Database& db = SessionDatabase();
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva from reg_ustan"
                                " order by dic_oblast_id, gruppa, territoriy, nom_ustan"));
        q.execute();
        while (q.next()) {
            m_institutions << TInstitutionKey{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            m_institution->addItem(q.value(4).toString());
        }
    });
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
    auto fillSubdivisions = [this] {
        m_subdivision->clear();
        m_subdivisionIds.clear();
        m_subdivision->addItem(QString());
        m_subdivisionIds << -1;
        const TInstitutionKey k = institution();
        if (k.IsEmpty())
            return;
        db::Database& db = SessionDatabase();
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select sd.dic_podrazd_id, sd.nazva from dic_podrazd sd where sd.dic_oblast_id = :r"
                                " and sd.gruppa = :g and sd.territoriy = :t and sd.nom_ustan = :n") +
                 sheetAccess() + QStringLiteral(" order by sd.prioritet, sd.nazva"));
        q.setParam(QStringLiteral("r"), k.Region);
        q.setParam(QStringLiteral("g"), k.Group);
        q.setParam(QStringLiteral("t"), k.Territory);
        q.setParam(QStringLiteral("n"), k.Institution);
        q.execute();
        while (q.next()) {
            m_subdivision->addItem(q.value(1).toString());
            m_subdivisionIds << q.value(0).toInt();
        }
    };
    const int at = int(m_institutions.indexOf(start));
    m_institution->setCurrentIndex(at >= 0 ? at : 0);
    RunGuarded(this, fillSubdivisions);
    // the subdivision of the last sheet, when no schedule gives one and it is still in the list
    m_storage = std::make_unique<TFormStorage>(this);
    m_storage->SetStorePlacement(false);
    m_storage->AddValue(QStringLiteral("FSubdivision"),
                        [this] { return QString::number(m_subdivisionIds.value(m_subdivision->currentIndex(), -1)); },
                        [this](const QString& v) { m_storedSubdivision = v.toInt(); });
    m_storage->RestoreFormPlacement();
    if (!schedule && startSub < 0)
        startSub = m_storedSubdivision;
    if (startSub >= 0)
        m_subdivision->setCurrentIndex(std::max(0, int(m_subdivisionIds.indexOf(startSub))));
    connect(m_institution, &QComboBox::currentIndexChanged, this, [this, fillSubdivisions] {
        RunGuarded(this, fillSubdivisions);
        RunGuarded(this, [this] { refreshSchedule(); });
    });
    connect(m_subdivision, &QComboBox::currentIndexChanged, this, [this] { RunGuarded(this, [this] { refreshSchedule(); }); });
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
    picker.Institution = institution();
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

TInstitutionKey TfP5Tuning::institution() const { return m_institutions.value(m_institution->currentIndex()); }

void TfP5Tuning::refreshSchedule() {
    m_schedule.reset();
    const TInstitutionKey k = institution();
    if (!k.IsEmpty()) {
        const int sub = m_subdivisionIds.value(m_subdivision->currentIndex(), -1);
        std::optional<TSubdivisionKey> s;
        if (sub >= 0)
            s = TSubdivisionKey{k, sub};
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
    o.Institution = institution();
    o.From = m_from->date();
    o.Till = m_till->date();
    o.FullH = m_fullH->value();
    o.FullM = m_fullM->value();
    o.FridayH = m_fridayH->value();
    o.FridayM = m_fridayM->value();
    o.TrimBeforeHoliday = m_trim->currentIndex() == 0;
    o.AccessCondition = sheetAccess();
    const int sub = m_subdivisionIds.value(m_subdivision->currentIndex(), -1);
    if (sub >= 0)
        o.Subdivisions = {TSubdivisionKey{o.Institution, sub}};
    if (m_schedule && m_useSchedule->currentIndex() == 0)
        o.ScheduleId = m_schedule;
    const QString error = CheckSheetOptions(o);
    if (!error.isEmpty()) {
        ShowError(error);
        return false;
    }
    if (sub < 0 && !AskYesNo(tr("Не вибраний підрозділ. Ви дійсно бажаєте сформувати табель для всього закладу?"),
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
    head.InstitutionName = m_institution->currentText();
    head.SubdivisionNames = m_subdivision->currentText();
    head.ReportDate = WorkingDate();
    head.DayOffCaption = m_dayOffCaption->text();
    head.Legend = m_legend->currentIndex() == 0;
    head.Edrpou = TScheduleStore::InstitutionHead(SessionDatabase(), institution()).second;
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
    auto* fileRow = new QHBoxLayout;
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("FileEdit"));
    auto* browse = new QPushButton(tr("..."), this);
    m_load = new QPushButton(tr("Далі"), this);
    m_load->setObjectName(QStringLiteral("LoadButton"));
    fileRow->addWidget(new QLabel(tr("Файл"), this));
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    fileRow->addWidget(m_load);
    layout->addLayout(fileRow);
    m_preview = sheetGrid(this, QStringLiteral("ContentGrid"), {QString(), tr("Працівник"), tr("Ідент.номер"), tr("Період")});
    m_preview->setColumnWidth(0, 32);
    m_preview->setColumnWidth(1, 256);
    m_preview->setColumnWidth(3, 160);
    layout->addWidget(m_preview, 1);
    // the legend of the markers, and the worker chosen by hand
    auto* legend = new QHBoxLayout;
    const QList<QPair<QColor, QString>> marks{{Qt::red, tr("не знайдено відповідного працівника")},
                                              {QColor(0, 128, 128), tr("працівник ідетифікований")},
                                              {QColor(135, 206, 235), tr("не співпадає ідетифікаційний номер")},
                                              {Qt::blue, tr("не співпадає прізвище, ім'я та по-батькові")},
                                              {Qt::gray, tr("відповідний запис вже внесено")}};
    for (const auto& [color, text] : marks) {
        auto* mark = new QLabel(this);
        mark->setFixedSize(12, 12);
        mark->setAutoFillBackground(true);
        QPalette pal = mark->palette();
        pal.setColor(QPalette::Window, color);
        mark->setPalette(pal);
        legend->addWidget(mark);
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        legend->addWidget(label, 1);
    }
    m_select = new QPushButton(tr("Вибрати працівника"), this);
    m_select->setObjectName(QStringLiteral("SelectWorkerButton"));
    m_select->setEnabled(false);
    legend->addWidget(m_select);
    layout->addLayout(legend);
    connect(m_select, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { SelectWorker(); }); });
    connect(m_preview, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { SelectWorker(); }); });
    auto* options = new QHBoxLayout;
    auto* search = new QGroupBox(tr("Пошук працівника виконувати"), this);
    auto* sl = new QVBoxLayout(search);
    m_byNumber = new QRadioButton(tr("за ідентифікаційним номером"), search);
    m_byName = new QRadioButton(tr("за прізвищем, ім'ям та по-батькові"), search);
    m_byNumber->setChecked(true);
    sl->addWidget(m_byNumber);
    sl->addWidget(m_byName);
    auto* present = new QGroupBox(tr("За наявністю імпортуємого запису"), this);
    auto* pl = new QVBoxLayout(present);
    m_updateEnd = new QCheckBox(tr("оновлювати кінцеву дату лікарняного листа"), present);
    m_updateNumber = new QCheckBox(tr("оновлювати номер лікарняного листа"), present);
    m_updateEnd->setChecked(true);
    m_updateNumber->setChecked(true);
    pl->addWidget(m_updateEnd);
    pl->addWidget(m_updateNumber);
    options->addWidget(search);
    options->addWidget(present);
    m_import = new QPushButton(tr("Імпортувати"), this);
    m_import->setObjectName(QStringLiteral("ImportButton"));
    m_import->setEnabled(false);
    options->addWidget(m_import, 0, Qt::AlignBottom);
    layout->addLayout(options);
    m_result = sheetGrid(this, QStringLiteral("ResultGrid"), {tr("Працівник"), tr("Ідент.номер"), tr("Період"), tr("Опис")});
    m_result->setColumnWidth(0, 256);
    m_result->setColumnWidth(2, 160);
    m_result->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_result, 1);
    auto* bottom = new QHBoxLayout;
    m_print = new QPushButton(tr("Друк"), this);
    m_print->setObjectName(QStringLiteral("PrintButton"));
    m_print->setEnabled(false);
    connect(m_print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintLog(); }); });
    bottom->addStretch(1);
    bottom->addWidget(m_print);
    auto* close = new QPushButton(tr("Закрити"), this);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, windowTitle(), m_file->text(),
                                                       tr("XML files (*.xml);;All files (*.*)"));
        if (!f.isEmpty())
            m_file->setText(f);
    });
    connect(m_load, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { LoadFile(m_file->text()); }); });
    connect(m_import, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ImportFile(); }); });
    resize(qMax(sizeHint().width(), 900), 620);
}

bool TSickLeavesForm::LoadFile(const QString& fileName) {
    if (m_running)
        return false;
    QList<TSickCertificate> read;
    const QString error = LoadSickCertificates(fileName, &read);
    m_certs.clear();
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
    m_import->setEnabled(!m_certs.isEmpty());
    m_select->setEnabled(!m_certs.isEmpty());
}

bool TSickLeavesForm::SelectWorker() {
    const int row = m_preview->currentRow();
    if (m_running || row < 0 || row >= m_certs.size())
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
    if (m_result->rowCount() == 0)
        return false;
    return ExportTableToOffice(m_result, 0);
}

bool TSickLeavesForm::ImportFile() {
    if (m_running || m_certs.isEmpty())
        return false;
    m_running = true;
    // the steps wait while the import runs
    m_load->setEnabled(false);
    m_import->setEnabled(false);
    TSickImportOptions o;
    o.SearchByName = m_byName->isChecked();
    o.UpdateEndDate = m_updateEnd->isChecked();
    o.UpdateNumber = m_updateNumber->isChecked();
    bool ok = true;
    try {
        m_log = TSickLeaveImport::Import(SessionDatabase(), m_certs, o);
    } catch (const std::exception& e) {
        ok = false;
        ShowError(tr("Помилка під час імпорту; жодного лікарняного листа не внесено.") + QStringLiteral("\n") +
                  QString::fromUtf8(e.what()));
    }
    m_running = false;
    m_load->setEnabled(true);
    m_import->setEnabled(true);
    if (!ok)
        return false;
    m_result->setRowCount(0);
    for (const auto& l : m_log) {
        const int row = m_result->rowCount();
        m_result->insertRow(row);
        m_result->setItem(row, 0, new QTableWidgetItem(l.Fio));
        m_result->setItem(row, 1, new QTableWidgetItem(l.NumIdent));
        m_result->setItem(row, 2, new QTableWidgetItem(l.Period));
        m_result->setItem(row, 3, new QTableWidgetItem(l.Message));
    }
    m_print->setEnabled(m_result->rowCount() > 0);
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
