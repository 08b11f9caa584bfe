// Processor faults. A guarded step tells a processor fault (thrown as an
// EXCEPTION_POINTERS pair) from any other exception. On this platform a fault
// signal cannot resume the faulting frame, so the installed translator writes
// the synchronous crash report for the fault and then lets the signal end the
// process.
#pragma once

#include "platform/core/Types.h"

struct EXCEPTION_RECORD {
    DWORD ExceptionCode;     // the fault's signal number
    void* ExceptionAddress;  // the faulting instruction
};

struct CONTEXT {
    void* pInstruction;
    void* pFrame;
    void* pStack;
};

struct EXCEPTION_POINTERS {
    EXCEPTION_RECORD* ExceptionRecord;
    CONTEXT* ContextRecord;
};

// Keeps the fault handlers that were installed before and puts them back when
// it is destroyed.
class CSeTranslatorGuard {
public:
    CSeTranslatorGuard() = default;
    ~CSeTranslatorGuard();
    CSeTranslatorGuard(const CSeTranslatorGuard&) = delete;
    CSeTranslatorGuard& operator=(const CSeTranslatorGuard&) = delete;

    // Installs the program's fault handlers (segmentation, bus, arithmetic and
    // illegal-instruction faults). Called once, on the GUI thread.
    void InstallSeTranslator();

private:
    bool m_bInstalled = false;
};
