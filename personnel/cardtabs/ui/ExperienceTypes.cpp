#include "personnel/cardtabs/ui/ExperienceTypes.h"
#include "shell/framework/PlainDictionaries.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/db/Query.h"
#include "shell/errors/ExceptionHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QShortcut>
#include <QToolButton>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vc::cardtabs {

namespace {
QString u(const char* text) { return QString::fromUtf8(text); }
const QString kShort = QStringLiteral("SHORTNAME");
const QString kMark = QStringLiteral("MARK");
} // namespace

const TTableDef& FormDic_ExperienceType() {
    static const TTableDef d = [] {
        const QString caption = u(QT_TRANSLATE_NOOP("TableDef", "Вид стажу"));
        TTableDef r = DictionaryHead(QStringLiteral("TFormDic_ExperienceType"), caption, caption, QStringLiteral("DIC_EXPERIENCE_TYPE"),
                                     QStringLiteral("DIC_EXPERIENCE_TYPE_ID"));
        r.nameField = QStringLiteral("NAME");
        r.addRight = TAddRight::Always;
        // The code stays as New or Copy gave it; names may repeat (the short name may not).
        r.dictionaryCodes = false;
        r.baseSql = QStringLiteral("select dic_experience_type.* from dic_experience_type ");
        r.rangeFormat = QStringLiteral("where (dic_experience_type_id>=%D and dic_experience_type_id<=%D) ");
        r.nameFormat = QStringLiteral("  and (upper(name COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        r.startOnExactName = true;
        const QString code = u(QT_TRANSLATE_NOOP("TableDef", "Код"));
        TColumnDef mark(kMark, u(QT_TRANSLATE_NOOP("TableDef", "Розраховувати для всіх")), 150);
        mark.texts = {{QStringLiteral("1"), u(QT_TRANSLATE_NOOP("TableDef", "так"))},
                      {QStringLiteral("0"), u(QT_TRANSLATE_NOOP("TableDef", "ні"))}};
        r.columns = {{r.codeField, code, 70},
                     {QStringLiteral("NAME"), u(QT_TRANSLATE_NOOP("TableDef", "Назва")), 330},
                     {kShort, u(QT_TRANSLATE_NOOP("TableDef", "Скорочена назва")), 150},
                     mark};
        TFieldDef codeField = TFieldDef::code(r.codeField, code, 9);
        codeField.readOnly = true;
        codeField.widgetName = QStringLiteral("DBEdit1");
        TFieldDef name = TFieldDef::text(QStringLiteral("NAME"), u(QT_TRANSLATE_NOOP("TableDef", "Назва вида стажу")), 0, true);
        name.widgetName = QStringLiteral("DBEdit2");
        TFieldDef shortName = TFieldDef::text(kShort, u(QT_TRANSLATE_NOOP("TableDef", "Скорочена назва")));
        shortName.widgetName = QStringLiteral("DBEdit3");
        r.fields = {codeField, name, shortName};
        return r;
    }();
    return d;
}

bool ExperienceShortNameTaken(db::Transaction& tr, const QString& shortName, const QVariant& ownCode) {
    // Bound values: a short name with an apostrophe is compared as typed. A failing read raises
    // (it is never taken for "not used").
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select count(dic_experience_type_id) from dic_experience_type "
                             "where shortname = :SHORTNAME and dic_experience_type_id <> :CODE"));
    q.setParam(QStringLiteral("SHORTNAME"), shortName);
    q.setParam(QStringLiteral("CODE"), ownCode.isNull() ? QVariant(0) : ownCode);
    q.execute();
    return q.next() && q.value(0).toInt() >= 1;
}

// --- the list

TFormDic_ExperienceType::TFormDic_ExperienceType(QWidget* parent) : TTableListForm(FormDic_ExperienceType(), parent) {}

void TFormDic_ExperienceType::ShowDictionary(QWidget* parent) {
    TFormDic_ExperienceType w(parent);
    w.exec();
}

