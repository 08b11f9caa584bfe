// The player's experience projection: where a number of points would take
// the player through the level table of its kind 0.
#include <cstdint>

#include "base/DebugLog.h"
#include "platform/data/ClientData.h"
#include "role/Player.h"

namespace {

constexpr int kMaxLevelWalk = 50;

// A missing table or record gives 0, which ends the walk in ProjectExperience.
long long LevelExp(int nLevel) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CLevelInfo* pInfo = pData ? pData->QueryLevelData()->Find(0, nLevel) : nullptr;
    return pInfo ? pInfo->i64Exp : 0;
}

}  // namespace

// With 400 experience, 900 points and needs of 1000 and then 1500, the walk passes one level,
// keeps 300 and gives nFraction 20000, where 100000 is a full level. Zero or negative points
// return FALSE, but only zero sets bNoPoints.
BOOL CPlayer::ProjectExperience(long long i64Points, CExpProjection& out) const {
    out = CExpProjection{};
    out.nPoints = static_cast<int>(i64Points);
    out.bNoPoints = i64Points == 0;
    if (i64Points <= 0) return FALSE;
    int nLevel = GetLevel();
    long long i64Exp = GetExp() + i64Points;
    int nLoop = 0;
    for (long long i64Need = LevelExp(nLevel); i64Need > 0 && i64Exp >= i64Need; i64Need = LevelExp(nLevel)) {
        // The stop comes before the subtraction, so at most 49 levels are passed.
        if (++nLoop >= kMaxLevelWalk) {
            LogMsg("★ASSERT(nLoop < 50) in %d line of %s★", __LINE__, __FILE__);
            break;
        }
        i64Exp -= i64Need;
        ++nLevel;
    }
    const long long i64Need = LevelExp(nLevel);
    out.sLevels = static_cast<short>(nLevel - GetLevel());
    out.nFraction = i64Need > 0 ? static_cast<int>(i64Exp * 100000 / i64Need) : 0;
    out.u64Gained = static_cast<uint64_t>(i64Points);
    return TRUE;
}
