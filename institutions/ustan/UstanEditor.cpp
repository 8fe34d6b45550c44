#include "institutions/ustan/UstanEditor.h"
#include "shell/widgets/PickerField.h"
#include "shell/forms/DialogButtons.h"

#include "core/db/DataSet.h"
#include "shell/errors/ExceptionHandler.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/DataSetModel.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include <QCoreApplication>
#include "core/log/AppVersion.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "institutions/ustan/CachedRowCommands.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRecords.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QHeaderView>
#include <QTableView>
#include "core/ui/ControlRoutines.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vc::ustan {

namespace {
const QStringList kYesNo{QStringLiteral("так"), QStringLiteral("ні")};
const QString kReadOnlyStyle = QStringLiteral("background-color: rgb(232, 231, 227);");
} // namespace

namespace {
THeadPostPicker& headPicker() {
    static THeadPostPicker p;
    return p;
}

// The list of the institution's staff-schedule rows, until the staff schedule lends its register.
std::optional<THeadPostChoice> pickFromStaffList(db::Database& db, db::Transaction& tr, const TInstitutionKey& key,
                                                 int startStaffId) {
    db::DataSet rows(db, tr);
    rows.setSelectSql(QStringLiteral(
        "select s.reg_shtat_id, s.nazva from reg_shtat s where s.dic_oblast_id = :dic_oblast_id and s.gruppa = :gruppa "
        " and s.territoriy = :territoriy and s.nom_ustan = :nom_ustan order by s.prioritet, s.reg_shtat_id"));
    BindInstitutionColumns(rows, key);
    tr.startIfNeeded();
    rows.open();
    if (startStaffId > 0)
        rows.locate(QStringLiteral("reg_shtat_id"), startStaffId);
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("TFormReg_Shtat_Select"));
    dialog.setWindowTitle(QCoreApplication::translate("TFormReg_UstanEd", "Штатний розпис"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QTableView;
    grid->setObjectName(QStringLiteral("RxDBGridShtat"));
    auto* model = new db::DataSetModel(&rows, grid);
    model->setReadOnly(true);
    model->setColumns({{QStringLiteral("reg_shtat_id"), QCoreApplication::translate("TFormReg_UstanEd", "№"), 50},
                       {QStringLiteral("nazva"), QCoreApplication::translate("TFormReg_UstanEd", "Посада"), 300}});
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    if (rows.currentRow() >= 0)
        grid->selectRow(rows.currentRow());
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, &dialog,
                     [&rows](const QModelIndex& i) {
                         if (i.isValid())
                             rows.setCurrentRow(i.row());
                     });
    QObject::connect(grid, &QTableView::doubleClicked, &dialog, &QDialog::accept);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(grid);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || rows.isEmpty())
        return std::nullopt;
    return THeadPostChoice{key, rows.asInt(QStringLiteral("reg_shtat_id"))};
}
} // namespace

void SetHeadPostPicker(THeadPostPicker picker) { headPicker() = std::move(picker); }
bool HasHeadPostPicker() { return bool(headPicker()); }

std::optional<THeadPostChoice> PickHeadPost(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution,
                                            int startStaffId) {
    if (headPicker())
        return headPicker()(db, tr, institution, startStaffId);
    return pickFromStaffList(db, tr, institution, startStaffId);
}

namespace {
// The name of a region; empty when it cannot be read.
QString RegionNameOf(db::Database& db, db::Transaction& tr, int region) {
    try {
        db::Query q(db, tr);
        return q.firstValue(QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :id"),
                            {{QStringLiteral("id"), region}})
            .value_or(QVariant())
            .toString()
            .trimmed();
    } catch (const std::exception&) {
        return {};
    }
}
} // namespace

TFormReg_UstanEd::TFormReg_UstanEd(db::DataSet& ds, QWidget* parent) : TFParentEd(parent), m_ds(ds) {
    setObjectName(QStringLiteral("TFormReg_UstanEd"));
    setWindowTitle(tr("Реєстр медичних закладів"));
    // The framework's binding: every stored value shown as stored, only what the user changes
    // written back; the editor stays open after a save, so a change reopens the row for editing.
    m_binding = new TDataBinding(ds, this);
    m_binding->setEditOnChange(true);
    connect(m_binding, &TDataBinding::valueRefused, this, [this](const QString& field, const QString& message) {
        focusField(field.toUpper());
        ShowError(message.isEmpty() ? tr("Невірне значення") : message);
    });
    build();
    if (ds.state() == db::DataSetState::Insert)
        m_autoNumber = ds.asInt(QStringLiteral("NOM_USTAN"));
    for (const char* c : {"DIC_OBLAST_ID", "DIC_TIP_ZAKLADU_ID", "DIC_TIP_USTAN_ID"})
        m_openCodes.insert(QLatin1String(c), ds.value(QLatin1String(c)));
    m_loading = true;
    load();
    loadSettlementNames(false);
    loadSettlementNames(true);
    m_loading = false;
    applyAddressEquals();
    keepKey();
    updateCaption();
    updateHeadButtons();
    showPageButtons(0);
}

TFormReg_UstanEd::~TFormReg_UstanEd() = default;

bool TFormReg_UstanEd::ShowForEdit(db::DataSet& ds) {
    TFormReg_UstanEd w(ds);
    w.exec();
    return w.m_wasSaved;
}

void TFormReg_UstanEd::loadLookups(QComboBox* box, const QString& sql) {
    box->addItem(QString(), QVariant());
    try {
        db::Query q(m_ds.database(), m_ds.transaction());
        q.prepare(sql);
        m_ds.transaction().startIfNeeded();
        q.execute();
        while (q.next())
            box->addItem(q.value(1).toString(), q.value(0));
        q.close();
    } catch (const std::exception&) {
        // An unreadable dictionary leaves the list empty; the row keeps its value.
    }
}

