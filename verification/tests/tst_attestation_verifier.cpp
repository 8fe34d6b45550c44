// The attestation checks: each code's condition, their order, warnings against errors, and the
// five-year term.
#include "core/tests/support/TestMain.h"
#include "verification/AttestationVerifier.h"

#include <QTest>
#include <functional>

using namespace vc;

namespace {
using Tweak = std::function<void(TAttestationFacts&)>;

// A doctor's first category, assigned by the ministry's order of 15.03.2024.
TAttestationFacts doctor() {
    TAttestationFacts f;
    f.workerStaffType = 1;
    f.specialityStaffType = 1;
    f.issuer = 1;
    f.category = 3;
    f.kind = QStringLiteral("присвоєна");
    f.speciality = 4;
    f.specialityText = QStringLiteral("Терапія");
    f.orderNumber = QStringLiteral("125-а");
    f.orderDate = QDate(2024, 3, 15);
    f.attestationDate = QDate(2024, 3, 1);
    f.termTo = QDate(2029, 3, 14);
    f.birthDate = QDate(1980, 5, 1);
    return f;
}
} // namespace

Q_DECLARE_METATYPE(Tweak)

class TstAttestationVerifier : public QObject {
    Q_OBJECT
private slots:
    void termEnd_data() {
        QTest::addColumn<QDate>("order");
        QTest::addColumn<QDate>("term");
        QTest::newRow("15.03.2024") << QDate(2024, 3, 15) << QDate(2029, 3, 14);
        QTest::newRow("29.02.2024") << QDate(2024, 2, 29) << QDate(2029, 2, 27);
        QTest::newRow("01.01.2020") << QDate(2020, 1, 1) << QDate(2024, 12, 31);
    }
    void termEnd() {
        QFETCH(QDate, order);
        QFETCH(QDate, term);
        QCOMPARE(AttestationTermEnd(order), term);
    }

    void codes_data() {
        QTest::addColumn<Tweak>("tweak");
        QTest::addColumn<QList<int>>("codes");
        const auto row = [](const char* n, Tweak t, QList<int> c) { QTest::newRow(n) << t << c; };
        row("все гаразд", [](auto&) {}, {});
        row("без видавника", [](auto& f) { f.issuer = QVariant(); }, {152});
        row("видавник 0", [](auto& f) { f.issuer = 0; }, {152});
        row("191 без тексту", [](auto& f) { f.issuer = 191; }, {152});
        row("191 з текстом", [](auto& f) { f.issuer = 191; f.issuerText = QStringLiteral("ДОЗ"); }, {});
        row("текст «-»", [](auto& f) { f.issuer = 250; f.issuerText = QStringLiteral("-"); }, {152});
        row("категорія 0 (нова)", [](auto& f) { f.category = 0; }, {58});
        row("без виду", [](auto& f) { f.kind = QStringLiteral("-"); }, {59});
        row("лікар без спеціальності",
            [](auto& f) { f.speciality = QVariant(); f.specialityStaffType = 0; }, {60});
        row("інший персонал: текст «-»",
            [](auto& f) { f.workerStaffType = 6; f.specialityStaffType = 0; f.speciality = QVariant();
                          f.specialityText = QStringLiteral("-"); f.category = 7; }, {60});
        row("інший персонал: без тексту",
            [](auto& f) { f.workerStaffType = 3; f.specialityStaffType = 0; f.speciality = QVariant();
                          f.specialityText.clear(); f.category = 5; }, {154});
        row("без дати наказу й терміну", [](auto& f) { f.orderDate = QDate(); f.termTo = QDate(); }, {66, 63});
        row("атестація до народження", [](auto& f) { f.attestationDate = QDate(1979, 1, 1); }, {165});
        row("атестація після терміну", [](auto& f) { f.attestationDate = QDate(2030, 1, 1); }, {64});
        row("наказ після терміну", [](auto& f) { f.termTo = QDate(2024, 3, 1); }, {65, 62});
        row("лікар: категорія 5", [](auto& f) { f.category = 5; }, {162});
        row("сестра: категорія 1",
            [](auto& f) { f.workerStaffType = 2; f.specialityStaffType = 2; f.category = 1; }, {61});
        row("молодший: категорія 3",
            [](auto& f) { f.workerStaffType = 3; f.specialityStaffType = 3; }, {163});
        row("інший: категорія 1",
            [](auto& f) { f.workerStaffType = 6; f.specialityStaffType = 6; f.category = 1; }, {164});
        row("інший: категорія 9",
            [](auto& f) { f.workerStaffType = 6; f.specialityStaffType = 6; f.category = 9; }, {});
        row("термін не 5 років", [](auto& f) { f.termTo = QDate(2029, 3, 15); }, {62});
        row("подовжена: термін вільний",
            [](auto& f) { f.kind = QStringLiteral("подовжена"); f.termTo = QDate(2026, 1, 1); }, {});
        row("інший персонал, лікарська спеціальність 805",
            [](auto& f) { f.workerStaffType = 6; f.specialityStaffType = 6; f.speciality = 805; f.category = 3;
                          f.termTo = QDate(2028, 1, 1); }, {62});
        row("спеціальність іншого типу", [](auto& f) { f.specialityStaffType = 4; }, {124});
        row("спеціальність без типу в довіднику", [](auto& f) { f.specialityStaffType = 0; }, {124});
        row("працівник без типу", [](auto& f) { f.workerStaffType = 0; f.specialityStaffType = 0; }, {});
        row("інтернатура з категорією", [](auto& f) { f.speciality = 181; }, {148});
        row("інтернатура спеціаліст", [](auto& f) { f.speciality = 181; f.category = 1; }, {});
        row("№ наказу «0»", [](auto& f) { f.orderNumber = QStringLiteral("0"); }, {157});
        row("62 і 157", [](auto& f) { f.termTo = QDate(2029, 1, 1); f.orderNumber.clear(); }, {62, 157});
        row("62 і 148", [](auto& f) { f.termTo = QDate(2029, 1, 1); f.speciality = 180; }, {62, 148});
    }
    void codes() {
        QFETCH(Tweak, tweak);
        QFETCH(QList<int>, codes);
        TAttestationFacts f = doctor();
        tweak(f);
        QCOMPARE(VerifyAttestation(f), codes);
    }

