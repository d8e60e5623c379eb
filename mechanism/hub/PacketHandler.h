#pragma once
// Vark::Mechanism::PacketHandler: reads one received play-sync body into its record and hands it
// to MPlaySetter. A body shorter than its layout is dropped whole.
#include "mechanism/types/EventDefenderRunToBase.h"
#include "mechanism/types/EventDefenderTag.h"
#include "mechanism/types/EventDefenderThrow.h"
#include "mechanism/types/EventFormationBehav.h"
#include "mechanism/types/EventRunnerBaseReach.h"
#include "mechanism/types/EventRunnerChangeToBase.h"
#include "mechanism/types/MECHANISM_PACKET_TYPE.h"

#include <optional>

namespace Net {
class PacketRead;
}

namespace Vark::Mechanism {

class PacketHandler {
public:
    PacketHandler() = delete;

    // Types outside 1 to 6 are ignored.
    static void OnReceive(MECHANISM_PACKET_TYPE type, Net::PacketRead& reader);
    static void OnRunnerBaseReach(Net::PacketRead& reader);
    static void OnRunnerChangeToBase(Net::PacketRead& reader);
    static void OnDefenderRunToBase(Net::PacketRead& reader);
    static void OnDefenderThrow(Net::PacketRead& reader);
    static void OnDefenderTag(Net::PacketRead& reader);
    static void OnDefenderFormationBehav(Net::PacketRead& reader);

    // The readers alone; none for a short body.
    static std::optional<EventRunnerBaseReach> ReadRunnerBaseReach(Net::PacketRead& reader);
    static std::optional<EventRunnerChangeToBase> ReadRunnerChangeToBase(Net::PacketRead& reader);
    static std::optional<EventDefenderRunToBase> ReadDefenderRunToBase(Net::PacketRead& reader);
    static std::optional<EventDefenderThrow> ReadDefenderThrow(Net::PacketRead& reader);
    static std::optional<EventDefenderTag> ReadDefenderTag(Net::PacketRead& reader);
    static std::optional<EventFormationBehav> ReadDefenderFormationBehav(Net::PacketRead& reader);
};

} // namespace Vark::Mechanism
