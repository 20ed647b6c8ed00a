#pragma once
// Shared by the key-value store's tests: a log capture, and SQL run on a store's file directly, as
// another program (or a person) would.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

class KvsLogCapture {
public:
    KvsLogCapture()
        : id_(Log::AddSink([this](Log::Level level, std::string_view line) {
              lines_.emplace_back(level, std::string(line));
          })) {}
    ~KvsLogCapture() { Log::RemoveSink(id_); }
    // A line at `level` containing every one of `parts`.
    bool Has(Log::Level level, std::initializer_list<std::string> parts) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const auto& line) {
            return line.first == level &&
                   std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
                       return line.second.find(part) != std::string::npos;
                   });
        });
    }

private:
    std::vector<std::pair<Log::Level, std::string>> lines_;
    Log::SinkId id_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on a database file directly, as another program (or a person) would.
inline void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

inline std::vector<std::string> QueryRows(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int columns, char** values, char**) {
            std::string row;
            for (int i = 0; i < columns; ++i) {
                if (i > 0) row += '|';
                row += values[i] ? values[i] : "NULL";
            }
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

}  // namespace platform
