#pragma once

#include "base/Clock.h"
#include "hall/core/ApiAnswer.h"
#include "host/Records.h"

#include <vector>

namespace veruvu {

// The answers of the mail, rank-board, round-log and update-check requests.

struct MailItem {
    std::optional<int> Id;
    std::optional<Amount> Count;

    VERUVU_FIELDS(Id, Count)
};

struct MailPackageItem {
    /// A RewardType code.
    std::optional<int> GiveItemType;
    /// The item id, or the amount.
    std::optional<Amount> GiveItemParam1;
    std::optional<Amount> GiveItemCount;
    std::string GiveItemName;

    VERUVU_FIELDS(GiveItemType, GiveItemParam1, GiveItemCount, GiveItemName)
};

struct MailPackage {
    std::vector<MailPackageItem> Items;

    VERUVU_FIELDS(Items)
};

struct MailAttachment {
    /// 1 one item, 2 a package.
    std::optional<int> Type;
    std::optional<MailItem> Item;
    std::optional<MailPackage> Package;
    /// Claimed already.
    bool Acquired = false;

    VERUVU_FIELDS(Type, Item, Package, Acquired)
};

struct MailRecord {
    std::optional<std::int64_t> Id;
    std::string Title;
    std::string Body;
    std::optional<UnixTime> CreateTime;
    std::optional<UnixTime> ExpireTime;
    bool Readed = false;
    std::optional<MailAttachment> Attachment;

    VERUVU_FIELDS(Id, Title, Body, CreateTime, ExpireTime, Readed, Attachment)
};

struct MailAttachmentGroups {
    std::vector<MailPackageItem> PackageItemsGroup;
    std::vector<MailItem> ItemsGroup;

    VERUVU_FIELDS(PackageItemsGroup, ItemsGroup)
};

/// What claiming every attachment granted.
struct MailAttachmentsAnswer {
    bool IsSuccess = false;
    std::string Message;
    std::optional<MailAttachmentGroups> Attachment;

    VERUVU_FIELDS(IsSuccess, Message, Attachment)
};

/// One row of a rank board.
struct RankEntry {
    std::string NickName;
    /// The motto, on the active-point board.
    std::string SignATure;
    /// The wins, on the winners board.
    std::optional<int> WinRound;
    /// A system face; the server sends it as a number or as text.
    std::optional<int> FaceId;
    std::string CustomFaceId;

    VERUVU_FIELDS(NickName, SignATure, WinRound, FaceId, CustomFaceId)
};

/// The user's own row.
struct RankSelf {
    std::string Nickname;
    std::string SignATure;
    std::optional<int> WinRound;
    /// 0 or missing: not on the board.
    std::optional<int> MyRank;
    /// 1 shown on the board, 0 hidden.
    std::optional<int> RBStatus;

    VERUVU_FIELDS(Nickname, SignATure, WinRound, MyRank, RBStatus)
};

struct RankBoardAnswer {
    bool IsSuccess = false;
    std::string Message;
    std::optional<int> TotalCount;
    /// Until then a screen may show this answer again.
    std::optional<UnixTime> ExpirationTime;
    /// Best first.
    std::vector<RankEntry> Rank;
    std::optional<RankSelf> Self;

    VERUVU_FIELDS(IsSuccess, Message, TotalCount, ExpirationTime, Rank, Self)
};

struct BoxRoundPlayer {
    std::string Nickname;
    std::optional<Amount> ScoreDiff;

    VERUVU_FIELDS(Nickname, ScoreDiff)
};

struct BoxRoundScore {
    std::optional<Amount> ScoreDiff;

    VERUVU_FIELDS(ScoreDiff)
};

struct BoxGameRound {
    std::optional<int> CurrentRound;
    std::optional<UnixTime> BeginTime;
    /// The replay's name; empty when there is none.
    std::string GameSaveId;
    /// In the order of the table's players.
    std::vector<BoxRoundScore> GameRoundsPlayers;

    VERUVU_FIELDS(CurrentRound, BeginTime, GameSaveId, GameRoundsPlayers)
};

/// One finished private table.
struct BoxRoundRecord {
    std::optional<int> BoxCode;
    std::optional<UnixTime> BeginTime;
    std::optional<int> GameId;
    std::vector<BoxRoundPlayer> Players;
    std::vector<BoxGameRound> GameRounds;

    VERUVU_FIELDS(BoxCode, BeginTime, GameId, Players, GameRounds)
};

struct RoundLogAnswer {
    bool IsSuccess = false;
    std::string Message;
    /// The mark from which the next fetch asks for what is newer.
    std::optional<std::int64_t> TimeStamp;
    std::vector<BoxRoundRecord> Data;

    VERUVU_FIELDS(IsSuccess, Message, TimeStamp, Data)
};

/// Carries no `IsSuccess`.
struct UpdateCheckAnswer {
    /// Present and not empty when a newer version exists.
    std::optional<std::string> version;
    /// The package on Android, a page for the browser elsewhere.
    std::optional<std::string> path;

    bool hasNewVersion() const { return version && !version->empty(); }

    VERUVU_FIELDS(version, path)
};

} // namespace veruvu
