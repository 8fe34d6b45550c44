#include "staff/StaffRowSave.h"

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyRows.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/Money.h"
#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "staff/Payment.h"
#include "staff/StaffSql.h"
#include "staff/StaffUtil.h"

#include <QCoreApplication>
#include <QLocale>

#include <stdexcept>

namespace vc::staff {

namespace {

bool isInternPostCode(int code) { return code == 1035 || code == 4006; }

int setting60() { return TSettings::GetInstance()->intValue(TIniSetting::vl4OthersVacanciesCalculatingMethod); }

// The first value of a select, null when there is no row.
QVariant lookup(db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    const auto v = scalarValue(tr, sql, params);
    return v ? *v : QVariant();
}

// A medical-staff type from a dictionary row (null when the row or the value is missing).
QVariant medTypeOfPost(db::Transaction& tr, const QVariant& post)
{
    if (isNullValue(post))
        return {};
    return lookup(tr, QStringLiteral("select dic_med_prac_id from dic_dolgnost where k4_prof = :k"),
                  {{QStringLiteral("k"), intValue(post)}});
}
QVariant medTypeOfSpeciality(db::Transaction& tr, const QVariant& speciality)
{
    if (isNullValue(speciality))
        return {};
    return lookup(tr, QStringLiteral("select dic_med_prac_id from dic_spec where dic_spec_id = :s"),
                  {{QStringLiteral("s"), intValue(speciality)}});
}

TStaffRowVerdict refuse(const QString& field) { return {false, field, false}; }
TStaffRowVerdict refuseWith(const QString& message, const QString& field)
{
    ShowError(message);
    return refuse(field);
}

QVariantMap rowParams(const TStaffRowRecord& row) { return staffParams(row.Key()); }

// The change-statement lines of a staff row (parameters of staffParams).
const QString kStatementLinesOfRow = QStringLiteral(
    "shtat_dic_oblast_id = :dic_oblast_id and shtat_gruppa = :gruppa and shtat_territoriy = :territoriy and "
    "shtat_nom_ustan = :nom_ustan and reg_shtat_id = :reg_shtat_id");

// The posts on a staff row of its own institution (parameters of staffParams).
QString postsOfRow(const QString& alias)
{
    return QStringLiteral(" %1org_dic_oblast_id = :dic_oblast_id and %1org_gruppa = :gruppa and %1org_territoriy = "
                          ":territoriy and %1org_nom_ustan = :nom_ustan and %1reg_shtat_id = :reg_shtat_id")
        .arg(alias);
}

const QStringList kCopied{
    QStringLiteral("DIC_PODRAZD_ID"), QStringLiteral("K4_PROF"), QStringLiteral("DIC_TIP_PRAC_ID"),
    QStringLiteral("K_SKLAD"), QStringLiteral("DIC_MED_PRAC_ID"), QStringLiteral("RIVEN_BASE"),
    QStringLiteral("DIC_SHKIDL_ID"), QStringLiteral("VIDP_OSN_DNI"), QStringLiteral("DIC_VIDPUSTKA_VID_ID1"),
    QStringLiteral("DIC_VIDPUSTKA_VID_ID2"), QStringLiteral("VIDP_DOD_DNI1"), QStringLiteral("VIDP_DOD_DNI2"),
    QStringLiteral("NAZVA"), QStringLiteral("DIC_KATEG_ID"), QStringLiteral("DIC_TARIF_ID"),
    QStringLiteral("DIC_SPEC_ID"), QStringLiteral("OKLAD_SHTAT"), QStringLiteral("K4_PROF_Z"),
    QStringLiteral("DIC_SPEC_ID_Z"), QStringLiteral("OKLAD_SHTAT_1"), QStringLiteral("OKLAD_SHTAT_2"),
    QStringLiteral("OKLAD_SHTAT_V"), QStringLiteral("IS_KATEG"), QStringLiteral("SHTAT_BUD_HOZ")};

bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool an = isNullValue(a), bn = isNullValue(b);
    if (an || bn)
        return an == bn;
    if (a.canConvert<db::Decimal>() && a.userType() == qMetaTypeId<db::Decimal>())
        return moneyValue(a) == moneyValue(b);
    if (b.userType() == qMetaTypeId<db::Decimal>())
        return moneyValue(a) == moneyValue(b);
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() == b.toString();
    return a.toDouble() == b.toDouble();
}

// A value as it goes to its column: amounts and rates exact, text as text.
QVariant bindable(const QString& column, const QVariant& v)
{
    if (isNullValue(v))
        return {};
    if (column.startsWith(QLatin1String("OKLAD_SHTAT")) || column.startsWith(QLatin1String("STAVKA")) ||
        column == QLatin1String("ADDPAYMENT")) {
        if (column == QLatin1String("STAVKA_FIZ"))
            return intValue(v);
        return QVariant::fromValue(moneyValue(v).rescaled(2));
    }
    return v;
}

} // namespace

