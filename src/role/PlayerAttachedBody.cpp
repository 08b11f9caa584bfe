// The extra body a player may carry on its view.
#include "role/Player.h"

void CPlayer::SetAttachedBody(OBJID idBody) { m_idAttachedBody = idBody; }

void CPlayer::RemoveAttachedBody() { m_idAttachedBody = 0; }
