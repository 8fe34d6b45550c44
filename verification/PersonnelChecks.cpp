// The personnel register's part of the register check: the workers read institution by
// institution with their posts, attestations, educations and courses, and the checks of the card
// and the posts.

#include "verification/RegisterVerificationPrivate.h"

#include "core/settings/Settings.h"
#include "shell/declension/PersonalName.h"
#include "verification/VerificationHooks.h"
#include "verification/WorkerVerifier.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace vc {

// The rows of a table ordered by institution and worker, read once and handed out worker by
// worker: each call takes the rows of one worker, the rows of workers without a card are passed
// over.
class TRowStream {
public:
    using Key = std::array<qint64, 5>;

    TRowStream(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params)
        : m_q(database, tr) {
        m_q.prepare(sql);
        m_q.setParams(params);
        m_q.execute();
        fetch();
    }

    static Key keyOf(const TVerifyRow& row) {
        return {qint64(integer(row, "DIC_OBLAST_ID")), qint64(integer(row, "GRUPPA")), qint64(integer(row, "TERRITORIY")),
                qint64(integer(row, "NOM_USTAN")), qint64(integer(row, "REG_KADR_PD_ID"))};
    }

    QList<TVerifyRow> take(const Key& key) {
        QList<TVerifyRow> rows;
        while (m_has && m_key < key)
            fetch();
        while (m_has && m_key == key) {
            rows.append(std::move(m_row));
            fetch();
        }
        return rows;
    }

private:
    void fetch() {
        m_has = m_q.next();
        if (!m_has) {
            m_q.close();
            return;
        }
        if (!m_columns)
            m_columns = TVerifyColumns::Of(m_q);
        m_row = TVerifyRow::Take(m_q, m_columns);
        m_key = keyOf(m_row);
    }

    db::Query m_q;
    QSharedPointer<const TVerifyColumns> m_columns;
    bool m_has = false;
    TVerifyRow m_row;
    Key m_key{};
};

