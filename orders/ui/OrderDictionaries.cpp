#include "orders/ui/OrderDictionaries.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/RecordRights.h"
#include "core/state/RegisterState.h"
#include "orders/DicOrderItem.h"
#include "orders/ui/OrderTypeEditor.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/RecordSelect.h"
#include "shell/mainwindow/DrillDown.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace vc::orders {

namespace {

const char* const kCode = QT_TRANSLATE_NOOP("TableDef", "Код");
const char* const kName = QT_TRANSLATE_NOOP("TableDef", "Назва");
const char* const kNote = QT_TRANSLATE_NOOP("TableDef", "Примітка");

QString u(const char* text) { return QString::fromUtf8(text); }

// A one-level dictionary of "Код" and "Назва".
TTableDef textDictionary(const char* name, const char* caption, const char* table, const char* base, const char* range) {
    TTableDef d;
    d.name = QString::fromLatin1(name);
    d.editorName = d.name + QStringLiteral("Ed");
    d.caption = u(caption);
    d.menuCommand = d.caption;
    d.table = QString::fromLatin1(table).toUpper();
    d.codeField = d.table + QStringLiteral("_ID");
    d.baseSql = QString::fromLatin1(base);
    d.rangeFormat = QString::fromLatin1(range);
    d.nameFormat = QStringLiteral("  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
    d.columns = {{d.codeField, u(kCode), 70}, {QStringLiteral("NAZVA"), u(kName), 600}};
    d.fields = {TFieldDef::code(d.codeField, u(kCode), 9), TFieldDef::of(TFieldKind::Memo, QStringLiteral("NAZVA"), u(kName), true)};
    d.fields[1].length = 1000;
    return d;
}

// Reads the first column of every row.
QStringList readNames(db::Database& database, const QString& text, const QVariantMap& params = {}) {
    return sql::ReadRows<QString>(database, text, params, [](const db::Query& q) { return q.value(0).toString(); });
}

// Refills a drop-down list with a blank line and `names`, keeping the chosen text when it is
// still there (else the blank line), without telling anyone.
void refill(QComboBox* box, const QStringList& names) {
    const QString chosen = box->currentText();
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(QString());
    for (const QString& n : names)
        if (!n.trimmed().isEmpty() && box->findText(n, Qt::MatchExactly) < 0)
            box->addItem(n);
    const int at = box->findText(chosen, Qt::MatchExactly);
    box->setCurrentIndex(at > 0 ? at : 0);
}

QComboBox* filterBox(const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(18);
    return box;
}

// The condition "the column begins with the chosen text" taken literally (a chosen name may hold
// "%" or "_"), the value bound.
QString beginsWith(const QString& column, const QString& param) {
    return QStringLiteral("  and (upper(%1 COLLATE WIN1251_UA) like upper(cast(:%2 as varchar(1001)) COLLATE WIN1251_UA) escape '\\') ")
        .arg(column, param);
}

QString literalPrefix(const QString& text) {
    QString v = text;
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return v + QLatin1Char('%');
}

// The field vocabulary is kept by those who may edit system records.
void applyVocabularyRights(TTableListForm& list) {
    for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
        if (QAction* a = list.Action(QString::fromLatin1(name)))
            a->setEnabled(AllowSystemCodes && a->isEnabled());
}

QWidget* owner() { return TCommandDispatcher::instance().OwnerWindow(); }

} // namespace

TOrderDictionaryChoice& OrderDictionaryChoice() {
    static TOrderDictionaryChoice choice;
    return choice;
}

// --- descriptions

const TTableDef& FormDic_Pidstava() {
    static const TTableDef def = textDictionary("TFormDic_Pidstava", QT_TRANSLATE_NOOP("TableDef", "Текст підстави в наказі"),
                                                "dic_pidstava", "select * from dic_pidstava ",
                                                "where (dic_pidstava_id>=%D and dic_pidstava_id<=%D) ");
    return def;
}

const TTableDef& FormDic_Gr_Nakaz() {
    static const TTableDef def = [] {
        TTableDef d = textDictionary("TFormDic_Gr_Nakaz", QT_TRANSLATE_NOOP("TableDef", "Група наказів"), "dic_gr_nakaz",
                                     "select * from dic_gr_nakaz ", "where (dic_gr_nakaz_id>=%D and dic_gr_nakaz_id<=%D) ");
        const char* const skor = QT_TRANSLATE_NOOP("TableDef", "Скорочено");
        d.columns = {{d.codeField, u(kCode), 70}, {QStringLiteral("NAZVA"), u(kName), 450}, {QStringLiteral("SKOR"), u(skor), 100}};
        d.fields = {TFieldDef::code(d.codeField, u(kCode), 9), TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 1000, true),
                    TFieldDef::text(QStringLiteral("SKOR"), u(skor), 10)};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Gr_Pitan() {
    static const TTableDef def = [] {
        TTableDef d;
        d.name = QStringLiteral("TFormDic_Gr_Pitan");
        d.editorName = QStringLiteral("TFormDic_Gr_PitanEd");
        d.caption = u(QT_TRANSLATE_NOOP("TableDef", "Тип наказу"));
        d.editorCaption = u(QT_TRANSLATE_NOOP("TableDef", "Параграф наказу"));
        d.table = QStringLiteral("DIC_GR_PITAN");
        d.codeField = QStringLiteral("DIC_GR_PITAN_ID");
        d.keyFields = {QStringLiteral("DIC_GR_NAKAZ_ID"), QStringLiteral("DIC_GR_PITAN_ID")};
        d.nameField = QStringLiteral("NAZVA_2");
        d.baseSql = QStringLiteral(
            "select p.*, case when (p.parent is null) or (0 = p.parent) then p.nazva_2 else (select pp.nazva_2 from dic_gr_pitan pp "
            "where pp.dic_gr_pitan_id = p.parent and pp.dic_gr_nakaz_id = p.dic_gr_nakaz_id) end parentname, "
            "case when (not p.parent is null) and (0 <> p.parent) then p.nazva_2 else '' end groupname from dic_gr_pitan p "
            "where p.dic_gr_nakaz_id = :ORDER_GROUP ");
        d.rangeFormat = QStringLiteral("and (p.dic_gr_pitan_id>=%D and p.dic_gr_pitan_id<=%D) ");
        d.nameFormat = QStringLiteral("and (upper(p.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("p.dic_gr_pitan_id");
        const char* const text = QT_TRANSLATE_NOOP("TableDef", "Текст в наказі");
        d.columns = {{d.codeField, u(kCode), 70},
                     {QStringLiteral("GROUPNAME"), u(QT_TRANSLATE_NOOP("TableDef", "Група наказу")), 220},
                     {QStringLiteral("NAZVA"), u(text), 320},
                     {QStringLiteral("PARENTNAME"), u(QT_TRANSLATE_NOOP("TableDef", "Тип наказу")), 220}};
        d.fields = {TFieldDef::code(d.codeField, u(kCode), 9), TFieldDef::text(QStringLiteral("NAZVA"), u(text), 1000, true),
                    TFieldDef::text(QStringLiteral("NAZVA_2"), u(kName), 1000)};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Txt_Nakaz() {
    static const TTableDef def = [] {
        TTableDef d = textDictionary("TFormDic_Txt_Nakaz", QT_TRANSLATE_NOOP("TableDef", "Текст наказу"), "dic_txt_nakaz",
                                     "", "where (txt.dic_txt_nakaz_id >= %D and txt.dic_txt_nakaz_id <= %D) ");
        d.baseSql = QStringLiteral(
            "select txt.*, pitan.nazva nazva1, nakaz.nazva nazva2 from dic_txt_nakaz txt left outer join dic_gr_pitan pitan on "
            "(pitan.dic_gr_pitan_id = txt.dic_gr_pitan_id and pitan.dic_gr_nakaz_id = txt.dic_gr_nakaz_id) "
            "left outer join dic_gr_nakaz nakaz on nakaz.dic_gr_nakaz_id = txt.dic_gr_nakaz_id ");
        d.nameFormat = QStringLiteral("  and (upper(txt.nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("txt.dic_txt_nakaz_id");
        d.columns = {{d.codeField, u(kCode), 70},
                     {QStringLiteral("NAZVA"), u(kName), 450},
                     {QStringLiteral("NAZVA2"), u(QT_TRANSLATE_NOOP("TableDef", "Група наказів")), 180},
                     {QStringLiteral("NAZVA1"), u(QT_TRANSLATE_NOOP("TableDef", "Параграф")), 180}};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Tables() {
    static const TTableDef def = [] {
        TTableDef d = textDictionary("TFormDic_Tables", QT_TRANSLATE_NOOP("TableDef", "Таблиці"), "dic_tables",
                                     "select * from dic_tables ", "where (dic_tables_id>=%D and dic_tables_id<=%D) ");
        d.columns = {{d.codeField, u(kCode), 70}, {QStringLiteral("NAZVA"), u(kName), 220}, {QStringLiteral("NAZVA_RUS"), u(kNote), 420}};
        d.fields = {TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 32, true), TFieldDef::code(d.codeField, u(kCode), 9),
                    TFieldDef::text(QStringLiteral("NAZVA_RUS"), u(kNote), 1000)};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Fields() {
    static const TTableDef def = [] {
        TTableDef d = textDictionary("TFormDic_Fields", QT_TRANSLATE_NOOP("TableDef", "Поля"), "dic_fields", "",
                                     "and (df.dic_fields_id>=%D and df.dic_fields_id<=%D) ");
        d.menuCommand.clear();
        d.keyFields = {QStringLiteral("DIC_TABLES_ID"), QStringLiteral("DIC_FIELDS_ID")};
        // The names of the check rules in the list; the table's id is bound.
        d.baseSql = QStringLiteral(
            "select df.*, case when df.CHECK_TYPE = 0 then 'необов''язкове поле' when df.CHECK_TYPE = 1 then 'обов''язкове поле' "
            "else 'необов''язкове поле' end as CHECK_TYPE_N, case when df.CONTROL_TYPE = 0 then 'контроль відсутній' "
            "when df.CONTROL_TYPE = 1 then 'помилка' when df.CONTROL_TYPE = 2 then 'попередження' else 'контроль відсутній' end "
            "as CONTROL_TYPE_N from dic_fields df where df.dic_tables_id = :FIELD_TABLE ");
        d.nameFormat = QStringLiteral("and (upper(df.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("df.dic_fields_id");
        const char* const checkType = QT_TRANSLATE_NOOP("TableDef", "Тип перевірки");
        const char* const controlType = QT_TRANSLATE_NOOP("TableDef", "Тип контролю");
        const char* const condition = QT_TRANSLATE_NOOP("TableDef", "Умова перевірки");
        d.columns = {{d.codeField, u(kCode), 70},
                     {QStringLiteral("NAZVA"), u(kName), 180},
                     {QStringLiteral("NAZVA_RUS"), u(kNote), 260},
                     {QStringLiteral("CHECK_TYPE_N"), u(checkType), 140},
                     {QStringLiteral("CONTROL_TYPE_N"), u(controlType), 140},
                     {QStringLiteral("CHECK_CONDITION"), u(condition), 200}};
        TFieldDef check = TFieldDef::of(TFieldKind::List, QStringLiteral("CHECK_TYPE"), u(checkType));
        check.items = {u(QT_TRANSLATE_NOOP("TableDef", "необов'язкове поле")), u(QT_TRANSLATE_NOOP("TableDef", "обов'язкове поле"))};
        check.values = {QStringLiteral("0"), QStringLiteral("1")};
        TFieldDef control = TFieldDef::of(TFieldKind::List, QStringLiteral("CONTROL_TYPE"), u(controlType));
        control.items = {u(QT_TRANSLATE_NOOP("TableDef", "контроль відсутній")), u(QT_TRANSLATE_NOOP("TableDef", "помилка")),
                         u(QT_TRANSLATE_NOOP("TableDef", "попередження"))};
        control.values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        d.fields = {TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 32, true), TFieldDef::code(d.codeField, u(kCode), 9),
                    TFieldDef::text(QStringLiteral("NAZVA_RUS"), u(kNote), 1000), check, control,
                    TFieldDef::text(QStringLiteral("CHECK_CONDITION"), u(condition), 1000)};
        return d;
    }();
    return def;
}

// --- basis texts

TFormDic_Pidstava::TFormDic_Pidstava(QWidget* parent) : TTableListForm(FormDic_Pidstava(), parent) {}

QString TFormDic_Pidstava::SelectBasisText(const QString& start, QWidget* parent) {
    TFormDic_Pidstava list(parent);
    const TPickResult r = PickWith(list, start);
    return r.chosen ? list.d_s().asString(QStringLiteral("NAZVA")) : QString();
}

// --- order groups

TFormDic_Gr_Nakaz::TFormDic_Gr_Nakaz(QWidget* parent) : TTableListForm(FormDic_Gr_Nakaz(), parent) {}

void TFormDic_Gr_Nakaz::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    const QString institution = RegisterState::instance().CurrentInstitutionName.trimmed();
    setWindowTitle(TableDefText(Def().caption) + (institution.isEmpty() ? QString() : QStringLiteral(".           ") + institution));
}

bool TFormDic_Gr_Nakaz::SelectRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty()) {
        ShowWarning(tr("Записи відсутні!"));
        return false;
    }
    RegisterState& s = RegisterState::instance();
    s.SelectedOrderGroupId = ds.value(QStringLiteral("DIC_GR_NAKAZ_ID")).toInt();
    OrderDictionaryChoice().RegistryName = ds.asString(QStringLiteral("NAZVA"));
    OrderDictionaryChoice().RegistrySkor = ds.asString(QStringLiteral("SKOR"));
    if (TDSPKeyValueList* memory = DSPKeyValueList())
        memory->Add(ds);
    accept();
    return true;
}

QString TFormDic_Gr_Nakaz::SelectRegistryName(QWidget* parent) {
    TFormDic_Gr_Nakaz list(parent);
    list.SetPickerMode(true);
    list.exec();
    return OrderDictionaryChoice().RegistryName;
}

bool TFormDic_Gr_Nakaz::EditRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    ds.edit();
    return ShowEditor();
}

TTableEditForm* TFormDic_Gr_Nakaz::CreateEditor() { return new TGrNakazEditor(Def(), d_s(), Context(), this); }

void TGrNakazEditor::PrepareEditor() {
    db::DataSet& ds = DataSet();
    // A group this installation may not change keeps its code and name; its suffix stays free.
    if (ds.state() == db::DataSetState::Insert)
        return;
    if (CanChangeRecord(ds.asString(QStringLiteral("DIC_GR_NAKAZ_ID")), QStringLiteral("DIC_GR_NAKAZ"), TRecordAction::Delete))
        return;
    for (const char* f : {"DIC_GR_NAKAZ_ID", "NAZVA"})
        if (QWidget* w = Editor(QString::fromLatin1(f)))
            w->setEnabled(false);
    if (QWidget* skor = Editor(QStringLiteral("SKOR")))
        skor->setFocus(Qt::OtherFocusReason);
}

// --- order types

TFormDic_Gr_Pitan::TFormDic_Gr_Pitan(QWidget* parent, TFilterMode mode)
    : TTableListForm(FormDic_Gr_Pitan(), parent), m_mode(mode) {
    m_typeBox = filterBox("TypeBox");
    m_nameBox = filterBox("NameBox");
    AddFilterControl(new QLabel(tr("Тип наказу")), m_typeBox);
    AddFilterControl(new QLabel(tr("Назва")), m_nameBox);
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            fillNameBox();
            ApplyFilter();
        });
    });
    connect(m_nameBox, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { ApplyFilter(); }); });
}

