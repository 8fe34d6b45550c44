#include "personnel/posts/ui/PostEditor.h"
#include "personnel/posts/PostRules.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "shell/forms/DialogButtons.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "core/rules/StaffTypeRules.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderUtil.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "personnel/objects/WorkerNames.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/ui/FieldLine.h"
#include "personnel/ui/PersonnelWindows.h"
#include "personnel/workhistory/WorkBookEntries.h"
#include "personnel/workhistory/ui/WorkBookEditors.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/WorkingDate.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/PickerField.h"
#include "staff/ui/StaffRowPicker.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>

namespace vc::personnel {

namespace {



bool setting(TIniSetting s) {
    TSettings* settings = TSettings::GetInstance();
    return settings && settings->boolValue(s);
}

QComboBox* valueCombo(const QString& name, const QList<QPair<QString, QVariant>>& items, bool editable = false) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(editable);
    for (const auto& [text, value] : items)
        c->addItem(text, value);
    return c;
}

void selectValue(QComboBox* c, const QVariant& value) {
    const QString v = value.toString().trimmed();
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toString().trimmed() == v) {
            c->setCurrentIndex(i);
            return;
        }
    if (c->isEditable())
        c->setEditText(v);
    else
        c->setCurrentIndex(-1);
}

QVariant comboValue(const QComboBox* c) {
    if (c->isEditable()) {
        const QString t = c->currentText().trimmed();
        const int i = c->findText(t);
        return i >= 0 ? c->itemData(i) : (t.isEmpty() ? QVariant() : QVariant(t));
    }
    return c->currentIndex() >= 0 ? c->currentData() : QVariant();
}

QLineEdit* readOnlyEdit(const QString& name) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

// A button of the editor that Enter does not press (Enter saves the post).
QPushButton* editorButton(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A titled group of the editor's fields laid out as a form (the group is the form's parentWidget()).
QFormLayout* groupForm(const QString& title, const QString& name) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    return new QFormLayout(box);
}

QList<QPair<QString, QVariant>> lookup(db::Database& database, db::Transaction& tr, const QString& sql, bool withEmpty) {
    QList<QPair<QString, QVariant>> items;
    if (withEmpty)
        items << qMakePair(QString(), QVariant());
    db::Query q(database, tr);
    q.prepare(sql);
    q.execute();
    while (q.next())
        items << qMakePair(q.value(1).toString().trimmed(), q.value(0));
    q.close();
    return items;
}

const QList<QPair<QString, QVariant>> yesNo{{QStringLiteral("так"), QStringLiteral("так")}, {QStringLiteral("ні"), QStringLiteral("ні")}};

} // namespace

TFormPost::TFormPost(db::Database& database, const QVariantMap& row, TFPostAction action, bool inserting, QWidget* parent)
    : TFParentEd(parent), m_db(database), m_row(row), m_action(action), m_inserting(inserting) {
    setObjectName(QStringLiteral("TFormPost"));
    if (!inserting)
        m_stored = ReadPostRow(database, {{{row.value("DIC_OBLAST_ID").toInt(), row.value("GRUPPA").toInt(),
                                            row.value("TERRITORIY").toInt(), row.value("NOM_USTAN").toInt()},
                                           row.value("REG_KADR_PD_ID").toInt()},
                                          row.value("REG_KADR_RABOTA_ID").toInt()});
    build();
    load();
}

