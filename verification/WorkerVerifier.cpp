#include "verification/WorkerVerifier.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/settings/Settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vc {

namespace {

// The texts of codes 1 to 44 ("%s": the message's parameters in turn).
const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Статус працівника повинен бути \"основний працівник\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Статус працівника повинен бути \"зовнішній сумісник\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Статус працівника повинен бути \"тимчасово відсутній (декретна відпустка, тощо)\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Статус працівника повинен бути \"працююча декретниця\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Статус працівника повинен бути \"кандидат\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Статус працівника повинен бути \"звільнений\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Існують посади з невідомий статусом"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Відсутня основна посада"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Встановлено більше однієї основної посади"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Встановлена основна посада не \"основне місце роботи\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Відсутні посади \"основного місця працевлаштування\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Сума ставок для \"основного місця роботи\" більша за 1"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Сума ставок для \"сумісництва зовнішнього\" більша за 1.5"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Сума ставок для сумісництва більша за 0.5"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Сума ставок по доплатам і надбавкам більша за 0.5"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Тип мед.персоналу вказаний у паспортній частині не відповідає типу мед.персоналу основної посади"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Тип медичного персоналу \"%s\" не відповідає посаді \"%s\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Спеціальність \"%s\" не відповідає посаді \"%s\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Тип медичного персоналу \"%s\" не відповідає спеціальності по посаді \"%s\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Для діючої посади заповнена дата звільнення"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Не введена дата звільнення з посади"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Посади з нульовими ставками"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Якщо поле \"На час відсутності осн.працівника\" встановлене в \"Так\", то \"Термін працевлаштування\" повинен бути - \"Тимчасово\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Потрібно вибрати основного працівника"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Потрібно вибрати основного працівника або \"Статус посади\" повинен бути - \"Без ставки\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Для тимчасово вільних посад \"вид працевлаштування\" може бути тільки \"основне місце роботи\"!"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Статус основного працівника повинен бути: \"Основний працівник\", \"Тимчасово відсутній\" або \"Працююча декретниця\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "В закладці посади заповнені не всі необхідні поля: %s"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "В закладці посади в наказі на звільнення або на прийом відсутній номер наказу або дата"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "В закладці посади дата звільнення (%s) менша або рівна даті прийому (%s) на посаду \"%s\" \r(для того, щоб переглянути записи про звільнені посади, необхідно у фільтрі вказати показувати всі рядки)"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Дата прийому на посаду менша ніж дата народження + 12 років"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Дата кінцевого терміну тимчасового працевлаштування менша за дату прийому"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Дата кінцевого терміну працевлаштування за контрактом менша за дату прийому"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Вид працевлаштування по контракту може бути тільки \"основне місце роботи\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Дата прийому на посаду значно менша за дату заповнення форми П2"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Для діючої посади заповнена дата звільнення"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Для посади \"%s\" необхідна %s освіта"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Для посади \"%s\" необхідний рівень освіти \"%s\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "У працівника зі статусом \"Тимчасово відсутній\" або \"Працююча декретниця\" \r\nвид працевлаштування має бути тільки \"основне місце роботи\"!"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Ставки зі статусом \"без ставки\" можуть бути тільки у працівника зі статусом \"Тимчасово відсутній\" або \"Працююча декретниця\""),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Сума ставок для \"основного місця роботи\" менша за 1"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Працівник має більше одного запису на посаду"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Не заповнена посада на яку розподілено інтерна"),
    QT_TRANSLATE_NOOP("TNVerifyWorker", "Статус працівника повинен бути \"тимчасово відсутній зовнішній сумісник\""),
};

constexpr double kEps = 1e-9;

QString whereWorker(const QString& p = {}) {
    return QStringLiteral("where %1dic_oblast_id = :dic_oblast_id and %1gruppa = :gruppa and %1territoriy = :territoriy and "
                          "%1nom_ustan = :nom_ustan and %1reg_kadr_pd_id = :reg_kadr_pd_id")
        .arg(p);
}

void bindWorker(db::Query& q, const TWorkerKey& w) {
    BindInstitutionKey(q, w.Institution, "dic_oblast_id", "gruppa", "territoriy", "nom_ustan");
    q.setParam(QStringLiteral("reg_kadr_pd_id"), w.Worker);
}

