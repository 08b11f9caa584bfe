// The layout and drawing of one chat line: channel icon or prefix, names,
// text (wrapped plain text or coloured segments with links), second text and
// chat effect, with hover feedback. CountRows runs the same code without
// drawing so that measuring and drawing always agree.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatLine.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatText.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"
#include "views/MissionManager.h"

namespace {

constexpr const char* kLineControlAni = "ani//control.ani";
constexpr const char* kChatEffectAni = "ani/ChatEffect.ani";
constexpr DWORD kPrefixColor = 0xFFFE00FB;
constexpr DWORD kFormatColor = 0x0000FF00;
constexpr DWORD kHeroMentionColor = 0x00FF00FF;
constexpr DWORD kSecond2006Color = 0x00FF0000;
constexpr DWORD kUnderlineColor = 0xFF4040DC;
constexpr DWORD kNameColor = 0xFFB9FFC0;
constexpr DWORD kHeroNameColor = 0xFFFFFF00;
constexpr DWORD kSeparatorColor = 0xFFFFFFFF;
constexpr DWORD kMarkColor = 0xFFFF0000;
constexpr DWORD kBulletinSenderColor = 0xFF0000FF;
constexpr DWORD kSecondColor = 0xFFFF00FF;
constexpr DWORD kNewsBackdrop = 0x7F5A5A5A;
constexpr DWORD kFlashLimit = 0xFF00FF00;
constexpr DWORD kFlashMs = 3000;
// For this long after dwCreateTick, ShowPiece asks for faces of 32 instead of 22.
constexpr DWORD kBigFaceMs = 1000;
constexpr int kRowGap = 5;
constexpr int kCmdChatHover = 1230;
constexpr int kStatusChatHidden = 24;  // 0x1000000 of the first status word
constexpr int kFormattedBytes = 511;

// These settings are shared by all lines and filled by Init. Until then the icon getters answer
// the defaults given here.
DWORD g_dwShadowColor = 0;
DWORD g_dwBulletinColor = 0;
DWORD g_dwSystemColor = 0;
BOOL g_bColorsRead = FALSE;
int g_nIconWidth = 16;
int g_nIconHeight = 16;
int g_nIconOffset = 0;
char g_szFixedFont[64] = "宋体";
unsigned int g_uHoverCounter = 0;

// A missing manager, table or text gives 0, the same value as a text that holds no hex number.
DWORD HexText(DWORD idText) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable57* pTable = pData ? pData->QueryStrData() : nullptr;
    const char* pszText = pTable ? pTable->GetText(idText) : nullptr;
    return pszText ? static_cast<DWORD>(std::strtoul(pszText, nullptr, 16)) : 0;
}

// An empty name is never the hero, even while the hero itself has no name yet.
bool IsHero(const std::string& strName) { return !strName.empty() && strName == g_objHero.GetName(); }

bool IsTextOf(const std::string& str, DWORD idText) { return str == GameText(idText); }

// Answers null when the data set or the title is missing, so callers test the result before
// drawing.
platform::data::IDataAni* LineAni(const char* pszFile, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData && pszTitle ? pData->GetDataAni(pszFile, pszTitle, 1, 30000) : nullptr;
}

// When the cursor can't be read, the point lies far outside, so the hover tests fail without a
// special case. Without a window the point stays in screen coordinates.
POINT MouseInClient() {
    POINT pt{0, 0};
    if (!GetCursorPos(&pt)) return POINT{-10000, -10000};
    if (HWND hwnd = g_hwnd.load()) ScreenToClient(hwnd, &pt);
    return pt;
}

