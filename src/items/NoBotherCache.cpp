/*
 * Counts, per owner and list, how often a player made a request of one kind, and answers whether
 * today's count reached the list's limit. Add and Remove work on the current owner, take the list
 * as a member pointer and save the whole file after a change. Load rebuilds the map from that
 * file, checking the marker between groups of fields. The file name must be set before Load and
 * Save do anything, and the owner id before counting, since entries go under the current id.
 */
#include "items/NoBotherCache.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "base/DebugLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"

namespace {

constexpr char kNoBotherFolder[] = "LOG/NoBotherChahe/";
// A file holds far less; a larger one is not read.
constexpr long long kNoBotherMaxFile = 1LL << 20;

// Least significant byte first, so the file does not depend on the machine's byte order: 258
// becomes the bytes 2, 1, 0, 0.
void NoBotherPut(std::string& out, DWORD v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Reads 32-bit little-endian fields from the bytes; false at the end.
class NoBotherReader {
public:
    explicit NoBotherReader(const std::string& bytes) : m_bytes(bytes) {}
    bool Next(DWORD& v) {
        // The position never passes the size, so this unsigned subtraction cannot wrap.
        if (m_bytes.size() - m_pos < 4) return false;
        v = 0;
        // The step through unsigned char keeps a byte of 0x80 or more from being sign-extended
        // over the higher bits.
        for (int i = 0; i < 4; ++i) v |= static_cast<DWORD>(static_cast<unsigned char>(m_bytes[m_pos + i])) << (8 * i);
        m_pos += 4;
        return true;
    }
    bool Marker(DWORD dwMarker) {
        DWORD v = 0;
        return Next(v) && v == dwMarker;
    }
    // Whether n items of 16 bytes are still in the file.
    bool Holds(DWORD n) const { return (m_bytes.size() - m_pos) / 16 >= n; }

private:
    // Held by reference, so the string must outlive the reader.
    const std::string& m_bytes;
    size_t m_pos = 0;
};

// The count is checked against the bytes left before any item is read. Items taken before a bad
// one stay in the vector, but Load then drops the whole owner.
bool NoBotherReadItems(NoBotherReader& in, std::vector<NoBotherItem>& vec) {
    DWORD n = 0;
    if (!in.Next(n) || n > CNoBotherCache::MAX_FILE_ITEMS || !in.Holds(n)) return false;
    for (DWORD i = 0; i < n; ++i) {
        DWORD count = 0, id = 0, date = 0, kind = 0;
        if (!in.Next(count) || !in.Next(id) || !in.Next(date) || !in.Next(kind)) return false;
        const int nKind = static_cast<int>(kind);
        // A count of -1 is stored as 0xFFFFFFFF and turns back into -1, so it passes here; only a
        // count of 0 is refused.
        if (count == 0 || id == 0 || date == 0 || nKind < CNoBotherCache::MIN_KIND || nKind > CNoBotherCache::MAX_KIND)
            return false;
        vec.push_back(NoBotherItem{id, static_cast<int>(count), date, nKind});
    }
    return true;
}

void NoBotherWriteItems(std::string& out, const std::vector<NoBotherItem>& vec) {
    NoBotherPut(out, static_cast<DWORD>(vec.size()));
    for (const NoBotherItem& item : vec) {
        NoBotherPut(out, static_cast<DWORD>(item.nCount));
        NoBotherPut(out, item.idPlayer);
        NoBotherPut(out, item.dwDate);
        NoBotherPut(out, static_cast<DWORD>(item.nKind));
    }
}

}  // namespace

DWORD CNoBotherCache::GetToday() {
    const std::tm now = platform::clock::LocalNow();
    // 15 January 2024 gives 15 + 1 * 100 + 2024 * 10000 = 20240115.
    return static_cast<DWORD>(now.tm_mday + (now.tm_mon + 1) % 100 * 100 + (now.tm_year + 1900) % 10000 * 10000);
}

void CNoBotherCache::SetOwnerFile(DWORD idOwner) {
    if (idOwner == 0) return;
    platform::MakeFolders(kNoBotherFolder);
    char szFile[64];
    std::snprintf(szFile, sizeof szFile, "%s~Temp%010u.dat", kNoBotherFolder, idOwner ^ m_dwMarker);
    m_strFile = szFile;
}

const NoBotherOwner* CNoBotherCache::FindOwner(DWORD idOwner) const {
    auto it = m_mapOwner.find(idOwner);
    return it == m_mapOwner.end() ? nullptr : &it->second;
}

void CNoBotherCache::Add(List list, DWORD idPlayer, int nKind) {
    const DWORD dwToday = GetToday();
    auto it = m_mapOwner.find(m_idOwner);
    if (it == m_mapOwner.end()) {
        NoBotherOwner owner;
        owner.dwDate = dwToday;
        (owner.*list).push_back(NoBotherItem{idPlayer, 1, dwToday, nKind});
        m_mapOwner.emplace(m_idOwner, std::move(owner));
    } else {
        std::vector<NoBotherItem>& vec = it->second.*list;
        auto item = std::find_if(vec.begin(), vec.end(),
                                 [&](const NoBotherItem& i) { return i.idPlayer == idPlayer && i.nKind == nKind; });
        if (item != vec.end()) {
            if (item->nCount != -1) ++item->nCount;
            item->dwDate = dwToday;
        } else {
            vec.push_back(NoBotherItem{idPlayer, 1, dwToday, nKind});
        }
    }
    // Every count reaches the file, so a restart keeps it.
    Save();
}

int CNoBotherCache::PairedKind(int nKind) {
    switch (nKind) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    case 9: return 10;
    case 10: return 9;
    case 12: return 13;
    case 13: return 12;
    default: return nKind;
    }
}

