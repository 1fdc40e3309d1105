#pragma once

#include "state/artifact_production.h"
#include "ui/popup/popup_base.h"

class CharacterCard;
class CharacterList;
class Character;
struct ArtifactParamOutPutData;
struct DesignArtifactData;
struct DesignArtifactTypeData;

/// What both artifact popups show of the estimate and of the artifact's card.
namespace ArtifactViews {
/// Seconds as hours, as minutes and seconds, or as seconds.
std::string TimeText(int seconds);
/// The arrow of a slot: the pairing and whether its hero earns the type's bonus.
std::string_view ArrowSprite(bool isBonus, bool isSameGroup);
/// The type's icon and the job that it favours on an artifact card.
void DrawArtifactCard(Node& card, const Shared<DesignArtifactTypeData>& type);
/// The card of the popups: its type and working mark, without its heroes or timer.
Node& AddArtifactCard(Node& holder, const Shared<DesignArtifactTypeData>& type);
bool IsBonusHero(const Character& hero, const Shared<DesignArtifactTypeData>& type);
}  // namespace ArtifactViews

/// An artifact of the fragment map: its type, its item, the life left with a gauge, the two heroes who work it and what
/// they are expected to make. A slot leads to the choice of heroes.
class PopupArtifact : public Popup<PopupType::Artifact> {
public:
    void InitPopup(std::int64_t artifactIdx);
    /// Redraws the card and the heroes; the record is looked up again, for answers replace it.
    void UpdateArtifactInfo();
    void UpdateCharacter();
    void UpdateTime();
    void SelectCharacter(Button& button);
    void Message(Button& button) override;

    std::int64_t GetArtifactIdx() const { return _artifactIdx; }

private:
    void OnUpdate() override;

    std::int64_t _artifactIdx = 0;
    Shared<ArtifactParamOutPutData> _artifact;
    Shared<DesignArtifactData> _designArtifact;
    Shared<DesignArtifactTypeData> _designArtifactType;
    Handle<Node> _artifactCard;
    int _prevSeconds = -1;
};

/// Picks the two heroes who work an artifact, with their stats and what the pair would make, and sends them.
class PopupArtifactCharacter : public Popup<PopupType::ArtifactCharacter> {
public:
    void InitPopup(std::int64_t artifactIdx);
    void SelectCharacter(const Shared<Character>& hero);
    void UnSelectCard1();
    void UnSelectCard2();
    void UpdateCharacterInfo();
    void UpdateInfo();
    void SendDeploy(Button& button);
    void Message(Button& button) override;

    const Shared<DesignArtifactData>& GetDesignArtifact() const { return _designArtifact; }
    const Shared<DesignArtifactTypeData>& GetDesignArtifactType() const { return _designArtifactType; }
    std::int64_t GetArtifactIdx() const { return _artifactIdx; }

    Shared<DesignArtifactTypeData> _designArtifactType;

private:
    void UnSelect(Shared<Character>& slot);
    void ShowSlot(int slot, const Shared<Character>& hero);

    std::int64_t _artifactIdx = 0;
    Shared<ArtifactParamOutPutData> _artifact;
    Shared<DesignArtifactData> _designArtifact;
    Handle<CharacterList> _listScript;
    Shared<Character> _infoCharacter1, _infoCharacter2;
};
