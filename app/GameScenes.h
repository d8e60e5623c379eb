#pragma once
// The game's scenes in the engine's build list, in scene-type order, and the start-up
// registration that runs when the engine starts the first scene: the built-in resources, the
// match's object templates, the UI templates, the logo clips and the crash handler.
#include <string>

// Registers the eleven scenes. Building the logo scene (build index 0) first runs the start-up
// registration.
void RegisterGameScenes();

// The folder holding TBL/ and resources/, mounted at every start-up; empty: nothing mounted.
void SetBuiltInResourceRoot(const std::string& root);
const std::string& BuiltInResourceRoot();

// The start-up registration, also for tests that build their own scenes.
void RegisterGameStartup();