QVariantList TFormDic_Gr_Pitan::ParentKeyValues() const { return {RegisterState::instance().SelectedOrderGroupId}; }

void TFormDic_Gr_Pitan::fillTypeBox() {
    refill(m_typeBox, readNames(d_s().database(),
                                QStringLiteral("select nazva_2 from dic_gr_pitan where dic_gr_nakaz_id = :g and (parent is null or parent = 0) "
                                               "order by dic_gr_pitan_id"),
                                {{QStringLiteral("g"), RegisterState::instance().SelectedOrderGroupId}}));
}

void TFormDic_Gr_Pitan::fillNameBox() {
    QString text = QStringLiteral("select nazva_2 from dic_gr_pitan where dic_gr_nakaz_id = :g");
    QVariantMap p{{QStringLiteral("g"), RegisterState::instance().SelectedOrderGroupId}};
    if (!m_typeBox->currentText().isEmpty()) {
        text += QStringLiteral(" and parent in (select dic_gr_pitan_id from dic_gr_pitan where dic_gr_nakaz_id = :g") +
                beginsWith(QStringLiteral("nazva_2"), QStringLiteral("t")) + QLatin1Char(')');
        p.insert(QStringLiteral("t"), literalPrefix(m_typeBox->currentText()));
    }
    refill(m_nameBox, readNames(d_s().database(), text + QStringLiteral(" order by dic_gr_pitan_id"), p));
}

