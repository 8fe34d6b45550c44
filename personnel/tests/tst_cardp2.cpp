// The personal card (form P-2) of a demo worker with posts, education, attestation and vacations,
// stored as ODT and as DOCX and read back by the office tests' own readers: every marker filled,
// none left, the tables of the card's kind with the worker's rows in the database's order.
#include "core/tests/support/TestMain.h"
#include "personnel/tests/DemoDocumentFixture.h"
#include "core/db/Query.h"
#include "core/files/IniFile.h"
#include "core/hooks/MessageDialog.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/register/CardP2.h"
#include "personnel/register/CardP2Print.h"
#include "office/engine/Templates.h"
#include "office/tests/OfficeFixture.h"
#include "scripts/demo/DemoData.h"
#include "shell/settingsui/PrgTuningData.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TestCardP2 : public QObject, test::DemoDocumentFixture {
    Q_OBJECT

    test::StoredText print(int suite, const TP2Options& o)
    {
        return storedBy(suite, [&] { return PrintFormT2(*db, worker, o, suite); });
    }
    static QStringList column(const QList<QStringList>& table, int col, int skipHeader = 1)
    {
        QStringList out;
        for (int i = skipHeader; i < table.size(); ++i)
            out << table[i].value(col).trimmed();
        return out;
    }

