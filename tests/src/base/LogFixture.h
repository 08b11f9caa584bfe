// A client folder and a virtual day for tests that read the debug log.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

class LogFixture : public ::testing::Test {
protected:
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{0, testkit::LocalTime(2024, 2, 29, 13, 5, 7)};

    static constexpr const char* kLogName = "debug/2024_2_29.log";

    std::string Log() const { return m_folder.Read(kLogName); }

    // The " -- <ctime>" tail of an entry written now.
    static std::string Tail() {
        std::time_t now = platform::clock::Now();
        char when[64];
        ctime_r(&now, when);
        return std::string(" -- ") + when;
    }

    // The entries of today's log, each without its tail.
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        std::string log = Log();
        std::string tail = Tail();
        size_t start = 0;
        for (size_t at; (at = log.find(tail, start)) != std::string::npos; start = at + tail.size()) {
            entries.push_back(log.substr(start, at - start));
        }
        return entries;
    }

    // The entries of today's log, each without its " -- <ctime>" tail,
    // whatever time each was written at.
    std::vector<std::string> EntriesOfAnyTime() const {
        std::vector<std::string> entries;
        const std::string log = Log();
        for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
            entries.push_back(log.substr(start, log.rfind(" -- ", end) - start));
        return entries;
    }
};
