#include "personnel/posts/EmploymentTypes.h"

#include "shell/framework/PlainDictionaries.h"

#include <QtGlobal>

namespace vc::personnel {

const TTableDef& FormDic_Tip_Sumis() {
    static const TTableDef def = [] {
        auto u = [](const char* text) { return QString::fromUtf8(text); };
        const QString caption = u(QT_TRANSLATE_NOOP("TableDef", "Вид працевлаштування"));
        TTableDef d = DictionaryHead(QStringLiteral("TFormDic_Tip_Sumis"), caption, caption, QStringLiteral("DIC_TIP_SUMIS"),
                                     QStringLiteral("DIC_TIP_SUMIS_ID"));
        d.baseSql = QStringLiteral("select * from dic_tip_sumis ");
        d.rangeFormat = QStringLiteral("where (dic_tip_sumis_id>=%D and dic_tip_sumis_id<=%D) ");
        d.nameFormat = QStringLiteral("  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("dic_tip_sumis_id");
        const QString with = u(QT_TRANSLATE_NOOP("TableDef", "з відпрацюванням робочого часу"));
        const QString without = u(QT_TRANSLATE_NOOP("TableDef", "без відпрацювання робочого часу"));
        TColumnDef type(QStringLiteral("TIP2"), u(QT_TRANSLATE_NOOP("TableDef", "Тип")), 250);
        type.texts = {{QStringLiteral("0"), with}, {QStringLiteral("1"), without}};
        d.columns = {{d.codeField, u(QT_TRANSLATE_NOOP("TableDef", "Код")), 70},
                     {QStringLiteral("NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Назва")), 400},
                     type};
        TFieldDef tip2 = TFieldDef::of(TFieldKind::List, QStringLiteral("TIP2"), u(QT_TRANSLATE_NOOP("TableDef", "Тип")));
        tip2.items = {with, without};
        tip2.values = {QStringLiteral("0"), QStringLiteral("1")};
        d.fields = {TFieldDef::text(QStringLiteral("NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Назва")), 0, true),
                    TFieldDef::code(d.codeField, u(QT_TRANSLATE_NOOP("TableDef", "Код")), 9), tip2};
        return d;
    }();
    return def;
}

} // namespace vc::personnel
