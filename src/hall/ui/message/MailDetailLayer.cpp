/*
 * Builds the dialog from its own copy of one mail and takes it through a claim. The button sends
 * the claim, the answer opens the rewards popup and starts closing the dialog, and a reward event
 * arriving after that redraws the rows as taken. _takenLocally decides what the button does: it
 * claims while the flag is false and closes once it is true. The row template has to be taken from
 * the layout before the list is built, and it is released on exit.
 */
#include "hall/ui/message/MailDetailLayer.h"

#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Widgets.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/TextHelpers.h"
#include "hall/config/ClientString.h"
#include "hall/controller/Openers.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Plaza.h"

namespace veruvu {

using namespace HallEventType;

namespace {

constexpr std::string_view kClaimCaption = "images/Mail3/lingquzi.png";
constexpr std::string_view kCloseCaption = "images/Common3/ok.png";
constexpr int kTitleWidth = 32, kTitleCut = 30;
/// The text area takes the place of an attachment list that a mail does not need.
constexpr double kTallerText = 100;

} // namespace

void MailDetailLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _attachments = &ui.find<ScrollView>("attachment_list");
    _content = &ui.find<ScrollView>("content_scrollView");
    _itemPanel = &ui.find("attachment_info_panel");
    _caption = &ui.find<ImageView>("receive_img");
    auto& row = _attachments->find("item_example");
    // The share is taken before the row leaves the list, so that the removal cannot free the
    // template.
    _rowTemplate = row.shared();
    row.removeFromParent();
    ui.find<Label>("title_text").setText(getShortName(_mail.Title, kTitleWidth, kTitleCut));
    ui.find<Label>("time_text").setText(formatLocalTime(_mail.CreateTime.value_or(0), "%m/%d %H:%M"));
    auto& body = _content->find<Label>("content_text");
    body.setText(_mail.Body);
    // The label's height is read only after its text is set, as the scroll range depends on it.
    _content->setInnerSize({_content->size().width, body.size().height});
    _itemPanel->setVisible(false);
    ui.find<Button>("receive_btn").onTap([this] { receive(); });
    buildAttachmentList();
}

void MailDetailLayer::onEnter() {
    auto& bus = *theHallEventMgr;
    bus.registerUiHandler(EVENT_MAIL_ID_RECEIVE, *this,
                          [this](const ApiAnswer<Envelope>& answer) { handleMailIdReceive(answer); });
    bus.registerUiHandler(EVENT_RECEIVE_REWARD_BTN_CLICK, *this, [this] { onRewardsSeen(); });
    showEnterAnimation(*_panel, whileAlive([this] {
        if (!_mail.Readed && _mail.Id)
            theVqApiRequest->requestMailIdRead(*_mail.Id);
    }));
}

void MailDetailLayer::onExit() {
    _rowTemplate.reset();
    theHallEventMgr->removeUiHandler(*this);
}

// Runs again after a claim, so the rows and _rewards are emptied first; otherwise both would hold
// each entry twice.
void MailDetailLayer::buildAttachmentList() {
    _attachments->setVisible(true);
    _attachments->removeAllChildren();
    _rewards.clear();
    const auto lines = mailAttachmentLines(_mail);
    for (std::size_t index = 0; index < lines.size(); ++index)
        addAttachmentRow(lines[index], index);
    if (!lines.empty()) {
        alignItemsWithAverage(*_attachments, *_rowTemplate, GridDirection::Vertically, 1);
        // Lines exist only for a mail with an attachment, so it can be dereferenced here. The
        // early return leaves _takenLocally false and the button claiming.
        if (!_mail.Attachment->Acquired && !_takenLocally) {
            _caption->loadTexture(kClaimCaption);
            return;
        }
    } else if (_attachments->isVisible()) {
        _attachments->setVisible(false);
        // The text's card grows downwards; the text area inside it follows the card.
        auto& card = *_content->parent();
        const Size size = card.size();
        card.setSize({size.width, size.height + kTallerText});
        // Keeps the top edge in place. With the anchor at 0.5, a card growing from 200 to 300
        // moves down by 50, and its top stays 100 above the old position.
        card.setY(card.position().y - kTallerText * (1 - card.anchor().y));
        _content->setInnerSize({_content->size().width, _content->find("content_text").size().height});
    }
    // Reached when nothing is left to claim: no lines, an attachment already acquired, or one just
    // claimed here.
    _caption->loadTexture(kCloseCaption);
    _takenLocally = true;
}

