// Clearing the old institution after a subdivision was copied into another one: which staff
// rows, subdivisions and cards leave the old institution, what becomes of cards whose worker
// still holds a post there, the correction protocol, a refused step rolled back alone, a failed
// copy leaving everything as it was, and the dialog's check boxes.
#include "core/tests/support/TestMain.h"
#include "../../shell/tests/ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/objects/CommonDataUtil.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/tests/InstitutionSql.h"
#include "institutions/copy/CopyClearing.h"
#include "institutions/copy/CopyDialogs.h"
#include "institutions/copy/InstitutionCopy.h"
#include "institutions/tests/RecordingSpreadsheet.h"
#include "institutions/tests/CopyTestDatabase.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

class TstCopyClear : public QObject, protected test::CopyTestDatabase {
    Q_OBJECT

    int m_next = 1;

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(*m_db, sql, params); }
    void ddl(const QString& sql) { test::ExecuteImmediateCommitted(*m_db, sql); }
    QVariant scalar(const QString& sql, const QVariantMap& params) { return test::SelectValue(*m_db, sql, params); }
    // Cards of the institution with status 1, by surname.
    QStringList partTimers(const TInstitutionKey& k) {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*m_db, tr);
        q.prepare("select prizvische from reg_kadr_pd where dic_oblast_id=:r and gruppa=:g and territoriy=:t and "
                  "nom_ustan=:u and dic_stan_zapisi_id = 1 order by prizvische");
        for (auto [n, v] : kp(k).asKeyValueRange())
            q.setParam(n, v);
        q.execute();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    TInstitutionKey freshKey() { return {m_region, 7, 1, m_next++}; }
    void card(const TInstitutionKey& k, int id, const QString& surname, const QString& name, const QString& patronymic) {
        exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, imya, "
             "pobatkovi, ident_kod, narodg_date, dic_stan_zapisi_id) values (:r,:g,:t,:u,:id,:s,:n,:p,:ik,:bd,0)",
             kp(k, {{"id", id}, {"s", surname}, {"n", name}, {"p", patronymic}, {"ik", "30000" + QString::number(id)},
                    {"bd", QDate(1970 + id, 2, 3)}}));
    }
    void post(const TInstitutionKey& k, int worker, int id, int staffRow, int kind, const QString& main) {
        exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
             "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
             "dic_tip_sumis_id, noviy) values (:r,:g,:t,:u,:w,:id,:r,:g,:t,:u,:s,:k,:m)",
             kp(k, {{"w", worker}, {"id", id}, {"s", staffRow}, {"k", kind}, {"m", main}}));
    }
    // The old institution: subtree 001 (Терапія with Кардіологія below it) holds staff rows 1
    // and 2; 002 Хірургія holds row 3; 003 Архів holds nothing.
    // Мар'яненко: main post on row 1 only. Петренко: main post on row 3, a combined one on row 2.
    // Коваль: main post on row 2, a combined one on row 3.
    void fillOld(const TInstitutionKey& k) {
        institution(k, "Стара лікарня");
        subdivision(k, 1, "001", "Терапія");
        subdivision(k, 2, "001.001", "Кардіологія Кам'янець-Подільського");
        subdivision(k, 3, "002", "Хірургія");
        subdivision(k, 4, "003", "Архів");
        staff(k, 1, 2, "Лікар-кардіолог");
        staff(k, 2, 1, "Медична сестра");
        staff(k, 3, 3, "Хірург");
        card(k, 1, "Мар'яненко", "Мар'яна", "Іванівна");
        card(k, 2, "Петренко", "Олена", "Петрівна");
        card(k, 3, "Коваль", "Ігор", "Миколайович");
        post(k, 1, 1, 1, 0, "так");
        post(k, 2, 1, 3, 0, "так");
        post(k, 2, 2, 2, 2, "ні");
        post(k, 3, 1, 2, 0, "так");
        post(k, 3, 2, 3, 2, "ні");
    }
    QString logText() {
        QFile f(workFilePath("vellumcare.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(openDatabase(false));
        startCommonData();
        ddl("create exception e_clear_refused 'refused'");
    }
    void cleanupTestCase() { endCommonData(); }

    void clearing_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("delShtat");
        QTest::addColumn<bool>("delPD");
        QTest::addColumn<QStringList>("protocol");
        QTest::addColumn<QList<int>>("oldLeft"); // subdivisions, staff rows, cards, posts of the old institution
        QTest::addColumn<QStringList>("oldPartTimers");
        QTest::addColumn<QStringList>("newPartTimers");

        const QStringList staffSection{"Штатний розпис||", "Підрозділ|Назва|Вилучено",
                                       "Кардіологія Кам'янець-Подільського|Лікар-кардіолог|так",
                                       "Терапія|Медична сестра|так"};
        const QStringList subdivisionSection{"Підрозділи||", "Назва||Вилучено", "Терапія||так",
                                             "Кардіологія Кам'янець-Подільського||так"};
        const QStringList cardHead{"Особові картки||", "ПІП|Дія|"};
        // Both: the moved posts go with their staff rows, so Мар'яненко has nothing left (card
        // deleted), Коваль keeps a combined post (re-stated in the old institution) and Петренко
        // keeps the main post (the new card is re-stated).
        QTest::newRow("both") << "001" << true << true
                              << staffSection + subdivisionSection + cardHead +
                                     QStringList{"Мар'яненко Мар'яна Іванівна|вилучено зі старого ЛПЗ|",
                                                 "Коваль Ігор Миколайович|змінений статус в старому ЛПЗ|",
                                                 "Петренко Олена Петрівна|змінений статус в новому ЛПЗ|"}
                              << QList<int>{2, 1, 2, 2} << QStringList{"Коваль"} << QStringList{"Петренко"};
        // Cards only: every worker keeps the main post in the old institution, so the old cards
        // stay and the new ones are re-stated; the lines get the card section's head.
        QTest::newRow("cards only") << "001" << false << true
                                    << cardHead + QStringList{"Мар'яненко Мар'яна Іванівна|змінений статус в новому ЛПЗ|",
                                                              "Петренко Олена Петрівна|змінений статус в новому ЛПЗ|",
                                                              "Коваль Ігор Миколайович|змінений статус в новому ЛПЗ|"}
                                    << QList<int>{4, 3, 3, 5} << QStringList{}
                                    << QStringList{"Коваль", "Мар'яненко", "Петренко"};
        QTest::newRow("staff only") << "001" << true << false << staffSection + subdivisionSection
                                    << QList<int>{2, 1, 3, 2} << QStringList{} << QStringList{};
        // A subtree without staff rows: no staff section, the subdivisions start at row 1.
        QTest::newRow("no staff in subtree") << "003" << true << true
                                             << QStringList{"Підрозділи||", "Назва||Вилучено", "Архів||так"}
                                             << QList<int>{3, 3, 3, 5} << QStringList{} << QStringList{};
        QTest::newRow("nothing ticked") << "001" << false << false << QStringList{} << QList<int>{4, 3, 3, 5}
                                        << QStringList{} << QStringList{};
    }
    void clearing() {
        QFETCH(QString, code);
        QFETCH(bool, delShtat);
        QFETCH(bool, delPD);
        QFETCH(QStringList, protocol);
        QFETCH(QList<int>, oldLeft);
        QFETCH(QStringList, oldPartTimers);
        QFETCH(QStringList, newPartTimers);
        const TInstitutionKey oldKey = freshKey(), newKey = freshKey();
        fillOld(oldKey);
        institution(newKey, "Нова лікарня");

        TInstitutionCopier copier(*m_db);
        const TCopyResult r = copier.CopySubdivisionToInstitution(oldKey, code, newKey, {delShtat, delPD});
        QVERIFY(r.Succeeded);
        QCOMPARE(r.Cleared, delShtat || delPD);
        QCOMPARE(r.HasProtocolLines, !protocol.isEmpty());
        QCOMPARE(test::SheetLines(r.ClearingProtocol), protocol);
        QCOMPARE((QList<int>{count("DIC_PODRAZD", oldKey), count("REG_SHTAT", oldKey), count("REG_KADR_PD", oldKey),
                             count("REG_KADR_RABOTA", oldKey)}),
                 oldLeft);
        QCOMPARE(partTimers(oldKey), oldPartTimers);
        QCOMPARE(partTimers(newKey), newPartTimers);

        if (QByteArray(QTest::currentDataTag()) == "both") {
            const TPlainSheet& s = r.ClearingProtocol;
            QCOMPARE(s.name, QString("Протокол корегування"));
            QVERIFY(s.isMerged({1, 1, 1, 3}));
            QVERIFY(s.isBold(2, 3) && s.isCentred(2, 3) && !s.isBold(3, 1));
            QVERIFY(s.isMerged({7, 1, 7, 2}));   // a subdivision's name over two columns
            QVERIFY(s.isMerged({11, 2, 11, 3})); // a card's action over two columns
            QCOMPARE(s.columnWidths().value(1), 20.0);
            QCOMPARE(s.columnWidths().value(2), 50.0);
            QCOMPARE(s.columnWidths().value(3), 10.0);
            for (int row = 1; row <= 13; ++row)
                QVERIFY2(s.hasBorders(row, 1) && s.hasBorders(row, 3), qPrintable(QString::number(row)));
            QVERIFY(!s.hasBorders(14, 1));
            QVERIFY(logText().contains("Start: вилучення особових карток"));
            QVERIFY(logText().contains("End: зміна статусу працівників в новому ЛПЗ"));
        }
    }

    // The database refuses to delete one of the old cards: the whole card step is undone (also
    // its status change) and its section leaves the protocol; the new cards are still re-stated.
    void refusedStepIsRolledBackAlone() {
        const TInstitutionKey oldKey = freshKey(), newKey = freshKey();
        fillOld(oldKey);
        institution(newKey, "Нова лікарня");
        ddl(QString("create trigger tst_refuse_card for reg_kadr_pd before delete as begin "
                    "if (old.nom_ustan = %1) then exception e_clear_refused; end")
                .arg(oldKey.Institution));
        TInstitutionCopier copier(*m_db);
        const TCopyResult r = copier.CopySubdivisionToInstitution(oldKey, "001", newKey, {true, true});
        ddl("drop trigger tst_refuse_card");
        QVERIFY(r.Succeeded);
        const QStringList lines = test::SheetLines(r.ClearingProtocol);
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.mid(8), (QStringList{"Особові картки||", "ПІП|Дія|",
                                            "Петренко Олена Петрівна|змінений статус в новому ЛПЗ|"}));
        QVERIFY(!lines.join("\n").contains("вилучено зі старого ЛПЗ"));
        QCOMPARE(count("REG_KADR_PD", oldKey), 3);
        QCOMPARE(partTimers(oldKey), QStringList{});
        QCOMPARE(partTimers(newKey), QStringList{"Петренко"});
        // The earlier steps stand.
        QCOMPARE(count("REG_SHTAT", oldKey), 1);
        QCOMPARE(count("DIC_PODRAZD", oldKey), 2);
        QVERIFY(logText().contains("Помилка під час внесення змін до БД: \r\n"));
    }

    // A table that fails to copy: nothing is cleared, nothing is copied.
    void failedCopyChangesNothing() {
        const TInstitutionKey oldKey = freshKey(), newKey = freshKey();
        fillOld(oldKey);
        institution(newKey, "Нова лікарня");
        ddl(QString("create trigger tst_refuse_post for reg_kadr_rabota before insert as begin "
                    "if (new.nom_ustan = %1) then exception e_clear_refused; end")
                .arg(newKey.Institution));
        TInstitutionCopier copier(*m_db);
        const TCopyResult r = copier.CopySubdivisionToInstitution(oldKey, "001", newKey, {true, true});
        ddl("drop trigger tst_refuse_post");
        QVERIFY(!r.Succeeded);
        QVERIFY(!r.Cleared);
        QCOMPARE((QList<int>{count("DIC_PODRAZD", oldKey), count("REG_SHTAT", oldKey), count("REG_KADR_PD", oldKey),
                             count("REG_KADR_RABOTA", oldKey)}),
                 (QList<int>{4, 3, 3, 5}));
        QCOMPARE(count("DIC_PODRAZD", newKey), 0);
        QCOMPARE(count("REG_KADR_PD", newKey), 0);
    }

    void cardFates_data() {
        QTest::addColumn<int>("worker");
        QTest::addColumn<int>("fate");
        QTest::newRow("main post left") << 2 << 2;
        QTest::newRow("main post on a moved row") << 3 << 2;
        QTest::newRow("no card posts") << 9 << 0;
    }
    void cardFates() {
        QFETCH(int, worker);
        QFETCH(int, fate);
        static TInstitutionKey k{-1, -1, -1, -1};
        if (k.Institution < 0) {
            k = freshKey();
            fillOld(k);
            exec("update reg_kadr_rabota set dic_tip_sumis_id = 1 where dic_oblast_id=:r and gruppa=:g and "
                 "territoriy=:t and nom_ustan=:u and reg_kadr_pd_id = 1",
                 kp(k));
        }
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        QCOMPARE(GetOldCardFate(*m_db, tr, k, worker), fate);
        // A post that is not on the main place of work leaves fate 1.
        QCOMPARE(GetOldCardFate(*m_db, tr, k, 1), 1);
    }

    // The dialog: the two boxes (off by default), a question before anything is removed, the
    // protocol shown when it has lines and not otherwise.
    void dialogBoxes() {
        test::MessageRecorder messages;
        test::RecordingScope output;
        const TInstitutionKey oldKey = freshKey(), newKey = freshKey();
        fillOld(oldKey);
        institution(newKey, "Нова лікарня");
        TCopyDialog dialog(*m_db, true);
        auto* delShtat = dialog.findChild<QCheckBox*>("CBDelShtat");
        auto* delPD = dialog.findChild<QCheckBox*>("CBDelPD");
        QVERIFY(delShtat && delPD);
        QVERIFY(!delShtat->isChecked() && !delPD->isChecked());
        QCOMPARE(delShtat->text(), QString("Вилучати підрозділ і записи штатного розпису  зі старого ЛПЗ"));
        dialog.SetOldInstitution(oldKey);
        dialog.SetSubdivision(1);
        dialog.SetNewInstitution(newKey);
        delShtat->setChecked(true);
        delPD->setChecked(true);

        messages.answers = {mrNo};
        QVERIFY(!dialog.Start().Succeeded);
        QCOMPARE(count("REG_KADR_PD", newKey), 0);
        QCOMPARE(output->calls(), 0);

        messages.clear();
        QVERIFY(dialog.Start().Succeeded);
        QVERIFY(messages.saw("Копіювання завершено успішно"));
        QCOMPARE(output->sheetCalls.size(), 1);
        QCOMPARE(output->sheetCalls.first().name, QString("Протокол корегування"));
        QCOMPARE(count("DIC_PODRAZD", oldKey), 2);

        // Nothing ticked: the copy runs without a question and no protocol is shown.
        const TInstitutionKey other = freshKey();
        institution(other, "Ще одна лікарня");
        delShtat->setChecked(false);
        delPD->setChecked(false);
        dialog.SetNewInstitution(other);
        dialog.SetOldInstitution(oldKey);
        dialog.SetSubdivision(3);
        messages.clear();
        QVERIFY(dialog.Start().Succeeded);
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(output->sheetCalls.size(), 1);
    }
};

VC_TEST_MAIN(TstCopyClear)
#include "tst_copy_clear.moc"
