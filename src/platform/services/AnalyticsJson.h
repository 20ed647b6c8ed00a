#pragma once
// Small pieces of the analytics record lines, built by hand so that reporting an event stays cheap on
// the frame loop.
#include <string>
#include <string_view>

namespace platform {

// Appends `text` as a JSON string (quotes included). Quotes, backslashes and control characters are
// escaped; bytes that are not valid UTF-8 become U+FFFD, so every line stays readable JSON whatever a
// content file or a player-visible name holds.
void AppendJsonString(std::string& out, std::string_view text);

// The current time in UTC as ISO-8601 with milliseconds: "2024-05-01T12:34:56.789Z".
std::string UtcTimestampNow();

}  // namespace platform
