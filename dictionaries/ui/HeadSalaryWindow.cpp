#include "dictionaries/ui/HeadSalaryWindow.h"

#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/objects/Institution.h"
#include "core/settings/ProgramTuning.h"
#include "core/ui/ControlRoutines.h"
#include "dictionaries/HeadSalary.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace vc::dictionaries {

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

const char* const kKeyColumns[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"};

} // namespace

const TTableDef& FormDic_HeadSalary() {
    static const TTableDef def = [] {
        TTableDef d;
        d.name = QStringLiteral("TFormDic_HeadSalary");
        d.editorName = QStringLiteral("TFormDic_HeadSalaryEd");
        d.caption = u(QT_TRANSLATE_NOOP("TableDef", "Оклад головного лікаря"));
        d.table = QStringLiteral("DIC_HEAD_SALARY");
        d.codeField = QStringLiteral("DIC_HEAD_SALARY_ID");
        d.nameField.clear(); // the rows have no name
        // One of the dictionaries every user may add to.
        d.addRight = TAddRight::Extendable;
        d.baseSql = QStringLiteral(
            "select dic_head_salary.*, reg_ustan.povna_nazva from dic_head_salary left join reg_ustan on "
            "(dic_head_salary.dic_oblast_id = reg_ustan.dic_oblast_id and dic_head_salary.gruppa = reg_ustan.gruppa "
            "and dic_head_salary.territoriy = reg_ustan.territoriy and dic_head_salary.nom_ustan = reg_ustan.nom_ustan) ");
        d.rangeFormat = QStringLiteral(
            "where (dic_head_salary.dic_head_salary_id>=%D and dic_head_salary.dic_head_salary_id<=%D) ");
        d.orderBy = QStringLiteral("dic_head_salary.begindate");
        const char* const code = QT_TRANSLATE_NOOP("TableDef", "Код");
        const char* const from = QT_TRANSLATE_NOOP("TableDef", "Початок дії");
        const char* const notes = QT_TRANSLATE_NOOP("TableDef", "Примітка");
        d.columns = {{QStringLiteral("BEGINDATE"), u(from), 100, QStringLiteral("dd.MM.yyyy")},
                     {QStringLiteral("SALARY"), u(QT_TRANSLATE_NOOP("TableDef", "Оклад головного лікаря")), 160,
                      QStringLiteral("2")},
                     {QStringLiteral("MAX_CALC_SALARY"), u(QT_TRANSLATE_NOOP("TableDef", "Оклад завідуючого")), 140,
                      QStringLiteral("2")},
                     {QStringLiteral("POVNA_NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Медичний заклад")), 260},
                     {QStringLiteral("NOTES"), u(notes), 250}};
        TFieldDef codeField = TFieldDef::code(d.codeField, u(code), 9);
        codeField.readOnly = true;
        TFieldDef salary = TFieldDef::of(TFieldKind::Number, QStringLiteral("SALARY"), u(QT_TRANSLATE_NOOP("TableDef", "Оклад")));
        salary.length = 9;
        TFieldDef calc = TFieldDef::of(TFieldKind::Number, QStringLiteral("MAX_CALC_SALARY"),
                                       u(QT_TRANSLATE_NOOP("TableDef", "Оклад завідувача")));
        calc.length = 9;
        TFieldDef notesField = TFieldDef::of(TFieldKind::Memo, QStringLiteral("NOTES"), u(notes));
        notesField.length = 1000;
        d.fields = {codeField, salary, calc, TFieldDef::of(TFieldKind::Date, QStringLiteral("BEGINDATE"), u(from)),
                    notesField};
        return d;
    }();
    return def;
}

// --- list

TFormDic_HeadSalary::TFormDic_HeadSalary(QWidget* parent) : TPeriodListForm(FormDic_HeadSalary(), parent) {
    m_institution = new QComboBox;
    m_institution->setObjectName(QStringLiteral("ComboBoxUstan"));
    m_institution->setMinimumContentsLength(30);
    m_institution->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    AddFilterControl(new QLabel(tr("Медичний заклад")), m_institution);
    connect(m_institution, &QComboBox::currentIndexChanged, this, [this] { FilterControlChanged(); });
}

