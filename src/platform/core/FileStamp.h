#pragma once
// The local time as it goes into the names of files set aside ("20270103-164501").
#include <string>

namespace platform {

std::string FileStamp();

}  // namespace platform
