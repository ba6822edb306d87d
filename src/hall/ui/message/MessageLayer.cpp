/*
 * Runs the two tabs of the message centre: notices read from the app's resources, and mails
 * requested afresh whenever their tab is chosen. Requests go out from the buttons and their
 * answers arrive as events, handled between onEnter and onExit. Claiming all, deleting all and
 * closing a mail's detail each lead to a new list request, so the rows are never patched in place.
 * The unread count is kept in the user config and announced by an event, from which the badge
 * redraws itself.
 */
#include "hall/ui/message/MessageLayer.h"

#include "base/Text.h"
#include "engine/core/Shell.h"
#include "engine/layout/Layout.h"
#include "engine/storage/Resources.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/message/MailDetailLayer.h"
#include "host/AppShell.h"

namespace veruvu {

using namespace HallEventType;

namespace {

constexpr std::string_view kPopUpEntry = "message";
constexpr std::string_view kReadBackground = "images/Mail3/youjianyidu.png";
constexpr std::string_view kReadFace = "images/Mail3/xitongtouxiang2.png";
constexpr Color kUrgentColor{0xd0, 0x32, 0x2a};
constexpr int kTitleWidth = 22, kTitleCut = 20;
constexpr int kBodyWidth = 42, kBodyCut = 40;

} // namespace

void MessageLayer::onCreate() {
    // Read first, because the rows built further down are made from these notices.
    if (const auto document = theResources->read(kNoticeFile))
        _notices = readSystemNotices(*document);
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("message_layer_bg");
    _systemPage = &ui.find("system_message_panel");
    _mailPage = &ui.find("game_message_panel");
    _noticeList = &_systemPage->find<ListView>("msg_list");
    _goButton = &_systemPage->find<Button>("btn_ok");
    _mailList = &_mailPage->find<ScrollView>("mail_list");
    _mailButtons = &_mailPage->find("mail_btn_panel");
    _noMail = &_mailPage->find("mail_no_tips");
    auto& row = _mailList->find("item_example");
    // A share is kept before the row leaves the list; each mail row is later cloned from it.
    _mailRowTemplate = row.shared();
    row.removeFromParent();
    ui.find<Button>("back_btn").onTap([this] { onClose(); });
    _mailPage->find<Button>("receive_btn").onTap([this] { receiveAll(); });
    _mailPage->find<Button>("delete_btn").onTap([this] { deleteAll(); });
    bindTabs();
    showUnreadBadge();
    // These three stay hidden until a notice with a link is selected or a mail list has been
    // answered.
    _goButton->setVisible(false);
    _mailButtons->setVisible(false);
    _noMail->setVisible(false);
    // The rows have to exist before the tab opens, since opening it selects the first of them.
    buildNoticeRows();
    onPageBtnClick(Tab::System);
}

void MessageLayer::bindTabs() {
    _panel->find<Button>("system_msg_label").onTap([this] { onPageBtnClick(Tab::System); });
    _panel->find<Button>("game_msg_label").onTap([this] { onPageBtnClick(Tab::Mail); });
}

void MessageLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(
        EVENT_MAIL_LIST_DETAIL, *this,
        [this](const ApiAnswer<std::vector<MailRecord>>& answer) { handleMailListDetail(answer); });
    bus.registerUiHandler(
        EVENT_MAIL_LIST_RECEIVE, *this,
        [this](const ApiAnswer<MailAttachmentsAnswer>& answer) { handleMailListReceive(answer); });
    bus.registerUiHandler(EVENT_MAIL_LIST_DELETE, *this,
                          [this](const ApiAnswer<Envelope>& answer) { handleMailListDelete(answer); });
    bus.registerUiHandler(EVENT_UNREAD_LETTER_COUNT, *this, [this] { showUnreadBadge(); });
    bus.registerUiHandler(EVENT_MAIL_DETAIL_CLOSED, *this, [this] { onPageBtnClick(Tab::Mail); });
    theConfigMgr->markToday(CONFIG_STRING_LAST_MESSAGE_CLICK_DATE);
    showEnterAnimation(*_panel);
}

void MessageLayer::onExit() {
    _mailRowTemplate.reset();
    theHallEventMgr->removePopUpHandler(kPopUpEntry);
    theHallEventMgr->removeUiHandler(*this);
}

