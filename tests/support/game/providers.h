/*
 * Plays a social network and a game service whose answers arrive inside the call itself, after the
 * login flag has changed.
 */
#pragma once

#include "platform/services/host.h"
#include "platform/services/providers.h"

// Outside services that succeed.

struct FriendlyNetwork : SocialNetwork {
    std::string Token() const override { return isLoggedIn ? "token" : ""; }
    std::string UserId() const override { return isLoggedIn ? "social-1" : ""; }
    void LogIn(const List<std::string>&, Answer done) override {
        isLoggedIn = true;
        done("", "");
    }
    void LogOut() override { isLoggedIn = false; }
    // Works logged in or not: "me" gives the profile, and any other path gives whatever text
    // `friends` holds.
    void Get(std::string_view path, Answer done) override { done("", path == "me" ? R"({"name":"Maren"})" : friends); }

    bool isLoggedIn = false;
    std::string friends = R"({"data":[{"id":"7","name":"Corin"}]})";
};

struct FriendlyGameServices : GameServices {
    bool IsAvailable() const override { return true; }
    std::string UserId() const override { return isSignedIn ? "player-1" : ""; }
    // The assignment runs before the call, so the callback already finds the player signed in.
    void SignIn(Answer done) override { done(isSignedIn = true, ""); }
    void SignOut(Answer done) override {
        isSignedIn = false;
        done(true, "");
    }

    bool isSignedIn = false;
};
