// Building and checking game packets byte for byte: little-endian fields, a
// header whose size is filled in, string packs, and a bounded reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace testkit {

class PacketWriter {
public:
    // A packet of the type; the header's size is filled in by Build.
    explicit PacketWriter(uint16_t type);

    PacketWriter& U8(uint8_t v);
    PacketWriter& U16(uint16_t v);
    PacketWriter& U32(uint32_t v);
    PacketWriter& Bytes(const std::string& bytes);
    PacketWriter& Zeros(size_t n);
    // A fixed text field: the bytes, then zeros up to `width` (cut to width).
    PacketWriter& Text(const std::string& text, size_t width);
    // A string pack: an 8-bit count, then per string an 8-bit length and its bytes.
    PacketWriter& Strings(const std::vector<std::string>& strings);

    size_t Length() const { return m_bytes.size(); }
    // The packet with its own length in the size field.
    std::string Build() const;
    // The packet with the size field set to `size`, whatever its length.
    std::string BuildWithSize(uint16_t size) const;

private:
    std::string m_bytes;
};

// Reads little-endian fields from a packet; reading past the end gives 0s and
// marks the reader failed.
class PacketReader {
public:
    explicit PacketReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    uint16_t Size() const;
    uint16_t Type() const;
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    std::string Bytes(size_t n);
    // A fixed text field: up to the first zero of its `width` bytes.
    std::string Text(size_t width);
    // A string pack: an 8-bit count, then per string an 8-bit length and its bytes.
    std::vector<std::string> Strings();
    void Seek(size_t pos) { m_pos = pos; }
    size_t Pos() const { return m_pos; }
    size_t Left() const { return m_pos < m_bytes.size() ? m_bytes.size() - m_pos : 0; }
    bool Failed() const { return m_failed; }

private:
    bool Take(size_t n);

    std::string m_bytes;
    size_t m_pos = 0;
    bool m_failed = false;
};

// A string action (type 1015) as the client sends it: the data word at 4, the
// code at 8 and the string pack at 10.
struct SentStringAction {
    uint32_t dwData = 0;
    uint16_t usAction = 0;
    std::vector<std::string> strings;
    // The first string, or empty without one.
    std::string First() const { return strings.empty() ? std::string() : strings[0]; }
};
SentStringAction ReadStringAction(const std::string& packet);

// An item request (type 1009) as the client sends it: the id at 4, the data
// at 8, the action at 14 and the value at 16.
struct SentItemRequest {
    uint32_t id = 0;
    uint32_t dwData = 0;
    uint16_t usAction = 0;
    uint32_t dwValue = 0;
    bool operator==(const SentItemRequest& o) const {
        return id == o.id && dwData == o.dwData && usAction == o.usAction && dwValue == o.dwValue;
    }
};
std::ostream& operator<<(std::ostream& os, const SentItemRequest& r);
SentItemRequest ReadItemRequest(const std::string& packet);
std::vector<SentItemRequest> ReadItemRequests(const std::vector<std::string>& packets);

// A packet of only a header: size 4 and the type.
std::string HeaderOnly(uint16_t type);
// An action (type 1010) as the server sends it: the role id at 8, the cell at
// 12, the data at 20 and the action at 24.
std::string ActionPacket(uint32_t id, uint16_t action, uint32_t data = 0, uint16_t x = 0, uint16_t y = 0);
// Cuts a stream of packets at their size fields; a broken tail is kept whole
// as the last part.
std::vector<std::string> SplitPackets(const std::string& stream);

}  // namespace testkit
