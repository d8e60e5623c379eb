// libFuzzer's entry: the executable holds exactly one target.
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const orv3fuzz::TargetInfo& target = orv3fuzz::Registry().front();
    orv3fuzz::SetCurrent(target.name);
    return target.run(data, size);
}
