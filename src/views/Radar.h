// The mini-map and the big map: the map picture with the marks of the hero,
// non-player characters, transfer points, the mate, tutor relations, friends,
// team members, enemies, the mission commander, war comrades and mission
// marks. It keeps the table of non-player characters per map from
// "ini/Radar.ini" and the target that the walk to such a character ends in
// talking to.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/GameEffectSet.h"

namespace platform::data {
class IDataAni;
}

// One line of "ini/Radar.ini".
struct RadarNpcRecord {
    enum { KIND_NPC = 1, KIND_TRANSPOINT = 2 };
    DWORD idMap;
    DWORD dwCellX;
    DWORD dwCellY;
    int nKind;
    DWORD idRole;
    char szName[64];
};

// A hover text of the big map, drawn by ShowLabels.
struct RadarLabel {
    int nX;
    int nY;
    DWORD dwColor;
    std::string strText;
};

class CGameMap;

class CRadar {
public:
    enum { VIEW_SIZE = 128, NPC_MARK_SIZE = 16, MARK_MARGIN = 8, TARGET_RANGE = 8 };

    CRadar();
    virtual ~CRadar() = default;
    CRadar(const CRadar&) = delete;
    CRadar& operator=(const CRadar&) = delete;

    // Reads "ini/Radar.ini" into the table (a missing file leaves it empty).
    void LoadIni();
    // The mini-map at (x, y) with picture frame nZoom (0, 1 or 2).
    void Show(int x, int y, DWORD dwMapCode, int nZoom);
    // The big map in the view (x, y, nViewW, nViewH); queues hover labels.
    void ShowBigMap(int x, int y, DWORD dwMapCode, int nViewW, int nViewH);
    // The area marks of the big map: the picture part's corner, the view's
    // position, the scales, the view size and the picture size.
    void ShowAreaMarks(int nLeft, int nTop, int x0, int y0, float fScaleX, float fScaleY, int nViewW, int nViewH,
                       int nPicW, int nPicH);
    // Draws every queued label, then empties the list.
    void ShowLabels();
    // Inside the mini-map view at (x0, y0), its edges excluded.
    BOOL IsInView(int px, int py, int x0, int y0) const;
    // 1: the view size from texts 240081 and 240082; else 128 x 128.
    void SetViewSizeMode(int nMode);
    void GetMiniMapTransform(CMyPos& posOrigin, float& fScaleX, float& fScaleY) const;
    void GetBigMapTransform(CMyPos& posOrigin, float& fScaleX, float& fScaleY) const;
    // The auto-run mark position of the big map (of the mini-map below).
    void GetAutoRunMarkPos(int& nX, int& nY) const;
    void GetMiniAutoRunMarkPos(int& nX, int& nY) const;
    BOOL IsDrawn(DWORD id) const;
    void MarkDrawn(DWORD id) { m_vecDrawn.push_back(id); }
    // The nearest record of the current map within the range becomes the
    // target (ties keep the earlier); TRUE when one was set.
    BOOL FindNearestNpc(int x, int y, int nRange);
    BOOL SetTargetNpc(DWORD id);
    DWORD GetTargetNpc() const { return m_idTargetNpc; }
    // Talks to the target when the hero is within the range of it; the
    // target is cleared then (it stays without a record on this map).
    void CheckTargetReached(int nRange);
    int GetNpcAmount() const { return static_cast<int>(m_vecNpc.size()); }
    const RadarNpcRecord* GetNpcRecord(int nIndex) const;
    const std::vector<RadarLabel>& GetLabels() const { return m_vecLabel; }
    int GetViewWidth() const { return m_nViewWidth; }
    int GetViewHeight() const { return m_nViewHeight; }
    CGameEffectSet& GetAutoRunEffect(BOOL bBigMap) { return bBigMap ? m_objBigEffect : m_objMiniEffect; }

