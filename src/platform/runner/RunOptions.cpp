/*
 * Keeps one process-wide copy of the options, built on first use; SetCurrent assigns into it, so
 * references from Current stay valid.
 */
#include "platform/runner/RunOptions.h"

namespace platform {

namespace {
RunOptions& Stored() {
    static RunOptions options;
    return options;
}
}  // namespace

const RunOptions& RunOptions::Current() {
    return Stored();
}
void RunOptions::SetCurrent(const RunOptions& options) {
    Stored() = options;
}

}  // namespace platform
