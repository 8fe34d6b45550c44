// The detail of a working year's changed days: an unpaid leave counts only its days from
// 24.12.2023 on and inside the year; a sick leave counts only its days inside the annual vacation
// it overlaps, however far it reaches before or after it; other posts' records stay out.
#include "core/tests/support/TestMain.h"
#include "vacations/SubdaysDetail.h"
#include "vacations/tests/VacationRecords.h"

#include <QTest>

using namespace vc;
using namespace vc::vacations;

Q_DECLARE_METATYPE(QList<TLeave>)

namespace {

QDate d(int day, int month, int year) { return QDate(year, month, day); }

} // namespace

class TstSubdaysDetail : public QObject {
    Q_OBJECT

private slots:
    void detail_data() {
        QTest::addColumn<QList<TLeave>>("unpaid");
        QTest::addColumn<QList<TLeave>>("sick");
        QTest::addColumn<int>("notCounted");
        QTest::addColumn<int>("sickDays");
        // the working year 01.06.2023-30.05.2024, its main vacation 01.04.2024-24.04.2024
        QTest::newRow("unpaid after the cut-off") << QList<TLeave>{{d(10, 1, 2024), d(19, 1, 2024)}} << QList<TLeave>{} << 10 << 0;
        QTest::newRow("unpaid across the cut-off")
            << QList<TLeave>{{d(20, 12, 2023), d(29, 12, 2023)}} << QList<TLeave>{} << 6 << 0;
        QTest::newRow("unpaid across the year's end")
            << QList<TLeave>{{d(25, 5, 2024), d(10, 6, 2024)}} << QList<TLeave>{} << 6 << 0;
        QTest::newRow("sick leave inside") << QList<TLeave>{} << QList<TLeave>{{d(5, 4, 2024), d(7, 4, 2024)}} << 0 << 3;
        QTest::newRow("sick leave from before") << QList<TLeave>{} << QList<TLeave>{{d(25, 3, 2024), d(3, 4, 2024)}} << 0 << 3;
        QTest::newRow("sick leave over the whole vacation")
            << QList<TLeave>{} << QList<TLeave>{{d(20, 3, 2024), d(30, 4, 2024)}} << 0 << 24;
        QTest::newRow("sick leave outside") << QList<TLeave>{} << QList<TLeave>{{d(1, 5, 2024), d(3, 5, 2024)}} << 0 << 0;
    }
    void detail() {
        QFETCH(QList<TLeave>, unpaid);
        QFETCH(QList<TLeave>, sick);
        QFETCH(int, notCounted);
        QFETCH(int, sickDays);
        const TVacationPeriod year{d(1, 6, 2023), d(30, 5, 2024)};
        TWorkerVacationData data;
        TPostInfo post;
        post.id = 5;
        post.state = QStringLiteral("1");
        data.posts << post;
        post.id = 6;
        data.posts << post;
        data.records << test::VacationRecord(1, 1, 5, year, d(1, 4, 2024), d(24, 4, 2024));
        // the other post's vacation and unpaid leave are not this post's
        data.records << test::VacationRecord(2, 1, 6, year, d(1, 4, 2024), d(24, 4, 2024));
        data.records << test::VacationRecord(3, 99, 6, {}, d(1, 2, 2024), d(10, 2, 2024));
        int id = 10;
        for (const TLeave& l : unpaid)
            data.records << test::VacationRecord(id++, 90, 5, {}, l.from, l.to);
        data.sickLeaves = sick;
        TVacationKinds kinds;
        const TSubdaysDetail detail = SubdaysDetail(data, kinds, 5, year, 24, QStringLiteral("Лікарняний"));
        QCOMPARE(detail.yearDays, 365);
        QCOMPARE(detail.notCounted, notCounted);
        QCOMPARE(detail.sickDays, sickDays);
        QCOMPARE(detail.rows.size(), int(unpaid.size() + (sickDays > 0 ? sick.size() : 0)));
        QCOMPARE(detail.reduction, DecVacationDays(24, year, notCounted, true));
        for (const TSubdaysDetailRow& r : detail.rows)
            if (r.sickLeave)
                QCOMPARE(r.kindName, QStringLiteral("Лікарняний"));
    }
};

VC_TEST_MAIN(TstSubdaysDetail)
#include "tst_subdaysdetail.moc"
