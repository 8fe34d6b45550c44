// The program started through its composition root on a demo database: the institution register
// from the main menu, and both copy dialogs run from the main menu, one copy there and one back.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "institutions/copy/CopyDialogs.h"
#include "institutions/ustan/UstanRegister.h"
#include "personnel/card/ui/CardEditor.h"

#include <QFile>
#include <QTableWidget>
#include <QTest>

using namespace vc;

namespace {

QList<QVariantList> rows(db::Database& d, const QString& sql, const TInstitutionKey* key = nullptr)
{
    return apptest::Rows(d, sql, key ? apptest::InstitutionKeyParams(*key) : QVariantMap());
}

const char* const kOfInstitution =
    " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u";

QStringList subdivisionNames(db::Database& d, const TInstitutionKey& key)
{
    QStringList names;
    for (const auto& r : rows(d, QStringLiteral("select nazva from dic_podrazd") + kOfInstitution, &key))
        names << r.value(0).toString().trimmed();
    names.sort();
    return names;
}

} // namespace

class TstInstitutionsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
private slots:
    // The default institution loads at start (it used to fail for want of the query pool).
    void startLoadsTheDefaultInstitution()
    {
        QFile log(logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(!text.contains(QStringLiteral("Default institution")), qPrintable(text));
    }

    void institutionRegisterFromTheMenu()
    {
        int shown = -1;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N6z"), [&](QWidget* w) {
            auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(w);
            if (reg && reg->pFIBDataSetReg_Ustan().isOpen())
                shown = reg->pFIBDataSetReg_Ustan().recordCount();
        }));
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        QCOMPARE(shown, rows(d, QStringLiteral("select count(*) from reg_ustan")).value(0).value(0).toInt());
        QVERIFY(shown > 1);
    }

    // A subdivision (with its children) of one institution into another, then that whole
    // institution back into a subdivision of the first: both through the dialogs the menu opens.
    void copyThereAndBack()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const auto keys = rows(d, QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan u "
                                                 "where exists (select 1 from dic_podrazd p where p.dic_oblast_id = u.dic_oblast_id "
                                                 "and p.gruppa = u.gruppa and p.territoriy = u.territoriy and p.nom_ustan = u.nom_ustan) "
                                                 "order by 1, 2, 3, 4"));
        QVERIFY(keys.size() >= 2);
        const auto keyOf = [](const QVariantList& r) {
            return TInstitutionKey{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
        };
        const TInstitutionKey a = keyOf(keys[0]);
        const TInstitutionKey b = keyOf(keys[1]);
        // A top-level subdivision of A with its subtree.
        const auto top = rows(d, QStringLiteral("select dic_podrazd_id, prioritet, nazva from dic_podrazd") + kOfInstitution
                                     + QStringLiteral(" and position('.' in prioritet) = 0 order by prioritet"), &a);
        QVERIFY(!top.isEmpty());
        const int subdivision = top[0][0].toInt();
        const QString code = top[0][1].toString().trimmed();
        QStringList subtree;
        for (const auto& r : rows(d, QStringLiteral("select nazva, prioritet from dic_podrazd") + kOfInstitution, &a)) {
            const QString c = r[1].toString().trimmed();
            if (c == code || c.startsWith(code + QLatin1Char('.')))
                subtree << r[0].toString().trimmed();
        }
        const QStringList beforeB = subdivisionNames(d, b);
        m_program->ClearMessages();

        TCopyResult there;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("NPodrazd2LPU_z"), [&](QWidget* w) {
            auto* dialog = qobject_cast<TCopyDialog*>(w);
            QVERIFY(dialog);
            dialog->SetOldInstitution(a);
            dialog->SetSubdivision(subdivision);
            dialog->SetNewInstitution(b);
            there = dialog->Start();
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY(there.Succeeded);
        QStringList expectedB = beforeB + subtree;
        expectedB.sort();
        QCOMPARE(subdivisionNames(d, b), expectedB);

        // Back: the whole of B into the same subdivision of A.
        const QStringList beforeA = subdivisionNames(d, a);
        TCopyResult back;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("NLPU2Podrazd_z"), [&](QWidget* w) {
            auto* dialog = qobject_cast<TCopyDialog*>(w);
            QVERIFY(dialog);
            dialog->SetOldInstitution(b);
            dialog->SetNewInstitution(a);
            dialog->SetSubdivision(subdivision);
            back = dialog->Start();
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY(back.Succeeded);
        QStringList expectedA = beforeA + expectedB;
        expectedA.sort();
        QCOMPARE(subdivisionNames(d, a), expectedA);
        QCOMPARE(subdivisionNames(d, b), expectedB); // the source is left as it was
    }

    // A worker of the copied institution who already has a card in the target is merged into it;
    // a double click on the merged worker opens that card.
    void mergedWorkerCardOpens()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const auto keys = rows(d, QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan u "
                                                 "where exists (select 1 from dic_podrazd p where p.dic_oblast_id = u.dic_oblast_id "
                                                 "and p.gruppa = u.gruppa and p.territoriy = u.territoriy and p.nom_ustan = u.nom_ustan) "
                                                 "and exists (select 1 from reg_kadr_pd k where k.dic_oblast_id = u.dic_oblast_id "
                                                 "and k.gruppa = u.gruppa and k.territoriy = u.territoriy and k.nom_ustan = u.nom_ustan) "
                                                 "order by 1, 2, 3, 4"));
        QVERIFY(keys.size() >= 2);
        const TInstitutionKey a{keys[0][0].toInt(), keys[0][1].toInt(), keys[0][2].toInt(), keys[0][3].toInt()};
        const TInstitutionKey b{keys[1][0].toInt(), keys[1][1].toInt(), keys[1][2].toInt(), keys[1][3].toInt()};
        const QVariantMap inA{{"r", a.Region}, {"g", a.Group}, {"t", a.Territory}, {"u", a.Institution}};
        const auto person = apptest::Rows(d, QStringLiteral("select first 1 ident_kod, prizvische, imya, pobatkovi, narodg_date from "
                                                   "reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                                   "and nom_ustan = :u and ident_kod is not null order by reg_kadr_pd_id"),
                                 inA);
        QCOMPARE(person.size(), 1);
        // the same person already on the staff of b
        const QVariantMap inB{{"r", b.Region}, {"g", b.Group}, {"t", b.Territory}, {"u", b.Institution}};
        const int id = apptest::Rows(d, QStringLiteral("select coalesce(max(reg_kadr_pd_id), 0) + 1 from reg_kadr_pd where "
                                              "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                            inB)[0][0].toInt();
        QVariantMap card = inB;
        card.insert({{"id", id}, {"ik", person[0][0]}, {"p", person[0][1]}, {"i", person[0][2]}, {"b", person[0][3]},
                     {"d", person[0][4]}, {"fio", person[0][1].toString().trimmed() + u' ' + person[0][2].toString().trimmed()}});
        apptest::Exec(d, QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                        "ident_kod, prizvische, imya, pobatkovi, narodg_date, fio, tab_nom, dic_stan_zapisi_id) "
                                        "values (:r, :g, :t, :u, :id, :ik, :p, :i, :b, :d, :fio, '9999', 0)"),
                      card);
        const int subdivision = apptest::Rows(d, QStringLiteral("select first 1 dic_podrazd_id from dic_podrazd where dic_oblast_id = :r "
                                                       "and gruppa = :g and territoriy = :t and nom_ustan = :u order by prioritet"),
                                     inB)[0][0].toInt();
        m_program->ClearMessages();
        TWorkerKey opened;
        QString surname, name;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("NLPU2Podrazd_z"), [&](QWidget* w) {
            auto* dialog = qobject_cast<TCopyDialog*>(w);
            QVERIFY(dialog);
            dialog->SetOldInstitution(a);
            dialog->SetNewInstitution(b);
            dialog->SetSubdivision(subdivision);
            dialog->NewCardBox()->setChecked(false);
            QVERIFY(dialog->Start().Succeeded);
            QTableWidget* merged = dialog->MergedWorkers();
            QVERIFY(merged->rowCount() >= 1);
            surname = merged->item(0, 0)->text().trimmed();
            name = merged->item(0, 1)->text().trimmed();
            const QPoint cell = merged->visualItemRect(merged->item(0, 0)).center();
            QTest::mouseClick(merged->viewport(), Qt::LeftButton, {}, cell);
            const bool shown = apptest::WithNextWindow([&] { QTest::mouseDClick(merged->viewport(), Qt::LeftButton, {}, cell); },
                                            [&](QWidget* c) {
                                                if (auto* editor = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(c))
                                                    opened = editor->WorkerKey();
                                            });
            QVERIFY2(shown, qPrintable(m_program->Errors().join(u'\n') + QStringLiteral(" / ") + QString::number(m_program->Messages().size())));
        }));
        // the card of the first merged worker, in the institution copied into
        QCOMPARE(opened.Institution, b);
        const auto shown = apptest::Rows(d, QStringLiteral("select prizvische, imya from reg_kadr_pd where dic_oblast_id = :r "
                                                           "and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                           "reg_kadr_pd_id = :w"),
                                         QVariantMap{{"r", b.Region}, {"g", b.Group}, {"t", b.Territory},
                                                     {"u", b.Institution}, {"w", opened.Worker}});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0][0].toString().trimmed(), surname);
        QCOMPARE(shown[0][1].toString().trimmed(), name);
    }

};

VC_TEST_MAIN(TstInstitutionsE2E)
#include "tst_institutions_e2e.moc"
