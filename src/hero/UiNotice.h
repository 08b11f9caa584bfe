// Notices to the interface: command 4022 with a data tree.
#pragma once

class CUiNotice {
public:
    // "0_MY_DATA_INT_INDEX" the kind, "1_MY_DATA_INT_INDEX" the number.
    static void PostValue(int nKind, int nNumber);
    // The key, the flag and the text at indexes 0, 1 and 2.
    static void PostText(int nKey, int nFlag, const char* pszText);
};