QWidget* TFormReg_UstanEd::add(QFormLayout* form, const QString& caption, const QString& column, Kind kind,
                               int maxLength, const QStringList& items, const QString& lookupSql) {
    QWidget* w = nullptr;
    switch (kind) {
    case Kind::Memo: {
        auto* m = new QPlainTextEdit;
        m->setTabChangesFocus(true);
        m->installEventFilter(this); // Enter moves on
        m->setMaximumHeight(60);
        w = m;
        break;
    }
    case Kind::Lookup: {
        auto* c = new QComboBox;
        loadLookups(c, lookupSql);
        m_lookupSql.insert(column.toUpper(), lookupSql);
        w = c;
        break;
    }
    case Kind::List: {
        auto* c = new QComboBox;
        c->addItem(QString());
        c->addItems(items);
        w = c;
        break;
    }
    case Kind::YesNo: { // stored as 1 / 0
        auto* c = new QComboBox;
        c->addItem(QString());
        c->addItem(kYesNo[0], 1);
        c->addItem(kYesNo[1], 0);
        w = c;
        break;
    }
    default: {
        auto* e = new QLineEdit;
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        if (kind == Kind::Integer)
            e->setValidator(new QIntValidator(0, 999999, e));
        if (kind == Kind::Number)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,13}([.,]\\d{0,2})?")), e));
        if (kind == Kind::ReadOnly) {
            e->setReadOnly(true);
            e->installEventFilter(this);
            connect(e, &QLineEdit::textChanged, e, [e](const QString& t) { e->setToolTip(t); });
        }
        w = e;
        break;
    }
    }
    w->setObjectName(column.toUpper());
    form->addRow(caption, w);
    static const QHash<Kind, TFieldKind> fieldKind{
        {Kind::Text, TFieldKind::Text},     {Kind::Memo, TFieldKind::Memo},   {Kind::Integer, TFieldKind::Integer},
        {Kind::Number, TFieldKind::Number}, {Kind::Lookup, TFieldKind::List}, {Kind::List, TFieldKind::List},
        {Kind::YesNo, TFieldKind::List},    {Kind::ReadOnly, TFieldKind::Text}};
    m_binding->bind(w, column.toUpper(), fieldKind.value(kind));
    if (!caption.isEmpty())
        m_ds.setFieldLabel(column, caption);
    m_byColumn.insert(column.toUpper(), w);
    return w;
}

