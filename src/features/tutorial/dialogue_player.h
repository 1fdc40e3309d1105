#pragma once

#include "design/feature/story/dialogue_step.h"
#include "platform/animation/skeleton.h"
#include "platform/widgets/widgets.h"

/// What the tutorial and story players share: the overlay, the showing of a step and the touch that moves on.
class DialoguePlayer : public Component {
public:
    void SetLock(bool isLock) { _isLock = isLock; }
    void Message(Button& button);

protected:
    using Steps = OrderedMap<int, Shared<DialogueStep>>;

    struct Style {
        /// Holds the overlay and the step templates.
        std::string_view folder;
        std::string_view overlayName;
        /// The overlay's child just above which the speaker is drawn.
        std::string_view speakerAbove;
        int skipQuestion = 0;
        float skipDelay = 0;
        float idleDelay = 0;
    };

    explicit DialoguePlayer(Style style) : _style(style) {}

    /// Nothing is reported from there.
    static bool IsTestScene();

    template <class Row>
    void Play(int group, const OrderedMap<int, Shared<Row>>& rows) {
        _curGroup = group;
        _steps.Clear();
        for (const auto& [number, row] : rows) _steps.Add(number, row);
        Begin();
    }
    /// Shows the next step, or ends when there is none.
    void Next();
    virtual void End() = 0;
    virtual void OnNewSpeaker(const DialogueStep&) {}

    int _curGroup = 0;

private:
    void OnUpdate() override;

    void Begin();
    /// Null for a step without a template.
    Node* ShowTemplate(const DialogueStep& step);
    void ShowText(const DialogueStep& step);
    void ShowPortrait(const DialogueStep& step, Sprite& slot);
    void ShowSpeaker(const DialogueStep& step, const Node* stepTemplate);
    Skeleton& BuildSpeaker(const DialogueStep& step);
    void PlaceSpeaker(const DialogueStep& step);
    void ClearSpeaker();
    void CompleteRig(const std::string& animation);
    void ClearRigAnimation();

    Style _style;
    Steps _steps;
    int _curStep = 0;
    Handle<Node> _overlay;
    bool _isLock = true;
    /// Touches are ignored for this long yet.
    float _touchTime = 0;
    Handle<Skeleton> _curRig;
    std::string _curRigData;
    std::string _curSkinData;
};
