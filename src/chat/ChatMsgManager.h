// The chat lines of the game window, by channel.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CChatLine {
    std::string strText;
    DWORD dwChannel;
    DWORD dwColor;
};

class CChatMsgManager {
public:
    // Adds a line to a channel; a null text adds nothing.
    void AddMsg(const char* pszText, DWORD dwChannel, DWORD dwColor, DWORD dwFlags, const char* pszSender,
                const char* pszExtra);
    // Lines shown in every channel slot, at most MAX_SHOW_LINES.
    enum { MAX_SHOW_LINES = 15 };
    void SetShowLines(int nLines);
    int GetShowLines() const { return m_nShowLines; }
    const std::vector<CChatLine>& GetLines() const { return m_vecLine; }
    void Clear() { m_vecLine.clear(); }

private:
    std::vector<CChatLine> m_vecLine;
    int m_nShowLines = MAX_SHOW_LINES;
};

extern CChatMsgManager g_objChatMsgManager;

CChatMsgManager& GetChatMsgManager();
