// How an item shows itself: its type's icon with the smelt mark, the fill
// pictures of experience balls and seminar plants, and the creature
// descriptions of "ini/PetDescribe.ini".
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"

namespace {

// Default animation file for the control pictures. ShowItemPicture uses it only while
// g_szControlAni is empty; the smelt mark, the ball fills and the seminar picture take it
// directly.
constexpr const char* kControlAni = "ani/Control.ANI";

// Gives null when there is no game data set, so callers test the result before using it.
platform::data::IDataAni* ControlAni(const char* pszFile, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(pszFile, pszTitle, 1, 30000) : nullptr;
}

// Draws frame nFrame of an animation at (x, y) sized as ShowIcon sizes it;
// the drawn size goes to w and h (0 when nothing was drawn).
bool ShowSized(platform::data::IDataAni* pAni, int nFrame, int x, int y, BOOL bHalf, int nSize, int nSquare, int& w,
               int& h) {
    // The outputs are cleared before the first test, so a caller that ignores the result still
    // reads 0 by 0 on failure.
    w = h = 0;
    int nWidth = 0, nHeight = 0;
    if (!pAni || !pAni->GetSize(nFrame, nWidth, nHeight)) return false;
    // An nSize other than -1 wins over bHalf, and bHalf wins over nSquare. The whole-number
    // percent keeps the proportions but rounds down twice: a 64 by 64 frame with nSize 40 gives p
    // = 62 and is drawn 39 by 39.
    if (nSize != -1) {
        const int p = nWidth != 0 ? nSize * 100 / nWidth : 100;
        w = nWidth * p / 100;
        h = nHeight * p / 100;
    } else if (bHalf) {
        w = nWidth / 2;
        h = nHeight / 2;
    } else {
        // The square ignores the frame's own proportions.
        w = h = static_cast<WORD>(nSquare);
    }
    const RECT rcSource{0, 0, nWidth, nHeight};
    pAni->ShowEx(nFrame, x, y, &rcSource, w, h, 0, 0);
    return true;
}

// The frame follows the clock, one step every 100 ms, so icons with equal frame counts run in step
// and no item stores a position. Needs a non-null pAni; fewer than two frames give frame 0.
int IconFrame(platform::data::IDataAni* pAni) {
    const int nFrames = pAni->GetFrameAmount();
    return nFrames >= 2 ? static_cast<int>((timeGetTime() / 100) % static_cast<DWORD>(nFrames)) : 0;
}

// Frame 0 or 1 of a control picture at a percent of its size; the drawn size out.
bool ShowScaled(const char* pszTitle, int nFrame, int x, int y, int nSize, int nScale, int& w, int& h) {
    w = h = 0;
    platform::data::IDataAni* pAni = ControlAni(kControlAni, pszTitle);
    int nWidth = 0, nHeight = 0;
    if (!pAni || !pAni->GetSize(nFrame, nWidth, nHeight)) return false;
    // nScale only switches scaling on; its value does not enter the percent. With nSize 32 and a
    // 64 wide picture the percent is 50; a zero in any of the three keeps the full size.
    const int nPercent = nSize != 0 && nScale != 0 && nWidth != 0 ? nSize * 100 / nWidth : 100;
    w = nWidth * nPercent / 100;
    h = nHeight * nPercent / 100;
    const RECT rcSource{0, 0, nWidth, nHeight};
    pAni->ShowEx(nFrame, x, y, &rcSource, w, h, 0, 0);
    return true;
}

// Texts 0 to 5 hold the keys Describe1 to Describe6 of one item type.
struct CPetDescribe {
    DWORD idType = 0;
    std::string strText[6];
};

// The local static is built on first call, so it exists even when a constructor in another file
// clears it during start-up.
std::vector<CPetDescribe>& PetDescribeCache() {
    static std::vector<CPetDescribe> s_vecCache;
    return s_vecCache;
}

}  // namespace

