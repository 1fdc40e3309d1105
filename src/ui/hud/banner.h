#pragma once

#include "platform/widgets/widgets.h"

/// Fills the texture on its node with the promotion picture of the player's language.
class BannerTexture : public Component {
public:
    bool HasPicture() const;

private:
    void OnStart() override;
    void StartPromotionDownload();
};

/// The promotion banner of the world menu, for the layout "Hud/Banner". It shows after a login, slides away by itself,
/// and is marked new while the present period event has not been looked at.
class Banner : public ViewComponent, public ButtonHandler {
public:
    void UpdateNew();
    void Message(Button& button) override;

protected:
    void OnStart() override;
    /// The node with the two arrows, and the picture that opens the guide.
    virtual Node& Form() const { return Find("BannerMenu"); }
    virtual Node& FirstPicture() const { return Form(); }
    /// Puts everything as the slide leaves it.
    virtual void callBackAni();
    static bool IsOut();
    /// Places the banner by the state that the login has left it in.
    virtual void InitBanner();
    void SetFirst();

private:
    void CloseNew();
    void ToggleShow();
};

/// The same with a carousel of pictures, for the layout "Hud/BannerNew".
class BannerNew : public Banner {
private:
    Node& Form() const override { return Find("BannerMenu/BannerNew/BannerMenu"); }
    Node& FirstPicture() const override { return Form().Find("Grid/Img1"); }
    void InitBanner() override;
    void callBackAni() override;
};
