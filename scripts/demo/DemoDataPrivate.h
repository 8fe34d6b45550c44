#pragma once
// Private to scripts/demo: the filler behind fillDemo, whose work the Demo*.cpp files share.
#include "core/db/Database.h"
#include "scripts/demo/BulkWriter.h"
#include "scripts/demo/DemoCatalog.h"
#include "scripts/demo/DemoData.h"
#include "scripts/demo/DemoModel.h"

#include <QElapsedTimer>

namespace vc::demo::detail {

// The labour-code article (DIC_KZOT) of a dismissal kind of the orders.
int dismissalArticle(int kind);

// Makes the demo, one institution at a time: its people and their records in memory first
// (DemoMaking.cpp), then their rows (DemoWriting.cpp).
class Filler {
public:
    Filler(db::Database& db, const DemoOptions& opt)
        : m_db(db), m_opt(opt), m_rnd(opt.seed), m_names(m_rnd), m_w(db, opt.commitRows) {
        m_today = opt.referenceDate.isValid() ? opt.referenceDate : QDate::currentDate();
        m_historyStart = m_today.addYears(-qMax(1, opt.historyYears));
    }

    DemoStats run();

private:
    // making
    void planInstitutions(std::vector<Institution>& out);
    void makeInstitution(Institution& inst);
    void openSubdivisions(Institution& inst);
    int staffRow(Institution& inst, int sub, const PostInfo* post, int speciality);
    int specOfRow(const Subdivision& s, const PostInfo* post) const;
    void makeWorker(Institution& inst, Worker& w, int sub, const PostInfo* role, bool seat);
    void makePosts(Institution& inst, Worker& w);
    void makeEducation(Institution& inst, Worker& w);
    void makeAttestations(Worker& w);
    void makeCourses(Institution& inst, Worker& w);
    void makeVacations(Worker& w);
    void assignCategories(Institution& inst, Worker& w);
    void makeBook(Institution& inst, Worker& w);
    void makeOrders(Institution& inst);
    void addSecondExternalPost(Institution& inst);
    int vacationEnd(int kind, const QDate& from, int days, QDate* to) const;
    QString manualOrderNo(int group);

    // writing
    void writeInstitution(Institution& inst);
    void writeStudents(const Institution& inst);
    // accreditation, licences, attestation of subdivisions, elected bodies (DemoInstitutionRecords.cpp)
    void writeInstitutionRecords(const Institution& inst);
    // the monthly work schedules of the largest subdivision of each institution (DemoSchedules.cpp)
    void writeSchedules(const std::vector<Institution>& plan);
    void writeWorker(Institution& inst, Worker& w);
    void writeExperience(const Institution& inst, const Worker& w, const QDate& base, int years, int months, int days);
    void writeAbsencesAndMilitary(const Institution& inst, const Worker& w);
    // the family members (DemoFamily.cpp), given the name of the worker's marital status
    void writeFamily(const Institution& inst, const Worker& w, const QString& marital);
    // categories, awards, languages, science, chief specialists (DemoDistinctions.cpp)
    void writeDistinctions(const Institution& inst, const Worker& w);

    bool inHistory(const QDate& d) const { return d.isValid() && d >= m_historyStart && d <= m_today; }
    QString placeOfPost(const Institution& inst, const Post& p) const;
    int headOfDepartmentPercent(const StaffRow& r) const;
    static qint64 percentOf(qint64 kopecks, int percent);
    void setKey(TableInserter& t, const Institution& inst) const;
    void setWorkerKey(TableInserter& t, const Institution& inst, const Worker& w) const;
    void setLink(TableInserter& t, const OrderLink& l, const char* group, const char* nakaz, const char* par,
                 const char* item) const;

    db::Database& m_db;
    const DemoOptions& m_opt;
    Random m_rnd;
    NameMaker m_names;
    BulkWriter m_w;
    Catalog m_cat;
    QDate m_today, m_historyStart;
    std::vector<OrderEvent> m_events; // of the institution being made
    DemoStats m_stats;
    qint64 m_workersDone = 0;
    QElapsedTimer m_clock;
    qint64 m_writeNanos = 0;
    int m_staffOrderNo = 0; // the staff orders of the institution being written
};

} // namespace vc::demo::detail