QVariantMap rowOf(const db::Query& q) {
    QVariantMap row;
    for (int i = 0; i < q.fieldCount(); ++i)
        row.insert(q.field(i).name.toUpper(), q.value(i));
    return row;
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }
QString text(const QVariantMap& r, const char* c) { return r.value(QString::fromLatin1(c)).toString().trimmed(); }
int integer(const QVariantMap& r, const char* c) { return r.value(QString::fromLatin1(c)).toString().trimmed().toInt(); }
double number(const QVariantMap& r, const char* c) {
    const QVariant v = r.value(QString::fromLatin1(c));
    return v.typeId() == qMetaTypeId<db::Decimal>() ? v.value<db::Decimal>().toDouble() : v.toDouble();
}
QDate date(const QVariantMap& r, const char* c) {
    const QVariant v = r.value(QString::fromLatin1(c));
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
// A missing date counts as the calendar's day 0.
QDate dateOrZero(const QVariantMap& r, const char* c) {
    const QDate d = date(r, c);
    return d.isValid() ? d : QDate(1899, 12, 30);
}
int kindOf(const QVariantMap& post) { return std::clamp(integer(post, "DIC_TIP_SUMIS_ID"), 0, 3); }
bool isMainFlag(const QVariantMap& post) { return text(post, "NOVIY") == QStringLiteral("так"); }
bool internContractPost(const QVariantMap& post) {
    const int k4 = integer(post, "VC_K4_PROF");
    return std::abs(number(post, "STAVKA")) < kEps && (k4 == 1035 || k4 == 4006);
}
QString shortDate(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

// ---------------------------------------------------------------- messages

QString TCodedMessage::Text() const {
    if (code < 1 || code > 44)
        return QStringLiteral("Error #") + QString::number(code);
    QString t = QCoreApplication::translate("TNVerifyWorker", kTexts[code - 1]);
    if (params.isEmpty() || params.size() > 9)
        return t;
    int from = 0;
    for (const QString& p : params) {
        const int at = t.indexOf(QStringLiteral("%s"), from);
        if (at < 0)
            break;
        t.replace(at, 2, p);
        from = at + int(p.size());
    }
    return t;
}

bool TVerifyMessages::Exists(int code) const {
    return std::any_of(m_items.cbegin(), m_items.cend(), [code](const TCodedMessage& m) { return m.code == code; });
}

bool TVerifyMessages::Exists(std::initializer_list<int> codes) const {
    return std::any_of(codes.begin(), codes.end(), [this](int c) { return Exists(c); });
}

void TVerifyMessages::DeleteMessage(int code) {
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].code == code) {
            m_items.removeAt(i);
            return;
        }
}

QList<int> TVerifyMessages::Codes() const {
    QList<int> codes;
    for (const TCodedMessage& m : m_items)
        codes << m.code;
    return codes;
}

QString TVerifyMessages::joined(bool any, TVerifyMessageType type) const {
    QStringList texts;
    for (const TCodedMessage& m : m_items)
        if (any || m.type == type)
            texts << m.Text();
    return texts.join(QStringLiteral("\r\n"));
}

QString TVerifyMessages::Messages() const { return joined(true, {}); }
QString TVerifyMessages::ErrorMessages() const { return joined(false, TVerifyMessageType::vmtError); }
QString TVerifyMessages::WarningMessages() const { return joined(false, TVerifyMessageType::vmtWarning); }

// ---------------------------------------------------------------- the verifier

TNVerifyWorker::TNVerifyWorker(db::Database& database, db::Transaction& tr)
    : today(QDate::currentDate()), m_db(database), m_tr(tr) {}

TNVerifyWorker::TNVerifyWorker(db::Database& database, db::Transaction& tr, const QDate& day)
    : today(day), m_db(database), m_tr(tr) {}

bool TNVerifyWorker::Prepare(const TWorkerKey& worker) {
    m_worker = worker;
    m_prepared = false;
    m_card.clear();
    m_posts.clear();
    m_tr.startIfNeeded();
    db::Query card(m_db, m_tr);
    // what the rules read of the card (not its photo)
    card.prepare(QStringLiteral("select dic_stan_zapisi_id, zviln_data, c_date, reg_kadr_rabota_id, narodg_date, t2_date, "
                                "dic_med_prac_id, dic_med_prac_id2, dic_spec_id2 from reg_kadr_pd ") +
                 whereWorker());
    bindWorker(card, worker);
    card.execute();
    if (!card.next())
        return false;
    m_card = rowOf(card);
    card.close();
    // every post, closed ones included, with the classifier code of its staff position
    db::Query posts(m_db, m_tr);
    posts.prepare(QStringLiteral("select r.*, s.k4_prof vc_k4_prof from reg_kadr_rabota r left join reg_shtat s on "
                                 "(s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = "
                                 "r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) ") +
                  whereWorker(QStringLiteral("r.")) + QStringLiteral(" order by r.reg_kadr_rabota_id"));
    bindWorker(posts, worker);
    posts.execute();
    while (posts.next())
        m_posts << rowOf(posts);
    m_prepared = true;
    return true;
}

