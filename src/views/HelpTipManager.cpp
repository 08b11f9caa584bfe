/*
 * Hands out the single help tip object, built on first call.
 */
#include "views/HelpTipManager.h"

CHelpTipManager& GetHelpTipManager() {
    static CHelpTipManager s_manager;
    return s_manager;
}
