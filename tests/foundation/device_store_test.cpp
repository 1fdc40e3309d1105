/*
 * Writes through Option and NewObjectDataManager, then checks the raw strings that land in
 * Settings, so a renamed key or changed format that would orphan values already on a device fails
 * here.
 */
#include <gtest/gtest.h>

#include "foundation/new_object_data_manager.h"
#include "foundation/option.h"
#include "platform/services/settings.h"

TEST(Option, StoresUnderTheNamesThatDevicesHold) {
    Option::SetOptionAuctionGrade(Option::OptionType::AuctionGrade, 3, 0);
    Option::SetOption(Option::OptionType::BattleDemensionCubeCharList, Option::JoinParty({7, 5'000'000'000}));
    Option::SetTutorialData(Option::TutorialData::ReportCount);
    Option::SetOption(Option::OptionType::ExpeditionQuickRepeat, -2);

    // A fallback of 1 shows that the 0 was really stored, and that grade 3 became part of the
    // option's name.
    EXPECT_EQ(Option::GetOption(Option::OptionType::AuctionGrade3, 1), 0);
    EXPECT_EQ(Settings::Instance().GetString("Option_BattleDemensionCubeCharList"), "7,5000000000");
    EXPECT_EQ(Settings::Instance().GetString("Tutorial_ReportCount"), "1");
    EXPECT_EQ(Option::LoadExpeditionQuickRepeat(), 1);
}

TEST(NewObjectMarks, ASeenObjectStaysSeenAcrossLogins) {
    constexpr auto kFort = NewObjectDataManager::DataType::FORT;
    NewObjectDataManager marks;
    // Until Init has run, Add reports false even for an unknown index.
    EXPECT_FALSE(marks.Add(kFort, 1));
    marks.Init();
    EXPECT_TRUE(marks.Add(kFort, 5'000'000'000));
    marks.Set(kFort, 5'000'000'000, false);
    marks.Save();
    EXPECT_EQ(Settings::Instance().GetString("newObj-2"), R"({"_dataList":[{"_idx":5000000000,"_isNew":false}]})");

    // A second manager shares nothing with the first except Settings, so false here means the
    // saved mark was loaded.
    NewObjectDataManager nextLogin;
    nextLogin.Init();
    EXPECT_FALSE(nextLogin.Add(kFort, 5'000'000'000));
}

TEST(NewObjectMarks, ADamagedValueCostsOnlyItsOwnMarks) {
    // The JSON breaks off inside its list; Init must carry on and still load the FORT marks from
    // newObj-2.
    Settings::Instance().SetString("newObj-1", "{\"_dataList\":[{");
    Settings::Instance().SetString("newObj-2", R"({"_dataList":[{"_idx":4,"_isNew":true}]})");
    NewObjectDataManager marks;
    marks.Init();
    NewObjectData mark;
    EXPECT_TRUE(marks.Get(NewObjectDataManager::DataType::FORT, 4, mark) && mark._isNew);
}
