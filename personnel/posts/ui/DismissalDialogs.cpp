#include "personnel/posts/ui/DismissalDialogs.h"
#include "shell/forms/DialogButtons.h"

#include "personnel/posts/PostRules.h"
#include "personnel/workhistory/ui/WorkBookEditors.h"

#include "core/hooks/MessageDialog.h"
#include "core/settings/ProgramTuning.h"
#include "orders/LinkedOrderItem.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderUtil.h"
#include "dictionaries/ui/Pickers.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/ui/FieldLine.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

// The order number and date row and the OK / cancel buttons shared by both dialogs.
struct OrderRow {
    QLineEdit* number;
    TDateEdit* date;
};

OrderRow addOrderRow(QGridLayout* grid, int row, const QString& numberName, const QString& dateName) {
    grid->addWidget(new QLabel(QCoreApplication::translate("TFormZviln_Dek", "Наказ  №, дата")), row, 0);
    auto* number = new QLineEdit;
    number->setObjectName(numberName);
    number->setMaxLength(32);
    auto* date = new TDateEdit;
    date->setObjectName(dateName);
    QHBoxLayout* line = FieldLine(number, {date});
    auto* orderButton = new QPushButton(QCoreApplication::translate("TFormZviln_Dek", "Створити"));
    orderButton->setObjectName(QStringLiteral("OrderButton"));
    // The orders register is reached from the posts window; here the number and date are typed.
    orderButton->setEnabled(false);
    line->addWidget(orderButton);
    grid->addLayout(line, row, 1);
    return {number, date};
}

void addButtons(QDialog* dialog, QVBoxLayout* top, TFParent* form) {
    const auto [ok, cancel] = AddDialogButtons(top, QCoreApplication::translate("TFormZviln_Dek", "ОК"));
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, form] {
        if (form->Save())
            dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

bool requireDate(TDateEdit* edit, const QString& message) {
    if (edit->date().isValid() && !edit->isWrong())
        return true;
    ShowError(message);
    edit->setFocus();
    return false;
}

QDate workingDateOf(db::Database& database) {
    const QDate d = GetSystemDate(database);
    return d.isValid() ? d : QDate::currentDate();
}

} // namespace

TFormZviln_Dek::TFormZviln_Dek(const TWorker& worker, Mode mode, const QDate& workingDate, QWidget* parent)
    : TFParentEd(parent), m_worker(worker.Worker), m_status(worker.Status), m_birthday(worker.Birthday), m_mode(mode) {
    setObjectName(QStringLiteral("FormZviln_Dek"));
    if (mode == Mode::Reinstatement)
        setWindowTitle(tr("Відновити на роботі ") + worker.Fio);
    else if (worker.Status == wsWorkingOnLeave)
        setWindowTitle(tr("Звільнення з діючих посад  ") + worker.Fio);
    else
        setWindowTitle(tr("Звільнення з роботи  ") + worker.Fio);
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* label = new QLabel(mode == Mode::Reinstatement ? tr("Дата відновлення") : tr("Дата звільнення"));
    label->setObjectName(QStringLiteral("Label__REG_KADR_RABOTA__PRIYIOM_DATE_OFF"));
    grid->addWidget(label, 0, 0);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF"));
    m_date->setDate(workingDate);
    label->setBuddy(m_date);
    grid->addWidget(m_date, 0, 1, Qt::AlignLeft);
    // the kind of the dismissal order, picked from the order kinds
    grid->addWidget(new QLabel(tr("Вид наказа")), 1, 0);
    m_kindEdit = new QLineEdit;
    m_kindEdit->setObjectName(QStringLiteral("Edit__REG_KADR_RABOTA__DIC_TIP_DOGOV_ID0"));
    m_kindEdit->setReadOnly(true);
    m_kindButton = new QPushButton(QStringLiteral("..."));
    m_kindButton->setObjectName(QStringLiteral("Button__REG_KADR_RABOTA__DIC_TIP_DOGOV_ID0"));
    m_kindButton->setToolTip(tr("Вибрати (Ctrl+F1)"));
    m_kindButton->setAutoDefault(false);
    grid->addLayout(FieldLine(m_kindEdit, {m_kindButton}), 1, 1);
    connect(m_kindButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PickOrderKind(); }); });
    auto* kindKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_kindEdit, nullptr, nullptr, Qt::WidgetShortcut);
    connect(kindKey, &QShortcut::activated, m_kindButton, &QPushButton::click);
    const OrderRow order = addOrderRow(grid, 2, QStringLiteral("Edit__REG_KADR_RABOTA__NAKAZ_NOM0"),
                                       QStringLiteral("DateEdit__REG_KADR_RABOTA__NAKAZ_DATA0"));
    m_number = order.number;
    m_orderDate = order.date;
    // the work-book entry of a dismissal from work, written before the dismissal is carried out
    m_bookText = new QLineEdit;
    m_bookText->setObjectName(QStringLiteral("Edit1"));
    m_bookText->setReadOnly(true);
    m_bookText->setFocusPolicy(Qt::ClickFocus);
    m_bookText->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E7E7E3; }"));
    m_bookButton = new QPushButton(tr("Запис в труд. кн."));
    m_bookButton->setObjectName(QStringLiteral("BitBtn1"));
    m_bookButton->setToolTip(tr("Запис в трудовій книжці"));
    m_bookButton->setAutoDefault(false);
    grid->addLayout(FieldLine(m_bookText, {m_bookButton}), 3, 0, 1, 2);
    const bool fromWork = mode == Mode::Dismissal && worker.Status != wsWorkingOnLeave;
    m_bookText->setVisible(fromWork);
    m_bookButton->setVisible(fromWork);
    connect(m_bookButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { WriteBookEntry(); }); });
    top->addLayout(grid);
    addButtons(this, top, this);
    TrimOnExit(m_number);
}

