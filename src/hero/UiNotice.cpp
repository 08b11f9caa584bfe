/*
 * Packs the arguments into a data tree under numbered keys and posts it with command 4022.
 */
#include "hero/UiNotice.h"

#include "base/MyData.h"
#include "base/PostCmd.h"

void CUiNotice::PostValue(int nKind, int nNumber) {
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetInt(nKind);
    data["1_MY_DATA_INT_INDEX"].SetInt(nNumber);
    PostCmdData(4022, data);
}

void CUiNotice::PostText(int nKey, int nFlag, const char* pszText) {
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetInt(nKey);
    data["1_MY_DATA_INT_INDEX"].SetInt(nFlag);
    // A null text goes out as an empty string, so index 2 is set on each call.
    data["2_MY_DATA_INT_INDEX"].SetString(pszText ? pszText : "");
    PostCmdData(4022, data);
}
