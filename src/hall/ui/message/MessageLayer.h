#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"
#include "hall/core/SocialAnswers.h"
#include "hall/ui/message/MailText.h"

namespace veruvu {

class Button;
class Label;
class ListView;
class ScrollView;

/// The message centre: the notices that ship with the app on one tab, the player's mails on the other,
/// where every attachment can be taken and the read mails deleted at once. It keeps the unread count that
/// the hall's message button shows.
class MessageLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/message_layer";
    static constexpr std::string_view kNoticeFile = "config/ActivityList.xml";

    enum class Tab { System, Mail };

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void bindTabs();
    void buildNoticeRows();
    void onPageBtnClick(Tab tab);
    void selectNotice(Button& row, const SystemNotice& notice);
    void openNoticeLink(const std::string& link);

    void requestNewMailList();
    void handleMailListDetail(const ApiAnswer<std::vector<MailRecord>>& answer);
    void addMailRow(const MailRecord& mail, std::int64_t secondsLeft);
    void openMail(const MailRecord& mail);
    void receiveAll();
    void handleMailListReceive(const ApiAnswer<MailAttachmentsAnswer>& answer);
    void deleteAll();
    void handleMailListDelete(const ApiAnswer<Envelope>& answer);
    void setUnreadCount(int count);
    void showUnreadBadge();
    void showWaiting(bool shown);

    Node* _panel = nullptr;
    Node* _systemPage = nullptr;
    Node* _mailPage = nullptr;
    ListView* _noticeList = nullptr;
    ScrollView* _mailList = nullptr;
    Node* _mailButtons = nullptr;
    Node* _noMail = nullptr;
    Button* _goButton = nullptr;
    std::vector<SystemNotice> _notices;
    std::optional<int> _selectedTag;
    NodePtr _mailRowTemplate;
};

} // namespace veruvu
