/*
 * Draws the part of the map picture around the screen centre and puts marks over it, for the small
 * map (Show) and the big map (ShowBigMap). In both, ShowPicturePart picks the part and the scale,
 * MarksOver packs them into a MarkView, and DrawMarks goes through the mark sources while
 * PlaceCell turns cells into pixels. m_vecDrawn is emptied at the start of a draw and keeps a role
 * from getting two relation marks. The NPC records loaded at construction also serve the target
 * search, where FindNearestNpc sets the target that CheckTargetReached uses up.
 */
#include "views/Radar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/IniLineReader.h"
#include "base/SharedHelpers.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgTeam.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "role/Player.h"
#include "social/Tutor.h"
#include "views/CorpsWarManager.h"
#include "views/MissionManager.h"
#include "views/ScreenView.h"

using platform::data::IDataAni;

namespace {

constexpr const char* kRadarIni = "ini/Radar.ini";
constexpr const char* kMiniMapAni = "ani/MiniMap.ani";
// Differs from kMiniMapAni only in letter case; DrawRelations uses it for the enemy mark on the
// small map.
constexpr const char* kEnemyMiniAni = "ani/Minimap.ani";
constexpr DWORD kAniLife = 30000;
// A picture with any other number of frames is not drawn at all; the last frame, index 2, belongs
// to the big map.
constexpr int kPictureFrames = 3;
constexpr int kBigMapFrame = 2;
constexpr DWORD kTeamMarkMs = 3000;
constexpr int kLabelRange = 10;
constexpr DWORD kTextViewWidth = 240081, kTextViewHeight = 240082;
constexpr DWORD kTextMissionMark = 240068;
constexpr DWORD kTextTeacherLabel = 161178, kTextDiscipleLabel = 161179, kTextPlaceLabel = 161180;
constexpr DWORD kTextLabelColour = 161181;
constexpr DWORD kTextAreaMarkArg = 310105;
constexpr DWORD kStrNpcMarkWidth = 340020, kStrNpcMarkHeight = 340021;
constexpr DWORD kCorpsWarMapFlag = 0x80;

// Gives null when the data set or the title is missing, so callers test the result or pass it to
// DrawMark, which ignores null.
IDataAni* Ani(const char* pszFile, const char* pszTitle, int nExigence) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData && pszTitle ? pData->GetDataAni(pszFile, pszTitle, nExigence, kAniLife) : nullptr;
}

// Finds only roles present in the current map's player set; id 0 gives null without a search.
CPlayer* PlayerInSet(DWORD idRole) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && idRole ? pSet->GetPlayer(idRole, FALSE) : nullptr;
}

// The title of a map picture: the map id, or "Area0n" for an area code.
void PictureTitle(DWORD dwMapCode, char* pszTitle, size_t nSize) {
    // A code of 1002 has an empty high word and gives "1002"; 0x00030000 gives "Area03". The low
    // word of an area code plays no part.
    if ((dwMapCode >> 16) == 0)
        std::snprintf(pszTitle, nSize, "%u", dwMapCode);
    else
        std::snprintf(pszTitle, nSize, "Area0%u", dwMapCode >> 16);
}

// The max is applied last, so if nLow is above nHigh the result is nLow.
int Clamp(int n, int nLow, int nHigh) { return std::max(nLow, std::min(n, nHigh)); }

}  // namespace

CRadar* GetRadar() { return &g_objScreenView.GetRadar(); }

CRadar::CRadar() { LoadIni(); }

void CRadar::LoadIni() {
    // Emptied first, so loading again doesn't double the records, and a file that can't be opened
    // leaves none.
    m_vecNpc.clear();
    CIniLineReader reader;
    if (!reader.OpenFile(kRadarIni, CIniLineReader::MODE_PLAIN)) return;
    char szLine[CIniLineReader::LINE_BUFFER];
    bool bInLongLine = false;  // a line longer than the buffer is skipped whole
    int nRead = 0;
    while ((nRead = reader.ReadLine(szLine, sizeof szLine)) > 0) {
        // A line is whole when it ends in a line feed or doesn't fill the buffer, as the last line
        // of a file may do. A full buffer without a line feed is one piece of a longer line.
        const bool bWhole = szLine[nRead - 1] == '\n' || nRead < static_cast<int>(sizeof szLine) - 1;
        // The last piece of a long line looks whole by itself, so the flag from the piece before
        // must be read here, before it is updated.
        const bool bSkip = bInLongLine || !bWhole;
        bInLongLine = !bWhole;
        if (bSkip) continue;
        RadarNpcRecord record{};
        // A line counts only if all six fields are read. The name ends at the first white space
        // and after 63 characters at most.
        if (std::sscanf(szLine, "%u %u %u %d %u %63s", &record.idMap, &record.dwCellX, &record.dwCellY,
                        &record.nKind, &record.idRole, record.szName) == 6)
            m_vecNpc.push_back(record);
    }
}

