#pragma once
// AppData: the owner of the application-wide managers. Initialize builds them in a fixed
// order, tables first; Destroy tears them down in another; the application object runs the
// per-frame timers.
class AppData {
public:
    AppData() = delete;

    static bool Initialize();
    static void Destroy();
    // Every rendered frame, from the application object: the condition and event timers.
    static void Update();

    static inline bool isValid = false;
};
