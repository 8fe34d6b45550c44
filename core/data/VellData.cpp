#include "core/data/VellData.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/SelectRows.h"
#include "core/hooks/DataModuleHooks.h"
#include "core/hooks/MessageDialog.h"
#include "core/hooks/ProgramTermination.h"
#include "core/hooks/SilentAbort.h"
#include "core/log/Log.h"

#include <QScopedValueRollback>
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterNavigation.h"

namespace vc {

namespace {

TVellData* g_vellData = nullptr;
DataSetValueComparer g_comparer;

const QStringList kInstitutionKey = {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"),
                                     QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN")};

db::ConnectParams defaultParams() {
    db::ConnectParams p;
    p.databaseName = QStringLiteral("VELLUMCARE.GDB");
    p.charset = QStringLiteral("WIN1251");
    p.sqlDialect = 3;
    return p;
}

// The worker-post data set: the post with the names of its combination kind and contract type.
const QString kRabotaSelect = QStringLiteral(
    "select rabota.*, sumis.nazva, tip_dogov.nazva, \n"
    "          rabota.AUTO_HAND  AUTO_HAND1, \n"
    "          rabota.STAN_ZAPISI STAN_ZAPISI1 \n"
    "from reg_kadr_rabota rabota \n"
    "left outer join dic_tip_sumis sumis on (sumis.dic_tip_sumis_id=rabota.dic_tip_sumis_id) \n"
    "left outer join dic_tip_dogov tip_dogov on \n"
    "     (tip_dogov.dic_gr_nakaz_id=rabota.dic_gr_nakaz_id \n"
    " and tip_dogov.dic_gr_pitan_id=rabota.dic_gr_pitan_id \n"
    " and tip_dogov.dic_tip_dogov_id=rabota.dic_tip_dogov_id) ");

} // namespace

DataSetValueComparer SetDataSetValueComparer(DataSetValueComparer comparer) {
    DataSetValueComparer previous = std::move(g_comparer);
    g_comparer = std::move(comparer);
    return previous;
}

TVellData* VellData() {
    return g_vellData;
}

TVellData& requireVellData() {
    if (!g_vellData)
        throw db::DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    return *g_vellData;
}

TVellData::TVellData(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("VellData"));

    m_database = std::make_unique<db::Database>(defaultParams());
    db::ConnectParams images = defaultParams();
    images.databaseName.clear();
    m_imagesDatabase = std::make_unique<db::Database>(images);

    m_transaction1 = std::make_unique<db::Transaction>(*m_database, db::TransactionParams::write());
    m_readTransaction = std::make_unique<db::Transaction>(
        *m_database, db::TransactionParams{{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                            QStringLiteral("nowait")}});
    m_tmpTransaction = std::make_unique<db::Transaction>(*m_database, db::TransactionParams::write());
    m_imagesTransaction =
        std::make_unique<db::Transaction>(*m_imagesDatabase, db::TransactionParams::write());

    m_database->setErrorHook([this](const db::DbError& e) { ErrorHandler(*m_database, e); });
    m_imagesDatabase->setErrorHook([this](const db::DbError& e) { ErrorHandler(*m_imagesDatabase, e); });

