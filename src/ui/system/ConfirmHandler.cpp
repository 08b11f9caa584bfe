/*
 * Holds the values of a confirm request as a tree of named nodes and turns the box's buttons into
 * commands or listener calls. The holder creates a handler for a kind, lets it take the request
 * through SetParams, and then passes the buttons and the drawing on to it. By default an answer
 * posts the command named in the request, and goes to a registered listener if there is none. The
 * readers give 0 or an empty text for missing values instead of failing. Because an answer may
 * open another question, the holder keeps a replaced handler alive until the running call has
 * returned.
 */
#include "ui/system/ConfirmHandler.h"

#include <cstdio>

#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "role/ReplyListener.h"
#include "ui/system/DlgConfirm.h"

namespace {

// The node still belongs to the tree; null when the key is missing.
const CMyData* FindChild(const CMyData& tree, const char* pszKey) {
    const CMyData::CHILD_MAP& children = tree.GetChildren();
    const auto it = children.find(CMyString(pszKey));
    return it == children.end() ? nullptr : it->second;
}

const CMyData* FindItem(const CMyData& tree, const char* pszKey, int nIndex) {
    const CMyData* pArray = FindChild(tree, pszKey);
    if (!pArray) return nullptr;
    char szName[48];
    // Array elements are children named by their index and a fixed suffix, so index 2 is looked up
    // as "2" followed by that suffix.
    std::snprintf(szName, sizeof szName, "%d%s", nIndex, MY_DATA_INT_INDEX_SUFFIX);
    return FindChild(*pArray, szName);
}

// A missing node and one of another type both read as 0; use ConfirmHasInt where a real 0 has to
// be told apart.
int IntOf(const CMyData* pNode) { return pNode && pNode->GetType() == CMyData::TYPE_INT ? pNode->GetInt() : 0; }

// Gives an empty text rather than null, so the result can go straight into string functions.
const char* TextOf(const CMyData* pNode) {
    return pNode && pNode->GetType() == CMyData::TYPE_STRING ? pNode->GetString().c_str() : "";
}

// OK, cancel and event share this one id, despite the key's name; 0 means that the request has no
// listener.
CConfirmListener* FindListener(const CMyData& tree) {
    const int idEvent = ConfirmInt(tree, "EventIdOkCFM");
    if (idEvent == 0) return nullptr;
    CConfirmListenerMgr* pMgr = GetConfirmListenerMgr();
    return pMgr ? pMgr->Find(idEvent) : nullptr;
}

}  // namespace

int ConfirmInt(const CMyData& tree, const char* pszKey) { return IntOf(FindChild(tree, pszKey)); }

const char* ConfirmText(const CMyData& tree, const char* pszKey) { return TextOf(FindChild(tree, pszKey)); }

BOOL ConfirmHasInt(const CMyData& tree, const char* pszKey) {
    const CMyData* pNode = FindChild(tree, pszKey);
    return pNode && pNode->GetType() == CMyData::TYPE_INT;
}

int ConfirmArraySize(const CMyData& tree, const char* pszKey) {
    const CMyData* pArray = FindChild(tree, pszKey);
    return pArray ? static_cast<int>(pArray->GetChildren().size()) : 0;
}

int ConfirmArrayInt(const CMyData& tree, const char* pszKey, int nIndex) {
    return IntOf(FindItem(tree, pszKey, nIndex));
}

const char* ConfirmArrayText(const CMyData& tree, const char* pszKey, int nIndex) {
    return TextOf(FindItem(tree, pszKey, nIndex));
}

void PlayConfirmSound(const char* pszFile) {
    if (IRoleData* pRole = RoleDataQuery()) pRole->PlaySound(pszFile);
}

void AddConfirmLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000); }

DWORD GameTextColour(DWORD idText) {
    // The text itself spells the colour in hexadecimal digits: "FF8000" becomes 0xFF8000. A text
    // that does not start with a number gives 0.
    return static_cast<DWORD>(std::strtoul(GameText(idText), nullptr, 16));
}

void CopyConfirmText(char* pszDest, size_t nSize, const char* pszSource) {
    if (!pszDest || nSize == 0) return;
    // The whole buffer is zeroed and the copy is limited to one byte less, so the result is
    // terminated even when the source is cut: a buffer of 32 takes at most 31 bytes.
    std::memset(pszDest, 0, nSize);
    CopyDBCSString(pszDest, pszSource ? pszSource : "", static_cast<int>(nSize) - 1);
}

void PostConfirmCmd(int nCmd, int nData) { PostCmd(static_cast<DWORD>(nCmd), static_cast<DWORD>(nData)); }

