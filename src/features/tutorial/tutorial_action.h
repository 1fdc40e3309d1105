#pragma once

#include "platform/widgets/widgets.h"

class SceneDirector;

/// Marks a step template that waits for the press of a real button under the overlay.
class TutorialAction : public Component {
public:
    /// While armed, the scene neither scrolls nor zooms, and a button's press moves the dialogue on.
    void Action(bool isAction);

private:
    void OnDestroy() override { Action(false); }

    /// Set while armed.
    Handle<SceneDirector> _director;
    List<Handle<Component>> _frozen;
};

/// Keeps its node over the scene's button named `target`, wherever that screen's layout has put it. The step goes on
/// by the button's own click, which reports to the director: the target is a button that does.
class TutorialPointer : public Component {
public:
    STORED(Component, _target)

private:
    void OnLateUpdate() override;
    Button* FindTarget() const;

    std::string _target;
    Handle<Button> _button;
};
