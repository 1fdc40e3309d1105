#pragma once

#include "platform/widgets/widgets.h"

/// The scene's shared input for a one-off text, such as a town's name: `Reset`, set a limit, `SetOnSubmit`, `Select`.
/// A desktop has no on-screen keyboard to show what is typed, so a field appears for as long as it has the focus.
class InstanceInput : public Component {
public:
    static InstanceInput& Instance();

    void Reset();
    template <class T, class Handler>
    void SetOnSubmit(T* owner, Handler handler) {
        _input->onSubmit.Set(owner, std::move(handler));
        _input->onSubmit.Add(this, [](Input& input) { input.SetFocus(false); });
    }
    void Select();
    std::string GetString() const { return _input->Text(); }
    Label& GetLabel() const { return _input->GetLabel(); }
    Input& GetInput() const { return *_input; }

private:
    void OnCreate() override;
    void OnLateUpdate() override { _bar->SetActive(_input->HasFocus()); }

    Handle<Node> _bar;
    Handle<Input> _input;
};
