#pragma once
// The surface tag of a stadium collider: the ball flight reads the kind of surface and its
// target from the object a ray or sphere cast hits. No behaviour of its own.
#include "ball/MeshAttribute.h"
#include "engine/core/Object.h"

class Attribute : public engine::Cloneable<Attribute> {
public:
    bool ReceivesCallbacks() const override { return false; }

    MeshAttribute m_MeshAttrib = MeshAttribute::NN_Normal;
    int targetID = 0;

    // The object-tree reader "Attribute": "attribute" (a MeshAttribute name), "targetID".
    static void RegisterReader();
};
