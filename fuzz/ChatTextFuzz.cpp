// Arbitrary texts through the chat line helpers: the markup of a line (colour
// segments, link items), the effect suffix, the "|"-separated server texts
// and the split of a text into lines of a width.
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
    return 0;
}
