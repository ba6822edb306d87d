/*
 * Turns the game's messages into body bytes and back, for both directions of traffic. Each message
 * is a struct in a variant: `subOpcodeOf` derives its number from the variant index, and `encode`
 * visits it and writes the fields in wire order. The decoders switch on the sub-opcode, read the
 * same fields in the same order through a `Parser`, and give a message only when `done` accepts
 * the parse. A body holds no field names or sub-opcode, so each encoder and its decoder must
 * change together, as must the variants and the numbers in the opcode enum.
 */
#include "vaz/share/GameMessages.h"

#include "vaz/share/MessageParser.h"

namespace veruvu::vaz {

using namespace GameShare;

using detail::Parser;
using detail::writeCards;
using detail::writeEach;

namespace {

// Takes the parser by reference and the message by value, so all field reads written in a call's
// arguments have happened before `done` looks at the parser here.
template <class Message>
std::optional<ServerMessage> finish(Parser& parser, std::uint16_t subOpcode, Message message) {
    if (!parser.done(subOpcode))
        return std::nullopt;
    return ServerMessage{std::move(message)};
}

} // namespace

// The client numbers are not contiguous, since the frame initialisation is 1000, so a table
// replaces arithmetic. Its entries must stand in the order of the `ClientMessage` alternatives:
// index 2 is `OutCardRequest` and gives 3, index 5 is `FrameInitRequest` and gives 1000.
std::uint16_t subOpcodeOf(const ClientMessage& message) {
    static constexpr std::uint16_t codes[] = {SUB_C_SHORT_MSG, SUB_C_TUO_GUAN,    SUB_C_OUT_CARD,
                                              SUB_C_PASS,      SUB_C_SHOW_BLACK5, SUB_C_FRAME_INIT};
    return codes[message.index()];
}

// The server numbers run without a gap from 201 in the order of the `ServerMessage` alternatives:
// `OutCardMessage` has index 4 and gives 205, `GameEndMessage` has index 8 and gives 209. A new
// alternative put in the middle would renumber those after it.
std::uint16_t subOpcodeOf(const ServerMessage& message) {
    return static_cast<std::uint16_t>(SUB_S_GAME_START + message.index());
}

Bytes encode(const ClientMessage& message) {
    ByteWriter out;
    std::visit(Overload{
                   [&](const ShortMsgRequest& m) { out.u8(m.phrase); },
                   [&](const TuoGuanRequest& m) { out.boolean(m.on); },
                   [&](const OutCardRequest& m) {
                       // The positions are preceded by their count in two bytes, though each
                       // position takes only one.
                       out.u8(m.type).u8(m.key).u16(static_cast<std::uint16_t>(m.positions.size()));
                       for (auto position : m.positions)
                           out.u8(position);
                   },
                   [&](const PassRequest&) {},
                   [&](const ShowBlack5Request& m) { out.boolean(m.show); },
                   [&](const FrameInitRequest& m) { out.u8(m.version); },
               },
               message);
    return out.take();
}

Bytes encode(const ServerMessage& message) {
    ByteWriter out;
    // These adapters give `writeEach` the element width, which has to match the `in` call inside
    // the decoder's `perChair` for the same list.
    auto u16 = [](ByteWriter& o, std::uint16_t v) { o.u16(v); };
    auto i32 = [](ByteWriter& o, std::int32_t v) { o.i32(v); };
    auto i8 = [](ByteWriter& o, std::int8_t v) { o.i8(v); };
    std::visit(Overload{
                   [&](const GameStartMessage& m) {
                       out.u32(m.baseScore).u16(m.banker);
                       writeCards(out, m.cards);
                       writeEach(out, m.counts, u16);
                   },
                   [&](const ShortMsgMessage& m) { out.u16(m.chair).u8(m.phrase); },
                   [&](const TuoGuanMessage& m) { out.u16(m.chair).boolean(m.on); },
                   [&](const ShowBlack5Message& m) { out.u16(m.chair).boolean(m.shown); },
                   [&](const OutCardMessage& m) {
                       out.u16(m.next).u16(m.chair).u8(m.type).u8(m.key);
                       writeCards(out, m.cards);
                       out.boolean(m.finished).u32(m.times);
                   },
                   [&](const PassMessage& m) { out.u16(m.next).u16(m.chair).u16(m.winner); },
                   [&](const UpdateBlack5Message& m) { out.u16(m.chair); },
                   [&](const UpdateRankMessage& m) { out.u16(m.chair).u8(m.rank); },
                   [&](const GameEndMessage& m) {
                       out.u8(m.reason).u16(m.chair);
                       writeEach(out, m.scores, i32);
                       writeEach(out, m.totals, i32);
                       writeEach(out, m.cardsLeft, writeCards);
                       // The ranks go out one byte each in chair order; the decoder reads them
                       // with `perChair`, like the lists around them.
                       for (auto rank : m.ranks)
                           out.u8(rank);
                       out.u16(m.black5);
                       writeEach(out, m.wins, i8);
                       writeEach(out, m.draws, i8);
                       writeEach(out, m.losses, i8);
                   },
               },
               message);
    return out.take();
}

std::optional<ClientMessage> decodeClientMessage(std::uint16_t subOpcode,
                                                 std::span<const std::uint8_t> body) {
    Parser p(body, MAX_PLAYER);
    // A default-constructed variant already holds a `ShortMsgRequest`, so an unknown sub-opcode
    // has to be reported with `fail` below, or this placeholder would pass for a real message.
    ClientMessage message;
    switch (subOpcode) {
    case SUB_C_SHORT_MSG:
        message = ShortMsgRequest{p.in.u8()};
        break;
    case SUB_C_TUO_GUAN:
        message = TuoGuanRequest{p.in.boolean()};
        break;
    case SUB_C_OUT_CARD: {
        // Braced initialisers are evaluated from left to right, so the type is read before the
        // key. Parentheses would not guarantee that order. The positions follow in a separate
        // statement.
        OutCardRequest request{p.in.u8(), p.in.u8()};
        request.positions = p.bytes();
        message = std::move(request);
        break;
    }
    case SUB_C_PASS:
        message = PassRequest{};
        break;
    case SUB_C_SHOW_BLACK5:
        message = ShowBlack5Request{p.in.boolean()};
        break;
    case SUB_C_FRAME_INIT:
        message = FrameInitRequest{p.in.u8()};
        break;
    default:
        p.fail("an unknown sub-opcode");
    }
    if (!p.done(subOpcode))
        return std::nullopt;
    return message;
}

std::optional<ServerMessage> decodeServerMessage(std::uint16_t subOpcode, std::span<const std::uint8_t> body,
                                                 std::uint16_t playerCount) {
    // The chair count comes from the caller because these bodies do not carry it, and the
    // per-chair lists depend on it.
    Parser p(body, playerCount);
    auto& in = p.in;
    switch (subOpcode) {
    case SUB_S_GAME_START: {
        GameStartMessage m{in.u32(), p.chair()};
        m.cards = p.cards();
        m.counts = p.perChair([&] { return in.u16(); });
        return finish(p, subOpcode, std::move(m));
    }
    case SUB_S_SHORT_MSG:
        return finish(p, subOpcode, ShortMsgMessage{p.chair(), in.u8()});
    case SUB_S_TUO_GUAN:
        return finish(p, subOpcode, TuoGuanMessage{p.chair(), in.boolean()});
    case SUB_S_SHOW_BLACK5:
        return finish(p, subOpcode, ShowBlack5Message{p.chair(true), in.boolean()});
    case SUB_S_OUT_CARD: {
        // The member order of the struct is the wire order here: next, chair, type, key.
        // Reordering the members would silently change what is read into which field.
        OutCardMessage m{p.chair(true), p.chair(), p.cardType(), in.u8()};
        m.cards = p.cards();
        m.finished = in.boolean();
        m.times = in.u32();
        return finish(p, subOpcode, std::move(m));
    }
    case SUB_S_PASS:
        // Only the winner is read with `chair(true)`, since it may be `INVALID_CHAIR_ID`, which
        // ends the trick. The next player and the passing one must be real chairs.
        return finish(p, subOpcode, PassMessage{p.chair(), p.chair(), p.chair(true)});
    case SUB_S_UPDATE_BLACK5:
        return finish(p, subOpcode, UpdateBlack5Message{p.chair(true)});
    case SUB_S_UPDATE_RANK:
        return finish(p, subOpcode, UpdateRankMessage{p.chair(), p.rank()});
    case SUB_S_GAME_END: {
        GameEndMessage m{in.u8(), p.chair(true)};
        m.scores = p.perChair([&] { return in.i32(); });
        m.totals = p.perChair([&] { return in.i32(); });
        // The element reader is itself a list reader, so this yields one card list for each chair.
        m.cardsLeft = p.perChair([&] { return p.cards(); });
        m.ranks = p.perChair([&] { return p.rank(); });
        m.black5 = p.chair(true);
        m.wins = p.perChair([&] { return in.i8(); });
        m.draws = p.perChair([&] { return in.i8(); });
        m.losses = p.perChair([&] { return in.i8(); });
        return finish(p, subOpcode, std::move(m));
    }
    default:
        return std::nullopt;
    }
}

} // namespace veruvu::vaz
