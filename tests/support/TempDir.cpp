/*
 * Claims a uniquely named folder by creating it, and deletes it with its contents on destruction.
 */
#include "support/TempDir.h"

#include <unistd.h>
#include <random>
#include <stdexcept>
#include <string>

namespace zintra_test {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("zintra-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        // False means the name already exists, so another is drawn; other failures throw.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("TempDir : could not create a temporary folder");
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace zintra_test
