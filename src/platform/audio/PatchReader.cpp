/*
 * Checks one item's JSON and fills its AudioItem and SynthPatch. Read takes the general settings
 * and the echo, then follows one of two paths: a list of layers for a sound, or ReadSong and
 * ReadTrack for music, and both get their tones from ReadLayer. A failed check leaves through Fail
 * as an exception, so info and patch may then be half filled. Each reader carries ptr, the JSON
 * path of the value in hand, to place the error. An optional key left out takes a fallback or
 * keeps the value already there.
 */
#include "platform/audio/PatchReader.h"

#include <algorithm>

#include "platform/assets/AssetError.h"
#include "platform/audio/NoteSequence.h"
#include "platform/audio/SoundSynth.h"

namespace platform {

using nlohmann::json;

namespace {

// Returns Sine for an unknown name too, so ok is what tells the two apart. The caller reports the
// error, since it knows the JSON path.
Wave WaveOf(const std::string& name, bool& ok) {
    ok = true;
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    ok = false;
    return Wave::Sine;
}

// Limits a whole sound or song, and also a single layer's start and duration.
constexpr float kMaxSeconds = 120;
constexpr int kMaxInstrumentDepth = 8;

}  // namespace

// The readers count on this not returning: the code after a failed check uses the value as if it
// were good.
void PatchReader::Fail(const std::string& ptr, const std::string& problem) const {
    throw AssetError(file_, ptr, problem);
}

// Both bounds are inclusive. Only a missing key takes the fallback, which is not checked against
// the range; a key set to null is an error.
float PatchReader::Number(const json& j, const char* key, float fallback, const std::string& ptr, float min,
                          float max) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) Fail(ptr + "/" + key, "expected a number");
    const float v = it->get<float>();
    if (v < min || v > max)
        Fail(ptr + "/" + key, "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    return v;
}

std::string PatchReader::Text(const json& j, const char* key, const std::string& fallback,
                              const std::string& ptr) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) Fail(ptr + "/" + key, "expected a string");
    return it->get<std::string>();
}

// Accepts 440 and "A4" alike. A number of zero or less and an unknown note name both fall through
// to the one failure at the end.
float PatchReader::FrequencyOf(const json& v, const std::string& ptr) const {
    if (v.is_number() && v.get<float>() > 0) return v.get<float>();
    if (v.is_string())
        if (auto f = NoteSequence::Frequency(v.get<std::string>())) return *f;
    Fail(ptr, "expected a frequency in Hz or a note name like A4");
}

void PatchReader::Read(const json& item, const std::string& ptr, AudioItem& info, SynthPatch& patch) const {
    if (!item.is_object()) Fail(ptr, "expected an object");
    ReadInfo(item, ptr, info);
    // An empty echo object is enough to turn the echo on, because the keys it lacks get these
    // defaults. Feedback stops at 0.95 so that the repeats die away.
    if (auto echo = item.find("echo"); echo != item.end()) {
        if (!echo->is_object()) Fail(ptr + "/echo", "expected an object");
        patch.echo.delay = Number(*echo, "delay", 0.25f, ptr + "/echo", 0.001f, 5);
        patch.echo.feedback = Number(*echo, "feedback", 0.3f, ptr + "/echo", 0, 0.95f);
        patch.echo.mix = Number(*echo, "mix", 0.3f, ptr + "/echo", 0, 1);
    }
    const bool hasLayers = item.contains("layers"), hasTracks = item.contains("tracks");
    // Equal flags mean that both keys or neither were given.
    if (hasLayers == hasTracks) Fail(ptr, "expected either \"layers\" (a sound) or \"tracks\" (music)");
    // A song gets its length from its bars, so "length" and "layers" are not read for it.
    if (hasTracks) return ReadSong(item, ptr, patch);
    patch.minLength = Number(item, "length", 0, ptr, 0, kMaxSeconds);
    const json& layers = item["layers"];
    if (!layers.is_array() || layers.empty()) Fail(ptr + "/layers", "expected a list of at least one layer");
    for (std::size_t i = 0; i < layers.size(); ++i)
        patch.layers.push_back(ReadLayer(layers[i], ptr + "/layers/" + std::to_string(i)));
    // The ranges of the single values do not ensure this: a start of 100 and a duration of 60 end
    // at 160 seconds, and an echo adds its tail on top.
    if (SoundSynth::Length(patch) > kMaxSeconds) Fail(ptr, "longer than 120 seconds");
}

