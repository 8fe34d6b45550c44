// The sick-leave certificate import on files made here: a certificate of a known worker is
// written as a sick leave (days, working days, category, hospital) and a second one of the same
// worker takes the next number; an unknown worker, a blank identification number with another
// name, a worker of another institution and a number of a worker with another name are not; the
// same file again writes nothing new; a changed last day is rewritten; an error in one certificate
// leaves nothing written; a malformed or foreign file gives its message and no certificates; a
// worker chosen by hand drops the recorded sick leave of the worker matched before.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "vacations/schedules/SickLeaveImport.h"
#include "vacations/tests/VacationTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::schedules;

namespace {

struct TCert {
    QString surname, name, patronymic, id, doc, begin, end, category;
};

QByteArray certificateFile(const QList<TCert>& certs) {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROWDATA><Rows>\n";
    for (const auto& c : certs) {
        x += "<Row><NP_SURNAME>" + c.surname.toUtf8() + "</NP_SURNAME><NP_NAME>" + c.name.toUtf8() +
             "</NP_NAME><NP_PATRONYMIC>" + c.patronymic.toUtf8() + "</NP_PATRONYMIC><NP_NUMIDENT>" + c.id.toUtf8() +
             "</NP_NUMIDENT><WIC_NUM>" + c.doc.toUtf8() + "</WIC_NUM><WIC_DT_BEGIN>" + c.begin.toUtf8() +
             "</WIC_DT_BEGIN><WIC_DT_END>" + c.end.toUtf8() + "</WIC_DT_END><HOSPITAL_CODE>01994213</HOSPITAL_CODE>"
             "<HOSPITAL_NAME>Кам'янець-Подільська міська лікарня</HOSPITAL_NAME><WIC_CD>" + c.category.toUtf8() +
             "</WIC_CD></Row>\n";
    }
    return x + "</Rows></ROWDATA>\n";
}

} // namespace

class TstSickLeaveImport : public QObject, protected test::VacationDatabase {
    Q_OBJECT

    const TSickImportScope scope{{3, 1, 2, 1}, QString()};

    // The sick leaves of a worker as "id:from-to:days/workdays:doc:category" lines.
    QStringList leaves(int worker) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.setSql(QStringLiteral("select reg_kadr_neprac_id, neprac_date_from, neprac_date_to, neprac_dni, work_days,"
                                " docnumber, diseasecategory, diseasezaklad from reg_kadr_neprac where reg_kadr_pd_id = :w"
                                " and dic_vidsutnist_id = 6 order by reg_kadr_neprac_id"));
        q.setParam(QStringLiteral("w"), worker);
        tr.start();
        q.execute();
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2-%3:%4/%5:%6:%7")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toDate().toString(QStringLiteral("dd.MM")))
                       .arg(q.value(2).toDate().toString(QStringLiteral("dd.MM")))
                       .arg(q.value(3).toInt())
                       .arg(q.value(4).toInt())
                       .arg(q.value(5).toString())
                       .arg(q.value(6).toInt());
        return out;
    }
    QList<TSickCertificate> matched(const QList<TCert>& certs) {
        QList<TSickCertificate> out;
        const QString error = ParseSickCertificates(certificateFile(certs), &out);
        if (!error.isEmpty())
            qWarning() << error;
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        for (auto& c : out)
            TSickLeaveImport::Match(*db, tr, c, scope);
        return out;
    }
    void addWorker(int nom, int id, const QString& surname, const QString& name, const QString& patronymic,
                   const QString& ident) {
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio,"
                            " prizvische, imya, pobatkovi, ident_kod, dic_stan_zapisi_id) values (3, 1, 2, :nom, :id,"
                            " :fio, :s, :n, :p, :ident, 0)"),
             {{"nom", nom}, {"id", id}, {"fio", surname + ' ' + name + ' ' + patronymic}, {"s", surname}, {"n", name},
              {"p", patronymic}, {"ident", ident}});
    }

    const TCert known{QStringLiteral("Дем'яненко"), QStringLiteral("Мар'яна"), QStringLiteral("Іванівна"),
                      QStringLiteral("1234567890"), QStringLiteral("ЕЛН-001"), QStringLiteral("2023-01-30"),
                      QStringLiteral("2023-02-05"), QStringLiteral("1")};

