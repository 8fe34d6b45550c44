#include "personnel/cardtabs/ui/AttestationTabForm.h"

#include "personnel/cardtabs/ui/CardPickers.h"
#include "shell/framework/FieldEditors.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/cardtabs/AttestationTab.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/DateEdit.h"
#include "verification/AttestationVerifier.h"

#include <QComboBox>
#include <QLineEdit>

namespace vc::cardtabs {

namespace {

const QString kId = QStringLiteral("REG_KADR_ATTEST_ID");

QString textOf(const db::DataSet& ds, const QString& field) {
    const QVariant v = ds.value(field);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// The field a failed code sends the user to.
QString fieldOfCode(int code) {
    switch (code) {
    case 152: return QStringLiteral("DIC_A_ORGAN_ID");
    case 58:
    case 162:
    case 61:
    case 163:
    case 164: return QStringLiteral("DIC_KATEG_ID");
    case 59: return QStringLiteral("KATEGORIYA_TIP");
    case 60:
    case 124:
    case 148: return QStringLiteral("DIC_SPEC_ID");
    case 154: return QStringLiteral("NAZVA_SPEC");
    case 66:
    case 65: return QStringLiteral("ATTEST_NAKAZ_DATE");
    case 63:
    case 62: return QStringLiteral("TERMIN_DATE_TO");
    case 64: return QStringLiteral("ATTEST_DATE");
    case 157: return QStringLiteral("ATTEST_NAKAZ_NOM");
    default: return QString();
    }
}

} // namespace

TFormReg_Kadr_Attest::TFormReg_Kadr_Attest(QWidget* parent) : TCardTabForm(Reg_Kadr_Attest(), parent) {}

QVariantMap TFormReg_Kadr_Attest::NewRowValues() const {
    db::Transaction rt(d_s().database(), db::TransactionParams::readOnly());
    const TAttestationWorker w = ReadAttestationWorker(rt, Worker());
    rt.commit();
    QVariantMap v;
    if (w.speciality.isValid() && !w.speciality.isNull())
        v[QStringLiteral("DIC_SPEC_ID")] = w.speciality;
    return v;
}

void TFormReg_Kadr_Attest::EditorCreated(TTableEditForm* editor) {
    // The body list opens on the row's body (the first one for a row without).
    if (auto* body = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_A_ORGAN_ID"))))
        body->setPicker([editor, body](const QString&) -> std::optional<QVariant> {
            const QVariant v = body->value();
            const int chosen = PickAttestationBody(editor, v.isValid() && !v.isNull() ? v.toInt() : 1);
            return chosen == -1 ? std::nullopt : std::optional<QVariant>(chosen);
        });
    auto* attestDate = qobject_cast<TDateEdit*>(editor->Editor(QStringLiteral("ATTEST_DATE")));
    auto* orderDate = qobject_cast<TDateEdit*>(editor->Editor(QStringLiteral("ATTEST_NAKAZ_DATE")));
    auto* term = qobject_cast<TDateEdit*>(editor->Editor(QStringLiteral("TERMIN_DATE_TO")));
    auto* kind = qobject_cast<QComboBox*>(editor->Editor(QStringLiteral("KATEGORIYA_TIP")));
    auto* issuerText = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("A_ORGAN_TXT")));
    if (!attestDate || !orderDate || !term || !kind)
        return;
    // The order date follows the attestation date while it is empty; an assigned or confirmed
    // category's term then runs five years less a day from the order date.
    connect(attestDate, &TDateEdit::dateChanged, editor, [orderDate](const QDate& d) {
        if (d.isValid() && !orderDate->date().isValid())
            orderDate->setDate(d);
    });
    connect(orderDate, &TDateEdit::dateChanged, editor, [term, kind](const QDate& d) {
        const QString k = kind->currentText();
        if (d.isValid() && !term->date().isValid() && (k == QStringLiteral("присвоєна") || k == QStringLiteral("підтверджена")))
            term->setDate(AttestationTermEnd(d));
    });
    // The issuer's text is typed only for issuers outside the ministry.
    if (auto* issuer = editor->Editor(QStringLiteral("DIC_A_ORGAN_ID")); issuer && issuerText) {
        const auto apply = [editor, issuerText] {
            const QVariant v = editor->DataSet().value(QStringLiteral("DIC_A_ORGAN_ID"));
            issuerText->setEnabled(v.isValid() && IsOutsideIssuer(v.toInt()));
        };
        apply();
        if (auto* lookup = qobject_cast<TLookupEdit*>(issuer))
            connect(lookup, &TLookupEdit::valueChanged, editor, [issuerText](const QVariant& v) {
                issuerText->setEnabled(v.isValid() && IsOutsideIssuer(v.toInt()));
            });
    }
}

bool TFormReg_Kadr_Attest::CheckRow(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    db::Transaction& tx = ds.updateTransaction();
    const TAttestationWorker w = ReadAttestationWorker(tx, Worker());
    m_staffType = w.staffType;
    const QVariant issuer = ds.value(QStringLiteral("DIC_A_ORGAN_ID"));
    if (!(issuer.isValid() && IsOutsideIssuer(issuer.toInt())))
        ds.setValue(QStringLiteral("A_ORGAN_TXT"), QVariant());
    const QVariant speciality = ds.value(QStringLiteral("DIC_SPEC_ID"));
    const TSpecialityFacts facts = ReadSpecialityFacts(tx, speciality);
    if (textOf(ds, QStringLiteral("NAZVA_SPEC")).trimmed().isEmpty() && !facts.name.isEmpty())
        ds.setValue(QStringLiteral("NAZVA_SPEC"), facts.name);

    TAttestationFacts f;
    f.workerStaffType = w.staffType;
    f.specialityStaffType = facts.staffType;
    f.issuer = issuer;
    f.issuerText = textOf(ds, QStringLiteral("A_ORGAN_TXT"));
    f.category = ds.value(QStringLiteral("DIC_KATEG_ID"));
    f.kind = textOf(ds, QStringLiteral("KATEGORIYA_TIP"));
    f.speciality = speciality;
    f.specialityText = textOf(ds, QStringLiteral("NAZVA_SPEC"));
    f.orderNumber = textOf(ds, QStringLiteral("ATTEST_NAKAZ_NOM"));
    f.orderDate = ds.value(QStringLiteral("ATTEST_NAKAZ_DATE")).toDate();
    f.attestationDate = ds.value(QStringLiteral("ATTEST_DATE")).toDate();
    f.termTo = ds.value(QStringLiteral("TERMIN_DATE_TO")).toDate();
    f.birthDate = w.birthDate;

    const QList<int> codes = VerifyAttestation(f);
    for (int code : codes) {
        if (QWidget* box = editor->Editor(fieldOfCode(code)); box && box->isEnabled())
            box->setFocus();
        const QString text = AttestationMessage(code, facts.name, w.staffTypeName);
        if (!IsAttestationWarning(code)) {
            ShowError(text);
            return false;
        }
        if (!AskYesNo(text + QStringLiteral("\r\n") + tr("Продовжити? ")))
            return false;
    }
    return true;
}

void TFormReg_Kadr_Attest::StoreSteps(TTableEditForm* editor, db::Transaction& tr) {
    const db::DataSet& ds = editor->DataSet();
    RewritePostCategories(tr, m_staffType, Worker(), ds.value(kId), ds.value(QStringLiteral("DIC_SPEC_ID")));
}

std::function<void(db::Transaction&)> TFormReg_Kadr_Attest::DeleteSteps() {
    const db::DataSet& ds = d_s();
    const TWorkerKey worker = Worker();
    const QVariant id = ds.value(kId);
    const QVariant speciality = ds.value(QStringLiteral("DIC_SPEC_ID"));
    return [worker, id, speciality](db::Transaction& tr) {
        const TAttestationWorker w = ReadAttestationWorker(tr, worker);
        RewritePostCategories(tr, w.staffType, worker, id, speciality);
    };
}

} // namespace vc::cardtabs
