#pragma once
// Vark::Mechanism::PlaySyncBody: the byte layouts of the play-sync bodies the controlling client
// sends, little-endian. The peer reads them back with PacketHandler.
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/BASE_TAG_TYPE.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <cstdint>
#include <vector>

namespace Vark::Mechanism {

class DFieldFormationBehaviour;
class DRunToBaseInfo;
class DTagInfo;
class DThrowCatchInfo;
class DThrowInfo;
struct DThrowRoundingInfo;
struct OChangeToBaseInfo;

class PlaySyncBody {
public:
    PlaySyncBody() = delete;

    static constexpr size_t RunnerBaseReachSize = 3;
    static constexpr size_t RunnerChangeToBaseSize = 23;
    static constexpr size_t DefenderRunToBaseSize = 30;
    static constexpr size_t DefenderThrowSize = 52;
    static constexpr size_t DefenderTagSize = 16;
    static constexpr size_t FormationBehavSize = 18;

    // A runner's role as sent: role - 10 (0 the batter), as a byte.
    static uint8_t RunnerIndex(E_PLAYER_POSITION role) { return static_cast<uint8_t>(static_cast<int>(role) + 246); }

    static std::vector<uint8_t> RunnerBaseReach(E_PLAYER_POSITION role, MBaseType reachedBase);
    static std::vector<uint8_t> RunnerChangeToBase(const OChangeToBaseInfo& info);
    static std::vector<uint8_t> DefenderRunToBase(const DRunToBaseInfo& info);
    static std::vector<uint8_t> DefenderThrow(const DThrowInfo& info, const DThrowCatchInfo& catchInfo);
    static std::vector<uint8_t> DefenderThrowRounding(const DThrowRoundingInfo& info);
    static std::vector<uint8_t> DefenderTag(const DTagInfo& info, BASE_TAG_TYPE tagType);
    static std::vector<uint8_t> FormationBehav(const DFieldFormationBehaviour& behav);
};

} // namespace Vark::Mechanism
