// What the counsellor windows show of an appointed counsellor: the
// position's name, its bonus picture and value, and the bonus as text.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "creatures/CounsellorManager.h"
#include "platform/data/ClientData.h"

namespace {

// Text ids by position 1 to 11.
constexpr DWORD kNameText[11] = {127391, 127392, 127393, 127394, 127395, 127396, 127397, 127398, 127399, 127661, 127671};
constexpr DWORD kCaptionText[11] = {127431, 127432, 127433, 127434, 127435, 127436,
                                    127437, 127438, 127439, 127663, 127673};
constexpr DWORD kOffsetText[11] = {127441, 127442, 127443, 127444, 127445, 127446,
                                   127447, 127448, 127449, 127667, 127677};

bool IsPosition(int nPos) { return nPos >= 1 && nPos <= 11; }

}  // namespace

const char* CCounsellorManager::GetRankText(int nPos) const {
    const char* pszText = GameText(IsPosition(nPos) ? kNameText[nPos - 1] : 127390);
    return pszText ? pszText : "";
}

const platform::data::CCounsellorInfo* CCounsellorManager::FindRecordRow(const CCounsellorRecord& record) {
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pData) return nullptr;
    const int nCode = static_cast<int>(record.dwValue3);
    const int nValue = static_cast<int>(record.dwValue4);
    int nKey = nValue;
    if (nCode == 20)
        nKey = record.ucValue5;
    else if (nCode / 10 == 1 && nValue <= 99)
        nKey = std::min<int>(record.ucValue5, 99);
    return pData->QueryCounsellorData()->Query(nCode, nKey);
}

BOOL CCounsellorManager::ShowCounsellorInfo(const CCounsellorRecord* pRecord, CCounsellorShow* pInfo, int nStyle) const {
    if (!pRecord || !pInfo) return FALSE;
    const int nPos = static_cast<int>(pRecord->dwValue3 / 10);
    if (!IsPosition(nPos)) return FALSE;
    *pInfo = CCounsellorShow{};
    if (nStyle == 0 || nStyle == 1) pInfo->nOffsetX = std::atoi(GameText(kOffsetText[nPos - 1]) ? GameText(kOffsetText[nPos - 1]) : "0");
    const bool bOffer = nStyle == 2;
    const platform::data::CCounsellorInfo* pRow = FindRecordRow(*pRecord);
    const float fRow = pRow ? static_cast<float>(pRow->nValue) : 0.0f;
    auto fill = [&](const char* pszPicture, const char* pszOffer, float fValue, BOOL bDecimal) {
        pInfo->strPicture = bOffer ? pszOffer : pszPicture;
        pInfo->fValue = fValue;
        pInfo->bDecimal = bDecimal;
        pInfo->bPercent = bDecimal;
    };
    switch (nPos) {
        case 1: fill("counsellor-EXP", "counsellor-offerexp", pRow ? fRow * 0.1f : 0.001f, TRUE); break;
        case 2: fill("counsellor-jump-c", "counsellor-offerjump", 0.0f, FALSE); break;
        case 9: fill("counsellor-life", "counsellor-offerlife", fRow * 0.1f, TRUE); break;
        case 10: fill("counsellor-rosiness", "counsellor-rosiness", static_cast<float>(pRecord->dwValue4 / 100), FALSE); break;
        case 11: fill("counsellor-blackly", "counsellor-blackly", static_cast<float>(pRecord->dwValue4 / 100), FALSE); break;
        default:
            if (!pRow) break;
            if (nPos <= 5)
                fill("counsellor-battle", "counsellor-offerbattle", fRow, FALSE);
            else if (nPos == 6)
                fill("counsellor-hurt", "counsellor-offerhurt", static_cast<float>(pRow->nValue / -10), TRUE);
            else if (nPos == 7)
                fill("counsellor-hurt", "counsellor-offerhurt", fRow / 10.0f, TRUE);
            else
                fill("counsellor-tili", "counsellor-offertili", fRow, FALSE);
            break;
    }
    return TRUE;
}

const char* CCounsellorManager::FormatValue(const CCounsellorRecord* pRecord) {
    m_strValue.clear();
    if (!pRecord || pRecord->dwValue3 == 0) return m_strValue.c_str();
    const int nPos = static_cast<int>(pRecord->dwValue3 / 10);
    if (!IsPosition(nPos)) return m_strValue.c_str();
    char szText[256] = "";
    if (nPos == 10 || nPos == 11) {
        if (const char* pszFormat = GameText(kCaptionText[nPos - 1]))
            FormatGameText(szText, sizeof szText, pszFormat, {static_cast<int>(pRecord->dwValue4 / 100)});
        m_strValue = szText;
        return m_strValue.c_str();
    }
    const char* pszCaption = GameText(kCaptionText[nPos - 1]);
    m_strValue = pszCaption ? pszCaption : "";
    CCounsellorShow info;
    ShowCounsellorInfo(pRecord, &info, 0);
    if (std::fabs(info.fValue) <= 0.000001f) return m_strValue.c_str();
    m_strValue += info.fValue > 0.000001f ? "+" : "-";
    if (info.bDecimal)
        std::snprintf(szText, sizeof szText, "%.1f", std::fabs(info.fValue));
    else
        std::snprintf(szText, sizeof szText, "%d", static_cast<int>(std::fabs(info.fValue)));
    m_strValue += szText;
    if (info.bPercent) m_strValue += "%";
    return m_strValue.c_str();
}