void TFormPost::build() {
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const auto types = lookup(m_db, tr, QStringLiteral("select dic_tip_sumis_id, nazva from dic_tip_sumis order by dic_tip_sumis_id"), false);
    const auto conditions = lookup(m_db, tr, QStringLiteral("select dic_shkidl_id, nazva from dic_shkidl order by nazva"), true);
    const auto workTypes = lookup(m_db, tr, QStringLiteral("select dic_work_type_id, nazva from dic_work_type order by nazva"), true);
    tr.commit();

    // A button of the editor (Enter does not press it) that runs `command` guarded: an error is
    // told and the editor stays open.
    const auto guardedButton = [this](const QString& caption, const QString& name, void (TFormPost::*command)()) {
        QPushButton* b = editorButton(caption, name);
        connect(b, &QPushButton::clicked, this, [this, command] { RunGuarded(this, [this, command] { (this->*command)(); }); });
        return b;
    };

    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    top->addLayout(columns);

    // Group 1: conditions of employment.
    auto* c = groupForm(QCoreApplication::translate("vc::personnel::TFormPost", "Умови працевлаштування"), QStringLiteral("GroupConditions"));
    m_type = valueCombo(QStringLiteral("DIC_TIP_SUMIS_ID"), types);
    m_type->setMinimumContentsLength(24);
    m_type->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_term = valueCombo(QStringLiteral("POSTIYNO"), {{TermPermanent, TermPermanent}, {TermTemporary, TermTemporary}, {TermContract, TermContract}});
    m_zaOsn = valueCombo(QStringLiteral("ZA_OSN"), yesNo);
    m_mainWorker = valueCombo(QStringLiteral("REG_KADR_PD_ID_V"), {});
    m_mainWorkerLabel = new QLabel(QCoreApplication::translate("vc::personnel::TFormPost", "Прізвище"));
    m_noviy = valueCombo(QStringLiteral("NOVIY"), yesNo);
    m_noviyText = readOnlyEdit(QStringLiteral("NOVIY_TEXT"));
    m_rate = valueCombo(QStringLiteral("STAVKA"), {{"1", 1.0}, {"0.75", 0.75}, {"0.5", 0.5}, {"0.25", 0.25}, {"0.1", 0.1}}, true);
    m_probation = valueCombo(QStringLiteral("VIPROBUV"), {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"6", "6"}}, true);
    m_partTime = valueCombo(QStringLiteral("NEPOLNIY"),
                            {{"-", "-"},
                             {QCoreApplication::translate("vc::personnel::TFormPost", "неповний робочий день    годин    з    по"), QStringLiteral("неповний робочий день    годин    з    по")},
                             {QCoreApplication::translate("vc::personnel::TFormPost", "неповний робочий тиждень"), QStringLiteral("неповний робочий тиждень")}},
                            true);
    m_inP2 = valueCombo(QStringLiteral("IN_P2"), yesNo);
    m_state = valueCombo(QStringLiteral("STAN_ZAPISI"), {{QCoreApplication::translate("vc::personnel::TFormPost", "зайнята"), "1"}, {QCoreApplication::translate("vc::personnel::TFormPost", "вільна"), "2"},
                                                         {QCoreApplication::translate("vc::personnel::TFormPost", "вільна тимчасово (декрет, навчання, тощо)"), "3"}, {QCoreApplication::translate("vc::personnel::TFormPost", "без ставки"), "4"}});
    m_workType = valueCombo(QStringLiteral("DIC_WORK_TYPE_ID"), workTypes);
    m_tabNum = new QLineEdit;
    m_tabNum->setObjectName(QStringLiteral("TAB_NOM"));
    m_tabNum->setMaxLength(9);
    auto* noviyLine = new QHBoxLayout;
    noviyLine->addWidget(m_noviy);
    noviyLine->addWidget(m_noviyText);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Вид працевлашт-ня"), m_type);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Термін працевл-ня"), m_term);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "На час відсутності осн.прац."), m_zaOsn);
    c->addRow(m_mainWorkerLabel, m_mainWorker);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Основна посада"), noviyLine);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Розмір ставки"), m_rate);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Строк випр. (міс)"), m_probation);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Неповний робочий "), m_partTime);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Друк в П2"), m_inP2);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Статус посади"), m_state);
    m_workTypeButton = new QToolButton;
    m_workTypeButton->setObjectName(QStringLiteral("WorkTypeButton"));
    m_workTypeButton->setText(QStringLiteral("..."));
    m_workTypeButton->setToolTip(QCoreApplication::translate("vc::personnel::TFormPost", "Вибрати (Ctrl+F1)"));
    connect(m_workTypeButton, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickWorkType(); }); });
    // Ctrl+F1 in the list runs its picker instead of the window's (the staff row's)
    PickerKey(m_workType, m_workTypeButton);
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Графік роботи"), FieldLine(m_workType, {m_workTypeButton}));
    c->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Табельний номер"), m_tabNum);
    m_groups[1] = {m_type, m_term, m_zaOsn, m_mainWorker, m_noviy, m_rate, m_probation, m_partTime, m_inP2, m_workType, m_workTypeButton, m_tabNum};
    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    left->addWidget(c->parentWidget());

    // The attestation the post refers to (filled from the worker's attestations when the staff
    // row is picked), shown only.
    auto* at = groupForm(QCoreApplication::translate("vc::personnel::TFormPost", "Атестація по посаді"), QStringLiteral("pAttestation"));
    m_attestationPanel = at->parentWidget();
    m_attCategory = readOnlyEdit(QStringLiteral("DIC_KATEG_ID"));
    m_attOrderNo = readOnlyEdit(QStringLiteral("ATTEST_NAKAZ_NOM"));
    m_attOrderDate = readOnlyEdit(QStringLiteral("ATTEST_NAKAZ_DATE"));
    m_attTerm = readOnlyEdit(QStringLiteral("TERMIN_DATE_TO"));
    m_attOrderButton = guardedButton(QCoreApplication::translate("vc::personnel::TFormPost", "Перегляд"), QStringLiteral("AttestationOrderButton"),
                                     &TFormPost::ShowAttestationOrder);
    at->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Категорія"), m_attCategory);
    at->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Наказ  №, дата   "), FieldLine(m_attOrderNo, {m_attOrderDate, m_attOrderButton}));
    at->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Термін дії до"), m_attTerm);
    left->addWidget(m_attestationPanel);

    // The post an intern is sent to after the internship: a staff row of any institution.
    auto* in = groupForm(QCoreApplication::translate("vc::personnel::TFormPost", "Посада на яку розподілено інтерна"), QStringLiteral("pInternDistribution"));
    m_internPanel = in->parentWidget();
    m_internSubdivision = readOnlyEdit(QStringLiteral("INTERN_NAZVA_PODR"));
    m_internPost = readOnlyEdit(QStringLiteral("INTERN_NAZVA_POS_SHTAT"));
    m_internPick = guardedButton(QCoreApplication::translate("vc::personnel::TFormPost", "Вибрати"), QStringLiteral("InternPostButton"), &TFormPost::PickInternPost);
    m_internReset = editorButton(QCoreApplication::translate("vc::personnel::TFormPost", "Скинути"), QStringLiteral("InternPostResetButton"));
    connect(m_internReset, &QPushButton::clicked, this, [this] { ResetInternPost(); });
    in->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Підрозділ"), FieldLine(m_internSubdivision, {m_internPick, m_internReset}));
    in->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Посада в штат. роз."), m_internPost);
    // the distribution position is picked, never typed
    for (QLineEdit* shown : {m_internSubdivision, m_internPost})
        PickerField(shown, m_internPick);
    m_internPanel->hide();
    left->addWidget(m_internPanel);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    // The rows the hiring and the dismissal share; `suffix` names the order ("" the hiring
    // order, "0" the dismissal one), `group` the fields ("Accede", "Discard").
    const auto orderRow = [this](QLineEdit*& number, TDateEdit*& date, QPushButton*& button, const QString& suffix) {
        number = new QLineEdit;
        number->setObjectName(QStringLiteral("NAKAZ_NOM") + suffix);
        number->setMaxLength(32);
        date = new TDateEdit;
        date->setObjectName(QStringLiteral("NAKAZ_DATA") + suffix);
        button = editorButton(QString(), QStringLiteral("OrderButton") + suffix);
        connect(button, &QPushButton::clicked, this, [this, suffix] { RunGuarded(this, [this, suffix] { OrderButton(suffix); }); });
        return FieldLine(number, {date, button});
    };
    const auto orderKindRow = [this](QLineEdit*& kind, QToolButton*& button, const char* group, const QString& suffix) {
        kind = readOnlyEdit(QLatin1String(group) + QStringLiteral("OrderKind"));
        button = new QToolButton;
        button->setObjectName(QLatin1String(group) + QStringLiteral("OrderKindButton"));
        button->setText(QStringLiteral("..."));
        button->setToolTip(QCoreApplication::translate("vc::personnel::TFormPost", "Вибрати (Ctrl+F1)"));
        connect(button, &QToolButton::clicked, this, [this, suffix] { RunGuarded(this, [this, suffix] { PickOrderKind(suffix); }); });
        // the kind is chosen, never typed
        PickerField(kind, button);
        return FieldLine(kind, {button});
    };
    const auto workBookRow = [this](QLineEdit*& note, QPushButton*& button, const char* group, bool discard) {
        note = readOnlyEdit(QLatin1String(group) + QStringLiteral("WorkBookNote"));
        button = editorButton(QCoreApplication::translate("vc::personnel::TFormPost", "Запис в труд.к."), QLatin1String(group) + QStringLiteral("WorkBookButton"));
        button->setToolTip(QCoreApplication::translate("vc::personnel::TFormPost", "Запис в трудовій книжці"));
        connect(button, &QPushButton::clicked, this, [this, discard] { RunGuarded(this, [this, discard] { WorkBookButton(discard); }); });
        PassFocusToButton(note, button);
        return FieldLine(note, {button});
    };

    // Group 2: hiring.
    auto* a = groupForm(QCoreApplication::translate("vc::personnel::TFormPost", "Прийом на посаду"), QStringLiteral("GroupAccede"));
    m_accede = new TDateEdit;
    m_accede->setObjectName(QStringLiteral("PRIYIOM_DATE_ON"));
    m_tempDate = new TDateEdit;
    m_tempDate->setObjectName(QStringLiteral("TEMP_DATE"));
    m_tempDateLabel = new QLabel(QCoreApplication::translate("vc::personnel::TFormPost", "Кінцевий термін"));
    QHBoxLayout* orderLine = orderRow(m_orderNo, m_orderDate, m_orderButton, QString());
    a->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Дата"), m_accede);
    a->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Вид наказу"),
              orderKindRow(m_orderKind, m_orderKindButton, "Accede", QString()));
    a->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Наказ  №, дата   "), orderLine);
    a->addRow(m_tempDateLabel, m_tempDate);
    a->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Запис в труд.к."),
              workBookRow(m_accedeBook, m_accedeBookButton, "Accede", false));
    m_groups[2] = {m_accede, m_orderNo, m_orderDate, m_tempDate, m_orderKind, m_orderKindButton, m_accedeBookButton};
    right->addWidget(a->parentWidget());

    // Group 3: dismissal.
    auto* d = groupForm(QCoreApplication::translate("vc::personnel::TFormPost", "Звільнення з посади"), QStringLiteral("GroupDiscard"));
    m_discard = new TDateEdit;
    m_discard->setObjectName(QStringLiteral("PRIYIOM_DATE_OFF"));
    QHBoxLayout* orderLine0 = orderRow(m_orderNo0, m_orderDate0, m_orderButton0, QStringLiteral("0"));
    d->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Дата"), m_discard);
    d->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Вид наказу"),
              orderKindRow(m_orderKind0, m_orderKindButton0, "Discard", QStringLiteral("0")));
    d->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Наказ  №, дата   "), orderLine0);
    d->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Запис в труд.к."),
              workBookRow(m_discardBook, m_discardBookButton, "Discard", true));
    m_groups[3] = {m_discard, m_orderNo0, m_orderDate0, m_orderKind0, m_orderKindButton0, m_discardBookButton};
    right->addWidget(d->parentWidget());

    // Group 4: the post.
    auto* p = groupForm(QCoreApplication::translate("vc::personnel::TFormPost", "Посада"), QStringLiteral("GroupPost"));
    m_subdivision = readOnlyEdit(QStringLiteral("NAZVA_PODR"));
    m_postName = readOnlyEdit(QStringLiteral("NAZVA_POS"));
    m_staffPostName = readOnlyEdit(QStringLiteral("NAZVA_POS_SHTAT"));
    m_speciality = readOnlyEdit(QStringLiteral("NAZVA_SPEC"));
    m_staffType = readOnlyEdit(QStringLiteral("NAZVA_TIP_PRAC"));
    m_medType = readOnlyEdit(QStringLiteral("NAZVA_MED_PRAC"));
    m_executive = readOnlyEdit(QStringLiteral("K_SKLAD"));
    m_staffButton = new QPushButton(QCoreApplication::translate("vc::personnel::TFormPost", "Вибрати"));
    m_staffButton->setObjectName(QStringLiteral("StaffButton"));
    m_staffButton->setToolTip(QCoreApplication::translate("vc::personnel::TFormPost", "Вибрати (Ctrl+F1)"));
    m_conditions = valueCombo(QStringLiteral("DIC_SHKIDL_ID"), conditions);
    m_conditions->setMinimumContentsLength(24);
    m_conditions->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    p->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Підрозділ"), FieldLine(m_subdivision, {m_staffButton}));
    p->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Посада з класифік."), m_postName);
    p->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Посада в штат. роз."), m_staffPostName);
    p->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Спеціальність осн."), m_speciality);
    p->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Тип персоналу"), m_staffType);
    p->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Тип мед. персоналу"), m_medType);
    p->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Керівний склад"), m_executive);
    p->addRow(QCoreApplication::translate("vc::personnel::TFormPost", "Умови праці"), m_conditions);
    // the subdivision and the post's names come with the staff position picked
    for (QLineEdit* shown : {m_subdivision, m_postName, m_staffPostName})
        PickerField(shown, m_staffButton);
    m_groups[4] = {m_conditions, m_staffButton, m_internPick, m_internReset};
    right->addWidget(p->parentWidget());

    m_intern = new QCheckBox(QCoreApplication::translate("vc::personnel::TFormPost", "За кошти фізичних(юридичних) осіб"));
    m_intern->setObjectName(QStringLiteral("cbIntern"));
    m_intern->hide();
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_intern);
    foot->addStretch(1);
    m_filesButton = guardedButton(QCoreApplication::translate("vc::personnel::TFormPost", "Прикріплені файли"), QStringLiteral("FilesButton"), &TFormPost::ShowFiles);
    // files are attached to a stored post only
    m_filesButton->setEnabled(!m_inserting);
    foot->addWidget(m_filesButton);
    top->addLayout(foot);

    const TDialogButtons buttons = AddDialogButtons(top);
    m_ok = buttons.ok;
    QPushButton* cancel = buttons.cancel;

    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
    connect(m_term, &QComboBox::currentIndexChanged, this, [this] { TermChanged(); });
    connect(m_zaOsn, &QComboBox::currentIndexChanged, this, [this] { MainWorkerChanged(); });
    connect(m_rate, &QComboBox::currentTextChanged, this, [this] { TermChanged(); });
    connect(m_staffButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PickStaff(); }); });
    connect(m_intern, &QCheckBox::toggled, this, [this](bool on) {
        m_term->setEnabled(!on && GroupEnabled(1));
        if (on && comboValue(m_term).toString() != TermContract) {
            selectValue(m_term, TermContract);
            setRate(0);
            selectValue(m_state, PostWithoutRate);
        }
    });
    m_state->setEnabled(false);
    for (TDateEdit* e : {m_accede, m_orderDate, m_orderDate0, m_discard})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { CheckLeftDate(e); });
    // The dismissal order follows the dismissal date: on exactly when a date is typed.
    connect(m_discard, &TDateEdit::dateChanged, this, [this] {
        const bool on = m_discard->isEnabled() && m_discard->date().isValid();
        m_orderNo0->setEnabled(on);
        m_orderDate0->setEnabled(on);
        m_orderKind0->setEnabled(on);
        m_orderKindButton0->setEnabled(on && !m_discardOrder.Loaded());
        m_discardBookButton->setEnabled(on);
    });
    // Ctrl+F1 runs the picker of the staff row.
    auto* picker = new QAction(this);
    picker->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    picker->setShortcutContext(Qt::WindowShortcut);
    addAction(picker);
    connect(picker, &QAction::triggered, this, [this] {
        if (m_staffButton->isEnabled())
            m_staffButton->click();
    });
}

