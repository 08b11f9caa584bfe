// Terrain effects started at a role's cell ("ini/tme/" files).
#pragma once

class CRole;

// Starts the terrain effect of that name at the role's cell in the direction.
void AddTmeEffect(CRole* pRole, const char* pszName, int nDir, int nMode);
