// The chat lines of the game window, by channel.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CChatLine {
    std::string strText;
    DWORD dwChannel;
    DWORD dwColor;
    std::string strSender;
    std::string strReceiver;
};

class CChatMsgManager {
public:
    // Adds a line to a channel; a null text adds nothing.
    void AddMsg(const char* pszText, DWORD dwChannel, DWORD dwColor, DWORD dwFlags, const char* pszSender,
                const char* pszExtra);
    // The numbered game text as a line; text id 0 adds nothing.
    void AddMsgById(DWORD idText, DWORD dwChannel, DWORD dwColor, DWORD dwFlags = 0, DWORD dwSender = 0,
                    DWORD dwExtra = 0);
    // A ready text as a line in colour 0xff0000.
    void AddMsgFormat(const char* pszText, DWORD dwChannel);
    // A talk line as the chat shows it: sender, receiver, emotion and words
    // with the style, channel and the sender's hour and minute. 1 when a line
    // was added.
    int BuildLinkLine(const char* pszSender, const char* pszReceiver, const char* pszEmotion, const char* pszWords,
                      DWORD dwColor, DWORD dwStyle, DWORD dwChannel, int nHour, int nMinute);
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
