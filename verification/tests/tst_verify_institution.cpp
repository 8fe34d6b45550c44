// The institution checker: phone and code formats, the checks of one institution, and the run
// over a register data set with its colours and protocol.
#include "core/tests/support/TestMain.h"
#include "core/data/MemoryTable.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/SchemaTest.h"
#include "verification/VerifyInstitution.h"
#include "verification/VerifyPhone.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vc;

Q_DECLARE_METATYPE(TVerifyPhoneError)

namespace {

// A row that passes every check; tests change one value.
QVariantMap goodRow() {
    return {{"povna_nazva", "Міська лікарня №1 м. Кам'янця-Подільського"},
            {"nazva", "МЛ №1"},
            {"priznak", "місто"},
            {"dic_tip_zakladu_id", 1},
            {"dic_tip_ustan_id", 1},
            {"dic_nas_punkt_id", 1},
            {"kod_edrpou", "14360570"},
            {"kveds", "86.10; 86.21"},
            {"e_mail", "info@likar.ua"},
            {"nam_gl_vrach", "Мар'яна Кам'янська"},
            {"dic_nach_id", 1},
            {"stavka", 100},
            {"stavka_med1", 30},
            {"stavka_med2", 50},
            {"tel_gl_vrach", "(0382)65-43-21"}};
}

TRowValues valuesOf(const QVariantMap& m) {
    return [m](const QString& c) { return m.value(c.toLower()); };
}

} // namespace

class TstVerifyInstitution : public test::SchemaTest {
    Q_OBJECT
    QTemporaryDir m_home;
    std::unique_ptr<db::Transaction> m_tr;

    void addInstitution(int number, const QVariantMap& values) {
        QStringList cols{"dic_oblast_id", "gruppa", "territoriy", "nom_ustan", "nazva_obl", "nazva_grp", "nazva_ter"};
        QStringList params{":o", ":g", ":t", ":n", ":no", ":ng", ":nt"};
        QVariantMap p{{"o", 3}, {"g", 1}, {"t", 2}, {"n", number}, {"no", "Хмельницька"}, {"ng", "Міста"},
                      {"nt", "Кам'янець-Подільський"}};
        for (auto it = values.begin(); it != values.end(); ++it) {
            cols << it.key();
            params << ":" + it.key();
            p.insert(it.key(), it.value());
        }
        exec("insert into reg_ustan (" + cols.join(", ") + ") values (" + params.join(", ") + ")", p);
    }

private slots:
    void initTestCase() {
        attachSchema(m_home);
        m_tr = std::make_unique<db::Transaction>(*m_db);
    }
    void cleanupTestCase() {
        m_tr.reset();
        dropSchema();
    }

