#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/handle.h"

class Component;

enum class Inactive { Skip, Include };

/// A named place in the scene tree, which owns its children and its components.
/// `Find` and `Get` throw, naming the layout and the path, when there is no such thing; `Try…` answer null.
class Node final : public EngineObject {
public:
    /// Without a parent it is a root of the current scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    Node& AddChild(std::string name) { return Create(std::move(name), this); }

    /// Copies the subtree with its components, which are then created anew.
    Node& Clone(Node* parent) const;

    /// Goes at the end of this frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    /// For a root: it survives scene changes.
    void KeepAcrossScenes() { _keepsAcrossScenes = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The layout that this subtree was made from, for messages.
    void SetOrigin(std::string layout) { _origin = std::move(layout); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Null for a root.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Keeps the local position, scale and rotation, and goes last among its siblings.
    void SetParent(Node* parent);
    void SetParentKeepingWorldPosition(Node* parent);
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return _children.Count(); }
    Node& Child(int index) const { return *_children[index]; }
    /// A copy, so the tree may change under the loop.
    List<Node*> Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    const Vec3& Position() const { return _position; }
    void SetPosition(Vec3 position) { _position = position; }
    void SetX(float x) { _position.x = x; }
    void SetY(float y) { _position.y = y; }
    const Vec3& Scale() const { return _scale; }
    void SetScale(Vec3 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec3::One() * scale; }
    /// In degrees, anticlockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    Affine LocalTransform() const { return Affine::Of(_position.Flat(), _rotation, _scale.Flat()); }
    /// Into the picture's units.
    Affine WorldTransform() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);

    /// The node at a path such as "AreaInfo/WorldGroup", active or not, or its component `T`. "" is this node.
    template <class T = Node>
    T* TryFind(std::string_view path) const {
        Node* node = Resolve(path);
        return node ? node->TryGet<T>() : nullptr;
    }
    template <class T = Node>
    T& Find(std::string_view path) const {
        if (T* found = TryFind<T>(path)) return *found;
        ThrowMissing(path, typeid(T));
    }
    /// The first node of that name at any depth below this one.
    Node* TryFindDeep(std::string_view name) const;

    /// Makes a component and runs its `OnCreate`.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T& component = Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...));
        Wake(component);
        return component;
    }
    template <class T>
    T& GetOrAdd() {
        T* component = TryGet<T>();
        return component ? *component : Add<T>();
    }
    /// Adds a component that runs no hook before `WakeAll`: for building a whole subtree first.
    template <class T>
    T& Attach(std::unique_ptr<T> component) {
        Adopt(*component);
        return *component.release();
    }
    /// Runs `OnCreate` of every waiting component in the subtree, children first, and then `OnEnable`.
    void WakeAll();

    template <class T>
    T* TryGet() const {
        if constexpr (std::is_same_v<T, Node>) {
            return const_cast<Node*>(this);
        } else {
            for (Component* component : _components) {
                if (T* typed = dynamic_cast<T*>(component)) return typed;
            }
            return nullptr;
        }
    }
    template <class T>
    T& Get() const {
        return Find<T>("");
    }
    /// On this node or the nearest above it.
    template <class T>
    T* TryGetInParents() const {
        for (const Node* node = this; node; node = node->Parent()) {
            if (T* found = node->TryGet<T>()) return found;
        }
        return nullptr;
    }
    /// On this node and all below it, parents first.
    template <class T>
    List<T*> GetAllInChildren(Inactive inactive = Inactive::Include) const {
        List<T*> found;
        for (Component* component : ComponentsInSubtree(inactive)) {
            if (T* typed = dynamic_cast<T*>(component)) found.Add(typed);
        }
        return found;
    }
    template <class T>
    T* TryGetInChildren(Inactive inactive = Inactive::Include) const {
        return GetAllInChildren<T>(inactive).Get(0);
    }
    const List<Component*>& Components() const { return _components; }
    List<Component*> ComponentsInSubtree(Inactive inactive) const;

    /// Calls `event` for each running component of this node, containing what it throws.
    void Send(std::string_view eventName, const std::function<void(Component&)>& event);

private:
    friend class Component;
    friend class Engine;

    explicit Node(std::string name) : _name(std::move(name)) {}
    Node* Resolve(std::string_view path) const;
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;
    void Adopt(Component& component);
    void Wake(Component& component);
    void CreateComponents();
    void RefreshActive();
    void SpreadActive();
    void Bury();
    Node& CopyInto(Node* parent, OrderedMap<const EngineObject*, EngineObject*>& copies) const;

    std::string _name;
    std::string _tag;
    std::string _origin;
    Node* _parent = nullptr;
    List<Node*> _children;
    List<Component*> _components;
    Vec3 _position;
    Vec3 _scale = Vec3::One();
    float _rotation = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isDying = false;
    bool _keepsAcrossScenes = false;
};