void TFormReg_UstanEd::build() {
    auto* top = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(m_pages);

    auto page = [this](const QString& title) {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto* inner = new QWidget;
        auto* form = new QFormLayout(inner);
        scroll->setWidget(inner);
        m_pages->addTab(scroll, title);
        return form;
    };
    auto readOnlyBox = [this](QFormLayout* form, const QString& caption, const QString& name) {
        auto* e = new QLineEdit;
        e->setReadOnly(true);
        e->installEventFilter(this);
        e->setObjectName(name);
        connect(e, &QLineEdit::textChanged, e, [e](const QString& t) { e->setToolTip(t); });
        form->addRow(caption, e);
        return e;
    };

    // --- "Медичний заклад"
    QFormLayout* p1 = page(tr("Медичний заклад"));
    auto* region = static_cast<QComboBox*>(
        add(p1, tr("Область"), QStringLiteral("DIC_OBLAST_ID"), Kind::Lookup, 0, {},
            QStringLiteral("select dic_oblast_id, nazva from dic_oblast order by nazva")));
    connect(region, &QComboBox::activated, this, [this] { regionChanged(); });
    pickerButton(p1, QStringLiteral("sbOblast"), {region}, [this] { PickRegion(); });
    QList<QWidget*> groupFields;
    groupFields << add(p1, tr("Група"), QStringLiteral("GRUPPA"), Kind::ReadOnly)
                << add(p1, QString(), QStringLiteral("NAZVA_GRP"), Kind::ReadOnly)
                << add(p1, tr("Територія"), QStringLiteral("TERRITORIY"), Kind::ReadOnly)
                << add(p1, QString(), QStringLiteral("NAZVA_TER"), Kind::ReadOnly);
    pickerButton(p1, QStringLiteral("sbGroup"), groupFields, [this] { PickGroupTerritory(); });
    add(p1, tr("Номер закладу"), QStringLiteral("NOM_USTAN"), Kind::Integer, 6);
    add(p1, tr("Повна назва"), QStringLiteral("POVNA_NAZVA"), Kind::Memo);
    add(p1, tr("Скорочена назва"), QStringLiteral("NAZVA"), Kind::Text);
    add(p1, tr("Публічна назва"), QStringLiteral("PUBLIC_NAME"), Kind::Text);
    auto* edrpou = static_cast<QLineEdit*>(add(p1, tr("Код ЄДРПОУ"), QStringLiteral("KOD_EDRPOU"), Kind::Text, 8));
    edrpou->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), edrpou));
    add(p1, tr("Ознака"), QStringLiteral("PRIZNAK"), Kind::List, 0,
        {QStringLiteral("місто"), QStringLiteral("село"), QStringLiteral("-")});
    auto* fullType = static_cast<QComboBox*>(
        add(p1, tr("Тип закладу: Повний"), QStringLiteral("DIC_TIP_ZAKLADU_ID"), Kind::Lookup, 0, {},
            QStringLiteral("select dic_tip_zakladu_id, nazva from dic_tip_zakladu order by nazva")));
    connect(fullType, &QComboBox::activated, this, [this] { fullTypeChanged(); });
    pickerButton(p1, QStringLiteral("sbTipZakladu"), {fullType}, [this] { PickDictionary(QStringLiteral("DIC_TIP_ZAKLADU_ID")); });
    auto* shortType = add(p1, tr("Скорочений"), QStringLiteral("DIC_TIP_USTAN_ID"), Kind::Lookup, 0, {},
                          QStringLiteral("select dic_tip_ustan_id, nazva from dic_tip_ustan order by nazva"));
    shortType->setToolTip(tr("Тип закладу (скорочений)"));
    pickerButton(p1, QStringLiteral("sbTipUstan"), {shortType}, [this] { PickDictionary(QStringLiteral("DIC_TIP_USTAN_ID")); });
    add(p1, tr("Адреса реєстрації: Індекс"), QStringLiteral("ZIP_CODE"), Kind::Text, 10);
    m_settlement[0][0] = readOnlyBox(p1, tr("Область"), QStringLiteral("eNasOblast"));
    m_settlement[0][1] = readOnlyBox(p1, tr("Район"), QStringLiteral("eNasRayon"));
    m_settlement[0][2] = readOnlyBox(p1, tr("Населений пункт"), QStringLiteral("eNasPunkt"));
    m_byColumn.insert(QStringLiteral("DIC_NAS_PUNKT_ID"), m_settlement[0][2]);
    pickerButton(p1, QStringLiteral("sbNasPunkt"), {m_settlement[0][0], m_settlement[0][1], m_settlement[0][2]},
                 [this] { PickSettlement(false); });
    add(p1, tr("Вулиця"), QStringLiteral("DIC_TIP_STREET_ID"), Kind::Lookup, 0, {},
        QStringLiteral("select dic_tip_street_id, nazva_short from dic_tip_street order by nazva_short"));
    add(p1, QString(), QStringLiteral("ADRES"), Kind::Text, 1000);
    add(p1, tr("буд."), QStringLiteral("BUILDING"), Kind::Text, 20);
    add(p1, tr("кв."), QStringLiteral("APARTMENT"), Kind::Text, 20);
    auto* headPost = add(p1, tr("Посада керівника"), QStringLiteral("DIC_NACH_ID"), Kind::Lookup, 0, {},
                         QStringLiteral("select dic_nach_id, nazva from dic_nach order by nazva"));
    pickerButton(p1, QStringLiteral("sbNach"), {headPost}, [this] { PickDictionary(QStringLiteral("DIC_NACH_ID")); });
    add(p1, tr("Керівник"), QStringLiteral("NAM_GL_VRACH"), Kind::Text, 256);
    add(p1, tr("Телефон"), QStringLiteral("TEL_GL_VRACH"), Kind::Text, 21);
    add(p1, tr("E-mail"), QStringLiteral("MAIL_GL_VRACH"), Kind::Text, 100);
    m_headPost = readOnlyBox(p1, tr("Пос. кер. за шт. роз."), QStringLiteral("eNachNazva"));
    m_headPost->setToolTip(tr("Посада керівника за шт. роз."));
    QWidget* headName = add(p1, tr("Керівник за шт. роз."), QStringLiteral("NACH_FIO"), Kind::ReadOnly);
    m_headPicker = new QPushButton(tr("Вибрати"));
    m_headPicker->setObjectName(QStringLiteral("sbNachShtat"));
    m_headPicker->setToolTip(tr("Вибрати (Ctrl+F1)"));
    for (QWidget* w : {static_cast<QWidget*>(m_headPost), headName, static_cast<QWidget*>(m_headPicker)})
        m_pickerOf.insert(w, m_headPicker);
    // the head's boxes only show what the picker fills
    PassFocusToButton(m_headPost, m_headPicker);
    PassFocusToButton(headName, m_headPicker);
    connect(m_headPicker, &QPushButton::clicked, this, &TFormReg_UstanEd::PickHead);
    auto* resetHead = new QPushButton(tr("Скинути"));
    resetHead->setObjectName(QStringLiteral("sbResetHead"));
    resetHead->setToolTip(tr("Скинути"));
    connect(resetHead, &QPushButton::clicked, this, &TFormReg_UstanEd::ResetHead);
    m_headReset = resetHead;
    auto* headButtons = new QHBoxLayout;
    headButtons->addWidget(m_headPicker);
    headButtons->addWidget(resetHead);
    headButtons->addStretch();
    p1->addRow(QString(), headButtons);
    add(p1, tr("Секретар"), QStringLiteral("NAM_SEKR"), Kind::Text, 256);
    add(p1, tr("Електронна пошта"), QStringLiteral("E_MAIL"), Kind::Text, 100);
    add(p1, tr("Сайт"), QStringLiteral("WEBSITE"), Kind::Text, 1000);
    add(p1, tr("Телефон"), QStringLiteral("TEL_SEKR"), Kind::Text, 21);
    add(p1, tr("Факс"), QStringLiteral("FAX_SEKR"), Kind::Text, 21);
    add(p1, tr("Нач. відділу кадрів"), QStringLiteral("NAM_NACH_KADR"), Kind::Text, 256)
        ->setToolTip(tr("Начальник відділу кадрів"));
    add(p1, tr("Телефон"), QStringLiteral("TEL_NACH_KADR"), Kind::Text, 21);
    auto* sphere = add(p1, tr("Сфера управління"), QStringLiteral("DIC_SUBORDINATE_ID"), Kind::Lookup, 0, {},
                       QStringLiteral("select dic_subordinate_id, nazva from dic_subordinate order by nazva"));
    pickerButton(p1, QStringLiteral("sbSubordinate"), {sphere},
                 [this] { PickDictionary(QStringLiteral("DIC_SUBORDINATE_ID")); });
    add(p1, tr("Форма власності"), QStringLiteral("OWNERSHIP_PATTERNS"), Kind::List, 0,
        {QStringLiteral("Комунальна"), QStringLiteral("Державна"), QStringLiteral("Приватна")});
    add(p1, tr("Рівень надання медичної допомоги"), QStringLiteral("MED_LEVEL"), Kind::List, 0,
        {QStringLiteral("Долікарський"), QStringLiteral("Первинний"), QStringLiteral("Вторинний"),
         QStringLiteral("Третинний")});
    auto* resetLevel = new QPushButton(tr("Скинути"));
    resetLevel->setObjectName(QStringLiteral("sbResetMedLevel"));
    resetLevel->setToolTip(tr("Скинути"));
    connect(resetLevel, &QPushButton::clicked, this, &TFormReg_UstanEd::ResetMedLevel);
    PlaceBesideField(p1, findChild<QWidget*>(QStringLiteral("MED_LEVEL")), resetLevel);
    add(p1, tr("Катег. закладу (СЕС)"), QStringLiteral("SES_KATEG"), Kind::List, 0,
        {QStringLiteral("І"), QStringLiteral("ІІ"), QStringLiteral("ІІІ"), QStringLiteral("Позакатегорійна")})
        ->setToolTip(tr("Категорія закладу (СЕС)"));
    auto* morePhones = new QLabel(tr("Додаткові телефони"));
    morePhones->setObjectName(QStringLiteral("lMorePhones"));
    p1->addRow(morePhones);
    add(p1, tr("Реєстратура"), QStringLiteral("REGISTRYPHONE"), Kind::Text, 21);
    add(p1, tr("Стіл довідок"), QStringLiteral("HELPPHONE"), Kind::Text, 21);
    add(p1, tr("Відповідальний черг."), QStringLiteral("DUTYPHONE"), Kind::Text, 21)
        ->setToolTip(tr("Відповідальний черговий"));

    // --- "Акредитаційний сертифікат"
    auto* sert = new QWidget;
    sert->setObjectName(QStringLiteral("tsSert"));
    new QVBoxLayout(sert);
    m_pages->addTab(sert, tr("Акредитаційний сертифікат"));

    // --- "Додаткові відомості"
    QFormLayout* p3 = page(tr("Додаткові відомості"));
    add(p3, tr("Підпорядкований органу виконавчої влади"), QStringLiteral("ORGAN"), Kind::List, 0,
        {QStringLiteral("центральної"), QStringLiteral("обласної"), QStringLiteral("районної"),
         QStringLiteral("міської"), QStringLiteral("іншої")});
    add(p3, tr("Заклад підготовки кадрів, НДІ або орган управління"), QStringLiteral("NDI"), Kind::List, 0, kYesNo);
    add(p3, tr("Лікувально-профілактичний заклад"), QStringLiteral("LPZ"), Kind::List, 0, kYesNo);
    add(p3, tr("Сільський адміністративний район"), QStringLiteral("RURALDISTRICT"), Kind::YesNo);
    add(p3, tr("Враховувати в формі 20 таблицях 1100, 1101, 1104"), QStringLiteral("F20"), Kind::List, 0, kYesNo);
    add(p3, tr("Всього ставок"), QStringLiteral("STAVKA"), Kind::Number);
    const QString rates[] = {tr("Лікарі"), tr("Середній медперсонал"), tr("Молодший медперсонал"),
                             tr("Провізори"), tr("Фармацевти"), tr("Інші")};
    for (int i = 0; i < 6; ++i)
        add(p3, rates[i], QStringLiteral("STAVKA_MED%1").arg(i + 1), Kind::Number);
    auto* equals = static_cast<QComboBox*>(
        add(p3, tr("Співпадає з адресою реєстрації"), QStringLiteral("ADDRESS_EQUALS"), Kind::YesNo));
    connect(equals, &QComboBox::activated, this, [this] { applyAddressEquals(); });
    add(p3, tr("Індекс, вулиця"), QStringLiteral("REAL_ZIP_CODE"), Kind::Text, 10);
    add(p3, QString(), QStringLiteral("REAL_DIC_TIP_STREET_ID"), Kind::Lookup, 0, {},
        QStringLiteral("select dic_tip_street_id, nazva_short from dic_tip_street order by nazva_short"));
    add(p3, QString(), QStringLiteral("REAL_STREET_NAME"), Kind::Text, 1000);
    m_settlement[1][0] = readOnlyBox(p3, tr("Область"), QStringLiteral("eRealNasOblast"));
    m_settlement[1][1] = readOnlyBox(p3, tr("Район"), QStringLiteral("eRealNasRayon"));
    m_settlement[1][2] = readOnlyBox(p3, tr("Населений пункт"), QStringLiteral("eRealNasPunkt"));
    m_realPicker = pickerButton(p3, QStringLiteral("sbRealNasPunkt"),
                                {m_settlement[1][0], m_settlement[1][1], m_settlement[1][2]},
                                [this] { PickSettlement(true); });
    add(p3, tr("Адреса, буд."), QStringLiteral("REAL_BUILDING"), Kind::Text, 20);
    add(p3, tr("кв."), QStringLiteral("REAL_APARTMENT"), Kind::Text, 20);
    auto* legalForm = add(p3, tr("Організаційно-правова форма"), QStringLiteral("LEGAL_FORM"), Kind::Lookup, 0, {},
                          QStringLiteral("select dic_legal_form_id, nazva from dic_legal_form order by nazva"));
    pickerButton(p3, QStringLiteral("sbLegalForm"), {legalForm}, [this] { PickDictionary(QStringLiteral("LEGAL_FORM")); });
    add(p3, tr("Види економічної діяльності (за КВЕД)"), QStringLiteral("KVEDS"), Kind::Memo)
        ->setToolTip(tr("Класи повинні мати формат коду у вигляді ХХ.ХХ, \r\nде Х - десяткова цифра, наприклад: "
                        "35.30\r\n і розділятися за допомогою крапки з комою"));

    // The main and the additional page in two columns (in one they do not fit the height of a
    // laptop screen); long dictionary names do not widen the form.
    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
    }
    SplitFormIntoColumns(p1);
    SplitFormIntoColumns(p3);
    // The window is as wide as the widest page (its long captions), not only the first.
    for (QFormLayout* form : {p1, p3}) {
        QWidget* inner = form->parentWidget();
        QWidget* viewport = inner ? inner->parentWidget() : nullptr;
        if (auto* area = qobject_cast<QScrollArea*>(viewport ? viewport->parentWidget() : nullptr))
            area->setMinimumWidth(inner->sizeHint().width() + area->verticalScrollBar()->sizeHint().width() +
                                  2 * area->frameWidth());
    }

    // --- "Ліцензії"
    auto* lic = new QWidget;
    lic->setObjectName(QStringLiteral("tsLicense"));
    new QVBoxLayout(lic);
    m_pages->addTab(lic, tr("Ліцензії"));

    const auto [ok, cancel] = AddDialogButtons(top);
    m_ok = ok;
    m_cancel = cancel;
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_loading || index == m_page)
            return;
        const int left = m_page;
        bool ok = false;
        try {
            ok = store() && validateAndPost(left) && applyChanges();
        } catch (const std::exception& e) {
            MyExcept(this, &e);
        }
        if (!ok) {
            m_loading = true;
            m_pages->setCurrentIndex(left);
            m_page = left;
            m_loading = false;
            showPageButtons(left);
            return;
        }
        // A question of the check may have shown the field it asks about on another page.
        if (m_pages->currentIndex() != index) {
            m_loading = true;
            m_pages->setCurrentIndex(index);
            m_loading = false;
        }
        m_page = index;
        keepKey();
        updateHeadButtons();
        showPageButtons(index);
        if (index == 1 || index == 3) {
            // The certificates and licences of the stored institution, made anew for each showing.
            QWidget* holder = m_pages->widget(index);
            for (auto* old : holder->findChildren<TUstanRecordList*>(Qt::FindDirectChildrenOnly))
                delete old;
            auto* list = new TUstanRecordList(index == 1 ? TUstanRecordKind::Certificate : TUstanRecordKind::Licence,
                                              m_ds.database(), m_ds.transaction(), m_keptKey, holder);
            list->setWindowFlags(Qt::Widget);
            holder->layout()->addWidget(list);
            list->show();
        }
        if (index == 2) {
            const bool ses = m_ds.asString(QStringLiteral("tip_zakladu_dod2")).trimmed() == QStringLiteral("СЕС");
            m_byColumn.value(QStringLiteral("SES_KATEG"))->setEnabled(ses);
        }
    });
}

