#include "reports/engine/Form6PV.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/rules/Formatting.h"
#include "core/rules/WaitWindow.h"
#include "office/office/OfficeExport.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>
#include <QDate>

namespace vc::stat {

namespace {

const QString kPersonKey = QStringLiteral(
    "p.dic_oblast_id = %1.dic_oblast_id and p.gruppa = %1.gruppa and p.territoriy = %1.territoriy and p.nom_ustan = "
    "%1.nom_ustan and p.reg_kadr_pd_id = %1.reg_kadr_pd_id");

QString personJoin(const char* table, const char* alias)
{
    return QStringLiteral(" left join %1 %2 on (").arg(QLatin1String(table), QLatin1String(alias)) +
           kPersonKey.arg(QLatin1String(alias)) + QStringLiteral(") ");
}

// The worker's current posts, their staff rows, posts and subdivisions.
QString postJoin(bool mainJob)
{
    return QStringLiteral(
               " left join reg_kadr_rabota r on (p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and "
               "p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id and ") +
           (mainJob ? QStringLiteral("r.dic_tip_sumis_id = 0") : QStringLiteral("r.noviy = 'так'")) +
           QStringLiteral(
               " and r.stan_zapisi <> '2')\r\n"
               " left join reg_shtat s on (r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and "
               "r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id)\r\n"
               " left join dic_dolgnost dd on (s.k4_prof = dd.k4_prof)\r\n"
               " left join dic_podrazd sd on (s.dic_oblast_id = sd.dic_oblast_id and s.gruppa = sd.gruppa and "
               "s.territoriy = sd.territoriy and s.nom_ustan = sd.nom_ustan and s.dic_podrazd_id = sd.dic_podrazd_id)\r\n");
}

// The first digit of the post's classifier code; a post without one counts as 0.
const QString kCodeDigit = QStringLiteral("cast(substring(coalesce(dd.zkpptr, '0') from 1 for 1) as integer)");
const QString kProfessional = QStringLiteral("((p.dic_med_prac_id2 in (1, 2, 4, 5)) or (s.dic_tip_prac_id in (9, 10, 11, 12)) or "
                                             "((not dd.zkpptr is null) and (") + kCodeDigit + QStringLiteral(" in (1, 2, 3))))");
const QString kNotProfessional =
    QStringLiteral("((p.dic_med_prac_id2 in (3, 6)) and (not s.dic_tip_prac_id in (9, 10, 11, 12)))");

QString categoryCondition(int colCode)
{
    switch (colCode) {
    case 2: return QStringLiteral(" and (r.k_sklad <> '-')");
    case 3: return QStringLiteral(" and (r.k_sklad = '-') and ") + kProfessional;
    case 4: return QStringLiteral(" and (r.k_sklad = '-') and ") + kNotProfessional + QStringLiteral(" and (") + kCodeDigit + QStringLiteral(" = 4)");
    // a post without a classifier code is not taken for a worker's post: it goes to the protocol
    case 5:
        return QStringLiteral(" and (r.k_sklad = '-') and ") + kNotProfessional + QStringLiteral(" and (dd.zkpptr is not null) and (not ") +
               kCodeDigit + QStringLiteral(" in (1, 2, 3, 4))");
    default: return {};
    }
}

// The worker's latest qualification upgrade ending in the report year, among the training kinds
// below 10000 other than 2, 3, 9 and 35.
const QString kLatestUpgrade = QStringLiteral(
    " and (k.reg_kadr_kval_id = (select first 1 k1.reg_kadr_kval_id from reg_kadr_kval k1 where ") +
    kPersonKey.arg(QStringLiteral("k1")) +
    QStringLiteral(" and (k1.prohod_date_to between :year_from and :rep_date) and (k1.dic_vid_pidg_id < 10000) and "
                   "(not k1.dic_vid_pidg_id in (2, 3, 9, 35)) order by k1.prohod_date_to desc, k1.reg_kadr_kval_id desc))");

const QString kLeaveOnDate = QStringLiteral(" and (:rep_date >= v.vidp_date_from) and ((v.vidp_date_to is null) or (:rep_date <= v.vidp_date_to))");

const QString kSelect = QStringLiteral("select count(distinct p.rdb$db_key) as personnel_count, p.sex from reg_kadr_pd p\r\n");
const QString kSelectDescription = QStringLiteral(
    "select distinct p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.tab_nom, p.fio, p.sex,\r\n"
    " p.narodg_date, r.nazva_org, r.nazva_podr, r.nazva_pos, p.dic_stan_zapisi_id, sz.nazva2 as status, mp.nazva_short as medtype "
    "from reg_kadr_pd p\r\n"
    " left join dic_stan_zapisi sz on (p.dic_stan_zapisi_id = sz.dic_stan_zapisi_id)\r\n"
    " left join dic_med_prac mp on (p.dic_med_prac_id2 = mp.dic_med_prac_id)\r\n");
const QString kPartTime = QStringLiteral(" having (coalesce(round(sum(round(r.stavka, 2)), 2), 0) < 1)");

constexpr int kPartTimeRow = 12020;
constexpr int kAgeRow = 12030;

class TReport6PV : public TCommonReport {
    Q_DECLARE_TR_FUNCTIONS(TReport6PV)
public:
    explicit TReport6PV(TMemoryTable& md) : TCommonReport(md), m_rows(Form6PVRows()) { Init(); }
    QString GetName() const override { return tr("Форма 6-ПВ       Наказ Держстату України 16.08.2012 № 355"); }
    bool HasDescription() const override { return true; }
    bool NeedsYear() const override { return true; }
    bool CanPrint() const override { return false; } // a text document, written by the window
    QStringList Protocol() const override { return m_protocol; }

protected:
    QList<TStatField> CreateFields() override
    {
        return {TStatField{QStringLiteral("RecId"), TFieldType::ftInteger, {}, -1, true},
                TStatField{QStringLiteral("description"), TFieldType::ftString, tr("Назва показників"), 560, false},
                TStatField{QStringLiteral("RowCode"), TFieldType::ftInteger, tr("Код рядка"), -1, false},
                TStatField{QStringLiteral("PersonnelCount"), TFieldType::ftInteger, tr("Всього"), -1, false},
                TStatField{QStringLiteral("WomanCount"), TFieldType::ftInteger, tr("З них жінки"), -1, false},
                TStatField{QStringLiteral("ColCode"), TFieldType::ftInteger, {}, -1, true}};
    }

