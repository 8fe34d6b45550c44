#include "personnel/cardtabs/ui/CourseTabForm.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/StaffTypeRules.h"
#include "personnel/cardtabs/AttestationTab.h"
#include "personnel/cardtabs/CourseRules.h"
#include "personnel/cardtabs/CourseTab.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/DateEdit.h"

namespace vc::cardtabs {

namespace {
const QString kId = QStringLiteral("REG_KADR_KVAL_ID");
QString textOf(const db::DataSet& ds, const QString& field) {
    const QVariant v = ds.value(field);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}
bool isNone(const QVariant& v) { return !v.isValid() || v.isNull(); }
} // namespace

TFormReg_Kadr_Kval::TFormReg_Kadr_Kval(QWidget* parent) : TCardTabForm(Reg_Kadr_Kval(), parent) {}

QVariantMap TFormReg_Kadr_Kval::NewRowValues() const {
    db::Transaction rt(d_s().database(), db::TransactionParams::readOnly());
    const TAttestationWorker w = ReadAttestationWorker(rt, Worker());
    rt.commit();
    QVariantMap v;
    if (w.staffType == 1 || w.staffType == 4)
        v[QStringLiteral("DIC_VID_PIDG_ID")] = 10;
    if (w.staffType == 6)
        v[QStringLiteral("DIC_PROHODG_ID")] = 99;
    if (w.staffType == 3) {
        // junior staff: the speciality as text, their own kind and place
        v[QStringLiteral("DIC_VID_PIDG_ID")] = 40;
        v[QStringLiteral("DIC_PROHODG_ID")] = 90;
    } else if (!isNone(w.speciality)) {
        v[QStringLiteral("DIC_SPEC_ID")] = w.speciality;
    }
    return v;
}

void TFormReg_Kadr_Kval::EditorCreated(TTableEditForm* editor) {
    auto* from = qobject_cast<TDateEdit*>(editor->Editor(QStringLiteral("PROHOD_DATE_FROM")));
    auto* to = qobject_cast<TDateEdit*>(editor->Editor(QStringLiteral("PROHOD_DATE_TO")));
    if (from && to)
        connect(from, &TDateEdit::dateChanged, editor, [to](const QDate& d) {
            if (d.isValid() && !to->date().isValid())
                to->setDate(d);
        });
}

bool TFormReg_Kadr_Kval::CheckRow(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    db::Transaction& tx = ds.updateTransaction();
    const TWorkerKey worker = Worker();
    const TAttestationWorker w = ReadAttestationWorker(tx, worker);
    const QVariant speciality = ds.value(QStringLiteral("DIC_SPEC_ID"));
    const TSpecialityFacts facts = ReadSpecialityFacts(tx, speciality);
    if (textOf(ds, QStringLiteral("NAZVA_SPEC")).trimmed().isEmpty() && !facts.name.isEmpty())
        ds.setValue(QStringLiteral("NAZVA_SPEC"), facts.name);

    TCourseCheckInput in;
    in.dateFrom = ds.value(QStringLiteral("PROHOD_DATE_FROM")).toDate();
    in.dateTo = ds.value(QStringLiteral("PROHOD_DATE_TO")).toDate();
    in.birthDate = w.birthDate;
    in.speciality = speciality;
    in.specialityName = facts.name;
    in.specialityText = textOf(ds, QStringLiteral("NAZVA_SPEC"));
    in.specialityType = isNone(speciality) ? -1 : facts.staffType;
    const QVariant kind = ds.value(QStringLiteral("DIC_VID_PIDG_ID"));
    in.kindSet = !isNone(kind);
    in.kind = kind.toInt();
    in.kindType = in.kindSet ? TrainingKindStaffType(tx, in.kind) : 0;
    in.workerType = w.staffType;
    in.workerTypeName = w.staffTypeName;
    in.institutionType = InstitutionTypeOf(tx, worker.Institution);
    in.internshipSpeciality = !isNone(speciality) && IsInternshipSpeciality(speciality.toInt(), false);
    const int id = ds.value(kId).toInt();
    in.sameKindCourse = (in.kind == 1 || in.kind == 2) && HasSpecialisationCourse(tx, worker, id, speciality);
    if (in.dateFrom.isValid()) {
        TPeriodOverlapQuery q;
        q.table = QStringLiteral("REG_KADR_KVAL");
        q.idColumn = kId;
        q.fromColumn = QStringLiteral("PROHOD_DATE_FROM");
        q.toColumn = QStringLiteral("PROHOD_DATE_TO");
        q.dateFrom = in.dateFrom;
        q.dateTo = in.dateTo;
        q.region = worker.Institution.Region;
        q.group = worker.Institution.Group;
        q.territory = worker.Institution.Territory;
        q.institution = worker.Institution.Institution;
        q.worker = worker.Worker;
        q.excludeId = id;
        in.overlap = HasPeriodOverlap(q);
    }

    for (const TCheckFinding& f : CheckCourseRow(in)) {
        if (!f.field.isEmpty())
            if (QWidget* box = editor->Editor(f.field); box && box->isEnabled())
                box->setFocus();
        switch (f.kind) {
        case TCheckKind::Error:
            ShowError(f.message);
            return false;
        case TCheckKind::WarnAsk:
            if (MessageDialog(f.message, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                              TMsgDlgBtn::mbNo) != mrYes)
                return false;
            break;
        case TCheckKind::ConfirmAsk:
            if (!AskYesNo(f.message))
                return false;
            break;
        }
    }
    // the training institution's name is kept only for the places that name one
    const int place = ds.value(QStringLiteral("DIC_PROHODG_ID")).toInt();
    if (place < 60 || place > 99)
        ds.setValue(QStringLiteral("NAZVA_PROHODG"), QVariant());
    return true;
}

} // namespace vc::cardtabs
