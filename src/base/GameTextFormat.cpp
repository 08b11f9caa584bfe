#include "base/GameTextFormat.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "platform/data/GameDataSet.h"

namespace {

bool IsGameTextFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool IsGameTextDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the whole output of one conversion, however long: a cut here could
// split a GBK character in the middle of the text. Short outputs are written
// once into a local buffer; only a longer one is measured first.
template <typename T>
void AppendGameTextConversion(std::string& out, const std::string& conversion, T value) {
    char szShort[128];
    const int nLen = std::snprintf(szShort, sizeof szShort, conversion.c_str(), value);
    if (nLen <= 0) return;
    if (nLen < static_cast<int>(sizeof szShort)) {
        out.append(szShort, std::strlen(szShort));  // "%c" of 0 adds nothing
        return;
    }
    const size_t nOld = out.size();
    out.resize(nOld + static_cast<size_t>(nLen) + 1);
    std::snprintf(&out[nOld], static_cast<size_t>(nLen) + 1, conversion.c_str(), value);
    out.resize(nOld + std::strlen(out.c_str() + nOld));
}

// The plain conversions "%d", "%i", "%u" and "%s" (no flags, width or
// precision), the most common by far, appended without a formatting pass;
// false when the conversion is another or the argument does not fit it.
bool AppendPlainGameTextArg(std::string& out, char conv, const GameTextArg& arg) {
    if (conv == 's') {
        if (arg.kind != GameTextArg::TEXT) return false;
        out.append(arg.pszValue);
        return true;
    }
    if ((conv != 'd' && conv != 'i' && conv != 'u') || arg.kind != GameTextArg::NUMBER) return false;
    char szDigits[16];
    const std::to_chars_result r =
        conv == 'u' ? std::to_chars(szDigits, szDigits + sizeof szDigits, static_cast<unsigned>(arg.nValue))
                    : std::to_chars(szDigits, szDigits + sizeof szDigits, static_cast<int>(arg.nValue));
    out.append(szDigits, r.ptr);
    return true;
}

// Appends one checked conversion (`conversion` is "%...c"); false when the argument does not fit it.
bool AppendGameTextArg(std::string& out, const std::string& conversion, char conv, const GameTextArg& arg) {
    if (conv == 's') {
        if (arg.kind != GameTextArg::TEXT) return false;
        AppendGameTextConversion(out, conversion, arg.pszValue);
        return true;
    }
    if (std::strchr("fFeEgG", conv)) {
        if (arg.kind != GameTextArg::REAL) return false;
        AppendGameTextConversion(out, conversion, arg.dValue);
        return true;
    }
    if (arg.kind != GameTextArg::NUMBER) return false;
    if (conv == 'd' || conv == 'i' || conv == 'c')
        AppendGameTextConversion(out, conversion, static_cast<int>(arg.nValue));
    else
        AppendGameTextConversion(out, conversion, static_cast<unsigned>(arg.nValue));
    return true;
}

}  // namespace

BOOL FormatGameText(char* pszBuf, int nSize, const char* pszFormat, std::initializer_list<GameTextArg> args) {
    if (!pszBuf || nSize < 1) return FALSE;
    pszBuf[0] = 0;
    if (!pszFormat) return FALSE;
    thread_local std::string out;  // keeps its room from one text to the next
    out.clear();
    const GameTextArg* pArg = args.begin();
    for (const char* p = pszFormat; *p;) {
        if (*p != '%') {
            const size_t nPlain = std::strcspn(p, "%");
            out.append(p, nPlain);
            p += nPlain;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        const char* pStart = p++;
        while (IsGameTextFlag(*p)) ++p;
        int nDigits = 0;
        while (IsGameTextDigit(*p) && nDigits < 3) ++p, ++nDigits;
        if (*p == '.') {
            ++p;
            nDigits = 0;
            while (IsGameTextDigit(*p) && nDigits < 3) ++p, ++nDigits;
        }
        const char conv = *p;
        if (p == pStart + 1 && pArg != args.end() && AppendPlainGameTextArg(out, conv, *pArg)) {
            ++pArg;
            ++p;
            continue;
        }
        const bool known = conv && std::strchr("diuxXocsfFeEgG", conv) != nullptr;
        if (!known || pArg == args.end() ||
            !AppendGameTextArg(out, std::string(pStart, p + 1), conv, *pArg)) {
            LogMsgLimited("game text with a bad conversion", 0, "game text with a bad conversion: %s", pszFormat);
            return FALSE;
        }
        ++pArg;
        ++p;
    }
    SafeStrCopy(pszBuf, nSize, out.c_str());
    return TRUE;
}

const char* GameText(DWORD id) { return GameDataSetQuery()->GetStr(id); }

int GameTextNumber(DWORD id) { return std::atoi(GameText(id)); }

DWORD GameTextHex(DWORD id) { return static_cast<DWORD>(std::strtoul(GameText(id), nullptr, 16)); }