    QVariantMap extraParams() const
    {
        const QDate repDate = _params.value(QStringLiteral("rep_date")).toDate();
        const int year = repDate.year();
        // the age on 31 December is the year difference: 15 to 35 years are the birth years
        // year - 35 .. year - 15
        return {{QStringLiteral("year_from"), QDate(year, 1, 1)},
                {QStringLiteral("born_from"), QDate(year - 35, 1, 1)},
                {QStringLiteral("born_till"), QDate(year - 15, 12, 31)}};
    }

    QString countSql(const TForm6PVRowDef& d) const
    {
        if (d.rowCode == kPartTimeRow)
            return kSelect + postJoin(true) + _condition + QStringLiteral(
                       "\r\n group by p.sex, p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id") + kPartTime;
        return kSelect + postJoin(false) + d.join + _condition + d.condition + QStringLiteral("\r\n group by p.sex");
    }

    void Fill(db::Database& database) override
    {
        m_protocol.clear();
        if (!_params.value(QStringLiteral("rep_date")).toDate().isValid())
            throw TStatReportError(tr("Не вказано звітний рік"));
        const QVariantMap extra = extraParams();
        TRowWait wait;
        int id = 0;
        for (const TForm6PVRowDef& d : m_rows) {
            if (wait.cancelled()) {
                _md.Clear();
                m_protocol.clear();
                return;
            }
            int total = 0, women = 0;
            try {
                Select(database, countSql(d), extra, [&](const QVariantList& v, const QStringList&) {
                    total += v.value(0).toInt();
                    if (v.value(1).toString().trimmed() == QStringLiteral("жіноча"))
                        women += v.value(0).toInt();
                });
            } catch (const std::exception& e) {
                Fail(d.title, tr("Всього"), e);
            }
            _md.Append({id++, d.title, d.rowCode, total, women, d.colCode});
            wait.step();
        }
        readProtocol(database, extra);
    }