void TFormPost::PickWorkType() {
    int chosen = comboValue(m_workType).toInt();
    if (!pickWorkType(this, chosen))
        return;
    // the list may have gained a type meanwhile: the choices read again
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const auto workTypes = lookup(m_db, tr, QStringLiteral("select dic_work_type_id, nazva from dic_work_type order by nazva"), true);
    tr.commit();
    m_workType->clear();
    for (const auto& [text, value] : workTypes)
        m_workType->addItem(text, value);
    selectValue(m_workType, chosen);
    m_workType->setFocus();
}

void TFormPost::load() {
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    TWorker worker;
    const TWorkerKey workerKey{{m_row.value("DIC_OBLAST_ID").toInt(), m_row.value("GRUPPA").toInt(), m_row.value("TERRITORIY").toInt(),
                                m_row.value("NOM_USTAN").toInt()},
                               m_row.value("REG_KADR_PD_ID").toInt()};
    QString institution;
    if (worker.Load(m_db, tr, workerKey)) {
        m_workerStatus = worker.Status;
        m_birth = worker.Birthday;
        m_t2 = worker.T2Date;
        m_workerMedType = GetMedType(m_db, tr, workerKey);
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select nazva from reg_ustan where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and "
                                 "territoriy = :territoriy and nom_ustan = :nom_ustan"));
        BindInstitution(q, workerKey.Institution);
        institution = q.scalar().toString().trimmed();
    }
    tr.commit();
    // The last letter of the caption is the Latin a, as the program always had it.
    setWindowTitle(worker.Loaded ? QStringLiteral("Посадa           ") + worker.Fio + QString(10, QLatin1Char(' ')) + institution
                                 : QStringLiteral("Посадa"));

    selectValue(m_type, m_row.value("DIC_TIP_SUMIS_ID"));
    selectValue(m_term, m_row.value("POSTIYNO").toString().trimmed().isEmpty() ? QVariant(TermPermanent) : m_row.value("POSTIYNO"));
    selectValue(m_zaOsn, m_row.value("ZA_OSN").toString().trimmed().isEmpty() ? QVariant(No) : m_row.value("ZA_OSN"));
    // A stored "ні " (with a trailing blank) is "ні".
    const QString noviy = m_row.value("NOVIY").toString().trimmed();
    selectValue(m_noviy, noviy.isEmpty() ? No : noviy);
    m_noviyText->setText(noviy);
    setRate(rateOf(m_row.value("STAVKA")));
    selectValue(m_probation, m_row.value("VIPROBUV"));
    selectValue(m_partTime, m_row.value("NEPOLNIY").toString().trimmed().isEmpty() ? QVariant("-") : m_row.value("NEPOLNIY"));
    selectValue(m_inP2, m_row.value("IN_P2").toString().trimmed().isEmpty() ? QVariant(Yes) : m_row.value("IN_P2"));
    selectValue(m_state, m_row.value("STAN_ZAPISI"));
    selectValue(m_workType, m_row.value("DIC_WORK_TYPE_ID"));
    selectValue(m_conditions, m_row.value("DIC_SHKIDL_ID"));
    m_tabNum->setText(m_row.value("TAB_NOM").toString().trimmed());
    m_accede->setDate(m_row.value("PRIYIOM_DATE_ON").toDate());
    m_orderNo->setText(m_row.value("NAKAZ_NOM").toString());
    m_orderDate->setDate(m_row.value("NAKAZ_DATA").toDate());
    m_tempDate->setDate(m_row.value("TEMP_DATE").toDate());
    m_discard->setDate(m_row.value("PRIYIOM_DATE_OFF").toDate());
    m_orderNo0->setText(m_row.value("NAKAZ_NOM0").toString());
    m_orderDate0->setDate(m_row.value("NAKAZ_DATA0").toDate());
    // The order items the post is linked to, within the worker's institution (or hand-typed
    // ones of the row's numbers, dates and kinds).
    orders::TOrderUtil::LoadManualPostOrders(m_db, m_accedeOrder, m_discardOrder, m_row);
    // A new hiring starts from the kind of a hiring, a dismissal from that of a dismissal.
    if (!m_accedeOrder.Loaded() && !m_accedeOrder.DicOrderItem().Loaded())
        m_accedeOrder.DicOrderItem().Load(1, 1, 1);
    if (!m_discardOrder.Loaded() && !m_discardOrder.DicOrderItem().Loaded())
        m_discardOrder.DicOrderItem().Load(1, 3, 3);
    showOrderButtons();
    fillNames();
    // The book's entries of the post, as they stand.
    if (!m_inserting) {
        db::Transaction btr(m_db, db::TransactionParams::readOnly());
        btr.start();
        const TPostKey key{workerKey, m_row.value("REG_KADR_RABOTA_ID").toInt()};
        m_accedeBook->setText(TWorkBook::GetWorkBookNote({m_db, btr}, key, false));
        m_discardBook->setText(TWorkBook::GetWorkBookNote({m_db, btr}, key, true));
        btr.commit();
    }
    m_prevRate = m_inserting ? 0 : rateOf(m_row.value("STAVKA"));
    m_prevStaff = {{m_row.value("ORG_DIC_OBLAST_ID").toInt(), m_row.value("ORG_GRUPPA").toInt(), m_row.value("ORG_TERRITORIY").toInt(),
                    m_row.value("ORG_NOM_USTAN").toInt()},
                   m_row.value("REG_SHTAT_ID").toInt()};

    // The mode: hiring, dismissal, or none (a post without rate, a view).
    const QString state = m_row.value("STAN_ZAPISI").toString().trimmed();
    const bool left = state == PostLeft || state == PostTemporarilyFree;
    const bool accedeMode = m_action == TFPostAction::paAccede || m_action == TFPostAction::paAccedeEdit ||
                            (m_action == TFPostAction::paEdit && (state == PostOccupied || state.isEmpty()));
    const bool discardMode = m_action == TFPostAction::paDiscard || m_action == TFPostAction::paDiscardEdit ||
                             (m_action == TFPostAction::paEdit && left);
    if (left || m_action == TFPostAction::paView)
        for (int g = 1; g <= 4; ++g)
            setGroup(g, false);
    if (accedeMode) {
        for (int g = 1; g <= 4; ++g)
            setGroup(g, g != 3);
    } else if (discardMode) {
        for (int g = 1; g <= 4; ++g)
            setGroup(g, g == 3);
        // The staff row picker stays on for a temporarily free post; for a left one it only shows.
        m_staffButton->setEnabled(state == PostTemporarilyFree || m_action == TFPostAction::paDiscard ||
                                  m_action == TFPostAction::paDiscardEdit);
        if (!m_discard->date().isValid() && m_orderDate0->date().isValid())
            m_discard->setDate(m_orderDate0->date());
    }
    m_state->setEnabled(false);
    // An intern position may be paid by persons (no rate, a contract).
    if ((m_action == TFPostAction::paEdit || m_action == TFPostAction::paAccedeEdit) && m_prevStaff.Staff > 0) {
        db::Transaction itr(m_db, db::TransactionParams::readOnly());
        itr.start();
        const bool intern = IsInternStaff(m_db, itr, m_prevStaff);
        itr.commit();
        m_intern->setVisible(intern);
        if (intern && !m_inserting && rateOf(m_row.value("STAVKA")) == 0.0) {
            const QSignalBlocker block(m_intern);
            m_intern->setChecked(true);
            m_term->setEnabled(false);
        }
    }
    // A temporarily absent worker keeps the main-place type.
    if ((m_workerStatus == wsAbsent || m_workerStatus == wsWorkingOnLeave) && comboValue(m_type).toInt() == etMain) {
        m_type->setEnabled(false);
        m_noviy->setEnabled(false);
        m_noviyText->setEnabled(false);
    }
    showInternPanel();
    showAttestation();
    showOrderKinds();
    // the fixed values of the order kind of the action
    if (accedeMode)
        FieldParameters = m_accedeOrder.DicOrderItem().Parameters();
    else if (m_action == TFPostAction::paDiscard || m_action == TFPostAction::paDiscardEdit)
        // (only while dismissing: the kind's values would leave a post corrected in the
        // dismissal mode, a temporarily free one, without a dismissal)
        FieldParameters = m_discardOrder.DicOrderItem().Parameters();
    ApplyFieldParameters(FieldParameters);
    m_shown = true;
    TypeChanged();
    TermChanged();
    if (m_type->isEnabled())
        m_type->setFocus();
    else if (m_discard->isEnabled())
        m_discard->setFocus();
}

