/*
 * Handles a received message that plays a named effect on a role and may print a chat line. The
 * code selects the effect name and, together with the number, a text template from the role data;
 * the strings packed in the message fill that template. The two halves are independent: a missing
 * role or effect does not stop the text, and a number of 0 ends the work after the effect. Process
 * takes its input from fixed packet offsets and keeps no state of its own between messages.
 */
#include "messages/MsgShowEffect.h"

#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMapManager.h"
#include "messages/MsgReader.h"
#include "platform/data/RoleData.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr unsigned kShowStrings = 12;
constexpr int kShowArgs = 6;
constexpr int kShowArgSize = 256;
constexpr int kShowLineSize = 1024;
constexpr DWORD kShowChannel = 2005;
constexpr DWORD kShowColour = 0xFF0000;

// The template formatted with exactly the strings read (1 to 6).
BOOL FormatShowLine(char* pszLine, const char* pszTemplate, const std::string* pArgs, int nArgs) {
    const char* a[kShowArgs];
    // All six pointers are set whatever nArgs is, so pArgs must hold six elements; the ones not
    // read are empty strings.
    for (int i = 0; i < kShowArgs; ++i) a[i] = pArgs[i].c_str();
    switch (nArgs) {
    case 1: return FormatGameText(pszLine, kShowLineSize, pszTemplate, {a[0]});
    case 2: return FormatGameText(pszLine, kShowLineSize, pszTemplate, {a[0], a[1]});
    case 3: return FormatGameText(pszLine, kShowLineSize, pszTemplate, {a[0], a[1], a[2]});
    case 4: return FormatGameText(pszLine, kShowLineSize, pszTemplate, {a[0], a[1], a[2], a[3]});
    case 5: return FormatGameText(pszLine, kShowLineSize, pszTemplate, {a[0], a[1], a[2], a[3], a[4]});
    default: return FormatGameText(pszLine, kShowLineSize, pszTemplate, {a[0], a[1], a[2], a[3], a[4], a[5]});
    }
}

}  // namespace

void CMsgShowEffect::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usCode = reader.U16(4);
    const WORD usNumber = reader.U16(6);
    // Codes 8 to 11 ignore the role id in the message and play on the hero.
    const bool bOnHero = usCode >= 8 && usCode <= 11;
    CPlayer* pRole = bOnHero ? static_cast<CPlayer*>(&g_objHero)
                             : GetGameMapManager()->FindRoleInAllMaps(reader.U32(8), TRUE);
    IRoleDataEx* pData = RoleDataQueryEx();
    const char* pszEffect = pData ? pData->QueryInfo26(usCode) : nullptr;
    if (pRole && pszEffect && *pszEffect) {
        // Codes played on the hero restart an effect that runs.
        if (bOnHero && pRole->m_objEffect.Test(pszEffect)) pRole->m_objEffect.Del(pszEffect);
        pRole->m_objEffect.Add(pszEffect);
    }
    if (usNumber == 0) return;
    // The number counts from 1 and the lookup from 0: number 3 asks for entry 2.
    const char* pszTemplate = pData ? pData->QueryInfo27(usCode, usNumber - 1) : nullptr;
    const unsigned nStrings = reader.GetStrAmount(kShowStrings);
    if (nStrings == 0) {
        if (pszTemplate) g_objChatMsgManager.AddMsg(pszTemplate, kShowChannel, kShowColour, 0, 0, 0);
        return;
    }
    std::string args[kShowArgs];
    const int nArgs = nStrings < static_cast<unsigned>(kShowArgs) ? static_cast<int>(nStrings) : kShowArgs;
    for (int i = 0; i < nArgs; ++i) {
        char szArg[kShowArgSize] = "";
        reader.GetString(kShowStrings, static_cast<unsigned>(i), szArg, kShowArgSize);
        args[i] = szArg;
    }
    if (!pszTemplate) return;
    char szLine[kShowLineSize] = "";
    // Seven or more strings do not fit the six arguments, so the template goes out as it stands.
    if (nStrings > static_cast<unsigned>(kShowArgs))
        SafeStrCopy(szLine, kShowLineSize, pszTemplate);
    else
        FormatShowLine(szLine, pszTemplate, args, nArgs);
    // These two pairs of code and string count also give the corps war manager a notice, built
    // from a second template with the same arguments, and their line goes to channel 2000 instead
    // of 2005.
    if ((usCode == 18 && nStrings == 2) || (usCode == 19 && nStrings == 3)) {
        char szNotice[kShowLineSize] = "";
        FormatShowLine(szNotice, GameText(usCode == 18 ? 161047 : 161048), args, nArgs);
        GetCorpsWarManager()->AddNotice(szNotice);
        g_objChatMsgManager.AddMsg(szLine, 2000, 0xFF0000FF, 16, 0, 0);
        PostCmd(1873, 1);
        return;
    }
    g_objChatMsgManager.AddMsg(szLine, kShowChannel, kShowColour, 0, 0, 0);
}