void TFormDic_Gr_Pitan::ClearFilterControls() {
    // The two lists keep their choice when the filter is cancelled; they are filled once.
    if (m_filled)
        return;
    m_filled = true;
    fillTypeBox();
    fillNameBox();
}

void TFormDic_Gr_Pitan::AddFilterConditions(TFilterStatement& st) const {
    st.params.insert(QStringLiteral("ORDER_GROUP"), RegisterState::instance().SelectedOrderGroupId);
    if (m_mode == fmOnlyTypes)
        st.sql += QStringLiteral(" and (p.parent is null or p.parent = 0) ");
    else if (m_mode == fmOnlyGroups)
        st.sql += QStringLiteral(" and (not p.parent is null and p.parent <> 0) ");
    // The type box: the rows whose top-level type is the chosen one.
    if (!m_typeBox->currentText().isEmpty()) {
        st.sql += QStringLiteral(
            " and (((p.parent is null or p.parent = 0) and p.nazva_2 = :TYPE_NAME) or exists (select 1 from dic_gr_pitan pp where "
            "pp.dic_gr_pitan_id = p.parent and pp.dic_gr_nakaz_id = p.dic_gr_nakaz_id and pp.nazva_2 = :TYPE_NAME2)) ");
        st.params.insert(QStringLiteral("TYPE_NAME"), m_typeBox->currentText());
        st.params.insert(QStringLiteral("TYPE_NAME2"), m_typeBox->currentText());
    }
    if (!m_nameBox->currentText().isEmpty()) {
        st.sql += QStringLiteral(" and p.nazva_2 = :ROW_NAME ");
        st.params.insert(QStringLiteral("ROW_NAME"), m_nameBox->currentText());
    }
}

