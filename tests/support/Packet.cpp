#include "tests/support/Packet.h"

#include <ostream>

namespace testkit {

PacketWriter::PacketWriter(uint16_t type) {
    U16(0);
    U16(type);
}

PacketWriter& PacketWriter::U8(uint8_t v) {
    m_bytes.push_back(static_cast<char>(v));
    return *this;
}

PacketWriter& PacketWriter::U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    return U8(static_cast<uint8_t>(v >> 8));
}

PacketWriter& PacketWriter::U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    return U16(static_cast<uint16_t>(v >> 16));
}

PacketWriter& PacketWriter::Bytes(const std::string& bytes) {
    m_bytes += bytes;
    return *this;
}

PacketWriter& PacketWriter::Zeros(size_t n) {
    m_bytes.append(n, '\0');
    return *this;
}

PacketWriter& PacketWriter::Text(const std::string& text, size_t width) {
    std::string field = text.substr(0, width);
    field.resize(width, '\0');
    return Bytes(field);
}

PacketWriter& PacketWriter::Strings(const std::vector<std::string>& strings) {
    U8(static_cast<uint8_t>(strings.size()));
    for (const std::string& s : strings) {
        U8(static_cast<uint8_t>(s.size()));
        Bytes(s);
    }
    return *this;
}

std::string PacketWriter::Build() const { return BuildWithSize(static_cast<uint16_t>(m_bytes.size())); }

std::string PacketWriter::BuildWithSize(uint16_t size) const {
    std::string out = m_bytes;
    out[0] = static_cast<char>(size);
    out[1] = static_cast<char>(size >> 8);
    return out;
}

uint16_t PacketReader::Size() const {
    if (m_bytes.size() < 2) return 0;
    return static_cast<uint16_t>(static_cast<uint8_t>(m_bytes[0]) | (static_cast<uint8_t>(m_bytes[1]) << 8));
}

uint16_t PacketReader::Type() const {
    if (m_bytes.size() < 4) return 0;
    return static_cast<uint16_t>(static_cast<uint8_t>(m_bytes[2]) | (static_cast<uint8_t>(m_bytes[3]) << 8));
}

bool PacketReader::Take(size_t n) {
    if (Left() < n) {
        m_failed = true;
        m_pos = m_bytes.size();
        return false;
    }
    return true;
}

uint8_t PacketReader::U8() {
    if (!Take(1)) return 0;
    return static_cast<uint8_t>(m_bytes[m_pos++]);
}

uint16_t PacketReader::U16() {
    if (!Take(2)) return 0;
    const uint16_t lo = U8();
    return static_cast<uint16_t>(lo | (U8() << 8));
}

uint32_t PacketReader::U32() {
    if (!Take(4)) return 0;
    const uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
}

std::string PacketReader::Bytes(size_t n) {
    if (!Take(n)) return std::string();
    std::string out = m_bytes.substr(m_pos, n);
    m_pos += n;
    return out;
}

std::string PacketReader::Text(size_t width) {
    std::string field = Bytes(width);
    const size_t end = field.find('\0');
    return end == std::string::npos ? field : field.substr(0, end);
}

std::vector<std::string> PacketReader::Strings() {
    std::vector<std::string> out;
    const unsigned nCount = U8();
    for (unsigned i = 0; i < nCount && !m_failed; ++i) {
        const size_t nLength = U8();
        out.push_back(Bytes(nLength));
    }
    return out;
}

SentStringAction ReadStringAction(const std::string& packet) {
    PacketReader r(packet);
    r.Seek(4);
    SentStringAction a;
    a.dwData = r.U32();
    a.usAction = r.U16();
    a.strings = r.Strings();
    return a;
}

std::ostream& operator<<(std::ostream& os, const SentItemRequest& r) {
    return os << "{" << r.id << ", " << r.dwData << ", " << r.usAction << ", " << r.dwValue << "}";
}

SentItemRequest ReadItemRequest(const std::string& packet) {
    PacketReader r(packet);
    r.Seek(4);
    const uint32_t id = r.U32(), dwData = r.U32();
    r.Seek(14);
    const uint16_t usAction = r.U16();
    return SentItemRequest{id, dwData, usAction, r.U32()};
}

std::vector<SentItemRequest> ReadItemRequests(const std::vector<std::string>& packets) {
    std::vector<SentItemRequest> out;
    for (const std::string& packet : packets) out.push_back(ReadItemRequest(packet));
    return out;
}

std::string HeaderOnly(uint16_t type) { return PacketWriter(type).Build(); }

std::string ActionPacket(uint32_t id, uint16_t action, uint32_t data, uint16_t x, uint16_t y) {
    return PacketWriter(1010).U32(0).U32(id).U16(x).U16(y).U16(0).U16(0).U32(data).U16(action).U16(0).Build();
}

std::vector<std::string> SplitPackets(const std::string& stream) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < stream.size()) {
        const size_t left = stream.size() - pos;
        size_t size = 0;
        if (left >= 2) size = static_cast<uint8_t>(stream[pos]) | (static_cast<uint8_t>(stream[pos + 1]) << 8);
        if (size == 0 || size > left) {
            out.push_back(stream.substr(pos));
            break;
        }
        out.push_back(stream.substr(pos, size));
        pos += size;
    }
    return out;
}

}  // namespace testkit