void TFormPost::relockFields() {
    for (QWidget* w : m_locked)
        w->setEnabled(false);
}

void TFormPost::ApplyFieldParameters(const QString& parameters) {
    if (parameters.trimmed().isEmpty())
        return;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const QStringList columns = PostTableColumns(m_db, tr);
    tr.commit();
    for (const QString& item : parameters.split(QLatin1Char(';'))) {
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = item.left(eq).trimmed().toUpper();
        QString value = item.mid(eq + 1).trimmed().remove(QLatin1Char('"'));
        if (!columns.contains(name))
            continue;
        // a "+" at the end keeps the field editable
        const int plus = value.lastIndexOf(QLatin1Char('+'));
        const bool editable = plus >= 0 && plus >= value.size() - 2;
        if (editable)
            value.chop(1);
        QList<QWidget*> controls;
        for (QWidget* w : findChildren<QWidget*>())
            if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
                controls << w;
        for (QWidget* w : controls) {
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                if (combo == m_rate)
                    setRate(value.toDouble());
                else
                    selectValue(combo, value);
            } else if (auto* date = qobject_cast<TDateEdit*>(w)) {
                date->setDate(QDate::fromString(value, QStringLiteral("dd.MM.yyyy")));
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                edit->setText(value);
            }
            if (!editable) {
                w->setEnabled(false);
                m_locked << w;
            }
        }
        if (controls.isEmpty())
            m_row.insert(name, value.isEmpty() ? QVariant() : QVariant(value));
    }
}

void TFormPost::showOrderKinds() {
    for (const QString& suffix : {QString(), QStringLiteral("0")}) {
        orders::TOrderItem& item = suffix.isEmpty() ? m_accedeOrder : m_discardOrder;
        QLineEdit* edit = suffix.isEmpty() ? m_orderKind : m_orderKind0;
        QToolButton* button = suffix.isEmpty() ? m_orderKindButton : m_orderKindButton0;
        edit->setText(item.DicOrderItem().Loaded() ? item.DicOrderItem().Name() : QString());
        // an order of the register has its own kind
        if (item.Loaded())
            button->setEnabled(false);
    }
}

void TFormPost::PickOrderKind(const QString& suffix) {
    orders::TOrderItem& item = suffix.isEmpty() ? m_accedeOrder : m_discardOrder;
    if (item.Loaded())
        return;
    orders::TDicOrderItem kind = item.DicOrderItem();
    if (!kind.Database())
        kind = orders::TDicOrderItem(m_db);
    const QStringList forms = suffix.isEmpty() ? QStringLiteral("Посада,Переведення").split(QLatin1Char(','))
                                               : QStringList{QStringLiteral("Звільнення"), QStringLiteral("Посада")};
    if (!orders::TDicOrderItemsForm::SelectKind(m_db, kind, forms, -1, this))
        return;
    item.DicOrderItem() = kind;
    m_row.insert(QStringLiteral("DIC_GR_NAKAZ_ID") + suffix, kind.Registry());
    m_row.insert(QStringLiteral("DIC_GR_PITAN_ID") + suffix, kind.Paragraph());
    m_row.insert(QStringLiteral("DIC_TIP_DOGOV_ID") + suffix, kind.Item());
    showOrderKinds();
    (suffix.isEmpty() ? m_orderKindButton : m_orderKindButton0)->setFocus();
}

