#pragma once

#include "ui/rigs/object_rig.h"

/// Whether a figure looks to the right of the screen: it reaches out with its arm on the side that it faces.
inline bool LooksRight(const Skeleton& figure) {
    return figure.BoneWorldPosition("arm").x > figure.GetNode().WorldPosition().x;
}
inline bool LooksRight(const ObjectRig& figure) { return LooksRight(figure.GetSkeleton()); }