const RadarNpcRecord* CRadar::GetNpcRecord(int nIndex) const {
    return nIndex >= 0 && nIndex < GetNpcAmount() ? &m_vecNpc[static_cast<size_t>(nIndex)] : nullptr;
}

// The NPC records, the view size and the stored transforms stay as they are.
void CRadar::Reset() {
    m_vecLabel.clear();
    m_vecDrawn.clear();
    m_idTargetNpc = 0;
    m_posMiniAutoRun = CMyPos{0, 0};
    m_posBigAutoRun = CMyPos{0, 0};
    m_objMiniEffect.Clear();
    m_objBigEffect.Clear();
}

BOOL CRadar::IsInView(int px, int py, int x0, int y0) const {
    // Strict on all four sides, so a point exactly on the border is outside.
    return x0 < px && px < x0 + m_nViewWidth && y0 < py && py < y0 + m_nViewHeight;
}

void CRadar::SetViewSizeMode(int nMode) {
    if (nMode == 1) {
        m_nViewWidth = GameTextNumber(kTextViewWidth);
        m_nViewHeight = GameTextNumber(kTextViewHeight);
    } else {
        m_nViewWidth = VIEW_SIZE;
        m_nViewHeight = VIEW_SIZE;
    }
}

void CRadar::GetMiniMapTransform(CMyPos& posOrigin, float& fScaleX, float& fScaleY) const {
    posOrigin = m_posMiniOrigin;
    fScaleX = m_fMiniScaleX;
    fScaleY = m_fMiniScaleY;
}

void CRadar::GetBigMapTransform(CMyPos& posOrigin, float& fScaleX, float& fScaleY) const {
    posOrigin = m_posBigOrigin;
    fScaleX = m_fBigScaleX;
    fScaleY = m_fBigScaleY;
}

void CRadar::GetAutoRunMarkPos(int& nX, int& nY) const {
    nX = m_posBigAutoRun.x;
    nY = m_posBigAutoRun.y;
}

void CRadar::GetMiniAutoRunMarkPos(int& nX, int& nY) const {
    nX = m_posMiniAutoRun.x;
    nY = m_posMiniAutoRun.y;
}

BOOL CRadar::IsDrawn(DWORD id) const {
    return std::find(m_vecDrawn.begin(), m_vecDrawn.end(), id) != m_vecDrawn.end() ? TRUE : FALSE;
}

BOOL CRadar::SetTargetNpc(DWORD id) {
    m_idTargetNpc = id;
    // The result tells only that the id isn't 0; whether a record has that id is not checked here.
    return id != 0 ? TRUE : FALSE;
}

BOOL CRadar::FindNearestNpc(int x, int y, int nRange) {
    // The old target is dropped even when the search then finds nothing.
    m_idTargetNpc = 0;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return FALSE;
    const DWORD idMap = pMap->GetDocID();
    // Also an upper limit: a record at a distance of 9999 or more is not chosen, however large
    // nRange is.
    long long nBest = 9999;
    BOOL bFound = FALSE;
    for (const RadarNpcRecord& record : m_vecNpc) {
        if (record.idMap != idMap) continue;
        // The cells are unsigned, so the difference is taken in 64 bits: 100 less 150 gives -50,
        // where 32-bit unsigned arithmetic would give 4294967246 and fail the range test.
        const long long dx = static_cast<long long>(x) - record.dwCellX;
        const long long dy = static_cast<long long>(y) - record.dwCellY;
        if (std::llabs(dx) > nRange || std::llabs(dy) > nRange) continue;
        // The distance is cut to a whole number, so offsets (1, 0) and (1, 1) both count as 1. On
        // a tie the earlier record stays, because only a smaller distance replaces it.
        const long long d = static_cast<long long>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
        if (d < nBest) {
            m_idTargetNpc = record.idRole;
            nBest = d;
            bFound = TRUE;
        }
    }
    return bFound;
}

