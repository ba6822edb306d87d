#pragma once

#include "host/Records.h"

#include <array>
#include <functional>
#include <set>

namespace veruvu {

/// One run of a match.
struct MatchInstance {
    static constexpr int kNoIndex = 65535;

    int index = kNoIndex;
    HallConstants::MatchStage matchStage{};
    int matchStageRemainSeconds = 0;
    /// The host's running count of the seconds left in the stage, when it keeps one; it goes on counting in
    /// every copy, so that a run kept from an earlier report still tells the time.
    std::function<int()> remainSecondsNow;
    int matcherCount = 0;
    int matchingUserCount = 0;

    int GetIndex() const { return index; }
    HallConstants::MatchStage GetMatchStage() const { return matchStage; }
    int GetMatchStageRemainSeconds() const {
        return remainSecondsNow ? remainSecondsNow() : matchStageRemainSeconds;
    }
    int GetMatcherCount() const { return matcherCount; }
    int GetMatchingUserCount() const { return matchingUserCount; }
};

/// The match of a room.
struct MatchInfo {
    std::vector<MatchInstance> instances;
    int prepareIndex = MatchInstance::kNoIndex;
    int minSignStageEndingMins = 0;

    int GetMinSignStageEndingMins() const { return minSignStageEndingMins; }
    int GetInstanceCount() const { return static_cast<int>(instances.size()); }
    const MatchInstance* GetInstance(int index) const {
        return index >= 0 && index < GetInstanceCount() ? &instances[index] : nullptr;
    }
    /// The run that accepts sign-ups.
    const MatchInstance* GetPrepareInstance() const { return GetInstance(prepareIndex); }
};

/// A room as a logged-in session sees it.
struct GameRoom {
    int gameId = 0;
    std::uint32_t roomOption = 0;
    std::optional<MatchInfo> match;

    int GetGameId() const { return gameId; }
    std::uint32_t GetRoomOption() const { return roomOption; }
    bool HasRoomOption(std::uint32_t bit) const { return (roomOption & bit) != 0; }
    const MatchInfo* GetMatch() const { return match ? &*match : nullptr; }
};

/// A user in a room.
struct RoomUser {
    enum class Status { Free, Seated, Ready, Playing };
    static constexpr int kNoChair = 65535;

    UserId id = 0;
    std::string nickName;
    Gender gender{};
    Amount wealth = 0;
    int faceId = 0;
    std::string customFace;
    int chairId = kNoChair;
    int lastChairId = kNoChair;
    Status status = Status::Free;
    bool offLine = false;
    /// In hundredths of a percent.
    int winRate = 0;
    int winRound = 0;
    int drawRound = 0;
    int lostRound = 0;
    /// Degrees; both 0 when unknown.
    double latitude = 0;
    double longitude = 0;
    std::optional<MatchInstance> matchInstance;
    int matchFlags = 0;
    std::set<int> updatedFields;

    UserId GetId() const { return id; }
    const std::string& GetNickName() const { return nickName; }
    Gender GetGender() const { return gender; }
    Amount GetWealth() const { return wealth; }
    int GetFaceId() const { return faceId; }
    const std::string& GetCustomFace() const { return customFace; }
    int GetChairId() const { return chairId; }
    int GetLastChairId() const { return lastChairId; }
    int GetWinRate() const { return winRate; }
    int GetWinRound() const { return winRound; }
    int GetDrawRound() const { return drawRound; }
    int GetLostRound() const { return lostRound; }
    double GetLatitude() const { return latitude; }
    double GetLongitude() const { return longitude; }
    bool IsOffLine() const { return offLine; }
    bool InFree() const { return status == Status::Free; }
    bool InReady() const { return status == Status::Ready; }
    bool InPlay() const { return status == Status::Playing; }
    const MatchInstance* GetMatchInstance() const { return matchInstance ? &*matchInstance : nullptr; }
    int GetMatchInstIndex() const { return matchInstance ? matchInstance->index : MatchInstance::kNoIndex; }
    bool HasMatchFlags(int flags) const { return (matchFlags & flags) == flags; }
    bool IsFieldUpdate(int field) const { return updatedFields.contains(field); }
};

/// The table that the local player sits at.
struct GameTable {
    static constexpr int INVALID_TABLE_ID = 65535;
    static constexpr int INVALID_CHAIR_ID = RoomUser::kNoChair;

    std::array<std::optional<RoomUser>, 6> chairs;
    int ownerChairId = INVALID_CHAIR_ID;
    /// How many rounds a private table lasts.
    int minRound = 0;

    int GetOwnerChairId() const { return ownerChairId; }
    int GetMinRound() const { return minRound; }
    const RoomUser* GetChair(int chair) const {
        return chair >= 0 && chair < std::ssize(chairs) && chairs[chair] ? &*chairs[chair] : nullptr;
    }
};

/// One game message. Its body is little-endian, with one-byte Booleans.
struct GamePacket {
    int subOpcode = 0;
    std::vector<std::uint8_t> body;

    int GetSubOpcode() const { return subOpcode; }
};

/// A line of table chat.
struct ChatLine {
    RoomUser sendUser;
    std::string msg;
};

} // namespace veruvu
