#pragma once

#include "engine/graphics/Geometry.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace veruvu::vaz {

/// The card game's constants: its identity, the seat views, resource and animation paths, and texts.
namespace GameDefine {

constexpr std::string_view getGameName() {
    return "vaz";
}
constexpr std::string_view getGameLocalName() {
    return "挤黑五";
}
constexpr int getGameId() {
    return 299;
}
/// The number of seat views; the views' per-seat loops run over views 1 to this.
constexpr int getMaxPlayer() {
    return 6;
}

/// The seats on the screen, counter-clockwise from the player's own at the bottom.
enum ViewId { ME = 1, RIGHT = 2, RIGHTTOP = 3, TOP = 4, LEFTTOP = 5, LEFT = 6 };

/// What the hall's share call reports.
enum ShareResult { kShareSuccess = 0, kShareFail = 1, kShareCancel = 2, kShareTimeOut = 3 };

/// Whether a picture is a frame of a sheet that is loaded already, or a file of its own.
enum class ResKind { Frame, File };

struct ResEntry {
    std::string_view path;
    ResKind kind;
};

/// A number drawn from one row of equal glyphs, beginning with `first`.
struct AtlasEntry {
    std::string_view path;
    Size glyph;
    char first;
};

namespace Res {
inline constexpr std::string_view CardPlist_Normal = "vaz/cards/card-29901.png";
inline constexpr std::string_view CardPlist_Mid = "vaz/cards/card-29902.png";
inline constexpr std::string_view CardPlist_Small = "vaz/cards/card-29904.png";
inline constexpr std::string_view EditBoxBg = "vaz/imgs/chat/edit_chat_bg.png";

inline constexpr ResEntry Face_Male{"vaz/imgs/state/face_man.png", ResKind::Frame};
inline constexpr ResEntry Face_Female{"vaz/imgs/state/face_woman.png", ResKind::Frame};
inline constexpr ResEntry UserRank_1{"vaz/imgs/state/user_rank_1.png", ResKind::Frame};
inline constexpr ResEntry UserRank_2{"vaz/imgs/state/user_rank_2.png", ResKind::Frame};
inline constexpr ResEntry UserRank_3{"vaz/imgs/state/user_rank_3.png", ResKind::Frame};
inline constexpr ResEntry UserRank_4{"vaz/imgs/state/user_rank_4.png", ResKind::Frame};
inline constexpr ResEntry ResIcon_Icon_Gold{"vaz/imgs/common/icon_gold.png", ResKind::Frame};
inline constexpr ResEntry ResIcon_Icon_Score{"vaz/imgs/common/icon_score.png", ResKind::Frame};
inline constexpr ResEntry ResultWin{"vaz/imgs/result/result_win.png", ResKind::File};
inline constexpr ResEntry ResultDraw{"vaz/imgs/result/result_draw.png", ResKind::File};
inline constexpr ResEntry ResultLose{"vaz/imgs/result/result_lose.png", ResKind::File};
inline constexpr ResEntry ResultWinTitle{"vaz/imgs/result/result_win_title.png", ResKind::Frame};
inline constexpr ResEntry ResultDrawTitle{"vaz/imgs/result/result_draw_title.png", ResKind::Frame};
inline constexpr ResEntry ResultLoseTitle{"vaz/imgs/result/result_lose_title.png", ResKind::Frame};
inline constexpr ResEntry LeftCardBg_Normal{"vaz/imgs/state/pai.png", ResKind::Frame};
inline constexpr ResEntry LeftCardBg_Red{"vaz/imgs/state/pai_red.png", ResKind::Frame};
inline constexpr ResEntry PlayMod_A23{"vaz/imgs/box/rule_1.png", ResKind::Frame};
inline constexpr ResEntry PlayMod_BombDouble{"vaz/imgs/box/rule_2.png", ResKind::Frame};
inline constexpr ResEntry PayMod_AA{"vaz/imgs/box/pay_1.png", ResKind::Frame};
inline constexpr ResEntry PayMod_Owner{"vaz/imgs/box/pay_0.png", ResKind::Frame};

inline constexpr AtlasEntry Atlas_Result_Num_Plus{"vaz/atlas/atlas_result_add.png", {22, 28}, '.'};
inline constexpr AtlasEntry Atlas_Result_Num_Reduce{"vaz/atlas/atlas_result_reduce.png", {22, 28}, '.'};
inline constexpr AtlasEntry Atlas_FinResult_Num_Plus{"vaz/atlas/atlas_fin_res_p.png", {26, 32}, '.'};
inline constexpr AtlasEntry Atlas_FinResult_Num_Reduce{"vaz/atlas/atlas_fin_res_r.png", {26, 32}, '.'};

/// Frames of a sheet: the rank picture of a finishing order on the hand result, and the base score of a
/// private table on its final results.
inline std::string ResRank_(int order) {
    return fmt::format("vaz/imgs/result/rank_{}.png", order);
}
inline std::string BoxBaseScore_(int baseScore) {
    return fmt::format("vaz/imgs/box/basescore_{}.png", baseScore);
}
} // namespace Res

/// Animations made with the layout editor, each with a timeline.
namespace AnimPath {
inline constexpr std::string_view AnimLink = "vaz/anim/cardAnim/single_straight/single_straight";
inline constexpr std::string_view AnimDoubleLink = "vaz/anim/cardAnim/double_straight/double_straight";
inline constexpr std::string_view AnimBomb = "vaz/anim/cardAnim/bomb/bomb";
inline constexpr std::string_view AnimRocket = "vaz/anim/cardAnim/rocket/rocket";
inline constexpr std::string_view AnimChangeTable = "vaz/anim/AnimChangeTable/AnimChangeTable";
inline constexpr std::string_view AnimRocording = "vaz/anim/AnimRecording/AnimRecording";
} // namespace AnimPath

/// The table's fixed sound files.
namespace Sound {
inline constexpr std::string_view Click = "vaz/sound/click.mp3";
inline constexpr std::string_view GAME_READY = "vaz/sound/get_ready.mp3";
inline constexpr std::string_view GAME_START = "vaz/sound/game_start.mp3";
inline constexpr std::string_view GAME_OUT_CARD = "vaz/sound/outed_card.mp3";
inline constexpr std::string_view BLACK_5 = "vaz/sound/black5.mp3";
inline constexpr std::string_view Alert = "vaz/sound/alert.mp3";
inline constexpr std::string_view Pass = "vaz/sound/pass.mp3";
inline constexpr std::string_view GAME_WIN = "vaz/sound/game_win.mp3";
inline constexpr std::string_view GAME_END = "vaz/sound/game_end.mp3";
inline constexpr std::string_view GAME_CLOSE = "vaz/sound/game_lost.mp3";
inline constexpr std::string_view BGM = "vaz/sound/bgm.mp3";
} // namespace Sound

/// The player's texts; "{}" takes the number or the name that the text names.
namespace String {
/// The minutes an empty private table stays open.
inline constexpr std::string_view AskBackToHallInBox = "返回大厅您的包厢会保留{}分钟！";
inline constexpr std::string_view AskDismissBox = "是否申请解散包厢！";
inline constexpr std::string_view AskDismissBoxAhead = "游戏未开始前解散包厢不扣钻石,是否解散包厢?";
inline constexpr std::string_view AskLeaveBox = "游戏未开始不扣除钻石，是否返回到游戏大厅？";
inline constexpr std::string_view BoxRoomNoExsist = "包厢已解散！";
inline constexpr std::string_view CanNotLeaveInPlaying = "游戏中不可退出！";
inline constexpr std::string_view LocationNear = "有玩家位置相近,请点击GPS按钮查看详情！";
/// The nickname of the player who refused.
inline constexpr std::string_view RefuseDismiss = "[{}]拒绝解散包厢!";
/// The nickname of the player who asks.
inline constexpr std::string_view RequestForDismissBox = "玩家[{}]申请解散包厢，请问是否同意？";
} // namespace String

/// Keys of the game options.
namespace Option {
inline constexpr std::string_view UserLocalLan = "UserLocalLan";
} // namespace Option

} // namespace GameDefine

} // namespace veruvu::vaz