void CRadar::CheckTargetReached(int nRange) {
    CGameMap* pMap = GetGameMap();
    if (!pMap || m_idTargetNpc == 0) return;
    const DWORD idMap = pMap->GetDocID();
    for (const RadarNpcRecord& record : m_vecNpc) {
        if (record.idMap != idMap || record.idRole != m_idTargetNpc) continue;
        int nHeroX = 0, nHeroY = 0;
        g_objHero.GetPosXY(nHeroX, nHeroY);
        const long long dx = static_cast<long long>(nHeroX) - record.dwCellX;
        const long long dy = static_cast<long long>(nHeroY) - record.dwCellY;
        // The record gives the cell, but the role must also be in the player set before it can be
        // activated.
        if (std::llabs(dx) <= nRange && std::llabs(dy) <= nRange && PlayerInSet(record.idRole))
            g_objHero.ActivateNpc(record.idRole, 0);
        // Dropped whether or not the hero was near enough, so a call that finds the record is a
        // single attempt. Without a matching record on this map the target is kept.
        m_idTargetNpc = 0;
        return;
    }
}

// Labels are only queued while the big map is drawn, so that this later call can put them over the
// marks. The list is emptied here because QueueRelationLabels appends to it with each draw.
void CRadar::ShowLabels() {
    for (const RadarLabel& label : m_vecLabel)
        CMyBitmap::ShowString(label.nX, label.nY, label.dwColor, label.strText.c_str(), nullptr, 0, 0,
                              _TEXT_STYLE_NORMAL, 0xff000000);
    m_vecLabel.clear();
}

// Goes from cell to world to background pixels, scales to picture pixels, then takes off the
// scroll offset and adds the view's corner. With bx 1000, scale 0.25, x0 92 and nLeft 50 the
// result is 250 + 42 = 292, or 296 with bPlus. Without a map bx and by stay 0.
void CRadar::PlaceCell(const MarkView& view, int nCellX, int nCellY, BOOL bPlus, int& px, int& py) {
    CGameMap* pMap = GetGameMap();
    int wx = 0, wy = 0, bx = 0, by = 0;
    if (pMap) {
        pMap->Cell2World(nCellX, nCellY, &wx, &wy);
        pMap->World2Bg(wx, wy, &bx, &by);
    }
    const float fPlus = bPlus ? 4.0f : 0.0f;
    px = static_cast<int>(static_cast<float>(bx) * view.fScaleX + static_cast<float>(view.x0 - view.nLeft) + fPlus);
    py = static_cast<int>(static_cast<float>(by) * view.fScaleY + static_cast<float>(view.y0 - view.nTop) + fPlus);
}

BOOL CRadar::InView(const MarkView& view, int px, int py) {
    return view.x0 < px && px < view.x0 + view.nViewW && view.y0 < py && py < view.y0 + view.nViewH;
}

void CRadar::DrawMark(const MarkView& view, IDataAni* pAni, int nCellX, int nCellY, int nFrame, BOOL bPlus) {
    if (!pAni) return;
    int px = 0, py = 0;
    PlaceCell(view, nCellX, nCellY, bPlus, px, py);
    // A mark outside the view is left out, not moved to the edge as DrawHero does with the hero.
    if (InView(view, px, py)) pAni->Show(nFrame, px, py, 0, 0);
}

BOOL CRadar::ShowPicturePart(IDataAni* pPicture, int nFrame, CGameMap* pMap, int x, int y, int pw, int ph, int nViewW,
                             int nViewH, PicturePart& part) {
    int wx = 0, wy = 0, bx = 0, by = 0, mw = 0, mh = 0;
    // The part shown follows the centre of the screen, not the hero's cell.
    pMap->Screen2World(CMyBitmap::GetScreenWidth() / 2, CMyBitmap::GetScreenHeight() / 2, &wx, &wy);
    pMap->World2Bg(wx, wy, &bx, &by);
    pMap->GetBgSize(&mw, &mh);
    // The size is the divisor of both scales below.
    if (mw <= 0 || mh <= 0) return FALSE;
    part.fScaleX = static_cast<float>(pw) / static_cast<float>(mw);
    part.fScaleY = static_cast<float>(ph) / static_cast<float>(mh);
    const int cx = static_cast<int>(static_cast<float>(bx) * part.fScaleX);
    const int cy = static_cast<int>(static_cast<float>(by) * part.fScaleY);
    // Centres the view on cx but stays within the picture: with pw 500, nViewW 100 and cx 480, 430
    // is cut to 400. If the picture is narrower than the view, pw - nViewW is negative and the
    // outer max brings the offset back to 0.
    part.nLeft = std::max(std::min(cx - nViewW / 2, pw - nViewW), 0);
    part.nTop = std::max(std::min(cy - nViewH / 2, ph - nViewH), 0);
    const int w = std::min(pw, nViewW), h = std::min(ph, nViewH);
    // On FALSE the callers return before they store a transform, so the getters keep the values of
    // the last successful draw.
    if (!pPicture->GetFrame(nFrame)) return FALSE;
    RECT rcPart{part.nLeft, part.nTop, part.nLeft + w, part.nTop + h};
    pPicture->ShowEx(nFrame, x, y, &rcPart, w, h, 0, 0);
    return TRUE;
}

