// What the counsellor windows show of an appointed counsellor: the
// position's name, its bonus picture and value, and the bonus as text.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "creatures/CounsellorManager.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"

namespace {

// Text ids by position 1 to 11.
constexpr DWORD kNameText[11] = {127391, 127392, 127393, 127394, 127395, 127396, 127397, 127398, 127399, 127661, 127671};
// FormatValue uses these in two ways: for positions 1 to 9 the text is the caption the signed
// bonus is appended to, for 10 and 11 it is a format that takes the value / 100 itself.
constexpr DWORD kCaptionText[11] = {127431, 127432, 127433, 127434, 127435, 127436,
                                    127437, 127438, 127439, 127663, 127673};
// Each text holds a number, the x offset of that position's picture. ShowCounsellorInfo reads it
// for styles 0 and 1; style 2 keeps offset 0.
constexpr DWORD kOffsetText[11] = {127441, 127442, 127443, 127444, 127445, 127446,
                                   127447, 127448, 127449, 127667, 127677};

// Guards the nPos - 1 index into the three text tables above, so it must match their length of 11.
bool IsPosition(int nPos) { return nPos >= 1 && nPos <= 11; }

// The pictures and the offset texts (x, y, digit step) of a sign style.
struct SignStyle {
    const char* pszPlus;
    const char* pszMinus;
    // Used as a snprintf format, so a replacement name must keep exactly one %d.
    const char* pszDigit;  // with the digit for %d
    const char* pszPoint;
    const char* pszPercent;
    // Ids of texts read as numbers. The x and y offsets place the sign; the step is the advance
    // after the sign and after each digit or point.
    DWORD idOffsetText[3];
};
// Indexed directly by nStyle, so the order is fixed: 2 has to stay the offer set that
// ShowCounsellorInfo picks its offer pictures for.
constexpr SignStyle kSignStyle[3] = {
    {"counsellor-sign4", "counsellor-sign2", "counsellor-num%d", "counsellor-point", "counsellor-sign1",
     {127601, 127602, 127456}},
    {"counsellor-bigsign3", "counsellor-bigsign2", "counsellor-bignum%d", "counsellor-bigpoint", "counsellor-bigsign1",
     {127457, 127458, 127459}},
    {"counsellor-offersign3", "counsellor-offersign2", "counsellor-offer%d", "counsellor-offerpoint",
     "counsellor-offersign1", {127483, 127484, 127485}},
};
// The digits of positions 10 and 11: x offset, y offset, digit step.
constexpr DWORD kFaceDigitText[3] = {127682, 127683, 127684};

// A counsellor picture of the control animation, frame 0.
void ShowCounsellorPicture(const char* pszName, int nX, int nY) {
    IGameDataSet* pData = GameDataSetQuery();
    // An empty name is a normal case: a bonus display left unfilled has no picture name, and
    // nothing is drawn for it.
    if (!pData || !pszName || !*pszName) return;
    if (platform::data::IDataAni* pAni = pData->GetDataAni(g_szControlAni, pszName, 1, 30000))
        pAni->Show(0, nX, nY, 255, 0);
}

// A run of digit pictures (and point pictures for '.') from the point on.
int ShowCounsellorDigits(const char* pszText, const char* pszDigit, const char* pszPoint, int nX, int nY, int nStep) {
    // Returns the x after the last character, where the caller can go on drawing. "12.5" from x
    // 100 with step 8 draws at 100, 108, 116 and 124 and returns 132. A character without a
    // picture still takes its step.
    for (const char* p = pszText; *p; ++p, nX += nStep) {
        if (*p >= '0' && *p <= '9') {
            char szName[64];
            std::snprintf(szName, sizeof szName, pszDigit, *p - '0');
            ShowCounsellorPicture(szName, nX, nY);
        } else if (*p == '.' && pszPoint) {
            ShowCounsellorPicture(pszPoint, nX, nY);
        }
    }
    return nX;
}

}  // namespace

