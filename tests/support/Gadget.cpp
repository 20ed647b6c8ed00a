/*
 * Makes both test components known to the type registry.
 */
#include "support/Gadget.h"

#include "platform/core/TypeRegistry.h"

namespace zintra_test {

void RegisterTestTypes() {
    platform::TypeRegistry::Register<Gadget>();
    platform::TypeRegistry::Register<Recorder>();
}

}  // namespace zintra_test
