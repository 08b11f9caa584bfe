/*
 * Draws, measures and splits chat text through CMyBitmap, and turns a calendar time into seconds.
 * ShowChatText walks a string once, gathers plain characters into a run and flushes that run
 * before a face or a line feed. ShowTextSegments cuts a text at its segment ends and hands the
 * parts to ShowChatText, using the returned width to place the next one. SplitTextByWidth and
 * ShowColorCodedString work on their own, and nothing is kept between calls.
 */
#include "chat/ChatText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"

namespace {

// The tests run left to right and stop at the first mismatch, so a '#' at the end of the string
// never leads to a read past its terminator.
bool IsFaceCode(const char* p) {
    return p[0] == '#' && p[1] >= '0' && p[1] <= '9' && p[2] >= '0' && p[2] <= '9';
}

const platform::data::CSetupInfo* CurrentSetup() {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CSetupTable* pTable = pClient ? pClient->QuerySetupData() : nullptr;
    return pTable ? pTable->GetCurrent() : nullptr;
}

}  // namespace

int ShowChatText(int x, int y, DWORD dwColor, const char* pszText, IDataIcon* pFaces, int nFaceWidth,
                 int nFaceHeight, const char* pszMeasureFont, int nFontSize, int bDraw, int /*nReserved*/) {
    if (!pszText) return 0;
    if (pFaces) {
        if (bDraw)
            CMyBitmap::ShowEmotionString(x, y, dwColor, pszText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xff000000,
                                         CMyPos{0, 0}, pFaces);
        return CMyBitmap::CalcuTextExtent(pszText, nullptr, 0, pFaces).iWidth;
    }
    const platform::data::CSetupInfo* pSetup = CurrentSetup();
    const char* pszDrawFont = pSetup && !pSetup->strFontName.empty() ? pSetup->strFontName.c_str() : nullptr;
    const int nSize = nFontSize > 0 ? nFontSize : pSetup ? static_cast<int>(pSetup->dwWord3) : 0;
    dwColor |= 0xff000000;
    IRoleData* pRole = RoleDataQuery();
    const int nLeft = x;
    int nWidest = 0, nLineHeight = 0;
    std::string strPiece;
    // Draws the gathered run at x and moves x by its width, so it has to run before a face or a
    // new line uses x. The width comes from pszMeasureFont even though the run is drawn in the
    // set-up font.
    auto flush = [&]() {
        if (strPiece.empty()) return;
        const CMySize size = CMyBitmap::CalcuTextExtent(strPiece.c_str(), pszMeasureFont, nSize);
        if (bDraw)
            CMyBitmap::ShowString(x, y, dwColor, strPiece.c_str(), pszDrawFont, nSize, 0, _TEXT_STYLE_NORMAL,
                                  0xff000000);
        x += size.iWidth;
        nLineHeight = std::max(nLineHeight, size.iHeight);
        strPiece.clear();
    };
    for (const char* p = pszText; *p;) {
        if (*p == '\n') {
            flush();
            nWidest = std::max(nWidest, x - nLeft);
            x = nLeft;
            // A line that is empty or holds only faces has no measured height, so nSize stands in
            // for it.
            y += nLineHeight > 0 ? nLineHeight : nSize;
            nLineHeight = 0;
            ++p;
            continue;
        }
        if (IsFaceCode(p)) {
            platform::data::IDataAni* pAni = pRole ? pRole->QueryInfo79((p[1] - '0') * 10 + (p[2] - '0'), 0) : nullptr;
            const int nFrames = pAni ? pAni->GetFrameAmount() : 0;
            if (nFrames > 0) {
                flush();
                // The clock picks the frame, a new one every 200 ms: at 1000 ms an animation of
                // four frames shows 5 % 4 = 1. The face is centred on the text size, so a height
                // of 16 against a size of 12 starts 2 pixels above y.
                if (bDraw)
                    pAni->ShowEx(static_cast<int>((timeGetTime() / 200) % static_cast<DWORD>(nFrames)), x,
                                 y - (nFaceHeight - nSize) / 2, nullptr, nFaceWidth, nFaceHeight, 0, 0);
                x += nFaceWidth;
            } else {
                strPiece.append(p, 3);
            }
            p += 3;
            continue;
        }
        const int nStep = CMyBitmap::IsDBCSLeadByte(p, 0) ? 2 : 1;
        strPiece.append(p, static_cast<size_t>(nStep));
        p += nStep;
    }
    flush();
    return std::max(nWidest, x - nLeft);
}

void ShowTextSegments(const std::vector<CTextSegment>& vecSegments, const char* pszText, int x, int y, int nStart) {
    if (!pszText) return;
    const int nLength = static_cast<int>(std::strlen(pszText));
    size_t i = 0;
    while (i < vecSegments.size() && vecSegments[i].nEnd != 0 && vecSegments[i].nEnd <= nStart) ++i;
    int nDone = 0;  // bytes of pszText drawn
    for (; i < vecSegments.size() && nDone < nLength; ++i) {
        const CTextSegment& seg = vecSegments[i];
        // Segment ends count from the start of the whole text, pszText from nStart on: with nStart
        // 10, an end of 14 means byte 4 here. The end is capped at the text's length, and one that
        // adds nothing new is skipped.
        const int nEnd = std::min(nLength, seg.nEnd - nStart);
        if (nEnd <= nDone) continue;
        const std::string strPart(pszText + nDone, static_cast<size_t>(nEnd - nDone));
        const int nWidth = ShowChatText(x, y, seg.dwColor, strPart.c_str(), nullptr, 18, 16, nullptr, 0, 1, 0);
        if (seg.nUnderline) CMyBitmap::ShowLine(x, y + 12, x + nWidth, y + 12, 0xffffffff);
        x += nWidth;
        nDone = nEnd;
    }
}

