#include "personnel/posts/ui/TransferDialogs.h"
#include "personnel/posts/PostRules.h"
#include "shell/forms/DialogButtons.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "orders/ui/OrderUtil.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerNames.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/ui/PostEditor.h"
#include "personnel/ui/FieldLine.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/WorkingDate.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/StaffRowPicker.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace vc::personnel {

namespace {


QLineEdit* shown(QFormLayout* form, const QString& caption, const QString& name, const QString& text = QString()) {
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    e->setReadOnly(true);
    // wide enough for a post's or a subdivision's name, and a longer one shows from its beginning
    e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 40);
    e->setCursorPosition(0);
    form->addRow(caption, e);
    return e;
}

// The rows of the new post's date of accession (the day after `last`, the last day on the old one)
// and of the order's number and date, the order's line ending with `button` when there is one.
std::tuple<TDateEdit*, QLineEdit*, TDateEdit*> accedeAndOrder(QFormLayout* form, const QDate& last, QPushButton* button) {
    auto* accede = new TDateEdit;
    accede->setObjectName(QStringLiteral("PRIYIOM_DATE_ON"));
    accede->setDate(last.addDays(1));
    form->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Дата прийому"), accede);
    auto* orderNo = new QLineEdit;
    orderNo->setObjectName(QStringLiteral("NAKAZ_NOM"));
    orderNo->setMaxLength(32);
    auto* orderDate = new TDateEdit;
    orderDate->setObjectName(QStringLiteral("NAKAZ_DATA"));
    QHBoxLayout* orderLine = FieldLine(orderNo, {orderDate});
    if (button)
        orderLine->addWidget(button);
    form->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Наказ  №, дата:"), orderLine);
    return {accede, orderNo, orderDate};
}

void selectData(QComboBox* c, const QVariant& value) {
    const int i = c->findData(value);
    if (i >= 0)
        c->setCurrentIndex(i);
}

QString typeName(db::Database& database, db::Transaction& tr, int type) {
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select nazva from dic_tip_sumis where dic_tip_sumis_id = :id"));
    q.setParam(QStringLiteral("id"), type);
    return q.scalar().toString().trimmed();
}

QPushButton* addSaveCancel(QDialog* dialog, QVBoxLayout* top, TFParent* form) {
    const auto [ok, cancel] = AddDialogButtons(top);
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, form] {
        bool saved = false;
        RunGuarded(form, [&] { saved = form->Save(); });
        if (saved)
            dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}

