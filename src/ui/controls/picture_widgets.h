#pragma once

#include "platform/widgets/widgets.h"

/// Stretches the sprite on its node, whose pivot is its left end, between two points of a chart.
class TargetLine : public Component {
public:
    /// An end with a root takes its x from that root, and lies higher.
    Handle<Node> _formRoot;
    Handle<Node> _form;
    Handle<Node> _targetRoot;
    Handle<Node> _target;

private:
    void OnUpdate() override;
};

/// Fills in a picture that a layout was stored without, and then removes itself.
class ContentApply : public Component {
public:
    /// The folder, and the name of the atlas or the image.
    std::string _assetBundle;
    std::string _atlas;
    STORED(Component, _assetBundle, _atlas)

private:
    void OnCreate() final;
    virtual void Apply() = 0;
};

class AtlasApply : public ContentApply {
    void Apply() override;
};

class TextureApply : public ContentApply {
public:
    /// Replaces an image that is there already.
    bool _isForce = false;
    STORED(ContentApply, _isForce)

private:
    void Apply() override;
};
