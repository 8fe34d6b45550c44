#include "personnel/cardtabs/ui/EducationTabForm.h"
#include "personnel/cardtabs/CardTabRows.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/ui/DateBoxChecks.h"
#include "personnel/cardtabs/EducationRules.h"
#include "personnel/cardtabs/TabHelpers.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/EducationTab.h"
#include "shell/framework/FieldEditors.h"
#include "personnel/cardtabs/ui/CardPickers.h"
#include "personnel/cardtabs/ui/InstitutionForms.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/TableEditForm.h"
#include "core/log/Log.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QCompleter>
#include <QLineEdit>
#include <QToolBar>

namespace vc::cardtabs {

namespace {

const QString kEducationId = QStringLiteral("REG_KADR_OBRAZ_ID");

bool warnAsk(const QString& text) {
    return MessageDialog(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) == mrYes;
}

int intOr(const db::DataSet& ds, const QString& field, int none) {
    const QVariant v = ds.value(field);
    return v.isValid() && !v.isNull() ? v.toInt() : none;
}

} // namespace

TFormReg_Kadr_Obraz::TFormReg_Kadr_Obraz(QWidget* parent) : TCardTabForm(Reg_Kadr_Obraz(), parent) {
    m_makeMainAction = new QAction(tr("Зробити основною"), this);
    m_makeMainAction->setObjectName(QStringLiteral("Button_All7Z"));
    connect(m_makeMainAction, &QAction::triggered, this, [this] { Guarded([this] { MakeMainEducation(); }); });
    addAction(m_makeMainAction);
    if (auto* bar = findChild<QToolBar*>())
        bar->addAction(m_makeMainAction);
}

void TFormReg_Kadr_Obraz::ApplyFilter() {
    TCardTabForm::ApplyFilter();
    // A single row that is already the main education cannot be made main again.
    const db::DataSet& ds = d_s();
    const bool onlyMain = ds.isOpen() && ds.recordCount() == 1 &&
                          textOr(ds.value(QStringLiteral("OSNOVNA"))) == QStringLiteral("так");
    m_makeMainAction->setEnabled(!onlyMain);
}

QVariantMap TFormReg_Kadr_Obraz::NewRowValues() const {
    db::Database& database = d_s().database();
    db::Transaction rt(database, db::TransactionParams::readOnly());
    const TEducationWorker w = ReadEducationWorker(rt, Worker());
    rt.commit();
    QVariantMap v;
    switch (w.staffType) {
    case 1:
    case 4:
        v[QStringLiteral("DIC_RIVEN_OSVIT_ID")] = 1;
        v[QStringLiteral("MED_NOT")] = QStringLiteral("медична");
        break;
    case 2:
    case 5:
        v[QStringLiteral("DIC_RIVEN_OSVIT_ID")] = 3;
        v[QStringLiteral("MED_NOT")] = QStringLiteral("медична");
        break;
    case 3:
    case 6:
        v[QStringLiteral("DIC_RIVEN_OSVIT_ID")] = 0;
        v[QStringLiteral("MED_NOT")] = QStringLiteral("немедична");
        break;
    default:
        break;
    }
    return v;
}

bool TFormReg_Kadr_Obraz::isCanMadeOsnObraz(db::Transaction& tx) {
    const db::DataSet& ds = d_s();
    const TEducationLevel level = ReadEducationLevel(tx, intOr(ds, QStringLiteral("DIC_RIVEN_OSVIT_ID"), 0));
    const int base = level.base.toInt();
    if (base != 2 && base != 3)
        return true;
    if (CountHigherEducations(tx, Worker(), intOr(ds, kEducationId, 0), base) <= 0)
        return true;
    return warnAsk(tr("У працівника є освита з більш високим рівнем.\rВи впевнені, що дану освіту зробити основною?"));
}

bool TFormReg_Kadr_Obraz::MakeMainEducation() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty() || !m_makeMainAction->isEnabled())
        return false;
    const QVariant id = ds.value(kEducationId);
    db::Transaction tx(ds.database());
    tx.startIfNeeded();
    if (ds.recordCount() >= 2 && !isCanMadeOsnObraz(tx)) {
        tx.rollback();
        return false;
    }
    SetMainEducation(tx, Worker(), id);
    tx.commit();
    SetModified();
    ApplyFilter();
    return true;
}

