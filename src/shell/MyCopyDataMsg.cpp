/*
 * Builds, reads and acts on the small records that running clients of one account exchange through
 * WM_COPYDATA. An arriving block goes through CreateFromBlock, which picks a record object by type
 * and parses it, and then through that object's Process, which checks the account and target, or
 * the sender, and hands the work to the process manager, the hero's team or a window. Command and
 * list records going out are filled by Create and delivered by Send to the window named in their
 * header. Fields sit at fixed offsets, low byte first, so writers and getters must change
 * together.
 */
#include "shell/MyCopyDataMsg.h"

#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "gui/MyWnd.h"
#include "hero/KeyedDataMgr.h"
#include "messages/MsgBuild.h"
#include "network/NetMsg.h"
#include "network/ServerLogin.h"
#include "platform/core/Profile.h"
#include "platform/mfc/Wnd.h"
#include "platform/mfc/WinApp.h"
#include "platform/ui/Messages.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "social/Team.h"
#include "ui/system/DlgConfirm.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

constexpr int kViewMargin = 8;
constexpr DWORD kCmdTeamInvite = 4212;
constexpr DWORD kTeamInviteValue = 6;
constexpr DWORD kTextTeamLeft = 300150;

// Low byte first: E9 03 reads as 0x03E9, which is 1001. The unsigned casts keep a byte of 0x80 or
// more from sign-extending and filling the high byte with ones.
WORD CopyDataWord(const char* p) {
    return static_cast<WORD>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

DWORD CopyDataDword(const char* p) {
    return static_cast<DWORD>(CopyDataWord(p)) | (static_cast<DWORD>(CopyDataWord(p + 2)) << 16);
}

// Records carry window handles as 32 bits and this widens them with zeros, so a handle survives
// the trip when it fits in 32 bits.
HWND CopyDataHandle(DWORD dw) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(dw)); }

// A zero-terminated text of a field, never read past the field.
std::string CopyDataText(const char* pField, size_t nFieldSize) {
    return std::string(pField, strnlen(pField, nFieldSize));
}

}  // namespace

// m_pMsg points into the object's own buffer; a member-wise copy would still point at the source's
// buffer, so copying has to stay disabled.
CMyCopyDataMsg::CMyCopyDataMsg() : m_pMsg(m_bufMsg) { Clear(); }

void CMyCopyDataMsg::Clear() {
    std::memset(m_bufMsg, 0, sizeof m_bufMsg);
    // 1000 is 0x03E8, stored as E8 03. The size field stays 0, which makes GetCount of a cleared
    // list record 0.
    m_bufMsg[2] = static_cast<char>(TYPE_EMPTY & 0xFF);
    m_bufMsg[3] = static_cast<char>(TYPE_EMPTY >> 8);
}

WORD CMyCopyDataMsg::GetSize() const { return CopyDataWord(m_pMsg); }
WORD CMyCopyDataMsg::GetType() const { return CopyDataWord(m_pMsg + 2); }
DWORD CMyCopyDataMsg::GetAccountId() const { return CopyDataDword(m_pMsg + 4); }
DWORD CMyCopyDataMsg::GetSender() const { return CopyDataDword(m_pMsg + 8); }
DWORD CMyCopyDataMsg::GetTarget() const { return CopyDataDword(m_pMsg + 12); }

DWORD CMyCopyDataMsg::OwnFrame() {
    if (!g_pMyWnd || !g_pMyWnd->GetSafeHwnd()) return 0;
    return static_cast<DWORD>(reinterpret_cast<uintptr_t>(g_pMyWnd->GetSafeHwnd()));
}

// Call this before writing any body field: the Clear wipes the whole buffer, and fields left
// unwritten then travel as zero.
void CMyCopyDataMsg::PutOwnHeader(WORD usSize, WORD usType, DWORD dwTarget) {
    Clear();
    msgbuild::PutHeader(m_bufMsg, usSize, usType);
    msgbuild::PutDword(m_bufMsg + 4, g_idAccount);
    msgbuild::PutDword(m_bufMsg + 8, OwnFrame());
    msgbuild::PutDword(m_bufMsg + 12, dwTarget);
}

