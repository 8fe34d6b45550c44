#include "institutions/podrazd/SubdivisionRegister.h"

#include "core/data/SqlText.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/log/AppVersion.h"
#include "core/state/RegisterState.h"
#include "core/ui/ControlRoutines.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/podrazd/PriorityCodes.h"
#include "institutions/podrazd/SubdivisionCertificates.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/ustan/UstanData.h"
#include "shell/widgets/PickerField.h"
#include "shell/declension/AlterForm.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/PlainDictionaries.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc {

namespace {

const QString kCodeInputError = QStringLiteral(
    "Помилка при вводі!!!\r\nЗначеня поля повинно мати інший вигляд,\r\nнаприклад: \"1.1.2\"");
const QString kDuplicateCode = QStringLiteral("Увага! Підрозділ з таким номером вже існує.\r\nПродовжити?");

const QColor kReadOnlyColour(232, 231, 227);

// A caption of the description: the windows translate it (context "TableDef").
QString tableText(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

const TTableDef& FormDic_Podrazd() {
    static const TTableDef def = [] {
        TTableDef d = DictionaryHead(QStringLiteral("TFormDic_Podrazd"), tableText(QT_TRANSLATE_NOOP("TableDef", "Підрозділи")),
                                     QString(), QStringLiteral("DIC_PODRAZD"), QStringLiteral("DIC_PODRAZD_ID"));
        d.keyFields = {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                       QStringLiteral("NOM_USTAN"), QStringLiteral("DIC_PODRAZD_ID")};
        d.addRight = TAddRight::Always;
        d.dictionaryCodes = false;
        d.rangeFormat = QString();
        d.nameFormat = QStringLiteral("  and (upper(podr.nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("podr.prioritet, podr.dic_podrazd_id");
        d.columns = {
            {QStringLiteral("PRIORITET"), tableText(QT_TRANSLATE_NOOP("TableDef", "№ підрозділу")), 90},
            {QStringLiteral("NAZVA"), tableText(QT_TRANSLATE_NOOP("TableDef", "Назва підрозділу")), 300},
            {QStringLiteral("ST_POL1"), tableText(QT_TRANSLATE_NOOP("TableDef", "Стац/Пол/Дез")), 90},
            {QStringLiteral("BUD_HOZ1"), tableText(QT_TRANSLATE_NOOP("TableDef", "Бюдж/Госпрозр")), 90},
            {QStringLiteral("TIP_NAZVA"), tableText(QT_TRANSLATE_NOOP("TableDef", "Тип підрозділу")), 150},
            {QStringLiteral("F20"), tableText(QT_TRANSLATE_NOOP("TableDef", "Врах.в ф.20 т.1100")), 60},
            {QStringLiteral("FIZ_KAB"), tableText(QT_TRANSLATE_NOOP("TableDef", "Фізіотер.каб.")), 60},
            {QStringLiteral("PRIYOM"), tableText(QT_TRANSLATE_NOOP("TableDef", "Прийм.від.")), 60},
            {QStringLiteral("TERVOLK_PODRAZD_ID"),
             tableText(QT_TRANSLATE_NOOP("TableDef", "№ підрозділу в Терволкі")), 80}};
        TFieldDef code = TFieldDef::text(QStringLiteral("PRIORITET"),
                                         tableText(QT_TRANSLATE_NOOP("TableDef", "№ підрозділу")), 60);
        code.widgetName = QStringLiteral("ePrioritet");
        TFieldDef yes20 = TFieldDef::of(TFieldKind::List, QStringLiteral("F20"),
                                        tableText(QT_TRANSLATE_NOOP("TableDef", "Врах. в ф.20 т.1100")));
        yes20.items = {QStringLiteral("так"), QStringLiteral("ні")};
        TFieldDef fiz = TFieldDef::of(TFieldKind::List, QStringLiteral("FIZ_KAB"),
                                      tableText(QT_TRANSLATE_NOOP("TableDef", "Фізіотерапевтичний кабінет")));
        fiz.items = yes20.items;
        TFieldDef priyom = TFieldDef::of(TFieldKind::List, QStringLiteral("PRIYOM"),
                                         tableText(QT_TRANSLATE_NOOP("TableDef", "Приймальне відділення")));
        priyom.items = yes20.items;
        TFieldDef lookupTip = TFieldDef::lookupOf(QStringLiteral("DIC_TIP_PODRAZD_ID"),
                                                  tableText(QT_TRANSLATE_NOOP("TableDef", "Тип підрозділу")),
                                                  &FormDic_Tip_Podrazd());
        lookupTip.widgetName = QStringLiteral("eTipPodrazd");
        TFieldDef lookupTip20 = TFieldDef::lookupOf(
            QStringLiteral("DIC_TIP_PODRAZD20_ID"),
            tableText(QT_TRANSLATE_NOOP("TableDef", "Тип підрозділу ф.20 т.1001")), &FormDic_Tip_Podrazd20());
        lookupTip20.widgetName = QStringLiteral("eTipPodrazd20");
        TFieldDef settlementKind =
            TFieldDef::of(TFieldKind::List, QStringLiteral("PRIZNAK"),
                          tableText(QT_TRANSLATE_NOOP("TableDef", "Ознака населеного пункту")));
        settlementKind.items = {QStringLiteral("-"), QStringLiteral("місто"), QStringLiteral("село")};
        TFieldDef level = TFieldDef::of(TFieldKind::List, QStringLiteral("MED_LEVEL"),
                                        tableText(QT_TRANSLATE_NOOP("TableDef", "Рівень медичної допомоги")));
        level.items = {QStringLiteral("Долікарський"), QStringLiteral("Первинний"),
                       QStringLiteral("Вторинний"), tableText(QT_TRANSLATE_NOOP("TableDef", "Третинний"))};
        d.fields = {code,
                    TFieldDef::of(TFieldKind::Memo, QStringLiteral("NAZVA"),
                                  tableText(QT_TRANSLATE_NOOP("TableDef", "Назва")), true),
                    TFieldDef::text(QStringLiteral("TERVOLK_PODRAZD_ID"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "№ в Терволкі")), 21),
                    yes20,
                    fiz,
                    priyom,
                    lookupTip,
                    lookupTip20,
                    TFieldDef::text(QStringLiteral("SEATPHONE"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Телефон")), 21),
                    TFieldDef::text(QStringLiteral("CABINET"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Корпус")), 21),
                    TFieldDef::text(QStringLiteral("BUILDING_FLOOR"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Поверх")), 21),
                    TFieldDef::text(QStringLiteral("EMAIL"), QStringLiteral("E-mail"), 100),
                    TFieldDef::text(QStringLiteral("LATITUDE"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Широта")), 16),
                    TFieldDef::text(QStringLiteral("LONGITUDE"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Довгота")), 16),
                    settlementKind,
                    level,
                    TFieldDef::text(QStringLiteral("REAL_ZIP_CODE"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Індекс")), 10),
                    TFieldDef::text(QStringLiteral("REAL_STREET_NAME"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Вулиця")), 1000),
                    TFieldDef::text(QStringLiteral("REAL_BUILDING"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Будинок")), 20),
                    TFieldDef::text(QStringLiteral("REAL_APARTMENT"),
                                    tableText(QT_TRANSLATE_NOOP("TableDef", "Квартира")), 20)};
        return d;
    }();
    return def;
}

// --- the editor

TFormDic_PodrazdEd::TFormDic_PodrazdEd(const TTableDef& def, db::DataSet& dataSet, const TInstitutionKey& institution,
                                       QWidget* parent)
    : TTableEditForm(def, dataSet, {}, parent), m_institution(institution) {
    setWindowTitle(QCoreApplication::translate("Subdivisions", "Підрозділи") + QString(20, QLatin1Char(' ')) +
                   AppVersionText());
    if (QLineEdit* code = CodeEdit())
        code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), code));
    buildExtras();
    // The coordinates: two digits, a point and thirteen digits. Setting a mask reformats the text
    // the edit holds: it is set without telling the binding, and the stored values are shown
    // again through it.
    for (const char* f : {"LATITUDE", "LONGITUDE"})
        if (auto* e = qobject_cast<QLineEdit*>(Editor(QLatin1String(f)))) {
            const QSignalBlocker quiet(e);
            e->setInputMask(QStringLiteral("00.0000000000000;_"));
        }
    Binding().load();
}

TFormDic_PodrazdEd::~TFormDic_PodrazdEd() = default;

QLineEdit* TFormDic_PodrazdEd::CodeEdit() const { return qobject_cast<QLineEdit*>(Editor(QStringLiteral("PRIORITET"))); }

QComboBox* TFormDic_PodrazdEd::Combo(const QString& field) const { return m_coded.value(field.toUpper()); }

void TFormDic_PodrazdEd::editRow() {
    db::DataSet& ds = DataSet();
    if (ds.state() == db::DataSetState::Browse)
        ds.edit();
}

void TFormDic_PodrazdEd::addCoded(const QString& field, const QString& label,
                                  const QList<std::pair<QString, QVariant>>& items) {
    auto* form = findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("e") + field);
    box->setProperty("dataField", field);
    for (const auto& [text, value] : items)
        box->addItem(text, value);
    box->setCurrentIndex(-1);
    form->addRow(label, box);
    m_coded.insert(field.toUpper(), box);
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, field] {
        if (m_loading)
            return;
        RunGuarded(this, [&] {
            editRow();
            DataSet().setValue(field, box->currentIndex() < 0 ? QVariant() : box->currentData());
            if (field == QLatin1String("ADDRESS_EQUAL_USTAN"))
                ApplyAddressMode();
            if (field == QLatin1String("BUD_HOZ"))
                FinancingChanged();
        });
    });
}

void TFormDic_PodrazdEd::addResetButton(const QString& field) {
    auto* form = findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    auto* b = new QPushButton(QCoreApplication::translate("Subdivisions", "Скинути"), this);
    b->setObjectName(QStringLiteral("bReset") + field);
    // Beside the field it empties.
    QWidget* target = Combo(field) ? static_cast<QWidget*>(Combo(field)) : Editor(field);
    if (target)
        PlaceBesideField(form, target, b);
    else
        form->addRow(QString(), b);
    connect(b, &QPushButton::clicked, this, [this, field] {
        RunGuarded(this, [&] {
            editRow();
            DataSet().setValue(field, QVariant());
            if (QComboBox* c = Combo(field)) {
                m_loading = true;
                c->setCurrentIndex(-1);
                m_loading = false;
            }
        });
    });
}

void TFormDic_PodrazdEd::buildExtras() {
    auto* form = findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    const QVariant yes = 1, no = 0;
    addCoded(QStringLiteral("SEPARATE"),
             QCoreApplication::translate("Subdivisions", "Відокремлений підрозділ"),
             {{QCoreApplication::translate("Subdivisions", "ні"), no},
              {QCoreApplication::translate("Subdivisions", "так"), yes}});
    addCoded(QStringLiteral("ST_POL"), QCoreApplication::translate("Subdivisions", "Стац/Пол/Дез"),
             {{QCoreApplication::translate("Subdivisions", "стаціонар"), QStringLiteral("0")},
              {QCoreApplication::translate("Subdivisions", "поліклініка"), QStringLiteral("1")},
              {QCoreApplication::translate("Subdivisions", "відділ проф.дезинфекції (для СЕС)"),
               QStringLiteral("3")},
              {QStringLiteral("-"), QStringLiteral("2")}});
    addCoded(QStringLiteral("BUD_HOZ"), QCoreApplication::translate("Subdivisions", "Бюджет/Госпрозр."),
             {{QCoreApplication::translate("Subdivisions", "бюджет"), QStringLiteral("0")},
              {QCoreApplication::translate("Subdivisions", "госпрозрахунок"), QStringLiteral("1")}});
    addCoded(QStringLiteral("INTERNREPORT"),
             QCoreApplication::translate("Subdivisions", "Врах. в звіті розподілу інтернів"),
             {{QCoreApplication::translate("Subdivisions", "так"), yes},
              {QCoreApplication::translate("Subdivisions", "ні"), no}});
    addCoded(QStringLiteral("PAYMENT"),
             QCoreApplication::translate("Subdivisions", "Врах. в тарифікаційному списку"),
             {{QCoreApplication::translate("Subdivisions", "так"), yes},
              {QCoreApplication::translate("Subdivisions", "ні"), no}});
    addCoded(QStringLiteral("ADDPAYMENT"),
             QCoreApplication::translate("Subdivisions", "Розраховувати додаткові надбавки"),
             {{QCoreApplication::translate("Subdivisions", "так"), yes},
              {QCoreApplication::translate("Subdivisions", "ні"), no}});
    addCoded(QStringLiteral("RESEARCH_INSTITUTE"),
             QCoreApplication::translate("Subdivisions",
                                         "Підрозділ з підготовки кадрів, НДІ або орган управління"),
             {{QCoreApplication::translate("Subdivisions", "так"), yes},
              {QCoreApplication::translate("Subdivisions", "ні"), no}});
    addResetButton(QStringLiteral("RESEARCH_INSTITUTE"));
    addResetButton(QStringLiteral("MED_LEVEL"));

    // The real address.
    addCoded(QStringLiteral("ADDRESS_EQUAL_USTAN"),
             QCoreApplication::translate("Subdivisions", "Адреса співпадає з адресою закладу"),
             {{QCoreApplication::translate("Subdivisions", "так"), yes},
              {QCoreApplication::translate("Subdivisions", "ні"), no}});
    auto display = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        // not a tab stop; a click hands the focus to the settlement button
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    m_region = display("eNazvaObl");
    m_district = display("eNazvaRayon");
    m_settlement = display("eNazvaNasPunkt");
    m_settlementButton = new QToolButton(this);
    m_settlementButton->setObjectName(QStringLiteral("bSettlement"));
    m_settlementButton->setText(QStringLiteral("..."));
    m_settlementButton->setToolTip(QCoreApplication::translate("Subdivisions", "Вибрати (Ctrl+F1)"));
    for (QLineEdit* shown : {m_region, m_district, m_settlement})
        PickerField(shown, m_settlementButton);
    auto* place = new QHBoxLayout;
    place->addWidget(m_region);
    place->addWidget(m_district);
    place->addWidget(m_settlement);
    place->addWidget(m_settlementButton);
    form->addRow(QCoreApplication::translate("Subdivisions", "Область / Район / Населений пункт"), place);
    connect(m_settlementButton, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickSettlement(); }); });
    {
        QList<std::pair<QString, QVariant>> streets;
        db::Database& database = DataSet().database();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select dic_tip_street_id, nazva_short from dic_tip_street order by nazva_short"));
        q.execute();
        while (q.next())
            streets.append({q.asString(QStringLiteral("NAZVA_SHORT")), q.asInt(QStringLiteral("DIC_TIP_STREET_ID"))});
        q.close();
        tr.commit();
        addCoded(QStringLiteral("REAL_DIC_TIP_STREET_ID"),
                 QCoreApplication::translate("Subdivisions", "Тип вулиці"), streets);
    }

    // Beside the name: its declension.
    auto* alter = new QPushButton(QCoreApplication::translate("Subdivisions", "в"), this);
    alter->setObjectName(QStringLiteral("bAlter"));
    alter->setToolTip(QCoreApplication::translate("Subdivisions", "Відмінки (Ctrl+F1)"));
    alter->setMaximumWidth(30);
    if (QWidget* name = Editor(QStringLiteral("NAZVA")))
        PlaceBesideField(form, name, alter);
    else
        form->addRow(QString(), alter);
    connect(alter, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            db::DataSet& ds = DataSet();
            TAlterForm::AlterWord(ustan::RowKey(ds), ds.asInt(QStringLiteral("DIC_PODRAZD_ID")),
                                  QStringLiteral("dic_podrazd"), QStringLiteral("nazva"));
        });
    });
    // The form-20 mark follows the type.
    if (QWidget* tip = Editor(QStringLiteral("DIC_TIP_PODRAZD_ID")))
        if (auto* lookup = qobject_cast<TLookupEdit*>(tip))
            connect(lookup, &TLookupEdit::valueChanged, this, [this] {
                if (!m_loading)
                    RunGuarded(this, [this] { FinancingChanged(); });
            });

    // The fields in two columns: in one they are taller than a laptop screen.
    SplitFormIntoColumns(form);

    // Two pages: the subdivision and its attestation certificates.
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    outer->removeItem(form);
    form->setParent(nullptr);
    page->setLayout(form);
    m_tabs->addTab(page, QCoreApplication::translate("Subdivisions", "Підрозділ"));
    m_attestation = new QWidget;
    m_attestation->setObjectName(QStringLiteral("TabSheet2"));
    new QVBoxLayout(m_attestation);
    m_tabs->addTab(m_attestation, QCoreApplication::translate("Subdivisions", "Атестація"));
    outer->insertWidget(0, m_tabs, 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { tabChanging(index); });
}

void TFormDic_PodrazdEd::loadCoded() {
    m_loading = true;
    db::DataSet& ds = DataSet();
    for (auto it = m_coded.begin(); it != m_coded.end(); ++it) {
        QComboBox* box = it.value();
        const QVariant v = ds.hasField(it.key()) ? ds.value(it.key()) : QVariant();
        int index = -1;
        if (v.isValid())
            for (int i = 0; i < box->count(); ++i)
                if (box->itemData(i).toString() == v.toString().trimmed())
                    index = i;
        box->setCurrentIndex(index);
    }
    m_loading = false;
}

void TFormDic_PodrazdEd::PrepareEditor() {
    m_institution = ustan::RowKey(DataSet());
    if (QLineEdit* code = CodeEdit())
        code->setText(PriorityToDisplay(DataSet().asString(QStringLiteral("PRIORITET"))));
    loadCoded();
    showSettlement();
    ApplyAddressMode();
    if (QLineEdit* code = CodeEdit())
        code->setFocus(Qt::OtherFocusReason);
}

void TFormDic_PodrazdEd::showSettlement() {
    m_region->clear();
    m_district->clear();
    m_settlement->clear();
    db::DataSet& ds = DataSet();
    if (ds.isNull(QStringLiteral("REAL_DIC_OBLAST_NAS_ID")) || ds.isNull(QStringLiteral("REAL_DIC_RAYON_USTAN_ID")) ||
        ds.isNull(QStringLiteral("REAL_DIC_NAS_PUNKT_ID")))
        return;
    db::Database& database = ds.database();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select p.nazva, o.nazva nazva_obl_nas, r.nazva nazva_rayon from dic_nas_punkt p "
                             "left join dic_oblast o on (p.dic_oblast_id = o.dic_oblast_id) "
                             "left join dic_rayon_ustan r on (p.dic_oblast_id = r.dic_oblast_id and "
                             "p.dic_rayon_ustan_id = r.dic_rayon_ustan_id) "
                             "where p.dic_oblast_id = :r and p.dic_rayon_ustan_id = :d and p.dic_nas_punkt_id = :p"));
    q.setParam(QStringLiteral("r"), ds.value(QStringLiteral("REAL_DIC_OBLAST_NAS_ID")));
    q.setParam(QStringLiteral("d"), ds.value(QStringLiteral("REAL_DIC_RAYON_USTAN_ID")));
    q.setParam(QStringLiteral("p"), ds.value(QStringLiteral("REAL_DIC_NAS_PUNKT_ID")));
    q.execute();
    if (q.next()) {
        m_settlement->setText(q.asString(QStringLiteral("NAZVA")));
        m_region->setText(q.asString(QStringLiteral("NAZVA_OBL_NAS")));
        m_district->setText(q.asString(QStringLiteral("NAZVA_RAYON")));
    }
    q.close();
    tr.commit();
}

void TFormDic_PodrazdEd::ApplyAddressMode() {
    QComboBox* same = Combo(QStringLiteral("ADDRESS_EQUAL_USTAN"));
    const bool editable = same && same->currentIndex() == 1; // "ні"
    for (const char* f : {"REAL_ZIP_CODE", "REAL_STREET_NAME", "REAL_BUILDING", "REAL_APARTMENT"})
        if (auto* e = qobject_cast<QLineEdit*>(Editor(QLatin1String(f)))) {
            e->setReadOnly(!editable);
            QPalette p = e->palette();
            p.setColor(QPalette::Base, editable ? palette().color(QPalette::Base) : kReadOnlyColour);
            e->setPalette(p);
        }
    if (QComboBox* street = Combo(QStringLiteral("REAL_DIC_TIP_STREET_ID")))
        street->setEnabled(editable);
    m_settlementButton->setEnabled(editable);
    if (editable)
        return;
    // The institution's real address is copied into the row.
    db::DataSet& ds = DataSet();
    db::Database& database = ds.database();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral(
        "select p.nazva, o.nazva nazva_obl_nas, r.nazva nazva_rayon, u.REAL_DIC_OBLAST_NAS_ID, "
        "u.REAL_DIC_RAYON_USTAN_ID, u.REAL_DIC_NAS_PUNKT_ID, u.REAL_DIC_TIP_STREET_ID, u.REAL_STREET_NAME, "
        "u.REAL_BUILDING, u.REAL_APARTMENT, u.REAL_ZIP_CODE from reg_ustan u "
        "left join dic_nas_punkt p on (u.REAL_DIC_OBLAST_NAS_ID = p.DIC_OBLAST_ID and u.REAL_DIC_RAYON_USTAN_ID = "
        "p.DIC_RAYON_USTAN_ID and u.REAL_DIC_NAS_PUNKT_ID = p.DIC_NAS_PUNKT_ID) "
        "left join dic_oblast o on (p.dic_oblast_id = o.dic_oblast_id) "
        "left join dic_rayon_ustan r on (p.dic_oblast_id = r.dic_oblast_id and p.dic_rayon_ustan_id = "
        "r.dic_rayon_ustan_id) where u.dic_oblast_id = :r and u.gruppa = :g and u.territoriy = :t and u.nom_ustan = :u"));
    BindInstitutionKey(q, ustan::RowKey(ds));
    q.execute();
    if (q.next()) {
        m_settlement->setText(q.asString(QStringLiteral("NAZVA")));
        m_region->setText(q.asString(QStringLiteral("NAZVA_OBL_NAS")));
        m_district->setText(q.asString(QStringLiteral("NAZVA_RAYON")));
        editRow();
        for (const char* f : {"REAL_DIC_OBLAST_NAS_ID", "REAL_DIC_RAYON_USTAN_ID", "REAL_DIC_NAS_PUNKT_ID",
                              "REAL_DIC_TIP_STREET_ID", "REAL_STREET_NAME", "REAL_BUILDING", "REAL_APARTMENT",
                              "REAL_ZIP_CODE"})
            ds.setValue(QLatin1String(f), q.value(QLatin1String(f)));
        loadCoded();
    }
    q.close();
    tr.commit();
}

void TFormDic_PodrazdEd::FinancingChanged() {
    db::DataSet& ds = DataSet();
    const QString financing = ds.asString(QStringLiteral("BUD_HOZ"));
    if (financing == QLatin1String("1")) {
        editRow();
        ds.setValue(QStringLiteral("F20"), QStringLiteral("ні"));
        return;
    }
    if (financing != QLatin1String("0") || ds.isNull(QStringLiteral("DIC_TIP_PODRAZD_ID")))
        return;
    db::Database& database = ds.database();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select f20 from dic_tip_podrazd where dic_tip_podrazd_id = :id"));
    q.setParam(QStringLiteral("id"), ds.value(QStringLiteral("DIC_TIP_PODRAZD_ID")));
    q.execute();
    if (q.next()) {
        editRow();
        ds.setValue(QStringLiteral("F20"), q.value(QStringLiteral("F20")));
    }
    q.close();
    tr.commit();
}


void TFormDic_PodrazdEd::pickSettlement() {
    TRegisterState& s = TRegisterState::instance();
    db::DataSet& ds = DataSet();
    // The picker's region shares its place with the current institution's region: that is
    // given back afterwards.
    const TInstitutionKey kept = s.CurrentInstitution;
    s.SelectedRegionId = picker::NothingChosen;
    s.SelectedDistrictId = picker::NothingChosen;
    s.SelectedRecordId = picker::NothingChosen;
    if (!ds.isNull(QStringLiteral("REAL_DIC_OBLAST_NAS_ID")))
        s.SelectedRegionId = ds.asInt(QStringLiteral("REAL_DIC_OBLAST_NAS_ID"));
    if (!ds.isNull(QStringLiteral("REAL_DIC_RAYON_USTAN_ID")))
        s.SelectedDistrictId = ds.asInt(QStringLiteral("REAL_DIC_RAYON_USTAN_ID"));
    if (!ds.isNull(QStringLiteral("REAL_DIC_NAS_PUNKT_ID")))
        s.LocateRecordId = ds.asInt(QStringLiteral("REAL_DIC_NAS_PUNKT_ID"));
    if (s.SelectedRegionId == picker::NothingChosen) {
        s.SelectedPlaceRegionName = ds.hasField(QStringLiteral("NAZVA_OBL")) ? ds.asString(QStringLiteral("NAZVA_OBL")) : QString();
    } else {
        s.SelectedPlaceRegionName = db::RunInTransaction(
            ds.database(),
            [&](db::Transaction& tr) {
                return db::SelectValue(tr, QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :r"),
                                       {{QStringLiteral("r"), s.SelectedRegionId}})
                    .toString();
            },
            db::TransactionParams::readOnly());
    }
    s.SelectedRecordName = m_settlement->text();
    try {
        // the settlement dictionary as a picker over the shared picker values
        TFormDic_Nas_Punkt list(this);
        list.SetPickerMode(true);
        list.exec();
    } catch (...) {
        s.CurrentInstitution = kept;
        throw;
    }
    const int region = s.SelectedRegionId, district = s.SelectedDistrictId, chosen = s.SelectedRecordId;
    s.CurrentInstitution = kept;
    if (chosen == picker::NothingChosen)
        return;
    editRow();
    ds.setValue(QStringLiteral("REAL_DIC_OBLAST_NAS_ID"), region);
    ds.setValue(QStringLiteral("REAL_DIC_RAYON_USTAN_ID"), district);
    ds.setValue(QStringLiteral("REAL_DIC_NAS_PUNKT_ID"), chosen);
    m_settlement->setText(s.SelectedRecordName);
    m_region->setText(s.SelectedPlaceRegionName);
    m_district->setText(s.SelectedParentName);
    focusNextChild();
}

void TFormDic_PodrazdEd::tabChanging(int index) {
    if (index == m_lastTab)
        return;
    if (index == 1) {
        // The subdivision is stored before its certificates are shown.
        bool stored = false;
        RunGuarded(this, [&] {
            Binding().store();
            db::DataSet& ds = DataSet();
            if (ds.state() == db::DataSetState::Browse) {
                stored = true;
                return;
            }
            if (!CheckRequiredFields() || !CheckRecord())
                return;
            db::Transaction& tr = ds.updateTransaction();
            tr.startIfNeeded();
            try {
                PostRow();
                tr.commit();
            } catch (...) {
                if (tr.isActive())
                    tr.rollbackRetaining();
                throw;
            }
            ds.edit();
            stored = true;
        });
        if (!stored) {
            const QSignalBlocker b(m_tabs);
            m_tabs->setCurrentIndex(m_lastTab);
            return;
        }
        // The subdivision's attestation certificates.
        delete m_certList;
        m_certList = nullptr;
        RunGuarded(this, [this] {
            db::DataSet& row = DataSet();
            auto* list = new podrazd::TFormReg_Podrazd_Sert(row.database(), row.transaction(),
                                                            podrazd::RowSubdivisionKey(row), m_attestation);
            list->setWindowFlags(Qt::Widget);
            m_attestation->layout()->addWidget(list);
            list->show();
            m_certList = list;
        });
    }
    m_lastTab = index;
}

bool TFormDic_PodrazdEd::CheckRecord() {
    db::DataSet& ds = DataSet();
    m_institution = ustan::RowKey(ds);
    QLineEdit* box = CodeEdit();
    const QString typed = box ? box->text() : QString();
    // The code: typed in display form, stored in storage form.
    if (!IsValidPriorityInput(typed)) {
        box->setFocus();
        ShowError(kCodeInputError);
        return false;
    }
    const QString code = PriorityInputToStorage(typed);
    const QString shown = typed.endsWith(QLatin1Char('.')) ? typed.left(typed.size() - 1) : typed;
    ds.setValue(QStringLiteral("PRIORITET"), code.isEmpty() ? QVariant() : QVariant(code));
    // The row now holds the code in storage form and the binding shows it so; whatever the checks
    // below decide, the box keeps the code as the user typed it (a refused check must not leave
    // "001" there).
    struct KeepTyped {
        QLineEdit* box;
        QString text;
        ~KeepTyped() {
            if (box && box->text() != text) {
                const QSignalBlocker quiet(box);
                box->setText(text);
            }
        }
    } keepTyped{box, shown};

    if (m_tabs->currentIndex() == 0) {
        if (ds.asString(QStringLiteral("F20")) == QStringLiteral("так") &&
            ds.asString(QStringLiteral("BUD_HOZ")) == QLatin1String("1") &&
            !AskYesNo(QCoreApplication::translate(
                "Subdivisions",
                "Згідно інструкції \r\nданні про посади працівників госпрозрахункових відділень\r\nне "
                "включаються в таблицю 1100 форми 20.\r\nДля збереження заданих значень виберіть - "
                "\"так\",\r\n"
                "для повернення до редагування виберіть - \"ні\".\r\nЗберегти?")))
            return false;
        if (ds.asString(QStringLiteral("FIZ_KAB")) == QStringLiteral("так") &&
            ds.asString(QStringLiteral("PRIYOM")) == QStringLiteral("так") &&
            !AskYesNo(QCoreApplication::translate(
                "Subdivisions",
                "Ви впевнені, що цей підрозділ може одночасно бути\r\nфізіотерапевтичним кабінетом і "
                "приймальним відділенням?")))
            return false;
    }

    // A new subdivision is numbered after the greatest identifier of its institution (within the
    // workstation's block in remote-subdivision mode).
    if (ds.state() == db::DataSetState::Insert && (ds.isNull(QStringLiteral("DIC_PODRAZD_ID")) ||
                                                   ds.asInt(QStringLiteral("DIC_PODRAZD_ID")) <= 0)) {
        const TInstitutionKey institution = m_institution;
        db::Database& database = ds.database();
        auto next = [&database, institution] {
            db::Transaction tr(database, db::TransactionParams::readOnly());
            const int id = podrazd::NextSubdivisionId(database, tr, institution);
            tr.commit();
            return QVariant(id);
        };
        const QVariant id = next();
        ds.setValue(QStringLiteral("DIC_PODRAZD_ID"), id);
        // Another workstation may store a subdivision under the same number before this one is posted.
        SetAutoNumber(QStringLiteral("DIC_PODRAZD_ID"), id, next);
    }

    // The same code at another subdivision of the institution is allowed after confirmation.
    if (!code.isEmpty() &&
        podrazd::IsCodeUsed(ds.database(), m_institution, code, ds.asInt(QStringLiteral("DIC_PODRAZD_ID")))) {
        box->setFocus();
        if (!AskYesNo(kDuplicateCode))
            return false;
    }

    const bool latitude = !ds.asString(QStringLiteral("LATITUDE")).trimmed().isEmpty();
    const bool longitude = !ds.asString(QStringLiteral("LONGITUDE")).trimmed().isEmpty();
    if (!latitude && longitude) {
        if (QWidget* w = Editor(QStringLiteral("LATITUDE")))
            w->setFocus();
        ShowWarning(QCoreApplication::translate("Subdivisions",
                                                "Якщо заповнена довгота, то повинна бути заповнена широта!"));
        return false;
    }
    if (latitude && !longitude) {
        if (QWidget* w = Editor(QStringLiteral("LONGITUDE")))
            w->setFocus();
        ShowWarning(QCoreApplication::translate("Subdivisions",
                                                "Якщо заповнена широта, то повинна бути заповнена довгота!"));
        return false;
    }
    return true;
}

// --- renumbering

TFormReSorting::TFormReSorting(db::Database& database, const TInstitutionKey& institution, int subdivisionId,
                               const QString& prioritet, QWidget* parent)
    : QDialog(parent), m_db(database), m_institution(institution), m_id(subdivisionId), m_code(prioritet) {
    setObjectName(QStringLiteral("FormReSorting"));
    setWindowTitle(QCoreApplication::translate("Subdivisions", "Редагувати № підрозділу"));
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(QCoreApplication::translate(
                       "Subdivisions",
                       "По даній команді буде виконана  зміна номера поточного підрозділу \r\n(крім команди "
                       "\"Перерахувати\") і відповідне перерахування номерів \r\nвсіх наступних підрозділів. "
                       "Номери розраховуються по-порядку. \r\nПерераховуються тільки номери поточного рівня "
                       "вкладеності підрозділів."),
                   this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    auto add = [&](const QString& caption, const QString& name, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* recount = add(QCoreApplication::translate("Subdivisions", "Перерахувати"),
                               QStringLiteral("bRecount"), QStringLiteral("F2"));
    QPushButton* up = add(QCoreApplication::translate("Subdivisions", "Збільшити на 1"),
                          QStringLiteral("bIncrease"), QStringLiteral("F2"));
    QPushButton* down = add(QCoreApplication::translate("Subdivisions", "Зменшити на1"),
                            QStringLiteral("bDecrease"), QStringLiteral("F2"));
    QPushButton* cancel = add(QCoreApplication::translate("Subdivisions", "Скасувати"),
                              QStringLiteral("bCancel"), QStringLiteral("Esc"));
    layout->addLayout(buttons);
    connect(recount, &QPushButton::clicked, this, [this] { Renumber(1); });
    connect(up, &QPushButton::clicked, this, [this] { Renumber(0); });
    connect(down, &QPushButton::clicked, this, [this] { Renumber(2); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* f2 = new QAction(this);
    f2->setShortcut(Qt::Key_F2);
    connect(f2, &QAction::triggered, this, [this] { Renumber(1); });
    addAction(f2);
}

bool TFormReSorting::Renumber(int shift) {
    const auto s = static_cast<TRenumberShift>(shift);
    db::Database& database = m_db;
    const QString target = RenumberTargetCode(m_code, s);
    if (podrazd::IsCodeUsed(database, m_institution, target) &&
        MessageDialog(kDuplicateCode, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                      TMsgDlgBtn::mbYes) != mrYes)
        return false;
    db::Transaction tr(database);
    tr.start();
    const TRenumberResult r = RenumberSubdivisions(database, tr, m_institution, m_id, s);
    if (!r.changed) {
        tr.rollback();
        return false;
    }
    tr.commit(); // an error rolls back with the transaction object and reaches the handler
    accept();
    return true;
}

} // namespace vc
