/*
 * Shows an event's map in a 3D view, driven by WM_ENABLE. Enabling takes map and role from the
 * invitation list; disabling deletes the map and clears the list's reference to it. Both
 * directions post the crystal ball command.
 */
#include "ui/activities/DlgLightDirection.h"

#include "base/PostCmd.h"
#include "map/GameMapManager.h"
#include "social/InvitationList.h"

namespace light_direction {

// The crystal ball toggle shown (1) or hidden (0).
constexpr DWORD kCmdCrystalBall = 913;

}  // namespace light_direction

CDlgLightDirection& GetDlgLightDirection() {
    static CDlgLightDirection* s_pDialog = new CDlgLightDirection;  // lives until the process ends
    return *s_pDialog;
}

BOOL CDlgLightDirection::OnInitDialog() {
    const BOOL bResult = CDlg3DViewBase::OnInitDialog();
    LoadTemplateRect(&m_rcTemplate);
    return bResult;
}

BOOL CDlgLightDirection::GetViewRect(RECT* pRect) {
    // A null pointer is accepted; the result is TRUE either way.
    if (pRect) *pRect = m_rcTemplate;
    return TRUE;
}

LRESULT CDlgLightDirection::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        CInvitationList* pList = GetInvitationList();
        if (wParam) {
            if (pList) {
                SetMapHandle(pList->m_nEventMapKey);
                SetFollowRole(static_cast<OBJID>(pList->m_nEventParam));
            }
            PostCmd(light_direction::kCmdCrystalBall, 1);
        } else {
            // The map lives with the window: closing lets it go.
            GetGameMapManager()->DelMap(m_hMap);
            const int hMap = m_hMap;
            m_hMap = 0;
            // The key is saved before m_hMap is reset, for this comparison. The list is cleared
            // only if it still names the map just deleted, so a different map it has loaded since
            // stays untouched.
            if (pList && pList->m_nEventMapKey == hMap) {
                pList->m_nEventMapKey = 0;
                pList->m_pEventMap = nullptr;
            }
            PostCmd(light_direction::kCmdCrystalBall, 0);
        }
    }
    return CDlg3DViewBase::WindowProc(message, wParam, lParam);
}
