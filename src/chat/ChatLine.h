// One chat line: its text and who sent it where, and the markup read from
// the text once: colour segments "</rrggbb>text", link items
// "[/kind/id=shown]" inside them, and the chat-effect suffix "@nn".
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/core/Types.h"

struct ChatSegment {
    DWORD dwColor = 0;
    std::string strText;
    BYTE ucLink = 0;
};

struct CChatLinkRecord {
    DWORD dwKind = 0;
    DWORD dwId = 0;
    DWORD dwStart = 0;
    DWORD dwLength = 0;  // characters from '=' to ']', both counted
    std::string strText;
    std::string strSender;
};

// TRUE when the text ends with '@' and two digits.
int HasEffectSuffix(const char* pszText);

struct CChatLine {
    CChatLine() = default;
    CChatLine(std::string text, DWORD channel, DWORD color, std::string sender, std::string receiver)
        : strText(std::move(text)), dwChannel(channel), dwColor(color), strSender(std::move(sender)),
          strReceiver(std::move(receiver)) {}

    std::string strText;
    DWORD dwChannel = 0;
    DWORD dwColor = 0;
    std::string strSender;
    std::string strReceiver;

    enum { MARKUP_PLAIN = 0, MARKUP_COLOR = 1, MARKUP_LINK = 2 };
    // The markup kind, the text parsed on first use.
    int GetMarkupKind();
    // 1 when the text starts with a colour tag and was parsed into segments.
    int ParseMarkup();
    const std::deque<ChatSegment>& GetSegments() const { return m_dqSegment; }
    const std::deque<CChatLinkRecord>& GetLinks() const { return m_dqLink; }

private:
    int m_nMarkupKind = MARKUP_PLAIN;
    std::deque<ChatSegment> m_dqSegment;
    std::deque<CChatLinkRecord> m_dqLink;
};