// Blanks inside the text stay: "  ab c " has its first and last characters at 2 and 5, so 4
// characters, "ab c", are kept. A text of nothing but blanks becomes empty.
std::string TrimConfirmText(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void CConfirmTextStyle::ReadSetup() {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::CSetupTable* pTable = pClient ? pClient->QuerySetupData() : nullptr;
    const platform::data::CSetupInfo* pSetup = pTable ? pTable->GetCurrent() : nullptr;
    // Without setup data the style keeps the values it already has.
    if (!pSetup) return;
    nFontValue = static_cast<int>(pSetup->dwWord0);
    nStyle = pSetup->dwWord1 != 0 ? _TEXT_STYLE_SHADOW : _TEXT_STYLE_NORMAL;
    dwEffectColor = pSetup->dwWord2;
    posOffset = CMyPos{1, 1};
    strFont = pSetup->strFontName;
}

void CConfirmTextStyle::Draw(int x, int y, DWORD dwColor, const char* pszText, int nFontSize) const {
    if (!pszText || !pszText[0]) return;
    CMyBitmap::ShowString(x, y, dwColor, pszText, strFont.empty() ? nullptr : strFont.c_str(), nFontSize, nFontValue,
                          nStyle, dwEffectColor, posOffset);
}

// A request that is a bare string becomes the text of a type 1 box; any other request is taken
// over as a tree, after the defaults have been set. Derived handlers call this before writing
// their own values, since Init drops what was there.
BOOL CConfirmHandler::SetParams(const CMyData& request) {
    m_data.Init();
    SetInt("STextWidthCFM", 22);
    SetInt("STextFontSizeCFM", 16);
    SetInt("STextYCFM", 0);
    SetInt("STextXCFM", 0);
    SetInt("STextColorCFM", 0xFFFF00);
    if (request.GetType() == CMyData::TYPE_STRING) {
        SetText("strTextCFM", request.GetString().c_str());
        SetInt("confirmTypeCFM", 1);
    } else {
        m_data.Assign(request);
        // A request without a type gets one from its content: 2 if it names an OK command or an
        // event, else 1. With just PostCmdOkIdCFM set to 129 it becomes 2.
        if (Int("confirmTypeCFM") == 0)
            SetInt("confirmTypeCFM", Int("PostCmdOkIdCFM") != 0 || Int("EventIdOkCFM") != 0 ? 2 : 1);
    }
    m_style.ReadSetup();
    return TRUE;
}

// The command takes precedence: a request with both a command and an event id never reaches its
// listener on OK.
void CConfirmHandler::OnOk() {
    if (const int idCmd = Int("PostCmdOkIdCFM")) {
        PostCmd(static_cast<DWORD>(idCmd), static_cast<DWORD>(Int("PostCmdOkDataCFM")));
        return;
    }
    if (CConfirmListener* pListener = FindListener(m_data)) pListener->OnConfirmOk(&m_data);
}

// Decided apart from OK: a request with an OK command but no cancel command still tries the
// listener here.
void CConfirmHandler::OnCancel() {
    if (const int idCmd = Int("PostCmdCancelIdCFM")) {
        PostCmd(static_cast<DWORD>(idCmd), static_cast<DWORD>(Int("PostCmdCancelDataCFM")));
        return;
    }
    if (CConfirmListener* pListener = FindListener(m_data)) pListener->OnConfirmCancel(&m_data);
}

void CConfirmHandler::OnEvent() {
    if (CConfirmListener* pListener = FindListener(m_data)) pListener->OnConfirmEvent(&m_data);
}

void CConfirmHandler::GetParams(CMyData& out) const {
    out.Init();
    out.CopyString(m_data);
}

void CConfirmHandler::ShowString(int dx, int dy, const char* pszText, int nFontSize, DWORD dwColor) const {
    // The box's position is read at each drawing, so the text follows a box that has moved.
    const POINT pos = GetDlgConfirm().GetPos();
    m_style.Draw(pos.x + dx, pos.y + dy, dwColor, pszText, nFontSize);
}

void CConfirmHandler::ShowText(int dx, int dy, DWORD idText, int nFontSize, DWORD dwColor) const {
    ShowString(dx, dy, GameText(idText), nFontSize, dwColor);
}

void CConfirmHandlerHolder::Release() {
    if (!m_pHandler) return;
    // A handler's own OnOk may open a new question and so end up here. Deleting it then would
    // destroy the object whose method is still running, so it is parked until Run has finished.
    if (m_nRunning > 0)
        m_vecReleased.push_back(std::move(m_pHandler));
    else
        m_pHandler.reset();
}

template <class Op>
int CConfirmHandlerHolder::Run(Op op) {
    if (!m_pHandler) return 0;
    // The call may replace or release m_pHandler, so the running handler is held by its own
    // pointer.
    CConfirmHandler* pHandler = m_pHandler.get();
    ++m_nRunning;
    const int nResult = op(*pHandler);
    // Calls can nest: an OnOk that creates a new handler runs that one's SetParams at depth 2. The
    // parked handlers go when the outermost call brings the count back to 0.
    if (--m_nRunning == 0) m_vecReleased.clear();
    return nResult;
}

BOOL CConfirmHandlerHolder::CreateHandler(int nKind, const CMyData& request) {
    Release();
    m_pHandler = CreateConfirmHandler(nKind);
    m_nKind = nKind;
    if (!m_pHandler) return FALSE;
    // If the handler refuses the request it is released again, and the holder is left empty as if
    // the kind were unknown.
    if (Run([&request](CConfirmHandler& h) { return h.SetParams(request); })) return TRUE;
    Release();
    return FALSE;
}

void CConfirmHandlerHolder::GetParams(CMyData& out) {
    // With no handler a plain one is created, so the caller gets an empty set of values. It stays
    // as the current handler, and later answers go to it.
    if (!m_pHandler) m_pHandler = std::make_unique<CConfirmHandler>();
    m_pHandler->GetParams(out);
}

void CConfirmHandlerHolder::SetParam(const CMyData& values) {
    // Values that arrive while there is no handler are dropped.
    if (m_pHandler) m_pHandler->AssignParams(values);
}

void CConfirmHandlerHolder::OnOk() {
    Run([](CConfirmHandler& h) {
        h.OnOk();
        return 0;
    });
}

void CConfirmHandlerHolder::OnCancel() {
    Run([](CConfirmHandler& h) {
        h.OnCancel();
        return 0;
    });
}

void CConfirmHandlerHolder::OnEvent() {
    Run([](CConfirmHandler& h) {
        h.OnEvent();
        return 0;
    });
}

void CConfirmHandlerHolder::ShowHook() {
    Run([](CConfirmHandler& h) {
        h.ShowHook();
        return 0;
    });
}

int CConfirmHandlerHolder::OnSpecial() {
    // Gives 0 when there is no handler.
    return Run([](CConfirmHandler& h) { return h.OnSpecial(); });
}
