/*
 * Gives a test a private directory and points the process-wide home folder and registry path at it
 * while the object lives. The constructor saves both old settings before changing them, and the
 * destructor puts them back, so objects that overlap must end in reverse order of creation. The
 * file methods resolve their relative paths against that directory.
 */
#include "tests/support/ClientFolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/Registry.h"
#include "platform/sound/SoundManager.h"

namespace fs = std::filesystem;

namespace testkit {

ClientFolder::ClientFolder(const std::string& fixture)
    : m_oldHome(platform::HomeFolder()), m_oldRegistry(platform::RegistryFile()) {
    std::random_device rd;
    // Two random numbers in the name keep test processes running side by side out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path() / ("varnel-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    if (!fixture.empty()) {
        fs::path from = fs::path(VARNEL_FIXTURES) / fixture;
        // Thrown before the global settings change, since the destructor does not run for a
        // constructor that throws and nothing would restore them.
        if (!fs::is_directory(from)) {
            throw std::runtime_error("no fixture folder " + from.string());
        }
        fs::copy(from, dir, fs::copy_options::recursive);
    }
    m_path = dir.string();
    platform::SetHomeFolder(m_path);
    platform::SetRegistryFile(HostPath("user/registry.ini"));
}

ClientFolder::~ClientFolder() {
    platform::SetRegistryFile(m_oldRegistry);
    platform::SetHomeFolder(m_oldHome);
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::string ClientFolder::HostPath(const std::string& relative) const {
    return (fs::path(m_path) / relative).string();
}

void ClientFolder::Write(const std::string& relative, const std::string& bytes) const {
    fs::path p = fs::path(m_path) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The sound stand-in keeps the lengths it looked up.
    ForgetSoundFileLengths();
}

std::string ClientFolder::Read(const std::string& relative) const {
    // A stream that did not open equals the end iterator at once, which gives the empty string.
    std::ifstream in(fs::path(m_path) / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ClientFolder::Exists(const std::string& relative) const {
    return fs::exists(fs::path(m_path) / relative);
}

void ClientFolder::Remove(const std::string& relative) const {
    // With an error code, removing a missing or locked path does not throw into the test.
    std::error_code ec;
    fs::remove_all(fs::path(m_path) / relative, ec);
    ForgetSoundFileLengths();
}

}  // namespace testkit