// The byte count n cut back so that it never ends inside a GBK pair, found
// by walking the text from its start.
int WholeCharacters(const char* pszText, int n) {
    int i = 0;
    while (i < n) {
        const int nStep = CMyBitmap::IsDBCSLeadByte(pszText, i) ? 2 : 1;
        // With two pairs and n = 3 the second pair would end at 4, so the walk stops and answers
        // 2.
        if (i + nStep > n) break;
        i += nStep;
    }
    return i;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void CChatLine::Init() {
    g_dwShadowColor = HexText(340010);
    g_dwBulletinColor = HexText(290373);
    g_dwSystemColor = HexText(290374);
    const int nWidth = GameTextNumber(151000), nHeight = GameTextNumber(151001);
    // A missing or non-positive size would leave the icon without a hover area and the text
    // without its indent, so 16 is used instead.
    g_nIconWidth = nWidth > 0 ? nWidth : 16;
    g_nIconHeight = nHeight > 0 ? nHeight : 16;
    g_nIconOffset = GameTextNumber(300336);
    GetPrivateProfileStringA("Chat", "FixedFont", "宋体", g_szFixedFont, sizeof g_szFixedFont, "ini/GameSetUp.ini");
    // Show and GetFixedFont test this flag, so the texts and the set-up file are read once, unless
    // Init is called directly.
    g_bColorsRead = TRUE;
}

const char* CChatLine::GetFixedFont() {
    if (!g_bColorsRead) Init();
    return g_szFixedFont;
}

int CChatLine::GetIconWidth() { return g_nIconWidth; }

int CChatLine::GetIconHeight() { return g_nIconHeight; }

// Runs Show with the draw switch off and the mouse off, then restores the switch. Show still
// stores the font sizes and steps the slide and shake state. For a hidden line Show returns before
// it resets m_nRows, so the count of the last layout is answered.
int CChatLine::CountRows(int x, int nWidth, int nCharWidth, int nFontSize) {
    const BOOL bDraw = m_bDraw;
    m_bDraw = FALSE;
    Show(x, 0, 0, nWidth, nCharWidth, nFontSize, GetFixedFont());
    m_bDraw = bDraw;
    return m_nRows;
}

// The titles are lookup keys for LineAni, so their spelling matters, including that of the English
// set. A null result sends Show on to ChannelPrefix; channels 2017 and 2018 have no text there
// either and start without icon or prefix. Unlisted channels, such as 2005, get the default icon.
const char* CChatLine::ChannelIconTitle() const {
    const bool bEnglish = IsGameLanguage("English");
    auto pick = [bEnglish](const char* pszLocal, const char* pszEnglish) { return bEnglish ? pszEnglish : pszLocal; };
    const bool bSystem = strSender == "SYSTEM";
    switch (dwChannel) {
    case 2000:
        if (bSystem) return pick("ChatChannel00", "ChatChanne200");
        if (cSpecial) return "ChatChannel10";
        return pick("ChatChannel01", "ChatChanne201");
    case 2001: return pick("ChatChannel02", "ChatChanne202");
    case 2003: return pick("ChatChannel03", "ChatChanne203");
    case 2004: return pick("ChatChannel05", "ChatChanne205");
    case 2006: return pick("ChatChannel09", "ChatChanne209");
    case 2007: return bSystem ? pick("ChatChannel00", "ChatChanne200") : pick("ChatChannel01", "ChatChanne201");
    case 2009: return pick("ChatChannel04", "ChatChanne204");
    case 2013: return pick("ChatChannel08", "ChatChanne208");
    case 2023: return "PublicBtn_LiaoBtn";
    case 2002:
    case 2008:
    case 2010:
    case 2011:
    case 2014:
    case 2017:
    case 2018: return nullptr;
    default: return pick("ChatChannel00", "ChatChanne200");
    }
}

const char* CChatLine::ChannelPrefix() const {
    switch (dwChannel) {
    case 2002: return GameText(100007);
    case 2008: return GameText(100013);
    case 2010: return GameText(100005);
    case 2014: return GameText(100157);
    case 2011: return GameText(strSender == "GM" ? 100015 : 100006);
    default: return nullptr;
    }
}

// Draws the icon, keeps the hovered name of the chat manager up to date, and returns how far the
// text moves right. The advance equals the indent of wrapped rows in ShowText: with a 16-pixel
// icon and offset 0 both are 18.
int CChatLine::ShowChannelIcon(CMyPos pos, const char* pszTitle, int nMouseOn) {
    const int nOffset = g_nIconOffset;
    const int nIconW = GetIconWidth(), nIconH = GetIconHeight();
    if (m_bDraw)
        if (platform::data::IDataAni* pAni = LineAni(kLineControlAni, pszTitle)) pAni->Show(0, pos.x + nOffset, pos.y, 0, 0);
    // With the mouse off the hover state is left as it is, so a CountRows call between two draws
    // does not end it.
    if (nMouseOn) {
        const int nLeft = pos.x + nOffset, nTop = pos.y;
        const bool bInside = m_ptMouse.x >= nLeft && m_ptMouse.x < nLeft + nIconW && m_ptMouse.y >= nTop &&
                             m_ptMouse.y < nTop + nIconH;
        CChatMsgManager& mgr = GetChatMsgManager();
        // The name is set and the command posted only when the mouse enters or leaves, not on each
        // frame; m_bIconHover remembers the side it was on.
        if (bInside && !m_bIconHover) {
            m_bIconHover = TRUE;
            std::string strName;
            if (dwChannel == 2005 || strSender == "SYSTEM")
                strName = "SYSTEM";
            else if (!IsHero(strSender))
                strName = strSender;
            else
                strName = IsTextOf(strReceiver, 100026) ? std::string("SYSTEM") : strReceiver;
            mgr.SetHoveredName(strName.c_str(), static_cast<int>(dwChannel));
            PostCmd(kCmdChatHover, 8);
        } else if (!bInside && m_bIconHover) {
            m_bIconHover = FALSE;
            mgr.SetHoveredName("", static_cast<int>(dwChannel));
            PostCmd(kCmdChatHover, static_cast<DWORD>(-1));
        }
    }
    return nOffset + nIconW + 2;
}

// Ends an icon hover outside the normal draw pass; the destructor uses it. Without a hover it
// posts nothing, so destroying other lines does not disturb the name set by the hovered one.
void CChatLine::PostIconLeave() {
    if (!m_bIconHover) return;
    m_bIconHover = FALSE;
    GetChatMsgManager().SetHoveredName("", static_cast<int>(dwChannel));
    PostCmd(kCmdChatHover, static_cast<DWORD>(-1));
}

// Callers add the result to their x, so it has to be an advance in pixels, not a position.
int CChatLine::ShowPiece(int x, int y, DWORD dwColor, const char* pszText, const char* pszFont) {
    // The unsigned difference of ticks stays right when the millisecond counter wraps around.
    const bool bBig = timeGetTime() - dwCreateTick < kBigFaceMs;
    const int nFace = bBig ? 32 : 22;
    // The shadow goes first, one pixel right and down, so that the text covers it.
    if (m_bDraw) ShowChatText(x + 1, y + 1, g_dwShadowColor, pszText, nullptr, nFace, nFace, pszFont, nFontSize, 1, 0);
    return ShowChatText(x, y, dwColor, pszText, nullptr, nFace, nFace, pszFont, nFontSize, m_bDraw, 0);
}

int CChatLine::CutRow(const char* pszText, int nPixels) const {
    const int nLength = static_cast<int>(std::strlen(pszText));
    int n = MeasureFit(pszText, nPixels);
    // Nothing to correct when no byte fits or the whole text does; pszText[n] below is then a real
    // character of the rest.
    if (n <= 0 || n >= nLength) return n;
    n = WholeCharacters(pszText, n);
    // The blank stays at the end of this row, so the next one starts with a word. A blank at index
    // 0 is not used, and a word without an earlier blank is cut where it stands.
    if (IsGameLanguage("English"))
        for (int i = n - 1; i > 0; --i)
            if (pszText[i] == ' ') {
                n = i + 1;
                break;
            }
    // In "ab#1c" a cut at 3 would leave "#" alone, so it moves back to 2.
    if (n >= 1 && pszText[n - 1] == '#' && IsDigit(pszText[n])) --n;
    // The same text cut at 4 would end with "#1" and also goes back to 2. The result can reach 0,
    // which ShowText has to handle.
    if (n >= 2 && pszText[n - 2] == '#' && IsDigit(pszText[n - 1])) n -= 2;
    return n;
}

// Draws or measures the text from pos and returns the position behind its last piece, so that the
// parts of a line can be chained. Each break adds to m_nRows and moves down by the font size plus
// the gap, 21 pixels for size 16. Null or empty text leaves pos unchanged.
CMyPos CChatLine::ShowText(CMyPos pos, DWORD dwColor, const char* pszText, int nWidth, const char* pszFont) {
    if (!pszText || !*pszText) return pos;
    const int nIndent = GetIconWidth() + g_nIconOffset + 2;
    const char* p = pszText;
    std::string strPiece;
    for (;;) {
        const int nLength = static_cast<int>(std::strlen(p));
        // nWidth acts as a right edge measured from x 0, less two characters of margin: with
        // nWidth 400, nCharWidth 8 and pos.x 100, 284 pixels are left.
        const int nFit = MeasureFit(p, nWidth - 2 * nCharWidth - pos.x);
        int n = CutRow(p, nWidth - 2 * nCharWidth - pos.x);
        if (n <= 0) {
            // Nothing fits here: the next row, unless this is already a row's
            // start, where at least the fitting part (or one character) goes.
            if (pos.x > nDrawX) {
                // After this step pos.x equals nDrawX, so the branch can't be taken twice in a
                // row; the loop then has to consume text.
                pos.x = nDrawX;
                pos.y += nFontSize + kRowGap;
                ++m_nRows;
                continue;
            }
            // At a row's start at least one character is taken even if it is too wide, otherwise a
            // very narrow box would loop forever.
            n = nFit > 0 ? nFit : (CMyBitmap::IsDBCSLeadByte(p, 0) ? 2 : 1);
            if (n >= nLength) break;
        }
        if (n >= nLength) break;
        strPiece.assign(p, static_cast<size_t>(n));
        if (m_bDraw) ShowPiece(pos.x, pos.y, dwColor, strPiece.c_str(), pszFont);
        p += n;
        // Continued rows are indented to line up with the text behind the channel icon.
        pos.x = nDrawX + nIndent;
        pos.y += nFontSize + kRowGap;
        ++m_nRows;
    }
    // The last piece goes through ShowPiece even when only measuring, because its width is needed
    // for the returned position.
    pos.x += ShowPiece(pos.x, pos.y, dwColor, p, pszFont);
    return pos;
}

CMyPos CChatLine::ShowPlain(CMyPos pos, DWORD dwColor, const char* pszText, int nWidth, const char* pszFont) {
    return ShowText(pos, dwColor, pszText, nWidth, pszFont);
}

// Tests the mouse against a name already laid out at pos and answers 1 on a hit. The area is
// counted in bytes, so "[Bob]" with nCharWidth 8 is 40 pixels wide. An empty name, text 100026 or
// a mouse that is off gives 0.
int CChatLine::ShowNameLink(CMyPos pos, const char* pszShown, const char* pszFont, const char* pszName, int nKind) {
    if (!pszName || !*pszName || IsTextOf(pszName, 100026) || !m_nMouseOn) return 0;
    const int nRight = pos.x + nCharWidth * static_cast<int>(std::strlen(pszShown ? pszShown : ""));
    if (m_ptMouse.x < pos.x || m_ptMouse.x >= nRight || m_ptMouse.y < pos.y || m_ptMouse.y >= pos.y + nFontSize)
        return 0;
    // The name is drawn a second time over the first, in the hover colour.
    if (m_bDraw) ShowChatText(pos.x, pos.y, HexText(300333), pszShown, nullptr, 22, 22, pszFont, nFontSize, 1, 0);
    // The hero's own name is highlighted but offers no link.
    if (!IsHero(pszName)) {
        CChatLinkRecord link;
        link.dwKind = 9;
        link.strText = pszName;
        GetChatMsgManager().SetHoveredLink(&link);
        // Posted once for a hover, however many frames it lasts; Show posts the matching end when
        // a pass finds no name under the mouse.
        if (!m_bNamePosted) {
            m_bNamePosted = TRUE;
            PostCmd(kCmdChatHover, 9);
        }
    }
    m_nNameHoverKind = nKind;
    // Tells the end of Show that the hover goes on. Show clears it before each layout.
    m_bNameHoverThisPass = TRUE;
    return 1;
}

// Underlines a link from the position where its text is about to start, and reports the link when
// the mouse is over one of the pieces. The span is estimated from character counts and nCharWidth,
// not from drawn widths.
void CChatLine::ShowLinkUnderline(int x, int y, const CChatLinkRecord& link, int nWidth, int nStartChar,
                                  int nLengthChars) {
    if (!m_bDraw) return;
    int nY = y + nFontSize;
    int nX0 = x + nStartChar * nCharWidth;
    int nX1 = x + nLengthChars * nCharWidth;
    const int nRight = nWidth - nCharWidth;
    auto piece = [&](int a, int b, int row) {
        const bool bHover = m_nMouseOn && m_ptMouse.x >= a && m_ptMouse.x < b && m_ptMouse.y >= row - nFontSize &&
                            m_ptMouse.y <= row;
        CMyBitmap::ShowLine(a, row, b, row, bHover ? 0xFFFFFFFF : kUnderlineColor);
        if (bHover) GetChatMsgManager().SetHoveredLink(&link);
    };
    // Splits a line that crosses the right edge. With x 370, nWidth 400, nCharWidth 8, nDrawX 0
    // and 7 characters it would end at 426; the edge is 392, so 370 to 392 is drawn here and 0 to
    // 34 one row lower. Requiring nRight > nDrawX makes each round shorten the rest, so the loop
    // ends.
    while (nX1 > nRight && nRight > nDrawX && nX0 < nRight) {
        piece(nX0, nRight, nY);
        nX1 = nDrawX + (nX1 - nRight);
        nX0 = nDrawX;
        nY += nFontSize + kRowGap;
    }
    if (nX1 > nX0) piece(nX0, nX1, nY);
}

CMyPos CChatLine::ShowSegments(CMyPos pos, int nWidth, const char* pszFont, DWORD dwColor, BOOL bFlashing) {
    // Called for its side effect: the text is parsed here if that has not happened yet.
    GetMarkupKind();
    size_t nLink = 0;
    for (const ChatSegment& seg : m_dqSegment) {
        // While the line flashes, one colour replaces those of the tags.
        const DWORD dwSegColor = bFlashing ? dwColor : seg.dwColor;
        const bool bLink = seg.ucLink && seg.strText.find('[') != std::string::npos &&
                           seg.strText.find(']') != std::string::npos && nLink < m_dqLink.size();
        if (!bLink) {
            pos = ShowText(pos, dwSegColor, seg.strText.c_str(), nWidth, pszFont);
            continue;
        }
        // Link records carry no segment index and are taken in turn, so ParseMarkup must add them
        // in the order of the segments.
        const CChatLinkRecord& link = m_dqLink[nLink++];
        if (link.dwKind == 10) {
            // ShowText moves pos on, but the hover test needs the place where the name began.
            const CMyPos start = pos;
            pos = ShowText(pos, dwSegColor, seg.strText.c_str(), nWidth, pszFont);
            const std::string strShown = "[" + link.strText + "]";
            ShowNameLink(start, strShown.c_str(), pszFont, link.strText.c_str(), 1);
        } else {
            // The underline comes before the text because pos still holds the link's start.
            ShowLinkUnderline(pos.x, pos.y, link, nWidth, static_cast<int>(link.dwStart),
                              static_cast<int>(link.dwLength));
            pos = ShowText(pos, dwSegColor, seg.strText.c_str(), nWidth, pszFont);
        }
    }
    return pos;
}

CMyPos CChatLine::ShowEffect(CMyPos pos) {
    if (!m_bHasEffect) return pos;
    if (m_bDraw) {
        if (m_bEffect2D) {
            if (platform::data::IDataAni* pAni = LineAni(kChatEffectAni, m_strEffectTitle.c_str())) {
                const int nFrames = pAni->GetFrameAmount();
                // Each frame lasts 100 ms: with 4 frames, tick 950 shows frame 1. The count is
                // tested first because a modulo by zero is undefined.
                if (nFrames > 0) pAni->Show(static_cast<int>((timeGetTime() / 100) % nFrames), pos.x, pos.y, 0, 0);
            }
        } else if (m_pEffect3D) {
            if (CGameMap* pMap = GetGameMap()) {
                int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
                // The effect set is placed in background coordinates, so the screen point goes
                // through world coordinates first.
                pMap->Screen2World(pos.x, pos.y, &nWorldX, &nWorldY);
                pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
                m_pEffect3D->Show(nBgX, nBgY);
            }
        }
    }
    // The width is added in a measuring pass too, or the text behind the effect would wrap
    // differently when drawn.
    return CMyPos{pos.x + m_nEffectWidth, pos.y};
}

// Lays out sender, separator, receiver and separator in one row: the pieces go through ShowPiece
// and never wrap. System and GM senders, text 100020 and channels 2002 and 2005 show no names.
CMyPos CChatLine::ShowNames(CMyPos pos, const char* pszFont) {
    m_nNameHoverKind = 0;
    if (dwChannel == 2002 || dwChannel == 2005) return pos;
    if (IsTextOf(strSender, 100020) || strSender == "SYSTEM" || strSender == "GM") return pos;
    const char* pszMission = GetMissionManager() ? GetMissionManager()->GetMissionName() : "";
    char szShown[64];
    // The mission's name gets a mark in front. It is drawn before posSender is taken, so the mark
    // is not part of the name's hover area.
    if (*pszMission && strSender == pszMission) pos.x += ShowPiece(pos.x, pos.y, kMarkColor, GameText(240063), pszFont);
    std::snprintf(szShown, sizeof szShown, "[%s]", strSender.c_str());
    const CMyPos posSender = pos;
    pos.x += ShowPiece(pos.x, pos.y, IsHero(strSender) ? kHeroNameColor : kNameColor, szShown, pszFont);
    ShowNameLink(posSender, szShown, pszFont, strSender.c_str(), 1);
    pos.x += ShowPiece(pos.x, pos.y, kSeparatorColor, GameText(100017), pszFont);
    if (*pszMission && !strReceiver.empty() && strReceiver == pszMission)
        pos.x += ShowPiece(pos.x, pos.y, kMarkColor, GameText(240063), pszFont);
    // A receiver that is empty or stands for text 100026 is not a single player and is shown
    // without brackets.
    const bool bAll = strReceiver.empty() || IsTextOf(strReceiver, 100026);
    std::snprintf(szShown, sizeof szShown, bAll ? "%s" : "[%s]", strReceiver.c_str());
    const CMyPos posReceiver = pos;
    pos.x += ShowPiece(pos.x, pos.y, IsHero(strReceiver) ? kHeroNameColor : kNameColor, szShown, pszFont);
    ShowNameLink(posReceiver, szShown, pszFont, strReceiver.c_str(), 2);
    pos.x += ShowPiece(pos.x, pos.y, kSeparatorColor, GameText(100018), pszFont);
    return pos;
}

// Runs the text twice: the first pass finds where it ends, then the backdrop is painted over that
// area and the text is drawn again on top. News uses segments only for links; text with colour
// tags alone is shown as it is.
CMyPos CChatLine::ShowNews(CMyPos pos, int nWidth, const char* pszFont) {
    auto text = [&](CMyPos at) {
        return GetMarkupKind() == MARKUP_LINK ? ShowSegments(at, nWidth, pszFont, m_dwTextColor, FALSE)
                                              : ShowPlain(at, m_dwTextColor, strText.c_str(), nWidth, pszFont);
    };
    const int nRows = m_nRows;
    const CMyPos end = text(pos);
    if (!m_bDraw) return end;
    CMyBitmap::ShowBlock(pos.x - 2, pos.y - 2, end.x + 2, pos.y + CMyBitmap::GetFontSize() + 4, kNewsBackdrop);
    // Both passes count rows, so the count is reset to keep a wrapped row from being counted
    // twice.
    m_nRows = nRows;
    return text(pos);
}

// Lays the bulletin out against the screen width instead of the given box. As with news, a first
// pass finds the end, the background follows, and a second pass puts the text on top; only that
// one gives the second text its final colour.
CMyPos CChatLine::ShowBulletin(CMyPos pos, int /*nWidth*/, const char* pszFont) {
    const int nScreen = CMyBitmap::GetScreenWidth();
    auto pass = [&](CMyPos at, DWORD dwSecond) {
        at.x += ShowPiece(at.x, at.y, kBulletinSenderColor, strSender.c_str(), pszFont);
        at.x += ShowPiece(at.x, at.y, 0xFFFFFF00, GameText(100018), pszFont);
        const int nKind = GetMarkupKind();
        at = nKind == MARKUP_COLOR || nKind == MARKUP_LINK
                 ? ShowSegments(at, nScreen, pszFont, m_dwTextColor, FALSE)
                 : ShowPlain(at, g_dwBulletinColor, strText.c_str(), nScreen, pszFont);
        if (!strSecondText.empty()) at = ShowPlain(at, dwSecond, strSecondText.c_str(), nScreen, pszFont);
        return at;
    };
    const int nRows = m_nRows;
    const CMyPos end = pass(pos, 0xFFFFFF00);
    if (!m_bDraw) return end;
    if (platform::data::IDataAni* pAni = LineAni(g_szControlAni, "Flyer_FlyerBG")) {
        const int nHeight = CMyBitmap::GetFontSize() + 4;
        int nRightW = 0, nLeftW = 0, nH = 0;
        pAni->GetSize(2, nRightW, nH);
        pAni->GetSize(0, nLeftW, nH);
        const int nTop = pos.y - 2;
        // Frames 2 and 0 are the right and left caps, drawn outside the text. Frame 1 is stretched
        // between them, and skipped when the end is not right of the start.
        pAni->ShowEx(2, end.x, nTop, nullptr, nRightW, nHeight, 0, 0);
        pAni->ShowEx(0, pos.x - nLeftW, nTop, nullptr, nLeftW, nHeight, 0, 0);
        if (end.x > pos.x) pAni->ShowEx(1, pos.x, nTop, nullptr, end.x - pos.x, nHeight, 0, 0);
    }
    m_nRows = nRows;
    return pass(pos, g_dwBulletinColor);
}

// Works in a fixed order: position and colours first, then icon or prefix, names or formatted
// text, effect, text and second text, each starting where the previous one ended, and last the
// hover result.
const char* CChatLine::Show(int x, int y, int nMouseOn, int nWidth, int nCharWidth, int nFontSize,
                            const char* pszFont) {
    CNobilityManager* pNobility = GetNobilityManager();
    if ((pNobility && pNobility->IsChatHidden()) || g_objHero.TestStatusBit(kStatusChatHidden)) return "";
    if (!g_bColorsRead) Init();
    this->nCharWidth = nCharWidth;
    this->nFontSize = nFontSize;
    m_nRows = 1;
    m_nMouseOn = nMouseOn;
    m_bNameHoverThisPass = FALSE;
    // The first call places the line at the right edge. Without the slide flag x replaces this at
    // once; with it the line moves 6 pixels a call and stops at x, so from 400 to 10 takes 65
    // calls.
    if (!nXSet) {
        nDrawX = nWidth;
        nXSet = 1;
    }
    if (usFlags & CHAT_FLAG_SLIDE) {
        if (nDrawX > x) nDrawX -= 6;
        if (nDrawX < x) nDrawX = x;
    } else {
        nDrawX = x;
    }
    // With the mouse off the point is far outside, so no hover area can match.
    m_ptMouse = nMouseOn ? MouseInClient() : POINT{-10000, -10000};

    const BOOL bFlashing = (usFlags & CHAT_FLAG_FLASH) && timeGetTime() - dwCreateTick <= kFlashMs;
    if (bFlashing) {
        m_dwFlashColor += 0x500;
        if (m_dwFlashColor > kFlashLimit) m_dwFlashColor = kPrefixColor;
        m_dwTextColor = m_dwPrefixColor = m_dwFormatColor = m_dwFlashColor;
    } else {
        m_dwTextColor = dwColor;
        m_dwPrefixColor = kPrefixColor;
        m_dwFormatColor = kFormatColor;
    }
    CMyPos pos{nDrawX, y};
    if (usFlags & CHAT_FLAG_SHAKE) {
        if (nShakeCount < 0) {
            ++nShakeCount;
        } else {
            nShakeCount = -10;
            pos.x -= 2;
        }
    }
    const char* pszHero = g_objHero.GetName();
    // An empty hero name has to be ruled out, since find would match it in every text. This comes
    // after the flash colours, so a line that mentions the hero keeps its prefix colour while
    // flashing.
    if (pszHero && *pszHero &&
        (strText.find(pszHero) != std::string::npos || strSender == pszHero || strReceiver == pszHero))
        m_dwPrefixColor = kHeroMentionColor;

    if (const char* pszIcon = ChannelIconTitle())
        pos.x += ShowChannelIcon(pos, pszIcon, nMouseOn);
    else if (const char* pszPrefix = ChannelPrefix())
        pos = ShowText(pos, m_dwPrefixColor, pszPrefix, nWidth, pszFont);

    if (dwChannel == 2018) {
        pos = ShowNews(pos, nWidth, pszFont);
    } else if (dwChannel == 2017) {
        pos = ShowBulletin(pos, nWidth, pszFont);
    } else {
        // With a format id, one formatted text built from both names takes the place of ShowNames.
        const bool bFormat = !strFormatId.empty() && dwChannel != 2002 && dwChannel != 2005;
        if (bFormat) {
            IRoleData* pRole = RoleDataQuery();
            const char* pszFormat =
                pRole ? pRole->QueryTalkFormat(static_cast<DWORD>(std::strtoul(strFormatId.c_str(), nullptr, 10)))
                      : nullptr;
            char szFormatted[kFormattedBytes + 1] = "";
            // A failed format clears the buffer, so no partial text is shown; ShowText then leaves
            // pos as it is.
            if (pszFormat &&
                !FormatGameText(szFormatted, sizeof szFormatted, pszFormat, {strSender.c_str(), strReceiver.c_str()}))
                szFormatted[0] = 0;
            pos = ShowText(pos, m_dwFormatColor, szFormatted, nWidth, pszFont);
        } else {
            pos = ShowNames(pos, pszFont);
        }
        if (m_bHasEffect) {
            pos = ShowEffect(pos);
            // The 3D effect advances only in drawing passes, so measuring does not speed it up.
            if (m_pEffect3D && m_bDraw) m_pEffect3D->Process();
        }
        const int nKind = GetMarkupKind();
        const bool bSystem = strSender == "SYSTEM";
        // Links are drawn as segments on each channel that gets here, colour tags only on 2005 and
        // on special lines of 2000. Elsewhere the tags stay visible as plain text.
        if (nKind == MARKUP_LINK || (nKind == MARKUP_COLOR && dwChannel == 2005) ||
            (nKind == MARKUP_COLOR && dwChannel == 2000 && cSpecial)) {
            pos = ShowSegments(pos, nWidth, pszFont, m_dwTextColor, bFlashing);
        } else {
            const bool bSystemColor = dwChannel == 2005 || (bSystem && (dwChannel == 2000 || dwChannel == 2007));
            pos = ShowText(pos, bSystemColor ? g_dwSystemColor : m_dwTextColor, strText.c_str(), nWidth, pszFont);
        }
        if (!strSecondText.empty()) {
            const DWORD dwSecond = dwChannel == 2006 ? kSecond2006Color : dwChannel == 2017 ? g_dwBulletinColor
                                                                                             : kSecondColor;
            pos = ShowText(pos, dwSecond, strSecondText.c_str(), nWidth, pszFont);
        }
    }
    if (m_bHasEffect) ShowEffect(pos);
    // A name hover was posted earlier but no name was hit in this pass, so its end is posted once.
    if (m_bNamePosted && !m_bNameHoverThisPass) {
        m_bNamePosted = FALSE;
        PostCmd(kCmdChatHover, static_cast<DWORD>(-1));
    }

    if (!nMouseOn || dwChannel == 2005 || strSender == "SYSTEM") return nullptr;
    const bool bFromHero = IsHero(strSender);
    if (bFromHero && IsTextOf(strReceiver, 100026)) return nullptr;
    // The hover box covers all rows, from y to the bottom of the row where the last text ended.
    const int nRight = nDrawX + nWidth - 2, nBottom = pos.y + nFontSize + 1;
    if (m_ptMouse.x < nDrawX || m_ptMouse.x > nRight || m_ptMouse.y < y || m_ptMouse.y > nBottom) return nullptr;
    if (m_bDraw) {
        // The counter is shared by all lines and steps once per hovered draw. For c from 0 to 15
        // the frame goes from 0xFF0000FF to 0xFFFFFF00; c = 16 starts again at k = 0.
        const unsigned int c = g_uHoverCounter++ % 31;
        const DWORD k = c < 16 ? c : c - 16;
        const DWORD dwFrame = 0xFF000000 + 0x11 * k * 0x10000 + 0x11 * k * 0x100 + (0xFF - 0x11 * k);
        CMyBitmap::ShowRect(nDrawX, y, nRight, nBottom, dwFrame);
    }
    // The pointer belongs to the line's own string, so it is good only until that name changes or
    // the line is destroyed.
    return bFromHero ? strReceiver.c_str() : strSender.c_str();
}