void TFormPost::showAttestation() {
    m_attOrder.clear();
    QString category, number, date, term;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    if (m_row.value("DIC_KATEG_ID").isValid() && !m_row.value("DIC_KATEG_ID").isNull()) {
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select") + GetCategoryNameColumns(m_workerMedType) +
                  QStringLiteral(" from dic_kateg where dic_kateg_id = :dic_kateg_id"));
        q.setParam(QStringLiteral("dic_kateg_id"), m_row.value("DIC_KATEG_ID").toInt());
        q.execute();
        if (q.next())
            category = q.value(1).toString().trimmed();
        q.close();
    }
    if (m_row.value("REG_KADR_ATTEST_ID").toInt() > 0) {
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select attest_nakaz_nom, attest_nakaz_date, termin_date_to, dic_gr_nakaz_id, reg_nakaz_id, "
                                 "reg_nakaz_txt_id, reg_nakaz_txt_p_id from reg_kadr_attest where dic_oblast_id = :r and "
                                 "gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w and "
                                 "reg_kadr_attest_id = :a"));
        // a post names the attestation of its own worker unless the row says otherwise
        const bool ownKey = m_row.value("ATTEST_REG_KADR_PD_ID").toInt() > 0;
        q.setParam(QStringLiteral("r"), m_row.value(ownKey ? "ATTEST_DIC_OBLAST_ID" : "DIC_OBLAST_ID").toInt());
        q.setParam(QStringLiteral("g"), m_row.value(ownKey ? "ATTEST_GRUPPA" : "GRUPPA").toInt());
        q.setParam(QStringLiteral("t"), m_row.value(ownKey ? "ATTEST_TERRITORIY" : "TERRITORIY").toInt());
        q.setParam(QStringLiteral("u"), m_row.value(ownKey ? "ATTEST_NOM_USTAN" : "NOM_USTAN").toInt());
        q.setParam(QStringLiteral("w"), m_row.value(ownKey ? "ATTEST_REG_KADR_PD_ID" : "REG_KADR_PD_ID").toInt());
        q.setParam(QStringLiteral("a"), m_row.value("REG_KADR_ATTEST_ID").toInt());
        q.execute();
        if (q.next()) {
            const QString format = QStringLiteral("dd.MM.yyyy");
            number = q.value(0).toString().trimmed();
            date = q.value(1).toDate().toString(format);
            term = q.value(2).toDate().toString(format);
            if (q.value(6).toInt() > 0)
                m_attOrder = {q.value(3), q.value(4), q.value(5), q.value(6)};
        }
        q.close();
    }
    tr.commit();
    m_attCategory->setText(category);
    m_attOrderNo->setText(number);
    m_attOrderDate->setText(date);
    m_attTerm->setText(term);
    m_attOrderButton->setEnabled(!m_attOrder.isEmpty());
}

void TFormPost::ShowAttestationOrder() {
    if (m_attOrder.size() != 4)
        return;
    orders::TOrderItem item;
    const TInstitutionKey institution{m_row.value("DIC_OBLAST_ID").toInt(), m_row.value("GRUPPA").toInt(),
                                      m_row.value("TERRITORIY").toInt(), m_row.value("NOM_USTAN").toInt()};
    if (item.Load(m_db, institution, m_attOrder[0].toInt(), m_attOrder[1].toInt(), m_attOrder[2].toInt(), m_attOrder[3].toInt()))
        orders::TOrderUtil::ShowOrderItem(item, this);
}

namespace {
const char* const kInternColumns[] = {"INTERN_DIC_OBLAST_ID", "INTERN_GRUPPA", "INTERN_TERRITORIY", "INTERN_NOM_USTAN",
                                      "INTERN_REG_SHTAT_ID"};
}

void TFormPost::fillInternNames() {
    QString subdivision, post;
    if (m_row.value("INTERN_REG_SHTAT_ID").toInt() > 0) {
        const TStaffKey key{{m_row.value("INTERN_DIC_OBLAST_ID").toInt(), m_row.value("INTERN_GRUPPA").toInt(),
                             m_row.value("INTERN_TERRITORIY").toInt(), m_row.value("INTERN_NOM_USTAN").toInt()},
                            m_row.value("INTERN_REG_SHTAT_ID").toInt()};
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        const QVariantMap names = StaffPostColumns(m_db, tr, key);
        tr.commit();
        subdivision = names.value("NAZVA_PODR").toString().trimmed();
        post = names.value("NAZVA_POS_SHTAT").toString().trimmed();
    }
    m_internSubdivision->setText(subdivision);
    m_internPost->setText(post);
}

void TFormPost::showInternPanel() {
    const TStaffKey staff{{m_row.value("ORG_DIC_OBLAST_ID").toInt(), m_row.value("ORG_GRUPPA").toInt(),
                           m_row.value("ORG_TERRITORIY").toInt(), m_row.value("ORG_NOM_USTAN").toInt()},
                          m_row.value("REG_SHTAT_ID").toInt()};
    bool intern = false;
    if (staff.Staff > 0) {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        tr.start();
        intern = IsInternStaff(m_db, tr, staff);
        tr.commit();
    }
    m_internPanel->setVisible(intern);
    m_attestationPanel->setVisible(!intern);
    if (intern) {
        fillInternNames();
    } else if (!m_row.value("INTERN_DIC_OBLAST_ID").isNull()) {
        // a post that is no intern's keeps no distribution
        ResetInternPost();
    }
}

void TFormPost::ResetInternPost() {
    for (const char* c : kInternColumns)
        m_row.insert(QLatin1String(c), QVariant());
    m_internSubdivision->clear();
    m_internPost->clear();
}

void TFormPost::PickInternPost() {
    const bool viewOnly = m_action == TFPostAction::paDiscard || m_action == TFPostAction::paDiscardEdit;
    const TStaffKey current{{m_row.value("INTERN_DIC_OBLAST_ID").toInt(), m_row.value("INTERN_GRUPPA").toInt(),
                             m_row.value("INTERN_TERRITORIY").toInt(), m_row.value("INTERN_NOM_USTAN").toInt()},
                            m_row.value("INTERN_REG_SHTAT_ID").toInt()};
    staff::TStaffPickRequest request;
    request.current = current.Staff > 0 ? current : TStaffKey{};
    request.institution = current.Staff > 0 ? current.Institution
                                            : TInstitutionKey{m_row.value("DIC_OBLAST_ID").toInt(), m_row.value("GRUPPA").toInt(),
                                                              m_row.value("TERRITORIY").toInt(), m_row.value("NOM_USTAN").toInt()};
    request.viewOnly = viewOnly;
    request.action = m_inserting && !viewOnly ? staff::TStaffPickAction::NewAllInstitutions
                                              : staff::TStaffPickAction::EditAllInstitutions;
    TStaffKey chosen;
    if (!staff::staffRowPicker()(m_db, request, chosen, this) || viewOnly || chosen.Staff <= 0)
        return;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    const int medType = StaffRowColumn(m_db, tr, chosen, QStringLiteral("dic_med_prac_id")).toInt();
    tr.commit();
    // an intern is sent to a doctor's or a pharmacist's post
    if (medType != 1 && medType != 4 &&
        !AskYesNo(QCoreApplication::translate("vc::personnel::TFormPost", "Посада на яку розподілено інтерна не відповідає типу медперсоналу \"лікарі\".") +
                  QStringLiteral("\n") + QCoreApplication::translate("vc::personnel::TFormPost", "Продовжити? ")))
        return;
    m_row.insert("INTERN_DIC_OBLAST_ID", chosen.Institution.Region);
    m_row.insert("INTERN_GRUPPA", chosen.Institution.Group);
    m_row.insert("INTERN_TERRITORIY", chosen.Institution.Territory);
    m_row.insert("INTERN_NOM_USTAN", chosen.Institution.Institution);
    m_row.insert("INTERN_REG_SHTAT_ID", chosen.Staff);
    fillInternNames();
}

void TFormPost::ShowFiles() {
    const TWorkerKey worker{{m_row.value("DIC_OBLAST_ID").toInt(), m_row.value("GRUPPA").toInt(), m_row.value("TERRITORIY").toInt(),
                             m_row.value("NOM_USTAN").toInt()},
                            m_row.value("REG_KADR_PD_ID").toInt()};
    TImagesForm::ShowImage(worker, QStringLiteral("REG_KADR_RABOTA"), m_row.value("REG_KADR_RABOTA_ID").toInt(), this);
}

void TFormPost::setGroup(int group, bool on) {
    for (QWidget* w : m_groups.value(group))
        w->setEnabled(on);
    if (group == 1) {
        m_noviyText->setEnabled(on);
        m_mainWorkerLabel->setEnabled(on);
    }
}

bool TFormPost::GroupEnabled(int group) const {
    const QList<QWidget*> widgets = m_groups.value(group);
    return !widgets.isEmpty() && widgets.first()->isEnabled();
}

