// The educational institutions dictionary and the restricted and multi-select pickers of the card
// dictionaries: the institutions' filters (an apostrophe name stored and found, a hostile
// accreditation text bound), the name history chain, the recoding of typed names limited to one
// institution; the composition profiles of one composition, training kinds of some staff types,
// ranks locked to one kind, diploma records of allowed codes, the multi-select reasons, and the
// absences' reason filter.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "personnel/cardtabs/AbsenceTab.h"
#include "personnel/cardtabs/Institutions.h"
#include "personnel/cardtabs/ui/AbsenceTabForm.h"
#include "personnel/cardtabs/ui/CardPickers.h"
#include "personnel/cardtabs/ui/InstitutionForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "core/rules/RecordRights.h"
#include "core/state/RegisterState.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QCompleter>
#include <QStringListModel>
#include <QLabel>
#include <QComboBox>
#include <QSpinBox>
#include <QTimer>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;

class TstCardPickers : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("delete from dic_institut"));
        f.exec(QStringLiteral(
            "insert into dic_institut (dic_institut_id, nazva, institution_type, akreditaciya, med_not, location) values "
            "(11, 'Кам''янець-Подільський медичний коледж', 4, 'I-II', 1, 1)"));
        f.exec(QStringLiteral("insert into dic_institut (dic_institut_id, nazva, institution_type, akreditaciya, med_not, location) "
                              "values (12, 'Національний медичний університет', 2, 'III-IV', 1, 1)"));
        f.exec(QStringLiteral("insert into dic_institut (dic_institut_id, nazva, institution_type, akreditaciya, med_not, location) "
                              "values (13, 'Київський політехнічний інститут', 3, 'III-IV', 0, 1)"));
        f.exec(QStringLiteral("insert into dic_institut (dic_institut_id, nazva, institution_type, akreditaciya, med_not, location, nazva_new) "
                              "values (14, 'Медичний інститут', 3, 'III-IV', 1, 0, 'Національний медичний університет')"));
    }
    void cleanupTestCase() { f.destroy(); }
    void cleanup() { test::OnShown<TTableListForm>({}); }

    // The filter controls narrow the list; typed texts are bound (a quote is only a character).
    void institutionFilters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accreditation");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("inUkraine");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("apostrophe name") << QStringLiteral("кам'янець") << QString() << 0 << 0 << 0 << QStringList{QStringLiteral("11")};
        QTest::newRow("accreditation III-IV") << QString() << QStringLiteral("III-IV") << 0 << 0 << 0
                                              << QStringList{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")};
        QTest::newRow("hostile accreditation") << QString() << QStringLiteral("I-II') or (1=1") << 0 << 0 << 0 << QStringList{};
        QTest::newRow("institutes") << QString() << QString() << 3 << 0 << 0 << QStringList{QStringLiteral("13"), QStringLiteral("14")};
        QTest::newRow("not medical") << QString() << QString() << 0 << 1 << 0 << QStringList{QStringLiteral("13")};
        QTest::newRow("medical abroad") << QString() << QString() << 0 << 2 << 1 << QStringList{QStringLiteral("14")};
    }
    void institutionFilters() {
        QFETCH(QString, name);
        QFETCH(QString, accreditation);
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(int, inUkraine);
        QFETCH(QStringList, ids);
        TFormDic_Institut list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.NameEdit()->setText(name);
        list.AccreditationBox()->setEditText(accreditation);
        list.TypeBox()->setCurrentIndex(type);
        list.KindBox()->setCurrentIndex(kind);
        list.InUkraineBox()->setCurrentIndex(inUkraine);
        list.ApplyFilter();
        QStringList got = test::ListColumn(list, "DIC_INSTITUT_ID");
        got.sort();
        QCOMPARE(got, ids);
    }

    // A picker with an accreditation starts filtered by it; the chosen institution comes back with
    // its kind; several are chosen by their names.
    void institutionPickers() {
        test::DriveNextLists({[](TTableListForm* l) {
            auto* w = qobject_cast<TFormDic_Institut*>(l);
            QVERIFY(w);
            QCOMPARE(w->AccreditationBox()->currentText(), QStringLiteral("III-IV"));
            QVERIFY(!test::ListColumn(*w, "AKREDITACIYA").contains(QStringLiteral("I-II")));
            // "III-IV" first, by name
            QCOMPARE(w->d_s().value(QStringLiteral("NAZVA")).toString(), QStringLiteral("Медичний інститут"));
            w->SelectRecord();
        }});
        const auto chosen = PickInstitution(nullptr, QStringLiteral("Медичний"), QStringLiteral("III-IV"));
        QVERIFY(chosen);
        QCOMPARE(chosen->id, 14);
        QCOMPARE(chosen->medical, 1);

        test::DriveNextLists({[](TTableListForm* l) {
            QVERIFY(l->IsMultiSelect());
            QCOMPARE(l->MultiSelectList(), QStringList{QStringLiteral("Кам'янець-Подільський медичний коледж")});
            l->SetMultiSelectList({QStringLiteral("Кам'янець-Подільський медичний коледж"), QStringLiteral("Медичний інститут")});
            l->SelectRecord();
        }});
        QCOMPARE(PickInstitutions(nullptr, {QStringLiteral("Кам'янець-Подільський медичний коледж")}),
                 (std::optional<QStringList>{{QStringLiteral("Кам'янець-Подільський медичний коледж"), QStringLiteral("Медичний інститут")}}));
        test::DriveNextLists({[](TTableListForm* l) { l->reject(); }});
        QVERIFY(!PickInstitutions(nullptr, {}));
        // A choice made in a picker inside this one (the modern name of its editor) and the list
        // then closed without "Вибрати": nothing chosen here.
        test::DriveNextLists({[](TTableListForm* l) {
            RegisterState::instance().SelectedRecordId = 12;
            RegisterState::instance().SelectedRecordName = QStringLiteral("Національний медичний університет");
            l->reject();
        }});
        QVERIFY(!PickInstitution(nullptr, QString()));
        test::DriveNextLists({[](TTableListForm* l) {
            RegisterState::instance().SelectedRecordId = 3;
            l->reject();
        }});
        QVERIFY(!PickSkladProfile(nullptr, 1, QString()));
    }

    // The editor shows the institution's country by name and offers the other institutions'
    // names as modern names.
    void institutionEditor() {
        f.exec(QStringLiteral("update or insert into dic_country (dic_country_id, nazva) values (804, 'Україна') matching (dic_country_id)"));
        f.exec(QStringLiteral("update dic_institut set country = 804 where dic_institut_id = 12"));
        AllowSystemCodes = true;
        TFormDic_Institut list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().locate(QStringList{QStringLiteral("DIC_INSTITUT_ID")}, QVariantList{12}));
        QString country;
        QStringList offered;
        test::OnNextEditor([&](TTableEditForm* ed) {
            if (auto* box = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("COUNTRY"))))
                country = box->displayName();
            if (auto* modern = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA_NEW"))); modern && modern->completer())
                offered = qobject_cast<QStringListModel*>(modern->completer()->model())->stringList();
            ed->reject();
        });
        list.EditRecord();
        AllowSystemCodes = false;
        QCOMPARE(country, QStringLiteral("Україна"));
        // the other institutions of its accreditation (III-IV), never itself
        offered.sort();
        QCOMPARE(offered, (QStringList{QStringLiteral("Київський політехнічний інститут"), QStringLiteral("Медичний інститут")}));
    }

    // The history box narrows the list to the renaming chain of the current institution.
    void institutionHistory() {
        const QList<TInstitutionName> rows = {{1, QStringLiteral("A"), QStringLiteral("B")},
                                              {2, QStringLiteral("B"), QString()},
                                              {3, QStringLiteral("C"), QString()},
                                              {4, QStringLiteral("Z"), QStringLiteral("A")},
                                              {5, QStringLiteral("Y"), QStringLiteral("Z")}};
        QCOMPARE(InstitutionNameHistory(rows, 1), (QList<int>{2, 1, 4, 5}));
        QCOMPARE(InstitutionNameHistory(rows, 2), (QList<int>{3}));
        QCOMPARE(InstitutionNameHistory(rows, 9), QList<int>{});

        TFormDic_Institut list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().locate(QStringList{QStringLiteral("DIC_INSTITUT_ID")}, QVariantList{12}));
        list.HistoryBox()->setChecked(true);
        QStringList got = test::ListColumn(list, "DIC_INSTITUT_ID");
        got.sort();
        QCOMPARE(got, (QStringList{QStringLiteral("12"), QStringLiteral("14")}));
        list.HistoryBox()->setChecked(false);
        QCOMPARE(list.d_s().recordCount(), 4);
        QCOMPARE(list.d_s().value(QStringLiteral("DIC_INSTITUT_ID")).toInt(), 12);
    }

    // The recoding: one institution's rows only, names found or added under the installation's
    // codes (a taken code passed by), the placeholder and non-medical rows untouched; all
    // institutions when asked.
    void recodeTypedNames() {
        f.exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 11, 'Інша лікарня')"));
        f.exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2) "
                              "values (3, 1, 2, 11, 1, 'Інший', 1)"));
        f.exec(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = 1 where nom_ustan = 10"));
        f.exec(QStringLiteral("insert into dic_institut (dic_institut_id, nazva, akreditaciya, med_not) values (930100001, 'Зайнятий код', '-', 1)"));
        const auto education = [this](int institution, int id, const QString& name, const QString& medNot) {
            f.exec(QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                  "reg_kadr_obraz_id, dic_riven_osvit_id, med_not, nazva_institut) values (3, 1, 2, %1, 1, %2, 1, '%3', '%4')")
                       .arg(institution)
                       .arg(id)
                       .arg(medNot, QString(name).replace(QLatin1Char('\''), QStringLiteral("''"))));
        };
        education(10, 1, QStringLiteral(" Кам'янець-Подільський медичний коледж "), QStringLiteral("медична"));
        education(10, 2, QStringLiteral("Вінницький медичний університет"), QStringLiteral("медична"));
        education(10, 3, QStringLiteral("Вінницький медичний університет"), QStringLiteral("медична"));
        education(10, 4, QStringLiteral("-"), QStringLiteral("медична"));
        education(10, 5, QStringLiteral("Технікум"), QStringLiteral("немедична"));
        education(11, 1, QStringLiteral("Луцький медичний коледж"), QStringLiteral("медична"));

        db::Transaction tr(*f.db);
        const TRecodeResult one = RecodeTextInstitutNames(tr, 93010, TInstitutionKey{3, 1, 2, 10});
        tr.commit();
        QCOMPARE(one.recoded, 3);
        QCOMPARE(one.added, 1);
        QCOMPARE(f.rows(QStringLiteral("select nom_ustan, reg_kadr_obraz_id, dic_institut_id from reg_kadr_obraz order by 1, 2")),
                 (QStringList{QStringLiteral("10|1|11"), QStringLiteral("10|2|930100002"), QStringLiteral("10|3|930100002"),
                              QStringLiteral("10|4|"), QStringLiteral("10|5|"), QStringLiteral("11|1|")}));
        QCOMPARE(f.rows(QStringLiteral("select nazva, akreditaciya, med_not from dic_institut where dic_institut_id = 930100002")),
                 QStringList{QStringLiteral("Вінницький медичний університет|-|1")});

        db::Transaction all(*f.db);
        const TRecodeResult rest = RecodeTextInstitutNames(all, 93010, std::nullopt);
        all.commit();
        QCOMPARE(rest.recoded, 1);
        QCOMPARE(f.rows(QStringLiteral("select dic_institut_id from reg_kadr_obraz where nom_ustan = 11")),
                 QStringList{QStringLiteral("930100003")});
    }

    // Composition profiles: a composition's picker lists only its profiles and gives the
    // composition's word; the menu's list (-1) lists every composition.
    void compositionProfiles() {
        f.exec(QStringLiteral("update or insert into dic_sklad (dic_rid_viysk_id, dic_sklad_id, nazva) values (1, 7, 'Кам''янецький командний') "
                              "matching (dic_rid_viysk_id, dic_sklad_id)"));
        f.exec(QStringLiteral("update or insert into dic_sklad (dic_rid_viysk_id, dic_sklad_id, nazva) values (2, 8, 'рядовий запасу') "
                              "matching (dic_rid_viysk_id, dic_sklad_id)"));
        QStringList compositions;
        test::DriveNextLists({[&compositions](TTableListForm* l) {
            compositions = test::ListColumn(*l, "DIC_RID_VIYSK_ID");
            l->d_s().locate(QStringList{QStringLiteral("DIC_SKLAD_ID")}, QVariantList{7});
            l->SelectRecord();
        }});
        const auto chosen = PickSkladProfile(nullptr, 1, QString());
        QVERIFY(!compositions.isEmpty());
        compositions.removeDuplicates();
        QCOMPARE(compositions, QStringList{QStringLiteral("1")});
        QVERIFY(chosen);
        QCOMPARE(chosen->id, 7);
        QCOMPARE(chosen->composition, 1);
        QCOMPARE(chosen->compositionWord, QStringLiteral("офіцер"));
        QCOMPARE(chosen->name, QStringLiteral("Кам'янецький командний"));

        // A new profile takes the next code of the composition chosen in its editor.
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
        f.exec(QStringLiteral("update prg_tuning set pa_obl = 3, pa_nom_u = 45"));
        f.exec(QStringLiteral("update or insert into dic_sklad (dic_rid_viysk_id, dic_sklad_id, nazva) values (1, 930450004, 'офіцерський місцевий') "
                              "matching (dic_rid_viysk_id, dic_sklad_id)"));
        test::MessageRecorder messages;
        const int next = 930450001; // composition 2 has no local profile yet (composition 1 has up to 4)
        {
            TFormDic_Sklad list(1);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            test::OnNextEditor([&](TTableEditForm* ed) {
                QCOMPARE(ed->DataSet().value(QStringLiteral("DIC_RID_VIYSK_ID")).toInt(), 1);
                test::number(ed, "DIC_RID_VIYSK_ID", 2);
                QCOMPARE(ed->DataSet().value(QStringLiteral("DIC_SKLAD_ID")).toInt(), next % 10000); // shown short
                qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")))->setText(QStringLiteral("Кам'янецький резерв"));
                const bool saved = ed->SaveRecord();
                if (!saved)
                    ed->reject();
                QVERIFY2(saved, qPrintable(messages.lastText() + QStringLiteral(" / ") +
                                           ed->DataSet().value(QStringLiteral("DIC_SKLAD_ID")).toString()));
            });
            const bool stored = list.NewRecord();
            QVERIFY2(stored, qPrintable(messages.lastText()));
        }
        QCOMPARE(f.rows(QStringLiteral("select dic_rid_viysk_id, dic_sklad_id from dic_sklad where nazva = 'Кам''янецький резерв'")),
                 QStringList{QStringLiteral("2|%1").arg(next)});

        TFormDic_Sklad every(-1);
        every.show();
        QVERIFY(QTest::qWaitForWindowExposed(&every));
        QStringList all = test::ListColumn(every, "DIC_RID_VIYSK_ID");
        all.removeDuplicates();
        QVERIFY(all.contains(QStringLiteral("1")) && all.contains(QStringLiteral("2")));
    }

    // Training kinds of staff types: a pharmacist's list has the doctors' kinds, a pharmacy
    // specialist's the nurses'; kinds of no staff type are then left out.
    void trainingKinds_data() {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("completed");
        QTest::newRow("провізор") << QList<int>{4} << QList<int>{4, 1};
        QTest::newRow("фармацевт і медсестра") << QList<int>{5, 2} << QList<int>{5, 2};
        QTest::newRow("фармацевт") << QList<int>{5} << QList<int>{5, 2};
        QTest::newRow("лікар") << QList<int>{1} << QList<int>{1};
        QTest::newRow("усі") << QList<int>{} << QList<int>{};
    }
    void trainingKinds() {
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, completed);
        QCOMPARE(TrainingKindStaffTypes(types), completed);
        f.exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (901, 'для лікарів', 1) matching (dic_vid_pidg_id)"));
        f.exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (902, 'для провізорів', 4) matching (dic_vid_pidg_id)"));
        f.exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (903, 'для медсестер', 2) matching (dic_vid_pidg_id)"));
        f.exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (904, 'для всіх', null) matching (dic_vid_pidg_id)"));
        TFormDic_Vid_Pidg list(types);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QStringList listedTypes = test::ListColumn(list, "DIC_MED_PRAC_ID");
        listedTypes.removeDuplicates();
        for (const QString& t : listedTypes)
            QVERIFY2(completed.isEmpty() || completed.contains(t.toInt()), qPrintable(t));
        const QStringList ids = test::ListColumn(list, "DIC_VID_PIDG_ID");
        QCOMPARE(ids.contains(QStringLiteral("904")), completed.isEmpty());
        QCOMPARE(ids.contains(QStringLiteral("901")), completed.isEmpty() || completed.contains(1));
    }

    // Training places by the course's staff type: the places of the type, the course's present
    // place whatever it is, and every place for institutions of the types 208 and 209.
    void trainingPlaces_data() {
        QTest::addColumn<int>("staffType");
        QTest::addColumn<bool>("doctorLike");
        QTest::addColumn<int>("institutionType");
        QTest::addColumn<QVariant>("kept");
        QTest::addColumn<QList<int>>("listed");
        const QVariant none;
        QTest::newRow("лікар") << 1 << false << 1 << none << QList<int>{1, 69, 99, 150};
        QTest::newRow("провізор, місце 80 залишається") << 4 << false << 1 << QVariant(80) << QList<int>{1, 69, 80, 99, 150};
        QTest::newRow("медсестра") << 2 << false << 1 << none << QList<int>{70, 80, 91, 99};
        QTest::newRow("молодший персонал") << 3 << false << 1 << none << QList<int>{90, 99};
        QTest::newRow("інші") << 6 << false << 1 << none << QList<int>{99};
        QTest::newRow("інші, як лікарі") << 6 << true << 1 << none << QList<int>{1, 69, 99};
        QTest::newRow("заклад 208") << 2 << false << 208 << none << QList<int>{1, 69, 70, 80, 90, 91, 99, 150};
        QTest::newRow("тип не відомий") << 0 << false << 1 << none << QList<int>{1, 69, 70, 80, 90, 91, 99, 150};
    }
    void trainingPlaces() {
        QFETCH(int, staffType);
        QFETCH(bool, doctorLike);
        QFETCH(int, institutionType);
        QFETCH(QVariant, kept);
        QFETCH(QList<int>, listed);
        f.exec(QStringLiteral("delete from dic_prohodg"));
        for (int id : {1, 69, 70, 80, 90, 91, 99, 150})
            f.exec(QStringLiteral("insert into dic_prohodg (dic_prohodg_id, nazva) values (%1, 'Кам''янець, місце %1')").arg(id));
        TFormDic_Prohodg list(TrainingPlaceRanges(staffType, doctorLike, institutionType), kept);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QList<int> ids;
        for (const QString& id : test::ListColumn(list, "DIC_PROHODG_ID"))
            ids << id.toInt();
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, listed);
    }

    // Ranks locked to one kind: only that kind, the kind box fixed, also after Cancel filter.
    void lockedScienceKind() {
        f.exec(QStringLiteral("update or insert into dic_vchen_stup (dic_vchen_stup_id, nazva, tip_vchen) values (901, 'доцент', 'вчене звання') matching (dic_vchen_stup_id)"));
        f.exec(QStringLiteral("update or insert into dic_vchen_stup (dic_vchen_stup_id, nazva, tip_vchen) values (902, 'кандидат наук', 'науковий ступінь') matching (dic_vchen_stup_id)"));
        TFormDic_Vchen_Stup list(QStringLiteral("вчене звання"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(!list.KindBox()->isEnabled());
        for (int pass = 0; pass < 2; ++pass) {
            QStringList kinds = test::ListColumn(list, "TIP_VCHEN");
            kinds.removeDuplicates();
            QCOMPARE(kinds, QStringList{QStringLiteral("вчене звання")});
            list.CancelFilter();
        }
    }

    // The attestation bodies' picker opens on the code given; closed without a choice it gives -1.
    void attestationBodies() {
        f.exec(QStringLiteral("update or insert into dic_a_organ (dic_a_organ_id, nazva) values (901, 'Кам''янецька комісія') matching (dic_a_organ_id)"));
        f.exec(QStringLiteral("update or insert into dic_a_organ (dic_a_organ_id, nazva) values (902, 'Обласна комісія') matching (dic_a_organ_id)"));
        int start = 0;
        test::DriveNextLists({[&start](TTableListForm* l) {
            start = l->d_s().value(QStringLiteral("DIC_A_ORGAN_ID")).toInt();
            l->SelectRecord();
        }});
        QCOMPARE(PickAttestationBody(nullptr, 902), 902);
        QCOMPARE(start, 902);
        test::DriveNextLists({[](TTableListForm* l) { l->reject(); }});
        QCOMPARE(PickAttestationBody(nullptr, 901), -1);
    }

    // Diploma records: a present code outside the bounds widens them; the allowed codes restrict
    // the list until Cancel filter.
    void diplomaCodes() {
        for (int id : {1, 40, 55})
            f.exec(QStringLiteral("update or insert into dic_spec_dipl (dic_spec_dipl_id, nazva) values (%1, 'спеціальність %1') "
                                  "matching (dic_spec_dipl_id)").arg(id));
        int from = -1, to = -1;
        test::DriveNextLists({[&](TTableListForm* l) {
            from = l->CodeFromEdit()->value();
            to = l->CodeToEdit()->value();
            l->reject();
        }});
        QVERIFY(!PickDiplomaRecord(nullptr, FormDic_Spec_Dipl(), 55, QString(), 1, 39, {}, false).chosen);
        QCOMPARE(from, 1);
        QCOMPARE(to, 999999999);

        QStringList restricted, released;
        test::DriveNextLists({[&](TTableListForm* l) {
            restricted = test::ListColumn(*l, "DIC_SPEC_DIPL_ID");
            l->CancelFilter();
            released = test::ListColumn(*l, "DIC_SPEC_DIPL_ID");
            l->reject();
        }});
        PickDiplomaRecord(nullptr, FormDic_Spec_Dipl(), 0, QString(), 0, 999999999, {1, 40}, true);
        QCOMPARE(restricted, (QStringList{QStringLiteral("1"), QStringLiteral("40")}));
        QVERIFY(released.contains(QStringLiteral("55")));
    }

    // Multi-select reasons: ticking every row ticks the title box, unticking one clears it; the
    // names come back; Esc gives nothing.
    void multiSelectReasons() {
        f.exec(QStringLiteral("update or insert into dic_vidsutnist (dic_vidsutnist_id, nazva) values (901, 'Лікарняний') matching (dic_vidsutnist_id)"));
        f.exec(QStringLiteral("update or insert into dic_vidsutnist (dic_vidsutnist_id, nazva) values (902, 'Відрядження до Кам''янця') matching (dic_vidsutnist_id)"));
        test::DriveNextLists({[](TTableListForm* l) {
            QVERIFY(l->IsMultiSelect());
            // nothing is added, changed or deleted while ticking
            for (const char* a : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
                QVERIFY2(!l->Action(QString::fromLatin1(a))->isEnabled(), a);
            QVERIFY(!l->EditRecord() && !l->DeleteRecord());
            l->SetMultiSelectList(test::ListColumn(*l, "NAZVA"));
            QVERIFY(l->IsAllSelected());
            l->SetMultiSelectList({QStringLiteral("Лікарняний"), QStringLiteral("Відрядження до Кам'янця")});
            QCOMPARE(l->IsAllSelected(), l->d_s().recordCount() == 2);
            l->SelectRecord();
        }});
        QCOMPARE(PickAbsenceReasons(nullptr, {}),
                 (std::optional<QStringList>{{QStringLiteral("Лікарняний"), QStringLiteral("Відрядження до Кам'янця")}}));
        test::DriveNextLists({[](TTableListForm* l) { l->reject(); }});
        QVERIFY(!PickAbsenceReasons(nullptr, {QStringLiteral("Лікарняний")}));
    }

    // The absences' reason box: several names; a name of no reason lists everything; a quote in a
    // name is only a character; the first-day bounds; the totals.
    void absenceReasonFilter_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QDate>("firstFrom");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("one") << QStringLiteral("лікарняний") << QDate() << QStringList{QStringLiteral("1")};
        QTest::newRow("two, quoted") << QStringLiteral("\"Лікарняний\";Відрядження до Кам'янця") << QDate()
                                     << QStringList{QStringLiteral("1"), QStringLiteral("2")};
        QTest::newRow("unknown") << QStringLiteral("Немає такої') or (1=1") << QDate()
                                 << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        QTest::newRow("from March") << QString() << QDate(2024, 3, 1) << QStringList{QStringLiteral("2"), QStringLiteral("3")};
    }
    void absenceReasonFilter() {
        QFETCH(QString, box);
        QFETCH(QDate, firstFrom);
        QFETCH(QStringList, ids);
        f.exec(QStringLiteral("delete from reg_kadr_neprac"));
        const char* rows[] = {"(1, '2024-02-05', '2024-02-06', 2, 2, 901)", "(2, '2024-03-04', '2024-03-04', 1, 1, 902)",
                              "(3, '2024-04-01', '2024-04-03', 3, 3, 0)"};
        for (const char* r : rows)
            f.exec(QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                  "reg_kadr_neprac_id, neprac_date_from, neprac_date_to, neprac_dni, work_days, dic_vidsutnist_id) "
                                  "values (3, 1, 2, 10, 1, ") + QString::fromLatin1(r).mid(1));
        auto tab = f.show(std::make_unique<TFormReg_Kadr_Neprac>());
        QVERIFY(tab);
        tab->ReasonBox()->setText(box);
        tab->FirstDayFrom()->setDate(firstFrom);
        tab->ApplyFilter();
        QStringList got = test::ListColumn(*tab, "REG_KADR_NEPRAC_ID");
        got.sort();
        QCOMPARE(got, ids);
        int days = 0;
        for (int r = 0; r < tab->d_s().recordCount(); ++r)
            days += tab->d_s().valueAt(r, tab->d_s().fieldIndex(QStringLiteral("NEPRAC_DNI"))).toInt();
        QCOMPARE(tab->DaysTotal()->text(), QString::number(days));
    }
};

VC_TEST_MAIN(TstCardPickers)
#include "tst_card_pickers.moc"
