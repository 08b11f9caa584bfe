// Arbitrary texts through the chat line helpers: the markup of a line (colour
// segments, link items), the effect suffix, the "|"-separated server texts
// the split of a text into lines of a width, the rows of a line laid out in
// a width the input picks (and drawn), and a talk line on a channel the
// input picks (every list stays within its limit).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "chat/ChatLine.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 14) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* psz = text.c_str();  // stops at the first zero byte, as the client's texts do

    CChatLine line(psz, 2000, 0, "Sender", "");
    const int nKind = line.GetMarkupKind();
    if (nKind < CChatLine::MARKUP_PLAIN || nKind > CChatLine::MARKUP_LINK) std::abort();
    for (const ChatSegment& seg : line.GetSegments())
        if (seg.strText.size() > 1023) std::abort();
    for (const CChatLinkRecord& link : line.GetLinks())
        if (link.strText.size() > 255) std::abort();
    (void)HasEffectSuffix(psz);

    const char* pszPipe = CChatMsgManager::FormatPipeText(psz);
    if (!pszPipe || std::string(pszPipe).size() > 255) std::abort();

    std::vector<std::string> lines;
    SplitTextByWidth(psz, size ? static_cast<int>(data[0] % 40) : 5, lines);
    if (lines.size() > 64) std::abort();
    for (const std::string& l : lines)
        if (l.size() > 255) std::abort();

    const int nWidth = size > 1 ? data[1] * 4 : 100;
    const int nRows = line.CountRows(size > 2 ? data[2] % 64 : 0, nWidth, 8, 16);
    if (nRows < 1 || nRows > 2 * static_cast<int>(text.size()) + 4) std::abort();
    line.Show(0, 0, 1, nWidth, 8, 16, nullptr);
    static const unsigned short s_ausChannel[] = {2000, 2001, 2002, 2005, 2006, 2007, 2011, 2016, 2017, 2110, 2207};
    const unsigned short usChannel = s_ausChannel[size ? data[0] % (sizeof s_ausChannel / sizeof s_ausChannel[0]) : 0];
    CChatMsgManager& mgr = g_objChatMsgManager;
    mgr.SetVisibleLineCount(size ? data[size - 1] % 21 : 0);
    mgr.AddTalkMsg("Bob", size > 1 && (data[1] & 1) ? "ALLUSERS" : "Ann", size > 2 ? psz + size % 3 : nullptr, psz, 0,
                   0, usChannel, 0, size > 1 ? static_cast<char>(data[1] & 2) : 0);
    for (int i = 0; i < CChatMsgManager::LIST_AMOUNT; ++i)
        if (static_cast<int>(mgr.GetLineList(i).size()) > CChatMsgManager::ListLimit(i)) std::abort();
    return 0;
}