// The old post's fields, read-only, shared by both dialogs.
void fillOldSide(QFormLayout* form, const QVariantMap& row, const QString& type, const QString& mainWorker) {
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Вид працевлашт-ня"), QStringLiteral("SrcType"), type);
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Основна посада"), QStringLiteral("SrcNoviy"), row.value("NOVIY").toString().trimmed());
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Термін працевл-ня"), QStringLiteral("SrcTerm"), row.value("POSTIYNO").toString().trimmed());
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "На час відс.осн.прац."), QStringLiteral("SrcZaOsn"), row.value("ZA_OSN").toString().trimmed());
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Кінцевий термін"), QStringLiteral("SrcTempDate"), row.value("TEMP_DATE").toDate().toString(QStringLiteral("dd.MM.yyyy")));
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Розмір ставки"), QStringLiteral("SrcRate"), rateText(rateOf(row.value("STAVKA"))));
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Підрозділ"), QStringLiteral("SrcSubdivision"), row.value("NAZVA_PODR").toString().trimmed());
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада з класифік."), QStringLiteral("SrcPost"), row.value("NAZVA_POS").toString().trimmed());
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада в штат. роз."), QStringLiteral("SrcStaffPost"), row.value("NAZVA_POS_SHTAT").toString().trimmed());
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Спеціальність осн."), QStringLiteral("SrcSpeciality"), row.value("NAZVA_SPEC").toString().trimmed());
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Тип мед. персоналу"), QStringLiteral("SrcMedType"), row.value("NAZVA_MED_PRAC").toString().trimmed());
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Основний працівник"), QStringLiteral("SrcMainWorker"), mainWorker);
    shown(form, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Дата прийому"), QStringLiteral("SrcAccede"), row.value("PRIYIOM_DATE_ON").toDate().toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace

// ---------------------------------------------------------------- transfer

TTransferPostForm::TTransferPostForm(db::Database& database, const TPostKey& post, QWidget* parent)
    : TFParentEd(parent), m_db(database), m_post(post) {
    setObjectName(QStringLiteral("TTransferPostForm"));
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    m_old = ReadPostRow(m_db, tr, post);
    m_worker.Load(m_db, tr, post.Worker, true);
    const QString oldType = typeName(m_db, tr, m_old.value("DIC_TIP_SUMIS_ID").toInt());
    const QString oldMain = m_old.value("REG_KADR_PD_ID_V").toInt() > 0
                                ? WorkerFio(m_db, tr, {post.Worker.Institution, m_old.value("REG_KADR_PD_ID_V").toInt()})
                                : QString();
    QList<QPair<int, QString>> types;
    {
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select dic_tip_sumis_id, nazva from dic_tip_sumis order by dic_tip_sumis_id"));
        q.execute();
        while (q.next())
            types << qMakePair(q.value(0).toInt(), q.value(1).toString().trimmed());
    }
    tr.commit();
    setWindowTitle(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Переведення ") + m_worker.Fio + QStringLiteral("   (") + m_worker.StatusName.trimmed() + QStringLiteral(")"));

    const QDate discard = m_old.value("PRIYIOM_DATE_OFF").toDate().isValid() ? m_old.value("PRIYIOM_DATE_OFF").toDate() : vc::WorkingDate();
    // The new post starts as the old one: its conditions of employment, on the same staff row.
    for (const QString& c : TransferCarriedColumns())
        m_new.insert(c, m_old.value(c));
    m_new.insert("STAN_ZAPISI", PostOccupied);
    if (m_worker.Status == wsAbsent && m_old.value("POSTIYNO").toString().trimmed() == TermTemporary &&
        m_old.value("ZA_OSN").toString().trimmed() == Yes)
        m_new.insert("POSTIYNO", TermPermanent);

    auto* top = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    top->addLayout(sides);
    auto* left = new QGroupBox(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада що звільняється"));
    auto* l = new QFormLayout(left);
    fillOldSide(l, m_old, oldType, oldMain);
    m_discard = new TDateEdit;
    m_discard->setObjectName(QStringLiteral("DiscardDateEditSrc"));
    m_discard->setDate(discard);
    l->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Дата звільнення"), m_discard);
    auto* leftMore = new QPushButton(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Детальніше"));
    leftMore->setObjectName(QStringLiteral("SrcMoreButton"));
    l->addRow(QString(), leftMore);
    sides->addWidget(left);

    auto* right = new QGroupBox(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада на яку переводиться"));
    auto* r = new QFormLayout(right);
    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("DIC_TIP_SUMIS_ID"));
    for (const auto& [id, name] : types)
        m_type->addItem(name, id);
    m_type->setMinimumContentsLength(24);
    m_type->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Вид працевлашт-ня"), m_type);
    m_term = new QComboBox;
    m_term->setObjectName(QStringLiteral("POSTIYNO"));
    for (const QString& t : {TermPermanent, TermTemporary, TermContract})
        m_term->addItem(t, t);
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Термін працевл-ня"), m_term);
    m_zaOsn = new QComboBox;
    m_zaOsn->setObjectName(QStringLiteral("ZA_OSN"));
    m_zaOsn->addItem(Yes, Yes);
    m_zaOsn->addItem(No, No);
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "На час відсутн.осн.прац."), m_zaOsn);
    m_tempDate = new TDateEdit;
    m_tempDate->setObjectName(QStringLiteral("TEMP_DATE"));
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Кінцевий термін"), m_tempDate);
    m_rate = new QComboBox;
    m_rate->setObjectName(QStringLiteral("STAVKA"));
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Розмір ставки"), m_rate);
    m_noviy = new QComboBox;
    m_noviy->setObjectName(QStringLiteral("NOVIY"));
    m_noviy->addItem(Yes, Yes);
    m_noviy->addItem(No, No);
    m_noviyText = new QLineEdit;
    m_noviyText->setObjectName(QStringLiteral("NOVIY_TEXT"));
    m_noviyText->setReadOnly(true);
    auto* noviyLine = new QHBoxLayout;
    noviyLine->addWidget(m_noviy);
    noviyLine->addWidget(m_noviyText);
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Основна посада"), noviyLine);
    m_subdivision = new QLineEdit;
    m_subdivision->setObjectName(QStringLiteral("NAZVA_PODR"));
    m_subdivision->setReadOnly(true);
    auto* pick = new QPushButton(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Вибрати"));
    pick->setObjectName(QStringLiteral("BitBtn_All1"));
    pick->setToolTip(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Вибрати (Ctrl+F1)"));
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Підрозділ"), FieldLine(m_subdivision, {pick}));
    m_postName = shown(r, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада з класифік."), QStringLiteral("NAZVA_POS"));
    m_staffPostName = shown(r, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада в штат. роз."), QStringLiteral("NAZVA_POS_SHTAT"));
    m_speciality = shown(r, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Спеціальність осн."), QStringLiteral("NAZVA_SPEC"));
    m_staffType = shown(r, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Тип персоналу"), QStringLiteral("NAZVA_TIP_PRAC"));
    m_medType = shown(r, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Тип мед. персоналу"), QStringLiteral("NAZVA_MED_PRAC"));
    m_mainWorker = new QComboBox;
    m_mainWorker->setObjectName(QStringLiteral("REG_KADR_PD_ID_V"));
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Основний працівник"), m_mainWorker);
    m_orderButton = new QPushButton;
    m_orderButton->setObjectName(QStringLiteral("OrderButton"));
    std::tie(m_accede, m_orderNo, m_orderDate) = accedeAndOrder(r, discard, m_orderButton);
    {
        // the old post's dismissal order is the new post's hiring order
        orders::TOrderItem accede;
        orders::TOrderUtil::LoadManualPostOrders(m_db, accede, m_order, m_old);
        if (m_order.Loaded() && !m_order.IsManual()) {
            m_orderNo->setText(m_order.Number());
            m_orderDate->setDate(m_order.OrderDate());
        }
    }
    showOrderButton();
    connect(m_orderButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { OrderButton(); }); });
    auto* rightMore = new QPushButton(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Детальніше"));
    rightMore->setObjectName(QStringLiteral("DesMoreButton"));
    r->addRow(QString(), rightMore);
    sides->addWidget(right);
    addSaveCancel(this, top, this);

    showNewRow();
    if ((m_worker.Status == wsAbsent || m_worker.Status == wsWorkingOnLeave) && m_old.value("DIC_TIP_SUMIS_ID").toInt() == etMain) {
        m_type->setEnabled(false);
        m_noviy->setEnabled(false);
        m_noviyText->setEnabled(false);
    }
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
    connect(m_term, &QComboBox::currentIndexChanged, this, [this] { TermChanged(); });
    connect(m_zaOsn, &QComboBox::currentIndexChanged, this, [this] { MainWorkerChanged(); });
    connect(pick, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PickStaff(); }); });
    connect(leftMore, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            QVariantMap row = m_old;
            row.insert("PRIYIOM_DATE_OFF", DateOrNull(m_discard->date()));
            if (EditPostRow(m_db, row, TFPostAction::paDiscardEdit, false, this))
                m_discard->setDate(row.value("PRIYIOM_DATE_OFF").toDate());
        });
    });
    connect(rightMore, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            QVariantMap row = newRow();
            if (EditPostRow(m_db, row, TFPostAction::paAccedeEdit, true, this)) {
                m_new = row;
                showNewRow();
            }
        });
    });
    m_shown = true;
    TypeChanged();
    TermChanged();
    if (m_type->isEnabled())
        m_type->setFocus();
}

