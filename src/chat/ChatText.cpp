#include "chat/ChatText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

void ShowChatText(int x, int y, DWORD dwColor, const char* pszText, IDataIcon* pFaces, int /*nFaceWidth*/,
                  int /*nFaceHeight*/, int /*nA*/, int /*nFontSize*/, int /*nB*/, int /*nC*/) {
    if (!pszText)
        return;
    CMyBitmap::ShowEmotionString(x, y, dwColor, pszText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xff000000, CMyPos{0, 0},
                                 pFaces);
}

namespace {

bool ChatTextIsEnglish() {
    IGameDataSet* data = GameDataSetQuery();
    const char* language = data ? data->GetLanguage() : nullptr;
    return language && std::strcmp(language, "English") == 0;
}

}  // namespace

CMySize SplitTextByWidth(const char* pszText, int nWidth, std::vector<std::string>& vecLines) {
    CMySize total{0, 0};
    if (!pszText) return total;
    char buffer[256];
    SafeStrCopy(buffer, sizeof buffer, pszText);
    const int length = static_cast<int>(std::strlen(buffer));
    const int limit = 2 * nWidth;
    const bool english = ChatTextIsEnglish();

    std::vector<std::string> pieces;
    int start = 0;
    int bytes = 0;
    int i = 0;
    while (i < length && static_cast<int>(pieces.size()) < 63) {
        const bool pair = CMyBitmap::IsDBCSLeadByte(buffer, i);
        const int step = pair ? 2 : 1;
        int end = -1;  // one past the line's last byte
        if (bytes + step > limit && bytes > 0) {
            end = i;  // the character waits for the next line
        } else {
            bytes += step;
            i += step;
            if (bytes >= limit || buffer[i - step] == '\n') end = i;
        }
        if (end < 0) continue;
        if (english) {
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
