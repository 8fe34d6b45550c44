// The reference dictionaries at log-on, for the administrator the README names: SYSDBA, logged on
// without a role. A database whose worker statuses and absence reasons are older than their
// reference scripts (as the previous releases made them: row 16 of the absence reasons, which the
// time sheet marks ПР, named as sick care) asks "Версії еталонних довідників були оновлені…" once:
// "Так" brings them to the reference and says so in the update window, and the next start asks
// nothing. "Сервіс" → "Приведення довідників до еталонних" opens the reference page at once,
// without asking SYSDBA to log on again.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/ToolSkips.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "scripts/demo/DemoData.h"
#include "service/database/Archive.h"
#include "service/database/Update.h"
#include "shell/startup/LogOn.h"
#include "shell/widgets/UpdateProgress.h"

#include <QTabWidget>
#include <QTest>

using namespace vc;

namespace {
// A reference row an older release left otherwise: its dictionary, key, text then and now.
struct OldRow {
    const char* table;
    const char* key;
    int id;
    const char* column;
    const char* before;
    const char* reference;
};
const OldRow kOldRows[] = {
    {"DIC_STAN_ZAPISI", "DIC_STAN_ZAPISI_ID", 5, "NAZVA3", "тимч. відсутні зовн. сумісники", "тимчасово відсутні без ставки"},
    {"DIC_VIDSUTNIST", "DIC_VIDSUTNIST_ID", 16, "NAZVA", "Тимчасова непрацездатність (догляд за хворим)", "Прогул"},
};

const char* const kQuestion = "Версії еталонних довідників були оновлені. \r\nВиконати приведення довідників бази даних до "
                              "еталонного вигляду?";
}

class TstDicStandardE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;

    db::Database& database() const { return m_program->Program().DataModule().pFIBDatabase(); }

    static QString rowText(db::Database& d, const OldRow& r)
    {
        return apptest::Scalar(d, QStringLiteral("select %1 from %2 where %3 = :id")
                                      .arg(QString::fromLatin1(r.column), QString::fromLatin1(r.table), QString::fromLatin1(r.key)),
                               {{QStringLiteral("id"), r.id}})
            .toString()
            .trimmed();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const apptest::TShownMessage& m : m_program->Messages())
            out << m.text;
        return out;
    }

private slots:
    void initTestCase()
    {
        VC_SKIP_WITHOUT_SEVEN_ZIP();
        m_home = std::make_unique<apptest::TDemoHome>();
        {
            db::Database d(test::embeddedParams(m_home->databasePath()));
            d.attach();
            // SYSDBA made the administrator as vc-makedb makes it
            demo::MakeAdministrator(d, QStringLiteral("SYSDBA"), QStringLiteral("Адмін'с 2024"));
            for (const OldRow& r : kOldRows) {
                const QVariantMap table{{QStringLiteral("t"), QString::fromLatin1(r.table)}};
                // the program's own database needs no standardisation
                QCOMPARE(apptest::Scalar(d, QStringLiteral("select version from dic_tables where nazva = :t"), table).toInt(), 1);
                QCOMPARE(rowText(d, r), QString::fromUtf8(r.reference));
                // the dictionary as an older release left it
                apptest::Exec(d, QStringLiteral("update dic_tables set version = 0 where nazva = :t"), table);
                apptest::Exec(d, QStringLiteral("update %1 set %2 = :v where %3 = :id")
                                     .arg(QString::fromLatin1(r.table), QString::fromLatin1(r.column), QString::fromLatin1(r.key)),
                              {{QStringLiteral("v"), QString::fromUtf8(r.before)}, {QStringLiteral("id"), r.id}});
                QCOMPARE(rowText(d, r), QString::fromUtf8(r.before));
            }
            d.detach();
        }
        // no role, as the README tells
        m_program = std::make_unique<apptest::TTestProgram>(
            *m_home, apptest::TTestProgram::TestOptionsAs(QStringLiteral("SYSDBA"), QStringLiteral("Адмін'с 2024"), QString()));
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.text == QString::fromUtf8(kQuestion) ? int(mrYes) : ModalResultOf(r.defaultButton);
        });
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }

    void theQuestionIsAskedOnceAndYesIsDone()
    {
        QCOMPARE(database().params().role, QString());
        QCOMPARE(texts().count(QString::fromUtf8(kQuestion)), 1);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        TFUpdateProgress* window = TFUpdateProgress::Existing();
        QVERIFY(window);
        QVERIFY2(window->LogText().contains(QStringLiteral("Приведення довідників до еталонного вигляду виконано успішно!")),
                 qPrintable(window->LogText()));
        QVERIFY2(!window->LogText().contains(QStringLiteral("POWERADMIN")), qPrintable(window->LogText()));
        for (const OldRow& r : kOldRows) {
            QCOMPARE(apptest::Scalar(database(), QStringLiteral("select version from dic_tables where nazva = :t"),
                                     {{QStringLiteral("t"), QString::fromLatin1(r.table)}})
                         .toInt(),
                     1);
            QCOMPARE(rowText(database(), r), QString::fromUtf8(r.reference));
        }

        // the next start (the same start-up sequence) asks nothing
        m_program->ClearMessages();
        QVERIFY(service::RunDatabaseUpdate(database(), true));
        QVERIFY2(!texts().contains(QString::fromUtf8(kQuestion)), qPrintable(texts().join(QLatin1Char('\n'))));
    }

    void theMenuOpensTheReferencePageForSysdba()
    {
        m_program->ClearMessages();
        bool opened = false;
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Сервіс"), QStringLiteral("Приведення довідників до еталонних")},
                                        [&](QWidget* w) {
                                            auto* window = qobject_cast<dictionaries::TFDicCor_Tuning*>(w);
                                            QVERIFY2(window, w->metaObject()->className());
                                            QCOMPARE(window->Pages()->currentIndex(),
                                                     dictionaries::TFDicCor_Tuning::kReferencePage);
                                            opened = true;
                                        }),
                 qPrintable(m_program->LastFailure() + m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY(opened);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
};

VC_TEST_MAIN(TstDicStandardE2E)
#include "tst_dicstandard_e2e.moc"
