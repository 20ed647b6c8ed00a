/*
 * Turns script text into ScriptCommands, with the kCommands table deciding what a line may say.
 * ParseFile opens the file and gives the stream to Parse, which numbers the lines and passes them
 * to ParseLine. There FindCommand picks the table row named by one of the object's keys,
 * CheckFields refuses fields that row does not list, and the row's parse function fills the
 * command through a LineReader. A bad line throws ScriptError, so a caller gets the complete list
 * or none of it.
 */
#include "platform/runner/ScriptParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <istream>
#include <string>

#include "platform/input/Keyboard.h"
#include "platform/runner/ScriptError.h"

namespace platform {
namespace {

using nlohmann::json;
using Kind = ScriptCommand::Kind;
// Seconds a waitUntil may last when its line gives no "timeout".
constexpr double kDefaultTimeout = 10;

// A command line being read: reports problems against its line number.
struct LineReader {
    // The references point at locals of ParseLine, so a reader is valid just for the parse call it
    // is made for.
    const json& object;
    int line;
    const std::string& command;

    // Being noreturn, it ends the caller too: code after a failed check may use the value or
    // iterator as good.
    [[noreturn]] void Fail(const std::string& reason) const { throw ScriptError(line, reason); }

    // Quoted numbers and booleans are refused, not converted. allowZero separates "wait", where 0
    // completes at once, from "timeout", which must be above 0.
    double Number(const json& v, const std::string& what, bool allowZero) const {
        if (!v.is_number()) Fail("'" + what + "' needs a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < 0 || (!allowZero && d == 0))
            Fail("'" + what + "' needs a number " + (allowZero ? ">= 0" : "> 0"));
        return d;
    }
    std::string Text(const json& v, const std::string& what) const {
        if (!v.is_string() || v.get<std::string>().empty()) Fail("'" + what + "' needs a non-empty string");
        return v.get<std::string>();
    }
    Vector2 Pair(const json& v) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail("'" + command + "' needs [x, y]");
        return {v[0].get<float>(), v[1].get<float>()};
    }
    // at() finds the key because FindCommand chose the command by its presence in this same
    // object.
    const json& Main() const { return object.at(command); }
};

void ParseWait(const LineReader& r, ScriptCommand& c) {
    c.seconds = r.Number(r.Main(), r.command, true);
}

void ParseWaitFrames(const LineReader& r, ScriptCommand& c) {
    const json& v = r.Main();
    // A number written as 2.0 is a float to the JSON library and is refused just as 2.5 is.
    if (!v.is_number_integer() || v.get<std::int64_t>() < 0) r.Fail("'waitFrames' needs an integer >= 0");
    c.frames = v.get<std::int64_t>();
}

void ParseWaitUntil(const LineReader& r, ScriptCommand& c) {
    const json& v = r.Main();
    if (v.is_array()) {
        // With no paths the condition could never hold, and the wait would do nothing but time
        // out.
        if (v.empty()) r.Fail("'waitUntil' needs a path or a list of paths");
        for (const json& item : v) c.paths.push_back(r.Text(item, r.command));
    } else {
        c.paths.push_back(r.Text(v, r.command));
    }
    // Set first so that a "timeout" below replaces it. Without an "active" field, c.active keeps
    // the default of ScriptCommand.
    c.seconds = kDefaultTimeout;
    if (auto it = r.object.find("active"); it != r.object.end()) {
        if (!it->is_boolean()) r.Fail("'active' needs true or false");
        c.active = it->get<bool>();
    }
    if (auto it = r.object.find("timeout"); it != r.object.end()) c.seconds = r.Number(*it, "timeout", false);
}

void ParsePath(const LineReader& r, ScriptCommand& c) {
    c.path = r.Text(r.Main(), r.command);
}

void ParseCall(const LineReader& r, ScriptCommand& c) {
    c.path = r.Text(r.Main(), r.command);
    auto it = r.object.find("method");
    if (it == r.object.end()) r.Fail("'call' needs a \"method\", e.g. \"BaseView.Show\"");
    // Checked here for being a non-empty string; whether the action exists is found out by
    // ScriptDriver::Call when the command runs.
    c.method = r.Text(*it, "method");
}

void ParseKey(const LineReader& r, ScriptCommand& c) {
    c.keyName = r.Text(r.Main(), r.command);
    // Names are resolved while parsing, so a misspelled key fails before the script starts, and
    // the driver works with the code alone.
    auto key = Keyboard::KeyFromName(c.keyName);
    if (!key) r.Fail("unknown key name '" + c.keyName + "'");
    c.key = *key;
}

void ParseType(const LineReader& r, ScriptCommand& c) {
    c.text = r.Text(r.Main(), r.command);
}

void ParseVector(const LineReader& r, ScriptCommand& c) {
    c.vector = r.Pair(r.Main());
}

constexpr int kScriptFingers = 10;

void ParsePointer(const LineReader& r, ScriptCommand& c) {
    c.vector = r.Pair(r.Main());
    // Pair reads floats, so a valid JSON number beyond their range, such as 1e300, can arrive here
    // as infinity.
    if (!std::isfinite(c.vector.x) || !std::isfinite(c.vector.y))
        r.Fail("'pointer' needs a point on the canvas");
    // True presses, false releases, and a line without "down" leaves the action at its
    // ScriptCommand default.
    if (auto it = r.object.find("down"); it != r.object.end()) {
        if (!it->is_boolean()) r.Fail("'down' needs true or false");
        c.pointerAction =
            it->get<bool>() ? ScriptCommand::PointerAction::Press : ScriptCommand::PointerAction::Release;
    }
    if (auto it = r.object.find("finger"); it != r.object.end()) {
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() >= kScriptFingers)
            r.Fail("'finger' needs an integer from 0 to " + std::to_string(kScriptFingers - 1));
        c.finger = it->get<int>();
    }
}

void ParseDump(const LineReader& r, ScriptCommand& c) {
    c.file = r.Text(r.Main(), r.command);
    // The driver reads an empty path as "no object". Text refuses empty strings, so a given
    // "object" cannot be mistaken for that.
    if (auto it = r.object.find("object"); it != r.object.end()) c.path = r.Text(*it, "object");
}

void ParseFile(const LineReader& r, ScriptCommand& c) {
    c.file = r.Text(r.Main(), r.command);
}

void ParseQuit(const LineReader& r, ScriptCommand&) {
    // Compared as JSON values, so 1 and "true" are refused along with false.
    if (r.Main() != json(true)) r.Fail("'quit' takes true");
}

// One row of the command table: the JSON key, the kind it becomes and the function that reads its
// fields. Unused option slots are null.
struct CommandInfo {
    const char* name;
    Kind kind;
    void (*parse)(const LineReader&, ScriptCommand&);
    std::array<const char*, 2> options;  // the other fields the command accepts
};

// A new command needs a row here and a case in ScriptDriver::Execute; a kind without a case there
// would complete without doing anything. More than two options need a larger array in CommandInfo.
constexpr std::array kCommands{
    CommandInfo{"wait", Kind::Wait, ParseWait, {}},
    CommandInfo{"waitFrames", Kind::WaitFrames, ParseWaitFrames, {}},
    CommandInfo{"waitUntil", Kind::WaitUntil, ParseWaitUntil, {"active", "timeout"}},
    CommandInfo{"click", Kind::Click, ParsePath, {}},
    CommandInfo{"call", Kind::Call, ParseCall, {"method"}},
    CommandInfo{"key", Kind::Key, ParseKey, {}},
    CommandInfo{"keyDown", Kind::KeyDown, ParseKey, {}},
    CommandInfo{"keyUp", Kind::KeyUp, ParseKey, {}},
    CommandInfo{"type", Kind::Type, ParseType, {}},
    CommandInfo{"move", Kind::Move, ParseVector, {}},
    CommandInfo{"aim", Kind::Aim, ParseVector, {}},
    CommandInfo{"pointer", Kind::Pointer, ParsePointer, {"down", "finger"}},
    CommandInfo{"dump", Kind::Dump, ParseDump, {"object"}},
    CommandInfo{"screenshot", Kind::Screenshot, ParseFile, {}},
    CommandInfo{"quit", Kind::Quit, ParseQuit, {}},
};

// Goes through the whole table even after a match, so that {"wait": 1, "quit": true} is refused
// instead of quietly running one of the two. The object must not be empty, because the error for
// an unknown command reads its first key. Keys are kept sorted, so that is the first by alphabet:
// {"waitFor": "A", "active": true} reports 'active'.
const CommandInfo* FindCommand(const json& object, int line) {
    const CommandInfo* found = nullptr;
    for (const auto& info : kCommands) {
        if (!object.contains(info.name)) continue;
        if (found)
            throw ScriptError(
                line, std::string("two commands on one line: '") + found->name + "' and '" + info.name + "'");
        found = &info;
    }
    if (!found) throw ScriptError(line, "unknown command '" + object.begin().key() + "'");
    return found;
}

bool Accepts(const CommandInfo& info, const std::string& field) {
    // The null test comes first because a std::string must not be compared with a null pointer.
    return std::any_of(info.options.begin(), info.options.end(),
                       [&](const char* option) { return option && field == option; });
}

// Catches a misspelled option, such as "timeOut" on waitUntil, which would otherwise be ignored
// and leave the default in force.
void CheckFields(const json& object, const CommandInfo& info, int line) {
    for (const auto& item : object.items()) {
        if (item.key() != info.name && !Accepts(info, item.key()))
            throw ScriptError(line, "'" + std::string(info.name) + "' does not take '" + item.key() + "'");
    }
}

}  // namespace

