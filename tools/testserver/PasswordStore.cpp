/*
 * Keeps an account's password as a random 16-byte salt and the 32-byte PBKDF2-HMAC-SHA256 result
 * derived with it. Set and Check run the same derivation, so a password matches when the stored
 * salt yields the stored hash again. SetHashed and HashedText carry an entry in and out as hex
 * text, so that it can be kept without the password.
 */
#include "PasswordStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace testserver {
namespace {

// Part of what a hash depends on: with another count, salt and hash texts saved earlier no longer
// match their passwords.
constexpr int kPasswordIterations = 20000;
constexpr size_t kPasswordSaltSize = 16;
constexpr size_t kPasswordHashSize = 32;

bool DerivePasswordHash(const std::string& password, const std::vector<unsigned char>& salt,
                        std::vector<unsigned char>& hash) {
    hash.assign(kPasswordHashSize, 0);
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), kPasswordIterations, EVP_sha256(),
                             static_cast<int>(hash.size()), hash.data()) == 1;
}

std::string ToHex(const std::vector<unsigned char>& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

// Takes two lower-case digits a byte, as ToHex writes them: "1f" gives 1 * 16 + 15 = 31, while
// "1F" is refused.
bool FromHex(const std::string& text, size_t nBytes, std::vector<unsigned char>& bytes) {
    if (text.size() != nBytes * 2) return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            const char c = text[j];
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0) return false;
            value = value * 16 + d;
        }
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

}  // namespace

bool PasswordStore::SetHashed(const std::string& account, const std::string& saltHex, const std::string& hashHex) {
    Entry entry;
    // Both texts are decoded into a local entry first, so a bad one leaves the account's former
    // entry untouched.
    if (!FromHex(saltHex, kPasswordSaltSize, entry.salt) || !FromHex(hashHex, kPasswordHashSize, entry.hash))
        return false;
    m_entries[account] = entry;
    return true;
}

std::string PasswordStore::HashedText(const std::string& account) const {
    const auto it = m_entries.find(account);
    if (it == m_entries.end()) return "";
    return ToHex(it->second.salt) + " " + ToHex(it->second.hash);
}

void WipeSecret(std::string& text) {
    // Overwrites before clear(), which by itself may leave the bytes in memory.
    if (!text.empty()) OPENSSL_cleanse(&text[0], text.size());
    text.clear();
}

bool PasswordStore::Set(const std::string& account, const std::string& password) {
    Entry entry;
    entry.salt.assign(kPasswordSaltSize, 0);
    if (RAND_bytes(entry.salt.data(), static_cast<int>(entry.salt.size())) != 1) return false;
    if (!DerivePasswordHash(password, entry.salt, entry.hash)) return false;
    m_entries[account] = entry;
    return true;
}

bool PasswordStore::Check(const std::string& account, const std::string& password) const {
    const auto it = m_entries.find(account);
    if (it == m_entries.end()) return false;
    std::vector<unsigned char> hash;
    if (!DerivePasswordHash(password, it->second.salt, hash)) return false;
    // Set and SetHashed store hashes of kPasswordHashSize bytes only, so the compare stays within
    // both buffers.
    const bool bSame = CRYPTO_memcmp(hash.data(), it->second.hash.data(), hash.size()) == 0;
    OPENSSL_cleanse(hash.data(), hash.size());
    return bSame;
}

}  // namespace testserver
