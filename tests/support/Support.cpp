/*
 * Helpers for test bodies: a local calendar time as time_t, bytes as spaced hex, and UTF-8 text as
 * GBK.
 */
#include <cstdio>
#include <ctime>

#include "platform/core/Gbk.h"
#include "tests/support/Gbk.h"
#include "tests/support/VirtualClock.h"

namespace testkit {

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // Negative lets mktime decide whether daylight saving holds on that date.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

std::string Hex(const std::string& bytes) {
    std::string out;
    char b[4];
    // unsigned char keeps a byte such as 0xFF from being sign-extended and printed as FFFFFFFF.
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02X", c);
        if (!out.empty()) out += ' ';
        out += b;
    }
    return out;
}

std::string Gbk(const std::string& utf8) { return platform::Utf8ToGbk(utf8); }

}  // namespace testkit