// The type editor over a new type; stored, the lists are filled again and stand on it.
bool TFormDic_Gr_Pitan::editAndStore(db::Database& database, TDicOrderParagraph& type) {
    TDicOrderParagraphForm editor(database, type, this); // stores the type on "Зберегти"
    if (editor.exec() != QDialog::Accepted)
        return false;
    fillTypeBox();
    fillNameBox();
    reopenOn(type.Paragraph());
    return true;
}

void TFormDic_Gr_Pitan::reopenOn(int type) {
    ApplyFilter();
    d_s().locate({QStringLiteral("DIC_GR_NAKAZ_ID"), QStringLiteral("DIC_GR_PITAN_ID")},
                 {RegisterState::instance().SelectedOrderGroupId, type});
    SyncView();
}

bool TFormDic_Gr_Pitan::NewRecord() {
    if (!d_s().isOpen() || !CheckAddRight(Def().table, false))
        return false;
    db::Database& database = d_s().database();
    const int group = d_s().isEmpty() ? RegisterState::instance().SelectedOrderGroupId
                                      : d_s().value(QStringLiteral("DIC_GR_NAKAZ_ID")).toInt();
    TDicOrderParagraph type(database);
    type.New(group);
    return editAndStore(database, type);
}

// A new type of the same group with the texts and the parent of the current one, stored through
// the type object like a new one.
bool TFormDic_Gr_Pitan::CopyRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty() || !CheckAddRight(Def().table, false))
        return false;
    db::Database& database = ds.database();
    TDicOrderParagraph from(database);
    if (!from.Load(ds.value(QStringLiteral("DIC_GR_NAKAZ_ID")).toInt(), ds.value(QStringLiteral("DIC_GR_PITAN_ID")).toInt()))
        return false;
    TDicOrderParagraph type(database);
    type.New(from.Registry());
    type.SetName(from.Name());
    type.SetFullName(from.FullName());
    type.SetParent(from.Parent() > 0 ? from.Parent() : -1);
    return editAndStore(database, type);
}

