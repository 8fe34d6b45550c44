#include "webservices/ehealth/EHealthWorker.h"

#include "core/log/Log.h"
#include "webservices/ehealth/EHealth.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc::webservices {

namespace {

QString txt(const QVariantMap& row, const char* name) { return row.value(QString::fromLatin1(name)).toString().trimmed(); }
QString day(const QVariant& v) { return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

QVariantMap workerParams(const TWorkerKey& w)
{
    return {{QStringLiteral("o"), w.Institution.Region}, {QStringLiteral("g"), w.Institution.Group},
            {QStringLiteral("t"), w.Institution.Territory}, {QStringLiteral("u"), w.Institution.Institution},
            {QStringLiteral("w"), w.Worker}};
}

const char* kWorkerCondition = " dic_oblast_id = :o and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w";

} // namespace

QString EHealthPositionOfClassifier(int k4prof)
{
    switch (k4prof) {
    case 1028: return QStringLiteral("P7");
    case 1072: return QStringLiteral("P8");
    case 1073: return QStringLiteral("P9");
    case 1117: return QStringLiteral("P10");
    case 1118: return QStringLiteral("P11");
    case 1119: return QStringLiteral("P12");
    case 1120: return QStringLiteral("P13");
    default: return QString();
    }
}

bool EHealthLoadWorker(db::Database& database, const TWorkerKey& worker, TEHealthWorkerData& d)
{
    const QVariantMap key = workerParams(worker);
    const QList<QVariantMap> people = EHealthSelect(database, QStringLiteral("select * from reg_kadr_pd where") + kWorkerCondition, key);
    if (people.isEmpty())
        return false;
    const QVariantMap& p = people.first();
    d.worker = worker;
    d.lastName = txt(p, "PRIZVISCHE");
    d.firstName = txt(p, "IMYA");
    d.secondName = txt(p, "POBATKOVI");
    d.email = txt(p, "EMAIL");
    d.birthDate = p.value(QStringLiteral("NARODG_DATE")).toDate();
    d.female = txt(p, "SEX").trimmed() == QStringLiteral("жіноча");
    d.passport = txt(p, "PASPORT_NOM").trimmed().isEmpty() ? QString() : txt(p, "PASPORT_SER").trimmed() + txt(p, "PASPORT_NOM").trimmed();
    if (d.passport == QLatin1String("0"))
        d.passport.clear();
    d.identKod = txt(p, "IDENT_KOD").trimmed();
    d.taxNumber = (d.identKod.isEmpty() || d.identKod == QLatin1String("0")) ? d.passport : d.identKod;
    if (!txt(p, "TEL_RAB1").trimmed().isEmpty()) {
        d.phone1 = EHealthNormalizePhone(txt(p, "TEL_RAB1"));
        d.phone1Type = QStringLiteral("LAND_LINE");
        if (!txt(p, "TEL_MOB").trimmed().isEmpty()) {
            d.phone2 = EHealthNormalizePhone(txt(p, "TEL_MOB"));
            d.phone2Type = QStringLiteral("MOBILE");
        }
    } else if (!txt(p, "TEL_MOB").trimmed().isEmpty()) {
        d.phone1 = EHealthNormalizePhone(txt(p, "TEL_MOB"));
        d.phone1Type = QStringLiteral("MOBILE");
    }
    d.hiringDate = p.value(QStringLiteral("PRIN_DATE")).toDate();

    d.posts.clear();
    for (const QVariantMap& r : EHealthSelect(
             database,
             QStringLiteral("select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, r.reg_kadr_rabota_id, "
                            "r.nazva_pos, r.nazva_org, p.nazva podr_nazva, p.e_health_id podr_e_health_id, r.e_health_id, "
                            "r.e_health_request_id, s.k4_prof, r.priyiom_date_on "
                            "from reg_kadr_rabota r "
                            "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
                            "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
                            "left join dic_podrazd p on p.dic_oblast_id = s.dic_oblast_id and p.gruppa = s.gruppa "
                            "and p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan and p.dic_podrazd_id = s.dic_podrazd_id "
                            "where r.dic_oblast_id = :o and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u and r.reg_kadr_pd_id = :w "
                            "order by r.stan_zapisi, r.dic_tip_sumis_id, r.priyiom_date_on desc"),
             key)) {
        TPostDescription post;
        post.key = {{{r.value(QStringLiteral("DIC_OBLAST_ID")).toInt(), r.value(QStringLiteral("GRUPPA")).toInt(),
                      r.value(QStringLiteral("TERRITORIY")).toInt(), r.value(QStringLiteral("NOM_USTAN")).toInt()},
                     r.value(QStringLiteral("REG_KADR_PD_ID")).toInt()},
                    r.value(QStringLiteral("REG_KADR_RABOTA_ID")).toInt()};
        post.institution = txt(r, "NAZVA_ORG").trimmed();
        post.departmnent = txt(r, "PODR_NAZVA").trimmed();
        post.eHealthDepartment = txt(r, "PODR_E_HEALTH_ID").trimmed();
        post.name = txt(r, "NAZVA_POS").trimmed();
        post.eHealthId = txt(r, "E_HEALTH_ID").trimmed();
        post.eHealthRequestId = txt(r, "E_HEALTH_REQUEST_ID").trimmed();
        post.k4_prof = r.value(QStringLiteral("K4_PROF")).toInt();
        post.start = r.value(QStringLiteral("PRIYIOM_DATE_ON")).toDate();
        d.posts.append(post);
    }

    d.educations = EHealthSelect(
        database,
        QStringLiteral("select o.dic_institut_id, c.letter_code, i.nazva institution_name, o.diplom_vid_date issued_date, "
                       "coalesce(o.diplom_ser, '') || coalesce(o.diplom_nom, '') diploma_number, o.nazva_spec_dipl speciality, "
                       "case o.higher_education_level when 1 then 'JUNIOR_EXPERT' when 2 then 'BACHELOR' when 3 then 'EXPERT' "
                       "when 4 then 'MASTER' end degree, coalesce(i.city, 'не вказано') city "
                       "from reg_kadr_obraz o left join dic_institut i on i.dic_institut_id = o.dic_institut_id "
                       "left join dic_country c on c.dic_country_id = i.country "
                       "where o.dic_oblast_id = :o and o.gruppa = :g and o.territoriy = :t and o.nom_ustan = :u and o.reg_kadr_pd_id = :w"),
        key);
    d.qualifications = EHealthSelect(
        database,
        QStringLiteral("select case k.dic_vid_pidg_id when 1 then 'SPECIALIZATION' when 2 then 'INTERNSHIP' when 3 then 'INTERNSHIP' "
                       "when 10 then 'REATTESTATION' when 11 then 'TOPIC_IMPROVEMENT' when 12 then 'INFORMATION_COURSES' "
                       "when 13 then 'INFORMATION_COURSES' when 16 then 'CLINICAL_RESIDENCY' else 'STAZHUVANNYA' end qualification_type, "
                       "coalesce(k.nazva_prohodg, h.nazva) institution_name, s.nazva speciality, k.nakaz_data issued_date, k.certificate_num_k "
                       "from reg_kadr_kval k left join dic_prohodg h on h.dic_prohodg_id = k.dic_prohodg_id "
                       "left join dic_spec s on s.dic_spec_id = k.dic_spec_id "
                       "where k.dic_oblast_id = :o and k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u and k.reg_kadr_pd_id = :w"),
        key);
    const QList<QVariantMap> degree = EHealthSelect(
        database,
        QStringLiteral("select first 1 dic_vchen_stup_id, coalesce(diplom_ser, '') || coalesce(diplom_nom, '') diploma, diplom_vid_date "
                       "from reg_kadr_vchen where") + kWorkerCondition + QStringLiteral(" and status = 'діючий' order by diplom_vid_date desc"),
        key);
    if (!degree.isEmpty()) {
        const int kind = degree.first().value(QStringLiteral("DIC_VCHEN_STUP_ID")).toInt();
        d.scienceDegreeId = kind == 1 ? QStringLiteral("CANDIDATE_OF_SCIENCE") : kind == 2 ? QStringLiteral("DOCTOR_OF_SCIENCE") : QString();
        d.scienceDiploma = txt(degree.first(), "DIPLOMA");
        d.scienceIssued = degree.first().value(QStringLiteral("DIPLOM_VID_DATE")).toDate();
    }
    EHealthLoadAttestations(database, d, d.posts.isEmpty() ? -1 : 0);
    return true;
}

void EHealthLoadAttestations(db::Database& database, TEHealthWorkerData& d, int postIndex)
{
    d.attestations.clear();
    if (postIndex < 0 || postIndex >= d.posts.size())
        return;
    QVariantMap key = workerParams(d.worker);
    key.insert(QStringLiteral("post"), d.posts[postIndex].key.Post);
    d.attestations = EHealthSelect(
        database,
        QStringLiteral("select case when a.dic_spec_id = 114 then 'THERAPIST' when a.dic_spec_id between 600 and 603 then 'PHARMACIST2' "
                       "when a.dic_spec_id = 700 then 'PHARMACIST' when a.dic_spec_id = 84 then 'PEDIATRICIAN' "
                       "when a.dic_spec_id = 47 then 'FAMILY_DOCTOR' else '' end speciality_ehealth, s.nazva speciality, "
                       "case when r.reg_kadr_rabota_id = :post then 1 else 0 end speciality_officio, "
                       "case a.dic_kateg_id when 1 then 'BASIC' when 2 then 'SECOND' when 3 then 'FIRST' when 4 then 'HIGHEST' else '' end level, "
                       "k.skor_nazva kateg_name, case a.kategoriya_tip when 'присвоєна' then 'AWARDING' else 'DEFENSE' end qualification_type, "
                       "g.nazva attestation_name, a.attest_nakaz_date attestation_date, a.termin_date_to valid_to_date, a.certificate_num_a certificate_number "
                       "from reg_kadr_attest a "
                       "join reg_kadr_rabota r on r.attest_dic_oblast_id = a.dic_oblast_id and r.attest_gruppa = a.gruppa "
                       "and r.attest_territoriy = a.territoriy and r.attest_nom_ustan = a.nom_ustan "
                       "and r.attest_reg_kadr_pd_id = a.reg_kadr_pd_id and r.reg_kadr_attest_id = a.reg_kadr_attest_id "
                       "and coalesce(r.stan_zapisi, '') <> '2' "
                       "left join dic_spec s on s.dic_spec_id = a.dic_spec_id left join dic_kateg k on k.dic_kateg_id = a.dic_kateg_id "
                       "left join dic_a_organ g on g.dic_a_organ_id = a.dic_a_organ_id "
                       "where a.dic_oblast_id = :o and a.gruppa = :g and a.territoriy = :t and a.nom_ustan = :u and a.reg_kadr_pd_id = :w"),
        key);
}

QString EHealthCheckWorkerRecords(const TEHealthWorkerData& d, int& page)
{
    auto quoted = [](const QStringList& captions) {
        QStringList q;
        for (const QString& c : captions)
            q << QLatin1Char('"') + c + QLatin1Char('"');
        return q.join(QStringLiteral(", "));
    };
    page = 1;
    if (d.educations.isEmpty())
        return QCoreApplication::translate("vc::webservices", "Відсутні записи про освіту");
    for (const QVariantMap& r : d.educations)
        if (!r.value(QStringLiteral("DIC_INSTITUT_ID")).isValid() || txt(r, "DIPLOMA_NUMBER").trimmed().isEmpty() ||
            txt(r, "SPECIALITY").trimmed().isEmpty() || txt(r, "DEGREE").trimmed().isEmpty())
            return QCoreApplication::translate("vc::webservices", "В записах про освіту повинні бути заповнені наступні поля:\r\n") +
                   quoted({QCoreApplication::translate("vc::webservices", "Навчальний заклад"), QCoreApplication::translate("vc::webservices", "Диплом"),
                           QCoreApplication::translate("vc::webservices", "Рівень"), QCoreApplication::translate("vc::webservices", "Спеціальність")});
    page = 2;
    if (d.qualifications.isEmpty())
        return QCoreApplication::translate("vc::webservices", "Відсутні записи про підвищення кваліфікації");
    for (const QVariantMap& r : d.qualifications)
        if (txt(r, "INSTITUTION_NAME").trimmed().isEmpty() || txt(r, "SPECIALITY").trimmed().isEmpty() ||
            !r.value(QStringLiteral("ISSUED_DATE")).toDate().isValid() || txt(r, "CERTIFICATE_NUM_K").trimmed().isEmpty())
            return QCoreApplication::translate("vc::webservices", "В записах про підвищення кваліфікації повинні бути заповнені наступні поля:\r\n") +
                   quoted({QCoreApplication::translate("vc::webservices", "Вид підготовки"), QCoreApplication::translate("vc::webservices", "Навчальний заклад"),
                           QCoreApplication::translate("vc::webservices", "Спеціальність"), QCoreApplication::translate("vc::webservices", "Дата отримання"),
                           QCoreApplication::translate("vc::webservices", "№ сертифікату")});
    page = 3;
    if (d.attestations.isEmpty())
        return QCoreApplication::translate("vc::webservices", "Відсутні записи про отримання сертифікату спеціалісту та проходження атестацій");
    bool any = false;
    for (const QVariantMap& r : d.attestations) {
        if (txt(r, "SPECIALITY_EHEALTH").isEmpty())
            continue;
        if (txt(r, "LEVEL").trimmed().isEmpty() || txt(r, "ATTESTATION_NAME").trimmed().isEmpty() ||
            txt(r, "CERTIFICATE_NUMBER").trimmed().isEmpty())
            return QCoreApplication::translate("vc::webservices", "В записах про атестації повинні бути заповнені наступні поля:\r\n") +
                   quoted({QCoreApplication::translate("vc::webservices", "Категорія"), QCoreApplication::translate("vc::webservices", "Орган що видав"),
                           QCoreApplication::translate("vc::webservices", "Сертифікат")});
        if (!txt(r, "KATEG_NAME").isEmpty())
            any = true;
    }
    if (!any)
        return QCoreApplication::translate("vc::webservices", "В записах про атестації повинен бути хоча б один запис з непорожньою ") +
               QStringLiteral("\"") + QCoreApplication::translate("vc::webservices", "Спеціальність eHealth") + QStringLiteral("\"");
    page = 0;
    return QString();
}

bool EHealthBuildEmployeeRequest(const TEHealthWorkerData& d, const TEHealthEmployeeChoice& c, const QString& legalEntityId,
                                 const QString& employeeId, const QString& scienceCountry, const QString& scienceCity,
                                 TOrderedJson& request)
{
    if (c.postIndex < 0 || c.postIndex >= d.posts.size() || legalEntityId.isEmpty() || c.positionId.isEmpty() ||
        c.employeeTypeId.isEmpty() || c.genderId.isEmpty())
        return false;
    const TPostDescription& post = d.posts[c.postIndex];
    request = TOrderedJson::object();
    request.set(QStringLiteral("legal_entity_id"), legalEntityId);
    if (!post.eHealthDepartment.isEmpty())
        request.set(QStringLiteral("division_id"), post.eHealthDepartment);
    if (!employeeId.isEmpty())
        request.set(QStringLiteral("employee_id"), employeeId);
    request.set(QStringLiteral("position"), c.positionId);
    request.set(QStringLiteral("start_date"), day(c.startDate));
    request.set(QStringLiteral("status"), "NEW");
    request.set(QStringLiteral("employee_type"), c.employeeTypeId);
    TOrderedJson party = TOrderedJson::object();
    party.set(QStringLiteral("first_name"), d.firstName).set(QStringLiteral("last_name"), d.lastName).set(QStringLiteral("second_name"), d.secondName);
    // A worker without a tax number is sent as such: the passport goes in the documents only.
    const bool noTaxId = d.identKod.isEmpty() || d.identKod == QLatin1String("0");
    party.set(QStringLiteral("no_tax_id"), noTaxId);
    if (!noTaxId)
        party.set(QStringLiteral("tax_id"), d.taxNumber.trimmed());
    party.set(QStringLiteral("birth_date"), day(d.birthDate));
    party.set(QStringLiteral("gender"), c.genderId);
    party.set(QStringLiteral("email"), d.email);
    TOrderedJson passport = TOrderedJson::object();
    passport.set(QStringLiteral("type"), "PASSPORT").set(QStringLiteral("number"), d.passport);
    party.set(QStringLiteral("documents"), TOrderedJson::array().append(passport));
    TOrderedJson phones = TOrderedJson::array();
    for (const auto& [number, type] : {std::pair{d.phone1, d.phone1Type}, std::pair{d.phone2, d.phone2Type}}) {
        if (number.trimmed().isEmpty())
            continue;
        if (type.isEmpty())
            return false;
        phones.append(TOrderedJson::object().set(QStringLiteral("type"), type).set(QStringLiteral("number"), number.trimmed()));
    }
    party.set(QStringLiteral("phones"), phones);
    request.set(QStringLiteral("party"), party);

    TOrderedJson doctor = TOrderedJson::object();
    TOrderedJson educations = TOrderedJson::array();
    for (const QVariantMap& r : d.educations)
        educations.append(TOrderedJson::object()
                              .set(QStringLiteral("country"), txt(r, "LETTER_CODE"))
                              .set(QStringLiteral("city"), txt(r, "CITY"))
                              .set(QStringLiteral("institution_name"), txt(r, "INSTITUTION_NAME"))
                              .set(QStringLiteral("issued_date"), day(r.value(QStringLiteral("ISSUED_DATE"))))
                              .set(QStringLiteral("diploma_number"), txt(r, "DIPLOMA_NUMBER"))
                              .set(QStringLiteral("degree"), txt(r, "DEGREE"))
                              .set(QStringLiteral("speciality"), txt(r, "SPECIALITY")));
    doctor.set(QStringLiteral("educations"), educations);
    TOrderedJson qualifications = TOrderedJson::array();
    for (const QVariantMap& r : d.qualifications) {
        TOrderedJson q = TOrderedJson::object();
        q.set(QStringLiteral("type"), txt(r, "QUALIFICATION_TYPE"))
            .set(QStringLiteral("institution_name"), txt(r, "INSTITUTION_NAME"))
            .set(QStringLiteral("speciality"), txt(r, "SPECIALITY"));
        if (r.value(QStringLiteral("ISSUED_DATE")).toDate().isValid())
            q.set(QStringLiteral("issued_date"), day(r.value(QStringLiteral("ISSUED_DATE"))));
        q.set(QStringLiteral("certificate_number"), txt(r, "CERTIFICATE_NUM_K"));
        qualifications.append(q);
    }
    doctor.set(QStringLiteral("qualifications"), qualifications);
    TOrderedJson specialities = TOrderedJson::array();
    for (const QVariantMap& r : d.attestations) {
        if (txt(r, "SPECIALITY_EHEALTH").isEmpty())
            continue;
        specialities.append(TOrderedJson::object()
                                .set(QStringLiteral("speciality"), txt(r, "SPECIALITY_EHEALTH"))
                                .set(QStringLiteral("speciality_officio"), r.value(QStringLiteral("SPECIALITY_OFFICIO")).toInt() != 0)
                                .set(QStringLiteral("level"), txt(r, "LEVEL"))
                                .set(QStringLiteral("qualification_type"), txt(r, "QUALIFICATION_TYPE"))
                                .set(QStringLiteral("attestation_name"), txt(r, "ATTESTATION_NAME"))
                                .set(QStringLiteral("attestation_date"), day(r.value(QStringLiteral("ATTESTATION_DATE"))))
                                .set(QStringLiteral("valid_to_date"), day(r.value(QStringLiteral("VALID_TO_DATE"))))
                                .set(QStringLiteral("certificate_number"), txt(r, "CERTIFICATE_NUMBER")));
    }
    doctor.set(QStringLiteral("specialities"), specialities);
    if (c.exportScienceDegree) {
        if (d.scienceDegreeInstitutionId < 0 || d.scienceDegreeId.isEmpty())
            return false;
        TOrderedJson s = TOrderedJson::object();
        s.set(QStringLiteral("country"), scienceCountry)
            .set(QStringLiteral("city"), scienceCity.isEmpty() ? QStringLiteral("не вказано") : scienceCity)
            .set(QStringLiteral("degree"), d.scienceDegreeId)
            .set(QStringLiteral("institution_name"), d.scienceInstitution)
            .set(QStringLiteral("diploma_number"), d.scienceDiploma)
            .set(QStringLiteral("speciality"), d.scienceSpeciality);
        if (d.scienceIssued.isValid())
            s.set(QStringLiteral("issued_date"), day(d.scienceIssued));
        doctor.set(QStringLiteral("science_degree"), s);
    }
    request.set(QStringLiteral("doctor"), doctor);
    return true;
}

TEHealthSendResult EHealthSendEmployee(db::Database& database, TEHealthWorkerData& d, const TEHealthEmployeeChoice& c)
{
    TEHealthSendResult result;
    if (c.postIndex < 0 || c.postIndex >= d.posts.size()) {
        result.message = QCoreApplication::translate("vc::webservices", "Під час генерації файлу виникли помилки");
        return result;
    }
    TPostDescription& post = d.posts[c.postIndex];
    const TPostKey& k = post.key;
    const QString keyText = EHealthKeyText({k.Worker.Institution.Region, k.Worker.Institution.Group, k.Worker.Institution.Territory,
                                            k.Worker.Institution.Institution, k.Worker.Worker, k.Post});
    const QString pending = EHealthPendingId(QStringLiteral("request"), keyText);
    if (!pending.isEmpty())
        post.eHealthRequestId = pending;
    bool noToken = false;
    QString error, requestId, clientId, clientSecret, employeeId = post.eHealthId;
    TOrderedJson request;
    bool built = false;
    const bool ok = EHealthWithToken(
        k.Worker.Institution,
        [&](const QString& token, int& status) {
            if (!built) {
                if (!EHealthInstitutionCredentials(k.Worker.Institution, clientId, clientSecret)) {
                    status = 0;
                    return false;
                }
                if (employeeId.isEmpty() && !post.eHealthRequestId.isEmpty()) {
                    QString e;
                    int st = 0;
                    if (!EHealthGetEmployeeId(post.eHealthRequestId, token, e, employeeId, &st)) {
                        status = st;
                        error = e;
                        return false;
                    }
                    if (employeeId.isEmpty()) {
                        // the earlier request is not decided yet: another one would make a second employee
                        error = QCoreApplication::translate("vc::webservices", "Запит на цього працівника вже відправлено (%1), і система eHealth його ще не розглянула. "
                                                                 "Перевірте його статус у списку посад працівника.")
                                    .arg(post.eHealthRequestId);
                        status = 0;
                        return false;
                    }
                }
                QString country, city;
                if (c.exportScienceDegree) {
                    const QList<QVariantMap> inst = EHealthSelect(
                        database,
                        QStringLiteral("select c.letter_code, i.city from dic_institut i left join dic_country c on c.dic_country_id = i.country "
                                       "where i.dic_institut_id = :id"),
                        {{QStringLiteral("id"), d.scienceDegreeInstitutionId}});
                    if (!inst.isEmpty()) {
                        country = txt(inst.first(), "LETTER_CODE");
                        city = txt(inst.first(), "CITY");
                    }
                }
                if (!EHealthBuildEmployeeRequest(d, c, clientId, employeeId, country, city, request)) {
                    error = QStringLiteral("build");
                    status = 0;
                    return false;
                }
                built = true;
            }
            error.clear();
            return EHealthCreateEmployeeRequest(request, token, error, requestId, &status);
        },
        &noToken);
    if (noToken) {
        result.message = QCoreApplication::translate("vc::webservices", "Помилка авторизації в системі eHealth");
        return result;
    }
    if (!ok) {
        if (error == QLatin1String("build") || (!built && error.isEmpty()))
            result.message = QCoreApplication::translate("vc::webservices", "Під час генерації файлу виникли помилки");
        else
            result.message = QCoreApplication::translate("vc::webservices", "Під час відправки даних виникли помилки:\r\n") + EHealthErrorForUser(error);
        return result;
    }
    result.sent = true;
    result.id = requestId;
    QString dbError;
    result.stored = EHealthExecute(
        database,
        QStringLiteral("update reg_kadr_rabota set e_health_request_id = :id where dic_oblast_id = :o and gruppa = :g "
                       "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :r"),
        {{QStringLiteral("id"), requestId}, {QStringLiteral("o"), k.Worker.Institution.Region}, {QStringLiteral("g"), k.Worker.Institution.Group},
         {QStringLiteral("t"), k.Worker.Institution.Territory}, {QStringLiteral("u"), k.Worker.Institution.Institution},
         {QStringLiteral("w"), k.Worker.Worker}, {QStringLiteral("r"), k.Post}},
        dbError);
    post.eHealthRequestId = requestId;
    if (!employeeId.isEmpty())
        post.eHealthId = employeeId;
    if (result.stored) {
        EHealthSetPendingId(QStringLiteral("request"), keyText, QString());
        result.message = QCoreApplication::translate("vc::webservices", "Дані відправлені успішно");
    } else {
        EHealthSetPendingId(QStringLiteral("request"), keyText, requestId);
        WriteLog(QStringLiteral("EHealthSendEmployee: the request id ") + requestId + QStringLiteral(" not stored: ") + dbError);
        result.message = QCoreApplication::translate("vc::webservices", "Запит прийнято системою eHealth (ідентифікатор %1), але зберегти ідентифікатор у базі даних "
                                                          "не вдалося (причина записана в журнал програми).\r\n"
                                                          "Програма пам'ятає його до кінця роботи: повторна відправка не створить нового працівника.")
                             .arg(requestId);
    }
    return result;
}

} // namespace vc::webservices
