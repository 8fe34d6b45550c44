// The attestation part of the register check: the categories of the posts brought into line with
// the latest attestations, the checks of each attestation record, its term, the training behind a
// specialist title and the attestation the main post asks for.

#include "verification/RegisterVerificationPrivate.h"

#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "verification/AttestationVerifier.h"

#include <cmath>
#include <utility>

namespace vc {

namespace {

// Two values the engine would call equal in "a = b" (a null equals only a null here).
bool sameId(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    return a.toLongLong() == b.toLongLong();
}

} // namespace

void TRegisterVerification::correctAttestationTerm(db::Transaction& tr, const TVerifyRow& card, TVerifyRow& a) {
    const int speciality = integer(a, "DIC_SPEC_ID");
    const int rc = speciality > 0 ? integer(a, "VC_SPEC_TYPE") : -1;
    const QString kind = str(a, "KATEGORIYA_TIP");
    const QDate order = date(a, "ATTEST_NAKAZ_DATE");
    if (!(rc == 1 || rc == 2 || rc == 4 || rc == 5 || (rc == 6 && isDoctorLikeSpeciality(speciality))) || !order.isValid() ||
        (kind != QStringLiteral("присвоєна") && kind != QStringLiteral("підтверджена")))
        return;
    // the term of an attestation ends the day before the fifth anniversary of its order
    const QDate term = order.addYears(5).addDays(-1);
    if (date(a, "TERMIN_DATE_TO") == term)
        return;
    TSettings* settings = TSettings::GetInstance();
    if (!settings || !settings->boolValue(TIniSetting::isCalculateAttestTerm)) {
        addWorker(card, 44, {}, false);
        return;
    }
    change(QStringLiteral("REG_KADR_ATTEST"),
           TVerifyResult::MessageKey(integer(card, "DIC_OBLAST_ID"), integer(card, "GRUPPA"), integer(card, "TERRITORIY"),
                                     integer(card, "NOM_USTAN"), integer(card, "REG_KADR_PD_ID"), integer(a, "REG_KADR_ATTEST_ID")),
           QStringLiteral("TERMIN_DATE_TO"), a.value(QStringLiteral("TERMIN_DATE_TO")), term);
    QVariantMap u = institutionParams(institutionOf(card));
    u.insert(QStringLiteral("w"), card.value(QStringLiteral("REG_KADR_PD_ID")));
    u.insert(QStringLiteral("id"), a.value(QStringLiteral("REG_KADR_ATTEST_ID")));
    u.insert(QStringLiteral("todate"), term);
    if (!m_opt.checkOnly)
        exec(m_db, tr,
             QStringLiteral("update reg_kadr_attest set termin_date_to = :todate where ") + keyCondition(QString()) +
                 QStringLiteral(" and reg_kadr_pd_id = :w and reg_kadr_attest_id = :id"),
             u);
    a.insert(QStringLiteral("TERMIN_DATE_TO"), term);
}

void TRegisterVerification::updatePostCategories(db::Transaction& tr, const TVerifyRow& card, QList<PostLink>& posts,
                                                 const QList<AttestationLink>& attestations, qsizetype index) {
    // the worker's latest attestation in the attestation's speciality (for middle medical staff
    // in any speciality, unless the settings tie their categories to specialities)
    const int type = integer(card, "DIC_MED_PRAC_ID2");
    const bool bySpeciality = type != 2 || m_categoriesBySpeciality;
    const QVariant speciality = attestations[index].speciality;
    const AttestationLink* latest = nullptr;
    for (const AttestationLink& a : attestations)
        if ((!bySpeciality || sameId(a.speciality, speciality)) &&
            (!latest || a.order > latest->order || (a.order == latest->order && a.term > latest->term)))
            latest = &a;
    // without one the posts keep no attestation, and the category "none" (no category at all
    // for junior medical and other staff)
    const bool noCategory = type == 3 || type == 6;
    const QVariant category = latest ? latest->category : (noCategory ? QVariant() : QVariant(6));
    const QVariant latestId = latest ? latest->id : QVariant();
    const int paired = isNull(speciality) ? -1 : InternshipPairedSpeciality(speciality.toInt()).value_or(-1);
    auto ofSpeciality = [&](const PostLink& post) {
        if (!post.onStaff)
            return false;
        if (isNull(speciality))
            return isNull(post.speciality);
        return !isNull(post.speciality) &&
               (post.speciality.toLongLong() == speciality.toLongLong() || post.speciality.toInt() == paired);
    };
    // nothing to do while every post on the staff schedule already agrees
    bool needed = false;
    for (const PostLink& post : posts)
        if (post.onStaff && (!sameId(post.category, category) || !sameId(post.attestation, latestId) || !ofSpeciality(post))) {
            needed = true;
            break;
        }
    if (!needed)
        return;
    // only the current posts of the attestation's speciality are rewritten: bound to the latest
    // attestation of that speciality (a post of another or no speciality keeps its category and
    // its attestation, which the attestations of its own speciality look after); each post that
    // ends up different is written and listed
    for (PostLink& link : posts) {
        if (!link.open || (bySpeciality && !ofSpeciality(link)))
            continue;
        const QVariant newCategory = category, newId = latestId;
        const bool categoryChanged = !sameId(link.category, newCategory), idChanged = !sameId(link.attestation, newId);
        if (!categoryChanged && !idChanged)
            continue;
        TVerifyRow& post = *link.post;
        const QString record = postRecord(post);
        if (categoryChanged)
            change(QStringLiteral("REG_KADR_RABOTA"), record, QStringLiteral("DIC_KATEG_ID"), link.category, newCategory);
        if (idChanged)
            change(QStringLiteral("REG_KADR_RABOTA"), record, QStringLiteral("REG_KADR_ATTEST_ID"), link.attestation, newId);
        if (!m_opt.checkOnly)
            updatePost(m_db, tr, post, QStringLiteral("dic_kateg_id = :k, reg_kadr_attest_id = :a"),
                       {{QStringLiteral("k"), newCategory}, {QStringLiteral("a"), newId}});
        link.category = newCategory;
        link.attestation = newId;
        post.insert(QStringLiteral("DIC_KATEG_ID"), newCategory);
        post.insert(QStringLiteral("REG_KADR_ATTEST_ID"), newId);
    }
}

void TRegisterVerification::checkAttestationRecord(const TVerifyRow& card, const TVerifyRow& a) {
    TAttestationFacts f;
    f.workerStaffType = integer(card, "DIC_MED_PRAC_ID2");
    f.specialityStaffType = integer(a, "DIC_SPEC_ID") > 0 ? integer(a, "VC_SPEC_TYPE") : 0;
    f.issuer = a.value(QStringLiteral("DIC_A_ORGAN_ID"));
    f.issuerText = str(a, "A_ORGAN_TXT");
    f.category = a.value(QStringLiteral("DIC_KATEG_ID"));
    f.kind = str(a, "KATEGORIYA_TIP");
    f.speciality = a.value(QStringLiteral("DIC_SPEC_ID"));
    f.specialityText = str(a, "NAZVA_SPEC");
    f.orderNumber = str(a, "ATTEST_NAKAZ_NOM");
    f.orderDate = date(a, "ATTEST_NAKAZ_DATE");
    f.attestationDate = date(a, "ATTEST_DATE");
    f.termTo = date(a, "TERMIN_DATE_TO");
    f.birthDate = date(card, "NARODG_DATE");
    // the record's codes as the codes of the worker's attestation tab
    for (int code : VerifyAttestation(f))
        if (const std::optional<TAttestationWorkerFinding> finding =
                AttestationWorkerFinding(code, f.specialityText, m_typeNames.value(f.workerStaffType)))
            addWorker(card, finding->code, finding->text, finding->warning);
}

void TRegisterVerification::checkSpecialistTraining(const TVerifyRow& card, const TVerifyRow& a,
                                                    const QList<TVerifyRow>& qualifications) {
    const int type = integer(card, "DIC_MED_PRAC_ID2");
    const QDate order = date(a, "ATTEST_NAKAZ_DATE");
    if (isListedInstitutionKind(integer(card, "VC_TIP_ZAKLADU")) || (type != 1 && type != 4) || integer(a, "DIC_KATEG_ID") != 1 ||
        str(a, "KATEGORIYA_TIP") != QStringLiteral("присвоєна"))
        return;
    // the training (internship, specialisation and the like) in the title's speciality that ran
    // up to the order, ending within 90 days before it
    QDate ended;
    bool found = false;
    if (order.isValid())
        for (const TVerifyRow& k : qualifications) {
            const QDate from = date(k, "PROHOD_DATE_FROM"), to = date(k, "PROHOD_DATE_TO");
            if (isNull(k.value(QStringLiteral("DIC_SPEC_ID"))) || isNull(a.value(QStringLiteral("DIC_SPEC_ID"))) ||
                integer(k, "DIC_SPEC_ID") != integer(a, "DIC_SPEC_ID") ||
                !QList<int>{1, 2, 3, 14, 16, 17}.contains(integer(k, "DIC_VID_PIDG_ID")) ||
                isNull(k.value(QStringLiteral("DIC_VID_PIDG_ID"))) || !from.isValid() || !to.isValid() || from > order ||
                to < order.addDays(-90))
                continue;
            found = true;
            ended = to;
            break;
        }
    if (found && qAbs(ended.daysTo(order)) <= 90)
        return;
    addWorker(card, 183,
              QCoreApplication::translate("TRegisterVerification",
                                          "У закладці \"Кваліфікація\" не внесено запис що відповідає атестації на звання ") +
                  QLatin1Char('"') +
                  (type == 4 ? QCoreApplication::translate("TRegisterVerification", "провізор")
                             : QCoreApplication::translate("TRegisterVerification", "лікар")) +
                  QCoreApplication::translate("TRegisterVerification", "-спеціаліст") + QLatin1Char('"') +
                  QCoreApplication::translate("TRegisterVerification", " за спеціальністю ") + QLatin1Char('"') +
                  valueText(m_specialities.value(integer(a, "DIC_SPEC_ID")).name) + QLatin1Char('"') + QCoreApplication::translate("TRegisterVerification", " від ") +
                  order.toString(QStringLiteral("dd.MM.yyyy")),
              true);
}

void TRegisterVerification::checkWorkerAttestation(db::Transaction& tr, const TVerifyRow& card, WorkerRows& rows) {
    const int type = integer(card, "DIC_MED_PRAC_ID2");
    const int status = integer(card, "DIC_STAN_ZAPISI_ID");
    // attestation by attestation: the categories of the posts, the required fields (up to the
    // first row that misses one), the record's own checks, the term, the training behind a
    // specialist title
    // (the rules see each record as it was read: the term's repair below comes after)
    const std::optional<TRuleFindings> fieldFindings = ruleFailure(m_attestationRules, rows.attestations);
    // what the categories of the posts are worked out from, taken out of the rows once
    QList<PostLink> links;
    bool onStaff = false;
    for (TVerifyRow& post : rows.posts) {
        PostLink l;
        l.post = &post;
        l.category = post.value(QStringLiteral("DIC_KATEG_ID"));
        l.attestation = post.value(QStringLiteral("REG_KADR_ATTEST_ID"));
        l.speciality = post.value(QStringLiteral("VC_SHTAT_SPEC"));
        l.open = notClosed(post);
        l.onStaff = !isNull(post.value(QStringLiteral("VC_SHTAT_ID")));
        onStaff = onStaff || l.onStaff;
        links.append(l);
    }
    QList<AttestationLink> attested;
    for (const TVerifyRow& a : rows.attestations)
        attested.append({a.value(QStringLiteral("DIC_SPEC_ID")), a.value(QStringLiteral("REG_KADR_ATTEST_ID")),
                         a.value(QStringLiteral("DIC_KATEG_ID")), date(a, "ATTEST_NAKAZ_DATE"), date(a, "TERMIN_DATE_TO")});
    for (qsizetype i = 0; i < rows.attestations.size(); ++i) {
        TVerifyRow& a = rows.attestations[i];
        if (onStaff)
            updatePostCategories(tr, card, links, attested, i);
        checkAttestationRecord(card, a);
        correctAttestationTerm(tr, card, a);
        attested[i].term = date(a, "TERMIN_DATE_TO");
        checkSpecialistTraining(card, a, rows.qualifications);
    }
    reportRuleFindings(card, 70, fieldFindings);
    if (status == 8 || status == 9)
        return;
    // the main post on the institution's own staff schedule: of the working ones the first by its
    // state and kind of employment
    const TVerifyRow* mainPost = nullptr;
    const TInstitutionKey own = institutionOf(card);
    auto rank = [](const TVerifyRow& post) { return std::make_pair(compared(post.value(QStringLiteral("STAN_ZAPISI"))), integer(post, "DIC_TIP_SUMIS_ID")); };
    for (const TVerifyRow& post : rows.posts) {
        const QVariant kind = post.value(QStringLiteral("DIC_TIP_SUMIS_ID"));
        if (!equalsText(post, "NOVIY", QStringLiteral("так")) || !notClosed(post) || isNull(kind) ||
            (kind.toInt() != 0 && kind.toInt() != 1) || isNull(post.value(QStringLiteral("VC_SHTAT_ID"))))
            continue;
        bool sameInstitution = true;
        for (const char* c : {"ORG_DIC_OBLAST_ID", "ORG_GRUPPA", "ORG_TERRITORIY", "ORG_NOM_USTAN"})
            sameInstitution = sameInstitution && !isNull(post.value(QLatin1String(c)));
        if (!sameInstitution ||
            TInstitutionKey{integer(post, "ORG_DIC_OBLAST_ID"), integer(post, "ORG_GRUPPA"), integer(post, "ORG_TERRITORIY"),
                            integer(post, "ORG_NOM_USTAN")} != own)
            continue;
        if (!mainPost || rank(post) < rank(*mainPost))
            mainPost = &post;
    }
    // interns are attested after the internship
    bool intern = mainPost && isInternCode(mainPost->value(QStringLiteral("VC_K4_PROF")));
    for (const TVerifyRow& post : rows.posts)
        intern = intern || (notClosed(post) && equalsText(post, "NOVIY", QStringLiteral("так")) &&
                            isInternCode(post.value(QStringLiteral("VC_K4_PROF"))));
    // other staff on a post of a speciality counted with doctors are attested as doctors
    const int speciality = mainPost ? integer(*mainPost, "VC_SHTAT_SPEC") : 0;
    const bool special6 = type == 6 && isDoctorLikeSpeciality(speciality) && !isListedInstitutionKind(integer(card, "VC_TIP_ZAKLADU"));
    const bool doctor = type == 1 || type == 4;
    const QList<TVerifyRow>& attestations = rows.attestations;
    if (attestations.isEmpty() && !intern) {
        if (doctor || special6) {
            addWorker(card, 186, {}, false);
            return;
        }
        if (type == 2 || type == 5) {
            // middle medical staff and pharmacists five years after their diploma (none counts as long ago)
            QDate graduated;
            const QVariant mainEducation = card.value(QStringLiteral("REG_KADR_OBRAZ_ID"));
            for (const TVerifyRow& o : rows.educations)
                if (!isNull(mainEducation) && integer(o, "REG_KADR_OBRAZ_ID") == mainEducation.toInt())
                    graduated = date(o, "DIPLOM_VID_DATE");
            if (!graduated.isValid() || std::floor(double(graduated.daysTo(m_opt.workingDate)) / 365.25) >= 5)
                addWorker(card, 186, {}, true);
            return;
        }
    }
    if (!special6 && (intern || !doctor))
        return;
    if (!mainPost || speciality <= 0)
        return;
    const QList<int> specialities = attestationSpecialities(speciality);
    const QString postName = str(*mainPost, "NAZVA_POS");
    const QString suffix = postName.isEmpty() ? QString() : QStringLiteral(" (") + postName + QLatin1Char(')');
    const bool external = status == 1;
    bool any = false, valid = false;
    for (const TVerifyRow& a : attestations) {
        if (!specialities.contains(integer(a, "DIC_SPEC_ID")))
            continue;
        any = true;
        const QDate to = date(a, "TERMIN_DATE_TO");
        if (to.isValid() && to >= m_opt.workingDate)
            valid = true;
    }
    if (!any && !special6)
        addWorker(card, 191,
                  (external ? QCoreApplication::translate("TRegisterVerification", "Відсутня атестація за спеціальністю посади")
                            : QCoreApplication::translate("TRegisterVerification", "Відсутня атестація за спеціальністю основної посади")) +
                      suffix,
                  true);
    else if (!valid && status != 4 && status != 5 && status != 6)
        addWorker(card, 192,
                  (external ? QCoreApplication::translate("TRegisterVerification", "Відсутня діюча атестація за спеціальністю посади")
                            : QCoreApplication::translate("TRegisterVerification", "Відсутня діюча атестація за спеціальністю основної посади")) +
                      suffix,
                  true);
}

} // namespace vc
