#pragma once
// Rendering quality settings: the quality level, the shadow distance and the graphics tier.
// Headless they are state that is recorded and read back.
namespace engine {

class Quality {
public:
    static constexpr int Low = 0;
    static constexpr int Medium = 1;
    static constexpr int High = 2;

    // Starts at High.
    static int Level();
    // A level outside Low..High is refused with an error line.
    static void SetLevel(int level, bool applyExpensiveChanges = true);
    static float ShadowDistance();
    static void SetShadowDistance(float distance);

    // Engine start.
    static void Reset();
};

class Graphics {
public:
    static int ActiveTier();
    static void SetActiveTier(int tier);
};

} // namespace engine