    // The personnel card's data sets: the component's name, the table it stores and selects
    // (the two scientific-title sets share the degrees' table) and, for the worker's posts, its own
    // select.
    struct CardSet {
        db::DataSet* TVellData::*member;
        const char* name;
        const char* table;
        const QString* select;
    };
    static const CardSet kCardSets[] = {
        {&TVellData::m_Reg_Kadr_Obraz, "Reg_Kadr_Obraz", "REG_KADR_OBRAZ", nullptr},
        {&TVellData::m_Reg_Rodyna, "Reg_Rodyna", "REG_RODYNA", nullptr},
        {&TVellData::m_Reg_Kadr_Vchen, "Reg_Kadr_Vchen", "REG_KADR_VCHEN", nullptr},
        {&TVellData::m_Reg_Kadr_Vchen_Zvan, "Reg_Kadr_Vchen_Zvan", "REG_KADR_VCHEN", nullptr},
        {&TVellData::m_Reg_Kadr_Vchen_Akadem, "Reg_Kadr_Vchen_Akadem", "REG_KADR_VCHEN", nullptr},
        {&TVellData::m_Reg_Kadr_Kval, "Reg_Kadr_Kval", "REG_KADR_KVAL", nullptr},
        {&TVellData::m_Reg_Kadr_Attest, "Reg_Kadr_Attest", "REG_KADR_ATTEST", nullptr},
        {&TVellData::m_Reg_Kadr_Derg, "Reg_Kadr_Derg", "REG_KADR_DERG", nullptr},
        {&TVellData::m_Reg_Kadr_Neprac, "Reg_Kadr_Neprac", "REG_KADR_NEPRAC", nullptr},
        {&TVellData::m_Reg_Kadr_Viysk, "Reg_Kadr_Viysk", "REG_KADR_VIYSK", nullptr},
        {&TVellData::m_Reg_Kadr_Kateg, "Reg_Kadr_Kateg", "REG_KADR_KATEG", nullptr},
        {&TVellData::m_Reg_Kadr_Nagorod, "Reg_Kadr_Nagorod", "REG_KADR_NAGOROD", nullptr},
        {&TVellData::m_Reg_Kadr_Vibir, "Reg_Kadr_Vibir", "REG_KADR_VIBIR", nullptr},
        {&TVellData::m_Reg_Kadr_Trud, "Reg_Kadr_Trud", "REG_KADR_TRUD", nullptr},
        {&TVellData::m_Reg_Kadr_Prizv, "Reg_Kadr_Prizv", "REG_KADR_PRIZV", nullptr},
        {&TVellData::m_Reg_Kadr_Mova, "Reg_Kadr_Mova", "REG_KADR_MOVA", nullptr},
        {&TVellData::m_Reg_Kadr_Licens, "Reg_Kadr_Licens", "REG_KADR_LICENS", nullptr},
        {&TVellData::m_Reg_Kadr_Gol, "Reg_Kadr_Gol", "REG_KADR_GOL", nullptr},
        {&TVellData::m_Reg_Kadr_Vidp, "Reg_Kadr_Vidp", "REG_KADR_VIDP", nullptr},
        {&TVellData::m_Reg_Kadr_Opl, "Reg_Kadr_Opl", "REG_KADR_OPL", nullptr},
        {&TVellData::m_Reg_Kadr_Rabota, "Reg_Kadr_Rabota", "REG_KADR_RABOTA", &kRabotaSelect},
    };
    for (const CardSet& c : kCardSets) {
        const QString table = QString::fromLatin1(c.table);
        this->*c.member = makeCardDataSet(QStringLiteral("pFIBDataSet") + QLatin1String(c.name),
                                          c.select ? *c.select : QStringLiteral("select * from ") + table.toLower(),
                                          table, table + QStringLiteral("_ID"));
    }
    m_Reg_Kadr_Opl->setTransaction(*m_readTransaction);

    m_RegShtatOpl = make(QStringLiteral("dsRegShtatOpl"), *m_transaction1, true);
    m_RegShtatOpl->setSelectSql(QStringLiteral("select * from reg_shtat_opl"));
    m_RegShtatOpl->setUpdateTable(
        QStringLiteral("REG_SHTAT_OPL"),
        kInstitutionKey + QStringList{QStringLiteral("REG_SHTAT_ID"), QStringLiteral("REG_SHTAT_OPL_ID")});
    m_RegShtatOpl->setCachedUpdates(true);

    // Both payment data sets sort by the personal payment data set's handler.
    for (const CardSet& c : kCardSets)
        setComparison(this->*c.member, this->*c.member);
    setComparison(m_RegShtatOpl, m_Reg_Kadr_Opl);

    // Dictionaries and settings.
    auto dictionary = [this](const QString& name, const QString& select) {
        db::DataSet* d = make(name, *m_transaction1, true);
        d->setSelectSql(select);
        return d;
    };
    m_Gitlo = dictionary(QStringLiteral("pFIBDataSetGitlo"),
                         QStringLiteral("select * from dic_gitlo order by nazva"));
    m_Rod_Stan = dictionary(QStringLiteral("pFIBDataSetRod_Stan"),
                            QStringLiteral("select * from dic_rod_stan order by nazva"));
    m_Stan_Zapisi = dictionary(QStringLiteral("pFIBDataSetStan_Zapisi"),
                               QStringLiteral("select * from dic_stan_zapisi order by nazva"));
    m_Dic_Med_Prac2 =
        dictionary(QStringLiteral("pFIBDataSetDic_Med_Prac2"),
                   QStringLiteral("select * from dic_med_prac order by prioritet, dic_med_prac_id"));
    m_Dic_Spec2 = dictionary(QStringLiteral("pFIBDataSetDic_Spec2"),
                             QStringLiteral("select * from dic_spec order by nazva"));

