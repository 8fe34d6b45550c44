#pragma once
// The base of the institution copy tests: the schema copy of InstitutionDatabase with the
// program's common data, and the rows the tests build their institutions from, each committed.
#include "core/objects/CommonDataUtil.h"
#include "core/settings/Settings.h"
#include "institutions/tests/InstitutionDatabase.h"
#include "institutions/tests/InstitutionSql.h"

#include <memory>

namespace vc::test {

class CopyTestDatabase : public InstitutionDatabase {
protected:
    std::unique_ptr<TCommonDataUtil> m_pool;
    int m_region = 0; // the schema's first region, where the tests place their institutions

    // Once the database is open: the common data and the region.
    void startCommonData() {
        m_pool = std::make_unique<TCommonDataUtil>();
        m_region = FirstRegion(*m_db);
    }
    // The common data, the data module and the settings go.
    void endCommonData() {
        m_pool.reset();
        m_data.reset();
        TSettings::Destroy();
    }

    static QVariantMap kp(const TInstitutionKey& k, QVariantMap extra = {}) { return InstitutionParams(k, extra); }
    int count(const QString& table, const TInstitutionKey& k) { return CountInInstitution(*m_db, table, k); }
    void institution(const TInstitutionKey& k, const QString& name) { InsertInstitution(*m_db, k, name); }
    void subdivision(const TInstitutionKey& k, int id, const QString& code, const QString& name) {
        InsertSubdivision(*m_db, k, id, code, name);
    }
    // A staff row (reg_shtat) of the subdivision.
    void staff(const TInstitutionKey& k, int id, int subdivisionId, const QString& name) {
        ExecuteCommitted(*m_db,
                         "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                         "nazva) values (:r,:g,:t,:u,:id,:p,:n)",
                         kp(k, {{"id", id}, {"p", subdivisionId}, {"n", name}}));
    }
};

} // namespace vc::test
