#include "personnel/cardtabs/ScienceTabs.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "personnel/cardtabs/CardDictionaries.h"

#include <QtGlobal>

namespace vc::cardtabs {

namespace {

const char* const kDateFormat = "dd.MM.yyyy";

// What the three kinds share. The rank and the field of science are joined from the outside, so
// that a row without its dictionary entry (a code 0, an entry removed) stays in the list; a new
// row is "діючий", so that the list's default status filter keeps it in sight.
TCardTabDef scienceDef(TScienceKind kind) {
    TCardTabDef d;
    d.table = QStringLiteral("REG_KADR_VCHEN");
    d.alias = QStringLiteral("vchen");
    d.select = QStringLiteral(
        "select vchen.*, stup.nazva, vid.nazva vid_nazva from reg_kadr_vchen vchen "
        "left join dic_vchen_stup stup on stup.dic_vchen_stup_id = vchen.dic_vchen_stup_id "
        "left join dic_vid_nauk vid on vid.dic_vid_nauk_id = vchen.dic_vid_nauk_id");
    // The kind is a text of the program's own.
    d.condition = QStringLiteral(" and vchen.tip_vchen = '") + ScienceRowKind(kind) + QStringLiteral("'");
    d.filters = {{u8(QT_TRANSLATE_NOOP("TableDef", "Назва")), QStringLiteral("stup.nazva")}};
    if (kind == TScienceKind::Degree)
        d.filters.append({u8(QT_TRANSLATE_NOOP("TableDef", "Вид науки")), QStringLiteral("vid.nazva")});
    d.orderBy = QStringLiteral("stup.nazva");
    d.defaults = {{QStringLiteral("TIP_VCHEN"), ScienceRowKind(kind)},
                  {QStringLiteral("DIPLOM_SER"), QStringLiteral("-")},
                  {QStringLiteral("DIPLOM_NOM"), QStringLiteral("0")},
                  {QStringLiteral("STATUS"), QStringLiteral("діючий")}};
    d.copiedFields = {QStringLiteral("DIC_VCHEN_STUP_ID"), QStringLiteral("DIPLOM_SER"), QStringLiteral("DIPLOM_NOM"),
                      QStringLiteral("DIPLOM_VID_DATE"), QStringLiteral("TIP_VCHEN")};
    return d;
}

TFieldDef statusField() {
    TFieldDef f = TFieldDef::of(TFieldKind::List, QStringLiteral("STATUS"), u8(QT_TRANSLATE_NOOP("TableDef", "Статус")));
    f.items = {QStringLiteral("діючий"), QStringLiteral("недіючий")};
    return f;
}

} // namespace

QString ScienceRowKind(TScienceKind kind) {
    switch (kind) {
    case TScienceKind::Degree: return QStringLiteral("ступінь");
    case TScienceKind::Title: return QStringLiteral("звання");
    case TScienceKind::Academy: break;
    }
    return QStringLiteral("звання в наукових організаціях");
}

QString ScienceDictionaryKind(TScienceKind kind) {
    switch (kind) {
    case TScienceKind::Degree: return QStringLiteral("науковий ступінь");
    case TScienceKind::Title: return QStringLiteral("вчене звання");
    case TScienceKind::Academy: break;
    }
    return QStringLiteral("звання в наукових організаціях");
}

QString ScienceRankCaption(TScienceKind kind) {
    switch (kind) {
    case TScienceKind::Degree: return u8(QT_TRANSLATE_NOOP("TableDef", "Науковий ступінь"));
    case TScienceKind::Title: return u8(QT_TRANSLATE_NOOP("TableDef", "Вчене звання"));
    case TScienceKind::Academy: break;
    }
    return u8(QT_TRANSLATE_NOOP("TableDef", "Звання"));
}

QStringList AcademyOrganisationKinds() {
    return {QStringLiteral("Академія наук України"), QStringLiteral("Академія наук іноземна"),
            QStringLiteral("наукова організація")};
}

QStringList UkrainianAcademies() {
    return {QStringLiteral("Національна Академія наук"), QStringLiteral("Академія медичних наук"),
            QStringLiteral("Академія наук вищої школи"), QStringLiteral("Академія педагогічних наук"),
            QStringLiteral("Академія правових наук"), QStringLiteral("-")};
}

const TCardTabDef& Reg_Kadr_Vchen() {
    static const TCardTabDef def = [] {
        TCardTabDef d = scienceDef(TScienceKind::Degree);
        d.name = QStringLiteral("TFormReg_Kadr_Vchen");
        d.editorName = QStringLiteral("TFormReg_Kadr_VchenEd");
        d.caption = u8(QT_TRANSLATE_NOOP("TableDef", "Науковий ступінь"));
        d.deleteQuestion = u8(QT_TRANSLATE_NOOP("TableDef", "Ви дійсно бажаєте вилучити наукову ступінь?"));
        d.defaults.insert(QStringLiteral("DIPLOM_TEMA"), QStringLiteral("-"));
        d.copiedFields << QStringLiteral("DIPLOM_TEMA") << QStringLiteral("DIC_VID_NAUK_ID");
        const QString rank = ScienceRankCaption(TScienceKind::Degree);
        const QString science = u8(QT_TRANSLATE_NOOP("TableDef", "Вид науки"));
        const QString fmt = QString::fromLatin1(kDateFormat);
        d.columns = {{QStringLiteral("NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Назва")), 200},
                     {QStringLiteral("VID_NAZVA"), science, 150},
                     {QStringLiteral("DIPLOM_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "Серія документу")), 80},
                     {QStringLiteral("DIPLOM_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№ документу")), 90},
                     {QStringLiteral("DIPLOM_VID_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата видачи документу")), 90, fmt},
                     {QStringLiteral("DIPLOM_TEMA"), u8(QT_TRANSLATE_NOOP("TableDef", "Тема наукової роботи")), 220},
                     {QStringLiteral("STATUS"), u8(QT_TRANSLATE_NOOP("TableDef", "Статус")), 80}};
        d.fields = {TFieldDef::lookupOf(QStringLiteral("DIC_VCHEN_STUP_ID"), rank, &FormDic_Vchen_Stup()),
                    TFieldDef::lookupOf(QStringLiteral("DIC_VID_NAUK_ID"), science, &FormDic_Vid_Nauk()),
                    TFieldDef::text(QStringLiteral("DIPLOM_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "Документ (диплом, атестат): серія")), 6),
                    TFieldDef::text(QStringLiteral("DIPLOM_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№")), 20),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("DIPLOM_VID_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "дата видачи"))),
                    TFieldDef::text(QStringLiteral("DIPLOM_TEMA"), u8(QT_TRANSLATE_NOOP("TableDef", "Тема дисертації")), 1000),
                    statusField()};
        return d;
    }();
    return def;
}

const TCardTabDef& Reg_Kadr_Vchen_Zvan() {
    static const TCardTabDef def = [] {
        TCardTabDef d = scienceDef(TScienceKind::Title);
        d.name = QStringLiteral("TFormReg_Kadr_Vchen_Zvan");
        d.editorName = QStringLiteral("TFormReg_Kadr_Vchen_ZvanEd");
        d.caption = u8(QT_TRANSLATE_NOOP("TableDef", "Вчене звання"));
        d.deleteQuestion = u8(QT_TRANSLATE_NOOP("TableDef", "Ви дійсно бажаєте вилучити вчене звання?"));
        const QString fmt = QString::fromLatin1(kDateFormat);
        d.columns = {{QStringLiteral("NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Назва")), 200},
                     {QStringLiteral("DIPLOM_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "Серія документу")), 80},
                     {QStringLiteral("DIPLOM_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№ документу")), 90},
                     {QStringLiteral("DIPLOM_VID_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата видачи документу")), 90, fmt},
                     {QStringLiteral("STATUS"), u8(QT_TRANSLATE_NOOP("TableDef", "Статус")), 80}};
        d.fields = {TFieldDef::lookupOf(QStringLiteral("DIC_VCHEN_STUP_ID"), ScienceRankCaption(TScienceKind::Title),
                                        &FormDic_Vchen_Stup()),
                    TFieldDef::text(QStringLiteral("DIPLOM_SER"), u8(QT_TRANSLATE_NOOP("TableDef", "Документ (диплом, атестат): серія")), 6),
                    TFieldDef::text(QStringLiteral("DIPLOM_NOM"), u8(QT_TRANSLATE_NOOP("TableDef", "№")), 20),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("DIPLOM_VID_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "дата видачи"))),
                    statusField()};
        return d;
    }();
    return def;
}

const TCardTabDef& Reg_Kadr_Vchen_Akadem() {
    static const TCardTabDef def = [] {
        TCardTabDef d = scienceDef(TScienceKind::Academy);
        d.name = QStringLiteral("TFormReg_Kadr_Vchen_Akadem");
        d.editorName = QStringLiteral("TFormReg_Kadr_Vchen_AkademEd");
        d.caption = u8(QT_TRANSLATE_NOOP("TableDef", "Участь в академіях наук, наукових організаціях"));
        d.deleteQuestion = u8(QT_TRANSLATE_NOOP("TableDef", "Ви дійсно бажаєте вилучити \r\nучасть в академіях наук, наукових організація?"));
        d.defaults.insert(QStringLiteral("AKADEM_VID_ORG"), AcademyOrganisationKinds().first());
        d.defaults.insert(QStringLiteral("AKADEM_NAZVA_ORG"), UkrainianAcademies().first());
        d.workingDateFields = {QStringLiteral("DIPLOM_VID_DATE")};
        d.copiedFields << QStringLiteral("AKADEM_VID_ORG") << QStringLiteral("AKADEM_NAZVA_ORG");
        const QString kindCaption = u8(QT_TRANSLATE_NOOP("TableDef", "Вид організації"));
        const QString nameCaption = u8(QT_TRANSLATE_NOOP("TableDef", "Назва організації"));
        d.columns = {{QStringLiteral("AKADEM_VID_ORG"), kindCaption, 170},
                     {QStringLiteral("AKADEM_NAZVA_ORG"), nameCaption, 220},
                     {QStringLiteral("DIPLOM_VID_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата з")), 90, QString::fromLatin1(kDateFormat)},
                     {QStringLiteral("NAZVA"), u8(QT_TRANSLATE_NOOP("TableDef", "Звання")), 200},
                     {QStringLiteral("STATUS"), u8(QT_TRANSLATE_NOOP("TableDef", "Статус")), 80}};
        TFieldDef kindField = TFieldDef::of(TFieldKind::List, QStringLiteral("AKADEM_VID_ORG"), kindCaption);
        kindField.items = AcademyOrganisationKinds();
        d.fields = {kindField,
                    TFieldDef::text(QStringLiteral("AKADEM_NAZVA_ORG"), nameCaption, 1000),
                    TFieldDef::of(TFieldKind::Date, QStringLiteral("DIPLOM_VID_DATE"), u8(QT_TRANSLATE_NOOP("TableDef", "Дата"))),
                    TFieldDef::lookupOf(QStringLiteral("DIC_VCHEN_STUP_ID"), ScienceRankCaption(TScienceKind::Academy),
                                        &FormDic_Vchen_Stup()),
                    statusField()};
        return d;
    }();
    return def;
}

const TCardTabDef& ScienceTabDef(TScienceKind kind) {
    switch (kind) {
    case TScienceKind::Degree: return Reg_Kadr_Vchen();
    case TScienceKind::Title: return Reg_Kadr_Vchen_Zvan();
    case TScienceKind::Academy: break;
    }
    return Reg_Kadr_Vchen_Akadem();
}

} // namespace vc::cardtabs
