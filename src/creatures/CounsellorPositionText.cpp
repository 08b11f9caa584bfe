// What each counsellor position answers: not available (0), not yet open
// (1, a requirement text), waiting for a counsellor (2), appointed (3, a
// bonus text), closed (4) or a creature that cannot serve (5).
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/ClientData.h"

namespace {

using CRow = platform::data::CCounsellorInfo;

// The text of the counsellor's bonus value inside its position text.
std::string BonusText(double dBonus, bool bDecimal) {
    char szText[32];
    // One decimal rounds, while the whole number form cuts the fraction off.
    if (bDecimal)
        std::snprintf(szText, sizeof szText, "%.1f", dBonus);
    else
        std::snprintf(szText, sizeof szText, "%d", static_cast<int>(dBonus));
    return szText;
}

// The counsellor's creature is in the hero's packages but may not serve
// while cultivation is open.
bool CannotServe(const CCounsellorRecord& record) {
    CHero& hero = g_objHero;
    // The item is only examined while this check answers 1; otherwise every counsellor may serve.
    if (hero.CheckXiuzhenOpen() != 1) return false;
    const CItem* pItem = hero.GetItemIn(record.idItem, 0);
    // A creature that is not found in the packages does not block the position.
    return pItem && pItem->m_ucData10 == 0;
}

// Lets one return statement give the state and write its text. With a null text pointer only the
// state is passed on, which is how the counting methods use it.
struct CAnswer {
    std::string* pText;
    int Say(int nState, DWORD idText, std::initializer_list<GameTextArg> args = {}) const {
        if (pText) {
            char szText[512] = "";
            // If the text is missing the output becomes empty, but the state is returned all the
            // same.
            if (const char* pszFormat = GameText(idText)) FormatGameText(szText, sizeof szText, pszFormat, args);
            *pText = szText;
        }
        return nState;
    }
};

}  // namespace

const CRow* CCounsellorManager::FindRow(int nPos) const {
    const CCounsellorRecord* pRecord = GetCounsellor(nPos);
    return pRecord ? FindRecordRow(*pRecord) : nullptr;
}

