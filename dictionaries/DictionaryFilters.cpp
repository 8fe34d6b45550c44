#include "dictionaries/DictionaryFilters.h"

#include "core/data/TmpQuery.h"
#include "core/metadata/SysTable.h"
#include "core/rules/Lookups.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc::dictionaries {

namespace {
// A typed text as the prefix pattern of a like condition, bound as a parameter.
QString likeParam(const QString& name) {
    return QStringLiteral("cast(:") + name + QStringLiteral(" as varchar(8191) character set WIN1251)");
}
} // namespace

void AddPostFilterConditions(TFilterStatement& st, const TPostFilter& f) {
    const std::pair<QString, const char*> names[] = {{f.specialityName, "sp.nazva"},
                                                     {f.staffTypeName, "tip_prac.nazva"},
                                                     {f.medStaffTypeName, "med_prac.nazva"}};
    int i = 0;
    for (const auto& [text, column] : names) {
        ++i;
        if (text.trimmed().isEmpty())
            continue;
        const QString param = QStringLiteral("POST_FILTER_") + QString::number(i);
        st.sql += QStringLiteral("and (upper(") + QLatin1String(column) + QStringLiteral(" COLLATE WIN1251_UA) like upper(") +
                  likeParam(param) + QStringLiteral(" COLLATE WIN1251_UA)) ");
        st.params.insert(param, text + QLatin1Char('%'));
    }
    st.sql += QStringLiteral("and ((dolgn.dic_tarif_id >= :TARIF_FROM and dolgn.dic_tarif_id <= :TARIF_TO) or "
                             "(dolgn.dic_tarif_id is null)) ");
    st.params.insert(QStringLiteral("TARIF_FROM"), f.tariffFrom);
    st.params.insert(QStringLiteral("TARIF_TO"), f.tariffTo);
}

void AddSpecialityFilterConditions(TFilterStatement& st, const QString& medStaffTypeName) {
    const QString text = medStaffTypeName.trimmed();
    if (text.isEmpty())
        return;
    if (text == QStringLiteral("молодший медперсонал") || text == QStringLiteral("інші")) {
        st.sql += QStringLiteral("  and (sp.dic_spec_id = 0 or med.nazva = cast(:MED_TYPE as varchar(1000) character set WIN1251)) ");
        st.params.insert(QStringLiteral("MED_TYPE"), text);
        return;
    }
    st.sql += QStringLiteral("  and (upper(med.nazva COLLATE WIN1251_UA) like upper(") + likeParam(QStringLiteral("MED_TYPE")) +
              QStringLiteral(" COLLATE WIN1251_UA)) ");
    st.params.insert(QStringLiteral("MED_TYPE"), text + QLatin1Char('%'));
}

void AddSexFilterCondition(TFilterStatement& st, const QString& sex) {
    if (sex.trimmed().isEmpty())
        return;
    st.sql += QStringLiteral(" and (sex = cast(:SEX as varchar(10) character set WIN1251) or sex = '-') ");
    st.params.insert(QStringLiteral("SEX"), sex.trimmed());
}

bool IsCalculationListValid(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(((\d+%{0,1})|(\d+\s*-\s*\d+))(\s*,\s*))*((\d+%{0,1})|(\d+\s*-\s*\d+))$)"));
    return re.match(text.trimmed()).hasMatch();
}

QString CheckPaymentKind(const QVariant& type, const QVariant& column, const QString& necessary,
                         const QString& calculation, bool columnMatchesType, QString* field) {
    const bool hasColumn = column.isValid() && !column.isNull() && column.toInt() != 0;
    if (type.isValid() && !type.isNull() && column.isValid() && !column.isNull() && !columnMatchesType) {
        *field = QStringLiteral("DIC_VID_OPL_ID");
        return QCoreApplication::translate(
            "vc::dictionaries", "Графа тарифікаційного списку не відповідає \r\nтипу оплати праці!");
    }
    if (necessary == QStringLiteral("так") && !hasColumn) {
        *field = QStringLiteral("DIC_VID_OPL_ID");
        return QCoreApplication::translate(
            "vc::dictionaries",
            "Для обов'язкового виду праці \r\nграфа тарифікаційного списку має бути заповнена!");
    }
    if (!IsCalculationListValid(calculation)) {
        *field = QStringLiteral("CALCULATION_METHOD");
        return QCoreApplication::translate("vc::dictionaries",
                                           "Невірний формат для поля \"Ознака розрахунку\"");
    }
    return {};
}

QStringList DependentTableTitles(const QString& table, int code) {
    const QString master = table.trimmed().toUpper();
    QStringList titles;
    QStringList details = GetDetailTables(master);
    details.removeDuplicates();
    // Vacation records name their post without a foreign key.
    if (master == QStringLiteral("DIC_DOLGNOST") && !details.contains(QStringLiteral("REG_KADR_VIDP")) &&
        GetFieldNames(QStringLiteral("REG_KADR_VIDP")).contains(QStringLiteral("K4_PROF"))) {
        if (OpenTmpQuery(QStringLiteral("select first 1 1 from reg_kadr_vidp where k4_prof = :code"),
                         {{QStringLiteral("code"), code}}))
            titles << GetTableTitle(QStringLiteral("REG_KADR_VIDP"));
    }
    for (const QString& d : details)
        if (IsKeyUsedIn(code, master, d))
            titles << GetTableTitle(d);
    titles.removeDuplicates();
    titles.sort(Qt::CaseInsensitive);
    return titles;
}

} // namespace vc::dictionaries
