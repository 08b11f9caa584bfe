// Speech bubbles that scripts put at map cells where no role stands.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/SpeechBubble.h"

class CSayHelloView {
public:
    virtual ~CSayHelloView() = default;

    CSpeechBubble m_objBubble;
    CMyPos m_posCell{0, 0};
    int m_nHeight = 90;  // drawn this far above the cell's screen point
};

class CScriptSayHelloMgr {
public:
    CScriptSayHelloMgr() = default;
    virtual ~CScriptSayHelloMgr() { Clear(); }
    CScriptSayHelloMgr(const CScriptSayHelloMgr&) = delete;
    CScriptSayHelloMgr& operator=(const CScriptSayHelloMgr&) = delete;

    // A bubble at the cell gets the text and time; else a new one.
    void Add(const char* pszText, CMyPos posCell, DWORD dwMs);
    // Drops the bubbles whose time has run out.
    void Process();
    void Show();
    void Clear();

    int GetAmount() const { return static_cast<int>(m_vecView.size()); }
    const CSayHelloView* GetView(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? m_vecView[static_cast<size_t>(nIndex)] : nullptr;
    }

private:
    std::vector<CSayHelloView*> m_vecView;
};

CScriptSayHelloMgr* GetScriptSayHelloMgr();
