// The test server's accounts' passwords, kept only as salted PBKDF2 hashes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testserver {

class PasswordStore {
public:
    // Hashes the password under a fresh salt; the caller wipes its copy.
    bool Set(const std::string& account, const std::string& password);
    // A stored salt and hash, as hex text ("account" lines of a script that
    // keep no password). FALSE when either is not hex of the right length.
    bool SetHashed(const std::string& account, const std::string& saltHex, const std::string& hashHex);
    // The salt and hash of the account as "<salt hex> <hash hex>".
    std::string HashedText(const std::string& account) const;
    // The password checked against the stored hash (in constant time).
    bool Check(const std::string& account, const std::string& password) const;
    bool Has(const std::string& account) const { return m_entries.count(account) != 0; }

private:
    struct Entry {
        std::vector<unsigned char> salt;
        std::vector<unsigned char> hash;
    };
    std::map<std::string, Entry> m_entries;
};

// Overwrites the bytes of a string that held a secret.
void WipeSecret(std::string& text);

}  // namespace testserver
