#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/register/ui/FormReg_Kadr_PDPrivate.h"

#include "personnel/photos/ui/PersonnelPhotoForm.h"
#include "personnel/register/ui/PhotoMarkColours.h"
#include "orders/OrderItem.h"
#include "orders/ui/OrderUtil.h"
#include "orders/print/OrderDocument.h"
#include "verification/ui/VerifyWindow.h"
#include "verification/ui/RegisterVerifyWindow.h"

#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRegister.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "shell/mainwindow/Dispatcher.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"
#include "core/data/SqlText.h"
#include "core/rules/GridRules.h"
#include "core/settings/ProgramTuning.h"
#include "core/ui/GridRoutines.h"
#include "personnel/card/CardCommands.h"
#include "personnel/card/ui/CardCopyDialog.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/register/RegisterCommands.h"
#include "personnel/register/ui/FilterDialog.h"
#include "personnel/register/ui/FilterPickers.h"
#include "personnel/register/CardP2Print.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/register/ui/AttestationTuning.h"
#include "personnel/register/ui/P2Tuning.h"
#include "personnel/register/ui/PostSelectForm.h"
#include "office/export/SuiteChoice.h"
#include "personnel/register/ui/RegisterMenu.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/Glyphs.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/mainwindow/RoleGating.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportConfirmation.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "core/rules/WaitWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QColor>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QActionGroup>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::personnel {

using namespace registerwindow;

namespace {

QStringList rowsOf(db::Database& database, const QString& sql)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    tr.start();
    q.execute();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    tr.commit();
    return out;
}

} // namespace

