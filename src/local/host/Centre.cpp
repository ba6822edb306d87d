/*
 * Turns the store's rows into the records that the client reads: loadMyself fills the player's own
 * record, and atTable draws from it what a table shows of the player. The reads of loadMyself go
 * through the caller's transaction, so profile, balances, items and boxes belong to the same state
 * of the store.
 */
#include "local/host/Centre.h"

namespace veruvu::local {

void loadMyself(Transaction& transaction, const Centre& centre, UserId user, Myself& myself) {
    using namespace ServiceString::UserDefine;
    const auto row = centre.users.find(transaction, user);
    // Thrown before any field is set, so myself is unchanged when the user is missing.
    if (!row)
        throw StoreError("the logged-in user is not in the store");
    myself.id = row->id;
    myself.account = row->account;
    myself.nickname = row->nickname;
    myself.faceId = row->faceId;
    myself.customFace = row->customFace;
    myself.genderType = static_cast<Gender>(row->gender);
    myself.guardianType = static_cast<GuardianType>(row->guardianType);
    myself.userType = static_cast<UserType>(row->userType);
    // Tells only whether a number is bound; the number itself is not copied.
    myself.bindMobile = !row->mobile.empty();
    const auto& ledger = centre.ledger;
    myself.wealth = ledger.balance(transaction, user, Purse::Wealth);
    myself.diamond = ledger.balance(transaction, user, Purse::Diamond);
    myself.gold = ledger.balance(transaction, user, Purse::Gold);
    myself.awardTicket = ledger.balance(transaction, user, Purse::AwardTicket);
    myself.activeScore = ledger.balance(transaction, user, Purse::ActiveScore);
    myself.weeklyActiveScore = ledger.balance(transaction, user, Purse::WeeklyActiveScore);

    // Emptied first, because the query leaves out items with a count of 0: one that was used up
    // would otherwise stay in the map.
    myself.items.clear();
    for (const auto& item : transaction.rows(
             "SELECT item_id, count, expires FROM items WHERE user_id = ? AND count > 0", {user}))
        myself.items[static_cast<int>(item.integer(0))] = {.count = item.integer(1),
                                                           .timeExpired = item.integer(2)};

    myself.gameboxInfoMap.clear();
    for (const auto& box : transaction.rows(
             "SELECT box_code, game_id, rounds, base_score, created FROM game_boxes WHERE owner_id = ?",
             {user})) {
        const int code = static_cast<int>(box.integer(0));
        // Columns are read by position, so the order in the SELECT matters. A box of 8 rounds with
        // a base score of 10 reads "8局 底分10". The waiting state and the single user are fixed
        // here, not read from the row.
        myself.gameboxInfoMap[code] = {
            .boxCode = code,
            .gameId = static_cast<int>(box.integer(1)),
            .settleContent = fmt::format("{}局 底分{}", box.integer(2), box.integer(3)),
            .createTime = box.integer(4),
            .tableFlag = ServiceString::GameDefine::BOX_TABLE_STATE_WAITING,
            .userCount = 1,
        };
    }
}

// Wealth is what myself holds at the call; the ledger is not asked again.
RoomUser atTable(const Myself& myself) {
    return {.id = myself.GetId(),
            .nickName = myself.GetNickname(),
            .gender = myself.GetGenderType(),
            .wealth = myself.GetWealth(),
            .faceId = myself.GetFaceId(),
            .customFace = myself.GetCustomFace()};
}

} // namespace veruvu::local
