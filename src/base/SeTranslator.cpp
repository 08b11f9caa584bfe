#include "base/SeTranslator.h"

#include <execinfo.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "base/CrashReport.h"

namespace {

const int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
const int kFaultCount = sizeof kFaultSignals / sizeof kFaultSignals[0];
const size_t kAltStackSize = 256 * 1024;
// A report that hangs (a fault inside the allocator, a dead network) must not
// keep a dead process alive: the alarm's default action ends it.
const unsigned kFaultReportSeconds = 20;

struct sigaction g_previous[kFaultCount];
std::atomic<int> g_inFault{0};

CONTEXT ContextOf(void* machine) {
    CONTEXT ctx{};
    auto* uc = static_cast<ucontext_t*>(machine);
    if (!uc) return ctx;
#if defined(__x86_64__)
    ctx.pInstruction = reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]);
    ctx.pFrame = reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RBP]);
    ctx.pStack = reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    ctx.pInstruction = reinterpret_cast<void*>(uc->uc_mcontext.pc);
    ctx.pFrame = reinterpret_cast<void*>(uc->uc_mcontext.regs[29]);
    ctx.pStack = reinterpret_cast<void*>(uc->uc_mcontext.sp);
#endif
    return ctx;
}

// The faulting frame cannot go on: report once, then let the signal's default
// action end the process.
void OnFault(int signal, siginfo_t*, void* machine) {
    if (g_inFault.exchange(1) == 0) {
        alarm(kFaultReportSeconds);
        CONTEXT ctx = ContextOf(machine);
        EXCEPTION_RECORD record{static_cast<DWORD>(signal), ctx.pInstruction};
        ReportFatalException(&record, &ctx);
    }
    ::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

void CSeTranslatorGuard::InstallSeTranslator() {
    if (m_bInstalled) return;
    // The first backtrace loads the unwinder; do it now, not inside a fault.
    void* warm[4];
    backtrace(warm, 4);
    // A stack of its own, so that a stack overflow can still be reported.
    static void* s_altStack = std::malloc(kAltStackSize);
    if (s_altStack) {
        stack_t alt{};
        alt.ss_sp = s_altStack;
        alt.ss_size = kAltStackSize;
        sigaltstack(&alt, nullptr);
    }
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kFaultCount; ++i) sigaction(kFaultSignals[i], &action, &g_previous[i]);
    m_bInstalled = true;
}

CSeTranslatorGuard::~CSeTranslatorGuard() {
    if (!m_bInstalled) return;
    for (int i = 0; i < kFaultCount; ++i) sigaction(kFaultSignals[i], &g_previous[i], nullptr);
}