void CRadar::Show(int x, int y, DWORD dwMapCode, int nZoom) {
    m_vecDrawn.clear();
    char szTitle[32];
    PictureTitle(dwMapCode, szTitle, sizeof szTitle);
    IDataAni* pPicture = Ani(kMiniMapAni, szTitle, 0);
    if (!pPicture || pPicture->GetFrameAmount() != kPictureFrames) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    // Drawn before x and y are shifted, so the background stays at the caller's corner while a
    // small picture is centred over it.
    if (IDataAni* pBg = Ani("ani/control.ani", "MiniMapBg", 1)) pBg->Show(0, x, y, 0, 0);

    int pw = 0, ph = 0;
    pPicture->GetSize(nZoom, pw, ph);
    int nOffsetX = 0, nOffsetY = 0;
    // A picture of width 80 in a view of 120 moves right by 60 - 40 = 20; one as wide as the view
    // or wider is scrolled instead.
    if (pw < m_nViewWidth) nOffsetX = m_nViewWidth / 2 - pw / 2;
    if (ph < m_nViewHeight) nOffsetY = m_nViewHeight / 2 - ph / 2;
    x += nOffsetX;
    y += nOffsetY;

    PicturePart part{};
    if (!ShowPicturePart(pPicture, nZoom, pMap, x, y, pw, ph, m_nViewWidth, m_nViewHeight, part)) return;
    // The centring offset is taken off the origin, so the stored transform counts from the corner
    // the caller passed, not from the shifted one.
    m_posMiniOrigin = CMyPos{part.nLeft - nOffsetX, part.nTop - nOffsetY};
    m_fMiniScaleX = part.fScaleX;
    m_fMiniScaleY = part.fScaleY;

    int nPicW = 0, nPicH = 0;
    // The size of the big map's frame goes into the view at any zoom; DrawHero limits the auto-run
    // mark by it.
    pPicture->GetSize(kBigMapFrame, nPicW, nPicH);
    DrawMarks(MarksOver(FALSE, *pMap, dwMapCode, x, y, part, m_nViewWidth, m_nViewHeight, nPicW, nPicH));
}

void CRadar::ShowBigMap(int x, int y, DWORD dwMapCode, int nViewW, int nViewH) {
    m_vecDrawn.clear();
    char szTitle[32];
    PictureTitle(dwMapCode, szTitle, sizeof szTitle);
    IDataAni* pPicture = Ani(kMiniMapAni, szTitle, 0);
    if (!pPicture || pPicture->GetFrameAmount() != kPictureFrames) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;

    int pw = 0, ph = 0;
    pPicture->GetSize(kBigMapFrame, pw, ph);
    // The shift goes into x and y alone; unlike in Show, the stored origin doesn't include it.
    if (pw < nViewW) x += nViewW / 2 - pw / 2;
    if (ph < nViewH) y += nViewH / 2 - ph / 2;

    PicturePart part{};
    if (!ShowPicturePart(pPicture, kBigMapFrame, pMap, x, y, pw, ph, nViewW, nViewH, part)) return;
    m_posBigOrigin = CMyPos{part.nLeft, part.nTop};
    m_fBigScaleX = part.fScaleX;
    m_fBigScaleY = part.fScaleY;

    DrawMarks(MarksOver(TRUE, *pMap, dwMapCode, x, y, part, nViewW, nViewH, pw, ph));
}

CRadar::MarkView CRadar::MarksOver(BOOL bBigMap, CGameMap& map, DWORD dwMapCode, int x, int y,
                                   const PicturePart& part, int nViewW, int nViewH, int nPicW, int nPicH) {
    MarkView view{};
    view.bBigMap = bBigMap;
    view.idMap = map.GetDocID();
    view.dwMapCode = dwMapCode;
    // Marks are measured from a corner set off from the picture's by MARK_MARGIN, and InView and
    // the clamps in DrawHero use the same corner.
    view.x0 = x - MARK_MARGIN;
    view.y0 = y - MARK_MARGIN;
    view.nLeft = part.nLeft;
    view.nTop = part.nTop;
    view.fScaleX = part.fScaleX;
    view.fScaleY = part.fScaleY;
    view.nViewW = nViewW;
    view.nViewH = nViewH;
    view.nPicW = nPicW;
    view.nPicH = nPicH;
    return view;
}