bool TFormDic_Gr_Pitan::EditRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    const int group = ds.value(QStringLiteral("DIC_GR_NAKAZ_ID")).toInt();
    const int code = ds.value(QStringLiteral("DIC_GR_PITAN_ID")).toInt();
    TDicOrderParagraph type(ds.database());
    if (!type.Load(group, code) || !EditRecordWithRights(ds, Def().codeField))
        return false;
    ds.cancel(); // the type is stored through its own object
    TDicOrderParagraphForm editor(ds.database(), type, this); // stores the type on "Зберегти"
    if (editor.exec() != QDialog::Accepted)
        return false;
    reopenOn(type.Paragraph());
    return true;
}

bool TFormDic_Gr_Pitan::SelectRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty()) {
        ShowWarning(tr("Записи відсутні!"));
        return false;
    }
    OrderDictionaryChoice().TypeId = ds.value(QStringLiteral("DIC_GR_PITAN_ID")).toInt();
    OrderDictionaryChoice().TypeName = ds.asString(QStringLiteral("NAZVA_2"));
    if (TDSPKeyValueList* memory = DSPKeyValueList())
        memory->Add(ds);
    accept();
    return true;
}

QString TFormDic_Gr_Pitan::SelectTypeName(int agroup, bool atype, QWidget* parent) {
    RegisterState& s = RegisterState::instance();
    if (agroup == -1) {
        TFormDic_Gr_Nakaz groups(parent);
        groups.SetPickerMode(true);
        groups.exec();
    } else {
        s.SelectedOrderGroupId = agroup;
    }
    TFormDic_Gr_Pitan types(parent, atype ? fmOnlyTypes : fmOnlyGroups);
    types.SetPickerMode(true);
    types.exec();
    return OrderDictionaryChoice().TypeName;
}

