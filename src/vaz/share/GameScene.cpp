// The scene message: the whole table after a frame initialisation, by phase.
#include "vaz/share/GameMessages.h"
#include "vaz/share/MessageParser.h"

namespace veruvu::vaz {

using namespace GameShare;
using detail::writeCards;
using detail::writeEach;

// The phase decides the layout but is not written, so the reader needs it from the frame. Settings
// and totals come first in each phase; a phase other than the two tested below gets nothing more.
Bytes encodeScene(std::uint16_t phase, const GameSceneMessage& s) {
    ByteWriter out;
    out.u32(s.baseScore).u32(s.tax).u16(s.readyTime).u16(s.showBlack5Time).u16(s.outCardTime);
    // The player count goes out ahead of the first per-chair list, so the reader knows the table's
    // size before it needs it.
    out.u16(s.playerCount).boolean(s.boxMode).u32(s.emptyBoxLifeTime).u32(s.payRule);
    out.boolean(s.a23Link).boolean(s.bombDouble);
    writeEach(out, s.totals, [](ByteWriter& o, std::int32_t v) { o.i32(v); });
    // Iterating over pointers avoids copying the three vectors; their order in the braces is their
    // order on the wire.
    for (const auto* list : {&s.wins, &s.draws, &s.losses})
        writeEach(out, *list, [](ByteWriter& o, std::int8_t v) { o.i8(v); });
    auto u16 = [](ByteWriter& o, std::uint16_t v) { o.u16(v); };
    auto flag = [](ByteWriter& o, bool v) { o.boolean(v); };
    if (phase == GAME_SCENE_LIANG_5) {
        writeCards(out, s.cards);
        out.u16(s.banker);
        writeEach(out, s.counts, u16);
        writeEach(out, s.trustee, flag);
        out.u16(s.leftTime);
    } else if (phase == GAME_SCENE_OUT_CARD) {
        writeCards(out, s.cards);
        out.u16(s.banker).u16(s.black5).u16(s.current).boolean(s.black5Shown);
        out.u8(s.trickType).u16(s.trickWinner).u8(s.trickKey);
        writeEach(out, s.counts, u16);
        writeEach(out, s.trustee, flag);
        writeEach(out, s.outCards, writeCards);
        for (const auto* list : {&s.ranks, &s.outStatus})
            writeEach(out, *list, [](ByteWriter& o, std::uint8_t v) { o.u8(v); });
        // The remaining time closes the body here, after the multiplier, whereas in phase 100 it
        // follows the trustee flags directly.
        out.u32(s.times).u16(s.leftTime);
    }
    return out.take();
}

std::optional<GameSceneMessage> decodeScene(std::uint16_t phase, std::span<const std::uint8_t> body) {
    // The table's size is not known yet, so the parser starts with the largest one.
    detail::Parser p(body, MAX_PLAYER);
    auto& in = p.in;
    GameSceneMessage s;
    s.baseScore = in.u32();
    s.tax = in.u32();
    s.readyTime = in.u16();
    s.showBlack5Time = in.u16();
    s.outCardTime = in.u16();
    // This must be read before the first `perChair` call.
    s.playerCount = p.playerCount();
    s.boxMode = in.boolean();
    s.emptyBoxLifeTime = in.u32();
    s.payRule = in.u32();
    s.a23Link = in.boolean();
    s.bombDouble = in.boolean();
    s.totals = p.perChair([&] { return in.i32(); });
    s.wins = p.perChair([&] { return in.i8(); });
    s.draws = p.perChair([&] { return in.i8(); });
    s.losses = p.perChair([&] { return in.i8(); });
    auto trustee = [&] { return in.boolean(); };
    if (phase == GAME_SCENE_LIANG_5) {
        s.cards = p.cards();
        s.banker = p.chair();
        s.counts = p.perChair([&] { return in.u16(); });
        s.trustee = p.perChair(trustee);
        s.leftTime = in.u16();
    } else if (phase == GAME_SCENE_OUT_CARD) {
        s.cards = p.cards();
        s.banker = p.chair();
        // The five's holder, the current player and the trick winner may each be
        // `INVALID_CHAIR_ID`, while the banker must be a real chair.
        s.black5 = p.chair(true);
        s.current = p.chair(true);
        s.black5Shown = in.boolean();
        s.trickType = p.cardType();
        s.trickWinner = p.chair(true);
        s.trickKey = in.u8();
        s.counts = p.perChair([&] { return in.u16(); });
        s.trustee = p.perChair(trustee);
        s.outCards = p.perChair([&] { return p.cards(); });
        s.ranks = p.perChair([&] { return p.rank(); });
        s.outStatus = p.perChair([&] {
            std::uint8_t status = in.u8();
            // The states run from 0 to 2, so a 3 is refused. `fail` does not leave the lambda: the
            // value is still returned and reading goes on until `done` turns the whole scene down.
            if (status > USER_OUT_CARD_OUT)
                p.fail("an unknown out status");
            return status;
        });
        s.times = in.u32();
        s.leftTime = in.u16();
    } else if (phase != GAME_SCENE_FREE) {
        p.fail("an unknown phase");
    }
    // The scene has no sub-opcode of its own, so the parse is closed under the number of the
    // request that it answers.
    if (!p.done(SUB_C_FRAME_INIT))
        return std::nullopt;
    return s;
}

} // namespace veruvu::vaz
