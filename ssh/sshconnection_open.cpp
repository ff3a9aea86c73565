// Opening an SSH connection on the worker thread: the TCP connection, the
// negotiation, the server-key check against the OpenSSH known-hosts file
// and authentication (agent, key files, password, keyboard-interactive).
#include "ssh/sshconnection.h"

#include "ssh/sshsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libssh2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectSliceMs = 200;
constexpr qint64 kMaxKeyFileSize = 65536;
constexpr int kKnownHostLineBuffer = 16384;
constexpr int kSha256Length = 32;

void ensureLibssh2()
{
    static std::once_flag once;
    std::call_once(once, [] { libssh2_init(0); });
}

QString socketErrorText(int code)
{
    const QString text = qt_error_string(code).trimmed();
    return text.isEmpty() ? QStringLiteral("error %1").arg(code) : text;
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The keyboard-interactive answer: the password goes only to prompts that
// do not echo, so that it is never typed into a visible field such as a
// one-time code.
LIBSSH2_USERAUTH_KBDINT_RESPONSE_FUNC(kbdintAnswer)
{
    Q_UNUSED(name);
    Q_UNUSED(name_len);
    Q_UNUSED(instruction);
    Q_UNUSED(instruction_len);
    const QByteArray* password = abstract ? static_cast<const QByteArray*>(*abstract) : nullptr;
    for (int i = 0; i < num_prompts; ++i) {
        const bool hidden = prompts[i].echo == 0;
        const QByteArray empty;
        const QByteArray& answer = hidden && password ? *password : empty;
        char* copy = static_cast<char*>(std::malloc(size_t(answer.size()) + 1));
        if (copy) {
            std::memcpy(copy, answer.constData(), size_t(answer.size()));
            copy[answer.size()] = '\0';
        }
        responses[i].text = copy;
        responses[i].length = copy ? unsigned(answer.size()) : 0;
    }
}

void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        std::memset(bytes.data(), 0, size_t(bytes.size()));
    bytes.clear();
}

// A key file's text; empty when it cannot be read or is too large to be one.
QByteArray keyFileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKeyFileSize)
        return QByteArray();
    const QByteArray text = file.read(kMaxKeyFileSize + 1);
    return text.size() > kMaxKeyFileSize ? QByteArray() : text;
}

// One SSH wire "string" (a big-endian 32-bit length, then the bytes) at
// *pos, which moves past it; false when the data ends first.
bool readSshString(const QByteArray& data, int* pos, QByteArray* out)
{
    if (*pos < 0 || data.size() - *pos < 4)
        return false;
    const auto* b = reinterpret_cast<const uchar*>(data.constData()) + *pos;
    const quint32 length = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    if (length > quint32(data.size() - *pos - 4))
        return false;
    *out = data.mid(*pos + 4, int(length));
    *pos += 4 + int(length);
    return true;
}

QByteArray sshString(const QByteArray& bytes)
{
    const quint32 n = quint32(bytes.size());
    QByteArray out;
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return out + bytes;
}

// What follows the magic of an OpenSSH-format private key (cipher name,
// KDF, then the public keys in clear); empty for any other format.
QByteArray opensshKeyBody(const QByteArray& text)
{
    static const QByteArray kBegin = "-----BEGIN OPENSSH PRIVATE KEY-----";
    static const QByteArray kEnd = "-----END OPENSSH PRIVATE KEY-----";
    static const QByteArray kMagic("openssh-key-v1\0", 15);
    const int begin = text.indexOf(kBegin);
    const int end = text.indexOf(kEnd);
    if (begin < 0 || end < begin)
        return QByteArray();
    const QByteArray body =
        QByteArray::fromBase64(text.mid(begin + kBegin.size(), end - begin - kBegin.size()));
    return body.startsWith(kMagic) ? body.mid(kMagic.size()) : QByteArray();
}

// The wire form of a key file's public key: from the ".pub" file beside it,
// else from the clear part of an OpenSSH-format private key; empty when
// neither has it.
QByteArray publicKeyBlob(const QString& privatePath)
{
    const QList<QByteArray> fields = keyFileText(privatePath + QStringLiteral(".pub")).simplified().split(' ');
    if (fields.size() >= 2) {
        const QByteArray blob = QByteArray::fromBase64(fields.at(1));
        int pos = 0;
        QByteArray type;
        if (readSshString(blob, &pos, &type) && type == fields.at(0))
            return blob;
    }
    const QByteArray body = opensshKeyBody(keyFileText(privatePath));
    int pos = 0;
    QByteArray skipped;
    for (int i = 0; i < 3; ++i) { // cipher, KDF name, KDF options
        if (!readSshString(body, &pos, &skipped))
            return QByteArray();
    }
    pos += 4; // the number of keys
    QByteArray blob;
    return readSshString(body, &pos, &blob) ? blob : QByteArray();
}

