#include "verification/VerifyPhone.h"

#include <QCoreApplication>

namespace vc {

TVerifyPhoneError CheckPhoneNumber(const QVariant& value, int /*region*/, bool allowEmpty) {
    const QString text = value.isValid() && !value.isNull() ? value.toString().trimmed() : QString();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("0"))
        return allowEmpty ? TVerifyPhoneError::vpeNoError : TVerifyPhoneError::vpeEmpty;
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else if (c != QLatin1Char('-') && c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char(' '))
            return TVerifyPhoneError::vpeFormatLong;
    }
    if (digits.size() != 10 || digits.front() != QLatin1Char('0'))
        return TVerifyPhoneError::vpeFormatLong;
    return TVerifyPhoneError::vpeNoError;
}

QString TFVerifyPhone::GetErrorMessage(TVerifyPhoneError error) {
    switch (error) {
    case TVerifyPhoneError::vpeNoError:
        return {};
    case TVerifyPhoneError::vpeFormat:
        return QCoreApplication::translate("TFVerifyPhone", "Некоректний формат");
    case TVerifyPhoneError::vpeEmpty:
        return QCoreApplication::translate("TFVerifyPhone", "Номер відсутній");
    case TVerifyPhoneError::vpeRegion:
        return QCoreApplication::translate("TFVerifyPhone", "Некоректний код області або моб. оператору");
    case TVerifyPhoneError::vpeFormatLong:
        return QCoreApplication::translate(
            "TFVerifyPhone",
            "Некоректний формат.\r\n\r\nНомер повинен складатися із 10 цифр, перша – 0.\r\n"
            "Допускається введення символів: «(», «)» та «-».\r\n"
            "Наприклад: 0123456789, (012)3456789, (0123)45-67-89.");
    }
    return {};
}

} // namespace vc

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "verification/VerifyResult.h"

#include <QRegularExpression>

namespace vc {

QString PhoneKindName(int kind) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TFVerifyPhone", "керівник"),  QT_TRANSLATE_NOOP("TFVerifyPhone", "секретар"),
        QT_TRANSLATE_NOOP("TFVerifyPhone", "факс"),      QT_TRANSLATE_NOOP("TFVerifyPhone", "нач. від.кадрів"),
        QT_TRANSLATE_NOOP("TFVerifyPhone", "домашній"),  QT_TRANSLATE_NOOP("TFVerifyPhone", "мобільний"),
        QT_TRANSLATE_NOOP("TFVerifyPhone", "робочий 1"), QT_TRANSLATE_NOOP("TFVerifyPhone", "робочий 2")};
    return kind >= 0 && kind < 8 ? QCoreApplication::translate("TFVerifyPhone", names[kind]) : QString();
}

