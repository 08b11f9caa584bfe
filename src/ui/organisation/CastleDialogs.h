// The castle scene. So far: whether it is shown and its mode (the corps
// hall screen fills it).
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

// A window with a mode; mode 1 asks its owner before it closes.
class CModeWindow : public CKvDialog {
public:
    explicit CModeWindow(int nTemplateId) : CKvDialog(nTemplateId) {}
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

private:
    int m_nMode = 0;
};

class CDlgCastleScene : public CModeWindow {
public:
    enum { IDD = 613 };
    CDlgCastleScene() : CModeWindow(IDD) {}
    void RefreshCastle() { ++m_nCastleRefreshes; }
    int m_nCastleRefreshes = 0;
    void Open(int nMode, int nData) {
        m_nOpenMode = nMode;
        m_nOpenData = nData;
    }
    void RefreshText() { ++m_nTextRefreshes; }
    void SetEffectFlag(BOOL bOn) { m_bEffect = bOn; }
    // Set while the scene's syndicate announcement is open (the castle scene
    // window sets it when it opens the announcement).
    void SetAnnouncementOpen(BOOL bOpen) { m_bAnnouncementOpen = bOpen; }
    BOOL IsAnnouncementOpen() const { return m_bAnnouncementOpen; }
    BOOL m_bAnnouncementOpen = FALSE;
    int m_nOpenMode = 0;
    int m_nOpenData = 0;
    int m_nTextRefreshes = 0;
    BOOL m_bEffect = FALSE;
};

CDlgCastleScene& GetDlgCastleScene();