void TRegisterVerification::checkPersonnel(db::Transaction& tr) {
    loadWorkerLinks(tr);
    // the vacation check of every worker, its rows read at once
    std::unique_ptr<TVacationRecheck> vacations;
    if (const auto& make = verificationHooks().vacationRecheck)
        vacations = make(m_db, tr, m_opt.institution, !m_opt.checkOnly);
    m_vacations = vacations.get();
    struct Release {
        TVacationRecheck*& p;
        ~Release() { p = nullptr; }
    } release{m_vacations};

    const QString order = QStringLiteral(" order by %1dic_oblast_id, %1gruppa, %1territoriy, %1nom_ustan, %1reg_kadr_pd_id");
    // the select of one of the worker's tables: the worker's key, the named columns, the columns
    // the field rules test, then what the joins add; the worker's rows in their own order
    auto workerSelect = [&](const char* alias, const char* table, const char* names, const TCheckFieldList& rules,
                            const QString& rest, const char* own) {
        const QString a = QLatin1String(alias), dot = a + QLatin1Char('.');
        QString sql = QStringLiteral("select ") +
                      columnList(a, columnNames("DIC_OBLAST_ID GRUPPA TERRITORIY NOM_USTAN REG_KADR_PD_ID") + columnNames(names),
                                 rules, tableColumns(m_db, tr, QLatin1String(table))) +
                      rest + scopeCondition(dot) + order.arg(dot);
        if (own)
            sql += QStringLiteral(", ") + dot + QLatin1String(own);
        return sql;
    };
    auto stream = [&](const QString& sql) { return TRowStream(m_db, tr, sql, scopeParams()); };
    const QString cards = workerSelect(
        "k", "REG_KADR_PD",
        "DIC_STAN_ZAPISI_ID ZVILN_DATA PRIN_DATE T2_DATE PRIN_NAKAZ_NOM PRIN_NAKAZ_DATA IDENT_KOD TAB_NOM FIO C_DATE "
        "REG_KADR_RABOTA_ID NARODG_DATE DIC_MED_PRAC_ID DIC_MED_PRAC_ID2 DIC_SPEC_ID2 REG_KADR_OBRAZ_ID IMYA POBATKOVI SEX",
        m_workerRules,
        QStringLiteral(", u.povna_nazva vc_ustan, u.dic_tip_zakladu_id vc_tip_zakladu, st.nazva2 vc_status, m.nazva_short vc_med "
                       "from reg_kadr_pd k join reg_ustan u on (u.dic_oblast_id = k.dic_oblast_id and u.gruppa = k.gruppa and "
                       "u.territoriy = k.territoriy and u.nom_ustan = k.nom_ustan) "
                       "left join dic_stan_zapisi st on st.dic_stan_zapisi_id = k.dic_stan_zapisi_id "
                       "left join dic_med_prac m on m.dic_med_prac_id = k.dic_med_prac_id2 where 1 = 1"),
        nullptr);
    TRowStream posts = stream(workerSelect(
        "r", "REG_KADR_RABOTA",
        "REG_KADR_RABOTA_ID STAN_ZAPISI DIC_TIP_SUMIS_ID NOVIY STAVKA ORG_DIC_OBLAST_ID ORG_GRUPPA ORG_TERRITORIY "
        "ORG_NOM_USTAN REG_SHTAT_ID ZA_OSN POSTIYNO PRIYIOM_DATE_ON PRIYIOM_DATE_OFF TEMP_DATE NAZVA_POS DIC_KATEG_ID "
        "REG_KADR_ATTEST_ID REG_KADR_PD_ID_V NAKAZ_NOM NAKAZ_DATA NAKAZ_NOM0 NAKAZ_DATA0 NAZVA_MED_PRAC NAZVA_SPEC "
        "V_DIC_OBLAST_ID V_GRUPPA V_TERRITORIY V_NOM_USTAN INTERN_DIC_OBLAST_ID INTERN_GRUPPA INTERN_TERRITORIY "
        "INTERN_NOM_USTAN INTERN_REG_SHTAT_ID",
        m_postRules,
        QStringLiteral(", s.k4_prof vc_k4_prof, s.dic_spec_id vc_shtat_spec, s.reg_shtat_id vc_shtat_id, s.dic_med_prac_id "
                       "vc_shtat_type from reg_kadr_rabota r "
                       "left join reg_shtat s on (s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
                       "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = "
                       "r.reg_shtat_id) where 1 = 1"),
        "reg_kadr_rabota_id"));
    TRowStream attestations = stream(workerSelect(
        "a", "REG_KADR_ATTEST",
        "REG_KADR_ATTEST_ID DIC_SPEC_ID KATEGORIYA_TIP ATTEST_NAKAZ_DATE TERMIN_DATE_TO DIC_KATEG_ID ATTEST_DATE "
        "DIC_A_ORGAN_ID A_ORGAN_TXT NAZVA_SPEC ATTEST_NAKAZ_NOM",
        m_attestationRules,
        QStringLiteral(", s.dic_med_prac_id vc_spec_type from reg_kadr_attest a left join dic_spec s "
                       "on s.dic_spec_id = a.dic_spec_id where 1 = 1"),
        "reg_kadr_attest_id"));
    TRowStream educations = stream(workerSelect(
        "o", "REG_KADR_OBRAZ",
        "REG_KADR_OBRAZ_ID DIPLOM_VID_DATE DIC_RIVEN_OSVIT_ID MED_NOT DIPLOM_NOM NAZVA_INSTITUT DIC_SPEC_DIPL_ID "
        "NAZVA_SPEC_DIPL DIC_KVAL_DIPL_ID NAZVA_KVAL_DIPL DIC_INSTITUT_ID",
        m_educationRules,
        QStringLiteral(", ro.riven_base vc_riven_base from reg_kadr_obraz o left join dic_riven_osvit ro on "
                       "o.dic_riven_osvit_id = ro.dic_riven_osvit_id where 1 = 1"),
        "reg_kadr_obraz_id"));
    TRowStream qualifications = stream(workerSelect(
        "k", "REG_KADR_KVAL",
        "REG_KADR_KVAL_ID DIC_SPEC_ID DIC_VID_PIDG_ID NAZVA_SPEC PROHOD_DATE_FROM PROHOD_DATE_TO",
        m_qualificationRules,
        QStringLiteral(", s.dic_med_prac_id vc_med_prac_spec, p.dic_med_prac_id vc_med_prac_vid, p.bazova vc_bazova "
                       "from reg_kadr_kval k left join dic_spec s on (s.dic_spec_id = k.dic_spec_id) left join dic_vid_pidg p "
                       "on (k.dic_vid_pidg_id = p.dic_vid_pidg_id) where 1 = 1"),
        "reg_kadr_kval_id"));

    // the cards institution by institution: the numbers two cards share are found among them
    byInstitution(
        m_db, tr, cards, scopeParams(), [](const TVerifyRow&) { return true; },
        [&](QList<TVerifyRow>& batch) { checkInstitutionWorkers(tr, batch, posts, attestations, educations, qualifications); });
}