void TNVerifyWorker::Prepare(const TWorkerKey& worker, const QVariantMap& card, const QList<QVariantMap>& posts) {
    m_worker = worker;
    m_card = card;
    m_posts = posts;
    m_prepared = true;
}

TNVerifyWorker::Tally TNVerifyWorker::tally() const {
    Tally t;
    const int status = integer(m_card, "DIC_STAN_ZAPISI_ID");
    for (const QVariantMap& post : m_posts) {
        ++t.n;
        const int state = integer(post, "STAN_ZAPISI");
        t.n1 += state == 1;
        t.n2 += state == 2;
        t.n3 += state == 3;
        t.n4 += state == 4;
        const int k = kindOf(post);
        t.external = t.external || k == 1;
        if (state != 1 && state != 3 && state != 4)
            continue;
        t.otherThanExternal = t.otherThanExternal || k != 1;
        t.c[k] += 1;
        t.m[k] += isMainFlag(post) ? 1 : 0;
        // a working maternity leaver's vacated main post keeps no rate
        if (!(status == 6 && k == 0 && state == 3))
            t.s[k] += number(post, "STAVKA");
    }
    return t;
}

bool TNVerifyWorker::internContractWorker() const {
    const QVariant main = m_card.value(QStringLiteral("REG_KADR_RABOTA_ID"));
    if (isNull(main))
        return false;
    for (const QVariantMap& post : m_posts)
        if (post.value(QStringLiteral("REG_KADR_RABOTA_ID")).toInt() == main.toInt())
            return internContractPost(post);
    return false;
}

int TNVerifyWorker::DerivedStatus() const {
    const Tally t = tally();
    if (t.n == 0) {
        if (!isNull(m_card.value(QStringLiteral("ZVILN_DATA"))))
            return 9;
        // A candidate has no posts yet: he stays a candidate whatever the card's age.
        if (integer(m_card, "DIC_STAN_ZAPISI_ID") == 8)
            return 8;
        const qint64 days = std::abs(dateOrZero(m_card, "C_DATE").daysTo(today));
        return std::trunc(double(days) / 30.4375) >= 1 ? 9 : 8;
    }
    if (t.n == t.n2)
        return 9;
    if (t.n1 >= 1 && t.n3 >= 1)
        return 6;
    if (t.n1 == 0 && t.n3 + t.n4 >= 1 && !internContractWorker())
        return t.c[1] > 0 ? 5 : 4;
    return t.n1 > 0 && t.external && !t.otherThanExternal ? 1 : 0;
}

