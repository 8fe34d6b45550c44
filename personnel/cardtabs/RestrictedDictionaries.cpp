#include "personnel/cardtabs/RestrictedDictionaries.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "personnel/cardtabs/CardDictionaries.h"
#include "shell/framework/PlainDictionaries.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

namespace vc::cardtabs {

namespace {

// ":<prefix>0, :<prefix>1, ..." with the values bound.
QString boundList(TFilterStatement& st, const QString& prefix, const QList<int>& values) {
    QStringList names;
    for (int i = 0; i < values.size(); ++i) {
        const QString p = prefix + QString::number(i);
        names << QLatin1Char(':') + p;
        st.params.insert(p, values.at(i));
    }
    return names.join(QStringLiteral(", "));
}
} // namespace

const TTableDef& FormDic_Sklad() {
    static const TTableDef def = [] {
        const QString caption = u8(QT_TRANSLATE_NOOP("TableDef", "Склад"));
        TTableDef d = DictionaryHead(QStringLiteral("TFormDic_Sklad"), caption, caption, QStringLiteral("DIC_SKLAD"),
                                     QStringLiteral("DIC_SKLAD_ID"));
        d.keyFields = {QStringLiteral("DIC_RID_VIYSK_ID"), QStringLiteral("DIC_SKLAD_ID")};
        d.addRight = TAddRight::Extendable;
        d.baseSql = QStringLiteral("select s.*, rv.nazva as corps from dic_sklad s "
                                   "left join dic_rid_viysk rv on s.dic_rid_viysk_id = rv.dic_rid_viysk_id where 0=0 ");
        d.rangeFormat = QStringLiteral("  and (s.dic_sklad_id>=%D and s.dic_sklad_id<=%D) ");
        d.nameFormat = QStringLiteral("  and (upper(s.nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("s.dic_rid_viysk_id, s.dic_sklad_id");
        const QString code = u8(QT_TRANSLATE_NOOP("TableDef", "Код"));
        const QString name = u8(QT_TRANSLATE_NOOP("TableDef", "Назва"));
        const QString corps = u8(QT_TRANSLATE_NOOP("TableDef", "Військовозобов'язаний"));
        d.columns = {{QStringLiteral("DIC_SKLAD_ID"), code, 70}, {QStringLiteral("NAZVA"), name, 300},
                     {QStringLiteral("CORPS"), corps, 160}};
        d.fields = {TFieldDef::lookupOf(QStringLiteral("DIC_RID_VIYSK_ID"), corps, &FormDic_Rid_Viysk(), true),
                    TFieldDef::code(QStringLiteral("DIC_SKLAD_ID"), code, 9),
                    TFieldDef::text(QStringLiteral("NAZVA"), name, 1000, true)};
        return d;
    }();
    return def;
}

QString CompositionWord(int composition) {
    switch (composition) {
    case 1:
        return QCoreApplication::translate("CardPickers", "офіцер");
    case 2:
        return QCoreApplication::translate("CardPickers", "рядовий");
    default:
        return QString();
    }
}

void AddCompositionRestriction(TFilterStatement& st, int composition) {
    if (composition == -1)
        return;
    st.sql += QStringLiteral("  and s.dic_rid_viysk_id = :COMPOSITION ");
    st.params.insert(QStringLiteral("COMPOSITION"), composition);
}

QList<int> TrainingKindStaffTypes(QList<int> types) {
    if (types.contains(4) && !types.contains(1))
        types.append(1);
    else if (types.contains(5) && !types.contains(2))
        types.append(2);
    return types;
}

void AddStaffTypeRestriction(TFilterStatement& st, const QList<int>& types) {
    if (types.isEmpty())
        return;
    st.sql += QStringLiteral("  and v.dic_med_prac_id in (") + boundList(st, QStringLiteral("STAFF_TYPE_"), types) +
              QStringLiteral(") ");
}

QList<int> CourseKindStaffTypes(int staffType, bool doctorLike) {
    if (staffType == 6 && doctorLike)
        return {1, 4, 6};
    return staffType > 0 ? QList<int>{staffType} : QList<int>{};
}

std::optional<QList<TIdRange>> TrainingPlaceRanges(int staffType, bool doctorLike, int institutionType) {
    if (institutionType == 208 || institutionType == 209)
        return std::nullopt;
    switch (staffType) {
    case 1:
    case 4:
        return QList<TIdRange>{{1, 69}, {99, -1}};
    case 2:
    case 5:
        return QList<TIdRange>{{70, 89}, {91, 99}};
    case 3:
        return QList<TIdRange>{{90, 90}, {99, 99}};
    case 6:
        return doctorLike ? QList<TIdRange>{{1, 69}, {99, 99}} : QList<TIdRange>{{99, 99}};
    default:
        return std::nullopt;
    }
}

void AddTrainingPlaceRestriction(TFilterStatement& st, const QList<TIdRange>& ranges, const QVariant& kept) {
    QStringList any;
    for (int i = 0; i < ranges.size(); ++i) {
        const QString from = QStringLiteral("PLACE_FROM_") + QString::number(i);
        st.params.insert(from, ranges.at(i).from);
        if (ranges.at(i).to < 0) {
            any << QStringLiteral("dic_prohodg_id >= :") + from;
        } else {
            const QString to = QStringLiteral("PLACE_TO_") + QString::number(i);
            st.params.insert(to, ranges.at(i).to);
            any << QStringLiteral("(dic_prohodg_id >= :") + from + QStringLiteral(" and dic_prohodg_id <= :") + to +
                       QLatin1Char(')');
        }
    }
    if (kept.isValid() && !kept.isNull()) {
        any << QStringLiteral("dic_prohodg_id = :PLACE_KEPT");
        st.params.insert(QStringLiteral("PLACE_KEPT"), kept);
    }
    st.sql += any.isEmpty() ? QStringLiteral("  and 1 = 0 ") : QStringLiteral("  and (") + any.join(QStringLiteral(" or ")) + QStringLiteral(") ");
}

void AddAllowedCodes(TFilterStatement& st, const QString& column, const QList<int>& codes, bool restricted) {
    if (!restricted)
        return;
    if (codes.isEmpty()) {
        st.sql += QStringLiteral("  and 1 = 0 ");
        return;
    }
    st.sql += QStringLiteral("  and (") + column + QStringLiteral(" in (") + boundList(st, QStringLiteral("ALLOWED_"), codes) +
              QStringLiteral(")) ");
}

void AddScienceKindRestriction(TFilterStatement& st, const QString& kind) {
    if (kind.trimmed().isEmpty())
        return;
    st.sql += QStringLiteral("  and (upper(tip_vchen COLLATE WIN1251_UA) like "
                             "upper(cast(:SCIENCE_KIND as varchar(100) character set WIN1251) COLLATE WIN1251_UA)) ");
    st.params.insert(QStringLiteral("SCIENCE_KIND"), kind + QLatin1Char('%'));
}

} // namespace vc::cardtabs
