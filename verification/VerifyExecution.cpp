#include "verification/VerifyExecution.h"

#include "verification/ApplicationMessages.h"
#include "verification/RegisterVerification.h"

namespace vc {

void ExecuteVerification(db::Database& database, TApplicationMessages& messages, const QDate& workingDate)
{
    messages.Load(database);
    TRegisterVerification verification(database);
    TRegisterVerifyOptions options;
    options.personnel = true;
    options.staff = false;
    options.institutions = false;
    options.checkOnly = true;
    options.workingDate = workingDate;
    verification.Run(options);
    for (const TVerifyProtocolLine& line : verification.Protocol()) {
        if (line.reg != TVerifyProtocolLine::Personnel)
            continue;
        TMessageDescription m;
        m.text = line.text;
        m.institution = line.institution;
        m.id = line.id;
        m.dataType = TMessageDataType::dtWorker;
        m.type = line.warning ? TMessageDescriptionType::dtWarning : TMessageDescriptionType::dtError;
        m.name = line.name;
        messages.Add(m);
    }
}

} // namespace vc
