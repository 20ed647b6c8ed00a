/*
 * Formats an event as one JSON object and passes it to the shared analytics writer, stamped with
 * the time of the LogEvent call.
 */
#include "platform/services/EventLogService.h"

#include "platform/services/AnalyticsJson.h"
#include "platform/services/AnalyticsWriter.h"

namespace platform {

void EventLogService::LogEvent(std::string_view name, std::initializer_list<Parameter> parameters) {
    AnalyticsWriter::Shared().Append(kFileName, FormatLine(UtcTimestampNow(), name, parameters));
}

std::string EventLogService::FormatLine(std::string_view time, std::string_view name,
                                        std::initializer_list<Parameter> parameters) {
    std::string line;
    line.reserve(96);
    line += "{\"time\":";
    AppendJsonString(line, time);
    line += ",\"name\":";
    AppendJsonString(line, name);
    // Parameters keep the caller's order; one named level with value 3 gives {"level":3}, and an
    // empty list gives {}.
    line += ",\"params\":{";
    bool first = true;
    for (const Parameter& parameter : parameters) {
        if (!first) line += ',';
        first = false;
        AppendJsonString(line, parameter.name);
        line += ':';
        // Integers are written bare and texts as JSON strings; the variant has no third
        // alternative, so the std::get below cannot throw.
        if (const auto* number = std::get_if<long long>(&parameter.value))
            line += std::to_string(*number);
        else
            AppendJsonString(line, std::get<std::string_view>(parameter.value));
    }
    line += "}}";
    return line;
}

}  // namespace platform
