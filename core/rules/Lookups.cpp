#include "core/rules/Lookups.h"

#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/Query.h"
#include "core/metadata/SqlUtils.h"
#include "core/objects/Institution.h"
#include "core/rules/SqlNames.h"
#include "core/keys/KeyParams.h"

#include <QRegularExpression>
#include <QStringList>

namespace vc {

namespace {

// The text of the first column of the first row; empty for no row or a null value.
QString textOf(const QString& sql, const QVariantMap& params) {
    const std::optional<QVariant> v = TmpQueryValue(sql, params);
    if (!v || !v->isValid() || v->isNull())
        return QString();
    return v->toString();
}

QVariantMap subdivisionParams(const TSubdivisionKey& k) {
    QVariantMap params = InstitutionColumnParams(k.Institution);
    params.insert(QStringLiteral("dic_podrazd_id"), k.Subdivision);
    return params;
}

const QString& subdivisionCondition() {
    static const QString c = QStringLiteral(
        " where DIC_OBLAST_ID = :dic_oblast_id and GRUPPA = :gruppa and TERRITORIY = :territoriy "
        "and NOM_USTAN = :nom_ustan and DIC_PODRAZD_ID = :dic_podrazd_id");
    return c;
}

QString byId(const char* sql, int id) {
    return textOf(QString::fromLatin1(sql), {{QStringLiteral("id"), id}});
}

QString upperFirst(const QString& s) {
    if (s.isEmpty())
        return s;
    return s.left(1).toUpper() + s.mid(1);
}

} // namespace

QString GetDiplomaSpecialityName(int id) {
    return byId("select nazva from dic_spec_dipl where dic_spec_dipl_id = :id", id);
}
QString GetDiplomaQualificationName(int id) {
    return byId("select nazva from dic_kval_dipl where dic_kval_dipl_id = :id", id);
}
QString GetSpecialityName(int id) { return byId("select nazva from dic_spec where dic_spec_id = :id", id); }
QString GetPostName(int postCode) { return byId("select nazva from dic_dolgnost where k4_prof = :id", postCode); }
QString GetRegionName(int region) { return byId("select nazva from DIC_OBLAST where DIC_OBLAST_ID = :id", region); }

QString GetGroupName(int region, int group) {
    return textOf(QStringLiteral("select nazva from DIC_GRUPPA where DIC_OBLAST_ID = :region and DIC_GRUPPA_ID = :grp"),
                  {{QStringLiteral("region"), region}, {QStringLiteral("grp"), group}});
}

QString GetTerritoryName(int region, int group, int territory) {
    return textOf(QStringLiteral("select nazva from DIC_TERRITORIY where DIC_OBLAST_ID = :region and "
                                 "DIC_GRUPPA_ID = :grp and DIC_TERRITORIY_ID = :territory"),
                  {{QStringLiteral("region"), region},
                   {QStringLiteral("grp"), group},
                   {QStringLiteral("territory"), territory}});
}

QString GetInstitutionFullName(const TInstitutionKey& institution) {
    const SqlCondition c = TInstitutionUtil::GetParamCondition(institution);
    return textOf(QStringLiteral("select povna_nazva from REG_USTAN where ") + c.text, c.params);
}

QString GetSubdivisionPriority(const TSubdivisionKey& subdivision) {
    return textOf(QStringLiteral("select PRIORITET from DIC_PODRAZD") + subdivisionCondition(),
                  subdivisionParams(subdivision));
}

QString GetSubdivisionCaption(const TSubdivisionKey& subdivision) {
    if (!OpenTmpQuery(QStringLiteral("select PRIORITET, NAZVA from DIC_PODRAZD") + subdivisionCondition(),
                      subdivisionParams(subdivision)))
        return QString();
    const db::Query& q = requireVellData().TmpQuery();
    return PriorityToDisplay(q.asString(QStringLiteral("PRIORITET"))) + QStringLiteral("  ") +
           q.asString(QStringLiteral("NAZVA"));
}

QString GetStaffTypeName(int id) {
    return byId("select nazva from DIC_MED_PRAC where DIC_MED_PRAC_ID = :id", id);
}
QString LookupStaffTypeName(int id) { return GetStaffTypeName(id); }
QString GetWorkerStatusName(int id) {
    return byId("select nazva3 from dic_stan_zapisi where dic_stan_zapisi_id = :id", id);
}
QString GetCategoryShortName(int id) { return byId("select skor_nazva from dic_kateg where dic_kateg_id = :id", id); }

QString GetDiplomaQualificationNames(const QString& idList) {
    QStringList marks;
    QVariantMap params;
    for (const QString& part : idList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (part.trimmed().isEmpty())
            continue;
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok)
            return QString();
        const QString name = QStringLiteral("id%1").arg(marks.size());
        marks << QLatin1Char(':') + name;
        params.insert(name, id);
    }
    if (marks.isEmpty())
        return QString();
    if (!OpenTmpQuery(QStringLiteral("select nazva from dic_kval_dipl where dic_kval_dipl_id in (%1)")
                          .arg(marks.join(QStringLiteral(", "))),
                      params))
        return QString();
    db::Query& q = requireVellData().TmpQuery();
    QStringList names;
    do {
        names << q.asString(QStringLiteral("nazva")).trimmed();
    } while (q.next());
    q.close();
    return names.join(QStringLiteral("; ")) + QLatin1Char('.');
}

