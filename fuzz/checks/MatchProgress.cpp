// The kept progress of a computer match as the backend stores it (ComputerMatch::Progress::Load).
// Checks: a progress it reads saves to a form that reads back as the same progress, and that
// form is stable; no list holds more entries than the input had bytes.
#include "fuzz/FuzzTarget.h"

#include "server/match/ComputerMatch.h"

#include <optional>
#include <vector>

ORV3_FUZZ_TARGET(MatchProgress) {
    if (size > 65536) return 0;
    using Progress = Server::ComputerMatch::Progress;
    const std::optional<Progress> read = Progress::Load(std::vector<uint8_t>(data, data + size));
    if (!read) return 0;
    ORV3_FUZZ_CHECK(read->records.size() + read->situations.size() + read->changes.size() + read->runs.size() <= size,
                    "more list entries than the input has bytes");
    const std::vector<uint8_t> saved = read->Save();
    const std::optional<Progress> again = Progress::Load(saved);
    ORV3_FUZZ_CHECK(again && *again == *read, "a read progress does not read back from its save");
    ORV3_FUZZ_CHECK(again->Save() == saved, "the saved form of a progress is not stable");
    return 0;
}