private slots:
    void initTestCase() {
        openDatabase();
        for (int nom : {1, 2})
            exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, :n, 'Лікарня')"),
                 {{"n", nom}});
        exec(QStringLiteral("update or insert into dic_vidsutnist (dic_vidsutnist_id, nazva) values (6, 'Лікарняний')"
                            " matching (dic_vidsutnist_id)"));
        addWorker(1, 1, QStringLiteral("Дем'яненко"), QStringLiteral("Мар'яна"), QStringLiteral("Іванівна"), QStringLiteral("1234567890"));
        addWorker(1, 2, QStringLiteral("Петренко"), QStringLiteral("Ганна"), QStringLiteral("Олегівна"), QString());
        addWorker(2, 3, QStringLiteral("Коваль"), QStringLiteral("Петро"), QStringLiteral("Петрович"), QStringLiteral("5555555555"));
    }
    void cleanupTestCase() { db.reset(); }

    void matching_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("state");
        QTest::newRow("known worker") << 0 << int(SickIdentified);
        QTest::newRow("unknown worker") << 1 << int(SickNoWorker);
        QTest::newRow("blank number, another name") << 2 << int(SickNoWorker);
        QTest::newRow("a worker of another institution") << 3 << int(SickNoWorker);
        QTest::newRow("the number of a worker with another name") << 4 << int(SickOtherName);
        QTest::newRow("the name with another number") << 5 << int(SickOtherNumber);
        QTest::newRow("the name in other letter case") << 6 << int(SickIdentified);
    }
    void matching() {
        QFETCH(int, which);
        const QList<TCert> all{
            known,
            {"Невідомий", "Олег", "Петрович", "9999999999", "ЕЛН-2", "2023-03-01", "2023-03-02", "0"},
            {"Сидоренко", "Іван", "Іванович", "", "ЕЛН-3", "2023-03-01", "2023-03-02", "0"},
            {"Коваль", "Петро", "Петрович", "5555555555", "ЕЛН-4", "2023-03-01", "2023-03-02", "0"},
            {"Іваненко", "Ольга", "Петрівна", "1234567890", "ЕЛН-5", "2023-03-01", "2023-03-02", "0"},
            {"Дем'яненко", "Мар'яна", "Іванівна", "1111111111", "ЕЛН-6", "2023-03-01", "2023-03-02", "0"},
            {"ДЕМ'ЯНЕНКО", "мар'яна", "ІВАНІВНА", "1234567890", "ЕЛН-7", "2023-03-01", "2023-03-02", "0"}};
        const auto certs = matched({all[which]});
        QCOMPARE(certs.size(), 1);
        QTEST(certs.first().State, "state");
    }

    // A file of a known worker (twice), an unknown one and a blank number with another name.
    void importWritesOnlyTheKnown() {
        auto certs = matched({known,
                              {"Сидоренко", "Іван", "Іванович", "", "ЕЛН-3", "2023-03-01", "2023-03-02", "0"},
                              {"Невідомий", "Олег", "Петрович", "9999999999", "ЕЛН-2", "2023-03-01", "2023-03-02", "0"},
                              {known.surname, known.name, known.patronymic, known.id, "ЕЛН-8", "2023-04-17 08:30:00",
                               "2023-04-18", "2"}});
        const auto log = TSickLeaveImport::Import(*db, certs, {});
        QCOMPARE(log.size(), 4);
        QCOMPARE(log[0].Message, QStringLiteral("Запис додано"));
        QCOMPARE(log[1].Message, QStringLiteral("Не знайдено відповідного працівника"));
        QCOMPARE(log[2].Message, QStringLiteral("Не знайдено відповідного працівника"));
        QCOMPARE(log[3].Message, QStringLiteral("Запис додано"));
        // 30.01–05.02.2023: 7 days, 5 working days
        QCOMPARE(leaves(1), (QStringList{QStringLiteral("1:30.01-05.02:7/5:ЕЛН-001:1"), QStringLiteral("2:17.04-18.04:2/2:ЕЛН-8:0")}));
        QVERIFY(leaves(2).isEmpty());
        // the same file again: recorded already
        auto again = matched({known});
        QCOMPARE(again.first().State, int(SickRecorded));
        QCOMPARE(TSickLeaveImport::Import(*db, again, {}).first().Message, QStringLiteral("Відповідний запис вже внесено"));
        // a later last day rewrites the recorded sick leave, not a new one
        TCert longer = known;
        longer.end = QStringLiteral("2023-02-07");
        auto changed = matched({longer});
        QCOMPARE(changed.first().State, int(SickOtherEnd));
        TSickImportOptions keep;
        keep.UpdateEndDate = false;
        QCOMPARE(TSickLeaveImport::Import(*db, changed, keep).first().Message,
                 QStringLiteral("Відповідний запис вже внесено з іншою датою закінчння"));
        QCOMPARE(leaves(1).first(), QStringLiteral("1:30.01-05.02:7/5:ЕЛН-001:1"));
        QCOMPARE(TSickLeaveImport::Import(*db, changed, {}).first().Message, QStringLiteral("Запис додано"));
        QCOMPARE(leaves(1).first(), QStringLiteral("1:30.01-07.02:9/7:ЕЛН-001:1"));
        QCOMPARE(leaves(1).size(), 2);
    }

    // A certificate that cannot be written stops the import with nothing written.
    void failureWritesNothing() {
        TCert first = known;
        first.begin = first.end = QStringLiteral("2023-05-02");
        TCert broken = known;
        broken.begin = broken.end = QStringLiteral("2023-05-10");
        broken.doc = QString(40, QLatin1Char('7')); // longer than the column
        auto certs = matched({first, broken});
        const int before = int(leaves(1).size());
        bool failed = false;
        try {
            TSickLeaveImport::Import(*db, certs, {});
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(int(leaves(1).size()), before);
    }

    void badFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("start");
        QTest::newRow("malformed") << QByteArray("<ROWDATA><Rows><Row><NP_SURNAME>Дем'яненко</Row></ROWDATA>")
                                   << "Файл не є коректним XML-файлом";
        QTest::newRow("foreign") << QByteArray("<?xml version=\"1.0\"?><order><item>1</item></order>")
                                 << "Файл не містить електронних лікарняних листів";
        QTest::newRow("not XML at all") << QByteArray("ПІБ;Дата\nДем'яненко;2023-01-30\n") << "Файл не є коректним XML-файлом";
        QByteArray badDate = certificateFile({known});
        badDate.replace("2023-01-30", "30.01.2023");
        QTest::newRow("a date that is no date") << badDate << "У лікарняному листі ЕЛН-001";
    }
    void badFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QString, start);
        QList<TSickCertificate> out{TSickCertificate()};
        const QString error = ParseSickCertificates(file, &out);
        QVERIFY2(error.startsWith(start), qPrintable(error));
        QVERIFY(out.isEmpty());
    }

    void handChosenWorkerDropsTheRecordedLeave() {
        TCert longer = known;
        longer.end = QStringLiteral("2023-02-07");
        auto certs = matched({longer});
        QCOMPARE(certs.first().State, int(SickRecorded));
        QVERIFY(certs.first().AbsenceId > 0);
        TSickLeaveImport::ChooseWorker(certs.first(), TWorkerKey{{3, 1, 2, 1}, 2});
        QCOMPARE(certs.first().AbsenceId, 0);
        QCOMPARE(certs.first().State, int(SickIdentified));
        QCOMPARE(TSickLeaveImport::Import(*db, certs, {}).first().Message, QStringLiteral("Запис додано"));
        QCOMPARE(leaves(2), QStringList{QStringLiteral("1:30.01-07.02:9/7:ЕЛН-001:1")});
        QCOMPARE(leaves(1).first(), QStringLiteral("1:30.01-07.02:9/7:ЕЛН-001:1"));
    }
};

VC_TEST_GUILESS_MAIN(TstSickLeaveImport)
#include "tst_sickleaveimport.moc"