// The log line of an RSA key refused only for its SHA-1 signature.
QString rsaSha1Text(const QString& key)
{
    return SshSession::tr("El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única firma RSA "
                          "de este programa: use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor")
        .arg(key);
}

// Asked to sign: the server accepted the key under the algorithm offered.
// It is not signed (this libssh2 cannot make that signature); the attempt
// ends there.
LIBSSH2_USERAUTH_PUBLICKEY_SIGN_FUNC(noteAndDecline)
{
    Q_UNUSED(session);
    Q_UNUSED(sig);
    Q_UNUSED(sig_len);
    Q_UNUSED(data);
    Q_UNUSED(data_len);
    *static_cast<bool*>(*abstract) = true;
    return -1;
}

int knownHostKeyBits(int hostKeyType)
{
    switch (hostKeyType) {
    case LIBSSH2_HOSTKEY_TYPE_RSA: return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
    case LIBSSH2_HOSTKEY_TYPE_DSS: return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256: return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384: return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521: return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
    case LIBSSH2_HOSTKEY_TYPE_ED25519: return LIBSSH2_KNOWNHOST_KEY_ED25519;
    default: return LIBSSH2_KNOWNHOST_KEY_UNKNOWN;
    }
}

QString keyTypeName(int hostKeyType)
{
    switch (hostKeyType) {
    case LIBSSH2_HOSTKEY_TYPE_RSA: return QStringLiteral("RSA");
    case LIBSSH2_HOSTKEY_TYPE_DSS: return QStringLiteral("DSA");
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256:
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384:
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521: return QStringLiteral("ECDSA");
    case LIBSSH2_HOSTKEY_TYPE_ED25519: return QStringLiteral("ED25519");
    default: return QStringLiteral("?");
    }
}

// Appends one known-hosts line. The folder is kept closed to others and the
// file owner-only: it tells which servers the user reaches.
void appendKnownHost(const QString& sshDir, const QString& file, const QByteArray& line)
{
    QDir().mkpath(sshDir);
    QFile::setPermissions(sshDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
    const int fd = ::open(QFile::encodeName(file).constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, 0600);
    QByteArray text = line;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        char last = '\n';
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            text.prepend('\n');
    }
    // One write, so that a reader never sees half a line from us.
    const ssize_t written = ::write(fd, text.constData(), size_t(text.size()));
    Q_UNUSED(written);
    ::close(fd);
}

} // namespace

