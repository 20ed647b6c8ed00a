/*
 * Reads and writes the options as JSON text. Load gives the defaults for a missing file, and
 * otherwise parses the text and brings its numbers into range; an exception on the way makes the
 * file Damaged, moves it aside and falls back to the defaults. Save goes through a temporary file
 * beside the target, and the target's name changes hands only after the whole text is on disk.
 * Failures are logged and returned, so the caller can go on with the options it has.
 */
#include "services/OptionsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/assets/RecordJson.h"
#include "platform/core/FileStamp.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;
using platform::Log;

namespace {

fs::path Aside(const fs::path& file) {
    std::string base = file.string();
    base += ".damaged-";
    base += platform::FileStamp();
    fs::path aside = base;
    // A rename replaces a file that already has the name, so a free one is sought first: the plain
    // name, then "-2", "-3" and so on.
    for (int n = 2; fs::exists(aside); ++n) {
        std::string numbered = base;
        numbered += "-";
        numbered += std::to_string(n);
        aside = numbered;
    }
    return aside;
}

// Parses the text onto defaults; throws with the reason when it is not the options.
OptionsRecord Parse(const std::string& text, const fs::path& file) {
    // This tree serves only to check the text, since an array such as [] is valid JSON but no
    // options; FromJsonText then reads the same text into the record.
    const auto json = nlohmann::json::parse(text);  // throws on text that is not JSON
    if (!json.is_object()) throw std::runtime_error("the file holds no JSON object");
    OptionsRecord options;
    platform::FromJsonText(text, options, file.string());
    return options;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    // One write may take fewer bytes than asked, so the loop goes on from where it stopped. An
    // interrupted call is repeated; a result of 0 counts as failure, or the loop might never end.
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string OptionsFile::Text(const OptionsRecord& options) {
    // Fields is not const, so a copy is visited instead of the caller's record.
    OptionsRecord copy = options;
    // nlohmann keeps members in name order; ordered_json keeps the record's own order.
    return nlohmann::ordered_json::parse(platform::ToJsonText(copy)).dump(2) + "\n";
}

OptionsFile::Result OptionsFile::Load(const fs::path& file) {
    Result result;
    std::error_code missing;
    if (!fs::exists(file, missing)) {
        result.status = Status::Missing;
        return result;
    }
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        try {
            // A file that is there but cannot be read is not replaced unseen: it goes aside too.
            if (!in) throw std::runtime_error(std::strerror(errno));
            result.options = Parse(text.str(), file);
            // A number out of range does not make the file damaged: it is corrected in memory and
            // logged, the status stays Read, and the file itself is not rewritten here.
            for (const std::string& note : result.options.Clamp())
                Log::Warn("OptionsFile : ", file.string(), ": ", note, " (out of range)");
            return result;
        } catch (const std::exception& e) {
            result.status = Status::Damaged;
            result.problem = e.what();
        }
    }
    result.options = OptionsRecord{};
    std::error_code code;
    const fs::path aside = Aside(file);
    // With the error code a failed rename does not throw: keptAs stays empty, the log says so, and
    // the defaults are still returned.
    fs::rename(file, aside, code);
    std::string kept = "; it could not be moved aside";
    if (!code) {
        result.keptAs = aside;
        kept = "; the damaged file is kept as ";
        kept += aside.string();
    }
    Log::Error("OptionsFile : ", file.string(), " is damaged (", result.problem, "); the defaults are used",
               kept);
    return result;
}

bool OptionsFile::Save(const fs::path& file, const OptionsRecord& options) {
    const std::string text = Text(options);
    std::string tempName = file.string();
    tempName += ".new";
    const fs::path temp = tempName;
    // O_TRUNC clears what an interrupted save left behind, O_NOFOLLOW refuses a symbolic link
    // under this name, and 0600 lets only the owner read and write the new file.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::Error("OptionsFile : cannot write ", temp.string(), ": ", std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file. fsync runs only when the whole text was written.
    const bool written = WriteAll(fd, text) && fsync(fd) == 0;
    close(fd);
    std::error_code code;
    if (written) fs::rename(temp, file, code);
    if (!written || code) {
        Log::Error("OptionsFile : cannot write ", file.string());
        fs::remove(temp, code);
        return false;
    }
    return true;
}