void TRegisterVerification::checkInstitutionWorkers(db::Transaction& tr, QList<TVerifyRow>& cards, TRowStream& posts,
                                                    TRowStream& attestations, TRowStream& educations,
                                                    TRowStream& qualifications) {
    // the statuses of the institution's cards as read (each worker's own takes the place of his
    // when he has been checked): the absent workers of the institution's posts are looked up there
    m_institutionNow = institutionOf(cards.front());
    for (const TVerifyRow& card : cards) {
        const QVariant status = card.value(QStringLiteral("DIC_STAN_ZAPISI_ID"));
        if (!isNull(status))
            m_statusNow.insert(workerRecord(card), integer(card, "DIC_STAN_ZAPISI_ID"));
    }
    // the statuses as the run has left them so far, and the cards by their numbers
    QList<QVariant> statuses;
    QHash<QString, QList<int>> byIdent, byNumber;
    for (int i = 0; i < cards.size(); ++i) {
        statuses.append(cards[i].value(QStringLiteral("DIC_STAN_ZAPISI_ID")));
        const QVariant ident = cards[i].value(QStringLiteral("IDENT_KOD")), number = cards[i].value(QStringLiteral("TAB_NOM"));
        if (!isNull(ident))
            byIdent[compared(ident)].append(i);
        if (!isNull(number))
            byNumber[compared(number)].append(i);
    }
    // another working card with the same number
    auto shared = [&](const QHash<QString, QList<int>>& index, int self, const QVariant& value) {
        for (int other : index.value(compared(value)))
            if (other != self && !isNull(statuses[other]) && statuses[other].toInt() != 9)
                return true;
        return false;
    };
    for (int i = 0; i < cards.size(); ++i) {
        TVerifyRow& card = cards[i];
        ++m_workers;
        const TRowStream::Key key = TRowStream::keyOf(card);
        WorkerRows rows;
        rows.posts = posts.take(key);
        // the repairs before the run: posts removed, personnel numbers given (in a check-only run
        // they are not written, and the rows read still show the old state)
        if (!m_removedPosts.isEmpty() || !m_postNumbers.isEmpty() || !m_postValues.isEmpty())
            for (qsizetype p = rows.posts.size() - 1; p >= 0; --p) {
                const TVerifyRow& post = rows.posts[p];
                const QString postKey = TVerifyResult::MessageKey(integer(post, "DIC_OBLAST_ID"), integer(post, "GRUPPA"),
                                                                  integer(post, "TERRITORIY"), integer(post, "NOM_USTAN"),
                                                                  integer(post, "REG_KADR_PD_ID"), integer(post, "REG_KADR_RABOTA_ID"));
                if (m_removedPosts.contains(postKey)) {
                    rows.posts.removeAt(p);
                    continue;
                }
                const auto number = m_postNumbers.constFind(postKey);
                if (number != m_postNumbers.constEnd() && rows.posts[p].contains(QStringLiteral("TAB_NOM")))
                    rows.posts[p].insert(QStringLiteral("TAB_NOM"), *number);
                const auto values = m_postValues.constFind(postKey);
                if (values != m_postValues.constEnd())
                    for (auto v = values->begin(); v != values->end(); ++v)
                        rows.posts[p].insert(v.key(), v.value());
            }
        rows.attestations = attestations.take(key);
        rows.educations = educations.take(key);
        rows.qualifications = qualifications.take(key);
        // by speciality, the latest course first (no speciality first, no start date last)
        std::stable_sort(rows.qualifications.begin(), rows.qualifications.end(), [](const TVerifyRow& a, const TVerifyRow& b) {
            const QVariant sa = a.value(QStringLiteral("DIC_SPEC_ID")), sb = b.value(QStringLiteral("DIC_SPEC_ID"));
            if (isNull(sa) != isNull(sb))
                return isNull(sa);
            if (!isNull(sa) && sa.toInt() != sb.toInt())
                return sa.toInt() < sb.toInt();
            const QDate fa = date(a, "PROHOD_DATE_FROM"), fb = date(b, "PROHOD_DATE_FROM");
            if (fa.isValid() != fb.isValid())
                return fa.isValid();
            return fa > fb;
        });
        const int status = integer(card, "DIC_STAN_ZAPISI_ID");
        const QString ident = str(card, "IDENT_KOD");
        const bool sameIdent = status != 9 && !ident.isEmpty() && ident != QLatin1String("0") &&
                               shared(byIdent, i, card.value(QStringLiteral("IDENT_KOD")));
        const bool sameNumber = !str(card, "TAB_NOM").isEmpty() && shared(byNumber, i, card.value(QStringLiteral("TAB_NOM")));
        int after = status;
        checkWorker(tr, card, rows, sameIdent, sameNumber, &after);
        if (after != status)
            statuses[i] = after;
    }
    m_institutionsDone.insert(m_institutionNow);
    // the protocol, worker by worker
    for (const TVerifyRow& card : cards) {
        if (!m_opt.showDismissed && integer(card, "DIC_STAN_ZAPISI_ID") == 9)
            continue;
        const QString key = workerRecord(card);
        if (!PersonnelErrors.Exists(key) && !PersonnelWarnings.Exists(key))
            continue;
        // what every line of the worker repeats, taken once
        const TVerifyProtocolLine worker =
            protocolRecord(TVerifyProtocolLine::Personnel, card, "REG_KADR_PD_ID", "TAB_NOM", "FIO", "VC_STATUS", "VC_MED");
        appendProtocol(worker, key, PersonnelErrors, PersonnelWarnings, m_opt.showWarnings);
    }
}

