/*
 * Shows numbers that shrink, pause, then rise and fade over their target. Add builds a record with
 * a text of digit pictures and queues it behind the last one; Show places and draws the records by
 * their age and then removes those that have run out, so records expire only while Show is called.
 * The step time is shared by the whole list, and the texts of removed records are kept as spares
 * for later numbers.
 */
#include "effects/FloatingNum.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/SharedHelpers.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"

namespace {

// The pictures and layout of one kind. A digit's picture is the prefix plus the digit; pszZero
// replaces the digits of a 0. pszSignText must have one character when pszSign is set and none
// otherwise, because SetText refuses a text whose length differs from its picture count.
struct KindPictures {
    const char* pszPrefix;
    const char* pszSign;  // null: none
    const char* pszZero;
    const char* pszSignText;
    float fBase;
    int nShift;
};

const KindPictures& PicturesOf(int nKind) {
    static const KindPictures kinds[10] = {
        {"at", nullptr, "MISS", "", 0.8f, 36},  // unused 0
        {"at", nullptr, "MISS", "", 0.8f, 36},
        {"sat", nullptr, "MISS", "", 0.8f, 36},
        {"xat", nullptr, "MISS", "", 1.0f, 45},
        {"mat", nullptr, "MISS", "", 0.8f, 36},
        {"pat", nullptr, "MISS", "", 0.8f, 36},
        {"blood_", "blood_add", "blood_0", "+", 0.8f, 36},
        {"mpeff", "mpeff-", "mpeff0", "-", 0.8f, 36},
        {"zenzai_dis_", nullptr, "zenzai_dis_0", "", 0.8f, 36},
        {"at", nullptr, "MISS", "", 0.8f, 36},
    };
    // The row is the kind itself; a kind outside 1 to 9 gets row 0.
    return kinds[nKind >= 1 && nKind <= 9 ? nKind : 0];
}

constexpr int kSpacing = 64;
// Spare texts a list keeps; a longer burst makes new ones.
constexpr size_t kMaxSpareTexts = 16;

}  // namespace

void CFloatingNum::TakeStepTime(const char* pszPicture) {
    IRoleData* pData = RoleDataQuery();
    const platform::data::CEffectStepInfo* pInfo = pData ? pData->QueryInfo14(pszPicture) : nullptr;
    // A step time of 0 would divide by zero: the step stays.
    if (pInfo && pInfo->nStepTime > 0) m_nStepMs = pInfo->nStepTime;
}

// A spare comes back with default settings, since KeepText resets it before storing it.
std::unique_ptr<CEffectNumText> CFloatingNum::TakeText() {
    if (m_vecSpareText.empty()) return std::make_unique<CEffectNumText>();
    std::unique_ptr<CEffectNumText> pText = std::move(m_vecSpareText.back());
    m_vecSpareText.pop_back();
    return pText;
}

void CFloatingNum::KeepText(std::unique_ptr<CEffectNumText> pText) {
    // A text that is not kept is destroyed on return, which releases its effect.
    if (!pText || !pText->GetEffect() || m_vecSpareText.size() >= kMaxSpareTexts) return;
    pText->Reset();
    m_vecSpareText.push_back(std::move(pText));
}

void CFloatingNum::Clear() {
    for (FloatingNumRecord& rec : m_deqRecord) KeepText(std::move(rec.pText));
    m_deqRecord.clear();
}

void CFloatingNum::BuildText(FloatingNumRecord& rec, int nValue, bool bCountdown) {
    const KindPictures& pics = PicturesOf(rec.nKind);
    std::vector<std::string>& vecNames = m_vecNames;
    vecNames.clear();
    char szNumber[16];
    std::snprintf(szNumber, sizeof(szNumber), "%d", nValue);
    std::string strText;
    if (bCountdown) {
        strText = szNumber;
        // Each digit gives one picture, so 10 becomes "zenzai_dis_1" and "zenzai_dis_0".
        for (const char* p = szNumber; *p; ++p) vecNames.emplace_back("zenzai_dis_").push_back(*p);
    } else {
        if (pics.pszSign) vecNames.push_back(pics.pszSign);
        strText = pics.pszSignText;
        // Value 120 of kind 6 gives "blood_add", "blood_1", "blood_2", "blood_0" for the text
        // "+120", four of each. Value 0 of kind 1 gives the single picture "MISS" for the text
        // "0".
        if (nValue != 0) {
            for (const char* p = szNumber; *p; ++p) vecNames.emplace_back(pics.pszPrefix).push_back(*p);
        } else {
            vecNames.push_back(pics.pszZero);
        }
        strText += szNumber;
    }
    // The first digit (or the zero picture) gives the list its step time.
    const size_t nFirst = !bCountdown && pics.pszSign ? 1 : 0;
    // The step time belongs to the list, so the newest text sets the pace of the older numbers
    // too.
    if (nFirst < vecNames.size()) TakeStepTime(vecNames[nFirst].c_str());
    rec.pText->SetText(strText.c_str(), vecNames);
    rec.pText->m_nSpacing = kSpacing;
}

