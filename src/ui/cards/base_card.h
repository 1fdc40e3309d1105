#pragma once

#include "design/feature/modes/start_condition.h"
#include "model/base_object.h"
#include "platform/widgets/widgets.h"
#include "ui/cards/card_badges.h"

class BaseCardToolTip;
class ObjectList;

/// Shows a hero, monster, item or skill under the child "On", or an empty slot under "Off", and handles a long press.
class BaseCard : public ViewComponent {
public:
    using CardType = ::CardType;
    using eControlChild = Badge;
    using CardValidDelegate = std::function<void(int slot)>;
    using CardCallbackDelegate = std::function<void(Shared<BaseObject> data)>;

    /// Redraws the whole card. `{}` for `data` shows an empty slot.
    void setCard(Shared<BaseObject> data, CardType type, bool isDetail = false,
                 BaseCardToolTip* toolTipScript = nullptr);
    CardType getCardType() const { return _cardType; }
    bool isChildState(Badge badge) const { return Admits(Kind(), _cardType, badge); }
    void SetToolTip(BaseCardToolTip* toolTipScript, bool isLongTouch = false);
    /// What a long press says when there is no tool tip.
    void SetMessage(std::string msg, bool isLongTouch = false);

    virtual void setCardState(bool active);
    /// Whether there is something to show.
    virtual bool getState() const { return _data && _data->_idx != 0 && _data->_designId != 0; }
    bool isSell() const { return getState(); }
    /// A `count` other than -1 is what the player has, and shows against the card's own.
    virtual void setProhibition(bool isProhibition, std::int64_t count = -1) {}
    virtual void setIntimacy(int intimacyID) {}
    virtual void setDungeonLevelUp(bool isDungeonLevelUp) {}
    virtual void Select(bool isSelect);
    virtual void setChildProhibitionCondition(const StartConditions& startCondition) {}
    virtual void setEnchantBonusEnable(bool isEnchantBonusEnable) {}

    Shared<BaseObject> _data;
    Handle<Button> _btn;
    Handle<BaseCardToolTip> _toolTipScript;
    Handle<ObjectList> _ownerList;
    bool _isDetail = false;
    // A long press calls the first of these that is set, in place of the tool tip. The slot is the node's name.
    CardValidDelegate _cardValidDelegate;
    CardCallbackDelegate _cardCallbackDelegate;
    float _validDuplicateTime = 0.3f;
    float _validToolTipTime = 0.001f;

    STORED(ViewComponent, _btn, _validDuplicateTime, _validToolTipTime)

protected:
    virtual CardKind Kind() const = 0;
    /// Caches the design row of `_data`.
    virtual void getDesignData() {}
    virtual void setCardMainInfo() {}
    virtual void setCardSubInfo() {}
    /// Every frame of a press. `scaleTime` grows to 1 as the press becomes a long one.
    virtual void duplicateCard(bool isValid, float scaleTime) {}

    void OnCreate() override { _btn = TryFind<Button>(""); }
    void OnUpdate() override;
    void OnDisable() override { EndPress(); }
    void OnPress(bool isDown) override;

    /// The two halves of `setCard`, for the overloads that have more to store in between.
    void Assign(Shared<BaseObject> data, CardType type, bool isDetail, BaseCardToolTip* toolTipScript);
    void Redraw();
    void ShowIfAdmitted(Badge badge, std::string_view path, bool isShown = true);
    /// Shows a badge with `text` on its label, or hides it when there is none.
    void ShowCaption(std::string_view path, const std::optional<std::string>& text, std::string_view label = "Label");
    /// Hidden when the image is empty.
    void ShowHeadMark(const std::string& atlasPath, const std::string& image);
    void ShowEnchantAndLock(int enchantLevel, bool isLock);
    void ShowHonor(int level);
    void ShowAlbumDate(DateTime date, bool isShown);
    /// The name of a step of intimacy; nothing for the first, which everyone has.
    static std::optional<std::string> NeededIntimacy(int intimacyID);

    CardType _cardType = CardType::Card_None;
    bool _isPressed = false;
    /// The drag copy of this press has been made, or ruled out.
    bool _validDuplicateCheck = false;

private:
    void ResetBadges();
    void FireLongPress();
    void EndPress();

    float _pressTime = 0;
    Vec2 _initVec;
    bool _validDuplicate = false;
    /// The long press has fired, or is ruled out.
    bool _validToolTipCheck = false;
    std::string _msg;
};

/// The tool tips and drags measure the pointer's way in half screen heights.
constexpr float kInterfaceUnit = 360;

/// Whether two points are `units` or more apart on either axis.
inline bool HasMoved(Vec2 from, Vec2 to, float units) {
    return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) >= units * kInterfaceUnit;
}
