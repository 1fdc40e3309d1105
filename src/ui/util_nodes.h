#pragma once

#include "platform/widgets/widgets.h"

/// Small chores on the nodes of a screen.
namespace Util {

/// The children are gone from `form` at once; without `immediate` they live on to the end of the frame.
void RemoveChild(Node& form, bool immediate = true);
void ActiveChild(Node& form, bool active);
/// The first node, `form` itself included, whose name contains `name`; or null.
Node* FindChildRecursive(Node& form, std::string_view name);
/// Destroys it at the end of the frame and empties the handle. False when that was empty.
bool SafeDestroy(Handle<Node>& obj);
/// The names from the root down, joined by " >> ".
std::string GetHierarchy(const Node* obj);

/// Of every widget below `obj`.
void setChildColor(Node& obj, Color color);
/// Of every sprite, texture and label at or below `parentObj`.
void ChangeChildColor(Node& parentObj, Color color);
void ChangeSpriteColor(Node* obj, Color color);
void SetDisableButton(Node& gameobj);

constexpr Color GetColor(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
/// The direction from `my` to `target`, in degrees clockwise from the x axis.
float GetAngleVector2(Vec2 my, Vec2 target);
/// Between two vectors, in degrees.
float GetAngleVector3(Vec3 p1, Vec3 p2);
/// Whether `target` lies within a fan of `fAngle` degrees about the z axis of `obj`.
bool IsInAngle(const Node& obj, const Node& target, float fAngle);

}  // namespace Util