// Later marks cover earlier ones, so the order of the steps is the layering: fields and areas lie
// lowest, the hero lies over NPCs and relations, and war and mission marks come last.
void CRadar::DrawMarks(const MarkView& view) {
    IDataAni* pHero = Ani(kMiniMapAni, "Hero", 0);
    IDataAni* pNpc = Ani(kMiniMapAni, "Npc", 0);
    IDataAni* pTrans = Ani(kMiniMapAni, "TransPoint", 0);
    IDataAni* pMate = Ani(kMiniMapAni, "Mate", 0);

    if (CMagicFieldManager* pFields = GetGameUI() ? GetGameUI()->GetMagicFieldManager() : nullptr) {
        IDataAni* pCentre = Ani(kMiniMapAni, "Fieldcenter", 0);
        // Only the low 16 bits of the count are used, and without the centre picture the loop
        // doesn't start.
        for (int i = 0; pCentre && i < (pFields->GetFieldCount() & 0xFFFF); ++i) {
            const CMagicField* pField = pFields->GetFieldByIndex(i);
            if (!pField || pField->IsWide()) continue;
            int cx = 0, cy = 0;
            pField->GetCenter(cx, cy);
            DrawMark(view, pCentre, cx, cy);
        }
    }
    if (view.bBigMap)
        ShowAreaMarks(view.nLeft, view.nTop, view.x0, view.y0, view.fScaleX, view.fScaleY, view.nViewW,
                      view.nViewH, view.nPicW, view.nPicH);
    DrawNpcRecords(view, pNpc, pTrans);

    CGameMap* pMap = GetGameMap();
    // Team positions are matched by GetID, while the NPC records and area marks go by GetDocID.
    const DWORD idLiveMap = pMap ? pMap->GetID() : 0;
    for (const CTeamPosRecord& record : CMsgTeam::GetPosRecords())
        if (record.idMap == idLiveMap && (record.dwAction == 12 || record.dwAction == 13))
            DrawMark(view, pTrans, record.nCellX, record.nCellY, 0, TRUE);

    DrawRelations(view, pMate);

    if (pMap && g_objHero.GetTeamMemberAmount() > 0) {
        // The unsigned difference stays right when the millisecond timer wraps to 0.
        const DWORD dwElapsed = timeGetTime() - pMap->GetTeamMarkTime();
        if (dwElapsed <= kTeamMarkMs) {
            const CMyPos pos = pMap->GetTeamMark();
            // Frame 1 shows for the first 20 ms of each 100: 1210 ms gives 10 and frame 1, 1250
            // gives 50 and frame 0.
            DrawMark(view, Ani(kMiniMapAni, "TeamMember", 1), pos.x, pos.y, dwElapsed % 100 < 20 ? 1 : 0);
        }
    }
    if (CPlayer* pCommander = PlayerInSet(GetMissionManager()->GetMarkRoleId())) {
        int cx = 0, cy = 0;
        pCommander->GetPosXY(cx, cy);
        DrawMark(view, Ani(kMiniMapAni, "commander", 1), cx, cy);
    }
    DrawHero(view, pHero);
    DrawWarAndMission(view);
}

void CRadar::ReadNpcMarkSize() {
    if (m_bNpcMarkSizeRead) return;
    // Set before the lookup, so a failed read is not tried again and the default size remains.
    m_bNpcMarkSizeRead = TRUE;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable57* pStrings = pData ? pData->QueryStrData() : nullptr;
    if (!pStrings) return;
    const char* pszWidth = pStrings->GetText(kStrNpcMarkWidth);
    const char* pszHeight = pStrings->GetText(kStrNpcMarkHeight);
    // atoi gives 0 for text that isn't a number, which leaves the default width in place.
    if (pszWidth && std::atoi(pszWidth) > 0) m_nNpcMarkWidth = std::atoi(pszWidth);
    if (pszHeight && std::atoi(pszHeight) > 0) m_nNpcMarkHeight = std::atoi(pszHeight);
}