QWidget* TFormReg_UstanEd::ControlOf(const QString& column) const { return m_byColumn.value(column.toUpper()); }

void TFormReg_UstanEd::load() {
    m_binding->load();
    showNames();
}

void TFormReg_UstanEd::showNames() {
    m_settlement[0][0]->setText(m_ds.asString(QStringLiteral("NAZVA_OBL")));
    m_settlement[0][1]->setText(m_ds.asString(QStringLiteral("NAZVA_RAYON_USTAN")));
    m_headPost->setText(m_ds.hasField(QStringLiteral("nach_nazva")) ? m_ds.asString(QStringLiteral("nach_nazva")).trimmed()
                                                                    : QString());
}

void TFormReg_UstanEd::setCell(const QString& column, const QVariant& value) {
    const QVariant old = m_ds.value(column);
    if (old == value || (!old.isValid() && !value.isValid()))
        return;
    if (m_ds.state() == db::DataSetState::Browse)
        m_ds.edit();
    m_ds.setValue(column, value);
}

bool TFormReg_UstanEd::store() {
    if (!m_binding->store())
        return false;
    // The names the register shows beside the codes, only for a code chosen in this editor: a
    // stored name stays as stored otherwise.
    auto name = [this](const char* column) { return static_cast<QComboBox*>(ControlOf(QLatin1String(column))); };
    auto nameOf = [](QComboBox* c) { return c->currentIndex() > 0 ? QVariant(c->currentText()) : QVariant(); };
    auto codeChanged = [this](const QString& column) {
        const QVariant now = m_ds.value(column);
        const QVariant opened = m_openCodes.value(column);
        return now.isValid() != opened.isValid() || (now.isValid() && now.toString() != opened.toString());
    };
    if (codeChanged(QStringLiteral("DIC_OBLAST_ID")))
        setCell(QStringLiteral("NAZVA_OBL"), nameOf(name("DIC_OBLAST_ID")));
    if (codeChanged(QStringLiteral("DIC_TIP_ZAKLADU_ID")))
        setCell(QStringLiteral("NAZVA_TIP_ZAKLADU"), nameOf(name("DIC_TIP_ZAKLADU_ID")));
    if (codeChanged(QStringLiteral("DIC_TIP_USTAN_ID")))
        setCell(QStringLiteral("NAZVA_TIP_USTAN"), nameOf(name("DIC_TIP_USTAN_ID")));
    if (m_ds.asInt(QStringLiteral("ADDRESS_EQUALS")) == 1 || m_ds.isNull(QStringLiteral("ADDRESS_EQUALS")))
        applyAddressEquals();
    return true;
}