// Creating, copying or destroying such an object empties the one shared cache, so the next
// GetPetDescribe reads the ini file again.
CPetDescribeReset::CPetDescribeReset() { PetDescribeCache().clear(); }
CPetDescribeReset::CPetDescribeReset(const CPetDescribeReset&) { PetDescribeCache().clear(); }
CPetDescribeReset::~CPetDescribeReset() { PetDescribeCache().clear(); }

// Gives null for every quality, so callers must cope with having no frame name.
const char* GetQualityFrameName(int) { return nullptr; }

// Works from a bare type id with no item at hand, hence no smelt mark.
void ShowItemTypeIcon(DWORD idType, int x, int y, BOOL bHalf, int nWidth, int nEdge) {
    IRoleData* pRole = RoleDataQuery();
    platform::data::IDataAni* pAni = pRole ? pRole->QueryAni68(idType, 0) : nullptr;
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    int w = 0, h = 0;
    ShowSized(pAni, IconFrame(pAni), x, y, bHalf, nWidth, nEdge, w, h);
}

void ShowItemPicture(int x, int y, const char* pszTitle, BOOL bHalf, int nSize, int nSquare) {
    if (!pszTitle) return;
    int w = 0, h = 0;
    ShowSized(ControlAni(g_szControlAni[0] ? g_szControlAni : kControlAni, pszTitle), 0, x, y, bHalf, nSize, nSquare,
              w, h);
}

void CItem::ShowIcon(int x, int y, BOOL bHalf, int nSize, int nSquare) const {
    IRoleData* pRole = RoleDataQuery();
    platform::data::IDataAni* pAni = pRole ? pRole->QueryAni68(m_idType, 0) : nullptr;
    if (!pAni || pAni->GetFrameAmount() <= 0) return;
    int w = 0, h = 0;
    if (!ShowSized(pAni, IconFrame(pAni), x, y, bHalf, nSize, nSquare, w, h)) return;
    // A 60 by 60 icon at (0, 0) gets a 40 by 40 mark box at (30, 20), which reaches 10 past its
    // right edge.
    ShowSmeltMark(x + w / 2, y + h / 3, 2 * w / 3, 2 * h / 3);
}

void CItem::ShowSmeltMark(int x, int y, int nWidth, int nHeight) const {
    if (!IsSmeltable() || m_nSmeltLevel == 0) return;
    char szUnits[16];
    // The remainder of a negative level is negative in C++; adding 10 keeps the digit within 0 to
    // 9.
    snprintf(szUnits, sizeof szUnits, "Smelt_%dPic", ((m_nSmeltLevel % 10) + 10) % 10);
    // Level 12 shows plus, 1 and 2; level 7 shows plus and 7.
    const bool bTens = m_nSmeltLevel >= 10 && m_nSmeltLevel <= 19;
    platform::data::IDataAni* apAni[3] = {ControlAni(kControlAni, "Smelt_PlusPic"),
                                          bTens ? ControlAni(kControlAni, "Smelt_1Pic") : nullptr,
                                          ControlAni(kControlAni, szUnits)};
    int anWidth[3] = {}, nHeightUnused = 0;
    // A picture that was not found keeps width 0 and takes no room, but one whose size can't be
    // read drops the whole mark before anything is drawn.
    for (int i = 0; i < 3; ++i)
        if (apAni[i] && !apAni[i]->GetSize(0, anWidth[i], nHeightUnused)) return;
    const int s = anWidth[0] + anWidth[1] + anWidth[2];
    // s is the divisor below.
    if (s == 0) return;
    int nLeft = 0;
    for (int i = 0; i < 3; ++i) {
        if (!apAni[i]) continue;
        int w = 0, h = 0;
        apAni[i]->GetSize(0, w, h);
        const RECT rcSource{0, 0, w, h};
        // Each picture gets its share of nWidth. Widths 10, 6 and 10 in a box of 52 start at 0, 20
        // and 32 and are drawn 20, 12 and 20 wide.
        apAni[i]->ShowEx(0, x + nWidth * nLeft / s, y, &rcSource, nWidth * anWidth[i] / s, nHeight, 0, 0);
        nLeft += anWidth[i];
    }
}