void TRegisterVerification::checkWorker(db::Transaction& tr, TVerifyRow& card, WorkerRows& rows, bool sameIdent,
                                        bool sameNumber, int* statusAfter) {
    // required fields of the card
    reportRuleFindings(card, 69, ruleFailure(m_workerRules, card));
    const int status = integer(card, "DIC_STAN_ZAPISI_ID");
    if (!date(card, "ZVILN_DATA").isNull() && status != 9)
        addWorker(card, 81, {}, true);
    const QDate hired = date(card, "PRIN_DATE"), form = date(card, "T2_DATE");
    if (m_opt.checkFormDate && hired.isValid() && form.isValid() && (hired > plusMonths(form, 1) || hired < plusMonths(form, -1)))
        addWorker(card, 140, {}, false);
    if (str(card, "PRIN_NAKAZ_NOM").isEmpty() || date(card, "PRIN_NAKAZ_DATA").isNull())
        addWorker(card, 142, {}, false);
    const QDate order = date(card, "PRIN_NAKAZ_DATA");
    if (order.isValid() && hired.isValid() && (order > plusMonths(hired, 1) || order < plusMonths(hired, -1)))
        addWorker(card, 143, {}, true);
    // the identification number against the birth date and the sex (unless the settings say not)
    if (m_verifyIdentNumber && status != 9) {
        // (against an empty sex nothing: the required fields report that)
        const QString sex = str(card, "SEX");
        int wrong = TNVerifyWorker::VerifyIdentNumber(str(card, "IDENT_KOD"), date(card, "NARODG_DATE"),
                                                      sex == QStringLiteral("чоловіча"));
        if (sex.isEmpty())
            wrong &= 1;
        if (wrong & 1)
            addWorker(card, 136, {}, true);
        if (wrong & 2)
            addWorker(card, 137, {}, true);
    }
    // numbers another working card of the institution has too
    if (sameIdent)
        addWorker(card, 138, {}, false);
    if (sameNumber)
        addWorker(card, 169, {}, false);
    *statusAfter = correctWorkerStatus(tr, card, rows.posts);
    checkStatusFindings(card, rows.posts, *statusAfter);
    m_statusNow.insert(workerRecord(card), *statusAfter);
    // the type of medical staff of the worker against that of his main post
    {
        const TVerifyRow* main = nullptr;
        for (const TVerifyRow& post : rows.posts) {
            const QVariant kind = post.value(QStringLiteral("DIC_TIP_SUMIS_ID"));
            if (equalsText(post, "NOVIY", QStringLiteral("так")) && notClosed(post) && !isNull(kind) &&
                (kind.toInt() == 0 || kind.toInt() == 1)) {
                main = &post;
                break;
            }
        }
        const int workerType = integer(card, "DIC_MED_PRAC_ID2");
        int postType = 0;
        const QString mainType = main ? str(*main, "NAZVA_MED_PRAC") : QString();
        if (main)
            for (auto it = m_staffTypeNames.constBegin(); it != m_staffTypeNames.constEnd(); ++it)
                if (!it.value().isEmpty() && it.value() == mainType) {
                    postType = it.key();
                    break;
                }
        if (postType != 0 && workerType != 0 && postType != workerType) {
            // (workers whose speciality or post is counted with other staff are only warned)
            const bool mild = QList<int>{37, 77, 78, 102, 113, 124}.contains(integer(card, "DIC_SPEC_ID2")) ||
                              (main && str(*main, "VC_K4_PROF") == QLatin1String("2100"));
            addWorker(card, 129, {}, mild);
        }
    }
    // the main-post flags first: the card's corrections read the main post
    correctMainPost(tr, card, rows.posts, *statusAfter);
    correctCard(tr, card, rows.posts);
    QList<TVerifyRow> open;
    for (const TVerifyRow& post : rows.posts)
        if (notClosed(post))
            open.append(post);
    checkNameAndSex(card);
    // a post on another institution's staff schedule (the first one named)
    const TInstitutionKey own = institutionOf(card);
    for (const TVerifyRow& post : rows.posts) {
        bool ours = true;
        for (const char* c : {"ORG_DIC_OBLAST_ID", "ORG_GRUPPA", "ORG_TERRITORIY", "ORG_NOM_USTAN"})
            ours = ours && !isNull(post.value(QLatin1String(c)));
        if (ours && TInstitutionKey{integer(post, "ORG_DIC_OBLAST_ID"), integer(post, "ORG_GRUPPA"), integer(post, "ORG_TERRITORIY"),
                                    integer(post, "ORG_NOM_USTAN")} == own)
            continue;
        if (!ours) // no staff position at all: the post checks report it
            continue;
        addWorker(card, 144,
                  QCoreApplication::translate("TRegisterVerification",
                                              "Посада \"%1\" вибрана з іншої організації. Дану посаду потрібно вилучити")
                      .arg(str(post, "NAZVA_POS")),
                  false);
        break;
    }
    checkWorkerPosts(card, open, rows.educations);
    const QList<QPair<int, int>> linked = linkVacations(tr, card);
    recordTransfers(tr, card, rows.posts);
    recheckVacations(card, rows.posts, linked);
    checkWorkerAttestation(tr, card, rows);
    WorkerFacts facts = workerFacts(card, open);
    checkWorkerEducation(card, rows.educations, facts);
    checkWorkerQualification(card, rows.qualifications, rows.attestations, facts);
}

void TRegisterVerification::checkPostConformity(const TVerifyRow& card, const TVerifyRow& post, const QString& educationKind,
                                                 const QList<TVerifyRow>& educations) {
    // the staff row's type of medical staff and speciality against its post in the dictionary
    const QVariant code = post.value(QStringLiteral("VC_K4_PROF"));
    const auto entry = isNull(code) ? m_posts.constEnd() : m_posts.constFind(compared(code));
    if (entry == m_posts.constEnd())
        return;
    const QString name = valueText(entry->name);
    // (a run over the staff schedule too gives the staff row the dictionary's type: checked as it
    // will be left)
    const QVariant rowType = m_opt.staff && !isNull(entry->type) ? entry->type : post.value(QStringLiteral("VC_SHTAT_TYPE"));
    if (!isNull(entry->type) && (isNull(rowType) || entry->type.toInt() != rowType.toInt()))
        addWorker(card, 48,
                  QCoreApplication::translate("TRegisterVerification", "Тип медичного персоналу \"%1\" не відповідає посаді \"%2\"")
                      .arg(str(post, "NAZVA_MED_PRAC"), name),
                  false);
    checkPostEducation(card, entry->education, entry->level, name, educationKind, educations);
    if (isNull(entry->speciality) || entry->speciality.toInt() == 0)
        return;
    const QVariant rowSpeciality = post.value(QStringLiteral("VC_SHTAT_SPEC"));
    if (isNull(rowSpeciality) || rowSpeciality.toInt() != entry->speciality.toInt())
        addWorker(card, 49,
                  QCoreApplication::translate("TRegisterVerification", "Спеціальність \"%1\" не відповідає посаді \"%2\"")
                      .arg(str(post, "NAZVA_SPEC"), name),
                  false);
    const QVariant specialityType = m_specialities.value(entry->speciality.toInt()).type;
    if (!isNull(specialityType) && (isNull(rowType) || specialityType.toInt() != rowType.toInt()))
        addWorker(card, 50,
                  QCoreApplication::translate("TRegisterVerification",
                                              "Тип медичного персоналу \"%1\" не відповідає спеціальності по посаді \"%2\"")
                      .arg(str(post, "NAZVA_MED_PRAC"), name),
                  false);
}

