// The dialog's frame, its tabs and the own-tables tab; the round records are in GameBoxRecords.cpp.
#include "hall/ui/box/GameBoxListLayer.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/input/Events.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/rules/GameBoxGameList.h"
#include "hall/ui/box/GameBoxLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppShell.h"
#include "host/Myself.h"
#include "host/Plaza.h"

namespace veruvu {

using namespace HallEventType;

namespace {

constexpr std::string_view kShareIcon = "images/addin/game/logo/icon.png";
constexpr std::string_view kInvitationPath = "/wx/wx_fx.html";

// The fallback is used when the object manager has no entry for the game.
std::string gameNameOr(int gameId, std::string_view fallback) {
    const auto* game = theObjectMgr->GetGame(gameId);
    return game ? game->GetName() : std::string(fallback);
}

// Neighbouring rows alternate between two pictures: row 1 gets item_bg_2 and row 2 gets item_bg_1.
std::string rowBackground(int number) {
    return fmt::format("images/GameBoxList3/item_bg_{}.png", number % 2 + 1);
}

// Compares addresses, not contents, and returns the item count when the row is not in the list.
int indexIn(const ListView& list, const Node& row) {
    for (int index = 0; index < list.itemCount(); ++index)
        if (&list.item(index) == &row)
            return index;
    return list.itemCount();
}

/// The mobile web host, ending in "/".
std::string mobileSite() {
    auto site = theHostConfig->GetSetting("mobileSiteUrl");
    // The empty test must come first, since back() is undefined on an empty string. An empty
    // setting yields a lone slash, so the result always has at least one character and
    // onShareBtnClick can cut the last one off.
    if (site.empty() || site.back() != '/')
        site += '/';
    return site;
}

} // namespace

void GameBoxListLayer::onCreate() {
    setName("GameBoxListLayer");
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    ui.find<Button>("back_btn").onTap([this] { onBackBtnClick(); });
    _tabLabels = {&ui.find<Button>("created_list_label"), &ui.find<Button>("record_list_label")};
    _tabMarks = {&ui.find("created_list_btn"), &ui.find("record_list_btn")};
    _tabPanels = {&ui.find("created_list_bg"), &ui.find("record_list_bg")};
    _tabLabels[TablesPage]->onTap([this] { onPageBtnClick(TablesPage); });
    _tabLabels[RecordsPage]->onTap([this] { onPageBtnClick(RecordsPage); });

    _ownList = &ui.find<ListView>("created_box_list");
    // Keeps the layout's wording with its $count$ mark, because setListItem overwrites the label's
    // text in each row and needs the untouched pattern every time.
    _waitTemplate = _ownList->find<Label>("state_text_wait").text();
    // A separate copy of the row, since the list's default item is only used here for appending,
    // while a new table goes in at the top.
    _ownRowModel = _ownList->find("box_item").clone<Widget>();
    _ownList->setItemModel(_ownList->find("box_item"));
    _tip = &ui.find("tip_img");
    _listPanel = &ui.find("list_panel");
    _count = &ui.find<Label>("created_count_text");
    ui.find("img_share")
        .setVisible(!theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_GAME_BOX_SHARE_HIDE));

    _overview = &ui.find<ListView>("record_overview_list");
    _boxIdTemplate = _overview->find<Label>("boxid_text").text();
    _overview->setItemModel(_overview->find("overview_item"));
    _overview->onScrolledToEnd([this] { onOverviewListViewListener(); });
    _rounds = &ui.find<ListView>("record_item_list");
    _roundTemplate = _rounds->find<Label>("round_text").text();
    _rounds->setItemModel(_rounds->find("round_item"));
    _rounds->setVisible(false);
    _recordTip = &ui.find("img_tip");
    _recordTip->setVisible(true);

    // Relies on the wait pattern, the row model, the tip, the list panel and the count label set
    // above.
    buildOwnTables();
    onPageBtnClick(_page);
}

