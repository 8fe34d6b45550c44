#include "institutions/copy/CopyClearing.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/log/Log.h"

#include <QCoreApplication>

namespace vc {

namespace {

const QString kSavepoint = QStringLiteral("VC_CLEARING_STEP");

const QString kStaffSource = QStringLiteral(
    "select distinct s.*, p.nazva as podrazd_nazva from reg_shtat s   right join dic_podrazd p on "
    "s.dic_oblast_id = p.dic_oblast_id and s.gruppa = p.gruppa and s.territoriy = p.territoriy and "
    "s.nom_ustan = p.nom_ustan and s.dic_podrazd_id = p.dic_podrazd_id where s.DIC_OBLAST_ID = "
    ":DIC_OBLAST_ID and s.gruppa = :gruppa and s.territoriy = :territoriy and s.nom_ustan = :nom_ustan "
    "and p.prioritet like :prioritet and s.dic_oblast_id is not null ");

const QString kSubdivisionSource = QStringLiteral(
    "select distinct p.* from dic_podrazd p where p.DIC_OBLAST_ID = :DIC_OBLAST_ID and p.gruppa = :gruppa "
    "and p.territoriy = :territoriy and p.nom_ustan = :nom_ustan and p.prioritet like :prioritet ");

const QString kCardSource = QStringLiteral(
    "select * from reg_kadr_pd pd where DIC_OBLAST_ID = :DIC_OBLAST_ID  and GRUPPA = :GRUPPA and TERRITORIY = "
    ":TERRITORIY and NOM_USTAN = :NOM_USTAN  and REG_KADR_PD_ID = :REG_KADR_PD_ID");

const QString kOldKey = QStringLiteral("DIC_OBLAST_ID = :OLD_DIC_OBLAST_ID and GRUPPA = :OLD_GRUPPA and TERRITORIY = "
                                       ":OLD_TERRITORIY and NOM_USTAN = :OLD_NOM_USTAN");

void bind(db::Query& q, const QVariantMap& params) {
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
}

using Row = QHash<QString, QVariant>;

QList<Row> readRows(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(sql);
    bind(q, params);
    q.execute();
    QList<Row> rows;
    while (q.next()) {
        Row r;
        for (int c = 0; c < q.fieldCount(); ++c)
            if (!r.contains(q.field(c).name.toUpper()))
                r.insert(q.field(c).name.toUpper(), q.value(c));
        rows << r;
    }
    return rows;
}

QString text(const Row& r, const char* column) { return r.value(QLatin1String(column)).toString().trimmed(); }

// The card's name as the register shows it: FIO, else the surname, name and patronymic.
QString cardName(const Row& r) {
    const QString fio = text(r, "FIO");
    if (!fio.isEmpty())
        return fio;
    return QStringList{text(r, "PRIZVISCHE"), text(r, "IMYA"), text(r, "POBATKOVI")}.join(QLatin1Char(' ')).simplified();
}

QString savepointSql(const char* verb) { return QLatin1String(verb) + kSavepoint; }

} // namespace

int GetOldCardFate(db::Database& database, db::Transaction& tr, const TInstitutionKey& oldInstitution, int oldWorkerId) {
    QVariantMap params = InstitutionColumnParams(oldInstitution);
    params.insert(QStringLiteral("REG_KADR_PD_ID"), oldWorkerId);
    const QList<Row> posts = readRows(
        database, tr,
        QStringLiteral("select r.* from reg_kadr_rabota r where r.DIC_OBLAST_ID = :DIC_OBLAST_ID and r.GRUPPA = :GRUPPA "
                       "and r.TERRITORIY = :TERRITORIY and r.NOM_USTAN = :NOM_USTAN and r.REG_KADR_PD_ID = "
                       ":REG_KADR_PD_ID "),
        params);
    if (posts.isEmpty())
        return 0;
    for (const Row& p : posts)
        if (!p.value(QStringLiteral("DIC_TIP_SUMIS_ID")).isNull() && p.value(QStringLiteral("DIC_TIP_SUMIS_ID")).toInt() == 0 &&
            p.value(QStringLiteral("NOVIY")).toString().trimmed() == QStringLiteral("так"))
            return 2;
    return 1;
}

QString CardActionText(int fate, bool failed, bool newInstitution) {
    if (newInstitution)
        return failed ? QCoreApplication::translate("InstitutionCopy",
                                                    "помилка під час зміни статусу в новому ЛПЗ")
                      : QCoreApplication::translate("InstitutionCopy", "змінений статус в новому ЛПЗ");
    if (fate == 0)
        return failed ? QCoreApplication::translate("InstitutionCopy",
                                                    "помилка під час вилучення зі старого ЛПЗ")
                      : QCoreApplication::translate("InstitutionCopy", "вилучено зі старого ЛПЗ");
    return failed
               ? QCoreApplication::translate("InstitutionCopy", "помилка під час зміни статусу в старому ЛПЗ")
               : QCoreApplication::translate("InstitutionCopy", "змінений статус в старому ЛПЗ");
}

TOldInstitutionClearing::TOldInstitutionClearing(db::Database& database, db::Transaction& trans,
                                                 const TInstitutionKey& oldInstitution,
                                                 const TInstitutionKey& newInstitution,
                                                 const QString& subdivisionPrioritet)
    : m_db(database), m_tr(trans), m_old(oldInstitution), m_new(newInstitution), m_prioritet(subdivisionPrioritet) {
    m_sheet.name = QCoreApplication::translate("InstitutionCopy", "Протокол корегування");
}

QVariantMap TOldInstitutionClearing::oldKeyParams() const { return InstitutionColumnParams(m_old, QStringLiteral("OLD_")); }

void TOldInstitutionClearing::Run(const TClearOptions& options, const TOldNewKeyValueList& shtat,
                                  const TOldNewKeyValueList& personnel) {
    if (options.delShtat) {
        if (shtat.Count() > 0)
            DeleteOldStaff();
        DeleteOldSubdivisions();
    }
    if (options.delPD && personnel.Count() > 0)
        DeleteOldCards(personnel);
}

void TOldInstitutionClearing::title(int row, const QString& caption, const QStringList& header, bool mergeHeaderTail,
                                    bool mergeHeaderHead) {
    m_sheet.setText(row, 1, caption);
    m_sheet.merge({row, 1, row, 3});
    int col = 1;
    for (const QString& h : header) {
        m_sheet.setText(row + 1, col, h);
        col += (mergeHeaderHead && col == 1) ? 2 : 1;
    }
    if (mergeHeaderTail)
        m_sheet.merge({row + 1, 2, row + 1, 3});
    m_sheet.setBold({row, 1, row + 1, 3});
    m_sheet.setCentred({row, 1, row + 1, 3});
}

int TOldInstitutionClearing::beginSection(const QString& step, const QString& caption, const QStringList& header,
                                          bool mergeHeaderTail, bool mergeHeaderHead) {
    WriteLog(QStringLiteral("Start: ") + step);
    const int s = m_row;
    title(s, caption, header, mergeHeaderTail, mergeHeaderHead);
    m_row = s + 2;
    return s;
}

void TOldInstitutionClearing::dropEmptySection(int s) {
    if (m_row == s + 2) {
        m_sheet.clear({s, 1, s + 1, 3});
        m_row = s;
    }
}

bool TOldInstitutionClearing::apply(const QString& step, int s, const QList<Change>& changes) {
    try {
        m_tr.startIfNeeded();
        m_db.executeImmediate(m_tr, savepointSql("SAVEPOINT "));
        try {
            for (const Change& c : changes) {
                db::Query q(m_db, m_tr);
                q.prepare(c.sql);
                bind(q, c.params);
                q.execute();
            }
        } catch (const db::DbError&) {
            m_db.executeImmediate(m_tr, savepointSql("ROLLBACK TO SAVEPOINT "));
            m_db.executeImmediate(m_tr, savepointSql("RELEASE SAVEPOINT "));
            throw;
        }
        m_db.executeImmediate(m_tr, savepointSql("RELEASE SAVEPOINT "));
    } catch (const db::DbError& e) {
        m_sheet.clear({s, 1, m_row, 3});
        m_row = s;
        WriteLog(QStringLiteral("Помилка під час внесення змін до БД: \r\n") + e.text());
        WriteLog(QStringLiteral("End: ") + step);
        return false;
    }
    if (m_row > s)
        m_sheet.setBorders({s, 1, m_row - 1, 3});
    WriteLog(QStringLiteral("End: ") + step);
    return true;
}

void TOldInstitutionClearing::DeleteOldStaff() {
    const QString step = QStringLiteral("вилучення записів штатного розпису");
    const int s = beginSection(step, QCoreApplication::translate("InstitutionCopy", "Штатний розпис"),
                               {QCoreApplication::translate("InstitutionCopy", "Підрозділ"),
                                QCoreApplication::translate("InstitutionCopy", "Назва"),
                                QCoreApplication::translate("InstitutionCopy", "Вилучено")},
                               false, false);
    m_sheet.setColumnWidth(1, 20);
    m_sheet.setColumnWidth(2, 50);
    m_sheet.setColumnWidth(3, 10);
    QVariantMap params = InstitutionColumnParams(m_old);
    params.insert(QStringLiteral("prioritet"), m_prioritet + QLatin1Char('%'));
    QList<Change> changes;
    for (const Row& r : readRows(m_db, m_tr, kStaffSource, params)) {
        m_sheet.setText(m_row, 1, text(r, "PODRAZD_NAZVA"));
        m_sheet.setText(m_row, 2, text(r, "NAZVA"));
        QVariantMap p = oldKeyParams();
        p.insert(QStringLiteral("OLD_REG_SHTAT_ID"), r.value(QStringLiteral("REG_SHTAT_ID")));
        // The old institution's posts on the row go with it: they were copied with the row, and
        // left behind they would point at a staff row that no longer exists.
        changes << Change{QStringLiteral("delete from REG_KADR_RABOTA where ") + kOldKey +
                              QStringLiteral(" and ORG_DIC_OBLAST_ID = :OLD_DIC_OBLAST_ID and ORG_GRUPPA = :OLD_GRUPPA "
                                             "and ORG_TERRITORIY = :OLD_TERRITORIY and ORG_NOM_USTAN = :OLD_NOM_USTAN "
                                             "and REG_SHTAT_ID = :OLD_REG_SHTAT_ID"),
                          p}
                << Change{QStringLiteral("delete from REG_SHTAT where ") + kOldKey +
                              QStringLiteral(" and REG_SHTAT_ID = :OLD_REG_SHTAT_ID"),
                          p};
        m_sheet.setText(m_row, 3, QCoreApplication::translate("InstitutionCopy", "так"));
        ++m_row;
    }
    dropEmptySection(s);
    apply(step, s, changes);
}

void TOldInstitutionClearing::DeleteOldSubdivisions() {
    const QString step = QStringLiteral("вилучення підрозділів");
    const int s = beginSection(step, QCoreApplication::translate("InstitutionCopy", "Підрозділи"),
                               {QCoreApplication::translate("InstitutionCopy", "Назва"),
                                QCoreApplication::translate("InstitutionCopy", "Вилучено")},
                               false, true);
    QVariantMap params = InstitutionColumnParams(m_old);
    params.insert(QStringLiteral("prioritet"), m_prioritet + QLatin1Char('%'));
    QList<Change> changes;
    for (const Row& r : readRows(m_db, m_tr, kSubdivisionSource, params)) {
        m_sheet.setText(m_row, 1, text(r, "NAZVA"));
        m_sheet.merge({m_row, 1, m_row, 2});
        QVariantMap p = oldKeyParams();
        p.insert(QStringLiteral("OLD_DIC_PODRAZD_ID"), r.value(QStringLiteral("DIC_PODRAZD_ID")));
        changes << Change{QStringLiteral("delete from DIC_PODRAZD where ") + kOldKey +
                              QStringLiteral(" and DIC_PODRAZD_ID = :OLD_DIC_PODRAZD_ID"),
                          p};
        m_sheet.setText(m_row, 3, QCoreApplication::translate("InstitutionCopy", "так"));
        ++m_row;
    }
    dropEmptySection(s);
    apply(step, s, changes);
}

void TOldInstitutionClearing::DeleteOldCards(const TOldNewKeyValueList& personnel) {
    const QString step = QStringLiteral("вилучення особових карток");
    const int s = beginSection(step, QCoreApplication::translate("InstitutionCopy", "Особові картки"),
                               {QCoreApplication::translate("InstitutionCopy", "ПІП"),
                                QCoreApplication::translate("InstitutionCopy", "Дія")},
                               true, false);
    QList<Change> changes;
    QList<int> remembered;
    for (const TOldNewKeyValue& pair : personnel.Items()) {
        QVariantMap params = InstitutionColumnParams(m_old);
        params.insert(QStringLiteral("REG_KADR_PD_ID"), pair._old);
        const QList<Row> cards = readRows(m_db, m_tr, kCardSource, params);
        if (cards.isEmpty())
            continue;
        const Row& card = cards.first();
        m_sheet.setText(m_row, 1, cardName(card));
        m_sheet.merge({m_row, 2, m_row, 3});
        int fate = 0;
        try {
            fate = GetOldCardFate(m_db, m_tr, m_old, pair._old);
        } catch (const db::DbError& e) {
            m_sheet.setText(m_row, 2, CardActionText(0, true));
            WriteLog(e.text());
            ++m_row;
            continue;
        }
        QVariantMap p = oldKeyParams();
        p.insert(QStringLiteral("OLD_REG_KADR_PD_ID"), pair._old);
        if (fate == 2) {
            // The old card stays as it is; the new one becomes the part-time card. No line here.
            remembered << pair._new;
            m_sheet.clear({m_row, 1, m_row, 3});
            continue;
        }
        if (fate == 0) {
            changes << Change{QStringLiteral("delete from REG_KADR_PD where ") + kOldKey +
                                  QStringLiteral(" and REG_KADR_PD_ID = :OLD_REG_KADR_PD_ID"),
                              p};
        } else {
            p.insert(QStringLiteral("DIC_STAN_ZAPISI_ID"), 1);
            changes << Change{QStringLiteral("update REG_KADR_PD set DIC_STAN_ZAPISI_ID = :DIC_STAN_ZAPISI_ID where ") +
                                  kOldKey + QStringLiteral(" and REG_KADR_PD_ID = :OLD_REG_KADR_PD_ID"),
                              p};
        }
        m_sheet.setText(m_row, 2, CardActionText(fate, false));
        ++m_row;
    }
    dropEmptySection(s);
    m_cardSection = apply(step, s, changes) && m_row > s;
    if (!remembered.isEmpty())
        SetNewCardsStatus(remembered);
}

void TOldInstitutionClearing::SetNewCardsStatus(const QList<int>& newWorkerIds) {
    const QString step = QStringLiteral("зміна статусу працівників в новому ЛПЗ");
    WriteLog(QStringLiteral("Start: ") + step);
    const int s = m_row;
    // The lines continue the card section; when that section is not on the sheet (no card of
    // its own, or rolled back), they get its title and header.
    const bool ownTitle = !m_cardSection;
    if (ownTitle) {
        title(s, QCoreApplication::translate("InstitutionCopy", "Особові картки"),
              {QCoreApplication::translate("InstitutionCopy", "ПІП"),
               QCoreApplication::translate("InstitutionCopy", "Дія")},
              true, false);
        m_row = s + 2;
    }
    const int firstData = m_row;
    QList<Change> changes;
    for (int id : newWorkerIds) {
        QVariantMap params = InstitutionColumnParams(m_new);
        params.insert(QStringLiteral("REG_KADR_PD_ID"), id);
        const QList<Row> cards = readRows(m_db, m_tr, kCardSource, params);
        if (cards.isEmpty())
            continue;
        m_sheet.setText(m_row, 1, cardName(cards.first()));
        m_sheet.merge({m_row, 2, m_row, 3});
        QVariantMap p = InstitutionColumnParams(m_new, QStringLiteral("OLD_"));
        p.insert(QStringLiteral("OLD_REG_KADR_PD_ID"), id);
        p.insert(QStringLiteral("DIC_STAN_ZAPISI_ID"), 1);
        changes << Change{QStringLiteral("update REG_KADR_PD set DIC_STAN_ZAPISI_ID = :DIC_STAN_ZAPISI_ID where ") +
                              kOldKey + QStringLiteral(" and REG_KADR_PD_ID = :OLD_REG_KADR_PD_ID"),
                          p};
        m_sheet.setText(m_row, 2, CardActionText(2, false, true));
        ++m_row;
    }
    if (m_row == firstData) {
        m_sheet.clear({s, 1, m_row, 3});
        m_row = s;
    }
    if (apply(step, s, changes) && m_row > s)
        m_cardSection = true;
}

} // namespace vc
