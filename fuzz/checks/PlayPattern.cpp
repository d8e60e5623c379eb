// The play-pattern blocks (Net::GProtocol::OnRead_A_MATCH_PLAYPATTERN, 16-bit values, and
// OnRead_USER_PLAYPATTERN, 32-bit) and their writer OnPack_USER_PLAYPATTERN.
//   byte 0: bit 0 the 32-bit block, else the 16-bit one; then the block.
// Checks: the pattern a block gives, written by the writer, reads back whole and writes the same
// bytes again.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "model/UserPlayPattern.h"
#include "net/GProtocol.h"
#include "net/PacketWriter.h"

#include "engine/core/Exception.h"

#include <memory>
#include <vector>

namespace {

std::vector<uint8_t> Written(const UserPlayPattern& pattern) {
    Net::PacketWriter pw;
    Net::GProtocol::OnPack_USER_PLAYPATTERN(pw, &pattern);
    return pw.TakeBody();
}

} // namespace

ORV3_FUZZ_TARGET(PlayPattern) {
    if (size > 65536 || size < 1) return 0;
    orv3fuzz::EngineReady();
    const bool wide = (data[0] & 1) != 0;
    std::shared_ptr<UserPlayPattern> read;
    Net::PacketRead reader(std::vector<uint8_t>(data + 1, data + size));
    try {
        if (wide)
            Net::GProtocol::OnRead_USER_PLAYPATTERN(reader, read);
        else
            Net::GProtocol::OnRead_A_MATCH_PLAYPATTERN(reader, read);
    } catch (const engine::IndexOutOfRangeException&) {
        return 0;  // a short block: its caller refuses the message
    }
    ORV3_FUZZ_CHECK(read != nullptr, "a block read into no pattern");
    const std::vector<uint8_t> once = Written(*read);
    std::shared_ptr<UserPlayPattern> again;
    Net::PacketRead back(once);
    Net::GProtocol::OnRead_A_MATCH_PLAYPATTERN(back, again);
    ORV3_FUZZ_CHECK(back.Remaining() == 0, "the writer's block not read whole");
    ORV3_FUZZ_CHECK(Written(*again) == once, "a written pattern read back writes other bytes");
    return 0;
}