void TTransferPostForm::showNewRow() {
    const bool wasShown = m_shown;
    m_shown = false;
    selectData(m_type, m_new.value("DIC_TIP_SUMIS_ID").toInt());
    selectData(m_term, m_new.value("POSTIYNO").toString().trimmed().isEmpty() ? TermPermanent : m_new.value("POSTIYNO").toString().trimmed());
    selectData(m_zaOsn, m_new.value("ZA_OSN").toString().trimmed() == Yes ? Yes : No);
    selectData(m_noviy, m_new.value("NOVIY").toString().trimmed() == Yes ? Yes : No);
    m_noviyText->setText(m_new.value("NOVIY").toString().trimmed());
    m_tempDate->setDate(m_new.value("TEMP_DATE").toDate());
    ShowPostNames({m_subdivision, m_postName, m_staffPostName, m_speciality, m_staffType, m_medType}, m_new);
    if (m_new.value("PRIYIOM_DATE_ON").toDate().isValid())
        m_accede->setDate(m_new.value("PRIYIOM_DATE_ON").toDate());
    if (m_new.contains("NAKAZ_NOM"))
        m_orderNo->setText(m_new.value("NAKAZ_NOM").toString());
    if (m_new.contains("NAKAZ_DATA"))
        m_orderDate->setDate(m_new.value("NAKAZ_DATA").toDate());
    m_shown = wasShown;
    TypeChanged();
    const double r = rateOf(m_new.value("STAVKA"));
    const int i = m_rate->findData(QString::number(r, 'f', 2));
    if (i >= 0)
        m_rate->setCurrentIndex(i);
    MainWorkerChanged();
}