// Stricter than the target test in the Process methods: a target of 0 matches here only while this
// client has no frame window.
BOOL CMyCopyDataMsg::IsForMe(const CMyCopyDataMsg& record) const {
    return record.GetAccountId() == g_idAccount && record.GetTarget() == OwnFrame();
}

// SendMessage returns after the receiver has handled the record, so the record may live on the
// caller's stack. TRUE means that there was a target, not that the receiver acted on it.
BOOL CMyCopyDataMsg::Send() {
    const DWORD dwTarget = GetTarget();
    if (!dwTarget) return FALSE;
    COPYDATASTRUCT copy{};
    copy.dwData = 0;
    copy.cbData = GetSize();
    copy.lpData = m_pMsg;
    ::SendMessageA(CopyDataHandle(dwTarget), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    return TRUE;
}

void CMyCopyDataMsg::PostToFrame(HWND hWnd, WPARAM code, LPARAM value) {
    if (hWnd) ::SendMessageA(hWnd, WM_MPROCESS_NOTIFY, code, value);
}

BOOL CMyCommandMsg::Create(HWND hTarget, WORD usCode, DWORD dwValue1, const char* pszText) {
    return Create(hTarget, usCode, dwValue1, 0, 0, pszText);
}

BOOL CMyCommandMsg::Create(HWND hTarget, WORD usCode, DWORD dwValue1, DWORD dwValue2, DWORD dwValue3,
                           const char* pszText) {
    const DWORD dwTarget = static_cast<DWORD>(reinterpret_cast<uintptr_t>(hTarget));
    // Tested before anything is written, so a refused call leaves the record as it was.
    if (!dwTarget) return FALSE;
    PutOwnHeader(SIZE, TYPE_COMMAND, dwTarget);
    msgbuild::PutWord(m_bufMsg + 16, usCode);
    msgbuild::PutDword(m_bufMsg + 20, dwValue1);
    msgbuild::PutDword(m_bufMsg + 24, dwValue2);
    msgbuild::PutDword(m_bufMsg + 28, dwValue3);
    // The text field ends the record: 32 + 16 = 48, the SIZE in the header. Without a text it
    // keeps the zeros of PutOwnHeader.
    if (pszText && pszText[0]) msgbuild::PutBounded(m_bufMsg + 32, TEXT_SIZE, pszText);
    return TRUE;
}

WORD CMyCommandMsg::GetCode() const { return CopyDataWord(m_pMsg + 16); }

// Value 1 is read at 20, value 2 at 24 and value 3 at 28; any other n gives 0.
DWORD CMyCommandMsg::GetValue(int n) const { return n >= 1 && n <= 3 ? CopyDataDword(m_pMsg + 16 + 4 * n) : 0; }

// Value 1 is the role and value 2 tells a request (1) from a leave (anything else). A request from
// an unlisted role is dropped. Value 3 set makes a request post the invite command and a leave
// show its message.
void CMyCommandMsg::OnTeamEvent(HWND hSender) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    CTeam& team = g_objHero.GetTeam();
    const DWORD idRole = GetValue(1);
    const MP_CLIENT_ENTRY* pEntry = pMgr->FindById(idRole);
    if (GetValue(2) == 1) {
        if (!pEntry) return;
        // A client already in a team answers 2027 and registers nothing.
        if (team.GetAmount() > 0) {
            CMyCommandMsg answer;
            if (answer.Create(hSender, 2027, 0)) answer.Send();
            return;
        }
        team.SetRegistration(idRole, pEntry->szName);
        if (GetValue(3) != 0) PostCmd(kCmdTeamInvite, kTeamInviteValue);
        return;
    }
    // With value 3 at 0, a leave counts only when it names the leader's role; otherwise the
    // registration is cleared whoever leads.
    if (GetValue(3) == 0 && team.GetLeaderId() != idRole) return;
    // The question names the listed role; an unlisted one is not asked about.
    if (GetValue(3) != 0 && pEntry) {
        char szText[256] = "";
        if (FormatGameText(szText, sizeof szText, GameText(kTextTeamLeft), {pEntry->szName}))
            GetDlgConfirm().ShowByType(999999, szText, 0, 0, 0, 0);
    }
    team.ClearRegistration();
}