    // The persons the rules cannot judge: no birth date (the age row), no current post or a
    // non-medical post without a classifier code (the staff categories of the upgrades).
    void readProtocol(db::Database& database, const QVariantMap& extra)
    {
        const QString noBirth = kSelectDescription + postJoin(false) + _condition + QStringLiteral(" and (p.narodg_date is null)");
        const QString noCategory = kSelectDescription + postJoin(false) + personJoin("reg_kadr_kval", "k") + _condition +
                                   kLatestUpgrade + QStringLiteral(" and ((r.k_sklad is null) or ((r.k_sklad = '-') and not ") +
                                   kProfessional + QStringLiteral(" and (dd.zkpptr is null)))");
        const struct {
            const QString& sql;
            QString why;
        } checks[] = {{noBirth, tr("немає дати народження: вік не визначено (рядок %1)").arg(kAgeRow)},
                      {noCategory, tr("посада без коду класифікатора професій або без поточної посади: категорію персоналу не "
                                      "визначено (рядки 14010-14030)")}};
        for (const auto& c : checks) {
            try {
                Select(database, c.sql, extra, [&](const QVariantList& v, const QStringList&) {
                    m_protocol << QStringLiteral("%1 (%2): %3").arg(v.value(6).toString().trimmed(), v.value(5).toString().trimmed(), c.why);
                });
            } catch (const std::exception& e) {
                Fail(tr("Протокол"), c.why, e);
            }
        }
    }

    TPersonList GetDescription(db::Database& database, int row, int) override
    {
        const int id = _md.Value(row, QStringLiteral("RecId")).toInt();
        if (row < 0 || id < 0 || id >= m_rows.size() || _md.Value(row, QStringLiteral("PersonnelCount")).toInt() == 0)
            return {};
        const TForm6PVRowDef& d = m_rows[id];
        QString sql;
        if (d.rowCode == kPartTimeRow) {
            // the names of the worker's own post record, the rates of the main-job posts: a join of
            // every current post would count each rate once per current post
            QString select = kSelectDescription;
            select.replace(QStringLiteral("r.nazva_org, r.nazva_podr, r.nazva_pos"), QStringLiteral("r1.nazva_org, r1.nazva_podr, r1.nazva_pos"));
            sql = select + postJoin(true) +
                  QStringLiteral(" left join reg_kadr_rabota r1 on (p.dic_oblast_id = r1.dic_oblast_id and p.gruppa = r1.gruppa and "
                                 "p.territoriy = r1.territoriy and p.nom_ustan = r1.nom_ustan and p.reg_kadr_pd_id = "
                                 "r1.reg_kadr_pd_id and p.reg_kadr_rabota_id = r1.reg_kadr_rabota_id)\r\n") +
                  _condition + QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15") + kPartTime;
        } else {
            sql = kSelectDescription + postJoin(false) + d.join + _condition + d.condition;
        }
        TSelected selected = SelectAll(database, sql + QStringLiteral(" order by 7"), extraParams());
        TPersonList list;
        list.fields = selected.names;
        list.captions = {QString(), QString(), QString(), QString(), QString(), tr("Таб. №"), tr("П.І.Б."), tr("Стать"),
                         tr("Дата народження"), tr("Назва установи"), tr("Підрозділ"), tr("Посада"), QString(),
                         tr("Статус прац-ка"), tr("Тип медп.")};
        list.rows = std::move(selected.rows);
        return list;
    }

private:
    // The wait window's gauge and cancel key, when one is registered.
    struct TRowWait {
        TRowWait()
        {
            if (IWaitWindow* w = WaitWindow()) {
                w->setProgressCount(4); // one gauge and the cancel button
                w->setProgressParams(1, 0, 22);
            }
        }
        bool cancelled() const { return WaitWindow() && WaitWindow()->isShowing() && WaitWindow()->isCancel(); }
        void step() const
        {
            if (IWaitWindow* w = WaitWindow())
                w->incProgress(1, 1);
        }
    };