void PatchReader::ReadInfo(const json& j, const std::string& ptr, AudioItem& info) const {
    info.file = file_;
    info.category = Text(j, "category", "SFX", ptr);
    if (info.category != "Music" && info.category != "SFX" && info.category != "SFX3D")
        Fail(ptr + "/category", "expected \"Music\", \"SFX\" or \"SFX3D\"");
    info.volume = Number(j, "volume", 1, ptr, 0, 4);
    if (auto it = j.find("loop"); it != j.end()) {
        if (!it->is_boolean()) Fail(ptr + "/loop", "expected true or false");
        info.loop = it->get<bool>();
    }
    // The present value serves as the fallback, so a distance left out keeps AudioItem's own
    // default.
    info.minDistance = Number(j, "minDistance", info.minDistance, ptr, 0);
    info.maxDistance = Number(j, "maxDistance", info.maxDistance, ptr, 0);
    // Compared after both are read, because one given distance can clash with the other's default.
    // Equal distances fail too.
    if (info.maxDistance <= info.minDistance) Fail(ptr + "/maxDistance", "expected more than minDistance");
    const std::string rolloff = Text(j, "rolloff", "linear", ptr);
    if (rolloff == "linear")
        info.rolloff = AudioRolloff::Linear;
    else if (rolloff == "inverse")
        info.rolloff = AudioRolloff::Inverse;
    else
        Fail(ptr + "/rolloff", "expected \"linear\" or \"inverse\"");
}

void PatchReader::ReadSong(const json& j, const std::string& ptr, SynthPatch& patch) const {
    patch.tempo = Number(j, "tempo", 120, ptr, 20, 400);
    const float bars = Number(j, "bars", 8, ptr, 1, 512);
    // With the defaults this is 8 * 4 = 32 beats, which at tempo 120 last 16 seconds.
    patch.songBeats = bars * Number(j, "beatsPerBar", 4, ptr, 1, 32);
    // ReadInfo has already checked that "loop" is a boolean if present, so value cannot throw on
    // its type here.
    patch.wrapTails = j.value("loop", false);
    const float transpose = Number(j, "transpose", 0, ptr, -48, 48);
    const json& tracks = j["tracks"];
    if (!tracks.is_array() || tracks.empty()) Fail(ptr + "/tracks", "expected a list of at least one track");
    for (std::size_t i = 0; i < tracks.size(); ++i)
        patch.tracks.push_back(ReadTrack(tracks[i], ptr + "/tracks/" + std::to_string(i), transpose));
    // Needed as well as the ranges: 512 bars of 4 beats at tempo 120 would last 1024 seconds.
    if (SoundSynth::Length(patch) > kMaxSeconds) Fail(ptr, "longer than 120 seconds");
}

SongTrack PatchReader::ReadTrack(const json& j, const std::string& ptr, float transpose) const {
    if (!j.is_object()) Fail(ptr, "expected an object");
    SongTrack track;
    json instrument = j.value("instrument", json::object());
    // A bare name is short for an object that holds only that name. After this both forms go
    // through the same merge in ReadLayer.
    if (instrument.is_string()) instrument = json{{"instrument", instrument}};
    // The track's gain replaces the instrument's and does not multiply it: 0.5 in the instrument
    // and 0.8 here give 0.8.
    if (j.contains("gain")) instrument["gain"] = j["gain"];
    track.instrument = ReadLayer(instrument, ptr + "/instrument");
    const float step = Number(j, "step", 1, ptr, 0.01f, 64);
    // Song and track transposes add up: -12 and 5 give -7 semitones.
    transpose += Number(j, "transpose", 0, ptr, -48, 48);
    const std::string notes = Text(j, "notes", "", ptr);
    // An "x" note gets the instrument's first frequency, which is not transposed. A track without
    // "notes" parses empty text and so fails with "no notes".
    auto parsed = NoteSequence::Parse(notes, step, transpose, track.instrument.freqs.front());
    if (!parsed.error.empty()) Fail(ptr + "/notes", parsed.error);
    track.pattern = std::move(parsed.notes);
    track.patternBeats = parsed.beats;
    return track;
}

// Returns a copy of j laid over the instrument it names, with that instrument resolved first in
// the same way. If the instrument has a square wave and gain 0.3 and j sets gain 0.6, the result
// is square at 0.6. Whole keys are replaced, so a "filter" in j drops all of the instrument's
// filter.
json PatchReader::WithInstrument(const json& j, const std::string& ptr, int depth) const {
    auto it = j.find("instrument");
    if (it == j.end()) return j;
    // Depths 0 to 8 may each name an instrument, so a chain of nine links passes and a tenth
    // fails. A circle would otherwise recurse without end.
    if (depth > kMaxInstrumentDepth) Fail(ptr + "/instrument", "instruments build on each other in a circle");
    if (!it->is_string()) Fail(ptr + "/instrument", "expected the name of an instrument");
    auto found = instruments_.find(it->get<std::string>());
    if (found == instruments_.end())
        Fail(ptr + "/instrument", "no instrument named '" + it->get<std::string>() + "'");
    json merged = WithInstrument(found->second, ptr + "/instrument", depth + 1);
    // The reference itself is left out, so the merged result has no "instrument" key to resolve
    // again.
    for (auto& [key, value] : j.items())
        if (key != "instrument") merged[key] = value;
    return merged;
}

