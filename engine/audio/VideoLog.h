#pragma once
// The headless video record: when each player started, stopped and reached its clip's end.
#include "engine/core/Enum.h"

#include <string>
#include <vector>

namespace engine {

ENGINE_ENUM(VideoEventKind, (Start, 0), (Stop, 1), (End, 2))

struct VideoEvent {
    int frame;
    double realTime;
    std::string playerPath;
    std::string clip;
    VideoEventKind kind;
};

class VideoLog {
public:
    static void Record(VideoEvent event);
    static const std::vector<VideoEvent>& Events();
    static void Clear();
};

} // namespace engine