void SshConnection::open(quint64 generation, const SshConnection::Params& params)
{
    if (generation != liveGeneration.load())
        return;
    abortAll(SshSession::tr("Conexión cerrada"), false);
    closeSession();
    m_openGeneration = generation;
    m_noResponseTimeoutMs = params.noResponseTimeoutMs;
    ensureLibssh2();

    const auto fail = [this, generation](const QString& message) {
        closeSession();
        post([generation, message](SshSession* session) {
            session->onOpenFailed(generation, message);
        });
    };

    QString error;
    if (!tcpConnect(params, &error))
        return fail(error);
    if (generation != liveGeneration.load())
        return fail(SshSession::tr("Conexión cerrada"));

    ssh = libssh2_session_init_ex(nullptr, nullptr, nullptr, &m_kbdintPassword);
    if (!ssh)
        return fail(SshSession::tr("Error de conexión SSH"));
    libssh2_session_set_blocking(ssh, 1);
    libssh2_session_set_timeout(ssh, params.connectTimeoutMs > 0 ? params.connectTimeoutMs : 0);

    report(ConnectionLog::Step, SshSession::tr("Negociando la conexión SSH…"));
    if (libssh2_session_handshake(ssh, m_socket) != 0)
        return fail(SshSession::tr("Falló la negociación SSH: %1").arg(lastError()));
    const auto orUnknown = [](const char* text) {
        return text && *text ? QString::fromUtf8(text) : QStringLiteral("?");
    };
    report(ConnectionLog::Ok, SshSession::tr("Negociado con %1 (intercambio %2, cifrado %3)")
                           .arg(orUnknown(libssh2_session_banner_get(ssh)),
                                orUnknown(libssh2_session_methods(ssh, LIBSSH2_METHOD_KEX)),
                                orUnknown(libssh2_session_methods(ssh, LIBSSH2_METHOD_CRYPT_CS))));

    QString keyType;
    QString fingerprint;
    const int known = checkHostKey(params, &keyType, &fingerprint, &error);
    if (!fingerprint.isEmpty())
        report(ConnectionLog::Info, SshSession::tr("Clave del servidor: %1 %2").arg(keyType, fingerprint));
    if (known < 0)
        return fail(error);
    if (known == 0) {
        closeSession();
        post([generation, keyType, fingerprint](SshSession* session) {
            session->onHostKeyUnknown(generation, keyType, fingerprint);
        });
        return;
    }
    report(ConnectionLog::Ok, SshSession::tr("La clave del servidor es la conocida"));

    report(ConnectionLog::Step, SshSession::tr("Autenticándose como %1…").arg(params.user));
    QString needKey;
    bool rsaRefused = false;
    if (!authenticate(params, &needKey, &rsaRefused)) {
        if (needKey.isEmpty() && rsaRefused)
            return fail(SshSession::tr("Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 "
                                       "(ssh-rsa), la única firma RSA de este programa. Use una clave Ed25519 "
                                       "o ECDSA, o permita ssh-rsa en ese servidor."));
        if (needKey.isEmpty())
            return fail(SshSession::tr(
                "Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña"));
        closeSession();
        post([generation, needKey](SshSession* session) {
            session->onPassphraseNeeded(generation, needKey);
        });
        return;
    }
    startPumping();
    post([generation](SshSession* session) { session->onOpened(generation); });
    pump();
}

bool SshConnection::tcpConnect(const SshConnection::Params& params, QString* error)
{
    const bool via = !params.viaHost.isEmpty();
    const QString targetHost = via ? params.viaHost : params.host;
    const quint16 targetPort = via ? params.viaPort : params.port;

    report(ConnectionLog::Info, SshSession::tr("Buscando la dirección de %1…").arg(targetHost));
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const int resolved = ::getaddrinfo(targetHost.toUtf8().constData(),
                                       QByteArray::number(targetPort).constData(), &hints, &list);
    if (resolved != 0) {
        *error = SshSession::tr("No se pudo resolver el servidor %1: %2")
                     .arg(params.host, QString::fromLocal8Bit(::gai_strerror(resolved)));
        return false;
    }

    const int timeoutMs = params.connectTimeoutMs;
    QString lastError;
    for (addrinfo* address = list; address; address = address->ai_next) {
        const int fd = ::socket(address->ai_family,
                                address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                address->ai_protocol);
        if (fd < 0)
            continue;
        char host[1025] = {};
        ::getnameinfo(address->ai_addr, address->ai_addrlen, host, sizeof host, nullptr, 0,
                      NI_NUMERICHOST);
        const QString addressText = QString::fromLatin1(host);
        report(ConnectionLog::Info, SshSession::tr("Abriendo la conexión TCP con %1, puerto %2…")
                                 .arg(addressText)
                                 .arg(targetPort));

        enum { Connected, Failed, TimedOut, Superseded } outcome = Connected;
        int code = 0;
        if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
            if (errno != EINPROGRESS) {
                outcome = Failed;
                code = errno;
            } else if (timeoutMs <= 0) {
                outcome = m_openGeneration != liveGeneration.load() ? Superseded : TimedOut;
            } else {
                int elapsed = 0;
                for (;;) {
                    if (m_openGeneration != liveGeneration.load()) {
                        outcome = Superseded;
                        break;
                    }
                    pollfd pfd {fd, POLLOUT, 0};
                    int polled = ::poll(&pfd, 1, qMin(kConnectSliceMs, timeoutMs - elapsed));
                    const int pollErrno = errno;
                    if (polled < 0 && pollErrno == EINTR)
                        polled = 0; // a signal, not an answer
                    elapsed += kConnectSliceMs;
                    const bool superseded = m_openGeneration != liveGeneration.load();
                    if (polled == 0 && elapsed < timeoutMs)
                        continue;
                    if (superseded) {
                        outcome = Superseded;
                        break;
                    }
                    if (polled == 0) {
                        outcome = TimedOut;
                        break;
                    }
                    int soError = 0;
                    socklen_t length = sizeof soError;
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length);
                    if (polled < 0) {
                        outcome = Failed;
                        code = soError ? soError : pollErrno;
                    } else if (soError != 0) {
                        outcome = Failed;
                        code = soError;
                    }
                    break;
                }
            }
        }

        if (outcome == Superseded) {
            ::close(fd);
            ::freeaddrinfo(list);
            *error = SshSession::tr("Conexión cerrada");
            return false;
        }
        if (outcome == Failed || outcome == TimedOut) {
            lastError = outcome == Failed ? socketErrorText(code)
                                          : SshSession::tr("Tiempo de espera agotado");
            report(ConnectionLog::Warning, QStringLiteral("%1: %2").arg(addressText, lastError));
            ::close(fd);
            continue;
        }
        report(ConnectionLog::Ok, SshSession::tr("Conexión TCP establecida con %1").arg(addressText));
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        ::freeaddrinfo(list);
        std::lock_guard<std::mutex> lock(m_socketMutex);
        m_socket = fd;
        return true;
    }
    ::freeaddrinfo(list);
    if (via) {
        *error = SshSession::tr("No se pudo llegar a %1:%2 por el servidor intermedio: %3")
                     .arg(params.host)
                     .arg(params.port)
                     .arg(lastError);
    } else {
        *error = SshSession::tr("No se pudo conectar con %1:%2: %3")
                     .arg(params.host)
                     .arg(params.port)
                     .arg(lastError);
    }
    return false;
}

