/*
 * Turns marked-up text into runs of uniform style in a single left-to-right scan. Parse keeps a
 * current style, made of colour and size stacks plus bold and italic counters, and tries each
 * bracketed tag on a copy of it through ApplyTag. When the tag is accepted, the text before it is
 * flushed in the old style and the copy takes over; a refused tag stays in the pending text.
 * Append joins neighbours that look the same, so the result has no needless splits.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace platform {

namespace {

struct Named {
    const char* name;
    Color color;
};
constexpr Named kNames[] = {
    {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},          {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},       {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"lime", {0, 1, 0, 1}},          {"navy", {0, 0, 0.5f, 1}},
    {"teal", {0, 0.5f, 0.5f, 1}},    {"olive", {0.5f, 0.5f, 0, 1}},
    {"maroon", {0.5f, 0, 0, 1}},     {"silver", {0.75f, 0.75f, 0.75f, 1}},
};

// Gives -1 for a character that is no hex digit. The cast to unsigned char keeps tolower defined
// for bytes above 127.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// Strips one matching pair of quotes. A lone or mismatched quote is kept and makes the colour or
// size parse fail later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Parse seeds both stacks with the caller's colour and size, and closing tags refuse to pop that
// last entry, so back() in Append has a value to read.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

// Applies one tag body (between '<' and '>') to the style; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& st) {
    if (tag == "b") return ++st.bold, true;
    if (tag == "i") return ++st.italic, true;
    if (tag == "/b") return st.bold > 0 ? (--st.bold, true) : false;
    if (tag == "/i") return st.italic > 0 ? (--st.italic, true) : false;
    if (tag == "/color") return st.colors.size() > 1 ? (st.colors.pop_back(), true) : false;
    if (tag == "/size") return st.sizes.size() > 1 ? (st.sizes.pop_back(), true) : false;
    if (tag.starts_with("color=")) {
        Color c;
        if (!RichText::ParseColor(Unquote(tag.substr(6)), c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (tag.starts_with("size=")) {
        const std::string_view v = Unquote(tag.substr(5));
        int n = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The number must use up the whole value and lie in 1..500: "12px", "0" and a number too
        // large for int are all refused.
        if (ec != std::errc() || end != v.data() + v.size() || n <= 0 || n > 500) return false;
        st.sizes.push_back(static_cast<float>(n));
        return true;
    }
    return false;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const Style& st) {
    if (text.empty()) return;
    TextRun run{std::string(text), st.colors.back(), st.sizes.back(), st.bold > 0};
    // Italic is not compared because a run does not carry it: "a<i>b</i>" yields the single run
    // "ab".
    if (!runs.empty() && runs.back().color == run.color && runs.back().size == run.size &&
        runs.back().bold == run.bold)
        runs.back().text += text;
    else
        runs.push_back(std::move(run));
}

}  // namespace

// Leaves `out` untouched on failure. Hex digits may be in either case, but names must match
// exactly.
bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v[0] == '#') {
        const std::string_view h = v.substr(1);
        if (h.size() != 3 && h.size() != 6 && h.size() != 8) return false;
        if (std::any_of(h.begin(), h.end(), [](char c) { return Hex(c) < 0; })) return false;
        float c[4] = {1, 1, 1, 1};
        if (h.size() == 3) {
            // Times 17 doubles the digit: 8 becomes 136, which is 0x88, and f becomes 255.
            for (int i = 0; i < 3; ++i) c[i] = static_cast<float>(Hex(h[i]) * 17) / 255.0f;
        } else {
            // Six digits fill three channels and leave alpha at 1; eight digits set it too.
            for (std::size_t i = 0; i < h.size() / 2; ++i)
                c[i] = static_cast<float>(Hex(h[i * 2]) * 16 + Hex(h[i * 2 + 1])) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    for (const Named& n : kNames)
        if (v == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& color, float size, bool bold) {
    Style st{{color}, {size}, bold ? 1 : 0, 0};
    std::vector<TextRun> runs;
    std::size_t plainStart = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        const std::size_t nextOpen = text.find('<', i + 1);
        // In "1 < 2 <b>x" the first '<' meets another '<' before any '>', so only the second one
        // can open a tag.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;  // a lone '<' is text
            continue;
        }
        // Works on a copy because the text before the tag still has to be appended in the old
        // style.
        Style trial = st;
        if (!ApplyTag(text.substr(i + 1, close - i - 1), trial)) {
            // plainStart does not move, so the tag is emitted with the text around it.
            i = close + 1;  // not understood: stays in the text as written
            continue;
        }
        Append(runs, text.substr(plainStart, i - plainStart), st);
        st = std::move(trial);
        i = plainStart = close + 1;
    }
    Append(runs, text.substr(plainStart), st);
    return runs;
}

}  // namespace platform
