#pragma once
// The data module: the program's one container of database access. It owns the connection to
// the main database and to the attachments database, the transactions every window and
// business object uses, the shared data sets that the personnel card, the dictionaries and the
// settings windows are bound to, the scratch data sets and queries of one-off reads, and the
// handlers that react to a lost connection.
//
// Start-up makes one instance before log-on and keeps it to the end (VellData()). The
// connections stay closed until log-on fills in their parameters and opens them; the module
// opens none of its data sets itself: the windows that use them open, filter and close them.

#include "core/data/MemoryTable.h"
#include "core/db/DataSet.h"
#include "core/db/Forward.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vc {

// The comparison of the shared data sets' in-memory sorts: the field, two non-null values and
// the data set whose comparison handler asks (the personal payment data set for both payment
// data sets). Negative, 0 or positive.
using DataSetValueComparer = std::function<int(const db::FieldInfo& field, const QVariant& a,
                                               const QVariant& b, db::DataSet& dataSet)>;
// Replaces the comparison (an empty one restores the standard comparison of DataSet) and
// returns the previous one.
DataSetValueComparer SetDataSetValueComparer(DataSetValueComparer comparer);

class TVellData : public QObject {
    Q_OBJECT
public:
    // DataModuleCreate: makes every component and registers the main connection and the default
    // transaction with the rest of the program. There is one instance per run.
    explicit TVellData(QObject* parent = nullptr);
    ~TVellData() override;

    // --- connections and transactions
    db::Database& pFIBDatabase() const { return *m_database; }
    // write, nowait, rec_version, read_committed: the default transaction of the connection, of
    // the shared data sets and queries and of the query pool.
    db::Transaction& pFIBTransaction1() const { return *m_transaction1; }
    // read_committed: the transaction of pFIBDataSetReg_Kadr_Opl.
    db::Transaction& ReadTransaction() const { return *m_readTransaction; }
    // Like pFIBTransaction1; for reads that must stay out of the default transaction, and the
    // transaction of TmpQuery.
    db::Transaction& Transaction4TmpQuery() const { return *m_tmpTransaction; }
    // The attachments database (photos and attached documents) and its transaction.
    db::Database& ImagesDatabase() const { return *m_imagesDatabase; }
    db::Transaction& ImagesTransaction() const { return *m_imagesTransaction; }

    // --- shared data sets of the personnel card (cached updates, generated statements keyed by
    // the institution columns, REG_KADR_PD_ID and the table's own number)
    db::DataSet& pFIBDataSetReg_Kadr_Obraz() const { return ds(m_Reg_Kadr_Obraz); }
    db::DataSet& pFIBDataSetReg_Rodyna() const { return ds(m_Reg_Rodyna); }
    db::DataSet& pFIBDataSetReg_Kadr_Vchen() const { return ds(m_Reg_Kadr_Vchen); }
    db::DataSet& pFIBDataSetReg_Kadr_Vchen_Zvan() const { return ds(m_Reg_Kadr_Vchen_Zvan); }
    db::DataSet& pFIBDataSetReg_Kadr_Vchen_Akadem() const { return ds(m_Reg_Kadr_Vchen_Akadem); }
    db::DataSet& pFIBDataSetReg_Kadr_Kval() const { return ds(m_Reg_Kadr_Kval); }
    db::DataSet& pFIBDataSetReg_Kadr_Attest() const { return ds(m_Reg_Kadr_Attest); }
    db::DataSet& pFIBDataSetReg_Kadr_Derg() const { return ds(m_Reg_Kadr_Derg); }
    db::DataSet& pFIBDataSetReg_Kadr_Neprac() const { return ds(m_Reg_Kadr_Neprac); }
    db::DataSet& pFIBDataSetReg_Kadr_Viysk() const { return ds(m_Reg_Kadr_Viysk); }
    db::DataSet& pFIBDataSetReg_Kadr_Kateg() const { return ds(m_Reg_Kadr_Kateg); }
    db::DataSet& pFIBDataSetReg_Kadr_Nagorod() const { return ds(m_Reg_Kadr_Nagorod); }
    db::DataSet& pFIBDataSetReg_Kadr_Vibir() const { return ds(m_Reg_Kadr_Vibir); }
    db::DataSet& pFIBDataSetReg_Kadr_Trud() const { return ds(m_Reg_Kadr_Trud); }
    db::DataSet& pFIBDataSetReg_Kadr_Prizv() const { return ds(m_Reg_Kadr_Prizv); }
    db::DataSet& pFIBDataSetReg_Kadr_Mova() const { return ds(m_Reg_Kadr_Mova); }
    db::DataSet& pFIBDataSetReg_Kadr_Licens() const { return ds(m_Reg_Kadr_Licens); }
    db::DataSet& pFIBDataSetReg_Kadr_Gol() const { return ds(m_Reg_Kadr_Gol); }
    db::DataSet& pFIBDataSetReg_Kadr_Vidp() const { return ds(m_Reg_Kadr_Vidp); }
    db::DataSet& pFIBDataSetReg_Kadr_Opl() const { return ds(m_Reg_Kadr_Opl); }
    db::DataSet& pFIBDataSetReg_Kadr_Rabota() const { return ds(m_Reg_Kadr_Rabota); }
    // Payments of a staff post: keyed by the institution columns, REG_SHTAT_ID, REG_SHTAT_OPL_ID.
    db::DataSet& dsRegShtatOpl() const { return ds(m_RegShtatOpl); }

