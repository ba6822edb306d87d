#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/ui/message/MailText.h"

namespace veruvu {

class ImageView;
class ScrollView;

/// One mail: its text and what it carries. It marks the mail read, claims the attachment, and shows the
/// rewards once the centre has paid them. Closing it sends `EVENT_MAIL_DETAIL_CLOSED`, after which the
/// message centre lists the mails again.
class MailDetailLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/mail_detail_layer";

    explicit MailDetailLayer(std::optional<MailRecord> mail)
        : _mail(std::move(mail).value_or(MailRecord{})) {}

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void buildAttachmentList();
    void addAttachmentRow(const MailAttachmentLine& line, std::size_t index);
    void receive();
    void handleMailIdReceive(const ApiAnswer<Envelope>& answer);
    void onRewardsSeen();
    void showItemPanel(int itemId, const Node& row);

    MailRecord _mail;
    RewardList _rewards;
    bool _takenLocally = false;
    /// The centre has paid this mail's own claim.
    bool _claimed = false;
    bool _itemPanelTapped = false;
    Node* _panel = nullptr;
    ScrollView* _attachments = nullptr;
    ScrollView* _content = nullptr;
    Node* _itemPanel = nullptr;
    ImageView* _caption = nullptr;
    NodePtr _rowTemplate;
};

} // namespace veruvu
