/*
 * A reader is built from a file name and a table of named instruments, and Read then handles one
 * item per call through const helpers. As no call changes the reader, one object can serve all
 * items of a file. Results go into the caller's two objects, and the instrument table is borrowed
 * for the reader's whole life.
 */
#pragma once
// Internal to the audio module: turns one item's JSON (after "like" and "instrument" merging) into
// its AudioItem and SynthPatch, with an AssetError naming the file and JSON path of any mistake.
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "platform/audio/AudioItem.h"
#include "platform/audio/SynthPatch.h"

namespace platform {

class PatchReader {
public:
    using Instruments = std::map<std::string, nlohmann::json>;

    PatchReader(std::string file, const Instruments& instruments)
        : file_(std::move(file)), instruments_(instruments) {}

    // pointer is the item's own JSON path and is put before the keys in errors. Layers and tracks
    // are appended to patch, so pass a fresh one for each item.
    void Read(const nlohmann::json& item, const std::string& pointer, AudioItem& info,
              SynthPatch& patch) const;

private:
    void ReadInfo(const nlohmann::json& j, const std::string& ptr, AudioItem& info) const;
    void ReadSong(const nlohmann::json& j, const std::string& ptr, SynthPatch& patch) const;
    SongTrack ReadTrack(const nlohmann::json& j, const std::string& ptr, float transpose) const;
    ToneLayer ReadLayer(const nlohmann::json& j, const std::string& ptr) const;
    // depth counts the links followed so far; calls from outside the recursion leave it at 0.
    nlohmann::json WithInstrument(const nlohmann::json& j, const std::string& ptr, int depth = 0) const;
    void ReadPitch(const nlohmann::json& j, const std::string& ptr, ToneLayer& layer) const;
    void ReadFilter(const nlohmann::json& j, const std::string& ptr, ToneLayer& layer) const;
    void ReadEnvelope(const nlohmann::json& j, const std::string& ptr, Envelope& e) const;

    float Number(const nlohmann::json& j, const char* key, float fallback, const std::string& ptr,
                 float min = -1e9f, float max = 1e9f) const;
    std::string Text(const nlohmann::json& j, const char* key, const std::string& fallback,
                     const std::string& ptr) const;
    float FrequencyOf(const nlohmann::json& v, const std::string& ptr) const;
    // The noreturn mark lets FrequencyOf end in this call without a return value.
    [[noreturn]] void Fail(const std::string& ptr, const std::string& problem) const;

    std::string file_;
    // Held by reference, so the map must outlive the reader and a temporary must not be passed.
    const Instruments& instruments_;
};

}  // namespace platform