void CRadar::DrawNpcRecords(const MarkView& view, IDataAni* pNpc, IDataAni* pTrans) {
    // Only the small map scales the NPC mark, so the big map doesn't need the size.
    if (pNpc && !view.bBigMap) ReadNpcMarkSize();
    for (const RadarNpcRecord& record : m_vecNpc) {
        if (record.idMap != view.idMap) continue;
        const int cx = static_cast<int>(record.dwCellX), cy = static_cast<int>(record.dwCellY);
        if (view.bBigMap) {
            // On the big map a record's name may be the title of its own picture; without one the
            // general NPC or transfer mark is used.
            IDataAni* pOwn = record.szName[0] ? Ani(kMiniMapAni, record.szName, 0) : nullptr;
            if (record.nKind == RadarNpcRecord::KIND_NPC)
                DrawMark(view, pOwn ? pOwn : pNpc, cx, cy, 0, TRUE);
            else if (record.nKind == RadarNpcRecord::KIND_TRANSPOINT)
                DrawMark(view, pOwn ? pOwn : pTrans, cx, cy, 0, TRUE);
            continue;
        }
        if (record.nKind == RadarNpcRecord::KIND_NPC && pNpc) {
            int px = 0, py = 0;
            // Placed and tested here instead of through DrawMark, which can't stretch the picture
            // to the configured size.
            PlaceCell(view, cx, cy, TRUE, px, py);
            if (!InView(view, px, py)) continue;
            int w = 0, h = 0;
            pNpc->GetSize(0, w, h);
            RECT rcMark{0, 0, w, h};
            pNpc->ShowEx(0, px, py, &rcMark, m_nNpcMarkWidth, m_nNpcMarkHeight, 0, 0);
        } else if (record.nKind == RadarNpcRecord::KIND_TRANSPOINT) {
            DrawMark(view, pTrans, cx, cy, 0, TRUE);
        }
    }
}

// The order is the precedence: mate, tutor and apprentices, friends, team, then enemies. The later
// lists skip ids already in m_vecDrawn, so a role in several lists is handled by the first one
// alone.
void CRadar::DrawRelations(const MarkView& view, IDataAni* pMate) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    CHero& hero = g_objHero;
    int cx = 0, cy = 0;

    if (pSet && hero.GetMateName()[0]) {
        if (CPlayer* pRole = pSet->GetPlayerByName(hero.GetMateName())) {
            MarkDrawn(pRole->GetID());
            pRole->GetPosXY(cx, cy);
            DrawMark(view, pMate, cx, cy);
        }
    }

    if (ITutor* pTutor = GetTutor()) {
        IDataAni* pTeacher = Ani(kMiniMapAni, "Teacher", 1);
        IDataAni* pDisciple = Ani(kMiniMapAni, "Disciple", 1);
        for (int i = 0; i < pTutor->GetMemberAmount(); ++i) {
            const CRoleListInfo* pRecord = pTutor->GetMemberByIndex(i);
            if (!pRecord || pRecord->ucViewFlag == 0 || pRecord->usViewStatus == 0 || IsDrawn(pRecord->idRole))
                continue;
            // Entered before the kind is tested, so a record of another kind gets no mark here and
            // is passed over by the later lists as well.
            MarkDrawn(pRecord->idRole);
            if (pRecord->dwKind != CRoleListInfo::KIND_TUTOR && pRecord->dwKind != CRoleListInfo::KIND_APPRENTICE)
                continue;
            // The position comes from the tutor record, so the mark doesn't depend on the role
            // being in the player set.
            pRecord->GetPos(cx, cy);
            DrawMark(view, pRecord->dwKind == CRoleListInfo::KIND_TUTOR ? pTeacher : pDisciple, cx, cy);
            if (view.bBigMap) {
                int px = 0, py = 0;
                // Worked out again for the label, since DrawMark doesn't return the pixel
                // position; without bPlus it matches the mark.
                PlaceCell(view, cx, cy, FALSE, px, py);
                QueueRelationLabels(view, pRecord->szName, static_cast<int>(pRecord->dwKind), px, py, cx, cy);
            }
        }
    }

    IDataAni* pFriend = Ani(kMiniMapAni, "Friend", 1);
    for (int i = 0; i < hero.GetFriendAmount(0); ++i) {
        const CFriendInfo* pInfo = hero.GetFriendByIndex(i, 0);
        if (!pInfo || IsDrawn(pInfo->id)) continue;
        MarkDrawn(pInfo->id);
        if (CPlayer* pRole = PlayerInSet(pInfo->id)) {
            pRole->GetPosXY(cx, cy);
            DrawMark(view, pFriend, cx, cy);
        }
    }

    IDataAni* pLeader = Ani(kMiniMapAni, "TeamLeader", 0);
    IDataAni* pMember = Ani(kMiniMapAni, "TeamMember", 1);
    for (int i = 0; i < hero.GetTeamMemberAmount(); ++i) {
        const CTeamMemberInfo* pInfo = hero.GetTeamMemberByIndex(i);
        // The hero is a member of the own team but gets the mark from DrawHero.
        if (!pInfo || pInfo->idRole == hero.GetID() || IsDrawn(pInfo->idRole)) continue;
        MarkDrawn(pInfo->idRole);
        // The first entry of the team list gets the leader's picture, whether or not other members
        // are skipped.
        if (pInfo->bPosKnown) DrawMark(view, i == 0 ? pLeader : pMember, pInfo->nPosX, pInfo->nPosY);
    }

    IDataAni* pEnemy = Ani(view.bBigMap ? kMiniMapAni : kEnemyMiniAni, "Enemy", 1);
    for (int i = 0; i < hero.GetMentorRelationAmount(); ++i) {
        const CMentorInfo* pInfo = hero.GetMentorRelationByIndex(i);
        if (!pInfo || IsDrawn(pInfo->id)) continue;
        MarkDrawn(pInfo->id);
        // The test above works by id; this one also leaves out a role whose name is in the friend
        // list.
        if (hero.GetFriendByName(pInfo->name, 0)) continue;
        if (CPlayer* pRole = PlayerInSet(pInfo->id)) {
            pRole->GetPosXY(cx, cy);
            DrawMark(view, pEnemy, cx, cy);
        }
    }
}

