// Framework popups that draw a map of the map manager into their own window
// about 30 times a second, centred on a followed role or a chosen point; the
// model view adds a flat mini-map mode with wheel zoom between the two.
#pragma once

#include "base/MiniMapView.h"
#include "base/MotionValue.h"
#include "gui/DlgFollowBase.h"
#include "role/RoleId.h"

class CGameMap;
class CPlayer;

class CDlg3DViewBase : public CDlgFollowBase {
public:
    enum { VIEW_TIMER = 1999, VIEW_TIMER_MS = 33 };

    CDlg3DViewBase(UINT nTemplateId, CWnd* pParentWnd = nullptr) : CDlgFollowBase(nTemplateId, pParentWnd) {}

    void SetMapHandle(int hMap) { m_hMap = hMap; }
    void SetFollowRole(OBJID idRole) { m_idFollowRole = idRole; }
    OBJID GetFollowRoleId() const { return m_idFollowRole; }
    CGameMap* GetMap() const;
    CPlayer* GetFollowRole() const;
    POINT GetViewCentre() const { return m_ptViewCentre; }
    void SetViewCentrePoint(POINT pt) { m_ptViewCentre = pt; }
    void SetViewSize(int nWidth, int nHeight) { m_nViewWidth = nWidth, m_nViewHeight = nHeight; }

    BOOL OnInitDialog() override;
    // Opening runs the view timer and hands the follow helper to the view.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    // The dialog draws itself inside its own frame.
    void ShowDialog() override {}

    virtual void UpdateCamera();
    virtual void Render();
    virtual void ShowDialogBase() { CDlgFollowBase::ShowDialog(); }
    // The view's place on the screen, kept inside it; FALSE without a map.
    virtual BOOL GetViewRect(RECT* pRect);
    virtual void GetViewOffset(int& x, int& y);
    virtual void RenderFrame();
    virtual void SetViewCentre(POINT ptScreen);
    virtual void ScreenToView(POINT& pt);

protected:
    POINT m_ptViewCentre{0, 0};
    POINT m_ptFollow{0, 0};
    OBJID m_idFollowRole = 0;
    int m_hMap = 0;
    int m_nViewWidth = 0;
    int m_nViewHeight = 0;
};

class CDlgModelViewBase : public CDlg3DViewBase {
public:
    enum { MODE_MAP = 0, MODE_SCENE = 1, NORMAL_ZOOM = 256 };

    CDlgModelViewBase(UINT nTemplateId, CWnd* pParentWnd = nullptr) : CDlg3DViewBase(nTemplateId, pParentWnd) {}

    // Closing returns to the map mode at zoom 256.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    virtual void EnterMapMode();
    virtual void EnterSceneMode();
    void RenderFrame() override;
    BOOL GetViewRect(RECT* pRect) override;

    int GetZoom() const { return m_nZoom; }
    void SetZoom(int nZoom) { m_nZoom = nZoom; }
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    CMiniMapView& GetMiniMap() { return m_objMiniMap; }

protected:
    CMiniMapView m_objMiniMap;
    // View centre x, y, then mini-map centre x, y.
    CMotionValue m_motion[4];
    int m_nZoom = NORMAL_ZOOM;
    int m_nMode = MODE_MAP;
};