    // Back to the state before login: no target, labels or drawn ids; the
    // table stays.
    void Reset();
    // The two mark counters the server raises (0 or 1; others are ignored),
    // and the refreshes it asked for.
    void CountMark(int nCounter) {
        if (nCounter == 0 || nCounter == 1) ++m_nMarkCount[nCounter];
    }
    int GetMarkCount(int nCounter) const { return nCounter == 0 || nCounter == 1 ? m_nMarkCount[nCounter] : 0; }
    // Counts the refresh of string action 127; nothing more is asked of it.
    void Refresh() { ++m_nRefreshes; }
    int GetRefreshCount() const { return m_nRefreshes; }

private:
    // Where one draw puts its marks.
    struct MarkView {
        BOOL bBigMap;
        DWORD idMap;
        DWORD dwMapCode;
        int x0, y0;          // the drawing position of the marks
        int nLeft, nTop;     // the corner of the drawn part of the picture
        float fScaleX, fScaleY;
        int nViewW, nViewH;  // the view the marks must lie in
        int nPicW, nPicH;    // the size of picture frame 2 (the auto-run clamp)
    };
    // The part of a map picture's frame drawn around the screen centre.
    struct PicturePart {
        int nLeft, nTop;
        float fScaleX, fScaleY;
    };
    // Draws the part of frame nFrame (pw x ph) that fits the view, scrolled to
    // the screen centre and clamped at the picture's edges; FALSE when the map
    // or the frame gives nothing to draw.
    static BOOL ShowPicturePart(platform::data::IDataAni* pPicture, int nFrame, CGameMap* pMap, int x, int y,
                                int pw, int ph, int nViewW, int nViewH, PicturePart& part);
    // The marks' view over a drawn picture part placed at (x, y): the marks
    // stand MARK_MARGIN up and left of it.
    static MarkView MarksOver(BOOL bBigMap, CGameMap& map, DWORD dwMapCode, int x, int y, const PicturePart& part,
                              int nViewW, int nViewH, int nPicW, int nPicH);
    // The view position of a cell; bPlus adds 4.0 before the cut.
    static void PlaceCell(const MarkView& view, int nCellX, int nCellY, BOOL bPlus, int& px, int& py);
    static BOOL InView(const MarkView& view, int px, int py);
    // Draws frame nFrame of the mark at the cell when it lies in the view.
    static void DrawMark(const MarkView& view, platform::data::IDataAni* pAni, int nCellX, int nCellY,
                         int nFrame = 0, BOOL bPlus = FALSE);
    void DrawMarks(const MarkView& view);
    void DrawNpcRecords(const MarkView& view, platform::data::IDataAni* pNpc, platform::data::IDataAni* pTrans);
    void DrawRelations(const MarkView& view, platform::data::IDataAni* pMate);
    void QueueRelationLabels(const MarkView& view, const char* pszName, int nKind, int px, int py, int nCellX,
                             int nCellY);
    void DrawHero(const MarkView& view, platform::data::IDataAni* pHero);
    void DrawWarAndMission(const MarkView& view);
    void ReadNpcMarkSize();

    std::vector<RadarNpcRecord> m_vecNpc;
    std::vector<RadarLabel> m_vecLabel;
    int m_nViewWidth = VIEW_SIZE;
    int m_nViewHeight = VIEW_SIZE;
    CMyPos m_posMiniOrigin{0, 0};
    float m_fMiniScaleX = 0.0f;
    float m_fMiniScaleY = 0.0f;
    CMyPos m_posBigOrigin{0, 0};
    float m_fBigScaleX = 0.0f;
    float m_fBigScaleY = 0.0f;
    CMyPos m_posMiniAutoRun{0, 0};
    CMyPos m_posBigAutoRun{0, 0};
    CGameEffectSet m_objMiniEffect;
    CGameEffectSet m_objBigEffect;
    std::vector<DWORD> m_vecDrawn;
    DWORD m_idTargetNpc = 0;
    int m_nNpcMarkWidth = NPC_MARK_SIZE;
    int m_nNpcMarkHeight = NPC_MARK_SIZE;
    BOOL m_bNpcMarkSizeRead = FALSE;
    int m_nMarkCount[2] = {};
    int m_nRefreshes = 0;
};

// The one radar, the screen view's.
CRadar* GetRadar();
