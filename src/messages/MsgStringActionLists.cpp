// String actions for the small managers: the complaint list, the totem
// record, the radar counters, the counsellor state, the hero's short text,
// the keyed list, the detained-item lists, the pending leave-message, the
// quiz total and the child clients that went away.
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "role/Dummy.h"
#include "hero/KeyedDataMgr.h"
#include "items/PromptQueue.h"
#include "items/DetainedManager.h"
#include "items/Item.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "shell/MProcessManager.h"
#include "social/LeaveMsgManager.h"
#include "views/QuizManager.h"
#include "views/Radar.h"

namespace {

constexpr int kListsChannel = 2005;
constexpr unsigned kListsChatColour = 0xff0000;
// Room for one text of detained list 1; the other lists use the whole first-text size.
constexpr int kDetainedTextSize = 128;

// Formats a game text and puts it in the chat; if the formatting fails, no line appears.
void ListsFormatLine(DWORD idFormat, std::initializer_list<GameTextArg> args) {
    char szText[256];
    if (FormatGameText(szText, sizeof szText, GameText(idFormat), args))
        g_objChatMsgManager.AddMsg(szText, kListsChannel, kListsChatColour, 0, 0, 0);
}

// The list, kind marker and command of a detained-item code.
struct DetainedCode {
    // The action code that DetainedList looks up.
    int nAction;
    // Number of the list the records go to, also noted on each item.
    int nList;
    // Marker copied into each record; 1 also means that the text holds only id and name.
    DWORD dwKind;
    // Posted with dwCmdData once the whole message has been read.
    DWORD dwCmd;
    DWORD dwCmdData;
};
// Lists 1 and 3 are of kind 2, lists 2 and 4 of kind 1. Lists 3 and 4 share command 3207 and are
// told apart by its data, 1 and 0.
constexpr DetainedCode kDetainedCodes[] = {
    {STRACT_DETAINED_LIST1, 1, 2, 3206, 0},
    {STRACT_DETAINED_LIST3, 3, 2, 3207, 1},
    {STRACT_DETAINED_LIST2, 2, 1, 3205, 0},
    {STRACT_DETAINED_LIST4, 4, 1, 3207, 0},
};

// One detained record from its text. Lists 1 and 3 scan six fields (list 1
// "%u %s %d %d %u %u", list 3 "%u %s %d %u %u %u"); lists 2 and 4 only the
// id and the name. What does not scan stays 0.
DetainedRecord DetainedFromText(const DetainedCode& code, const char* pszText) {
    DetainedRecord record;
    record.dwKind = code.dwKind;
    unsigned u1 = 0, u5 = 0, u6 = 0;
    int n3 = 0;
    int n4 = 0;
    // Starts empty, so a text without a name gives an empty name. The width 19 in the scans needs
    // at least 20 bytes here.
    char szName[sizeof record.szName] = "";
    // Kind 1 stands for lists 2 and 4.
    if (code.dwKind == 1) {
        std::sscanf(pszText, "%u %19s", &u1, szName);
    } else if (code.nList == 1) {
        std::sscanf(pszText, "%u %19s %d %d %u %u", &u1, szName, &n3, &n4, &u5, &u6);
    } else {
        // List 3 sends the fourth field unsigned; it is scanned as such and then put in the same
        // place as the signed one of list 1.
        unsigned u4 = 0;
        std::sscanf(pszText, "%u %19s %d %u %u %u", &u1, szName, &n3, &u4, &u5, &u6);
        n4 = static_cast<int>(u4);
    }
    record.idRecord = u1;
    SafeStrCopy(record.szName, sizeof record.szName, szName);
    // For list 1, "7 Sword 3 1 500 900" gives id 7, first value 3, state 1, second value 500 and
    // price 900.
    record.dwPrice = u6;
    record.dwFirstValue = static_cast<DWORD>(n3);
    record.dwSecondValue = u5;
    record.nState = n4;
    return record;
}

}  // namespace

namespace msgstract {

void ComplaintFlag(const CMsgStringAction::Record&) { GetPromptQueue()->SetAnswerFlag(1); }

// Serves more than one action: the open action notifies with 1, any other with 0.
void ComplaintOpen(const CMsgStringAction::Record& rec) {
    GetPromptQueue()->Notify(rec.usAction == STRACT_COMPLAINT_OPEN ? 1 : 0);
}

void TotemText(const CMsgStringAction::Record& rec) { GetPetTotemManager()->AddChatLine(rec.szText); }

// Any value but 0 counts as 1. The chat line and command 1636 do not depend on the radar being
// there.
void RadarCount(const CMsgStringAction::Record& rec) {
    const bool bOne = rec.dwData != 0;
    if (CRadar* pRadar = GetRadar()) {
        pRadar->CountMark(bOne ? 1 : 0);
        pRadar->Refresh();
    }
    if (rec.nStrings > 0) {
        char szName[100];
        rec.GetString(0, szName, sizeof szName);
        // The same value picks the text: 143392 for 1, 143393 for 0.
        ListsFormatLine(bOne ? 143392 : 143393, {szName});
    }
    PostCmd(1636);
}

// The time of arrival goes along with the two words.
void CounsellorState(const CMsgStringAction::Record& rec) {
    GetCounsellorManager()->SetState(rec.usData1, rec.usData2, timeGetTime());
}

void ShortText(const CMsgStringAction::Record& rec) {
    if (rec.dwData == 0) return;
    // Sized after the hero's field, so the hero and the dummy below get the text cut at the same
    // length.
    char szText[sizeof g_objHero.m_szShortText];
    rec.GetString(0, szText, sizeof szText);
    SafeStrCopy(g_objHero.m_szShortText, sizeof g_objHero.m_szShortText, szText);
    // The owner of the inspected small account.
    GetEquipViewDummy()->SetOwnerName(szText);
    PostCmd(3725);
}

void KeyedList(const CMsgStringAction::Record& rec) {
    CKeyedDataMgr* pMgr = GetKeyedDataMgr();
    // The message replaces the whole list, so one without strings leaves it empty.
    pMgr->ClearList();
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        rec.GetString(i, szText, sizeof szText);
        unsigned uKey = 0;
        int nValue = 0;
        char szName[64];
        // The text has the value before the name, AddEntry takes it after: "12 5 Rose" becomes key
        // 12, name Rose, value 5. Strings that do not scan are left out.
        if (std::sscanf(szText, "%u %d %63s", &uKey, &nValue, szName) == 3) pMgr->AddEntry(uKey, szName, nValue);
    }
    PostCmd(3740);
}