void CRadar::QueueRelationLabels(const MarkView& view, const char* pszName, int nKind, int px, int py, int nCellX,
                                 int nCellY) {
    int nMouseX = 0, nMouseY = 0;
    GetMousePos(&nMouseX, &nMouseY);
    // Labels appear only while the mouse is at most 10 pixels from the mark on both axes.
    if (std::abs(nMouseX - px) > kLabelRange || std::abs(nMouseY - py) > kLabelRange) return;
    // The colour text is read as hexadecimal; text that gives 0 falls back to white, so black
    // can't be set this way.
    DWORD dwColour = static_cast<DWORD>(std::strtoul(GameText(kTextLabelColour), nullptr, 16));
    if (dwColour == 0) dwColour = 0xffffff;
    const int nFontHeight = CMyBitmap::GetFontSize();
    char szText[256];
    FormatGameText(szText, sizeof szText,
                   GameText(nKind == CRoleListInfo::KIND_TUTOR ? kTextTeacherLabel : kTextDiscipleLabel),
                   {pszName});
    // The two lines stand above the mouse: with a font height of 12 the name is 36 pixels up and
    // the place, 18 lower, is 18 pixels up.
    const int nY = nMouseY - 3 * nFontHeight;
    m_vecLabel.push_back({nMouseX - 50, nY, dwColour, szText});
    int nShowX = 0, nShowY = 0;
    // The label shows the map's display coordinates rather than the raw cell; without a map they
    // stay 0, 0.
    if (CGameMap* pMap = GetGameMap()) pMap->GetShowPos(view.dwMapCode, nCellX, nCellY, &nShowX, &nShowY);
    FormatGameText(szText, sizeof szText, GameText(kTextPlaceLabel), {nShowX, nShowY});
    m_vecLabel.push_back({nMouseX - 50, nY + 3 * nFontHeight / 2, dwColour, szText});
}

void CRadar::DrawHero(const MarkView& view, IDataAni* pHero) {
    CHero& hero = g_objHero;
    int cx = 0, cy = 0, px = 0, py = 0;
    hero.GetPosXY(cx, cy);
    PlaceCell(view, cx, cy, FALSE, px, py);
    // On the big map the hero is held within the whole picture's size, on the small map within the
    // view.
    const int nLimitW = view.bBigMap ? view.nPicW : view.nViewW;
    const int nLimitH = view.bBigMap ? view.nPicH : view.nViewH;
    px = Clamp(px, view.x0, view.x0 + nLimitW - MARK_MARGIN);
    py = Clamp(py, view.y0, view.y0 + nLimitH - MARK_MARGIN);
    // The clamp keeps the hero's mark inside the view, edges included.
    if (pHero) pHero->Show(hero.GetDir(), px, py, 0, 0);

    CMyPos posTarget{0, 0};
    // Any result but 1 ends here and leaves the stored auto-run position at its last value.
    if (hero.GetAutoRunTarget(posTarget) != 1) return;
    CGameEffectSet& effects = GetAutoRunEffect(view.bBigMap);
    // This runs with each draw, so the test keeps the effect from being added again and again.
    if (!effects.Test("autorun2")) {
        effects.Add("autorun2");
        effects.CallSlot19(-1);
    }
    PlaceCell(view, posTarget.x, posTarget.y, FALSE, px, py);
    CMyPos& posMark = view.bBigMap ? m_posBigAutoRun : m_posMiniAutoRun;
    // The target is moved to the edge when it lies beyond it. It is only stored here, for
    // GetAutoRunMarkPos and GetMiniAutoRunMarkPos to hand out.
    posMark.x = Clamp(px, view.x0, view.x0 + view.nPicW - MARK_MARGIN);
    posMark.y = Clamp(py, view.y0, view.y0 + view.nPicH - MARK_MARGIN);
}

