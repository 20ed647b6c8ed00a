#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A missing or malformed asset: says which file, where in it (a JSON pointer) and what was expected.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& jsonPath, const std::string& problem)
        : std::runtime_error(file + (jsonPath.empty() ? "" : ": " + jsonPath) + ": " + problem),
          file_(file), jsonPath_(jsonPath) {}
    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return jsonPath_; }

private:
    std::string file_;
    std::string jsonPath_;
};

}  // namespace platform
