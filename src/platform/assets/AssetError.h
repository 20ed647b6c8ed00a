#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A missing or malformed asset: says which file, where in it (a JSON pointer) and what was expected.
// An asset that failed because one it refers to failed carries that one's error as its cause.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& jsonPath, const std::string& problem)
        : std::runtime_error(Text(file, jsonPath, problem)),
          file_(file),
          jsonPath_(jsonPath),
          originPlace_(file + (jsonPath.empty() ? "" : ": " + jsonPath)),
          originProblem_(problem) {}
    AssetError(const std::string& file, const std::string& jsonPath, const std::string& problem,
               const AssetError& cause)
        : std::runtime_error(Text(file, jsonPath, problem)),
          file_(file),
          jsonPath_(jsonPath),
          originPlace_(cause.originPlace_),
          originProblem_(cause.originProblem_) {}
    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return jsonPath_; }
    // The innermost error of the chain, the asset that is broken itself ("file: /path: problem"),
    // and its two halves.
    std::string origin() const { return originPlace_ + ": " + originProblem_; }
    const std::string& originPlace() const { return originPlace_; }
    const std::string& originProblem() const { return originProblem_; }

private:
    static std::string Text(const std::string& file, const std::string& jsonPath,
                            const std::string& problem) {
        return file + (jsonPath.empty() ? "" : ": " + jsonPath) + ": " + problem;
    }

    std::string file_;
    std::string jsonPath_;
    std::string originPlace_;
    std::string originProblem_;
};

}  // namespace platform