void GameBoxListLayer::onEnter() {
    auto& hub = *theHallEventMgr;
    hub.registerUiHandler(EVENT_UPDATE_GAMEBOXINFO, *this, [this](const GameBoxInfo& box, bool updated) {
        onUpdateGameBoxInfo(box, updated);
    });
    hub.registerUiHandler(EVENT_BOX_RECORD_LIST, *this, [this](bool) { onRecordListCallback(); });
    // A tap on a row joins its table; the player learns why when they do not sit down.
    hub.registerUiHandler(EVENT_ENTER_GAMEBOX_ERROR, *this, [](int, const std::string& message) {
        GameBoxLayer::onEnterGameBoxError(message);
    });
    hub.registerUiHandler(EVENT_GAME_REPLAY_DOWNLOADED, *this,
                          [this](const std::string& path) { onGameReplayCallBack(path); });
    showEnterAnimation(*_panel, [this] { fetchRecords(); });
}

void GameBoxListLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    DialogBase::onExit();
}

void GameBoxListLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void GameBoxListLayer::onKeyBack(KeyEvent& event) {
    event.stopPropagation();
    onBackBtnClick();
}

// Works in two steps: from a table's rounds it returns to the overview, and only from there does
// it close the dialog. The visibility of the rounds list is the only record of which step applies.
void GameBoxListLayer::onBackBtnClick() {
    if (_rounds->isVisible()) {
        _rounds->setVisible(false);
        _overview->setVisible(true);
        return;
    }
    onClose();
}

void GameBoxListLayer::onClose() {
    theAudioMgr->playClick();
    // Handlers go already here and not just in onExit, so that host updates no longer change the
    // rows while the closing animation runs.
    theHallEventMgr->removeUiHandler(*this);
    runCloseAnimationAndRemove(*_panel);
}

// Opening the tables tab asks the host for a fresh list each time, whereas the records tab only
// builds its rows when the data manager already holds records.
void GameBoxListLayer::onPageBtnClick(Page page) {
    if (page == TablesPage)
        thePlazaSession->SendUpdateBoxList();
    else if (!theHallDataMgr->gameBoxRecordList.empty())
        loadOverviewList();
    for (int tab : {TablesPage, RecordsPage}) {
        _tabMarks[tab]->setVisible(tab == page);
        _tabPanels[tab]->setVisible(tab == page);
    }
    _page = page;
}

void GameBoxListLayer::buildOwnTables() {
    for (const auto& [code, box] : theMyself->GetGameboxInfoMap()) {
        if (!GameBoxGameList::isValidGame(box.GetGameId()))
            continue;
        auto& row = _ownList->pushBackDefaultItem();
        // The row is already in the list, so the item count is its own number, starting at 1.
        // Skipped games therefore leave no gap in the numbering.
        setListItem(row, _ownList->itemCount(), box, true);
    }
    showOwnTableCount();
}

void GameBoxListLayer::showOwnTableCount() {
    const int rows = _ownList->itemCount();
    _tip->setVisible(rows == 0);
    _listPanel->setVisible(rows > 0);
    _count->setNumber(rows);
}

// The tag holds the table code, and onUpdateGameBoxInfo and renumberFrom find a row's table
// through it. Without full only the tag, number and background change, which is all a row needs
// when it merely moves.
void GameBoxListLayer::setListItem(Node& row, int number, const GameBoxInfo& box, bool full) {
    row.setTag(box.GetBoxCode());
    row.find<Label>("num_text").setText(fmt::format("{}.", number));
    dynamic_cast<ImageView&>(row).loadTexture(rowBackground(number));
    if (!full)
        return;
    const int code = box.GetBoxCode();
    row.find<Label>("box_id_text").setText(std::to_string(code));
    // The code is captured by value because the handler runs long after the box reference has
    // ended; the same holds for the share button.
    dynamic_cast<Widget&>(row).onTap([code] { thePlazaController->tryEnterGameBox(code); });
    row.find<Label>("game_name_text").setText(gameNameOr(box.GetGameId(), ClientString::STRING_CLIENT_NAME));
    row.find<Label>("settlement_text").setText(box.GetSettleContent());
    auto& share = row.find<Button>("share_btn");
    share.onTap([this, code] { onShareBtnClick(code); });
    share.setVisible(!theHostConfig->HasSwitchOption(HallConstants::SWITCH_OPT_GAME_BOX_SHARE_HIDE));
    // The time arrives as text holding a number, and text that does not parse counts as 0.
    const auto created =
        parseInteger(thePlazaController->formatTimeToString(box.GetCreateTime())).value_or(0);
    row.find<Label>("create_time_text").setText(formatLocalTime(created, "%X"));
    const bool waiting = box.GetTableFlag() == ServiceString::GameDefine::BOX_TABLE_STATE_WAITING;
    auto& wait = row.find<Label>("state_text_wait");
    wait.setVisible(waiting);
    // The mark is replaced by the user count, so $count$ becomes 3 for three users. The text is
    // set even while the label is hidden.
    wait.setText(replaceAll(_waitTemplate, "$count$", std::to_string(box.GetUserCount())));
    row.find("state_text_start").setVisible(!waiting);
}

