#include "reports/lists/PhoneDirectory.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>

namespace vc::lists {

namespace {

const char* const kPhoneSettingsSection = "PhoneSettings";

struct TPhoneSettingEntry {
    const char* key;
    bool TPhoneReportSettings::*field;
    bool fallback;
};
// in the order they are written
const TPhoneSettingEntry kPhoneSettingEntries[] = {
    {"PhonesByInstitution", &TPhoneReportSettings::ByInstitution, true},
    {"InstitutionInfo", &TPhoneReportSettings::InstitutionInfo, true},
    {"PhonesBySubdivision", &TPhoneReportSettings::BySubdivision, true},
    {"SubdivisionInfo", &TPhoneReportSettings::SubdivisionInfo, true},
    {"PhonesShowType", &TPhoneReportSettings::PhonesShowType, false},
    {"UseSettingWorkerHomePhone", &TPhoneReportSettings::UseSettingWorkerHomePhone, true},
    {"UseSettingWorkerPhone", &TPhoneReportSettings::UseSettingWorkerPhone, true},
    {"UseSettingStaffPhone", &TPhoneReportSettings::UseSettingStaffPhone, true},
    {"SeparatePhones", &TPhoneReportSettings::SeparatePhones, false},
    {"ShowWorkerWithEmptyPhones", &TPhoneReportSettings::ShowWorkerWithEmptyPhones, false},
};

QString phoneText(const char* text) { return QCoreApplication::translate("PhoneDirectory", text); }

// a prefix condition on a column, its pattern bound as `param`
QString phoneLike(const QString& column, const QString& param)
{
    return QStringLiteral("(upper(%1 COLLATE WIN1251_UA) like upper(cast(:%2 as varchar(1000)) COLLATE WIN1251_UA) "
                          "escape '\\')")
        .arg(column, param);
}

QVariantMap phoneKeyParams(const TInstitutionKey& k)
{
    return {{QStringLiteral("dic_oblast_id"), k.Region},
            {QStringLiteral("gruppa"), k.Group},
            {QStringLiteral("territoriy"), k.Territory},
            {QStringLiteral("nom_ustan"), k.Institution}};
}

const char* const kPhonePostSelect =
    "select reg_shtat.nazva postname, reg_kadr_pd.prizvische ||' '|| reg_kadr_pd.imya ||' '|| reg_kadr_pd.pobatkovi "
    "name, reg_kadr_pd.tel_rab1, reg_kadr_pd.tel_rab2, reg_kadr_pd.tel, reg_kadr_pd.tel_mob, "
    "reg_kadr_pd.printworkphone, reg_kadr_pd.printhomephone from reg_shtat left join reg_kadr_rabota on "
    "reg_shtat.dic_oblast_id = reg_kadr_rabota.org_dic_oblast_id and reg_shtat.gruppa = reg_kadr_rabota.org_gruppa "
    "and reg_shtat.territoriy = reg_kadr_rabota.org_territoriy and reg_shtat.nom_ustan = reg_kadr_rabota.org_nom_ustan "
    "and reg_shtat.reg_shtat_id = reg_kadr_rabota.reg_shtat_id and reg_kadr_rabota.noviy = 'так' left join reg_kadr_pd "
    "on reg_kadr_pd.dic_oblast_id = reg_kadr_rabota.dic_oblast_id and reg_kadr_pd.gruppa = reg_kadr_rabota.gruppa and "
    "reg_kadr_pd.territoriy = reg_kadr_rabota.territoriy and reg_kadr_pd.nom_ustan = reg_kadr_rabota.nom_ustan and "
    "reg_kadr_pd.reg_kadr_pd_id = reg_kadr_rabota.reg_kadr_pd_id ";

// the condition of the key's parts down to `depth` (1 region … 4 institution) on the alias
QString phoneScope(const QString& alias, int depth, const QString& regionColumn = QStringLiteral("dic_oblast_id"))
{
    const QString cols[] = {regionColumn, QStringLiteral("gruppa"), QStringLiteral("territoriy"),
                            QStringLiteral("nom_ustan")};
    const QString params[] = {QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"), QStringLiteral("territoriy"),
                              QStringLiteral("nom_ustan")};
    QString sql = QStringLiteral("1 = 1");
    for (int i = 0; i < depth && i < 4; ++i)
        sql += QStringLiteral(" and %1.%2 = :%3").arg(alias, cols[i], params[i]);
    return sql;
}

} // namespace

TPhoneReportSettings TPhoneReportSettings::Restore()
{
    TPhoneReportSettings s;
    IniFile ini(workFilePath(QStringLiteral("KeyReg.ini")));
    for (const TPhoneSettingEntry& e : kPhoneSettingEntries) {
        const QString text = ini.readString(QLatin1String(kPhoneSettingsSection), QLatin1String(e.key), QString());
        s.*e.field = text.isNull() ? e.fallback : text.trimmed().toUpper() == QLatin1String("TRUE");
    }
    return s;
}

void TPhoneReportSettings::Save() const
{
    IniFile ini(workFilePath(QStringLiteral("KeyReg.ini")));
    QList<IniFile::KeyValue> values;
    for (const TPhoneSettingEntry& e : kPhoneSettingEntries)
        values << IniFile::KeyValue(QLatin1String(e.key), this->*e.field ? QStringLiteral("True") : QStringLiteral("False"));
    ini.writeSectionValues(QLatin1String(kPhoneSettingsSection), values);
}

QString LikePrefix(const QString& text)
{
    QString r;
    r.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r + u'%';
}

QString MergePhones(const QString& work1, const QString& work2, const QString& home, const QString& mobile,
                    bool showType)
{
    const struct {
        QString value;
        const char* kind;
    } phones[] = {{work1, QT_TRANSLATE_NOOP("PhoneDirectory", " роб: ")},
                  {work2, QT_TRANSLATE_NOOP("PhoneDirectory", " роб: ")},
                  {home, QT_TRANSLATE_NOOP("PhoneDirectory", " дом: ")},
                  {mobile, QT_TRANSLATE_NOOP("PhoneDirectory", " моб: ")}};
    QStringList parts;
    for (const auto& p : phones) {
        const QString v = p.value.trimmed();
        if (v.isEmpty() || v == QLatin1String("-"))
            continue;
        parts << (showType ? phoneText(p.kind) + v : v);
    }
    return parts.join(QStringLiteral("; "));
}

QVector<TPhoneTreeNode> TPhoneDirectory::Children(int level, const TInstitutionKey& key) const
{
    QVariantMap params = phoneKeyParams(key);
    QString inst; // institutions whose name begins with the filter
    if (!m_filters.institution.isEmpty()) {
        inst = QStringLiteral(" and ") + phoneLike(QStringLiteral("u.nazva"), QStringLiteral("f_inst"));
        params.insert(QStringLiteral("f_inst"), LikePrefix(m_filters.institution));
    }
    // a subdivision whose name begins with the filter under the institution(s) of alias u
    auto subdivisions = [&]() -> QString {
        if (m_filters.subdivision.isEmpty())
            return {};
        params.insert(QStringLiteral("f_sub"), LikePrefix(m_filters.subdivision));
        return QStringLiteral(" and exists (select first 1 p.dic_podrazd_id from dic_podrazd p where p.dic_oblast_id = "
                              "u.dic_oblast_id and p.gruppa = u.gruppa and p.territoriy = u.territoriy and p.nom_ustan = "
                              "u.nom_ustan and %1)")
            .arg(phoneLike(QStringLiteral("p.nazva"), QStringLiteral("f_sub")));
    };
    // the regions, groups, territories and institutions under `key` that hold an institution the
    // filters keep (%1 the institution's condition, %2 the subdivision's)
    static const char* const kLevelSelects[] = {
        "select o.dic_oblast_id, o.nazva from dic_oblast o where exists (select first 1 u.nom_ustan from reg_ustan u "
        "where u.dic_oblast_id = o.dic_oblast_id%1%2) order by o.nazva",
        "select g.dic_gruppa_id, g.nazva from dic_gruppa g where g.dic_oblast_id = :dic_oblast_id and exists (select "
        "first 1 u.nom_ustan from reg_ustan u where u.dic_oblast_id = g.dic_oblast_id and u.gruppa = g.dic_gruppa_id%1%2) "
        "order by g.nazva",
        "select t.dic_territoriy_id, t.nazva from dic_territoriy t where t.dic_oblast_id = :dic_oblast_id and "
        "t.dic_gruppa_id = :gruppa and exists (select first 1 u.nom_ustan from reg_ustan u where u.dic_oblast_id = "
        "t.dic_oblast_id and u.gruppa = t.dic_gruppa_id and u.territoriy = t.dic_territoriy_id%1%2) order by t.nazva",
        "select u.nom_ustan, u.nazva from reg_ustan u where u.dic_oblast_id = :dic_oblast_id and u.gruppa = :gruppa and "
        "u.territoriy = :territoriy%1%2 order by u.nazva"};
    QString sql;
    switch (level) {
    case 0:
    case 1:
    case 2:
    case 3: sql = QString::fromLatin1(kLevelSelects[level]).arg(inst, subdivisions()); break;
    case 4: {
        QString sub;
        if (!m_filters.subdivision.isEmpty()) {
            sub = QStringLiteral(" and ") + phoneLike(QStringLiteral("p.nazva"), QStringLiteral("f_sub"));
            params.insert(QStringLiteral("f_sub"), LikePrefix(m_filters.subdivision));
        }
        params.remove(QStringLiteral("f_inst"));
        sql = QStringLiteral("select p.dic_podrazd_id, p.nazva from dic_podrazd p where p.dic_oblast_id = :dic_oblast_id "
                             "and p.gruppa = :gruppa and p.territoriy = :territoriy and p.nom_ustan = :nom_ustan%1 "
                             "order by p.prioritet")
                  .arg(sub);
        break;
    }
    default:
        return {};
    }
    QVector<TPhoneTreeNode> nodes;
    reports::ReadEachRow(m_db, sql, params,
                         [&](const db::Query& q) { nodes.push_back({q.value(0).toInt(), q.value(1).toString().trimmed()}); });
    return nodes;
}

QString TPhoneDirectory::postConditions(QVariantMap& params) const
{
    QString sql;
    if (m_settings.UseSettingStaffPhone)
        sql += QStringLiteral(" and (reg_shtat.printphone = 1)");
    if (m_settings.UseSettingWorkerPhone || m_settings.UseSettingWorkerHomePhone)
        sql += QStringLiteral(" and (reg_kadr_pd.printworkphone = 1 or reg_kadr_pd.printhomephone = 1)");
    if (!m_settings.ShowWorkerWithEmptyPhones)
        sql += QStringLiteral(" and (coalesce(reg_kadr_pd.tel_rab1, '') <> '' or coalesce(reg_kadr_pd.tel_rab2, '') <> '' "
                              "or coalesce(reg_kadr_pd.tel, '') <> '' or coalesce(reg_kadr_pd.tel_mob, '') <> '')");
    if (!m_filters.post.isEmpty()) {
        sql += QStringLiteral(" and ") + phoneLike(QStringLiteral("reg_shtat.nazva"), QStringLiteral("f_post"));
        params.insert(QStringLiteral("f_post"), LikePrefix(m_filters.post));
    }
    if (!m_filters.name.isEmpty()) {
        sql += QStringLiteral(" and ") + phoneLike(QStringLiteral("reg_kadr_pd.prizvische"), QStringLiteral("f_name"));
        params.insert(QStringLiteral("f_name"), LikePrefix(m_filters.name));
    }
    if (!m_filters.phone.isEmpty()) {
        sql += QStringLiteral(" and (%1 or %2 or %3 or %4)")
                   .arg(phoneLike(QStringLiteral("reg_kadr_pd.tel_rab1"), QStringLiteral("f_phone")),
                        phoneLike(QStringLiteral("reg_kadr_pd.tel_rab2"), QStringLiteral("f_phone")),
                        phoneLike(QStringLiteral("reg_kadr_pd.tel"), QStringLiteral("f_phone")),
                        phoneLike(QStringLiteral("reg_kadr_pd.tel_mob"), QStringLiteral("f_phone")));
        params.insert(QStringLiteral("f_phone"), LikePrefix(m_filters.phone));
    }
    const QString field = m_sort.field.toLower();
    QString order;
    if (field == QLatin1String("name"))
        order = QStringLiteral("2");
    else if (field == QLatin1String("postname"))
        order = QStringLiteral("1");
    else if (field == QLatin1String("phones"))
        order = QStringLiteral("3");
    else if (field == QLatin1String("homephones"))
        order = QStringLiteral("5");
    if (!order.isEmpty())
        sql += QStringLiteral("\norder by ") + order + (m_sort.descending ? QStringLiteral(" desc") : QString());
    return sql;
}

namespace {

void appendPhonePosts(db::Database& database, const QString& sql, const QVariantMap& params,
                 const TPhoneReportSettings& s, QVector<TPhoneRow>& rows)
{
    reports::ReadEachRow(database, sql, params, [&](const db::Query& q) {
        const bool work = q.value(6).toInt() == 1 || !s.UseSettingWorkerPhone;
        const bool home = q.value(7).toInt() == 1 || !s.UseSettingWorkerHomePhone;
        const QString w1 = work ? q.value(2).toString() : QString();
        const QString w2 = work ? q.value(3).toString() : QString();
        const QString h = home ? q.value(4).toString() : QString();
        const QString m = home ? q.value(5).toString() : QString();
        TPhoneRow r;
        r.name = q.value(1).toString();
        r.postname = q.value(0).toString();
        if (s.SeparatePhones) {
            r.phones = w1;
            r.phones2 = w2;
            r.homePhones = h;
            r.mobilePhones = m;
        } else {
            r.phones = MergePhones(w1, w2, h, m, s.PhonesShowType);
        }
        rows.push_back(r);
    });
}

} // namespace

void TPhoneDirectory::appendInstitutionHeader(const TInstitutionKey& key, QVector<TPhoneRow>& rows) const
{
    reports::ReadEachRow(
        m_db,
        QStringLiteral("select nazva, registryphone, helpphone, dutyphone from reg_ustan where dic_oblast_id = "
                       ":dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan"),
        phoneKeyParams(key), [&](const db::Query& q) {
            rows.push_back({q.value(0).toString().trimmed(), {}, {}, {}, {}, {}, 1});
            if (!m_settings.InstitutionInfo)
                return;
            const char* captions[] = {QT_TRANSLATE_NOOP("PhoneDirectory", "Реєстратура"),
                                      QT_TRANSLATE_NOOP("PhoneDirectory", "Стіл довідок"),
                                      QT_TRANSLATE_NOOP("PhoneDirectory", "Черговий лікар")};
            for (int i = 0; i < 3; ++i)
                if (!q.value(1 + i).toString().trimmed().isEmpty())
                    rows.push_back({{}, phoneText(captions[i]), q.value(1 + i).toString(), {}, {}, {}, 1});
        });
}

void TPhoneDirectory::appendSubdivision(const TSubdivisionKey& key, QVector<TPhoneRow>& rows) const
{
    QVariantMap params = phoneKeyParams(key.Institution);
    params.insert(QStringLiteral("dic_podrazd_id"), key.Subdivision);
    const QString sql = QString::fromUtf8(kPhonePostSelect) + QStringLiteral("where ") + phoneScope(QStringLiteral("reg_shtat"), 4) +
                        QStringLiteral(" and reg_shtat.dic_podrazd_id = :dic_podrazd_id") + postConditions(params);
    QVector<TPhoneRow> posts;
    appendPhonePosts(m_db, sql, params, m_settings, posts);
    if (posts.isEmpty())
        return; // a subdivision left without posts is left out with its header
    reports::ReadEachRow(
        m_db,
        QStringLiteral("select prioritet, nazva, cabinet, building_floor, seatphone from dic_podrazd where "
                       "dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and "
                       "nom_ustan = :nom_ustan and dic_podrazd_id = :dic_podrazd_id"),
        params, [&](const db::Query& q) {
            rows.push_back({PriorityToDisplay(q.value(0).toString()) + QStringLiteral(". ") + q.value(1).toString().trimmed(),
                            {}, {}, {}, {}, {}, 1});
            if (!m_settings.SubdivisionInfo)
                return;
            bool ok = false;
            if (q.value(2).toString().trimmed().toDouble(&ok) > 0 && ok)
                rows.push_back({{}, QCoreApplication::translate("PhoneDirectory", "Корпус"), q.value(2).toString(), {}, {}, {}, 1});
            if (q.value(3).toString().trimmed().toDouble(&ok) > 0 && ok)
                rows.push_back({{}, QCoreApplication::translate("PhoneDirectory", "Поверх"), q.value(3).toString(), {}, {}, {}, 1});
            if (!q.value(4).toString().trimmed().isEmpty())
                rows.push_back({{}, QCoreApplication::translate("PhoneDirectory", "Телефон"), q.value(4).toString(), {}, {}, {}, 1});
        });
    rows += posts;
}

QVector<TPhoneRow> TPhoneDirectory::Subdivision(const TSubdivisionKey& key) const
{
    QVector<TPhoneRow> rows;
    appendSubdivision(key, rows);
    return rows;
}

QVector<TPhoneRow> TPhoneDirectory::Scope(const TInstitutionKey& key, int depth) const
{
    QVector<TPhoneRow> rows;
    QVariantMap params = phoneKeyParams(key);
    if (!m_settings.BySubdivision) {
        const QString sql = QString::fromUtf8(kPhonePostSelect) + QStringLiteral("where ") +
                            phoneScope(QStringLiteral("reg_shtat"), depth) + postConditions(params);
        appendPhonePosts(m_db, sql, params, m_settings, rows);
        return rows;
    }
    QString sql = QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.dic_podrazd_id from "
                                 "dic_podrazd p where ") +
                  phoneScope(QStringLiteral("p"), depth);
    if (!m_filters.subdivision.isEmpty()) {
        sql += QStringLiteral(" and ") + phoneLike(QStringLiteral("p.nazva"), QStringLiteral("f_sub"));
        params.insert(QStringLiteral("f_sub"), LikePrefix(m_filters.subdivision));
    }
    sql += m_settings.ByInstitution ? QStringLiteral(" order by p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.prioritet")
                                    : QStringLiteral(" order by p.prioritet");
    QVector<TSubdivisionKey> subs;
    reports::ReadEachRow(m_db, sql, params, [&](const db::Query& q) {
        subs.push_back({{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()});
    });
    for (int i = 0; i < subs.size(); ++i) {
        if (m_settings.ByInstitution && (i == 0 || subs[i].Institution != subs[i - 1].Institution))
            appendInstitutionHeader(subs[i].Institution, rows);
        appendSubdivision(subs[i], rows);
    }
    return rows;
}

} // namespace vc::lists