    void phoneNumbers_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("allowEmpty");
        QTest::addColumn<TVerifyPhoneError>("expected");
        QTest::newRow("null, allowed") << QVariant() << true << TVerifyPhoneError::vpeNoError;
        QTest::newRow("null, required") << QVariant() << false << TVerifyPhoneError::vpeEmpty;
        QTest::newRow("dash, required") << QVariant(" - ") << false << TVerifyPhoneError::vpeEmpty;
        QTest::newRow("zero, allowed") << QVariant("0") << true << TVerifyPhoneError::vpeNoError;
        QTest::newRow("plain ten digits") << QVariant("0123456789") << false << TVerifyPhoneError::vpeNoError;
        QTest::newRow("brackets") << QVariant("(012)3456789") << false << TVerifyPhoneError::vpeNoError;
        QTest::newRow("brackets, dashes, blanks") << QVariant(" (0123) 45-67-89 ") << false << TVerifyPhoneError::vpeNoError;
        QTest::newRow("nine digits") << QVariant("012345678") << true << TVerifyPhoneError::vpeFormatLong;
        QTest::newRow("eleven digits") << QVariant("01234567890") << true << TVerifyPhoneError::vpeFormatLong;
        QTest::newRow("not beginning with 0") << QVariant("1234567890") << true << TVerifyPhoneError::vpeFormatLong;
        QTest::newRow("plus sign") << QVariant("+380123456789") << true << TVerifyPhoneError::vpeFormatLong;
        QTest::newRow("letters") << QVariant("012345678a") << true << TVerifyPhoneError::vpeFormatLong;
    }
    void phoneNumbers() {
        QFETCH(QVariant, value);
        QFETCH(bool, allowEmpty);
        QFETCH(TVerifyPhoneError, expected);
        QCOMPARE(CheckPhoneNumber(value, 3, allowEmpty), expected);
    }

    void phoneMessages() {
        QCOMPARE(TFVerifyPhone::GetErrorMessage(TVerifyPhoneError::vpeNoError), QString());
        QCOMPARE(TFVerifyPhone::GetErrorMessage(TVerifyPhoneError::vpeEmpty), QStringLiteral("Номер відсутній"));
        QCOMPARE(TFVerifyPhone::GetErrorMessage(TVerifyPhoneError::vpeFormatLong),
                 QStringLiteral("Некоректний формат.\r\n\r\nНомер повинен складатися із 10 цифр, перша – 0.\r\n"
                                "Допускається введення символів: «(», «)» та «-».\r\n"
                                "Наприклад: 0123456789, (012)3456789, (0123)45-67-89."));
    }

    void edrpouCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("format");
        QTest::addColumn<bool>("checksum");
        QTest::newRow("low range, valid") << "14360570" << true << true;
        QTest::newRow("middle range, valid") << "40075815" << true << true;
        QTest::newRow("low range, wrong digit") << "14360571" << true << false;
        QTest::newRow("middle range, wrong digit") << "40075814" << true << false;
        QTest::newRow("seven digits") << "1436057" << false << false;
        QTest::newRow("letter") << "1436057O" << false << false;
        QTest::newRow("blank inside") << "1436 570" << false << false;
    }
    void edrpouCodes() {
        QFETCH(QString, code);
        QFETCH(bool, format);
        QFETCH(bool, checksum);
        QCOMPARE(IsEdrpouFormat(code), format);
        QCOMPARE(IsEdrpouChecksumValid(code), checksum);
    }

    void institutionValues_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("message"); // empty: no message at all
        QTest::addColumn<bool>("isError");
        QTest::newRow("all good") << "nazva" << QVariant("МЛ №1") << "" << false;
        QTest::newRow("full name dash") << "povna_nazva" << QVariant(" - ") << "Не вказано повну назву закладу" << true;
        QTest::newRow("short name empty") << "nazva" << QVariant() << "Не вказано скорочену назву закладу" << true;
        QTest::newRow("sign dash") << "priznak" << QVariant("-") << "Не вказано ознаку закладу (місто, село)" << true;
        QTest::newRow("full type") << "dic_tip_zakladu_id" << QVariant() << "Не вказано тип закладу (повний)" << true;
        QTest::newRow("short type") << "dic_tip_ustan_id" << QVariant(0) << "Не вказано тип закладу (скорочений)" << true;
        QTest::newRow("settlement") << "dic_nas_punkt_id" << QVariant()
                                    << "Не вказано населений пункт адреси реєстрації" << true;
        QTest::newRow("edrpou empty") << "kod_edrpou" << QVariant("") << "Не вказано код ЄДРПОУ" << true;
        QTest::newRow("edrpou short") << "kod_edrpou" << QVariant("1436057") << "Код ЄДРПОУ повинен складатися з 8 цифр"
                                      << true;
        QTest::newRow("edrpou zeros") << "kod_edrpou" << QVariant("00000000") << "Код ЄДРПОУ не може бути 00000000" << true;
        QTest::newRow("edrpou check digit") << "kod_edrpou" << QVariant("14360571")
                                            << "Код ЄДРПОУ не відповідає контрольному розряду" << false;
        QTest::newRow("kved comma") << "kveds" << QVariant("86.10, 86.21")
                                    << "Класи видів економічної діяльності (КВЕД) повинні мати формат ХХ.ХХ" << true;
        QTest::newRow("e-mail") << "e_mail" << QVariant("не адреса") << "Невірна адреса електронної пошти закладу" << false;
        QTest::newRow("no head") << "nam_gl_vrach" << QVariant("-") << "Не вказано керівника закладу" << false;
        QTest::newRow("no head's post") << "dic_nach_id" << QVariant(0) << "Не вказано посаду керівника" << false;
        QTest::newRow("no rates") << "stavka" << QVariant() << "Не вказано кількість ставок у медичному закладі" << false;
        QTest::newRow("parts above total") << "stavka" << QVariant(79.5)
                                           << "Сума ставок за категоріями персоналу перевищує загальну кількість ставок"
                                           << true;
        QTest::newRow("head's phone") << "tel_gl_vrach" << QVariant("12-34")
                                      << "Тел. керівника: " + TFVerifyPhone::GetErrorMessage(TVerifyPhoneError::vpeFormatLong)
                                      << false;
        QTest::newRow("SES without category") << "tip_zakladu_dod2" << QVariant("СЕС ")
                                              << "Не вказано категорію закладу (СЕС)" << true;
    }
    void institutionValues() {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, message);
        QFETCH(bool, isError);
        QVariantMap row = goodRow();
        row.insert(column, value);
        const QList<TVerifyMessage> list = CheckInstitutionValues(valuesOf(row));
        if (message.isEmpty()) {
            QVERIFY2(list.isEmpty(), qPrintable(list.value(0).text));
            return;
        }
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].text, message);
        QCOMPARE(list[0].kind, isError ? TVerifyKind::Error : TVerifyKind::Warning);
    }

    void zeroCodeAllowedForShortTypes8And14() {
        for (int type : {8, 14}) {
            QVariantMap row = goodRow();
            row.insert("dic_tip_ustan_id", type);
            row.insert("kod_edrpou", "00000000");
            QVERIFY(CheckInstitutionValues(valuesOf(row)).isEmpty());
        }
    }

    // The register's check runs the coded checks over the institutions of its data set: the
    // current row alone or every row, colours kept in the cache, the protocol one line per message.
    void runOverDataSetColoursAndProtocol() {
        QVariantMap good = goodRow();
        good.remove("tip_zakladu_dod2");
        good.insert("adres", "вул. Шевченка, 1");
        good.insert("nach_dic_oblast_id", 3);
        good.insert("nach_gruppa", 1);
        good.insert("nach_territoriy", 2);
        good.insert("nach_reg_shtat_id", 1);
        good.insert("nach_fio", "Мар'яна Кам'янська");
        good.insert("nach_nom_ustan", 1);
        for (const char* rates : {"stavka", "stavka_med1", "stavka_med2"}) // those of its empty staff schedule
            good.insert(rates, 0);
        addInstitution(1, good);                          // clean
        QVariantMap warn = good;
        warn.insert("nach_nom_ustan", 2);
        warn.insert("nach_fio", "Петренко Іван");         // a warning only: another head on the staff schedule
        addInstitution(2, warn);
        QVariantMap bad = good;
        bad.insert("nach_nom_ustan", 3);
        bad.insert("povna_nazva", QVariant());            // a required field missing, and no valid accreditation
        addInstitution(3, bad);
        for (int n : {1, 2, 3})
            exec("insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, "
                 "sert_date_from, sert_date_to) values (3, 1, 2, :n, 1, :f, :t)",
                 {{"n", n}, {"f", QDate(2024, 1, 1)}, {"t", n == 3 ? QDate(2024, 6, 1) : QDate(2027, 1, 1)}});

        db::DataSet ds(*m_db, *m_tr);
        ds.setSelectSql("select u.*, cast(0 as integer) as color from reg_ustan u order by u.nom_ustan");
        ds.setCachedUpdates(true);
        m_tr->startIfNeeded();
        ds.open();
        ds.setRecNo(2);

        auto codes = [](const QList<TVerifyMessage>& list) {
            QStringList out;
            for (const TVerifyMessage& m : list)
                out << QStringLiteral("%1%2").arg(m.code).arg(m.kind == TVerifyKind::Error ? 'e' : 'w');
            return out.join(' ');
        };
        TVerifyInstitution v;
        v.checkDate = QDate(2026, 12, 1);
        // the current row only
        QVERIFY(!v.Verify(ds, false));
        QVERIFY(v.Failed()); // warnings count
        QCOMPARE(ds.recNo(), 2); // the row it stood on
        QCOMPARE(codes(v.Messages({3, 1, 2, 2})), QStringLiteral("147w"));
        QVERIFY(v.Messages({3, 1, 2, 3}).isEmpty());
        QCOMPARE(v.ColorOf({3, 1, 2, 2}), 2);
        QCOMPARE(v.color(ds), 2);
        QVERIFY(v.BadRules().isEmpty());

        // every row
        QVERIFY(!v.Verify(ds, true));
        QVERIFY2(v.Messages({3, 1, 2, 1}).isEmpty(), qPrintable(v.Messages({3, 1, 2, 1}).value(0).text));
        QCOMPARE(codes(v.Messages({3, 1, 2, 2})), QStringLiteral("147w"));
        QCOMPARE(codes(v.Messages({3, 1, 2, 3})), QStringLiteral("69e 76e"));
        QCOMPARE(v.ColorOf({3, 1, 2, 1}), 0);
        QCOMPARE(v.ColorOf({3, 1, 2, 3}), 1);

        v.SetColor(ds);
        QCOMPARE(ds.recNo(), 2);
        QList<int> colours;
        for (int r = 0; r < ds.recordCount(); ++r)
            colours << ds.valueAt(r, ds.fieldIndex("color")).toInt();
        QCOMPARE(colours, (QList<int>{0, 2, 1}));
        QVERIFY(!ds.updatesPending()); // nothing waits to be written

        TMemoryTable md;
        v.Protocol(ds, md);
        QCOMPARE(md.recordCount(), 3);
        QStringList rows;
        for (md.first(); !md.eof(); md.next()) {
            rows << QStringList{md.value("nom_ustan").toString(), md.value("povna_nazva").toString(),
                                md.value("error_text").toString(), md.value("error_kind").toString()}
                        .join('|');
            if (md.recNo() == md.recordCount())
                break;
        }
        const QString name = QStringLiteral("Міська лікарня №1 м. Кам'янця-Подільського");
        QCOMPARE(rows, (QStringList{"2|" + name + "|Відрізняються \"Керівник\" і \"Керівник за штатним розписом\"|Попередження",
                                    "3||Заповнені не всі необхідні поля: Повна назва закладу|Помилка",
                                    "3||Відсутня діюча акредитація|Помилка"}));
        QCOMPARE(InstitutionProtocolTitles().size(), 7);
        // Nothing was written to the database.
        ds.close();
        db::Query q(*m_db, *m_tr);
        q.prepare("select count(*), count(povna_nazva) from reg_ustan");
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        QCOMPARE(q.value(1).toInt(), 2);
        q.close();
        m_tr->commit();

        // A clean register: no messages, no colours.
        exec("delete from reg_ustan where nom_ustan > 1");
        ds.open();
        QVERIFY(v.Verify(ds, true));
        QVERIFY(!v.Failed());
        QCOMPARE(v.color(ds), 0);
    }
};

VC_TEST_MAIN(TstVerifyInstitution)
#include "tst_verify_institution.moc"