void CMyCommandMsg::Process(int) {
    if (GetAccountId() != g_idAccount) return;
    if (GetTarget() != 0 && GetTarget() != OwnFrame()) return;
    const HWND hSender = CopyDataHandle(GetSender());
    CMProcessManager* pMgr = CMProcessManager::Instance();
    switch (GetCode()) {
    case 2001:
    case 2021: {
        // One byte more than the field, because a text of 16 bytes arrives without a terminator.
        char szName[TEXT_SIZE + 1];
        std::memcpy(szName, m_pMsg + 32, TEXT_SIZE);
        szName[TEXT_SIZE] = '\0';
        pMgr->OnClientNotice(GetCode(), hSender, GetValue(1), GetCode() == 2021 ? szName : nullptr);
        break;
    }
    // Value 1 goes back unchanged as 2004, where the asking client passes it to OnSwitchReply.
    case 2003: {
        CMyCommandMsg answer;
        if (answer.Create(hSender, 2004, GetValue(1))) answer.Send();
        break;
    }
    case 2004: pMgr->OnSwitchReply(hSender, static_cast<int>(GetValue(1))); break;
    case 2005: pMgr->ShowClient(static_cast<int>(GetValue(1) & 0xFFFF)); break;
    case 2006: GetDlgSystemMenu().OnBtnDeleteRole(); break;
    case 2012: PostCmd(1, 0); break;
    case 2013: OnTeamEvent(hSender); break;
    // One code serves both directions: the main client receives an answer, any other client a
    // question carrying the main client's map id and cell.
    case 2014:
        if (GetKeyedDataMgr()->IsMainClient()) {
            static const DWORD kPositionCmds[] = {867, 4211, 868};
            // The answer indexes the table, so the test must stay: 0 posts 867, 1 posts 4211 and 2
            // posts 868, each with the answering hero's id.
            if (GetValue(1) < 3) PostCmd(kPositionCmds[GetValue(1)], GetValue(2));
        } else {
            // Is the main client's cell in this client's view?
            CGameMap* pMap = GetGameMap();
            // 2 stands for another map or no map at all. On the same map the answer becomes 1 for
            // a cell in view and 0 for one outside it.
            DWORD dwAnswer = 2;
            if (pMap && GetValue(1) == pMap->GetID()) {
                GetKeyedDataMgr()->SetMainPoint(static_cast<int>(GetValue(2)), static_cast<int>(GetValue(3)));
                const CMyPos posCell{static_cast<int>(GetValue(2)), static_cast<int>(GetValue(3))};
                dwAnswer = pMap->IsCellInView(posCell, kViewMargin) ? 1 : 0;
            }
            CMyCommandMsg answer;
            if (answer.Create(pMgr->GetMainWnd(), 2014, dwAnswer, g_objHero.GetID(), 0)) answer.Send();
        }
        break;
    case 2015:
        if (!GetKeyedDataMgr()->IsMainClient())
            GetAutoPathManager()->MoveTo(static_cast<int>(GetValue(1)), static_cast<int>(GetValue(2)), "", 0, 1, 1);
        break;
    case 2016: pMgr->SetRegistrationTarget(CopyDataHandle(GetValue(1))); break;
    // The main client replies with 2014, which the asker in turn treats as the position question
    // and answers to the main window. Map id 0 is sent while no map exists.
    case 2018:
        if (GetKeyedDataMgr()->IsMainClient()) {
            CGameMap* pMap = GetGameMap();
            int nX = 0, nY = 0;
            g_objHero.GetPosXY(nX, nY);
            CMyCommandMsg answer;
            if (answer.Create(hSender, 2014, pMap ? pMap->GetID() : 0, static_cast<DWORD>(nX), static_cast<DWORD>(nY)))
                answer.Send();
        }
        break;
    case 2023: pMgr->SendRegistration(); break;
    case 2026:
        // Only the main client or a listed client may end this one.
        if (pMgr->IsTrustedSender(hSender)) pMgr->ExitClient();
        break;
    case 2027: PostCmd(4211, static_cast<DWORD>(-2)); break;
    // Here too the roles differ: the main client reads value 1 as the window to answer, the others
    // read values 1 and 2 as the position. A negative coordinate survives the casts: -8 travels as
    // 0xFFFFFFF8 and comes back as -8.
    case 2029:
        if (GetKeyedDataMgr()->IsMainClient()) {
            POINT pos{0, 0};
            GetKeyedDataMgr()->GetStripPos(pos.x, pos.y);
            CMyCommandMsg answer;
            if (answer.Create(CopyDataHandle(GetValue(1)), 2029, static_cast<DWORD>(pos.x), static_cast<DWORD>(pos.y), 0))
                answer.Send();
        } else {
            GetKeyedDataMgr()->SetStripPos(static_cast<int>(GetValue(1)), static_cast<int>(GetValue(2)));
            if (g_pShellDlg) g_pShellDlg->MoveTo(static_cast<int>(GetValue(1)), static_cast<int>(GetValue(2)));
        }
        break;
    case 2028:
        GetKeyedDataMgr()->SetStripPos(static_cast<int>(GetValue(1)), static_cast<int>(GetValue(2)));
        break;
    default: break;
    }
}

