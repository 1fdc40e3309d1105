#pragma once

#include "platform/animation/timeline.h"
#include "platform/graphics/atlas.h"

/// A figure: sprites on bones, and their animations (".rig"). It may take all of those from a base rig and only fill
/// in the sprites; see docs/animation.md.
class Rig : public Asset {
public:
    struct Bone {
        std::string name;
        /// -1 for none. A parent comes before its children.
        int parent;
        Vec2 position;
    };
    struct Part {
        int bone;
        Shared<SpriteArt> art;
        Affine placement;
        Vec2 size;
        Color tint;
        /// Empty for a part that every skin shows.
        std::string skin;
        bool countsInBounds;
    };
    struct Model {
        /// -1 for an unknown name.
        int BoneIndex(std::string_view name) const;

        List<Bone> bones;
        List<Part> parts;
        OrderedMap<std::string, Shared<Timeline>> animations;
    };

    explicit Rig(XmlDocument document) : _document(std::move(document)) {}

    /// Put together on first use, when the base and the sprites can be found. Throws on a malformed rig.
    const Model& GetModel();

private:
    using Variables = OrderedMap<std::string, std::string>;
    void Build(Model& model, Variables variables, int depth) const;

    XmlDocument _document;
    std::optional<Model> _model;
};