void TFormReg_Kadr_PD::buildFilterPanel(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(4, 4, 4, 4);
    g->setVerticalSpacing(2);
    int row = 0;
    auto label = [&](const QString& text) { g->addWidget(new QLabel(text, panel), row, 0); };
    auto edit = [&](const char* name, const QString& caption) {
        label(caption);
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        g->addWidget(e, row++, 1, 1, 2);
        connect(e, &QLineEdit::returnPressed, this, [this] { guarded([this] { KadrFilter(); }); });
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (m_auto->isChecked() && !m_clearing)
                guarded([this] { KadrFilter(); });
        });
        return e;
    };
    auto combo = [&](const char* name, const QString& caption, const QStringList& items, bool editable) {
        label(caption);
        auto* c = new QComboBox(panel);
        c->setObjectName(QLatin1String(name));
        c->setEditable(editable);
        c->addItems(items);
        g->addWidget(c, row++, 1, 1, 2);
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (m_auto->isChecked() && !m_clearing)
                guarded([this] { KadrFilter(); });
        });
        return c;
    };
    // a period: its caption, the two dates whole beside it and the year's button
    auto dates = [&](const char* from, const char* to, const QString& caption, TDateEdit** a, TDateEdit** b) {
        label(caption);
        *a = new TDateEdit(panel);
        (*a)->setObjectName(QLatin1String(from));
        *b = new TDateEdit(panel);
        (*b)->setObjectName(QLatin1String(to));
        for (TDateEdit* d : {*a, *b})
            d->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        g->addWidget(*a, row, 1);
        g->addWidget(*b, row, 2);
        // the year of the working date, from 1 January to 31 December; one refilter
        auto* year = new QToolButton(panel);
        year->setObjectName(QLatin1String(from == QByteArrayView("DateEdit1") ? "sbDate" : "sbDate1"));
        year->setToolTip(tr("За останній рік (рік системної дати з настройок)"));
        year->setIcon(GlyphIcon(QStringLiteral("time")));
        if (year->icon().isNull())
            year->setText(tr("рік"));
        g->addWidget(year, row++, 3);
        TDateEdit* first = *a;
        TDateEdit* last = *b;
        connect(year, &QToolButton::clicked, this, [this, first, last] {
            guarded([this, first, last] {
                const int y = GetSystemDate(m_db).year();
                first->setDate(QDate(y, 1, 1));
                last->setDate(QDate(y, 12, 31));
                if (m_auto->isChecked())
                    KadrFilter();
            });
        });
    };

    m_surname = edit("Edit1", tr("Прізвище"));
    m_tabNumber = edit("Edit4", tr("Табельний №"));
    dates("DateEdit1", "DateEdit2", tr("Дата народжен."), &m_birthFrom, &m_birthTo);
    m_sex = combo("ComboBox1", tr("Стать"), {QString(), tr("жіноча"), tr("чоловіча")}, false);
    m_sex->setItemData(1, QStringLiteral("жіноча"));
    m_sex->setItemData(2, QStringLiteral("чоловіча"));
    m_status = combo("ComboBox2", tr("Статус працівника"), {}, false);
    // the pickers beside their controls ("...", Ctrl+F1): a choice refilters once
    const auto picker = [&](QWidget* field, const char* name, const std::function<bool()>& pick) {
        g->addWidget(FilterPickerButton(field, name, [this, field, pick] {
                         bool picked = false;
                         {
                             const QSignalBlocker quiet(field);
                             guarded([&] { picked = pick(); });
                         }
                         if (picked)
                             guarded([this] { KadrFilter(); });
                     }),
                     row - 1, 3);
    };
    picker(m_status, "SpeedButtonViewStatus", [this] { return PickStatusInto(m_status, this); });
    m_inner = new QCheckBox(tr("внутрішні сумісники"), panel);
    m_inner->setObjectName(QStringLiteral("cbInnerJoinWorker"));
    g->addWidget(m_inner, row++, 1, 1, 2);
    m_medType = combo("ComboBox13", tr("Тип мед. перс."), {}, false);
    picker(m_medType, "SpeedButtonViewMedPrac", [this] { return PickMedTypesInto(m_medType, this); });
    m_phone = edit("Edit2", tr("Домашній телефон"));
    m_subdivision = combo("ComboBox3", tr("Підрозділ"), {}, true);
    m_staffPost = edit("Edit8", tr("Посада в шт. роз."));
    picker(m_staffPost, "SpeedButton24", [this] { return PickPostInto(m_staffPost, this); });
    m_speciality = edit("Edit9", tr("Спец. основна"));
    picker(m_speciality, "SpeedButton17", [this] { return PickSpecialityInto(m_speciality, this); });
    m_staffKind = combo("ComboBox14", tr("Тип персоналу"), {}, true);
    m_category = combo("ComboBox12", tr("Категорія"), {}, true);
    dates("DateEdit3", "DateEdit4", tr("Категорія до:"), &m_termFrom, &m_termTo);
    // the stored data words of the kind of education
    m_educationKind = combo("ComboBox10", tr("Вид освіти"), {QString(), QStringLiteral("медична"), QStringLiteral("немедична")},
                            false);
    m_baseLevel = combo("ComboBox11", tr("Базовий рівень"), {QString(), tr("вища"), tr("середня спеціальна"), tr("інша")},
                        false);
    m_institute = edit("Edit7", tr("Навч. заклад"));
    m_testButton = new QPushButton(QStringLiteral("Test"), panel);
    m_testButton->setObjectName(QStringLiteral("TestButton"));
    m_testButton->setVisible(false);
    g->addWidget(m_testButton, row++, 1);
    connect(m_testButton, &QPushButton::clicked, this, [this] {
        guarded([this] { TCommandDispatcher::instance().RunTarget(QStringLiteral("BuildReportsManual"), this); });
    });

    m_postsPage = new QWidget(panel);
    m_postsPage->setObjectName(QStringLiteral("TabSheetPosts"));
    auto* pg = new QGridLayout(m_postsPage);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->addWidget(new QLabel(tr("Статус посади"), m_postsPage), 0, 0);
    m_postState = new QComboBox(m_postsPage);
    m_postState->setObjectName(QStringLiteral("PostStateBox"));
    m_postState->addItems({QString(), tr("зайнята"), tr("вільна"), tr("вільна тимчасово (декрет, навчання, тощо)"),
                           tr("без ставки")});
    m_postState->setCurrentIndex(1);
    pg->addWidget(m_postState, 0, 1);
    pg->addWidget(new QLabel(tr("Вид працевлашт-ня"), m_postsPage), 1, 0);
    m_employment = new QComboBox(m_postsPage);
    m_employment->setObjectName(QStringLiteral("SumisTypeBox"));
    // the item's place is its meaning for the filter: item n is the employment type n - 1 of the
    // seeded dictionary
    m_employment->addItems({QString(), tr("основне місце роботи"), tr("сумісництво зовнішнє"), tr("сумісництво"),
                            tr("суміщення професій (посад)"),
                            tr("розширення зони обслуговування або збільшення обсягу робіт"),
                            tr("виконання обов'язків тимчасово відсутніх працівників")});
    pg->addWidget(m_employment, 1, 1);
    g->addWidget(m_postsPage, row++, 0, 1, 3);
    buildPaymentPage(panel, g, row);

    m_auto = new QCheckBox(tr("авто"), panel);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    auto* apply = new QPushButton(tr("Фiльтр"), panel);
    apply->setObjectName(QStringLiteral("SpeedButton4"));
    connect(apply, &QPushButton::clicked, this, [this] { guarded([this] { KadrFilter(); }); });
    auto* clear = new QPushButton(tr("Скасувати"), panel);
    clear->setObjectName(QStringLiteral("SpeedButton8"));
    connect(clear, &QPushButton::clicked, this, [this] { guarded([this] { CancelKadrFilter(); }); });
    g->addWidget(m_auto, row, 0);
    g->addWidget(apply, row, 1);
    g->addWidget(clear, row++, 2);
    g->setRowStretch(row, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    // as wide as its captions and dates need, the rest of the window to the list
    panel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void TFormReg_Kadr_PD::buildPaymentPage(QWidget* panel, QGridLayout* g, int& row)
{
    m_paymentPage = new QWidget(panel);
    m_paymentPage->setObjectName(QStringLiteral("TabSheetPayment"));
    auto* pg = new QGridLayout(m_paymentPage);
    pg->setContentsMargins(0, 0, 0, 0);
    pg->setVerticalSpacing(2);
    int r = 0;
    // digits only (a bound of a number)
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), m_paymentPage);
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit(m_paymentPage);
        e->setObjectName(QLatin1String(name));
        e->setValidator(digits);
        connect(e, &QLineEdit::textChanged, this, [this] { guarded([this] { ApplyPaymentPage(); }); });
        return e;
    };
    pg->addWidget(new QLabel(tr("Тарифний розряд"), m_paymentPage), r, 0);
    m_payGrade = edit("Edit3");
    pg->addWidget(m_payGrade, r++, 1, 1, 2);
    pg->addWidget(new QLabel(tr("Оклад"), m_paymentPage), r, 0);
    m_salaryFrom = edit("Edit12");
    m_salaryTo = edit("Edit13");
    pg->addWidget(m_salaryFrom, r, 1);
    pg->addWidget(m_salaryTo, r++, 2);
    pg->addWidget(new QLabel(tr("ФЗП за місяць"), m_paymentPage), r, 0);
    m_monthFrom = edit("Edit14");
    m_monthTo = edit("Edit15");
    pg->addWidget(m_monthFrom, r, 1);
    pg->addWidget(m_monthTo, r++, 2);
    pg->addWidget(new QLabel(tr("Категорія"), m_paymentPage), r, 0);
    m_payCategory = new QComboBox(m_paymentPage);
    m_payCategory->setObjectName(QStringLiteral("ComboBox17"));
    connect(m_payCategory, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { ApplyPaymentPage(); }); });
    pg->addWidget(m_payCategory, r++, 1, 1, 2);
    m_autoPayment = new QCheckBox(tr("Автоматичний розрахунок"), m_paymentPage);
    m_autoPayment->setObjectName(QStringLiteral("AutoPaymentCheckBox"));
    m_autoPayment->setChecked(true);
    connect(m_autoPayment, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            guarded([this] { CalcTotalPayment(m_view != V::wvPayment); });
    });
    auto* calc = new QPushButton(tr("Розрахувати"), m_paymentPage);
    calc->setObjectName(QStringLiteral("SpeedButton2"));
    connect(calc, &QPushButton::clicked, this, [this] { guarded([this] { CalcTotalPayment(m_view != V::wvPayment); }); });
    pg->addWidget(m_autoPayment, r, 0, 1, 2);
    pg->addWidget(calc, r++, 2);
    const auto total = [&](const char* name, const QString& caption) {
        pg->addWidget(new QLabel(caption, m_paymentPage), r, 0);
        auto* l = new QLabel(QStringLiteral("0"), m_paymentPage);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pg->addWidget(l, r++, 1, 1, 2);
        return l;
    };
    m_totalMonth = total("StaticText4", tr("Всього за місяць: "));
    m_totalYear = total("StaticText6", tr("Всього за рік: "));
    m_totalSalary = total("StaticText8", tr("Оклад:"));
    m_totalIncrease = total("StaticText10", tr("Підвищеня: "));
    m_totalPerks = total("StaticText12", tr("Надбавки: "));
    m_totalSurcharge = total("StaticText14", tr("Доплати: "));
    m_paymentPage->hide();
    g->addWidget(m_paymentPage, row++, 0, 1, 3);
}