std::optional<ScriptCommand> ScriptParser::ParseLine(std::string_view text, int line) {
    // The \r is there for files with CRLF line ends, where getline leaves it on the line; a blank
    // line would otherwise be taken for bad JSON. A '#' may be indented.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || text[first] == '#') return std::nullopt;
    // With exceptions off, bad text gives a discarded value, and the error can be raised with the
    // script's own line number.
    json object = json::parse(text, nullptr, false);
    if (object.is_discarded()) throw ScriptError(line, "malformed JSON");
    if (!object.is_object() || object.empty())
        throw ScriptError(line, "expected a JSON object naming a command");

    const CommandInfo& info = *FindCommand(object, line);
    CheckFields(object, info, line);
    ScriptCommand command;
    command.kind = info.kind;
    command.line = line;
    const std::string name = info.name;
    info.parse(LineReader{object, line, name}, command);
    return command;
}

std::vector<ScriptCommand> ScriptParser::Parse(std::istream& in) {
    std::vector<ScriptCommand> commands;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        if (auto command = ParseLine(text, line)) commands.push_back(std::move(*command));
    return commands;
}

std::vector<ScriptCommand> ScriptParser::ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError(0, "cannot read '" + file.string() + "'");
    return Parse(in);
}

}  // namespace platform
