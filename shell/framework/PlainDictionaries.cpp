#include "shell/framework/PlainDictionaries.h"

#include <QtGlobal>

namespace vc {

namespace {

TTableDef plain(const char* name, const char* caption, const char* menu, const char* table, const char* code,
                const char* base, const char* range, const char* nameFormat, TAddRight right) {
    TTableDef d = DictionaryHead(QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromUtf8(menu),
                                 QString::fromLatin1(table), QString::fromLatin1(code));
    d.baseSql = QString::fromLatin1(base);
    d.rangeFormat = QString::fromLatin1(range);
    d.nameFormat = QString::fromLatin1(nameFormat);
    d.addRight = right;
    const QString codeLabel = QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Код"));
    const QString title = QString::fromUtf8(QT_TRANSLATE_NOOP("TableDef", "Назва"));
    d.columns = {{d.codeField, codeLabel, 70}, {QStringLiteral("NAZVA"), title, 400}};
    d.fields = {TFieldDef::code(d.codeField, codeLabel, 9), TFieldDef::text(QStringLiteral("NAZVA"), title, 0, true)};
    return d;
}

} // namespace

TTableDef DictionaryHead(const QString& name, const QString& caption, const QString& menuCommand, const QString& table,
                         const QString& codeField) {
    TTableDef d;
    d.name = name;
    d.editorName = name + QStringLiteral("Ed");
    d.caption = caption;
    d.menuCommand = menuCommand;
    d.table = table;
    d.codeField = codeField;
    return d;
}

const TTableDef& FormDic_Gitlo() {
    static const TTableDef def =
        plain("TFormDic_Gitlo", QT_TRANSLATE_NOOP("TableDef", "Вид житла для незабезпечених"),
              QT_TRANSLATE_NOOP("TableDef", "Житло"), "DIC_GITLO", "DIC_GITLO_ID", "select * from dic_gitlo ",
              "where (dic_gitlo_id>=%D and dic_gitlo_id<=%D) ",
              "and (upper(nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ", TAddRight::General);
    return def;
}

const TTableDef& FormDic_Shkidl() {
    static const TTableDef def =
        plain("TFormDic_Shkidl", QT_TRANSLATE_NOOP("TableDef", "Умови праці"), QT_TRANSLATE_NOOP("TableDef", "Умови праці"),
              "DIC_SHKIDL", "DIC_SHKIDL_ID", "select * from dic_shkidl ",
              "where (dic_shkidl_id>=%D and dic_shkidl_id<=%D) ",
              "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ", TAddRight::General);
    return def;
}

const TTableDef& FormDic_Vidavnik() {
    static const TTableDef def = [] {
        TTableDef d = plain("TFormDic_Vidavnik", QT_TRANSLATE_NOOP("TableDef", "Видавник документу"),
                            QT_TRANSLATE_NOOP("TableDef", "Видавник документу"), "DIC_VIDAVNIK", "DIC_VIDAVNIK_ID",
                            "select * from dic_vidavnik ", "where (dic_vidavnik_id>=%D and dic_vidavnik_id<=%D) ",
                            "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ",
                            TAddRight::Extendable);
        d.fields[0].skipTab = true; // the code is passed by with Tab
        return d;
    }();
    return def;
}

void RegisterPlainDictionaries() {
    RegisterTableDef(&FormDic_Gitlo());
    RegisterTableDef(&FormDic_Shkidl());
    RegisterTableDef(&FormDic_Vidavnik());
}

} // namespace vc
