#include "personnel/cardtabs/ui/ScienceTabForms.h"

#include "personnel/cardtabs/ui/CardPickers.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/ui/DateBoxChecks.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSplitter>
#include <QStackedLayout>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vc::cardtabs {

namespace {

bool refuseScience(TTableEditForm* editor, const QString& field, const QString& message) {
    ShowError(message);
    if (QWidget* w = editor->Editor(field))
        w->setFocus(Qt::OtherFocusReason);
    return false;
}

// The kind of a dictionary entry (empty when there is no such entry); a failing read raises.
QString dictionaryKindOf(db::Database& database, const QVariant& id) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select tip_vchen from dic_vchen_stup where dic_vchen_stup_id = :ID"));
    q.setParam(QStringLiteral("ID"), id);
    tr.start();
    q.execute();
    const QString kind = q.next() ? q.value(0).toString().trimmed() : QString();
    tr.commit();
    return kind;
}

// A two-part splitter of the page. The height of its lower part is kept with the window's layout:
// given back while the splitter has no height yet, it is applied once the splitter has one.
// Whenever the splitter is resized and its height is lower than the lower part's plus the height
// the upper part needs (`upperNeeds`) plus `margin`, the lower part takes half of it.
class TLowerPartHeight : public QObject {
public:
    TLowerPartHeight(QSplitter* splitter, std::function<int()> upperNeeds, int margin)
        : QObject(splitter), m_splitter(splitter), m_upperNeeds(std::move(upperNeeds)), m_margin(margin) {
        // the upper part takes what the page gains or loses
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 0);
        splitter->installEventFilter(this);
    }
    QString Get() const {
        const QList<int> sizes = m_splitter->sizes();
        return QString::number(m_pending > 0 || sizes.size() != 2 ? m_pending : sizes.at(1));
    }
    void Set(const QString& text) {
        m_pending = std::max(0, text.toInt());
        apply();
        if (m_pending > 0) // not laid out yet
            QTimer::singleShot(0, this, [this] { apply(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_splitter && e->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { // after the splitter has laid out its parts
                apply();
                fit();
            });
        return false;
    }

private:
    void apply() {
        const QList<int> sizes = m_splitter->sizes();
        if (m_pending <= 0 || sizes.size() != 2 || !m_splitter->isVisible())
            return;
        const int total = sizes.at(0) + sizes.at(1);
        if (total <= 0)
            return;
        const int lower = std::min(m_pending, total);
        m_pending = 0;
        m_splitter->setSizes({total - lower, lower});
    }
    void fit() {
        const QList<int> sizes = m_splitter->sizes();
        if (m_pending > 0 || sizes.size() != 2 || !m_splitter->isVisible())
            return;
        const int total = sizes.at(0) + sizes.at(1);
        const int lower = CrowdedPanelHeight(total, sizes.at(1), m_upperNeeds(), m_margin);
        if (lower >= 0 && lower != sizes.at(1))
            m_splitter->setSizes({total - lower, lower});
    }

    QSplitter* m_splitter;
    std::function<int()> m_upperNeeds;
    int m_margin;
    int m_pending = 0;
};

// The height a part of the page (its title above a tab window) needs: all but the list as it is,
// and the list its titles and a few rows.
int partNeeds(const QWidget* part, const TScienceTabForm* tab) {
    const QTableView* grid = tab->RxDBGrid1();
    return part->height() - grid->height() + ListNeededHeight(grid);
}

// The membership editor's organisation name: for an academy of Ukraine the list of the academies
// lies over the name box (it takes typed names too) and names the national academy while it is
// empty; for other organisations the name is typed into the box.
void attachAcademies(TTableEditForm* editor) {
    auto* name = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("AKADEM_NAZVA_ORG")));
    auto* kind = qobject_cast<QComboBox*>(editor->Editor(QStringLiteral("AKADEM_VID_ORG")));
    QWidget* parent = name ? name->parentWidget() : nullptr;
    if (!name || !kind || !parent || !parent->layout())
        return;
    auto* holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("PanelAcademyName"));
    if (!parent->layout()->replaceWidget(name, holder)) {
        delete holder;
        return;
    }
    auto* stack = new QStackedLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* academies = new QComboBox(holder);
    academies->setObjectName(QStringLiteral("ComboBoxAcademies"));
    academies->setEditable(true);
    academies->setInsertPolicy(QComboBox::NoInsert);
    academies->addItems(UkrainianAcademies());
    academies->lineEdit()->setMaxLength(name->maxLength());
    academies->setEditText(name->text());
    stack->addWidget(name);
    stack->addWidget(academies);
    // one column, two boxes: each shows what the other holds
    QObject::connect(academies, &QComboBox::editTextChanged, name, [name](const QString& text) {
        if (name->text() != text)
            name->setText(text);
    });
    QObject::connect(name, &QLineEdit::textChanged, academies, [academies](const QString& text) {
        if (academies->currentText() != text)
            academies->setEditText(text);
    });
    const auto follow = [kind, name, academies, stack] {
        if (kind->currentText() != AcademyOrganisationKinds().first()) {
            stack->setCurrentWidget(name);
            return;
        }
        if (academies->currentText() != name->text())
            academies->setEditText(name->text());
        if (academies->currentText().isEmpty())
            name->setText(UkrainianAcademies().first());
        stack->setCurrentWidget(academies);
    };
    QObject::connect(kind, &QComboBox::currentIndexChanged, editor, follow);
    QTimer::singleShot(0, editor, follow); // once the row is shown
}

} // namespace

