// One table of the request codes: the builder form of each code and where
// each of its arguments (in the form's order, the code left out) comes from.
#include "messages/MsgActionRequests.h"

#include <algorithm>
#include <iterator>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"

namespace {

// Where an argument comes from.
enum Arg : unsigned char {
    // Must keep the value 0. A row that lists fewer than seven arguments has the rest zero-filled,
    // so they read as Z: {HERO} stands for the hero's id followed by six zeros.
    Z,     // 0
    ONE,   // 1
    // Besides filling the id, this marks the row as dependent on the hero: SendActionRequest
    // refuses such a row while the hero's id is 0.
    HERO,  // the hero's id
    // The cell from GetPos, which can differ from the confirmed cell of SX and SY. Choose between
    // them per code, since the two are read from separate positions of the hero.
    CX,    // the hero's cell
    CY,
    SX,  // the hero's confirmed cell
    SY,
    DIR,  // the hero's direction
    // V1 to V5 must stay consecutive and in this order, because SendActionRequest finds the value
    // by subtracting V1. V3 - V1 is 2, which picks the third value. A new source belongs before
    // V1, with its own case in the switch.
    V1,   // the sender's values
    V2,
    V3,
    V4,
    V5,
};

// One request code. The form number chooses the builder call, and the arguments are listed in that
// form's order. A row must match its form: the positions beyond those the form reads are resolved
// but never passed on.
struct RequestRow {
    int nAction;
    int nForm;
    // Seven is the length of the longest form, number 2. A longer form would need this size, the
    // array a and the loop over it in SendActionRequest changed together.
    Arg args[7];
};

// The forms take, in order (code left out): 1 id, x, y, dir, data; 2 id,
// x, y, dir, low, high, stamp; 3 id; 4 value, id, data; 5 value, dir, data;
// 6 value, id, data; 7 value, id; 8 value, id, x, y; 9 id, value, data,
// dir; 10 value, x, y, dir, data; 11 id, data; 12 id, key; 13 value, id,
// data, key.
constexpr RequestRow kRequestRows[] = {
    // Role position and movement.
    {actionChgDir, 1, {HERO, CX, CY, DIR, Z}},
    {actionJump, 2, {V1, V2, V3, V4, V2, V3, V5}},
    {actionSynchro, 2, {HERO, Z, Z, DIR, CX, CY, Z}},
    {actionQueryPlayer, 1, {HERO, SX, SY, DIR, V1}},
    {actionSetTarget, 1, {HERO, CX, CY, DIR, V1}},
    // Poses and role effects.
    {actionPose, 1, {HERO, CX, CY, DIR, V1}},
    {actionPkMode, 1, {HERO, Z, Z, Z, V1}},
    {actionSkill305, 1, {ONE, Z, Z, V1, V1}},
    {actionNumenCarry, 4, {ONE, ONE, V1}},
    // Hero state.
    {actionHeroStatusA, 1, {HERO, Z, Z, Z, V1}},
    {actionToggleState, 4, {HERO, HERO, V1}},
    {actionOfflineTraining, 4, {V1, ONE, V2}},
    {actionItemPowerValue, 6, {ONE, ONE, V1}},
    {actionCounsellorItem, 6, {Z, HERO, V1}},
    {actionClientFlagNotice, 4, {HERO, HERO, V1}},
    {actionClientNotice, 4, {HERO, HERO, V1}},
    {actionClearGemSlot, 6, {V1, ONE, V2}},
    {actionQuerySecurityAdvice, 1, {ONE, ONE, ONE, ONE, Z}},
    {actionSecurityAdvice2, 3, {ONE}},
    {actionLuckyTurnSend, 12, {HERO, V1}},
    // Team, booth, relations, syndicate, broadcasts and notices.
    {actionTeamMark, 1, {HERO, Z, Z, Z, V1}},
    {actionCreateBooth, 2, {HERO, CX, CY, DIR, CX, CY, V1}},
    {actionCloseBooth, 1, {HERO, Z, Z, Z, Z}},
    {actionBoothQuery, 10, {V1, Z, Z, V4, Z}},
    {actionBoothBuy, 10, {V1, V2, V3, V4, Z}},
    {actionBoothAction9709, 10, {V1, V2, Z, V4, Z}},
    {actionBoothAction9710, 10, {V1, V2, Z, V4, Z}},
    {actionBoothDeposit, 10, {V1, V2, V3, V4, V5}},
    {actionBoothDeposit2, 10, {V1, V2, Z, V4, V5}},
    {actionBoothAction9713, 10, {V1, Z, Z, V4, Z}},
    {actionBoothAction9714, 10, {V1, V2, Z, V4, Z}},
    {actionQueryPlayerLook, 1, {V1, Z, Z, Z, V2}},
    {actionQueryRelation, 1, {HERO, Z, Z, Z, V1}},
    {actionQueryFriendInfo, 1, {HERO, Z, Z, Z, V1}},
    {actionStudentApply, 1, {HERO, Z, Z, V1, V2}},
    {actionTutorAnswer9601, 1, {HERO, Z, Z, Z, V1}},
    {actionTutorAnswer9602, 1, {HERO, Z, Z, Z, V1}},
    {actionTutorAction9603, 1, {HERO, Z, Z, Z, V1}},
    {actionTutorMemberQuery, 1, {HERO, Z, Z, Z, V1}},
    {actionTutorAction9606, 1, {HERO, Z, Z, Z, V1}},
    {actionTutorNotice, 1, {HERO, Z, Z, Z, V1}},
    {actionRelationAction, 7, {V1, V2}},
    {actionQueryPlayerCard, 6, {Z, ONE, V1}},
    {actionRelationSet10, 4, {ONE, ONE, V1}},
    {actionRelationSet9, 4, {ONE, ONE, V1}},
    {actionSynAction9598, 1, {V1, Z, Z, Z, V2}},
    {actionSynQuery9841, 3, {ONE}},
    {actionSynQuery9848, 3, {ONE}},
    {actionSynNotice, 4, {V1, V1, V2}},
    {actionBroadcastAction9697, 4, {ONE, V1, V2}},
    {actionBroadcastAction9698, 4, {ONE, ONE, V1}},
    {actionBroadcastAction9699, 4, {ONE, ONE, V1}},
    {actionBroadcastAction9700, 4, {ONE, ONE, V1}},
    {actionBroadcastAction9777, 9, {V1, V2, V3, V4}},
    {actionBroadcastAction9778, 4, {V1, ONE, V2}},
    {actionBroadcastAction9779, 4, {V1, ONE, V2}},
    {actionBroadcastAction9780, 4, {V1, ONE, V2}},
    {actionTalkNotice, 1, {V1, V2, V3, V4, V5}},
    {actionContinueYes, 3, {HERO}},
    {actionContinueNo, 3, {HERO}},
    {actionNotice1204A, 9, {HERO, V1, V2, Z}},
    {actionNotice1204B, 9, {HERO, V1, V2, V3}},
    {actionNotice1205, 6, {V1, HERO, V2}},
    {actionAwardNotice, 3, {V1}},
    {actionNpcConfirm, 11, {V1, V2}},
    {actionAgreeReply, 11, {HERO, V1}},
    // The hero's creatures.
    {actionPetAffinity, 9, {HERO, V1, V2, V3}},
    {actionPetCalcine9738, 6, {V1, V2, V3}},
    {actionPetCalcine9739, 6, {V1, V2, V3}},
    {actionPetCalcine9740, 7, {V1, V2}},
    {actionPetRebuild, 7, {V1, V2}},
    {actionPetFusion, 6, {V1, V2, V3}},
    {actionPetAction9743, 1, {HERO, Z, Z, Z, V1}},
    {actionPetStarQuery, 6, {ONE, V1, V2}},
    {actionPetFusion1, 6, {V1, V2, V3}},
    {actionPetFusion2, 6, {V1, V2, V3}},
    {actionPetStarQuery2, 13, {V1, V2, V3, V4}},
    {actionPetFusion6, 7, {V1, HERO}},
    {actionPetExchange, 4, {V1, V2, V3}},
    {actionPetFusion3, 6, {V1, V2, V3}},
    {actionPetFusion4, 6, {V1, V2, V3}},
    {actionPetDetail, 6, {ONE, V1, V2}},
    {actionPetPurchaseQuery, 3, {V1}},
    {actionPetStarRank, 1, {V1, Z, Z, V2, V3}},
    {actionTotem9839, 4, {ONE, ONE, V1}},
    {actionTotem9840, 6, {V1, HERO, V2}},
    {actionTotem9842, 4, {ONE, ONE, V1}},
    {actionTotem9846, 5, {V1, V2, V3}},
    {actionTotem9849, 6, {ONE, V1, V2}},
    {actionTotem9850, 6, {V1, V2, V3}},
    {actionPetBarSkill, 3, {V1}},
    {actionPetBarAction, 3, {V1}},
    // Requests of the hero's own operations.
    {actionRevive, 1, {HERO, Z, Z, Z, Z}},
    {actionRevive1, 1, {HERO, Z, Z, Z, Z}},
    {actionRevive2, 1, {HERO, Z, Z, Z, Z}},
    {actionStateTimeout, 1, {HERO, Z, Z, Z, Z}},
    {actionReviveOption1, 3, {HERO}},
    {actionReviveOption2, 3, {HERO}},
    {actionHeroRequest9553, 1, {HERO, CX, CY, DIR, Z}},
    {actionHeroRequest9628, 1, {HERO, CX, CY, DIR, Z}},
    {actionTaskAction9607, 1, {HERO, CX, CY, DIR, V1}},
    {actionTaskAction9608, 1, {HERO, CX, CY, DIR, V1}},
    {actionTaskAction9610, 1, {HERO, CX, CY, DIR, V1}},
    {actionTaskAction9611, 1, {HERO, CX, CY, DIR, V1}},
    {actionTaskAction9615, 1, {HERO, CX, CY, DIR, V1}},
    {actionTaskAction9617, 1, {HERO, CX, CY, DIR, V1}},
    {actionHeroRequest9715, 3, {HERO}},
    {actionHeroRequest9766, 4, {HERO, HERO, V1}},
    {actionHeroRequest9767, 4, {HERO, HERO, V1}},
    {actionClickRequest, 7, {V1, HERO}},
    {actionTitle, 1, {HERO, V1, V2, Z, V3}},
    {actionHeroIdle, 3, {HERO}},
    {actionHeroRequest9838, 9, {HERO, V1, V2, Z}},
    {actionChangeCoat, 4, {V1, HERO, V2}},
    {actionRemoteBrowse, 1, {HERO, Z, Z, V1, Z}},
    {actionSpecialSkill, 3, {HERO}},
    {actionSpecialSkill2, 3, {HERO}},
    {actionEnterHall, 3, {HERO}},
    {actionRaiseRequest, 11, {V1, Z}},
};

// Searches the table from the top, so the first row of a code counts. The pointer leads into the
// constant table and stays valid for the whole run; null means the code is not a request.
const RequestRow* FindRow(int nAction) {
    const auto it = std::find_if(std::begin(kRequestRows), std::end(kRequestRows),
                                 [nAction](const RequestRow& row) { return row.nAction == nAction; });
    return it != std::end(kRequestRows) ? it : nullptr;
}

// A forbidden cell under the hero refuses the request with text 230263.
bool RefusedOnForbiddenCell() {
    // With no current map there is no cell to test, and the request is let through.
    CGameMap* pMap = GetGameMap();
    CMyPos posCell{0, 0};
    g_objHero.GetPos(posCell);
    if (!pMap || !pMap->IsForbiddenCell(posCell.x, posCell.y)) return false;
    // Refusing has visible effects, a chat line and a posted command, so this must be called only
    // for a request that is really about to be sent.
    g_objChatMsgManager.AddMsg(GameText(230263), 2005, 0xff0000, 0, 0, 0);
    PostCmd(99, 0);
    return true;
}

}  // namespace

