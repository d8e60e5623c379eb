#pragma once
// AppData: the owner of the application-wide managers, built after patching and by scenes
// started without it. For now only the validity flag and the per-frame step the application
// object runs; the managers and timers it drives come with their subsystems.
class AppData {
public:
    AppData() = delete;

    // Every rendered frame, from the application object: the condition and event timers.
    static void Update();

    static inline bool isValid = false;
};
