#include "social/LeaveMsgManager.h"

CLeaveMsgManager* GetLeaveMsgManager() {
    static CLeaveMsgManager s_manager;
    return &s_manager;
}