void TRegisterVerification::checkWorkerPosts(const TVerifyRow& card, const QList<TVerifyRow>& posts,
                                             const QList<TVerifyRow>& educations) {
    const int status = integer(card, "DIC_STAN_ZAPISI_ID");
    {
        const TVerifyRow* main = flaggedMainPost(posts);
        m_mainPostCode = main ? str(*main, "VC_K4_PROF") : QString();
    }
    // the kind of the worker's education: that of his main education, else the first of his
    // educations in the order of their kinds, else non-medical
    QString educationKind;
    {
        const QVariant mainId = card.value(QStringLiteral("REG_KADR_OBRAZ_ID"));
        const TVerifyRow* main = nullptr;
        const TVerifyRow* first = nullptr;
        for (const TVerifyRow& o : educations) {
            if (!isNull(mainId) && integer(o, "REG_KADR_OBRAZ_ID") == mainId.toInt())
                main = &o;
            if (!first || compareOrder(o.value(QStringLiteral("MED_NOT")), first->value(QStringLiteral("MED_NOT"))) < 0)
                first = &o;
        }
        educationKind = main ? str(*main, "MED_NOT")
                             : (first ? str(*first, "MED_NOT") : QStringLiteral("немедична"));
    }
    bool f80 = false, f141 = false, f132 = false, f133 = false, f134 = false, anyWorking = false;
    bool f79 = false, f83 = false, f108 = false, f139 = false;
    double sums[4] = {0, 0, 0, 0};
    for (const TVerifyRow& post : posts) {
        const int state = integer(post, "STAN_ZAPISI");
        if (state == 1 || state == 3)
            anyWorking = true;
        if (isNull(post.value(QStringLiteral("ORG_DIC_OBLAST_ID"))) || isNull(post.value(QStringLiteral("ORG_NOM_USTAN"))) ||
            isNull(post.value(QStringLiteral("REG_SHTAT_ID")))) {
            addWorker(card, 28, {}, false);
        } else {
            const double rate = num(post.value(QStringLiteral("STAVKA")));
            if (cents(rate) == 0 && !isInternCode(post.value(QStringLiteral("VC_K4_PROF"))))
                addWorker(card, 38, {}, false);
            if (str(post, "ZA_OSN") == QStringLiteral("так") && str(post, "POSTIYNO") != QStringLiteral("тимчасово"))
                addWorker(card, 82, {}, false);
            checkPostConformity(card, post, educationKind, educations);
            // held for an absent worker who is not named
            const bool forAbsent = str(post, "ZA_OSN") == QStringLiteral("так");
            if (state == 1 && forAbsent && isNull(post.value(QStringLiteral("REG_KADR_PD_ID_V"))))
                addWorker(card, 29, {}, false);
            if (state == 3 && forAbsent && isNull(post.value(QStringLiteral("REG_KADR_PD_ID_V"))))
                addWorker(card, 84, {}, false);
            if ((state == 1 || state == 3) && forAbsent && !isNull(post.value(QStringLiteral("REG_KADR_PD_ID_V"))))
                checkAbsentWorker(card, post, state);
            if (state == 3 && integer(post, "DIC_TIP_SUMIS_ID") >= 3)
                addWorker(card, 12, {}, false);
            // an order of the appointment with its number but not its date, or the other way round
            auto numbered = [&](const char* column) {
                const QString n = str(post, column);
                return !n.isEmpty() && n != QLatin1String("0");
            };
            if (numbered("NAKAZ_NOM") != date(post, "NAKAZ_DATA").isValid() ||
                numbered("NAKAZ_NOM0") != date(post, "NAKAZ_DATA0").isValid())
                f79 = true;
            // the appointment against the birth date and the form P-2
            const QDate appointed = date(post, "PRIYIOM_DATE_ON"), form = date(card, "T2_DATE"), birth = date(card, "NARODG_DATE");
            if (appointed.isValid() && !form.isValid() && birth.isValid() && appointed < birth.addYears(12))
                f83 = true;
            if (appointed.isValid() && form.isValid() && appointed.addMonths(1) < form)
                f108 = true;
            if (appointed.isValid() && form.isValid() && appointed.addMonths(-1) > form)
                f139 = true;
            if (state == 1) {
                const int kind = qBound(0, integer(post, "DIC_TIP_SUMIS_ID"), 3);
                sums[kind] += rate;
            }
            const QDate on = date(post, "PRIYIOM_DATE_ON"), off = date(post, "PRIYIOM_DATE_OFF"), term = date(post, "TEMP_DATE");
            if (on.isValid() && off.isValid() && off <= on)
                f80 = true;
            if (on.isValid() && date(card, "PRIN_DATE").isValid() && on < date(card, "PRIN_DATE"))
                f141 = true;
            const QString kindOfTerm = str(post, "POSTIYNO");
            if (kindOfTerm == QStringLiteral("тимчасово") && term.isValid() && on.isValid() && term < on)
                f132 = true;
            if (kindOfTerm == QStringLiteral("контракт") && term.isValid() && on.isValid() && term < on)
                f133 = true;
            if (kindOfTerm == QStringLiteral("контракт") && integer(post, "DIC_TIP_SUMIS_ID") != 0)
                f134 = true;
        }
        if (!date(post, "PRIYIOM_DATE_OFF").isNull())
            addWorker(card, 89, {}, false);
    }
    // the findings over all the posts, each an error in this order
    const std::pair<bool, int> found[] = {
        {f79, 79}, {f80, 80}, {f83, 83}, {f141, 141}, {f132, 132}, {f133, 133}, {f134, 134},
        {m_opt.checkFormDate && f108, 108}, {m_opt.checkFormDate && f139, 139},
        // the rates of each kind of employment above their bounds
        {cents(sums[0]) > 100, 31}, {cents(sums[1]) > 150, 32}, {cents(sums[2]) > 50, 33}, {cents(sums[3]) > 50, 34}};
    for (const auto& [on, code] : found)
        if (on)
            addWorker(card, code, {}, false);
    reportRuleFindings(card, 72, ruleFailure(m_postRules, posts));
    checkPostKinds(card, posts);
    const int now = integer(card, "DIC_STAN_ZAPISI_ID");
    // two posts alike (the same staff row, kind of employment and of term, state and absent
    // worker) while the worker combines nothing outside
    if (status != 8 && status != 9 && cents(sums[1]) == 0) {
        QSet<QString> seen;
        for (const TVerifyRow& post : posts) {
            const QString alike = QStringList{valueText(post.value(QStringLiteral("REG_SHTAT_ID"))),
                                              valueText(post.value(QStringLiteral("DIC_TIP_SUMIS_ID"))),
                                              compared(post.value(QStringLiteral("POSTIYNO"))),
                                              compared(post.value(QStringLiteral("STAN_ZAPISI"))),
                                              valueText(post.value(QStringLiteral("REG_KADR_PD_ID_V")))}
                                      .join(QChar(0x1f));
            if (seen.contains(alike)) {
                addWorker(card, 35, {}, false);
                break;
            }
            seen.insert(alike);
        }
    }
    if (status != 8 && status != 9 && now != 8 && now != 9 && !anyWorking && !posts.isEmpty())
        addWorker(card, 36, {}, false);
}