// The text is cleared first, so states returned without Say (0, 4, 5 and some with a missing row)
// leave it empty. The open flag is tested before the hero's level, so a closed position answers 4
// even with a counsellor in it.
int CCounsellorManager::GetPositionText(int nPos, std::string* pText) const {
    if (pText) pText->clear();
    if (IsPositionOpen(nPos) == 0) return 4;
    if (nPos < 1 || nPos > 11) return 0;
    if (nPos == 10 || nPos == 11) return 4;
    const CAnswer answer{pText};
    const CHero& hero = g_objHero;
    const int nLevel = hero.GetLevel();
    const int nKey = static_cast<int>(hero.GetRoleDataKey());
    // Record and row are separate conditions: a record can exist without a table row, and each
    // position below decides for itself what that means.
    const CCounsellorRecord* pRecord = GetCounsellor(nPos);
    const CRow* pRow = FindRow(nPos);
    const char* pszName = pRecord ? pRecord->strName.c_str() : "";
    const int nValue = pRecord ? static_cast<int>(pRecord->nValue) : 0;
    auto setupText = [&](double dBonus, bool bDecimal) { return BonusText(dBonus, bDecimal); };
    switch (nPos) {
        case 1: {
            int nMin = 10;
            GetLevelData().GetLevel("ROLE", "CounsellorBstAddExp_MinLevel", &nMin);
            if (nLevel < nMin) return 0;
            // The minimum level is tested before this band. With a minimum of 15, level 12 gives
            // 0, level 17 gives 1 and level 20 goes on to the counsellor.
            if (nLevel >= 10 && nLevel <= 19) return answer.Say(1, 127411);
            if (!pRecord) return answer.Say(2, 127412);
            if (CannotServe(*pRecord)) return 5;
            // The same fallback as in ShowCounsellorInfo; it prints as 0.0.
            const double dBonus = pRow ? pRow->nValue * 0.1 : 0.001;
            // The temporary string lives until the end of the full expression, so its c_str()
            // stays valid while Say formats the text.
            return answer.Say(3, 127413, {pszName, setupText(dBonus, true).c_str()});
        }
        case 2:
            if (nLevel < 20) return 0;
            if (nLevel <= 29) return answer.Say(1, 146000);
            if (!pRecord) return answer.Say(2, 146001);
            if (CannotServe(*pRecord)) return 5;
            // Still counts as appointed, only without a text.
            if (!pRow) return 3;
            // With an attached look the text depends on the code and on the row's count: a count
            // of 1000 or more is left out of the text, a smaller one is given as its last value.
            if (hero.GetAttachedLook() != 0) {
                if (pRecord->nPosCode == 20) return answer.Say(3, 146021, {pszName, nValue / 100, pRow->nValue});
                if (pRow->nCount >= 1000) return answer.Say(3, 146023, {nValue / 100, pRow->nValue});
                return answer.Say(3, 146022, {nValue / 100, pRow->nValue, pRow->nCount});
            }
            return answer.Say(3, 146002, {nValue / 100, pRow->nValue});
        case 3:
            if (nLevel <= 59) return 0;
            if (nLevel <= 69) return answer.Say(1, 161259);
            // Key 0 is answered as not yet open, with its own text, while a key above 7 makes the
            // position unavailable.
            if (nKey == 0) return answer.Say(1, 161260);
            if (nKey < 1 || nKey > 7) return 0;
            if (!pRecord) return answer.Say(2, 161261);
            if (!pRow) return 0;
            if (CannotServe(*pRecord)) return 5;
            return answer.Say(3, 161262, {pszName, nValue / 1000, pRow->nValue});
        case 4:
            // An appointed counsellor with a row is answered before any level test, so it keeps
            // state 3 below level 70 as well.
            if (pRecord && pRow) return answer.Say(3, 161264, {pszName, nValue / 1000, pRow->nValue});
            if (nLevel < 70) return 0;
            // Without a counsellor, level 75 gives 1, and level 80 gives 2 for keys 1 to 6 and 1
            // for other keys. A record without a row also ends at state 1 from level 70 on.
            if (!pRecord && nLevel > 79 && nKey >= 1 && nKey <= 6) return answer.Say(2, 161263);
            return answer.Say(1, 161265);
        case 5:
            // As for position 4 the counsellor comes before the level, but here its creature must
            // also be able to serve.
            if (pRecord && pRow) {
                if (CannotServe(*pRecord)) return 5;
                return answer.Say(3, 146024, {pszName, nValue / 100, pRow->nValue});
            }
            if (nLevel <= 90) return 0;
            // Levels 91 to 100 give 1; from 101 on the key decides, 1 to 5 giving 2. A record
            // without a row falls through to these answers too.
            if (nLevel < 101 || nKey < 1 || nKey > 5) return answer.Say(1, 146043);
            return answer.Say(2, 146025);
        case 6:
            if (nLevel < 80) return 0;
            if (nLevel <= 89) return answer.Say(1, 161266);
            if (!pRecord) return answer.Say(2, 161268);
            // A missing row reads as not yet open here, with a text of its own.
            if (!pRow) return answer.Say(1, 161280);
            if (CannotServe(*pRecord)) return 5;
            return answer.Say(3, 161267, {pszName, nValue / 1000});
        case 7:
            if (nLevel < 80) return 0;
            if (nLevel <= 89) return answer.Say(1, 146026);
            if (!pRecord) return answer.Say(2, 146027);
            // A missing row counts as waiting for a counsellor, so AreOpenPositionsFilled answers
            // FALSE.
            if (!pRow) return 2;
            if (CannotServe(*pRecord)) return 5;
            return answer.Say(3, 146028, {nValue / 100});
        case 8:
            // Level 100 is the first that gets an answer; 100 to 104 are not yet open.
            if (nLevel <= 99) return 0;
            if (nLevel <= 104) return answer.Say(1, 127420);
            if (!pRecord) return answer.Say(2, 127421);
            if (!pRow) return 0;
            if (CannotServe(*pRecord)) return 5;
            return answer.Say(3, 127422, {pszName, setupText(pRow->nValue, false).c_str()});
        // Only position 9 gets here, since closed, invalid and 10 or 11 have returned above. A row
        // value of 25 is shown as 2.5.
        default:  // 9
            if (nLevel <= 79) return 0;
            if (nLevel <= 89) return answer.Say(1, 127486);
            if (!pRecord) return answer.Say(2, 127487);
            if (!pRow) return 0;
            if (CannotServe(*pRecord)) return 5;
            return answer.Say(3, 127488, {pszName, setupText(pRow->nValue * 0.1, true).c_str()});
    }
}
