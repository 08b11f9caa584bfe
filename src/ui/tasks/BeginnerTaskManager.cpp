#include "ui/tasks/BeginnerTaskManager.h"

CBeginnerTaskManager& GetBeginnerTaskManager() {
    static CBeginnerTaskManager manager;
    return manager;
}