void TNVerifyWorker::WorkerStatus() {
    if (!m_prepared)
        return;
    const Tally t = tally();
    const int s = integer(m_card, "DIC_STAN_ZAPISI_ID");
    const int derived = DerivedStatus();
    if (derived != s) {
        static const QMap<int, int> codeOf{{0, 1}, {1, 2}, {4, 3}, {5, 44}, {6, 4}, {8, 5}, {9, 6}};
        m_messages.AddError(codeOf.value(derived));
        m_setStatus = derived;
        m_correctStatus = true;
    }
    if (t.n1 + t.n2 + t.n3 + t.n4 != t.n)
        m_messages.AddError(7);
    const int otherKinds = t.c[1] + t.c[2] + t.c[3];
    if (s == 0 || s == 4 || s == 6) {
        if (t.m[1] + t.m[2] + t.m[3] > 0)
            m_messages.AddError(10);
        else if (t.c[0] > 0 && t.m[0] == 0)
            m_messages.AddError(8);
        else if (t.m[0] > 1)
            m_messages.AddError(9);
        else if (otherKinds > 0 && t.c[0] == 0)
            m_messages.AddError(11);
        if ((t.c[0] > 1 && t.m[0] == 0) || t.m[0] > 1)
            m_messages.AddError(-1);
    }
    if (s == 1) {
        if (t.c[1] > 0 && t.m[1] == 0) {
            m_messages.AddError(8);
            m_messages.AddError(-1);
        } else if (t.m[1] > 1) {
            m_messages.AddError(9);
            m_messages.AddError(-1);
        }
    }
    if ((s == 4 || s == 6) && t.c[1] + t.c[3] > 0)
        m_messages.AddError(39);
    TSettings* settings = TSettings::GetInstance();
    const bool freeJoin = settings && settings->boolValue(TIniSetting::isFreeJoinRate);
    if (t.s[0] > kEps && t.s[0] < 1 - kEps && otherKinds > 0 && !freeJoin)
        m_messages.AddError(41);
    if (s == 0 && t.c[1] > 0)
        m_messages.AddError(10);
    if (s == 1 && t.c[0] + t.c[2] + t.c[3] > 0)
        m_messages.AddError(11);
    if (s != 4 && s != 5 && s != 6 && t.n4 > 0 && !internContractWorker())
        m_messages.AddError(40);
    if (t.s[0] > 1 + kEps)
        m_messages.AddError(12);
    if (t.s[1] > 1.5 + kEps) {
        // participants of the anti-terrorist operation may hold more
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral("select first 1 reg_kadr_kateg_id from reg_kadr_kateg ") + whereWorker() +
                  QStringLiteral(" and dic_invalidnist_id = 40"));
        bindWorker(q, m_worker);
        if (!q.scalar().isValid())
            m_messages.AddError(13);
    }
    if (!freeJoin && t.s[2] > 0.5 + kEps)
        m_messages.AddError(14);
    if (t.s[3] > 0.5 + kEps)
        m_messages.AddError(15);
}

void TNVerifyWorker::checkPostEducation() {
    // the worker's educations: whether medical, and their base level ("1" higher, "2" secondary special)
    QStringList kinds, levels;
    {
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral("select ed.med_not, r.riven_base from reg_kadr_obraz ed left join dic_riven_osvit r on "
                                 "(ed.dic_riven_osvit_id = r.dic_riven_osvit_id) ") +
                  whereWorker(QStringLiteral("ed.")));
        bindWorker(q, m_worker);
        q.execute();
        while (q.next()) {
            kinds << q.value(0).toString().trimmed();
            levels << q.value(1).toString().trimmed();
        }
    }
    // the code of the main post held (main place or external)
    int mainPostCode = -1;
    for (const QVariantMap& post : m_posts)
        if (kindOf(post) <= 1 && isMainFlag(post) && integer(post, "STAN_ZAPISI") != 2) {
            mainPostCode = isNull(post.value(QStringLiteral("VC_K4_PROF"))) ? -1 : integer(post, "VC_K4_PROF");
            break;
        }
    static const QList<int> higherNotNeeded{37, 77, 78, 102, 113, 124};
    const int speciality = integer(m_card, "DIC_SPEC_ID2");
    // what the classifier asks of each post not left
    db::Query q(m_db, m_tr);
    q.prepare(QStringLiteral("select d.med_not, d.riven_base, r.nazva_pos from reg_kadr_rabota r left join reg_shtat sh on "
                             "(r.dic_oblast_id = sh.dic_oblast_id and r.gruppa = sh.gruppa and r.territoriy = sh.territoriy and "
                             "r.nom_ustan = sh.nom_ustan and r.reg_shtat_id = sh.reg_shtat_id) left join dic_dolgnost d on "
                             "(sh.k4_prof = d.k4_prof) ") +
              whereWorker(QStringLiteral("r.")) + QStringLiteral(" and r.stan_zapisi <> '2' order by r.reg_kadr_rabota_id"));
    bindWorker(q, m_worker);
    q.execute();
    while (q.next()) {
        const QString kind = q.value(0).toString().trimmed(), level = q.value(1).toString().trimmed();
        const QString name = q.value(2).toString().trimmed();
        if (kind == QStringLiteral("медична") && !kinds.contains(kind))
            m_messages.AddError(37, {name, kind});
        if (level == QStringLiteral("вища")) {
            if (!levels.contains(QStringLiteral("1")) && !higherNotNeeded.contains(speciality) && mainPostCode != 2100)
                m_messages.AddError(38, {name, level});
        } else if (level == QStringLiteral("середня спеціальна") && !levels.contains(QStringLiteral("1")) &&
                   !levels.contains(QStringLiteral("2"))) {
            m_messages.AddError(38, {name, level});
        }
    }
}

