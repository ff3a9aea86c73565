# A scripted FTP server for what a real server will not do: odd greetings,
# silence, hostile replies and listings. Run by /usr/bin/python3 with one
# argument, a JSON list of steps; listens on 127.0.0.1, prints "PORT <n>",
# serves one client, prints what it received ("GOT <json text>"), where the
# data connection came from ("DATA-FROM <address>") and "END".
#
# Steps: ["send", text] on the control connection; ["expect", prefix] reads
# one command line (printing "MISMATCH" when it does not start so);
# ["pasv", "a,b,c,d"] and ["epsv"] open a data listener and announce it;
# ["accept"]; ["data", text]; ["data_repeat", text, count]; ["close_data"];
# ["flood", text, count] on the control connection; ["wait_close"] until
# the client closes.
import ctypes
import json
import signal
import socket
import sys

try:
    ctypes.CDLL("libc.so.6").prctl(1, signal.SIGTERM)  # die with the test
except Exception:
    pass


def out(*parts):
    print(*parts, flush=True)


steps = json.loads(sys.argv[1])
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(1)
listener.settimeout(120)
out("PORT", listener.getsockname()[1])
conn, _ = listener.accept()
conn.settimeout(120)
reader = conn.makefile("rb")
data_listener = None
data = None


def encode(text):
    return text.encode("utf-8", "surrogatepass")


try:
    for step in steps:
        op = step[0]
        if op == "send":
            conn.sendall(encode(step[1]))
        elif op == "expect":
            line = reader.readline()
            if not line:
                out("CLOSED")
                break
            text = line.decode("utf-8", "replace").rstrip("\r\n")
            out("GOT", json.dumps(text))
            if not text.startswith(step[1]):
                out("MISMATCH", json.dumps(step[1]))
        elif op in ("pasv", "epsv"):
            data_listener = socket.socket()
            data_listener.bind(("127.0.0.1", 0))
            data_listener.listen(1)
            data_listener.settimeout(120)
            port = data_listener.getsockname()[1]
            if op == "pasv":
                conn.sendall(encode("227 Entering Passive Mode (%s,%d,%d)\r\n" % (step[1], port // 256, port % 256)))
            else:
                conn.sendall(encode("229 Entering Extended Passive Mode (|||%d|)\r\n" % port))
        elif op == "accept":
            data, address = data_listener.accept()
            out("DATA-FROM", address[0])
        elif op == "data":
            data.sendall(encode(step[1]))
        elif op == "data_repeat":
            chunk = encode(step[1])
            try:
                for _ in range(step[2]):
                    data.sendall(chunk)
            except OSError:
                out("DATA-REFUSED")
        elif op == "close_data":
            data.close()
            data = None
        elif op == "flood":
            chunk = encode(step[1])
            try:
                for _ in range(step[2]):
                    conn.sendall(chunk)
            except OSError:
                out("FLOOD-REFUSED")
        elif op == "wait_close":
            while conn.recv(65536):
                pass
except OSError as err:
    out("ERROR", err)
out("END")
