// The scale at which roles are drawn: a role's size value times this and
// 0.01. A map's record sets it (RoleScale / 100 x 0.75); 0.75 at start.
#pragma once

extern float g_fRoleBaseScale;

// The drawn scale of a size value.
inline float GetRoleShowScale(int nSizeValue) { return nSizeValue * g_fRoleBaseScale * 0.01f; }