// Tells only whether the table has a row. A known code can still be refused by SendActionRequest,
// for instance by its sender conditions or a zero hero id.
BOOL IsActionRequest(int nAction) { return FindRow(nAction) ? TRUE : FALSE; }

// Works in four steps: find the row, apply the conditions of single codes, resolve the row's
// sources into numbers, then call the builder of its form. TRUE means the message was built and
// handed to Send, not that the server accepted it.
BOOL SendActionRequest(int nAction, DWORD dwValue1, DWORD dwValue2, DWORD dwValue3, DWORD dwValue4, DWORD dwValue5) {
    const RequestRow* pRow = FindRow(nAction);
    // An unknown code leaves before any of the conditions below can post a command or show a text.
    if (!pRow) return FALSE;
    CHero& hero = g_objHero;
    // Only the exact value 1 diverts the request to the posted command. The caller still gets
    // FALSE, because no message went out.
    if (nAction == actionHeroRequest9553 && hero.m_server.ucRequestFlag == 1) {
        PostCmd(2002, 0);
        return FALSE;
    }
    // The code is tested first on purpose: the short circuit keeps the cell check, with its chat
    // line and posted command, away from all other requests.
    if ((nAction == actionEnterHall || nAction == actionPetBarAction) && RefusedOnForbiddenCell()) return FALSE;
    // The value goes into the direction slot of this code's row, and 0 is refused without any
    // message.
    if (nAction == actionRemoteBrowse && dwValue1 == 0) return FALSE;
    // A request that names the hero needs its id, whatever its form refuses.
    if (hero.GetID() == 0 && std::find(std::begin(pRow->args), std::end(pRow->args), HERO) != std::end(pRow->args))
        return FALSE;

    // Both positions are read once, before the loop, so the x and y of a row come from the same
    // moment.
    CMyPos posCell{0, 0};
    hero.GetPos(posCell);
    const CMyPos posServer = hero.GetServerPos();
    const DWORD dwValue[5] = {dwValue1, dwValue2, dwValue3, dwValue4, dwValue5};
    DWORD a[7] = {};
    // Turns each source into a number. Example: actionJump called with 7, 100, 200, 3, 0 has the
    // row V1, V2, V3, V4, V2, V3, V5 and gives 7, 100, 200, 3, 100, 200, 0. Form 2 then passes the
    // cell twice, as x and y and again as the two data words.
    for (int i = 0; i < 7; ++i) {
        switch (pRow->args[i]) {
            case Z: a[i] = 0; break;
            case ONE: a[i] = 1; break;
            case HERO: a[i] = hero.GetID(); break;
            // Cells are signed and are held as DWORD for the moment; n() below turns them back
            // into int for the builders.
            case CX: a[i] = static_cast<DWORD>(posCell.x); break;
            case CY: a[i] = static_cast<DWORD>(posCell.y); break;
            case SX: a[i] = static_cast<DWORD>(posServer.x); break;
            case SY: a[i] = static_cast<DWORD>(posServer.y); break;
            case DIR: a[i] = static_cast<DWORD>(hero.GetDir()); break;
            // What remains is V1 to V5. The default relies on every other source having its own
            // case, since a source below V1 would give a negative index.
            default: a[i] = dwValue[pRow->args[i] - V1]; break;
        }
    }
    const auto n = [&a](int i) { return static_cast<int>(a[i]); };
    // Keeps the low 16 bits only, so a value above 65535 wraps: 70000 becomes 4464. Form 2 uses it
    // for the halves of the data field.
    const auto w = [&a](int i) { return static_cast<WORD>(a[i]); };
    CMsgAction msg;
    BOOL bBuilt = FALSE;
    // The numbers are the forms listed above kRequestRows. The code is not among the arguments and
    // is put in where each builder expects it, before the data in forms 1 and 10 and before the
    // key in form 13. A form without a case leaves bBuilt FALSE.
    switch (pRow->nForm) {
        case 1: bBuilt = msg.Create(a[0], n(1), n(2), n(3), nAction, a[4]); break;
        case 2: bBuilt = msg.Create(a[0], n(1), n(2), n(3), nAction, w(4), w(5), a[6]); break;
        case 3: bBuilt = msg.Create(a[0], nAction); break;
        case 4: bBuilt = msg.CreateValued(a[0], a[1], a[2], nAction); break;
        case 5: bBuilt = msg.CreateValuedDir(a[0], n(1), a[2], nAction); break;
        // Forms 6 and 7 call the same builder name and differ in the data argument: form 7 leaves
        // it out, so the choice rests on the number of arguments.
        case 6: bBuilt = msg.CreateValuedMarked(a[0], a[1], a[2], nAction); break;
        case 7: bBuilt = msg.CreateValuedMarked(a[0], a[1], nAction); break;
        case 8: bBuilt = msg.CreateValuedCell(a[0], a[1], n(2), n(3), nAction); break;
        case 9: bBuilt = msg.CreateValuedDirMarked(a[0], a[1], a[2], n(3), nAction); break;
        case 10: bBuilt = msg.CreateValuedCellDir(a[0], n(1), n(2), n(3), nAction, a[4]); break;
        case 11: bBuilt = msg.CreateUnstamped(a[0], a[1], nAction); break;
        case 12: bBuilt = msg.CreateKeyed(a[0], a[1], nAction); break;
        case 13: bBuilt = msg.CreateValuedKeyed(a[0], a[1], a[2], nAction, a[3]); break;
        default: break;
    }
    // A refused build ends here, before the booth text is cleared, so the hero's text changes only
    // once the closing request has gone to Send.
    if (!bBuilt) return FALSE;
    msg.Send();
    // Closing the booth clears the hero's booth text.
    if (nAction == actionCloseBooth) hero.SetTimedText("", -1);
    return TRUE;
}