void TFormReg_UstanEd::PostEditors() { store(); }

void TFormReg_UstanEd::focusField(const QString& column) {
    QWidget* w = ControlOf(column);
    if (column == QLatin1String("GRUPPA"))
        w = ControlOf(QStringLiteral("NAZVA_GRP"));
    if (!w)
        return;
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->isAncestorOf(w) && m_pages->currentIndex() != i) {
            m_loading = true;
            m_pages->setCurrentIndex(i);
            m_page = i;
            m_loading = false;
        }
    w->setFocus(Qt::OtherFocusReason);
}

bool TFormReg_UstanEd::validateAndPost(int page) {
    std::optional<TCheckFailure> failure;
    if (page == 0) {
        failure = CheckInstitutionMainPage(m_ds, m_settlement[0][2]->text(), m_keptKey, m_ds.database(),
                                           m_ds.transaction(), [this](const TCheckFailure& f) {
                                               focusField(f.field);
                                               return AskYesNo(f.message);
                                           });
    } else if (page == 2) {
        failure = CheckInstitutionExtraPage(m_ds);
    }
    if (failure) {
        focusField(failure->field);
        if (!failure->question)
            ShowError(failure->message);
        return false;
    }
    if (m_ds.state() == db::DataSetState::Edit || m_ds.state() == db::DataSetState::Insert) {
        try {
            m_ds.post();
        } catch (const std::exception& e) {
            MyExcept(this, &e);
            return false;
        }
    }
    return true;
}

bool TFormReg_UstanEd::applyChanges() {
    SaveInstitutionChanges(m_ds, m_autoNumber);
    if (!m_ds.updatesPending())
        m_autoNumber = 0;
    m_wasSaved = true; // a number replaced meanwhile (another user took it) is shown by the binding
    return true;
}

TUstanEditorEvents& TUstanEditorEvents::instance() {
    static TUstanEditorEvents events;
    return events;
}

bool TFormReg_UstanEd::Save() {
    try {
        if (!store()) // a value a field cannot hold is refused, naming the field
            return false;
        if (!validateAndPost(m_pages->currentIndex()))
            return false;
        applyChanges();
    } catch (const std::exception& e) {
        MyExcept(this, &e);
        return false;
    }
    keepKey();
    updateHeadButtons();
    emit TUstanEditorEvents::instance().institutionSaved();
    return true;
}

void TFormReg_UstanEd::keepKey() {
    if (!m_ds.isNull(QStringLiteral("NOM_USTAN")))
        m_keptKey = RowKey(m_ds);
}

void TFormReg_UstanEd::updateCaption() {
    const QString name = static_cast<QPlainTextEdit*>(ControlOf(QStringLiteral("POVNA_NAZVA")))->toPlainText();
    setWindowTitle(name + QString(20, QLatin1Char(' ')) + GetAppVersion() + QLatin1Char('-') + GetAppBuild());
}

void TFormReg_UstanEd::regionChanged() {
    // Another region: group, territory and number are to be chosen again.
    auto* region = static_cast<QComboBox*>(ControlOf(QStringLiteral("DIC_OBLAST_ID")));
    setCell(QStringLiteral("DIC_OBLAST_ID"), region->currentData());
    setCell(QStringLiteral("NAZVA_OBL"), region->currentIndex() > 0 ? QVariant(region->currentText()) : QVariant());
    for (const char* c : {"GRUPPA", "TERRITORIY", "NAZVA_GRP", "NAZVA_TER", "NOM_USTAN"})
        setCell(QLatin1String(c), QVariant()); // the binding shows them empty
    updateCaption();
}

