/*
 * Turns a reflected record into JSON text and back by letting the record walk its own fields past
 * a writer or a reader, so both directions share one field list.
 */
#include "platform/assets/RecordJson.h"

#include "platform/assets/AssetError.h"
#include "platform/assets/JsonFieldReader.h"
#include "platform/assets/JsonFieldWriter.h"

namespace platform {

std::string WriteRecordJson(RecordAccess& record, int indent) {
    JsonFieldWriter writer(/*enumsAsNumbers=*/true);
    record.VisitFields(writer);
    return writer.result().dump(indent);
}

void ReadRecordJson(const std::string& text, RecordAccess& record, const std::string& source,
                    std::vector<std::string>* repairs) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(source, "", std::string("not JSON: ") + e.what());
    }
    if (!parsed.is_object()) throw AssetError(source, "", "expected a JSON object");
    JsonFieldReader reader(parsed, source, "", nullptr);
    reader.RepairInto(repairs);
    // Finish is not called afterwards, so keys that no field claimed pass without a warning.
    record.VisitFields(reader);
}

}  // namespace platform