void ShowPostNames(std::initializer_list<QLineEdit*> boxes, const QVariantMap& row) {
    for (QLineEdit* box : boxes)
        box->setText(row.value(box->objectName()).toString().trimmed());
}

void TFormPost::fillNames() {
    ShowPostNames({m_subdivision, m_postName, m_staffPostName, m_speciality, m_staffType, m_medType, m_executive}, m_row);
    selectValue(m_conditions, m_row.value("DIC_SHKIDL_ID"));
}

void TFormPost::setRate(double r) {
    const QSignalBlocker block(m_rate);
    m_rate->setEditText(rateText(r));
}

double TFormPost::rate() const {
    bool ok = false;
    const double r = m_rate->currentText().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? r : 0.0;
}

void TFormPost::TypeChanged() {
    // the fields the order kind fixes stay off whatever the handler switches
    const auto relock = qScopeGuard([this] { relockFields(); });
    if (!m_shown || !GroupEnabled(1))
        return;
    const int type = comboValue(m_type).toInt();
    const bool absent = m_workerStatus == wsAbsent || m_workerStatus == wsWorkingOnLeave;
    const bool combo = (type == etMain && !absent) || type == etExternal;
    m_noviy->setVisible(combo);
    m_noviyText->setVisible(!combo);
    m_noviyText->setText(comboValue(m_noviy).toString());
    if (type == etMain && !absent) {
        m_noviy->setEnabled(true);
        m_probation->setEnabled(true);
        m_partTime->setEnabled(true);
        return;
    }
    m_probation->setEnabled(false);
    m_partTime->setEnabled(false);
    const double r = rate();
    if (comboValue(m_noviy).toString() == No && comboValue(m_partTime).toString() == QStringLiteral("-") && r <= 0.5 + 1e-9)
        return;
    if (type >= etInternal) {
        selectValue(m_noviy, No);
        m_noviyText->setText(No);
        if (r > 0.5 + 1e-9 && !setting(TIniSetting::isFreeJoinRate))
            setRate(0.5);
    }
    selectValue(m_partTime, QStringLiteral("-"));
}

void TFormPost::TermChanged() {
    // the fields the order kind fixes stay off whatever the handler switches
    const auto relock = qScopeGuard([this] { relockFields(); });
    if (!m_shown || !GroupEnabled(1))
        return;
    const QString term = comboValue(m_term).toString();
    if (term == TermTemporary) {
        m_zaOsn->setEnabled(true);
        m_tempDate->setEnabled(GroupEnabled(2));
        m_tempDateLabel->setEnabled(true);
    } else if (term == TermContract) {
        m_zaOsn->setEnabled(false);
        selectValue(m_zaOsn, No);
        m_tempDate->setEnabled(GroupEnabled(2));
        m_tempDateLabel->setEnabled(true);
    } else {
        m_zaOsn->setEnabled(false);
        selectValue(m_zaOsn, No);
        m_tempDate->setEnabled(false);
        m_tempDateLabel->setEnabled(false);
        m_tempDate->clearDate();
    }
    MainWorkerChanged();
}

void TFormPost::MainWorkerChanged() {
    // the fields the order kind fixes stay off whatever the handler switches
    const auto relock = qScopeGuard([this] { relockFields(); });
    if (!m_shown || !GroupEnabled(1))
        return;
    if (comboValue(m_zaOsn).toString() == No) {
        m_mainWorker->setEnabled(false);
        m_mainWorkerLabel->setEnabled(false);
        m_mainWorker->clear();
        return;
    }
    const int current = m_mainWorker->currentIndex() >= 0 ? m_mainWorker->currentData().toInt() : m_row.value("REG_KADR_PD_ID_V").toInt();
    QVariantMap row = Row();
    row.insert("REG_KADR_PD_ID_V", current);
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const auto candidates = MainWorkerCandidates(m_db, tr, row);
    tr.commit();
    const QSignalBlocker block(m_mainWorker);
    m_mainWorker->clear();
    for (const auto& [id, fio] : candidates)
        m_mainWorker->addItem(fio, id);
    const bool any = !candidates.isEmpty();
    m_mainWorker->setEnabled(any);
    m_mainWorkerLabel->setEnabled(any);
    if (current > 0)
        selectValue(m_mainWorker, current);
    else if (m_inserting && any)
        m_mainWorker->setCurrentIndex(0);
    else
        m_mainWorker->setCurrentIndex(-1);
}

QVariantMap TFormPost::Row() const {
    QVariantMap row = m_row;
    row.insert("DIC_TIP_SUMIS_ID", comboValue(m_type));
    row.insert("POSTIYNO", comboValue(m_term));
    row.insert("ZA_OSN", comboValue(m_zaOsn));
    // The main worker is chosen in the conditions group; elsewhere (dismissal) it stays as stored.
    if (GroupEnabled(1)) {
        if (comboValue(m_zaOsn).toString() == Yes && m_mainWorker->currentIndex() >= 0)
            row.insert("REG_KADR_PD_ID_V", m_mainWorker->currentData());
        else
            row.insert("REG_KADR_PD_ID_V", QVariant());
    }
    row.insert("NOVIY", m_noviy->isVisible() || !m_noviyText->isVisible() ? comboValue(m_noviy) : QVariant(m_noviyText->text().trimmed()));
    row.insert("STAVKA", rate());
    row.insert("VIPROBUV", comboValue(m_probation));
    row.insert("NEPOLNIY", comboValue(m_partTime));
    row.insert("IN_P2", comboValue(m_inP2));
    row.insert("STAN_ZAPISI", comboValue(m_state));
    row.insert("DIC_WORK_TYPE_ID", comboValue(m_workType));
    row.insert("DIC_SHKIDL_ID", comboValue(m_conditions));
    row.insert("TAB_NOM", TextOrNull(m_tabNum->text().trimmed()));
    row.insert("PRIYIOM_DATE_ON", DateOrNull(m_accede->date()));
    row.insert("NAKAZ_NOM", TextOrNull(m_orderNo->text().trimmed()));
    row.insert("NAKAZ_DATA", DateOrNull(m_orderDate->date()));
    row.insert("TEMP_DATE", DateOrNull(m_tempDate->date()));
    row.insert("PRIYIOM_DATE_OFF", DateOrNull(m_discard->date()));
    row.insert("NAKAZ_NOM0", TextOrNull(m_orderNo0->text().trimmed()));
    row.insert("NAKAZ_DATA0", DateOrNull(m_orderDate0->date()));
    return row;
}

void TFormPost::PickStaff() {
    const bool viewOnly = m_action == TFPostAction::paDiscard || m_action == TFPostAction::paDiscardEdit;
    staff::TStaffPickRequest request;
    request.current = m_prevStaff;
    request.institution = m_prevStaff.Staff > 0 ? m_prevStaff.Institution
                                                : TInstitutionKey{m_row.value("DIC_OBLAST_ID").toInt(), m_row.value("GRUPPA").toInt(),
                                                                  m_row.value("TERRITORIY").toInt(), m_row.value("NOM_USTAN").toInt()};
    request.viewOnly = viewOnly;
    request.action = m_inserting && !viewOnly ? staff::TStaffPickAction::New : staff::TStaffPickAction::Edit;
    if (setting(TIniSetting::isShtatFilterOnTipMedPrac) && m_action == TFPostAction::paAccede) {
        request.medTypeName =
            ReadValue(m_db,
                      QStringLiteral("select mp.nazva from reg_kadr_pd k join dic_med_prac mp on (mp.dic_med_prac_id = k.dic_med_prac_id2) "
                                     "where k.dic_oblast_id = :dic_oblast_id and k.gruppa = :gruppa and k.territoriy = :territoriy and "
                                     "k.nom_ustan = :nom_ustan and k.reg_kadr_pd_id = :reg_kadr_pd_id"),
                      WorkerParams({request.institution, m_row.value("REG_KADR_PD_ID").toInt()}))
                .toString()
                .trimmed();
    }
    TStaffKey chosen;
    if (!staff::staffRowPicker()(m_db, request, chosen, this) || viewOnly)
        return;
    const QString state = m_row.value("STAN_ZAPISI").toString().trimmed();
    if (state == PostLeft || state == PostTemporarilyFree)
        return;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const double free = StaffFreeRate(m_db, tr, chosen);
    QVariantMap names = StaffPostColumns(m_db, tr, chosen);
    // the category and attestation of the worker for the chosen row's speciality
    FillWorkerCategory(m_db, tr, names,
                       {{m_row.value("DIC_OBLAST_ID").toInt(), m_row.value("GRUPPA").toInt(), m_row.value("TERRITORIY").toInt(),
                         m_row.value("NOM_USTAN").toInt()},
                        m_row.value("REG_KADR_PD_ID").toInt()},
                       chosen);
    tr.commit();
    const double r = rate();
    // Rates compared in hundredths.
    auto cents = [](double v) { return std::lround(v * 100.0); };
    if ((!(chosen == m_prevStaff) || cents(r - m_prevRate) > cents(free)) && cents(r) > cents(free)) {
        if (AskYesNo(QCoreApplication::translate("vc::personnel::TFormPost", "Для вибранної посади немає ") + rateText(r) + QCoreApplication::translate("vc::personnel::TFormPost", " вільних ставок!!!") + QStringLiteral("\r") +
                     QCoreApplication::translate("vc::personnel::TFormPost", "Встановити розмір ставки ") + rateText(free) + QStringLiteral("?")))
            setRate(std::round(free * 100.0) / 100.0);
    }
    for (auto it = names.begin(); it != names.end(); ++it)
        m_row.insert(it.key(), it.value());
    fillNames();
    showInternPanel();
    showAttestation();
    if (m_internPanel->isVisible())
        m_intern->show();
    TermChanged();
    focusNextChild();
}