void TTransferPostForm::showOrderButton() {
    const bool linked = m_order.Loaded() && !m_order.IsManual();
    m_orderButton->setText(linked ? QCoreApplication::translate("vc::personnel::TTransferPostForm", "Перегляд")
                                  : QCoreApplication::translate("vc::personnel::TTransferPostForm", "Створити"));
    // the number and date of an order of the register are its own
    m_orderNo->setReadOnly(linked);
    m_orderDate->setReadOnly(linked);
}

void TTransferPostForm::OrderButton() {
    if (m_order.Loaded() && !m_order.IsManual()) {
        if (!m_order.Created)
            orders::TOrderUtil::ShowOrderItem(m_order, this);
        return;
    }
    if (!orders::TOrderUtil::CreateOrderItem(m_order, {QStringLiteral("Переведення")}, this))
        return;
    m_order.ManualCreated = true;
    m_orderNo->setText(m_order.Number());
    m_orderDate->setDate(m_order.OrderDate());
    showOrderButton();
}

void TTransferPostForm::SetOrderItem(const orders::TOrderItem& item) {
    m_order.SetValues(item);
    m_itemGiven = true;
    m_orderNo->setText(m_order.Number());
    m_orderDate->setDate(m_order.OrderDate());
    showOrderButton();
    m_orderButton->setEnabled(false);
}

void TTransferPostForm::reject() {
    // an item made here for a transfer that was not stored goes again
    if (!m_kept && !m_itemGiven && m_order.Loaded() && m_order.Created && !m_order.Existing) {
        m_order.Delete(false, false);
        m_order.Clear();
    }
    TFParentEd::reject();
}

QStringList TTransferPostForm::OfferedRates() const {
    QStringList out;
    for (int i = 0; i < m_rate->count(); ++i)
        out << m_rate->itemData(i).toString();
    return out;
}

