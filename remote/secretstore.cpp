/*
 * Keeps secrets encrypted with AES-256-GCM under a key derived from the master password by
 * PBKDF2-HMAC-SHA256. The salt, the iteration count and an encryption of a fixed verifier text are
 * kept in QSettings. createMaster writes them, and unlock re-derives the key and keeps it only
 * when the verifier decrypts back to that text. The key exists only in memory in m_key and is
 * wiped whenever it is replaced or dropped, and when the singleton is destroyed. encrypt and
 * decrypt need that key; their stored form is "v1:" followed by Base64 of nonce, ciphertext and
 * tag.
 */
#include "remote/secretstore.h"

#include "fs/privatefolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kPrefix = QStringLiteral("v1:");
const QString kSaltKey = QStringLiteral("security/salt");
const QString kIterKey = QStringLiteral("security/iterations");
const QString kVerifierKey = QStringLiteral("security/verifier");
// Additional authenticated data of every encryption of this store, and the
// text whose encryption proves a master password right. Neither is secret;
// texts made with other values do not decrypt.
const QByteArray kAad = QByteArrayLiteral("tzn-secret-v1");
const QByteArray kVerifier = QByteArrayLiteral("tzn-verifier!");
static_assert(sizeof("tzn-secret-v1") - 1 == 13 && sizeof("tzn-verifier!") - 1 == 13);

constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

// Detaching first gives this array its own buffer, so other QByteArray copies sharing the data are
// not zeroed. Only this copy is cleansed, and then emptied.
void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty()) {
        bytes.detach();
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    }
    bytes.clear();
}

// Returns an empty array when the generator fails; every caller checks for that before using the
// result.
QByteArray randomBytes(int count)
{
    QByteArray out(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1)
        return QByteArray();
    return out;
}

// Returns a 32-byte key, or an empty array when PBKDF2 fails. The UTF-8 copy of the password is
// wiped on both paths.
QByteArray deriveKey(const QString& password, const QByteArray& salt, int iterations)
{
    QByteArray utf8 = password.toUtf8();
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), kKeyBytes,
                                     reinterpret_cast<unsigned char*>(key.data()));
    wipe(utf8);
    if (ok != 1) {
        wipe(key);
        return QByteArray();
    }
    return key;
}

struct CipherContext {
    // Frees the context on every return path. ctx is null when allocation failed, and both users
    // check for that.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char* bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

// Output layout is nonce (12) | ciphertext | tag (16). GCM keeps the plaintext length, so the
// 13-byte verifier becomes 12 + 13 + 16 = 41 bytes. A fresh random nonce is drawn on each call.
// The AAD is fed with a null output buffer, which authenticates it without producing ciphertext.
QByteArray aesGcmEncrypt(const QByteArray& key, const QByteArray& plain)
{
    const QByteArray nonce = randomBytes(kNonceBytes);
    if (nonce.isEmpty())
        return QByteArray();
    CipherContext c;
    if (!c.ctx)
        return QByteArray();
    int len = 0;
    if (EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_EncryptUpdate(c.ctx, nullptr, &len, bytes(kAad), int(kAad.size())) != 1)
        return QByteArray();
    // Sized with tag room as slack and then cut to the bytes actually produced.
    QByteArray cipher(plain.size() + kTagBytes, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    int produced = 0;
    if (!plain.isEmpty()) {
        if (EVP_EncryptUpdate(c.ctx, out, &len, bytes(plain), int(plain.size())) != 1)
            return QByteArray();
        produced = len;
    }
    if (EVP_EncryptFinal_ex(c.ctx, out + produced, &len) != 1)
        return QByteArray();
    produced += len;
    cipher.truncate(produced);
    QByteArray tag(kTagBytes, Qt::Uninitialized);
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) != 1)
        return QByteArray();
    return nonce + cipher + tag;
}

// Returns nullopt for a blob under 28 bytes, a wrong key, any altered byte, or different AAD. The
// tag is set before Final, and Final is where a mismatch makes decryption fail; a partly decrypted
// buffer is wiped before returning.
std::optional<QByteArray> aesGcmDecrypt(const QByteArray& key, const QByteArray& blob)
{
    if (blob.size() < kNonceBytes + kTagBytes)
        return std::nullopt;
    const QByteArray nonce = blob.left(kNonceBytes);
    QByteArray tag = blob.right(kTagBytes);
    const QByteArray cipher = blob.mid(kNonceBytes, blob.size() - kNonceBytes - kTagBytes);
    CipherContext c;
    if (!c.ctx)
        return std::nullopt;
    int len = 0;
    if (EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_DecryptUpdate(c.ctx, nullptr, &len, bytes(kAad), int(kAad.size())) != 1)
        return std::nullopt;
    QByteArray plain(cipher.size() + kTagBytes, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int produced = 0;
    if (!cipher.isEmpty()) {
        if (EVP_DecryptUpdate(c.ctx, out, &len, bytes(cipher), int(cipher.size())) != 1) {
            wipe(plain);
            return std::nullopt;
        }
        produced = len;
    }
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1
        || EVP_DecryptFinal_ex(c.ctx, out + produced, &len) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    produced += len;
    plain.truncate(produced);
    return plain;
}

} // namespace

