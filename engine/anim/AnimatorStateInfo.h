#pragma once
// What an animator tells about a state it plays.
namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "<layer>.<machine>.….<state>"
    int shortNameHash = 0;  // hash of the state's name
    // Seconds in the state / clip length; past 1 after one play of the clip.
    float normalizedTime = 0;
    float length = 0;  // seconds of the clip
    float speed = 0;   // the state's speed times its speed parameter
    bool loop = false;
};

} // namespace engine