void TFormReg_UstanEd::fullTypeChanged() {
    auto* box = static_cast<QComboBox*>(ControlOf(QStringLiteral("DIC_TIP_ZAKLADU_ID")));
    setCell(QStringLiteral("DIC_TIP_ZAKLADU_ID"), box->currentData());
    QString f20;
    try {
        db::Query q(m_ds.database(), m_ds.transaction());
        f20 = q.firstValue(QStringLiteral("select f20 from dic_tip_zakladu where dic_tip_zakladu_id = :id"),
                           {{QStringLiteral("id"), box->currentData()}})
                  .value_or(QVariant())
                  .toString()
                  .trimmed();
    } catch (const std::exception&) {
        // An unreadable type leaves the "form 20" answer at "ні".
    }
    const QString word = f20 == QLatin1String("1") ? QStringLiteral("так") : QStringLiteral("ні");
    setCell(QStringLiteral("F20"), word);
}

void TFormReg_UstanEd::PickRegion() {
    TRegisterState& s = TRegisterState::instance();
    auto* region = static_cast<QComboBox*>(ControlOf(QStringLiteral("DIC_OBLAST_ID")));
    s.SelectedRegionId = picker::NothingChosen;
    s.SelectedRecordName = region->currentText();
    const bool chosen = vc::PickRegion(this);
    reloadLookups(QStringLiteral("DIC_OBLAST_ID"));
    if (!chosen || s.SelectedRegionId == picker::NothingChosen || s.SelectedRegionId == picker::NoRestriction)
        return;
    setCell(QStringLiteral("DIC_OBLAST_ID"), s.SelectedRegionId);
    setCell(QStringLiteral("NAZVA_OBL"), s.SelectedRegionName);
    region->setCurrentIndex(std::max(0, region->findData(s.SelectedRegionId)));
    regionChanged();
}

bool TFormReg_UstanEd::groupTerritoryCascade() {
    // The group list stays; cancelling the territory list shows it again.
    TRegisterState& s = TRegisterState::instance();
    const int region = s.SelectedRegionId;
    const QVariant rowGroup = m_ds.value(QStringLiteral("GRUPPA"));
    s.LocateGroupId = rowGroup.isValid() ? rowGroup.toInt() : picker::NothingChosen;
    TFormDic_Gruppa groups(this);
    groups.SetPickerMode(true);
    for (;;) {
        s.SelectedRegionId = region;
        s.SelectedGroupId = picker::NothingChosen;
        groups.exec();
        if (s.SelectedGroupId == picker::NothingChosen)
            return false;
        const int group = s.SelectedGroupId;
        const QString groupName = s.SelectedParentName;
        s.LocateGroupId = group;
        s.SelectedTerritoryId = picker::NothingChosen;
        const bool sameGroup = rowGroup.isValid() && rowGroup.toInt() == group && !m_ds.isNull(QStringLiteral("TERRITORIY"));
        s.SelectedRecordName = sameGroup ? m_ds.asString(QStringLiteral("NAZVA_TER")) : QString();
        const bool chosen = PickTerritory(this);
        s.SelectedRegionId = region;
        s.SelectedGroupId = group;
        if (chosen) {
            s.SelectedParentName = groupName;
            return true;
        }
        groups.hide();
    }
}

void TFormReg_UstanEd::PickGroupTerritory() {
    TRegisterState& s = TRegisterState::instance();
    auto* region = static_cast<QComboBox*>(ControlOf(QStringLiteral("DIC_OBLAST_ID")));
    s.SelectedRegionName = region->currentText();
    if (region->currentData().isValid()) {
        s.SelectedRegionId = region->currentData().toInt();
    } else {
        // No region yet: the region list first.
        s.SelectedRegionId = picker::NoRestriction;
        const bool chosen = vc::PickRegion(this);
        if (!chosen || s.SelectedRegionId == picker::NoRestriction || s.SelectedRegionId == picker::NothingChosen)
            return;
    }
    s.SelectedGroupId = picker::NothingChosen;
    s.SelectedTerritoryId = picker::NothingChosen;
    const bool chosen = groupTerritoryCascade();
    if (!chosen || s.SelectedTerritoryId == picker::NothingChosen)
        return;
    setCell(QStringLiteral("DIC_OBLAST_ID"), s.SelectedRegionId);
    setCell(QStringLiteral("GRUPPA"), s.SelectedGroupId);
    setCell(QStringLiteral("TERRITORIY"), s.SelectedTerritoryId);
    setCell(QStringLiteral("NAZVA_GRP"), s.SelectedParentName);
    setCell(QStringLiteral("NAZVA_TER"), s.SelectedTerritoryName);
    if (region->currentData() != QVariant(s.SelectedRegionId))
        setCell(QStringLiteral("NAZVA_OBL"), s.SelectedRegionName);
    showNames();
    updateCaption();
    focusNextChild();
}

void TFormReg_UstanEd::reloadLookups(const QString& column, const QString& sql) {
    auto* box = qobject_cast<QComboBox*>(ControlOf(column));
    if (!box)
        return;
    {
        // Refilling the list is no change of the user's: the row keeps its code.
        const QSignalBlocker quiet(box);
        box->clear();
        loadLookups(box, sql.isEmpty() ? m_lookupSql.value(column.toUpper()) : sql);
    }
    m_binding->loadField(column.toUpper());
}

void TFormReg_UstanEd::PickDictionary(const QString& column) {
    const TTableDef* def = nullptr;
    const QString c = column.toUpper();
    if (c == QLatin1String("DIC_NACH_ID"))
        def = &FormDic_Nach();
    else if (c == QLatin1String("DIC_SUBORDINATE_ID"))
        def = &FormDic_Subordinate();
    else if (c == QLatin1String("LEGAL_FORM"))
        def = &FormDic_LegalForm();
    else if (c == QLatin1String("DIC_TIP_USTAN_ID"))
        def = &FormDic_Tip_Ustan();
    else if (c == QLatin1String("DIC_TIP_ZAKLADU_ID"))
        def = &FormDic_Tip_Zakladu();
    auto* box = qobject_cast<QComboBox*>(ControlOf(c));
    if (!def || !box)
        return;
    TRegisterState& s = TRegisterState::instance();
    s.SelectedRecordId = picker::NothingChosen;
    if (def == &FormDic_Tip_Ustan())
        s.SelectedShortTypeId = picker::NothingChosen;
    if (def == &FormDic_Tip_Zakladu())
        s.SelectedFullTypeId = picker::NothingChosen;
    const QString name = box->currentText();
    s.SelectedRecordName = name;
    const TPickResult r = TTableListForm::Pick(*def, name, this);
    reloadLookups(c); // the list may have been changed meanwhile
    if (!r.chosen || r.id == picker::NothingChosen)
        return;
    if (def == &FormDic_Tip_Ustan())
        s.SelectedShortTypeId = r.id;
    if (def == &FormDic_Tip_Zakladu())
        s.SelectedFullTypeId = r.id;
    if (m_ds.state() == db::DataSetState::Browse)
        m_ds.edit();
    box->setCurrentIndex(std::max(0, box->findData(r.id)));
    setCell(c, r.id);
    if (def == &FormDic_Tip_Zakladu())
        fullTypeChanged();
}