void TFormZviln_Dek::WriteBookEntry() {
    if (!m_database || m_bookButton->isHidden())
        return;
    if (!AcceptTypedDate(m_date) || !Save())
        return;
    const QDate date = m_date->date();
    db::Transaction readTr(*m_database);
    readTr.start();
    const TExperienceSource src{*m_database, readTr};
    const TPostKey key = GetMainPostKey(*m_database, readTr, m_worker, m_status);
    if (key.Post < 0) {
        ShowError(tr("Працівник не має основної посади."));
        return;
    }
    // the main post as it will be left: this dialog's date, order and kind
    TWorkBookPost post = TWorkBookPost::Load(src, key);
    if (!post.loaded) {
        ShowError(tr("Працівник не має основної посади."));
        return;
    }
    post.dismissed = true;
    post.discardDate = date;
    const TOrderRef ref = order();
    const auto link = [&](const char* column) {
        const QVariant v = ref.links.value(QString::fromLatin1(column) + QStringLiteral("0"));
        return v.isValid() && !v.isNull() ? v.toInt() : -1;
    };
    TWorkBookOrder discardOrder;
    discardOrder.number = ref.number;
    discardOrder.date = ref.date;
    discardOrder.group = link("DIC_GR_NAKAZ_ID");
    discardOrder.order = link("REG_NAKAZ_ID");
    discardOrder.paragraph = link("REG_NAKAZ_TXT_ID");
    discardOrder.item = link("REG_NAKAZ_TXT_P_ID");
    discardOrder.manual = discardOrder.order <= 0;
    post.discardOrder = discardOrder;
    if (link("DIC_GR_NAKAZ_ID") > 0)
        post.discardKind = {link("DIC_GR_NAKAZ_ID"), link("DIC_GR_PITAN_ID"), link("DIC_TIP_DOGOV_ID")};

    // the entry written before for this post and date is edited again; otherwise the book's
    // own entry of that dismissal, or a new one made from the post
    TNWorkBookRecord rec(m_worker);
    bool isNew = false;
    if (m_bookEntry && m_bookPost == key && m_bookDate == date) {
        rec = *m_bookEntry;
        isNew = rec.Stored.isEmpty();
    } else if (!rec.Load(src, post, TWorkBookEntryKind::Discard)) {
        rec.NewRecord(src);
        rec.SetPost(src, post, TWorkBookEntryKind::FullDiscard);
        isNew = true;
    }
    TFormReg_Kadr_TrudEd editor(src, rec, isNew, false, nullptr, this);
    editor.KeepUnstored = true;
    editor.isFromPost = true;
    editor.fulldiscard = true;
    editor.BirthDate = m_birthday;
    if (editor.exec() != QDialog::Accepted)
        return;
    m_bookEntry = rec;
    m_bookPost = key;
    m_bookDate = date;
    m_bookText->setText(rec.Text);
    m_bookText->setCursorPosition(0);
}

