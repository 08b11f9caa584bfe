// The arrival and departure show catalogue of a test: lines of
// "ini/SpecialComeGo.ini" written into the client folder and read as the
// game set-up reads them. The records' keys are the file's ids + 1.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "tests/support/ClientFolder.h"
#include "views/ComeGoTable.h"

namespace testkit {

class ShowCatalogue {
public:
    // A show action of that key: its motion, state (0 both moments, 1
    // arrival, 2 departure) and prices.
    ShowCatalogue& Action(DWORD dwKey, const std::string& name, int nMotion, int nState = 0, DWORD dwPrice1 = 0,
                          DWORD dwPrice2 = 0) {
        return Line(1, dwKey, name, std::to_string(nMotion), nState, dwPrice1, dwPrice2);
    }
    // A show effect of that key and its 3D effect.
    ShowCatalogue& Effect(DWORD dwKey, const std::string& name, const std::string& effect, int nState = 0,
                          DWORD dwPrice1 = 0, DWORD dwPrice2 = 0) {
        return Line(2, dwKey, name, effect, nState, dwPrice1, dwPrice2);
    }
    // Writes the file and loads the catalogue from it.
    void Load(const ClientFolder& folder) const {
        folder.Write("ini/SpecialComeGo.ini", m_text);
        GetSpecialComeGoTable()->Load();
    }

private:
    ShowCatalogue& Line(int nKind, DWORD dwKey, const std::string& name, const std::string& third, int nState,
                        DWORD dwPrice1, DWORD dwPrice2) {
        m_text += std::to_string(nKind) + " " + std::to_string(dwKey - 1) + " " + name + " " + third + " " +
                  std::to_string(nState) + " " + std::to_string(dwPrice1) + " " + std::to_string(dwPrice2) + "\n";
        return *this;
    }
    std::string m_text;
};

}  // namespace testkit