QPushButton* TFormReg_UstanEd::pickerButton(QFormLayout* form, const QString& name, const QList<QWidget*>& fields,
                                            const std::function<void()>& run) {
    auto* b = new QPushButton(tr("Вибрати"));
    b->setObjectName(name);
    b->setToolTip(tr("Вибрати (Ctrl+F1)"));
    connect(b, &QPushButton::clicked, this, [run] { run(); });
    // Beside the (last) field it fills, not on a row of its own.
    if (fields.isEmpty())
        form->addRow(QString(), b);
    else
        PlaceBesideField(form, fields.last(), b);
    for (QWidget* w : fields) {
        m_pickerOf.insert(w, b);
        // a name box only shows what the picker fills: entering it lands on the picker
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly())
            PassFocusToButton(e, b);
    }
    m_pickerOf.insert(b, b);
    return b;
}

QPushButton* TFormReg_UstanEd::PickerOf(QWidget* control) const { return m_pickerOf.value(control); }

void TFormReg_UstanEd::showPageButtons(int page) {
    // "Зберегти" and "Скасувати" (and so F2) belong to the data pages.
    const bool dataPage = page == 0 || page == 2;
    m_ok->setVisible(dataPage);
    m_cancel->setVisible(dataPage);
}

void TFormReg_UstanEd::ResetMedLevel() { setCell(QStringLiteral("MED_LEVEL"), QVariant()); }

void TFormReg_UstanEd::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_F1 && mods == Qt::ControlModifier) {
        if (QPushButton* b = PickerOf(focusWidget()); b && b->isEnabled())
            b->click();
        e->accept();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

bool TFormReg_UstanEd::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && qobject_cast<QPlainTextEdit*>(watched)) {
        // The memos: Enter moves to the next field, as in every other field.
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextPrevChild(!(mods & Qt::ShiftModifier));
            return true;
        }
    }
    return TFParentEd::eventFilter(watched, e);
}

void TFormReg_UstanEd::loadSettlementNames(bool real) {
    const QString prefix = real ? QStringLiteral("REAL_") : QString();
    const QString cols[] = {prefix + QStringLiteral("DIC_OBLAST_NAS_ID"), prefix + QStringLiteral("DIC_RAYON_USTAN_ID"),
                            prefix + QStringLiteral("DIC_NAS_PUNKT_ID")};
    QLineEdit* const* boxes = m_settlement[real ? 1 : 0];
    if (real)
        for (int i = 0; i < 3; ++i)
            boxes[i]->clear();
    else
        boxes[2]->clear();
    for (const QString& c : cols)
        if (m_ds.isNull(c))
            return;
    try {
        db::Query q(m_ds.database(), m_ds.transaction());
        q.prepare(QStringLiteral(
            "select p.nazva, o.nazva nazva_obl_nas, r.nazva nazva_rayon from dic_nas_punkt p "
            "left join dic_oblast o on (p.dic_oblast_id = o.dic_oblast_id) "
            "left join dic_rayon_ustan r on (p.dic_oblast_id = r.dic_oblast_id and p.dic_rayon_ustan_id = r.dic_rayon_ustan_id) "
            "where p.dic_oblast_id = :o and p.dic_rayon_ustan_id = :r and p.dic_nas_punkt_id = :p"));
        q.setParam(QStringLiteral("o"), m_ds.value(cols[0]));
        q.setParam(QStringLiteral("r"), m_ds.value(cols[1]));
        q.setParam(QStringLiteral("p"), m_ds.value(cols[2]));
        m_ds.transaction().startIfNeeded();
        q.execute();
        if (q.next()) {
            boxes[2]->setText(q.asString(QStringLiteral("nazva")));
            boxes[0]->setText(q.asString(QStringLiteral("nazva_obl_nas")));
            boxes[1]->setText(q.asString(QStringLiteral("nazva_rayon")));
        }
        q.close();
    } catch (const std::exception&) {
        // The boxes stay as they were.
    }
}

void TFormReg_UstanEd::PickSettlement(bool real) {
    TRegisterState& s = TRegisterState::instance();
    const QString prefix = real ? QStringLiteral("REAL_") : QString();
    const TInstitutionKey saved = s.CurrentInstitution;
    s.SelectedRegionId = picker::NothingChosen;
    s.SelectedDistrictId = picker::NothingChosen;
    s.SelectedRecordId = picker::NothingChosen;
    if (!m_ds.isNull(prefix + QStringLiteral("DIC_OBLAST_NAS_ID")))
        s.SelectedRegionId = m_ds.asInt(prefix + QStringLiteral("DIC_OBLAST_NAS_ID"));
    if (!m_ds.isNull(prefix + QStringLiteral("DIC_RAYON_USTAN_ID")))
        s.SelectedDistrictId = m_ds.asInt(prefix + QStringLiteral("DIC_RAYON_USTAN_ID"));
    if (!m_ds.isNull(prefix + QStringLiteral("DIC_NAS_PUNKT_ID")))
        s.LocateRecordId = m_ds.asInt(prefix + QStringLiteral("DIC_NAS_PUNKT_ID"));
    QLineEdit* const* boxes = m_settlement[real ? 1 : 0];
    if (s.SelectedRegionId == picker::NothingChosen) {
        s.SelectedPlaceRegionName = static_cast<QComboBox*>(ControlOf(QStringLiteral("DIC_OBLAST_ID")))->currentText().trimmed();
        if (s.SelectedPlaceRegionName.isEmpty())
            s.SelectedPlaceRegionName = m_ds.asString(QStringLiteral("NAZVA_OBL"));
    } else {
        s.SelectedPlaceRegionName = RegionNameOf(m_ds.database(), m_ds.transaction(), s.SelectedRegionId);
    }
    s.SelectedRecordName = boxes[2]->text();
    bool chosen = false;
    {
        TFormDic_Nas_Punkt list(this);
        list.SetPickerMode(true);
        chosen = list.exec() == QDialog::Accepted;
        list.SetPickerMode(false);
    }
    if (!chosen || s.SelectedRecordId == picker::NothingChosen) {
        s.CurrentInstitution = saved;
        return;
    }
    const QVariant ids[] = {s.SelectedRegionId, s.SelectedDistrictId, s.SelectedRecordId};
    const QString names[] = {s.SelectedPlaceRegionName, s.SelectedParentName, s.SelectedRecordName};
    const char* cols[] = {"DIC_OBLAST_NAS_ID", "DIC_RAYON_USTAN_ID", "DIC_NAS_PUNKT_ID"};
    for (int i = 0; i < 3; ++i) {
        setCell(prefix + QLatin1String(cols[i]), ids[i]);
        boxes[i]->setText(names[i]);
    }
    if (!real && m_ds.asInt(QStringLiteral("ADDRESS_EQUALS")) == 1) {
        for (int i = 0; i < 3; ++i) {
            setCell(QStringLiteral("REAL_") + QLatin1String(cols[i]), ids[i]);
            m_settlement[1][i]->setText(names[i]);
        }
    }
    s.CurrentInstitution = saved;
    focusNextChild();
}