    m_Dic_Podrazd =
        dictionary(QStringLiteral("pFIBDataSetDic_Podrazd"), QStringLiteral("select * from dic_podrazd"));
    m_Dic_Podrazd->setUpdateTable(QStringLiteral("DIC_PODRAZD"));
    m_Dic_Podrazd->setUpdateChangedFieldsOnly(true);
    setComparison(m_Dic_Podrazd, m_Dic_Podrazd);
    m_Dic_Podrazd->events().afterScroll = [this](db::DataSet& d) { pFIBDataSetDic_PodrazdAfterScroll(d); };

    m_PrgTuning =
        dictionary(QStringLiteral("pFIBDataSetPrgTuning"), QStringLiteral("select * from prg_tuning"));
    m_PrgTuning->setUpdateTable(QStringLiteral("PRG_TUNING"), {QStringLiteral("PRG_TUNING_ID")});
    m_PrgTuning->events().afterPost = [this](db::DataSet& d) { pFIBDataSetPrgTuningAfterPost(d); };

    m_PrgTuning2 =
        dictionary(QStringLiteral("pFIBDataSetPrgTuning2"), QStringLiteral("select * from prg_tuning2"));
    m_PrgTuning2->setUpdateTable(QStringLiteral("PRG_TUNING2"), {QStringLiteral("PRG_TUNING2_ID")});
    m_PrgTuning2->setStatement(
        db::StatementKind::Insert,
        QStringLiteral(
            "insert into prg_tuning2(prg_tuning2_id, gbak_last) values(:prg_tuning2_id, :gbak_last)"));

    // Scratch components.
    m_temp[0] = make(QStringLiteral("pFIBDataSetTemp"), *m_transaction1, false);
    for (int i = 1; i <= 10; ++i)
        m_temp[i] = make(QStringLiteral("pFIBDataSetTemp%1").arg(i), *m_transaction1, false);
    m_tmpDataSet = make(QStringLiteral("pFIBDataSetTmp"), *m_transaction1, false);
    m_query1 = std::make_unique<db::Query>(*m_database, *m_transaction1);
    m_query2 = std::make_unique<db::Query>(*m_database, *m_transaction1);
    m_tmpQuery = std::make_unique<db::Query>(*m_database, *m_tmpTransaction);

    m_memoryDataVidp = TMemoryTable(vacationSummaryFields());

