#include "personnel/cardtabs/ui/AttestationTabForm.h"
#include "shell/forms/FormBases.h"

#include "personnel/cardtabs/ui/CardPickers.h"
#include "shell/framework/FieldEditors.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/cardtabs/AttestationTab.h"
#include "personnel/cardtabs/TabHelpers.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/DateEdit.h"
#include "personnel/cardtabs/ui/CourseTabForm.h"
#include "verification/AttestationVerifier.h"

#include <QAction>
#include <algorithm>
#include <utility>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::cardtabs {

namespace {

const QString kAttestationId = QStringLiteral("REG_KADR_ATTEST_ID");

// The least height of each of the two lists.
constexpr int kListMinHeight = 120;

// A caption over a list, as the card's pages have.
QWidget* captioned(const QString& caption, QWidget* list, const QString& name) {
    auto* panel = new QWidget;
    panel->setObjectName(name);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(caption, panel);
    label->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(label);
    layout->addWidget(list, 1);
    panel->setMinimumHeight(kListMinHeight);
    return panel;
}

// The attestations take what the list area gains or loses; once they are down to their least
// height, the courses are given a quarter of the area.
class TCourseShare : public QObject {
public:
    explicit TCourseShare(QSplitter* splitter) : QObject(splitter), m_splitter(splitter) {
        splitter->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_splitter && e->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { apply(); }); // after the splitter has laid out its parts
        return false;
    }

private:
    void apply() {
        QList<int> sizes = m_splitter->sizes();
        if (sizes.size() < 2 || !m_splitter->isVisible() || sizes.at(0) > kListMinHeight)
            return;
        const int area = sizes.at(0) + sizes.at(1);
        const int courses = area / 4;
        if (sizes.at(1) == courses || area - courses < kListMinHeight)
            return;
        sizes[0] = area - courses;
        sizes[1] = courses;
        m_splitter->setSizes(sizes);
    }

    QSplitter* m_splitter;
};

} // namespace

TFormReg_Kadr_Attest::TFormReg_Kadr_Attest(QWidget* parent) : TCardTabForm(Reg_Kadr_Attest(), parent) {
    SetOrderEntryFields(QStringLiteral("ATTEST_NAKAZ_NOM"), QStringLiteral("ATTEST_NAKAZ_DATE"));
    buildCoursePart();
}

void TFormReg_Kadr_Attest::buildCoursePart() {
    auto* splitter = findChild<QSplitter*>(QStringLiteral("rxSplitter1"));
    if (!splitter)
        return;
    m_courses = new TFormReg_Kadr_Kval;
    // Its own layout is kept apart from the courses page's.
    m_courses->setObjectName(QStringLiteral("TFormReg_Kadr_Attest_Kval"));
    m_courses->setWindowFlags(Qt::Widget);
    // The window's tool bar, menus and filter panel serve both lists: the courses' own are hidden
    // and their keys left to this window.
    if (QAction* a = m_courses->Action(QStringLiteral("VidPanelZ")))
        a->setChecked(false);
    if (QAction* a = m_courses->Action(QStringLiteral("VidFilterZ")))
        a->setChecked(false);
    if (auto* bar = m_courses->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1")))
        bar->setVisible(false);
    for (QAction* a : m_courses->findChildren<QAction*>())
        a->setShortcut(QKeySequence());
    for (QShortcut* sc : m_courses->findChildren<QShortcut*>())
        sc->setKey(QKeySequence());

    QWidget* attestations = captioned(tr("  Атестація"), RxDBGrid1(), QStringLiteral("PanelAttestation"));
    QWidget* courses = captioned(tr("  Кваліфікація"), m_courses, QStringLiteral("PanelQualification"));
    splitter->insertWidget(0, attestations);
    splitter->insertWidget(1, courses);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    new TCourseShare(splitter);

    // the column fitting on the chosen grid
    for (const auto& [name, fit] : {std::pair{QStringLiteral("AutoGridZ"), &TTableListForm::FitColumns},
                                    std::pair{QStringLiteral("AutoGridColZ"), &TTableListForm::FitCurrentColumn}}) {
        QAction* a = Action(name);
        if (!a)
            continue;
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, [this, fit] {
            TTableListForm* list = coursesChosen() ? static_cast<TTableListForm*>(m_courses) : this;
            (list->*fit)();
        });
    }
}

bool TFormReg_Kadr_Attest::coursesChosen() const {
    if (!m_courses)
        return false;
    const QWidget* focus = window()->focusWidget();
    return focus && focus == m_courses->RxDBGrid1();
}

bool TFormReg_Kadr_Attest::onCourses(bool (TCardTabForm::*action)()) {
    m_courses->SetWorker(Worker());
    return (m_courses->*action)();
}

bool TFormReg_Kadr_Attest::Modified() const {
    return TCardTabForm::Modified() || (m_courses && m_courses->Modified());
}

void TFormReg_Kadr_Attest::ApplyFilter() {
    TCardTabForm::ApplyFilter();
    if (!m_courses)
        return;
    // The courses follow the worker and the speciality box.
    m_courses->SetWorker(Worker());
    if (QLineEdit* own = m_courses->FilterEdit(0)) {
        const QSignalBlocker b(own);
        own->setText(FilterEdit(1) ? FilterEdit(1)->text() : QString());
    }
    m_courses->ApplyFilter();
}

bool TFormReg_Kadr_Attest::NewRecord() {
    return coursesChosen() ? onCourses(&TCardTabForm::NewRecord) : TCardTabForm::NewRecord();
}

bool TFormReg_Kadr_Attest::CopyRecord() {
    return coursesChosen() ? onCourses(&TCardTabForm::CopyRecord) : TCardTabForm::CopyRecord();
}