    // --- dictionaries and settings
    db::DataSet& pFIBDataSetGitlo() const { return ds(m_Gitlo); }
    db::DataSet& pFIBDataSetRod_Stan() const { return ds(m_Rod_Stan); }
    db::DataSet& pFIBDataSetStan_Zapisi() const { return ds(m_Stan_Zapisi); }
    db::DataSet& pFIBDataSetDic_Med_Prac2() const { return ds(m_Dic_Med_Prac2); }
    db::DataSet& pFIBDataSetDic_Spec2() const { return ds(m_Dic_Spec2); }
    // Subdivisions: writes only the changed columns; its after-scroll keeps the staff-schedule
    // window in step.
    db::DataSet& pFIBDataSetDic_Podrazd() const { return ds(m_Dic_Podrazd); }
    // PRG_TUNING: its after-post shows the working date in the main window's status bar.
    db::DataSet& pFIBDataSetPrgTuning() const { return ds(m_PrgTuning); }
    db::DataSet& pFIBDataSetPrgTuning2() const { return ds(m_PrgTuning2); }

    // --- scratch components: callers set the statement, open, read and close
    db::DataSet& pFIBDataSetTemp() const { return ds(m_temp[0]); }
    db::DataSet& pFIBDataSetTemp1() const { return ds(m_temp[1]); }
    db::DataSet& pFIBDataSetTemp2() const { return ds(m_temp[2]); }
    db::DataSet& pFIBDataSetTemp3() const { return ds(m_temp[3]); }
    db::DataSet& pFIBDataSetTemp4() const { return ds(m_temp[4]); }
    db::DataSet& pFIBDataSetTemp5() const { return ds(m_temp[5]); }
    db::DataSet& pFIBDataSetTemp6() const { return ds(m_temp[6]); }
    db::DataSet& pFIBDataSetTemp7() const { return ds(m_temp[7]); }
    db::DataSet& pFIBDataSetTemp8() const { return ds(m_temp[8]); }
    db::DataSet& pFIBDataSetTemp9() const { return ds(m_temp[9]); }
    db::DataSet& pFIBDataSetTemp10() const { return ds(m_temp[10]); }
    db::DataSet& pFIBDataSetTmp() const { return ds(m_tmpDataSet); }
    db::Query& pFIBQuery1() const { return *m_query1; }
    db::Query& pFIBQuery2() const { return *m_query2; }
    // The temporary query of OpenTmpQuery, on Transaction4TmpQuery.
    db::Query& TmpQuery() const { return *m_tmpQuery; }

    // The vacation summary of the personnel card.
    TMemoryTable& RxMemoryDataVidp() { return m_memoryDataVidp; }

    // Every data set of the module by its name ("pFIBDataSetReg_Rodyna", "dsRegShtatOpl",
    // "pFIBDataSetTemp3"…); nullptr for an unknown name.
    db::DataSet* dataSet(const QString& name) const;
    // The shared data sets with statements of their own (scratch ones left out), in the order
    // above.
    QStringList sharedDataSetNames() const;

    // The filter of the picture-open dialog.
    static QString pictureFileFilter();

