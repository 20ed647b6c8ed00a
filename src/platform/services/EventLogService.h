#pragma once
// The local event-log analytics service: an event name with named parameters, each an integer or a
// text, appended as one JSON line to analytics_events.jsonl in the state folder.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class EventLogService {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";

    // One named value; it only borrows its texts for the duration of the LogEvent call.
    struct Parameter {
        Parameter(std::string_view n, int v) : name(n), value(static_cast<long long>(v)) {}
        Parameter(std::string_view n, long long v) : name(n), value(v) {}
        Parameter(std::string_view n, std::string_view v) : name(n), value(v) {}
        Parameter(std::string_view n, const char* v) : name(n), value(std::string_view(v)) {}
        Parameter(std::string_view n, const std::string& v) : name(n), value(std::string_view(v)) {}

        std::string_view name;
        std::variant<long long, std::string_view> value;
    };

    static void LogEvent(std::string_view name, std::initializer_list<Parameter> parameters = {});

    // The record line LogEvent queues (without the newline), given its time stamp.
    static std::string FormatLine(std::string_view time, std::string_view name,
                                  std::initializer_list<Parameter> parameters);
};

}  // namespace platform