TPaymentFilter TFormReg_Kadr_PD::CurrentPaymentFilter() const
{
    TPaymentFilter f;
    f.grade = m_payGrade->text();
    f.salaryFrom = m_salaryFrom->text();
    f.salaryTo = m_salaryTo->text();
    f.monthFrom = m_monthFrom->text();
    f.monthTo = m_monthTo->text();
    f.category = m_payCategory->currentText();
    return f;
}

void TFormReg_Kadr_PD::ApplyPaymentPage()
{
    if (m_view != V::wvPayment || !m_list->isOpen() || !m_auto->isChecked() || m_clearing)
        return;
    QWidget* focused = focusWidget();
    TWorkerKey keep;
    const bool had = CurrentWorker(&keep);
    {
        WaitWindowScope wait(0);
        ApplyPaymentFilter(*m_list, CurrentPaymentFilter());
    }
    if (had)
        LocateWorker(keep);
    if (m_autoPayment->isChecked())
        CalcTotalPayment(false);
    updateCounts();
    if (focused)
        focused->setFocus();
}

void TFormReg_Kadr_PD::CalcTotalPayment(bool clear)
{
    const TPaymentTotals t = clear || !m_list->isOpen() ? TPaymentTotals{} : personnel::CalcTotalPayment(*m_list);
    m_totalMonth->setText(TotalText(t.month));
    m_totalYear->setText(TotalText(t.year));
    m_totalSalary->setText(TotalText(t.salary));
    m_totalIncrease->setText(TotalText(t.increase));
    m_totalPerks->setText(TotalText(t.perks));
    m_totalSurcharge->setText(TotalText(t.surcharge));
}

