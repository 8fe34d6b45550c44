// "Перевірка" in the institution register: a clean register says so; otherwise the rows are
// coloured by the checker, the protocol lists every message and goes to the office program
// chosen in the settings.
#include "core/tests/support/TestMain.h"
#include "core/data/MemoryTable.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanRegister.h"

#include <QAction>
#include <QTableView>

using namespace vc;
using namespace vc::ustan;

class TstUstanVerify : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    std::unique_ptr<TFormReg_Ustan> w;
    QList<MessageRequest> m_messages;
    QList<TGridExportRequest> m_exports;
    QList<QStringList> m_exportedRows;

    void showRegister() {
        w = std::make_unique<TFormReg_Ustan>(*f.db, *f.tr);
        w->SetPickMode(false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->SetTreeView(false);
    }
    void makeAllClean() {
        // Every institution passes every check, with a certificate valid for years, its head on its
        // staff schedule and no rates (as its empty staff schedule).
        const QList<QPair<int, QString>> codes{{10, "14360570"}, {11, "40075815"}, {7, "00032129"}};
        f.exec("update reg_ustan set priznak = 'місто', dic_tip_zakladu_id = 1, dic_tip_ustan_id = 1, dic_nach_id = 1, "
               "dic_nas_punkt_id = 1, nam_gl_vrach = 'Мар''яна Кам''янська', stavka = 0, stavka_med1 = 0, "
               "kod_edrpou = '21560766', kveds = null, e_mail = 'likarnia@ukr.net', tel_gl_vrach = '(0382)65-43-21', "
               "adres = 'вул. Соборна, 1', tel_sekr = null, fax_sekr = null, tel_nach_kadr = null, "
               "nach_dic_oblast_id = dic_oblast_id, nach_gruppa = gruppa, nach_territoriy = territoriy, "
               "nach_nom_ustan = nom_ustan, nach_reg_shtat_id = 1, nach_fio = 'Мар''яна Кам''янська'");
        for (const auto& c : codes)
            f.exec("update reg_ustan set kod_edrpou = :k where nom_ustan = :n and territoriy <> 5", {{"k", c.second}, {"n", c.first}});
        f.exec("update reg_ustan set povna_nazva = 'Алчевська лікарня' where territoriy = 5");
        f.exec("delete from reg_ustan_sert");
        f.exec("insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, sert_date_from, "
               "sert_date_to) select dic_oblast_id, gruppa, territoriy, nom_ustan, 1, :f, :t from reg_ustan",
               {{"f", QDate(2020, 1, 1)}, {"t", QDate(2099, 12, 31)}});
    }

private slots:
    void initTestCase() {
        f.create();
        SetMessageHandler([this](const MessageRequest& r) {
            m_messages << r;
            return int(mrOk);
        });
    }
    void init() {
        m_messages.clear();
        m_exports.clear();
        m_exportedRows.clear();
        test::ResetRegisterState();
        SetGridExportHandler([this](const TGridExportRequest& r) {
            m_exports << r;
            for (r.dataSet->first(); !r.dataSet->eof(); r.dataSet->next()) {
                QStringList row;
                for (const QString& field : r.fields)
                    row << r.dataSet->asString(field);
                m_exportedRows << row;
                if (r.dataSet->recNo() == r.dataSet->recordCount())
                    break;
            }
            return true;
        });
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 0);
        makeAllClean();
    }
    void cleanup() {
        test::CloseWindow(w);
        SetGridExportHandler({});
    }
    void cleanupTestCase() { SetMessageHandler({}); }

    void cleanRegisterHasNoErrors() {
        showRegister();
        w->Action(QStringLiteral("AVerify"))->trigger();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QStringLiteral("Помилки не знайдені!"));
        QCOMPARE(m_messages[0].kind, TMsgDlgType::mtInformation);
        QVERIFY(m_exports.isEmpty());
        QVERIFY(!w->verify().Failed());
    }

    void errorsGoToProtocolAndPrintout_data() {
        QTest::addColumn<int>("application");
        QTest::addColumn<int>("reportNumber");
        QTest::newRow("MS Office") << 0 << 0;
        QTest::newRow("OpenOffice.org") << 1 << 990;
    }
    void errorsGoToProtocolAndPrintout() {
        QFETCH(int, application);
        QFETCH(int, reportNumber);
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, application);
        f.exec("update reg_ustan set povna_nazva = '-' where territoriy = 5");               // an error
        f.exec("update reg_ustan set nach_reg_shtat_id = null where nom_ustan = 7");        // a warning
        showRegister();
        const int rowBefore = w->pFIBDataSetReg_Ustan().recNo();
        w->Verify();
        QVERIFY(m_messages.isEmpty());
        QVERIFY(w->verify().Failed());
        QCOMPARE(w->pFIBDataSetReg_Ustan().recNo(), rowBefore);
        QCOMPARE(w->verify().ColorOf({3, 1, 5, 10}), 1);
        QCOMPARE(w->verify().ColorOf({1, 2, 1, 7}), 2);
        QCOMPARE(w->verify().ColorOf({3, 1, 2, 10}), 0);

        // The protocol: one row per message.
        TMemoryTable& md = w->CheckProtocol();
        QCOMPARE(md.recordCount(), 2);
        // The printout: the protocol's seven columns on the sheet "Медичні заклади".
        QCOMPARE(m_exports.size(), 1);
        QCOMPARE(m_exports[0].sheetName, QStringLiteral("Медичні заклади"));
        QCOMPARE(m_exports[0].reportNumber, reportNumber);
        QCOMPARE(m_exports[0].fields.size(), 7);
        QTableView* grid = w->ProtocolGrid();
        QStringList titles;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Область", "Група", "Територія", "№ закладу", "Повна назва закладу", "Текст помилки",
                                      "Вид помилки"}));
        QCOMPARE(m_exportedRows.size(), 2);
        QVERIFY(m_exportedRows.contains(
            QStringList{"1", "2", "1", "7", "Барська ЦРЛ", "Не вказана посада керівника за штатним розписом", "Попередження"}));
        QVERIFY(m_exportedRows.contains(
            QStringList{"3", "1", "5", "10", "-", "Заповнені не всі необхідні поля: Повна назва закладу", "Помилка"}));
        // Nothing of the check reaches the database.
        QCOMPARE(f.scalar("select count(*) from reg_ustan").toInt(), 4);
    }

    void noOfficeLayerSaysSo_data() {
        QTest::addColumn<int>("application");
        QTest::addColumn<QString>("message");
        QTest::newRow("MS Office") << 0 << "MS Excel в системі не знайдено";
        QTest::newRow("OpenOffice.org") << 1 << "OpenOffice.org Calc в системі не знайдено";
        QTest::newRow("no printout") << 2 << "";
    }
    void noOfficeLayerSaysSo() {
        QFETCH(int, application);
        QFETCH(QString, message);
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, application);
        SetGridExportHandler({});
        f.exec("update reg_ustan set kod_edrpou = null where nom_ustan = 7");
        showRegister();
        w->Verify();
        if (message.isEmpty()) {
            QVERIFY(m_messages.isEmpty());
        } else {
            QCOMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages[0].text, message);
            QCOMPARE(m_messages[0].kind, TMsgDlgType::mtError);
        }
        QCOMPARE(w->CheckProtocol().recordCount(), 1);
    }
};

VC_TEST_MAIN(TstUstanVerify)
#include "tst_ustan_verify.moc"