void TFormReg_Kadr_Obraz::EditorCreated(TTableEditForm* editor) {
    AddAttachedFilesButton(editor, QStringLiteral("HIGHER_EDUCATION_LEVEL"));
    auto* box = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("NAZVA_INSTITUT")));
    if (!box)
        return;
    db::DataSet& ds = editor->DataSet();
    const auto accreditation = [&ds] {
        return intOr(ds, QStringLiteral("DIC_RIVEN_OSVIT_ID"), 0) == 1 ? QStringLiteral("III-IV") : QString();
    };
    const auto pick = [editor, box, &ds, accreditation] {
        const std::optional<TInstitutionChoice> chosen = PickInstitution(editor, box->text().trimmed(), accreditation());
        if (!chosen)
            return;
        box->setText(chosen->name);
        ds.setValue(QStringLiteral("DIC_INSTITUT_ID"), chosen->id);
        if (auto* kind = qobject_cast<QComboBox*>(editor->Editor(QStringLiteral("MED_NOT"))))
            kind->setCurrentIndex(kind->findText(chosen->medical == 1 ? QStringLiteral("медична") : QStringLiteral("немедична")));
    };
    AddBoxPicker(box, QStringLiteral("..."), QStringLiteral("PickInstitution"), pick);

    // The diploma's speciality and qualification: the codes of the level's range that fit the
    // other one; a level without them has them typed.
    const struct {
        const char* idField;
        const char* nameField;
        const char* otherField;
        bool speciality;
    } diploma[] = {{"DIC_SPEC_DIPL_ID", "NAZVA_SPEC_DIPL", "DIC_KVAL_DIPL_ID", true},
                   {"DIC_KVAL_DIPL_ID", "NAZVA_KVAL_DIPL", "DIC_SPEC_DIPL_ID", false}};
    for (const auto& d : diploma) {
        auto* code = qobject_cast<TLookupEdit*>(editor->Editor(QString::fromLatin1(d.idField)));
        if (!code)
            continue;
        const QString nameField = QString::fromLatin1(d.nameField);
        const QString otherField = QString::fromLatin1(d.otherField);
        const bool speciality = d.speciality;
        code->setPicker([this, editor, &ds, nameField, otherField, speciality](const QString&) -> std::optional<QVariant> {
            TEducationLevel level;
            {
                db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
                level = ReadEducationLevel(rt, intOr(ds, QStringLiteral("DIC_RIVEN_OSVIT_ID"), 0));
                rt.commit();
            }
            const int base = level.base.toInt();
            const std::optional<TDiplomaCodeRange> range = speciality ? DiplomaSpecialityRange(base) : DiplomaQualificationRange(base);
            if (!range) {
                ShowInfo(speciality ? tr("Для рівня освіти \"%1\" спеціальність по диплому повинно вводитись текстом.").arg(level.name)
                                    : tr("Для рівня освіти \"%1\" непотрібно обирати кваліфікацію по диплому.").arg(level.name));
                return std::nullopt;
            }
            const int other = intOr(ds, otherField, -1);
            const QList<int> fit = speciality ? OfferedSpecialities(base, other) : OfferedQualifications(base, other);
            const QString field = speciality ? QStringLiteral("DIC_SPEC_DIPL_ID") : QStringLiteral("DIC_KVAL_DIPL_ID");
            const TPickResult r = PickDiplomaRecord(editor, speciality ? FormDic_Spec_Dipl() : FormDic_Kval_Dipl(),
                                                    intOr(ds, field, 0), textOr(ds.value(nameField)), range->from, range->to, fit,
                                                    !fit.isEmpty());
            if (!r.chosen)
                return std::nullopt;
            if (auto* name = qobject_cast<QLineEdit*>(editor->Editor(nameField)))
                name->setText(r.name);
            return QVariant(r.id);
        });
    }
    // The legalisation concerns diplomas of abroad only: the note under its box says whose.
    if (const auto [form, row] = EditorFormRow(editor, editor->Editor(QStringLiteral("DIPLOM_LEGAL"))); row >= 0) {
        auto* note = new QLabel(tr("для тих, хто закінчив ВУЗ після 1992 р. за межами України"), editor);
        note->setObjectName(QStringLiteral("LabelLegalNote"));
        note->setWordWrap(true);
        QFont small = note->font();
        small.setItalic(true);
        note->setFont(small);
        form->insertRow(row + 1, QString(), note);
    }
    // The document's series is labelled by the kind of document chosen ("Диплом:", "Довідка:").
    if (auto* kind = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_DIPLOM_ID"))))
        if (auto* label = editor->findChild<QLabel*>(QStringLiteral("lDIPLOM_SER"))) {
            const QString series = label->text();
            const auto relabel = [kind, label, series] {
                label->setText(DocumentKindLabel(kind->displayName()) + u' ' + series);
            };
            connect(kind, &TLookupEdit::valueChanged, label, relabel);
            relabel();
        }
    // Leaving the date of issue checks it against the birth date at once.
    if (auto* issued = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("DIPLOM_VID_DATE")))) {
        const db::DataSet* worker = WorkerRow();
        connect(issued, &QLineEdit::editingFinished, editor, [issued, worker] {
            if (IsDateBeforeBirth(issued, worker) || !worker || !worker->isOpen())
                return;
            const QDate birth = worker->value(QStringLiteral("NARODG_DATE")).toDate();
            const QDate date = QDate::fromString(DateBoxText(issued).trimmed(), QStringLiteral("dd.MM.yyyy"));
            const QString refusal = IssueDateRefusal(birth, date);
            if (refusal.isEmpty())
                return;
            ShowError(refusal);
            issued->setFocus();
        });
    }
    // The names of the dictionary while typing (the save finds the code of a name typed in full).
    try {
        db::Transaction rt(ds.database(), db::TransactionParams::readOnly());
        auto* completer = new QCompleter(ModernNameCandidates(rt, QVariant(), QString()), box);
        rt.commit();
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        box->setCompleter(completer);
    } catch (const std::exception& e) {
        // without the offer the name is typed in full
        WriteLog(QStringLiteral("TFormReg_Kadr_ObrazEd: ") + QString::fromUtf8(e.what()));
    }
}