int SshConnection::checkHostKey(const SshConnection::Params& params, QString* keyType,
                                QString* fingerprint, QString* error)
{
    size_t keyLength = 0;
    int type = 0;
    const char* key = libssh2_session_hostkey(ssh, &keyLength, &type);
    const char* hash = libssh2_hostkey_hash(ssh, LIBSSH2_HOSTKEY_HASH_SHA256);
    if (!key || !hash) {
        *error = SshSession::tr("El servidor no presentó una clave válida");
        return -1;
    }
    *keyType = keyTypeName(type);
    *fingerprint = QStringLiteral("SHA256:")
        + QString::fromLatin1(QByteArray(hash, kSha256Length)
                                  .toBase64(QByteArray::Base64Encoding
                                            | QByteArray::OmitTrailingEquals));
    const int typeMask = LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW
        | knownHostKeyBits(type);

    LIBSSH2_KNOWNHOSTS* hosts = libssh2_knownhost_init(ssh);
    if (!hosts) {
        *error = lastError();
        return -1;
    }
    const QString file = params.sshDir + QStringLiteral("/known_hosts");
    QFile known(file);
    if (known.open(QIODevice::ReadOnly)) {
        while (!known.atEnd()) {
            const QByteArray line = known.readLine();
            libssh2_knownhost_readline(hosts, line.constData(), size_t(line.size()),
                                       LIBSSH2_KNOWNHOST_FILE_OPENSSH);
        }
    }

    const QByteArray host = params.host.toUtf8();
    const QByteArray bracketName = "[" + host + "]:" + QByteArray::number(params.port);
    libssh2_knownhost* found = nullptr;
    const int check = libssh2_knownhost_checkp(hosts, host.constData(), params.port, key,
                                               keyLength, typeMask, &found);
    bool changed = check == LIBSSH2_KNOWNHOST_CHECK_MISMATCH;
    if (check == LIBSSH2_KNOWNHOST_CHECK_MATCH) {
        libssh2_knownhost_free(hosts);
        return 1;
    }
    if (check == LIBSSH2_KNOWNHOST_CHECK_NOTFOUND) {
        // A plain entry under this name with a key of another kind.
        libssh2_knownhost* previous = nullptr;
        libssh2_knownhost* node = nullptr;
        while (!changed && libssh2_knownhost_get(hosts, &node, previous) == 0) {
            if (node->name
                && (node->typemask & LIBSSH2_KNOWNHOST_TYPE_MASK) == LIBSSH2_KNOWNHOST_TYPE_PLAIN) {
                const QByteArray name(node->name);
                changed = (params.port == 22 && name == host) || name == bracketName;
            }
            previous = node;
        }
    }
    if (changed) {
        libssh2_knownhost_free(hosts);
        *error = SshSession::tr("¡La clave del servidor %1 cambió! Puede ser un intento de "
                                "suplantación (ataque de intermediario). No se conectó. Si el "
                                "cambio es legítimo, borre la línea de ese servidor en %2.")
                     .arg(params.host, nativePath(file));
        return -1;
    }
    if (params.acceptedHostKey.isEmpty() || params.acceptedHostKey != *fingerprint) {
        libssh2_knownhost_free(hosts);
        return 0;
    }

    // Accepted by the user: record it. A failure here is not reported; the
    // key counts as accepted for this connection either way.
    const QByteArray name = params.port == 22 ? host : bracketName;
    libssh2_knownhost* added = nullptr;
    if (libssh2_knownhost_addc(hosts, name.constData(), nullptr, key, keyLength, nullptr, 0,
                               typeMask, &added)
        == 0) {
        QByteArray line(kKnownHostLineBuffer, '\0');
        size_t length = 0;
        if (libssh2_knownhost_writeline(hosts, added, line.data(), size_t(line.size()), &length,
                                        LIBSSH2_KNOWNHOST_FILE_OPENSSH)
            == 0) {
            line.truncate(int(length));
            appendKnownHost(params.sshDir, file, line);
        }
    }
    libssh2_knownhost_free(hosts);
    return 1;
}

