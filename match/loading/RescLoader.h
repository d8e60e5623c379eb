#pragma once
// Match::RescLoader: runs the match's load steps in registration order, all at once.
#include "match/loading/IGameResc.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Match {

class RescLoader {
public:
    RescLoader() { rescList.reserve(5); }
    virtual ~RescLoader() = default;

    // A null step is ignored.
    virtual void AddResc(std::shared_ptr<IGameResc> resc);
    // Runs every step once; a step that fails is logged and not called again. Stops, false and
    // not done, once a step has called Fail.
    virtual bool Loading();
    // Drops the steps.
    virtual void Break();

    // Add a step to the running match's loader; nothing without one.
    static void ADD(std::shared_ptr<IGameResc> gResc);
    static void ADD(RescType rcType, std::function<bool()> rcLoad);
    // The running match's load cannot go on (its stadium or figures cannot be built): the line is
    // logged as an error and the loader runs no further step and never finishes.
    static void Fail(const std::string& line);

    // The local time as "mm:ss.fff".
    static std::string Now();
    template <class... Args>
    static void LOG(std::string_view format, const Args&... args);

    int rescCount() const { return static_cast<int>(rescList.size()); }
    // (loadCount + 1) / (rescCount + 1), within 0..1.
    float loadRatio() const;

    bool isDone = false;
    // A step called Fail: the match does not start.
    bool isFailed = false;
    std::vector<std::shared_ptr<IGameResc>> rescList;
    int loadCount = 0;

protected:
    static void WriteLog(const std::string& line);
};

} // namespace Match

#include "engine/core/Format.h"

template <class... Args>
void Match::RescLoader::LOG(std::string_view format, const Args&... args) {
    WriteLog(engine::TryFormat(format, args...).value_or(std::string(format)));
}
