/*
 * Holds the single animation manager, whose one operation does no more than record that it was
 * called.
 */
#include "platform/scene3d/MyAniMgr.h"

namespace {

class CMyAniMgr final : public IMyAniMgr {
public:
    void Slot5() override { m_log.Record(5, {}); }
    const platform::scene3d::SlotLog& Log() const { return m_log; }

private:
    platform::scene3d::SlotLog m_log;
};

CMyAniMgr& Manager() {
    static CMyAniMgr s_mgr;
    return s_mgr;
}

}  // namespace

IMyAniMgr* QueryMyAniMgr() { return &Manager(); }

namespace platform::scene3d {

const SlotLog* RecordedSlots(const IMyAniMgr* mgr) {
    // There is just one manager, so comparing addresses is enough to turn away null and foreign
    // objects.
    return mgr == &Manager() ? &Manager().Log() : nullptr;
}

}  // namespace platform::scene3d