    QList<TForm6PVRowDef> m_rows;
    QStringList m_protocol;
};

} // namespace

QList<TForm6PVRowDef> Form6PVRows()
{
    const QString leave = personJoin("reg_kadr_vidp", "v");
    const QString degree = personJoin("reg_kadr_vchen", "v");
    const QString upgrade = personJoin("reg_kadr_kval", "k");
    QList<TForm6PVRowDef> rows{
        {12010, -1, QCoreApplication::translate("vc::stat::TForm6PV", "1. Облікова кількість штатних працівників на кінець року, всього"), {}, {}},
        {12020, -1, QCoreApplication::translate("vc::stat::TForm6PV", "1.2. Кількість працівників, які прийняті на умовах неповного робочого дня(тижня)"), {}, {}},
        {12030, -1, QCoreApplication::translate("vc::stat::TForm6PV", "1.3. Кількість працюючих у віці (років) 15-35"), {},
         QStringLiteral(" and (p.narodg_date between :born_from and :born_till)")},
        {12140, -1, QCoreApplication::translate("vc::stat::TForm6PV", "2.1. Знаходяться у відпустці у зв'язку з вагітністю та пологами, всього"), leave,
         kLeaveOnDate + QStringLiteral(" and (v.dic_vidpustka_vid_id = 50)")},
        {12150, -1,
         QCoreApplication::translate("vc::stat::TForm6PV", "2.2. Знаходяться у відпустці по догляду за дитиною до досягнення нею віку, встановленого чинним законодавством, всього"),
         leave, kLeaveOnDate + QStringLiteral(" and (v.dic_vidpustka_vid_id = 51 or v.dic_vidpustka_vid_id = 74)")},
        {12160, -1, QCoreApplication::translate("vc::stat::TForm6PV", "2.3. Проживають на території інших регіонів"), {}, QStringLiteral(" and (p.dic_oblast_id <> p.adres_dic_oblast_id)")},
        {12170, -1, QCoreApplication::translate("vc::stat::TForm6PV", "2.4. Мають науковий ступінь"), degree, QStringLiteral(" and (v.tip_vchen = 'ступінь')")}};
    const struct {
        int code;
        QString place;
    } groups[] = {{14010, {}}, {14020, QStringLiteral(" and (k.dic_prohodg_id = 62)")}, {14030, QStringLiteral(" and (k.dic_prohodg_id <> 62)")}};
    // the upgrades by place (6.0 all, 6.1 at the workplace, 6.2 under contracts) and staff category
    static const char* const titles[3][5] = {
        {QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.0.1. Підвищили кваліфікацію, всього"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.0.2. Підвищили кваліфікацію, всього (керівники)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.0.3. Підвищили кваліфікацію, всього (професіонали, фахівці)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.0.4. Підвищили кваліфікацію, всього (технічні службовці)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.0.5. Підвищили кваліфікацію, всього (кваліфіковані та інші робітники)")},
        {QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.1.1. Підвищили кваліфікацію безпосередньо на виробництві"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.1.2. Підвищили кваліфікацію безпосередньо на виробництві (керівники)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.1.3. Підвищили кваліфікацію безпосередньо на виробництві (професіонали, фахівці)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.1.4. Підвищили кваліфікацію безпосередньо на виробництві (технічні службовці)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.1.5. Підвищили кваліфікацію безпосередньо на виробництві (кваліфіковані та інші робітники)")},
        {QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.2.1. Підвищили кваліфікацію у навчальних закладах різних типів за договорами"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.2.2. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (керівники)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.2.3. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (професіонали, фахівці)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV", "6.2.4. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (технічні службовці)"),
         QT_TRANSLATE_NOOP("vc::stat::TForm6PV",
                           "6.2.5. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (кваліфіковані та інші робітники)")}};
    for (int g = 0; g < 3; ++g)
        for (int c = 1; c <= 5; ++c)
            rows << TForm6PVRowDef{groups[g].code, c, QCoreApplication::translate("vc::stat::TForm6PV", titles[g][c - 1]), upgrade,
                                   groups[g].place + kLatestUpgrade + categoryCondition(c)};
    return rows;
}

std::unique_ptr<TCommonReport> MakeForm6PV(TMemoryTable& md)
{
    return std::make_unique<TReport6PV>(md);
}

} // namespace vc::stat