void TNVerifyWorker::checkMedType() {
    if (integer(m_card, "DIC_STAN_ZAPISI_ID") == 9)
        return; // a dismissed worker keeps what was found before
    const QVariant type = m_card.value(QStringLiteral("DIC_MED_PRAC_ID2"));
    if (!isNull(type)) {
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = :id"));
        q.setParam(QStringLiteral("id"), type);
        q.execute();
        if (q.next()) {
            const QString name = q.value(0).toString().trimmed();
            q.close();
            // the staff type of the main posts held
            for (const QVariantMap& post : m_posts) {
                const int state = integer(post, "STAN_ZAPISI");
                const QString postType = text(post, "NAZVA_MED_PRAC");
                if (!isMainFlag(post) || (state != 0 && state != 1) || postType.isEmpty())
                    continue;
                if (postType != name) {
                    m_messages.AddError(16);
                    break;
                }
            }
        }
    }
    const QVariant formType = m_card.value(QStringLiteral("DIC_MED_PRAC_ID"));
    m_correctMedType = !isNull(formType) && (isNull(type) || formType.toInt() != type.toInt());
}

void TNVerifyWorker::checkSpeciality() {
    // the speciality of the staff position of the main post held (main place or external)
    db::Query q(m_db, m_tr);
    q.prepare(QStringLiteral("select s.dic_spec_id from reg_kadr_rabota r join reg_shtat s on (s.dic_oblast_id = "
                             "r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and "
                             "s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id) ") +
              whereWorker(QStringLiteral("r.")) +
              QStringLiteral(" and r.noviy = 'так' and r.dic_tip_sumis_id in (0, 1) and r.stan_zapisi <> '2' "
                             "order by r.stan_zapisi, r.dic_tip_sumis_id"));
    bindWorker(q, m_worker);
    q.execute();
    const QVariant main = q.next() ? q.value(0) : QVariant();
    q.close();
    const int card = isNull(m_card.value(QStringLiteral("DIC_SPEC_ID2"))) ? 0 : integer(m_card, "DIC_SPEC_ID2");
    m_correctSpeciality = !isNull(main) && (main.toInt() != card || card == -1);
    m_setSpeciality = m_correctSpeciality ? main : QVariant();
}

void TNVerifyWorker::checkPosts() {
    // the same staff position held twice in the same way (external posts aside)
    QMap<QStringList, int> held;
    for (const QVariantMap& post : m_posts) {
        if (integer(post, "STAN_ZAPISI") == 2 || kindOf(post) == 1)
            continue;
        const QStringList group{text(post, "REG_SHTAT_ID"), text(post, "DIC_TIP_SUMIS_ID"), text(post, "POSTIYNO"),
                                text(post, "STAN_ZAPISI"), text(post, "REG_KADR_PD_ID_V")};
        held[group] += 1;
    }
    if (std::any_of(held.cbegin(), held.cend(), [](int n) { return n > 1; }))
        m_messages.AddError(42);

    auto mainWorkerCheck = [this](const QVariantMap& post) {
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
                                 "territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w"));
        q.setParam(QStringLiteral("r"), post.value(QStringLiteral("V_DIC_OBLAST_ID")));
        q.setParam(QStringLiteral("g"), post.value(QStringLiteral("V_GRUPPA")));
        q.setParam(QStringLiteral("t"), post.value(QStringLiteral("V_TERRITORIY")));
        q.setParam(QStringLiteral("n"), post.value(QStringLiteral("V_NOM_USTAN")));
        q.setParam(QStringLiteral("w"), post.value(QStringLiteral("REG_KADR_PD_ID_V")));
        q.execute();
        if (q.next()) {
            const int status = q.value(0).toInt();
            if (status != 0 && status != 4 && status != 5 && status != 6)
                m_messages.AddError(27);
        }
    };
    for (const QVariantMap& post : m_posts) {
        const int state = integer(post, "STAN_ZAPISI");
        if (state == 2)
            continue;
        if (std::abs(number(post, "STAVKA")) < kEps && !internContractPost(post))
            m_messages.AddError(22);
        const bool forMain = text(post, "ZA_OSN") == QStringLiteral("так");
        if (forMain && text(post, "POSTIYNO") != QStringLiteral("тимчасово"))
            m_messages.AddError(23);
        const bool mainNamed = !isNull(post.value(QStringLiteral("REG_KADR_PD_ID_V")));
        if (state == 1 && forMain) {
            if (!mainNamed)
                m_messages.AddError(24);
            else
                mainWorkerCheck(post);
        }
        if (state == 3) {
            if (forMain) {
                if (!mainNamed)
                    m_messages.AddError(25);
                else
                    mainWorkerCheck(post);
            }
            if (kindOf(post) == 3)
                m_messages.AddError(26);
        }
    }
}