void TFormReg_Kadr_PD::fillFilterLists()
{
    // The lists of the filter boxes (dictionary names; typed text is still free).
    TFormSelectViewStatus statuses(this);
    statuses.SetStaticList(m_status);
    m_status->setCurrentIndex(1); // "основні працівники"
    TFormSelectViewMedPrac medTypes(this);
    medTypes.SetStaticList(m_medType);
    m_medType->setCurrentIndex(0);
    const auto fill = [this](QComboBox* box, const QString& sql) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(QString());
        box->addItems(rowsOf(m_db, sql));
    };
    fill(m_category, QStringLiteral("select nazva from dic_kateg order by prioritet"));
    fill(m_payCategory, QStringLiteral("select nazva from dic_kateg order by prioritet"));
    fill(m_staffKind, QStringLiteral("select distinct nazva from dic_tip_prac order by nazva"));
    fill(m_subdivision, QStringLiteral("select distinct nazva from dic_podrazd order by nazva"));
}

TWorkerListFilter TFormReg_Kadr_PD::CurrentFilter() const
{
    TWorkerListFilter f = m_dialogFilter;
    f.surname = m_surname->text();
    f.tabNumber = m_tabNumber->text();
    f.phone = m_phone->text();
    f.birthFrom = m_birthFrom->date();
    f.birthTo = m_birthTo->date();
    f.termFrom = m_termFrom->date();
    f.termTo = m_termTo->date();
    f.sex = m_sex->currentData().toString();
    f.statuses = TFormSelectViewStatus::Codes(m_status->currentText());
    f.internalPartTime = m_inner->isChecked();
    f.medTypes = TFormSelectViewMedPrac::Codes(m_medType->currentText());
    f.subdivision = m_subdivision->currentText();
    f.staffPost = m_staffPost->text();
    f.speciality = m_speciality->text();
    f.staffKind = m_staffKind->currentText();
    f.category = m_category->currentText();
    f.educationKind = m_educationKind->currentText();
    f.baseLevel = m_baseLevel->currentIndex() > 0 ? m_baseLevel->currentIndex() : 0;
    f.institute = m_institute->text();
    f.postState = m_postState->currentIndex();
    f.employmentItem = m_employment->currentIndex();
    return f;
}

