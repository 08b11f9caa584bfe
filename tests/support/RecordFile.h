// The session recorder's file as tests read and write it: a plain 32-bit
// header r, then every field enciphered as one stream, keyed with r
// enciphered once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "network/NetSettings.h"
#include "network/PacketCipher.h"

namespace testkit {

struct FileRecord {
    uint32_t time;
    int32_t type;
    uint32_t data;
    int32_t size;
    std::string bytes;
};

inline uint32_t Le(const std::string& s, size_t at) {
    return static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8) |
           (static_cast<uint8_t>(s[at + 2]) << 16) | (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24);
}

inline std::string LeBytes(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
    return s;
}

class RecordCodec {
public:
    explicit RecordCodec(uint32_t header) : m_pCipher(CreateRecordCipher()) {
        std::string key = LeBytes(header);
        m_pCipher->Encrypt(key.data(), 4);
        m_pCipher->ChangeKey(Le(key, 0));
        std::string skip = LeBytes(header);
        m_pCipher->Decrypt(reinterpret_cast<unsigned char*>(skip.data()), 4);
    }
    ~RecordCodec() { m_pCipher->Release(); }
    std::string Seal(std::string s) {
        m_pCipher->Encrypt(s.data(), static_cast<int>(s.size()));
        return s;
    }
    std::string Open(std::string s) {
        m_pCipher->Decrypt(reinterpret_cast<unsigned char*>(s.data()), static_cast<int>(s.size()));
        return s;
    }

private:
    CPacketCipher* m_pCipher;
};

inline std::string WriteRecordFile(uint32_t header, const std::vector<FileRecord>& records) {
    RecordCodec codec(header);
    std::string file = LeBytes(header);
    for (const FileRecord& r : records) {
        file += codec.Seal(LeBytes(r.time) + LeBytes(r.type) + LeBytes(r.data) + LeBytes(r.size));
        file += codec.Seal(r.bytes);
    }
    return file;
}

inline std::vector<FileRecord> ReadRecordFile(const std::string& file) {
    std::vector<FileRecord> out;
    if (file.size() < 4) return out;
    // The reader deciphers with the decrypt counter; a fresh codec per pass
    // keeps the encrypt and decrypt positions of one stream apart.
    RecordCodec codec(Le(file, 0));
    size_t at = 4;
    while (at + 16 <= file.size()) {
        const std::string head = codec.Open(file.substr(at, 16));
        at += 16;
        FileRecord r{Le(head, 0), static_cast<int32_t>(Le(head, 4)), Le(head, 8), static_cast<int32_t>(Le(head, 12)), ""};
        if (r.size > 0) {
            r.bytes = codec.Open(file.substr(at, r.size));
            at += r.size;
        }
        out.push_back(r);
    }
    return out;
}

}  // namespace testkit
