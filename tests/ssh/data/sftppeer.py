#!/usr/bin/python3
"""A scripted SFTP server for the SFTP tests (python3-paramiko).

It serves this machine's files under their real paths, with the folder
given on the command line as the home folder, and behaves as a careless or
hostile server might:
- every folder listing also carries names no server should send ("", ".",
  "..", names with "/" or NUL), some of them marked as folders;
- a rename replaces an existing target, as a server that honours an
  overwrite flag does;
- making a folder named "status-N" fails with SFTP status N.
Any public key is accepted.

Usage: sftppeer.py HOSTKEY HOME
Prints "PORT <n>" once it listens on 127.0.0.1; ends when its standard
input closes.
"""
import os
import socket
import stat
import sys
import threading

import paramiko
from paramiko import SFTPAttributes, SFTPHandle, SFTPServer, SFTPServerInterface

# The empty name comes last: libssh2 reports it as the end of the listing.
HOSTILE = [
    (".", True),
    ("..", True),
    ("../escaped", True),
    ("../escaped-file", False),
    ("a/b", False),
    ("/abs-evil", False),
    ("nul\x00name", False),
    ("sub/../../up", True),
    ("", True),
]


class Login(paramiko.ServerInterface):
    def get_allowed_auths(self, username):
        return "publickey"

    def check_auth_publickey(self, username, key):
        return paramiko.AUTH_SUCCESSFUL

    def check_channel_request(self, kind, chanid):
        if kind == "session":
            return paramiko.OPEN_SUCCEEDED
        return paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED


class Handle(SFTPHandle):
    def stat(self):
        try:
            return SFTPAttributes.from_stat(os.fstat(self.fd))
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)


def attributes(path, name):
    attr = SFTPAttributes.from_stat(os.lstat(path))
    attr.filename = name
    return attr


class Files(SFTPServerInterface):
    def __init__(self, server, home, *args, **kwargs):
        super().__init__(server, *args, **kwargs)
        self.home = home

    def canonicalize(self, path):
        if path in ("", "."):
            return self.home
        return os.path.normpath(os.path.join(self.home, path))

    def list_folder(self, path):
        try:
            found = [attributes(os.path.join(path, n), n) for n in os.listdir(path)]
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)
        for name, is_dir in HOSTILE:
            attr = SFTPAttributes()
            attr.filename = name
            attr.st_size = 7
            attr.st_mode = (stat.S_IFDIR | 0o755) if is_dir else (stat.S_IFREG | 0o644)
            attr.st_atime = attr.st_mtime = 0
            found.append(attr)
        return found

    def stat(self, path):
        try:
            return SFTPAttributes.from_stat(os.stat(path))
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)

    def lstat(self, path):
        try:
            return SFTPAttributes.from_stat(os.lstat(path))
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)

    def open(self, path, flags, attr):
        mode = getattr(attr, "st_mode", None) or 0o644
        try:
            fd = os.open(path, flags, mode & 0o7777)
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)
        if flags & os.O_WRONLY:
            how = "wb"
        elif flags & os.O_RDWR:
            how = "r+b"
        else:
            how = "rb"
        f = os.fdopen(fd, how)
        handle = Handle(flags)
        handle.filename = path
        handle.readfile = f
        handle.writefile = f
        handle.fd = fd
        return handle

    def remove(self, path):
        try:
            os.remove(path)
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)
        return paramiko.SFTP_OK

    def rename(self, oldpath, newpath):
        try:
            os.replace(oldpath, newpath)
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)
        return paramiko.SFTP_OK

    def posix_rename(self, oldpath, newpath):
        return self.rename(oldpath, newpath)

    def mkdir(self, path, attr):
        name = os.path.basename(path)
        if name.startswith("status-"):
            return int(name[len("status-"):])
        try:
            os.mkdir(path)
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)
        return paramiko.SFTP_OK

    def rmdir(self, path):
        try:
            os.rmdir(path)
        except OSError as e:
            return SFTPServer.convert_errno(e.errno)
        return paramiko.SFTP_OK


def serve(conn, host_key, home):
    transport = paramiko.Transport(conn)
    transport.add_server_key(host_key)
    transport.set_subsystem_handler("sftp", SFTPServer, Files, home)
    try:
        transport.start_server(server=Login())
        transport.join()
    except Exception:
        pass


def main():
    host_key = paramiko.Ed25519Key(filename=sys.argv[1])
    home = sys.argv[2]
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    print("PORT %d" % listener.getsockname()[1], flush=True)
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve, args=(conn, host_key, home), daemon=True).start()


if __name__ == "__main__":
    main()