void TFormDic_HeadSalary::AddFilterConditions(TFilterStatement& st) const {
    AddPeriodConditions(st, QStringLiteral("dic_head_salary.begindate"));
    if (m_institution->currentIndex() > 0) {
        st.sql += QStringLiteral(" and reg_ustan.povna_nazva = :USTAN_NAME");
        st.params.insert(QStringLiteral("USTAN_NAME"), m_institution->currentText());
    }
}

void TFormDic_HeadSalary::ClearFilterControls() {
    const QSignalBlocker b1(DateFrom()), b2(DateTo()), b3(m_institution);
    db::Database& database = d_s().database();
    if (m_institution->count() == 0)
        FillComboBox(m_institution, QStringLiteral("select povna_nazva nazva from reg_ustan order by povna_nazva"),
                     QStringLiteral("NAZVA"), true);
    m_institution->setCurrentIndex(0);
    ClearPeriod();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    // At the first showing the list keeps to the institution last chosen in the registers.
    if (!m_defaultChosen) {
        m_defaultChosen = true;
        const TInstitutionKey last = TInstitutionUtil::GetDefaultInstitutionKey();
        if (!TInstitutionUtil::EmptyInstitution(last)) {
            q.prepare(QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g "
                                     "and territoriy = :t and nom_ustan = :u"));
            BindInstitutionKey(q, last);
            q.execute();
            if (q.next()) {
                const int i = m_institution->findText(q.value(0).toString().trimmed());
                if (i > 0)
                    m_institution->setCurrentIndex(i);
            }
            q.close();
        }
    }
    StartAtRowInForce(tr, "dic_head_salary");
    tr.commit();
}

TTableEditForm* TFormDic_HeadSalary::CreateEditor() {
    return new TFormDic_HeadSalaryEd(Def(), d_s(), Context(), this);
}

void TFormDic_HeadSalary::ShowDictionary() {
    TFormDic_HeadSalary list(TCommandDispatcher::instance().OwnerWindow());
    list.exec();
}

// --- editor

TFormDic_HeadSalaryEd::TFormDic_HeadSalaryEd(const TTableDef& def, db::DataSet& dataSet, const TEditorContext& context,
                                             QWidget* parent)
    : TTableEditForm(def, dataSet, context, parent) {
    auto* form = findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    m_name = new QLineEdit(row);
    m_name->setObjectName(QStringLiteral("eUstanName"));
    m_name->setReadOnly(true);
    m_pick = new QToolButton(row);
    m_pick->setObjectName(QStringLiteral("SpeedButtonUstan"));
    m_pick->setText(QStringLiteral("..."));
    m_pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    h->addWidget(m_name, 1);
    h->addWidget(m_pick);
    m_calculate = new QPushButton(tr("Розрахувати"), this);
    m_calculate->setObjectName(QStringLiteral("bCalculate"));
    if (form) {
        // After "Початок дії": the institution, then the note.
        const int notesRow = [&] {
            int r = -1;
            QFormLayout::ItemRole role;
            if (QWidget* notes = Editor(QStringLiteral("NOTES")))
                form->getWidgetPosition(notes, &r, &role);
            return r;
        }();
        auto* label = new QLabel(tr("Медичний заклад"), this);
        label->setBuddy(m_name);
        if (notesRow >= 0)
            form->insertRow(notesRow, label, row);
        else
            form->addRow(label, row);
        form->addRow(QString(), m_calculate);
    }
    connect(m_pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickInstitution(); }); });
    auto* picker = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
    connect(picker, &QShortcut::activated, this, [this] { RunGuarded(this, [this] { pickInstitution(); }); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Calculate(); }); });
}

TInstitutionKey TFormDic_HeadSalaryEd::rowInstitution() const {
    auto value = [&](const char* c) {
        const QVariant v = DataSet().value(QString::fromLatin1(c));
        return v.isNull() ? -1 : v.toInt();
    };
    return TInstitutionKey{value(kKeyColumns[0]), value(kKeyColumns[1]), value(kKeyColumns[2]), value(kKeyColumns[3])};
}

