#pragma once

#include "hall/common/DialogBase.h"

#include <set>

namespace veruvu {

class AtlasLabel;
class EditBox;
class Label;
class ListView;

/// The horn: the last broadcasts of the login, the horns held, a button that buys more, and one line to
/// broadcast to every player for one horn. A broadcast ends when the host reports the horn spent.
class PlazaMessageLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/plaza_message_layer";
    /// The dialog lists this many of the newest logged broadcasts.
    static constexpr std::size_t kShownLog = 20;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onKeyBack(KeyEvent& event) override;

    void onEntered();
    void insertRow(int type, const std::string& text);
    void onPlazaMessage(int type, int flags, const std::string& text);
    void onItemUpdate(int itemId);
    void readHorns();
    void send();
    void confirmSend(const std::string& text);
    void buyHorn();
    void showLength();
    void showWaiting(bool shown);

    Node* _panel = nullptr;
    Node* _messagePanel = nullptr;
    ListView* _list = nullptr;
    Node* _rowTemplate = nullptr;
    Label* _measure = nullptr;
    EditBox* _edit = nullptr;
    Label* _count = nullptr;
    AtlasLabel* _horns = nullptr;
    Node* _empty = nullptr;
    std::optional<long long> _held;
    std::optional<std::string> _lastSent;
    std::set<std::string, std::less<>> _listedNotices;
};

} // namespace veruvu
