#pragma once

#include "base/Tracked.h"
#include "host/Plaza.h"
#include "local/host/Centre.h"
#include "local/web/QuestBook.h"
#include "local/web/RechargeOrders.h"

namespace veruvu::local {

/// The plaza server's side of the session. Each request runs in one transaction of the store on a later
/// frame, never inside the call, and is answered by its event after the user updates that it caused.
class LocalPlazaSession final : public PlazaSession, public Tracked {
public:
    explicit LocalPlazaSession(Centre centre) : _centre(centre), _packs(loadPackValues()) {}

    /// What hears of each change to the logged-in user after the plaza has told the client.
    using MyselfListener =
        std::function<void(const Myself& myself, const std::set<ServiceString::UpdateDefine::UserField>&)>;

    /// Brings a committed change of the ledger to the logged-in user, on a later frame.
    void push(const LedgerPush& change);
    /// The room the player sits in hears of their changes this way, to tell the table.
    void setMyselfListener(MyselfListener listener) { _myselfListener = std::move(listener); }
    /// Forgets the bank login and the count of waiting task rewards with the plaza login.
    void resetLogin() {
        _bankOpen = false;
        _tasksWaiting.reset();
    }
    /// Tells the client, once a login, how many task rewards wait; later changes follow by themselves.
    void reportTasksWaiting(UserId user);

    int GetNetworkLag() const override { return kLoopbackLagMs; }
    void SendSysSync() override;
    void SendModifyPassword(std::string_view oldPassword, std::string_view newPassword) override;
    void SendModifyNickname(std::string_view nickname) override;
    void SendModifyProfile(const PropertyData& properties) override;
    void SendGetUserBankWealth(UserId user) override;
    void SendCheckBankPassInit(UserId user) override;
    void SendLoginBank(std::string_view password, VerifyType verifyType) override;
    void SendDepositWealth(Amount amount) override;
    void SendWithdrawWealth(std::string_view password, Amount amount, VerifyType verifyType) override;
    void SendModifyBankPass(std::string_view oldPassword, std::string_view newPassword) override;
    void SendBuyMallItem(int mallId, int count, PayType payType) override;
    void SendBuyItemPacket(int itemId, int count) override;
    void SendSpeakOverAll(std::string_view text) override;
    void SendUpdateBoxList() override;
    void SendQuestShareWechat(int questId) override;

private:
    static constexpr int kLoopbackLagMs = 1;

    /// Runs the request between frames in a transaction, for the logged-in user only; `request` gives the
    /// answer to raise, which waits for the pushes of its own changes.
    void request(std::string_view name, std::function<Callback(Transaction&, UserId)> request);
    void answerLater(Callback answer);
    /// Guests have no bank password until they register.
    bool hasBankPassword(Transaction& transaction, UserId user) const;
    bool checkBankPassword(Transaction& transaction, UserId user, std::string_view password) const;
    Callback buy(Transaction& transaction, UserId user, const ItemPrototype* item, int count, bool withGold,
                 Event<int> answer);
    /// The VB exchange of a pack of the shop's files, which the mall sells under its recharge id.
    ServiceString::BuyItemResult::Code exchangePack(Transaction& transaction, UserId user,
                                                    const PackValue& pack, int count, bool withGold);

    int countTasksWaiting(UserId user);
    /// Tells the client how the count of waiting task rewards changed with a change of the ledger.
    void recountTasks(UserId user, int claimed);

    Centre _centre;
    std::map<int, PackValue> _packs;
    bool _bankOpen = false;
    std::optional<QuestBook> _quests;
    /// The count the client holds, from the login's report on.
    std::optional<int> _tasksWaiting;
    MyselfListener _myselfListener;
};

} // namespace veruvu::local
