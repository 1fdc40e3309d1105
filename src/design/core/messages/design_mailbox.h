/*
 * Describes how each kind of mail looks, with its sender, text and picture, and gives the numbers
 * by which the kinds are told apart.
 */
#pragma once

#include "design/table.h"

struct DesignMailboxData {
    // An entry without a number follows the one before: Auction_Charge is 5, GM_Event_Reward jumps
    // to 11 and System_Attendance is 12. Because of the jumps, size is 1031, one past Monthly_30,
    // and not a count of the kinds.
    NESTED_ENUM(eDescriptionType, int, none, Auction_Buy, Auction_Sell_Cancel, Auction_Sell, Auction_Return,
                Auction_Charge, GM_Event_Reward = 11, System_Attendance, System_Login_Reward, System_Tutorial,
                System_Scenario, System_Ranking, GM_Vita, GM_Betazone, System_Attend, Shop_Buy = 21,
                GM_Vita_Support = 31, GM_Create, GM_Viscount, Essence_GetEssence = 41, Monthly = 1000, Monthly_1,
                Monthly_2, Monthly_3, Monthly_4, Monthly_5, Monthly_6, Monthly_7, Monthly_8, Monthly_9, Monthly_10,
                Monthly_11, Monthly_12, Monthly_13, Monthly_14, Monthly_15, Monthly_16, Monthly_17, Monthly_18,
                Monthly_19, Monthly_20, Monthly_21, Monthly_22, Monthly_23, Monthly_24, Monthly_25, Monthly_26,
                Monthly_27, Monthly_28, Monthly_29, Monthly_30, size);

    /// An `eDescriptionType`.
    int _type = 0;
    int _addresser = 0;
    int _description = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _time = 0;
};

/// The kinds of mail.
class DesignMailbox : public Table<DesignMailboxData> {
public:
    Index<> _dicDesignMailBox;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
