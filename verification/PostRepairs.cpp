// The repairs the register check makes of the posts and cards: the clean-up of posts before
// they are read, the status the posts imply, the main-post flags, the card's values taken from
// its main post, the vacations linked to it and the transfers recorded.

#include "verification/RegisterVerificationPrivate.h"

#include "core/rules/StaffTypeRules.h"
#include "verification/VerificationHooks.h"
#include "verification/WorkerVerifier.h"

namespace vc {

void TRegisterVerification::repairPosts(db::Transaction& tr) {
    m_removedPosts.clear();
    m_postNumbers.clear();
    m_postValues.clear();
    const QVariantMap scope = scopeParams();
    // the posts every repair below looks at, found in one pass over the posts (each kind in the
    // posts' order); a post the clean-up deletes is not looked at again
    const QDate zero(1899, 12, 30);
    // the change marks of posts set back first: a post still marked as about to be deleted would
    // take its pay records and work-book entries along when the clean-up below deletes it. The
    // program's own mark of a post it wrote ('1') is left: nothing in the database acts on it, and
    // every post ever saved carries it.
    const QString changeMarked = QStringLiteral("(r.trg <> '0' and r.trg <> '1')");
    const QString elsewhere = QStringLiteral(
        "r.stan_zapisi = '2' and not (r.org_dic_oblast_id = r.dic_oblast_id and r.org_gruppa = r.gruppa and r.org_territoriy = "
        "r.territoriy and r.org_nom_ustan = r.nom_ustan)");
    // the flags that tie temporary posts to absent main workers
    const QString flagged = QStringLiteral(
        "((r.za_osn <> 'ні' and r.postiyno = 'постійно' and r.reg_kadr_pd_id_v is null) or (r.za_osn <> 'так' and "
        "r.postiyno = 'тимчасово' and r.reg_kadr_pd_id_v is not null) or (r.reg_kadr_pd_id_v is not null and r.za_osn = "
        "'ні'))");
    const QString cardOf = QStringLiteral(
        "k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = "
        "r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id");
    // posts without the worker's personnel number
    const QString unnumbered = QStringLiteral("(r.tab_nom is null and exists (select 1 from reg_kadr_pd k where ") + cardOf +
                               QStringLiteral(" and k.tab_nom is not null))");
    // terms left at the zero date of old forms
    const QString zeroTerm = QStringLiteral("r.temp_date = :zero");
    // posts of junior medical and other staff that point at an attestation that is gone
    const QString unattested =
        QStringLiteral("((r.reg_kadr_attest_id is not null or r.dic_kateg_id is not null) and not exists (select 1 from "
                       "reg_kadr_attest a where a.dic_oblast_id = r.attest_dic_oblast_id and a.gruppa = r.attest_gruppa and "
                       "a.territoriy = r.attest_territoriy and a.nom_ustan = r.attest_nom_ustan and a.reg_kadr_pd_id = "
                       "r.attest_reg_kadr_pd_id and a.reg_kadr_attest_id = r.reg_kadr_attest_id) and exists (select 1 from "
                       "reg_kadr_pd k where ") +
        cardOf + QStringLiteral(" and k.dic_med_prac_id in (3, 6)))");
    QStringList wanted;
    if (m_opt.personnel)
        wanted << changeMarked << QStringLiteral("(") + elsewhere + QStringLiteral(")") << unnumbered << zeroTerm << unattested;
    if (m_opt.staff)
        wanted << flagged;
    if (wanted.isEmpty())
        return;
    QVariantMap passParams = scope;
    passParams.insert(QStringLiteral("zero"), zero);
    const QList<TVerifyRow> pass = select(
        m_db, tr,
        QStringLiteral("select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, r.reg_kadr_rabota_id, "
                       "r.nazva_pos, r.trg, r.za_osn, r.postiyno, r.reg_kadr_pd_id_v, r.reg_kadr_attest_id, r.dic_kateg_id, iif(") +
            changeMarked + QStringLiteral(", 1, 0) vc_marked, iif(") + elsewhere + QStringLiteral(", 1, 0) vc_gone, iif(") + flagged +
            QStringLiteral(", 1, 0) vc_flagged, iif(") + unnumbered +
            QStringLiteral(", 1, 0) vc_unnumbered, iif(r.tab_nom is null, (select k.tab_nom from reg_kadr_pd k where ") + cardOf +
            QStringLiteral("), null) vc_card_tab_nom, iif(") + zeroTerm + QStringLiteral(", 1, 0) vc_zero, iif(") + unattested +
            QStringLiteral(", 1, 0) vc_unattested from reg_kadr_rabota r where (") + wanted.join(QStringLiteral(" or ")) +
            QStringLiteral(")") + scopeCondition(QStringLiteral("r.")) +
            QStringLiteral(" order by r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, r.reg_kadr_rabota_id"),
        passParams);
    // the posts of one kind still there when the repair of that kind comes; a check-only run
    // leaves out the posts the clean-up would delete as the run that writes does, so that it lists
    // the changes that run makes and no other
    auto postsWith = [&](const char* column) {
        QList<TVerifyRow> rows;
        for (const TVerifyRow& row : pass)
            if (integer(row, column) == 1 && !m_removedPosts.contains(postRecord(row)))
                rows.append(row);
        return rows;
    };
    if (m_opt.personnel) {
    QList<TVerifyRow> found;
    for (const TVerifyRow& row : pass)
        if (integer(row, "VC_MARKED") == 1 || integer(row, "VC_GONE") == 1)
            found.append(row);
    QList<TVerifyRow> gone;
    bool marked = false;
    for (const TVerifyRow& row : found) {
        const QVariant trg = row.value(QStringLiteral("TRG"));
        if (!isNull(trg) && compared(trg) != QLatin1String("0") && compared(trg) != QLatin1String("1")) {
            marked = true;
            change(QStringLiteral("REG_KADR_RABOTA"), postRecord(row), QStringLiteral("TRG"), trg, QStringLiteral("0"));
        }
        if (integer(row, "VC_GONE") == 1)
            gone.append(row);
    }
    if (marked && !m_opt.checkOnly)
        exec(m_db, tr,
             QStringLiteral("update reg_kadr_rabota set trg = '0' where trg <> '0' and trg <> '1'") +
                 (m_opt.institution ? QStringLiteral(" and ") + keyCondition(QString()) : QString()),
             scope);
    for (const TVerifyRow& row : gone) {
        const QString record = postRecord(row);
        change(QStringLiteral("REG_KADR_RABOTA"), record, QStringLiteral("NAZVA_POS"), row.value(QStringLiteral("NAZVA_POS")),
               RemovedValue());
        m_removedPosts.insert(record);
        if (!m_opt.checkOnly)
            exec(m_db, tr, QStringLiteral("delete from reg_kadr_rabota where ") + postCondition(), postParams(row));
    }
    }
    // the flags that tie temporary posts to absent main workers (the staff counters read them):
    // a permanent post without an absent worker is not held for one, a temporary post with one
    // is, and a post not held for anyone names no absent worker; written in both kinds of run
    // (a check-only run rolls them back)
    if (m_opt.staff) {
        const QList<TVerifyRow> flags = postsWith("VC_FLAGGED");
        for (const TVerifyRow& row : flags) {
            const QVariant za = row.value(QStringLiteral("ZA_OSN")), absent = row.value(QStringLiteral("REG_KADR_PD_ID_V"));
            QVariant newZa = za, newAbsent = absent;
            if (!isNull(za) && compared(za) != QStringLiteral("ні") && equalsText(row, "POSTIYNO", QStringLiteral("постійно")) &&
                isNull(absent))
                newZa = QStringLiteral("ні");
            else if (!isNull(za) && compared(za) != QStringLiteral("так") &&
                     equalsText(row, "POSTIYNO", QStringLiteral("тимчасово")) && !isNull(absent))
                newZa = QStringLiteral("так");
            if (!isNull(absent) && !isNull(newZa) && compared(newZa) == QStringLiteral("ні"))
                newAbsent = QVariant();
            const QString record = postRecord(row);
            if (newZa != za)
                change(QStringLiteral("REG_KADR_RABOTA"), record, QStringLiteral("ZA_OSN"), za, newZa);
            if (isNull(newAbsent) != isNull(absent))
                change(QStringLiteral("REG_KADR_RABOTA"), record, QStringLiteral("REG_KADR_PD_ID_V"), absent, newAbsent);
            updatePost(m_db, tr, row, QStringLiteral("za_osn = :za, reg_kadr_pd_id_v = :v"),
                       {{QStringLiteral("za"), newZa}, {QStringLiteral("v"), newAbsent}});
        }
    }
    if (!m_opt.personnel)
        return;
    // posts without the worker's personnel number
    const QList<TVerifyRow> noNumber = postsWith("VC_UNNUMBERED");
    for (const TVerifyRow& row : noNumber) {
        const QString record = postRecord(row);
        const QVariant number = row.value(QStringLiteral("VC_CARD_TAB_NOM"));
        change(QStringLiteral("REG_KADR_RABOTA"), record, QStringLiteral("TAB_NOM"), QVariant(), number);
        m_postNumbers.insert(record, number);
        if (!m_opt.checkOnly)
            updatePost(m_db, tr, row, QStringLiteral("tab_nom = :tab"), {{QStringLiteral("tab"), number}});
    }
    // the end of a term left at the zero date of old forms
    for (const TVerifyRow& row : postsWith("VC_ZERO")) {
        const QString record = postRecord(row);
        change(QStringLiteral("REG_KADR_RABOTA"), record, QStringLiteral("TEMP_DATE"), zero, QString());
        m_postValues[record].insert(QStringLiteral("TEMP_DATE"), QVariant());
        if (!m_opt.checkOnly)
            updatePost(m_db, tr, row, QStringLiteral("temp_date = null"));
    }
    // the posts of junior medical and other staff that point at an attestation that is gone keep
    // neither the link nor its category
    for (const TVerifyRow& row : postsWith("VC_UNATTESTED")) {
        const QString record = postRecord(row);
        for (const char* column : {"REG_KADR_ATTEST_ID", "DIC_KATEG_ID"})
            if (!isNull(row.value(QLatin1String(column)))) {
                change(QStringLiteral("REG_KADR_RABOTA"), record, QLatin1String(column), row.value(QLatin1String(column)),
                       QString());
                m_postValues[record].insert(QLatin1String(column), QVariant());
            }
        if (!m_opt.checkOnly)
            updatePost(m_db, tr, row, QStringLiteral("reg_kadr_attest_id = null, dic_kateg_id = null"));
    }
}

int TRegisterVerification::correctWorkerStatus(db::Transaction& tr, const TVerifyRow& card, const QList<TVerifyRow>& posts) {
    const int before = integer(card, "DIC_STAN_ZAPISI_ID");
    const TWorkerKey key{institutionOf(card), integer(card, "REG_KADR_PD_ID")};
    TNVerifyWorker verifier(m_db, tr, m_opt.workingDate);
    // what the status rules read of the card and the posts
    auto columns = [](const TVerifyRow& row, std::initializer_list<QLatin1String> names) {
        QVariantMap map;
        for (QLatin1String name : names)
            if (const QVariant* v = row.Find(name))
                map.insert(name, *v);
        return map;
    };
    QList<QVariantMap> postColumns;
    postColumns.reserve(posts.size());
    for (const TVerifyRow& post : posts)
        postColumns.append(columns(post, {QLatin1String("STAN_ZAPISI"), QLatin1String("DIC_TIP_SUMIS_ID"), QLatin1String("NOVIY"),
                                          QLatin1String("STAVKA"), QLatin1String("VC_K4_PROF"), QLatin1String("REG_KADR_RABOTA_ID"),
                                          QLatin1String("PRIYIOM_DATE_ON")}));
    verifier.Prepare(key,
                     columns(card, {QLatin1String("DIC_STAN_ZAPISI_ID"), QLatin1String("ZVILN_DATA"), QLatin1String("C_DATE"),
                                    QLatin1String("REG_KADR_RABOTA_ID")}),
                     postColumns);
    verifier.WorkerStatus();
    if (!verifier.CorrectStatus())
        return before;
    const int after = verifier.SetStatus();
    if (before == after)
        return before;
    verifier.NeedCorrectStatus = true;
    verifier.NeedCorrectMainPost = false;
    if (!m_opt.checkOnly)
        verifier.Correct();
    change(QStringLiteral("REG_KADR_PD"), workerRecord(card), QStringLiteral("DIC_STAN_ZAPISI_ID"), before, after);
    switch (after) {
    case 9: addWorker(card, date(card, "ZVILN_DATA").isNull() ? 97 : 96, {}, true); break;
    case 6: addWorker(card, 98, {}, true); break;
    case 4: addWorker(card, 99, {}, true); break;
    case 8: addWorker(card, 101, {}, true); break;
    case 5: addWorker(card, 205, {}, true); break;
    case 1: addWorker(card, 22, {}, true); break;
    default: addWorker(card, 24, {}, true); break;
    }
    return after;
}

void TRegisterVerification::correctMainPost(db::Transaction& tr, const TVerifyRow& card, QList<TVerifyRow>& posts, int status) {
    if (status != 0 && status != 1 && status != 4 && status != 6)
        return;
    const int mainKind = status == 1 ? 1 : 0;
    auto result = [&] {
        int current = 0, ofKind = 0, flagged = 0, flaggedOther = 0;
        for (const TVerifyRow& post : posts) {
            if (!notClosed(post))
                continue;
            ++current;
            const bool main = equalsText(post, "NOVIY", QStringLiteral("так"));
            if (kindOf(post) == mainKind) {
                ++ofKind;
                flagged += main ? 1 : 0;
            } else {
                flaggedOther += main ? 1 : 0;
            }
        }
        if (current == 0)
            return 1;
        if (ofKind == 1 && flagged == 0)
            return 2;
        if (ofKind > 1 && flagged == 0)
            return 3;
        if (flagged > 1)
            return 4;
        if (flaggedOther > 0)
            return 5;
        if (ofKind == 0)
            return 6;
        return 0;
    };
    int found = result();
    if (found == 1)
        return;
    // the flag goes to the first post of the main kind: by state (the absent worker's free
    // posts first), the larger rate, the earlier appointment; with no such post the flags stay
    // (none would be left)
    if (found != 0 || status == 1) {
        const bool absent = status == 4 || status == 6;
        TVerifyRow* chosen = nullptr;
        for (TVerifyRow& post : posts) {
            const QVariant kind = post.value(QStringLiteral("DIC_TIP_SUMIS_ID"));
            if (!notClosed(post) || isNull(kind) || kind.toInt() != mainKind)
                continue;
            if (!chosen) {
                chosen = &post;
                continue;
            }
            int c = compareOrder(post.value(QStringLiteral("STAN_ZAPISI")), chosen->value(QStringLiteral("STAN_ZAPISI")));
            if (absent)
                c = -c;
            if (c == 0)
                c = -compareOrder(post.value(QStringLiteral("STAVKA")), chosen->value(QStringLiteral("STAVKA")));
            if (c == 0)
                c = compareOrder(post.value(QStringLiteral("PRIYIOM_DATE_ON")), chosen->value(QStringLiteral("PRIYIOM_DATE_ON")));
            if (c < 0)
                chosen = &post;
        }
        if (chosen) {
            for (TVerifyRow& post : posts) {
                if (!notClosed(post))
                    continue;
                const QVariant old = post.value(QStringLiteral("NOVIY"));
                QVariant now = old;
                if (&post == chosen)
                    now = QStringLiteral("так");
                else if (!isNull(old) && compared(old) != QStringLiteral("ні"))
                    now = QStringLiteral("ні");
                if (compared(now) == compared(old) && isNull(now) == isNull(old))
                    continue;
                change(QStringLiteral("REG_KADR_RABOTA"), postRecord(post), QStringLiteral("NOVIY"), old, now);
                post.insert(QStringLiteral("NOVIY"), now);
                if (!m_opt.checkOnly)
                    updatePost(m_db, tr, post, QStringLiteral("noviy = :v"), {{QStringLiteral("v"), now}});
            }
            found = result();
        }
    }
    switch (found) {
    case 2:
    case 3: addWorker(card, 37, {}, false); break;
    case 4: addWorker(card, 30, {}, false); break;
    case 6: addWorker(card, 109, {}, false); break;
    default: break;
    }
}

void TRegisterVerification::correctCard(db::Transaction& tr, TVerifyRow& card, const QList<TVerifyRow>& posts) {
    auto set = [&](const char* column, const QVariant& value) {
        const QString name = QLatin1String(column);
        change(QStringLiteral("REG_KADR_PD"), workerRecord(card), name, card.value(name), value);
        card.insert(name, value);
        if (m_opt.checkOnly)
            return;
        QVariantMap k = workerParams(card);
        k.insert(QStringLiteral("v"), value);
        exec(m_db, tr,
             QStringLiteral("update reg_kadr_pd set %1 = :v where ").arg(name.toLower()) + keyCondition(QString()) +
                 QStringLiteral(" and reg_kadr_pd_id = :w"),
             k);
    };
    // the type of medical staff of the forms follows the worker's own type (never emptied)
    const QVariant type = card.value(QStringLiteral("DIC_MED_PRAC_ID")), type2 = card.value(QStringLiteral("DIC_MED_PRAC_ID2"));
    if (!isNull(type) && !isNull(type2) && type.toInt() != type2.toInt())
        set("DIC_MED_PRAC_ID", type2.toInt());
    // the speciality of the main post's staff row on the institution's own schedule
    const TInstitutionKey own = institutionOf(card);
    auto mainKind = [](const TVerifyRow& post) {
        const QVariant kind = post.value(QStringLiteral("DIC_TIP_SUMIS_ID"));
        return equalsText(post, "NOVIY", QStringLiteral("так")) && notClosed(post) && !isNull(kind) &&
               (kind.toInt() == 0 || kind.toInt() == 1);
    };
    const TVerifyRow* main = nullptr;
    for (const TVerifyRow& post : posts) {
        if (!mainKind(post) || isNull(post.value(QStringLiteral("ORG_NOM_USTAN"))) ||
            TInstitutionKey{integer(post, "ORG_DIC_OBLAST_ID"), integer(post, "ORG_GRUPPA"), integer(post, "ORG_TERRITORIY"),
                            integer(post, "ORG_NOM_USTAN")} != own)
            continue;
        if (!main)
            main = &post;
        else {
            int c = compareOrder(post.value(QStringLiteral("STAN_ZAPISI")), main->value(QStringLiteral("STAN_ZAPISI")));
            if (c == 0)
                c = compareOrder(post.value(QStringLiteral("DIC_TIP_SUMIS_ID")), main->value(QStringLiteral("DIC_TIP_SUMIS_ID")));
            if (c < 0)
                main = &post;
        }
    }
    if (main) {
        const QVariant speciality = main->value(QStringLiteral("VC_SHTAT_SPEC"));
        const QVariant own2 = card.value(QStringLiteral("DIC_SPEC_ID2"));
        if (!isNull(speciality) && speciality.toInt() > 0 && (isNull(own2) || own2.toInt() != speciality.toInt()))
            set("DIC_SPEC_ID2", speciality.toInt());
    }
    // the reference to the main post: the post flagged main (of the main place of work or an
    // external combination, not closed) when the card names none of them, as making a post the
    // main one does; of several, the latest appointment. A post flagged main that the card does
    // not name is left over from a transfer or a change of the main post that did not reach the
    // card: the card then still named a post left, or none.
    const QVariant named = card.value(QStringLiteral("REG_KADR_RABOTA_ID"));
    bool namesMain = false;
    if (!isNull(named))
        for (const TVerifyRow& post : posts)
            if (mainKind(post) && integer(post, "REG_KADR_RABOTA_ID") == named.toInt())
                namesMain = true;
    if (!namesMain) {
        const TVerifyRow* latest = nullptr;
        for (const TVerifyRow& post : posts) {
            if (!mainKind(post))
                continue;
            if (!latest) {
                latest = &post;
                continue;
            }
            int c = compareOrder(post.value(QStringLiteral("STAN_ZAPISI")), latest->value(QStringLiteral("STAN_ZAPISI")));
            if (c == 0)
                c = compareOrder(post.value(QStringLiteral("DIC_TIP_SUMIS_ID")), latest->value(QStringLiteral("DIC_TIP_SUMIS_ID")));
            if (c == 0)
                c = -compareOrder(post.value(QStringLiteral("PRIYIOM_DATE_ON")), latest->value(QStringLiteral("PRIYIOM_DATE_ON")));
            if (c < 0)
                latest = &post;
        }
        if (latest)
            set("REG_KADR_RABOTA_ID", latest->value(QStringLiteral("REG_KADR_RABOTA_ID")).toInt());
    }
}

QList<QPair<int, int>> TRegisterVerification::linkVacations(db::Transaction& tr, const TVerifyRow& card) {
    QList<QPair<int, int>> linked;
    const QVariant main = card.value(QStringLiteral("REG_KADR_RABOTA_ID"));
    if (isNull(main))
        return linked;
    const auto found = m_unlinkedVacations.constFind(workerRecord(card));
    if (found == m_unlinkedVacations.constEnd())
        return linked;
    for (const TVerifyRow& v : *found) {
        change(QStringLiteral("REG_KADR_VIDP"),
               TVerifyResult::MessageKey(integer(v, "DIC_OBLAST_ID"), integer(v, "GRUPPA"), integer(v, "TERRITORIY"),
                                         integer(v, "NOM_USTAN"), integer(v, "REG_KADR_PD_ID"), integer(v, "REG_KADR_VIDP_ID")),
               QStringLiteral("REG_KADR_RABOTA_ID"), QVariant(), main.toInt());
        linked.append({integer(v, "REG_KADR_VIDP_ID"), main.toInt()});
        if (m_opt.checkOnly)
            continue;
        QVariantMap k = workerParams(card);
        k.insert(QStringLiteral("p"), main.toInt());
        k.insert(QStringLiteral("id"), v.value(QStringLiteral("REG_KADR_VIDP_ID")));
        exec(m_db, tr,
             QStringLiteral("update reg_kadr_vidp set reg_kadr_rabota_id = :p where ") + keyCondition(QString()) +
                 QStringLiteral(" and reg_kadr_pd_id = :w and reg_kadr_vidp_id = :id and reg_kadr_rabota_id is null"),
             k);
    }
    return linked;
}

void TRegisterVerification::recheckVacations(const TVerifyRow& card, const QList<TVerifyRow>& posts,
                                             const QList<QPair<int, int>>& linked) {
    if (!m_vacations)
        return;
    TVacationRecheckWorker w;
    w.worker = {institutionOf(card), integer(card, "REG_KADR_PD_ID")};
    w.linkedRecords = linked;
    for (const TVerifyRow& post : posts) {
        w.posts.append(integer(post, "REG_KADR_RABOTA_ID"));
        const auto transfer = m_transfers.constFind(postRecord(post));
        if (transfer != m_transfers.constEnd() && !isNull(transfer->value(QStringLiteral("TRANSFER_RABOTA_ID"))))
            w.transfers.append({integer(post, "REG_KADR_RABOTA_ID"), integer(*transfer, "TRANSFER_RABOTA_ID")});
    }
    m_changes.append(m_vacations->Worker(w));
}

void TRegisterVerification::recordTransfers(db::Transaction& tr, const TVerifyRow& card, const QList<TVerifyRow>& posts) {
    Q_UNUSED(card);
    for (const TVerifyRow& r : posts) {
        const QDate on = date(r, "PRIYIOM_DATE_ON");
        const QVariant kind = r.value(QStringLiteral("DIC_TIP_SUMIS_ID"));
        if (!on.isValid() || isNull(kind))
            continue;
        // the post it follows (the last one in the order of the posts when several ended that day)
        const TVerifyRow* from = nullptr;
        for (const TVerifyRow& rt : posts) {
            const QDate off = date(rt, "PRIYIOM_DATE_OFF");
            if (&rt != &r && off.isValid() && off.addDays(1) == on && !isNull(rt.value(QStringLiteral("DIC_TIP_SUMIS_ID"))) &&
                rt.value(QStringLiteral("DIC_TIP_SUMIS_ID")).toInt() == kind.toInt())
                from = &rt;
        }
        if (!from)
            continue;
        const QString record = postRecord(r);
        const TVerifyRow was = m_transfers.value(record);
        const QPair<QVariant, QVariant> names = m_transferNames.value(postRecord(*from));
        const QVariant values[4] = {from->value(QStringLiteral("REG_KADR_RABOTA_ID")), QVariant(on), names.first, names.second};
        const char* columns[4] = {"TRANSFER_RABOTA_ID", "TRANSFERDATE", "NAZVA_PODR", "NAZVA_POS"};
        bool differs = false;
        for (int i = 0; i < 4; ++i) {
            const QVariant old = was.value(QLatin1String(columns[i]));
            const QString oldText = i == 1 ? valueText(isNull(old) ? QVariant() : QVariant(date(was, "TRANSFERDATE"))) : valueText(old);
            if (was.isEmpty() || oldText != valueText(values[i])) {
                differs = true;
                change(QStringLiteral("POSTTRANSFER"), record, QLatin1String(columns[i]),
                       i == 1 && !isNull(old) ? QVariant(date(was, "TRANSFERDATE")) : old, values[i]);
            }
        }
        if (!differs)
            continue;
        TVerifyRow stored = r;
        for (int i = 0; i < 4; ++i)
            stored.insert(QLatin1String(columns[i]), values[i]);
        m_transfers.insert(record, stored);
        if (m_opt.checkOnly)
            continue;
        QVariantMap k = postParams(r);
        k.insert(QStringLiteral("rt"), values[0]);
        k.insert(QStringLiteral("d"), QDateTime(on, QTime(0, 0)));
        k.insert(QStringLiteral("podr"), values[2]);
        k.insert(QStringLiteral("pos"), values[3]);
        exec(m_db, tr,
             QStringLiteral("update or insert into posttransfer (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, transfer_rabota_id, transferdate, nazva_podr, nazva_pos) values (:r, :g, :t, :n, "
                            ":w, :id, :rt, :d, :podr, :pos) matching (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                            "reg_kadr_pd_id, reg_kadr_rabota_id)"),
             k);
    }
}

} // namespace vc
