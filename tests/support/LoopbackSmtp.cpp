/*
 * Starts a Python mail server as a child process and talks to it through files in a temporary
 * folder. The constructor forks, then waits for ready.json, which gives the port and the
 * certificate path. Received reads the numbered envelope files the server leaves there, and the
 * destructor ends the child before the folder goes.
 */
#include "support/LoopbackSmtp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace zintra_test {
namespace {

// Debian's interpreter, which has python3-aiosmtpd; a python of another installation may not.
constexpr const char* kPython = "/usr/bin/python3";

std::filesystem::path ServerScript() {
    return std::filesystem::path(ZINTRA_TEST_ASSETS).parent_path() / "support" / "loopback_smtp.py";
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

LoopbackSmtp::LoopbackSmtp(std::vector<std::string> options) {
    std::vector<std::string> argv{kPython, ServerScript().string(), dir_.path().string()};
    argv.insert(argv.end(), options.begin(), options.end());
    // These pointers reach into argv, so it must not change from here on. They are gathered before
    // the fork, and execv needs the closing null.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    const std::string log = (dir_.path() / "server.log").string();
    pid_ = ::fork();
    if (pid_ == 0) {
        // The child's output goes to a log, which the failure message below quotes.
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    const auto ready = dir_.path() / "ready.json";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(ready) && std::chrono::steady_clock::now() < deadline) {
        // The child has already exited and is reaped by this call. Setting pid_ to -1 keeps the
        // destructor from signalling a number that may since belong to another process.
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!std::filesystem::exists(ready)) {
        ADD_FAILURE() << "the loopback SMTP server did not start: " << ReadAll(log);
        // Leaves port_ at 0, so started() is false; a child that is merely slow is still ended by
        // the destructor.
        return;
    }
    const auto info = nlohmann::json::parse(ReadAll(ready));
    port_ = info.at("port").get<int>();
    ca_ = info.at("ca").get<std::string>();
}

LoopbackSmtp::~LoopbackSmtp() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

std::vector<nlohmann::json> LoopbackSmtp::Received() const {
    std::vector<nlohmann::json> mails;
    // Numbering starts at 1 and the first gap ends the list.
    for (int i = 1;; ++i) {
        const auto file = dir_.path() / ("envelope-" + std::to_string(i) + ".json");
        if (!std::filesystem::exists(file)) return mails;
        mails.push_back(nlohmann::json::parse(ReadAll(file)));
    }
}

std::string LoopbackSmtp::Settings(const std::string& password) const {
    nlohmann::json doc{{"host", "127.0.0.1"},        {"port", port_},
                       {"username", kUser},          {"password", password},
                       {"from", "game@zintra.test"}, {"to", "feedback@zintra.test"},
                       {"caFile", ca_.string()},     {"timeoutSeconds", 20}};
    return doc.dump(2);
}

int LoopbackSmtp::ClosedPort() {
    // The address keeps port 0, so the system picks a free one, which getsockname then reads back.
    // The number comes in network byte order, hence ntohs.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

void WriteFileWithMode(const std::filesystem::path& file, const std::string& text, unsigned mode) {
    // The mode is set after the text is written, so the umask doesn't alter it and a read-only
    // mode doesn't block the first write.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    ::chmod(file.c_str(), static_cast<mode_t>(mode));
}

}  // namespace zintra_test
