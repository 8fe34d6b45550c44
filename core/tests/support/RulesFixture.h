#pragma once
// A fresh schema database behind the data module, a work folder of its own and a message box
// that records what it was asked, for the tests of the record rules.

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/CodeSwitches.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace vc::test {

class RulesFixture {
public:
    struct Shown {
        QString text;
        TMsgDlgType kind;
    };

    RulesFixture() {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        TSettings::Destroy();
        m_schema = std::make_unique<SchemaDatabase>();
        m_data = std::make_unique<TVellData>();
        m_data->pFIBDatabase().setParams(m_schema->params());
        m_data->pFIBDatabase().attach();
        m_previousHandler = SetMessageHandler([this](const MessageRequest& r) {
            shown.append({r.text, r.kind});
            return answer;
        });
    }
    ~RulesFixture() {
        SetMessageHandler(m_previousHandler);
        m_data.reset();
        TSettings::Destroy();
    }

    TVellData& data() { return *m_data; }
    db::Database& database() { return m_data->pFIBDatabase(); }

    // Runs statements in a transaction of their own and commits.
    void exec(std::initializer_list<const char*> statements) {
        db::Transaction tr(database());
        for (const char* s : statements)
            database().executeImmediate(tr, QString::fromUtf8(s));
        tr.commit();
    }
    void exec(const QString& sql, const QVariantMap& params = {}) { ExecuteCommitted(database(), sql, params); }
    // The first column of the first row, read in a transaction of its own.
    QVariant value(const QString& sql, const QVariantMap& params = {}) { return SelectValue(database(), sql, params); }

    // The installation prefix from PRG_TUNING (no row when both are null).
    void setPrefix(const QVariant& region, const QVariant& institution) {
        exec(QStringLiteral("delete from prg_tuning"));
        if (region.isValid() || institution.isValid())
            exec(QStringLiteral("insert into prg_tuning (prg_tuning_id, pa_obl, pa_nom_u) values (0, :o, :u)"),
                 {{QStringLiteral("o"), region}, {QStringLiteral("u"), institution}});
    }

    // The rows of `select` as a list window holds them (in the data module's first transaction),
    // stored into `table`.
    std::unique_ptr<db::DataSet> openDataSet(const QString& select, const QString& table) {
        auto ds = std::make_unique<db::DataSet>(database(), data().pFIBTransaction1());
        ds->setSelectSql(select);
        ds->setUpdateTable(table);
        ds->open();
        return ds;
    }

    // Where each test of the code rules starts: no message shown yet, a confirmation answered
    // Yes, neither system nor prefixed codes allowed.
    void startTest() {
        shown.clear();
        answer = mrYes;
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
    }

    QStringList texts() const {
        QStringList out;
        for (const Shown& s : shown)
            out << s.text;
        return out;
    }

    QList<Shown> shown;
    int answer = mrYes;

private:
    QTemporaryDir m_home;
    std::unique_ptr<SchemaDatabase> m_schema;
    std::unique_ptr<TVellData> m_data;
    MessageHandler m_previousHandler;
};

} // namespace vc::test