// Changes the cache although it answers a question: list A loses its entries, each one found
// causing a save, while list B alone decides. Kind 1 clears kinds 1 and 2 from list A but asks
// list B about kind 1 only.
bool CNoBotherCache::IsBlocked(DWORD idPlayer, int nKind) {
    RemoveFromListA(idPlayer, nKind);
    if (PairedKind(nKind) != nKind) RemoveFromListA(idPlayer, PairedKind(nKind));
    return IsBlockedB(idPlayer, nKind);
}

void CNoBotherCache::Remove(List list, DWORD idPlayer, int nKind) {
    auto it = m_mapOwner.find(m_idOwner);
    if (it == m_mapOwner.end()) return;
    std::vector<NoBotherItem>& vec = it->second.*list;
    auto item = std::find_if(vec.begin(), vec.end(),
                             [&](const NoBotherItem& i) { return i.idPlayer == idPlayer && i.nKind == nKind; });
    // Leaving before the save means that removing an absent entry costs no file write.
    if (item == vec.end()) return;
    vec.erase(item);
    Save();
}

// Add keeps one entry per player and kind, so the first match decides. With a limit of 1, a single
// count dated today blocks, while the same count dated yesterday does not.
bool CNoBotherCache::IsBlocked(List list, int nLimit, DWORD idPlayer, int nKind) const {
    const NoBotherOwner* pOwner = FindOwner(m_idOwner);
    if (!pOwner) return false;
    const DWORD dwToday = GetToday();
    for (const NoBotherItem& item : pOwner->*list)
        if (item.idPlayer == idPlayer && item.nKind == nKind) return item.dwDate == dwToday && item.nCount >= nLimit;
    return false;
}

void CNoBotherCache::Load() {
    if (m_strFile.empty()) return;
    // Emptied before the file is looked at, so a missing, unreadable or older file leaves no
    // records behind.
    m_mapOwner.clear();
    std::string bytes;
    if (!platform::FileExists(m_strFile.c_str()) ||
        !platform::ReadWholeFile(m_strFile.c_str(), bytes, kNoBotherMaxFile))
        return;
    const DWORD dwToday = GetToday();
    NoBotherReader in(bytes);
    DWORD dwDate = 0, nOwners = 0;
    if (!in.Marker(m_dwMarker) || !in.Next(dwDate) || dwDate != dwToday || !in.Marker(m_dwMarker) || !in.Next(nOwners))
        return;
    for (DWORD i = 0; i < nOwners; ++i) {
        DWORD idOwner = 0;
        NoBotherOwner owner;
        // The order of these tests is the record's layout, as each call moves the reader on. It
        // must match the order in which Save writes the fields, or every later field is read from
        // the wrong place.
        if (!in.Marker(m_dwMarker) || !in.Next(idOwner) || idOwner == 0 || !in.Next(owner.dwDate) ||
            owner.dwDate == 0 || !in.Marker(m_dwMarker) || !NoBotherReadItems(in, owner.vecA) ||
            !in.Marker(m_dwMarker) || !NoBotherReadItems(in, owner.vecB) || !in.Marker(m_dwMarker)) {
            LogMsg("no-bother cache: %s ends early at owner record %u", m_strFile.c_str(), i);
            // Owners read before the bad record stay in the map.
            return;
        }
        // A record of another day still has to be read to its end to reach the next one, and is
        // dropped only here.
        if (owner.dwDate == dwToday) m_mapOwner[idOwner] = std::move(owner);
    }
}

void CNoBotherCache::Save() {
    if (m_strFile.empty()) return;
    if (m_mapOwner.empty()) {
        if (platform::FileExists(m_strFile.c_str())) DeleteFileA(m_strFile.c_str());
        return;
    }
    const DWORD dwToday = GetToday();
    std::string out;
    NoBotherPut(out, m_dwMarker);
    NoBotherPut(out, dwToday);
    NoBotherPut(out, m_dwMarker);
    NoBotherPut(out, static_cast<DWORD>(m_mapOwner.size()));
    for (const auto& [idOwner, owner] : m_mapOwner) {
        NoBotherPut(out, m_dwMarker);
        NoBotherPut(out, idOwner);
        // Add sets a record's date only when it creates the record. Dating the current owner's
        // record here keeps counts made after midnight, since Load drops a record whose date is
        // not today's.
        NoBotherPut(out, idOwner == m_idOwner ? dwToday : owner.dwDate);
        NoBotherPut(out, m_dwMarker);
        NoBotherWriteItems(out, owner.vecA);
        NoBotherPut(out, m_dwMarker);
        NoBotherWriteItems(out, owner.vecB);
        NoBotherPut(out, m_dwMarker);
    }
    if (!platform::WriteWholeFile(m_strFile.c_str(), out)) LogMsg("no-bother cache: %s not written", m_strFile.c_str());
}
