#include "core/rules/PasswordHash.h"

#include "core/connection/ConnectionSettings.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Scrambler.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace vc {

namespace {

constexpr int SaltBytes = 16;
constexpr int HashBytes = 24;
const QString Prefix = QStringLiteral("P1$");
constexpr auto B64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

QByteArray derive(const QString& password, const QByteArray& salt)
{
    const QByteArray pw = password.toUtf8();
    QByteArray out(HashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                          PasswordHashIterations, EVP_sha256(), HashBytes,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

} // namespace

QString HashPassword(const QString& password)
{
    QByteArray salt(SaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), SaltBytes) != 1)
        throw std::runtime_error("no random bytes for the password salt");
    return Prefix + QString::fromLatin1(salt.toBase64(B64)) + QLatin1Char('$')
         + QString::fromLatin1(derive(password, salt).toBase64(B64));
}

bool IsPasswordHash(const QString& stored)
{
    if (!stored.startsWith(Prefix))
        return false;
    const QStringList parts = stored.mid(Prefix.size()).split(QLatin1Char('$'));
    return parts.size() == 2
        && QByteArray::fromBase64(parts[0].toLatin1(), B64).size() == SaltBytes
        && QByteArray::fromBase64(parts[1].toLatin1(), B64).size() == HashBytes;
}

bool VerifyPasswordHash(const QString& password, const QString& stored)
{
    if (!IsPasswordHash(stored))
        return false;
    const QStringList parts = stored.mid(Prefix.size()).split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromBase64(parts[0].toLatin1(), B64);
    const QByteArray expected = QByteArray::fromBase64(parts[1].toLatin1(), B64);
    const QByteArray actual = derive(password, salt);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), HashBytes) == 0;
}

bool VerifyLegacyPassword(const QString& password, const QString& stored)
{
    if (stored.isEmpty() || IsPasswordHash(stored))
        return false;
    // The column may have lost the scrambled text's trailing blanks.
    auto same = [&](const QString& plain) {
        QString s = ScrambleText(plain);
        QString t = stored;
        while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        return s == t;
    };
    if (same(password))
        return true;
    return password.size() >= 9 && same(password.left(8));
}

namespace {
// The user list is the program's own: it is read and kept on an attachment of the database's
// administrator, whatever the rights of the role the user logs on with. On a local file the
// engine trusts the name given, so this opens nothing that access to the file does not.
std::unique_ptr<db::Database> userListConnection(const db::Database& database)
{
    db::ConnectParams p = database.params();
    p.user = QStringLiteral("SYSDBA");
    p.password = sysdbaPassword();
    p.role.clear();
    auto admin = std::make_unique<db::Database>(p);
    admin->attach();
    return admin;
}
} // namespace

bool CheckLocalUser(db::Database& database, const QString& userName, const QString& password)
{
    const QString login = userName.trimmed();
    const QString pswd = password.trimmed();
    QString stored;
    bool found = false;
    const auto admin = userListConnection(database);
    {
        db::Database& database = *admin;
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.setSql(QStringLiteral("select pass_word from reg_users where log_in = :log_in"));
        q.setParam(QStringLiteral("log_in"), login);
        q.execute();
        if (q.next()) {
            found = true;
            stored = q.value(0).toString();
        }
        q.close();
        tr.commit();
    }
    if (!found)
        return false;
    if (VerifyPasswordHash(pswd, stored))
        return true;
    if (!VerifyLegacyPassword(pswd, stored))
        return false;
    SetLocalUserPassword(*admin, login, pswd); // the old form is replaced by the hash
    return true;
}

void SetLocalUserPassword(db::Database& database, const QString& userName, const QString& password)
{
    db::Transaction tr(database, db::TransactionParams::write());
    db::Query q(database, tr);
    q.setSql(QStringLiteral("update or insert into reg_users (log_in, pass_word) values (:log_in, :pswd) "
                            "matching (log_in)"));
    q.setParam(QStringLiteral("log_in"), userName.trimmed());
    q.setParam(QStringLiteral("pswd"), HashPassword(password.trimmed()));
    q.execute();
    tr.commit();
}

} // namespace vc