BOOL CMyClientListMsg::Create(HWND hTarget, WORD usKind, int nCount, const MP_CLIENT_ENTRY* pEntries) {
    Clear();
    // 25 entries need 20 + 40 * 25 = 1020 bytes and fit; 26 need 1060 and are refused, with the
    // record already cleared.
    if (nCount < 0 || (nCount > 0 && !pEntries) || LIST_HEADER_SIZE + ENTRY_SIZE * nCount > MAX_SIZE) return FALSE;
    // Starts as an empty list of 20 bytes; each Append then raises both count and size.
    PutOwnHeader(LIST_HEADER_SIZE, TYPE_CLIENT_LIST, static_cast<DWORD>(reinterpret_cast<uintptr_t>(hTarget)));
    msgbuild::PutWord(m_bufMsg + 16, usKind);
    for (int i = 0; i < nCount; ++i)
        Append(static_cast<DWORD>(reinterpret_cast<uintptr_t>(pEntries[i].hWnd)), pEntries[i].idRole,
               pEntries[i].szName);
    return TRUE;
}

BOOL CMyClientListMsg::Append(DWORD dwWnd, DWORD idRole, const char* pszName) {
    const int n = GetCount();
    const int nSize = LIST_HEADER_SIZE + ENTRY_SIZE * (n + 1);
    if (nSize > MAX_SIZE) return FALSE;
    char* pEntry = m_bufMsg + LIST_HEADER_SIZE + ENTRY_SIZE * n;
    msgbuild::PutDword(pEntry, dwWnd);
    msgbuild::PutDword(pEntry + 4, idRole);
    msgbuild::PutBounded(pEntry + 8, NAME_SIZE, pszName);
    // Count and size must grow together. GetCount caps the count by the size, so with a stale size
    // the next Append would overwrite this entry.
    msgbuild::PutWord(m_bufMsg + 18, static_cast<WORD>(n + 1));
    msgbuild::PutWord(m_bufMsg, static_cast<WORD>(nSize));
    return TRUE;
}

void CMyClientListMsg::Process(int) {
    if (GetAccountId() != g_idAccount) return;
    if (GetTarget() != 0 && GetTarget() != OwnFrame()) return;
    CMProcessManager* pMgr = CMProcessManager::Instance();
    const WORD usKind = GetKind();
    if (usKind != KIND_REPLACE && usKind != KIND_UPDATE && usKind != KIND_REMOVE) return;
    // A replace record without entries therefore empties the list.
    if (usKind == KIND_REPLACE) pMgr->Clear();
    for (int i = 0; i < GetCount(); ++i) {
        if (usKind == KIND_REMOVE) {
            pMgr->RemoveById(GetEntryRole(i));
            continue;
        }
        // The entry gets this client's clock, since the record carries no time.
        MP_CLIENT_ENTRY entry{CopyDataHandle(GetEntryWnd(i)), timeGetTime(), GetEntryRole(i), ""};
        SafeStrCopy(entry.szName, sizeof entry.szName, GetEntryName(i).c_str());
        pMgr->AddOrTouch(entry);
    }
}

WORD CMyClientListMsg::GetKind() const { return CopyDataWord(m_pMsg + 16); }