void TFormDic_HeadSalaryEd::PrepareEditor() {
    db::DataSet& ds = DataSet();
    if (ds.state() == db::DataSetState::Browse)
        return;
    // A new row without an institution belongs to the institution last chosen in the registers.
    if (ds.state() == db::DataSetState::Insert && (ds.isNull(QStringLiteral("NOM_USTAN")) ||
                                                   ds.value(QStringLiteral("NOM_USTAN")).toInt() < 1)) {
        const TInstitutionKey last = TInstitutionUtil::GetDefaultInstitutionKey();
        const int values[] = {last.Region, last.Group, last.Territory, last.Institution};
        for (int i = 0; i < 4; ++i)
            ds.setValue(QString::fromLatin1(kKeyColumns[i]), values[i]);
    }
    if (ds.isNull(QStringLiteral("BEGINDATE"))) {
        QDate working = GetSystemDate(ds.database());
        ds.setValue(QStringLiteral("BEGINDATE"), working.isValid() ? working : QDate::currentDate());
    }
    Binding().load();
    showInstitutionName();
}

void TFormDic_HeadSalaryEd::showInstitutionName() {
    const TInstitutionKey key = rowInstitution();
    QString name;
    if (!TInstitutionUtil::EmptyInstitution(key)) {
        db::Database& database = DataSet().database();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g "
                                 "and territoriy = :t and nom_ustan = :u"));
        BindInstitutionKey(q, key);
        q.execute();
        if (q.next())
            name = q.value(0).toString().trimmed();
        q.close();
        tr.commit();
    }
    m_name->setText(name);
}

void TFormDic_HeadSalaryEd::SetInstitution(const TInstitutionKey& key) {
    db::DataSet& ds = DataSet();
    if (ds.state() == db::DataSetState::Browse)
        ds.edit();
    const int values[] = {key.Region, key.Group, key.Territory, key.Institution};
    for (int i = 0; i < 4; ++i)
        ds.setValue(QString::fromLatin1(kKeyColumns[i]), values[i]);
    showInstitutionName();
}

void TFormDic_HeadSalaryEd::pickInstitution() {
    TInstitutionKey key = rowInstitution();
    const TInstitutionKey before = key;
    if (!TInstitutionUtil::Select(key))
        return;
    if (!TInstitutionUtil::EqualKeys(key, before))
        SetInstitution(key);
}

void TFormDic_HeadSalaryEd::Calculate() {
    PostEditors();
    db::DataSet& ds = DataSet();
    if (ds.state() == db::DataSetState::Browse)
        ds.edit();
    QDate date = ds.value(QStringLiteral("BEGINDATE")).toDate();
    if (!date.isValid())
        date = QDate::currentDate();
    const THeadSalaryProposal p = ProposeHeadSalary(ds.database(), rowInstitution(), date);
    if (!p.found) {
        ds.setValue(QStringLiteral("MAX_CALC_SALARY"), QVariant::fromValue(db::Decimal(0, 2)));
        ds.setValue(QStringLiteral("SALARY"), QVariant::fromValue(db::Decimal(0, 2)));
        Binding().load();
        ShowError(tr("Незнайдено керівника.\r\nУ штатному розписі керівнику необхідно встановити тип розрахунку "
                     "\"оклад керівника\""));
        return;
    }
    ds.setValue(QStringLiteral("MAX_CALC_SALARY"), QVariant::fromValue(p.salary));
    ds.setValue(QStringLiteral("SALARY"), QVariant::fromValue(p.salary));
    if (!p.note.isEmpty())
        ds.setValue(QStringLiteral("NOTES"), p.note);
    Binding().load();
}

bool TFormDic_HeadSalaryEd::CheckRecord() {
    PostEditors();
    const QString error = CheckHeadSalaryAmount(DataSet().value(QStringLiteral("SALARY")));
    if (error.isEmpty())
        return true;
    if (QWidget* w = Editor(QStringLiteral("SALARY")))
        w->setFocus();
    ShowError(error);
    return false;
}

} // namespace vc::dictionaries

#include "moc_HeadSalaryWindow.cpp"
