#pragma once
// PlayerBiped: a figure's bones by name, and the body-scale sets applied to them.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "tables/PlayerScaleTBL.h"

#include <functional>
#include <map>
#include <string>

class PlayerBiped {
public:
    using ChildHandler = std::function<void(const engine::Ref<engine::Object>&)>;

    // Indexes the bones below the figure ("Root_Dummy" first with the root flag); the first
    // object of a name wins.
    void LoadBiped(const engine::Ref<engine::Object>& figure, bool isRoot);
    engine::Ref<engine::Object> FindBone(const std::string& name) const;
    // Depth first, children in order.
    static void IterateChildren(const engine::Ref<engine::Object>& object, const ChildHandler& handler, bool recursive);
    // The player's scale set, else the one of the scale id.
    void ApplyPlayerScale(int playerTID, int scaleTID);
    void ApplyPlayerScale(int scaleTID);
    void SetDefaultScale();
    void ResetScale();

    std::map<std::string, engine::Ref<engine::Object>> hashBone;
    std::map<std::string, PlayerScaleDataItem> hashOrgScale;

private:
    void Apply(const PlayerScaleData& set);
};
