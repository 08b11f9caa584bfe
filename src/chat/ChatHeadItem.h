// One chat head: a small blinking picture of a chat partner or a bulletin
// in the row beside the chat partner library's button; a double click opens
// that chat.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

class CChatHeadItem {
public:
    CChatHeadItem(const char* pszName, const char* pszDisplay, int nValue, int nType, int nKind, BOOL bBlink);
    virtual ~CChatHeadItem() = default;

    // The jiggle of a blinking head, its picture and its effects.
    virtual void Show();
    // Acts on the second click within 1000 ms.
    virtual void OnClick();
    // The tip of the head under the cursor.
    void ShowTip() const;
    BOOL Contains(int x, int y) const;

    // The kind that tells two heads of one name apart: type 2 is 2, type 3
    // is 1, types 4 and 5 are 3, the others 0.
    static int KindOfType(int nType);

    BOOL m_bBlink = TRUE;
    BOOL m_bJiggleLeft = FALSE;
    BOOL m_bPhase = TRUE;
    int m_nClicks = 0;
    DWORD m_dwLastClick = 0;
    int m_nValue = 0;
    std::string m_strName;
    std::string m_strDisplay;
    RECT m_rc{0, 0, 0, 0};
    int m_nType = 0;
    int m_nKind = 0;
    CGameEffectSet m_objEffect;
    int m_nIndex = 0;
    // 0 opened (no longer blinking), 1 waiting (blinking); other states are kept only.
    void SetState(int nState) {
        m_nState = nState;
        if (nState == 0) m_bBlink = FALSE;
        if (nState == 1) m_bBlink = TRUE;
    }
    int m_nState = 0;
};