time_t MakeLocalTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond) {
    std::tm tm{};
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = nHour;
    tm.tm_min = nMinute;
    tm.tm_sec = nSecond;
    // A negative value lets mktime work out whether daylight saving time applies.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

CMySize SplitTextByWidth(const char* pszText, int nWidth, std::vector<std::string>& vecLines) {
    CMySize total{0, 0};
    if (!pszText) return total;
    char buffer[256];
    SafeStrCopy(buffer, sizeof buffer, pszText);
    const int length = static_cast<int>(std::strlen(buffer));
    const int limit = 2 * nWidth;
    const bool english = IsGameLanguage("English");

    std::vector<std::string> pieces;
    int start = 0;
    int bytes = 0;
    int i = 0;
    while (i < length && static_cast<int>(pieces.size()) < 63) {
        const bool pair = CMyBitmap::IsDBCSLeadByte(buffer, i);
        const int step = pair ? 2 : 1;
        int end = -1;  // one past the line's last byte
        // A pair never straddles the limit: with nWidth 5 the limit is 10, and after nine single
        // bytes a pair would make 11, so it waits. The test for bytes > 0 lets a line take at
        // least one character; without it a limit below one character would yield only empty
        // lines.
        if (bytes + step > limit && bytes > 0) {
            end = i;  // the character waits for the next line
        } else {
            bytes += step;
            i += step;
            if (bytes >= limit || buffer[i - step] == '\n') end = i;
        }
        if (end < 0) continue;
        // A line that takes the text's last byte needs no earlier blank.
        if (english && end < length) {
            // Cuts the line after its last blank; i then goes back there to read the rest again.
            // With a limit of 10, "hello world" fills up to "hello worl", is cut to "hello ", and
            // "world" becomes the next line.
            for (int j = end - 1; j > start; --j) {
                if (buffer[j] == ' ') {
                    end = j + 1;
                    break;
                }
            }
        }
        pieces.emplace_back(buffer + start, buffer + end);
        start = i = end;
        bytes = 0;
    }
    // The open rest of the text is one more line.
    if (start < length && static_cast<int>(pieces.size()) < 63) pieces.emplace_back(buffer + start, buffer + length);

    // The line ending goes before measuring, so it adds nothing to the size. A lone line feed
    // leaves an empty line, which is still appended.
    for (std::string& line : pieces) {
        if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
            line.resize(line.size() - 2);
        else if (!line.empty() && line.back() == '\n')
            line.pop_back();
        const CMySize size = CMyBitmap::CalcuTextExtent(line.c_str());
        total.iWidth = std::max(total.iWidth, size.iWidth);
        total.iHeight += size.iHeight;
        vecLines.push_back(std::move(line));
    }
    return total;
}

namespace {
// "[/" eight hexadecimal digits "]" at the text's position.
bool IsColorTag(const char* pszText) {
    // Index 10 needs 11 bytes from this point; the caller's loop bound guarantees them.
    if (pszText[0] != '[' || pszText[1] != '/' || pszText[10] != ']') return false;
    for (int i = 2; i < 10; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(pszText[i]))) return false;
    return true;
}
}  // namespace

void ShowColorCodedString(int x, int y, const char* pszText, const char* pszFont, int nFontSize) {
    if (!pszText) return;
    constexpr int kTagBytes = 11;
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    const int nCharWidth = nFontSize <= 0 ? cell.iWidth : (nFontSize + 1) / 2;
    DWORD dwColor = 0xffffffff;
    const std::string strText = pszText;
    const int nLength = static_cast<int>(strText.size());
    int p = 0;
    // A tag closes the text before it: that piece is drawn in the colour so far, then x moves and
    // the tag's colour takes over. For "ab[/00ff00ff]cd" at size 12, "ab" is drawn in white, x
    // moves by 2 * 6 = 12 and "cd" follows in 0x00ff00ff.
    for (int i = 0; i + kTagBytes <= nLength; ++i) {
        if (!IsColorTag(pszText + i)) continue;
        const long long llValue = std::strtoll(strText.substr(static_cast<size_t>(i) + 2, 8).c_str(), nullptr, 16);
        const int nValue = static_cast<int>(std::min<long long>(llValue, 0x7fffffff));
        if (nValue > 0)
            CMyBitmap::ShowString(x, y, dwColor, strText.substr(static_cast<size_t>(p), static_cast<size_t>(i - p)).c_str(),
                                  pszFont, nFontSize, 0, _TEXT_STYLE_NORMAL, 0xff000000);
        x += (i - p) * nCharWidth;
        dwColor = static_cast<DWORD>(nValue);
        p = i + kTagBytes;
        i = p - 1;
    }
    CMyBitmap::ShowString(x, y, dwColor, pszText + p, pszFont, nFontSize, 0, _TEXT_STYLE_NORMAL, 0xff000000);
}
