#include "verification/ApplicationMessages.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace vc {

int StoredMessageType(TMessageDescriptionType type) {
    switch (type) {
    case TMessageDescriptionType::dtError: return 1;
    case TMessageDescriptionType::dtInfo: return 0;
    case TMessageDescriptionType::dtWarning: return 2;
    }
    return 0;
}

TMessageDataType MessageDataTypeOf(int stored) {
    return stored == 0 ? TMessageDataType::dtWorker : stored == 1 ? TMessageDataType::dtStaff : TMessageDataType::dtInstitution;
}

QList<TMessageDescription> LoadMessages(db::Database& database, TMessageDescriptionType type) {
    QList<TMessageDescription> out;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select m.id0, m.id1, m.id2, m.id3, m.id4, m.idtype, m.messagetext, k.fio from usr$messages m "
                             "left join reg_kadr_pd k on (coalesce(m.idtype, 0) = 0 and k.dic_oblast_id = m.id0 and k.gruppa = "
                             "m.id1 and k.territoriy = m.id2 and k.nom_ustan = m.id3 and k.reg_kadr_pd_id = m.id4) "
                             "where m.messagetype = :msgtype"));
    q.setParam(QStringLiteral("msgtype"), StoredMessageType(type));
    q.execute();
    while (q.next()) {
        TMessageDescription d;
        d.institution = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        d.id = q.value(4).toInt();
        d.dataType = MessageDataTypeOf(q.value(5).toInt());
        d.text = q.value(6).toString();
        d.name = q.value(7).toString().trimmed();
        d.type = type;
        out.append(d);
    }
    return out;
}

TApplicationMessages& TApplicationMessages::instance() {
    static TApplicationMessages holder;
    return holder;
}

void TApplicationMessages::Load(db::Database& database) {
    if (m_errors.isEmpty())
        m_errors = LoadMessages(database, TMessageDescriptionType::dtError);
    if (m_info.isEmpty())
        m_info = LoadMessages(database, TMessageDescriptionType::dtInfo);
    if (m_warnings.isEmpty())
        m_warnings = LoadMessages(database, TMessageDescriptionType::dtWarning);
}

void TApplicationMessages::Clear() {
    m_errors.clear();
    m_info.clear();
    m_warnings.clear();
}

void TApplicationMessages::Add(const TMessageDescription& message) {
    switch (message.type) {
    case TMessageDescriptionType::dtError: m_errors.append(message); break;
    case TMessageDescriptionType::dtInfo: m_info.append(message); break;
    case TMessageDescriptionType::dtWarning: m_warnings.append(message); break;
    }
}

bool TApplicationMessages::IsActivateFormClass(const QString& name) {
    return name == QLatin1String("TFormReg_Kadr_PD") || name == QLatin1String("TMessageForm") ||
           name == QLatin1String("TMainForm");
}

} // namespace vc