TDiscardBookEntry TFormZviln_Dek::BookEntry() const {
    return {m_bookPost, m_bookEntry ? &*m_bookEntry : nullptr};
}

void TFormZviln_Dek::SetOrderItem(const orders::TOrderItem& item) {
    m_item = &item;
    m_kind.SetValues(item.DicOrderItem());
    m_kindEdit->setText(m_kind.Name());
    m_kindButton->setEnabled(false);
    m_number->setText(item.Number());
    m_orderDate->setDate(item.OrderDate());
    m_number->setEnabled(false);
    m_orderDate->setEnabled(false);
    findChild<QPushButton*>(QStringLiteral("OrderButton"))->hide();
}

void TFormZviln_Dek::PickOrderKind() {
    if (!m_database)
        return;
    orders::TDicOrderItem kind(*m_database);
    if (m_kind.Loaded())
        kind.SetValues(m_kind);
    if (!orders::TDicOrderItemsForm::SelectKind(*m_database, kind, {}, -1, this))
        return;
    m_kind = kind;
    m_kindEdit->setText(m_kind.Name());
}

QDate TFormZviln_Dek::date() const { return m_date->date(); }
TOrderRef TFormZviln_Dek::order() const {
    if (m_item && m_item->Loaded()) {
        TOrderRef ref{m_item->Number(), m_item->OrderDate(), {}};
        orders::TOrderUtil::SetPostOrder(*m_item, ref.links, QStringLiteral("0"));
        return ref;
    }
    TOrderRef ref{m_number->text().trimmed(), m_orderDate->date(), {}};
    if (m_kind.Loaded() && m_kind.Registry() > 0) {
        const auto nullable = [](int v) { return v < 0 ? QVariant() : QVariant(v); };
        ref.links.insert(QStringLiteral("DIC_GR_NAKAZ_ID0"), m_kind.Registry());
        ref.links.insert(QStringLiteral("DIC_GR_PITAN_ID0"), nullable(m_kind.Paragraph()));
        ref.links.insert(QStringLiteral("DIC_TIP_DOGOV_ID0"), nullable(m_kind.Item()));
    }
    return ref;
}

bool TFormZviln_Dek::Save() {
    if (!requireDate(m_date, m_mode == Mode::Reinstatement ? tr("Необхідно заповнити дату відновлення.")
                                                            : tr("Необхідно заповнити дату звільнення.")))
        return false;
    // an entry written before the date was changed: its date, when it was the dismissal's, follows
    if (m_bookEntry && m_bookDate != m_date->date()) {
        if (m_bookEntry->DateFrom == m_bookDate)
            m_bookEntry->DateFrom = m_date->date();
        m_bookDate = m_date->date();
    }
    return true;
}