void TTransferPostForm::TypeChanged() {
    if (!m_shown)
        return;
    const int type = m_type->currentData().toInt();
    const bool mainChoice = type == etMain || type == etExternal;
    if (!mainChoice)
        selectData(m_noviy, No);
    m_noviy->setVisible(mainChoice && m_noviy->isEnabled());
    m_noviyText->setVisible(!m_noviy->isVisible());
    m_noviyText->setText(m_noviy->currentData().toString());
    const QString current = m_rate->currentData().toString();
    double rate = current.isEmpty() ? rateOf(m_new.value("STAVKA")) : current.toDouble();
    if (type != etMain && rate > 0.5 + 1e-9)
        rate = 0.5;
    TSettings* settings = TSettings::GetInstance();
    const bool full = type == etMain || (settings && settings->boolValue(TIniSetting::isFreeJoinRate));
    const QSignalBlocker block(m_rate);
    m_rate->clear();
    const QStringList shownRates = full ? QStringList{"1", "0.75", "0.5", "0.25", "0"} : QStringList{"0.5", "0.25", "0"};
    const QStringList stored = full ? QStringList{"1.00", "0.75", "0.50", "0.25", "0.00"} : QStringList{"0.50", "0.25", "0.00"};
    for (int i = 0; i < shownRates.size(); ++i)
        m_rate->addItem(shownRates.at(i), stored.at(i));
    // A rate the list lacks (0.30) is offered as it is, in its place: the transfer keeps it.
    if (const QString own = QString::number(rate, 'f', 2); rate > 0 && m_rate->findData(own) < 0) {
        int at = 0;
        while (at < m_rate->count() && m_rate->itemData(at).toString().toDouble() > rate)
            ++at;
        m_rate->insertItem(at, QString::number(rate), own);
    }
    const int i = m_rate->findData(QString::number(rate, 'f', 2));
    m_rate->setCurrentIndex(i >= 0 ? i : 0);
}

void TTransferPostForm::TermChanged() {
    if (!m_shown)
        return;
    const QString term = m_term->currentData().toString();
    m_zaOsn->setEnabled(term == TermTemporary);
    if (term != TermTemporary)
        selectData(m_zaOsn, No);
    m_tempDate->setEnabled(term == TermTemporary || term == TermContract);
    MainWorkerChanged();
}

void TTransferPostForm::MainWorkerChanged() {
    if (!m_shown)
        return;
    const bool on = m_zaOsn->currentData().toString() == Yes && m_zaOsn->isEnabled();
    m_mainWorker->setEnabled(on);
    const int current = m_mainWorker->currentIndex() >= 0 ? m_mainWorker->currentData().toInt() : m_new.value("REG_KADR_PD_ID_V").toInt();
    const QSignalBlocker block(m_mainWorker);
    m_mainWorker->clear();
    if (!on) {
        m_new.insert("REG_KADR_PD_ID_V", QVariant());
        return;
    }
    QVariantMap row = newRow();
    row.insert("REG_KADR_RABOTA_ID", -1);
    row.insert("REG_KADR_PD_ID_V", current);
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    const auto candidates = MainWorkerCandidates(m_db, tr, row);
    tr.commit();
    for (const auto& [id, fio] : candidates)
        m_mainWorker->addItem(fio, id);
    if (candidates.size() == 1)
        m_mainWorker->setCurrentIndex(0);
    else
        selectData(m_mainWorker, current);
}

void TTransferPostForm::PickStaff() {
    staff::TStaffPickRequest request;
    request.current = StaffOfPostRow(m_new);
    request.institution = request.current.Staff > 0 ? request.current.Institution : m_post.Worker.Institution;
    request.action = staff::TStaffPickAction::Edit;
    TStaffKey chosen;
    if (!staff::staffRowPicker()(m_db, request, chosen, this))
        return;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    QVariantMap names = StaffPostColumns(m_db, tr, chosen);
    FillWorkerCategory(m_db, tr, names, m_post.Worker, chosen);
    tr.commit();
    const bool other = !(chosen == StaffOfPostRow(m_new));
    for (auto it = names.begin(); it != names.end(); ++it)
        m_new.insert(it.key(), it.value());
    if (other && m_mainWorker->isEnabled())
        m_new.insert("REG_KADR_PD_ID_V", QVariant());
    m_new = newRow();
    showNewRow();
    focusNextChild();
}

QVariantMap TTransferPostForm::newRow() const {
    QVariantMap row = m_new;
    row.insert("DIC_TIP_SUMIS_ID", m_type->currentData());
    row.insert("POSTIYNO", m_term->currentData());
    row.insert("ZA_OSN", m_zaOsn->currentData());
    row.insert("TEMP_DATE", DateOrNull(m_tempDate->date()));
    if (m_rate->currentIndex() >= 0)
        row.insert("STAVKA", m_rate->currentData().toString().toDouble());
    row.insert("NOVIY", m_noviy->currentData());
    row.insert("REG_KADR_PD_ID_V", m_mainWorker->isEnabled() && m_mainWorker->currentIndex() >= 0 ? m_mainWorker->currentData() : QVariant());
    row.insert("PRIYIOM_DATE_ON", DateOrNull(m_accede->date()));
    row.insert("NAKAZ_NOM", TextOrNull(m_orderNo->text().trimmed()));
    row.insert("NAKAZ_DATA", DateOrNull(m_orderDate->date()));
    return row;
}