QString PhoneDigits(const QString& text) {
    static const QRegularExpression allowed(QStringLiteral("^([\\d\\-\\(\\)\\s])+$"));
    const QString t = text.trimmed();
    if (!allowed.match(t).hasMatch())
        return {};
    QString digits;
    for (const QChar c : t)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

bool IsValidPhoneDigits(const QString& digits) {
    return (digits.size() == 10 && digits.front() == QLatin1Char('0')) ||
           (digits.size() == 11 && digits.front() == QLatin1Char('8'));
}

bool RegionCodeMatches(const QString& digits, int region) {
    QString code;
    if (digits.size() == 10 && digits.front() == QLatin1Char('0'))
        code = digits.mid(1, 2);
    else if (digits.size() == 11 && digits.front() == QLatin1Char('8'))
        code = digits.mid(2, 2);
    else
        return false;
    const int c = code.toInt();
    static const int areas[] = {0,  43, 33, 64, 56, 62, 41, 31, 61, 34, 45, 52, 65, 32, 51,
                                48, 53, 36, 54, 35, 57, 55, 38, 47, 37, 46, 44, 69, 0};
    static const QList<int> mobile = {39, 50, 63, 66, 67, 68, 70, 73, 80, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};
    if (region == 0)
        return mobile.contains(c);
    if (region < 0 || region > 27)
        return false;
    return areas[region] == c;
}

QString RemoveLeadingEight(const QString& text, const QString& digits) {
    const int p8 = text.indexOf(QLatin1Char('8'));
    if (p8 < 0 || digits.size() < 2)
        return text;
    // "8(044)…" and "8 (044)…" keep the bracket of the area code
    int next = p8 + 1;
    while (next < text.size() && text.at(next).isSpace())
        ++next;
    if (next < text.size() && text.at(next) == QLatin1Char('('))
        return text.left(p8) + text.mid(next);
    const int p2 = text.indexOf(digits.at(1), p8 + 1);
    return p2 < 0 ? text : text.left(p8) + text.mid(p2);
}

namespace {
bool blankText(const QString& t) {
    const QString s = t.trimmed();
    return s.isEmpty() || s == QLatin1String("-") || s == QLatin1String("0");
}
} // namespace

TVerifyPhoneError TPhoneVerification::Check(const QVariant& value, int kind, int region) const {
    const bool emptyOn = m_opt.empty && kind >= 0 && kind < 8 && m_opt.emptyOfKind[kind];
    const bool regionOn = m_opt.region && kind >= 0 && kind < 8 && kind != 5 && m_opt.regionOfKind[kind];
    if (!value.isValid() || value.isNull())
        return emptyOn ? TVerifyPhoneError::vpeEmpty : TVerifyPhoneError::vpeNoError;
    const QString text = value.toString();
    const bool blank = blankText(text);
    if (blank)
        return emptyOn ? TVerifyPhoneError::vpeEmpty : TVerifyPhoneError::vpeNoError;
    const QString digits = PhoneDigits(text);
    if (m_opt.format && !IsValidPhoneDigits(digits))
        return TVerifyPhoneError::vpeFormat;
    if (regionOn && !RegionCodeMatches(digits, region))
        return TVerifyPhoneError::vpeRegion;
    return TVerifyPhoneError::vpeNoError;
}

void TPhoneVerification::add(const QString& institution, const QString& worker, int kind, const QVariant& value,
                             TVerifyPhoneError e) {
    if (e == TVerifyPhoneError::vpeNoError || m_over)
        return;
    if (m_lines.size() >= 10000) {
        m_over = true;
        return;
    }
    m_lines.append({int(m_lines.size()) + 1, institution, worker, PhoneKindName(kind),
                    value.isNull() ? QString() : value.toString(), TFVerifyPhone::GetErrorMessage(e)});
}

void TPhoneVerification::Run(const TPhoneCheckOptions& options) {
    m_opt = options;
    m_lines.clear();
    m_corrections.clear();
    m_over = false;
    db::Transaction tr(m_db);
    tr.start();
    try {
        const QString scope = m_opt.institution ? QStringLiteral(" and u.dic_oblast_id = :r and u.gruppa = :g and u.territoriy = "
                                                                 ":t and u.nom_ustan = :n")
                                                : QString();
        auto bindScope = [&](db::Query& q) {
            if (m_opt.institution)
                BindInstitutionKey(q, *m_opt.institution, "r", "g", "t", "n");
        };
        struct Fix {
            QString table;
            QVariantList key;
            QStringList columns;
            QVariantList values;
        };
        QList<Fix> fixes;
        auto collect = [&](const QString& table, const QVariantList& key, const QString& record, const QStringList& columns,
                           const QVariantList& values) {
            bool any = false;
            QVariantList fixed = values;
            for (int i = 0; i < values.size(); ++i) {
                if (values[i].isNull())
                    continue;
                const QString digits = PhoneDigits(values[i].toString());
                if (digits.size() == 11 && digits.front() == QLatin1Char('8')) {
                    fixed[i] = RemoveLeadingEight(values[i].toString(), digits);
                    m_corrections.append({table, record, columns[i], values[i].toString(), fixed[i].toString()});
                    any = true;
                }
            }
            if (any)
                fixes.append({table, key, columns, fixed});
        };
        {
            db::Query q(m_db, tr);
            q.prepare(QStringLiteral("select u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, u.povna_nazva, "
                                     "u.dic_oblast_nas_id, u.tel_gl_vrach, u.tel_sekr, u.fax_sekr, u.tel_nach_kadr from reg_ustan u "
                                     "where 1 = 1") +
                      scope + QStringLiteral(" order by u.povna_nazva"));
            bindScope(q);
            q.execute();
            while (q.next()) {
                const QString name = q.value(4).toString().trimmed();
                const int region = q.value(5).toInt();
                QVariantList values;
                for (int k = 0; k < 4; ++k) {
                    values << q.value(6 + k);
                    add(name, QString(), k, q.value(6 + k), Check(q.value(6 + k), k, region));
                }
                collect(
                    QStringLiteral("REG_USTAN"), {q.value(0), q.value(1), q.value(2), q.value(3)},
                    TVerifyResult::RecordKey(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), 0),
                    {QStringLiteral("TEL_GL_VRACH"), QStringLiteral("TEL_SEKR"), QStringLiteral("FAX_SEKR"),
                     QStringLiteral("TEL_NACH_KADR")},
                    values);
            }
        }
        {
            db::Query q(m_db, tr);
            q.prepare(QStringLiteral("select u.povna_nazva, u.dic_oblast_nas_id, p.dic_oblast_id, p.gruppa, p.territoriy, "
                                     "p.nom_ustan, p.reg_kadr_pd_id, p.fio, p.adres_dic_oblast_id, p.tel, p.tel_mob, p.tel_rab1, "
                                     "p.tel_rab2 from reg_kadr_pd p join reg_ustan u on (p.dic_oblast_id = u.dic_oblast_id and "
                                     "p.gruppa = u.gruppa and p.territoriy = u.territoriy and p.nom_ustan = u.nom_ustan) "
                                     "where 1 = 1") +
                      scope + QStringLiteral(" order by u.povna_nazva, p.fio"));
            bindScope(q);
            q.execute();
            while (q.next()) {
                const QString name = q.value(0).toString().trimmed(), fio = q.value(7).toString().trimmed();
                const int work = q.value(1).toInt(), home = q.value(8).toInt();
                const int regions[4] = {home, 0, work, work};
                QVariantList values;
                for (int k = 0; k < 4; ++k) {
                    values << q.value(9 + k);
                    add(name, fio, 4 + k, q.value(9 + k), Check(q.value(9 + k), 4 + k, regions[k]));
                }
                collect(
                    QStringLiteral("REG_KADR_PD"), {q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)},
                    TVerifyResult::RecordKey(q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(),
                                             q.value(6).toInt()),
                    {QStringLiteral("TEL"), QStringLiteral("TEL_MOB"), QStringLiteral("TEL_RAB1"), QStringLiteral("TEL_RAB2")},
                    values);
            }
        }
        for (const Fix& f : fixes) {
            db::Query u(m_db, tr);
            const bool worker = f.table == QLatin1String("REG_KADR_PD");
            u.prepare(worker ? QStringLiteral("update reg_kadr_pd set tel = :c0, tel_mob = :c1, tel_rab1 = :c2, tel_rab2 = :c3 "
                                              "where dic_oblast_id = :k0 and gruppa = :k1 and territoriy = :k2 and nom_ustan = :k3 "
                                              "and reg_kadr_pd_id = :k4")
                             : QStringLiteral("update reg_ustan set tel_gl_vrach = :c0, tel_sekr = :c1, fax_sekr = :c2, "
                                              "tel_nach_kadr = :c3 where dic_oblast_id = :k0 and gruppa = :k1 and territoriy = :k2 "
                                              "and nom_ustan = :k3"));
            for (int i = 0; i < 4; ++i)
                u.setParam(QStringLiteral("c%1").arg(i), f.values[i]);
            for (int i = 0; i < f.key.size(); ++i)
                u.setParam(QStringLiteral("k%1").arg(i), f.key[i]);
            u.execute();
        }
        if (m_opt.checkOnly)
            tr.rollback();
        else
            tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        m_corrections.clear();
        throw;
    }
}

} // namespace vc