QString TFormDic_ExperienceType::SelectName(const QString& name, QWidget* parent) {
    TFormDic_ExperienceType w(parent);
    w.SetPickerMode(true);
    w.SetStartName(name);
    return w.exec() == QDialog::Accepted ? w.ChosenName() : QString();
}

bool TFormDic_ExperienceType::HasAddRight(bool) const { return true; }

bool TFormDic_ExperienceType::SelectRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty()) {
        ShowWarning(tr("Записи відсутні!"));
        return false;
    }
    m_name = ds.value(QStringLiteral("NAME")).toString();
    accept();
    return true;
}

void TFormDic_ExperienceType::LocateStartRecord() {
    db::DataSet& ds = d_s();
    if (IsPickerMode() && !m_name.isEmpty() && ds.isOpen() && !ds.isEmpty())
        ds.locate(QStringList{QStringLiteral("NAME")}, QVariantList{m_name});
}

TTableEditForm* TFormDic_ExperienceType::CreateEditor() {
    return new TFormDic_ExperienceTypeEd(Def(), d_s(), Context(), this);
}

QWidget* WithExperienceTypePicker(QComboBox* box) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(box, 1);
    auto* button = new QToolButton(holder);
    button->setObjectName(box->objectName() + QStringLiteral("Picker"));
    button->setText(QStringLiteral("…"));
    button->setToolTip(TFormDic_ExperienceType::tr("Вибрати (Ctrl+F1)"));
    button->setEnabled(box->isEnabled());
    row->addWidget(button);
    QObject::connect(button, &QToolButton::clicked, box, [box] {
        const QString name = TFormDic_ExperienceType::SelectName(box->currentText(), box->window());
        const int i = name.isEmpty() ? -1 : box->findText(name, Qt::MatchExactly);
        if (i >= 0)
            box->setCurrentIndex(i);
    });
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), box);
    key->setContext(Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    return holder;
}

// --- the editor

TFormDic_ExperienceTypeEd::TFormDic_ExperienceTypeEd(const TTableDef& def, db::DataSet& ds,
                                                     const TEditorContext& context, QWidget* parent)
    : TTableEditForm(def, ds, context, parent) {
    m_mark = new QCheckBox(tr("Розраховувати для всіх"), this);
    m_mark->setObjectName(QStringLiteral("CheckBox1"));
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->insertWidget(1, m_mark);
}

void TFormDic_ExperienceTypeEd::PrepareEditor() {
    db::DataSet& ds = DataSet();
    m_mark->setChecked(ds.state() == db::DataSetState::Insert || ds.value(kMark).toInt() == 1);
    if (QWidget* name = Editor(QStringLiteral("NAME")))
        name->setFocus();
}

bool TFormDic_ExperienceTypeEd::CheckRecord() {
    db::DataSet& ds = DataSet();
    if (ds.state() != db::DataSetState::Edit && ds.state() != db::DataSetState::Insert)
        ds.edit();
    if (ds.value(kShort).toString().trimmed().isEmpty())
        ds.setValue(kShort, ds.value(QStringLiteral("NAME")));
    const QString shortName = ds.value(kShort).toString();
    // the work-book records keep their kinds as a list of short names joined by commas
    if (shortName.contains(u',')) {
        ShowError(tr("Скорочена назва виду стажу не може містити кому: \"%1\"").arg(shortName));
        if (QWidget* edit = Editor(kShort))
            edit->setFocus();
        return false;
    }
    bool taken = false;
    try {
        taken = ExperienceShortNameTaken(ds.updateTransaction(), shortName, ds.value(Def().codeField));
    } catch (const std::exception& e) {
        MyExcept(this, &e);
        return false;
    }
    if (taken) {
        ShowError(tr("Cкорочена назва \"%1\" вже використовується у іншому виду стажу").arg(shortName));
        if (QWidget* edit = Editor(kShort))
            edit->setFocus();
        return false;
    }
    ds.setValue(kMark, m_mark->isChecked() ? 1 : 0);
    return true;
}

} // namespace vc::cardtabs

#include "moc_ExperienceTypes.cpp"
