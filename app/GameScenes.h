#pragma once
// The game's scenes in the engine's build list, in scene-type order, then the stadium scenes;
// and the start-up registration that runs when the engine starts the first scene: the built-in
// resources, the match's object templates, the UI templates, the logo clips, the collider
// attribute reader and the crash handler.
#include <string>

// Registers the eleven scenes, then every object-tree scene of resources/Scenes under the
// built-in resource root (the stadiums, loaded by name), in name order. Building the logo scene
// (build index 0) first runs the start-up registration.
void RegisterGameScenes();

// The resource folder of the object-tree scenes.
inline constexpr const char* kObjectSceneFolder = "Scenes";

// The folder holding TBL/ and resources/, mounted at every start-up; empty: nothing mounted.
void SetBuiltInResourceRoot(const std::string& root);
const std::string& BuiltInResourceRoot();

// The start-up registration, also for tests that build their own scenes.
void RegisterGameStartup();
