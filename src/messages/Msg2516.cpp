#include "messages/Msg2516.h"

#include "hero/Hero.h"
#include "map/GameMapManager.h"
#include "messages/MsgReader.h"

namespace {

// The command kind a role other than the hero gets with an attached object.
constexpr int kAttachedCommand = 13;

}  // namespace

void CMsg2516::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idRole = reader.U32(28);
    CPlayer* pRole = idRole ? GetGameMapManager()->FindRoleInAllMaps(idRole, TRUE) : nullptr;
    if (!pRole || !pRole->m_pIRoleView) return;
    switch (reader.U8(4)) {
        case 1: {
            pRole->AttachViewObject(CRole::CAttachedObj{
                {reader.U32(12), reader.U32(16), reader.U32(20), reader.U32(24), reader.U32(8), reader.U32(32)}});
            pRole->m_ucAttachedValue = reader.U8(36);
            if (pRole != &g_objHero) {
                const CommandInfo cmd = MakeCommand(kAttachedCommand);
                pRole->SetCommand(&cmd, 0);
            }
            break;
        }
        case 2:
            pRole->DetachViewObject(reader.U32(12), reader.U32(16));
            break;
        default:
            return;
    }
    g_objHero.RefreshAttachedObjects();
}