// --- ending texts

TFormDic_Txt_Nakaz::TFormDic_Txt_Nakaz(QWidget* parent) : TTableListForm(FormDic_Txt_Nakaz(), parent) {
    m_groupBox = filterBox("GroupBox");
    m_typeBox = filterBox("TypeBox");
    AddFilterControl(new QLabel(tr("Реєстр наказів")), m_groupBox);
    AddFilterControl(new QLabel(tr("Параграф")), m_typeBox);
    connect(m_groupBox, &QComboBox::currentIndexChanged, this, [this] {
        Guarded([this] {
            fillTypeBox();
            FilterControlChanged();
        });
    });
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, [this] { FilterControlChanged(); });
}

void TFormDic_Txt_Nakaz::fillTypeBox() {
    if (m_groupBox->currentText().isEmpty())
        refill(m_typeBox, readNames(d_s().database(), QStringLiteral("select nazva from dic_gr_pitan order by dic_gr_nakaz_id, dic_gr_pitan_id")));
    else
        refill(m_typeBox, readNames(d_s().database(),
                                    QStringLiteral("select nazva from dic_gr_pitan where dic_gr_nakaz_id = (select first 1 dic_gr_nakaz_id "
                                                   "from dic_gr_nakaz where nazva = :g) order by dic_gr_pitan_id"),
                                    {{QStringLiteral("g"), m_groupBox->currentText()}}));
}

void TFormDic_Txt_Nakaz::ClearFilterControls() {
    refill(m_groupBox, readNames(d_s().database(), QStringLiteral("select nazva from dic_gr_nakaz order by dic_gr_nakaz_id")));
    {
        const QSignalBlocker block(m_groupBox);
        const int at = m_startGroup.isEmpty() ? 0 : m_groupBox->findText(m_startGroup, Qt::MatchExactly);
        m_groupBox->setCurrentIndex(at > 0 ? at : 0);
        m_startGroup.clear(); // the start group once; cancelling the filter empties it
    }
    fillTypeBox();
    const QSignalBlocker block(m_typeBox);
    m_typeBox->setCurrentIndex(0);
}

void TFormDic_Txt_Nakaz::AddFilterConditions(TFilterStatement& st) const {
    if (!m_typeBox->currentText().isEmpty()) {
        st.sql += beginsWith(QStringLiteral("pitan.nazva"), QStringLiteral("TYPE_TEXT"));
        st.params.insert(QStringLiteral("TYPE_TEXT"), literalPrefix(m_typeBox->currentText()));
    }
    if (!m_groupBox->currentText().isEmpty()) {
        st.sql += beginsWith(QStringLiteral("nakaz.nazva"), QStringLiteral("GROUP_TEXT"));
        st.params.insert(QStringLiteral("GROUP_TEXT"), literalPrefix(m_groupBox->currentText()));
    }
}

bool TFormDic_Txt_Nakaz::SelectRecord() {
    if (!TTableListForm::SelectRecord())
        return false;
    SelectedId = d_s().value(QStringLiteral("DIC_TXT_NAKAZ_ID")).toInt();
    valuename = d_s().asString(QStringLiteral("NAZVA"));
    return true;
}

