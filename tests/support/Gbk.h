// Helpers to compare GBK bytes in tests.
#pragma once

#include <string>

namespace testkit {

// "45 52 A3 BA" style text of the bytes, for readable failure messages.
std::string Hex(const std::string& bytes);
// GBK bytes of a UTF-8 text (the tests' sources are UTF-8 wherever a literal
// has to stay UTF-8, e.g. u8"…").
std::string Gbk(const std::string& utf8);

}  // namespace testkit
