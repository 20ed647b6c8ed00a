#pragma once
// Plain records to and from compact JSON text, for values the game stores as text (the player
// record in the key-value store, records saved to files). Members follow the order of Fields(),
// enumerations are written as numbers, floats in their shortest round-trip form ("-255.0", "0.1").
// Reading fills the fields named in the text and leaves the others as they were; unknown members
// are ignored.
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace platform {

// `indent` spaces per level gives one member a line; below 0, compact.
std::string WriteRecordJson(RecordAccess& record, int indent = -1);
// Throws AssetError naming `source`, the JSON path and the problem when the text is not JSON or a
// member has the wrong kind of value. Without `repairs`, a number outside its field's range or an
// enumeration value outside its type is such a problem too; with it, the number is clamped, the
// enumeration field keeps its value, and each repair is noted there.
void ReadRecordJson(const std::string& text, RecordAccess& record, const std::string& source,
                    std::vector<std::string>* repairs = nullptr);

template <class T> std::string ToJsonText(T& record, int indent = -1) {
    detail::RecordAccessImpl<T> access(record);
    return WriteRecordJson(access, indent);
}

template <class T>
void FromJsonText(const std::string& text, T& record, const std::string& source,
                  std::vector<std::string>* repairs = nullptr) {
    detail::RecordAccessImpl<T> access(record);
    ReadRecordJson(text, access, source, repairs);
}

}  // namespace platform