// The flag and the presence of a row select the case: a known table is refreshed in place if its
// update mask is set, an unknown one is inserted at the top, a row whose table is no longer
// current is removed, and a removal without a row does nothing.
void GameBoxListLayer::onUpdateGameBoxInfo(const GameBoxInfo& box, bool updated) {
    const int before = _ownList->itemCount();
    auto* row = _ownList->childByTag(box.GetBoxCode());
    if (updated && row) {
        if (box.HasUpdateMask())
            setListItem(*row, indexIn(*_ownList, *row) + 1, box, true);
    } else if (updated) {
        auto& added = _ownList->insertItem(_ownRowModel->clone<Widget>(), 0);
        setListItem(added, 1, box, true);
        // The new row took number 1, so the former first row, now at index 1, becomes 2 and the
        // others follow.
        renumberFrom(1, true);
    } else if (row) {
        // The index has to be read before the removal, as indexIn could no longer find the row
        // afterwards. Removing index 1 of four rows leaves the rows at 1 and 2 to be renumbered 2
        // and 3.
        const int index = indexIn(*_ownList, *row);
        row->removeFromParent();
        renumberFrom(index, false);
    }
    if (_ownList->itemCount() != before)
        showOwnTableCount();
}

// Takes an index counted from 0 and writes numbers counted from 1. Every later row is visited
// because the background depends on the number too.
void GameBoxListLayer::renumberFrom(int index, bool full) {
    for (int at = index; at < _ownList->itemCount(); ++at) {
        auto& row = _ownList->item(at);
        // A row whose table the host no longer knows keeps its content but moves with the others.
        if (const auto* known = theMyself->FindGameBoxInfo(row.tag()))
            setListItem(row, at + 1, *known, full);
        else
            setListItem(row, at + 1, GameBoxInfo{.boxCode = row.tag()}, false);
    }
}

void GameBoxListLayer::onShareBtnClick(int boxCode) {
    const auto* box = theMyself->FindGameBoxInfo(boxCode);
    const auto* game = box ? theObjectMgr->GetGame(box->GetGameId()) : nullptr;
    // Covers both a table that is no longer known and a game without an entry; in either case
    // nothing is shared.
    if (!game)
        return;
    const auto site = mobileSite();
    ShareInfo info;
    info.title = fmt::format("Vq<{}> 包厢号：【{}】<点击加入>", game->GetName(), boxCode);
    info.text = fmt::format("Hi，我在玩{}, 开了一个{}场包厢，快来一起玩吧！", game->GetName(),
                            box->GetSettleContent());
    // The site ends in a slash and the invitation path begins with one, so the site's last
    // character is dropped to avoid a double slash.
    info.url =
        fmt::format("{}{}?gameid={}&appid={}&boxid={}&command=entergamebox", site.substr(0, site.size() - 1),
                    kInvitationPath, theHostConfig->GetGameId(), theHostConfig->GetAppId(), boxCode);
    info.site = info.siteUrl = info.titleUrl = site;
    info.imagePath = theResources->fullPath(kShareIcon);
    // The callback captures nothing of the dialog, so it can still run after the dialog has
    // closed. Result codes outside the four cases show no toast.
    theAppShare->share(info, [](int code, const std::string&) {
        switch (code) {
        case kShareSuccess:
            return ToastLayer::show(ClientString::STRING_SHARE_SUCCESS);
        case kShareFail:
            return ToastLayer::show(ClientString::STRING_SHARE_FILD);
        case kShareCancel:
            return ToastLayer::show(ClientString::STRING_SHARE_CANCEL);
        case kShareTimeOut:
            return ToastLayer::show(ClientString::STRING_SHARE_ERROR);
        default:
            return;
        }
    });
}

} // namespace veruvu
