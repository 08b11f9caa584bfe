/*
 * Gathers numbered texts from files into one growing buffer and finds them again by id. Loading a
 * folder merges host and in-memory file names, sorts them and passes each to the single-file
 * loader. The map holds offsets, not pointers, so entries survive when the buffer moves as it
 * grows. A pointer handed out by a lookup doesn't, so finish loading before keeping any.
 */
#include "platform/data/TextTable.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/MemoryFiles.h"
#include "platform/data/DataFile.h"

namespace platform::data {

bool CTextTable::LoadFile(const char* name) {
    std::string text;
    if (!ReadDataText(name, text)) return false;
    std::vector<DataLine> lines = SplitDataLines(text);
    m_offsets.reserve(m_offsets.size() + lines.size());
    m_arena.reserve(m_arena.size() + text.size() + lines.size());
    for (const DataLine& line : lines) {
        size_t tab = line.text.find('\t');
        I64 id = 0;
        if (tab == std::string_view::npos) {
            LogDataLine(name, line.number, "no tab between id and text");
            continue;
        }
        std::string_view idText = Trim(line.text.substr(0, tab));
        // The 64-bit parse and upper bound keep the cast below from wrapping: 4294967296 would
        // otherwise become id 0.
        if (idText.empty() || idText[0] == '-' || !ParseNumber(idText, id) || id > 0xFFFFFFFFLL) {
            LogDataLine(name, line.number, "the id is not a number");
            continue;
        }
        // A later line of an id replaces the earlier one, which is said.
        auto [it, bNew] = m_offsets.try_emplace(static_cast<DWORD>(id), m_arena.size());
        if (!bNew) {
            LogDataLine(name, line.number, "the id is defined again; this text replaces the earlier one");
            // Only the offset moves; the replaced text stays in the buffer until the table goes.
            it->second = m_arena.size();
        }
        // Only the first tab separates, so later tabs belong to the text.
        m_arena += Unescape(line.text.substr(tab + 1));
        m_arena += '\0';
    }
    return true;
}

void CTextTable::LoadFolder(const char* folder) {
    std::error_code error;
    std::filesystem::path host(ResolvePath(folder));
    std::vector<std::string> names;
    // With the error code, a folder that can't be opened gives an empty loop instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(host, error)) {
        std::string file = entry.path().filename().string();
        if (entry.is_regular_file(error) && LowerKey(entry.path().extension().string()) == ".txt") {
            names.push_back(file);
        }
    }
    // Texts held in memory are read as the folder's own; one of a host file's
    // name (in any case) stands in its place.
    std::vector<std::string> held;
    ListMemoryFiles(host.string(), held);
    for (const std::string& file : held) {
        const bool bHost = std::any_of(names.begin(), names.end(),
                                       [&](const std::string& name) { return LowerKey(name) == file; });
        if (!bHost && LowerKey(std::filesystem::path(file).extension().string()) == ".txt") names.push_back(file);
    }
    // Order decides duplicates: an id in both a.txt and b.txt keeps b.txt's text.
    std::sort(names.begin(), names.end());
    for (const std::string& file : names) LoadFile((host / file).string().c_str());
}

const char* CTextTable::Find(DWORD id) const {
    auto it = m_offsets.find(id);
    return it == m_offsets.end() ? nullptr : m_arena.c_str() + it->second;
}

}  // namespace platform::data