void TRegisterVerification::loadWorkerLinks(db::Transaction& tr) {
    // the statuses come with each institution's cards (see checkInstitutionWorkers)
    m_statusNow.clear();
    m_statusNone.clear();
    m_institutionsDone.clear();
    m_tempFreeRates.clear();
    m_unlinkedVacations.clear();
    m_transfers.clear();
    m_transferNames.clear();
    m_statusNames.clear();
    m_genders.clear();
    const QVariantMap scope = scopeParams();
    for (const TVerifyRow& r : select(m_db, tr, QStringLiteral("select dic_stan_zapisi_id id, nazva from dic_stan_zapisi"), {}))
        m_statusNames.insert(integer(r, "ID"), str(r, "NAZVA"));
    for (const TVerifyRow& r :
         select(m_db, tr,
                QStringLiteral("select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, r.reg_shtat_id, "
                               "max(r.stavka) stavka from reg_kadr_rabota r where r.stan_zapisi = '3' and r.reg_shtat_id is not "
                               "null") +
                    scopeCondition(QStringLiteral("r.")) +
                    QStringLiteral(" group by r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, r.reg_shtat_id"),
                scope))
        m_tempFreeRates.insert(workerRecord(r) + QLatin1Char('/') + str(r, "REG_SHTAT_ID"), cents(num(r.value(QStringLiteral("STAVKA")))));
    // vacations of no post that have days left, or none left and no later vacation of their kind
    for (const TVerifyRow& r :
         select(m_db, tr,
                QStringLiteral("select v.dic_oblast_id, v.gruppa, v.territoriy, v.nom_ustan, v.reg_kadr_pd_id, v.reg_kadr_vidp_id "
                               "from reg_kadr_vidp v where v.reg_kadr_rabota_id is null and (v.ostal_dni > 0 or (v.ostal_dni = 0 "
                               "and not exists (select 1 from reg_kadr_vidp l where l.dic_oblast_id = v.dic_oblast_id and "
                               "l.gruppa = v.gruppa and l.territoriy = v.territoriy and l.nom_ustan = v.nom_ustan and "
                               "l.reg_kadr_pd_id = v.reg_kadr_pd_id and l.dic_vidpustka_vid_id = v.dic_vidpustka_vid_id and "
                               "l.vidp_date_from > v.vidp_date_from)))") +
                    scopeCondition(QStringLiteral("v.")) + QStringLiteral(" order by v.reg_kadr_vidp_id"),
                scope))
        m_unlinkedVacations[workerRecord(r)].append(r);
    // the names of the posts that ended (a transfer names the post left; the long names are not
    // read with every post)
    for (const TVerifyRow& r :
         select(m_db, tr,
                QStringLiteral("select rt.dic_oblast_id, rt.gruppa, rt.territoriy, rt.nom_ustan, rt.reg_kadr_pd_id, "
                               "rt.reg_kadr_rabota_id, rt.nazva_podr, rt.nazva_pos_shtat from reg_kadr_rabota rt where "
                               "rt.priyiom_date_off is not null") +
                    scopeCondition(QStringLiteral("rt.")),
                scope))
        m_transferNames.insert(postRecord(r), {r.value(QStringLiteral("NAZVA_PODR")), r.value(QStringLiteral("NAZVA_POS_SHTAT"))});
    for (const TVerifyRow& r :
         select(m_db, tr,
                QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.reg_kadr_rabota_id, "
                               "p.transfer_rabota_id, p.transferdate, p.nazva_podr, p.nazva_pos from posttransfer p where 1 = 1") +
                    scopeCondition(QStringLiteral("p.")),
                scope))
        m_transfers.insert(postRecord(r), r);
}

