#pragma once

#include "features/town/facility_map_scene.h"

class Agit;
class Label;
class Sprite;

/// A guild's hall: its facilities on their slots, free plots, the editor switch and the slot picking of a build or a
/// move, as in the town. Another guild's hall can be looked at but not changed.
class GuildAgitScene : public FacilityMapScene {
public:
    static inline EditorMode _editorMode = EditorMode::Off;

    static GuildAgitScene* Current();
    /// The hall being looked at.
    static Agit& Hall();
    template <class Method, class... Arguments>
    static void IfCurrent(Method method, Arguments&&... arguments) {
        if (GuildAgitScene* scene = Current()) (scene->*method)(std::forward<Arguments>(arguments)...);
    }

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    void UpdateMoneyInfo() override;

    void UpdateFacilityList();
    void UpdateAgitInfo();
    void UpdateAgitSkillBuff();
    void UpdateFacilityState(std::int16_t slot);
    void UpdateEditorMode(EditorMode mode);
    void SetSelectMode(SelectMode mode, int facility);
    void SelectPosition(std::int16_t slot);
    /// The hall changed while the player looked: a notice, and the own hall again.
    void AgitChangeInfo();

    void Message(Button& button);
    void SelectEmpty(Button& button);

    /// The hall levels opened above the first, whose overlays are hidden.
    static int OpenedLevels(int hallRow) { return hallRow - kFirstHallRow; }
    /// The share of a construction done, as a whole percentage.
    static std::string BuildPercent(float share);

    static constexpr int kFirstHallRow = 101;

private:
    bool IsFlipped(std::int16_t slot) const override;
    void CheckOtherGuildAgit();

    Handle<Node> _agitRoot;
    Handle<Node> _guildAgitEmblem;
    Handle<Label> _guildName;
    Handle<Button> _guildAgitBtn;
    Handle<Sprite> _guildAgitImg;
    Handle<Label> _guildMedal;
    Handle<Node> _agitSkillBuff;
};
