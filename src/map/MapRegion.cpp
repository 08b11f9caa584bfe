/*
 * Reads region tables from text files, finds the region that governs a cell, and tracks how much
 * of a map has been uncovered. The work falls into three parts that share no state. The global
 * tables take events first and then the regions that point at them, and answer cell queries
 * through a block index built on demand for one map at a time. The per-map set reads its regions
 * from a file beside the map; its update picks out those near a position, and the mouse lookup and
 * drawing work from that selection. The exploration part keeps a darkness grid just for blocks
 * that are partly uncovered.
 */
#include "map/MapRegion.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/IniData.h"
#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "platform/core/Files.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Puzzle.h"

namespace {

// Region index blocks: 32 x 32 cells; a region over more blocks than this is
// checked at every cell instead.
constexpr int kRegionBlockShift = 5;
// Both ends of the block span count. A region at 0,0 of 255 x 255 cells touches 8 x 8 = 64 blocks
// and is indexed; at 256 x 256 it touches 9 x 9 = 81 and goes to the large list.
constexpr long long kRegionMaxBlocks = 64;
// Cells on each side of the given position within which CMapRegionSet::Update counts a region as
// near.
constexpr int kRegionNearReach = 18;

// The bits of both block indexes, negative ones (a region left of or above
// the map) included.
long long RegionBlockKey(int nBlockX, int nBlockY) {
    // Going through unsigned int keeps a negative row from sign-extending over the column half:
    // block (-1, -2) gives 0xFFFFFFFFFFFFFFFE, and (0, -2) stays distinct as 0x00000000FFFFFFFE.
    const unsigned long long key = (static_cast<unsigned long long>(static_cast<unsigned int>(nBlockX)) << 32) |
                                   static_cast<unsigned int>(nBlockY);
    return static_cast<long long>(key);
}

// The better of two regions at one cell: higher Pri, then larger type.
bool RegionBeats(const RegionInfo* pA, const RegionInfo* pB) {
    // With no best region yet the candidate wins. On a full tie of Pri and type the answer is
    // false, so the region met first stays.
    if (!pB) return true;
    if (pA->dwPri != pB->dwPri) return pA->dwPri > pB->dwPri;
    return pA->dwRegionType > pB->dwRegionType;
}

// A null source is copied as an empty string.
void RegionCopyText(char* pszDest, int nSize, const char* pszSource) {
    SafeStrCopy(pszDest, nSize, pszSource ? pszSource : "");
}

// Builds a fresh record from one section, with a default for each missing key. The event is a bare
// pointer into the given table, which keeps ownership, so that table has to outlive the record.
std::unique_ptr<RegionInfo> RegionFromSection(const CIniSection& section, int idRegion,
                                             const std::map<std::string, std::unique_ptr<RegionEventInfo>>& events) {
    auto pInfo = std::make_unique<RegionInfo>();
    // Clearing the bytes directly requires RegionInfo to stay plain data; a member such as
    // std::string would be corrupted here.
    std::memset(pInfo.get(), 0, sizeof(RegionInfo));
    RegionInfo& r = *pInfo;
    r.idRegion = idRegion;
    r.idMap = section.GetData("MapID", 0);
    r.nPosX = section.GetData("X", 0);
    r.nPosY = section.GetData("Y", 0);
    r.dwRegionType = static_cast<DWORD>(section.GetData("RegionType", 0));
    r.nCx = section.GetData("Cx", 0);
    r.nCy = section.GetData("Cy", 0);
    RegionCopyText(r.szEffect, sizeof r.szEffect, section.GetString("Effect", ""));
    RegionCopyText(r.szRegionName, sizeof r.szRegionName, section.GetString("RegionName", ""));
    RegionCopyText(r.szRegionDes, sizeof r.szRegionDes, section.GetString("RegionDes", ""));
    RegionCopyText(r.szNotice, sizeof r.szNotice, section.GetString("Notice", ""));
    r.nNcolor = section.GetData("Ncolor", 0);
    r.nNshowType = section.GetData("NshowType", 0);
    r.nDcolor = section.GetData("Dcolor", 0);
    r.nDshowPos = section.GetData("DshowPos", 0);
    r.nDshowType = section.GetData("DshowType", 0);
    r.nDAccess = section.GetData("DAccess", 0);
    r.dwShowTime = section.GetData("ShowTime", 2000);
    r.dwPri = static_cast<DWORD>(section.GetData("Pri", 0));
    // String 50000 of the data set is the default font name; without a data set or without that
    // string the default is empty.
    IGameDataSet* pDataSet = GameDataSetQuery();
    const char* pszFont = pDataSet ? pDataSet->GetStr(50000) : "";
    RegionCopyText(r.szFontName, sizeof r.szFontName, section.GetString("FontName", pszFont ? pszFont : ""));
    // The null default tells a section without an Event key from one that names an event. A name
    // that is not in the table also leaves the pointer null.
    const char* pszEvent = section.GetString("Event", nullptr);
    if (pszEvent) {
        auto it = events.find(pszEvent);
        r.pEvent = it == events.end() ? nullptr : it->second.get();
    }
    r.idBounceType = section.GetData("BounceTypeId", 0);
    return pInfo;
}

// Whitespace-separated tokens of a small text file.
bool RegionReadTokens(const char* pszFile, std::vector<std::string>& vecTokens) {
    std::string strBytes;
    if (!platform::ReadWholeFile(pszFile, strBytes)) return false;
    // Splitting at whitespace means that no section name or value in such a file can contain a
    // space.
    std::istringstream in(strBytes);
    std::string strToken;
    while (in >> strToken) vecTokens.push_back(strToken);
    return true;
}

// "Key%d=" then a value: TRUE when the token reads with the number wanted.
bool RegionNumbered(const std::string& strToken, const char* pszKey, int nWanted, std::string& strValue) {
    // For key "Music" and wanted number 2, "Music2=a.wav" scans the "2=" part, nUsed becomes 2,
    // and the value starts at 5 + 2 = 7, giving "a.wav".
    const size_t nKey = std::strlen(pszKey);
    if (strToken.compare(0, nKey, pszKey) != 0) return false;
    int nNumber = 0, nUsed = 0;
    // sscanf returns 1 as soon as the number is read, even if no '=' follows. %n is reached only
    // after the '=', so nUsed still being 0 exposes that case.
    if (std::sscanf(strToken.c_str() + nKey, "%d=%n", &nNumber, &nUsed) != 1 || nUsed == 0) return false;
    if (nNumber != nWanted) return false;
    strValue = strToken.substr(nKey + static_cast<size_t>(nUsed));
    return true;
}

// Including the '=' in the prefix stops a key from matching a longer one that begins the same way.
// When the result is false nValue is untouched, so optional settings keep their defaults.
bool RegionKeyValue(const std::string& strToken, const char* pszKey, int& nValue) {
    const std::string strPrefix = std::string(pszKey) + "=";
    if (strToken.compare(0, strPrefix.size(), strPrefix) != 0) return false;
    return std::sscanf(strToken.c_str() + strPrefix.size(), "%d", &nValue) == 1;
}

}  // namespace