// A value other than 0 asks for the list anew with the hero's id; 0 posts 1214 with 4 instead.
void KeyedReq286(const CMsgStringAction::Record& rec) {
    if (rec.dwData != 0) GetKeyedDataMgr()->SendListQuery(g_objHero.GetID());
    else PostCmd(1214, 4);
}

// Handles the four detained lists through the table above, which supplies list, kind and command.
// An action that is not in the table does nothing.
void DetainedList(const CMsgStringAction::Record& rec) {
    const DetainedCode* pCode = nullptr;
    for (const DetainedCode& code : kDetainedCodes)
        if (code.nAction == rec.usAction) pCode = &code;
    if (!pCode) return;
    CDetainedManager* pMgr = GetDetainedManager();
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    // Every string gives a record, whether it scans or not.
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        rec.GetString(i, szText, pCode->nList == 1 ? kDetainedTextSize : static_cast<int>(sizeof szText));
        DetainedRecord record = DetainedFromText(*pCode, szText);
        // Each record gets an item of its own, marked with the list it belongs to.
        record.pItem = new CItem;
        record.pItem->m_nDetainedList = pCode->nList;
        CItem* pItem = record.pItem;
        // If the manager refuses the record nobody else holds the new item, so it is released
        // here.
        if (!pMgr->AddRecord(pCode->nList, record)) pItem->Release();
    }
    // Sent once after all strings, even if there were none.
    PostCmd(pCode->dwCmd, pCode->dwCmdData);
}

// The text names two roles, "id name id name", and the value is the amount. The hero sees a notice
// only as one of the two; the first id is checked first.
void DetainedNotice(const CMsgStringAction::Record& rec) {
    if (rec.dwData < 1 || !rec.szText[0]) return;
    unsigned idA = 0, idB = 0;
    char szNameA[32], szNameB[32];
    if (std::sscanf(rec.szText, "%u %31s %u %31s", &idA, szNameA, &idB, szNameB) != 4) return;
    const int nAmount = static_cast<int>(rec.dwData);
    if (idA == g_objHero.GetID()) {
        g_objChatMsgManager.AddMsgFormat(kListsChannel, GameText(170037), {nAmount});
        PostCmd1126(13, 0);
        PostCmd(3200, 1);
    } else if (idB == g_objHero.GetID()) {
        // The second role is told the amount and the name of the first; the first role's line
        // above has the amount alone.
        ListsFormatLine(170038, {nAmount, szNameA});
        PostCmd1126(16, 0);
        PostCmd(3200, 1);
    }
}

void LeaveMsg(const CMsgStringAction::Record& rec) {
    // Name and words are needed together, so a message with fewer than two strings leaves the
    // pending pair alone.
    if (rec.nStrings < 2) return;
    char szName[30];
    char szWords[CMsgStringAction::FIRST_TEXT_SIZE];
    rec.GetString(0, szName, sizeof szName);
    rec.GetString(1, szWords, sizeof szWords);
    GetLeaveMsgManager()->SetPendingPair(szName, szWords);
    PostCmd(3701);
}

// The value is added to the total, so the same message twice counts twice.
void QuizScore(const CMsgStringAction::Record& rec) { GetQuizManager()->AddScore(static_cast<int>(rec.dwData)); }

// Only the main client keeps track of the children; others ignore the message.
void ChildGone(const CMsgStringAction::Record& rec) {
    if (!GetKeyedDataMgr()->IsMainClient()) return;
    unsigned uKey = 0, uValue = 0;
    char szName[32];
    int n4 = 0, n5 = 0;
    // All five fields must scan, though only the key is used.
    if (std::sscanf(rec.szText, "%u %u %31s %d %d", &uKey, &uValue, szName, &n4, &n5) != 5) return;
    // The role and the process entry go first, so that the list sent to all at the end is made
    // after the removal.
    GetKeyedDataMgr()->DelRole(uKey);
    CMProcessManager* pProcess = CMProcessManager::Instance();
    pProcess->RemoveById(uKey);
    PostCmd(3723);
    pProcess->SendListToAll();
}

}  // namespace msgstract