void MessageLayer::onTouchEnded(const Touch& touch) {
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void MessageLayer::onClose() {
    if (isClosing())
        return;
    // After onExit no handler is left to take the waiting sign down when a late answer comes, so
    // it goes now.
    showWaiting(false);
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
}

void MessageLayer::buildNoticeRows() {
    if (_noticeList->itemCount() == 0)
        return;
    _noticeList->setItemModel(_noticeList->item(0));
    // Each tap handler refers to its element of _notices, so the vector must not change once the
    // rows are built.
    for (const auto& notice : _notices) {
        auto& row = dynamic_cast<Button&>(_noticeList->pushBackDefaultItem());
        row.setTitle(notice.itemName);
        // selectNotice finds the previously selected row again by this tag.
        row.setTag(notice.id);
        row.setName(fmt::format("notice_{}", notice.id));
        row.onTap([this, &row, &notice] { selectNotice(row, notice); });
    }
}

// Choosing the mail tab requests the list even when that tab is already open, which is how closing
// a detail refreshes the rows. Choosing the system tab goes back to the first notice, if the list
// has rows.
void MessageLayer::onPageBtnClick(Tab tab) {
    theAudioMgr->playClick();
    if (tab == Tab::System) {
        if (_noticeList->itemCount() > 0)
            selectNotice(dynamic_cast<Button&>(_noticeList->item(0)), _notices.front());
    } else {
        requestNewMailList();
    }
    _panel->find("system_msg_btn").setVisible(tab == Tab::System);
    _panel->find("game_msg_btn").setVisible(tab == Tab::Mail);
    _systemPage->setVisible(tab == Tab::System);
    _mailPage->setVisible(tab == Tab::Mail);
}

void MessageLayer::selectNotice(Button& row, const SystemNotice& notice) {
    theAudioMgr->playClick();
    // Until a first row is chosen _selectedTag holds nothing and matches no row. Selecting the
    // same notice again stops here and keeps the scroll position.
    if (_selectedTag == row.tag())
        return;
    if (_selectedTag)
        if (auto* previous = dynamic_cast<Button*>(_noticeList->childByTag(*_selectedTag)))
            previous->setEnabled(true);
    // The selected row is the disabled one, so it cannot be tapped again until another row takes
    // its place.
    row.setEnabled(false);
    _systemPage->find<Label>("name_text").setText(notice.name);
    _systemPage->find<Label>("info_text").setText(notice.info);
    _systemPage->find<Label>("time_text").setText(notice.timeText);
    auto& info = _systemPage->find<Label>("info_text");
    auto& infoView = _systemPage->find<ScrollView>("info_view");
    // The label already holds the new text here, so the range fits this notice. The jump keeps the
    // scroll position of a longer one from carrying over.
    infoView.setInnerSize({infoView.size().width, info.size().height});
    infoView.jumpToStart();
    // Without a link the button is only hidden; a handler from an earlier notice cannot be tapped
    // then.
    _goButton->setVisible(notice.url.has_value());
    if (notice.url)
        _goButton->onTap([this, link = *notice.url] { openNoticeLink(link); });
    _selectedTag = row.tag();
}

void MessageLayer::openNoticeLink(const std::string& link) {
    theAudioMgr->playClick();
    const auto filled = theAppDelegateBase->replaceUrl(link);
    if (filled.empty())
        return;
    // Windows shows the page in its own web dialog. Elsewhere the opener may be unset or return no
    // view, and then nothing opens.
    if (theShell->is(Platform::Windows))
        return theAppDelegateBase->openWebDlg(filled, WUIWEBDLG_TYPE_NORMAL);
    if (const auto& open = theScreenOpeners->webViewLayer)
        if (auto view = open(filled, _systemPage->find<Label>("name_text").text()))
            addChild(std::move(view));
}

void MessageLayer::requestNewMailList() {
    // The badge drops to 0 while the request is under way; handleMailListDetail then sets the
    // count from the answer.
    setUnreadCount(0);
    showWaiting(true);
    theVqApiRequest->requestMailListDetail();
}

// A failed answer takes the same path as an empty list: the old rows go, the count becomes 0 and
// the "no mail" tip appears.
void MessageLayer::handleMailListDetail(const ApiAnswer<std::vector<MailRecord>>& answer) {
    showWaiting(false);
    _mailList->removeAllChildren();
    int unread = 0;
    if (answer.ok && answer.data) {
        // Taken once, so that all rows measure their remaining time from the same moment.
        const UnixTime now = theClock->now();
        for (const auto& mail : *answer.data) {
            // A mail without an expiry time is left out, as is one that ends this very second, so
            // addMailRow gets at least 1 second.
            if (!mail.ExpireTime || *mail.ExpireTime <= now)
                continue;
            addMailRow(mail, *mail.ExpireTime - now);
            if (!mail.Readed)
                ++unread;
        }
    }
    setUnreadCount(unread);
    // The interim 0 set by requestNewMailList is not written; the write waits until an answer has
    // set the count.
    theConfigMgr->writeIntUserConfig(CONFIG_UINT32_UNREADLETTER_COUNT);
    const bool any = !_mailList->children().empty();
    _noMail->setVisible(!any);
    _mailButtons->setVisible(any);
    _mailList->setVisible(any);
    if (any) {
        // Runs after the last row is added, because it lays out the list's rows together.
        alignItemsWithAverage(*_mailList, *_mailRowTemplate, GridDirection::Horizontally, 1);
        _mailList->jumpToStart();
    }
}

void MessageLayer::addMailRow(const MailRecord& mail, std::int64_t secondsLeft) {
    auto row = _mailRowTemplate->clone();
    row->setName(fmt::format("mail_{}", mail.Id.value_or(0)));
    row->find<Label>("mail_title_text").setText(getShortName(mail.Title, kTitleWidth, kTitleCut));
    row->find<Label>("mail_content_text").setText(getShortName(mail.Body, kBodyWidth, kBodyCut));
    row->find<Label>("mail_time_text").setText(formatLocalTime(mail.CreateTime.value_or(0), "%m/%d  %H:%M"));
    // With 5000 seconds left the row reads 2 hours, in the urgent colour.
    const auto left = mailDeleteTime(secondsLeft);
    auto& deleteTime = row->find<Label>("mail_deltime_text");
    deleteTime.setText(left.text);
    if (left.urgent)
        deleteTime.setTextColor(kUrgentColor);
    auto& background = row->find<ImageView>("mail_bg_image");
    // The handler holds its own copy of the mail, because the answer is only passed by reference
    // and need not outlive the event.
    background.onTap([this, mail] { openMail(mail); });
    // The read look needs both conditions. A mail that was read but still holds an unclaimed
    // attachment keeps the template's look, though it no longer counts as unread.
    if (mail.Readed && isMailTaken(mail)) {
        row->find("mail_tip").setVisible(false);
        background.loadTexture(kReadBackground);
        row->find<ImageView>("mail_customface").loadTexture(kReadFace);
    }
    _mailList->addChild(std::move(row));
}

void MessageLayer::openMail(const MailRecord& mail) {
    theAudioMgr->playClick();
    addToRunningScene(make<MailDetailLayer>(mail));
}

void MessageLayer::receiveAll() {
    theAudioMgr->playClick();
    showWaiting(true);
    theVqApiRequest->requestMailListReceive();
}

void MessageLayer::handleMailListReceive(const ApiAnswer<MailAttachmentsAnswer>& answer) {
    showWaiting(false);
    // Comes before the early returns, so the list is refreshed even when the claim failed. It also
    // puts the waiting sign up again.
    requestNewMailList();
    if (!answer.succeeded())
        return ToastLayer::show(answer.messageOr(ClientString::STRING_GET_MAIL_ATTACH_FAILED));
    if (!answer.data->Attachment)
        return ToastLayer::show(ClientString::STRING_GET_MAIL_ATTACH_FAILED);
    auto rewards = mailGrantedRewards(*answer.data->Attachment);
    // The claim went through but granted nothing, so a toast takes the place of an empty popup.
    if (rewards.empty())
        return ToastLayer::show(ClientString::STRING_MAIL_NO_RECEIVED);
    addToRunningScene(make<ReceiveRewardsLayer>(std::move(rewards)));
}

void MessageLayer::deleteAll() {
    theAudioMgr->playClick();
    showWaiting(true);
    theVqApiRequest->requestMailListDetele();
}

void MessageLayer::handleMailListDelete(const ApiAnswer<Envelope>& answer) {
    showWaiting(false);
    if (answer.succeeded())
        ToastLayer::show(ClientString::STRING_MAIL_DELETE_SUCCESS);
    else
        ToastLayer::show(answer.messageOr(ClientString::STRING_MAIL_DELETE_FAIL));
    // Requested after a failure as well, so the rows show what the server still holds.
    requestNewMailList();
}

void MessageLayer::setUnreadCount(int count) {
    // Stored before the event goes out, because showUnreadBadge reads the count back from here.
    theConfigMgr->user().unreadLetterCount = count;
    theHallEventMgr->sendUiHandler(EVENT_UNREAD_LETTER_COUNT);
}

// Also called directly from onCreate, as the event handler is not registered until onEnter.
void MessageLayer::showUnreadBadge() {
    const int unread = theConfigMgr->user().unreadLetterCount;
    _panel->find<Label>("tip_flag_text").setNumber(unread);
    _panel->find("tip_flag_img").setVisible(unread > 0);
}

void MessageLayer::showWaiting(bool shown) {
    // Tied to the mail page, the only one that waits for the server.
    theGameClientLibUtil->showWaitingLayer(*_mailPage, shown);
}

} // namespace veruvu
