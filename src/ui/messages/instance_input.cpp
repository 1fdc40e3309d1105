/*
 * Builds the shared bar and field once, and clears text, validation and limit on `Reset`.
 */
#include "ui/messages/instance_input.h"

#include "ui/scene_component.h"

InstanceInput& InstanceInput::Instance() { return SceneComponent<InstanceInput>("InstantInput"); }

void InstanceInput::OnCreate() {
    _bar = Instantiate("Common/InstanceInput", &GetNode());
    _input = _bar->Find<Input>("Input");
    Reset();
}

void InstanceInput::Reset() {
    constexpr int kDefaultLimit = 16;
    _input->SetText("");
    _input->SetValidation(Input::Validation::None);
    _input->SetCharacterLimit(kDefaultLimit);
}

void InstanceInput::Select() {
    // The focus has to follow before the next late update, which hides a bar without it.
    _bar->SetActive(true);
    _input->SetFocus(true);
}
