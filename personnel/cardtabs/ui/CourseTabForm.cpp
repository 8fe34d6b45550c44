#include "personnel/cardtabs/ui/CourseTabForm.h"
#include "personnel/cardtabs/CardTabRows.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/StaffTypeRules.h"
#include "personnel/cardtabs/AttestationTab.h"
#include "personnel/cardtabs/CourseRules.h"
#include "personnel/cardtabs/CourseTab.h"
#include "core/db/Query.h"
#include "personnel/cardtabs/Certificates.h"
#include "personnel/cardtabs/RestrictedDictionaries.h"
#include "personnel/cardtabs/ui/CardPickers.h"
#include "shell/framework/FieldEditors.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/DateEdit.h"
#include "personnel/cardtabs/CertificateRegister.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace vc::cardtabs {

namespace {
const QString kCourseId = QStringLiteral("REG_KADR_KVAL_ID");
} // namespace

TFormReg_Kadr_Kval::TFormReg_Kadr_Kval(QWidget* parent) : TCardTabForm(Reg_Kadr_Kval(), parent) {
    auto* import = new QAction(tr("Імпорт"), this);
    import->setObjectName(QStringLiteral("ImportCertificatesZ"));
    import->setToolTip(tr("Імпорт сертифікатів"));
    connect(import, &QAction::triggered, this, [this] { Guarded([this] { ImportCertificates(); }); });
    addAction(import);
    if (auto* bar = findChild<QToolBar*>())
        bar->addAction(import);
}

void TFormReg_Kadr_Kval::ImportCertificates() {
    db::Database& database = d_s().database();
    TCertificateImportWorker w;
    w.key = Worker();
    cardtabs::TCertificateWorker person;
    {
        db::Transaction rt(database, db::TransactionParams::readOnly());
        const TAttestationWorker facts = ReadAttestationWorker(rt, w.key);
        w.staffType = facts.staffType;
        w.speciality = facts.speciality;
        db::Query q(database, rt);
        q.prepare(QStringLiteral("select fio, prizvische, imya, pobatkovi from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g "
                                 "and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w"));
        BindWorkerKey(q, w.key);
        q.open();
        if (q.next()) {
            w.fio = q.value(0).toString();
            person.lastName = q.value(1).toString();
            person.firstName = q.value(2).toString();
            person.middleName = q.value(3).toString();
        }
        q.close();
        db::Query numbers(database, rt);
        numbers.prepare(QStringLiteral("select certificate_num_k from reg_kadr_kval where dic_oblast_id = :r and gruppa = :g "
                                       "and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w and certificate_num_k is not null"));
        BindWorkerKey(numbers, w.key);
        numbers.open();
        while (numbers.next())
            person.knownNumbers << numbers.value(0).toString().trimmed();
        numbers.close();
        rt.commit();
    }
    person.key = w.key;
    person.fio = w.fio;
    person.speciality = w.speciality;
    {
        const db::DataSet& courses = d_s();
        if (courses.state() != db::DataSetState::Insert && !courses.isEmpty())
            person.courseSpeciality = courses.value(QStringLiteral("DIC_SPEC_ID"));
    }
    const auto& window = cardtabs::certificateRegister().importWindow;
    if (!window)
        return;
    const std::optional<QList<cardtabs::TImportedCertificate>> rows = window(person, this);
    if (!rows)
        return;
    QStringList imported;
    try {
        cardtabs::ImportCertificates(database, w, *rows, imported);
    } catch (...) {
        // The certificates stored before the failing one stay: the list shows them.
        if (!imported.isEmpty())
            SetModified();
        ApplyFilter();
        throw;
    }
    if (!imported.isEmpty())
        SetModified();
    ApplyFilter();
    ShowInfo(CertificateImportSummary(w.fio, imported));
}

