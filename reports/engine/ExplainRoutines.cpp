#include "reports/engine/ExplainRoutines.h"

#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"

#include <QCoreApplication>
#include <QSet>

namespace vc::reports {

namespace {

// the fields of `all` the breakdown shows, in their standing order; `keep` are kept hidden
QList<TListField> shownFields(const QList<TListField>& all, const QStringList& columns, const QSet<QString>& keep)
{
    QSet<QString> shown;
    for (const QString& c : columns)
        shown.insert(c.toLower());
    QList<TListField> out;
    for (TListField f : all) {
        const bool listed = columns.isEmpty() || shown.contains(f.name.toLower());
        if (keep.contains(f.name)) {
            f.visible = f.visible && listed;
            out << f;
        } else if (listed) {
            out << f;
        }
    }
    return out;
}

QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

QVariant postValue(const TDrillDownPost& p, const QString& field)
{
    if (field == QLatin1String("REG_SHTAT_ID"))
        return p.staffId;
    if (field == QLatin1String("PRIORITET"))
        return p.prioritet;
    if (field == QLatin1String("NAZVA"))
        return p.name;
    if (field == QLatin1String("STAVKA"))
        return p.rates;
    if (field == QLatin1String("STAVKA_ZAN"))
        return p.occupied;
    if (field == QLatin1String("stavka_zan_all"))
        return p.occupiedAll;
    if (field == QLatin1String("STAVKA_FIZ"))
        return p.persons;
    if (field == QLatin1String("STAVKA_FIZ_20"))
        return p.personsF20;
    if (field == QLatin1String("povna_nazva"))
        return p.institutionName;
    if (field == QLatin1String("nazva1"))
        return p.subdivisionName;
    if (field == QLatin1String("ST_POL"))
        return p.stPol;
    if (field == QLatin1String("BUD_HOZ"))
        return p.financing;
    if (field == QLatin1String("DIC_OBLAST_ID"))
        return p.institution.Region;
    if (field == QLatin1String("GRUPPA"))
        return p.institution.Group;
    if (field == QLatin1String("TERRITORIY"))
        return p.institution.Territory;
    if (field == QLatin1String("NOM_USTAN"))
        return p.institution.Institution;
    return QVariant();
}

QVariant workerValue(const TDrillDownWorker& w, const QString& field)
{
    static const QHash<QString, std::function<QVariant(const TDrillDownWorker&)>> get = {
        {QStringLiteral("DIC_OBLAST_ID"), [](const TDrillDownWorker& w) { return QVariant(w.institution.Region); }},
        {QStringLiteral("GRUPPA"), [](const TDrillDownWorker& w) { return QVariant(w.institution.Group); }},
        {QStringLiteral("TERRITORIY"), [](const TDrillDownWorker& w) { return QVariant(w.institution.Territory); }},
        {QStringLiteral("NOM_USTAN"), [](const TDrillDownWorker& w) { return QVariant(w.institution.Institution); }},
        {QStringLiteral("REG_KADR_PD_ID"), [](const TDrillDownWorker& w) { return QVariant(w.worker); }},
        {QStringLiteral("REG_KADR_RABOTA_ID"), [](const TDrillDownWorker& w) { return w.assignment ? QVariant(w.assignment) : QVariant(); }},
        {QStringLiteral("tab_nom"), [](const TDrillDownWorker& w) { return QVariant(w.tabNumber); }},
        {QStringLiteral("fio"), [](const TDrillDownWorker& w) { return QVariant(w.name); }},
        {QStringLiteral("stavka"), [](const TDrillDownWorker& w) { return QVariant(w.rate); }},
        {QStringLiteral("STAVKA2"), [](const TDrillDownWorker& w) { return QVariant(w.rateTimesKoef); }},
        {QStringLiteral("stavka3"), [](const TDrillDownWorker& w) { return QVariant(w.rateCounted); }},
        {QStringLiteral("priyiom_date_on"), [](const TDrillDownWorker& w) { return dateValue(w.dateOn); }},
        {QStringLiteral("tip_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.assignmentType); }},
        {QStringLiteral("noviy"), [](const TDrillDownWorker& w) { return QVariant(w.mainPost); }},
        {QStringLiteral("povna_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.institutionName); }},
        {QStringLiteral("podr_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.subdivisionName); }},
        {QStringLiteral("st_pol"), [](const TDrillDownWorker& w) { return QVariant(w.stPol); }},
        {QStringLiteral("BUD_HOZ"), [](const TDrillDownWorker& w) { return QVariant(w.financing); }},
        {QStringLiteral("riven_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.educationLevel); }},
        {QStringLiteral("MED_NOT"), [](const TDrillDownWorker& w) { return QVariant(w.medicalEducation); }},
        {QStringLiteral("NEPOLNIY"), [](const TDrillDownWorker& w) { return QVariant(w.partTime); }},
        {QStringLiteral("spec_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.speciality); }},
        {QStringLiteral("kateg_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.category); }},
        {QStringLiteral("tip_z_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.institutionKind); }},
        {QStringLiteral("shtat_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.postName); }},
        {QStringLiteral("PROHOD_DATE_TO"), [](const TDrillDownWorker& w) { return dateValue(w.courseDate); }},
        {QStringLiteral("TERMIN_DATE_TO"), [](const TDrillDownWorker& w) { return dateValue(w.attestationTerm); }},
        {QStringLiteral("stan_zapisi"), [](const TDrillDownWorker& w) { return QVariant(w.postState); }},
        {QStringLiteral("POSTIYNO"), [](const TDrillDownWorker& w) { return QVariant(w.permanence); }},
        {QStringLiteral("za_osn"), [](const TDrillDownWorker& w) { return QVariant(w.substitutes); }},
        {QStringLiteral("STAVKA_FIZ_20"), [](const TDrillDownWorker& w) { return QVariant(w.countedF20); }},
        {QStringLiteral("status_prac"), [](const TDrillDownWorker& w) { return QVariant(w.workerState); }},
        {QStringLiteral("inst_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.educationInstitution); }},
        {QStringLiteral("spec_dipl_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.diplomaSpeciality); }},
        {QStringLiteral("med_nazva"), [](const TDrillDownWorker& w) { return QVariant(w.staffTypeName); }},
        {QStringLiteral("nazva_pos"), [](const TDrillDownWorker& w) { return QVariant(w.classifierPost); }}};
    const auto it = get.constFind(field);
    return it == get.constEnd() ? QVariant() : (*it)(w);
}

} // namespace

TDrillDownRequest DrillDownRequestOfExplain(const TExplainRequest& request, TDrillDownSource source)
{
    TDrillDownRequest rq;
    rq.source = source;
    rq.reportId = request.reportId;
    rq.conditions = request.conditions;
    if (!request.marked.isEmpty() && rq.conditions.marked.isEmpty()) {
        rq.conditions.marked = request.marked;
        rq.conditions.onlyMarked = true;
    }
    if (rq.conditions.financing.isEmpty())
        rq.conditions.financing = request.financing;
    if (request.result && request.row >= 0 && request.row < request.result->rows.size()) {
        const int nom = request.result->FieldIndex(QStringLiteral("NOM_STR"));
        if (nom >= 0)
            rq.rowNumber = request.result->rows[request.row].value(nom);
    }
    rq.column = request.column;
    rq.reportDate = request.reportDate;
    if (TSettings* settings = TSettings::GetInstance()) {
        rq.dentalInstruction = settings->boolValue(TIniSetting::isDentalInstruction);
        rq.attestationSpecialityForMiddleStaff = settings->boolValue(TIniSetting::isGetSpecForAttest);
    }
    rq.flatRetirementRule = AllowConterminalFeatures();
    return rq;
}

TExplainResult ExplainResultOfDrillDown(const TDrillDownResult& result)
{
    TExplainResult r;
    if (result.kind == TDrillDownKind::StaffPosts) {
        r.posts.fields = shownFields(DrillDownPostFields(), result.postColumns, {QStringLiteral("REG_SHTAT_ID")});
        // the post's institution, hidden: the window opens the staff schedule on the post by it
        for (const char* key : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
            r.posts.fields << TListField{QString::fromLatin1(key), QString::fromLatin1(key), TFieldKind::Integer, false};
        for (const TDrillDownPost& p : result.posts) {
            QVariantList row;
            for (const TListField& f : r.posts.fields)
                row << postValue(p, f.name);
            r.posts.rows << row;
        }
    }
    QList<TListField> personFields = shownFields(DrillDownPersonFields(), result.workerColumns, {});
    if (!result.postNameTitle.isEmpty())
        for (TListField& f : personFields)
            if (f.name == QLatin1String("shtat_nazva"))
                f.caption = result.postNameTitle;
    // the worker's keys, hidden: the window opens the personnel card by them
    for (const char* key : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID", "REG_KADR_RABOTA_ID"})
        personFields << TListField{QString::fromLatin1(key), QString::fromLatin1(key), TFieldKind::Integer, false};
    r.persons.fields = personFields;
    for (const TDrillDownWorker& w : result.workers) {
        QVariantList row;
        for (const TListField& f : r.persons.fields)
            row << workerValue(w, f.name);
        r.persons.rows << row;
    }
    r.note = result.protocol.join(QLatin1Char('\n'));
    return r;
}

TExplainResult ExplainByDrillDown(db::Database& database, const TExplainRequest& request)
{
    const std::optional<TDrillDownSource> source = DrillDownSourceOfReport(request.reportId);
    if (!source) {
        TExplainResult none;
        none.note = QCoreApplication::translate("vc::reports::DrillDown", "Роз'яснення для даного звіту відсутнє");
        none.rowBound = false;
        return none;
    }
    const TDrillDownRequest rq = DrillDownRequestOfExplain(request, *source);
    TExplainResult r = ExplainResultOfDrillDown(DrillDown(database, rq));
    const TDrillDownRoute& route = DrillDownRoute(*source);
    QStringList notes;
    if (!r.note.isEmpty())
        notes << r.note;
    bool numeric = false;
    const int number = rq.rowNumber.toString().trimmed().toInt(&numeric);
    if (!route.available) {
        r.rowBound = false;
    } else if (route.rowTest && (!numeric || number == 0)) {
        r.rowBound = false;
        notes << QCoreApplication::translate("vc::reports::DrillDown", "Рядок без номера (підсумок звіту): роз'яснення для нього відсутнє");
    } else if ((*source == TDrillDownSource::Form20Table1101 || *source == TDrillDownSource::ExtendedForm20Table1101) &&
               !(request.column >= 2 && request.result && request.column < request.result->fields.size())) {
        r.rowBound = false;
        notes << QCoreApplication::translate("vc::reports::DrillDown", "Показано осіб усіх граф рядка; виберіть графу, щоб побачити осіб лише її");
    } else if (request.result && route.rowTest) {
        // the levels' totals repeat a row's number: their persons cannot be told from the
        // other lines' of the same row, so the whole row's are listed
        const int nom = request.result->FieldIndex(QStringLiteral("NOM_STR"));
        int lines = 0;
        for (const QVariantList& line : request.result->rows)
            if (nom >= 0 && line.value(nom).toString().trimmed().toInt() == number)
                ++lines;
        if (lines > 1) {
            r.rowBound = false;
            notes << QCoreApplication::translate("vc::reports::DrillDown", "Рядок %1 звіту розбито на підсумки рівнів: показано посади й осіб усього рядка за умовами звіту")
                         .arg(number);
        }
    }
    r.note = notes.join(QLatin1Char('\n'));
    return r;
}

void RegisterDrillDownRoutines()
{
    // every number of the print table the engine breaks down
    for (int id = 1; id < 10000; ++id)
        if (DrillDownSourceOfReport(id))
            RegisterDrillDown(id, ExplainByDrillDown);
}

} // namespace vc::reports