const QStringList& StaffRowColumns()
{
    static const QStringList columns{
        QStringLiteral("DIC_PODRAZD_ID"),   QStringLiteral("PRIORITET"),       QStringLiteral("NAZVA"),
        QStringLiteral("K4_PROF"),          QStringLiteral("DIC_SPEC_ID"),     QStringLiteral("DIC_TIP_PRAC_ID"),
        QStringLiteral("DIC_MED_PRAC_ID"),  QStringLiteral("DIC_SHKIDL_ID"),   QStringLiteral("K_SKLAD"),
        QStringLiteral("SHTAT_BUD_HOZ"),    QStringLiteral("RIVEN_BASE"),      QStringLiteral("STAVKA"),
        QStringLiteral("STAVKA_ZAN"),       QStringLiteral("STAVKA_SVOB"),     QStringLiteral("STAVKA_ZAN_SUM"),
        QStringLiteral("STAVKA_ZAN_DEK"),   QStringLiteral("STAVKA_FIZ"),      QStringLiteral("DIC_KATEG_ID"),
        QStringLiteral("IS_KATEG"),         QStringLiteral("DIC_TARIF_ID"),    QStringLiteral("IS_PERCENT_CHIEF_SALAR1"),
        QStringLiteral("PERCENT_CHIEF_SALARY"), QStringLiteral("OKLAD_SHTAT"), QStringLiteral("OKLAD_SHTAT_2"),
        QStringLiteral("OKLAD_SHTAT_1"),    QStringLiteral("OKLAD_SHTAT_V"),   QStringLiteral("VIDP_OSN_DNI"),
        QStringLiteral("DIC_VIDPUSTKA_VID_ID1"), QStringLiteral("VIDP_DOD_DNI1"), QStringLiteral("DIC_VIDPUSTKA_VID_ID2"),
        QStringLiteral("VIDP_DOD_DNI2"),    QStringLiteral("K4_PROF_Z"),       QStringLiteral("DIC_SPEC_ID_Z"),
        QStringLiteral("NOM_STR"),          QStringLiteral("PRINTPHONE"),      QStringLiteral("TRG")};
    return columns;
}

bool TStaffRowRecord::isNull(const QString& column) const { return isNullValue(Values.value(column)); }
int TStaffRowRecord::intOf(const QString& column) const { return intValue(Values.value(column)); }
double TStaffRowRecord::doubleOf(const QString& column) const { return doubleValue(Values.value(column)); }
db::Decimal TStaffRowRecord::moneyOf(const QString& column) const { return moneyValue(Values.value(column)); }

bool TStaffRowRecord::changed(const QString& column) const
{
    return IsNew || !sameValue(Values.value(column), Original.value(column));
}

bool TStaffRowRecord::changed() const
{
    if (IsNew)
        return true;
    for (const QString& c : StaffRowColumns())
        if (changed(c))
            return true;
    return false;
}

bool LoadStaffRow(const TStaffKey& key, TStaffRowRecord& row, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    t.startIfNeeded();
    db::Query q(t.database(), t);
    q.prepare(QStringLiteral("select ") + StaffRowColumns().join(QStringLiteral(", ")) +
              QStringLiteral(" from reg_shtat where ") + staffWhere());
    q.setParams(staffParams(key));
    q.execute();
    if (!q.next())
        return false;
    row = TStaffRowRecord();
    row.Institution = key.Institution;
    row.RowId = key.Staff;
    row.IsNew = false;
    for (const QString& c : StaffRowColumns())
        row.Values.insert(c, q.value(c));
    row.Original = row.Values;
    return true;
}

int NextRowNumber(const TInstitutionKey& institution, int subdivision, db::Transaction* tr)
{
    QVariantMap p = institutionParams(institution);
    p.insert(QStringLiteral("podrazd"), subdivision);
    const int next = GetNextKeyValue(QStringLiteral("select max(prioritet) from reg_shtat where ") + institutionWhere() +
                                         QStringLiteral(" and dic_podrazd_id = :podrazd"),
                                     false, p, &transactionOrDefault(tr));
    return next < 1 ? 1 : next;
}