    void warningsAndMessages() {
        for (int code : {62, 124, 157})
            QVERIFY(IsAttestationWarning(code));
        for (int code : {152, 58, 59, 60, 154, 66, 63, 165, 166, 167, 64, 65, 162, 61, 163, 164, 148}) {
            QVERIFY(!IsAttestationWarning(code));
            QVERIFY(!AttestationMessage(code).isEmpty());
        }
        QVERIFY(AttestationMessage(148, QStringLiteral("Кардіологія (інтернатура)")).contains(QStringLiteral("\"Кардіологія (інтернатура)\"")));
        QVERIFY(AttestationMessage(124, {}, QStringLiteral("лікарі")).endsWith(QStringLiteral("\"лікарі\".")));
    }

    // What the editor shows for a code and what the register check gives the worker for it.
    void fieldsAndWorkerCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("field");      // the editor's field (empty: none)
        QTest::addColumn<int>("workerCode");     // 0: not in the register check
        QTest::addColumn<bool>("workerWarning");
        QTest::addColumn<QString>("workerText");
        QTest::newRow("видавник") << 152 << "DIC_A_ORGAN_ID" << 135 << false << QString();
        QTest::newRow("категорія лікаря") << 162 << "DIC_KATEG_ID" << 149 << false << QString();
        QTest::newRow("категорія сестри") << 61 << "DIC_KATEG_ID" << 39 << false << QString();
        QTest::newRow("без спеціальності") << 154 << "NAZVA_SPEC" << 41 << false << QString();
        QTest::newRow("дата наказу після терміну") << 65 << "ATTEST_NAKAZ_DATE" << 161 << false << QString();
        QTest::newRow("до народження") << 166 << "" << 166 << false << QString();
        QTest::newRow("термін (його виправляє перевірка)") << 62 << "TERMIN_DATE_TO" << 0 << false << QString();
        QTest::newRow("номер наказу (лише редактор)") << 157 << "ATTEST_NAKAZ_NOM" << 0 << false << QString();
        QTest::newRow("спеціальність іншого типу")
            << 124 << "DIC_SPEC_ID" << 155 << true
            << QStringLiteral("В закладці атестація значення поля \"Спеціальність (атестація)\" не відповідає типу мед. персоналу "
                              "працівника - \"лікарі\".");
        QTest::newRow("інтернатура з категорією")
            << 148 << "DIC_SPEC_ID" << 156 << false
            << QStringLiteral("В закладці атестація спеціальність \"Терапія (інтернатура)\" дозволено використовувати лише для "
                              "категорії \"лікар-спеціаліст\"");
    }
    void fieldsAndWorkerCodes() {
        QFETCH(int, code);
        QFETCH(QString, field);
        QFETCH(int, workerCode);
        QFETCH(bool, workerWarning);
        QFETCH(QString, workerText);
        QCOMPARE(AttestationField(code), field);
        const std::optional<TAttestationWorkerFinding> finding =
            AttestationWorkerFinding(code, QStringLiteral("Терапія (інтернатура)"), QStringLiteral("лікарі"));
        QCOMPARE(finding.has_value(), workerCode != 0);
        if (!finding)
            return;
        QCOMPARE(finding->code, workerCode);
        QCOMPARE(finding->warning, workerWarning);
        QCOMPARE(finding->text, workerText);
    }
};

VC_TEST_MAIN(TstAttestationVerifier)
#include "tst_attestation_verifier.moc"
