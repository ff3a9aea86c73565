// The store that encrypts every secret kept in the settings (saved FTP
// passwords, SSH passwords and key passphrases, SOCKS passwords) under one
// key derived from the user's master password.
//
// One process-wide instance on the GUI thread, no locks. The key lives in
// memory only, from createMaster() or a successful unlock() until the
// process ends; the settings keep a random salt, the iteration count and an
// encrypted verifier ("security/…"), never the master password. Secrets are
// stored as "v1:" + Base64(nonce ‖ AES-256-GCM ciphertext ‖ tag).
//
// Failures are values: encrypt() gives an empty text, decrypt() no value,
// createMaster()/unlock() false; nothing is reported otherwise. Callers ask
// MasterPassword::ensureUnlocked() first, which turns these into words.
// The key derivation (600000 rounds of PBKDF2-HMAC-SHA256) blocks the
// calling thread for a moment; a stored count below that, or above
// kMaxIterations, is refused like a damaged store.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class SecretStore {
public:
    static SecretStore& instance();

    // The iteration count of every new master password, and the least one
    // that unlock() accepts.
    static constexpr int kIterations = 600000;
    // The most that unlock() accepts: a changed settings file must not
    // freeze the window for minutes (about five seconds here).
    static constexpr int kMaxIterations = 10000000;

    ~SecretStore();
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    bool isUnlocked() const { return !m_key.isEmpty(); }
    // A master password exists exactly when the verifier is stored.
    bool hasMasterPassword() const;

    // New salt, key and verifier, stored and held (an existing master
    // password is replaced: its secrets no longer decrypt). Nothing is
    // written unless all three were made.
    bool createMaster(const QString& password);
    // Holds the key when the password opens the stored verifier; a wrong
    // password leaves a held key as it was.
    bool unlock(const QString& password);

    // "v1:…", or an empty text when locked or on failure.
    QString encrypt(const QString& plain) const;
    // The clear text (an empty secret is a present, empty value), or no
    // value when locked, without "v1:" or when the text does not verify.
    std::optional<QString> decrypt(const QString& stored) const;

    // Forgets the key and removes the three "security/" keys; stored secret
    // texts are the callers' to remove first.
    void reset();
    // Forgets the key.
    void lock();

    // The settings file holds ciphertexts and the verifier: every writer of
    // those calls this before and after writing, so that the file is the
    // owner's alone (created 0600 when missing, set to 0600 otherwise).
    static void restrictSettingsFile();

private:
    SecretStore() = default;
    QByteArray m_key;
};