TFormZviln_Dek_Ext::TFormZviln_Dek_Ext(const TWorker& worker, const QDate& workingDate, QWidget* parent) : TFParentEd(parent) {
    setObjectName(QStringLiteral("FormZviln_Dek_Ext"));
    m_institution = worker.Worker.Institution;
    setWindowTitle(tr("Тимчасове звільнення  ") + worker.Fio);
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Дата звільнення")), 0, 0);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("DiscardDate"));
    m_date->setDate(workingDate);
    grid->addWidget(m_date, 0, 1, Qt::AlignLeft);
    // the kind of order: the register's item made by "Створити" starts from it
    grid->addWidget(new QLabel(tr("Вид наказа")), 1, 0);
    m_orderKind = new QLineEdit;
    m_orderKind->setObjectName(QStringLiteral("OrderTypeEdit"));
    m_orderKind->setReadOnly(true);
    auto* kindButton = new QPushButton(QStringLiteral("..."));
    kindButton->setObjectName(QStringLiteral("OrderTypeButton"));
    kindButton->setToolTip(tr("Вибрати (Ctrl+F1)"));
    grid->addLayout(FieldLine(m_orderKind, {kindButton}), 1, 1);
    connect(kindButton, &QPushButton::clicked, this, [this] { pickOrderKind(); });
    auto* kindKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_orderKind, nullptr, nullptr, Qt::WidgetShortcut);
    connect(kindKey, &QShortcut::activated, kindButton, &QPushButton::click);
    const OrderRow order = addOrderRow(grid, 2, QStringLiteral("OrderNumberEdit"), QStringLiteral("OrderDateEdit"));
    m_number = order.number;
    m_orderDate = order.date;
    m_partTime = new QCheckBox(tr("Тимчасово звільнити з сумісництва"));
    m_partTime->setObjectName(QStringLiteral("AddPostTempDiscardCheck"));
    m_vacation = new QCheckBox(tr("Надати відпустку"));
    m_vacation->setObjectName(QStringLiteral("VacationCheck"));
    m_absence = new QCheckBox(tr("Вказати причину відсутності"));
    m_absence->setObjectName(QStringLiteral("NepracCheck"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_vacation);
    checks->addWidget(m_partTime);
    checks->addWidget(m_absence);
    checks->addStretch();
    grid->addLayout(checks, 3, 0, 1, 2);
    top->addLayout(grid);
    // "Створити" takes the order item of a vacation from the order register.
    m_orderButton = findChild<QPushButton*>(QStringLiteral("OrderButton"));
    if (m_orderButton) {
        m_orderButton->setEnabled(true);
        connect(m_orderButton, &QPushButton::clicked, this, [this] { orderButtonClicked(); });
    }

    // The vacation granted for the period: disabled until "Надати відпустку" is ticked.
    m_vacationPanel = new QWidget;
    m_vacationPanel->setObjectName(QStringLiteral("VacationPanel"));
    auto* vg = new QGridLayout(m_vacationPanel);
    vg->setContentsMargins(0, 0, 0, 0);
    m_vacationKind = new QComboBox;
    m_vacationKind->setObjectName(QStringLiteral("VacationTypeBox"));
    m_vacationKind->setMinimumContentsLength(30);
    m_vacationKind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_vacationKindButton = new QPushButton(QStringLiteral("..."));
    m_vacationKindButton->setObjectName(QStringLiteral("VacationTypeButton"));
    m_vacationKindButton->setToolTip(tr("Вибрати (Ctrl+F1)"));
    m_vacationKindButton->setAutoDefault(false);
    connect(m_vacationKindButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickVacationKind(); }); });
    auto* vacationKindKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_vacationKind, nullptr, nullptr, Qt::WidgetShortcut);
    connect(vacationKindKey, &QShortcut::activated, m_vacationKindButton, &QPushButton::click);
    vg->addWidget(new QLabel(tr("Вид відпустки")), 0, 0);
    vg->addLayout(FieldLine(m_vacationKind, {m_vacationKindButton}), 0, 1, 1, 3);
    m_vacationBegin = new TDateEdit;
    m_vacationBegin->setObjectName(QStringLiteral("VacationBeginDateEdit"));
    m_vacationEnd = new TDateEdit;
    m_vacationEnd->setObjectName(QStringLiteral("VacationEndDateEdit"));
    vg->addWidget(new QLabel(tr("з")), 1, 0);
    vg->addWidget(m_vacationBegin, 1, 1);
    vg->addWidget(new QLabel(tr("по:")), 1, 2);
    vg->addWidget(m_vacationEnd, 1, 3);
    top->addWidget(m_vacationPanel);

    // The reason of absence for the period, with the fields its reason needs: hidden until
    // "Вказати причину відсутності" is ticked.
    m_absencePanel = new QWidget;
    m_absencePanel->setObjectName(QStringLiteral("NepracPanel"));
    auto* ag = new QGridLayout(m_absencePanel);
    ag->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    m_reason = new QComboBox;
    m_reason->setObjectName(QStringLiteral("NepracComboBox"));
    m_reason->setMinimumContentsLength(30);
    m_reason->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ag->addWidget(new QLabel(tr("Причина відсутності \r\nпрацівника").replace(QStringLiteral("\r\n"), QStringLiteral("\n"))), row, 0);
    ag->addWidget(m_reason, row++, 1, 1, 3);
    m_absenceFrom = new TDateEdit;
    m_absenceFrom->setObjectName(QStringLiteral("JvDateEdit2"));
    m_absenceTo = new TDateEdit;
    m_absenceTo->setObjectName(QStringLiteral("JvDateEdit1"));
    ag->addWidget(new QLabel(tr("Відсутність                            з:").simplified()), row, 0);
    ag->addWidget(m_absenceFrom, row, 1);
    ag->addWidget(new QLabel(tr("по:")), row, 2);
    ag->addWidget(m_absenceTo, row++, 3);
    auto addField = [&](const QString& caption, QWidget* field, QList<QWidget*>& group) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        ag->addWidget(label, row, 0);
        ag->addWidget(field, row++, 1, 1, 3);
        group << label << field;
    };
    auto lineEdit = [](const char* name, int maxLength) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    m_locality = lineEdit("LocalityEdit", 1000);
    m_destination = lineEdit("DESTINATIONEdit", 1000);
    m_paid = new QComboBox;
    m_paid->setObjectName(QStringLiteral("IS_PAIDComboBox"));
    m_paid->addItems({tr("так"), tr("ні")});
    addField(tr("Пункт призначення"), m_locality, m_tripFields);
    addField(tr("Найменування \r\nорганиізації").replace(QStringLiteral("\r\n"), QStringLiteral("\n")), m_destination, m_tripFields);
    addField(tr("Відрядження з оплатою"), m_paid, m_tripFields);
    m_docNumber = lineEdit("DOCNUMBEREdit", 32);
    m_docDate = new TDateEdit;
    m_docDate->setObjectName(QStringLiteral("DOCDATE"));
    m_docDate->setDate(workingDate);
    m_docDate->setEnabled(false);
    m_diseaseCategory = new QComboBox;
    m_diseaseCategory->setObjectName(QStringLiteral("DiseaseCategoryComboBox"));
    m_diseaseCategory->setMinimumContentsLength(30);
    m_diseaseCategory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_diseaseCategory->addItems(
        {QStringLiteral("-"), tr("Захворювання або травма загального характеру"),
         tr("Захворювання або травма загального характеру із позначкою про зв’язок випадку тимчасової непрацездатності з "
            "професійною діяльністю пацієнта"),
         tr("Вагітність і пологи"), tr("Догляд за хворою дитиною"), tr("Догляд за хворим членом сім’ї"),
         tr("Догляд за дитиною у разі хвороби особи, яка доглядає за дитиною"), tr("Карантин"), tr("Ортопедичне протезування"),
         tr("Лікування в санаторно-курортному закладі"), tr("Переведення особи на легшу роботу"),
         tr("Переведення особи на легшу роботу із позначкою про зв’язок випадку тимчасової непрацездатності з професійною "
            "діяльністю пацієнта"),
         tr("Обсервація, самоізоляція під час дії карантину, установленого Кабінетом Міністрів України з метою запобігання "
            "поширенню гострої респіраторної хвороби COVID-19, спричиненої коронавірусом SARS-CoV-2")});
    m_diseaseEdrpou = lineEdit("DISEASEEDROPUEdit", 12);
    m_diseaseZaklad = lineEdit("DISEASEZAKLADEdit", 128);
    addField(tr("Серія,номер лікар.листа"), m_docNumber, m_sickFields);
    addField(tr("Дата занесення:"), m_docDate, m_sickFields);
    addField(tr("Категорія мед.висновку"), m_diseaseCategory, m_sickFields);
    {
        auto* label = new QLabel(tr("ЕДРПОУ, Назва закладу"));
        auto* line = new QWidget;
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(m_diseaseEdrpou);
        h->addWidget(m_diseaseZaklad, 2);
        ag->addWidget(label, row, 0);
        ag->addWidget(line, row++, 1, 1, 3);
        m_sickFields << label << line << m_diseaseEdrpou << m_diseaseZaklad;
    }
    m_reasonText = lineEdit("REASONEdit", 1000);
    m_reasonLabel = new QLabel(tr("Примітка"));
    m_reasonLabel->setBuddy(m_reasonText);
    ag->addWidget(m_reasonLabel, row, 0);
    ag->addWidget(m_reasonText, row++, 1, 1, 3);
    top->addWidget(m_absencePanel);
    top->addStretch();

    connect(m_vacation, &QCheckBox::clicked, this, [this] { vacationClicked(); });
    connect(m_partTime, &QCheckBox::clicked, this, [this] { vacationClicked(); });
    connect(m_absence, &QCheckBox::clicked, this, [this] { absenceClicked(); });
    connect(m_vacationKind, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_vacation->isChecked())
            return;
        if (!m_vacationBegin->date().isValid())
            m_vacationBegin->setDate(m_date->date());
        recountVacationEnd();
    });
    connect(m_reason, &QComboBox::currentIndexChanged, this, [this] { reasonChanged(); });
    m_absencePanel->setVisible(false);
    vacationClicked();
    reasonChanged();

    addButtons(this, top, this);
    TrimOnExit(m_number);
    for (QLineEdit* e : {m_locality, m_destination, m_reasonText, m_docNumber, m_diseaseEdrpou, m_diseaseZaklad})
        TrimOnExit(e);
}