void CRadar::DrawWarAndMission(const MarkView& view) {
    CGameMap* pMap = GetGameMap();
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // Comrades are marked only while the war manager's state is 0 and the map carries the corps
    // war flag.
    if (pMap && pWar && pWar->GetState() == 0 && (pMap->GetFlag() & kCorpsWarMapFlag)) {
        IDataAni* pComrade = Ani(kMiniMapAni, "cominarms", 1);
        const int nMarks = pWar->GetMarkCount() & 0xFFFF;
        for (int i = 0; pComrade && i < nMarks; ++i) {
            const CCorpsWarManager::CMarkRecord* pMark = pWar->GetMark(i);
            // The hero has an own mark and is left out of the comrades.
            if (!pMark || pMark->idRole == g_objHero.GetID()) continue;
            DrawMark(view, pComrade, static_cast<int>(pMark->dwCellX), static_cast<int>(pMark->dwCellY));
        }
    }
    CMissionManager* pMission = GetMissionManager();
    // The previous id is the cursor: 0 asks for the first role, and a returned 0 ends the loop.
    for (DWORD idRole = pMission->NextKillRole(0); idRole != 0; idRole = pMission->NextKillRole(idRole)) {
        CPlayer* pRole = PlayerInSet(idRole);
        if (!pRole) continue;
        char szTitle[128];
        // The picture's title is the game text followed by the kill level, so level 2 looks for
        // that text with 2 at its end.
        std::snprintf(szTitle, sizeof szTitle, "%s%d", GameText(kTextMissionMark), pMission->GetKillLevel(idRole));
        int cx = 0, cy = 0;
        pRole->GetPosXY(cx, cy);
        DrawMark(view, Ani(kMiniMapAni, szTitle, 1), cx, cy);
    }
}

void CRadar::ShowAreaMarks(int nLeft, int nTop, int x0, int y0, float fScaleX, float fScaleY, int nViewW,
                           int nViewH, int /*nPicW*/, int /*nPicH*/) {
    CGameMap* pMap = GetGameMap();
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable83* pAreas = pData ? pData->GetTable83() : nullptr;
    if (!pMap || !pAreas) return;
    // Only the fields that PlaceCell reads are filled. The view size stays 0, so InView can't be
    // used with this view and the limits are tested by hand below.
    MarkView view{};
    view.x0 = x0;
    view.y0 = y0;
    view.nLeft = nLeft;
    view.nTop = nTop;
    view.fScaleX = fScaleX;
    view.fScaleY = fScaleY;
    // The right and bottom limits draw back by 0.4 of the scroll offset, and
    // the marks always stay inside the view.
    const float fRight = static_cast<float>(x0 + nViewW) - 0.4f * static_cast<float>(nLeft);
    // With y0 92, nViewH 400 and nTop 100 the limit is 492 - 40 = 452.
    const float fBottom = static_cast<float>(y0 + nViewH) - 0.4f * static_cast<float>(nTop);
    const DWORD dwArg = static_cast<DWORD>(GameTextNumber(kTextAreaMarkArg));
    const DWORD idMap = pMap->GetDocID();
    for (int i = 0; i < pAreas->GetAmount(); ++i) {
        const platform::data::CAreaMarkInfo* pArea = pAreas->GetRecord(i);
        if (!pArea || pArea->idMap != idMap) continue;
        IDataAni* pMark = Ani(kMiniMapAni, pArea->strText.c_str(), 0);
        if (!pMark) continue;
        int px = 0, py = 0;
        PlaceCell(view, pArea->nCellX, pArea->nCellY, TRUE, px, py);
        IMyBitmap* pFrame = pMark->GetFrame(0);
        if (!pFrame) return;
        // ShowPicturePart gives offsets of 0 or more, so the drawn-back limits are at least as
        // tight as the plain edges, which would decide only for a negative offset.
        if (px > x0 && py > y0 && static_cast<float>(px) < fRight && static_cast<float>(py) < fBottom &&
            px < x0 + nViewW && py < y0 + nViewH)
            pFrame->Show(px, py, 0, dwArg);
    }
}
