// The logic library's animation manager. Its operations stay inside the
// library; the stand-in records the calls for tests.
#pragma once

#include "platform/core/Types.h"
#include "platform/scene3d/SlotLog.h"

class IMyAniMgr {
public:
    // Its loading step, run with the client's data loading.
    virtual void Slot5() = 0;

protected:
    virtual ~IMyAniMgr() = default;
};

// The one manager of the library; never null.
IMyAniMgr* QueryMyAniMgr();

namespace platform::scene3d {

// The calls made on the manager.
const SlotLog* RecordedSlots(const IMyAniMgr* mgr);

}  // namespace platform::scene3d
