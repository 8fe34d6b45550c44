#include "staff/PaymentReport.h"

#include "core/data/SqlText.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/keys/KeyParams.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Formatting.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "core/settings/Settings.h"
#include "staff/Payment.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"
#include "staff/StaffUtil.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMap>
#include <functional>

namespace vc::staff {

namespace {

QString trText(const char* s) { return QCoreApplication::translate("vc::staff::PaymentReport", s); }

struct Column {
    const char* name;
    const char* caption;
    bool summed;
};

const QList<Column>& staffColumns()
{
    static const QList<Column> c = {
        {"PRIORITET", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "№ з/п"), false},
        {"NAZVA_POS", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Назва посади"), false},
        {"POST_CODE", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Код КП"), false},
        {"TARIF", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Тарифний розряд"), false},
        {"KATEG_NAZVA", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Категорія"), false},
        {"OKLAD", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Посадовий оклад з підвищеннями"), false},
        {"STAVKA_ZAN", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Кількість ставок"), true},
        {"N1", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Надбавки"), true},
        {"N301", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за тривалість безперервної роботи"), true},
        {"N320", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за вислугу років"), true},
        {"N311", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за професійну майстерність"), true},
        {"D1", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Доплати"), true},
        {"D205", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за науковий ступінь"), true},
        {"D207", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за шкідливі умови праці"), true},
        {"D2", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Підвищення"), true},
        {"OKLAD_SHTAT", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Фонд заробітної плати на місяць"), true},
        {"OKLAD_YEAR", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Фонд заробітної плати за період"), true},
    };
    return c;
}

const QList<Column>& tariffColumns()
{
    static const QList<Column> c = {
        {"PRIORITET", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "№ з/п"), false},
        {"NAZVA_POS", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Назва посади"), false},
        {"POST_CODE", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Код КП"), false},
        {"PIB", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Прізвище, ім'я, по батькові"), false},
        {"DIC_TARIF_ID", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Тарифний розряд"), false},
        {"KATEG_NAZVA", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Категорія"), false},
        {"OKLAD_SHTAT", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Посадовий оклад"), false},
        {"STAVKA_OSN", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Ставок за основною посадою"), true},
        {"STAVKA_SOVM", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Ставок за сумісництвом"), true},
        {"P1", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Підвищення за категорію, керівництво"), true},
        {"P2", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "головним спеціалістам"), true},
        {"P3", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за диплом з відзнакою"), true},
        {"P4", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за особливі умови"), true},
        {"P5", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "у сільській місцевості"), true},
        {"P6", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "інші підвищення"), true},
        {"NIGHT", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Нічні"), true},
        {"D1", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Вид доплати"), false},
        {"D_VIDS", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "% доплати"), false},
        {"D_ABS", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Доплати"), true},
        {"N1", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Вид надбавки"), false},
        {"N_VIDS", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "% надбавки"), false},
        {"N_ABS", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Надбавки"), true},
        {"OKLAD_ALL", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Оклад з підвищеннями"), false},
        {"FOND", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Фонд заробітної плати"), true},
    };
    return c;
}

// The columns of a list with the report's options: the top-up columns only when asked for.
QList<Column> columnsFor(const TPaymentReport& r, TPaymentReportType type)
{
    QList<Column> c = type == TPaymentReportType::prtStaff ? staffColumns() : tariffColumns();
    if (type == TPaymentReportType::prtStaff && r.SESReport) {
        // the long breakdown in place of the short one
        static const QList<Column> allowances = {
            {"N301", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за тривалість безперервної роботи"), true},
            {"N305", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за інтенсивність праці"), true},
            {"N311", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за професійну майстерність"), true},
            {"N312", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за почесне звання"), true},
            {"NIN", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "інші надбавки"), true}};
        static const QList<Column> surcharges = {
            {"D201", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за керівництво"), true},
            {"D204", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за суміщення"), true},
            {"D205", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за науковий ступінь"), true},
            {"D207", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за шкідливі умови праці"), true},
            {"D209", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "за роботу з дезінфекційними засобами"), true},
            {"DIN", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "інші доплати"), true}};
        const auto replace = [&c](const QStringList& names, const QList<Column>& with) {
            int at = -1;
            for (int j = int(c.size()) - 1; j >= 0; --j)
                if (names.contains(QString::fromLatin1(c[j].name))) {
                    at = j;
                    c.removeAt(j);
                }
            for (int k = 0; k < with.size(); ++k)
                c.insert(at + k, with[k]);
        };
        replace({QStringLiteral("N301"), QStringLiteral("N320"), QStringLiteral("N311")}, allowances);
        replace({QStringLiteral("D205"), QStringLiteral("D207")}, surcharges);
    }
    if (type == TPaymentReportType::prtTariff && r.ShowIncreasePercent) {
        static const char* const vids[] = {"P1_VIDS", "P2_VIDS", "P3_VIDS", "P4_VIDS", "P5_VIDS", "P6_VIDS"};
        for (int i = 5; i >= 0; --i) {
            const QByteArray p = QByteArray("P") + QByteArray::number(i + 1);
            for (int j = 0; j < c.size(); ++j)
                if (p == c[j].name) {
                    c.insert(j + 1, {vids[i], QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "%"), false});
                    break;
                }
        }
    }
    if (r.DiffPayment)
        c.append({"OKLAD_DIFF", QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Доплата до мінімальної заробітної плати"),
                  true});
    if (r.DiffExtPayment) {
        c.append({"OKLAD_DIFFEXT",
                  QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Доплата до мінімальної суми посади (лікарі)"), true});
        c.append({"OKLAD_DIFFEXT2",
                  QT_TRANSLATE_NOOP("vc::staff::PaymentReport", "Доплата до мінімальної суми посади (інші)"), true});
    }
    return c;
}

db::Decimal zero() { return db::Decimal(0, 2); }

// One worker post or the vacancy of a staff row.
struct LineValues {
    db::Decimal rateMain = zero(), rateExt = zero(), salary = zero(), increase = zero(), surcharge = zero(),
                allowance = zero(), pay = zero(), periodPay = zero(), extMin = zero(), diff = zero(),
                diffExt = zero(), diffExt2 = zero();
    QHash<int, db::Decimal> byKind;
    QHash<int, double> percentByKind;
    QHash<int, int> typeByKind;
    db::Decimal rate() const { return DecimalAdd(rateMain, rateExt); }
    db::Decimal kinds(std::initializer_list<int> ks) const
    {
        db::Decimal s = zero();
        for (int k : ks)
            s = DecimalAdd(s, byKind.value(k, zero()));
        return s;
    }
};

struct StaffRowInfo {
    TStaffKey key;
    QString name, postCode, budget;
    int grade = 0, staffType = 0, calcType = 0, k4 = 0, vacancyCategory = 0, workerType = 0;
    QString rivenBase;
    bool head = false;
    bool night = false; // its subdivision pays the night surcharge
    double percent = 0; // of the head's or chief accountant's salary
    db::Decimal free = zero(), tempFree = zero(), s2 = zero(), s1 = zero();
};

struct SubInfo {
    int id;
    QString name, prioritet;
};

// The groups of staff rows of a subdivision or of the whole list with their totals, in the order
// in which they first got values.
struct Groups {
    QList<int> order;
    QHash<int, TReportRow> totals;
};

class Builder {
public:
    Builder(const TPaymentReport& r, TPaymentReportType type, db::Transaction& tr)
        : m_r(r), m_type(type), m_tr(tr), m_payment(&tr)
    {
        m_payment.SetDate(r.ReportDate.isValid() ? r.ReportDate : PayWorkingDate());
        m_payment.SetCalculateSalary(r.Calculate);
        m_payment.SetKeepReads(true); // a list writes nothing
        m_tempFreeByWorker = TSettings::GetInstance()->intValue(TIniSetting::vl4TempVacanciesCalculatingMethod) == 1;
        for (const Column& c : columnsFor(r, type))
            if (c.summed)
                m_summed << QString::fromLatin1(c.name);
        // the salaries and increases that the total rows show, carried along with the lines
        m_summed << kTotalSalary << kTotalIncrease;
        m_currentMinimal = m_payment.MinimalWage().MinimalWage;
        if (r.CalcAddPayment) {
            const auto v = scalarValue(tr, QStringLiteral("select procent from dic_opl where dic_opl_id = 401"));
            m_nightPercent = v ? doubleValue(*v) : 0;
        }
    }

    QList<TReportRow> run()
    {
        loadSubdivisions();
        QList<TReportRow> out;
        TReportRow total;
        Groups groups;
        if (m_r.Subdivision.Subdivision < 1) {
            for (const SubInfo& s : m_subs)
                if (parentOf(s) < 0)
                    subdivision(s, out, total, groups);
        } else {
            for (const SubInfo& s : m_subs)
                if (s.id == m_r.Subdivision.Subdivision)
                    subdivision(s, out, total, groups);
        }
        if (m_r.CommonSummary && hasRates(total)) {
            TReportRow sep;
            sep.style = 2;
            out.append(sep);
            total.style = 1;
            total.text.insert(QStringLiteral("NAZVA_POS"),
                              m_type == TPaymentReportType::prtStaff
                                  ? QCoreApplication::translate("vc::staff::PaymentReport", "  Разом по ЛПЗ: у т.ч.")
                                  : QCoreApplication::translate("vc::staff::PaymentReport", "  Разом по тарифікаційному списку: у т.ч."));
            out.append(total);
            // the list's total by group
            for (int g : groups.order)
                out.append(groupRow(g, groups.totals.value(g), true, true));
            if (m_type == TPaymentReportType::prtTariff)
                closingLines(out, total, groups);
        }
        if (m_r.SummaryByPayment)
            paymentSummary(out);
        showTotalSalaries(out);
        return out;
    }

    // The tariff list closes with its rates and pay fund in words of one line each: "Разом: "
    // with "<rates> ст.,    <fund> грн.", then under "  у т.ч." the same for every group.
    void closingLines(QList<TReportRow>& out, const TReportRow& total, const Groups& groups)
    {
        const auto ratesAndFund = [](const TReportRow& r) {
            QLocale locale;
            locale.setNumberOptions(QLocale::OmitGroupSeparator);
            const db::Decimal rates = DecimalAdd(r.number(QStringLiteral("STAVKA_OSN")), r.number(QStringLiteral("STAVKA_SOVM")));
            return locale.toString(rates.toDouble(), 'g', QLocale::FloatingPointShortest) +
                   QCoreApplication::translate("vc::staff::PaymentReport", " ст.,    ") +
                   locale.toString(r.number(QStringLiteral("FOND")).rescaled(2).toDouble(), 'f', 2) +
                   QCoreApplication::translate("vc::staff::PaymentReport", " грн.");
        };
        const auto line = [&](const QString& caption, const QString& amounts) {
            TReportRow r;
            r.text.insert(QStringLiteral("NAZVA_POS"), caption);
            if (!amounts.isEmpty())
                r.text.insert(QStringLiteral("PIB"), amounts);
            out.append(r);
        };
        TReportRow sep;
        sep.style = 2;
        out.append(sep);
        line(QCoreApplication::translate("vc::staff::PaymentReport", "Разом: "), ratesAndFund(total));
        if (!groups.order.isEmpty())
            line(QCoreApplication::translate("vc::staff::PaymentReport", "  у т.ч."), {});
        for (int g : groups.order)
            line(QStringLiteral("  ") + groupName(g) + u':', ratesAndFund(groups.totals.value(g)));
    }

    // Total rows show the salaries of their lines (with SalaryAndIncreaseSummaryOnRate each for
    // its rates) with the increases: staff list OKLAD, tariff list OKLAD_SHTAT and OKLAD_ALL.
    // Lines keep their own salary.
    void showTotalSalaries(QList<TReportRow>& rows) const
    {
        for (TReportRow& r : rows) {
            if (!r.value.contains(kTotalSalary))
                continue;
            const db::Decimal salary = r.value.take(kTotalSalary);
            const db::Decimal increase = r.value.take(kTotalIncrease);
            if (r.style != 1 && r.style != 3)
                continue;
            if (m_type == TPaymentReportType::prtStaff) {
                r.value.insert(QStringLiteral("OKLAD"), DecimalAdd(salary, increase));
            } else {
                r.value.insert(QStringLiteral("OKLAD_SHTAT"), salary);
                r.value.insert(QStringLiteral("OKLAD_ALL"), DecimalAdd(salary, increase));
            }
        }
    }
    inline static const QString kTotalSalary = QStringLiteral("TOTAL_SALARY");
    inline static const QString kTotalIncrease = QStringLiteral("TOTAL_INCREASE");

    // The amounts of the whole list by pay type and kind.
    void paymentSummary(QList<TReportRow>& out)
    {
        out.append(TReportRow());
        const bool staffList = m_type == TPaymentReportType::prtStaff;
        const auto amount = [&](TReportRow& r, const db::Decimal& value) {
            if (staffList)
                r.value.insert(QStringLiteral("OKLAD"), value);
            else
                r.text.insert(QStringLiteral("PIB"),
                              value.rescaled(2).toString() + QCoreApplication::translate("vc::staff::PaymentReport", " грн."));
        };
        QMap<int, db::Decimal> byType;
        for (auto it = m_kindTotals.cbegin(); it != m_kindTotals.cend(); ++it)
            byType[it.key().first] = DecimalAdd(byType.value(it.key().first, zero()), it.value());
        int lastType = -1;
        for (auto it = m_kindTotals.cbegin(); it != m_kindTotals.cend(); ++it) {
            const int type = it.key().first, kind = it.key().second;
            if (type != lastType) {
                lastType = type;
                TReportRow heading;
                heading.style = 1;
                const auto name = scalarValue(m_tr, QStringLiteral("select nazva from dic_tip_opl where dic_tip_opl_id = :t"),
                                              {{QStringLiteral("t"), type}});
                heading.text.insert(QStringLiteral("NAZVA_POS"),
                                    (name && !isNullValue(*name) ? name->toString().trimmed() : QString()) + u':');
                amount(heading, (type >= 2 && type <= 4) ? byType.value(type) : zero());
                out.append(heading);
            }
            TReportRow row;
            const auto shortName = scalarValue(m_tr, QStringLiteral("select short_name from dic_opl where dic_opl_id = :k"),
                                               {{QStringLiteral("k"), kind}});
            row.text.insert(QStringLiteral("NAZVA_POS"),
                            QStringLiteral("  ") +
                                (shortName && !isNullValue(*shortName) ? shortName->toString().trimmed() : QString()));
            amount(row, it.value());
            out.append(row);
        }
    }

    QStringList summed() const { return m_summed; }

private:
    const TPaymentReport& m_r;
    TPaymentReportType m_type;
    db::Transaction& m_tr;
    TPayment m_payment;
    bool m_tempFreeByWorker = false;
    db::Decimal m_currentMinimal = zero();
    double m_nightPercent = 0;
    QMap<std::pair<int, int>, db::Decimal> m_kindTotals; // (type, kind): the amounts of the whole list
    QStringList m_summed;
    QList<SubInfo> m_subs;
    int m_index = 0;

    bool hasRates(const TReportRow& r) const
    {
        return r.number(QStringLiteral("STAVKA_ZAN")).units != 0 || r.number(QStringLiteral("STAVKA_OSN")).units != 0 ||
               r.number(QStringLiteral("STAVKA_SOVM")).units != 0;
    }
    void addTotals(TReportRow& to, const TReportRow& from) const
    {
        for (const QString& c : m_summed)
            to.value[c] = DecimalAdd(to.number(c), from.number(c));
    }

    void loadSubdivisions()
    {
        std::unique_ptr<db::Query> qOwn;
        db::Query& q = preparedQuery(m_tr, QStringLiteral("select dic_podrazd_id, nazva, prioritet from dic_podrazd where payment = 1 and ") +
                 institutionWhere() + QStringLiteral(" order by prioritet, dic_podrazd_id"), qOwn);
        q.setParams(institutionParams(m_r.Subdivision.Institution));
        q.execute();
        while (q.next())
            m_subs.append({intValue(q.value(0)), q.value(1).toString(), q.value(2).toString().trimmed()});
    }
    // the index of the subdivision a subdivision is directly nested in; -1 for top level
    int parentOf(const SubInfo& s) const
    {
        int best = -1;
        for (int i = 0; i < m_subs.size(); ++i) {
            const QString& p = m_subs[i].prioritet;
            if (!p.isEmpty() && s.prioritet.startsWith(p + u'.') &&
                (best < 0 || p.size() > m_subs[best].prioritet.size()))
                best = i;
        }
        return best;
    }

    void subdivision(const SubInfo& s, QList<TReportRow>& out, TReportRow& parentTotals, Groups& given)
    {
        if (m_r.NumberBySubdivision)
            m_index = 0;
        QList<TReportRow> rows;
        TReportRow heading;
        heading.style = 3;
        heading.text.insert(QStringLiteral("PRIORITET"), PriorityToDisplay(s.prioritet));
        heading.text.insert(QStringLiteral("NAZVA_POS"), QStringLiteral("    ") + s.name);
        TReportRow totals;
        Groups own;
        int current = 0, bookmark = -1;
        for (const StaffRowInfo& row : staffRows(s.id)) {
            QList<TReportRow> lines = staffRowLines(row);
            TReportRow rowTotals;
            for (const TReportRow& l : lines)
                addTotals(rowTotals, l);
            addTotals(totals, rowTotals);
            if (hasRates(rowTotals)) {
                const int g = groupOf(row);
                addToGroup(own, g, rowTotals);
                if (g != current) {
                    closeGroup(current, rows, own, bookmark);
                    current = g;
                    openGroup(g, rows, own, bookmark);
                }
            }
            rows += lines;
        }
        closeGroup(current, rows, own, bookmark);
        QList<SubInfo> children;
        for (const SubInfo& child : m_subs)
            if (parentOf(child) >= 0 && m_subs[parentOf(child)].id == s.id)
                children << child;
        const bool common = m_r.SummaryMode() == TSummaryMode::smCommon;
        const bool groupTotals = m_type == TPaymentReportType::prtTariff || m_r.ShtaffGroupView;
        if (!common && hasRates(totals)) {
            rows.append(subdivisionTotalRow(s, totals, children.isEmpty()));
            if (groupTotals)
                for (int g : own.order)
                    rows.append(groupRow(g, own.totals.value(g), true, true));
        }
        Groups mine = own; // the subdivision's groups and those of its children
        for (const SubInfo& child : children) {
            TReportRow childTotals;
            Groups childGroups;
            subdivision(child, rows, childTotals, childGroups);
            addTotals(totals, childTotals);
            addGroups(mine, childGroups);
        }
        if (!hasRates(totals))
            return; // a subdivision without any rate leaves no rows
        if (common) {
            addTotals(heading, totals);
        } else if (!children.isEmpty()) {
            rows.append(subdivisionTotalRow(s, totals, true));
            if (groupTotals)
                for (int g : mine.order)
                    rows.append(groupRow(g, mine.totals.value(g), true, true));
        }
        out.append(heading);
        out += rows;
        addTotals(parentTotals, totals);
        addGroups(given, mine);
    }

    TReportRow subdivisionTotalRow(const SubInfo& s, const TReportRow& totals, bool grand) const
    {
        TReportRow r;
        r.style = 1;
        r.text.insert(QStringLiteral("NAZVA_POS"),
                      (grand ? QCoreApplication::translate("vc::staff::PaymentReport", "  Разом по підрозділу ")
                             : QCoreApplication::translate("vc::staff::PaymentReport", "  По підрозділу ")) +
                          u'"' + s.name.trimmed() + u'"' + QCoreApplication::translate("vc::staff::PaymentReport", " у т.ч."));
        addTotals(r, totals);
        return r;
    }

    // Groups of staff rows: staff types 1 to 5 as they are, the rest "other staff", with the
    // professionals and specialists (worker types 20, 21) and worker type 10 apart.
    int groupOf(const StaffRowInfo& r) const
    {
        if (r.staffType >= 1 && r.staffType <= 5)
            return r.staffType;
        if (r.staffType != 6)
            return 6;
        if (r.workerType == 20 || r.workerType == 21)
            return 7;
        if (r.workerType == 10)
            return 8;
        if (m_r.ProfessionalGroups() && m_r.SummaryMode() == TSummaryMode::smByMedTypeWithHighEducation &&
            r.rivenBase == QLatin1String("1"))
            return 8;
        return 6;
    }
    QString groupName(int g)
    {
        if (const auto it = m_groupNames.constFind(g); it != m_groupNames.constEnd())
            return *it;
        QString name;
        const auto read = [&](const QString& sql, int id) {
            const auto v = scalarValue(m_tr, sql, {{QStringLiteral("id"), id}});
            return v && !isNullValue(*v) ? v->toString().trimmed() : QString();
        };
        const QString medType = QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = :id");
        if (g >= 1 && g <= 5)
            name = read(medType, g);
        else if (g == 6)
            name = QCoreApplication::translate("vc::staff::PaymentReport", "інший персонал");
        else if (g == 7 && m_r.ProfessionalGroups())
            name = QCoreApplication::translate("vc::staff::PaymentReport", "професіонали і фахівці");
        else if (g == 8)
            name = read(QStringLiteral("select nazva from dic_tip_prac where dic_tip_prac_id = :id"), 10);
        else
            name = read(medType, 6);
        m_groupNames.insert(g, name);
        return name;
    }
    void addToGroup(Groups& groups, int g, const TReportRow& values) const
    {
        if (!groups.totals.contains(g))
            groups.order << g;
        addTotals(groups.totals[g], values);
    }
    void addGroups(Groups& to, const Groups& from) const
    {
        for (int g : from.order)
            addToGroup(to, g, from.totals.value(g));
    }
    // "    " + the name (with the name flag), else "    всього " + the name; the totals when given.
    TReportRow groupRow(int g, const TReportRow& totals, bool withTotals, bool name)
    {
        TReportRow r;
        r.style = 1;
        r.text.insert(QStringLiteral("NAZVA_POS"),
                      (name ? QStringLiteral("    ") : QCoreApplication::translate("vc::staff::PaymentReport", "    всього ")) +
                          groupName(g));
        if (withTotals)
            addTotals(r, totals);
        return r;
    }
    void openGroup(int g, QList<TReportRow>& rows, const Groups& own, int& bookmark)
    {
        switch (m_r.GroupView) {
        case TGroupView::gvBeginEndSummary:
            rows.append(groupRow(g, {}, false, true));
            break;
        case TGroupView::gvBeginSummary:
            rows.append(groupRow(g, own.totals.value(g), true, true)); // the totals so far, made final on closing
            bookmark = int(rows.size()) - 1;
            break;
        case TGroupView::gvEndSummary:
        case TGroupView::gvNone:
            break;
        }
    }
    void closeGroup(int g, QList<TReportRow>& rows, const Groups& own, int& bookmark)
    {
        if (g <= 0)
            return;
        switch (m_r.GroupView) {
        case TGroupView::gvBeginEndSummary:
            rows.append(groupRow(g, own.totals.value(g), true, false));
            break;
        case TGroupView::gvEndSummary:
            rows.append(groupRow(g, own.totals.value(g), true, true));
            break;
        case TGroupView::gvBeginSummary:
            if (bookmark >= 0)
                rows[bookmark] = groupRow(g, own.totals.value(g), true, true);
            bookmark = -1;
            break;
        case TGroupView::gvNone:
            break;
        }
    }
    QHash<int, QString> m_groupNames;

    QList<StaffRowInfo> staffRows(int subdivisionId)
    {
        QList<StaffRowInfo> out;
        std::unique_ptr<db::Query> qOwn;
        db::Query& q = preparedQuery(m_tr, QStringLiteral("select s.reg_shtat_id, s.nazva, d.zkpptr, s.dic_tarif_id, s.dic_med_prac_id, "
                                "s.is_percent_chief_salar1, s.k4_prof, s.dic_kateg_id, s.k_sklad, s.stavka_svob, "
                                "s.stavka_zan_dek, s.oklad_shtat_2, s.oklad_shtat_1, s.shtat_bud_hoz, s.percent_chief_salary, "
                                "p.addpayment, s.dic_tip_prac_id, s.riven_base from reg_shtat s left join dic_dolgnost d on d.k4_prof = s.k4_prof "
                                "left join dic_podrazd p on p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa "
                                "and p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan and "
                                "p.dic_podrazd_id = s.dic_podrazd_id where ") +
                 institutionWhere(QStringLiteral("s.")) +
                 (m_r.BudgetType == TBudgetType::btNone ? QString() : QStringLiteral(" and s.shtat_bud_hoz = :budget")) +
                 QStringLiteral(" and s.dic_podrazd_id = :sub") +
                 (m_r.SortType == 1 ? QStringLiteral(" order by s.prioritet, s.dic_med_prac_id, s.dic_tip_prac_id desc, s.nazva")
                                    : QStringLiteral(" order by s.dic_med_prac_id, s.dic_tip_prac_id desc, s.prioritet, s.nazva")),
                 qOwn);
        q.setParams(institutionParams(m_r.Subdivision.Institution));
        q.setParam(QStringLiteral("sub"), subdivisionId);
        if (m_r.BudgetType != TBudgetType::btNone)
            q.setParam(QStringLiteral("budget"), m_r.BudgetType == TBudgetType::btBudget ? QStringLiteral("бюджет")
                                                                                       : QStringLiteral("госпрозрахунок"));
        q.execute();
        while (q.next()) {
            StaffRowInfo r;
            r.key = {m_r.Subdivision.Institution, intValue(q.value(0))};
            r.name = q.value(1).toString();
            r.postCode = q.value(2).toString();
            r.grade = intValue(q.value(3));
            r.staffType = intValue(q.value(4));
            r.calcType = intValue(q.value(5));
            r.k4 = intValue(q.value(6));
            r.vacancyCategory = intValue(q.value(7));
            r.head = q.value(8).toString().trimmed() == QStringLiteral("керівник") || r.k4 == 2006;
            r.free = moneyValue(q.value(9));
            r.tempFree = moneyValue(q.value(10));
            r.s2 = moneyValue(q.value(11));
            r.s1 = moneyValue(q.value(12));
            r.budget = q.value(13).toString();
            r.percent = doubleValue(q.value(14));
            r.night = intValue(q.value(15)) == 1;
            r.workerType = intValue(q.value(16));
            r.rivenBase = q.value(17).toString().trimmed();
            out.append(r);
        }
        return out;
    }

    QString categoryName(const StaffRowInfo& row, int category)
    {
        if (IsOthersTariffRow(row.staffType, row.k4) || row.staffType == 0 || row.staffType == 3)
            return QString();
        if (const auto it = m_categoryNames.constFind(category); it != m_categoryNames.constEnd())
            return *it;
        auto v = scalarValue(m_tr, QStringLiteral("select skor_nazva from dic_kateg where dic_kateg_id > 0 and "
                                                  "dic_kateg_id = :k"),
                             {{QStringLiteral("k"), category}});
        if (!v || isNullValue(*v) || v->toString().isEmpty())
            v = scalarValue(m_tr, QStringLiteral("select skor_nazva from dic_kateg where dic_kateg_id = 6"));
        const QString name = v && !isNullValue(*v) ? v->toString() : QString();
        m_categoryNames.insert(category, name);
        return name;
    }
    QHash<int, QString> m_categoryNames; // the short names of the categories met
    TPaymentUtil::TCategoryReads m_categoryReads;

    QString tariffText(const StaffRowInfo& row, int category, bool vacant)
    {
        if (row.calcType == 0 || row.calcType == 1) {
            const bool others = IsOthersTariffRow(row.staffType, row.k4);
            const bool averaged = TSettings::GetInstance()->intValue(
                                      others ? TIniSetting::vl4OthersVacanciesCalculatingMethod
                                             : TIniSetting::vlVacanciesCalculatingMethod) == 0;
            if (vacant && averaged && !row.head) {
                const qint64 low = row.s2.rescaled(0).units;
                if (others && row.s1 == row.s2 && row.s2 == db::Decimal(low, 0).rescaled(2) && low >= 1 && low <= 24)
                    return QString::number(low);
                if (IsFlatSalaryRow(row.staffType, row.k4))
                    return QString::number(row.grade);
                return QCoreApplication::translate("vc::staff::PaymentReport", "середн.");
            }
            int g = row.grade;
            if (row.calcType == 0 && !row.head)
                g += GradesForCategory(category);
            return QString::number(g);
        }
        if (row.calcType == 2 || row.calcType == 3)
            return m_r.PercentInTariff ? NumberText(row.percent) + u'%' : QString::number(row.grade);
        return QString();
    }

    // adds one pay component into the line by the on-rate rule
    void addComponent(LineValues& v, int type, int kind, const db::Decimal& amount)
    {
        const bool onRate = (type == 2 && m_r.SalaryAndIncreaseOnRate) ||
                            ((type == 3 || type == 4) && m_r.AllowanceAndSurchargeOnRate);
        db::Decimal entry;
        if (onRate) {
            entry = RoundBonusAmount(DecimalMul(v.rate(), amount));
            v.pay = DecimalAdd(v.pay, entry);
        } else {
            entry = amount;
            v.pay = DecimalAdd(v.pay, RoundDecimal(DecimalMul(v.rate(), amount), 2));
        }
        if (type == 2)
            v.increase = DecimalAdd(v.increase, entry);
        else if (type == 3)
            v.surcharge = DecimalAdd(v.surcharge, entry);
        else if (type == 4)
            v.allowance = DecimalAdd(v.allowance, entry);
        v.byKind[kind] = DecimalAdd(v.byKind.value(kind, zero()), entry);
        v.typeByKind[kind] = type;
    }

    void setSalary(LineValues& v, const db::Decimal& salary)
    {
        v.salary = salary;
        v.pay = RoundDecimal(DecimalMul(v.rate(), salary), 2);
        if (m_r.SalaryAndIncreaseOnRate)
            v.salary = RoundSalaryAmount(DecimalMul(v.rate(), salary));
    }

    struct Post {
        TPostKey key;
        db::Decimal rate;
        QString state, fio, fullName;
        int kind, replaced;
        bool standIn;
    };

    // the worker's category on the post at the calculator's date
    int postCategory(const StaffRowInfo& row, const Post& p)
    {
        int category = -1;
        TPaymentUtil::GetQualificationCategory(category, p.key.Worker, row.key.Staff, row.k4, row.staffType,
                                               m_payment.Date(), &m_tr, &m_categoryReads);
        return category;
    }

    // The values of a worker's post at the calculator's date: its rate (less what substitutes
    // took from an absent worker), salary and pay rows; rates 0 when nothing is to be shown.
    LineValues postValues(const StaffRowInfo& row, const Post& p, int category)
    {
        LineValues v;
        const QDate date = m_payment.Date();
        db::Decimal rate = p.rate;
        if (p.state == QStringLiteral("3")) {
            QVariantMap params = staffParams(row.key);
            params.insert(QStringLiteral("v"), p.key.Worker.Worker);
            const auto sub = scalarValue(m_tr,
                                         QStringLiteral("select sum(stavka) from reg_kadr_rabota where (stan_zapisi "
                                                        "= '1' or stan_zapisi = '3') and ") +
                                             institutionWhere(QStringLiteral("org_")) +
                                             QStringLiteral(" and reg_shtat_id = :reg_shtat_id and reg_kadr_pd_id_v = :v"),
                                         params);
            rate = DecimalSub(rate, sub ? moneyValue(*sub) : zero());
        }
        if (rate.units <= 0)
            return v;
        (p.kind == 0 ? v.rateMain : v.rateExt) = rate;
        setSalary(v, m_payment.StaffSalary(row.key, category, false));
        v.extMin = m_payment.StaffMinimalSalary(row.key);
        std::unique_ptr<db::Query> qOwn;
        db::Query& q = preparedQuery(m_tr, QStringLiteral("select o.reg_kadr_opl_id, o.dic_opl_id, o.procent, o.summa, d.dic_tip_opl_id from "
                                "reg_kadr_opl o left join dic_opl d on o.dic_opl_id = d.dic_opl_id where "
                                "o.org_dic_oblast_id = :r and o.org_gruppa = :g and o.org_territoriy = :t and "
                                "o.org_nom_ustan = :i and o.org_reg_kadr_pd_id = :w and o.reg_kadr_rabota_id = :p "
                                "and o.opl_from is not null and o.opl_from <= :d and (o.opl_to is null or "
                                "o.opl_to > :d)") +
                 (m_r.SelectedPayment > 0 ? QStringLiteral(" and o.dic_opl_id = :selected") : QString()) +
                 // sorted after the post's few rows are found: ordering by the bare column lets the
                 // engine walk the whole table in the kind's index order
                 QStringLiteral(" order by o.dic_opl_id + 0"), qOwn);
        BindInstitutionKey(q, p.key.Worker.Institution, "r", "g", "t", "i");
        q.setParam(QStringLiteral("w"), p.key.Worker.Worker);
        q.setParam(QStringLiteral("p"), p.key.Post);
        q.setParam(QStringLiteral("d"), date);
        if (m_r.SelectedPayment > 0)
            q.setParam(QStringLiteral("selected"), m_r.SelectedPayment);
        q.execute();
        struct Pay {
            int id, kind, type;
            double percent;
            db::Decimal amount;
        };
        QList<Pay> pays;
        while (q.next())
            pays.append({intValue(q.value(0)), intValue(q.value(1)), intValue(q.value(4)), doubleValue(q.value(2)),
                         moneyValue(q.value(3))});
        q.close();
        if (m_r.SelectedPayment > 0 && pays.isEmpty())
            return LineValues(); // without the chosen kind the post drops out
        for (const Pay& pay : pays) {
            const db::Decimal amount =
                m_r.Calculate ? m_payment.CalculatePayment(p.key, pay.id, category, pay.kind, pay.percent) : pay.amount;
            addComponent(v, pay.type, pay.kind, amount);
            v.percentByKind[pay.kind] += pay.percent;
        }
        return v;
    }

    // The values of the row's free rates at the calculator's date.
    LineValues vacancyValues(const StaffRowInfo& row, const db::Decimal& free)
    {
        LineValues v;
        v.rateMain = free;
        const int category = row.vacancyCategory;
        setSalary(v, m_payment.StaffSalary(row.key, category, true));
        std::unique_ptr<db::Query> qOwn;
        db::Query& q = preparedQuery(m_tr, QStringLiteral("select o.dic_opl_id, o.procent, o.summa, d.dic_tip_opl_id from reg_shtat_opl o left "
                                "join dic_opl d on o.dic_opl_id = d.dic_opl_id where ") +
                 staffWhere(QStringLiteral("o.")) +
                 QStringLiteral(" and o.opl_from is not null and o.opl_from <= :d and (o.opl_to is null or "
                                "o.opl_to > :d) and o.salary_list = 1") +
                 (m_r.SelectedPayment > 0 ? QStringLiteral(" and o.dic_opl_id = :selected") : QString()) +
                 // sorted after the post's few rows are found: ordering by the bare column lets the
                 // engine walk the whole table in the kind's index order
                 QStringLiteral(" order by o.dic_opl_id + 0"), qOwn);
        q.setParams(staffParams(row.key));
        q.setParam(QStringLiteral("d"), m_payment.Date());
        if (m_r.SelectedPayment > 0)
            q.setParam(QStringLiteral("selected"), m_r.SelectedPayment);
        q.execute();
        struct Pay {
            int kind, type;
            double percent;
            db::Decimal amount;
        };
        QList<Pay> pays;
        while (q.next())
            pays.append({intValue(q.value(0)), intValue(q.value(3)), doubleValue(q.value(1)), moneyValue(q.value(2))});
        q.close();
        if (m_r.SelectedPayment > 0 && pays.isEmpty())
            return LineValues();
        for (const Pay& pay : pays) {
            const db::Decimal amount =
                m_r.Calculate ? m_payment.CalculateVacantPayment(row.key, category, pay.kind, pay.percent) : pay.amount;
            addComponent(v, pay.type, pay.kind, amount);
            v.percentByKind[pay.kind] += pay.percent;
        }
        return v;
    }

    // The pay fund of the period: the fund at the report date and at each month date after it
    // while that is before the end date; the calculator's date is put back on every path.
    db::Decimal periodPay(const db::Decimal& first, const std::function<db::Decimal()>& payAtDate)
    {
        const QDate start = m_payment.Date();
        if (!m_r.EndDate.isValid() || start.addMonths(1) >= m_r.EndDate)
            return zero();
        db::Decimal sum = first;
        struct Restore {
            TPayment& payment;
            QDate date;
            ~Restore() { payment.SetDate(date); }
        } restore{m_payment, start};
        for (int months = 1;; ++months) {
            const QDate m = start.addMonths(months);
            if (m >= m_r.EndDate)
                break;
            m_payment.SetDate(m);
            sum = DecimalAdd(sum, payAtDate());
        }
        return sum;
    }

    // The night surcharge of subdivisions that have it, for the rates of the line.
    void night(LineValues& v, const db::Decimal& perRate)
    {
        const db::Decimal entry = RoundBonusAmount(DecimalMul(v.rate(), perRate));
        if (entry.units == 0)
            return;
        v.byKind[401] = DecimalAdd(v.byKind.value(401, zero()), entry);
        v.typeByKind[401] = 3; // a surcharge
        v.pay = DecimalAdd(v.pay, entry);
    }

    // a / b for money over rates, rounded half away from zero to kopecks
    static db::Decimal divide(const db::Decimal& a, const db::Decimal& b)
    {
        const qint64 den = b.rescaled(2).units;
        if (den == 0)
            return zero();
        const qint64 num = a.rescaled(2).units * 100; // kopecks at scale 4 over hundredths: scale 2
        qint64 q = num / den;
        const qint64 r = num % den;
        if (2 * (r < 0 ? -r : r) >= (den < 0 ? -den : den))
            q += ((num < 0) != (den < 0)) ? -1 : 1;
        return db::Decimal(q, 2);
    }

    // The top-ups of a worker's line to the minimum wage or to the row's minimum.
    void topUps(LineValues& v, const StaffRowInfo& row)
    {
        const bool extUsed = m_r.DiffExtPayment && v.extMin.units > 0;
        if (!m_r.DiffPayment && !extUsed)
            return;
        const db::Decimal r = v.rate();
        const db::Decimal d = DecimalSub(v.surcharge, v.kinds({207, 209}));
        const db::Decimal i1 = m_r.SalaryAndIncreaseOnRate ? RoundBonusAmount(divide(v.increase, r)) : v.increase;
        const db::Decimal s1 = m_r.SalaryAndIncreaseOnRate ? divide(v.salary, r) : v.salary;
        const db::Decimal d1 = m_r.AllowanceAndSurchargeOnRate ? RoundBonusAmount(divide(d, r)) : d;
        const db::Decimal a1 = m_r.AllowanceAndSurchargeOnRate ? RoundBonusAmount(divide(v.allowance, r)) : v.allowance;
        const db::Decimal minimum = extUsed ? v.extMin : m_currentMinimal;
        const db::Decimal earned = DecimalAdd(DecimalAdd(a1, s1), DecimalAdd(i1, d1));
        db::Decimal topUp = RoundBonusAmount(DecimalMul(r, DecimalSub(minimum, earned)));
        if (topUp.units < 0)
            topUp = zero();
        if (extUsed)
            (row.staffType == 1 ? v.diffExt : v.diffExt2) = topUp;
        else
            v.diff = topUp;
        v.pay = DecimalAdd(v.pay, topUp);
    }

    QList<TReportRow> staffRowLines(const StaffRowInfo& row)
    {
        QList<TReportRow> lines;
        const QDate date = m_payment.Date();
        // the worker posts on the row, by the workers' names
        QList<Post> posts;
        {
            std::unique_ptr<db::Query> qOwn;
            db::Query& q = preparedQuery(m_tr, QStringLiteral("select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                    "r.reg_kadr_rabota_id, r.stavka, r.stan_zapisi, p.fio, p.prizvische || ' ' || p.imya "
                                    "|| ' ' || p.pobatkovi, r.dic_tip_sumis_id, r.reg_kadr_pd_id_v, r.za_osn from "
                                    "reg_kadr_rabota r left join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and "
                                    "p.gruppa = r.gruppa and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and "
                                    "p.reg_kadr_pd_id = r.reg_kadr_pd_id where ") +
                     institutionWhere(QStringLiteral("r.org_")) + QStringLiteral(" and r.reg_shtat_id = :s and ") +
                     (m_tempFreeByWorker ? QStringLiteral("(r.stan_zapisi = '1' or r.stan_zapisi = '3')")
                                         : QStringLiteral("r.stan_zapisi = '1'")) +
                     (m_r.AllPostType ? QString() : QStringLiteral(" and r.dic_tip_sumis_id in (0, 1, 2)")) +
                     (m_r.UseFinalTerm ? QStringLiteral(" and (r.postiyno = :permanent or r.temp_date is null or "
                                                        "r.temp_date >= :d)")
                                       : QString()) +
                     QStringLiteral(" order by p.fio, r.reg_kadr_pd_id, r.reg_kadr_rabota_id"), qOwn);
            q.setParams(institutionParams(row.key.Institution));
            q.setParam(QStringLiteral("s"), row.key.Staff);
            if (m_r.UseFinalTerm) {
                q.setParam(QStringLiteral("permanent"), QStringLiteral("постійно"));
                q.setParam(QStringLiteral("d"), date);
            }
            q.execute();
            while (q.next())
                posts.append({PostKeyAt(q),
                              moneyValue(q.value(6)),
                              q.value(7).toString().trimmed(),
                              q.value(8).toString(),
                              q.value(9).toString(),
                              intValue(q.value(10)),
                              intValue(q.value(11)),
                              q.value(12).toString().trimmed() == QStringLiteral("так") && !isNullValue(q.value(11))});
        }
        const bool nightOn = m_r.CalcAddPayment && row.night;
        for (const Post& p : posts) {
            // the post was found on this row: the calculator need not look its row up
            m_payment.KnowPostStaffRow(p.key, row.key);
            const int category = postCategory(row, p);
            LineValues v = postValues(row, p, category);
            if (v.rate().units <= 0)
                continue;
            v.periodPay = periodPay(v.pay, [&] {
                LineValues m = postValues(row, p, postCategory(row, p));
                return m.pay;
            });
            if (nightOn)
                night(v, m_payment.CalculatePayment(p.key, 0, category, 401, m_nightPercent));
            topUps(v, row);
            QString name = (m_r.FullName && !p.fullName.trimmed().isEmpty()) ? p.fullName : p.fio;
            if (p.standIn) {
                QVariantMap params = institutionParams(p.key.Worker.Institution);
                params.insert(QStringLiteral("v"), p.replaced);
                const auto replaced = scalarValue(
                    m_tr, QStringLiteral("select fio from reg_kadr_pd where ") + institutionWhere() +
                              QStringLiteral(" and reg_kadr_pd_id = :v"),
                    params);
                name += QStringLiteral(" (") + NumberText(p.rate) + QCoreApplication::translate("vc::staff::PaymentReport", " ст. тимч. на час відс. осн. прац. ") +
                        (replaced ? replaced->toString() : QString()) + u')';
            }
            writeLine(lines, row, v, tariffText(row, category, false), categoryName(row, category), name,
                      p.key.Worker.Worker);
        }
        // the vacancy
        db::Decimal free = row.free;
        if (m_tempFreeByWorker)
            free = DecimalSub(free, row.tempFree);
        if (free.units > 0) {
            LineValues v = vacancyValues(row, free);
            if (v.rate().units > 0) {
                v.periodPay = periodPay(v.pay, [&] { return vacancyValues(row, free).pay; });
                if (nightOn)
                    night(v, m_payment.CalculateVacantPayment(row.key, 0, 401, m_nightPercent));
                writeLine(lines, row, v, tariffText(row, row.vacancyCategory, true),
                          categoryName(row, row.vacancyCategory),
                          QCoreApplication::translate("vc::staff::PaymentReport", "вакантна"), 0);
            }
        }
        return lines;
    }

    static void add(TReportRow& r, const QString& column, const db::Decimal& value)
    {
        r.value[column] = DecimalAdd(r.number(column), value);
    }

    // The percent texts of the increase columns: "10%", or with the value "10% дипл. 512.30".
    void increasePercents(TReportRow& line, const LineValues& v)
    {
        static const QList<std::pair<const char*, QList<int>>> columns = {
            {"P1_VIDS", {101, 104, 105}}, {"P2_VIDS", {102}}, {"P3_VIDS", {103}},
            {"P4_VIDS", {120}},           {"P5_VIDS", {140}}, {"P6_VIDS", {160}}};
        for (const auto& [column, kinds] : columns) {
            double percent = 0;
            for (int k : kinds)
                percent += v.percentByKind.value(k, 0);
            if (percent <= 0)
                continue;
            QString text = NumberText(RoundToDecimals(percent, 2)) + u'%';
            if (m_r.ShowIncreasePercentWithValue) {
                const auto shortName = scalarValue(m_tr, QStringLiteral("select short_name from dic_opl where "
                                                                        "dic_opl_id = :k"),
                                                   {{QStringLiteral("k"), kinds.first()}});
                db::Decimal amount = zero();
                for (int k : kinds)
                    amount = DecimalAdd(amount, v.byKind.value(k, zero()));
                text += u' ' + (shortName && !isNullValue(*shortName) ? shortName->toString().trimmed() : QString()) +
                        u' ' + amount.rescaled(2).toString();
            }
            line.text.insert(QLatin1String(column), text);
        }
    }

    void writeLine(QList<TReportRow>& lines, const StaffRowInfo& row, const LineValues& v, const QString& tariff,
                   const QString& category, const QString& name, int worker)
    {
        const db::Decimal withIncrease = DecimalAdd(v.salary, v.increase);
        for (auto it = v.byKind.cbegin(); it != v.byKind.cend(); ++it) {
            const std::pair<int, int> key{v.typeByKind.value(it.key(), 0), it.key()};
            m_kindTotals[key] = DecimalAdd(m_kindTotals.value(key, zero()), it.value());
        }
        TReportRow* line = nullptr;
        for (TReportRow& l : lines) {
            const bool same = m_type == TPaymentReportType::prtStaff
                                  ? l.number(QStringLiteral("OKLAD")) == withIncrease
                                  : l.number(QStringLiteral("OKLAD_SHTAT")) == v.salary &&
                                        l.text.value(QStringLiteral("PIB")) == name;
            if (same) {
                line = &l;
                break;
            }
        }
        if (!line) {
            lines.append(TReportRow());
            line = &lines.last();
            if (lines.size() == 1 || !m_r.OnePostName) {
                if (lines.size() == 1)
                    line->text.insert(QStringLiteral("PRIORITET"), QString::number(++m_index));
                QString postName = row.name;
                if (m_r.PercentInPost && (row.calcType == 2 || row.calcType == 3))
                    postName += QStringLiteral(" (") + NumberText(row.percent) +
                                (row.calcType == 2
                                     ? QCoreApplication::translate("vc::staff::PaymentReport", "% від окладу гол.лік.)")
                                     : QCoreApplication::translate("vc::staff::PaymentReport", "% від окладу гол.бух.)"));
                line->text.insert(QStringLiteral("NAZVA_POS"), postName);
                line->text.insert(QStringLiteral("POST_CODE"), row.postCode);
            }
            if (m_type == TPaymentReportType::prtStaff) {
                if (withIncrease.units > 0)
                    line->text.insert(QStringLiteral("TARIF"), tariff);
                line->text.insert(QStringLiteral("KATEG_NAZVA"), category);
                line->value.insert(QStringLiteral("OKLAD"), withIncrease);
            } else {
                line->text.insert(QStringLiteral("PIB"), name);
                if (v.salary.units > 0)
                    line->text.insert(QStringLiteral("DIC_TARIF_ID"), tariff);
                if (worker > 0) {
                    line->text.insert(QStringLiteral("REG_KADR_PD_ID"), QString::number(worker));
                    line->text.insert(QStringLiteral("KATEG_NAZVA"), category);
                }
                line->value.insert(QStringLiteral("OKLAD_SHTAT"), v.salary);
            }
        }
        add(*line, kTotalSalary,
            m_r.SalaryAndIncreaseSummaryOnRate ? RoundSalaryAmount(DecimalMul(v.rate(), v.salary)) : v.salary);
        add(*line, kTotalIncrease, v.increase);
        if (m_type == TPaymentReportType::prtStaff) {
            add(*line, QStringLiteral("STAVKA_ZAN"), v.rate());
            add(*line, QStringLiteral("N1"), v.allowance);
            if (m_r.SESReport) {
                add(*line, QStringLiteral("N301"), v.kinds({301}));
                add(*line, QStringLiteral("N305"), v.kinds({305}));
                add(*line, QStringLiteral("N311"), v.kinds({311}));
                add(*line, QStringLiteral("N312"), v.kinds({312}));
                add(*line, QStringLiteral("NIN"), v.kinds({302, 303, 304, 306, 310, 320}));
                add(*line, QStringLiteral("D201"), v.kinds({201}));
                add(*line, QStringLiteral("D204"), v.kinds({204}));
                add(*line, QStringLiteral("D205"), v.kinds({205}));
                add(*line, QStringLiteral("D207"), v.kinds({207}));
                add(*line, QStringLiteral("D209"), v.kinds({209}));
                add(*line, QStringLiteral("DIN"), v.kinds({202, 203, 206, 208, 210, 220}));
            } else {
                add(*line, QStringLiteral("N301"), v.kinds({301}));
                add(*line, QStringLiteral("N320"), v.kinds({320}));
                add(*line, QStringLiteral("N311"), v.kinds({311}));
                add(*line, QStringLiteral("D205"), v.kinds({205}));
                add(*line, QStringLiteral("D207"), v.kinds({207}));
            }
            add(*line, QStringLiteral("D1"), v.surcharge);
            add(*line, QStringLiteral("D2"), v.increase);
            add(*line, QStringLiteral("OKLAD_YEAR"), v.periodPay.units != 0 ? v.periodPay : v.pay);
            if (m_r.DiffPayment)
                add(*line, QStringLiteral("OKLAD_DIFF"), v.diff);
            if (m_r.DiffExtPayment) {
                add(*line, QStringLiteral("OKLAD_DIFFEXT"), v.diffExt);
                add(*line, QStringLiteral("OKLAD_DIFFEXT2"), v.diffExt2);
            }
            add(*line, QStringLiteral("OKLAD_SHTAT"), v.pay);
        } else {
            add(*line, QStringLiteral("STAVKA_OSN"), v.rateMain);
            add(*line, QStringLiteral("STAVKA_SOVM"), v.rateExt);
            add(*line, QStringLiteral("P1"), v.kinds({101, 104, 105}));
            add(*line, QStringLiteral("P2"), v.kinds({102}));
            add(*line, QStringLiteral("P3"), v.kinds({103}));
            add(*line, QStringLiteral("P4"), v.kinds({120}));
            add(*line, QStringLiteral("P5"), v.kinds({140}));
            add(*line, QStringLiteral("P6"), v.kinds({160}));
            add(*line, QStringLiteral("NIGHT"), v.kinds({401}));
            if (m_r.ShowIncreasePercent)
                increasePercents(*line, v);
            line->value.insert(QStringLiteral("OKLAD_ALL"), withIncrease);
            if (worker > 0 && m_r.DiffPayment)
                line->value.insert(QStringLiteral("OKLAD_DIFF"), v.diff);
            if (worker > 0 && m_r.DiffExtPayment) {
                line->value.insert(QStringLiteral("OKLAD_DIFFEXT"), v.diffExt);
                line->value.insert(QStringLiteral("OKLAD_DIFFEXT2"), v.diffExt2);
            }
            add(*line, QStringLiteral("FOND"), v.pay);
            listPaymentKinds(lines, int(line - lines.data()), v);
        }
    }

    // The tariff list names every surcharge (D1, D_VIDS, D_ABS) and allowance (N1, N_VIDS, N_ABS)
    // of a line by its short name, one kind a row: the first on the line itself, the next ones on
    // rows below it, surcharges and allowances side by side. A kind already named there (a line
    // written twice) takes the amount.
    void listPaymentKinds(QList<TReportRow>& lines, int at, const LineValues& v)
    {
        QList<int> kinds = v.byKind.keys();
        std::sort(kinds.begin(), kinds.end());
        for (const int type : {3, 4}) {
            const QString nameColumn = type == 3 ? QStringLiteral("D1") : QStringLiteral("N1");
            const QString percentColumn = type == 3 ? QStringLiteral("D_VIDS") : QStringLiteral("N_VIDS");
            const QString amountColumn = type == 3 ? QStringLiteral("D_ABS") : QStringLiteral("N_ABS");
            for (const int kind : kinds) {
                const db::Decimal amount = v.byKind.value(kind);
                if (v.typeByKind.value(kind) != type || amount.units == 0 || kind == 401)
                    continue; // the night surcharge has its own column
                const QString name = paymentShortName(kind);
                int row = -1;
                for (int i = at; i < lines.size() && row < 0; ++i)
                    if (lines[i].text.contains(nameColumn) && lines[i].text.value(nameColumn) == name)
                        row = i;
                if (row < 0) {
                    row = at;
                    while (row < lines.size() && lines[row].text.contains(nameColumn))
                        ++row;
                    if (row == lines.size())
                        lines.append(TReportRow());
                    lines[row].text.insert(nameColumn, name);
                    const double percent = v.percentByKind.value(kind, 0);
                    if (percent > 0)
                        lines[row].text.insert(percentColumn, NumberText(RoundToDecimals(percent, 2)));
                }
                add(lines[row], amountColumn, amount);
            }
        }
    }

    QString paymentShortName(int kind)
    {
        if (const auto it = m_shortNames.constFind(kind); it != m_shortNames.constEnd())
            return *it;
        const auto name = scalarValue(m_tr, QStringLiteral("select short_name from dic_opl where dic_opl_id = :k"),
                                      {{QStringLiteral("k"), kind}});
        const QString text = name && !isNullValue(*name) ? name->toString().trimmed() : QString::number(kind);
        m_shortNames.insert(kind, text);
        return text;
    }
    QHash<int, QString> m_shortNames;
};

} // namespace

TPaymentReport::TPaymentReport(TPaymentReportType type) : m_type(type) {}

void TPaymentReport::SetSummaryMode(TSummaryMode mode)
{
    m_summaryMode = mode;
    if (mode == TSummaryMode::smCommon) {
        GroupView = TGroupView::gvNone;
        return;
    }
    GroupView = m_type == TPaymentReportType::prtTariff || ShtaffGroupView ? TGroupView::gvNone : TGroupView::gvBeginEndSummary;
    m_professionalGroups = mode != TSummaryMode::smByMedType;
}

QList<TReportRow> TPaymentReport::Execute()
{
    db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
    tr.start();
    TStatementCache statements(tr.database());
    Builder b(*this, m_type, tr);
    QList<TReportRow> rows = b.run();
    tr.commit();
    return rows;
}

QStringList TPaymentReport::Columns() const
{
    QStringList out;
    for (const Column& c : columnsFor(*this, m_type))
        out << QString::fromLatin1(c.name);
    return out;
}

QStringList TPaymentReport::Captions() const
{
    QStringList out;
    for (const Column& c : columnsFor(*this, m_type))
        out << trText(c.caption);
    return out;
}

QStringList TPaymentReport::SummedColumns() const
{
    QStringList out;
    for (const Column& c : columnsFor(*this, m_type))
        if (c.summed)
            out << QString::fromLatin1(c.name);
    return out;
}

THeadedTable TPaymentReport::ToTable(const QList<TReportRow>& rows) const
{
    THeadedTable t;
    for (const QString& caption : Captions())
        t.header << TSheetHeading(caption);
    const QStringList columns = Columns();
    for (const TReportRow& r : rows) {
        QStringList cells;
        for (const QString& c : columns) {
            if (r.text.contains(c))
                cells << r.text.value(c);
            else if (r.value.contains(c) && r.value.value(c).units != 0)
                cells << r.value.value(c).rescaled(2).toString();
            else
                cells << QString();
        }
        t.rows << cells;
    }
    t.sheetName = m_type == TPaymentReportType::prtStaff ? QCoreApplication::translate("vc::staff::PaymentReport", "Штатний розпис") : QCoreApplication::translate("vc::staff::PaymentReport", "Тарифікаційний список");
    t.msOrientation = 2;
    t.ooLandscape = true;
    t.pagesWide = 1;
    return t;
}

bool PrintPaymentReport(TPaymentReport& report)
{
    const std::shared_ptr<ISpreadsheetOutput> out = SpreadsheetOutput();
    const QList<TReportRow> rows = report.Execute();
    return out ? out->PrintTable(report.ToTable(rows)) : false;
}

} // namespace vc::staff
