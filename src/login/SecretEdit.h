// An edit that takes a secret (a card code or number): emptying it also
// zeroes the bytes its text held.
#pragma once

#include "base/BaseFunc.h"
#include "platform/gui/JxEdit.h"

class CSecretEdit : public CJxEdit {
public:
    void WipeText() {
        if (!m_strText.empty()) WipeBytes(&m_strText[0], m_strText.size());
        SetWindowTextA("");
    }
};
