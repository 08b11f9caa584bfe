// One chat line: its text and who sent it where, its flags, colour and
// times, and the markup read from the text once: colour segments
// "</rrggbb>text", link items "[/kind/id=shown]" inside them, and the
// chat-effect suffix "@nn".
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CGameEffectSet;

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

enum {
    CHAT_FLAG_SLIDE = 1,
    CHAT_FLAG_FLASH = 2,
    CHAT_FLAG_SHAKE = 8,
    CHAT_FLAG_OWN_COLOR = 16,
};

struct CChatLine {
    // Names and the format id keep at most 16 bytes.
    enum { NAME_BYTES = 16 };
    CChatLine() = default;
    CChatLine(std::string text, DWORD channel, DWORD color, std::string sender, std::string receiver)
        : strText(std::move(text)), dwChannel(channel), dwColor(color), strSender(std::move(sender)),
          strReceiver(std::move(receiver)) {}
    CChatLine(const CChatLine&) = delete;
    CChatLine& operator=(const CChatLine&) = delete;
    virtual ~CChatLine();

    std::string strText;
    DWORD dwChannel = 0;
    DWORD dwColor = 0;
    std::string strSender;
    std::string strReceiver;
    std::string strFormatId;
    int nBulletinId = 0;
    std::string strSecondText;
    WORD usFlags = 0;
    int nDrawX = 0;
    int nXSet = 0;
    int nShakeCount = 1;
    int nExtra = 0;
    int nTimeOfDay = 0;  // hour * 100 + minute
    DWORD dwCreateTick = 0;
    char cSpecial = 0;
    // Layout: the character width and font size of the last layout.
    int nCharWidth = 8;
    int nFontSize = 16;

    // Drawing. Show lays the line out from (x, y) in a box nWidth wide and
    // draws it: the partner name when the mouse is over the line, "" when
    // the line is hidden, else null. CountRows runs the same layout without
    // drawing and answers its rows.
    const char* Show(int x, int y, int nMouseOn, int nWidth, int nCharWidth, int nFontSize, const char* pszFont);
    int CountRows(int x, int nWidth, int nCharWidth, int nFontSize);
    int GetRowCount() const { return m_nRows; }
    // The colours of the client data texts (shadow, bulletin text, system
    // text) and the icon's size and offset texts; the first Show reads them.
    static void Init();
    // The fixed font of measuring and of the bars ([Chat] FixedFont of the
    // set-up file), read with the colours.
    static const char* GetFixedFont();
    static int GetIconWidth();
    static int GetIconHeight();
    CMyPos ShowText(CMyPos pos, DWORD dwColor, const char* pszText, int nWidth, const char* pszFont);
    CMyPos ShowSegments(CMyPos pos, int nWidth, const char* pszFont, DWORD dwColor, BOOL bFlashing);
    int ShowChannelIcon(CMyPos pos, const char* pszTitle, int nMouseOn);
    int ShowNameLink(CMyPos pos, const char* pszShown, const char* pszFont, const char* pszName, int nKind);
    void ShowLinkUnderline(int x, int y, const CChatLinkRecord& link, int nWidth, int nStartChar, int nLengthChars);
    CMyPos ShowEffect(CMyPos pos);
    DWORD GetFlashColor() const { return m_dwFlashColor; }
    // The text colour of the last Show (the flash colour while flashing).
    DWORD GetTextColor() const { return m_dwTextColor; }
    // Where a row of the text ends within the pixels: the bytes that fit,
    // moved back so that a GBK pair and a "#" with its digit stay whole and,
    // in English, after the last blank; the whole length when all fits, 0 or
    // less when nothing does.
    int CutRow(const char* pszText, int nPixels) const;

    // The bytes of the text that fit in the pixels: "#" and two digits is a
    // 24-pixel face of three bytes, a GBK pair is one font size, any other
    // byte half of it (rounded up); the last character may end beyond.
    int MeasureFit(const char* pszText, int nPixels) const;

    // The sender and receiver names and the format id, bounded copies.
    void SetSender(const char* pszName);
    void SetReceiver(const char* pszName);
    void SetFormatId(const char* pszId);

    enum { MARKUP_PLAIN = 0, MARKUP_COLOR = 1, MARKUP_LINK = 2 };
    // The markup kind, the text parsed on first use.
    int GetMarkupKind();
    // 1 when the text starts with a colour tag and was parsed into segments.
    int ParseMarkup();
    const std::deque<ChatSegment>& GetSegments() const { return m_dqSegment; }
    const std::deque<CChatLinkRecord>& GetLinks() const { return m_dqLink; }

    // The chat effect of a text ending in "@nn": 0 without the suffix, else 1
    // (the caller then cuts the last three bytes); an unknown id attaches
    // nothing.
    int SetEffect(const char* pszText);
    BOOL HasEffect() const { return m_bHasEffect; }
    int GetEffectId() const { return m_nEffectId; }
    BOOL IsEffect2D() const { return m_bEffect2D; }
    int GetEffectWidth() const { return m_nEffectWidth; }
    const std::string& GetEffectTitle() const { return m_strEffectTitle; }
    CGameEffectSet* GetEffect3D() const { return m_pEffect3D; }

private:
    // The channel icon's animation title, or null when the channel draws a
    // prefix text (or nothing).
    const char* ChannelIconTitle() const;
    const char* ChannelPrefix() const;
    void PostIconLeave();
    CMyPos ShowPlain(CMyPos pos, DWORD dwColor, const char* pszText, int nWidth, const char* pszFont);
    CMyPos ShowBulletin(CMyPos pos, int nWidth, const char* pszFont);
    CMyPos ShowNews(CMyPos pos, int nWidth, const char* pszFont);
    CMyPos ShowNames(CMyPos pos, const char* pszFont);
    // One piece of text: its shadow, then the text (measured only while the
    // draw switch is off); the end x.
    int ShowPiece(int x, int y, DWORD dwColor, const char* pszText, const char* pszFont);

    BOOL m_bDraw = TRUE;
    int m_nMouseOn = 0;
    int m_nRows = 1;
    BOOL m_bIconHover = FALSE;
    BOOL m_bNamePosted = FALSE;
    BOOL m_bNameHoverThisPass = FALSE;
    int m_nNameHoverKind = 0;
    POINT m_ptMouse{0, 0};
    DWORD m_dwFlashColor = 0xFFFE00FB;
    DWORD m_dwPrefixColor = 0xFFFE00FB;
    DWORD m_dwFormatColor = 0x0000FF00;
    DWORD m_dwTextColor = 0;
    int m_nMarkupKind = MARKUP_PLAIN;
    std::deque<ChatSegment> m_dqSegment;
    std::deque<CChatLinkRecord> m_dqLink;
    CGameEffectSet* m_pEffect3D = nullptr;
    int m_nEffectWidth = 0;
    std::string m_strEffectTitle;
    BOOL m_bEffect2D = FALSE;
    BOOL m_bHasEffect = FALSE;
    int m_nEffectId = 0;
};
