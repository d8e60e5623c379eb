#pragma once
// The game's scenes in the engine's build list, in scene-type order, then the stadium scenes;
// and the start-up registration that runs when the engine starts the first scene: the built-in
// resources, the match's object templates, the UI templates, the logo clips, the collider
// attribute reader and the crash handler.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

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

// The object-tree templates listed in "ObjectData/Templates" (figures, umpires, effects, the
// ball), each registered at its path; part of the start-up registration.
void RegisterObjectTemplates();

// The match scene's own objects that the match finds by name when it starts: the ball
// "BaseBall", built from the template "Ball/BaseBall" at the scene root. The match scene's
// builder makes them, before the match and its mechanics initialise. Gives the ball, or none
// with an error line when the template is missing.
engine::Ref<engine::Object> BuildGamePlaySceneObjects();
