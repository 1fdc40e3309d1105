/*
 * Builds, copies, moves, searches and destroys the nodes of the scene tree, and keeps their active
 * state in step. The engine's `_tree` is the hidden top: a root has it as `_parent`, while
 * `Parent()` answers null. A node owns its children and components through raw pointers until
 * `Bury` hands them to the engine's `_dead`. Loops that run hooks go over copied lists, since a
 * hook may change the tree.
 */
#include "platform/engine/node.h"

#include "platform/engine/engine.h"

Node& Node::Create(std::string name, Node* parent) {
    if (parent && parent->_isDying) throw Error(Format("Cannot add {0} to the destroyed {1}", name, parent->_name));
    Node* node = new Node(std::move(name));
    node->SetParent(parent);
    return *node;
}

// The fields are remapped after the whole subtree is copied, because one may refer to a node or
// component that is copied later, and before `WakeAll`, so that the hooks already see the copies.
Node& Node::Clone(Node* parent) const {
    CloneMap copies;
    Node& copy = CopyInto(nullptr, copies);
    for (Component* component : copy.ComponentsInSubtree(Inactive::Include)) {
        StoredFields fields;
        component->ListStoredFields(fields);
        for (const auto& [name, field] : fields) field.Remap(copies);
    }
    copy.SetParent(parent);
    copy.WakeAll();
    return copy;
}

Node& Node::CopyInto(Node* parent, CloneMap& copies) const {
    Node& copy = Create(_name, parent);
    copies.Add(this, &copy);
    copy._tag = _tag;
    copy._origin = _origin;
    copy._position = _position;
    copy._scale = _scale;
    copy._rotation = _rotation;
    copy.SetActive(_isActive);
    for (const Component* component : _components) {
        const ComponentClass* type = ComponentClass::Find(component->ClassName());
        if (!type) throw Error(Format("Cannot clone {0}: {1} is not registered", Path(), component->ClassName()));
        copies.Add(component, &copy.Attach(type->Copy(*component)));
    }
    for (const Node* child : _children) child->CopyInto(&copy, copies);
    return copy;
}

void Node::Destroy() { Engine::Instance()._doomed.Add(this); }

// `_isDying` is set before the hooks run, so a hook that destroys this node again returns at once
// instead of recursing.
void Node::DestroyNow() {
    if (std::exchange(_isDying, true)) return;
    // The hooks run while the subtree is still whole, so that they can reach their neighbours.
    SetActive(false);
    for (Component* component : ComponentsInSubtree(Inactive::Include)) {
        if (!std::exchange(component->_isDying, true) && component->_isCreated)
            component->Run(&Component::OnDestroy, "OnDestroy");
    }
    // A hook may have destroyed an ancestor, which buried this node too and cleared its `_parent`.
    if (IsDestroyed()) return;
    _parent->_children.Remove(this);
    Bury();
}

void Node::Bury() {
    auto& dead = Engine::Instance()._dead;
    for (Node* child : std::exchange(_children, {})) child->Bury();
    for (Component* component : std::exchange(_components, {})) {
        component->_isDying = true;
        component->_isRunning = false;
        component->MarkDestroyed();
        dead.emplace_back(component);
    }
    _parent = nullptr;
    _isActiveInHierarchy = false;
    _isDying = true;
    MarkDestroyed();
    dead.emplace_back(this);
}

void Node::DestroyChildren() {
    // A sibling that a hook destroyed meanwhile is still in the copied list, but its `_isDying`
    // flag makes this call do nothing.
    for (Node* child : Children()) child->DestroyNow();
}

std::string Node::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Node::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) RefreshActive();
}

// The flags of the whole subtree are settled before any component is refreshed, so a hook does not
// meet a half-switched tree.
void Node::RefreshActive() {
    const bool wasActive = _isActiveInHierarchy;
    SpreadActive();
    if (wasActive == _isActiveInHierarchy) return;
    for (Component* component : ComponentsInSubtree(Inactive::Include)) component->RefreshRunning();
}

void Node::SpreadActive() {
    const bool isActive = _isActive && !_isDying && _parent && _parent->_isActiveInHierarchy;
    // An unchanged node ends the descent: the flags below it depend on it and are already right.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (Node* child : _children) child->SpreadActive();
}

