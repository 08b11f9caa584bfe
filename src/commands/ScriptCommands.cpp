#include "commands/ScriptCommands.h"

#include <cstdio>

#include "base/MyData.h"
#include "commands/CommandTable.h"
#include "gui/DlgMovieWindows.h"
#include "gui/MyDialog.h"
#include "platform/data/ClientData.h"
#include "ui/main/ScriptWindows.h"

namespace {

constexpr DWORD kCmdHideDialogs = 4005;
constexpr DWORD kCmdShowDialogs = 4006;
constexpr DWORD kCmdNameDisplay = 4040;
constexpr DWORD kCmdPlayMovie = 4032;
constexpr DWORD kCmdOpenDialog = 4033;
constexpr DWORD kCmdStepConfirm = 4034;
constexpr DWORD kCmdScriptTalk = 4035;

const CMyData* FindScriptKey(const CMyData& data, int nIndex) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex);
    const auto it = data.GetChildren().find(CMyString(szKey));
    return it == data.GetChildren().end() ? nullptr : it->second;
}

ScriptWindowRequest ReadRequest(DWORD dwCmd, const CMyData& data, int nTextKey) {
    ScriptWindowRequest request;
    request.dwCmd = dwCmd;
    for (int i = 0; i < 12; ++i) {
        const CMyData* pKey = i == nTextKey ? nullptr : FindScriptKey(data, i);
        if (pKey) request.nKey[i] = pKey->GetInt();
    }
    if (const CMyData* pText = nTextKey >= 0 ? FindScriptKey(data, nTextKey) : nullptr)
        request.strText = pText->GetString().c_str();
    return request;
}

// Dialog by id at (x, y), or hidden when the flag is 0.
void OpenScriptDialog(const ScriptWindowRequest& request) {
    CMyDialog* pDlg = CMyDialog::FindDialog(request.nKey[5]);
    if (!pDlg) return;
    if (!request.nKey[9]) {
        pDlg->ShowWindow(0);
        return;
    }
    RECT rc{0, 0, 0, 0};
    pDlg->GetWindowRect(&rc);
    pDlg->MoveWindow(request.nKey[6], request.nKey[7], rc.right - rc.left, rc.bottom - rc.top);
    pDlg->ShowWindow(1);
}

// The movie of that name in the client's movie table, at (x, y) from the main
// window's corner with the width and height; an unknown name plays nothing.
void PlayScriptMovie(const ScriptWindowRequest& request) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::CMovieTable* pTable = pData ? pData->GetMovieTable() : nullptr;
    const platform::data::CMovieInfo* pMovie = pTable ? pTable->Find(request.strText) : nullptr;
    if (!pMovie) return;
    GetDlgMovieWindow().PlayMovie(pMovie->strMovie.c_str(), request.nKey[1], request.nKey[2], request.nKey[3],
                                  request.nKey[4]);
}

void OnHideDialogs(CMyShellDlg&, DWORD) { CMyDialog::HideAllWindow(); }
void OnShowDialogs(CMyShellDlg&, DWORD) { CMyDialog::RestoreAllWindow(); }
void OnNameDisplay(CMyShellDlg&, DWORD dwData) { GetScriptCommandLog().m_nNameDisplay = static_cast<int>(dwData); }

}  // namespace

void CScriptCommandLog::Add(const ScriptWindowRequest& request) {
    if (m_deqRequest.size() >= MAX_REQUESTS) m_deqRequest.pop_front();
    m_deqRequest.push_back(request);
}

void CScriptCommandLog::Clear() {
    m_deqRequest.clear();
    m_nNameDisplay = 1;
    m_dwLastCommand2 = 0;
}

CScriptCommandLog& GetScriptCommandLog() {
    static CScriptCommandLog* pLog = new CScriptCommandLog;  // lives until the process ends
    return *pLog;
}

BOOL OnScriptDataCommand(DWORD dwCmd, CMyData& data) {
    switch (dwCmd) {
    case kCmdPlayMovie: {
        const ScriptWindowRequest request = ReadRequest(dwCmd, data, 0);
        GetScriptCommandLog().Add(request);
        PlayScriptMovie(request);
        return TRUE;
    }
    case kCmdOpenDialog: {
        const ScriptWindowRequest request = ReadRequest(dwCmd, data, -1);
        GetScriptCommandLog().Add(request);
        OpenScriptDialog(request);
        return TRUE;
    }
    case kCmdStepConfirm: {
        const ScriptWindowRequest request = ReadRequest(dwCmd, data, 8);
        GetScriptCommandLog().Add(request);
        GetDlgStepConfirm().Open(request.strText.c_str());
        return TRUE;
    }
    case kCmdScriptTalk: {
        const ScriptWindowRequest request = ReadRequest(dwCmd, data, 8);
        GetScriptCommandLog().Add(request);
        GetDlgScriptTalk().Open(request.nKey[6], request.nKey[7], request.strText.c_str(), request.nKey[10],
                                request.nKey[11]);
        return TRUE;
    }
    default: return FALSE;
    }
}

void RegisterScriptCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdHideDialogs, OnHideDialogs);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdShowDialogs, OnShowDialogs);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdNameDisplay, OnNameDisplay);
}