TScienceTabForm::TScienceTabForm(TScienceKind kind, QWidget* parent)
    : TCardTabForm(ScienceTabDef(kind), parent), m_kind(kind) {
    m_status = new QComboBox;
    m_status->setObjectName(QStringLiteral("StatusComboBox"));
    // The words are the stored ones; the box shows them in the interface's language.
    m_status->addItem(QString(), QString());
    m_status->addItem(tr("діючий"), QStringLiteral("діючий"));
    m_status->addItem(tr("недіючий"), QStringLiteral("недіючий"));
    m_status->setCurrentIndex(1);
    AddFilterControl(new QLabel(tr("Статус")), m_status);
    connect(m_status, &QComboBox::currentIndexChanged, this, [this] { FilterControlChanged(); });
}

void TScienceTabForm::AddFilterConditions(TFilterStatement& st) const {
    const QString status = m_status->currentData().toString();
    if (status.trimmed().isEmpty())
        return;
    st.sql += QStringLiteral(" and (upper(vchen.status collate WIN1251_UA) like upper(cast(:STATUS as varchar(8191) "
                             "character set WIN1251) collate WIN1251_UA))");
    st.params.insert(QStringLiteral("STATUS"), status + QLatin1Char('%'));
}

void TScienceTabForm::ClearFilterControls() {
    const QSignalBlocker b(m_status);
    m_status->setCurrentIndex(1);
}