void TFormReg_Kadr_Kval::LookUpCertificate(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    auto* box = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("CERTIFICATE_NUM_K")));
    const QString number = box ? box->text() : ds.value(QStringLiteral("CERTIFICATE_NUM_K")).toString();
    if (!IsCertificateNumberAccepted(number)) {
        ShowInfo(CertificateNumberFormatMessage());
        return;
    }
    const auto& find = cardtabs::certificateRegister().findByNumber;
    if (!find)
        return;
    cardtabs::TCertificateLookup found;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        found = find(number.trimmed());
    }
    if (!found.ok) {
        ShowError(found.error);
        return;
    }
    if (found.certificates.isEmpty()) {
        ShowInfo(tr("За вказаними номером сертифіката, даних не знайдено!"));
        return;
    }
    const cardtabs::TFoundCertificate& c = found.certificates.first();
    if (MessageDialog(FoundCertificateQuestion(c), TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                      TMsgDlgBtn::mbNo) != mrYes)
        return;
    db::Database& database = ds.database();
    int staffType = 0;
    {
        db::Transaction rt(database, db::TransactionParams::readOnly());
        staffType = ReadAttestationWorker(rt, Worker()).staffType;
        rt.commit();
    }
    // A missing kind of training is added to its dictionary at once (a dictionary record of its
    // own); the course is stored by Зберегти.
    const auto addKind = [&database](const QString& kind, int type) {
        db::Transaction kt(database);
        const QVariant id = AddTrainingKind(kt, kind, type);
        if (kt.isActive())
            kt.commit();
        return id;
    };
    TCertificateFill fill;
    {
        db::Transaction rt(database, db::TransactionParams::readOnly());
        fill = FillFromCertificate(rt, c, staffType, addKind);
        rt.commit();
    }
    if (ds.state() != db::DataSetState::Edit && ds.state() != db::DataSetState::Insert)
        ds.edit();
    ApplyCertificateFill(ds, fill);
    editor->Binding().load();
}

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

// The staff type a course is of: its speciality's, else the worker's; whether the speciality is
// one treated like doctors'; the type of the worker's institution.
struct TCourseStaffType {
    int staffType = 0;
    bool doctorLike = false;
    int institutionType = -1;
};

TCourseStaffType TFormReg_Kadr_Kval::courseStaffType(const db::DataSet& ds) const {
    TCourseStaffType t;
    db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
    const QVariant speciality = ds.value(QStringLiteral("DIC_SPEC_ID"));
    if (!isNone(speciality))
        t.staffType = ReadSpecialityFacts(rt, speciality).staffType;
    if (t.staffType <= 0)
        t.staffType = ReadAttestationWorker(rt, Worker()).staffType;
    t.doctorLike = t.staffType == 6 && !isNone(speciality) && IsDoctorLikeSpeciality(speciality.toInt());
    t.institutionType = InstitutionTypeOf(rt, Worker().Institution);
    rt.commit();
    return t;
}

