#pragma once
// The set-up of the tests of one demo worker's printed documents: the office tests' environment,
// a demo of 80 workers (seed 5, made on 03.06.2024 with four years of history), the worker the test
// picks, the worker's rows read back, and the document a print stores read back.
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "personnel/tests/DemoDatabase.h"

#include <functional>
#include <memory>

namespace vc::test {

struct DemoDocumentFixture {
    OfficeTestEnv env;
    std::unique_ptr<SchemaDatabase> file;
    std::unique_ptr<db::Database> db;
    TWorkerKey worker;

    void openDemo() {
        env.init();
        AttachDemo(file, db, 80, 5, QDate(2024, 6, 3), 4);
    }
    void closeDemo() {
        db.reset();
        env.cleanup();
    }

    // The worker's key and `extra` as the parameters of a statement.
    QVariantMap params(const QVariantMap& extra = {}) const {
        QVariantMap p = WorkerKeyParams(worker);
        p.insert(extra);
        return p;
    }
    QList<QVariantList> rows(const QString& sql, const QVariantMap& extra = {}) { return SelectRows(*db, sql, params(extra)); }
    static QString of(const char* alias) { return WorkerWhere(alias); }

    // The document `print` stores, read back as ODT (suite 1) or DOCX; empty when the print fails
    // or stores no new document. `storedFile`, when given, gets the stored file's path.
    static StoredText storedBy(int suite, const std::function<bool()>& print, QString* storedFile = nullptr) {
        const QString before = output::lastStoredDocument();
        if (!print())
            return {};
        const QString stored = output::lastStoredDocument();
        if (stored == before)
            return {};
        if (storedFile)
            *storedFile = stored;
        return suite == 1 ? readOdt(stored) : readDocx(stored);
    }
};

} // namespace vc::test
