// Writes generated seeds of the network pump's fuzz targets: one input for
// every message type the factory builds, its first byte the client state
// (0: in the world) and then a packet of that type with a zeroed body, into
// the folder named on the command line. scripts/fuzz runs it before the pump
// targets, so a type added to the factory is seeded without more work.
#include <cstdio>
#include <filesystem>
#include <string>

#include "network/NetMsg.h"

namespace {

// Room for the fields most messages read; the fuzzer cuts and grows it.
constexpr size_t kSeedPacketSize = 64;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int nWritten = 0;
    for (const WORD usType : FactoryMsgTypes()) {
        std::string input(1 + kSeedPacketSize, '\0');
        input[1] = static_cast<char>(kSeedPacketSize & 0xFF);
        input[2] = static_cast<char>(kSeedPacketSize >> 8);
        input[3] = static_cast<char>(usType & 0xFF);
        input[4] = static_cast<char>(usType >> 8);
        const std::filesystem::path file = folder / ("type_" + std::to_string(usType));
        std::FILE* pFile = std::fopen(file.c_str(), "wb");
        if (!pFile || std::fwrite(input.data(), 1, input.size(), pFile) != input.size()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
            if (pFile) std::fclose(pFile);
            return 1;
        }
        std::fclose(pFile);
        ++nWritten;
    }
    std::printf("%d seeds in %s\n", nWritten, folder.c_str());
    return 0;
}