void TNVerifyWorker::checkPostRows() {
    bool orders = false, young = false, p2 = false, temporary = false, contract = false, contractKind = false,
         dismissedLive = false, closedUndated = false, internUnlinked = false;
    const QDate birth12 = dateOrZero(m_card, "NARODG_DATE").addMonths(144);
    const QDate p2Date = date(m_card, "T2_DATE");
    auto hasNumber = [](const QVariantMap& post, const char* c) {
        const QString n = text(post, c);
        return !n.isEmpty() && n != QStringLiteral("0");
    };
    for (const QVariantMap& post : m_posts) {
        const int state = integer(post, "STAN_ZAPISI");
        const QDate on = date(post, "PRIYIOM_DATE_ON"), off = date(post, "PRIYIOM_DATE_OFF"), term = date(post, "TEMP_DATE");
        const QString postiyno = text(post, "POSTIYNO");
        if (!orders) {
            const bool accedeBroken = hasNumber(post, "NAKAZ_NOM") != date(post, "NAKAZ_DATA").isValid();
            const bool dischargeBroken = hasNumber(post, "NAKAZ_NOM0") != date(post, "NAKAZ_DATA0").isValid();
            orders = accedeBroken || dischargeBroken;
        }
        if (on.isValid() && off.isValid() && off <= on)
            m_messages.AddError(30, {shortDate(off), shortDate(on), text(post, "NAZVA_POS_SHTAT")});
        young = young || dateOrZero(post, "PRIYIOM_DATE_ON") < birth12;
        p2 = p2 || (state != 2 && p2Date.isValid() && on.isValid() && p2Date > on.addMonths(1));
        temporary = temporary || (postiyno == QStringLiteral("тимчасово") && term.isValid() && on.isValid() && term < on);
        contract = contract || (postiyno == QStringLiteral("контракт") && term.isValid() && on.isValid() && term < on);
        contractKind = contractKind || (postiyno == QStringLiteral("контракт") && kindOf(post) != 0);
        dismissedLive = dismissedLive || (off.isValid() && state != 2);
        closedUndated = closedUndated || (!off.isValid() && state == 2);
        if (!internUnlinked && number(post, "STAVKA") > kEps && state != 2) {
            const int k4 = integer(post, "VC_K4_PROF");
            bool linked = true;
            for (const char* c : {"INTERN_DIC_OBLAST_ID", "INTERN_GRUPPA", "INTERN_TERRITORIY", "INTERN_NOM_USTAN",
                                  "INTERN_REG_SHTAT_ID"})
                linked = linked && !isNull(post.value(QString::fromLatin1(c))) && !text(post, c).isEmpty();
            internUnlinked = (k4 == 1035 || k4 == 4006) && !linked;
        }
    }
    const std::pair<bool, int> flags[] = {{orders, 29},    {young, 31},        {p2, 35},            {temporary, 32},
                                          {contract, 33}, {contractKind, 34}, {dismissedLive, 36}, {closedUndated, 21}};
    for (const auto& [set, code] : flags)
        if (set)
            m_messages.AddError(code);
    if (internUnlinked)
        m_messages.AddError(43);
    // 28: the fields the field dictionary asks of a post, on the posts that are not interns'
    // contracts, up to the first post that misses one; required ones are an error, recommended
    // ones a warning.
    if (!m_postRules)
        m_postRules = PrepareCheckField(m_db, m_tr, QStringLiteral("REG_KADR_RABOTA"));
    for (const QVariantMap& post : m_posts) {
        if (internContractPost(post))
            continue;
        QString errors, warnings;
        if (VerifyCheckFields(*m_postRules, errors, warnings, post))
            continue;
        if (!errors.isEmpty())
            m_messages.AddError(28, {errors});
        if (!warnings.isEmpty())
            m_messages.AddWarning(28, {warnings});
        break;
    }
}

