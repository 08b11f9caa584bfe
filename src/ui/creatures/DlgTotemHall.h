// The totem hall: the syndicate's creature totems as pillars of one type.
// So far: whether it is shown, its mode and the totem viewed.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgTotemHall : public CKvDialog {
public:
    enum { IDD = 610 };
    CDlgTotemHall() : CKvDialog(IDD) {}
    // 0 the hero's own syndicate, 1 the syndicate city; -1 until opened.
    // Mode 1 asks its owner before it closes.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    // Set when the hall's totem values are to be drawn again.
    BOOL m_bRefresh = FALSE;
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    // The totem viewed.
    void SetData(int nData) { m_nData = nData; }
    int m_nData = 0;
    // A creature record's effect played over the hall.
    void PlayEffect(const char* pszEffect) {
        m_strEffect = pszEffect ? pszEffect : "";
        ++m_nEffects;
    }
    std::string m_strEffect;
    int m_nEffects = 0;
    // The effect of the creature record of a role-data key; nothing for an
    // unknown key.
    void PlayCreatureEffect(DWORD dwKey);

private:
    int m_nMode = -1;
};

CDlgTotemHall& GetDlgTotemHall();