bool TTransferPostForm::Save() {
    const QDate discard = m_discard->date();
    const QDate accede = m_accede->date();
    if (!discard.isValid()) {
        ShowError(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Необхідно заповнити дату звільнення."));
        m_discard->setFocus();
        return false;
    }
    if (!accede.isValid() || discard >= accede) {
        ShowError(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Дата прийому не може бути менша або дорівнювати даті звільнення."));
        m_accede->setFocus();
        return false;
    }
    if (accede > discard.addDays(1) &&
        !AskYesNo(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Дата звільнення менша за дату прийому більше ніж на 1 день.\r\nПродовжити переведення?"))) {
        m_discard->setFocus();
        return false;
    }
    QVariantMap row = newRow();
    if (PostHasPay(m_db, m_post, false) && !(StaffOfPostRow(row) == StaffOfPostRow(m_old)) &&
        !AskYesNo(QCoreApplication::translate("vc::personnel::TTransferPostForm", "По посаді, з якої переводиться працівник, внесені записи про оплату праці. При переведені вони будуть "
                     "закриті.\r\nПродовжити переведення?")))
        return false;
    TAccedeInput in;
    in.worker = m_post.Worker;
    in.staff = StaffOfPostRow(row);
    in.rate = rateOf(row.value("STAVKA"));
    in.type = row.value("DIC_TIP_SUMIS_ID").toInt();
    in.term = row.value("POSTIYNO").toString();
    in.accede = accede;
    in.tempDate = row.value("TEMP_DATE").toDate();
    in.mainWorker = row.value("REG_KADR_PD_ID_V").toInt();
    in.order = {m_orderNo->text().trimmed(), m_orderDate->date()};
    // the order item of the register: the new post's hiring order, the old post's dismissal order
    QVariantMap discardOrder;
    if (m_order.Loaded() && !m_order.IsManual()) {
        orders::TOrderUtil::SetPostOrder(m_order, row, QString());
        orders::TOrderUtil::SetPostOrder(m_order, discardOrder, QStringLiteral("0"));
    }
    in.extra = row;
    // the old post as this window read it: another user's change meanwhile refuses the transfer
    const TOperationResult r = TransferPost(m_db, m_post, discard, in, discardOrder, m_old);
    if (!r.done)
        return false;
    m_made = r.post;
    m_kept = true;
    // the item now names the stored posts: its text is made afresh
    if (m_order.Loaded() && m_order.ManualCreated && !m_itemGiven)
        m_order.SaveText();
    return true;
}

// ---------------------------------------------------------------- rotation

TExchangePostForm::TExchangePostForm(db::Database& database, const TPostKey& post, QWidget* parent)
    : TFParentEd(parent), m_db(database), m_first(post) {
    setObjectName(QStringLiteral("TExchangePostForm"));
    setWindowTitle(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Ротація посад"));
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    m_firstRow = ReadPostRow(m_db, tr, post);
    const QString fio = WorkerFio(m_db, tr, post.Worker);
    const QString type = typeName(m_db, tr, m_firstRow.value("DIC_TIP_SUMIS_ID").toInt());
    const QString mainWorker = m_firstRow.value("REG_KADR_PD_ID_V").toInt() > 0
                                   ? WorkerFio(m_db, tr, {post.Worker.Institution, m_firstRow.value("REG_KADR_PD_ID_V").toInt()})
                                   : QString();
    tr.commit();
    const QDate date = vc::WorkingDate();

    auto* top = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    top->addLayout(sides);
    auto* left = new QGroupBox(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада першого працівника"));
    auto* l = new QFormLayout(left);
    shown(l, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Працівник"), QStringLiteral("FirstWorker"), fio);
    fillOldSide(l, m_firstRow, type, mainWorker);
    m_discard = new TDateEdit;
    m_discard->setObjectName(QStringLiteral("DiscardDateEditSrc"));
    m_discard->setDate(date);
    l->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Дата звільнення"), m_discard);
    sides->addWidget(left);

    auto* right = new QGroupBox(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада другого працівника"));
    auto* r = new QFormLayout(right);
    m_secondWorker = new QComboBox;
    m_secondWorker->setObjectName(QStringLiteral("SecondWorker"));
    auto* selectWorker = new QPushButton(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Вибрати"));
    selectWorker->setObjectName(QStringLiteral("SelectWorker"));
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Працівник"), FieldLine(m_secondWorker, {selectWorker}));
    auto* pick = new QPushButton(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Вибрати"));
    pick->setObjectName(QStringLiteral("BitBtn_All1"));
    m_secondSubdivision = new QLineEdit;
    m_secondSubdivision->setObjectName(QStringLiteral("NAZVA_PODR"));
    m_secondSubdivision->setReadOnly(true);
    r->addRow(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Підрозділ"), FieldLine(m_secondSubdivision, {pick}));
    m_secondPost = shown(r, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Посада в штат. роз."), QStringLiteral("NAZVA_POS_SHTAT"));
    m_secondRate = shown(r, QCoreApplication::translate("vc::personnel::TTransferPostForm", "Розмір ставки"), QStringLiteral("STAVKA"));
    std::tie(m_accede, m_orderNo, m_orderDate) = accedeAndOrder(r, date, nullptr);
    sides->addWidget(right);
    addSaveCancel(this, top, this);

    // Until a second worker is chosen the list stands on the first one.
    m_candidates << m_first;
    m_secondWorker->addItem(fio);
    fillRight();
    connect(m_secondWorker, &QComboBox::currentIndexChanged, this, [this] { fillRight(); });
    connect(pick, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            staff::TStaffPickRequest request;
            request.current = StaffOfPostRow(m_firstRow);
            request.institution = request.current.Institution;
            request.action = staff::TStaffPickAction::Edit;
            TStaffKey chosen;
            if (staff::staffRowPicker()(m_db, request, chosen, this))
                TakeStaffRow(chosen);
        });
    });
    connect(selectWorker, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            TWorkerKey chosen = m_first.Worker;
            if (TWorkerSelectForm::Select(chosen))
                TakeWorker(chosen);
        });
    });
}

void TExchangePostForm::fillRight() {
    const int i = m_secondWorker->currentIndex();
    if (i < 0 || i >= m_candidates.size())
        return;
    m_secondRow = ReadPostRow(m_db, m_candidates.at(i));
    const QVariantMap& row = m_secondRow;
    m_secondSubdivision->setText(row.value("NAZVA_PODR").toString().trimmed());
    m_secondPost->setText(row.value("NAZVA_POS_SHTAT").toString().trimmed());
    m_secondRate->setText(rateText(rateOf(row.value("STAVKA"))));
}

bool TExchangePostForm::fillCandidates(const QString& condition, const QVariantMap& params, const QString& emptyMessage) {
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(m_db, tr);
    q.prepare(QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, r.reg_kadr_rabota_id, "
                             "p.fio from reg_kadr_pd p join reg_kadr_rabota r on (p.dic_oblast_id = r.dic_oblast_id and "
                             "p.gruppa = r.gruppa and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and "
                             "p.reg_kadr_pd_id = r.reg_kadr_pd_id) where ") +
              condition + QStringLiteral(" and r.stavka = :stavka and r.stan_zapisi <> '2' and not (p.reg_kadr_pd_id = :self and "
                                         "p.dic_oblast_id = :self_r and p.gruppa = :self_g and p.territoriy = :self_t and "
                                         "p.nom_ustan = :self_u) order by p.fio, r.reg_kadr_rabota_id"));
    BindNamed(q, params);
    q.setParam(QStringLiteral("stavka"), rateOf(m_firstRow.value("STAVKA")));
    q.setParam(QStringLiteral("self"), m_first.Worker.Worker);
    q.setParam(QStringLiteral("self_r"), m_first.Worker.Institution.Region);
    q.setParam(QStringLiteral("self_g"), m_first.Worker.Institution.Group);
    q.setParam(QStringLiteral("self_t"), m_first.Worker.Institution.Territory);
    q.setParam(QStringLiteral("self_u"), m_first.Worker.Institution.Institution);
    q.execute();
    QList<TPostKey> keys;
    QStringList names;
    while (q.next()) {
        keys << TPostKey{{{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()},
                         q.value(5).toInt()};
        names << q.value(6).toString().trimmed();
    }
    q.close();
    tr.commit();
    if (keys.isEmpty()) {
        ShowError(emptyMessage + rateText(rateOf(m_firstRow.value("STAVKA"))) + QCoreApplication::translate("vc::personnel::TTransferPostForm", " ставки"));
        return false;
    }
    m_candidates = keys;
    const QSignalBlocker block(m_secondWorker);
    m_secondWorker->clear();
    m_secondWorker->addItems(names);
    m_secondWorker->setCurrentIndex(0);
    fillRight();
    return true;
}

bool TExchangePostForm::TakeStaffRow(const TStaffKey& staff) {
    return fillCandidates(QStringLiteral("r.org_dic_oblast_id = :sr and r.org_gruppa = :sg and r.org_territoriy = :st and "
                                         "r.org_nom_ustan = :su and r.reg_shtat_id = :shtat"),
                          {{"sr", staff.Institution.Region}, {"sg", staff.Institution.Group}, {"st", staff.Institution.Territory},
                           {"su", staff.Institution.Institution}, {"shtat", staff.Staff}},
                          QCoreApplication::translate("vc::personnel::TTransferPostForm", "По обраній посаді немає працівників, що займають "));
}

bool TExchangePostForm::TakeWorker(const TWorkerKey& worker) {
    return fillCandidates(QStringLiteral("p.dic_oblast_id = :wr and p.gruppa = :wg and p.territoriy = :wt and p.nom_ustan = :wu and "
                                         "p.reg_kadr_pd_id = :w"),
                          {{"wr", worker.Institution.Region}, {"wg", worker.Institution.Group}, {"wt", worker.Institution.Territory},
                           {"wu", worker.Institution.Institution}, {"w", worker.Worker}},
                          QCoreApplication::translate("vc::personnel::TTransferPostForm", "Обраний працівник незаймає посад на "));
}

bool TExchangePostForm::Save() {
    const int i = m_secondWorker->currentIndex();
    const TPostKey second = i >= 0 && i < m_candidates.size() ? m_candidates.at(i) : m_first;
    if (second.Worker == m_first.Worker) {
        ShowError(QCoreApplication::translate("vc::personnel::TTransferPostForm", "Необхідно вибрати посаду або людину"));
        return false;
    }
    // both posts as this window read them: another user's change meanwhile refuses the rotation
    return ExchangePosts(m_db, m_first, second, m_discard->date(), m_accede->date(), {m_orderNo->text().trimmed(), m_orderDate->date()},
                         m_firstRow, m_secondRow)
        .done;
}

bool TransferPostCommand(db::Database& database, const TPostKey& post, QWidget* parent, TPostKey* made,
                         const orders::TOrderItem* item) {
    if (!MayChangeWorkers())
        return false;
    const QVariantMap row = ReadPostRow(database, post);
    if (row.isEmpty() || row.value("STAN_ZAPISI").toString().trimmed() == PostLeft)
        return false;
    TTransferPostForm dialog(database, post, parent);
    if (item && item->Loaded())
        dialog.SetOrderItem(*item);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (made)
        *made = dialog.NewPost();
    return true;
}

bool ExchangePostCommand(db::Database& database, const TPostKey& post, QWidget* parent) {
    if (!MayChangeWorkers())
        return false;
    const QVariantMap row = ReadPostRow(database, post);
    if (row.isEmpty() || row.value("STAN_ZAPISI").toString().trimmed() == PostLeft)
        return false;
    TExchangePostForm dialog(database, post, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vc::personnel

#include "moc_TransferDialogs.cpp"