void Node::SetParent(Node* parent) {
    if (_isDying) return;
    if (!parent) parent = Engine::Instance()._tree.get();
    if (parent->_isDying || parent->IsWithin(*this))
        throw Error(Format("Cannot move {0} into {1}", Path(), parent->Path()));
    if (_parent) _parent->_children.Remove(this);
    _parent = parent;
    parent->_children.Add(this);
    RefreshActive();
}

// Rotation and scale stay local, so the node may still look different under the new parent.
void Node::SetParentKeepingWorldPosition(Node* parent) {
    const Vec3 position = WorldPosition();
    SetParent(parent);
    SetWorldPosition(position);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const { return _parent ? _parent->_children.IndexOf(const_cast<Node*>(this)) : 0; }

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    List<Node*>& siblings = _parent->_children;
    siblings.Remove(this);
    // The index counts without this node: moving A of A B C D to 2 gives B C A D, and 99 puts it
    // last.
    siblings.Insert(std::clamp(index, 0, siblings.Count()), this);
}

Affine Node::WorldTransform() const {
    return Parent() ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 Node::WorldPosition() const {
    float z = 0;
    for (const Node* node = this; node; node = node->_parent) z += node->_position.z;
    return {WorldTransform().origin, z};
}

void Node::SetWorldPosition(Vec3 position) {
    if (!_parent) return;
    // Under an unrotated parent at x 100 with scale 2, a world x of 140 is stored as 20.
    _position = {_parent->WorldTransform().Inverse().Apply(position.Flat()), position.z - _parent->WorldPosition().z};
}

Node* Node::Resolve(std::string_view path) const {
    Node* node = const_cast<Node*>(this);
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // For "AreaInfo/WorldGroup" this first drops 9 characters, the name and its slash; the
        // last name has no slash, hence the minimum.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            node = node->Parent();
        } else if (name != ".") {
            node = node->_children.Find([&](const Node* child) { return child->_name == name; });
        }
    }
    return node;
}

// Depth first: a match deep inside the first child wins over a second child of that name.
Node* Node::TryFindDeep(std::string_view name) const {
    for (Node* child : _children) {
        if (Node* found = child->_name == name ? child : child->TryFindDeep(name)) return found;
    }
    return nullptr;
}

void Node::ThrowMissing(std::string_view path, const std::type_info& type) const {
    const Node* root = this;
    while (root->_origin.empty() && root->Parent()) root = root->_parent;
    throw Error(Format("No {0} at \"{1}\" below {2}{3}", TypeName(type), path,
                       IsDestroyed() ? "the destroyed " + _name : Path(),
                       root->_origin.empty() ? "" : " (layout " + root->_origin + ")"));
}

List<Component*> Node::ComponentsInSubtree(Inactive inactive) const {
    List<Component*> found;
    const auto collect = [&](const Node& node, const auto& recurse) -> void {
        // Nothing below an inactive node is active, so the whole branch can be skipped.
        if (inactive == Inactive::Skip && !node._isActiveInHierarchy) return;
        found.Append(node._components);
        for (const Node* child : node._children) recurse(*child, recurse);
    };
    collect(*this, collect);
    return found;
}

void Node::Adopt(Component& component) {
    // Thrown before the pointer is stored: `Attach` has not yet released the component, so its
    // `unique_ptr` still frees it.
    if (_isDying) throw Error(Format("Cannot add {0} to the destroyed {1}", component.ClassName(), _name));
    component._node = this;
    _components.Add(&component);
}

void Node::Wake(Component& component) {
    component.Create();
    component.RefreshRunning();
}

// Two passes, so that a component that starts running finds its neighbours in the subtree already
// created.
void Node::WakeAll() {
    CreateComponents();
    for (Component* component : ComponentsInSubtree(Inactive::Skip)) component->RefreshRunning();
}

void Node::CreateComponents() {
    for (Node* child : Children()) child->CreateComponents();
    for (Component* component : List<Component*>(_components)) component->Create();
}

void Node::Send(std::string_view eventName, const std::function<void(Component&)>& event) {
    for (Component* component : List<Component*>(_components)) {
        try {
            // Asked at each turn, because an earlier handler may have stopped or destroyed this
            // component.
            if (component->_isRunning) event(*component);
        } catch (const std::exception&) {
            component->ReportCaughtIn(eventName);
        }
    }
}
