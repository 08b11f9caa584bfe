// Numbered texts: "id<TAB>text" lines of UTF-8 files, GBK in memory.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/Types.h"

namespace platform::data {

class CTextTable {
public:
    // Adds the lines of one file; a later file's id replaces an earlier one.
    // A line without a tab or with a non-numeric id is logged and skipped.
    // False when the file is missing.
    bool LoadFile(const char* name);
    // Every "*.txt" of a folder, in name order.
    void LoadFolder(const char* folder);
    // The text of an id, or null.
    const char* Find(DWORD id) const;
    size_t GetAmount() const { return m_offsets.size(); }

private:
    std::string m_arena;  // texts, each ended by a NUL
    std::unordered_map<DWORD, size_t> m_offsets;
};

}  // namespace platform::data