TStaffRowRecord NewStaffRowRecord(const TInstitutionKey& institution, int subdivision, db::Transaction* tr)
{
    TStaffRowRecord row;
    row.Institution = institution;
    for (const QString& c : StaffRowColumns())
        row.Values.insert(c, QVariant());
    const auto money = [](int v) { return QVariant::fromValue(db::Decimal(qint64(v) * 100, 2)); };
    if (subdivision > 0) {
        row.set(QStringLiteral("DIC_PODRAZD_ID"), subdivision);
        row.set(QStringLiteral("PRIORITET"), NextRowNumber(institution, subdivision, tr));
        QVariantMap p = institutionParams(institution);
        p.insert(QStringLiteral("podrazd"), subdivision);
        const QString budHoz =
            lookup(transactionOrDefault(tr),
                   QStringLiteral("select bud_hoz from dic_podrazd where ") + institutionWhere() +
                       QStringLiteral(" and dic_podrazd_id = :podrazd"),
                   p)
                .toString()
                .trimmed();
        if (budHoz == QLatin1String("0"))
            row.set(QStringLiteral("SHTAT_BUD_HOZ"), QStringLiteral("бюджет"));
        else if (budHoz == QLatin1String("1"))
            row.set(QStringLiteral("SHTAT_BUD_HOZ"), QStringLiteral("госпрозрахунок"));
    }
    row.set(QStringLiteral("STAVKA"), money(1));
    row.set(QStringLiteral("STAVKA_SVOB"), money(1));
    row.set(QStringLiteral("STAVKA_ZAN_SUM"), money(0));
    row.set(QStringLiteral("STAVKA_ZAN_DEK"), money(0));
    row.set(QStringLiteral("NAZVA"), QStringLiteral("-"));
    row.set(QStringLiteral("DIC_SPEC_ID"), 0);
    row.set(QStringLiteral("DIC_SPEC_ID_Z"), 0);
    row.set(QStringLiteral("K4_PROF_Z"), 0);
    row.set(QStringLiteral("DIC_TIP_PRAC_ID"), 0);
    row.set(QStringLiteral("K_SKLAD"), QStringLiteral("-"));
    row.set(QStringLiteral("RIVEN_BASE"), QStringLiteral("1"));
    row.set(QStringLiteral("DIC_KATEG_ID"), DefaultPostCategory);
    return row;
}

bool CopyStaffRowRecord(const TStaffKey& source, TStaffRowRecord& row, db::Transaction* tr)
{
    TStaffRowRecord stored;
    if (!LoadStaffRow(source, stored, tr))
        return false;
    row = NewStaffRowRecord(source.Institution, 0, tr);
    for (const QString& c : kCopied)
        row.set(c, stored.value(c));
    const int subdivision = stored.intOf(QStringLiteral("DIC_PODRAZD_ID"));
    if (!stored.isNull(QStringLiteral("DIC_PODRAZD_ID")))
        row.set(QStringLiteral("PRIORITET"), NextRowNumber(source.Institution, subdivision, tr));
    row.set(QStringLiteral("STAVKA_SVOB"), QVariant::fromValue(db::Decimal(100, 2)));
    return true;
}

