// The day's count of requests other players sent the hero, in two lists of
// (player, request kind) entries per owner hero. An entry counted today that
// reached its list's threshold blocks that request for the rest of the day.
// The cache lives in one file per hero under "LOG/NoBotherChahe/"; every
// change is written at once, and a file of another day loads nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

struct NoBotherItem {
    DWORD idPlayer;
    int nCount;  // -1 never grows
    DWORD dwDate;  // yyyymmdd of the last count
    int nKind;
};

struct NoBotherOwner {
    DWORD dwDate = 0;
    std::vector<NoBotherItem> vecA;
    std::vector<NoBotherItem> vecB;
};

class CNoBotherCache {
public:
    enum : DWORD { MARKER = 0x4E42C5A3 };
    // Kinds 1 to 13 count requests; the relation requests use 15 and 16.
    enum { MIN_KIND = 1, MAX_KIND = 16 };
    // Items a list may hold in a file; more ends the reading.
    enum { MAX_FILE_ITEMS = 4096 };

    CNoBotherCache() = default;

    // The file of a hero: "LOG/NoBotherChahe/~Temp%010u.dat" of the id XOR
    // the marker, its folder created; nothing for id 0.
    void SetOwnerFile(DWORD idOwner);
    void SetOwnerId(DWORD idOwner) { m_idOwner = idOwner; }
    void SetLimits(int nLimitA, int nLimitB) { m_nLimitA = nLimitA, m_nLimitB = nLimitB; }

    void AddToListA(DWORD idPlayer, int nKind) { Add(&NoBotherOwner::vecA, idPlayer, nKind); }
    void AddToListB(DWORD idPlayer, int nKind) { Add(&NoBotherOwner::vecB, idPlayer, nKind); }
    void RemoveFromListA(DWORD idPlayer, int nKind) { Remove(&NoBotherOwner::vecA, idPlayer, nKind); }
    void RemoveFromListB(DWORD idPlayer, int nKind) { Remove(&NoBotherOwner::vecB, idPlayer, nKind); }
    bool IsBlockedA(DWORD idPlayer, int nKind) const { return IsBlocked(&NoBotherOwner::vecA, m_nLimitA, idPlayer, nKind); }
    bool IsBlockedB(DWORD idPlayer, int nKind) const { return IsBlocked(&NoBotherOwner::vecB, m_nLimitB, idPlayer, nKind); }
    // A request about to be made: the role's first-list entry of the kind goes.
    void ClearMark(DWORD idPlayer, int nKind) { RemoveFromListA(idPlayer, nKind); }
    // The role's first-list entries of the kind and its pair (1/2, 3/4,
    // 9/10, 12/13) go; then whether the role asked not to be bothered with
    // the kind again today (its second-list count at the limit).
    bool IsBlocked(DWORD idPlayer, int nKind);
    // The other kind of a pair, or the kind itself.
    static int PairedKind(int nKind);

    // Reads the file: only a file written today, and of it the owner records
    // of today, up to the first field that does not fit.
    void Load();
    // Writes the file, or deletes it when no owner record is left.
    void Save();

    // Today's local date as yyyymmdd.
    static DWORD GetToday();
    const std::string& GetFile() const { return m_strFile; }
    const NoBotherOwner* FindOwner(DWORD idOwner) const;

private:
    using List = std::vector<NoBotherItem> NoBotherOwner::*;
    void Add(List list, DWORD idPlayer, int nKind);
    void Remove(List list, DWORD idPlayer, int nKind);
    bool IsBlocked(List list, int nLimit, DWORD idPlayer, int nKind) const;

    DWORD m_dwMarker = MARKER;
    DWORD m_idOwner = 0;
    std::string m_strFile;
    int m_nLimitA = 1;
    int m_nLimitB = 1;
    std::map<DWORD, NoBotherOwner> m_mapOwner;
};