void CFloatingNum::Add(int nValue, DWORD dwColor, int nParam, int nRandRange, int nKind, int nHoldSecs, int nOffsetX,
                       int nOffsetY, float fScale) {
    if (nKind < 1 || nKind > 9) return;
    const DWORD dwNow = timeGetTime();
    FloatingNumRecord rec{};
    rec.nRandOffsetX = nRandRange > 0 ? RandomInt(2 * nRandRange, FALSE) - nRandRange : 0;
    rec.nValue = nValue;
    rec.nOffsetX = nOffsetX;
    rec.nOffsetY = nOffsetY;
    rec.nKind = nKind;
    rec.dwColor = dwColor;
    rec.nParam = nParam;
    rec.nHoldSecs = nHoldSecs;
    rec.fScale = fScale;
    rec.pText = TakeText();
    if (!rec.pText->GetEffect()) return;
    BuildText(rec, nValue, false);
    rec.dwStartTime = dwNow;
    if (!m_deqRecord.empty()) {
        // Numbers start at least 50 ms apart: if the last starts at 1000 and now is 1010, this one
        // starts at 1050. The signed difference keeps the test right when the clock wraps.
        const DWORD dwNext = m_deqRecord.back().dwStartTime + 50;
        if (static_cast<int>(dwNext - dwNow) > 0) rec.dwStartTime = dwNext;
    }
    m_deqRecord.push_back(std::move(rec));
}

void CFloatingNum::Show(int x, int y, int bStopAtCountdown) {
    const DWORD dwNow = timeGetTime();
    for (size_t i = m_deqRecord.size(); i-- > 0;) {
        FloatingNumRecord& rec = m_deqRecord[i];
        const KindPictures& pics = PicturesOf(rec.nKind);
        if (rec.nKind == 8) {
            // Whole seconds left: a hold of 5 after 2300 ms gives 3. A start still ahead wraps to
            // a huge elapsed time and a negative c, which the next test skips. The text is rebuilt
            // only when the second changes.
            const int c = rec.nHoldSecs - static_cast<int>((dwNow - rec.dwStartTime) / 1000);
            if (c >= 0 && c != rec.nValue) {
                rec.nValue = c;
                BuildText(rec, c, true);
            }
        }
        const DWORD dwShifted = dwNow + static_cast<DWORD>(rec.nHoldSecs) * 1000;
        // Skips a queued number whose turn has not come.
        if (static_cast<int>(dwShifted - rec.dwStartTime) < 0) continue;
        unsigned nStep = (dwShifted - rec.dwStartTime) / static_cast<unsigned>(m_nStepMs);
        const int nLen = static_cast<int>(std::strlen(rec.pText->GetText()));
        const float s = rec.fScale;
        CEffectNumText& text = *rec.pText;
        if (nStep <= 13 || rec.nKind == 8) {
            // Steps 0 to 10 run at half speed to slow the shrinking.
            if (nStep <= 10) nStep /= 2;
            if (rec.nKind == 8) {
                // A countdown ends the drawing pass either way: older records are not drawn in
                // this call, and with bStopAtCountdown neither is the countdown itself.
                if (bStopAtCountdown) break;
                text.m_nX = rec.nOffsetX - (kSpacing * nLen) / 2 + rec.nRandOffsetX + x + 40;
                text.m_nY = rec.nOffsetY + y - 70;
                text.Show();
                break;
            }
            float m = 1.0f;
            if (rec.nValue == 0) {
                text.m_fScaleX = text.m_fScaleY = s;
            } else {
                // With base 0.8 the scale falls by 0.08 per halved step, from 0.8 to the floor of
                // 0.48 at step 8, and stays there to step 13.
                m = nStep <= 5 ? std::max(pics.fBase - 0.08f * static_cast<float>(nStep), 0.6f * pics.fBase)
                               : 0.6f * pics.fBase;
                text.m_fScaleX = text.m_fScaleY = m * s;
            }
            text.m_nY = rec.nOffsetY + y - 40;
            // Takes off half the drawn width to centre the text: 3 characters at scale 0.48 give
            // 64 * 3 * 0.48 / 2, about 46.
            text.m_nX = static_cast<int>(x + pics.nShift - kSpacing * nLen * m * 0.5f + rec.nOffsetX +
                                         rec.nRandOffsetX);
            text.Show();
        } else if (nStep <= 38) {
            float m = 1.0f;
            if (rec.nValue == 0) {
                text.m_fScaleX = text.m_fScaleY = s;
            } else {
                // Grows again while rising: with base 0.8 the scale goes from about 0.59 at step
                // 14 to 0.77 at step 38. A value of 0 rises without growing or fading.
                m = (static_cast<float>(nStep) * 0.015873017f + 1.0f) * pics.fBase * 0.6f;
                text.m_fScaleX = text.m_fScaleY = m * s;
                // Falls by 4 percent a step, from 244 at step 14 to 0 at step 38.
                const int nAlpha = static_cast<int>(255.0 * (1.0 - 0.04 * (static_cast<int>(nStep) - 13)));
                text.m_dwColor = (static_cast<DWORD>(nAlpha < 0 ? 0 : nAlpha) << 24) | 0xFFFFFFu;
            }
            // Step 14 lies at y - 45, close to the resting height of y - 40, and step 38 at y -
            // 165.
            text.m_nY = rec.nOffsetY + y + 25 - 5 * static_cast<int>(nStep);
            text.m_nX = static_cast<int>(x + pics.nShift - kSpacing * nLen * m * 0.5f + rec.nOffsetX +
                                         rec.nRandOffsetX);
            text.Show();
        }
    }
    // A separate pass, because the drawing loop can stop early at a countdown. Going backwards
    // keeps the indices still to be visited valid after an erase.
    for (size_t i = m_deqRecord.size(); i-- > 0;) {
        FloatingNumRecord& rec = m_deqRecord[i];
        const DWORD dwHoldEnd = rec.dwStartTime + static_cast<DWORD>(rec.nHoldSecs) * 1000;
        // Must come before the division: for a start still ahead, the unsigned age would wrap and
        // count as expired.
        if (static_cast<int>(dwNow - dwHoldEnd) >= 0 &&
            (dwNow - rec.dwStartTime) / static_cast<unsigned>(m_nStepMs) > 38) {
            KeepText(std::move(rec.pText));
            m_deqRecord.erase(m_deqRecord.begin() + static_cast<long>(i));
        }
    }
}
