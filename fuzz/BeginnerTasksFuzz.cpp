// Arbitrary bytes as the beginner task table: the first part up to a NUL (or
// half the input) is the task file, the rest the step file. Every row and
// step is then walked as the task manager reads them.
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzClientFolder.h"
#include "platform/data/BeginnerTaskTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("beginner");
    platform::MakeFolders("data/clientdata");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const void* pNul = std::memchr(data, 0, size);
    const size_t nTasks = pNul ? static_cast<size_t>(static_cast<const uint8_t*>(pNul) - data) : size / 2;
    const size_t nSkip = pNul ? 1 : 0;
    if (!fuzzkit::PutFile("data/clientdata/15.tsv", data, nTasks)) return 0;
    if (!fuzzkit::PutFile("data/clientdata/15steps.tsv", data + nTasks + nSkip, size - nTasks - nSkip)) return 0;
    platform::data::CBeginnerTaskTable table;
    table.Load("data/clientdata/15.tsv", "data/clientdata/15steps.tsv");
    for (int i = 0; i < table.GetAmount(); ++i) {
        BeginnerTaskInfo* pInfo = table.GetTaskInfoByIndex(i);
        if (!pInfo || table.GetTaskInfo(pInfo->idTask) == nullptr) __builtin_trap();
        if (pInfo->setStep.size() > platform::data::CBeginnerTaskTable::MAX_STEPS_PER_TASK) __builtin_trap();
        for (const BeginnerStepInfo* pStep : pInfo->setStep) {
            if (!pStep || std::strlen(pStep->szText) >= BeginnerStepInfo::TEXT_SIZE) __builtin_trap();
            for (int n = 0; n <= BeginnerStepInfo::PARAMS + 1; ++n) (void)pStep->Param(n);
            (void)std::strlen(pStep->pszName);
        }
    }
    (void)table.GetTaskInfoByIndex(-1);
    (void)table.GetTaskInfoByIndex(table.GetAmount());
    return 0;
}