    // --- handlers
    // A lost connection of either database: tells the user once that work cannot go on and asks
    // the program to end.
    void pFIBDatabaseLostConnect();
    // The error hook of both connections: an error of the lost-connection kind on an open
    // connection is reported (pFIBDatabaseLostConnect) and replaced by a SilentAbort, which
    // stops the operation without a further message. Other errors, and errors while connecting,
    // are raised as they are.
    void ErrorHandler(const db::Database& database, const db::DbError& error);
    bool connectionLost() const { return m_connectionLost; }
    // The program is closing on a stop signal: the database engine may already have ended the
    // connection (it shuts down on the same signal), so a lost connection is only written to the
    // log from now on, never put to the user in a window nobody will answer.
    void SetProgramClosing() { m_programClosing = true; }
    // After-post of the settings data set: the working date to the main window's status bar.
    void pFIBDataSetPrgTuningAfterPost(db::DataSet& dataSet);
    // After-scroll of the subdivision data set: refilters the workers of the staff-schedule
    // window by the current subdivision.
    void pFIBDataSetDic_PodrazdAfterScroll(db::DataSet& dataSet);
    // The comparison handlers: the comparison of the in-memory sort with `owner` as the data set.
    int CompareFieldValues(db::DataSet& owner, const db::FieldInfo& field, const QVariant& a,
                           const QVariant& b) const;

private:
    struct Named {
        QString name;
        std::unique_ptr<db::DataSet> dataSet;
    };
    static db::DataSet& ds(db::DataSet* d) { return *d; }
    db::DataSet* make(const QString& name, db::Transaction& tr, bool shared);
    db::DataSet* makeCardDataSet(const QString& name, const QString& select, const QString& table,
                                 const QString& ownKey);
    void setComparison(db::DataSet* dataSet, db::DataSet* owner);

    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<db::Database> m_imagesDatabase;
    std::unique_ptr<db::Transaction> m_transaction1;
    std::unique_ptr<db::Transaction> m_readTransaction;
    std::unique_ptr<db::Transaction> m_tmpTransaction;
    std::unique_ptr<db::Transaction> m_imagesTransaction;

    std::vector<Named> m_dataSets; // every data set, shared ones first
    QStringList m_sharedNames;

    db::DataSet* m_Reg_Kadr_Obraz = nullptr;
    db::DataSet* m_Reg_Rodyna = nullptr;
    db::DataSet* m_Reg_Kadr_Vchen = nullptr;
    db::DataSet* m_Reg_Kadr_Vchen_Zvan = nullptr;
    db::DataSet* m_Reg_Kadr_Vchen_Akadem = nullptr;
    db::DataSet* m_Reg_Kadr_Kval = nullptr;
    db::DataSet* m_Reg_Kadr_Attest = nullptr;
    db::DataSet* m_Reg_Kadr_Derg = nullptr;
    db::DataSet* m_Reg_Kadr_Neprac = nullptr;
    db::DataSet* m_Reg_Kadr_Viysk = nullptr;
    db::DataSet* m_Reg_Kadr_Kateg = nullptr;
    db::DataSet* m_Reg_Kadr_Nagorod = nullptr;
    db::DataSet* m_Reg_Kadr_Vibir = nullptr;
    db::DataSet* m_Reg_Kadr_Trud = nullptr;
    db::DataSet* m_Reg_Kadr_Prizv = nullptr;
    db::DataSet* m_Reg_Kadr_Mova = nullptr;
    db::DataSet* m_Reg_Kadr_Licens = nullptr;
    db::DataSet* m_Reg_Kadr_Gol = nullptr;
    db::DataSet* m_Reg_Kadr_Vidp = nullptr;
    db::DataSet* m_Reg_Kadr_Opl = nullptr;
    db::DataSet* m_Reg_Kadr_Rabota = nullptr;
    db::DataSet* m_RegShtatOpl = nullptr;
    db::DataSet* m_Gitlo = nullptr;
    db::DataSet* m_Rod_Stan = nullptr;
    db::DataSet* m_Stan_Zapisi = nullptr;
    db::DataSet* m_Dic_Med_Prac2 = nullptr;
    db::DataSet* m_Dic_Spec2 = nullptr;
    db::DataSet* m_Dic_Podrazd = nullptr;
    db::DataSet* m_PrgTuning = nullptr;
    db::DataSet* m_PrgTuning2 = nullptr;
    db::DataSet* m_temp[11] = {};
    db::DataSet* m_tmpDataSet = nullptr;

    std::unique_ptr<db::Query> m_query1;
    std::unique_ptr<db::Query> m_query2;
    std::unique_ptr<db::Query> m_tmpQuery;

    TMemoryTable m_memoryDataVidp;
    bool m_connectionLost = false;
    bool m_programClosing = false;
    bool m_quietErrors = false; // a read of the log's header: its caller handles a failure
};

// The program's data module; nullptr before start-up made it and after it is gone.
TVellData* VellData();
// The data module, or DbError "З'єднання з базою даних не відкрите" when there is none.
TVellData& requireVellData();

} // namespace vc
