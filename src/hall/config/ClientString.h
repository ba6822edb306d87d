/*
 * Holds the hall's Chinese texts as compile-time views of string literals, so they need no loading
 * and stay valid for the whole run. Code that needs an owned string copies one, as the reward
 * captions and the share text do. Some texts are finished sentences or labels, others are
 * templates whose placeholders must be filled before they are shown. Lookup by name exists beside
 * direct use, so a constant's exact spelling can matter to data as well as to code.
 */
#pragma once

#include <optional>
#include <string_view>

namespace veruvu::ClientString {

// The hall's texts. A name between dollar signs is a placeholder for `fill` of base/Text.h.

inline constexpr std::string_view MODIFY_NICKNAME_ERR_EXIST = "该昵称已被使用，请换一个";
// Names no cause, unlike its neighbours for a taken name, a forbidden character, a missing rename
// card and too long a name.
inline constexpr std::string_view MODIFY_NICKNAME_ERR_FAILED = "昵称修改失败，请稍后再试";
inline constexpr std::string_view MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR = "昵称中含有不允许使用的字符";
inline constexpr std::string_view MODIFY_NICKNAME_ERR_NO_ITEM = "修改昵称需要一张改名卡";
// A success text in spite of the ERR in its name; the deposit and withdrawal groups have one like
// it.
inline constexpr std::string_view MODIFY_NICKNAME_ERR_SUCCESS = "昵称修改成功！";
inline constexpr std::string_view MODIFY_NICKNAME_ERR_TOO_LONG = "昵称太长了，请缩短一些";
inline constexpr std::string_view STRING_AUCTION_BUY_PROPS_FAIL = "购买失败，请稍后再试";
inline constexpr std::string_view STRING_AUCTION_BUY_PROPS_SUCCESS = "购买成功，道具已放入背包！";
// Takes two values. The arrows set the code apart inside the message: order number 1234 reads
// "拍卖码->1234<-". The message tells its reader to copy it and open the auction house to search, so
// the arrows should stay next to the number.
inline constexpr std::string_view STRING_AUCTION_ITEM_TEXT =
    "我在【$GameName$】拍卖行上架了好东西，拍卖码->$OrderNumber$<-，复制这条消息后打开拍卖行即可搜索购买！";
inline constexpr std::string_view STRING_AUCTION_PACKAGE_ITEM_NO_ENOUGH = "道具数量不足，无法出售";
inline constexpr std::string_view STRING_AUCTION_REVOKE_FAIL_MSG = "撤销失败，请稍后再试";
inline constexpr std::string_view STRING_AUCTION_REVOKE_MSG = "确定要撤销这件拍卖品吗？";
inline constexpr std::string_view STRING_AUCTION_REVOKE_SUCCESS_MSG = "撤销成功，道具已退回背包";
inline constexpr std::string_view STRING_AUCTION_SEARCH_NO_ITEM = "没有找到该拍卖品，请核对拍卖码";
// A bare role word, as is the seller below, so it can stand as a label.
inline constexpr std::string_view STRING_AUCTION_TRADER_PURCHASER = "买家";
inline constexpr std::string_view STRING_AUCTION_TRADER_SELLER = "卖家";
// Covers a missing amount and a missing price alike, as it asks for both.
inline constexpr std::string_view STRING_AUCTION_WRONG_PARAM = "请填写出售数量和价格";
inline constexpr std::string_view STRING_AWARD_TICKET_NOT_ENOUGH = "您的奖券不足，无法兑换";
// Asks for the password again, while STRING_WITHDRAW_BANK_PWD_ERROR sends the player back to the
// bank login.
inline constexpr std::string_view STRING_BANK_PWD_ERROR = "银行密码错误，请重新输入！";
// A short state label; STRING_UNBOUND is its opposite. The two texts after it are full sentences
// for a second attempt at binding.
inline constexpr std::string_view STRING_BINDED = "已绑定";
inline constexpr std::string_view STRING_BINDED_INVITE_CODE = "您已经绑定过邀请码了";
inline constexpr std::string_view STRING_BINDED_MOBILE = "您已经绑定过手机号了";
inline constexpr std::string_view STRING_BIND_INVITE_CODE_FAILD = "邀请码绑定失败，请稍后再试";
inline constexpr std::string_view STRING_BIND_INVITE_CODE_SUCCESS = "邀请码绑定成功！";
// The placeholder here is $MobileNumber$, but STRING_LOGIN_MOBILE_VERIFY_TIP uses $mobileNum$ for
// a phone number, so the two need different keys.
inline constexpr std::string_view STRING_BIND_MOBILE_SUCCEED = "手机号 $MobileNumber$ 绑定成功！";
inline constexpr std::string_view STRING_CHECK_VERISON = "当前已是最新版本";
inline constexpr std::string_view STRING_CHECK_VERISON_MAY_UPDATE = "发现新版本，可以更新了";
// A measure word that follows a number, as in "3个".
inline constexpr std::string_view STRING_CHN_GE = "个";
// Also stands in for $GameName$ in the share text when the app has no game name of its own, so a
// change here shows up in shared messages.
inline constexpr std::string_view STRING_CLIENT_NAME = "Veruvu";
inline constexpr std::string_view STRING_CONNECT_FAILED = "连接失败，请您检查网络连接是否正常！";
inline constexpr std::string_view STRING_COPY_RIGHT = "已复制到剪贴板";
inline constexpr std::string_view STRING_DEPOSIT_WEALTH_ERR_FAILED = "存款失败，请稍后再试";
// The coins are there but held by a running game. The next text is for carrying too few of them.
inline constexpr std::string_view STRING_DEPOSIT_WEALTH_ERR_LOCKED = "您的金蛋正被游戏锁定，暂时无法存入";
inline constexpr std::string_view STRING_DEPOSIT_WEALTH_ERR_NOTENOUGH = "随身金蛋不足，无法存入";
inline constexpr std::string_view STRING_DEPOSIT_WEALTH_ERR_SUCCESS = "存款成功！";
// A yes-or-no question, since the download would use up mobile data.
inline constexpr std::string_view STRING_DOWNLOAD_WITH_LTE =
    "您正在使用移动网络，下载游戏会消耗流量，是否继续？";
inline constexpr std::string_view STRING_ENTER_NEW_PWD = "请输入新密码";
inline constexpr std::string_view STRING_ENTER_NEW_PWD_AGAIN = "请再次输入新密码";
inline constexpr std::string_view STRING_ENTER_OLD_PWD = "请输入原密码";
inline constexpr std::string_view STRING_ENTER_REGISTER_INFO = "请把注册信息填写完整";
inline constexpr std::string_view STRING_ENTER_VERIFYCODE = "请输入验证码";
inline constexpr std::string_view STRING_EXCHANGE_DIAMOND_ERROR = "钻石兑换失败，请稍后再试";
inline constexpr std::string_view STRING_EXCHANGE_SUCCEED = "兑换成功！";
inline constexpr std::string_view STRING_EXCHANGE_WEALTH_ERROR = "金蛋兑换失败，请稍后再试";
inline constexpr std::string_view STRING_FACE_MODIFY_SUCCESS = "头像修改成功！";
inline constexpr std::string_view STRING_FAILED_TO_GET_DATA = "获取数据失败，请稍后再试";
// Warns that a guest account is kept on this device only and cannot be recovered on another one.
inline constexpr std::string_view STRING_FIRST_GUEST_LOGIN_TIP =
    "游客账号只保存在本机，更换设备后将无法找回。建议登录后尽快升级为正式账号。";
inline constexpr std::string_view STRING_GAMEAPP_UPDATE_STATUS_ERROR = "游戏下载失败，请检查网络后重试！";
// The key has to be spelled $PubilcNum$, exactly as in the text. The sentence says that the
// account name has already been copied, so the copying belongs before the question.
inline constexpr std::string_view STRING_GAMEBOX_COPY_RIGHT =
    "公众号“$PubilcNum$”已复制，是否打开微信搜索并关注？";
inline constexpr std::string_view STRING_GAME_REPLAY_DOWNLOADED_FAILED = "回放下载失败，请稍后再试";
inline constexpr std::string_view STRING_GET_ACCOUNT_LIST_FAILED = "获取账号列表失败，请稍后再试";
inline constexpr std::string_view STRING_GET_MAIL_ATTACH_FAILED = "附件领取失败，请稍后再试";
inline constexpr std::string_view STRING_GET_NICKNAME_CARD = "您还没有改名卡，是否前往购买？";
inline constexpr std::string_view STRING_GET_SMS_VERIFY_CODE_FAILED = "获取短信验证码失败，请稍后再试";
// Names no currency, unlike STRING_VB_NOT_ENOUGH_RECHARGE and STRING_WEALTH_NOT_ENOUGH_RECHARGE,
// and says that entry is what failed.
inline constexpr std::string_view STRING_GOTO_RECHARGE = "您的余额不足，暂时无法进入，是否前往充值？";
// The text is about accounts that log in through WeChat, not about guests, and about changing the
// nickname, not about buying.
inline constexpr std::string_view STRING_GUEST_CANT_BUY_PROP_TIP = "微信登录的账号暂不支持修改昵称";
inline constexpr std::string_view STRING_INFOR_INCOMPLETE = "请把收货信息填写完整";
// Points to upgrading the account as the way to a bank password; STRING_MODIFY_BANK_PWD_ERR_UNINIT
// only says that none is set.
inline constexpr std::string_view STRING_INIT_BANK_PWD = "您还没有设置银行密码，升级为正式账号后即可使用银行";
inline constexpr std::string_view STRING_INPUT_NICKNAME = "请输入新昵称";
inline constexpr std::string_view STRING_INVITE_CODE_NULL = "请输入邀请码";
inline constexpr std::string_view STRING_ITEM_NO_FIND = "该道具不存在或已下架";
inline constexpr std::string_view STRING_LOGIN_ERR_USER_NOT_EXIST = "该账号不存在，请检查后重新输入！";
inline constexpr std::string_view STRING_LOGIN_MOBILE_NUMBER_ERROR = "手机号有误，请核对后重新输入";
inline constexpr std::string_view STRING_LOGIN_MOBILE_VERIFY_TIP =
    "请获取并输入 $mobileNum$ 收到的短信验证码";
inline constexpr std::string_view STRING_LOGIN_OTHER_WHERE = "您的账号已在其他地方登录！";
inline constexpr std::string_view STRING_LOGIN_PASS_WRONG = "用户名或密码错误，请检查后重新输入！";
// The prize name stands alone between the words, so a count has to be part of the value.
inline constexpr std::string_view STRING_LOTTERY_TO_PRIZE = "恭喜获得$prizeName$！是否现在前往领取？";
inline constexpr std::string_view STRING_MAIL_DELETE_FAIL = "邮件删除失败，请稍后再试";
inline constexpr std::string_view STRING_MAIL_DELETE_SUCCESS = "邮件已删除";
// Counts days, and the next one hours, each under its own key. The caller picks the unit: 3 in $d$
// reads "3天后删除".
inline constexpr std::string_view STRING_MAIL_DEL_TIME1 = "$d$天后删除";
inline constexpr std::string_view STRING_MAIL_DEL_TIME2 = "$h$小时后删除";
inline constexpr std::string_view STRING_MAIL_NO_RECEIVED = "没有可以领取的附件";
// With 8 as the count it reads "满8人开赛", that is, the match starts once 8 players are in.
inline constexpr std::string_view STRING_MATCHERS_MATCH_INFO = "满$requireCount$人开赛";
inline constexpr std::string_view STRING_MATCH_ACCEPT_SIGN = "报名中";
inline constexpr std::string_view STRING_MATCH_ENDING = "已结束";
inline constexpr std::string_view STRING_MATCH_FEE_TYPE_CONTINUE = "晋级参赛";
inline constexpr std::string_view STRING_MATCH_FEE_TYPE_UNACCEPT = "不接受报名";
inline constexpr std::string_view STRING_MATCH_FREE = "免费";
inline constexpr std::string_view STRING_MATCH_MATCHING = "比赛中";
inline constexpr std::string_view STRING_MATCH_NOT_OPEN = "未开放";
// A full sentence that asks the player to come back later, where STRING_MATCH_NOT_OPEN and
// STRING_MATCH_PREPARE are labels of three characters.
inline constexpr std::string_view STRING_MATCH_NOT_START = "比赛还在准备中，暂未开放报名，请稍后再来";
inline constexpr std::string_view STRING_MATCH_PAUSED = "已暂停";
inline constexpr std::string_view STRING_MATCH_PREPARE = "准备中";
inline constexpr std::string_view STRING_MATCH_SIGN_SUCCESS = "报名成功！";
inline constexpr std::string_view STRING_MOBILE_NUMBER_MUST_INT = "手机号只能包含数字";
// The length of 11 digits is part of the wording here and in STRING_WRONG_MOBILE_NUMBER, so a
// different length rule means editing both.
inline constexpr std::string_view STRING_MOBILE_NUM_INVALID = "请输入正确的11位手机号";
inline constexpr std::string_view STRING_MOBILE_PHONE_NO_BIND = "该手机号还没有绑定账号";
inline constexpr std::string_view STRING_MODEFY_BANK_PWD_SUCCESS = "银行密码修改成功！";
inline constexpr std::string_view STRING_MODIFY_BANK_PWD_ERR_FAILED = "银行密码修改失败，请稍后再试";
// About the bank password; STRING_MODIFY_PWD_ERR_INCORRECT is its counterpart for the account
// password.
inline constexpr std::string_view STRING_MODIFY_BANK_PWD_ERR_INCORRECT = "原银行密码不正确";
inline constexpr std::string_view STRING_MODIFY_BANK_PWD_ERR_UNINIT = "您还没有设置银行密码";
inline constexpr std::string_view STRING_MODIFY_PWD_ERR_FAILED = "密码修改失败，请稍后再试";
inline constexpr std::string_view STRING_MODIFY_PWD_ERR_INCORRECT = "原密码不正确";
inline constexpr std::string_view STRING_MODIFY_PWD_SUCCESS = "密码修改成功！";
inline constexpr std::string_view STRING_MUST_CHECK_AGREEMENT_FIST = "请先阅读并同意用户协议";
inline constexpr std::string_view STRING_NEW_OLD_PWD_MUST_NOT_SAME = "新密码不能与原密码相同";
// The limit of 300,000 coins (30万) is written into the text and not filled in, so it has to be
// kept equal to the limit that is enforced.
inline constexpr std::string_view STRING_NO_ENOUGH_WEALTH_BUY_BIG_HORN = "随身金蛋满30万才能购买大喇叭";
// More games bring more draws in this case. The next text is for the daily limit, where only
// waiting until tomorrow helps.
inline constexpr std::string_view STRING_NO_LOTTERY_PALY_GAME_AGAIN = "抽奖机会用完了，玩几局游戏再来吧！";
inline constexpr std::string_view STRING_NO_LOTTERY_TORROW_AGAIN = "今日抽奖次数已达上限，明天再来吧！";
// Shares the key $d$ with STRING_MAIL_DEL_TIME1, but speaks of expiry instead of deletion.
inline constexpr std::string_view STRING_PACKAGE_EXPIREDTIME_D = "$d$天后过期";
inline constexpr std::string_view STRING_PAY_CANCEL = "支付已取消";
inline constexpr std::string_view STRING_PAY_FAIL = "支付失败，请稍后再试";
inline constexpr std::string_view STRING_PAY_NETWORK_ERROR = "网络异常，支付未完成";
// A question: the order is still being paid, and the player chooses whether to go on waiting.
inline constexpr std::string_view STRING_PAY_NOW_PAYING = "订单正在支付中，是否继续等待支付结果？";
inline constexpr std::string_view STRING_PAY_PRODUCTION_INFOR_INCOMPLETE = "商品信息不完整，无法支付";
inline constexpr std::string_view STRING_PAY_SUCCESS = "支付成功！";
inline constexpr std::string_view STRING_PLAZA_MESSAGE_MSG_EMPTY = "请输入要广播的内容";
inline constexpr std::string_view STRING_PLAZA_MESSAGE_NO_HORN = "您没有大喇叭，是否前往购买？";
// The price of one horn is fixed in the wording.
inline constexpr std::string_view STRING_PLAZA_MESSAGE_SEND_OUT_TIP =
    "发送广播将消耗一个大喇叭，确定发送吗？";
inline constexpr std::string_view STRING_PLAZA_MESSAGE_STRING_LEN_LONG = "广播内容太长了，请精简一些";
inline constexpr std::string_view STRING_PLEASE_LOOK_FORWARD_TO = "暂未开放，敬请期待！";
// The bounds 6 and 18 are plain text and must agree with the length check that leads to this
// message.
inline constexpr std::string_view STRING_PWD_LENGTH_RANGE = "密码长度应为6到18位";
// The unit follows $VBCount$ in the template, so the value is the bare number: 10 reads "用10V币".
// This text offers an exchange at once, while the next one promises it after a recharge and takes
// the same two keys.
inline constexpr std::string_view STRING_QUICK_RECHARGE_TIP_EXCHARGE =
    "金蛋不够啦！用$VBCount$V币即可兑换$itemName$";
inline constexpr std::string_view STRING_QUICK_RECHARGE_TIP_RECHARGE =
    "充值后将自动用$VBCount$V币兑换$itemName$";
inline constexpr std::string_view STRING_QUIT_MATCH_FAILED = "退赛失败，请稍后再试";
// Refused because the match has begun; the next text is for a match that never lets players
// withdraw.
inline constexpr std::string_view STRING_QUIT_MATCH_MATCHING = "比赛已经开始，无法退赛";
inline constexpr std::string_view STRING_QUIT_MATCH_NOT_ALLOW = "本场比赛不允许退赛";
inline constexpr std::string_view STRING_QUIT_MATCH_SUCCESS = "退赛成功";
inline constexpr std::string_view STRING_RANK_EDIT_STATUS_FAILED = "上榜设置失败，请稍后再试";
inline constexpr std::string_view STRING_RANK_EDIT_STATUS_SUCCESS = "上榜设置已保存";
inline constexpr std::string_view STRING_RANK_PROCLAIM_EDIT_FAILED = "宣言修改失败，请稍后再试";
inline constexpr std::string_view STRING_RANK_PROCLAIM_EDIT_SUCCESS = "宣言修改成功！";
// Confirms a step that deletes downloaded game resources, so it belongs before the repair starts.
inline constexpr std::string_view STRING_READY_TO_REPAIR = "修复将清除已下载的游戏资源，确定要修复吗？";
// Ends in an offer to bind a phone number, which brings further chances to collect the relief
// coins.
inline constexpr std::string_view STRING_RELIEF_WEALTH_GUEST_GUIDE_UPDATE =
    "今天的救济金已经领完了，绑定手机号可获得更多领取机会，是否现在绑定？";
// The coin word follows the placeholder, so $Wealth$ takes the number alone.
inline constexpr std::string_view STRING_RELIEF_WEALTH_TESK = "领取救济金$Wealth$金蛋";
inline constexpr std::string_view STRING_REPLACE_ORDER_ERROR = "没有需要补单的订单";
inline constexpr std::string_view STRING_REPLACE_ORDER_SUCCESS = "补单成功！";
inline constexpr std::string_view STRING_REPLACING_ORDER = "正在补单，请稍候…";
inline constexpr std::string_view STRING_REQUEST_AWARD_FAID = "兑换失败，请稍后再试";
inline constexpr std::string_view STRING_REQUEST_AWARD_RECORD_FAID = "获取兑换记录失败，请稍后再试";
inline constexpr std::string_view STRING_REQUEST_PRIZE_DETAIL_FAID = "获取奖品列表失败，请稍后再试";
inline constexpr std::string_view STRING_ROOM_ACCESS_TOKEN_WRONG = "您的登录信息过时，请重新登录";
inline constexpr std::string_view STRING_ROOM_CLICK_AND_START = "点击换桌按钮开始配桌";
// The account is tied to another machine; the player can only turn to customer service.
inline constexpr std::string_view STRING_ROOM_CLIENT_MISMATCH = "您的账号已被锁定机器，请与客服联系！";
// Says that reconnecting is already under way, so it suits a dropped connection that is being
// retried.
inline constexpr std::string_view STRING_ROOM_CONNECT_CLOSED2 = "与比赛房间的连接已断开，正在为您重新连接…";
inline constexpr std::string_view STRING_ROOM_FORCE_STANDUP = "确认退出当前桌子?";
inline constexpr std::string_view STRING_ROOM_FULL = "房间已满，请选择其他房间！";
inline constexpr std::string_view STRING_ROOM_GUEST_NOT_ALLOWED = "游客不允许进入该房间，请升级账号！";
// Refuses the IP address, whereas STRING_ROOM_USER_NOT_ALLOWED refuses the account in nearly the
// same words.
inline constexpr std::string_view STRING_ROOM_IP_NOT_ALLOWED =
    "您的IP不允许进入该房间，如有疑问，请与客服联系！";
inline constexpr std::string_view STRING_ROOM_KICKED_OUT_ROOM = "您的被踢出房间";
inline constexpr std::string_view STRING_ROOM_LOCKED_IN_GAME = "锁定在游戏中！";
// Carries the error number in $ErrorId$ for the player to quote to customer service.
inline constexpr std::string_view STRING_ROOM_LOGIN_ERROR =
    "无法登录房间，错误号: $ErrorId$，详情请咨询客服！";
// Nearly the same as STRING_ROOM_USER_LOCKED, which names the administrator instead of customer
// service as the contact.
inline constexpr std::string_view STRING_ROOM_LOGIN_NORIGHT = "登录账号被禁，请联系客服";
inline constexpr std::string_view STRING_ROOM_LOGIN_OTHER_WHERE =
    "您的账号在其他地方登录，如非本人操作，请尽快修改密码";
inline constexpr std::string_view STRING_ROOM_MATCHING_TABLE = "正在配桌...";
inline constexpr std::string_view STRING_ROOM_MATCH_NOT_BEGIN = "比赛未开始，敬请关注！";
inline constexpr std::string_view STRING_ROOM_NEED_ROOMPASS = "请输入房间密码！";
// For a room under maintenance, with the advice to try another; STRING_ROOM_OUT_OF_TIME_RANGE is
// for one that has not opened yet.
inline constexpr std::string_view STRING_ROOM_NOT_ALLOWED_IN =
    "本房间正在维护，请尝试其他房间，对您造成的不便敬请谅解！";
inline constexpr std::string_view STRING_ROOM_NOT_REAL_AUTH_NAME = "您没有实名认证,请先实名认证！";
inline constexpr std::string_view STRING_ROOM_NOT_SUPPORT = "此房间暂不支持，请更换房间";
inline constexpr std::string_view STRING_ROOM_NO_RIGHT = "您无权限进入该游戏房间！";
inline constexpr std::string_view STRING_ROOM_OUT_OF_TIME_RANGE = "该房间还未正式开放，暂时无法进入！";
// The password was given but is wrong; STRING_ROOM_NEED_ROOMPASS asks for one.
inline constexpr std::string_view STRING_ROOM_ROOMPASS_WRONG =
    "您的房间密码输入错误，请确认后重新进入该房间！";
inline constexpr std::string_view STRING_ROOM_USER_LOCKED = "登录账号被禁，请联系管理员。";
inline constexpr std::string_view STRING_ROOM_USER_NOT_ALLOWED =
    "您的账号不允许进入该房间，如有疑问，请与客服联系！";
inline constexpr std::string_view STRING_ROOM_WEALTH_LOCKED = "您的金蛋被锁，如有疑问，请联系客服解锁！";
inline constexpr std::string_view STRING_SCORE_TYPE_DIAMOND = "钻石";
// The fallback caption of a reward: used for an item without a known prototype and for other kinds
// when the caller passes no caption.
inline constexpr std::string_view STRING_SCORE_TYPE_REWARD = "奖励";
// getRewardIconPathAndName does not choose this word by itself for award tickets; it appears there
// only if the caller passes it as the caption.
inline constexpr std::string_view STRING_SCORE_TYPE_TICKET = "奖券";
// The coin's name is also written out in many sentences of this list, so changing it here alone
// leaves those as they are.
inline constexpr std::string_view STRING_SCORE_TYPE_WEALTH = "金蛋";
inline constexpr std::string_view STRING_SHARE_CANCEL = "已取消分享";
// Speaks of a timeout, while the next text is for a share that failed without a stated cause.
inline constexpr std::string_view STRING_SHARE_ERROR = "分享超时，请稍后再试";
inline constexpr std::string_view STRING_SHARE_FILD = "分享失败，请稍后再试";
inline constexpr std::string_view STRING_SHARE_SUCCESS = "分享成功！";
// The limit is per device, not per account.
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_CLIENT_MATCHER_FULL = "本设备的报名人数已达上限";
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH = "您的钻石不足，无法报名";
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_ENDED = "本场比赛已经结束";
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_FAILED = "报名失败，请稍后再试";
// The player has none of the item; the next text is for having too few.
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_HAS_NO_ITEM = "您没有报名所需的道具";
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_ITEM_NOT_ENOUGH = "报名所需的道具数量不足";
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_MATCHING = "比赛已经开始，请报名下一场";
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_NO_INSTANCE = "目前没有可以报名的场次";
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_NO_QUALIFICATION = "您还没有本场比赛的参赛资格";
// The coins are held by a game, so more coins would not help, unlike in the next text.
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_WEALTH_LOCKED = "您的金蛋正被游戏锁定，暂时无法报名";
inline constexpr std::string_view STRING_SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH = "您的金蛋不足，无法报名";
inline constexpr std::string_view STRING_SIGN_TIP = "连续签到，奖励更丰厚";
inline constexpr std::string_view STRING_START_FROM_PLAZA = "请从游戏大厅启动本游戏";
inline constexpr std::string_view STRING_START_GAME_FAILD = "游戏启动失败，请稍后再试";
// Asks the player to leave the current game for a match that is about to begin, so the answer
// decides whether the game is left.
inline constexpr std::string_view STRING_SWITCH_OTHER_GAMEROOM =
    "您报名的比赛即将开始，是否离开当前游戏前往比赛？";
inline constexpr std::string_view STRING_TWO_PWD_NOT_SAME = "两次输入的密码不一致";
inline constexpr std::string_view STRING_UNBOUND = "未绑定";
inline constexpr std::string_view STRING_UPGRADE_ACCOUNT_SUCCESS = "账号升级成功！";
inline constexpr std::string_view STRING_USER_INFO_HELP_103 = "请输入账号";
inline constexpr std::string_view STRING_USER_INFO_HELP_104 = "请输入密码";
// The login has run out; STRING_USER_INFO_SESSIONKEY says that the credential is no longer valid.
// Both ask for a new login.
inline constexpr std::string_view STRING_USER_INFO_LOGIN = "登录已过期，请重新登录";
inline constexpr std::string_view STRING_USER_INFO_PHONE_EMPTY = "请输入手机号";
inline constexpr std::string_view STRING_USER_INFO_SESSIONKEY = "登录凭证已失效，请重新登录";
// The templates for quick recharge have this unit written in, so it must not be added to their
// values.
inline constexpr std::string_view STRING_VB = "V币";
inline constexpr std::string_view STRING_VB_NOT_ENOUGH_RECHARGE = "您的V币不足，是否前往充值？";
inline constexpr std::string_view STRING_WEALTH_NOT_ENOUGH_RECHARGE = "您的金蛋不足，是否前往充值？";
// Tells WeChat accounts that a rename card is of no use to them, which makes sense only before the
// purchase.
inline constexpr std::string_view STRING_WECHAT_USER_BUY_RENAME_CARD =
    "微信登录的账号无法修改昵称，无需购买改名卡";
// The measure word and the ticket word follow $awardCount$, so the value is a bare number: 50
// reads "用50张奖券".
inline constexpr std::string_view STRING_WHETHER_EXCHANGE_AWARD =
    "确定用$awardCount$张奖券兑换$awardName$吗？";
inline constexpr std::string_view STRING_WITHDRAW_BANK_PWD_ERROR = "银行密码错误，请重新登录银行";
// For a token that has run out; the next text is for one that is wrong.
inline constexpr std::string_view STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_EXPIRED =
    "登录信息已过期，请重新登录";
inline constexpr std::string_view STRING_WITHDRAW_WEALTH_ERR_ACCESS_TOKEN_WRONG = "登录信息有误，请重新登录";
inline constexpr std::string_view STRING_WITHDRAW_WEALTH_ERR_BANKPASS_UNINIT = "您还没有设置银行密码";
inline constexpr std::string_view STRING_WITHDRAW_WEALTH_ERR_FAILED = "取款失败，请稍后再试";
inline constexpr std::string_view STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_EXPIRED = "验证码已过期，请重新获取";
inline constexpr std::string_view STRING_WITHDRAW_WEALTH_ERR_VERIFY_CODE_WRONG = "验证码不正确";
// About the balance in the bank; STRING_DEPOSIT_WEALTH_ERR_NOTENOUGH is about the coins carried.
inline constexpr std::string_view STRING_WITHDRAW_WEALTH_ERR_WEALTH_NOTENOUGH = "银行存款不足，无法取出";
inline constexpr std::string_view STRING_WRONG_MOBILE_NUMBER = "手机号应为11位数字";
// Letters, digits and the underscore are named in the text, so it has to follow the character
// check.
inline constexpr std::string_view STRING_WRONG_PWD_CHAR = "密码只能包含字母、数字和下划线";
// Has no STRING_ prefix, unlike the other withdrawal texts, so it is not found under the name
// their pattern suggests.
inline constexpr std::string_view WITHDRAW_WEALTH_ERR_SUCCESS = "取款成功！";

/// The text of a key given by name, for keys that arrive as data.
std::optional<std::string_view> find(std::string_view key);

} // namespace veruvu::ClientString
