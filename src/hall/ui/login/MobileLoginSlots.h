#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veruvu {

/// The phone numbers of the mobile login and their login tokens, in numbered slots that live across runs.
/// Numbers and the slot count are preferences; tokens are secrets and go to the sealed store. Slots are
/// numbered from 1, never renumbered, and an empty number marks a free slot.
namespace MobileLoginSlots {

inline constexpr std::string_view kCountKey = "mobile-count";
inline constexpr std::string_view kLastKey = "last-mobile-login";
inline constexpr std::string_view kNumberPrefix = "mobile-";
inline constexpr std::string_view kTokenPrefix = "mobile-token-";

struct Slot {
    int index = 0;
    std::string number;
    std::string token;
};

/// The slots ever used; it never decreases.
int count();
std::string numberOf(int slot);
std::string tokenOf(int slot);
/// The slots that hold a number, in order.
std::vector<Slot> filled();
/// The first slot that holds this number.
std::optional<int> find(std::string_view number);
/// Keeps the number with its token: in the slot that has the number already, else in the first free one,
/// else in a new one.
int save(std::string_view number, std::string_view token);
/// Empties a slot's number and token.
void clear(int slot);
/// The slot of the last mobile login, and marking it.
int last();
void markLast(std::string_view number);

} // namespace MobileLoginSlots

} // namespace veruvu
