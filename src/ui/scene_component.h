#pragma once

#include "platform/widgets/widgets.h"

/// The current scene's one component `T`, on a child of its interface root. It is made on first use and goes away with
/// the scene.
template <class T>
T& SceneComponent(std::string_view nodeName) {
    Handle<T>& instance = Service<Handle<T>>();
    if (!instance) {
        Node& node = Engine::Instance().SceneRoot().AddChild(std::string(nodeName));
        instance = node.Attach(std::make_unique<T>());
        node.WakeAll();
    }
    return *instance;
}

/// The one component `T` on a layout that lies outside the scenes. It is made on first use, and kept.
template <class T>
T& OverlayComponent(std::string_view layoutPath, std::string_view nodeName) {
    Handle<T>& instance = Service<Handle<T>>();
    if (!instance) {
        Node& node = Instantiate(layoutPath, nullptr);
        node.SetName(std::string(nodeName));
        node.KeepAcrossScenes();
        instance = node.Add<T>();
    }
    return *instance;
}
