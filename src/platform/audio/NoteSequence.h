#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SynthPatch.h"

namespace platform {

// The note text of a music track: tokens "PITCH" or "PITCH:BEATS" separated by spaces, where PITCH
// is a note name ("C4", "F#3", "Bb2"), a chord of names joined by '+' ("C3+E3+G3"), "x" for a hit at
// the instrument's own frequency, or "-" for a rest. '|' marks bars for the reader and is skipped.
class NoteSequence {
public:
    struct Result {
        std::vector<SongNote> notes;
        float beats = 0;
        std::string error;  // empty when the text was good
    };
    static Result Parse(std::string_view text, float defaultBeats, float transpose, float hitFrequency);
    // Frequency in Hz of a note name, transposed by semitones; nullopt for a bad name.
    static std::optional<float> Frequency(std::string_view name, float transpose = 0);
};

}  // namespace platform