// Regions point to events and the index points to regions, so all of them are dropped together.
void CRegionTables::Clear() {
    m_dequeRegion.clear();
    m_mapRegionByMap.clear();
    m_mapRegionEvent.clear();
    m_vecRegionWeather.clear();
    m_index = MapIndex{};
}

// A strict sequential parser: after each section header come the music, effect and action groups
// in that order, each opened by its amount. Events already in the table are kept and added to.
void CRegionTables::LoadRegionEvents(const char* pszFile) {
    std::vector<std::string> vecTokens;
    if (!RegionReadTokens(pszFile, vecTokens)) {
        LogMsg("Error on Open %s.", pszFile);
        return;
    }
    size_t i = 0;
    // Looks at the current token without consuming it. Each successful match advances i itself, so
    // an optional key that is absent leaves its token for the next check.
    auto next = [&]() -> const std::string* { return i < vecTokens.size() ? &vecTokens[i] : nullptr; };
    while (i < vecTokens.size()) {
        char szName[64] = "";
        const std::string& strToken = vecTokens[i++];
        // Tokens that do not open a section are passed over until a header turns up.
        if (std::sscanf(strToken.c_str(), "[%63[^]]]", szName) != 1) continue;
        auto pEvent = std::make_unique<RegionEventInfo>();
        pEvent->strName = szName;
        bool bError = false, bActionError = false;
        std::string strValue;
        int nAmount = 0;
        // Music.
        if (!next() || !RegionKeyValue(*next(), "MusicAmount", nAmount)) {
            bError = true;
        } else {
            ++i;
            // n and i advance together because each music entry is one token; the entries must be
            // numbered 1, 2, 3 without gaps.
            for (int n = 1; n <= nAmount && !bError; ++n, ++i) {
                if (!next() || !RegionNumbered(*next(), "Music", n, strValue) || strValue.size() > 63)
                    bError = true;
                else
                    pEvent->vecMusic.push_back(strValue);
            }
            // The play count is looked for only when there are entries. With MusicAmount=0 the
            // very next token has to be EffectAmount, so an MPlayTimes there fails the section.
            if (!bError && nAmount > 0 && next() && RegionKeyValue(*next(), "MPlayTimes", pEvent->nMusicPlayTimes))
                ++i;
        }
        // Effects.
        if (!bError) {
            if (!next() || !RegionKeyValue(*next(), "EffectAmount", nAmount)) {
                bError = true;
            } else {
                ++i;
                // Each effect takes two tokens, a name and its ETime with the same number, so i is
                // advanced in the body and not in the loop header.
                for (int n = 1; n <= nAmount && !bError; ++n) {
                    std::string strTime;
                    if (!next() || !RegionNumbered(*next(), "Effect", n, strValue) || strValue.size() > 63) {
                        bError = true;
                        break;
                    }
                    ++i;
                    if (!next() || !RegionNumbered(*next(), "ETime", n, strTime)) {
                        bError = true;
                        break;
                    }
                    ++i;
                    pEvent->vecEffect.push_back({strValue, std::atoi(strTime.c_str())});
                }
                if (!bError && nAmount >= 1) {
                    // Both keys are optional, but EInterval has to precede EPlayTimes; in the
                    // reverse order EInterval would be left over and the ActionAmount check would
                    // fail.
                    if (next() && RegionKeyValue(*next(), "EInterval", pEvent->nEffectInterval)) ++i;
                    if (next() && RegionKeyValue(*next(), "EPlayTimes", pEvent->nEffectPlayTimes)) ++i;
                }
            }
        }
        // Actions.
        if (!bError) {
            if (!next() || !RegionKeyValue(*next(), "ActionAmount", nAmount)) {
                bActionError = true;
            } else {
                ++i;
                for (int n = 1; n <= nAmount && !bActionError; ++n, ++i) {
                    if (!next() || !RegionNumbered(*next(), "Action", n, strValue))
                        bActionError = true;
                    else
                        pEvent->vecAction.push_back(std::atoi(strValue.c_str()));
                }
                if (!bActionError && nAmount > 0 && next() &&
                    RegionKeyValue(*next(), "APlayTimes", pEvent->nActionPlayTimes))
                    ++i;
            }
        }
        // The two flags differ only in the wording logged. Either one ends the whole load: the
        // current section is discarded, later ones are not read, and events stored before it
        // remain.
        if (bError || bActionError) {
            LogMsg(bError ? "Error data: %s of %s." : "Error data: %s of %s", szName, pszFile);
            return;
        }
        // A repeated name frees the earlier event. Regions hold bare pointers to these events, so
        // events have to be loaded before LoadRegions, and regions loaded again after events are
        // replaced.
        m_mapRegionEvent[szName] = std::move(pEvent);
    }
}