void TRegisterVerification::checkStatusFindings(const TVerifyRow& card, const QList<TVerifyRow>& posts, int status) {
    if (posts.isEmpty())
        return;
    double byState[5] = {0, 0, 0, 0, 0}, all = 0;
    for (const TVerifyRow& post : posts) {
        const double rate = num(post.value(QStringLiteral("STAVKA")));
        all += rate;
        const QString state = compared(post.value(QStringLiteral("STAN_ZAPISI")));
        if (state.size() == 1 && state[0] >= QLatin1Char('1') && state[0] <= QLatin1Char('4'))
            byState[state[0].digitValue()] += rate;
    }
    const qint64 s1 = cents(byState[1]), s2 = cents(byState[2]), s3 = cents(byState[3]), s4 = cents(byState[4]);
    if (cents(byState[1] + byState[2] + byState[3] + byState[4]) != cents(all)) {
        addWorker(card, 102,
                  QCoreApplication::translate("TRegisterVerification", "В карточці працівника ") + str(card, "TAB_NOM") +
                      QStringLiteral(", ") + str(card, "FIO") +
                      QCoreApplication::translate("TRegisterVerification", "\" присутні посади з невірним статусом."),
                  false);
        return;
    }
    const bool intern = internUnderContract(card, posts);
    if (cents(all) == s2) {
        // (a worker the run has just dismissed is told so by the correction)
        if (!intern && integer(card, "DIC_STAN_ZAPISI_ID") == 9 && date(card, "ZVILN_DATA").isNull())
            addWorker(card, 91, {}, true);
    } else if (s3 > 0) {
        if (s1 > 95)
            addWorker(card, 92, {}, false);
    } else if (s4 > 0) {
        if (s1 == 0 && !intern && status != 4 && status != 5 && status != 6)
            addWorker(card, 88, {}, false);
    } else if (status != 0 && status != 1) {
        addWorker(card, 100,
                  QCoreApplication::translate("TRegisterVerification", "Невірний статус працівника - \"%1\".")
                      .arg(m_statusNames.value(status, QString::number(status))),
                  true);
    }
}

void TRegisterVerification::checkPostKinds(const TVerifyRow& card, const QList<TVerifyRow>& posts) {
    const int status = m_statusNow.value(workerRecord(card), integer(card, "DIC_STAN_ZAPISI_ID"));
    int count[4] = {0, 0, 0, 0};
    double sum[4] = {0, 0, 0, 0};
    for (const TVerifyRow& post : posts) {
        const int kind = kindOf(post);
        ++count[kind];
        sum[kind] += num(post.value(QStringLiteral("STAVKA")));
        // an intern's post of a whole rate or more names the staff row the intern is assigned to
        if (isInternCode(post.value(QStringLiteral("VC_K4_PROF"))) && cents(num(post.value(QStringLiteral("STAVKA")))) >= 100) {
            bool linked = true;
            for (const char* c : {"INTERN_DIC_OBLAST_ID", "INTERN_GRUPPA", "INTERN_TERRITORIY", "INTERN_NOM_USTAN", "INTERN_REG_SHTAT_ID"})
                linked = linked && !isNull(post.value(QLatin1String(c)));
            if (!linked)
                addWorker(card, 194, {}, false);
        }
    }
    if ((status == 4 || status == 6) && (count[1] > 0 || count[3] > 0))
        addWorker(card, 110, {}, false);
    TSettings* settings = TSettings::GetInstance();
    const bool freeJoin = settings && settings->boolValue(TIniSetting::isFreeJoinRate);
    if (cents(sum[0]) > 0 && cents(sum[0]) < 100 && count[1] + count[2] + count[3] > 0 && !freeJoin)
        addWorker(card, 8, {}, false);
    else if (!posts.isEmpty() && count[0] == 0 && count[1] == 0)
        addWorker(card, 9, {}, false);
    if (status == 0 && count[1] > 0)
        addWorker(card, 10, {}, false);
    if (status == 1 && (count[0] > 0 || count[2] > 0 || count[3] > 0))
        addWorker(card, 11, {}, false);
}

