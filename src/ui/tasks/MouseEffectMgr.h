// The effects and the text that follow the mouse over the world. The shell
// hands it the name of the map object under the mouse (text mode 1).
#pragma once

#include <string>

#include "platform/core/Types.h"

class CMouseEffectMgr {
public:
    // The text beside the pointer and its mode; an empty text clears it.
    void SetMouseText(const char* pszText, int nMode) {
        m_strText = pszText ? pszText : "";
        m_nTextMode = m_strText.empty() ? 0 : nMode;
    }
    const std::string& GetMouseText() const { return m_strText; }
    int GetTextMode() const { return m_nTextMode; }

private:
    std::string m_strText;
    int m_nTextMode = 0;
};

// The lazy singleton.
CMouseEffectMgr* GetMouseEffectMgr();
