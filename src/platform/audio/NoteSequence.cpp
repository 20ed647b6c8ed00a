/*
 * Turns note text into timed notes, and note names into frequencies. Parse splits the text at
 * white space and lays the tokens end to end, while ParsePitch fills in the frequencies of each
 * through Frequency. The first bad token ends the parse with the error set, and the notes read
 * before it stay in the result.
 */
#include "platform/audio/NoteSequence.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace platform {
namespace {

constexpr int kSemitoneOf[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C

std::optional<float> ParseBeats(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects text with anything after the number, such as "1.5x".
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

bool ParsePitch(std::string_view pitch, float transpose, float hit, std::vector<float>& freqs) {
    // A rest succeeds without adding a frequency, so it takes up beats but has nothing to sound.
    if (pitch == "-") return true;
    if (pitch == "x") {
        freqs.push_back(hit);
        return true;
    }
    std::size_t from = 0;
    // The <= lets a trailing '+' be seen: "C3+" leaves an empty last name, which Frequency
    // refuses.
    while (from <= pitch.size()) {
        const std::size_t plus = pitch.find('+', from);
        const auto f = NoteSequence::Frequency(pitch.substr(from, plus - from), transpose);
        if (!f) return false;
        freqs.push_back(*f);
        if (plus == std::string_view::npos) break;
        from = plus + 1;
    }
    return true;
}

}  // namespace

std::optional<float> NoteSequence::Frequency(std::string_view name, float transpose) {
    if (name.size() < 2) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitoneOf[letter - 'A'];
    std::size_t i = 1;
    // The letter may be in either case but a flat is a small b, so "bb2" reads as B flat 2.
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    int octave = 0;
    auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    if (ec != std::errc() || end != name.data() + name.size() || i == name.size()) return std::nullopt;
    // C4 gives (4 + 1) * 12 + 0 = 60, nine semitones below A4 at 69, so about 261.6 Hz. A
    // fractional transpose detunes the note.
    const float midi = static_cast<float>((octave + 1) * 12 + semitone) + transpose;
    return 440.0f * std::exp2((midi - 69) / 12);
}

NoteSequence::Result NoteSequence::Parse(std::string_view text, float defaultBeats, float transpose,
                                         float hit) {
    Result r;
    std::istringstream in{std::string(text)};
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        const std::size_t colon = token.find(':');
        const std::string_view view(token);
        float beats = defaultBeats;
        if (colon != std::string::npos) {
            auto parsed = ParseBeats(view.substr(colon + 1));
            if (!parsed) {
                r.error = "bad length in '" + token + "' (a number of beats > 0)";
                return r;
            }
            beats = *parsed;
        }
        SongNote note;
        // A note starts where the ones before it end: "C4:2 - E4" with a default of 1 starts at
        // beats 0, 2 and 3 and totals 4.
        note.beat = r.beats;
        note.beats = beats;
        if (!ParsePitch(view.substr(0, colon), transpose, hit, note.freqs)) {
            r.error = "bad note '" + token + "' (a name like C4, F#3 or Bb2, a chord C3+E3+G3, x or -)";
            return r;
        }
        r.notes.push_back(std::move(note));
        r.beats += beats;
    }
    // Reached with empty text or with bar marks alone; a text of rests counts as notes.
    if (r.notes.empty()) r.error = "no notes";
    return r;
}

}  // namespace platform