void TFormZviln_Dek_Ext::pickOrderKind() {
    if (!m_database)
        return;
    orders::TDicOrderItem kind = m_orderItem.DicOrderItem();
    if (!kind.Database())
        kind = orders::TDicOrderItem(*m_database);
    if (!orders::TDicOrderItemsForm::SelectKind(*m_database, kind, {}, -1, this))
        return;
    m_orderItem.DicOrderItem() = kind;
    m_orderKind->setText(kind.Name());
}

void TFormZviln_Dek_Ext::orderButtonClicked() {
    if (m_orderItem.Loaded() && !m_orderItem.IsManual()) {
        orders::TOrderUtil::ShowOrderItem(m_orderItem, this);
        return;
    }
    if (!orders::TOrderUtil::CreateOrderItem(m_orderItem, {QStringLiteral("Відпустка")}, this))
        return;
    m_orderItem.ManualCreated = true;
    m_orderKind->setText(m_orderItem.DicOrderItem().Name());
    m_number->setText(m_orderItem.Number());
    m_orderDate->setDate(m_orderItem.OrderDate());
    // the number and date of an order of the register are its own
    m_number->setReadOnly(true);
    m_orderDate->setReadOnly(true);
    m_orderButton->setText(tr("Перегляд"));
}

void TFormZviln_Dek_Ext::LoadLists(db::Database& database) {
    m_database = &database;
    if (!m_orderItem.Loaded())
        m_orderItem = orders::TOrderItem(orders::TOrder(database, m_institution));
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    const QSignalBlocker reasons(m_reason);
    m_reason->clear();
    {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select dic_vidsutnist_id, nazva from dic_vidsutnist order by nazva"));
        q.execute();
        while (q.next())
            m_reason->addItem(q.value(1).toString().trimmed(), q.value(0).toInt());
        q.close();
    }
    tr.commit();
    fillVacationKinds(-1);
    m_vacationKind->setCurrentIndex(m_vacationKind->findData(51));
}

