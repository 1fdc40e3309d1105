#pragma once

#include "net/web/www_error_code.h"
#include "ui/popup/popup_base.h"

/// Shows every failure of the connection: an unreachable server, a failed answer, an account block or a wrong clock.
class PopupCheckNet : public Popup<PopupType::CheckNet> {
public:
    NESTED_ENUM(eState, int, CheckNet, Retry, ChangeScene, ChangeScene_Block, ChangeScene_Time, Size);

    struct Failure {
        /// Told once the server can be reached again. Without one, the player returns to the title.
        std::function<void(bool)> callBack;
        /// The checks that the player has used up, of `maxCount`.
        int checkCount = 0;
        int maxCount = 3;
        std::string wwwName;
        WWWErrorCode::CODE code = WWWErrorCode::CODE::NONE;
    };

    /// Offers to check the connection again, unless a block, a clock mismatch or the way back of stopped queues is
    /// showing.
    static void OfferRetry(Failure failure);
    /// Leaves a block or a clock mismatch that is showing alone. While the queues run, a check offered later may take
    /// its place.
    static void ReturnToTitle(std::string wwwName = "", WWWErrorCode::CODE code = WWWErrorCode::CODE::NONE);
    static PopupCheckNet& Open();
    /// A block or a clock mismatch is showing, which leads only to the title.
    static bool IsShowingBlock();
    /// Shows again, over a scene entered since, what the popup showed and nobody answered: it went with the scene
    /// that it stood on, and the queues that wait for its answer, or are stopped, would keep the new one loading.
    static void ShowUnanswered();

    void InitPopup(eState state, Failure failure);
    void InitPopupBlock(std::string strMsg);
    void InitPopupTime() { UpdateButtonState(eState::ChangeScene_Time); }
    eState getState() const { return _state; }
    void Message(Button& button) override;
    /// Closed with all the others, it is answered: no later scene shows it again. The way back of stopped queues is
    /// not closed so.
    void CloseWithAll() override;

private:
    void OnUpdate() override;
    void StartCheck();
    void EndCheckNet(bool isResult);
    void Continue();
    void Leave();
    void UpdateButtonState(eState state);
    std::string Describe() const;
    bool IsFinal() const { return _state >= eState::ChangeScene; }

    eState _state = eState::Size;
    Failure _failure;
    std::string _strMessage;
    float _curTime = 0;
    bool _isChecking = false;
};