void CRegionTables::LoadRegions(const char* pszFile) {
    CIniData ini;
    ini.Open(pszFile, CIniLineReader::MODE_PLAIN);
    // When no section was read, the regions already loaded stay in place.
    if (ini.GetSectionCount() == 0) return;
    m_dequeRegion.clear();
    m_mapRegionByMap.clear();
    // ChooseRegion rebuilds the index only when the map id or the region count differs. A reload
    // with an equal count would go unnoticed and leave pointers to freed regions without this
    // reset.
    m_index = MapIndex{};
    for (int i = 0; i < ini.GetSectionCount(); ++i) {
        const CIniSection* pSection = ini.GetSectionAt(i);
        int idRegion = 0;
        // Only titles such as "Region12" count, giving id 12; other sections are skipped.
        if (!pSection || std::sscanf(pSection->GetTitle(), "Region%d", &idRegion) != 1) continue;
        auto pInfo = RegionFromSection(*pSection, idRegion, m_mapRegionEvent);
        // A region with a bounce type gets a second, separately owned record in the per-map table,
        // so changing one does not change the other. This has to happen before pInfo is moved
        // away.
        if (pInfo->idBounceType != 0)
            m_mapRegionByMap[pInfo->idMap].push_back(RegionFromSection(*pSection, idRegion, m_mapRegionEvent));
        m_dequeRegion.push_back(std::move(pInfo));
    }
}