void TFormZviln_Dek_Ext::fillVacationKinds(int extraKind) {
    const QSignalBlocker kinds(m_vacationKind);
    m_vacationKind->clear();
    db::Transaction tr(*m_database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(*m_database, tr);
    q.prepare(QStringLiteral("select dic_vidpustka_vid_id, nazva from dic_vidpustka_vid where dic_vidpustka_vid_id in (30, 31, "
                             "32, 33, 34, 35, 51, 74, 84, 85, 86, :extra) order by dic_vidpustka_vid_id"));
    q.setParam(QStringLiteral("extra"), extraKind);
    q.execute();
    while (q.next())
        m_vacationKind->addItem(q.value(1).toString().trimmed(), q.value(0).toInt());
    q.close();
    tr.commit();
}

// The vacation-kind dictionary as a picker on the current kind; the kind picked joins the list
// and is chosen, the vacation's end counted from it.
void TFormZviln_Dek_Ext::pickVacationKind() {
    if (!m_database)
        return;
    const TPickResult picked = dictionaries::PickVacationKind(this, m_vacationKind->currentText());
    if (!picked.chosen)
        return;
    fillVacationKinds(picked.id);
    m_vacationKind->setCurrentIndex(m_vacationKind->findData(picked.id));
    if (!m_vacationBegin->date().isValid())
        m_vacationBegin->setDate(m_date->date());
    recountVacationEnd();
}

void TFormZviln_Dek_Ext::vacationClicked() {
    if (m_vacation->isChecked() && m_absence->isChecked()) {
        m_absence->setChecked(false);
        m_absencePanel->setVisible(false);
    }
    m_vacationPanel->setVisible(m_vacation->isChecked() || !m_absence->isChecked());
    const bool on = m_vacation->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_vacationKind, m_vacationKindButton, m_vacationBegin, m_vacationEnd})
        w->setEnabled(on);
    if (on) {
        m_vacationBegin->setDate(m_date->date());
        recountVacationEnd();
    }
}

