/*
 * Writes and checks the fields of game message bodies. A caller builds a Parser over a body, takes
 * the fields in the order they were written, and asks done() at the end. The field methods still
 * return a value when it is a bad one, so nothing read counts until done() agrees. The chair count
 * is shared state: it bounds chair() and sets how often perChair() reads.
 */
#pragma once

#include "base/Log.h"
#include "base/Overload.h"
#include "vaz/share/ByteArchive.h"
#include "vaz/share/Card.h"
#include "vaz/share/GameShare.h"

#include <algorithm>

namespace veruvu::vaz::detail {

using namespace GameShare;

inline void writeCards(ByteWriter& out, const Cards& cards) {
    out.u16(static_cast<std::uint16_t>(cards.size()));
    for (CardCode code : cards)
        out.u8(code);
}

// Writes no count, unlike writeCards(), so the reader has to learn the length some other way.
template <class T, class Write>
void writeEach(ByteWriter& out, const std::vector<T>& list, Write write) {
    for (const T& value : list)
        write(out, value);
}

/// Reads fields and remembers the first thing wrong with them.
class Parser {
public:
    Parser(std::span<const std::uint8_t> body, std::uint16_t playerCount) : in(body), players(playerCount) {}

    std::uint16_t chair(bool noneAllowed = false) {
        std::uint16_t value = in.u16();
        // Chairs count from 0: at a table of 4, 3 passes and 4 fails. A value from a failed read
        // is not judged here, since done() reports the short body.
        if (in.ok() && value >= players && !(noneAllowed && value == INVALID_CHAIR_ID))
            fail("a chair outside the table");
        return value;
    }
    // Replaces the constructor's count, so it has to be read before the chair() and perChair()
    // calls that depend on it. A refused count leaves the old one in place.
    std::uint16_t playerCount() {
        std::uint16_t value = in.u16();
        if (in.ok() && (value == 0 || value > MAX_PLAYER))
            fail("a table of more than six chairs");
        else if (in.ok())
            players = value;
        return value;
    }
    std::uint8_t cardType() {
        std::uint8_t value = in.u8();
        if (value > CARD_TYPE_HONG_CARD)
            fail("an unknown card type");
        return value;
    }
    std::uint8_t rank() {
        std::uint8_t value = in.u8();
        if (value > GameShare::MAX_PLAYER)
            fail("an unknown rank");
        return value;
    }
    /// A list of bytes, its length first.
    std::vector<std::uint8_t> bytes() {
        std::vector<std::uint8_t> list(in.u16());
        // A claim of 10 bytes with 4 left gives an empty list and a failure, and those 4 stay
        // unread.
        if (list.size() > in.left()) {
            fail("a short body");
            list.clear();
        }
        for (std::uint8_t& byte : list)
            byte = in.u8();
        return list;
    }
    Cards cards() {
        Cards list = bytes();
        if (!std::ranges::all_of(list, Card::isCard))
            fail("a byte that is no card");
        return list;
    }
    template <class Read>
    auto perChair(Read read) {
        std::vector<decltype(read())> list;
        // Stops once the reader fails, so the list can be shorter than the table; check done()
        // before indexing it by chair.
        for (std::uint16_t chair = 0; chair < players && in.ok(); ++chair)
            list.push_back(read());
        return list;
    }
    void fail(const char* why) {
        // The first reason stays, as later ones often follow from it. Only the pointer is kept, so
        // the text must outlive the parser, as a literal does.
        if (!_why)
            _why = why;
    }

    /// Whether everything was there and sound; logs what was not.
    bool done(std::uint16_t subOpcode) {
        if (!in.ok())
            fail("a short body");
        if (_why)
            logWarning("game message {} dropped: {}", subOpcode, _why);
        return !_why;
    }

    ByteReader in;
    std::uint16_t players;

private:
    const char* _why = nullptr;
};

} // namespace veruvu::vaz::detail