const char* CCounsellorManager::GetRankText(int nPos) const {
    // The range test comes before the index, so position 0 or 12 reads the fallback text instead
    // of running off the table.
    const char* pszText = GameText(IsPosition(nPos) ? kNameText[nPos - 1] : 127390);
    return pszText ? pszText : "";
}

// The row is looked up by position code and a key that is the record's value unless one of the two
// level rules applies. A code 10 record with value 50 and level 120 is queried with key 99; with
// value 150 the level is ignored and the key is 150.
const platform::data::CCounsellorInfo* CCounsellorManager::FindRecordRow(const CCounsellorRecord& record) {
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pData) return nullptr;
    const int nCode = static_cast<int>(record.nPosCode);
    const int nValue = static_cast<int>(record.nValue);
    int nKey = nValue;
    if (nCode == 20)
        nKey = record.ucLevel;
    else if (nCode / 10 == 1 && nValue <= 99)
        nKey = std::min<int>(record.ucLevel, 99);
    return pData->QueryCounsellorData()->Query(nCode, nKey);
}

// TRUE means that the record names a valid position, not that there is a bonus to show: a missing
// row can leave the display empty or its value 0. The whole output is overwritten, the drawing
// point included, so callers set nX and nY afterwards.
BOOL CCounsellorManager::ShowCounsellorInfo(const CCounsellorRecord* pRecord, CCounsellorShow* pInfo, int nStyle) const {
    if (!pRecord || !pInfo) return FALSE;
    const int nPos = static_cast<int>(pRecord->nPosCode / 10);
    if (!IsPosition(nPos)) return FALSE;
    *pInfo = CCounsellorShow{};
    if (nStyle == 0 || nStyle == 1) pInfo->nOffsetX = GameTextNumber(kOffsetText[nPos - 1]);
    const bool bOffer = nStyle == 2;
    const platform::data::CCounsellorInfo* pRow = FindRecordRow(*pRecord);
    const float fRow = pRow ? static_cast<float>(pRow->nValue) : 0.0f;
    // The percent flag follows the decimal flag, so a value with one decimal is a percentage and a
    // whole value is a plain number.
    auto fill = [&](const char* pszPicture, const char* pszOffer, float fValue, BOOL bDecimal) {
        pInfo->strPicture = bOffer ? pszOffer : pszPicture;
        pInfo->fValue = fValue;
        pInfo->bDecimal = bDecimal;
        pInfo->bPercent = bDecimal;
    };
    switch (nPos) {
        // Without a row the value is 0.001, which is above the zero threshold of the callers and
        // so still shows as +0.0%. A row value of 15 gives 1.5.
        case 1: fill("counsellor-EXP", "counsellor-offerexp", pRow ? fRow * 0.1f : 0.001f, TRUE); break;
        // The value 0 makes ShowCounsellorSign draw nothing, the picture included, and FormatValue
        // stop after the caption.
        case 2: fill("counsellor-jump-c", "counsellor-offerjump", 0.0f, FALSE); break;
        case 9: fill("counsellor-life", "counsellor-offerlife", fRow * 0.1f, TRUE); break;
        // The division is done on integers: a value of 1250 shows as 12.
        case 10: fill("counsellor-rosiness", "counsellor-rosiness", static_cast<float>(pRecord->nValue / 100), FALSE); break;
        case 11: fill("counsellor-blackly", "counsellor-blackly", static_cast<float>(pRecord->nValue / 100), FALSE); break;
        default:
            // The positions handled here have no fallback value; without a row the display keeps
            // its cleared defaults and counts as zero.
            if (!pRow) break;
            // Cases 1 and 2 are taken above, so this covers positions 3 to 5. Position 6 below is
            // divided by -10 and turns negative, so a row value of 30 shows as -3.0%, while
            // position 7 keeps the row's sign.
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

void CCounsellorManager::ShowCounsellorFace(int nPos, int nX, int nY, int nStyle) const {
    const CCounsellorRecord* pRecord = GetCounsellor(nPos);
    if (!pRecord) return;
    // These two are drawn here because ShowCounsellorSign refuses them; they show no sign and no
    // percent.
    if (nPos == 10 || nPos == 11) {
        ShowCounsellorPicture(nPos == 10 ? "counsellor-rosiness" : "counsellor-blackly", nX, nY);
        char szValue[16];
        std::snprintf(szValue, sizeof szValue, "%u", static_cast<unsigned>(pRecord->nValue / 100));
        // No point picture is needed, as the text is a whole number.
        ShowCounsellorDigits(szValue, "counsellor-num%d", nullptr, nX + GameTextNumber(kFaceDigitText[0]),
                             nY + GameTextNumber(kFaceDigitText[1]), GameTextNumber(kFaceDigitText[2]));
        return;
    }
    CCounsellorShow info;
    if (!ShowCounsellorInfo(pRecord, &info, nStyle)) return;
    // Set only now, because ShowCounsellorInfo has just reset the point to 0.
    info.nX = nX;
    info.nY = nY;
    ShowCounsellorSign(nPos, &info, nStyle);
}

void CCounsellorManager::ShowCounsellorSign(int nPos, const CCounsellorShow* pInfo, int nStyle) const {
    if (!pInfo || nPos == 10 || nPos == 11 || nStyle < 0 || nStyle > 2) return;
    // A float counts as zero within this tolerance, and the return comes before the picture, so a
    // zero bonus leaves no trace on screen.
    if (std::fabs(pInfo->fValue) <= 0.000001f) return;
    const SignStyle& style = kSignStyle[nStyle];
    // Only the picture is moved by the position's own offset; the sign and digits start from the
    // unshifted point plus the style's offsets.
    ShowCounsellorPicture(pInfo->strPicture.c_str(), pInfo->nX + pInfo->nOffsetX, pInfo->nY);
    int nX = pInfo->nX + GameTextNumber(style.idOffsetText[0]);
    const int nY = pInfo->nY + GameTextNumber(style.idOffsetText[1]);
    const int nStep = GameTextNumber(style.idOffsetText[2]);
    // Near-zero values are already gone, so whatever is not positive here is negative.
    ShowCounsellorPicture(pInfo->fValue > 0.000001f ? style.pszPlus : style.pszMinus, nX, nY);
    nX += nStep;
    char szValue[32];
    // The sign has its own picture, so the digits come from the absolute value. Row value 25 at
    // position 9 draws plus, "2.5" and percent.
    if (pInfo->bDecimal)
        std::snprintf(szValue, sizeof szValue, "%.1f", std::fabs(pInfo->fValue));
    else
        std::snprintf(szValue, sizeof szValue, "%d", static_cast<int>(std::fabs(pInfo->fValue)));
    nX = ShowCounsellorDigits(szValue, style.pszDigit, style.pszPoint, nX, nY, nStep);
    if (pInfo->bPercent) ShowCounsellorPicture(style.pszPercent, nX, nY);
}

// The result points into m_strValue, which each call clears and rewrites, so a caller that needs
// two texts at once has to copy the first.
const char* CCounsellorManager::FormatValue(const CCounsellorRecord* pRecord) {
    m_strValue.clear();
    if (!pRecord || pRecord->nPosCode == 0) return m_strValue.c_str();
    const int nPos = static_cast<int>(pRecord->nPosCode / 10);
    if (!IsPosition(nPos)) return m_strValue.c_str();
    char szText[256] = "";
    if (nPos == 10 || nPos == 11) {
        // Without the format text szText stays empty, and so does the result.
        if (const char* pszFormat = GameText(kCaptionText[nPos - 1]))
            FormatGameText(szText, sizeof szText, pszFormat, {static_cast<int>(pRecord->nValue / 100)});
        m_strValue = szText;
        return m_strValue.c_str();
    }
    const char* pszCaption = GameText(kCaptionText[nPos - 1]);
    m_strValue = pszCaption ? pszCaption : "";
    CCounsellorShow info;
    // The result needs no test: the record and its position were checked above. Style 0 matters
    // only for the picture and offset, which are not used here.
    ShowCounsellorInfo(pRecord, &info, 0);
    // Position 2, or a position whose missing row gives 0, ends with the bare caption.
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