void TRegisterVerification::checkNameAndSex(const TVerifyRow& card) {
    // an empty sex is the required fields' finding
    const QString sex = str(card, "SEX");
    if (sex.isEmpty())
        return;
    // (names repeat: each is looked at once per run)
    auto genderOf = [this](const QString& name) {
        const auto known = m_genders.constFind(name);
        if (known != m_genders.constEnd())
            return TGender(*known);
        const TGender g = TPersonalName::GetGender(name);
        m_genders.insert(name, int(g));
        return g;
    };
    TGender gender = genderOf(str(card, "POBATKOVI"));
    if (gender != gMasculine && gender != gFeminine)
        gender = genderOf(str(card, "IMYA"));
    if ((gender == gMasculine && sex != QStringLiteral("чоловіча")) || (gender == gFeminine && sex != QStringLiteral("жіноча")))
        addWorker(card, 182, {}, true);
}

void TRegisterVerification::checkPostEducation(const TVerifyRow& card, const QVariant& education,
                                               const QVariant& level, const QString& postName, const QString& educationKind,
                                               const QList<TVerifyRow>& educations) {
    const QString medical = QStringLiteral("медична");
    const QString wanted = valueText(education);
    if (!wanted.isEmpty() && educationKind != medical && educationKind != wanted &&
        std::none_of(educations.begin(), educations.end(), [&](const TVerifyRow& o) { return equalsText(o, "MED_NOT", medical); }))
        addWorker(card, 51,
                  QCoreApplication::translate("TRegisterVerification", "Вид освіти \"%1\" не відповідає посаді \"%2\"")
                      .arg(educationKind, postName),
                  false);
    const QString base = valueText(level);
    if (base.isEmpty() || base == QLatin1String("-"))
        return;
    // the base level of the main education
    QString own;
    const QVariant mainId = card.value(QStringLiteral("REG_KADR_OBRAZ_ID"));
    for (const TVerifyRow& o : educations)
        if (!isNull(mainId) && integer(o, "REG_KADR_OBRAZ_ID") == mainId.toInt())
            own = levelText(o.value(QStringLiteral("VC_RIVEN_BASE")));
    const QString higher = QStringLiteral("вища");
    if (own == higher || own == base || QList<int>{37, 77, 78, 102, 113, 124}.contains(integer(card, "DIC_SPEC_ID2")) ||
        m_mainPostCode == QLatin1String("2100") ||
        std::any_of(educations.begin(), educations.end(), [](const TVerifyRow& o) { return valueText(o.value(QStringLiteral("VC_RIVEN_BASE"))) == QLatin1String("1"); }))
        return;
    addWorker(card, 52,
              QCoreApplication::translate("TRegisterVerification", "Базовий рівень освіти \"%1\" не відповідає посаді \"%2\"")
                  .arg(own, postName),
              false);
}

std::optional<int> TRegisterVerification::statusOf(const QString& record, const TInstitutionKey& institution, int worker) {
    const auto known = m_statusNow.constFind(record);
    if (known != m_statusNow.constEnd())
        return *known;
    // the cards of the institution under check and of those checked are all known; a worker of
    // an institution still to come (never one outside a run of one institution) keeps the status
    // his card has now: nothing the run does before it reaches him changes it
    if (m_opt.institution || institution == m_institutionNow || m_institutionsDone.count(institution) ||
        m_statusNone.contains(record))
        return std::nullopt;
    QVariantMap k = institutionParams(institution);
    k.insert(QStringLiteral("w"), worker);
    const QList<TVerifyRow> found = select(m_db, *m_tr,
                                            QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd where ") +
                                                keyCondition(QString()) +
                                                QStringLiteral(" and reg_kadr_pd_id = :w and dic_stan_zapisi_id is not null"),
                                            k);
    if (found.isEmpty()) {
        m_statusNone.insert(record);
        return std::nullopt;
    }
    const int status = integer(found.front(), "DIC_STAN_ZAPISI_ID");
    m_statusNow.insert(record, status);
    return status;
}

void TRegisterVerification::checkAbsentWorker(const TVerifyRow& card, const TVerifyRow& post, int state) {
    // the absent worker (in his institution, or in the post's own when the post names none)
    const bool named = !isNull(post.value(QStringLiteral("V_NOM_USTAN")));
    const QString absent = TVerifyResult::RecordKey(
        named ? integer(post, "V_DIC_OBLAST_ID") : integer(post, "DIC_OBLAST_ID"), named ? integer(post, "V_GRUPPA") : integer(post, "GRUPPA"),
        named ? integer(post, "V_TERRITORIY") : integer(post, "TERRITORIY"), named ? integer(post, "V_NOM_USTAN") : integer(post, "NOM_USTAN"),
        integer(post, "REG_KADR_PD_ID_V"));
    const std::optional<int> status = statusOf(absent, named ? TInstitutionKey{integer(post, "V_DIC_OBLAST_ID"), integer(post, "V_GRUPPA"),
                                                                               integer(post, "V_TERRITORIY"), integer(post, "V_NOM_USTAN")}
                                                                : institutionOf(post),
                                               integer(post, "REG_KADR_PD_ID_V"));
    if (!status) // a worker out of the run's reach, or gone
        return;
    if (*status != 0 && *status != 4 && *status != 5 && *status != 6)
        addWorker(card, 85, {}, false);
    if (state == 1 && cents(num(post.value(QStringLiteral("STAVKA")))) >
                          m_tempFreeRates.value(absent + QLatin1Char('/') + str(post, "REG_SHTAT_ID"), 0))
        addWorker(card, 193, {}, false);
}

} // namespace vc