TWorkerListScope TFormReg_Kadr_PD::CurrentScope() const
{
    TWorkerListScope s;
    const QVariantList key = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole).toList() : QVariantList();
    if (key.size() == 4) {
        s.region = key[0].toInt();
        s.group = key[1].toInt();
        s.territory = key[2].toInt();
        s.institution = key[3].toInt();
    }
    s.showAllRegions = Action(QStringLiteral("ShowAllObl"))->isChecked();
    s.noInstitutions = m_institutions.isEmpty();
    s.postsPageShown = m_view == V::wvPosts;
    return s;
}

void TFormReg_Kadr_PD::WorkerPayment(bool byWorker, bool close)
{
    if (!m_list->isOpen() || m_list->recordCount() == 0) {
        ShowInfo(tr("Необхідно вибрати працівника."));
        return;
    }
    QList<TWorkerKey> workers;
    QString text;
    int staffRow = 0;
    QString postName;
    if (byWorker) {
        TWorkerKey w;
        if (!CurrentWorker(&w)) {
            ShowInfo(tr("Необхідно вибрати працівника."));
            return;
        }
        workers << w;
        if (m_list->fieldIndex(QStringLiteral("FIO")) >= 0)
            text = m_list->value(QStringLiteral("FIO")).toString().trimmed();
        // the posts view knows the staff row of the current post
        for (const char* prefix : {"RABOTA_", ""}) {
            const QString row = QLatin1String(prefix) + QStringLiteral("REG_SHTAT_ID");
            const QString name = QLatin1String(prefix) + QStringLiteral("NAZVA_POS_SHTAT");
            if (m_list->fieldIndex(row) >= 0 && m_list->fieldIndex(name) >= 0) {
                staffRow = m_list->value(row).toInt();
                postName = m_list->value(name).toString().trimmed();
                break;
            }
        }
    } else {
        int fields[5];
        for (int i = 0; i < 5; ++i)
            fields[i] = m_list->fieldIndex(kKeyFields[i]);
        for (int row = 0; row < m_list->recordCount(); ++row) {
            TWorkerKey w;
            w.Institution = {m_list->valueAt(row, fields[0]).toInt(), m_list->valueAt(row, fields[1]).toInt(),
                             m_list->valueAt(row, fields[2]).toInt(), m_list->valueAt(row, fields[3]).toInt()};
            w.Worker = m_list->valueAt(row, fields[4]).toInt();
            if (!workers.contains(w))
                workers << w;
        }
        text = tr("відображені працівники зі списку");
    }
    staff::TSetPaymentForm::ShowSetWorkerPayment(this, close ? staff::TMassAction::Close : staff::TMassAction::Add,
                                                 workers, text, staffRow, postName);
}