void TFormReg_UstanEd::updateHeadButtons() {
    // A new institution has no staff schedule yet.
    const bool stored = m_ds.state() != db::DataSetState::Insert;
    m_headPicker->setEnabled(stored);
    m_headReset->setEnabled(stored);
}

void TFormReg_UstanEd::changeEvent(QEvent* e) {
    TFParentEd::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        updateHeadButtons();
}

void TFormReg_UstanEd::PickHead() {
    if (m_ds.state() == db::DataSetState::Insert)
        return;
    db::Database& db = m_ds.database();
    db::Transaction& tr = m_ds.transaction();
    // The institution as stored: a new one has no staff schedule to pick from.
    const TInstitutionKey key = m_keptKey.Institution >= 0 ? m_keptKey : RowKey(m_ds);
    int storedStaff = 0;
    {
        db::Query q(db, tr);
        const std::optional<QVariant> stored = q.firstValue(
            QStringLiteral("select nach_reg_shtat_id from reg_ustan where dic_oblast_id = :dic_oblast_id "
                           "and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan"),
            InstitutionColumnParams(key));
        if (!stored)
            return; // not stored (any more)
        storedStaff = stored->isValid() ? stored->toInt() : 0;
    }
    int start = storedStaff;
    if (m_ds.state() == db::DataSetState::Edit && !m_ds.isNull(QStringLiteral("NACH_REG_SHTAT_ID")))
        start = m_ds.asInt(QStringLiteral("NACH_REG_SHTAT_ID"));
    TRegisterState::instance().CurrentInstitution = key;
    const std::optional<THeadPostChoice> chosen = PickHeadPost(db, tr, key, start);
    if (chosen) {
        const TInstitutionKey& k = chosen->institution;
        setCell(QStringLiteral("NACH_DIC_OBLAST_ID"), k.Region);
        setCell(QStringLiteral("NACH_GRUPPA"), k.Group);
        setCell(QStringLiteral("NACH_TERRITORIY"), k.Territory);
        setCell(QStringLiteral("NACH_NOM_USTAN"), k.Institution);
        setCell(QStringLiteral("NACH_REG_SHTAT_ID"), chosen->staffId);
        const QString head = StaffRowWorkerName(db, tr, k, chosen->staffId);
        setCell(QStringLiteral("NACH_FIO"), head.isEmpty() ? QVariant() : QVariant(head));
        m_headPost->setText(StaffRowPostName(db, tr, k, chosen->staffId));
    }
    focusNextChild();
}

void TFormReg_UstanEd::ResetHead() {
    for (const char* c : {"NACH_DIC_OBLAST_ID", "NACH_GRUPPA", "NACH_TERRITORIY", "NACH_NOM_USTAN", "NACH_REG_SHTAT_ID"})
        setCell(QLatin1String(c), QVariant());
    setCell(QStringLiteral("NACH_FIO"), QVariant());
    m_headPost->clear();
}

void TFormReg_UstanEd::applyAddressEquals() {
    auto* equals = static_cast<QComboBox*>(ControlOf(QStringLiteral("ADDRESS_EQUALS")));
    const bool same = equals->currentIndex() <= 0 || equals->currentData() == QVariant(1); // "так" or empty
    for (const char* c : {"REAL_ZIP_CODE", "REAL_STREET_NAME", "REAL_BUILDING", "REAL_APARTMENT"}) {
        auto* e = static_cast<QLineEdit*>(ControlOf(QLatin1String(c)));
        e->setReadOnly(same);
        e->setStyleSheet(same ? kReadOnlyStyle : QString());
    }
    ControlOf(QStringLiteral("REAL_DIC_TIP_STREET_ID"))->setEnabled(!same);
    m_realPicker->setEnabled(!same);
    if (!same || m_loading)
        return;
    const struct {
        const char* from;
        const char* to;
    } pairs[] = {{"DIC_OBLAST_NAS_ID", "REAL_DIC_OBLAST_NAS_ID"}, {"DIC_RAYON_USTAN_ID", "REAL_DIC_RAYON_USTAN_ID"},
                 {"DIC_NAS_PUNKT_ID", "REAL_DIC_NAS_PUNKT_ID"},   {"DIC_TIP_STREET_ID", "REAL_DIC_TIP_STREET_ID"},
                 {"ADRES", "REAL_STREET_NAME"},                   {"BUILDING", "REAL_BUILDING"},
                 {"APARTMENT", "REAL_APARTMENT"},                 {"ZIP_CODE", "REAL_ZIP_CODE"}};
    for (const auto& p : pairs) {
        const QString from = QLatin1String(p.from);
        if (from.endsWith(QLatin1String("_ID")) && from != QLatin1String("DIC_TIP_STREET_ID") && m_ds.isNull(from))
            continue;
        setCell(QLatin1String(p.to), m_ds.value(from)); // the binding shows the copies
    }
    for (int i = 0; i < 3; ++i)
        m_settlement[1][i]->setText(m_settlement[0][i]->text());
}

void TFormReg_UstanEd::done(int result) {
    // Whatever is not saved is dropped; a save during this showing makes the result "OK".
    DropUnstoredChanges(m_ds);
    TFParentEd::done(m_wasSaved ? QDialog::Accepted : result);
}

} // namespace vc::ustan

#include "moc_UstanEditor.cpp"