bool TFormDic_Txt_Nakaz::EditRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    // A text this installation may not change opens to be read.
    const bool mayChange = CanChangeRecord(ds.asString(Def().codeField), Def().table, TRecordAction::Delete);
    ds.edit();
    std::unique_ptr<TTableEditForm> editor(CreateEditor());
    editor->SetReadOnlyView(!mayChange);
    const bool saved = editor->exec() == QDialog::Accepted;
    editor.reset();
    if (ds.state() == db::DataSetState::Edit || ds.state() == db::DataSetState::Insert)
        ds.cancel();
    if (saved)
        ApplyFilter();
    SyncView();
    return saved;
}

TTableEditForm* TFormDic_Txt_Nakaz::CreateEditor() { return new TTxtNakazEditor(Def(), d_s(), Context(), this); }

QString TFormDic_Txt_Nakaz::SelectOrderText(QWidget* parent, const QString& group, const QString& start) {
    TFormDic_Txt_Nakaz list(parent);
    list.SetStartGroup(group);
    const TPickResult r = PickWith(list, start);
    return r.chosen ? list.valuename : QString();
}

TTxtNakazEditor::TTxtNakazEditor(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent)
    : TTableEditForm(def, ds, context, parent) {
    m_group = new QLineEdit(ds.asString(QStringLiteral("NAZVA2")));
    m_group->setObjectName(QStringLiteral("GroupEdit"));
    m_group->setReadOnly(true);
    m_type = new QLineEdit(ds.asString(QStringLiteral("NAZVA1")));
    m_type->setObjectName(QStringLiteral("TypeEdit"));
    m_type->setReadOnly(true);
    auto* pick = new QToolButton;
    pick->setObjectName(QStringLiteral("PickGroupButton"));
    pick->setText(QStringLiteral("..."));
    pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    auto* groupRow = new QWidget;
    auto* row = new QHBoxLayout(groupRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_group, 1);
    row->addWidget(pick);
    if (auto* form = findChild<QFormLayout*>(QStringLiteral("FieldsLayout"))) {
        form->addRow(tr("Група наказів"), groupRow);
        form->addRow(tr("Параграф"), m_type);
    }
    connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickGroupAndType(); }); });
    m_group->installEventFilter(this);
    m_type->installEventFilter(this);
}

void TTxtNakazEditor::PickGroupAndType() {
    if (!OkButton()->isEnabled())
        return;
    db::DataSet& ds = DataSet();
    RegisterState& s = RegisterState::instance();
    const auto clear = [&] {
        ds.setValue(QStringLiteral("DIC_GR_NAKAZ_ID"), QVariant());
        ds.setValue(QStringLiteral("DIC_GR_PITAN_ID"), QVariant());
        m_group->clear();
        m_type->clear();
    };
    s.SelectedOrderGroupId = picker::NothingChosen;
    {
        TFormDic_Gr_Nakaz groups(this);
        groups.SetPickerMode(true);
        if (groups.exec() != QDialog::Accepted || s.SelectedOrderGroupId == picker::NothingChosen) {
            clear();
            return;
        }
    }
    OrderDictionaryChoice().TypeId = picker::NothingChosen;
    {
        TFormDic_Gr_Pitan types(this);
        types.SetPickerMode(true);
        if (types.exec() != QDialog::Accepted || OrderDictionaryChoice().TypeId == picker::NothingChosen) {
            clear();
            return;
        }
    }
    ds.setValue(QStringLiteral("DIC_GR_NAKAZ_ID"), s.SelectedOrderGroupId);
    ds.setValue(QStringLiteral("DIC_GR_PITAN_ID"), OrderDictionaryChoice().TypeId);
    m_group->setText(OrderDictionaryChoice().RegistryName);
    m_type->setText(OrderDictionaryChoice().TypeName);
}

bool TTxtNakazEditor::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == m_group || watched == m_type) && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            RunGuarded(this, [this] { PickGroupAndType(); });
            return true;
        }
    }
    return TTableEditForm::eventFilter(watched, e);
}

// --- tables and fields

