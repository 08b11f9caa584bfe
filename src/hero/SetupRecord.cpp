#include "hero/SetupRecord.h"

CSetupRecord& GetCurrentSetupRecord() {
    static CSetupRecord s_record;
    return s_record;
}
