// The mini-map (dialog 278) in the top right corner: the radar's picture of
// the map with its marks, the map and castle names, the time, the hero's
// place, zoom, a concise layout, the automatic path and a few shortcut
// buttons. A click on the picture sends the hero there; other clicks go on to
// the world. ToggleDebugInfo turns a frame-rate overlay on and off.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgMiniMap : public CKvDialog {
public:
    enum {
        IDD = 278,
        IDC_MAP_NAME = 1389,
        IDC_CASTLE_NAME = 3027,
        IDC_TIME = 3028,
        IDC_COORD_X = 1390,
        IDC_COORD_Y = 1391,
        IDC_CELL_X = 1392,
        IDC_CELL_Y = 1393,
        IDC_MARKER = 3029,
        IDC_ZOOM_IN = 1679,
        IDC_ZOOM_OUT = 1680,
        IDC_BIG = 1182,
        IDC_AUTO_PATH = 1183,
        IDC_PLACE = 2533,
        IDC_TELEPORT_TEACHER = 1184,
        IDC_TRAINEES = 1185,
        IDC_CONCISE = 3232,
        IDC_TARGET_MARK = 3482,
        IDC_SHADE = 3483,
        IDC_REMOTE_AUCTION = 1615,
        IDC_REMOTE_BOOTH = 5305,
    };
    enum { MAX_ZOOM = 2, SHORT_NAME_BYTES = 10, FPS_FRAME_MS = 30 };

    CDlgMiniMap();

    // Button 2533: shown or hidden; its face offers the castle things (TRUE)
    // or the creatures (FALSE).
    void ShowPlaceButton(BOOL bShow);
    void SetPlaceButtonMode(BOOL bThings);
    void SetCastleName(const char* pszName);
    // Only while shown.
    void SetTimeText(const char* pszText);
    // A map shown in place of the current one; 0 for none.
    void SetFixedMap(int idMap) { m_idFixedMap = idMap; }
    int GetFixedMap() const { return m_idFixedMap; }
    // 1: names over 10 bytes are cut, the whole one shows as a tip.
    void SetShortNames(int nMode);
    void RefreshMapName();
    void ToggleDebugInfo() { m_bDebugInfo = m_bDebugInfo ? 0 : 1; }
    BOOL IsDebugInfo() const { return m_bDebugInfo; }
    // A dialog point (screen pixels) on the picture to a map cell.
    void ViewToCell(POINT& pt) const;

    int GetZoom() const { return m_nZoom; }
    BOOL IsConcise() const { return m_bConcise; }
    int GetAutoPathState() const { return m_nAutoPathState; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnEvent(int nEvent) override;

    CKvStatic m_staMapName;
    CKvStatic m_staCastleName;
    CKvStatic m_staTime;
    CKvStatic m_staCoord[2];
    CKvStatic m_staCell[2];
    CKvStatic m_staMarker;
    CKvButton m_btnZoomIn;
    CKvButton m_btnZoomOut;
    CKvButton m_btnBig;
    CKvButton m_btnAutoPath;
    CKvButton m_btnPlace;
    CKvButton m_btnTeleportTeacher;
    CKvButton m_btnTrainees;
    CKvButton m_btnConcise;
    CKvButton m_btnTargetMark;
    CKvButton m_btnShade;
    CKvButton m_btnRemoteAuction;
    CKvButton m_btnRemoteBooth;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnBig();
    void OnBtnAutoPath();
    void OnZoomIn();
    void OnZoomOut();
    void OnBtnConcise();
    void OnBtnTeleportTeacher();
    void OnBtnTrainees();
    void OnMapClick(POINT pt);
    // The map's name as the label shows it.
    std::string ShownMapName(const char* pszName) const;
    void ShowFpsOverlay();
    void ShowTargetMark();
    void ShowHeroPlace();
    void FollowAutoPathFlag();
    void ShowNameTip();
    void ShowZoomButtons();
    // Moves the four shortcut buttons by their offsets, times nSign.
    void MoveShortcutButtons(int nSign);

    int m_idLastMap = 0;
    BYTE m_bDebugInfo = 0;
    BOOL m_bConcise = FALSE;
    int m_nZoom = 0;
    int m_idFixedMap = 0;
    int m_nAutoPathState = 0;
    BYTE m_bShortNames = 0;
    // The coordinate pair shown, for the name tip.
    int m_nCoord[2] = {};
};

CDlgMiniMap& GetDlgMiniMap();
