// An edit that takes a secret (a card code or number): it draws stars for
// what is typed, and emptying it also zeroes the bytes its text held.
#pragma once

#include "base/BaseFunc.h"
#include "platform/gui/JxEdit.h"

class CSecretEdit : public CJxEdit {
public:
    CSecretEdit() { SetPassword(TRUE); }
    void WipeText() {
        if (!m_strText.empty()) WipeBytes(&m_strText[0], m_strText.size());
        SetWindowTextA("");
    }
};
