#include "personnel/posts/ui/DiscardRestoreForm.h"
#include "shell/forms/DialogButtons.h"

#include "core/hooks/MessageDialog.h"
#include "core/settings/ProgramTuning.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/posts/TempDiscardRecords.h"
#include "personnel/ui/FieldLine.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/FormZvitRabota.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

QDate dateOf(const QVariant& v) { return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate(); }

TDateEdit* dateEdit(const char* name, const QVariant& value) {
    auto* e = new TDateEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setDate(dateOf(value));
    return e;
}
QLineEdit* lineEdit(const char* name, const QVariant& value, int length) {
    auto* e = new QLineEdit(value.toString());
    e->setObjectName(QString::fromLatin1(name));
    if (length > 0)
        e->setMaxLength(length);
    return e;
}

} // namespace

TDiscardRestoreForm::TDiscardRestoreForm(const QVariantMap& row, bool inserting, QWidget* parent, db::Database* database)
    : TFParentEd(parent), m_row(row), m_db(database) {
    setObjectName(QStringLiteral("DiscardRestoreForm"));
    setWindowTitle(tr("Тимчасове звільнення та відновлення "));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_post = lineEdit("PostNameEdit", row.value("NAZVA_POS"), 1000);
    m_subdivision = lineEdit("SubdivisionNameEdit", row.value("NAZVA_PODR"), 1000);
    m_state = lineEdit("StateRecordEdit", inserting ? tr("новий запис")
                                          : row.value("STATE").toInt() == 1 ? tr("відновлено") : tr("тимчасово вільна"), 0);
    m_state->setReadOnly(true);
    if (m_db) {
        auto* pick = new QPushButton(tr("Вибрати"));
        pick->setObjectName(QStringLiteral("PostSelectButton"));
        pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        connect(pick, &QPushButton::clicked, this, [this] { PickPost(); });
        auto* key = new QAction(m_post);
        key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
        key->setShortcutContext(Qt::WidgetShortcut);
        m_post->addAction(key);
        connect(key, &QAction::triggered, pick, &QPushButton::click);
        form->addRow(tr("Назва посади"), FieldLine(m_post, {pick}));
    } else {
        form->addRow(tr("Назва посади"), m_post);
    }
    form->addRow(tr("Назва підрозділу"), m_subdivision);
    form->addRow(tr("Стан запису"), m_state);
    top->addLayout(form);

    // The box of a step (the temporary discharge, the recovery): its date and its order's number
    // and date, the editors named <name>DateEdit, <name>OrderNumberEdit and <name>OrderDateEdit,
    // filled from the row's <field>_DATE, <field>_NAKAZ_NOM and <field>_NAKAZ_DATE.
    const auto stepBox = [&](const QString& title, const QByteArray& name, const QString& field, TDateEdit*& date,
                             QLineEdit*& number, TDateEdit*& orderDate) {
        auto* box = new QGroupBox(title);
        auto* f = new QFormLayout(box);
        date = dateEdit((name + "DateEdit").constData(), row.value(field + QStringLiteral("_DATE")));
        number = lineEdit((name + "OrderNumberEdit").constData(), row.value(field + QStringLiteral("_NAKAZ_NOM")), 32);
        orderDate = dateEdit((name + "OrderDateEdit").constData(), row.value(field + QStringLiteral("_NAKAZ_DATE")));
        f->addRow(tr("Дата"), date);
        f->addRow(tr("Наказ  №, дата"), FieldLine(number, {orderDate}));
        top->addWidget(box);
    };
    stepBox(tr("Тимчасове звільнення"), "Discard", QStringLiteral("DISCARD"), m_discardDate, m_discardNumber,
            m_discardOrderDate);
    stepBox(tr("Відновлення на посаді"), "Recovery", QStringLiteral("RECOVER"), m_recoverDate, m_recoverNumber,
            m_recoverOrderDate);

    const auto [ok, cancel] = AddDialogButtons(top);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* e : {m_post, m_subdivision, m_discardNumber, m_recoverNumber})
        TrimOnExit(e);
    (inserting ? static_cast<QWidget*>(m_post) : m_discardDate)->setFocus();
}

void TDiscardRestoreForm::PickPost() {
    if (!m_db)
        return;
    const TWorkerKey worker{{m_row.value("DIC_OBLAST_ID").toInt(), m_row.value("GRUPPA").toInt(), m_row.value("TERRITORIY").toInt(),
                             m_row.value("NOM_USTAN").toInt()},
                            m_row.value("REG_KADR_PD_ID").toInt()};
    staff::TFormZvit_Rabota picker(*m_db, worker, staff::TWorkerPostsMode::NotLeft, this);
    if (picker.exec() != QDialog::Accepted || picker.aReg_kadr_rabota_id <= 0)
        return;
    m_post->setText(picker.aNAZVA_POS.trimmed());
    m_subdivision->setText(picker.aNAZVA_PODR.trimmed());
}

QVariantMap TDiscardRestoreForm::row() const {
    QVariantMap r = m_row;
    auto date = [](TDateEdit* e) { return e->date().isValid() ? QVariant(e->date()) : QVariant(); };
    r.insert("NAZVA_POS", m_post->text().trimmed());
    r.insert("NAZVA_PODR", m_subdivision->text().trimmed());
    r.insert("DISCARD_DATE", date(m_discardDate));
    r.insert("DISCARD_NAKAZ_NOM", m_discardNumber->text().trimmed());
    r.insert("DISCARD_NAKAZ_DATE", date(m_discardOrderDate));
    r.insert("RECOVER_DATE", date(m_recoverDate));
    r.insert("RECOVER_NAKAZ_NOM", m_recoverNumber->text().trimmed());
    r.insert("RECOVER_NAKAZ_DATE", date(m_recoverOrderDate));
    CorrectTempDiscardState(r);
    return r;
}

bool TDiscardRestoreForm::Save() {
    const QDate recover = m_recoverDate->date(), discard = m_discardDate->date();
    if (recover.isValid() && discard.isValid() && recover < discard &&
        !AskYesNo(tr("Дата відновлення менша за дату звільнення.\r\nПродовжити?"))) {
        m_recoverDate->setFocus();
        return false;
    }
    return true;
}

bool NewTempDiscard(db::Database& database, const TWorkerKey& worker, QWidget* parent) {
    if (!MayChangeWorkers())
        return false;
    QDate date = GetSystemDate(database);
    if (!date.isValid())
        date = QDate::currentDate();
    TDiscardRestoreForm form(NewTempDiscardRow(database, worker, date), true, parent, &database);
    if (form.exec() != QDialog::Accepted)
        return false;
    StoreTempDiscardRow(database, form.row(), true);
    return true;
}

bool EditTempDiscard(db::Database& database, const QVariantMap& row, QWidget* parent) {
    if (row.isEmpty() || !MayChangeWorkers())
        return false;
    TDiscardRestoreForm form(row, false, parent, &database);
    if (form.exec() != QDialog::Accepted)
        return false;
    StoreTempDiscardRow(database, form.row(), false);
    return true;
}

bool RemoveTempDiscard(db::Database& database, const TWorkerKey& worker, int id) {
    if (id <= 0 || !MayChangeWorkers())
        return false;
    if (MessageDialog(QCoreApplication::translate("TPostUtil", "Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    RemoveTempDiscardRow(database, worker, id);
    return true;
}

} // namespace vc::personnel

#include "moc_DiscardRestoreForm.cpp"
