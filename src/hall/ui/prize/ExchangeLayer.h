#pragma once

#include "hall/common/DialogBase.h"
#include "hall/ui/prize/ExchangePage.h"

namespace veruvu {

class Label;
class Widget;

/// The prize exchange: award tickets spent on the prizes on offer, the player's won prizes claimed, and
/// the record of past exchanges with their delivery state, on three pages.
class ExchangeLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/exchange_ui";

    /// The page that opens once the dialog has popped in. Without one no page opens.
    void showWithAward() { chooseFirstPage(Page::Award); }
    void showWithRecord() { chooseFirstPage(Page::Records); }
    void showWithPrize() { chooseFirstPage(Page::Prizes); }

private:
    enum class Page { None, Award, Prizes, Records };
    enum class Binding { None, TemplateExchange, PrizeClaim };
    /// The template of the award row last tapped.
    struct ChosenTemplate {
        std::optional<int> id;
        std::string name;
        Amount price = 0;
        std::optional<int> kind;
    };

    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void subscribe();
    void chooseFirstPage(Page page);
    void openPage(Page page);
    ExchangePage& pageOf(Page page);

    void fillAwardRow(Node& row, const PrizeTemplate& prize);
    void fillPrizeRow(Node& row, const PrizeRecord& prize);
    void fillRecordRow(Node& row, const ExchangeRecord& record, std::size_t index);
    void onPrizePage(const ApiAnswer<PagedAnswer<PrizeRecord>>& answer, bool later);

    void openTemplate(const PrizeTemplate& prize);
    void exchangeTemplate();
    void confirmExchange();
    void onExchanged(const ApiAnswer<Envelope>& answer);
    void openWonPrize(const PrizeRecord& prize);
    void claimPrize();
    void onClaimed(const ApiAnswer<Envelope>& answer);
    void askForBinding(Binding purpose);
    void onBound();
    void showTicketCount();

    Node* _panel = nullptr;
    Node* _tabBar = nullptr;
    Node* _tipBubble = nullptr;
    Widget* _awardTab = nullptr;
    Widget* _recordTab = nullptr;
    Node* _awardHighlight = nullptr;
    Node* _recordHighlight = nullptr;
    Label* _ticketCount = nullptr;
    OwnWaiting _waiting;
    std::optional<ExchangePage> _award;
    std::optional<ExchangePage> _prizes;
    std::optional<ExchangePage> _records;
    Page _firstPage = Page::None;
    Page _shown = Page::None;
    std::optional<ChosenTemplate> _chosen;
    std::optional<int> _prizeKind;
    Binding _binding = Binding::None;
};

} // namespace veruvu
