#pragma once

#include "platform/engine/component.h"

/// Counts the buffs that share one lasting skill effect, which goes with the last of them.
class BattleSkillEffectRef : public Component {
public:
    void AddRef() { ++_refCount; }

    /// True when the effect has been destroyed.
    bool RemoveRef() {
        if (--_refCount > 0) return false;
        // The node stays until the frame ends; under this name a new buff does not find it.
        GetNode().SetName(Name() + " Destroy");
        GetNode().Destroy();
        return true;
    }

private:
    int _refCount = 0;
};
