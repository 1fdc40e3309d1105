/*
 * Draws a card and turns a held press into one action. setCard stores the data through Assign and
 * repaints through Redraw, which hides the kind's own marks before setCardSubInfo can show those
 * that apply. Separately, OnPress starts a press, OnUpdate times it frame by frame, and
 * FireLongPress runs at most once per press. A release, a new press or disabling the card resets
 * that state through EndPress.
 */
#include "ui/cards/base_card.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"
#include "ui/messages/instance_msg.h"

namespace {

constexpr int kFirstIntimacy = 101;
/// A press that moves this far is no long press.
constexpr float kPressTolerance = 0.05f;

}  // namespace

void BaseCard::setCard(Shared<BaseObject> data, CardType type, bool isDetail, BaseCardToolTip* toolTipScript) {
    Assign(std::move(data), type, isDetail, toolTipScript);
    Redraw();
}

void BaseCard::Assign(Shared<BaseObject> data, CardType type, bool isDetail, BaseCardToolTip* toolTipScript) {
    _cardType = type;
    _data = std::move(data);
    _toolTipScript = toolTipScript;
    _isDetail = isDetail;
    // A type without a time of its own keeps the present one, so a card reused after a 0.65-second
    // type still needs 0.65 seconds.
    _validToolTipTime = LongPressTime(type).value_or(_validToolTipTime);
    getDesignData();
}

void BaseCard::Redraw() {
    setCardState(getState());
    setCardMainInfo();
    // Has to stay between its neighbours: a listed mark shown by setCardMainInfo is hidden again
    // here, while one shown by setCardSubInfo survives.
    ResetBadges();
    setCardSubInfo();
}

void BaseCard::ResetBadges() {
    for (const Badge badge : OwnBadges(Kind())) {
        const std::string name = EnumName(badge);
        Node* child = Find("On").TryFind(name);
        if (!child) child = Find("Off").TryFind(name);
        if (child) child->SetActive(false);
    }
}

// Call this after setCard, which replaces the tool tip with its own argument. Passing false for
// isLongTouch does not shorten a time set earlier.
void BaseCard::SetToolTip(BaseCardToolTip* toolTipScript, bool isLongTouch) {
    _toolTipScript = toolTipScript;
    if (isLongTouch) _validToolTipTime = kLongTouchTime;
}

void BaseCard::SetMessage(std::string msg, bool isLongTouch) {
    _msg = std::move(msg);
    if (isLongTouch) _validToolTipTime = kLongTouchTime;
}

void BaseCard::setCardState(bool active) {
    Show("On", active);
    Show("Off", !active);
}

void BaseCard::Select(bool isSelect) {
    if (_data) ShowIfAdmitted(Badge::Select, "On/Select", isSelect);
}

void BaseCard::ShowIfAdmitted(Badge badge, std::string_view path, bool isShown) {
    // A type that does not admit the badge leaves the node as it is, rather than hiding it.
    if (isChildState(badge)) Show(path, isShown);
}

void BaseCard::ShowCaption(std::string_view path, const std::optional<std::string>& text, std::string_view label) {
    Node& badge = Show(path, text.has_value());
    if (text) View(badge).SetText(label, *text);
}

void BaseCard::ShowHeadMark(const std::string& atlasPath, const std::string& image) {
    Show("On/HeadBG", !image.empty());
    if (!image.empty()) SetSprite("On/HeadBG", atlasPath, image);
}

void BaseCard::ShowEnchantAndLock(int enchantLevel, bool isLock) {
    View(Show("On/Enchant", enchantLevel > 0)).SetText("Label", Format(Tables().String(Texts::kPlus), enchantLevel));
    Show("On/Lock/On", isLock);
}

std::optional<std::string> BaseCard::NeededIntimacy(int intimacyID) {
    if (intimacyID < 1 || intimacyID == kFirstIntimacy) return std::nullopt;
    return Tables().GetIntimacyString(intimacyID);
}

void BaseCard::ShowHonor(int level) {
    Show("On/Honor", level != 0);
    if (level == 0) return;
    SetText("On/Honor/Label", level);
    if (const auto honor = Tables().GetDesignHonor(level)) {
        SetSprite("On/Honor/Icon", honor->_cardFolder + honor->_cardAtlas, honor->_cardImage);
    }
}

void BaseCard::ShowAlbumDate(DateTime date, bool isShown) {
    ShowCaption("On/AlbumDate", isShown ? std::optional(date.ToString("yyyy-MM-dd HH:mm")) : std::nullopt, "");
}

void BaseCard::OnPress(bool isDown) {
    EndPress();
    // An empty card reacts only if _cardValidDelegate is set, since that callback needs just the
    // slot number; _cardCallbackDelegate alone does not wake it.
    if (!isDown || (!_cardValidDelegate && !getState())) return;
    _isPressed = true;
    _initVec = Pointer::Instance().LastPoint();
}

void BaseCard::EndPress() {
    _isPressed = _validDuplicate = _validDuplicateCheck = _validToolTipCheck = false;
    _pressTime = 0;
}

void BaseCard::OnUpdate() {
    if (_toolTipScript) {
        // Written before the early return below, so that the tool tip also learns of a release.
        // While the press lasts, its time is refilled every frame.
        _toolTipScript->_pressState = _isPressed;
        if (_isPressed) _toolTipScript->_time = _toolTipScript->_durationTime;
    }
    if (!_isPressed) return;
    _pressTime += Time().delta;
    // 0.05 units of 360 make 18. A move that far on either axis rules out a drag and a long press
    // that have not started yet; a drag that is already valid stays valid.
    if (HasMoved(_initVec, Pointer::Instance().LastPoint(), kPressTolerance)) {
        _validDuplicateCheck = _validToolTipCheck = true;
    }
    if (_pressTime >= _validDuplicateTime && !_validDuplicateCheck) _validDuplicate = true;
    // With a hold time of 0.65, pressing for 0.325 seconds gives a scale of 0.5.
    duplicateCard(_validDuplicate, std::min(1.0f, _pressTime / _validToolTipTime));
    // Last, because a callback may destroy the card.
    if (_pressTime >= _validToolTipTime && !std::exchange(_validToolTipCheck, true)) FireLongPress();
}

void BaseCard::FireLongPress() {
    // The callback is copied out of the card first, so it stays alive even if running it destroys
    // the card.
    if (const auto onSlot = _cardValidDelegate) {
        onSlot(ParseInt(Name()));
    } else if (const auto onObject = _cardCallbackDelegate) {
        onObject(_data);
    } else if (_toolTipScript) {
        _toolTipScript->Open(*this);
    } else if (!_msg.empty()) {
        ToastCenter(_msg);
    }
}