// The end of the vacation: its begin and the days of its kind (the same day when the kind gives none).
void TFormZviln_Dek_Ext::recountVacationEnd() {
    int days = 0;
    if (m_database && m_vacationKind->currentIndex() >= 0) {
        try {
            db::Transaction tr(*m_database, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(*m_database, tr);
            q.prepare(QStringLiteral("select dni from dic_vidpustka_vid where dic_vidpustka_vid_id = :id"));
            q.setParam(QStringLiteral("id"), m_vacationKind->currentData());
            days = q.scalar().toInt();
            tr.commit();
        } catch (const std::exception&) {
            days = 0;
        }
    }
    const QDate begin = m_vacationBegin->date();
    if (begin.isValid())
        m_vacationEnd->setDate(begin.addDays(days));
}

void TFormZviln_Dek_Ext::absenceClicked() {
    if (m_absence->isChecked() && m_vacation->isChecked()) {
        m_vacation->setChecked(false);
        vacationClicked();
    }
    m_absencePanel->setVisible(m_absence->isChecked());
    if (m_absence->isChecked()) {
        m_vacationPanel->setVisible(false);
        m_absenceFrom->setDate(m_date->date());
        m_absenceTo->setDate(m_date->date());
        if (m_reason->count() > 0)
            m_reason->setCurrentIndex(0);
        reasonChanged();
    } else {
        vacationClicked();
    }
}

// A business trip (reason 11) asks where, to whom and whether it is paid; a sick leave (5, 6) its
// certificate and the institution that gave it.
void TFormZviln_Dek_Ext::reasonChanged() {
    const int reason = m_reason->currentData().toInt();
    for (QWidget* w : m_tripFields)
        w->setVisible(reason == 11);
    for (QWidget* w : m_sickFields)
        w->setVisible(reason == 5 || reason == 6);
    m_reasonLabel->setText(reason == 11 ? tr("Мета відрядження") : tr("Примітка"));
}

bool TFormZviln_Dek_Ext::grantsVacation() const { return m_vacation->isChecked(); }
int TFormZviln_Dek_Ext::vacationKind() const {
    const int kind = m_vacationKind->currentData().toInt();
    return kind > 0 ? kind : 1;
}
QDate TFormZviln_Dek_Ext::vacationBegin() const { return m_vacationBegin->date(); }
QDate TFormZviln_Dek_Ext::vacationEnd() const { return m_vacationEnd->date(); }
bool TFormZviln_Dek_Ext::recordsAbsence() const { return !m_vacation->isChecked() && m_absence->isChecked(); }

TAbsenceInput TFormZviln_Dek_Ext::absence() const {
    TAbsenceInput a;
    const int kind = m_reason->currentData().toInt();
    a.kind = kind > 0 ? kind : 1;
    a.from = m_absenceFrom->date();
    a.to = m_absenceTo->date();
    auto shown = [](const QWidget* w) { return !w->isHidden(); };
    a.reason = m_reasonText->text().trimmed();
    if (shown(m_locality)) {
        a.locality = m_locality->text().trimmed();
        a.destination = m_destination->text().trimmed();
        a.paid = m_paid->currentIndex() == 0;
    }
    if (shown(m_docNumber)) {
        a.docNumber = m_docNumber->text().trimmed();
        a.diseaseCategory = m_diseaseCategory->currentIndex();
        a.diseaseEdrpou = m_diseaseEdrpou->text().trimmed();
        a.diseaseZaklad = m_diseaseZaklad->text().trimmed();
        a.docDate = m_docDate->date();
    }
    return a;
}

QDate TFormZviln_Dek_Ext::date() const { return m_date->date(); }
TOrderRef TFormZviln_Dek_Ext::order() const { return {m_number->text().trimmed(), m_orderDate->date()}; }
bool TFormZviln_Dek_Ext::alsoPartTime() const { return m_partTime->isChecked(); }
bool TFormZviln_Dek_Ext::Save() {
    if (!requireDate(m_date, tr("Потрібно вказати дату звільнення!!!")))
        return false;
    if (m_vacation->isChecked())
        return requireDate(m_vacationBegin, tr("Потрібно вказати дату початку відпустки!!!")) &&
               requireDate(m_vacationEnd, tr("Потрібно вказати дату закінчення відпустки!!!"));
    if (m_absence->isChecked())
        return requireDate(m_absenceFrom, tr("Потрібно вказати дату початку відсутності!!!")) &&
               requireDate(m_absenceTo, tr("Потрібно вказати дату закінчення відсутності!!!"));
    return true;
}

bool ConfirmSubstitutes(const QString& fio, const QString& substitutesText) {
    if (substitutesText.isEmpty())
        return true;
    return MessageDialog(QCoreApplication::translate("TWorkerUtil", "При звільнені працівника ") + fio.trimmed() +
                             QStringLiteral("\n") + substitutesText +
                             QCoreApplication::translate("TWorkerUtil", "\nПродовжити?"),
                         TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) == mrYes;
}

bool DiscardWorkerCommand(db::Database& database, const TWorkerKey& key, QWidget* parent, const orders::TOrderItem* item) {
    if (!MayChangeWorkers())
        return false;
    TWorker worker;
    if (!worker.Load(database, key))
        return false;
    if (worker.Status == wsDismissed) {
        ShowInfo(QCoreApplication::translate("TWorkerUtil", "Працівника вже звільнено."));
        return false;
    }
    if ((worker.Status == wsAbsent || worker.Status == wsAbsentExternal || worker.Status == wsWorkingOnLeave) &&
        !ConfirmSubstitutes(worker.Fio, WorkerSubstitutesText(database, key)))
        return false;
    TFormZviln_Dek dialog(worker, TFormZviln_Dek::Mode::Dismissal, workingDateOf(database), parent);
    dialog.SetDatabase(database);
    // the order of the register: its kind, number and date, no new order from here
    if (item && item->Loaded())
        dialog.SetOrderItem(*item);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return DiscardWorker(database, key, dialog.date(), dialog.order(), dialog.BookEntry()).done;
}

bool RecoverWorkerCommand(db::Database& database, const TWorkerKey& key, QWidget* parent) {
    if (!MayChangeWorkers())
        return false;
    TWorker worker;
    if (!worker.Load(database, key))
        return false;
    // The substitutes still working must leave first; the others' posts go without a rate, and
    // the question says so before the date is asked.
    const TRecoverySubstitutes substitutes = RecoverySubstitutes(database, key);
    if (!substitutes.refusal.isEmpty()) {
        ShowInfo(substitutes.refusal);
        return false;
    }
    if (!AskYesNo(QCoreApplication::translate("TWorkerUtil", "Відновити працівника ") + worker.Fio +
                  QCoreApplication::translate("TWorkerUtil", " на роботі?\r\n") + substitutes.withoutRate))
        return false;
    TFormZviln_Dek dialog(worker, TFormZviln_Dek::Mode::Reinstatement, workingDateOf(database), parent);
    dialog.SetDatabase(database);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const bool done = RecoverWorker(database, key, dialog.date(), dialog.order()).done;
    if (done)
        ShowInfo(QCoreApplication::translate("TWorkerUtil", "Працівника ") + worker.Fio +
                 QCoreApplication::translate("TWorkerUtil", " відновленно на роботі"));
    return done;
}

bool TemporarilyDiscardCommand(db::Database& database, const TWorkerKey& key, QWidget* parent) {
    if (!MayChangeWorkers())
        return false;
    TWorker worker;
    if (!worker.Load(database, key))
        return false;
    TFormZviln_Dek_Ext dialog(worker, workingDateOf(database), parent);
    dialog.LoadLists(database);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!TemporarilyDiscardWorker(database, key, dialog.date(), dialog.order(), !dialog.alsoPartTime()).done)
        return false;
    // The vacation or absence of the period goes with the same order; when it cannot be stored
    // the dismissal stays and the reason is shown.
    orders::TOrderItem& item = dialog.orderItem();
    const bool linked = item.Loaded() && !item.IsManual();
    QVariantMap links;
    if (linked && item.Order() > 0 && item.Paragraph() > 0 && item.Item() > 0)
        links = {{"DIC_GR_NAKAZ_ID", item.Group()}, {"REG_NAKAZ_ID", item.Order()}, {"REG_NAKAZ_TXT_ID", item.Paragraph()},
                 {"REG_NAKAZ_TXT_P_ID", item.Item()}};
    try {
        if (dialog.grantsVacation()) {
            InsertTempDiscardVacation(database, key, dialog.vacationKind(), dialog.vacationBegin(), dialog.vacationEnd(),
                                      dialog.order(), links);
            if (linked)
                item.SaveText();
        } else if (dialog.recordsAbsence()) {
            InsertTempDiscardAbsence(database, key, dialog.absence(), dialog.order(), links);
            if (linked)
                item.SaveText();
        } else if (linked) {
            item.SaveWithText(key.Worker);
        }
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    return true;
}

} // namespace vc::personnel

#include "moc_DismissalDialogs.cpp"