bool SshConnection::refusesRsaSha1(const QByteArray& user, const QByteArray& blob)
{
    int pos = 0;
    QByteArray type;
    if (!readSshString(blob, &pos, &type) || type != "ssh-rsa")
        return false;
    const QByteArray offered = sshString("rsa-sha2-256") + blob.mid(pos);
    bool askedToSign = false;
    void* abstract = &askedToSign;
    libssh2_userauth_publickey(ssh, user.constData(), reinterpret_cast<const unsigned char*>(offered.constData()),
                               size_t(offered.size()), noteAndDecline, &abstract);
    return askedToSign;
}

bool SshConnection::authenticate(const SshConnection::Params& params, QString* needPassphraseFor,
                                 bool* rsaRefused)
{
    const QByteArray user = params.user.toUtf8();
    const char* list = libssh2_userauth_list(ssh, user.constData(), unsigned(user.size()));
    if (!list) {
        if (libssh2_userauth_authenticated(ssh)) {
            report(ConnectionLog::Ok, SshSession::tr("El servidor no pidió autenticación"));
            return true;
        }
        return false;
    }
    const QString methods = QString::fromUtf8(list);
    report(ConnectionLog::Info, SshSession::tr("El servidor acepta: %1")
                             .arg(QString(methods).replace(QLatin1Char(','), QStringLiteral(", "))));

    if (methods.contains(QLatin1String("publickey"))) {
        if (LIBSSH2_AGENT* agent = libssh2_agent_init(ssh)) {
            if (libssh2_agent_connect(agent) == 0 && libssh2_agent_list_identities(agent) == 0) {
                report(ConnectionLog::Step, SshSession::tr("Probando las claves del agente SSH…"));
                libssh2_agent_publickey* identity = nullptr;
                libssh2_agent_publickey* previous = nullptr;
                while (libssh2_agent_get_identity(agent, &identity, previous) == 0) {
                    if (libssh2_agent_userauth(agent, user.constData(), identity) == 0)
                        break;
                    const QByteArray blob(reinterpret_cast<const char*>(identity->blob), int(identity->blob_len));
                    if (refusesRsaSha1(user, blob)) {
                        report(ConnectionLog::Warning,
                               rsaSha1Text(SshSession::tr("«%1» del agente SSH")
                                               .arg(QString::fromUtf8(identity->comment ? identity->comment : ""))));
                        *rsaRefused = true;
                    }
                    previous = identity;
                }
                libssh2_agent_disconnect(agent);
            }
            libssh2_agent_free(agent);
            if (libssh2_userauth_authenticated(ssh)) {
                report(ConnectionLog::Ok, SshSession::tr("Autenticado con una clave del agente SSH"));
                return true;
            }
        }

        QStringList files;
        if (!params.keyFile.isEmpty()) {
            files << params.keyFile;
        } else {
            for (const char* name : {"id_ed25519", "id_ecdsa", "id_rsa"})
                files << params.sshDir + QLatin1Char('/') + QLatin1String(name);
        }
        for (const QString& path : std::as_const(files)) {
            if (QFileInfo::exists(path) && tryKeyFile(params, path, needPassphraseFor, rsaRefused))
                return true;
        }
    }
    return tryPassword(params, methods);
}