TFormDic_Tables::TFormDic_Tables(QWidget* parent) : TTableListForm(FormDic_Tables(), parent) {
    if (auto* bar = findChild<QMenuBar*>()) {
        QMenu* service = bar->addMenu(tr("Сервіс"));
        QAction* refresh = service->addAction(tr("Поновлення довідників"));
        refresh->setObjectName(QStringLiteral("RefreshDictionariesZ"));
        connect(refresh, &QAction::triggered, this, [this] { Guarded([this] { RefreshDictionaries(); }); });
    }
}

void TFormDic_Tables::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    applyVocabularyRights(*this);
}

void TFormDic_Tables::LocateStartRecord() {
    const int preset = RegisterState::instance().LocateTableId;
    if (preset > 0 && d_s().locate({Def().codeField}, {preset}))
        return;
    TTableListForm::LocateStartRecord();
}

bool TFormDic_Tables::SelectRecord() {
    if (!TTableListForm::SelectRecord())
        return false;
    RegisterState::instance().SelectedTableId = RegisterState::instance().SelectedRecordId;
    return true;
}

bool TFormDic_Tables::RefreshDictionaries() {
    db::Database& database = d_s().database();
    try {
        db::Transaction tr(database, db::TransactionParams::write());
        db::Query q(database, tr);
        sql::Run(q, QStringLiteral("execute procedure FILLTABLEPARAMSDICS"), {});
        q.close();
        tr.commit();
    } catch (const std::exception&) {
        ShowError(tr("Під час оновлення виникла помилка"));
        return false;
    }
    ApplyFilter();
    ShowInfo(tr("Операція виконана успішно"));
    return true;
}

TFormDic_Fields::TFormDic_Fields(QWidget* parent) : TTableListForm(FormDic_Fields(), parent) {}

void TFormDic_Fields::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    setWindowTitle(tr("Поля. ") + RegisterState::instance().SelectedRecordName);
    applyVocabularyRights(*this);
}

QVariantList TFormDic_Fields::ParentKeyValues() const { return {RegisterState::instance().SelectedTableId}; }

void TFormDic_Fields::AddFilterConditions(TFilterStatement& st) const {
    st.params.insert(QStringLiteral("FIELD_TABLE"), RegisterState::instance().SelectedTableId);
}

bool TFormDic_Fields::ShowEditor() {
    db::DataSet& ds = d_s();
    if (ds.state() == db::DataSetState::Insert)
        ds.setValue(QStringLiteral("DIC_TABLES_ID"), RegisterState::instance().SelectedTableId);
    return TTableListForm::ShowEditor();
}

bool TFormDic_Fields::SelectRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty()) {
        ShowWarning(tr("Записи відсутні!"));
        return false;
    }
    OrderDictionaryChoice().FieldId = ds.value(QStringLiteral("DIC_FIELDS_ID")).toInt();
    OrderDictionaryChoice().FieldName = ds.asString(QStringLiteral("NAZVA"));
    accept();
    return true;
}

// --- registration

void RegisterOrderDictionaries() {
    const auto lend = [](const char* cls, std::function<TTableListForm*(QWidget*)> make) {
        RegisterListWindow(QString::fromLatin1(cls), [make](bool asPicker) {
            std::unique_ptr<QDialog> w(make(owner()));
            static_cast<TTableListForm*>(w.get())->SetPickerMode(asPicker);
            return w;
        });
    };
    for (const TTableDef* def : {&FormDic_Pidstava(), &FormDic_Gr_Nakaz(), &FormDic_Gr_Pitan(), &FormDic_Txt_Nakaz(),
                                 &FormDic_Tables(), &FormDic_Fields()})
        RegisterTableDef(def);
    lend("TFormDic_Pidstava", [](QWidget* p) { return new TFormDic_Pidstava(p); });
    lend("TFormDic_Gr_Nakaz", [](QWidget* p) { return new TFormDic_Gr_Nakaz(p); });
    lend("TFormDic_Gr_Pitan", [](QWidget* p) { return new TFormDic_Gr_Pitan(p); });
    lend("TFormDic_Txt_Nakaz", [](QWidget* p) { return new TFormDic_Txt_Nakaz(p); });
    lend("TFormDic_Tables", [](QWidget* p) { return new TFormDic_Tables(p); });
    lend("TFormDic_Fields", [](QWidget* p) { return new TFormDic_Fields(p); });
}

} // namespace vc::orders

#include "moc_OrderDictionaries.cpp"