    setMainConnection(m_database.get());
    setDefaultTransaction(m_transaction1.get());
    // The log's header names the database version while the database can be read.
    SetLogDatabaseVersionSource([this]() -> std::optional<QString> {
        if (m_connectionLost || !m_database->isAttached())
            return std::nullopt;
        // A failure here is the log's to swallow: writing a log line never opens a window.
        const QScopedValueRollback quiet(m_quietErrors, true);
        db::Transaction tr(*m_database, db::TransactionParams::readOnly());
        const QVariant v = db::SelectValue(tr, QStringLiteral("select gdb_ver from prg_tuning"));
        tr.commit();
        if (!v.isValid())
            return std::nullopt;
        return v.toString().trimmed();
    });
    g_vellData = this;
}

TVellData::~TVellData() {
    if (g_vellData == this)
        g_vellData = nullptr;
    SetLogDatabaseVersionSource({});
    if (defaultTransaction() == m_transaction1.get())
        setDefaultTransaction(nullptr);
    if (mainConnection() == m_database.get())
        setMainConnection(nullptr);
    // The queries and data sets go before the transactions, these before the connections.
    m_tmpQuery.reset();
    m_query2.reset();
    m_query1.reset();
    m_dataSets.clear();
    m_imagesTransaction.reset();
    m_tmpTransaction.reset();
    m_readTransaction.reset();
    m_transaction1.reset();
    m_imagesDatabase.reset();
    m_database.reset();
}

db::DataSet* TVellData::make(const QString& name, db::Transaction& tr, bool shared) {
    auto d = std::make_unique<db::DataSet>(*m_database, tr);
    d->setObjectName(name);
    db::DataSet* raw = d.get();
    m_dataSets.push_back({name, std::move(d)});
    if (shared)
        m_sharedNames << name;
    return raw;
}

db::DataSet* TVellData::makeCardDataSet(const QString& name, const QString& select, const QString& table,
                                        const QString& ownKey) {
    db::DataSet* d = make(name, *m_transaction1, true);
    d->setSelectSql(select);
    d->setUpdateTable(table, kInstitutionKey + QStringList{QStringLiteral("REG_KADR_PD_ID"), ownKey});
    d->setCachedUpdates(true);
    return d;
}

void TVellData::setComparison(db::DataSet* dataSet, db::DataSet* owner) {
    dataSet->setCompareHook([this, owner](const db::FieldInfo& f, const QVariant& a, const QVariant& b) {
        return CompareFieldValues(*owner, f, a, b);
    });
}

db::DataSet* TVellData::dataSet(const QString& name) const {
    for (const Named& n : m_dataSets)
        if (n.name.compare(name, Qt::CaseInsensitive) == 0)
            return n.dataSet.get();
    return nullptr;
}

QStringList TVellData::sharedDataSetNames() const {
    return m_sharedNames;
}

QString TVellData::pictureFileFilter() {
    return QStringLiteral("All (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg *.jpeg);;Bitmaps (*.bmp)");
}

int TVellData::CompareFieldValues(db::DataSet& owner, const db::FieldInfo& field, const QVariant& a,
                                  const QVariant& b) const {
    if (g_comparer)
        return g_comparer(field, a, b, owner);
    return db::DataSet::compareValues(a, b);
}

void TVellData::pFIBDatabaseLostConnect() {
    if (m_connectionLost)
        return;
    m_connectionLost = true;
    if (m_programClosing) {
        WriteLog(QStringLiteral("the database connection ended while the program was closing"));
        return;
    }
    ShowError(tr("Втрачення з'єднання з базою даних.\r\nПодальша робота не можлива.\r\nПрограма буде "
                 "завершена.\r\nПеред наступною роботою переконайтеся що сервер БД доступний"));
    RequestProgramTermination();
}

void TVellData::ErrorHandler(const db::Database& database, const db::DbError& error) {
    // While connecting, a network error means "cannot connect": log-on reports it itself.
    if (!error.isLostConnection() || !database.isAttached() || m_quietErrors)
        return;
    pFIBDatabaseLostConnect();
    throw SilentAbort(error);
}

void TVellData::pFIBDataSetPrgTuningAfterPost(db::DataSet& dataSet) {
    const auto& show = dataModuleHooks().showWorkingDate;
    if (!show)
        return;
    // The date as the posting transaction now sees it.
    const QVariant v = db::SelectValue(dataSet.updateTransaction(), QStringLiteral("select SYST_DATE from prg_tuning"));
    show(v.isValid() ? v.toDate() : QDate());
}

void TVellData::pFIBDataSetDic_PodrazdAfterScroll(db::DataSet& dataSet) {
    const DataModuleHooks& h = dataModuleHooks();
    if (!h.ensureStaffScheduleWindow)
        return; // no staff-schedule window in this program
    auto ask = [](const std::function<bool()>& f) { return f && f(); };
    h.ensureStaffScheduleWindow();
    if (!ask(h.staffScheduleShowing) || ask(h.subdivisionStaffReportExists))
        return;
    if (dataSet.controlsDisabled() || dataSet.state() != db::DataSetState::Browse)
        return;
    if (ask(h.staffScheduleShowsSubdivision) && !dataSet.isEmpty())
        SyncStaffScheduleWithSubdivision(
            {int(dataSet.asInt64(QStringLiteral("dic_oblast_id"))), int(dataSet.asInt64(QStringLiteral("gruppa"))),
             int(dataSet.asInt64(QStringLiteral("territoriy"))), int(dataSet.asInt64(QStringLiteral("nom_ustan")))},
            int(dataSet.asInt64(QStringLiteral("dic_podrazd_id"))));
    if (!ask(h.staffScheduleWorkersBySubdivision))
        return;
    if (!dataSet.isEmpty() && (dataSet.bof() || dataSet.eof()))
        return;
    if (!h.selectStaffScheduleWorkers)
        return;
    const auto number = [&](const char* field) {
        return QString::number(dataSet.asInt64(QString::fromLatin1(field)));
    };
    const QString filter =
        QStringLiteral("  and rabota.org_dic_oblast_id = ") + number("dic_oblast_id") +
        QStringLiteral("  and rabota.org_gruppa = ") + number("gruppa") +
        QStringLiteral("  and rabota.org_territoriy = ") + number("territoriy") +
        QStringLiteral("  and rabota.org_nom_ustan = ") + number("nom_ustan") +
        QStringLiteral("  and rabota.reg_shtat_id in ") + QStringLiteral("      (select sh.reg_shtat_id ") +
        QStringLiteral("       from reg_shtat sh ") +
        QStringLiteral("       where sh.dic_oblast_id = rabota.org_dic_oblast_id ") +
        QStringLiteral("         and sh.gruppa = rabota.org_gruppa ") +
        QStringLiteral("         and sh.territoriy = rabota.org_territoriy ") +
        QStringLiteral("         and sh.nom_ustan = rabota.org_nom_ustan ") +
        QStringLiteral("         and sh.dic_podrazd_id = ") + number("dic_podrazd_id") + QStringLiteral(")");
    h.selectStaffScheduleWorkers(filter);
}

} // namespace vc

#include "moc_VellData.cpp"
