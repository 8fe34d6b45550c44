#pragma once
// The messages the program keeps for its users in the table USR$MESSAGES: errors, warnings and
// information, each pointing at a worker, a staff row or an institution. They are read once a
// run, kind by kind, with the name of the worker a message is about.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>

namespace vc {

// Kinds as stored in MESSAGETYPE: errors 1, information 0, warnings 2.
enum class TMessageDescriptionType { dtError, dtInfo, dtWarning };
// What the five identifiers point at, as stored in IDTYPE: 0 a worker, 1 a staff row, anything
// else an institution.
enum class TMessageDataType { dtWorker, dtStaff, dtInstitution };

struct TMessageDescription {
    QString text;
    TInstitutionKey institution;
    int id = 0; // the worker's or the staff row's id; 0 for an institution (a null reads as 0)
    TMessageDataType dataType = TMessageDataType::dtWorker;
    TMessageDescriptionType type = TMessageDescriptionType::dtError;
    QString name; // the worker's name (messages about workers only)
};

int StoredMessageType(TMessageDescriptionType type);
TMessageDataType MessageDataTypeOf(int stored);

// The stored messages of one kind, in the order the table gives them.
QList<TMessageDescription> LoadMessages(db::Database& database, TMessageDescriptionType type);

// The one holder of the program's messages: the three lists, each read the first time it is
// asked for while empty.
class TApplicationMessages {
public:
    static TApplicationMessages& instance();
    const QList<TMessageDescription>& Errors() const { return m_errors; }
    const QList<TMessageDescription>& Info() const { return m_info; }
    const QList<TMessageDescription>& Warnigs() const { return m_warnings; }
    // Reads the lists that are still empty.
    void Load(db::Database& database);
    void Clear();
    // Appends a message to the list of its kind.
    void Add(const TMessageDescription& message);
    // "TFormReg_Kadr_PD", "TMessageForm" and "TMainForm" bring the message window forward.
    static bool IsActivateFormClass(const QString& name);

private:
    QList<TMessageDescription> m_errors, m_info, m_warnings;
};

} // namespace vc
