// The under-water map drawer. So far: its switch, whose text is empty while
// it is off.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDealMapInWater {
public:
    BOOL IsTextEmpty() const { return m_strText.empty(); }
    const char* GetText() const { return m_strText.c_str(); }
    void SetEnable(int nOn) { m_strText = nOn ? "watermap" : ""; }

private:
    std::string m_strText;
};

CDealMapInWater* GetDealMapInWater();
