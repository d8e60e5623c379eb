/*
 * Copies the target's x and z; height stays fixed at 0.005.
 */
#include "figure/ShadowFollow.h"

void ShadowFollow::Update() {
    if (!TargetPlacement) return;
    const engine::Vector3 target = TargetPlacement->position();
    transform()->SetPosition(engine::Vector3(target.x, 0.005f, target.z));
}
