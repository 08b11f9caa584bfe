/*
 * Defines the single drawing scale that all size calculations share.
 */
#include "role/RoleBaseScale.h"

float g_fRoleBaseScale = 0.75f;
