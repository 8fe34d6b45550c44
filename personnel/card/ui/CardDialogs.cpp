#include "personnel/card/ui/CardDialogs.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/card/ui/CardEditorParts.h"
#include "personnel/card/ui/CardServices.h"
#include "personnel/objects/WorkerSql.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::personnel {

using namespace cardwindow;

TCardRowDialog::TCardRowDialog(db::Database& database, TCardRecord& card, const QString& name, const QString& caption,
                               const QList<TField>& fields, QWidget* parent)
    : TFParentEd(parent), m_db(database), m_card(card), m_fields(fields) {
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    db::Transaction t(m_db, db::TransactionParams::readOnly());
    for (const TField& f : m_fields) {
        QWidget* edit = nullptr;
        const QVariant value = m_card.value(f.column);
        switch (f.kind) {
        case TKind::Date: {
            auto* d = new TDateEdit;
            d->setDate(dateOfValue(value));
            edit = d;
            break;
        }
        case TKind::YesNo: {
            auto* c = new QComboBox;
            c->addItems({Yes, No, QStringLiteral("-")});
            c->setCurrentIndex(c->findText(plainText(value)));
            edit = c;
            break;
        }
        case TKind::Lookup: {
            auto* c = new QComboBox;
            c->addItem(QString(), QVariant());
            t.startIfNeeded();
            db::Query q(m_db, t);
            q.prepare(f.lookupSql);
            q.execute();
            while (q.next())
                c->addItem(q.value(1).toString().trimmed(), q.value(0));
            for (int i = 0; i < c->count(); ++i)
                if (sameShown(c->itemData(i), value))
                    c->setCurrentIndex(i);
            edit = c;
            break;
        }
        case TKind::Text: {
            auto* e = new QLineEdit(plainText(value));
            e->setCursorPosition(0);
            edit = e;
            break;
        }
        }
        edit->setObjectName(f.column);
        m_edits.insert(f.column, edit);
        form->addRow(f.caption, edit);
    }
    if (t.isActive())
        t.commit();
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(tr("Зберегти"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool TCardRowDialog::Save() {
    // the dates lie after the birth date shown on the card
    for (const TField& f : m_fields)
        if (f.kind == TKind::Date && isDateMinNarodg4PD(m_edits.value(f.column), m_card.date("NARODG_DATE")))
            return false;
    for (const TField& f : m_fields) {
        QWidget* w = m_edits.value(f.column);
        QVariant value;
        if (auto* d = qobject_cast<TDateEdit*>(w))
            value = d->date();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            value = f.kind == TKind::Lookup ? (c->currentIndex() < 0 ? m_card.value(f.column) : c->currentData())
                                            : QVariant(c->currentText());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            value = NormalizeText(e->text());
        if (!sameShown(value, m_card.value(f.column)) &&
            !(dateOfValue(value).isValid() && dateOfValue(value) == dateOfValue(m_card.value(f.column))))
            m_card.set(f.column, value);
    }
    return true;
}

namespace {

using TField = TCardRowDialog::TField;
using K = TCardRowDialog::TKind;

TField field(const char* column, const QString& caption, K kind = K::Text, const char* sql = "") {
    return {QString::fromLatin1(column), caption, kind, QString::fromLatin1(sql)};
}

} // namespace

bool EditResidencePermit(db::Database& database, TCardRecord& card, QWidget* parent) {
    TCardRowDialog dialog(database, card, QStringLiteral("TFormVid_Na_Prog"),
                          QCoreApplication::translate("TFormReg_Kadr_PDEd", "Вид на проживання"),
                          {field("VID_NA_PROG", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Вид на проживання"), K::YesNo),
                           field("VID_NA_PROG_NOM_DOV", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Номер довідки")),
                           field("VID_NA_PROG_DOV_KIM", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Ким видана довідка")),
                           field("VID_NA_PROG_DOV_DATE", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата видачі довідки"), K::Date),
                           field("VID_NA_PROG_DOV_DO_DATE", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Діє до:"), K::Date)},
                          parent);
    return dialog.exec() == QDialog::Accepted;
}

bool EditHousing(db::Database& database, TCardRecord& card, QWidget* parent) {
    TCardRowDialog dialog(database, card, QStringLiteral("TFormGitlo"), QCoreApplication::translate("TFormReg_Kadr_PDEd", "Житло"),
                          {field("DIC_GITLO_ID", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Вид житла для незабезпечених"),
                                 K::Lookup, "select dic_gitlo_id, nazva from dic_gitlo order by dic_gitlo_id"),
                           field("NA_OBLIKU_Z_DATE", QCoreApplication::translate("TFormReg_Kadr_PDEd", "На обліку з:"), K::Date),
                           field("HOUSE_ORDER_NUMBER", QCoreApplication::translate("TFormReg_Kadr_PDEd", "№ розпорядження")),
                           field("HOUSE_ORDER_DATE", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата розп. викон."), K::Date)},
                          parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vc::personnel

#include "moc_CardDialogs.cpp"
