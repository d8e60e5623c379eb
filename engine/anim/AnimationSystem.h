#pragma once
// Installs the animation facilities: the animation phase (animators, then clip animations),
// the converters that load controllers and clips from JSON resources (and bundle data entries
// tagged "AnimatorController" and "AnimationClip"), and the object-data readers of "Animator",
// "ClipAnimation" and "HeadLook".
namespace engine {

void InstallAnimation();

} // namespace engine
