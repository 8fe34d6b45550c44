#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "shell/framework/PlainDictionaries.h"

#include "core/db/DataSet.h"
#include "core/state/RegisterState.h"
#include "shell/framework/TableEditForm.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace vc {

namespace {

const char* const kCode = QT_TRANSLATE_NOOP("TableDef", "Код");
const char* const kName = QT_TRANSLATE_NOOP("TableDef", "Назва");

QString u(const char* text) { return QString::fromUtf8(text); }

// The typed name as a parameter, both where the name and the old name are compared.
const QString kNameParam = QStringLiteral("cast(:FILTER_NAME as varchar(8191) character set WIN1251)");

TTableDef dictionary(const char* name, const char* caption, const char* table, const char* codeField,
                     const char* base, const char* range, const char* nameFormat) {
    TTableDef d = DictionaryHead(QString::fromLatin1(name), u(caption), u(caption), QString::fromLatin1(table).toUpper(),
                                 QString::fromLatin1(codeField).toUpper());
    d.baseSql = QString::fromLatin1(base);
    d.rangeFormat = QString::fromLatin1(range);
    d.nameFormat = QString::fromLatin1(nameFormat);
    d.addRight = TAddRight::General;
    d.columns = {{d.codeField, u(kCode), 70}, {QStringLiteral("NAZVA"), u(kName), 400}};
    d.fields = {TFieldDef::text(QStringLiteral("NAZVA"), u(kName), 0, true), TFieldDef::code(d.codeField, u(kCode), 9)};
    return d;
}

QString regionName() { return RegisterState::instance().SelectedRegionName; }

} // namespace

int& SelectedDistrictKind() {
    static int kind = 0;
    return kind;
}

QString RegionCaption(const QString& title, const QString& regionName) {
    if (regionName.startsWith(QStringLiteral("м.")))
        return title + QStringLiteral(".     ") + regionName;
    return title + QStringLiteral(".     ") + QCoreApplication::translate("TableDef", "Область") +
           QStringLiteral(": ") + regionName;
}