void CItem::ShowExpBallFill(int x, int y, int nSize, int nScale) const {
    // Whole thousands pick the picture: 49999 gives 49 and "ball25", 50000 gives "ball50", and
    // 100000 or more gives "ball100".
    const int f = m_nStoredExp / 1000;
    const char* pszFill = f < 25 ? "ball00" : f < 50 ? "ball25" : f < 75 ? "ball50" : f < 100 ? "ball75" : "ball100";
    char szTitle[32];
    // Tested first, as this ball has one picture whatever it has stored.
    if (IsVirtualMTExpball()) snprintf(szTitle, sizeof szTitle, "Item2010032");
    else if (IsSpecialExpBall()) snprintf(szTitle, sizeof szTitle, "%s", pszFill);
    else snprintf(szTitle, sizeof szTitle, "EXP%s", pszFill);
    int w = 0, h = 0;
    ShowScaled(szTitle, 0, x, y, nSize, nScale, w, h);
}

void CItem::ShowSeminarMark(int x, int y, int nSize, int nScale) const {
    int w = 0, h = 0;
    if (!ShowScaled("Seminar", m_nStoredExp != 0 ? 1 : 0, x, y, nSize, nScale, w, h)) return;
    // The box is smaller than in ShowIcon: a 60 by 60 picture gets 30 by 20, ending at its right
    // edge.
    ShowSmeltMark(x + w / 2, y + h / 3, w / 2, h / 3);
}

// The first request for a type reads all six texts into the cache; later ones copy from there.
// pszBuffer needs room for 256 bytes, and a bad index yields the word "NULL", not a null pointer.
char* CItem::GetPetDescribe(int nIndex, char* pszBuffer) const {
    if (!pszBuffer) return pszBuffer;
    constexpr int kSize = 256;
    if (nIndex >= 6 || nIndex < 0) {
        SafeStrCopy(pszBuffer, kSize, "NULL");
        return pszBuffer;
    }
    std::vector<CPetDescribe>& vecCache = PetDescribeCache();
    for (const CPetDescribe& entry : vecCache)
        if (entry.idType == m_idType) {
            SafeStrCopy(pszBuffer, kSize, entry.strText[nIndex].c_str());
            return pszBuffer;
        }
    CPetDescribe entry;
    entry.idType = m_idType;
    char szSection[16];
    snprintf(szSection, sizeof szSection, "%d", static_cast<int>(m_idType));
    for (int n = 1; n <= 6; ++n) {
        char szKey[16], szText[kSize] = {};
        snprintf(szKey, sizeof szKey, "Describe%d", n);
        GetPrivateProfileStringA(szSection, szKey, "", szText, kSize - 1, "ini/PetDescribe.ini");
        // The replacement is cached too, so a missing text is logged once per load and not at
        // every call.
        if (szText[0] == '\0') {
            LogMsg("Get PetType(%d) Describe Error", static_cast<int>(m_idType));
            SafeStrCopy(szText, kSize, "NULL");
        }
        // "~" stands for a space; a GBK trail byte is never taken for one.
        for (unsigned char* p = reinterpret_cast<unsigned char*>(szText); *p; ++p) {
            // A GBK trail byte can equal "~" (0x7E), so lead and trail are passed over together.
            // The p[1] test stops a lead byte cut off at the end from carrying the loop past the
            // terminator.
            if (*p >= 0x81 && *p <= 0xFE && p[1]) ++p;
            else if (*p == '~') *p = ' ';
        }
        entry.strText[n - 1] = szText;
    }
    vecCache.push_back(entry);
    SafeStrCopy(pszBuffer, kSize, vecCache.back().strText[nIndex].c_str());
    return pszBuffer;
}
