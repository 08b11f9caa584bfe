#include "ui/system/ConfirmRequests.h"

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "ui/system/ConfirmHandler.h"

namespace {

void WriteBoxKeys(CMyData& data, int nOkCmd, const char* pszText, int nOkData, int nCancelCmd, int nCancelData,
                  int nTargetId) {
    data["strTextCFM"].SetString(pszText);
    data["PostCmdOkIdCFM"].SetInt(nOkCmd);
    data["targetIDCFM"].SetInt(nTargetId);
    data["PostCmdOkDataCFM"].SetInt(nOkData);
    data["PostCmdCancelIdCFM"].SetInt(nCancelCmd);
    data["PostCmdCancelDataCFM"].SetInt(nCancelData);
    data["subconfirmTypeCFM"].SetInt(CONFIRM_KIND_PLAIN);
}

}  // namespace

void ShowMsgBox(const char* pszText) {
    CMyData data;
    data["strTextCFM"].SetString(pszText);
    data["STextWidthCFM"].SetInt(20);
    data["STextFontSizeCFM"].SetInt(17);
    data["subconfirmTypeCFM"].SetInt(CONFIRM_KIND_PLAIN);
    PostCmdData1128(data, CONFIRM_KIND_PLAIN);
}

void ShowConfirmBox(int nOkCmd, const char* pszText, int nOkData, int nCancelCmd, int nCancelData, int nTargetId) {
    CMyData data;
    WriteBoxKeys(data, nOkCmd, pszText, nOkData, nCancelCmd, nCancelData, nTargetId);
    PostCmdData1128(data, CONFIRM_KIND_PLAIN);
}

int FillConfirmBox(CMyData& data, int nOkCmd, const char* pszText, int nOkData, int nCancelCmd, int nCancelData,
                   int nTargetId) {
    WriteBoxKeys(data, nOkCmd, pszText, nOkData, nCancelCmd, nCancelData, nTargetId);
    return PostCmdData1128(data, CONFIRM_KIND_PLAIN);
}

void ShowConfirmBoxEx(const char* pszText, int nKind, int nOkCmd, int nCancelCmd, int nOkData) {
    CMyData data;
    data["confirmTypeCFM"].SetInt(2);
    PostConfirmBox(data, pszText, nKind, nOkCmd, nCancelCmd, nOkData);
}

int PostConfirmBox(CMyData& data, const char* pszText, int nKind, int nOkCmd, int nCancelCmd, int nOkData) {
    data["strTextCFM"].SetString(pszText);
    data["PostCmdOkIdCFM"].SetInt(nOkCmd);
    data["PostCmdCancelIdCFM"].SetInt(nCancelCmd);
    data["PostCmdOkDataCFM"].SetInt(nOkData);
    if (ConfirmInt(data, "confirmTypeCFM") == 0) data["confirmTypeCFM"].SetInt(2);
    return PostCmdData1128(data, static_cast<DWORD>(nKind));
}