ToneLayer PatchReader::ReadLayer(const json& raw, const std::string& ptr) const {
    if (!raw.is_object()) Fail(ptr, "expected an object");
    // From here on values come from the merged copy, but ptr stays that of the layer, so a bad
    // inherited value is reported where the instrument is used.
    const json j = WithInstrument(raw, ptr);
    ToneLayer layer;
    bool ok = false;
    layer.wave = WaveOf(Text(j, "wave", "sine", ptr), ok);
    if (!ok) Fail(ptr + "/wave", "expected sine, square, saw, triangle or noise");
    layer.start = Number(j, "start", 0, ptr, 0, kMaxSeconds);
    layer.duration = Number(j, "duration", 0.2f, ptr, 0.001f, kMaxSeconds);
    layer.gain = Number(j, "gain", 0.5f, ptr, 0, 4);
    layer.duty = Number(j, "duty", 0.5f, ptr, 0.01f, 0.99f);
    layer.drive = Number(j, "drive", 0, ptr, 0, 50);
    // The upper bound of 1e9 keeps the cast within 32 bits.
    layer.seed = static_cast<std::uint32_t>(Number(j, "seed", 1, ptr, 1, 1e9f));
    ReadPitch(j, ptr, layer);
    ReadFilter(j, ptr, layer);
    ReadEnvelope(j, ptr, layer.envelope);
    if (auto v = j.find("vibrato"); v != j.end()) {
        layer.vibratoRate = Number(*v, "rate", 5, ptr + "/vibrato", 0, 50);
        layer.vibratoDepth = Number(*v, "depth", 0.2f, ptr + "/vibrato", 0, 12);
    }
    return layer;
}

// "chord" wins over "freq", even when the chord comes from the instrument and the freq from the
// layer itself. With neither, the layer keeps its default frequencies.
void PatchReader::ReadPitch(const json& j, const std::string& ptr, ToneLayer& layer) const {
    if (auto chord = j.find("chord"); chord != j.end()) {
        if (!chord->is_array() || chord->empty()) Fail(ptr + "/chord", "expected a list of notes");
        // Without this the default frequencies would sound along with the chord.
        layer.freqs.clear();
        for (std::size_t i = 0; i < chord->size(); ++i)
            layer.freqs.push_back(FrequencyOf((*chord)[i], ptr + "/chord/" + std::to_string(i)));
    } else if (auto f = j.find("freq"); f != j.end()) {
        layer.freqs = {FrequencyOf(*f, ptr + "/freq")};
    }
    // Stored as a ratio to the first frequency, so it must follow the code above: 220 gliding to
    // 440 gives 2.
    if (auto g = j.find("glideTo"); g != j.end())
        layer.glide = FrequencyOf(*g, ptr + "/glideTo") / layer.freqs.front();
}

void PatchReader::ReadFilter(const json& j, const std::string& ptr, ToneLayer& layer) const {
    auto it = j.find("filter");
    if (it == j.end()) return;
    const std::string p = ptr + "/filter";
    if (!it->is_object()) Fail(p, "expected an object");
    const std::string type = Text(*it, "type", "lowpass", p);
    if (type == "lowpass")
        layer.filter = FilterType::LowPass;
    else if (type == "highpass")
        layer.filter = FilterType::HighPass;
    else if (type == "bandpass")
        layer.filter = FilterType::BandPass;
    else
        Fail(p + "/type", "expected lowpass, highpass or bandpass");
    layer.cutoff = Number(*it, "cutoff", 2000, p, 10, 20000);
    // The lower bound is -1 so that the value used when the key is left out can also be written in
    // the file.
    layer.cutoffEnd = Number(*it, "cutoffEnd", -1, p, -1, 20000);
    layer.resonance = Number(*it, "q", 0.7f, p, 0.1f, 20);
}

void PatchReader::ReadEnvelope(const json& j, const std::string& ptr, Envelope& e) const {
    auto it = j.find("adsr");
    if (it == j.end()) return;
    // The size is checked before the elements, and all four must be numbers of at least 0 before
    // they are read below.
    if (!it->is_array() || it->size() != 4 || !std::all_of(it->begin(), it->end(), [](const json& v) {
            return v.is_number() && v.get<float>() >= 0;
        }))
        Fail(ptr + "/adsr", "expected [attack, decay, sustain, release] (seconds, seconds, level, seconds)");
    // Sustain is a level and is capped at 1 without an error; the three times have no upper limit
    // here.
    e = {(*it)[0].get<float>(), (*it)[1].get<float>(), std::min(1.0f, (*it)[2].get<float>()),
         (*it)[3].get<float>()};
}

}  // namespace platform