bool TFormReg_Kadr_Attest::EditRecord() {
    return coursesChosen() ? onCourses(&TCardTabForm::EditRecord) : TCardTabForm::EditRecord();
}

bool TFormReg_Kadr_Attest::DeleteRecord() {
    return coursesChosen() ? onCourses(&TCardTabForm::DeleteRecord) : TCardTabForm::DeleteRecord();
}

void TFormReg_Kadr_Attest::PrintGrid() {
    if (coursesChosen())
        m_courses->PrintGrid();
    else
        TCardTabForm::PrintGrid();
}

void TFormReg_Kadr_Attest::showEvent(QShowEvent* e) {
    TCardTabForm::showEvent(e);
    if (!e->spontaneous() && m_courses) {
        // the courses' list shows its first quarter of the area; the attestations have the focus
        QSplitter* splitter = findChild<QSplitter*>(QStringLiteral("rxSplitter1"));
        if (QList<int> sizes = splitter ? splitter->sizes() : QList<int>(); sizes.size() >= 2) {
            const int area = sizes.at(0) + sizes.at(1);
            sizes[1] = std::max(kListMinHeight, area / 4);
            sizes[0] = area - sizes[1];
            splitter->setSizes(sizes);
        }
        RxDBGrid1()->setFocus(Qt::OtherFocusReason);
    }
}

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
    AddAttachedFilesButton(editor);
    AddOrderButton(editor, {.kinds = {QStringLiteral("Атестація")},
                            .numberField = QStringLiteral("ATTEST_NAKAZ_NOM"),
                            .dateField = QStringLiteral("ATTEST_NAKAZ_DATE"),
                            .keyFields = {QStringLiteral("A_ORGAN_TXT"), QStringLiteral("CERTIFICATE_NUM_A")},
                            // A new order starts the term again: emptied, then counted from the order's date.
                            .itemTaken = [](TTableEditForm* ed) {
                                auto* order = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("ATTEST_NAKAZ_DATE")));
                                auto* termTo = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("TERMIN_DATE_TO")));
                                auto* type = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("KATEGORIYA_TIP")));
                                if (!order || !termTo || !type)
                                    return;
                                termTo->setDate(QDate());
                                // the stored word, whatever language shows it
                                const QString k = TFLanguage::GetDataWord(type->currentText());
                                if (order->date().isValid() && (k == QStringLiteral("присвоєна") || k == QStringLiteral("підтверджена")))
                                    termTo->setDate(AttestationTermEnd(order->date()));
                            }});
    FollowSpecialityText(editor);
    AttachSpecialityPicker(editor, [this] { return Worker(); });
    AttachCategoryPicker(editor, [this] { return Worker(); });
    // The speciality is typed as text only by the staff whose specialities the dictionary lacks.
    const int staffType = [this] {
        db::Transaction rt(d_s().database(), db::TransactionParams::readOnly());
        const int type = ReadAttestationWorker(rt, Worker()).staffType;
        rt.commit();
        return type;
    }();
    if (staffType == 1 || staffType == 2 || staffType == 4 || staffType == 5)
        for (QWidget* w : {editor->Editor(QStringLiteral("NAZVA_SPEC")),
                           static_cast<QWidget*>(editor->findChild<QLabel*>(QStringLiteral("lNAZVA_SPEC")))})
            if (w)
                w->setVisible(false);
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
        const QString k = TFLanguage::GetDataWord(kind->currentText());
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
    if (textOr(ds.value(QStringLiteral("NAZVA_SPEC"))).trimmed().isEmpty() && !facts.name.isEmpty())
        ds.setValue(QStringLiteral("NAZVA_SPEC"), facts.name);

    TAttestationFacts f;
    f.workerStaffType = w.staffType;
    f.specialityStaffType = facts.staffType;
    f.issuer = issuer;
    f.issuerText = textOr(ds.value(QStringLiteral("A_ORGAN_TXT")));
    f.category = ds.value(QStringLiteral("DIC_KATEG_ID"));
    f.kind = textOr(ds.value(QStringLiteral("KATEGORIYA_TIP")));
    f.speciality = speciality;
    f.specialityText = textOr(ds.value(QStringLiteral("NAZVA_SPEC")));
    f.orderNumber = textOr(ds.value(QStringLiteral("ATTEST_NAKAZ_NOM")));
    f.orderDate = ds.value(QStringLiteral("ATTEST_NAKAZ_DATE")).toDate();
    f.attestationDate = ds.value(QStringLiteral("ATTEST_DATE")).toDate();
    f.termTo = ds.value(QStringLiteral("TERMIN_DATE_TO")).toDate();
    f.birthDate = w.birthDate;

    const QList<int> codes = VerifyAttestation(f);
    for (int code : codes) {
        if (QWidget* box = editor->Editor(AttestationField(code)); box && box->isEnabled())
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
    RewritePostCategories(tr, m_staffType, Worker(), ds.value(kAttestationId), ds.value(QStringLiteral("DIC_SPEC_ID")));
}

std::function<void(db::Transaction&)> TFormReg_Kadr_Attest::DeleteSteps() {
    const db::DataSet& ds = d_s();
    const TWorkerKey worker = Worker();
    const QVariant id = ds.value(kAttestationId);
    const QVariant speciality = ds.value(QStringLiteral("DIC_SPEC_ID"));
    return [worker, id, speciality](db::Transaction& tr) {
        const TAttestationWorker w = ReadAttestationWorker(tr, worker);
        RewritePostCategories(tr, w.staffType, worker, id, speciality);
    };
}

} // namespace vc::cardtabs

#include "moc_AttestationTabForm.cpp"
