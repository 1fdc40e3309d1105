/*
 * Removes, toggles, finds, recolours and names the nodes of a tree, and works out angles in
 * degrees. The functions keep no state of their own and act directly on what they are given.
 */
#include "ui/util_nodes.h"

void Util::RemoveChild(Node& form, bool immediate) {
    if (immediate) return form.DestroyChildren();
    for (Node* child : form.Children()) {
        child->SetActive(false);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void Util::ActiveChild(Node& form, bool active) {
    for (Node* child : form.Children()) child->SetActive(active);
}

Node* Util::FindChildRecursive(Node& form, std::string_view name) {
    // Depth first: a branch is searched to its end before the next sibling, so a deep match under
    // the first child wins over the second child itself.
    if (Contains(form.Name(), name)) return &form;
    for (Node* child : form.Children()) {
        if (Node* found = FindChildRecursive(*child, name)) return found;
    }
    return nullptr;
}

bool Util::SafeDestroy(Handle<Node>& obj) {
    if (!obj) return false;
    // The handle is emptied before Destroy is called, so a second call with it returns false.
    std::exchange(obj, nullptr)->Destroy();
    return true;
}

std::string Util::GetHierarchy(const Node* obj) {
    if (!obj) return {};
    return obj->Parent() ? GetHierarchy(obj->Parent()) + " >> " + obj->Name() : obj->Name();
}

void Util::setChildColor(Node& obj, Color color) {
    for (Widget* widget : obj.GetAllInChildren<Widget>()) {
        if (&widget->GetNode() != &obj) widget->SetColor(color);
    }
}

void Util::ChangeChildColor(Node& parentObj, Color color) {
    for (Picture* picture : parentObj.GetAllInChildren<Picture>()) picture->SetColor(color);
    for (Label* label : parentObj.GetAllInChildren<Label>()) label->SetColor(color);
}

void Util::ChangeSpriteColor(Node* obj, Color color) {
    if (Sprite* sprite = obj ? obj->TryGet<Sprite>() : nullptr) sprite->SetColor(color);
}

void Util::SetDisableButton(Node& gameobj) {
    auto* button = gameobj.TryGet<Button>();
    if (!button) return;
    button->SetEnabled(false);
    button->SetNormalSprite("bigbt01-gray");
}

float Util::GetAngleVector2(Vec2 my, Vec2 target) {
    // atan2 counts counter-clockwise, so the sign is flipped: from (0, 0) to (0, 1) gives -90.
    return -std::atan2(target.y - my.y, target.x - my.x) / kRadiansPerDegree;
}

float Util::GetAngleVector3(Vec3 p1, Vec3 p2) {
    const float lengths = p1.Length() * p2.Length();
    // A vector without length has no direction and would mean a division by zero.
    if (lengths < 1e-15f) return 0;
    // Rounding can carry the quotient just past 1 for parallel vectors, where acos gives NaN;
    // hence the clamp.
    return std::acos(std::clamp((p1.x * p2.x + p1.y * p2.y + p1.z * p2.z) / lengths, -1.0f, 1.0f)) / kRadiansPerDegree;
}

bool Util::IsInAngle(const Node& obj, const Node& target, float fAngle) {
    const float ahead = target.WorldPosition().z - obj.WorldPosition().z;
    return std::abs(std::atan2(PositionIn(target, obj).x, ahead)) / kRadiansPerDegree <= fAngle / 2;
}
