#pragma once
// Runs the real game binary in a folder of its own and collects what it printed. Header-only so the
// end-to-end and the visual tests share it without a library of their own.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zintra_test {

struct ProcessResult {
    int exitCode = -1;  // -1: killed by a signal or by the time limit
    std::string out;
    std::string err;
};

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A started child: argv[0] is looked up on PATH; stdout and stderr go to files in `folder`,
// which is also the child's working directory.
class ZintraProcess {
public:
    ZintraProcess(const std::vector<std::string>& argv, const std::filesystem::path& folder)
        : folder_(folder) {
        // Everything the child needs is built before the fork: it only calls exec-safe functions.
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) Exec(args);
    }

    void Signal(int sig) const { ::kill(pid_, sig); }

    // Waits up to `limit`; a child still running then is killed and reported with exit code -1.
    ProcessResult Wait(std::chrono::seconds limit = std::chrono::seconds(120)) {
        ProcessResult result;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        result.out = ReadWhole(folder_ / "stdout.txt");
        result.err = ReadWhole(folder_ / "stderr.txt");
        return result;
    }

private:
    [[noreturn]] void Exec(std::vector<char*>& args) const {
        if (::chdir(folder_.c_str()) != 0) ::_exit(127);
        Redirect("stdout.txt", STDOUT_FILENO);
        Redirect("stderr.txt", STDERR_FILENO);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    static void Redirect(const char* file, int fd) {
        const int out = ::open(file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || ::dup2(out, fd) < 0) ::_exit(127);
        ::close(out);
    }

    std::filesystem::path folder_;
    pid_t pid_ = -1;
};

// Runs `zintra args...` in `folder` to its end.
inline ProcessResult RunZintra(std::vector<std::string> args, const std::filesystem::path& folder) {
    args.insert(args.begin(), ZINTRA_BINARY);
    return ZintraProcess(args, folder).Wait();
}

}  // namespace zintra_test
