/*
 * Builds figures from XML: bones, the sprites on them and their animations. GetModel runs Build
 * once and keeps the result. Build gathers the root's attributes as variables, lets the base add
 * its elements first, mirrors those if asked, and then adds its own children in document order. A
 * bone must therefore stand before whatever names it.
 */
#include "platform/animation/rig.h"

#include "platform/engine/stored_field.h"

namespace {

constexpr int kMostRigBases = 8;

const AssetType kRigType(".rig", [](std::string bytes, const std::string& fileName) -> Shared<Asset> {
    return MakeShared<Rig>(XmlDocument(std::move(bytes), fileName));
});

/// One element of a rig, whose attributes may be "$name": an attribute of the most derived rig that has it.
struct RigElement {
    std::string Value(std::string_view name, std::string_view fallback = "") const {
        const std::string value = element.String(name, fallback);
        // With head="hat" on the rig, "$head" gives "hat"; a name that no rig sets gives the
        // fallback. The value found is not looked up again.
        return value.starts_with('$') ? variables.Get(value.substr(1), std::string(fallback)) : value;
    }

    int Bone(std::string_view attribute, const Rig::Model& model) const {
        const int index = model.BoneIndex(Value(attribute));
        if (index < 0) element.Fail(Format("there is no bone \"{0}\"", Value(attribute)));
        return index;
    }

    void AddPartTo(Rig::Model& model) const {
        const std::string sprite = Value("sprite");
        // A base can offer a part with a "$name" sprite, and a rig that leaves the name unset
        // simply goes without that part.
        if (sprite.empty()) return;
        const Shared<SpriteArt> art = FindSprite(Value("atlas", "Common/Figures"), sprite);
        if (!art) element.Fail(Format("there is no sprite \"{0}\"", sprite));
        const Affine placement =
            Affine::Of(ParseVec2(Value("at", "0")), ParseFloat(Value("rotation", "0")), ParseVec2(Value("scale", "1")));
        model.parts.Add({Bone("bone", model), art, placement, ParseVec2(Value("size", "100")),
                         ParseColor(Value("color", "#FFFFFF")), Value("skin"), element.Bool("bounds", true)});
    }

    void AddAnimationTo(Rig::Model& model) const {
        const auto timeline = MakeShared<Timeline>(element);
        for (const Curve& curve : timeline->curves) {
            // Checked here because Skeleton::Pose uses the index of a curve's target without
            // testing it for -1.
            if (model.BoneIndex(curve.target) < 0) element.Fail(Format("there is no bone \"{0}\"", curve.target));
        }
        for (const std::string& name : Split(element.Required("name"), ' ')) model.animations.Set(name, timeline);
    }

    XmlElement element;
    const OrderedMap<std::string, std::string>& variables;
};

/// Turns a built model into its mirror image about its vertical axis: each bone and its motion mirrored, and each part
/// mirrored too, so that the sprite's own art turns round with the figure.
void MirrorModel(Rig::Model& model) {
    const auto mirror = [](Vec2 point) { return Vec2{-point.x, point.y}; };
    for (Rig::Bone& bone : model.bones) bone.position = mirror(bone.position);
    for (Rig::Part& part : model.parts) {
        Affine& placement = part.placement;
        // Mirrored on the outer side only. A bone with its position and turn negated amounts to
        // mirror, bone, mirror; the inner mirror cancels against this one, which leaves the whole
        // figure flipped once.
        placement = {mirror(placement.xAxis), mirror(placement.yAxis), mirror(placement.origin)};
    }
    // One timeline may go by several names.
    List<const Timeline*> done;
    for (const auto& [name, timeline] : model.animations) {
        // A second pass would negate the keys back again.
        if (done.Contains(timeline.Get())) continue;
        done.Add(timeline.Get());
        for (Curve& curve : timeline->curves) {
            // A mirror about the vertical axis changes neither y, scales, colours nor visibility.
            if (curve.property != Curve::Property::x && curve.property != Curve::Property::rotation) continue;
            for (Curve::Key& key : curve.keys) key.value.r = -key.value.r;
        }
    }
}

}  // namespace

int Rig::Model::BoneIndex(std::string_view name) const {
    return bones.FindIndex([&](const Bone& bone) { return bone.name == name; });
}

const Rig::Model& Rig::GetModel() {
    if (!_model) {
        // Built aside, so that a throw leaves _model empty and not half filled.
        Model model;
        Build(model, {}, 0);
        _model = std::move(model);
    }
    return *_model;
}

void Rig::Build(Model& model, Variables variables, int depth) const {
    const XmlElement root = _document.Root();
    // The more derived rig's values are already in, and TryAdd keeps them: head="hat" there beats
    // head="plain" here. Variables are passed by value, so a base's attributes do not reach the
    // elements of the rig above it.
    for (const auto& [name, value] : root.Attributes()) variables.TryAdd(name, std::string(value));
    if (const auto basePath = root.Attribute("base")) {
        const Shared<Rig> base = FindAsset<Rig>(*basePath);
        // In a circle the depth grows with each base until this limit ends the recursion.
        if (!base || depth > kMostRigBases) root.Fail("its base is missing, or leads in a circle");
        base->Build(model, variables, depth + 1);
        // Comes before this rig's own children, which are therefore added unmirrored.
        if (root.Bool("mirror", false)) MirrorModel(model);
    }
    for (const XmlElement child : root.Children()) {
        const RigElement element{child, variables};
        if (child.Name() == "Bone") {
            // The parent is looked up among the bones added so far, which gives it a lower index
            // than its child. Pose relies on that.
            const int parent = child.Attribute("parent") ? element.Bone("parent", model) : -1;
            model.bones.Add({child.Required("name"), parent, ParseVec2(element.Value("at", "0"))});
        } else if (child.Name() == "Part") {
            element.AddPartTo(model);
        } else if (child.Name() == "Animation") {
            element.AddAnimationTo(model);
        } else {
            child.Fail("expected Bone, Part or Animation");
        }
    }
}