int GetWorkerStaffType(const SqlCondition& institutionCondition, int workerId) {
    QVariantMap params = institutionCondition.params;
    params.insert(QStringLiteral("reg_kadr_pd_id"), workerId);
    const std::optional<QVariant> v =
        TmpQueryValue(QStringLiteral("select dic_med_prac_id2 from reg_kadr_pd where (dic_med_prac_id2 is not null) and ") +
                          institutionCondition.text + QStringLiteral(" and reg_kadr_pd_id = :reg_kadr_pd_id"),
                      params);
    if (!v || !v->isValid() || v->isNull() || v->toInt() == 0)
        return -1;
    return v->toInt();
}

int GetWorkerStaffType(const TWorkerKey& worker) {
    return GetWorkerStaffType(TInstitutionUtil::GetParamCondition(worker.Institution), worker.Worker);
}

QVariant LookupFieldValue(const QString& column, const QString& table, const QString& keyColumn, int keyValue) {
    RequireSqlName(column.trimmed(), "column");
    RequireSqlName(table.trimmed(), "table");
    RequireSqlName(keyColumn.trimmed(), "key column");
    const std::optional<QVariant> v =
        TmpQueryValue(QStringLiteral("select %1 from %2 where %3 = :key_value")
                          .arg(column.trimmed(), table.trimmed(), keyColumn.trimmed()),
                      {{QStringLiteral("key_value"), keyValue}});
    return v ? *v : QVariant();
}

QString GetTableTitle(const QString& tableName) {
    const QString title = textOf(
        QStringLiteral("select nazva_rus from dic_tables where (upper(nazva COLLATE WIN1251_UA) = "
                       "upper(cast(:name as varchar(8191) character set WIN1251) COLLATE WIN1251_UA))"),
        {{QStringLiteral("name"), tableName}});
    return title.trimmed().isEmpty() ? tableName : title;
}

QString SignatureName(const QString& surname, const QString& firstName) {
    if (firstName.isEmpty())
        return surname.toUpper();
    return upperFirst(firstName) + QLatin1Char(' ') + surname.toUpper();
}

QString GetInstitutionHeadShortName(const TWorkerKey& worker) {
    const SqlCondition c = TInstitutionUtil::GetParamCondition(worker.Institution);
    if (!OpenTmpQuery(QStringLiteral("select nach_fio, nam_gl_vrach, nach_reg_shtat_id from reg_ustan where ") + c.text,
                      c.params))
        return QString();
    const db::Query& q = requireVellData().TmpQuery();
    const QString fio = q.asString(QStringLiteral("nach_fio"));
    if (!fio.isEmpty()) {
        const TSplitName n = SplitFullName(fio);
        return SignatureName(n.Surname, n.FirstName);
    }
    return q.asString(QStringLiteral("nam_gl_vrach"));
}

TSplitName SplitFullName(const QString& fullName) {
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QString s = fullName.trimmed();
    s.replace(spaces, QStringLiteral(" "));
    TSplitName r;
    const qsizetype first = s.indexOf(QLatin1Char(' '));
    if (first < 0)
        return r;
    r.Surname = s.left(first);
    const qsizetype second = s.indexOf(QLatin1Char(' '), first + 1);
    if (second >= 0) {
        r.FirstName = s.mid(first + 1, second - first - 1);
        r.Patronymic = s.mid(second + 1);
    }
    r.ShortName = r.Surname;
    if (!r.FirstName.isEmpty()) {
        r.ShortName += QLatin1Char(' ') + r.FirstName.left(1).toUpper() + QLatin1Char('.');
        if (!r.Patronymic.isEmpty())
            r.ShortName += r.Patronymic.left(1).toUpper() + QLatin1Char('.');
    }
    return r;
}

QString GetStaffTypeGroupName(int staffType) {
    switch (staffType) {
    case 1: return QStringLiteral("лікарі");
    case 2: return QStringLiteral("середній медперсонал");
    case 3: return QStringLiteral("молодший медперсонал");
    case 4: return QStringLiteral("провізори");
    case 5: return QStringLiteral("фармацевти");
    case 6: return QStringLiteral("інші");
    default: return QString();
    }
}

QString GetStaffPostStateName(int state) {
    switch (state) {
    case 1: return QStringLiteral("зайнята");
    case 2: return QStringLiteral("вiльна"); // written with the Latin letter i
    case 3: return QStringLiteral("вільна тимчасово (декрет, навчання, тощо)");
    case 4: return QStringLiteral("без ставки");
    default: return QString();
    }
}

QString GetCodedColumnText(const QString& value, const QString& columnName) {
    QString v = value;
    if (v.size() > 254)
        v = v.left(251) + QStringLiteral(" ...");
    const QString col = columnName.toUpper();
    struct Coded {
        const char* column;
        const char* value;
        const char* text;
    };
    static const Coded table[] = {
        {"ST_POL", "0", "стаціонар"},
        {"ST_POL", "1", "поліклініка"},
        {"ST_POL", "2", "-"},
        {"ST_POL", "3", "відділ проф.дезинфекції (для СЕС)"},
        {"BUD_HOZ", "0", "бюджет"},
        {"BUD_HOZ", "1", "госпрозрахунок"},
        {"MED_NOT", "1", "медичний"},
        {"MED_NOT", "0", "немедичний"},
    };
    for (const Coded& c : table)
        if (col == QLatin1String(c.column) && v == QLatin1String(c.value))
            return QString::fromUtf8(c.text);
    return v;
}

} // namespace vc