bool TFormReg_Kadr_Obraz::CheckRow(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    db::Transaction& tx = ds.updateTransaction();
    const TWorkerKey worker = Worker();
    const int id = intOr(ds, kEducationId, 0);
    const TEducationWorker w = ReadEducationWorker(tx, worker);

    // Whether the row becomes (or stays) the main education.
    bool makeMain = false;
    bool main = false;
    if (CountOtherEducations(tx, worker, id) == 0)
        makeMain = true;
    else if (w.mainEducation.isNull() || !w.mainEducation.isValid())
        makeMain = warnAsk(tr("Основної освіти нема!\rЗробити цю освіту основною?"));
    else if (w.mainEducation.toInt() == id)
        main = true;
    else
        makeMain = warnAsk(tr("Дана освіта не основна!\rОсновна освіта має код ") + w.mainEducation.toString() +
                           QStringLiteral(".\r") + tr("Зробити цю освіту основною?"));

    const int levelId = intOr(ds, QStringLiteral("DIC_RIVEN_OSVIT_ID"), 0);
    const TEducationLevel level = ReadEducationLevel(tx, levelId);
    if (makeMain && (level.base == QLatin1String("2") || level.base == QLatin1String("3")))
        makeMain = isCanMadeOsnObraz(tx);

    // The institution typed or picked: its dictionary id when a dictionary name equals it exactly.
    const QString institution = textOr(ds.value(QStringLiteral("NAZVA_INSTITUT"))).trimmed();
    if (!institution.isEmpty()) {
        ds.setValue(QStringLiteral("NAZVA_INSTITUT"), institution);
        ds.setValue(QStringLiteral("DIC_INSTITUT_ID"), InstitutionIdByName(tx, institution));
    } else {
        ds.setValue(QStringLiteral("NAZVA_INSTITUT"), QVariant());
        ds.setValue(QStringLiteral("DIC_INSTITUT_ID"), QVariant());
    }
    if (makeMain)
        main = true;

    TEducationCheckInput in;
    in.levelId = levelId;
    in.levelName = level.name;
    in.baseLevel = level.base;
    in.medNot = textOr(ds.value(QStringLiteral("MED_NOT")));
    in.haveInstitutionId = !ds.isNull(QStringLiteral("DIC_INSTITUT_ID"));
    in.institution = institution;
    in.issueDate = ds.value(QStringLiteral("DIPLOM_VID_DATE")).toDate();
    in.birthDate = w.birthDate;
    in.speciality = textOr(ds.value(QStringLiteral("NAZVA_SPEC_DIPL")));
    in.specialityId = intOr(ds, QStringLiteral("DIC_SPEC_DIPL_ID"), -1);
    in.qualification = textOr(ds.value(QStringLiteral("NAZVA_KVAL_DIPL")));
    in.qualificationId = intOr(ds, QStringLiteral("DIC_KVAL_DIPL_ID"), -1);
    in.main = main;
    in.staffType = w.staffType;
    in.staffTypeName = w.staffTypeName;
    in.documentNumber = textOr(ds.value(QStringLiteral("DIPLOM_NOM")));
    in.qualificationNames = [&tx](const QList<int>& ids) { return DiplomaQualificationNames(tx, ids); };

    if (!PassFindings(editor, CheckEducationRow(in)))
        return false;
    m_makeMain = makeMain;
    return true;
}

void TFormReg_Kadr_Obraz::StoreSteps(TTableEditForm* editor, db::Transaction& tr) {
    if (m_makeMain)
        SetMainEducation(tr, Worker(), editor->DataSet().value(kEducationId));
}

std::function<void(db::Transaction&)> TFormReg_Kadr_Obraz::DeleteSteps() {
    const db::DataSet& ds = d_s();
    const bool wasMain = textOr(ds.value(QStringLiteral("OSNOVNA"))) == QStringLiteral("так");
    const TWorkerKey worker = Worker();
    return [wasMain, worker](db::Transaction& tr) {
        if (wasMain)
            SetMainEducation(tr, worker, QVariant());
        // A single remaining education becomes the main one.
        if (CountOtherEducations(tr, worker, -1) == 1) {
            db::Query q(tr.database(), tr);
            q.prepare(QStringLiteral("select reg_kadr_obraz_id from reg_kadr_obraz where dic_oblast_id = :r and gruppa = :g "
                                     "and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w"));
            BindWorkerKey(q, worker);
            q.open();
            const QVariant only = q.next() ? q.value(0) : QVariant();
            q.close();
            if (only.isValid())
                SetMainEducation(tr, worker, only);
        }
    };
}

} // namespace vc::cardtabs

#include "moc_EducationTabForm.cpp"