bool TFormPost::CheckLeftDate(TDateEdit* edit) {
    const QDate d = edit->date();
    if (m_checkingDate || !d.isValid() || !edit->isEnabled())
        return true;
    QString message;
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (edit == m_accede && m_t2.isValid() && m_t2 > d.addMonths(1))
        message = QCoreApplication::translate("vc::personnel::TFormPost", "Дата прийому значно менша за") + QStringLiteral("\n") +
                  QCoreApplication::translate("vc::personnel::TFormPost", "дату заповнення форми П-2 (") + m_t2.toString(format) +
                  QStringLiteral(")");
    else if ((edit != m_accede || !m_t2.isValid()) && m_birth.isValid() && d < m_birth.addYears(12))
        message = QCoreApplication::translate("vc::personnel::TFormPost", "Дата менша за") + QStringLiteral("\n") +
                  QCoreApplication::translate("vc::personnel::TFormPost", "дату народження + 12 років (") +
                  m_birth.addYears(12).toString(format) + QStringLiteral(")");
    else if (edit == m_discard && m_accede->date().isValid() && d < m_accede->date())
        message = QCoreApplication::translate("vc::personnel::TFormPost", "Дата звільнення менша за") + QStringLiteral("\n") +
                  QCoreApplication::translate("vc::personnel::TFormPost", "дату прийому ") + m_accede->date().toString(format);
    if (message.isEmpty())
        return true;
    m_checkingDate = true;
    ShowError(message);
    edit->setFocus();
    m_checkingDate = false;
    return false;
}

QWidget* TFormPost::FieldOfCode(int code) const {
    switch (code) {
    case 22: case 31: return m_rate;
    case 2: case 7: case 16: return m_accede;
    case 3: case 23: return m_type;
    case 4: case 5: case 6: case 20: return m_tempDate;
    case 8: case 17: return m_discard;
    case 9: case 24: return m_mainWorker;
    case 10: return m_orderNo;
    case 11: return m_orderNo0;
    case 12: case 18: return m_orderDate;
    case 13: case 19: return m_orderDate0;
    case 21: return m_staffPostName;
    case 41: return m_internPick;
    default: return nullptr;
    }
}

bool TFormPost::Save() {
    // a distribution not picked whole is none
    bool internSet = true;
    for (const char* c : kInternColumns)
        internSet = internSet && m_row.value(QLatin1String(c)).toInt() != 0;
    if (m_internSubdivision->text().isEmpty() && !internSet)
        for (const char* c : kInternColumns)
            m_row.insert(QLatin1String(c), QVariant());
    QVariantMap row = Row();
    CorrectPostField(row);
    // A row made by an order is changed only after the question.
    const bool discardMode = !m_accede->isEnabled();
    const QStringList orderColumns = discardMode ? QStringList{"REG_NAKAZ_ID0", "REG_NAKAZ_TXT_ID0", "REG_NAKAZ_TXT_P_ID0"}
                                                 : QStringList{"REG_NAKAZ_ID", "REG_NAKAZ_TXT_ID", "REG_NAKAZ_TXT_P_ID"};
    // (as stored: a link just made by the order button is no reason to ask)
    bool byOrder = !m_inserting;
    for (const QString& c : orderColumns)
        byOrder = byOrder && (m_stored.isEmpty() ? m_row : m_stored).value(c).toInt() > 0;
    if (byOrder && !setting(TIniSetting::isCanEditNakazRecords) &&
        !AskYesNo(QCoreApplication::translate("vc::personnel::TFormPost", "Запис внесений наказом!") + QStringLiteral("\n") + QCoreApplication::translate("vc::personnel::TFormPost", "Ви впевнені, що потрібно змінити цей запис?")))
        return false;
    const TLevelValidation level = EditMode == TPostEditMode::emFromTab ? TLevelValidation::lvNormal : TLevelValidation::lvAdditional;
    bool ran = RunGuarded(this, [&] {
        m_result = StorePostRow(m_db, row, m_action, m_inserting, level, m_stored,
                                {m_accedeEntry.has_value(), m_discardEntry.has_value()});
    });
    if (!ran)
        return false;
    const bool checkOnly = m_action == TFPostAction::paAccedeEdit || m_action == TFPostAction::paDiscardEdit;
    if (m_result.code == 0 && (m_result.stored || checkOnly)) {
        m_row = m_result.row;
        // The items made here now name the stored post: their texts are generated afresh.
        if (m_result.stored) {
            m_kept = true;
            for (orders::TOrderItem* item : {&m_accedeOrder, &m_discardOrder})
                if (item->Loaded() && item->ManualCreated)
                    item->SaveText();
        }
        if (m_result.stored && !m_inserting)
            m_stored = ReadPostRow(m_db, {{{m_row.value("DIC_OBLAST_ID").toInt(), m_row.value("GRUPPA").toInt(),
                                            m_row.value("TERRITORIY").toInt(), m_row.value("NOM_USTAN").toInt()},
                                           m_row.value("REG_KADR_PD_ID").toInt()},
                                          m_row.value("REG_KADR_RABOTA_ID").toInt()});
        return true;
    }
    if (QWidget* field = FieldOfCode(m_result.code); field && field->isEnabled())
        field->setFocus();
    return false;
}

void TFormPost::showOrderButtons() {
    for (const QString& suffix : {QString(), QStringLiteral("0")}) {
        QPushButton* button = suffix.isEmpty() ? m_orderButton : m_orderButton0;
        const orders::TOrderItem& item = OrderItem(suffix);
        button->setText(item.Loaded() ? QCoreApplication::translate("vc::personnel::TFormPost", "Перегляд")
                                      : QCoreApplication::translate("vc::personnel::TFormPost", "Створити"));
        QLineEdit* number = suffix.isEmpty() ? m_orderNo : m_orderNo0;
        TDateEdit* date = suffix.isEmpty() ? m_orderDate : m_orderDate0;
        // The number and date of an order of the register are its own.
        number->setReadOnly(item.Loaded());
        date->setReadOnly(item.Loaded());
    }
}

void TFormPost::OrderButton(const QString& suffix) {
    orders::TOrderItem& item = suffix.isEmpty() ? m_accedeOrder : m_discardOrder;
    if (item.Loaded() && !item.Created) {
        orders::TOrderUtil::ShowOrderItem(item, this);
        return;
    }
    if (item.Loaded())
        return;
    if (!orders::TOrderUtil::CreateOrderItem(item, {QStringLiteral("Посада")}, this))
        return;
    item.ManualCreated = true;
    orders::TOrderUtil::SetPostOrder(item, m_row, suffix);
    (suffix.isEmpty() ? m_orderNo : m_orderNo0)->setText(item.Number());
    (suffix.isEmpty() ? m_orderDate : m_orderDate0)->setDate(item.OrderDate());
    showOrderButtons();
    showOrderKinds();
}