namespace vc::stat {

QString ComposeAddress(const QString& zip, const QString& region, const QString& district, int settlementKind,
                       const QString& settlement, const QString& streetType, const QString& street, const QString& building,
                       const QString& apartment)
{
    QString s;
    if (!zip.trimmed().isEmpty())
        s += zip.trimmed() + QStringLiteral(", ");
    if (!region.trimmed().isEmpty())
        s += region.trimmed() + QStringLiteral(" обл., ");
    if (!district.trimmed().isEmpty() && !district.trimmed().startsWith(QStringLiteral("м.")))
        s += DistrictWithSign(district, QStringLiteral(" р-н")) + QStringLiteral(", ");
    if (!settlement.trimmed().isEmpty()) {
        switch (settlementKind) {
        case 1: s += QStringLiteral("м. "); break;
        case 2: s += QStringLiteral("с. "); break;
        case 3: s += QStringLiteral("смт. "); break;
        default: break;
        }
        s += settlement.trimmed();
        if (!streetType.trimmed().isEmpty() || !street.trimmed().isEmpty())
            s += QStringLiteral(", ");
    }
    s += streetType.trimmed() + QLatin1Char(' ') + street.trimmed();
    if (!building.trimmed().isEmpty() || !apartment.trimmed().isEmpty())
        s += QStringLiteral(", ");
    s += building.trimmed() + (apartment.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + apartment.trimmed();
    return s.trimmed();
}

TInstitutionHeader ReadInstitutionHeader(db::Database& database, const TInstitutionKey& key)
{
    TInstitutionHeader h;
    reports::ReadFirstRow(
        database,
        QStringLiteral(
            "select p.povna_nazva, p.kod_edrpou, p.tel_sekr, p.fax_sekr, p.e_mail,\r\n"
            " p.zip_code, o.nazva, ru.nazva, np.dic_tip_nas_punkt_id, np.nazva, ts.nazva_short, p.adres, p.building, "
            "p.apartment,\r\n"
            " p.real_zip_code, o2.nazva, ru2.nazva, np2.dic_tip_nas_punkt_id, np2.nazva, ts2.nazva_short, p.real_street_name, "
            "p.real_building, p.real_apartment\r\n"
            "from reg_ustan p\r\n"
            " left join dic_oblast o on (o.dic_oblast_id = p.dic_oblast_nas_id)\r\n"
            " left join dic_rayon_ustan ru on (ru.dic_oblast_id = p.dic_oblast_nas_id and ru.dic_rayon_ustan_id = "
            "p.dic_rayon_ustan_id)\r\n"
            " left join dic_nas_punkt np on (np.dic_oblast_id = p.dic_oblast_nas_id and np.dic_rayon_ustan_id = "
            "p.dic_rayon_ustan_id "
            "and np.dic_nas_punkt_id = p.dic_nas_punkt_id)\r\n"
            " left join dic_tip_street ts on (ts.dic_tip_street_id = p.dic_tip_street_id)\r\n"
            " left join dic_oblast o2 on (o2.dic_oblast_id = p.real_dic_oblast_nas_id)\r\n"
            " left join dic_rayon_ustan ru2 on (ru2.dic_oblast_id = p.real_dic_oblast_nas_id and ru2.dic_rayon_ustan_id = "
            "p.real_dic_rayon_ustan_id)\r\n"
            " left join dic_nas_punkt np2 on (np2.dic_oblast_id = p.real_dic_oblast_nas_id and np2.dic_rayon_ustan_id = "
            "p.real_dic_rayon_ustan_id and np2.dic_nas_punkt_id = p.real_dic_nas_punkt_id)\r\n"
            " left join dic_tip_street ts2 on (ts2.dic_tip_street_id = p.real_dic_tip_street_id)\r\n"
            "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u"),
        InstitutionKeyMap(key), [&](const db::Query& q) {
            const auto t = [&](int i) { return q.value(i).toString().trimmed(); };
            h.found = true;
            h.name = t(0);
            h.edrpou = t(1);
            h.phone = t(2);
            h.fax = t(3);
            h.email = t(4);
            h.address1 = ComposeAddress(t(5), t(6), t(7), q.value(8).toInt(), t(9), t(10), t(11), t(12), t(13));
            h.address2 = ComposeAddress(t(14), t(15), t(16), q.value(17).toInt(), t(18), t(19), t(20), t(21), t(22));
        });
    return h;
}

namespace {

// A blank filled from its template: every bookmark and cell written, `ok` false once one failed.
struct TBlankWriter {
    IOfficeTextDocumentExport& doc;
    const TOpenFS plain{};
    bool ok = true;

    void put(const char* bookmark, const QString& text, double size)
    {
        ok = doc.ReplaceBookmark(QLatin1String(bookmark), text, size, plain) && ok;
    }
    // The institution's name and its two addresses (a line to write on where one is missing).
    void putInstitution(const TInstitutionHeader& h)
    {
        put("institution", h.name, 9.5);
        put("address1", h.address1.trimmed().isEmpty() ? QString(76, QLatin1Char('_')) : h.address1, 9.5);
        put("address2", h.address2.trimmed().isEmpty() ? QString(162, QLatin1Char('_')) : h.address2, 9.5);
    }
};

} // namespace

bool WriteForm6PV(IOfficeTextDocumentExport& doc, const QString& templatePath, const TInstitutionHeader& h, int year,
                  const QList<TForm6PVFigure>& figures)
{
    if (!doc.CreateDocumentFromTemplate(templatePath))
        return false;
    TBlankWriter blank{doc};
    const TOpenFS& plain = blank.plain;
    bool& ok = blank.ok;
    const auto orLine = [](const QString& text, int blanks) {
        return text.trimmed().isEmpty() ? QString(blanks, QLatin1Char('_')) : text.trimmed() + QString(15, QLatin1Char(' '));
    };
    if (h.found) {
        // the code one character a cell, leading zeros kept
        for (int i = 0; i < h.edrpou.size(); ++i)
            ok = doc.InsertIntoTextTableCell(h.edrpou.mid(i, 1), kForm6PVCodeTable, i + 1, 0, ohaCenter, true, 9.5, plain) && ok;
        blank.putInstitution(h);
        blank.put("phone", orLine(h.phone, 22), 10.5);
        blank.put("fax", orLine(h.fax, 25), 10.5);
        blank.put("email", orLine(h.email, 26), 10.5);
    } else {
        blank.put("institution", QString(94, QLatin1Char('_')), 10.5);
        blank.put("phone", QString(22, QLatin1Char('_')), 10.5);
        blank.put("fax", QString(25, QLatin1Char('_')), 10.5);
        blank.put("email", QString(26, QLatin1Char('_')), 10.5);
    }
    blank.put("year", QString::number(year), 10.5);
    const auto cell = [&](int table, int col, int row, int value) {
        ok = doc.InsertIntoTextTableCell(QString::number(value), table, col, row, ohaRight, false, 10.5, plain) && ok;
    };
    // the indicators: a row each from the third table row; "Всього" in column 2, women in 3
    const int indicatorRows[] = {12010, 12020, 12030, 12140, 12150, 12160, 12170};
    for (const TForm6PVFigure& f : figures) {
        for (int i = 0; i < 7; ++i)
            if (f.rowCode == indicatorRows[i]) {
                if (f.rowCode != 12140)
                    cell(kForm6PVIndicatorsTable, 2, i + 2, f.total);
                if (f.rowCode != 12170)
                    cell(kForm6PVIndicatorsTable, 3, i + 2, f.women);
            }
        // the upgrades: rows 14010, 14020, 14030 from the fourth table row; the categories in
        // columns 2..6, the women of all in column 7
        if (f.rowCode >= 14010 && f.rowCode <= 14030 && f.colCode >= 1 && f.colCode <= 5) {
            const int row = 3 + (f.rowCode - 14010) / 10;
            cell(kForm6PVQualificationTable, f.colCode + 1, row, f.total);
            if (f.colCode == 1)
                cell(kForm6PVQualificationTable, 7, row, f.women);
        }
    }
    return ok;
}

bool WriteForm10POI(IOfficeTextDocumentExport& doc, const QString& templatePath, const TInstitutionHeader& h, int year,
                    const QList<QList<int>>& rows)
{
    if (!doc.CreateDocumentFromTemplate(templatePath))
        return false;
    TBlankWriter blank{doc};
    const TOpenFS& plain = blank.plain;
    bool& ok = blank.ok;
    if (h.found)
        blank.putInstitution(h);
    blank.put("year", QString::number(year), 10.5);
    for (int r = 0; r < rows.size() && r < 2; ++r)
        for (int c = 0; c < rows[r].size() && c < 13; ++c)
            ok = doc.InsertIntoTextTableCell(QString::number(rows[r][c]), kForm10POITable, c + 2, r + 2, ohaCenter, false, 9, plain) && ok;
    return ok;
}

} // namespace vc::stat
