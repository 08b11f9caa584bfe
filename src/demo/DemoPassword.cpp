#include "demo/DemoPassword.h"

#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"

extern char** environ;

bool TakeDemoPassword(std::string& strPassword) {
    strPassword.clear();
    const size_t nName = std::strlen(DEMO_PASSWORD_VARIABLE);
    bool bFirst = true;
    // Every copy of the variable goes; the first is the one read, as getenv reads it.
    for (char** pp = environ; pp && *pp; ++pp) {
        char* pszEntry = *pp;
        if (std::strncmp(pszEntry, DEMO_PASSWORD_VARIABLE, nName) != 0 || pszEntry[nName] != '=') continue;
        char* pszValue = pszEntry + nName + 1;
        if (bFirst) strPassword = pszValue;
        bFirst = false;
        WipeBytes(pszValue, std::strlen(pszValue));
    }
    unsetenv(DEMO_PASSWORD_VARIABLE);
    return !strPassword.empty();
}