const TTableDef& FormDic_Akred() {
    static const TTableDef def = dictionary(
        "TFormDic_Akred", QT_TRANSLATE_NOOP("TableDef", "Акредитаційна комісія"), "dic_akred", "dic_akred_id",
        "select * from dic_akred where 0=0 ", "and (dic_akred_id>=%D and dic_akred_id<=%D) ",
        "and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
    return def;
}

const TTableDef& FormDic_Nach() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Nach", QT_TRANSLATE_NOOP("TableDef", "Посада керівника"), "dic_nach",
                                 "dic_nach_id", "select * from dic_nach ",
                                 "where (dic_nach_id>=%D and dic_nach_id<=%D) ",
                                 "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
        std::swap(d.fields[0], d.fields[1]); // "Код" first
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Subordinate() {
    static const TTableDef def = dictionary(
        "TFormDic_Subordinate", QT_TRANSLATE_NOOP("TableDef", "Сфера управління"), "dic_Subordinate",
        "dic_Subordinate_id", "select * from dic_Subordinate ",
        "where (dic_Subordinate_id>=%D and dic_Subordinate_id<=%D) ",
        "and (upper(nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
    return def;
}

const TTableDef& FormDic_LegalForm() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_LegalForm", QT_TRANSLATE_NOOP("TableDef", "Організаційно-правова форма"),
                                 "dic_legal_form", "dic_legal_form_id", "select * from dic_legal_form ",
                                 "where (dic_legal_form_id>=%D and dic_legal_form_id<=%D) ",
                                 "and (upper(nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
        d.menuCommand.clear(); // opened only from the institution editor
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Tip_Podrazd() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Tip_Podrazd", QT_TRANSLATE_NOOP("TableDef", "Тип підрозділу"),
                                 "dic_tip_podrazd", "dic_tip_podrazd_id", "select * from dic_tip_podrazd where 0=0 ",
                                 "  and (dic_tip_podrazd_id>=%D and dic_tip_podrazd_id<=%D) ",
                                 "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.columns.append({QStringLiteral("F20"), u(QT_TRANSLATE_NOOP("TableDef", "Врах. в ф. 20")), 90});
        d.sortGroup = {QStringLiteral("NAZVA"), QStringLiteral("F20")};
        TFieldDef f20 = TFieldDef::of(TFieldKind::List, QStringLiteral("F20"),
                                      u(QT_TRANSLATE_NOOP("TableDef", "Враховувати в формі 20 т.1100")));
        f20.items = {QStringLiteral("так"), QStringLiteral("ні")};
        d.fields.append(f20);
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Tip_Podrazd20() {
    static const TTableDef def = dictionary(
        "TFormDic_Tip_Podrazd20", QT_TRANSLATE_NOOP("TableDef", "Тип підрозділу за формою 20 таблиця 1001"),
        "Dic_Tip_Podrazd20", "Dic_Tip_Podrazd20_id", "select * from Dic_Tip_Podrazd20 where 0=0 ",
        "  and (Dic_Tip_Podrazd20_id>=%D and Dic_Tip_Podrazd20_id<=%D) ",
        "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
    return def;
}

const TTableDef& FormDic_Tip_Zakladu() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Tip_Zakladu", QT_TRANSLATE_NOOP("TableDef", "Тип закладу (повний)"),
                                 "dic_tip_zakladu", "dic_tip_zakladu_id",
                                 "select z.*,  0 as isselect from dic_tip_zakladu z ",
                                 "where (z.dic_tip_zakladu_id>=%D and z.dic_tip_zakladu_id<=%D) ",
                                 "  and (upper(z.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.editorName = QStringLiteral("TFormDic_Tip_ZakladuEd");
        d.editorCaption = u(QT_TRANSLATE_NOOP("TableDef", "Тип закладу"));
        d.orderBy = QStringLiteral("z.nazva");
        d.multiSelect = true;
        d.columns.append({{QStringLiteral("F20"), u(QT_TRANSLATE_NOOP("TableDef", "Форма 20")), 70},
                          {QStringLiteral("F47"), u(QT_TRANSLATE_NOOP("TableDef", "Форма 47")), 70},
                          {QStringLiteral("DOD1"), u(QT_TRANSLATE_NOOP("TableDef", "Дод. 1")), 70},
                          {QStringLiteral("DOD2"), u(QT_TRANSLATE_NOOP("TableDef", "Дод. 2")), 70},
                          {QStringLiteral("DOD3"), u(QT_TRANSLATE_NOOP("TableDef", "Дод. 3")), 70}});
        // Form 20 is stored as "1" (counted) or "0" and shown as "так" / "ні".
        d.columns[2].texts = {{QStringLiteral("1"), u(QT_TRANSLATE_NOOP("TableDef", "так"))},
                              {QStringLiteral("0"), u(QT_TRANSLATE_NOOP("TableDef", "ні"))}};
        d.sortGroup = {QStringLiteral("NAZVA"), QStringLiteral("F20"), QStringLiteral("F47"),
                       QStringLiteral("DOD1"),  QStringLiteral("DOD2"), QStringLiteral("DOD3")};
        d.fields[1].readOnly = true; // the code given by New or Copy stays
        TFieldDef f20 = TFieldDef::of(TFieldKind::List, QStringLiteral("F20"), u(QT_TRANSLATE_NOOP("TableDef", "Форма 20")));
        f20.items = {QStringLiteral("так"), QStringLiteral("ні")};
        f20.values = {QStringLiteral("1"), QStringLiteral("0")};
        d.fields.append(f20);
        d.fields.append(TFieldDef::text(QStringLiteral("F47"), u(QT_TRANSLATE_NOOP("TableDef", "Форма 47"))));
        d.fields.append(TFieldDef::text(QStringLiteral("DOD1"), u(QT_TRANSLATE_NOOP("TableDef", "Додатково 1"))));
        d.fields.append(TFieldDef::text(QStringLiteral("DOD2"), u(QT_TRANSLATE_NOOP("TableDef", "Додатково 2"))));
        d.fields.append(TFieldDef::text(QStringLiteral("DOD3"), u(QT_TRANSLATE_NOOP("TableDef", "Додатково 3"))));
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Tip_Ustan() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Tip_Ustan", QT_TRANSLATE_NOOP("TableDef", "Типи закладу (скорочений)"),
                                 "dic_tip_ustan", "dic_tip_ustan_id",
                                 "select dic_tip_ustan.*, 0 as isselect from dic_tip_ustan ",
                                 "where (dic_tip_ustan_id>=%D and dic_tip_ustan_id<=%D) ",
                                 "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.multiSelect = true;
        d.editorCaption = u(QT_TRANSLATE_NOOP("TableDef", "Типи медичних установ"));
        d.columns[1].caption = u(QT_TRANSLATE_NOOP("TableDef", "Назва типу медичної установи"));
        d.fields[0].label = u(QT_TRANSLATE_NOOP("TableDef", "Назва типу медичної установи"));
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Oblast() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Oblast",
                                 QT_TRANSLATE_NOOP("TableDef", "Області і міста республіканського підпорядкування"),
                                 "dic_oblast", "dic_oblast_id", "select * from dic_oblast ",
                                 "where (dic_oblast_id>=%D and dic_oblast_id<=%D) ",
                                 "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("sort_id");
        d.columns[1].caption = u(QT_TRANSLATE_NOOP("TableDef", "Назва області"));
        d.fields[0].label = u(QT_TRANSLATE_NOOP("TableDef", "Назва області"));
        d.fields[1].readOnly = true;
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Tip_Nas_Punkt() {
    static const TTableDef def = [] {
        TTableDef d = dictionary(
            "TFormDic_Tip_Nas_Punkt", QT_TRANSLATE_NOOP("TableDef", "Тип населеного пункту"), "dic_tip_nas_punkt",
            "dic_tip_nas_punkt_id", "select * from dic_tip_nas_punkt ",
            "where (dic_tip_nas_punkt_id>=%D and dic_tip_nas_punkt_id<=%D) ",
            "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        // "селище" must not open on "селище міського типу".
        d.startOnExactName = true;
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Territoriy() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Territoriy", QT_TRANSLATE_NOOP("TableDef", "Територія"), "dic_territoriy",
                                 "dic_territoriy_id", "", "  and (dic_territoriy_id>=%D and dic_territoriy_id<=%D) ",
                                 "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.keyFields = {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_GRUPPA_ID"), QStringLiteral("DIC_TERRITORIY_ID")};
        d.fields[0].label = u(QT_TRANSLATE_NOOP("TableDef", "Назва території"));
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Gruppa() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Gruppa", QT_TRANSLATE_NOOP("TableDef", "Група"), "dic_gruppa",
                                 "dic_gruppa_id", "", " and (dic_gruppa_id>=%D and dic_gruppa_id<=%D) ",
                                 "and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.keyFields = {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_GRUPPA_ID")};
        d.fields[0].label = u(QT_TRANSLATE_NOOP("TableDef", "Назва групи"));
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Rayon_Ustan() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Rayon_Ustan", QT_TRANSLATE_NOOP("TableDef", "Райони"), "dic_rayon_ustan",
                                 "dic_rayon_ustan_id", "", "  and (dic_rayon_ustan_id>=%D and dic_rayon_ustan_id<=%D) ",
                                 "");
        d.nameFormat = QStringLiteral("  and ((upper(nazva) like upper(%1)) or (upper(nazva_old) like upper(%1)))")
                           .arg(kNameParam);
        d.keyFields = {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID")};
        d.columns = {{d.codeField, u(kCode), 70},
                     {QStringLiteral("NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Назва району")), 300},
                     {QStringLiteral("PRIZNAK"), u(QT_TRANSLATE_NOOP("TableDef", "Ознака")), 60},
                     {QStringLiteral("NAZVA_OLD"), u(QT_TRANSLATE_NOOP("TableDef", "Стара назва")), 200}};
        d.fields[0].label = u(QT_TRANSLATE_NOOP("TableDef", "Назва району"));
        // "Ознака" (PRIZNAK: 0 administrative district, 1 city of regional subordination) is the
        // district editor's own drop-down.
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Nas_Punkt_S() {
    static const TTableDef def = [] {
        TTableDef d = dictionary("TFormDic_Nas_Punkt_S", QT_TRANSLATE_NOOP("TableDef", "Населений пункт"),
                                 "dic_nas_punkt", "dic_nas_punkt_id", "",
                                 "  and (nas_punkt.dic_nas_punkt_id >= %D and nas_punkt.dic_nas_punkt_id <= %D) ", "");
        d.nameFormat = QStringLiteral("  and ((upper(nas_punkt.nazva) like upper(%1)) or "
                                      "(upper(nas_punkt.nazva_old) like upper(%1)))")
                           .arg(kNameParam);
        d.orderBy = QStringLiteral("nas_punkt.nazva ");
        d.startOnExactName = true;
        d.editorName = QStringLiteral("TFormDic_Nas_PunktEd");
        d.keyFields = {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"),
                       QStringLiteral("DIC_NAS_PUNKT_ID")};
        d.columns = {{d.codeField, u(QT_TRANSLATE_NOOP("TableDef", "Код н.п.")), 70},
                     {QStringLiteral("NAZVA"), u(kName), 250},
                     {QStringLiteral("PRIZNAK"), u(QT_TRANSLATE_NOOP("TableDef", "Ознака")), 60},
                     {QStringLiteral("TIP_NASPUNKT"), u(QT_TRANSLATE_NOOP("TableDef", "Тип")), 120},
                     {QStringLiteral("DIC_RAYON_USTAN_ID"), u(QT_TRANSLATE_NOOP("TableDef", "Код р-на")), 70},
                     {QStringLiteral("NAZVA_OLD"), u(QT_TRANSLATE_NOOP("TableDef", "Стара назва")), 200}};
        d.fields[0].label = u(QT_TRANSLATE_NOOP("TableDef", "Населений пункт"));
        TFieldDef kind = TFieldDef::of(TFieldKind::List, QStringLiteral("PRIZNAK"), u(QT_TRANSLATE_NOOP("TableDef", "Ознака")), true);
        kind.items = {QStringLiteral("місто"), QStringLiteral("село")};
        d.fields.append(kind);
        d.fields.append(TFieldDef::lookupOf(QStringLiteral("DIC_TIP_NAS_PUNKT_ID"),
                                            u(QT_TRANSLATE_NOOP("TableDef", "Тип нас. пункту")), &FormDic_Tip_Nas_Punkt()));
        d.fields.append(TFieldDef::text(QStringLiteral("NAZVA_OLD"), u(QT_TRANSLATE_NOOP("TableDef", "Стара назва"))));
        return d;
    }();
    return def;
}

std::unique_ptr<TTableDef> ParentDictionaryDef(const TTableDef& def) {
    auto d = std::make_unique<TTableDef>(def);
    const RegisterState& s = RegisterState::instance();
    const QString region = QString::number(s.SelectedRegionId);
    if (def.name == QLatin1String("TFormDic_Territoriy")) {
        d->baseSql = QStringLiteral("select * from dic_territoriy where dic_oblast_id=") + region +
                     QStringLiteral(" and dic_gruppa_id=") + QString::number(s.SelectedGroupId);
        d->caption = RegionCaption(QCoreApplication::translate("TableDef", "Територія"), regionName()) +
                     QStringLiteral(". ") + QCoreApplication::translate("TableDef", "Група") + QStringLiteral(": ") +
                     s.SelectedParentName;
    } else if (def.name == QLatin1String("TFormDic_Gruppa")) {
        d->baseSql = QStringLiteral("select * from dic_gruppa where 0=0");
        if (s.SelectedRegionId != picker::NoRestriction)
            d->baseSql += QStringLiteral(" and dic_oblast_id = ") + region;
        d->caption = RegionCaption(QCoreApplication::translate("TableDef", "Група"), regionName());
    } else if (def.name == QLatin1String("TFormDic_Rayon_Ustan")) {
        d->baseSql = QStringLiteral("select * from dic_rayon_ustan where dic_oblast_id=") + region + QLatin1Char(' ');
        d->caption = RegionCaption(QCoreApplication::translate("TableDef", "Райони і міста обласного підпорядкування"),
                                   regionName());
    } else if (def.name == QLatin1String("TFormDic_Nas_Punkt_S")) {
        d->baseSql = QStringLiteral("select nas_punkt.*, tip.nazva tip_naspunkt from dic_nas_punkt nas_punkt left join "
                                    "dic_tip_nas_punkt tip on nas_punkt.dic_tip_nas_punkt_id = tip.dic_tip_nas_punkt_id "
                                    "where nas_punkt.dic_oblast_id = ") +
                     region + QStringLiteral("  and nas_punkt.dic_rayon_ustan_id = ") +
                     QString::number(s.SelectedDistrictId);
        QString caption = RegionCaption(QCoreApplication::translate("TableDef", "Населений пункт"), regionName());
        // The district's name: the district picker of the chain leaves it in SelectedRecordName.
        if (SelectedDistrictKind() != 0)
            caption += QStringLiteral(".      ") + s.SelectedRecordName;
        else
            caption += QStringLiteral(".      ") + QCoreApplication::translate("TableDef", "Район") +
                       QStringLiteral(": ") + s.SelectedRecordName;
        d->caption = caption;
    }
    return d;
}

std::unique_ptr<TTableDef> InstitutionTypeDef(const TTableDef& def) {
    auto d = std::make_unique<TTableDef>(def);
    const RegisterState& s = RegisterState::instance();
    const bool full = def.name == QLatin1String("TFormDic_Tip_Zakladu");
    const int result = full ? s.SelectedFullTypeId : s.SelectedShortTypeId;
    if (result != picker::NoRestriction)
        return d;
    // The types used by the institutions of the current institution's parts (a part of -11 does
    // not restrict). The values are the program's own whole numbers.
    const QString column = full ? QStringLiteral("dic_tip_zakladu_id") : QStringLiteral("dic_tip_ustan_id");
    QString restriction = QStringLiteral("  and ") + (full ? QStringLiteral("z.") : QString()) + column +
                          QStringLiteral(" in (select ") + column + QStringLiteral(" from reg_ustan where 0 = 0 ");
    const std::pair<const char*, int> parts[] = {{"dic_oblast_id", s.SelectedRegionId},
                                                 {"gruppa", s.SelectedGroupId},
                                                 {"territoriy", s.SelectedTerritoryId},
                                                 {"nom_ustan", s.SelectedInstitutionNo}};
    for (const auto& [name, value] : parts)
        if (value != picker::NoRestriction)
            restriction += QStringLiteral("  and ") + QLatin1String(name) + QStringLiteral(" = ") + QString::number(value);
    restriction += QStringLiteral(") ");
    d->rangeFormat += restriction;
    return d;
}

TInstitutionTypeList::TInstitutionTypeList(const TTableDef& def, QWidget* parent)
    : TInstitutionTypeList(InstitutionTypeDef(def), parent) {}

TInstitutionTypeList::TInstitutionTypeList(std::unique_ptr<TTableDef> def, QWidget* parent)
    : TTableListForm(*def, parent), m_ownDef(std::move(def)) {}

TInstitutionTypeList::~TInstitutionTypeList() = default;

namespace {
QVariantList parentKeyOf(const TTableDef& def) {
    const RegisterState& s = RegisterState::instance();
    if (def.name == QLatin1String("TFormDic_Territoriy"))
        return {s.SelectedRegionId, s.SelectedGroupId};
    if (def.name == QLatin1String("TFormDic_Nas_Punkt_S"))
        return {s.SelectedRegionId, s.SelectedDistrictId};
    return {s.SelectedRegionId};
}
} // namespace

TParentDictionaryForm::TParentDictionaryForm(const TTableDef& def, QWidget* parent)
    : TParentDictionaryForm(def, ParentDictionaryDef(def), parent) {}

TParentDictionaryForm::TParentDictionaryForm(const TTableDef& baseDef, std::unique_ptr<TTableDef> def, QWidget* parent)
    : TTableListForm(*def, parent), m_baseDef(baseDef), m_parentKey(parentKeyOf(*def)), m_ownDef(std::move(def)) {}

TTableEditForm* TParentDictionaryForm::CreateEditor() { return new TTableEditForm(m_baseDef, d_s(), Context(), this); }

TParentDictionaryForm::~TParentDictionaryForm() = default;

bool TParentDictionaryForm::ShowEditor() {
    db::DataSet& ds = d_s();
    if (ds.state() == db::DataSetState::Insert) {
        const QStringList keys = Def().keyColumns();
        for (int i = 0; i < m_parentKey.size() && i < keys.size(); ++i)
            if (ds.isNull(keys.at(i)))
                ds.setValue(keys.at(i), m_parentKey.at(i));
    }
    return TTableListForm::ShowEditor();
}

namespace {

std::function<bool()>& universalQuery() {
    static std::function<bool()> q;
    return q;
}

} // namespace

void SetUniversalReportWindowQuery(std::function<bool()> query) { universalQuery() = std::move(query); }
bool HasUniversalReportWindowQuery() { return bool(universalQuery()); }

bool UniversalReportWindowExists() { return universalQuery() && universalQuery()(); }

} // namespace vc

#include "moc_InstitutionDictionaries.cpp"
