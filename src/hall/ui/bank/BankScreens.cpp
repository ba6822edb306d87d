/*
 * Registers how the bank and its login dialog are made, so callers can open them without including
 * their classes.
 */
#include "hall/ui/bank/BankScreens.h"

#include "hall/controller/Openers.h"
#include "hall/ui/bank/BankLayer.h"
#include "hall/ui/bank/BankLoginLayer.h"

namespace veruvu {

void registerBankScreens() {
    auto& openers = *theScreenOpeners;
    openers.bankLayer = [](Amount balance) {
        auto bank = make<BankLayer>();
        // The balance is set before the dialog is handed over, so it arrives with its split drawn.
        bank->setBankWealth(balance);
        return bank;
    };
    openers.bankLoginLayer = [] { return make<BankLoginLayer>(); };
    openers.registerLayer("BankLoginLayer", [] { return make<BankLoginLayer>(); });
}

} // namespace veruvu