// A function-local static, created on first use; its destructor wipes the key at program exit.
SecretStore& SecretStore::instance()
{
    static SecretStore store;
    return store;
}

SecretStore::~SecretStore()
{
    wipe(m_key);
}

bool SecretStore::hasMasterPassword() const
{
    // Only the verifier entry is checked; a salt or count without it does not count as a master
    // password.
    return QSettings().contains(kVerifierKey);
}

// Salt, key and verifier are all produced before anything is written, so a failure leaves settings
// and the current key untouched. On success the old key is wiped and replaced.
bool SecretStore::createMaster(const QString& password)
{
    const QByteArray salt = randomBytes(kSaltBytes);
    if (salt.isEmpty())
        return false;
    QByteArray key = deriveKey(password, salt, kIterations);
    if (key.isEmpty())
        return false;
    const QByteArray verifier = aesGcmEncrypt(key, kVerifier);
    if (verifier.isEmpty()) {
        wipe(key);
        return false;
    }
    // Runs before the write so the file exists with mode 0600 before secrets go in. It runs again
    // after sync so the file as written ends at 0600 too.
    restrictSettingsFile();
    {
        QSettings s;
        s.setValue(kSaltKey, salt.toBase64());
        s.setValue(kIterKey, kIterations);
        s.setValue(kVerifierKey, verifier.toBase64());
        s.sync();
    }
    restrictSettingsFile();
    wipe(m_key);
    m_key = std::move(key);
    return true;
}

// m_key changes only on success. A wrong password leaves the store as it was, including any key
// already held.
bool SecretStore::unlock(const QString& password)
{
    QSettings s;
    const QByteArray salt = QByteArray::fromBase64(s.value(kSaltKey).toByteArray());
    const QByteArray verifier = QByteArray::fromBase64(s.value(kVerifierKey).toByteArray());
    // A count below the one every master password is made with would let a
    // weakened settings file speed up guessing, and a huge one would hold
    // the GUI thread for minutes: both are refused.
    const int iterations = s.value(kIterKey, kIterations).toInt();
    // Missing entries fail without running the derivation.
    if (salt.isEmpty() || verifier.isEmpty() || iterations < kIterations || iterations > kMaxIterations)
        return false;
    QByteArray key = deriveKey(password, salt, iterations);
    if (key.isEmpty())
        return false;
    std::optional<QByteArray> clear = aesGcmDecrypt(key, verifier);
    if (clear && *clear == kVerifier) {
        wipe(*clear);
        wipe(m_key);
        m_key = std::move(key);
        return true;
    }
    if (clear)
        wipe(*clear);
    wipe(key);
    return false;
}

QString SecretStore::encrypt(const QString& plain) const
{
    // Returns an empty string when locked or when encryption fails; callers must treat empty as
    // failure.
    if (!isUnlocked())
        return QString();
    QByteArray utf8 = plain.toUtf8();
    const QByteArray blob = aesGcmEncrypt(m_key, utf8);
    wipe(utf8);
    if (blob.isEmpty())
        return QString();
    return kPrefix + QString::fromLatin1(blob.toBase64());
}

std::optional<QString> SecretStore::decrypt(const QString& stored) const
{
    // Text without the "v1:" prefix is never decrypted and yields nullopt, as does text whose tag
    // does not verify under the current key.
    if (!isUnlocked() || !stored.startsWith(kPrefix))
        return std::nullopt;
    // Characters outside the Base64 alphabet are skipped, not refused.
    const QByteArray blob = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    std::optional<QByteArray> clear = aesGcmDecrypt(m_key, blob);
    if (!clear)
        return std::nullopt;
    const QString text = QString::fromUtf8(*clear);
    wipe(*clear);
    return text;
}

// Drops the key and the three security entries. Secrets already encrypted elsewhere stay stored
// but can no longer be decrypted by a new master password.
void SecretStore::reset()
{
    wipe(m_key);
    QSettings s;
    s.remove(kSaltKey);
    s.remove(kIterKey);
    s.remove(kVerifierKey);
}

// Unlike reset, the salt, count and verifier remain, so unlock can rebuild the same key.
void SecretStore::lock()
{
    wipe(m_key);
}

// Does nothing when QSettings reports no file name.
void SecretStore::restrictSettingsFile()
{
    QSettings s;
    const QString path = s.fileName();
    if (path.isEmpty())
        return;
    const QByteArray native = QFile::encodeName(path);
    PrivateFolder::ensureSettingsFolder();
    if (!QFileInfo::exists(path)) {
        // O_EXCL creates the file only if it is still absent. If a file appeared after the check,
        // open fails and nothing is created.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
        return;
    }
    ::chmod(native.constData(), 0600);
}