bool SshConnection::tryKeyFile(const SshConnection::Params& params, const QString& path,
                               QString* needPassphraseFor, bool* rsaRefused)
{
    const QByteArray user = params.user.toUtf8();
    const QByteArray privateKey = QFile::encodeName(path);
    const QString publicPath = path + QStringLiteral(".pub");
    const QByteArray publicKey = QFileInfo::exists(publicPath) ? QFile::encodeName(publicPath)
                                                               : QByteArray();
    const bool encrypted = SshSession::keyIsEncrypted(path);
    QStringList passphrases;
    if (!encrypted)
        passphrases << QString();
    if (!params.passphrase.isEmpty())
        passphrases << params.passphrase;
    if (!params.password.isEmpty() && params.password != params.passphrase)
        passphrases << params.password;

    report(ConnectionLog::Step, SshSession::tr("Probando la clave %1…").arg(nativePath(path)));
    for (const QString& passphrase : std::as_const(passphrases)) {
        QByteArray secret = passphrase.toUtf8();
        const int rc = libssh2_userauth_publickey_fromfile_ex(
            ssh, user.constData(), unsigned(user.size()),
            publicKey.isEmpty() ? nullptr : publicKey.constData(), privateKey.constData(),
            secret.constData());
        wipe(secret);
        if (rc == 0) {
            report(ConnectionLog::Ok, SshSession::tr("Autenticado con la clave %1").arg(nativePath(path)));
            return true;
        }
        // The key could not be read or could not sign with this passphrase:
        // try the next one. Anything else is the server refusing the key.
        const int code = libssh2_session_last_errno(ssh);
        if (code != LIBSSH2_ERROR_FILE && code != LIBSSH2_ERROR_PUBLICKEY_UNVERIFIED) {
            const QByteArray blob = publicKeyBlob(path);
            if (refusesRsaSha1(user, blob)) {
                report(ConnectionLog::Warning, rsaSha1Text(nativePath(path)));
                *rsaRefused = true;
            } else {
                report(ConnectionLog::Warning, SshSession::tr("El servidor no aceptó esa clave"));
            }
            return false;
        }
    }
    if (encrypted) {
        report(ConnectionLog::Warning,
               SshSession::tr("La clave está protegida y ninguna frase de paso la abrió"));
        if (needPassphraseFor->isEmpty())
            *needPassphraseFor = path;
    }
    return false;
}

bool SshConnection::tryPassword(const SshConnection::Params& params, const QString& methods)
{
    if (params.password.isEmpty()) {
        report(ConnectionLog::Info, SshSession::tr("No hay contraseña para probar"));
        return false;
    }
    const QByteArray user = params.user.toUtf8();
    if (methods.contains(QLatin1String("password"))) {
        report(ConnectionLog::Step, SshSession::tr("Probando la contraseña…"));
        QByteArray secret = params.password.toUtf8();
        const int rc = libssh2_userauth_password_ex(ssh, user.constData(), unsigned(user.size()),
                                                    secret.constData(), unsigned(secret.size()),
                                                    nullptr);
        wipe(secret);
        if (rc == 0) {
            report(ConnectionLog::Ok, SshSession::tr("Autenticado con la contraseña"));
            return true;
        }
        report(ConnectionLog::Warning, SshSession::tr("El servidor no aceptó la contraseña"));
    }
    if (methods.contains(QLatin1String("keyboard-interactive"))) {
        report(ConnectionLog::Step, SshSession::tr("Probando la contraseña por teclado interactivo…"));
        m_kbdintPassword = params.password.toUtf8();
        const int rc = libssh2_userauth_keyboard_interactive_ex(
            ssh, user.constData(), unsigned(user.size()), kbdintAnswer);
        wipe(m_kbdintPassword);
        if (rc == 0) {
            report(ConnectionLog::Ok, SshSession::tr("Autenticado por teclado interactivo"));
            return true;
        }
        report(ConnectionLog::Warning, SshSession::tr("El servidor no aceptó la contraseña"));
    }
    return false;
}

bool SshSession::keyIsEncrypted(const QString& keyFile)
{
    const QByteArray text = keyFileText(keyFile);
    if (text.contains("Proc-Type: 4,ENCRYPTED")
        || text.contains("-----BEGIN ENCRYPTED PRIVATE KEY-----"))
        return true;
    const QByteArray body = opensshKeyBody(text);
    int pos = 0;
    QByteArray cipher;
    return readSshString(body, &pos, &cipher) && cipher.size() <= 64 && cipher != "none";
}
