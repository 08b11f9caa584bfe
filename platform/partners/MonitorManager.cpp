/*
 * Holds at most one monitor manager, which exists from CreateMonitorManager until Shutdown or a
 * test reset. Client calls are recorded as text, and RaiseMonitorNotify carries reports back to
 * the observer.
 */
#include "platform/partners/MonitorManager.h"

#include <memory>
#include <string>

#include "platform/partners/PartnerCalls.h"

using platform::partners::detail::NotePartnerCall;

namespace {

class CMonitorManager final : public IMonitorManager {
public:
    void SetObserver(IMonitorObserver* pObserver) override {
        m_pObserver = pObserver;
        NotePartnerCall("Monitor SetObserver");
    }
    void Start() override { NotePartnerCall("Monitor Start"); }
    void Stop() override { NotePartnerCall("Monitor Stop"); }
    // Account names are the player's: counted, never recorded.
    void AddAccount(const char*) override { NotePartnerCall("Monitor AddAccount"); }
    void Submit() override { NotePartnerCall("Monitor Submit"); }
    // Counted instead of recorded, because a call every frame would soon push the other entries
    // out of the bounded call list.
    void Process() override { ++m_nProcessCount; }
    void Shutdown() override;

    IMonitorObserver* m_pObserver = nullptr;
    unsigned m_nProcessCount = 0;
};

std::unique_ptr<CMonitorManager>& Monitor() {
    static std::unique_ptr<CMonitorManager> s_manager;
    return s_manager;
}

void CMonitorManager::Shutdown() {
    NotePartnerCall("Monitor Shutdown");
    // Nothing may touch a member after this line, and callers must drop their pointer too.
    Monitor().reset();  // deletes this
}

}  // namespace

BOOL CreateMonitorManager() {
    NotePartnerCall("Monitor Create");
    // A second create keeps the running manager and its observer.
    if (!Monitor()) Monitor() = std::make_unique<CMonitorManager>();
    return TRUE;
}

IMonitorManager* QueryMonitorManager() { return Monitor().get(); }

namespace platform::partners {
void RaiseMonitorNotify(int nValue, int nKind) {
    if (Monitor() && Monitor()->m_pObserver) Monitor()->m_pObserver->OnNotify(nValue, nKind);
}
}  // namespace platform::partners

namespace platform::partners::detail {
void ResetMonitor() { Monitor().reset(); }
}  // namespace platform::partners::detail
