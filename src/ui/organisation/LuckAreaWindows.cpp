/*
 * Answers questions about luck areas straight from the two managers and holds no state, so a
 * result is good for the moment of the call. ApplyToUse builds on the small tests above it, which
 * keeps the rule for lending an area in one place.
 */
#include "ui/organisation/LuckAreaWindows.h"

#include "base/GameTextFormat.h"
#include "hero/LuckTerraMgr.h"
#include "ui/system/ConfirmRequests.h"
#include "views/LuckAreaManager.h"

namespace {

constexpr DWORD kUseTextAlreadyUsing = 300299;
// The second count wraps with the 32-bit millisecond clock.
constexpr long long kClockPeriodSeconds = 0x100000000LL / 1000;

}  // namespace

namespace luckarea {

// The manager's two phase values: the first is set while challenges are
// taken, the second while the battles run.
bool InApplyPhase() { return GetLuckAreaManager()->IsOccupying() != 0; }
bool InBattlePhase() { return GetLuckAreaManager()->IsChallenging() != 0; }

bool UseAllowed(const CLuckArea& area) { return area.bOccupied != 0; }
bool IsChallenged(const CLuckArea& area) { return area.nValue != 0; }

// Takes the difference around the clock's period of 4,294,967 seconds and reads more than half of
// it as past. Expiry 5 at now 4,294,960 gives 12 left; expiry 100 at now 110 gives -10. The
// remainder is taken twice because % keeps a negative sign.
long long SecondsLeft(DWORD dwExpiry, DWORD dwNowSeconds) {
    long long nLeft = static_cast<long long>(dwExpiry) - static_cast<long long>(dwNowSeconds);
    nLeft = ((nLeft % kClockPeriodSeconds) + kClockPeriodSeconds) % kClockPeriodSeconds;
    return nLeft > kClockPeriodSeconds / 2 ? nLeft - kClockPeriodSeconds : nLeft;
}

const LuckTerraInfo* ControlledArea() { return GetLuckTerraMgr()->GetOwn(); }
const LuckTerraInfo* AppliedArea() { return GetLuckTerraMgr()->GetOwnLink(); }
bool IsUsingArea() { return GetLuckTerraMgr()->IsOwnAreaSame() != 0; }
bool IsControlLocked() { return GetLuckTerraMgr()->IsOwnValueReached() != 0; }
bool NeedsUseConfirm() { return GetLuckTerraMgr()->IsOwnAreaDifferent() != 0; }

void QueryUseData() {
    CLuckTerraMgr* pUse = GetLuckTerraMgr();
    pUse->QueryRecord(0);
    pUse->QueryLinkRecord(TRUE, 0);
}

void ApplyToUse(const CLuckArea* pArea) {
    CLuckTerraMgr* pUse = GetLuckTerraMgr();
    if (IsUsingArea()) {
        ShowMsgBox(GameText(kUseTextAlreadyUsing));
        return;
    }
    // A null area or one not open for use is passed over without a message.
    if (pArea && UseAllowed(*pArea)) pUse->SendNameRequest1(pArea->strOwner.c_str());
}

const char* UseName(const LuckTerraInfo& info, int nName) {
    // Numbers outside 1 and 2 give the third text; UseValue likewise falls back to its fifth
    // value.
    switch (nName) {
    case 1: return info.strText1.c_str();
    case 2: return info.strText2.c_str();
    default: return info.strText3.c_str();
    }
}

int UseValue(const LuckTerraInfo& info, int nValue) {
    switch (nValue) {
    case 1: return info.nPosX;
    case 2: return info.nPosY;
    case 3: return static_cast<int>(info.dwData);
    case 4: return info.nValue7;
    default: return static_cast<int>(info.dwValue);
    }
}

}  // namespace luckarea
