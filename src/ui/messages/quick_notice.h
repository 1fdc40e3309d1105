#pragma once

#include "platform/widgets/widgets.h"

/// The column of small cards that tell of achievements. A notice that the current scene does not show is held in
/// `GameData`, for a scene that does to raise it again.
class QuickNotice : public Component {
public:
    /// Null without a current scene.
    static QuickNotice* Instance();

    static void AddMission(int missionID, bool isGroup);
    /// Dropped outside the world scene.
    static void AddSupplier(std::int64_t idx, int essenceId);
    static void AddUnion(int type, int unionId);
    static void AddCollection();
    static void AddTitle(int titleId);

    /// A card calls this as it goes away, and the column closes the gap.
    static void Remove(Node& card);
    static void RemoveALL();
    void RefreshPosition();

private:
    void OnCreate() override;
    template <class Card, class... Arguments>
    static void AddCard(std::string_view layoutName, Arguments... arguments);
};