void MailDetailLayer::addAttachmentRow(const MailAttachmentLine& line, std::size_t index) {
    auto row = _rowTemplate->clone();
    row->setName(fmt::format("attachment_{}", index));
    auto& picture = row->find<ImageView>("attachment_image");
    picture.loadTexture(line.icon);
    // The picture sits inside the row, so the row reference stays good for as long as the picture
    // can be tapped.
    if (line.itemId)
        picture.onTap([this, item = *line.itemId, &shown = *row] { showItemPanel(item, shown); });
    const auto amount = wealthConvertion(line.amount);
    row->find<Label>("attachment_number_txt").setText(amount.text);
    row->find("wan_img").setVisible(amount.unit == WealthUnit::TenThousands);
    row->find("yi_img").setVisible(amount.unit == WealthUnit::HundredMillions);
    row->find("attachment_receive").setVisible(_mail.Attachment->Acquired || _takenLocally);
    // Collects the popup's entries along with the rows, so the claim's answer only has to pass
    // _rewards on.
    rewardConfig(_rewards, line.amount, line.icon, line.caption);
    _attachments->addChild(std::move(row));
}

void MailDetailLayer::receive() {
    if (_takenLocally)
        return onClose();
    if (_mail.Id)
        theVqApiRequest->requestMailIdReceive(*_mail.Id);
}

void MailDetailLayer::handleMailIdReceive(const ApiAnswer<Envelope>& answer) {
    if (!answer.succeeded())
        return ToastLayer::show(answer.messageOr(ClientString::STRING_GET_MAIL_ATTACH_FAILED));
    // Set before the popup opens, because onRewardsSeen ignores reward events until then.
    _claimed = true;
    addToRunningScene(make<ReceiveRewardsLayer>(_rewards));
    onClose();
}

void MailDetailLayer::onRewardsSeen() {
    // Another screen's popup says nothing of this mail.
    if (!_claimed)
        return;
    _takenLocally = true;
    buildAttachmentList();
}

void MailDetailLayer::showItemPanel(int itemId, const Node& row) {
    _itemPanelTapped = true;
    _itemPanel->setVisible(false);
    const auto* item = theObjectMgr->FindItemPrototype(itemId);
    if (!item)
        return;
    _itemPanel->find<Label>("name_txt").setText(item->name);
    _itemPanel->find<Label>("info_content_txt").setText(item->intro);
    const Rect box = row.worldBox();
    // The row's top centre is in world coordinates and is converted into those of _panel.
    _itemPanel->setPosition(_panel->convertToNode({box.centre().x, box.top()}));
    _itemPanel->setVisible(true);
}

// A touch outside the panel first puts away the item panel if one was asked for; the next one
// closes the dialog.
void MailDetailLayer::onTouchEnded(const Touch& touch) {
    if (_panel->containsWorldPoint(touch.location))
        return;
    if (_itemPanelTapped) {
        _itemPanelTapped = false;
        _itemPanel->setVisible(false);
        return;
    }
    onClose();
}

void MailDetailLayer::onClose() {
    // The button, an outside touch and the claim's answer all lead here. Without this check the
    // closed event could go out twice and the mails be requested twice.
    if (isClosing())
        return;
    theAudioMgr->playClick();
    runCloseAnimationAndRemove(*_panel);
    theHallEventMgr->sendUiHandler(EVENT_MAIL_DETAIL_CLOSED);
}

} // namespace veruvu