void TFormPost::reject() {
    if (!m_kept)
        for (orders::TOrderItem* item : {&m_accedeOrder, &m_discardOrder})
            if (item->Loaded() && item->Created && !item->Existing) {
                item->Delete(false, false);
                item->Clear();
            }
    // the work-book entries written from this editor stay unless the user removes them
    if (!m_kept && (m_accedeEntry || m_discardEntry) &&
        AskYesNo(QCoreApplication::translate("vc::personnel::TFormPost",
                                             "При вводі(редагуванні) посади були зроблені записи у трудову книгу.") +
                 QStringLiteral("\n") +
                 QCoreApplication::translate("vc::personnel::TFormPost", "Видалити записи із трудової по данній посаді?")))
        RunGuarded(this, [this] {
            db::Transaction tr(m_db);
            tr.start();
            const TExperienceSource src{m_db, tr};
            for (const std::optional<TNWorkBookRecord>* entry : {&m_accedeEntry, &m_discardEntry})
                if (*entry)
                    (*entry)->Delete(src);
            tr.commit();
            m_accedeEntry.reset();
            m_discardEntry.reset();
        });
    TFParentEd::reject();
}

void TFormPost::WorkBookButton(bool discard) {
    const QVariantMap row = Row();
    const TWorkerKey workerKey{{row.value("DIC_OBLAST_ID").toInt(), row.value("GRUPPA").toInt(), row.value("TERRITORIY").toInt(),
                                row.value("NOM_USTAN").toInt()},
                               row.value("REG_KADR_PD_ID").toInt()};
    const TPostKey key{workerKey, row.value("REG_KADR_RABOTA_ID").toInt()};
    const TWorkBookEntryKind kind = discard ? TWorkBookEntryKind::Discard : TWorkBookEntryKind::Accede;
    std::optional<TNWorkBookRecord>& written = discard ? m_discardEntry : m_accedeEntry;
    QLineEdit* line = discard ? m_discardBook : m_accedeBook;
    db::Transaction tr(m_db);
    tr.start();
    const TExperienceSource src{m_db, tr};
    // the post as the editor now holds it
    TWorkBookPost post = TWorkBookPost::FromRow(src, key, row);
    if (discard)
        post.dismissed = true;
    // the entry of that kind the book has for the post is edited, else a new one is made from it
    TNWorkBookRecord rec(workerKey);
    bool isNew = false;
    if (written && written->WBRecord > 0 && rec.Load(src, written->WBRecord)) {
        // the entry written here before, whatever the post's dates became meanwhile
    } else if (!rec.Load(src, post, kind)) {
        rec.NewRecord(src);
        rec.SetPost(src, post, kind);
        isNew = true;
    }
    TFormReg_Kadr_TrudEd editor(src, rec, isNew, false, nullptr, this);
    editor.isFromPost = true;
    editor.BirthDate = m_birth;
    const bool stored = editor.exec() == QDialog::Accepted;
    if (tr.isActive())
        tr.rollback();
    if (stored)
        written = rec;
    // the line shows the entry the book holds for the post now; none: empty
    line->setText(stored || !isNew ? rec.Text : QString());
    line->setCursorPosition(0);
    // The focus comes back to the button that opened the entry: the control after it in the tab
    // order is the other group's order button, which the user did not ask for.
    QPushButton* from = discard ? m_discardBookButton : m_accedeBookButton;
    if (from->isEnabled() && from->isVisibleTo(this))
        from->setFocus(Qt::OtherFocusReason);
}

bool EditPostRow(db::Database& database, QVariantMap& row, TFPostAction action, bool inserting, QWidget* parent, TPostEditMode mode) {
    TFormPost editor(database, row, action, inserting, parent);
    editor.EditMode = mode;
    if (editor.exec() != QDialog::Accepted)
        return false;
    row = editor.Result().row;
    // Told only now that the records are closed and the transaction committed.
    if (editor.Result().payClosed > 0)
        MessageDialog(QCoreApplication::translate("vc::personnel::TFormPost",
                                                  "Всі записи про оплату праці, що були внесені по даній посаді, були закриті."),
                      TMsgDlgType::mtInformation, {TMsgDlgBtn::mbYes}, 0, TMsgDlgBtn::mbYes);
    return true;
}

bool NewPostCommand(db::Database& database, const TWorkerKey& workerKey, TFPostAction action, QWidget* parent,
                    const orders::TOrderItem* item) {
    if (!MayChangeWorkers())
        return false;
    TWorker worker;
    if (!worker.Load(database, workerKey))
        return false;
    if (worker.Status == wsDismissed &&
        !AskYesNo(QCoreApplication::translate(
            "vc::personnel::TFormPost",
            "Даний співробітник має статус - \"Звільнений\". \r\nЯкщо співробітник був дійсно звільнений, то для його повторного "
            "прийому на роботу \r\nправильніше створити нову особову картку працівника.\r\nЯкщо співробітник не звільнявся, то "
            "потрібно використовувати поточну команду.\r\nПродовжити виконання команди - \"Нова посада\" (або \"Прийняти на посаду\")?")))
        return false;
    QString refused;
    QVariantMap row = NewPostTemplate(database, workerKey, vc::WorkingDate(), &refused);
    if (row.isEmpty()) {
        ShowError(refused);
        return false;
    }
    if (item && item->Loaded())
        orders::TOrderUtil::SetPostOrder(*item, row, QString());
    return EditPostRow(database, row, action, true, parent);
}

bool EditPostCommand(db::Database& database, const TPostKey& post, QWidget* parent) {
    if (!MayChangeWorkers())
        return false;
    QVariantMap row = ReadPostRow(database, post);
    if (row.isEmpty())
        return false;
    return EditPostRow(database, row, TFPostAction::paEdit, false, parent);
}

bool DismissPostCommand(db::Database& database, const TPostKey& post, QWidget* parent, const orders::TOrderItem* item) {
    if (!MayChangeWorkers())
        return false;
    QVariantMap row = ReadPostRow(database, post);
    if (row.isEmpty())
        return false;
    if (row.value("STAN_ZAPISI").toString().trimmed() == PostLeft) {
        ShowInfo(QCoreApplication::translate("vc::personnel::TFormPost", "Працівника вже звільнено з цієї посади."));
        return false;
    }
    if (row.value("STAN_ZAPISI").toString().trimmed() == PostTemporarilyFree) {
        TWorker worker;
        worker.Load(database, post.Worker);
        if (!ConfirmSubstitutes(worker.Fio, PostSubstitutesText(database, row)))
            return false;
    }
    if (!row.value("PRIYIOM_DATE_OFF").toDate().isValid())
        row.insert("PRIYIOM_DATE_OFF", vc::WorkingDate());
    if (item && item->Loaded())
        orders::TOrderUtil::SetPostOrder(*item, row, QStringLiteral("0"));
    return EditPostRow(database, row, TFPostAction::paDiscard, false, parent);
}

bool DeletePostCommand(db::Database& database, const TPostKey& post, QWidget* parent) {
    Q_UNUSED(parent);
    if (!MayChangeWorkers())
        return false;
    const QVariantMap row = ReadPostRow(database, post);
    if (row.isEmpty())
        return false;
    const bool inBook = row.value("IN_TRUD").toString().trimmed() == Yes;
    const bool paid = PostHasPay(database, post, false);
    QString question;
    if (inBook || paid) {
        question = QCoreApplication::translate("vc::personnel::TFormPost", "Увага!!!\r\nПри вилучені даного запису буде вилучений відповідний запис ");
        question += inBook && paid ? QCoreApplication::translate("vc::personnel::TFormPost", "із трудової книжки та оплати праці.\r\n") : inBook ? QCoreApplication::translate("vc::personnel::TFormPost", "із трудової книжки.\r\n") : QCoreApplication::translate("vc::personnel::TFormPost", "із оплати праці.\r\n");
    }
    question += QCoreApplication::translate("vc::personnel::TFormPost", "Ви дійсно бажаєте вилучити цей запис?");
    if (MessageDialog(question, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    return RemovePost(database, post);
}

} // namespace vc::personnel

#include "moc_PostEditor.cpp"
