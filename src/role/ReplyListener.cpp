/*
 * Gives listeners numeric ids so that a later answer can find the object that asked. Reply
 * listeners register themselves in a global map, send their id along with a request, and get the
 * answer through Dispatch. Confirm listeners do the same through a manager, with the id placed in
 * the request data. Destructors remove the entries, and id 0 stands for "not registered"
 * throughout.
 */
#include "role/ReplyListener.h"

#include <new>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "messages/MsgStringAction.h"

namespace {

constexpr int kActionRequest = 450;
constexpr unsigned kMaxId = 65535;

std::map<DWORD, CReplyListener*> g_mapReplyListener;
DWORD g_idLastReply = 0;

// The id after `idLast` in 1..65,535 that no entry of the map holds; 0 when all are taken.
template <typename Map>
typename Map::key_type NextFreeId(const Map& map, typename Map::key_type idLast) {
    typename Map::key_type id = idLast;
    for (unsigned n = 0; n < kMaxId; ++n) {
        // Wraps from 65535 to 1, so recently freed ids are not reused until the count comes round.
        id = static_cast<unsigned>(id) >= kMaxId ? 1 : id + 1;
        if (!map.count(id)) return id;
    }
    return 0;
}

}  // namespace

CReplyListener::CReplyListener() {
    m_idListener = NextFreeId(g_mapReplyListener, g_idLastReply);
    if (m_idListener == 0) return;
    g_idLastReply = m_idListener;
    g_mapReplyListener[m_idListener] = this;
}

CReplyListener::~CReplyListener() {
    auto it = g_mapReplyListener.find(m_idListener);
    // Erases the entry only if it belongs to this object, so another listener under the same id
    // stays registered.
    if (it != g_mapReplyListener.end() && it->second == this) g_mapReplyListener.erase(it);
}

BOOL CReplyListener::SendRequest(const char* pszText) {
    if (!pszText) return FALSE;
    CMsgStringAction msg;
    // The cast loses nothing, since ids end at 65535.
    if (!msg.Create(kActionRequest, pszText, 0, static_cast<WORD>(m_idListener))) return FALSE;
    return msg.Send();
}

void CReplyListener::Dispatch(unsigned idListener, const CStringPack* pStrings, WORD usValue) {
    if (idListener == 0 || !pStrings) return;
    auto it = g_mapReplyListener.find(idListener);
    // An answer for a listener that has since been destroyed ends here.
    if (it == g_mapReplyListener.end()) return;
    it->second->OnReply(pStrings, usValue);
}

CConfirmListener::CConfirmListener() : m_idEvent(0) {
    if (CConfirmListenerMgr* pMgr = GetConfirmListenerMgr()) m_idEvent = pMgr->Register(this);
}

CConfirmListener::~CConfirmListener() {
    // Also works for a listener that got no id: 0 is never handed out, so nothing is erased.
    if (CConfirmListenerMgr* pMgr = GetConfirmListenerMgr()) pMgr->Unregister(m_idEvent);
}

void CConfirmForwardListener::OnConfirmOk(CMyData* pData) {
    if (m_pOwner) m_pOwner->OnConfirmOk(pData);
}

void CConfirmForwardListener::OnConfirmCancel(CMyData* pData) {
    if (m_pOwner) m_pOwner->OnConfirmCancel(pData);
}

void CConfirmForwardListener::OnConfirmEvent(CMyData* pData) {
    if (m_pOwner) m_pOwner->OnConfirmEvent(pData);
}

int CConfirmForwardListener::AskConfirm(CMyData& request) {
    request["EventIdOkCFM"].SetInt(GetEventId());
    const auto& children = request.GetChildren();
    const auto it = children.find(CMyString("confirmTypeCFM"));
    // Keeps a confirm type the caller has set, but replaces a missing, non-integer or zero one
    // with 2.
    if (it == children.end() || it->second->GetType() != CMyData::TYPE_INT || it->second->GetInt() == 0)
        request["confirmTypeCFM"].SetInt(2);
    return PostCmdData1128(request, 100001);
}

int CConfirmListenerMgr::Register(CConfirmListener* pListener) {
    const int id = NextFreeId(m_mapListener, m_idLast);
    if (id == 0) return 0;
    m_idLast = id;
    m_mapListener[id] = pListener;
    return id;
}

void CConfirmListenerMgr::Unregister(int idEvent) { m_mapListener.erase(idEvent); }

CConfirmListener* CConfirmListenerMgr::Find(int idEvent) const {
    auto it = m_mapListener.find(idEvent);
    return it == m_mapListener.end() ? nullptr : it->second;
}

CConfirmListenerMgr* GetConfirmListenerMgr() {
    // Never deleted, so listeners destroyed at program exit can still unregister.
    static CConfirmListenerMgr* s_pMgr = new (std::nothrow) CConfirmListenerMgr;
    return s_pMgr;
}