TStaffRowVerdict CheckStaffRow(TStaffRowRecord& row, bool isEdit, const QDate& workingDate, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    t.startIfNeeded();
    const QString medCol = QStringLiteral("DIC_MED_PRAC_ID");
    const int calcType = row.intOf(QStringLiteral("IS_PERCENT_CHIEF_SALAR1"));
    const bool percentEnabled = calcType == scHeadPercent || calcType == scAccountantPercent;

    // 1 to 4: the subdivision, the percentage and the rates
    if (row.isNull(QStringLiteral("DIC_PODRAZD_ID")) || row.intOf(QStringLiteral("DIC_PODRAZD_ID")) <= 0)
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Не вказаний підрозділ!"), rowfield::Subdivision);
    if (row.doubleOf(QStringLiteral("PERCENT_CHIEF_SALARY")) > 1000)
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Занадто велике значення в полі \"Відсоток\"!"), rowfield::Percent);
    if (row.moneyOf(QStringLiteral("STAVKA_ZAN")) > row.moneyOf(QStringLiteral("STAVKA")))
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Недопустимо мала кількість ставок всього!"), rowfield::Rates);
    if (row.moneyOf(QStringLiteral("STAVKA_ZAN_DEK")) > row.moneyOf(QStringLiteral("STAVKA_SVOB")))
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Недопустимо мала кількість вільних ставок!"), rowfield::Rates);
    // 5 to 8: the post, the medical-staff type and their agreement with the dictionaries
    if (row.isNull(QStringLiteral("K4_PROF")))
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Заповніть поле \"Посада з класифікатора\"!"), rowfield::Post);
    if (row.isNull(medCol))
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Заповніть поле \"Тип мед. персоналу\"!"), rowfield::MedType);
    const int medType = row.intOf(medCol);
    const int post = row.intOf(QStringLiteral("K4_PROF"));
    const QVariant postMed = medTypeOfPost(t, row.value(QStringLiteral("K4_PROF")));
    if (!isNullValue(postMed) && intValue(postMed) != medType)
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Тип мед. персоналу \r\nвстановдений для даної посади в довіднику посад\r\nне відповідає "
                             "типу мед. персоналу \r\nвстановленому в даному рядку штатного розпису!"),
                          rowfield::MedType);
    const QVariant specMed = medTypeOfSpeciality(t, row.value(QStringLiteral("DIC_SPEC_ID")));
    if (!isNullValue(specMed) && intValue(specMed) != medType)
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Тип мед. персоналу \r\nвстановдений для даної спеціальності в довіднику "
                             "спеціальностей\r\nне відповідає типу мед. персоналу \r\nвстановленому в даному рядку "
                             "штатного розпису!"),
                          rowfield::Speciality);
    // 9: the speciality against the post's
    {
        const QVariantMap pp{{QStringLiteral("k"), post}};
        const auto postRow = scalarValue(t, QStringLiteral("select coalesce(dic_spec_id, -1) from dic_dolgnost where "
                                                           "k4_prof = :k"),
                                         pp);
        const bool postExists = postRow.has_value();
        const QVariant P = postExists && intValue(*postRow) != -1 ? *postRow : QVariant();
        const int S = row.intOf(QStringLiteral("DIC_SPEC_ID"));
        const bool sEmpty = row.isNull(QStringLiteral("DIC_SPEC_ID")) || S == 0;
        if (!sEmpty && isInternPostCode(post)) {
            if (!isNullValue(P) && postExists &&
                !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Для даної посади спеціальність задавати не потрібно! \r\nВи впевнені?")))
                return refuse(rowfield::Speciality);
        } else if (sEmpty && (medType == 1 || medType == 2 || medType == 4 || medType == 5) &&
                   !isInternPostCode(post)) {
            const auto typeName = scalarValue(
                t, QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = :m"),
                {{QStringLiteral("m"), medType}});
            if (typeName && !isNullValue(*typeName) && postExists &&
                !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Для посади не задана спеціальність! \r\nВи впевнені?")))
                return refuse(rowfield::Speciality);
        } else if (!isNullValue(P) && intValue(P) != 0 && intValue(P) != S) {
            const auto specExists = scalarValue(t, QStringLiteral("select dic_spec_id from dic_spec where dic_spec_id = :s"),
                                                {{QStringLiteral("s"), intValue(P)}});
            if (specExists && !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Вибрана спеціальність не відповідає спеціальності, \r\nщо встановлена для "
                                           "даної посади в довіднику посад! \r\nПродовжити?")))
                return refuse(rowfield::Speciality);
        }
    }
    // 10 to 15: outdated and internship specialities, the report settings
    const int S = row.intOf(QStringLiteral("DIC_SPEC_ID"));
    if (medType == 2 && S != 0 && (S < 500 || S > 599))
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Спеціальність застаріла для даного типу мед. персоналу!"), rowfield::Speciality);
    if (!isInternPostCode(post) && IsInternshipSpeciality(S, true))
        return refuse(rowfield::Speciality);
    if (!isInternPostCode(post) && IsInternshipSpeciality(row.intOf(QStringLiteral("DIC_SPEC_ID_Z")), true))
        return refuse(rowfield::ReportSpeciality);
    const QVariant reportPostMed = medTypeOfPost(t, row.value(QStringLiteral("K4_PROF_Z")));
    if (!isNullValue(reportPostMed) && intValue(reportPostMed) != medType)
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Посада (настройка звітів) не відповідає типу мед. персоналу!"), rowfield::ReportPost);
    const QVariant reportSpecMed = medTypeOfSpeciality(t, row.value(QStringLiteral("DIC_SPEC_ID_Z")));
    if (!isNullValue(reportSpecMed) && intValue(reportSpecMed) != medType)
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Спеціальність (настройка звітів) не відповідає типу мед. персоналу!"),
                          rowfield::ReportSpeciality);
    if (row.isNull(QStringLiteral("K4_PROF_Z")) || row.isNull(QStringLiteral("DIC_SPEC_ID_Z")))
        return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Заповніть настройки звітів!"), rowfield::ReportPost);

    // completing the row, with its own questions
    TStaffRowVerdict verdict;
    row.set(QStringLiteral("NOM_STR"), QVariant());
    if (isEdit)
        row.set(QStringLiteral("TRG"), QStringLiteral("1"));
    if (row.moneyOf(QStringLiteral("STAVKA")) == db::Decimal(0, 2) &&
        !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Записи штатного розпису, кількість ставок яких дорівнює нулю, \r\nпоказуються як: \r\n    - "
                     "рядки, які закінчили дію; \r\n    - рядки на які розподілено інтернів.\r\nПродовжити?")))
        return refuse(rowfield::Rates);
    QVariantMap others = institutionParams(row.Institution);
    others.insert(QStringLiteral("reg_shtat_id"), row.RowId);
    if (calcType == scHeadSalary) {
        const auto other = scalarValue(t, QStringLiteral("select first 1 reg_shtat_id from reg_shtat where ") +
                                              institutionWhere() +
                                              QStringLiteral(" and reg_shtat_id <> :reg_shtat_id and stavka > 0 and "
                                                             "is_percent_chief_salar1 = 4"),
                                       others);
        if (other && !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Тип розрахунку \"оклад керівника\" використовується в іншій посаді\r\nПродовжити?")))
            return refuse(QStringLiteral("cbCalcType"));
        const db::Decimal salary = row.moneyOf(QStringLiteral("OKLAD_SHTAT"));
        if (!TPayment::EqualHeadSalary(workingDate, row.Key(), salary, &t))
            verdict.WriteHeadSalary =
                AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Значення окладу не відповідаює значенню з довідника.\r\nВнести у довідник оклад "
                            "керівника %1 на %2?")
                             .arg(NumberText(salary), QLocale(QLocale::Ukrainian).toString(workingDate, QStringLiteral("dd.MM.yyyy"))));
    }
    const bool othersRow = medType == 6 && !IsDoctorLikePost(post);
    if (calcType == scTariff && !othersRow && row.intOf(QStringLiteral("DIC_TARIF_ID")) != 0) {
        const db::Decimal stored[4] = {row.moneyOf(QStringLiteral("OKLAD_SHTAT")), row.moneyOf(QStringLiteral("OKLAD_SHTAT_2")),
                                       row.moneyOf(QStringLiteral("OKLAD_SHTAT_1")), row.moneyOf(QStringLiteral("OKLAD_SHTAT_V"))};
        if (!CompareSalaryByTariff(row.intOf(QStringLiteral("DIC_TARIF_ID")), medType, post, stored, workingDate, &t) &&
            !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Значення окладу не відповідають тарифній сітці!\r\nПродовжити?")))
            return refuse(rowfield::Grade);
    }
    if (!percentEnabled && calcType != scManual && othersRow && setting60() == 0) {
        const int grade = row.intOf(QStringLiteral("DIC_TARIF_ID"));
        if (row.moneyOf(QStringLiteral("OKLAD_SHTAT_2")) > db::Decimal(qint64(grade) * 100, 2))
            return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Значення тарифного розряду менше ніж мінімальне значення!"), rowfield::Grade);
        if (row.moneyOf(QStringLiteral("OKLAD_SHTAT_1")) < db::Decimal(qint64(grade) * 100, 2))
            return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Значення тарифного розряду більше за максимальне значення!"), rowfield::Grade);
        row.set(QStringLiteral("OKLAD_SHTAT_V"), QVariant::fromValue(db::Decimal(0, 2)));
    }
    if (!percentEnabled && calcType != scManual &&
        (IsFlatSalaryRow(medType, post) || (othersRow && setting60() != 0))) {
        const QVariant base = row.value(QStringLiteral("OKLAD_SHTAT"));
        row.set(QStringLiteral("OKLAD_SHTAT_2"), base);
        row.set(QStringLiteral("OKLAD_SHTAT_1"), base);
        row.set(QStringLiteral("OKLAD_SHTAT_V"), base);
    }
    for (const char* c : {"OKLAD_SHTAT", "OKLAD_SHTAT_2", "OKLAD_SHTAT_1", "OKLAD_SHTAT_V"})
        if (row.isNull(QLatin1String(c)))
            row.set(QLatin1String(c), QVariant::fromValue(db::Decimal(0, 2)));
    // the same name, the same number and change statements of the row
    QVariantMap same = others;
    same.insert(QStringLiteral("podrazd"), row.intOf(QStringLiteral("DIC_PODRAZD_ID")));
    QVariantMap byName = same;
    byName.insert(QStringLiteral("nazva"), row.value(QStringLiteral("NAZVA")).toString());
    byName.insert(QStringLiteral("budhoz"), row.value(QStringLiteral("SHTAT_BUD_HOZ")));
    const auto sameName = scalarValue(
        t, QStringLiteral("select first 1 reg_shtat_id from reg_shtat where ") + institutionWhere() +
               QStringLiteral(" and dic_podrazd_id = :podrazd and reg_shtat_id <> :reg_shtat_id and nazva = :nazva and "
                              "shtat_bud_hoz is not distinct from cast(:budhoz as varchar(20)) and coalesce(stavka, 0) + "
                              "coalesce(stavka_zan, 0) + coalesce(stavka_svob, 0) + coalesce(stavka_fiz, 0) + "
                              "coalesce(stavka_zan_dek, 0) > 0"),
        byName);
    if (sameName) {
        if (!isEdit)
            return refuseWith(QCoreApplication::translate("vc::staff::StaffRowSave", "Запис з такою назвою вже занесено по даному підрозділу!"), rowfield::Name);
        if (!AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Запис з такою назвою вже занесено по даному підрозділу!\r\nПродовжити?")))
            return refuse(rowfield::Name);
    }
    QVariantMap byNumber = same;
    byNumber.insert(QStringLiteral("prioritet"), row.value(QStringLiteral("PRIORITET")));
    const auto sameNumber = scalarValue(
        t, QStringLiteral("select first 1 reg_shtat_id from reg_shtat where ") + institutionWhere() +
               QStringLiteral(" and dic_podrazd_id = :podrazd and reg_shtat_id <> :reg_shtat_id and prioritet = "
                              ":prioritet"),
        byNumber);
    if (sameNumber && !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Увага! Запис з таким номером рядка вже існує.\r\nПродовжити?")))
        return refuse(rowfield::Number);
    if (!row.IsNew) {
        const auto lines = scalarValue(
            t, QStringLiteral("select first 1 reg_shtat_id from reg_shtat_zam where ") + kStatementLinesOfRow,
            rowParams(row));
        if (lines && !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Увага! По даній посаді були занесені дані в відомість замін.\r\nПродовжити?")))
            return refuse(QString());
    }
    verdict.Ok = true;
    return verdict;
}

namespace {

db::StoredRowKey storedStaffRowKey(const TStaffKey& key) { return StaffRowKey(QStringLiteral("REG_SHTAT"), key); }

} // namespace

void StoreStaffRow(TStaffRowRecord& row, const TStaffRowVerdict& verdict, const QDate& workingDate)
{
    db::Database& database = requireMainConnection();
    TStaffRowRecord done = row;
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query q(database, tr);
        if (done.IsNew) {
            QVariantMap p = institutionParams(done.Institution);
            QString sql = QStringLiteral("select max(reg_shtat_id) from reg_shtat where ") + institutionWhere();
            if (TSettings::GetInstance()->boolValue(TIniSetting::isEnableRemoteDepartment)) {
                sql += QStringLiteral(" and reg_shtat_id < :upper");
                p.insert(QStringLiteral("upper"), (GetWorkstationRangeIndex() + 1) * WorkstationBlockSize);
            }
            done.RowId = std::max(1, GetNextKeyValue(sql, true, p, &tr));
            QStringList names{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                              QStringLiteral("NOM_USTAN"), QStringLiteral("REG_SHTAT_ID")};
            names += StaffRowColumns();
            QStringList marks;
            for (const QString& n : names)
                marks << u':' + n;
            q.prepare(QStringLiteral("insert into reg_shtat (%1) values (%2)")
                          .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
            q.setParam(QStringLiteral("DIC_OBLAST_ID"), done.Institution.Region);
            q.setParam(QStringLiteral("GRUPPA"), done.Institution.Group);
            q.setParam(QStringLiteral("TERRITORIY"), done.Institution.Territory);
            q.setParam(QStringLiteral("NOM_USTAN"), done.Institution.Institution);
            q.setParam(QStringLiteral("REG_SHTAT_ID"), done.RowId);
            for (const QString& c : StaffRowColumns())
                q.setParam(c, bindable(c, done.value(c)));
            q.execute();
        } else {
            // Only the changed columns, and only while they still hold the values read: a change
            // made meanwhile on another workstation is told, not overwritten.
            QVariantMap edited, original;
            for (const QString& c : StaffRowColumns()) {
                if (!done.changed(c))
                    continue;
                edited.insert(c, bindable(c, done.value(c)));
                if (done.Original.contains(c))
                    original.insert(c, done.Original.value(c));
            }
            if (!edited.isEmpty()) {
                if (!db::LockStoredRow(database, tr, storedStaffRowKey(done.Key())))
                    throw db::StoredRowRefusal(database, storedStaffRowKey(done.Key()), true);
                db::UpdateStoredRow(database, tr, storedStaffRowKey(done.Key()), original, edited);
            }
        }
        if (verdict.WriteHeadSalary)
            TPayment::SetHeadSalaryIntoDictionary(workingDate, done.Institution,
                                                  done.moneyOf(QStringLiteral("OKLAD_SHTAT")), tr);
        if (!done.IsNew && done.changed(QStringLiteral("DIC_SPEC_ID"))) {
            // the posts on the row take the category and attestation of the new speciality
            struct PostRef {
                TWorkerKey worker;
                int post;
            };
            QList<PostRef> posts;
            db::Query r(database, tr);
            r.prepare(QStringLiteral("select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                     "r.reg_kadr_rabota_id from reg_kadr_rabota r where") +
                      postsOfRow(QStringLiteral("r.")) + QStringLiteral(" and r.stan_zapisi <> '2'"));
            r.setParams(staffParams(done.Key()));
            r.execute();
            while (r.next())
                posts.append({{{intValue(r.value(0)), intValue(r.value(1)), intValue(r.value(2)), intValue(r.value(3))},
                               intValue(r.value(4))},
                              intValue(r.value(5))});
            r.close();
            for (const PostRef& p : posts) {
                const auto med2 = scalarValue(tr, QStringLiteral("select dic_med_prac_id2 from reg_kadr_pd where ") +
                                                      workerWhere(),
                                              workerParams(p.worker));
                const int staffType = med2 ? intValue(*med2) : 0;
                const TLastAttestation last =
                    GetLastAttestationCategory(p.worker, done.value(QStringLiteral("DIC_SPEC_ID")), staffType, &tr);
                db::Query u(database, tr);
                u.prepare(QStringLiteral("update reg_kadr_rabota set dic_kateg_id = :kateg, reg_kadr_attest_id = "
                                         ":attest where ") +
                          workerWhere() + QStringLiteral(" and reg_kadr_rabota_id = :post"));
                u.setParams(workerParams(p.worker));
                u.setParam(QStringLiteral("post"), p.post);
                u.setParam(QStringLiteral("kateg"), last.categoryId);
                u.setParam(QStringLiteral("attest"), last.attestationId);
                u.execute();
            }
        }
    });
    done.IsNew = false;
    done.Original = done.Values;
    row = done;
}

bool RenumberStaffRows(const TStaffKey& current, TRenumberShift shift)
{
    db::Database& database = requireMainConnection();
    return db::RunInTransaction(database, [&](db::Transaction& tr) {
        TStaffRowRecord row;
        if (!LoadStaffRow(current, row, &tr))
            return false;
        const int p = row.intOf(QStringLiteral("PRIORITET"));
        int c = p - int(shift);
        QVariantMap params = institutionParams(current.Institution);
        params.insert(QStringLiteral("n"), c + 1);
        const auto taken = scalarValue(tr, QStringLiteral("select first 1 reg_shtat_id from reg_shtat where ") +
                                               institutionWhere() + QStringLiteral(" and prioritet = :n"),
                                       params);
        if (taken && !AskYesNo(QCoreApplication::translate("vc::staff::StaffRowSave", "Увага! Запис з таким номером рядка вже існує.\r\nПродовжити?"), TMsgDlgBtn::mbYes))
            return false;
        if (c < 0 || c >= MaxRowNumber)
            return false;
        // the rows of the subdivision in the list's order, from the current one on
        QList<int> ids;
        {
            QVariantMap lp = institutionParams(current.Institution);
            lp.insert(QStringLiteral("podrazd"), row.value(QStringLiteral("DIC_PODRAZD_ID")));
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select reg_shtat_id from reg_shtat where ") + institutionWhere() +
                      QStringLiteral(" and dic_podrazd_id is not distinct from cast(:podrazd as integer) order by "
                                     "prioritet nulls last, reg_shtat_id"));
            q.setParams(lp);
            q.execute();
            bool from = false;
            while (q.next()) {
                const int id = intValue(q.value(0));
                from = from || id == current.Staff;
                if (from)
                    ids.append(id);
            }
        }
        db::Query u(database, tr);
        u.prepare(QStringLiteral("update reg_shtat set prioritet = :n where ") + staffWhere());
        bool changed = false;
        for (int id : ids) {
            if (c >= MaxRowNumber)
                break;
            ++c;
            u.setParams(staffParams({current.Institution, id}));
            u.setParam(QStringLiteral("n"), c);
            u.execute();
            changed = true;
        }
        return changed;
    });
}

TStaffRowRemoval InspectStaffRowRemoval(const TStaffKey& key, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    t.startIfNeeded();
    TStaffRowRemoval r;
    TStaffRowRecord row;
    if (!LoadStaffRow(key, row, &t))
        return r;
    r.Exists = true;
    r.Name = row.value(QStringLiteral("NAZVA")).toString();
    const QString posts =
        QStringLiteral("select count(*) from reg_kadr_rabota where") + postsOfRow(QString()) + QStringLiteral(" and stan_zapisi ");
    const QVariantMap p = staffParams(key);
    const int active = intValue(scalarValue(t, posts + QStringLiteral("<> '2'"), p).value_or(0));
    r.Occupied = active > 0 || row.moneyOf(QStringLiteral("STAVKA_ZAN")) != db::Decimal(0, 2);
    r.DismissedPosts = intValue(scalarValue(t, posts + QStringLiteral("= '2'"), p).value_or(0));
    r.StatementLines = intValue(
        scalarValue(t, QStringLiteral("select count(*) from reg_shtat_zam where ") + kStatementLinesOfRow, p)
            .value_or(0));
    r.PaymentRows = intValue(
        scalarValue(t, QStringLiteral("select count(*) from reg_shtat_opl where ") + staffWhere(), p).value_or(0));
    return r;
}

void RemoveStaffRow(const TStaffKey& key, db::Transaction& tr)
{
    const TStaffRowRemoval now = InspectStaffRowRemoval(key, &tr);
    if (!now.Exists)
        throw db::StoredRowRefusal(tr.database(), storedStaffRowKey(key), true, true);
    if (now.Occupied)
        throw db::DbError::forUser(QCoreApplication::translate("vc::staff::StaffRowSave", "Вилучення не можливе!!!") + u'\n' + QCoreApplication::translate("vc::staff::StaffRowSave", "Спочатку треба звільнити людей з цієї посади."));
    const QVariantMap p = staffParams(key);
    const auto run = [&](const QString& sql) {
        db::Query q(tr.database(), tr);
        q.prepare(sql);
        q.setParams(p);
        q.execute();
        return q.rowsAffected();
    };
    run(QStringLiteral("delete from reg_shtat_zam where ") + kStatementLinesOfRow);
    // the dismissed posts with their pay rows; their work-book entries stay with the worker
    run(QStringLiteral("delete from reg_kadr_opl o where exists (select 1 from reg_kadr_rabota r where") +
        postsOfRow(QStringLiteral("r.")) + QStringLiteral(" and r.stan_zapisi = '2'") +
        QStringLiteral(" and o.dic_oblast_id = r.dic_oblast_id and o.gruppa = r.gruppa and o.territoriy = r.territoriy "
                       "and o.nom_ustan = r.nom_ustan and o.reg_kadr_pd_id = r.reg_kadr_pd_id and "
                       "o.reg_kadr_rabota_id = r.reg_kadr_rabota_id)"));
    run(QStringLiteral("delete from reg_kadr_rabota where") + postsOfRow(QString()) + QStringLiteral(" and stan_zapisi = '2'"));
    run(QStringLiteral("delete from reg_shtat_opl where ") + staffWhere());
    if (run(QStringLiteral("delete from reg_shtat where ") + staffWhere()) != 1)
        throw db::StoredRowRefusal(tr.database(), storedStaffRowKey(key), true, true);
}

} // namespace vc::staff
