#include "ftpserver.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Arguments: root user password epsv(0/1) idleSeconds masquerade renameOver(0/1)
// rawNames(0/1) extraListing(JSON list of lines) uploadLimit(bytes per second, 0: none).
// Prints "PORT <n>" once listening.
const char kScript[] = R"PY(
import ctypes, json, logging, os, signal, sys
try:
    ctypes.CDLL("libc.so.6").prctl(1, signal.SIGTERM)  # die with the test
except Exception:
    pass
if os.getppid() == 1:
    sys.exit(0)
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

root, user, password, epsv, idle, masquerade, rename_over, raw_names, extra, upload_limit = sys.argv[1:11]
extra_lines = json.loads(extra)
logging.basicConfig(level=logging.ERROR)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")

class Handler(FTPHandler):
    pass

class Listing(AbstractedFS):
    def format_list(self, basedir, listing, ignore_err=True):
        for line in AbstractedFS.format_list(self, basedir, listing, ignore_err):
            yield line
        for line in extra_lines:
            yield (line + "\r\n").encode("utf8", "surrogateescape")

Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0
if epsv == "0":
    Handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k != "EPSV"}
if int(idle) > 0:
    Handler.timeout = int(idle)
if masquerade:
    Handler.masquerade_address = masquerade
if raw_names == "1":
    # Names as the disk holds them, also bytes that are not UTF-8, as most
    # servers send them.
    Handler.unicode_errors = "surrogateescape"
if extra_lines:
    Handler.abstracted_fs = Listing
if int(upload_limit) > 0:
    class Slow(ThrottledDTPHandler):
        read_limit = int(upload_limit)
    Handler.dtp_handler = Slow
if rename_over == "0":
    def refuse_over(self, path):
        if self._rnfr and os.path.lexists(path):
            self._rnfr = None
            self.respond("550 File exists.")
            return
        return FTPHandler.ftp_RNTO(self, path)
    Handler.ftp_RNTO = refuse_over

server = FTPServer(("127.0.0.1", 0), Handler)
print("PORT", server.address[1], flush=True)
# With no time-out the loop can sleep past the idle timers; wake it often.
server.serve_forever(timeout=0.2)
)PY";

} // namespace

// The options are only stored; nothing runs until start.
FtpServer::FtpServer(const Options& options) : m_options(options) {}

FtpServer::FtpServer() : FtpServer(Options()) {}

// terminate comes first so the script can end on its own; kill is used only if the process is
// still running after ten seconds.
FtpServer::~FtpServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
}

QString FtpServer::user() const
{
    return QStringLiteral("tzn");
}

QString FtpServer::password() const
{
    return QStringLiteral("clave-de-prueba");
}

bool FtpServer::start()
{
    // QTemporaryDir could not create the folder that becomes the server's root.
    if (!m_root.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // Standard error is kept apart, so the first line of standard output is the port line and the
    // error text can be added to a failure message.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Ten values follow the script, in the order it unpacks them. Booleans go as 1 or 0, an empty
    // masquerade stays an empty argument that the script treats as unset, and the extra listing
    // goes as compact JSON, which is [] when empty.
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"), QString::fromUtf8(kScript), root(), user(), password(),
                     m_options.epsv ? QStringLiteral("1") : QStringLiteral("0"),
                     QString::number(m_options.idleSeconds), m_options.masquerade,
                     m_options.renameOver ? QStringLiteral("1") : QStringLiteral("0"),
                     m_options.rawNames ? QStringLiteral("1") : QStringLiteral("0"),
                     QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(m_options.extraListing))
                                           .toJson(QJsonDocument::Compact)),
                     QString::number(m_options.uploadLimit)});
    if (!m_process.waitForStarted(30000)) {
        m_error = QStringLiteral("python3 did not start: ") + m_process.errorString();
        return false;
    }
    QByteArray out;
    const QDeadlineTimer deadline(60000);
    // Output can arrive in pieces, so it is gathered until a newline appears or the 60-second
    // deadline passes.
    while (!out.contains('\n') && !deadline.hasExpired()) {
        // The wait is never less than 1 ms, since a negative time would make waitForReadyRead wait
        // with no limit.
        if (!m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        out += m_process.readAllStandardOutput();
    }
    // Without a newline, indexOf gives -1 and left(-1) keeps the whole output, which then fails
    // the PORT check.
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("PORT ")) {
        m_error = QStringLiteral("the FTP server did not start: ") + QString::fromLocal8Bit(out)
                  + QString::fromLocal8Bit(m_process.readAllStandardError());
        return false;
    }
    // The number after "PORT " is parsed; text that does not parse gives 0, which start reports as
    // a failure.
    m_port = quint16(line.mid(5).toUInt());
    return m_port != 0;
}
