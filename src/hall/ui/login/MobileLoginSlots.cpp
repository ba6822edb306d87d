#include "hall/ui/login/MobileLoginSlots.h"

#include "engine/storage/Preferences.h"
#include "host/AppShell.h"

#include <fmt/format.h>

namespace veruvu::MobileLoginSlots {

namespace {

std::string numberKey(int slot) {
    return fmt::format("{}{}", kNumberPrefix, slot);
}

std::string tokenKey(int slot) {
    return fmt::format("{}{}", kTokenPrefix, slot);
}

void store(int slot, std::string_view number, std::string_view token) {
    thePreferences->setString(numberKey(slot), number);
    theSecrets->setString(tokenKey(slot), token);
}

} // namespace

int count() {
    return thePreferences->getInt(kCountKey, 0);
}

std::string numberOf(int slot) {
    return thePreferences->getString(numberKey(slot));
}

std::string tokenOf(int slot) {
    return theSecrets->getString(tokenKey(slot));
}

std::vector<Slot> filled() {
    std::vector<Slot> slots;
    for (int slot = 1; slot <= count(); ++slot)
        if (auto number = numberOf(slot); !number.empty())
            slots.push_back({slot, std::move(number), tokenOf(slot)});
    return slots;
}

std::optional<int> find(std::string_view number) {
    for (int slot = 1; slot <= count(); ++slot)
        if (numberOf(slot) == number)
            return slot;
    return std::nullopt;
}

int save(std::string_view number, std::string_view token) {
    // A number that is stored already keeps its slot: a second slot would hold its stale token, and the
    // lookup finds the first.
    auto slot = find(number);
    if (!slot)
        slot = find("");
    if (!slot) {
        slot = count() + 1;
        thePreferences->setInt(kCountKey, *slot);
    }
    store(*slot, number, token);
    return *slot;
}

void clear(int slot) {
    store(slot, "", "");
}

int last() {
    return thePreferences->getInt(kLastKey, 1);
}

void markLast(std::string_view number) {
    if (const auto slot = find(number))
        thePreferences->setInt(kLastKey, *slot);
}

} // namespace veruvu::MobileLoginSlots