// Unlike LoadRegions, this empties the table before it opens the file, so a failed open leaves no
// rows. An invalid line ends the load but keeps the rows before it.
void CRegionTables::LoadRegionWeather(const char* pszFile) {
    m_vecRegionWeather.clear();
    std::string strBytes;
    if (!platform::ReadWholeFile(pszFile, strBytes)) {
        LogMsg("error on open %s.", pszFile);
        return;
    }
    std::istringstream in(strBytes);
    std::string strLine;
    int nLine = 0;
    while (std::getline(in, strLine)) {
        // Blank lines are skipped here because they would otherwise count as invalid and stop the
        // load.
        if (strLine.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        RegionWeatherInfo info{};
        unsigned int u[6] = {};
        unsigned int uDelay = 0;
        // All nine fields are required. The width of 63 plus the terminator means both effect
        // buffers need at least 64 bytes.
        if (std::sscanf(strLine.c_str(), "%u %u %u %u %u %u %63s %63s %u", &u[0], &u[1], &u[2], &u[3], &u[4],
                        &u[5], info.szEffect1, info.szEffect2, &uDelay) != 9) {
            LogMsg("invalid line found in %s.", pszFile);
            return;
        }
        // Numbers the accepted rows from 0; blank lines are not counted.
        info.nLine = nLine++;
        info.idMap = u[0];
        info.dwKind = u[1];
        info.nPosX = static_cast<int>(u[2]);
        info.nPosY = static_cast<int>(u[3]);
        info.nCx = static_cast<int>(u[4]);
        info.nCy = static_cast<int>(u[5]);
        info.dwDelay = uDelay;
        m_vecRegionWeather.push_back(info);
    }
}

// Lists each region of the map under every block it touches, so a query needs to look at one block
// only. The stored pointers belong to m_dequeRegion.
void CRegionTables::BuildIndex(int idMap) {
    m_index = MapIndex{};
    m_index.idMap = idMap;
    m_index.nRegions = m_dequeRegion.size();
    for (const auto& pRegion : m_dequeRegion) {
        // Regions with a negative size are left out of the index and so are never found by
        // ChooseRegion.
        if (pRegion->idMap != idMap || pRegion->nCx < 0 || pRegion->nCy < 0) continue;
        const int x0 = pRegion->nPosX >> kRegionBlockShift, y0 = pRegion->nPosY >> kRegionBlockShift;
        // The sum is taken in 64 bits so that a large position plus size cannot overflow. A region
        // at X 60 with Cx 10 spans blocks 60 >> 5 = 1 to 70 >> 5 = 2. Taking the far edge as
        // included can list one block too many, which is harmless because Covers decides in the
        // end.
        const int x1 = static_cast<int>((static_cast<long long>(pRegion->nPosX) + pRegion->nCx) >> kRegionBlockShift);
        const int y1 = static_cast<int>((static_cast<long long>(pRegion->nPosY) + pRegion->nCy) >> kRegionBlockShift);
        if ((static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(y1) - y0 + 1) > kRegionMaxBlocks) {
            m_index.vecLarge.push_back(pRegion.get());
            continue;
        }
        for (int by = y0; by <= y1; ++by)
            for (int bx = x0; bx <= x1; ++bx) m_index.mapBlock[RegionBlockKey(bx, by)].push_back(pRegion.get());
    }
}

const RegionInfo* CRegionTables::ChooseRegion(int idMap, int nX, int nY) {
    if (m_dequeRegion.empty()) return nullptr;
    // Only a new map id or a different region count triggers a rebuild, so position or size
    // changes made to a loaded region in place are not noticed.
    if (m_index.idMap != idMap || m_index.nRegions != m_dequeRegion.size()) BuildIndex(idMap);
    const RegionInfo* pBest = nullptr;
    // Large regions are compared first, so on a full tie a large region beats an indexed one
    // whatever their order in the file.
    for (const RegionInfo* pRegion : m_index.vecLarge)
        if (pRegion->Covers(nX, nY) && RegionBeats(pRegion, pBest)) pBest = pRegion;
    auto it = m_index.mapBlock.find(RegionBlockKey(nX >> kRegionBlockShift, nY >> kRegionBlockShift));
    if (it != m_index.mapBlock.end())
        for (const RegionInfo* pRegion : it->second)
            if (pRegion->Covers(nX, nY) && RegionBeats(pRegion, pBest)) pBest = pRegion;
    return pBest;
}

// Scans all regions and ignores their map id; the index cannot serve here because it holds a
// single map.
const RegionInfo* CRegionTables::ChooseRegionAnyMap(int nX, int nY) const {
    const RegionInfo* pBest = nullptr;
    for (const auto& pRegion : m_dequeRegion)
        if (pRegion->Covers(nX, nY) && RegionBeats(pRegion.get(), pBest)) pBest = pRegion.get();
    return pBest;
}

void CMapRegionSet::LoadRegions(const char* pszMapFile) {
    Clear();
    if (!pszMapFile) return;
    std::string strFile = pszMapFile;
    // The match is case-sensitive and takes the last occurrence, so "a.DMap" becomes "a.HDAT". A
    // name without it leaves the set empty, since Clear has already run.
    const size_t nAt = strFile.rfind(".DMap");
    if (nAt == std::string::npos) return;
    strFile.replace(nAt, 5, ".HDAT");
    CIniData data;
    data.Open(strFile.c_str(), CIniLineReader::MODE_SCRAMBLED);  // a bad title keeps the sections before it
    for (int i = 0; i < data.GetSectionCount(); ++i) {
        const CIniSection* pSection = data.GetSectionAt(i);
        if (!pSection) continue;
        MapRegion region{};
        // A title that is not a number gives id 0, which Update and GetRegionInfo treat as no
        // region.
        region.idRegion = std::atoi(pSection->GetTitle());
        region.nPosX = pSection->GetData("x", 0);
        region.nPosY = pSection->GetData("y", 0);
        region.nCx = pSection->GetData("cx", 0);
        region.nCy = pSection->GetData("cy", 0);
        region.idEvent = pSection->GetData("EventID", 0);
        region.idDayEvent = pSection->GetData("DayEventID", 0);
        region.idNightEvent = pSection->GetData("NightEventID", 0);
        region.idLeaveEvent = pSection->GetData("LeaveEventID", 0);
        region.idDayLeaveEvent = pSection->GetData("DayLeaveEventID", 0);
        region.idNightLeaveEvent = pSection->GetData("NightLeaveEventID", 0);
        region.usEventType = static_cast<WORD>(pSection->GetData("EventType", 0));
        region.strMouseEffect = pSection->GetString("MouseEffect", "");
        m_vecRegion.push_back(region);
    }
}

// Refills the near list and returns the id of a type 1 region covering the cell, or 0. The list
// points into m_vecRegion, so it is valid only while that vector is unchanged.
int CMapRegionSet::Update(int nX, int nY) {
    m_vecNear.clear();
    int idFound = 0;
    const long long x0 = static_cast<long long>(nX) - kRegionNearReach, x1 = static_cast<long long>(nX) + kRegionNearReach;
    const long long y0 = static_cast<long long>(nY) - kRegionNearReach, y1 = static_cast<long long>(nY) + kRegionNearReach;
    for (const MapRegion& region : m_vecRegion) {
        const long long rx1 = static_cast<long long>(region.nPosX) + region.nCx;
        const long long ry1 = static_cast<long long>(region.nPosY) + region.nCy;
        // The bounds are strict: for nX = 100 the window is 82 to 118, so a region starting at 117
        // is near and one starting at 118 is not, nor is one whose far edge is 82.
        if (region.nPosX < x1 && rx1 > x0 && region.nPosY < y1 && ry1 > y0) m_vecNear.push_back(&region);
        // There is no early exit, as the near list needs the full pass; with overlapping type 1
        // regions the last one wins.
        if (region.usEventType == 1 && region.Covers(nX, nY)) idFound = region.idRegion;
    }
    return idFound;
}

// Id 0 returns with all outputs untouched, while an unknown id sets both events to 0. The text
// buffer is written only if the region has a mouse effect, so the caller should preset it.
void CMapRegionSet::GetRegionInfo(int idRegion, int* pEvent, int* pLeaveEvent, char* pszBuf, int nLen) const {
    if (idRegion == 0) return;
    if (pEvent) *pEvent = 0;
    if (pLeaveEvent) *pLeaveEvent = 0;
    for (const MapRegion& region : m_vecRegion) {
        if (region.idRegion != idRegion) continue;
        if (pEvent) *pEvent = region.idEvent;
        if (pLeaveEvent) *pLeaveEvent = region.idLeaveEvent;
        if (pszBuf && nLen > 0 && !region.strMouseEffect.empty())
            SafeStrCopy(pszBuf, nLen, region.strMouseEffect.c_str());
        return;
    }
}

// Considers type 0 regions from the last Update only, and the first match wins, in contrast to
// Update's choice of the last.
int CMapRegionSet::GetRegionUnderMouse(CGameMap* pMap) const {
    if (!pMap) return 0;
    int nMouseX = 0, nMouseY = 0;
    GetMousePos(&nMouseX, &nMouseY);
    int nCellX = 0, nCellY = 0;
    pMap->Screen2CellClamped(nMouseX, nMouseY, &nCellX, &nCellY);
    for (const MapRegion* pRegion : m_vecNear)
        if (pRegion->usEventType == 0 && pRegion->Covers(nCellX, nCellY)) return pRegion->idRegion;
    return 0;
}

int CMapRegionSet::Show(CGameMap* pMap) const {
    if (!pMap) return 0;
    const int nScale = pMap->GetScale();
    for (const MapRegion* pRegion : m_vecNear) {
        // The diamond through the outer corners of the region's cells.
        int x[4], y[4];
        // The last cell lies at position + size - 1. The order is top, right, left, bottom of the
        // diamond on screen.
        const int nCorner[4][2] = {{pRegion->nPosX, pRegion->nPosY},
                                   {pRegion->nPosX + pRegion->nCx - 1, pRegion->nPosY},
                                   {pRegion->nPosX, pRegion->nPosY + pRegion->nCy - 1},
                                   {pRegion->nPosX + pRegion->nCx - 1, pRegion->nPosY + pRegion->nCy - 1}};
        for (int k = 0; k < 4; ++k) {
            pMap->Cell2Screen(nCorner[k][0], nCorner[k][1], &x[k], &y[k]);
            pMap->ScaleScreenPos(&x[k], &y[k]);
        }
        // Moves each corner point outwards to the tip of its cell: half a cell at a scale of 128,
        // a quarter at 64.
        const int nHalfW = _CELL_WIDTH / 2 * nScale / 128, nHalfH = _CELL_HEIGHT / 2 * nScale / 128;
        CMyBitmap::ShowBlock(CMyPos{x[0], y[0] - nHalfH}, CMyPos{x[1] + nHalfW, y[1]}, CMyPos{x[2] - nHalfW, y[2]},
                             CMyPos{x[3], y[3] + nHalfH}, 0x64FF0000);
        char szEvent[32];
        std::snprintf(szEvent, sizeof szEvent, "E%d", pRegion->idEvent);
        // Estimates each character as half the font size wide: "E1205" at size 12 gives 5 * 12 / 2
        // = 30, so the text starts 15 left of the diamond's centre.
        const int nWidth = static_cast<int>(std::strlen(szEvent)) * CMyBitmap::GetFontSize() / 2;
        CMyBitmap::ShowString((x[0] + x[3]) / 2 - nWidth / 2, (y[0] + y[3]) / 2 - CMyBitmap::GetFontSize() / 2,
                              0xFF00FF00, szEvent, nullptr, 0, 0, _TEXT_STYLE_OUTLINE, 0xFF000000);
    }
    return 0;
}

CMapExplore::~CMapExplore() {
    if (m_pBlock) m_pBlock->Release();
}

// Negative sizes count as 0, which leaves no blocks and makes Reveal do nothing. The puzzle block
// is created once and reused by later calls, as Clear does not release it.
void CMapExplore::Init(int nColumns, int nRows) {
    Clear();
    m_nColumns = nColumns > 0 ? nColumns : 0;
    m_nRows = nRows > 0 ? nRows : 0;
    m_vecState.assign(static_cast<size_t>(m_nColumns) * static_cast<size_t>(m_nRows), 0);
    if (!m_pBlock) m_pBlock = PuzzelBlockCreate(BLOCK, BLOCK, DIVISIONS, DIVISIONS);
}

void CMapExplore::Clear() {
    m_nColumns = m_nRows = 0;
    m_vecState.clear();
    m_mapGrid.clear();
}

// 0 means untouched, 1 partly uncovered, 2 fully uncovered, and -1 outside the map.
int CMapExplore::GetBlockState(int nColumn, int nRow) const {
    if (nColumn < 0 || nRow < 0 || nColumn >= m_nColumns || nRow >= m_nRows) return -1;
    return m_vecState[static_cast<size_t>(nRow) * m_nColumns + nColumn];
}

// Grids exist only for blocks in state 1, so -1 comes back for untouched and fully uncovered
// blocks alike; GetBlockState tells them apart.
int CMapExplore::GetDarkness(int nColumn, int nRow, int i, int j) const {
    // The key must match the one in Reveal: column 3, row 5 gives 196613. Rows have to stay below
    // 65536 or they would run into the next column.
    auto it = m_mapGrid.find(static_cast<DWORD>(nColumn) * 65536u + static_cast<DWORD>(nRow));
    if (it == m_mapGrid.end() || i < 0 || j < 0 || i >= GRID || j >= GRID) return -1;
    return it->second[static_cast<size_t>(j) * GRID + i];
}

// Clears darkness fully within the radius, which is at least 32, and fades it out to twice the
// radius.
void CMapExplore::Reveal(int nX, int nY, int nRadius) {
    if (m_vecState.empty()) return;
    const long long r = nRadius < 32 ? 32 : nRadius;
    const long long r2 = r * r, reach2 = 4 * r2;
    // The two extra blocks make up for the divisions rounding down, so every block within twice
    // the radius is visited.
    const long long n = 2 * r / BLOCK + 2;
    const long long bx = nX / BLOCK, by = nY / BLOCK;
    const int nStep = BLOCK / DIVISIONS;
    for (long long row = by - n; row <= by + n - 1; ++row) {
        if (row < 0 || row >= m_nRows) continue;
        for (long long col = bx - n; col <= bx + n - 1; ++col) {
            if (col < 0 || col >= m_nColumns) continue;
            WORD& state = m_vecState[static_cast<size_t>(row) * m_nColumns + static_cast<size_t>(col)];
            // A finished block has no grid any more; without this skip it would get a new one and
            // turn dark again.
            if (state == 2) continue;
            const DWORD dwKey = static_cast<DWORD>(col) * 65536u + static_cast<DWORD>(row);
            std::vector<BYTE>* pGrid = nullptr;
            auto it = m_mapGrid.find(dwKey);
            if (it != m_mapGrid.end()) pGrid = &it->second;
            for (int j = 0; j < GRID; ++j)
                for (int i = 0; i < GRID; ++i) {
                    const long long dx = col * BLOCK + i * nStep - nX, dy = row * BLOCK + j * nStep - nY;
                    const long long q = dx * dx + dy * dy;
                    if (q > reach2) continue;
                    // The fade is linear in the squared distance. With radius 100, a point 150
                    // away has q = 22500, giving (22500 - 10000) * 255 / 30000 = 106.
                    long long d = q <= r2 ? 0 : (q - r2) * 255 / (reach2 - r2);
                    if (d > 255) d = 255;
                    // The grid is created at the first point in reach, fully dark, so visited
                    // blocks that lie out of reach stay in state 0 and use no memory.
                    if (!pGrid) {
                        pGrid = &m_mapGrid[dwKey];
                        pGrid->assign(GRID * GRID, 255);
                        state = 1;
                    }
                    BYTE& b = (*pGrid)[static_cast<size_t>(j) * GRID + i];
                    // Only ever lowers the value, so moving away does not darken what was
                    // uncovered before.
                    if (d < b) b = static_cast<BYTE>(d);
                }
            if (!pGrid) continue;
            bool bClear = true;
            for (BYTE b : *pGrid) bClear = bClear && b == 0;
            // Once every point is 0 the grid carries no more information, so it is freed and the
            // state alone records the block as clear.
            if (bClear) {
                m_mapGrid.erase(dwKey);
                state = 2;
            }
        }
    }
}
