/*
 * Keeps invitations and team entries by key and countdowns by instance type, and posts a command
 * with the key or type when the interface has something to update. Process runs over the
 * countdowns and writes their last seconds to the chat, using the instance table for names. Ending
 * the forming drops entries and countdowns but leaves the invitations.
 */
#include "views/DungeonInviteMgr.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgDungeonInvite2530.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"

namespace {

const platform::data::CInstanceInfo* InstanceRecord(DWORD dwType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable80()->Find(dwType) : nullptr;
}

}  // namespace

void CDungeonInviteMgr::AddInvite(DWORD dwSeconds, const DWORD (&dwValue)[9]) {
    const DWORD dwKey = dwValue[4];
    // A full map still refreshes a key it holds; a new key is dropped and no command is posted.
    if (m_mapInvite.size() >= MAX_RECORD && !m_mapInvite.count(dwKey)) return;
    Invite invite{timeGetTime() + dwSeconds * 1000, {}};
    for (int i = 0; i < 9; ++i) invite.dwValue[i] = dwValue[i];
    m_mapInvite[dwKey] = invite;
    PostCmd(4127, dwKey);
}

// The invitation is returned whether or not its time has passed, so a caller that cares must
// compare dwExpire itself.
CDungeonInviteMgr::Invite CDungeonInviteMgr::GetInvite(DWORD dwKey) const {
    // An unknown key (a stray id from the server) reads as an empty record and
    // is not kept, so the map never grows past what AddInvite allows.
    auto it = m_mapInvite.find(dwKey);
    return it != m_mapInvite.end() ? it->second : Invite{};
}

void CDungeonInviteMgr::AddEntry(DWORD dwValue, DWORD dwKey, DWORD dwType, OBJID idRole) {
    if (m_mapEntry.size() >= MAX_RECORD && !m_mapEntry.count(dwKey)) return;
    Entry& entry = m_mapEntry[dwKey];
    entry = Entry{dwValue, dwKey, dwType, idRole};
    const platform::data::CInstanceInfo* pInstance = InstanceRecord(dwType);
    if (pInstance && pInstance->nCount != 0) {
        // With a count of 5 and a value of 2 the entry stores 3. Without a record or with a zero
        // count the value stays as given and 4128 is not posted.
        entry.dwValue = static_cast<DWORD>(pInstance->nCount) - dwValue;
        PostCmd(4128, dwKey);
    }
    if (idRole != 0 && idRole == g_objHero.GetID()) PostCmd(4126, dwType);
}

CDungeonInviteMgr::Entry CDungeonInviteMgr::GetEntry(DWORD dwKey) const {
    auto it = m_mapEntry.find(dwKey);
    return it != m_mapEntry.end() ? it->second : Entry{};
}

void CDungeonInviteMgr::PostRemove(DWORD dwKey) { PostCmd(4131, dwKey); }

void CDungeonInviteMgr::PostShow(DWORD dwValue) { PostCmd(4130, dwValue); }

void CDungeonInviteMgr::StartForming() {
    m_bForming = TRUE;
    PostCmd(4142, 0);
}

void CDungeonInviteMgr::EndForming() {
    PostCmd(4129, 0);
    m_mapTimer.clear();
    m_mapAnnounced.clear();
    m_mapEntry.clear();
    m_bForming = FALSE;
    PostCmd(4142, 0);
}

void CDungeonInviteMgr::SetTimer(DWORD dwType, DWORD dwMs) {
    if (m_mapTimer.size() >= MAX_RECORD && !m_mapTimer.count(dwType)) return;
    m_mapTimer[dwType] = timeGetTime() + dwMs;
    // Forgetting the last announced second lets a restarted countdown announce that same second
    // again.
    m_mapAnnounced.erase(dwType);
}

void CDungeonInviteMgr::Process() {
    const DWORD dwNow = timeGetTime();
    for (const auto& timer : m_mapTimer) {
        // Unsigned subtraction stays right when the clock wraps. 10999 ms left gives 10; 1 ms past
        // the end wraps to 4294967 seconds, which matches no announced value, so a finished
        // countdown is silent.
        const int nSeconds = static_cast<int>((timer.second - dwNow) / 1000);
        if (nSeconds != 50 && nSeconds != 30 && nSeconds != 20 && (nSeconds < 1 || nSeconds > 10)) continue;
        // One line for each second, however many frames it lasts.
        auto announced = m_mapAnnounced.find(timer.first);
        if (announced != m_mapAnnounced.end() && announced->second == nSeconds) continue;
        // Noted before the name check, so an instance without a usable name is looked up once a
        // second, not every frame.
        m_mapAnnounced[timer.first] = nSeconds;
        const platform::data::CInstanceInfo* pInstance = InstanceRecord(timer.first);
        if (!pInstance || pInstance->strName.empty() || pInstance->strName == "NULL") continue;
        char szLine[256] = {};
        FormatGameText(szLine, sizeof(szLine), GameText(310121), {pInstance->strName.c_str(), nSeconds});
        g_objChatMsgManager.AddMsg(szLine, 2005, 0xffffff, 0, 0, 0);
    }
}

BOOL CDungeonInviteMgr::SendInvite(DWORD dwFlags) {
    CMsgDungeonInvite2530 msg;
    return msg.Create(0, g_objHero.GetID(), dwFlags) && msg.Send();
}

// An unknown key still sends an answer, with 0 as its value, because GetInvite returns an empty
// record.
BOOL CDungeonInviteMgr::SendAnswer(DWORD dwKey) {
    CMsgDungeonInvite2530 msg;
    return msg.Create(1, dwKey, GetInvite(dwKey).dwValue[1]) && msg.Send();
}

// Unlike Reset, this leaves the state word and the dungeon id alone.
void CDungeonInviteMgr::Clear() {
    m_mapInvite.clear();
    m_mapTimer.clear();
    m_mapAnnounced.clear();
    m_mapEntry.clear();
    m_bForming = FALSE;
}

CDungeonInviteMgr* GetDungeonInviteMgr() {
    static CDungeonInviteMgr s_objMgr;
    return &s_objMgr;
}