void TFormReg_Kadr_PD::KadrFilter()
{
    if (m_isFilter || m_clearing)
        return;
    if (m_birthFrom->date().isValid() && m_birthTo->date().isValid() && m_birthFrom->date() > m_birthTo->date()) {
        ShowWarning(tr("Дата \"%1\" більша за дату \"%2\"").arg(tr("Дата народжен."), tr("по")));
        m_birthFrom->setFocus();
        return;
    }
    TWorkerKey keep;
    const bool had = CurrentWorker(&keep);
    QWidget* focused = focusWidget();
    // The flag and the disabled grid are undone on every way out, an error included, so that a
    // later run is not refused as "already running".
    m_isFilter = true;
    m_grid->setUpdatesEnabled(false);
    struct Restore {
        TFormReg_Kadr_PD* w;
        ~Restore() {
            w->m_isFilter = false;
            w->m_grid->setUpdatesEnabled(true);
        }
    } restore{this};
    openList(TWorkerListQuery::Build(m_view, CurrentFilter(), CurrentScope()), had ? &keep : nullptr);
    if (m_view == V::wvPayment) {
        FillPaymentColumns(m_db, *m_list, GetSystemDate(m_db));
        ApplyPaymentFilter(*m_list, CurrentPaymentFilter());
        if (had)
            LocateWorker(keep);
    }
    setGridColumns();
    m_isFilter = false;
    updateCounts();
    CalcTotalPayment(m_view != V::wvPayment || !m_autoPayment->isChecked());
    reloadDetail();
    updateCommands();
    if (focused)
        focused->setFocus();
}

void TFormReg_Kadr_PD::CancelKadrFilter()
{
    m_clearing = true;
    {
        struct Restore {
            bool& flag;
            ~Restore() { flag = false; }
        } restore{m_clearing};
        for (QLineEdit* e : {m_surname, m_tabNumber, m_phone, m_staffPost, m_speciality, m_institute, m_payGrade, m_salaryFrom,
                             m_salaryTo, m_monthFrom, m_monthTo})
            e->clear();
        m_payCategory->setCurrentIndex(0);
        for (TDateEdit* d : {m_birthFrom, m_birthTo, m_termFrom, m_termTo})
            d->clearDate();
        m_educationKind->setCurrentIndex(0);
        for (QComboBox* c : {m_subdivision, m_category, m_staffKind}) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        m_sex->setCurrentIndex(0);
        m_baseLevel->setCurrentIndex(0);
        m_medType->setCurrentIndex(0);
        m_inner->setChecked(false);
        m_postState->setCurrentIndex(1);
        m_employment->setCurrentIndex(0);
        m_dialogFilter = TWorkerListFilter();
        refilterInstitutions();
    }
    KadrFilter();
}

void TFormReg_Kadr_PD::showFilterDialog()
{
    TFFilter dialog(this);
    // The panel's conditions go into the dialog's controls of the same names; the detail panel's
    // choice goes last (its check box decides whether a choice shows).
    const QList<QWidget*> shared{m_tabNumber, m_surname,  m_birthFrom,    m_birthTo,    m_sex,       m_phone,
                                 m_status,    m_baseLevel, m_educationKind, m_institute, m_staffPost, m_speciality,
                                 m_staffKind, m_category,  m_termFrom,     m_termTo,     m_subdivision, m_medType,
                                 m_detailBox, m_detailOn};
    for (QWidget* w : shared)
        if (QWidget* there = dialog.findChild<QWidget*>(w->objectName()))
            CopyFilterControl(w, there);
    dialog.SetFilter(m_dialogFilter);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // back into the panel, without a refilter for each (one below)
    {
        const QScopedValueRollback<bool> quiet(m_clearing, true);
        for (QWidget* w : shared)
            if (w != m_detailBox && w != m_detailOn)
                if (QWidget* there = dialog.findChild<QWidget*>(w->objectName()))
                    CopyFilterControl(there, w);
    }
    m_dialogFilter = dialog.Filter();
    // A region or group chosen there narrows the institutions: the tree goes to the institution
    // the narrowed list stands on, and its workers are listed.
    const bool narrowed = refilterInstitutions(true);
    KadrFilter();
    if (narrowed)
        loadSubdivisions();
    // the institution the register shows is the program's current one
    if (QTreeWidgetItem* node = m_tree->currentItem())
        if (const QVariantList key = node->data(0, Qt::UserRole).toList(); key.size() == 4 && key[0].toInt() >= 0)
            RegisterState::instance().CurrentInstitution = {key[0].toInt(), key[1].toInt(), key[2].toInt(), key[3].toInt()};
    // the detail panel as the dialog left it (it shows the current worker's rows)
    CopyFilterControl(dialog.findChild<QComboBox*>(QStringLiteral("ComboBox4")), m_detailBox);
    CopyFilterControl(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox2")), m_detailOn);
}

} // namespace vc::personnel
