#include "ui/system/DlgConfirm.h"

#include <utility>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/BaseFunc.h"

CDlgConfirm& GetDlgConfirm() {
    static CDlgConfirm s_dlgConfirm;
    return s_dlgConfirm;
}

void CDlgConfirm::ShowText(const char* pszText) {
    m_strText = pszText ? pszText : "";
    m_bShown = TRUE;
}

void ShowMsgBox(const char* pszText) { GetDlgConfirm().ShowText(pszText); }

namespace {

constexpr DWORD kConfirmUniversal = 100001;

int ReadInt(CMyData& data, const char* pszKey) {
    const auto& children = data.GetChildren();
    const auto it = children.find(CMyString(pszKey));
    return it == children.end() || !it->second ? 0 : it->second->GetInt();
}

}  // namespace

void CDlgConfirm::OnRequest(DWORD dwKind, CMyData* pData) {
    if (!pData) return;
    const auto& children = pData->GetChildren();
    const auto it = children.find(CMyString("strTextCFM"));
    Request request{dwKind,
                    it == children.end() || !it->second ? std::string() : std::string(it->second->GetString().c_str()),
                    ReadInt(*pData, "PostCmdOkIdCFM"),
                    ReadInt(*pData, "PostCmdOkDataCFM"),
                    ReadInt(*pData, "PostCmdCancelIdCFM"),
                    ReadInt(*pData, "PostCmdCancelDataCFM"),
                    ReadInt(*pData, "targetIDCFM"),
                    ReadInt(*pData, "EventIdOkCFM"),
                    ReadInt(*pData, "subconfirmTypeCFM")};
    ShowText(request.strText.c_str());
    m_vecRequest.push_back(std::move(request));
}

BOOL PostConfirmBox(CMyData& data, const char* pszText, DWORD dwKind, int nOkCmd, int nCancelCmd, int nOkData) {
    data["strTextCFM"].SetString(pszText ? pszText : "");
    data["PostCmdOkIdCFM"].SetInt(nOkCmd);
    data["PostCmdCancelIdCFM"].SetInt(nCancelCmd);
    data["PostCmdOkDataCFM"].SetInt(nOkData);
    if (!data.GetChildren().count(CMyString("confirmTypeCFM"))) data["confirmTypeCFM"].SetInt(2);
    return PostCmdData1128(data, dwKind);
}

BOOL ShowConfirmBoxEx(const char* pszText, DWORD dwKind, int nOkCmd, int nCancelCmd, int nOkData) {
    CMyData data;
    return PostConfirmBox(data, pszText, dwKind, nOkCmd, nCancelCmd, nOkData);
}

BOOL ShowConfirmBox(int nOkCmd, const char* pszText, int nOkData, int nCancelCmd, int nCancelData, int nTargetId) {
    CMyData data;
    data["PostCmdCancelDataCFM"].SetInt(nCancelData);
    data["targetIDCFM"].SetInt(nTargetId);
    return PostConfirmBox(data, pszText, kConfirmUniversal, nOkCmd, nCancelCmd, nOkData);
}

void CDlgConfirm::SetInputText(const char* pszText) {
    char szText[17];
    SafeStrCopy(szText, sizeof szText, pszText ? pszText : "");
    m_strInput = szText;
}
