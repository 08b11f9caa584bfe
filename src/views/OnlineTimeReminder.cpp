#include "views/OnlineTimeReminder.h"

COnlineTimeReminder* GetOnlineTimeReminder() {
    static COnlineTimeReminder s_objReminder;
    return &s_objReminder;
}
