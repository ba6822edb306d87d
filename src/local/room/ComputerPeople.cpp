/*
 * Invents the computer people from fixed tables: who they are, where they play from and what they
 * shout. An opponent gets its name, gender and face from one table row, while id, wealth, record
 * and place are rolled anew on each call. Face lookup and horn lines read the same table of
 * people, so a name leads to the same face. Nothing is remembered between calls; the caller passes
 * the names already taken.
 */
#include "local/room/ComputerPeople.h"

#include "base/Log.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace veruvu::local {

namespace {

constexpr Gender kFemale = ServiceString::UserDefine::GENDER_FEMALE;
constexpr Gender kMale = ServiceString::UserDefine::GENDER_MALE;

/// Each person keeps one face, the same at every table, on the boards and in the results. The first face
/// is every new account's, so nobody here wears it.
struct Person {
    std::string_view name;
    Gender gender;
    int faceId;
};

// Names must stay distinct, since the face lookup stops at the first match.
constexpr std::array kPeople{
    Person{"江南小雨", kFemale, 1}, Person{"老王不服输", kMale, 3}, Person{"黑五达人", kMale, 2},
    Person{"一把梭哈", kMale, 5},   Person{"甜甜圈", kFemale, 4},   Person{"夜猫子", kFemale, 8},
    Person{"稳如泰山", kMale, 6},   Person{"牌桌小白", kFemale, 7}, Person{"东北大哥", kMale, 9},
    Person{"半夏", kFemale, 3},     Person{"炸弹专家", kMale, 7},   Person{"云淡风轻", kFemale, 1},
};

struct Place {
    double latitude, longitude;
};

/// Cities the opponents say they play from; each lands a little off the centre.
constexpr std::array kPlaces{
    Place{39.90, 116.40}, Place{31.23, 121.47}, Place{23.13, 113.26}, Place{30.57, 104.07},
    Place{34.34, 108.94}, Place{30.59, 114.31}, Place{45.80, 126.53}, Place{22.82, 108.32},
};

/// What the computer people shout through the horn.
constexpr std::array<std::string_view, 10> kHornLines{
    "每日赛又开报名了，有没有一起的？",   "刚才一把亮五翻倍，爽！",           "求组好友桌，三缺二，速来！",
    "新手求带，黑五到底怎么跟队友配合？", "连赢五把，今天手气不错～",         "炸弹留到最后才是王道。",
    "谁有记牌器？用起来真香。",           "大家签到了吗？别忘了领活跃宝箱。", "好友桌房号发群里了，来的扣1。",
    "祝大家把把好牌，天天开心！",
};

constexpr UserId kFirstComputerId = 9'000'000;
constexpr Amount kLeastWealth = 2000;
constexpr double kScatterDegrees = 0.2;

} // namespace

std::optional<int> computerPersonFace(std::string_view name) {
    const auto person = std::ranges::find(kPeople, name, &Person::name);
    return person == kPeople.end() ? std::nullopt : std::optional(person->faceId);
}

std::string computerHornBroadcast(Random& random) {
    return fmt::format("{}：{}", random.pick(kPeople).name, random.pick(kHornLines));
}

RoomUser computerOpponent(Random& random, int seat, Amount roomMinWealth,
                          const std::vector<std::string>& namesTaken) {
    std::vector<Person> free;
    std::ranges::copy_if(kPeople, std::back_inserter(free), [&](const Person& person) {
        return std::ranges::find(namesTaken, person.name) == namesTaken.end();
    });
    // Once all twelve names are taken the whole table is open again; a name may then repeat, but
    // the pick below has somebody to choose from.
    if (free.empty())
        free.assign(kPeople.begin(), kPeople.end());
    const Person person = random.pick(free);
    const auto& place = random.pick(kPlaces);
    const Amount floor = std::max(roomMinWealth, kLeastWealth);
    // Each seat has its own block of 1000 ids, so seat 2 draws from 9,002,000 to 9,002,999 and two
    // seats cannot collide. Wealth starts at twice the floor: a room minimum of 500 is raised to
    // 2000, which gives at least 4000.
    RoomUser user{.id = kFirstComputerId + seat * 1000 + random.between(0, 999),
                  .nickName = std::string(person.name),
                  .gender = person.gender,
                  .wealth = floor * random.between(2, 10) + random.between(0, 999),
                  .faceId = person.faceId,
                  .status = RoomUser::Status::Ready};
    user.winRound = random.between(20, 400);
    user.drawRound = random.between(5, 80);
    user.lostRound = random.between(20, 400);
    const int played = user.winRound + user.drawRound + user.lostRound;
    // The rate is in ten-thousandths: 100 wins in 200 rounds give 5000. The ranges above keep the
    // divisor at 45 or more.
    user.winRate = user.winRound * 10000 / played;
    user.latitude = place.latitude + random.real(-kScatterDegrees, kScatterDegrees);
    user.longitude = place.longitude + random.real(-kScatterDegrees, kScatterDegrees);
    return user;
}

} // namespace veruvu::local
