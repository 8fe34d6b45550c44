// The personnel card through the program: a new card filled page by page (an apostrophe name, a
// tax number with its check digit, addresses picked from the settlement dictionary, a photo),
// saved and reopened as typed, its row compared column by column; each check of the card reached
// from the window focusing its field; leaving a data page stores exactly when something changed;
// opening and paging through a card stores nothing.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StatementParams.h"
#include "app/tests/support/WindowActions.h"
#include "app/tests/support/CommandReach.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "institutions/dictionaries/Settlements.h"
#include "core/state/RegisterState.h"
#include "core/objects/ApplicationInstance.h"
#include "core/settings/Settings.h"
#include "shell/startup/Appearance.h"
#include "personnel/posts/ui/PostsForm.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/card/ui/CardResidence.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/card/ui/CardServices.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/ui/PersonnelWindows.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "shell/declension/AlterForm.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"
#include "core/ui/GridRoutines.h"
#include "core/db/DataSet.h"
#include "core/db/StatementWatch.h"
#include "verification/PhotoMarks.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {

db::Database& database() { return requireVellData().pFIBDatabase(); }

QVariantMap cardRow(const TWorkerKey& key) {
    db::Transaction tr(database(), db::TransactionParams::readOnly());
    db::Query q(database(), tr);
    q.prepare(QStringLiteral("select * from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                             "and nom_ustan = :u and reg_kadr_pd_id = :w"));
    q.setParams(apptest::WorkerKeyParams(key));
    tr.start();
    q.execute();
    QVariantMap row;
    if (q.next())
        for (int i = 0; i < q.fieldCount(); ++i)
            row.insert(q.field(i).name.toUpper(), q.value(i));
    tr.commit();
    return row;
}

QVariant scalar(const QString& sql, const QVariantMap& params = {}) {
    return apptest::Scalar(database(), sql, params);
}

// The worker's key as the parameters :r, :g, :t, :u and :w, with `more` besides.
QVariantMap workerParams(const TWorkerKey& key, const QVariantMap& more = {}) {
    return apptest::WithParams(apptest::WorkerKeyParams(key), more);
}

void execute(const QString& sql, const TWorkerKey& key, const QVariantMap& params = {}) {
    apptest::Exec(database(),
                  sql + QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                       "and reg_kadr_pd_id = :w"),
                  workerParams(key, params));
}

// A tax number of a person born on `birth`: the days since 31.12.1899, a serial number with the
// sex digit, and the check digit.
QString taxNumber(const QDate& birth, int serial) {
    const QString digits = QStringLiteral("%1%2").arg(QDate(1899, 12, 31).daysTo(birth), 5, 10, QLatin1Char('0')).arg(serial, 4, 10, QLatin1Char('0'));
    static const int weights[] = {-1, 5, 7, 9, 4, 6, 10, 5, 7};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += weights[i] * digits[i].digitValue();
    return digits + QString::number(((sum % 11) + 11) % 11 % 10);
}

template <typename T>
T* field(QWidget* card, const QString& page, const QString& name) {
    auto* editor = static_cast<TFormReg_Kadr_PDEd*>(card);
    QWidget* p = editor->Page(page);
    return p ? p->findChild<T*>(name) : nullptr;
}

void typeInto(QWidget* card, const QString& page, const QString& name, const QString& text) {
    auto* e = field<QLineEdit>(card, page, name);
    QVERIFY2(e, qPrintable(name));
    e->setFocus();
    e->selectAll();
    if (text.isEmpty())
        e->clear();
    else
        e->insert(text);
    QMetaObject::invokeMethod(e, "editingFinished");
}

void choose(QWidget* card, const QString& page, const QString& name, const QString& shown) {
    auto* c = field<QComboBox>(card, page, name);
    QVERIFY2(c, qPrintable(name));
    const int i = c->findText(shown);
    QVERIFY2(i >= 0, qPrintable(name + QStringLiteral(": ") + shown));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

QTabWidget* pages(QWidget* card) { return static_cast<TFormReg_Kadr_PDEd*>(card)->PageControl1(); }
int pageIndex(QWidget* card, const QString& name) {
    return pages(card)->indexOf(static_cast<TFormReg_Kadr_PDEd*>(card)->Page(name));
}

// Picks, in the settlement dictionary the button opens, the first settlement whose name holds
// `part` (any settlement when none does) as a user does: a click on its row in the grid beside
// the tree, then "Вибрати". Answers its region, district and settlement codes and the name.
QVariantList pickSettlement(QPushButton* button, const QString& part) {
    QVariantList picked;
    const bool opened = apptest::WithNextWindow([button] { button->click(); }, [&](QWidget* w) {
        auto* list = qobject_cast<TFormDic_Nas_Punkt*>(w);
        QVERIFY(list);
        QTableView* grid = list->RxDBGrid1();
        QAbstractItemModel* model = grid->model();
        // grid columns: 0 region, 2 district, 4 settlement code, 5 settlement name
        const auto findRow = [&](bool anyName) {
            for (int r = 0; r < model->rowCount(); ++r)
                if (!model->index(r, 4).data().toString().isEmpty() &&
                    (anyName || model->index(r, 5).data().toString().contains(part)))
                    return r;
            return -1;
        };
        int row = findRow(false);
        if (row < 0) {
            list->CancelFilter();
            row = findRow(false);
        }
        if (row < 0)
            row = findRow(true);
        QVERIFY(row >= 0);
        grid->scrollTo(model->index(row, 5));
        const QRect cell = grid->visualRect(model->index(row, 5));
        QVERIFY(cell.isValid());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        db::DataSet& ds = list->d_s();
        QCOMPARE(ds.currentRow(), row);
        picked = {ds.value(QStringLiteral("DIC_OBLAST_ID")), ds.value(QStringLiteral("DIC_RAYON_USTAN_ID")),
                  ds.value(QStringLiteral("DIC_NAS_PUNKT_ID")), ds.asString(QStringLiteral("NAZVA"))};
        QString why;
        QVERIFY2(apptest::TriggerAction(list, QStringLiteral("SelectZ"), &why), qPrintable(why));
        QVERIFY(!list->isVisible());
    });
    if (!opened || picked.size() < 4)
        return {};
    // the name as the picker hands it back (with the kind's letter when the settings ask for it)
    picked[3] = RegisterState::instance().SelectedRecordName;
    return picked;
}

// A role that allows the workers' register only as given.
class TRole : public ISecurityRole {
public:
    bool view = true, edit = true, restricted = false;
    QString UserName() const override { return QStringLiteral("ADMIN"); }
    void SetUserName(const QString&) override {}
    bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const override {
        if (area != TSecurityRoleAccess::raWorkers)
            return true;
        switch (action) {
        case TSecurityAccessAction::saView: return view;
        case TSecurityAccessAction::saEdit: return edit;
        case TSecurityAccessAction::saRestrictedView: return restricted;
        default: return true;
        }
    }
};

} // namespace

class TstCardE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    TInstitutionKey m_inst;
    TWorkerKey m_key;   // the card made by the first test
    QTemporaryDir m_files;
    const QDate m_birth{1990, 5, 12};

    // Opens the card of `key` through the program's table of personnel windows and runs `work`.
    bool withCard(const TWorkerKey& key, const std::function<void(TFormReg_Kadr_PDEd*)>& work) {
        return apptest::WithNextWindow([key] { openCard(key); }, [&](QWidget* w) {
            auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            work(card);
        });
    }

    // Opens the card of `key` as a user does: the personnel register from the menu, all workers
    // listed, the worker's row, "Змінити"; then runs `work` on it.
    bool openCardFromTheRegister(const TWorkerKey& key, const std::function<void(TFormReg_Kadr_PDEd*)>& work) {
        bool opened = false;
        const bool ran = m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* r) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(r);
            QVERIFY(reg);
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
            reg->KadrFilter();
            QVERIFY(reg->LocateWorker(key));
            opened = apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* c) {
                auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(c);
                QVERIFY(card);
                work(card);
            });
        });
        return ran && opened;
    }

    // A post of the card made by the first test, written behind the card's back.
    void addPostRow(int id, const QString& state, double rate, bool main = true) {
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                     "reg_kadr_rabota_id, stavka, dic_tip_sumis_id, stan_zapisi, noviy, postiyno, za_osn, "
                                     "priyiom_date_on, priyiom_date_off, nazva_pos, reg_shtat_id, nakaz_nom, nakaz_data) values (:r, :g, "
                                     ":t, :u, :w, :id, :rate, 0, :s, :main, 'постійно', 'ні', '2020-01-10', :off, 'Медична сестра', "
                                     ":shtat, '1', '2020-01-10')"),
                      workerParams(m_key, {{"id", id},
                                           {"shtat", 900000 + id}, // filled, though no staff row of the demo: its post rules stay out
                                           {"rate", rate},
                                           {"s", state},
                                           {"main", main ? QStringLiteral("так") : QStringLiteral("ні")},
                                           {"off", state == QStringLiteral("2") ? QVariant(QDate(2024, 5, 31)) : QVariant()}}));
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        QVERIFY(apptest::InstitutionOf(database(),
                                       QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_kadr_pd "
                                                      "where dic_stan_zapisi_id <> 9 order by 1, 2, 3, 4"),
                                       m_inst));
        QVERIFY(m_files.isValid());
        QImage photo(300, 380, QImage::Format_RGB32);
        photo.fill(QColor(200, 120, 40));
        QVERIFY(photo.save(m_files.filePath(QStringLiteral("photo.png"))));
    }

    // A new card filled page by page, stored when the passport page is left and on "Зберегти".
    void newCardPageByPage() {
        const QString tax = taxNumber(m_birth, 1234);
        QVariantList registration, residence;
        int storedOnLeaving = -1;
        TWorkerKey stored;
        const bool opened = apptest::WithNextWindow([&] { stored = newCard(m_inst); }, [&](QWidget* w) {
            auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            const QString pd = QStringLiteral("REG_KADR_PD");
            QCOMPARE(pages(card)->currentIndex(), 0);
            typeInto(card, pd, "PRIZVISCHE", QStringLiteral("  -кам'янська "));
            typeInto(card, pd, "IMYA", QStringLiteral("Мар'яна"));
            typeInto(card, pd, "POBATKOVI", QStringLiteral("олегівна"));
            QCOMPARE(field<QLineEdit>(card, pd, "PRIZVISCHE")->text(), QString("Кам'янська"));
            QCOMPARE(field<QLineEdit>(card, pd, "FIO")->text(), QString("Кам'янська М.О."));
            choose(card, pd, "SEX", QStringLiteral("жіноча"));
            typeInto(card, pd, "NARODG_DATE", m_birth.toString("dd.MM.yyyy"));
            typeInto(card, pd, "NARODG_MISCE", QStringLiteral("м. Кам'янець-Подільський"));
            typeInto(card, pd, "IDENT_KOD", tax);
            choose(card, pd, "DIC_MED_PRAC_ID2", QStringLiteral("молодший медперсонал"));
            typeInto(card, pd, "PASPORT_SER", QStringLiteral("КА"));
            typeInto(card, pd, "PASPORT_NOM", QStringLiteral("123456"));
            typeInto(card, pd, "PASPORT_VID_KIM", QStringLiteral("Кам'янець-Подільський МВ УМВС"));
            typeInto(card, pd, "TEL_MOB", QStringLiteral("0671234567"));
            registration = pickSettlement(field<QPushButton>(card, pd, "PROP_PICK"), QStringLiteral("'"));
            QCOMPARE(registration.size(), 4);
            // the registration picked on the passport page gives the empty residence the same place
            QCOMPARE(field<QLineEdit>(card, pd, "ADRES")->text(), registration[3].toString());
            typeInto(card, pd, "PROPISKA", QStringLiteral("вул. Об'їзна, 5, кв. 7"));
            typeInto(card, pd, "PROP_IND", QStringLiteral("32300"));
            // the photo, from a file chosen in the picture dialog
            QPushButton* photo = field<QPushButton>(card, pd, "Button4");
            QCOMPARE(photo->text(), QString("Внести фото"));
            QVERIFY(apptest::WithNextWindow([photo] { photo->click(); },
                                            [&](QWidget* d) { apptest::ChooseFile(d, m_files.filePath(QStringLiteral("photo.png"))); }));
            QVERIFY2(photo->text() == QString("Вилучити фото"), qPrintable(m_program->Errors().join('\n')));
            const int before = scalar(QStringLiteral("select count(*) from reg_kadr_pd")).toInt();
            // leaving the changed passport page stores the new card
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("ZVIT")));
            QCOMPARE(pages(card)->currentIndex(), pageIndex(card, QStringLiteral("ZVIT")));
            storedOnLeaving = scalar(QStringLiteral("select count(*) from reg_kadr_pd")).toInt() - before;
            const QString zv = QStringLiteral("ZVIT");
            residence = pickSettlement(field<QPushButton>(card, zv, "ADRES_PICK"), QStringLiteral("ь"));
            QCOMPARE(residence.size(), 4);
            typeInto(card, zv, "ADRES", QStringLiteral("вул. Соборна, 1"));
            typeInto(card, zv, "ADRES_IND", QStringLiteral("29000"));
            typeInto(card, zv, "EMAIL", QStringLiteral("maryana@example.com"));
            typeInto(card, zv, "SVID_SER", QStringLiteral("АБ"));
            typeInto(card, zv, "SVID_NOM", QStringLiteral("778899"));
            typeInto(card, zv, "P2_LAST_JOB", QStringLiteral("ТОВ \"Прик'ладне\""));
            choose(card, zv, "AFTEREDU", QStringLiteral("резидентура"));
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_TRUD")));
            const QString tb = QStringLiteral("REG_KADR_TRUD");
            typeInto(card, tb, "TRUD_SER", QStringLiteral("БТ-I"));
            typeInto(card, tb, "TRUD_NOM", QStringLiteral("0042"));
            typeInto(card, tb, "STAG_YEAR", QStringLiteral("2"));
            typeInto(card, tb, "STAG_MONTH", QStringLiteral("5"));
            typeInto(card, tb, "STAG_DAY", QStringLiteral("20"));
            QTest::keyClick(card, Qt::Key_F2);
            QVERIFY2(!card->isVisible(), qPrintable(m_program->Errors().join('\n')));
        });
        QVERIFY(opened);
        QCOMPARE(storedOnLeaving, 1);
        QVERIFY2(stored.Worker > 0, qPrintable(m_program->Errors().join('\n')));
        m_key = stored;

        const QVariantMap row = cardRow(m_key);
        QVERIFY(!row.isEmpty());
        const QVariantMap expected{
            {"PRIZVISCHE", "Кам'янська"}, {"IMYA", "Мар'яна"}, {"POBATKOVI", "Олегівна"}, {"FIO", "Кам'янська М.О."},
            {"SEX", "жіноча"}, {"NARODG_DATE", m_birth}, {"NARODG_MISCE", "м. Кам'янець-Подільський"},
            {"IDENT_KOD", tax}, {"DIC_MED_PRAC_ID2", 3}, {"PASPORT_SER", "КА"}, {"PASPORT_NOM", "123456"},
            {"PASPORT_VID_KIM", "Кам'янець-Подільський МВ УМВС"}, {"TEL_MOB", "0671234567"},
            {"PROP_DIC_OBLAST_ID", registration[0]}, {"PROP_DIC_RAYON_USTAN_ID", registration[1]},
            {"PROP_DIC_NAS_PUNKT_ID", registration[2]}, {"PROPISKA", "вул. Об'їзна, 5, кв. 7"}, {"PROP_IND", "32300"},
            {"ADRES_DIC_OBLAST_ID", residence[0]}, {"ADRES_DIC_RAYON_USTAN_ID", residence[1]},
            {"ADRES_DIC_NAS_PUNKT_ID", residence[2]}, {"ADRES", "вул. Соборна, 1"}, {"ADRES_IND", "29000"},
            {"EMAIL", "maryana@example.com"}, {"SVID_SER", "АБ"}, {"SVID_NOM", "778899"},
            {"P2_LAST_JOB", "ТОВ \"Прик'ладне\""}, {"AFTEREDU", 1}, {"TRUD_SER", "БТ-I"}, {"TRUD_NOM", "0042"},
            {"STAG_YEAR", 2}, {"STAG_MONTH", 5}, {"STAG_DAY", 20}, {"PHOTO_EXT", "jpg"},
            {"TAB_NOM", QString::number(m_key.Worker)}, {"DIC_STAN_ZAPISI_ID", 8}, {"GROMAD_UKR", "так"},
            {"TEL", QVariant()}, {"ZVILN_DATA", QVariant()}, {"PRIN_DATE", QVariant()}};
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant got = row.value(it.key());
            if (!it.value().isValid())
                QVERIFY2(!got.isValid(), qPrintable(it.key()));
            else if (it.value().typeId() == QMetaType::QDate)
                QCOMPARE(got.toDate(), it.value().toDate());
            else
                QVERIFY2(got.toString().trimmed() == it.value().toString(),
                         qPrintable(it.key() + ": " + got.toString() + " != " + it.value().toString()));
        }
        const QImage stored150 = QImage::fromData(row.value("PHOTO").toByteArray());
        QCOMPARE(stored150.size(), QSize(150, 190));
    }

    // A new card cancelled before any page was left leaves nothing in the database.
    void newCardCancelledLeavesNothing() {
        const int before = scalar(QStringLiteral("select count(*) from reg_kadr_pd")).toInt();
        TWorkerKey stored{m_inst, -1};
        QVERIFY(apptest::WithNextWindow([&] { stored = newCard(m_inst); }, [&](QWidget* w) {
            auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            typeInto(card, QStringLiteral("REG_KADR_PD"), "PRIZVISCHE", QStringLiteral("О'Браєн"));
            QTest::keyClick(card, Qt::Key_Escape);
            QVERIFY(!card->isVisible());
        }));
        QCOMPARE(stored.Worker, 0);
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_kadr_pd")).toInt(), before);
    }

    // Reopened, the card shows every field as typed and the photo.
    void reopenedAsTyped() {
        QVERIFY(m_key.Worker > 0);
        const QVariantMap before = cardRow(m_key);
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            const QString pd = QStringLiteral("REG_KADR_PD");
            QCOMPARE(field<QLineEdit>(card, pd, "PRIZVISCHE")->text(), QString("Кам'янська"));
            QCOMPARE(field<QLineEdit>(card, pd, "IMYA")->text(), QString("Мар'яна"));
            QCOMPARE(field<QLineEdit>(card, pd, "IDENT_KOD")->text(), before.value("IDENT_KOD").toString());
            QCOMPARE(field<TDateEdit>(card, pd, "NARODG_DATE")->date(), m_birth);
            QCOMPARE(field<QComboBox>(card, pd, "SEX")->currentText(), QString("жіноча"));
            QCOMPARE(field<QComboBox>(card, pd, "DIC_MED_PRAC_ID2")->currentText(), QString("молодший медперсонал"));
            QCOMPARE(field<QLineEdit>(card, pd, "PROPISKA")->text(), QString("вул. Об'їзна, 5, кв. 7"));
            QVERIFY(!field<QLineEdit>(card, pd, "PROP_DIC_NAS_PUNKT_ID")->text().isEmpty());
            QVERIFY(!field<QLineEdit>(card, pd, "PROP_REGION_NAME")->text().isEmpty());
            QCOMPARE(field<QPushButton>(card, pd, "Button4")->text(), QString("Вилучити фото"));
            QVERIFY(card->windowTitle().startsWith(QStringLiteral("Кам'янська М.О. (")));
            // the other data pages are built when first shown
            const QString zv = QStringLiteral("ZVIT");
            pages(card)->setCurrentIndex(pageIndex(card, zv));
            QCOMPARE(field<QLineEdit>(card, zv, "P2_LAST_JOB")->text(), QString("ТОВ \"Прик'ладне\""));
            QCOMPARE(field<QLineEdit>(card, zv, "ADRES")->text(), QString("вул. Соборна, 1"));
            QCOMPARE(field<QComboBox>(card, zv, "AFTEREDU")->currentText(), QString("резидентура"));
            const QString tb = QStringLiteral("REG_KADR_TRUD");
            pages(card)->setCurrentIndex(pageIndex(card, tb));
            QCOMPARE(field<QLineEdit>(card, tb, "TRUD_SER")->text(), QString("БТ-I"));
            pages(card)->setCurrentIndex(0);
            // the services the record editors call reach the card shown
            QCOMPARE(CurrentCard(), card);
            const TSettlementPickerInputs in = GetVals4DicNasPunkt(QStringLiteral("prop"));
            QCOMPARE(in.settlement, before.value("PROP_DIC_NAS_PUNKT_ID").toInt());
            QCOMPARE(in.region, before.value("PROP_DIC_OBLAST_ID").toInt());
            TDateEdit date;
            date.setText(m_birth.toString("dd.MM.yyyy"));
            QVERIFY(isDateMinNarodg4PD(&date));
            date.setText(m_birth.addDays(1).toString("dd.MM.yyyy"));
            QVERIFY(!isDateMinNarodg4PD(&date));
            QCOMPARE(field<QLineEdit>(card, tb, "STAG_MONTH")->text(), QString("5"));
        }));
        QCOMPARE(cardRow(m_key), before);
    }

    // In the Russian interface (the program's own language setting) the card shows the stored
    // word of its sex list in Russian and, saved, keeps the word as it was.
    void storedWordsInRussian() {
        QVERIFY(m_key.Worker > 0);
        TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 1);
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("ru")));
        const auto restore = qScopeGuard([] {
            TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 0);
            InstallInterfaceLanguage(QStringLiteral("uk"));
        });
        QString shown;
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            const QString pd = QStringLiteral("REG_KADR_PD");
            shown = field<QComboBox>(card, pd, "SEX")->currentText();
            typeInto(card, pd, "NARODG_MISCE", QStringLiteral("с. Мар'янівка"));
            QTest::keyClick(card, Qt::Key_F2);
            QVERIFY2(!card->isVisible(), qPrintable(m_program->Errors().join('\n')));
        }));
        QCOMPARE(shown, QStringLiteral("женский"));
        const QVariantMap row = cardRow(m_key);
        QCOMPARE(row.value("SEX").toString().trimmed(), QStringLiteral("жіноча"));
        QCOMPARE(row.value("NARODG_MISCE").toString().trimmed(), QStringLiteral("с. Мар'янівка"));
    }

    // Opening a card and going through every page stores nothing: a photo stored without its
    // extension stays, a citizen's residence permit stays.
    void openingAndPagingStoreNothing() {
        QVERIFY(m_key.Worker > 0);
        execute(QStringLiteral("update reg_kadr_pd set photo_ext = null, vid_na_prog = 'так', vid_na_prog_nom_dov = '17', "
                               "vid_na_prog_dov_kim = 'ДМС', gitlo = 'так', dic_gitlo_id = 1"),
                m_key);
        const QVariantMap before = cardRow(m_key);
        QVERIFY(!before.value("PHOTO").toByteArray().isEmpty());
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            QCOMPARE(field<QPushButton>(card, "REG_KADR_PD", "Button4")->text(), QString("Вилучити фото"));
            for (int i = 0; i < pages(card)->count(); ++i)
                if (pages(card)->isTabVisible(i)) {
                    pages(card)->setCurrentIndex(i);
                    QCOMPARE(pages(card)->currentIndex(), i);
                }
            pages(card)->setCurrentIndex(0);
            QCOMPARE(pages(card)->currentIndex(), 0);
            QVERIFY(!card->Modified());
        }));
        QCOMPARE(cardRow(m_key), before);
        execute(QStringLiteral("update reg_kadr_pd set photo_ext = 'jpg', vid_na_prog = 'ні', vid_na_prog_nom_dov = null, "
                               "vid_na_prog_dov_kim = null, dic_gitlo_id = 0"),
                m_key);
    }

    // A worker of the demo with his posts: paging through the whole card (the posts page left
    // through its check) writes neither his card nor his posts.
    void pagingADemoWorkerStoresNothing() {
        TWorkerKey key;
        QVERIFY(apptest::WorkerOf(database(),
                                  QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from "
                                                 "reg_kadr_rabota group by 1, 2, 3, 4, 5 having count(*) > 1 order by 1, 2, 3, 4, 5"),
                                  key));
        auto posts = [&] {
            return apptest::Rows(database(),
                                 QStringLiteral("select * from reg_kadr_rabota where dic_oblast_id = :r and gruppa = :g and "
                                                "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w order by reg_kadr_rabota_id"),
                                 apptest::WorkerKeyParams(key));
        };
        const QVariantMap card = cardRow(key);
        const QList<QVariantList> held = posts();
        QVERIFY(withCard(key, [&](TFormReg_Kadr_PDEd* c) {
            for (int i = 0; i < pages(c)->count(); ++i)
                if (pages(c)->isTabVisible(i)) {
                    pages(c)->setCurrentIndex(i);
                    QCOMPARE(pages(c)->currentIndex(), i);
                }
            pages(c)->setCurrentIndex(0);
            QVERIFY(!c->Modified());
        }));
        QCOMPARE(cardRow(key), card);
        QCOMPARE(posts(), held);
    }

    // "Зберегти" (F2) on a demo worker's card opened by "Змінити" of the personnel register, with
    // nothing typed, runs no write statement, leaves his row as it was and closes the card: also
    // when the stored row is one the card's checks would correct (the series "-" of an ID card,
    // a staff type other than his main post's, which the check offers to take, answered yes).
    void savingUnchangedCardWritesNothing_data() {
        QTest::addColumn<QString>("stored"); // the column set before the card opens, "COLUMN=value"
        QTest::newRow("as the demo made it") << QString();
        QTest::newRow("ID card stored with the series '-'") << QStringLiteral("PASPORT_SER=-");
        QTest::newRow("staff type other than the main post's") << QStringLiteral("DIC_MED_PRAC_ID2=@other");
    }
    void savingUnchangedCardWritesNothing() {
        QFETCH(QString, stored);
        // a working demo worker whose main post names a staff type of the dictionary
        const QList<QVariantList> found = apptest::Rows(
            database(), QStringLiteral("select first 1 r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                       "m.dic_med_prac_id from reg_kadr_rabota r join dic_med_prac m on m.nazva = "
                                       "r.nazva_med_prac join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id and k.gruppa = "
                                       "r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and "
                                       "k.reg_kadr_pd_id = r.reg_kadr_pd_id where r.noviy = 'так' and r.dic_tip_sumis_id = 0 "
                                       "and r.stan_zapisi = '1' and k.dic_med_prac_id2 = m.dic_med_prac_id and "
                                       "k.dic_stan_zapisi_id = 0 order by 1, 2, 3, 4, 5"));
        QVERIFY(!found.isEmpty());
        const QVariantList& w = found.first();
        const TWorkerKey key = apptest::WorkerKeyOf(w);
        const QVariantMap original = cardRow(key);
        auto restore = qScopeGuard([&] {
            if (!stored.isEmpty()) {
                const QString column = stored.section('=', 0, 0);
                execute(QStringLiteral("update reg_kadr_pd set %1 = :v").arg(column), key, {{"v", original.value(column)}});
            }
        });
        if (!stored.isEmpty()) {
            const QString column = stored.section('=', 0, 0);
            QVariant value = stored.section('=', 1);
            if (value == QStringLiteral("@other"))
                value = scalar(QStringLiteral("select min(dic_med_prac_id) from dic_med_prac where dic_med_prac_id <> :t"),
                               {{"t", w[5]}});
            QVERIFY(value.isValid());
            execute(QStringLiteral("update reg_kadr_pd set %1 = :v").arg(column), key, {{"v", value}});
        }
        const QVariantMap before = cardRow(key);
        QStringList ran;
        bool shown = false, closed = false;
        QVERIFY2(openCardFromTheRegister(key, [&](TFormReg_Kadr_PDEd* card) {
            QCOMPARE(card->WorkerKey().Worker, key.Worker);
            QCOMPARE(pages(card)->currentIndex(), pageIndex(card, QStringLiteral("REG_KADR_PD")));
            shown = true;
            db::SetStatementWatcher([&](const db::Database&, const QString& sql, const QList<QVariant>&) { ran << sql; });
            auto unwatch = qScopeGuard([] { db::SetStatementWatcher({}); });
            QTest::keyClick(card, Qt::Key_F2);
            closed = !card->isVisible();
        }), qPrintable(m_program->Errors().join('\n')));
        QVERIFY(shown);
        QStringList writes;
        static const QRegularExpression write(QStringLiteral("^\\s*(insert|update|delete|merge|execute|alter|create|drop)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
        for (const QString& sql : std::as_const(ran))
            if (write.match(sql).hasMatch())
                writes << sql.simplified();
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QStringLiteral(" | "))));
        QCOMPARE(cardRow(key), before);
        QVERIFY(closed);
    }

    // Leaving a data page stores its row when something changed and only then.
    void leavingDataPageStoresWhenChanged() {
        QVERIFY(m_key.Worker > 0);
        const QVariantMap before = cardRow(m_key);
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            const int family = pageIndex(card, QStringLiteral("REG_KADR_ATTEST"));
            pages(card)->setCurrentIndex(family);
            QCOMPARE(pages(card)->currentIndex(), family);
            QCOMPARE(cardRow(m_key), before); // unchanged: nothing stored
            pages(card)->setCurrentIndex(0);
            typeInto(card, QStringLiteral("REG_KADR_PD"), "TEL", QStringLiteral("0382-65-43-21"));
            pages(card)->setCurrentIndex(family);
            QCOMPARE(cardRow(m_key).value("TEL").toString(), QString("0382-65-43-21"));
            QVERIFY(card->Modified());
            // a check that fails keeps the user on the page and stores nothing
            pages(card)->setCurrentIndex(0);
            typeInto(card, QStringLiteral("REG_KADR_PD"), "IDENT_KOD", QStringLiteral("123"));
            pages(card)->setCurrentIndex(family);
            QCOMPARE(pages(card)->currentIndex(), 0);
            QCOMPARE(cardRow(m_key).value("IDENT_KOD"), before.value("IDENT_KOD"));
        }));
        // Cancel drops what was not stored
        QCOMPARE(cardRow(m_key).value("IDENT_KOD"), before.value("IDENT_KOD"));
    }

    // Leaving the education page with several educations and none chosen as the main one asks;
    // "так" keeps the user there, "ні" takes the newest. One education becomes the main one.
    void mainEducationOnLeaving() {
        QVERIFY(m_key.Worker > 0);
        const QString insert = QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                              "reg_kadr_pd_id, reg_kadr_obraz_id, nazva_institut) values (:r, :g, :t, :u, :w, :id, :n)");
        auto addEducation = [&](int id, const QString& name) {
            apptest::Exec(database(), insert, workerParams(m_key, {{"id", id}, {"n", name}}));
        };
        execute(QStringLiteral("update reg_kadr_pd set reg_kadr_obraz_id = null"), m_key);
        addEducation(901, QStringLiteral("Кам'янець-Подільський медичний коледж"));
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            const int education = pageIndex(card, QStringLiteral("REG_KADR_OBRAZ"));
            pages(card)->setCurrentIndex(education);
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
        }));
        QCOMPARE(cardRow(m_key).value("REG_KADR_OBRAZ_ID").toInt(), 901);

        execute(QStringLiteral("update reg_kadr_pd set reg_kadr_obraz_id = null"), m_key);
        addEducation(902, QStringLiteral("Вінницький медичний університет"));
        m_program->ClearMessages();
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            const int education = pageIndex(card, QStringLiteral("REG_KADR_OBRAZ"));
            pages(card)->setCurrentIndex(education);
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
            QCOMPARE(pages(card)->currentIndex(), education); // "так": corrected by hand
            QVERIFY(!cardRow(m_key).value("REG_KADR_OBRAZ_ID").isValid());
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
            m_program->SetAnswerer({});
            QCOMPARE(pages(card)->currentIndex(), pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
        }));
        QVERIFY(m_program->Messages().size() >= 1);
        QVERIFY(m_program->Messages().first().text.startsWith(QStringLiteral("Необхідно вибрати основну освіту.")));
        QCOMPARE(cardRow(m_key).value("REG_KADR_OBRAZ_ID").toInt(), 902);
        execute(QStringLiteral("update reg_kadr_pd set reg_kadr_obraz_id = null"), m_key);
        execute(QStringLiteral("delete from reg_kadr_obraz"), m_key);
    }

    // The attached files of the worker are docked in their page.
    void attachedFilesDocked() {
        QVERIFY(m_key.Worker > 0);
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_Images")));
            auto* files = card->Page(QStringLiteral("REG_Images"))->findChild<TImagesForm*>();
            QVERIFY(files);
            QCOMPARE(files->Worker().Worker, m_key.Worker);
            QVERIFY(files->isVisible());
            // the work-book page: the book's entries, and the length of service on the second tab
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_TRUD")));
            QWidget* book = card->Page(QStringLiteral("REG_KADR_TRUD"));
            auto* tabs = book->findChild<QTabWidget*>(QStringLiteral("WorkBookPages"));
            QVERIFY(tabs);
            auto* entries = book->findChild<TFormReg_Kadr_Trud*>();
            QVERIFY(entries);
            QCOMPARE(entries->Worker().Worker, m_key.Worker);
            QVERIFY(book->findChild<QWidget*>(QStringLiteral("WorkBookHeader"))->isVisible());
            tabs->setCurrentIndex(1);
            QVERIFY(!book->findChild<QWidget*>(QStringLiteral("WorkBookHeader"))->isVisible());
            QVERIFY(book->findChild<TFormReg_Kadr_Experience*>());
            // the surname changes
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_PRIZV")));
            auto* surnames = card->Page(QStringLiteral("REG_KADR_PRIZV"))->findChild<TFormReg_Kadr_Prizv*>();
            QVERIFY(surnames);
            QCOMPARE(surnames->Worker().Worker, m_key.Worker);
            // leaving the page closed the book
            QVERIFY(!book->findChild<QTabWidget*>(QStringLiteral("WorkBookPages")) ||
                    !book->findChild<QTabWidget*>(QStringLiteral("WorkBookPages"))->isVisible());
            // the posts window is docked in its page, on this worker
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_RABOTA")));
            auto* posts = card->Page(QStringLiteral("REG_KADR_RABOTA"))->findChild<TPostsForm*>();
            QVERIFY(posts);
            QVERIFY(posts->isVisible());
            QVERIFY(!posts->property("modified").toBool());
            QVERIFY(!card->Page(QStringLiteral("REG_KADR_RABOTA"))->findChild<QPushButton*>(QStringLiteral("NotBuiltNote")));
        }));
    }

    // "Місце прожив." of the passport page opens the place-of-residence window on the card's row;
    // Скасувати leaves the card as it was.
    void residenceWindow() {
        QVERIFY(m_key.Worker > 0);
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_PD")));
            auto* button = card->Page(QStringLiteral("REG_KADR_PD"))->findChild<QPushButton*>(QStringLiteral("ADRES_DIC_NAS_PUNKT_ID"));
            QVERIFY(button);
            const QString before = card->Page(QStringLiteral("REG_KADR_PD"))->findChild<QLineEdit*>(QStringLiteral("ADRES"))->text();
            QVERIFY(apptest::WithNextWindow([button] { button->click(); }, [&](QWidget* w) {
                auto* residence = qobject_cast<TFormAdres*>(w);
                QVERIFY(residence);
                QCOMPARE(residence->findChild<QLineEdit*>(QStringLiteral("ADRES"))->text(), before);
                QVERIFY(!residence->findChild<QLineEdit*>(QStringLiteral("ADRES_DIC_NAS_PUNKT_ID"))->text().isEmpty());
                residence->findChild<QLineEdit*>(QStringLiteral("ADRES"))->setText(QStringLiteral("змінено й скасовано"));
                residence->reject();
            }));
            QCOMPARE(card->Page(QStringLiteral("REG_KADR_PD"))->findChild<QLineEdit*>(QStringLiteral("ADRES"))->text(), before);
        }));
    }

    // The boxes of the card that only show what a group's button fills lead to that button: a click
    // in the main post's, the education's, the attestation's or the newest course's boxes lands on
    // "Основна посада", "Освіта", "Атестація" or "Кваліфікація"; in a place name on its "..." (on
    // both pages that hold the addresses); in the residence shown on the passport page on "Місце
    // прожив.". Ctrl+F1 there presses the button.
    void readOnlyBoxesLeadToTheirButtons_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens"); // the card's page the button turns to, else a window
        QTest::newRow("main post") << "REG_KADR_PD" << "RABOTA_NAZVA_POS_SHTAT" << "MainPostButton" << "";
        QTest::newRow("education") << "REG_KADR_PD" << "OBRAZ_MED_NOT" << "EducationButton" << "REG_KADR_OBRAZ";
        QTest::newRow("attestation") << "REG_KADR_PD" << "KATEG_NAZVA" << "AttestationButton" << "REG_KADR_ATTEST";
        QTest::newRow("qualification") << "REG_KADR_PD" << "KVAL_VID_PIDG" << "QualificationButton" << "REG_KADR_KVAL";
        QTest::newRow("registration settlement") << "REG_KADR_PD" << "PROP_DIC_NAS_PUNKT_ID" << "PROP_PICK" << "";
        QTest::newRow("registration region") << "REG_KADR_PD" << "PROP_REGION_NAME" << "PROP_PICK" << "";
        QTest::newRow("residence shown") << "REG_KADR_PD" << "ADRES" << "ADRES_DIC_NAS_PUNKT_ID" << "";
        QTest::newRow("residence district, additional page") << "ZVIT" << "ADRES_DISTRICT_NAME" << "ADRES_PICK" << "";
        QTest::newRow("registration settlement, additional page") << "ZVIT" << "PROP_DIC_NAS_PUNKT_ID" << "PROP_PICK" << "";
    }
    void readOnlyBoxesLeadToTheirButtons() {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, opens);
        TWorkerKey key;
        QVERIFY(apptest::WorkerOf(
            database(), QStringLiteral("select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from "
                                       "reg_kadr_pd k where k.dic_stan_zapisi_id = 0 and k.prop_dic_nas_punkt_id is not null and exists (select 1 "
                                       "from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
                                       "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
                                       "k.reg_kadr_pd_id and r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0) order by 1, 2, 3, 4, 5"),
            key));
        bool pressed = false;
        QVERIFY2(openCardFromTheRegister(key, [&](TFormReg_Kadr_PDEd* card) {
            pages(card)->setCurrentIndex(pageIndex(card, page));
            QWidget* on = card->Page(page);
            QVERIFY(on && on->isVisible());
            auto* shown = on->findChild<QLineEdit*>(box);
            auto* pick = on->findChild<QPushButton*>(button);
            QVERIFY(shown && pick);
            QVERIFY(shown->isReadOnly() && !(shown->focusPolicy() & Qt::TabFocus));
            QVERIFY(pick->isEnabled());
            card->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(card));
            QTest::mouseClick(shown, Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pick));
            // Ctrl+F1 presses it: the page it turns to shows, a window it opens is closed unchanged
            if (!opens.isEmpty()) {
                QTest::keyClick(pick, Qt::Key_F1, Qt::ControlModifier);
                pressed = pages(card)->currentIndex() == pageIndex(card, opens);
            } else {
                pressed = apptest::WithNextWindow([pick] { QTest::keyClick(pick, Qt::Key_F1, Qt::ControlModifier); }, [](QWidget* opened) {
                    if (auto* d = qobject_cast<QDialog*>(opened))
                        d->reject();
                    else
                        opened->close();
                });
            }
            card->reject();
        }), qPrintable(m_program->Errors().join('\n')));
        QVERIFY(pressed);
    }

    // The passport page's summary of the main post, education and attestation says what each box
    // holds: "Підрозділ" and "ст." ("ставка") before the post's subdivision and rate, "Базовий
    // рівень" before the base level of the main education, "Категорія", "Термін атестац. до:" and
    // "Наказ:" before the attestation's category, end and the order it was given by.
    void summaryBoxesWithTheirCaptions() {
        TWorkerKey key;
        QVERIFY(apptest::WorkerOf(
            database(), QStringLiteral("select first 1 k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, "
                                       "k.reg_kadr_attest_id, k.reg_kadr_obraz_id from reg_kadr_pd k where k.dic_stan_zapisi_id = 0 "
                                       "and k.reg_kadr_attest_id is not null and k.reg_kadr_obraz_id is not null and exists "
                                       "(select 1 from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and r.gruppa = "
                                       "k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id "
                                       "= k.reg_kadr_pd_id and r.reg_kadr_rabota_id = k.reg_kadr_rabota_id) order by 1, 2, 3, 4, 5"),
            key));
        // a known order and a level of the base level "2" (secondary special)
        execute(QStringLiteral("update reg_kadr_attest set attest_nakaz_nom = 'А-17', attest_nakaz_date = '2024-03-12', "
                               "termin_date_to = '2029-03-11'"),
                key);
        execute(QStringLiteral("update reg_kadr_obraz set dic_riven_osvit_id = 3"), key);
        QVERIFY2(openCardFromTheRegister(key, [&](TFormReg_Kadr_PDEd* card) {
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_PD")));
            QWidget* page = card->Page(QStringLiteral("REG_KADR_PD"));
            const auto box = [&](const char* name) { return page->findChild<QLineEdit*>(QString::fromLatin1(name)); };
            // the caption standing just before a box on its line
            const auto captionOf = [&](QLineEdit* e) -> QLabel* {
                QLabel* best = nullptr;
                const QRect r(e->mapTo(page, QPoint(0, 0)), e->size());
                for (QLabel* l : page->findChildren<QLabel*>()) {
                    if (!l->isVisible())
                        continue;
                    const QRect lr(l->mapTo(page, QPoint(0, 0)), l->size());
                    if (lr.right() > r.left() || lr.bottom() < r.top() || lr.top() > r.bottom())
                        continue;
                    if (!best || lr.right() > best->mapTo(page, QPoint(0, 0)).x() + best->width() - 1)
                        best = l;
                }
                return best;
            };
            struct Expected {
                const char* box;
                QString caption, hint, text;
            };
            const Expected expected[] = {
                {"RABOTA_NAZVA_PODR", QStringLiteral("Підрозділ"), {}, {}},
                {"RABOTA_STAVKA", QStringLiteral("ст."), QStringLiteral("ставка"), {}},
                {"RIVEN_RIVEN_BASE", QStringLiteral("Базовий рівень"), {}, QStringLiteral("середня спеціальна")},
                {"KATEG_NAZVA", QStringLiteral("Категорія"), {}, {}},
                {"ATTEST_TERMIN_DATE_TO", QStringLiteral("Термін атестац. до:"), QStringLiteral("Термін атестації до:"),
                 QStringLiteral("11.03.2029")},
                {"ATTEST_ATTEST_NAKAZ_NOM", QStringLiteral("Наказ:"), {}, QStringLiteral("А-17")},
            };
            for (const Expected& x : expected) {
                QLineEdit* e = box(x.box);
                QVERIFY2(e && e->isVisible(), x.box);
                QLabel* caption = captionOf(e);
                QVERIFY2(caption, x.box);
                QCOMPARE(caption->text(), x.caption);
                QCOMPARE(caption->toolTip(), x.hint);
                if (!x.text.isEmpty())
                    QCOMPARE(e->text(), x.text);
            }
            QCOMPARE(box("ATTEST_ATTEST_NAKAZ_DATE")->text(), QStringLiteral("12.03.2024"));
            QVERIFY(!box("RABOTA_STAVKA")->text().isEmpty());
            card->reject();
        }), qPrintable(m_program->Errors().join('\n')));
    }

    // The personnel register of the main menu opens the card of its current worker ("Змінити")
    // and a new card ("Новий").
    // Opened on a post, the card's posts page stands on that post (a left post among all rows).
    void cardOnAPost_data() {
        QTest::addColumn<int>("post");
        QTest::newRow("a post held, not the first") << 2;
        QTest::newRow("a post left") << 3;
    }
    void cardOnAPost() {
        QFETCH(int, post);
        QVERIFY(m_key.Worker > 0);
        execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
        addPostRow(1, QStringLiteral("1"), 0.5);
        addPostRow(2, QStringLiteral("1"), 0.5, false);
        addPostRow(3, QStringLiteral("2"), 0.5, false);
        execute(QStringLiteral("update reg_kadr_rabota set tab_nom = 'П-' || reg_kadr_rabota_id, nakaz_nom = 'К-' || "
                               "reg_kadr_rabota_id, nakaz_data = '2020-01-09'"),
                m_key);
        const QVariantMap before = cardRow(m_key);
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        int shown = 0;
        QVERIFY(apptest::WithNextWindow([&] { openCard(m_key, nullptr, TPostKey{m_key, post}); }, [&](QWidget* w) {
            auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            // the passport page shows the post's hire, order and tab number, read-only
            const QString pd = QStringLiteral("REG_KADR_PD");
            QCOMPARE(field<TDateEdit>(card, pd, "PRIN_DATE")->date(), QDate(2020, 1, 10));
            QCOMPARE(field<QLineEdit>(card, pd, "PRIN_NAKAZ_NOM")->text(), QStringLiteral("К-%1").arg(post));
            QCOMPARE(field<QLineEdit>(card, pd, "TAB_NOM")->text(), QStringLiteral("П-%1").arg(post));
            QCOMPARE(field<TDateEdit>(card, pd, "ZVILN_DATA")->date(), post == 3 ? QDate(2024, 5, 31) : QDate());
            QVERIFY(field<QLineEdit>(card, pd, "TAB_NOM")->isReadOnly());
            QVERIFY(field<TDateEdit>(card, pd, "PRIN_DATE")->isReadOnly());
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_RABOTA")));
            auto* posts = card->Page(QStringLiteral("REG_KADR_RABOTA"))->findChild<TPostsForm*>();
            QVERIFY(posts);
            shown = posts->Posts().asInt(QStringLiteral("REG_KADR_RABOTA_ID"));
            QCOMPARE(posts->PostsGrid()->currentIndex().row(), posts->Posts().currentRow());
            pages(card)->setCurrentIndex(0);
        }));
        m_program->SetAnswerer({});
        QCOMPARE(shown, post);
        QCOMPARE(cardRow(m_key), before); // the card's own hire data and tab number untouched
        execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
    }

    // In the register's view by posts "Змінити" opens the card on the post of the row.
    void cardFromTheRegisterOnAPost() {
        QVERIFY(m_key.Worker > 0);
        execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
        addPostRow(1, QStringLiteral("1"), 0.5);
        addPostRow(2, QStringLiteral("1"), 0.5, false);
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        int shown = 0;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
            reg->Action(QStringLiteral("SetByPostsViewAction"))->trigger();
            db::DataSet& list = *GridDataSet(reg->findChild<QTableView*>(QStringLiteral("RxDBGrid1")));
            QVERIFY(list.locate({"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID", "RABOTA_REG_KADR_RABOTA_ID"},
                                {m_key.Institution.Region, m_key.Institution.Group, m_key.Institution.Territory,
                                 m_key.Institution.Institution, m_key.Worker, 2}));
            QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* c) {
                auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(c);
                QVERIFY(card);
                pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_RABOTA")));
                auto* posts = card->Page(QStringLiteral("REG_KADR_RABOTA"))->findChild<TPostsForm*>();
                QVERIFY(posts);
                shown = posts->Posts().asInt(QStringLiteral("REG_KADR_RABOTA_ID"));
                pages(card)->setCurrentIndex(0);
            }));
            reg->Action(QStringLiteral("N462z"))->trigger(); // the full view again
        }), qPrintable(m_program->Errors().join('\n')));
        m_program->SetAnswerer({});
        QCOMPARE(shown, 2);
        execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
    }

    // Leaving the posts page checks the posts against the card. After the posts were changed the
    // status they imply is written without asking; when they were only looked at nothing is
    // written and what is wrong is told, the user choosing to stay ("так") or to go on.
    void postsCheckedOnLeaving() {
        QVERIFY(m_key.Worker > 0);
        execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
        execute(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 8, t2_date = null"), m_key);
        auto addPost = [&](const QString& state) {
            execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
            addPostRow(1, state, 1);
        };
        const int postsPage = [&] {
            int i = -1;
            withCard(m_key, [&](TFormReg_Kadr_PDEd* card) { i = pageIndex(card, QStringLiteral("REG_KADR_RABOTA")); });
            return i;
        }();
        QVERIFY(postsPage > 0);

        // a command of the posts window hired the candidate: he becomes a main worker on leaving
        m_program->ClearMessages();
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            pages(card)->setCurrentIndex(postsPage);
            auto* posts = card->Page(QStringLiteral("REG_KADR_RABOTA"))->findChild<TPostsForm*>();
            QVERIFY(posts);
            addPost(QStringLiteral("1"));
            posts->Modified = true;
            pages(card)->setCurrentIndex(0);
            QCOMPARE(pages(card)->currentIndex(), 0);
            QVERIFY(card->Modified());
        }));
        QVERIFY2(m_program->Messages().isEmpty(), qPrintable(m_program->Messages().value(0).text));
        QCOMPARE(cardRow(m_key).value("DIC_STAN_ZAPISI_ID").toInt(), 0);

        // the post was left behind the card's back and the posts were only looked at: nothing is
        // written, the user is told and stays or goes as he answers
        addPost(QStringLiteral("2"));
        const QVariantMap before = cardRow(m_key);
        for (int answer : {int(mrYes), int(mrNo)}) {
            m_program->ClearMessages();
            m_program->SetAnswerer([answer](const MessageRequest&) { return answer; });
            QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
                pages(card)->setCurrentIndex(postsPage);
                pages(card)->setCurrentIndex(0);
                QCOMPARE(pages(card)->currentIndex(), answer == int(mrYes) ? postsPage : 0);
                QVERIFY(!card->Modified());
                if (answer == int(mrYes)) {
                    m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
                    card->reject(); // Esc asks again; "ні" closes
                }
            }));
            m_program->SetAnswerer({});
            QVERIFY(!m_program->Messages().isEmpty());
            const QString text = m_program->Messages().first().text;
            QVERIFY2(text.startsWith(QStringLiteral("У посадах знайдені помилки:")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Статус працівника повинен бути \"звільнений\"")), qPrintable(text));
            QVERIFY(text.endsWith(QStringLiteral("Залишитись в закладці \"посади\" для подальшого корегування?")));
            QCOMPARE(cardRow(m_key), before);
        }

        // after a change two posts compete for the main post: the user is asked, and "ні" lets
        // the program choose one
        execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
        execute(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 0"), m_key);
        m_program->ClearMessages();
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            pages(card)->setCurrentIndex(postsPage);
            auto* posts = card->Page(QStringLiteral("REG_KADR_RABOTA"))->findChild<TPostsForm*>();
            QVERIFY(posts);
            addPostRow(1, QStringLiteral("1"), 0.5, false);
            addPostRow(2, QStringLiteral("1"), 0.5, false);
            posts->Modified = true;
            pages(card)->setCurrentIndex(0);
            QCOMPARE(pages(card)->currentIndex(), 0);
        }));
        m_program->SetAnswerer({});
        QVERIFY(!m_program->Messages().isEmpty());
        const QString asked = m_program->Messages().first().text;
        QVERIFY2(asked.contains(QStringLiteral("Відсутня основна посада")), qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("якщо відмовитись від корегування вона буде встановлена автоматично.")), qPrintable(asked));
        QVERIFY2(!asked.contains(QStringLiteral("Error #")), qPrintable(asked));
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_kadr_rabota where dic_oblast_id = :r and gruppa = :g and "
                                       "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w and noviy = 'так'"),
                        {{"r", m_key.Institution.Region}, {"g", m_key.Institution.Group}, {"t", m_key.Institution.Territory},
                         {"u", m_key.Institution.Institution}, {"w", m_key.Worker}})
                     .toInt(),
                 1);

        // a post without the fields the field dictionary asks of it: code 28 names them (the
        // staff post required, the order number recommended)
        execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
        addPostRow(1, QStringLiteral("1"), 1);
        execute(QStringLiteral("update reg_kadr_rabota set reg_shtat_id = null, nakaz_nom = null, nakaz_data = null"), m_key);
        m_program->ClearMessages();
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            pages(card)->setCurrentIndex(postsPage);
            pages(card)->setCurrentIndex(0);
            QCOMPARE(pages(card)->currentIndex(), 0);
        }));
        m_program->SetAnswerer({});
        QVERIFY(!m_program->Messages().isEmpty());
        const QString required = m_program->Messages().first().text;
        QVERIFY2(required.contains(QStringLiteral("В закладці посади заповнені не всі необхідні поля: Посада за штатним розписом")),
                 qPrintable(required));
        QVERIFY2(required.contains(QStringLiteral("В закладці посади заповнені не всі необхідні поля: Номер наказу "
                                                  "про призначення, Дата наказу про призначення")),
                 qPrintable(required));
        execute(QStringLiteral("delete from reg_kadr_rabota"), m_key);
        execute(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 8"), m_key);
    }

    // The register paints the rows of cards the photo operations marked: a photo found on the
    // photo colour, a photo that failed on the warning colour; unmarked rows as before.
    void registerRowsInPhotoColours() {
        QVERIFY(m_key.Worker > 0);
        auto& marks = verification::TPhotoMarks::instance();
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
            reg->KadrFilter();
            auto* grid = reg->findChild<QTableView*>(QStringLiteral("RxDBGrid1"));
            QVERIFY(grid);
            QVERIFY(grid->model()->rowCount() > 3);
            grid->setFocus();
            // three rows other than the current one: one found with a photo, one failed, one not marked
            db::DataSet& list = *GridDataSet(grid);
            const int current = list.currentRow();
            QList<int> rows;
            for (int r = 0; r < grid->model()->rowCount() && rows.size() < 3; ++r)
                if (r != current)
                    rows << r;
            auto keyOf = [&](int r) {
                auto v = [&](const char* c) { return list.valueAt(r, list.fieldIndex(QLatin1String(c))).toInt(); };
                return TWorkerKey{{v("DIC_OBLAST_ID"), v("GRUPPA"), v("TERRITORIY"), v("NOM_USTAN")}, v("REG_KADR_PD_ID")};
            };
            marks.Clear();
            marks.AddPhoto(keyOf(rows[0]));
            marks.AddPhoto(keyOf(rows[1]), QStringLiteral("Не вдалося прочитати фото"));
            grid->scrollToTop();
            const QImage image = grid->viewport()->grab().toImage();
            auto background = [&](int r) {
                const QRect cell = grid->visualRect(grid->model()->index(r, 0));
                return QColor(image.pixel(cell.left() + 2, cell.top() + 2));
            };
            QCOMPARE(background(rows[0]), QColor(0xA5, 0xFF, 0xFF));
            QCOMPARE(background(rows[1]), QColor(0xFF, 0xA5, 0xFF));
            QVERIFY(background(rows[2]) != QColor(0xA5, 0xFF, 0xFF) && background(rows[2]) != QColor(0xFF, 0xA5, 0xFF));
            marks.Clear();
        }), qPrintable(m_program->Errors().join('\n')));
    }

    void cardFromTheRegister() {
        QVERIFY(m_key.Worker > 0);
        bool edited = false, created = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
            reg->KadrFilter();
            QVERIFY(reg->LocateWorker(m_key));
            QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* c) {
                auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(c);
                QVERIFY(card);
                QCOMPARE(card->WorkerKey().Worker, m_key.Worker);
                QCOMPARE(field<QLineEdit>(card, "REG_KADR_PD", "PRIZVISCHE")->text(), QString("Кам'янська"));
                edited = true;
            }));
            QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("NewZ"))->trigger(); }, [&](QWidget* c) {
                auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(c);
                QVERIFY(card);
                QVERIFY(card->Card().inserting);
                created = true;
            }));
        }), qPrintable(m_program->Errors().join('\n')));
        QVERIFY(edited);
        QVERIFY(created);
    }

    // "Розрахувать": with automatic derivation off it only copies the staff type; a staff type
    // outside the form's tables switches the derivation off.
    void computeForm17_data() {
        QTest::addColumn<QString>("staffType");
        QTest::addColumn<QString>("automatic");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QString>("storedAuto");
        QTest::newRow("by hand: the staff type copied") << "молодший медперсонал" << "ні" << "" << 3 << "0";
        QTest::newRow("other staff: derivation off") << "інші" << "так" << "" << 6 << "0";
    }
    void computeForm17() {
        QFETCH(QString, staffType);
        QFETCH(QString, automatic);
        QFETCH(QString, warning);
        QFETCH(int, storedType);
        QFETCH(QString, storedAuto);
        QVERIFY(m_key.Worker > 0);
        execute(QStringLiteral("update reg_kadr_pd set dic_med_prac_id = null, is_auto = '1', dic_med_prac_id2 = :staff"), m_key,
                {{"staff", staffType.isEmpty() ? QVariant() : QVariant(staffType == "інші" ? 6 : 3)}});
        m_program->ClearMessages();
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            const QString zv = QStringLiteral("ZVIT");
            pages(card)->setCurrentIndex(pageIndex(card, zv));
            QCOMPARE(pages(card)->currentIndex(), pageIndex(card, zv));
            choose(card, zv, "IS_AUTO", automatic);
            field<QPushButton>(card, zv, "ComputeButton")->click();
            if (!warning.isEmpty()) {
                QVERIFY2(m_program->Messages().size() == 1 && m_program->Messages().first().text == warning,
                         qPrintable(m_program->Messages().isEmpty() ? QString() : m_program->Messages().first().text));
                return;
            }
            QCOMPARE(field<QLineEdit>(card, zv, "DIC_MED_PRAC_NAME")->text(), staffType);
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
        }));
        const QVariantMap row = cardRow(m_key);
        if (storedType < 0)
            QVERIFY(!row.value("DIC_MED_PRAC_ID").isValid());
        else
            QCOMPARE(row.value("DIC_MED_PRAC_ID").toInt(), storedType);
        QCOMPARE(row.value("IS_AUTO").toString(), storedAuto);
        execute(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = 3"), m_key);
    }

    // On a laptop screen (1366x768) each page of the card shows whole.
    void cardFitsTheLaptopScreen() {
        QVERIFY(m_key.Worker > 0);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
        QStringList faults;
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            for (const QString& page : {QStringLiteral("REG_KADR_PD"), QStringLiteral("ZVIT"), QStringLiteral("REG_KADR_TRUD"),
                                        QStringLiteral("REG_KADR_MOVA"), QStringLiteral("REG_Images")}) {
                pages(card)->setCurrentIndex(pageIndex(card, page));
                QCoreApplication::processEvents();
                for (const QString& f : test::WindowFitFaults(card))
                    faults << page + QStringLiteral(": ") + f;
            }
        }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A page whose setting is off is hidden and keeps its place.
    void pagesHiddenBySettings() {
        QVERIFY(m_key.Worker > 0);
        TSettings* settings = TSettings::GetInstance();
        const QVariant was = settings->GetValue(TIniSetting::isShowTab_REG_KADR_MOVA);
        settings->SetValue(TIniSetting::isShowTab_REG_KADR_MOVA, false);
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            QCOMPARE(pages(card)->count(), 22);
            QVERIFY(!pages(card)->isTabVisible(pageIndex(card, QStringLiteral("REG_KADR_MOVA"))));
            QVERIFY(pages(card)->isTabVisible(pageIndex(card, QStringLiteral("REG_KADR_OBRAZ"))));
            QCOMPARE(pageIndex(card, QStringLiteral("REG_KADR_MOVA")), 19);
        }));
        settings->SetValue(TIniSetting::isShowTab_REG_KADR_MOVA, was);
    }

    // Choosing citizenship on the additional page clears a residence permit (the user's choice);
    // a non-citizen keeps it.
    void citizenshipChosenClearsPermit() {
        QVERIFY(m_key.Worker > 0);
        execute(QStringLiteral("update reg_kadr_pd set gromad_ukr = 'ні', vid_na_prog = 'так', vid_na_prog_nom_dov = '17', "
                               "vid_na_prog_dov_kim = 'ДМС'"),
                m_key);
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            const QString zv = QStringLiteral("ZVIT");
            pages(card)->setCurrentIndex(pageIndex(card, zv));
            QVERIFY(field<QLineEdit>(card, zv, "VID_NA_PROG_DOV_KIM")->isEnabled());
            QCOMPARE(field<QLineEdit>(card, zv, "VID_NA_PROG_DOV_KIM")->text(), QString("ДМС"));
            choose(card, zv, "GROMAD_UKR", QStringLiteral("так"));
            QVERIFY(!field<QLineEdit>(card, zv, "VID_NA_PROG_DOV_KIM")->isEnabled());
            QCOMPARE(field<QLineEdit>(card, zv, "VID_NA_PROG_DOV_KIM")->text(), QString());
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
            // the languages tab is docked on the worker just stored
            auto* tab = card->Page(QStringLiteral("REG_KADR_MOVA"))->findChild<cardtabs::TCardTabForm*>();
            QVERIFY(tab);
            QCOMPARE(tab->Worker().Worker, m_key.Worker);
        }));
        const QVariantMap row = cardRow(m_key);
        QCOMPARE(row.value("GROMAD_UKR").toString(), QString("так"));
        QCOMPARE(row.value("VID_NA_PROG").toString(), QString("ні"));
        QCOMPARE(row.value("VID_NA_PROG_NOM_DOV").toString(), QString("0"));
        QVERIFY(!row.value("VID_NA_PROG_DOV_KIM").isValid());
    }

    // The passport page's residence-permit editor: only for a non-citizen; a date not after the
    // birth date is refused; confirmed values are stored with the row when the page is left.
    void residencePermitEditor() {
        QVERIFY(m_key.Worker > 0);
        execute(QStringLiteral("update reg_kadr_pd set gromad_ukr = 'так', vid_na_prog = 'ні', vid_na_prog_nom_dov = null, "
                               "vid_na_prog_dov_kim = null, vid_na_prog_dov_date = null, vid_na_prog_dov_do_date = null"),
                m_key);
        m_program->ClearMessages();
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            const QString pd = QStringLiteral("REG_KADR_PD");
            auto* permit = field<QPushButton>(card, pd, "PermitButton");
            QVERIFY(permit);
            QVERIFY(!permit->isEnabled());
            choose(card, pd, "GROMAD_UKR", QStringLiteral("ні"));
            QVERIFY(permit->isEnabled());
            QVERIFY(apptest::WithNextWindow([permit] { permit->click(); }, [&](QWidget* w) {
                QCOMPARE(w->objectName(), QString("TFormVid_Na_Prog"));
                auto* kim = w->findChild<QLineEdit*>(QStringLiteral("VID_NA_PROG_DOV_KIM"));
                auto* issued = w->findChild<TDateEdit*>(QStringLiteral("VID_NA_PROG_DOV_DATE"));
                auto* until = w->findChild<TDateEdit*>(QStringLiteral("VID_NA_PROG_DOV_DO_DATE"));
                QVERIFY(kim && issued && until);
                kim->setText(QStringLiteral("ДМС у Кам'янець-Подільському"));
                w->findChild<QLineEdit*>(QStringLiteral("VID_NA_PROG_NOM_DOV"))->setText(QStringLiteral("77"));
                issued->setText(m_birth.toString("dd.MM.yyyy"));
                until->setText(QStringLiteral("01.01.2030"));
                w->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                QVERIFY(w->isVisible()); // the issue date is the birth date: refused
                QVERIFY(m_program->Errors().contains(QStringLiteral("Дата менша за\r\nдату народження (12.05.1990)")));
                issued->setText(QStringLiteral("01.02.2020"));
                w->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                QVERIFY(!w->isVisible());
            }));
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
            QCOMPARE(pages(card)->currentIndex(), pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
        }));
        const QVariantMap row = cardRow(m_key);
        QCOMPARE(row.value("GROMAD_UKR").toString(), QString("ні"));
        QCOMPARE(row.value("VID_NA_PROG_DOV_KIM").toString(), QString("ДМС у Кам'янець-Подільському"));
        QCOMPARE(row.value("VID_NA_PROG_NOM_DOV").toString(), QString("77"));
        QCOMPARE(row.value("VID_NA_PROG_DOV_DATE").toDate(), QDate(2020, 2, 1));
        QCOMPARE(row.value("VID_NA_PROG_DOV_DO_DATE").toDate(), QDate(2030, 1, 1));
        execute(QStringLiteral("update reg_kadr_pd set gromad_ukr = 'так', vid_na_prog = 'ні', vid_na_prog_nom_dov = null, "
                               "vid_na_prog_dov_kim = null, vid_na_prog_dov_date = null, vid_na_prog_dov_do_date = null"),
                m_key);
    }

    // "Атестація" without a current main post tells so and stays.
    void attestationNeedsMainPost() {
        QVERIFY(m_key.Worker > 0);
        m_program->ClearMessages();
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            field<QPushButton>(card, "REG_KADR_PD", "AttestationButton")->click();
            QCOMPARE(pages(card)->currentIndex(), 0);
            QVERIFY(m_program->Errors().contains(QStringLiteral("С початку введіть основну посаду!")));
            field<QPushButton>(card, "REG_KADR_PD", "EducationButton")->click();
            QCOMPARE(pages(card)->currentIndex(), pageIndex(card, QStringLiteral("REG_KADR_OBRAZ")));
        }));
    }

    // The program gives the card commands the logged-on user's role; a user who may only look
    // cannot store, and a restricted view hides the personal data and the other pages.
    void rightsInsideTheCommands() {
        QVERIFY(m_key.Worker > 0);
        QVERIFY(currentRoleProvider());
        QCOMPARE(currentRoleProvider()(), &TApplicationInstance::Instance().UserRole());
        const auto saved = currentRoleProvider();
        TRole role;
        currentRoleProvider() = [&role]() -> const ISecurityRole* { return &role; };
        const QVariantMap before = cardRow(m_key);
        role.edit = false;
        m_program->ClearMessages();
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            typeInto(card, QStringLiteral("REG_KADR_PD"), "TEL", QStringLiteral("111"));
            pages(card)->setCurrentIndex(pageIndex(card, QStringLiteral("REG_KADR_MOVA")));
            QCOMPARE(pages(card)->currentIndex(), 0);
            QTest::keyClick(card, Qt::Key_F2);
            QVERIFY(card->isVisible());
        }));
        QVERIFY(m_program->Errors().contains(NoRightsMessage()));
        QCOMPARE(cardRow(m_key), before);
        QCOMPARE(newCard(m_inst).Worker, 0);

        role.edit = true;
        role.view = false;
        role.restricted = true;
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            QVERIFY(card->RestrictedView());
            QCOMPARE(field<QLineEdit>(card, "REG_KADR_PD", "IDENT_KOD")->text(), QString("Доступ обмежено"));
            QStringList shown;
            for (int i = 0; i < pages(card)->count(); ++i)
                if (pages(card)->isTabVisible(i))
                    shown << pages(card)->widget(i)->objectName();
            QCOMPARE(shown, (QStringList{"REG_KADR_PD", "REG_KADR_RABOTA", "REG_KADR_OPL"}));
            QTest::keyClick(card, Qt::Key_F2);
            QVERIFY(card->isVisible());
        }));
        QCOMPARE(cardRow(m_key), before);
        currentRoleProvider() = saved;
    }

    // Each check of the card, reached by "Зберегти" (F2) on its page, tells its message, focuses
    // its field and stores nothing.
    void checksFocusTheirField_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("typed"); // "FIELD=text"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString pd = QStringLiteral("REG_KADR_PD");
        QTest::newRow("identification code of five digits")
            << pd << QStringList{"IDENT_KOD=12345"}
            << "Значення поля \"Ідентифікаційний код\" повинно мати 10 цифр або дорівнювати 0" << "IDENT_KOD";
        QTest::newRow("empty surname") << pd << QStringList{"PRIZVISCHE="} << "Прізвище не може бути пустим" << "PRIZVISCHE";
        QTest::newRow("empty birth date") << pd << QStringList{"NARODG_DATE="}
                                          << "Значення поля \"Дата народження\" не може бути пустим!!!" << "NARODG_DATE";
        QTest::newRow("tab number of another worker") << pd << QStringList{"TAB_NOM=@other"} << "Цей табельний номер вже зайнято!"
                                                      << "TAB_NOM";
        QTest::newRow("passport issued before fourteen")
            << pd << QStringList{"PASPORT_VID_DATE=12.05.2000"} << "Недопустимо мала дата видачі паспорту" << "PASPORT_VID_DATE";
        QTest::newRow("no staff type") << pd << QStringList{"DIC_MED_PRAC_ID2=@none"} << "Заповніть поле \"Тип мед персоналу\"!"
                                       << "DIC_MED_PRAC_ID2";
        QTest::newRow("born today") << pd << QStringList{"NARODG_DATE=@today"} << "Дата народження більша за сьогоднішню!"
                                    << "NARODG_DATE";
        QTest::newRow("dismissal date of a working worker")
            << pd << QStringList{"ZVILN_DATA=01.02.2020"}
            << "Для працюючого співробітника заповнена дата або наказ на звільнення з роботи." << "ZVILN_DATA";
        QTest::newRow("P-2 date before twelve years of age")
            << pd << QStringList{"T2_DATE=12.05.1995"}
            << "Помилка при вводі дати:\nзначення поля \"Дата народження + 12 років\" повинно бути не більше за \"Дата заповнення форми П-2\""
            << "NARODG_DATE";
        QTest::newRow("passport issue date that is no date")
            << pd << QStringList{"PASPORT_VID_DATE=31.02.2001"} << "Некоректна дата" << "PASPORT_VID_DATE";
        QTest::newRow("housing queue date that is no date") << "ZVIT" << QStringList{"GITLO=ні", "NA_OBLIKU_Z_DATE=31.02.2020"}
                                                            << "Некоректна дата перебування на обліку" << "NA_OBLIKU_Z_DATE";
        QTest::newRow("housing queue before birth") << "ZVIT" << QStringList{"GITLO=ні", "NA_OBLIKU_Z_DATE=01.01.1980"}
                                                    << "Дата менша за\nдату народження (12.05.1990)" << "NA_OBLIKU_Z_DATE";
        QTest::newRow("certificate valid before issued")
            << "ZVIT" << QStringList{"GROMAD_UKR=ні", "VID_NA_PROG_DOV_DATE=10.01.2020", "VID_NA_PROG_DOV_DO_DATE=01.01.2020"}
            << "Помилка при вводі дати:\nзначення поля \"Дата видачі довідки\" повинно бути не більше за \"Діє до:\""
            << "VID_NA_PROG_DOV_DATE";
        // the work-book page is built when first shown: its checks run on saving all the same
        QTest::newRow("work book issued before birth") << "REG_KADR_TRUD" << QStringList{"TRUD_DATE=01.01.1980"}
                                                       << "Дата менша за\nдату народження (12.05.1990)" << "TRUD_DATE";
        QTest::newRow("dismissed before hired") << "REG_KADR_TRUD" << QStringList{"PRIN_DATE=01.09.2015", "ZVILN_DATA=01.09.2014"}
                                                << "Помилка при вводі дати:\nзначення поля \"дата\" повинно бути не більше за \"дата\""
                                                << "PRIN_DATE";
    }
    void checksFocusTheirField() {
        QFETCH(QString, page);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(m_key.Worker > 0);
        const QVariantMap before = cardRow(m_key);
        const QString otherTab =
            scalar(QStringLiteral("select first 1 tab_nom from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
                                  "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id <> :w and dic_stan_zapisi_id <> 9 "
                                  "and tab_nom is not null"),
                   {{"r", m_key.Institution.Region}, {"g", m_key.Institution.Group}, {"t", m_key.Institution.Territory},
                    {"u", m_key.Institution.Institution}, {"w", m_key.Worker}})
                .toString();
        QVERIFY(!otherTab.isEmpty());
        m_program->ClearMessages();
        QVERIFY(withCard(m_key, [&](TFormReg_Kadr_PDEd* card) {
            pages(card)->setCurrentIndex(pageIndex(card, page));
            QCOMPARE(pages(card)->currentIndex(), pageIndex(card, page));
            for (const QString& t : typed) {
                const QString name = t.section('=', 0, 0);
                QString text = t.section('=', 1);
                if (text == "@none") {
                    auto* c = field<QComboBox>(card, page, name);
                    c->setCurrentIndex(0);
                    continue;
                }
                if (auto* combo = field<QComboBox>(card, page, name)) {
                    choose(card, page, name, text);
                    continue;
                }
                if (text == "@today")
                    text = QDate::currentDate().toString("dd.MM.yyyy");
                if (text == "@other")
                    text = otherTab;
                auto* e = field<QLineEdit>(card, page, name);
                QVERIFY2(e, qPrintable(name));
                e->setText(text);
            }
            QTest::keyClick(card, Qt::Key_F2);
            QVERIFY(card->isVisible());
            QStringList texts;
            for (const apptest::TShownMessage& m : m_program->Messages())
                texts << m.text;
            QVERIFY2(std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return t.startsWith(message); }),
                     qPrintable(texts.join(" | ")));
            QVERIFY(card->focusWidget());
            QCOMPARE(card->focusWidget()->objectName(), focus);
        }));
        QCOMPARE(cardRow(m_key), before);
    }

    // The declension button "в" beside "Прізвище" opens the forms of the stored surname and stores
    // nothing of the card: a surname typed before it is dropped by the card's "Скасувати". A surname
    // stored while the caret is still in its box ("Зберегти", F2) is stored as the name parts are,
    // and the short name is made of it.
    void surnameDeclensionAndShortName() {
        QVERIFY(m_key.Worker > 0);
        const QVariantMap before = cardRow(m_key);
        auto restore = qScopeGuard([&] {
            execute(QStringLiteral("update reg_kadr_pd set prizvische = :s, fio = :f"), m_key,
                    {{"s", before.value("PRIZVISCHE")}, {"f", before.value("FIO")}});
        });
        const QString pd = QStringLiteral("REG_KADR_PD");
        // typed, the caret left in the box: no "editing finished" yet
        const auto typeSurname = [&](TFormReg_Kadr_PDEd* card, const QString& text) {
            auto* surname = field<QLineEdit>(card, pd, "PRIZVISCHE");
            QVERIFY(surname);
            surname->setFocus();
            surname->selectAll();
            surname->insert(text);
        };
        QStringList forms;
        QVariantMap afterButton;
        m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        QVERIFY(openCardFromTheRegister(m_key, [&](TFormReg_Kadr_PDEd* card) {
            typeSurname(card, QStringLiteral("Крива"));
            auto* button = field<QPushButton>(card, pd, "PRIZVISCHE_ALTER");
            QVERIFY(button);
            QVERIFY(apptest::WithNextWindow([button] { button->click(); }, [&](QWidget* w) {
                auto* alter = qobject_cast<TAlterForm*>(w);
                QVERIFY(alter);
                forms = alter->Rows();
                alter->reject();
            }));
            afterButton = cardRow(m_key);
            QTest::keyClick(card, Qt::Key_Escape);
        }));
        m_program->SetAnswerer({});
        QCOMPARE(forms.value(0), before.value("PRIZVISCHE").toString());
        QCOMPARE(afterButton, before);
        QCOMPARE(cardRow(m_key), before);

        m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
        QVERIFY(openCardFromTheRegister(m_key, [&](TFormReg_Kadr_PDEd* card) {
            typeSurname(card, QStringLiteral(" крива "));
            QTest::keyClick(card, Qt::Key_F2);
            QVERIFY(!card->isVisible());
        }));
        m_program->SetAnswerer({});
        const QVariantMap stored = cardRow(m_key);
        QCOMPARE(stored.value("PRIZVISCHE").toString(), QStringLiteral("Крива"));
        // "Кам'янська Мар'яна О…" → "Крива М.О."
        QCOMPARE(stored.value("FIO").toString(), QStringLiteral("Крива ") + before.value("IMYA").toString().left(1) +
                                                     QStringLiteral(".") + before.value("POBATKOVI").toString().left(1) +
                                                     QStringLiteral("."));
    }
};

VC_TEST_RUNNER(TstCardE2E, test::RunOnLaptopScreen)
#include "tst_card_e2e.moc"