bool TNVerifyWorker::Verify() {
    if (!m_prepared)
        return false;
    WorkerStatus();
    checkPostEducation();
    checkMedType();
    checkSpeciality();
    checkPosts();
    checkPostRows();
    m_correctMainPost = m_messages.Exists({8, 9, 10});
    return m_messages.Count() == 0;
}

int TNVerifyWorker::MainPostChoice() const {
    const int s = integer(m_card, "DIC_STAN_ZAPISI_ID");
    const bool absent = s == 4 || s == 5 || s == 6;
    QList<QVariantMap> posts = m_posts;
    std::stable_sort(posts.begin(), posts.end(), [absent](const QVariantMap& a, const QVariantMap& b) {
        const int sa = integer(a, "STAN_ZAPISI"), sb = integer(b, "STAN_ZAPISI");
        if (sa != sb)
            return absent ? sa < sb : sa > sb;
        const double ra = number(a, "STAVKA"), rb = number(b, "STAVKA");
        if (std::abs(ra - rb) > kEps)
            return ra < rb;
        return date(a, "PRIYIOM_DATE_ON") > date(b, "PRIYIOM_DATE_ON");
    });
    const int kind = s == 1 ? 1 : 0;
    for (const QVariantMap& post : posts)
        if (integer(post, "STAN_ZAPISI") != 2 && integer(post, "DIC_TIP_SUMIS_ID") == kind)
            return post.value(QStringLiteral("REG_KADR_RABOTA_ID")).toInt();
    return -1;
}

void TNVerifyWorker::Correct() {
    if (!m_prepared)
        throw std::logic_error("the worker verifier corrects nothing before it has read the worker");
    bool changed = false;
    if (m_correctMedType) {
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral("update reg_kadr_pd set dic_med_prac_id = dic_med_prac_id2 ") + whereWorker());
        bindWorker(q, m_worker);
        q.execute();
        changed = true;
    }
    if (m_correctSpeciality) {
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral("update reg_kadr_pd set dic_spec_id2 = :speciality ") + whereWorker());
        bindWorker(q, m_worker);
        q.setParam(QStringLiteral("speciality"), m_setSpeciality);
        q.execute();
        changed = true;
    }
    if (m_correctStatus && NeedCorrectStatus) {
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = :status ") + whereWorker());
        bindWorker(q, m_worker);
        q.setParam(QStringLiteral("status"), m_setStatus);
        q.execute();
        m_card.insert(QStringLiteral("DIC_STAN_ZAPISI_ID"), m_setStatus); // the main-post choice below reads it
        changed = true;
    }
    if (m_correctMainPost && NeedCorrectMainPost) {
        db::Query q(m_db, m_tr);
        q.prepare(QStringLiteral("update reg_kadr_rabota set trg = '1', noviy = trim(case when reg_kadr_rabota_id = :post "
                                 "then 'так' else 'ні' end) ") +
                  whereWorker() + QStringLiteral(" and stan_zapisi <> '2'"));
        bindWorker(q, m_worker);
        q.setParam(QStringLiteral("post"), MainPostChoice());
        q.execute();
        changed = true;
    }
    if (changed)
        Prepare(m_worker);
}

int TNVerifyWorker::VerifyIdentNumber(const QString& number, const QDate& birthday, bool male) {
    const QString n = number.trimmed();
    if (n.isEmpty() || n == QLatin1String("0"))
        return 0;
    bool birthWrong = false;
    if (birthday.isValid() && birthday.dayOfYear() >= 2) {
        bool numeric = false;
        const qint64 days = n.left(5).toLongLong(&numeric);
        const qint64 day = QDate(1899, 12, 30).daysTo(birthday);
        birthWrong = !(numeric && n.size() >= 5 && std::abs(day - (days + 1)) <= 1);
    }
    bool sexWrong = true;
    if (n.size() >= 2 && n.at(n.size() - 2).isDigit()) {
        const bool odd = n.at(n.size() - 2).digitValue() % 2 == 1;
        sexWrong = odd != male;
    }
    return (birthWrong ? 1 : 0) + (sexWrong ? 2 : 0);
}

bool TNVerifyWorker::WorkerStatusCorrection(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    TNVerifyWorker verifier(database, tr);
    if (!verifier.Prepare(worker))
        return false;
    verifier.WorkerStatus();
    if (!verifier.CorrectStatus())
        return false;
    verifier.NeedCorrectStatus = true;
    verifier.Correct();
    return true;
}

} // namespace vc
