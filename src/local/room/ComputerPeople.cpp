#include "local/room/ComputerPeople.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace veruvu::local {

namespace {

constexpr Gender kFemale = ServiceString::UserDefine::GENDER_FEMALE;
constexpr Gender kMale = ServiceString::UserDefine::GENDER_MALE;

struct Person {
    std::string_view name;
    Gender gender;
};

constexpr std::array kPeople{
    Person{"江南小雨", kFemale}, Person{"老王不服输", kMale}, Person{"黑五达人", kMale},
    Person{"一把梭哈", kMale},   Person{"甜甜圈", kFemale},   Person{"夜猫子", kFemale},
    Person{"稳如泰山", kMale},   Person{"牌桌小白", kFemale}, Person{"东北大哥", kMale},
    Person{"半夏", kFemale},     Person{"炸弹专家", kMale},   Person{"云淡风轻", kFemale},
};

struct Place {
    double latitude, longitude;
};

/// Cities the opponents say they play from; each lands a little off the centre.
constexpr std::array kPlaces{
    Place{39.90, 116.40}, Place{31.23, 121.47}, Place{23.13, 113.26}, Place{30.57, 104.07},
    Place{34.34, 108.94}, Place{30.59, 114.31}, Place{45.80, 126.53}, Place{22.82, 108.32},
};

constexpr UserId kFirstComputerId = 9'000'000;
constexpr int kFaces = 10;
constexpr Amount kLeastWealth = 2000;
constexpr double kScatterDegrees = 0.2;

} // namespace

RoomUser computerOpponent(Random& random, int seat, Amount roomMinWealth,
                          const std::vector<std::string>& namesTaken) {
    std::vector<Person> free;
    std::ranges::copy_if(kPeople, std::back_inserter(free), [&](const Person& person) {
        return std::ranges::find(namesTaken, person.name) == namesTaken.end();
    });
    if (free.empty())
        free.assign(kPeople.begin(), kPeople.end());
    const Person person = random.pick(free);
    const auto& place = random.pick(kPlaces);
    const Amount floor = std::max(roomMinWealth, kLeastWealth);
    RoomUser user{.id = kFirstComputerId + seat * 1000 + random.between(0, 999),
                  .nickName = std::string(person.name),
                  .gender = person.gender,
                  .wealth = floor * random.between(2, 10) + random.between(0, 999),
                  .faceId = random.between(0, kFaces - 1),
                  .status = RoomUser::Status::Ready};
    user.winRound = random.between(20, 400);
    user.drawRound = random.between(5, 80);
    user.lostRound = random.between(20, 400);
    const int played = user.winRound + user.drawRound + user.lostRound;
    user.winRate = user.winRound * 10000 / played;
    user.latitude = place.latitude + random.real(-kScatterDegrees, kScatterDegrees);
    user.longitude = place.longitude + random.real(-kScatterDegrees, kScatterDegrees);
    return user;
}

} // namespace veruvu::local