private slots:
    void initTestCase()
    {
        openDemo();
        // A worker with two posts marked for the card, education, attestation and vacations.
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.prepare(QStringLiteral(
            "select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k where "
            "(select count(*) from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
            "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id and "
            "r.in_p2 = 'так') >= 2 and "
            "exists (select 1 from reg_kadr_obraz x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id) and "
            "exists (select 1 from reg_kadr_attest x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id) and "
            "exists (select 1 from reg_kadr_vidp x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
            "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id) "
            "order by k.reg_kadr_pd_id"));
        tr.start();
        q.execute();
        QVERIFY2(q.next(), "the demo has no worker with two posts, education, attestation and vacations");
        worker = {{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()};
        q.close();
        tr.commit();
    }
    void cleanupTestCase() { closeDemo(); }

    void storedAndReadBack_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<int>("kind");
        QTest::newRow("ODT, standard card") << 1 << 0;
        QTest::newRow("ODT, extended card") << 1 << 1;
        QTest::newRow("DOCX, standard card") << 2 << 0;
        QTest::newRow("DOCX, extended card") << 2 << 1;
    }
    void storedAndReadBack()
    {
        QFETCH(int, suite);
        QFETCH(int, kind);
        TP2Options o;
        o.ShablonInd = kind;
        o.EmpRowCntFamily = 2;
        o.isPersonnelOfficer = true;
        o.PersonnelOfficerPost = QStringLiteral("інспектор з кадрів");
        o.PersonnelOfficerName = QStringLiteral("Мар'яна Кам'янська");
        o.isPostSize = true; // the rate column, which the blank lacks, asked for
        const test::StoredText doc = print(suite, o);
        QVERIFY2(!doc.plain.isEmpty() || !doc.tables.isEmpty(), "nothing stored");

        // No marker is left anywhere.
        static const QRegularExpression marker(QStringLiteral("<[A-Za-z!][^<>]*>"));
        QString everything = doc.plain;
        for (const auto& t : doc.tables)
            for (const auto& r : t)
                everything += QLatin1Char('\n') + r.join(QLatin1Char('|'));
        QVERIFY2(!marker.match(everything).hasMatch(), qPrintable(marker.match(everything).captured()));
        const auto person = rows(QStringLiteral("select prizvische, imya, tab_nom from reg_kadr_pd") + of(""));
        QVERIFY(everything.contains(person[0][0].toString().trimmed()));
        QVERIFY(everything.contains(person[0][1].toString().trimmed()));
        QVERIFY(everything.contains(QStringLiteral("Мар'яна Кам'янська")));
        QVERIFY(everything.contains(QStringLiteral("Громадянство України"))); // the demo's workers are citizens

        // The tables of the kind: the standard card leaves out attestation and the extended
        // qualification table, the extended card the standard qualification table.
        QCOMPARE(doc.tables.size(), kind == 0 ? 8 : 9);
        const int posts = kind == 0 ? 6 : 7;
        const int vacations = posts + 1;
        QCOMPARE(doc.tables[0].value(1).value(1).trimmed(), person[0][2].toString().trimmed());

        // Education in the order of the diplomas.
        QStringList institutes;
        for (const auto& r : rows(QStringLiteral("select nazva_institut from reg_kadr_obraz") + of("") +
                                  QStringLiteral(" and (nazva_institut is not null or diplom_vid_date is not null) "
                                                 "order by diplom_vid_date, reg_kadr_obraz_id")))
            institutes << r[0].toString().trimmed();
        QCOMPARE(column(doc.tables[1], 0), institutes);

        // Appointments: the posts and book entries marked for the card, by date.
        QStringList postDates;
        for (const auto& r : rows(QStringLiteral("select d from (select priyiom_date_on d, nazva_podr p, nazva_pos_shtat n, 1 k "
                                                 "from reg_kadr_rabota") + of("") +
                                  QStringLiteral(" and in_p2 = 'так' union all select trud_date_from, nazva_podr, nazva_pos, 2 "
                                                 "from reg_kadr_trud") + of("") +
                                  QStringLiteral(" and in_p2 = 'так') order by 1, k")))
            postDates << r[0].toDate().toString(QStringLiteral("dd.MM.yyyy"));
        postDates.removeDuplicates(); // the same date, subdivision and post print once
        QStringList printed = column(doc.tables[posts], 0);
        printed.removeDuplicates();
        QCOMPARE(printed, postDates);
        QVERIFY(doc.tables[posts].size() - 1 >= 2);
        // Each post's rate as the engine writes it: a rate read as a NUMERIC is printed, not left blank.
        QList<db::Decimal> rates;
        for (const auto& r : rows(QStringLiteral("select cast(stavka as varchar(30)) from reg_kadr_rabota") + of("") +
                                  QStringLiteral(" and in_p2 = 'так' and stavka > 0")))
            rates << db::Decimal::fromString(r[0].toString());
        QVERIFY(!rates.isEmpty());
        int printedRates = 0;
        for (const QString& text : column(doc.tables[posts], 4)) {
            if (text.isEmpty())
                continue;
            bool ok = false;
            const db::Decimal printedRate = db::Decimal::fromString(text, &ok);
            QVERIFY2(ok && rates.contains(printedRate), qPrintable(text));
            ++printedRates;
        }
        QVERIFY(printedRates >= 1);

        // Vacations: one row per vacation (two for a recalled and continued one), by start.
        const auto vac = rows(QStringLiteral("select count(*), sum(case when otziv_date_from is not null and vidp_date_from is "
                                             "not null then 1 else 0 end) from reg_kadr_vidp") + of(""));
        QCOMPARE(doc.tables[vacations].size() - 1, vac[0][0].toInt() + vac[0][1].toInt());

        // Family: its rows and then the two empty rows asked for.
        const int family = rows(QStringLiteral("select count(*) from reg_rodyna") + of(""))[0][0].toInt();
        QCOMPARE(doc.tables[4].size() - 1, family + 2);

        if (kind == 1) {
            QStringList dates;
            for (const auto& r : rows(QStringLiteral("select a.attest_date from reg_kadr_attest a join dic_kateg k on "
                                                     "k.dic_kateg_id = a.dic_kateg_id") + of("a.") +
                                      QStringLiteral(" order by a.attest_date, a.reg_kadr_attest_id")))
                dates << (r[0].toDate().isValid() ? r[0].toDate().toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral(""));
            QCOMPARE(column(doc.tables[6], 0), dates);
        }
    }

    // The card as the typical form P-2 (order of the State Statistics Committee of 05.12.2008
    // No. 489) lays it out, with the options as the dialog first offers them: the heading rows of
    // the tables, no column the blank lacks (the rate of IV, the days of V), the dates written in
    // full, the form of study in the blank's words, the captions under the signature lines.
    void layoutOfTheBlank_data()
    {
        QTest::addColumn<int>("suite");
        QTest::newRow("ODT") << 1;
        QTest::newRow("DOCX") << 2;
    }
    void layoutOfTheBlank()
    {
        QFETCH(int, suite);
        const test::StoredText doc = print(suite, TP2Options());
        QCOMPARE(doc.tables.size(), 8);
        const auto heading = [&](int table) {
            QStringList cells;
            for (const QString& c : doc.tables[table].value(0))
                cells << c.simplified();
            return cells;
        };
        QCOMPARE(heading(0), (QStringList{QStringLiteral("Дата заповнення"), QStringLiteral("Табельний номер"),
                                          QStringLiteral("Індивідуальний ідентифікаційний номер"),
                                          QStringLiteral("Стать (чоловіча, жіноча)"),
                                          QStringLiteral("Вид роботи (основна, за сумісництвом)")}));
        QCOMPARE(heading(2), (QStringList{QStringLiteral("Спеціальність (професія) за дипломом (свідоцтвом)"),
                                          QStringLiteral("Кваліфікація за дипломом (свідоцтвом)"),
                                          QStringLiteral("Форма навчання (денна, вечірня, заочна)")}));
        QCOMPARE(heading(3), (QStringList{QStringLiteral("Назва освітнього, наукового закладу"),
                                          QStringLiteral("Диплом, номер, дата видачі"), QStringLiteral("Рік закінчення"),
                                          QStringLiteral("Науковий ступінь, учене звання")}));
        QCOMPARE(heading(6), (QStringList{QStringLiteral("Дата"), QStringLiteral("Назва структурного підрозділу (код)"),
                                          QStringLiteral("Професія, посада"), QStringLiteral("Код за КП"),
                                          QStringLiteral("Розряд (оклад)"), QStringLiteral("Підстава, наказ №"),
                                          QStringLiteral("Підпис працівника")}));
        QCOMPARE(heading(7), (QStringList{QStringLiteral("Вид відпустки"), QStringLiteral("За який період: з"),
                                          QStringLiteral("по"), QStringLiteral("Дата початку відпустки"),
                                          QStringLiteral("Дата закінчення відпустки"), QStringLiteral("Підстава, наказ №")}));
        // the approval of the blank: the joint order of the State Statistics Committee and the
        // Ministry of Defence, in the wording of their order of 25.12.2009
        for (const QString& caption : {QStringLiteral("Типова форма № П-2\nЗАТВЕРДЖЕНО\n"
                                                      "наказом Держкомстату та Міністерства оборони України\n"
                                                      "05.12.2008 № 489/205\n"
                                                      "(у редакції наказу Держкомстату та Міністерства оборони України "
                                                      "від 25.12.2009 № 495/656)"),
                                       QStringLiteral("(посада)"), QStringLiteral("(підпис)"), QStringLiteral("(П.І.Б.)")})
            QVERIFY2(doc.plain.contains(caption), qPrintable(caption));
        // the dates of the text as the blank writes them, the year's mark after a blank
        const QDate born = rows(QStringLiteral("select narodg_date from reg_kadr_pd") + of(""))[0][0].toDate();
        QVERIFY(born.isValid());
        QVERIFY2(doc.plain.contains(QStringLiteral("2. Дата народження ") + born.toString(QStringLiteral("dd.MM.yyyy")) +
                                    QStringLiteral(" р.")),
                 qPrintable(doc.plain.left(600)));
        static const QRegularExpression glued(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4}р"));
        QVERIFY2(!glued.match(doc.plain).hasMatch(), qPrintable(glued.match(doc.plain).captured()));

        // the dates of the appointments in full, dd.mm.yyyy
        static const QRegularExpression fullDate(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
        const QStringList dates = column(doc.tables[6], 0);
        QVERIFY(!dates.isEmpty());
        for (const QString& d : dates)
            QVERIFY2(d.isEmpty() || fullDate.match(d).hasMatch(), qPrintable(d));
        // the form of study of each diploma in the blank's word
        QStringList forms;
        for (const auto& r : rows(QStringLiteral("select vid_navch from reg_kadr_obraz") + of("") +
                                  QStringLiteral(" order by diplom_vid_date, reg_kadr_obraz_id")))
            if (const QString f = r[0].toString().trimmed(); !f.isEmpty() && f != QLatin1String("-"))
                forms << (f == QStringLiteral("денний") ? QStringLiteral("денна") : f == QStringLiteral("заочний") ? QStringLiteral("заочна") : QStringLiteral("вечірня"));
        QStringList printedForms = column(doc.tables[2], 2);
        printedForms.removeAll(QString());
        QCOMPARE(printedForms, forms);
    }

    // A recalled vacation of a kind that counts the holidays prints the days recalled net of the
    // holidays between the recall's dates: 01.05.2021 to 10.05.2021 holds 1 May, Easter (2 May
    // 2021) and 9 May, all before the cut-off of 24.02.2022: 10 - 3 = 7 days.
    void recallDaysNetOfHolidays()
    {
        db::Transaction tr(*db);
        db::Query q(*db, tr);
        tr.start();
        q.prepare(QStringLiteral("select first 1 dic_vidpustka_vid_id from dic_vidpustka_vid where holiday = 'так' order by 1"));
        q.execute();
        QVERIFY2(q.next(), "no vacation kind counting the holidays");
        const int kind = q.value(0).toInt();
        q.close();
        q.prepare(QStringLiteral("update reg_kadr_vidp set otziv_date_from = '2021-05-01', otziv_date_to = '2021-05-10', "
                                 "vidp_date_from = null, vidp_date_to = null, dic_vidpustka_vid_id = :k") + of("") +
                  QStringLiteral(" and reg_kadr_vidp_id = (select min(reg_kadr_vidp_id) from reg_kadr_vidp") + of("") +
                  QStringLiteral(")"));
        q.setParam(QStringLiteral("k"), kind);
        q.setParams(test::WorkerKeyParams(worker));
        q.execute();
        tr.commit();
        TP2Options o;
        o.isDaysCount = true;
        const test::StoredText doc = print(1, o);
        QStringList recall;
        for (const QStringList& r : doc.tables.value(7))
            if (r.value(0).trimmed() == QStringLiteral("відкликання"))
                recall = r;
        QCOMPARE(recall.value(3).trimmed(), QStringLiteral("7"));
        QCOMPARE(recall.value(4).trimmed(), QStringLiteral("01.05.2021"));
    }

    // The photo is put into the card's frame when it is a BMP or JPEG picture, whatever its stored
    // extension says; another format is told and the rest of the card is printed.
    void photo_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("images");
        QTest::newRow("ODT, JPEG") << 1 << QByteArray("JPG") << "jpg" << 1;
        QTest::newRow("DOCX, JPEG stored as .bmp") << 2 << QByteArray("JPG") << "bmp" << 1;
        QTest::newRow("ODT, BMP") << 1 << QByteArray("BMP") << "bmp" << 1;
        QTest::newRow("DOCX, PNG") << 2 << QByteArray("PNG") << "jpg" << 0;
    }
    void photo()
    {
        QFETCH(int, suite);
        QFETCH(QByteArray, format);
        QFETCH(QString, extension);
        QFETCH(int, images);
        QImage picture(300, 380, QImage::Format_RGB32);
        picture.fill(QColor(120, 160, 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, format.constData()));
        {
            db::Transaction tr(*db);
            db::Query q(*db, tr);
            q.prepare(QStringLiteral("update reg_kadr_pd set photo = :p, photo_ext = :e") + of(""));
            q.setParam(QStringLiteral("p"), bytes);
            q.setParam(QStringLiteral("e"), extension);
            q.setParams(test::WorkerKeyParams(worker));
            tr.start();
            q.execute();
            tr.commit();
        }
        QStringList told;
        const MessageHandler previous = SetMessageHandler([&told](const MessageRequest& r) {
            told << r.text;
            return int(mrOk);
        });
        // the frame itself counts as a drawing in a DOCX: compare with the card printed without photo
        TP2Options o;
        const int without = print(suite, o).images;
        QVERIFY(told.isEmpty());
        o.isFoto = true;
        const test::StoredText doc = print(suite, o);
        SetMessageHandler(previous);
        QVERIFY(!doc.tables.isEmpty());
        QCOMPARE(doc.images > without, images == 1);
        QCOMPARE(told, images ? QStringList() : QStringList{QStringLiteral("Формат фотографії не підтримується програмою")});
        QVERIFY(!doc.plain.contains(QLatin1String("<photo>")));
        if (suite == 1) {
            // the photo's frame stands at the right margin and lets the text run on its left side
            // only: no strip of text is left on its right, so a line beside it is never split
            const QString content = QString::fromUtf8(test::zipEntry(output::lastStoredDocument(), QStringLiteral("content.xml")));
            const QRegularExpressionMatch frame =
                QRegularExpression(QStringLiteral("<draw:frame [^>]*draw:style-name=\"([^\"]+)\"[^>]*draw:name=\"Photo\""))
                    .match(content);
            QVERIFY(frame.hasMatch());
            const QRegularExpressionMatch style = QRegularExpression(
                QStringLiteral("<style:style style:name=\"%1\"[^>]*>\\s*<style:graphic-properties([^>]*)>")
                    .arg(QRegularExpression::escape(frame.captured(1))))
                .match(content);
            QVERIFY(style.hasMatch());
            QVERIFY2(style.captured(1).contains(QLatin1String("style:wrap=\"left\"")), qPrintable(style.captured(1)));
            QVERIFY2(style.captured(1).contains(QLatin1String("style:horizontal-pos=\"right\"")), qPrintable(style.captured(1)));
        }
    }

    // The template chosen in the program settings ([UserTemplates] FormT2 of the program's ".INI")
    // is filled instead of ours when its file exists; an empty or missing choice falls back to ours.
    void userTemplate_data()
    {
        QTest::addColumn<QString>("choice"); // "own": a file made here, else the text itself
        QTest::addColumn<bool>("ownUsed");
        QTest::newRow("own template") << "own" << true;
        QTest::newRow("missing file") << "/nonexistent/Картка П-2.fodt" << false;
        QTest::newRow("no choice") << "" << false;
    }
    void userTemplate()
    {
        QFETCH(QString, choice);
        QFETCH(bool, ownUsed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString chosen = choice;
        if (choice == QLatin1String("own")) {
            QFile ours(output::dotTemplate(QStringLiteral("form_t2.dot")));
            QVERIFY(ours.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(ours.readAll());
            const QString heading = QStringLiteral("<text:p text:style-name=\"R\">Типова форма № П-2</text:p>");
            QVERIFY(text.contains(heading));
            text.replace(heading, heading + QStringLiteral("<text:p>Форма закладу Кам'янець-Подільського, &lt;reg_ustan.NAZVA&gt;</text:p>"));
            chosen = dir.filePath(QStringLiteral("Картка П-2 закладу.fodt"));
            QFile own(chosen);
            QVERIFY(own.open(QIODevice::WriteOnly));
            own.write(text.toUtf8());
        }
        IniFile(settingsui::ProgramIniPath())
            .writeString(QLatin1String(settingsui::kTemplatesSection), QStringLiteral("FormT2"), chosen);
        QCOMPARE(CardP2Template(), ownUsed ? chosen : output::dotTemplate(QStringLiteral("form_t2.dot")));
        const test::StoredText doc = print(1, TP2Options());
        IniFile(settingsui::ProgramIniPath())
            .writeString(QLatin1String(settingsui::kTemplatesSection), QStringLiteral("FormT2"), QString());
        QVERIFY(!doc.tables.isEmpty());
        QCOMPARE(doc.plain.contains(QStringLiteral("Форма закладу Кам'янець-Подільського, ")), ownUsed);
        QVERIFY(!doc.plain.contains(QStringLiteral("<reg_ustan.NAZVA>")));
    }

    // The card of a worker that does not exist prints nothing.
    void unknownWorker()
    {
        const TWorkerKey keep = worker;
        worker.Worker = 987654;
        QVERIFY(!PrintFormT2(*db, worker, TP2Options(), 1));
        worker = keep;
    }
};

VC_TEST_MAIN(TestCardP2)
#include "tst_cardp2.moc"