void TFormReg_Kadr_Kval::EditorCreated(TTableEditForm* editor) {
    db::DataSet& row = editor->DataSet();
    const bool isNew = row.state() == db::DataSetState::Insert;
    // The kinds of training offered are those of the course's staff type.
    if (auto* kind = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_VID_PIDG_ID"))))
        kind->setPicker([this, editor](const QString& shown) -> std::optional<QVariant> {
            const TCourseStaffType t = courseStaffType(editor->DataSet());
            const TPickResult r = PickTrainingKind(editor, CourseKindStaffTypes(t.staffType, t.doctorLike), shown);
            return r.chosen ? std::optional<QVariant>(r.id) : std::nullopt;
        });
    // The places offered are those of the staff type, and the course's present one.
    const QVariant keptPlace = isNew ? QVariant() : row.value(QStringLiteral("DIC_PROHODG_ID"));
    auto* place = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_PROHODG_ID")));
    if (place)
        place->setPicker([this, editor, keptPlace](const QString& shown) -> std::optional<QVariant> {
            const TCourseStaffType t = courseStaffType(editor->DataSet());
            const TPickResult r =
                PickTrainingPlace(editor, TrainingPlaceRanges(t.staffType, t.doctorLike, t.institutionType), keptPlace, shown);
            return r.chosen ? std::optional<QVariant>(r.id) : std::nullopt;
        });
    // The training institution is named only for the places that name one.
    QWidget* placeName = editor->Editor(QStringLiteral("NAZVA_PROHODG"));
    QWidget* placeNameLabel = editor->findChild<QLabel*>(QStringLiteral("lNAZVA_PROHODG"));
    const auto followPlace = [placeName, placeNameLabel](const QVariant& v) {
        const bool named = !isNone(v) && IsNamedTrainingPlace(v.toInt());
        for (QWidget* w : {placeName, placeNameLabel})
            if (w)
                w->setEnabled(named);
    };
    followPlace(row.value(QStringLiteral("DIC_PROHODG_ID")));
    if (place)
        connect(place, &TLookupEdit::valueChanged, editor, followPlace);

    const int workerType = [this, &row] {
        db::Transaction rt(row.database(), db::TransactionParams::readOnly());
        const int type = ReadAttestationWorker(rt, Worker()).staffType;
        rt.commit();
        return type;
    }();
    FollowSpecialityText(editor);
    AttachSpecialityPicker(editor, [this] { return Worker(); });
    AddOrderButton(editor, {.kinds = {QStringLiteral("Кваліфікація")}});
    // Nurses and pharmacy specialists name the speciality from the dictionary only.
    if (workerType == 2 || workerType == 5)
        for (QWidget* w : {editor->Editor(QStringLiteral("NAZVA_SPEC")),
                           static_cast<QWidget*>(editor->findChild<QLabel*>(QStringLiteral("lNAZVA_SPEC")))})
            if (w)
                w->setVisible(false);
    // A new course of junior staff names its speciality as text.
    if (isNew && workerType == 3 && isNone(row.value(QStringLiteral("DIC_SPEC_ID"))))
        if (QWidget* speciality = editor->Editor(QStringLiteral("DIC_SPEC_ID")))
            speciality->setEnabled(false);
    if (auto* number = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("CERTIFICATE_NUM_K")))) {
        QAction* search = number->addAction(QIcon(), QLineEdit::TrailingPosition);
        search->setObjectName(QStringLiteral("SearchCertificate"));
        search->setText(tr("Пошук"));
        search->setToolTip(tr("Пошук"));
        connect(search, &QAction::triggered, editor, [this, editor] { RunGuarded(editor, [this, editor] { LookUpCertificate(editor); }); });
    }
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
    if (textOr(ds.value(QStringLiteral("NAZVA_SPEC"))).trimmed().isEmpty() && !facts.name.isEmpty())
        ds.setValue(QStringLiteral("NAZVA_SPEC"), facts.name);

    TCourseCheckInput in;
    in.dateFrom = ds.value(QStringLiteral("PROHOD_DATE_FROM")).toDate();
    in.dateTo = ds.value(QStringLiteral("PROHOD_DATE_TO")).toDate();
    in.birthDate = w.birthDate;
    in.speciality = speciality;
    in.specialityName = facts.name;
    in.specialityText = textOr(ds.value(QStringLiteral("NAZVA_SPEC")));
    in.specialityType = isNone(speciality) ? -1 : facts.staffType;
    const QVariant kind = ds.value(QStringLiteral("DIC_VID_PIDG_ID"));
    in.kindSet = !isNone(kind);
    in.kind = kind.toInt();
    in.kindType = in.kindSet ? TrainingKindStaffType(tx, in.kind) : 0;
    in.workerType = w.staffType;
    in.workerTypeName = w.staffTypeName;
    in.institutionType = InstitutionTypeOf(tx, worker.Institution);
    in.internshipSpeciality = !isNone(speciality) && IsInternshipSpeciality(speciality.toInt(), false);
    const int id = ds.value(kCourseId).toInt();
    in.sameKindCourse = (in.kind == 1 || in.kind == 2) && HasSpecialisationCourse(tx, worker, id, speciality);
    if (in.dateFrom.isValid()) {
        in.overlap = HasPeriodOverlap(WorkerPeriodOverlap(worker, QStringLiteral("REG_KADR_KVAL"), kCourseId,
                                                          QStringLiteral("PROHOD_DATE_FROM"), QStringLiteral("PROHOD_DATE_TO"),
                                                          in.dateFrom, in.dateTo, id));
    }

    if (!PassFindings(editor, CheckCourseRow(in)))
        return false;
    // the training institution's name is kept only for the places that name one
    const int place = ds.value(QStringLiteral("DIC_PROHODG_ID")).toInt();
    if (place < 60 || place > 99)
        ds.setValue(QStringLiteral("NAZVA_PROHODG"), QVariant());
    return true;
}

} // namespace vc::cardtabs

#include "moc_CourseTabForm.cpp"