void TScienceTabForm::EditorCreated(TTableEditForm* editor) {
    if (auto* rank = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_VCHEN_STUP_ID"))))
        rank->setPicker([this, editor](const QString& shown) -> std::optional<QVariant> {
            const TPickResult r = PickScienceRank(editor, ScienceDictionaryKind(m_kind), shown);
            return r.chosen ? std::optional<QVariant>(r.id) : std::nullopt;
        });
    if (m_kind == TScienceKind::Academy)
        attachAcademies(editor);
}

bool TScienceTabForm::CheckRow(TTableEditForm* editor) {
    db::DataSet& ds = editor->DataSet();
    const QString rankField = QStringLiteral("DIC_VCHEN_STUP_ID");
    const QString caption = TableDefText(ScienceRankCaption(m_kind));
    if (ds.isNull(rankField) || ds.value(rankField).toInt() == 0)
        return refuseScience(editor, rankField, tr("Не заповнено поле \"%1\"").arg(caption));
    // The entry named must be of the row's kind in the dictionary.
    if (dictionaryKindOf(ds.database(), ds.value(rankField)) != ScienceDictionaryKind(m_kind)) {
        QString shown;
        if (auto* box = qobject_cast<TLookupEdit*>(editor->Editor(rankField)))
            shown = box->displayName();
        else if (auto* combo = qobject_cast<QComboBox*>(editor->Editor(rankField)))
            shown = combo->currentText();
        return refuseScience(editor, rankField, tr("Значення \"%1\" не може бути выбране як \"%2\"").arg(shown, caption));
    }
    if (m_kind == TScienceKind::Academy && ds.value(QStringLiteral("AKADEM_NAZVA_ORG")).toString().trimmed().isEmpty()) {
        // the list of academies when it lies over the name box
        auto* list = editor->findChild<QComboBox*>(QStringLiteral("ComboBoxAcademies"));
        if (list && list->isVisibleTo(editor)) {
            ShowError(tr("Не заповнено поле \"Назва організації\""));
            list->setFocus(Qt::OtherFocusReason);
            return false;
        }
        return refuseScience(editor, QStringLiteral("AKADEM_NAZVA_ORG"), tr("Не заповнено поле \"Назва організації\""));
    }
    return !IsDateBeforeBirth(editor->Editor(QStringLiteral("DIPLOM_VID_DATE")), WorkerRow());
}

QWidget* CreateSciencePage(const TWorkerKey& worker, QWidget* holder) {
    // the degrees above a lower part that holds the titles above the academies
    auto* splitter = new QSplitter(Qt::Vertical, holder);
    splitter->setObjectName(QStringLiteral("ScienceSplitter"));
    splitter->setChildrenCollapsible(false);
    auto* lower = new QSplitter(Qt::Vertical);
    lower->setObjectName(QStringLiteral("ScienceLowerSplitter"));
    lower->setChildrenCollapsible(false);
    const struct {
        TScienceKind kind;
        const char* caption;
    } parts[] = {
        {TScienceKind::Degree, QT_TRANSLATE_NOOP("vc::cardtabs::TScienceTabForm", "  Науковий ступінь")},
        {TScienceKind::Title, QT_TRANSLATE_NOOP("vc::cardtabs::TScienceTabForm", "  Вчене звання")},
        {TScienceKind::Academy,
         QT_TRANSLATE_NOOP("vc::cardtabs::TScienceTabForm", "  Участь в академіях наук, наукових організаціях")},
    };
    QList<TScienceTabForm*> tabs;
    for (const auto& part : parts) {
        QSplitter* in = part.kind == TScienceKind::Degree ? splitter : lower;
        auto* panel = new QWidget(in);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* caption = new QLabel(TScienceTabForm::tr(part.caption), panel);
        caption->setStyleSheet(QStringLiteral("font-weight: bold"));
        layout->addWidget(caption);
        auto* tab = new TScienceTabForm(part.kind, panel);
        tab->SetWorker(worker);
        tab->Dock(panel);
        in->addWidget(panel);
        tabs << tab;
        if (part.kind == TScienceKind::Degree)
            splitter->addWidget(lower);
    }
    // the heights of the lower part and of the academies kept with the degrees' layout; a page
    // made too low for them shares its height half and half
    QWidget* degrees = splitter->widget(0);
    QWidget* titles = lower->widget(0);
    TScienceTabForm* degreesTab = tabs.at(0);
    TScienceTabForm* titlesTab = tabs.at(1);
    auto* lowerHeight =
        new TLowerPartHeight(splitter, [degrees, degreesTab] { return partNeeds(degrees, degreesTab); }, 15);
    auto* academiesHeight =
        new TLowerPartHeight(lower, [titles, titlesTab] { return partNeeds(titles, titlesTab); }, 0);
    TFormStorage& storage = tabs.first()->FormStorage1();
    storage.AddValue(QStringLiteral("PanelLower.Height"), [lowerHeight] { return lowerHeight->Get(); },
                     [lowerHeight](const QString& v) { lowerHeight->Set(v); });
    storage.AddValue(QStringLiteral("PanelAkadem.Height"), [academiesHeight] { return academiesHeight->Get(); },
                     [academiesHeight](const QString& v) { academiesHeight->Set(v); });
    if (holder && holder->layout())
        holder->layout()->addWidget(splitter);
    return splitter;
}

} // namespace vc::cardtabs

#include "moc_ScienceTabForms.cpp"
