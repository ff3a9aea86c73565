#!/usr/bin/python3
"""An independent reading and writing of the secret store's format, over
hashlib (PBKDF2-HMAC-SHA256) and python3-cryptography (AES-256-GCM).

Reads one JSON request from standard input and writes one JSON answer:
  {"mode": "decrypt", "password", "salt", "iterations", "verifier", "texts"}
      -> {"verifier": the verifier's clear text, "texts": [clear or null]}
  {"mode": "make", "password", "iterations", "texts"}
      -> {"salt", "iterations", "verifier", "texts": ["v1:…"]}
Salt and verifier are Base64 as the settings hold them. The additional data
and the verifier text come in the request as "aad" and "verifierText".
"""
import base64
import hashlib
import json
import os
import sys

from cryptography.exceptions import InvalidTag
from cryptography.hazmat.primitives.ciphers.aead import AESGCM


def key_of(req, salt):
    return hashlib.pbkdf2_hmac("sha256", req["password"].encode("utf-8"), salt, req["iterations"], 32)


def open_blob(key, blob, aad):
    nonce, body = blob[:12], blob[12:]
    try:
        return AESGCM(key).decrypt(nonce, body, aad)
    except InvalidTag:
        return None


def seal(key, clear, aad):
    nonce = os.urandom(12)
    return nonce + AESGCM(key).encrypt(nonce, clear, aad)


def main():
    req = json.load(sys.stdin)
    aad = req["aad"].encode("ascii")
    if req["mode"] == "decrypt":
        key = key_of(req, base64.b64decode(req["salt"]))
        verifier = open_blob(key, base64.b64decode(req["verifier"]), aad)
        texts = []
        for t in req["texts"]:
            if not t.startswith("v1:"):
                texts.append(None)
                continue
            clear = open_blob(key, base64.b64decode(t[3:]), aad)
            texts.append(None if clear is None else clear.decode("utf-8"))
        json.dump({"verifier": None if verifier is None else verifier.decode("latin-1"), "texts": texts}, sys.stdout)
    else:
        salt = os.urandom(16)
        key = key_of(req, salt)
        json.dump({
            "salt": base64.b64encode(salt).decode("ascii"),
            "iterations": req["iterations"],
            "verifier": base64.b64encode(seal(key, req["verifierText"].encode("ascii"), aad)).decode("ascii"),
            "texts": ["v1:" + base64.b64encode(seal(key, t.encode("utf-8"), aad)).decode("ascii") for t in req["texts"]],
        }, sys.stdout)


main()
