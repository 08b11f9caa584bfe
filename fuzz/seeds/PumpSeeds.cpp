// Writes generated seeds of the network pump's fuzz targets into the folder
// named on the command line: for every message type the factory builds, its
// first byte the client state (0: in the world) and then a packet of that
// type with a zeroed body. A message whose receive check takes a size of its
// own gets a packet of each size it takes: a packet of another size never
// reaches its fields, and the fuzzer seldom finds the one size by chance. A
// message that takes any size gets 64 bytes, room for the fields most read,
// which the fuzzer cuts and grows. scripts/fuzz runs it before the pump
// targets, so a type added to the factory is seeded without more work.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "network/NetMsg.h"
#include "platform/core/Log.h"

namespace {

// The packet of a message that takes any size, or none with a zeroed body.
constexpr size_t kRoomySeedSize = 64;
// A message that takes more sizes than this takes sizes of a range, not its own.
constexpr size_t kMaxOwnSizes = 8;

std::string ZeroedPacket(WORD usType, size_t nSize) {
    std::string packet(nSize, '\0');
    packet[0] = static_cast<char>(nSize & 0xFF);
    packet[1] = static_cast<char>(nSize >> 8);
    packet[2] = static_cast<char>(usType & 0xFF);
    packet[3] = static_cast<char>(usType >> 8);
    return packet;
}

// The sizes of a zeroed packet of the type that the factory hands back a
// message for, in ascending order.
std::vector<size_t> AcceptedSizes(WORD usType) {
    std::vector<size_t> sizes;
    for (size_t nSize = CNetMsg::MSG_HEADER_SIZE; nSize <= CNetMsg::MSG_BUF_SIZE; ++nSize) {
        const std::string packet = ZeroedPacket(usType, nSize);
        if (CreateMsg(packet.data(), static_cast<int>(packet.size()))) sizes.push_back(nSize);
    }
    return sizes;
}

// The seed sizes of a type: the sizes its check takes when they are few,
// otherwise 64 (or the smallest it takes when that is more).
std::vector<size_t> SeedSizes(WORD usType) {
    const std::vector<size_t> accepted = AcceptedSizes(usType);
    if (accepted.empty()) return {kRoomySeedSize};
    if (accepted.size() <= kMaxOwnSizes) return accepted;
    for (size_t nSize : accepted)
        if (nSize >= kRoomySeedSize) return {nSize};
    return {accepted.back()};
}

bool WriteSeed(const std::filesystem::path& file, const std::string& input) {
    std::FILE* pFile = std::fopen(file.c_str(), "wb");
    if (!pFile) return false;
    const bool bWritten = std::fwrite(input.data(), 1, input.size(), pFile) == input.size();
    return std::fclose(pFile) == 0 && bWritten;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // The receive checks of refused sizes log nothing worth keeping.
    platform::SetLogSink([](const char*) {});
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int nWritten = 0;
    for (const WORD usType : FactoryMsgTypes()) {
        for (const size_t nSize : SeedSizes(usType)) {
            const std::string input = std::string(1, '\0') + ZeroedPacket(usType, nSize);
            const std::filesystem::path file =
                folder / ("type_" + std::to_string(usType) + "_" + std::to_string(nSize));
            if (!WriteSeed(file, input)) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
                return 1;
            }
            ++nWritten;
        }
    }
    std::printf("%d seeds in %s\n", nWritten, folder.c_str());
    return 0;
}