int CMyClientListMsg::GetCount() const {
    // never more entries than the record's size holds
    const int n = CopyDataWord(m_pMsg + 18);
    // A size of 100 holds (100 - 20) / 40 = 2 entries, so a stated count of 5 is cut to 2. Sizes
    // below 20 give 0.
    const int nFit = (static_cast<int>(GetSize()) - LIST_HEADER_SIZE) / ENTRY_SIZE;
    return n < nFit ? n : (nFit > 0 ? nFit : 0);
}

DWORD CMyClientListMsg::GetEntryWnd(int i) const {
    return i >= 0 && i < GetCount() ? CopyDataDword(m_pMsg + LIST_HEADER_SIZE + ENTRY_SIZE * i) : 0;
}

DWORD CMyClientListMsg::GetEntryRole(int i) const {
    return i >= 0 && i < GetCount() ? CopyDataDword(m_pMsg + LIST_HEADER_SIZE + ENTRY_SIZE * i + 4) : 0;
}

std::string CMyClientListMsg::GetEntryName(int i) const {
    if (i < 0 || i >= GetCount()) return std::string();
    return CopyDataText(m_pMsg + LIST_HEADER_SIZE + ENTRY_SIZE * i + 8, NAME_SIZE);
}

BOOL CMyCopyDataMsg::Parse(const char* pBlock, DWORD dwSize) {
    if (!pBlock || dwSize < 4 || dwSize > MAX_SIZE) return FALSE;
    if (CopyDataWord(pBlock) != dwSize || CopyDataWord(pBlock + 2) == TYPE_EMPTY) return FALSE;
    // Runs after the checks, so a refused block changes nothing. It also zeroes what a short block
    // does not cover, so getters beyond the block's end read 0 and not bytes of the previous
    // record.
    Clear();
    std::memcpy(m_bufMsg, pBlock, dwSize);
    return TRUE;
}

BOOL CMyCopyDataMsg::ParseAs(WORD usType, const char* pBlock, DWORD dwSize) {
    if (!pBlock || dwSize < 4 || CopyDataWord(pBlock + 2) != usType) return FALSE;
    // The qualified name is needed: the overrides of Parse call ParseAs, so a virtual call would
    // recurse without end.
    return CMyCopyDataMsg::Parse(pBlock, dwSize);
}

void CMyCopyDataMsg::Process(int) {}

// The result is a static object, one per type: the caller must not delete it, and the next block
// of that type overwrites its content.
CMyCopyDataMsg* CMyCopyDataMsg::CreateFromBlock(const char* pBlock, DWORD dwSize) {
    if (!pBlock || dwSize > MAX_SIZE || dwSize < 4) return nullptr;
    static CMyCommandMsg s_msgCommand;
    static CMyLoginTextMsg s_msgLoginText;
    static CMyClientListMsg s_msgClientList;
    CMyCopyDataMsg* pMsg = nullptr;
    switch (GetMsgType(pBlock, static_cast<int>(dwSize))) {
    case TYPE_COMMAND: pMsg = &s_msgCommand; break;
    case TYPE_LOGIN_TEXT: pMsg = &s_msgLoginText; break;
    case TYPE_CLIENT_LIST: pMsg = &s_msgClientList; break;
    default: return nullptr;
    }
    return pMsg->Parse(pBlock, dwSize) ? pMsg : nullptr;
}

void CMyLoginTextMsg::Process(int) {
    // Only the main client or a listed client may rewrite the command line.
    if (!CMProcessManager::Instance()->IsTrustedSender(CopyDataHandle(GetSender()))) return;
    if (!CMProcessManager::IsAccountSetup()) return;
    if (GetPrivateProfileIntA("Oem", "Id", 0, "ini/oem.dat") == 1009) return;
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return;
    // The fields end at 16 + 64 = 80 and 80 + 256 = 336, the last taking the remaining 688 bytes.
    // An empty text still leaves its blank.
    const std::string strLine = CopyDataText(m_bufMsg + 16, 64) + " " + CopyDataText(m_bufMsg + 80, 256) + " " +
                                CopyDataText(m_bufMsg + 336, MAX_SIZE - 336);
    pApp->SetCommandLine(strLine);
}
